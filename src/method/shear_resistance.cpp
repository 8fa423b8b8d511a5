// Shear resistances of a joint side: bolt rows in shear and bearing reduced for tension by
// EN 1993-1-8 Table 3.4 (F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1), the M12 check, V_j,Rd,
// the end plate with its web welds V_ep,Rd, the column web panel and V_pl,Rd. N and mm.
#include <algorithm>
#include <cmath>

#include "base/printed_terms.h"
#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "fastener/bolt_resist.h"
#include "fastener/weld_conn.h"
#include "material/plate.h"
#include "material/plate_resistance.h"
#include "method/bolt_components.h"
#include "method/joint_resistance.h"
#include "joint/joint_heading_level.h"

namespace {

bool Computed(const Joint_Side_Result_Record* r, int gk) { return (r->component_flags & GK_Bit(gk)) != 0; }

// The simplified reduction for tension of an end plate's rows (EN 1993-1-8 Table 3.4 with the bolts'
// full tension): F_vr,Rd times 1 - 1/1.4.
constexpr double SIMPLIFIED_SHEAR_FACTOR = 1.0 - 1.0 / 1.4;

// The decimals of a row's F_vr,Rd before its reduction, one figure in the rows' table and in the
// reduction's line: where the simplified reduction multiplies it by the exact factor, the digits
// whose product gives the reduced value as printed (727.46·(1-1/1.4) = 207.85 kN, not 727.5 that
// gives 207.86).
int Get_Unreduced_Decimals(double F, bool simplified)
{
    Printed_Term t{F * 0.001, 1};
    if (simplified)
        Choose_Term_Decimals(1, &t, [](const double* v) { return SIMPLIFIED_SHEAR_FACTOR * v[0]; },
                             SIMPLIFIED_SHEAR_FACTOR * F * 0.001, 1);
    return t.decimals;
}

struct Shear_Rows {
    int first, last;   // rows taking shear, 0-based, inclusive
};

Shear_Rows Get_Shear_Rows(const Joint_Side_Record* s, const Joint_Side_Result_Record* r)
{
    if (s->joint_type == JOINT_FLANGE_CLEATS) return {0, std::min(s->cleat_rows, SIDE_RESULT_ROWS - 1)};
    if (s->joint_type != JOINT_END_PLATE) return {0, -1};
    const int N = std::clamp(s->rows, 0, SIDE_RESULT_ROWS);
    const int n_s = std::clamp(r->shear_rows, 0, N);
    return {N - n_s, N - 1};
}

double Row_Bearing(const Joint_Side_Record* s, const Joint_Side_Result_Record* r, int i)
{
    if (s->joint_type == JOINT_END_PLATE) return r->F_b_Rd_row[i];
    if (s->joint_type == JOINT_FLANGE_CLEATS) return i == 0 ? r->F_b_Rd_cleat_column : r->F_b_Rd_cleat_beam;
    return 0.0;
}

// Steps 2 to 5: row resistances, tension reduction and the M12 check. Returns 1 on M12 failure.
int Calc_Bolt_Shear_Rows(const Joint_Record* joint, const Joint_Side_Record* s, Joint_Side_Result_Record* r,
                         Shear_Rows rows, const Joint_Resistance_Print* print)
{
    FILE* list = print->list;
    const bool full = list && print->detail >= 2;
    const bool ir = full && print->intermediate;
    const int bpr = s->bolts_per_row > 0 ? s->bolts_per_row : 2;
    const bool end_plate = s->joint_type == JOINT_END_PLATE;
    const int n_rows = rows.last - rows.first + 1;
    const double tab = n_rows >= 10 ? 7.5 : 7.0;
    for (int i = 0; i < SIDE_RESULT_ROWS; ++i) {
        if (i < rows.first || i > rows.last) {
            r->F_vr_Rd[i] = 0.0;
            continue;
        }
        r->F_vr_Rd[i] = Calc_Row_Shear_Resistance(joint, s, r, i);
    }
    double sum = 0.0;
    for (int i = 0; i < SIDE_RESULT_ROWS; ++i) {
        r->F_vr_Rd_unreduced[i] = r->F_vr_Rd[i];
        sum += r->F_vr_Rd[i];
    }
    const bool reduced = sum > 0.001 && Computed(r, 10);
    const bool simplified = reduced && end_plate && joint->geometry.opt_simplified_shear;
    if (list) {
        End_OLI_Paragraph(list);
        Print_OLI_Heading(list, Joint_Heading_Level, "Abscher-/Lochleibungstragfähigkeit");
        if (print->detail >= 1) Add_OLI_Para_Space(0.3);
    }
    if (full) {
        Printf_OLI(list, "%s╬HTragfähigkeit je Schraubenreihe╬r\n", OLI_Line_Prefix);
        if (ir && print->governing) {
            Set_OLI_Para_Style(3);
            Printf_OLI(list, "%smaßgebende Grundkomponenten: 11, 12\n", OLI_Line_Prefix);
            Set_OLI_Para_Style(4);
        }
        Set_OLI_Para_Single_Tab(1, tab);
        for (int i = rows.first; i <= rows.last; ++i)
            if (r->F_vr_Rd[i] > 0.001)
                Printf_OLI(list, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.*lf kN\n", OLI_Line_Prefix, i + 1,
                           Get_Unreduced_Decimals(r->F_vr_Rd[i], simplified), r->F_vr_Rd[i] * 0.001);
        Add_OLI_Para_Space(0.3);
    }
    if (reduced) {
        bool odd_rows = false;
        for (int i = rows.first; i <= rows.last; ++i) odd_rows = odd_rows || Get_Row_Bolt_Share(s, r, i) != 1.0;
        if (full) {
            const int kinds[2] = {1, 1};
            const double positions[2] = {tab, 32.0};
            Set_OLI_Para_Tabs(2, kinds, positions, 2);
            Printf_OLI(list, "%s╬HAbminderungen aufgrund der Zugkraft", OLI_Line_Prefix);
            if (end_plate)
                Printf_OLI(list, simplified ? "╬r (vereinfacht)" : "╬r (bei voller Ausnutzung der Biegetragfähigkeit)");
            Printf_OLI(list, "\n");
            if (ir && print->governing) {
                Set_OLI_Para_Style(3);
                Printf_OLI(list, "%smaßgebende Grundkomponente: 10\n", OLI_Line_Prefix);
                Set_OLI_Para_Style(4);
            }
        }
        const int last = s->joint_type == JOINT_FLANGE_CLEATS ? rows.first : rows.last;
        for (int i = rows.first; i <= last; ++i) {
            const double F = r->F_vr_Rd[i];
            if (F <= 0.001) {
                if (full) Printf_OLI(list, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n", OLI_Line_Prefix, i + 1, F * 0.001);
                continue;
            }
            if (simplified) {
                r->F_vr_Rd[i] = SIMPLIFIED_SHEAR_FACTOR * F;
                if (full)
                    Printf_OLI(list, "%sReihe %d: ╬tF╬\\vr,Rd╬r = (1-1/1.4)%s%.*lf kN = %.1lf kN\n", OLI_Line_Prefix,
                               i + 1, OLI_Times_Sign, Get_Unreduced_Decimals(F, true), F * 0.001, r->F_vr_Rd[i] * 0.001);
                continue;
            }
            const double sum_F_t_Rd = Get_Row_Bolt_Share(s, r, i) * r->F_t_Rd_row_bolts;
            const double F_t = r->load_kind == 2 ? r->F_tr_Rd_before_compression[i] : r->F_tr_Rd[i];
            const double f_vt = sum_F_t_Rd <= 0.001 ? 1.0 : std::max(0.0, 1.0 - F_t / (1.4 * sum_F_t_Rd));
            r->F_vr_Rd[i] = f_vt * F;
            if (full) {
                // f_vt with the digits whose product with the row's figure above gives the row's value as
                // printed (0.7619·727.5 = 554.28, not 0.762·727.5 = 554.36).
                Printed_Term t[2] = {{f_vt, 3}, {F * 0.001, 1}};
                const bool keep[2] = {false, true};
                Choose_Term_Decimals_Keeping(2, t, keep, [](const double* v) { return v[0] * v[1]; }, r->F_vr_Rd[i] * 0.001, 1);
                Printf_OLI(list, "%sReihe %d: ╬tF╬\\vr,Rd╬r = f╬\\vt╬r %s %.*lf kN = %.1lf kN", OLI_Line_Prefix, i + 1,
                           OLI_Times_Sign, t[1].decimals, t[1].value, r->F_vr_Rd[i] * 0.001);
                Printf_OLI(list, "╬tmit  f╬\\vt╬r = 1 - F╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r) = %.*lf", OLI_Times_Sign, t[0].decimals,
                           f_vt);
                if (odd_rows) Printf_OLI(list, ",  ▓F╬\\t,Rd╬r = %.1lf kN", sum_F_t_Rd * 0.001);
                Printf_OLI(list, "\n");
            }
        }
        if (full) Add_OLI_Para_Space(0.3);
    }
    // M12 bolts in holes with 2 mm clearance (EN 1993-1-8 3.6.1(5)): the reduced shear
    // resistance F_v,Rd/beta may not exceed the bearing resistance.
    int m12_failed = 0;
    double beta = 1.0;
    if (sum > 0.001 && Computed(r, 11) && Computed(r, 12) && Get_Bolt_M12_Shear_Factor(&s->bolt, &beta) == 1 &&
        beta > 0.001) {
        if (full) {
            Printf_OLI(list, "%s╬HM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm\n", OLI_Line_Prefix);
            if (ir && print->governing) {
                Set_OLI_Para_Style(3);
                Printf_OLI(list, "%smaßgebende Grundkomponenten: 11, 12\n", OLI_Line_Prefix);
                Set_OLI_Para_Style(4);
            }
        }
        for (int i = rows.first; i <= rows.last; ++i) {
            if (r->F_vr_Rd[i] <= 0.001) continue;
            const double F_v = end_plate ? Get_Row_Shear_Bolts(joint, s, r, i) / double(bpr) * r->F_v_Rd_row_bolts
                                         : r->F_v_Rd_row_bolts;
            const double F_prime = F_v / beta;
            const double F_br = Row_Bearing(s, r, i);
            const bool fails = F_prime > F_br + 0.001;
            if (fails) m12_failed = 1;
            if (list) {
                const bool marked = F_prime >= F_br + 0.001;
                const Printed_Check c = Get_Printed_Check_LE(F_prime * 0.001, 2, F_br * 0.001, 2, marked);
                Printf_OLI(list, "%sReihe %d: ╬tF'╬\\vr,Rd╬r = %.*lf kN %s %.*lf kN = F╬\\br,Rd╬r", OLI_Line_Prefix, i + 1,
                           c.a_decimals, F_prime * 0.001, c.sign, c.b_decimals, F_br * 0.001);
                Printf_OLI(list, "  ╬t%s\n", marked ? Get_OLI_Mark_Not_Ok() : Get_OLI_Mark_Ok());
            }
        }
        if (full) Add_OLI_Para_Space(0.3);
    }
    return m12_failed;
}

// How F_vr,Rd of an end-plate row is formed, behind its value: the factor of the reduction for
// tension, the bolts taking shear and the resistance of one of them, the smaller of F_v,Rd and the
// row's weakest bearing (EN 1993-1-8 3.7(1)), or the block of the row where that governs.
void Print_Row_Shear_Derivation(FILE* list, const Joint_Record* joint, const Joint_Side_Record* s,
                                const Joint_Side_Result_Record* r, int i)
{
    const int n_v = Get_Row_Shear_Bolts(joint, s, r, i), n_r = r->row_shear_bolts[i];
    const double F_0 = r->F_vr_Rd_unreduced[i];
    if (n_v <= 0 || F_0 <= 0.001) return;
    const int bpr = s->bolts_per_row > 0 ? s->bolts_per_row : 2;
    const double F_v = Computed(r, 11) ? r->F_v_Rd_row_bolts / bpr : 1e10;
    const bool bearing = Computed(r, 12) && r->F_b_Rd_row[i] < n_v * F_v - 0.001;
    const bool block = bearing && (r->bearing_plate_row[i] & BEARING_BLOCK_TEARING);
    // The factor and the bolt's resistance with the decimals whose product gives F_vr,Rd as its line
    // prints it.
    const bool reduced = r->F_vr_Rd[i] < F_0 - 0.001;
    const int n = block ? 1 : n_v;
    Printed_Term t[2] = {{r->F_vr_Rd[i] / F_0, 3}, {F_0 / n * 0.001, 1}};
    Choose_Term_Decimals(reduced ? 2 : 1, reduced ? t : t + 1,
                         [=](const double* v) { return reduced ? v[0] * n * v[1] : n * v[0]; }, r->F_vr_Rd[i] * 0.001, 1);
    Printf_OLI(list, "╬t= ");
    if (reduced) Printf_OLI(list, "%.*lf%s", t[0].decimals, t[0].value, OLI_Times_Sign);
    if (block) Printf_OLI(list, "V╬\\eff,Rd╬r = ");
    else Printf_OLI(list, "%d%s%s = ", n_v, OLI_Times_Sign, bearing ? "F╬\\b,Rd╬r" : "F╬\\v,Rd╬r");
    if (reduced) Printf_OLI(list, "%.*lf%s", t[0].decimals, t[0].value, OLI_Times_Sign);
    if (block) Printf_OLI(list, "%.*lf kN  (", t[1].decimals, t[1].value);
    else Printf_OLI(list, "%d%s%.*lf kN  (", n_v, OLI_Times_Sign, t[1].decimals, t[1].value);
    if (n_v != n_r) Printf_OLI(list, "%d von %d Schrauben, ", n_v, n_r);
    else Printf_OLI(list, "%d Schraube%s, ", n_v, n_v == 1 ? "" : "n");
    if (bearing) Printf_OLI(list, block ? "%s)" : "Lochleibung %s)", Get_Bearing_Plate_Name(r->bearing_plate_row[i]));
    else Printf_OLI(list, "Abscheren)");
}

// The rule behind the rows' derivations, once above them: the bolts of a row taking shear, each
// with the smaller of F_v,Rd and the bearing of the row's weakest bolt on the end plate and on the
// plate behind it, and the factor of the bolts that also carry tension.
void Print_Row_Shear_Rule(FILE* list, const Joint_Record* joint, const Joint_Side_Record* s,
                          const Joint_Side_Result_Record* r)
{
    const int bpr = s->bolts_per_row > 0 ? s->bolts_per_row : 2;
    Printf_OLI(list, "%sF╬\\vr,Rd╬r = f%sn%smin(F╬\\v,Rd╬r, F╬\\b,Rd╬r):  n Schrauben der Reihe auf Abscheren", OLI_Line_Prefix,
               OLI_Times_Sign, OLI_Times_Sign);
    if (Computed(r, 11)) Printf_OLI(list, ",  F╬\\v,Rd╬r = %.1lf kN je Schraube", r->F_v_Rd_row_bolts / bpr * 0.001);
    Printf_OLI(list, "\n");
    if (Computed(r, 12))
        Printf_OLI(list, "%sF╬\\b,Rd╬r: kleinste Lochleibung einer Schraube der Reihe im Stirnblech und im %s\n",
                   OLI_Line_Prefix, joint->geometry.config == JOINT_BEAM_SPLICE ? "Stirnblech des anderen Trägers" : "Stützenflansch");
    if (Computed(r, 10) && joint->geometry.opt_simplified_shear)
        Printf_OLI(list, "%sf = 1-1/1.4 = %.3lf:  die Schrauben tragen auch Zug (EC 3-1-8, Tab. 3.4 und 6.2.2(2))\n",
                   OLI_Line_Prefix, SIMPLIFIED_SHEAR_FACTOR);
    else if (Computed(r, 10))
        Printf_OLI(list, "%sf = f╬\\vt╬r:  Abminderung der Reihe für ihre Zugkraft (EC 3-1-8, Tab. 3.4)\n", OLI_Line_Prefix);
}

void Print_Row_Shear_Table(const Joint_Record* joint, const Joint_Side_Record* s, const Joint_Side_Result_Record* r,
                           Shear_Rows rows, int mnv, const Joint_Resistance_Print* print)
{
    FILE* list = print->list;
    const bool cleats = s->joint_type == JOINT_FLANGE_CLEATS;
    const bool derived = !mnv && s->joint_type == JOINT_END_PLATE;
    const int kinds[2] = {1, 1};
    const double positions[2] = {rows.last - rows.first + 1 >= 10 ? 7.5 : 7.0, 10.7};
    if (derived) Set_OLI_Para_Tabs(1, kinds, positions, 2);
    else Set_OLI_Para_Single_Tab(1, positions[0]);
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    if (print->detail >= 1) Printf_OLI(list, "╬H");
    if (mnv) {
        Printf_OLI(list, "Querkraft je Schraubenreihe╬r (MNV-Interaktion)\n");
    } else {
        Printf_OLI(list, "Tragfähigkeit je Schraubenreihe");
        if (cleats || print->detail >= 2) Printf_OLI(list, "╬r (endgültig)");
        Printf_OLI(list, "\n");
    }
    if (derived) Print_Row_Shear_Rule(list, joint, s, r);
    double sum = 0.0;
    for (int i = rows.first; i <= rows.last; ++i) {
        sum += r->F_vr_Rd[i];
        Printf_OLI(list, "%sReihe %d: ╬t%s = %.1lf kN", OLI_Line_Prefix, i + 1, mnv ? "F╬\\vr╬r" : "F╬\\vr,Rd╬r",
                   r->F_vr_Rd[i] * 0.001);
        if (derived) Print_Row_Shear_Derivation(list, joint, s, r, i);
        Printf_OLI(list, "\n");
    }
    if (print->detail >= 1 && !mnv && !cleats && sum > 0.001)
        Printf_OLI(list, "%s╬t▓F╬\\vr,Rd╬r = %.1lf kN\n", OLI_Line_Prefix, sum * 0.001);
    if (print->detail >= 1) Add_OLI_Para_Space(0.3);
    Clear_OLI_Para_Tabs();
}

void Print_V_j_Rd(const Joint_Side_Record* s, const Joint_Side_Result_Record* r, const Joint_Resistance_Print* print)
{
    FILE* list = print->list;
    Printf_OLI(list, "%s%sAbscher-/Lochleibungstragfähigkeit\n", OLI_Line_Prefix, print->detail >= 1 ? "╬H" : "");
    if (s->joint_type == JOINT_END_PLATE) {
        Printf_OLI(list, "%sV╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN\n", OLI_Line_Prefix, r->V_j_Rd * 0.001);
    } else {
        Set_OLI_Para_Single_Tab(2, 14.0);
        Printf_OLI(list, "%sStützenflansch╬tV╬\\j,Rd╬r = F╬\\v1,Rd╬r = %.1lf kN\n", OLI_Line_Prefix, r->V_j_Rd * 0.001);
        if (r->V_j_b_Rd > 0.001) {
            Printf_OLI(list, "%sTrägerflansch╬tV╬\\j,b,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN  (Reihe 2", OLI_Line_Prefix,
                       r->V_j_b_Rd * 0.001);
            if (s->cleat_rows > 1) Printf_OLI(list, " bis %d", s->cleat_rows + 1);
            Printf_OLI(list, ")\n");
        }
        Clear_OLI_Para_Tabs();
    }
    Add_OLI_Para_Space(0.3);
}

// " = tau_Rd·t·d_w = 135.68·20.0·248.6 = 674.59 kN": V_p,Rd, the end plate in shear over the beam
// web's depth, with its terms, each with the decimals that give the figure of V_p,Rd.
void Print_Plate_Shear_Terms(FILE* list, double tau_Rd, double t_p, double d_w)
{
    const char* x = OLI_Times_Sign;
    const double V_p_Rd = tau_Rd * t_p * d_w * 0.001;
    Printed_Term t[3] = {{tau_Rd, 1}, {t_p, 1}, {d_w, 1}};
    Choose_Term_Decimals(3, t, [](const double* v) { return v[0] * v[1] * v[2] * 0.001; }, V_p_Rd, 2);
    Printf_OLI(list, " = Í╬\\Rd╬r%st%sd╬\\w╬r = %.*lf%s%.*lf%s%.*lf = %.2lf kN", x, x, t[0].decimals, tau_Rd, x, t[1].decimals,
               t_p, x, t[2].decimals, d_w, V_p_Rd);
}

// F_w,Rd of the two web welds over d_w with its terms, each with the decimals that give its figure:
// the design shear strength f_vw,d of the simplified method, or f_1w,d/sqrt 3 of the directional
// method's first condition for welds in shear along their axis (EN 1993-1-8 4.5.3), f_1w,d and the
// root written as they stand; f_w is f_vw,d or f_1w,d.
void Print_Weld_Shear_Terms(FILE* list, bool simplified, double a, double d_w, double f_w)
{
    const char* x = OLI_Times_Sign;
    const double root = simplified ? 1.0 : std::sqrt(3.0);
    const double F_w_Rd = 2.0 * a * d_w * f_w / root * 0.001;
    Printed_Term t[3] = {{a, 1}, {d_w, 1}, {f_w, 1}};
    Choose_Term_Decimals(3, t, [root](const double* v) { return 2.0 * v[0] * v[1] * v[2] / root * 0.001; }, F_w_Rd, 2);
    Printf_OLI(list, " = 2%sa%sd╬\\w╬r%s%s = 2%s%.*lf%s%.*lf%s%.*lf%s = %.2lf kN", x, x, x,
               simplified ? "f╬\\vw,d╬r" : "f╬\\1w,d╬r/3╬/1/2╬r", x, t[0].decimals, a, x, t[1].decimals, d_w, x, t[2].decimals,
               f_w, simplified ? "" : "/3╬/1/2╬r", F_w_Rd);
}

// V_ep,Rd of the end plate in shear over the beam web depth, limited by the web welds.
void Calc_End_Plate_Shear(const Joint_Record* joint, const Joint_Side_Record* s, Joint_Side_Result_Record* r,
                          bool full_route, const Joint_Resistance_Print* print)
{
    FILE* list = print->list;
    const int detail = print->detail;
    const double d_w = r->beam_data.beam.D_W;
    const double t_p = s->end_plate.T;
    const double tau_Rd = Calc_Shear_Design_Strength(s->end_plate.Material.Fy, joint->gamma_m.Gamma_M0);
    r->V_ep_Rd = tau_Rd * t_p * d_w;
    if (list && detail >= 1) {
        Printf_OLI(list, "%s", OLI_Line_Prefix);
        Printf_OLI(list, "╬H");
        Printf_OLI(list, "Schubtragfähigkeit des Stirnblechs\n");
        // The plate alone is V_p,Rd; V_ep,Rd names only the value the end plate keeps after its welds.
        Printf_OLI(list, full_route ? "%sStirnblech:  V╬\\p,Rd╬r" : "%sBlech:  V╬\\p,Rd╬r", OLI_Line_Prefix);
        if (detail == 1) {
            Print_Plate_Shear_Terms(list, tau_Rd, t_p, d_w);
        }
        if (detail >= 2) {
            Printf_OLI(list, " = Í╬\\Rd╬r%st%sl╬\\eff╬r", OLI_Times_Sign, OLI_Times_Sign);
            Printf_OLI(list, " = %.2lf kN", r->V_ep_Rd * 0.001);
            if (full_route)
                Printf_OLI(list, ",  Í╬\\Rd╬r = %.1lf N/mm²,  t = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm", tau_Rd,
                           t_p, d_w);
            else
                Printf_OLI(list, ",  t = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm", t_p, d_w);
        }
        Printf_OLI(list, "\n");
    }
    const double a = s->weld_web.A;
    bool weld_governs = false;
    double F_w_Rd = 0.0, f_w = 0.0;
    const bool simplified = joint->simplified_weld_method == 1;
    if (a > 0.1) {
        Plate_Record web;
        Init_Plate(&web);
        Copy_Material(&r->beam_data.beam.Material, &web.Material);
        web.T = r->beam_data.beam.T_W;
        FILE* weld_list = (full_route ? detail >= 2 : detail >= 1) ? list : nullptr;
        if (simplified) {
            f_w = Calc_Weld_Shear_Strength(&s->end_plate, &web, joint->gamma_m.Gamma_M2, weld_list, detail);
            F_w_Rd = 2.0 * a * d_w * f_w;
        } else {
            f_w = Calc_Weld_Strength_Cond1(&s->end_plate, &web, joint->gamma_m.Gamma_M2, weld_list, detail);
            F_w_Rd = 2.0 * a * d_w * f_w / std::sqrt(3.0);
        }
        weld_governs = F_w_Rd < r->V_ep_Rd - 0.01;
        if (list && detail >= 1) {
            Printf_OLI(list, "%sSchweißnähte:  F╬\\w,Rd╬r", OLI_Line_Prefix);
            if (detail == 1) Print_Weld_Shear_Terms(list, simplified, a, d_w, f_w);
            if (detail >= 2) {
                Printf_OLI(list, simplified ? " = 2%sa%sl╬\\eff╬r%sf╬\\vw,d╬r" : " = 2%sa%sl╬\\eff╬r%sf╬\\1w,d╬r/3╬/1/2╬r",
                           OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
                Printf_OLI(list, " = %.2lf kN", F_w_Rd * 0.001);
            }
            if (!weld_governs) {
                Printf_OLI(list, "  (‗ V╬\\p,Rd╬r = %.2lf kN, nicht maßgebend)\n", r->V_ep_Rd * 0.001);
            } else {
                if (detail >= 2) Printf_OLI(list, ",  a = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm", a, d_w);
                Printf_OLI(list,
                           full_route ? "\n%sSchubtragfähigkeit des Stirnblechs:  V╬\\ep,Rd╬r = F╬\\w,Rd╬r = %.2lf kN\n"
                                      : "\n%sSchubtragfähigkeit des Stirnblechs  V╬\\ep,Rd╬r = F╬\\w,Rd╬r = %.2lf kN\n",
                           OLI_Line_Prefix, F_w_Rd * 0.001);
            }
        }
        if (weld_governs) r->V_ep_Rd = F_w_Rd;
    }
    if (list && detail >= 1 && !weld_governs)
        Printf_OLI(list,
                   full_route ? "%sSchubtragfähigkeit des Stirnblechs:  V╬\\ep,Rd╬r = V╬\\p,Rd╬r = %.2lf kN\n"
                              : "%sSchubtragfähigkeit des Stirnblechs  V╬\\ep,Rd╬r = V╬\\p,Rd╬r = %.2lf kN\n",
                   OLI_Line_Prefix, r->V_ep_Rd * 0.001);
    if (list && detail == 0) {
        // The short list's line names the rule with its result: the smaller of the plate in shear and
        // the web's two welds over the plate's shear length d_w. What each is formed from follows on
        // a line of its own, so that no formula is parted from its figures at the margin.
        Printf_OLI(list,
                   full_route ? "%sSchubtragfähigkeit des Stirnblechs:  V╬\\ep,Rd╬r = %s = %.2lf kN\n"
                              : "%sSchubtragfähigkeit des Stirnblechs  V╬\\ep,Rd╬r = %s = %.2lf kN\n",
                   OLI_Line_Prefix, a > 0.1 ? "min(V╬\\p,Rd╬r, F╬\\w,Rd╬r)" : "V╬\\p,Rd╬r", r->V_ep_Rd * 0.001);
        Printf_OLI(list, "%s  mit  V╬\\p,Rd╬r", OLI_Line_Prefix);
        Print_Plate_Shear_Terms(list, tau_Rd, t_p, d_w);
        if (a > 0.1) {
            Printf_OLI(list, ",\n%s         F╬\\w,Rd╬r", OLI_Line_Prefix);
            Print_Weld_Shear_Terms(list, simplified, a, d_w, f_w);
        }
        Printf_OLI(list, "\n");
    }
}

// Behind a heading of the standard list: in the full route the value starts a line of its own,
// below the governing component where that is named; in the shear-only route the value stays on
// the heading's line unless the governing component comes between them.
void Print_Governing_Line(FILE* list, bool full_route, int gk, bool governing)
{
    if (full_route) Printf_OLI(list, "\n%s", OLI_Line_Prefix);
    if (!governing) return;
    Set_OLI_Para_Style(3);
    if (full_route)
        Printf_OLI(list, "maßgebende Grundkomponente: %d\n%s", gk, OLI_Line_Prefix);
    else
        Printf_OLI(list, "\n%smaßgebende Grundkomponente: %d\n%s", OLI_Line_Prefix, gk, OLI_Line_Prefix);
    Set_OLI_Para_Style(4);
}

}  // namespace

double Calc_Row_Shear_Resistance(const Joint_Record* joint, const Joint_Side_Record* s, const Joint_Side_Result_Record* r,
                                 int i)
{
    const int bpr = s->bolts_per_row > 0 ? s->bolts_per_row : 2;
    double F = 1e10;
    if (Computed(r, 11)) {
        const int n_v = Get_Row_Shear_Bolts(joint, s, r, i);
        if (n_v > 0) F = std::min(F, n_v / double(bpr) * r->F_v_Rd_row_bolts);
    }
    if (Computed(r, 12)) F = std::min(F, Row_Bearing(s, r, i));
    return F > 1e9 ? 0.0 : F;
}

int Calc_Joint_Shear_Resistances(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, int with_bolts,
                                 int mnv, const Joint_Resistance_Print* print)
{
    const Joint_Side_Record* s = &joint->geometry.side[side];
    FILE* list = print->list;
    const int detail = print->detail;
    const bool full_route = with_bolts != 0;
    const bool governing = print->governing && print->intermediate && detail >= 1;
    int m12_failed = 0;
    const Shear_Rows rows = Get_Shear_Rows(s, r);

    if (full_route && joint->shear_bolts && s->joint_type > 0 && (Computed(r, 11) || Computed(r, 12))) {
        if (mnv) {
            r->V_j_Rd = 0.0;
            if (list) {
                End_OLI_Paragraph(list);
                Print_OLI_Heading(list, Joint_Heading_Level, "Abscher-/Lochleibungstragfähigkeit");
                if (detail >= 1) Add_OLI_Para_Space(0.3);
                Print_Row_Shear_Table(joint, s, r, rows, 1, print);
            }
        } else {
            m12_failed = Calc_Bolt_Shear_Rows(joint, s, r, rows, print);
            if (s->joint_type == JOINT_FLANGE_CLEATS) {
                r->V_j_Rd = r->F_vr_Rd[0];
                r->V_j_b_Rd = 0.0;
                for (int i = 1; i <= rows.last; ++i) r->V_j_b_Rd += r->F_vr_Rd[i];
            } else {
                r->V_j_Rd = 0.0;
                for (int i = rows.first; i <= rows.last; ++i) r->V_j_Rd += r->F_vr_Rd[i];
            }
            if (list) {
                Print_Row_Shear_Table(joint, s, r, rows, 0, print);
                Print_V_j_Rd(s, r, print);
            }
        }
    }
    if (list && full_route) {
        End_OLI_Paragraph(list);
        Print_OLI_Heading(list, Joint_Heading_Level, "Schubtragfähigkeit");
        if (detail >= 1) Add_OLI_Para_Space(0.3);
    }
    if (joint->shear_bolts && s->joint_type == JOINT_END_PLATE && joint->geometry.endplate_shear_check)
        Calc_End_Plate_Shear(joint, s, r, full_route, print);

    if (Computed(r, 1) && r->V_wp_Rd > 0.001) {
        r->V_wp_Rd_joint = r->V_wp_Rd;
        if (list) {
            Printf_OLI(list, "%s", OLI_Line_Prefix);
            if (detail >= 1) Printf_OLI(list, "╬H");
            Printf_OLI(list, "Schubtragfähigkeit des Stützenstegs  ");
            if (detail >= 1) Print_Governing_Line(list, full_route, 1, governing);
            Printf_OLI(list, "V╬\\wp,Rd╬r = %.1lf kN\n", r->V_wp_Rd_joint * 0.001);
        }
    }

    // V_pl,Rd of the member section at the joint (EN 1993-1-1 6.2.6), halved as the typed
    // connections assume: the value kept and printed is 0.5 V_pl,Rd, the limit of V_Ed.
    const Profile_Record* section = &r->beam_data.joint_section;
    const bool from_gk7 = Computed(r, 7) && r->V_pl_Rd > 0.001;
    if (!from_gk7) {
        const double gamma_M0 = joint->gamma_m.Gamma_M0;
        r->V_pl_Rd = gamma_M0 < 0.001 ? 0.0 : 0.5 * section->A_Vz * section->Material.Fy / (std::sqrt(3.0) * gamma_M0);
    }
    if (list) {
        Printf_OLI(list, "%s", OLI_Line_Prefix);
        if (from_gk7) {
            if (detail >= 1) Printf_OLI(list, "╬H");
            Printf_OLI(list, "plastische Schubtragfähigkeit  ");
            if (detail >= 1) Print_Governing_Line(list, full_route, 7, governing);
            Printf_OLI(list, SYM_HALF_V_PL " = ");
            Printf_OLI(list, "%.1lf kN", r->V_pl_Rd * 0.001);
        } else if (detail == 0) {
            Printf_OLI(list, "plastische Schubtragfähigkeit  ");
            Printf_OLI(list, SYM_HALF_V_PL);
            Printf_OLI(list, " = %.1lf kN", r->V_pl_Rd * 0.001);
        } else {
            Printf_OLI(list, "╬H");
            Printf_OLI(list, "plastische Schubtragfähigkeit  ");
            Printf_OLI(list, "\n%s", OLI_Line_Prefix);
            Printf_OLI(list, SYM_HALF_V_PL);
            Printf_OLI(list, " = 0.5 %s A╬\\v╬r%s(f╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r", OLI_Times_Sign, OLI_Times_Sign);
            Printf_OLI(list, " = %.1lf kN", r->V_pl_Rd * 0.001);
            if (detail >= 2) Printf_OLI(list, ",  A╬\\v╬r = %.2lf cm²", section->A_Vz * 0.01);
        }
        Printf_OLI(list, "  (Bedingung der typisierten Anschlüsse, s. Quelle der Katalogdatei)\n");
        Add_OLI_Para_Space(0.3);
    }
    return m12_failed;
}
