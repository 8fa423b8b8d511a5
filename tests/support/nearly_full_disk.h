// Test support: a program run on a nearly full disk. nearly_full_disk.sh beside this file makes the
// folder, for the run, a small tmpfs with a given room left free, in a mount namespace of its own;
// afterwards the folder holds what the run left in it. Where no namespace can be had (a container
// that forbids them), Nearly_Full_Disk_Unavailable says why and the test skips.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/files.h"

extern char** environ;

inline std::string Nearly_Full_Disk_Script()
{
    return PROJECT_DATA_DIR "/../tests/support/nearly_full_disk.sh";
}

// Empty when a nearly full disk can be made here, else why not (asked once).
inline const std::string& Nearly_Full_Disk_Unavailable()
{
    static const std::string why = [] {
        const std::string script = Nearly_Full_Disk_Script(), said = Scratch_Path("nearly_full_disk.probe");
        std::vector<char*> argv = {const_cast<char*>("/bin/sh"), const_cast<char*>(script.c_str()),
                                   const_cast<char*>("--probe"), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        int status = 0;
        const bool ran = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                         waitpid(pid, &status, 0) == pid;
        posix_spawn_file_actions_destroy(&actions);
        if (!ran) return std::string("/bin/sh kann nicht gestartet werden");
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::string();
        std::string reason = Read_File(said);
        while (!reason.empty() && reason.back() == '\n') reason.pop_back();
        return "kein nahezu voller Datenträger möglich: " + reason;
    }();
    return why;
}

// The argument vector that runs program (with its arguments) in dir with free_kib KiB free there.
// Its exit code is the program's, 128 + n after signal n, 125 when the disk could not be made.
inline std::vector<std::string> On_Nearly_Full_Disk(const std::string& dir, int free_kib,
                                                    const std::vector<std::string>& program)
{
    std::vector<std::string> argv = {"/bin/sh", Nearly_Full_Disk_Script(), dir, std::to_string(free_kib)};
    argv.insert(argv.end(), program.begin(), program.end());
    return argv;
}
