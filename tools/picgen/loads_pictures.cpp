// The title bitmaps take their columns from the editor's own row layout, so that every title
// stands over its number field; the pictures show the member ends a table holds. White is the
// pages' transparent colour: both are drawn on white.
#include "loads_pictures.h"

#include "gui/oli_pictures.h"
#include "gui/pictures.h"
#include "joint/load_cases.h"
#include "joint/loads_editor.h"
#include "render/canvas.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

namespace {

constexpr std::uint32_t White = 0xFFFFFF, Ink = 0x000000, Band = 0xE3EAF2, Rule = 0x9AA8B8;
constexpr std::uint32_t Member = 0x7A8796, Force = 0xC00000, Moment = 0x0040C0;
constexpr int Normal = 0x1000, Bold = 0x11000;

const char* Quantity(int force) { return force == 0 ? "N [kN]" : force == 1 ? "M [kNm]" : "V [kN]"; }

// The member end's name in the column titles; b2 is the cantilever arm where there is one.
const char* End_Title(int end, const Loads_Page_Layout& l)
{
    switch (end) {
    case 0: return "Träger b1";
    case 1: return l.cantilever ? "Kragarm b2" : "Träger b2 (links)";
    case 2: return "Stütze c1 (unten)";
    default: return "Stütze c2 (oben)";
    }
}

// Column titles over the row's fields: per line the member end over its fields, below it the
// quantity with its unit, and "Bezeichnung" over the label field; two-line rows are numbered.
Bitmap Title_Bitmap(const Loads_Page_Layout& l, int table_kind)
{
    const int w = Get_Loads_Table_Width(&l) + 1, h = Get_Loads_Table_Offset(&l) - 4;
    Canvas c(w, h);
    c.clear(White);
    const Loads_Row_Fields f = Get_Loads_Row_Fields(&l, table_kind);
    const bool two_lines = h > 70;
    const int band_h = two_lines ? 38 : 44;
    for (int line = 0; line < (two_lines ? 2 : 1); ++line) {
        const int top = 2 + line * (band_h + 4), end_line = top + 16, unit_line = top + 36 - (two_lines ? 4 : 0);
        c.set_colour(Band);
        c.fill_rect(4, top, w - 5, top + band_h);
        c.set_colour(Rule);
        c.line(4, top + band_h, w - 5, top + band_h);
        c.set_colour(Ink);
        if (two_lines) Picture_Text(c, Normal, 10, end_line, line == 0 ? "1." : "2.");
        for (int k = 0; k < f.count; ++k) {
            if (f.fields[k].line != line) continue;
            const int end = f.fields[k].record_value / 3, x = f.fields[k].x;
            Picture_Centred_Text(c, Normal, x, x + LOADS_FIELD_PITCH - 4, unit_line, Quantity(f.fields[k].record_value % 3));
            const bool first = k == 0 || f.fields[k - 1].line != line || f.fields[k - 1].record_value / 3 != end;
            if (!first) continue;
            int last = k;
            while (last + 1 < f.count && f.fields[last + 1].line == line && f.fields[last + 1].record_value / 3 == end)
                ++last;
            const int x2 = f.fields[last].x + LOADS_FIELD_PITCH - 4;
            Picture_Centred_Text(c, Bold, x, x2, end_line, End_Title(end, l));
            c.set_colour(Rule);
            c.line(x + 2, end_line + 4, x2 - 2, end_line + 4);
            c.set_colour(Ink);
        }
        if (f.label_line == line) Picture_Text(c, Bold, f.label_x + 4, unit_line, "Bezeichnung");
    }
    return To_Bitmap(c);
}

// An arrow from (x1, y1) to (x2, y2) with its head at the end.
void Arrow(Canvas& c, double x1, double y1, double x2, double y2)
{
    c.thick_line(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2), 2);
    const double len = std::hypot(x2 - x1, y2 - y1), ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    const int xs[3] = {static_cast<int>(x2), static_cast<int>(x2 - 8 * ux + 4 * uy), static_cast<int>(x2 - 8 * ux - 4 * uy)};
    const int ys[3] = {static_cast<int>(y2), static_cast<int>(y2 - 8 * uy - 4 * ux), static_cast<int>(y2 - 8 * uy + 4 * ux)};
    c.polygon(3, xs, ys);
}

// A member from the joint (cx, cy) along (dx, dy) with the positive forces at its cut end: N
// pulling outwards, V across it, M turning about the end.
void Member_End(Canvas& c, int cx, int cy, int dx, int dy, int length, const char* name, bool shear, bool normal)
{
    const int ex = cx + dx * length, ey = cy + dy * length;
    c.set_colour(Member);
    c.thick_line(cx, cy, ex, ey, 10);
    c.set_colour(Force);
    if (normal) {
        Arrow(c, ex + dx * 6, ey + dy * 6, ex + dx * 40, ey + dy * 40);
        Picture_Text(c, Bold, ex + dx * 44 - 4 + (dx == 0 ? 6 : 0), ey + dy * 44 + 5, "N");
    }
    if (shear) {
        const int px = -dy, py = dx;  // across the member
        Arrow(c, ex + dx * 16 - px * 28, ey + dy * 16 - py * 28, ex + dx * 16 - px * 4, ey + dy * 16 - py * 4);
        Picture_Text(c, Bold, ex + dx * 20 - px * 34 + 2, ey + dy * 20 - py * 34 + 4, "V");
    }
    c.set_colour(Moment);
    const int mx = ex - dx * 18, my = ey - dy * 18;
    c.arc(mx, my, 16, 200.0, 340.0);
    Arrow(c, mx + 15, my + 8, mx + 14, my - 2);
    Picture_Text(c, Bold, mx - 4, my - 20, "M");
    c.set_colour(Ink);
    Picture_Text(c, Bold, (cx + ex) / 2 + (dx == 0 ? 12 : -8), (cy + ey) / 2 + (dy == 0 ? 24 : 4), name);
}

// The joint with the member ends the table's rows hold.
Bitmap Member_Picture(const Loads_Page_Layout& l, int table_kind, int w, int h)
{
    Canvas c(w, h);
    c.clear(White);
    const Loads_Row_Fields f = Get_Loads_Row_Fields(&l, table_kind);
    bool end[4] = {}, normal[4] = {}, shear[4] = {};
    for (int k = 0; k < f.count; ++k) {
        const int v = f.fields[k].record_value;
        end[v / 3] = true;
        if (v % 3 == 0) normal[v / 3] = true;
        if (v % 3 == 2) shear[v / 3] = true;
    }
    const int cx = w / 2, cy = h / 2 - 10, arm = std::min(w, h) / 2 - 55;
    if (l.splice_kind == 0) {  // the column through the joint
        c.set_colour(Member);
        c.thick_line(cx, cy - arm, cx, cy + arm, 12);
    } else {  // the splice plates between the two beam ends
        c.set_colour(Ink);
        c.fill_rect(cx - 3, cy - 22, cx + 3, cy + 22);
    }
    if (end[0]) Member_End(c, cx, cy, 1, 0, arm, "b1", shear[0], normal[0]);
    if (end[1]) Member_End(c, cx, cy, -1, 0, arm, "b2", shear[1], normal[1]);
    if (end[2]) Member_End(c, cx, cy, 0, 1, arm, "c1", shear[2], normal[2]);
    if (end[3]) Member_End(c, cx, cy, 0, -1, arm, "c2", shear[3], normal[3]);
    c.set_colour(Ink);
    Picture_Centred_Text(c, Bold, 0, w - 1, h - 26, "Positive Schnittgrößen");
    Picture_Centred_Text(c, Normal, 0, w - 1, h - 8, "N und V in kN, M in kNm");
    return To_Bitmap(c);
}

// The typed connection's picture of a table: the list's picture of the sign rule of the table's
// load kind, so that the page shows the rule the list prints (statics: N > 0 tension, M > 0
// tension at the bottom; EN 1993-1-8: N > 0 compression, M > 0 tension at the top).
Bitmap Typed_Sign_Picture(int table_kind, int w, int h, bool* ok)
{
    Bitmap b;
    std::string error;
    const std::string path =
        std::string("%FONT%\\") + Get_Load_Kind_Sign_Picture(Get_Loads_Table_Load_Kind(table_kind)) + ".ocm";
    if (Draw_List_Picture(path, w, h, &b, &error) != 0) {
        std::fprintf(stderr, "%s\n", error.c_str());
        *ok = false;
    }
    return b;
}

} // namespace

std::vector<Named_Picture> Loads_Pictures(bool* ok)
{
    // One layout for every row of the editor's picture tables: typed, diagonal and corner (each
    // with a left-hand beam), splice kinds 3 and 1, cantilever, both sides, left, right.
    const Loads_Page_Layout layouts[] = {
        {0, 0, 0, 0, 3}, {0, 3, 0, 0, 0}, {1, 3, 0, 0, 0}, {0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, {0, 0, 3, 0, 0},
        {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {2, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
    };
    std::vector<Named_Picture> out;
    std::set<std::string> done;
    for (const Loads_Page_Layout& l : layouts)
        for (int kind = LOADS_TABLE_CONNECTION; kind <= LOADS_TABLE_JOINT_PLANE; ++kind) {
            const Loads_Picture_Place p = Get_Loads_Page_Pictures(&l, kind);
            if (done.insert(p.title).second) out.push_back({p.title, Title_Bitmap(l, kind)});
            if (!done.insert(p.picture).second) continue;
            const int w = p.x2 - p.x1 + 1, h = p.y2 - p.y1 + 1;
            out.push_back({p.picture, l.typed_mode > 0 ? Typed_Sign_Picture(kind, w, h, ok) : Member_Picture(l, kind, w, h)});
        }
    return out;
}
