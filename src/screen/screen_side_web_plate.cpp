// Screen elevation of the lying layouts (horizontal frame corner, column head of variant 2): the
// supplementary web plate of a side in the web over the column, with the grey band of its
// fillet weld around it.

#include <cmath>

#include "graphics/plot_palette.h"
#include "joint/joint_geometry.h"
#include "screen/screen_joint.h"
#include "screen/screen_stage_tools.h"

namespace {

int R(double px) { return Round_To_Int_Bias(px); }

// The plate as a rectangle about its centre (px, as doubles): half length along u, half width
// along v; corners in the order +u -v, +u +v, -u +v, -u -v.
struct Turned_Rect {
    double mx, my, ux, uy, vx, vy;
};

void Set_Rect_Corners(const Turned_Rect& r, double grow_u, double grow_v)
{
    const double su[4] = {1, 1, -1, -1}, sv[4] = {-1, 1, 1, -1};
    for (int i = 0; i < 4; ++i) {
        const double u = su[i] * (1 + grow_u), v = sv[i] * (1 + grow_v);
        Set_Screen_Corner(4 + i, R(r.mx + u * r.ux + v * r.vx), R(r.my + u * r.uy + v * r.vy));
    }
}

// The weld band k (px) around the plate, then the plate.
void Draw_Plate_With_Band(const Screen_Frame* f, const Turned_Rect& r, double half_l, double half_b, double k)
{
    if (k > 0.1 * f->scale) {
        Set_Rect_Corners(r, k / half_l, k / half_b);
        Fill_Screen_Corners(4, f->c_weld);
    }
    Set_Rect_Corners(r, 0, 0);
    Draw_Screen_Corner_Plate(f, 4, f->c_grey_violet);
}

}  // namespace

void Draw_Screen_Side_Web_Plate(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const Joint_Side_Record* s = side->s;
    if (!s->web_plate_count || !(f->corner_horizontal || f->head_variant_2)) return;
    int present = 0;
    Plate_Record plate;
    Get_Web_Plate(f->g, side->k, 0, &present, nullptr, nullptr, &plate, 1);
    if (present < 1) return;
    const double sc = f->scale, c = side->cos_b, n = side->sin_b, tau = side->tan_b;
    const double t_w = plate.T, a_w = s->web_plate_weld;
    const double k = a_w >= 0.001 && a_w <= t_w - 0.001 ? a_w * SCREEN_SQRT2 : 0.0;
    double b_w = plate.B, l_w = plate.L;
    // A welded section's web ends in the fillet welds of its flanges: the plate keeps clear.
    if (!s->beam.Rolled) b_w -= 2 * k;
    if (l_w <= 0.0 || b_w <= 0.0) return;
    const Profile_Record& col = f->g->column.profile;
    const double h_c = col.H, t_fc = col.T_FO, t_fuc = col.T_FU;
    const double h_i = Calc_Member_Height_Inclined(s);
    const double d = form;

    if (f->head_variant_2) {
        // Centred between the column's flange middles beside the connection line, at mid-depth of
        // the beam's clear web above its lower flange.
        const double e_x = 0.5 * (t_fuc + h_c - 0.5 * (t_fuc + t_fc));
        const double e_y = 0.5 * (s->beam.H + s->beam.T_FU - s->beam.T_FO);
        const double mx = side->x0 - d * (e_x * sc + e_y * sc * n);
        const double my = side->y0 + h_i * sc + e_x * sc * tau - e_y * sc * c;
        const double hl = 0.5 * l_w * sc, hb = 0.5 * b_w * sc;
        const Turned_Rect r{mx, my, d * hl * c, -hl * n, d * hb * n, hb * c};
        Draw_Plate_With_Band(f, r, hl, hb, k * sc);
        return;
    }

    // Horizontal frame corner: between the stiffener planes (or the flanges) of the column.
    const bool stiffened = s->stiffeners != 0;
    const double A = stiffened ? side->t_tension : t_fc, B = stiffened ? side->compression.T : t_fuc;
    const double D = side->haunched ? s->stiffener_spacing * c : s->stiffener_spacing;
    double e = form > 0 ? h_c - 0.5 * (A + t_fc) - 0.5 * (D - 0.5 * (A + B))
                        : h_c - 0.5 * (B + t_fuc) - 0.5 * (D - 0.5 * (A + B));
    if (side->haunched) b_w /= c;
    // The plate may not reach beyond the column's far face (with the end plate's overhang).
    const double face = h_c + side->u_o - side->t_tension;
    if (!stiffened && e > face) e = face;
    // Its near edge e from the connection line, its length back towards it; upright edges,
    // the horizontal ones following the beam's inclination about the beam's mid-depth.
    const double hl = 0.5 * l_w * sc, hb = 0.5 * b_w * sc;
    const double u_m = e * sc - hl;
    const double mx = side->x0 - d * u_m;
    const double my = side->y0 + 0.5 * h_i * sc + u_m * tau;
    const Turned_Rect r{mx, my, d * hl, -hl * tau, 0.0, hb};
    Draw_Plate_With_Band(f, r, hl, hb, k * sc);
}
