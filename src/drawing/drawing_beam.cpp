// The beam stub of a side in the elevation of the printed joint drawing: its haunch, body,
// triangular ribs, flanges, outline and profile name; and the levels of a cover-plate splice.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/basic_tools.h"
#include "base/datafile.h"
#include "base/geometry.h"
#include "drawing/drawing_internal.h"
#include "joint/cover_splice_geometry.h"
#include "joint/joint_part_sizes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_file.h"
#include "graphics/plot_palette.h"
#include "joint/joint_geometry.h"
#include "sketch/sketch_primitives.h"

namespace {

struct Stub {
    const Profile_Record* p;
    double d;          // direction away from the connection
    double x_e;        // connection face of the beam
    double y_b, y_t;   // top and bottom edge at x_e
    double L;          // length drawn
    double tan_a;      // the beam's fall per unit length away from the face (y grows down)
    double x_cut;      // haunch cut, or a far value
    double back;       // drawn on behind x_e toward the column (a beam running over it)
    bool square_end;   // the far end cut square to the member axis (depth h)
    double h;
    bool mitre;        // the near end cut along the inclined face: corners (mx, my) top, bottom
    double mx[2], my[2];
    // Spans in x of the bottom edge left out: where a welded profile's haunch hangs below it,
    // its web runs on into the haunch and the haunch flange's lines take the edge's place.
    int open_n;
    double open[2][2];
};

// Moves point (x, y) back along the edge from (x0, y0) to the cut x, where it lies beyond it.
void Clip_To_Cut(const Stub& b, double x0, double y0, double* x, double* y)
{
    if ((*x - b.x_cut) * b.d <= 0 || std::fabs(*x - x0) < 1e-9) return;
    *y = y0 + (*y - y0) * (b.x_cut - x0) / (*x - x0);
    *x = b.x_cut;
}

// A haunch is drawn where its angles give it a face edge and a tip.
bool Is_Haunch_Drawable(const Joint_Side_Record& s)
{
    const double a_v = s.haunch_angle * DR_DEG, a_b = s.beam_angle * DR_DEG;
    return std::fabs(std::cos(a_v)) >= 1e-9 && std::fabs(std::sin(a_v - a_b)) >= 1e-9;
}

// The haunch hangs from the stub's lower edge (up = false); a haunch on both flanges draws the
// same haunch once more, mirrored onto the upper edge (up = true).
void Draw_Haunch(const Drawing_Context* c, const Stub& b, const Joint_Side_Record& s, bool up)
{
    const double a_v = s.haunch_angle * DR_DEG, a_b = s.beam_angle * DR_DEG;
    if (!Is_Haunch_Drawable(s)) return;
    const double h_v = Calc_Haunch_Height(s.haunch_length, s.beam_angle, s.haunch_angle, nullptr, 0);
    const double L_v = s.haunch_length, out = up ? -1.0 : 1.0, y_e = up ? b.y_b : b.y_t;
    double tx = b.x_e + b.d * L_v, ty = y_e - L_v * std::tan(a_b);
    double fx = b.x_e, fy = y_e + out * h_v;
    Clip_To_Cut(b, fx, fy, &tx, &ty);
    double ux = b.x_e + b.d * L_v, uy = y_e - L_v * std::tan(a_b);
    Clip_To_Cut(b, b.x_e, y_e, &ux, &uy);
    double xs[4] = {b.x_e, fx, tx, ux}, ys[4] = {y_e, fy, ty, uy};
    Select_Drawing_Plot(c, 0, 2);
    Draw_Sketch_Polygon(4, xs, ys, DR_BODY, DR_BODY_PATTERN, -1, -1);
    if (s.haunch_flange_thickness > 0.001) {
        // The flange along the sloping edge, t_v / cos alpha_v deep at the face. At the tip its
        // inner face meets the beam's edge at P, t_v / sin(alpha_v - alpha_b) before the tip: a
        // rolled beam's flange ends there; a welded profile's haunch flange fills the triangle
        // P, tip and the point of its inner face over the tip as well. A cut haunch ends square
        // at the cut.
        const double t = out * s.haunch_flange_thickness / std::cos(a_v);
        const double ix = tx, iy = ty - t;
        const bool tip = std::fabs(tx - (b.x_e + b.d * L_v)) < 1e-9;
        double px = ix, py = iy;
        if (tip) Intersect_Lines(fx, fy - t, ix, iy, b.x_e, y_e, tx, ty, &px, &py);
        double fl[4] = {fx, tx, px, fx}, fly[4] = {fy, ty, py, fy - t};
        Draw_Sketch_Polygon(4, fl, fly, DR_FLANGE, DR_FLANGE_PATTERN, -1, -1);
        Draw_GR_Line_Styled(fx, fy - t, px, py, 0, 2);
        if (tip && !s.beam.Rolled) {
            double tr[3] = {px, tx, ix}, try_[3] = {py, ty, iy};
            Draw_Sketch_Polygon(3, tr, try_, DR_FLANGE, DR_FLANGE_PATTERN, -1, -1);
            Draw_GR_Line_Styled(px, py, ix, iy, 0, 2);
        }
    }
    Draw_GR_Line_Styled(b.x_e, y_e, fx, fy, 0, 2);
    Draw_GR_Line_Styled(fx, fy, tx, ty, 0, 2);
    Draw_Cut_Line(c, tx, ty, ux, uy);
    // Vertical dimensions run from top to bottom.
    const double x_d = tx + b.d * 0.6 * c->k;
    if ((b.x_cut - (b.x_e + b.d * L_v)) * b.d > 0) {
        if (up)
            Draw_Drawing_Dimension(c, x_d, fy, x_d, ty, 0);
        else
            Draw_Drawing_Dimension(c, x_d, ty, x_d, fy, 0);
    }
}

// How far the column's far face lies behind the stub's connection face.
double Far_Face_Distance(const Drawing_Context* c, const Stub& b, const Side_Frame* f)
{
    return c->e.h_c + (b.x_e - f->x_c) * b.d;
}

// The second haunch of a beam over the column head, mirrored at the column's far face: the
// near one seen from the other side, where the beam falls by its inclination instead of rising.
// Its height is dimensioned at the near one only.
void Draw_Far_Face_Haunch(const Drawing_Context* c, const Stub& b, const Side_Frame* f)
{
    Joint_Side_Record mirrored = *f->s;
    mirrored.beam_angle = -mirrored.beam_angle;
    const double u = Far_Face_Distance(c, b, f);
    Stub m = b;
    m.d = -b.d;
    m.x_e = b.x_e - b.d * u;
    m.y_b = b.y_b - u * b.tan_a;
    m.y_t = b.y_t - u * b.tan_a;
    m.tan_a = -b.tan_a;
    m.back = 0;
    m.x_cut = m.x_e + m.d * mirrored.haunch_length;
    Draw_Haunch(c, m, mirrored, false);
}

// Triangular ribs in the corners between the end-plate overhangs and the flanges.
void Draw_Triangular_Ribs(const Drawing_Context* c, const Stub& b, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    const double l_R = s.rib_plate.L, b_R = Get_Rib_Width(&s);
    const double c_R = Get_Rib_Snipe(&s, s.weld_flange_top.A);
    double x_u = b.x_e, x_l = b.x_e;
    if (s.joint_type == JOINT_END_PLATE) {
        if (s.end_plate_overhang_top < 0.1) x_u = b.x_e - b.d * f->t_p;
        if (s.end_plate_overhang_bottom < 0.1) x_l = b.x_e - b.d * f->t_p;
    }
    Select_Drawing_Plot(c, 0, 2);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 2);
    if (c->g->config == JOINT_BEAM_TO_COLUMN) {
        double xs[4] = {x_u, x_u, x_u + b.d * b_R, x_u + b.d * c_R};
        double ys[4] = {b.y_b - c_R, b.y_b - l_R, b.y_b, b.y_b};
        Draw_Sketch_Polygon(4, xs, ys, DR_STIFFENER, DR_STIFFENER_PATTERN, 1, 0);
    }
    double y_l = b.y_t;
    if (c->g->config == JOINT_COLUMN_HEAD && c->g->variant == 2) {
        // Under the beam running over the column head: at the column's near face, below the end
        // plate, and mirrored at its far face.
        x_l = f->x_c;
        if (s.joint_type == JOINT_END_PLATE) y_l += f->t_p / std::cos(f->alpha);
        const double x_b = f->x_c - b.d * c->e.h_c;
        double fx[4] = {x_b, x_b, x_b - b.d * b_R, x_b - b.d * c_R};
        double fy[4] = {y_l + c_R, y_l + l_R, y_l, y_l};
        Draw_Sketch_Polygon(4, fx, fy, DR_STIFFENER, DR_STIFFENER_PATTERN, 1, 0);
    }
    double xs[4] = {x_l, x_l, x_l + b.d * b_R, x_l + b.d * c_R};
    double ys[4] = {y_l + c_R, y_l + l_R, y_l, y_l};
    Draw_Sketch_Polygon(4, xs, ys, DR_STIFFENER, DR_STIFFENER_PATTERN, 1, 0);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);
}

// The rib across the beam's web at the tip of the haunch: from the inner face of the lower
// flange over the rib length (the clear web when none is given), t_r thick, turned with the
// beam. Built in the beam's frame: a along the axis away from the face, n toward the upper
// flange; side 1 is the mirror, so its weld angles are mirrored too (t -> pi - t, sweep -> -sweep).
void Draw_Haunch_Rib(const Drawing_Context* c, const Stub& b, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    const double al = f->alpha, d = b.d;
    const double ax = d * std::cos(al), ay = -std::sin(al);
    const double nx = -d * std::sin(al), ny = -std::cos(al);
    const double t_r = s.stiffener_plate.T;
    const double L = Get_Beam_Stiffener_Length(&s);
    // The haunch's tip on the beam's lower edge, then the inner face of the lower flange.
    const double px = b.x_e + d * s.haunch_length, py = b.y_t - s.haunch_length * std::tan(al);
    const double qx = px + s.beam.T_FU * nx, qy = py + s.beam.T_FU * ny;
    const double h = t_r / 2;
    double xs[4] = {qx - h * ax, qx + h * ax, qx + h * ax + L * nx, qx - h * ax + L * nx};
    double ys[4] = {qy - h * ay, qy + h * ay, qy + h * ay + L * ny, qy - h * ay + L * ny};
    Select_Drawing_Plot(c, 0, 2);
    Draw_Sketch_Polygon(4, xs, ys, DR_STIFFENER, DR_STIFFENER_PATTERN, 1, 0);
    auto turn = [d](double t) { return d > 0 ? t : DR_PI - t; };
    auto dir = [d](int k) { return d > 0 ? k : k ^ 1; };  // mirrored: 1 <-> 0, 2 <-> 3
    const double sweep = d * DR_PI / 2;
    const bool variant_2 = c->g->config == JOINT_FRAME_CORNER && c->g->variant == 2;
    const double a_1 = s.stiffener_weld_flange, a_2 = s.stiffener_weld_web;
    Select_Drawing_Plot(c, 1, 1);
    if (a_1 > 0.001) {
        const double leg = a_1 * DR_SQRT2;
        // At the flange end: the corner toward the face (legs n and -a), the far one (a and n).
        Draw_Drawing_Weld(xs[0], ys[0], leg, turn(al + DR_PI / 2), sweep);
        Draw_Drawing_Weld(xs[1], ys[1], leg, turn(al), sweep);
        if (s.stiffener_full_height) {
            // Welded to the upper flange as well: legs -a and -n, -n and a.
            Draw_Drawing_Weld(xs[3], ys[3], leg, turn(al + DR_PI), sweep);
            Draw_Drawing_Weld(xs[2], ys[2], leg, turn(al + 3 * DR_PI / 2), sweep);
        }
        const double lx = xs[0] + leg / 2 * (nx - ax), ly = ys[0] + leg / 2 * (ny - ay);
        if (variant_2) {
            Draw_Drawing_Label(c, lx, ly, a_1, dir(1), true);
            Draw_Drawing_Label(c, xs[3] - leg / 2 * (nx + ax), ys[3] - leg / 2 * (ny + ay), a_1, dir(2), true);
        } else {
            Draw_Drawing_Label(c, lx, ly, a_1, dir(1), false);
        }
    }
    if (a_2 > 0.001) Draw_Drawing_Label(c, qx + L / 2 * nx, qy + L / 2 * ny, a_2, dir(2), true);
    Select_Drawing_Plot(c, 0, 2);
}

// The bottom edge from (x1, y1) to (x2, y2) less its open spans, which lie in the order met
// from (x1, y1) on.
void Draw_Bottom_Edge(const Stub& b, double x1, double y1, double x2, double y2)
{
    const double run = x2 - x1;
    if (b.open_n == 0 || std::fabs(run) < 1e-9) {
        Draw_GR_Line_Styled(x1, y1, x2, y2, 0, 2);
        return;
    }
    // A piece between the fractions t0 and t1 of the edge (0 at its start, 1 at its end).
    auto x_at = [&](double t) { return t >= 1 ? x2 : x1 + run * t; };
    auto y_at = [&](double t) { return t >= 1 ? y2 : y1 + (y2 - y1) * t; };
    auto piece = [&](double t0, double t1) {
        t1 = std::min(t1, 1.0);
        if (t1 - t0 > 1e-9) Draw_GR_Line_Styled(x_at(t0), y_at(t0), x_at(t1), y_at(t1), 0, 2);
    };
    double t = 0;
    for (int i = 0; i < b.open_n; ++i) {
        const double t0 = (b.open[i][0] - x1) / run, t1 = (b.open[i][1] - x1) / run;
        piece(t, std::min(t0, t1));
        t = std::max({t, t0, t1});
    }
    piece(t, 1.0);
}

// The stub's body, then (the cover-plate splice's left beam) the fillers between its flanges and
// the plates, then its flanges, edges and name, so that the fillers stand behind the flanges.
void Draw_Stub(const Drawing_Context* c, const Stub& b, bool near_end, bool name, const Side_Frame* fillers)
{
    const double x_f = b.x_e + b.d * b.L;
    const double dy = b.L * b.tan_a;
    const double x_n = b.x_e - b.d * b.back, dn = -b.back * b.tan_a;
    double xs[4] = {x_n, x_n, x_f, x_f}, ys[4] = {b.y_b + dn, b.y_t + dn, b.y_t + dy, b.y_b + dy};
    if (b.mitre) {
        xs[0] = b.mx[0], ys[0] = b.my[0];
        xs[1] = b.mx[1], ys[1] = b.my[1];
    }
    if (b.square_end) {
        // The far corner of the top edge stands h across the axis from the bottom one.
        const double a = std::atan(-b.tan_a);
        xs[3] = xs[2] - b.d * b.h * std::sin(a);
        ys[3] = ys[2] - b.h * std::cos(a);
    }
    Clip_To_Cut(b, xs[1], ys[1], &xs[2], &ys[2]);
    Clip_To_Cut(b, xs[0], ys[0], &xs[3], &ys[3]);
    Select_Drawing_Plot(c, 0, 2);
    Draw_Sketch_Polygon(4, xs, ys, DR_BODY, DR_BODY_PATTERN, -1, -1);
    if (fillers) Draw_Drawing_Cover_Fillers(c, fillers);
    // The flanges of an inclined beam are cut plumb: t / cos alpha_b deep in the elevation.
    const double cos_a = std::cos(std::atan(b.tan_a));
    const double t_o = b.p->T_FO / cos_a, t_u = b.p->T_FU / cos_a;
    if (t_o > 0.001) {
        double fx[4] = {xs[0], xs[3], xs[3], xs[0]}, fy[4] = {ys[0], ys[3], ys[3] + t_o, ys[0] + t_o};
        Draw_Sketch_Polygon(4, fx, fy, DR_FLANGE, DR_FLANGE_PATTERN, -1, -1);
        Draw_GR_Line_Styled(xs[0], ys[0] + t_o, xs[3], ys[3] + t_o, 0, 2);
    }
    if (t_u > 0.001) {
        double fx[4] = {xs[1], xs[2], xs[2], xs[1]}, fy[4] = {ys[1], ys[2], ys[2] - t_u, ys[1] - t_u};
        Draw_Sketch_Polygon(4, fx, fy, DR_FLANGE, DR_FLANGE_PATTERN, -1, -1);
        Draw_GR_Line_Styled(xs[1], ys[1] - t_u, xs[2], ys[2] - t_u, 0, 2);
    }
    Draw_GR_Line_Styled(xs[0], ys[0], xs[3], ys[3], 0, 2);
    Draw_Bottom_Edge(b, xs[1], ys[1], xs[2], ys[2]);
    if (near_end && b.back > 0 && c->g->config == JOINT_COLUMN_HEAD) Draw_Cut_Line(c, xs[0], ys[0], xs[1], ys[1]);
    else if (near_end) Draw_GR_Line_Styled(xs[0], ys[0], xs[1], ys[1], 0, 2);
    if (c->e.has_column) Draw_GR_Line_Styled(xs[2], ys[2], xs[3], ys[3], DR_BODY, 1);
    if (name && b.p->Kind == 1) {
        char text[PROFILE_NAME_WIDTH];
        std::memcpy(text, b.p->Name, sizeof text);
        text[sizeof text - 1] = '\0';
        Trim_String(text);
        Set_GR_Palette_Colour(0);
        // Beyond the beam's end on side 0 a little clear of its end line; on side 1 above its top,
        // as clear of the flange line, which would strike the letters standing on it.
        const double gap = 0.1 * c->k;
        if (b.d > 0) Draw_GR_Text_Printf(xs[3] + gap, ys[3], 2, 1, "%s", text);
        else Draw_GR_Text_Printf(xs[3], ys[3] - gap, 2, 3, "%s", text);
    }
}

}  // namespace

void Get_Cover_Splice_Levels(const Drawing_Context* c, double* stack_top, double* upper_L, double* upper_R)
{
    *stack_top = c->e.side[0].y0;
    Calc_Cover_Beam_Tops(c->g, *stack_top, upper_L, upper_R);
}

void Draw_Drawing_Beam(const Drawing_Context* c, const Side_Frame* f, bool mirrored_half)
{
    const Joint_Side_Record& s = *f->s;
    const Drawing_Side_Extent& x = c->e.side[f->k];
    Stub b{};
    b.d = mirrored_half ? -f->d : f->d;
    b.x_e = f->x_c + b.d * (f->t_sep / 2 + Calc_Stub_Face_Gap(c, f));
    // The stub is the beam itself; a haunch hangs below it down to the connection's lower edge.
    b.p = &s.beam;
    // A haunch on both flanges lies on top of the beam as well: the beam starts h_v lower.
    b.y_b = f->y_u + Upper_Haunch_Height(c->g, s);
    b.y_t = Calc_Stub_Lower_Edge(c->g, f);
    b.L = x.L_s;
    b.tan_a = -std::tan(f->alpha);
    b.x_cut = f->x_c + b.d * 1e9;
    // Running over the column: the stub stands along the column from its far face on, and on
    // over a haunch mirrored there.
    b.back = Is_Plate_Under_Beam(c->g) && !mirrored_half ? Far_Face_Distance(c, b, f) : 0.0;
    const bool far_haunch = !mirrored_half && Has_Far_Face_Haunch(c->g, f->k);
    if (far_haunch) b.back += s.haunch_length;
    // Cut along the inclined face: the beam ends on the plates' beam-side face.
    Inclined_Face q;
    b.mitre = !mirrored_half && Get_Inclined_Face(c, f, &q);
    if (b.mitre) {
        b.x_e = f->x_c;
        const double tan_a = -std::tan(f->alpha), xl_e = 0;
        const double edges[2] = {b.y_b, b.y_b + Calc_Member_Height_Inclined(&s)};
        for (int i = 0; i < 2; ++i) {
            const double u = (edges[i] + (q.p2x - xl_e) * tan_a - q.p2y) / (q.sg - q.cg * tan_a);
            b.mx[i] = f->x_c + f->d * (q.p2x + u * q.cg);
            b.my[i] = q.p2y + u * q.sg;
        }
    }
    if (x.haunch_cut) b.x_cut = f->x_c + b.d * (x.width - c->e.h_c);
    if (s.joint_type == JOINT_COVER_PLATES) {
        // Side 0's own beam stands left of the joint plane, the second beam right of it.
        double top, up_L, up_R;
        Get_Cover_Splice_Levels(c, &top, &up_L, &up_R);
        b.p = mirrored_half ? &s.beam : &c->g->side[1].beam;
        b.y_b = mirrored_half ? up_L : up_R;
        b.y_t = b.y_b + b.p->H;
    }
    if (s.haunch_present && !mirrored_half) {
        b.L = std::min(s.haunch_length + b.p->H / 2, x.S);
        Draw_Haunch(c, b, s, false);
        if (Has_Upper_Haunch(c->g, s)) Draw_Haunch(c, b, s, true);
        if (far_haunch) Draw_Far_Face_Haunch(c, b, f);
        if (!s.beam.Rolled && Is_Haunch_Drawable(s)) {
            // Over the haunch's length from the column's far face (the near end of a beam
            // running over the column), then from the connection face.
            if (far_haunch) {
                const double x_far = b.x_e - b.d * Far_Face_Distance(c, b, f);
                b.open[b.open_n][0] = x_far - b.d * s.haunch_length;
                b.open[b.open_n++][1] = x_far;
            }
            b.open[b.open_n][0] = b.x_e;
            b.open[b.open_n++][1] = b.x_e + b.d * s.haunch_length;
        }
        // Not where the haunch is cut short: the cut is the drawing's edge.
        b.square_end = !x.haunch_cut && s.beam_inclined;
        b.h = b.p->H;
    }
    // Without a column the beam's end shows only where it stands free: at an end plate, across
    // the gap of a cover-plate splice, or against the intermediate plate of a welded splice.
    const bool near_end = c->e.has_column ||
                          (c->g->config == JOINT_BEAM_SPLICE &&
                           (s.joint_type == JOINT_END_PLATE ||
                            (s.joint_type == JOINT_COVER_PLATES && c->g->splice_gap > 0.001) ||
                            (s.joint_type == JOINT_WELDED && c->g->intermediate_plate.T > 0.1)));
    // The cover-plate splice names its second beam only.
    const bool left_cover_beam = mirrored_half && s.joint_type == JOINT_COVER_PLATES;
    Draw_Stub(c, b, near_end, !left_cover_beam, left_cover_beam ? f : nullptr);
    if (c->g->config == JOINT_FRAME_CORNER && c->g->variant == 2 && c->result_mode > 1 && !mirrored_half) {
        // Which face of the beam running over the column is its upper one, which its lower.
        const double x_near = b.x_e - b.d * b.back, x_far = b.x_e + b.d * b.L, H = c->e.H, k = c->k;
        Set_GR_Palette_Colour(DR_FLANGE);
        Draw_GR_Text_Printf(x_near + b.d * 0.1 * k, H, 2, 3, "oben");
        Set_GR_Palette_Colour(4);
        Draw_GR_Text_Printf(x_far - b.d * (b.p->T_FU + 0.1 * k), H, 2, 1, "unten");
        Set_GR_Palette_Colour(0);
    }
    if (s.haunch_present && !mirrored_half && s.stiffeners > 0 && !Has_Beam_Endplate_Splice(c->g, f->k))
        Draw_Haunch_Rib(c, b, f);
    if (x.ribs && !mirrored_half) Draw_Triangular_Ribs(c, b, f);
}

double Calc_Stub_Face_Gap(const Drawing_Context* c, const Side_Frame* f)
{
    switch (f->s->joint_type) {
    case JOINT_END_PLATE: return f->t_p;
    case JOINT_FLANGE_CLEATS: return f->s->cleat_gap;
    case JOINT_COVER_PLATES: return c->g->splice_gap / 2;
    default: return 0.0;
    }
}
