// Test helpers of the national-annex tests: scratch directories, small files
// and the environment variables DATA, DRAM and EXEC the module reads.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include "annex/nad_active.h"
#include "annex/nad_apps.h"

inline std::string Scratch_Dir(const std::string& name)
{
    const char* base = getenv("TEST_TMP_DIR");
    std::filesystem::path dir = std::filesystem::path(base ? base : "/tmp") / ("annex_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

inline void Write_Text_File(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string Read_Text_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs text through a temporary file opened for reading.
struct Text_File {
    FILE* file;
    explicit Text_File(const std::string& text) : file(tmpfile())
    {
        fwrite(text.data(), 1, text.size(), file);
        rewind(file);
    }
    ~Text_File() { fclose(file); }
};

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
