// Side set-up of the screen joint drawing: once per side the angles, plates, levels, bolt sizes
// and pixel origin that every stage of the side reads.

#include <cmath>
#include <cstring>

#include "drawing/drawing_extents.h"
#include "graphics/plot_palette.h"
#include "material/plate.h"
#include "joint/joint_geometry.h"
#include "screen/screen_internal.h"

namespace {

constexpr double DEG = 3.14159265358979323846 / 180.0;

// A haunch counts only where its flange line can be drawn: cos(alpha_v) and the angle between
// haunch and beam both non-zero.
int Is_Haunch_Drawn(const Screen_Frame* f, const Joint_Side_Record& s, double alpha_b)
{
    if (!s.haunch_present || f->head_variant_2) return 0;
    if (f->corner_horizontal && s.joint_type != JOINT_END_PLATE) return 0;
    const double alpha_v = s.haunch_angle * DEG;
    return std::cos(alpha_v) != 0.0 && std::sin(alpha_v - alpha_b) != 0.0;
}

void Set_Side_Angles(const Screen_Frame* f, Screen_Side* x)
{
    const Joint_Side_Record& s = *x->s;
    x->inclined = s.beam_inclined != 0;
    x->alpha_b = x->inclined ? s.beam_angle * DEG : 0.0;
    x->tan_b = std::tan(x->alpha_b);
    x->cos_b = std::cos(x->alpha_b);
    x->sin_b = std::sin(x->alpha_b);
    x->haunched = Is_Haunch_Drawn(f, s, x->alpha_b);
    x->alpha_v = x->haunched ? s.haunch_angle * DEG : x->alpha_b;
    x->tan_v = std::tan(x->alpha_v);
    x->cos_v = std::cos(x->alpha_v);
    x->sin_v = std::sin(x->alpha_v);
    x->haunch_height =
        x->haunched ? Calc_Haunch_Height(s.haunch_length, x->alpha_b / DEG, s.haunch_angle, nullptr, 0) : 0.0;
}

// End plate, or half the intermediate plate of a welded side of the diagonal frame corner; the
// plate at the joint line of a beam splice; the overhangs.
void Set_Side_Plates(const Screen_Frame* f, Screen_Side* x)
{
    const Joint_Geometry_Record* g = f->g;
    const Joint_Side_Record& s = *x->s;
    const bool welded = s.joint_type == JOINT_WELDED;
    const bool intermediate = g->intermediate_plate.T > 0.1;
    x->t_e = s.end_plate.T;
    x->l_e = s.end_plate.L;
    if (welded && f->corner_diagonal && intermediate) {
        x->t_e = g->intermediate_plate.T / 2;
        x->l_e = g->intermediate_plate.L;
    }
    x->plate_reach = 0;
    if (g->config == JOINT_BEAM_SPLICE) {
        if (welded && intermediate) x->plate_reach = g->intermediate_plate.T;
        else if (s.joint_type == JOINT_END_PLATE && s.thermal_layer) x->plate_reach = s.thermal_layer_plate.T;
    }
    x->u_o = x->u_u = 0;
    if (!welded) {
        x->u_o = s.end_plate_overhang_top;
        x->u_u = s.end_plate_overhang_bottom;
    } else if (x->plate_reach > 0 || (f->corner_diagonal && intermediate)) {
        // The mitred corner's intermediate plate stands its overhangs beyond the diagonal's
        // ends, as its half thickness and length are taken above.
        x->u_o = g->intermediate_overhang_top;
        x->u_u = g->intermediate_overhang_bottom;
    }
    x->end_plate_offset = 0;
    if ((f->corner_vertical || f->head_inclined) && s.joint_type == JOINT_END_PLATE && x->inclined)
        x->end_plate_offset = x->tan_b * s.end_plate.T;
    x->c_o = s.joint_type == JOINT_FLANGE_CLEATS ? s.cleat_gap : 0.0;
}

// The section at the connection (the beam with its haunch) and the values the end view takes
// of it; without a column a welded side shows that section's flanges and, with full-penetration
// flange welds, their thicknesses in place of the throats.
void Set_Side_Section(const Screen_Frame* f, Screen_Side* x)
{
    const Joint_Side_Record& s = *x->s;
    const Profile_Record* j = Get_Drawing_Profile(&s);
    x->h_j = j->H;
    x->t_jo = j->T_FO;
    x->t_ju = j->T_FU;
    x->a_1 = s.weld_flange_top.A;
    x->a_3 = s.weld_flange_bottom.A;
    x->b_jo = s.beam.B_FO;
    x->b_ju = s.beam.B_FU;
    // The column flange the side bears on: the right side's is the record's lower flange, the
    // left side's its upper one.
    const Profile_Record& column = f->g->column.profile;
    x->t_fc = f->has_column ? (x->k == 0 ? column.T_FU : column.T_FO) : 0.0;
    x->h_inclined = Calc_Member_Height_Inclined(&s);
    if (!f->has_column && s.joint_type == JOINT_WELDED) {
        x->b_jo = j->B_FO;
        x->b_ju = j->B_FU;
        if (s.flange_weld_mode == 1) {
            x->a_1 = j->T_FO;
            x->a_3 = j->T_FU;
        }
    }
}

// Stiffener angle and levels; for the left side of a two-sided joint the levels are measured
// from its own beam, lower by the offset between the beams (and in the inclined column head by
// the rise of each end plate).
void Set_Side_Stiffeners(const Screen_Frame* f, Screen_Side* x)
{
    const Joint_Geometry_Record* g = f->g;
    const Joint_Column_Record& col = g->column;
    x->stiff_angle = col.stiffeners == 2 ? col.diagonal_angle * DEG : 0.0;
    if (x->packing) x->stiff_angle = x->packing_angle;
    x->stiff_sin_px = std::sin(x->stiff_angle) * f->scale;
    x->stiff_cos_px = std::cos(x->stiff_angle) * f->scale;
    x->level_1 = col.top_stiffener_position;
    x->level_2 = x->level_1 + col.stiffener_spacing;
    if (x->k == 1 && g->sides == JOINT_SIDES_BOTH) {
        double shift = g->side_offset;
        if (f->head_inclined)
            for (const Joint_Side_Record& o : g->side)
                if (o.joint_type == JOINT_END_PLATE && o.beam_inclined)
                    shift += std::tan(o.beam_angle * DEG) * o.end_plate.T;
        x->level_1 -= shift;
        x->level_2 -= shift;
    }
}

void Set_Side_Column_Plates(const Screen_Frame* f, Screen_Side* x)
{
    const Joint_Geometry_Record* g = f->g;
    x->tension_present = x->compression_present = x->web_plate_present = 0;
    for (int i = 0; i < 3; ++i) x->tension_values[i] = x->compression_values[i] = 0;
    Init_Plate(&x->tension);
    Init_Plate(&x->compression);
    Init_Plate(&x->web_plate);
    if (f->has_column && !f->corner_diagonal) {
        double* t = x->tension_values;
        double* c = x->compression_values;
        Get_Tension_Stiffener_Plate(g, x->k, 0, &x->tension_present, &t[0], &t[1], &t[2], &x->tension);
        Get_Compression_Stiffener_Plate(g, x->k, 0, &x->compression_present, &c[0], &c[1], &c[2], &x->compression);
        double a_w = g->column.web_plate_weld;
        Get_Web_Plate(g, x->k, 0, &x->web_plate_present, &a_w, nullptr, &x->web_plate, 0);
    }
    x->tension_weld = x->tension_values[1];
    x->compression_weld = x->compression_values[1];

    const Joint_Side_Record& s = *x->s;
    x->t_head = Get_Drawing_Head_Plate_Thickness(g, x->k);
    // A statically effective head plate takes the place of the tension stiffener.
    if (x->t_head > 0 && g->head_plate_effective) x->tension_present = 0;
    x->t_tension = x->tension_present ? x->tension.T : 0.0;
    x->column_top_shift = 0;
    if (f->corner_vertical && s.joint_type == JOINT_WELDED && x->t_tension > 0.1)
        x->column_top_shift = x->t_tension / x->cos_b;
}

void Set_Side_Bolts(const Screen_Frame* f, Screen_Side* x)
{
    const Joint_Side_Record& s = *x->s;
    std::memset(x->bolt_px, 0, sizeof x->bolt_px);
    x->bolt_r_w = 0;
    if (s.joint_type < JOINT_END_PLATE && !s.beam_endplate_splice) return;
    const Bolt_Record& b = s.bolt;
    x->bolt_px[0] = Screen_Px(f, 0.5 * b.D);
    x->bolt_px[1] = Screen_Px(f, 0.5 * b.E);
    x->bolt_px[2] = Screen_Px(f, b.T_K);
    x->bolt_px[3] = Screen_Px(f, b.T_M);
    x->bolt_px[4] = Screen_Px(f, b.T_P);
    x->bolt_px[5] = b.Washers == 2 ? x->bolt_px[4] : 0;
    x->bolt_r_w = Screen_Px(f, 0.5 * b.D_P);
}

void Set_Side_Connection_Angle(const Screen_Frame* f, Screen_Side* x)
{
    x->conn_angle = 0;
    if (f->head_inclined) x->conn_angle = x->d * Calc_Column_Head_Angle(f->g, 0);
    else if (f->corner_vertical) x->conn_angle = x->alpha_b;
    x->tan_c = std::tan(x->conn_angle);
    x->cos_c = std::cos(x->conn_angle);
    x->sin_c = std::sin(x->conn_angle);
}

}  // namespace

int Screen_Px(const Screen_Frame* f, double mm) { return Round_To_Int_Bias(mm * f->scale); }

void Setup_Screen_Side(const Screen_Frame* f, int k, Screen_Side* side)
{
    Screen_Side& x = *side;
    const Joint_Side_Record& s = f->g->side[k];
    x.k = k;
    x.d = k == 0 ? 1 : -1;
    x.s = &s;
    x.type = s.joint_type;
    Set_Side_Angles(f, &x);
    // The record keeps no angle for the packing plate: it lies square to the beam.
    x.packing_angle = 0;
    x.packing = s.packing_plate && s.joint_type != JOINT_FLANGE_CLEATS && !x.haunched && !x.inclined &&
                !f->corner_horizontal && !f->corner_diagonal;
    x.axis_distance = Calc_Member_Axis_Distance(&s, f->corner_horizontal);
    Set_Side_Plates(f, &x);
    Set_Side_Section(f, &x);
    Set_Side_Stiffeners(f, &x);
    Set_Side_Column_Plates(f, &x);
    Set_Side_Bolts(f, &x);
    Set_Side_Connection_Angle(f, &x);
    // The left side's chain gap lies left of the elevation.
    x.x0 = f->x1 + 10 + f->margin_px + f->left_room_px + Screen_Px(f, f->L) + f->chain_gap_px[1];
    if (k == 1 && f->g->sides == JOINT_SIDES_BOTH) x.x0 -= f->h_c_px;
    x.y0 = f->y1 + 10 + Screen_Px(f, f->U[k]) - Screen_Px(f, x.end_plate_offset);
}
