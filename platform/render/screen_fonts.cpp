// Screen fonts: sizes and advances from the committed metrics table.
#include "render/screen_fonts.h"

#include "render/font_metrics.h"
#include "render/text_codec.h"

#include <cmath>

Screen_Font Screen_Font_Of(int id)
{
    const bool bold = (id & 0x70000) != 0;
    const int low = id & 0xFFFF;
    if (low == 0) return {bold ? Metric_Mono_Bold : Metric_Mono, 13.0, 16, 12, 8};
    const int face = bold ? Metric_Sans_Bold : Metric_Sans;
    if (low == 0x1001) return {face, 15.0, 19, 14, 0};
    if ((low & 0xFFF) == 2) return {face, 10.0, 13, 10, 0};
    return {face, 12.0, 16, 12, 0};
}

std::vector<double> Screen_Glyph_Offsets(int id, const std::vector<unsigned>& code_points, int* width)
{
    const Screen_Font font = Screen_Font_Of(id);
    std::vector<double> offsets;
    offsets.reserve(code_points.size());
    long units = 0;
    for (unsigned cp : code_points) {
        if (font.fixed_advance > 0) {
            offsets.push_back(static_cast<double>(offsets.size()) * font.fixed_advance);
            continue;
        }
        offsets.push_back(static_cast<double>(units) * font.pixels / Metric_Units_Per_Em);
        units += Face_Advance_Units(font.face, cp);
    }
    if (width) {
        if (font.fixed_advance > 0)
            *width = static_cast<int>(code_points.size()) * font.fixed_advance;
        else
            *width = static_cast<int>(std::lround(static_cast<double>(units) * font.pixels / Metric_Units_Per_Em));
    }
    return offsets;
}

int Screen_Text_Width(int id, const char* text, int n)
{
    int width = 0;
    Screen_Glyph_Offsets(id, Decode_Screen_Text(text, n), &width);
    return width;
}
