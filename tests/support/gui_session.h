// Whole-run harness of the screen: runs a program (argument vector, never a shell) under the
// script source in a folder of its own, with its transcript and screenshots beside the script, and
// gives back its exit status, transcript and standard error. Screenshots are compared with
// support/golden.h, written files with Read_File.
#pragma once

#include "support/files.h"

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

extern char** environ;

struct Gui_Session_Result {
    int status = -1;  // exit code; -1 when it could not run or did not exit
    std::string transcript, err;
};

// dir must exist; the script goes to dir/session.script, the transcript to dir/session.log and
// screenshots to dir/NAME.png. settings are further NAME=value entries of the environment.
inline Gui_Session_Result Run_Gui_Session(const std::vector<std::string>& arguments, const std::string& script,
                                          const std::string& dir, const std::vector<std::string>& settings = {})
{
    Gui_Session_Result result;
    const std::string script_path = dir + "/session.script", log = dir + "/session.log", err = dir + "/session.err";
    Write_File(script_path, script);
    std::remove(log.c_str());
    std::vector<std::string> env = {"ZEB_GUI=script", "ZEB_GUI_SCRIPT=" + script_path, "ZEB_GUI_LOG=" + log,
                                    "ZEB_GUI_SHOTS=" + dir};
    env.insert(env.end(), settings.begin(), settings.end());
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("ZEB_GUI", 0) != 0) env.push_back(entry);
    }
    std::vector<char*> envp, argv;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.transcript = Read_File(log);
    result.err = Read_File(err);
    return result;
}
