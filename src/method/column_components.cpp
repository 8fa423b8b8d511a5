// Component 1 of a beam-to-column joint: the column web panel in shear, filled from the column
// profile, its transverse stiffeners and its supplementary web plate.
#include <algorithm>
#include <cmath>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "component/gk1_web_panel.h"
#include "component/gk2_web_compression.h"
#include "method/column_components.h"
#include "method/joint_geometry.h"
#include "method/joint_resistance.h"

namespace {

void Print_Shear_Field_Note(const Joint_Record* joint, FILE* list)
{
    if (!list) return;
    if (joint->shear_field_proof)
        Printf_OLI(list, "%sDas Stützenstegfeld wird elastisch nachgewiesen (s. Schubfeldnachweis) %s\n", OLI_Line_Prefix,
                   Get_OLI_Mark_Blue_Alert());
    else
        Print_OLI_Red_Line(list, "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)");
}

}  // namespace

int Calc_Joint_GK1(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Column_Record* c = &g->column;
    const bool P = list && level >= 1;
    // Beams of different depth on both sides: the panel is not a shear field of one lever arm.
    if (g->sides == JOINT_SIDES_BOTH &&
        std::fabs(g->side[0].joint_section.H - g->side[1].joint_section.H) > 0.1 * c->profile.H) {
        if (list) {
            Printf_OLI(list, "%sDas Stützenstegfeld kann mit Grundkomponente 1 nicht nachgewiesen werden (Trägerhöhen unterschiedlich).\n",
                       OLI_Line_Prefix);
            Print_Shear_Field_Note(joint, list);
        }
        return 0;
    }
    // Diagonal stiffeners carry the panel shear; a plate thinner than 2.5 mm counts as absent.
    const double t_d = c->diagonal_plate.T;
    if (c->diagonal_stiffeners && !(t_d >= 0.001 && t_d <= 2.499)) {
        if (list) {
            Printf_OLI(list, "%sKraftübertragung durch Diagonalsteifen  ê  ", OLI_Line_Prefix);
            Printf_OLI(list, "%sDie Berechnung der Grundkomponente ist nicht erforderlich %s\n", "",
                       Get_OLI_Mark_Blue_Alert());
        }
        if (P) {
            Printf_OLI(list, "%sAnforderungen an die Steifen: ", OLI_Line_Prefix);
            if (joint->web_stiffener_proof)
                Printf_OLI(list, "s. Nachweis der Stegsteifen\n");
            else
                Printf_OLI(list, "Nachweis der Stegsteifen erforderlich %s\n", Get_OLI_Mark_Blue_Alert());
        }
        return 0;
    }

    GK1_Web_Panel_Record rec;
    Init_GK1_Web_Panel(&rec);
    rec.Genormt = 0;
    rec.Gamma_M0 = joint->gamma_m.Gamma_M0;
    rec.Gamma_M2 = joint->gamma_m.Gamma_M2;
    rec.From_Profile = 1;
    Copy_Profile(&c->profile, &rec.Profile);
    if (r->column_stiffeners_effective) {
        double cutout = 0.0, a_f = 0.0, a_w = 0.0;
        Get_Compression_Stiffener_Plate(g, side, r->mirrored, &rec.Stiffeners, &cutout, &a_f, &a_w, &rec.Stiffener);
        rec.D_St = c->stiffener_spacing;
    }
    if (c->web_plate_count > 0) {
        Get_Web_Plate(g, side, r->mirrored, &rec.N_S, nullptr, nullptr, &rec.Web_Plate, 0);
        rec.A_S = c->web_plate_weld;
        // Fillet welds thinner than the web plate limit the plate's share: they are checked.
        rec.Weld_Check_Off = (rec.A_S > 0.001 && rec.A_S < rec.Web_Plate.T - 0.001) ? 0 : 1;
    }
    if (Check_GK1_Web_Panel(&rec, list, joint->print_control.extra_information, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return 1;
    }
    const int result = Calc_GK1_Web_Panel(&rec, P ? list : nullptr, level);
    if (result == 2) {
        // Web slenderness beyond 69 epsilon: the panel needs the shear-field proof.
        Print_Shear_Field_Note(joint, list);
        return joint->shear_field_proof ? 0 : 1;
    }
    r->V_wp_Rd = rec.V_Wp_Rd;
    r->component_flags |= GK_Bit(1);
    return result;
}

double Calc_End_Plate_Dispersion(double t_p, double h, double* a, bool drop_weld)
{
    double X = h - std::sqrt(2.0) * *a;
    if (drop_weld || std::sqrt(2.0) * *a > h) {
        *a = 0.0;
        X = h;
    }
    return t_p + std::min(t_p, X);
}

int Calc_Joint_GK2(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* s = &g->side[side];
    const Joint_Column_Record* c = &g->column;
    const Profile_Record* section = &r->beam_data.joint_section;
    const bool P = list && level >= 1;
    const int extra = joint->print_control.extra_information;
    GK2_Web_Compression_Record rec;
    Init_GK2_Web_Compression(&rec);
    rec.Genormt = 0;
    rec.Gamma_M0 = joint->gamma_m.Gamma_M0;
    rec.Gamma_M1 = joint->gamma_m.Gamma_M1;
    rec.From_Profile = 1;
    Copy_Profile(&c->profile, &rec.Profile);
    rec.Beta = r->beta_j;
    rec.Sigma_Com_Ed = r->sigma_com_Ed_column;
    const bool cleats = s->joint_type == JOINT_FLANGE_CLEATS;
    const bool end_plate = s->joint_type == JOINT_END_PLATE;
    rec.Kind = cleats ? 2 : end_plate ? 1 : 0;
    if (cleats) {
        rec.T_FB = s->cleat_profile.T_W;
        rec.A_B = s->cleat_profile.R;
    } else {
        rec.T_FB = section->T_FU;
        rec.A_B = r->weld_compression_flange.A;
    }
    // The lower flange is in compression; a haunch there carries no end-plate weld dispersion.
    if (end_plate)
        rec.S_P = Calc_End_Plate_Dispersion(s->end_plate.T, r->hp_u, &rec.A_B, r->beam_data.haunch_present != 0);
    if (c->web_plate_count > 0) {
        Get_Web_Plate(g, side, r->mirrored, &rec.N_S, nullptr, nullptr, &rec.Web_Plate, 0);
        rec.A_S = c->web_plate_weld;
    }
    if (r->column_stiffeners_effective) {
        double a_f = 0.0, a_w = 0.0;
        Get_Compression_Stiffener_Plate(g, side, r->mirrored, &rec.Stiffeners, &rec.C_St, &a_f, &a_w, &rec.Stiffener);
        rec.D_St = c->stiffener_spacing;
        rec.C_St = c->stiffener_cutout;
    }
    if (Check_GK2_Web_Compression(&rec, list, extra, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return 1;
    }
    Calc_GK2_Web_Compression(&rec, P ? list : nullptr, level);
    r->F_c_wc_Rd_lower = rec.F_C_Wc_Rd;
    r->b_eff_c_wc = rec.B_Eff_C_Wc;
    r->component_flags |= GK_Bit(2);
    if (cleats) {
        r->F_c_wc_Rd_upper = r->F_c_wc_Rd_lower;
        return 0;
    }
    // Upper flange: its thickness and weld; the end-plate dispersion of the upper overhang.
    if (P) {
        Add_OLI_Para_Space(0.3);
        Printf_OLI(list, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n", OLI_Line_Prefix);
    }
    rec.T_FB = section->T_FO;
    rec.A_B = r->weld_tension_flange.A;
    if (end_plate)
        rec.S_P = Calc_End_Plate_Dispersion(s->end_plate.T, r->hp_o, &rec.A_B, r->beam_data.haunch_both_faces != 0);
    if (Check_GK2_Web_Compression(&rec, list, extra, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return 1;
    }
    const int failed = Calc_GK2_Web_Compression(&rec, P ? list : nullptr, level);
    r->F_c_wc_Rd_upper = rec.F_C_Wc_Rd;
    return failed;
}
