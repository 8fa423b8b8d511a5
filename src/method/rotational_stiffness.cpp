// Rotational stiffness of a joint side: S_j,ini = E z^2 / sum(1/k_i), mu and S_j = S_j,ini / mu.
#include "method/rotational_stiffness.h"

#include <cmath>
#include <string>

#include "base/printed_terms.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "joint/kept_components.h"
#include "joint/lever_arm.h"
#include "joint/stiffness.h"

namespace {

constexpr double INF = STIFFNESS_INFINITE;
constexpr double DEG = M_PI / 180.0;

// Depth of the centre of compression below the centroid of the beam section.
double Compression_Centre_Depth(const Joint_Side_Record* s, const Joint_Side_Result_Record* r)
{
    const Profile_Record* p = &r->beam_data.joint_section;
    const double alpha = r->beam_data.joint_angle * DEG;
    switch (s->joint_type) {
    case JOINT_WELDED: return p->H - p->Z_S - p->T_FU / 2.0;
    case JOINT_END_PLATE:
        return p->H - p->Z_S - Calc_Thickened_Flange(p->T_FU, r->hp_u) / 2.0 - s->end_plate.T * std::tan(alpha);
    case JOINT_FLANGE_CLEATS: return p->H - p->Z_S + s->cleat_profile.T_FO / 2.0;
    default: return 0.0;
    }
}

struct Stiffness_Sum {
    double sum;
    bool valid;
    bool k1_formed;
};

// k_1 of the column web panel (EN 1993-1-8 Table 6.10): a single-sided joint always shears its web
// panel (beta = 1, a case without moment included); a two-sided one where the moments on both
// sides differ.
bool Forms_K1(const Joint_Geometry_Record* g, const Joint_Side_Result_Record* r)
{
    return g->sides != JOINT_SIDES_BOTH || std::fabs(r->M_d - r->M_d2) > 0.001;
}

double Inverse(double k)
{
    return k < INF ? 1.0 / k : 0.0;
}

// Coefficients of row 0 and their sum by joint type; prints them through list and level.
Stiffness_Sum Sum_Coefficients(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r, FILE* list,
                               int level)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* s = &g->side[side];
    Stiffness_Sum out{0.0, true, false};
    auto k = [&](int i) {
        const double value = Calc_GK_Stiffness_Coefficient(g, side, 0, i, r, list, level);
        if (value <= 0.001) out.valid = false;
        return value;
    };
    const bool sums = list && level >= 2;
    const int n = Get_Side_Tension_Row_Count(g, r);
    const char* head = "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = ";
    double front = 0.0;   // 1/k_1 + 1/k_2 of the column components
    auto column_front = [&]() {
        if (Forms_K1(g, r)) {
            out.k1_formed = true;
            front += Inverse(k(1));
        }
        front += Inverse(k(2));
    };
    // Sum line of the column components and the side's own ones (tail), at level 2.
    auto print_sum = [&](const std::string& tail) {
        if (!out.valid || !sums) return;
        Printf_OLI(list, head, OLI_Line_Prefix);
        Printf_OLI(list, out.k1_formed ? "1/k╬\\1╬r + 1/k╬\\2╬r" : "1/k╬\\2╬r");
        Printf_OLI(list, "%s = %.3lf\n", tail.c_str(), out.sum);
    };
    if (s->joint_type == JOINT_END_PLATE && g->config == JOINT_BEAM_SPLICE) {
        if (n == 1) {
            const double k5 = k(5), k10 = k(10);
            if (!out.valid) return out;
            const bool four = s->bolts_per_row == 4 && r->row_type[0] == 4;
            if (four && (g->four_bolt_method != 1 || r->e_o < r->hp_o)) {
                out.sum = 2.0 * Inverse(k5) + (k10 < INF ? 1.0 / (2.0 * k10) : 0.0);
                if (sums)
                    Printf_OLI(list, "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + "
                                     "1/(2%sk╬\\10╬r) = %.3lf\n", OLI_Line_Prefix, OLI_Times_Sign, out.sum);
            } else if (four) {
                const double k5F = k(STIFFNESS_GK_5F);
                if (!out.valid) return out;
                const double k_S = 1.0 / (2.0 * Inverse(k5) + Inverse(k10));
                const double k_F = 1.0 / (2.0 * Inverse(k5F) + Inverse(k10));
                out.sum = 1.0 / (k_S + k_F);
                if (sums)
                    Printf_OLI(list, "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1 / (1/(2/k╬\\5,S╬r+1/k╬"
                                     "\\10╬r) + 1/(2/k╬\\5,F╬r+1/k╬\\10╬r)) = %.3lf\n", OLI_Line_Prefix, out.sum);
            } else {
                out.sum = 2.0 * Inverse(k5) + Inverse(k10);
                if (sums) {
                    Printf_OLI(list, "%sSumme der Steifigkeitskoeffizienten ", OLI_Line_Prefix);
                    Printf_OLI(list, "▓(1/k╬\\i╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r");
                    Printf_OLI(list, " = %.3lf\n", out.sum);
                }
            }
        } else {
            const double k_eq = Calc_Effective_Row_Stiffness(g, side, r, list, level);
            if (k_eq <= 0.001 || k_eq >= INF) {
                out.valid = false;
                return out;
            }
            out.sum = 1.0 / k_eq;
            if (sums)
                Printf_OLI(list, "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\eq╬r = %.3lf\n",
                           OLI_Line_Prefix, out.sum);
        }
        return out;
    }
    switch (s->joint_type) {
    case JOINT_END_PLATE:
        column_front();
        if (n == 1) {
            out.sum = front + Inverse(k(3)) + Inverse(k(4)) + Inverse(k(5)) + Inverse(k(10));
            print_sum(" + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r");
        } else {
            const double k_eq = Calc_Effective_Row_Stiffness(g, side, r, list, level);
            if (k_eq <= 0.001) out.valid = false;
            out.sum = front + Inverse(k_eq);
            print_sum(" + 1/k╬\\eq╬r");
        }
        break;
    case JOINT_WELDED:
        column_front();
        out.sum = front + Inverse(k(3));
        print_sum(" + 1/k╬\\3╬r");
        break;
    case JOINT_FLANGE_CLEATS:
        column_front();
        out.sum = front + Inverse(k(3)) + Inverse(k(4)) + Inverse(k(6)) + Inverse(k(10)) + 2.0 * Inverse(k(11)) +
                  4.0 * Inverse(k(12));
        print_sum(std::string(" + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\6╬r + 1/k╬\\10╬r + 2") + OLI_Times_Sign +
                  "1/k╬\\11╬r + 4" + OLI_Times_Sign + "1/k╬\\12╬r");
        break;
    default:
        break;
    }
    return out;
}

// The sum of 1/k_i (printed through list and level) and, where it is valid and not 0, the lever arm.
Stiffness_Parts Calc_Stiffness_Parts(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r,
                                     FILE* list, int level)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Stiffness_Sum sum = Sum_Coefficients(joint, side, r, list, level);
    Stiffness_Parts parts{sum.valid, sum.k1_formed, sum.sum, 0.0};
    if (!sum.valid || sum.sum < 0.001) return parts;
    parts.z = g->side[side].joint_type == JOINT_END_PLATE ? Calc_Equivalent_Lever_Arm(g, side, r, nullptr, 0)
                                                          : Calc_Inner_Lever_Arm(g, side, r, nullptr, nullptr, nullptr, 0);
    return parts;
}

// The parts as a case before in the run left them where its components and lever arm were the
// same (at the same detail level); they take the case's forces only in whether k_1 is formed.
Stiffness_Parts Get_Stiffness_Parts(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r,
                                    FILE* list, int level)
{
    if (list) return Calc_Stiffness_Parts(joint, side, r, list, level);
    const int switches[2] = {Forms_K1(&joint->geometry, r), level};
    Stiffness_Parts parts;
    if (Take_Kept_Stiffness(joint, side, r, switches, &parts)) return parts;
    parts = Calc_Stiffness_Parts(joint, side, r, nullptr, level);
    Keep_Stiffness(joint, side, r, switches, parts);
    return parts;
}

void Store(Joint_Side_Result_Record* r, double S_j, double S_j_ini, double phi)
{
    r->S_j = S_j;
    r->S_j_ini = S_j_ini;
    r->phi_j_Ed = phi;
}

// N_pl,Rd of the beam at the joint: the stiffness model holds for N_b,Ed up to 5 % of it
// (EN 1993-1-8 6.3.1(4)).
double Beam_N_pl_Rd(const Joint_Record* joint, const Joint_Side_Result_Record* r)
{
    const Profile_Record* p = &r->beam_data.joint_section;
    const double gamma_M0 = joint->gamma_m.Gamma_M0 > 0.0 ? joint->gamma_m.Gamma_M0 : 1.0;
    return p->A * p->Material.Fy / gamma_M0;
}

// Normal-force note of the beam: the stiffness holds for N_b,Ed up to 5 % of N_pl,Rd.
// The moment the stiffness ratio takes, about the centre of compression z_bu below the beam's
// centroid: M_j,Ed = |M_d - N_d·z_bu| (N_d positive in compression), worked out with its values.
void Print_Moment_At_Compression_Centre(const Joint_Side_Result_Record* r, double z_bu, FILE* list)
{
    if (std::fabs(r->N_d) <= 0.1) {
        Printf_OLI(list, "%sMoment bzgl. des Druckpunkts: M╬\\j,Ed╬r = M╬\\d╬r = %.2lf kNm\n", OLI_Line_Prefix, r->M_d * 1e-6);
        return;
    }
    const double M_j_Ed = (r->M_d - z_bu * r->N_d) * 1e-6;
    Printed_Term t[3] = {{r->M_d * 1e-6, 2}, {r->N_d * 0.001, 2}, {z_bu * 0.001, 4}};
    Choose_Term_Decimals(3, t, [](const double* v) { return v[0] - v[1] * v[2]; }, M_j_Ed, 2);
    Printf_OLI(list, "%sMoment bzgl. des Druckpunkts: M╬\\j,Ed╬r = M╬\\d╬r - N╬\\d╬r%sz╬\\bu╬r = %.*lf - (%.*lf)%s%.*lf = %.2lf kNm,"
                     "  z╬\\bu╬r = %.1lf mm\n",
               OLI_Line_Prefix, OLI_Times_Sign, t[0].decimals, t[0].value, t[1].decimals, t[1].value, OLI_Times_Sign,
               t[2].decimals, t[2].value, M_j_Ed, z_bu);
}

// The stiffness model holds for a normal force up to 5 % of N_pl,Rd of the beam (EN 1993-1-8 6.3.1(4)).
bool Is_Normal_Force_Large(double N_b, double N_pl) { return N_b > 0.05 * N_pl + 0.001; }

// "|N_b,Ed| = … sign 5%·N_pl,Rd = …", without its line end: the figures take the side the check took.
void Print_Normal_Force_Check(double N_b, double N_pl, bool large, FILE* list)
{
    const Printed_Check c = Get_Printed_Check_LE(N_b * 0.001, 2, 0.05 * N_pl * 0.001, 2, large);
    Printf_OLI(list, "%s|N╬\\b,Ed╬r| = %.*lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.*lf kN", OLI_Line_Prefix, c.a_decimals, N_b * 0.001,
               c.sign, OLI_Times_Sign, c.b_decimals, 0.05 * N_pl * 0.001);
}

void Print_Normal_Force(const Joint_Record* joint, const Joint_Side_Result_Record* r, double N_b, FILE* list, int level)
{
    const double alpha = r->beam_data.joint_angle * DEG;
    if (level >= 2) {
        Printf_OLI(list, "%s", OLI_Line_Prefix);
        Printf_OLI(list, "Normalkraft im Träger: N╬\\b,Ed╬r");
        if (std::fabs(alpha) <= 0.001)
            Printf_OLI(list, " = N╬\\d╬r");
        else
            Printf_OLI(list, " = N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)", OLI_Times_Sign, OLI_Times_Sign);
        Printf_OLI(list, " = %.2lf kN\n", N_b * 0.001);
    }
    const double N_pl = Beam_N_pl_Rd(joint, r);
    const bool large = Is_Normal_Force_Large(N_b, N_pl);
    Print_Normal_Force_Check(N_b, N_pl, large, list);
    if (!large)
        Printf_OLI(list, "  %s", Get_OLI_Mark_Ok());
    else
        Printf_OLI(list, "  ê  Rotationssteifigkeit ggf. ungenau %s", Get_OLI_Mark_Blue_Alert());
    Printf_OLI(list, "\n");
    if (level >= 2) {
        const double indent = Get_OLI_Para_Indent();
        Set_OLI_Para_Indent(indent + 0.3);
        Printf_OLI(list, "%s  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n", OLI_Line_Prefix,
                   OLI_Times_Sign, N_pl * 0.001);
        Set_OLI_Para_Indent(indent);
    }
}

}  // namespace

int Calc_Rotational_Stiffness(const Joint_Record* joint, int side, Joint_Side_Result_Record* results, int,
                              FILE* list, int level)
{
    if (!results || !joint) return 0;
    Joint_Side_Result_Record* r = &results[side];
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* s = &g->side[side];
    if (r->load_kind != 0) {
        // Says why this case is none, also where its title names a (small) moment besides N.
        if (list)
            Printf_OLI(list,
                       "%sDie Rotationssteifigkeit wird nur für biegebeanspruchte Verbindungen ermittelt %s\n"
                       "%s(hier steht der Anschluss ganz unter %s)\n",
                       OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert(), OLI_Line_Prefix, r->load_kind == 1 ? "Druck" : "Zug");
        return 0;
    }
    if (s->thermal_layer) {
        if (list)
            Printf_OLI(list, "%sDie Rotationssteifigkeit wird bei Anordnung einer thermischen Trennschicht nicht "
                             "ermittelt %s\n", OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
        return 0;
    }
    const double alpha = r->beam_data.joint_angle * DEG;
    const double d_c = Compression_Centre_Depth(s, r);
    double M_j_Ed = std::fabs(r->M_d - d_c * r->N_d);
    if (M_j_Ed < 1e5) M_j_Ed = 0.0;
    const bool with_loads = joint->load_cases.kind != LOAD_KIND_NONE;
    const double N_b = with_loads ? std::fabs(r->N_d * std::cos(alpha) + r->V_d * std::sin(alpha)) : 0.0;

    if (list && level >= 1) Printf_OLI(list, "%s╬HSteifigkeitskoeffizienten\n", OLI_Line_Prefix);
    const Stiffness_Parts sum = Get_Stiffness_Parts(joint, side, r, list, level);
    if (!sum.valid) {
        Print_OLI_Calc_Error(list, "der Steifigkeitskoeffizienten");
        return 1;
    }
    if (list && level >= 1) Printf_OLI(list, "%s╬HRotationssteifigkeit\n", OLI_Line_Prefix);
    if (sum.sum < 0.001) {
        if (list) {
            Printf_OLI(list, "%sS╬\\j,Rd╬r = S╬\\j,ini╬r = (E%sz²) / (ã %s ▓(1/k╬\\i╬r)) = ý", OLI_Line_Prefix,
                       OLI_Times_Sign, OLI_Times_Sign);
            Printf_OLI(list, ",  ▓(1/k╬\\i╬r) = 0\n");
        }
        Store(r, INF, INF, 0.0);
        return 0;
    }
    const int n = Get_Side_Tension_Row_Count(g, r);
    const double z = sum.z;
    if (z <= 0.001) {
        Print_OLI_Calc_Error(list, "der Rotationssteifigkeit");
        return 1;
    }
    const double E = r->beam_data.joint_section.Material.E;
    const double S_j_ini = z * z * E / sum.sum;
    if (list) {
        Printf_OLI(list, "%sAnfangsrotationssteifigkeit: S╬\\j,ini╬r = (E%sz²) / ▓(1/k╬\\i╬r) = %.1lf kNm/rad",
                   OLI_Line_Prefix, OLI_Times_Sign, S_j_ini * 1e-6);
        if (level >= 1) {
            if (s->joint_type == JOINT_END_PLATE && n > 1)
                Printf_OLI(list, ",  z = z╬\\eq╬r = %.1lf mm", z);
            else
                Printf_OLI(list, ",  z = %.1lf mm", z);
        }
        // Three decimals, and more below 0.1: the sum is to give S_j,ini to its printed digits.
        if (level <= 1)
            Printf_OLI(list, ",  ▓(1/k╬\\i╬r) = %.*lf mm╬/-1╬r",
                       sum.sum >= 0.1 ? 3 : 3 + static_cast<int>(std::ceil(-std::log10(sum.sum))), sum.sum);
        Printf_OLI(list, "\n");
    }
    double M_j_Rd = r->M_j_Rd;
    if (M_j_Rd < 0.001 && r->M_j_Rd_bending > 0.001) {
        // The M-N-V interaction gives no M_j,Rd: where the normal force is small enough for the
        // stiffness model (6.3.1(4)), mu takes the bending resistance of the rows without it.
        const double N_pl = Beam_N_pl_Rd(joint, r);
        if (Is_Normal_Force_Large(N_b, N_pl)) {
            if (list) {
                Print_Normal_Force_Check(N_b, N_pl, true, list);
                Printf_OLI(list, "  ê  Rotationssteifigkeit S╬\\j╬r und Verdrehung nicht ermittelt (EC 3-1-8, 6.3.1(4)) %s\n",
                           Get_OLI_Mark_Blue_Alert());
            }
            Store(r, 0.0, S_j_ini, 0.0);
            return 0;
        }
        M_j_Rd = r->M_j_Rd_bending;
        if (list)
            Printf_OLI(list, "%sBiegetragfähigkeit ohne Normalkraft (Komponentenmethode): M╬\\j,Rd╬r = %.1lf kNm\n",
                       OLI_Line_Prefix, M_j_Rd * 1e-6);
    }
    if (M_j_Rd < 0.001) {
        // A case without any load has had no proof: its M_j,Rd is unknown, not 0.
        const bool unloaded = with_loads && std::fabs(r->M_d) <= 0.001 && std::fabs(r->N_d) <= 0.001 &&
                              std::fabs(r->V_d) <= 0.001;
        const char *reason = unloaded ? "keine Belastung vorhanden"
                             : r->U_mnv > 0.0                              ? "Biegetragfähigkeit ohne Normalkraft nicht ermittelbar"
                                                                           : "M╬\\j,Rd╬r = 0";
        if (list)
            Printf_OLI(list, "%s%s  ê  Rotationssteifigkeit und Verdrehung nicht ermittelbar %s\n", OLI_Line_Prefix,
                       reason, Get_OLI_Mark_Blue_Alert());
        Store(r, 0.0, S_j_ini, 0.0);
        return 0;
    }
    // The unit cases of a resistance run have no M_j,Ed worth a rotation: S_j,ini alone is listed.
    FILE* loaded = Is_Unit_Case_Run(joint) ? nullptr : list;
    if (with_loads && list) {
        if (level >= 2)
            Printf_OLI(list, "%sBiegemomente im Anschluss ╬Sbzgl. des Druckpunkts╬r: M╬\\j,Ed╬r = %.2lf kNm,  M╬\\j,Rd╬r "
                             "= %.2lf kNm\n", OLI_Line_Prefix, M_j_Ed * 1e-6, M_j_Rd * 1e-6);
        else if (loaded && M_j_Ed > 0.0)
            Print_Moment_At_Compression_Centre(r, d_c, loaded);
        if (N_b > 0.1) Print_Normal_Force(joint, r, N_b, list, level);
    }
    // Without a moment at the joint M_j,Ed <= 2/3 M_j,Rd holds: mu = 1 and S_j = S_j,ini
    // (EN 1993-1-8 6.3.1(6)), with no rotation. A stored 0 would read as a pinned joint.
    double S_j = S_j_ini, phi = S_j_ini <= 0.001 ? -1.0 : 0.0;
    if (M_j_Ed > 0.0) {
        double mu = 1.0;
        const bool beyond = M_j_Ed > 2.0 / 3.0 * M_j_Rd + 0.001;
        if (loaded) {
            const Printed_Check c = Get_Printed_Check_LE(M_j_Ed * 1e-6, 2, 2.0 / 3.0 * M_j_Rd * 1e-6, 2, beyond);
            Printf_OLI(loaded, "%s|M╬\\j,Ed╬r| = %.*lf kNm  %s  2/3 M╬\\j,Rd╬r = %.*lf kNm  ê  ã = ", OLI_Line_Prefix,
                       c.a_decimals, M_j_Ed * 1e-6, c.sign, c.b_decimals, 2.0 / 3.0 * M_j_Rd * 1e-6);
        }
        if (!beyond) {
            if (loaded) Printf_OLI(loaded, "%.0lf\n", mu);
        } else {
            const double psi = s->joint_type == JOINT_FLANGE_CLEATS ? 3.1 : 2.7;
            mu = std::pow(1.5 * M_j_Ed / M_j_Rd, psi);
            if (loaded)
                Printf_OLI(loaded, "((1.5%sM╬\\j,Ed╬r) / M╬\\j,Rd╬r)╬/©╬r = %.3lf,  © = %.1lf\n", OLI_Times_Sign, mu, psi);
        }
        S_j = S_j_ini / mu;
        phi = S_j > 0.001 ? M_j_Ed / S_j : 0.0;
        if (loaded) {
            Printf_OLI(loaded, "%sRotationssteifigkeit: S╬\\j,Rd╬r = S╬\\j,ini╬r / ã = %.1lf kNm/rad\n", OLI_Line_Prefix,
                       S_j * 1e-6);
            if (phi > 1e-8)
                Printf_OLI(loaded, "%sVerdrehung: ┌╬\\j,Ed╬r = M╬\\j,Ed╬r / S╬\\j,Rd╬r = %.3lf°\n", OLI_Line_Prefix,
                           phi / DEG);
        }
    }
    Store(r, S_j, S_j_ini, phi);
    return 0;
}
