// System lines, section marks, dimension chains, inclination and force reference marks and the
// web-plate note of the elevation of the printed joint drawing.

#include <algorithm>
#include <cmath>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "drawing/drawing_internal.h"
#include "graphics/gr_chain.h"
#include "graphics/gr_marks.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_file.h"
#include "graphics/plot_palette.h"
#include "joint/joint_geometry.h"
#include "joint/joint_part_sizes.h"

namespace {

// The end plate under a beam running over the column, measured vertically: t_p / cos alpha_b
// (0 for a side without an end plate).
double Plate_Under_Beam_Drop(const Side_Frame* f)
{
    return f->s->joint_type == JOINT_END_PLATE ? f->t_p / std::cos(f->alpha) : 0.0;
}

// The length of the beam drawn beyond the connection and the element between face and beam.
double Connection_Element(const Drawing_Context* c, const Side_Frame* f)
{
    switch (f->s->joint_type) {
    case JOINT_END_PLATE: return f->t_p;
    case JOINT_FLANGE_CLEATS: return f->s->cleat_profile.H;
    case JOINT_COVER_PLATES: return c->g->splice_gap / 2;
    default: return 0.0;
    }
}

// x of the column's centroid axis: the column profile's centroid lies z_c behind its upper
// flange face, which faces side 1.
double Column_Axis_X(const Drawing_Context* c, const Side_Frame* f)
{
    const Profile_Record& p = c->g->column.profile;
    return f->k == 0 ? f->x_c - (p.H - p.Z_S) : f->x_c + p.Z_S;
}

// The variants: the general beam-to-column joint and the column head with a variant.
bool Has_Variant(const Joint_Geometry_Record* g) { return Is_Variant_Config(g) && g->variant > 0; }

// Over the column (variant 2 of the general joint) with a haunch.
bool Is_Haunch_Over_Column(const Drawing_Context* c, const Side_Frame* f)
{
    return c->g->config == JOINT_FRAME_CORNER && c->g->variant == 2 && f->s->haunch_present;
}

// y of the node at x_a on the column's system line, where the beam's system line meets it: z_s
// below the beam's upper edge (which a haunch on top lowers by h_v) at its end, and toward the
// column tan(theta) lower per unit length, through the end plate too where asked. Over the
// column with a haunch the column's line starts level with the haunch flange's middle at the
// face, whatever the beam's slope: that depth already holds the inclination, and the node
// itself is found by the haunch's construction (Draw_Haunch_Node_Line).
double Node_Y(const Drawing_Context* c, const Side_Frame* f, double x_a, bool through_plate)
{
    const Joint_Side_Record& s = *f->s;
    const double tau = std::tan(f->alpha), run = tau * std::fabs(x_a - f->x_c);
    if (Is_Haunch_Over_Column(c, f))
        return f->y_u + Calc_Member_Depth_At_Face(&s, s.joint_type == JOINT_END_PLATE ? f->t_p : 0.0);
    const double y = f->y_u + Upper_Haunch_Height(c->g, s) + Calc_Member_Axis_Distance(&s, 0) + run;
    return through_plate ? y + tau * f->t_p : y;
}

void Begin_System_Line(const Drawing_Context* c)
{
    Set_GR_Dash_Pattern(3);
    if (c->plot) {
        Set_Plot_Layer(0);
        Set_Plot_Pen(6);
        Set_Plot_Linetype(1);
    }
}

void End_System_Line(const Drawing_Context* c)
{
    Set_GR_Dash_Pattern(0);
    if (c->plot) {
        Set_Plot_Pen(2);
        Set_Plot_Linetype(0);
    }
}

double Overhang(const Joint_Side_Record& s, double value) { return s.joint_type == JOINT_END_PLATE ? value : 0.0; }

void Draw_Column_Chain(const Drawing_Context* c, const Side_Frame* f)
{
    const Profile_Record& p = c->g->column.profile;
    const double X = f->x_c, h_c = p.H, k = c->k;
    const double y1 = c->e.H + 0.6 * k, y2 = c->e.H + 1.2 * k;
    const Joint_Column_Record& col = c->g->column;
    const double l_st = col.stiffener_plate.L >= 0.1 ? col.stiffener_plate.L : h_c - p.T_FO - p.T_FU;
    // The variants place their beams against the column's system line: the near flange's inner
    // face is dimensioned to it instead of the stiffener length.
    const bool variants = Is_Variant_Config(c->g) && c->g->variant >= 1 &&
                          (c->g->variant <= 2 || (c->g->config == JOINT_FRAME_CORNER && c->g->variant == 3));
    if (f->k == 0) {
        Draw_Drawing_Dimension(c, X - h_c + p.T_FO, y1, X - h_c, y1, 2);
        Draw_Drawing_Dimension(c, X, y1, X - p.T_FU, y1, -2);
        if (variants) Draw_Drawing_Dimension(c, X - p.T_FU, y1, X - h_c + p.Z_S, y1, -2);
        else if (col.stiffeners > 0) Draw_Drawing_Dimension(c, X - p.T_FU, y1, X - p.T_FU - l_st, y1, -2);
        Draw_Drawing_Dimension(c, X, y2, X - h_c, y2, 0);
        if (c->selection == 2) {
            const double d = c->g->side_offset, x = X + c->e.side[0].L_s + 0.6 * k;
            if (d > 0.1) Draw_Drawing_Dimension(c, x, f->y_u, x, f->y_u + d, -2);
            if (d < -0.1) Draw_Drawing_Dimension(c, x, f->y_u + d, x, f->y_u, 2);
        }
    } else {
        Draw_Drawing_Dimension(c, X + h_c, y1, X + h_c - p.T_FU, y1, -2);
        Draw_Drawing_Dimension(c, X + p.T_FO, y1, X, y1, 2);
        if (variants) Draw_Drawing_Dimension(c, X + p.Z_S, y1, X + p.T_FO, y1, -2);
        else if (col.stiffeners > 0) Draw_Drawing_Dimension(c, X + p.T_FO + l_st, y1, X + p.T_FO, y1, 2);
        Draw_Drawing_Dimension(c, X + h_c, y2, X, y2, 0);
    }
}

// One dimension along x from the cursor over a length, in the side's direction.
void Dimension_Step(const Drawing_Context* c, const Side_Frame* f, double* x, double length, double y)
{
    if (f->d > 0) Draw_Drawing_Dimension(c, *x + length, y, *x, y, -2);
    else Draw_Drawing_Dimension(c, *x, y, *x - length, y, 2);
    *x += f->d * length;
}

void Draw_Joint_Line_Chain(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    const double X = f->x_c, k = c->k;
    const double y_j = c->e.H + (c->e.has_column ? 1.2 : 0.6) * k;
    const double t_s = f->t_sep;
    double x = X + f->d * t_s / 2;
    if (t_s > 0.1) Draw_Drawing_Dimension(c, X + t_s / 2, y_j, X - t_s / 2, y_j, 2);
    // The plate under a beam running over the column and the plates of the inclined face do not
    // stand on the joint line; a haunch over the column head is no step along it either.
    const Joint_Geometry_Record* g = c->g;
    const bool head_over = g->config == JOINT_COLUMN_HEAD && g->variant == 2;
    if (s.joint_type == JOINT_END_PLATE && !Is_Plate_Under_Beam(g) && !Is_Inclined_Face(g))
        Dimension_Step(c, f, &x, f->t_p, y_j);
    const bool splice = Has_Beam_Endplate_Splice(g, f->k);
    if ((s.haunch_present && !head_over) || splice) {
        if (c->e.side[f->k].haunch_cut) {
            Fprintf_If_Open(GR_Stream, " 7 %d\n", 7);
            Draw_GR_Text_Printf(X + f->d * k, y_j, 0, f->k == 0 ? 3 : 1, "Lv = %.1lf mm", s.haunch_length);
            Fprintf_If_Open(GR_Stream, " 7 %d\n", 9);
        } else {
            Dimension_Step(c, f, &x, s.haunch_length, y_j);
        }
        return;
    }
    if (s.joint_type == JOINT_FLANGE_CLEATS) Dimension_Step(c, f, &x, s.cleat_profile.H, y_j);
    if (s.joint_type == JOINT_COVER_PLATES) {
        // The left beam's bolts in the web cover plate, from its end outwards: to the innermost
        // bolt, the pitches and the end distance; the plate's length above the drawing. The
        // chain stands at y_1 beside the gap; without a gap the flange plates' length takes y_1
        // and the chain the line below it, so that the two do not run over each other.
        const Splice_Plates_Record& web = g->splice_web;
        const Splice_Bolt_Layout_Record& lay = web.layout_left;
        const int n = std::clamp(lay.rows, 0, JOINT_MAX_ROWS);
        if (web.outer_present && web.outer_plate.T > 0.001 && n > 0) {
            const double L_w = web.outer_plate.L, y1 = c->e.H + (g->splice_gap > 0.001 ? 0.6 : 1.2) * k;
            const double x_end = X - L_w / 2;
            double x_b = x_end + lay.e1 + (n - 1) * lay.p1;
            Draw_Drawing_Dimension(c, X - g->splice_gap / 2, y1, x_b, y1, 0);
            for (int j = 1; j < n; ++j, x_b -= lay.p1) Draw_Drawing_Dimension(c, x_b, y1, x_b - lay.p1, y1, 0);
            Draw_Drawing_Dimension(c, x_b, y1, x_end, y1, 2);
            Draw_Drawing_Dimension(c, X + L_w / 2, -0.3 * k, X - L_w / 2, -0.3 * k, 0);
        }
        double y = y_j;
        if (g->splice_gap > 0.001) {
            Draw_Drawing_Dimension(c, x + g->splice_gap / 2, y, x - g->splice_gap / 2, y, -2);
            y += 0.6 * k;
        }
        const double L_o = g->splice_top.outer_present ? g->splice_top.outer_plate.L : 0.0;
        const double L_u = g->splice_bottom.outer_present ? g->splice_bottom.outer_plate.L : 0.0;
        const double L = L_u > 0.001 ? L_u : L_o;
        if (L > 0.001) Draw_Drawing_Dimension(c, x + L / 2, y, x - L / 2, y, -2);
        if (L_o > 0.001 && L_u > 0.001 && std::fabs(L_o - L_u) > 0.1)
            Draw_Drawing_Dimension(c, x + L_o / 2, -0.3 * k, x - L_o / 2, -0.3 * k, -2);
        // The web cover plate off the middle or between two different beams: its place in each beam.
        if (web.outer_present && web.outer_plate.T > 0.001 &&
            (std::fabs(g->web_splice_position) > 0.1 || !c->e.symmetric)) {
            double top, upper[2];
            Get_Cover_Splice_Levels(c, &top, &upper[0], &upper[1]);
            const double y_w = Get_Cover_Web_Plate_Centre(c), b_w = web.outer_plate.B;
            const double L_s = c->e.side[f->k].L_s, X = f->x_c;
            double xs[2] = {X - L_s - 0.3 * k, X + L_s + 0.6 * k};
            for (int i = 0; i < 2; ++i) {
                const double y_t = upper[i], y_b = y_t + g->side[i].beam.H;
                Draw_Drawing_Dimension(c, xs[i], y_t, xs[i], y_w - b_w / 2, -2);
                Draw_Drawing_Dimension(c, xs[i], y_w - b_w / 2, xs[i], y_w + b_w / 2, 2);
                Draw_Drawing_Dimension(c, xs[i], y_w + b_w / 2, xs[i], y_b, 2);
            }
        }
    }
}

// With a haunch the end plate's rows are dimensioned against the inner faces of the flanges:
// the first row below the upper flange and the last row above the lower one.
void Draw_Haunch_Row_Chain(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    if (!s.haunch_present || s.joint_type != JOINT_END_PLATE || Is_Plate_Under_Beam(c->g)) return;
    const int n = std::clamp(s.rows, 0, JOINT_MAX_ROWS);
    if (n < 1) return;
    const Profile_Record& v = *f->b;
    const double x = f->x_c + f->d * (f->t_sep / 2 + f->t_p + 1.2 * c->k);
    const double y_f = f->y_u + v.T_FO, y_g = f->y_u + v.H - v.T_FU;
    double y = f->y_u - s.end_plate_overhang_top + s.e_top;
    for (int i = 0; i + 1 < n && y < y_f; ++i) y += s.row_pitch[i];
    if (y >= y_f) Draw_Drawing_Dimension(c, x, y_f, x, y, -2);
    double z = f->y_u + v.H + s.end_plate_overhang_bottom - s.e_bottom;
    for (int i = n - 2; i >= 0 && z > y_g; --i) z -= s.row_pitch[i];
    if (z <= y_g) Draw_Drawing_Dimension(c, x, z, x, y_g, 2);
}

void Draw_Rib_Chain(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    if (!c->e.side[f->k].ribs) return;
    const double k = c->k;
    const double b_r = s.rib_plate.B >= 0.1 ? s.rib_plate.B : s.rib_plate.L, l_r = s.rib_plate.L;
    // Under a beam running over the column the ribs stand below the plate, against the face.
    const bool under = Is_Plate_Under_Beam(c->g);
    const double x0 = !under && s.joint_type == JOINT_END_PLATE && s.end_plate_overhang_top > 0.1
                          ? f->x_c + f->d * f->t_p
                          : f->x_c;
    const double y_l = under ? f->y_l + Plate_Under_Beam_Drop(f) : f->y_l;
    const double y = y_l + b_r + 0.6 * k;
    if (f->d > 0) Draw_Drawing_Dimension(c, x0 + b_r, y, x0, y, -2);
    else Draw_Drawing_Dimension(c, x0, y, x0 - b_r, y, -2);
    const double x_r = x0 + f->d * (b_r + 0.6 * k);
    if (c->g->config == JOINT_BEAM_TO_COLUMN) Draw_Drawing_Dimension(c, x_r, f->y_u - l_r, x_r, f->y_u, -2);
    Draw_Drawing_Dimension(c, x_r, y_l, x_r, y_l + l_r, -2);
}

void Draw_Inclination_Marks(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    const double k = c->k, s_i = c->e.side[f->k].s_free;
    auto mark = [&](double x, double y, double angle) {
        Draw_GR_Line_Styled(x, y, x + f->d * 0.5 * k, y, 0, 1);
        Set_GR_Palette_Colour(0);
        Draw_GR_Text_Printf(x, y, angle > 0.1 ? 0 : 2, f->k == 0 ? 3 : 1, "%d°", Round_To_Int_Bias(angle));
    };
    const double a_b = s.beam_angle;
    if (s.beam_inclined && std::fabs(a_b) > 0.1) {
        const double x = f->x_c + f->d * (f->t_sep / 2 + s_i);
        const double y = a_b > 0.1 ? f->y_u + f->b->T_FO - std::tan(a_b * DR_DEG) * s_i
                                   : f->y_u - std::tan(a_b * DR_DEG) * s_i;
        mark(x, y, a_b);
    }
    if (s.haunch_present && std::fabs(s.haunch_angle) > 0.1) {
        const double dist = std::min(0.7 * s.haunch_length, s_i);
        double x = f->x_c + f->d * dist;
        if (s.joint_type == JOINT_END_PLATE) x += f->d * f->t_p;
        // The haunch hangs from the beam's lower edge at its connection face x_e, h_v deep there,
        // and its flange rises at alpha_v itself, whatever the beam's own inclination. Over the
        // column (variant 2) the end plate under the beam lowers the mark by its thickness.
        const double h_v = Calc_Haunch_Height(s.haunch_length, s.beam_angle, s.haunch_angle, nullptr, 0);
        double y_v = f->y_u + Upper_Haunch_Height(c->g, s) + Calc_Member_Height_Inclined(&s) + h_v;
        if (c->g->config == JOINT_FRAME_CORNER && c->g->variant == 2) y_v += Plate_Under_Beam_Drop(f);
        const double x_e = f->x_c + f->d * (f->t_sep / 2 + Calc_Stub_Face_Gap(c, f));
        const double y = y_v - std::tan(s.haunch_angle * DR_DEG) * (x - x_e) * f->d;
        mark(x, y, s.haunch_angle);
    }
}

void Draw_Force_Mark(const Drawing_Context* c, const Side_Frame* f)
{
    const int kind = c->load_kind;
    if (kind < 0 || kind == 3) return;
    const Joint_Side_Record& s = *f->s;
    const double k = c->k;
    if (c->plot) {
        Set_Plot_Layer(3);
        Set_Plot_Pen(6);
    }
    Set_GR_Fill_Pattern(64);
    // The system line lies z_s below the beam's upper edge, which a haunch on top lowers by h_v.
    double y_f = f->y_u + Calc_Member_Axis_Distance(&s, 0) + Upper_Haunch_Height(c->g, s);
    if (s.joint_type == JOINT_COVER_PLATES) y_f += c->g->splice_web.derived_values[0];
    const double tan_t = std::tan(f->alpha);
    const Joint_Geometry_Record* g = c->g;
    const bool ep = s.joint_type == JOINT_END_PLATE;
    // y_f lies on the beam's own end; toward the column the system line of the inclined beam
    // runs on through the end plate or the cleats' gap, tan(theta) lower per unit length. The
    // node of the node forces leaves out the end plate in the variants (without a column it is
    // the system line at the joint plane).
    const bool through_plate = ep && !Has_Variant(g);
    double x_n = f->x_c, y_n = through_plate ? y_f + tan_t * f->t_p : y_f;
    if (c->e.has_column) {
        x_n = Column_Axis_X(c, f);
        y_n = Node_Y(c, f, x_n, through_plate);
    }
    double x = x_n, y = y_n;
    if (kind == 1) {
        Set_GR_Palette_Colour(4);
    } else {
        Set_GR_Palette_Colour(6);
        x = f->x_c;
        y = y_f;
        // The inclined face of the mitred corner takes the force at the system point itself.
        if (c->e.has_column && !Is_Inclined_Face(g)) {
            if (ep) y += tan_t * f->t_p;
            if (s.joint_type == JOINT_FLANGE_CLEATS) y += tan_t * s.cleat_gap;
        }
    }
    auto disc = [&](double px, double py) {
        Begin_GR_Element();
        Draw_GR_Disc(px, py, 0.1 * k);
        Draw_GR_Arc(px, py, 0.1 * k, 0.0, 360.0);
        End_GR_Element();
    };
    const bool over = Is_Plate_Under_Beam(g) && kind != 1;
    // The haunch's end on the beam's own system line, L_v beyond the connection face.
    const double L_end = (s.joint_type == JOINT_END_PLATE ? f->t_p : 0.0) + s.haunch_length;
    const double x_he = f->x_c + f->d * L_end;
    const double y_he = f->y_u + Upper_Haunch_Height(c->g, s) + Calc_Member_Axis_Distance(&s, 1) - tan_t * L_end;
    if (over && g->config == JOINT_FRAME_CORNER && s.haunch_present) {
        x = x_he;
        y = y_he;
    } else if (over) {
        // Over the column the force enters through its near flange: the mark on its middle line,
        // moved along the system line.
        const double t_f = g->column.profile.T_FU;
        x -= f->d * t_f / 2;
        y += tan_t * t_f / 2;
    }
    disc(x, y);
    if (over && g->config == JOINT_COLUMN_HEAD && s.haunch_present) disc(x_he, y_he);
    // A column head marks the node on the column's system line as well.
    if (g->config == JOINT_COLUMN_HEAD && kind != 1) disc(x_n, y_n);
    Set_GR_Palette_Colour(0);
    Select_Drawing_Plot(c, 0, 2);
}

// The inclined face's plates hide the column's faces and the beam's edges behind them: both
// drawn over everything in a fine dash, the column's faces from the connection d_f down (the
// side's depth in the frame below the beam's lower edge), the far one up to the mitre, the
// beam's upper edge from the far face and its lower edge from the near face on to its end.
void Draw_Hidden_Edges(const Drawing_Context* c, const Side_Frame* f)
{
    const Drawing_Side_Extent& x = c->e.side[f->k];
    const double h_c = c->e.h_c, t_g = std::tan(f->s->end_plate_angle * DR_DEG), t_a = std::tan(f->alpha);
    const double d_f = f->y_u + x.D - f->y_l, L_b = x.S, h_b = Calc_Member_Height_Inclined(f->s);
    const double x_b = f->x_c - f->d * h_c, x_e = f->x_c + f->d * L_b;
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
    if (c->plot) {
        Set_Plot_Layer(0);
        Set_Plot_Pen(6);
        Set_Plot_Linetype(3);
    }
    Draw_GR_Line_Styled(f->x_c, f->y_l, f->x_c, f->y_l + d_f, 0, 1);
    Draw_GR_Line_Styled(x_b, f->y_l + d_f, x_b, f->y_l - h_c * t_g, 0, 1);
    Draw_GR_Line_Styled(x_b, f->y_u + h_c * t_a, x_e, f->y_u - L_b * t_a, 0, 1);
    Draw_GR_Line_Styled(f->x_c, f->y_u + h_b, x_e, f->y_u + h_b - L_b * t_a, 0, 1);
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 0, " ", 0);
}

// Over the column with a haunch the column's system line goes on from its start (x, y_0), the
// haunch's corner at the face, to where it meets the line through that corner at half the angle
// pi/2 - alpha_v (mirrored for side 1): the node of the haunched corner. Both lines are given
// by a second point 100 mm away.
void Draw_Haunch_Node_Line(const Side_Frame* f, double x, double y_0)
{
    const double theta = (DR_PI / 2 - f->s->haunch_angle * DR_DEG) / 2;
    double x_i = 0, y_i = 0;
    if (Intersect_Lines(x, y_0, x, y_0 + 100, f->x_c, y_0, f->x_c + f->d * 100 * std::cos(theta),
                        y_0 + 100 * std::sin(theta), &x_i, &y_i) != 0)
        return;
    Draw_GR_Line_Styled(x, y_0, x_i, y_i, 0, 2);
}

}  // namespace

void Draw_Drawing_Axes(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    const bool one_side = c->selection != 2 || c->g->sides != JOINT_SIDES_BOTH;
    if (c->e.has_column && Is_Inclined_Face(c->g)) Draw_Hidden_Edges(c, f);
    Set_GR_Palette_Colour(0);
    if (c->e.has_column) {
        const double offset = Calc_Beam_Axis_Offset(c->g);
        const bool draw = f->k == 0 ? (offset > -0.001 || one_side) : (offset < -0.001 || one_side);
        if (draw) {
            const double x = Column_Axis_X(c, f);
            // In the variants the column's system line starts at the node (through the end
            // plate in variant 1, where the plate stands between beam and column).
            double y0 = 0;
            if (Has_Variant(c->g)) {
                y0 = Node_Y(c, f, x, s.joint_type == JOINT_END_PLATE && c->g->variant == 1);
            } else if (s.e1_column > 0.1) {
                y0 = f->y_u - s.e1_column;
                if (s.joint_type == JOINT_END_PLATE)
                    y0 += s.e_top - (s.end_plate_overhang_top > 0.1 ? s.end_plate_overhang_top : 0.0);
                if (s.joint_type == JOINT_FLANGE_CLEATS) y0 += s.e_top - s.cleat_profile.B_FO;
            }
            Begin_System_Line(c);
            Draw_GR_Line_Styled(x, y0, x, c->e.H, 0, 2);
            if (Is_Haunch_Over_Column(c, f)) Draw_Haunch_Node_Line(f, x, y0);
            End_System_Line(c);
        }
    }
    const double z_s = Calc_Member_Axis_Distance(&s, 0);
    // z_s is measured from the beam's upper edge, which a haunch on top lowers by h_v.
    const double y_top = f->y_u + Upper_Haunch_Height(c->g, s), y_a = y_top + z_s;
    const double tau = -std::tan(f->alpha);
    const double t_e = Connection_Element(c, f);
    const double L_b = c->e.side[f->k].S;
    double x1 = c->e.has_column ? Column_Axis_X(c, f) : f->x_c;
    if (!c->e.has_column && c->g->sides != JOINT_SIDES_BOTH) x1 = f->x_c - f->d * (f->t_sep / 2 + t_e + L_b);
    double x2 = f->x_c + f->d * (f->t_sep / 2 + t_e + L_b);
    const bool cut = c->e.side[f->k].haunch_cut;
    const double x_cut = f->x_c + f->d * (c->e.side[f->k].width - c->e.h_c);
    if (cut) x2 = x_cut;
    Begin_System_Line(c);
    if (s.haunch_present) {
        // Inside the haunch the line follows the haunch's axis (grey) to the point where the
        // beam's own axis begins, L_v - (h - t_fu) sin((a + a_v)/2) / cos((a_v - a)/2) from the face.
        const double L_h = Calc_Haunch_Axis_Length(&s);
        double x_h = f->x_c + f->d * L_h;
        double y_h = y_top + Calc_Member_Axis_Distance(&s, 1) + tau * L_h;
        const double slope = L_h > 0.001 ? (y_h - y_a) / L_h : tau;
        auto on_haunch = [&](double x) { return y_a + slope * (x - f->x_c) * f->d; };
        auto on_beam = [&](double x) { return y_h + tau * (x - x_h) * f->d; };
        // A haunch cut short moves every point beyond the cut back along its line.
        if (cut && f->d * (x_h - x_cut) > 0) {
            x_h = x_cut;
            y_h = on_haunch(x_cut);
        }
        Draw_GR_Line_Styled(x1, on_haunch(x1), x_h, y_h, DR_WELD, 2);
        if (f->d * (x2 - x_h) > 0.1) Draw_GR_Line_Styled(x_h, y_h, x2, on_beam(x2), 0, 2);
    } else {
        Draw_GR_Line_Styled(x1, y_a + tau * (x1 - f->x_c) * f->d, x2, y_a + tau * (x2 - f->x_c) * f->d, 0, 2);
    }
    End_System_Line(c);
}

void Draw_Drawing_Section_Mark(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    const double k = c->k;
    // Beside the connection: "A" for the first side, "B" for side 1 of a two-sided joint.
    const Joint_Geometry_Record* g = c->g;
    const double w = s.joint_type == JOINT_END_PLATE ? f->t_p : g->intermediate_plate.T / 2;
    const bool side_b = f->k == 1 && g->sides == JOINT_SIDES_BOTH;
    const double x = side_b ? f->x_c - w - k : f->x_c + f->d * (w + k);
    const double t_a = std::tan(f->alpha);
    const bool under = Is_Plate_Under_Beam(g), ribs = c->e.side[f->k].ribs;
    const double haunch_fall = s.haunch_present ? s.haunch_length * std::tan(s.haunch_angle * DR_DEG) : 0.0;
    const double l_R = ribs ? s.rib_plate.L : 0.0;
    // Beside the plate; where the beam runs over the column, from under its haunch and ribs.
    const double y1 = under ? f->y_l + haunch_fall + l_R + w * t_a + 0.2 * k
                            : f->y_l + Overhang(s, s.end_plate_overhang_bottom) + w * t_a + 0.2 * k;
    const double y2 = under ? f->y_u - 0.2 * k : f->y_u - Overhang(s, s.end_plate_overhang_top) - 0.2 * k;
    // In the plot file as in the list: the letters in the list's height, and the arrowheads that
    // give the direction of view filled solid black (filling 2), though the drawing fills nothing
    // else there.
    if (c->plot) {
        Set_Plot_Layer(4);
        Set_Plot_Pen(3);
        Set_Plot_Linetype(2);
        Set_Plot_Font(PLOT_FONT_SECTION_LETTER);
        Set_Plot_Filling(2);
    }
    Set_GR_Palette_Colour(DR_PLATE);
    Inclined_Face q;
    if (Get_Inclined_Face(c, f, &q)) {
        // Along the plates of the inclined face, t_p + 0.6 cm off their beam-side face, from the
        // lower end to the upper one.
        const double t = q.t_p + 0.6 * k, n = t - q.tg * q.u_u;
        Draw_GR_Section_Line(f->x_c + f->d * (q.u_u / q.cg + q.sg * n), f->y_l - n * q.cg,
                             f->x_c + f->d * (q.sg * t + q.cg * (q.u_u - q.l_p)),
                             f->y_l - (q.sg * (q.l_p - q.u_u) + q.cg * t), -0.2 * f->d, "A", "A");
    } else if (side_b) {
        Draw_GR_Section_Line(x, y1, x, y2, 0.2, "B", "B");
    } else {
        Draw_GR_Section_Line(x, y1, x, y2, -0.2 * f->d, "A", "A");
    }
    if (under) {
        // Below the beam running over the column: the cut through the column under the plate,
        // from beyond the beam's haunch and rib to beyond the column's far face.
        const double q2 = (s.haunch_present ? s.haunch_length : 0.0) + (ribs ? Get_Rib_Width(&s) : 0.0) +
                          s.weld_flange_bottom.A * DR_SQRT2 + 0.2 * k;
        double p2 = 0.2 * k + c->e.h_c;
        if (g->config == JOINT_COLUMN_HEAD) p2 += l_R + haunch_fall;
        const double H = c->e.H;
        Draw_GR_Section_Line(f->x_c + f->d * q2, H + 0.4 * k - t_a * (p2 + q2), f->x_c - f->d * p2, H + 0.4 * k,
                             0.2 * f->d, "B", "B");
    }
    if (c->plot) {
        Set_Plot_Layer(0);
        Set_Plot_Pen(2);
        Set_Plot_Linetype(0);
        Set_Plot_Font(2);
        Set_Plot_Filling(-1);
        Set_Plot_Layer(2);
        Set_Plot_Pen(0);
    }
    Set_GR_Palette_Colour(0);
}

void Draw_Drawing_Chains(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    const double k = c->k;
    Set_GR_Palette_Colour(0);
    if (c->e.has_column && !(f->k == 1 && c->selection == 2)) Draw_Column_Chain(c, f);
    Draw_Joint_Line_Chain(c, f);
    if (f->t_sep > 0.1 && s.joint_type == JOINT_END_PLATE) {
        const double x = f->x_c - f->t_p - 1.2 * k - f->t_sep / 2;
        const double y = f->y_u - s.end_plate_overhang_top + s.thermal_layer_edge;
        const double l = s.thermal_layer_plate.L > 0.1 ? s.thermal_layer_plate.L : s.end_plate.L;
        Draw_Drawing_Dimension(c, x, y, x, y + l, 2);
    }
    Draw_Haunch_Row_Chain(c, f);
    Draw_Rib_Chain(c, f);
    Draw_Inclination_Marks(c, f);
    Draw_Force_Mark(c, f);
    Select_Drawing_Plot(c, 0, 2);
}

void Draw_Drawing_Web_Plate_Note(const Drawing_Context* c)
{
    if (!c->e.has_column) return;
    int count = 0;
    Plate_Record plate;
    const int k = c->e.side[0].drawn ? 0 : 1;
    Get_Web_Plate(c->g, k, 0, &count, nullptr, nullptr, &plate, 0);
    if (count <= 0) return;
    Write_Web_Plate_Note(c, count, plate.T);
}
