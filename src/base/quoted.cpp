// Quoted strings «...» (0xAE, 0xAF), marker and line readers, and string trimmers of the
// system's text files. Every read is bounded by the buffer it fills.
#include "base/quoted.h"

#include "base/stdio_table.h"

#include <cctype>
#include <cstring>

namespace {

// Read_Quoted_String takes no size, so its callers must supply a buffer of at least this many
// bytes.
constexpr int Quoted_Max_Read = 100;
constexpr int Marker_Max_Length = 100;

bool Is_Blank_Char(int c) { return c == '\t' || c == '\n' || c == ' '; }

} // namespace

int Read_Quoted_String(FILE* file, char* buffer)
{
    if (!buffer) return 0;
    buffer[0] = '\0';
    if (!file) return 0;
    int c = Skip_Blank_Chars(file);
    // The byte that is not an opening mark has been consumed. The result 0 is the same as for an
    // empty string «».
    if (c != Quoted_Open_Byte) return 0;
    // A text of 99 characters just fits, its closing byte being the hundredth read.
    for (int i = 0; i < Quoted_Max_Read; ++i) {
        c = std::fgetc(file);
        if (c == EOF || c == Quoted_Close_Byte) {
            buffer[i] = '\0';
            return i;
        }
        buffer[i] = static_cast<char>(c);
    }
    // 100 characters without the closing byte: keep 99, the rest stays in the file.
    buffer[Quoted_Max_Read - 1] = '\0';
    return Quoted_Max_Read - 1;
}

int Write_Quoted_String(FILE* file, const char* text)
{
    return Write_Delimited_String(file, text, Quoted_Open_Byte, Quoted_Close_Byte);
}

int Write_Quoted_Bytes(FILE* file, const char* text)
{
    if (!file) return 1;
    // The chain stops at the first failed write, so the file may then hold an incomplete frame. A
    // null text gives «».
    const bool ok = std::fputc(Quoted_Open_Byte, file) != EOF && (!text || std::fputs(text, file) >= 0) &&
                    std::fputc(Quoted_Close_Byte, file) != EOF;
    return ok ? 0 : 1;
}

int Read_Delimited_String(FILE* file, char* buffer, int size, int open, int close)
{
    if (!file || !buffer || size < 1) return -1;
    buffer[0] = '\0';
    char first = 0;
    // The masks let open and close be passed as negative char values: bytes such as 0xAE are
    // compared as 0 to 255 on both sides.
    if (std::fscanf(file, " %c", &first) != 1 || static_cast<unsigned char>(first) != (open & 0xFF)) return 0;
    int stored = 0;
    // Characters that do not fit are read and dropped, so the file stands behind the closing byte:
    // with size 4, «abcdef» stores "abc" and returns 3.
    for (int c = std::fgetc(file); c != EOF && c != (close & 0xFF); c = std::fgetc(file))
        if (stored < size - 1) buffer[stored++] = static_cast<char>(c);
    buffer[stored] = '\0';
    return stored;
}

int Write_Delimited_String(FILE* file, const char* text, int open, int close)
{
    if (!file) return 1;
    return Get_ZEB_Stdio()->fprintf(file, "%c%s%c", open, text ? text : "", close) > 0 ? 0 : 1;
}

int Skip_Blank_Chars(FILE* file)
{
    if (!file) return EOF;
    int c;
    do c = std::fgetc(file);
    while (Is_Blank_Char(c));
    return c;
}

int Seek_File_Marker(FILE* file, const char* marker, int from_start)
{
    if (!file || !marker || !*marker) return 0;
    // Without the rewind the search starts at the current position, and the rest of a half-read
    // line is treated as a line of its own.
    if (from_start) std::rewind(file);
    const size_t n = ::strnlen(marker, Marker_Max_Length);
    for (;;) {
        size_t matched = 0;
        int c = 0;
        // The length test comes first, so no byte beyond the marker is read, and c keeps the
        // character that ended the match for the tests below.
        while (matched < n && (c = std::fgetc(file)) != EOF && c != '\n'
               && static_cast<char>(c) == marker[matched])
            ++matched;
        // The marker only has to begin the line: "ABC" also finds "ABCDEF". The file is left at
        // the start of the next line.
        if (matched == n) {
            Skip_Line(file);
            return 1;
        }
        if (c == EOF) return 0;
        // A mismatch inside the line: skip its rest. A line shorter than the marker ended already.
        if (c != '\n' && Skip_Line(file) == EOF) return 0;
    }
}

int Skip_Line(FILE* file)
{
    if (!file) return EOF;
    int c;
    do c = std::fgetc(file);
    while (c != EOF && c != '\n');
    return c;
}

int Read_Line(FILE* file, char* buffer, int size)
{
    if (!buffer || size < 1) return -1;
    buffer[0] = '\0';
    if (!file) return 1;
    int stored = 0;
    int c = 0;
    // Room is tested before reading, so a character that would not fit stays in the file.
    while (stored < size - 1 && (c = std::fgetc(file)) != EOF && c != '\n')
        buffer[stored++] = static_cast<char>(c);
    // Also needed when the line fits exactly: with size 5, "abcd" fills the buffer before its
    // newline is read, and the next call would otherwise see an empty line.
    if (stored == size - 1 && c != '\n' && c != EOF) Skip_Line(file);
    buffer[stored] = '\0';
    // One more than the stored length, so an empty line gives 1; the end of the file gives 1 too.
    return stored + 1;
}

int Trim_String_Ends(char* text, int flags)
{
    if (!text || !*text) return 0;
    size_t n = std::strlen(text);
    if (flags & Trim_Trailing)
        while (n > 0 && std::isspace(static_cast<unsigned char>(text[n - 1]))) text[--n] = '\0';
    if (flags & Trim_Leading) {
        size_t lead = 0;
        while (lead < n && std::isspace(static_cast<unsigned char>(text[lead]))) ++lead;
        // The + 1 moves the terminator along.
        if (lead) std::memmove(text, text + lead, n - lead + 1);
        n -= lead;
    }
    return static_cast<int>(n);
}

int Copy_String_Trimmed(const char* source, char* destination, int size, int flags)
{
    if (!destination || size < 1) return 0;
    // The source is cut before it is trimmed, so leading blanks use up room: with size 4, "  abc"
    // becomes "  a" and then "a".
    const size_t n = source ? ::strnlen(source, static_cast<size_t>(size - 1)) : 0;
    if (n) std::memcpy(destination, source, n);
    destination[n] = '\0';
    int length = static_cast<int>(n);
    if (flags & (Trim_Leading | Trim_Trailing)) length = Trim_String_Ends(destination, flags & 3);
    // Padding comes last, so it also fills what trimming freed, up to size - 1 characters.
    if (flags & Trim_Pad) {
        while (length < size - 1) destination[length++] = ' ';
        destination[length] = '\0';
    }
    return length;
}
