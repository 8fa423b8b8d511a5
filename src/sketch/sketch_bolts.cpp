// Bolt symbols: head, nut and shank end as fixed fractions of the sizes the caller derives from
// the bolt record; side views through the plate package and plan views along the axis.
#include "sketch/sketch_bolts.h"

#include <cmath>
#include <initializer_list>

#include "base/basic_tools.h"
#include "fastener/bolt.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/plot_palette.h"
#include "sketch/bolt_outline.h"
#include "sketch/sketch_primitives.h"

namespace {

// Draws bolt symbols in side view, turned side view and plan view, plus the hexagons, 16-gon
// circles and slotted holes that belong to them. The side views build each part in local offsets
// along the bolt axis, place it by an orientation or by rotations, and stack shank, washers, head,
// shank end and nut outwards from the plate package. Colour, fill pattern, line width and dash are
// current settings that the next drawing call picks up, so they are set just before the shape that
// needs them. Elements nest: a bolt opens one and its parts open their own inside it, so each
// Begin_GR_Element needs its End_GR_Element on every way out.
constexpr double PI = 3.14159265358979323846;
// Palette slot that fills washers in the side views, setting them apart from head and nut, unless
// a negative outline flag puts the whole symbol in one colour.
constexpr int WASHER_SLOT = 13;

// A negative flag makes the outline merge with the filling: fill slot 5 gives 5 with flag -1, but
// 0 with flag 0 or 1.
int Outline_Slot(int fill_slot, int outline_flag) { return outline_flag < 0 ? fill_slot : 0; }

// Sends both ends through the same Place_Bolt_Offsets call as the head outline, so a face line
// stays on its head in each orientation.
void Placed_Line(int orientation, double x, double y, double dx1, double dy1, double dx2, double dy2, int slot)
{
    const double dxs[2] = {dx1, dx2}, dys[2] = {dy1, dy2};
    double xs[2], ys[2];
    Place_Bolt_Offsets(orientation, x, y, 2, dxs, dys, xs, ys);
    Draw_GR_Line_Styled(xs[0], ys[0], xs[1], ys[1], slot, 1);
}

// One element: the filling (then width code 1) when the fill slot is not negative, the outline in
// its slot with the width code when that slot is not negative.
void Draw_Closed_Shape(int n, double* xs, double* ys, int fill_slot, int fill_pattern, int line_code,
                       int outline_slot)
{
    // With both slots negative the element is still opened and closed, just with nothing drawn in
    // it.
    Begin_GR_Element();
    if (fill_slot >= 0) {
        Set_GR_Palette_Colour(fill_slot);
        Set_GR_Fill_Pattern(fill_pattern);
        Draw_GR_Filled_Polygon(n, xs, ys);
        Write_Sketch_Line_Width(1);
    }
    // The outline comes after the filling, which would otherwise cover the inner half of the line;
    // it sets its own width because the filling has left code 1 behind.
    if (outline_slot >= 0) {
        Write_Sketch_Line_Width(line_code);
        Set_GR_Palette_Colour(outline_slot);
        Draw_GR_Outline(n, xs, ys);
    }
    End_GR_Element();
}

// Corners lie on the circle of radius r, starting at (x, y + r), so a hexagon has corners at both
// y ends and flat sides facing +x and -x, 0.866 r from the centre. The arrays hold 16 points, the
// upper limit for corners. A radius below 0.1 draws nothing.
void Draw_Round_Polygon(int corners, int fill_slot, int fill_pattern, int line_code, double x, double y, double r,
                        int outline_slot)
{
    if (r < 0.1) return;
    double xs[16], ys[16];
    for (int k = 0; k < corners; ++k) {
        const double t = k * 2 * PI / corners;
        xs[k] = x + r * std::sin(t);
        ys[k] = y + r * std::cos(t);
    }
    Draw_Closed_Shape(corners, xs, ys, fill_slot, fill_pattern, line_code, outline_slot);
}

// Opens no element of its own, so that callers can add face lines to the same element after the
// outline.
void Draw_Filled_Outlined(int n, double* xs, double* ys, int fill_slot, int fill_pattern, int outline_slot)
{
    Set_GR_Palette_Colour(fill_slot);
    Set_GR_Fill_Pattern(fill_pattern);
    Draw_GR_Filled_Polygon(n, xs, ys);
    Set_GR_Palette_Colour(outline_slot);
    Draw_GR_Outline(n, xs, ys);
}

}  // namespace

void Draw_Sketch_Hexagon(int fill_slot, int fill_pattern, int line_code, double x, double y, double r,
                         int outline_slot)
{
    Draw_Round_Polygon(6, fill_slot, fill_pattern, line_code, x, y, r, outline_slot);
}

void Draw_Sketch_Circle(int fill_slot, int fill_pattern, int line_code, double x, double y, double r,
                        int outline_slot)
{
    Draw_Round_Polygon(16, fill_slot, fill_pattern, line_code, x, y, r, outline_slot);
}

// The head grows from its base (x, y) along local -y: chamfer cb, straight part s, chamfer cf, in
// total cb + s + cf. D is the full width and the chamfers cut D / 12 off each side. The nut is
// drawn by the same method with a chamfer at both ends.
void Draw_Sketch_Bolt_Head(int orientation, int fill_slot, int fill_pattern, double x, double y, double s,
                           double cf, double cb, double D, int outline_flag)
{
    const double k = D / 12;
    double dxs[8], dys[8], xs[8], ys[8];
    Calc_Bolt_Head_Offsets(D / 2, k, s, cf, cb, dxs, dys);
    Place_Bolt_Offsets(orientation, x, y, 8, dxs, dys, xs, ys);
    const int slot = Outline_Slot(fill_slot, outline_flag);
    Begin_GR_Element();
    Draw_Filled_Outlined(8, xs, ys, fill_slot, fill_pattern, slot);
    for (double sign : {-1.0, 1.0}) {
        // A hexagon seen across its corners shows its two inner edges at a quarter of the width
        // from the axis. With D = 24 the lines run at -6 and 6, and the chamfer branches spread by
        // k = 2, to 4 and 8 on the positive side.
        const double q = sign * D / 4;
        Placed_Line(orientation, x, y, q, -cb, q, -cb - s, slot);
        // Without a chamfer the two branches would lie flat on the end edge of the outline, so
        // they are left out.
        if (cf > 0)
            for (double side : {-1.0, 1.0}) Placed_Line(orientation, x, y, q, -cb - s, q + side * k, -cb - s - cf, slot);
        if (cb > 0)
            for (double side : {-1.0, 1.0}) Placed_Line(orientation, x, y, q, -cb, q + side * k, 0, slot);
    }
    End_GR_Element();
}

void Draw_Sketch_Bolt_End(int orientation, int fill_slot, int fill_pattern, double x, double y, double w, double s,
                          int outline_flag)
{
    const double k = 0.15 * w;
    double dxs[6], dys[6], xs[6], ys[6];
    // The chamfer takes the sign of s so that it continues in the direction of the shank end: w =
    // 20 gives k = 3, and s = -6 passes -3. Orientations 2 and 3 rely on this, as they pass a
    // negative length.
    Calc_Bolt_End_Offsets(w / 2, k, s, std::copysign(k, s), dxs, dys);
    Place_Bolt_Offsets(orientation, x, y, 6, dxs, dys, xs, ys);
    Begin_GR_Element();
    Draw_Filled_Outlined(6, xs, ys, fill_slot, fill_pattern, Outline_Slot(fill_slot, outline_flag));
    End_GR_Element();
}

// The points (a, b) and (c, d) are the package faces on the bolt axis: for 0 and 2 a is the face
// at larger x, for 1 and 3 b is the one at smaller y. Orientation picks the face that carries the
// head: a, b, c, d for 0, 1, 2, 3. Half widths are e for the shank, f for head and nut, o for the
// washers; heights are g for the head, h for the nut; l and m are the washer thicknesses under
// head and nut.
void Draw_Sketch_Bolt_Side(double a, double b, double c, double d, double e, double f, double g, double h,
                           double l, double m, double o, int orientation, int fill_slot, int fill_pattern,
                           int outline_flag)
{
    const int A = Outline_Slot(fill_slot, outline_flag);
    const int B = outline_flag < 0 ? fill_slot : WASHER_SLOT;
    Begin_GR_Element();
    Set_GR_Palette_Colour(fill_slot);
    Set_GR_Fill_Pattern(fill_pattern);
    // The default branch below serves orientation 3, so other values must leave here, after
    // closing the element just opened.
    if (orientation < 0 || orientation > 3) {
        End_GR_Element();
        return;
    }
    // Shank box and its two edges; washers; head; shank end beyond the nut; nut.
    double box[4], edge[2][4], wh[4], head[2], wn[4], nut[2], end[2];
    double head_far = 0.2 * g, head_bearing = 0.0, end_len = 0.5 * h;
    switch (orientation) {
    // With a = 100, c = 80, l = m = 3, g = 10 and h = 12 the head washer spans 100 to 103, the
    // head starts at 103, the shank runs from 77 to 103, and the nut fills 65 to 77 with its base
    // at 65, where the shank end starts.
    case 0:
        box[0] = a + l, box[1] = b - e, box[2] = c - m, box[3] = d + e;
        edge[0][0] = a + l, edge[0][1] = b - e, edge[0][2] = c - m, edge[0][3] = b - e;
        edge[1][0] = a + l, edge[1][1] = d + e, edge[1][2] = c - m, edge[1][3] = d + e;
        wh[0] = a, wh[1] = b - o, wh[2] = a + l, wh[3] = d + o;
        head[0] = a + l, head[1] = b;
        wn[0] = c, wn[1] = d - o, wn[2] = c - m, wn[3] = d + o;
        nut[0] = c - m - h, nut[1] = d, end[0] = c - m - h, end[1] = d;
        break;
    case 1:
        box[0] = a - e, box[1] = b - l, box[2] = c + e, box[3] = d + m;
        edge[0][0] = a - e, edge[0][1] = b - l, edge[0][2] = a - e, edge[0][3] = d + m;
        edge[1][0] = c + e, edge[1][1] = b - l, edge[1][2] = c + e, edge[1][3] = d + m;
        wh[0] = a - o, wh[1] = b, wh[2] = c + o, wh[3] = b - l;
        head[0] = a, head[1] = b - l;
        wn[0] = a - o, wn[1] = d, wn[2] = c + o, wn[3] = d + m;
        nut[0] = a, nut[1] = d + m + h, end[0] = a, end[1] = d + m + h;
        break;
    case 2:
        box[0] = a + m, box[1] = b - e, box[2] = c - l, box[3] = d + e;
        edge[0][0] = a + m, edge[0][1] = b - e, edge[0][2] = c - l, edge[0][3] = b - e;
        edge[1][0] = a + m, edge[1][1] = d + e, edge[1][2] = c - l, edge[1][3] = d + e;
        wh[0] = c, wh[1] = b - o, wh[2] = c - l, wh[3] = d + o;
        head[0] = c - l - g, head[1] = b;
        wn[0] = a, wn[1] = d - o, wn[2] = a + m, wn[3] = d + o;
        nut[0] = a + m, nut[1] = d, end[0] = a + m + h, end[1] = d;
        // Here the head's base point is its outer face, g beyond the washer, so the 0.2 g chamfer
        // moves from the far end to the base. The shank end now has to grow the other way, hence
        // the negative length.
        head_far = 0.0, head_bearing = 0.2 * g, end_len = -0.5 * h;
        break;
    default:
        box[0] = a - e, box[1] = b - m, box[2] = c + e, box[3] = d + l;
        edge[0][0] = a - e, edge[0][1] = b - m, edge[0][2] = a - e, edge[0][3] = d + l;
        edge[1][0] = c + e, edge[1][1] = b - m, edge[1][2] = c + e, edge[1][3] = d + l;
        wh[0] = a - o, wh[1] = d, wh[2] = c + o, wh[3] = d + l;
        head[0] = a, head[1] = d + l + g;
        wn[0] = a - o, wn[1] = b, wn[2] = c + o, wn[3] = b - m;
        nut[0] = a, nut[1] = b - m, end[0] = a, end[1] = b - m - h;
        // Same swap as for orientation 2: the base lies on the head's outer face at d + l + g, and
        // the shank end grows towards smaller y.
        head_far = 0.0, head_bearing = 0.2 * g, end_len = -0.5 * h;
        break;
    }
    Draw_GR_Box(box[0], box[1], box[2], box[3]);
    for (const auto& ln : edge) Draw_GR_Line_Styled(ln[0], ln[1], ln[2], ln[3], A, 1);
    if (l > 0.1) Draw_Sketch_Rect(wh[0], wh[1], wh[2], wh[3], B, fill_pattern, 1, A);
    // The 0.8 g straight part and the one 0.2 g chamfer add up to the full height g, whichever end
    // has the chamfer.
    Draw_Sketch_Bolt_Head(orientation, fill_slot, fill_pattern, head[0], head[1], 0.8 * g, head_far, head_bearing,
                          2 * f, outline_flag);
    if (m > 0.1) Draw_Sketch_Rect(wn[0], wn[1], wn[2], wn[3], B, fill_pattern, 1, A);
    Draw_Sketch_Bolt_End(orientation, fill_slot, fill_pattern, end[0], end[1], 2 * e, end_len, outline_flag);
    // 0.7 h and two chamfers of 0.15 h fill the nut height h exactly, so the nut reaches from its
    // washer to the start of the shank end.
    Draw_Sketch_Bolt_Head(orientation, fill_slot, fill_pattern, nut[0], nut[1], 0.7 * h, 0.15 * h, 0.15 * h, 2 * f,
                          outline_flag);
    End_GR_Element();
}

namespace {

// Head or nut outline built along local -y from its base (x, y) as in Draw_Sketch_Bolt_Head with
// the chamfer inset k, turned by quarter about the base and then by angle about the bolt's
// reference point; face lines at +-D/4.
void Draw_Turned_Head(double x, double y, double quarter, double cx, double cy, double angle, double s, double cf,
                      double cb, double D, double k, int fill_slot, int fill_pattern, int line_slot)
{
    double dxs[8], dys[8], xs[8], ys[8];
    Calc_Bolt_Head_Offsets(D / 2, k, s, cf, cb, dxs, dys);
    // Orientation 1 has to match the face lines below, which are computed directly as x plus
    // offset and y minus height; a different one would part them from the outline.
    Place_Bolt_Offsets(1, x, y, 8, dxs, dys, xs, ys);
    // Face lines: four points per side q (bearing end, far end, and the chamfer ends).
    double lx[20], ly[20];
    // Up to five lines per side, one face line and two branches at each chamfered end, make ten
    // points per side, so 20 entries are just enough. Points are stored in pairs, two per line,
    // and the drawing loop relies on it.
    int nl = 0;
    for (double sign : {-1.0, 1.0}) {
        const double q = x + sign * D / 4;
        const double px[2] = {q, q}, py[2] = {y - cb, y - cb - s};
        for (int i = 0; i < 2; ++i) lx[nl] = px[i], ly[nl++] = py[i];
        if (cf > 0)
            for (double side : {-1.0, 1.0}) lx[nl] = q, ly[nl++] = y - cb - s, lx[nl] = q + side * k, ly[nl++] = y - cb - s - cf;
        if (cb > 0)
            for (double side : {-1.0, 1.0}) lx[nl] = q, ly[nl++] = y - cb, lx[nl] = q + side * k, ly[nl++] = y;
    }
    // The quarter turn must come first, while the base is still at (x, y); the second turn then
    // carries the whole part round the bolt's reference point. Swapped, the quarter turn would
    // pivot about a point the base has already left.
    Rotate_Sketch_Points(xs, ys, 8, x, y, quarter);
    Rotate_Sketch_Points(xs, ys, 8, cx, cy, angle);
    Rotate_Sketch_Points(lx, ly, nl, x, y, quarter);
    Rotate_Sketch_Points(lx, ly, nl, cx, cy, angle);
    Begin_GR_Element();
    Draw_Filled_Outlined(8, xs, ys, fill_slot, fill_pattern, line_slot);
    for (int i = 0; i + 1 < nl; i += 2) Draw_GR_Line_Styled(lx[i], ly[i], lx[i + 1], ly[i + 1], line_slot, 1);
    End_GR_Element();
}

// Rectangle x1..x2, y0 - half..y0 + half along the bolt axis, turned about (x0, y0).
void Draw_Turned_Washer(double x0, double y0, double x1, double x2, double half, double angle, int fill_slot,
                        int fill_pattern, int line_slot)
{
    // Built unturned on the axis and then turned about the bolt's reference point instead of its
    // own centre, which keeps it in line with the other parts.
    double xs[4] = {x1, x1, x2, x2}, ys[4] = {y0 - half, y0 + half, y0 + half, y0 - half};
    Rotate_Sketch_Points_4(xs, ys, x0, y0, angle);
    Draw_Sketch_Polygon(4, xs, ys, fill_slot, fill_pattern, 1, line_slot);
}

}  // namespace

// (x0, y0) is the package face on the head side and the pivot for the angle; unturned, the package
// reaches from x0 to x0 - L, the head lies towards +x and the nut towards -x. Half widths are e
// for the shank, f for head and nut, o for the washers; g and n set the head and nut heights, l1
// and l2 the washers under them.
void Draw_Sketch_Bolt_Rotated(double x0, double y0, double L, double e, double f, double g, double n, double l1,
                              double l2, double o, double angle, int fill_slot, int fill_pattern, int outline_flag)
{
    const int A = Outline_Slot(fill_slot, outline_flag);
    const int B = outline_flag < 0 ? fill_slot : WASHER_SLOT;
    Begin_GR_Element();
    Set_GR_Palette_Colour(fill_slot);
    Set_GR_Fill_Pattern(fill_pattern);
    // Shank from the head-side washer's outer face to the nut-side washer's outer face.
    double xs[4] = {x0 + l1, x0 - L - l2, x0 - L - l2, x0 + l1}, ys[4] = {y0 - e, y0 - e, y0 + e, y0 + e};
    Rotate_Sketch_Points_4(xs, ys, x0, y0, angle);
    Draw_GR_Filled_Polygon(4, xs, ys);
    // Only the two long edges are drawn, since the shank's ends lie where head and nut sit on
    // their washers.
    Draw_GR_Line_Styled(xs[0], ys[0], xs[1], ys[1], A, 1);
    Draw_GR_Line_Styled(xs[2], ys[2], xs[3], ys[3], A, 1);
    if (l1 > 0) Draw_Turned_Washer(x0, y0, x0, x0 + l1, o, angle, B, fill_pattern, A);
    // The head: chamfer inset truncated to whole mm, 0.8 g straight and 0.4 g far chamfer,
    // growing away from the package (a three-quarter turn takes local -y to +x).
    const double W = 2 * f;
    // For W = 32 the head's inset becomes 2, while the nut below keeps 2.67.
    Draw_Turned_Head(x0 + l1, y0, 3 * PI / 2, x0, y0, angle, 0.8 * g, 0.4 * g, 0.0, W, std::trunc(W / 12),
                     fill_slot, fill_pattern, A);
    if (l2 > 0) Draw_Turned_Washer(x0, y0, x0 - L, x0 - L - l2, o, angle, B, fill_pattern, A);
    // Shank end beyond the nut's outer face, growing toward -x (local +y turned by 3 pi / 2).
    {
        // bx is the nut's outer face: L = 30, l2 = 4 and n = 12 put it at x0 - 46. From there the
        // end runs straight for 0.5 n and then narrows by k on each side over a further length k.
        const double w = 2 * e, s = 0.5 * n, k = 0.15 * w, bx = x0 - L - l2 - n;
        double ex[6] = {bx - w / 2, bx - w / 2, bx - w / 2 + k, bx + w / 2 - k, bx + w / 2, bx + w / 2};
        double ey[6] = {y0, y0 + s, y0 + s + k, y0 + s + k, y0 + s, y0};
        Rotate_Sketch_Points(ex, ey, 6, bx, y0, 3 * PI / 2);
        Rotate_Sketch_Points(ex, ey, 6, x0, y0, angle);
        Begin_GR_Element();
        Draw_Filled_Outlined(6, ex, ey, fill_slot, fill_pattern, A);
        End_GR_Element();
    }
    // The nut on the washer's outer face, facing the other way (a quarter turn takes -y to -x).
    Draw_Turned_Head(x0 - L - l2, y0, PI / 2, x0, y0, angle, 0.7 * n, 0.15 * n, 0.15 * n, W, W / 12, fill_slot,
                     fill_pattern, A);
    End_GR_Element();
}

// Shapes go from large to small, because the washer's filling would hide a hexagon drawn earlier.
// Radii up to 0.1 leave their shape out.
void Draw_Sketch_Bolt_Plan(double x, double y, double hole_r, double hex_r, double washer_r, int head_fill_slot,
                           int fill_pattern, int line_slot, int line_code)
{
    if (head_fill_slot < 0) head_fill_slot = 0;
    int washer_fill, washer_line, hex_line;
    // With head slot 5 and line slot 0 the washer is filled and outlined in 0 and the hexagon
    // filled in 5; its outline is 5 if a hole circle is drawn, otherwise 0. With a negative line
    // slot washer and hexagon are both filled in 5 and outlined in slot 2.
    if (line_slot >= 0) {
        washer_fill = washer_line = line_slot;
        hex_line = hole_r > 0.1 ? head_fill_slot : line_slot;
    } else {
        washer_fill = head_fill_slot;
        washer_line = hex_line = 2;
    }
    if (washer_r > 0.1) Draw_Sketch_Circle(washer_fill, 59, line_code, x, y, washer_r, washer_line);
    if (hex_r > 0.1) Draw_Sketch_Hexagon(head_fill_slot, fill_pattern, line_code, x, y, hex_r, hex_line);
    if (hole_r > 0.1) {
        // The dash pattern stays in force for later lines, so the solid line is restored straight
        // after the hole circle. A negative line slot leaves that circle undrawn.
        Set_GR_Dash_Pattern(2);
        Draw_Sketch_Circle(-1, fill_pattern, line_code, x, y, hole_r, line_slot);
        Write_Sketch_Solid_Line();
    }
}

// Fill slot -1 leaves only outlines, so no shape hides another; the pattern of -1 is never set.
void Draw_Sketch_Bolt_Plan_Outline(double x, double y, double r1, double r2, double r3, int line_code, int line_slot)
{
    if (r3 > 0.1) Draw_Sketch_Circle(-1, -1, line_code, x, y, r3, line_slot);
    if (r2 > 0.1) Draw_Sketch_Hexagon(-1, -1, line_code, x, y, r2, line_slot);
    if (r1 > 0.1) Draw_Sketch_Circle(-1, -1, line_code, x, y, r1, line_slot);
}

void Draw_Sketch_Circle_Checked(double x, double y, double r, int fill_slot, int fill_pattern, int line_code,
                                int outline_slot)
{
    if (r > 0.1) Draw_Sketch_Circle(fill_slot, fill_pattern, line_code, x, y, r, outline_slot);
}

// l is the overall length including both round ends, unlike in Draw_Screen_Slot, where the length
// is the distance between the arc centres.
void Draw_Sketch_Slot_Hole(double x, double y, double w, double l, double angle_deg, int fill_slot, int fill_pattern,
                           int line_code, int outline_slot)
{
    // The 0.01 tolerance lets a round hole through when l falls just short of w by rounding; with
    // l = w both arc centres meet and the outline becomes a 16-gon with two doubled points.
    if (w < 0.1 || l < w - 0.01) return;
    double xs[18], ys[18];
    // w = 20 and l = 50 give r = 10 and c = 15, so the ends reach x = -25 and 25.
    const double r = w / 2, c = (l - w) / 2;
    for (int k = 0; k <= 8; ++k) {
        const double t = k * PI / 8;
        xs[k] = c + r * std::sin(t);
        ys[k] = -r * std::cos(t);
        // Each point of the second arc is the negative of its partner in the first. The first arc
        // ends at (c, r) and the second starts at (-c, r), so the long sides join up without
        // crossing.
        xs[9 + k] = -c - r * std::sin(t);
        ys[9 + k] = r * std::cos(t);
    }
    // The turn is made about the origin, before the shift to (x, y), so that the slot pivots on
    // its own centre.
    if (std::fabs(angle_deg) > 0.01) Rotate_Sketch_Points(xs, ys, 18, 0.0, 0.0, angle_deg * (PI / 180));
    for (int i = 0; i < 18; ++i) xs[i] += x, ys[i] += y;
    Draw_Closed_Shape(18, xs, ys, fill_slot, fill_pattern, line_code, outline_slot);
}

