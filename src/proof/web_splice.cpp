// Web splice. The web forces act at the centre of the web's clear height; the bolt group takes
// them elastically about its centroid (EN 1993-1-8 3.12), each bolt is checked in shear and, by
// direction, in bearing (Table 3.4), and the plates and the web at the splice by their stresses
// or as plates in tension, compression or shear.
#include "proof/web_splice.h"

#include <algorithm>
#include <cmath>

#include "base/printed_terms.h"
#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "component/gk10_12_bolts.h"
#include "component/gk9_plate.h"
#include "listlayout/oli_layout.h"
#include "material/plate_resistance.h"
#include "proof/bolt_group_shear.h"
#include "proof/flange_splice.h"
#include "joint/joint_heading_level.h"
#include "joint/load_case_results.h"
#include "proof/splice_stresses.h"
#include "sectioncheck/classify.h"

namespace {

// Names the governing action of the web. Check_Web_Splice picks one value and branches on it, and
// Calc_Plate turns shear, tension or compression into the matching plate check. Bending is not
// passed to Calc_Plate, because bending is proved by stresses.
enum Web_Load { WEB_SHEAR, WEB_BENDING, WEB_TENSION, WEB_COMPRESSION };

// Working context of one beam side, passed by reference through the helpers. The pointers refer to
// the caller's geometry and result, so writing through result changes the caller's record, while
// the forces are copies.
struct Web_Splice {
    const Joint_Geometry_Record* g;
    const Splice_Plates_Record* rec;
    const Splice_Bolt_Layout_Record* layout;
    const Profile_Record* beam;
    Splice_Part_Result* result;
    double gamma_M0, gamma_M2, gamma_M3;
    FILE* list;
    int detail;
    // Signed part forces in N and N mm; a positive N is tension. The sign decides between the
    // tension and the compression check.
    double N, M, V;
    // Hole diameter, bolt diameter plus clearance. It is 0 until Check_Web_Splice has run
    // Check_Bolt, and it is needed for the net width of the plates.
    double d0;
    // With the sketch switch every component sketch of the splice shares the first one's scale.
    int sketches = 0;
    double sketch_scale = 0.0;
};

// Merges U into the field but returns the U passed in, not the merged value.
double Raise(double* field, double U)
{
    Merge_Utilisation(field, U);
    return U;
}

// Stress checks of one part: sigma_x, tau = |V|/area and their comparison stress (EN 1993-1-1
// 6.2.1(5)); area names the shear area in the list.
void Check_Stresses(Web_Splice& c, double sigma_x, double tau, const char* area, double f_y, double* U_section,
                    double* U_s, double* U_t, double* U_v)
{
    // sigma_x must arrive as an absolute value, since the tests below treat anything up to 0.001
    // as no stress. The four outputs are overwritten, not merged, so a caller that collects
    // several checks has to merge them itself.
    const char* P = OLI_Line_Prefix;
    // The comparison stress is formed only when both stresses are present; otherwise it would just
    // repeat one of the single proofs. Example: 120 and 40 N/mm² give sqrt(14400 + 4800) = 138.6
    // N/mm².
    const double sigma_v = sigma_x > 0.001 && tau > 0.001 ? std::sqrt(sigma_x * sigma_x + 3 * tau * tau) : 0.0;
    const double sigma_Rd = f_y / c.gamma_M0;
    // Shear strength is the yield strength over the square root of 3: 235 N/mm² with a factor of
    // 1.0 gives 135.7 N/mm².
    const double tau_Rd = f_y / (std::sqrt(3.0) * c.gamma_M0);
    // Each stress against its strength as its line prints them (N/mm², two decimals).
    *U_s = Get_Proof_Verdict(sigma_x, sigma_Rd, 1.0, 2, 2).U;
    *U_t = Get_Proof_Verdict(tau, tau_Rd, 1.0, 2, 2).U;
    *U_v = Get_Proof_Verdict(sigma_v, sigma_Rd, 1.0, 2, 2).U;
    *U_section = std::max(*U_s, std::max(*U_t, *U_v));
    // The utilisations are already stored here, so a run without a list gives the same results as
    // a printed one.
    if (!c.list) return;
    const Proof_Relation s = Get_Proof_Relation(sigma_x, sigma_Rd, 1.0, 2, 2), t = Get_Proof_Relation(tau, tau_Rd, 1.0, 2, 2),
                         v = Get_Proof_Relation(sigma_v, sigma_Rd, 1.0, 2, 2);
    const bool shear = tau > 0.001;
    Printf_OLI(c.list, "%smaximale Normal%sspannung:  ╠╬\\x╬r = %.2lf N/mm² (s.o.)", P, shear ? "-, Schub" : "", sigma_x);
    if (shear) Printf_OLI(c.list, ",  Í = |V|/%s = %.2lf N/mm²", area, tau);
    Printf_OLI(c.list, "\n");
    if (c.detail >= 2) {
        Printf_OLI(c.list, "%szulässige Normal%s%sspannung: ╠╬\\Rd╬r = %.2lf N/mm²", P, sigma_v > 0.001 ? "-, Vergleichs" : "",
                   shear ? "-, Schub" : "", sigma_Rd);
        if (shear) Printf_OLI(c.list, ", Í╬\\Rd╬r = %.2lf N/mm²", tau_Rd);
        Printf_OLI(c.list, "\n");
    }
    const double tabs[1] = {9};
    Set_OLI_Para_Tabs(1, nullptr, tabs, 1);
    Printf_OLI(c.list, "%sNachweis: ", P);
    if (sigma_x > 0.001)
        Printf_OLI(c.list, "╬t╠╬\\x╬r = %.*lf N/mm²  %s  ╠╬\\Rd╬r = %.*lf N/mm²  ê  U╬\\╠x╬r = %s\n", s.E_decimals, sigma_x,
                   s.sign, s.R_decimals, sigma_Rd, s.text.c_str());
    if (tau > 0.001)
        Printf_OLI(c.list, "╬tÍ = %.*lf N/mm²  %s  Í╬\\Rd╬r = %.*lf N/mm²  ê  U╬\\Í╬r = %s\n", t.E_decimals, tau, t.sign,
                   t.R_decimals, tau_Rd, t.text.c_str());
    if (sigma_v > 0.001)
        Printf_OLI(c.list, "╬t╠╬\\v╬r = %.*lf N/mm²  %s  ╠╬\\Rd╬r = %.*lf N/mm²  ê  U%s = %s\n", v.E_decimals, sigma_v,
                   v.sign, v.R_decimals, sigma_Rd, c.detail > 1 ? "╬\\╠v╬r" : "", v.text.c_str());
    // The summary line closes the shortest list in any case; in longer lists it appears from level
    // 2 when three separate stress proofs stand above it.
    if ((sigma_v > 0.001 && c.detail >= 2) || c.detail == 0)
        Printf_OLI(c.list, "╬tGesamt: max U = %s\n", Get_Utilisation_Proof_Text(*U_section).c_str());
}

// One plate of thickness t and width b as basic component 9 in the mode of the load; the
// returned resistance is that of one plate.
double Calc_Plate(Web_Splice& c, const Material_Record& m, double t, double b, double b_net, int load, int cls)
{
    // The record is built afresh for each call, so no flag of an earlier check survives. Exactly
    // one check flag is set for tension, compression or shear, and the result is read from the
    // field that belongs to it.
    GK9_Plate_Record p;
    Init_GK9_Plate(&p);
    Copy_Material(&m, &p.Material);
    p.Gamma_M0 = c.gamma_M0;
    p.Gamma_M2 = c.gamma_M2;
    p.T = t;
    p.B = b;
    // Holes reduce the width for tension alone; in compression and shear the net width equals the
    // gross width.
    p.B_Net = load == WEB_TENSION ? b_net : b;
    p.B_Eff = b;
    p.Class = cls;
    p.Check_Tension = load == WEB_TENSION;
    p.Check_Compression = load == WEB_COMPRESSION;
    p.Check_Shear = load == WEB_SHEAR;
    // A failed data check or calculation is returned as -1, which the caller must tell apart from
    // a resistance of 0.
    if (Check_GK9_Plate(&p, c.list, 0, 0)) {
        Print_OLI_Datacheck_Error(c.list, "");
        return -1;
    }
    if (c.list && c.sketches) Show_Splice_Plate_Sketch(&p, c.list, &c.sketch_scale);
    // The component prints one level less than the splice, so its derivation stays subordinate to
    // the proof line.
    if (Calc_GK9_Plate(&p, c.list, c.detail - 1)) return -1;
    return load == WEB_TENSION ? p.N_T_Rd : load == WEB_COMPRESSION ? p.N_C_Rd : p.V_Rd;
}

// One proof line: the first of a part after "Nachweis: ", the later ones under it.
void Print_Proof(FILE* list, bool* first, const char* action, double E, const char* resistance, double R)
{
    if (!list) return;
    Printf_OLI(list, *first ? "%sNachweis: " : "%s          ", OLI_Line_Prefix);
    *first = false;
    Print_Splice_Force_Proof(list, action, E, resistance, R);
}

// Plates and web as plates: n_plates 2 for the cover plates (each takes f_a = 50 %, their net
// width b_net), 1 for the beam web (gross, in compression with the c/t class of the web).
int Check_As_Plates(Web_Splice& c, const Material_Record& m, double t, double b, double b_net, int n_plates)
{
    // Axial force and shear are proved one after the other, each against its own resistance
    // without interaction. A force within 0.001 N of zero skips its proof; if both are that small,
    // the utilisation stays 0 and the result is success.
    const char* P = OLI_Line_Prefix;
    const bool plates = n_plates == 2;
    // Factor from one plate to the pair. With 300 kN per cover plate and an axial force of 450 kN,
    // U = 450 / (2 x 300) = 0.75.
    const double fa = plates ? 2.0 : 1.0;
    const bool axial = c.N > 0.001 || c.N < -0.001, shear = std::fabs(c.V) > 0.001;
    if (c.list) {
        Printf_OLI(c.list, "%s╬_", P);
        if (axial) Printf_OLI(c.list, "%s", c.N > 0 ? (plates ? "Zug" : "Zug (Brutto)") : "Druck");
        if (axial && shear) Printf_OLI(c.list, " und ");
        if (shear) Printf_OLI(c.list, "Schub");
        Printf_OLI(c.list, "\n");
        if (plates && c.detail >= 2 && c.N > 0.001 && b - b_net > 0.1)
            Printf_OLI(c.list,
                       "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = %.1lf mm  mit  úb = "
                       "n╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = d+úd\n",
                       P, b_net, t, OLI_Times_Sign, b - b_net);
    }
    double U_max = 0;
    bool first = true;
    if (axial) {
        const int load = c.N > 0 ? WEB_TENSION : WEB_COMPRESSION;
        Material_Record mt;
        // The yield strength depends on thickness, so the classification needs a material copy
        // adjusted to t.
        Copy_Material_For_Thickness(&m, &mt, t);
        // Only the beam web in compression is classified by its c/t ratio; cover plates, and parts
        // in tension, are passed as class 1.
        const int cls = !plates && load == WEB_COMPRESSION
                            ? Check_Plate_CT(CT_KIND_INTERNAL, b, t, mt.Fy, std::fabs(c.N), c.gamma_M0, nullptr, 0)
                            : 1;
        const double R = Calc_Plate(c, m, t, b, b_net, load, cls);
        if (R < 0) return 1;
        // A resistance of practically zero would divide by zero, so the utilisation becomes the
        // marker -1 instead. A merged value that ends up negative makes the function return 1.
        const double U = R > 0.001 ? Get_Splice_Force_U(std::fabs(c.N), fa * R) : -1.0;
        Print_Proof(c.list, &first, "F╬\\Ed╬r", std::fabs(c.N),
                    plates ? (load == WEB_TENSION ? "F╬\\t,Rd╬r/f╬\\a╬r" : "F╬\\c,Rd╬r/f╬\\a╬r")
                           : (load == WEB_TENSION ? "F╬\\t,Rd╬r" : "F╬\\c,Rd╬r"),
                    fa * R);
        Merge_Utilisation(&U_max, U);
    }
    if (shear) {
        // The gross width is passed for both widths, as bolt holes are not deducted for shear.
        const double R = Calc_Plate(c, m, t, b, b, WEB_SHEAR, 1);
        if (R < 0) return 1;
        const double U = R > 0.001 ? Get_Splice_Force_U(std::fabs(c.V), fa * R) : -1.0;
        Print_Proof(c.list, &first, "V╬\\Ed╬r", std::fabs(c.V), plates ? "V╬\\Rd╬r/f╬\\a╬r" : "V╬\\Rd╬r", fa * R);
        Merge_Utilisation(&U_max, U);
    }
    // Check_Web_Splice calls this function for the plates and again for the beam web, and both
    // calls merge into this same field.
    Raise(&c.result->U_Outer_Plate, U_max);
    return U_max < -0.001 ? 1 : 0;
}

// "Schnittgrößen: N = .., M = .., V = .." of the web plates (V a force, in kN).
void Print_Web_Forces(FILE* list, double N, double M, double V)
{
    Printf_OLI(list, "%sSchnittgrößen: N = %.2lf kN", OLI_Line_Prefix, N * 0.001);
    Printf_OLI(list, ",  M = %.2lf kNm", M * 1e-6);
    Printf_OLI(list, ",  V = %.2lf kN\n", V * 0.001);
}

// Works in a fixed order: bolt positions, elastic bolt forces, shear of the most loaded bolt,
// bearing of each bolt by direction, and shear across the middle of the pattern. The bolt forces
// from the second step feed all later ones. M_group must already refer to the plates where bending
// governs, and z_0 is measured in the same z direction as the bolts.
int Check_Bolts(Web_Splice& c, int side, double M_group, double z_0, int intermediate)
{
    const char* P = OLI_Line_Prefix;
    const Splice_Bolt_Layout_Record& L = *c.layout;
    const int n_1 = L.rows, n_2 = L.columns, n = n_1 * n_2;
    // An empty layout counts as success and leaves the bolt utilisations untouched.
    if (n < 1) return 0;
    // The arrays below have a fixed size, so this test has to come before they are filled.
    if (n > SPLICE_MAX_BOLTS) {
        Print_OLI_Datacheck_Error(c.list, "mehr als 100 Schrauben je Laschenstoß");
        return 1;
    }
    // Mirrors the right beam onto the other side of the splice line: y is positive on the left
    // beam and negative on the right one.
    const double s = side == 1 ? -1.0 : 1.0;
    double y[SPLICE_MAX_BOLTS], z[SPLICE_MAX_BOLTS], T_y[SPLICE_MAX_BOLTS], T_z[SPLICE_MAX_BOLTS], T[SPLICE_MAX_BOLTS];
    // Rows follow one another along the beam axis, columns across it. With w1 = 100, p1 = 70, e2 =
    // 40, p2 = 60 and 2 x 2 bolts on the left, y is 50, 50, 120, 120 and z is 40, 100, 40, 100.
    // The index r * n_2 + k is used again in the bearing loop and, plus one, is the printed bolt
    // number.
    for (int r = 0; r < n_1; r++)
        for (int k = 0; k < n_2; k++) {
            y[r * n_2 + k] = s * (c.rec->w1 / 2 + r * L.p1);
            z[r * n_2 + k] = L.e2 + k * L.p2;
        }
    if (c.list) Printf_OLI(c.list, "%s╬HSchrauben\n", P);
    const bool print = c.list && c.detail >= 1 && intermediate;
    if (print) {
        Printf_OLI(c.list, "%s╬_Punktequerschnitt\n", P);
        const double tabs[5] = {12, 25, 38, 53, 68};
        Set_OLI_Para_Tabs(1, nullptr, tabs, 5);
        if (c.detail >= 2) Print_Web_Forces(c.list, c.N, M_group, c.V);
    }
    double T_max = 0, sum_T = 0;
    int i_max = 0;
    // Every bolt's forces, the derivation of the group printed with the first.
    for (int i = 0; i < n; i++) {
        // The forces carry the same mirror sign as y. On the left the group receives -N, V and M,
        // on the right N, -V and -M. Changing the sign in one place alone would turn the bolt
        // forces against the positions.
        T[i] = Calc_Bolt_Group_Eccentric_Shear(n, y, z, nullptr, -s * c.N, s * c.V, s * M_group, 0, z_0, i, 0, &T_y[i],
                                               &T_z[i], nullptr, print ? c.list : nullptr, print && i == 0);
        sum_T += T[i];
        // The strict comparison keeps the first of several equally loaded bolts, so the printed
        // bolt number is the lowest one.
        if (T[i] > T_max) {
            T_max = T[i];
            i_max = i;
        }
    }

    if (c.list) Printf_OLI(c.list, "%s╬_Abscheren\n", P);
    // One shear resistance holds for the whole group, because all bolts share the layout's bolt
    // and the packing; proving the largest bolt force therefore covers the others.
    const double F_v_Rd = Calc_Splice_Bolt_Shear(c.rec, &L, c.g->splice_gap, Get_Splice_Packing(c.rec, side), 2,
                                                 c.gamma_M2, c.gamma_M3, c.list, c.detail,
                                                 c.sketches ? &c.sketch_scale : nullptr);
    // Without a usable resistance the check ends here, before any bolt utilisation has been
    // merged.
    if (F_v_Rd <= 0.001) return 1;
    Raise(&c.result->U_Bolt_Shear, Get_Splice_Force_U(T_max, F_v_Rd));
    if (c.list) {
        const Proof_Relation shear = Get_Splice_Force_Proof(T_max, F_v_Rd);
        Printf_OLI(c.list, "%sNachweis: ╬tF╬\\Ed╬r", P);
        if (intermediate) Printf_OLI(c.list, " = T╬\\%d╬r", i_max + 1);
        Printf_OLI(c.list, " = %.*lf kN  %s  F╬\\v,Rd╬r = %.*lf kN  ê  U = %s\n", shear.E_decimals, T_max * 0.001, shear.sign,
                   shear.R_decimals, F_v_Rd * 0.001, shear.text.c_str());
    }

    // Bearing by direction: horizontally the distances along the beam axis are end distances and
    // e_2/p_2 edge distances, vertically the other way round. Along the axis each part takes its
    // own end: the beam web e_11 at the row next to its cut end, the plates e_1 beyond the last
    // row; horizontally only where the bolt presses the part toward that end (T_y toward the
    // splice line presses the web toward its cut end and the plates away from it).
    if (c.list) {
        Printf_OLI(c.list, "%s╬_Lochleibung╬r", P);
        if (c.detail >= 2) Printf_OLI(c.list, " (getrennt nach den Richtungen)");
        Printf_OLI(c.list, "\n");
    }
    // Only material and thickness are filled in; the distances for the web are passed to the
    // bearing calculation separately.
    Plate_Record web{};
    Copy_Material(&c.beam->Material, &web.Material);
    web.T = c.beam->T_W;
    Plate_Record plates = c.rec->outer_plate;
    // The two cover plates act as one plate of double thickness, so the full bolt force can be
    // compared with them directly: 2 x 8 mm becomes 16 mm. The doubling is done on a copy and
    // leaves the geometry record alone.
    plates.T *= 2;
    // A value of -1 means not set yet; the first computed resistance replaces it, so no
    // artificially large start value is needed.
    double F_h_min = -1, F_v_min = -1, U_b = 0;
    double F_h_i[SPLICE_MAX_BOLTS], F_v_i[SPLICE_MAX_BOLTS];
    // The end distance in front of each bolt horizontally in the part that governs F_b,h,Rd (0:
    // that part goes on), and its name, for the list.
    double e_h_i[SPLICE_MAX_BOLTS];
    const char* e_h_name[SPLICE_MAX_BOLTS];
    int i_gov = 0;
    for (int r = 0; r < n_1; r++)
        for (int k = 0; k < n_2; k++) {
            const int i = r * n_2 + k;
            // y grows away from the splice line on the left, so a negative T_y points toward it
            // there; the factor s turns this round on the right. Example: T_y = 30 kN on the right
            // gives 30 x (-1) = -30, so toward the splice. A force of zero counts as toward the
            // splice.
            const int web_toward_splice = T_y[i] * s <= 0.0;
            double F_h = -1, F_v = -1;
            // The sketch of each plate's bearing is drawn once, at the first bolt.
            const bool sketch = c.sketches && r == 0 && k == 0;
            e_h_i[i] = 0.0;
            e_h_name[i] = "";
            // Both parts must carry the same bolt force, so the weaker one governs in each
            // direction. The address comparison tells which of the two is being handled.
            for (const Plate_Record* pl : {&web, &plates}) {
                const int beam = pl == &web;
                // The web has no free edge across: it takes the plates' e_2 at both outer columns.
                const double e_2 = Get_Splice_Plate_Edge_Distance(&L, k, !beam);
                const Splice_Axis_Distances a =
                    Get_Splice_Axis_Distances(c.rec, &L, r, beam, beam ? web_toward_splice : !web_toward_splice);
                // Across the vertical force: the part's end on either side of the bolt and its
                // nearer neighbouring hole.
                const Splice_Axis_Distances b1 = Get_Splice_Axis_Distances(c.rec, &L, r, beam, 1);
                const Splice_Axis_Distances b2 = Get_Splice_Axis_Distances(c.rec, &L, r, beam, 0);
                // For a vertical force the part's end along the beam axis is an edge distance. The
                // direction toward the splice is not needed here, so both sides are looked up; 0
                // means that the part goes on both ways.
                const double edge = b1.at_end ? b1.e_1 : b2.at_end ? b2.e_1 : 0.0;
                // An outer row has a neighbouring hole on one side only, and the missing pitch is
                // 0. The minimum is therefore taken when both exist: 70 and 90 give 70, while 70
                // and 0 give 70 through the maximum.
                const double pitch = b1.p_1 > 0.1 && b2.p_1 > 0.1 ? std::min(b1.p_1, b2.p_1) : std::max(b1.p_1, b2.p_1);
                const double h = Calc_Splice_Bolt_Bearing(&L, pl, a.e_1, e_2, a.p_1, L.p2, 2, c.gamma_M2,
                                                          sketch ? c.list : nullptr,
                                                          sketch ? &c.sketch_scale : nullptr);
                // The vertical call swaps the roles of the distances: e_2 and p_2 now lie along
                // the force, the edge and pitch along the beam axis lie across it.
                const double w = Calc_Splice_Bolt_Bearing(&L, pl, e_2, edge, L.p2, pitch, 2, c.gamma_M2);
                if (h < 0 || w < 0) return 1;
                // This test has to stay before F_h is updated below, since it compares with the
                // resistance of the previous part. It keeps the end distance belonging to the part
                // that governs; on a tie the web, visited first, stays.
                if (F_h < 0 || h < F_h) {
                    e_h_i[i] = a.at_end ? a.e_1 : 0.0;
                    e_h_name[i] = beam ? "e╬\\11╬r" : "e╬\\1╬r";
                }
                F_h = F_h < 0 ? h : std::min(F_h, h);
                F_v = F_v < 0 ? w : std::min(F_v, w);
            }
            F_h_i[i] = F_h;
            F_v_i[i] = F_v;
            // The two directions are proved separately and the larger one counts: 40 kN of 100
            // horizontally and 30 kN of 60 vertically give max(0.40, 0.50) = 0.50.
            const double U =
                std::max(Get_Splice_Force_U(std::fabs(T_y[i]), F_h), Get_Splice_Force_U(std::fabs(T_z[i]), F_v));
            if (U > U_b) {
                U_b = U;
                i_gov = i;
            }
            // These minima serve the list alone. They may come from different bolts, so the proof
            // does not use them.
            F_h_min = F_h_min < 0 ? F_h : std::min(F_h_min, F_h);
            F_v_min = F_v_min < 0 ? F_v : std::min(F_v_min, F_v);
        }
    Raise(&c.result->U_Bolt_Bearing, U_b);
    if (c.list) {
        Printf_OLI(c.list,
                   "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,h,Rd╬r = %.2lf kN,  min F╬\\b,v,Rd╬r = %.2lf kN\n", P,
                   F_h_min * 0.001, F_v_min * 0.001);
        // Every bolt by direction in detail, else the governing bolt alone.
        for (int i = c.detail >= 2 ? 0 : i_gov; i < (c.detail >= 2 ? n : i_gov + 1); i++) {
            Printf_OLI(c.list, "%sSchraube %d:  ", P, i + 1);
            const struct {
                const char *prefix, *name, *component;
                double T, F, e;
                const char* e_name;
            } directions[2] = {{"", "horizontal", "y", T_y[i], F_h_i[i], e_h_i[i], e_h_name[i]},
                               {P, "vertikal", "z", T_z[i], F_v_i[i], 0.0, ""}};
            for (const auto& d : directions) {
                const Proof_Relation b = Get_Splice_Force_Proof(std::fabs(d.T), d.F);
                Printf_OLI(c.list, "%s%s: ╬tF╬\\Ed╬r = |T╬\\%s,%d╬r| = %.*lf kN  %s  F╬\\b,Rd╬r = %.*lf kN", d.prefix, d.name,
                           d.component, i + 1, b.E_decimals, std::fabs(d.T) * 0.001, b.sign, b.R_decimals, d.F * 0.001);
                // The end distance is named only where the governing part ends at that row; the
                // vertical entry carries 0 and never prints one.
                if (d.e > 0.001) Printf_OLI(c.list, " (%s = %.1lf mm)", d.e_name, d.e);
                Printf_OLI(c.list, "  ê  U = %s\n", b.text.c_str());
            }
        }
    }

    // Shear at the centre of the pattern: half the bolt forces cross it.
    if (n_1 > 1) {
        const double b_w = c.rec->outer_plate.B;
        Material_Record m_web, m_plate;
        Copy_Material_For_Thickness(&c.beam->Material, &m_web, c.beam->T_W);
        Copy_Material_For_Thickness(&c.rec->outer_plate.Material, &m_plate, c.rec->outer_plate.T);
        // sum_T adds magnitudes, so bolt forces in opposite directions do not cancel out. Four
        // bolts with 30, 30, 50 and 50 kN give 160 / 2 = 80 kN.
        const double V_max = sum_T / 2;
        // Plastic shear resistances over the plates' height b_w: the beam web and one plate.
        const double t_w = c.beam->T_W, t_p = c.rec->outer_plate.T;
        // Called first without a list to obtain the values and later with it to print the
        // derivation, so that the printed and the used resistance come from the same call.
        auto V_pl = [&](const Material_Record& m, double t, FILE* list) {
            return Print_Plate_Shear_Resistance(m.Fy, 0, t, b_w, 0, c.gamma_M0, 0, list, c.detail, nullptr);
        };
        const double V_web = V_pl(m_web, t_w, nullptr);
        const double V_plate = V_pl(m_plate, t_p, nullptr);
        // The web and the pair of plates each have to pass on the whole force. With 310 kN for the
        // web and 190 kN per plate, min(310, 2 x 190) = 310 kN.
        const double V_Rd = std::min(V_web, 2 * V_plate);
        const Proof_Relation centre = Get_Splice_Force_Proof(V_max, V_Rd);
        const double U = centre.U;
        // Shares the field with the shear of the single bolt, so U_Bolt_Shear may come from either
        // proof.
        Raise(&c.result->U_Bolt_Shear, U);
        if (c.list) {
            Printf_OLI(c.list, "%s╬_max. Schubbeanspruchung in Mitte des Schraubenbilds\n", P);
            if (c.detail >= 2) {
                Printf_OLI(c.list, "%s╬Splastischer Nachweis bezogen auf die Laschenbreite h = %.1lf mm\n", P, b_w);
                Add_OLI_Para_Indent(0.3);
                Printf_OLI(c.list, "%smax V╬\\Ed╬r ¸ ▓(T╬\\y,i╬r²+T╬\\z,i╬r²)╬/1/2╬r/2 = %.2lf kN\n", P, V_max * 0.001);
                Add_OLI_Para_Indent(-0.3);
                Printf_OLI(c.list, "%s%s: ╬t", P, c.beam->Shape_Type == 1 ? "Träger" : "Steg");
                V_pl(m_web, t_w, c.list);
                Printf_OLI(c.list, "%s%s: ╬t", P, "je Lasche");
                V_pl(m_plate, t_p, c.list);
            }
            Printed_Term t[2] = {{V_web * 0.001, 2}, {V_plate * 0.001, 2}};
            Choose_Term_Decimals(2, t, [](const double* v) { return std::min(v[0], 2 * v[1]); }, V_Rd * 0.001, 2);
            Printf_OLI(c.list, "%sMinimale Schubtragfähigkeit:  min V╬\\Rd╬r = min(%.*lf, 2%s%.*lf) = %.2lf kN\n", P,
                       t[0].decimals, t[0].value, OLI_Times_Sign, t[1].decimals, t[1].value, V_Rd * 0.001);
            Printf_OLI(c.list, "%sNachweis: ╬tmax V╬\\Ed╬r = %.*lf kN  %s  min V╬\\Rd╬r = %.*lf kN  ê  U = %s\n", P,
                       centre.E_decimals, V_max * 0.001, centre.sign, centre.R_decimals, V_Rd * 0.001, centre.text.c_str());
        }
    }
    return 0;
}

} // namespace

// Chooses the governing action first, then checks the beam web by stresses, the plates by stresses
// or as plates, and finally the bolts. The bolts are reached only when the earlier steps could be
// computed; a utilisation above 1 is not a failure in this sense.
int Check_Web_Splice(const Joint_Geometry_Record* g, const double sigma[3], Load_Case_Result_Record* case_result,
                     double gamma_M0, double gamma_M2, double gamma_M3, int side, FILE* list, int detail,
                     int intermediate, int sketches)
{
    const char* P = OLI_Line_Prefix;
    const Splice_Plates_Record* rec = &g->splice_web;
    Splice_Part_Result* result = &case_result->side[side].Splice_Web;
    // The initialiser follows the declaration order of Web_Splice, so a member added there must be
    // added here at the same place. The layout and the beam are chosen by side, the plates are
    // common to both.
    Web_Splice c{g, rec, side == 0 ? &rec->layout_left : &rec->layout_right, &g->side[side].beam, result, gamma_M0,
                 gamma_M2, gamma_M3, list, detail, result->N_Part, result->M_Part, result->V_Part, 0, sketches, 0.0};
    if (!rec->outer_present) return 0;
    // Check_Bolt works on a copy because the geometry is const; the diameters are read from that
    // copy afterwards.
    Bolt_Record bolt = c.layout->bolt;
    Check_Bolt(&bolt, nullptr, 0);
    c.d0 = bolt.D + bolt.Delta_D;
    const Profile_Record& p = *c.beam;
    const bool flat = p.Shape_Type == 1;
    const char* name = flat ? "Träger" : "Steg";
    const double b_w = rec->outer_plate.B, t_p = rec->outer_plate.T;
    const double indent = Get_OLI_Para_Indent();

    if (list) {
        if (detail < 1) {
            Printf_OLI(list, "%s╬H╬_%s\n", P, name);
        } else {
            End_OLI_Paragraph(list);
            OLI_reserveSpaceCM(list, 3.0);
            Print_OLI_Heading(list, Joint_Heading_Level, "%s", name);
            Add_OLI_Para_Space(0.3);
            Printf_OLI(list, "%sSchnittgrößen im %s:", P, name);
            const char* sep = "";
            if (std::fabs(c.N) > 0.001) {
                Printf_OLI(list, "%s N = N╬\\w╬r = %.2lf kN", sep, c.N * 0.001);
                sep = ", ";
            }
            if (std::fabs(c.M) > 0.001) {
                Printf_OLI(list, "%s M = M╬\\y,w╬r = %.2lf kNm", sep, c.M * 1e-6);
                sep = ", ";
            }
            // The shear force is a force: kN, not kNm.
            if (std::fabs(c.V) > 0.001) Printf_OLI(list, "%s V = V╬\\z,w╬r = %.2lf kN", sep, c.V * 0.001);
            Printf_OLI(list, "\n%sLastanteile: Je Lasche f╬\\a╬r = %.0lf%%\n", P, 50.0);
        }
    }
    // The moment governs when its eccentricity |M/N| exceeds a tenth of the plate height, or when
    // there is no axial force, which also guards the division. With b_w = 300 mm the limit is 30
    // mm: 5 kNm with 100 kN gives 50 mm and means bending, 2 kNm gives 20 mm and leaves the sign
    // of N to decide. Shear remains when neither M nor N is present.
    int load = WEB_SHEAR;
    if (std::fabs(c.M) > 0.001 && (std::fabs(c.N) < 0.001 || std::fabs(c.M / c.N) > 0.1 * b_w)) load = WEB_BENDING;
    else if (c.N < -0.001) load = WEB_COMPRESSION;
    else if (c.N > 0.001) load = WEB_TENSION;

    Material_Record m_web;
    Copy_Material_For_Thickness(&p.Material, &m_web, p.T_W);
    // With shear alone there are no normal stresses to prove; the web is then covered by the plate
    // check further down, and the section utilisations are not written here.
    if (load != WEB_SHEAR) {
        const double sigma_x = std::fabs(sigma[0]);
        // A profile without a shear area gets no shear stress instead of a division by zero.
        const double tau = p.A_Vz > 0.001 ? std::fabs(c.V) / p.A_Vz : 0.0;
        if (list) {
            Printf_OLI(list, "%s╬HTräger\n", P);
            if (detail >= 2)
                Printf_OLI(list, "%s╬_%s%s\n", P,
                           load == WEB_BENDING ? "Biegung" : load == WEB_TENSION ? "Zug (Netto)" : "Druck",
                           std::fabs(c.V) > 0.001 ? " und Schub" : "");
            if (load != WEB_COMPRESSION) Printf_OLI(list, "%sLochabzug wird berücksichtigt.\n", P);
        }
        Check_Stresses(c, sigma_x, tau, "A╬\\vz╬r", m_web.Fy, &result->U_Section, &result->U_Sigma, &result->U_Tau,
                       &result->U_SigmaV);
    }

    int failed = 0;
    // Lever arm that moves the axial force from the beam's reference to the plates; the right beam
    // also includes the offset between the beams. Example on the left: a position of 10 mm and N =
    // 100 kN change the moment by -1 kNm.
    const double Delta = side == 1 ? g->splice_offset - g->web_splice_position : -g->web_splice_position;
    const double M_plates = c.M + c.N * Delta;
    if (list) Printf_OLI(list, "%s╬HLaschen\n", P);
    if (load == WEB_BENDING) {
        // The critical section runs through the first bolt row, w1/2 from the splice line, so the
        // shear adds a moment there. With w1 = 100 mm and V = 80 kN this is +4 kNm on the right
        // and -4 kNm on the left.
        const double a_r = (side == 1 ? 1.0 : -1.0) * rec->w1 / 2;
        const double M_r = M_plates + a_r * c.V;
        if (list) {
            Printf_OLI(list, "%sLochabzug wird berücksichtigt.\n", P);
            if (detail >= 2 && intermediate) Print_Web_Forces(list, c.N, M_plates, c.V);
            Printf_OLI(list, "%skritische Risslinie bei a╬\\r╬r = %.1lf mm  ê  M╬\\r╬r = M+a╬\\r╬r%sV = %.2lf kNm\n", P, a_r,
                       OLI_Times_Sign, M_r * 1e-6);
        }
        double s_plate[3];
        // Each of the two plates takes half the axial force and half the moment. If no section
        // stresses can be found, the failure is recorded and the bolt check below is left out.
        if (Calc_Splice_Section_Stresses(g, side, s_plate, c.N / 2, M_r / 2, 1, list, detail, 0)) {
            if (list) Printf_OLI(list, "%sQuerschnittsspannungen nicht ermittelbar %s\n", P, Get_OLI_Mark_Red_Alert());
            failed = 1;
        } else {
            Material_Record m_plate;
            Copy_Material_For_Thickness(&rec->outer_plate.Material, &m_plate, t_p);
            // Half the shear on the gross area of one plate: V = 160 kN on 300 x 10 mm gives 80000
            // / 3000 = 26.7 N/mm².
            const double tau = b_w * t_p > 0.001 ? std::fabs(c.V / 2) / (b_w * t_p) : 0.0;
            double U, U_s, U_t, U_v;
            Check_Stresses(c, std::fabs(s_plate[0]), tau, "A", m_plate.Fy, &U, &U_s, &U_t, &U_v);
            // Check_Stresses overwrites its outputs, hence the local variables; only the largest
            // value is merged into the result.
            Raise(&result->U_Outer_Plate, U);
        }
    } else {
        // One hole per column is deducted across the plate: 300 mm with three columns and 22 mm
        // holes leaves 234 mm. The |= lets the beam web be checked and listed even if the plates
        // failed.
        failed |= Check_As_Plates(c, rec->outer_plate.Material, t_p, b_w, b_w - c.layout->columns * c.d0, 2);
        if (list) {
            Printf_OLI(list, "%s╬HTräger", P);
            // The web is modelled with the height of the plates; the list says so when this
            // differs from the clear height between the flanges.
            if (std::fabs(b_w - (p.H - p.T_FO - p.T_FU)) > 0.1)
                Printf_OLI(list, "╬r (Modellannahme: b = %.1lf mm)", b_w);
            Printf_OLI(list, "\n");
        }
        failed |= Check_As_Plates(c, p.Material, p.T_W, b_w, b_w, 1);
    }
    if (!failed) {
        // The web forces act at the centre of the clear web height.
        const double z_web = (p.H + p.T_FO - p.T_FU) / 2 - p.Z_S + (side == 1 ? g->splice_offset : 0.0);
        // Converts that height to the plate's own z axis, which starts at the plate edge from
        // which e2 counts. With b_w = 200, a position of 10 and z_web = 5 it is 100 - 10 + 5 = 95
        // mm.
        const double z_0 = b_w / 2 - g->web_splice_position + z_web;
        // The moment shifted to the plates is used in bending; in the other cases the bolts
        // receive the web moment as it came.
        failed |= Check_Bolts(c, side, load == WEB_BENDING ? M_plates : c.M, z_0, intermediate);
    }
    // Undoes indent changes made while printing, so the caller's text continues at its own margin.
    if (list) Set_OLI_Para_Indent(indent);
    return failed ? 1 : 0;
}
