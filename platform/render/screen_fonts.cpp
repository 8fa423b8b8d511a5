// Screen fonts: sizes and advances from the committed metrics table.
#include "render/screen_fonts.h"

#include "render/font_metrics.h"
#include "render/text_codec.h"

#include <algorithm>
#include <cmath>

Screen_Font Screen_Font_Of(int id)
{
    // Any one of the three style bits selects the bold face; the low 16 bits alone choose the
    // size.
    const bool bold = (id & 0x70000) != 0;
    const int low = id & 0xFFFF;
    // The values follow the field order: face, em size, row height, ascent, fixed advance. This is
    // the one font with an advance above 0, which the measuring code takes as the sign of a fixed
    // font.
    if (low == 0) return {bold ? Metric_Mono_Bold : Metric_Mono, 13.0, 16, 12, 8};
    const int face = bold ? Metric_Sans_Bold : Metric_Sans;
    if (low == 0x1001) return {face, 15.0, 19, 14, 0};
    // Only the last 12 bits count here, so 0x2002 is small as well as 0x1002.
    if ((low & 0xFFF) == 2) return {face, 10.0, 13, 10, 0};
    return {face, 12.0, 16, 12, 0};
}

std::vector<double> Screen_Glyph_Offsets(int id, const std::vector<unsigned>& code_points, int* width)
{
    const Screen_Font font = Screen_Font_Of(id);
    std::vector<double> offsets;
    offsets.reserve(code_points.size());
    // The pen position is summed in whole font units and scaled afresh for each glyph, so rounding
    // errors don't add up along the line.
    long units = 0;
    for (unsigned cp : code_points) {
        if (font.fixed_advance > 0) {
            // The size before the push is the character's index, giving 0, 8, 16 and so on.
            offsets.push_back(static_cast<double>(offsets.size()) * font.fixed_advance);
            continue;
        }
        // The offset is taken before the glyph's own advance is added. At 12 px, 1024 units so far
        // put the pen at 6.0 px.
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

namespace {

bool Fits(int id, const std::string& text, int width) { return Screen_Text_Width(id, text.c_str(), -1) <= width; }

// The longest head of a word that fits the width (at least one character, never inside a UTF-8
// character), ending after its last '/' where it has one.
size_t Head_That_Fits(int id, const std::string& word, int width)
{
    size_t cut = word.size();
    // When cut equals the word's length, word[cut] is the string's terminating zero, which is no
    // continuation byte, so a whole word that fits passes at once.
    while (cut > 1 && (!Fits(id, word.substr(0, cut), width) || (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80))
        --cut;
    // The search starts at the last byte of the head. From "/home/a" the slash at 5 gives the head
    // "/home/"; a slash at 0 is ignored, as it would leave a head of "/" alone.
    const size_t slash = word.rfind('/', cut - 1);
    return slash != std::string::npos && slash > 0 ? slash + 1 : cut;
}

}  // namespace

std::vector<std::string> Wrap_Screen_Text(int id, const std::string& text, int width)
{
    std::vector<std::string> lines;
    std::string line;
    // The bound includes text.size() so that an empty text, or the empty word after a final blank,
    // still gets its pass; at then becomes size + 1 and the loop ends.
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        std::string word = text.substr(at, end - at);
        at = end + 1;
        if (Fits(id, line.empty() ? word : line + " " + word, width)) {
            line = line.empty() ? word : line + " " + word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        // The head is worked out again in the step because word must stay unchanged until the head
        // is pushed. Each head has at least one byte, so the word shrinks and the loop ends.
        for (; !word.empty() && !Fits(id, word, width); word = word.substr(Head_That_Fits(id, word, width)))
            lines.push_back(word.substr(0, Head_That_Fits(id, word, width)));
        // The rest of a broken word opens the next line, and following words may still join it.
        line = word;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}
