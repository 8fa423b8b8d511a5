// Web stiffeners of a joint side. The flange forces follow from M, N and V over the inner lever
// arm (EN 1993-1-8 6.2.7); a stiffener takes the flange force it faces, an intermediate
// stiffener its share by the distance rule, a diagonal one the resultant of beam and column
// flange forces, and a triangular rib 20 % of the compression force.
#include "proof/stiffener_proof.h"

#include <algorithm>
#include <cmath>

#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "component/component_names.h"
#include "joint/partial_forces.h"
#include "material/profile_library.h"
#include "joint/joint_geometry.h"
#include "joint/lever_arm.h"
#include "joint/joint_heading_level.h"
#include "joint/load_case_results.h"
#include "joint/side_models.h"
#include "proof/proof_options.h"
#include "method/joint_resistance.h"
#include "method/rib_proof.h"
#include "proof/proof_clauses.h"

namespace {

// Derives the forces of a joint side's stiffeners from its design forces, checks the ribs and
// their welds, and stores the largest utilisation. Calc_Stiffener_Forces fills one force record;
// the column, beam and triangular rib checks then read it and share a context that carries the
// running utilisation and the failure state. Forces are signed by role, so a negative compression
// force means tension, and the column checks then swap the kind of proof. A failure sets the
// utilisation to -1, which later checks cannot raise again. Forces have to be computed before any
// check runs.
constexpr double DEG = M_PI / 180.0;

// Removes rounding residue, so the later tests against 0.001 see a plain zero.
double Zero_Small(double x)
{
    return std::fabs(x) < 0.001 ? 0.0 : x;
}

// A plate between 0.001 and 2.499 mm thick is a placeholder, not a stiffener.
bool Plate_Takes_Part(double force, double t)
{
    return std::fabs(force) > 0.001 && !Is_Small_Positive(t);
}

// State shared by the checks of one joint side. Check_Joint_Stiffeners fills it by position, so
// the order of the fields has to match that initialiser.
struct Stiffener_Context {
    Joint_Record* joint;
    const Joint_Geometry_Record* g;
    int side;
    Joint_Side_Result_Record* r;
    FILE* list;
    int detail;
    // 1 when the joint's weld method option is 0, otherwise 0; passed on to the rib and weld
    // checks.
    int weld_method;
    // The side's contact share, capped at 0.75.
    double phi;
    // Largest utilisation so far, starting at 0; -1 once a check has failed.
    double U;          // U_Stiffeners
    int failed;
};

// A null text marks the failure silently, for cases where the cause has been printed elsewhere or
// no text is given.
void Fail(Stiffener_Context& c, const char* text)
{
    c.U = -1.0;
    c.failed = 1;
    if (c.list && text) Print_OLI_Red_Line(c.list, text);
}

void Take_Utilisation(Stiffener_Context& c, double U)
{
    // The first test makes a failure stick: after Fail has set -1, a later rib with 0.6 leaves -1
    // in place.
    if (c.U >= -0.001 && U > c.U) c.U = U;
}

// The title has to bring its own line end; the callers pass it with one.
void Print_Title(Stiffener_Context& c, const char* title)
{
    if (!c.list) return;
    Printf_OLI(c.list, "%s", OLI_Line_Prefix);
    if (c.detail >= 1) Printf_OLI(c.list, "╬H");
    Printf_OLI(c.list, "%s", title);
}

// Takes N and prints kN. The source of the force is added from detail 2 on, where its derivation
// has been listed.
void Print_Force(Stiffener_Context& c, const char* symbol, const char* source, double F, const char* suffix)
{
    if (!c.list || c.detail < 1) return;
    Printf_OLI(c.list, "%s", OLI_Line_Prefix);
    Printf_OLI(c.list, "%s", symbol);
    if (c.detail >= 2) Printf_OLI(c.list, "%s", source);
    Printf_OLI(c.list, " = %.2lf kN%s", F * 0.001, suffix);
    Printf_OLI(c.list, "\n");
}

// The force of the stiffener at a beam flange with where it comes from. From detail 2 on the design
// quantities above derive it; at detail 1, where they are not listed, the line gives the flange
// force over the lever arm with its terms (EN 1993-1-8 6.2.7): the beam's N_d and M_d at the
// connection over z_eq as the rotational stiffness takes it, or z_b between a welded beam's flange
// centres; without a lever arm the tension flange's force of the partial forces.
void Print_Flange_Force(Stiffener_Context& c, const Stiffener_Forces_Record& f, bool compression, double F)
{
    if (!c.list || c.detail < 1) return;
    FILE* list = c.list;
    const Joint_Side_Result_Record* r = c.r;
    const char* P = OLI_Line_Prefix;
    const char* X = OLI_Times_Sign;
    Printf_OLI(list, "%s%s = %s", P, compression ? "F╬\\c,Ed╬r" : "F╬\\t,Ed╬r", compression ? "N╬\\R,c╬r" : "N╬\\R,t╬r");
    // Without a lever arm there are no terms to show, so the line names the partial forces as the
    // source and ends here.
    if (c.detail == 1 && f.z < 0.001) {
        Printf_OLI(list, " = N╬\\t╬r = %.2lf kN  (Kraft im Zugflansch, s. Teilschnittgrößen)\n", F * 0.001);
        return;
    }
    if (c.detail == 1) {
        if (compression) Printf_OLI(list, " = (N╬\\d╬r%s%s + M╬\\d╬r", X, Get_Tension_Lever_Symbol(f.welded));
        else Printf_OLI(list, " = (-N╬\\d╬r%sz╬\\bu╬r + M╬\\d╬r", X);
        // ds is nonzero for welded joints only, so bolted ones skip the shear term.
        if (f.ds > 0.1) Printf_OLI(list, " + V╬\\d╬r%sús", X);
        Printf_OLI(list, ") / z");
        // An intermediate stiffener relieves the tension stiffener alone, so its share appears in
        // the tension line and not in the compression line.
        if (!compression && std::fabs(f.N_R_z) > 0.001) Printf_OLI(list, " - N╬\\R,z╬r");
    }
    Printf_OLI(list, " = %.2lf kN\n", F * 0.001);
    if (c.detail != 1) return;
    // N becomes kN with the factor 0.001, and N mm becomes kNm with 1e-6.
    Printf_OLI(list, "%s  mit  N╬\\d╬r = %.2lf kN,  M╬\\d╬r = %.2lf kNm", P, r->N_d * 0.001, r->M_d * 1e-6);
    if (f.ds > 0.1) Printf_OLI(list, ",  V╬\\d╬r = %.2lf kN,  ús = t╬\\fc╬r/2 = %.1lf mm", r->V_d * 0.001, f.ds);
    Printf_OLI(list, "  (Anschnitt Träger, s. Bemessungsgrößen)");
    if (!compression && std::fabs(f.N_R_z) > 0.001)
        Printf_OLI(list, ",  N╬\\R,z╬r = %.2lf kN (Zwischensteife)", f.N_R_z * 0.001);
    Printf_OLI(list, "\n%s  z = %s = %.1lf mm  (%s)", P, f.welded ? "z╬\\b╬r" : "z╬\\eq╬r", f.z,
               f.welded ? "Abstand der Trägerflanschmitten" : "innerer Hebelarm, s. Rotationssteifigkeit");
    if (compression) Print_Tension_Lever(list, f.welded, f.z_t);
    // z_t is read with the z_bu it is formed from.
    if (!compression || !f.welded) Printf_OLI(list, ",  z╬\\bu╬r = %.1lf mm", f.z_bu);
    Printf_OLI(list, "\n");
}

// Where the part of a flange force that passes beside the rib, over the root radii straight into
// the member's web, goes: at the column into the web in transverse compression or tension, whose
// resistance (component 2, EN 1993-1-8 6.2.6.2, or 3, 6.2.6.3) the joint's resistance takes for the
// whole flange force; elsewhere into the web, not checked apart.
const char* Get_Web_Share_Carrier(const Stiffener_Context& c, bool column, int kind)
{
    // The text may refer to component 2 or 3 only if that component was computed for this side. A
    // diagonal rib matches neither kind and gets the general wording.
    const int computed = c.r->component_flags;
    if (column && kind == RIB_COMPRESSION && (computed & GK_Bit(2)))
        return "vom Stützensteg getragen, in der Anschlusstragfähigkeit mit Gk 2 nachgewiesen "
               "(F╬\\c,w,Rd╬r für die ganze Flanschkraft, EC 3-1-8, 6.2.6.2)";
    if (column && kind == RIB_TENSION && (computed & GK_Bit(3)))
        return "vom Stützensteg getragen, in der Anschlusstragfähigkeit mit Gk 3 nachgewiesen "
               "(F╬\\t,wc,Rd╬r, EC 3-1-8, 6.2.6.3)";
    return column ? "vom Stützensteg getragen (nicht gesondert nachgewiesen)"
                  : "vom Trägersteg getragen (nicht gesondert nachgewiesen)";
}

// One rib check; a failure marks the stiffener as not verifiable. member: the member the rib is
// welded into ("Stütze", "Träger"; none for a stand-in); carrier: where the web share goes.
void Check_Rib(Stiffener_Context& c, const Profile_Record* profile, const char* member, int kind, int method, double F,
               int n, const Plate_Record* plate, double r_st, double a_f, double a_w, const char* failure,
               const char* carrier)
{
    double U = 0;
    const int err = Check_Rib_Connection(profile, kind, method, F, n, plate, r_st, a_f, a_w, c.phi,
                                         c.joint->gamma_m.Gamma_M0, c.joint->gamma_m.Gamma_M2, &U, nullptr, c.list,
                                         c.detail, carrier, member);
    // A negative utilisation counts as a failure even without an error code; otherwise it would
    // pass unnoticed, since Take_Utilisation keeps the larger value.
    if (err || U < -0.001) Fail(c, failure);
    else Take_Utilisation(c, U);
}

// A head plate standing in for a stiffener goes through the weld check, without contact share or
// web share. Here kind is 1 for compression and 0 for tension, not one of the RIB constants.
void Check_Cap_Plate(Stiffener_Context& c, int kind, double F, const Plate_Record* plate, double a_f, double a_w,
                     const char* failure)
{
    double U = 0;
    const int err = Check_Rib_Welds(&c.g->column.profile, kind, c.weld_method, F, plate, 0, a_f, a_w,
                                    c.joint->gamma_m.Gamma_M0, c.joint->gamma_m.Gamma_M2, &U, c.list, c.detail, "Stütze");
    if (err || U < -0.001) Fail(c, failure);
    else Take_Utilisation(c, U);
}

void Print_Signed(FILE* list, double F, const char* negative_note)
{
    Printf_OLI(list, " = %.2lf kN", F * 0.001);
    if (F < -0.001) Printf_OLI(list, "%s", negative_note);
}

// Force in the column flange at the diagonal, taken from the column forces on both sides of the
// joint; the larger amount governs and keeps its sign. With M_c = 60 kNm, N_c = -100 kN, z_cu =
// 150 and z_c = 300 one side gives (60 + 15) / 0.3 = 250 kN.
double Calc_Diagonal_Column_Force(const Joint_Geometry_Record* g, const Joint_Side_Result_Record* r, FILE* dq)
{
    double z_cu = 0;
    const double z_c = Calc_Inner_Lever_Arm_Profile(&g->column.profile, 0, 0, nullptr, &z_cu, nullptr, 0);
    // Without a lever arm the column adds nothing to the diagonal.
    if (z_c <= 0.001) return 0;
    const double below = (r->M_c - r->N_c * z_cu) / z_c;
    const double above = (r->M_c2 - r->N_c2 * z_cu) / z_c;
    const double N_clt = Zero_Small(std::fabs(above) > std::fabs(below) ? above : below);
    if (dq && std::fabs(N_clt) > 0.001) {
        Printf_OLI(dq, "%sN╬\\c,l,t╬r = -N╬\\c,Ed╬r%sz╬\\cu╬r/z╬\\c╬r + M╬\\c,Ed╬r/z╬\\c╬r = %.2lf kN", OLI_Line_Prefix,
                   OLI_Times_Sign, N_clt * 0.001);
        Printf_OLI(dq, ",  z╬\\c╬r = %.1lf mm,  z╬\\cu╬r = %.1lf mm", z_c, z_cu);
        if (N_clt < -0.001) Printf_OLI(dq, " < 0 (Druckkraft)");
        Printf_OLI(dq, "\n");
    }
    return N_clt;
}

} // namespace

// Fills the record in an order that matters: the tension force first, then the intermediate
// stiffener's share, which reduces it, then the diagonal, which uses the reduced value. Positive
// N_R_t is tension and positive N_R_c is compression. A null dq suppresses the printed derivation
// but changes no result.
void Calc_Stiffener_Forces(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r, int beam_part,
                           Stiffener_Forces_Record* f, FILE* dq, int detail)
{
    *f = Stiffener_Forces_Record{};
    const Joint_Geometry_Record* g = &joint->geometry;
    // A beam splice has no column, so the record stays zero.
    if (g->config == JOINT_BEAM_SPLICE) return;
    const Joint_Side_Record& sd = g->side[side];
    const Joint_Column_Record& col = g->column;
    const char* P = OLI_Line_Prefix;
    const char* X = OLI_Times_Sign;
    const bool welded = sd.joint_type == JOINT_WELDED;

    // z_t = z - z_bu: the lever arms give the centroid's distances to both points of z.
    double z_t = 0, z_bu = 0, z = 0;
    if (welded) {
        z = Calc_Inner_Lever_Arm_Profile(&r->beam_data.joint_section, 0, 0, &z_t, &z_bu, dq, detail);
    } else {
        z = Calc_Inner_Lever_Arm(g, side, r, &z_t, &z_bu, dq, detail);
        if (sd.joint_type == JOINT_END_PLATE) {
            // An inclined end plate moves the reference point by its thickness times the tangent
            // of the joint angle: 20 mm at 5° gives 1.75 mm. Taking it from z_bu and adding it to
            // z_t leaves their sum unchanged.
            const double shift = sd.end_plate.T * std::tan(r->beam_data.joint_angle * DEG);
            z_bu -= shift;
            z_t += shift;
        }
    }
    f->z = z;
    f->z_bu = z_bu;
    f->z_t = z_t;
    f->welded = welded;
    // In this branch the compression, intermediate and diagonal forces stay zero, so of the
    // column's stiffeners just the tension stiffener can be checked. The beam stiffener's force
    // further down does not need this lever arm.
    if (z < 0.001) {
        // No lever arm to divide by: the tension force is the flange force itself.
        f->N_R_t = Zero_Small(r->N_bt);
        if (dq && std::fabs(f->N_R_t) > 0.001)
            Printf_OLI(dq, "%sN╬\\R,t╬r = N╬\\t╬r = %.2lf kN\n", P, f->N_R_t * 0.001);
    } else {
        // In a welded joint V_d acts with an extra arm of half the column flange thickness, which
        // adds to the moment.
        const double ds = welded ? col.profile.T_FO / 2 : 0.0;
        f->ds = ds;
        // With M_d = 100 kNm, N_d = -50 kN, z_bu = 150, z = 300 and no ds this is (100 + 7.5) /
        // 0.3 = 358.33 kN. A negative N_d is therefore axial tension.
        f->N_R_t = Zero_Small((r->M_d - r->N_d * z_bu + r->V_d * ds) / z);
        if (dq && std::fabs(f->N_R_t) > 0.001) {
            Printf_OLI(dq, "%sN╬\\R,t╬r = (-N╬\\d╬r%sz╬\\bu╬r + M╬\\d╬r", P, X);
            if (ds > 0.1) Printf_OLI(dq, " + V╬\\d╬r%sús", X);
            Printf_OLI(dq, ") / z");
            Printf_OLI(dq, " = %.2lf kN", f->N_R_t * 0.001);
            Printf_OLI(dq, ",  z%s = %.1lf mm,  z╬\\bu╬r = %.1lf mm", welded ? " = z╬\\b╬r" : " = z╬\\eq╬r", z, z_bu);
            if (ds > 0.1) Printf_OLI(dq, ",  ús = t╬\\fc╬r/2 = %.1lf mm", ds);
            if (f->N_R_t < -0.001) Printf_OLI(dq, " < 0 (Druckkraft)");
            Printf_OLI(dq, "\n");
        }
        if (sd.intermediate_stiffener_count > 0 && r->load_kind == 0) {
            const double d_st = col.stiffener_spacing;
            // The position is taken from the opposite stiffener in a mirrored side: spacing 400
            // and position 150 give 250.
            const double d_stz = r->mirrored ? d_st - sd.intermediate_stiffener_position
                                             : sd.intermediate_stiffener_position;
            double N_R_z = 0;
            // Closer to the tension flange level than one plate thickness, the intermediate
            // stiffener takes the whole force. With T = 15, z = 300 and d_stz = 310 the tension
            // stiffener is left with zero.
            if (std::fabs(z - d_stz) < col.stiffener_plate.T) {
                N_R_z = f->N_R_t;
                f->N_R_t = 0;
            } else if (z > d_stz && d_stz > 0.001) {
                // Share by distance: d_st = 400, z = 300, d_stz = 250 and N_R_t = 200 kN give 100
                // x 200 / 250 = 80 kN.
                N_R_z = (d_st - z) * f->N_R_t / d_stz;
                // Without an entered length the full stiffener counts as the clear depth between
                // the column flanges.
                double l_st = col.stiffener_plate.L > 0.1 ? col.stiffener_plate.L
                                                          : col.profile.H - col.profile.T_FO - col.profile.T_FU;
                const double l_stz = sd.intermediate_stiffener_length;
                const bool length_factor = l_stz > 0.1 && l_st > 0.001;
                // A shorter intermediate stiffener takes proportionally less: half the length
                // turns the 80 kN into 40 kN.
                if (length_factor) N_R_z *= l_stz / l_st;
                N_R_z = Zero_Small(N_R_z);
                if (std::fabs(N_R_z) > 0.001) {
                    // What the intermediate stiffener takes leaves the tension stiffener, so the
                    // sum stays the flange force: 200 kN becomes 160 + 40.
                    f->N_R_t -= N_R_z;
                    if (dq) {
                        Printf_OLI(dq, "%sN╬\\R,z╬r", P);
                        Printf_OLI(dq, " = N╬\\R,t╬r %s (d╬\\st╬r-z)/d╬\\st,z╬r", X);
                        if (length_factor) Printf_OLI(dq, " %s l╬\\st,z╬r/l╬\\st╬r", X);
                        Print_Signed(dq, N_R_z, " < 0 (Druckkraft)");
                        Printf_OLI(dq, "  ê  N╬\\R,t╬r = %.2lf kN", f->N_R_t * 0.001);
                        Printf_OLI(dq, "\n");
                    }
                }
            } else if (z > d_stz) {
                // An intermediate stiffener at the stiffener level has no distance to share by.
                if (dq)
                    Printf_OLI(dq, "%sN╬\\R,z╬r nicht ermittelbar (d╬\\st,z╬r = 0) %s\n", P, Get_OLI_Mark_Red_Alert());
                // Check_Joint_Stiffeners turns this flag into a failed proof.
                f->failed = 1;
            }
            // Stays 0 when the stiffener lies beyond the lever arm by a plate thickness or more;
            // the tension stiffener then keeps the whole force.
            f->N_R_z = N_R_z;
        }
        // With the numbers used for N_R_t and z_t = 150 this is (-7.5 + 100) / 0.3 = 308.33 kN.
        // Since z_t + z_bu = z, the two flange forces differ by exactly N_d before any share goes
        // to an intermediate stiffener.
        f->N_R_c = Zero_Small((r->N_d * z_t + r->M_d + r->V_d * ds) / z);
        if (dq && std::fabs(f->N_R_c) > 0.001) {
            Printf_OLI(dq, "%sN╬\\R,c╬r = (N╬\\d╬r%s%s + M╬\\d╬r", P, X, Get_Tension_Lever_Symbol(welded));
            if (ds > 0.1) Printf_OLI(dq, " + V╬\\d╬r%sús", X);
            Printf_OLI(dq, ") / z");
            Printf_OLI(dq, " = %.2lf kN", f->N_R_c * 0.001);
            Printf_OLI(dq, ",  z%s = %.1lf mm", welded ? " = z╬\\b╬r" : " = z╬\\eq╬r", z);
            Print_Tension_Lever(dq, welded, z_t);
            if (ds > 0.1) Printf_OLI(dq, ",  ús = t╬\\fc╬r/2 = %.1lf mm", ds);
            if (f->N_R_c < -0.001) Printf_OLI(dq, " < 0 (Zugkraft)");
            Printf_OLI(dq, "\n");
        }
        // The diagonal takes the components of the beam and column flange forces along its own
        // axis.
        if (col.diagonal_angle > 0.1) {
            const double a_d = col.diagonal_angle * DEG;
            if (dq) Printf_OLI(dq, "%sDiagonalsteife (║╬\\d╬r = %.2lf°):\n", P, col.diagonal_angle);
            const double N_clt = Calc_Diagonal_Column_Force(g, r, dq);
            if (!r->mirrored) {
                // Uses the tension force left after the intermediate stiffener's share. At 45°
                // with N_R_t = 200 kN and N_clt = 100 kN it is 0.707 x 300 = 212.1 kN.
                f->N_R_dg = Zero_Small(std::cos(a_d) * f->N_R_t + std::sin(a_d) * N_clt);
                if (dq)
                    Printf_OLI(dq, "%sN╬\\R,dg╬r = N╬\\R,t╬r%scos(║╬\\d╬r) + N╬\\c,l,t╬r%ssin(║╬\\d╬r) = %.2lf kN", P, X, X,
                               f->N_R_dg * 0.001);
            } else {
                // In a mirrored side the diagonal meets the beam's compression flange, so N_R_c
                // replaces N_R_t and the column force enters with the opposite sign. Positive
                // still means compression in the diagonal.
                f->N_R_dg = Zero_Small(std::cos(a_d) * f->N_R_c - std::sin(a_d) * N_clt);
                if (dq)
                    Printf_OLI(dq, "%sN╬\\R,dg╬r = N╬\\R,c╬r%scos(║╬\\d╬r) - N╬\\c,l,t╬r%ssin(║╬\\d╬r) = %.2lf kN", P, X, X,
                               f->N_R_dg * 0.001);
            }
            if (dq) {
                if (f->N_R_dg < -0.001) Printf_OLI(dq, " < 0 (Zugkraft)");
                Printf_OLI(dq, "\n");
            }
        }
    }
    // Stands outside the lever arm branch, so it also runs when z is zero. A mirrored side gets no
    // beam stiffener force.
    if (beam_part && !r->mirrored) {
        const Joint_Beam_Record& b = r->beam_data;
        // alpha is the slope of the compression flange, taken from the haunch if there is one;
        // alpha_1 is the slope of the beam. Without a haunch both are equal and the deviation
        // force vanishes.
        const double alpha = (b.haunch_present ? b.haunch_angle : b.beam_inclined ? b.beam_angle : 0.0) * DEG;
        const double alpha_1 = (b.beam_inclined ? b.beam_angle : 0.0) * DEG;
        const double N_bc = Calc_Compression_Flange_Force(g, side, r, dq, detail);
        const double c = std::cos(alpha);
        // The kink between haunch and beam flange deflects the flange force into the stiffener.
        // With N_bc = 300 kN, alpha = 15° and alpha_1 = 5° it is 300 x sin 10° / cos 15° = 53.9
        // kN. The test on the cosine avoids dividing by zero near 90°.
        f->N_R_b = std::fabs(c) > 1e-9 ? Zero_Small(N_bc * std::sin(alpha - alpha_1) / c) : 0.0;
        if (dq && std::fabs(f->N_R_b) > 0.001) {
            Printf_OLI(dq, "%sN╬\\R,b╬r = ", P);
            Printf_OLI(dq, "N'╬\\b,c╬r");
            Printf_OLI(dq, "%ssin(ú║╬\\v╬r)/cos(║╬\\v╬r) = ", X);
            Printf_OLI(dq, "%.2lf kN", f->N_R_b * 0.001);
            Printf_OLI(dq, "\n");
        }
    }
}

namespace {

// takes_part means that a plate and a force exist; checked also requires a force worth proving. F
// is 0 when the stiffener does not take part.
struct Column_Stiffener {
    int takes_part, checked;
    double F;
};

Column_Stiffener Make_Stiffener(bool present, double F, double t)
{
    Column_Stiffener s{};
    s.takes_part = present && Plate_Takes_Part(F, t);
    s.F = s.takes_part ? F : 0.0;
    // Forces up to 0.1 N take part but are not proved, which keeps numerical residue out of the
    // list.
    s.checked = s.takes_part && std::fabs(F) > 0.1;
    return s;
}

void Check_Column_Stiffeners(Stiffener_Context& c, const Stiffener_Forces_Record& f, bool beam_part)
{
    const Joint_Column_Record& col = c.g->column;
    const Joint_Side_Record& sd = c.g->side[c.side];
    const char* P = OLI_Line_Prefix;
    const int mirrored = c.r->mirrored;
    // With an effective head plate the stiffener at the column top is that plate: the tension one
    // normally, the compression one in a mirrored side.
    const bool cap = c.g->head_plate_effective != 0;
    const Column_Stiffener sc = Make_Stiffener(col.stiffeners != 0, f.N_R_c, col.stiffener_plate.T);
    const Column_Stiffener st = Make_Stiffener(col.stiffeners != 0, f.N_R_t, col.stiffener_plate.T);
    const Column_Stiffener sz =
        Make_Stiffener(sd.intermediate_stiffener_count > 0, f.N_R_z, sd.intermediate_stiffener_thickness);
    const Column_Stiffener sg = Make_Stiffener(col.diagonal_stiffeners != 0, f.N_R_dg, col.diagonal_plate.T);
    // Returns before the heading is printed, so no empty column section appears in the list.
    if (!sc.checked && !st.checked && !sz.checked && !sg.checked) return;
    if (c.list && beam_part) {
        Printf_OLI(c.list, "%s╬HStütze\n", P);
        if (c.detail >= 2) Add_OLI_Para_Indent(0.3);
    }
    int c_present = 0, t_present = 0;
    double c_snip = 0, c_af = 0, c_aw = 0, t_snip = 0, t_af = 0, t_aw = 0;
    Plate_Record c_plate{}, t_plate{};
    // Which plate serves in compression and which in tension depends on the mirrored state, so
    // both are fetched with their welds and snips before the checks.
    Get_Compression_Stiffener_Plate(c.g, c.side, mirrored, &c_present, &c_snip, &c_af, &c_aw, &c_plate);
    Get_Tension_Stiffener_Plate(c.g, c.side, mirrored, &t_present, &t_snip, &t_af, &t_aw, &t_plate);
    const Profile_Record* column = &col.profile;

    if (sc.checked) {
        // A lone stiffener needs no title of its own at low detail; with several, the titles tell
        // them apart.
        if (st.checked || sz.checked || sg.checked || c.detail >= 2)
            Print_Title(c, mirrored && cap ? "Kopfplatte (Druck)\n" : "Drucksteife (unten)\n");
        // A force without a plate to carry it is a failed proof, not a skipped one.
        if (!c_present) {
            Fail(c, "keine Drucksteifen vorhanden");
        } else {
            Print_Flange_Force(c, f, true, sc.F);
            // Load cases can reverse the force. A compression stiffener of -50 kN is then proved
            // as a tension rib with 50 kN, and the list says so.
            const bool negative = sc.F < -0.001;
            if (negative && c.list && c.detail >= 1)
                Printf_OLI(c.list, "%sF╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit F╬\\t,Ed╬r = %.2lf kN %s\n", P,
                           -sc.F * 0.001, Get_OLI_Mark_Blue_Alert());
            const int kind = negative ? RIB_TENSION : RIB_COMPRESSION;
            if (mirrored && cap)
                Check_Cap_Plate(c, negative ? 0 : 1, std::fabs(sc.F), &c_plate, c_af, c_aw,
                                "Fehler beim Nachweis der Drucksteife");
            else
                Check_Rib(c, column, "Stütze", kind, c.weld_method, std::fabs(sc.F), 2, &c_plate, c_snip, c_af, c_aw,
                          "Fehler beim Nachweis der Drucksteife", Get_Web_Share_Carrier(c, true, kind));
        }
    }
    if (st.checked) {
        if (sc.checked || sz.checked || sg.checked || c.detail >= 2) Print_Title(c, "Zugsteife (oben)\n");
        if (!t_present) {
            Fail(c, "keine Zugsteifen vorhanden");
        } else {
            Print_Flange_Force(c, f, false, st.F);
            // Counterpart of the mirrored case above: here the head plate closes the column at the
            // tension flange.
            if (!mirrored && cap) {
                Check_Cap_Plate(c, 0, st.F, &t_plate, t_af, t_aw, "Fehler beim Nachweis der Zugsteife");
            } else {
                const bool negative = st.F < -0.001;
                if (negative && c.list && c.detail >= 1)
                    Printf_OLI(c.list, "%sF╬\\t,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n",
                               P, -st.F * 0.001, Get_OLI_Mark_Blue_Alert());
                const int kind = negative ? RIB_COMPRESSION : RIB_TENSION;
                Check_Rib(c, column, "Stütze", kind, c.weld_method, std::fabs(st.F), 2, &t_plate, t_snip, t_af, t_aw,
                          "Fehler beim Nachweis der Zugsteife", Get_Web_Share_Carrier(c, true, kind));
            }
        }
    }
    if (sz.checked) {
        if (sc.checked || st.checked || c.detail >= 2) Print_Title(c, "Zwischensteife\n");
        // The intermediate stiffener is built from the compression stiffener's plate, so it cannot
        // be proved without that one.
        if (!c_present) {
            Fail(c, "keine Drucksteifen vorhanden");
        } else {
            Print_Force(c, "F╬\\z,Ed╬r", " = N╬\\R,z╬r", sz.F, "");
            // Works on a copy, so the compression plate is not altered. Length and thickness of
            // the intermediate stiffener replace the copied values where they are entered;
            // material, width, snip and welds remain those of the compression stiffener.
            Plate_Record z_plate = c_plate;
            if (sd.intermediate_stiffener_length > 0.1) z_plate.L = sd.intermediate_stiffener_length;
            if (sd.intermediate_stiffener_thickness > 0.1) z_plate.T = sd.intermediate_stiffener_thickness;
            const bool negative = sz.F < -0.001;
            if (negative && c.list && c.detail >= 1)
                Printf_OLI(c.list, "%sF╬\\z,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n", P,
                           -sz.F * 0.001, Get_OLI_Mark_Blue_Alert());
            const int kind = negative ? RIB_COMPRESSION : RIB_TENSION;
            Check_Rib(c, column, "Stütze", kind, c.weld_method, std::fabs(sz.F), 2, &z_plate, c_snip, c_af, c_aw, nullptr,
                      Get_Web_Share_Carrier(c, true, kind));
        }
    }
    if (sg.checked) {
        if (sc.checked || st.checked || sz.checked || c.detail >= 2) Print_Title(c, "Diagonalsteife\n");
        Print_Force(c, "F╬\\d,Ed╬r", " = N╬\\R,dg╬r", sg.F, "");
        // Here positive means compression, unlike the intermediate stiffener, where positive means
        // tension.
        const bool negative = sg.F < -0.001;
        // A diagonal in tension has no compressed outstand and needs no snip.
        const int kind = negative ? RIB_TENSION : RIB_DIAGONAL;
        Check_Rib(c, column, "Stütze", kind, c.weld_method, std::fabs(sg.F), 2, &col.diagonal_plate,
                  negative ? -1.0 : col.stiffener_cutout, col.stiffener_weld_flange, col.stiffener_weld_web, nullptr,
                  Get_Web_Share_Carrier(c, true, kind));
    }
    if (c.list && beam_part && c.detail >= 2) Add_OLI_Para_Indent(-0.3);
}

// Proves the beam stiffener at the haunch kink for compression. A force in the other direction is
// not proved; the list then says so if the column part is printed as well.
void Check_Beam_Stiffener(Stiffener_Context& c, double N_R_b, bool column_part)
{
    const Joint_Beam_Record& b = c.r->beam_data;
    const char* P = OLI_Line_Prefix;
    const bool takes_part = Plate_Takes_Part(N_R_b, b.stiffener_plate.T);
    const bool checked = takes_part && N_R_b > 0.001;
    const double F = takes_part ? N_R_b : 0.0;
    if (c.list) {
        // The heading separates beam from column, so it is needed only when both parts appear.
        if (column_part) Printf_OLI(c.list, "%s╬HTräger\n", P);
        if (c.detail >= 2) {
            if (column_part) Add_OLI_Para_Indent(0.3);
            Printf_OLI(c.list, "%sF╬\\c,Ed╬r = N╬\\R,b╬r = %.2lf kN\n", P, F * 0.001);
        } else if (c.detail == 1) {
            Printf_OLI(c.list, "%sF╬\\c,Ed╬r = %.2lf kN\n", P, F * 0.001);
        }
        if (!checked && column_part)
            Printf_OLI(c.list, "%sDie Zugsteife wird nicht nachgewiesen %s\n", P, Get_OLI_Mark_Blue_Alert());
    }
    if (checked)
        Check_Rib(c, &b.beam, "Träger", RIB_COMPRESSION, c.weld_method, N_R_b, 2, &b.stiffener_plate, b.stiffener_cutout,
                  b.stiffener_weld_flange, b.stiffener_weld_web, nullptr, Get_Web_Share_Carrier(c, false, RIB_COMPRESSION));
    // Takes back the indent added above under the same conditions; the two have to stay paired.
    if (c.list && column_part && c.detail >= 2) Add_OLI_Para_Indent(-0.3);
}

// The rib is checked on a substitute section: the column flange as both flanges, the beam
// flange as the web, so that it counts as connected on two sides.
void Check_Triangular_Rib(Stiffener_Context& c, const Stiffener_Forces_Record& f)
{
    const Joint_Side_Record& sd = c.g->side[c.side];
    const char* P = OLI_Line_Prefix;
    const double F = 0.2 * f.N_R_c;
    if (c.list) {
        Print_Title(c, "Dreieckrippe (Druck)\n");
        if (c.detail == 1) Printf_OLI(c.list, "%sF╬\\c,Ed╬r", P);
        else if (c.detail >= 2) Printf_OLI(c.list, "%sAnnahme: F╬\\c,Ed╬r = 20%%%sN╬\\R,c╬r", P, OLI_Times_Sign);
        if (c.detail >= 1) Printf_OLI(c.list, " = %.2lf kN\n", F * 0.001);
    }
    if (f.N_R_dg < -0.001) {
        if (c.list) Printf_OLI(c.list, "%sDie Zugsteife wird nicht nachgewiesen %s\n", P, Get_OLI_Mark_Blue_Alert());
        return;
    }
    const double t_fc = c.g->column.profile.T_FU;
    Plate_Record rib = sd.rib_plate;
    // A rib without an entered length is taken as long as it is wide.
    double l = rib.L >= 0.001 ? rib.L : rib.B;
    double width = rib.B;
    // Without an entered cutout the rib has to clear the flange weld: one and a half times the leg
    // of the fillet, so a throat of 5 mm gives 1.5 x 7.07 = 10.6 mm.
    double r_st = sd.rib_cutout >= 0.001 ? sd.rib_cutout : 1.5 * std::sqrt(2.0) * c.r->weld_compression_flange.A;
    if (sd.joint_type == JOINT_END_PLATE) {
        // Without a lower overhang of the end plate the cutout is at least the plate thickness.
        // With one, the rib can be no wider than the plate that supports it: width 80 and overhang
        // 60 give 60.
        const double overhang = c.r->hp_u;
        if (overhang < 0.001) r_st = std::max(r_st, sd.end_plate.T);
        else if (overhang < width) width = overhang;
    }
    rib.L = l;
    rib.B = width;
    Profile_Record substitute;
    // The library profile fills all the fields of the record; the dimensions and the material that
    // describe the real support are then written over it.
    Set_Profile_Default_HE280A(&substitute);
    substitute.Rolled = 0;
    substitute.T_FO = substitute.T_FU = t_fc;
    substitute.T_W = c.r->beam_data.beam.T_FU;
    Copy_Material(&rib.Material, &substitute.Material);
    // Keeps the rib shorter than the clear depth: l = 100 and t_fc = 15 give H = 195 and 165 mm
    // between the flanges.
    substitute.H = 1.5 * (l + 2 * t_fc);
    // The substitute section is welded: no share passes beside the rib.
    Check_Rib(c, &substitute, nullptr, RIB_TRIANGULAR, 0, F, 1, &rib, r_st, sd.rib_weld, sd.rib_weld, nullptr, nullptr);
}

// The column part takes part: transverse web stiffeners of a column beside a beam.
bool Has_Column_Stiffeners(const Joint_Geometry_Record* g)
{
    return g->config != JOINT_BEAM_SPLICE && g->column.stiffeners != 0;
}

} // namespace

// Tells from the geometry alone, before any results exist, whether a stiffener proof applies to
// the joint. Its conditions match those at the start of Check_Joint_Stiffeners, so a change to one
// belongs in both. The proof option is tested here and not there.
bool Joint_Stiffeners_Checked(const Joint_Record* joint)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    if (!Opt_Stiffener_Proof(joint)) return false;
    if (Has_Column_Stiffeners(g)) return true;
    for (int s = 0; s < 2; ++s) {
        if (!Is_Side_Present(g, s)) continue;
        const Joint_Side_Record& sd = g->side[s];
        if (sd.rib || (Opt_Beam_Web_Panels(joint) && sd.haunch_present && sd.stiffeners >= 1)) return true;
    }
    return false;
}

// Returns 0 without touching the results when no stiffener group applies. Otherwise it writes
// U_Stiffeners and updates the side and joint utilisation, and it returns 1 if any check failed.
int Check_Joint_Stiffeners(Joint_Record* joint, int side, Load_Case_Result_Record* case_results, int frame_corner,
                           FILE* list, int detail)
{
    (void)frame_corner;
    const Joint_Geometry_Record* g = &joint->geometry;
    Joint_Side_Result_Record* r = &case_results->side[side];
    const bool K = Has_Column_Stiffeners(g);
    const bool B = Opt_Beam_Web_Panels(joint) && r->beam_data.haunch_present && r->beam_data.stiffeners >= 1;
    const bool rib = r->rib_active != 0;
    if (!K && !B && !rib) return 0;

    // The zeros at the end start the utilisation and the failure flag.
    Stiffener_Context c{joint, g, side, r, list, detail, Opt_Weld_Method(joint) == 0 ? 1 : 0,
                        std::min(g->side[side].contact_share, 0.75), 0.0, 0};
    // Saved because the parts below shift the indent; it is restored at the end.
    const double indent = Get_OLI_Para_Indent();
    // The derivation of the forces is listed from detail 2 on; with a null dq they are computed
    // silently.
    FILE* dq = list && detail >= 2 ? list : nullptr;
    if (list) {
        End_OLI_Paragraph(list);
        Print_OLI_Heading(list, Joint_Heading_Level, "Nachweis der Stegsteifen");
        if (detail >= 1) Add_OLI_Para_Space(0.3);
        Print_Proof_Clause_Line(joint, list, CLAUSE_STIFFENERS);
        if (dq && K && B) {
            Printf_OLI(list, "%s%s%s%s", OLI_Line_Prefix, "╬_", "Bemessungsgrößen", "\n");
            Add_OLI_Para_Indent(0.3);
        }
    }
    Stiffener_Forces_Record f;
    // B is passed so that the beam stiffener force is computed only when that part is checked.
    Calc_Stiffener_Forces(joint, side, r, B, &f, dq, detail);
    if (dq && K && B) Add_OLI_Para_Indent(-0.3);
    // Passed without text, since the reason is written with the force derivation. The remaining
    // checks still run and print.
    if (f.failed) Fail(c, nullptr);

    if (K) Check_Column_Stiffeners(c, f, B);
    if (B) Check_Beam_Stiffener(c, f.N_R_b, K);
    // The triangular rib stands under the compression flange, so it needs a compressive force
    // there.
    if (rib && (g->config != JOINT_BEAM_SPLICE) && f.N_R_c > 0.001) Check_Triangular_Rib(c, f);

    r->U_Stiffeners = c.U;
    int result = c.failed;
    // A failed stiffener overrides the side and the joint as a whole, so that no valid utilisation
    // from another proof hides it. The merge in the other branch applies to valid values.
    if (c.U < -0.001) {
        r->U_Side = c.U;
        case_results->U_Joint = c.U;
        result = 1;
    } else {
        Merge_Side_Utilisation(case_results, side, c.U);
    }
    if (list) {
        Set_OLI_Para_Indent(indent);
        Add_OLI_Para_Space(0.3);
    }
    return result;
}
