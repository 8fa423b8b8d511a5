// Screen bolt symbols: head, nut and shank end, the side view through a plate package in one of
// four orientations or at any angle, and the view along the axis. Int pixels; the fractions of
// head and nut are int divisions (4k/5, 2k/5, 7m/10, 3m/20). The corners are those of the printed
// bolt symbols.
#include "sketch/screen_sketch.h"

#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "sketch/bolt_outline.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// A negative flag outlines in the fill colour.
int Chosen_Outline(int fill, int flag, int outline) { return flag < 0 ? fill : outline; }

// Head or nut corners, upright from the base point (x, y).
void Calc_Head_Corners(int x, int y, int a, int c, int b, int d, int* xs, int* ys)
{
    int dxs[8], dys[8];
    Calc_Bolt_Head_Offsets(d / 2, d / 12, a, c, b, dxs, dys);
    Place_Bolt_Offsets(1, x, y, 8, dxs, dys, xs, ys);
}

// Shank end corners on the base point; the tip's chamfer 3w/20 moves the sides in and runs on
// in the direction of h.
void Calc_End_Corners(int orientation, int x, int y, int w, int h, int* xs, int* ys)
{
    const int j = 3 * w / 20;
    int dxs[6], dys[6];
    Calc_Bolt_End_Offsets(w / 2, j, h, h < 0 ? -j : j, dxs, dys);
    Place_Bolt_Offsets(orientation, x, y, 6, dxs, dys, xs, ys);
}

// The rectangle u1..u2 along the bolt and half on each side of the axis, in the frame of the
// side view: along x for orientations 0 and 2, along y for 1 and 3.
struct Axis_Frame {
    bool horizontal;
    int axis;  // y of a horizontal bolt, x of a vertical one
    void Rect(int u1, int u2, int half, int* xs, int* ys) const
    {
        const int us[4] = {u1, u1, u2, u2}, vs[4] = {axis - half, axis + half, axis + half, axis - half};
        for (int i = 0; i < 4; ++i) {
            xs[i] = horizontal ? us[i] : vs[i];
            ys[i] = horizontal ? vs[i] : us[i];
        }
    }
    int X(int u) const { return horizontal ? u : axis; }
    int Y(int u) const { return horizontal ? axis : u; }
};

// Washer of thickness s from the face outward (direction out = +1 or -1 along the bolt).
void Draw_Side_Washer(const Axis_Frame& f, int face, int out, int s, int R, int fill, int outline)
{
    int xs[4], ys[4];
    f.Rect(face, face + out * s, R, xs, ys);
    Draw_Screen_Sketch_Rect(xs[0], ys[0], xs[2], ys[2], fill, 1, outline);
}

// The turned bolt's rectangle x1..x2 along the unturned axis, half on each side of it.
void Calc_Turned_Rect(int x0, int y0, int x1, int x2, int half, double angle, int* xs, int* ys)
{
    const int rx[4] = {x1, x1, x2, x2}, ry[4] = {y0 - half, y0 + half, y0 + half, y0 - half};
    for (int i = 0; i < 4; ++i) xs[i] = rx[i], ys[i] = ry[i];
    Rotate_Screen_Points_4(x0, y0, xs, ys, angle);
}

} // namespace

void Draw_Screen_Bolt_Head(int x, int y, int a, int c, int b, int d, int orientation, int fill, int flag,
                           int outline)
{
    int dxs[8], dys[8], xs[8], ys[8];
    Calc_Bolt_Head_Offsets(d / 2, d / 12, a, c, b, dxs, dys);
    Place_Bolt_Offsets(orientation, x, y, 8, dxs, dys, xs, ys);
    Draw_Screen_Filled_Polygon(8, xs, ys, fill, 1, Chosen_Outline(fill, flag, outline));
}

void Draw_Screen_Bolt_Head_Rotated(int x, int y, int a, int c, int b, int d, double angle, int fill, int flag,
                                   int outline)
{
    int xs[8], ys[8];
    Calc_Head_Corners(x, y, a, c, b, d, xs, ys);
    // A three-quarter turn takes the upright head to one growing toward +x at angle 0.
    Rotate_Screen_Points(x, y, xs, ys, 8, angle + 3 * PI / 2);
    Draw_Screen_Filled_Polygon(8, xs, ys, fill, 1, Chosen_Outline(fill, flag, outline));
}

void Draw_Screen_Bolt_End(int x, int y, int w, int h, int orientation, int fill, int flag, int outline)
{
    int xs[6], ys[6];
    Calc_End_Corners(orientation, x, y, w, h, xs, ys);
    Draw_Screen_Filled_Polygon(6, xs, ys, fill, 1, Chosen_Outline(fill, flag, outline));
}

void Draw_Screen_Bolt_Side(int x1, int y1, int x2, int y2, int r, int e, int k, int m, int s1, int s2, int R,
                           int orientation, int fill, int flag, int outline)
{
    if (orientation < 0 || orientation > 3) return;
    const Axis_Frame f{orientation % 2 == 0, orientation % 2 == 0 ? y1 : x1};
    // Faces of the package on the head and the nut side, and the outward direction of the head
    // along the frame's axis (the nut's is the opposite).
    const int head_face = orientation == 0 ? x1 : orientation == 1 ? y1 : orientation == 2 ? x2 : y2;
    const int nut_face = orientation == 0 ? x2 : orientation == 1 ? y2 : orientation == 2 ? x1 : y1;
    const int out = orientation == 0 || orientation == 3 ? 1 : -1;
    const int head_base = head_face + out * s1, nut_base = nut_face - out * s2;
    const int line = Chosen_Outline(fill, flag, outline);
    const Saved_Screen_Colour saved;

    int xs[4], ys[4];
    f.Rect(head_base, nut_base, r, xs, ys);
    if (fill >= 0) {
        pxFgc(fill);
        pxRect(xs[0], ys[0], xs[2], ys[2]);
    }
    if (line >= 0) {
        pxFgc(line);
        pxTkLn(xs[0], ys[0], xs[3], ys[3], 1);
        pxTkLn(xs[1], ys[1], xs[2], ys[2], 1);
    }
    if (s1 > 0.1) Draw_Side_Washer(f, head_face, out, s1, R, fill, outline);
    // The head's 0.4 k chamfer lies away from the package. The symbol grows toward -y or +x from
    // its base, so a head growing the other way starts at its outer end with the chamfer there.
    const int a = 4 * k / 5, c = 2 * k / 5, head_len = a + c;
    const bool head_grows = orientation == 0 || orientation == 1;
    const int hb = head_grows ? head_base : head_base + out * head_len;
    Draw_Screen_Bolt_Head(f.X(hb), f.Y(hb), a, head_grows ? c : 0, head_grows ? 0 : c, 2 * e, orientation, fill,
                          flag, outline);
    if (s2 > 0.1) Draw_Side_Washer(f, nut_face, -out, s2, R, fill, outline);
    // The shank end on the nut's outer face, m/2 further out; the nut from the washer outward by m.
    const int nut_outer = nut_base - out * m;
    const int end_len = orientation == 0 || orientation == 1 ? m / 2 : -(m / 2);
    Draw_Screen_Bolt_End(f.X(nut_outer), f.Y(nut_outer), 2 * r, end_len, orientation, fill, flag, outline);
    const int nb = head_grows ? nut_outer : nut_base;
    Draw_Screen_Bolt_Head(f.X(nb), f.Y(nb), 7 * m / 10, 3 * m / 20, 3 * m / 20, 2 * e, orientation, fill, flag,
                          outline);
}

void Draw_Screen_Bolt_Rotated(int x, int y, int t, int r, int e, int k, int m, int s1, int s2, int R, double angle,
                              int fill, int flag, int outline)
{
    const int line = Chosen_Outline(fill, flag, outline);
    const Saved_Screen_Colour saved;
    int xs[8], ys[8];
    Calc_Turned_Rect(x, y, x - t - s2, x + s1, r, angle, xs, ys);
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(4, xs, ys);
    }
    if (line >= 0) {
        pxFgc(line);
        pxTkLn(xs[0], ys[0], xs[3], ys[3], 1);
        pxTkLn(xs[1], ys[1], xs[2], ys[2], 1);
    }
    if (s1 > 0) {
        Calc_Turned_Rect(x, y, x, x + s1, R, angle, xs, ys);
        Draw_Screen_Filled_Polygon(4, xs, ys, fill, 1, outline);
    }
    int hx = x + s1, hy = y;
    Rotate_Screen_Point(x, y, &hx, &hy, angle);
    Draw_Screen_Bolt_Head_Rotated(hx, hy, 4 * k / 5, 2 * k / 5, 0, 2 * e, angle, fill, flag, outline);
    if (s2 > 0) {
        Calc_Turned_Rect(x, y, x - t - s2, x - t, R, angle, xs, ys);
        Draw_Screen_Filled_Polygon(4, xs, ys, fill, 1, outline);
    }
    // The end beyond the nut points away from the package (-x before turning).
    Calc_End_Corners(0, x - t - s2 - m, y, 2 * r, m / 2, xs, ys);
    Rotate_Screen_Points(x, y, xs, ys, 6, angle);
    Draw_Screen_Filled_Polygon(6, xs, ys, fill, 1, line);
    int nx = x - t - s2, ny = y;
    Rotate_Screen_Point(x, y, &nx, &ny, angle);
    Draw_Screen_Bolt_Head_Rotated(nx, ny, 7 * m / 10, 3 * m / 20, 3 * m / 20, 2 * e, angle + PI, fill, flag,
                                  outline);
}

void Draw_Screen_Bolt_Plan(int x, int y, int r1, int r2, int r3, int fill, int outline)
{
    // With a hole the washer is grey and the head black, without one the other way round.
    int washer = r1 > 0 ? Screen_Grey : Screen_Black;
    int hexagon = r1 > 0 ? Screen_Black : Screen_Grey;
    if (outline < 0) washer = hexagon = Screen_Grey;
    if (r3 > 0) Draw_Screen_Circle_16(x, y, r3, fill, 1, washer);
    if (r2 > 0) Draw_Screen_Hexagon(x, y, r2, fill, 1, hexagon);
    if (r1 > 0) {
        pxSLn(4);
        Draw_Screen_Circle_16(x, y, r1, -1, 1, outline);
        pxSLn(0);
    }
}

void Draw_Screen_Bolt_Plan_Outline(int x, int y, int r1, int r2, int r3, int width, int outline)
{
    if (r3 > 0) Draw_Screen_Circle_16(x, y, r3, -1, width, outline);
    if (r2 > 0) Draw_Screen_Hexagon(x, y, r2, -1, width, outline);
    if (r1 > 0) Draw_Screen_Circle_16(x, y, r1, -1, width, outline);
}
