// The picture of the weld-connection page: the positive design internal forces in plate 2 at the
// weld, in a section across the weld (N, V⊥, M⊥) and in a view along it (V∥, M∥). White is the
// page's transparent colour.
#include "element_pictures.h"

#include "gui/pictures.h"
#include "render/canvas.h"

#include <cmath>

namespace {

constexpr std::uint32_t White = 0xFFFFFF, Ink = 0x000000, Plate_1 = 0xC4C4FF, Plate_2 = 0xD5D5FF, Weld = 0xC4D9C4;
constexpr std::uint32_t Force = 0xC00000, Moment = 0x0040C0;
constexpr int Normal = 0x1000, Bold = 0x11000, Small = 0x1002;
constexpr int W = 291, H = 151;

void Box(Canvas& c, int x1, int y1, int x2, int y2, std::uint32_t fill)
{
    Picture_Framed_Box(c, x1, y1, x2, y2, fill, Ink);
}

void Arrow(Canvas& c, int x1, int y1, int x2, int y2)
{
    c.thick_line(x1, y1, x2, y2, 2);
    const double len = std::hypot(x2 - x1, y2 - y1), ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    const int xs[3] = {x2, static_cast<int>(x2 - 8 * ux + 4 * uy), static_cast<int>(x2 - 8 * ux - 4 * uy)};
    const int ys[3] = {y2, static_cast<int>(y2 - 8 * uy - 4 * ux), static_cast<int>(y2 - 8 * uy + 4 * ux)};
    c.polygon(3, xs, ys);
}

// A turning moment: an arc with its head at the end a2 (degrees, counter-clockwise, y up).
void Moment_Arrow(Canvas& c, int x, int y, int r, double a1, double a2)
{
    c.set_colour(Moment);
    c.arc(x, y, r, a1, a2);
    const double t = a2 * M_PI / 180.0, ex = x + r * std::cos(t), ey = y - r * std::sin(t);
    const double dir = a2 > a1 ? 1.0 : -1.0, tx = -std::sin(t) * dir, ty = -std::cos(t) * dir;
    const int xs[3] = {static_cast<int>(ex + 3 * tx), static_cast<int>(ex - 6 * tx + 4 * std::cos(t)),
                       static_cast<int>(ex - 6 * tx - 4 * std::cos(t))};
    const int ys[3] = {static_cast<int>(ey + 3 * ty), static_cast<int>(ey - 6 * ty - 4 * std::sin(t)),
                       static_cast<int>(ey - 6 * ty + 4 * std::sin(t))};
    c.polygon(3, xs, ys);
}

void Label(Canvas& c, int x, int y, const char* symbol, const char* subscript)
{
    Picture_Text(c, Bold, x, y, symbol);
    Picture_Text(c, Small, x + 9, y + 3, subscript);
}

// Section across the weld: plate 2 standing on plate 1 with a fillet weld on each side.
void Section(Canvas& c)
{
    const int cx = 70, top = 48, base = 112;
    Box(c, 10, base, 130, base + 14, Plate_1);
    Box(c, cx - 7, top, cx + 7, base, Plate_2);
    c.set_colour(Weld);
    const int lx[3] = {cx - 7, cx - 7, cx - 17}, ly[3] = {base, base - 10, base};
    const int rx[3] = {cx + 7, cx + 7, cx + 17}, ry[3] = {base, base - 10, base};
    c.polygon(3, lx, ly);
    c.polygon(3, rx, ry);
    c.set_colour(Ink);
    c.line(lx[1], ly[1], lx[2], ly[2]);
    c.line(rx[1], ry[1], rx[2], ry[2]);
    c.set_colour(Force);
    Arrow(c, cx, top - 2, cx, top - 36);
    Label(c, cx + 6, top - 26, "N", "Ed");
    Arrow(c, cx + 12, top + 10, cx + 48, top + 10);
    Label(c, cx + 26, top + 2, "V", "⊥,Ed");
    Moment_Arrow(c, cx, top + 24, 24, 150.0, 210.0);
    c.set_colour(Moment);
    Label(c, cx - 60, top + 30, "M", "⊥,Ed");
    c.set_colour(Ink);
    Picture_Centred_Text(c, Normal, 10, 130, H - 4, "Schnitt");
}

// View along the weld: plate 2 over the weld length on plate 1.
void View(Canvas& c)
{
    const int x1 = 170, x2 = 270, top = 48, base = 112;
    Box(c, 150, base, 285, base + 14, Plate_1);
    Box(c, x1, top, x2, base - 10, Plate_2);
    Box(c, x1, base - 10, x2, base, Weld);
    c.set_colour(Force);
    Arrow(c, x1 + 20, top - 12, x2 - 20, top - 12);
    Label(c, (x1 + x2) / 2 - 8, top - 18, "V", "∥,Ed");
    Moment_Arrow(c, (x1 + x2) / 2, top + 26, 22, 60.0, 120.0);
    c.set_colour(Moment);
    Label(c, x1 + 8, top + 30, "M", "∥,Ed");
    c.set_colour(Ink);
    Picture_Centred_Text(c, Normal, 150, 285, H - 4, "Ansicht");
}

Bitmap Weld_Load_Picture(void)
{
    Canvas c(W, H);
    c.clear(White);
    Section(c);
    View(c);
    return To_Bitmap(c);
}

} // namespace

std::vector<Named_Picture> Element_Pictures(void) { return {{"schweisslast.bmp", Weld_Load_Picture()}}; }
