// Screen twins of the small sketch shapes: turned point sets, hexagons, 16-gons, weld triangles,
// lines, polygons, rectangles and slotted holes, drawn in int pixels with the GUI library's px
// calls. Every computed coordinate is rounded with Round_To_Int_Bias; a negative colour or width
// leaves its part out, and the caller's foreground colour survives every primitive.
#include "sketch/screen_sketch.h"

#include <cmath>
#include <vector>

#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "sketch/sketch_outline.h"
#include "sketch/sketch_primitives.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int SLOT_POINTS = 64;

// The slotted hole's outline, overwritten by each call.
int Slot_Xs[SLOT_POINTS], Slot_Ys[SLOT_POINTS];

// Points at (x + R(r sin(i phi)), y + R(r cos(i phi))): point 0 straight below the centre.
void Draw_Round_Polygon(int corners, int x, int y, int r, int fill, int width, int outline)
{
    if (r <= 0) return;
    int xs[16], ys[16];
    const double phi = 2 * PI / corners;
    for (int i = 0; i < corners; ++i) {
        xs[i] = x + Round_To_Int_Bias(r * std::sin(i * phi));
        ys[i] = y + Round_To_Int_Bias(r * std::cos(i * phi));
    }
    Draw_Screen_Filled_Polygon(corners, xs, ys, fill, width, outline);
}

} // namespace

void Rotate_Screen_Points(int cx, int cy, int* xs, int* ys, int n, double angle)
{
    double s = 0, c = 1;
    Calc_Quarter_Sin_Cos(angle, &s, &c);
    for (int i = 0; i < n; ++i) {
        const double dx = xs[i] - cx, dy = ys[i] - cy;
        xs[i] = Round_To_Int_Bias(cx + c * dx + s * dy);
        ys[i] = Round_To_Int_Bias(cy + c * dy - s * dx);
    }
}

void Rotate_Screen_Point(int cx, int cy, int* x, int* y, double angle) { Rotate_Screen_Points(cx, cy, x, y, 1, angle); }

void Rotate_Screen_Points_4(int cx, int cy, int* xs, int* ys, double angle)
{
    Rotate_Screen_Points(cx, cy, xs, ys, 4, angle);
}

void Draw_Screen_Hexagon(int x, int y, int r, int fill, int width, int outline)
{
    Draw_Round_Polygon(6, x, y, r, fill, width, outline);
}

void Draw_Screen_Circle_16(int x, int y, int r, int fill, int width, int outline)
{
    Draw_Round_Polygon(16, x, y, r, fill, width, outline);
}

void Draw_Screen_Circle_Checked(int x, int y, int r, int fill, int width, int outline)
{
    if (r > 0) Draw_Screen_Circle_16(x, y, r, fill, width, outline);
}

void Draw_Screen_Triangle_Rotated(int x, int y, int w, int h, double angle, int flag, int fill, int outline)
{
    // The right angle lies at P2.
    int xs[3] = {x, x - w, flag ? x - w : x};
    int ys[3] = {y, y + h, flag ? y : y + h};
    Rotate_Screen_Points(x, y, xs, ys, 3, angle);
    const Saved_Screen_Colour saved;
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(3, xs, ys);
    }
    if (outline < 0) return;
    pxFgc(outline);
    pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
    pxTkLn(xs[0], ys[0], xs[2], ys[2], 1);
    pxTkLn(xs[1], ys[1], xs[2], ys[2], 1);
}

void Draw_Screen_Line_Coloured(int x1, int y1, int x2, int y2, int colour, int width)
{
    if (colour < 0 || width < 0) return;
    const Saved_Screen_Colour saved;
    pxFgc(colour);
    pxTkLn(x1, y1, x2, y2, width);
}

void Draw_Screen_Sketch_Polygon(int n, int* xs, int* ys, int fill, int width, int outline)
{
    if (n > 0) Draw_Screen_Filled_Polygon(n, xs, ys, fill, width, outline);
}

void Draw_Screen_Sketch_Rect(int x1, int y1, int x2, int y2, int fill, int width, int outline)
{
    Fill_Screen_Rect(x1, y1, x2, y2, fill);
    if (width < 0 || outline < 0) return;
    const Saved_Screen_Colour saved;
    pxFgc(outline);
    pxTkLn(x1, y1, x1, y2, width);
    pxTkLn(x1, y2, x2, y2, width);
    pxTkLn(x2, y2, x2, y1, width);
    pxTkLn(x2, y1, x1, y1, width);
}

void Draw_Screen_Weld_Triangle_At(int x, int y, int leg, double start, double sweep, int fill, int width,
                                  int outline)
{
    const double t2 = start + sweep;
    int xs[3] = {x, x + Round_To_Int_Bias(leg * Snap_Unit_Value(std::cos(start))),
                 x + Round_To_Int_Bias(leg * Snap_Unit_Value(std::cos(t2)))};
    int ys[3] = {y, y - Round_To_Int_Bias(leg * Snap_Unit_Value(std::sin(start))),
                 y - Round_To_Int_Bias(leg * Snap_Unit_Value(std::sin(t2)))};
    const Saved_Screen_Colour saved;
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(3, xs, ys);
    }
    if (width < 0 || outline < 0) return;
    pxFgc(outline);
    pxTkLn(xs[0], ys[0], xs[1], ys[1], width);
    pxTkLn(xs[0], ys[0], xs[2], ys[2], width);
    pxTkLn(xs[1], ys[1], xs[2], ys[2], width);
}

void Draw_Screen_Weld_Triangle(int x, int y, int leg, int quadrant, int fill, int width, int outline)
{
    if (quadrant < 0 || quadrant > 3) return;
    Draw_Screen_Weld_Triangle_At(x, y, leg, quadrant * PI / 2, PI / 2, fill, width, outline);
}

void Draw_Screen_Rect_Rotated(int x, int y, int w, int h, double angle, int fill, int width, int outline)
{
    int xs[4] = {x + w / 2, x + w / 2, x - w / 2, x - w / 2};
    int ys[4] = {y + h / 2, y - h / 2, y - h / 2, y + h / 2};
    Rotate_Screen_Points_4(x, y, xs, ys, angle);
    Draw_Screen_Filled_Polygon(4, xs, ys, fill, width, outline);
}

void Draw_Screen_Slot(int x, int y, int r, int length, double angle_degrees, int fill, int width, int outline)
{
    if (r <= 0 || r > length) return;
    // The right half circle about (L/2, 0) from (L/2, r) round to (L/2, -r), then the left one
    // about (-L/2, 0) from (-L/2, -r) round to (-L/2, r), every 22.5 degrees.
    for (int half = 0; half < 2; ++half)
        for (int j = 0; j <= 8; ++j) {
            const double t = (8 * half + j) * PI / 8;
            const int k = 9 * half + j;
            Slot_Xs[k] = (half == 0 ? length / 2 : -(length / 2)) + Round_To_Int_Bias(r * std::sin(t));
            Slot_Ys[k] = Round_To_Int_Bias(r * std::cos(t));
        }
    if (std::fabs(angle_degrees) > 0.01) {
        const double a = angle_degrees * (PI / 180), c = std::cos(a), s = std::sin(a);
        for (int k = 0; k < 18; ++k) {
            const double px = Slot_Xs[k], py = Slot_Ys[k];
            Slot_Xs[k] = static_cast<int>(px * c + py * s);
            Slot_Ys[k] = static_cast<int>(py * c - px * s);
        }
    }
    for (int k = 0; k < 18; ++k) Slot_Xs[k] += x, Slot_Ys[k] += y;
    Draw_Screen_Filled_Polygon(18, Slot_Xs, Slot_Ys, fill, width, outline);
}

void Calc_Screen_Quarter_Arc_Points(int x0, int y0, int rx, int ry, int* xs, int* ys, int k0, int n, int flag)
{
    if (n <= 0) return;
    // The printed sketches' quarter arc about the origin gives the offsets, each rounded alone.
    std::vector<double> dxs(static_cast<std::size_t>(n)), dys(static_cast<std::size_t>(n));
    Calc_Quarter_Arc_Points(0.0, 0.0, rx, ry, dxs.data(), dys.data(), k0, n, flag);
    for (int k = 0; k < n; ++k) {
        xs[k] = x0 + Round_To_Int_Bias(dxs[static_cast<std::size_t>(k)]);
        ys[k] = y0 + Round_To_Int_Bias(dys[static_cast<std::size_t>(k)]);
    }
}
