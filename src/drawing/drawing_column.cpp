// The column in the elevation of the printed joint drawing: its strip with flanges, ends and
// name, its supplementary web plate, and its web stiffeners with their fillet welds.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/basic_tools.h"
#include "base/datafile.h"
#include "drawing/drawing_internal.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_file.h"
#include "graphics/plot_palette.h"
#include "joint/joint_geometry.h"
#include "sketch/sketch_primitives.h"

namespace {

struct Column_Faces {
    double h_c;
    double x_f, x_b;        // near face (toward the side) and far face
    double t_near, t_far;   // flange next to the side and the other one
    double x_n;             // inner face of the near flange
    double y_top, H;
    double y_top_far;       // the upper end at the far face: tilted in the variants
    bool ends;              // the column ends inside the drawing (black upper end)
};

// The first bolt row's distance below the beam's upper edge term of a bolted side.
double Bolted_Top_Term(const Joint_Side_Record& s)
{
    if (s.joint_type == JOINT_FLANGE_CLEATS) return s.cleat_profile.B_FO - s.cleat_e;
    return s.end_plate_overhang_top > 0.1 ? s.end_plate_overhang_top - s.e_top : -s.e_top;
}

Column_Faces Get_Column_Faces(const Drawing_Context* c, const Side_Frame* f)
{
    const Profile_Record& p = c->g->column.profile;
    Column_Faces o;
    o.h_c = p.H;
    o.x_f = f->x_c;
    o.x_b = o.x_f - f->d * o.h_c;
    o.t_near = f->k == 0 ? p.T_FU : p.T_FO;
    o.t_far = f->k == 0 ? p.T_FO : p.T_FU;
    o.x_n = o.x_f - f->d * o.t_near;
    const Joint_Side_Record& s = *f->s;
    const double v = s.e1_column;
    o.y_top = 0;
    if (v > 0.001) o.y_top = f->y_u - (s.joint_type == JOINT_WELDED ? 0.0 : Bolted_Top_Term(s)) - v;
    o.H = c->e.H;
    o.ends = v > 0.1;
    o.y_top_far = o.y_top;
    const Joint_Geometry_Record* g = c->g;
    if (!Is_Variant_Config(g)) return o;
    // The variants end the column at the beam: under it (the beam running over the column, or
    // the corner cut by the inclined face), or at the upper edge of the side's connection.
    const bool frame = g->config == JOINT_FRAME_CORNER, head = g->config == JOINT_COLUMN_HEAD;
    const bool plate = s.joint_type == JOINT_END_PLATE;
    double tilt = 0;
    if ((frame && (g->variant == 2 || g->variant == 3)) || (head && g->variant == 2)) {
        o.y_top = f->y_u + Calc_Member_Height_Inclined(&s);
        if (plate && g->variant == 2) o.y_top += f->t_p / std::cos(f->alpha);
        if (g->variant == 2 && s.beam_inclined) tilt = f->alpha;
        // The inclined face runs from the beam's lower edge at the near face up to the far face.
        if (frame && g->variant == 3) tilt = -s.end_plate_angle * DR_DEG;
    } else if (g->variant == 1) {
        double above = 0;
        if (plate) above = std::max(s.end_plate_overhang_top, 0.0);
        else if (s.joint_type == JOINT_FLANGE_CLEATS) above = s.cleat_profile.B_FO;
        o.y_top = f->y_u - above;
        if (frame && s.beam_inclined) tilt = f->alpha;
        if (head) tilt = Calc_Column_Head_Angle(g, 0);
    } else {
        return o;
    }
    o.ends = true;
    o.y_top_far = o.y_top + std::tan(tilt) * o.h_c;
    return o;
}

// The column's upper end at x: on the line from the near face's corner to the far face's.
double Column_Top_At(const Column_Faces& o, double x)
{
    return o.y_top + (o.y_top_far - o.y_top) * std::fabs(x - o.x_f) / o.h_c;
}

// Stiffener levels below the side's reference level; side 1 of a two-sided joint corrects by
// the offset between the beams' seats so that the stiffeners keep their place on the column.
void Get_Stiffener_Levels(const Drawing_Context* c, const Side_Frame* f, double* s_1, double* s_2)
{
    const Joint_Column_Record& col = c->g->column;
    *s_1 = col.top_stiffener_position;
    *s_1 -= Calc_Side_Stiffener_Offset(c->g, f->k);
    *s_2 = *s_1 + col.stiffener_spacing;
}

// Variant 1 of the frame corner under an inclined beam: the column's web plate is a
// parallelogram whose lower edge runs parallel to its tilted upper edge.
bool Is_Web_Plate_Parallelogram(const Joint_Geometry_Record* g, const Side_Frame* f)
{
    return g->config == JOINT_FRAME_CORNER && g->variant == 1 && f->s->beam_inclined;
}

// How far a web plate's edges lie below their middle at dx from it (x toward larger x): a
// parallelogram's rise toward the column face by tan(alpha_b) per mm, a rectangle's none.
double Get_Web_Plate_Edge_Shift(const Joint_Geometry_Record* g, const Side_Frame* f, double dx)
{
    return Is_Web_Plate_Parallelogram(g, f) ? -f->d * dx * std::tan(f->alpha) : 0.0;
}

// The column's web plate in variant 1: below the tension stiffener at the beam's upper flange,
// its upper edge following the tilt of the column's end, its lower edge l_s below the upper
// edge's middle, horizontal, or parallel to the upper edge under an inclined beam of the frame
// corner. Its fillet weld is the plate grown by w on every side. Returns the middle's y.
double Draw_Tilted_Web_Plate(const Drawing_Context* c, const Side_Frame* f, const Column_Faces& o, double x_c,
                             double b_s, double l_s, double w)
{
    const Joint_Geometry_Record* g = c->g;
    const Plate_Record tension = Get_Drawing_Tension_Plate(g, f->k);
    const double m = (o.y_top_far - o.y_top) / o.h_c, cos_t = std::cos(std::atan(m));
    // y grows toward the far face by m per mm; x runs toward it with -d.
    auto upper = [&](double x) {
        return f->y_u + f->b->T_FO / (2 * std::cos(f->alpha)) + m * std::fabs(x - o.x_f) + tension.T / (2 * cos_t);
    };
    const bool parallel = Is_Web_Plate_Parallelogram(g, f);
    const double xa = x_c + b_s / 2, xb = x_c - b_s / 2, y_mid = upper(x_c);
    auto lower = [&](double x) { return parallel ? upper(x) + l_s : y_mid + l_s; };
    auto polygon = [&](double grow, int slot, int pattern, int code) {
        double xs[4] = {xa + grow, xb - grow, xb - grow, xa + grow};
        double ys[4] = {upper(xa) - grow, upper(xb) - grow, lower(xb) + grow, lower(xa) + grow};
        Draw_Sketch_Polygon(4, xs, ys, slot, pattern, code, 0);
    };
    if (w > 0.1) {
        Select_Drawing_Plot(c, 1, 1);
        polygon(w, DR_WELD, 64, 1);
    }
    Select_Drawing_Plot(c, 0, 2);
    polygon(0, DR_WELD, 59, 1);
    return y_mid + l_s / 2;
}

void Draw_Column_Web_Plate(const Drawing_Context* c, const Side_Frame* f, const Column_Faces& o)
{
    int count = 0;
    Plate_Record plate;
    Get_Web_Plate(c->g, f->k, 0, &count, nullptr, nullptr, &plate, 0);
    if (count <= 0) return;
    const double a_s = c->g->column.web_plate_weld;
    const double t_s = plate.T, b_s = plate.B, l_s = plate.L;
    const double w = a_s >= 0.001 && a_s <= t_s - 0.001 ? a_s * DR_SQRT2 : 0.0;
    double s_1, s_2;
    Get_Stiffener_Levels(c, f, &s_1, &s_2);
    const double x_c = o.x_f - f->d * o.h_c / 2 + f->d * (o.t_far - o.t_near) / 2;
    double y_c = f->y_u + (s_1 + s_2) / 2;
    const Joint_Geometry_Record* g = c->g;
    if (Is_Variant_Config(g) && g->variant == 1) {
        y_c = Draw_Tilted_Web_Plate(c, f, o, x_c, b_s, l_s, w);
    } else if (w > 0.1) {
        Select_Drawing_Plot(c, 1, 1);
        Draw_Sketch_Rect(x_c - b_s / 2 - w, y_c - l_s / 2 - w, x_c + b_s / 2 + w, y_c + l_s / 2 + w, DR_WELD, 64, 1,
                         0);
    }
    Select_Drawing_Plot(c, 0, 2);
    if (!(Is_Variant_Config(g) && g->variant == 1))
        Draw_Sketch_Rect(x_c - b_s / 2, y_c - l_s / 2, x_c + b_s / 2, y_c + l_s / 2, DR_WELD, 59, 1, 0);
    // The length l_s is dimensioned across the plate 0.3 b_s from its middle, on a parallelogram
    // between its two sloping edges there, so that the text reads l_s.
    const double dy = Get_Web_Plate_Edge_Shift(g, f, -0.3 * b_s);
    const double xd = x_c - 0.3 * b_s;
    Draw_Drawing_Dimension(c, xd, y_c - l_s / 2 + dy, xd, y_c + l_s / 2 + dy, -2);
    Draw_Drawing_Dimension(c, x_c + b_s / 2, y_c + 0.3 * l_s, x_c - b_s / 2, y_c + 0.3 * l_s, -2);
    Select_Drawing_Plot(c, 1, 1);
    Draw_Drawing_Label(c, x_c + 0.3 * b_s, y_c + l_s / 2 + Get_Web_Plate_Edge_Shift(g, f, 0.3 * b_s), a_s, 1, false);
    Select_Drawing_Plot(c, 0, 2);
}

struct Stiffener_Draw {
    double x_n, x_s;      // near end at the flange, far end across the web
    double t;             // thickness
    double w, a_f, a_w;   // weld leg, flange and web throats
    int full_depth;
    int near_lower, near_upper, far_lower, far_upper;   // weld quadrants
};

// A stiffener at level y (at the near flange) that follows the beam's inclination alpha through
// the column, in line with the beam's flange: across the web it falls by tan(alpha) per mm as the
// beam rises away from the column on either side; t / cos(alpha) high, plumb. Its welds at the
// near flange (and, full-depth, at the far one) are legs w in the two acute and obtuse corners
// between the plumb flange face and the sloping faces; side 1 draws them mirrored.
void Draw_Inclined_Stiffener_At(const Drawing_Context* c, const Side_Frame* f, const Stiffener_Draw& st, double y)
{
    const double a = f->alpha, h = st.t / std::cos(a) / 2;
    const double L = std::fabs(st.x_n - st.x_s), y_s = y + L * std::tan(a);
    Select_Drawing_Plot(c, 0, 2);
    Draw_Sketch_Thick_Segment(st.x_n, y, st.x_s, y_s, 0, 2 * h, DR_STIFFENER, DR_STIFFENER_PATTERN, 1, 0);
    Select_Drawing_Plot(c, 1, 1);
    auto weld = [&](double x, double yw, double t1, double dt) {
        if (f->k == 1) Draw_Drawing_Weld(x, yw, st.w, DR_PI - t1, -dt);
        else Draw_Drawing_Weld(x, yw, st.w, t1, dt);
    };
    const int near_label = f->k == 0 ? 2 : 3;
    if (st.w > 0.1) {
        weld(st.x_n, y - h, DR_PI / 2, a + DR_PI / 2);
        weld(st.x_n, y + h, a + DR_PI, DR_PI / 2 - a);
        Draw_Drawing_Label(c, st.x_n - f->d * st.w / 2, y + h + st.w / 2, st.a_f, near_label, true);
        if (st.full_depth) {
            weld(st.x_s, y_s - h, a, DR_PI / 2 - a);
            weld(st.x_s, y_s + h, -DR_PI / 2, DR_PI / 2 + a);
            Draw_Drawing_Label(c, st.x_s + f->d * st.w / 2, y_s + h + st.w / 2, st.a_f, 3, true);
        }
    }
    if (st.a_w > 0.1)
        Draw_Drawing_Label(c, st.x_n - 0.4 * f->d * L, y + h + 0.4 * L * std::tan(a), st.a_w, near_label, true);
}

// One straight stiffener at level y, with the near-flange welds and, full-depth, the far ones.
void Draw_Stiffener_At(const Drawing_Context* c, const Side_Frame* f, const Stiffener_Draw& st, double y,
                       bool labels, bool diagonal)
{
    Select_Drawing_Plot(c, 0, 2);
    Draw_Sketch_Rect(st.x_n, y - st.t / 2, st.x_s, y + st.t / 2, DR_STIFFENER, DR_STIFFENER_PATTERN, 1, 0);
    Draw_Hidden_Snipe_Ends(c, f, st.x_n, st.x_s, y, st.t, st.full_depth);
    Select_Drawing_Plot(c, 1, 1);
    if (st.w > 0.1) {
        Draw_Sketch_Weld_Triangle(st.x_n, y + st.t / 2, st.w, st.near_lower, DR_WELD, 1, 0);
        Draw_Sketch_Weld_Triangle(st.x_n, y - st.t / 2, st.w, st.near_upper, DR_WELD, 1, 0);
        if (labels)
            Draw_Drawing_Label(c, st.x_n - f->d * st.w / 2, y + st.t / 2 + st.w / 2, st.a_f,
                               diagonal ? 2 : st.near_lower, true);
        if (st.full_depth) {
            Draw_Sketch_Weld_Triangle(st.x_s, y + st.t / 2, st.w, st.far_lower, DR_WELD, 1, 0);
            Draw_Sketch_Weld_Triangle(st.x_s, y - st.t / 2, st.w, st.far_upper, DR_WELD, 1, 0);
            if (labels) Draw_Drawing_Label(c, st.x_s + f->d * st.w / 2, y + st.t / 2 + st.w / 2, st.a_f, 3, true);
        }
    }
    if (labels && st.a_w > 0.1)
        Draw_Drawing_Label(c, st.x_n - 0.4 * f->d * (st.x_n - st.x_s) * f->d, y + st.t / 2, st.a_w,
                           f->k == 0 ? 2 : 3, true);
}

// The first stiffener: its upper-face weld turns down where it would stick out of the column.
void Draw_First_Stiffener(const Drawing_Context* c, const Side_Frame* f, Stiffener_Draw st, double y_1)
{
    const Joint_Side_Record& s = *f->s;
    Select_Drawing_Plot(c, 0, 2);
    Draw_Sketch_Rect(st.x_n, y_1 - st.t / 2, st.x_s, y_1 + st.t / 2, DR_STIFFENER, DR_STIFFENER_PATTERN, 1, 0);
    Draw_Hidden_Snipe_Ends(c, f, st.x_n, st.x_s, y_1, st.t, st.full_depth);
    Select_Drawing_Plot(c, 1, 1);
    if (st.w > 0.1) {
        auto sticks_out = [&](double leg) {
            if (s.joint_type == JOINT_END_PLATE) return leg > s.end_plate_overhang_top + 0.001;
            if (s.joint_type == JOINT_WELDED) return s.e1_column > 0.1 && leg > s.e1_column + 0.001;
            return false;
        };
        double leg = st.w;
        Draw_Sketch_Weld_Triangle(st.x_n, y_1 + st.t / 2, leg, st.near_lower, DR_WELD, 1, 0);
        const bool replaced = sticks_out(leg);
        if (replaced) {
            leg = st.a_f;
            Draw_Sketch_Weld_Triangle(st.x_n, y_1 - st.t / 2, leg, st.near_lower, DR_WELD, 1, 0);
        } else {
            Draw_Sketch_Weld_Triangle(st.x_n, y_1 - st.t / 2, leg, st.near_upper, DR_WELD, 1, 0);
        }
        if (!st.full_depth) {
            Draw_Drawing_Label(c, st.x_n - f->d * st.w / 2, y_1 - st.t / 2 - (replaced ? 0.0 : st.w / 2), st.a_f, 1,
                               true);
        } else {
            Draw_Sketch_Weld_Triangle(st.x_s, y_1 + st.t / 2, leg, st.far_lower, DR_WELD, 1, 0);
            const bool far_replaced = sticks_out(leg);
            if (far_replaced) Draw_Sketch_Weld_Triangle(st.x_s, y_1 - st.t / 2, st.a_f, st.far_lower, DR_WELD, 1, 0);
            else Draw_Sketch_Weld_Triangle(st.x_s, y_1 - st.t / 2, leg, st.far_upper, DR_WELD, 1, 0);
            Draw_Drawing_Label(c, st.x_s + f->d * st.w / 2, y_1 - st.t / 2 - (far_replaced ? 0.0 : st.w / 2), st.a_f,
                               1, true);
        }
    }
    if (st.a_w > 0.1)
        Draw_Drawing_Label(c, st.x_n - 0.4 * (st.x_n - st.x_s), y_1 - st.t / 2, st.a_w, 1, true);
}

// A stiffener of the variants across the clear web at a beam flange's level y (at the near
// face), following the tilt of the column's upper end: t / cos(tau) high, its fillet welds in
// the four corners and their labels, and the web weld's label at 0.4 of its length. A plate
// flush with the column's end (the head plate) has no flange face above it: welded below only.
void Draw_Tilted_Stiffener(const Drawing_Context* c, const Side_Frame* f, const Column_Faces& o, double y, double t,
                           int slot, int width, double a_f, double a_w, bool flush_top = false)
{
    if (t <= 0.1) return;
    const double m = (o.y_top_far - o.y_top) / o.h_c, tau = std::atan(m);
    const double h = t / std::cos(tau) / 2;
    const double x_fi = o.x_b + f->d * o.t_far;
    const double y_n = y + m * std::fabs(o.x_n - o.x_f), y_f = y + m * std::fabs(x_fi - o.x_f);
    double xs[4] = {o.x_n, x_fi, x_fi, o.x_n}, ys[4] = {y_n - h, y_f - h, y_f + h, y_n + h};
    Select_Drawing_Plot(c, 0, 2);
    Draw_Sketch_Polygon(4, xs, ys, slot, DR_STIFFENER_PATTERN, width, 0);
    Select_Drawing_Plot(c, 1, 1);
    if (a_f > 0.1) {
        const bool top = !flush_top;
        if (top) Draw_Drawing_Corner_Weld(o.x_n, y_n - h, a_f, DR_PI / 2, DR_PI / 2 + tau, f->k == 1);
        Draw_Drawing_Corner_Weld(o.x_n, y_n + h, a_f, DR_PI + tau, DR_PI / 2 - tau, f->k == 1);
        if (top) Draw_Drawing_Corner_Weld(x_fi, y_f - h, a_f, tau, DR_PI / 2 - tau, f->k == 1);
        Draw_Drawing_Corner_Weld(x_fi, y_f + h, a_f, -DR_PI / 2, DR_PI / 2 + tau, f->k == 1);
        if (top) Draw_Drawing_Label(c, o.x_n, y_n - h, a_f, Side_Direction(f, 1), true);
        Draw_Drawing_Label(c, o.x_n, y_n + h, a_f, Side_Direction(f, 2), true);
        if (top) Draw_Drawing_Label(c, x_fi, y_f - h, a_f, Side_Direction(f, 0), true);
        Draw_Drawing_Label(c, x_fi, y_f + h, a_f, Side_Direction(f, 3), true);
    }
    if (a_w > 0.1) {
        const double x = o.x_n + 0.4 * (x_fi - o.x_n);
        Draw_Drawing_Label(c, x, y + m * std::fabs(x - o.x_f) + h, a_w, Side_Direction(f, 2), true);
    }
    Select_Drawing_Plot(c, 0, 2);
}

// The diagonal stiffener of the frame corner between the two stiffener levels, from the far
// flange at the upper level to the near flange at the lower one (the corner's outer edge to its
// inner one, the strut of a closing moment): a plate of the diagonal's thickness across and its
// length along, upright before it is turned by 90 deg less its angle. The data check stores
// that angle against the horizontal (atan of the level spacing over the clear web); without it
// the panel's own diagonal is taken, and without a length the one from flange to flange.
// Centred across the web, welded at its four corners.
void Draw_Diagonal_Stiffener(const Drawing_Context* c, const Side_Frame* f, double x_n, double x_s, double y_1,
                             double y_2, double a_f, double a_w)
{
    const Joint_Column_Record& col = c->g->column;
    const double L = std::fabs(x_n - x_s), dy = y_2 - y_1;
    if (dy <= 0.1 || col.diagonal_plate.T <= 0.1) return;
    const double beta = col.diagonal_angle > 0.001 ? col.diagonal_angle * DR_DEG : std::atan2(dy, L);
    if (std::cos(beta) < 0.001) return;
    const double l_d = col.diagonal_plate.L > 0.1 ? col.diagonal_plate.L : L / std::cos(beta);
    const double t_d = col.diagonal_plate.T;
    const double xm = (x_n + x_s) / 2, ym = (y_1 + y_2) / 2 + L / 2 * std::tan(f->alpha);
    const double turn = f->d * (DR_PI / 2 - beta);
    Select_Drawing_Plot(c, 0, 2);
    Draw_Sketch_Rect_Rotated(xm, ym, t_d, l_d, turn, DR_STIFFENER, DR_STIFFENER_PATTERN, 1, 0);
    // The turn carries the upright plate's axis (up) to u, toward its upper end at the far
    // flange, and its right-hand side to n.
    const double ux = -std::sin(turn), uy = -std::cos(turn), nx = std::cos(turn), ny = -std::sin(turn);
    Select_Drawing_Plot(c, 1, 1);
    if (a_f > 0.1) {
        const double leg = a_f * DR_SQRT2;   // the plate's corners are right angles
        for (double su : {-1.0, 1.0})
            for (double sn : {-1.0, 1.0}) {
                const double x = xm + su * l_d / 2 * ux + sn * t_d / 2 * nx;
                const double y = ym + su * l_d / 2 * uy + sn * t_d / 2 * ny;
                // Beyond the plate's end, along its long edge and along its end edge.
                const double t1 = std::atan2(-su * uy, su * ux), t2 = std::atan2(-sn * ny, sn * nx);
                double dt = t2 - t1;
                while (dt > DR_PI) dt -= 2 * DR_PI;
                while (dt < -DR_PI) dt += 2 * DR_PI;
                Draw_Drawing_Weld(x, y, leg, t1, dt);
            }
        // The turned rectangle's first corner: its lower end, right-hand side.
        const double x0 = xm - l_d / 2 * ux + t_d / 2 * nx, y0 = ym - l_d / 2 * uy + t_d / 2 * ny;
        Draw_Drawing_Label(c, x0, y0, a_f, 2, true);
    }
    if (a_w > 0.1) Draw_Drawing_Label(c, xm + t_d / 2 * nx, ym + t_d / 2 * ny, a_w, 0, true);
    Select_Drawing_Plot(c, 0, 2);
}

}  // namespace

void Draw_Drawing_Column(const Drawing_Context* c, const Side_Frame* f)
{
    const Column_Faces o = Get_Column_Faces(c, f);
    const Profile_Record& p = c->g->column.profile;
    Select_Drawing_Plot(c, 0, 2);
    double bx[4] = {o.x_f, o.x_f, o.x_b, o.x_b}, by[4] = {o.y_top, o.H, o.H, o.y_top_far};
    Draw_Sketch_Polygon(4, bx, by, DR_BODY, DR_BODY_PATTERN, -1, -1);
    Draw_Cut_Line(c, o.x_f, o.H, o.x_b, o.H);
    Draw_Cut_Line(c, o.x_f, o.y_top, o.x_b, o.y_top_far);

    const double x_fi = o.x_b + f->d * o.t_far;
    const double y_n = Column_Top_At(o, o.x_n), y_fi = Column_Top_At(o, x_fi);
    if (o.y_top_far == o.y_top) {
        Begin_GR_Element();
        Set_GR_Palette_Colour(DR_FLANGE);
        Set_GR_Fill_Pattern(DR_FLANGE_PATTERN);
        Draw_GR_Box(std::min(o.x_f, o.x_n), o.y_top, std::max(o.x_f, o.x_n), o.H);
        Draw_GR_Box(std::min(o.x_b, x_fi), o.y_top, std::max(o.x_b, x_fi), o.H);
        End_GR_Element();
    } else {
        // A tilted upper end: both flanges follow it.
        double nx[4] = {o.x_f, o.x_n, o.x_n, o.x_f}, ny[4] = {o.y_top, y_n, o.H, o.H};
        Draw_Sketch_Polygon(4, nx, ny, DR_FLANGE, DR_FLANGE_PATTERN, -1, -1);
        double fx[4] = {x_fi, o.x_b, o.x_b, x_fi}, fy[4] = {y_fi, o.y_top_far, o.H, o.H};
        Draw_Sketch_Polygon(4, fx, fy, DR_FLANGE, DR_FLANGE_PATTERN, -1, -1);
    }

    Draw_GR_Line_Styled(o.x_f, o.y_top, o.x_f, o.H, 0, 2);
    Draw_GR_Line_Styled(o.x_b, o.y_top_far, o.x_b, o.H, 0, 2);
    if (o.ends) Draw_GR_Line_Styled(o.x_f, o.y_top, o.x_b, o.y_top_far, 0, 2);
    Draw_GR_Line_Styled(o.x_n, y_n, o.x_n, o.H, 0, 2);
    Draw_GR_Line_Styled(x_fi, y_fi, x_fi, o.H, 0, 2);

    if (p.Kind == 1) {
        char name[PROFILE_NAME_WIDTH];
        std::memcpy(name, p.Name, sizeof name);
        name[sizeof name - 1] = '\0';
        Trim_String(name);
        Set_GR_Palette_Colour(0);
        // Under a beam with its haunch mirrored at the column head's far face there is no room
        // for the upright name.
        if (Has_Far_Face_Haunch(c->g, f->k))
            Draw_GR_Text_Printf(o.x_b + f->d * (p.T_FO + 0.1 * c->k), o.H, 2, 3, "%s", name);
        else
            Draw_GR_Text_Vertical(o.x_b - 0.15 * c->k * f->d, o.H - 0.5 * c->k, name);
    }
    Draw_Column_Web_Plate(c, f, o);
}

void Draw_Drawing_Stiffeners(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Column_Record& col = c->g->column;
    if (col.stiffeners <= 0) return;
    // A beam running over the column or the mitred corner carries no web stiffeners here.
    const Joint_Geometry_Record* g = c->g;
    if (Is_Plate_Under_Beam(g) || Is_Inclined_Face(g)) return;
    const bool variant_1 = Is_Variant_Config(g) && g->variant == 1;
    const Column_Faces o = Get_Column_Faces(c, f);
    const Joint_Side_Record& s = *f->s;
    int present = 0;
    double cutout = 0;
    Stiffener_Draw st{};
    Plate_Record plate, tension;
    Get_Compression_Stiffener_Plate(c->g, f->k, 0, &present, &cutout, &st.a_f, &st.a_w, &plate);
    double t_fw = 0, t_ww = 0;
    Get_Tension_Stiffener_Plate(c->g, f->k, 0, &present, &cutout, &t_fw, &t_ww, &tension);
    const double clear = o.h_c - col.profile.T_FO - col.profile.T_FU;
    const double L = col.stiffener_plate.L >= 0.1 ? col.stiffener_plate.L : clear;
    st.w = st.a_f * DR_SQRT2;
    st.x_n = o.x_n;
    st.x_s = o.x_n - f->d * L;
    st.t = plate.T > 0.001 ? plate.T : col.stiffener_plate.T;
    st.full_depth = col.stiffener_full_height;
    st.near_lower = f->k == 0 ? 2 : 3;
    st.near_upper = f->k == 0 ? 1 : 0;
    st.far_lower = f->k == 0 ? 3 : 2;
    st.far_upper = f->k == 0 ? 0 : 1;
    double s_1, s_2;
    Get_Stiffener_Levels(c, f, &s_1, &s_2);
    const double y_1 = f->y_u + s_1, y_2 = f->y_u + s_2;
    const bool column_pass = !(f->k == 1 && c->e.side[0].drawn);
    Stiffener_Draw first = st;
    if (s.joint_type == JOINT_WELDED && tension.T > 0.1) first.t = tension.T;
    if (column_pass && !variant_1) Draw_First_Stiffener(c, f, first, y_1);
    if (column_pass && variant_1) {
        // At the beam's upper flange the tension stiffener (on a welded side the plate
        // continuing the flange through the column) and, with an end plate, the head plate on
        // the column's end, both following the tilt of the column's end; the compression
        // stiffener is the one at the second level below. A statically effective head plate is
        // the tension stiffener itself (the getter hands it out as such): drawn once, as the
        // head plate.
        const bool head = g->config == JOINT_COLUMN_HEAD, welded = s.joint_type == JOINT_WELDED;
        const double ca = std::cos(f->alpha), t_pk = Get_Drawing_Head_Plate_Thickness(g, f->k);
        const int slot = welded && head ? DR_FLANGE : DR_STIFFENER;
        const int width = welded && !head ? 2 : 1;
        if (!(t_pk > 0 && g->head_plate_effective))
            Draw_Tilted_Stiffener(c, f, o, f->y_u + f->b->T_FO / (2 * ca), tension.T, slot, width, t_fw, t_ww);
        if (t_pk > 0) {
            const double tilt = std::atan((o.y_top_far - o.y_top) / o.h_c);
            Draw_Tilted_Stiffener(c, f, o, o.y_top + t_pk / (2 * std::cos(tilt)), t_pk, DR_FLANGE, 1,
                                  g->plate_weld_flange, g->plate_weld_web, true);
        }
        if (g->config == JOINT_FRAME_CORNER && col.diagonal_stiffeners)
            Draw_Diagonal_Stiffener(c, f, o.x_n, st.x_s, y_1, y_2, st.a_f, st.a_w);
    }

    const double delta = col.stiffener_spacing;
    if (delta > 0.1) {
        bool intermediate = s.intermediate_stiffener_count > 0;
        double p = intermediate ? s.intermediate_stiffener_position : delta;
        double y = y_1;
        // Straight, or following the beam's inclination through the column.
        auto level = [&](const Stiffener_Draw& here) {
            if (col.stiffeners_inclined) Draw_Inclined_Stiffener_At(c, f, here, y);
            else Draw_Stiffener_At(c, f, here, y, true, col.diagonal_stiffeners != 0);
        };
        // At most the intermediate stiffener and the one at the second level.
        for (int i = 0; i < 2 && p > 0.001; ++i) {
            if (y + p >= y_2 + 0.001) break;
            y += p;
            Stiffener_Draw here = st;
            if (intermediate) {
                if (s.intermediate_stiffener_length > 0.1) here.x_s = o.x_n - f->d * s.intermediate_stiffener_length;
                if (s.intermediate_stiffener_thickness > 0.1) here.t = s.intermediate_stiffener_thickness;
                here.full_depth = st.full_depth && s.intermediate_stiffener_length <= 0.1;
                level(here);
                // On the members' layer with their pen, as the stiffener it places.
                Select_Drawing_Plot(c, 0, 2);
                Set_GR_Palette_Colour(0);
                Draw_GR_Dimension(o.x_f - 0.6 * o.h_c * f->d, y - p, o.x_f - 0.6 * o.h_c * f->d, y, DR_TEXT, -2);
                p = delta - p;
                intermediate = false;
            } else if (column_pass) {
                level(here);
            }
            if (y + p > y_2 + st.t / 2) break;
        }
    }
    if (column_pass)
        for (double level : {col.inner_stiffener_top, col.inner_stiffener_bottom})
            if (level > 0.1) Draw_Stiffener_At(c, f, st, y_1 + level, false, false);
    Select_Drawing_Plot(c, 0, 2);
}
