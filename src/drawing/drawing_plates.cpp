// End plates, their fillet welds and bolts, the separating layer, the bolt label, and the welds
// of welded joints in the elevation of the printed joint drawing.

#include <algorithm>
#include <cmath>
#include <string>

#include "base/basic_tools.h"
#include "drawing/drawing_internal.h"
#include "joint/joint_part_sizes.h"
#include "fastener/bolt_tables.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "joint/joint_geometry.h"
#include "sketch/sketch_bolts.h"
#include "sketch/sketch_primitives.h"

namespace {

constexpr double PI = DR_PI;

// One fillet weld in a corner: apex, first leg direction, opening and the leg that gives the
// throat (a / cos of half the opening). `mirror` reflects it about the connection line.
struct Corner_Weld {
    double x, y, theta, phi, leg;
};

void Draw_Corner(const Corner_Weld& w, bool mirror)
{
    if (mirror) Draw_Drawing_Weld(w.x, w.y, w.leg, PI - w.theta, -w.phi);
    else Draw_Drawing_Weld(w.x, w.y, w.leg, w.theta, w.phi);
}

double Corner_Leg(double a, double phi) { return a / std::cos(phi / 2); }

// The inclination of the beam's lower face at the connection: the haunch flange's alpha_v where
// a haunch ends there, else the beam's own alpha (radians).
double Lower_Flange_Angle(const Side_Frame* f)
{
    return f->s->haunch_present ? f->s->haunch_angle * DR_DEG : f->alpha;
}

// One flange's end at the end plate as its welds see it: the edge's y at the plate face, the
// angle of its outer face, its depth there, the plate's overhang beyond it and whether its outer
// weld takes the short form at a steep haunch flange.
struct Flange_End {
    double y, angle, t, overhang;
    bool steep;
};

// A haunch's flange takes the beam flange's place at the plate: alpha_v (the upper one -alpha_v)
// and t_v / cos alpha_v deep. Steeper than 18 deg its outer weld takes the short form. The lower
// one stands at the drawn haunch corner, h_v below the stub's lower edge.
void Get_Flange_Ends(const Drawing_Context* c, const Side_Frame* f, Flange_End* upper, Flange_End* lower)
{
    const Joint_Side_Record& s = *f->s;
    *upper = {f->y_u, f->alpha, f->b->T_FO, s.end_plate_overhang_top, false};
    *lower = {f->y_l, f->alpha, f->b->T_FU, s.end_plate_overhang_bottom, false};
    if (!s.haunch_present) return;
    const double a_v = s.haunch_angle * DR_DEG, t_v = s.haunch_flange_thickness / std::cos(a_v);
    const bool steep = a_v > PI / 10;
    const double h_v = Calc_Haunch_Height(s.haunch_length, s.beam_angle, s.haunch_angle, nullptr, 0);
    *lower = {Calc_Stub_Lower_Edge(c->g, f) + h_v, a_v, t_v, s.end_plate_overhang_bottom, steep};
    if (Has_Upper_Haunch(c->g, s)) *upper = {f->y_u, -a_v, t_v, s.end_plate_overhang_top, steep};
}

// The flange and web welds of an end plate whose beam-side face is x_f; the left-hand plate
// draws them mirrored, with the label directions 0 -> 1 and 3 -> 2.
void Draw_End_Plate_Welds(const Drawing_Context* c, const Side_Frame* f, double x_f, bool mirror)
{
    const Joint_Side_Record& s = *f->s;
    const double ca = std::cos(f->alpha);
    const double a_1 = s.weld_flange_top.A, a_2 = s.weld_web.A, a_3 = s.weld_flange_bottom.A;
    const double t_fo = f->b->T_FO, t_fu = f->b->T_FU, h = f->b->H;
    const double sx = mirror ? -1.0 : 1.0;
    auto dir = [&](int d) { return !mirror ? d : (d == 0 ? 1 : 2); };
    Flange_End up, lo;
    Get_Flange_Ends(c, f, &up, &lo);
    Select_Drawing_Plot(c, 1, 1);

    double a = up.angle;
    double phi = PI / 2 - a;
    double L = Corner_Leg(a_1, phi);
    if (L <= up.overhang + 0.001 && !up.steep) {
        Draw_Corner({x_f, up.y, a, phi, L}, mirror);
        Draw_Drawing_Label(c, x_f + sx * L / 2, up.y - L / 2, a_1, dir(0), false);
    } else if (up.overhang <= -0.001) {
        const double y = up.y - up.overhang;
        if (mirror) Draw_Drawing_Weld(x_f, y, a_1, PI / 2, -PI / 2);
        else Draw_Drawing_Weld(x_f, y, a_1, 3 * PI / 2, PI / 2);
        Draw_Drawing_Label(c, x_f, y, a_1, dir(0), false);
    } else {
        Draw_Corner({x_f, up.y, 3 * PI / 2, PI / 2 + a, a_1}, mirror);
        Draw_Drawing_Label(c, x_f, up.y, a_1, dir(0), false);
    }
    if (-up.t < up.overhang) {
        phi = a + PI / 2;
        L = Corner_Leg(a_1, phi);
        Draw_Corner({x_f, up.y + up.t, 3 * PI / 2, phi, L}, mirror);
        Draw_Drawing_Label(c, x_f + sx * L / 2, up.y + up.t + L / 2, a_1, dir(3), false);
    }

    a = lo.angle;
    phi = a + PI / 2;
    L = Corner_Leg(a_3, phi);
    if (L <= lo.overhang + 0.001 && !lo.steep) {
        Draw_Corner({x_f, lo.y, 3 * PI / 2, phi, L}, mirror);
        Draw_Drawing_Label(c, x_f + sx * L / 2, lo.y + L / 2, a_3, dir(3), false);
    } else if (lo.overhang <= -0.001) {
        Draw_Corner({x_f, lo.y + lo.overhang, -PI / 2, -PI / 2, a_3}, mirror);
        Draw_Drawing_Label(c, x_f, lo.y + lo.overhang, a_3, dir(3), false);
    } else {
        Draw_Corner({x_f, lo.y, a, PI / 2 - a, a_3}, mirror);
        Draw_Drawing_Label(c, x_f, lo.y, a_3, dir(3), false);
    }
    if (-lo.t < lo.overhang) {
        phi = PI / 2 - a;
        L = Corner_Leg(a_3, phi);
        Draw_Corner({x_f, lo.y - lo.t, a, phi, L}, mirror);
        Draw_Drawing_Label(c, x_f + sx * L / 2, lo.y - lo.t - L / 2, a_3, dir(0), false);
    }
    // The web weld runs down the plate between the flanges: its label stands where it is clear.
    Draw_Drawing_Label_Along(c, x_f, f->y_u + (t_fo + 0.2 * (h - t_fo - t_fu)) / ca, x_f,
                             f->y_u + (h - t_fu - 0.2 * (h - t_fo - t_fu)) / ca, a_2, mirror ? 2 : 3, true);
    Select_Drawing_Plot(c, 0, 2);
}

// A plate drawn filled and outlined with the plot pen of its kind of plate (3 the end plates and the
// thermal layer, 2 the intermediate plate of a welded splice), then back to the members' pen.
void Draw_Plate_Rect(const Drawing_Context* c, double x1, double y1, double x2, double y2, int slot, int pattern,
                     int pen)
{
    Select_Drawing_Plot(c, 0, pen);
    double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    Draw_Sketch_Polygon(4, xs, ys, slot, pattern, 2, 0);
    Select_Drawing_Plot(c, 0, 2);
}

// The end plate under the beam (variant 2), built for side 0 and mirrored about the connection
// line for side 1: Q0 and Q2 on the beam's lower edge, Q1 and Q3 on the plate's lower face; the
// plate stands u_u beyond the column's near face and runs l_p back along the beam.
struct Under_Plate {
    double x[4], y[4];   // Q0, Q1, Q3, Q2
};

Under_Plate Get_Under_Plate(const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    const double ca = std::cos(f->alpha), sa = std::sin(f->alpha);
    const double u = s.end_plate_overhang_bottom, t = f->t_p, l = s.end_plate.L;
    const double q1x = u * ca, q1y = f->y_l + t / ca - u * sa;
    const double q0x = q1x - t * sa, q0y = q1y - t * ca;
    Under_Plate p{{q0x, q1x, q1x - l * ca, q0x - l * ca}, {q0y, q1y, q1y + l * sa, q0y + l * sa}};
    for (double& x : p.x) x = f->x_c + f->d * x;
    return p;
}

void Draw_Plate_Under_Beam(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    Under_Plate p = Get_Under_Plate(f);
    Select_Drawing_Plot(c, 0, 3);
    Draw_Sketch_Polygon(4, p.x, p.y, DR_PLATE, DR_PLATE_PATTERN, 2, 0);
    // The lower flange sits on the plate: a fillet weld at each of the plate's ends, in the
    // right angle between the end face and the flange (leg a sqrt 2).
    const double a = f->alpha, a_1 = s.weld_flange_top.A, a_3 = s.weld_flange_bottom.A;
    const bool mirror = f->k == 1;
    Select_Drawing_Plot(c, 1, 1);
    // Under a haunch the near end's weld runs along the haunch flange: its leg on the flange
    // turns from the beam's angle to the haunch angle.
    const double turn = s.haunch_present ? s.haunch_angle * DR_DEG - a : 0.0;
    Draw_Drawing_Corner_Weld(p.x[0], p.y[0], a_3, 3 * PI / 2 + a, PI / 2 + turn, mirror);
    Draw_Drawing_Corner_Weld(p.x[3], p.y[3], a_1, PI + a, PI / 2, mirror);
    Draw_Drawing_Label(c, p.x[3], p.y[3], a_1, Side_Direction(f, 2), true);
    Draw_Drawing_Label(c, p.x[0], p.y[0], a_3, Side_Direction(f, 3), true);
    const double h_c = c->e.h_c;
    double y_w = f->y_l + h_c / 2 * std::tan(a);
    if (c->g->side[0].joint_type == JOINT_END_PLATE) y_w += f->t_p / std::cos(a);
    Draw_Drawing_Label(c, f->x_c - f->d * h_c / 2, y_w, s.weld_web.A, Side_Direction(f, 3), true);
    Select_Drawing_Plot(c, 0, 2);
}

// The bolts perpendicular to the plate under the beam, heads below it, through the plate and
// the beam's lower flange (and a backing plate on the flange's inner face).
void Draw_Bolts_Under_Beam(const Drawing_Context* c, const Side_Frame* f, double t_b, double l_b)
{
    const Joint_Side_Record& s = *f->s;
    const double ca = std::cos(f->alpha), sa = std::sin(f->alpha);
    const double l_p = s.end_plate.L, u = s.end_plate_overhang_bottom, t_fu = f->b->T_FU;
    double x = f->x_c + f->d * (s.e_top - l_p + u) * ca;
    double y = f->y_l + f->t_p / ca + (l_p - u) * sa - s.e_top * sa;
    const Bolt_Sizes z = Get_Bolt_Sizes(s.bolt);
    const double angle = f->d * f->alpha + 3 * PI / 2;
    Select_Drawing_Plot(c, 1, 1);
    const int n = Bounded_Rows(s.rows);
    for (int i = 0; i < n; ++i) {
        if (s.row_bolts[i] > 0) {
            if (t_b > 0.1) {
                const double m = t_fu + f->t_p + t_b / 2;
                Draw_Sketch_Rect_Rotated(x - m * f->d * sa, y - m * ca, l_b, t_b, f->d * f->alpha, DR_WELD, 59, 1, 0);
            }
            Draw_Sketch_Bolt_Rotated(x, y, t_b + t_fu + f->t_p, z.e, z.f, z.g, z.h, z.l, z.m, z.o, angle, DR_BOLT,
                                     DR_BOLT_PATTERN, 1);
        }
        if (i + 1 < n) {
            x += f->d * s.row_pitch[i] * ca;
            y -= s.row_pitch[i] * sa;
        }
    }
    Select_Drawing_Plot(c, 0, 2);
}

// The two plates back to back on the inclined face, the beam's flange welds on the beam-side
// face and the column's flange welds on the column-side face (no labels in this variant).
void Draw_Inclined_Face_Plates(const Drawing_Context* c, const Side_Frame* f, const Inclined_Face& q)
{
    const bool closed = c->g->intermediate_plate.T <= 0.1;
    const double d = f->d, cg = q.cg, sg = q.sg;
    const double p4x = q.p1x + q.l_p * cg, p4y = q.p1y + q.l_p * sg;
    for (double side : {1.0, -1.0}) {
        const double nx = side * q.t_p * sg, ny = -side * q.t_p * cg;
        double xs[4] = {q.p1x, q.p1x + nx, p4x + nx, p4x}, ys[4] = {q.p1y, q.p1y + ny, p4y + ny, p4y};
        for (double& x : xs) x = f->x_c + d * x;
        Select_Drawing_Plot(c, 0, 3);
        Begin_GR_Element();
        Set_GR_Palette_Colour(DR_PLATE);
        Set_GR_Fill_Pattern(DR_PLATE_PATTERN);
        Draw_GR_Filled_Polygon(4, xs, ys);
        End_GR_Element();
        for (int i = 1; i < (closed ? 5 : 4); ++i)
            Draw_GR_Line_Styled(xs[i - 1], ys[i - 1], xs[i % 4], ys[i % 4], 0, 1);
    }
    const Joint_Side_Record& s = *f->s;
    const double a = f->alpha, ga = std::atan2(sg, cg) + a;   // gamma + alpha
    const double t_fo = f->b->T_FO, t_fu = f->b->T_FU;
    const double a_1 = s.weld_flange_top.A, a_3 = s.weld_flange_bottom.A;
    const bool mirror = f->k == 1;
    auto at = [&](double px, double py, double u, double* x, double* y) {
        *x = f->x_c + d * (px + u * cg);
        *y = py + u * sg;
    };
    const double g = std::atan2(sg, cg);
    Select_Drawing_Plot(c, 1, 1);
    double x, y;
    // Upper flange: outer corner above it (the face up, the flange on), inner one below it.
    const double u_up = q.u_o + q.t_p / std::tan(ga);
    at(q.p2x, q.p2y, u_up, &x, &y);
    if (Corner_Leg(a_1, PI - ga) <= u_up + 0.001) Draw_Drawing_Corner_Weld(x, y, a_1, a, PI - ga, mirror);
    else Draw_Corner({x, y, -g, ga, a_1}, mirror);
    at(q.p2x, q.p2y, u_up + t_fo / std::sin(ga), &x, &y);
    Draw_Drawing_Corner_Weld(x, y, a_1, -g, ga, mirror);
    // Lower flange: outer corner below it, inner one above it.
    const double u_lo = q.l_p - q.u_u + q.t_p / std::tan(ga);
    at(q.p2x, q.p2y, u_lo, &x, &y);
    if (Corner_Leg(a_3, ga) <= q.l_p - u_lo + 0.001) Draw_Drawing_Corner_Weld(x, y, a_3, -g, ga, mirror);
    else Draw_Corner({x, y, a, PI - ga, a_3}, mirror);
    at(q.p2x, q.p2y, u_lo - t_fu / std::sin(ga), &x, &y);
    Draw_Drawing_Corner_Weld(x, y, a_3, a, PI - ga, mirror);
    // The column's flanges against the column-side face, at their faces' x.
    const Profile_Record& col = c->g->column.profile;
    const double t_far = f->k == 0 ? col.T_FO : col.T_FU, t_near = f->k == 0 ? col.T_FU : col.T_FO;
    const double p2x = q.p1x - q.t_p * sg, p2y = q.p1y + q.t_p * cg;
    // x offsets from P1 (the far face at u_o cos g), taken onto the column-side face.
    auto on_face = [&](double x_off, double* wx, double* wy) { at(p2x, p2y, (q.p1x + x_off - p2x) / cg, wx, wy); };
    on_face(q.u_o * cg, &x, &y);
    Draw_Drawing_Corner_Weld(x, y, a_1, PI - g, PI / 2 + g, mirror);
    on_face(q.u_o * cg + t_far, &x, &y);
    Draw_Drawing_Corner_Weld(x, y, a_1, 3 * PI / 2, PI / 2 - g, mirror);
    on_face((q.l_p - q.u_u) * cg - t_near, &x, &y);
    Draw_Drawing_Corner_Weld(x, y, a_3, PI - g, PI / 2 + g, mirror);
    on_face((q.l_p - q.u_u) * cg, &x, &y);
    Draw_Drawing_Corner_Weld(x, y, a_3, 3 * PI / 2, PI / 2 - g, mirror);
    Select_Drawing_Plot(c, 0, 2);
}

// The bolts through both plates of the inclined face, perpendicular to it, heads on the beam
// side; from the beam-side face point taken to whole mm, e_1 on and the pitches along the face.
void Draw_Inclined_Face_Bolts(const Drawing_Context* c, const Side_Frame* f, const Inclined_Face& q)
{
    const Joint_Side_Record& s = *f->s;
    const double g = std::atan2(q.sg, q.cg);
    double X = std::round(f->x_c + f->d * q.p2x), Y = std::round(q.p2y);
    double x = X + f->d * s.e_top * q.cg, y = Y + s.e_top * q.sg;
    const Bolt_Sizes z = Get_Bolt_Sizes(s.bolt);
    const double angle = f->k == 0 ? PI / 2 - g : g + PI / 2;
    Select_Drawing_Plot(c, 1, 1);
    const int n = Bounded_Rows(s.rows);
    for (int i = 0; i < n; ++i) {
        Draw_Sketch_Bolt_Rotated(x, y, 2 * q.t_p, z.e, z.f, z.g, z.h, z.l, z.m, z.o, angle, DR_BOLT, DR_BOLT_PATTERN, 1);
        if (i + 1 < n) {
            x += f->d * s.row_pitch[i] * q.cg;
            y += s.row_pitch[i] * q.sg;
        }
    }
    Select_Drawing_Plot(c, 0, 2);
}

}  // namespace

void Draw_Drawing_Corner_Weld(double x, double y, double a, double theta, double phi, bool mirror)
{
    Draw_Corner({x, y, theta, phi, Corner_Leg(a, phi)}, mirror);
}

bool Get_Inclined_Face(const Drawing_Context* c, const Side_Frame* f, Inclined_Face* q)
{
    const Joint_Geometry_Record* g = c->g;
    const Joint_Side_Record& s = *f->s;
    if (!Is_Inclined_Face(g)) return false;
    if (s.joint_type == JOINT_END_PLATE) {
        q->t_p = f->t_p;
        q->l_p = s.end_plate.L;
        q->u_o = s.end_plate_overhang_top;
        q->u_u = s.end_plate_overhang_bottom;
    } else if (s.joint_type == JOINT_WELDED && g->intermediate_plate.T > 0.1) {
        q->t_p = g->intermediate_plate.T / 2;
        q->l_p = g->intermediate_plate.L;
        q->u_o = g->intermediate_overhang_top;
        q->u_u = g->intermediate_overhang_bottom;
    } else {
        q->t_p = q->l_p = q->u_o = q->u_u = 0;
    }
    const double gamma = s.end_plate_angle * DR_DEG;
    q->cg = std::cos(gamma);
    q->sg = std::sin(gamma);
    if (q->cg < 1e-6 || q->sg < 1e-6) return false;
    q->tg = q->sg / q->cg;
    const double h_c = c->e.h_c;
    q->p1x = -h_c - q->u_o * q->cg;
    q->p1y = f->y_l - q->u_o * q->sg - q->tg * h_c;
    q->p2x = q->p1x + q->t_p * q->sg;
    q->p2y = q->p1y - q->t_p * q->cg;
    return true;
}

void Draw_Drawing_End_Plates(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    const double cgap = f->t_sep;
    const double y_top = f->y_u - s.end_plate_overhang_top;
    const double l_p = s.end_plate.L;
    if (Is_Plate_Under_Beam(c->g)) {
        Draw_Plate_Under_Beam(c, f);
        return;
    }
    Inclined_Face q;
    if (Get_Inclined_Face(c, f, &q)) {
        if (q.l_p > 0.1) Draw_Inclined_Face_Plates(c, f, q);
        return;
    }
    if (f->k == 0) {
        const double x0 = f->x_c + cgap / 2;
        Draw_Plate_Rect(c, x0, y_top, x0 + f->t_p, y_top + l_p, DR_PLATE, DR_PLATE_PATTERN, 3);
        Draw_End_Plate_Welds(c, f, x0 + f->t_p, false);
    }
    if (!c->e.has_column || f->k == 1) {
        const double x0 = f->x_c - cgap / 2;
        Draw_Plate_Rect(c, x0 - f->t_p, y_top, x0, y_top + l_p, DR_PLATE, DR_PLATE_PATTERN, 3);
        Draw_End_Plate_Welds(c, f, x0 - f->t_p, true);
    }
    if (cgap > 0.1 && c->g->config == JOINT_BEAM_SPLICE) {
        const double e_t = s.thermal_layer_edge;
        const double l_t = Get_Thermal_Layer_Length(&s);
        Draw_Plate_Rect(c, f->x_c - cgap / 2, f->y_u + e_t - s.end_plate_overhang_top, f->x_c + cgap / 2,
                        f->y_u + e_t - s.end_plate_overhang_top + l_t, DR_LAYER, DR_LAYER_PATTERN, 3);
    }
}

void Draw_Drawing_Bolts(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    const Profile_Record& col = c->g->column.profile;
    double t_x;
    if (f->k == 0) t_x = c->e.has_column ? col.T_FU : f->t_p;
    else t_x = c->e.has_column ? col.T_FO : 0.0;
    const double t_b = c->e.has_column ? Get_Packing_Plate_Thickness(&s) : 0.0;
    const double l_b = s.packing_plate_rec.L;
    const double cgap = f->t_sep;
    const double x_h = f->x_c + f->d * (cgap / 2 + f->t_p);
    const double x_b = f->x_c - f->d * (t_x + cgap / 2);
    const double x_n = x_b - f->d * t_b;
    if (Is_Plate_Under_Beam(c->g)) {
        Draw_Bolts_Under_Beam(c, f, t_b, l_b);
        return;
    }
    Inclined_Face q;
    if (Get_Inclined_Face(c, f, &q)) {
        Draw_Inclined_Face_Bolts(c, f, q);
        return;
    }
    const Bolt_Sizes z = Get_Bolt_Sizes(s.bolt);
    Select_Drawing_Plot(c, 1, 1);
    double y = f->y_u - s.end_plate_overhang_top + s.e_top;
    const int n = Bounded_Rows(s.rows);
    for (int i = 0; i < n; ++i) {
        if (s.row_bolts[i] > 0) {
            if (t_b > 0.1) Draw_Sketch_Rect(x_b, y - l_b / 2, x_n, y + l_b / 2, DR_WELD, 59, 1, 0);
            Draw_Sketch_Bolt_Side(x_h, y, x_n, y, z.e, z.f, z.g, z.h, z.l, z.m, z.o, f->k == 0 ? 0 : 2, DR_BOLT,
                                  DR_BOLT_PATTERN, 1);
        }
        if (i + 1 < n) y += s.row_pitch[i];
    }
    Select_Drawing_Plot(c, 0, 2);
}

void Draw_Drawing_Bolt_Label(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Record* j = c->joint;
    const Joint_Side_Record& s = *f->s;
    const Bolt_Record& b = s.bolt;
    std::string text;
    if (j->common_material) text = Get_EN_Grade_Name(j->material.User_Values, j->material.Grade_Index);
    if (s.joint_type == JOINT_WELDED && !j->common_material) return;
    const bool bolted = s.joint_type == JOINT_END_PLATE || s.joint_type == JOINT_FLANGE_CLEATS ||
                        (s.joint_type == JOINT_COVER_PLATES && c->g->common_bolt_copy);
    if (bolted && !b.User_Dimensions) {
        if (!text.empty()) text += ",";
        text += Get_Bolt_Size_Name(b.Size_Index);
        if (!b.User_Strengths) {
            if (!text.empty()) text += ",";
            text += Get_Bolt_Class_Name(b.Class_Index);
            if (b.Controlled_Preload) text += "(HV)";
        }
    }
    const double k = c->k, H = c->e.H;
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 7);
    Set_GR_Palette_Colour(0);
    if (s.joint_type == JOINT_COVER_PLATES) {
        Draw_GR_Text_Printf(f->x_c, H + 1.2 * k, 0, 4, "%s", text.c_str());
    } else if (c->g->config == JOINT_BEAM_SPLICE) {
        Draw_GR_Text_Printf(f->x_c, H + 1.2 * k, 2, 4, "%s", text.c_str());
    } else if (c->selection == 0) {
        const bool low = !s.haunch_present && (c->e.side[f->k].ribs || s.joint_type == JOINT_WELDED);
        Draw_GR_Text_Printf(f->x_c + 0.2 * k, H + (low ? 1.2 * k : 0.0), 2, 3, "%s", text.c_str());
    } else {
        Draw_GR_Text_Printf(f->x_c - 0.2 * k, H + (s.haunch_present ? 0.0 : 1.2 * k), 2, 1, "%s", text.c_str());
    }
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 9);
}

Plate_Record Get_Drawing_Tension_Plate(const Joint_Geometry_Record* g, int k)
{
    int present = 0;
    double cutout = 0, a_f = 0, a_w = 0;
    Plate_Record plate;
    Get_Tension_Stiffener_Plate(g, k, 0, &present, &cutout, &a_f, &a_w, &plate);
    return plate;
}

namespace {

// A welded beam running over the column (variant 2): its lower flange welded onto the column's
// end at the far face P0 and the near face P1, with the tension plate at P0 when there is one.
void Draw_Welds_On_Column_End(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Geometry_Record* g = c->g;
    const Joint_Side_Record& s = *f->s;
    const double a = f->alpha, ta = std::tan(a), ca = std::cos(a), d = f->d;
    const double a_1 = s.weld_flange_top.A, a_2 = s.weld_web.A, a_3 = s.weld_flange_bottom.A;
    const Profile_Record& col = g->column.profile;
    const double h_c = col.H, t_f = f->k == 0 ? col.T_FO : col.T_FU, t_f2 = f->k == 0 ? col.T_FU : col.T_FO;
    const double p0x = f->x_c - d * h_c, p0y = f->y_l + h_c * ta, p1x = f->x_c, p1y = f->y_l;
    const bool head = g->config == JOINT_COLUMN_HEAD;
    const int dir_2 = Side_Direction(f, 2), dir_3 = Side_Direction(f, 3);
    const double t_z = Get_Drawing_Tension_Plate(g, f->k).T;
    Select_Drawing_Plot(c, 1, 1);
    if (t_z > 0.1 && g->plate_weld_flange > 0.1) {
        const double L = std::min(t_z / ca, t_f);
        if (t_z / ca >= t_f + 0.001) Draw_Drawing_Weld(p0x, p0y, L, f->k == 0 ? 3 * PI / 2 : PI - a, d * (a + PI / 2));
        else Draw_Drawing_Weld(p0x, p0y, L, f->k == 0 ? a : PI / 2, PI / 2 - a);
        Draw_Drawing_Label(c, p0x - d * L / 2, p0y + L / 2, a_3, dir_2, false);
    } else if (head && Has_Far_Face_Haunch(g, f->k)) {
        // The lower flange welded to the tip of the second haunch, mirrored at the far face, L_v
        // beyond it along the beam's lower edge: between that edge, toward the column, and the
        // haunch flange falling to the face at a_v.
        const double a_v = s.haunch_angle * DR_DEG, L_v = s.haunch_length;
        const double x = p0x - d * L_v, y = p0y + L_v * ta, L = Corner_Leg(a_1, a_v);
        Draw_Drawing_Weld(x, y, L, d > 0 ? 0.0 : PI, -d * a_v);
        Draw_Drawing_Label(c, x - d * L / 2, y + L / 2, a_1, dir_2, false);
    } else if (head) {
        const double L = Corner_Leg(a_1, PI / 2 - a);
        Draw_Drawing_Weld(p0x, p0y, L, a + PI, PI / 2 - a);
        Draw_Drawing_Label(c, p0x - d * L / 2, p0y + L / 2, a_1, dir_2, false);
        if (!s.haunch_present) {
            const double x = p0x + d * t_f, y = p0y - t_f * ta, L2 = Corner_Leg(a_1, a + PI / 2);
            Draw_Drawing_Weld(x, y, L2, 3 * PI / 2, d * (a + PI / 2));
            Draw_Drawing_Label(c, x + d * L2 / 2, y + L2 / 2, a_1, dir_3, false);
        }
    } else {
        // No triangle here: the label alone, half the end-plate weld leg off the far corner.
        const double L = a_3 * DR_SQRT2;
        Draw_Drawing_Label(c, p0x - d * L / 2, p0y + L / 2, a_3, dir_2, false);
    }
    const double L1 = Corner_Leg(a_3, a + PI / 2);
    Draw_Drawing_Weld(p1x, p1y, L1, 3 * PI / 2, d * (a + PI / 2));
    Draw_Drawing_Label(c, p1x + d * L1 / 2, p1y + L1 / 2, a_3, dir_3, false);
    double x = p1x - d * t_f2, y = p1y + ta * t_f2;
    if (head && s.haunch_present && std::fabs(std::sin(s.haunch_angle * DR_DEG)) > 1e-9) {
        // A haunched column head: the weld moves onto the haunch flange, into the corner where
        // the flange's inner face meets the beam's lower edge, t_v / sin a_v short of the
        // haunch's tip L_v from the near face.
        const double a_v = s.haunch_angle * DR_DEG;
        const double m = s.haunch_length - s.haunch_flange_thickness / std::sin(a_v);
        x = p1x + d * m;
        y = p1y - ta * m;
        const double L2 = Corner_Leg(a_3, a_v);
        Draw_Drawing_Weld(x, y, L2, d > 0 ? PI : 0.0, d * a_v);
        Draw_Drawing_Label(c, x - d * L2 / 2, y + L2 / 2, a_3, dir_2, false);
    } else {
        const double L2 = Corner_Leg(a_3, a - PI / 2);
        Draw_Drawing_Weld(x, y, L2, 3 * PI / 2, d * (a - PI / 2));
        Draw_Drawing_Label(c, x - d * L2 / 2, y + L2 / 2, a_3, dir_2, false);
    }
    Draw_Drawing_Label(c, (p0x + x) / 2, (p0y + y) / 2, a_2, 3, true);
    Select_Drawing_Plot(c, 0, 2);
}

// The tension plate of the welded horizontal frame corner: the column's far flange continued up
// through the beam running over it, the plate the joint check takes for its tension side (its
// thickness, when none is given, the column flange's). It stands at the column's far face from
// below the beam's upper flange, whose underside lies at its inner side (h_c - t_z) tan(alpha_b)
// lower than at the near face, down to the beam's lower edge, which falls t_z tan(alpha_b) across it.
void Draw_Welded_Tension_Plate(const Drawing_Context* c, const Side_Frame* f)
{
    int present = 0;
    double cutout = 0, a_z1 = 0, a_z2 = 0;
    Plate_Record plate;
    Get_Tension_Stiffener_Plate(c->g, f->k, 0, &present, &cutout, &a_z1, &a_z2, &plate);
    const double t_z = plate.T;
    if (!present || t_z <= 0.1) return;
    const double a = f->alpha, d = f->d, h_c = c->g->column.profile.H, t_fo = f->b->T_FO;
    const double x1 = f->x_c + d * (t_z - h_c), x2 = x1 - d * t_z;
    const double y_t = f->y_u + t_fo + (h_c - t_z) * std::tan(a), drop = f->b->H - t_fo;
    double xs[4] = {x1, x2, x2, x1}, ys[4] = {y_t, y_t, y_t + drop + t_z * std::tan(a), y_t + drop};
    Select_Drawing_Plot(c, 0, 2);
    Draw_Sketch_Polygon(4, xs, ys, DR_FLANGE, DR_FLANGE_PATTERN, 2, 0);
    Select_Drawing_Plot(c, 1, 1);
    if (a_z1 > 0.1) {
        Draw_Drawing_Weld(x1, y_t, a_z1 * DR_SQRT2, d > 0 ? PI / 2 : 0.0, PI / 2);
        Draw_Drawing_Label(c, x1 - a_z1 / DR_SQRT2, y_t - a_z1 / DR_SQRT2, a_z1, 1, true);
        Draw_Drawing_Weld(x1, y_t + drop, Corner_Leg(a_z1, a + PI / 2), d > 0 ? 3 * PI / 2 : PI - a, a + PI / 2);
    }
    if (a_z2 > 0.1) Draw_Drawing_Label(c, x1, y_t + drop / 2, a_z2, 0, true);
    Select_Drawing_Plot(c, 0, 2);
}

}  // namespace

void Draw_Drawing_Welded(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Geometry_Record* g = c->g;
    const Joint_Side_Record& s = *f->s;
    const double a = f->alpha, t_fo = f->b->T_FO, t_fu = f->b->T_FU, h = f->b->H;
    const double a_1 = s.weld_flange_top.A, a_2 = s.weld_web.A, a_3 = s.weld_flange_bottom.A;
    const double d = f->d;
    const int kind = s.flange_weld_mode;
    // The lower flange ends at the connection in the haunch's flange, at its angle alpha_v.
    const double a_l = Lower_Flange_Angle(f);
    if (!c->e.has_column) {
        const double cp = g->intermediate_plate.T;
        if (cp > 0.1) {
            const double y0 = f->y_u - g->intermediate_overhang_top;
            Draw_Plate_Rect(c, f->x_c - cp / 2, y0, f->x_c + cp / 2, y0 + g->intermediate_plate.L, DR_PLATE,
                            DR_PLATE_PATTERN, 2);
        }
        // Butt welds through the flanges are drawn at half size on both faces, without label.
        const double fct = kind == 1 ? 0.5 : 1.0;
        Select_Drawing_Plot(c, 1, 1);
        Draw_Drawing_Weld(f->x_c, f->y_u, fct * a_1, 3 * PI / 2, a + PI / 2);
        Draw_Drawing_Weld(f->x_c, f->y_u, fct * a_1, -PI / 2, -(a + PI / 2));
        if (kind != 1) Draw_Drawing_Label(c, f->x_c, f->y_u, a_1, 0, kind == 2);
        if (kind == 1 || kind == 2) {
            Draw_Drawing_Weld(f->x_c, f->y_u + t_fo, fct * a_1, a, PI / 2 - a);
            Draw_Drawing_Weld(f->x_c, f->y_u + t_fo, fct * a_1, PI - a, -(PI / 2 - a));
        }
        Draw_Drawing_Weld(f->x_c, f->y_l, fct * a_3, a_l, PI / 2 - a_l);
        Draw_Drawing_Weld(f->x_c, f->y_l, fct * a_3, PI - a_l, -(PI / 2 - a_l));
        if (kind != 1) Draw_Drawing_Label(c, f->x_c, f->y_l, a_3, 3, kind == 2);
        if (kind == 1 || kind == 2) {
            Draw_Drawing_Weld(f->x_c, f->y_l - t_fu, fct * a_3, 3 * PI / 2, a_l + PI / 2);
            Draw_Drawing_Weld(f->x_c, f->y_l - t_fu, fct * a_3, -PI / 2, -(a_l + PI / 2));
        }
        if (kind != 1) Draw_Drawing_Label(c, f->x_c, f->y_u + h / 2, a_2, 3, true);
        Select_Drawing_Plot(c, 0, 2);
        return;
    }
    // The mitred corner's welds stand on its plates; the beam running over the column is welded
    // onto the column's end.
    if (Is_Inclined_Face(g)) return;
    if (Is_Plate_Under_Beam(g)) {
        if (g->config == JOINT_FRAME_CORNER) Draw_Welded_Tension_Plate(c, f);
        Draw_Welds_On_Column_End(c, f);
        return;
    }
    Select_Drawing_Plot(c, 1, 1);
    const double L = Corner_Leg(a_1, PI / 2 - a);
    if (Is_Variant_Config(g) && g->variant == 1) {
        // The beam's upper flange against the tension plate that continues it through the
        // column: one weld, turned down along the plate where the plate is the thicker.
        const double t_z = Get_Drawing_Tension_Plate(g, f->k).T, ca = std::cos(a);
        if (t_z > 0.1) {
            const double leg = std::min(t_z / ca, t_fo);
            if (g->config == JOINT_COLUMN_HEAD || t_z / ca >= t_fo + 0.001)
                Draw_Drawing_Weld(f->x_c, f->y_u, leg, 3 * PI / 2, d * (a + PI / 2));
            else if (d > 0)
                Draw_Drawing_Weld(f->x_c, f->y_u, leg, a + PI, PI / 2 - a);
            else
                Draw_Drawing_Weld(f->x_c, f->y_u, leg, -a, -(PI / 2 - a));
        }
    } else {
        const bool down = s.e1_column > 0.1 && s.e1_column + 0.001 < L;
        Draw_Drawing_Weld(f->x_c, f->y_u, L, d > 0 ? a : PI - a, down ? -d * PI / 2 : d * (PI / 2 - a));
        Draw_Drawing_Weld(f->x_c, f->y_u + t_fo, Corner_Leg(a_1, a + PI / 2), d > 0 ? 3 * PI / 2 : -PI / 2,
                          d * (a + PI / 2));
        Draw_Drawing_Label(c, f->x_c + d * L / 2, f->y_u - L / 2, a_1, f->k, true);
    }
    // Below the flange the corner with the column face opens by pi/2 + alpha; beyond 18 degrees
    // of a haunch a fillet weld there would need legs far longer than its throat, and the flange
    // is welded from the acute side instead: legs a_3 in the complementary opening.
    if (s.haunch_present && a_l > PI / 10)
        Draw_Drawing_Weld(f->x_c, f->y_l, a_3, d > 0 ? a_l : PI - a_l, d * (PI / 2 - a_l));
    else
        Draw_Drawing_Weld(f->x_c, f->y_l, Corner_Leg(a_3, PI / 2 + a_l), d > 0 ? 3 * PI / 2 : -PI / 2,
                          d * (PI / 2 + a_l));
    const double L3 = Corner_Leg(a_3, PI / 2 - a_l);
    Draw_Drawing_Weld(f->x_c, f->y_l - t_fu, L3, d > 0 ? a_l : PI - a_l, d * (PI / 2 - a_l));
    Draw_Drawing_Label(c, f->x_c + d * L3 / 2, f->y_l - t_fu - L3 / 2, a_3, f->k, true);
    Draw_Drawing_Label(c, f->x_c, f->y_u + h / 2, a_2, f->k, true);
    Select_Drawing_Plot(c, 0, 2);
}

void Draw_Welded_Splice_Depth_Chain(const Drawing_Context* c, const Side_Frame* f)
{
    if (c->e.has_column || f->s->joint_type != JOINT_WELDED) return;
    const double t_fo = f->b->T_FO, t_fu = f->b->T_FU, h = f->b->H, y = f->y_u;
    // Beyond the far end of the side's beam, clear of it.
    const double x = f->x_c + f->d * (f->t_sep / 2 + c->e.side[f->k].L_s + 0.6 * c->k);
    Draw_Drawing_Dimension(c, x, y, x, y + t_fo, -2);
    Draw_Drawing_Dimension(c, x, y + t_fo, x, y + h - t_fu, 0);
    Draw_Drawing_Dimension(c, x, y + h - t_fu, x, y + h, 2);
    Select_Drawing_Plot(c, 0, 2);
}
