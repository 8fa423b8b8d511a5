// Printed cross-section sketch of one profile: outline and filling, welds of welded sections,
// dimensions, axis cross and the centroid and shear-centre marks.
#include "sketch/profile_sketch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "listlayout/oli_layout.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "sketch/sketch_frame.h"
#include "sketch/sketch_outline.h"
#include "sketch/sketch_primitives.h"

// Page height in cm for a sketch that opens its own window; margins are still taken off it in
// Open_Own_Window. Sketches drawn into a caller's window do not consult it.
double Sketch_Height_Limit = 5.0;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = 0.017453292519943295;
constexpr double DIM_TEXT = 0.1;
constexpr int AXES_SLOT = 10;
constexpr int WELD_SLOT = 2;

// The state of one drawing call, set up by Draw_Sketch_Profile_Section and only read by the
// drawing helpers.
struct Sketch_Work {
    const Sketch_Options_Record* o;
    const Profile_Record* p;
    Sketch_Kind_Group group;
    double x0, y0;   // reference point
    // Multiples of s are fixed distances on paper whatever the section's size: 0.48 * s is 4.8 mm
    // on the page.
    double s;        // mm per cm of page
    // Stays zero in a window of the sketch's own, because that window is turned as a whole.
    double rot;      // radians the points are turned by
    double c_o, c_u;
};

double Max_Width(const Profile_Record* p, Sketch_Kind_Group g)
{
    // The flanges of a box project beyond B_FO and B_FU on both sides: B_FU = 300 with B_UU = 20
    // counts as 340.
    if (g == SKETCH_BOX) return std::max(p->B_FU + 2 * p->B_UU, p->B_FO + 2 * p->B_UO);
    return std::max(p->B_FO, p->B_FU);
}

// Width and height of the section's bounding box (mm).
void Get_Section_Size(const Profile_Record* p, Sketch_Kind_Group g, double* W, double* H)
{
    *H = p->H;
    switch (g) {
    case SKETCH_I: case SKETCH_TRAPEZOID: *W = Max_Width(p, g); break;
    // An angle lies on its side: the leg of length H runs along x and the one of length B_FO along
    // y, so the two sizes change places.
    case SKETCH_ANGLE: *W = p->H; *H = p->B_FO; break;
    case SKETCH_FLAT: *W = p->T_W; break;
    case SKETCH_ROUND: case SKETCH_TUBE: *W = p->H; break;
    case SKETCH_BOX: *W = Max_Width(p, g); break;
    default: *W = p->B_FO; break;
    }
}

// Reference point that puts the bounding box of the section at the origin.
void Get_Own_Reference(const Sketch_Options_Record* o, const Profile_Record* p, Sketch_Kind_Group g, double* x0,
                       double* y0)
{
    *x0 = 0.0;
    *y0 = 0.0;
    // Each group has its own reference point: the middle of the upper edge for symmetric sections,
    // the back of the web at mid-height for a channel, the heel for an angle. These cases must
    // agree with where Build_Profile_Outline and the weld and dimension code assume it.
    switch (g) {
    case SKETCH_I: case SKETCH_TRAPEZOID: case SKETCH_BOX: *x0 = Max_Width(p, g) / 2; break;
    // A mirrored T extends from y0 towards smaller y, so the reference moves down by H to keep the
    // section between 0 and H.
    case SKETCH_T: *x0 = p->B_FO / 2; *y0 = o->mirror_y ? p->H : 0.0; break;
    case SKETCH_RHS: case SKETCH_Z: *x0 = p->B_FO / 2; break;
    case SKETCH_ROUND: case SKETCH_TUBE: *x0 = p->H / 2; break;
    case SKETCH_CHANNEL: *y0 = p->H / 2; break;
    // The unmirrored angle has leg 2 running from the heel to y0 - B_FO, hence the shift by B_FO;
    // mirrored, that leg runs the other way.
    case SKETCH_ANGLE: *y0 = o->mirror_y ? 0.0 : p->B_FO; break;
    case SKETCH_FLAT: *x0 = o->mirror_x ? p->T_W : 0.0; break;
    default: break;
    }
}

// Turns one point about the reference point. Coordinates are first worked out, mirrored if need
// be, in the upright position and turned last, just before drawing.
void Turn(const Sketch_Work& w, double* x, double* y)
{
    Rotate_Sketch_Point(x, y, w.x0, w.y0, w.rot);
}

void Draw_Circles(const Sketch_Work& w, int flags)
{
    const Profile_Record* p = w.p;
    const double cy = w.y0 + p->H / 2;
    const bool tube = w.group == SKETCH_TUBE;
    // A negative fill slot means outline only. Slot 0 is still a filling, but with pattern 0
    // instead of 34.
    if (w.o->fill_slot >= 0) {
        Set_GR_Palette_Colour(w.o->fill_slot);
        Set_GR_Fill_Pattern(w.o->fill_slot != 0 ? 34 : 0);
        // Ring, disc and arcs take diameters: H = 114.3 with T_W = 5 gives an inner circle of
        // 104.3.
        if (tube)
            Draw_GR_Ring(w.x0, cy, p->H, p->H - 2 * p->T_W);
        else
            Draw_GR_Disc(w.x0, cy, p->H);
    }
    Set_GR_Palette_Colour(w.o->outline_slot);
    Draw_GR_Arc(w.x0, cy, p->H, 0, 360);
    // SKETCH_OUTER_ONLY drops just the inner line; a filled tube is still drawn as a ring.
    if (tube && !(flags & SKETCH_OUTER_ONLY)) Draw_GR_Arc(w.x0, cy, p->H - 2 * p->T_W, 0, 360);
}

void Draw_Edges(int n, const double* xs, const double* ys, int slot, int code)
{
    // The modulo closes the outline: four points give the edges 0-1, 1-2, 2-3 and 3-0. With n = 0
    // nothing is drawn.
    for (int k = 1; k <= n; ++k) Draw_GR_Line_Styled(xs[k - 1], ys[k - 1], xs[k % n], ys[k % n], slot, code);
}

void Draw_Outline(const Sketch_Work& w, int flags)
{
    Sketch_Outline out{};
    // The builder takes mirror_y before mirror_x. Mirroring takes place in the upright section, so
    // both point sets are turned only afterwards.
    Build_Profile_Outline(w.p, w.x0, w.y0, w.o->mirror_y, w.o->mirror_x, &out);
    Rotate_Sketch_Points(out.xs, out.ys, out.n_outer, w.x0, w.y0, w.rot);
    Rotate_Sketch_Points(out.ixs, out.iys, out.n_inner, w.x0, w.y0, w.rot);
    if (w.o->fill_slot >= 0 && out.n_outer > 0) {
        Set_GR_Palette_Colour(w.o->fill_slot);
        Set_GR_Fill_Pattern(w.o->fill_slot != 0 ? 34 : 0);
        if (out.n_inner > 0) {
            // The ring as one polygon: the outer outline, back to its start, the inner one, closed.
            double xs[SKETCH_OUTER_POINTS + SKETCH_INNER_POINTS + 2], ys[SKETCH_OUTER_POINTS + SKETCH_INNER_POINTS + 2];
            // The two repeated start points are the reason for the extra 2 in the array size: four
            // outer and four inner points give n = 10. The step from the outer to the inner start
            // and the closing edge back coincide, so the seam encloses no area.
            int n = 0;
            for (int i = 0; i < out.n_outer; ++i, ++n) xs[n] = out.xs[i], ys[n] = out.ys[i];
            xs[n] = out.xs[0], ys[n++] = out.ys[0];
            for (int i = 0; i < out.n_inner; ++i, ++n) xs[n] = out.ixs[i], ys[n] = out.iys[i];
            xs[n] = out.ixs[0], ys[n++] = out.iys[0];
            Draw_GR_Filled_Polygon(n, xs, ys);
        } else {
            Draw_GR_Filled_Polygon(out.n_outer, out.xs, out.ys);
        }
    }
    // The edges follow the filling so that it does not cover them.
    Draw_Edges(out.n_outer, out.xs, out.ys, w.o->outline_slot, w.o->line_code);
    if (out.n_inner > 0 && !(flags & SKETCH_OUTER_ONLY))
        Draw_Edges(out.n_inner, out.ixs, out.iys, w.o->outline_slot, w.o->line_code);
}

void Draw_Leg_Numbers(const Sketch_Work& w)
{
    const Profile_Record* p = w.p;
    const double sy = w.o->mirror_y ? -1.0 : 1.0, sx = w.o->mirror_x ? -1.0 : 1.0;
    // Leg 1 along x (length h, thickness t_w), leg 2 along y (length b_fo, thickness t_fo): each
    // number halfway between the leg's faces and halfway between its tip and the heel.
    double x1 = w.x0 + sx * p->H / 2, y1 = w.y0 - sy * p->T_W / 2;
    double x2 = w.x0 + sx * p->T_FO / 2, y2 = w.y0 - sy * p->B_FO / 2;
    Turn(w, &x1, &y1);
    Turn(w, &x2, &y2);
    Draw_GR_Text_Angled(x2, y2, "2");
    Draw_GR_Text_Angled(x1, y1, "1");
}

// The weld's legs start at the corner, the first in direction t1 and the second a quarter turn
// further. With t1 = PI the first runs left along a flange and the second down the web. The corner
// is turned by Turn, so the direction needs w.rot as well.
void Draw_Corner_Weld(const Sketch_Work& w, double x, double y, double t1, double a)
{
    Turn(w, &x, &y);
    Draw_Sketch_Weld_Triangle_At(x, y, a, t1 + w.rot, PI / 2, WELD_SLOT, 1, w.o->outline_slot);
}

// Draws the joint between web and flange, which the outline of a welded section does not show as a
// line.
void Draw_Boundary(const Sketch_Work& w, double x1, double y, double x2)
{
    double ax = x1, ay = y, bx = x2, by = y;
    Turn(w, &ax, &ay);
    Turn(w, &bx, &by);
    Draw_GR_Line_Styled(ax, ay, bx, by, w.o->outline_slot, w.o->line_code);
}

// Mirrors a corner triangle's quadrant with the sketch: y flips 3<->0, 2<->1; x flips 3<->2, 0<->1.
int Mirror_Quadrant(int q, bool my, bool mx)
{
    // The two flips are independent and can be combined in either order: quadrant 3 becomes 0 by
    // the y flip and then 1 by the x flip.
    if (my) q = (q == 3) ? 0 : (q == 0) ? 3 : (q == 2) ? 1 : 2;
    if (mx) q = (q == 3) ? 2 : (q == 2) ? 3 : (q == 0) ? 1 : 0;
    return q;
}

// The thickness measured along x is passed first, the one along y second. The angle therefore
// passes T_FO before T_W, while the other sections do the reverse.
void Draw_Corner(const Sketch_Work& w, int q, double x, double y, double a, double b)
{
    Turn(w, &x, &y);
    Draw_Sketch_Corner_Triangle(q, WELD_SLOT, w.o->outline_slot, x, y, a, b, w.rot);
}

void Draw_Box_Welds(const Sketch_Work& w)
{
    const Profile_Record* p = w.p;
    const double xo = w.x0 - p->B_FO / 2, xu = w.x0 - p->B_FU / 2;
    const double yF = w.y0 + p->T_FO, yG = w.y0 + p->H - p->T_FU;
    // With flanges of different width the webs are inclined: c is their sideways run over the
    // clear height h_w.
    const double c = (p->B_FO - p->B_FU) / 2, h_w = p->H - p->T_FO - p->T_FU;
    // h_w is the divisor of the next step, and without a clear height there is no web to weld.
    if (h_w <= 0.0) return;
    // The width of the inclined web measured along the flange. T_W = 8, c = 75 and h_w = 100 give
    // 8 * 125 / 100 = 10; upright webs give T_W itself.
    const double leg = p->T_W * std::sqrt(c * c + h_w * h_w) / h_w;
    // Direction t runs to (cos t, -sin t): the web from the upper to the lower flange and back.
    // On the left the legs run outward along the flange and along the web's outer face; the
    // right side mirrors them (t to pi - t): first along the web, then outward along the flange.
    const double down = std::atan2(-(yG - yF), xu - xo), up = std::atan2(-(yF - yG), xo - xu);
    const double corners[4][4] = {{xo, yF, PI, down - PI},
                                  {2 * w.x0 - xo, yF, PI - down, down - PI},
                                  {xu, yG, PI, up - PI},
                                  {2 * w.x0 - xu, yG, PI - up, up - PI}};
    // Each row holds the corner, the direction of the first leg and the angle from it to the
    // second. For an upright web down is -PI / 2, so the upper left weld starts at PI and turns by
    // -3 PI / 2, which ends at -PI / 2, down the web.
    for (const auto& k : corners) {
        double x = k[0], y = k[1];
        Turn(w, &x, &y);
        Draw_Sketch_Weld_Triangle_At(x, y, leg, k[2] + w.rot, k[3], WELD_SLOT, 1, w.o->outline_slot);
    }
}

void Draw_Welds(const Sketch_Work& w)
{
    const Profile_Record* p = w.p;
    // Rolled sections have no welds; everything below applies to welded ones.
    if (p->Rolled) return;
    const double xW = w.x0 - p->T_W / 2, xE = w.x0 + p->T_W / 2;
    const double yF = w.y0 + p->T_FO, yG = w.y0 + p->H - p->T_FU;
    // The corner triangles take the plate thicknesses as their sides, so they need both; I, T and
    // box sections do without this test.
    const bool has_legs = p->T_W >= 0.001 && p->T_FO >= 0.001;
    switch (w.group) {
    case SKETCH_I:
        // The start angles go round in quarter turns so that every weld opens outward, with one
        // leg on the flange and one on the web. The upper pair uses c_o, the lower pair c_u.
        Draw_Boundary(w, xW, yF, xE);
        Draw_Boundary(w, xW, yG, xE);
        Draw_Corner_Weld(w, xW, yF, PI, w.c_o);
        Draw_Corner_Weld(w, xE, yF, 3 * PI / 2, w.c_o);
        Draw_Corner_Weld(w, xW, yG, PI / 2, w.c_u);
        Draw_Corner_Weld(w, xE, yG, 0.0, w.c_u);
        break;
    case SKETCH_T: {
        const double sy = w.o->mirror_y ? -1.0 : 1.0;
        const double yT = w.y0 + sy * p->T_FO;
        Draw_Boundary(w, xW, yT, xE);
        Draw_Corner_Weld(w, xW, yT, w.o->mirror_y ? PI / 2 : PI, w.c_o);
        Draw_Corner_Weld(w, xE, yT, w.o->mirror_y ? 0.0 : 3 * PI / 2, w.c_o);
        break;
    }
    case SKETCH_CHANNEL: {
        // Without a weld size A_O above 0.1 no corner is drawn. Z sections and angles follow the
        // same rule.
        if (p->A_O <= 0.1 || !has_legs) break;
        const double sx = w.o->mirror_x ? -1.0 : 1.0;
        const bool mx = w.o->mirror_x;
        // The reference point lies at mid-height, so the corners are at H / 2 on either side. The
        // section is symmetric about it, which is why only the x mirror is applied.
        Draw_Corner(w, Mirror_Quadrant(0, false, mx), w.x0 + sx * p->T_W, w.y0 - p->H / 2, p->T_W, p->T_FO);
        Draw_Corner(w, Mirror_Quadrant(3, false, mx), w.x0 + sx * p->T_W, w.y0 + p->H / 2, p->T_W, p->T_FO);
        break;
    }
    case SKETCH_Z:
        if (p->A_O <= 0.1 || !has_legs) break;
        Draw_Corner(w, 0, xE, w.y0, p->T_W, p->T_FO);
        Draw_Corner(w, 2, xW, w.y0 + p->H, p->T_W, p->T_FO);
        break;
    case SKETCH_ANGLE: {
        if (p->A_O <= 0.1 || !has_legs) break;
        const double sx = w.o->mirror_x ? -1.0 : 1.0;
        // The single corner is at the heel, and both mirrors change the quadrant in which it
        // opens.
        Draw_Corner(w, Mirror_Quadrant(3, w.o->mirror_y, w.o->mirror_x), w.x0 + sx * p->T_FO, w.y0, p->T_FO,
                    p->T_W);
        break;
    }
    case SKETCH_RHS: {
        if (!has_legs) break;
        const double xR = w.x0 + p->B_FO / 2, xL = w.x0 - p->B_FO / 2;
        const double top = w.y0 + p->T_FO, bottom = w.y0 + p->H - p->T_FO;
        // The four triangles start at the inner corners of the section, each in another quadrant.
        // Both horizontal walls are taken as T_FO thick.
        Draw_Corner(w, 2, xR - p->T_W, top, p->T_W, p->T_FO);
        Draw_Corner(w, 3, xL + p->T_W, top, p->T_W, p->T_FO);
        Draw_Corner(w, 1, xR - p->T_W, bottom, p->T_W, p->T_FO);
        Draw_Corner(w, 0, xL + p->T_W, bottom, p->T_W, p->T_FO);
        break;
    }
    case SKETCH_BOX: Draw_Box_Welds(w); break;
    default: break;
    }
}

// Transverse stiffeners and supplementary web plates exist for I and T sections only, and only
// with their plate records (I sections: stiffeners at least 0.1 thick).
bool Has_Stiffeners(const Sketch_Work& w)
{
    const Sketch_Options_Record* o = w.o;
    if (o->stiffeners < 1 || o->stiffener == nullptr) return false;
    if (w.group == SKETCH_I) return o->stiffener->T >= 0.1;
    return w.group == SKETCH_T;
}

bool Has_Web_Plates(const Sketch_Work& w)
{
    return w.o->web_plates >= 1 && w.o->web_plate != nullptr && (w.group == SKETCH_I || w.group == SKETCH_T);
}

// Mirrors the left-hand points at x = x0 (the right stiffener or web plate), turns them, fills
// them in the slot when the section is filled and draws their edges.
void Draw_Side_Plate(const Sketch_Work& w, int n, const double* xs, const double* ys, bool right, int slot,
                     double* out_x, double* out_y)
{
    // Reflection comes before turning: with x0 = 100 a point at 60 moves to 140. Reflecting turned
    // points about the vertical through x0 would put them in the wrong place.
    for (int i = 0; i < n; ++i) {
        out_x[i] = right ? 2 * w.x0 - xs[i] : xs[i];
        out_y[i] = ys[i];
    }
    Rotate_Sketch_Points(out_x, out_y, n, w.x0, w.y0, w.rot);
    // The plate is filled only when the section is, but in the colour the caller chose for it.
    if (w.o->fill_slot >= 0) {
        Set_GR_Palette_Colour(slot);
        Set_GR_Fill_Pattern(34);
        Draw_GR_Filled_Polygon(n, out_x, out_y);
    }
    Draw_Edges(n, out_x, out_y, 2, 1);
}

// Without its own width a stiffener must fit the narrower flange. B_FO = 300, B_FU = 200 and T_W =
// 10 give an outstand of (290 - 100) / 2 = 95, the same as (200 - 10) / 2.
void Draw_Stiffeners(const Sketch_Work& w)
{
    const Profile_Record* p = w.p;
    const double snipe = w.o->stiffener_snipe;
    // Without a given snipe the cut-out is half as large again as the corner it has to clear: c_o
    // = 12 gives 18. A given snipe applies at both ends.
    const double su = snipe > 0.001 ? snipe : 1.5 * w.c_o, sl = snipe > 0.001 ? snipe : 1.5 * w.c_u;
    // Without a width of its own the stiffener fills the flange outstand; the straight chamfer of
    // a welded section is the weld leg a sqrt2, also where the flange is welded through.
    const double outstand = (p->B_FO - p->T_W + std::min(p->B_FO - p->B_FU, 0.0)) / 2;
    double xs[12], ys[12];
    Build_Stiffener_Section(p, w.o->stiffener, outstand, su, sl, w.o->stiffener_at_top, p->A_O * std::sqrt(2.0),
                            p->A_U * std::sqrt(2.0), w.x0, w.y0, xs, ys);
    for (bool right : {false, true}) {
        double px[12], py[12];
        Draw_Side_Plate(w, 12, xs, ys, right, 17, px, py);
        // These two edges are drawn again in slot 0, over the slot 2 lines of Draw_Side_Plate.
        // They need the mirrored and turned points it returns, so the calls must keep this order.
        Draw_GR_Line_Styled(px[1], py[1], px[2], py[2], 0, w.o->line_code);
        Draw_GR_Line_Styled(px[3], py[3], px[4], py[4], 0, w.o->line_code);
    }
}

void Draw_Web_Plates(const Sketch_Work& w)
{
    const Profile_Record* p = w.p;
    const Plate_Record* wp = w.o->web_plate;
    // A plate record without a thickness is drawn as thick as the web. xw is the web's left face,
    // where the left plate begins.
    const double t_w = p->T_W, tp = wp->T >= 0.1 ? wp->T : t_w, xw = w.x0 - t_w / 2;
    // The straight part of the web between the corners of both flanges, the most a plate without a
    // height of its own can fill.
    const double Hclear = p->H - p->T_FO - p->T_FU - w.c_o - w.c_u;
    const double ht = wp->B >= 0.1 ? wp->B : Hclear;
    // A plate with its own height is centred in the clear part. H = 300, flanges of 10 and corners
    // of 15 leave 250, so a plate of 200 starts at y0 + 50.
    const double yt = w.y0 + p->T_FO + w.c_o + (wp->B >= 0.1 ? (Hclear - wp->B) / 2 : 0.0);
    // Points 0 and 1 lie on the web face; the edge between them is the contact line redrawn below.
    const double xs[4] = {xw, xw, xw - tp, xw - tp}, ys[4] = {yt, yt + ht, yt + ht, yt};
    const bool full = w.o->web_plate_weld_kind == 2;
    // Without a given size the fillet weld reaches over the full plate thickness: tp = 8 gives a =
    // 5.66 and a leg of 8.
    const double a = w.o->web_plate_weld >= 0.1 ? w.o->web_plate_weld : tp / std::sqrt(2.0);
    // Welds at the web-side corners: (corner y, first leg direction, leg); direction t runs to
    // (cos t, -sin t) and mirrors to pi - t - pi / 2 on the right.
    struct Weld { double y, t1, leg; };
    Weld welds[4];
    // At most four welds are entered, two per block, and any with a leg under 0.001 are left out,
    // so the array cannot overflow.
    int n_welds = 0;
    if (!full) {
        const double leg = std::sqrt(2.0) * a;
        // Fillet welds lie outside the plate, with one leg along the web and one along the plate's
        // end.
        if (leg >= 0.001) welds[n_welds++] = {yt, PI / 2, leg}, welds[n_welds++] = {yt + ht, PI, leg};
    } else {
        // For weld kind 2 the triangles lie inside the parts instead: one pair within the plate
        // with leg tp, one within the web with leg t_w.
        if (tp >= 0.001) welds[n_welds++] = {yt, PI, tp}, welds[n_welds++] = {yt + ht, PI / 2, tp};
        if (t_w >= 0.001) welds[n_welds++] = {yt, -PI / 2, t_w}, welds[n_welds++] = {yt + ht, 0.0, t_w};
    }
    // The first plate goes to the left, the second to the right; larger counts still draw two.
    for (int side = 0; side < std::min(w.o->web_plates, 2); ++side) {
        const bool right = side == 1;
        double px[4], py[4];
        Draw_Side_Plate(w, 4, xs, ys, right, 15, px, py);
        Draw_GR_Line_Styled(px[0], py[0], px[1], py[1], 0, 1);
        for (int k = 0; k < n_welds; ++k) {
            double x = right ? 2 * w.x0 - xw : xw, y = welds[k].y;
            Turn(w, &x, &y);
            // Mirroring reverses the sense of rotation, so the second leg becomes the first. For
            // t1 = PI / 2, up then left, the right side gets 0: right then up.
            const double t1 = right ? PI - welds[k].t1 - PI / 2 : welds[k].t1;
            Draw_Sketch_Weld_Triangle_At(x, y, welds[k].leg, t1 + w.rot, PI / 2, WELD_SLOT, 1, w.o->outline_slot);
        }
    }
}

void Dim(double x1, double y1, double x2, double y2, int mode = -2)
{
    Draw_GR_Dimension(x1, y1, x2, y2, DIM_TEXT, mode);
}

// Three dimensions in a row from right to left: overhang, width between the overhangs, overhang.
void Draw_Flange_Chain(const Sketch_Work& w, double y, double b, double over)
{
    const double x0 = w.x0;
    Dim(x0 + b / 2 + over, y, x0 + b / 2, y, -2);
    Dim(x0 + b / 2, y, x0 - b / 2, y, -2);
    Dim(x0 - b / 2, y, x0 - b / 2 - over, y, 2);
}

// All positions refer to the unturned section, so this may run only when the points are not turned
// in the sketch itself.
void Draw_Dimensions(const Sketch_Work& w, int axes_mode)
{
    const Profile_Record* p = w.p;
    const double x0 = w.x0, y0 = w.y0, s = w.s, h = p->H;
    Set_GR_Palette_Colour(0);
    switch (w.group) {
    case SKETCH_I: {
        const double x = x0 - Max_Width(p, w.group) / 2 - 0.48 * s;
        Dim(x, y0, x, y0 + h);
        Dim(x0 + p->B_FO / 2, y0 - 0.24 * s, x0 - p->B_FO / 2, y0 - 0.24 * s);
        // The lower flange gets its own width only if it differs from the upper one by more than
        // 0.1. Its line runs 0.24 s above that flange, inside the section.
        if (std::fabs(p->B_FU - p->B_FO) > 0.1) {
            const double y = y0 - 0.24 * s + h - p->T_FU;
            Dim(x0 + p->B_FU / 2, y, x0 - p->B_FU / 2, y);
        }
        break;
    }
    case SKETCH_T: {
        const double x = x0 - p->B_FO / 2 - 0.48 * s;
        const double y = w.o->mirror_y ? y0 - h - 0.48 * s : y0 - 0.48 * s;
        if (w.o->mirror_y)
            Dim(x, y0 - h, x, y0);
        else
            Dim(x, y0, x, y0 + h);
        Dim(x0 + p->B_FO / 2, y, x0 - p->B_FO / 2, y);
        break;
    }
    case SKETCH_ANGLE:
        if (w.o->mirror_y) {
            Dim(x0 + h + 0.48 * s, y0, x0 + h + 0.48 * s, y0 + p->B_FO);
            Dim(x0 + h, y0 + p->B_FO + 0.48 * s, x0, y0 + p->B_FO + 0.48 * s);
        } else {
            Dim(x0 - 0.48 * s, y0 - p->B_FO, x0 - 0.48 * s, y0);
            // Beyond the tip of leg 2, as in the mirrored case: inside the section it would cross it.
            Dim(x0 + h, y0 - p->B_FO - 0.48 * s, x0, y0 - p->B_FO - 0.48 * s);
        }
        break;
    case SKETCH_Z:
        Dim(x0 - p->B_FO / 2 - 0.48 * s, y0, x0 - p->B_FO / 2 - 0.48 * s, y0 + h);
        Dim(x0 + p->T_W / 2, y0 + p->T_FO + 0.48 * s, x0 - p->B_FO / 2, y0 + p->T_FO + 0.48 * s);
        break;
    case SKETCH_CHANNEL: {
        double x = x0 - 0.48 * s;
        // A channel's shear centre lies behind the web. If it is going to be marked, the height
        // dimension moves out beyond it so that they do not collide.
        if (axes_mode > 0 && std::fabs(p->Y_M) > 0.1) x = x0 - p->Y_S - p->Y_M - 0.48 * s;
        Dim(x, y0 - h / 2, x, y0 + h / 2);
        Dim(x0 + p->B_FO, y0 - h / 2 + p->T_FO + 0.48 * s, x0, y0 - h / 2 + p->T_FO + 0.48 * s);
        break;
    }
    case SKETCH_FLAT:
        Dim(x0 - 0.48 * s, y0, x0 - 0.48 * s, y0 + h);
        Dim(x0 + p->T_W, y0 + h - 0.4 * s, x0, y0 + h - 0.4 * s);
        break;
    case SKETCH_TRAPEZOID: {
        const double x = x0 - Max_Width(p, w.group) / 2 - 0.48 * s;
        Dim(x, y0, x, y0 + h);
        Dim(x0 + p->B_FO / 2, y0 - 0.48 * s, x0 - p->B_FO / 2, y0 - 0.48 * s);
        Dim(x0 + p->B_FU / 2, y0 + h - 0.48 * s, x0 - p->B_FU / 2, y0 + h - 0.48 * s);
        break;
    }
    case SKETCH_RHS:
        Dim(x0 + p->B_FO / 2 + 0.6 * s, y0, x0 + p->B_FO / 2 + 0.6 * s, y0 + h);
        // The second height and the second width are the clear inner sizes; they are set apart
        // from the outer ones so that both can be read.
        Dim(x0 - p->B_FO / 2 - 0.6 * s, y0 + p->T_FO, x0 - p->B_FO / 2 - 0.6 * s, y0 + h - p->T_FO);
        Dim(x0 + p->B_FO / 2, y0 + h / 2 + 0.3 * s, x0 - p->B_FO / 2, y0 + h / 2 + 0.3 * s);
        Dim(x0 + p->B_FO / 2 - p->T_W, y0 + h / 2 - 0.3 * s, x0 - p->B_FO / 2 + p->T_W, y0 + h / 2 - 0.3 * s);
        break;
    case SKETCH_BOX: {
        const double x = x0 - Max_Width(p, w.group) / 2 - 0.48 * s;
        Dim(x, y0, x, y0 + h);
        Draw_Flange_Chain(w, y0 - 0.24 * s, p->B_FO, p->B_UO);
        // The lower chain appears when either the width or the overhang differs, since one chain
        // can only speak for both flanges if both agree.
        if (std::fabs(p->B_FU - p->B_FO) > 0.1 || std::fabs(p->B_UU - p->B_UO) > 0.1)
            Draw_Flange_Chain(w, y0 - 0.24 * s + h - p->T_FU, p->B_FU, p->B_UU);
        break;
    }
    case SKETCH_ROUND: Dim(x0 - h / 2 - 0.6 * s, y0, x0 - h / 2 - 0.6 * s, y0 + h); break;
    case SKETCH_TUBE:
        Dim(x0 + h / 2 + 0.6 * s, y0, x0 + h / 2 + 0.6 * s, y0 + h);
        Dim(x0 - h / 2 - 0.6 * s, y0 + p->T_W, x0 - h / 2 - 0.6 * s, y0 + h - p->T_W);
        break;
    default: break;
    }
}

// The dot is 1 mm across on the page at any scale, as s stands for one cm.
void Draw_Mark(double x, double y, double s, const char* label)
{
    Set_GR_Fill_Pattern(64);
    Set_GR_Palette_Colour(AXES_SLOT);
    Draw_GR_Disc(x, y, 0.1 * s);
    Draw_GR_Arc(x, y, 0.1 * s, 0, 360);
    Draw_GR_Text_Printf(x + 0.15 * s, y, 4, 3, "%s", label);
}

void Draw_Axes_And_Marks(const Sketch_Work& w, int axes_mode)
{
    const Profile_Record* p = w.p;
    const double sz = w.o->mirror_y ? -1.0 : 1.0;
    double sx, sy;
    if (w.group == SKETCH_ANGLE) {
        // The angle lies on its side, so Z_S is measured along x, from the tip of the leg of
        // length H, and Y_S along y. The axis labels below are exchanged for the same reason.
        sx = w.x0 + p->H - p->Z_S;
        sy = w.y0 + sz * p->Y_S;
    } else {
        // xr and yr become the corner from which Y_S and Z_S are counted, which need not be the
        // reference point. Y counts positive to the left: a centroid 75 to the right of the edge
        // has Y_S = -75.
        double xr = w.x0, yr = w.y0;
        switch (w.group) {
        case SKETCH_I: case SKETCH_TRAPEZOID: case SKETCH_BOX: xr = w.x0 - Max_Width(p, w.group) / 2; break;
        case SKETCH_T: case SKETCH_RHS: xr = w.x0 - p->B_FO / 2; break;
        case SKETCH_ROUND: case SKETCH_TUBE: xr = w.x0 - p->H / 2; break;
        case SKETCH_CHANNEL: yr = w.y0 - p->H / 2; break;
        default: break;
        }
        sx = xr - p->Y_S;
        sy = yr + sz * p->Z_S;
    }
    Set_GR_Palette_Colour(AXES_SLOT);
    const bool angle = w.group == SKETCH_ANGLE;
    // Mode 1 draws a labelled axis cross, mode 2 a larger one without labels and mode 3 only a
    // dot. Any positive mode also gets the marks.
    if (axes_mode == 1)
        Draw_GR_Axes_Symbol(sx, sy, angle ? "y" : "z", angle ? "z" : "y", 0.5, PI / 2);
    else if (axes_mode == 2)
        Draw_GR_Axes_Symbol(sx, sy, "", "", 1.0, PI / 2);
    else if (axes_mode == 3)
        Draw_GR_Disc(sx, sy, 0.1 * w.s);
    Draw_Mark(sx, sy, w.s, "S");
    // Y_M and Z_M are offsets from the centroid. If both are within 0.1 the mark would cover S and
    // is left out.
    if (std::fabs(p->Y_M) > 0.1 || std::fabs(p->Z_M) > 0.1) Draw_Mark(sx - p->Y_M, sy + sz * p->Z_M, w.s, "M");
}

// Scale, window and reference point of a sketch that opens its own window; false when nothing
// is to be drawn.
bool Open_Own_Window(Sketch_Work* w, FILE* list, int with_dimensions)
{
    if (list == nullptr) return false;
    double W, H;
    Get_Section_Size(w->p, w->group, &W, &H);
    // Sections smaller than 1 mm either way are refused before a scale is derived from their size.
    if (W < 1.0 || H < 1.0) return false;
    // Margins in cm of page: with dimensions the sides need 1.0 instead of 0.4. A flat has no
    // dimension above it and keeps the small upper margin.
    const double side = with_dimensions ? 1.0 : 0.4;
    const double upper = (with_dimensions && w->group != SKETCH_FLAT) ? 1.0 : 0.4;
    const double width_red = with_dimensions ? 1.2 : 0.0;
    const double height_red = (with_dimensions && w->group != SKETCH_FLAT) ? 0.6 : 0.0;
    // The section must fit the page area left after the margins: with dimensions and the default
    // limit of 5.0 this is 14.0 wide and 3.6 high.
    const double k = Calc_Sketch_Scale(W, H, 15.2 - width_red, Sketch_Height_Limit - 0.8 - height_red, 1);
    w->s = 1.0 / k;
    // The bottom edge has the larger y, so y grows downwards in the sketch. The rotation is handed
    // to the window here.
    Open_GR_Window(list, -side * w->s, H + 0.4 * w->s, W + side * w->s, -upper * w->s, k, k,
                   w->o->rotation_deg * DEG, nullptr);
    Set_GR_Colour_Mode(1);
    Write_Sketch_Window_Preamble();
    Get_Own_Reference(w->o, w->p, w->group, &w->x0, &w->y0);
    // The window is already turned; turning the points as well would apply the angle twice. It
    // also keeps the dimensions and axes usable in a rotated sketch.
    w->rot = 0.0;
    return true;
}

}  // namespace

// Fractions are cut off, not rounded: 6.8 becomes 6.
void Set_Sketch_Height_Limit(double value) { Sketch_Height_Limit = std::trunc(value); }

// Zeroed options have no profile, and their scale of 0 selects a window of the sketch's own. A
// fill slot of 0 still counts as filled, so a caller wanting only the outline must set it
// negative.
void Clear_Sketch_Options(Sketch_Options_Record* options) { std::memset(options, 0, sizeof *options); }

// Returns the scale in mm per cm of page, so that a caller can place more in the same picture.
// When nothing is drawn it returns the scale passed in, or 0.0 for null options.
double Draw_Sketch_Profile_Section(const Sketch_Options_Record* o, FILE* list, int flags, int axes_mode,
                                   int with_dimensions)
{
    if (o == nullptr || o->profile == nullptr) return o ? o->scale : 0.0;
    Sketch_Work w{};
    w.o = o;
    w.p = o->profile;
    w.group = Get_Sketch_Kind_Group(w.p->Shape_Type);
    if (w.group == SKETCH_NONE) return o->scale;
    Init_Plot_Palette();
    // A scale of practically zero asks for a separate window. Any larger one means the caller has
    // a window open and gives the reference point and rotation itself.
    const bool own = o->scale < 1e-8;
    bool decorations = true;
    if (own) {
        if (!Open_Own_Window(&w, list, with_dimensions)) return o->scale;
    } else {
        w.s = o->scale;
        w.x0 = o->ref_x;
        w.y0 = o->ref_y;
        w.rot = o->rotation_deg * DEG;
        // Dimensions and axes are laid out for an upright section, so they are dropped in a
        // caller's window once the section is turned by more than 0.001 rad.
        decorations = std::fabs(w.rot) <= 0.001;
    }
    // Must come before the welds, stiffeners and web plates, which all read these corner sizes.
    Get_Profile_Corner_Sizes(w.p, &w.c_o, &w.c_u, nullptr);
    Begin_GR_Element();
    if (w.group == SKETCH_ROUND || w.group == SKETCH_TUBE)
        Draw_Circles(w, flags);
    else
        Draw_Outline(w, flags);
    if (w.group == SKETCH_ANGLE && (flags & SKETCH_LEG_NUMBERS)) Draw_Leg_Numbers(w);
    // The order decides what covers what: welds lie over the section's filling, stiffeners and web
    // plates over both, and dimensions and marks come last.
    Draw_Welds(w);
    if (Has_Stiffeners(w)) Draw_Stiffeners(w);
    if (Has_Web_Plates(w)) Draw_Web_Plates(w);
    if (decorations && with_dimensions) Draw_Dimensions(w, axes_mode);
    if (decorations && axes_mode > 0) Draw_Axes_And_Marks(w, axes_mode);
    End_GR_Element();
    // Only a window opened here is finished here; in a caller's window the caller can go on
    // drawing.
    if (own) {
        Fprintf_If_Open(GR_Stream, " -1\n");
        OLI_setYPositionCM(list, 1, -0.5);
    }
    return w.s;
}
