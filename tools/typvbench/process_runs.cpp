// Whole-process runs started by a small helper (see process_runs.h). A request is the argument
// list, the folder and the environment as strings (a count, then each with its length); the answer
// is the run's figures.
#include "process_runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

extern char** environ;

namespace {

// The whole of `size` bytes through read or write, again after an interruption; false at an end
// of the pipe or an error.
template <typename Byte, typename Call>
bool Move_All(int fd, Byte* bytes, size_t size, Call call)
{
    // A pipe may take or give fewer bytes than asked, so the rest is tried again from where the
    // last call stopped. A size of 0 succeeds without a call.
    while (size > 0) {
        const ssize_t n = call(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool Write_All(int fd, const void* data, size_t size)
{
    return Move_All(fd, static_cast<const char*>(data), size, ::write);
}

bool Read_All(int fd, void* data, size_t size) { return Move_All(fd, static_cast<char*>(data), size, ::read); }

// Counts and lengths go as four raw bytes in the machine's own order, which suits two processes of
// one program. {"ab", ""} takes 4 + 4 + 2 + 4 = 14 bytes.
bool Write_Strings(int fd, const std::vector<std::string>& strings)
{
    const std::uint32_t count = static_cast<std::uint32_t>(strings.size());
    if (!Write_All(fd, &count, sizeof count)) return false;
    for (const std::string& s : strings) {
        const std::uint32_t size = static_cast<std::uint32_t>(s.size());
        if (!Write_All(fd, &size, sizeof size) || !Write_All(fd, s.data(), s.size())) return false;
    }
    return true;
}

// A list of at most a few thousand strings of at most 1 MB each, as the bench sends them.
bool Read_Strings(int fd, std::vector<std::string>* strings)
{
    std::uint32_t count = 0;
    // The count is checked before anything is allocated for it. After a refusal the place in the
    // stream is lost, so Serve ends.
    if (!Read_All(fd, &count, sizeof count) || count > 10000) return false;
    strings->assign(count, std::string());
    for (std::string& s : *strings) {
        std::uint32_t size = 0;
        if (!Read_All(fd, &size, sizeof size) || size > (1u << 20)) return false;
        s.resize(size);
        if (size > 0 && !Read_All(fd, s.data(), size)) return false;
    }
    return true;
}

// The pointers lead into the strings' own buffers, so the strings must stay alive and unchanged
// until the spawn. The closing null ends the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// One run as the helper makes it.
Process_Run Run_Here(std::vector<std::string>& argv, const std::string& dir, std::vector<std::string>& env)
{
    Process_Run run;
    if (argv.empty()) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both actions take effect in the new process only; the helper keeps its own folder and
    // standard error. Standard output is inherited.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::vector<char*> args = Pointers(argv), envp = Pointers(env);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return run;
    int status = 0;
    rusage usage{};
    pid_t ended;
    // wait4 gives the usage of this one child, where getrusage(RUSAGE_CHILDREN) would mix in
    // earlier runs.
    while ((ended = wait4(pid, &status, 0, &usage)) < 0 && errno == EINTR) {
    }
    if (ended != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // 1 s with 700000 and 500000 microseconds gives 2.2 s; the sum needs no carry.
    run.cpu_seconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.peak_MB = usage.ru_maxrss / 1024.0;
    // A run ended by a signal keeps its times and peak but has status -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The helper: runs what it is asked for until its pipe closes.
[[noreturn]] void Serve(int requests, int answers)
{
    // The reading order must match the writing order in Process_Starter::Run. _exit skips the exit
    // handlers and stdio buffers copied from the parent at the fork, which could otherwise take
    // effect twice.
    for (;;) {
        std::vector<std::string> argv, dir, env;
        if (!Read_Strings(requests, &argv) || !Read_Strings(requests, &dir) || dir.size() != 1 ||
            !Read_Strings(requests, &env))
            _exit(0);
        const Process_Run run = Run_Here(argv, dir[0], env);
        if (!Write_All(answers, &run, sizeof run)) _exit(0);
    }
}

}  // namespace

Process_Starter::Process_Starter()
{
    int to_helper[2], from_helper[2];
    // Close-on-exec keeps the pipe ends out of started programs; a stray copy of the write end
    // would keep the helper from seeing its pipe close.
    if (::pipe2(to_helper, O_CLOEXEC) != 0) return;
    if (::pipe2(from_helper, O_CLOEXEC) != 0) {
        ::close(to_helper[0]);
        ::close(to_helper[1]);
        return;
    }
    const pid_t pid = ::fork();
    // The helper drops its copy of the request pipe's write end, or its own read would never meet
    // the end of the pipe.
    if (pid == 0) {
        ::close(to_helper[1]);
        ::close(from_helper[0]);
        Serve(to_helper[0], from_helper[1]);
    }
    ::close(to_helper[0]);
    ::close(from_helper[1]);
    if (pid < 0) {
        ::close(to_helper[1]);
        ::close(from_helper[0]);
        return;
    }
    helper_ = pid;
    requests_ = to_helper[1];
    answers_ = from_helper[0];
}

Process_Starter::~Process_Starter()
{
    // Closing comes before waiting: the helper leaves Serve when its request pipe ends, and until
    // then waitpid would block.
    if (helper_ <= 0) return;
    ::close(requests_);
    ::close(answers_);
    int status = 0;
    while (::waitpid(helper_, &status, 0) < 0 && errno == EINTR) {
    }
}

Process_Run Process_Starter::Run(const std::vector<std::string>& argv, const std::string& dir,
                                 const std::vector<std::string>& env)
{
    Process_Run run;
    // Blocks until the run has ended. A failed exchange returns a fresh record, since a partial
    // read may already have changed run.
    if (helper_ <= 0 || !Write_Strings(requests_, argv) || !Write_Strings(requests_, {dir}) ||
        !Write_Strings(requests_, env) || !Read_All(answers_, &run, sizeof run))
        return Process_Run{};
    return run;
}

std::vector<std::string> Current_Environment()
{
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
    return env;
}
