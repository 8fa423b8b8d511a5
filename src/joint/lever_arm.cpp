// Inner lever arm of a joint side, of a bare profile, and the mean height of the tension bolt
// rows. z is measured between the centre of compression and the resultant of the tension forces.
#include "joint/lever_arm.h"

#include <cmath>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "joint/joint_geometry.h"
#include "joint/stiffness.h"

int Lever_Arm_Approximate = 0;

namespace {

constexpr double PRESENT = 0.1;

void Set_Out(double* out, double value)
{
    if (out) *out = value;
}

// Plate length: the stored one, or derived from the section and both overhangs.
double End_Plate_Length(const Joint_Side_Record* side, const Profile_Record* section, double hp_o, double hp_u)
{
    if (side->end_plate.L > PRESENT) return side->end_plate.L;
    return section->H + hp_o + hp_u;
}

}  // namespace

int Get_Side_Tension_Row_Count(const Joint_Geometry_Record* geometry, const Joint_Side_Result_Record* result)
{
    if (result->tension_rows_with_bolts >= 1) return result->tension_rows_with_bolts;
    return geometry->opt_rows_individually ? result->tension_rows : result->tension_group_rows;
}

double Calc_Thickened_Flange(double t, double overhang)
{
    return 2.0 * Calc_Flange_Centre_Offset(t, overhang);
}

double Calc_Inner_Lever_Arm_Profile(const Profile_Record* profile, double a, double b, double* upper, double* lower,
                                    FILE* list, int level)
{
    Set_Out(upper, 0.0);
    Set_Out(lower, 0.0);
    if (!profile) return 0.0;
    const double t_fo = Calc_Thickened_Flange(profile->T_FO, a);
    const double t_fu = Calc_Thickened_Flange(profile->T_FU, b);
    const double z = profile->H - t_fo / 2.0 - t_fu / 2.0;
    double z_lower = profile->H - profile->Z_S - t_fu / 2.0, z_upper = z - z_lower;
    // Equal flanges about the centroid give one distance to either: formed as a difference from a
    // centroid found by summation, the two come out a last bit apart and print apart at 0.1 mm
    // (144.6 beside 144.7 for 144.65 mm).
    if (std::fabs(z_upper - z_lower) < 1e-9 * z) z_upper = z_lower = z / 2.0;
    Set_Out(lower, z_lower);
    Set_Out(upper, z_upper);
    if (list && level > 1) Printf_OLI(list, "%sInnerer Hebelarm z = %.1lf mm\n", OLI_Line_Prefix, z);
    return z;
}

namespace {

double End_Plate_Lever_Arm(const Joint_Geometry_Record* geometry, int side, const Joint_Side_Result_Record* r,
                           double t_fu, FILE* list, int level)
{
    const Profile_Record* p = &r->beam_data.joint_section;
    const bool print = list && level > 1;
    const int n = Get_Side_Tension_Row_Count(geometry, r);
    if (r->load_kind == 1 || n == 0) {
        const double z = p->H - Calc_Thickened_Flange(p->T_FO, r->hp_o) / 2.0 - t_fu / 2.0;
        if (print) Printf_OLI(list, "%sInnerer Hebelarm z = %.1lf mm\n", OLI_Line_Prefix, z);
        return z;
    }
    if (print) Printf_OLI(list, "%sInnerer Hebelarm für einen geschraubten Stirnblechanschluss", OLI_Line_Prefix);
    const double one_row = p->H + r->hp_o - r->e_o - t_fu / 2.0;
    const double two_rows = one_row - r->row_pitch[0] / 2.0;
    const double indent = Get_OLI_Para_Indent();
    double z;
    if (n == 1) {
        z = one_row;
        if (print) {
            Printf_OLI(list, " mit 1 Zug-Schraubenreihe:\n");
            Set_OLI_Para_Indent(indent + 0.3);
            Printf_OLI(list, "%sz = h" OLI_SUB "b" OLI_RST " + h" OLI_SUB "po" OLI_RST " - e" OLI_SUB "o" OLI_RST
                             " - t" OLI_SUB "b,fu" OLI_RST "/2 = %.1lf mm\n", OLI_Line_Prefix, z);
        }
    } else if (n == 2 && r->e_o < r->hp_o) {
        z = two_rows;
        if (print) {
            Printf_OLI(list, " mit Überstand und 2 Zug-Schraubenreihen:\n");
            Set_OLI_Para_Indent(indent + 0.3);
            Printf_OLI(list, "%sz = h" OLI_SUB "b" OLI_RST " + h" OLI_SUB "po" OLI_RST " - e" OLI_SUB "o" OLI_RST
                             " - t" OLI_SUB "b,fu" OLI_RST "/2 - p" OLI_SUB "1-2" OLI_RST "/2 = %.1lf mm\n",
                       OLI_Line_Prefix, z);
        }
    } else {
        if (print) Printf_OLI(list, " mit %d Zug-Schraubenreihen:\n", n);
        const double z_eq = Lever_Arm_Approximate ? 0.0 : Calc_Equivalent_Lever_Arm(geometry, side, r, nullptr, 0);
        Set_OLI_Para_Indent(indent + 0.3);
        if (!Lever_Arm_Approximate && z_eq >= 0.001) {
            z = z_eq;
            if (print) Calc_Equivalent_Lever_Arm(geometry, side, r, list, level);
        } else if (n < 3) {
            z = one_row;
            if (print)
                Printf_OLI(list, "%snäherungsweise mit 1 Zug-Schraubenreihe: z" OLI_SUB "eq" OLI_RST " = h" OLI_SUB
                                 "b" OLI_RST " + h" OLI_SUB "po" OLI_RST " - e" OLI_SUB "o" OLI_RST " - t" OLI_SUB
                                 "b,fu" OLI_RST "/2 = %.1lf mm\n",
                           OLI_Line_Prefix, z);
        } else {
            z = two_rows;
            if (print)
                Printf_OLI(list, "%snäherungsweise mit 2 Zug-Schraubenreihen: z" OLI_SUB "eq" OLI_RST " = h" OLI_SUB
                                 "b" OLI_RST " + h" OLI_SUB "po" OLI_RST " - e" OLI_SUB "o" OLI_RST " - t" OLI_SUB
                                 "b,fu" OLI_RST "/2 - p" OLI_SUB "1-2" OLI_RST "/2 = %.1lf mm\n",
                           OLI_Line_Prefix, z);
        }
    }
    Set_OLI_Para_Indent(indent);
    return z;
}

}  // namespace

double Calc_Inner_Lever_Arm(const Joint_Geometry_Record* geometry, int side, const Joint_Side_Result_Record* result,
                            double* upper, double* lower, FILE* list, int level)
{
    Set_Out(upper, 0.0);
    Set_Out(lower, 0.0);
    if (!result || !geometry) return 0.0;
    const Joint_Side_Record* s = &geometry->side[side];
    const Profile_Record* p = &result->beam_data.joint_section;
    const bool print = list && level > 1;
    double z = 0.0, z_lower = 0.0;
    switch (s->joint_type) {
    case JOINT_WELDED:
        z = p->H - p->T_FO / 2.0 - p->T_FU / 2.0;
        z_lower = p->H - p->Z_S - p->T_FU / 2.0;
        if (print)
            Printf_OLI(list, "%sInnerer Hebelarm für einen geschweißten Anschluss: z = %.1lf mm\n", OLI_Line_Prefix, z);
        break;
    case JOINT_FLANGE_CLEATS: {
        // The centre of compression lies in the middle of the compression cleat's leg under the flange.
        const double l_a = s->cleat_profile.B_FO;
        const double t_a = s->cleat_profile.T_FO;
        z = p->H + l_a + t_a / 2.0 - s->e_top;
        z_lower = p->H - p->Z_S + t_a / 2.0;
        if (print)
            Printf_OLI(list, "%sInnerer Hebelarm für einen geschraubten Anschluss mit Flanschwinkeln: z = %.1lf mm\n",
                       OLI_Line_Prefix, z);
        break;
    }
    case JOINT_END_PLATE: {
        const double t_fu = Calc_Thickened_Flange(p->T_FU, result->hp_u);
        z = End_Plate_Lever_Arm(geometry, side, result, t_fu, list, level);
        z_lower = p->H - p->Z_S - t_fu / 2.0;
        break;
    }
    default:
        return 0.0;
    }
    Set_Out(lower, z_lower);
    Set_Out(upper, z - z_lower);
    return z;
}

double Calc_Bolt_Rows_Mean_Distance(const Joint_Geometry_Record* geometry, int side,
                                    const Joint_Side_Result_Record* result)
{
    const Joint_Side_Record* s = &geometry->side[side];
    if (s->joint_type != JOINT_END_PLATE || s->bolts_per_row < 1) return 0.0;
    const Profile_Record* p = result ? &result->beam_data.joint_section : &s->joint_section;
    const double hp_o = result ? result->hp_o : s->end_plate_overhang_top;
    const double hp_u = result ? result->hp_u : s->end_plate_overhang_bottom;
    const double e_o = result ? result->e_o : s->e_top;
    const double* pitch = result ? result->row_pitch : s->row_pitch;
    const int* bolts = result ? result->row_bolts : s->row_bolts;
    int n = result ? (geometry->opt_rows_individually ? result->tension_rows : result->tension_group_rows) : s->rows;
    if (n > JOINT_MAX_ROWS) n = JOINT_MAX_ROWS;
    const double t_fu = Calc_Thickened_Flange(p->T_FU, hp_u);
    double x = End_Plate_Length(s, p, hp_o, hp_u) - hp_u - t_fu / 2.0 - e_o;
    double sum_w = 0.0, sum_wx = 0.0;
    for (int r = 0; r < n; r++) {
        if (r > 0) x -= pitch[r - 1];
        const double w = static_cast<double>(bolts[r]) / s->bolts_per_row;
        sum_w += w;
        sum_wx += w * x;
    }
    return sum_w > 0.001 ? sum_wx / sum_w : 0.0;
}
