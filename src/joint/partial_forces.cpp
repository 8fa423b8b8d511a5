// Partial internal forces of a joint side and the bolt rows that carry tension in this load
// case; the reduced flange forces of the proofs.
#include "joint/partial_forces.h"

#include <cmath>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "joint/internal_forces.h"
#include "joint/lever_arm.h"

namespace {

constexpr double DEG = M_PI / 180.0;

double Zero_Small(double x)
{
    return std::fabs(x) < 0.001 ? 0.0 : x;
}

// Angles of the side's beam data in radians.
struct Beam_Angles {
    double alpha_b, alpha_v, alpha;
};

Beam_Angles Angles_Of(const Joint_Beam_Record* b)
{
    Beam_Angles a;
    a.alpha_b = b->beam_inclined ? b->beam_angle * DEG : 0.0;
    // Without a haunch the compression flange runs along the beam, so alpha_v falls back to
    // alpha_b and the formulas need no case of their own.
    a.alpha_v = b->haunch_present ? b->haunch_angle * DEG : a.alpha_b;
    a.alpha = b->joint_angle * DEG;
    return a;
}

int Clamp_Rows(int n)
{
    return n < 0 ? 0 : n > SIDE_RESULT_ROWS ? SIDE_RESULT_ROWS : n;
}

void Print_No_Row(FILE* list)
{
    if (list) Print_OLI_Red_Line(list, "keine Schraubenreihe in der elastischen Zugzone vorhanden");
}

// Rows of the elastic tension zone of the beam section (stresses at the flange centres).
int Limit_Rows_To_Elastic_Zone(Joint_Side_Result_Record* r, FILE* list, int level)
{
    const Profile_Record* p = &r->beam_data.joint_section;
    double z_o = 0.0, z_u = 0.0;
    const double z = Calc_Inner_Lever_Arm_Profile(p, r->hp_o, r->hp_u, &z_o, &z_u, nullptr, 0);
    // Tension is positive here and N_d is positive in compression, hence the minus. With N_d = 100
    // kN, A = 5000 mm², M_d = 50 kNm, z_o = z_u = 140 mm and I_Y = 80e6 mm^4 the stresses are
    // sigma_o = -20 + 87.5 = 67.5 and sigma_u = -20 - 87.5 = -107.5 N/mm². A section without A or
    // I_Y drops the term instead of dividing by zero.
    const double sigma_o = (p->A > 0.0 ? -r->N_d / p->A : 0.0) + (p->I_Y > 0.0 ? r->M_d * z_o / p->I_Y : 0.0);
    const double sigma_u = (p->A > 0.0 ? -r->N_d / p->A : 0.0) - (p->I_Y > 0.0 ? r->M_d * z_u / p->I_Y : 0.0);
    int n = Clamp_Rows(r->tension_rows);
    if (n < 1) {
        Print_No_Row(list);
        r->tension_rows = 0;
        if (r->tension_group_rows > 0) r->tension_group_rows = 0;
        return 1;
    }
    // Equal stresses at both flanges (normal force alone): the whole section is in tension or
    // in compression, so every row or none lies in the tension zone.
    double x;
    // x is the height of zero stress above the centre of the lower flange, interpolated in a
    // straight line over z: stresses of 67.5 above and -107.5 below with z = 280 give -107.5 /
    // -175 * 280 = 172 mm. The 0.001 lets a row lying exactly there count.
    if (std::fabs(sigma_u - sigma_o) < 1e-9)
        x = r->N_d > 0.0 ? HUGE_VAL : -HUGE_VAL;
    else
        x = sigma_u / (sigma_u - sigma_o) * z - 0.001;
    // Row 0 is the highest, so when it lies below x the others do too. The flag records that the
    // elastic zone has taken rows away.
    if (r->row_height[0] < x) {
        Print_No_Row(list);
        r->tension_rows = 0;
        r->tension_group_rows = 0;
        r->component_flags |= SIDE_RESULT_ELASTIC_ZONE_FLAG;
        return 1;
    }
    int count = 0;
    while (count < n && r->row_height[count] >= x) count++;
    // Read before the flag can be set below: a later call that removes no further row still
    // repeats the note in its list when an earlier one had cut the rows.
    const bool was_set = (r->component_flags & SIDE_RESULT_ELASTIC_ZONE_FLAG) != 0;
    const char* head = level == 1 ? "" : "╬H";
    if (count < n) {
        n = count;
        r->component_flags |= SIDE_RESULT_ELASTIC_ZONE_FLAG;
        if (list)
            Printf_OLI(list, "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  %d Reihe%s maßgebend (╠╬\\o╬r = "
                             "%.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²) %s\n", OLI_Line_Prefix, head, n, n >= 2 ? "n" : "",
                       sigma_o, sigma_u, Get_OLI_Mark_Blue_Alert());
    } else if (was_set && list) {
        Printf_OLI(list, "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  %d Reihe%s maßgebend %s\n",
                   OLI_Line_Prefix, head, n, n >= 2 ? "n" : "", Get_OLI_Mark_Blue_Alert());
    }
    r->tension_rows = n;
    if (r->tension_group_rows > n) r->tension_group_rows = n;
    return 0;
}

// Beyond 5 % of N_pl,Rd the bending resistance no longer holds (EN 1993-1-8 6.2.7.1(2)): the
// joint is proved with partial internal forces from here on.
void Check_Normal_Force_Limit(Joint_Record* joint, const Joint_Side_Record* s, const Joint_Side_Result_Record* r,
                              FILE* list, int level)
{
    // The switch applies while the bending resistance is in use and partial forces are not, with
    // options that are not user defined, and for a welded joint or one without the M-N-V
    // interaction.
    if (!(joint->bending_resistance && !joint->partial_forces && joint->options_user_defined == 0 &&
          (s->joint_type == JOINT_WELDED || !joint->geometry.opt_mnv_interaction)))
        return;
    const Profile_Record* p = &r->beam_data.joint_section;
    const double alpha = r->beam_data.joint_angle * DEG;
    const double N_b = std::fabs(r->N_d * std::cos(alpha) + r->V_d * std::sin(alpha));
    const double gamma_M0 = joint->gamma_m.Gamma_M0 > 0.0 ? joint->gamma_m.Gamma_M0 : 1.0;
    const double N_pl = p->A * p->Material.Fy / gamma_M0;
    // With A = 5000 mm², Fy = 235 N/mm² and a factor of 1.0, N_pl is 1175 kN and the limit 58.75
    // kN.
    const bool partial = N_b > 0.05 * N_pl + 0.001;
    if (!partial) return;
    // Written into the joint, not into the side's result: later calls with this joint find
    // partial_forces set as long as nothing resets it, and the condition above then keeps the note
    // from coming again.
    joint->partial_forces = 1;
    joint->bending_resistance = 0;
    if (!list) return;
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    Printf_OLI(list, "|N╬\\b,Ed╬r|");
    const Printed_Check c = Get_Printed_Check_LE(N_b * 0.001, 2, 0.05 * N_pl * 0.001, 2, partial);
    Printf_OLI(list, " = %.*lf kN  %s  5%%%sN╬\\pl,Rd╬r", c.a_decimals, N_b * 0.001, c.sign, OLI_Times_Sign);
    Printf_OLI(list, " = %.*lf kN", c.b_decimals, 0.05 * N_pl * 0.001);
    Printf_OLI(list, "  ê  %s", Get_OLI_Text_Purple("Nachweis mit Teilschnittgrößen"));
    Printf_OLI(list, "\n");
    if (level != 1) {
        Printf_OLI(list, "%s", OLI_Line_Prefix);
        Printf_OLI(list, "  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN", OLI_Times_Sign, N_pl * 0.001);
        Printf_OLI(list, "\n");
    }
}

void Print_Flange_Force(FILE* list, bool tension, double N, const Joint_Beam_Record* b, int joint_type, double z_b,
                        double z_part, int level)
{
    const bool inclined = b->beam_inclined != 0;
    Printf_OLI(list, tension ? "%sN╬\\b,t╬r ╬t= " : "%sN╬\\b,c╬r ╬t= ", OLI_Line_Prefix);
    // Mirrors the divisors in Calc_Flange_Forces: the tension flange follows the beam, the
    // compression flange the haunch where there is one. At zero angle the cosine is 1 and is left
    // out.
    const bool closing = tension ? inclined : (inclined || b->haunch_present);
    if (closing) Printf_OLI(list, "(");
    const char* prime = joint_type == JOINT_WELDED ? "" : "'";
    if (tension)
        Printf_OLI(list, "-N╬\\d╬r%sz╬\\bu╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r", OLI_Times_Sign, prime);
    else
        Printf_OLI(list, "N╬\\d╬r%sz╬\\bo╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r", OLI_Times_Sign, prime);
    if (closing) Printf_OLI(list, !tension && b->haunch_present ? ") / cos(║╬\\v╬r)" : ") / cos(║╬\\b╬r)");
    Printf_OLI(list, " = %.2lf kN", N * 0.001);
    if (level >= 1)
        Printf_OLI(list, tension ? ",  z╬\\b╬r = %.1lf mm,  z╬\\bu╬r = %.1lf mm" : ",  z╬\\b╬r = %.1lf mm,  z╬\\bo╬r = %.1lf mm",
                   z_b, z_part);
    if (N < -0.001)
        Printf_OLI(list, " ╬t< 0 %s", Get_OLI_Text_Purple(tension ? "(Druckanschluss)" : "(Zugverbindung)"));
    Printf_OLI(list, "\n");
}

void Calc_Flange_Forces(const Joint_Record* joint, int s, Joint_Side_Result_Record* r, FILE* list, int level)
{
    const Joint_Side_Record* side = &joint->geometry.side[s];
    const Joint_Beam_Record* b = &r->beam_data;
    const Beam_Angles a = Angles_Of(b);
    const double indent = Get_OLI_Para_Indent();
    // The block's space, heading and indent belong to the printed partial forces (detail level 1
    // and above); its value lines stand in every list, the levers only from level 1 on.
    if (list && level >= 1) {
        Add_OLI_Para_Space(0.3);
        if (std::fabs(r->M_d) < 0.1 && std::fabs(r->N_d) < 0.1 && std::fabs(r->V_d) < 0.1 &&
            (joint->bending_resistance || joint->partial_forces))
            Printf_OLI(list, "%skeine Trägerschnittgrößen vorhanden %s\n", OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
        Printf_OLI(list, "%s╬HTeilschnittgrößen%s\n", OLI_Line_Prefix, r->mirrored ? " bezogen auf das gespiegelte Modell" : "");
        if (level != 1) Set_OLI_Para_Indent(indent + 0.3);
    }
    double M = r->M_d;
    const char* x = OLI_Times_Sign;
    if (side->joint_type == JOINT_END_PLATE) {
        const double t_p = side->end_plate.T;
        // The beam begins behind the end plate, so the moment is moved by the plate's thickness.
        // With M_d = 50 kNm, V_d = 100 kN, t_p = 20 mm and no inclination M' is 50 - 2 = 48 kNm.
        M = r->M_d + (r->N_d * std::tan(a.alpha) - r->V_d) * t_p;
        if (list) {
            Printf_OLI(list, "%sSchnittgrößen im Anschnitt Stirnblech-Träger: M'╬\\d╬r = M╬\\d╬r", OLI_Line_Prefix);
            if (std::fabs(std::tan(a.alpha)) > 0.001) Printf_OLI(list, " + N╬\\d╬r%st╬\\p╬r%stan(║)", x, x);
            Printf_OLI(list, " - V╬\\d╬r%st╬\\p╬r", x);
            Printf_OLI(list, " = %.2lf kNm\n", M * 1e-6);
        }
    } else if (side->joint_type == JOINT_FLANGE_CLEATS) {
        M = r->M_d - r->V_d * side->cleat_gap;
        if (list)
            Printf_OLI(list, "%sSchnittgrößen im Träger: M'╬\\d╬r = M╬\\d╬r - V╬\\d╬r%sg╬\\a╬r = %.2lf kNm\n",
                       OLI_Line_Prefix, x, M * 1e-6);
    }
    // The shifted moment also goes into the global Joint_Design_Forces, while r->M_d keeps the
    // moment of the joint; Reduced_Flange_Force works with the latter.
    Joint_Design_Forces.M_d = M;
    r->M_d_section = M;
    const bool end_plate = side->joint_type == JOINT_END_PLATE;
    double z_bo = 0.0, z_bu = 0.0;
    const double z_b = Calc_Inner_Lever_Arm_Profile(&b->joint_section, end_plate ? r->hp_o : 0.0,
                                                    end_plate ? r->hp_u : 0.0, &z_bo, &z_bu, nullptr, 0);
    if (z_b <= 0.001) return;
    // Moment and normal force are shared between the flanges by their levers, then turned into the
    // flange direction by the cosine. With M = 48 kNm, N_d = 100 kN, z_b = 285 and z_bu = z_bo =
    // 142.5 mm and no angles, N_bt = 168.4 - 50 = 118.4 kN and N_bc = 168.4 + 50 = 218.4 kN.
    const double N_bt = (M - r->N_d * z_bu) / (std::cos(a.alpha_b) * z_b);
    const double N_bc = (M + r->N_d * z_bo) / (std::cos(a.alpha_v) * z_b);
    const double V_bt = -N_bt * std::sin(a.alpha_b);
    const double V_bc = N_bc * std::sin(a.alpha_v);
    r->N_bt = Zero_Small(N_bt);
    r->N_bc = Zero_Small(N_bc);
    r->V_bt = Zero_Small(V_bt);
    r->V_bc = Zero_Small(V_bc);
    // Sloping flanges carry part of the shear; the web takes what is left, so the three parts add
    // up to V_d.
    r->V_bw = Zero_Small(r->V_d - V_bt - V_bc);
    if (!list) return;
    if (std::fabs(N_bt) > 0.001) Print_Flange_Force(list, true, N_bt, b, side->joint_type, z_b, z_bu, level);
    if (std::fabs(N_bc) > 0.001) Print_Flange_Force(list, false, N_bc, b, side->joint_type, z_b, z_bo, level);
    if (r->V_bt != 0.0 || r->V_bc != 0.0 || r->V_bw != 0.0) {
        Printf_OLI(list, "%s", OLI_Line_Prefix);
        Printf_OLI(list, "V╬\\b,t╬r ╬t= -N╬\\b,t╬r%ssin(║╬\\b╬r) = %.2lf kN,  ", x, r->V_bt * 0.001);
        Printf_OLI(list, "V╬\\b,c╬r = N╬\\b,c╬r%ssin(║╬\\v╬r) = %.2lf kN,  ", x, r->V_bc * 0.001);
        Printf_OLI(list, "V╬\\b,w╬r = V╬\\d╬r - V╬\\b,t╬r - V╬\\b,c╬r = %.2lf kN\n", r->V_bw * 0.001);
    }
}

int Load_Type(const Joint_Side_Result_Record* r)
{
    // Negative N_bt means that the tension flange is pressed as well: -5 kN and 80 kN give 1,
    // compression at both flanges. 2 is the opposite, both flanges pulled. Bending, and also
    // forces within 0.1 N, stay 0.
    if (r->N_bt < -0.1 && r->N_bc > 0.1) return 1;
    if (r->N_bc < -0.1 && r->N_bt > 0.1) return 2;
    return 0;
}

// A row of four bolts keeps its two inner bolts; a row of two outer bolts keeps none.
// Returns true when a row of four was reduced.
bool Apply_Four_Bolt_Rule(Joint_Side_Result_Record* r, int i, bool* changed)
{
    if (r->row_bolts[i] == 4) {
        r->row_bolts[i] = 2;
        // The flag tells the two inner bolts left here from a row of two outer bolts. Without it a
        // second pass over the same row would remove them too.
        r->row_flag[i] = 1;
        *changed = true;
        return true;
    }
    if (r->row_bolts[i] == 2 && r->row_flag[i] == 0) {
        r->row_bolts[i] = 0;
        *changed = true;
    }
    return false;
}

bool Apply_Four_Bolt_Rule_Range(Joint_Side_Result_Record* r, int from, int to, bool* changed)
{
    bool reduced = false;
    // Apply_Four_Bolt_Rule stands left of the ||, so it runs for the later rows too once one has
    // been reduced; the other order would skip them.
    for (int i = from; i < to && i < SIDE_RESULT_ROWS; i++)
        if (i >= 0) reduced = Apply_Four_Bolt_Rule(r, i, changed) || reduced;
    return reduced;
}

double End_Plate_Length(const Joint_Side_Record* s, const Joint_Side_Result_Record* r)
{
    if (s->end_plate.L > 0.1) return s->end_plate.L;
    return r->beam_data.joint_section.H + r->hp_o + r->hp_u;
}

void Print_Blue(FILE* list, const char* format)
{
    if (list) Printf_OLI(list, format, OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
}

void Drop_Rows_Below_Compression(const Joint_Side_Record* s, Joint_Side_Result_Record* r, int type, FILE* list)
{
    const int n = Clamp_Rows(r->tension_rows);
    int dropped = 0;
    for (int i = 0; i < n; i++) {
        // A row at or below the centre of compression has no lever and cannot take tension. Its
        // height and the pitch leading to it are cleared.
        if (r->row_height[i] >= 0.001) continue;
        r->row_height[i] = 0.0;
        if (i > 0) r->row_pitch[i - 1] = 0.0;
        dropped++;
    }
    if (dropped == 0) return;
    const int m = n - dropped;
    r->tension_rows = m;
    if (r->tension_group_rows > m) r->tension_group_rows = m;
    // The edge distance now belongs to the new last row. For L = 400, e_o = 50 and pitches of 100
    // and 150, dropping the third row changes e_u from 100 to 400 - 50 - 100 = 250.
    double e_u = End_Plate_Length(s, r) - r->e_o;
    for (int i = 0; i + 1 < m; i++) e_u -= r->row_pitch[i];
    r->e_u = e_u;
    Print_Blue(list, type == 0 ? "%sBiegung: Schraubenreihen unterhalb des Druckpunkts werden ignoriert %s\n"
                               : "%sDruck mit Biegung: Schraubenreihen unterhalb des Druckpunkts werden ignoriert %s\n");
}

void Edit_Rows_Bending_Four_Bolts(const Joint_Side_Record* s, Joint_Side_Result_Record* r, FILE* list)
{
    const int n = Clamp_Rows(r->tension_rows);
    if (n < 1) return;
    const double limit = r->beam_data.joint_section.T_FU + r->hp_u + 0.001;
    bool changed = false, reduced = false;
    double d = r->e_u;
    for (int i = n - 1; i >= 0; i--) {
        // The rule is applied before the distance is tested, so the lowest row is treated whatever
        // its distance, and the walk ends with the first row beyond the limit or with row 0.
        reduced = Apply_Four_Bolt_Rule(r, i, &changed) || reduced;
        if (d > limit || i == 0) break;
        d += r->row_pitch[i - 1];
    }
    if (!reduced) return;
    // The rows below the tension zone get the same rule, so that the rows at the compression
    // flange do not hold different bolt counts.
    Apply_Four_Bolt_Rule_Range(r, n, s->rows, &changed);
    Print_Blue(list, "%s4 Schrauben je Reihe: Am Druckflansch werden nur 2 Innenschrauben je Reihe berücksichtigt %s\n");
}

void Edit_Rows_Tension(const Joint_Geometry_Record* g, int side, Joint_Side_Result_Record* r, FILE* list)
{
    const Joint_Side_Record* s = &g->side[side];
    const int n = Clamp_Rows(r->tension_rows);
    if (n < 1) return;
    const bool upper_row = r->e_o < r->hp_o, lower_row = r->e_u < r->hp_u;
    bool unsymmetric = false;
    // A row outside one flange with no partner outside the other makes the connection unsymmetric,
    // so it loses its bolts but stays in the row count.
    if (upper_row && r->e_u > r->hp_u) {
        r->row_bolts[0] = 0;
        unsymmetric = true;
    } else if (lower_row && r->e_o > r->hp_o) {
        r->row_bolts[n - 1] = 0;
        unsymmetric = true;
    }
    if (unsymmetric) Print_Blue(list, "%sZug: Unsymmetrischer Anschluss  ê  Schraubenreihe im Überstand wird ignoriert %s\n");
    if (s->bolts_per_row == 4) {
        bool changed = false;
        // With rows of four on both sides of both flanges, the two outermost at each end keep
        // their bolts and the rule covers rows 2 to n - 3. With n = 4 that range is empty, so
        // nothing changes and no note appears.
        const bool outer_pairs = n >= 4 && r->row_bolts[0] == 4 && r->row_bolts[1] == 4 && r->row_bolts[n - 2] == 4 &&
                                 r->row_bolts[n - 1] == 4;
        if (upper_row && lower_row && outer_pairs)
            Apply_Four_Bolt_Rule_Range(r, 2, n - 2, &changed);
        else
            Apply_Four_Bolt_Rule_Range(r, 0, n, &changed);
        if (changed && list)
            Printf_OLI(list, "%sZug: Zwischen den Flanschen werden nur 2 %sschrauben je Reihe berücksichtigt %s\n",
                       OLI_Line_Prefix, "Innen", Get_OLI_Mark_Blue_Alert());
    }
    const Profile_Record* p = &r->beam_data.joint_section;
    const double d = Calc_Bolt_Rows_Mean_Distance(g, side, r);
    // Compares the centroid of the section with that of the bolts, d being turned from the upper
    // flange centre into a height over the lower edge. With H = 300, T_FO = 10 and d = 145 that
    // height is 150, and Z_S = 150 gives 0. The note needs an offset above 1 % of H, here 3 mm.
    const double delta = p->Z_S - (p->H - p->T_FO / 2.0 - d);
    if (std::fabs(delta) > 0.01 * p->H && list)
        Printf_OLI(list, "%sZug: Schwerachse von Schraubenbild und Träger stimmen nicht überein (ú = %.1lf mm) %s\n",
                   OLI_Line_Prefix, delta, Get_OLI_Mark_Blue_Alert());
}

void Edit_Bolt_Rows(const Joint_Geometry_Record* g, int side, Joint_Side_Result_Record* r, FILE* list)
{
    const Joint_Side_Record* s = &g->side[side];
    const int type = r->load_kind;
    if (type == 0 || type == 1) {
        Drop_Rows_Below_Compression(s, r, type, list);
        if (s->bolts_per_row == 4) {
            if (type == 0) {
                Edit_Rows_Bending_Four_Bolts(s, r, list);
            } else {
                // Under compression with bending the rule covers all tension rows, not just those
                // at the lower flange, and the rows beyond them follow when a row of four was
                // among them.
                bool changed = false;
                const int n = Clamp_Rows(r->tension_rows);
                if (Apply_Four_Bolt_Rule_Range(r, 0, n, &changed)) {
                    Apply_Four_Bolt_Rule_Range(r, n, s->rows, &changed);
                    Print_Blue(list, "%sDruck mit Biegung: Am Druckflansch werden nur 2 Innenschrauben je Reihe "
                                     "berücksichtigt %s\n");
                }
            }
        }
    } else {
        Edit_Rows_Tension(g, side, r, list);
    }
}

// The count of the tension group's rows that hold bolts. The side's bolts per row stay as the
// joint was built: a case's four-bolt rule edits only the case's rows, so that no case computes
// with a mode left behind by the case before it.
void Close_End_Plate_Side(Joint_Side_Result_Record* r)
{
    int with_bolts = 0;
    for (int i = 0; i < Clamp_Rows(r->tension_group_rows); i++)
        if (r->row_bolts[i] > 0) with_bolts++;
    r->tension_rows_with_bolts = with_bolts;
}

}  // namespace

// Gives 1 when no bolt row lies in the elastic tension zone, otherwise 0; the remaining steps run
// in both cases. The order matters: the flange forces settle load_kind, load_kind decides how the
// bolt rows are edited, and the count of rows with bolts comes after the edits.
int Calc_Partial_Forces(Joint_Record* joint, int s, Joint_Side_Result_Record* r, FILE* list, int level)
{
    // The rows of the elastic tension zone report into every list, also at detail level 0, where
    // a side without a row in that zone must still say why its proofs are left out; the notes of
    // the partial forces come from detail level 1 on.
    FILE* notes = level >= 1 ? list : nullptr;
    const Joint_Geometry_Record* g = &joint->geometry;
    const bool end_plate = g->side[s].joint_type == JOINT_END_PLATE;
    int result = 0;
    if (end_plate && g->opt_rows_individually && g->opt_rows_from_elastic_zone)
        result = Limit_Rows_To_Elastic_Zone(r, list, level);
    Check_Normal_Force_Limit(joint, &g->side[s], r, notes, level);
    Calc_Flange_Forces(joint, s, r, list, level);
    r->load_kind = Load_Type(r);
    if (end_plate) {
        Edit_Bolt_Rows(g, s, r, notes);
        Close_End_Plate_Side(r);
    }
    if ((r->load_kind == 1 || r->load_kind == 2) && !g->opt_mnv_interaction && notes)
        Printf_OLI(list, "%sDie Komponentenmethode n. EC 3-1-8 gilt für überwiegend biegebeanspruchte Anschlüsse %s\n",
                   OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
    return result;
}

namespace {

// Lever label of the reduced flange forces: z_eq in bending, z_b in compression.
const char* Lever_Label(int load_kind)
{
    return load_kind == 0 ? " = z╬\\eq╬r" : load_kind == 1 ? " = z╬\\b╬r" : "";
}

double Reduced_Flange_Force(const Joint_Geometry_Record* g, int s, const Joint_Side_Result_Record* r, FILE* list,
                            int level, bool tension)
{
    if (!r || !g) return 0.0;
    const Joint_Side_Record* side = &g->side[s];
    const Beam_Angles a = Angles_Of(&r->beam_data);
    double N = 0.0, z = 0.0, z_part = 0.0;
    if (side->joint_type != JOINT_WELDED) {
        double upper = 0.0, lower = 0.0;
        z = Calc_Inner_Lever_Arm(g, s, r, &upper, &lower, nullptr, 0);
        // In an inclined joint the plate's thickness displaces the levers of N_d: 20 mm at 10
        // degrees are 3.5 mm, taken from the lower lever and added to the upper one.
        const double shift = side->joint_type == JOINT_END_PLATE ? side->end_plate.T * std::tan(a.alpha) : 0.0;
        z_part = tension ? lower - shift : upper + shift;
        // M_d is the moment of the joint, not the shifted one. With M_d = 50 kNm, N_d = 100 kN, z
        // = 250 and z_part = 125 mm the tension side gets (50 - 12.5) / 0.25 = 150 kN and the
        // compression side 250 kN. Without a lever arm the normal force alone remains.
        if (z > 0.001)
            N = Zero_Small(tension ? (r->M_d - r->N_d * z_part) / z : (r->N_d * z_part + r->M_d) / z);
        else
            N = tension ? -r->N_d : r->N_d;
    }
    double result = N;
    // Without a force from the levers the value comes from N_bt or N_bc, so Calc_Partial_Forces
    // has to run before. The cosine turns the force along the flange back into the direction of
    // N_d.
    if (std::fabs(N) < 0.001) {
        const Joint_Beam_Record* b = &r->beam_data;
        if (tension) {
            const bool keep = g->config == JOINT_FRAME_CORNER && g->variant == 1 && !r->mirrored;
            result = b->beam_inclined && !keep ? r->N_bt * std::cos(a.alpha_b) : r->N_bt;
        } else {
            result = b->haunch_present ? r->N_bc * std::cos(a.alpha_v)
                     : b->beam_inclined ? r->N_bc * std::cos(a.alpha_b)
                                        : r->N_bc;
        }
    }
    if (!list || level < 1 || side->joint_type == JOINT_WELDED) return result;
    const char* name = tension ? "N'╬\\b,t╬r" : "N'╬\\b,c╬r";
    if (std::fabs(N) <= 0.001) {
        Printf_OLI(list, tension ? "%sN'╬\\b,t╬r = N╬\\b,t╬r\n" : "%sN'╬\\b,c╬r = N╬\\b,c╬r\n", OLI_Line_Prefix);
        return result;
    }
    const bool with_M = std::fabs(r->M_d) > 0.001;
    if (std::fabs(z - z_part) >= 0.001) {
        // z_b (compression) lies between the flange centres; over z_eq the lever of N_d is z_t.
        const bool flange_centres = r->load_kind == 1;
        if (tension)
            Printf_OLI(list, "%s%s = (-N╬\\d╬r%sz╬\\bu╬r", OLI_Line_Prefix, name, OLI_Times_Sign);
        else
            Printf_OLI(list, "%s%s = (N╬\\d╬r%s%s", OLI_Line_Prefix, name, OLI_Times_Sign,
                       Get_Tension_Lever_Symbol(flange_centres));
        if (with_M) Printf_OLI(list, " + M╬\\d╬r");
        Printf_OLI(list, ") / z = %.2lf kN", N * 0.001);
        Printf_OLI(list, ",  z%s = %.1lf mm", Lever_Label(r->load_kind), z);
        if (tension) Printf_OLI(list, ",  z╬\\bu╬r = %.1lf mm", z_part);
        else Print_Tension_Lever(list, flange_centres, z_part);
    } else {
        Printf_OLI(list, tension ? "%s%s = -N╬\\d╬r" : "%s%s = N╬\\d╬r", OLI_Line_Prefix, name);
        if (with_M) {
            Printf_OLI(list, " + M╬\\d╬r/z");
            Printf_OLI(list, " = %.2lf kN", N * 0.001);
            Printf_OLI(list, ",  z%s = %.1lf mm", Lever_Label(r->load_kind), z);
        } else {
            Printf_OLI(list, " = %.2lf kN", N * 0.001);
        }
    }
    // The negative value is marked in the list but still returned with its sign.
    if (N < -0.001) Printf_OLI(list, " ╬t< 0 (nicht relevant)");
    Printf_OLI(list, "\n");
    return result;
}

}  // namespace

double Calc_Tension_Flange_Force(const Joint_Geometry_Record* geometry, int s, const Joint_Side_Result_Record* result,
                                 FILE* list, int level)
{
    return Reduced_Flange_Force(geometry, s, result, list, level, true);
}

double Calc_Compression_Flange_Force(const Joint_Geometry_Record* geometry, int s,
                                     const Joint_Side_Result_Record* result, FILE* list, int level)
{
    return Reduced_Flange_Force(geometry, s, result, list, level, false);
}

const char* Get_Tension_Lever_Symbol(bool flange_centres)
{
    return flange_centres ? "z╬\\bo╬r" : "z╬\\t╬r";
}

void Print_Tension_Lever(FILE* list, bool flange_centres, double value)
{
    // The z_t form also shows its derivation from z; z_bo needs none.
    Printf_OLI(list, ",  %s%s = %.1lf mm", Get_Tension_Lever_Symbol(flange_centres), flange_centres ? "" : " = z - z╬\\bu╬r",
               value);
}
