// Test helper: a scratch list file whose written text is read back for comparison, with the
// layout directive lines of the stand-in optionally left out.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>

#include "base/oli.h"

struct OLI_Capture {
    FILE* file = tmpfile();
    ~OLI_Capture() { fclose(file); }

    std::string All() const
    {
        fflush(file);
        std::string text;
        rewind(file);
        int c;
        while ((c = fgetc(file)) != EOF)
            text += static_cast<char>(c);
        fseek(file, 0, SEEK_END);
        return text;
    }

    // The written text without the "#LAYOUT" directive lines.
    std::string Blocks() const
    {
        std::istringstream in(All());
        std::string line, out;
        while (std::getline(in, line))
            if (line.rfind("#LAYOUT", 0) != 0)
                out += line + "\n";
        return out;
    }
};

// Ends a paragraph that an earlier test left open (on a scratch file), so that the next text
// opens a new paragraph block, and resets the paragraph format.
inline void Close_Open_Paragraph()
{
    FILE* scratch = tmpfile();
    End_OLI_Paragraph(scratch);
    fclose(scratch);
    Reset_OLI_Para_Format();
}
