// Number texts of the drawing layer without printf (see gr_line_text.h).
#include "graphics/gr_line_text.h"

#include <charconv>

#include "base/stdio_table.h"

void Append_Fixed_Six(std::string& out, double value)
{
    // The longest text is -DBL_MAX: 309 digits, the sign, the point and six decimals.
    char buffer[330];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    out.append(buffer, r.ptr);
}

GR_Line_Text& GR_Line_Text::Number(double value)
{
    Append_Fixed_Six(text, value);
    return *this;
}

GR_Line_Text& GR_Line_Text::Integer(int value)
{
    char buffer[16];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, r.ptr);
    return *this;
}

int GR_Line_Text::Write(FILE* file) const
{
    if (file == nullptr)
        return 0;
    if (text.empty())
        return 0;
    if (Get_ZEB_Stdio()->fwrite(text.data(), 1, text.size(), file) != text.size())
        return -1;
    return static_cast<int>(text.size());
}
