// Drawing of the dialog toolkit's pictures. Picture buttons are strips of four cells side by
// side (inactive, normal, hovered, pressed), each button's cells in the rows its callers name;
// the space around a pictogram holds the transparent colour its callers pass.
#include "toolkit_pictures.h"

#include "gui/pictures.h"

#include "render/canvas.h"

#include <cstdint>

Bitmap To_Bitmap(const Canvas& c)
{
    Bitmap b;
    b.width = c.width();
    b.height = c.height();
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) b.pixels.push_back(c.pixel(x, y));
    return b;
}

// A raised (or pressed) rounded face in a cell.
void Face_In(Canvas& c, int x1, int y1, int x2, int y2, std::uint32_t face, bool pressed)
{
    constexpr std::uint32_t Light = 0xFAFAFA, Shadow = 0x7A7A7A;
    c.set_colour(face);
    c.fill_rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    c.set_colour(pressed ? Shadow : Light);
    c.line(x1 + 1, y1, x2 - 1, y1);
    c.line(x1, y1 + 1, x1, y2 - 1);
    c.set_colour(pressed ? Light : Shadow);
    c.line(x1 + 1, y2, x2 - 1, y2);
    c.line(x2, y1 + 1, x2, y2 - 1);
}

namespace {

constexpr std::uint32_t White = 0xFFFFFF, Cream = 0xFFFBF0, Import_Key = 0xC6DEE4;  // 198, 222, 228
constexpr std::uint32_t Ink = 0x000000, Grey_Ink = 0x8C8C8C, Face = 0xECE9E2, Hover_Face = 0xFFF1CC;
constexpr std::uint32_t Light = 0xFAFAFA, Shadow = 0x7A7A7A;

// A vertical blend from top to bottom colour over the rows y1 … y2.
void Gradient(Canvas& c, int x1, int y1, int x2, int y2, std::uint32_t top, std::uint32_t bottom)
{
    for (int y = y1; y <= y2; ++y) {
        const double t = y2 > y1 ? static_cast<double>(y - y1) / (y2 - y1) : 0.0;
        std::uint32_t rgb = 0;
        for (int shift = 16; shift >= 0; shift -= 8) {
            const double a = top >> shift & 0xFF, b = bottom >> shift & 0xFF;
            rgb |= static_cast<std::uint32_t>(a + (b - a) * t + 0.5) << shift;
        }
        c.set_colour(rgb);
        c.line(x1, y, x2, y);
    }
}

Bitmap Text_Button_Background(std::uint32_t top, std::uint32_t bottom)
{
    Canvas c(64, 18);
    Gradient(c, 0, 0, 63, 17, top, bottom);
    return To_Bitmap(c);
}

// An arrow pointing right from (x1, y) to (x2, y), its head 4 px.
void Arrow(Canvas& c, int x1, int x2, int y)
{
    c.thick_line(x1, y, x2 - 2, y, 2);
    const int xs[3] = {x2, x2 - 5, x2 - 5}, ys[3] = {y, y - 4, y + 4};
    c.polygon(3, xs, ys);
}

// A sheet of paper with lines of text at (x, y), 14 × 18.
void Sheet_Of_Paper(Canvas& c, int x, int y, std::uint32_t ink)
{
    c.set_colour(White);
    c.fill_rect(x, y, x + 13, y + 17);
    c.set_colour(ink);
    c.line(x, y, x + 13, y);
    c.line(x + 13, y, x + 13, y + 17);
    c.line(x + 13, y + 17, x, y + 17);
    c.line(x, y + 17, x, y);
    for (int k = 0; k < 4; ++k) c.line(x + 3, y + 4 + 3 * k, x + 10, y + 4 + 3 * k);
}

Bitmap Import_Buttons(void)
{
    Canvas c(4 * 51, 112);
    c.clear(White);
    c.set_colour(Import_Key);
    c.fill_rect(0, 36, 4 * 51 - 1, 71);
    // Row 0 (51 × 33): values from a desktop component, a framed member with an arrow into a table.
    Button_Cells(c, 0, 51, 33, [&](int x, int y, std::uint32_t ink) {
        c.set_colour(ink == Ink ? 0x2060B0 : Grey_Ink);
        c.fill_rect(x + 8, y + 9, x + 19, y + 22);
        c.set_colour(ink);
        Arrow(c, x + 21, x + 31, y + 16);
        Sheet_Of_Paper(c, x + 33, y + 7, ink);
    });
    // Row 36 (51 × 36): delete all load combinations, a list crossed out in red.
    Button_Cells(c, 36, 51, 36, [&](int x, int y, std::uint32_t ink) {
        Sheet_Of_Paper(c, x + 18, y + 9, ink);
        c.set_colour(ink == Ink ? 0xD00000 : Grey_Ink);
        c.thick_line(x + 14, y + 9, x + 36, y + 27, 3);
        c.thick_line(x + 36, y + 9, x + 14, y + 27, 3);
    });
    // Row 76 (51 × 36): values from a text file, a sheet with an arrow out of it.
    Button_Cells(c, 76, 51, 36, [&](int x, int y, std::uint32_t ink) {
        Sheet_Of_Paper(c, x + 9, y + 9, ink);
        c.set_colour(ink);
        Picture_Text(c, 0x1002, x + 10, y + 33, "ASCII");
        c.set_colour(ink == Ink ? 0x008000 : Grey_Ink);
        Arrow(c, x + 26, x + 42, y + 18);
    });
    return To_Bitmap(c);
}

Bitmap V6_Badge(void)
{
    // The label goes on 21 px after the picture's left edge: the badge keeps within the first 19,
    // the rest is the transparent white.
    Canvas c(56, 15);
    c.clear(White);
    Gradient(c, 1, 1, 18, 13, 0x3A78C8, 0x1C4A8C);
    c.set_colour(0xF0F0F0);
    Picture_Centred_Text(c, 0x11002, 1, 18, 11, "V6");
    return To_Bitmap(c);
}

// deskbuts.bmp: the strip of the desktop buttons; here only the file explorer's row 250 is
// drawn (38 × 38), the rows above hold the transparent cream.
Bitmap Desk_Buttons(void)
{
    Canvas c(4 * 38, 288);
    c.clear(Cream);
    Button_Cells(c, 250, 38, 38, [&](int x, int y, std::uint32_t ink) {
        // A folder with a magnifier before it.
        c.set_colour(ink == Ink ? 0xE8B84A : 0xCFCFCF);
        c.fill_rect(x + 7, y + 12, x + 29, y + 28);
        c.fill_rect(x + 7, y + 9, x + 16, y + 12);
        c.set_colour(ink);
        c.line(x + 7, y + 12, x + 29, y + 12);
        c.line(x + 7, y + 28, x + 29, y + 28);
        c.circle(x + 22, y + 22, 5);
        c.thick_line(x + 26, y + 26, x + 31, y + 31, 3);
    });
    return To_Bitmap(c);
}

Bitmap Hints_Button(void)
{
    Canvas c(4 * 212, 21);
    c.clear(Cream);
    Button_Cells(c, 0, 212, 21, [&](int x, int y, std::uint32_t ink) {
        c.set_colour(ink == Ink ? 0x006000 : Grey_Ink);
        c.fill_rect(x + 8, y + 6, x + 16, y + 14);
        c.set_colour(White);
        c.line(x + 12, y + 8, x + 12, y + 12);
        c.set_colour(ink);
        Picture_Text(c, 0x1000, x + 24, y + 15, "Hinweise wieder aktivieren");
    });
    return To_Bitmap(c);
}

// The browse button of the file-name dialogs: a raised face with an opened folder.
Bitmap Browse_Button(void)
{
    Canvas c(24, 22);
    c.clear(Face);
    Face_In(c, 0, 0, 23, 21, Face, false);
    c.set_colour(0xE8B84A);
    c.fill_rect(5, 6, 10, 8);     // the folder's tab
    c.fill_rect(5, 8, 18, 16);    // its body
    c.set_colour(0xF6D77A);
    c.fill_rect(7, 10, 19, 16);   // the opened front
    c.set_colour(Ink);
    c.line(5, 6, 10, 6);
    c.line(10, 6, 11, 8);
    c.line(11, 8, 18, 8);
    c.line(5, 6, 5, 16);
    c.line(5, 16, 19, 16);
    c.line(18, 8, 18, 10);
    c.line(7, 10, 20, 10);
    c.line(20, 10, 19, 16);
    c.line(7, 10, 5, 16);
    return To_Bitmap(c);
}

} // namespace

std::vector<Named_Picture> Toolkit_Pictures(void)
{
    return {
        {"TextButtonBg.bmp", Text_Button_Background(0xFCFCFC, 0xD6DCE6)},
        {"TextButtonBg_ro.bmp", Text_Button_Background(0xFFF4D6, 0xF5C978)},
        {"TextButtonBgInaktive.bmp", Text_Button_Background(0xF2F2F2, 0xE4E4E4)},
        {"TextButtonBgInaktive_ro.bmp", Text_Button_Background(0xEEEEEE, 0xDDDDDD)},
        {"ZazGrImportButton.bmp", Import_Buttons()},
        {"ZazV6.bmp", V6_Badge()},
        {"deskbuts.bmp", Desk_Buttons()},
        {"but_hinweise_reaktivieren.bmp", Hints_Button()},
        {"Anima2.bmp", Busy_Animation_Picture()},
        {"animsandclock.bmp", Sand_Clock_Picture()},
        {"expl_but.bmp", Browse_Button()},
    };
}
