// Support of the fuzz targets: the fuzzer's bytes as an open text file, a quiet program state
// (no message boxes) and the invariants every reader promises.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "base/datafile.h"

// The input as a read-only FILE in memory; an empty input is an empty temporary file.
inline FILE* Fuzz_Open(const uint8_t* data, size_t size)
{
    if (size == 0)
        return std::tmpfile();
    return fmemopen(const_cast<uint8_t*>(data), size, "r");
}

// Message boxes would go to standard error and slow the fuzzer down: run quiet, as the refresh run.
inline void Fuzz_Quiet()
{
    Refresh_Mode = 1;
}

// Targets with several readers: the first byte chooses the reader (its value modulo the count), the
// rest is the file. Runs quiet; nullptr for an empty input.
inline FILE* Fuzz_Open_Selected(const uint8_t* data, size_t size, int count, int* choice)
{
    Refresh_Mode = 1;
    if (size == 0)
        return nullptr;
    *choice = data[0] % count;
    return Fuzz_Open(data + 1, size - 1);
}

// The entry of a target with several readers of an open file: the first byte chooses the reader
// (Fuzz_Open_Selected), which reads the rest as its file.
template <std::size_t N>
int Fuzz_Read_Selected(void (*const (&readers)[N])(FILE*), const uint8_t* data, size_t size)
{
    int choice = 0;
    FILE* file = Fuzz_Open_Selected(data, size, static_cast<int>(N), &choice);
    if (file == nullptr)
        return 0;
    readers[choice](file);
    std::fclose(file);
    return 0;
}

// The same for readers that take the rest as bytes (to write where the program looks for them).
template <std::size_t N>
int Fuzz_Pass_Selected(void (*const (&readers)[N])(const std::string&), const uint8_t* data, size_t size)
{
    Refresh_Mode = 1;
    if (size == 0)
        return 0;
    readers[data[0] % N](std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}

// One scratch folder per fuzzing process for the targets whose readers open a file by its name. It
// lies in memory (/dev/shm) where the machine has that: every input is written and read there, and
// a disk file system that discards the blocks of each rewritten file would make that wait for the
// disk. The folder goes when the process ends.
inline const std::string& Fuzz_Scratch_Dir()
{
    static std::string dir;
    if (dir.empty()) {
        for (const char* base : {"/dev/shm", "/tmp"}) {
            std::string pattern = std::string(base) + "/fuzz-files-XXXXXX";
            if (mkdtemp(pattern.data()) != nullptr) {
                dir = pattern;
                break;
            }
        }
        if (dir.empty())
            std::abort();
        std::atexit([] { std::filesystem::remove_all(dir); });
    }
    return dir;
}

// The input as the whole file under path; a file that cannot be written stops the target. Written
// without a stream buffer: the reader that opens the file has one of its own.
inline void Fuzz_Write_File(const std::string& path, const uint8_t* data, size_t size)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) || close(fd) != 0)
        std::abort();
}

inline void Fuzz_Write_File(const std::string& path, const std::string& bytes)
{
    Fuzz_Write_File(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The whole file under path; empty when it cannot be opened.
inline std::string Fuzz_Read_File(const std::string& path)
{
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char block[4096];
        for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;)
            bytes.append(block, n);
        std::fclose(file);
    }
    return bytes;
}

// A reader's invariant that does not hold is a finding: stop the target loudly.
#define FUZZ_ASSERT(condition)                                                             \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

// A fixed text field is terminated within its size.
#define FUZZ_TERMINATED(field) FUZZ_ASSERT(std::memchr((field), '\0', sizeof(field)) != nullptr)
