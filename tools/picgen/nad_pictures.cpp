// The pictures of the national-annex screens: the flags of the sets (NAD/EuroFlags.bmp under DATA,
// one flag of 26 x 19 a row, the row being the set's country code) and the picture buttons of
// NAD/Buttons.bmp under EXEC (strips of four cells: inactive, normal, hovered, pressed, in the rows
// the screens name), both on their transparent colours.
#include "nad_pictures.h"

#include "annex/nad_pages.h"
#include "gui/pictures.h"
#include "render/canvas.h"
#include "render/screen_fonts.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace {

constexpr std::uint32_t Flag_Key = 0xFFFBF0, Button_Key = 0xD4D0C8;  // 255,251,240 and 212,208,200
constexpr std::uint32_t Ink = 0x000000, Grey_Ink = 0x8C8C8C, Face = 0xECE9E2, Hover_Face = 0xFFF1CC;
constexpr std::uint32_t Light = 0xFAFAFA, Shadow = 0x7A7A7A, Rim = 0x505050;
constexpr int FW = 26, FH = NAD_FLAG_ROW_HEIGHT;  // a flag's cell
constexpr int X0 = 1, Y0 = 1, X1 = 24, Y1 = 17;   // the cloth inside it

enum Stripes { HORIZONTAL, VERTICAL };

void Bands(Canvas& c, int top, Stripes kind, std::initializer_list<std::uint32_t> colours)
{
    const int n = static_cast<int>(colours.size());
    int k = 0;
    for (std::uint32_t colour : colours) {
        c.set_colour(colour);
        if (kind == HORIZONTAL) {
            const int a = Y0 + (Y1 - Y0 + 1) * k / n, b = Y0 + (Y1 - Y0 + 1) * (k + 1) / n - 1;
            c.fill_rect(X0, top + a, X1, top + b);
        } else {
            const int a = X0 + (X1 - X0 + 1) * k / n, b = X0 + (X1 - X0 + 1) * (k + 1) / n - 1;
            c.fill_rect(a, top + Y0, b, top + Y1);
        }
        ++k;
    }
}

// A cross of the given width through (cx, cy); a Nordic cross lies left of the middle.
void Cross(Canvas& c, int top, int cx, int cy, int half, std::uint32_t colour)
{
    c.set_colour(colour);
    c.fill_rect(X0, top + cy - half, X1, top + cy + half);
    c.fill_rect(cx - half, top + Y0, cx + half, top + Y1);
}

void Cloth(Canvas& c, int top, std::uint32_t colour)
{
    c.set_colour(colour);
    c.fill_rect(X0, top + Y0, X1, top + Y1);
}

// The flags in the order of their country codes; 17 stands for sets defined inside a position,
// 18 for Germany and 19 for the recommended values of the Eurocodes (the European flag).
void Draw_Flag(Canvas& c, int code)
{
    const int top = code * FH;
    constexpr std::uint32_t Red = 0xD00C27, White = 0xFFFFFF, Blue = 0x00338C, Yellow = 0xFFCC00, Green = 0x169B62;
    constexpr std::uint32_t Black = 0x000000, Gold = 0xFFCE00, Orange = 0xFF883E, Sky = 0x00A1DE;
    switch (code) {
    case 0: Bands(c, top, HORIZONTAL, {Red, White, Red}); break;                     // Österreich
    case 1: Bands(c, top, VERTICAL, {Black, Yellow, Red}); break;                    // Belgien
    case 2: Cloth(c, top, Red); Cross(c, top, 9, 9, 1, White); break;                // Dänemark
    case 3: Cloth(c, top, White); Cross(c, top, 9, 9, 2, Blue); break;               // Finnland
    case 4: Bands(c, top, VERTICAL, {Blue, White, Red}); break;                      // Frankreich
    case 5:                                                                          // Griechenland
        Bands(c, top, HORIZONTAL, {Blue, White, Blue, White, Blue, White, Blue, White, Blue});
        c.set_colour(Blue);
        c.fill_rect(X0, top + Y0, X0 + 9, top + Y0 + 9);
        c.set_colour(White);
        c.fill_rect(X0 + 4, top + Y0, X0 + 5, top + Y0 + 9);
        c.fill_rect(X0, top + Y0 + 4, X0 + 9, top + Y0 + 5);
        break;
    case 6: Bands(c, top, VERTICAL, {Green, White, Orange}); break;                  // Irland
    case 7: Bands(c, top, VERTICAL, {0x009246, White, 0xCE2B37}); break;             // Italien
    case 8: Bands(c, top, HORIZONTAL, {0xEF3340, White, Sky}); break;                // Luxemburg
    case 9: Bands(c, top, HORIZONTAL, {0xAE1C28, White, 0x21468B}); break;           // Niederlande
    case 10:                                                                         // Norwegen
        Cloth(c, top, 0xBA0C2F);
        Cross(c, top, 9, 9, 2, White);
        Cross(c, top, 9, 9, 1, 0x00205B);
        break;
    case 11: Bands(c, top, HORIZONTAL, {White, 0xDC143C}); break;                    // Polen
    case 12: Cloth(c, top, 0x006AA7); Cross(c, top, 9, 9, 1, 0xFECC00); break;       // Schweden
    case 13:                                                                         // Schweiz
        Cloth(c, top, Red);
        c.set_colour(White);
        c.fill_rect(11, top + 5, 14, top + 13);
        c.fill_rect(8, top + 8, 17, top + 10);
        break;
    case 14:                                                                         // Spanien
        Bands(c, top, HORIZONTAL, {0xAA151B, 0xF1BF00, 0xF1BF00, 0xAA151B});
        break;
    case 15: {                                                                       // Tschechien
        Bands(c, top, HORIZONTAL, {White, 0xD7141A});
        c.set_colour(0x11457E);
        const int xs[3] = {X0, X0 + 11, X0}, ys[3] = {top + Y0, top + 9, top + Y1};
        c.polygon(3, xs, ys);
        break;
    }
    case 16:                                                                         // Vereinigtes Königreich
        Cloth(c, top, 0x012169);
        c.set_colour(White);
        c.thick_line(X0, top + Y0, X1, top + Y1, 3);
        c.thick_line(X0, top + Y1, X1, top + Y0, 3);
        Cross(c, top, 12, 9, 2, White);
        Cross(c, top, 12, 9, 1, 0xC8102E);
        break;
    case 17:                                                                         // lokale Definitionen
        Cloth(c, top, 0xC8C8C8);
        c.set_colour(0x606060);
        Picture_Centred_Text(c, 0x11000, X0, X1, top + 14, "?");
        break;
    case 18: Bands(c, top, HORIZONTAL, {Black, 0xDD0000, Gold}); break;              // Deutschland
    default: {                                                                       // Europa
        Cloth(c, top, Blue);
        c.set_colour(Yellow);
        for (int k = 0; k < 12; ++k) {
            const double a = k * M_PI / 6.0;
            const int x = 12 + static_cast<int>(std::lround(6.0 * std::cos(a)));
            const int y = top + 9 + static_cast<int>(std::lround(6.0 * std::sin(a)));
            c.fill_rect(x, y, x + 1, y);
        }
        break;
    }
    }
    c.set_colour(Rim);
    c.line(X0, top + Y0, X1, top + Y0);
    c.line(X1, top + Y0, X1, top + Y1);
    c.line(X1, top + Y1, X0, top + Y1);
    c.line(X0, top + Y1, X0, top + Y0);
}

Bitmap Flags_Picture()
{
    Canvas c(FW, FH * NAD_FLAG_COUNT);
    c.clear(Flag_Key);
    for (int code = 0; code < NAD_FLAG_COUNT; ++code) Draw_Flag(c, code);
    return To_Bitmap(c);
}

// The four looks of a picture button in cells of w x h from row y; draw gets the cell's top left
// (moved by a pixel when pressed) and the ink. framed: a raised face under the pictogram.
void Cells(Canvas& c, int y, int w, int h, bool framed, const std::function<void(int, int, std::uint32_t)>& draw)
{
    for (int look = 0; look < 4; ++look) {
        const int x = look * w;
        if (framed) {
            c.set_colour(look == 2 ? Hover_Face : Face);
            c.fill_rect(x + 1, y + 1, x + w - 2, y + h - 2);
            c.set_colour(look == 3 ? Shadow : Light);
            c.line(x + 1, y, x + w - 2, y);
            c.line(x, y + 1, x, y + h - 2);
            c.set_colour(look == 3 ? Light : Shadow);
            c.line(x + 1, y + h - 1, x + w - 2, y + h - 1);
            c.line(x + w - 1, y + 1, x + w - 1, y + h - 2);
        }
        const int shift = look == 3 ? 1 : 0;
        draw(x + shift, y + shift, look == 0 ? Grey_Ink : look == 2 ? 0x0050A0 : Ink);
    }
}

Bitmap Buttons_Of_Annex()
{
    Canvas c(4 * 80, NAD_BUTTON_ROW_OK + 22);
    c.clear(Button_Key);
    // Beside "Auswahl:": three small flags' edges fanned out, a sign of the list below.
    Cells(c, NAD_BUTTON_ROW_CAPTION, 42, 8, false, [&](int x, int y, std::uint32_t ink) {
        c.set_colour(ink);
        for (int k = 0; k < 3; ++k) c.fill_rect(x + 2 + 14 * k, y + 1, x + 11 + 14 * k, y + 6);
        c.set_colour(0xFFFFFF);
        for (int k = 0; k < 3; ++k) c.fill_rect(x + 3 + 14 * k, y + 2, x + 10 + 14 * k, y + 5);
    });
    // The editor: a pencil pointing down to the left.
    Cells(c, NAD_BUTTON_ROW_EDIT, 9, 7, false, [&](int x, int y, std::uint32_t ink) {
        c.set_colour(ink);
        for (int k = 0; k < 6; ++k) c.fill_rect(x + 2 + k, y + 5 - k, x + 3 + k, y + 5 - k);
        c.set_pixel(x + 1, y + 6);
    });
    // Choose another set: two flags on a list with a pointer.
    Cells(c, NAD_BUTTON_ROW_CHOOSE, 40, 41, true, [&](int x, int y, std::uint32_t ink) {
        for (int k = 0; k < 3; ++k) {
            c.set_colour(ink == Grey_Ink ? 0xB0B0B0 : k == 1 ? 0x00338C : k == 0 ? 0x000000 : 0xDD0000);
            c.fill_rect(x + 7, y + 7 + 9 * k, x + 15, y + 12 + 9 * k);
            c.set_colour(ink);
            c.line(x + 19, y + 10 + 9 * k, x + 32, y + 10 + 9 * k);
        }
        c.set_colour(ink);
        const int xs[3] = {x + 24, x + 33, x + 27}, ys[3] = {y + 22, y + 30, y + 31};
        c.polygon(3, xs, ys);
    });
    Cells(c, NAD_BUTTON_ROW_CANCEL, 80, 22, true, [&](int x, int y, std::uint32_t ink) {
        c.set_colour(ink);
        Picture_Centred_Text(c, 0x1000, x, x + 79, y + 15, "abbrechen");
    });
    Cells(c, NAD_BUTTON_ROW_OK, 80, 22, true, [&](int x, int y, std::uint32_t ink) {
        c.set_colour(ink);
        Picture_Centred_Text(c, 0x11000, x, x + 79, y + 15, "ok");
    });
    return To_Bitmap(c);
}

// The functions of EN 1992 whose coefficient x a parameter of the EN 1992 sheet can be: black on
// white (the sheet's transparent colour), 170 x 36.
struct Function_Text {
    const char* file;
    const char* line1;
    const char* line2;
};
// "_" lowers the characters up to the next blank into a subscript, "^" raises them.
const Function_Text Functions[] = {
    {"NAD_Func1.bmp", "\u03b4 \u2265 k_1 + k_2 \u00b7 x_u /d", ""},
    {"NAD_Func2a.bmp", "v_min = x/\u03b3_c \u00b7 k^3/2 \u00b7 f_ck ^1/2", ""},
    {"NAD_Func2b.bmp", "\u03bd = x \u00b7 (1 \u2212 f_ck /250)", ""},
    {"NAD_Func2c.bmp", "v_l,min = x \u00b7 k^3/2 \u00b7 f_lck ^1/2", ""},
    {"NAD_Func2d.bmp", "\u03bd_l = x \u00b7 \u03b7_1 \u00b7 (1 \u2212 f_lck /250)", ""},
    {"NAD_Func3a.bmp", "A_s,min = x \u00b7 N_Ed / f_yd", "\u2265 min A_s,min"},
    {"NAD_Func3b.bmp", "A_s,vmin = x \u00b7 A_c", ""},
    {"NAD_Func4.bmp", "\u03bb_c zwischen unterem (x = 0)", "und oberem Grenzwert (x = 1)"},
    {"NAD_Func5.bmp", "A_s,min = x \u00b7 f_ctm /f_yk \u00b7 b_t \u00b7 d", ""},
    {"NAD_Func6.bmp", "\u03c1_w,min = x \u00b7 f_ck ^1/2 / f_yk", ""},
    {"NAD_Func7a.bmp", "\u03bd_1 = x \u00b7 (1 \u2212 f_ck /250)", ""},
    {"NAD_Func7b.bmp", "\u03bd_1l = x \u00b7 \u03b7_1 \u00b7 (1 \u2212 f_lck /250)", ""},
    {"NAD_Func8.bmp", "\u03bb_lim = x / n^1/2", ""},
};

// One line of a formula: normal characters in font 0x1000, sub- and superscripts in 0x1002.
void Formula(Canvas& c, int x, int baseline, const std::string& text)
{
    size_t i = 0;
    while (i < text.size()) {
        int shift = 0;
        if (text[i] == '_' || text[i] == '^') {
            shift = text[i] == '_' ? 3 : -5;
            ++i;
        }
        size_t end = shift != 0 ? text.find(' ', i) : text.find_first_of("_^", i);
        if (end == std::string::npos) end = text.size();
        const std::string run = text.substr(i, end - i);
        const int font = shift != 0 ? 0x1002 : 0x1000;
        Picture_Text(c, font, x, baseline + shift, run.c_str());
        x += Screen_Text_Width(font, run.c_str(), -1);
        i = shift != 0 && end < text.size() ? end + 1 : end;
    }
}

Bitmap Function_Picture(const Function_Text& f)
{
    Canvas c(170, 36);
    c.clear(0xFFFFFF);
    c.set_colour(0x000000);
    Formula(c, 4, f.line2[0] ? 14 : 22, f.line1);
    if (f.line2[0]) Formula(c, 4, 30, f.line2);
    return To_Bitmap(c);
}

// A table of the EN 1990 page: title band, two heading lines over each cell, the row labels, the
// grid; the cells stay white for the page's number fields.
void EC0_Table(Canvas& c, const NAD_EC0_Table& t)
{
    const int w = t.label_w + t.cols * t.cell_w, y0 = t.top;
    const int head = y0 + NAD_EC0_TITLE_H, body = head + NAD_EC0_HEAD_H;
    const int bottom = body + t.rows * NAD_EC0_ROW_H;
    c.set_colour(0xCDFEF4);
    c.fill_rect(0, y0, w, head - 1);
    c.set_colour(0xEAFFFB);
    c.fill_rect(0, head, w, body - 1);
    c.fill_rect(0, body, t.label_w - 1, bottom);
    c.set_colour(0x000000);
    Picture_Text(c, 0x11000, 6, y0 + 15, t.title);
    for (int k = 0; k < t.cols; k++) {
        const char *first = nullptr, *second = nullptr;
        Get_NAD_EC0_Column_Head(t, k, &first, &second);
        const int x = t.label_w + k * t.cell_w;
        Picture_Text(c, 0x1002, x + 4, head + 12, first);
        Picture_Centred_Text(c, 0x1000, x, x + t.cell_w - 1, head + 26, second);
    }
    Picture_Text(c, 0x1002, 6, head + 26, "Einwirkung");
    for (int r = 0; r < t.rows; r++) {
        const std::string label = Get_NAD_EC0_Row_Label(t, r);
        const bool fits = Screen_Text_Width(0x1000, label.c_str(), -1) <= t.label_w - 10;
        Picture_Text(c, fits ? 0x1000 : 0x1002, 6, body + r * NAD_EC0_ROW_H + 14, label.c_str());
    }
    c.set_colour(0x828282);
    for (int r = 0; r <= t.rows; r++) c.line(0, body + r * NAD_EC0_ROW_H, w, body + r * NAD_EC0_ROW_H);
    c.line(0, head, w, head);
    for (int k = 0; k <= t.cols; k++) {
        const int x = t.label_w + k * t.cell_w;
        c.line(x, k % 2 == 1 && t.cols == 8 ? head + 16 : head, x, bottom);
    }
    c.line(0, y0, w, y0);
    c.line(0, y0, 0, bottom);
    c.line(w, y0, w, bottom);
}

Bitmap EC0_Picture(int picture, const char** file)
{
    NAD_EC0_Table tables[2];
    const int n = Get_NAD_EC0_Picture(picture, file, tables);
    const int height = tables[n - 1].top + NAD_EC0_Table_Height(tables[n - 1]);
    Canvas c(NAD_EC0_PAGE_W, height);
    c.clear(0xFFFFFF);
    for (int k = 0; k < n; k++) EC0_Table(c, tables[k]);
    return To_Bitmap(c);
}

// The pictures of the EN 1995 page, one strip each of NAD/EC5TalvoNads.bmp on the flags' key
// colour: the governing formula of the part in two lines at the top and a small sketch of what its
// parameters act on below.
constexpr std::uint32_t Timber = 0xE8C890, Grain = 0xA0784A, Sketch_Ink = 0x404040, Deflected = 0xB04000;

void Rect_Outline(Canvas& c, int x1, int y1, int x2, int y2)
{
    c.line(x1, y1, x2, y1);
    c.line(x2, y1, x2, y2);
    c.line(x2, y2, x1, y2);
    c.line(x1, y2, x1, y1);
}

// A timber section b x h at (x, y), laminated (glued laminated timber) or solid.
void Timber_Section(Canvas& c, int x, int y, int b, int h, bool laminated)
{
    c.set_colour(Timber);
    c.fill_rect(x, y, x + b, y + h);
    c.set_colour(Grain);
    if (laminated)
        for (int k = y + 8; k < y + h; k += 8) c.line(x, k, x + b, k);
    else
        c.arc(x + b / 2, y + h / 2, b / 4, 0.0, 360.0);
    c.set_colour(Sketch_Ink);
    Rect_Outline(c, x, y, x + b, y + h);
}

// A beam of span l on two supports from x1 to x2 at y, its deflected line sagging by w.
void Beam_With_Deflection(Canvas& c, int x1, int x2, int y, int w, bool cantilever)
{
    c.set_colour(Sketch_Ink);
    c.thick_line(x1, y, x2, y, 2);
    const int xs1[3] = {x1 - 5, x1 + 5, x1}, ys[3] = {y + 9, y + 9, y + 1};
    c.polygon(3, xs1, ys);
    if (!cantilever) {
        const int xs2[3] = {x2 - 5, x2 + 5, x2};
        c.polygon(3, xs2, ys);
    } else {
        c.fill_rect(x1 - 8, y - 10, x1 - 4, y + 10);
    }
    c.set_colour(Deflected);
    int px = x1, py = y;
    for (int x = x1; x <= x2; x += 2) {
        const double t = static_cast<double>(x - x1) / (x2 - x1);
        const double f = cantilever ? t * t : 4.0 * t * (1.0 - t);
        const int yy = y + static_cast<int>(std::lround(w * f));
        c.line(px, py, x, yy);
        px = x;
        py = yy;
    }
}

void Label(Canvas& c, int x, int baseline, const char* text)
{
    c.set_colour(Sketch_Ink);
    Formula(c, x, baseline, text);
}

void EC5_Sketch(Canvas& c, int n, int top, int width, int height)
{
    const int bottom = top + height - 1, mid = width / 2;
    switch (n) {
    case 1:
        Timber_Section(c, 60, top + 42, 36, 60, false);
        Label(c, 40, bottom - 6, "Vollholz");
        Timber_Section(c, 230, top + 42, 36, 60, true);
        Label(c, 200, bottom - 6, "Brettschichtholz");
        break;
    case 2:
        Label(c, 10, top + 52, "NKL 1: 20 °C, Luftfeuchte ≤ 65 %");
        Label(c, 10, top + 68, "NKL 2: 20 °C, Luftfeuchte ≤ 85 %");
        Label(c, 10, top + 84, "NKL 3: feuchter als NKL 2");
        break;
    case 3: break;
    case 4:
        Beam_With_Deflection(c, 30, 170, top + 50, 22, false);
        Label(c, 85, bottom - 6, "l");
        Beam_With_Deflection(c, 230, 330, top + 50, 30, true);
        Label(c, 275, bottom - 6, "l");
        Label(c, 335, top + 86, "w");
        break;
    case 5:
        Timber_Section(c, mid - 40, top + 44, 80, 56, false);
        c.set_colour(Deflected);
        for (int k = 0; k < 3; ++k) c.line(mid - 30 + 25 * k, top + 50, mid - 26 + 25 * k, top + 70);
        Label(c, mid - 3, bottom - 6, "b");
        break;
    case 6:
        Timber_Section(c, mid - 25, top + 44, 50, 90, false);
        c.set_colour(Deflected);
        c.arc(mid, top + 89, 52, 30.0, 150.0);
        Label(c, mid - 5, bottom - 4, "b");
        Label(c, mid + 32, top + 96, "h");
        break;
    case 7:
        Beam_With_Deflection(c, 40, 330, top + 46, 10, false);
        Beam_With_Deflection(c, 40, 330, top + 46, 30, false);
        Beam_With_Deflection(c, 40, 330, top + 46, 48, false);
        Label(c, 190, top + 70, "w_inst");
        Label(c, 190, top + 88, "w_creep");
        Label(c, 190, top + 106, "w_net,fin");
        break;
    case 8:
        Timber_Section(c, 40, top + 44, 24, 50, true);
        c.set_colour(Deflected);
        c.line(64, top + 44, 88, top + 50);
        c.line(88, top + 50, 80, top + 98);
        c.line(80, top + 98, 56, top + 94);
        Label(c, 130, top + 70, "Kippen des Trägers unter Biegung");
        Label(c, 130, top + 88, "um die starke Achse");
        break;
    default:
        Label(c, 10, top + 52, "Teilsicherheitsbeiwerte der Baustoffe");
        Label(c, 10, top + 68, "und die Regeln des deutschen");
        Label(c, 10, top + 84, "nationalen Anhangs (NA-DE)");
        break;
    }
}

struct EC5_Formula {
    const char* line1;
    const char* line2;
};
const EC5_Formula EC5_Formulas[NAD_EC5_PICTURES] = {
    {"X_d = k_mod · X_k / γ_M   (2.14)", "Tabelle 2.3: Teilsicherheitsbeiwerte γ_M"},
    {"k_mod  nach Tabelle 3.1: Klasse der", "Lasteinwirkungsdauer und Nutzungsklasse"},
    {"u_fin,G = u_inst,G · (1 + k_def )   (2.3)", "k_def  nach Tabelle 3.2"},
    {"w ≤ l / x  (Tabelle 7.2)", "Einfeldträger und Kragträger"},
    {"τ_d ≤ f_v,d   (6.13)", "wirksame Breite  b_ef = k_cr · b   (6.13a)"},
    {"τ_tor,d ≤ k_shape · f_v,d   (6.14)", "k_shape = min(1 + Wert · h/b ; Höchstwert)"},
    {"w_net,fin = w_inst + w_creep − w_c   (7.2)", "w_inst  aus charakt. oder quasi-ständiger Kombination"},
    {"λ_rel,m = ( f_m,k / σ_m,crit )^1/2   (6.30)", "NCI: Faktor für Brettschichtholz"},
    {"Nationaler Anhang (NA-DE)", ""},
};

Bitmap EC5_Picture()
{
    Canvas c(NAD_EC5_PICTURE_BMP_W, NAD_EC5_PICTURE_BMP_H);
    c.clear(Flag_Key);
    for (int n = 1; n <= NAD_EC5_PICTURES; n++) {
        const NAD_EC5_Strip s = Get_NAD_EC5_Picture_Strip(n);
        // Strips may share a row or two with the next one: keep their edges blank.
        const int top = s.top + 4, height = s.bottom - s.top - 7;
        c.set_colour(0xC8C8C8);
        Rect_Outline(c, 0, top, s.width - 1, top + height);
        c.set_colour(Ink);
        Formula(c, 10, top + 18, EC5_Formulas[n - 1].line1);
        Formula(c, 10, top + 34, EC5_Formulas[n - 1].line2);
        EC5_Sketch(c, n, top, s.width, height);
    }
    return To_Bitmap(c);
}

} // namespace

std::vector<Named_Picture> NAD_Pictures(const std::string& dir, bool* folder_ok)
{
    std::error_code error;
    std::filesystem::create_directories(dir + "/NAD", error);
    *folder_ok = !error;
    std::vector<Named_Picture> pictures = {{"NAD/Buttons.bmp", Buttons_Of_Annex()}};
    for (const Function_Text& f : Functions) pictures.push_back({std::string("NAD/") + f.file, Function_Picture(f)});
    pictures.push_back({"NAD/EC5TalvoNads.bmp", EC5_Picture()});
    for (int p = 0; p < NAD_EC0_PICTURES; p++) {
        const char* file = nullptr;
        Bitmap picture = EC0_Picture(p, &file);
        std::string name = file;
        name[3] = '/';  // "NAD\\..." as a path of this system
        pictures.push_back({name, picture});
    }
    return pictures;
}

std::vector<Named_Picture> NAD_Data_Pictures(const std::string& dir, bool* folder_ok)
{
    std::error_code error;
    std::filesystem::create_directories(dir + "/NAD", error);
    *folder_ok = !error;
    return {{"NAD/EuroFlags.bmp", Flags_Picture()}};
}
