// Column stiffener geometry of the data check: spacing and position of the transverse
// stiffeners, the stiffener levels of each side, the inner-flange and intermediate stiffeners,
// the diagonal stiffener of a vertical frame corner, web-plate lengths and the beam stiffener
// spacing. Positions run downwards from the top edge of the side-0 beam.
#include <algorithm>
#include <cmath>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "component/column_web_routines.h"
#include "joint/datacheck_internal.h"
#include "material/plate.h"
#include "joint/joint_geometry.h"

namespace {

// Angles are stored in degrees: a factor DEG makes radians for the std functions, and a division
// by DEG turns a result back into degrees.
constexpr double DEG = M_PI / 180.0;

// The angle counts only while beam_inclined is set, so an angle left over from an earlier input
// has no effect. Without it the tangent is 0 and the cosine 1, and the formulas below reduce to
// the horizontal beam.
double Tan_A(const Joint_Side_Record& s) { return s.beam_inclined ? std::tan(s.beam_angle * DEG) : 0.0; }
double Cos_A(const Joint_Side_Record& s) { return s.beam_inclined ? std::cos(s.beam_angle * DEG) : 1.0; }
// Slope of the lower edge: a haunch replaces the beam's own inclination there, otherwise both
// edges run parallel.
double Tan_A_Haunch(const Joint_Side_Record& s) { return s.haunch_present ? std::tan(s.haunch_angle * DEG) : Tan_A(s); }
bool End_Plate(const Joint_Side_Record& s) { return s.joint_type == JOINT_END_PLATE; }

// Keeps only the thickness of what Get_Tension_Stiffener_Plate delivers. A missing plate gives 0,
// which callers tell apart with a test against 0.1 mm.
double Tension_Plate_Thickness(const Joint_Geometry_Record* g, int k)
{
    int present = 0;
    double c = 0, a_f = 0, a_w = 0;
    Plate_Record plate;
    Get_Tension_Stiffener_Plate(g, k, 0, &present, &c, &a_f, &a_w, &plate);
    return present ? plate.T : 0.0;
}

// Makes the head plate count when the end plate projects above the beam by less than the head
// plate's thickness measured vertically, t / cos. With 20 mm at 10 degrees that limit is 20.3 mm,
// so an overhang of 15 sets the flag and one of 25 does not. The flag is only raised here, never
// cleared.
void Set_Effective_Head_Plate(Joint_Geometry_Record* g)
{
    for (int k = 0; k < 2; ++k) {
        const Joint_Side_Record& s = g->side[k];
        if (!Has_Joint_Side(g, k) || s.joint_type <= JOINT_WELDED) continue;
        const double t_pk = g->head_plate_thickness;
        if (t_pk > 0.1 && !g->head_plate_effective && s.end_plate_overhang_top < t_pk / Cos_A(s))
            g->head_plate_effective = 1;
    }
}

// Finds the spacing of the two stiffener levels and the upper level of a frame corner, then the
// angle and length of the diagonal between them. The head-plate flag must be settled before, since
// it decides which plate sets the upper level.
void Derive_Corner_Stiffeners(Datacheck_Context& c)
{
    Joint_Geometry_Record* g = c.g;
    Joint_Column_Record& col = g->column;
    const int k = g->sides == JOINT_SIDE_LEFT ? 1 : 0;
    Joint_Side_Record& s = g->side[k];
    const Profile_Record& j = s.joint_section;
    if (g->side[0].joint_type <= JOINT_END_PLATE && col.stiffeners == 2) col.diagonal_stiffeners = 1;
    double A = 0, B = 0;
    // Across the thickness of the end plate an inclined edge changes its height by T tan: 20 mm at
    // 10 degrees gives 3.5 mm. A is that step at the upper edge, B at the lower one, where a
    // haunch may be steeper.
    if (End_Plate(s)) {
        A = s.end_plate.T * Tan_A(s);
        B = s.beam_inclined || s.haunch_present ? s.end_plate.T * Tan_A_Haunch(s) : 0.0;
    }
    double d_st = j.H + B - (j.T_FU / 2 + j.T_FO / 2) - A;
    double top = j.T_FO / 2;
    const double t_fc = k == 0 ? col.profile.T_FU : col.profile.T_FO;
    if (!col.column_flag) d_st -= Tan_A(s) * t_fc;
    top += Tan_A(s) * t_fc;
    // x moves the upper level from the beam's flange centre to the centre of the plate that takes
    // its place. A tension plate of 20 mm against a flange of 14 mm gives x = 3 for a horizontal
    // beam. It counts only when the first bolt row lies below the overhang.
    double x = 0;
    if (!g->head_plate_effective) {
        const double t_z = Tension_Plate_Thickness(g, k);
        if (s.end_plate_overhang_top < s.e_top && t_z > 0.1) x = (t_z / Cos_A(s) - j.T_FO) / 2;
    } else {
        // With the flange half already in top, this leaves t / (2 cos) less the overhang: a 20 mm
        // head plate over an overhang of 5 mm puts the level at 10 - 5 = 5 mm. A negative overhang
        // counts as 0.
        x = g->head_plate_thickness / (2 * Cos_A(s)) - j.T_FO / 2 - std::max(s.end_plate_overhang_top, 0.0);
    }
    // The same x leaves the spacing and enters the position, so the lower level stays where it
    // was.
    d_st -= x;
    top += x;
    const double h_w = col.profile.H - col.profile.T_FO - col.profile.T_FU;
    const double t_st = col.stiffener_plate.T;
    // xd is the height the diagonal climbs over the web depth h_w: the spacing less half a
    // stiffener at one end and, for a welded joint or without an effective head plate, half a
    // stiffener at the other, less the fall of an inclined beam across the web.
    double xd = d_st - t_st / 2;
    if (s.joint_type == JOINT_WELDED || !g->head_plate_effective) xd -= t_st / (2 * Cos_A(s));
    if (s.beam_inclined) xd -= Tan_A(s) * h_w;
    const double alpha_d = std::atan(xd / h_w);
    col.diagonal_angle = alpha_d / DEG;
    // The diagonal of the web field is shortened for the plate's own thickness at its skewed ends.
    // For xd = 300, h_w = 400 and T = 10 that is 500 - 0.75 * 10 = 492.5 mm.
    col.diagonal_plate.L = std::sqrt(xd * xd + h_w * h_w) - std::tan(alpha_d) * col.diagonal_plate.T;
    if (c.list && c.level > 1)
        Printf_OLI(c.list, "%sLänge der Diagonalsteife l" OLI_SUB "st,diag" OLI_RST " = %.1lf mm\n", OLI_Line_Prefix,
                   col.diagonal_plate.L);
    col.stiffener_spacing = d_st;
    col.top_stiffener_position = top;
    // In stiffener_levels bit 1 stands for the upper and bit 2 for the lower flange level; a
    // corner has both.
    if (col.stiffeners > 0) s.stiffener_levels |= 3;
}

// Both levels count from the upper edge of side 0's beam, so those of the two sides can be
// compared directly.
struct Flange_Levels {
    double u, l;
};

// Upper and lower flange centre of side k in the column-head mode or a beam-to-column joint.
Flange_Levels Side_Levels(const Joint_Geometry_Record* g, int k, bool head_mode)
{
    const Joint_Side_Record& s = g->side[k];
    const Profile_Record& j = s.joint_section;
    // Only side 1 is shifted, because side 0's upper edge is the origin of all levels.
    const double dz = k == 1 ? g->side_offset : 0.0;
    const bool ep = End_Plate(s);
    double u = Calc_Flange_Centre_Offset(j.T_FO, ep ? s.end_plate_overhang_top : 0.0) + dz;
    double l = j.H + dz - Calc_Flange_Centre_Offset(j.T_FU, ep ? s.end_plate_overhang_bottom : 0.0);
    if (!head_mode) return {u, l};
    const double A = ep ? s.end_plate.T * Tan_A(s) : 0.0;
    u += A;
    if (ep && (s.beam_inclined || s.haunch_present)) l += s.end_plate.T * Tan_A_Haunch(s);
    // In a column head a tension plate or an effective head plate replaces the upper level found
    // from the flange instead of adding to it; the lower level is kept.
    const double a_c = Calc_Column_Head_Angle(g, 0);
    const double t_z = Tension_Plate_Thickness(g, k);
    if (!g->head_plate_effective && t_z > 0.1)
        u = dz + A + t_z / (2 * std::cos(a_c));
    else if (g->head_plate_effective)
        u = dz + A;
    // The head's slope acts over the column flange on the beam's side, downwards for side 0 and
    // upwards for side 1: at 5 degrees and a 20 mm flange, +1.75 mm and -1.75 mm.
    u += (k == 0 ? 1.0 : -1.0) * std::tan(a_c) * (k == 0 ? g->column.profile.T_FU : g->column.profile.T_FO);
    return {u, l};
}

// Beams of different depth or height leave two flanges between the outermost stiffeners: the lower
// of the two upper flanges and the higher of the two lower ones. These get the inner stiffeners,
// measured from the top stiffener. The column's spacing must be set before the call.
void Derive_Inner_Flange_Stiffeners(Joint_Geometry_Record* g, const Flange_Levels& s0, const Flange_Levels& s1,
                                    double top, bool head_mode)
{
    Joint_Column_Record& col = g->column;
    const double spacing = col.stiffener_spacing;
    if (!(spacing > 0.1 && col.inner_flange_stiffeners && col.stiffener_full_height)) return;
    const Profile_Record& ref = g->side[head_mode ? 0 : 1].beam;
    // Without a stiffener thickness the mean flange thickness of the reference beam stands in for
    // it.
    const double t3 = col.stiffener_plate.T > 0.1 ? 3.0 * col.stiffener_plate.T : 3.0 * (ref.T_FO + ref.T_FU) / 2;
    const double a = std::max(s0.u, s1.u) - top;
    const double b = std::min(s0.l, s1.l) - top;
    // An inner stiffener closer than 3 t to an outer one is dropped, and 0 means none. With t = 10
    // and a spacing of 400, positions below 30 or above 370 become 0, while 120 stays.
    auto keep = [&](double v) { return v < t3 || v > spacing - t3 ? 0.0 : v; };
    // The minimum and maximum keep the order when one beam lies wholly below the other, where b
    // comes out above a.
    col.inner_stiffener_top = keep(std::min(a, b));
    col.inner_stiffener_bottom = keep(std::max(a, b));
}

// With beams on both sides the outermost flange levels set the column stiffeners; a single beam
// sets them by its own two flanges. Levels of 7 and 263 on side 0 and 107 and 363 on side 1 give a
// top of 7 and a spacing of 356, and leave 100 and 256 as inner positions.
void Derive_Beam_To_Column_Stiffeners(Joint_Geometry_Record* g)
{
    Joint_Column_Record& col = g->column;
    const bool head_mode = g->config == JOINT_COLUMN_HEAD;
    const bool has0 = Has_Joint_Side(g, 0), has1 = Has_Joint_Side(g, 1);
    const bool stiffened = col.stiffeners > 0;
    if (has0 && has1) {
        const Flange_Levels s0 = Side_Levels(g, 0, head_mode), s1 = Side_Levels(g, 1, head_mode);
        // A flange within one stiffener thickness of an outer level shares that stiffener. The
        // floor of 0.001 keeps the strict comparison true for the flange that sets the level, even
        // when no thickness is given.
        const double tol = std::max(col.stiffener_plate.T, 0.001);
        double top = std::min(s0.u, s1.u), bottom = std::max(s0.l, s1.l);
        if (stiffened) {
            const Flange_Levels* lv[] = {&s0, &s1};
            for (int k = 0; k < 2; ++k) {
                // In a column head both sides count as stiffened at the top, whatever their
                // difference in level.
                if (std::fabs(top - lv[k]->u) < tol || head_mode) g->side[k].stiffener_levels |= 1;
                if (std::fabs(bottom - lv[k]->l) < tol) g->side[k].stiffener_levels |= 2;
            }
        }
        const Joint_Side_Record& first = g->side[0];
        if (head_mode && first.beam_inclined && End_Plate(first)) {
            // The end plate's slope step is taken from both levels, so the position moves and the
            // spacing does not. It follows the comparison with the sides' levels, which still
            // contain the step.
            const double shift = first.end_plate.T * std::tan(first.beam_angle * DEG);
            top -= shift;
            bottom -= shift;
        }
        col.stiffener_spacing = bottom - top;
        col.top_stiffener_position = top;
        Derive_Inner_Flange_Stiffeners(g, s0, s1, top, head_mode);
        return;
    }
    const int k = has0 ? 0 : 1;
    const Flange_Levels s = Side_Levels(g, k, head_mode);
    if (stiffened) g->side[k].stiffener_levels |= 3;
    col.stiffener_spacing = s.l - s.u;
    col.top_stiffener_position = s.u;
}

// Intermediate stiffeners keep 3 t from the other stiffeners and from the ends of the spacing.
void Place_Intermediate_Stiffener(const Joint_Column_Record& col, Joint_Side_Record& s)
{
    const double t = s.intermediate_stiffener_thickness > 0.1 ? s.intermediate_stiffener_thickness : col.stiffener_plate.T;
    const double t3 = 3.0 * t;
    // d refers to the side's own field, so the correction is written back. The first rule that
    // applies is the only one carried out: with t = 10 and an upper inner stiffener at 150, an
    // input of 140 moves to 180.
    double& d = s.intermediate_stiffener_position;
    if (d < t3)
        d = t3;
    else if (col.inner_stiffener_top > 0.1 && std::fabs(d - col.inner_stiffener_top) < t3)
        d = col.inner_stiffener_top + t3;
    else if (col.inner_stiffener_bottom > 0.1 && d > col.inner_stiffener_bottom - t3)
        d = col.inner_stiffener_bottom - t3;
    else if (col.stiffener_spacing > 0.1 && d > col.stiffener_spacing - t3)
        d = col.stiffener_spacing - t3;
}

// The working copy of a web plate with the derived thickness and width, judged against l_s.
void Judge_Web_Plate(const Plate_Record& plate, const Profile_Record& member, double a_s, double l_s, int option,
                     FILE* list)
{
    // Works on a copy so that the thickness, width and length filled in for the check do not end
    // up in the record as if they had been entered.
    Plate_Record copy;
    Init_Plate(&copy);
    Copy_Plate(&plate, &copy);
    if (copy.T < 0.1) copy.T = member.T_W;
    if (copy.B < 0.1) copy.B = Calc_Free_Web_Height(&member, a_s, plate.T);
    if (copy.L < 0.1) copy.L = l_s;
    Check_Web_Plate(&copy, a_s, member.T_W, member.D_W, &member.Material, 0.0, 0.0, l_s, option, list, 0, 0);
}

void Limit_Column_Web_Plate(Datacheck_Context& c)
{
    Joint_Geometry_Record* g = c.g;
    Joint_Column_Record& col = g->column;
    if (col.web_plate_count < 1) return;
    const double l_s = Calc_Web_Plate_Length(g, 0, 0);
    // An entered length is cut to the available one, while a length of 0 stays 0 in the record:
    // l_s is then printed and used for the check only.
    if (col.web_plate.L > l_s) col.web_plate.L = l_s;
    if (col.web_plate.L < 0.001 && c.list && c.level > 1)
        Printf_OLI(c.list, "%s(mittlere) Länge des Stegblechs l" OLI_SUB "s" OLI_RST " = %.1lf mm\n", OLI_Line_Prefix, l_s);
    Judge_Web_Plate(col.web_plate, col.profile, col.web_plate_weld, l_s, g->opt_check_web_plates, c.list);
}

double Horizontal_Side_Spacing(const Joint_Geometry_Record* g, int k)
{
    const Joint_Side_Record& s = g->side[k];
    const Profile_Record& col = g->column.profile;
    // The haunch and beam angles must differ, since their difference is divided by as a tangent
    // and as a sine. A column head counts the haunch twice: with H = 300, a horizontal beam and a
    // haunch of 400, the first term is 1100 there and 700 in a frame corner.
    if (s.haunch_present) {
        const double f = g->config == JOINT_COLUMN_HEAD ? 2.0 : 1.0;
        const double diff = (s.haunch_angle - s.beam_angle) * DEG;
        double d = col.H + f * s.haunch_length / Cos_A(s);
        if (End_Plate(s)) d += f * s.end_plate.T / std::tan(diff);
        return d - s.haunch_flange_thickness / std::sin(diff);
    }
    // Half the flange on the beam's side always comes off. At the far end a welded frame corner
    // takes off half the tension plate, if there is one, instead of half the other flange: H = 300
    // with 20 mm flanges and a 16 mm plate gives 282.
    double d = col.H - (k == 0 ? col.T_FU : col.T_FO) / 2;
    const double second = (k == 0 ? col.T_FO : col.T_FU) / 2;
    if (g->config == JOINT_FRAME_CORNER && s.joint_type == JOINT_WELDED) {
        const double t_z = Tension_Plate_Thickness(g, k);
        if (t_z > 0.1) d -= t_z / 2;
    } else {
        d -= second;
    }
    return d;
}

void Derive_Beam_Stiffener_Spacing(Datacheck_Context& c, int k)
{
    Joint_Geometry_Record* g = c.g;
    Joint_Side_Record& s = g->side[k];
    // Cleared before the test for the side, so that an absent side keeps no spacing from an
    // earlier run.
    s.stiffener_spacing = 0;
    if (!Has_Joint_Side(g, k)) return;
    const bool variant_2 = (g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD) && g->variant == 2;
    const Profile_Record& col = g->column.profile;
    s.stiffener_spacing = variant_2 ? Horizontal_Side_Spacing(g, k) : col.H - col.T_FO / 2 - col.T_FU / 2;
    if (g->config == JOINT_COLUMN_HEAD && s.beam_inclined) s.stiffener_spacing /= std::cos(s.beam_angle * DEG);
    if (s.web_plate_count < 1) return;
    const double l_s = Calc_Web_Plate_Length(g, 0, 1);
    // Unlike the column's web plate, the beam's is shortened only when the beam has stiffeners.
    if (s.stiffeners > 0 && s.web_plate.L > l_s) s.web_plate.L = l_s;
    if (s.web_plate.L < 0.001 && c.list && c.level > 1) {
        Printf_OLI(c.list, "%srechnerische Stegblechlänge l" OLI_SUB "s" OLI_RST " = %.1lf mm\n", OLI_Line_Prefix, l_s);
        Add_OLI_Para_Space(0.3);
    }
    Judge_Web_Plate(s.web_plate, s.beam, s.web_plate_weld, l_s, g->opt_check_web_plates, c.list);
}

}  // namespace

// Derives all stiffener positions anew. The head-plate flag comes first because the corner reads
// it, and intermediate stiffeners come after the levels because they keep clear of them.
void Derive_Column_Stiffener_Geometry(Datacheck_Context& c)
{
    Joint_Geometry_Record* g = c.g;
    Joint_Column_Record& col = g->column;
    const bool corner_1 = g->config == JOINT_FRAME_CORNER && g->variant == 1;
    if (corner_1) Set_Effective_Head_Plate(g);
    // The results must be cleared first: the levels are gathered by OR, and a configuration that
    // neither branch below handles keeps the zeros, which the later distance rules read as no
    // stiffener there.
    col.diagonal_stiffeners = 0;
    col.stiffener_spacing = col.top_stiffener_position = 0;
    col.inner_stiffener_top = col.inner_stiffener_bottom = 0;
    g->side[0].stiffener_levels = g->side[1].stiffener_levels = 0;
    if (corner_1)
        Derive_Corner_Stiffeners(c);
    else if (g->config == JOINT_BEAM_TO_COLUMN || (g->config == JOINT_COLUMN_HEAD && g->variant == 1))
        Derive_Beam_To_Column_Stiffeners(g);
    for (int k = 0; k < 2; ++k)
        if (Has_Joint_Side(g, k) && g->side[k].intermediate_stiffener_count > 0)
            Place_Intermediate_Stiffener(col, g->side[k]);
    Limit_Column_Web_Plate(c);
    for (int k = 0; k < 2; ++k) Derive_Beam_Stiffener_Spacing(c, k);
}
