// Test helper of the viewer tests: runs a program with an argument vector (searched in PATH,
// never through a shell), its standard output and error going to files that are read back.
#pragma once

#include "support/files.h"

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

struct Program_Result {
    int status = -1;           // exit code, -1 when it could not run
    std::string out, err;
};

inline Program_Result Run_Program(const std::vector<std::string>& arguments)
{
    Program_Result result;
    const std::string out = Scratch_Path("program.out"), err = Scratch_Path("program.err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    }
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
