// Resistance of one basic component of a joint side as a flange force for the checks with partial
// internal forces. Bolt rows carry at most the row cap 0.95 F_t,Rd per bolt of a two-bolt row and,
// as a group, the group resistance of EN 1993-1-8 6.2.7.2(8).
#include "joint/flange_force.h"

#include <algorithm>

#include "base/printed_terms.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "joint/lever_arm.h"

namespace {

// Turns the resistance of a numbered joint component into one force at the flange and prints it on
// request. Calc_Bolt_Group_Resistance picks the rule by component number and variant: many
// components are read straight from the side result record, while bolt-row components go through
// Calc_Row_Sum, which caps the rows, applies the group limit and converts their moment with the
// inner lever arm. Bolt shear and bearing have helpers of their own that average over the shear
// rows. The record must already hold the component results; it is only read here. A return of 0
// means no resistance or no rule.
struct Row_Sum_Input {
    const double* row;     // F_Rd,r
    const int* flag;       // group flags of the rows
    double G;              // group resistance
    const char* row_label;
    // Has to bring its own comma and closing bracket, because the printing code writes only the
    // opening "min(" before the row label.
    const char* group_label;
    bool beam_web;         // component 8: a row the web does not limit takes the cap
};

// Adds up force times height over the tension rows and divides by the lever arm z. Rows of 200 kN
// at 400 mm and 100 kN at 300 mm with z = 350 mm give 110000 / 350 = 314.3 kN, so the result can
// exceed the plain sum of the rows.
double Calc_Row_Sum(const Row_Sum_Input& in, const Joint_Geometry_Record* g, int side,
                    const Joint_Side_Result_Record* r, double c, FILE* list, bool derivation)
{
    // The option decides which row count applies; the bound keeps the index inside the record's
    // row arrays.
    const int n = std::min(g->opt_rows_individually ? r->tension_rows : r->tension_group_rows, SIDE_RESULT_ROWS);
    if (n <= 0) return 0.0;
    int flagged = 0;
    for (int i = 0; i < n; ++i) flagged += in.flag[i] != 0;
    // A group needs at least two flagged rows and a group resistance above zero. Otherwise the
    // flags are ignored and the rows count singly.
    const bool group = flagged >= 2 && in.G > 0.001;
    const double z = Calc_Inner_Lever_Arm(g, side, r, nullptr, nullptr, nullptr, 0);
    // A side without lever arm carries no flange force from its rows (no division by zero).
    if (z <= 0.001) return 0.0;
    if (list && derivation && group)
        Printf_OLI(list, "%sGruppentragfähigkeit nach EC 3-1-8, 6.2.7.2(8):\n", OLI_Line_Prefix);
    double A = 0.0, S = 0.0;
    for (int i = 0; i < n; ++i) {
        // The cap of a full row, for the bolts this row holds.
        const double c_i = c < 1e10 ? c * Get_Row_Bolt_Share(&g->side[side], r, i) : c;
        double F = std::min(in.row[i], c_i);
        const bool member = group && in.flag[i];
        // A zero row value with a positive effective length means that the web sets no limit, so
        // the bolts govern. Group members are left out, and so is a missing cap, which would
        // otherwise enter the sum as 1e20.
        if (in.beam_web && !member && F < 0.001 && r->l_eff_ep_row[i] > 0.001 && c_i < 1e10) F = c_i;
        if (list && derivation && group)
            Printf_OLI(list, "%s╬tF╬\\Rd,%d╬r = min(%.2lf,%.2lf) = %.2lf kN", OLI_Line_Prefix, i + 1, in.row[i] * 0.001,
                       std::min(c_i, 1e10) * 0.001, F * 0.001);
        if (member) {
            A += F;
            if (list && derivation) Printf_OLI(list, "  ê  Gruppe");
            // Rows fill the group in index order, and the row that passes G keeps only the
            // remainder. With G = 300 and rows of 200, 150 and 80, the forces become 200, 100 and
            // 0. Resetting A to G makes later members drop to zero.
            if (A > in.G) {
                F = std::max(0.0, F - (A - in.G));
                A = in.G;
                if (list && derivation)
                    Printf_OLI(list, "  (▓F╬\\Rd,i╬r = %.1lf kN): F╬\\Rd,%d╬r = %.2lf kN", in.G * 0.001, i + 1, F * 0.001);
            }
        }
        if (list && derivation && group) Printf_OLI(list, ", h╬\\i╬r = %.1lf mm\n", r->row_height[i]);
        // Rows outside the group are added too, limited only by their own value and the cap.
        S += F * r->row_height[i];
    }
    const double F_Rd = S / z;
    if (list && derivation && group) {
        Printed_Term t[2] = {{S * 0.001, 2}, {z, 1}};
        Choose_Term_Decimals(2, t, [](const double* v) { return v[0] / v[1]; }, F_Rd * 0.001, 2);
        Printf_OLI(list, "%s╬tGesamt: ▓(F╬\\Rd,i╬r%sh╬\\i╬r)/z = %.*lf/%.*lf = %.2lf kN\n", OLI_Line_Prefix,
                   OLI_Times_Sign, t[0].decimals, t[0].value, t[1].decimals, z, F_Rd * 0.001);
        // Starts the result line after a derivation, which is why the prefix is skipped below in
        // that case.
        Printf_OLI(list, "%s╬t", OLI_Line_Prefix);
    }
    if (list && F_Rd > 0.001) {
        if (!(derivation && group)) Printf_OLI(list, "%s", OLI_Line_Prefix);
        Printf_OLI(list, "F╬\\Rd╬r = ");
        if (group) Printf_OLI(list, "min(");
        Printf_OLI(list, "%s", in.row_label);
        if (group) Printf_OLI(list, "%s", in.group_label);
        Printf_OLI(list, " = %.1lf kN", F_Rd * 0.001);
    }
    return F_Rd;
}

// The format must take the line prefix first and then the force in kN. Zero resistances print
// nothing, though the caller still returns them.
void Print_Value(FILE* list, const char* format, double F)
{
    if (list && F > 0.001) Printf_OLI(list, format, OLI_Line_Prefix, F * 0.001);
}

// Gives the shear resistance per shear row: the bolts' resistances over the last m rows are summed
// and divided by m. The simplified option takes the side's shear row bolts at one common factor
// instead.
double Calc_Bolt_Shear(const Joint_Geometry_Record* g, const Joint_Side_Record* s, const Joint_Side_Result_Record* r,
                       FILE* list)
{
    const int m = r->shear_rows;
    if (m <= 0) return 0.0;
    // A missing bolt count is taken as two, which also keeps the division below from hitting zero.
    const int bpr = s->bolts_per_row > 0 ? s->bolts_per_row : 2;
    const double v = r->F_v_Rd_row_bolts / bpr;
    double F, factor = 1.0;
    if (!g->opt_simplified_shear) {
        const int n_s = std::min(s->rows, SIDE_RESULT_ROWS);
        double sum = 0.0;
        // Shear rows are counted from the end of the pattern: six rows with m = 2 use the indices
        // 4 and 5.
        for (int i = std::max(0, n_s - m); i < n_s; ++i) sum += r->row_shear_bolts[i] * v;
        F = sum / m;
    } else {
        // EN 1993-1-8 Table 3.4 with full tension: F_v,Rd (1 - 1/1.4) for the end plate.
        factor = s->joint_type == JOINT_END_PLATE ? 2.0 / 7.0 : 1.0;
        F = s->shear_row_bolts * v * factor;
    }
    if (list && F > 0.001) {
        Printf_OLI(list, "%sF╬\\Rd╬r = ", OLI_Line_Prefix);
        if (factor < 0.9) Printf_OLI(list, "(1-1/1.4)%s", OLI_Times_Sign);
        if (m == 1)
            Printf_OLI(list, "F╬\\v,Rd╬r");
        else
            Printf_OLI(list, "▓F╬\\v,Rd╬r/%d", m);
        Printf_OLI(list, " = %.1lf kN", F * 0.001);
        // The factor is also exactly 1.0 when the rows were summed one by one, so the remark is
        // not tied to the simplified option.
        if (factor == 1.0 && r->load_kind != 1) Printf_OLI(list, " (ohne Abscheren mit Zug)");
    }
    return F;
}

// Variant 0 goes by the joint type, variants 1 and 2 by whether the side has cleat rows. With
// cleats, variants 1 and 2 return the same beam value; without them only an end plate has a
// result, for variants 0 and 1.
double Calc_Bearing(int variant, const Joint_Side_Record* s, const Joint_Side_Result_Record* r, FILE* list)
{
    const bool cleat_rows = s->cleat_rows > 0;
    const char* sum_label = "%sF╬\\Rd╬r = ▓F╬\\b,Rd╬r = %.1lf kN";
    if (variant == 0) {
        if (s->joint_type == JOINT_FLANGE_CLEATS) {
            Print_Value(list, sum_label, r->F_b_Rd_cleat_column);
            return r->F_b_Rd_cleat_column;
        }
        if (s->joint_type != JOINT_END_PLATE) return 0.0;
        const int m = r->shear_rows;
        if (m <= 0) return 0.0;
        const int n_s = std::min(s->rows, SIDE_RESULT_ROWS);
        double sum = 0.0;
        // Picks the same last rows as the shear sum and also divides by their number, so both
        // results refer to one shear row.
        for (int i = std::max(0, n_s - m); i < n_s; ++i) sum += r->F_b_Rd_row[i];
        const double F = sum / m;
        if (list && F > 0.001) {
            Printf_OLI(list, "%sF╬\\Rd╬r = ", OLI_Line_Prefix);
            if (m == 1)
                Printf_OLI(list, "F╬\\b,Rd╬r");
            else
                Printf_OLI(list, "▓F╬\\b,Rd╬r/%d", m);
            Printf_OLI(list, " = %.1lf kN", F * 0.001);
        }
        return F;
    }
    if (variant == 1) {
        if (cleat_rows) {
            Print_Value(list, sum_label, r->F_b_Rd_cleat_beam);
            return r->F_b_Rd_cleat_beam;
        }
        if (s->joint_type != JOINT_END_PLATE) return 0.0;
        Print_Value(list, "%sF╬\\Rd╬r = V╬\\ep,Rd╬r = %.1lf kN", r->V_ep_Rd);
        return r->V_ep_Rd;
    }
    if (variant == 2 && cleat_rows) {
        Print_Value(list, sum_label, r->F_b_Rd_cleat_beam);
        return r->F_b_Rd_cleat_beam;
    }
    return 0.0;
}

}  // namespace

// Every switch branch returns by itself, and a variant without a rule leaves with 0 before
// anything is printed. Only component 5 passes the detail switch on, so only there is the row
// derivation written out.
double Calc_Bolt_Group_Resistance(int gk, int variant, const Joint_Geometry_Record* g, int side,
                                  const Joint_Side_Result_Record* r, FILE* list, int detail)
{
    const Joint_Side_Record* s = &g->side[side];
    // Row cap: 1.9 F_t,Rd of one bolt for a two-bolt row, the full row value otherwise; a row
    // takes it for the bolts it holds.
    const double f = s->bolts_per_row == 2 ? 0.95 : 1.0;
    // With two bolts of 100 kN each the row value is 200 kN and the cap 190 kN.
    double c = f * r->F_t_Rd_row_bolts;
    // A row without bolt resistance must not cap everything to zero. The 1e20 lies above the 1e10
    // limit by which Calc_Row_Sum recognises a missing cap.
    if (c < 0.001) c = 1e20;
    const int type = s->joint_type;
    const bool v0 = variant == 0;
    switch (gk) {
    case 1:
        if (!v0) return 0.0;
        Print_Value(list, "%sF╬\\Rd╬r = V╬\\wp,Rd╬r = %.1lf kN", r->V_wp_Rd);
        return r->V_wp_Rd;
    case 2:
        if (!v0) return 0.0;
        Print_Value(list, "%sF╬\\Rd╬r = F╬\\c,w,Rd╬r = %.1lf kN", r->F_c_wc_Rd_lower);
        return r->F_c_wc_Rd_lower;
    case 3:
    case 4: {
        if (!v0) return 0.0;
        const bool three = gk == 3;
        if (type == JOINT_END_PLATE)
            return Calc_Row_Sum({three ? r->F_t_wc_Rd_row : r->F_t_fc_Rd_row, r->fc_group_flag,
                                 three ? r->F_t_wc_Rd : r->F_t_fc_Rd,
                                 three ? "▓F╬\\t,wc,Rd,i╬r" : "▓F╬\\t,fc,Rd,i╬r",
                                 three ? ", F╬\\t,wc,Rd╬r)" : ", F╬\\t,fc,Rd╬r)", false},
                                g, side, r, c, list, false);
        double F = 0.0;
        if (type == JOINT_WELDED) F = three ? r->F_t_wc_Rd : r->F_t_fc_Rd;
        // Cleats have a single tension row, so the flange value comes from index 0. Joint types
        // not named here keep F = 0.
        if (type == JOINT_FLANGE_CLEATS) F = three ? r->F_t_wc_Rd : r->F_t_fc_Rd_row[0];
        Print_Value(list, three ? "%sF╬\\Rd╬r = F╬\\t,wc,Rd╬r = %.1lf kN" : "%sF╬\\Rd╬r = F╬\\fc,Rd╬r = %.1lf kN", F);
        return F;
    }
    case 5:
        if (!v0) return 0.0;
        return Calc_Row_Sum({r->F_t_ep_Rd_row, r->ep_group_flag, r->F_t_ep_Rd, "▓F╬\\t,ep,Rd,i╬r", ", F╬\\t,ep,Rd╬r)",
                             false},
                            g, side, r, c, list, detail != 0);
    case 6: {
        if (!v0) return 0.0;
        // The cleat is limited by its bolts; the addition in brackets is printed only when they
        // govern.
        const double F = std::min(r->F_t_cleat_Rd, c);
        Print_Value(list, "%sF╬\\Rd╬r = F╬\\t,fa,Rd╬r = %.1lf kN", F);
        if (list && F > 0.001 && c < r->F_t_cleat_Rd) Printf_OLI(list, " (¾ 0.95%sF╬\\t,Rd╬r)", OLI_Times_Sign);
        return F;
    }
    case 7:
        if (variant == 0) {
            Print_Value(list, "%sF╬\\Rd╬r = F╬\\c,f,Rd╬r = %.1lf kN", r->F_c_fb_Rd_lower);
            return r->F_c_fb_Rd_lower;
        }
        if (variant == 1) {
            Print_Value(list, "%sF╬\\Rd╬r = V╬\\pl,Rd╬r/2 = %.1lf kN", r->V_pl_Rd);
            return r->V_pl_Rd;
        }
        return 0.0;
    case 8:
        if (!v0) return 0.0;
        // Shares the group flags of the end plate but sets the beam web switch, so rows that the
        // web does not limit take the bolt cap.
        return Calc_Row_Sum({r->F_t_wb_Rd_row, r->ep_group_flag, r->F_t_wb_Rd, "▓F╬\\t,wb,Rd,i╬r", ", F╬\\t,wb,Rd╬r)",
                             true},
                            g, side, r, c, list, false);
    case 9:
        if (variant == 0) {
            Print_Value(list, "%sF╬\\Rd╬r = F╬\\t,b,Rd╬r = %.1lf kN", r->F_t_pl_Rd);
            return r->F_t_pl_Rd;
        }
        if (variant == 1) {
            Print_Value(list, "%sF╬\\Rd╬r = F╬\\c,b,Rd╬r = %.1lf kN", r->F_c_pl_Rd);
            return r->F_c_pl_Rd;
        }
        return 0.0;
    case 10: {
        if (!v0) return 0.0;
        const int n = std::min(g->opt_rows_individually ? r->tension_rows : r->tension_group_rows, SIDE_RESULT_ROWS);
        double F = 0.0;
        // A plain sum of bolt forces, without row heights or lever arm. It uses the row value
        // itself and not c, so missing bolt resistance gives 0 here and not 1e20.
        for (int i = 0; i < n; ++i) F += f * Get_Row_Bolt_Share(s, r, i) * r->F_t_Rd_row_bolts;
        if (list && F > 0.001)
            Printf_OLI(list, "%sF╬\\Rd╬r = ▓%g%sF╬\\t,Rd,i╬r = %.1lf kN", OLI_Line_Prefix, f, OLI_Times_Sign, F * 0.001);
        return F;
    }
    case 11:
        return v0 ? Calc_Bolt_Shear(g, s, r, list) : 0.0;
    case 12:
        return Calc_Bearing(variant, s, r, list);
    case 15:
        if (!v0) return 0.0;
        Print_Value(list, "%sF╬\\Rd╬r = F╬\\c,e,Rd╬r = %.1lf kN", r->layer_results[0]);
        return r->layer_results[0];
    case 19:
        // The variant is used as an array index below, so the range has to be checked first.
        if (variant < 0 || variant > 2) return 0.0;
        Print_Value(list, "%sF╬\\Rd╬r = F╬\\w,Rd╬r = %.1lf kN", r->F_w_Rd[variant]);
        return r->F_w_Rd[variant];
    case 20:
        if (!v0) return 0.0;
        Print_Value(list, "%sF╬\\Rd╬r = F╬\\c,v,Rd╬r = %.1lf kN", r->F_c_v_Rd_lower);
        return r->F_c_v_Rd_lower;
    default:
        return 0.0;
    }
}
