// The cross-section of one profile on the screen: the outline of the printed sketches built in
// pixels, filled and outlined, with the welds of welded sections, the stiffeners and web plates
// of I sections and, on request, the centroid, the axes and the shear centre.
#include "sketch/screen_profile.h"

#include <algorithm>
#include <cmath>

#include "base/geometry.h"
#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "material/material.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "sketch/screen_sketch.h"
#include "sketch/sketch_outline.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = 0.017453292519943295;
constexpr int OUTER_POINTS = 56, INNER_POINTS = 24;
constexpr int CIRCLE_POINTS = 32;
constexpr int FLAG_LEG_NUMBERS = 1, FLAG_OUTER_ONLY = 2;
// The fitted sketch keeps 10 pixels free on each side of its box.
constexpr int FIT_MARGIN = 10;

// The outline in pixels, turned, and the unturned copy that tells the corners' directions.
int Outline_Xs[OUTER_POINTS], Outline_Ys[OUTER_POINTS];
int Inner_Xs[INNER_POINTS], Inner_Ys[INNER_POINTS];
int Flat_Xs[OUTER_POINTS], Flat_Ys[OUTER_POINTS];

int R(double v) { return Round_To_Int_Bias(v); }

struct Work {
    const Screen_Sketch_Options_Record* o;
    const Profile_Record* p;
    Sketch_Kind_Group group;
    int type;
    double s;        // pixels per mm
    int xr, yr;      // reference point
    int X0, Y0;      // centroid
    double a;        // radians
    int n_outer = 0, n_inner = 0;
    int hole;
    bool stiffeners, web_plates;
    int line_width() const { return o->outline_width; }
};

bool Is_Kind_Drawn(int type) { return type >= 1 && type <= 17; }

// Width and height (mm) of the box a fitted sketch fills.
void Get_Fit_Extent(const Profile_Record* p, Sketch_Kind_Group g, double* W, double* H)
{
    *H = p->H;
    switch (g) {
    case SKETCH_I: case SKETCH_TRAPEZOID: *W = std::max(p->B_FO, p->B_FU); break;
    case SKETCH_ANGLE: *W = p->H; *H = p->B_FO; break;
    case SKETCH_FLAT: *W = p->T_W; break;
    case SKETCH_ROUND: case SKETCH_TUBE: *W = p->H; break;
    case SKETCH_BOX: *W = std::max(2 * p->B_UU + p->B_FU, 2 * p->B_UO + p->B_FO); break;
    default: *W = p->B_FO; break;
    }
}

// Fit mode: the scale that fills the box less its margins, the box shrunk to the sketch and
// filled in the picture background, and the reference point in it. False when nothing fits.
bool Fit_Into_Box(Work& w)
{
    const Screen_Sketch_Options_Record* o = w.o;
    const Profile_Record* p = w.p;
    double W = 0, H = 0;
    Get_Fit_Extent(p, w.group, &W, &H);
    if (W < 1 || H < 1) return false;
    int x1 = o->x1, y1 = o->y1, x2 = o->x2, y2 = o->y2;
    const double sx = (x2 - x1 - 2 * FIT_MARGIN) / W, sy = (y2 - y1 - 2 * FIT_MARGIN) / H;
    if (sx < sy) {
        w.s = sx;
        y2 = y1 + R(sx * H) + 2 * FIT_MARGIN;
    } else {
        w.s = sy;
        x2 = x1 + R(W * sy) + 2 * FIT_MARGIN;
    }
    // A box no more than 20 pixels wide or high leaves no room: its scale would be 0 or negative
    // and the section would be drawn mirrored through the box.
    if (w.s <= 0.0) return false;
    const int saved = pxQFgc();
    pxFgc(GetZEBColor(-21));
    pxRect(x1, y1, x2, y2);
    pxFgc(saved);
    const double s = w.s;
    int xr = x1 + FIT_MARGIN, yr = y1 + FIT_MARGIN;
    switch (w.group) {
    case SKETCH_I: case SKETCH_TRAPEZOID: case SKETCH_BOX: case SKETCH_RHS: case SKETCH_Z: xr += R(0.5 * W * s); break;
    case SKETCH_T:
        xr += R(0.5 * p->B_FO * s);
        if (o->mirror_vertical) yr += R(p->H * s);
        break;
    case SKETCH_ROUND: case SKETCH_TUBE: xr += R(0.5 * p->H * s); break;
    case SKETCH_CHANNEL: yr += R(0.5 * p->H * s); break;
    case SKETCH_ANGLE:
        if (!o->mirror_vertical) yr += R(p->B_FO * s);
        // Mirrored left to right the legs run toward smaller x: the heel moves to the right
        // so that the section stays in its box.
        if (o->mirror_horizontal) xr += R(p->H * s);
        break;
    case SKETCH_FLAT:
        if (o->mirror_horizontal) xr += R(p->T_W * s);
        break;
    default: break;
    }
    w.xr = xr, w.yr = yr;
    return true;
}

// The centroid from the reference point (y_s negative to the right of the reference edge, z_s
// downward). A section mirrored left to right has its centroid mirrored too.
void Locate_Centroid(Work& w)
{
    const Profile_Record* p = w.p;
    const double s = w.s;
    const int ys = R(s * p->Y_S), zs = R(s * p->Z_S);
    const bool mv = w.o->mirror_vertical != 0, mh = w.o->mirror_horizontal != 0;
    int X = w.xr, Y = w.yr + zs;
    switch (w.group) {
    case SKETCH_FLAT: X = mh ? w.xr + ys : w.xr - ys; break;
    case SKETCH_ROUND: case SKETCH_TUBE: X = w.xr - R(0.5 * p->H * s) - ys; break;
    case SKETCH_ANGLE: {
        const int along = R(s * p->H) - R(s * p->Z_S);
        X = mh ? w.xr - along : w.xr + along;
        Y = mv ? w.yr - ys : w.yr + ys;
        break;
    }
    case SKETCH_CHANNEL: X = w.xr - ys, Y = w.yr - R(0.5 * p->H * s) + zs; break;
    case SKETCH_RHS: case SKETCH_T: X = w.xr - R(0.5 * p->B_FO * s) - ys; break;
    case SKETCH_Z: case SKETCH_TRAPEZOID: break;
    default: {
        double W = 0, H = 0;
        Get_Fit_Extent(p, w.group, &W, &H);
        X = w.xr - R(0.5 * W * s) - ys;
        break;
    }
    }
    // Upside down, the flange of a T section lies at the reference level and the centroid z_s
    // above it.
    if (w.group == SKETCH_T && mv) Y = w.yr - zs;
    w.X0 = X, w.Y0 = Y;
}

// Builds and turns the outline; the centre of turning by kind.
void Build_Outline(Work& w)
{
    Sketch_Outline out{};
    const int mirror_x = w.group == SKETCH_CHANNEL ? 0 : w.o->mirror_horizontal;
    Build_Profile_Outline_Scaled(w.p, w.xr, w.yr, w.s, w.o->mirror_vertical, mirror_x, &out);
    w.n_outer = std::min(out.n_outer, OUTER_POINTS);
    w.n_inner = std::min(out.n_inner, INNER_POINTS);
    for (int i = 0; i < w.n_outer; ++i) {
        Flat_Xs[i] = Outline_Xs[i] = static_cast<int>(out.xs[i]);
        Flat_Ys[i] = Outline_Ys[i] = static_cast<int>(out.ys[i]);
    }
    for (int i = 0; i < w.n_inner; ++i) Inner_Xs[i] = static_cast<int>(out.ixs[i]), Inner_Ys[i] = static_cast<int>(out.iys[i]);
    const bool about_centroid =
        w.group == SKETCH_RHS || w.group == SKETCH_Z || w.group == SKETCH_BOX || w.group == SKETCH_I;
    const int cx = about_centroid ? w.X0 : w.xr, cy = about_centroid ? w.Y0 : w.yr;
    Rotate_Screen_Points(cx, cy, Outline_Xs, Outline_Ys, w.n_outer, w.a);
    Rotate_Screen_Points(cx, cy, Inner_Xs, Inner_Ys, w.n_inner, w.a);
    if (!about_centroid) Rotate_Screen_Point(cx, cy, &w.X0, &w.Y0, w.a);
}

void Draw_Edges(int n, const int* xs, const int* ys, int colour, int width)
{
    pxFgc(colour);
    for (int i = 1; i <= n; ++i) pxTkLn(xs[i - 1], ys[i - 1], xs[i % n], ys[i % n], width);
}

// A contour in the outline colour: up to 2 pixels on the edge itself; thicker, moved outward by
// half the width and the true edge drawn in black over it.
void Draw_Contour(int n, const int* xs, const int* ys, int colour, int width)
{
    if (width <= 2) {
        Draw_Edges(n, xs, ys, colour, width);
        return;
    }
    double dx[OUTER_POINTS], dy[OUTER_POINTS];
    for (int i = 0; i < n; ++i) dx[i] = xs[i], dy[i] = ys[i];
    Offset_Polygon(n, dx, dy, width / 2.0);
    int mx[OUTER_POINTS], my[OUTER_POINTS];
    for (int i = 0; i < n; ++i) mx[i] = static_cast<int>(dx[i]), my[i] = static_cast<int>(dy[i]);
    Draw_Edges(n, mx, my, colour, width);
    Draw_Edges(n, xs, ys, Screen_Black, 1);
}

void Draw_Circles(const Work& w, int flags)
{
    const int Ro = R(0.5 * w.p->H * w.s), Ri = Ro - R(w.p->T_W * w.s);
    const int cx = w.xr, cy = w.yr + Ro, width = w.line_width();
    const int fill = w.o->fill_colour, outline = w.o->outline_colour;
    const bool tube = w.group == SKETCH_TUBE, inner = tube && !(flags & FLAG_OUTER_ONLY);
    // A round bar is one circle in any width.
    if (!tube) {
        Draw_Screen_Circle(cx, cy, Ro, CIRCLE_POINTS, fill, width, outline);
        return;
    }
    if (width <= 2) {
        if (inner)
            Draw_Screen_Ring(cx, cy, Ro, Ri, CIRCLE_POINTS, fill, width, outline);
        else
            Draw_Screen_Circle(cx, cy, Ro, CIRCLE_POINTS, fill, width, outline);
        return;
    }
    Draw_Screen_Circle(cx, cy, Ro + width / 2, CIRCLE_POINTS, fill, width, outline);
    Draw_Screen_Circle(cx, cy, Ro, CIRCLE_POINTS, -1, 1, Screen_Black);
    if (inner) Draw_Screen_Circle(cx, cy, Ri, CIRCLE_POINTS, w.hole, 1, Screen_Black);
}

// Filling and contours of the outline; hollow sections keep their cell open or in the hole
// colour. The foreground is left black after a contour.
void Draw_Area_And_Outline(const Work& w, int flags)
{
    const int fill = w.o->fill_colour, outline = w.o->outline_colour, width = w.line_width();
    if (fill >= 0) {
        pxFgc(fill);
        if (w.group == SKETCH_RHS) {
            int xs[OUTER_POINTS + INNER_POINTS + 2], ys[OUTER_POINTS + INNER_POINTS + 2];
            int n = 0;
            for (int i = 0; i < w.n_outer; ++i, ++n) xs[n] = Outline_Xs[i], ys[n] = Outline_Ys[i];
            xs[n] = Outline_Xs[0], ys[n++] = Outline_Ys[0];
            xs[n] = Inner_Xs[0], ys[n++] = Inner_Ys[0];
            for (int i = w.n_inner - 1; i >= 0; --i, ++n) xs[n] = Inner_Xs[i], ys[n] = Inner_Ys[i];
            pxFill(n, xs, ys);
        } else {
            pxFill(w.n_outer, Outline_Xs, Outline_Ys);
            if (w.group == SKETCH_BOX) {
                pxFgc(w.hole);
                pxFill(w.n_inner, Inner_Xs, Inner_Ys);
            }
        }
    }
    if (outline < 0) return;
    Draw_Contour(w.n_outer, Outline_Xs, Outline_Ys, outline, width);
    if (w.n_inner > 0 && !(flags & FLAG_OUTER_ONLY))
        Draw_Edges(w.n_inner, Inner_Xs, Inner_Ys, Screen_Black, width <= 2 ? width : 1);
    pxFgc(Screen_Black);
}

void Weld_At(const Work& w, int i, int leg, double start, double sweep = PI / 2)
{
    Draw_Screen_Weld_Triangle_At(Outline_Xs[i], Outline_Ys[i], leg, w.a + start, sweep, Screen_Grey, 1,
                                 w.o->outline_colour);
}

void Line_Between(int i, int j, int colour, int width)
{
    Draw_Screen_Line_Coloured(Outline_Xs[i], Outline_Ys[i], Outline_Xs[j], Outline_Ys[j], colour, width);
}

// The half of the t_w x t_fo overlap square of two walls between the inner corner i and the
// outer corner j: a right triangle turned by the quarter that takes (-w, h) to the corners'
// offset, with the section's turning added.
void Corner_Triangle(const Work& w, int inner_x, int inner_y, int i_flat_x, int i_flat_y, int o_flat_x, int o_flat_y)
{
    const int ex = o_flat_x - i_flat_x, ey = o_flat_y - i_flat_y;
    const int X = std::abs(ex), Y = std::abs(ey);
    if (X < 1 || Y < 1) return;
    int quarter = 0;
    if (ex < 0 && ey > 0) quarter = 0;
    else if (ex > 0 && ey > 0) quarter = 1;
    else if (ex > 0 && ey < 0) quarter = 2;
    else quarter = 3;
    const bool swapped = quarter % 2 == 1;
    Draw_Screen_Triangle_Rotated(inner_x, inner_y, swapped ? Y : X, swapped ? X : Y, w.a + quarter * PI / 2, 1,
                                 Screen_Grey, w.o->outline_colour);
}

void Corner_Of_Outline(const Work& w, int inner, int outer)
{
    Corner_Triangle(w, Outline_Xs[inner], Outline_Ys[inner], Flat_Xs[inner], Flat_Ys[inner], Flat_Xs[outer],
                    Flat_Ys[outer]);
}

void Draw_I_Welds(const Work& w)
{
    double c1 = 0, c2 = 0, r2 = 0;
    Get_Profile_Corner_Sizes(w.p, &c1, &c2, &r2);
    const int n = w.n_outer, leg_o = R(w.s * c1), leg_u = R(w.s * c2);
    // The plate boundaries from toe to toe of the flange welds.
    Line_Between(6, n - 1 - 6, w.o->outline_colour, 1);
    Line_Between(15, n - 1 - 15, w.o->outline_colour, 1);
    Weld_At(w, 8, leg_o, w.p->Full_Pen_O ? 3 * PI / 2 : PI);
    Weld_At(w, n - 1 - 8, leg_o, 3 * PI / 2);
    Weld_At(w, 13, leg_u, w.p->Full_Pen_U ? 0.0 : PI / 2);
    Weld_At(w, n - 1 - 13, leg_u, 0.0);
}

void Draw_T_Welds(const Work& w)
{
    double c1 = 0, c2 = 0, r2 = 0;
    Get_Profile_Corner_Sizes(w.p, &c1, &c2, &r2);
    const int n = w.n_outer, leg = R(w.s * c1);
    const bool mv = w.o->mirror_vertical != 0;
    Weld_At(w, 8, leg, mv ? PI / 2 : PI);
    Weld_At(w, n - 1 - 8, leg, mv ? 0.0 : 3 * PI / 2);
    Line_Between(6, n - 1 - 6, w.o->outline_colour, w.line_width());
}

void Draw_Box_Welds(const Work& w)
{
    const Profile_Record* p = w.p;
    const double h_w = p->H - p->T_FO - p->T_FU;
    if (h_w <= 0.0) return;
    const double alpha = std::atan(((p->B_FO - p->B_FU) / 2) / h_w);
    const int leg = R(w.s * Calc_Box_Web_Width(p));
    // The outer web-flange junctions: upper left 2, lower left 3 and their mirrors 9 and 8.
    Weld_At(w, 2, leg, 0.0, alpha - PI / 2);
    Weld_At(w, 9, leg, PI, PI / 2 - alpha);
    Weld_At(w, 3, leg, 0.0, alpha + PI / 2);
    Weld_At(w, 8, leg, PI, -PI / 2 - alpha);
}

void Draw_Welds(const Work& w)
{
    if (w.group == SKETCH_BOX) {
        Draw_Box_Welds(w);
        return;
    }
    if (w.p->Rolled) return;
    switch (w.group) {
    case SKETCH_I: Draw_I_Welds(w); break;
    case SKETCH_T: Draw_T_Welds(w); break;
    // Inner corner and outer corner of each pair of walls, as the outline numbers them.
    case SKETCH_ANGLE: Corner_Of_Outline(w, 10, 1); break;
    case SKETCH_CHANNEL:
        Corner_Of_Outline(w, 2, 11);
        Corner_Of_Outline(w, 21, 12);
        break;
    case SKETCH_Z:
        Corner_Of_Outline(w, 2, 11);
        Corner_Of_Outline(w, 14, 23);
        break;
    case SKETCH_RHS: {
        // The outer corners are the outline's, the inner ones the cell's (sharp when welded);
        // their unturned places come from the outline built again about the same point.
        Sketch_Outline flat{};
        Build_Profile_Outline_Scaled(w.p, w.xr, w.yr, w.s, 0, 0, &flat);
        for (int k : {0, 5, 14, 19})
            Corner_Triangle(w, Inner_Xs[k], Inner_Ys[k], static_cast<int>(flat.ixs[k]), static_cast<int>(flat.iys[k]),
                            Flat_Xs[k], Flat_Ys[k]);
        break;
    }
    default: break;
    }
}

// The leg numbers of a parametrised angle, circled: "1" on the leg of length b_fo, "2" on the
// leg of length h, each at the middle of its leg.
void Draw_Leg_Numbers()
{
    const auto mark = [](int i, int j, const char* text) {
        const int x = static_cast<int>(std::lround((Outline_Xs[i] + Outline_Xs[j]) / 2.0));
        const int y = static_cast<int>(std::lround((Outline_Ys[i] + Outline_Ys[j]) / 2.0));
        pxCrcl(x, y, 6);
        pxBTxt(x - 6, y - 6, x + 6, y + 6, text, 1, 0xC0);
    };
    mark(0, 12, "1");
    mark(1, 7, "2");
}

// A plate part (stiffener or web plate) given about the reference point in pixels, mirrored to
// the right of the web on request and turned about the centroid.
void Place_Part(const Work& w, int n, const int* xs, const int* ys, bool right, int* out_x, int* out_y)
{
    for (int i = 0; i < n; ++i) {
        out_x[i] = right ? 2 * w.xr - xs[i] : xs[i];
        out_y[i] = ys[i];
    }
    Rotate_Screen_Points(w.X0, w.Y0, out_x, out_y, n, w.a);
}

void Draw_Stiffeners(const Work& w)
{
    const Profile_Record* p = w.p;
    // Corner sizes of the cuts: the weld legs of a welded section, the root radius of a rolled one.
    const double c1 = p->Rolled ? p->R : p->A_O * std::sqrt(2.0);
    const double c2 = p->Rolled ? p->R : p->A_U * std::sqrt(2.0);
    // A cut below -0.001 mm leaves the corners square.
    const double cut = w.o->stiffener_cut;
    const double su = cut > 0.001 ? cut : cut < -0.001 ? -1.0 : 1.5 * c1;
    const double sl = cut > 0.001 ? cut : cut < -0.001 ? -1.0 : 1.5 * c2;
    // Without a width of its own the stiffener is as wide as the narrower flange's outstand.
    const double outstand = (std::min(p->B_FO, p->B_FU) - p->T_W) / 2;
    double mx[12], my[12];
    Build_Stiffener_Section(p, w.o->stiffener_plate, outstand, su, sl, w.o->stiffener_position, c1, c2, 0.0, 0.0, mx,
                            my);
    int xs[12], ys[12];
    for (int i = 0; i < 12; ++i) xs[i] = w.xr + R(w.s * mx[i]), ys[i] = w.yr + R(w.s * my[i]);
    for (bool right : {false, true}) {
        int px[12], py[12];
        Place_Part(w, 12, xs, ys, right, px, py);
        Draw_Screen_Filled_Polygon(12, px, py, Screen_Pale_Grey, 1, Screen_Grey);
    }
}

void Draw_Web_Plates(const Work& w)
{
    const Profile_Record* p = w.p;
    const Plate_Record* plate = w.o->web_plate;
    const double t = plate->T >= 0.1 ? plate->T : p->T_W;
    const double height = plate->B >= 0.1 ? plate->B : p->D_W;
    const double middle = p->T_FO + (p->H - p->T_FO - p->T_FU) / 2;
    // Against the web face of the outline; thickness and height rounded on their own.
    const int xw = w.xr - R(w.s * p->T_W / 2), xo = xw - R(w.s * t);
    const int yt = w.yr + R(w.s * (middle - height / 2)), yb = yt + R(w.s * height);
    const int xs[4] = {xw, xw, xo, xo}, ys[4] = {yt, yb, yb, yt};
    const double wp = w.o->web_plate_weld;
    const bool fillet = wp <= t - 0.001;
    const int leg = fillet ? R(w.s * wp * std::sqrt(2.0)) : R(w.s * t);
    for (int side = 0; side < (w.o->web_plate_sides == 1 ? 1 : 2); ++side) {
        const bool right = side == 1;
        int px[4], py[4];
        Place_Part(w, 4, xs, ys, right, px, py);
        Draw_Screen_Filled_Polygon(4, px, py, Screen_Pale_Grey, 1, Screen_Grey);
        // Fillet welds in the corners between web and plate ends; otherwise welds of the plate's
        // thickness at its outer corners. Points 0, 1: upper and lower web-side corners; 3, 2:
        // upper and lower outer corners.
        struct Weld { int point; double left, right; };
        const Weld welds[2] = {fillet ? Weld{0, PI / 2, 0.0} : Weld{2, -PI / 2, PI},
                               fillet ? Weld{1, PI, 3 * PI / 2} : Weld{3, 0.0, PI / 2}};
        for (const Weld& k : welds)
            Draw_Screen_Weld_Triangle_At(px[k.point], py[k.point], leg, w.a + (right ? k.right : k.left), PI / 2,
                                         Screen_Grey, 1, Screen_Black);
    }
}

void Draw_Axes(const Work& w)
{
    const Profile_Record* p = w.p;
    const int L = R(std::max(p->B_FO, p->H) * 0.2 * w.s);
    pxFgc(Screen_Green);
    if (w.group == SKETCH_ANGLE) {
        Draw_Screen_Arrow_Label(w.X0, w.Y0, L, "z", w.a);
        Draw_Screen_Arrow_Label(w.X0, w.Y0, L, "y", w.o->mirror_vertical ? w.a - PI / 2 : w.a + PI / 2);
    } else {
        Draw_Screen_Arrow_Label(w.X0, w.Y0, L, "y", w.a);
        Draw_Screen_Arrow_Label(w.X0, w.Y0, L, "z", w.a + PI / 2);
    }
    pxText(w.X0 + 4, w.Y0, "S", 1);
    if (std::fabs(p->Y_M) <= 0.1 && std::fabs(p->Z_M) <= 0.1) return;
    // The shear centre along the section's own axes, turned with it: y to the left and z down,
    // an angle's legs carry them the other way round (z along leg h, y along leg b_fo), and a
    // mirrored section has its axis mirrored with it.
    double ey[2] = {-1, 0}, ez[2] = {0, 1};
    const bool mv = w.o->mirror_vertical != 0, mh = w.o->mirror_horizontal != 0;
    if (w.group == SKETCH_ANGLE) {
        ey[0] = 0, ey[1] = mv ? -1 : 1;
        ez[0] = mh ? 1 : -1, ez[1] = 0;
    } else if (w.group == SKETCH_T && mv) {
        ez[1] = -1;
    } else if (w.group == SKETCH_FLAT && mh) {
        ey[0] = 1;
    }
    const double c = std::cos(w.a), s = std::sin(w.a);
    const double dx = p->Y_M * ey[0] + p->Z_M * ez[0], dy = p->Y_M * ey[1] + p->Z_M * ez[1];
    const int mx = static_cast<int>(w.X0 + w.s * (dx * c + dy * s));
    const int my = static_cast<int>(w.Y0 + w.s * (dy * c - dx * s));
    pxText(mx + 4, my, "M", 1);
    Draw_Screen_Dot(mx, my);
}

} // namespace

void Clear_Screen_Sketch_Options(Screen_Sketch_Options_Record* options)
{
    *options = Screen_Sketch_Options_Record{};
    options->fill_colour = -1;
    options->outline_colour = -1;
    options->hole_colour = -1;
}

void Draw_Screen_Profile_Section(const Screen_Sketch_Options_Record* options, int flags)
{
    if (options == nullptr || options->profile == nullptr) return;
    Profile_Record* p = options->profile;
    if (!Is_Kind_Drawn(p->Shape_Type) || Check_Profile(p, nullptr, 0, "") != 0) return;
    Work w{};
    w.o = options;
    w.p = p;
    w.type = p->Shape_Type;
    w.group = Get_Sketch_Kind_Group(w.type);
    w.hole = options->hole_colour >= 0 ? options->hole_colour : GetZEBColor(-21);
    const bool i_group = w.group == SKETCH_I;
    w.web_plates = i_group && options->web_plate_sides > 0 && options->web_plate != nullptr;
    w.stiffeners = i_group && options->stiffeners > 0 && options->stiffener_plate != nullptr &&
                   options->stiffener_plate->T >= 0.1;
    if (options->scale >= 0.001) {
        w.s = options->scale;
        w.xr = options->x1, w.yr = options->y1;
    } else if (!Fit_Into_Box(w)) {
        return;
    }
    const Saved_Screen_Colour saved;
    w.a = options->rotation * DEG;
    Locate_Centroid(w);
    if (w.group == SKETCH_ROUND || w.group == SKETCH_TUBE) {
        Draw_Circles(w, flags);
    } else {
        Build_Outline(w);
        Draw_Area_And_Outline(w, flags);
        Draw_Welds(w);
        if (w.group == SKETCH_ANGLE && (flags & FLAG_LEG_NUMBERS) && p->Kind == 0) Draw_Leg_Numbers();
    }
    if (w.stiffeners) Draw_Stiffeners(w);
    if (w.web_plates) Draw_Web_Plates(w);
    if (options->axes) Draw_Axes(w);
}
