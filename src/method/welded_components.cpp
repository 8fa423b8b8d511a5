// Components 9, 19, 20 and 15 of a joint side: the tension flange as a plate, the flange welds,
// the haunch in compression with the upper flange by component 7, and the thermal separation
// layer of an end-plate splice. After the exchange of the mirrored model the upper flange is the
// flange in tension.
#include <cmath>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "component/gk19_weld.h"
#include "component/gk9_plate.h"
#include "method/joint_resistance.h"
#include "method/welded_components.h"

namespace {

constexpr double PI = 3.14159265358979323846;

double Cos_Deg(double a) { return std::cos(a * PI / 180.0); }

}  // namespace

int Calc_Joint_GK9(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level)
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
    const int failed = Calc_GK9_Plate(&rec, list && level >= 1 ? list : nullptr, level);
    r->F_t_pl_Rd = rec.N_T_Rd;
    r->component_flags |= GK_Bit(9);
    if (list && level >= 1)
        Printf_OLI(list, "%sTragfähigkeit des Zugflanschs:  F╬\\t,Rd╬r = %.1lf kN\n", OLI_Line_Prefix, rec.N_T_Rd * 0.001);
    return failed ? 1 : 0;
}

int Calc_Joint_GK19(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level)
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
        if (Calc_GK19_Weld(&rec, list && level >= 1 ? list : nullptr, level)) result = 1;
        // The first value is kept for the web welds of a welded side (F_w,b,w,Rd).
        r->F_w_Rd[1 + k] = rec.F_w_Rd;
    }
    return result;
}
