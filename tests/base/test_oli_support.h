// Helpers of the list-writer tests: a scratch list file whose bytes can be read back, and a
// restart of the paragraph writer so that each test begins with no paragraph open.
#pragma once

#include "base/oli.h"

#include <cstdio>
#include <string>

struct Scratch_List {
    FILE* file = std::tmpfile();

    ~Scratch_List()
    {
        if (file) std::fclose(file);
    }

    // Everything written so far, as bytes.
    std::string Bytes() const
    {
        std::fflush(file);
        const long end = std::ftell(file);
        std::string bytes(static_cast<size_t>(end), '\0');
        std::rewind(file);
        const size_t n = std::fread(bytes.data(), 1, bytes.size(), file);
        bytes.resize(n);
        std::fseek(file, 0, SEEK_END);
        return bytes;
    }
};

// Closes whatever paragraph an earlier test left open (on a throwaway file) and resets the format.
inline void Restart_OLI_Writer()
{
    Scratch_List throwaway;
    End_OLI_Paragraph(throwaway.file);
    Reset_OLI_Para_Format();
}
