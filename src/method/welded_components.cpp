// Components 9, 19, 20 and 15 of a joint side: the tension flange as a plate, the flange welds,
// the haunch in compression with the upper flange by component 7, and the thermal separation
// layer of an end-plate splice. After the exchange of the mirrored model the upper flange is the
// flange in tension.
#include <algorithm>
#include <cmath>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "component/gk15_thermal_layer.h"
#include "component/gk19_weld.h"
#include "component/gk20_haunch.h"
#include "component/gk9_plate.h"
#include "joint/joint_geometry.h"
#include "method/beam_components.h"
#include "method/joint_resistance.h"
#include "method/welded_components.h"
#include "sketch/component_sketch.h"

namespace {

constexpr double PI = 3.14159265358979323846;

double Cos_Deg(double a) { return std::cos(a * PI / 180.0); }

}  // namespace

// Longitudinal compression stress in the beam web at the haunch toe (the k_wc of the cut
// haunch-beam, EN 1993-1-8 6.2.6.2(2)): sigma = N_v,d/A_b + M_v,d/W_w,b, W_w,b = I_y,b/z_w,b with
// z_w,b = h_b - z_s,b - t_f,u,b - s to the root of the web (s = r, or sqrt2 a of a welded beam).
void Calc_Beam_Web_Stress(Joint_Side_Result_Record* r, FILE* list, bool P)
{
    const Profile_Record* b = &r->beam_data.beam;
    const double s = b->Rolled ? b->R : std::sqrt(2.0) * b->A_U;
    const double z_w = b->H - b->Z_S - b->T_FU - s;
    const double W = z_w > 0.001 ? b->I_Y / z_w : 0.0;
    double sigma = 0.0;
    if (b->A > 0.001) sigma += r->N_vd / b->A;
    if (W > 0.001) sigma += r->M_vd / W;
    r->sigma_com_Ed_beam = sigma > 0.001 ? sigma : 0.0;
    if (!P || sigma <= 0.001) return;
    Printf_OLI(list, "%sLängsdruckspannung im Trägersteg ╠╬\\com,Ed╬r", OLI_Line_Prefix);
    Printf_OLI(list, " = N╬\\v,d╬r/A╬\\b╬r + M╬\\v,d╬r/W╬\\w,b╬r");
    Printf_OLI(list, " = %.2lf N/mm²", sigma);
    Printf_OLI(list, "  N╬\\v,d╬r = %.1lf kN,  A╬\\b╬r = %.1lf cm²", r->N_vd * 0.001, b->A * 0.01);
    Printf_OLI(list, ",  M╬\\v,d╬r = %.1lf kNm,  W╬\\w,b╬r = I╬\\y,b╬r/z╬\\w,b╬r = %.1lf cm·,  z╬\\w,b╬r = %.1lf mm\n",
               r->M_vd * 1e-6, W * 0.001, z_w);
}

void Calc_GK20_Prior_Values(const Joint_Record* joint, Joint_Side_Result_Record* r, FILE* list, bool P)
{
    Calc_Beam_Web_Stress(r, list, P);
    r->haunch_proof_with_stiffeners = joint->haunch_connection_proof && r->beam_data.stiffeners ? 1 : 0;
}

int Calc_Joint_GK9(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch)
{
    const Joint_Side_Record* s = &joint->geometry.side[side];
    if (s->joint_type != JOINT_WELDED) {
        Print_OLI_Calc_Not_Done(list, "kein geschweißter Anschluss");
        return 0;
    }
    // The tension flange b_f,o x t_f,o as a plate in tension (EN 1993-1-1 6.2.3).
    const Profile_Record* js = &r->beam_data.joint_section;
    GK9_Plate_Record rec;
    Init_GK9_Plate(&rec);
    rec.Genormt = 0;
    rec.Gamma_M0 = joint->gamma_m.Gamma_M0;
    rec.Gamma_M2 = joint->gamma_m.Gamma_M2;
    Copy_Material(&js->Material, &rec.Material);
    rec.Check_Tension = 1;
    rec.Check_Compression = 0;
    rec.Check_Shear = 0;
    rec.T = js->T_FO;
    rec.B = js->B_FO;
    rec.L = 2.0 * js->B_FO;
    rec.B_Net = js->B_FO;
    if (Check_GK9_Plate(&rec, list, joint->print_control.extra_information, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return 1;
    }
    if (Open_Component_Sketch(sketch, list)) Show_GK9_Sketch(&rec, list);
    const int failed = Calc_GK9_Plate(&rec, list && level >= 1 ? list : nullptr, level);
    r->F_t_pl_Rd = rec.N_T_Rd;
    r->component_flags |= GK_Bit(9);
    if (list && level >= 1)
        Printf_OLI(list, "%sTragfähigkeit des Zugflanschs:  F╬\\t,Rd╬r = %.1lf kN\n", OLI_Line_Prefix, rec.N_T_Rd * 0.001);
    return failed ? 1 : 0;
}

int Calc_Joint_GK19(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    (void)side;
    const Weld_Record* welds[2] = {&r->weld_tension_flange, &r->weld_compression_flange};
    if (welds[0]->A <= 0.1 && welds[1]->A <= 0.1) {
        Print_OLI_Calc_Not_Done(list, "keine Schweißnähte vorhanden");
        return 0;
    }
    const Profile_Record* js = &r->beam_data.joint_section;
    const Profile_Record* c = &g->column.profile;
    // The flange thickness as it meets the joint plane: the beam's slope at the tension flange,
    // the haunch's at the compression flange.
    const double t_f[2] = {js->T_FO * Cos_Deg(r->beam_data.beam_angle), js->T_FU * Cos_Deg(r->beam_data.haunch_angle)};
    const double b_f[2] = {js->B_FO, js->B_FU};
    const char* names[2] = {"Trägerflansch mit Zug", "Trägerflansch mit Druck"};
    r->component_flags |= GK_Bit(19);
    int result = 0;
    for (int k = 0; k < 2; ++k) {
        if (welds[k]->A <= 0.1) continue;
        if (list) Printf_OLI(list, "%s%s: \n", OLI_Line_Prefix, names[k]);
        GK19_Weld_Record rec;
        Init_GK19_Weld(&rec);
        rec.Genormt = 0;
        rec.Gamma_M2 = joint->gamma_m.Gamma_M2;
        Copy_Material(&c->Material, &rec.Plate_1.Material);
        rec.Plate_1.T = c->T_FU;
        Copy_Material(&js->Material, &rec.Plate_2.Material);
        rec.Plate_2.T = t_f[k];
        rec.Plate_2.B = b_f[k];
        Copy_Weld(welds[k], &rec.Weld);
        rec.Weld.L_w = b_f[k];
        if (Check_GK19_Weld(&rec, list, joint->print_control.extra_information, 0)) {
            Print_OLI_Datacheck_Error(list, "");
            continue;
        }
        if (Open_Component_Sketch(sketch, list)) Show_GK19_Sketch(&rec, list, g->config == JOINT_BEAM_SPLICE ? 1 : 0);
        if (Calc_GK19_Weld(&rec, list && level >= 1 ? list : nullptr, level)) result = 1;
        // The first value is kept for the web welds of a welded side (F_w,b,w,Rd).
        r->F_w_Rd[1 + k] = rec.F_w_Rd;
    }
    return result;
}

int Calc_Joint_GK20(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch)
{
    const Joint_Side_Record* s = &joint->geometry.side[side];
    const Joint_Beam_Record* b = &r->beam_data;
    const bool P = list && level >= 1;
    // The haunch is computed in the plane of the beam: its angle against the beam, its length and
    // the shear turned by the beam's slope.
    const double alpha_b = b->beam_inclined ? b->beam_angle : 0.0;
    const double alpha_v = b->haunch_angle - alpha_b;
    const double L_v = b->haunch_length * Cos_Deg(alpha_b);
    const double V_Ed = r->V_Ed_interaction * Cos_Deg(alpha_b);
    if (P && b->beam_inclined) {
        Printf_OLI(list,
                   "%sTransformation in die Betrachtungsebene (wg. Trägerneigung): L╬\\v,Gk20╬r = L╬\\v╬r%scos ║╬\\b╬r = "
                   "%.1lf mm,  ║╬\\v,Gk20╬r = %.2lf°",
                   OLI_Line_Prefix, OLI_Times_Sign, L_v, alpha_v);
        Printf_OLI(list, ",  V╬\\Ed,Gk20╬r = V╬\\Ed╬r%scos ║╬\\b╬r = %.1lf kN\n", OLI_Times_Sign, V_Ed * 0.001);
    }
    GK20_Haunch_Record rec;
    Init_GK20_Haunch(&rec);
    rec.Genormt = 0;
    rec.Gamma_M0 = joint->gamma_m.Gamma_M0;
    rec.Gamma_M1 = joint->gamma_m.Gamma_M1;
    rec.Haunch_Column = 1;
    rec.Haunch_Beam = joint->haunch_connection_proof ? 1 : 0;
    rec.T_W_V = s->haunch_web_thickness;
    rec.B_F_V = s->haunch_flange_width;
    rec.T_F_V = s->haunch_flange_thickness;
    // The flange outstand c = (b - t_w)/2 - r of a rolled haunch, - sqrt2 a of a welded one.
    rec.A_V = s->haunch_rolled ? s->haunch_radius / std::sqrt(2.0) : s->haunch_weld;
    rec.Alpha_V = alpha_v;
    rec.L_V = L_v;
    Copy_Material(&b->beam.Material, &rec.Material);
    rec.From_Profile = 1;
    Copy_Profile(&b->beam, &rec.Profile);
    rec.Class = r->section_class;
    // The joint's data check has judged the haunch's plates and angle against the beam (a thinner
    // haunch web with a note); the component does not refuse them again.
    rec.Comparisons = 0;
    rec.V_Ed_V = V_Ed;
    rec.Sigma_Com_Ed = r->sigma_com_Ed_beam;
    if (r->haunch_proof_with_stiffeners) {
        rec.Stiffeners = 1;
        Copy_Plate(&b->stiffener_plate, &rec.Stiffener);
        // a stiffener without a given width spans the beam flange's outstand
        if (rec.Stiffener.B < 0.1) rec.Stiffener.B = Calc_Flange_Outstand(&b->beam);
        rec.C_St = b->stiffener_cutout;
    }
    if (Check_GK20_Haunch(&rec, list, joint->print_control.extra_information, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return 1;
    }
    if (Open_Component_Sketch(sketch, list)) Show_GK20_Sketch(&rec, list);
    int result = Calc_GK20_Haunch(&rec, P ? list : nullptr, level) ? 1 : 0;
    r->component_flags |= GK_Bit(20);
    // Back from the plane of the beam: the haunch force along the haunch flange.
    const double F = rec.F_C_V_Rd * Cos_Deg(b->haunch_angle) / Cos_Deg(alpha_v);
    r->F_c_v_Rd_lower = F;
    if (P)
        Printf_OLI(list,
                   b->beam_inclined ? "%sRücktransformation (wg. Trägerneigung) F╬\\c,v,Rd╬r%scos ║╬\\v╬r/cos ║╬\\v,Gk20╬r = %.2lf kN\n"
                                    : "%sF╬\\c,v,Rd╬r%scos ║╬\\v╬r/cos ║╬\\v,Gk20╬r = %.2lf kN\n",
                   OLI_Line_Prefix, OLI_Times_Sign, F * 0.001);
    if (P) {
        Add_OLI_Para_Space(0.3);
        Printf_OLI(list, "%s╬HTragfähigkeit des oberen Trägerflanschs (Gk 7):\n", OLI_Line_Prefix);
    }
    if (Calc_Joint_GK7_Upper_Flange(joint, side, r, list, level, &r->F_c_fb_Rd_upper_haunch)) result = 1;
    return result;
}

bool Is_GK15_Layer_Unchecked(const Joint_Side_Record* s)
{
    return s->thermal_layer && s->joint_type == JOINT_END_PLATE && !s->thermal_layer_preloaded;
}

void Print_GK15_Layer_Unchecked(FILE* list, bool why)
{
    if (!list) return;
    if (!why) {
        Printf_OLI(list, "%sTrennschicht nicht nachgewiesen (Schraubenkräfte aus Biegetragfähigkeit) %s\n", OLI_Line_Prefix,
                   Get_OLI_Mark_Blue_Alert());
        return;
    }
    Print_OLI_Calc_Not_Done(list, "Trennschicht mit Schraubenkräften aus Biegetragfähigkeit");
    // Without the component its F_c,e,Rd limits neither flange's compression (EN 1993-1-8 6.2.7.2(7)).
    Printf_OLI(list, "%sDie Trennschicht wird nur mit Schraubenkräften aus Vorspannung nachgewiesen; ihre "
                     "Drucktragfähigkeit F╬\\c,e,Rd╬r begrenzt die Tragfähigkeit des Anschlusses hier nicht.\n",
               OLI_Line_Prefix);
}

int Calc_Joint_GK15(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level,
                    int sketch)
{
    const Joint_Side_Record* s = &joint->geometry.side[side];
    if (s->joint_type != JOINT_END_PLATE || Is_GK15_Layer_Unchecked(s)) return 0;
    if (s->bolts_per_row != 2 && s->bolts_per_row != 4) {
        Print_OLI_Datacheck_Error(list, "(Anzahl Schrauben je Reihe)");
        return 1;
    }
    const Profile_Record* js = &r->beam_data.joint_section;
    GK15_Thermal_Layer_Record rec;
    Init_GK15_Thermal_Layer(&rec);
    rec.Genormt = 0;
    rec.Gamma_Me = s->thermal_layer_gamma;
    rec.Gamma_M0 = joint->gamma_m.Gamma_M0;
    rec.Gamma_M2 = joint->gamma_m.Gamma_M2;
    Copy_Plate(&s->thermal_layer_plate, &rec.Layer);
    // Positions downwards from the system axis (the section's centroid, Z_S below its top edge).
    // The end plate reaches h_p,o above and h_p,u below the section; a layer without a given length
    // covers it but for the edge distance e_e at both ends, and lies centred on it.
    const double l_p = s->end_plate.L > 0.1 ? s->end_plate.L : r->hp_o + js->H + r->hp_u;
    if (rec.Layer.L < 0.1) rec.Layer.L = l_p - 2.0 * s->thermal_layer_edge;
    const double plate_top = -(js->Z_S + l_p - js->H - r->hp_u);
    rec.H_b = js->H;
    rec.T_fb = js->T_FU;
    rec.Z_b = js->Z_S;
    rec.Z_se = -(plate_top + (l_p - rec.Layer.L) / 2.0);
    rec.N_s = std::clamp(s->rows, 0, GK15_MAX_ROWS);
    rec.N_sr = s->bolts_per_row;
    rec.Uniform = 1;
    // The rows from the tension edge of the plate at e_o and the pitches of the side.
    double x = r->e_o;
    for (int i = 0; i < rec.N_s; ++i) {
        rec.Z_r[i] = plate_top + x;
        x += r->shear_row_pitch[i];
    }
    Copy_Bolt(&s->bolt, &rec.Bolt);
    rec.F_p_C = s->thermal_layer_preload;
    // The layer is checked under characteristic forces: N and M of the beam divided by 1.4.
    rec.N = r->N_d / 1.4;
    rec.M = r->M_d / 1.4;
    rec.V_Ed = r->V_d;
    rec.T_p = s->end_plate.T;
    rec.A_p = r->weld_compression_flange.A;
    rec.U_e = s->thermal_layer_edge;
    if (Check_GK15_Thermal_Layer(&rec, list, joint->print_control.extra_information, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return 1;
    }
    if (Open_Component_Sketch(sketch, list)) Show_GK15_Sketch(&rec, list);
    const int failed = Calc_GK15_Thermal_Layer(&rec, list && level >= 1 ? list : nullptr, level);
    r->layer_results[0] = rec.F_c_e_Rd;
    r->layer_results[1] = rec.A_eff;
    // The layer's utilisation sigma_m/sigma_m,zul and its bolts' go to the side's utilisations, which
    // its summary, the utilisation table and max U carry as those of every proof.
    r->U_Thermal_Layer = rec.Eta;
    r->U_Thermal_Layer_Bolts = rec.U_Max;
    r->component_flags |= GK_Bit(15);
    return failed ? 1 : 0;
}
