// Whole-process runs for the bench: a run started by the helper has the started program's peak,
// where one started from a caller that has grown reports the caller's; the run gets its folder,
// its environment and its arguments, and its wall time, processor time and exit status come back.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "process_runs.h"

extern char** environ;

namespace {

// The peak of /bin/true started straight from this process (posix_spawn, wait4).
double Peak_Started_Here()
{
    const char* argv[] = {"/bin/true", nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/true", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return -1;
    return usage.ru_maxrss / 1024.0;
}

}  // namespace

// The caller grows by 96 MB after the helper is made: /bin/true started by the helper peaks at a
// few MB, started from the caller at the caller's size.
TEST(Process_Runs, ThePeakIsTheStartedProgramsOwn)
{
    Process_Starter starter;
    ASSERT_TRUE(starter.ok());
    std::vector<char> grown(96u << 20, 1);
    volatile char sum = 0;
    for (size_t i = 0; i < grown.size(); i += 4096) sum = static_cast<char>(sum + grown[i]);
    const Process_Run run = starter.Run({"/bin/true"}, "/", Current_Environment());
    EXPECT_EQ(run.status, 0);
    EXPECT_GT(run.peak_MB, 0.0);
    EXPECT_LT(run.peak_MB, 32.0);
    EXPECT_GE(Peak_Started_Here(), 90.0);
}

// Folder, environment (exactly the one given) and arguments reach the run; its exit status, wall
// time and processor time come back; a program that cannot be started gives -1. Several runs in a row.
TEST(Process_Runs, FolderEnvironmentArgumentsStatusAndTime)
{
    Process_Starter starter;
    ASSERT_TRUE(starter.ok());
    const std::string dir = std::filesystem::temp_directory_path().string();
    const std::string check = "test \"$(pwd -P)\" = \"$(cd '" + dir + "' && pwd -P)\" && test \"$TYPV_PROBE\" = 'a b' && "
                              "test -z \"$HOME_NOT_GIVEN\" && test \"$1\" = zwei && exit 7";
    setenv("HOME_NOT_GIVEN", "x", 1);
    const Process_Run run = starter.Run({"/bin/sh", "-c", check, "eins", "zwei"}, dir, {"TYPV_PROBE=a b", "PATH=/usr/bin:/bin"});
    unsetenv("HOME_NOT_GIVEN");
    EXPECT_EQ(run.status, 7);

    const Process_Run slow = starter.Run({"/bin/sh", "-c", "sleep 0.2"}, "/", {"PATH=/usr/bin:/bin"});
    EXPECT_EQ(slow.status, 0);
    EXPECT_GE(slow.seconds, 0.2);
    EXPECT_LT(slow.seconds, 10.0);
    // Waiting takes no processor time; counting does, and never more than the wall time it took.
    EXPECT_LT(slow.cpu_seconds, 0.1);
    const Process_Run busy =
        starter.Run({"/bin/sh", "-c", "i=0; while [ $i -lt 300000 ]; do i=$((i + 1)); done"}, "/", {"PATH=/usr/bin:/bin"});
    EXPECT_EQ(busy.status, 0);
    EXPECT_GT(busy.cpu_seconds, 0.02);
    EXPECT_LE(busy.cpu_seconds, busy.seconds + 0.01);

    EXPECT_EQ(starter.Run({"/kein/programm"}, "/", {}).status, -1);
    EXPECT_EQ(starter.Run({}, "/", {}).status, -1);
    EXPECT_EQ(starter.Run({"/bin/sh", "-c", "exit 0"}, "/", {}).status, 0);
}
