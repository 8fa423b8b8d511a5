// Measuring the screen joint drawing at scale 1 before the scale is fitted: per side the stub,
// the heights above, in and below the beam band, the reach from the reference line and the
// width of the end view; the total width and height and where the views lie.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawing/drawing_extents.h"
#include "fastener/bolt.h"
#include "joint/joint_geometry.h"
#include "screen/screen_internal.h"
#include "screen/screen_stage_tools.h"

namespace {

constexpr double SQRT2 = 1.4142135623730951;

bool Is_Variant_Group(const Screen_Frame* f)
{
    return f->corner_vertical || f->corner_horizontal || f->corner_diagonal || f->head_variant_2;
}

double Largest_Half_Length(const Screen_Frame* f)
{
    return std::max({f->sp_half_l[0], f->sp_half_l[1], f->sp_half_l[2]});
}

// The beam beyond the connection face over a haunch: half its depth beyond the haunch's tip
// (less the drop of its lower edge over its depth where it falls).
double Calc_Haunch_Stub(const Screen_Side& x)
{
    const double h_b = x.s->beam.H;
    return x.s->haunch_length + h_b / 2 - (x.alpha_b < 0 ? x.sin_b * h_b : 0.0);
}

double Measure_Stub(const Screen_Frame* f, const Screen_Side& x)
{
    const Joint_Geometry_Record* g = f->g;
    const Joint_Side_Record& s = *x.s;
    double S = f->has_column ? g->column.profile.H : s.beam.H;
    if (f->cover_splice) S = std::max(g->side[0].beam.H, g->side[1].beam.H);
    if (x.haunched || g->config == JOINT_FRAME_CORNER) return S;
    // The beam over the column head shows its haunches whole: they hang at the column's faces.
    if (f->head_variant_2 && Get_Screen_Raw_Haunch_Angle(&x) != 0.0) S = std::max(S, Calc_Haunch_Stub(x));
    const double a_max = SQRT2 * std::max(x.a_1, x.a_3);
    switch (x.type) {
    case JOINT_WELDED:
    case JOINT_END_PLATE: S = std::max(S, a_max); break;
    case JOINT_FLANGE_CLEATS: S = std::max(S, s.cleat_profile.H); break;
    default: S = std::max(S, 1.5 * Largest_Half_Length(f)); break;
    }
    if (x.packing) S = std::max({S, s.packing_plate_rec.B, s.packing_plate_rec.L});
    return S;
}

// The plate under the beam that runs over the column (horizontal frame corner, column head), beyond the
// column's far face (where the beam starts), as the printed drawing measures it.
double Measure_Far_Plate(const Screen_Frame* f, const Screen_Side& x)
{
    return std::max(0.0, Calc_Plate_Under_Beam_Reach(f->g, x.k)) * x.cos_b;
}

// How far the beam running over the column head (variant 2) reaches beyond the column's far
// face: its stub with the plate under it, the plate's far end, and the haunch mirrored there.
double Measure_Head_Far_Reach(const Screen_Frame* f, const Screen_Side& x, double S)
{
    const Joint_Side_Record& s = *x.s;
    const double t_e = x.type == JOINT_END_PLATE ? x.t_e : 0.0;
    const double plate = Measure_Far_Plate(f, x);
    const double haunch = Has_Far_Face_Haunch(f->g, x.k) ? s.haunch_length : 0.0;
    return std::max({S + t_e, plate, haunch});
}

// How far along the beam its edges are shown: the stub, or over a haunch half the beam depth
// plus the haunch length.
double Edge_Reach(const Screen_Side& x, double S)
{
    return x.haunched ? std::max(S, 0.5 * x.s->beam.H + x.s->haunch_length) : S;
}

// How far the flange bolts of a cover-plate splice stand out of their plates, mm: the head with
// its washer above (the head symbol is 1.2 k long), the nut with its washer and the shank end
// (1.5 m) below.
struct Bolt_Projection {
    double head, nut;
};

Bolt_Projection Get_Cover_Bolt_Projection(const Screen_Frame* f)
{
    Bolt_Projection p = {0.0, 0.0};
    if (!f->cover_splice) return p;
    const Splice_Plates_Record* r[2] = {&f->g->splice_top, &f->g->splice_bottom};
    for (const Splice_Plates_Record* plates : r) {
        if (!plates->outer_present) continue;
        for (const Splice_Bolt_Layout_Record* lay : {&plates->layout_left, &plates->layout_right}) {
            const Bolt_Sizes z = Get_Bolt_Sizes(lay->bolt);
            p.head = std::max(p.head, z.m + 1.2 * z.g);
            p.nut = std::max(p.nut, z.l + 1.5 * z.h);
        }
    }
    return p;
}

// How far the inclined plates of the mitred (diagonal) frame corner and the first bolt through
// them stand beyond the column's far face (F, as the printed drawing measures it) and above the
// beam's top edge (U), mm. The plates run down the diagonal from its upper end, h - h_c tan(gamma)
// below the top edge at the far face, and stand u_o beyond it; the beam-side plate lies above
// the column-side one. The bolts stand perpendicular to the plates e_o along from their upper
// end, with their half width across the corners along the plates: the head (washer and 1.2 k)
// on the beam side.
struct Diagonal_Ends {
    double F, U;
};

Diagonal_Ends Measure_Diagonal_Ends(const Screen_Frame* f, const Screen_Side& x)
{
    Diagonal_Ends e = {0.0, 0.0};
    const Joint_Side_Record& s = *x.s;
    if (!f->corner_diagonal || s.end_plate_angle <= 0.001 || s.end_plate_angle >= 89.999) return e;
    const double gamma = s.end_plate_angle * SCREEN_PI / 180, cg = std::cos(gamma), sg = std::sin(gamma);
    const double drop = Get_Screen_Joint_Plane(&x).h - f->g->column.profile.H * std::tan(gamma);
    e.F = Calc_Inclined_Face_Reach(f->g, x.k);
    e.U = x.u_o * sg + x.t_e * cg - drop;
    if (x.type != JOINT_END_PLATE || s.rows < 1) return e;
    const Bolt_Sizes z = Get_Bolt_Sizes(s.bolt);
    const double head = z.l + 1.2 * z.g;
    e.U = std::max(e.U, x.u_o * sg + (x.t_e + head) * cg + (z.f - s.e_top) * sg - drop);
    return e;
}

double Measure_Above(const Screen_Frame* f, const Screen_Side& x, double S)
{
    const Joint_Side_Record& s = *x.s;
    const double h_c = f->has_column ? f->g->column.profile.H : 0.0;
    double U = h_c / 2;
    if (Is_Variant_Group(f)) {
        if (x.type == JOINT_WELDED) U = x.t_tension;
        else if (f->corner_vertical) U = x.end_plate_offset - (x.alpha_b < 0 ? x.tan_b * h_c : 0.0);
        else U = 0;
    } else if (f->head_inclined) {
        // The column ends at the connection's upper edge; its end rises towards the far face
        // where the head's angle is negative.
        U = x.end_plate_offset + std::max(0.0, -x.tan_c * h_c);
    } else if (s.e1_column > 0.001) {
        U = s.e1_column - (x.type != JOINT_WELDED ? s.e_top : 0.0);
    }
    if ((x.type == JOINT_WELDED || x.type == JOINT_END_PLATE) && x.u_o > 0.1) U += x.u_o;
    if (x.type == JOINT_FLANGE_CLEATS) U += s.cleat_profile.B_FO;
    if (x.packing) U += SQRT2 / 2 * x.u_o;
    if (x.inclined) U = std::max(U, x.tan_b * Edge_Reach(x, S));
    if (f->corner_diagonal) U = std::max(U, Measure_Diagonal_Ends(f, x).U);
    return U + Get_Cover_Bolt_Projection(f).head;
}

double Measure_Band(const Screen_Frame* f, const Screen_Side& x)
{
    const Joint_Geometry_Record* g = f->g;
    const Joint_Side_Record& s = *x.s;
    double B = x.h_j;
    if (f->cover_splice) {
        const double top = f->sp_t[0] > 0.001 ? f->sp_t[0] + std::max(0.0, f->sp_filler_outer[0])
                                              : std::max(0.0, f->level_diff[0]);
        B = std::max(B, top + g->side[1].beam.H);
    }
    if (f->corner_horizontal || f->head_variant_2) {
        if (x.type == JOINT_END_PLATE) B += x.t_e / x.cos_b;
        else if (x.type == JOINT_WELDED) B += g->column.profile.T_FO / x.cos_b;
        return B;
    }
    switch (x.type) {
    case JOINT_WELDED: B += x.plate_reach > 0 && x.u_u > 0.1 ? x.u_u : SQRT2 * x.a_3; break;
    case JOINT_END_PLATE: B += std::max(0.0, x.u_u); break;
    case JOINT_FLANGE_CLEATS: B += s.cleat_profile.B_FO; break;
    default:
        B += f->sp_t[0] + f->sp_t[2] + std::fabs(std::min(0.0, f->sp_filler_outer[0])) +
             std::fabs(std::min(0.0, f->sp_filler_outer[2]));
        break;
    }
    return B;
}

double Measure_Below(const Screen_Frame* f, const Screen_Side& x, const Screen_Extent& e)
{
    const Joint_Geometry_Record* g = f->g;
    const Joint_Side_Record& s = *x.s;
    double D = 0;
    if (f->has_column) {
        const double h_c = g->column.profile.H;
        D = std::max(h_c * x.tan_b, h_c / 2);
    }
    // An inclined lower edge falls by the reach times the slope; a haunch adds its height below
    // the section at the face when that section does not hold it yet.
    D = std::max(D, -x.tan_b * Edge_Reach(x, e.S) + std::max(0.0, x.haunch_height - (x.h_j - s.beam.H)));
    if ((f->corner_horizontal || f->head_variant_2) && s.haunch_present)
        D = std::max(D, Calc_Haunch_Height(s.haunch_length, s.beam_angle, s.haunch_angle, nullptr, 0) + e.S / 8);
    if (f->has_column && g->sides == JOINT_SIDES_BOTH && Sketch_Side_Selection != 2 && g->column.stiffeners > 0)
        D = std::max(D, x.level_2 - x.h_j + e.S / 8);
    if (x.web_plate_present) D = std::max(D, x.web_plate.L - e.U - e.B);
    return D + Get_Cover_Bolt_Projection(f).nut;
}

double Measure_Reach(const Screen_Frame* f, const Screen_Side& x, double S)
{
    const Joint_Geometry_Record* g = f->g;
    const Joint_Side_Record& s = *x.s;
    const double h_b = s.beam.H;
    const double t_e = x.type == JOINT_END_PLATE ? x.t_e : 0.0;
    double value = 0;
    switch (x.type) {
    case JOINT_WELDED:
    case JOINT_END_PLATE: value = SQRT2 * std::max(x.a_1, x.a_3); break;
    case JOINT_FLANGE_CLEATS: value = x.c_o; break;
    default: value = 0.5 * g->splice_gap; break;
    }
    double stub = std::max(S, value);
    if (x.haunched || s.beam_endplate_splice) stub = Calc_Haunch_Stub(x);
    double R = 0.5 * x.plate_reach + t_e + stub;
    if (x.packing) {
        R = S + SQRT2 / 2 * x.u_o + std::sin(x.packing_angle) * x.t_e;
    } else if (f->corner_horizontal) {
        R = S + Measure_Far_Plate(f, x) + x.sin_b * (x.t_e + h_b) + x.t_head * x.cos_b + x.u_u * x.cos_b +
            x.sin_b * x.t_e;
    } else if (f->head_variant_2) {
        R = S + t_e + Measure_Head_Far_Reach(f, x, S);
    }
    return f->has_column ? R + g->column.profile.H : 2 * R;
}

void Measure_Side(const Screen_Frame* f, int k, Screen_Extent* e)
{
    Screen_Side x;
    Setup_Screen_Side(f, k, &x);
    e->S = Measure_Stub(f, x);
    e->U = Measure_Above(f, x, e->S);
    e->B = Measure_Band(f, x);
    e->D = Measure_Below(f, x, *e);
    e->R = Measure_Reach(f, x, e->S);
    // The beam over the column reaches beyond its far face: the plate's overhang of the
    // horizontal frame corner, the stub, plate and haunch beyond the column head; the
    // mitred corner's plate ends and first bolt, which its reach does not hold yet.
    e->F = f->corner_horizontal ? Measure_Far_Plate(f, x) : f->head_variant_2 ? Measure_Head_Far_Reach(f, x, e->S) : 0.0;
    if (f->corner_diagonal) {
        e->F = Measure_Diagonal_Ends(f, x).F;
        e->R += e->F;
    }
    e->view = Calc_Side_View_Width(f->g, k, true);
}

}  // namespace

void Measure_Screen_Joint(const Screen_Frame* frame, Screen_Measure* m)
{
    std::memset(m, 0, sizeof *m);
    Screen_Frame f = *frame;
    f.scale = 1.0;
    f.x1 = f.y1 = 0;
    f.L = f.U[0] = f.U[1] = 0;
    const Joint_Geometry_Record* g = f.g;
    const bool present[2] = {Has_Joint_Side(g, 0), Has_Joint_Side(g, 1)};
    // A side that the selection leaves out is measured all the same: its top edge aligns the
    // drawn side's. It takes no room of its own, else its half of the area stays empty.
    const bool drawn[2] = {Is_Side_Drawn(g, Sketch_Side_Selection, 0), Is_Side_Drawn(g, Sketch_Side_Selection, 1)};
    for (int k = 0; k < 2; ++k)
        if (present[k]) Measure_Side(&f, k, &m->side[k]);

    // Heights: with both sides the top levels are equal, the lower beam lies deeper by the offset.
    double U = 0;
    for (int k = 0; k < 2; ++k)
        if (present[k]) U = present[0] && present[1] ? std::max(U, m->side[k].U) : m->side[k].U;
    for (int k = 0; k < 2; ++k) {
        if (!present[k]) continue;
        const Screen_Extent& e = m->side[k];
        m->U[k] = present[0] && present[1] ? U : e.U;
        if (drawn[k]) m->H = std::max(m->H, m->U[k] + e.B + e.D);
    }
    if (present[0] && present[1] && std::fabs(g->side_offset) > 0.01) {
        m->H += std::fabs(g->side_offset);
        m->U[g->side_offset > 0 ? 1 : 0] += std::fabs(g->side_offset);
    }

    // Widths: the left end view, the elevation, the right end view; a view lies half its side's
    // stub away from the elevation, or, where the side's plate chains stand between them, the
    // frame's pixel gap for the chains (chain_gap_px, not a length of the drawing).
    const bool views = Sketch_Elevation_Only == 0;
    const double h_c = f.has_column ? g->column.profile.H : 0.0;
    double gap[2];
    for (int k = 0; k < 2; ++k) gap[k] = f.chain_gap_px[k] > 0 ? 0.0 : m->side[k].S / 2;
    const double left_view = drawn[1] && views ? m->side[1].view + gap[1] : 0.0;
    // Each side's reach includes the column depth: with both sides the column counts once, else
    // the right end view would stand the column depth further off than the left one.
    double elevation = drawn[0] && drawn[1] ? -h_c : 0.0;
    for (int k = 0; k < 2; ++k)
        if (drawn[k]) elevation += m->side[k].R;
    m->W = left_view + elevation;
    if (drawn[0] && views) m->W += gap[0] + m->side[0].view;
    // The reference line lies at the column's face on the right side's beam side, present or not
    // (the left side's origin is that line less the column depth when both sides exist).
    if (f.has_column)
        m->L = (drawn[1] ? left_view + m->side[1].R - h_c : 0.0) + (present[0] ? h_c : 0.0) +
               (drawn[0] && !drawn[1] ? m->side[0].F : 0.0);
    else
        m->L = left_view + (present[0] ? m->side[0].R : m->side[1].R) / 2;
    m->view_x[1] = 0;
    m->view_x[0] = left_view + elevation + (drawn[0] ? gap[0] : 0.0);
}
