// Drawing of the pictures of the program's pages and dialogs (see app_pictures.h). The space
// around a pictogram holds the transparent colour its callers pass: white for the page buttons,
// floral white (255, 251, 240) for the comment sheet.
#include "app_pictures.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

constexpr std::uint32_t White = 0xFFFFFF, Floral = 0xFFFBF0, Ink = 0x000000;

// A sheet of paper with a grey edge and blue rules from first_rule down, step px apart.
void Ruled_Sheet(Canvas& c, int x1, int y1, int x2, int y2, int first_rule, int step)
{
    c.set_colour(0xFFFFF4);
    c.fill_rect(x1, y1, x2, y2);
    c.set_colour(0x7A7A7A);
    c.line(x1, y1, x2, y1);
    c.line(x1, y2, x2, y2);
    c.line(x1, y1, x1, y2);
    c.line(x2, y1, x2, y2);
    c.set_colour(0x6FA8DC);
    for (int y = first_rule; y <= y2 - 6; y += step) c.line(x1 + 5, y, x2 - 4, y);
}

// A small round button with an arrow pointing right: the action button (13 x 13).
Bitmap Action_Button(std::uint32_t face)
{
    Canvas c(14, 14);
    c.clear(White);
    c.set_colour(face);
    for (int r = 6; r >= 0; --r) c.circle(6, 6, r);
    c.set_colour(Ink);
    c.circle(6, 6, 6);
    c.set_colour(White);
    const int xs[3] = {4, 4, 9}, ys[3] = {3, 9, 6};
    c.polygon(3, xs, ys);
    return To_Bitmap(c);
}

// Up and down arrows one above the other (16 x 18).
Bitmap Updown_Button(void)
{
    Canvas c(16, 18);
    c.clear(0xE4E4E4);
    c.set_colour(0x7A7A7A);
    c.line(0, 8, 15, 8);
    c.set_colour(Ink);
    const int ux[3] = {3, 12, 7}, uy[3] = {6, 6, 1};
    c.polygon(3, ux, uy);
    const int dx[3] = {3, 12, 7}, dy[3] = {10, 10, 15};
    c.polygon(3, dx, dy);
    return To_Bitmap(c);
}

// The comment sheet's three buttons, 36 x 36, in rows 0, 36 and 72 of a strip of the four looks:
// cancel (a cross), help (a question mark), confirm (a tick).
Bitmap Comment_Buttons(void)
{
    Canvas c(4 * 36, 108);
    c.clear(Floral);
    Button_Cells(c, 0, 36, 36, [&](int x, int y, std::uint32_t ink) {
        c.set_colour(ink == Ink ? 0xC00000 : ink);
        c.thick_line(x + 10, y + 10, x + 25, y + 25, 3);
        c.thick_line(x + 25, y + 10, x + 10, y + 25, 3);
    });
    Button_Cells(c, 36, 36, 36, [&](int x, int y, std::uint32_t ink) {
        c.set_colour(ink == Ink ? 0x0040A0 : ink);
        c.arc(x + 18, y + 13, 6, -90, 180);
        c.arc(x + 18, y + 13, 5, -90, 180);
        c.thick_line(x + 18, y + 19, x + 18, y + 23, 2);
        c.fill_rect(x + 17, y + 26, x + 19, y + 28);
    });
    Button_Cells(c, 72, 36, 36, [&](int x, int y, std::uint32_t ink) {
        c.set_colour(ink == Ink ? 0x008000 : ink);
        c.thick_line(x + 9, y + 18, x + 15, y + 25, 3);
        c.thick_line(x + 15, y + 25, x + 27, y + 10, 3);
    });
    return To_Bitmap(c);
}

// The comment sheet's picture: a note sheet with lines and a pencil (62 x 66).
Bitmap Comment_Picture(void)
{
    Canvas c(62, 66);
    c.clear(Floral);
    Ruled_Sheet(c, 6, 4, 46, 60, 14, 7);
    c.set_colour(0xE8B84A);   // the pencil
    c.thick_line(30, 50, 54, 18, 5);
    c.set_colour(Ink);
    c.line(28, 53, 31, 47);
    c.set_colour(0xD05050);
    c.thick_line(53, 20, 56, 16, 5);
    return To_Bitmap(c);
}

// An I-section seen end-on, centred at (x, y), h high and b wide, turned by angle (radians).
void I_Section(Canvas& c, double x, double y, double h, double b, double angle, std::uint32_t fill)
{
    const double t = h / 9, w = h / 14;
    const double px[12] = {-b / 2, b / 2, b / 2, w / 2, w / 2, b / 2, b / 2, -b / 2, -b / 2, -w / 2, -w / 2, -b / 2};
    const double py[12] = {-h / 2, -h / 2, -h / 2 + t, -h / 2 + t, h / 2 - t, h / 2 - t, h / 2, h / 2, h / 2 - t,
                           h / 2 - t, -h / 2 + t, -h / 2 + t};
    int xs[12], ys[12];
    const double co = std::cos(angle), si = std::sin(angle);
    for (int i = 0; i < 12; ++i) {
        xs[i] = static_cast<int>(std::lround(x + co * px[i] - si * py[i]));
        ys[i] = static_cast<int>(std::lround(y + si * px[i] + co * py[i]));
    }
    c.set_colour(fill);
    c.polygon(12, xs, ys);
    c.set_colour(Ink);
    for (int i = 0; i < 12; ++i) c.line(xs[i], ys[i], xs[(i + 1) % 12], ys[(i + 1) % 12]);
}

// The profile block's picture of the profile manager: an I-section before a table of names (56 x 48).
Bitmap Profile_Manager_Picture(void)
{
    Canvas c(56, 48);
    c.clear(White);
    Ruled_Sheet(c, 22, 4, 53, 44, 10, 6);
    I_Section(c, 15, 24, 34, 22, 0, 0xC4C4FF);
    return To_Bitmap(c);
}

// The button that calls the profile manager (50 x 24, four looks): three dots.
Bitmap Profile_Options_Button(void)
{
    Canvas c(4 * 50, 24);
    c.clear(White);
    Button_Cells(c, 0, 50, 24, [&](int x, int y, std::uint32_t ink) {
        c.set_colour(ink);
        for (int k = 0; k < 3; ++k) c.fill_rect(x + 17 + 7 * k, y + 14, x + 19 + 7 * k, y + 16);
    });
    return To_Bitmap(c);
}

// The waiting box's animation: an I-section turning in 18 frames of 63 x 63 side by side.
Bitmap Waiting_Animation(void)
{
    constexpr int frames = 18, size = 63;
    Canvas c(frames * size, size);
    c.clear(White);
    for (int i = 0; i < frames; ++i)
        I_Section(c, i * size + 31, 31, 44, 30, i * 3.141592653589793 / frames, 0xC4C4FF);
    return To_Bitmap(c);
}

// The bolt arrangements of the typed connections, 35 x 35 px each: an end plate with its bolt
// rows, two bolts a row (kind O), four (I), four then two (Y), four, two and four (X). An
// arrangement the catalogue lacks for the current choice is pale with a red cross; the grey
// look is that of an inactive choice.
enum class Cell_Look { Available, Missing, Grey };

void Arrangement_Cell(Canvas& c, int x, int y, int kind, Cell_Look look)
{
    const std::uint32_t plate = look == Cell_Look::Available ? 0xC4C4FF : look == Cell_Look::Missing ? 0xEEEEEE : 0xE4E4E4;
    const std::uint32_t ink = look == Cell_Look::Available ? Ink : 0x8C8C8C;
    c.set_colour(plate);
    c.fill_rect(x + 4, y + 2, x + 30, y + 32);
    c.set_colour(ink);
    c.line(x + 4, y + 2, x + 30, y + 2);
    c.line(x + 4, y + 32, x + 30, y + 32);
    c.line(x + 4, y + 2, x + 4, y + 32);
    c.line(x + 30, y + 2, x + 30, y + 32);
    // Bolts per row, top to bottom.
    static const int rows[4][3] = {{2, 2, 2}, {4, 4, 4}, {4, 2, 2}, {4, 2, 4}};
    for (int r = 0; r < 3; ++r) {
        const int by = y + 8 + 9 * r;
        const int n = rows[kind][r];
        const int xs2[2] = {x + 12, x + 22}, xs4[4] = {x + 8, x + 14, x + 20, x + 26};
        for (int b = 0; b < n; ++b) {
            const int bx = n == 2 ? xs2[b] : xs4[b];
            c.fill_rect(bx - 1, by - 1, bx + 1, by + 1);
        }
    }
    if (look == Cell_Look::Missing) {
        c.set_colour(0xE00000);
        c.thick_line(x + 5, y + 3, x + 29, y + 31, 2);
        c.thick_line(x + 29, y + 3, x + 5, y + 31, 2);
    }
}

// "ANSCHLUSSTYP_list_n.bmp" (140 x 140): the kinds one under the other in the first column for the
// choice, the grey looks in the second column, and the kinds side by side in the top row for the
// resistance page's cell. Cell (1, 0) serves both: there the choice's grey O never shows alone,
// since the page draws the chosen cell over the choice (white is opaque there).
Bitmap Arrangement_Picture(int available)
{
    Canvas c(140, 140);
    c.clear(White);
    auto look = [&](int kind) { return available >> kind & 1 ? Cell_Look::Available : Cell_Look::Missing; };
    for (int k = 0; k < 4; ++k) {
        Arrangement_Cell(c, 0, 35 * k, k, look(k));
        if (k > 0) Arrangement_Cell(c, 35, 35 * k, k, Cell_Look::Grey);
        if (k > 0) Arrangement_Cell(c, 35 * k, 0, k, look(k));
    }
    return To_Bitmap(c);
}

}  // namespace

std::vector<Named_Picture> App_Pictures(void)
{
    // The sets of available kinds (bit k: kind k) of the pictures 0 to 12.
    static const int kinds[13] = {0x1, 0x3, 0x7, 0xF, 0x2, 0x6, 0xE, 0x4, 0xC, 0x8, 0xD, 0x9, 0xB};
    std::vector<Named_Picture> arrangement;
    for (int n = 0; n < 13; ++n)
        arrangement.push_back({"ANSCHLUSSTYP_list_" + std::to_string(n) + ".bmp", Arrangement_Picture(kinds[n])});
    std::vector<Named_Picture> pictures = {
        {"act_but.bmp", Action_Button(0x1E6FD0)},
        {"work_but.bmp", Action_Button(0x2E9E3E)},
        {"updown_but.bmp", Updown_Button()},
        {"Glory3.bmp", Comment_Buttons()},
        {"UComment.bmp", Comment_Picture()},
        {"bmp_t/Prof_ManagerS.bmp", Profile_Manager_Picture()},
        {"bmp_t/but_options.bmp", Profile_Options_Button()},
        {"Anima1.bmp", Waiting_Animation()},
    };
    pictures.insert(pictures.end(), arrangement.begin(), arrangement.end());
    return pictures;
}
