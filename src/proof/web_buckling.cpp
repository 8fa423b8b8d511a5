// Web buckling check of the column web panel: the need of a detailed check, the panel length
// between the stiffeners and the reduced stress method of EN 1993-1-5 Section 10.

#include "proof/web_buckling.h"

#include <algorithm>
#include <cmath>

#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "material/material.h"
#include "material/plate.h"
#include "material/profile_check.h"
#include "joint/joint_geometry.h"
#include "joint/lever_arm.h"
#include "method/plate_buckling.h"
#include "method/web_panel_buckling.h"
#include "proof/effective_section.h"
#include "joint/joint_heading_level.h"
#include "joint/load_case_results.h"
#include "proof/proof_options.h"
#include "sectioncheck/section_class_buckling.h"

namespace {

// Decides for one side of a joint whether its column web panel and its haunched beam web panel
// need a buckling check, and runs it where they do. Check_Web_Buckling is the driver: it asks
// whether a panel is bounded and wanted, works out its length, and lets a class test and a shear
// test decide. A copy of the section then goes to Run_Buckling_Method, which picks the reduced
// stress or the effective area method. The utilisation lands in U_Buckling of the side and is
// merged from there. Lever_Arm_Approximate is shared with the lever arm code, so the driver sets
// it and clears it again.
constexpr double DEG = M_PI / 180.0;

} // namespace

void Print_Stiffener_Requirement(const Joint_Record* joint, FILE* list)
{
    Printf_OLI(list, "%sAnforderungen an die Steifen: ", OLI_Line_Prefix);
    if (Opt_Stiffener_Proof(joint)) Printf_OLI(list, "s. Nachweis der Stegsteifen\n");
    else Printf_OLI(list, "Nachweis der Stegsteifen erforderlich %s\n", Get_OLI_Mark_Blue_Alert());
}

int Report_Unbounded_Column_Panel(const Joint_Record* joint, FILE* list, int detail, const char* proof,
                                  const char* field)
{
    // The return value does not depend on the list: with a null list the same outcome is reached
    // without text.
    if (joint->geometry.column.diagonal_stiffeners) {
        if (list) {
            Printf_OLI(list, "%sKraftübertragung durch Diagonalsteifen  ê  %s nicht erforderlich %s\n", OLI_Line_Prefix,
                       proof, Get_OLI_Mark_Blue_Alert());
            if (detail >= 1) Print_Stiffener_Requirement(joint, list);
        }
        return 0;
    }
    if (list)
        Printf_OLI(list, "%skeine Steifen zur Begrenzung des %s vorhanden  ê  %s\n", OLI_Line_Prefix, field,
                   Get_OLI_Text_Red("╬Hkein Nachweis möglich"));
    return 1;
}

void Report_Unbounded_Beam_Panel(FILE* list, const char* field)
{
    Printf_OLI(list, "%skeine Steifen zur Begrenzung des %s vorhanden  ê  Nachweis wird nicht geführt %s\n",
               OLI_Line_Prefix, field, Get_OLI_Mark_Blue_Alert());
}

int Check_Web_Reduced_Stresses(Profile_Record* profile, int n, int plate_buckling, double t_s, double a, double N,
                               double M, double V, double gamma_M0, double gamma_M1, int shear_buckling,
                               double* result, FILE* list, int detail)
{
    (void)gamma_M0;
    Profile_Record& p = *profile;
    // Kept because the web may be thickened in place below; the caller's profile must leave with
    // this value.
    const double t_w0 = p.T_W;
    // Distance from the inner flange face to the start of the flat web: the radius of a rolled
    // section, else sqrt(2) times A_O, the leg of a fillet weld with that throat. A throat of 5 mm
    // gives 7.07 mm.
    const double c_o = p.Rolled ? p.R : std::sqrt(2.0) * p.A_O;
    const double c_u = p.Rolled ? p.R : std::sqrt(2.0) * p.A_U;
    const double b = p.H - p.T_FO - p.T_FU;
    *result = 0.0;
    FILE* p2 = list && detail >= 2 ? list : nullptr;
    if (p2) Printf_OLI(list, "%s╬HMethode der reduzierten Spannungen\n", OLI_Line_Prefix);
    // Must come before the plate and the edge stresses are set up, since both read the profile and
    // have to see the thickened web.
    const bool changed = Thicken_Web_For_Plate_Buckling(profile, n, t_s, list, detail);
    // Three outcomes: an indeterminable panel gets -1, which the last line turns into the return
    // value 1; a panel without buckling danger keeps the 0 set above; the rest are computed.
    if (!Is_Web_Panel_Determinable(profile, a, list)) {
        *result = -1.0;
    } else if (!Print_No_Buckling_Danger(profile, N, M, V, list, detail)) {
        if (p2) Printf_OLI(list, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n", OLI_Line_Prefix);
        Plate_Record plate;
        Init_Plate(&plate);
        plate.Material = p.Material;
        plate.L = a;
        plate.B = p.D_W;
        plate.T = p.T_W;
        // Stresses at the web edges.
        double s_o = N / p.A + M / p.I_Y * (p.T_FO + c_o - p.Z_S);
        // Compression is positive, and the two lever arms have opposite signs. With H = 300,
        // flanges of 10, c = 15 and Z_S = 150 they are -125 mm at the upper and +125 mm at the
        // lower edge, so a positive M compresses the lower edge.
        double s_u = N / p.A + M / p.I_Y * (p.H - p.Z_S - p.T_FU - c_u);
        double tau = std::fabs(V) / p.A_Vz;
        // A web in tension at both edges and without shear keeps the utilisation 0. Compression at
        // one edge is enough to go on, and the tension of the other edge is then passed along as a
        // negative stress.
        if (tau > 0.001 || s_o > 0.001 || s_u > 0.001) {
            // A part that the preceding class or shear test found not decisive is left out:
            // plate_buckling 0 with shear_buckling 1 checks the shear stress alone.
            if (!plate_buckling) s_o = s_u = 0.0;
            if (!shear_buckling) tau = 0.0;
            const double U =
                Check_Reduced_Stress_Method(&plate, b, PLATE_INTERNAL, s_o, s_u, tau, gamma_M1, list, detail);
            *result = std::max(*result, U);
        }
    }
    // The thickness goes back first, so that Check_Profile works on the original web; it gets no
    // list and prints nothing here.
    if (changed) {
        p.T_W = t_w0;
        Check_Profile(profile, nullptr, 0, "");
    }
    return *result < -0.001 ? 1 : 0;
}

double Calc_Column_Panel_Length(double d_st, double t_fu, double h_w, double t_c, double t_st, double alpha_deg,
                                int beam_inclined, int stiffeners_inclined)
{
    // Without beam inclination the angle counts as 0 whatever alpha_deg holds. Then k1 = k2 = 0
    // and k3 = 1, and both lengths are the spacing less half of each plate: 300 - (20 + 10)/2 =
    // 285 mm.
    const double alpha = beam_inclined ? alpha_deg * DEG : 0.0;
    const double k1 = stiffeners_inclined ? 0.0 : std::tan(alpha);
    const double k2 = stiffeners_inclined ? std::tan(alpha) : 0.0;
    const double k3 = stiffeners_inclined ? std::cos(alpha) : 1.0;
    const double a1 = d_st + k1 * t_fu / 2 - (t_c / k3 + t_st / std::cos(alpha)) / 2;
    // Stiffeners inclined with the beam make k2 = tan alpha, so both lengths agree. Otherwise the
    // lengths differ by tan alpha times the web depth: 5° over 300 mm shortens the second one by
    // about 26.2 mm.
    const double a2 = a1 + (k2 - std::tan(alpha)) * h_w;
    // The margin of 0.001 keeps an angle entered as exactly 10° on the side of the smaller length
    // in spite of rounding.
    if (beam_inclined && std::fabs(alpha_deg) > 10.001) return std::max(a1, a2);
    return std::min(a1, a2);
}

bool Has_Beam_Endplate_Splice_Edge(const Joint_Geometry_Record* g, int side, const Joint_Beam_Record& B)
{
    return g->config == JOINT_FRAME_CORNER && g->variant == 1 && g->side[side].joint_type == JOINT_WELDED &&
           B.beam_endplate_splice;
}

bool Is_Beam_Web_Panel_Bounded(const Joint_Geometry_Record* g, int side, const Joint_Beam_Record& B)
{
    // The splice end plate bounds the panel without any haunch; the stiffeners do so only together
    // with a haunch and the switch.
    return Has_Beam_Endplate_Splice_Edge(g, side, B) ||
           (B.haunch_present && B.stiffeners != 0 && B.haunch_panel_bounding);
}

bool Is_Column_Web_Panel_Bounded(const Joint_Column_Record& column)
{
    return column.stiffeners != 0 && column.panel_bounding && !column.diagonal_stiffeners;
}

bool Is_Beam_Web_Panel_Wanted(const Joint_Record* joint, const Joint_Beam_Record& B)
{
    // Says nothing about the bounding. The driver combines both answers, so that a wanted panel
    // without bounding still gets its line in the list.
    return Opt_Beam_Web_Panels(joint) && B.haunch_present && !B.beam.Rolled;
}

namespace {

// One panel by the chosen method; 1 when it cannot be verified.
int Run_Buckling_Method(const Joint_Record* joint, bool reduced, Profile_Record* profile, int n, int plate, double t_s,
                        double a, double N, double M, double V, int shear, double* result, FILE* list, int detail,
                        int sketches)
{
    const double g0 = joint->gamma_m.Gamma_M0, g1 = joint->gamma_m.Gamma_M1;
    // The sketch switch is dropped on this path; only the effective area method takes it.
    if (reduced)
        return Check_Web_Reduced_Stresses(profile, n, plate, t_s, a, N, M, V, g0, g1, shear, result, list, detail);
    return Calc_Effective_Area_Method(profile, n, plate, t_s, a, N, M, V, g0, g1, shear, result, list, detail, sketches);
}

// Whether the panel needs the plate buckling check: the web alone for the reduced stress method,
// the whole section for the effective cross-section method.
int Plate_Buckling_Required(bool reduced, const Profile_Record* profile, int procedure, double N, double M,
                            double gamma_M0, FILE* list, int detail)
{
    // Only N and M are judged here. Shear has its own test in the driver, and either of the two
    // can call for the full check.
    return reduced ? Check_Web_Plate_Buckling_Class(profile, procedure, N, M, 0, gamma_M0, list, detail)
                   : Check_Plate_Buckling_Class(profile, procedure, N, M, 0, gamma_M0, list, detail);
}

void Print_Beam_Title(FILE* list, int detail, bool reduced)
{
    // Tested here so that the driver can call this without a guard of its own.
    if (!list) return;
    if (detail >= 1) Printf_OLI(list, "%s╬HTräger%s\n", OLI_Line_Prefix, reduced ? "steg" : "");
    else Printf_OLI(list, "%sTräger%s:\n", OLI_Line_Prefix, reduced ? "steg" : "");
}

// Panel length and depth of the beam (haunch) web panel between the column face and the haunch
// end: a = min(L'/cos alpha_b - tan alpha_b h_w, L'/cos alpha_v) with L' = L_v - t_fo sin alpha_b,
// the larger values when the haunch or the beam is inclined by more than 10.001°.
void Calc_Beam_Panel_Size(const Joint_Beam_Record& B, double* a, double* h)
{
    const Profile_Record& beam = B.beam;
    const Profile_Record& haunch = B.joint_section;
    // A beam not marked as inclined counts as horizontal even when an angle is stored; the haunch
    // angle below is compared with this value.
    const double alpha_b = B.beam_inclined ? B.beam_angle : 0.0;
    const double alpha = alpha_b * DEG, alpha_v = B.haunch_angle * DEG;
    const double h_w = beam.H - beam.T_FO - beam.T_FU;
    const double h_wv = haunch.H - haunch.T_FO - haunch.T_FU;
    const double L = B.haunch_length - beam.T_FO * std::sin(alpha);
    const double a2 = L / std::cos(alpha) - std::tan(alpha) * h_w;
    const double a3 = L / std::cos(alpha_v);
    *a = std::min(a2, a3);
    *h = std::min(h_w, h_wv);
    // The haunch is measured against the beam axis, not the horizontal. Under a horizontal beam
    // with L' = 1000 mm, a haunch at 8° takes min(1000, 1009.8) = 1000 mm, one at 20° takes
    // max(1000, 1064.2) = 1064.2 mm and the greater depth. The branch after it serves a steep beam
    // with a nearly parallel haunch: the longer length, but always the beam's own web depth.
    if (std::fabs(B.haunch_angle - alpha_b) > 10.001) {
        *a = std::max(a2, a3);
        *h = std::max(h_w, h_wv);
    } else if (B.beam_inclined && std::fabs(alpha_b) > 10.001) {
        *a = std::max(a2, a3);
        *h = h_w;
    }
}

} // namespace

int Check_Web_Buckling(Joint_Record* joint, int side, Load_Case_Result_Record* case_results, FILE* list, int detail,
                       int sketches)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    Joint_Side_Result_Record* r = &case_results->side[side];
    const Joint_Beam_Record& B = r->beam_data;
    // Method 1 is the effective area method; every other option value selects the reduced stress
    // method.
    const bool reduced = Opt_Buckling_Method(joint) != 1;
    const Joint_Column_Record& col = g->column;
    const bool beam_bounded = Is_Beam_Web_Panel_Bounded(g, side, B);
    const bool beam_wanted = Is_Beam_Web_Panel_Wanted(joint, B);
    const bool beam_examined = beam_wanted && beam_bounded;
    // A beam splice has no column panel to check, so nothing is left to do here. This exit comes
    // before Lever_Arm_Approximate is set and therefore needs no reset.
    if (g->config == JOINT_BEAM_SPLICE && !beam_examined) return 0;
    // The panel lengths take the lever arm of two tension rows, not z_eq of all rows.
    Lever_Arm_Approximate = 1;
    // Failures are collected instead of returned at once: the beam panel is still checked after a
    // failed column panel, and the reset at the end is reached.
    int failed = 0;
    double indent = Get_OLI_Para_Indent();
    if (list) {
        End_OLI_Paragraph(list);
        Print_OLI_Heading(list, Joint_Heading_Level, "Beulnachweis");
    }
    const int procedure = Opt_Section_Procedure(joint);
    const double gamma_M0 = joint->gamma_m.Gamma_M0;
    if (g->config != JOINT_BEAM_SPLICE) {
        if (list) {
            if (detail >= 1) {
                Add_OLI_Para_Space(0.3);
                Printf_OLI(list, "%s╬HStütze%s\n", OLI_Line_Prefix, reduced ? "nsteg" : "");
                if (detail >= 2) Add_OLI_Para_Indent(0.3);
            } else {
                Printf_OLI(list, "%sStütze%s:\n", OLI_Line_Prefix, reduced ? "nsteg" : "");
            }
        }
        // An unbounded column panel counts as a failure unless diagonal stiffeners carry the
        // forces, in which case the report returns 0.
        if (!Is_Column_Web_Panel_Bounded(col)) {
            if (Report_Unbounded_Column_Panel(joint, list, detail, "Beulnachweis", "Beulfelds")) failed = 1;
        } else {
            const Profile_Record& c = col.profile;
            if (list && detail >= 1) Print_Stiffener_Requirement(joint, list);
            const int plate = Plate_Buckling_Required(reduced, &c, procedure, r->N_c, r->M_c, gamma_M0, list, detail);
            const double h_w = c.H - c.T_FO - c.T_FU;
            // The stiffener plates at the flange levels of this side: t_st of the tension stiffener
            // of a welded side or of the compression stiffener of an end-plate side, t_c of the
            // compression-side plate.
            int present_t = 0, present_c = 0;
            // Scratch outputs that both plate calls overwrite; only the presence flags and the two
            // plates are used further on.
            double cut = 0, a_f = 0, a_w = 0;
            Plate_Record tens, comp;
            Get_Tension_Stiffener_Plate(g, side, r->mirrored, &present_t, &cut, &a_f, &a_w, &tens);
            Get_Compression_Stiffener_Plate(g, side, r->mirrored, &present_c, &cut, &a_f, &a_w, &comp);
            const int type = g->side[side].joint_type;
            const double t_st = type == JOINT_WELDED && present_t ? tens.T
                                : type == JOINT_END_PLATE && present_c ? comp.T
                                                                       : 0.0;
            const double t_c = comp.T;
            double a;
            // An end-plate side takes the lever arm less half the compression plate: 350 mm and
            // t_c = 20 mm give 340 mm. t_st enters only the length of the other branch.
            if (type == JOINT_END_PLATE)
                a = Calc_Inner_Lever_Arm(g, side, r, nullptr, nullptr, nullptr, 0) - t_c / 2;
            else
                a = Calc_Column_Panel_Length(col.stiffener_spacing, c.T_FU, h_w, t_c, t_st, B.beam_angle,
                                             B.beam_inclined, col.stiffeners_inclined);
            const int shear = Check_Web_Shear_Buckling(h_w, c.T_W, c.Material.Fy, c.Material.E, list, detail);
            // When neither test asks for a check, nothing is computed or merged and U_Buckling
            // keeps the value it came with.
            if (plate || shear) {
                // Works on a copy because the method may thicken the web in place, while c refers
                // to the joint's own geometry.
                Profile_Record work = c;
                if (Run_Buckling_Method(joint, reduced, &work, col.web_plate_count, plate, col.web_plate.T, a, r->N_c,
                                        r->M_c, r->V_c, shear, &r->U_Buckling, list, detail, sketches))
                    failed = 1;
                Merge_Side_Utilisation(case_results, side, r->U_Buckling);
            }
        }
        if (list && detail >= 2) Set_OLI_Para_Indent(indent);
    }
    if (beam_examined) {
        Print_Beam_Title(list, detail, reduced);
        if (list && detail >= 2) Add_OLI_Para_Indent(0.3);
        if (list && detail >= 1) Print_Stiffener_Requirement(joint, list);
        const Profile_Record& hp = B.joint_section;
        const int plate = Plate_Buckling_Required(reduced, &hp, procedure, r->N_d, r->M_d, gamma_M0, list, detail);
        double a = 0, h = 0;
        Calc_Beam_Panel_Size(B, &a, &h);
        const int shear = Check_Web_Shear_Buckling(h, hp.T_W, hp.Material.Fy, B.beam.Material.E, list, detail);
        if (plate || shear) {
            // A welded side is checked with the section at the joint, other sides with the plain
            // beam, although the class test above used the joint section for both.
            Profile_Record work = g->side[side].joint_type == JOINT_WELDED ? hp : B.beam;
            // No web plates are given for the beam, hence the count and thickness of 0. The
            // reduced stress method uses only the amount of the shear, so the reversed sign does
            // not matter there.
            if (Run_Buckling_Method(joint, reduced, &work, 0, plate, 0.0, a, r->N_d, r->M_d, -r->V_d, shear,
                                    &r->U_Buckling, list, detail, sketches))
                failed = 1;
            // When both panels are checked, U_Buckling now holds the beam's value; the column's
            // was merged before it was overwritten.
            Merge_Side_Utilisation(case_results, side, r->U_Buckling);
        }
        if (list && detail >= 2) Set_OLI_Para_Indent(indent);
    } else if (beam_wanted && !beam_bounded && list) {
        if (detail >= 2) Add_OLI_Para_Indent(0.3);
        Print_Beam_Title(list, detail, reduced);
        Report_Unbounded_Beam_Panel(list, "Beulfelds");
        if (detail >= 2) Set_OLI_Para_Indent(indent);
    }
    if (list) {
        Set_OLI_Para_Indent(indent);
        Add_OLI_Para_Space(0.3);
    }
    // Cleared on the single way out after it was set, so that later lever arm calls no longer run
    // in the approximate mode.
    Lever_Arm_Approximate = 0;
    return failed;
}
