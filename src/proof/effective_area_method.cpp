// Effective cross-section method of one web panel ("Verfahren der wirksamen Querschnittsflächen"):
// plate buckling by effective widths (EN 1993-1-5 4.4), flange-induced web buckling (8), the
// resistances of the effective section (4.6), shear buckling (5) and the M-V interaction (7.1),
// with a small sketch of the effective section. Stresses in N/mm², compression positive, z from
// the top of the profile downwards.

#include "proof/effective_section.h"

#include <algorithm>
#include <cmath>

#include "base/geometry.h"
#include "base/numeric.h"
#include "base/basic_tools.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/printed_terms.h"
#include "base/utilisation_rule.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_stream.h"
#include "graphics/plot_palette.h"
#include "listlayout/oli_layout.h"
#include "material/plate.h"
#include "material/profile_check.h"
#include "method/plate_buckling.h"
#include "method/web_panel_buckling.h"
#include "sectioncheck/section_class.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_primitives.h"

namespace {

// Verifies one web panel by effective widths and gives the largest utilisation, or -1 if it cannot
// be verified. Plate buckling comes first: the flange widths fix the section on which the web
// stresses are found, and the web's effective width then gives the effective section for N and M.
// Shear buckling follows with its own web thickness, and the interaction is formed when both gave
// a utilisation. The widths travel from step to step in one record. The web thickness is changed
// in the caller's profile meanwhile and put back at the end.
constexpr double INDENT = 0.3;  // cm

// Filled in the order flanges, web edge stresses, web widths, since each step needs the one
// before. not_determinable is set by whichever part ends up without width and is not cleared
// again; it is read later, in the check of flange-induced buckling.
struct Effective_Widths {
    double b_eff_o = 0, b_eff_u = 0;          // effective flange widths (whole width when not examined)
    double b_eff_w = 0, b_e1 = 0, b_t = 0;    // web: effective width, its part at the more compressed edge, tension zone
    double s_o_w = 0, s_u_w = 0;              // stresses at the web edges
    bool web_compressed = false;
    bool not_determinable = false;
};

// The effective width of one flange outstand pair: b_eff = 2 (b_eff1 + c) + t_w, or the whole
// width when the flange is without stress.
double Flange_Effective_Width(const Profile_Record& p, bool upper, double sigma, double c, bool* not_determinable,
                              FILE* list, int detail)
{
    const double b_f = upper ? p.B_FO : p.B_FU;
    // The negated comparison also sends a stress that is not a number to the whole width.
    if (!(std::fabs(sigma) > 0.001)) return b_f;
    if (list) {
        Printf_OLI(list, upper ? "%sFlansch oben: " : "%sFlansch unten: ", OLI_Line_Prefix);
        if (detail >= 1) {
            Printf_OLI(list, "\n");
            Add_OLI_Para_Indent(INDENT);
        }
    }
    Plate_Record plate;
    Init_Plate(&plate);
    plate.Material = p.Material;
    plate.T = upper ? p.T_FO : p.T_FU;
    // The outstand starts beyond the fillet or weld c. A welded flange of 300 mm with a 10 mm web
    // and c = 7 has (300 - 10) / 2 - 7 = 138 mm; if that is fully effective, the return below adds
    // up to 2 * (138 + 7) + 10 = 300 again.
    plate.B = p.Rolled ? (upper ? p.C_FO : p.C_FU) : (b_f - p.T_W) / 2 - c;
    double b_eff1 = 0, b_t = 0;
    // The flange has the same stress at both edges. The maximum passed after them is the largest
    // compression, so a flange in tension passes 0.
    Calc_Effective_Section_Buckling(&plate, 2, 0.0, PLATE_OUTSTAND, sigma, sigma, 0, std::max(sigma, 0.0), &b_eff1,
                                    &b_t, list, detail);
    if (list && detail >= 1) Add_OLI_Para_Indent(-INDENT);
    // A vanished outstand is reported through the flag, because the returned width still holds 2 c
    // + t_w and looks like a valid one.
    if (b_eff1 < 0.001) *not_determinable = true;
    return 2 * (b_eff1 + c) + p.T_W;
}

// The whole effective width b_e1 + b_e2 of an internal element from its part b_e1 at the more
// compressed edge (EN 1993-1-5 Table 4.1: b_e1 = 2 b_eff / (5 - psi) for psi >= 0, 0.4 b_eff below).
double Internal_Effective_Width(double b_e1, double sigma_1, double sigma_2, double b)
{
    // Past this line at least one edge has compression of 0.001 or more, so the division by the
    // larger stress cannot meet zero.
    if (sigma_1 < 0.001 && sigma_2 < 0.001) return b;
    const double larger = std::max(sigma_1, sigma_2), smaller = std::min(sigma_1, sigma_2);
    const double psi = smaller / larger;
    // Stresses of 200 and 100 give psi = 0.5 and a share of 2 / 4.5 = 0.444, so b_e1 = 80 mm
    // stands for 180 mm in all. In pure bending psi is -1, and b_e1 = 40 mm stands for 100 mm; the
    // tension zone b_t is then not part of the result.
    const double share = psi >= 0.0 ? 2.0 / (5.0 - psi) : 0.4;
    return b_e1 / share;
}

// Section values of a copy of the profile with the given flange widths (kind parametrised).
Profile_Record Reduced_Flange_Copy(const Profile_Record& p, double b_fo, double b_fu)
{
    Profile_Record q;
    // Working on a copy leaves the caller's profile as it is. Callers read area, centroid and
    // moments of inertia or the plastic modulus from the copy, so Check_Profile has to run after
    // the new widths are set.
    Copy_Profile(&p, &q);
    q.Kind = 0;
    q.B_FO = b_fo;
    q.B_FU = b_fu;
    Check_Profile(&q, nullptr, 0, "");
    return q;
}

// Accepts a null list, so the checks can report a refusal without testing for one.
void Print_Red(FILE* list, const char* text)
{
    if (list) Printf_OLI(list, "%s%s %s\n", OLI_Line_Prefix, text, Get_OLI_Mark_Red_Alert());
}

// The area of the compression flange of the flange-induced buckling check, 0 when there is none.
double Compression_Flange_Area(const Profile_Record& p, const Effective_Widths& w)
{
    const double A_o = w.b_eff_o * p.T_FO, A_u = w.b_eff_u * p.T_FU;
    // With at most one edge in compression, that edge names the flange. With both compressed the
    // higher stress decides: 150 at the top and 40 at the bottom give the upper flange, while
    // equal stresses give the smaller area. The stresses are those at the web edges, not at the
    // middle of the flanges.
    if (w.s_o_w <= 0.001 || w.s_u_w <= 0.001) {
        if (w.s_o_w > 0.001) return A_o;
        if (w.s_u_w > 0.001) return A_u;
        return 0.0;
    }
    if (std::fabs(w.s_o_w - w.s_u_w) < 0.001) return std::min(A_u, A_o);
    return w.s_o_w > w.s_u_w ? A_o : A_u;
}

// Flange-induced web buckling (EN 1993-1-5 8); false when the panel cannot be verified.
bool Check_Flange_Induced(const Profile_Record& p, double N, double M, double gamma_M0, const Effective_Widths& w,
                          FILE* list, int detail)
{
    if (list) {
        Printf_OLI(list, "%sflanschinduziertes Stegbeulen: ", OLI_Line_Prefix);
        if (detail >= 1) Printf_OLI(list, "\n");
    }
    int c_fo = 0, c_fu = 0, c_w = 0;
    // The class is found for the full profile under N and M without shear; the effective widths
    // enter this check through the flange area alone.
    const int cls = Calc_Section_Class(&p, N, M, 0.0, gamma_M0, 1, 0, &c_fo, &c_fu, &c_w, 0, nullptr, nullptr, 0, "");
    const double k = Get_Flange_Induced_Buckling_K(cls);
    // This is where a flange or web without effective width stops the panel: the flag gathered
    // earlier ends in the same message as a class that has no factor k.
    if (k < 0 || w.not_determinable) {
        Print_Red(list, "Querschnittsklasse nicht ermittelbar");
        return false;
    }
    const double h_w = p.H - p.T_FO - p.T_FU;
    const double A_w = h_w * p.T_W;
    const double A_fc = Compression_Flange_Area(p, w);
    // Without a compressed flange the formula would divide by zero area. The check then returns
    // false, and the caller stops before forming the effective section.
    if (!(A_fc > 0.001)) {
        Print_Red(list, "kein Druckflansch vorhanden");
        return false;
    }
    double ratio = 0, limit = 0;
    // The result is negative when no comparison was possible, 0 when the slenderness is within the
    // limit and 1 when it exceeds it. An exceeded limit is still listed with its figures before
    // the function returns false.
    const int r = Check_Flange_Induced_Buckling(h_w, p.T_W, A_fc, p.Material.E, p.Material.Fy, k, &ratio, &limit);
    if (r < 0) {
        Print_Red(list, "Querschnittsklasse nicht ermittelbar");
        return false;
    }
    if (list) {
        if (detail >= 1) Printf_OLI(list, "%s", OLI_Line_Prefix);
        const Printed_Check c = Get_Printed_Check_LE(ratio, 2, limit, 2, r == 1);
        Printf_OLI(list,
                   "h╬\\w╬r/t╬\\w╬r = %.*lf  %s  (k%sE)/(f╬\\y╬r%s(A╬\\w╬r/A╬\\fc╬r)╬/1/2╬r) = %.*lf", c.a_decimals, ratio,
                   c.sign, OLI_Times_Sign, OLI_Times_Sign, c.b_decimals, limit);
        Printf_OLI(list, "  %s╬r", r == 0 ? Get_OLI_Mark_Ok() : Get_OLI_Mark_Not_Ok());
        if (detail == 0) {
            Printf_OLI(list, "\n");
        } else {
            Printf_OLI(list, "  mit k = %.2lf", k);
            if (detail >= 2) {
                Printf_OLI(list, " für Q-Klasse %d,", cls);
                Printf_OLI(list, "\n%s  h╬\\w╬r = %.1lf mm,", OLI_Line_Prefix, h_w);
            }
            Printf_OLI(list, "  A╬\\w╬r = %.2lf cm²,  A╬\\fc╬r = %.2lf cm²", A_w * 0.01, A_fc * 0.01);
            Printf_OLI(list, "\n");
        }
    }
    if (r == 1) {
        Print_Red(list, "flanschinduziertes Stegbeulen kann nicht ausgeschlossen werden");
        return false;
    }
    return true;
}

// Sketch of the effective section beside its values: the section with effective flanges, the
// ineffective web zone filled, the axes at the effective centroid and its dimensions.
void Draw_Effective_Section_Sketch(const Profile_Record& p, const Effective_Widths& w,
                                   const Effective_Section_Values& v, FILE* list)
{
    Profile_Record q = Reduced_Flange_Copy(p, w.b_eff_o, w.b_eff_u);
    // These three follow the copy, because Check_Profile filled them for a full web; the drawing
    // is to use the values of the section with the ineffective web zone taken out.
    q.A = v.A_eff;
    q.Z_S = v.z_s_eff;
    q.I_Y = v.I_y_eff;
    const double b_max = std::max(w.b_eff_o, w.b_eff_u);
    const double h = p.H;
    const double s = Calc_Sketch_Scale(b_max, h, 3.8, 5.0, 1);
    // Leaves before the list position and margins are touched, so a section that cannot be scaled
    // leaves the text undisturbed.
    if (!(s > 0)) return;
    End_OLI_Paragraph(list);
    // Returns to the height stored under the same slot before the resistances were printed, which
    // puts the sketch beside them. The left margin set next is taken back at the end.
    OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 9.0, 0.0);
    Init_Plot_Palette();
    Sketch_Options_Record o;
    Clear_Sketch_Options(&o);
    // The web axis lies in the middle of the wider flange, and the origin is the top edge, as for
    // the z values of the effective section.
    o.ref_x = b_max / 2;
    o.ref_y = 0;
    o.scale = 1 / s;
    o.fill_slot = Plot_Slot_Light_Blue;
    o.line_code = 1;
    o.outline_slot = Plot_Slot_Black;
    o.profile = &q;
    // Dividing by the scale turns a distance on paper into one of the section: at s = 0.01 a
    // margin of 0.6 becomes 60 mm. The dimension lines at 0.48 / s therefore stay inside the
    // window at any scale. The height runs from h to 0 because z points downwards.
    Open_GR_Window(list, -0.6 / s, h, b_max + 0.6 / s, 0, s, s, 0.0, nullptr);
    Set_GR_Colour_Mode(1);
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 6);
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 9);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 0, " ", 0);
    Set_GR_Dimension_Flags(8);
    Set_GR_Palette_Colour(Plot_Slot_Black);
    Draw_Sketch_Profile_Section(&o, list, 1, 0, 1);
    // The ineffective zone has the web's thickness and is centred on z_h: z_h = 200 and L = 60
    // fill the web from 170 to 230 mm.
    Draw_Sketch_Rect(b_max / 2 - p.T_W / 2, v.z_h + v.L / 2, b_max / 2 + p.T_W / 2, v.z_h - v.L / 2, Plot_Slot_Black, 64,
                     1, Plot_Slot_Black);
    Set_GR_Palette_Colour(Plot_Slot_Green);
    Draw_GR_Axes_Symbol(b_max / 2, v.z_s_eff, "z", "y", 0.6, M_PI / 2);
    Set_GR_Palette_Colour(Plot_Slot_Black);
    Draw_GR_Dimension(b_max / 2 + 0.48 / s, 0, b_max / 2 + 0.48 / s, v.z_s_eff, 0.1, -2);
    // The effective web parts above and below the gap get their dimensions when the centroid has
    // moved by more than 0.1 mm.
    if (std::fabs(v.z_s_eff - p.Z_S) > 0.1) {
        Draw_GR_Dimension(b_max / 2 - 0.48 / s, p.T_FO, b_max / 2 - 0.48 / s, v.z_h - v.L / 2, 0.1, -2);
        Draw_GR_Dimension(b_max / 2 - 0.48 / s, v.z_h + v.L / 2, b_max / 2 - 0.48 / s, h - p.T_FU, 0.1, 2);
    }
    Fprintf_If_Open(GR_Stream, " -1\n");
    OLI_setMarginsCM(list, 1, 0.0, 0.0);
    OLI_setYPositionCM(list, 4, 0.0);
    OLI_setYPositionCM(list, 1, -0.5);
}

// The defaults describe a panel not yet judged. After an early return eta1 is still 0 and checked
// still false, so the flags have to be read before the utilisation is trusted as a result.
struct Plate_Buckling_Result {
    bool verifiable = true;
    bool calc_error = false;
    bool checked = false;   // the check of the effective section was made (N_Rd or M_Rd above 0.001)
    double eta1 = 0;
    Effective_Widths w;
};

Plate_Buckling_Result Check_Plate_Buckling(const Profile_Record& p, double a, double N, double M, double gamma_M0,
                                           FILE* list, int detail, int sketch)
{
    Plate_Buckling_Result res;
    Effective_Widths& w = res.w;
    // c is the fillet radius of a rolled section or the leg of a fillet weld, which is its throat
    // times the root of 2: a throat of 5 mm gives 7.07 mm.
    const double c_o = p.Rolled ? p.R : std::sqrt(2.0) * p.A_O;
    const double c_u = p.Rolled ? p.R : std::sqrt(2.0) * p.A_U;
    const double f_y = p.Material.Fy;
    // Stresses at mid-thickness of the flanges. z is measured from the top, so a positive M
    // compresses the lower flange and relieves the upper one; with Z_S = 150 and T_FO = 10 the
    // lever at the top is -145 mm.
    const double s_o = N / p.A + M / p.I_Y * (p.T_FO / 2 - p.Z_S);
    const double s_u = N / p.A + M / p.I_Y * (p.H - p.Z_S - p.T_FU / 2);
    if (list) Printf_OLI(list, "%s╬_Plattenbeulen\n", OLI_Line_Prefix);
    w.b_eff_u = Flange_Effective_Width(p, false, s_u, c_u, &w.not_determinable, list, detail);
    w.b_eff_o = Flange_Effective_Width(p, true, s_o, c_o, &w.not_determinable, list, detail);

    // Web: the stresses at its edges, on the section with effective flanges when they are reduced.
    if (list) {
        Printf_OLI(list, "%sSteg: ", OLI_Line_Prefix);
        if (detail >= 1) {
            Printf_OLI(list, "\n");
            Add_OLI_Para_Indent(INDENT);
        }
    }
    // The section with effective flanges, for the web stresses and the effective section.
    const Profile_Record q = Reduced_Flange_Copy(p, w.b_eff_o, w.b_eff_u);
    // A flange narrowed by more than 0.001 mm moves the web stresses onto the section values of
    // the copy; otherwise those of the profile itself are used.
    if (w.b_eff_o < p.B_FO - 0.001 || w.b_eff_u < p.B_FU - 0.001) {
        const double k = q.I_Y > 0 ? ((q.Z_S - p.Z_S) * N + M) / q.I_Y : 0.0;
        w.s_o_w = N / q.A + (p.T_FO + c_o - q.Z_S) * k;
        w.s_u_w = N / q.A + (p.H - q.Z_S - p.T_FU - c_u) * k;
    } else {
        // The web plate begins where the fillet or weld ends, so its edges lie c inside the
        // flanges, unlike the flange stresses above.
        w.s_o_w = N / p.A + M / p.I_Y * (p.T_FO + c_o - p.Z_S);
        w.s_u_w = N / p.A + M / p.I_Y * (p.H - p.Z_S - p.T_FU - c_u);
    }
    Plate_Record web;
    Init_Plate(&web);
    web.Material = p.Material;
    web.T = p.T_W;
    web.B = p.D_W;
    web.L = a;
    // The lower edge is passed first, and b_e1 belongs to whichever edge is more compressed. The
    // flag is set for panels shorter than their depth: a = 400 and D_W = 500 give 0.8 and true.
    // Testing D_W first avoids a division by zero.
    Calc_Effective_Section_Buckling(&web, 2, 0.0, PLATE_INTERNAL, w.s_u_w, w.s_o_w, p.D_W > 0 && a / p.D_W < 0.999,
                                    std::max({w.s_u_w, w.s_o_w, 0.0}), &w.b_e1, &w.b_t, list, detail);
    w.b_eff_w = Internal_Effective_Width(w.b_e1, w.s_u_w, w.s_o_w, p.D_W);
    // Has to be settled before the next check, which is the one that reads the flag.
    if (w.b_eff_w < 0.001) w.not_determinable = true;
    w.web_compressed = !(w.s_o_w < 0.001 && w.s_u_w < 0.001);

    res.verifiable = Check_Flange_Induced(p, N, M, gamma_M0, w, list, detail);
    // The indent is taken back before the return, so a panel that fails here leaves the following
    // text at its old place.
    if (list && detail >= 1) Add_OLI_Para_Indent(-INDENT);
    if (!res.verifiable) return res;

    // The effective section: reduced flanges, less the ineffective web zone.
    Effective_Section_Values v;
    // A nonzero result means that no section could be formed. The comparison tells on which side
    // b_e1 lies; with equal stresses it is the lower one.
    if (Calc_Effective_Section_Values(q.A, q.Z_S, q.I_Y, p.H, p.T_FO, p.T_FU, c_o, c_u, p.T_W, p.D_W, w.b_t, w.b_eff_w,
                                      w.b_e1, w.s_o_w > w.s_u_w, &v)) {
        if (list)
            Printf_OLI(list, "%s%s\n", OLI_Line_Prefix,
                       Get_OLI_Text_Red("wirksamer Querschnitt nicht ermittelbar (A╬\\eff╬r oder z╬\\s,eff╬r)"));
        res.calc_error = true;
        res.verifiable = false;
        return res;
    }
    const double N_Rd = v.A_eff * f_y / gamma_M0;
    const double M_Rd = v.W_y_eff * f_y / gamma_M0;
    // EN 1993-1-5 4.6(1): the normal force acts at the centroid of the gross section, e_N from the
    // centroid of the effective section, and adds N_Ed e_N to the moment.
    const double e_N = v.z_s_eff - p.Z_S;
    // With N = 100000 N and a centroid that drops by 10 mm, N acts above the new centroid and
    // presses the top, so 1e6 N mm are taken off a moment that is positive at the bottom. A
    // negative moment grows in size by the same amount.
    const double M_eff = M - N * e_N;
    // From here on sketch also stands for a list and enough detail, so the later tests for line
    // breaks and indents need to ask for it alone.
    sketch = sketch && detail >= 1 && list;
    if (list) {
        // Kept for the sketch case, where the indent is set back outright after drawing; the
        // closing step at the end therefore skips the sketch case, or the indent would be lowered
        // twice.
        const double indent = Get_OLI_Para_Indent();
        if (sketch) {
            End_OLI_Paragraph(list);
            // Marks the height the sketch later returns to, so it must come before the first line
            // of the resistances.
            OLI_storeYPosition(list, 1);
            OLI_reserveSpaceCM(list, 5.0);
        }
        Printf_OLI(list, "%s", OLI_Line_Prefix);
        if (detail >= 1) {
            Printf_OLI(list, "Traglasten bezogen auf den reduzierten Querschnitt:\n");
            Add_OLI_Para_Indent(INDENT);
            Printf_OLI(list, "%sSchwerpunktabstand von oben z╬\\s,eff╬r = %.1lf mm\n", OLI_Line_Prefix, v.z_s_eff);
            if (v.A_eff > 0.001) Printf_OLI(list, "%sQuerschnittsfläche A╬\\eff╬r = %.2lf cm²\n", OLI_Line_Prefix, v.A_eff * 0.01);
            if (v.I_y_eff > 0.001)
                Printf_OLI(list, "%sFlächenträgheitsmoment I╬\\y,eff╬r = %.2lf cm╬/4╬r\n", OLI_Line_Prefix,
                           v.I_y_eff * 0.0001);
            if (v.W_y_eff > 0.001)
                Printf_OLI(list, "%selastisches Widerstandsmoment W╬\\y,eff╬r = %.2lf cm·\n", OLI_Line_Prefix,
                           v.W_y_eff * 0.001);
            const double tab_stop = 11.0;   // cm
            Set_OLI_Para_Tabs(2, nullptr, &tab_stop, 1);
            Printf_OLI(list, "%sTraglasten ", OLI_Line_Prefix);
        }
        const char* tab = detail >= 1 ? "╬t" : "";
        if (N_Rd > 0.001)
            Printf_OLI(list, "%sN╬\\Rd╬r = (f╬\\y╬r%sA╬\\eff╬r) / └╬\\M0╬r = %.2lf kN", tab, OLI_Times_Sign, N_Rd * 0.001);
        // The separator is needed just when both resistances appear. Beside a sketch they go on
        // two lines, otherwise they share one.
        if (N_Rd > 0.001 && M_Rd > 0.001) {
            if (sketch) Printf_OLI(list, "\n%s", OLI_Line_Prefix);
            else Printf_OLI(list, ",  ");
        }
        if (M_Rd > 0.001)
            Printf_OLI(list, "%sM╬\\Rd╬r = (f╬\\y╬r%sW╬\\eff╬r) / └╬\\M0╬r = %.2lf kNm", tab, OLI_Times_Sign, M_Rd * 1e-6);
        Printf_OLI(list, "\n");
        if (sketch) {
            Draw_Effective_Section_Sketch(p, w, v, list);
            Set_OLI_Para_Indent(indent);
        }
        if (detail >= 1 && std::fabs(N * e_N) > 0.001)
            Printf_OLI(list, "%sM╬\\Ed╬r einschl. N╬\\Ed╬r%se╬\\N╬r = %.2lf kNm,  e╬\\N╬r = %.1lf mm\n", OLI_Line_Prefix,
                       OLI_Times_Sign, M_eff * 1e-6, e_N);
    }
    double eta1 = 0;
    // N keeps its sign, so tension lowers the sum, while the moment counts by its size. Ratios of
    // -0.3 and 0.2 give -0.1, which the result stores as 0. A resistance of practically zero adds
    // no term and so is not divided by.
    if (N_Rd > 0.001) eta1 += N / N_Rd;
    if (M_Rd > 0.001) eta1 += std::fabs(M_eff) / M_Rd;
    eta1 = Round_Utilisation(eta1);
    if (N_Rd > 0.001 || M_Rd > 0.001) {
        res.checked = true;
        const bool n_term = std::fabs(N) > 0.001, m_term = std::fabs(M_eff) > 0.001;
        if (list) {
            Printf_OLI(list, "%sNachweis: ", OLI_Line_Prefix);
            if (n_term) Printf_OLI(list, "N╬\\Ed╬r/N╬\\Rd╬r");
            if (n_term && m_term) Printf_OLI(list, "+");
            if (m_term) Printf_OLI(list, "M╬\\Ed╬r/M╬\\Rd╬r");
            if (detail >= 1 && n_term && m_term && N_Rd > 0.001 && M_Rd > 0.001) {
                // The two ratios with the digits whose sum gives the value eta1 shows.
                Printed_Term t[2] = {{N / N_Rd, UTILISATION_DECIMALS}, {std::fabs(M_eff) / M_Rd, UTILISATION_DECIMALS}};
                Choose_Term_Decimals(2, t, [](const double* v) { return v[0] + v[1]; }, eta1, Get_Utilisation_Shown_Value);
                Printf_OLI(list, " = %.*lf + %.*lf", t[0].decimals, t[0].value, t[1].decimals, t[1].value);
            }
            Printf_OLI(list, " = %s\n", Get_Utilisation_Proof_Text(eta1).c_str());
        }
    }
    if (list && detail >= 1 && !sketch) Add_OLI_Para_Indent(-INDENT);
    res.eta1 = std::max(0.0, eta1);
    return res;
}

// M_pl,Rd and M_f,Rd of the section with effective flanges for the interaction, each with the
// reduction for a compression force (EN 1993-1-1 6.2.9.1(5), EN 1993-1-5 5.4(2)).
struct Interaction_Moments {
    // N_c_lim stays 0 unless there is compression. The two flags record that a reduction was
    // applied and serve the wording of the list, not the calculation.
    double M_pl_Rd = 0, M_f_Rd = 0, N_c_lim = 0;
    bool pl_reduced = false, f_reduced = false;
};

Interaction_Moments Calc_Interaction_Moments(const Profile_Record& p, const Effective_Widths& w, double N,
                                             double gamma_M0, FILE* list, int detail)
{
    Interaction_Moments m;
    // An effective width of zero falls back to the full flange, so the copy is not built with a
    // missing flange.
    const Profile_Record q =
        Reduced_Flange_Copy(p, w.b_eff_o > 0.001 ? w.b_eff_o : p.B_FO, w.b_eff_u > 0.001 ? w.b_eff_u : p.B_FU);
    const double f_y = p.Material.Fy;
    const double h_w = p.H - p.T_FO - p.T_FU;
    m.M_pl_Rd = q.W_Pl_Y * f_y / gamma_M0;
    const double A_f1 = q.B_FO * q.T_FO, A_f2 = q.B_FU * q.T_FU;
    FILE* p2 = list && detail >= 2 ? list : nullptr;
    double N_pl_Rd = 0, n = 0, a = 0, f_N_pl = 1;
    // Compression alone reduces the plastic moment; tension and forces up to 0.1 N leave it as it
    // is.
    if (N > 0.1) {
        N_pl_Rd = q.A * f_y / gamma_M0;
        // Below this limit N may be ignored. With N_pl,Rd = 2000 kN and half the web carrying 400
        // kN, the limit is min(500, 400) = 400 kN.
        m.N_c_lim = std::min(0.25 * N_pl_Rd, 0.5 * h_w * p.T_W * f_y / gamma_M0);
        if (N > m.N_c_lim + 0.001 && q.A > 0) {
            a = std::min((q.A - A_f1 - A_f2) / q.A, 0.5);
            n = N / N_pl_Rd;
            // n = 0.3 and a = 0.4 give 0.7 / 0.8 = 0.875. Since a is capped at 0.5, the
            // denominator stays at 0.75 or more.
            f_N_pl = (1 - n) / (1 - 0.5 * a);
        }
    }
    if (p2) {
        Printf_OLI(p2, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm", OLI_Line_Prefix, OLI_Times_Sign,
                   m.M_pl_Rd * 1e-6);
        if (N > 0.1) {
            Printf_OLI(p2, ",  N╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", OLI_Times_Sign, N_pl_Rd * 0.001);
            Printf_OLI(p2, ",  N╬\\c,lim╬r = min(0.25%sN╬\\pl,Rd╬r,0.5%sh╬\\w╬r%st╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n",
                       OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, m.N_c_lim * 0.001);
        } else {
            Printf_OLI(p2, "\n");
        }
    }
    if (N > 0.1 && N > m.N_c_lim + 0.001) {
        const bool reduced = f_N_pl < 1;
        // The factor turns negative when N exceeds the plastic resistance: n = 1.2 and a = 0.4
        // give -0.25. The moment is then set to 0, which the interaction reports as not
        // determinable. A factor of 1 or more leaves the moment unreduced, so N cannot raise it.
        if (f_N_pl < 0) m.M_pl_Rd = 0, m.pl_reduced = true;
        else if (reduced) m.M_pl_Rd *= f_N_pl, m.pl_reduced = true;
        if (p2) {
            const Printed_Check c = Get_Printed_Check_LE(f_N_pl, 3, 1.0, 0, !reduced);
            Printf_OLI(p2, "%sN╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1-n)/(1-0.5%sa) = %.*lf  %s  %.*lf", OLI_Line_Prefix,
                       OLI_Times_Sign, c.a_decimals, f_N_pl, c.sign, c.b_decimals, 1.0);
            Printf_OLI(p2, ",  n = N╬\\Ed╬r/N╬\\pl,Rd╬r = %.3lf,  a = (A-2%sb%st╬\\f╬r)/A = %.3lf ¾ 0.5\n", n,
                       OLI_Times_Sign, OLI_Times_Sign, a);
            Printf_OLI(p2, "%s ê M╬\\pl,Rd╬r = M╬\\pl,Rd╬r%sf╬\\N,pl╬r = %.2lf kNm\n", OLI_Line_Prefix, OLI_Times_Sign,
                       m.M_pl_Rd * 1e-6);
        }
    }
    // The weaker flange limits the couple, and the lever is the distance between the flange centre
    // lines. Areas of 2000 and 3000 mm² at h = 300 with 10 mm flanges give 2000 * 290 * 235 =
    // 136.3 kNm for f_y = 235 and a partial factor of 1.
    m.M_f_Rd = std::min(A_f1, A_f2) * (p.H - (p.T_FO + p.T_FU) / 2) * f_y / gamma_M0;
    if (p2)
        Printf_OLI(p2,
                   "%sM╬\\f,Rd╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h-(t╬\\fo╬r+t╬\\fu╬r)/2)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm"
                   ",  A╬\\f1╬r = b╬\\fo╬r%st╬\\fo╬r = %.2lf cm²,  A╬\\f2╬r = b╬\\fu╬r%st╬\\fu╬r = %.2lf cm²\n",
                   OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, m.M_f_Rd * 1e-6, OLI_Times_Sign, A_f1 * 0.01,
                   OLI_Times_Sign, A_f2 * 0.01);
    if (N > 0.1) {
        const double r_f = N / ((A_f1 + A_f2) * f_y / gamma_M0);
        // The flanges first have to carry N. If they could take 1000 kN and N is 400 kN, 0.6 of
        // the moment remains; beyond their capacity nothing does.
        m.M_f_Rd = r_f <= 1 ? m.M_f_Rd * (1 - r_f) : 0.0;
        m.f_reduced = true;
        if (p2) {
            Printf_OLI(p2,
                       "%sN╬\\Ed╬r > 0: f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/└╬\\M0╬r) = %.3lf  %s  1",
                       OLI_Line_Prefix, OLI_Times_Sign, 1 - r_f, Get_Printed_Sign_LE(1 - r_f, 3, 1.0, 0));
            Printf_OLI(p2, "  ê M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n", OLI_Times_Sign, m.M_f_Rd * 1e-6);
        }
    }
    return m;
}

// The M-V interaction of EN 1993-1-5 7.1(1); returns the interaction value (0 when not needed)
// or -1 when M_pl,Rd is not positive.
double Check_Interaction(const Profile_Record& p, const Plate_Buckling_Result& pb, double N, double M, double V,
                         double V_bw_Rd, double gamma_M0, FILE* list, int detail)
{
    // Measured against the web's share of the shear resistance, not the total with the flanges
    // that the shear check itself uses. Without a web resistance the ratio is 0.
    const double eta3_bar = V_bw_Rd > 0.001 ? std::fabs(V) / V_bw_Rd : 0.0;
    FILE* p1 = list && detail >= 1 ? list : nullptr;
    if (!Is_Buckling_Interaction_Required(eta3_bar)) {
        if (p1) {
            Printf_OLI(p1, "%s╬_Interaktion╬r nicht erforderlich, da", OLI_Line_Prefix);
            Printf_OLI(p1, " Ausnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf  ¾  0.5 %s\n",
                       eta3_bar, Get_OLI_Mark_Blue_Alert());
        }
        // Zero leaves the caller's maximum unchanged, so a waived interaction does not alter the
        // utilisation found so far.
        return 0.0;
    }
    if (list) Printf_OLI(list, "%s╬_Interaktion\n", OLI_Line_Prefix);
    if (p1)
        Printf_OLI(p1, "%sAusnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf  >  0.5\n",
                   OLI_Line_Prefix, eta3_bar);
    double eta1_bar, eta1_lim;
    // Without compression in the web the bending term is the plate buckling utilisation and the
    // limit is 0, so the shear term enters in full.
    if (!pb.w.web_compressed) {
        eta1_lim = 0;
        eta1_bar = pb.eta1;
        if (p1) Printf_OLI(p1, "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = %.3lf  (┴╬\\1,lim╬r = 0)\n", OLI_Line_Prefix, eta1_bar);
    } else {
        const Interaction_Moments m = Calc_Interaction_Moments(p, pb.w, N, gamma_M0, list, detail);
        if (!(m.M_pl_Rd > 0.001)) {
            // The normal force leaves no plastic moment: the interaction cannot be formed.
            if (list)
                Printf_OLI(list, "%s%s\n", OLI_Line_Prefix,
                           Get_OLI_Text_Red("Interaktion nicht ermittelbar (M╬\\pl,Rd╬r = 0)"));
            // The negative value is a signal, not a utilisation: the caller turns it into a
            // calculation error and stores -1 for the panel.
            return -1.0;
        }
        // The external moment is used here without the N e_N part; the normal force enters through
        // the reduced resistance instead.
        eta1_bar = std::fabs(M) / m.M_pl_Rd;
        eta1_lim = m.M_f_Rd / m.M_pl_Rd;
        // Below eta1,lim the flanges alone carry the moment and the interaction is not needed.
        const bool not_needed = eta1_bar < eta1_lim;
        const Printed_Check c = Get_Printed_Check_GE(eta1_bar, 3, eta1_lim, 3, not_needed);
        if (p1) {
            Printf_OLI(p1,
                       "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = M╬\\Ed╬r/M╬\\pl,Rd╬r = %.*lf  %s  ┴╬\\1,lim╬r = "
                       "M╬\\f,Rd╬r/M╬\\pl,Rd╬r = %.*lf",
                       OLI_Line_Prefix, c.a_decimals, eta1_bar, c.sign, c.b_decimals, eta1_lim);
            Printf_OLI(p1, "\n");
            // At higher detail the two moments were already derived line by line, so this short
            // form appears at detail 1 alone.
            if (detail == 1) {
                Printf_OLI(p1, "%s  mit M╬\\pl,Rd╬r = %.1lf kNm", OLI_Line_Prefix, m.M_pl_Rd * 1e-6);
                if (m.pl_reduced) {
                    Printf_OLI(p1, " (einschl. Normalkraft)");
                } else if (N > 0.1) {
                    Printf_OLI(p1, " (ohne Normalkraft");
                    if (m.N_c_lim > 0.1) Printf_OLI(p1, ", da N╬\\Ed╬r < %.2lf kN", m.N_c_lim * 0.001);
                    Printf_OLI(p1, ")");
                }
                Printf_OLI(p1, ",  M╬\\f,Rd╬r = %.1lf kNm %s\n", m.M_f_Rd * 1e-6,
                           m.f_reduced ? "(einschl. Normalkraft)" : "");
            }
        }
        if (not_needed) {
            if (list) {
                Printf_OLI(list, "%s", OLI_Line_Prefix);
                if (detail == 0)
                    Printf_OLI(list, "┴╬\\1╬r = %.*lf  <  ┴╬\\1,lim╬r = %.*lf  ê  ", c.a_decimals, eta1_bar, c.b_decimals, eta1_lim);
                Printf_OLI(list, "Nachweis nicht erforderlich %s\n", Get_OLI_Mark_Blue_Alert());
            }
            return 0.0;
        }
    }
    // With 0.7 for bending, a limit of 0.5 and 0.8 for shear the value is 0.7 + 0.5 * (1.6 - 1)² =
    // 0.88.
    const double value = Calc_Buckling_Interaction(eta1_bar, eta1_lim, eta3_bar);
    if (list) {
        Printf_OLI(list, "%sNachweis: ", OLI_Line_Prefix);
        Printf_OLI(list, "┴╬\\1╬r + (1-┴╬\\1,lim╬r)%s(2%s┴╬\\3╬r-1)²", OLI_Times_Sign, OLI_Times_Sign);
        // The three factors with the digits whose formula gives the value U shows, so that an
        // excess over 1 the line fails by follows from its figures.
        Printed_Term t[3] = {{eta1_bar, UTILISATION_DECIMALS}, {eta1_lim, UTILISATION_DECIMALS}, {eta3_bar, UTILISATION_DECIMALS}};
        Choose_Term_Decimals(3, t, [](const double* v) { return Calc_Buckling_Interaction(v[0], v[1], v[2]); }, value,
                             Get_Utilisation_Shown_Value);
        Printf_OLI(list, " = %.*lf + (1-%.*lf)%s(2%s%.*lf-1)²", t[0].decimals, eta1_bar, t[1].decimals, eta1_lim, OLI_Times_Sign,
                   OLI_Times_Sign, t[2].decimals, eta3_bar);
        Printf_OLI(list, " = %s╬r", Get_Utilisation_Proof_Text(value).c_str());
        Printf_OLI(list, "\n");
    }
    return value;
}

}  // namespace

// The profile is changed in place while this runs, so it must not be read elsewhere meanwhile. The
// result is the largest of the utilisations found; the return value is 1 when the panel could not
// be verified and 0 otherwise, including the case where no buckling danger exists and the result
// stays 0.
int Calc_Effective_Area_Method(Profile_Record* profile, int n, int plate_buckling, double t_s, double a, double N,
                               double M, double V, double gamma_M0, double gamma_M1, int shear_buckling,
                               double* result, FILE* list, int detail, int sketch)
{
    Profile_Record& p = *profile;
    // Saved before the first thickening, because both the shear check and the final restoring
    // start from the original thickness.
    const double t_w0 = p.T_W;
    const double h_w = p.H - p.T_FO - p.T_FU;
    *result = 0.0;
    bool changed = false, verifiable = true, calc_error = false;
    if (list && detail >= 2) Printf_OLI(list, "%s╬HVerfahren der wirksamen Querschnittsflächen\n", OLI_Line_Prefix);
    changed = Thicken_Web_For_Plate_Buckling(profile, n, t_s, list, detail);
    if (!Is_Web_Panel_Determinable(profile, a, list)) {
        calc_error = true;
    } else if (!Print_No_Buckling_Danger(profile, N, M, V, list, detail)) {
        if (list && detail >= 2)
            Printf_OLI(list, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n", OLI_Line_Prefix);
        Plate_Buckling_Result pb;
        pb.w.b_eff_o = p.B_FO;
        pb.w.b_eff_u = p.B_FU;
        if (plate_buckling) {
            pb = Check_Plate_Buckling(p, a, N, M, gamma_M0, list, detail, sketch);
            verifiable = pb.verifiable;
            calc_error = pb.calc_error;
            *result = std::max(*result, pb.eta1);
        }
        double eta3 = 0, V_bw_Rd = 0;
        // Runs also after plate buckling has failed, so its lines still appear in the list; the
        // stored result becomes -1 all the same.
        if (shear_buckling) {
            if (list) Printf_OLI(list, "%s╬_Schubbeulen\n", OLI_Line_Prefix);
            if (n > 0) {
                // Starts again from the original thickness, so the thickening made for plate
                // buckling is replaced and not added to. Check_Profile follows to bring the
                // section values in line, and the flag makes sure the profile is restored.
                p.T_W = Web_Thickness_With_One_Plate(t_w0, n, t_s);
                Check_Profile(profile, nullptr, 0, "");
                changed = true;
                if (list && detail >= 2)
                    Printf_OLI(list, "%sAnordnung eines Stegblechs: Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf "
                                     "mm (analog Gk 1: út╬\\w╬r = t╬\\s╬r)\n",
                               OLI_Line_Prefix, p.T_W);
            }
            Plate_Record web, upper, lower;
            for (Plate_Record* r : {&web, &upper, &lower}) {
                Init_Plate(r);
                r->Material = p.Material;
            }
            web.T = p.T_W, web.B = h_w, web.L = a;
            upper.T = p.T_FO, upper.B = p.B_FO;
            lower.T = p.T_FU, lower.B = p.B_FU;
            const double M_v = pb.checked ? std::fabs(M) : M;
            // Also delivers the web's share V_bw,Rd, which the interaction needs; the shear check
            // therefore has to come before it.
            const double V_b_Rd = Calc_Shear_Buckling_Resistance(&web, &upper, &lower, 1, N, M_v, gamma_M0, gamma_M1,
                                                                 &V_bw_Rd, list, detail);
            if (V_b_Rd > 0.001) {
                eta3 = Round_Utilisation(std::fabs(V) / V_b_Rd);
                if (list) {
                    Printf_OLI(list, "%sNachweis: ", OLI_Line_Prefix);
                    Printf_OLI(list, "V╬\\Ed╬r/V╬\\b,Rd╬r");
                    Printf_OLI(list, " = %s\n", Get_Utilisation_Proof_Text(eta3).c_str());
                }
                *result = std::max(*result, eta3);
            }
        }
        // Both utilisations must exist and the panel must have passed the earlier checks;
        // otherwise there is nothing to combine. The profile still has the web thickness of the
        // shear check at this point.
        if (pb.eta1 > 0.001 && eta3 > 0.001 && verifiable) {
            const double value = Check_Interaction(p, pb, N, M, V, V_bw_Rd, gamma_M0, list, detail);
            if (value < 0) calc_error = true;
            else *result = std::max(*result, value);
        }
    }
    // A panel that cannot be verified stores -1, so that the tables show the failure.
    if (calc_error || !verifiable) *result = -1.0;
    // Setting the thickness back is not enough: the section values were derived from the thicker
    // web and have to be formed again, or the caller would go on with a mixed profile.
    if (changed) {
        p.T_W = t_w0;
        Check_Profile(profile, nullptr, 0, "");
    }
    return !verifiable || *result < -0.001 ? 1 : 0;
}
