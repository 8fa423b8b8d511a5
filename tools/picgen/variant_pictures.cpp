// Cover-plate splice pictures (flange plate in plan, the flange with outer and inner plates in
// section, the web plate in elevation) with the distances the bolt-layout rows name, and the
// strip of the three bolt-row arrangements of four bolts a row. White is the sheets' transparent
// colour: all are drawn on white.
#include "variant_pictures.h"

#include "gui/pictures.h"
#include "render/canvas.h"

namespace {

constexpr std::uint32_t White = 0xFFFFFF, Ink = 0x000000, Steel = 0xC4C4FF, Plate = 0xFFE7CE, Dim = 0x0000C0;
constexpr int Normal = 0x1000, Small = 0x1002;

void Bolt(Canvas& c, int x, int y)
{
    c.set_colour(Ink);
    c.circle(x, y, 3);
}

// A dimension line with end ticks and its label (letter and subscript).
void Dimension(Canvas& c, int x1, int y1, int x2, int y2, int tx, int ty, const char* letter, const char* sub)
{
    c.set_colour(Dim);
    c.line(x1, y1, x2, y2);
    if (y1 == y2) {
        c.line(x1, y1 - 3, x1, y1 + 3);
        c.line(x2, y2 - 3, x2, y2 + 3);
    } else {
        c.line(x1 - 3, y1, x1 + 3, y1);
        c.line(x2 - 3, y2, x2 + 3, y2);
    }
    c.set_colour(Dim);
    Picture_Text(c, Normal, tx, ty, letter);
    Picture_Text(c, Small, tx + 7, ty + 2, sub);
}

void Outline(Canvas& c, int x1, int y1, int x2, int y2, std::uint32_t fill)
{
    Picture_Framed_Box(c, x1, y1, x2, y2, fill, Ink);
}

// "lasche1.bmp", 161 × 115: a flange cover plate in plan over the two beam ends with two bolt
// rows of two bolts each side: e1 and p1 along the force, e2 across, w1 between the groups.
Bitmap Flange_Plate(void)
{
    Canvas c(161, 115);
    c.clear(White);
    Outline(c, 4, 30, 72, 84, Steel);     // beam flange left
    Outline(c, 80, 30, 148, 84, Steel);   // beam flange right
    Outline(c, 20, 38, 132, 76, Plate);   // cover plate
    for (int x : {30, 50, 102, 122})
        for (int y : {48, 66}) Bolt(c, x, y);
    Dimension(c, 20, 96, 30, 96, 16, 110, "e", "1");
    Dimension(c, 30, 96, 50, 96, 34, 110, "p", "1");
    Dimension(c, 50, 18, 102, 18, 68, 14, "w", "1");
    Dimension(c, 138, 38, 138, 48, 141, 46, "e", "2");
    Dimension(c, 138, 48, 138, 66, 141, 62, "p", "2");
    return To_Bitmap(c);
}

// "lasche2.bmp", 161 × 84: the flange in section with the outer plate above and the two inner
// plates below, beside the web; the inner plate's edge distance e22 to the web.
Bitmap Inner_Plates(void)
{
    Canvas c(161, 84);
    c.clear(White);
    Outline(c, 10, 26, 150, 36, Steel);   // flange
    Outline(c, 76, 36, 84, 80, Steel);    // web
    Outline(c, 10, 16, 150, 25, Plate);   // outer plate
    Outline(c, 14, 37, 66, 46, Plate);    // inner plates
    Outline(c, 94, 37, 146, 46, Plate);
    c.set_colour(Ink);
    for (int x : {34, 126}) c.line(x, 12, x, 50);
    Dimension(c, 34, 60, 76, 60, 46, 74, "e", "22");
    Picture_Text(c, Small, 92, 10, "Außenlasche");
    Picture_Text(c, Small, 92, 58, "Innenlaschen");
    return To_Bitmap(c);
}

// "lasche3.bmp", 168 × 110: the web plates in elevation over the two webs with a field of
// three by two bolts each side: e1, p1, e2, p2 and e11 to the beam edge.
Bitmap Web_Plate(void)
{
    Canvas c(168, 110);
    c.clear(White);
    Outline(c, 4, 8, 80, 100, Steel);
    Outline(c, 88, 8, 164, 100, Steel);
    Outline(c, 24, 22, 144, 86, Plate);
    for (int x : {36, 56, 112, 132})
        for (int y : {34, 54, 74}) Bolt(c, x, y);
    Dimension(c, 24, 96, 36, 96, 20, 108, "e", "1");
    Dimension(c, 36, 96, 56, 96, 40, 108, "p", "1");
    Dimension(c, 150, 22, 150, 34, 152, 32, "e", "2");
    Dimension(c, 150, 34, 150, 54, 152, 48, "p", "2");
    Dimension(c, 64, 8, 64, 22, 66, 19, "e", "11");
    return To_Bitmap(c);
}

// "NSRI_list.bmp", 105 × 13: three cells of 35 × 13, a row of four bolts, the outer pair and the
// inner pair (the picture choice of each row with four bolts a row).
Bitmap Row_Arrangements(void)
{
    Canvas c(105, 13);
    c.clear(White);
    const int outer[2] = {5, 29}, inner[2] = {13, 21};
    for (int cell = 0; cell < 3; ++cell) {
        const int x0 = cell * 35;
        c.set_colour(0x808080);
        c.line(x0 + 1, 6, x0 + 33, 6);
        c.set_colour(Ink);
        if (cell != 2)
            for (int x : outer) c.circle(x0 + x, 6, 3);
        if (cell != 1)
            for (int x : inner) c.circle(x0 + x, 6, 3);
    }
    return To_Bitmap(c);
}

} // namespace

std::vector<Named_Picture> Variant_Pictures(void)
{
    return {{"lasche1.bmp", Flange_Plate()},
            {"lasche2.bmp", Inner_Plates()},
            {"lasche3.bmp", Web_Plate()},
            {"NSRI_list.bmp", Row_Arrangements()}};
}
