// What may stand under the name of the list, the plot file or the PDF that a sheet could not put
// back as it was, for the tests of the sheet's outputs: each kind as it is made under a name, with
// the words that name it, and what stands under a name as the tests compare it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "support/files.h"

struct Unkept_Output_Kind {
    const char *what;
    void (*make)(const std::string &path);
    const char *words;  // after the name, in the sheet's messages
};

inline const std::vector<Unkept_Output_Kind> &Unkept_Output_Kinds()
{
    static const std::vector<Unkept_Output_Kind> kinds = {
        {"a named pipe", [](const std::string &path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         "ist keine gewöhnliche Datei, sondern eine benannte Pipe"},
        {"a link to /dev/null", [](const std::string &path) { std::filesystem::create_symlink("/dev/null", path); },
         "ist ein symbolischer Link"},
        {"a link to the input", [](const std::string &path) { std::filesystem::create_symlink("TV01_01.INP", path); },
         "ist ein symbolischer Link"},
    };
    return kinds;
}

// What stands under a name: its kind, what a link leads to, and a file's owner, group, permissions
// and bytes.
inline std::string Describe_Output(const std::string &path)
{
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) return "nothing";
    if (S_ISLNK(status.st_mode)) return "link to " + std::filesystem::read_symlink(path).string();
    if (S_ISFIFO(status.st_mode)) return "pipe";
    return "file of " + std::to_string(status.st_uid) + ":" + std::to_string(status.st_gid) + " mode " +
           std::to_string(status.st_mode & 0777) + ": " + Read_File(path);
}
