// scripts/run-sample.sh in a copy of the project's tree, with stand-ins of the program and the list
// renderer: after a run that ended with 2 it shows a list only when that run wrote it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/files.h"

namespace fs = std::filesystem;

namespace {

void Write_Program(const std::string &path, const std::string &text)
{
    Write_File(path, "#!/bin/sh\n" + text);
    fs::permissions(path, fs::perms::owner_all);
}

struct Script_Run {
    int exit_code = -1;
    std::string out;
};

// bash run-sample.sh BUILD in the tree, its output (standard output and error) kept.
Script_Run Run_Script(const std::string &root, const std::string &build)
{
    const std::string out_path = root + ".out";
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) _exit(99);
        dup2(fd, 1);
        dup2(fd, 2);
        const std::string script = root + "/scripts/run-sample.sh";
        execlp("bash", "bash", script.c_str(), build.c_str(), static_cast<char *>(nullptr));
        _exit(98);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Script_Run r;
    if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    r.out = Read_File(out_path);
    return r;
}

class Run_Sample : public testing::Test {
protected:
    void SetUp() override
    {
        root = Scratch_Path("run_sample_tree");
        build = root + "/build";
        fs::remove_all(root);
        fs::create_directories(root + "/scripts");
        fs::create_directories(root + "/data");
        fs::copy_file(PROJECT_DATA_DIR "/../scripts/run-sample.sh", root + "/scripts/run-sample.sh");
        for (const char *folder : {"exec", "data", "private"})
            fs::create_directory_symlink(std::string(PROJECT_DATA_DIR "/") + folder, root + "/data/" + folder);
        for (const char *name : {"TV01_01.INP", "TV01_01.TXT"})
            Write_File(root + "/data/sample/" + name, Read_File(std::string(PROJECT_DATA_DIR "/sample/") + name));
        // The renderer stand-in names the file it would write.
        Write_Program(build + "/tools/olirender/olirender", "echo \"$2\"\n");
    }
    void TearDown() override
    {
        fs::remove_all(root);
        fs::remove(root + ".out");
    }
    std::string root, build;
};

}  // namespace

// A list that was there before the run (here: in the sample folder the script copies) is not
// shown as the explanation of a failed run; a list the failed run wrote is.
TEST_F(Run_Sample, ShowsOnlyAListThisRunWrote)
{
    Write_File(root + "/data/sample/TV01_01.OLI", "alte Liste\n");
    struct Case {
        const char *name;
        const char *program;
        bool shown;
    };
    const Case cases[] = {
        {"old list left", "echo 'typverb_im: Eingabefehler' >&2\nexit 2\n", false},
        {"list replaced", "printf 'neue Liste\\n' > TV01_01.OLI.neu && mv TV01_01.OLI.neu TV01_01.OLI\nexit 2\n", true},
        {"list rewritten in place", "printf 'neu\\n' > TV01_01.OLI\nexit 2\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Write_Program(build + "/app/typverb_im/typverb_im", c.program);
        const Script_Run r = Run_Script(root, build);
        EXPECT_EQ(r.exit_code, 2) << r.out;
        EXPECT_NE(r.out.find("exit code 2"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("output list: ") != std::string::npos, c.shown) << r.out;
        EXPECT_EQ(r.out.find("final result:") != std::string::npos, c.shown) << r.out;
    }
}
