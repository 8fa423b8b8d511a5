// Derived geometry of a joint, the one source of stiffener and web plates at the flange levels,
// haunch heights, member depths and axis distances for the checks, the forces and the components.
#include "joint/joint_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/oli_marks.h"
#include "material/plate.h"
#include "material/profile_check.h"

namespace {

// Works out plate sizes, welds, lengths, depths and axis offsets from a geometry record that it
// only reads. The two stiffener getters clear the caller's outputs, choose the source plate by
// configuration, variant and side, and fill missing sizes from the section. They call each other
// for shared plates, and each such call passes mirrored as 0, which stops it from being sent back.
// The web plate lengths build on the thicknesses these getters return. The fields beam_inclined,
// haunch_present and joint_section must already be set, since they steer many of the formulas.
constexpr double PRESENT = 0.1;          // a length or angle counts as given above this (mm, degrees)
constexpr double THICKNESS_TOL = 0.001;  // thicknesses and throats (mm)
constexpr double DEG = M_PI / 180.0;

// Normalize_Joint_Geometry turns both configurations into beam-to-column, so branches behind this
// test act only on a record that has not passed through it.
bool Is_Variant_2_Corner_Or_Head(const Joint_Geometry_Record* g)
{
    return (g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD) && g->variant == 2;
}

bool Is_Diagonal_Corner(const Joint_Geometry_Record* g) { return g->config == JOINT_FRAME_CORNER && g->variant == 3; }

struct Stiffener_Out {
    int* present;
    double* cutout;
    double* a_f;
    double* a_w;
    Plate_Record* plate;
};

// Runs before the configuration is examined, so an early return in a getter leaves a defined "no
// plate" result instead of the caller's old values.
void Clear_Stiffener_Out(const Stiffener_Out& out)
{
    *out.present = 0;
    *out.cutout = *out.a_f = *out.a_w = 0.0;
    Init_Plate(out.plate);
}

// The transverse stiffener of the side's beam (variant 2 of frame corners and column heads) or
// of the column (every other case): widths and lengths of 0 come from the section.
void Get_General_Stiffener(const Joint_Geometry_Record* g, int i, const Stiffener_Out& out)
{
    if (Is_Variant_2_Corner_Or_Head(g)) {
        const Joint_Side_Record& s = g->side[i];
        *out.present = s.stiffeners;
        Copy_Plate(&s.stiffener_plate, out.plate);
        // The width comes from the beam's own flanges, but the length below comes from the section
        // in the joint, which can be deeper than the beam.
        if (out.plate->B < PRESENT) out.plate->B = Calc_Flange_Outstand(&s.beam);
        if (out.plate->L < PRESENT) out.plate->L = s.joint_section.H - s.joint_section.T_FO - s.joint_section.T_FU;
        *out.a_f = s.stiffener_weld_flange;
        *out.a_w = s.stiffener_weld_web;
        *out.cutout = s.stiffener_cutout;
        return;
    }
    // The side index plays no part here: both sides of a column share one stiffener definition.
    const Joint_Column_Record& c = g->column;
    *out.present = c.stiffeners;
    Copy_Plate(&c.stiffener_plate, out.plate);
    if (out.plate->B < PRESENT) out.plate->B = Calc_Flange_Outstand(&c.profile);
    // Clear distance between the flanges, for example 300 - 15 - 15 = 270 mm.
    if (out.plate->L < PRESENT) out.plate->L = c.profile.H - c.profile.T_FO - c.profile.T_FU;
    *out.a_f = c.stiffener_weld_flange;
    *out.a_w = c.stiffener_weld_web;
    *out.cutout = c.stiffener_cutout;
}

void Set_Plate_Welds(const Joint_Geometry_Record* g, const Stiffener_Out& out)
{
    *out.a_f = g->plate_weld_flange;
    *out.a_w = g->plate_weld_web;
    *out.cutout = 0.0;
}

// The tension plate of a welded frame corner.
void Get_Corner_Tension_Plate(const Joint_Geometry_Record* g, int i, const Stiffener_Out& out)
{
    const Joint_Side_Record& s = g->side[i];
    const Profile_Record& c = g->column.profile;
    *out.present = 1;
    Copy_Plate(&g->tension_plate, out.plate);
    // In variant 2 the plate continues the column flange across the beam depth; otherwise it
    // continues the beam flange across the column depth. Thickness and width therefore come from
    // one member and the length from the other. A stored length is always replaced, for example by
    // 300 - 15 = 285 mm.
    if (g->variant == 2) {
        if (out.plate->T < PRESENT) out.plate->T = c.T_FO;
        if (out.plate->B < PRESENT) out.plate->B = c.B_FO;
        out.plate->L = s.joint_section.H - s.joint_section.T_FO;
    } else {
        if (out.plate->T < PRESENT) out.plate->T = s.beam.T_FO;
        if (out.plate->B < PRESENT) out.plate->B = s.beam.B_FO;
        out.plate->L = c.H - c.T_FO;
    }
    Set_Plate_Welds(g, out);
}

// The statically effective head plate.
void Get_Head_Plate(const Joint_Geometry_Record* g, const Stiffener_Out& out)
{
    const Profile_Record& c = g->column.profile;
    *out.present = 1;
    Copy_Plate(&g->tension_plate, out.plate);
    // Unlike the width, the thickness has no fallback: head_plate_thickness replaces the stored
    // one even when it is 0.
    out.plate->T = g->head_plate_thickness;
    if (out.plate->B < PRESENT) out.plate->B = c.B_FU;
    out.plate->L = c.H - c.T_FO - c.T_FU;
    Set_Plate_Welds(g, out);
}

// Room a fillet weld takes along the plate edge, its leg being the throat times the square root of
// 2. With t = 10, a throat of 4 gives 5.66 mm, while a throat of 10 reaches the plate thickness
// and gives 0, as does a missing weld.
double Fillet_Leg(double a, double t) { return a < THICKNESS_TOL || a > t - THICKNESS_TOL ? 0.0 : a * M_SQRT2; }

double Stiffener_Thickness(const Joint_Geometry_Record* g, int i, int flag, bool tension)
{
    int present = 0;
    double c = 0, a_f = 0, a_w = 0;
    Plate_Record plate;
    if (tension)
        Get_Tension_Stiffener_Plate(g, i, flag, &present, &c, &a_f, &a_w, &plate);
    else
        Get_Compression_Stiffener_Plate(g, i, flag, &present, &c, &a_f, &a_w, &plate);
    // A missing stiffener counts as 0 thick, so its term drops out of the length formulas.
    return present ? plate.T : 0.0;
}

// With beams on both sides the right one, block 0, is used.
int Selected_Side(const Joint_Geometry_Record* g) { return g->sides == JOINT_SIDE_LEFT ? 1 : 0; }

// The column web plate of a frame corner or column head; false where the beam-to-column rule holds.
bool Column_Web_Plate_Length_Corner(const Joint_Geometry_Record* g, int flag, double w, double* L)
{
    const Joint_Column_Record& col = g->column;
    const int j = Selected_Side(g);
    const Joint_Side_Record& s = g->side[j];
    const double T_c = Stiffener_Thickness(g, j, flag, false);
    double c = 1.0, t = 0.0;
    if (g->config == JOINT_COLUMN_HEAD) {
        // This angle comes back in radians, unlike the stored beam angles, so it is not multiplied
        // by DEG.
        const double a = Calc_Column_Head_Angle(g, 0);
        c = std::cos(a);
        t = std::tan(a);
    } else if (s.beam_inclined) {
        c = std::cos(s.beam_angle * DEG);
        t = std::tan(s.beam_angle * DEG);
    }
    const double h_w = col.profile.H - col.profile.T_FO - col.profile.T_FU;
    if (col.stiffeners > 0) {
        // Returning false sends the caller on to its general rule, spacing less one stiffener
        // thickness and two weld legs.
        if (g->variant == 1 && flag && !col.column_flag) return false;
        const double T_t = g->head_plate_effective ? Stiffener_Thickness(g, j, flag, true) : T_c;
        // The spacing runs between stiffener centres, so half a thickness and one weld leg come
        // off at each end. With column_flag both ends are divided by the cosine. Without it only
        // the upper end is, and the slope over half the web height comes off as well: h_w = 270
        // and t = 0.1 cost another 13.5 mm.
        if (col.column_flag)
            *L = col.stiffener_spacing - T_t / (2 * c) - w / c - T_c / (2 * c) - w / c;
        else
            *L = col.stiffener_spacing - T_t / (2 * c) - w / c - T_c / 2 - w - h_w * t / 2;
        return true;
    }
    // No column stiffeners here, so the plate is bounded by the tension plate alone: one thickness
    // and one weld leg come off the joint depth. In variant 1 a sloping end plate also takes its
    // thickness times the slope.
    if (g->config == JOINT_FRAME_CORNER && (g->variant == 2 || (g->variant == 1 && !flag))) {
        const double E = g->variant == 1 && s.joint_type == JOINT_END_PLATE ? s.end_plate.T * t : 0.0;
        const double T = Stiffener_Thickness(g, j, 0, true);
        *L = s.joint_section.H - E - T / c - w / c - h_w * t / 2;
        return true;
    }
    return false;
}

double Column_Web_Plate_Length(const Joint_Geometry_Record* g, int flag)
{
    const Joint_Column_Record& col = g->column;
    if (col.web_plate_count < 1) return 0.0;
    // The weld is judged against the real plate thickness, so a missing one is replaced by the
    // column web's before the leg is computed.
    const double t = col.web_plate.T >= PRESENT ? col.web_plate.T : col.profile.T_W;
    const double w = Fillet_Leg(col.web_plate_weld, t);
    double L = 0.0;
    // The corner and head rule has to come first, because the stiffener test below would otherwise
    // catch those cases too.
    if ((g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD) && Column_Web_Plate_Length_Corner(g, flag, w, &L))
        return L;
    if (col.stiffeners > 0) return col.stiffener_spacing - Stiffener_Thickness(g, Selected_Side(g), flag, false) - 2 * w;
    // Spans from the higher top edge to the lower bottom edge of the two beams. Depths of 300
    // right and 200 left give max(300, 250) = 300 for d = 50, and max(300, 150) + 50 = 350 for d =
    // -50.
    if (g->sides == JOINT_SIDES_BOTH) {
        const double d = g->side_offset;
        return std::max(g->side[0].joint_section.H, g->side[1].joint_section.H + d) - std::min(d, 0.0);
    }
    return g->side[Selected_Side(g)].joint_section.H;
}

double Beam_Web_Plate_Length(const Joint_Geometry_Record* g)
{
    const int j = Selected_Side(g);
    const Joint_Side_Record& s = g->side[j];
    if (s.web_plate_count < 1) return 0.0;
    // Without stiffeners nothing bounds the plate, so no thickness or weld leg is deducted.
    if (s.stiffeners <= 0) return s.stiffener_spacing;
    const double t = s.web_plate.T >= PRESENT ? s.web_plate.T : s.beam.T_W;
    const double w2 = 2.0 * Fillet_Leg(s.web_plate_weld, t);
    const double T = Stiffener_Thickness(g, j, 0, false);
    if (g->config == JOINT_FRAME_CORNER && g->variant == 2) {
        if (s.joint_type == JOINT_WELDED) {
            // The plates at the two ends may differ, so half of each is deducted: thicknesses of
            // 10 and 20 cost 15 mm. An effective head plate drops the tension term.
            const double T_t = g->head_plate_effective ? 0.0 : Stiffener_Thickness(g, j, 0, true);
            return s.stiffener_spacing - (T + T_t) / 2 - w2;
        }
        if (s.haunch_present) return s.stiffener_spacing * std::cos(s.beam_angle * DEG) - T - w2;
    }
    return s.stiffener_spacing - T - w2;
}

// Axis depth of one side for the beam axis offset (without the column term).
double Side_Axis_Depth(const Joint_Geometry_Record* g, const Joint_Side_Record& s, bool* column_term)
{
    // Dividing by the cosine turns a distance square to the beam into one measured along the
    // connection face.
    const double z = s.beam_inclined ? s.beam.Z_S / std::cos(s.beam_angle * DEG) : s.beam.Z_S;
    *column_term = true;
    if (!s.haunch_present) return z;
    // Haunches on both faces shift the axis by the haunch height without tilting it, so the caller
    // must not add its slope term across the column.
    if (s.haunch_both_faces) {
        *column_term = false;
        return z + Calc_Haunch_Height(s.haunch_length, s.beam_angle, s.haunch_angle, nullptr, 0);
    }
    if (g->config == JOINT_FRAME_CORNER && g->variant == 2) return z;
    return Calc_Member_Axis_Distance(&s, 0);
}

}  // namespace

// Only a d below -0.1 enlarges the offset: t = 15 gives 10 for d = -5, but 7.5 for d = 0 or d = 5.
double Calc_Flange_Centre_Offset(double t, double d) { return d < -PRESENT ? (t - d) / 2.0 : t / 2.0; }

double Calc_Column_Head_Angle(const Joint_Geometry_Record* g, int flag)
{
    if (!g || g->config != JOINT_COLUMN_HEAD || g->variant != 1 || g->sides != JOINT_SIDES_BOTH || flag) return 0.0;
    double N = g->side_offset;
    const Joint_Side_Record& s0 = g->side[0];
    const Joint_Side_Record& s1 = g->side[1];
    // A sloping beam rises or falls over the thickness of its end plate, so the height difference
    // is corrected to the column faces before the angle is taken.
    if (s0.joint_type == JOINT_END_PLATE && s0.beam_inclined) N -= s0.end_plate.T * std::tan(s0.beam_angle * DEG);
    if (s1.joint_type == JOINT_END_PLATE && s1.beam_inclined) N += s1.end_plate.T * std::tan(s1.beam_angle * DEG);
    // Radians: a difference of 30 over a column depth of 300 gives about 0.0997.
    return std::atan2(N, g->column.profile.H);
}

double Calc_Member_Depth_At_Face(const Joint_Side_Record* s, double x)
{
    if (s->beam_inclined || (s->haunch_present && !s->haunch_both_faces)) {
        const double a_b = s->beam_angle * DEG, a_v = s->haunch_angle * DEG;
        // The haunch adds its length times the difference of the slopes, and half its flange,
        // measured across the slope, comes off. H = 300, x = 0, a level beam, a 10 degree haunch
        // 500 long and a 10 mm flange give 300 - 5.1 + 88.2 = 383.1 mm. In the other cases x is
        // ignored.
        return (s->beam.H + x) / std::cos(a_b) - s->haunch_flange_thickness / (2.0 * std::cos(a_v)) +
               s->haunch_length * (std::tan(a_v) - std::tan(a_b));
    }
    return s->beam.H;
}

double Calc_Member_Axis_Distance(const Joint_Side_Record* s, int ignore_haunch)
{
    const double a_b = s->beam_angle * DEG;
    const double z = s->beam_inclined ? s->beam.Z_S / std::cos(a_b) : s->beam.Z_S;
    if (!s->haunch_present || s->haunch_both_faces || ignore_haunch) return z;
    // The axis of the haunched part follows the mean of the beam and haunch slopes. E is the part
    // of the haunch length that does not count towards its rise. For H = 300, Z_S = 150, L_v = 500
    // and angles of 0 and 10 degrees, E is 13.1 and the result 150 + 486.9 * 0.0875 = 192.6 mm.
    const double m = (s->haunch_angle + s->beam_angle) / 2.0 * DEG;
    const double delta = (s->haunch_angle - s->beam_angle) / 2.0 * DEG;
    const double E = (s->beam.H - s->beam.Z_S) * std::sin(m) / std::cos(delta);
    return z + (s->haunch_length - E) * (std::tan(m) - std::tan(a_b));
}

double Calc_Member_Height_Inclined(const Joint_Side_Record* s)
{
    const int type = s->beam.Shape_Type;
    double h = 0.0;
    // Any shape type not listed gives a height of 0. The angle itself is tested below rather than
    // beam_inclined, so that flag need not be set yet.
    if (type == 1 || Is_I_Profile_Type(type) || type == 11 || type == 15)
        h = s->beam.H;
    else if (type == 3)
        h = s->beam.B_FO;
    if (std::fabs(s->beam_angle) > PRESENT) h /= std::cos(s->beam_angle * DEG);
    return h;
}

double Calc_Haunch_Axis_Length(const Joint_Side_Record* side)
{
    const double a_b = side->beam_angle * DEG, a_v = side->haunch_angle * DEG;
    // With H - T_FU = 290, L_v = 500 and angles of 0 and 10 degrees this is 500 - 25.4 = 474.6 mm.
    return side->haunch_length -
           (side->beam.H - side->beam.T_FU) * std::sin((a_b + a_v) / 2) / std::cos((a_v - a_b) / 2);
}

double Calc_Haunch_Height(double L_v, double alpha_b, double alpha_v, char* text, size_t size)
{
    // A missing haunch returns 0 and leaves the text buffer untouched. The absolute value lets a
    // haunch flatter than the beam through, and its height is then negative.
    if (!(std::fabs(alpha_v - alpha_b) > PRESENT && L_v > PRESENT)) return 0.0;
    const double h_v = L_v * (std::tan(alpha_v * DEG) - std::tan(alpha_b * DEG));
    if (text && size > 0)
        std::snprintf(text, size,
                      "Voutenhöhe im Anschluss h\xCE\\v\xCEr = L\xCE\\v\xCEr%s(tan(\xBA\xCE\\v\xCEr) - "
                      "tan(\xBA\xCE\\b\xCEr)) = %.1lf mm",
                      OLI_Times_Sign, h_v);
    return h_v;
}

double Calc_Haunch_Angle(double L, double alpha, double h)
{
    if (!(L > PRESENT && h > PRESENT)) return 0.0;
    // Inverse of Calc_Haunch_Height: L = 500, alpha = 0 and h = 88.2 lead back to 10 degrees.
    // Missing input gives 0, not alpha.
    return std::atan(std::tan(alpha * DEG) + h / L) / DEG;
}

double Calc_Beam_Axis_Offset(const Joint_Geometry_Record* g)
{
    if (!g || g->sides != JOINT_SIDES_BOTH) return 0.0;
    const Profile_Record& c = g->column.profile;
    double A[2];
    for (int k = 0; k < 2; ++k) {
        const Joint_Side_Record& s = g->side[k];
        bool column_term = true;
        A[k] = Side_Axis_Depth(g, s, &column_term);
        if (!column_term) continue;
        // Mean of the two angles in radians, the halving being part of the 360. Without a haunch
        // both angles agree and this is the beam's own slope.
        const double half = (s.beam_angle + s.haunch_angle) * M_PI / 360.0;
        if (std::fabs(half) <= 0.001) continue;
        const double t_s = std::tan(half);
        if (s.joint_type == JOINT_END_PLATE) A[k] += s.end_plate.T * t_s;
        // Carries the axis on from the face to the column's centroid. That distance is H - Z_S for
        // the right beam and Z_S for the left one.
        A[k] += (k == 0 ? c.H - c.Z_S : c.Z_S) * t_s;
    }
    // Positive when the left axis lies lower. An offset of 50 with axis depths of 150 right and
    // 100 left gives 0, so the axes meet.
    return g->side_offset + A[1] - A[0];
}

double Calc_Flange_Outstand(const Profile_Record* p)
{
    // The narrower flange governs, and a web wider than the flange gives 0: (200 - 9) / 2 = 95.5
    // mm.
    return std::max(0.0, (std::min(p->B_FO, p->B_FU) - p->T_W) / 2.0);
}

double Calc_Free_Web_Height(const Profile_Record* p, double a, double t)
{
    const double t_eff = t < PRESENT ? p->T_W : t;
    const double d = Fillet_Leg(a, t_eff);
    double r_o = 0.0, r_u = 0.0;
    Get_Profile_Corner_Sizes(p, &r_o, &r_u, nullptr);
    // Corner radius and weld share the same corner, so only the larger counts. H = 300, flanges of
    // 15, radii of 27 and a weld leg of 5.66 leave 300 - 30 - 54 = 216 mm.
    return p->H - p->T_FO - p->T_FU - std::max(r_o, d) - std::max(r_u, d);
}

void Get_Tension_Stiffener_Plate(const Joint_Geometry_Record* g, int i, int mirrored, int* present, double* cutout,
                                 double* a_f, double* a_w, Plate_Record* plate)
{
    if (!present || !plate || !cutout || !a_f || !a_w) return;
    const Stiffener_Out out{present, cutout, a_f, a_w, plate};
    Clear_Stiffener_Out(out);
    if (!g || g->config == JOINT_BEAM_SPLICE || Is_Diagonal_Corner(g)) return;
    if (g->config == JOINT_COLUMN_HEAD && g->variant == 2) return;
    const Joint_Side_Record& s = g->side[i];
    const bool welded = s.joint_type == JOINT_WELDED;
    // A bolted variant 2 corner has no tension plate of its own and uses the beam stiffener. Two
    // half-width stiffeners become one plate across the web: 2 * 95.5 + 9 = 200 mm.
    if (g->config == JOINT_FRAME_CORNER && !welded && g->variant == 2) {
        Get_Compression_Stiffener_Plate(g, i, 0, present, cutout, a_f, a_w, plate);
        if (*present) {
            if (g->tension_plate.B < PRESENT) plate->B = 2.0 * plate->B + s.beam.T_W;
            plate->L = s.joint_section.H - s.joint_section.T_FO - (s.joint_type >= 1 ? s.joint_section.T_FU : 0.0);
        }
        return;
    }
    // In variant 1 a mirrored request skips this plate and ends at the general stiffener.
    if (g->config == JOINT_FRAME_CORNER && welded && (!mirrored || g->variant != 1)) {
        Get_Corner_Tension_Plate(g, i, out);
        return;
    }
    if (!mirrored && g->head_plate_effective) {
        Get_Head_Plate(g, out);
        return;
    }
    Get_General_Stiffener(g, i, out);
    const bool corner_or_head_1 = (g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD) && g->variant == 1;
    if (!corner_or_head_1) return;
    // True when the first bolt row is at least as far from the plate's top edge as the overhang
    // reaches: 60 against 60 counts, 50 does not. Cutout and welds are then reported as 0, while
    // the plate keeps its size.
    const bool row_below_overhang =
        s.joint_type == JOINT_END_PLATE && s.e_top > s.end_plate_overhang_top - THICKNESS_TOL;
    if (row_below_overhang || (g->config == JOINT_COLUMN_HEAD && welded)) *cutout = *a_f = *a_w = 0.0;
}

void Get_Compression_Stiffener_Plate(const Joint_Geometry_Record* g, int i, int mirrored, int* present,
                                     double* cutout, double* a_f, double* a_w, Plate_Record* plate)
{
    if (!present || !plate || !cutout || !a_f || !a_w) return;
    const Stiffener_Out out{present, cutout, a_f, a_w, plate};
    Clear_Stiffener_Out(out);
    if (!g || g->config == JOINT_BEAM_SPLICE || Is_Diagonal_Corner(g)) return;
    const Joint_Side_Record& s = g->side[i];
    if (g->config == JOINT_FRAME_CORNER && s.joint_type == JOINT_WELDED && g->variant == 1 && mirrored) {
        Get_Tension_Stiffener_Plate(g, i, 0, present, cutout, a_f, a_w, plate);
        // The tension plate spans the full width, but this getter reports one side of the web:
        // (200 - 9) / 2 = 95.5 mm.
        plate->B = (plate->B - g->column.profile.T_W) / 2.0;
        return;
    }
    if (!Is_Variant_2_Corner_Or_Head(g) && mirrored && g->head_plate_effective) {
        Get_Tension_Stiffener_Plate(g, i, 0, present, cutout, a_f, a_w, plate);
        return;
    }
    Get_General_Stiffener(g, i, out);
}

void Get_Web_Plate(const Joint_Geometry_Record* g, int i, int length_flag, int* present, double*, double*,
                   Plate_Record* plate, int beam_side)
{
    if (!present || !plate) return;
    *present = 0;
    Init_Plate(plate);
    if (!g || g->config == JOINT_BEAM_SPLICE || Is_Diagonal_Corner(g)) return;
    const bool corner_or_head = g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD;
    const Profile_Record* member;
    double a_s;
    if (beam_side) {
        // Variant 1 corners and heads have web plates only in the column, variant 2 only in the
        // beam; the other member reports none.
        if (corner_or_head && g->variant == 1) return;
        const Joint_Side_Record& s = g->side[i];
        *present = s.web_plate_count;
        Copy_Plate(&s.web_plate, plate);
        member = &s.beam;
        a_s = s.web_plate_weld;
    } else {
        if (corner_or_head && g->variant == 2) return;
        *present = g->column.web_plate_count;
        Copy_Plate(&g->column.web_plate, plate);
        member = &g->column.profile;
        a_s = g->column.web_plate_weld;
    }
    const double t_stored = plate->T;
    if (plate->T < PRESENT) plate->T = member->T_W;
    if (plate->B < PRESENT) plate->B = Calc_Free_Web_Height(member, a_s, t_stored);
    // Runs last because the plate's stored length takes precedence. The beam length ignores
    // length_flag.
    if (plate->L < PRESENT) plate->L = beam_side ? Calc_Web_Plate_Length(g, 0, 1) : Calc_Web_Plate_Length(g, length_flag, 0);
}

double Calc_Web_Plate_Length(const Joint_Geometry_Record* g, int mirrored, int mode)
{
    if (!g || g->config == JOINT_BEAM_SPLICE || Is_Diagonal_Corner(g)) return 0.0;
    double L = 0.0;
    if (mode == 0)
        L = Column_Web_Plate_Length(g, mirrored);
    else if (mode == 1)
        L = Beam_Web_Plate_Length(g);
    // Deductions larger than the spacing give 0 instead of a negative length, as does an unknown
    // mode.
    return L < 0.0 ? 0.0 : L;
}
