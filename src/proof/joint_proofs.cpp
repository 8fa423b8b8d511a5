// Proofs of one joint side for one load case (EN 1993-1-8 6.2.7, 6.2.2, 6.2.6.1; EN 1993-1-1
// 6.2.6): the joint's resistances against the design forces, then the further proofs, then the
// result section with the governing U of the side and every failed or undeterminable proof.

#include "proof/joint_proofs.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>

#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "listlayout/oli_layout.h"
#include "joint/lever_arm.h"
#include "proof/cut_resistance.h"
#include "proof/further_proofs.h"
#include "proof/neck_weld_proof.h"
#include "proof/proof_clauses.h"
#include "joint/joint_heading_level.h"
#include "joint/load_case_results.h"
#include "proof/proof_options.h"
#include "base/printed_terms.h"
#include "base/utilisation_rule.h"
#include "proof/web_shear_proof.h"

namespace {

constexpr double DEG = 0.017453292519943295;

struct Proof_Run {
    Joint_Record* joint;
    int side;
    Load_Case_Result_Record* results;
    Joint_Side_Result_Record* r;
    const char* member;      // "Träger" unless the caller names another member
    FILE* list;
    int depth;
    int unit_case;           // 1 to 6 in a resistance run's unit case, else 0
    bool Verbose() const { return list && depth >= 2; }
};

void Print_Prefix(const Proof_Run& p) { Printf_OLI(p.list, "%s", OLI_Line_Prefix); }

// "<symbols> = U  <=  1  ok" with the figure of the stored value, and the clause it checks when the
// print control asks for the code references.
void Print_Ratio_Line(const Proof_Run& p, const char* symbols, double U, const char* clause)
{
    Print_Proof_Line(p.joint, p.list, clause, "%s = %s", symbols, Get_Utilisation_Proof_Text(U).c_str());
}

// The decimals the load lines print M_Ed (kNm), N_Ed and V_Ed (kN) with, and the resistance lines
// M_j,Rd, ΣF_tr,Rd*, N_j,c,Rd and V_j,Rd.
constexpr int PRINTED_LOAD_DECIMALS = 2, PRINTED_RESISTANCE_DECIMALS = 1;

// A ratio line whose load E and resistance R (printed units) stand on earlier lines: where their
// figures there do not give the value U shows (a resistance of 118.4 kNm beside a U of 1.0003), the
// line names the two figures with the digits that do ("118.45/118.418"), so that its U and verdict
// follow from what it prints.
// R_decimals: those of the resistance's own line.
void Print_Quotient_Line(const Proof_Run& p, const char* symbols, double E, double R, double U, const char* clause,
                         int R_decimals = PRINTED_RESISTANCE_DECIMALS)
{
    if (!p.list) return;
    const Printed_Pair q = Get_Printed_Quotient(E, PRINTED_LOAD_DECIMALS, R, R_decimals, U);
    if (q.a_decimals == PRINTED_LOAD_DECIMALS && q.b_decimals == R_decimals) {
        Print_Ratio_Line(p, symbols, U, clause);
        return;
    }
    Print_Proof_Line(p.joint, p.list, clause, "%s = %.*lf/%.*lf = %s", symbols, q.a_decimals, E, q.b_decimals, R,
                     Get_Utilisation_Proof_Text(U).c_str());
}

// The design forces of the resistance proof.
struct Proof_Forces {
    double alpha;       // rad
    double z_bu;
    double N_b, M_Ed, N_d, V_d, M, F_fl;
    double V_cw, V_bw;
    double N5, N_pl_Rd, limit;
    bool bending;
};

double Zero_Small(double x) { return std::fabs(x) < 0.01 ? 0.0 : x; }

Proof_Forces Collect_Forces(const Proof_Run& p)
{
    const Joint_Geometry_Record* g = &p.joint->geometry;
    const Joint_Side_Record* s = &g->side[p.side];
    Proof_Forces f{};
    f.alpha = p.r->beam_data.joint_angle * DEG;
    Lever_Arm_Approximate = 0;
    Calc_Inner_Lever_Arm(g, p.side, p.r, nullptr, &f.z_bu, nullptr, 0);
    if (s->joint_type == JOINT_END_PLATE) f.z_bu -= std::tan(f.alpha) * s->end_plate.T;
    f.N_b = Zero_Small(p.r->N_d * std::cos(f.alpha) + p.r->V_d * std::sin(f.alpha));
    f.M = Zero_Small(p.r->M_d);
    f.M_Ed = Zero_Small(p.r->M_d - p.r->N_d * f.z_bu);
    f.N_d = Zero_Small(p.r->N_d);
    f.V_d = Opt_Shear_Force(p.joint) ? std::fabs(Zero_Small(p.r->V_d)) : 0.0;
    f.F_fl = s->joint_type == JOINT_FLANGE_CLEATS ? Zero_Small(std::fmax(p.r->N_bt, p.r->N_bc)) : 0.0;
    if (p.r->V_wp_Rd_joint > 0.01 && g->config != JOINT_BEAM_SPLICE)
        f.V_cw = std::fabs(Calc_Column_Web_Shear(g, p.side, p.results, p.list, 0));
    f.V_cw = Zero_Small(f.V_cw);
    f.V_bw = std::fabs(Zero_Small(p.r->V_bw));
    return f;
}

bool Any_Force(const Proof_Forces& f)
{
    return std::fabs(f.N_d) > 0.001 || std::fabs(f.M_Ed) > 0.001 || f.V_cw > 0.001 || f.V_d > 0.001 ||
           f.F_fl > 0.001 || f.V_bw > 0.001;
}

void Print_Column_Web_Derivation(const Proof_Run& p, bool note)
{
    Print_Prefix(p);
    Printf_OLI(p.list, "%sSchubkraft: ", OLI_Line_Prefix);
    if (p.joint->geometry.config != JOINT_BEAM_SPLICE) Calc_Column_Web_Shear(&p.joint->geometry, p.side, p.results, p.list, 1);
    if (note) Printf_OLI(p.list, "%s" OLI_SMALL "im Stützensteg\n", OLI_Line_Prefix);
}

void Print_MNV_Branch(const Proof_Run& p, const Proof_Forces& f)
{
    if (!p.list) return;
    const Joint_Side_Result_Record* r = p.r;
    if (p.depth >= 2) {
        Printf_OLI(p.list, "%sresultierende Zugkraft F" OLI_SUB "t" OLI_RST " = %.1lf kN  bei  h" OLI_SUB "t" OLI_RST " = %.1lf mm\n",
                   OLI_Line_Prefix, r->mnv_F_tension * 0.001, r->mnv_z_tension);
        Printf_OLI(p.list, "%sresultierende Druckkraft F" OLI_SUB "c" OLI_RST " = %.1lf kN", OLI_Line_Prefix, r->mnv_F_compression * 0.001);
        if (std::fabs(r->mnv_z_compression) > 0.1) Printf_OLI(p.list, "  bei  h" OLI_SUB "c" OLI_RST " = %.1lf mm", r->mnv_z_compression);
        Printf_OLI(p.list, "\n");
        if (f.V_cw > 0.001) Print_Column_Web_Derivation(p, true);
        Add_OLI_Para_Space(0.3);
        Printf_OLI(p.list, "%s" OLI_HEAD "Gesamttragfähigkeit" OLI_RST " (MNV-Interaktion)\n", OLI_Line_Prefix);
    } else if (p.depth == 1) {
        if (f.V_cw > 0.001) Print_Column_Web_Derivation(p, false);
    } else if (f.V_cw > 0.001) {
        Printf_OLI(p.list, "%sV" OLI_SUB "c,w,Ed" OLI_RST " = %.2lf kN\n", OLI_Line_Prefix, f.V_cw * 0.001);
    }
    Print_Ratio_Line(p, "U" OLI_SUB "MNV" OLI_RST, p.r->U_Bending, CLAUSE_MNV);
}

void Print_Label(const Proof_Run& p, const char* label)
{
    if (p.depth >= 1) Printf_OLI(p.list, "%s", label);
}

void Print_Note(const Proof_Run& p, const char* note)
{
    if (p.depth >= 2) Printf_OLI(p.list, "%s" OLI_SMALL "%s\n", OLI_Line_Prefix, note);
}

// The design forces of the bending branch, as the list shows them.
void Print_Design_Forces(const Proof_Run& p, const Proof_Forces& f)
{
    FILE* l = p.list;
    const double abs_N_b = std::fabs(f.N_b);
    if (f.N5 > 0.001 && abs_N_b > 0.001) {
        Print_Prefix(p);
        Print_Label(p, "Normalkraft: " OLI_TAB);
        Printf_OLI(l, "N" OLI_SUB "b,Ed" OLI_RST);
        if (p.depth >= 1) {
            if (std::fabs(p.r->beam_data.joint_angle) <= 0.1) Printf_OLI(l, " = |N" OLI_SUB "d" OLI_RST "|");
            else Printf_OLI(l, " = |N" OLI_SUB "d" OLI_RST "%scos(" SYM_ALPHA ") + V" OLI_SUB "d" OLI_RST "%ssin(" SYM_ALPHA ")|", OLI_Times_Sign, OLI_Times_Sign);
        }
        const Printed_Check c = Get_Printed_Check_LE(abs_N_b * 0.001, 2, f.N5 * 0.001, 2, abs_N_b > f.limit);
        Printf_OLI(l, " = %.*lf kN  %s  5%%%sN" OLI_SUB "pl,Rd" OLI_RST, c.a_decimals, abs_N_b * 0.001, c.sign, OLI_Times_Sign);
        if (p.depth >= 1) Printf_OLI(l, " = %.*lf kN", c.b_decimals, f.N5 * 0.001);
        if (std::fabs(f.M) > 0.001) {
            if (f.N_b > f.limit) Printf_OLI(l, "  " SYM_ARROW "  Biege-/Drucktragfähigkeit");
            else if (f.N_b < -f.limit) Printf_OLI(l, "  " SYM_ARROW "  Biege-/Zugtragfähigkeit");
            else if (p.depth >= 1) Printf_OLI(l, "  " SYM_ARROW "  Biegetragfähigkeit");
        }
        Printf_OLI(l, "\n");
        if (p.depth >= 2) {
            Printf_OLI(l, "%s" OLI_SMALL "bzgl. der %sachse", OLI_Line_Prefix, p.member);
            Printf_OLI(l, OLI_RST OLI_TAB "  mit  N" OLI_SUB "pl,Rd" OLI_RST " = A" OLI_SUB "b" OLI_RST "%sf" OLI_SUB "yb" OLI_RST
                       " / " SYM_GAMMA OLI_SUB "M0" OLI_RST " = %.2lf kN\n", OLI_Times_Sign, f.N_pl_Rd * 0.001);
        }
    }
    if (std::fabs(f.N_d) > 0.001 && abs_N_b > f.limit) {
        Print_Prefix(p);
        Print_Label(p, "Normalkraft: " OLI_TAB);
        Printf_OLI(l, "N" OLI_SUB "Ed" OLI_RST " = |N" OLI_SUB "d" OLI_RST "| = %.2lf kN\n", std::fabs(f.N_d) * 0.001);
        Print_Note(p, "senkr. z. Anschlussebene");
    }
    if (f.bending) {
        Print_Prefix(p);
        Print_Label(p, "Biegemoment: " OLI_TAB);
        if (std::fabs(f.M_Ed - p.r->M_d) < 0.001) {
            Printf_OLI(l, "M" OLI_SUB "Ed" OLI_RST " = M" OLI_SUB "d" OLI_RST " = %.2lf kNm\n", f.M_Ed * 1e-6);
            Print_Note(p, "senkr. z. Anschlussebene");
        } else {
            Printf_OLI(l, "M" OLI_SUB "Ed" OLI_RST " = M" OLI_SUB "d" OLI_RST " - N" OLI_SUB "d" OLI_RST "%sz" OLI_SUB "bu" OLI_RST " = %.2lf kNm",
                       OLI_Times_Sign, f.M_Ed * 1e-6);
            if (p.depth >= 1) Printf_OLI(l, ",  z" OLI_SUB "bu" OLI_RST " = %.1lf mm", f.z_bu);
            Printf_OLI(l, "\n");
            Print_Note(p, "bzgl. des Druckpunkts");
        }
    }
    if (f.V_d > 0.001) {
        Print_Prefix(p);
        Print_Label(p, "Querkraft: " OLI_TAB);
        Printf_OLI(l, "V" OLI_SUB "Ed" OLI_RST " = |V" OLI_SUB "d" OLI_RST "| = %.2lf kN\n", f.V_d * 0.001);
        Print_Note(p, "paral. z. Anschlussebene");
    }
    if (f.F_fl > 0.001) {
        Print_Prefix(p);
        if (p.depth >= 1) Printf_OLI(l, "Normalkraft im %sflansch: " OLI_TAB, p.member);
        Printf_OLI(l, "N" OLI_SUB "b,Ed" OLI_RST " = max(N" OLI_SUB "b,t" OLI_RST ",N" OLI_SUB "b,c" OLI_RST ") = %.2lf kN\n", f.F_fl * 0.001);
    }
    if (f.V_cw > 0.001) {
        if (p.depth >= 1) {
            Print_Prefix(p);
            Printf_OLI(l, "Schubkraft: " OLI_TAB);
            if (p.joint->geometry.config != JOINT_BEAM_SPLICE) Calc_Column_Web_Shear(&p.joint->geometry, p.side, p.results, l, 1);
            Print_Note(p, "im Stützensteg");
        } else {
            Printf_OLI(l, "%sV" OLI_SUB "c,w,Ed" OLI_RST " = %.2lf kN\n", OLI_Line_Prefix, f.V_cw * 0.001);
        }
    }
    if (f.V_bw > 0.001) {
        Print_Prefix(p);
        Print_Label(p, "Schubkraft: " OLI_TAB);
        Printf_OLI(l, "V" OLI_SUB "b,w,Ed" OLI_RST " = %.2lf kN\n", f.V_bw * 0.001);
        Print_Note(p, "im Trägersteg");
    }
    if (p.depth >= 1) Add_OLI_Para_Space(0.3);
}

// Bending, tension and compression of the side (EN 1993-1-8 6.2.7.1(2), 6.2.7.2); a normal force
// up to 5 % of N_pl,Rd of the beam is neglected (6.2.7.1(2)). Returns 1 when a needed resistance
// is missing.
int Check_Bending(const Proof_Run& p, Proof_Forces& f)
{
    Joint_Side_Result_Record* r = p.r;
    const Profile_Record& b = r->beam_data.joint_section;
    const double gamma_M0 = p.joint->gamma_m.Gamma_M0;
    f.N_pl_Rd = std::fabs(f.N_b) > 0.001 && gamma_M0 > 0 ? b.A * b.Material.Fy / gamma_M0 : 0.0;
    f.N5 = 0.05 * f.N_pl_Rd;
    const int state = r->load_kind;
    if ((state == 2 && Get_Bending_In_Tension_State()) || (state == 1 && Get_Bending_In_Compression_State())) {
        f.limit = 0.001;
        f.N5 = 0.0;
        f.M_Ed = f.M;
        f.bending = std::fabs(f.M) > 0.001;
    } else if (state == 1 || state == 2) {
        f.limit = 0.001;
        f.N5 = 0.0;
        f.M_Ed = 0.0;
        f.bending = false;
    } else {
        f.limit = f.N5 + 0.001;
        if (std::fabs(f.N_b) > f.limit) {
            f.M_Ed = f.M;
            f.bending = std::fabs(f.M) > 0.001;
        } else {
            f.bending = std::fabs(f.M_Ed) > 0.001;
        }
    }
    if (p.list && (f.V_cw > 0.001 || f.V_d > 0.001 || std::fabs(f.N_d) > 0.001 || f.F_fl > 0.001 || f.bending))
        Print_Design_Forces(p, f);
    // A negative moment about the centre of compression counts as none.
    if (f.M_Ed < 0.001) f.M_Ed = 0.0;
    const bool failed = (r->M_j_Rd < 0.001 && f.M_Ed > 0.001) || (r->N_j_t_Rd < 0.001 && f.N_d < -0.001) ||
                        (r->N_j_c_Rd < 0.001 && f.N_d > 0.001);
    if (r->M_j_Rd >= 0.001 && std::fabs(f.N_b) < f.limit) f.N_d = 0.0;
    if (failed) {
        r->U_Bending = -1.0;
        if (p.list) {
            Print_OLI_Red_Line(p.list, OLI_HEAD "Tragfähigkeit nicht vorhanden");
            Add_OLI_Para_Space(0.3);
        }
        return 1;
    }
    const double U_M = Ratio_Utilisation(f.M_Ed, r->M_j_Rd);
    const double U_t = f.N_d < -0.001 ? Ratio_Utilisation(std::fabs(f.N_d), r->N_j_t_Rd) : 0.0;
    const double U_c = f.N_d > 0.001 ? Ratio_Utilisation(std::fabs(f.N_d), r->N_j_c_Rd) : 0.0;
    const char* title = nullptr;
    if (U_t > 0.001 && U_M > 0.001) {
        r->U_Bending = Round_Utilisation(U_M + U_t);
        title = "Biege-/Zugtragfähigkeit";
    } else if (U_c > 0.001 && U_M > 0.001) {
        r->U_Bending = Round_Utilisation(U_M + U_c);
        title = "Biege-/Drucktragfähigkeit";
    } else if (U_M > 0.001) {
        r->U_Bending = U_M;
        title = "Biegetragfähigkeit";
    } else if (U_t > 0.001) {
        r->U_Bending = U_t;
        title = "Zugtragfähigkeit";
    } else if (U_c > 0.001) {
        r->U_Bending = U_c;
        title = "Drucktragfähigkeit";
    }
    if (!title || !p.list) return 0;
    if (p.Verbose()) Printf_OLI(p.list, "%s" OLI_HEAD "%s\n", OLI_Line_Prefix, title);
    const double U = r->U_Bending, N_part = U_t > 0.001 ? U_t : U_c;
    // The tension resistance of the case is the sum of its rows' F_tr,Rd*, as its resistance lines name it.
    const std::string N_ratio = std::string("N" OLI_SUB "Ed" OLI_RST "/") + (U_t > 0.001 ? SYM_F_TR_RD_SUM : "N" OLI_SUB "j,c,Rd" OLI_RST);
    if (N_part > 0.001 && U_M > 0.001) {
        // The two ratios with the decimals whose sum gives the value U shows ("0.265 + 0.7354 =
        // 1.0004 (als kleinste Zahl über 1: 1.001)", a sum above 1 shown above it).
        Printed_Term t[2] = {{N_part, UTILISATION_DECIMALS}, {U_M, UTILISATION_DECIMALS}};
        Choose_Term_Decimals(2, t, [](const double* v) { return v[0] + v[1]; }, U, Get_Utilisation_Shown_Value);
        Print_Proof_Line(p.joint, p.list, CLAUSE_BENDING_NORMAL,
                         "%s + M" OLI_SUB "Ed" OLI_RST "/M" OLI_SUB "j,Rd" OLI_RST " = %.*lf + %.*lf = %s", N_ratio.c_str(),
                         t[0].decimals, N_part, t[1].decimals, U_M, Get_Utilisation_Proof_Text(U).c_str());
    }
    else if (U_M > 0.001)
        Print_Quotient_Line(p, "M" OLI_SUB "Ed" OLI_RST "/M" OLI_SUB "j,Rd" OLI_RST, f.M_Ed * 1e-6, r->M_j_Rd * 1e-6, U,
                            CLAUSE_BENDING);
    else
        Print_Quotient_Line(p, N_ratio.c_str(), std::fabs(f.N_d) * 0.001, (U_t > 0.001 ? r->N_j_t_Rd : r->N_j_c_Rd) * 0.001, U,
                            CLAUSE_BENDING_NORMAL);
    return 0;
}

int Side_Rows(const Proof_Run& p)
{
    const int n = p.joint->geometry.side[p.side].rows;
    return n < 0 ? 0 : n > SIDE_RESULT_ROWS ? SIDE_RESULT_ROWS : n;
}

// The shear rows are the last n_v rows of the side; never more than the rows there are.
int Shear_Rows(const Proof_Run& p)
{
    const int n = Side_Rows(p), n_v = p.r->shear_rows;
    return n_v < 0 ? 0 : n_v > n ? n : n_v;
}

bool Recompute_Applies(const Proof_Run& p, double U_pl_start, double U_ep_start)
{
    const Joint_Side_Result_Record* r = p.r;
    return p.joint->geometry.side[p.side].joint_type == JOINT_END_PLATE && !p.joint->geometry.opt_simplified_shear &&
           r->U_Bending < 0.9 + 0.001 && r->U_Bolt_Shear > 0.001 &&
           r->U_Bolt_Shear > std::fmax(U_pl_start, U_ep_start) + 0.001;
}

// EN 1993-1-8 Table 3.4: a bolt in shear and tension keeps F_v,Rd (1 - F_t,Ed / (1.4 F_t,Rd)); the
// rows in shear carry the tension of the bending utilisation actually reached. F_t,Rd is that of
// the row's own bolts, as in the component method: a row of two bolts on a side of four bolts per
// row has half the tension resistance of a full row.
void Recompute_Bolt_Shear(const Proof_Run& p, double V_d)
{
    Joint_Side_Result_Record* r = p.r;
    const Joint_Side_Record* side = &p.joint->geometry.side[p.side];
    const int n = Side_Rows(p), n_v = Shear_Rows(p);
    bool odd_rows = false;
    for (int i = n - n_v; i < n; ++i) odd_rows = odd_rows || Get_Row_Bolt_Share(side, r, i) != 1.0;
    double sum_v = 0.0, sum_t = 0.0;
    for (int i = 0; i < n; ++i) sum_v += r->F_vr_Rd_unreduced[i];
    for (int i = n - n_v; i < n; ++i) sum_t += r->F_tr_Rd[i];
    if (sum_v <= 0.001 || sum_t <= 0.001) return;
    if (p.list) {
        Print_Prefix(p);
        if (p.depth >= 2) {
            Printf_OLI(p.list, OLI_HEAD "Abscher-/Lochleibungstragfähigkeit bei nur %.1lf%%-iger Ausnutzung der Biegetragfähigkeit\n",
                       100.0 * r->U_Bending);
            const int kinds[2] = {0, 0};
            const double stops[2] = {7.0, 32.0};
            Set_OLI_Para_Tabs(2, kinds, stops, 2);
        } else {
            Printf_OLI(p.list, "Abscher-/Lochleibungstragfähigkeit bei nur %.1lf%%-iger Ausnutzung der Biegetragfähigkeit",
                       100.0 * r->U_Bending);
        }
    }
    for (int i = 0; i < n; ++i) r->F_vr_Rd[i] = r->F_vr_Rd_unreduced[i];
    for (int i = n - n_v; i < n; ++i) {
        const double F_t_Rd = Get_Row_Bolt_Share(side, r, i) * r->F_t_Rd_row_bolts;
        if (r->F_vr_Rd[i] <= 0.001 || F_t_Rd <= 0.001) continue;
        const double ratio = r->U_Bending * r->F_tr_Rd[i] / (1.4 * F_t_Rd);
        const double f_v = ratio > 1.0 ? 0.0 : 1.0 - ratio;
        const double old = r->F_vr_Rd[i];
        r->F_vr_Rd[i] = old * f_v;
        if (p.Verbose()) {
            Printf_OLI(p.list, "%sReihe %d: " OLI_TAB "F" OLI_SUB "vr,Rd" OLI_RST " = f" OLI_SUB "v" OLI_RST " %s %.1lf kN = %.1lf kN",
                       OLI_Line_Prefix, i + 1, OLI_Times_Sign, old * 0.001, r->F_vr_Rd[i] * 0.001);
            Printf_OLI(p.list, OLI_TAB "mit  f" OLI_SUB "v" OLI_RST " = 1 - %.3lf%sF" OLI_SUB "tr,Rd" OLI_RST " / (1.4%s" SYM_SUM "F" OLI_SUB "t,Rd" OLI_RST ") = %.3lf",
                       r->U_Bending, OLI_Times_Sign, OLI_Times_Sign, f_v);
            if (odd_rows) Printf_OLI(p.list, ",  " SYM_SUM "F" OLI_SUB "t,Rd" OLI_RST " = %.1lf kN", F_t_Rd * 0.001);
            Printf_OLI(p.list, "\n");
        }
    }
    r->V_j_Rd = 0.0;
    for (int i = n - n_v; i < n; ++i) r->V_j_Rd += r->F_vr_Rd[i];
    if (p.list) {
        if (p.depth >= 2) Printf_OLI(p.list, "%sV" OLI_SUB "j,Rd" OLI_RST " = " SYM_SUM "F" OLI_SUB "vr,Rd" OLI_RST, OLI_Line_Prefix);
        else Printf_OLI(p.list, " V" OLI_SUB "j,Rd" OLI_RST);
        Printf_OLI(p.list, " = %.1lf kN\n", r->V_j_Rd * 0.001);
    }
    const double U_V = Ratio_Utilisation(V_d, r->V_j_Rd);
    if (U_V > 0.001) {
        Print_Quotient_Line(p, "V" OLI_SUB "Ed" OLI_RST "/V" OLI_SUB "j,Rd" OLI_RST, V_d * 0.001, r->V_j_Rd * 0.001, U_V, CLAUSE_BOLT_SHEAR);
        r->U_Bolt_Shear = U_V;
    }
}

void Check_Bolt_Shear(const Proof_Run& p, const Proof_Forces& f)
{
    Joint_Side_Result_Record* r = p.r;
    const double U_pl_start = r->U_Shear_Plastic, U_ep_start = r->U_End_Plate_Shear;
    const double U_V = Ratio_Utilisation(f.V_d, r->V_j_Rd);
    if (U_V > 0.001) {
        r->U_Bolt_Shear = U_V;
        const bool recompute = Recompute_Applies(p, U_pl_start, U_ep_start);
        if (p.list && p.depth >= 2) {
            Print_Prefix(p);
            if (p.joint->geometry.side[p.side].joint_type == JOINT_FLANGE_CLEATS)
                Printf_OLI(p.list, OLI_HEAD "Abscher-/Lochleibungstragfähigkeit am Stützenflansch\n");
            else
                Printf_OLI(p.list, OLI_HEAD "Abscher-/Lochleibungstragfähigkeit bei 100%%-iger Ausnutzung der Biegetragfähigkeit\n");
            Print_Quotient_Line(p, "V" OLI_SUB "Ed" OLI_RST "/V" OLI_SUB "j,Rd" OLI_RST, f.V_d * 0.001, r->V_j_Rd * 0.001, U_V, CLAUSE_BOLT_SHEAR);
        } else if (!recompute) {
            Print_Quotient_Line(p, "V" OLI_SUB "Ed" OLI_RST "/V" OLI_SUB "j,Rd" OLI_RST, f.V_d * 0.001, r->V_j_Rd * 0.001, U_V, CLAUSE_BOLT_SHEAR);
        }
    }
    if (Recompute_Applies(p, U_pl_start, U_ep_start)) Recompute_Bolt_Shear(p, f.V_d);
}

// A shear check whose load (two decimals) and resistance (R_decimals) stand on the lines above:
// its ratio line names their figures where those do not give its U.
void Check_Shear(const Proof_Run& p, const char* title, const char* symbols, double E, double R, double* field,
                 const char* clause, int R_decimals = PRINTED_RESISTANCE_DECIMALS)
{
    const double U = Ratio_Utilisation(E, R);
    if (U <= 0.001) return;
    *field = U;
    if (p.Verbose()) Printf_OLI(p.list, "%s" OLI_HEAD "%s\n", OLI_Line_Prefix, title);
    Print_Quotient_Line(p, symbols, E * 0.001, R * 0.001, U, clause, R_decimals);
}

void Check_Shear_Resistances(const Proof_Run& p, const Proof_Forces& f)
{
    Joint_Side_Result_Record* r = p.r;
    char title[160];
    snprintf(title, sizeof title, "Abscher-/Lochleibungstragfähigkeit am %sflansch", p.member);
    Check_Shear(p, title, "N" OLI_SUB "b,Ed" OLI_RST "/V" OLI_SUB "j,b,Rd" OLI_RST, f.F_fl, r->V_j_b_Rd, &r->U_Bolt_Shear_Leg2,
                CLAUSE_BOLT_SHEAR);
    Check_Shear(p, "Schubtragfähigkeit des Stützenstegs", "V" OLI_SUB "c,w,Ed" OLI_RST "/V" OLI_SUB "wp,Rd" OLI_RST, f.V_cw,
                r->V_wp_Rd_joint, &r->U_Column_Web_Shear, CLAUSE_WEB_PANEL);
    snprintf(title, sizeof title, "Schubtragfähigkeit des %sstegs", p.member);
    Check_Shear(p, title, "V" OLI_SUB "Ed" OLI_RST "/(" SYM_HALF_V_PL ")", f.V_d, r->V_pl_Rd, &r->U_Shear_Plastic,
                CLAUSE_HALF_V_PL);
    Check_Shear(p, "Schubtragfähigkeit des Stirnblechs", "V" OLI_SUB "b,w,Ed" OLI_RST "/V" OLI_SUB "ep,Rd" OLI_RST, f.V_bw,
                r->V_ep_Rd, &r->U_End_Plate_Shear, CLAUSE_END_PLATE_SHEAR, 2);
    if (p.list) Add_OLI_Para_Space(0.3);
}

int Merge_Into_Side(const Proof_Run& p, std::initializer_list<double> values);

// Steps of the resistance proof; 1 when a needed resistance is missing.
int Check_Resistance(const Proof_Run& p)
{
    const Joint_Geometry_Record* g = &p.joint->geometry;
    const int type = g->side[p.side].joint_type;
    if ((type == JOINT_WELDED && g->config == JOINT_BEAM_SPLICE) || Opt_Component_Selection(p.joint) == 2) return 0;
    const bool mnv = type == JOINT_END_PLATE && g->opt_mnv_interaction;
    Proof_Forces f = Collect_Forces(p);
    if (!Any_Force(f)) return 0;
    if (p.list) {
        End_OLI_Paragraph(p.list);
        if (p.depth >= 1) {
            Print_OLI_Heading(p.list, Joint_Heading_Level, "Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode");
            Add_OLI_Para_Space(0.3);
        } else {
            Print_OLI_Heading(p.list, Joint_Heading_Level, "Nachweis der Anschlusstragfähigkeit");
        }
        Set_OLI_Para_Single_Tab(2, 13.0);
    }
    int failed = 0;
    if (mnv) {
        // The component method left the M-N-V utilisation; it is taken as it stands.
        p.r->U_Bending = p.r->U_mnv;
        Print_MNV_Branch(p, f);
    } else {
        failed = Check_Bending(p, f);
        if (!failed) Check_Bolt_Shear(p, f);
    }
    if (!failed) Check_Shear_Resistances(p, f);
    const Joint_Side_Result_Record* r = p.r;
    return Merge_Into_Side(p, {r->U_Bending, r->U_Column_Web_Shear, r->U_Shear_Plastic, r->U_End_Plate_Shear,
                               r->U_Bolt_Shear, r->U_Bolt_Shear_Leg2}) ? 1 : failed;
}

// Each value into U_Side of the side and that into U_Joint of the case; 1 when one of them failed.
int Merge_Into_Side(const Proof_Run& p, std::initializer_list<double> values)
{
    int failed = 0;
    for (double U : values) {
        Merge_Side_Utilisation(p.results, p.side, U);
        if (U < U_FAILED_LIMIT) failed = 1;
    }
    return failed;
}

// The figure printed is the one the verdict judged (Exceeds).
void Print_Failure(const Proof_Run& p, const char* text, double U)
{
    Printf_OLI(p.list, "%sVersagen beim Nachweis %s: U = %.3lf\n", OLI_Line_Prefix, text, Get_Utilisation_Figure(U));
}

// A check fails where the verdict does not carry its U (with the engineer's tolerance).
bool Exceeds(const Proof_Run& p, double U) { return Is_Utilisation_Exceeded(U, p.joint->print_control.tolerance); }

void Print_Section_Failure(const Proof_Run& p, const char* what, double U, double U_ct)
{
    if (Exceeds(p, U) || Exceeds(p, U_ct))
        Printf_OLI(p.list, "%sVersagen beim Nachweis des %s: U = %.3lf,  U" OLI_SUB "c/t" OLI_RST " = %.3lf\n", OLI_Line_Prefix, what,
                   Get_Utilisation_Figure(U), Get_Utilisation_Figure(U_ct));
}

const char* const ERROR_TEXTS[] = {"Fehler bei Berechnung der Biegetragfähigkeit",
                                   "Fehler bei Berechnung der Tragfähigkeit mit Teilschnittgrößen",
                                   "Fehler bei Berechnung der Schweißnähte",
                                   "Fehler bei Berechnung der Stegsteifen (Rippen)",
                                   "Fehler bei Berechnung des Schubfelds",
                                   "Fehler bei Berechnung der Beultragfähigkeit",
                                   "Fehler bei Berechnung der Trennschicht",
                                   "Fehler bei Berechnung des Zwischenblechs",
                                   "Fehler bei Berechnung der Halsnähte der Stütze"};
const int ERROR_FLAGS[] = {PROOF_ERR_RESISTANCE, PROOF_ERR_PARTIAL_FORCES, PROOF_ERR_WELDS, PROOF_ERR_STIFFENERS,
                           PROOF_ERR_SHEAR_PANEL, PROOF_ERR_BUCKLING, PROOF_ERR_THERMAL_LAYER,
                           PROOF_ERR_INTERMEDIATE_PLATE, PROOF_ERR_NECK_WELDS};

void Print_Failure_List(const Proof_Run& p, int errors)
{
    const Joint_Side_Result_Record* r = p.r;
    Print_Section_Failure(p, "Stützenquerschnitts", r->U_Stress_Column, r->U_CT_Column);
    Print_Section_Failure(p, "Trägerquerschnitts", r->U_Stress_Beam, r->U_CT_Beam);
    Print_Section_Failure(p, "Trägerquerschnitts am Anschnitt Voute-Träger", r->U_Stress_Haunch, r->U_CT_Haunch);
    if (errors & PROOF_ERR_RESISTANCE) {
        Print_OLI_Red_Line(p.list, ERROR_TEXTS[0]);
    } else {
        if (Exceeds(p, r->U_Bending)) Print_Failure(p, "für Biegung", r->U_Bending);
        if (Exceeds(p, r->U_Bolt_Shear) || Exceeds(p, r->U_Bolt_Shear_Leg2))
            Print_Failure(p, "für Abscheren/Lochleibung", std::fmax(r->U_Bolt_Shear, r->U_Bolt_Shear_Leg2));
        if (Exceeds(p, r->U_Shear_Plastic)) Print_Failure(p, "für Schub im Trägersteg", r->U_Shear_Plastic);
        if (Exceeds(p, r->U_End_Plate_Shear)) Print_Failure(p, "für Schub im Stirnblech", r->U_End_Plate_Shear);
        if (Exceeds(p, r->U_Column_Web_Shear))
            Printf_OLI(p.list, "%sVersagen beim Nachweis Schub im Stützensteg: U = %.3lf\n", OLI_Line_Prefix,
                       Get_Utilisation_Figure(r->U_Column_Web_Shear));
    }
    struct Further { int flag; double U; const char* text; bool plain; } further[] = {
        {PROOF_ERR_PARTIAL_FORCES, r->U_Partial_Forces, "mit Teilschnittgrößen", false},
        {PROOF_ERR_WELDS, r->U_Welds, "der Schweißnähte", false},
        {PROOF_ERR_STIFFENERS, r->U_Stiffeners, "der Stegsteifen", false},
        {PROOF_ERR_SHEAR_PANEL, r->U_Shear_Panel, "Schubfeldnachweis", true},
        {PROOF_ERR_BUCKLING, r->U_Buckling, "Beulnachweis", true}};
    for (int i = 0; i < 5; ++i) {
        const Further& x = further[i];
        if (errors & x.flag) Print_OLI_Red_Line(p.list, ERROR_TEXTS[i + 1]);
        else if (Exceeds(p, x.U) && x.plain)
            Printf_OLI(p.list, "%sVersagen beim %s: U = %.3lf\n", OLI_Line_Prefix, x.text, Get_Utilisation_Figure(x.U));
        else if (Exceeds(p, x.U)) Print_Failure(p, x.text, x.U);
    }
    // The thermal layer and its bolts fail by their utilisations as every proof does; only a layer
    // that could not be computed is an error.
    if (errors & PROOF_ERR_THERMAL_LAYER) {
        Print_OLI_Red_Line(p.list, ERROR_TEXTS[6]);
    } else {
        if (Exceeds(p, r->U_Thermal_Layer)) Print_Failure(p, "der Trennschicht", r->U_Thermal_Layer);
        if (Exceeds(p, r->U_Thermal_Layer_Bolts))
            Print_Failure(p, "der Schrauben (Trennschicht)", r->U_Thermal_Layer_Bolts);
    }
    if (errors & PROOF_ERR_INTERMEDIATE_PLATE) Print_OLI_Red_Line(p.list, ERROR_TEXTS[7]);
    if (Exceeds(p, r->U_Neck_Welds)) Print_Failure(p, "der Halsnähte der Stütze", r->U_Neck_Welds);
}

void Print_Max_U(const Proof_Run& p)
{
    Printf_OLI(p.list, "%sMaximale Ausnutzung: max U = %s\n", OLI_Line_Prefix, Get_Utilisation_Proof_Text(p.r->U_Side).c_str());
}

// A unit case of a resistance run carries a unit load whose utilisations mean nothing: it ends with
// the resistance it determines. That is the component method's value, named as the case's own
// resistance lines name it; the final result gives the resistance every proof accepts under its
// own name (M_j1,Rd, N_jt,Rd, ...), with this value beside it, so one name never holds two figures.
void Print_Unit_Case_Result(const Proof_Run& p)
{
    const Joint_Side_Result_Record* r = p.r;
    const char* symbol = "N" OLI_SUB "j,c,Rd" OLI_RST;
    const char* final_symbol = UNIT_SYMBOL_N_JC_RD;
    const char* unit = "kN";
    double value = r->N_j_c_Rd * 1e-3;
    if (p.unit_case <= 2) {
        symbol = "M" OLI_SUB "j,Rd" OLI_RST;
        final_symbol = p.unit_case == 1 ? UNIT_SYMBOL_M_J1_RD : UNIT_SYMBOL_M_J2_RD;
        unit = "kNm";
        value = r->M_j_Rd * 1e-6;
    } else if (p.unit_case <= 4) {
        symbol = SYM_F_TR_RD_SUM;
        final_symbol = UNIT_SYMBOL_N_JT_RD;
        value = r->N_j_t_Rd * 1e-3;
    }
    Printf_OLI(p.list, "%sErgebnis Lk %d: %s = ", OLI_Line_Prefix, p.unit_case, symbol);
    if (value > 0.001)
        Printf_OLI(p.list, "%.1lf %s  (Komponentenmethode; im Endergebnis neben %s)\n", value, unit, final_symbol);
    else Printf_OLI(p.list, "%s\n", Get_OLI_Text_Red("nicht bestimmbar"));
}

void Print_Max_U_Or_Unit_Result(const Proof_Run& p)
{
    if (p.unit_case) Print_Unit_Case_Result(p);
    else Print_Max_U(p);
}

void Print_Result_Section(const Proof_Run& p, int errors)
{
    End_OLI_Paragraph(p.list);
    Print_OLI_Heading(p.list, Joint_Heading_Level, "Nachweisergebnis");
    const Joint_Side_Result_Record* r = p.r;
    if (p.depth == 0) {
        if (r->U_Side > -0.1) Print_Max_U_Or_Unit_Result(p);
        else Print_OLI_Calc_Error(p.list, "");
        Add_OLI_Para_Space(0.3);
    } else {
        Add_OLI_Para_Space(0.3);
        if (r->U_Side <= -0.1) {
            Print_OLI_Calc_Error(p.list, "");
            Set_OLI_Para_Style(3);
            if (r->U_Stress_Beam < -0.1 || r->U_Stress_Column < -0.1 || r->U_Stress_Haunch < -0.1) {
                Print_OLI_Red_Line(p.list, "Fehler beim Querschnittsnachweis");
            } else {
                // The short list names every failed calculation, the intermediate plate included.
                for (size_t i = 0; i < std::size(ERROR_FLAGS); ++i)
                    if (errors & ERROR_FLAGS[i]) Print_OLI_Red_Line(p.list, ERROR_TEXTS[i]);
            }
        } else {
            Print_Max_U_Or_Unit_Result(p);
            Set_OLI_Para_Style(3);
            Print_Failure_List(p, errors);
        }
        Set_OLI_Para_Style(4);
        Add_OLI_Para_Space(0.3);
    }
    --Joint_Heading_Level;
}

// Whether the short list's weld section would hold nothing: it prints the governing weld stress
// only above U_w = 0.001 (a unit load's compression may stay below) and the deflection forces
// only where the flanges are inclined. A silent run of the same proof tells, so that no heading
// stands without content; an error is always listed.
bool Weld_Section_Is_Empty(const Proof_Run& p)
{
    if (!p.list || p.depth >= 1) return false;
    const Joint_Side_Result_Record* r = p.r;
    if (std::fabs(r->V_bt) > 0.001 || std::fabs(r->V_bc) > 0.001) return false;
    Load_Case_Result_Record trial = *p.results;
    if (Call_Flange_Weld_Proof(p.joint, p.side, &trial, p.member, nullptr, p.depth, 0)) return false;
    const double U = trial.side[p.side].U_Welds;
    return U >= 0.0 && U <= 0.001;
}

int Run_Further_Proofs(const Proof_Run& p, int input_config, int sketches)
{
    Joint_Record* j = p.joint;
    const Joint_Geometry_Record* g = &j->geometry;
    const Joint_Side_Record* s = &g->side[p.side];
    int errors = 0;
    if (Opt_Partial_Forces_Proof(j) && Call_Partial_Forces_Proof(j, p.side, p.results, p.list, p.depth))
        errors |= PROOF_ERR_PARTIAL_FORCES;
    const bool welds = p.r->weld_tension_flange.A >= 0.1 || p.r->weld_web.A >= 0.1 || p.r->weld_compression_flange.A >= 0.1;
    if (Opt_Weld_Proof(j) && s->joint_type != JOINT_FLANGE_CLEATS && welds) {
        if (Weld_Section_Is_Empty(p)) {
            if (Call_Flange_Weld_Proof(j, p.side, p.results, p.member, nullptr, p.depth, 0)) errors |= PROOF_ERR_WELDS;
        } else {
            if (p.list) {
                End_OLI_Paragraph(p.list);
                Print_OLI_Heading(p.list, Joint_Heading_Level, "Nachweis der Schweißnähte am %sprofil", p.member);
                if (p.depth >= 1) {
                    Add_OLI_Para_Space(0.3);
                    Print_Proof_Clause_Line(j, p.list, j->simplified_weld_method ? CLAUSE_WELDS_SIMPLIFIED : CLAUSE_WELDS_DIRECTIONAL);
                    Print_Member_Sign_Note(p.list);
                    Print_Beam_End_Forces(p.r, true, p.list);
                }
            }
            if (Call_Flange_Weld_Proof(j, p.side, p.results, p.member, p.list, p.depth, sketches)) errors |= PROOF_ERR_WELDS;
        }
    }
    // A welded column's neck welds take both beam flanges' forces across their axis.
    if (Has_Joint_Neck_Welds(j)) {
        Check_Neck_Welds(j, p.side, p.results, p.list);
        if (p.r->U_Neck_Welds < U_FAILED_LIMIT) errors |= PROOF_ERR_NECK_WELDS;
    }
    if (p.side == 0 && g->side[0].thermal_layer && !j->print_control.intermediate_results &&
        Call_Thermal_Layer(j, p.results, p.list, p.depth == 0 ? 1 : p.depth, p.depth == 0 ? 0 : sketches))
        errors |= PROOF_ERR_THERMAL_LAYER;
    // The layer's sigma_m/sigma_m,zul and its bolts' U, which the component method left or the call
    // above wrote again, count for the side with its other checks whichever proof runs (the fold in
    // Check_Joint_Proofs); a layer that could not be computed is an error of the case.
    if (p.r->U_Thermal_Layer < U_FAILED_LIMIT || p.r->U_Thermal_Layer_Bolts < U_FAILED_LIMIT) errors |= PROOF_ERR_THERMAL_LAYER;
    const bool plate_config = g->config == JOINT_BEAM_SPLICE || (g->config == JOINT_FRAME_CORNER && g->variant == 3);
    if (p.side == 0 && input_config == 1 && plate_config && g->side[0].joint_type == JOINT_WELDED &&
        g->intermediate_plate.T > 0.1 && Check_Intermediate_Plate(j, p.results, 0, p.results, 0, p.list, p.depth))
        errors |= PROOF_ERR_INTERMEDIATE_PLATE;
    if (Opt_Stiffener_Proof(j) && Call_Stiffener_Proof(j, p.side, p.results, input_config == 2, p.list, p.depth))
        errors |= PROOF_ERR_STIFFENERS;
    if (Opt_Shear_Panel(j) && Call_Shear_Panel_Proof(j, p.side, p.results, p.list, p.depth,
                                                         j->print_control.intermediate_results)) errors |= PROOF_ERR_SHEAR_PANEL;
    if (Opt_Web_Buckling(j) && Call_Web_Buckling_Proof(j, p.side, p.results, p.list, p.depth, sketches)) errors |= PROOF_ERR_BUCKLING;
    return errors;
}

}  // namespace

void Print_No_Load_Line(FILE* list)
{
    Printf_OLI(list, "%skeine Belastung vorhanden  " SYM_ARROW "  Nachweise werden nicht geführt %s\n", OLI_Line_Prefix,
               Get_OLI_Mark_Blue_Alert());
}

int Check_Joint_Proofs(Joint_Record* joint, int side, Load_Case_Result_Record* results, int input_config,
                       const char* member, FILE* list, int depth, int sketches, int unit_case)
{
    if (!joint || !results || side < 0 || side > 1) return 1;
    const Proof_Run p{joint, side, results, &results->side[side], member ? member : "Träger", list, depth,
                      unit_case >= 1 && unit_case <= 6 ? unit_case : 0};
    if (list) {
        End_OLI_Paragraph(list);
        OLI_reserveSpaceCM(list, 4.0);
        Print_OLI_Heading_Flags(list, Joint_Heading_Level, 16, "Nachweise");
        Add_OLI_Para_Space(0.3);
        if (joint->nonzero_case_count == 0) {
            Print_No_Load_Line(list);
            Add_OLI_Para_Space(0.3);
            End_OLI_Paragraph(list);
            OLI_setBookmark(list, 17, nullptr);
            return 0;
        }
        if (depth >= 2 && joint->geometry.side[side].joint_type == JOINT_END_PLATE) {
            if (!Opt_Rotational_Stiffness(joint) || p.r->load_kind != 0)
                Calc_Inner_Lever_Arm(&joint->geometry, side, p.r, nullptr, nullptr, list, depth);
            else
                Printf_OLI(list, "%sZur Berechnung des inneren Hebelarms z" OLI_SUB "eq" OLI_RST " s. Rotationssteifigkeit\n", OLI_Line_Prefix);
            Add_OLI_Para_Space(0.3);
        }
        ++Joint_Heading_Level;
    }
    // A unit case's checks run with its unit load: their utilisations mean nothing and are not
    // listed; the case ends with the resistance it determines, and with any failure.
    Proof_Run checks = p;
    if (p.unit_case) {
        checks.list = nullptr;
        if (list)
            Printf_OLI(list, "%sMit der Einheitslast gerechnet; ihre Ausnutzungen werden nicht angegeben.\n", OLI_Line_Prefix);
    }
    int errors = 0;
    if (Opt_Resistance_Proof(joint) && Check_Resistance(checks)) errors |= PROOF_ERR_RESISTANCE;
    errors |= Run_Further_Proofs(checks, input_config, sketches);
    // Every check of the side, the sections at the cut with their c/t included, reaches the
    // side's max U and the case's before the result names it.
    Fold_Side_Utilisations(results, side);
    if (list) {
        Print_Result_Section(p, errors);
        End_OLI_Paragraph(list);
        OLI_setBookmark(list, 17, nullptr);
    }
    return errors ? 1 : 0;
}
