// The program as the desktop starts it for a refresh run (four arguments and -refresh) on a
// fixture position: exit code, the files written and key lines of the list; and the failure
// paths, which end with the failure code and a message and leave no list that looks current.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/refresh_run.h"
#include "base/cp850.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace {
struct Run_Result {
    int exit_code = -1;
    std::string err;
};

// Starts the program in `dir` with the desktop's environment; standard error is kept.
Run_Result Run_Program(const std::string &dir, const std::string &private_dir, const char *file_id)
{
    const std::string err_path = dir + "/stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(99);
        const int fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) dup2(fd, 2);
        setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
        setenv("DATA", PROJECT_DATA_DIR "/data", 1);
        setenv("DRAM", dir.c_str(), 1);
        setenv("TEMP", dir.c_str(), 1);
        setenv("ZEB_PRIVATE_DATAPATH", private_dir.c_str(), 1);
        execl(TYPVERB_IM_PATH, "typverb_im", "TV01", "0", file_id, "1", "-refresh", static_cast<char *>(nullptr));
        _exit(98);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Run_Result r;
    if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    r.err = Read_File(err_path);
    return r;
}

class Refresh : public testing::Test {
protected:
    void SetUp() override
    {
        dir = Scratch_Path(std::string("refresh_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char *name : {"TV01_01.INP", "TV01_01.TXT", "TV01_03.INP", "TV01_03.TXT"})
            fs::copy_file(std::string(PROJECT_DATA_DIR "/sample/") + name, dir + "/" + name);
    }
    void TearDown() override
    {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    std::string List(const char *name = "TV01_01.OLI") const
    {
        return Convert_CP850_To_UTF8(Read_File(dir + "/" + name));
    }
    std::string dir;
};

TEST_F(Refresh, WritesTheListOfThePosition)
{
    const Run_Result r = Run_Program(dir, PROJECT_DATA_DIR "/private", "1");
    EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_DONE) << r.err;
    ASSERT_TRUE(fs::exists(dir + "/TV01_01.OLI"));
    EXPECT_FALSE(fs::exists(dir + "/TV01_01.OLI~"));
    const std::string list = List();
    for (const char *line : {"#CONTENTS\n POS. 1: Rahmenecke Riegel IPE 300 an Stütze HEB 300\n",
                             " ╬HTypisierter IM-Anschluss\n",
                             " Träger-Stützenverbindung,  Stahlgüte S235,  Festigkeitsklasse der Schrauben 10.9\n",
                             " 10049: ╬tTrägerprofil IPE300,  Schraubengröße M20,  Anschluss mit 2 Schrauben je Reihe\n",
                             " Schnittgrößen im Anschnitt der Verbindung (EC3-KoS):\n",
                             " Lk 1: ╬tN╬\\d╬r = -20.00 kN  ╬tM╬\\d╬r = 85.00 kNm  ╬tV╬\\d╬r = 95.00 kN  \n"}) {
        EXPECT_NE(list.find(line), std::string::npos) << line;
    }
}

// The drawing of the joint goes to the plot file of the position (TV01 and position id 1:
// TV010001.SPF) when the print control's "Grafik" switch is on; an older plot file is replaced.
// Off, the run writes none. A plot file that cannot be written leaves the list current (exit 1),
// nothing under the plot file's name and a message.
TEST_F(Refresh, PlotFileFollowsTheGraphicsSwitch)
{
    const std::string plot = dir + "/TV010001.SPF";
    // print control block of the sample: graphics, extra information, material factors, input ...
    const std::string on = "\n 1 0 0 0 3 0.000000 0 0 1 0 0 1 0 0 0.000000\n";
    const std::string off = "\n 0 0 0 0 3 0.000000 0 0 1 0 0 1 0 0 0.000000\n";
    const std::string input = Read_File(dir + "/TV01_01.INP");
    ASSERT_NE(input.find(on), std::string::npos);
    struct Case {
        const char *name;
        bool graphics;
        bool blocked;  // a folder with a file in it stands where the plot file goes
        bool written;
    };
    const Case cases[] = {
        {"graphics on", true, false, true},
        {"graphics off", false, false, false},
        {"plot file cannot be written", true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(plot);
        fs::remove(dir + "/TV01_01.OLI");
        std::string text = input;
        if (!c.graphics) text.replace(text.find(on), on.size(), off);
        Write_File(dir + "/TV01_01.INP", text);
        if (c.blocked) {
            fs::create_directories(plot);
            Write_File(plot + "/keep", "x");
        } else if (c.graphics) {
            Write_File(plot, "old plot\n");
        }
        const Run_Result r = Run_Program(dir, PROJECT_DATA_DIR "/private", "1");
        EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_DONE) << r.err;
        EXPECT_TRUE(fs::is_regular_file(dir + "/TV01_01.OLI"));
        EXPECT_EQ(fs::is_regular_file(plot), c.written);
        EXPECT_FALSE(fs::exists(plot + ".new"));
        if (c.written) {
            const std::string content = Read_File(plot);
            EXPECT_EQ(content.rfind("kest-DrawShow (1.0)A\n1: Rahmenecke Riegel IPE 300 an St", 0), 0u);
            EXPECT_NE(content.find("\n*TABLES\n"), std::string::npos);
            EXPECT_NE(content.find("\n*ENTITIES\n"), std::string::npos);
        }
        EXPECT_EQ(r.err.find("Plotdatei") != std::string::npos, c.blocked) << r.err;
    }
}

// Resistances only: the unit cases replace the loads and no load section is printed.
TEST_F(Refresh, ResistancesOnlyPrintNoLoads)
{
    const Run_Result r = Run_Program(dir, PROJECT_DATA_DIR "/private", "3");
    EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_DONE) << r.err;
    const std::string list = List("TV01_03.OLI");
    EXPECT_NE(list.find("11491: ╬tTrägerprofil HEB400,  Schraubengröße M24,  Anschluss mit 4 und 2 Schrauben je Reihe"),
              std::string::npos);
    EXPECT_NE(list.find("Verbindungen mit 4 Schrauben je Reihe werden nach dem AIF-Forschungsbericht"), std::string::npos);
    EXPECT_NE(list.find("Die maximale Normalkrafttragfähigkeit wird ohne"), std::string::npos);
    EXPECT_EQ(list.find("Schnittgrößen im"), std::string::npos);
}

TEST_F(Refresh, MissingInputFileFailsAndRemovesTheOldList)
{
    fs::remove(dir + "/TV01_01.INP");
    Write_File(dir + "/TV01_01.OLI", "old list\n");
    Write_File(dir + "/TV010001.SPF", "old plot\n");
    const Run_Result r = Run_Program(dir, PROJECT_DATA_DIR "/private", "1");
    EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_FAILED);
    EXPECT_NE(r.err.find("typverb_im: die Eingabedatei fehlt"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir + "/TV01_01.OLI"));
    EXPECT_FALSE(fs::exists(dir + "/TV010001.SPF"));
}

TEST_F(Refresh, GarbledInputFileFails)
{
    const std::string text = Read_File(dir + "/TV01_01.INP");
    Write_File(dir + "/TV01_01.INP", text.substr(0, text.size() / 2));
    const Run_Result r = Run_Program(dir, PROJECT_DATA_DIR "/private", "1");
    EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_FAILED);
    EXPECT_NE(r.err.find("kann nicht gelesen werden"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir + "/TV01_01.OLI"));
}

TEST_F(Refresh, UnreadableCatalogueFails)
{
    const std::string private_dir = dir + "/private";
    fs::create_directories(private_dir);
    Write_File(private_dir + "/EC3_TypV_IM_S235_109.dat", "3\n1 IPE80 12\n");
    const Run_Result r = Run_Program(dir, private_dir, "1");
    EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_FAILED);
    EXPECT_NE(r.err.find("Katalog"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir + "/TV01_01.OLI"));
}

TEST_F(Refresh, ReadOnlyFolderFails)
{
    if (geteuid() == 0) {
        // root writes into a read-only folder; a list path that is a directory stands in.
        fs::create_directories(dir + "/TV01_01.OLI~");
    } else {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    }
    const Run_Result r = Run_Program(dir, PROJECT_DATA_DIR "/private", "1");
    EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_FAILED);
    EXPECT_NE(r.err.find("Ausgabeliste"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::is_regular_file(dir + "/TV01_01.OLI"));
}

// The text from the last heading "Endergebnis" to the next heading: the position's final result.
std::string Final_Result(const std::string &list)
{
    const size_t at = list.rfind("Endergebnis╬r\n");
    if (at == std::string::npos) return "";
    const size_t end = list.find(" ╬H╬@", at);
    return list.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Every shipped sample computes and meets its final result: loads below the joint's
// resistances ("max U = ... < 1 ok" and "Nachweis erbracht"), resistances only with positive
// values; no component fails anywhere in the list and no check is left unmet.
TEST_F(Refresh, EverySampleMeetsItsFinalResult)
{
    for (const char *name : {"TV01_02.INP", "TV01_02.TXT", "TV01_04.INP", "TV01_04.TXT"})
        fs::copy_file(std::string(PROJECT_DATA_DIR "/sample/") + name, dir + "/" + name);
    struct Case {
        const char *file_id;
        bool loads;
    };
    for (const Case c : {Case{"1", true}, Case{"2", true}, Case{"3", false}, Case{"4", true}}) {
        SCOPED_TRACE(c.file_id);
        const Run_Result r = Run_Program(dir, PROJECT_DATA_DIR "/private", c.file_id);
        EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_DONE) << r.err;
        const std::string list = List(("TV01_0" + std::string(c.file_id) + ".OLI").c_str());
        EXPECT_EQ(list.find("nicht gewährleistet"), std::string::npos);
        EXPECT_EQ(list.find("Fehler"), std::string::npos);
        EXPECT_EQ(list.find("nicht ok"), std::string::npos);
        const std::string result = Final_Result(list);
        if (c.loads) {
            const size_t at = result.find("max U = ");
            ASSERT_NE(at, std::string::npos) << result;
            const double U = std::atof(result.c_str() + at + 8);
            EXPECT_GT(U, 0.5);
            EXPECT_LT(U, 1.0);
            EXPECT_NE(result.find("  <  1  ╬{C 1 40 140 255}╬Hok"), std::string::npos) << result;
            EXPECT_NE(result.find("Nachweis erbracht"), std::string::npos) << result;
        } else {
            const char *key = "M╬\\j1,Rd╬r ╬t= ";
            const size_t at = result.find(key);
            ASSERT_NE(at, std::string::npos) << result;
            EXPECT_GT(std::atof(result.c_str() + at + std::strlen(key)), 0.0) << result;
        }
    }
}
}
