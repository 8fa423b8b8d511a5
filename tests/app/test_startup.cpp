// Start-up: usage line (also from the program itself, started as a child), file names from the
// arguments, the refresh option, and the environment checks that end the start with 0 and say
// what is missing.
#include "app/startup.h"
#include "frame/position_text.h"
#include "app/refresh_run.h"
#include "base/datafile.h"
#include "base/filenames.h"
#include "gui/zeb.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

extern char **environ;

namespace {
class StartupTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char *dir = std::getenv("TEST_TMP_DIR");
        scratch = dir ? dir : "/tmp";
        setenv("EXEC", scratch.c_str(), 1);
        setenv("ZEB_PRIVATE_DATAPATH", scratch.c_str(), 1);
        Refresh_Mode = 0;
        Set_MouseWheel_Activity(0);
        ZEBSetStdioFctPtr(nullptr);
        saved_start = TypV_IM_Start;
    }
    void TearDown() override
    {
        // The file names a start set are relative to its folder: later tests must not write there.
        TypV_IM_Start = saved_start;
        Refresh_Mode = 0;
        ZEBSetStdioFctPtr(nullptr);
    }
    // The start-up steps alone: 1 when the start goes on (to the sheet or the refresh run), 0
    // when it ended; the process result of an ended start in *result.
    static int Start(std::vector<const char *> args, int *result = nullptr)
    {
        int ended_with = -1;
        const int goes_on = Start_TypV_IM_Program(static_cast<int>(args.size()), args.data(), &ended_with);
        if (result) *result = ended_with;
        return goes_on;
    }
    static int Run(std::vector<const char *> args)
    {
        return TypV_IM_Main(static_cast<int>(args.size()), args.data());
    }
    std::string scratch;
    TypV_IM_Start_Record saved_start{};
};

// Starts the program with an argument vector and returns what it wrote to standard output.
std::string Run_Child(const std::vector<const char *> &args, int *status)
{
    int pipe_fd[2];
    if (pipe(pipe_fd) != 0)
        return "";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fd[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe_fd[0]);
    std::vector<char *> argv;
    for (const char *a : args)
        argv.push_back(const_cast<char *>(a));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, TYPVERB_IM_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fd[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(pipe_fd[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<size_t>(n));
    close(pipe_fd[0]);
    if (spawned != 0)
        return "";
    waitpid(pid, status, 0);
    return out;
}
}

TEST_F(StartupTest, FewerThanFourArgumentsPrintTheUsage)
{
    CaptureStdout();
    int result = -1;
    EXPECT_EQ(Start({"typverb_im", "ID", "1", "3"}, &result), 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(GetCapturedStdout(), "usage: typverb_im Bauteilkennung Icon-Id File-Id Pos-Id\n");
}

// A program started by a name with control characters (a link named so) names itself in the usage
// line with their stand-ins: the name cannot clear or retitle the terminal.
TEST_F(StartupTest, UsageLineShowsControlCharactersOfTheNameAsStandIns)
{
    CaptureStdout();
    EXPECT_EQ(Start({"/tmp/Halle\x1B[2J/typ\x1B]0;x\x07verb", "ID"}), 0);
    EXPECT_EQ(GetCapturedStdout(), "usage: typ<U+001B>]0;x<U+0007>verb Bauteilkennung Icon-Id File-Id Pos-Id\n");
}

TEST(StartupProgram, UsageLineOfTheProgramItself)
{
    int status = -1;
    std::string out = Run_Child({"typverb_im"}, &status);
    EXPECT_EQ(out, "usage: typverb_im Bauteilkennung Icon-Id File-Id Pos-Id\n");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Started by a path, the line names the program as a person types it, not the path.
    for (const char *started_as : {"/opt/zeb/typverb_im", "/home/jo/Halle 3/build/app/typverb_im/typverb_im",
                                   "./typverb_im", "build/", ""}) {
        SCOPED_TRACE(started_as);
        out = Run_Child({started_as, "ZB01", "1"}, &status);
        EXPECT_EQ(out, "usage: typverb_im Bauteilkennung Icon-Id File-Id Pos-Id\n");
    }
}

TEST_F(StartupTest, ArgumentsNameThePositionFiles)
{
    EXPECT_EQ(Start({"typverb_im", "ID", "1", "3", "7"}), 1);
    EXPECT_EQ(TypV_IM_Start.icon_id, 1);
    EXPECT_STREQ(Get_Component_File_Name(TypV_IM_Start.input_suffix), "ID_03.INP");
    EXPECT_STREQ(Get_Component_File_Name(TypV_IM_Start.list_suffix), "ID_03.OLI");
    EXPECT_STREQ(Get_Component_File_Name(TypV_IM_Start.title_suffix), "ID_03.TXT");
    EXPECT_STREQ(TypV_IM_Start.plot_file_name, "ID0007.SPF");
    EXPECT_EQ(Refresh_Mode, 0);
}

TEST_F(StartupTest, OnlyRefreshSetsTheQuietFlag)
{
    Start({"typverb_im", "ID", "1", "3", "7", "-refreshing"});
    EXPECT_EQ(Refresh_Mode, 0);
    Start({"typverb_im", "ID", "1", "3", "7", "-fresh"});
    EXPECT_EQ(Refresh_Mode, 0);
    Start({"typverb_im", "ID", "1", "3", "7", "-refresh"});
    EXPECT_EQ(Refresh_Mode, 1);
}

// The fifth argument is read into a field of its own width, whatever its length.
TEST_F(StartupTest, LongFifthArgumentIsReadSafely)
{
    std::string option(5000, 'r');
    EXPECT_EQ(Start({"typverb_im", "ID", "1", "3", "7", option.c_str()}), 1);
    EXPECT_EQ(Refresh_Mode, 0);
}

TEST_F(StartupTest, LongIdentifierIsCutToThePrefixLimit)
{
    std::string identifier(400, 'P');
    EXPECT_EQ(Start({"typverb_im", identifier.c_str(), "1", "3", "7"}), 1);
    EXPECT_EQ(std::string(Get_Component_Prefix()).size(), static_cast<size_t>(Component_Name_Limit));
    EXPECT_EQ(std::string(TypV_IM_Start.plot_file_name), std::string(260, 'P') + "0007.SPF");
}

// A start without the desktop's environment ends with 0 before the stdio is installed, as the
// desktop expects, and says on standard error what is missing (a refresh run too: it must not end
// in silence as though it had computed).
TEST_F(StartupTest, MissingEnvironmentEndsWithZeroAndSaysWhatIsMissing)
{
    const std::string exec = "typverb_im: EXEC ist nicht gesetzt (das Programmverzeichnis des Desktops)\n";
    const std::string private_dir =
        "typverb_im: kein privates Datenverzeichnis (ZEB_PRIVATE_DATAPATH ist nicht gesetzt: Katalogdateien und Hilfe)\n";
    const std::string end = "typverb_im: ohne sie endet das Programm, ohne zu rechnen (Code 0); \"make run "
                            "POSITION=ORDNER/KENNUNG_NN.INP\" startet es mit der Umgebung des Desktops\n";
    struct Case {
        std::vector<const char *> unset;
        const char *option;
        std::string said;
    };
    const Case cases[] = {
        {{"EXEC"}, "-refresh", exec + end},
        {{"ZEB_PRIVATE_DATAPATH"}, "-refresh", private_dir + end},
        {{"EXEC", "ZEB_PRIVATE_DATAPATH"}, "-refresh", exec + private_dir + end},
        {{"EXEC"}, "", exec + end},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.said + c.option);
        setenv("EXEC", scratch.c_str(), 1);
        setenv("ZEB_PRIVATE_DATAPATH", scratch.c_str(), 1);
        for (const char *name : c.unset) unsetenv(name);
        int result = -1;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Start({"typverb_im", "ID", "1", "3", "7", c.option}, &result), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(ZEB_STDIO_FCT, nullptr);
        EXPECT_EQ(Get_MouseWheel_Activity(), 0);
    }
    // The program itself, started as by hand: code 0, nothing on standard output.
    unsetenv("EXEC");
    int status = -1;
    EXPECT_EQ(Run_Child({"typverb_im", "ID", "1", "3", "7", "-refresh"}, &status), "");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(StartupTest, CompleteStartInstallsStdioAndReadsTheTitle)
{
    std::string dir = scratch + "/start";
    ::mkdir(dir.c_str(), 0755);
    {
        FILE *title = std::fopen((dir + "/ZB01_02.TXT").c_str(), "w");
        ASSERT_NE(title, nullptr);
        std::fputs("Kopf\n4711\nTr\x84gerstoß\n", title);
        std::fclose(title);
    }
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    // The position has no input file: the refresh run ends with its failure code.
    EXPECT_EQ(Run({"typverb_im", "ZB0123", "5", "2", "9", "-refresh"}), TYPV_IM_REFRESH_FAILED);
    ASSERT_EQ(chdir(old), 0);
    EXPECT_STREQ(Position_Text.number, "4711");
    EXPECT_STREQ(Position_Text.title, "Tr\x84gerstoß");
    EXPECT_STREQ(TypV_IM_Start.exec_dir, scratch.c_str());
    EXPECT_STREQ(TypV_IM_Start.private_dir, scratch.c_str());
    EXPECT_NE(ZEB_STDIO_FCT, nullptr);
    EXPECT_EQ(Get_MouseWheel_Activity(), 1);
    EXPECT_EQ(Refresh_Mode, 1);
}
