// The stdio table: the run-time file functions in the order the desktop library expects,
// with an fprintf that writes UTF-8 source texts as cp850.
#include "base/stdio_table.h"

#include "text/cp850.h"
#include "gui/zeb.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The formatted text, in small where it fits, else in big; false when it cannot be formatted.
bool Format_Into(char (&small)[512], std::vector<char>& big, std::string_view* text, const char* format,
                 va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return false;
    if (static_cast<size_t>(n) < sizeof small) {
        *text = std::string_view(small, static_cast<size_t>(n));
        return true;
    }
    big.assign(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, args);
    *text = std::string_view(big.data(), static_cast<size_t>(n));
    return true;
}

} // namespace

bool Format_Vargs(std::string& text, const char* format, va_list args)
{
    char small[512];
    std::vector<char> big;
    std::string_view formatted;
    if (!Format_Into(small, big, &formatted, format, args)) return false;
    text.assign(formatted);
    return true;
}

namespace {

// Writes the formatted text in cp850: ASCII as it stands (cp850 and UTF-8 agree on it), anything
// else converted.
int Write_CP850(FILE* file, std::string_view formatted)
{
    bool ascii = true;
    for (const char c : formatted) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    std::string converted;
    if (!ascii) {
        converted = Convert_UTF8_To_CP850(formatted);
        formatted = converted;
    }
    if (formatted.empty()) return 0;
    if (std::fwrite(formatted.data(), 1, formatted.size(), file) != formatted.size()) return -1;
    return static_cast<int>(formatted.size());
}

// A text that cannot be formatted counts as a write error, never as an empty success. The list
// writes many short pieces: a format without conversions is its own text, and a text that fits
// is formatted on the stack.
int Fprintf_CP850(FILE* file, const char* format, ...)
{
    if (!file || !format) return -1;
    const char* conversion = std::strchr(format, '%');
    if (!conversion) return Write_CP850(file, format);
    char small[512];
    va_list args;
    va_start(args, format);
    // Text around one "%s" (a cell formatted before): put together without the formatter.
    if (conversion[1] == 's' && !std::strchr(conversion + 2, '%')) {
        va_list copy;
        va_copy(copy, args);
        const char* text = va_arg(copy, const char*);
        va_end(copy);
        const size_t before = static_cast<size_t>(conversion - format), length = text ? std::strlen(text) : 0,
                     after = std::strlen(conversion + 2);
        if (text && before + length + after < sizeof small) {
            va_end(args);
            std::memcpy(small, format, before);
            std::memcpy(small + before, text, length);
            std::memcpy(small + before + length, conversion + 2, after);
            return Write_CP850(file, std::string_view(small, before + length + after));
        }
    }
    std::vector<char> big;
    std::string_view formatted;
    const bool ok = Format_Into(small, big, &formatted, format, args);
    va_end(args);
    return ok ? Write_CP850(file, formatted) : -1;
}

int Fscanf_Table(FILE* file, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = std::vfscanf(file, format, args);
    va_end(args);
    return n;
}

int Sscanf_Table(const char* text, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = std::vsscanf(text, format, args);
    va_end(args);
    return n;
}

int Sprintf_Table(char* buffer, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = std::vsprintf(buffer, format, args);
    va_end(args);
    return n;
}

} // namespace

ZEB_Stdio_Functions ZEB_Stdio_Table = {
    ZEB_Stdio_Count,
    std::fopen, std::fclose, std::fread, std::fwrite, std::ferror,
    Fscanf_Table, Fprintf_CP850,
    std::fseek, std::ftell, std::fsetpos, std::fgetpos,
    std::fgets, std::fgetc, std::fputs, std::fputc, std::ungetc,
    Sscanf_Table, Sprintf_Table,
};

void Set_ZEB_Stdio_Table()
{
    ZEBSetStdioFctPtr(&ZEB_Stdio_Table);
}

ZEB_Stdio_Functions* Get_ZEB_Stdio()
{
    if (ZEB_STDIO_FCT) return static_cast<ZEB_Stdio_Functions*>(ZEB_STDIO_FCT);
    return &ZEB_Stdio_Table;
}
