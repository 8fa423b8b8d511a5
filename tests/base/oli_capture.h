// Test helper: a scratch list file whose written text is read back for comparison, with the
// layout directive lines of the stand-in optionally left out.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>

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
