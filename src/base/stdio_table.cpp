// The stdio table: the run-time file functions in the order the desktop library expects,
// with an fprintf that writes UTF-8 source texts as cp850.
#include "base/stdio_table.h"

#include "text/cp850.h"
#include "gui/zeb.h"

#include <cstdarg>
#include <string>
#include <vector>

bool Format_Vargs(std::string& text, const char* format, va_list args)
{
    char small[512];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return false;
    if (static_cast<size_t>(n) < sizeof small) {
        text.assign(small, static_cast<size_t>(n));
        return true;
    }
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, args);
    text.assign(big.data(), static_cast<size_t>(n));
    return true;
}

namespace {

// A text that cannot be formatted counts as a write error, never as an empty success.
int Fprintf_CP850(FILE* file, const char* format, ...)
{
    if (!file || !format) return -1;
    std::string formatted;
    va_list args;
    va_start(args, format);
    const bool ok = Format_Vargs(formatted, format, args);
    va_end(args);
    if (!ok) return -1;
    const std::string text = Convert_UTF8_To_CP850(formatted);
    if (text.empty()) return 0;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) return -1;
    return static_cast<int>(text.size());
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
