// Elastic shear panel of the column web: corner forces of the members meeting at the node, the
// normal forces of the boundary stiffeners, the shear flows of the web and their elastic checks
// (tau_Rd = f_y / (sqrt 3 gamma_M0), sigma_Rd = f_y / gamma_M0).

#include "proof/shear_panel.h"

#include <algorithm>
#include <cmath>

#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "base/numeric.h"
#include "fastener/weld_conn.h"
#include "joint/partial_forces.h"
#include "material/plate.h"
#include "material/plate_resistance.h"
#include "joint/joint_geometry.h"
#include "joint/lever_arm.h"
#include "proof/effective_section.h"
#include "joint/joint_heading_level.h"
#include "joint/load_case_results.h"
#include "proof/proof_options.h"
#include "proof/web_buckling.h"
#include "sectioncheck/section_class_buckling.h"

// Turns the forces of the four members at the node (1 left, 2 top, 3 bottom, 4 right) into corner
// forces, then boundary forces N, edge shears T and mean stresses tau, each step reading the one
// before. Lengths l run between centre lines, lengths h are the clear web edges. Returns 1 without
// touching the results when a length or the web thickness is not positive; the caller must test
// this before reading them.
int Calc_Shear_Panel_Forces(Shear_Panel_Record* p)
{
    const double lengths[] = {p->l_b, p->l_t, p->l_l, p->l_r, p->h_b, p->h_t, p->h_l, p->h_r, p->t_w};
    // Written as a negated comparison so that a NaN length is rejected along with zero and
    // negative ones; the divisions below rely on it.
    for (double v : lengths)
        if (!(v > 0.001)) return 1;
    const double cb = std::cos(p->alpha_bc), ct = std::cos(p->alpha_tc);
    const double tb = std::tan(p->alpha_bc), tt = std::tan(p->alpha_tc);
    const Shear_Panel_Member &m1 = p->m1, &m2 = p->m2, &m3 = p->m3, &m4 = p->m4;

    // With given_F4 set, the caller has already stored F_b4 and F_t4, as Check_Column_Panel does
    // for a one-sided bolted joint, and they must not be overwritten from M and N.
    if (!p->given_F4) {
        // A member's moment becomes a force couple over the edge length and its normal force is
        // halved between the corners, tension positive. With M = -100 kNm, N = 0 and l_r = 400 mm,
        // F_b4 = -250 kN (compression) and F_t4 = +250 kN (tension).
        p->F_b4 = m4.M / p->l_r + m4.N / 2;
        p->F_t4 = -m4.M / p->l_r + m4.N / 2;
    }
    // Along an inclined edge the shear V acts as V / cos; that leaves a component V tan in the
    // direction of the column axis, of which each corner takes half. At an angle of zero both
    // corrections vanish.
    p->F_r3 = m3.M / p->l_b + m3.N / 2 + m3.V * tb / 2;
    p->F_l3 = -m3.M / p->l_b + m3.N / 2 + m3.V * tb / 2;
    p->V_b3 = m3.V / cb;
    p->F_r2 = m2.M / p->l_t + m2.N / 2 + m2.V * tt / 2;
    p->F_l2 = -m2.M / p->l_t + m2.N / 2 + m2.V * tt / 2;
    p->V_t2 = m2.V / ct;
    p->F_b1 = m1.M / p->l_l + m1.N / 2;
    p->F_t1 = -m1.M / p->l_l + m1.N / 2;

    // The horizontal corner forces of members 1 and 4 enter the inclined stiffeners divided by the
    // cosine. The vertical component this creates, F tan, goes into the column flanges and
    // reappears in N_l1 to N_r2 below, so the two groups must use the same angles.
    p->N_b1 = p->F_b4 / cb;
    p->N_b2 = p->F_b1 / cb;
    // What the right member brings in and the left one does not take out has to leave the
    // stiffener through the web. The two parts stay in the record because the listing shows them
    // and the flange stresses are formed from them.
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

    // Shear of each web edge from the equilibrium of its boundary member: the difference of its
    // end forces plus the shear of the member attached there. The signs follow the direction of
    // each edge and differ from line to line; the stresses below take magnitudes.
    p->T_b = -p->V_b3 + p->N_b;
    p->T_t = -p->V_t2 - p->N_t;
    p->T_l = m1.V - p->N_l;
    p->T_r = m4.V + p->N_r;

    // Mean stress over the clear edge. For M3 = M4 = 90 kNm alone, no angles and all l = 300 mm,
    // each T is 300 kN in magnitude; with t_w = 10 mm and h = 280 mm this gives 300000 / 2800 =
    // 107.1 N/mm² on each edge.
    p->tau_b = std::fabs(p->T_b) / (p->t_w * p->h_b);
    p->tau_t = std::fabs(p->T_t) / (p->t_w * p->h_t);
    p->tau_l = std::fabs(p->T_l) / (p->t_w * p->h_l);
    p->tau_r = std::fabs(p->T_r) / (p->t_w * p->h_r);
    return 0;
}

// Ratio of a stress to its strength, or -1 when the strength is not positive. For R = 135.677, a
// stress of 135.6765 gives exactly 1.0, while 135.678 is not levelled and gives slightly more than
// 1. round_up sends the ratio through Round_Utilisation; it does not affect the two early returns.
double Calc_Shear_Panel_Utilisation(double* E, double R, int round_up)
{
    if (!(R > 0.001)) return -1.0;
    // A stress a hair below its strength counts as the strength; one above it stays and fails.
    if (*E <= R && R - *E < 0.001) {
        *E = R;
        return 1.0;
    }
    double U = *E / R;
    return round_up ? Round_Utilisation(U) : U;
}

// Counterpart of Calc_Shear_Panel_Forces for the beam web, with members at two edges only: 4 at
// the column and 5 at the far end of the panel. No member shear therefore enters T_b and T_t.
// Returns 1 with the results untouched when a length or the web thickness is not positive.
int Calc_Beam_Panel_Forces(Beam_Panel_Record* p)
{
    const double lengths[] = {p->L_r, p->h_bf, p->h_b, p->h_t, p->h_l, p->h_r, p->t_w};
    for (double v : lengths)
        if (!(v > 0.001)) return 1;
    const double a_b = p->alpha_b, a_v = p->alpha_v;
    p->F_b4 = p->m4.M / p->L_r + p->m4.N / 2;
    p->F_t4 = -p->m4.M / p->L_r + p->m4.N / 2;
    p->F_b5 = p->m5.M / p->h_bf + p->m5.N / 2;
    p->F_t5 = -p->m5.M / p->h_bf + p->m5.N / 2;
    // The bottom edge runs along the haunch at a_v, while the forces of member 5 refer to the beam
    // axis at a_b, hence the angle a_v - a_b on that side. With a_b = 0, a_v = 20 deg, F_b4 = -250
    // kN and F_b5 = -375 kN, N_b = 125 / 0.940 = 133.0 kN and T_b = -133.0 kN.
    p->N_b = p->F_b4 / std::cos(a_v) - p->F_b5 / std::cos(a_v - a_b);
    p->T_b = -p->N_b;
    p->N_t = p->T_t = p->F_t4 / std::cos(a_b) - p->F_t5;
    // The components of the inclined flange forces across member 4's axis load the column flange
    // at this edge; they vanish when both angles are zero. N_r does the same at the other edge
    // with the angle between haunch and beam.
    p->N_l = -(std::tan(a_v) * p->F_b4 + std::tan(a_b) * p->F_t4);
    p->T_l = p->m4.V - p->N_l;
    p->N_r = std::tan(a_v - a_b) * p->F_b5;
    p->T_r = p->m5.V + p->N_r;
    p->tau_b = std::fabs(p->T_b) / (p->t_w * p->h_b);
    p->tau_t = std::fabs(p->T_t) / (p->t_w * p->h_t);
    p->tau_l = std::fabs(p->T_l) / (p->t_w * p->h_l);
    p->tau_r = std::fabs(p->T_r) / (p->t_w * p->h_r);
    return 0;
}

namespace {

constexpr double DEG = M_PI / 180.0;

// The proof line of a stress against its strength; U as found (-1: not verifiable) is raised where
// the printed stress exceeds the printed strength, so that line and result agree. Returns it.
double Print_Verification(FILE* list, int detail, const char* title, const char* symbol, double E, double R, double U)
{
    // Done before the test for a list, so that the returned utilisation is the same with and
    // without printed output. A negative U is left alone, otherwise "not verifiable" would turn
    // into an ordinary number.
    if (U >= 0) U = std::max(U, Get_Proof_Verdict(E, R, 1.0, 1, 1).U);
    if (!list) return U;
    const Proof_Relation p = Get_Proof_Relation(E, R, 1.0, 1, 1);
    if (detail >= 1) Printf_OLI(list, "%s%s\n", OLI_Line_Prefix, title);
    Printf_OLI(list, "%smax %s╬\\Ed╬r = %.*lf N/mm²  %s  %s╬\\Rd╬r = %.*lf N/mm²  ê  U = %s\n", OLI_Line_Prefix, symbol,
               p.E_decimals, E, p.sign, symbol, p.R_decimals, R, Get_Utilisation_Proof_Text(U).c_str());
    return U;
}

// Magnitude of the stress, or -1 for an area that is not positive, even if the force is zero.
// Verify_Boundary_Stiffeners recognises a missing plate by this negative value.
double Stress(double F, double A) { return A > 0.001 ? std::fabs(F) / A : -1.0; }

// A force or moment in kN or kNm (factor 0.001 or 1e-6) for a "%.2lf" field: what rounds to zero
// is shown as 0.00, never as -0.00.
double Shown(double v, double factor = 0.001)
{
    // The limit is half of the last printed digit: -4 N becomes -0.004 kN and is shown as 0.00,
    // while -6 N stays and prints as -0.01. Use it for output only, as it drops small forces.
    const double x = v * factor;
    return std::fabs(x) < 0.005 ? 0.0 : x;
}

void Print_Red(FILE* list, const char* text)
{
    if (list) Printf_OLI(list, "%s%s\n", OLI_Line_Prefix, Get_OLI_Text_Red(text));
}

void Print_Web_Plate_Line(FILE* list, int detail, double t_w)
{
    if (list && detail >= 2)
        Printf_OLI(list, "%sAnordnung max. eines Stegblechs (analog Gk 1, EC 3-1-8): Vergrößerung der Stegdicke auf "
                         "t╬\\w╬r = %.1lf mm (út╬\\w╬r = t╬\\s╬r)\n",
                   OLI_Line_Prefix, t_w);
}

void Print_Panel_Stresses(FILE* list, int detail, double tb, double tt, double tl, double tr)
{
    if (!list || detail < 1) return;
    Printf_OLI(list, "%sSpannungen im Schubfeld:\n", OLI_Line_Prefix);
    Printf_OLI(list, "%sÍ╬\\b╬r = %.1lf N/mm²,  Í╬\\t╬r = %.1lf N/mm²,  Í╬\\l╬r = %.1lf N/mm²,  Í╬\\r╬r = %.1lf N/mm²\n",
               OLI_Line_Prefix, tb, tt, tl, tr);
}

// s holds four stresses in the order bottom, top, left, right, the order in which both panel
// checks fill it.
void Print_Stiffener_Stresses(FILE* list, int detail, const double* s)
{
    if (!list || detail < 1) return;
    Printf_OLI(list, "%sSpannungen in den Randsteifen:\n", OLI_Line_Prefix);
    Printf_OLI(list, "%s╠╬\\b╬r = %.1lf N/mm²,  ╠╬\\t╬r = %.1lf N/mm²,  ╠╬\\l╬r = %.1lf N/mm²,  ╠╬\\r╬r = %.1lf N/mm²\n",
               OLI_Line_Prefix, s[0], s[1], s[2], s[3]);
}

// The shear check of a panel (tau_Rd = f_y / (sqrt 3 gamma_M0)); returns U.
double Verify_Panel_Shear(FILE* list, int detail, double tb, double tt, double tl, double tr, double f_y,
                          double gamma_M0)
{
    // The four edge stresses can differ, because corner forces and clear lengths are formed edge
    // by edge; the largest one governs the whole panel.
    double tau_Ed = std::max({tb, tt, tl, tr});
    // For f_y = 235 N/mm² and gamma_M0 = 1.0 this is 235 / 1.732 = 135.7 N/mm².
    const double tau_Rd = Calc_Shear_Design_Strength(f_y, gamma_M0);
    return Print_Verification(list, detail, "Nachweis des Schubfelds:", "Í", tau_Ed, tau_Rd,
                              Calc_Shear_Panel_Utilisation(&tau_Ed, tau_Rd, 0));
}

// The boundary stiffeners against f_y / gamma_M0; -1 when an area is not positive.
double Verify_Boundary_Stiffeners(FILE* list, int detail, const double* s, double f_y, double gamma_M0, int round_up)
{
    // One edge without a positive area makes the whole check unverifiable, and this is tested
    // before the maximum is formed: among -1, 80, 90 and 100 the maximum would be 100 and hide the
    // missing plate.
    if (*std::min_element(s, s + 4) < 0) {
        Print_Red(list, "Randsteifen nicht ermittelbar (Fläche nicht positiv)");
        return -1.0;
    }
    Print_Stiffener_Stresses(list, detail, s);
    double sigma_Ed = *std::max_element(s, s + 4);
    const double sigma_Rd = Calc_Design_Strength(f_y, gamma_M0);
    return Print_Verification(list, detail, "Nachweis der Randsteifen:", "╠", sigma_Ed, sigma_Rd,
                              Calc_Shear_Panel_Utilisation(&sigma_Ed, sigma_Rd, round_up));
}

// The greater of two utilisations, a negative one (cannot be verified) kept.
double Merge_U(double U, double v)
{
    // The smaller value wins as soon as one is negative: 0.8 merged with -1 gives -1, and later
    // merges cannot raise it again. Zero is the neutral start value: 0 merged with 0.6 gives 0.6.
    if (U < -0.001 || v < -0.001) return std::min(U, v);
    return std::max(U, v);
}

// Fillet weld around the column web plate under the shear flow t_s tau_Ed of the panel.
int Check_Web_Plate_Weld(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r, double tau_Ed,
                         double length, double* U, FILE* list, int detail)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Column_Record& col = g->column;
    const double a_s = col.web_plate_weld;
    // Without a web plate or a weld thickness there is nothing to prove. *U is not written on this
    // path nor on the next early return, so the caller has to preset it.
    if (col.web_plate_count < 1 || !(a_s > 0.1)) return 0;
    int present = 0;
    Plate_Record plate;
    Get_Web_Plate(g, side, r->mirrored, &present, nullptr, nullptr, &plate, 0);
    const double t_s = plate.T;
    FILE* p1 = list && detail >= 1 ? list : nullptr;
    // A weld at least as thick as the plate needs no proof; the listing says so and the result
    // stays as the caller preset it.
    if (!(a_s < t_s - 0.001)) {
        if (p1)
            Printf_OLI(p1, "%sSchweißnaht um das Stegblech herum: Nachweis nicht erforderlich %s\n", OLI_Line_Prefix,
                       Get_OLI_Mark_Blue_Alert());
        return 0;
    }
    // Stress times plate thickness is a force per mm, and the factor 1000 makes it N/m. 100 N/mm²
    // on an 8 mm plate gives 800000 N/m, which the listing shows as 8.00 kN/cm through the factor
    // 1e-5.
    const double F = std::fabs(1000.0 * t_s * tau_Ed);  // N/m
    if (p1) {
        Printf_OLI(p1, "%sSchweißnaht um das Stegblech herum:\n", OLI_Line_Prefix);
        if (detail >= 2)
            Printf_OLI(p1, "%sF╬\\Ed╬r(Í╬\\%s╬r) = max Í╬\\Ed╬r%st╬\\s╬r = %.2lf kN/cm,  t╬\\s╬r = %.1lf mm\n",
                       OLI_Line_Prefix, "p", OLI_Times_Sign, F * 1e-5, t_s);
    }
    Weld_Conn_Record c;
    Init_Weld_Conn(&c);
    // The joint is const here, and the weld record takes a pointer to the partial factors; it gets
    // a local copy, which has to live until Calc_Weld_Conn has returned.
    Gamma_M_Record gamma = joint->gamma_m;
    c.Gamma_M = &gamma;
    c.Weld.Type = WELD_FILLET;
    c.Weld.A = a_s;
    c.Weld.L_w = length;
    c.Side = 1;
    // Plate 1 is the column web, put together from the profile's material and web thickness; plate
    // 2 is the web plate welded onto it.
    Copy_Material(&col.profile.Material, &c.Plate_1.Material);
    c.Plate_1.T = col.profile.T_W;
    c.Plate_2 = plate;
    c.Proofs = 1;
    c.Summary = 1;
    c.Load_Kind = 1;
    c.Options = WC_OPT_DIRECTIONAL;
    // The shear flow runs along the weld, so the parallel component is the only force set.
    c.F_Tau_Par = F;
    const int err = Calc_Weld_Conn(&c, p1, detail - 1, 0, "w");
    if (err) {
        // Goes to list and not to p1, so that the error is also reported at detail 0, where the
        // lines of the proof itself are suppressed.
        Print_Red(list, "Fehler beim Nachweis der Schweißnaht um das Stegblech");
        *U = -1.0;
        return 1;
    }
    *U = Round_Utilisation(c.U_Max);
    return 0;
}

// State shared by the column and the beam panel check. Check_Elastic_Shear_Panel fills it once and
// passes it by reference; Check_Column_Panel writes m4 back and Check_Beam_Panel reads it, so the
// column has to be checked first.
struct Panel_Context {
    Joint_Record* joint;
    const Joint_Geometry_Record* g;
    int side;
    Joint_Side_Result_Record* r;
    FILE* list;
    int detail;
    int intermediate;                               // the print-control switch for intermediate results
    // Inclinations of the beam, of the haunch, and of the bottom and top edge of the column panel.
    // They stay zero except at frame corner 1; Check_Column_Panel may replace the top edge angle
    // in its own record but not here.
    double alpha_b, alpha_v, alpha_bc, alpha_tc;   // rad
    Shear_Panel_Member m4;                          // beam of this side, as left by the column panel
};

// The limits are 0.001 N and 0.001 N mm, so this drops members that are absent or carry only
// rounding residue. It governs the printed lines; the computation takes the forces as they are.
bool Is_Unloaded(const Shear_Panel_Member& m)
{
    return std::fabs(m.N) <= 0.001 && std::fabs(m.M) <= 0.001 && std::fabs(m.V) <= 0.001;
}

void Print_Member_Line(FILE* list, int k, const Shear_Panel_Member& m)
{
    if (Is_Unloaded(m)) return;
    Printf_OLI(list, "%sN╬\\%d╬r = %.2lf kN,  M╬\\%d╬r = %.2lf kNm,  V╬\\%d╬r = %.2lf kN\n", OLI_Line_Prefix, k,
               Shown(m.N), k, Shown(m.M, 1e-6), k, Shown(m.V));
}

void Print_Member_Forces(FILE* list, int detail, bool both, const Shear_Panel_Record& p)
{
    if (!list || detail < 1) return;
    Printf_OLI(list, "%sSchnittgrößen am Stegfeld ╬S(Statik-Vorzeichen):\n", OLI_Line_Prefix);
    // Two-sided joints get the plain values even at higher detail: their moments M1 and M4 have
    // been shifted to the middle of the panel edges, and the formulas printed further down do not
    // contain that shift.
    if (detail == 1 || both) {
        Print_Member_Line(list, 1, p.m1);
        Print_Member_Line(list, 3, p.m3);
        Print_Member_Line(list, 4, p.m4);
        Print_Member_Line(list, 2, p.m2);
        return;
    }
    if (!Is_Unloaded(p.m1))
        Printf_OLI(list, "%sN╬\\1╬r = -N╬\\d2╬r = %.2lf kN,  M╬\\1╬r = -(M╬\\d2╬r+(V╬\\d2╬r-N╬\\d2╬r%stan(║╬\\2╬r))%st╬\\fc╬r/2) = "
                         "%.2lf kNm,  V╬\\1╬r = -V╬\\d2╬r = %.2lf kN\n",
                   OLI_Line_Prefix, Shown(p.m1.N), OLI_Times_Sign, OLI_Times_Sign, Shown(p.m1.M, 1e-6), Shown(p.m1.V));
    if (!Is_Unloaded(p.m3))
        Printf_OLI(list, "%sN╬\\3╬r = -N╬\\c╬r = %.2lf kN,  M╬\\3╬r = -M╬\\c╬r = %.2lf kNm,  V╬\\3╬r = -V╬\\c╬r = %.2lf kN\n",
                   OLI_Line_Prefix, Shown(p.m3.N), Shown(p.m3.M, 1e-6), Shown(p.m3.V));
    if (!Is_Unloaded(p.m4))
        Printf_OLI(list, "%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = -(M╬\\d╬r+(V╬\\d╬r-N╬\\d╬r%stan(║))%st╬\\fc╬r/2) = %.2lf "
                         "kNm,  V╬\\4╬r = V╬\\d╬r = %.2lf kN\n",
                   OLI_Line_Prefix, Shown(p.m4.N), OLI_Times_Sign, OLI_Times_Sign, Shown(p.m4.M, 1e-6), Shown(p.m4.V));
    if (!Is_Unloaded(p.m2))
        Printf_OLI(list, "%sN╬\\2╬r = -N╬\\c2╬r = %.2lf kN,  M╬\\2╬r = -M╬\\c2╬r = %.2lf kNm,  V╬\\2╬r = V╬\\c2╬r = %.2lf kN\n",
                   OLI_Line_Prefix, Shown(p.m2.N), Shown(p.m2.M, 1e-6), Shown(p.m2.V));
}

// The format has to take the line prefix as a string and then exactly three doubles. The line is
// dropped only when all three forces are practically zero; the test uses the values in N, before
// conversion to kN.
void Print_Corner_Line(FILE* list, const char* format, double a, double b, double c)
{
    if (std::fabs(a) > 0.001 || std::fabs(b) > 0.001 || std::fabs(c) > 0.001)
        Printf_OLI(list, format, OLI_Line_Prefix, Shown(a), Shown(b), Shown(c));
}

// One boundary force with its two parts: "N_b1 = ..,  N_b2 = ..,  N_b = N_b1-N_b2 = .." (edge e).
void Print_Boundary_Parts(FILE* list, char e, double N1, double N2, double N)
{
    Printf_OLI(list, "%sN╬\\%c1╬r = %.2lf kN,  ", OLI_Line_Prefix, e, Shown(N1));
    Printf_OLI(list, "N╬\\%c2╬r = %.2lf kN,  ", e, Shown(N2));
    Printf_OLI(list, "N╬\\%c╬r = N╬\\%c1╬r-N╬\\%c2╬r = %.2lf kN\n", e, e, e, Shown(N));
}

// One line of a force (symbol N or T) at the four edges b, t, l, r, in kN.
void Print_Edge_Forces(FILE* list, char symbol, double b, double t, double l, double r)
{
    Printf_OLI(list, "%s%c╬\\b╬r = %.2lf kN,  %c╬\\t╬r = %.2lf kN,  %c╬\\l╬r = %.2lf kN,  %c╬\\r╬r = %.2lf kN\n",
               OLI_Line_Prefix, symbol, Shown(b), symbol, Shown(t), symbol, Shown(l), symbol, Shown(r));
}

// Expects a list that is not null and a record already computed by Calc_Shear_Panel_Forces. With
// the intermediate switch the boundary and shear forces appear with the terms they are made of,
// otherwise as one line per group.
void Print_Column_Panel_Details(FILE* list, const Shear_Panel_Record& p, int intermediate)
{
    Printf_OLI(list, "%sKnotenkräfte am Schubfeld:\n", OLI_Line_Prefix);
    Print_Corner_Line(list, "%sF╬\\b4╬r = %.2lf kN,  F╬\\t4╬r = %.2lf kN,  V╬\\4╬r = %.2lf kN\n", p.F_b4, p.F_t4, p.m4.V);
    Print_Corner_Line(list, "%sF╬\\r3╬r = %.2lf kN,  F╬\\l3╬r = %.2lf kN,  V╬\\b3╬r = %.2lf kN\n", p.F_r3, p.F_l3, p.V_b3);
    Print_Corner_Line(list, "%sF╬\\r2╬r = %.2lf kN,  F╬\\l2╬r = %.2lf kN,  V╬\\t2╬r = %.2lf kN\n", p.F_r2, p.F_l2, p.V_t2);
    Print_Corner_Line(list, "%sF╬\\b1╬r = %.2lf kN,  F╬\\t1╬r = %.2lf kN,  V╬\\1╬r = %.2lf kN\n", p.F_b1, p.F_t1, p.m1.V);
    Printf_OLI(list, "%sSchnittgrößen der Randsteifen:\n", OLI_Line_Prefix);
    if (intermediate) {
        Print_Boundary_Parts(list, 'b', p.N_b1, p.N_b2, p.N_b);
        Print_Boundary_Parts(list, 't', p.N_t1, p.N_t2, p.N_t);
        Print_Boundary_Parts(list, 'l', p.N_l1, p.N_l2, p.N_l);
        Print_Boundary_Parts(list, 'r', p.N_r1, p.N_r2, p.N_r);
    } else {
        Print_Edge_Forces(list, 'N', p.N_b, p.N_t, p.N_l, p.N_r);
    }
    Printf_OLI(list, "%sSchubfeldkräfte:\n", OLI_Line_Prefix);
    if (intermediate) {
        Printf_OLI(list, "%sT╬\\b╬r = -V╬\\b3╬r+N╬\\b╬r = %.2lf kN\n", OLI_Line_Prefix, Shown(p.T_b));
        Printf_OLI(list, "%sT╬\\t╬r = -V╬\\t2╬r-N╬\\t╬r = %.2lf kN\n", OLI_Line_Prefix, Shown(p.T_t));
        Printf_OLI(list, "%sT╬\\l╬r = V╬\\1╬r-N╬\\l╬r = %.2lf kN\n", OLI_Line_Prefix, Shown(p.T_l));
        Printf_OLI(list, "%sT╬\\r╬r = V╬\\4╬r+N╬\\r╬r = %.2lf kN\n", OLI_Line_Prefix, Shown(p.T_r));
    } else {
        Print_Edge_Forces(list, 'T', p.T_b, p.T_t, p.T_l, p.T_r);
    }
}

void Print_Panel_Heights(FILE* list, int detail, double h_b, double h_t, double h_l, double h_r)
{
    if (!list || detail < 1) return;
    Printf_OLI(list, "%sAbmessungen des Schubfelds", OLI_Line_Prefix);
    if (detail == 1) Printf_OLI(list, ": ");
    else Printf_OLI(list, " (am Anschnitt der Steifen): \n%s", OLI_Line_Prefix);
    Printf_OLI(list, "h╬\\b╬r = %.1lf mm, h╬\\t╬r = %.1lf mm, h╬\\l╬r = %.1lf mm, h╬\\r╬r = %.1lf mm\n", h_b, h_t, h_l, h_r);
}

// The column web panel of a bounded column (the steps after the requirement lines). Returns the
// failure flag; *U receives the largest utilisation or -1.
int Check_Column_Panel(Panel_Context& x, double* U)
{
    // Order of the work: plates at the edges, member forces, centre-line lengths l, clear lengths
    // h, then Calc_Shear_Panel_Forces and the checks of web, web plate weld and boundary
    // stiffeners. Later steps read what earlier ones put into p, and the angles may still change
    // while the lengths are formed.
    const Joint_Geometry_Record* g = x.g;
    Joint_Side_Result_Record* r = x.r;
    const Joint_Column_Record& col = g->column;
    const Profile_Record& c = col.profile;
    const Joint_Side_Record& S = g->side[x.side];
    const Joint_Beam_Record& B = r->beam_data;
    FILE* list = x.list;
    const int detail = x.detail;
    FILE* p2 = list && detail >= 2 ? list : nullptr;
    const bool both = g->sides == JOINT_SIDES_BOTH;
    const bool end_plate = S.joint_type == JOINT_END_PLATE;
    // Not the same as end_plate: every type other than welded counts as bolted. A one-sided bolted
    // joint of another type takes its panel lengths from the stiffener spacing but its corner
    // forces from the flange forces.
    const bool bolted = S.joint_type != JOINT_WELDED;

    // Stiffeners at the bottom (compression) and top edges.
    int present_c = 0, present_t = 0;
    double cut = 0, a_f = 0, a_w = 0;
    Plate_Record comp, tens;
    Get_Compression_Stiffener_Plate(g, x.side, r->mirrored, &present_c, &cut, &a_f, &a_w, &comp);
    Get_Tension_Stiffener_Plate(g, x.side, r->mirrored, &present_t, &cut, &a_f, &a_w, &tens);
    // A missing stiffener keeps thickness 0. Its area is then 0 whatever width is substituted
    // below, and the stiffener check reports -1.
    const double t_c = present_c ? comp.T : 0.0;
    const double b_c = present_c && comp.B >= 0.1 ? comp.B : Calc_Flange_Outstand(&c);
    // Width across the web and the plates on both sides of it: 10 mm web and 95 mm plates give 200
    // mm.
    const double L_c = c.T_W + 2 * b_c;
    // A bolted side uses the bottom stiffener's thickness and width for the top edge too; only a
    // welded side looks at its own tension stiffener.
    double t_1 = t_c, L_1 = L_c;
    if (!bolted) {
        t_1 = present_t ? tens.T : 0.0;
        // A pair of column stiffeners acts over t_w + 2 b; the tension plate of a frame corner over its width.
        L_1 = present_t ? (g->config == JOINT_FRAME_CORNER ? tens.B : c.T_W + 2 * tens.B) : 0.0;
    }
    // Reached when there is no tension stiffener or a frame corner's plate has no width: the
    // beam's top flange width is taken. This does not replace a missing thickness, which still
    // leads to area 0.
    if (L_1 < 0.1) L_1 = B.beam.B_FO;

    Shear_Panel_Record p{};
    p.alpha_bc = x.alpha_bc;
    p.alpha_tc = x.alpha_tc;
    p.t_w = Web_Thickness_With_One_Plate(c.T_W, col.web_plate_count, col.web_plate.T);
    if (col.web_plate_count >= 1) Print_Web_Plate_Line(list, detail, p.t_w);

    // Member forces ("Statik-Vorzeichen"); alpha: this beam's axis against the normal of the face.
    const double alpha = B.joint_angle * DEG;
    const double alpha_2 = r->alpha_2 * DEG;
    // The results refer to the face of the column, the panel corners to the middle of its flanges,
    // so V and the transverse part of N act over half a flange thickness. With M_d = 100 kNm, V_d
    // = 200 kN, N_d = 0 and T_FU = 20 mm, M4 = -(100 + 200 * 0.010) = -102 kNm.
    p.m1 = {-r->N_d2, (r->N_d2 * std::tan(alpha_2) - r->V_d2) * c.T_FO / 2 - r->M_d2, -r->V_d2};
    p.m4 = {-r->N_d, (r->N_d * std::tan(alpha) - r->V_d) * c.T_FU / 2 - r->M_d, r->V_d};
    p.m3 = {-r->N_c, -r->M_c, -r->V_c};
    p.m2 = {-r->N_c2, -r->M_c2, r->V_c2};

    // Node geometry.
    const double h_cf = c.H - (c.T_FO + c.T_FU) / 2;
    const double d_st = col.stiffener_spacing;
    if (!both) {
        double s_t = 0;
        if (end_plate) {
            p.l_t = h_cf;
            // The right edge is the lever arm of the end-plate connection instead of the stiffener
            // spacing. It depends on Lever_Arm_Approximate, which Check_Elastic_Shear_Panel has
            // set at this point. The top edge is taken as horizontal.
            p.l_r = Calc_Inner_Lever_Arm(g, x.side, r, nullptr, nullptr, nullptr, 0);
            p.alpha_tc = 0;
        } else {
            // Moves the stiffener spacing from the column face to the middle of the flange, where
            // inclined edges lie closer together or further apart. With equal angles the
            // correction is zero.
            p.l_r = d_st + c.T_FU * (std::tan(p.alpha_bc) - std::tan(p.alpha_tc)) / 2;
            p.l_t = h_cf / std::cos(p.alpha_tc);
            s_t = p.l_t * std::sin(p.alpha_tc);
        }
        p.l_b = h_cf / std::cos(p.alpha_bc);
        // The left edge follows from the right one by the rise of both sloping edges. For h_cf =
        // 280 mm, a top edge at 10 deg, a level bottom edge and l_r = 400 mm, l_l = 400 - 49.4 =
        // 350.6 mm. For an end plate s_t is still 0, matching its level top edge.
        p.l_l = p.l_r - s_t + p.l_b * std::sin(p.alpha_bc);
    } else {
        const double e = g->side_offset;
        // Difference in level between the two beams' top flange centre lines, seen from the side
        // being checked; the offset therefore changes sign with the side.
        const double delta = (x.side == 0 ? e : -e) + (r->other_t_fo - B.joint_section.T_FO) / 2;
        // Here the top edge joins the two different flange levels, so its slope is that difference
        // over the column depth: 30 mm over 300 mm gives 5.7 deg. The lengths below need this
        // angle, so it is set first.
        if ((g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD) && g->variant == 1 && c.H > 0)
            p.alpha_tc = std::atan(delta / c.H);
        // Printed at this point because M1 and M4 still refer to the beams' system axes; further
        // down they are shifted to the panel edges.
        if (p2 && x.intermediate) {
            Printf_OLI(p2, "%sSchnittgrößen in der Systemachse der Träger ╬S(Statik-Vorzeichen):\n", OLI_Line_Prefix);
            Print_Member_Line(p2, 1, p.m1);
            Print_Member_Line(p2, 4, p.m4);
            Printf_OLI(p2, "%sWinkel am Knotenfeld: ║╬\\tc╬r = %.2lf°,  ║╬\\bc╬r = %.2lf°\n", OLI_Line_Prefix,
                       p.alpha_tc / DEG, p.alpha_bc / DEG);
        }
        p.l_b = h_cf / std::cos(p.alpha_bc);
        p.l_t = h_cf / std::cos(p.alpha_tc);
        const double sigma = std::tan(p.alpha_tc) + std::tan(p.alpha_bc);
        double d = d_st, u;
        const double a_m = Calc_Member_Axis_Distance(&S, 0);
        if (x.side == 0) {
            // A negative offset shortens the panel on either side: with e = -20 mm and equal
            // flanges, delta is -20 on side 0 and +20 on side 1, and both branches arrive at d_st
            // - 20.
            if (e < 0) d += delta;
            p.l_r = d - c.T_FU * sigma / 2;
            p.l_l = p.l_r + p.l_b * std::sin(p.alpha_bc) - p.l_t * std::sin(p.alpha_tc);
            // u is the height of this beam's axis above the lower stiffener; d_st - u below is
            // accordingly its depth under the upper one. The following lines carry it through the
            // end plate and then, as w, on to the column's own axis along the beam's slope.
            u = col.top_stiffener_position + d_st - a_m;
        } else {
            if (e < 0) d -= delta;
            p.l_l = d + c.T_FU * sigma / 2;
            p.l_r = p.l_l + p.l_t * std::sin(p.alpha_tc) - p.l_b * std::sin(p.alpha_bc);
            u = col.top_stiffener_position + d_st - (a_m + e);
        }
        if (end_plate) u -= S.end_plate.T * std::tan(alpha);
        const double w = u - (c.H - c.Z_S) * std::tan(alpha);
        const double o = Calc_Beam_Axis_Offset(g);
        // q is the same height for the beam on the opposite side, reached from the column axis
        // along that beam's slope alpha_2 and the offset o between the system lines. Offsets and
        // the roles of left and right reverse with the side, so the two branches have to be
        // changed together.
        double q = c.Z_S * std::tan(alpha_2), c_4, c_1;
        if (x.side == 1) {
            q += o + w;
            c_4 = d_st - u - (e > 0 ? e : 0) - c.T_FU * sigma / 2;
            c_1 = d_st - q + (e < 0 ? e : 0);
        } else {
            q += w - o;
            c_4 = d_st - u + (e < 0 ? e : 0) - c.T_FU * sigma / 2;
            c_1 = d_st - q - (e > 0 ? e : 0);
        }
        c_1 += c.T_FO * sigma / 2;
        // Moves the normal force from the beam axis to the middle of the edge, so that the corner
        // forces follow the lever rule. With N4 = 100 kN, l_r = 400 mm and c_4 = 300 mm, M4 grows
        // by 10 kNm; F_b4 becomes 25 + 50 = 75 kN and F_t4 = 25 kN.
        p.m4.M += p.m4.N * (c_4 - p.l_r / 2);
        p.m1.M += p.m1.N * (c_1 - p.l_l / 2);
    }
    // Hands the shifted moment to the beam panel. It has to stay behind the shift and ahead of the
    // failure return below, so that the beam panel has the value even if this panel cannot be
    // computed.
    x.m4 = p.m4;
    Print_Member_Forces(list, detail, both, p);
    if (p2) {
        Printf_OLI(p2, "%sAbmessungen des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf mm,  l╬\\l╬r = %.1lf mm,  "
                       "l╬\\r╬r = %.1lf mm\n",
                   OLI_Line_Prefix, p.l_b, p.l_t, p.l_l, p.l_r);
        if (end_plate && !both)
            Printf_OLI(p2, "%sgeschraubter Anschluss: l╬\\r╬r = z╬\\eq╬r' = %.1lf mm\n", OLI_Line_Prefix, p.l_r);
    }
    // Corner forces of a bolted side: the reduced flange forces.
    if (bolted && !both) {
        // Replaces the couple from M4 and N4 by the connection's own flange forces. The
        // compression force gets a minus sign because tension is positive in the panel; V4 is
        // still taken from the member.
        p.given_F4 = 1;
        p.F_t4 = Calc_Tension_Flange_Force(g, x.side, r, nullptr, 0);
        p.F_b4 = -Calc_Compression_Flange_Force(g, x.side, r, nullptr, 0);
    }
    // Panel heights at the stiffener cut.
    const double h_w = c.H - c.T_FO - c.T_FU;
    p.h_b = h_w / std::cos(p.alpha_bc);
    p.h_t = h_w / std::cos(p.alpha_tc);
    if (end_plate && !both) {
        // Only half of the lower stiffener is deducted, since the upper end of l_r is given by the
        // lever arm and not by a plate. The other branch deducts half of both plates, measured
        // vertically: 12 mm each without inclination takes off 12 mm.
        p.h_r = p.l_r - t_c / 2;
        p.h_l = p.h_r + p.h_b * std::sin(p.alpha_bc) - p.h_t * std::sin(p.alpha_tc);
    } else {
        const double c_s = (t_1 / std::cos(p.alpha_tc) + t_c / std::cos(p.alpha_bc)) / 2;
        p.h_r = p.l_r - c_s;
        p.h_l = p.l_l - c_s;
    }
    if (Calc_Shear_Panel_Forces(&p)) {
        Print_Red(list, "Schubfeld nicht ermittelbar (Länge oder Stegdicke nicht positiv)");
        *U = -1.0;
        return 1;
    }
    if (p2) Print_Column_Panel_Details(p2, p, x.intermediate);
    Print_Panel_Heights(list, detail, p.h_b, p.h_t, p.h_l, p.h_r);
    Print_Panel_Stresses(list, detail, p.tau_b, p.tau_t, p.tau_l, p.tau_r);
    // The largest edge stress is kept for the weld of the web plate, which has to carry the same
    // shear flow.
    double tau_Ed = std::max({p.tau_b, p.tau_t, p.tau_l, p.tau_r});
    *U = Verify_Panel_Shear(list, detail, p.tau_b, p.tau_t, p.tau_l, p.tau_r, c.Material.Fy, x.joint->gamma_m.Gamma_M0);
    int failed = 0;
    double U_w = 0;
    // The weld gets the largest stress together with the shortest panel edge as its length. U_w is
    // preset to 0, because the check leaves it alone when no proof is needed.
    if (Check_Web_Plate_Weld(x.joint, x.side, r, tau_Ed, std::min({p.h_b, p.h_t, p.h_l, p.h_r}), &U_w, list, detail))
        failed = 1;
    *U = Merge_U(*U, U_w);
    if (!Opt_Stiffener_Proof(x.joint)) {
        // A stiffener is stressed by the difference N, its net force. A column flange runs on past
        // the panel and carries N1 at one corner and N2 at the other, so the larger of the two
        // counts and not their difference.
        const double s[] = {Stress(p.N_b, L_c * t_c), Stress(p.N_t, L_1 * t_1),
                            Stress(std::max(std::fabs(p.N_l1), std::fabs(p.N_l2)), c.B_FO * c.T_FO),
                            Stress(std::max(std::fabs(p.N_r1), std::fabs(p.N_r2)), c.B_FU * c.T_FU)};
        const double U_s = Verify_Boundary_Stiffeners(list, detail, s, c.Material.Fy, x.joint->gamma_m.Gamma_M0, 1);
        if (U_s < -0.001) failed = 1;
        *U = Merge_U(*U, U_s);
    }
    // The flag stands for a check that could not be carried out. A utilisation above 1 does not
    // set it and is passed on through *U.
    return failed;
}

void Print_Beam_Title(FILE* list, int detail)
{
    if (!list) return;
    if (detail >= 1)
        Printf_OLI(list, "%s╬HTrägersteg%s\n", OLI_Line_Prefix, detail >= 2 ? " als ideales Schubfeld" : "");
    else
        Printf_OLI(list, "%sTrägersteg:\n", OLI_Line_Prefix);
}

// The beam (haunch) web panel at the column. Returns the failure flag.
int Check_Beam_Panel(Panel_Context& x, bool column_examined, double* U)
{
    // Works like the column panel but takes over the moment of member 4 from it. All paths run to
    // the single return at the end, because the paragraph indent set here has to be taken back
    // there.
    const Joint_Geometry_Record* g = x.g;
    Joint_Side_Result_Record* r = x.r;
    const Joint_Beam_Record& B = r->beam_data;
    const Profile_Record& beam = B.beam;
    const Profile_Record& haunch = B.joint_section;
    const Profile_Record& c = g->column.profile;
    FILE* list = x.list;
    const int detail = x.detail;
    FILE* p1 = list && detail >= 1 ? list : nullptr;
    FILE* p2 = list && detail >= 2 ? list : nullptr;
    Print_Beam_Title(list, detail);
    const bool indented = p2 && column_examined;
    if (indented) Add_OLI_Para_Indent(0.3);

    Beam_Panel_Record p{};
    p.alpha_b = x.alpha_b;
    p.alpha_v = x.alpha_v;
    p.t_w = Web_Thickness_With_One_Plate(haunch.T_W, B.web_plate_count, B.web_plate.T);
    if (B.web_plate_count >= 1) Print_Web_Plate_Line(list, detail, p.t_w);
    // Only the moment is really taken over, including its shift at two-sided joints; N and V are
    // set again from the results. If the column panel was not examined, this is the value preset
    // by Check_Elastic_Shear_Panel.
    p.m4 = x.m4;
    p.m4.N = -r->N_d;
    p.m4.V = r->V_d;
    p.m5 = {-r->N_vd, -r->M_vd, r->V_vd};
    if (p1) {
        Printf_OLI(p1, "%sSchnittgrößen am Schubfeld ╬S(Statik-Vorzeichen):\n", OLI_Line_Prefix);
        if (detail == 1) {
            Printf_OLI(p1, "%sN╬\\4╬r = %.2lf kN,  M╬\\4╬r = %.2lf kNm,  V╬\\4╬r = %.2lf kN,  N╬\\5╬r = %.2lf kN,  "
                           "M╬\\5╬r = %.2lf kNm,  V╬\\5╬r = %.2lf kN\n",
                       OLI_Line_Prefix, Shown(p.m4.N), Shown(p.m4.M, 1e-6), Shown(p.m4.V), Shown(p.m5.N), Shown(p.m5.M, 1e-6),
                       Shown(p.m5.V));
        } else {
            Printf_OLI(p1, "%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = -(M╬\\d╬r+V╬\\d╬r%st╬\\fc╬r/2) = %.2lf kNm,  "
                           "V╬\\4╬r = V╬\\d╬r = %.2lf kN\n",
                       OLI_Line_Prefix, Shown(p.m4.N), OLI_Times_Sign, Shown(p.m4.M, 1e-6), Shown(p.m4.V));
            Printf_OLI(p1, "%sN╬\\5╬r = -N╬\\v,d╬r = %.2lf kN,  M╬\\5╬r = -M╬\\v,d╬r = %.2lf kNm,  V╬\\5╬r = V╬\\v,d╬r = "
                           "%.2lf kN\n",
                       OLI_Line_Prefix, Shown(p.m5.N), Shown(p.m5.M, 1e-6), Shown(p.m5.V));
        }
    }
    const double t_fc = c.T_FU;
    const double L_v = B.haunch_length;
    p.L_r = haunch.H + (haunch.T_FU - haunch.T_FO) / 2 - (std::tan(p.alpha_b) + std::tan(p.alpha_v)) * t_fc / 2;
    p.h_bf = beam.H - (beam.T_FO + beam.T_FU) / 2;
    p.h_b = L_v / std::cos(p.alpha_v);
    // The far end is cut square to the inclined beam, which shortens the top edge. For L_v = 600
    // mm, 10 deg and a depth below the flange of 300 mm: 609.3 - 52.9 = 556.4 mm. Without
    // inclination the edge equals L_v.
    p.h_t = L_v / std::cos(p.alpha_b) + (beam.T_FO - beam.H) * std::tan(p.alpha_b);
    p.h_l = haunch.H - haunch.T_FO - haunch.T_FU;
    p.h_r = beam.H - beam.T_FO - beam.T_FU;
    int failed = 0;
    if (Calc_Beam_Panel_Forces(&p)) {
        Print_Red(list, "Schubfeld nicht ermittelbar (Länge oder Stegdicke nicht positiv)");
        *U = -1.0;
        // Sets the flag instead of returning, so that the indent is still removed below.
        failed = 1;
    } else {
        if (p2) {
            // These two centre-line lengths are for the listing; the calculation uses the clear
            // edges h_b and h_t.
            const double l_b = (L_v + t_fc / 2) / std::cos(p.alpha_v);
            const double l_t = (L_v + t_fc / 2) / std::cos(p.alpha_b) + (beam.T_FO - beam.H) * std::tan(p.alpha_b);
            Printf_OLI(p2, "%sAbmessungen ", OLI_Line_Prefix);
            Printf_OLI(p2, "des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf mm,  l╬\\l╬r = %.1lf mm,  "
                           "l╬\\r╬r = %.1lf mm\n",
                       l_b, l_t, p.L_r, p.h_bf);
            Printf_OLI(p2, "%sKnotenkräfte am Schubfeld:\n", OLI_Line_Prefix);
            Printf_OLI(p2, "%sF╬\\b4╬r = %.2lf kN,  F╬\\t4╬r = %.2lf kN,  F╬\\b5╬r = %.2lf kN,  F╬\\t5╬r = %.2lf kN\n",
                       OLI_Line_Prefix, Shown(p.F_b4), Shown(p.F_t4), Shown(p.F_b5), Shown(p.F_t5));
            Printf_OLI(p2, "%sSchnittgrößen der Randsteifen:\n", OLI_Line_Prefix);
            Print_Edge_Forces(p2, 'N', p.N_b, p.N_t, p.N_l, p.N_r);
            Printf_OLI(p2, "%sSchubfeldkräfte:\n", OLI_Line_Prefix);
            Print_Edge_Forces(p2, 'T', p.T_b, p.T_t, p.T_l, p.T_r);
            Printf_OLI(p2, "%sAbmessungen des Schubfelds (am Anschnitt der Steifen):\n", OLI_Line_Prefix);
            Printf_OLI(p2, "%sh╬\\b╬r = %.1lf mm, h╬\\t╬r = %.1lf mm, h╬\\l╬r = %.1lf mm, h╬\\r╬r = %.1lf mm\n",
                       OLI_Line_Prefix, p.h_b, p.h_t, p.h_l, p.h_r);
        }
        Print_Panel_Stresses(list, detail, p.tau_b, p.tau_t, p.tau_l, p.tau_r);
        *U = Verify_Panel_Shear(list, detail, p.tau_b, p.tau_t, p.tau_l, p.tau_r, haunch.Material.Fy,
                                x.joint->gamma_m.Gamma_M0);
        if (!Opt_Stiffener_Proof(x.joint)) {
            // Right edge: the end plate of a bolted beam splice, else the column's compression stiffener.
            double t_2, L_2;
            if (Has_Beam_Endplate_Splice_Edge(g, x.side, B)) {
                t_2 = B.beam_splice_plate.T;
                L_2 = B.beam_splice_plate.B;
            } else {
                int present = 0;
                double cut = 0, a_f = 0, a_w = 0;
                Plate_Record comp;
                Get_Compression_Stiffener_Plate(g, x.side, r->mirrored, &present, &cut, &a_f, &a_w, &comp);
                t_2 = present ? comp.T : 0.0;
                L_2 = c.T_W + 2 * (present && comp.B >= 0.1 ? comp.B : Calc_Flange_Outstand(&c));
            }
            // Bottom edge: the haunch flange; top edge: the beam's top flange; left edge: the
            // column flange with the larger of its two corner components; right edge: the plate
            // chosen above. A missing right-hand plate gives area 0 and thus an unverifiable
            // result.
            const double s[] = {
                Stress(p.N_b, B.haunch_flange_width * B.haunch_flange_thickness), Stress(p.N_t, beam.B_FO * beam.T_FO),
                Stress(std::max(std::fabs(std::tan(p.alpha_b) * p.F_t4), std::fabs(std::tan(p.alpha_v) * p.F_b4)),
                       c.B_FU * c.T_FU),
                Stress(p.N_r, t_2 * L_2)};
            const double U_s = Verify_Boundary_Stiffeners(list, detail, s, c.Material.Fy, x.joint->gamma_m.Gamma_M0, 0);
            if (U_s < -0.001) failed = 1;
            *U = Merge_U(*U, U_s);
        }
        // The weld of the beam's web plate: its strength is reported.
        const double a = B.web_plate_weld;
        // A web plate without a thickness of its own counts as thick as the beam web.
        const double t_s = B.web_plate.T < 0.001 ? beam.T_W : B.web_plate.T;
        if (B.web_plate_count >= 1 && a > 0.1 && a < t_s - 0.001) {
            Plate_Record web;
            Init_Plate(&web);
            Copy_Material(&haunch.Material, &web.Material);
            web.T = beam.T_W;
            const int method = Opt_Weld_Method(x.joint);
            // Strength per metre of joint in N/m. Method 1 counts two welds of thickness a: with a
            // = 4 mm and 207.8 N/mm² it gives 2000 * 4 * 207.8 = 1662400 N/m, printed as 1662.40
            // kN/m. The other method uses sqrt 2 times a with the strength of the first condition.
            // The value does not enter *U.
            const double F_w_Rd =
                method == 1 ? 2000.0 * a * Calc_Weld_Shear_Strength(&web, &B.web_plate, x.joint->gamma_m.Gamma_M2, p1, detail)
                            : 1000.0 * std::sqrt(2.0) * a *
                                  Calc_Weld_Strength_Cond1(&web, &B.web_plate, x.joint->gamma_m.Gamma_M2, p1, detail);
            if (list) {
                Printf_OLI(list, "%sZugtragfähigkeit der Schweißnähte:  F╬\\w,Rd╬r", OLI_Line_Prefix);
                if (p1) {
                    if (method == 1) Printf_OLI(list, " = 2%sf╬\\vw,d╬r%sa", OLI_Times_Sign, OLI_Times_Sign);
                    else Printf_OLI(list, " = 2╬/1/2%sf╬\\1w,d╬r%sa", OLI_Times_Sign, OLI_Times_Sign);
                }
                Printf_OLI(list, " = %.2lf kN/m", F_w_Rd * 0.001);
                if (p2) Printf_OLI(list, ",  a = %.1lf mm", a);
                Printf_OLI(list, "\n");
            }
        }
    }
    if (indented) Add_OLI_Para_Indent(-0.3);
    return failed;
}

} // namespace

// Decides which of the two web panels can be examined, sets the edge angles, runs the column panel
// before the beam panel and merges both utilisations into the side's results. With a null list it
// computes the same without output. Returns 1 when a check failed to be carried out or the merged
// utilisation lies below U_FAILED_LIMIT, otherwise 0.
int Check_Elastic_Shear_Panel(Joint_Record* joint, int side, Load_Case_Result_Record* case_results, FILE* list,
                              int detail, int intermediate)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    Joint_Side_Result_Record* r = &case_results->side[side];
    const Joint_Beam_Record& B = r->beam_data;
    const Joint_Column_Record& col = g->column;
    const Profile_Record& c = col.profile;
    FILE* p1 = list && detail >= 1 ? list : nullptr;

    // Decisions.
    const bool column_exists = g->config != JOINT_BEAM_SPLICE;
    const bool column_bounded = Is_Column_Web_Panel_Bounded(col);
    const bool corner_1 = g->config == JOINT_FRAME_CORNER && g->variant == 1;
    const bool haunch = B.haunch_present != 0;
    const bool beam_bounded = Is_Beam_Web_Panel_Bounded(g, side, B);
    const bool beam_wanted = Is_Beam_Web_Panel_Wanted(joint, B);
    // A splice has no column flange and no stiffener at the beam panel's right edge: its beam panel
    // cannot be formed, and nothing is written for it.
    const bool beam_examined = beam_wanted && beam_bounded && column_exists;
    // Leaves before the heading is printed and before the lever arm switch is set; the side's
    // utilisation stays unchanged.
    if (!column_exists && !beam_examined) return 0;

    Panel_Context x{joint, g, side, r, list, detail, intermediate, 0, 0, 0, 0, {}};
    // Other joints keep all angles at 0, so their panel edges are horizontal unless
    // Check_Column_Panel derives a slope from different flange levels.
    if (corner_1) {
        x.alpha_b = B.beam_inclined ? B.beam_angle * DEG : 0.0;
        x.alpha_v = haunch && !B.beam.Rolled ? B.haunch_angle * DEG : x.alpha_b;
    }
    // The bottom edge follows the beam only with inclined stiffeners; the top edge always.
    x.alpha_bc = col.stiffeners_inclined ? x.alpha_b : 0.0;
    x.alpha_tc = x.alpha_b;
    // In a mirrored case top and bottom change places: the top edge now obeys the rule for
    // inclined stiffeners, and the bottom edge takes the haunch angle, or the beam angle without a
    // haunch.
    if (corner_1 && r->mirrored) {
        x.alpha_tc = col.stiffeners_inclined ? x.alpha_b : 0.0;
        x.alpha_bc = haunch ? B.haunch_angle * DEG : x.alpha_b;
    }
    {
        const double alpha = B.joint_angle * DEG;
        // Preset for the beam panel, which may be examined although the column panel is not
        // bounded and so does not supply the moment.
        x.m4 = {-r->N_d, (r->N_d * std::tan(alpha) - r->V_d) * c.T_FU / 2 - r->M_d, r->V_d};
    }

    // The end-plate side's lever arm and flange forces take two tension rows, not z_eq of all rows.
    Lever_Arm_Approximate = 1;
    int failed = 0;
    double U = 0.0;
    if (list) {
        End_OLI_Paragraph(list);
        Print_OLI_Heading(list, Joint_Heading_Level, "Elastischer Schubfeldnachweis");
        if (detail >= 1) Add_OLI_Para_Space(0.3);
    }
    bool column_examined = false;
    if (column_exists) {
        if (list) {
            if (detail >= 1)
                Printf_OLI(list, "%s╬HStützensteg%s\n", OLI_Line_Prefix,
                           detail >= 2 && g->side[side].joint_type == JOINT_WELDED ? " als ideales Schubfeld" : "");
            else
                Printf_OLI(list, "%sStützensteg:\n", OLI_Line_Prefix);
        }
        const bool indent = list && detail >= 2 && beam_examined;
        if (indent) Add_OLI_Para_Indent(0.3);
        // An unbounded column web has no panel to compute. The report decides whether this is a
        // failure; U stays at its neutral 0 and the beam panel is still examined.
        if (!column_bounded) {
            if (Report_Unbounded_Column_Panel(joint, list, detail, "Schubfeldnachweis", "Schubfelds")) failed = 1;
        } else {
            column_examined = true;
            if (p1) {
                Print_Stiffener_Requirement(joint, list);
                Printf_OLI(list, "%sAnforderungen an das Schubfeld: ", OLI_Line_Prefix);
                // A hint for the reader of the listing only: a web that needs a buckling proof
                // changes neither U nor the failure flag here.
                if (Opt_Web_Buckling(joint))
                    Printf_OLI(list, "s. Beulnachweis\n");
                else if (Check_Web_Shear_Buckling(c.H - c.T_FO - c.T_FU, c.T_W, c.Material.Fy, c.Material.E, nullptr, 0))
                    Printf_OLI(list, "Beulnachweis erforderlich %s\n", Get_OLI_Mark_Blue_Alert());
                else
                    Printf_OLI(list, "\n");
            }
            double U_c = 0;
            if (Check_Column_Panel(x, &U_c)) failed = 1;
            U = Merge_U(U, U_c);
        }
        if (indent) Add_OLI_Para_Indent(-0.3);
    }
    if (beam_examined) {
        double U_b = 0;
        if (Check_Beam_Panel(x, column_examined, &U_b)) failed = 1;
        U = Merge_U(U, U_b);
    } else if (beam_wanted && !beam_bounded && list) {
        Print_Beam_Title(list, detail);
        Report_Unbounded_Beam_Panel(list, "Schubfelds");
    }

    // Merges into the value already in the record, so a greater or failed earlier result survives.
    // The side's overall utilisation is updated afterwards, from this merged value.
    r->U_Shear_Panel = Merge_U(r->U_Shear_Panel, U);
    Merge_Side_Utilisation(case_results, side, r->U_Shear_Panel);
    if (r->U_Shear_Panel < U_FAILED_LIMIT) failed = 1;
    if (list) Add_OLI_Para_Space(0.3);
    // The switch lies outside this function and must be taken back on the way out, otherwise later
    // lever arm calculations would go on using the approximation. A return added between setting
    // it and this line has to do the same.
    Lever_Arm_Approximate = 0;
    return failed;
}
