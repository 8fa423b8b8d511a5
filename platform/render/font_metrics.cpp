// Look-up in the committed metrics table and its generator (unscaled advances that the painter
// module reads with FreeType).
#include "render/font_metrics.h"

#include "render/paint_module.h"
#include "render/text_codec.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

// Answers text widths from a table built into the program and can write that table anew.
// Face_Advance_Units searches the rows by code point, and Face_Text_Em adds up its results.
// Generate_Font_Metrics takes the code points from Metric_Code_Points, has the painter module
// measure them in every face and prints rows in the form of Metric_Row. Look-up and generator rely
// on one order: row 0 is the replacement glyph, the rest ascend by code point, and the columns are
// indexed by face.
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

// The set sorts the code points and drops duplicates from the overlapping sources; the binary
// search in Face_Advance_Units needs that ascending order.
std::vector<unsigned> Metric_Code_Points(void)
{
    std::set<unsigned> set;
    for (unsigned b = 0x20; b < 0x100; ++b) {
        const unsigned char byte = static_cast<unsigned char>(b);
        // 0 is left out, because that number belongs to the replacement row.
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
    // Row 0 stays outside the search; a code point that is not found gets its width instead.
    const Metric_Row* row = std::lower_bound(begin + 1, end, code_point,
        [](const Metric_Row& r, unsigned cp) { return r.code_point < cp; });
    if (row != end && row->code_point == code_point) return row->units[face];
    return Metric_Rows[0].units[face];
}

double Face_Text_Em(int face, const std::vector<unsigned>& code_points)
{
    long units = 0;
    for (unsigned cp : code_points) units += Face_Advance_Units(face, cp);
    // Summed as whole units and divided once, so no rounding piles up; the result times the font
    // size is the text's width.
    return static_cast<double>(units) / Metric_Units_Per_Em;
}

std::string Generate_Font_Metrics(const std::string& font_dir, std::string* error)
{
    const Paint_Functions* paint = Paint_Module(error);
    if (!paint) return {};
    std::vector<std::string> files;
    for (const char* file : Metric_Files) files.push_back(font_dir + "/" + file);
    std::vector<unsigned> cps = Metric_Code_Points();
    cps.insert(cps.begin(), 0u);
    std::vector<int> units;
    if (!paint->measure_advances(files, cps, &units, error)) return {};
    std::string text = "// Generated from the DejaVu files (fonts-dejavu-core, fonts-dejavu-extra): code point, advance\n"
                       "// in 1/2048 em of Sans, Sans Bold, Sans Mono, Sans Mono Bold, Sans Oblique, Sans Bold Oblique.\n"
                       "// Row 0 is each face's replacement glyph.\n";
    const std::size_t n = cps.size();
    for (std::size_t i = 0; i < n; ++i) {
        char line[128];
        // units holds one block of n values per face: with n = 3, entry 1 of face 2 is at 2 * 3 +
        // 1 = 7. The format has six columns, so a change of Metric_Face_Count must be made here
        // too.
        std::snprintf(line, sizeof line, "{0x%04X, {%d, %d, %d, %d, %d, %d}},\n", cps[i], units[i], units[n + i],
                      units[2 * n + i], units[3 * n + i], units[4 * n + i], units[5 * n + i]);
        text += line;
    }
    return text;
}
