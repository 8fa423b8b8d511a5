// Buttons.bmp drawn on a canvas: tab labels in the sans font, sprites of raised (or sunken)
// faces with simple pictograms of lines, boxes and circles.
#include "gui/pictures.h"

#include "render/canvas.h"
#include "render/screen_fonts.h"
#include "render/text_codec.h"

void Picture_Text(Canvas& c, int id, int x, int baseline, const char* text)
{
    const std::vector<unsigned> cps = Decode_Screen_Text(text, -1);
    const Screen_Font font = Screen_Font_Of(id);
    const std::vector<double> offsets = Screen_Glyph_Offsets(id, cps, nullptr);
    c.text(x, baseline, font.face == 1 ? Paint_Sans_Bold : Paint_Sans, font.pixels, cps, offsets);
}

void Picture_Centred_Text(Canvas& c, int id, int x1, int x2, int baseline, const char* text)
{
    Picture_Text(c, id, x1 + (x2 - x1 + 1 - Screen_Text_Width(id, text, -1)) / 2, baseline, text);
}

void Picture_Framed_Box(Canvas& c, int x1, int y1, int x2, int y2, std::uint32_t fill, std::uint32_t ink)
{
    c.set_colour(fill);
    c.fill_rect(x1, y1, x2, y2);
    c.set_colour(ink);
    c.line(x1, y1, x2, y1);
    c.line(x2, y1, x2, y2);
    c.line(x2, y2, x1, y2);
    c.line(x1, y2, x1, y1);
}

namespace {

constexpr int Width = 552, Height = 202, Sprite_W = 42, Sprite_H = 37;
constexpr int Columns[8] = {1, 44, 87, 130, 173, 216, 259, 302};
constexpr int Rows[4] = {51, 89, 127, 165};
constexpr int Tab_Font = 0x1002, Tab_Margin = 4;
constexpr std::uint32_t Face = 0xD4D0C8, Hover = 0xE8E6E0, Light = 0xFFFFFF, Shadow = 0x808080, Ink = 0x000000;

void Bevel(Canvas& c, int x1, int y1, int x2, int y2, bool pressed)
{
    c.set_colour(pressed ? Shadow : Light);
    c.line(x1, y1, x2, y1);
    c.line(x1, y1, x1, y2);
    c.set_colour(pressed ? Light : Ink);
    c.line(x1, y2, x2, y2);
    c.line(x2, y1, x2, y2);
    if (!pressed) {
        c.set_colour(Shadow);
        c.line(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
        c.line(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
    }
}

// The pictogram of a column with its centre at (cx, cy).
void Pictogram(Canvas& c, int column, int cx, int cy, std::uint32_t ink)
{
    c.set_colour(ink);
    switch (column) {
    case 0:  // print: a printer with a sheet
    case 6:  // print settings: the printer with a tick box
        c.fill_rect(cx - 6, cy - 10, cx + 6, cy - 4);
        c.set_colour(Light);
        c.fill_rect(cx - 5, cy - 9, cx + 5, cy - 4);
        c.set_colour(ink);
        c.fill_rect(cx - 11, cy - 4, cx + 11, cy + 5);
        c.fill_rect(cx - 7, cy + 6, cx + 7, cy + 9);
        if (column == 6) {
            c.set_colour(Light);
            c.fill_rect(cx + 4, cy - 2, cx + 9, cy + 3);
            c.set_colour(ink);
            c.line(cx + 5, cy, cx + 6, cy + 2);
            c.line(cx + 6, cy + 2, cx + 8, cy - 1);
        }
        break;
    case 1:  // plot: a sheet and a pen
        c.line(cx - 10, cy - 10, cx + 10, cy - 10);
        c.line(cx - 10, cy + 10, cx + 10, cy + 10);
        c.line(cx - 10, cy - 10, cx - 10, cy + 10);
        c.line(cx + 10, cy - 10, cx + 10, cy + 10);
        c.thick_line(cx - 6, cy + 6, cx + 6, cy - 6, 2);
        break;
    case 3:  // help
        Picture_Centred_Text(c, 0x11001, cx - 20, cx + 20, cy + 6, "?");
        break;
    case 4:  // end: a door and an arrow out of it
        c.fill_rect(cx - 9, cy - 11, cx - 1, cy + 11);
        c.line(cx + 1, cy, cx + 11, cy);
        c.line(cx + 7, cy - 4, cx + 11, cy);
        c.line(cx + 7, cy + 4, cx + 11, cy);
        break;
    case 5:  // preview: a magnifier
        c.circle(cx - 3, cy - 3, 7);
        c.circle(cx - 3, cy - 3, 6);
        c.thick_line(cx + 2, cy + 2, cx + 9, cy + 9, 3);
        break;
    case 7:  // national annex
        Picture_Centred_Text(c, 0x11000, cx - 20, cx + 20, cy + 4, "NA");
        break;
    default: break;  // the free column: a plain face
    }
}

// A tab's label centred between the tab's outline lines x1 and x2, Tab_Margin px clear of each: a
// label wider than that ("Tragfähigkeit") is set narrower to fit, never onto the lines.
void Tab_Label(Canvas& c, int x1, int x2, int baseline, const char* text)
{
    const int room = x2 - x1 - 1 - 2 * Tab_Margin;
    const std::vector<unsigned> cps = Decode_Screen_Text(text, -1);
    int wide = 0;
    std::vector<double> offsets = Screen_Glyph_Offsets(Tab_Font, cps, &wide);
    if (wide <= room) {
        Picture_Centred_Text(c, Tab_Font, x1, x2, baseline, text);
        return;
    }
    const double scale = static_cast<double>(room) / wide;
    for (double& o : offsets) o *= scale;
    const Screen_Font font = Screen_Font_Of(Tab_Font);
    c.text(x1 + 1 + Tab_Margin, baseline, Paint_Sans, font.pixels, cps, offsets, 0.0, scale);
}

void Sprite(Canvas& c, int column, int look)
{
    const int x1 = Columns[column], y1 = Rows[look], x2 = x1 + Sprite_W - 1, y2 = y1 + Sprite_H - 1;
    c.set_colour(look == 1 ? Hover : Face);
    c.fill_rect(x1, y1, x2, y2);
    Bevel(c, x1, y1, x2, y2, look == 3);
    const int shift = look == 3 ? 1 : 0;
    Pictogram(c, column, (x1 + x2) / 2 + shift, (y1 + y2) / 2 + shift, look == 2 ? Shadow : Ink);
}

} // namespace

Bitmap Buttons_Picture(void)
{
    Canvas c(Width, Height);
    c.clear(BUTTONS_KEY);
    // The register's tabs stand at x = 4 + 71 k on the screen, the picture at x = 6: each tab's
    // inside in the face colour with its label centred (text on the transparent key would fringe).
    const char* labels[4] = {"Lasten", "Anschluss", "Tragfähigkeit", "Ergebnisse"};
    for (int k = 0; k < 4; ++k) {
        const int x1 = 4 + 71 * k - 6, x2 = 74 + 71 * k - 6;  // the tab's outline lines stay free
        c.set_colour(Face);
        c.fill_rect(x1 + 1, 1, x2 - 1, 47);
        c.set_colour(Ink);
        Tab_Label(c, x1, x2, 30, labels[k]);
    }
    for (int column = 0; column < 8; ++column)
        for (int look = 0; look < 4; ++look) Sprite(c, column, look);
    Bitmap b;
    b.width = Width;
    b.height = Height;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) b.pixels.push_back(c.pixel(x, y));
    return b;
}
