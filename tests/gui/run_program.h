// Test helper of the viewer tests: runs a program with an argument vector (searched in PATH,
// never through a shell), its standard output and error going to files that are read back.
#pragma once

#include "support/files.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

struct Program_Result {
    int status = -1;           // exit code, -1 when it could not run or did not end in time
    std::string out, err;
};

// Waits for the program; with a limit of seconds (0: none) a program still running then is
// killed, so that a program that waits for ever fails the test instead of hanging it.
inline int Wait_Program_Status(pid_t pid, int seconds)
{
    int status = 0;
    pid_t ended = seconds > 0 ? 0 : waitpid(pid, &status, 0);
    for (int hundredths = 0; ended == 0 && hundredths < seconds * 100; ++hundredths) {
        ended = waitpid(pid, &status, WNOHANG);
        if (ended == 0) usleep(10000);
    }
    if (ended == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    return ended == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// input: the file the program reads as standard input (null: this process's own).
inline Program_Result Run_Program(const std::vector<std::string>& arguments, int seconds = 0,
                                  const char* input = nullptr)
{
    Program_Result result;
    const std::string out = Scratch_Path("program.out"), err = Scratch_Path("program.err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input) posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        result.status = Wait_Program_Status(pid, seconds);
    posix_spawn_file_actions_destroy(&actions);
    result.out = Read_File(out);
    result.err = Read_File(err);
    return result;
}

// The text of a PDF as poppler's pdftotext extracts it (UTF-8), pages first to last.
inline std::string PDF_Text(const std::string& pdf, int first = 0, int last = 0)
{
    std::vector<std::string> arguments = {"pdftotext", "-enc", "UTF-8"};
    if (first > 0) arguments.insert(arguments.end(), {"-f", std::to_string(first), "-l", std::to_string(last)});
    arguments.insert(arguments.end(), {pdf, "-"});
    return Run_Program(arguments).out;
}
