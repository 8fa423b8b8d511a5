// Test helpers of the national-annex tests: scratch directories, small files
// and the environment variables DATA, DRAM and EXEC the module reads.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "annex/nad_active.h"
#include "annex/nad_apps.h"
#include "support/files.h"

// An empty scratch directory of its own for one test.
inline std::string Scratch_Dir(const std::string& name)
{
    const std::string dir = Scratch_Path("annex_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The text a block writer writes for the block.
template <typename Block, typename Writer>
std::string Written(const Block& block, Writer write)
{
    return Written_Bytes([&](FILE* file) { write(file, &block); });
}

inline std::string Shipped_Data_Dir()
{
    return std::string(PROJECT_DATA_DIR) + "/data";
}

// Puts the module back to its state at program start under the given directories.
inline void Restart_NAD_Module(const std::string& data, const std::string& dram, const std::string& exec = "")
{
    auto set = [](const char* name, const std::string& value) {
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    };
    set("DATA", data);
    set("DRAM", dram);
    set("EXEC", exec);
    Reset_NAD_Module();
    Reset_NAD_Applications();
    NAD_Warning_Sheet_Hook = nullptr;
    NAD_Selection_Sheet_Hook = nullptr;
}
