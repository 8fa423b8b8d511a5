// Screen elevation of a welded side: the intermediate plate of a welded beam splice, the tension
// plate inside the lying column of the horizontal frame corner, and the fillet welds that join
// the beam end to the column face, to the other beam or to the intermediate plate.

#include <algorithm>
#include <cmath>

#include "drawing/drawing_extents.h"
#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "screen/screen_joint.h"
#include "screen/screen_stage_tools.h"

namespace {

constexpr double PI = SCREEN_PI;

int R(double px) { return Round_To_Int_Bias(px); }

struct Welded_Side {
    const Screen_Frame* f;
    const Screen_Side* side;
    int D;              // +1 right-side form, -1 left-side form
    double S;
    double h_e, t_fo, t_fu, a_o, a_u, al_b, al_v;
    double t_i, t_tp, w_tp;
    double h_c, t_fc, t_fc_far;
    bool haunch, inter;
    // A weld with the angles of the right-side form, mirrored for the left one; legs by the
    // rule a / cos(opening / 2), or the given px leg.
    void Mirrored(int x, int y, double a, double start, double opening) const
    {
        Draw_Screen_Weld_Form(f, D, x, y, Calc_Screen_Weld_Leg(f, a, opening), start, opening);
    }
    void Mirrored_Leg(int x, int y, int leg, double start, double opening) const
    {
        Draw_Screen_Weld_Form(f, D, x, y, leg, start, opening);
    }
    // A weld whose angles are stated for the side as drawn.
    void Plain(int x, int y, double a, double start, double opening) const
    {
        Draw_Screen_Weld(f, x, y, Calc_Screen_Weld_Leg(f, a, opening), start, opening);
    }
    void Plain_Leg(int x, int y, int leg, double start, double opening) const
    {
        Draw_Screen_Weld(f, x, y, leg, start, opening);
    }
    int y_top() const { return side->y0; }
    int y_bottom() const { return side->y0 + R(S * h_e); }
};

void Draw_Intermediate_Plate(const Welded_Side& w)
{
    const Screen_Frame* f = w.f;
    const int half = R(0.5 * w.S * w.t_i), y = w.side->y0 - R(w.S * w.side->u_o);
    Set_Screen_Corner(4, w.side->x0 - half, y);
    Set_Screen_Corner(5, w.side->x0 + half, y);
    Set_Screen_Corner(6, w.side->x0 + half, y + R(w.S * f->g->intermediate_plate.L));
    Set_Screen_Corner(7, w.side->x0 - half, y + R(w.S * f->g->intermediate_plate.L));
    Draw_Screen_Corner_Plate(f, 4, f->c_grey_violet);
}

// The tension plate in the lying column under the beam's end, between the beam's flanges.
void Draw_Tension_Plate(const Welded_Side& w)
{
    const Screen_Frame* f = w.f;
    const double S = w.S, tb = std::tan(w.al_b), h_in = w.h_e - w.t_fo;
    const int x0 = w.side->x0 - w.D * R(S * w.h_c) + w.D * R(S * w.t_tp);
    const int y0 = w.side->y0 + R(S * w.t_fo) + R(S * w.h_c * tb) - R(S * w.t_tp * tb);
    const int x1 = x0 - w.D * R(S * w.t_tp);
    Set_Screen_Corner(4, x0, y0);
    Set_Screen_Corner(5, x1, y0);
    Set_Screen_Corner(6, x1, y0 + R(S * h_in) + R(S * w.t_tp * tb));
    Set_Screen_Corner(7, x0, y0 + R(S * h_in));
    Draw_Screen_Corner_Plate(f, 4, f->c_blue_grey);
    if (w.w_tp <= 0.1) return;
    w.Mirrored_Leg(x0, y0, R(S * SCREEN_SQRT2 * w.w_tp), PI / 2, PI / 2);
    w.Mirrored(x0, y0, w.w_tp, 3 * PI / 2, w.al_b + PI / 2);
}

// Two beams welded end to end: a weld on each side of the joint line at each flange face; half
// the throat each for full-penetration welds. Both forms draw the same pair.
void Draw_Splice_Welds(const Welded_Side& w, int weld_form)
{
    const double f_a = weld_form == 1 ? 0.5 : 1.0, S = w.S;
    const int x0 = w.side->x0;
    const int leg_o = R(S * f_a * w.a_o), leg_u = R(S * f_a * w.a_u);
    auto pair = [&](int y, int leg, double start, double opening) {
        w.Plain_Leg(x0, y, leg, start, opening);
        w.Plain_Leg(x0, y, leg, PI - start, -opening);
    };
    pair(w.y_top(), leg_o, 3 * PI / 2, PI / 2 + w.al_b);
    if (weld_form != 0) pair(w.y_top() + R(S * w.t_fo), leg_o, w.al_b, PI / 2 - w.al_b);
    const double al = w.haunch ? w.al_v : w.al_b;
    pair(w.y_bottom(), leg_u, al, PI / 2 - al);
    if (weld_form != 0) pair(w.y_bottom() - R(S * w.t_fu), leg_u, 3 * PI / 2, PI / 2 + al);
}

// The welds on one face of the intermediate plate: face +1 its right face, -1 its left one.
void Draw_Plate_Face_Welds(const Welded_Side& w, int face)
{
    const int x = w.side->x0 + face * R(0.5 * w.S * w.t_i);
    auto weld = [&](int y, double a, double start, double opening) {
        Draw_Screen_Weld_Form(w.f, face, x, y, Calc_Screen_Weld_Leg(w.f, a, opening), start, opening);
    };
    weld(w.y_top(), w.a_o, w.al_b, PI / 2 - w.al_b);
    weld(w.y_top() + R(w.S * w.t_fo), w.a_o, 3 * PI / 2, PI / 2 + w.al_b);
    weld(w.y_bottom(), w.a_u, 3 * PI / 2, PI / 2 + w.al_v);
    weld(w.y_bottom() - R(w.S * w.t_fu), w.a_u, w.al_v, PI / 2 - w.al_v);
}

// The beam welded to the column face.
void Draw_Column_Face_Welds(const Welded_Side& w)
{
    const Screen_Frame* f = w.f;
    const Joint_Side_Record* s = w.side->s;
    const double S = w.S, al_b = w.al_b, al_v = w.al_v;
    const int x0 = w.side->x0, yA = w.y_top(), yB = w.y_bottom();
    const bool steep = al_v > PI / 10;   // more than 18 degrees: no room in the acute corner
    if (w.haunch && s->haunch_both_faces) {
        if (steep) w.Mirrored_Leg(x0, yA, R(S * w.a_o), -PI / 2, PI / 2 - al_v);
        else w.Mirrored(x0, yA, w.a_o, PI / 2, -(PI / 2 + al_v));
        w.Mirrored(x0, yA + R(S * w.t_fu), w.a_o, -PI / 2, PI / 2 - al_v);
    } else if (f->corner_vertical || f->head_inclined) {
        // The column's top plate carries the flange: its weld is as thick as the plate allows.
        if (w.t_tp > 0.1)
            w.Plain_Leg(x0, yA, R(S * std::min(w.t_tp / std::cos(al_b), w.t_fo)), 3 * PI / 2, w.D * (al_b + PI / 2));
    } else {
        // Above the beam the column ends e'1 higher: a leg that does not fit turns under the
        // beam's top face.
        const double L = w.a_o / std::cos((PI / 2 - al_b) / 2), e_1 = s->e1_column;
        const double opening = e_1 > 0.1 && L > e_1 + 0.001 ? -PI / 2 : PI / 2 - al_b;
        w.Mirrored_Leg(x0, yA, R(S * L), al_b, opening);
        w.Mirrored(x0, yA + R(S * w.t_fo), w.a_o, 3 * PI / 2, al_b + PI / 2);
    }
    if (w.haunch) {
        if (steep) w.Mirrored_Leg(x0, yB, R(S * w.a_u), al_v, PI / 2 - al_v);
        else w.Mirrored(x0, yB, w.a_u, 3 * PI / 2, PI / 2 + al_v);
        w.Mirrored(x0, yB - R(S * w.t_fu), w.a_u, al_v, PI / 2 - al_v);
    } else {
        w.Mirrored(x0, yB, w.a_u, 3 * PI / 2, PI / 2 + al_b);
        w.Mirrored(x0, yB - R(S * w.t_fu), w.a_u, al_b, PI / 2 - al_b);
    }
}

// The beam lying on the column (horizontal frame corner, column head of variant 2): welds at
// the far column face P0 and at the beam end P1, labelled with the column's sides.
void Draw_Lying_Column_Welds(const Welded_Side& w)
{
    const Screen_Frame* f = w.f;
    const Joint_Side_Record* s = w.side->s;
    const double S = w.S, al_b = w.al_b, tb = std::tan(al_b);
    const int D = w.D;
    const int p0x = w.side->x0 - D * R(S * w.h_c), p0y = w.y_bottom() + R(S * w.h_c * tb);
    const int p1x = w.side->x0, p1y = w.y_bottom();
    const double alpha_v = Get_Screen_Raw_Haunch_Angle(w.side);
    const bool head_haunch = f->head_variant_2 && alpha_v != 0.0;
    const double L_v = s->haunch_length, w_h = s->haunch_flange_thickness;

    if (f->corner_horizontal && w.t_tp > 0.1 && w.w_tp > 0.1) {
        const double t_b = w.t_tp / std::cos(al_b);
        const int leg = R(S * std::min(t_b, w.t_fc_far));
        const bool below = w.t_fc_far + 0.001 <= t_b;
        if (D < 0) {
            if (below) w.Plain_Leg(p0x, p0y, leg, PI - al_b, al_b + PI / 2);
            else w.Plain_Leg(p0x, p0y, leg, PI / 2, PI / 2 - al_b);
        } else {
            if (below) w.Plain_Leg(p0x, p0y, leg, 3 * PI / 2, al_b + PI / 2);
            else w.Plain_Leg(p0x, p0y, leg, al_b, PI / 2 - al_b);
        }
    }
    if (f->head_variant_2) {
        // The lower flange welded to the tip of the haunch mirrored at the far face.
        if (head_haunch && Has_Far_Face_Haunch(f->g, w.side->k)) {
            const int x = p0x - R(S * L_v);
            w.Plain(x, p0y, w.a_o, 0.0, -alpha_v);
            w.Plain(x + R(S * w_h / std::sin(alpha_v)), p0y, w.a_o, 0.0, -alpha_v);
        } else {
            w.Plain(p0x, p0y, w.a_o, al_b + PI, PI / 2 - al_b);
            w.Plain(p0x + D * R(S * w.t_fc_far), p0y - R(S * w.t_fc_far * tb), w.a_o, 3 * PI / 2, D * (al_b + PI / 2));
        }
    }
    if (head_haunch) w.Plain(p1x + R(S * L_v), p1y, w.a_u, PI, alpha_v);
    else w.Plain(p1x, p1y, w.a_u, 3 * PI / 2, D * (al_b + PI / 2));

    const char* at_p0 = D > 0 ? "links" : "rechts";
    const char* at_p1 = D > 0 ? "rechts" : "links";
    Draw_Screen_Text(p0x + 2, p0y + 8, at_p0, 0, f->c_blue, 1);
    Draw_Screen_Text(p1x + 2, p1y + 8, at_p1, 0, f->c_blue, 1);

    if (head_haunch) w.Plain(p1x - R(S * w_h / std::sin(alpha_v)), p1y, w.a_u, PI, alpha_v);
    else w.Plain(p1x - D * R(S * w.t_fc), p1y + R(S * w.t_fc * tb), w.a_u, 3 * PI / 2, D * (al_b - PI / 2));
}

}  // namespace

void Draw_Screen_Welded_Joint(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const Joint_Side_Record* s = side->s;
    if (side->type != JOINT_WELDED || f->corner_diagonal) return;
    const Profile_Record& col = f->g->column.profile;
    const Screen_Joint_Plane jp = Get_Screen_Joint_Plane(side);
    Welded_Side w{f,
                  side,
                  form > 0 ? 1 : -1,
                  f->scale,
                  jp.h,
                  jp.t_fo,
                  jp.t_fu,
                  side->a_1,
                  side->a_3,
                  side->alpha_b,
                  side->alpha_v,
                  side->plate_reach,
                  side->tension_present ? side->tension.T : 0.0,
                  side->tension_values[1],
                  col.H,
                  form > 0 ? col.T_FU : col.T_FO,
                  form > 0 ? col.T_FO : col.T_FU,
                  side->haunched != 0,
                  !f->has_column && side->plate_reach > 0.1};

    if (w.inter) Draw_Intermediate_Plate(w);
    if (f->corner_horizontal && w.t_tp > 0.1) Draw_Tension_Plate(w);
    if (!f->has_column) {
        if (!w.inter) Draw_Splice_Welds(w, s->flange_weld_mode);
        else if (form > 0) {
            Draw_Plate_Face_Welds(w, 1);
            Draw_Plate_Face_Welds(w, -1);
        } else {
            Draw_Plate_Face_Welds(w, -1);
        }
        return;
    }
    if (f->corner_horizontal || f->head_variant_2) Draw_Lying_Column_Welds(w);
    else Draw_Column_Face_Welds(w);
}
