// Outline polygons of the profile kinds: every rounded corner is five points (two ends and three
// between at 22.5, 45 and 67.5 degrees), so the point count of a kind never depends on radii.
#include "sketch/sketch_outline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graphics/plot_palette.h"
#include "material/material.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "sketch/sketch_primitives.h"

namespace {

// Quarter turns further down are PI / 2, and a step of the 16-sided circle is PI / 8.
constexpr double PI = 3.14159265358979323846;
// Sines of 22.5, 45 and 67.5 degrees. Since cos 22.5 is sin 67.5, the same three values read
// backwards serve as the cosines.
constexpr double S225 = 0.3826834323650898, S45 = 0.7071067811865475, S675 = 0.9238795325112867;

// Builds in mm (scale 0) or in screen pixels (scale in px per mm): there every length becomes
// R(s L) on its own and the arc points are rounded from the pixel radius.
struct Builder {
    double* xs;
    double* ys;
    double scale = 0.0;
    int n = 0;
    // Callers convert each length before they add or subtract it, so equal thicknesses get equal
    // pixel widths wherever they lie in the section.
    double L(double v) const { return scale > 0.0 ? Round_To_Int_Bias(scale * v) : v; }
    void Add(double x, double y)
    {
        xs[n] = x;
        ys[n] = y;
        ++n;
    }
    // The three points between the ends of a quarter circle about (cx, cy) from the first end
    // (cx + v1) toward the second (cx + v2); a radius of 0 puts them all on the centre.
    void Arc(double cx, double cy, double v1x, double v1y, double v2x, double v2y)
    {
        // v1 and v2 are perpendicular and equally long, so c v1 + s v2 stays on the circle. With
        // v1 = (-10, 0) and v2 = (0, 10) the 45 degree point lies at (-7.07, 7.07) from the
        // centre.
        const double c[3] = {S675, S45, S225}, s[3] = {S225, S45, S675};
        for (int k = 0; k < 3; ++k) {
            if (scale > 0.0)
                Add(cx + Round_To_Int_Bias(v1x * c[k] + v2x * s[k]), cy + Round_To_Int_Bias(v1y * c[k] + v2y * s[k]));
            else
                Add(cx + v1x * c[k] + v2x * s[k], cy + v1y * c[k] + v2y * s[k]);
        }
    }
    // Appends P(n-1) .. P0 mirrored at x = axis (mirror_x) or y = axis.
    void Mirror_Back(double axis, bool in_x)
    {
        // Walking backwards makes the first new point the image of the last one, so the outline
        // runs on without a jump and closes at P0. With the axis at x = 100 a point at 60 gets its
        // image at 140.
        const int m = n;
        for (int i = m - 1; i >= 0; --i) Add(in_x ? 2 * axis - xs[i] : xs[i], in_x ? ys[i] : 2 * axis - ys[i]);
    }
};

struct Corners {
    double c_o, c_u, r_t;
};

// The toe limit is tested in mm before the conversion, so it does not depend on the scale. A
// radius of 0 collapses the arc onto the corner but keeps its five points.
Corners Get_Corners(const Profile_Record* p, const Builder& b)
{
    Corners c{};
    Get_Profile_Corner_Sizes(p, &c.c_o, &c.c_u, &c.r_t);
    if (c.r_t <= 0.01) c.r_t = 0.0;  // toe roundings only above 0.01 mm
    return {b.L(c.c_o), b.L(c.c_u), b.L(c.r_t)};
}

// Upper-left half of an I or T section from P0 to P10.
void Add_Flange_Web_Upper(Builder& b, const Profile_Record* p, const Corners& c, double x0, double y0)
{
    // y grows from the upper flange to the lower one. For x0 = y0 = 0, B_FO 200, T_W 10 and T_FO
    // 15 the flange edge is at x = -100, the web face at -5 and the flange underside at y = 15.
    const double xL = x0 - b.L(p->B_FO / 2), xW = x0 - b.L(p->T_W / 2), yF = y0 + b.L(p->T_FO);
    b.Add(xL, y0);
    b.Add(xL, yF - c.r_t);
    b.Arc(xL + c.r_t, yF - c.r_t, -c.r_t, 0, 0, c.r_t);
    b.Add(xL + c.r_t, yF);
    b.Add(xW - c.c_o, yF);
    // A rolled section gets the concave root fillet. A welded one repeats the square corner three
    // times, which keeps the 11 points of this half whichever way it is made.
    if (p->Rolled)
        b.Arc(xW - c.c_o, yF + c.c_o, 0, -c.c_o, c.c_o, 0);
    else
        for (int k = 0; k < 3; ++k) b.Add(xW, yF);
    b.Add(xW, yF + c.c_o);
}

// Eleven points from the upper half and eleven for the lower flange, which has its own width and
// thickness, describe the left side from top to bottom; mirroring at x0 gives 44.
void Build_I(Builder& b, const Profile_Record* p, const Corners& c, double x0, double y0)
{
    Add_Flange_Web_Upper(b, p, c, x0, y0);
    // The lower flange starts at L(H) - L(T_FU), not at L(H - T_FU). In pixels it is therefore
    // exactly L(T_FU) thick, like an upper flange of the same thickness.
    const double xW = x0 - b.L(p->T_W / 2), yG = y0 + b.L(p->H) - b.L(p->T_FU), xU = x0 - b.L(p->B_FU / 2);
    b.Add(xW, yG - c.c_u);
    if (p->Rolled)
        b.Arc(xW - c.c_u, yG - c.c_u, c.c_u, 0, 0, c.c_u);
    else
        for (int k = 0; k < 3; ++k) b.Add(xW, yG);
    b.Add(xW - c.c_u, yG);
    b.Add(xU + c.r_t, yG);
    b.Arc(xU + c.r_t, yG + c.r_t, 0, -c.r_t, -c.r_t, 0);
    b.Add(xU, yG + c.r_t);
    b.Add(xU, y0 + b.L(p->H));
    b.Mirror_Back(x0, true);
}

// The web runs on to y0 + H, which gives 12 points and 24 after mirroring at x0. The flip in y
// comes last and turns the shape about its flange edge: it then reaches from y0 - H to y0, and a
// caller who wants it elsewhere must move y0.
void Build_T(Builder& b, const Profile_Record* p, const Corners& c, double x0, double y0, int mirror_y)
{
    Add_Flange_Web_Upper(b, p, c, x0, y0);
    b.Add(x0 - b.L(p->T_W / 2), y0 + b.L(p->H));
    b.Mirror_Back(x0, true);
    if (mirror_y)
        for (int i = 0; i < b.n; ++i) b.ys[i] = 2 * y0 - b.ys[i];
}

// The reference point is the back of the web at mid-height. Twelve points lead from the inner web
// face round the upper flange to the back and are mirrored at y0, so the lower flange takes B_FO
// and T_FO as well; B_FU and T_FU are not read.
void Build_Channel(Builder& b, const Profile_Record* p, const Corners& c, double x0, double y0, int mirror_x)
{
    // With y0 = 0, H 200 and T_FO 11 the inner face of the upper flange lies at y = -100 + 11 =
    // -89.
    const double yF = y0 - b.L(p->H / 2) + b.L(p->T_FO), xW = x0 + b.L(p->T_W), xF = x0 + b.L(p->B_FO);
    const double c_o = c.c_o, r_t = c.r_t;
    b.Add(xW, yF + c_o);
    if (p->Rolled)
        b.Arc(xW + c_o, yF + c_o, -c_o, 0, 0, -c_o);
    else
        for (int k = 0; k < 3; ++k) b.Add(xW, yF);
    b.Add(xW + c_o, yF);
    b.Add(xF - r_t, yF);
    b.Arc(xF - r_t, yF - r_t, 0, r_t, r_t, 0);
    b.Add(xF, yF - r_t);
    b.Add(xF, y0 - b.L(p->H / 2));
    b.Add(x0, y0 - b.L(p->H / 2));
    b.Mirror_Back(y0, false);
    if (mirror_x)
        for (int i = 0; i < b.n; ++i) b.xs[i] = 2 * x0 - b.xs[i];
}

// The upper flange points to smaller x and the lower one to larger x. A point reflection, unlike
// Mirror_Back, keeps the order of the points, so the copy continues down the other web face. Its
// loop count of 12 is the number of points added before it and must change with them.
void Build_Z(Builder& b, const Profile_Record* p, const Corners& c, double x0, double y0)
{
    const double xW = x0 - b.L(p->T_W / 2), yF = y0 + b.L(p->T_FO), xT = x0 - b.L(p->B_FO / 2);
    b.Add(xW, yF + c.c_o);
    if (p->Rolled)
        b.Arc(xW - c.c_o, yF + c.c_o, c.c_o, 0, 0, -c.c_o);
    else
        for (int k = 0; k < 3; ++k) b.Add(xW, yF);
    b.Add(xW - c.c_o, yF);
    b.Add(xT + c.r_t, yF);
    b.Arc(xT + c.r_t, yF - c.r_t, 0, c.r_t, -c.r_t, 0);
    b.Add(xT, yF - c.r_t);
    b.Add(xT, y0);
    b.Add(x0 + b.L(p->T_W / 2), y0);
    // The lower half is the point reflection through the middle of the web height.
    for (int i = 0; i < 12; ++i) b.Add(2 * x0 - b.xs[i], 2 * y0 + b.L(p->H) - b.ys[i]);
}

// Built lying down about the heel (x0, y0): the leg H with thickness T_W runs toward larger x, the
// leg B_FO with thickness T_FO toward smaller y. Build_Sketch_Outline adds the quarter turn that
// brings the leg H parallel to y. The outline has 18 points.
void Build_Angle(Builder& b, const Profile_Record* p, const Corners& c, double x0, double y0, int mirror_y,
                 int mirror_x)
{
    const double h = b.L(p->H), t1 = b.L(p->T_W), b2 = b.L(p->B_FO), t2 = b.L(p->T_FO), r_t = c.r_t, c_o = c.c_o;
    b.Add(x0, y0 - b2);
    b.Add(x0, y0);
    b.Add(x0 + h, y0);
    b.Add(x0 + h, y0 - t1 + r_t);
    b.Arc(x0 + h - r_t, y0 - t1 + r_t, r_t, 0, 0, -r_t);
    b.Add(x0 + h - r_t, y0 - t1);
    b.Add(x0 + t2 + c_o, y0 - t1);
    if (p->Rolled)
        b.Arc(x0 + t2 + c_o, y0 - t1 - c_o, 0, c_o, -c_o, 0);
    else
        for (int k = 0; k < 3; ++k) b.Add(x0 + t2, y0 - t1);
    b.Add(x0 + t2, y0 - t1 - c_o);
    b.Add(x0 + t2, y0 - b2 + r_t);
    b.Arc(x0 + t2 - r_t, y0 - b2 + r_t, r_t, 0, 0, -r_t);
    b.Add(x0 + t2 - r_t, y0 - b2);
    // Both flips are about the heel, which therefore stays at (x0, y0) for any combination of the
    // switches.
    for (int i = 0; i < b.n; ++i) {
        if (mirror_y) b.ys[i] = 2 * y0 - b.ys[i];
        if (mirror_x) b.xs[i] = 2 * x0 - b.xs[i];
    }
}

// A trough open at the side y0 + H: four points for the left web and half the upper flange, eight
// after mirroring.
void Build_Trapezoid(Builder& b, const Profile_Record* p, double x0, double y0)
{
    const double alpha = Calc_Profile_Web_Angle(p);
    // Horizontal width of the sloping web. For T_W 10 and an angle of 60 degrees it is 10 / 0.5 =
    // 20; for an upright web it is T_W itself.
    const double w = b.L(p->T_W / std::cos(alpha));
    b.Add(x0 - b.L(p->B_FO / 2), y0);
    b.Add(x0 - b.L(p->B_FU / 2), y0 + b.L(p->H));
    // This point and the next read xs[1] and xs[0], so the two outer corners must be added first.
    // The inner upper corner is shifted by T_FO tan(alpha) because the web has already moved
    // sideways over the flange thickness.
    b.Add(b.xs[1] + w, y0 + b.L(p->H));
    b.Add(b.xs[0] + w - b.L(p->T_FO * std::tan(alpha)), y0 + b.L(p->T_FO));
    b.Mirror_Back(x0, true);
}

// One closed rectangle with rounded corners of radius r, right half built and mirrored.
void Build_Rounded_Rect(Builder& b, double x0, double xR, double top, double bottom, double r)
{
    // Ten points run from the top edge round the right side to the bottom edge, and mirroring at
    // x0 gives 20. A radius of 0 leaves a plain rectangle that still has 20 points.
    b.Add(xR - r, top);
    b.Arc(xR - r, top + r, 0, -r, r, 0);
    b.Add(xR, top + r);
    b.Add(xR, bottom - r);
    b.Arc(xR - r, bottom - r, r, 0, 0, r);
    b.Add(xR - r, bottom);
    b.Mirror_Back(x0, true);
}

// Gives two separate closed loops: b takes the outer contour with the flange overhangs (12
// points), cell the four corners of the space between the webs. B_FO and B_FU are measured between
// the outer web faces, so B_FO 1000 with B_UO 50 puts the upper flange edges at 550 on either side
// of x0.
void Build_Box(Builder& b, Builder& cell, const Profile_Record* p, double x0, double y0)
{
    const double xo = x0 - b.L(p->B_FO / 2), xu = x0 - b.L(p->B_FU / 2), yF = y0 + b.L(p->T_FO);
    const double yG = y0 + b.L(p->H) - b.L(p->T_FU);
    const double w = b.L(Calc_Box_Web_Width(p));
    b.Add(xo - b.L(p->B_UO), y0);
    b.Add(xo - b.L(p->B_UO), yF);
    b.Add(xo, yF);
    b.Add(xu, yG);
    b.Add(xu - b.L(p->B_UU), yG);
    b.Add(xu - b.L(p->B_UU), y0 + b.L(p->H));
    b.Mirror_Back(x0, true);
    cell.Add(xo + w, yF);
    cell.Add(2 * x0 - xo - w, yF);
    cell.Add(2 * x0 - xu - w, yG);
    cell.Add(xu + w, yG);
}

}  // namespace

// Types that share a builder differ only in the sizes of their record. An unknown type gives
// SKETCH_NONE, for which the outline functions return no points.
Sketch_Kind_Group Get_Sketch_Kind_Group(int type)
{
    switch (type) {
    case 1: return SKETCH_FLAT;
    case 2: return SKETCH_ROUND;
    case 3: return SKETCH_ANGLE;
    case 4: case 5: case 7: case 10: case 13: return SKETCH_I;
    case 6: case 12: return SKETCH_CHANNEL;
    case 8: return SKETCH_RHS;
    case 9: return SKETCH_TUBE;
    case 11: case 15: return SKETCH_T;
    case 14: return SKETCH_Z;
    case 16: return SKETCH_BOX;
    case 17: return SKETCH_TRAPEZOID;
    default: return SKETCH_NONE;
    }
}

// The ends of the quarter are left out when k0 is 0: n = 3 gives 22.5, 45 and 67.5 degrees,
// running from (x0, y0 - ry) toward (x0 + rx, y0). A negative rx or ry moves the arc into another
// quadrant.
void Calc_Quarter_Arc_Points(double x0, double y0, double rx, double ry, double* xs, double* ys, int k0, int n,
                             int order)
{
    for (int k = 1; k <= n; ++k) {
        const double t = (k0 + k) * (PI / 2) / (n + 1);
        xs[k - 1] = x0 + rx * std::sin(t);
        ys[k - 1] = y0 - ry * std::cos(t);
    }
    if (order < 0)
        for (int i = 0, j = n - 1; i < j; ++i, --j) {
            std::swap(xs[i], xs[j]);
            std::swap(ys[i], ys[j]);
        }
}

void Build_Profile_Outline(const Profile_Record* p, double x0, double y0, int mirror_y, int mirror_x,
                           Sketch_Outline* out)
{
    Build_Profile_Outline_Scaled(p, x0, y0, 0.0, mirror_y, mirror_x, out);
}

void Build_Profile_Outline_Scaled(const Profile_Record* p, double x0, double y0, double scale, int mirror_y,
                                  int mirror_x, Sketch_Outline* out)
{
    // Both builders write straight into the caller's struct and start at zero points; the counts
    // are stored at the end, and entries beyond them are not set.
    Builder b{out->xs, out->ys, scale};
    Builder inner{out->ixs, out->iys, scale};
    const Corners c = Get_Corners(p, b);
    switch (Get_Sketch_Kind_Group(p->Shape_Type)) {
    case SKETCH_FLAT: {
        const double side = mirror_x ? -b.L(p->T_W) : b.L(p->T_W);
        b.Add(x0, y0);
        b.Add(x0, y0 + b.L(p->H));
        b.Add(x0 + side, y0 + b.L(p->H));
        b.Add(x0 + side, y0);
        break;
    }
    case SKETCH_ANGLE: Build_Angle(b, p, c, x0, y0, mirror_y, mirror_x); break;
    case SKETCH_I: Build_I(b, p, c, x0, y0); break;
    case SKETCH_T: Build_T(b, p, c, x0, y0, mirror_y); break;
    case SKETCH_CHANNEL: Build_Channel(b, p, c, x0, y0, mirror_x); break;
    case SKETCH_Z: Build_Z(b, p, c, x0, y0); break;
    case SKETCH_TRAPEZOID: Build_Trapezoid(b, p, x0, y0); break;
    case SKETCH_RHS: {
        // Outer radius c_o and inner radius r_t: both 0 for a welded section.
        const double xR = x0 + b.L(p->B_FO / 2);
        Build_Rounded_Rect(b, x0, xR, y0, y0 + b.L(p->H), c.c_o);
        // The hollow is inset by T_W at the sides and by T_FO at top and bottom; T_FU is not read.
        Build_Rounded_Rect(inner, x0, xR - b.L(p->T_W), y0 + b.L(p->T_FO), y0 + b.L(p->H) - b.L(p->T_FO), c.r_t);
        break;
    }
    case SKETCH_BOX: Build_Box(b, inner, p, x0, y0); break;
    default: break;
    }
    out->n_outer = b.n;
    out->n_inner = inner.n;
}

namespace {

// Five points of a cut from its flange end to its web end: a quarter circle about (cx, cy) from
// cx + v1 to cx + v2 with the middle points at 22.5, 45 and 67.5 degrees.
void Add_Cut(double* xs, double* ys, int at, double cx, double cy, double v1x, double v1y, double v2x, double v2y)
{
    // Read backwards the table gives the sines, so entry 4 - k belongs to v2. The exact 1 and 0
    // put the first and last point precisely on the two edges.
    const double c[5] = {1, S675, S45, S225, 0};
    for (int k = 0; k < 5; ++k) {
        xs[at + k] = cx + v1x * c[k] + v2x * c[4 - k];
        ys[at + k] = cy + v1y * c[k] + v2y * c[4 - k];
    }
}

}  // namespace

void Build_Stiffener_Section(const Profile_Record* p, const Plate_Record* st, double outstand, double su, double sl,
                             int at_top, double chamfer_o, double chamfer_u, double x0, double y0, double xs[12],
                             double ys[12])
{
    const double xw = x0 - p->T_W / 2, yF = y0 + p->T_FO, yG = y0 + p->H - p->T_FU;
    // A plate width below 0.1 counts as not given and the outstand takes its place.
    const double bs = st->B >= 0.1 ? st->B : outstand;
    const double Hc = p->H - p->T_FO - p->T_FU;
    // A length that is not given or exceeds the clear height means full height. With H 300 and
    // flanges of 15 the clear height is 270, so 0 and 400 both become 270 while 200 stays.
    const double L = st->L > Hc || st->L < 0.1 ? Hc : st->L;
    xs[0] = xw - bs, ys[0] = yF;
    // Upper cut: the snipe about the corner itself, else the weld chamfer or the root fillet; a
    // negative snipe leaves the corner square.
    if (su > 0.1) {
        // Runs from the flange at (xw - su, yF) to the web at (xw, yF + su), in step with the
        // outline, which comes from the outer corner along the flange.
        Add_Cut(xs, ys, 1, xw, yF, -su, 0, 0, su);
    } else if (su < 0.0) {
        for (int i = 1; i <= 5; ++i) xs[i] = xw, ys[i] = yF;
    } else if (!p->Rolled) {
        // A straight bevel needs two points; the first is repeated so that index 6 remains the
        // start of the lower cut.
        for (int i = 1; i <= 4; ++i) xs[i] = xw - chamfer_o, ys[i] = yF;
        xs[5] = xw, ys[5] = yF + chamfer_o;
    } else {
        const double r = p->R;
        Add_Cut(xs, ys, 1, xw - r, yF + r, 0, -r, r, 0);
    }
    if (sl > 0.1) {
        // The lower cut runs the other way, from the web to the flange, because the outline now
        // goes down the web and back outward.
        Add_Cut(xs, ys, 6, xw, yG, 0, -sl, -sl, 0);
    } else if (sl < 0.0) {
        for (int i = 6; i <= 10; ++i) xs[i] = xw, ys[i] = yG;
    } else if (!p->Rolled) {
        xs[6] = xw, ys[6] = yG - chamfer_u;
        for (int i = 7; i <= 10; ++i) xs[i] = xw - chamfer_u, ys[i] = yG;
    } else {
        const double r = p->R;
        Add_Cut(xs, ys, 6, xw - r, yG - r, r, 0, 0, r);
    }
    xs[11] = xw - bs, ys[11] = yG;
    // Differences up to 0.1 still count as full height, so the cuts at both flanges are kept.
    if (L < Hc - 0.1) {
        // Shortened: the end away from the flange it stands on is straight.
        const double reach = std::min(L, Hc - std::max(sl, 0.0));
        // The five cut points at the free end collapse onto one point of the web face, which
        // removes that cut and keeps the 12 points. Hanging from yF = 15 with a reach of 200, the
        // free end lies at y = 215.
        if (at_top) {
            const double yL = yF + reach;
            for (int i = 6; i <= 10; ++i) xs[i] = xw, ys[i] = yL;
            ys[11] = yL;
        } else {
            const double yU = yG - reach;
            ys[0] = yU;
            for (int i = 1; i <= 5; ++i) xs[i] = xw, ys[i] = yU;
        }
    }
}

double Calc_Box_Web_Width(const Profile_Record* p)
{
    // c is the sideways run of one web over the clear height h_w, and the root is its sloping
    // length. With c = 300, h_w = 400 and T_W 10 the width is 10 * 500 / 400 = 12.5. Without clear
    // height T_W is returned, which avoids dividing by zero.
    const double c = (p->B_FO - p->B_FU) / 2, h_w = p->H - p->T_FO - p->T_FU;
    return h_w > 0 ? p->T_W * std::sqrt(c * c + h_w * h_w) / h_w : p->T_W;
}

void Build_Sketch_Outline(const Profile_Record* p, int mirror_y, int mirror_x, int inner, double* ref_x,
                          double* ref_y, double rotation_deg, int* count, double* xs, double* ys, double* px,
                          double* py)
{
    // Both pointers must be given, otherwise the corner is taken as (0, 0) and nothing is written
    // back.
    const bool has_ref = ref_x != nullptr && ref_y != nullptr;
    double x0 = has_ref ? *ref_x : 0.0, y0 = has_ref ? *ref_y : 0.0;
    const Sketch_Kind_Group group = Get_Sketch_Kind_Group(p->Shape_Type);
    // From the bounding box's upper left corner to the point each kind is built about.
    switch (group) {
    case SKETCH_I: case SKETCH_T: case SKETCH_Z: case SKETCH_RHS: case SKETCH_TRAPEZOID:
        // The wider flange sets the bounding box: for widths of 200 and 300 the axis lies 150 from
        // the corner.
        x0 += std::max(p->B_FO, p->B_FU) / 2;
        break;
    case SKETCH_BOX: x0 += std::max(p->B_FU + 2 * p->B_UU, p->B_FO + 2 * p->B_UO) / 2; break;
    case SKETCH_ROUND: case SKETCH_TUBE: x0 += p->H / 2; break;
    // A mirrored flat is built toward smaller x, so its start moves over by the thickness.
    case SKETCH_FLAT: if (mirror_x) x0 += p->T_W; break;
    default: break;
    }
    if (group == SKETCH_CHANNEL) y0 += p->H / 2;
    if (group == SKETCH_T && mirror_y) y0 += p->H;
    if (group == SKETCH_ANGLE) {
        rotation_deg += 90.0;
        mirror_y = !mirror_y;
    }
    int n = 0;
    if (group == SKETCH_ROUND || group == SKETCH_TUBE) {
        // H is the outer diameter. A tube with H 100 and T_W 5 has an inner radius of 45; for a
        // solid bar the inner switch has no effect.
        const double r = inner && group == SKETCH_TUBE ? p->H / 2 - p->T_W : p->H / 2;
        for (int k = 0; k < 16; ++k) {
            const double t = k * PI / 8;
            xs[k] = x0 + r * std::sin(t);
            ys[k] = y0 + p->H / 2 + r * std::cos(t);
        }
        n = 16;
    } else if (group != SKETCH_NONE) {
        Sketch_Outline o;
        Build_Profile_Outline(p, x0, y0, mirror_y, mirror_x, &o);
        // The inner loop is copied for a rectangular hollow section; other built kinds give their
        // outer loop whatever the switch says.
        const bool take_inner = inner && group == SKETCH_RHS;
        n = take_inner ? o.n_inner : o.n_outer;
        std::copy(take_inner ? o.ixs : o.xs, (take_inner ? o.ixs : o.xs) + n, xs);
        std::copy(take_inner ? o.iys : o.ys, (take_inner ? o.iys : o.ys) + n, ys);
    }
    *count = n;
    // Round shapes turn about their centre, so they stay where they are.
    const double cy = group == SKETCH_ROUND || group == SKETCH_TUBE ? y0 + p->H / 2 : y0;
    const double angle = rotation_deg * 0.017453292519943295;
    Rotate_Sketch_Points(xs, ys, n, x0, cy, angle);
    // The caller's reference point is overwritten with its turned position, so it must be set
    // again before another call. The pivot is the kind's own build point in x0 and cy, not the
    // corner that was passed in.
    if (has_ref) Rotate_Outline_Point(ref_x, ref_y, x0, cy, angle);
    if (px != nullptr && py != nullptr) Rotate_Outline_Point(px, py, x0, cy, angle);
}
