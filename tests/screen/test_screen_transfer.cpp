// The profile-manager transfer: a stand-in manager (a script PROFILE in EXEC) answers with the
// word in PROFILE_ANSWER in the file PROFIL of the folder it is given; nothing when that
// variable is unset. The profile table's own file PROFIL is never touched.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "screen/screen_joint.h"
#include "support/files.h"
#include "support/special_files.h"

namespace {

class Profile_Transfer : public ::testing::Test {
protected:
    std::string root, exec, temp;

    void SetUp() override
    {
        root = Scratch_Path("transfer");
        exec = root + "/exec";
        temp = root + "/temp";
        std::filesystem::remove_all(root);
        mkdir(root.c_str(), 0700);
        mkdir(exec.c_str(), 0700);
        mkdir(temp.c_str(), 0700);
        const std::string program = exec + "/PROFILE";
        std::ofstream(program) << "#!/bin/sh\n"
                                  "[ \"$1\" = TRANSFER ] || exit 3\n"
                                  "[ -n \"${PROFILE_ANSWER+x}\" ] || exit 0\n"
                                  "printf '%s' \"$PROFILE_ANSWER\" > \"$2/PROFIL\"\n";
        chmod(program.c_str(), 0700);
        // Files named like the answer beside the manager and in TEMP: they must stay.
        std::ofstream(exec + "/PROFIL") << "table";
        std::ofstream(temp + "/PROFIL") << "table";
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        unsetenv("PROFILE_ANSWER");
    }
    void TearDown() override
    {
        unsetenv("EXEC");
        unsetenv("TEMP");
        unsetenv("PROFILE_ANSWER");
    }

    // Entries of TEMP besides its own PROFIL: the exchange folder must be gone.
    int Leftovers()
    {
        int n = 0;
        DIR* d = opendir(temp.c_str());
        for (dirent* e = readdir(d); e != nullptr; e = readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != ".." && name != "PROFIL") ++n;
        }
        closedir(d);
        return n;
    }
    static bool Exists(const std::string& path)
    {
        struct stat st;
        return stat(path.c_str(), &st) == 0;
    }
};

TEST_F(Profile_Transfer, TakesOverTheAnsweredName)
{
    setenv("PROFILE_ANSWER", "IPE300", 1);
    EXPECT_EQ(Run_Profile_Manager_Transfer(), 1);
    EXPECT_STREQ(Get_Profile_Manager_Transfer_Name(), "IPE300");
    EXPECT_EQ(Leftovers(), 0);
    EXPECT_TRUE(Exists(exec + "/PROFIL"));
    EXPECT_TRUE(Exists(temp + "/PROFIL"));
}

// A manager that leaves a named pipe as its answer has transferred nothing: the pipe is refused at
// once instead of waiting for a writer, and the exchange folder goes with it.
TEST_F(Profile_Transfer, AnswerThatIsAPipeIsNoName)
{
    std::ofstream(exec + "/PROFILE") << "#!/bin/sh\nmkfifo \"$2/PROFIL\"\n";
    EXPECT_EQ(Exit_Code_Within(20, [] { return Run_Profile_Manager_Transfer(); }), 0);
    EXPECT_EQ(Leftovers(), 0);
}

// Failures leave the name of the last transfer as it was.
TEST_F(Profile_Transfer, FailuresKeepTheName)
{
    setenv("PROFILE_ANSWER", "HEB200", 1);
    ASSERT_EQ(Run_Profile_Manager_Transfer(), 1);
    const struct {
        const char* answer;  // nullptr: the manager writes no answer
        bool program;
    } cases[] = {
        {"", true},                                                 // empty answer
        {"   \n", true},                                            // blanks only
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRST", true},  // 46 characters: too long
        {nullptr, true},                                            // cancelled
        {"IPE300", false},                                          // no manager installed
    };
    for (const auto& c : cases) {
        if (c.answer != nullptr) setenv("PROFILE_ANSWER", c.answer, 1);
        else unsetenv("PROFILE_ANSWER");
        if (!c.program) std::remove((exec + "/PROFILE").c_str());
        EXPECT_EQ(Run_Profile_Manager_Transfer(), 0) << (c.answer ? c.answer : "(none)");
        EXPECT_STREQ(Get_Profile_Manager_Transfer_Name(), "HEB200");
        EXPECT_EQ(Leftovers(), 0);
    }
    EXPECT_TRUE(Exists(exec + "/PROFIL"));
    EXPECT_TRUE(Exists(temp + "/PROFIL"));
}

// A zero byte in the answer file is no blank: an answer holding one is garbled and gives no name,
// neither an empty one nor the part before the zero byte.
TEST_F(Profile_Transfer, AnswerWithAZeroByteGivesNoName)
{
    setenv("PROFILE_ANSWER", "HEB200", 1);
    ASSERT_EQ(Run_Profile_Manager_Transfer(), 1);
    const std::string answer = temp + "/answer";
    for (const std::string& bytes : {std::string("\0 1\n", 4), std::string("IPE\0" "300\n", 8),
                                     std::string("  \0IPE300", 9)}) {
        Write_File(answer, bytes);
        EXPECT_EQ(Read_Transfer_Answer(answer), 0);
        EXPECT_STREQ(Get_Profile_Manager_Transfer_Name(), "HEB200");
    }
    Write_File(answer, "  HEA300  \n");
    EXPECT_EQ(Read_Transfer_Answer(answer), 1);
    EXPECT_STREQ(Get_Profile_Manager_Transfer_Name(), "HEA300");
}

TEST_F(Profile_Transfer, NameOfThirtyNineCharactersFits)
{
    const std::string name(39, 'Q');
    setenv("PROFILE_ANSWER", name.c_str(), 1);
    EXPECT_EQ(Run_Profile_Manager_Transfer(), 1);
    EXPECT_EQ(std::string(Get_Profile_Manager_Transfer_Name()), name);
}

} // namespace
