// Substitution of the delimiter bytes and bounded formatting of drawing texts. The work is done
// on the cp850 bytes, which is what the list and the plot file hold, and handed back in UTF-8 so
// that the stream writer converts it once on the way out.
#include "graphics/gr_text_bytes.h"

#include "text/cp850.h"
#include <cstdio>

namespace {
constexpr char Open_Guillemet = '\xAE';
constexpr char Close_Guillemet = '\xAF';

std::string Substitute_Delimiters(std::string bytes)
{
    for (char& c : bytes) {
        if (c == Open_Guillemet)
            c = '<';
        else if (c == Close_Guillemet)
            c = '>';
        else if (c == '\n' || c == '\r')
            c = ' ';
    }
    return bytes;
}
}  // namespace

std::string Clean_GR_Text(const char* text)
{
    if (text == nullptr)
        return std::string();
    return Convert_CP850_To_UTF8(Substitute_Delimiters(Convert_UTF8_To_CP850(text)));
}

int GR_Text_Length(const std::string& text) { return static_cast<int>(Convert_UTF8_To_CP850(text).size()); }

std::string Format_GR_Text_V(const char* format, va_list args)
{
    // Every cp850 character takes at most three UTF-8 bytes: this buffer always holds enough of
    // the result for GR_TEXT_MAX characters, and vsnprintf never writes beyond it.
    char buffer[4 * GR_TEXT_MAX];
    if (format == nullptr || std::vsnprintf(buffer, sizeof buffer, format, args) < 0)
        return std::string();
    std::string bytes = Convert_UTF8_To_CP850(buffer);
    if (bytes.size() > static_cast<size_t>(GR_TEXT_MAX))
        bytes.resize(GR_TEXT_MAX);
    return Convert_CP850_To_UTF8(bytes);
}

std::string Format_GR_Text(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Format_GR_Text_V(format, args);
    va_end(args);
    return text;
}
