// The program as the desktop starts it for a refresh run (four arguments and -refresh) on a
// fixture position: exit code, the files written and key lines of the list; and the failure
// paths, which end with the failure code and a message and leave no list that looks current.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/refresh_run.h"
#include "base/cp850.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace {
struct Run_Result {
    int exit_code = -1;
    std::string err;
};

// Starts the program in `dir` with the desktop's environment; standard error goes to
// stderr.txt beside the test folder.
pid_t Start_Program(const std::string &dir, const std::string &private_dir, const char *file_id)
{
    const std::string err_path = dir + ".stderr";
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
    return pid;
}

Run_Result Wait_Program(const std::string &dir, pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    Run_Result r;
    if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    r.err = Read_File(dir + ".stderr");
    return r;
}

Run_Result Run_Program(const std::string &dir, const std::string &private_dir, const char *file_id)
{
    return Wait_Program(dir, Start_Program(dir, private_dir, file_id));
}

// The names in the folder that are temporaries of a write ("~" in them).
std::vector<std::string> Temporaries_In(const std::string &dir)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find('~') != std::string::npos) names.push_back(name);
    }
    return names;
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
        fs::remove(dir + ".stderr");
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
    EXPECT_EQ(Temporaries_In(dir), std::vector<std::string>{});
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
        EXPECT_EQ(Temporaries_In(dir), std::vector<std::string>{});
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
        // root writes into a read-only folder; a list name taken by a folder stands in.
        Write_File(dir + "/TV01_01.OLI/keep", "x");
    } else {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    }
    const Run_Result r = Run_Program(dir, PROJECT_DATA_DIR "/private", "1");
    EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_FAILED);
    EXPECT_NE(r.err.find("Ausgabeliste"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::is_regular_file(dir + "/TV01_01.OLI"));
}
}

namespace {
// Another run of the same position at work: its temporary list, locked as the program locks it.
struct Live_Temporary {
    int fd;
    explicit Live_Temporary(const std::string &path)
    {
        Write_File(path, "anderer Lauf\n");
        fd = open(path.c_str(), O_RDONLY);
        flock(fd, LOCK_EX);
    }
    ~Live_Temporary() { close(fd); }
};
}

// Two runs of one position at once: the temporary of the other run, even under the fixed name an
// earlier version used, is neither written nor taken over nor removed.
TEST_F(Refresh, TemporaryOfAnotherRunIsLeftAlone)
{
    const Live_Temporary other(dir + "/TV01_01.OLI~");
    const Run_Result r = Run_Program(dir, PROJECT_DATA_DIR "/private", "1");
    EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_DONE) << r.err;
    EXPECT_EQ(Read_File(dir + "/TV01_01.OLI~"), "anderer Lauf\n");
    EXPECT_NE(List().find(" POS. 1: Rahmenecke"), std::string::npos);
}

// Symlinks planted beside the list and plot file (at the names the temporaries once had) or at
// their final names never lead the run's writes out of the folder.
TEST_F(Refresh, SymlinksBesideTheOutputsAreNotFollowed)
{
    const std::string outside = dir + ".outside";
    fs::remove_all(outside);
    fs::create_directories(outside);
    const char *const links[][2] = {{"TV01_01.OLI~", "liste"}, {"TV010001.SPF.new", "plot"}, {"TV01_01.OLI", "ziel"}};
    for (const auto &link : links) {
        Write_File(outside + "/" + link[1], "fremd\n");
        fs::create_symlink(outside + "/" + link[1], dir + "/" + link[0]);
    }
    const Run_Result r = Run_Program(dir, PROJECT_DATA_DIR "/private", "1");
    EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_DONE) << r.err;
    for (const auto &link : links) EXPECT_EQ(Read_File(outside + "/" + link[1]), "fremd\n") << link[0];
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "/TV01_01.OLI")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "/TV010001.SPF")));
    fs::remove_all(outside);
}

// What runs killed half way left beside list and plot file is cleared by the next run.
TEST_F(Refresh, LeftoversOfKilledRunsAreCleared)
{
    for (const char *name : {"TV01_01.OLI~", "TV01_01.OLI~Ab12Cd", "TV010001.SPF~Zx98Yw", "TV010001.SPF.new"})
        Write_File(dir + "/" + name, "halb");
    const Run_Result r = Run_Program(dir, PROJECT_DATA_DIR "/private", "1");
    EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_DONE) << r.err;
    EXPECT_EQ(Temporaries_In(dir), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(dir + "/TV010001.SPF.new"));
    EXPECT_TRUE(fs::is_regular_file(dir + "/TV01_01.OLI"));
}

// A run that fails removes the list and plot file it found, but not a list that another run of the
// position committed while it was reading its input (the input comes through a pipe, so that the
// other run's list is in place before this run reads a byte).
TEST_F(Refresh, FailedRunKeepsTheListAnotherRunCommitted)
{
    Write_File(dir + "/TV01_01.OLI", "alte Liste\n");
    Write_File(dir + "/TV010001.SPF", "alter Plot\n");
    fs::remove(dir + "/TV01_01.INP");
    ASSERT_EQ(mkfifo((dir + "/TV01_01.INP").c_str(), 0600), 0);
    const pid_t pid = Start_Program(dir, PROJECT_DATA_DIR "/private", "1");
    // The pipe opens for writing once the run has opened it for reading (and noted its outputs).
    int input = -1;
    while ((input = open((dir + "/TV01_01.INP").c_str(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO &&
           waitpid(pid, nullptr, WNOHANG) == 0)
        usleep(1000);
    ASSERT_GE(input, 0) << Wait_Program(dir, pid).err;
    Write_File(dir + "/other.OLI", "Liste des anderen Laufs\n");
    fs::rename(dir + "/other.OLI", dir + "/TV01_01.OLI");
    ASSERT_EQ(write(input, "kaputt\n", 7), 7);
    close(input);
    const Run_Result r = Wait_Program(dir, pid);
    EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_FAILED) << r.err;
    EXPECT_EQ(Read_File(dir + "/TV01_01.OLI"), "Liste des anderen Laufs\n");
    EXPECT_FALSE(fs::exists(dir + "/TV010001.SPF"));
}

// A failed run in a folder where nothing can be removed says that the old list and plot file stay
// and are not current. (root removes in a read-only folder: list and plot names taken by folders
// with a file in them stand in.)
TEST_F(Refresh, OldOutputsThatCannotBeRemovedAreNamed)
{
    if (geteuid() == 0) {
        Write_File(dir + "/TV01_01.OLI/keep", "x");
        Write_File(dir + "/TV010001.SPF/keep", "x");
    } else {
        Write_File(dir + "/TV01_01.OLI", "alte Liste\n");
        Write_File(dir + "/TV010001.SPF", "alter Plot\n");
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    }
    const Run_Result r = Run_Program(dir, PROJECT_DATA_DIR "/private", "1");
    EXPECT_EQ(r.exit_code, TYPV_IM_REFRESH_FAILED);
    EXPECT_NE(r.err.find("Ausgabeliste kann nicht"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("typverb_im: die alte Ausgabeliste TV01_01.OLI ist nicht aktuell und kann nicht entfernt werden\n"),
              std::string::npos) << r.err;
    EXPECT_NE(r.err.find("typverb_im: die alte Plotdatei TV010001.SPF ist nicht aktuell und kann nicht entfernt werden\n"),
              std::string::npos) << r.err;
}
