// End view of one joint side beside the elevation of the screen joint drawing: the connection
// seen along the beam with the column flange behind it, the end plate with its bolt pattern and
// separation layer, the central plate of a welded splice, the flange cleats, the fillet welds of
// the beam, the beam's section (for a cover-plate splice with its cover plates and bolts) and a
// rib plate.

#include "screen/screen_end_view.h"

#include <algorithm>
#include <cmath>

#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "joint/cover_splice_geometry.h"
#include "joint/end_plate_layout.h"
#include "material/profile_check.h"
#include "joint/joint_geometry.h"
#include "screen/screen_chain.h"
#include "screen/screen_internal.h"
#include "screen/screen_system_lines.h"
#include "sketch/screen_profile.h"
#include "sketch/screen_sketch.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = PI / 180.0;
constexpr double SQRT2 = 1.4142135623730951;

struct View {
    const Screen_Frame* f;
    const Screen_Side* side;
    const Joint_Side_Record* s;
    const Profile_Record* p;   // the section at the face
    int x_c, y_t, y_b;         // centre line, the section's upper and lower edge
};

int Px(const View& v, double mm) { return Screen_Px(v.f, mm); }

bool Is_Plate_Under_Beam(const Screen_Frame* f) { return f->corner_horizontal || f->head_variant_2; }

// A plate or weld band: filled, outlined edge by edge.
void Draw_Band(int x1, int y1, int x2, int y2, int fill, int outline)
{
    Draw_Screen_Sketch_Rect(x1, y1, x2, y2, fill, 1, outline);
}

void Draw_Column_Flange(const View& v)
{
    const Screen_Frame* f = v.f;
    const Joint_Side_Record& s = *v.s;
    const int half = Px(v, 0.5 * f->g->column.profile.B_FU);
    const int x1 = v.x_c - half, x2 = v.x_c + half, y_end = f->column_bottom;
    const bool column_end = f->corner_vertical || f->head_inclined;
    int y_0 = f->y1 + 10;
    if (f->head_inclined || f->head_variant_2) {
        // The column head seen from the beam: its end as high as the elevation's (tilted end,
        // or under the plate of the beam running over it).
        const Screen_Column_Px c = Get_Screen_Column_Px(f, v.side);
        y_0 = std::min(c.top, c.top_far);
    } else if (f->corner_vertical || f->corner_horizontal) {
        // The vertical frame corner's column reaches up to its end plate's top, as in the
        // elevation; the horizontal one's ends under the beam and its plate.
        y_0 = Get_Screen_Column_Px(f, v.side).top;
    } else if (s.e1_column > 0.001) y_0 = Get_Screen_Column_Top(f, v.side);
    Fill_Screen_Rect(x1, y_0, x2, y_end, f->c_pale_blue);
    pxFgc(f->c_black);
    pxTkLn(x1, y_0, x1, y_end, 1);
    pxTkLn(x2, y_0, x2, y_end, 1);
    const bool welded_end = s.joint_type == JOINT_WELDED && f->g->config >= JOINT_FRAME_CORNER;
    if (s.e1_column > 0.1 || welded_end || column_end || f->head_variant_2) pxTkLn(x1, y_0, x2, y_0, 1);
    // The column's tension stiffener closes the column end under the beam.
    if (column_end && v.side->tension_present && v.side->tension.T > 0.1) {
        const int b = Px(v, 0.5 * v.side->tension.B);
        Draw_Band(v.x_c - b, v.y_t, v.x_c + b, v.y_t + Px(v, v.side->tension.T / v.side->cos_b), f->c_blue_grey,
                  f->c_black);
    }
}

// The plate under the beam that runs over the column (horizontal frame corner, column head), seen end-on
// between the beam's lower flange and the column, with the bolts of a row in side view through
// both: heads under the plate, nuts on the flange.
void Draw_Plate_Under_Beam(const View& v, const End_Plate_Layout& e)
{
    const Screen_Frame* f = v.f;
    const Joint_Side_Record& s = *v.s;
    const int half = Px(v, 0.5 * e.b_p), y_p = v.y_b + Px(v, v.side->t_e / v.side->cos_b);
    Draw_Band(v.x_c - half, v.y_b, v.x_c + half, y_p, f->c_grey_violet, f->c_black);
    if (e.rows < 1) return;
    const Screen_Bolt_Px b = Get_Screen_Bolt_Px(f, s.bolt);
    const int y_f = v.y_b - Px(v, v.p->T_FU);
    for (int sign : {-1, 1}) {
        const int x = v.x_c + sign * Px(v, 0.5 * e.w);
        // Orientation 3: the head on the second point growing down, the nut on the first.
        Draw_Screen_Bolt_Side(x, y_f, x, y_p, b.r, b.c, b.k, b.m, b.w2, b.w, b.r_w, 3, f->c_pale_green, 1, f->c_black);
        if (e.per_row == 4) {
            const int x_o = x + sign * Px(v, e.p2);
            Draw_Screen_Bolt_Side(x_o, y_f, x_o, y_p, b.r, b.c, b.k, b.m, b.w2, b.w, b.r_w, 3, f->c_pale_green, 1,
                                  f->c_black);
        }
    }
}

// The end plate with its bolt rows (the left half of every row first, then the right half) and
// the separation layer's outline.
void Draw_End_Plate(const View& v, const End_Plate_Layout& e)
{
    const Screen_Frame* f = v.f;
    const Joint_Side_Record& s = *v.s;
    const int x_l = v.x_c - Px(v, 0.5 * e.b_p), y_p = v.y_t - Px(v, e.o_top);
    Draw_Band(x_l, y_p, x_l + Px(v, e.b_p), y_p + Px(v, e.h_p), f->c_grey_violet, f->c_black);
    const Screen_Bolt_Px b = Get_Screen_Bolt_Px(f, s.bolt);
    const int inner = Px(v, 0.5 * e.w), outer = Px(v, e.p2);
    for (int sign : {-1, 1}) {
        const int x = v.x_c + sign * inner;
        int y = y_p + Px(v, e.e1);
        for (int i = 0; i < e.rows; ++i) {
            const int n = s.row_bolts[i];
            if (n > 0 && (n == 4 || s.row_flag[i] == 1))
                Draw_Screen_Bolt_Plan(x, y, b.r, b.c, b.r_w, f->c_pale_green, f->c_black);
            if (n > 0 && (n == 4 || s.row_flag[i] != 1))
                Draw_Screen_Bolt_Plan(x + sign * outer, y, b.r, b.c, b.r_w, f->c_pale_green, f->c_black);
            if (i + 1 < e.rows) y += Px(v, s.row_pitch[i]);
        }
    }
    const Plate_Record& layer = s.thermal_layer_plate;
    if (!s.thermal_layer || layer.T <= 0.1) return;
    const int half = Px(v, 0.5 * layer.B), y1 = y_p + Px(v, s.thermal_layer_edge), y2 = y1 + Px(v, layer.L);
    pxSLn(4);
    Draw_Screen_Line_Coloured(v.x_c - half, y1, v.x_c + half, y1, f->c_weld, 1);
    Draw_Screen_Line_Coloured(v.x_c + half, y1, v.x_c + half, y2, f->c_weld, 1);
    Draw_Screen_Line_Coloured(v.x_c + half, y2, v.x_c - half, y2, f->c_weld, 1);
    Draw_Screen_Line_Coloured(v.x_c - half, y2, v.x_c - half, y1, f->c_weld, 1);
    pxSLn(0);
}

void Draw_Central_Plate(const View& v)
{
    const Joint_Geometry_Record* g = v.f->g;
    const bool central = g->config == JOINT_BEAM_SPLICE || v.f->corner_diagonal;
    if (v.s->joint_type != JOINT_WELDED || !central || g->intermediate_plate.T <= 0.1) return;
    const int half = Px(v, 0.5 * g->intermediate_plate.B), y1 = v.y_t - Px(v, g->intermediate_overhang_top);
    Draw_Band(v.x_c - half, y1, v.x_c + half, y1 + Px(v, g->intermediate_plate.L), v.f->c_grey_violet, v.f->c_black);
}

// Both cleats seen from the beam end: leg 2 against the column behind, leg 1 on the flange in
// front; the column bolts in plan and the beam-leg bolts in side view, e2 in from the cleat's
// edges.
void Draw_Cleats(const View& v)
{
    const Screen_Frame* f = v.f;
    const Joint_Side_Record& s = *v.s;
    const Profile_Record& L = s.cleat_profile;
    const int half = Px(v, 0.5 * s.cleat_length), x_l = v.x_c - half, x_r = v.x_c + half;
    const int b2 = Px(v, L.B_FO), t1 = Px(v, L.T_W);
    const Screen_Bolt_Px b = Get_Screen_Bolt_Px(f, s.bolt);
    const int e2 = Px(v, s.e2);
    Draw_Band(x_l, v.y_t - b2, x_r, v.y_t - t1, f->c_grey_violet, f->c_black);
    Draw_Band(x_l, v.y_t - t1, x_r, v.y_t, f->c_grey_violet, f->c_black);
    Draw_Band(x_l, v.y_b + t1, x_r, v.y_b + b2, f->c_grey_violet, f->c_black);
    Draw_Band(x_l, v.y_b, x_r, v.y_b + t1, f->c_grey_violet, f->c_black);
    for (int x : {x_l + e2, x_r - e2}) {
        Draw_Screen_Bolt_Plan(x, v.y_t - b2 + Px(v, s.e_top), b.r, b.c, b.r_w, f->c_pale_green, f->c_black);
        Draw_Screen_Bolt_Plan(x, v.y_b + b2 - Px(v, s.e_top), b.r, b.c, b.r_w, f->c_pale_green, f->c_black);
        if (s.cleat_rows < 1) continue;
        Draw_Screen_Bolt_Side(x, v.y_t - t1, x, v.y_t + Px(v, v.p->T_FO), b.r, b.c, b.k, b.m, b.w2, b.w, b.r_w, 1,
                              f->c_pale_green, 1, f->c_black);
        Draw_Screen_Bolt_Side(x, v.y_b - Px(v, v.p->T_FU), x, v.y_b + t1, b.r, b.c, b.m, b.k, b.w, b.w2, b.r_w, 1,
                              f->c_pale_green, 1, f->c_black);
    }
}

// The visible leg of a fillet weld of throat a in a corner of opening theta: a / cos(theta / 2).
int Weld_Leg(const View& v, double a, double theta) { return Px(v, a / std::cos(theta / 2)); }

void Draw_Weld(const View& v, int x1, int y1, int x2, int y2)
{
    Draw_Band(x1, y1, x2, y2, v.f->c_grey_violet, v.f->c_weld);
}

// The welds of one flange: outside across the weld's length (against an end plate only where
// its overhang holds the leg), inside on both sides of the web from its root to the flange's
// edge. The opening is pi/2 - alpha outside the top flange and pi/2 + alpha inside it, mirrored
// at the lower flange.
void Draw_Flange_Welds(const View& v, bool top, const End_Plate_Layout* e)
{
    const Joint_Side_Record& s = *v.s;
    const Profile_Record& p = *v.p;
    const double a = top ? s.weld_flange_top.A : s.weld_flange_bottom.A;
    const double l = top ? s.weld_flange_top.L_w : s.weld_flange_bottom.L_w;
    if (a <= 0.1) return;
    const int dir = top ? -1 : 1;             // outwards from the flange face
    const double alpha = v.side->alpha_b;
    const double b_f = e ? std::min(top ? p.B_FO : p.B_FU, e->b_p) : (top ? p.B_FO : p.B_FU);
    const int w = l < 0.001 ? Px(v, b_f) : Px(v, l);
    const int y_f = top ? v.y_t : v.y_b;
    const int h = Weld_Leg(v, a, PI / 2 + dir * alpha);
    const int h_in = Weld_Leg(v, a, PI / 2 - dir * alpha);
    const double overhang = e ? (top ? e->o_top : e->o_bottom) : 0.0;
    if (!e || Px(v, overhang) >= h) Draw_Weld(v, v.x_c - w / 2, y_f + dir * h, v.x_c + w / 2, y_f);
    double r_o = 0, r_u = 0, third = 0;
    Get_Profile_Corner_Sizes(&p, &r_o, &r_u, &third);
    const int y_in = y_f - dir * Px(v, top ? p.T_FO : p.T_FU);
    const int x_r = v.x_c - Px(v, 0.5 * p.T_W) - Px(v, top ? r_o : r_u);
    if (x_r <= v.x_c - w / 2) return;
    Draw_Weld(v, v.x_c - w / 2, y_in, x_r, y_in - dir * h_in);
    Draw_Weld(v, 2 * v.x_c - x_r, y_in, v.x_c + w / 2, y_in - dir * h_in);
}

// The web welds between the flanges' roots; with a plate ending above the lower flange they run
// to the plate's lower edge.
void Draw_Web_Welds(const View& v, const End_Plate_Layout* e)
{
    const Joint_Side_Record& s = *v.s;
    const Profile_Record& p = *v.p;
    const double a = s.weld_web.A;
    if (a <= 0.1) return;
    double r_o = 0, r_u = 0, third = 0;
    Get_Profile_Corner_Sizes(&p, &r_o, &r_u, &third);
    double D = v.side->h_j, t_fu = p.T_FU;
    // A plate whose height is still to be derived (0) does not cut the welds short.
    if (e && e->h_p > 0.1 && e->h_p - e->o_top < D - 0.1) {
        D = e->h_p - e->o_top;
        t_fu = 0;
        r_u = 0;
    }
    const int g = Px(v, a * SQRT2);
    const int L = s.weld_web.L_w < 0.001 ? Px(v, D - p.T_FO - t_fu - r_o - r_u) : Px(v, s.weld_web.L_w);
    const int y_m = v.y_t + Px(v, p.T_FO) + Px(v, 0.5 * ((r_o - r_u) + (D - p.T_FO - t_fu)));
    const int x_w = Px(v, 0.5 * p.T_W);
    Draw_Weld(v, v.x_c - x_w - g, y_m - L / 2, v.x_c - x_w, y_m + L / 2);
    Draw_Weld(v, v.x_c + x_w, y_m - L / 2, v.x_c + x_w + g, y_m + L / 2);
}

void Draw_Welds(const View& v, const End_Plate_Layout* e)
{
    Draw_Flange_Welds(v, true, e);
    Draw_Flange_Welds(v, false, e);
    Draw_Web_Welds(v, e);
    if (!v.side->haunched) return;
    // The haunch's flange seen end-on: its width over the haunch's height above the lower edge.
    const Joint_Side_Record& s = *v.s;
    const double h_v = Calc_Haunch_Height(s.haunch_length, v.side->alpha_b / DEG, s.haunch_angle, nullptr, 0);
    const int half = Px(v, 0.5 * s.haunch_flange_width);
    Draw_Band(v.x_c - half, v.y_b - Px(v, h_v), v.x_c + half, v.y_b, v.f->c_blue_grey, v.f->c_weld);
}

void Draw_Section(const View& v, const Profile_Record* p, int y_top)
{
    const Joint_Side_Record& s = *v.s;
    Screen_Sketch_Options_Record o;
    Clear_Screen_Sketch_Options(&o);
    o.x1 = v.x_c;
    o.y1 = y_top;
    o.scale = v.f->scale;
    o.fill_colour = v.f->c_blue_grey;
    o.outline_width = 1;
    o.outline_colour = v.f->c_black;
    o.profile = const_cast<Profile_Record*>(p);
    const bool stiffener = s.stiffeners > 0;
    if (stiffener) {
        o.stiffeners = s.stiffeners;
        o.stiffener_plate = const_cast<Plate_Record*>(&s.stiffener_plate);
        o.stiffener_cut = s.stiffener_cutout;
    }
    if (s.web_plate_count > 0 && (!stiffener || v.side->alpha_b < 0)) {
        o.web_plate_sides = s.web_plate_count;
        o.web_plate = const_cast<Plate_Record*>(&s.web_plate);
        o.web_plate_weld = s.web_plate_weld;
    }
    Draw_Screen_Profile_Section(&o, 0);
}

// A cover-plate splice seen along the beam: side 1's beam below its cover plates, the inner
// plates beside its web, the web plates on both faces and every bolt through them in side view.
void Draw_Cover_Section(const View& v)
{
    const Screen_Frame* f = v.f;
    const Joint_Geometry_Record* g = f->g;
    const Profile_Record& p = g->side[1].beam;
    const Cover_Plate_Values F1 = Get_Cover_Plate_Values(g->splice_top), W = Get_Cover_Plate_Values(g->splice_web),
                             F2 = Get_Cover_Plate_Values(g->splice_bottom);
    double top_0, top_1, y_i1, y_o2, y_i2;
    Calc_Cover_Beam_Tops(g, 0.0, &top_0, &top_1);
    Calc_Cover_Plate_Levels(g, 0.0, &y_i1, &y_o2, &y_i2);
    auto Y = [&](double mm) { return v.y_t + Px(v, mm); };
    const int x = v.x_c;
    if (F1.t_o > 0.001) Draw_Band(x - Px(v, F1.b_o / 2), v.y_t, x + Px(v, F1.b_o / 2), Y(F1.t_o), f->c_grey_violet, f->c_black);
    if (F2.t_o > 0.001)
        Draw_Band(x - Px(v, F2.b_o / 2), Y(y_o2), x + Px(v, F2.b_o / 2), Y(y_o2 + F2.t_o), f->c_grey_violet, f->c_black);
    const double y_w = Calc_Cover_Web_Plate_Centre(g, 0.0);
    for (int sign : {-1, 1}) {
        if (F1.t_i > 0.001)
            Draw_Band(x + sign * Px(v, p.B_FO / 2 - F1.b_i), Y(y_i1), x + sign * Px(v, p.B_FO / 2), Y(y_i1 + F1.t_i),
                      f->c_grey_violet, f->c_black);
        if (F2.t_i > 0.001)
            Draw_Band(x + sign * Px(v, p.B_FU / 2 - F2.b_i), Y(y_i2 - F2.t_i), x + sign * Px(v, p.B_FU / 2), Y(y_i2),
                      f->c_grey_violet, f->c_black);
        if (W.t_o > 0.001)
            Draw_Band(x + sign * Px(v, p.T_W / 2), Y(y_w - W.b_o / 2), x + sign * Px(v, p.T_W / 2 + W.t_o),
                      Y(y_w + W.b_o / 2), f->c_grey_violet, f->c_black);
    }
    Draw_Section(v, &p, Y(top_1));
    // One bolt per bolt column across the flange on each side of the web, the columns p2 apart.
    for (int flange : {0, 2}) {
        const Cover_Plate_Values& F = flange == 0 ? F1 : F2;
        const Splice_Bolt_Layout_Record& lay = F.r->layout_right;
        if (F.t_o <= 0.001 || lay.rows < 1) continue;
        const Screen_Bolt_Px b = Get_Screen_Bolt_Px(f, lay.bolt);
        double y1, y2;
        Calc_Cover_Flange_Bolt_Ends(g, 0.0, flange, 1, &y1, &y2);
        for (int j = 0; j < std::clamp(lay.columns, 0, JOINT_MAX_ROWS); ++j)
            for (int sign : {-1, 1}) {
                const int xb = x + sign * Px(v, F.b_o / 2 - lay.e2 - j * lay.p2);
                Draw_Screen_Bolt_Side(xb, Y(y1), xb, Y(y2), b.r, b.c, b.k, b.m, b.w2, b.w, b.r_w, 1, f->c_pale_green,
                                      1, f->c_black);
            }
    }
    const Splice_Bolt_Layout_Record& lay = g->splice_web.layout_right;
    if (W.t_o <= 0.001 || lay.rows < 1) return;
    const Screen_Bolt_Px b = Get_Screen_Bolt_Px(f, lay.bolt);
    const int x_r = x + Px(v, p.T_W / 2 + W.t_o), x_l = x - Px(v, p.T_W / 2 + W.t_o);
    for (int j = 0; j < std::clamp(lay.columns, 0, JOINT_MAX_ROWS); ++j) {
        const int y = Y(y_w - W.b_o / 2 + lay.e2 + j * lay.p2);
        Draw_Screen_Bolt_Side(x_r, y, x_l, y, b.r, b.c, b.k, b.m, b.w2, b.w, b.r_w, 2, f->c_pale_green, 1, f->c_black);
    }
}

// The rib at the connection face seen end-on (its thickness): on the top flange in a
// beam-to-column joint, else hanging under the section (below the end plate's overhang).
void Draw_Rib(const View& v)
{
    const Screen_Frame* f = v.f;
    const Joint_Side_Record& s = *v.s;
    if (!s.rib || v.side->haunched) return;
    const bool above = f->g->config == JOINT_BEAM_TO_COLUMN;
    int y_0 = above ? v.y_t : v.y_b;
    if (!above && s.joint_type == JOINT_END_PLATE && !Is_Plate_Under_Beam(f)) {
        const double overhang = v.side->k == 0 ? v.side->u_u : v.side->u_o;
        if (overhang > 0.1) y_0 += Px(v, v.side->t_e);
    }
    const int dir = above ? -1 : 1;
    const int t = Px(v, s.rib_plate.T), l = Px(v, s.rib_plate.L), leg = Px(v, SQRT2 * s.rib_weld);
    const int x1 = v.x_c - t / 2, x2 = x1 + t;
    if (s.rib_weld > 0.1) {
        Draw_Screen_Weld_Triangle(x1, y_0, leg, above ? 1 : 2, f->c_weld, 1, f->c_black);
        Draw_Screen_Weld_Triangle(x2, y_0, leg, above ? 0 : 3, f->c_weld, 1, f->c_black);
        const double a_f = above ? s.weld_flange_top.A : s.weld_flange_bottom.A;
        const int c = Px(v, s.rib_cutout > 0.1 ? s.rib_cutout : 1.5 * SQRT2 * a_f);
        Draw_Weld(v, x1 - leg, y_0 + dir * c, x1, y_0 + dir * l);
        Draw_Weld(v, x2, y_0 + dir * c, x2 + leg, y_0 + dir * l);
    }
    Draw_Band(x1, y_0, x2, y_0 + dir * l, f->c_light_grey, f->c_black);
}

}  // namespace

void Get_Screen_End_View_Section(const Screen_Frame* f, const Screen_Side* side, Profile_Record* p)
{
    const Joint_Side_Record& s = *side->s;
    const bool own_beam = f->corner_diagonal || (f->head_variant_2 && side->haunched);
    Copy_Profile(own_beam ? &s.beam : Get_Face_Section(&s), p);
    if (!f->corner_diagonal) return;
    const double c = std::cos(PI / 2 - (side->alpha_b + s.end_plate_angle * DEG));
    if (std::fabs(c) < 1e-6) return;
    Stretch_Profile_Section(p, c);
    Check_Profile(p, nullptr, 0, "");
}

double Get_Screen_End_View_Width(const Screen_Side* side, const Profile_Record* p)
{
    const Joint_Side_Record& s = *side->s;
    double W_v = std::max(p->B_FO, p->B_FU);
    if (s.joint_type == JOINT_END_PLATE) W_v = std::max(W_v, s.end_plate.B);
    if (s.joint_type == JOINT_FLANGE_CLEATS) W_v = std::max(W_v, s.cleat_length);
    return W_v;
}

// The view is centred in the width the fit gave it: where the column flange behind the plate is
// wider than the section and plate, centring on these alone would let the flange stick out of
// the view's room into the chains before it.
int Get_Screen_End_View_Centre(const Screen_Frame* f, const Screen_Side* side, const Profile_Record* p)
{
    const int half = std::max(Screen_Px(f, 0.5 * Get_Screen_End_View_Width(side, p)), f->end_view_w[side->k] / 2);
    return side->k == 0 ? f->end_view_x[0] + half : f->end_view_x[1] + f->end_view_w[1] - half;
}

void Draw_Screen_End_View(const Screen_Frame* f, const Screen_Side* side)
{
    const Joint_Side_Record& s = *side->s;
    Profile_Record p;
    Init_Profile(&p);
    Get_Screen_End_View_Section(f, side, &p);
    const View v{f, side, &s, &p, Get_Screen_End_View_Centre(f, side, &p), side->y0,
                 side->y0 + Screen_Px(f, side->h_j)};
    if (f->has_column && !f->corner_diagonal) Draw_Column_Flange(v);
    End_Plate_Layout e;
    const bool plate = s.joint_type == JOINT_END_PLATE && !Is_Plate_Under_Beam(f) &&
                       Get_End_Plate_Layout(f->g, side->k, &e);
    if (plate) Draw_End_Plate(v, e);
    const bool lying = s.joint_type == JOINT_END_PLATE && Is_Plate_Under_Beam(f) &&
                       Get_End_Plate_Layout(f->g, side->k, &e);
    Draw_Central_Plate(v);
    if (s.joint_type == JOINT_FLANGE_CLEATS) Draw_Cleats(v);
    if (plate || s.joint_type == JOINT_WELDED) Draw_Welds(v, plate ? &e : nullptr);
    if (s.joint_type == JOINT_COVER_PLATES) Draw_Cover_Section(v);
    else Draw_Section(v, &p, v.y_t);
    // Its bolts pass through the beam's lower flange: drawn over the section.
    if (lying) Draw_Plate_Under_Beam(v, e);
    Draw_Rib(v);
}
