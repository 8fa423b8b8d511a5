// One line of the graphic stream or the plot file assembled without printf: every number is
// written exactly as "%f" or "%d" print it, so the files keep their bytes while the drawing of a
// joint no longer spends most of its time in the C library's formatter.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/numeric.h"

class GR_Line_Text {
public:
    GR_Line_Text() = default;
    explicit GR_Line_Text(const char* ascii) { Text(ascii); }
    // ASCII text as it stands (the callers pass only literal opcodes and separators).
    GR_Line_Text& Text(const char* ascii)
    {
        Append(ascii, std::strlen(ascii));
        return *this;
    }
    // The value as "%f" prints it: six decimals, correctly rounded, "-0.000000", "inf", "-nan".
    GR_Line_Text& Number(double value);
    // Each value after one space, as " %f" repeated.
    GR_Line_Text& Numbers(std::initializer_list<double> values)
    {
        for (double value : values)
            Text(" ").Number(value);
        return *this;
    }
    GR_Line_Text& Integer(int value);
    // Writes the line through the stdio table like Fprintf_If_Open: 0 without a file, the
    // number of bytes written, negative on a write error. The text is ASCII, so the table's
    // cp850 conversion would leave it unchanged and is not needed.
    int Write(FILE* file) const;

private:
    // A line is assembled on the stack (a drawing writes thousands of them); a longer one moves
    // into the string. Inline: a literal's length is then known where it is appended.
    void Append(const char* bytes, std::size_t n)
    {
        if (!spilled && length + n <= sizeof small) {
            std::memcpy(small + length, bytes, n);
            length += n;
            return;
        }
        Spill(bytes, n);
    }
    void Spill(const char* bytes, std::size_t n);
    char small[224];
    std::size_t length = 0;
    std::string large;
    bool spilled = false;
};

// The value as "%f" prints it, written into text; returns its length (no terminating zero). The
// texts made last are kept (while values are kept, base/kept_values.h): a value seen again takes
// its text from them.
std::size_t Format_Fixed_Six(char (&text)[FIXED_TEXT_ROOM], double value);
// The same text appended to out.
void Append_Fixed_Six(std::string& out, double value);
// The number texts this thread has made, and those it took from the kept ones.
unsigned GR_Number_Texts_Made();
unsigned GR_Number_Texts_Reused();
