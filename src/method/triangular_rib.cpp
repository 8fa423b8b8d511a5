// Triangular rib between a beam flange and the end plate (or column): each leg carries the rib
// force F along the plate and the couple force H across it; the leg whose resultant is smaller
// governs, the fillet welds along the shorter leg may cap the resultant, and the rib connection
// is checked at the force found.
#include <algorithm>
#include <cmath>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "fastener/weld_conn.h"
#include "material/gamma_m.h"
#include "material/plate_resistance.h"
#include "material/profile_library.h"
#include "method/triangular_rib.h"
#include "method/rib_proof.h"

namespace {

// The weld limit: two fillet welds of throat a_R along the length m - c_R. The simplified
// method (EN 1993-1-8 4.5.3.3) gives F_w,Rd = f_vw,d a per unit length; the resultant S of the
// rib is a force, so the welds carry S_w = 2 f_vw,d a_R (m - c_R). Returns -1 on an error.
double Calc_Rib_Weld_Limit(const Plate_Record* rib, double a_R, double length, double gamma_M2, FILE* list,
                           bool P2)
{
    Gamma_M_Record gamma;
    Init_Gamma_M(&gamma);
    gamma.Gamma_M2 = gamma_M2;
    Weld_Conn_Record w;
    Init_Weld_Conn(&w);
    w.Weld.Type = WELD_FILLET;
    w.Weld.A = a_R;
    w.Weld.L_w = length;
    Copy_Plate(rib, &w.Plate_1);
    Copy_Plate(rib, &w.Plate_2);
    w.Gamma_M = &gamma;
    if (Calc_Weld_Conn_Simplified(&w, P2 ? list : nullptr, P2 ? 2 : 0)) return -1.0;
    // F_w_Rd is stored per metre (N/m): per millimetre it is F_w_Rd / 1000.
    const double S_w = 2.0 * w.F_w_Rd / 1000.0 * length;
    if (P2)
        Printf_OLI(list, "%sZulässige Schnittgröße aus den Schweißnähten S╬\\w╬r = %.2lf kN\n", OLI_Line_Prefix,
                   S_w * 0.001);
    return S_w;
}

// The rib connection at the force F: the rib in a welded stand-in member of the rib's thickness.
// Whether the rib takes part is a gate of the model, no verdict: its connection must carry F by the
// plain rule, as the engineer's tolerance belongs to the final result alone. The gate takes the
// plain E/R of each proof, not the U its line prints: a load printed a hundredth above its
// resistance reads 1.001 there, while E/R within a millionth above 1 counts as 1.
bool Check_Rib_At_Force(const Plate_Record* rib, double F, double c_R, double a_R, double gamma_M0, double gamma_M2,
                        FILE* list, bool P2)
{
    const double t = rib->T, b = rib->B;
    Profile_Record member;
    Set_Profile_Default_HE280A(&member);
    member.T_W = member.T_FO = member.T_FU = t;
    member.H = 1.5 * (b + 2.0 * t);
    Copy_Material(&rib->Material, &member.Material);
    member.Rolled = 0;
    Plate_Record plate;
    Copy_Plate(rib, &plate);
    plate.B = rib->L;
    plate.L = rib->B;
    double U = 0.0, U_gate = 0.0;
    const Utilisation_Tolerance_Scope plain_rule(0.0);
    const int error = Check_Rib_Connection(&member, RIB_TRIANGULAR, 0, F, 1, &plate, c_R, a_R, a_R, 0.0, gamma_M0,
                                           gamma_M2, &U, nullptr, P2 ? list : nullptr, P2 ? 1 : 0, nullptr, nullptr,
                                           &U_gate);
    return error == 0 && Is_Model_Gate_Passed(U_gate);
}

double Ineffective(FILE* list, int level)
{
    if (list) Printf_OLI(list, "%sDreieckrippe unwirksam %s\n", OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
    if (list && level >= 2) Add_OLI_Para_Indent(-0.3);
    return 0.0;
}

}  // namespace

double Calc_Triangular_Rib_Capacity(const Plate_Record* rib, FILE* list, int level, double c_R, double a_R,
                                    double gamma_M0, double gamma_M2)
{
    const double t = rib->T, b = rib->B, l = rib->L;
    const double m = std::min(b, l);
    if (m - c_R < 0.001) return 0.0;
    const bool P2 = list && level >= 2;
    if (list && level >= 1) {
        Printf_OLI(list, "%s╬_Dreieckrippe\n", OLI_Line_Prefix);
        if (level >= 2) Add_OLI_Para_Indent(0.3);
    }
    double S_w = 0.0;
    if (a_R > 0.001) {
        S_w = Calc_Rib_Weld_Limit(rib, a_R, m - c_R, gamma_M2, list, P2);
        if (S_w < 0.0) return Ineffective(list, level);
    }
    // Levers of the rib force: x along the end plate, y along the beam flange.
    const double x = (l - c_R) / 2.0 + c_R;
    const double y = 2.0 * (b - c_R) / 3.0 + c_R;
    Material_Record material;
    Copy_Material_For_Thickness(&rib->Material, &material, t);
    const double f = Calc_Design_Strength(material.Fy, gamma_M0);
    // Each leg: normal stress from the couple force and shear from the rib force, von Mises.
    const double F_1 = (l - c_R) * t * f / std::sqrt(3.0 * (x / y) * (x / y) + 1.0);
    const double H_1 = F_1 * x / y;
    const double S_1 = std::hypot(F_1, H_1);
    const double H_2 = (b - c_R) * t * f / std::sqrt(3.0 * (y / x) * (y / x) + 1.0);
    const double F_2 = H_2 * y / x;
    const double S_2 = std::hypot(F_2, H_2);
    if (P2) {
        Printf_OLI(list, "%sZulässige Schnittgrößen an der Stütze F╬\\1╬r = %.2lf kN,  H╬\\1╬r = %.2lf kN  ê  S╬\\1╬r = %.2lf kN\n",
                   OLI_Line_Prefix, F_1 * 0.001, H_1 * 0.001, S_1 * 0.001);
        Printf_OLI(list, "%sZulässige Schnittgrößen am Träger F╬\\2╬r = %.2lf kN,  H╬\\2╬r = %.2lf kN  ê  S╬\\2╬r = %.2lf kN\n",
                   OLI_Line_Prefix, F_2 * 0.001, H_2 * 0.001, S_2 * 0.001);
    }
    const bool beam_end = S_2 <= S_1;
    double F = beam_end ? F_2 : F_1, H = beam_end ? H_2 : H_1, S = beam_end ? S_2 : S_1;
    if (S_w >= 0.001 && S_w <= S) {
        F *= S_w / S;
        H *= S_w / S;
        S = S_w;
    }
    if (P2)
        Printf_OLI(list, "%sMaximal zulässige Schnittgrößen F = %.2lf kN,  H = %.2lf kN,  S = %.2lf kN\n", OLI_Line_Prefix,
                   F * 0.001, H * 0.001, S * 0.001);
    if (F < 0.001 || H < 0.001) return Ineffective(list, level);
    if (P2) {
        Printf_OLI(list, "%sNachweise für F = %.2lf kN:\n", OLI_Line_Prefix, F * 0.001);
        Add_OLI_Para_Indent(0.3);
    }
    const bool holds = Check_Rib_At_Force(rib, F, c_R, a_R, gamma_M0, gamma_M2, list, P2);
    if (P2) Add_OLI_Para_Indent(-0.3);
    if (!holds) return Ineffective(list, level);
    if (list && level == 1) {
        Printf_OLI(list, "%sZusatztragfähigkeit durch eine Dreieckrippe ", OLI_Line_Prefix);
        Printf_OLI(list, "úF╬\\c,f,Rd╬r = F = %.2lf kN\n", F * 0.001);
    } else if (list && level >= 2) {
        Printf_OLI(list, "%s╬HZusatztragfähigkeit durch eine Dreieckrippe \n", OLI_Line_Prefix);
        Add_OLI_Para_Indent(0.3);
        Printf_OLI(list, "%súF╬\\c,f,Rd╬r = F = %.2lf kN\n", OLI_Line_Prefix, F * 0.001);
        Add_OLI_Para_Indent(-0.3);
        Add_OLI_Para_Indent(-0.3);
    } else if (list) {
        Printf_OLI(list, "úF╬\\c,f,Rd╬r = F = %.2lf kN\n", F * 0.001);
    }
    return F;
}

void Clear_Joint_Side_Extras(Joint_Side_Record* side)
{
    side->intermediate_stiffener_length = side->intermediate_stiffener_thickness = 0.0;
    side->beta_j = side->e_bottom = side->free_plate_width = 0.0;
}
