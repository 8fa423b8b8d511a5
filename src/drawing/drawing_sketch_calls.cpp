// Sketch primitives of the printed joint drawing: polygons, weld triangles and labels, bolt
// views and the plain profile cross-section, each one element of the graphic stream.

#include "drawing/drawing_sketch_calls.h"

#include "drawing/drawing_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"

namespace {

// Draws the basic shapes of the joint drawing into the open graphic stream, with y growing
// downward. Rectangles, bands, bolt shanks, washers and the section outline are reduced to corner
// lists and end in Draw_Elevation_Polygon, which fills first and then lays the edges over the
// fill. Pieces seen at an angle are built in upright coordinates and turned about their reference
// point by Turn_Elevation_Point before drawing. The side view of a bolt goes from
// Draw_Elevation_Bolt_Side through Draw_Elevation_Bolt_Rotated to the turned rectangles and heads.
// Colour and line style are state of the stream, so a piece sets its colour before drawing and a
// dashed style is set back to solid afterwards.
constexpr double PI = 3.14159265358979323846;

// Sine and cosine of a turn; within 0.001 of a quarter turn those of the quarter turn itself.
void Turn_Sine_Cosine(double angle, double* s, double* c)
{
    // The angle is compared as given, not reduced to one turn first: -PI / 2 or 2 * PI matches no
    // entry and goes to sin and cos unchanged.
    const double quarters[] = {0.0, PI / 2, PI, 3 * PI / 2};
    for (double q : quarters)
        if (std::fabs(angle - q) < 0.001) angle = q;
    *s = std::sin(angle);
    *c = std::cos(angle);
}

// Fills a polygon in the given slot and pattern. The coordinates are copied, so the caller's
// arrays stay as they are for the outline drawn from them afterwards.
void Fill_Current(int n, const double* xs, const double* ys, int fill_slot, int fill_pattern)
{
    // A negative slot means no fill. The palette colour is then not set either, so an outline that
    // follows has to choose its own.
    if (fill_slot < 0 || n < 1) return;
    std::vector<double> x(xs, xs + n), y(ys, ys + n);
    Set_GR_Palette_Colour(fill_slot);
    Set_GR_Fill_Pattern(fill_pattern);
    Draw_GR_Filled_Polygon(n, x.data(), y.data());
}

void Write_Solid_Line()
{
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 0, " ", 0);
}

// Steps shared by the single and the double weld label; `both` draws the two-sided symbol.
void Draw_Weld_Label(double x, double y, double a, int direction, double size, int fill_slot, int width_code,
                     int outline_slot, bool both)
{
    // A weld without thickness gets no label, and a direction outside 0 to 3 has no knee position;
    // both leave the stream untouched because no element has been opened yet.
    if (a < 0.001 || direction < 0 || direction > 3) return;
    // Every length of the symbol is a multiple of u, so it grows with size and not with the weld:
    // at size 10, u is 1 and the fillet triangle is 2 by 2.
    const double u = 0.1 * size;
    Begin_GR_Element();
    if (width_code >= 0) Fprintf_If_Open(GR_Stream, " 4 %d\n", width_code);
    Write_Solid_Line();
    // Directions 0 and 3 put the knee to the right, 1 and 2 to the left; 0 and 1 put it above the
    // weld, 2 and 3 below. This is the same numbering as the quadrants of the weld triangle.
    const bool right = direction == 0 || direction == 3;
    const double dx = right ? u : -u;
    // The two-sided symbol reaches 2u below the reference line. With the knee 3u above the weld
    // its lowest corner still stays u clear of the weld point; the single symbol has nothing below
    // the line, so u is enough.
    const double dy = direction <= 1 ? (both ? -3 * u : -u) : 3 * u;
    const double kx = x + dx, ky = y + dy;
    // A two-digit number needs a longer line. The limit lies just below the value from which
    // "%.0lf" rounds up to 10: 9.6 prints as a10 and gets 6u, while 9 gets 5u.
    const double reach = a > 9.45 ? 6 * u : 5 * u;
    const double ex = right ? kx + reach : kx - reach;
    Draw_GR_Line_Styled(x, y, kx, ky, outline_slot, width_code);
    // A negative width_code drops the reference line and the fillet symbol; the leader above and
    // the text below are still written.
    if (width_code >= 0) Draw_GR_Line_Styled(kx, ky, ex, ky, outline_slot, width_code);
    Set_GR_Palette_Colour(0);
    Draw_GR_Text_Printf(kx, ky, 2, right ? 3 : 1, "a%.0lf", a);
    if (width_code >= 0) {
        // The triangle has its tip at the far end of the reference line and its base 2u back
        // toward the knee, so the sign of back follows the side on which the label lies.
        const double back = right ? -2 * u : 2 * u;
        double tx[3] = {ex, ex + back, ex + back}, ty[3] = {ky, ky - 2 * u, ky};
        Fill_Current(3, tx, ty, fill_slot, 64);
        Set_GR_Palette_Colour(outline_slot);
        Draw_GR_Outline(3, tx, ty);
        if (both) {
            // The two-sided triangle has the same tip but a base from 2u above to 2u below the
            // line. It therefore contains the single triangle drawn just before it.
            double bx[3] = {ex, ex + back, ex + back}, by[3] = {ky, ky - 2 * u, ky + 2 * u};
            Fill_Current(3, bx, by, fill_slot, 64);
            Set_GR_Palette_Colour(outline_slot);
            Draw_GR_Outline(3, bx, by);
        }
    }
    End_GR_Element();
}

// Head or nut of a bolt in a turned view: a hexagon seen across the corners, width w, straight
// length s and a chamfer cf at its far end, laid along the local +x from the bearing point.
void Draw_Turned_Head(double x0, double y0, double angle, double w, double s, double cf, int fill_slot,
                      int fill_pattern, int line_slot)
{
    // The corners at the far face are cut in by a twelfth of the width, in whole units: w = 30
    // gives 2 and a far face 26 wide. Below w = 12 the result is 0 and the head stays a plain
    // rectangle of length s + cf.
    const double k = std::trunc(w / 12.0);
    double xs[6] = {0, s, s + cf, s + cf, s, 0};
    double ys[6] = {-w / 2, -w / 2, -w / 2 + k, w / 2 - k, w / 2, w / 2};
    // The local corners are moved to the bearing point first, because Turn_Elevation_Point expects
    // absolute coordinates and turns about that same point.
    for (int i = 0; i < 6; ++i) {
        xs[i] += x0;
        ys[i] += y0;
        Turn_Elevation_Point(x0, y0, angle, &xs[i], &ys[i]);
    }
    Begin_GR_Element();
    Fill_Current(6, xs, ys, fill_slot, fill_pattern);
    Set_GR_Palette_Colour(line_slot);
    Draw_GR_Outline(6, xs, ys);
    // A hexagon seen across its corners shows its two middle edges a quarter of the width from the
    // axis. They end at s, where the chamfer begins, and take the line colour set for the outline.
    for (double q : {-w / 4, w / 4}) {
        double lx[2] = {x0, x0 + s}, ly[2] = {y0 + q, y0 + q};
        for (int i = 0; i < 2; ++i) Turn_Elevation_Point(x0, y0, angle, &lx[i], &ly[i]);
        Draw_GR_Line(lx[0], ly[0], lx[1], ly[1]);
    }
    End_GR_Element();
}

// Rectangle along the turned axis from u1 to u2, measured from (x0, y0), with half height h.
// Negative distances are allowed and u1 may exceed u2, which only reverses the order of the
// corners.
void Draw_Turned_Rect(double x0, double y0, double angle, double u1, double u2, double h, int fill_slot,
                      int fill_pattern, int line_slot)
{
    double xs[4] = {x0 + u1, x0 + u2, x0 + u2, x0 + u1}, ys[4] = {y0 - h, y0 - h, y0 + h, y0 + h};
    for (int i = 0; i < 4; ++i) Turn_Elevation_Point(x0, y0, angle, &xs[i], &ys[i]);
    Draw_Elevation_Polygon(4, xs, ys, fill_slot, fill_pattern, 1, line_slot);
}

}  // namespace

void Turn_Elevation_Point(double cx, double cy, double angle, double* x, double* y)
{
    double s, c;
    Turn_Sine_Cosine(angle, &s, &c);
    // Both differences are taken before *x is overwritten, since the new y needs the old x. A
    // quarter turn about the origin takes (1, 0) to (0, -1), which is upward on paper.
    const double dx = *x - cx, dy = *y - cy;
    *x = cx + dx * c + dy * s;
    *y = cy - dx * s + dy * c;
}

void Draw_Elevation_Polygon(int n, const double* xs, const double* ys, int fill_slot, int fill_pattern, int width_code,
                         int outline_slot)
{
    Begin_GR_Element();
    Fill_Current(n, xs, ys, fill_slot, fill_pattern);
    // The outline needs both a width code and a slot that are not negative. The index i % n closes
    // the ring: with n = 4 the last edge runs from corner 3 back to corner 0.
    if (width_code >= 0 && outline_slot >= 0)
        for (int i = 1; i <= n; ++i)
            Draw_GR_Line_Styled(xs[i - 1], ys[i - 1], xs[i % n], ys[i % n], outline_slot, width_code);
    End_GR_Element();
}

void Draw_Elevation_Rect(double x1, double y1, double x2, double y2, int fill_slot, int fill_pattern, int width_code,
                      int outline_slot)
{
    // The corners run round the rectangle, so the two given points may be any pair of opposite
    // corners in either order.
    const double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    Draw_Elevation_Polygon(4, xs, ys, fill_slot, fill_pattern, width_code, outline_slot);
}

void Draw_Elevation_Thick_Segment(double x1, double y1, double x2, double y2, double w, double h, int fill_slot,
                               int fill_pattern, int width_code, int outline_slot)
{
    // Both ends are shifted by the same vector, so the offset has to cross the segment: from (0,
    // 0) to (100, 0) with w = 0 and h = 10 the band runs from y = -5 to 5, but with h = 0 it has
    // no area.
    const double xs[4] = {x1 - w / 2, x2 - w / 2, x2 + w / 2, x1 + w / 2};
    const double ys[4] = {y1 - h / 2, y2 - h / 2, y2 + h / 2, y1 + h / 2};
    Draw_Elevation_Polygon(4, xs, ys, fill_slot, fill_pattern, width_code, outline_slot);
}

void Draw_Elevation_Rect_Rotated(double x, double y, double w, double h, double angle, int fill_slot, int fill_pattern,
                              int width_code, int outline_slot)
{
    double xs[4] = {x + w / 2, x + w / 2, x - w / 2, x - w / 2}, ys[4] = {y + h / 2, y - h / 2, y - h / 2, y + h / 2};
    for (int i = 0; i < 4; ++i) Turn_Elevation_Point(x, y, angle, &xs[i], &ys[i]);
    Begin_GR_Element();
    Fill_Current(4, xs, ys, fill_slot, fill_pattern);
    // Here width_code merely switches the outline on or off. Draw_GR_Outline is given no width,
    // unlike the styled lines of Draw_Elevation_Polygon.
    if (width_code >= 0 && outline_slot >= 0) {
        Set_GR_Palette_Colour(outline_slot);
        Draw_GR_Outline(4, xs, ys);
    }
    End_GR_Element();
}

void Draw_Elevation_Weld_Triangle_At(double x, double y, double a, double t1, double dt, int fill_slot, int width_code,
                                  int outline_slot)
{
    if (a < 0.001) return;
    const double t2 = t1 + dt;
    const double c1 = Snap_Unit_Value(std::cos(t1)), s1 = Snap_Unit_Value(std::sin(t1));
    const double c2 = Snap_Unit_Value(std::cos(t2)), s2 = Snap_Unit_Value(std::sin(t2));
    // The sines are subtracted because y grows downward, so a positive angle points up on paper. a
    // is the leg, not the throat: a right-angled fillet with throat 5 needs a leg of about 7.07.
    double xs[3] = {x, x + a * c1, x + a * c2}, ys[3] = {y, y - a * s1, y - a * s2};
    Begin_GR_Element();
    Fill_Current(3, xs, ys, fill_slot, 64);
    if (width_code >= 0) {
        Draw_GR_Line_Styled(xs[0], ys[0], xs[1], ys[1], outline_slot, width_code);
        Draw_GR_Line_Styled(xs[0], ys[0], xs[2], ys[2], outline_slot, width_code);
        Draw_GR_Line_Styled(xs[1], ys[1], xs[2], ys[2], outline_slot, width_code);
    }
    End_GR_Element();
}

void Draw_Elevation_Weld_Triangle(double x, double y, double a, int quadrant, int fill_slot, int width_code,
                               int outline_slot)
{
    if (a < 0.001 || quadrant < 0 || quadrant > 3) return;
    // Each quadrant starts a quarter turn after the one before: quadrant 1 has its legs at PI / 2
    // and PI, thus upward and to the left.
    Draw_Elevation_Weld_Triangle_At(x, y, a, quadrant * PI / 2, PI / 2, fill_slot, width_code, outline_slot);
}

void Draw_Elevation_Weld_Label(double x, double y, double a, int direction, double size, int fill_slot, int width_code,
                            int outline_slot)
{
    Draw_Weld_Label(x, y, a, direction, size, fill_slot, width_code, outline_slot, false);
}

void Draw_Elevation_Weld_Label_Double(double x, double y, double a, int direction, double size, int fill_slot,
                                   int width_code, int outline_slot)
{
    Draw_Weld_Label(x, y, a, direction, size, fill_slot, width_code, outline_slot, true);
}

void Draw_Elevation_Bolt_Side(double a, double b, double c, double d, double e, double f, double g, double h, double l,
                           double m, double o, int orientation, int fill_slot, int fill_pattern, int outline_flag)
{
    // An unknown orientation has no entry in the angle table below. The element written for it
    // holds a colour and a pattern but no shape.
    if (orientation < 0 || orientation > 3) {
        Begin_GR_Element();
        Set_GR_Palette_Colour(fill_slot);
        Set_GR_Fill_Pattern(fill_pattern);
        End_GR_Element();
        return;
    }
    // Orientation 0 lays the head toward +x, 1 toward smaller y, 2 toward -x, 3 toward larger y;
    // the head of the side view is g long, that of the turned view 1.2 g.
    const double angle[] = {0.0, PI / 2, PI, 3 * PI / 2};
    // The point (c, d) counts only by its distance from (a, b). The direction of the axis comes
    // from the orientation, so the nut side lies opposite the head wherever (c, d) is.
    const double L = std::hypot(c - a, d - b);
    // The turned head is 0.8 g + 0.4 g long, so g is divided by 1.2 to keep the given height: 12
    // is passed on as 10 and drawn as 8 + 4.
    Draw_Elevation_Bolt_Rotated(a, b, L, e, f, g / 1.2, h, l, m, o, angle[orientation], fill_slot, fill_pattern,
                             outline_flag);
}

void Draw_Elevation_Bolt_Rotated(double x0, double y0, double L, double e, double f, double g, double n, double l1,
                              double l2, double o, double angle, int fill_slot, int fill_pattern, int outline_flag)
{
    // A negative outline_flag draws the whole bolt in its fill slot, washers and lines included.
    // Otherwise lines take slot 0 and washers slot 13.
    const int line_slot = outline_flag < 0 ? fill_slot : 0;
    const int washer_slot = outline_flag < 0 ? fill_slot : 13;
    Begin_GR_Element();
    Set_GR_Palette_Colour(fill_slot);
    Set_GR_Fill_Pattern(fill_pattern);
    // Shank from the head-side washer to beyond the nut-side washer, laid along local +x = head.
    Draw_Turned_Rect(x0, y0, angle, l1, -L - l2, e, fill_slot, fill_pattern, line_slot);
    // Washers, head and nut come after the shank and so lie over it. The head-side washer stands
    // outside the package, from the face at 0 to l1.
    if (l1 > 0) Draw_Turned_Rect(x0, y0, angle, 0, l1, o, washer_slot, fill_pattern, line_slot);
    // The bearing point is moved by l1 along the turned axis, with the sine subtracted as in
    // Turn_Elevation_Point. Without this step the head would sit inside its washer.
    Draw_Turned_Head(x0 + l1 * std::cos(angle), y0 - l1 * std::sin(angle), angle, 2 * f, 0.8 * g, 0.4 * g, fill_slot,
                     fill_pattern, line_slot);
    if (l2 > 0) Draw_Turned_Rect(x0, y0, angle, -L, -L - l2, o, washer_slot, fill_pattern, line_slot);
    // Distance from the head-side face to the outer face of the nut-side washer. With L = 40, l2 =
    // 3 and n = 16 the nut reaches from 43 to 59 and the bolt's end from there to 67.
    const double nut = L + l2;
    Draw_Turned_Rect(x0, y0, angle, -nut - n, -nut - 1.5 * n, e, fill_slot, fill_pattern, line_slot);
    // The nut is drawn as a head turned by a further half turn, so that its local +x points away
    // from the plates. Its two parts add up to n.
    Draw_Turned_Head(x0 - nut * std::cos(angle), y0 + nut * std::sin(angle), angle + PI, 2 * f, 0.85 * n,
                     0.15 * n, fill_slot, fill_pattern, line_slot);
    End_GR_Element();
}

void Draw_Elevation_Bolt_Plan(double x, double y, double hole_r, double hex_r, double washer_r, int head_fill_slot,
                           int fill_pattern, int line_slot, int width_code)
{
    // In this view a negative head slot does not mean unfilled: it becomes slot 0.
    if (head_fill_slot < 0) head_fill_slot = 0;
    const bool hole = hole_r > 0.1;
    // A given line_slot both fills and outlines the washer. The hexagon's edge then uses the
    // head's own slot if a hole is drawn, else line_slot. Without a line_slot the washer takes the
    // head's fill and all lines use slot 2.
    const int washer_fill = line_slot >= 0 ? line_slot : head_fill_slot;
    const int washer_line = line_slot >= 0 ? line_slot : 2;
    const int hex_line = line_slot >= 0 ? (hole ? head_fill_slot : line_slot) : 2;
    // Washer, hexagon and hole are drawn from back to front; a radius of 0.1 or less leaves its
    // part out.
    if (washer_r > 0.1) Draw_GR_Circle_Styled(x, y, washer_r, washer_fill, 59, width_code, washer_line);
    if (hex_r > 0.1) {
        double xs[6], ys[6];
        for (int i = 0; i < 6; ++i) {
            // hex_r reaches from the centre to a corner. The first corner lies at 30 degrees, so
            // two corners point straight up and down and the flats stand upright about 0.866 hex_r
            // to either side.
            xs[i] = x + hex_r * std::cos(PI / 6 + i * PI / 3);
            ys[i] = y + hex_r * std::sin(PI / 6 + i * PI / 3);
        }
        Draw_Elevation_Polygon(6, xs, ys, head_fill_slot, fill_pattern, width_code, hex_line);
    }
    if (hole) {
        Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
        Draw_GR_Circle_Styled(x, y, hole_r, -1, 0, width_code, line_slot >= 0 ? line_slot : 2);
        Write_Solid_Line();
    }
}

void Clear_Elevation_Options(Elevation_Options_Record* options)
{
    // Clearing bytewise requires the record to stay plain data. Zero already means a fitted window
    // of its own and no stiffeners.
    std::memset(options, 0, sizeof *options);
    options->outline_slot = 0;
    // Slot 0 is a valid colour, so "no fill" has to be set to -1 explicitly.
    options->fill_slot = -1;
}

namespace {

// Outline of the section with its upper edge's middle at (x, y): I shapes as twelve corners,
// anything else as its bounding rectangle.
int Build_Section_Outline(const Profile_Record* p, double x, double y, double* xs, double* ys)
{
    // A missing upper flange is taken as wide as the web, a missing lower one as wide as the
    // upper: B_FO = 0, T_W = 8 and B_FU = 100 give 8 above and 100 below.
    const double bo = p->B_FO > 0.001 ? p->B_FO : p->T_W, bu = p->B_FU > 0.001 ? p->B_FU : bo;
    if (!Is_Profile_Type_In_Group(4, p->Shape_Type)) {
        const double b = std::max(bo, bu);
        const double px[4] = {x - b / 2, x + b / 2, x + b / 2, x - b / 2}, py[4] = {y, y, y + p->H, y + p->H};
        std::copy(px, px + 4, xs);
        std::copy(py, py + 4, ys);
        return 4;
    }
    const double tw = p->T_W / 2, h = p->H, to = p->T_FO, tu = p->T_FU;
    // The corners run from the upper left to the right and back up the left side. The caller's
    // arrays need room for twelve values even though other shapes use four.
    const double px[12] = {x - bo / 2, x + bo / 2, x + bo / 2, x + tw, x + tw, x + bu / 2,
                           x + bu / 2, x - bu / 2, x - bu / 2, x - tw, x - tw, x - bo / 2};
    const double py[12] = {y, y, y + to, y + to, y + h - tu, y + h - tu, y + h, y + h, y + h - tu, y + h - tu, y + to,
                           y + to};
    std::copy(px, px + 12, xs);
    std::copy(py, py + 12, ys);
    return 12;
}

}  // namespace

double Draw_Elevation_Profile_Section(FILE* list, const Profile_Record* profile, double x, double y,
                                   const Elevation_Options_Record* options)
{
    // Without a profile or a height nothing is drawn, and the 0.0 returned tells the caller that
    // there is no scale.
    if (!profile || profile->H < 0.001) return 0.0;
    const double b = std::max({profile->B_FO, profile->B_FU, profile->T_W});
    double k = options->scale;
    const bool own_window = k < 0.001;
    if (own_window) {
        if (!list) return 0.0;
        // Calc_Sketch_Scale yields cm of paper per mm, hence the reciprocal. The 0.4 cm taken off
        // each side of the 16 by 5 cm space returns as the margin of 0.2 k all round the window.
        k = 1.0 / Calc_Sketch_Scale(b, profile->H, 16.0 - 0.4, 5.0 - 0.4, 1);
        // In a window of its own the section stands at the window's origin, so the caller's x and
        // y are replaced.
        x = b / 2;
        y = 0;
        Init_Plot_Palette();
        Open_Drawing_Figure(list, -0.2 * k, profile->H + 0.2 * k, b + 0.2 * k, -0.2 * k, 1 / k);
    }
    double xs[12], ys[12];
    const int n = Build_Section_Outline(profile, x, y, xs, ys);
    Draw_Elevation_Polygon(n, xs, ys, options->fill_slot, 26, options->fill_switch > 0 ? 2 : 1, options->outline_slot);
    if (options->stiffener_count > 0 && options->stiffener_plate.T > 0.001 &&
        Is_Profile_Type_In_Group(4, profile->Shape_Type)) {
        // The rib across the web seen edge-on: between the flanges, beside the web on both faces.
        const double t = options->stiffener_plate.T;
        // Free width beside the web, limited by the narrower flange: flanges of 200 and 180 with a
        // web of 10 give 85 on either side.
        const double w = (std::min(profile->B_FO, profile->B_FU) - profile->T_W) / 2;
        for (double side : {-1.0, 1.0}) {
            const double x0 = x + side * profile->T_W / 2;
            Draw_Elevation_Rect(x0, y + profile->T_FO, x0 + side * w, y + profile->H - profile->T_FU, 15, 26,
                             t > 0 ? 1 : -1, 0);
        }
    }
    // A window that the caller opened stays open, so that more can be drawn into it.
    if (own_window) Close_Drawing_Figure();
    return k;
}
