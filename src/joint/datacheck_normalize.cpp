// Silent corrections of the joint data check: what a configuration or side type cannot carry is
// reset, angles limited, end-plate length and edge distances derived, bolt-row arrays completed
// and weld kinds and angles set, so that every later step reads one normalised form.
#include <algorithm>
#include <cmath>

#include "component/component_names.h"
#include "fastener/bolt_calc.h"
#include "fastener/bolt_tables.h"
#include "joint/datacheck_internal.h"
#include "material/plate.h"
#include "joint/joint_geometry.h"

namespace {

constexpr double DEG = M_PI / 180.0;
// The limit keeps the cosine of the beam angle well above zero, so lengths divided by it stay
// bounded: at 70 degrees the factor is about 2.9.
constexpr double MAX_BEAM_ANGLE = 70.0;   // degrees

void Clamp(double* x, double lo, double hi) { *x = std::clamp(*x, lo, hi); }

void Drop_Thin_Beam_Stiffeners(Joint_Side_Record* s)
{
    if (s->stiffeners > 0 && Is_Small_Positive(s->stiffener_plate.T)) s->stiffeners = 0;
}

// A joint with two sides, a column with web plates or without stiffeners has no intermediate
// column stiffeners.
void Apply_Count_Rule(const Joint_Geometry_Record* g, Joint_Side_Record* s)
{
    if (g->column.stiffeners <= 0 || g->column.web_plate_count > 0 || g->sides == JOINT_SIDES_BOTH)
        s->intermediate_stiffener_count = 0;
}

// The flag survives only if the head plate is thicker than 0.1 and the given side has an end
// plate. A column head of variant 1 calls this for both sides, so one side without an end plate
// clears the flag for the whole joint.
void Keep_Effective_Head_Plate_If_End_Plate(Joint_Geometry_Record* g, const Joint_Side_Record* s)
{
    if (!(g->head_plate_thickness > 0.1 && s->joint_type == JOINT_END_PLATE)) g->head_plate_effective = 0;
}

void Normalize_Splice_Prologue(Joint_Geometry_Record* g)
{
    Joint_Side_Record* s = &g->side[0];
    g->sides = JOINT_SIDE_RIGHT;
    s->beam_endplate_splice = 0;
    Clamp(&s->beam_angle, -MAX_BEAM_ANGLE, MAX_BEAM_ANGLE);
    s->rib = 0;
    // The conversion has to come before the next test, so that a side that came in with flange
    // cleats also loses its intermediate plate.
    if (s->joint_type == JOINT_FLANGE_CLEATS) s->joint_type = JOINT_END_PLATE;
    if (s->joint_type == JOINT_END_PLATE) g->intermediate_plate.T = 0;
    if (s->joint_type == JOINT_COVER_PLATES) {
        s->web_plate_count = 0;
        s->stiffeners = 0;
        // The haunch is reset together with the beam angle, so a cover-plate splice is always a
        // straight one for the steps that follow.
        s->haunch_angle = s->beam_angle = 0;
        g->intermediate_plate.T = 0;
    } else {
        Drop_Thin_Beam_Stiffeners(s);
    }
    s->beta_j = 0;
}

void Normalize_Beam_To_Column_Prologue(Joint_Geometry_Record* g)
{
    if (g->column.stiffeners > 1) g->column.stiffeners = 1;
    // A side that the joint does not have keeps its input values; the limits apply to the present
    // ones.
    for (int k = 0; k < 2; ++k) {
        if (!Has_Joint_Side(g, k)) continue;
        Joint_Side_Record* s = &g->side[k];
        s->beam_endplate_splice = 0;
        Clamp(&s->beam_angle, -MAX_BEAM_ANGLE, MAX_BEAM_ANGLE);
        s->thermal_layer = 0;
        // The flag is cleared here for an end plate under a missing head plate; other joint types
        // leave it as it came in.
        if (s->joint_type == JOINT_END_PLATE && g->head_plate_thickness < 0.1) g->head_plate_effective = 0;
        Drop_Thin_Beam_Stiffeners(s);
        Apply_Count_Rule(g, s);
    }
    g->intermediate_plate.T = 0;
}

void Normalize_Frame_Corner_Variant(Joint_Geometry_Record* g, Joint_Side_Record* s)
{
    // Variants 2 and 3 take beam angles from 0 to 70 degrees, so a negative one becomes 0. The
    // remaining variant leaves the angle alone, because the prologue has already limited the
    // number to 1..3.
    if (g->variant == 2) {
        Clamp(&s->beam_angle, 0, MAX_BEAM_ANGLE);
        if (s->joint_type == JOINT_WELDED) s->haunch_angle = s->beam_angle;
        g->head_plate_effective = 0;
        g->intermediate_plate.T = 0;
    } else if (g->variant == 3) {
        Clamp(&s->beam_angle, 0, MAX_BEAM_ANGLE);
        // The diagonal variant ties the haunch to the beam for both joint types, whereas variant 2
        // does so for a welded side alone.
        s->haunch_angle = s->beam_angle;
        g->head_plate_effective = 0;
        if (s->joint_type == JOINT_END_PLATE) g->intermediate_plate.T = 0;
        if (s->joint_type == JOINT_WELDED) {
            s->flange_weld_mode = 2;
            // A welded diagonal corner entered without a plate gets one as thick as the beam web,
            // which Normalize_Diagonal_Intermediate_Plate then sizes.
            if (g->intermediate_plate.T < 0.1) g->intermediate_plate.T = s->beam.T_W;
        }
    } else {
        Keep_Effective_Head_Plate_If_End_Plate(g, s);
        g->intermediate_plate.T = 0;
    }
}

void Normalize_Frame_Corner_Prologue(Datacheck_Context& c)
{
    Joint_Geometry_Record* g = c.g;
    // A frame corner has a single beam. If both sides are requested the right one wins, and the
    // index below depends on that choice having been made.
    if (g->sides == JOINT_SIDES_BOTH) g->sides = JOINT_SIDE_RIGHT;
    // Out-of-range numbers move to the nearest end: 0 becomes 1 and 7 becomes 3.
    g->variant = std::clamp(g->variant, 1, 3);
    if (g->column.stiffeners > 0) {
        g->column.stiffener_plate.L = 0;
        if (c.flag && g->variant == 1) g->column.column_flag = 1;
    }
    // The right side is stored at index 0 and the left one at index 1.
    const int k = g->sides == JOINT_SIDE_LEFT ? 1 : 0;
    Joint_Side_Record* s = &g->side[k];
    s->bolts_per_row = 2;
    s->thermal_layer = 0;
    // This relies on the numeric order of the joint types: every type above the end plate is
    // turned into an end plate.
    if (s->joint_type > JOINT_END_PLATE) s->joint_type = JOINT_END_PLATE;
    if (s->joint_type == JOINT_END_PLATE) s->beam_endplate_splice = 0;
    Normalize_Frame_Corner_Variant(g, s);
    Drop_Thin_Beam_Stiffeners(s);
    Apply_Count_Rule(g, s);
    s->beta_j = 0;
    Copy_Joint_Side_Local(s, &g->side[1 - k]);
    if (g->column.web_plate_count > 0 && g->column.stiffeners == 2) g->column.stiffeners = 1;
}

void Normalize_Column_Head_Prologue(Joint_Geometry_Record* g)
{
    // The side count follows from the variant, so this reset has to be done first: an entry of 4
    // becomes variant 1 and then has two sides.
    if (g->variant >= 3) g->variant = 1;
    g->sides = g->variant == 1 ? JOINT_SIDES_BOTH : JOINT_SIDE_RIGHT;
    for (int k = 0; k < 2; ++k) {
        if (!Has_Joint_Side(g, k)) continue;
        Joint_Side_Record* s = &g->side[k];
        s->bolts_per_row = 2;
        s->thermal_layer = 0;
        if (s->joint_type == JOINT_FLANGE_CLEATS) s->joint_type = JOINT_END_PLATE;
        s->beam_endplate_splice = 0;
        if (g->variant == 2) {
            Clamp(&s->beam_angle, -MAX_BEAM_ANGLE, MAX_BEAM_ANGLE);
            // An inclined beam hands its angle to the haunch. A practically level one has no angle
            // to hand on and is marked as haunched on both faces instead, a mark that
            // Normalize_Side_Haunch_Faces keeps for this variant.
            if (std::fabs(s->beam_angle) > 0.001)
                s->haunch_angle = s->beam_angle;
            else
                s->haunch_both_faces = 1;
            g->head_plate_effective = 0;
        } else if (g->variant == 1) {
            Keep_Effective_Head_Plate_If_End_Plate(g, s);
        } else {
            g->head_plate_effective = 0;
        }
        Drop_Thin_Beam_Stiffeners(s);
        Apply_Count_Rule(g, s);
        s->beta_j = 0;
    }
    if (g->variant == 2) g->head_plate_thickness = 0;
    g->intermediate_plate.T = 0;
    if (g->column.web_plate_count > 0 && g->column.stiffeners == 2) g->column.stiffeners = 1;
}

// Sets the intermediate_stiffeners flag that tells whether a side has intermediate column
// stiffeners. It is cleared first and set again only at the end, so each early return leaves it at
// 0.
void Normalize_Intermediate_Column_Stiffeners(Datacheck_Context& c, Joint_Side_Record* s)
{
    const Joint_Geometry_Record* g = c.g;
    const Joint_Column_Record& col = g->column;
    s->intermediate_stiffeners = 0;
    if (col.stiffeners <= 0 || s->intermediate_stiffener_count < 1) return;
    // Clear height of the column web between the flanges.
    const double h_w = col.profile.H - col.profile.T_FO - col.profile.T_FU;
    double& l = s->intermediate_stiffener_length;
    // A stiffener that would end within one cutout of the far flange is made full height; one
    // shorter than two cutouts gets length 0. With h_w = 270 and a cutout of 20, a length of 255
    // becomes 270 and one of 30 becomes 0.
    if (l > h_w - col.stiffener_cutout + 0.001) l = h_w;
    if (l < 2.0 * col.stiffener_cutout) l = 0;
    if (Is_Small_Positive(s->intermediate_stiffener_thickness)) {
        s->intermediate_stiffener_count = 0;
        return;
    }
    // Frame corners and column heads take these stiffeners in variant 1 alone, and a position that
    // is not positive leaves the flag at 0.
    const bool variant_1 = (g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD) && g->variant == 1;
    if ((g->config == JOINT_BEAM_TO_COLUMN || variant_1) && s->intermediate_stiffener_position > 0.001)
        s->intermediate_stiffeners = 1;
}

// The beam_inclined flag decides, not the angle: without it a leftover angle value has no effect,
// giving tangent 0 and cosine 1.
double Tan_Alpha(const Joint_Side_Record* s) { return s->beam_inclined ? std::tan(s->beam_angle * DEG) : 0.0; }
double Cos_Alpha(const Joint_Side_Record* s) { return s->beam_inclined ? std::cos(s->beam_angle * DEG) : 1.0; }

// e_1', the distance of the first row to the free column end, by side type and configuration.
void Normalize_E1_Column(Datacheck_Context& c, Joint_Side_Record* s)
{
    const Joint_Geometry_Record* g = c.g;
    double& e1 = s->e1_column;
    const double e_o = s->e_top;
    if (s->joint_type == JOINT_END_PLATE) {
        if (g->config == JOINT_BEAM_TO_COLUMN) {
            // Up to 0.5 the entry counts as 0. A larger one is raised to at least e_top, since a
            // smaller distance would let the end plate stand above the column end.
            if (e1 <= 0.5) e1 = 0;
            else if (e1 < e_o) e1 = e_o;
        } else if (g->config == JOINT_FRAME_CORNER && g->variant == 1) {
            // Without the caller's flag the slope across the column flange is taken off: e_top =
            // 60, 10 degrees and a flange of 15 give 60 - 0.176 * 15 = 57.4.
            e1 = c.flag ? e_o : e_o - Tan_Alpha(s) * g->column.profile.T_FU;
        } else if (g->config == JOINT_COLUMN_HEAD && g->variant == 1) {
            // The overhang is taken off only if more than 0.1 remains, otherwise e_top is used
            // whole: 60 with an overhang of 40 gives 20, but 40 with an overhang of 40 stays 40.
            e1 = e_o > s->end_plate_overhang_top + 0.1 ? e_o - s->end_plate_overhang_top : e_o;
        } else if (g->config == JOINT_FRAME_CORNER && g->variant == 2) {
            e1 = e_o;
        } else if ((g->config == JOINT_FRAME_CORNER && g->variant == 3) ||
                   (g->config == JOINT_COLUMN_HEAD && g->variant == 2)) {
            e1 = 0;
        }
    } else if (s->joint_type == JOINT_WELDED) {
        if (g->config == JOINT_COLUMN_HEAD && g->variant == 1)
            e1 = 0.1;
        else if (g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD)
            e1 = 0;
        else if (g->config == JOINT_BEAM_TO_COLUMN && e1 < 0.1)
            e1 = 0;
    }
}

// Height by which a side's connecting part rises above its beam's top edge.
double Rise_Above_Beam(const Joint_Side_Record& s)
{
    if (s.joint_type == JOINT_END_PLATE) return s.end_plate_overhang_top;
    if (s.joint_type == JOINT_FLANGE_CLEATS) return s.cleat_profile.B_FO;
    return 0.0;
}

// Both sides of a beam-to-column joint see the same free column end.
void Carry_Column_End_To_Side_1(Joint_Geometry_Record* g)
{
    Joint_Side_Record& s0 = g->side[0];
    Joint_Side_Record& s1 = g->side[1];
    double& e0 = s0.e1_column;
    double& e1 = s1.e1_column;
    const double eo0 = s0.e_top, eo1 = s1.e_top, dz = g->side_offset;
    const double h0 = Rise_Above_Beam(s0), h1 = Rise_Above_Beam(s1);
    const bool welded0 = s0.joint_type == JOINT_WELDED, welded1 = s1.joint_type == JOINT_WELDED;
    if (welded0) {
        if (e0 <= 0.001) {
            e0 = e1 = 0;
            return;
        }
        // At first this is the depth of the top of side 1's connecting part; for a bolted side the
        // distance to its first row is added below. For example e0 = 100, dz = 30 and h1 = 70 give
        // 60, and with eo1 = 40 the result is 100.
        e1 = e0 + dz - h1;
        if (e1 < 0.1)
            e0 = e1 = 0;
        else if (!welded1)
            e1 += eo1;
        return;
    }
    if (welded1) {
        if (e0 <= 0.001) {
            e0 = e1 = 0;
            return;
        }
        // A first row closer than its own edge distance would put the plate of side 0 above the
        // column end, so it is moved down to e_top.
        if (e0 < eo0) {
            if (eo0 <= 0.001) {
                e0 = e1 = 0;
                return;
            }
            e0 = eo0;
        }
        // Side 1 has no bolt row, so the result is the depth of its beam edge, with neither a rise
        // nor an edge distance of its own.
        e1 = dz - eo0 + e0 + h0;
        return;
    }
    if (e0 <= 0.001 || (e0 < eo0 && eo0 <= 0.001)) {
        e0 = e1 = 0;
        return;
    }
    if (e0 < eo0) e0 = eo0;
    // From row 0 up to its plate edge, down to beam 0, across the offset to beam 1, up to its
    // plate edge and down to its first row. With e0 = 100, eo0 = 50, eo1 = 40, dz = 30 and equal
    // rises, x = 120.
    const double x = e0 - h1 + h0 - eo0 + eo1 + dz;
    if (x >= eo1) {
        e1 = x;
        return;
    }
    // Plate 1 would stand above the column end, so it is set flush with it and side 0 is worked
    // out backwards. With eo0 = 50, eo1 = 40, dz = -80 and equal rises, an e0 of 100 gives x = 10;
    // the pair then becomes e1 = 40 and e0 = 130.
    e1 = eo1;
    if (eo1 > 0.001) e0 = eo0 - dz + h1 - h0;
    if (eo1 <= 0.001 || e0 < eo0) e0 = e1 = 0;
}

void Normalize_Column_Web_Plate(Joint_Geometry_Record* g)
{
    Joint_Column_Record& col = g->column;
    if (col.web_plate_count <= 0) return;
    col.web_plate.B = 0;
    Copy_Material_For_Thickness(&col.profile.Material, &col.web_plate.Material, col.web_plate.T);
    if (col.stiffeners > 0) col.web_plate.L = 0;
    // A weld entered for a plate without thickness takes the column web thickness, but only if the
    // web-plate check is switched on.
    if (g->opt_check_web_plates && col.web_plate_weld > 0.001 && col.web_plate.T < 0.1)
        col.web_plate_weld = col.profile.T_W;
}

void Normalize_Corner_Beam_Web_Plate(Joint_Geometry_Record* g, Joint_Side_Record* s)
{
    if (s->web_plate_count <= 0) return;
    // The substitute thickness serves the material lookup alone; the plate's own thickness stays
    // as entered, which the weld rule below still tests.
    const double t = s->web_plate.T > 0.001 ? s->web_plate.T : s->beam.T_W;
    Copy_Material_For_Thickness(&s->beam.Material, &s->web_plate.Material, t);
    s->web_plate.B = 0;
    if (s->stiffeners > 0) s->web_plate.L = 0;
    if (g->opt_check_web_plates && s->web_plate_weld > 0.001 && s->web_plate.T < 0.1)
        s->web_plate_weld = s->beam.T_W;
}

void Normalize_Splice_Intermediate_Plate(Joint_Geometry_Record* g, const Joint_Side_Record* s)
{
    Plate_Record& p = g->intermediate_plate;
    // Clearing all three dimensions leaves no stale size behind a missing plate.
    // Normalize_Side_Welds draws the same line at 0.1 when it chooses between butt and fillet
    // welds.
    if (p.T <= 0.1) {
        p.T = p.B = p.L = 0;
        return;
    }
    const Profile_Record& j = s->joint_section;
    p.B = std::max(j.B_FO, j.B_FU);
    // With a haunch the lower flange of the beam itself may be wider than those of the joint
    // section, and the plate must cover both.
    if (s->haunch_present) p.B = std::max(p.B, s->beam.B_FU);
    p.L = g->intermediate_overhang_top + g->intermediate_overhang_bottom + j.H;
}

struct Diagonal_Angles {
    double phi, gamma;           // radians
};

// phi is the angle between the diagonal cut and the beam's cross-section, gamma what remains of
// the right angle after the beam slope and phi. Beam and column both 300 deep give 45 and 45
// degrees for a level beam, and 40 and 40 for one inclined by 10 degrees. The beam depth must not
// be 0, as it is the divisor.
Diagonal_Angles Calc_Diagonal_Angles(const Joint_Geometry_Record* g, const Joint_Side_Record* s)
{
    const double theta = s->beam_inclined ? s->beam_angle * DEG : 0.0;
    const double h_b = s->beam.H, h_c = g->column.profile.H;
    const double phi = std::atan((h_c / std::cos(theta) - std::tan(theta) * h_b) / h_b);
    return {phi, M_PI / 2 - theta - phi};
}

void Normalize_Diagonal_Intermediate_Plate(Joint_Geometry_Record* g, Joint_Side_Record* s)
{
    Plate_Record& p = g->intermediate_plate;
    if (p.T <= 0.1) {
        p.T = p.B = p.L = 0;
        return;
    }
    const Diagonal_Angles a = Calc_Diagonal_Angles(g, s);
    s->end_plate_angle = a.gamma / DEG;
    // The top overhang may be negative, down to the slant of the plate thickness, while the bottom
    // one has a positive minimum from half the thickness. For T = 20 and both angles 45 degrees
    // the limits are -20 and 10.
    g->intermediate_overhang_top = std::max(g->intermediate_overhang_top, -p.T * std::tan(a.phi));
    g->intermediate_overhang_bottom = std::max(g->intermediate_overhang_bottom, p.T / 2 * std::tan(a.gamma));
    p.L = s->beam.H / std::cos(a.phi) + g->intermediate_overhang_top + g->intermediate_overhang_bottom;
    const Profile_Record& c = g->column.profile;
    p.B = std::max({c.B_FO, c.B_FU, s->beam.B_FO, s->beam.B_FU});
}

// The end-plate length h_p: overhangs not deeper into the flanges than 0.8 t_f.
void Normalize_End_Plate_Length(const Joint_Geometry_Record* g, Joint_Side_Record* s)
{
    double& h_po = s->end_plate_overhang_top;
    double& h_pu = s->end_plate_overhang_bottom;
    const Profile_Record& c = g->column.profile;
    const bool variant_2 = (g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD) && g->variant == 2;
    if (variant_2) {
        h_po = std::max(h_po, -0.8 * c.T_FO);
        h_pu = std::max(h_pu, -0.8 * c.T_FU);
        // In this variant the plate lies across the column section, so its length and both
        // overhang limits come from the column, stretched by the slope: a depth of 300 at 10
        // degrees gives 304.6 plus the overhangs.
        double h_p = c.H / Cos_Alpha(s) + h_po + h_pu;
        if (s->haunch_present) {
            // A column head counts the haunch length twice, once stretched by the slope and once
            // as entered: 200 at 10 degrees adds 203.1 + 200.
            h_p += s->haunch_length / Cos_Alpha(s);
            if (g->config == JOINT_COLUMN_HEAD) h_p += s->haunch_length;
        }
        s->end_plate.L = h_p;
        return;
    }
    if (g->config == JOINT_FRAME_CORNER && g->variant == 3) {
        const Diagonal_Angles a = Calc_Diagonal_Angles(g, s);
        h_po = std::max(h_po, -s->end_plate.T * std::tan(a.phi));
        // The end plate uses its full thickness for the lower limit, unlike the welded
        // intermediate plate with its half.
        h_pu = std::max(h_pu, s->end_plate.T * std::tan(a.gamma));
        // Stored in degrees.
        s->end_plate_angle = a.gamma / DEG;
        s->end_plate.L = s->beam.H / std::cos(a.phi) + h_po + h_pu;
        return;
    }
    // A negative overhang ends the plate inside the flange: with a flange of 15 it may go down to
    // -12. The limits must be applied before the length is summed from them.
    h_po = std::max(h_po, -0.8 * s->beam.T_FO);
    h_pu = std::max(h_pu, -0.8 * s->beam.T_FU);
    s->end_plate.L = h_po + h_pu + s->joint_section.H;
}

// Without individual rows the entered group sizes are merely capped at the row count. With them,
// the shear groups either take the rows left over by tension or, with automatic grouping, all four
// groups hold every row.
void Normalize_Row_Groups(const Joint_Geometry_Record* g, Joint_Side_Record* s)
{
    const int n = s->rows;
    if (!g->opt_rows_individually) {
        for (int* r : {&s->tension_rows_top, &s->tension_rows_bottom, &s->shear_rows_top, &s->shear_rows_bottom})
            *r = std::min(*r, n);
    } else if (!g->opt_auto_bolt_groups) {
        // At least one row stays in shear: of 4 rows with 1 in tension 3 remain, and with all 4 in
        // tension the result is still 1.
        s->shear_rows_top = std::max(1, n - s->tension_rows_top);
        s->shear_rows_bottom = std::max(1, n - s->tension_rows_bottom);
    } else {
        s->tension_rows_top = s->tension_rows_bottom = s->shear_rows_top = s->shear_rows_bottom = n;
    }
}

// A missing pitch repeats the one before it; the first pitch is never filled.
void Fill_Missing_Pitches(Joint_Side_Record* s)
{
    // Going upwards lets one value run on through several gaps: 80, 0, 0 for four rows becomes 80,
    // 80, 80. If the first pitch is 0, the gaps directly after it stay 0.
    for (int i = 1; i < s->rows - 1; ++i)
        if (s->row_pitch[i] < 0.1) s->row_pitch[i] = s->row_pitch[i - 1];
}

// n rows have n - 1 pitches, so a single row gives 0.
double Sum_Pitches(const Joint_Side_Record* s)
{
    double sum = 0;
    for (int i = 0; i < s->rows - 1; ++i) sum += s->row_pitch[i];
    return sum;
}

// With two bolts per row each used row is forced to 2 bolts and flagged. Otherwise the entered
// counts stay, and a row that does not hold 4 keeps its own flag. Places beyond the used rows get
// uniform defaults, so no old entries remain there.
void Complete_Row_Arrays(Joint_Side_Record* s)
{
    const int n = s->rows;
    for (int i = 0; i < n; ++i) {
        if (s->bolts_per_row == 2) {
            s->row_bolts[i] = 2;
            s->row_flag[i] = 1;
        } else if (s->row_bolts[i] == 4) {
            s->row_flag[i] = 1;
        }
    }
    for (int i = n; i < JOINT_MAX_ROWS; ++i) {
        s->row_bolts[i] = s->bolts_per_row;
        s->row_flag[i] = 1;
    }
    // The last pitch in use has index n - 2, so clearing starts at n - 1.
    for (int i = std::max(n - 1, 0); i < JOINT_MAX_ROWS; ++i) s->row_pitch[i] = 0;
}

void Set_Fillet_90(Weld_Record* w)
{
    w->Type = WELD_FILLET;
    w->Angle = 90.0;
}

void Set_Butt_0(Weld_Record* w)
{
    w->Type = WELD_BUTT;
    w->Angle = 0.0;
}

void Set_Full_Penetration(Joint_Side_Record* s)
{
    // Only weld mode 1 marks full penetration; the three welds of a side always share the same
    // value.
    const int full = s->flange_weld_mode == 1 ? 1 : 0;
    s->weld_flange_top.Full_Penetration = s->weld_web.Full_Penetration = s->weld_flange_bottom.Full_Penetration = full;
}

void Set_All_Welds(Joint_Side_Record* s, void (*set)(Weld_Record*))
{
    set(&s->weld_flange_top);
    set(&s->weld_web);
    set(&s->weld_flange_bottom);
}

}  // namespace

double Get_Bolt_Nominal_Diameter(const Bolt_Record* bolt) { return Get_Bolt_Diameter(bolt->Size_Index, bolt->D, 0); }

void Normalize_Prologue(Datacheck_Context& c)
{
    Joint_Geometry_Record* g = c.g;
    // Every row array holds 20 places; a count outside 1..20 would index past them.
    for (Joint_Side_Record& s : g->side) s.rows = std::clamp(s.rows, 1, JOINT_MAX_ROWS);
    if (g->bolt_group_mode == 1) g->bolt_group_mode = 2;
    switch (g->config) {
    case JOINT_BEAM_SPLICE: Normalize_Splice_Prologue(g); break;
    case JOINT_BEAM_TO_COLUMN: Normalize_Beam_To_Column_Prologue(g); break;
    case JOINT_FRAME_CORNER: Normalize_Frame_Corner_Prologue(c); break;
    case JOINT_COLUMN_HEAD: Normalize_Column_Head_Prologue(g); break;
    default: break;
    }
    // Comes after the switch because the prologues may change the number of sides; an offset
    // between two beams has no meaning with a single one.
    if (g->sides != JOINT_SIDES_BOTH) g->side_offset = 0;
}

void Normalize_Column_Part(Datacheck_Context& c)
{
    Joint_Geometry_Record* g = c.g;
    for (int k = 0; k < 2; ++k) {
        if (!Has_Joint_Side(g, k)) continue;
        Normalize_Intermediate_Column_Stiffeners(c, &g->side[k]);
        Normalize_E1_Column(c, &g->side[k]);
    }
    // Needs the loop above to be finished, as it starts from side 0's corrected distance and
    // replaces the one of side 1.
    if (g->config == JOINT_BEAM_TO_COLUMN && g->sides == JOINT_SIDES_BOTH) Carry_Column_End_To_Side_1(g);
    if (g->config == JOINT_COLUMN_HEAD && g->variant == 1) {
        const bool welded = (Has_Joint_Side(g, 0) && g->side[0].joint_type == JOINT_WELDED) ||
                            (Has_Joint_Side(g, 1) && g->side[1].joint_type == JOINT_WELDED);
        // One welded side is enough to drop the head plate's effect and the tension plate for both
        // sides.
        if (welded) {
            if (g->head_plate_thickness > 0.1) g->head_plate_effective = 0;
            g->tension_plate.T = g->tension_plate.B = 0;
        }
    }
    Normalize_Column_Web_Plate(g);
    if (g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD)
        for (int k = 0; k < 2; ++k)
            if (Has_Joint_Side(g, k)) Normalize_Corner_Beam_Web_Plate(g, &g->side[k]);
}

void Normalize_Side_Cleat_Angles(Joint_Side_Record* s)
{
    if (s->joint_type != JOINT_FLANGE_CLEATS) return;
    s->joint_angle = s->haunch_angle = s->beam_angle = 0;
}

void Normalize_Side_Haunch_Faces(const Joint_Geometry_Record* g, Joint_Side_Record* s)
{
    // The column head of variant 2 has to be kept, since its prologue sets this flag itself for a
    // level beam.
    const bool keep = g->config == JOINT_BEAM_TO_COLUMN || (g->config == JOINT_COLUMN_HEAD && g->variant == 2);
    if (!keep) s->haunch_both_faces = 0;
}

// After the beam check: intermediate plates, end-plate length, rows, pitches and edge distances.
void Normalize_Side_Geometry(Datacheck_Context& c, int k)
{
    Joint_Geometry_Record* g = c.g;
    Joint_Side_Record* s = &g->side[k];
    if (s->joint_type == JOINT_WELDED && g->config == JOINT_BEAM_SPLICE) Normalize_Splice_Intermediate_Plate(g, s);
    if (s->joint_type == JOINT_WELDED && g->config == JOINT_FRAME_CORNER && g->variant == 3)
        Normalize_Diagonal_Intermediate_Plate(g, s);
    if (s->joint_type == JOINT_END_PLATE) {
        Normalize_End_Plate_Length(g, s);
        Normalize_Row_Groups(g, s);
        Fill_Missing_Pitches(s);
        // Uses the plate length and the completed pitches, so it must follow the calls above: a
        // length of 440 with e_top = 50 and three pitches of 100 leaves 90. The result is not
        // limited and turns negative when the rows do not fit.
        s->e_bottom = s->end_plate.L - s->e_top - Sum_Pitches(s);
        // Clear width between the inner bolts: B = 300 and e2 = 50 leave 200 with two bolts per
        // row, and 80 with four bolts at w2 = 60.
        s->free_plate_width = s->end_plate.B - 2.0 * s->e2 - (s->bolts_per_row == 4 ? 2.0 * s->w2 : 0.0);
    }
    if (s->joint_type >= JOINT_END_PLATE) Complete_Row_Arrays(s);
}

// e_2 leaves room for the beam web and the washer: e_2 <= (b_p - t_wb - d_w)/2.
void Normalize_Side_Edge_Distance(Joint_Side_Record* s)
{
    if (s->joint_type != JOINT_END_PLATE) return;
    // With a plate 200 wide, a web of 9 and a washer of 30 the limit is 80.5, so an e2 of 90 is
    // cut to that and one of 50 stays.
    s->e2 = std::min(s->e2, (s->end_plate.B - s->beam.T_W - s->bolt.D_P) / 2.0);
}

// Every weld first gets its basic kind and angle, then flange welds thicker than 0.1 are turned by
// the slopes. The diagonal case reads end_plate_angle, so Normalize_Side_Geometry has to run
// before.
void Normalize_Side_Welds(const Joint_Geometry_Record* g, Joint_Side_Record* s)
{
    const double a_o = s->weld_flange_top.A, a_u = s->weld_flange_bottom.A;
    const double a_b = s->beam_angle, a_v = s->haunch_angle;
    const bool welded = s->joint_type == JOINT_WELDED;
    const bool with_plate = g->intermediate_plate.T > 0.1;
    if (welded && g->config == JOINT_BEAM_SPLICE) {
        if (!with_plate) {
            Set_All_Welds(s, Set_Butt_0);
        } else {
            Set_All_Welds(s, Set_Fillet_90);
            if (a_o > 0.1 && s->beam_inclined) s->weld_flange_top.Angle = 90.0 - a_b;
            // For a beam at 10 degrees this gives 100, and with a haunch at 25 degrees 90 + 10 +
            // 15 = 115, so an inclined beam's own slope cancels out when there is a haunch.
            if (a_u > 0.1)
                s->weld_flange_bottom.Angle =
                    90.0 + (s->beam_inclined ? a_b : 0.0) + (s->haunch_present ? a_v - a_b : 0.0);
        }
        Set_Full_Penetration(s);
    } else if (welded && g->config == JOINT_FRAME_CORNER && g->variant == 3) {
        if (!with_plate) {
            Set_All_Welds(s, Set_Butt_0);
        } else {
            Set_All_Welds(s, Set_Fillet_90);
            // Top and bottom angles add up to 180 degrees: a beam at 10 and a plate angle of 40
            // give 50 and 130.
            if (a_o > 0.1) s->weld_flange_top.Angle = a_b + s->end_plate_angle;
            if (a_u > 0.1) s->weld_flange_bottom.Angle = 180.0 - (a_b + s->end_plate_angle);
        }
        Set_Full_Penetration(s);
    } else {
        Set_All_Welds(s, Set_Fillet_90);
        if (s->joint_type <= JOINT_END_PLATE) {
            if (a_o > 0.1) {
                if (s->beam_inclined) s->weld_flange_top.Angle = 90.0 - a_b;
                // The haunch slope replaces the beam slope at the top too: an inclined beam at 10
                // with a haunch at 25 gives 80 + 10 - 25 = 65.
                if (s->haunch_present && s->haunch_both_faces) s->weld_flange_top.Angle += a_b - a_v;
            }
            if (a_u > 0.1) {
                if (s->beam_inclined) s->weld_flange_bottom.Angle += a_b;
                if (s->haunch_present) s->weld_flange_bottom.Angle += a_v - a_b;
            }
        }
    }
    // Runs last so that the weld records are handed over with their final kinds and angles.
    if (s->joint_type <= JOINT_FLANGE_CLEATS)
        for (Weld_Record* w : {&s->weld_web, &s->weld_flange_top, &s->weld_flange_bottom})
            Check_Weld(w, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

// A packing plate of 0 takes 4 d; a given one is at least as wide and long as the washer.
void Normalize_Side_Packing_Plate(Joint_Side_Record* s)
{
    const double d = Get_Bolt_Nominal_Diameter(&s->bolt);
    // Width and length are treated separately: for d = 20 and a washer of 37, an entry of 0
    // becomes 80, one of 30 becomes 37 and one of 60 stays.
    for (double* x : {&s->packing_plate_rec.B, &s->packing_plate_rec.L}) {
        if (*x < 0.001)
            *x = 4.0 * d;
        else if (*x < s->bolt.D_P)
            *x = s->bolt.D_P;
    }
}

// The layer's bolt force: F_p,C = 0.7 f_ub A_s for slip-resistant bolts (EN 1993-1-8 3.9.1).
void Normalize_Side_Preload(Joint_Side_Record* s)
{
    if (s->joint_type != JOINT_END_PLATE && s->joint_type != JOINT_FLANGE_CLEATS) return;
    const Bolt_Record& b = s->bolt;
    // Bolts without HV carry no preload. HV bolts without controlled preload keep the entered
    // force, with negative values raised to 0; controlled ones overwrite the entry with the
    // calculated force.
    if (!b.HV)
        s->thermal_layer_preload = 0;
    else if (!b.Controlled_Preload)
        s->thermal_layer_preload = std::max(s->thermal_layer_preload, 0.0);
    else
        s->thermal_layer_preload = Calc_Bolt_Preload(b.F_ub, b.A_s, 0.0, nullptr, 0);
}
