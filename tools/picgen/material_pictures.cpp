// Stress-strain diagrams of the material parameter pages: the parabola-rectangle diagram of
// concrete (EN 1992-1-1, 3.1.7) beside the concrete rows and the bilinear diagram of reinforcing
// steel with hardening (3.2.7) beside the steel rows. The background is the pages' transparent
// colour, taken from the palette so that it matches the colour index the pages pass.
#include "material_pictures.h"
#include "toolkit_pictures.h"

#include "gui/pictures.h"
#include "render/canvas.h"
#include "render/palette.h"

#include <cmath>
#include <filesystem>

namespace {

constexpr std::uint32_t Ink = 0x000000, Curve = 0x0000C0, Guide = 0x808080;

std::uint32_t Page_Key(void) { return Palette_RGB(Palette_Index(239, 253, 238)); }

// Axes through (x0, y0) with arrow heads, up to x1 and y1.
void Axes(Canvas& c, int x0, int y0, int x1, int y1)
{
    c.set_colour(Ink);
    c.line(x0, y0, x1, y0);
    c.line(x0, y0, x0, y1);
    c.line(x1, y0, x1 - 5, y0 - 3);
    c.line(x1, y0, x1 - 5, y0 + 3);
    c.line(x0, y1, x0 - 3, y1 + 5);
    c.line(x0, y1, x0 + 3, y1 + 5);
}

void Dashed(Canvas& c, int x1, int y1, int x2, int y2)
{
    c.set_colour(Guide);
    c.set_line_pattern(0xF0F0F0F0u);
    c.line(x1, y1, x2, y2);
    c.set_line_pattern(0);
}

// σ_c = f_cd (1 − (1 − ε/ε_c2)^n) up to ε_c2, then f_cd up to ε_cu2 (n = 2).
Bitmap Concrete_Diagram(void)
{
    Canvas c(220, 192);
    c.clear(Page_Key());
    const int x0 = 28, y0 = 150, e_c2 = 118, e_cu2 = 185, top = 60;
    Axes(c, x0, y0, 210, 20);
    c.set_colour(Curve);
    int px = x0, py = y0;
    for (int x = x0 + 1; x <= e_c2; ++x) {
        const double r = 1.0 - static_cast<double>(x - x0) / (e_c2 - x0);
        const int y = static_cast<int>(std::lround(y0 - (y0 - top) * (1.0 - r * r)));
        c.thick_line(px, py, x, y, 2);
        px = x;
        py = y;
    }
    c.thick_line(e_c2, top, e_cu2, top, 2);
    c.thick_line(e_cu2, top, e_cu2, y0, 1);
    Dashed(c, x0, top, e_c2, top);
    Dashed(c, e_c2, top, e_c2, y0);
    c.set_colour(Ink);
    Picture_Text(c, 0x1000, 4, 20, "σ");
    Picture_Text(c, 0x1002, 12, 22, "c");
    Picture_Text(c, 0x1000, 4, top + 4, "f");
    Picture_Text(c, 0x1002, 10, top + 6, "cd");
    Picture_Text(c, 0x1000, 200, y0 + 16, "ε");
    Picture_Text(c, 0x1002, 207, y0 + 18, "c");
    Picture_Text(c, 0x1000, e_c2 - 8, y0 + 16, "ε");
    Picture_Text(c, 0x1002, e_c2 - 1, y0 + 18, "c2");
    Picture_Text(c, 0x1000, e_cu2 - 14, y0 + 32, "ε");
    Picture_Text(c, 0x1002, e_cu2 - 7, y0 + 34, "c2u");
    Picture_Text(c, 0x1000, 42, 84, "n");
    Picture_Text(c, 0x1002, 49, 86, "c");
    return To_Bitmap(c);
}

// σ_s rises with E_s to f_yk at ε_yk, then hardens to f_tk at ε_su.
Bitmap Steel_Diagram(void)
{
    Canvas c(216, 141);
    c.clear(Page_Key());
    const int x0 = 28, y0 = 110, e_y = 60, e_su = 180, f_y = 50, f_t = 34;
    Axes(c, x0, y0, 206, 12);
    c.set_colour(Curve);
    c.thick_line(x0, y0, e_y, f_y, 2);
    c.thick_line(e_y, f_y, e_su, f_t, 2);
    Dashed(c, x0, f_y, e_y, f_y);
    Dashed(c, x0, f_t, e_su, f_t);
    Dashed(c, e_su, f_t, e_su, y0);
    c.set_colour(Ink);
    Picture_Text(c, 0x1000, 4, 14, "σ");
    Picture_Text(c, 0x1002, 12, 16, "s");
    Picture_Text(c, 0x1000, 4, f_y + 8, "f");
    Picture_Text(c, 0x1002, 10, f_y + 10, "yk");
    Picture_Text(c, 0x1000, 4, f_t + 2, "f");
    Picture_Text(c, 0x1002, 10, f_t + 4, "tk");
    Picture_Text(c, 0x1000, 196, y0 + 16, "ε");
    Picture_Text(c, 0x1002, 203, y0 + 18, "s");
    Picture_Text(c, 0x1000, e_su - 8, y0 + 16, "ε");
    Picture_Text(c, 0x1002, e_su - 1, y0 + 18, "su");
    Picture_Text(c, 0x1000, 48, 96, "E");
    Picture_Text(c, 0x1002, 56, 98, "s");
    return To_Bitmap(c);
}

} // namespace

std::vector<Named_Picture> Material_Pictures(const std::string& dir, bool* folder_ok)
{
    std::error_code error;
    std::filesystem::create_directories(dir + "/tools", error);
    *folder_ok = !error;
    return {
        {"tools/bemop_fcd.bmp", Concrete_Diagram()},
        {"tools/bemop_fyk.bmp", Steel_Diagram()},
    };
}
