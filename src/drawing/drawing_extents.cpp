// Measuring the printed joint drawing before its scale is chosen: per-side extents, the total
// width and height, and the connection faces at which the elevation places its elements.

#include "drawing/drawing_extents.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "fastener/bolt.h"
#include "joint/joint_geometry.h"

namespace {

constexpr double SQRT2 = 1.4142135623730951;
constexpr double PI = 3.14159265358979323846;
constexpr double DEG = PI / 180.0;

double Largest_Outer_Plate(const Joint_Geometry_Record* g)
{
    double l = 0;
    for (const Splice_Plates_Record* r : {&g->splice_top, &g->splice_web, &g->splice_bottom})
        if (r->outer_present) l = std::max(l, r->outer_plate.L);
    return l;
}

double Plate_If(int present, const Plate_Record& p) { return present && p.T > 0.1 ? p.T : 0.0; }

bool Is_Haunch_Capped(const Joint_Side_Record& s, double h_c, bool column)
{
    return s.haunch_present && column && s.stiffeners <= 0 && s.haunch_length > 2 * h_c;
}

void Measure_Side(const Joint_Geometry_Record* g, int k, int selection, const Joint_Drawing_Extents* e,
                  Drawing_Side_Extent* x)
{
    const Joint_Side_Record& s = g->side[k];
    const Profile_Record* b = Get_Drawing_Profile(&s);
    const bool column = e->has_column;
    const bool ep = s.joint_type == JOINT_END_PLATE;
    const double h_c = e->h_c, h_b = b->H;
    const double a_max = SQRT2 * std::max(s.weld_flange_top.A, s.weld_flange_bottom.A);
    const double rib = x->ribs ? std::max(s.rib_plate.B, s.rib_plate.L) : 0.0;
    const double o_1 = s.end_plate_overhang_top, o_2 = s.end_plate_overhang_bottom;

    x->t_p = ep ? s.end_plate.T : 0.0;
    x->t_sep = 0;
    if (g->config == JOINT_BEAM_SPLICE) {
        if (ep && s.thermal_layer) x->t_sep = s.thermal_layer_plate.T;
        else if (s.joint_type == JOINT_WELDED && g->intermediate_plate.T > 0.1) x->t_sep = g->intermediate_plate.T;
    }

    double L_s = h_c, m = 0;
    switch (s.joint_type) {
    case JOINT_WELDED:
    case JOINT_END_PLATE:
        L_s = std::max(L_s, a_max);
        m = a_max;
        break;
    case JOINT_FLANGE_CLEATS:
        L_s = std::max(L_s, s.cleat_profile.H);
        m = s.cleat_gap;
        break;
    default:
        L_s = std::max(L_s, 1.5 * Largest_Outer_Plate(g) / 2);
        m = g->splice_gap / 2;
        break;
    }
    if (x->ribs) L_s = std::max(L_s, rib);
    // A bolted end-plate splice in the beam of a welded side is shown with half a beam depth beyond.
    if (g->config == JOINT_FRAME_CORNER && g->variant == 1 && s.joint_type == JOINT_WELDED && s.beam_endplate_splice)
        L_s = std::max(L_s, s.haunch_length + 2 * s.beam_splice_plate.T + h_b / 2);
    x->L_s = L_s;

    const double a_b = s.beam_angle * DEG;
    x->haunch_cut = Is_Haunch_Capped(s, h_c, column);
    if (s.haunch_present) {
        x->S = s.haunch_length + h_b / 2 - (a_b < 0 ? h_b * std::sin(a_b) : 0.0);
        if (x->haunch_cut) x->S = std::min(x->S, 3 * h_c);
    } else {
        x->S = std::max(L_s, m);
    }

    x->width_1 = x->t_sep / 2 + x->S + x->t_p;
    x->width = x->width_1;
    if (column && !(k == 1 && selection == 2 && g->sides == JOINT_SIDES_BOTH)) x->width += h_c;
    if (!column) x->width *= 2;

    // Reference level: the beam's upper edge at the connection.
    double y0 = 0;
    const double v = s.e1_column;
    if (column) y0 = v > 0.001 ? (s.joint_type == JOINT_WELDED ? v : std::max(0.0, v - s.e_top)) : h_c / 2;
    if (ep && o_1 > 0.1) y0 += o_1;
    if (s.joint_type == JOINT_WELDED && g->config == JOINT_BEAM_SPLICE && g->intermediate_plate.T > 0.1 &&
        g->intermediate_overhang_top > 0.1)
        y0 += g->intermediate_overhang_top;
    if (s.joint_type == JOINT_FLANGE_CLEATS) y0 += s.cleat_profile.B_FO;
    if (e->cover_splice && !(g->splice_top.outer_present && g->splice_top.outer_plate.T >= 0.1)) {
        const double z1 = g->side[0].beam.Z_S, z2 = g->side[1].beam.Z_S;
        y0 += std::max(0.0, -(z1 + g->splice_offset - z2));
    }
    if (g->config == JOINT_BEAM_TO_COLUMN && x->ribs) y0 = std::max(y0, rib);
    x->y0 = y0;

    double t_b = 0;
    switch (s.joint_type) {
    case JOINT_END_PLATE: t_b = std::max(o_2, 0.0); break;
    case JOINT_WELDED:
        t_b = g->config == JOINT_BEAM_SPLICE && g->intermediate_plate.T > 0.1 && g->intermediate_overhang_bottom > 0
                  ? g->intermediate_overhang_bottom
                  : SQRT2 * s.weld_flange_bottom.A;
        break;
    case JOINT_FLANGE_CLEATS: t_b = s.cleat_profile.B_FO; break;
    default:
        t_b = Plate_If(g->splice_top.outer_present, g->splice_top.outer_plate) +
              Plate_If(g->splice_bottom.outer_present, g->splice_bottom.outer_plate) +
              std::fabs(std::min(0.0, g->splice_top.derived_values[0])) +
              std::fabs(std::min(0.0, g->splice_bottom.derived_values[0]));
        break;
    }
    double r = 0;
    if (column) {
        r = h_c / 2;
        if (s.beam_inclined) r = std::max(r, std::tan(std::fabs(a_b)) * h_c);
    }
    if (x->ribs && g->config != JOINT_BEAM_SPLICE) r = std::max(r, rib);
    if (column && g->sides == JOINT_SIDES_BOTH && selection != 2 && g->column.stiffeners > 0) {
        double q = g->column.top_stiffener_position + g->column.stiffener_spacing - h_b;
        q -= Calc_Side_Stiffener_Offset(g, k);
        if (q > r) r = h_c / 8 + q;
    }
    double D = h_b + t_b + r;
    if (column) {
        int count = 0;
        Plate_Record web;
        Get_Web_Plate(g, k, 0, &count, nullptr, nullptr, &web, 0);
        if (count > 0) D = std::max(D, web.L + h_c / 4);
    }
    x->D = D;
    x->height = y0 + D;
    // A haunch that is not cut gets twice the room beside the section view, except in variant 3
    // of a beam-to-column joint (the inclined face).
    x->s_free = h_c / 2;
    if (s.haunch_present && !x->haunch_cut && !(g->config == JOINT_FRAME_CORNER && g->variant == 3)) x->s_free *= 2;

    double B = Calc_Side_View_Width(g, k, false);
    if (e->cover_splice && !e->symmetric) B += B + x->s_free;
    x->B = B;
}

// How far the variants reach beyond the column's far face: the end plate under a beam running
// over the column where it is longer than the column is deep with its overhang, the haunch
// mirrored at the far face of a column head, the plates of the inclined face with the nuts of
// the bolts through them.
double Far_Face_Reach(const Joint_Geometry_Record* g, int k)
{
    const Joint_Side_Record& s = g->side[k];
    const bool frame = g->config == JOINT_FRAME_CORNER, head = g->config == JOINT_COLUMN_HEAD;
    if ((frame || head) && g->variant == 2) {
        // The column head's triangular rib at the far face reaches b_R beyond it.
        const double rib = head && Has_Drawing_Ribs(g, k) ? (s.rib_plate.B >= 0.1 ? s.rib_plate.B : s.rib_plate.L) : 0.0;
        const double plate = Calc_Plate_Under_Beam_Reach(g, k);
        const double haunch = Has_Far_Face_Haunch(g, k) ? s.haunch_length : 0.0;
        return std::max({0.0, plate, rib, haunch});
    }
    return Calc_Inclined_Face_Reach(g, k);
}

}  // namespace

double Calc_Plate_Under_Beam_Reach(const Joint_Geometry_Record* g, int k)
{
    const Joint_Side_Record& s = g->side[k];
    if (g->variant != 2 || (g->config != JOINT_FRAME_CORNER && g->config != JOINT_COLUMN_HEAD) ||
        s.joint_type != JOINT_END_PLATE)
        return 0.0;
    return s.end_plate.L - s.end_plate_overhang_bottom - g->column.profile.H;
}

double Calc_Inclined_Face_Reach(const Joint_Geometry_Record* g, int k)
{
    const Joint_Side_Record& s = g->side[k];
    if (g->config != JOINT_FRAME_CORNER || g->variant != 3 || s.end_plate_angle <= 0.001 || s.end_plate_angle >= 89.999)
        return 0.0;
    const double gamma = s.end_plate_angle * PI / 180, cg = std::cos(gamma), sg = std::sin(gamma);
    double t_p = 0, u_o = 0, nut = 0, back = 0;
    if (s.joint_type == JOINT_END_PLATE) {
        t_p = s.end_plate.T;
        u_o = s.end_plate_overhang_top;
        nut = s.bolt.T_P + 1.5 * s.bolt.T_M;
        // The first bolt stands e_1 down the plate; its washer or nut corner reaches back up
        // beyond the plate's end only where e_1 is less than their half width.
        const Bolt_Sizes z = Get_Bolt_Sizes(s.bolt);
        if (s.rows >= 1) back = std::max(0.0, std::max(z.f, z.o) - s.e_top);
    } else if (s.joint_type == JOINT_WELDED && g->intermediate_plate.T > 0.1) {
        t_p = g->intermediate_plate.T / 2;
        u_o = g->intermediate_overhang_top;
    }
    return std::max(0.0, (u_o + back) * cg + (t_p + nut) * sg);
}

double Calc_Side_View_Width(const Joint_Geometry_Record* g, int k, bool inclined_face_plate)
{
    const Joint_Side_Record& s = g->side[k];
    const Profile_Record* b = Get_Drawing_Profile(&s);
    const bool column = g->config != JOINT_BEAM_SPLICE;
    double B = std::max(b->B_FO, b->B_FU);
    if (column) B = std::max({B, g->column.profile.B_FO, g->column.profile.B_FU});
    else if (g->side[0].joint_type == JOINT_END_PLATE) B = std::max(B, g->side[0].end_plate.B);
    if (s.joint_type == JOINT_END_PLATE) B = std::max(B, s.end_plate.B);
    if (s.joint_type == JOINT_FLANGE_CLEATS) B = std::max(B, s.cleat_length);
    const bool inclined_face = inclined_face_plate && g->config == JOINT_FRAME_CORNER && g->variant == 3;
    if (s.joint_type == JOINT_WELDED && (!column || inclined_face) && g->intermediate_plate.T > 0.1)
        B = std::max(B, g->intermediate_plate.B);
    if (g->config == JOINT_BEAM_SPLICE && g->side[0].joint_type == JOINT_COVER_PLATES) {
        const Profile_Record& R = g->side[1].beam;
        const double stack =
            2 * (Plate_If(g->splice_web.outer_present, g->splice_web.outer_plate) + std::fabs(g->splice_web.derived_values[0])) +
            R.T_W;
        B = std::max({B, R.B_FO, R.B_FU, stack});
    }
    return B;
}

const Profile_Record* Get_Drawing_Profile(const Joint_Side_Record* side) { return Get_Face_Section(side); }

bool Is_Side_Drawn(const Joint_Geometry_Record* g, int selection, int k)
{
    const bool one_side = g->sides != JOINT_SIDES_BOTH;
    if (k == 0) return g->sides != JOINT_SIDE_LEFT && (selection == 2 || selection == 0 || one_side);
    return g->sides != JOINT_SIDE_RIGHT && (selection == 2 || selection == 1 || one_side);
}

double Calc_Side_Stiffener_Offset(const Joint_Geometry_Record* g, int k)
{
    if (k != 1 || g->sides != JOINT_SIDES_BOTH) return 0.0;
    double offset = g->side_offset;
    if (g->config == JOINT_COLUMN_HEAD && g->variant == 1) {
        // The beams' seats on the tilted head: each inclined beam's end plate shifts its seat by
        // t_p tan(alpha_b), side 0's up the column, side 1's down it.
        auto rise = [](const Joint_Side_Record& s) {
            return s.joint_type == JOINT_END_PLATE && s.beam_inclined ? s.end_plate.T * std::tan(s.beam_angle * DEG)
                                                                      : 0.0;
        };
        offset += rise(g->side[1]) - rise(g->side[0]);
    }
    return offset;
}

bool Has_Far_Face_Haunch(const Joint_Geometry_Record* g, int k)
{
    const Joint_Side_Record& s = g->side[k];
    return g->config == JOINT_COLUMN_HEAD && g->variant == 2 && s.haunch_present && s.haunch_both_faces &&
           s.haunch_length > 0.001;
}

double Get_Drawing_Head_Plate_Thickness(const Joint_Geometry_Record* g, int k)
{
    const double t_pk = g->head_plate_thickness;
    if (g->side[k].joint_type != JOINT_END_PLATE || t_pk <= 0.1) return 0.0;
    if (g->config == JOINT_FRAME_CORNER && (g->variant == 1 || g->variant == 2)) return t_pk;
    const bool both_plates = g->sides == JOINT_SIDES_BOTH && g->side[0].joint_type == JOINT_END_PLATE &&
                             g->side[1].joint_type == JOINT_END_PLATE;
    return g->config == JOINT_COLUMN_HEAD && g->variant == 1 && both_plates ? t_pk : 0.0;
}

bool Has_Drawing_Ribs(const Joint_Geometry_Record* g, int k)
{
    const Joint_Side_Record& s = g->side[k];
    return s.rib && (s.joint_type == JOINT_WELDED || s.joint_type == JOINT_END_PLATE) && !s.haunch_present &&
           !s.beam_inclined;
}

int Calc_Joint_Drawing_Extents(const Joint_Geometry_Record* g, int selection, Joint_Drawing_Extents* e)
{
    std::memset(e, 0, sizeof *e);
    e->has_column = g->config != JOINT_BEAM_SPLICE;
    e->cover_splice = g->config == JOINT_BEAM_SPLICE && g->side[0].joint_type == JOINT_COVER_PLATES;
    if (e->cover_splice) {
        e->symmetric = Is_Profile_Equal(&g->side[0].beam, &g->side[1].beam) && g->splice_gap < 0.001;
        for (const Splice_Plates_Record* r : {&g->splice_top, &g->splice_web, &g->splice_bottom})
            e->symmetric = e->symmetric && Is_Equal_Bolt_Layout(&r->layout_left, &r->layout_right);
    }
    if (e->has_column) e->h_c = g->column.profile.H;
    else if (e->cover_splice) e->h_c = std::max(g->side[0].beam.H, g->side[1].beam.H);
    else e->h_c = Get_Drawing_Profile(&g->side[0])->H;

    for (int k = 0; k < 2; ++k) {
        Drawing_Side_Extent& x = e->side[k];
        x.drawn = Is_Side_Drawn(g, selection, k);
        // A side not drawn is measured all the same: its reference level aligns the drawn one.
        if (!Has_Joint_Side(g, k)) continue;
        x.ribs = Has_Drawing_Ribs(g, k);
        Measure_Side(g, k, selection, e, &x);
    }
    Drawing_Side_Extent& s0 = e->side[0];
    Drawing_Side_Extent& s1 = e->side[1];
    double W = 0;
    for (const Drawing_Side_Extent& x : e->side)
        if (x.drawn) W += x.width + x.s_free + x.B;
    e->W = W;

    // Connection faces, before the shift by side 1's view and the frame's right-hand spaces.
    const double left = s1.drawn ? s1.s_free + s1.B : 0.0;
    if (e->has_column) {
        if (s1.drawn) s1.x_face = left + s1.width_1;
        if (s0.drawn) s0.x_face = s1.drawn ? s1.x_face + e->h_c : e->h_c;
    } else if (s0.drawn) {
        s0.x_face = s0.width_1;
    }

    // A single side of the variants may reach beyond the column's far face: room there too.
    if (e->has_column && s0.drawn != s1.drawn) {
        const int k = s0.drawn ? 0 : 1;
        const double far = Far_Face_Reach(g, k);
        e->W += far;
        if (k == 0) s0.x_face += far;
    }
    // Both sides in one figure: beyond the far face lies the other side's stub; only where a
    // side reaches further than that stub is wide the figure grows, on that side.
    if (e->has_column && s0.drawn && s1.drawn) {
        const double beyond_1 = std::max(0.0, Far_Face_Reach(g, 0) - s1.width_1);
        const double beyond_0 = std::max(0.0, Far_Face_Reach(g, 1) - s0.width_1);
        e->W += beyond_1 + beyond_0;
        s0.x_face += beyond_1;
        s1.x_face += beyond_1;
    }

    // Height: both reference levels equal, then the offset between the beams.
    if (g->sides == JOINT_SIDES_BOTH) {
        const double y = std::max(s0.y0, s1.y0);
        s0.height += y - s0.y0;
        s1.height += y - s1.y0;
        s0.y0 = s1.y0 = y;
    }
    double H = 0;
    for (const Drawing_Side_Extent& x : e->side)
        if (x.drawn) H = std::max(H, x.height);
    if (g->sides == JOINT_SIDES_BOTH) {
        const double d = g->side_offset;
        e->y_shift[d > 0 ? 1 : 0] = std::fabs(d);
        for (int k = 0; k < 2; ++k) e->side[k].y0 += e->y_shift[k];
        H += std::fabs(d);
    }
    e->H = H;
    return W >= 0.001 && H >= 0.001;
}
