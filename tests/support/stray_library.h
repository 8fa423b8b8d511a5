// A stray shared library where the loader looks: a copy of the maths library this program has
// loaded, under another library's name, in a scratch folder; and a child run of one test of the
// running test program with that folder on LD_LIBRARY_PATH. Tests of libraries and modules the
// programs load by name or path show with it that the stray one is never taken.
#pragma once

#include <dlfcn.h>
#include <math.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/files.h"

extern char** environ;

// Whether a mapping of this process names `text` (a library's name or a path).
inline bool Library_Mapped(const std::string& text)
{
    std::ifstream maps("/proc/self/maps");
    const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return all.find(text) != std::string::npos;
}

// The scratch folder `folder` holding a copy of the maths library named `name`; empty when it
// cannot be made.
inline std::filesystem::path Stray_Library_Folder(const std::string& folder, const std::string& name)
{
    const std::filesystem::path dir = Scratch_Path(folder);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    Dl_info maths{};
    double (*const cosine)(double) = &::cos;
    if (dladdr(reinterpret_cast<void*>(cosine), &maths) == 0 || maths.dli_fname == nullptr) return {};
    std::filesystem::copy_file(maths.dli_fname, dir / name, std::filesystem::copy_options::overwrite_existing, error);
    return error ? std::filesystem::path() : dir;
}

// Runs the test `test` ("Suite.Name") of this program as a child with `marker` ("NAME=1") and
// LD_LIBRARY_PATH=library_folder added to the environment; its exit status, -1 when it did not end
// by itself.
inline int Run_Test_Child(const std::string& test, const std::string& marker, const std::filesystem::path& library_folder)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=" + test;
    const std::string path = "LD_LIBRARY_PATH=" + library_folder.string();
    std::vector<const char*> envp;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("LD_LIBRARY_PATH=", 0) != 0) envp.push_back(*e);
    envp.push_back(marker.c_str());
    envp.push_back(path.c_str());
    envp.push_back(nullptr);
    const char* argv[] = {self.c_str(), filter.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, const_cast<char* const*>(argv),
                    const_cast<char* const*>(envp.data())) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
