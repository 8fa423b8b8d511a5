// Test support for everything that writes the output list: a list in a temporary file whose
// bytes (cp850, with the list's escapes) are read back, and a restart of the paragraph writer.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>

#include "base/oli.h"
#include "support/files.h"

struct List_Capture {
    FILE* file = std::tmpfile();

    List_Capture() = default;
    List_Capture(const List_Capture&) = delete;
    List_Capture& operator=(const List_Capture&) = delete;
    ~List_Capture()
    {
        if (file != nullptr)
            std::fclose(file);
    }

    // Everything written so far; writing may go on behind it.
    std::string Bytes() const { return File_Bytes(file); }

    // The written text without the "#LAYOUT" directive lines of the layout stand-in.
    std::string Blocks() const
    {
        std::istringstream in(Bytes());
        std::string line, out;
        while (std::getline(in, line))
            if (line.rfind("#LAYOUT", 0) != 0)
                out += line + "\n";
        return out;
    }

    // Ends the open paragraph, then everything written.
    std::string Text()
    {
        End_OLI_Paragraph(file);
        return Bytes();
    }
};

// Closes whatever paragraph an earlier test left open (on a throwaway file) and resets the
// paragraph format, so that the next text opens a new paragraph block.
inline void Restart_OLI_Writer()
{
    List_Capture throwaway;
    End_OLI_Paragraph(throwaway.file);
    Reset_OLI_Para_Format();
}
