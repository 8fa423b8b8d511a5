// The section view beside the elevation ("Schnitt A-A", "Schnitt B-B"): the column flange with
// its hidden web, the end plate with its bolts, the welds of the beam, the beam cut, the chains
// of the bolt rows and the row numbers.

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/basic_tools.h"
#include "drawing/drawing_internal.h"
#include "drawing/joint_drawing.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_file.h"
#include "graphics/plot_palette.h"
#include "material/profile_check.h"
#include "joint/joint_geometry.h"
#include "joint/joint_part_sizes.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_bolts.h"
#include "sketch/sketch_primitives.h"

namespace {

struct View {
    double x_v, B;
    double y_t, y_u;     // beam's upper and lower edge
    double b_c;          // column flange width (a splice: side 0's end-plate width)
    double c_o;          // column end above the first bolt row
    const Profile_Record* p;
};

void Draw_Column_Strip(const Drawing_Context* c, const Side_Frame* f, const View& v)
{
    const Joint_Side_Record& s = *f->s;
    double y_c = 0;
    if (v.c_o > 0.001) {
        y_c = v.y_t - v.c_o;
        if (s.joint_type == JOINT_END_PLATE)
            y_c += s.e_top - (s.end_plate_overhang_top > 0.1 ? s.end_plate_overhang_top : 0.0);
        else if (s.joint_type == JOINT_FLANGE_CLEATS)
            y_c += s.e_top - s.cleat_profile.B_FO;
    }
    // Under a beam that runs over it the column ends at its end plate's lower face.
    const bool under = Is_Plate_Under_Beam(c->g);
    if (under) y_c = v.y_u + (s.joint_type == JOINT_END_PLATE ? f->t_p / std::cos(f->alpha) : 0.0);
    const double x1 = v.x_v - v.b_c / 2, x2 = v.x_v + v.b_c / 2, H = c->e.H;
    Select_Drawing_Plot(c, 0, 2);
    double xs[4] = {x1, x2, x2, x1}, ys[4] = {y_c, y_c, H, H};
    Draw_Sketch_Polygon(4, xs, ys, DR_BODY, DR_BODY_PATTERN, -1, -1);
    Draw_Cut_Line(c, x1, y_c, x2, y_c);
    Draw_Cut_Line(c, x1, H, x2, H);
    Draw_GR_Line_Styled(x1, y_c, x1, H, 0, 2);
    Draw_GR_Line_Styled(x2, y_c, x2, H, 0, 2);
    const bool welded_end = s.joint_type == JOINT_WELDED &&
                            ((c->g->config == JOINT_COLUMN_HEAD && c->g->variant == 1) || Has_Beam_Endplate_Splice(c->g, f->k));
    if (v.c_o > 0.1 || under || welded_end) Draw_GR_Line_Styled(x1, y_c, x2, y_c, 0, 2);
    const double t_wc = c->g->column.profile.T_W;
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    if (c->plot) {
        Set_Plot_Pen(6);
        Set_Plot_Linetype(3);
    }
    Draw_GR_Line_Styled(v.x_v - t_wc / 2, y_c, v.x_v - t_wc / 2, H, DR_FLANGE, 1);
    Draw_GR_Line_Styled(v.x_v + t_wc / 2, y_c, v.x_v + t_wc / 2, H, DR_FLANGE, 1);
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 0, " ", 0);
    if (c->plot) {
        Set_Plot_Pen(2);
        Set_Plot_Linetype(0);
    }
}

// Fillet welds of the beam to the end plate (a welded side: to the column) seen along the beam.
void Draw_Section_Welds(const Drawing_Context* c, const Side_Frame* f, const View& v)
{
    const Joint_Side_Record& s = *f->s;
    const bool ep = s.joint_type == JOINT_END_PLATE;
    Weld_Band_View w{};
    w.x_c = v.x_v;
    w.y_t = v.y_t;
    w.b_p = ep ? s.end_plate.B : std::max(v.p->B_FO, v.p->B_FU);
    w.h_p = ep ? s.end_plate.L : 1e9;
    w.u_o = ep ? s.end_plate_overhang_top : 1e9;
    w.u_u = ep ? s.end_plate_overhang_bottom : 1e9;
    w.k = c->k;
    Select_Drawing_Plot(c, 1, 1);
    Draw_Beam_Weld_Bands(s, *v.p, f->alpha, w);
    Select_Drawing_Plot(c, 0, 2);
}

// One dimension of a vertical chain: from y1 to y2, with its placement mode.
struct Chain_Part {
    double y1, y2;
    int mode;
};

// The parts of the chain of the bolt rows down the end plate, with the beam's flanges between them.
std::vector<Chain_Part> Row_Chain_Parts(const Joint_Side_Record& s, const Profile_Record& p, const View& v)
{
    std::vector<Chain_Part> parts;
    const int n = std::clamp(s.rows, 0, JOINT_MAX_ROWS);
    if (n < 1) return parts;
    const double u_o = s.end_plate_overhang_top, u_u = s.end_plate_overhang_bottom, h_v = p.H;
    const double y_e = v.y_t - u_o;
    double row[JOINT_MAX_ROWS];
    row[0] = y_e + s.e_top;
    for (int i = 1; i < n; ++i) row[i] = row[i - 1] + s.row_pitch[i - 1];
    const double y_f = v.y_t + p.T_FO, y_g = v.y_u - p.T_FU;
    double cur;
    int i = 0;
    if (s.e_top < u_o) {
        parts.push_back({y_e, row[0], -2});
        parts.push_back({row[0], v.y_t, 0});
        parts.push_back({v.y_t, y_f, 0});
        cur = y_f;
        if (n >= 2 && s.e_top + s.row_pitch[0] < u_o + h_v) {
            parts.push_back({y_f, row[1], 0});
            cur = row[1];
            i = 1;
        } else {
            i = -1;
        }
    } else {
        if (s.e_top - u_o > p.T_FO) {
            parts.push_back({v.y_t, y_f, -2});
            parts.push_back({y_f, row[0], 0});
        }
        cur = row[0];
    }
    if (i >= 0)
        for (; i < n - 2; ++i) {
            parts.push_back({row[i], row[i + 1], 0});
            cur = row[i + 1];
        }
    const double e_u = s.e_bottom > 0.001 ? s.e_bottom : y_e + s.end_plate.L - row[n - 1];
    if (e_u < u_u) {
        parts.push_back({cur, y_g, 0});
        parts.push_back({y_g, v.y_u, 0});
        parts.push_back({v.y_u, v.y_u + (u_u - e_u), 0});
        parts.push_back({row[n - 1], v.y_u + u_u, 2});
    } else {
        if (n > 1 && cur < row[n - 1] - 0.001) parts.push_back({cur, row[n - 1], 0});
        if (p.T_FU < e_u - u_u) {
            parts.push_back({row[n - 1], y_g, 0});
            parts.push_back({y_g, v.y_u, 2});
        }
    }
    return parts;
}

// The chain drawn at x, or further out by 0.6 cm when a part's text is too wide for it and
// stands off the line in the middle: its staggered texts then keep clear of the view.
double Draw_Row_Chain(const Drawing_Context* c, const Side_Frame* f, const View& v, double x)
{
    const std::vector<Chain_Part> parts = Row_Chain_Parts(*f->s, *v.p, v);
    if (parts.empty()) return x;
    bool crowded = false;
    for (const Chain_Part& part : parts)
        crowded = crowded || (part.mode == 0 && Is_GR_Dimension_Crowded(x, part.y1, x, part.y2, DR_TEXT));
    if (crowded) x += 0.6 * c->k;
    for (const Chain_Part& part : parts) Draw_Drawing_Dimension(c, x, part.y1, x, part.y2, part.mode);
    return x + 0.6 * c->k;
}

void Draw_Section_Dimensions(const Drawing_Context* c, const Side_Frame* f, const View& v)
{
    const Joint_Side_Record& s = *f->s;
    const Profile_Record& p = *v.p;
    const double k = c->k, H = c->e.H, y1 = H + 0.6 * k, y2 = H + 1.2 * k;
    const bool ep = s.joint_type == JOINT_END_PLATE, cleats = s.joint_type == JOINT_FLANGE_CLEATS;
    // The end plate, or the cleats, narrower than the column flange: the flange in three parts.
    const double b_p = ep ? s.end_plate.B : s.cleat_length;
    if ((ep || cleats) && v.b_c > b_p) {
        Draw_Drawing_Dimension(c, v.x_v - b_p / 2, y1, v.x_v - v.b_c / 2, y1, 2);
        Draw_Drawing_Dimension(c, v.x_v + b_p / 2, y1, v.x_v - b_p / 2, y1, 0);
        Draw_Drawing_Dimension(c, v.x_v + v.b_c / 2, y1, v.x_v + b_p / 2, y1, -2);
    } else {
        const double t = c->e.has_column ? c->g->column.profile.T_W : p.T_W;
        Draw_Drawing_Dimension(c, v.x_v + t / 2, y1, v.x_v - t / 2, y1, -2);
    }
    // The inclined face shows no column in the cut. Rows of four bolts have their gauges
    // dimensioned across the plate on the line below, the width of the whole below that.
    const bool column = !Is_Inclined_Face(c->g);
    End_Plate_Layout layout;
    const bool four = ep && !Is_Plate_Under_Beam(c->g) && Get_End_Plate_Layout(c->g, f->k, &layout) &&
                      layout.per_row == 4;
    if (four) {
        Select_Drawing_Plot(c, 2, 0);
        Draw_Plate_Gauge_Chain(layout, v.x_v, y2);
    }
    const double y3 = four ? y2 + 0.6 * k : y2;
    if (s.joint_type != JOINT_COVER_PLATES && column)
        Draw_Drawing_Dimension(c, v.x_v + v.b_c / 2, y3, v.x_v - v.b_c / 2, y3, -2);
    double x = v.x_v + 0.6 * k + std::max({p.B_FO, p.B_FU, v.b_c}) / 2;
    if (Is_Haunched_Rolled_Beam(s) && !(Is_Variant_Config(c->g) && c->g->variant == 2)) {
        const double y_m = v.y_t + Calc_Member_Height_Inclined(&s);
        Draw_Drawing_Dimension(c, x, v.y_t, x, y_m, 2);
        Draw_Drawing_Dimension(c, x, y_m, x, v.y_u, 2);
        x += 0.6 * k;
    }
    // The plate under a beam running over the column has no rows down its face.
    const bool face = ep && !Is_Plate_Under_Beam(c->g);
    if (face) x = Draw_Row_Chain(c, f, v, x);
    if (column) Draw_Drawing_Dimension(c, x, v.y_t, x, v.y_u, -2);
    if (cleats) {
        // The cleats' legs against the column flange, and the column end above the first row.
        const double h_L = s.cleat_profile.B_FO, y_r = v.y_t - h_L + s.e_top;
        Draw_Drawing_Dimension(c, x, v.y_t - h_L, x, v.y_t, -2);
        Draw_Drawing_Dimension(c, x, v.y_u, x, v.y_u + h_L, 2);
        if (v.c_o > 0.1) Draw_Drawing_Dimension(c, x + 0.6 * k, y_r - v.c_o, x + 0.6 * k, y_r, -2);
    }
    if (!face) return;
    const double u_o = s.end_plate_overhang_top, u_u = s.end_plate_overhang_bottom;
    const double y_e = v.y_t - u_o, l_p = s.end_plate.L;
    if (u_o > 0.1) Draw_Drawing_Dimension(c, x, y_e, x, v.y_t, -2);
    if (u_u > 0.1) Draw_Drawing_Dimension(c, x, v.y_u, x, y_e + l_p, 2);
    if (u_o < -0.1 || u_u < -0.1) {
        const double x2 = x + 0.6 * k;
        if (u_o < -0.1) Draw_Drawing_Dimension(c, x2, v.y_t, x2, y_e, -2);
        Draw_Drawing_Dimension(c, x2, y_e, x2, y_e + l_p, 0);
        if (u_u < -0.1) Draw_Drawing_Dimension(c, x2, y_e + l_p, x2, v.y_u, 2);
    }
    if (c->e.has_column && v.c_o > s.e_top + 0.001 && u_o >= -0.1)
        Draw_Drawing_Dimension(c, x, y_e + s.e_top - v.c_o, x, y_e, -2);
}

// The end plate under a beam running over the column, seen along the beam: b_p wide below the
// beam's lower edge, and the bolts of a row (e2 from the plate's edges) through the lower
// flange and the plate, heads below (a backing plate on the flange's inner face).
void Draw_Section_Plate_Under_Beam(const Drawing_Context* c, const Side_Frame* f, const View& v)
{
    const Joint_Side_Record& s = *f->s;
    const double b_p = s.end_plate.B, t = f->t_p / std::cos(f->alpha);
    Select_Drawing_Plot(c, 0, 2);
    Draw_Sketch_Rect(v.x_v - b_p / 2, v.y_u, v.x_v + b_p / 2, v.y_u + t, DR_PLATE, DR_PLATE_PATTERN, 2, 0);
    const double t_b = s.packing_plate ? s.packing_plate_rec.T : 0.0;
    const double y_in = v.y_u - v.p->T_FU;
    const Bolt_Sizes z = Get_Bolt_Sizes(s.bolt);
    Select_Drawing_Plot(c, 1, 1);
    for (double side : {-1.0, 1.0}) {
        const double x = v.x_v + side * (b_p / 2 - s.e2);
        if (t_b > 0.1) {
            const double w = s.packing_plate_rec.B > 0.1 ? s.packing_plate_rec.B : 2 * z.o;
            Draw_Sketch_Rect(x - w / 2, y_in - t_b, x + w / 2, y_in, DR_WELD, 59, 1, 0);
        }
        Draw_Sketch_Bolt_Side(x, y_in - (t_b > 0.1 ? t_b : 0.0), x, v.y_u + t, z.e, z.f, z.g, z.h, z.l, z.m, z.o, 3,
                              DR_BOLT, DR_BOLT_PATTERN, 1);
    }
    Select_Drawing_Plot(c, 0, 2);
}

// The column's tension-side plate seen along the beam on a welded side of the variants: with
// the end-plate splice in the beam (variant 1) the stiffener edge-on at the beam's upper edge;
// with the beam running over the column (variant 2) the plate under it down to its lower edge.
void Draw_Section_Tension_Plate(const Drawing_Context* c, const Side_Frame* f, const View& v)
{
    const Joint_Geometry_Record* g = c->g;
    const Joint_Side_Record& s = *f->s;
    if (s.joint_type != JOINT_WELDED || g->config != JOINT_FRAME_CORNER) return;
    const Plate_Record plate = Get_Drawing_Tension_Plate(g, f->k);
    const double t = plate.T, b = plate.B;
    if (t <= 0.1) return;
    Select_Drawing_Plot(c, 0, 2);
    if (g->variant == 1 && Has_Beam_Endplate_Splice(g, f->k)) {
        Draw_Sketch_Rect(v.x_v - b / 2, v.y_t, v.x_v + b / 2, v.y_t + t / std::cos(f->alpha), DR_FLANGE,
                         DR_FLANGE_PATTERN, 2, 0);
    } else if (g->variant == 2) {
        const double y = v.y_t + v.p->T_FO + (c->e.h_c - t) * std::tan(f->alpha);
        Draw_Sketch_Rect(v.x_v - b / 2, y, v.x_v + b / 2, v.y_u, DR_BODY, DR_FLANGE_PATTERN, 2, 0);
    }
}

// The intermediate plate of a welded splice or of the inclined face seen face-on in the cut: as
// wide as the plate, from its overhang above the beam down its length, with its length and width
// dimensioned.
void Draw_Section_Intermediate_Plate(const Drawing_Context* c, const Side_Frame* f, const View& v)
{
    const Joint_Geometry_Record* g = c->g;
    const Plate_Record& p = g->intermediate_plate;
    if (f->s->joint_type != JOINT_WELDED || (g->config != JOINT_BEAM_SPLICE && !Is_Inclined_Face(g)) || p.T <= 0.1)
        return;
    const double w = p.B > 0.1 ? p.B : std::max(v.p->B_FO, v.p->B_FU), l = p.L, k = c->k;
    const double y1 = v.y_t - g->intermediate_overhang_top, y2 = y1 + l;
    double xs[4] = {v.x_v - w / 2, v.x_v + w / 2, v.x_v + w / 2, v.x_v - w / 2}, ys[4] = {y1, y1, y2, y2};
    Select_Drawing_Plot(c, 0, 2);
    Draw_Plate_Filled_Outlined(xs, ys);
    Draw_Drawing_Dimension(c, v.x_v - w / 2 - 0.3 * k, y1, v.x_v - w / 2 - 0.3 * k, y2, 0);
    Draw_Drawing_Dimension(c, v.x_v + w / 2, y2 + 0.6 * k, v.x_v - w / 2, y2 + 0.6 * k, 0);
    Select_Drawing_Plot(c, 0, 2);
}

void Draw_Row_Numbers(const Drawing_Context* c, const Side_Frame* f, const View& v)
{
    const Joint_Side_Record& s = *f->s;
    const int n = std::clamp(s.rows, 0, JOINT_MAX_ROWS);
    double y = v.y_t - s.end_plate_overhang_top + s.e_top;
    Set_GR_Palette_Colour(0);
    for (int i = 0; i < n; ++i) {
        if (s.row_bolts[i] > 0)
            Draw_GR_Text_Printf(v.x_v - s.end_plate.B / 2 - 0.2 * c->k, y, 4, 4, "%d", i + 1);
        if (i + 1 >= n || s.row_pitch[i] < 0.001) break;
        y += s.row_pitch[i];
    }
}

void Draw_Section_Ribs(const Drawing_Context* c, const Side_Frame* f, const View& v)
{
    const Joint_Side_Record& s = *f->s;
    if (!c->e.side[f->k].ribs) return;
    const double t = s.rib_plate.T, l = s.rib_plate.L, a = s.rib_weld;
    const double leg = a * DR_SQRT2;
    // The rib's welds to the end plate start beyond its snipe, which lets the flange weld pass.
    const double c_R = Get_Rib_Snipe(&s, s.weld_flange_top.A);
    auto rib = [&](double y_foot, double dir) {
        const double y_end = y_foot + dir * l;
        Draw_Sketch_Rect(v.x_v - t / 2, std::min(y_foot, y_end), v.x_v + t / 2, std::max(y_foot, y_end),
                         DR_STIFFENER, DR_STIFFENER_PATTERN, 2, 0);
        if (a > 0.1) {
            Draw_Sketch_Weld_Triangle(v.x_v - t / 2, y_foot, leg, dir < 0 ? 1 : 2, DR_WELD, 1, 0);
            Draw_Sketch_Weld_Triangle(v.x_v + t / 2, y_foot, leg, dir < 0 ? 0 : 3, DR_WELD, 1, 0);
            const double y_c = y_foot + dir * c_R;
            const double y1 = std::min(y_c, y_end), y2 = std::max(y_c, y_end);
            Draw_Sketch_Rect(v.x_v - t / 2 - leg, y1, v.x_v - t / 2, y2, DR_WELD, 59, 1, DR_WELD);
            Draw_Sketch_Rect(v.x_v + t / 2, y1, v.x_v + t / 2 + leg, y2, DR_WELD, 59, 1, DR_WELD);
        }
    };
    // Under the beam running over a column head the lower rib stands below the end plate.
    const bool below_plate = c->g->config == JOINT_COLUMN_HEAD && c->g->variant == 2 &&
                             s.joint_type == JOINT_END_PLATE && s.end_plate_overhang_bottom > 0.1;
    rib(below_plate ? v.y_u + f->t_p / std::cos(f->alpha) : v.y_u, 1.0);
    if (c->g->config == JOINT_BEAM_TO_COLUMN) rib(v.y_t, -1.0);
}

}  // namespace

bool Has_Four_Bolt_Rows(const Joint_Geometry_Record* g, int selection)
{
    for (int side = 0; side < 2; ++side) {
        End_Plate_Layout layout;
        if (Is_Side_Drawn(g, selection, side) && g->side[side].joint_type == JOINT_END_PLATE &&
            !Is_Plate_Under_Beam(g) && Get_End_Plate_Layout(g, side, &layout) && layout.per_row == 4)
            return true;
    }
    return false;
}

void Draw_Drawing_Section(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    const Joint_Geometry_Record* g = c->g;
    View v;
    v.B = c->e.side[f->k].B;
    v.x_v = f->k == 0 ? c->e.W - v.B / 2 : v.B / 2;
    v.p = Get_Drawing_Profile(&s);
    v.y_t = f->y_u;
    v.y_u = f->y_l;
    // The cut along the inclined face of the mitred corner meets the beam at an angle: its depth
    // and flanges show stretched by 1 / cos(pi/2 - alpha_b - gamma), as long as the face.
    Profile_Record oblique;
    const double c_face = std::cos(DR_PI / 2 - f->alpha - s.end_plate_angle * DR_DEG);
    if (Is_Inclined_Face(g) && c_face > 1e-3) {
        Copy_Profile(&s.beam, &oblique);
        Stretch_Profile_Section(&oblique, c_face);
        Check_Profile(&oblique, nullptr, 0, "");
        v.p = &oblique;
        v.y_u = v.y_t + oblique.H;
    }
    v.c_o = c->e.has_column ? s.e1_column : 0.0;
    v.b_c = c->e.has_column ? g->column.profile.B_FU : g->side[0].end_plate.B;
    if (!c->e.has_column && s.joint_type == JOINT_WELDED) v.b_c = std::max(v.p->B_FO, v.p->B_FU);
    const double k = c->k;
    if (s.joint_type == JOINT_COVER_PLATES) {
        Draw_Drawing_Cover_Section(c, f, v.x_v, v.B);
        return;
    }
    Set_GR_Palette_Colour(0);
    // The view carries the title of its section mark, with a column or without.
    const bool side_b = f->k == 1 && g->sides == JOINT_SIDES_BOTH;
    Draw_GR_Text_Printf(v.x_v, -0.4 * k, 0, 4, side_b ? "Schnitt B-B" : "Schnitt A-A");
    // The cut through an inclined face misses the column.
    if (c->e.has_column && !Is_Inclined_Face(g)) Draw_Column_Strip(c, f, v);
    Draw_Section_Tension_Plate(c, f, v);
    Draw_Section_Intermediate_Plate(c, f, v);
    const bool under = s.joint_type == JOINT_END_PLATE && Is_Plate_Under_Beam(g);
    if (under) Draw_Section_Plate_Under_Beam(c, f, v);
    else if (s.joint_type == JOINT_END_PLATE)
        Draw_Sketch_Tension_Details(DR_PLATE, DR_PLATE_PATTERN, g, v.x_v, v.y_t, k, f->k, nullptr, nullptr, 2,
                                    c->plot ? Plot_File : nullptr);
    if (s.joint_type == JOINT_FLANGE_CLEATS) {
        // The cleats at both flanges seen from the beam end.
        Select_Drawing_Plot(c, 0, 2);
        Draw_Sketch_Detail_Section(DR_PLATE, DR_PLATE_PATTERN, g, v.x_v, v.y_t, k, f->k, nullptr, 4);
        Draw_Sketch_Detail_Section(DR_PLATE, DR_PLATE_PATTERN, g, v.x_v, v.y_u, k, f->k, nullptr, 12);
    }
    Select_Drawing_Plot(c, 0, 2);
    if ((s.joint_type == JOINT_END_PLATE && !under) || s.joint_type == JOINT_WELDED) Draw_Section_Welds(c, f, v);
    Sketch_Options_Record options = Get_Section_Cut_Options(v.x_v, v.y_t, k, DR_FLANGE);
    options.profile = v.p;
    if (s.stiffeners > 0) {
        options.stiffeners = s.stiffeners;
        options.stiffener = &s.stiffener_plate;
    }
    Select_Drawing_Plot(c, 0, 2);
    if (Is_Haunched_Rolled_Beam(s)) Draw_Haunched_Beam_Cut(c->g, s, v.y_u, options);
    else Draw_Sketch_Profile_Section(&options, nullptr, 0, 0, 0);
    Draw_Section_Ribs(c, f, v);
    Set_GR_Palette_Colour(0);
    Draw_Section_Dimensions(c, f, v);
    if (s.joint_type == JOINT_END_PLATE && !under) Draw_Row_Numbers(c, f, v);
    Select_Drawing_Plot(c, 0, 2);
}
