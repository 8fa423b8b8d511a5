// Beam-side components of a joint side: the cross-section class of the beam and component 7 for
// the flange in compression (lower flange, after the exchange of the mirrored model) and for the
// other flange.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "component/gk7_flange_compression.h"
#include "method/component_notes.h"
#include "joint/kept_components.h"
#include "material/plate_assembly.h"
#include "material/profile_check.h"
#include "method/beam_components.h"
#include "method/joint_resistance.h"
#include "sketch/component_sketch.h"
#include "method/triangular_rib.h"
#include "sectioncheck/section_class.h"

namespace {

// A triangular rib at the flange adds its capacity to F_c,fb,Rd, at most 20 %. h_p is the end
// plate's overhang at that flange: a flush plate cuts the rib at least by t_p, an overhang shorter
// than the rib limits its length.
double Add_Rib_Share(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r, double h_p,
                     double F_c_fb_Rd, FILE* list, int level)
{
    const Joint_Side_Record* s = &joint->geometry.side[side];
    Plate_Record rib;
    Copy_Plate(&s->rib_plate, &rib);
    if (rib.B < 0.001) rib.B = rib.L;
    // Without a given cut-out the rib clears the flange weld: 3 a / sqrt2.
    double c_R = s->rib_cutout >= 0.001 ? s->rib_cutout : 2.1213203 * r->weld_compression_flange.A;
    if (s->joint_type == JOINT_END_PLATE) {
        if (h_p < 0.001) c_R = std::max(c_R, s->end_plate.T);
        if (h_p > 0.001 && rib.L > h_p) rib.L = h_p;
    }
    const bool P = list && level >= 1;
    double dF = Calc_Triangular_Rib_Capacity(&rib, list, level, c_R, s->rib_weld, joint->gamma_m.Gamma_M0,
                                             joint->gamma_m.Gamma_M2);
    if (dF <= 0.001) return F_c_fb_Rd;
    if (dF > 0.2 * F_c_fb_Rd) {
        dF = 0.2 * F_c_fb_Rd;
        if (P)
            Printf_OLI(list, "%súF╬\\c,f,Rd╬r > 20%%%sF╬\\c,f,Rd╬r  ê  úF╬\\c,f,Rd╬r = %.2lf kN\n", OLI_Line_Prefix,
                       OLI_Times_Sign, dF * 0.001);
    }
    const double F = F_c_fb_Rd + dF;
    if (P) Printf_OLI(list, "%sTragfähigkeit gesamt F╬\\c,f,Rd╬r = %.2lf kN\n", OLI_Line_Prefix, F * 0.001);
    return F;
}

}  // namespace

void Calc_Joint_Section_Class(const Joint_Record* joint, int side, int gk, Joint_Side_Result_Record* r, FILE* list,
                              int level)
{
    // Component 20 classifies the section at the joint (haunch), 7 and 9 the beam itself.
    const Profile_Record* p =
        gk == 20 ? &r->beam_data.joint_section : &joint->geometry.side[side].beam;
    const char* label = gk == 20 ? " des Trägers in der Anschlussebene" : " des Trägers";
    int cls = 1, c_fo = 0, c_fu = 0, c_w = 0;
    if (r->N_d > 0.001 || std::fabs(r->M_d) > 0.001)
        cls = Calc_Section_Class(p, r->N_d, r->M_d, 0.0, joint->gamma_m.Gamma_M0, 0, 0, &c_fo, &c_fu, &c_w, 0,
                                 nullptr, level >= 2 ? list : nullptr, level, label);
    if (cls <= 0) cls = 1;
    r->section_class = cls;
    if (list && level == 1) {
        if (gk == 20)
            Printf_OLI(list, "%sQuerschnittsklasse des Trägers in der Anschlussebene: %d\n", OLI_Line_Prefix, cls);
        else
            Printf_OLI(list, "%sQuerschnittsklasse des Trägers: %d\n", OLI_Line_Prefix, cls);
    }
    if (gk == 9) {
        // Component 9 uses the class of the flange in compression (the lower flange).
        const int flange = c_fu > 0 ? c_fu : 1;
        if (list && level == 1) Printf_OLI(list, "%sQuerschnittsklasse des Druckflanschs: %d\n", OLI_Line_Prefix, flange);
        r->section_class = flange;
    }
}

namespace {

// The record of component 7 on the joint section; the check takes depth, flange width and shear
// area from the section (the lower flange, in compression).
int Fill_GK7(const Joint_Record* joint, const Joint_Side_Result_Record* r, GK7_Flange_Compression_Record* rec,
             FILE* list)
{
    Init_GK7_Flange_Compression(rec);
    rec->Genormt = 0;
    rec->Gamma_M0 = joint->gamma_m.Gamma_M0;
    rec->Class = r->section_class;
    rec->V_Ed = r->V_Ed_interaction;
    rec->From_Profile = 1;
    Copy_Profile(&r->beam_data.joint_section, &rec->Profile);
    if (Check_GK7_Flange_Compression(rec, list, joint->print_control.extra_information, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return 1;
    }
    return 0;
}

// The upper flange on a record that holds the section's values: the mean flange thickness and the
// upper flange's width; the rib's share at the upper overhang.
int Calc_GK7_Upper(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r,
                   GK7_Flange_Compression_Record* rec, FILE* list, int level, double* F)
{
    const Profile_Record* section = &r->beam_data.joint_section;
    rec->From_Profile = 0;
    rec->T_F = 0.5 * (section->T_FO + section->T_FU);
    rec->L_Eff = section->B_FO;
    if (Check_GK7_Flange_Compression(rec, list, joint->print_control.extra_information, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return 1;
    }
    const int failed = Calc_GK7_Flange_Compression(rec, list && level >= 1 ? list : nullptr, level);
    // EN 1993-1-1 6.2.8: a shear force of V_pl,Rd or more leaves the flange no yield strength.
    if (failed && std::fabs(rec->V_Ed) > 0.001 && rec->Gamma_M0 > 0.001 && rec->V_Pl_Rd < 0.001)
        GK_Failure_Detail = "V" OLI_SUB "Ed" OLI_RST " " SYM_GE " V" OLI_SUB "pl,Rd" OLI_RST ": f" OLI_SUB "y" OLI_RST "* = (1-" SYM_RHO ")"
                            OLI_SUP "." OLI_RST "f" OLI_SUB "y" OLI_RST " " SYM_LE " 0";
    *F = rec->F_C_Fb_Rd;
    if (r->rib_active) *F = Add_Rib_Share(joint, side, r, r->hp_o, rec->F_C_Fb_Rd, list, level);
    return failed;
}

// The record component 7 forms of a side's section (the section values, W and the flange's yield
// strength), kept within a run of kept values for the next case of the same section, class and
// gamma_M0: what it forms of them does not change with the case's shear force, which alone the
// key asks of it beyond them.
struct Kept_GK7_Record {
    unsigned run = 0;
    int section_class = 0;
    double gamma_M0 = 0.0;
    Profile_Record section;
    bool failed = false;
    GK7_Flange_Compression_Record record;
};

// The record for the side's section with the case's shear force V (above 0.001), and whether it
// could not be formed: the kept one, or outside a run of kept values `own` filled anew.
bool Take_GK7_Record(const Joint_Record* joint, const Joint_Side_Result_Record* r, double V,
                     GK7_Flange_Compression_Record* own, GK7_Flange_Compression_Record** record)
{
    thread_local Kept_GK7_Record kept;
    const unsigned run = Kept_Components_Active() ? Kept_Profile_Values_Run() : 0;
    if (!run) {
        *record = own;
        return Fill_GK7(joint, r, own, nullptr) != 0;
    }
    *record = &kept.record;
    if (kept.run == run && kept.section_class == r->section_class && kept.gamma_M0 == joint->gamma_m.Gamma_M0 &&
        std::memcmp(&kept.section, &r->beam_data.joint_section, sizeof kept.section) == 0) {
        // Forming the record leaves the plastic section modulus switched off; so does taking it.
        Set_Section_Wpl_Switch(0);
        kept.record.V_Ed = V;
        return kept.failed;
    }
    kept.run = 0;
    kept.failed = Fill_GK7(joint, r, &kept.record, nullptr) != 0;
    kept.section_class = r->section_class;
    kept.gamma_M0 = joint->gamma_m.Gamma_M0;
    std::memcpy(static_cast<void*>(&kept.section), &r->beam_data.joint_section, sizeof kept.section);
    kept.run = run;
    return kept.failed;
}

}  // namespace

double Get_GK7_Shear_Key(const Joint_Record* joint, const Joint_Side_Result_Record* r)
{
    const double V = r->V_Ed_interaction;
    if (V <= 0.001) return V;
    GK7_Flange_Compression_Record own;
    GK7_Flange_Compression_Record* rec = nullptr;
    if (Take_GK7_Record(joint, r, V, &own, &rec) || GK7_Shear_Reduces_Yield(rec)) return V;
    return -1.0;
}

int Calc_Joint_GK7(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch)
{
    if (r->section_class <= 0) {
        Print_OLI_Datacheck_Error(list, "(Querschnittsklasse des Trägers)");
        return 1;
    }
    const bool P = list && level >= 1;
    GK7_Flange_Compression_Record rec;
    if (Fill_GK7(joint, r, &rec, list)) return 1;
    if (Open_Component_Sketch(sketch, list)) Show_GK7_Sketch(&rec, list);
    // At detail level 0 only the compression flange's value is listed: neither has a heading there.
    if (P) Print_Flange_Block_Heading(list, FLANGE_LOWER);
    Calc_GK7_Flange_Compression(&rec, list, level);
    r->F_c_fb_Rd_lower = rec.F_C_Fb_Rd;
    if (r->rib_active) r->F_c_fb_Rd_lower = Add_Rib_Share(joint, side, r, r->hp_u, rec.F_C_Fb_Rd, list, level);
    r->component_flags |= GK_Bit(7);
    if (P) Print_Flange_Block_Heading(list, FLANGE_UPPER);
    return Calc_GK7_Upper(joint, side, r, &rec, list, level, &r->F_c_fb_Rd_upper);
}

int Calc_Joint_GK7_Upper_Flange(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r, FILE* list,
                                int level, double* F)
{
    GK7_Flange_Compression_Record rec;
    if (Fill_GK7(joint, r, &rec, list)) return 1;
    return Calc_GK7_Upper(joint, side, r, &rec, list, level, F);
}
