// Per-load-case side models: orientation, beam part, welds and bolt-row layout of a side.
#include "joint/side_case_model.h"

#include <cmath>

#include "fastener/weld.h"
#include "joint/internal_forces.h"
#include "joint/member_checks.h"
#include "material/profile_check.h"
#include "joint/joint_geometry.h"
#include "joint/lever_arm.h"

namespace {

constexpr double DEG = M_PI / 180.0;

// Orientation value of the case: the moment, or for an end plate under normal force alone the
// side of the bolt group's centre relative to the beam's centroid.
bool Is_Mirrored_Case(const Joint_Record* model, int k, int s)
{
    const Joint_Geometry_Record* g = &model->geometry;
    const Joint_Side_Record* side = &g->side[s];
    Clear_Joint_Design_Forces();
    Transform_Joint_Forces(model, k, s, nullptr, 0, 0, 0, g->variant);
    double M = Joint_Design_Forces.M_d;
    double n = std::fabs(Joint_Design_Forces.N_d);
    if (std::fabs(M) < 0.01) M = 0.0;
    if (n < 0.01) n = 0.0;
    double w = M;
    if (side->joint_type == JOINT_END_PLATE && std::fabs(M) < 0.001 && n > 0.001) {
        const Profile_Record* p = &side->beam;
        const double d = p->Z_S - p->H + 0.5 * p->T_FU + Calc_Bolt_Rows_Mean_Distance(g, s, nullptr);
        w = (std::fabs(d) < 0.001 || d < 0.0) ? 1.0 : -1.0;
    }
    return w < -0.001;
}

bool First_Haunch(const Joint_Side_Record* s)
{
    return s->beam_inclined != 0;
}

bool Second_Haunch_One_Face(const Joint_Side_Record* s)
{
    return s->haunch_present && !s->haunch_both_faces;
}

// Frame corner 1 whose welded side carries a bolted end-plate splice in the beam.
bool Is_Corner_Splice(const Joint_Geometry_Record* g, const Joint_Side_Record* side)
{
    return g->config == JOINT_FRAME_CORNER && g->variant == 1 && side->joint_type == JOINT_WELDED &&
           side->beam_endplate_splice;
}

// The beam's end-plate splice turned over with the beam: its first row lies e_o below the upper
// edge and the second p below it, so the row nearest the new upper edge lies h - p - e_o below
// it; the flange welds of the splice plates change flanges, the web weld stays.
void Mirror_Beam_Splice(const Joint_Side_Record* side, Joint_Beam_Record* b)
{
    b->beam_splice_eo = side->beam.H - side->beam_splice_p - side->beam_splice_eo;
    b->beam_splice_values[0] = side->beam_splice_values[2];
    b->beam_splice_values[2] = side->beam_splice_values[0];
}

// The beam part turned upside down, so that the case's tension flange is the upper one.
void Mirror_Beam(const Joint_Side_Record* side, bool corner_splice, Joint_Beam_Record* b)
{
    Profile_Record* p = &b->beam;
    const bool haunched = First_Haunch(side) || Second_Haunch_One_Face(side);
    if (p->Kind == 1 && !(!haunched && p->Rolled && p->Double_Symmetric)) p->Kind = 0;
    const Profile_Record* o = &side->beam;
    if (Second_Haunch_One_Face(side)) {
        p->B_FO = side->haunch_flange_width;
        p->T_FO = side->haunch_flange_thickness;
        p->A_O = side->haunch_weld;
        b->haunch_flange_width = o->B_FO;
        b->haunch_flange_thickness = o->T_FO;
        if (o->Rolled) {
            b->haunch_weld = o->R * std::sqrt(2.0) / 2.0;
            b->haunch_radius = o->R;
        } else {
            b->haunch_weld = o->A_O;
            b->haunch_radius = o->A_O * std::sqrt(2.0);
        }
        b->haunch_web_thickness = o->T_W;
        p->B_FU = o->B_FO;
        p->T_FU = o->T_FO;
        p->A_U = o->A_O;
    } else {
        p->B_FO = o->B_FU;
        p->T_FO = o->T_FU;
        p->B_FU = o->B_FO;
        p->T_FU = o->T_FO;
        p->A_O = o->A_U;
        p->A_U = o->A_O;
    }
    if (!(side->haunch_present && side->haunch_both_faces)) {
        b->beam_angle = -side->haunch_angle;
        b->haunch_angle = -side->beam_angle;
    }
    if (b->stiffeners) {
        const double l = b->stiffener_plate.L;
        if (!(l < 0.1 || l > o->H - o->T_FO - o->T_FU - 0.1)) b->stiffeners = 0;
    }
    if (haunched) {
        p->H = o->H * std::cos((side->haunch_angle - side->beam_angle) * DEG);
        b->haunch_length = side->haunch_length - o->H * std::sin(side->beam_angle * DEG);
    }
    if (corner_splice) Mirror_Beam_Splice(side, b);
    Check_Profile_Kept(p);
}

// Check of the beam copy: the beam checks work on a whole side record.
void Check_Beam_Copy(const Joint_Side_Record* side, Joint_Beam_Record* b)
{
    Joint_Side_Record work = *side;
    Copy_Joint_Beam(b, &work);
    Check_Joint_Beam(&work, 0, 0, nullptr, nullptr, 0, 0);
    Copy_Joint_Beam(&work, b);
}

void Set_Case_Welds(const Joint_Record* model, const Joint_Side_Record* side, Joint_Side_Result_Record* r)
{
    if (side->joint_type != JOINT_WELDED && side->joint_type != JOINT_END_PLATE) return;
    const bool m = r->mirrored != 0;
    Copy_Weld(m ? &side->weld_flange_bottom : &side->weld_flange_top, &r->weld_tension_flange);
    Copy_Weld(m ? &side->weld_flange_top : &side->weld_flange_bottom, &r->weld_compression_flange);
    const Joint_Beam_Record* b = &r->beam_data;
    if (m && !(model->geometry.config == JOINT_BEAM_SPLICE && side->joint_type == JOINT_WELDED)) {
        const bool both = b->haunch_present && b->haunch_both_faces;
        Weld_Record* u = &r->weld_tension_flange;
        Weld_Record* l = &r->weld_compression_flange;
        u->Angle = u->A <= 0.1 ? 90.0 : (b->beam_inclined ? 90.0 - b->beam_angle : 90.0) +
                                            (both ? b->beam_angle - b->haunch_angle : 0.0);
        l->Angle = l->A <= 0.1 ? 90.0 : (b->beam_inclined ? 90.0 + b->beam_angle : 90.0) +
                                            (b->haunch_present ? b->haunch_angle - b->beam_angle : 0.0);
    }
    Copy_Weld(&side->weld_web, &r->weld_web);
    // Butt welds of a welded beam splice are full-penetration welds: their throats are the
    // thicknesses of the parts they join (EN 1993-1-8, 4.7.1).
    if (model->geometry.config == JOINT_BEAM_SPLICE && side->joint_type == JOINT_WELDED && side->flange_weld_mode == 1) {
        r->weld_tension_flange.A = b->beam.T_FO;
        r->weld_web.A = b->beam.T_W;
        r->weld_compression_flange.A = b->beam.T_FU;
    }
    Check_Weld(&r->weld_tension_flange, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
    Check_Weld(&r->weld_web, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
    Check_Weld(&r->weld_compression_flange, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

int Clamp(int n)
{
    return n < 0 ? 0 : n > SIDE_RESULT_ROWS ? SIDE_RESULT_ROWS : n;
}

// Bolt rows of an end plate in the case's orientation, with the distance of each row from the
// centre of compression (the centre of the compression flange).
void Set_End_Plate_Rows(const Joint_Side_Record* side, Joint_Side_Result_Record* r, int splice_model)
{
    const bool m = r->mirrored != 0;
    const int n = Clamp(side->rows);
    const Profile_Record* j = &side->joint_section;
    for (int i = 0; i < SIDE_RESULT_ROWS; i++) {
        r->row_pitch[i] = r->shear_row_pitch[i] = r->row_height[i] = 0.0;
        r->row_bolts[i] = r->row_shear_bolts[i] = r->row_flag[i] = 0;
    }
    for (int i = 0; i < n; i++) {
        const int from = m ? n - 1 - i : i;
        r->row_bolts[i] = r->row_shear_bolts[i] = side->row_bolts[from];
        r->row_flag[i] = side->row_flag[from];
        // Pitch i lies between rows i and i + 1 of the case's orientation; the shear rows keep
        // them all, the tension rows lose those of rows they drop.
        if (i + 1 < n) r->row_pitch[i] = r->shear_row_pitch[i] = side->row_pitch[m ? n - 2 - i : i];
    }
    r->hp_o = m ? side->end_plate_overhang_bottom : side->end_plate_overhang_top;
    r->hp_u = m ? side->end_plate_overhang_top : side->end_plate_overhang_bottom;
    r->e_o = m ? side->e_bottom : side->e_top;
    r->e_u = m ? side->e_top : side->e_bottom;
    const double c = Calc_Flange_Centre_Offset(m ? j->T_FO : j->T_FU, r->hp_u);
    double d = j->H + r->hp_o - (c + r->e_o);
    const int tension_count = Clamp(m ? side->tension_rows_bottom : side->tension_rows_top);
    int nonzero = 0, tension = 0;
    for (int i = 0; i < n; i++) {
        if (i > 0) d -= r->row_pitch[i - 1];
        r->row_height[i] = d;
        if (std::fabs(d) > 0.001) {
            nonzero++;
            if (i < tension_count) tension++;
        }
    }
    r->tension_rows = nonzero;
    r->tension_group_rows = splice_model && nonzero > 0 && tension == 0 ? 1 : tension;
    r->shear_rows = splice_model ? n : (m ? side->shear_rows_bottom : side->shear_rows_top);
    r->tension_rows_with_bolts = 0;
}

void Set_Cleat_Rows(const Joint_Side_Record* side, Joint_Side_Result_Record* r)
{
    const double b_L = side->cleat_profile.B_FO, t_L = side->cleat_profile.T_FO;
    const double h = side->joint_section.H;
    double D = h + 2.0 * (b_L - side->e_top);
    double E = h + b_L + 0.5 * t_L - side->e_top;
    if (D < 0.001) D = 0.0;
    if (E < 0.001) E = 0.0;
    r->e_o = side->e_top;
    r->e_u = side->e_bottom;
    r->row_pitch[0] = D;
    r->shear_row_pitch[0] = D;
    r->row_height[0] = E;
    r->tension_rows = r->tension_group_rows = E > 0.001 ? 1 : 0;
    r->shear_rows = side->rows;
    r->row_bolts[0] = r->row_shear_bolts[0] = side->row_bolts[0];
    r->row_flag[0] = side->row_flag[0];
    r->tension_rows_with_bolts = 0;
}

}  // namespace

void Fill_Side_Case_Model(const Joint_Record* model, int k, int s, Load_Case_Result_Record* case_result,
                          int splice_model)
{
    if (!model || !case_result || s < 0 || s > 1) return;
    const Joint_Geometry_Record* g = &model->geometry;
    const Joint_Side_Record* side = &g->side[s];
    Joint_Side_Result_Record* r = &case_result->side[s];
    r->mirrored = 0;
    Copy_Joint_Beam(side, &r->beam_data);
    r->rib_active = side->rib && side->joint_type != JOINT_FLANGE_CLEATS && !side->beam_inclined && !side->haunch_present;
    const bool corner_splice = Is_Corner_Splice(g, side);
    if (!(side->haunch_present && !corner_splice)) r->beam_data.stiffeners = 0;
    if (g->config == JOINT_BEAM_SPLICE && g->side[0].joint_type == JOINT_COVER_PLATES) {
        Copy_Joint_Beam(&g->side[1], &case_result->side[1].beam_data);
        return;
    }
    if (Is_Mirrored_Case(model, k, s)) {
        Mirror_Beam(side, corner_splice, &r->beam_data);
        Check_Beam_Copy(side, &r->beam_data);
        if (g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD) r->rib_active = 0;
        r->mirrored = 1;
    }
    Set_Case_Welds(model, side, r);
    r->e1_column = !r->mirrored && g->config != JOINT_BEAM_SPLICE ? side->e1_column : 0.0;
    switch (side->joint_type) {
    case JOINT_WELDED:
        r->hp_o = r->mirrored ? g->intermediate_overhang_bottom : g->intermediate_overhang_top;
        r->hp_u = r->mirrored ? g->intermediate_overhang_top : g->intermediate_overhang_bottom;
        break;
    case JOINT_END_PLATE: Set_End_Plate_Rows(side, r, splice_model); break;
    case JOINT_FLANGE_CLEATS: Set_Cleat_Rows(side, r); break;
    default: break;
    }
}
