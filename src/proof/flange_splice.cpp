// Flange splice. The flange force N_f is shared by the cover plates in proportion to their areas
// (outer plate f_a, each inner plate f_i); the bolts carry it in single shear, or in double
// shear with inner plates (EN 1993-1-8 Table 3.4), and bear on plates and flange.
#include "proof/flange_splice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "component/gk10_12_bolts.h"
#include "component/gk9_plate.h"
#include "listlayout/oli_layout.h"
#include "proof/bolt_group_shear.h"
#include "sketch/component_sketch.h"
#include "joint/joint_heading_level.h"
#include "joint/load_case_results.h"

namespace {

// State of one beam's flange at the splice, filled once by Check_Flange_Splice and passed by
// reference through the flange, plate and bolt checks. The pointers refer to the caller's records
// and own nothing; utilisations go out through result. The entry function fills it by position, so
// a field moved or inserted here also has to move in that initialiser.
struct Flange_Splice {
    const Joint_Geometry_Record* g;
    const Splice_Plates_Record* rec;
    const Splice_Bolt_Layout_Record* layout;
    const Profile_Record* beam;
    Splice_Part_Result* result;
    double gamma_M0, gamma_M2, gamma_M3;
    // Null in a run without output. The checks then still compute and store their utilisations, so
    // a result must not depend on a printing branch.
    FILE* list;
    int detail;
    int top;
    // N_f keeps its sign, positive in tension. The sign picks the resistance, the hole deduction
    // and the direction in which the bolts bear. d0 starts at 0 and has to be set before any net
    // section is formed, or the holes would count for nothing.
    double N_f, d0;
    // With the sketch switch every component sketch of the splice shares the first one's scale.
    int sketches = 0;
    // 0 means that no sketch has set it yet. Keep_Splice_Sketch_Scale replaces it only while it is
    // not positive, so a later sketch cannot change it.
    double sketch_scale = 0.0;
};

// Basic component 9 for one plate; returns the resistance in tension or compression, -1 when its
// input check fails.
double Calc_Cover_Plate(Flange_Splice& c, const Plate_Record& plate, double b_net, bool tension)
{
    GK9_Plate_Record p;
    Init_GK9_Plate(&p);
    Copy_Material(&plate.Material, &p.Material);
    p.Gamma_M0 = c.gamma_M0;
    p.Gamma_M2 = c.gamma_M2;
    p.T = plate.T;
    p.B = plate.B;
    p.L = plate.L;
    // In compression the gross width stands in as net width, so the holes reduce only the tension
    // resistance.
    p.B_Net = tension ? b_net : plate.B;
    p.Check_Tension = tension;
    p.Check_Compression = !tension;
    // Class 1 with the full width effective: no part of the plate is taken off for local buckling.
    p.Class = 1;
    p.B_Eff = plate.B;
    // The input check comes before the sketch and the calculation; both rely on a record that
    // passed it.
    if (Check_GK9_Plate(&p, c.list, 0, 0)) {
        Print_OLI_Datacheck_Error(c.list, "");
        return -1;
    }
    if (c.list && c.sketches) Show_Splice_Plate_Sketch(&p, c.list, &c.sketch_scale);
    if (Calc_GK9_Plate(&p, c.list, c.detail - 1)) return -1;
    // Only the resistance of the requested direction is read, since only that check was switched
    // on above.
    return tension ? p.N_T_Rd : p.N_C_Rd;
}

// Proves the outer plate or one inner plate. share is the part of N_f this plate takes, holes the
// number of bolt holes across its width. The utilisation goes to the outer or the inner result;
// the return value 1 means that no resistance could be found, not that the plate is overloaded.
int Check_Plate(Flange_Splice& c, const Plate_Record& plate, int outer, double share, double holes)
{
    const char* P = OLI_Line_Prefix;
    const bool tension = c.N_f > 0;
    // With B = 200 mm, one bolt column on each side of the web (holes = 2) and d0 = 22 mm this
    // gives 200 - 44 = 156 mm.
    const double b_net = plate.B - holes * c.d0;
    if (c.list) {
        Printf_OLI(c.list, "%s╬H%s\n", P, outer ? (c.rec->inner_present ? "Außenlasche" : "Lasche") : "Innenlaschen");
        if (c.detail >= 2) Printf_OLI(c.list, "%s╬_%s\n", P, tension ? "Zug" : "Druck");
        if (c.detail >= 2 && tension && holes * c.d0 > 0.1) {
            Printf_OLI(c.list, "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = %.1lf mm  mit  úb = ", P,
                       b_net, plate.T);
            if (outer) Printf_OLI(c.list, "2%s", OLI_Times_Sign);
            Printf_OLI(c.list, "n╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = d+úd\n", OLI_Times_Sign, holes * c.d0);
        }
    }
    const double F_Rd = Calc_Cover_Plate(c, plate, b_net, tension);
    if (F_Rd < 0) return 1;
    // The whole flange force is set against F_Rd / share instead of share times the force against
    // F_Rd; the ratio is the same. For N_f = 600 kN, share 0.5 and F_Rd = 400 kN it is 600 / 800 =
    // 0.75. A plate with practically no share gets 0, which also avoids the division.
    double U = share > 0.001 ? Get_Splice_Force_U(std::fabs(c.N_f), F_Rd / share) : 0.0;
    // A plate without resistance overrides the value above with -1, the mark of a failed check
    // that the return statement tests for.
    if (F_Rd <= 0.001) U = -1.0;
    if (c.list && F_Rd > 0.001)
        Print_Splice_Force_Proof(c.list, "F╬\\Ed╬r", std::fabs(c.N_f),
                          outer ? (tension ? "F╬\\t,Rd╬r/f╬\\a╬r" : "F╬\\c,Rd╬r/f╬\\a╬r")
                                : (tension ? "F╬\\t,Rd╬r/f╬\\i╬r" : "F╬\\c,Rd╬r/f╬\\i╬r"),
                          F_Rd / share);
    (outer ? c.result->U_Outer_Plate : c.result->U_Inner_Plates) = U;
    // An overloaded plate has U above 1 and still returns 0, so the checks after it run and the
    // overload shows in the stored utilisation.
    return U < -0.001 ? 1 : 0;
}

// Proves the beam flange by its normal stress alone. It starts from the net-section stress of the
// caller and replaces it by N_f over the gross area where the holes may be neglected in tension.
// In compression the caller's stress stays as it is.
void Check_Beam_Flange(Flange_Splice& c, double sigma_net)
{
    const char* P = OLI_Line_Prefix;
    const double b_f = c.top ? c.beam->B_FO : c.beam->B_FU;
    const double t_f = c.top ? c.beam->T_FO : c.beam->T_FU;
    Material_Record m;
    // The strengths are taken for the flange's own thickness, since the yield strength of
    // structural steel falls with thickness.
    Copy_Material_For_Thickness(&c.beam->Material, &m, t_f);
    const bool tension = c.N_f > 0;
    const double A_f = b_f * t_f;
    const int n_2 = c.layout->columns;
    // The magnitude is enough: tension and compression are proved against the same limit
    // f_y/gamma_M0.
    double sigma_x = std::fabs(sigma_net);
    if (c.list) {
        Printf_OLI(c.list, "%s╬HTräger\n", P);
        if (c.detail >= 2) Printf_OLI(c.list, "%s╬_%s\n", P, tension ? "Zug" : "Druck");
    }
    bool gross = false;
    if (tension) {
        // EN 1993-1-1 6.2.5(4): holes need no deduction where 0.9 A_net f_u/gamma_M2 >= A f_y/gamma_M0.
        const double A_net = A_f - 2 * n_2 * c.d0 * t_f;
        // For a flange of 200 x 15 mm with two holes of 22 mm, A_f = 3000 and A_net = 2340 mm².
        // With f_u = 360, f_y = 235, gamma_M2 = 1.25 and gamma_M0 = 1.0, N_u is 606.5 kN and N_pl
        // 705 kN, so the holes are deducted and the net stress stays.
        const double N_u = 0.9 * A_net * m.Fu / c.gamma_M2;
        const double N_pl = A_f * m.Fy / c.gamma_M0;
        // The allowance of 0.001 N lets equal values count as fulfilled despite rounding in the
        // products.
        gross = N_u >= N_pl - 0.001;
        if (gross && A_f > 0.001) sigma_x = std::fabs(c.N_f) / A_f;
        if (c.list && c.detail >= 2) {
            const Printed_Check r = Get_Printed_Check_GE(N_u * 0.001, 2, N_pl * 0.001, 2, !gross);
            Printf_OLI(c.list,
                       "%sA╬\\f,net╬r%s0.9%sf╬\\u╬r/└╬\\M2╬r = %.*lf kN  %s  A╬\\f╬r%sf╬\\y╬r/└╬\\M0╬r = %.*lf kN,  "
                       "A╬\\f,net╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²  ê  %s\n",
                       P, OLI_Times_Sign, OLI_Times_Sign, r.a_decimals, N_u * 0.001, r.sign, OLI_Times_Sign, r.b_decimals,
                       N_pl * 0.001, A_net * 0.01, A_f * 0.01, gross ? "kein Lochabzug" : "Lochabzug berücksichtigen");
        }
    }
    const double sigma_Rd = m.Fy / c.gamma_M0;
    const double U = Get_Proof_Verdict(sigma_x, sigma_Rd, 1.0, 2, 2).U;
    c.result->U_Sigma = U;
    // Shear and equivalent stress are not proved in the flange, so both are cleared and the
    // section's utilisation is that of the normal stress.
    c.result->U_Tau = c.result->U_SigmaV = 0;
    c.result->U_Section = U;
    // The results are stored before this return, so a run without output leaves the same values as
    // a printed one.
    if (!c.list) return;
    if (c.detail >= 1) {
        if (gross) Printf_OLI(c.list, "%smaximale Normalspannung:  ╠╬\\x╬r = N/A = %.2lf N/mm²\n", P, sigma_x);
        else Printf_OLI(c.list, "%smaximale Normalspannung:  ╠╬\\x╬r = %.2lf N/mm² (s.o.)\n", P, sigma_x);
        if (c.detail >= 2) Printf_OLI(c.list, "%szulässige Normalspannung: ╠╬\\Rd╬r = %.2lf N/mm²\n", P, sigma_Rd);
        const Proof_Relation proof = Get_Proof_Relation(sigma_x, sigma_Rd, 1.0, 2, 2);
        Printf_OLI(c.list, "%sNachweis: ╬t╠╬\\x╬r = %.*lf N/mm²  %s  ╠╬\\Rd╬r = %.*lf N/mm²  ê  U╬\\╠x╬r = %s\n",
                   P, proof.E_decimals, sigma_x, proof.sign, proof.R_decimals, sigma_Rd, proof.text.c_str());
    } else {
        Printf_OLI(c.list, "%sNachweis: ╬tGesamt: max U = %s\n", P, Get_Utilisation_Proof_Text(U).c_str());
    }
}

// Places the bolts of one side of the splice, finds the force on each, and proves shear for the
// most loaded bolt and bearing bolt by bolt. Returns 1 when there are too many bolts or a
// resistance is missing; utilisations stored before that point remain.
int Check_Bolts(Flange_Splice& c, int side, int intermediate)
{
    const char* P = OLI_Line_Prefix;
    const Splice_Bolt_Layout_Record& L = *c.layout;
    const int n_1 = L.rows, n_2 = L.columns;
    const int n = 2 * n_1 * n_2;
    // A layout without bolts is no failure here; the bolt utilisations are then left untouched.
    if (n < 1) return 0;
    // The arrays below have a fixed size, so this test has to come before they are filled. n is
    // even: 100 bolts pass, 102 are refused.
    if (n > SPLICE_MAX_BOLTS) {
        Print_OLI_Datacheck_Error(c.list, "mehr als 100 Schrauben je Laschenstoß");
        return 1;
    }
    // y runs along the beam with its origin at the middle of the splice. The rows of side 1 lie at
    // negative y and the force turns with them, so both sides pull away from the splice in tension
    // when seen in their own direction.
    const double s = side == 1 ? -1.0 : 1.0;
    const double b_a = c.rec->outer_plate.B;
    // Bolt 2 m at position m = r n_2 + k of the rows, bolt 2 m + 1 its mirror across the web.
    double y[SPLICE_MAX_BOLTS], z[SPLICE_MAX_BOLTS], T[SPLICE_MAX_BOLTS];
    int count = 0;
    for (int r = 0; r < n_1; r++)
        for (int k = 0; k < n_2; k++) {
            // With w1 = 80 and p1 = 70 mm the rows lie at y = 40 and 110 mm, on side 1 at -40 and
            // -110 mm. Across a plate of 200 mm with e2 = 50 mm the first column lies at z = 50 mm
            // and its mirror at 150 mm.
            const double yr = s * (c.rec->w1 / 2 + r * L.p1);
            y[count] = yr;
            z[count++] = L.e2 + k * L.p2;
            y[count] = yr;
            z[count++] = b_a - (L.e2 + k * L.p2);
        }
    if (c.list) Printf_OLI(c.list, "%s╬HSchrauben\n", P);
    // In detail every bolt's force is listed (the group's derivation once), else only the
    // largest, with the intermediate results.
    const bool each = c.list && c.detail >= 2;
    // Kept so that the indent added for the bolt list can be put back after it.
    const double indent = Get_OLI_Para_Indent();
    if (each) {
        Printf_OLI(c.list, "%s╬_Punktequerschnitt\n", P);
        const double tabs[5] = {12, 25, 38, 53, 68};
        Set_OLI_Para_Tabs(1, nullptr, tabs, 5);
        Add_OLI_Para_Indent(0.3);
    }
    double T_y = 0, T_z = 0;
    int i_max = 0;
    for (int i = 0; i < n; i++) {
        // The force acts at half the plate width, which is the mean z of each mirrored pair of
        // bolts. Only the call for bolt 0 asks for the derivation, so it is not repeated in the
        // list.
        T[i] = Calc_Bolt_Group_Eccentric_Shear(n, y, z, nullptr, -s * c.N_f, 0, 0, 0, b_a / 2, i, 0, &T_y, &T_z, nullptr,
                                               each ? c.list : nullptr, each && i == 0);
        // The strict comparison keeps the first of equally loaded bolts, so the proof line names
        // the lowest number.
        if (T[i] > T[i_max]) i_max = i;
    }
    // With the bolt list the indent is restored; otherwise one more call without a bolt, index -1,
    // prints the intermediate results if they are wanted.
    if (each) Set_OLI_Para_Indent(indent);
    else if (c.list && intermediate)
        Calc_Bolt_Group_Eccentric_Shear(n, y, z, nullptr, -s * c.N_f, 0, 0, 0, b_a / 2, -1, 0, nullptr, nullptr, nullptr,
                                        c.list, 0);
    char action[64];

    // Shear: one plane per bolt, two with inner plates.
    const int planes = c.rec->inner_present ? 2 : 1;
    if (c.list) Printf_OLI(c.list, "%s╬_Abscheren\n", P);
    const double F_v_Rd = Calc_Splice_Bolt_Shear(c.rec, &L, c.g->splice_gap, Get_Splice_Packing(c.rec, side), planes,
                                                 c.gamma_M2, c.gamma_M3, c.list, c.detail,
                                                 c.sketches ? &c.sketch_scale : nullptr);
    // Catches the -1 of a failed input check as well as a resistance of 0, before the force is
    // divided by it.
    if (F_v_Rd <= 0.001) return 1;
    const double U_v = Get_Splice_Force_U(T[i_max], F_v_Rd);
    c.result->U_Bolt_Shear = U_v;
    if (c.list) {
        Printf_OLI(c.list, "%sNachweis: ", P);
        // Bolts count from 0 in the arrays and from 1 in the output.
        std::snprintf(action, sizeof action, "F╬\\Ed╬r = T╬\\%d╬r", i_max + 1);
        Print_Splice_Force_Proof(c.list, action, T[i_max], "F╬\\v,Rd╬r", F_v_Rd);
    }

    // Bearing on the outer plate, the inner plate and the flange, bolt by bolt with the end and
    // edge distances of its position in each part; a bolt's resistance is the least of its plates.
    // In tension the bolts press the flange toward its cut end and the plates toward their ends, in
    // compression the other way round.
    if (c.list) Printf_OLI(c.list, "%s╬_Lochleibung\n", P);
    // This is the flange's direction; the plates take the opposite one further down, as the same
    // bolt presses on both from opposite sides.
    const int flange_toward_splice = c.N_f > 0;
    // The flange is dressed up as a plate so that it can go through the same bearing calculation
    // as the cover plates. Fields not set here stay zero.
    Plate_Record flange{};
    Copy_Material(&c.beam->Material, &flange.Material);
    flange.T = c.top ? c.beam->T_FO : c.beam->T_FU;
    flange.B = c.top ? c.beam->B_FO : c.beam->B_FU;
    // A bolt passes through one inner plate: each bears with its own thickness t_i.
    const Plate_Record& inner = c.rec->inner_plate;
    // The outer plate has to stay first: its pass writes F_b for each bolt, and the later passes
    // only lower that value.
    const struct {
        const char* name;
        const Plate_Record* plate;
        int beam, own_e22;
        const char* e_1;
    } parts[3] = {{"Außenlasche", &c.rec->outer_plate, 0, 0, "e╬\\1╬r"},
                  {"Innenlaschen", &inner, 0, 1, "e╬\\1╬r"},
                  {"Flansch", &flange, 1, 0, "e╬\\11╬r"}};
    double F_b[SPLICE_MAX_BOLTS];
    for (int part = 0; part < 3; part++) {
        if (part == 1 && !c.rec->inner_present) continue;
        if (each) Printf_OLI(c.list, "%s%s\n", P, parts[part].name);
        const int beam = parts[part].beam;
        const int toward_splice = beam ? flange_toward_splice : !flange_toward_splice;
        for (int i = 0; i < n; i++) {
            // Turns the bolt number back into row and column, the reverse of the fill order above.
            // With n_2 = 2, bolt 5 gives m = 2, so row 1 and column 0; being odd, it is the
            // mirrored bolt.
            const int r = i / 2 / n_2, k = i / 2 % n_2;
            const Splice_Axis_Distances a = Get_Splice_Axis_Distances(c.rec, &L, r, beam, toward_splice);
            const double e_2 = Get_Splice_Plate_Edge_Distance(&L, k, parts[part].own_e22);
            // The sketch of each plate's bearing is drawn once, at the first bolt.
            const bool sketch = c.sketches && i == 0;
            const double F = Calc_Splice_Bolt_Bearing(&L, parts[part].plate, a.e_1, e_2, a.p_1, L.p2, planes,
                                                      c.gamma_M2, sketch ? c.list : nullptr,
                                                      sketch ? &c.sketch_scale : nullptr);
            // A failed component ends the bolt check, before any bearing utilisation is stored.
            if (F < 0) return 1;
            if (each) {
                Printf_OLI(c.list, "%sSchraube %d:  ", P, i + 1);
                if (a.at_end) Printf_OLI(c.list, "%s = %.1lf mm,  ", parts[part].e_1, a.e_1);
                Printf_OLI(c.list, "F╬\\b,Rd╬r = %.2lf kN\n", F * 0.001);
            }
            // Starts from the outer plate and keeps the smallest value. Resistances of 120, 90 and
            // 105 kN in outer plate, inner plate and flange leave 90 kN.
            F_b[i] = part == 0 ? F : std::min(F_b[i], F);
        }
    }
    // Starting at -1 lets the first bolt become the governing one even with a utilisation of 0.
    double F_b_min = F_b[0], U_b = -1;
    int i_gov = 0;
    for (int i = 0; i < n; i++) {
        F_b_min = std::min(F_b_min, F_b[i]);
        if (F_b[i] <= 0.001) return 1;
        const double U = Get_Splice_Force_U(T[i], F_b[i]);
        // The governing bolt is the one with the largest utilisation, which need not be the one
        // with the least resistance: 50 kN on 80 kN (0.63) governs over 30 kN on 70 kN (0.43).
        // That is why the minimum is tracked and printed separately.
        if (U > U_b) {
            U_b = U;
            i_gov = i;
        }
    }
    c.result->U_Bolt_Bearing = U_b;
    if (c.list) {
        Printf_OLI(c.list, "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,Rd╬r = %.2lf kN\n", P, F_b_min * 0.001);
        Printf_OLI(c.list, "%sNachweis: ", P);
        std::snprintf(action, sizeof action, "F╬\\Ed╬r = T╬\\%d╬r", i_gov + 1);
        Print_Splice_Force_Proof(c.list, action, T[i_gov], "F╬\\b,Rd╬r", F_b[i_gov]);
    }
    return 0;
}

} // namespace

namespace {
// Shared by the printed relation and the bare utilisation, so that both work with the same number
// of decimals.
constexpr int SPLICE_FORCE_DECIMALS = 2;
}

Proof_Relation Get_Splice_Force_Proof(double E, double R)
{
    // The factor 0.001 turns N into the kN of the proof line; E and R come in N.
    return Get_Proof_Relation(E, R, 0.001, SPLICE_FORCE_DECIMALS, SPLICE_FORCE_DECIMALS);
}

double Get_Splice_Force_U(double E, double R)
{
    return Get_Proof_Verdict(E, R, 0.001, SPLICE_FORCE_DECIMALS, SPLICE_FORCE_DECIMALS).U;
}

void Print_Splice_Force_Proof(FILE* list, const char* action, double E, const char* resistance, double R)
{
    if (!list) return;
    const Proof_Relation p = Get_Splice_Force_Proof(E, R);
    Printf_OLI(list, "╬t%s = %.*lf kN  %s  %s = %.*lf kN  ê  U = %s\n", action, p.E_decimals, E * 0.001, p.sign,
               resistance, p.R_decimals, R * 0.001, p.text.c_str());
}

void Show_Splice_Plate_Sketch(const GK9_Plate_Record* plate, FILE* list, double* scale)
{
    // The sketch stands in a paragraph of its own, so the running one is closed first.
    End_OLI_Paragraph(list);
    // The current scale is passed in first and the returned unit stored afterwards. At scale 0 the
    // sketch chooses for itself; once a scale is set, the store has no effect.
    Keep_Splice_Sketch_Scale(scale, Show_GK9_Sketch(plate, list, *scale, 1));
}

// A value of 3 gives the right side a packing of 3 mm and the left side 0; -2 gives the left side
// 2 mm and the right side 0. So at most one beam has packing, and offsets up to 0.001 count as
// none.
double Get_Splice_Packing(const Splice_Plates_Record* rec, int side)
{
    const double v = rec->derived_values[0];
    if (side == 1) return v > 0.001 ? v : 0.0;
    return v < -0.001 ? -v : 0.0;
}

double Calc_Splice_Bolt_Shear(const Splice_Plates_Record* rec, const Splice_Bolt_Layout_Record* L, double gap,
                              double packing, int planes, double gamma_M2, double gamma_M3, FILE* list, int detail,
                              double* sketch_scale)
{
    GK11_Bolts_Shear_Record v;
    Init_GK11_Bolts_Shear(&v);
    v.Gamma_M2 = gamma_M2;
    v.Gamma_M3 = gamma_M3;
    v.Bolt = L->bolt;
    v.Shear_Planes = planes;
    v.T_P = packing;
    v.Options = L->thread_in_shear_plane ? GK11_OPT_THREAD : 0;
    // One bolt, so the result is the resistance per bolt that the callers compare with a single
    // bolt force.
    v.N = 1;
    // Joint length between the outer bolts (EN 1993-1-8 3.8): half the plate less the gap and
    // both end distances.
    v.L_j = std::max(0.0, (rec->outer_plate.L - gap) / 2 - L->e1 - Get_Splice_Beam_End_Distance(L));
    if (Check_GK11_Bolts_Shear(&v, list, 0, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return -1;
    }
    if (list && sketch_scale) {
        End_OLI_Paragraph(list);
        Keep_Splice_Sketch_Scale(sketch_scale, Show_GK11_Sketch(&v, list, *sketch_scale));
    }
    Calc_GK11_Bolts_Shear(&v, list, detail - 1);
    return v.F_v_Rd;
}

double Get_Splice_Beam_End_Distance(const Splice_Bolt_Layout_Record* L) { return L->e11 > 0.001 ? L->e11 : L->e1; }

Splice_Axis_Distances Get_Splice_Axis_Distances(const Splice_Plates_Record* rec, const Splice_Bolt_Layout_Record* L,
                                                int row, int beam, int toward_splice)
{
    // The default describes a part that goes on in front of the bolt: no end distance, the
    // layout's pitch. It stands for inner rows and also for the flange in compression, whose bolts
    // press away from the cut end.
    Splice_Axis_Distances a{0.0, L->p1, 0};
    if (beam && toward_splice && row == 0) {
        a.e_1 = Get_Splice_Beam_End_Distance(L);
        a.at_end = 1;
    } else if (!beam && !toward_splice && row == L->rows - 1) {
        a.e_1 = L->e1;
        a.at_end = 1;
    } else if (!beam && toward_splice && row == 0 && rec->w1 > 0.001) {
        // The nearest hole ahead may belong to the other beam, at w1. With p1 = 70 and w1 = 60 mm
        // the pitch becomes 60 mm; a layout with a single row has no p1 and takes w1.
        a.p_1 = L->p1 > 0.1 ? std::min(L->p1, rec->w1) : rec->w1;
    }
    return a;
}

double Get_Splice_Plate_Edge_Distance(const Splice_Bolt_Layout_Record* L, int k, int own_e22)
{
    const double e_22 = own_e22 && L->e22 > 0.001 ? L->e22 : L->e2;
    // A single column is first and last at once, so the smaller of the two edge distances counts.
    if (L->columns <= 1) return std::min(L->e2, e_22);
    // With three columns the result is e2, 0 and e_22 for k = 0, 1 and 2; the 0 marks the inner
    // column for the bearing calculation.
    return k == 0 ? L->e2 : k == L->columns - 1 ? e_22 : 0.0;
}

double Calc_Splice_Bolt_Bearing(const Splice_Bolt_Layout_Record* L, const Plate_Record* plate, double e_1, double e_2,
                                double p_1, double p_2, int planes, double gamma_M2, FILE* sketch_list,
                                double* sketch_scale)
{
    GK12_Plate_Bearing_Record b;
    Init_GK12_Plate_Bearing(&b);
    b.Gamma_M2 = gamma_M2;
    b.Bolt = L->bolt;
    b.Plate = *plate;
    // One row with one bolt: the position within the group enters only through the end and edge
    // distances and the pitches.
    b.Rows = 1;
    b.Bolts_Per_Row = 1;
    b.E_1 = e_1;
    b.E_2 = e_2;
    b.P_1 = p_1;
    b.P_2 = p_2;
    b.Shear_Planes = planes;
    // Runs without output, as it is called for each bolt and each part; the caller prints the
    // values it needs.
    if (Check_GK12_Plate_Bearing(&b, nullptr, 0, 0)) return -1;
    if (sketch_list && sketch_scale) {
        End_OLI_Paragraph(sketch_list);
        Keep_Splice_Sketch_Scale(sketch_scale, Show_GK12_Sketch(&b, sketch_list, *sketch_scale));
    }
    if (Calc_GK12_Plate_Bearing(&b, nullptr, 0)) return -1;
    return b.F_b_Rd;
}

void Calc_Flange_Splice_Shares(const Splice_Plates_Record* s, double* f_a, double* f_i)
{
    *f_a = 1.0;
    *f_i = 0.0;
    // With only one kind of plate the defaults 1 and 0 stay.
    if (!s->outer_present || !s->inner_present) return;
    const double A_a = s->outer_plate.T * s->outer_plate.B;
    const double A_i = s->inner_plate.T * s->inner_plate.B;
    // The inner plate counts twice, once on each side of the web. An outer plate of 200 x 15 and
    // inner plates of 80 x 15 mm give 3000 + 2 x 1200 = 5400 mm², so f_a = 0.556 and f_i = 0.222,
    // and f_a + 2 f_i = 1.
    const double A = A_a + 2 * A_i;
    *f_a = A > 0.001 ? A_a / A : 0.0;
    *f_i = A > 0.001 ? A_i / A : 0.0;
    // Plates without area fall back to half the force outside and a quarter in each inner plate,
    // which again adds up to 1.
    if (*f_a < 0.001 && *f_i < 0.001) {
        *f_a = 0.5;
        *f_i = 0.25;
    }
}

// Runs the checks of one flange in sequence: beam flange, outer plate, inner plates, bolts. The
// first failure among plates and bolts skips the rest, whose results then keep their earlier
// values.
int Check_Flange_Splice(const Joint_Geometry_Record* g, const double sigma[3], Load_Case_Result_Record* case_result,
                        double gamma_M0, double gamma_M2, double gamma_M3, int side, int part, FILE* list, int detail,
                        int sketches, int extra, int intermediate)
{
    (void)extra;
    const char* P = OLI_Line_Prefix;
    const bool top = part == 1;
    const Splice_Plates_Record* rec = top ? &g->splice_top : &g->splice_bottom;
    Joint_Side_Result_Record& r = case_result->side[side];
    Splice_Part_Result* result = top ? &r.Splice_Top_Flange : &r.Splice_Bottom_Flange;
    const double sigma_f = sigma[top ? 1 : 2];
    const bool plates = rec->outer_present != 0;
    // Without an outer plate, a compressed flange may still pass its force by contact if the
    // splice allows it. Then only the beam flange is proved.
    const bool contact_only = !plates && g->splice_contact && sigma_f < -0.001;
    const double N_f = result->N_Part;
    // Nothing to prove: no way of transfer applies or the flange carries no force. The result
    // record is left as it came.
    if ((!plates && !contact_only) || std::fabs(N_f) < 0.001) return 0;

    Flange_Splice c{g, rec, side == 0 ? &rec->layout_left : &rec->layout_right, &g->side[side].beam, result,
                    gamma_M0, gamma_M2, gamma_M3, list, detail, top, N_f, 0, sketches, 0.0};
    // Checked on a copy, so whatever the check fills in does not reach the layout. The hole
    // diameter is read only after it.
    Bolt_Record bolt = c.layout->bolt;
    Check_Bolt(&bolt, nullptr, 0);
    c.d0 = bolt.D + bolt.Delta_D;
    const char* name = top ? "Obergurt" : "Untergurt";
    const double indent = Get_OLI_Para_Indent();
    if (list) {
        if (detail >= 1) {
            End_OLI_Paragraph(list);
            OLI_reserveSpaceCM(list, 3.0);
            Print_OLI_Heading(list, Joint_Heading_Level, "%s", name);
            Add_OLI_Para_Space(0.3);
            Printf_OLI(list, top ? "%sSchnittgrößen im Flansch: N = N╬\\fo╬r = %.2lf kN\n"
                                 : "%sSchnittgrößen im Flansch: N = N╬\\fu╬r = %.2lf kN\n",
                       P, N_f * 0.001);
            if (contact_only) Printf_OLI(list, "%sDruckkraftübertragung über Kontakt\n", P);
        } else {
            Printf_OLI(list, "%s╬H╬_%s\n", P, name);
        }
    }
    double f_a = 1, f_i = 0;
    if (!contact_only) Calc_Flange_Splice_Shares(rec, &f_a, &f_i);
    if (list && detail >= 1 && plates && rec->inner_present)
        Printf_OLI(list, "%sLastanteile: Außenlasche f╬\\a╬r = %.1lf%%,  je Innenlasche f╬\\i╬r = %.1lf%%\n", P,
                   100 * f_a, 100 * f_i);

    // Needs d0 from above. It returns nothing; an overloaded flange shows only in its stored
    // utilisation.
    Check_Beam_Flange(c, sigma_f);
    int failed = 0;
    if (!contact_only) {
        const int n_2 = c.layout->columns;
        // The outer plate spans both sides of the web and loses 2 n_2 holes; an inner plate lies
        // on one side and loses n_2.
        failed |= Check_Plate(c, rec->outer_plate, 1, f_a, 2.0 * n_2);
        if (!failed && rec->inner_present) failed |= Check_Plate(c, rec->inner_plate, 0, f_i, n_2);
        if (!failed) failed |= Check_Bolts(c, side, intermediate);
    }
    // Restores the indent on the failure path as well, where a check may have returned early.
    if (list) Set_OLI_Para_Indent(indent);
    return failed ? 1 : 0;
}
