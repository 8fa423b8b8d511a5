// Column web shear and the intermediate plate of a welded joint.

#include "proof/web_shear_proof.h"

#include <cmath>

#include "base/numeric.h"
#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "base/oli_symbols.h"
#include "base/printed_terms.h"
#include "component/gk9_plate.h"
#include "fastener/weld_conn.h"
#include "material/plate.h"
#include "joint/internal_forces.h"
#include "joint/lever_arm.h"
#include "joint/joint_heading_level.h"
#include "joint/load_case_results.h"
#include "proof/proof_options.h"

namespace {

// The terms of the formula with their values, each signed as the design forces print it: the
// beam moments at the connection and the column shears V_c1 below and V_c2 above the joint
// (EN 1993-1-8, 5.3(3)), so that V_c,w,Ed can be worked again from the list.
void Print_Column_Web_Shear_Terms(const Joint_Geometry_Record* g, bool lever, const Printed_Term* t, FILE* list)
{
    // The array has a fixed order: t[0] and t[1] are the beam moments, t[2] and t[3] the column
    // shears. The caller must fill it that way.
    Printf_OLI(list, "%smit ", OLI_Line_Prefix);
    // The same distinction as in the formula line: a frame corner has one moment only in variant
    // 3, any other joint when it has a beam on one side only.
    const bool one_moment = g->config == JOINT_FRAME_CORNER ? g->variant == 3 : g->sides != JOINT_SIDES_BOTH;
    // Without a usable lever arm the formula has no moment term, so no moments are listed either.
    if (lever && one_moment) Printf_OLI(list, "M" OLI_SUB "d" OLI_RST " = %.*lf kNm,  ", t[0].decimals, t[0].value);
    else if (lever)
        Printf_OLI(list, "M" OLI_SUB "d1" OLI_RST " = %.*lf kNm,  M" OLI_SUB "d2" OLI_RST " = %.*lf kNm,  ", t[0].decimals,
                   t[0].value, t[1].decimals, t[1].value);
    if (g->config == JOINT_FRAME_CORNER)
        Printf_OLI(list, "V" OLI_SUB "c" OLI_RST " = %.*lf kN (Stütze; s. Bemessungsgrößen)\n", t[2].decimals, t[2].value);
    else
        Printf_OLI(list, "V" OLI_SUB "c1" OLI_RST " = V" OLI_SUB "c" OLI_RST " = %.*lf kN,  V" OLI_SUB "c2" OLI_RST
                         " = %.*lf kN (Stütze unten, oben; s. Bemessungsgrößen)\n",
                   t[2].decimals, t[2].value, t[3].decimals, t[3].value);
}

}  // namespace

// Returns the signed web shear in N, the same with or without a list. For M_d = 100 and M_d2 = 20
// kNm, z = 400 mm, V_c = 30 and V_c2 = 10 kN the shears give (10 - 30)/2 = -10 kN and the moments
// 80/0.4 = 200 kN, together 190 kN.
double Calc_Column_Web_Shear(const Joint_Geometry_Record* g, int side, const Load_Case_Result_Record* results,
                             FILE* list, int level)
{
    const Joint_Side_Result_Record* r = &results->side[side];
    // An end-plate side takes the lever arm from the joint's geometry and the side's results, any
    // other type from the section at the joint alone.
    const double z = g->side[side].joint_type == JOINT_END_PLATE
                         ? Calc_Inner_Lever_Arm(g, side, r, nullptr, nullptr, nullptr, 0)
                         : Calc_Inner_Lever_Arm_Profile(&r->beam_data.joint_section, 0, 0, nullptr, nullptr, nullptr, 0);
    // (M_b1 - M_b2)/z - (V_c1 - V_c2)/2; without a lever arm the moment term is left out.
    double V = (r->V_c2 - r->V_c) / 2.0;
    if (z > 0.001) V += (r->M_d - r->M_d2) / z;
    // A shear below 0.001 N counts as none: exactly 0 is returned and nothing is printed, not even
    // the formula.
    if (std::fabs(V) < 0.001) return 0.0;
    if (!list || level < 1) return V;
    // The moment part of the formula ends in the minus sign of the shear part. Without a lever arm
    // only that sign remains, so the line reads -V_c/2 or -(V_c1-V_c2)/2.
    const char* moment = z <= 0.001                  ? "-"
                         : g->config == JOINT_FRAME_CORNER
                             ? (g->variant == 3 ? "M" OLI_SUB "d" OLI_RST "/z - " : "(M" OLI_SUB "d1" OLI_RST "-M" OLI_SUB "d2" OLI_RST ")/z - ")
                         : g->sides == JOINT_SIDES_BOTH ? "(M" OLI_SUB "d1" OLI_RST "-M" OLI_SUB "d2" OLI_RST ")/z - "
                                                        : "M" OLI_SUB "d" OLI_RST "/z - ";
    Printf_OLI(list, "%sV" OLI_SUB "c,w,Ed" OLI_RST, OLI_Line_Prefix);
    if (g->config == JOINT_FRAME_CORNER)
        Printf_OLI(list, " = %sV" OLI_SUB "c" OLI_RST "/2", moment);
    else
        Printf_OLI(list, " = %s(V" OLI_SUB "c1" OLI_RST "-V" OLI_SUB "c2" OLI_RST ")/2", moment);
    Printf_OLI(list, " = %.2lf kN", V * 0.001);
    // The moments, column shears and z with the digits that give V_c,w,Ed as printed: "413.46 kN"
    // over "z = 200.71 mm", not over a z of 200.7 mm that gives 413.52 kN.
    const bool lever = z > 0.001;
    // Moments go from N mm to kNm and shears from N to kN, while z stays in mm. The order must
    // match both the indices in the function below and those of Print_Column_Web_Shear_Terms.
    Printed_Term t[5] = {{r->M_d * 1e-6, 2}, {r->M_d2 * 1e-6, 2}, {r->V_c * 0.001, 2}, {r->V_c2 * 0.001, 2}, {z, 1}};
    // Repeats the formula in the printed units; kNm over mm needs the factor 1000 to give kN, as
    // 80 / 400 * 1000 = 200.
    Choose_Term_Decimals(5, t, [lever](const double* v) {
        return (lever ? (v[0] - v[1]) / v[4] * 1000.0 : 0.0) - (v[2] - v[3]) / 2.0;
    }, V * 0.001, 2);
    if (lever) {
        // Level 1 continues the line of the result with z; higher levels start a new line and name
        // the kind of lever arm by the load kind.
        if (level == 1) Printf_OLI(list, ",  z");
        else {
            Printf_OLI(list, "\n%sz", OLI_Line_Prefix);
            if (g->side[side].joint_type > 0 && r->load_kind == 0) Printf_OLI(list, " = z" OLI_SUB "eq" OLI_RST);
            else if (g->side[side].joint_type > 0 && r->load_kind == 1) Printf_OLI(list, " = z" OLI_SUB "b" OLI_RST);
        }
        Printf_OLI(list, " = %.*lf mm", t[4].decimals, z);
    }
    Printf_OLI(list, "\n");
    Print_Column_Web_Shear_Terms(g, lever, t, list);
    // The column's shear V_c1 below the joint enters the formula; the case may give none.
    if (Are_Column_Forces_Zero(r->N_c, r->V_c, r->M_c))
        Printf_OLI(list, "%sV╬\\c%s╬r = 0:  %s\n", OLI_Line_Prefix, g->config == JOINT_FRAME_CORNER ? "" : "1",
                   Column_Forces_Zero_Note);
    return V;
}

namespace {

// Bundles the arguments of one plate check for the helpers. It owns nothing and lives only as long
// as the call. A() and B() are const yet return writable records, so helpers that take the bundle
// as const can still store results. The two sides may belong to different cases.
struct Plate_Check {
    const Joint_Record* joint;
    Load_Case_Result_Record* case_a;
    int side_a;
    Load_Case_Result_Record* case_b;
    int side_b;
    FILE* list;
    int depth;
    Joint_Side_Result_Record& A() const { return case_a->side[side_a]; }
    Joint_Side_Result_Record& B() const { return case_b->side[side_b]; }
};

void Fill_Plate_Record(const Plate_Check& c, GK9_Plate_Record* p, double l_zp)
{
    // The defaults come first and the assignments below overwrite some of them. Each caller then
    // sets its own check flags, which differ for normal force and shear.
    Init_GK9_Plate(p);
    const Plate_Record& plate = c.joint->geometry.intermediate_plate;
    p->Genormt = 0;
    p->Gamma_M0 = c.joint->gamma_m.Gamma_M0;
    p->Gamma_M2 = c.joint->gamma_m.Gamma_M2;
    Copy_Material(&plate.Material, &p->Material);
    p->T = plate.T;
    p->B = plate.B;
    // The length is the one without the overhangs that the caller worked out, not the full length
    // of the plate record.
    p->L = l_zp;
}

void Print_Not_Required(const Plate_Check& c, bool verbose)
{
    if (!c.list) return;
    // The caller leaves its heading line open when there is no load, and the arrow continues that
    // line. Without the heading the note stands alone.
    if (verbose) Printf_OLI(c.list, "  " SYM_ARROW "  ");
    Printf_OLI(c.list, "Nachweis nicht erforderlich %s\n", Get_OLI_Mark_Blue_Alert());
}

// Stores U in both records and merges; 1 when failed.
int Store_Plate_Utilisation(const Plate_Check& c, double U, int calc_error)
{
    // The plate belongs to both members, so both get the same U. The shear check runs after the
    // normal force and replaces the stored value; the merges take each U in turn.
    c.A().U_Intermediate_Plate = c.B().U_Intermediate_Plate = U;
    Merge_Side_Utilisation(c.case_a, c.side_a, U);
    Merge_Side_Utilisation(c.case_b, c.side_b, c.B().U_Intermediate_Plate);
    // A large U alone does not make this return 1; only a value below the failure limit or an
    // error of the calculation does.
    return U < U_FAILED_LIMIT || calc_error ? 1 : 0;
}

// The proof line of the plate, a load against a resistance of nothing failing; returns its U.
double Print_Plate_Proof(const Plate_Check& c, const char* symbol, double E, double R)
{
    // Without a list the verdict is asked with the same arguments as the printed relation.
    if (!c.list) return Get_Proof_Verdict(E, R, 0.001, 1, 1).U;
    const Proof_Relation p = Get_Proof_Relation(E, R, 0.001, 1, 1);
    if (c.depth > 0) Printf_OLI(c.list, "%sNachweis:  ", OLI_Line_Prefix);
    Printf_OLI(c.list, "%s" OLI_SUB "zp,Ed" OLI_RST " = %.*lf kN  %s  %s" OLI_SUB "zp,Rd" OLI_RST " = %.*lf kN  " SYM_ARROW
               "  U" OLI_SUB "zp" OLI_RST " = %s\n",
               symbol, p.E_decimals, E * 0.001, p.sign, symbol, p.R_decimals, R * 0.001, p.text.c_str());
    return p.U;
}

int Check_Plate_Normal_Force(const Plate_Check& c, double l_zp)
{
    const bool verbose = c.list && c.depth > 0;
    // The forces of both members are added with their signs before the amounts are compared, so
    // opposite forces cancel each other in the plate.
    const double S_t = c.A().V_bt + c.B().V_bt, S_c = c.A().V_bc + c.B().V_bc;
    // The sign is kept because it selects the check: sums of -120 kN and 80 kN give F = -120 kN,
    // hence tension. Equal amounts take S_t.
    const double F = std::fabs(S_c) > std::fabs(S_t) ? S_c : S_t;
    const double F_Ed = std::fabs(F);
    if (verbose) {
        Printf_OLI(c.list, "%s" OLI_HEAD "Normalkraft:" OLI_RST " lokale Beanspruchung F" OLI_SUB "zp,Ed" OLI_RST, OLI_Line_Prefix);
        if (c.depth >= 2) Printf_OLI(c.list, " = max(" SYM_SUM "V" OLI_SUB "b,t" OLI_RST "," SYM_SUM "V" OLI_SUB "b,c" OLI_RST ")");
        if (F_Ed > 0.001) Printf_OLI(c.list, " = %.2lf kN\n", F_Ed * 0.001);
    }
    // No load means no proof: the part returns 0 without touching the stored utilisation.
    if (F_Ed <= 0.001) {
        Print_Not_Required(c, verbose);
        return 0;
    }
    GK9_Plate_Record p;
    Fill_Plate_Record(c, &p, l_zp);
    // Exactly one of the two flags is set, as F is not zero here, and the resistance read below
    // follows the same sign.
    p.Check_Compression = F > 0;
    p.Check_Tension = F < 0;
    p.Check_Shear = 0;
    p.Class = 3;
    p.B_Net = p.B;
    // A plate that fails its data check is not computed: its code is the outcome of this part.
    if (int code = Check_GK9_Plate(&p, c.list, 1, 0)) {
        Print_OLI_Datacheck_Error(c.list, "");
        return code;
    }
    // The calculation prints its steps from depth 2 on; its error code is kept and counts even
    // when U itself is acceptable.
    const int calc_error = Calc_GK9_Plate(&p, c.depth >= 2 ? c.list : nullptr, c.depth >= 2);
    const double F_Rd = F > 0 ? p.N_C_Rd : p.N_T_Rd;
    if (verbose) Printf_OLI(c.list, "%sTragfähigkeit des Zwischenblechs:  F" OLI_SUB "zp,Rd" OLI_RST " = %.2lf kN\n", OLI_Line_Prefix, F_Rd * 0.001);
    return Store_Plate_Utilisation(c, Print_Plate_Proof(c, "F", F_Ed, F_Rd), calc_error);
}

// F_w,Rd of the web welds of one member to the plate; 0 without a weld.
double Calc_Web_Weld_Resistance(const Plate_Check& c, const Joint_Side_Result_Record& r, double l_zp, bool beam)
{
    const double a = r.weld_web.A;
    // A throat of 0.1 mm or less means no weld. Callers must not take this 0 as a resistance.
    if (a <= 0.1) return 0.0;
    const Profile_Record& prof = r.beam_data.joint_section;
    // The web weld runs between the flanges: a plate length of 300 mm with two flanges of 10 mm
    // leaves 280 mm.
    const double l_w = l_zp - (prof.T_FO + prof.T_FU);
    Plate_Record web;
    // The web is described as a plate because the weld strength functions take the two connected
    // parts in that form.
    Init_Plate(&web);
    Copy_Material(&prof.Material, &web.Material);
    web.T = prof.T_W;
    FILE* out = c.depth >= 2 ? c.list : nullptr;
    const bool simplified = Opt_Weld_Method(c.joint) == 1;
    const double f = simplified ? Calc_Weld_Shear_Strength(&c.joint->geometry.intermediate_plate, &web, c.joint->gamma_m.Gamma_M2, out, c.depth)
                                : Calc_Weld_Strength_Cond1(&c.joint->geometry.intermediate_plate, &web, c.joint->gamma_m.Gamma_M2, out, c.depth);
    // Two fillet welds in longitudinal shear: f_1w,d * 2a / sqrt(3), or f_vw,d * 2a.
    const double F_w_Rd = simplified ? f * l_w * 2.0 * a : f * l_w * a * 1.1547005383792517;
    if (c.list && c.depth > 0) {
        Printf_OLI(c.list, "%sSchweißnähte %s:  F" OLI_SUB "w,Rd" OLI_RST, OLI_Line_Prefix, beam ? "am Träger" : "an der Stütze");
        if (c.depth >= 2) {
            if (simplified) Printf_OLI(c.list, " = 2%sa%sl" OLI_SUB "eff" OLI_RST "%sf" OLI_SUB "vw,d" OLI_RST, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
            else Printf_OLI(c.list, " = 2%sa%sl" OLI_SUB "eff" OLI_RST "%sf" OLI_SUB "1w,d" OLI_RST "/3" OLI_SUP "1/2" OLI_RST, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
        }
        Printf_OLI(c.list, " = %.2lf kN\n", F_w_Rd * 0.001);
    }
    return F_w_Rd;
}

int Check_Plate_Shear(const Plate_Check& c, double l_zp)
{
    const bool verbose = c.list && c.depth > 0;
    // The larger of the two web forces governs; unlike the normal forces they are not added.
    const double V_Ed = std::fmax(std::fabs(c.A().V_bw), std::fabs(c.B().V_bw));
    if (verbose) {
        if (c.depth >= 2) Add_OLI_Para_Space(0.3);
        Printf_OLI(c.list, "%s" OLI_HEAD "Querkraft:" OLI_RST " lokale Beanspruchung V" OLI_SUB "zp,Ed" OLI_RST, OLI_Line_Prefix);
        if (c.depth >= 2) Printf_OLI(c.list, " = |V" OLI_SUB "b,w" OLI_RST "|");
        if (V_Ed > 0.001) Printf_OLI(c.list, " = %.2lf kN\n", V_Ed * 0.001);
    }
    // As for the normal force, a missing load leaves the stored utilisation alone and counts as
    // passed.
    if (V_Ed <= 0.001) {
        Print_Not_Required(c, verbose);
        return 0;
    }
    GK9_Plate_Record p;
    Fill_Plate_Record(c, &p, l_zp);
    p.Check_Shear = 1;
    p.Check_Compression = p.Check_Tension = 0;
    if (int code = Check_GK9_Plate(&p, c.list, 1, 0)) {
        Print_OLI_Datacheck_Error(c.list, "");
        return code;
    }
    const int calc_error = Calc_GK9_Plate(&p, c.depth >= 2 ? c.list : nullptr, c.depth >= 2);
    // Starts with the plate alone; each existing weld can only lower it, so the weakest part
    // governs the proof.
    double V_Rd = p.V_Rd;
    if (verbose) Printf_OLI(c.list, "%sBlech:  V" OLI_SUB "zp,Rd" OLI_RST " = %.2lf kN\n", OLI_Line_Prefix, V_Rd * 0.001);
    // The test for a weld must stay in front of the minimum: a side without one returns 0 and
    // would bring the whole resistance down to 0.
    if (c.A().weld_web.A > 0.1) V_Rd = std::fmin(V_Rd, Calc_Web_Weld_Resistance(c, c.A(), l_zp, true));
    if (c.B().weld_web.A > 0.1) V_Rd = std::fmin(V_Rd, Calc_Web_Weld_Resistance(c, c.B(), l_zp, false));
    if (verbose) Printf_OLI(c.list, "%sTragfähigkeit des Zwischenblechs:  V" OLI_SUB "zp,Rd" OLI_RST " = %.2lf kN\n", OLI_Line_Prefix, V_Rd * 0.001);
    // The printed line is also the source of U, so the stored value is the one shown in the list.
    return Store_Plate_Utilisation(c, Print_Plate_Proof(c, "V", V_Ed, V_Rd), calc_error);
}

}  // namespace

int Check_Intermediate_Plate(const Joint_Record* joint, Load_Case_Result_Record* case_a, int side_a,
                             Load_Case_Result_Record* case_b, int side_b, FILE* list, int depth)
{
    const Plate_Check c{joint, case_a, side_a, case_b, side_b, list, depth};
    if (list) {
        End_OLI_Paragraph(list);
        Print_OLI_Heading(list, Joint_Heading_Level, "Nachweis des Zwischenblechs");
        Add_OLI_Para_Space(0.3);
    }
    const Joint_Geometry_Record& g = joint->geometry;
    // Only the part between the overhangs counts: 340 mm with 20 mm at top and bottom leaves 300
    // mm for both checks.
    const double l_zp = g.intermediate_plate.L - g.intermediate_overhang_top - g.intermediate_overhang_bottom;
    // Both checks run whatever the first one returns, so the list shows both. If both fail, the
    // code of the shear check is the one returned.
    const int normal = Check_Plate_Normal_Force(c, l_zp);
    const int shear = Check_Plate_Shear(c, l_zp);
    // Both parts count: a failed normal-force check must not be hidden by a passing shear check.
    return shear ? shear : normal;
}
