// Screen elevation: the web stiffener of a beam side (a light grey plate across the web with
// its fillet welds) and the pair of bolted splice plates at the end of the haunch. Corners 4..7
// of the shared corner buffer hold the plate; 0..3 hold the beam web the beam stage left.

#include <algorithm>
#include <cmath>

#include "graphics/plot_palette.h"
#include "joint/joint_part_sizes.h"
#include "joint/joint_geometry.h"
#include "screen/screen_beam_parts.h"
#include "screen/screen_joint.h"
#include "screen/screen_stage_tools.h"
#include "sketch/screen_sketch.h"

namespace {

constexpr double PI = SCREEN_PI;

int R(double px) { return Round_To_Int_Bias(px); }

// The stiffener's plate values of a side, the weld throat and its two-flange flag.
struct Stiffener {
    double t, l_A, l, a;
    bool both_ends;
};

Stiffener Get_Stiffener(const Screen_Side* side, double l_clear)
{
    const Joint_Side_Record* s = side->s;
    const double l_A = s->stiffener_plate.L;
    return {s->stiffener_plate.T, l_A, l_A >= 0.1 ? l_A : l_clear, s->stiffener_weld_flange,
            s->stiffener_full_height != 0};
}

// Fill of corners 4..7 and the edges off the flange: P5 P6, P6 P7 (a plate of its own length
// only; one fitted between the flanges has its top on the other flange) and P7 P4.
void Draw_Stiffener_Plate(const Screen_Frame* f, const Stiffener& st)
{
    Fill_Screen_Corners(4, f->c_light_grey);
    Draw_Screen_Corner_Edge(f, 5, 6);
    if (st.l_A > 0.1) Draw_Screen_Corner_Edge(f, 6, 7);
    Draw_Screen_Corner_Edge(f, 4, 7);
}

void Weld_At(const Screen_Frame* f, int form, int i, int leg, double start, double opening)
{
    Draw_Screen_Weld_Form(f, form, Sketch_Point_X[i], Sketch_Point_Y[i], leg, start, opening);
}

// A plate of thickness t standing on P4 (already in corner 4), its length l turned with the
// beam: P5 along the beam, P7 and P6 across it.
void Set_Turned_Plate(const Screen_Frame* f, const Screen_Side* side, int form, double t, double l)
{
    const double s = f->scale, c = side->cos_b, n = side->sin_b;
    const int x4 = Sketch_Point_X[4], y4 = Sketch_Point_Y[4];
    const int tx = form * R(t * s * c), ty = -R(t * s * n);
    const int lx = form * R(l * s * n), ly = R(l * s * c);
    Set_Screen_Corner(5, x4 + tx, y4 + ty);
    Set_Screen_Corner(7, x4 - lx, y4 - ly);
    Set_Screen_Corner(6, x4 - lx + tx, y4 - ly + ty);
}

// Along the beam, L_v from the connection face on the inner face of the lower flange.
void Draw_Standard_Stiffener(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const Joint_Side_Record* s = side->s;
    const double sc = f->scale, c = side->cos_b, n = side->sin_b, tau = side->tan_b;
    const double L_v = s->haunch_length, t_fu = s->beam.T_FU;
    const Stiffener st = Get_Stiffener(side, Get_Beam_Stiffener_Length(s));
    Set_Screen_Corner(4, Sketch_Point_X[1] + form * (R(L_v * sc) - R(t_fu * sc * n)),
                      Sketch_Point_Y[1] - R(L_v * sc * tau) - R(t_fu * sc * c));
    Set_Turned_Plate(f, side, form, st.t, st.l);
    Draw_Stiffener_Plate(f, st);
    if (st.a <= 0.001) return;
    const int leg = R(st.a * SCREEN_SQRT2 * sc);
    const double al = side->alpha_b;
    Weld_At(f, form, 4, leg, al + PI / 2, PI / 2);
    Weld_At(f, form, 5, leg, al, PI / 2);
    if (!st.both_ends) return;
    Weld_At(f, form, 7, leg, al + PI, PI / 2);
    Weld_At(f, form, 6, leg, al + 3 * PI / 2, PI / 2);
}

// Upright plates of the lying column in the horizontal frame corner: P5 beside P4 by t along
// the inclined flange, P6 and P7 l above.
void Set_Upright_Plate(int form, double t_px, double t_tau_px, int l_px)
{
    const int x4 = Sketch_Point_X[4], y4 = Sketch_Point_Y[4];
    Set_Screen_Corner(5, x4 + form * R(t_px), y4 - R(t_tau_px));
    Set_Screen_Corner(6, Sketch_Point_X[5], Sketch_Point_Y[5] - l_px);
    Set_Screen_Corner(7, x4, y4 - l_px);
}

void Draw_Horizontal_Corner_Stiffeners(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const Joint_Side_Record* s = side->s;
    const Profile_Record& col = f->g->column.profile;
    const double sc = f->scale, al = side->alpha_b, c = side->cos_b, n = side->sin_b, tau = side->tan_b;
    const double h_c = col.H, t_fc = col.T_FO, t_fuc = col.T_FU;
    const Screen_Joint_Plane jp = Get_Screen_Joint_Plane(side);
    const double h_i = Calc_Member_Height_Inclined(s);
    const Stiffener st = Get_Stiffener(side, jp.h - jp.t_fo - jp.t_fu);
    const double t = st.t, l = st.l, a = st.a;
    const int x_o = side->x0, y_o = side->y0;

    // The first stiffener stands in the column under the beam's end; a welded side's tension
    // plate takes its place.
    if (!(s->joint_type == JOINT_WELDED && side->t_tension > 0.1)) {
        Set_Screen_Corner(4, x_o + form * (R(0.5 * t_fc * sc) - R(h_c * sc) - R(0.5 * t * sc)),
                          y_o + R(h_c * sc * tau) + R(0.5 * t * sc * tau) + R(jp.t_fo * sc) + R(l * sc) -
                              R(0.5 * t_fc * sc * tau));
        Set_Upright_Plate(form, t * sc, t * sc * tau, R(l * sc));
        Draw_Stiffener_Plate(f, st);
        if (a > 0.001) {
            const double phi_1 = PI / 2 - al, L_1 = a / std::cos(phi_1 / 2);
            const double phi_2 = al + PI / 2, L_2 = a / std::cos(phi_2 / 2);
            const int leg_1 = R(L_1 * sc), leg_2 = R(L_2 * sc);
            Weld_At(f, form, 5, leg_1, al, phi_1);
            if (l * tau + side->u_o > L_1 + 0.1) Weld_At(f, form, 7, leg_1, al + PI, phi_1);
            else Weld_At(f, form, 7, leg_1, -PI / 2, al + PI / 2);
            if (L_2 + 0.1 < side->u_o) Weld_At(f, form, 4, leg_2, 5 * PI / 2, phi_2);
            else Weld_At(f, form, 4, leg_2, PI / 2, al - PI / 2);
            Weld_At(f, form, 6, leg_1, 3 * PI / 2, phi_2);
        }
    }

    // The second stiffener: under a haunch at the side's stiffener distance d, turned with the
    // beam; otherwise upright inside the column's other flange.
    const double beta = side->haunched ? al : 0.0;
    if (side->haunched) {
        const double d = s->stiffener_spacing, lc = l * c;
        Set_Screen_Corner(4, x_o + form * (R(0.5 * t_fc * sc) + R(d * sc * c) - R(h_c * sc)),
                          y_o + R(h_c * sc * tau) + R(jp.t_fo * sc) + R(l * sc) - R(0.5 * t_fc * sc * tau) -
                              R(d * sc * n));
        const int x4 = Sketch_Point_X[4], y4 = Sketch_Point_Y[4];
        const int hx = form * R(0.5 * t * sc * c), hy = R(0.5 * t * sc * n);
        const int lx = form * R(lc * sc * n), ly = R(lc * sc * c);
        Set_Screen_Corner(5, x4 + hx, y4 - hy);
        Set_Screen_Corner(6, x4 + hx - lx, y4 - hy - ly);
        Set_Screen_Corner(4, x4 - hx, y4 + hy);
        Set_Screen_Corner(7, x4 - hx - lx, y4 + hy - ly);
    } else {
        const int x4 = x_o - form * R(0.5 * t_fuc * sc);
        const int y4 = y_o + R(h_i * sc) + R(0.5 * t_fuc * sc * tau) - R(jp.t_fu * sc);
        const int hx = form * R(0.5 * t * sc), hy = R(0.5 * t * sc * tau), l_px = R(l * sc);
        Set_Screen_Corner(5, x4 + hx, y4 - hy);
        Set_Screen_Corner(6, x4 + hx, y4 - hy - l_px);
        Set_Screen_Corner(4, x4 - hx, y4 + hy);
        Set_Screen_Corner(7, x4 - hx, y4 + hy - l_px);
    }
    Draw_Stiffener_Plate(f, st);
    if (a <= 0.001) return;
    const double phi = al + PI / 2 - beta, psi = PI / 2 - al + beta;
    const int leg_phi = Calc_Screen_Weld_Leg(f, a, phi), leg_psi = Calc_Screen_Weld_Leg(f, a, psi);
    Weld_At(f, form, 4, leg_phi, beta + PI / 2, phi);
    Weld_At(f, form, 6, leg_phi, beta + 3 * PI / 2, phi);
    Weld_At(f, form, 5, leg_psi, al, psi);
    Weld_At(f, form, 7, leg_psi, al + PI, psi);
}

// The beam runs over the column head: one stiffener above each column face, turned with the
// beam, standing on the lower flange's inner face.
void Draw_Column_Head_Stiffeners(const Screen_Frame* f, const Screen_Side* side)
{
    const Joint_Side_Record* s = side->s;
    const Profile_Record& col = f->g->column.profile;
    const double sc = f->scale, al = side->alpha_b, c = side->cos_b, n = side->sin_b, tau = side->tan_b;
    const double h_c = col.H, t_fc = col.T_FO, t_fuc = col.T_FU, t_fu = s->beam.T_FU;
    const double h_i = Calc_Member_Height_Inclined(s);
    const double alpha_v = Get_Screen_Raw_Haunch_Angle(side);
    const bool haunch = alpha_v != 0.0, end_plate = s->joint_type == JOINT_END_PLATE;
    const double L_v = s->haunch_length, t_v = s->haunch_flange_thickness, t_p = side->t_e;
    const Stiffener st = Get_Stiffener(side, Get_Beam_Stiffener_Length(s));
    const int x_o = side->x0, y_o = side->y0;

    for (int face = 0; face < 2; ++face) {
        // face 0 above the far column face, face 1 above the near one.
        const double dir = face == 0 ? 1.0 : -1.0;
        int x4 = face == 0 ? x_o - R(h_c * sc) : x_o;
        int y4 = face == 0 ? y_o + R(h_i * sc) + R(h_c * sc * tau) : y_o + R(h_i * sc);
        if (haunch) {
            x4 += R(dir * (0.5 * t_v * sc / std::sin(alpha_v))) - R(dir * L_v * sc);
            if (end_plate) x4 -= R(dir * t_p * sc / std::tan(alpha_v));
        } else {
            const double t_f = face == 0 ? t_fc : t_fuc;
            x4 += R(dir * 0.5 * t_f * sc);
            y4 -= R(dir * 0.5 * t_f * sc * tau);
        }
        x4 += -R(t_fu * sc * n) - R(0.5 * st.t * sc * c);
        y4 += -R(t_fu * sc * c) + R(0.5 * st.t * sc * n);
        Set_Screen_Corner(4, x4, y4);
        Set_Turned_Plate(f, side, 1, st.t, st.l);
        Draw_Stiffener_Plate(f, st);
        if (st.a <= 0.001) continue;
        const int leg = R(st.a * SCREEN_SQRT2 * sc);
        Weld_At(f, 1, 5, leg, al, PI / 2);
        Weld_At(f, 1, 7, leg, al + PI, PI / 2);
        Weld_At(f, 1, 4, leg, al + PI / 2, PI / 2);
        Weld_At(f, 1, 6, leg, al + 3 * PI / 2, PI / 2);
    }
}

}  // namespace

void Draw_Screen_Beam_Stiffeners(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const bool head_2 = f->head_variant_2 && form > 0;
    const bool haunch = side->haunched || Get_Screen_Raw_Haunch_Angle(side) != 0.0;
    if (!haunch && !head_2) return;
    if (!side->s->stiffeners) return;
    if (f->corner_vertical && f->g->head_plate_thickness > 0.1) return;
    if (f->corner_horizontal) Draw_Horizontal_Corner_Stiffeners(f, side, form);
    else if (head_2) Draw_Column_Head_Stiffeners(f, side);
    else Draw_Standard_Stiffener(f, side, form);
}

void Draw_Screen_Plate_Pair(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const Joint_Side_Record* s = side->s;
    if (!s->beam_endplate_splice) return;
    const double sc = f->scale, al = side->alpha_b, c = side->cos_b, n = side->sin_b, tau = side->tan_b;
    const double L_v = s->haunch_length, t_C = s->beam_splice_plate.T, l_C = s->beam_splice_plate.L;
    const int tx = form * R(t_C * sc * c), ty = -R(t_C * sc * n);
    const int lx = form * R(l_C * sc * n), ly = R(l_C * sc * c);

    // Two plates back to back, the first on the haunch end L_v from the connection face.
    int x = Sketch_Point_X[1] + form * R(L_v * sc), y = Sketch_Point_Y[1] - R(L_v * sc * tau);
    for (int plate = 0; plate < 2; ++plate) {
        Set_Screen_Corner(4, x, y);
        Set_Screen_Corner(5, x + tx, y + ty);
        Set_Screen_Corner(6, x + tx - lx, y + ty - ly);
        Set_Screen_Corner(7, x - lx, y - ly);
        Draw_Screen_Corner_Plate(f, 4, f->c_grey_violet);
        x += tx;
        y += ty;
    }
    // The second plate's far upper corner is where the beam continues.
    Set_Screen_Corner(1, Sketch_Point_X[6], Sketch_Point_Y[6]);

    // The bolts through both plates and the filler between them, heads on the far face.
    const Screen_Bolt_Px b = Get_Screen_Bolt_Px(side);
    const int clamp = R(2 * t_C * sc) + R(Get_Packing_Plate_Thickness(s) * sc);
    const double angle = form > 0 ? al : PI - al;
    int bx = Sketch_Point_X[1], by = Sketch_Point_Y[1];
    const double steps[2] = {s->beam_splice_eo, s->beam_splice_p};
    const int bolts = s->beam_splice_p > 0.1 ? 2 : 1;
    for (int i = 0; i < bolts; ++i) {
        bx += form * R(steps[i] * sc * n);
        by += R(steps[i] * sc * c);
        Draw_Screen_Bolt_Rotated(bx, by, clamp, b.r, b.c, b.k, b.m, b.w2, b.w, b.r_w, angle, f->c_pale_green, 1,
                                 f->c_black);
    }

    // Flange welds at both outer faces of the pair: on the flange's outer face with the throat
    // as leg, on its inner face (a right-angled corner) with a sqrt 2.
    const double h = s->beam.H;
    const double a_C1 = s->beam_splice_values[0], a_C2 = s->beam_splice_values[1];
    auto pair = [&](int x1, int y1, double a, double start_1, double start_2, double t_f, double inward) {
        const int x2 = x1 + form * R(2 * t_C * sc * c), y2 = y1 - R(2 * t_C * sc * n);
        const int leg = R(a * sc), leg_in = R(a * SCREEN_SQRT2 * sc);
        Draw_Screen_Weld_Form(f, form, x1, y1, leg, start_1, PI / 2);
        Draw_Screen_Weld_Form(f, form, x2, y2, leg, start_2, PI / 2);
        const int mx = form * R(inward * t_f * sc * n), my = R(inward * t_f * sc * c);
        Draw_Screen_Weld_Form(f, form, x1 + mx, y1 + my, leg_in, start_1, PI / 2);
        Draw_Screen_Weld_Form(f, form, x2 + mx, y2 + my, leg_in, start_2, PI / 2);
    };
    const int x_o = side->x0, y_o = side->y0;
    if (a_C1 > 0.001) {
        const int m = R((L_v - h * n) * sc);
        pair(x_o + form * m, y_o - R(m * tau), a_C1, al + PI, al + 3 * PI / 2, s->beam.T_FO, 1.0);
    }
    if (a_C2 > 0.001)
        pair(x_o + form * R(L_v * sc), y_o + R(h * sc / c) - R(L_v * sc * tau), a_C2, al + PI / 2, al, s->beam.T_FU,
             -1.0);
}
