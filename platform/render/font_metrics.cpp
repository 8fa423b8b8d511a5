// Look-up in the committed metrics table and its generator (FreeType, unscaled advances).
#include "render/font_metrics.h"

#include "render/text_codec.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

struct Metric_Row {
    unsigned code_point;
    short units[Metric_Face_Count];
};

// First row: code point 0 = the replacement glyph of each face.
const Metric_Row Metric_Rows[] = {
#include "render/font_metrics.inc"
};

// The oblique faces come with fonts-dejavu-extra.
const char* const Metric_Files[Metric_Face_Count] = {"DejaVuSans.ttf",         "DejaVuSans-Bold.ttf",
                                                     "DejaVuSansMono.ttf",     "DejaVuSansMono-Bold.ttf",
                                                     "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};

// Greek, arrows and signs the program's UTF-8 literals use besides both code pages.
const unsigned Extra_Code_Points[] = {0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B7, 0x03B8, 0x03BB,
                                      0x03BC, 0x03BD, 0x03BE, 0x03C0, 0x03C1, 0x03C3, 0x03C4, 0x03C6,
                                      0x03C7, 0x03C8, 0x03C9, 0x0394, 0x03A3, 0x03A6, 0x2192, 0x2190,
                                      0x2191, 0x2193, 0x2264, 0x2265, 0x221E, 0x2248, 0x2300, 0x2225,
                                      0x22A5, 0x2302, 0x2030, 0x2212, 0x2260, 0x00B7};

} // namespace

std::vector<unsigned> Metric_Code_Points(void)
{
    std::set<unsigned> set;
    for (unsigned b = 0x20; b < 0x100; ++b) {
        const unsigned char byte = static_cast<unsigned char>(b);
        if (Screen_Byte_Code_Point(byte) != 0) set.insert(Screen_Byte_Code_Point(byte));
        set.insert(List_Font_Code_Point(byte));
        set.insert(List_Measure_Code_Point(byte));
        set.insert(CP850_Code_Point(byte));
    }
    for (unsigned cp : Extra_Code_Points) set.insert(cp);
    return std::vector<unsigned>(set.begin(), set.end());
}

int Face_Advance_Units(int face, unsigned code_point)
{
    if (face < 0 || face >= Metric_Face_Count) face = Metric_Sans;
    const Metric_Row* begin = Metric_Rows;
    const Metric_Row* end = Metric_Rows + sizeof Metric_Rows / sizeof Metric_Rows[0];
    const Metric_Row* row = std::lower_bound(begin + 1, end, code_point,
        [](const Metric_Row& r, unsigned cp) { return r.code_point < cp; });
    if (row != end && row->code_point == code_point) return row->units[face];
    return Metric_Rows[0].units[face];
}

double Face_Text_Em(int face, const std::vector<unsigned>& code_points)
{
    long units = 0;
    for (unsigned cp : code_points) units += Face_Advance_Units(face, cp);
    return static_cast<double>(units) / Metric_Units_Per_Em;
}

std::string Generate_Font_Metrics(const std::string& font_dir, std::string* error)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        if (error) *error = "FreeType kann nicht gestartet werden";
        return {};
    }
    FT_Face faces[Metric_Face_Count] = {};
    std::string text;
    bool ok = true;
    for (int f = 0; f < Metric_Face_Count && ok; ++f)
        if (FT_New_Face(library, (font_dir + "/" + Metric_Files[f]).c_str(), 0, &faces[f]) != 0) {
            if (error) *error = std::string("Schrift nicht lesbar: ") + font_dir + "/" + Metric_Files[f];
            ok = false;
        }
    if (ok) {
        text = "// Generated from the DejaVu files (fonts-dejavu-core, fonts-dejavu-extra): code point, advance\n"
               "// in 1/2048 em of Sans, Sans Bold, Sans Mono, Sans Mono Bold, Sans Oblique, Sans Bold Oblique.\n"
               "// Row 0 is each face's replacement glyph.\n";
        std::vector<unsigned> cps = Metric_Code_Points();
        cps.insert(cps.begin(), 0u);
        for (unsigned cp : cps) {
            char line[128];
            int units[Metric_Face_Count];
            for (int f = 0; f < Metric_Face_Count; ++f) {
                const FT_UInt glyph = cp == 0 ? 0 : FT_Get_Char_Index(faces[f], cp);
                units[f] = FT_Load_Glyph(faces[f], glyph, FT_LOAD_NO_SCALE) == 0
                               ? static_cast<int>(faces[f]->glyph->advance.x) : 0;
            }
            std::snprintf(line, sizeof line, "{0x%04X, {%d, %d, %d, %d, %d, %d}},\n", cp, units[0], units[1],
                          units[2], units[3], units[4], units[5]);
            text += line;
        }
    }
    for (FT_Face face : faces)
        if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return text;
}
