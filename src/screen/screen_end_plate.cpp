// Screen elevation: the end plate of a side and the fillet welds of the beam's flanges (or the
// haunch flange) to it; standing before the beam end, lying under the beam that runs onto the
// column (horizontal frame corner, column head of variant 2), or following the inclined face
// of the diagonal frame corner together with the column-side plate. The left-side form is the
// mirror image about the connection line.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "drawing/drawing_extents.h"
#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "screen/screen_joint.h"
#include "screen/screen_stage_tools.h"

namespace {

constexpr double PI = SCREEN_PI;

int R(double px) { return Round_To_Int_Bias(px); }

// The weld of throat a in a corner of opening phi fits into the plate's projection u beyond
// the flange when its leg a / cos(phi / 2) does.
bool Leg_Fits(double a, double phi, double u) { return a / std::cos(phi / 2) <= u + 0.001; }

struct Plate_View {
    const Screen_Frame* f;
    const Screen_Side* side;
    int form;
    double s, t_p, h_p, u_1, u_2, a_o, a_u;
    Screen_Joint_Plane jp;
    void Weld(int x, int y, double a, double start, double opening) const
    {
        Draw_Screen_Weld_Form(f, form, x, y, R(a * s), start, opening);
    }
    // A weld of throat a whose legs are a / cos(opening / 2).
    void Corner(int x, int y, double a, double start, double opening) const
    {
        Draw_Screen_Weld_Form(f, form, x, y, Calc_Screen_Weld_Leg(f, a, opening), start, opening);
    }
};

void Draw_Standing_Plate(const Plate_View& v)
{
    const Screen_Side* side = v.side;
    const Joint_Side_Record* s = side->s;
    const double s_ = v.s, al = side->alpha_b, al_v = side->alpha_v;
    const int x0 = side->x0 + v.form * R(0.5 * side->plate_reach * s_), y0 = side->y0 - R(v.u_1 * s_);
    const int x1 = x0 + v.form * R(v.t_p * s_), y2 = y0 + R(v.h_p * s_);
    Set_Screen_Corner(4, x0, y0);
    Set_Screen_Corner(5, x1, y0);
    Set_Screen_Corner(6, x1, y2);
    Set_Screen_Corner(7, x0, y2);
    Draw_Screen_Corner_Plate(v.f, 4, v.f->c_grey_violet);

    const int y_o = side->y0;
    const bool haunch = side->haunched, above = haunch && s->haunch_both_faces;
    // Upper flange: the beam's, or the upper haunch's turned by alpha_v.
    const double theta = above ? -al_v : al, phi = above ? al_v + PI / 2 : PI / 2 - al;
    const double t = above ? s->haunch_flange_thickness / side->cos_v : v.jp.t_fo;
    // A haunch steeper than 18 degrees leaves no room for the weld in the corner.
    if (Leg_Fits(v.a_o, phi, v.u_1) && (!above || al_v <= PI / 10)) v.Corner(x1, y_o, v.a_o, theta, phi);
    else if (v.u_1 > -0.001) v.Weld(x1, y_o, v.a_o, 3 * PI / 2, theta + PI / 2);
    else v.Weld(x1, y_o - R(v.u_1 * s_), v.a_o, PI / 2, PI / 2);
    if (-t < v.u_1) v.Corner(x1, y_o + R(t * s_), v.a_o, 3 * PI / 2, theta + PI / 2);

    // Lower flange: the beam's, or the haunch's turned by alpha_v.
    const double theta_u = haunch ? al_v : al;
    const double t_u = haunch ? s->haunch_flange_thickness / side->cos_v : v.jp.t_fu;
    const double phi_u = theta_u + PI / 2;
    const int y_l = y_o + R(v.jp.h * s_);
    if (Leg_Fits(v.a_u, phi_u, v.u_2) && !(haunch && al_v > PI / 10)) v.Corner(x1, y_l, v.a_u, 3 * PI / 2, phi_u);
    else if (v.u_2 > -0.001) v.Weld(x1, y_l, v.a_u, theta_u, PI / 2 - theta_u);
    else v.Weld(x1, y_l + R(v.u_2 * s_), v.a_u, -PI / 2, -PI / 2);
    if (-t_u < v.u_2) v.Corner(x1, y_l - R(t_u * s_), v.a_u, theta_u, PI / 2 - theta_u);
}

void Draw_Lying_Plate(const Plate_View& v)
{
    const Screen_Frame* f = v.f;
    const Screen_Side* side = v.side;
    const Joint_Side_Record* s = side->s;
    const double s_ = v.s, al = side->alpha_b, c = side->cos_b, n = side->sin_b, tau = side->tan_b;
    const int D = v.form;
    const int x1 = side->x0 + D * R(v.u_2 * s_ * c);
    const int y1 = side->y0 + R(v.jp.h * s_) + R(v.t_p * s_ / c) - R(v.u_2 * s_ * n);
    const int x0 = x1 - D * R(v.t_p * s_ * n), y0 = y1 - R(v.t_p * s_ * c);
    const int lx = -D * R(v.h_p * s_ * c), ly = R(v.h_p * s_ * n);
    const int x2 = x1 + lx, y2 = y1 + ly;
    Set_Screen_Corner(4, x0, y0);
    Set_Screen_Corner(5, x1, y1);
    Set_Screen_Corner(6, x2, y2);
    Set_Screen_Corner(7, x0 + lx, y0 + ly);
    Draw_Screen_Corner_Plate(f, 4, f->c_grey_violet);
    // "links" stays beyond the left end of the plate, "rechts" beyond the right, each 3 px off
    // the plate and off the column head's ribs under it, which stand out beyond the column faces.
    const int xl = D > 0 ? x2 : x1, yl = D > 0 ? y2 : y1, xr = D > 0 ? x1 : x2, yr = D > 0 ? y1 : y2;
    const int rib = Get_Screen_Rib_Reach(f, side), h_c = R(f->g->column.profile.H * s_);
    const int face_l = D > 0 ? side->x0 - h_c : side->x0, face_r = D > 0 ? side->x0 : side->x0 + h_c;
    Draw_Screen_Text(std::min(xl, rib > 0 ? face_l - rib : xl) - 3, yl + 6, "links", 1, f->c_blue, 1);
    Draw_Screen_Text(std::max(xr, rib > 0 ? face_r + rib : xr) + 3, yr + 6, "rechts", 0, f->c_blue, 1);

    const Profile_Record& col = f->g->column.profile;
    const double t_fc = col.T_FO, t_fuc = col.T_FU;
    const double alpha_v = Get_Screen_Raw_Haunch_Angle(side);
    if (f->head_variant_2 && alpha_v != 0.0) {
        // The haunch flanges at the column faces stand on the plate.
        const double L_v = s->haunch_length, t_v = s->haunch_flange_thickness;
        const int shift = R(t_v * s_ / std::sin(alpha_v));
        const int w1 = side->x0 - D * (R(f->g->column.profile.H * s_) + R(L_v * s_));
        const int w3 = side->x0 + D * R(L_v * s_);
        const int leg_o = R(v.a_o / std::cos(alpha_v / 2) * s_), leg_u = R(v.a_u / std::cos(alpha_v / 2) * s_);
        if (Has_Far_Face_Haunch(f->g, side->k)) {
            Draw_Screen_Weld_Form(f, D, w1, y2, leg_o, 0.0, -alpha_v);
            Draw_Screen_Weld_Form(f, D, w1 + D * shift, y2, leg_o, 0.0, -alpha_v);
        }
        Draw_Screen_Weld_Form(f, D, w3, y2, leg_u, PI, alpha_v);
        Draw_Screen_Weld_Form(f, D, w3 - D * shift, y2, leg_u, PI, alpha_v);
        return;
    }
    // a) and b): the upper flange's welds at the plate's far end.
    const double phi_1 = PI / 2 - al;
    const int wx = x2 + D * R(v.u_1 * s_ * c), wy = y2 - R(v.u_1 * s_ * n);
    if (Leg_Fits(v.a_o, phi_1, v.u_1)) v.Corner(wx, wy, v.a_o, al + PI, phi_1);
    else if (v.u_1 > -0.001) v.Weld(wx, wy, v.a_o, 3 * PI / 2, al + PI / 2);
    else v.Weld(x2, y2, v.a_o, al + PI / 2, PI / 2);
    if (-t_fc / c < v.u_1) v.Corner(wx + D * R(t_fc * s_), wy - R(t_fc * s_ * tau), v.a_o, 3 * PI / 2, al + PI / 2);
    // c): under a haunch its flange meets the plate at the near end.
    if (side->haunched) {
        const double al_v = side->alpha_v, sd = std::sin(al_v - al);
        const int x5 = x1 - D * R(v.u_2 * s_ * c), y5 = y1 + R(v.u_2 * s_ * n);
        v.Weld(x5, y5, v.a_u, al_v + PI, al - al_v);
        const double t_v = s->haunch_flange_thickness;
        v.Weld(x5 - D * R(t_v * s_ * c / sd), y5 + R(t_v * s_ * n / sd), v.a_u, al_v + PI, al - al_v);
        return;
    }
    // d) and e): the lower flange's welds at the near end.
    const double phi_2 = al + PI / 2;
    const int x7 = x1 - D * R(v.u_2 * s_ * c), y7 = y1 + R(v.u_2 * s_ * n);
    if (Leg_Fits(v.a_u, phi_2, v.u_2)) v.Corner(x7, y7, v.a_u, 3 * PI / 2, phi_2);
    else if (v.u_2 > -0.001) v.Weld(x7, y7, v.a_u, al + PI, PI / 2 - al);
    else v.Weld(x1, y1, v.a_u, al, PI / 2);
    if (-s->beam.T_FU / c < v.u_2)
        v.Corner(x7 - D * R(t_fuc * s_), y7 + R(t_fuc * s_ * tau), v.a_u, al + PI, PI / 2 - al);
}

// A point of a line through (x, y) in direction (D cos g, sin g) at the screen x given, its y
// summed as a double and truncated.
int Face_Y(double x0, double y0, double D, double tg, double x) { return static_cast<int>(y0 + (x - x0) * D * tg); }

void Draw_Inclined_Plates(const Plate_View& v)
{
    const Screen_Frame* f = v.f;
    const Screen_Side* side = v.side;
    const Joint_Side_Record* s = side->s;
    const double s_ = v.s, al = side->alpha_b;
    const double g = s->end_plate_angle * PI / 180.0;
    const int D = v.form;
    const double h_c = f->g->column.profile.H;
    const Screen_Inclined_Face q = Get_Screen_Inclined_Face(f, side, D);
    const double cg = q.cg, sg = q.sg, tg = q.tg;
    const int x0 = q.x0, y0 = q.y0, tx = q.tx, ty = q.ty, lx = q.lx, ly = q.ly;
    const bool closed = !Has_Screen_Open_Edge(f);
    // The beam-side plate (P0 on the face between the plates, P1 on its beam-side face), then
    // the column-side plate beside it; the edge on the face between them closes each.
    for (int side_sign : {1, -1}) {
        const int px = side_sign * tx, py = side_sign * ty;
        Set_Screen_Corner(4, x0, y0);
        Set_Screen_Corner(5, x0 + px, y0 + py);
        Set_Screen_Corner(6, x0 + px + lx, y0 + py + ly);
        Set_Screen_Corner(7, x0 + lx, y0 + ly);
        Fill_Screen_Corners(4, f->c_grey_violet);
        Draw_Screen_Corner_Edge(f, 4, 5);
        Draw_Screen_Corner_Edge(f, 5, 6);
        Draw_Screen_Corner_Edge(f, 6, 7);
        if (closed) Draw_Screen_Corner_Edge(f, 7, 4);
    }

    // Beam flanges on the beam-side face, measured along the face from P1.
    const double ga = g + al, sga = std::sin(ga), tga = std::tan(ga);
    if (std::fabs(sga) < 1e-9) return;
    const double x1 = x0 + tx, y1 = y0 + ty;
    auto along = [&](double u, int* x, int* y) {
        *x = R(x1 + D * u * s_ * cg);
        *y = R(y1 + u * s_ * sg);
    };
    int x, y;
    const double u_up = v.u_1 + v.t_p / tga;
    along(u_up, &x, &y);
    if (Leg_Fits(v.a_o, PI - ga, u_up)) v.Corner(x, y, v.a_o, al, PI - ga);
    else v.Weld(x, y, v.a_o, al, -ga);
    along(u_up + v.jp.t_fo / sga, &x, &y);
    v.Corner(x, y, v.a_o, -g, ga);
    const double u_lo = v.h_p - v.u_2 + v.t_p / tga;
    along(u_lo, &x, &y);
    if (Leg_Fits(v.a_u, ga, v.h_p - u_lo)) v.Corner(x, y, v.a_u, -g, ga);
    else v.Weld(x, y, v.a_u, al, PI - ga);
    along(u_lo - v.jp.t_fu / sga, &x, &y);
    v.Corner(x, y, v.a_u, al, PI - ga);

    // Column flanges on the column-side face: at the far face and inside the far flange (upper
    // pair), inside the near flange and at the near face (lower pair).
    const Profile_Record& col = f->g->column.profile;
    const double t_far = D > 0 ? col.T_FO : col.T_FU, t_near = D > 0 ? col.T_FU : col.T_FO;
    const double fx = x0 - tx, fy = y0 - ty;
    const double limit = v.t_p * tg;
    auto column_weld = [&](double x_mm, double a, double u, double start, double opening) {
        const int wx = side->x0 + D * R(x_mm * s_);
        const int wy = Face_Y(fx, fy, D, tg, wx);
        const bool fits = a / std::cos(opening / 2) <= u + 0.001 + limit;
        if (fits) v.Corner(wx, wy, a, start, opening);
        else v.Weld(wx, wy, a, start, opening);
    };
    column_weld(-h_c, v.a_o, v.u_1, PI - g, PI / 2 + g);
    column_weld(-h_c + t_far, v.a_o, v.u_1, 3 * PI / 2, PI / 2 - g);
    column_weld(-t_near, v.a_u, v.u_2, PI - g, PI / 2 + g);
    column_weld(0.0, v.a_u, v.u_2, 3 * PI / 2, PI / 2 - g);
}

}  // namespace

void Draw_Screen_End_Plate(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const int type = side->type;
    const bool head_plate = type == JOINT_WELDED && f->corner_diagonal && Has_Screen_Open_Edge(f);
    if (type != JOINT_END_PLATE && !head_plate) return;
    Plate_View v{f, side, form, f->scale, side->t_e, side->l_e, side->u_o, side->u_u, side->a_1, side->a_3,
                 Get_Screen_Joint_Plane(side)};
    if (f->corner_horizontal || f->head_variant_2) Draw_Lying_Plate(v);
    else if (f->corner_diagonal) Draw_Inclined_Plates(v);
    else Draw_Standing_Plate(v);
}
