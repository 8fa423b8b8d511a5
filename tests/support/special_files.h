// Test support for readers given a name under which no regular file stands: a named pipe (which no
// one ever opens for writing) or a link to a device, and a call run in a child process, so that a
// reader that would wait on the pipe fails its test instead of hanging it.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// Replaces what stands under the name by a named pipe.
inline void Make_Named_Pipe(const std::string &path)
{
    std::filesystem::remove_all(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

// Replaces what stands under the name by a link to /dev/zero, a device that never ends.
inline void Make_Zero_Device_Link(const std::string &path)
{
    std::filesystem::remove_all(path);
    std::filesystem::create_symlink("/dev/zero", path);
}

// The exit code (0 to 255) of call() run in a child process, or -1 when the child has not ended
// within the seconds: it is then killed. A refusal comes back at once; 20 seconds only keep a
// reader that waits on a pipe from holding the test for ever.
template <typename Call>
int Exit_Code_Within(int seconds, Call call)
{
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(call());
    int status = 0;
    for (int tenths = 0; tenths < seconds * 10; ++tenths) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ::usleep(100000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}
