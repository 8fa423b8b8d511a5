// Cover-plate splice check. Each beam's forces are split over the parts that carry load by the
// elastic stresses of the line section of flanges and web; every part is then checked with its
// plates and bolts. In one-beam mode (equal beams and layouts, no offset) only the beam whose
// moment and shear give the larger bolt forces needs checking, but a beam is always checked.
#include "proof/splice_check.h"

#include <cmath>
#include <initializer_list>

#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "listlayout/oli_layout.h"
#include "proof/cut_resistance.h"
#include "proof/flange_splice.h"
#include "proof/proof_options.h"
#include "joint/joint_heading_level.h"
#include "joint/load_case_results.h"
#include "proof/splice_stresses.h"
#include "proof/splice_table.h"
#include "proof/web_splice.h"
#include "proof/weld_group.h"
#include "material/plate_assembly.h"

namespace {

// In every comparison a failure (below -0.1) wins and stays; a later value wins only when larger.
void Take(double* U, const char** name, double value, const char* value_name)
{
    // A stored failure ends the comparison, so the name of the first failing check is kept and a
    // later 1.3 cannot hide it.
    if (*U < -0.1) return;
    // Failures are unified to -1. With U at 0.8, a value of 0.8 changes nothing and the earlier
    // name stays, 0.9 replaces it, and -1 replaces it although it is smaller. Values from -0.1 up
    // to 0 never beat the starting 0.
    if (value < -0.1 || value > *U) {
        *U = value < -0.1 ? -1.0 : value;
        *name = value_name;
    }
}

// Labels for the checks of one connected part, printed as the governing check. A null inner means
// the part has no inner plates, and Govern_Part then leaves U_Inner_Plates out of the comparison.
struct Part_Names {
    const char* outer;
    const char* inner;
    const char* shear;
    const char* bearing;
    const char* section;
};

const Part_Names TOP = {"Obergurt - Außenlasche", "Obergurt - Innenlaschen", "Obergurt - Schrauben (Abscheren)",
                        "Obergurt - Schrauben (Lochleibung)", "Obergurt - Spannungen"};
const Part_Names BOTTOM = {"Untergurt - Außenlasche", "Untergurt - Innenlaschen", "Untergurt - Schrauben (Abscheren)",
                           "Untergurt - Schrauben (Lochleibung)", "Untergurt - Spannungen"};
const Part_Names WEB = {"Steg - Laschen", nullptr, "Steg - Schrauben (Abscheren)", "Steg - Schrauben (Lochleibung)",
                        "Steg - Spannungen"};
// For flat beams (Shape_Type 1) the same labels serve all three parts, since there is no flange or
// web to name.
const Part_Names FLAT = {"Laschen", nullptr, "Schrauben (Abscheren)", "Schrauben (Lochleibung)", "Spannungen"};

// Reduces the checks of one part to U_Max and returns the label of the governing one. With all
// results at zero, U_Max is 0 and the label is that of the outer plate. The returned pointer is a
// string literal, so it stays valid after the call.
const char* Govern_Part(Splice_Part_Result* p, const Part_Names& n)
{
    double U = 0;
    const char* name = n.outer;
    Take(&U, &name, p->U_Outer_Plate, n.outer);
    if (n.inner) Take(&U, &name, p->U_Inner_Plates, n.inner);
    Take(&U, &name, p->U_Bolt_Shear, n.shear);
    Take(&U, &name, p->U_Bolt_Bearing, n.bearing);
    Take(&U, &name, p->U_Section, n.section);
    p->U_Max = U;
    return name;
}

// Only outer plates count: a part with inner plates alone is not regarded as spliced.
bool Any_Splice(const Joint_Geometry_Record* g)
{
    return g->splice_top.outer_present || g->splice_web.outer_present || g->splice_bottom.outer_present;
}

// What one call of Check_Splice_Plates hands to its helpers: the input, the case results written
// to, and the print switches. list may be null, so every direct print tests it first; d is the
// result mode, where 0 prints least.
struct Splice_Run {
    Joint_Record* joint;
    const Joint_Geometry_Record* g;
    Load_Case_Result_Record* results;
    FILE* list;
    int d, intermediate, sketches, extra;
    // Set after construction, once the offset and the symmetry are known; it also drops left and
    // right from the result line.
    int one_beam;
};

// Section at the cut with the moment at the middle of the gap; the fields it reads are this
// beam's for the call and are reset afterwards.
int Check_Cut(Splice_Run& c, int b, double N, double M, double V)
{
    // The section check takes its input from the side record and leaves its results there, so the
    // record is borrowed: forces in, call, results moved to the splice fields, forces back.
    Joint_Side_Result_Record& r = c.results->side[b];
    const double saved_N = r.N_d, saved_V = r.V_d;
    // An empty section (height below 0.001 mm) is filled from the geometry. Unlike the forces,
    // this is not undone after the call.
    if (r.beam_data.joint_section.H < 0.001) r.beam_data.joint_section = c.g->side[b].beam;
    // Half the gap is the lever arm of the shear force: a 10 mm gap with V = 100 kN adds 100000 *
    // 10 / 2 = 500000 N mm, or 0.5 kNm.
    double M_c = M + c.g->splice_gap * V / 2;
    if (std::fabs(M_c) < 0.001) M_c = 0;
    r.N_d = std::fabs(N) < 0.001 ? 0 : N;
    r.V_d = std::fabs(V) < 0.001 ? 0 : V;
    r.M_d_section = M_c;
    if (c.list && c.d == 0) Add_OLI_Para_Space(0.3);
    const int err = Check_Section_At_Cut(c.joint, b, c.results, c.list, c.d);
    // The results must be moved before the beam fields are cleared below; otherwise the stresses
    // at the splice would be lost, or be left standing as those of the beam. This also happens
    // when the check returned an error.
    r.U_Splice_Stress = r.U_Stress_Beam;
    r.U_Splice_CT = r.U_CT_Beam;
    r.U_Stress_Beam = r.U_CT_Beam = r.M_c_Rd_Beam = 0;
    r.M_d_section = 0;
    r.N_d = saved_N;
    r.V_d = saved_V;
    return err;
}

// One beam; returns 1 when it failed.
int Check_Beam(Splice_Run& c, int b)
{
    const char* P = OLI_Line_Prefix;
    const Joint_Geometry_Record* g = c.g;
    Joint_Side_Result_Record& r = c.results->side[b];
    // The forces are read from the record of the opposite side, 1 - b, while the results go to
    // side b. Check_Splice_Plates uses the same crossing when it picks the beam.
    const Joint_Side_Result_Record& f = c.results->side[1 - b];
    const double N = f.N_d, M = f.M_d, V = f.V_d;
    // N and M change sign for the splice checks and V keeps it. Check_Cut below gets the unturned
    // N, M and V instead.
    const double N_s = -N, M_s = -M, V_s = V;
    const Profile_Record& beam = g->side[b].beam;
    const bool flat = beam.Shape_Type == 1;
    const double gamma_M0 = c.joint->gamma_m.Gamma_M0, gamma_M2 = c.joint->gamma_m.Gamma_M2,
                 gamma_M3 = c.joint->gamma_m.Gamma_M3;

    // Filled by the stress calculation and handed on to the plate checks. Index 1 is read as the
    // top flange and index 2 as the bottom flange, compression negative.
    double sigma[3];
    if (c.list && c.d >= 1 && c.intermediate) {
        Print_OLI_Heading(c.list, Joint_Heading_Level, "Elastische Spannungen am Nettoquerschnitt");
        Printf_OLI(c.list, "%sN╬\\Ed╬r = %.2lf kN", P, N_s * 0.001);
        if (std::fabs(M_s) > 0.001) Printf_OLI(c.list, ",  M╬\\y,Ed╬r = %.2lf kNm", M_s * 1e-6);
        Printf_OLI(c.list, "\n");
    }
    // Forces below 10 N and moments below 10000 N mm (0.01 kNm) enter as exact zeros, so rounding
    // remnants give no stresses. The load distribution further down still uses the full values.
    if (Calc_Splice_Section_Stresses(g, b, sigma, std::fabs(N) < 10 ? 0 : N_s, std::fabs(M) < 1e4 ? 0 : M_s, 0,
                                     c.list, c.d, c.intermediate)) {
        if (c.list) Printf_OLI(c.list, "%sQuerschnittsspannungen nicht ermittelbar %s\n", P, Get_OLI_Mark_Red_Alert());
        return 1;
    }
    // Without plates a flange still carries load when contact is allowed and it is in compression:
    // at sigma = -50 it takes part, at +50 it drops out and the other parts carry everything.
    const bool top = g->splice_top.outer_present || (g->splice_contact && sigma[1] < -0.001);
    const bool bottom = g->splice_bottom.outer_present || (g->splice_contact && sigma[2] < -0.001);
    // Contact does not count for the web; it takes part only with plates.
    const bool web = g->splice_web.outer_present != 0;
    Splice_Part_Result& pt = r.Splice_Top_Flange;
    Splice_Part_Result& pw = r.Splice_Web;
    Splice_Part_Result& pb = r.Splice_Bottom_Flange;
    // Clears what an earlier run left, so a part that is not checked below enters the comparison
    // with zeros.
    pt = pw = pb = Splice_Part_Result{};
    // A flat beam has no parts to share the forces, so all of them go to the web record.
    if (flat) {
        pw.N_Part = N_s;
        // The normal force acts at the distance web_splice_position from the plates' centre: 100
        // kN at 20 mm adds 2 kNm.
        pw.M_Part = M_s + N_s * g->web_splice_position;
        pw.V_Part = V_s;
        // The moment shifted to the plates' centre.
        if (c.list && c.d >= 1 && std::fabs(g->web_splice_position) > 0.001) {
            if (c.d >= 2) Printf_OLI(c.list, "%s╬HSchnittgrößenverteilung\n", P);
            Printf_OLI(c.list, "%sTräger: ", P);
            // The forces that print other than 0.00, in kN and kNm, joined by ", ".
            const struct {
                const char* format;
                double value;
            } forces[3] = {{"N╬\\w╬r = %.2lf kN", pw.N_Part * 0.001},
                           {"M╬\\y,w╬r = %.2lf kNm", pw.M_Part * 1e-6},
                           {"V╬\\z,w╬r = %.2lf kN", pw.V_Part * 0.001}};
            const char* sep = "";
            for (const auto& f : forces) {
                if (std::fabs(f.value) <= 0.001) continue;
                Printf_OLI(c.list, "%s", sep);
                Printf_OLI(c.list, f.format, f.value);
                sep = ", ";
            }
            Printf_OLI(c.list, "\n");
        }
    } else {
        if (c.list && c.d >= 1)
            Print_OLI_Heading(c.list, Joint_Heading_Level, "Lastaufteilung (%s) am Bruttoquerschnitt", "Profil");
        // Flanges in contact are included in the distribution, as top and bottom are already
        // decided. It fails when no part carries load or when there is shear but no web plate.
        if (Calc_Splice_Load_Distribution(&beam, top, web, bottom, N_s, M_s, V_s, &pt.N_Part, &pb.N_Part, &pw.N_Part,
                                          &pw.M_Part, &pw.V_Part, c.list, c.d)) {
            if (c.list) Printf_OLI(c.list, "%sFehler: Lastaufteilung nicht ermittelbar %s\n", P, Get_OLI_Mark_Red_Alert());
            return 1;
        }
    }
    if (c.list && c.d >= 1) {
        const double tabs[1] = {c.d == 1 ? 8.0 : 10.0};
        Set_OLI_Para_Tabs(1, nullptr, tabs, 1);
        if (c.d >= 2) {
            Printf_OLI(c.list, "%s╬HSchnittgrößenverteilung:\n", P);
            // Taken back by the negative indent after the three parts; both depend on the same d
            // >= 2.
            Add_OLI_Para_Indent(0.3);
        }
        if (top && std::fabs(pt.N_Part * 0.001) > 0.001)
            Printf_OLI(c.list, "%sObergurt: ╬tN╬\\fo╬r = %.2lf kN\n", P, pt.N_Part * 0.001);
        if (web) {
            Printf_OLI(c.list, "%s%s: ╬t", P, flat ? "Träger" : "Steg");
            const char* sep = "";
            if (std::fabs(pw.N_Part * 0.001) > 0.001) Printf_OLI(c.list, "N╬\\w╬r = %.2lf kN", pw.N_Part * 0.001), sep = ", ";
            if (std::fabs(pw.M_Part * 1e-6) > 0.001)
                Printf_OLI(c.list, "%sM╬\\y,w╬r = %.2lf kNm", sep, pw.M_Part * 1e-6), sep = ", ";
            if (std::fabs(pw.V_Part * 0.001) > 0.001) Printf_OLI(c.list, "%sV╬\\z,w╬r = %.2lf kN", sep, pw.V_Part * 0.001);
            Printf_OLI(c.list, "\n");
        }
        if (bottom && std::fabs(pb.N_Part * 0.001) > 0.001)
            Printf_OLI(c.list, "%sUntergurt: ╬tN╬\\fu╬r = %.2lf kN\n", P, pb.N_Part * 0.001);
        if (c.d >= 2) Add_OLI_Para_Indent(-0.3);
    }
    // The parts are checked in the order top, bottom, web, section at the cut, and the first
    // failure stops the chain. Parts not reached keep their zeros; the caller turns the beam's
    // result into -1.
    int failed = 0;
    if (top)
        failed |= Check_Flange_Splice(g, sigma, c.results, gamma_M0, gamma_M2, gamma_M3, b, 1, c.list, c.d, c.sketches,
                                      c.extra, c.intermediate);
    if (!failed && bottom)
        failed |= Check_Flange_Splice(g, sigma, c.results, gamma_M0, gamma_M2, gamma_M3, b, 3, c.list, c.d, c.sketches,
                                      c.extra, c.intermediate);
    // A web without noticeable forces is skipped and keeps a utilisation of 0.
    if (!failed && web &&
        (std::fabs(pw.N_Part) >= 0.001 || std::fabs(pw.M_Part) >= 0.001 || std::fabs(pw.V_Part) >= 0.001))
        failed |= Check_Web_Splice(g, sigma, c.results, gamma_M0, gamma_M2, gamma_M3, b, c.list, c.d, c.intermediate,
                                   c.sketches);
    if (!failed && c.joint->nonzero_case_count > 0 && Opt_Section_At_Cut(c.joint)) failed |= Check_Cut(c, b, N, M, V);
    return failed;
}

void Print_Beam_Result(Splice_Run& c, int b, int failed, double U, const char* name)
{
    if (!c.list) return;
    const char* P = OLI_Line_Prefix;
    if (c.d >= 1) {
        End_OLI_Paragraph(c.list);
        OLI_reserveSpaceCM(c.list, 3.0);
        Print_OLI_Heading(c.list, Joint_Heading_Level, "Nachweisergebnis");
        Add_OLI_Para_Space(0.3);
    }
    // Both conditions are needed: failed covers a check that broke off, and a U of -1 covers a
    // failure recorded only in the results.
    if (!failed && U > -0.1) {
        Printf_OLI(c.list, "%s", P);
        if (c.d == 0) Printf_OLI(c.list, "╬_╬H");
        Printf_OLI(c.list, "Maximale Ausnutzung╬r:  max U╬\\%s╬r = %s\n", c.one_beam ? "" : (b == 1 ? "rechts" : "links"),
                   Get_Utilisation_Proof_Text(U).c_str());
        // The name is null when no utilisation was above 0, so nothing governs.
        if (c.d >= 1 && name) Printf_OLI(c.list, "%s╬S%s\n", P, Get_OLI_Text_Purple(name));
    } else {
        Print_OLI_Calc_Error(c.list, "des Laschenstoßes");
    }
}

} // namespace

// Run before any beam is checked; returns 1 at the first group over a limit. Left and right
// layouts are tested separately, not as a sum.
int Check_Splice_Bolt_Counts(const Joint_Geometry_Record* g, FILE* list)
{
    const Splice_Plates_Record* parts[3] = {&g->splice_top, &g->splice_web, &g->splice_bottom};
    for (int k = 0; k < 3; k++) {
        const Splice_Plates_Record* s = parts[k];
        if (!s->outer_present) continue;
        for (const Splice_Bolt_Layout_Record* L : {&s->layout_left, &s->layout_right}) {
            // A flange plate group holds the bolts on both sides of the web.
            const int bolts = (k == 1 ? 1 : 2) * L->rows * L->columns;
            // With 4 rows and 6 columns a web layout counts 24 bolts, a flange layout 48.
            if (bolts > SPLICE_MAX_BOLTS) {
                Print_OLI_Datacheck_Error(list, "mehr als 100 Schrauben je Laschenstoß");
                return 1;
            }
            if (L->columns > PLATE_HOLE_MAX) {
                Print_OLI_Datacheck_Error(list, "mehr als 21 Schraubenlöcher je Querschnittsteil");
                return 1;
            }
        }
    }
    return 0;
}

// Gets each part's share from the stresses of one common line section, so the parts share N and M
// by stiffness. The outputs are zeroed first and written only after the section calculation
// succeeded, so a return of 1 leaves them all at zero.
int Calc_Splice_Load_Distribution(const Profile_Record* p, int top, int web, int bottom, double N, double M, double V,
                                  double* N_fo, double* N_fu, double* N_w, double* M_w, double* V_w, FILE* list,
                                  int detail)
{
    *N_fo = *N_fu = *N_w = *M_w = *V_w = 0;
    const double h_w = p->H - p->T_FO - p->T_FU;
    // A part that does not carry has zero area and below also zero thickness, so it neither
    // attracts stress nor receives a force.
    const double A_fo = top ? p->B_FO * p->T_FO : 0.0;
    const double A_fu = bottom ? p->B_FU * p->T_FU : 0.0;
    const double A_w = web ? h_w * p->T_W : 0.0;
    // Nothing to carry the forces, or no web for the shear.
    if (A_fo + A_fu + A_w <= 0.001) return 1;
    // Shear is assigned to the web alone, so it cannot be carried without one.
    if (A_w <= 0.001 && std::fabs(V) > 0.001) return 1;
    // The parts as lines on their mid-planes (full-penetration butt welds of their thickness):
    // the flanges at positions 0 and 3, the web over its clear height at position 2.
    Weld_Group_Record g;
    // Must come first, as the fields set below would otherwise be overwritten by the defaults.
    Init_Weld_Group(&g);
    Copy_Profile(p, &g.profile);
    g.line_mode = -1;
    g.no_length_check = g.no_weld_check = 1;
    g.weld_type = 2;
    g.full_penetration = 1;
    g.a[0] = top ? p->T_FO : 0.0;
    g.a[2] = web ? p->T_W : 0.0;
    g.l[2] = h_w;
    g.a[3] = bottom ? p->T_FU : 0.0;
    g.weld_no[0] = top ? 1 : 0;
    g.weld_no[2] = web ? 2 : 0;
    g.weld_no[3] = bottom ? 3 : 0;
    g.N_Ed = N;
    g.M_y_Ed = M;
    g.V_z_Ed = V;
    if (Check_Weld_Group(&g, detail >= 1 ? list : nullptr, detail, 0, 0, 0)) return 1;
    // With linear stress the mean of the two extremes times the area is the normal force: 120 and
    // 80 N/mm² on a 200 x 15 mm flange give 100 * 3000 = 300 kN.
    auto mean = [&](int k) { return (g.sigma_max[k] + g.sigma_min[k]) / 2; };
    *N_fo = A_fo * mean(0);
    *N_fu = A_fu * mean(3);
    // For h_w = 300, t_w = 10 and edge stresses 100 N/mm² apart, M_w = 300 * 3000 * 100 / 12 = 7.5
    // kNm. A difference up to 0.1 N/mm² counts as pure normal force.
    if (web) {
        *N_w = A_w * mean(2);
        // Linear stress over the web: M_w = t_w h_w^2 (sigma_a - sigma_b) / 12, turned with M.
        const double range = g.sigma_max[2] - g.sigma_min[2];
        *M_w = range > 0.1 ? h_w * A_w * range / 12 : 0.0;
        // The range is a maximum less a minimum and has lost the direction of bending, so the sign
        // comes from M.
        if (M < 0 && *M_w > 0) *M_w = -*M_w;
        *V_w = A_w * g.tau_z_max[2];
    }
    return 0;
}

int Check_Splice_Plates(Joint_Record* joint, int case_index, Load_Case_Result_Record* results, FILE* list,
                        int messages)
{
    (void)messages;
    const char* P = OLI_Line_Prefix;
    const Joint_Geometry_Record* g = &joint->geometry;
    const Print_Control_Record& pc = joint->print_control;
    Splice_Run c{joint, g, results, list, pc.result_mode, pc.intermediate_results, pc.sketches, pc.extra_information, 0};
    const bool flat = g->side[0].beam.Shape_Type == 1;
    if (list && !flat) Printf_OLI(list, "%sLastaufteilung auf die Laschen über die %ssteifigkeiten\n", P, "Profil");
    // An offset rules out one-beam mode even for equal beams, because the offset moment makes the
    // forces of the two sides differ.
    if (std::fabs(g->splice_offset) > 0.001) {
        if (list && c.d >= 1) {
            Printf_OLI(list, "%sDas Versatzmoment beträgt úM╬\\y,Ed╬r = N╬\\Ed╬r%súz╬\\s╬r = %.2lf kN  mit úz╬\\s╬r = %.1lf mm.\n",
                       P, OLI_Times_Sign, (results->side[0].M_d - results->side[1].M_d) * 1e-6, g->splice_offset);
            Printf_OLI(list, "%sDie Laschen werden für%s links und rechts bemessen %s\n", P,
                       flat ? " die Schnittgrößen in den Trägern" : " die Teilschnittgrößen im Flansch/Steg der Träger",
                       Get_OLI_Mark_Blue_Alert());
        }
    } else if (Is_Splice_Symmetric(g)) {
        c.one_beam = 1;
        if (list && c.d >= 1) Printf_OLI(list, "%sEs wird nur eine Trägerseite betrachtet.\n", P);
    }
    if (!Any_Splice(g)) {
        if (list) Printf_OLI(list, "%skeine Laschen vorhanden  ê  kein Nachweis %s\n", P, Get_OLI_Mark_Red_Alert());
        return 1;
    }
    // Stops before any side result is written.
    if (Check_Splice_Bolt_Counts(g, list)) return 1;

    int result = 0, checked = 0, any_failed = 0;
    bool right_skipped = false;
    double U_both = 0;
    // The right beam (1) comes first, since the decision on the left one depends on whether the
    // right one was skipped.
    for (int b = 1; b >= 0; b--) {
        const Joint_Side_Result_Record& f = results->side[1 - b];
        // In one-beam mode a positive product for the right beam skips it and the left one is
        // checked. A product of zero, as without shear, skips neither, so both are checked.
        const double MV = f.M_d * f.V_d;
        if (c.one_beam) {
            if (b == 1 && MV > 0) {
                right_skipped = true;
                continue;
            }
            // The left beam follows unless the right one was checked and this one's M V is
            // negative; a skipped right beam always hands over to the left one.
            if (b == 0 && !right_skipped && MV < 0) break;
            if (list && c.d >= 1) {
                Add_OLI_Para_Space(0.3);
                Printf_OLI(list, "%s╬_Träger %s\n", P, b == 1 ? "rechts" : "links");
            }
        } else if (list) {
            End_OLI_Paragraph(list);
            OLI_reserveSpaceCM(list, 3.0);
            Print_OLI_Heading_Flags(list, Joint_Heading_Level, 16, "Träger %s", b == 1 ? "rechts" : "links");
            // Lowered again at the end of the pass. The continue and break above belong to
            // one-beam mode only, where the level is not raised.
            Joint_Heading_Level++;
        }
        checked++;
        Joint_Side_Result_Record& r = results->side[b];
        // Must run before Govern_Part, which reads the part results it fills.
        const int failed = Check_Beam(c, b);
        double U_l = 0;
        const char* name = nullptr;
        const char* top = Govern_Part(&r.Splice_Top_Flange, flat ? FLAT : TOP);
        const char* bottom = Govern_Part(&r.Splice_Bottom_Flange, flat ? FLAT : BOTTOM);
        const char* web = Govern_Part(&r.Splice_Web, flat ? FLAT : WEB);
        Take(&U_l, &name, r.Splice_Top_Flange.U_Max, top);
        Take(&U_l, &name, r.Splice_Bottom_Flange.U_Max, bottom);
        Take(&U_l, &name, r.Splice_Web.U_Max, web);
        // Overrides the maximum, because a chain that broke off may hold only the utilisations of
        // the parts checked before.
        if (failed) U_l = -1.0;
        r.U_Splice_Plates = U_l;
        // U extends the plates' value by the section checks for the printed result;
        // U_Splice_Plates keeps the plates alone.
        double U = U_l;
        Take(&U, &name, r.U_Splice_Stress, "Querschnitt - Spannungen");
        Take(&U, &name, r.U_Splice_CT, "Querschnitt - c/t-Wert");
        // The beam's verdict holds its plates, its stresses and its c/t at the splice.
        Fold_Side_Utilisations(results, b);
        // The return value reports a check that could not be completed or was marked failed; a
        // utilisation above 1 does not set it here by itself.
        if (failed || U_l < -0.1) {
            result = 1;
            any_failed = 1;
        }
        Merge_Utilisation(&U_both, U);
        Print_Beam_Result(c, b, failed, U, name);
        if (!c.one_beam && list) {
            Joint_Heading_Level--;
            OLI_setBookmark(list, 17, nullptr);
        }
    }
    // The joint summary is printed only when both beams were checked without failure; with one
    // beam it would repeat that beam's result. A negative case_index suppresses it, and index 0
    // prints as load case 1.
    if (checked == 2 && !any_failed && list && case_index >= 0 && c.d >= 1) {
        Print_OLI_Heading(list, Joint_Heading_Level, "Nachweisergebnis gesamt");
        if (U_both > 0.001)
            Printf_OLI(list, "%sMaximale Ausnutzung:  max U╬\\Lf%d╬r = %s\n", P, case_index + 1, Get_Utilisation_Proof_Text(U_both).c_str());
        else if (U_both < -0.1)
            Print_OLI_Calc_Error(list, "des Laschenstoßes");
    }
    return result;
}
