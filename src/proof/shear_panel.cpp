// Elastic shear panel of the column web: corner forces of the members meeting at the node, the
// normal forces of the boundary stiffeners, the shear flows of the web and their elastic checks
// (tau_Rd = f_y / (sqrt 3 gamma_M0), sigma_Rd = f_y / gamma_M0).

#include "proof/shear_panel.h"

#include <algorithm>
#include <cmath>

#include "base/oli.h"
#include "base/oli_heading.h"
#include "base/oli_marks.h"
#include "material/plate_resistance.h"
#include "proof/joint_heading_level.h"
#include "proof/load_case_results.h"
#include "proof/proof_options.h"
#include "proof/web_buckling.h"
#include "sectioncheck/section_class_buckling.h"

int Calc_Shear_Panel_Forces(Shear_Panel_Record* p)
{
    const double lengths[] = {p->l_b, p->l_t, p->l_l, p->l_r, p->h_b, p->h_t, p->h_l, p->h_r, p->t_w};
    for (double v : lengths)
        if (!(v > 0.001)) return 1;
    const double cb = std::cos(p->alpha_bc), ct = std::cos(p->alpha_tc);
    const double tb = std::tan(p->alpha_bc), tt = std::tan(p->alpha_tc);
    const Shear_Panel_Member &m1 = p->m1, &m2 = p->m2, &m3 = p->m3, &m4 = p->m4;

    p->F_b4 = m4.M / p->l_r + m4.N / 2;
    p->F_t4 = -m4.M / p->l_r + m4.N / 2;
    p->F_r3 = m3.M / p->l_b + m3.N / 2 + m3.V * tb / 2;
    p->F_l3 = -m3.M / p->l_b + m3.N / 2 + m3.V * tb / 2;
    p->V_b3 = m3.V / cb;
    p->F_r2 = m2.M / p->l_t + m2.N / 2 + m2.V * tt / 2;
    p->F_l2 = -m2.M / p->l_t + m2.N / 2 + m2.V * tt / 2;
    p->V_t2 = m2.V / ct;
    p->F_b1 = m1.M / p->l_l + m1.N / 2;
    p->F_t1 = -m1.M / p->l_l + m1.N / 2;

    p->N_b1 = p->F_b4 / cb;
    p->N_b2 = p->F_b1 / cb;
    p->N_b = p->N_b1 - p->N_b2;
    p->N_t1 = p->F_t4 / ct;
    p->N_t2 = p->F_t1 / ct;
    p->N_t = p->N_t1 - p->N_t2;
    p->N_l1 = p->F_l3 + p->F_b1 * tb;
    p->N_l2 = p->F_l2 - p->F_t1 * tt;
    p->N_l = p->N_l1 - p->N_l2;
    p->N_r1 = p->F_r3 - p->F_b4 * tb;
    p->N_r2 = p->F_r2 + p->F_t4 * tt;
    p->N_r = p->N_r1 - p->N_r2;

    p->T_b = -p->V_b3 + p->N_b;
    p->T_t = -p->V_t2 - p->N_t;
    p->T_l = m1.V - p->N_l;
    p->T_r = m4.V + p->N_r;

    p->tau_b = std::fabs(p->T_b) / (p->t_w * p->h_b);
    p->tau_t = std::fabs(p->T_t) / (p->t_w * p->h_t);
    p->tau_l = std::fabs(p->T_l) / (p->t_w * p->h_l);
    p->tau_r = std::fabs(p->T_r) / (p->t_w * p->h_r);
    return 0;
}

double Calc_Shear_Panel_Utilisation(double* E, double R, int round_up)
{
    if (!(R > 0.001)) return -1.0;
    if (std::fabs(*E - R) < 0.001) {
        *E = R;
        return 1.0;
    }
    double U = *E / R;
    if (round_up && U > 1.0 && U < 1.001) U = 1.0;
    return U;
}

namespace {

constexpr double DEG = M_PI / 180.0;

void Print_Verification(FILE* list, int detail, const char* title, const char* symbol, double E, double R, double U)
{
    if (!list) return;
    if (detail >= 1) Printf_OLI(list, "%s%s\n", OLI_Line_Prefix, title);
    Printf_OLI(list, "%smax %s╬\\Ed╬r = %.1lf N/mm²  %s  %s╬\\Rd╬r = %.1lf N/mm²  ê  U = %.3lf  %s  1  %s\n",
               OLI_Line_Prefix, symbol, E, Get_Relation_Sign_LE(E, R), symbol, R, U, Get_Relation_Sign_LE(U, 1),
               U <= 1 ? Get_OLI_Mark_Ok() : Get_OLI_Mark_Not_Ok());
}

double Stress(double F, double A) { return A > 0.001 ? std::fabs(F) / A : -1.0; }

} // namespace

int Check_Elastic_Shear_Panel(Joint_Record* joint, int side, Load_Case_Result_Record* case_results, FILE* list,
                              int detail)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    Joint_Side_Result_Record* r = &case_results->side[side];
    // The column panel only; a beam splice has none.
    if (g->config == JOINT_BEAM_SPLICE) return 0;
    FILE* p1 = list && detail >= 1 ? list : nullptr;
    const Joint_Column_Record& col = g->column;
    const Profile_Record& c = col.profile;
    int failed = 0;
    double U = 0.0;

    if (list) {
        End_OLI_Paragraph(list);
        Print_OLI_Heading(list, Joint_Heading_Level, "Elastischer Schubfeldnachweis");
        if (detail >= 1) Add_OLI_Para_Space(0.3);
        if (detail >= 1) Printf_OLI(list, "%s╬HStützensteg\n", OLI_Line_Prefix);
        else Printf_OLI(list, "%sStützensteg:\n", OLI_Line_Prefix);
    }
    const bool bounded = col.stiffeners != 0 && !col.diagonal_stiffeners;
    if (!bounded) {
        if (col.diagonal_stiffeners) {
            if (list)
                Printf_OLI(list, "%sKraftübertragung durch Diagonalsteifen  ê  Schubfeldnachweis nicht erforderlich %s\n",
                           OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
            if (p1) Print_Stiffener_Requirement(joint, list);
        } else {
            if (list)
                Printf_OLI(list, "%skeine Steifen zur Begrenzung des Schubfelds vorhanden  ê  %s\n", OLI_Line_Prefix,
                           Get_OLI_Text_Red("╬Hkein Nachweis möglich"));
            failed = 1;
        }
    } else if (g->sides == JOINT_SIDES_BOTH || g->side[side].joint_type != JOINT_WELDED ||
               g->config == JOINT_FRAME_CORNER) {
        // The node geometry of two beams, of a bolted side and of an inclined frame corner is not
        // built here: the proof is reported as not carried out and counts as failed.
        Print_OLI_Calc_Not_Done(list, "Schubfeld");
        failed = 1;
        U = -1.0;
    } else {
        if (p1) {
            Print_Stiffener_Requirement(joint, list);
            Printf_OLI(list, "%sAnforderungen an das Schubfeld: ", OLI_Line_Prefix);
            if (Opt_Web_Buckling(joint))
                Printf_OLI(list, "s. Beulnachweis\n");
            else if (Check_Web_Shear_Buckling(c.H - c.T_FO - c.T_FU, c.T_W, c.Material.Fy, c.Material.E, nullptr, 0))
                Printf_OLI(list, "Beulnachweis erforderlich %s\n", Get_OLI_Mark_Blue_Alert());
            else
                Printf_OLI(list, "\n");
        }
        Shear_Panel_Record p{};
        // Alpha: this beam's axis against the normal of the column face (from the beam check).
        const double alpha = r->beam_data.joint_angle * DEG;
        const double alpha_2 = r->alpha_2 * DEG;
        p.m1 = {-r->N_d2, (r->N_d2 * std::tan(alpha_2) - r->V_d2) * c.T_FO / 2 - r->M_d2, -r->V_d2};
        p.m4 = {-r->N_d, (r->N_d * std::tan(alpha) - r->V_d) * c.T_FU / 2 - r->M_d, r->V_d};
        p.m3 = {-r->N_c, -r->M_c, -r->V_c};
        p.m2 = {-r->N_c2, -r->M_c2, r->V_c2};
        const double h_cf = c.H - (c.T_FO + c.T_FU) / 2;
        p.l_r = col.stiffener_spacing;
        p.l_t = p.l_b = h_cf;
        p.l_l = p.l_r;
        const double t_c = col.stiffener_plate.T;
        const double b_c = col.stiffener_plate.B >= 0.1 ? col.stiffener_plate.B : (c.B_FU - c.T_W) / 2;
        const double L_c = c.T_W + 2 * b_c;
        const double h_w = c.H - c.T_FO - c.T_FU;
        p.h_b = p.h_t = h_w;
        p.h_r = p.l_r - t_c;
        p.h_l = p.l_l - t_c;
        p.t_w = c.T_W;
        if (col.web_plate_count >= 1) p.t_w += col.web_plate.T < 0.001 ? c.T_W : col.web_plate.T;
        if (Calc_Shear_Panel_Forces(&p)) {
            if (list)
                Printf_OLI(list, "%s%s\n", OLI_Line_Prefix,
                           Get_OLI_Text_Red("Schubfeld nicht ermittelbar (Länge oder Stegdicke nicht positiv)"));
            failed = 1;
            U = -1.0;
        } else {
            if (p1) {
                Printf_OLI(list, "%sAbmessungen des Schubfelds: h╬\\b╬r = %.1lf mm, h╬\\t╬r = %.1lf mm, "
                                 "h╬\\l╬r = %.1lf mm, h╬\\r╬r = %.1lf mm\n",
                           OLI_Line_Prefix, p.h_b, p.h_t, p.h_l, p.h_r);
                Printf_OLI(list, "%sSpannungen im Schubfeld:\n", OLI_Line_Prefix);
                Printf_OLI(list, "%sÍ╬\\b╬r = %.1lf N/mm²,  Í╬\\t╬r = %.1lf N/mm²,  Í╬\\l╬r = %.1lf N/mm²,  "
                                 "Í╬\\r╬r = %.1lf N/mm²\n",
                           OLI_Line_Prefix, p.tau_b, p.tau_t, p.tau_l, p.tau_r);
            }
            double tau_Ed = std::max({p.tau_b, p.tau_t, p.tau_l, p.tau_r});
            const double tau_Rd = Calc_Shear_Design_Strength(c.Material.Fy, joint->gamma_m.Gamma_M0);
            U = Calc_Shear_Panel_Utilisation(&tau_Ed, tau_Rd, 0);
            Print_Verification(list, detail, "Nachweis des Schubfelds:", "Í", tau_Ed, tau_Rd, U);
            if (!Opt_Stiffener_Proof(joint)) {
                const double s[] = {Stress(p.N_b, L_c * t_c), Stress(p.N_t, L_c * t_c),
                                    Stress(std::max(std::fabs(p.N_l1), std::fabs(p.N_l2)), c.B_FO * c.T_FO),
                                    Stress(std::max(std::fabs(p.N_r1), std::fabs(p.N_r2)), c.B_FU * c.T_FU)};
                if (*std::min_element(s, s + 4) < 0) {
                    if (list)
                        Printf_OLI(list, "%s%s\n", OLI_Line_Prefix,
                                   Get_OLI_Text_Red("Randsteifen nicht ermittelbar (Fläche nicht positiv)"));
                    failed = 1;
                    U = -1.0;
                } else {
                    if (p1) {
                        Printf_OLI(list, "%sSpannungen in den Randsteifen:\n", OLI_Line_Prefix);
                        Printf_OLI(list, "%s╠╬\\b╬r = %.1lf N/mm²,  ╠╬\\t╬r = %.1lf N/mm²,  ╠╬\\l╬r = %.1lf N/mm²,  "
                                         "╠╬\\r╬r = %.1lf N/mm²\n",
                                   OLI_Line_Prefix, s[0], s[1], s[2], s[3]);
                    }
                    double sigma_Ed = *std::max_element(s, s + 4);
                    const double sigma_Rd = Calc_Design_Strength(c.Material.Fy, joint->gamma_m.Gamma_M0);
                    const double U_s = Calc_Shear_Panel_Utilisation(&sigma_Ed, sigma_Rd, 1);
                    Print_Verification(list, detail, "Nachweis der Randsteifen:", "╠", sigma_Ed, sigma_Rd, U_s);
                    U = std::max(U, U_s);
                }
            }
        }
    }
    r->U_Shear_Panel = U < -0.001 ? U : std::max(r->U_Shear_Panel, U);
    if (r->U_Shear_Panel < -0.001) {
        r->U_Side = r->U_Shear_Panel;
        case_results->U_Joint = r->U_Shear_Panel;
        failed = 1;
    } else {
        Merge_Side_Utilisation(case_results, side, r->U_Shear_Panel);
    }
    if (list) Add_OLI_Para_Space(0.3);
    return failed;
}
