// Screen colours, font codes and item-active flags of the screen drawings, and the pixel
// primitives on the GUI library's px calls. Computed coordinates are truncated toward zero, as
// the plain conversion of a double to an int does; sines and cosines in extended precision.
#include "graphics/screen_draw.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "graphics/plot_palette.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "toolkit/colour_lightness.h"

int Screen_Black, Screen_White, Screen_Grey, Screen_Desktop_Colour, Screen_Silver, Screen_Brown, Screen_Brown_2,
    Screen_Blue, Screen_Red, Screen_Green, Screen_Pale_Blue, Screen_Light_Blue, Screen_Pale_Green,
    Screen_Pale_Green_2, Screen_Pale_Orange, Screen_Light_Red, Screen_Pale_Red, Screen_Pale_Yellow,
    Screen_Pale_Olive, Screen_Light_Grey, Screen_Grey_180, Screen_Pale_Grey, Screen_Blue_Grey, Screen_Peach,
    Screen_Grey_160;

int Font_Normal, Font_Small, Font_Normal_Bold;

int Item_Active_On = 1, Item_Active_Off = 0;
int Item_Active_Flags[ITEM_ACTIVE_POOL];
int Item_Active_Index = -1;

namespace {

constexpr long double TWO_PI = 6.283185307179586L;
constexpr double PI = 3.14159265358979323846;
constexpr int CIRCLE_POINTS = 64;
// The font codes of the text primitive: normal, large and small.
constexpr int FONT_CODE_NORMAL = 0x1000, FONT_CODE_LARGE = 0x1001, FONT_CODE_SMALL = 0x1002;
constexpr int FONT_STYLE_BOLD = 0x10000;
// pxBTxt code of a text that starts at its point.
constexpr int TEXT_AT_POINT = 0x11;
// A 5 x 5 disc, one byte a row, leftmost pixel in the high bit.
const unsigned char DISC_5[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

int Trunc(long double v) { return static_cast<int>(v); }

// The closed outline, edge i from point i-1 to point i mod n, when width and colour are given.
void Outline_Closed(int n, const int* xs, const int* ys, int width, int outline)
{
    if (width < 0 || outline < 0 || n <= 0) return;
    pxFgc(outline);
    for (int i = 1; i <= n; ++i) pxTkLn(xs[i - 1], ys[i - 1], xs[i % n], ys[i % n], width);
}

void Fill_If(int n, const int* xs, const int* ys, int fill)
{
    if (fill < 0 || n <= 0) return;
    pxFgc(fill);
    pxFill(n, xs, ys);
}

// Points i = 0..n-1 of a circle, clockwise on the screen from the rightmost one.
void Calc_Circle_Points(int x, int y, int radius, int n, int* xs, int* ys)
{
    const long double step = TWO_PI / n;
    for (int i = 0; i < n; ++i) {
        xs[i] = Trunc(x + radius * std::cos(i * step));
        ys[i] = Trunc(y + radius * std::sin(i * step));
    }
}

// A value within 0.001 of 0, 1 or -1 becomes exactly that; any other keeps its extended precision.
long double Snap_Extended(long double v)
{
    const double near = static_cast<double>(v);
    const double snapped = Snap_Unit_Value(near);
    return snapped != near || snapped == 0.0 || std::fabs(snapped) == 1.0 ? snapped : v;
}

// Quarter-turn snapping of the arrows' sine and cosine, computed in extended precision.
void Snapped_Sin_Cos(double angle, long double* s, long double* c)
{
    *s = Snap_Extended(std::sin(static_cast<long double>(angle)));
    *c = Snap_Extended(std::cos(static_cast<long double>(angle)));
}

// The angle brought to at most pi/2 by half turns; each half turn reverses the direction.
double Normalise_Arrow_Angle(double angle, int* reversals)
{
    *reversals = 0;
    while (angle > PI / 2) {
        angle -= PI;
        ++*reversals;
    }
    return angle;
}

// A filled head 15 pixels long and 5 pixels to each side, its tip at (tx, ty), pointing along
// the direction (c, -s) seen from its base.
void Draw_Head_15(long double tx, long double ty, long double s, long double c)
{
    const long double bx = tx - 15 * c, by = ty + 15 * s;
    pxTri(Trunc(tx), Trunc(ty), Trunc(bx + 5 * s), Trunc(by + 5 * c), Trunc(bx - 5 * s), Trunc(by - 5 * c));
}

int Adjust_Packed_Lightness(int packed, double p)
{
    int r = packed & 0xFF, g = packed >> 8 & 0xFF, b = packed >> 16 & 0xFF;
    Scale_RGB_Lightness(&r, &g, &b, p);
    return Nearest_RGB_Color(r, g, b);
}

} // namespace

Saved_Screen_Colour::Saved_Screen_Colour() { pxQFgc(&colour_); }
Saved_Screen_Colour::~Saved_Screen_Colour() { pxFgc(colour_); }

void Init_Screen_Colours()
{
    Item_Active_On = 1;
    Item_Active_Off = 0;
    Font_Normal = FONT_CODE_NORMAL;
    Font_Small = FONT_CODE_SMALL;
    Font_Normal_Bold = FONT_CODE_NORMAL | FONT_STYLE_BOLD;
    Screen_Black = Nearest_RGB_Color(0, 0, 0);
    Screen_White = Nearest_RGB_Color(255, 255, 255);
    Screen_Grey = Nearest_RGB_Color(130, 130, 130);
    Screen_Desktop_Colour = GetZEBColor(-21);
    Screen_Silver = Nearest_RGB_Color(192, 192, 192);
    Screen_Brown = Nearest_RGB_Color(128, 64, 0);
    Screen_Brown_2 = Nearest_RGB_Color(128, 64, 0);
    Screen_Blue = Nearest_RGB_Color(4, 2, 252);
    Screen_Red = Nearest_RGB_Color(255, 0, 0);
    Screen_Green = Nearest_RGB_Color(0, 128, 0);
    Screen_Pale_Blue = Nearest_RGB_Color(213, 213, 255);
    Screen_Light_Blue = Nearest_RGB_Color(196, 196, 255);
    Screen_Pale_Green = Nearest_RGB_Color(196, 217, 196);
    Screen_Pale_Green_2 = Nearest_RGB_Color(219, 232, 219);
    Screen_Pale_Orange = Nearest_RGB_Color(255, 231, 206);
    Screen_Light_Red = Nearest_RGB_Color(255, 196, 196);
    Screen_Pale_Red = Nearest_RGB_Color(255, 231, 231);
    Screen_Pale_Yellow = Nearest_RGB_Color(255, 255, 196);
    Screen_Pale_Olive = Nearest_RGB_Color(228, 228, 196);
    Screen_Light_Grey = Nearest_RGB_Color(224, 224, 224);
    Screen_Grey_180 = Nearest_RGB_Color(180, 180, 180);
    Screen_Pale_Grey = Nearest_RGB_Color(233, 233, 233);
    Screen_Blue_Grey = Nearest_RGB_Color(192, 192, 214);
    Screen_Peach = Nearest_RGB_Color(255, 219, 183);
    Screen_Grey_160 = Nearest_RGB_Color(160, 160, 160);
}

void Set_Screen_Desktop_Colour(int colour) { Screen_Desktop_Colour = colour; }

void Clear_Item_Active_Flags()
{
    Item_Active_Index = -1;
    for (int& flag : Item_Active_Flags) flag = 0;
}

void Draw_Screen_Filled_Polygon(int n, int* xs, int* ys, int fill, int width, int outline)
{
    const Saved_Screen_Colour saved;
    Fill_If(n, xs, ys, fill);
    Outline_Closed(n, xs, ys, width, outline);
}

void Draw_Screen_Circle(int x, int y, int radius, int n, int fill, int width, int outline)
{
    if (n > CIRCLE_POINTS || n <= 0) return;
    int xs[CIRCLE_POINTS], ys[CIRCLE_POINTS];
    Calc_Circle_Points(x, y, radius, n, xs, ys);
    Draw_Screen_Filled_Polygon(n, xs, ys, fill, width, outline);
}

void Draw_Screen_Ring(int x, int y, int r_outer, int r_inner, int n, int fill, int width, int outline)
{
    if (n > CIRCLE_POINTS || n <= 0) return;
    int xs[2 * CIRCLE_POINTS + 2], ys[2 * CIRCLE_POINTS + 2];
    Calc_Circle_Points(x, y, r_outer, n, xs, ys);
    const bool inner = (0 < r_inner && r_inner < r_outer) || (r_outer < r_inner && r_inner < 0);
    int count = n;
    if (inner) {
        // A step out to the inner circle, which runs backwards so that the hole stays open.
        xs[n] = x + r_outer, ys[n] = y;
        xs[n + 1] = x + r_inner, ys[n + 1] = y;
        int in_xs[CIRCLE_POINTS], in_ys[CIRCLE_POINTS];
        Calc_Circle_Points(x, y, r_inner, n, in_xs, in_ys);
        for (int j = 0; j < n; ++j) {
            xs[n + 2 + j] = in_xs[n - 1 - j];
            ys[n + 2 + j] = in_ys[n - 1 - j];
        }
        count = 2 * n + 2;
    }
    const Saved_Screen_Colour saved;
    Fill_If(count, xs, ys, fill);
    if (width < 0 || outline < 0) return;
    Outline_Closed(n, xs, ys, width, outline);
    if (!inner) return;
    for (int i = n + 1; i <= 2 * n; ++i) pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], width);
    pxTkLn(xs[2 * n + 1], ys[2 * n + 1], xs[n + 1], ys[n + 1], width);
}

void Fill_Screen_Rect(int x1, int y1, int x2, int y2, int colour)
{
    if (colour < 0) return;
    const int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    const Saved_Screen_Colour saved;
    pxFgc(colour);
    pxFill(4, xs, ys);
}

void Draw_Screen_Text(int x, int y, const char* text, int align, int colour, int size)
{
    if (text == nullptr) return;
    const int len = static_cast<int>(std::strlen(text));
    const Saved_Screen_Colour saved;
    if (colour >= 0) pxFgc(colour);
    int font = FONT_CODE_NORMAL;
    // Right alignment counts the fonts' mean character widths: 5, 8 and 6.5 pixels.
    if (size == 1) {
        font = FONT_CODE_SMALL;
        if (align == 1) x -= 5 * len;
    } else if (size == 2) {
        font = FONT_CODE_LARGE;
        if (align == 1) x -= 8 * len;
    } else if (align == 1) {
        x = Trunc(x - 6.5 * len);
    }
    Pop_RFont(font);
    pxBTxt(x, y, x, y, text, len, TEXT_AT_POINT);
    Push_RFont();
}

void Draw_Screen_Arrow_Label(int x, int y, int length, const char* text, double angle)
{
    const int L9 = length / 9, L3 = length / 3;
    long double s = 0, c = 0;
    Snapped_Sin_Cos(angle, &s, &c);
    const int X1 = Trunc(x - c * length), Y1 = Trunc(y + s * length);
    pxTkLn(X1, Y1, x, y, 2);
    const int tx = Trunc(X1 - c * L9), ty = Trunc(Y1 + s * L9);
    const long double bx = tx + c * L3, by = ty - s * L3;
    pxTri(tx, ty, Trunc(bx + s * L9), Trunc(by + c * L9), Trunc(bx - s * L9), Trunc(by - c * L9));
    if (text != nullptr) pxText(tx - Trunc(8 * c), ty + Trunc(8 * s), text, static_cast<int>(std::strlen(text)));
}

void Draw_Screen_Dot(int x, int y) { pxMask(x - 2, y - 2, x + 2, y + 2, DISC_5, 1); }

void Draw_Screen_Measure_Line(int x1, int y1, int x2, int y2, const char* text, int mode)
{
    pxFgc(Screen_Black);
    pxSFnt(FONT_CODE_NORMAL);
    pxTkLn(x1, y1, x2, y2, 1);
    const int ends[2][2] = {{x1, y1}, {x2, y2}};
    for (const auto& e : ends) {
        if (Screen_White >= 0) {
            pxFgc(Screen_White);
            Draw_Screen_Dot(e[0], e[1]);
            pxFgc(Screen_Black);
        }
        pxCrcl(e[0], e[1], 2);
    }
    if (text == nullptr) return;
    const int len = static_cast<int>(std::strlen(text));
    if (mode == 0)
        pxText((x1 + x2) / 2 - 3 * len, y1 - 2, text, len);
    else if (mode == 1)
        pxText(x1 + 4, (y1 + y2) / 2 + 3, text, len);
    else if (mode == 2)
        pxText((x1 + x2) / 2 + 2, (y1 + y2) / 2 + 2, text, len);
}

void Draw_Screen_Moment_Arrow(int x, int y, int length, int end_flag, const char* text, double angle)
{
    long double s = 0, c = 0;
    Snapped_Sin_Cos(angle, &s, &c);
    // Half an ellipse from (x - s L/2, y - c L/2) to (x + s L/2, y + c L/2): semi-axis a = L/2
    // along that chord, b = 0.8 L/2 across it, bulging toward (c, -s). Drawn three times with the
    // radii widened by one pixel for a heavier line.
    const double a = length / 2.0, b = 0.8 * length / 2.0;
    const int widen[3][2] = {{0, 0}, {1, 0}, {0, -1}};
    constexpr int STEPS = 24;
    for (const auto& w : widen) {
        int px_prev = 0, py_prev = 0;
        for (int i = 0; i <= STEPS; ++i) {
            const double t = PI * i / STEPS;
            const double u = -(a + w[0]) * std::cos(t), v = (b + w[1]) * std::sin(t);
            const int px = Trunc(x + s * u + c * v), py = Trunc(y + c * u - s * v);
            if (i > 0) pxLine(px_prev, py_prev, px, py);
            px_prev = px, py_prev = py;
        }
    }
    // The head at the chosen end points as the arc arrives there, against the bulge, its axis
    // turned by 10 degrees: -10 at the first end, +10 at the second.
    const double sign = end_flag ? 1.0 : -1.0;
    const long double head = angle + PI + sign * 0.17453292519943295;
    const long double tx = x + sign * s * a, ty = y + sign * c * a;
    Draw_Head_15(tx, ty, std::sin(head), std::cos(head));
    if (text != nullptr)
        pxBTxt(Trunc(tx), Trunc(ty), Trunc(tx), Trunc(ty), text, static_cast<int>(std::strlen(text)), 0x12);
}

void Draw_Screen_Force_Arrow(int x, int y, int length, int direction_flag, const char* text, double angle)
{
    int reversals = 0;
    angle = Normalise_Arrow_Angle(angle, &reversals);
    const bool at_first = (direction_flag != 0) != (reversals % 2 == 1);
    long double s = 0, c = 0;
    Snapped_Sin_Cos(angle, &s, &c);
    const double h = length / 2.0;
    const long double ax = x - h * c, ay = y + h * s, bx = x + h * c, by = y - h * s;
    pxTkLn(Trunc(ax), Trunc(ay), Trunc(bx), Trunc(by), 2);
    // The tip lies 5 pixels beyond the chosen end, the head pointing away from the shaft.
    const double d = at_first ? -1.0 : 1.0;
    const long double tx = (at_first ? ax : bx) + d * 5 * c, ty = (at_first ? ay : by) - d * 5 * s;
    Draw_Head_15(tx, ty, d * s, d * c);
    if (text == nullptr) return;
    const int len = static_cast<int>(std::strlen(text));
    if (at_first)
        pxText(Trunc(tx) - 8 * len, Trunc(ty), text, len);
    else
        pxText(Trunc(tx) + 2, Trunc(ty), text, len);
}

void Draw_Screen_Arrow_Head(int x, int y, int /*unused*/, double angle)
{
    int reversals = 0;
    angle = Normalise_Arrow_Angle(angle, &reversals);
    const double d = reversals % 2 == 0 ? 1.0 : -1.0;
    long double s = 0, c = 0;
    Snapped_Sin_Cos(angle, &s, &c);
    const long double bx = x + 15 * c * d, by = y - 15 * s * d;
    pxTri(x, y, Trunc(bx + 5 * s), Trunc(by + 5 * c), Trunc(bx - 5 * s), Trunc(by - 5 * c));
}

void Draw_Screen_Fillet(int x, int y, int r, int orientation, int fill, int width)
{
    if (orientation < 0 || orientation > 3) return;
    // The centre lies diagonally off the corner; even orientations run from the horizontal leg's
    // end to the vertical one's, odd ones the other way.
    const int dx = orientation == 0 || orientation == 3 ? r : -r;
    const int dy = orientation <= 1 ? -r : r;
    const double cx = x + dx, cy = y + dy;
    const double h_end[2] = {static_cast<double>(x + dx), static_cast<double>(y)};
    const double v_end[2] = {static_cast<double>(x), static_cast<double>(y + dy)};
    const double* from = orientation % 2 == 0 ? h_end : v_end;
    const double* to = orientation % 2 == 0 ? v_end : h_end;
    int xs[10] = {x}, ys[10] = {y};
    for (int i = 0; i < 9; ++i) {
        const long double t = i * PI / 16;
        xs[i + 1] = Trunc(cx + (from[0] - cx) * std::cos(t) + (to[0] - cx) * std::sin(t));
        ys[i + 1] = Trunc(cy + (from[1] - cy) * std::cos(t) + (to[1] - cy) * std::sin(t));
    }
    const Saved_Screen_Colour saved;
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(10, xs, ys);
    }
    if (width < 0) return;
    // The legs in the caller's colour, the arc in black.
    pxFgc(saved.value());
    pxTkLn(x, y, xs[1], ys[1], width);
    pxTkLn(x, y, xs[9], ys[9], width);
    pxFgc(Screen_Black);
    for (int i = 1; i < 9; ++i) pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], width);
}

void Draw_Screen_Arc_Segment(int x, int y, int radius, double start, double sweep, int fill, int width)
{
    if (sweep < 0.001) return;
    // Arc points at whole multiples of 11.25 degrees; 0.0888... = 1/11.25.
    const int i0 = Trunc((start + 0.001) * 0.08888888888888889);
    const int i1 = Trunc((start + 0.001 + sweep) * 0.08888888888888889 + 1);
    if (i1 <= i0) return;
    std::vector<int> xs, ys;
    for (int i = i0; i < i1; ++i) {
        const long double t = i * PI / 16;
        xs.push_back(x - Round_To_Int_Bias(static_cast<double>(radius * std::cos(t))));
        ys.push_back(y + Round_To_Int_Bias(static_cast<double>(radius * std::sin(t))));
    }
    const int n = i1 - i0;
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, xs.data(), ys.data());
    }
    if (width < 0) return;
    pxFgc(Screen_Black);
    for (int i = 1; i < n; ++i) pxTkLn(xs[i - 1], ys[i - 1], xs[i], ys[i], width);
}

int Lighten_Screen_Colour(int packed, int p) { return Adjust_Packed_Lightness(packed, p); }
int Darken_Screen_Colour(int packed, int p) { return Adjust_Packed_Lightness(packed, -p); }
