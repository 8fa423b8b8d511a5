// The beam of a side in the screen elevation: the haunch webs under (and over) the beam, the beam
// web polygon P0 P1 P2 P3 that the later beam stages build on, and the head plate seen on the
// beam side. The left-side form takes every offset along the beam with the opposite sign.

#include <cmath>

#include "graphics/plot_palette.h"
#include "screen/screen_internal.h"
#include "screen/screen_stage_tools.h"
#include "sketch/screen_sketch.h"

namespace {

constexpr double PI = 3.14159265358979323846;

struct Point {
    int x, y;
};

// x of the connection face of the beam: half the plate at the joint line, then the end plate,
// the cleat offset or half the splice gap.
int Beam_Start_X(const Screen_Frame* f, const Screen_Side* x, int dir, bool haunch)
{
    int x_b = x->x0 + dir * Screen_Px(f, 0.5 * x->plate_reach);
    if (haunch) {
        if (x->type == JOINT_END_PLATE && !f->corner_horizontal) x_b += dir * Screen_Px(f, x->t_e);
        if (x->type == JOINT_FLANGE_CLEATS) x_b += dir * Screen_Px(f, x->c_o);
        return x_b;
    }
    if (f->corner_horizontal || f->corner_diagonal || f->head_variant_2) return x_b;
    if (x->type == JOINT_END_PLATE) x_b += dir * Screen_Px(f, x->t_e);
    else if (x->type == JOINT_FLANGE_CLEATS) x_b += dir * Screen_Px(f, x->c_o);
    else if (x->type == JOINT_COVER_PLATES) x_b += dir * Screen_Px(f, 0.5 * f->g->splice_gap);
    return x_b;
}

void Fill_Points(const Screen_Frame* f, const Point* p, int n, int fill)
{
    for (int i = 0; i < n; ++i) {
        Sketch_Point_X[i] = p[i].x;
        Sketch_Point_Y[i] = p[i].y;
    }
    Draw_Screen_Sketch_Polygon(n, Sketch_Point_X, Sketch_Point_Y, fill, -1, f->c_black);
}

void Draw_Line(const Screen_Frame* f, Point a, Point b) { Draw_Screen_Line_Coloured(a.x, a.y, b.x, b.y, f->c_black, 1); }

// The haunch flange: a band of thickness t_v along the haunch's edge H1 H2, inside the haunch;
// up = -1 for the haunch under the beam, +1 for the one mirrored over it.
void Draw_Haunch_Flange(const Screen_Frame* f, const Screen_Side* x, int dir, Point h1, Point h2, int up)
{
    const Joint_Side_Record& s = *x->s;
    const double t_v = s.haunch_flange_thickness * f->scale;
    if (s.haunch_flange_thickness <= 0.001) return;
    const double c = x->cos_b, n = x->sin_b, dv = x->alpha_v - x->alpha_b;
    Point h3;
    if (!s.haunch_rolled) {
        const double q = std::cos(dv);
        h3 = {h2.x - dir * Round_To_Int_Bias(t_v * n / q), h2.y + up * Round_To_Int_Bias(t_v * c / q)};
    } else {
        const double q = std::sin(dv);
        h3 = {h2.x - dir * Round_To_Int_Bias(t_v * c / q), h2.y - up * Round_To_Int_Bias(t_v * n / q)};
    }
    const Point h4 = {h1.x, h1.y + up * Round_To_Int_Bias(t_v / x->cos_v)};
    const Point band[4] = {h1, h2, h3, h4};
    Fill_Points(f, band, 4, f->c_blue_grey);
    Draw_Line(f, h3, h4);
}

void Draw_Haunch_Webs(const Screen_Frame* f, const Screen_Side* x, int dir)
{
    const Joint_Side_Record& s = *x->s;
    const int x_h = Beam_Start_X(f, x, dir, true);
    const int h_v = Screen_Px(f, x->haunch_height), L_v = Screen_Px(f, s.haunch_length);
    const int rise = Screen_Px(f, s.haunch_length * x->tan_b);
    Point h0 = {x_h, x->y0 + Screen_Px(f, x->h_inclined)};
    if (f->corner_horizontal && x->type == JOINT_END_PLATE) h0.y += Screen_Px(f, x->t_e / x->cos_b);
    Point h1 = {x_h, h0.y + h_v};
    Point h2 = {x_h + dir * L_v, h0.y - rise};
    const Point below[3] = {h0, h1, h2};
    Fill_Points(f, below, 3, f->c_pale_blue);
    Draw_Haunch_Flange(f, x, dir, h1, h2, -1);
    Draw_Line(f, h1, h2);
    Draw_Line(f, h0, h1);
    if (!s.haunch_both_faces) return;
    // The haunch over the beam: mirrored about the beam's top edge, which lies h_v below y0 at
    // the face and ends the haunch on that edge.
    h0 = {x_h, x->y0 + h_v};
    h1 = {x_h, x->y0};
    h2 = {x_h + dir * L_v, h0.y - rise};
    const Point above[3] = {h0, h1, h2};
    Fill_Points(f, above, 3, f->c_pale_blue);
    Draw_Haunch_Flange(f, x, dir, h1, h2, 1);
    Draw_Line(f, h1, h2);
    Draw_Line(f, h0, h1);
}

// The top of the web of a cover-plate splice: under the top flange's outer splice plate and,
// when that plate's outer filler lies on this beam, under the filler; without the plate at the
// level difference of the two beams.
int Cover_Splice_Drop(const Screen_Frame* f, int form)
{
    if (f->sp_t[0] <= 0.001) return Screen_Px(f, f->level_diff[0]);
    int drop = Screen_Px(f, f->sp_t[0]);
    const double d_o1 = f->sp_filler_outer[0];
    if ((form > 0 && d_o1 > 0.001) || (form < 0 && d_o1 < -0.001)) drop += Round_To_Int_Bias(std::fabs(d_o1) * f->scale);
    return drop;
}

// P1 of the horizontal frame corner and the column head of variant 2 moves back to the column,
// P0 follows it.
void Move_To_Column(const Screen_Frame* f, const Screen_Side* x, int dir, Point* p)
{
    const double s = f->scale, tau = x->tan_b, c = x->cos_b, n = x->sin_b;
    const double h_b = x->s->beam.H, H_c = f->h_c_px;
    const double t_t = x->t_tension;
    if (x->type == JOINT_WELDED && t_t > 0.1) {
        const int px = x->x0 - dir * f->h_c_px + dir * Screen_Px(f, t_t);
        const int dy = Round_To_Int_Bias(H_c * tau) - Round_To_Int_Bias(t_t * s * tau);
        p[0] = {px, p[0].y + dy};
        p[1] = {px, p[1].y + dy};
        return;
    }
    p[1].x -= dir * f->h_c_px;
    p[1].y += Round_To_Int_Bias(H_c * tau);
    if (f->corner_horizontal) {
        // The beam starts at the column's far face, where its plate may stand out beyond it.
        p[1].x -= dir * Round_To_Int_Bias(x->t_e * s * n);
        p[1].y += Round_To_Int_Bias(x->t_e * s * n * tau);
        p[0] = {p[1].x - dir * Round_To_Int_Bias(h_b * s * n), p[1].y - Round_To_Int_Bias(h_b * s * c)};
    } else {
        const double S = f->S[x->k];
        p[1].x -= dir * Round_To_Int_Bias(S * s);
        p[1].y += Round_To_Int_Bias(S * s * tau);
        p[0] = {p[1].x, p[1].y + Round_To_Int_Bias(S * s * tau) - Round_To_Int_Bias(h_b * s / c)};
    }
}

void Calc_Beam_Web(const Screen_Frame* f, const Screen_Side* x, int dir, Point* p)
{
    const Joint_Side_Record& s = *x->s;
    const double sc = f->scale, tau = x->tan_b, h_b = s.beam.H;
    p[0] = {Beam_Start_X(f, x, dir, false), x->y0};
    if (x->haunched && s.haunch_both_faces) p[0].y += Screen_Px(f, x->haunch_height);
    if (f->cover_splice) {
        p[0].y += Cover_Splice_Drop(f, dir);
        p[1] = {p[0].x, p[0].y + Screen_Px(f, f->g->side[1].beam.H)};
    } else {
        p[1] = {p[0].x, p[0].y + Screen_Px(f, x->h_inclined)};
    }
    if (!x->haunched && !s.beam_endplate_splice) {
        const double S = f->S[x->k] * sc;
        p[2] = {p[1].x + dir * Round_To_Int_Bias(S), p[1].y - Round_To_Int_Bias(S * tau)};
        p[3] = {p[2].x, p[0].y - Round_To_Int_Bias(S * tau)};
    } else {
        const double m = (0.5 * h_b + s.haunch_length) * sc;
        p[2] = {p[1].x + dir * Round_To_Int_Bias(m), p[1].y - Round_To_Int_Bias(m * tau)};
        p[3] = {p[2].x - dir * Round_To_Int_Bias(h_b * sc * x->sin_b), p[2].y - Round_To_Int_Bias(h_b * sc * x->cos_b)};
    }
    if (f->corner_diagonal) {
        // The mitred corner: the beam runs on over the column to the plates' beam-side face.
        const Screen_Inclined_Face q = Get_Screen_Inclined_Face(f, x, dir);
        for (int i = 0; i < 2; ++i) Calc_Screen_Face_Crossing(q, dir, tau, p[i].x, p[i].y, &p[i].x, &p[i].y);
    } else if (f->corner_horizontal || f->head_variant_2) {
        Move_To_Column(f, x, dir, p);
    } else if (x->packing && x->packing_angle > 0.001) {
        // The end plate on the packing plate turns by beta: the web's edge at the face follows it.
        const double a = x->alpha_b, e = x->t_e * sc * std::cos(a) / std::cos(PI / 2 - x->packing_angle - a);
        const double shift = f->h_c_px - e;
        p[0].x -= dir * Round_To_Int_Bias(shift);
        p[0].y += Round_To_Int_Bias(shift * tau);
        p[1].x += dir * Round_To_Int_Bias(e);
        p[1].y -= Round_To_Int_Bias(e * tau);
    }
}

// The head plate on the beam side: between the middles of the two beam flanges at the face,
// of the head-plate thickness, square to the connection angle.
void Draw_Beam_Head_Plate(const Screen_Frame* f, const Screen_Side* x, int dir, const Point* p)
{
    if (x->type != JOINT_END_PLATE || x->t_head <= 0.1) return;
    const Joint_Side_Record& s = *x->s;
    const double sc = f->scale;
    const double gamma = dir > 0 ? x->conn_angle : x->alpha_b;
    const double sg = std::sin(gamma), cg = std::cos(gamma);
    const double t_h = x->t_head * sc;
    const Point q4 = {p[0].x + dir * Round_To_Int_Bias(0.5 * s.beam.T_FO * sc * sg),
                      p[0].y + Round_To_Int_Bias(0.5 * s.beam.T_FO * sc * cg)};
    const Point q5 = {q4.x - dir * Round_To_Int_Bias(t_h * x->cos_b), q4.y + Round_To_Int_Bias(t_h * x->sin_b)};
    const Point q7 = {p[1].x - dir * Round_To_Int_Bias(0.5 * s.beam.T_FU * sc * sg),
                      p[1].y - Round_To_Int_Bias(0.5 * s.beam.T_FU * sc * cg)};
    const Point q6 = {q7.x - dir * Round_To_Int_Bias(t_h * x->cos_b), q7.y + Round_To_Int_Bias(t_h * x->sin_b)};
    const Point plate[4] = {q4, q5, q6, q7};
    Fill_Points(f, plate, 4, f->c_light_grey);
    for (int i = 0; i < 4; ++i) Draw_Line(f, plate[i], plate[(i + 1) % 4]);
}

}  // namespace

void Get_Screen_Beam_Web(const Screen_Frame* f, const Screen_Side* side, int form, int xs[4], int ys[4])
{
    Point p[4];
    Calc_Beam_Web(f, side, form, p);
    for (int i = 0; i < 4; ++i) {
        xs[i] = p[i].x;
        ys[i] = p[i].y;
    }
}

void Draw_Screen_Beam_Web(const Screen_Frame* f, const Screen_Side* side, int form)
{
    if (side->haunched) Draw_Haunch_Webs(f, side, form);
    Point p[4];
    Calc_Beam_Web(f, side, form, p);
    Fill_Points(f, p, 4, f->c_pale_blue);
    Draw_Beam_Head_Plate(f, side, form, p);
}
