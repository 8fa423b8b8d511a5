// Resistances of a welded side and of a flange-cleat side: the single tension zone, reduced by the
// compression side in the manner of EN 1993-1-8 6.2.7.2(7), and M_j,Rd, N_j,t,Rd, N_j,c,Rd.
// Forces in N, lengths in mm.
#include <algorithm>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/printed_terms.h"
#include "method/joint_resistance.h"

namespace {

// A value counts only if its component has set its bit in component_flags; otherwise the field may
// hold nothing computed. Components 9 and 20 set theirs once the input check has passed, even if
// the computation then reports failure, so a set bit means "was run", not "is satisfied".
bool Computed(const Joint_Side_Result_Record* r, int gk) { return (r->component_flags & GK_Bit(gk)) != 0; }

// Minimum that skips values up to 0.001 N: a zero means "no limit from this component", not "no
// resistance". With F = 1e10, v = 250000 gives 250000, and a following v = 0 leaves it there.
// Reduce_Zone treats zero the opposite way.
void Lower_To(double v, double* F)
{
    if (v > 0.001 && v < *F) *F = v;
}

// The list is tested first, so callers may use p->list without a null test of their own once this
// holds.
bool Print_IR(const Joint_Resistance_Print* p) { return p->list && p->detail >= 1 && p->intermediate; }

// The first %s of the format takes the line prefix, the second, where there is one, takes a. The
// paragraph style is set to 4 afterwards rather than restored, so call it where style 4 is the one
// in force.
void Print_Governing(const Joint_Resistance_Print* p, const char* format, const char* a = "")
{
    if (!Print_IR(p) || !p->governing) return;
    Set_OLI_Para_Style(3);
    Printf_OLI(p->list, format, OLI_Line_Prefix, a);
    Set_OLI_Para_Style(4);
}

// Flange values of a welded side (components 1, 2, 7, 20) or of flange cleats (1, 2).
void Form_Flanges(Joint_Side_Result_Record* r, bool cleats)
{
    // The mask selects which components may limit the flanges. Cleats leave out 7 and 20, so
    // values of these two do not enter their compression resistance.
    const int welded = GK_Bit(1) | GK_Bit(2) | GK_Bit(7) | GK_Bit(20);
    Calc_Flange_Compression_Resistances(r, &r->F_c_Rd_lower, &r->F_c_Rd_upper,
                                        cleats ? GK_Bit(1) | GK_Bit(2) : welded);
}

// One reduction of the tension zone by a compression value: F = min(F, max(0, value)).
void Reduce_Zone(double value, double* F)
{
    // A zero or negative value takes the whole zone away: F = 300000 becomes 250000 with value
    // 250000, but 0 with value -5000. The margin of 0.001 N leaves F untouched when both are
    // practically equal.
    const double dF = std::max(0.0, value);
    if (dF + 0.001 < *F) *F = dF;
}

}  // namespace

// Works on the component results already stored in r, so the components have to run first. The
// smallest of 3, 4 and 9 gives the tension zone F_t; the compression components 1, 2, 7 and 20
// then lower a copy F of it. The moment resistance uses F, the tension resistance the unreduced
// F_t. print must not be null even without output, because its list is read at once; a null list
// suppresses the printing only.
void Calc_Welded_Side_Resistance(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, double z,
                                 const Joint_Resistance_Print* print)
{
    (void)side;
    FILE* list = print->list;
    const bool splice = joint->geometry.config == JOINT_BEAM_SPLICE;
    // 1e10 stands for "not limited yet"; a component 3 result of that size or more is likewise
    // taken as no limit.
    double F_t = 1e10;
    if (Computed(r, 3) && r->F_t_wc_Rd < 1e10) Lower_To(r->F_t_wc_Rd, &F_t);
    if (Computed(r, 4)) Lower_To(r->F_t_fc_Rd, &F_t);
    if (Computed(r, 9)) Lower_To(r->F_t_pl_Rd, &F_t);
    // Still above 1e9 means that no component gave a value, so the zone carries nothing instead of
    // an unlimited force.
    if (F_t > 1e9) F_t = 0.0;
    r->F_t_Rd_welded = F_t;
    double F = F_t;
    // Used for the printed text only; which reductions apply is decided by the component flags
    // below.
    const char* flange = r->beam_data.haunch_present ? "20" : "7";

    if (list && print->detail >= 2 && F_t > 0.001) {
        Set_OLI_Para_Single_Tab(1, 5.0);
        Printf_OLI(list, "%s╬HTragfähigkeit╬r (Zug)\n", OLI_Line_Prefix);
        if (Print_IR(print) && print->governing) {
            Set_OLI_Para_Style(3);
            if (splice)
                Printf_OLI(list, "%smaßgebende Grundkomponente: 9\n", OLI_Line_Prefix);
            else
                Printf_OLI(list, "%smaßgebende Grundkomponenten: 3%s%s\n", OLI_Line_Prefix, Computed(r, 4) ? ", 4" : "",
                           Computed(r, 9) ? ", 9" : "");
            Set_OLI_Para_Style(4);
        }
        Printf_OLI(list, "%sF╬\\t,Rd╬r = %.1lf kN\n", OLI_Line_Prefix, F_t * 0.001);
        Add_OLI_Para_Space(0.3);
    }
    // Needed even without a tension zone, since N_j,c,Rd and the flange printout below read the
    // two sums formed here.
    Form_Flanges(r, false);
    // F is exactly 0 here, as Lower_To accepts no value up to 0.001. There is nothing to reduce
    // and M_j,Rd becomes 0.
    if (F <= 0.001) {
        Print_Governing(print, splice ? "%smaßgebende Grundkomponente: %s\n" : "%smaßgebende Grundkomponenten: 1, 2, %s\n",
                        flange);
        if (list) Print_Flange_Compression(list, r, print->detail, true);
    } else if (Computed(r, 1) || Computed(r, 2) || Computed(r, 7) || Computed(r, 20)) {
        const bool full = list && print->detail >= 2;
        if (full) {
            Printf_OLI(list, "%s╬HAbminderungen analog EC 3-1-8, 6.2.7.2(7)\n", OLI_Line_Prefix);
            Print_Governing(print, splice ? "%smaßgebende Grundkomponente: %s\n" : "%smaßgebende Grundkomponenten: 1, 2, %s\n",
                            flange);
        }
        struct Step {
            int gk;
            double value;
            const char* label;
        };
        Step steps[4];
        int k = 0;
        // The web panel limits the zone to V_wp,Rd/beta_j: 400 kN with beta_j = 0.5 allows 800 kN.
        // Below 0.001 the division is avoided and -1 marks the step as without effect.
        if (Computed(r, 1)) steps[k++] = {1, r->beta_j >= 0.001 ? r->V_wp_Rd / r->beta_j : -1.0, "V╬\\wp,Rd╬r/╗╬\\j╬r"};
        if (Computed(r, 2)) steps[k++] = {2, r->F_c_wc_Rd_lower, "F╬\\c,w,Rd╬r"};
        if (Computed(r, 7)) steps[k++] = {7, r->F_c_fb_Rd_lower, "F╬\\c,f,Rd╬r"};
        if (Computed(r, 20)) steps[k++] = {20, r->F_c_v_Rd_lower, "F╬\\c,v,Rd╬r"};
        for (int i = 0; i < k; ++i) {
            // The mark has to be caught before Reduce_Zone, which would turn -1 into a resistance
            // of 0. The test on gk keeps this exception to component 1; a negative value of
            // another component does reduce the zone to 0.
            if (steps[i].gk == 1 && steps[i].value < 0.0) {
                if (full)
                    Printf_OLI(list, "%sÜbertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n",
                               OLI_Line_Prefix);
                continue;
            }
            // Kept for the printed comparison, because Reduce_Zone overwrites F. Each step starts
            // from the result of the one before, so F ends as the smallest value.
            const double before = F;
            Reduce_Zone(steps[i].value, &F);
            if (full) {
                Printf_OLI(list, "%sGk %d: ", OLI_Line_Prefix, steps[i].gk);
                const double dF = std::max(0.0, steps[i].value);
                // One number of decimals serves all three forces of the line, so that the printed
                // figures can be compared with each other.
                const int d = Get_OLI_Check_Sign_Decimals(before, dF, 0.001, 1);
                Printf_OLI(list, "╬tF╬\\Rd╬r = %.*lf kN  %s  %s = %.*lf kN  ê  F╬\\Rd╬r = %.*lf kN\n", d, before * 0.001,
                           Get_OLI_Check_Sign_LE(before, dF), steps[i].label, d, dF * 0.001, d, F * 0.001);
            }
        }
        if (list && print->detail >= 1) {
            if (print->detail >= 2) Add_OLI_Para_Space(0.3);
            Printf_OLI(list, "%s╬HTragfähigkeit╬r%s\n", OLI_Line_Prefix, print->detail >= 2 ? " (endgültig)" : "");
            Printf_OLI(list, "%sF╬\\Rd╬r = %.1lf kN\n", OLI_Line_Prefix, F * 0.001);
            Add_OLI_Para_Space(0.3);
        }
        if (list && r->load_kind != 2) Print_Flange_Compression(list, r, print->detail, true);
    }
    r->F_Rd_welded = F;
    // N times mm gives N mm: z = 400 and F = 300000 make 1.2e8, printed as 120.0 kNm.
    r->M_j_Rd = z * F;
    // Takes F_t from before the reductions, which belong to the moment with its compression zone.
    // load_kind 1 leaves the tension result as it was and load_kind 2 the compression result; the
    // prints below go by the stored values, so r should arrive with these fields cleared.
    if (r->load_kind != 1) r->N_j_t_Rd = F_t;
    if (r->load_kind != 2) r->N_j_c_Rd = r->F_c_Rd_lower + r->F_c_Rd_upper;
    // All results are stored by now, so a run without a list yields the same values as a printed
    // one.
    if (!list) return;
    if (r->M_j_Rd > 0.001) {
        Print_Moment_Heading(list, print->detail);
        Printf_OLI(list, "%sM╬\\j,Rd╬r = F╬\\Rd╬r%sz = %.1lf kNm\n", OLI_Line_Prefix, OLI_Times_Sign, r->M_j_Rd * 1e-6);
    }
    if (r->N_j_t_Rd > 0.001) {
        if (print->detail >= 1) Printf_OLI(list, "%s%sZugtragfähigkeit\n", OLI_Line_Prefix, "╬H");
        Printf_OLI(list, "%sN╬\\j,t,Rd╬r = F╬\\t,Rd╬r = %.1lf kN\n", OLI_Line_Prefix, r->N_j_t_Rd * 0.001);
    }
    if (r->N_j_c_Rd > 0.001) {
        if (print->detail >= 1) Printf_OLI(list, "%s%sDrucktragfähigkeit\n", OLI_Line_Prefix, "╬H");
        Printf_OLI(list, "%sN╬\\j,c,Rd╬r = " SYM_F_C_RD_SUM " = %.1lf kN\n", OLI_Line_Prefix, r->N_j_c_Rd * 0.001);
        Print_Resistance_Star_Note(list, RESISTANCE_STAR_COMPRESSION);
        Add_OLI_Para_Space(0.3);
    }
}

// Same course as for the welded side, but the zone is a bolt row kept in F_tr_Rd[0], limited by
// components 3, 4 and 6 and reduced by 1 and 2 only. For the tension case the row value counts
// twice.
void Calc_Cleat_Side_Resistance(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, double z,
                                const Joint_Resistance_Print* print)
{
    (void)joint;
    (void)side;
    FILE* list = print->list;
    double F_t = 1e10;
    if (Computed(r, 3) && r->F_t_wc_Rd < 1e10) Lower_To(r->F_t_wc_Rd, &F_t);
    if (Computed(r, 4)) Lower_To(r->F_t_fc_Rd_row[0], &F_t);
    if (Computed(r, 6)) Lower_To(r->F_t_cleat_Rd, &F_t);
    if (F_t > 1e9) F_t = 0.0;
    // The reductions below lower this entry in place, while the local F_t keeps the unreduced
    // value.
    r->F_tr_Rd[0] = F_t;
    const bool full = list && print->detail >= 2;
    if (full && F_t > 0.001) {
        Set_OLI_Para_Single_Tab(1, 7.0);
        Printf_OLI(list, "%s╬HTragfähigkeit der Zug-Schraubenreihe am Stützenflansch\n", OLI_Line_Prefix);
        Print_Governing(print, "%smaßgebende Grundkomponenten: 3, 4, 6\n");
        Printf_OLI(list, "%sReihe 1: ╬tF╬\\t,Rd╬r = %.1lf kN\n", OLI_Line_Prefix, F_t * 0.001);
        Add_OLI_Para_Space(0.3);
    }
    Form_Flanges(r, true);
    if (F_t <= 0.001) {
        Print_Governing(print, "%smaßgebende Grundkomponenten: 1, 2\n");
    } else {
        if (r->load_kind != 1) {
            // Two equal rows act in tension, and they are stored unreduced for N_j,t,Rd at the
            // end: 144350 N each gives 288700 N.
            r->F_tr_Rd_before_compression[0] = F_t;
            r->F_tr_Rd_before_compression[1] = F_t;
            if (full) {
                Printf_OLI(list, "%s%sTragfähigkeit je Schraubenreihe", OLI_Line_Prefix, "╬H");
                Printf_OLI(list, "╬r (Zug)\n");
                Set_OLI_Para_Single_Tab(1, 7.0);
                // The two rows with the digits whose sum gives the sum printed (144.35 + 144.35 = 288.7,
                // not 144.4 + 144.4).
                Printed_Term row{F_t * 0.001, 1};
                Choose_Term_Decimals(1, &row, [](const double* v) { return 2.0 * v[0]; }, 2.0 * F_t * 0.001, 1);
                for (int i = 0; i < 2; ++i)
                    Printf_OLI(list, "%sReihe %d: ╬t" SYM_F_TR_RD_STAR " = %.*lf kN\n", OLI_Line_Prefix, i + 1, row.decimals, row.value);
                Printf_OLI(list, "%s╬t" SYM_F_TR_RD_SUM " = %.1lf kN\n", OLI_Line_Prefix, 2.0 * F_t * 0.001);
                Print_Resistance_Star_Note(list, RESISTANCE_STAR_TENSION);
                Clear_OLI_Para_Tabs();
                Add_OLI_Para_Space(0.3);
            }
        }
        if (full) {
            Printf_OLI(list, "%s╬HAbminderungen analog EC 3-1-8, 6.2.7.2(7)\n", OLI_Line_Prefix);
            Print_Governing(print, "%smaßgebende Grundkomponenten: 1, 2\n");
            // With a single row there are no earlier rows to deduct, so their sum is printed as
            // 0.0 and the formulas below subtract nothing in the computation either.
            Printf_OLI(list, "%sReihe %d: ╬t▓F╬\\tr,Rd╬r = %.1lf kN\n", OLI_Line_Prefix, 1, 0.0);
        }
        const char* formula[2] = {"%s╬tGk 1:╬túF╬\\tr,Rd╬r = V╬\\wp,Rd╬r/╗╬\\j╬r - ▓F╬\\tr,Rd╬r = %.*lf kN",
                                  "%s╬tGk 2:╬túF╬\\tr,Rd╬r = F╬\\c,w,Rd╬r - ▓F╬\\tr,Rd╬r = %.*lf kN"};
        for (int k = 0; k < 2; ++k) {
            const int gk = k + 1;
            if (!Computed(r, gk)) continue;
            // Must stand before the division by beta_j. Skipping the step leaves the row unreduced
            // by component 1.
            if (gk == 1 && r->beta_j < 0.001) {
                if (full)
                    Printf_OLI(list, "%sÜbertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n",
                               OLI_Line_Prefix);
                continue;
            }
            // Limited to zero here already, so that the printed value is the one the reduction
            // uses.
            const double dF = std::max(0.0, gk == 1 ? r->V_wp_Rd / r->beta_j : r->F_c_wc_Rd_lower);
            const double before = r->F_tr_Rd[0];
            Reduce_Zone(dF, &r->F_tr_Rd[0]);
            if (full) {
                const int d = Get_OLI_Check_Sign_Decimals(before, dF, 0.001, 1);
                Printf_OLI(list, formula[k], OLI_Line_Prefix, d, dF * 0.001);
                Printf_OLI(list, "╬tF╬\\tr,Rd╬r = %.*lf kN  %s  úF╬\\tr,Rd╬r  ê  F╬\\tr,Rd╬r = %.*lf kN\n", d,
                           before * 0.001, Get_OLI_Check_Sign_LE(before, dF), d, r->F_tr_Rd[0] * 0.001);
            }
        }
        if (list && print->detail >= 1) {
            Printf_OLI(list, "%s╬HTragfähigkeit der Zug-Schraubenreihe am Stützenflansch╬r (endgültig)\n",
                       OLI_Line_Prefix);
            Printf_OLI(list, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", OLI_Line_Prefix, 1, r->F_tr_Rd[0] * 0.001);
            Add_OLI_Para_Space(0.3);
        }
    }
    // Stands outside the branch on F_t, so the flange compression is printed for a side without a
    // tension row too.
    if (list && r->load_kind != 2) {
        Printf_OLI(list, "%s%sTragfähigkeit der Flansche╬r (Druck)\n", OLI_Line_Prefix, print->detail >= 1 ? "╬H" : "");
        Printf_OLI(list, "%s" SYM_F_C_RD_SUM " = %.1lf kN\n", OLI_Line_Prefix, (r->F_c_Rd_lower + r->F_c_Rd_upper) * 0.001);
        Print_Resistance_Star_Note(list, RESISTANCE_STAR_COMPRESSION);
        if (print->detail >= 1) Add_OLI_Para_Space(0.3);
    }
    // The lever arm is the height of row 1; z only decides whether there is a moment resistance at
    // all.
    r->M_j_Rd = z > 0.001 ? r->F_tr_Rd[0] * r->row_height[0] : 0.0;
    if (r->load_kind != 1) r->N_j_t_Rd = r->F_tr_Rd_before_compression[0] + r->F_tr_Rd_before_compression[1];
    if (r->load_kind != 2) r->N_j_c_Rd = r->F_c_Rd_lower + r->F_c_Rd_upper;
    if (!list) return;
    if (r->M_j_Rd > 0.001) {
        Print_Moment_Heading(list, print->detail);
        Printf_OLI(list, "%sM╬\\j,Rd╬r = F╬\\t,Rd╬r%sz = %.1lf kNm\n", OLI_Line_Prefix, OLI_Times_Sign, r->M_j_Rd * 1e-6);
    }
    Print_Side_Results(list, r, print->detail, false, false);
}
