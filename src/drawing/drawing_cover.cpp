// The cover-plate splice in the printed joint drawing: cover plates, gap fillers, fillers in the
// left beam and every bolt in the elevation, and the cuts through the two beams beside it.

#include <algorithm>
#include <cmath>

#include "base/basic_tools.h"
#include "drawing/drawing_internal.h"
#include "drawing/joint_drawing.h"
#include "joint/cover_splice_geometry.h"
#include "fastener/bolt_tables.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "sketch/sketch_bolts.h"
#include "sketch/sketch_primitives.h"

namespace {

// The positive and negative parts of a signed offset, the other sign giving 0. For an offset of
// -6, neg gives -6 and pos gives 0, so that subtracting neg or adding pos can only lower an edge,
// y growing downward.
double pos(double x) { return std::max(x, 0.0); }
double neg(double x) { return std::min(x, 0.0); }

using Plates = Cover_Plate_Values;

Plates Get_Plates(const Splice_Plates_Record& r) { return Get_Cover_Plate_Values(r); }

void Plate(double x1, double y1, double x2, double y2)
{
    Draw_Sketch_Rect(x1, y1, x2, y2, DR_PLATE, DR_PLATE_PATTERN, 1, 0);
}

// Orientation 1: a bolt along y through (x, y1)-(x, y2); orientation 2: along x from the face x
// (nut side) to the face y2 (head side) at the height y1.
void Side_Bolt(const Splice_Bolt_Layout_Record& lay, double x, double y1, double y2, int orientation)
{
    const Bolt_Record& b = lay.bolt;
    // The axis ends at (x, y2) in orientation 1 but at (y2, y1) in orientation 2, where y2 carries
    // an x. The washer on the head side counts only with Washers == 2, while T_P is handed over
    // unconditionally for the nut side.
    const double c = orientation == 2 ? y2 : x, d = orientation == 2 ? y1 : y2;
    Draw_Sketch_Bolt_Side(x, y1, c, d, b.D / 2, b.E / 2, b.T_K, b.T_M, b.Washers == 2 ? b.T_P : 0.0, b.T_P,
                          b.D_P / 2, orientation, DR_BOLT, DR_BOLT_PATTERN, 1);
}

// The bolts of one layout in side view: columns from the plate's end inwards.
void Flange_Bolts(const Splice_Bolt_Layout_Record& lay, double x_end, double dir, double y1, double y2)
{
    // A row count outside 0 to JOINT_MAX_ROWS is clamped, so a negative count draws nothing. With
    // x_end = 150, dir = -1, e1 = 40 and p1 = 60 the first two bolts stand at 110 and 50.
    for (int j = 0; j < std::clamp(lay.rows, 0, JOINT_MAX_ROWS); ++j)
        Side_Bolt(lay, x_end + dir * (lay.e1 + j * lay.p1), y1, y2, 1);
}

// The bolt size beside the bolts of a layout, unless the joint names one bolt for all or the
// bolt has no normed size.
void Bolt_Size_Text(const Drawing_Context* c, const Splice_Bolt_Layout_Record& lay, double x, double y, int h, int v)
{
    if (c->g->common_bolt_copy || lay.bolt.User_Dimensions) return;
    Set_GR_Palette_Colour(0);
    Draw_GR_Text_Printf(x, y, h, v, "%s", Get_Bolt_Size_Name(lay.bolt.Size_Index));
}

// The splice bolts seen along the beam: through each flange package one bolt per column on each
// side of the web (a column's gauge p2 from the plate's edge distance e2), and through the web
// package one bolt per column across the web plate.
void Draw_Cut_Bolts(const Drawing_Context* c, const Splice_Plates_Record* r[3], const Plates P[3], int beam,
                    const Profile_Record& p, double x, double y_t, double y_w)
{
    const double y_b = y_t + p.H;
    Select_Drawing_Plot(c, 1, 1);
    // Index 0 is the top flange package and 2 the bottom one. The web package at index 1 has its
    // bolts lying across and is handled after the loop.
    for (int f = 0; f < 3; f += 2) {
        const Plates& F = P[f];
        if (F.t_o <= 0.001) continue;
        const Splice_Bolt_Layout_Record& lay = beam == 0 ? r[f]->layout_left : r[f]->layout_right;
        if (lay.rows < 1) continue;
        // The outer faces of everything the bolt clamps: outer plate, flange and inner plate. With
        // y_t = 0, t_o = 10, T_FO = 15 and t_i = 8 a top bolt runs from -10 to 23.
        const double y1 = f == 0 ? y_t - F.t_o : y_b - p.T_FU - F.t_i;
        const double y2 = f == 0 ? y_t + p.T_FO + F.t_i : y_b + F.t_o;
        const int n = std::clamp(lay.columns, 0, JOINT_MAX_ROWS);
        // Rows lie behind one another in this view, so only columns are drawn, mirrored about the
        // web. With b_o = 200, e2 = 40 and p2 = 30 they stand at 60 and 30 on either side of x.
        for (int j = 0; j < n; ++j)
            for (double s : {-1.0, 1.0}) Side_Bolt(lay, x + s * (F.b_o / 2 - lay.e2 - j * lay.p2), y1, y2, 1);
        if (n > 0) {
            const Bolt_Record& b = lay.bolt;
            // The size is written once per package, at the outermost column on the right: above
            // the bolt head at the top flange, below the nut at the bottom one, hence the
            // different heights added.
            const double xb = x + F.b_o / 2 - lay.e2;
            if (f == 0) Bolt_Size_Text(c, lay, xb, y1 - (b.Washers == 2 ? b.T_P : 0.0) - b.T_K, 2, 4);
            else Bolt_Size_Text(c, lay, xb, y2 + b.T_P + 1.5 * b.T_M, 0, 4);
        }
    }
    const Plates& Wb = P[1];
    const Splice_Bolt_Layout_Record& lay = beam == 0 ? r[1]->layout_left : r[1]->layout_right;
    if (Wb.t_o > 0.001 && lay.rows > 0) {
        // The web package is the web with one plate of thickness t_o on each face. Side_Bolt takes
        // the nut face x_r first and the head face x_l last, so the size text below goes left of
        // the head at x_l.
        const double x_r = x + p.T_W / 2 + Wb.t_o, x_l = x - p.T_W / 2 - Wb.t_o;
        const int n = std::clamp(lay.columns, 0, JOINT_MAX_ROWS);
        for (int j = 0; j < n; ++j) Side_Bolt(lay, x_r, y_w - Wb.b_o / 2 + lay.e2 + j * lay.p2, x_l, 2);
        const Bolt_Record& b = lay.bolt;
        if (n > 0)
            Bolt_Size_Text(c, lay, x_l - (b.Washers == 2 ? b.T_P : 0.0) - b.T_K, y_w - Wb.b_o / 2 + lay.e2, 4, 1);
    }
    Select_Drawing_Plot(c, 0, 2);
}

}  // namespace

// Draws the cleat at the beam's upper edge y_u and the one at its lower edge y_l. The two leg
// names are written at the upper cleat only, and only for selection 0 or 1.
void Draw_Drawing_Cleats(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    const double k = c->k, d = f->d;
    Select_Drawing_Plot(c, 0, 2);
    Draw_Sketch_Detail_Section(DR_PLATE, DR_PLATE_PATTERN, c->g, f->x_c, f->y_u, k, f->k, nullptr, 2);
    Draw_Sketch_Detail_Section(DR_PLATE, DR_PLATE_PATTERN, c->g, f->x_c, f->y_l, k, f->k, nullptr, 10);
    if (c->selection != 0 && c->selection != 1) return;
    // Leader and name of each leg, from the tip of the leg.
    const double u_1 = s.cleat_profile.H, v_1 = s.cleat_profile.T_W;
    // The upright leg's tip lies T_FO out from the face x_c and B_FO above y_u, the other leg's
    // tip H out and T_W above. Multiplying by d mirrors both for the other side.
    const double u_2 = s.cleat_profile.T_FO, v_2 = s.cleat_profile.B_FO;
    const double p2x = f->x_c + d * u_2, p2y = f->y_u - v_2;
    Set_GR_Palette_Colour(0);
    Draw_GR_Line_Styled(p2x, p2y, p2x + 0.3 * k * d, p2y - 0.6 * k, 0, 1);
    if (f->k == 0) Draw_GR_Text_At(p2x + 0.3 * k * d, p2y - 0.7 * k, "Schenkel 2");
    else Draw_GR_Text_At(p2x - 1.7 * k, p2y - 0.5 * k, "Schenkel 2");
    const double p1x = f->x_c + d * u_1, p1y = f->y_u - v_1;
    Draw_GR_Line_Styled(p1x, p1y, p1x + 0.3 * k * d, p1y - 0.6 * k, 0, 1);
    Draw_GR_Text_Centred_H(p1x + 0.3 * k * d, p1y - 0.7 * k, "Schenkel 1");
}

// Starts from the same y_u as the flange plates in Draw_Drawing_Cover_Splice, so that web plate
// and flange plates share one reference. The level getter fills both beam levels too, which are
// not needed here.
double Get_Cover_Web_Plate_Centre(const Drawing_Context* c)
{
    double y_u, up_L, up_R;
    Get_Cover_Splice_Levels(c, &y_u, &up_L, &up_R);
    return Calc_Cover_Web_Plate_Centre(c->g, y_u);
}

void Draw_Drawing_Cover_Fillers(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Geometry_Record* g = c->g;
    const Profile_Record& L = g->side[0].beam;
    const Plates F1 = Get_Plates(g->splice_top), F2 = Get_Plates(g->splice_bottom);
    const double x_c = f->x_c, gap = g->splice_gap;
    double y_u, up_L, up_R;
    Get_Cover_Splice_Levels(c, &y_u, &up_L, &up_R);
    // A filler reaches from the left beam's end at the gap to the left end of the cover plate, so
    // l is the full plate length and is halved here.
    auto filler = [&](double y1, double y2, double l) {
        Draw_Sketch_Rect(x_c - gap / 2, y1, x_c - l / 2, y2, DR_STIFFENER, DR_STIFFENER_PATTERN, 1, 2);
    };
    const double U = up_L, D = up_L + L.H;
    // A negative offset is the space between the left beam's flange and its plate. With U = 100
    // and F1.o = -6 the filler fills 94 to 100, above the flange. The other three cases change the
    // sign as needed so that each filler grows from the flange face toward its plate.
    if (F1.t_o > 0.001 && F1.o < -0.001) filler(U, U + F1.o, F1.l_o);
    if (F1.t_i > 0.001 && F1.o_i < -0.001) filler(U + L.T_FO, U + L.T_FO - F1.o_i, F1.l_o);
    if (F2.t_o > 0.001 && F2.o < -0.001) filler(D, D - F2.o, F2.l_o);
    if (F2.t_i > 0.001 && F2.o_i < -0.001) filler(D - L.T_FU, D - L.T_FU + F2.o_i, F2.l_o);
}

void Draw_Drawing_Cover_Splice(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Geometry_Record* g = c->g;
    const Profile_Record& L = g->side[0].beam;
    const Profile_Record& R = g->side[1].beam;
    const Plates F1 = Get_Plates(g->splice_top), Wb = Get_Plates(g->splice_web), F2 = Get_Plates(g->splice_bottom);
    const double x_c = f->x_c, gap = g->splice_gap;
    double y_u, up_L, up_R;
    Get_Cover_Splice_Levels(c, &y_u, &up_L, &up_R);
    // How far the right beam's upper edge lies below the left one's, Z_S being measured down from
    // each beam's upper edge. Z_S of 200 and 150 without a splice offset give 50.
    const double delta = L.Z_S + g->splice_offset - R.Z_S;
    Select_Drawing_Plot(c, 0, 2);
    if (Wb.t_o > 0.001) {
        const double y_w = Get_Cover_Web_Plate_Centre(c);
        const double l_w = Wb.l_o, b_w = Wb.b_o;
        Plate(x_c - l_w / 2, y_w - b_w / 2, x_c + l_w / 2, y_w + b_w / 2);
        Select_Drawing_Plot(c, 1, 1);
        const Splice_Bolt_Layout_Record* lays[2] = {&Wb.r->layout_right, &Wb.r->layout_left};
        for (int side = 0; side < 2; ++side) {
            const Splice_Bolt_Layout_Record& lay = *lays[side];
            const Bolt_Record& b = lay.bolt;
            for (int j = 0; j < std::clamp(lay.rows, 0, JOINT_MAX_ROWS); ++j)
                for (int i = 0; i < std::clamp(lay.columns, 0, JOINT_MAX_ROWS); ++i) {
                    // Rows count from each end of the plate toward the joint, so the two sides
                    // mirror each other. With l_w = 300, e1 = 40 and p1 = 60 the bolts lie 110 and
                    // 50 from x_c. Columns run down from the plate's upper edge, as in
                    // Draw_Cut_Bolts.
                    const double x = side == 0 ? x_c + l_w / 2 - lay.e1 - j * lay.p1 : x_c - l_w / 2 + lay.e1 + j * lay.p1;
                    const double y = y_w - b_w / 2 + lay.e2 + i * lay.p2;
                    Draw_Sketch_Bolt_Plan(x, y, b.D / 2, b.E / 2, b.D_P / 2, DR_BOLT, DR_BOLT_PATTERN, 0, 1);
                }
        }
        Select_Drawing_Plot(c, 0, 2);
    }
    double y_i, y_o2, y_i2;
    // The three levels are not the same kind of edge: y_i and y_o2 are upper edges of their
    // plates, y_i2 is the lower edge of the bottom inner plate, which is therefore drawn upward
    // from it.
    Calc_Cover_Plate_Levels(g, y_u, &y_i, &y_o2, &y_i2);
    if (F1.t_o > 0.001) {
        Plate(x_c - F1.l_o / 2, y_u, x_c + F1.l_o / 2, y_u + F1.t_o);
        if (F1.t_i > 0.001) Plate(x_c - F1.l_o / 2, y_i, x_c + F1.l_o / 2, y_i + F1.t_i);
    }
    if (gap > 0.1) {
        // Without a cover plate on a flange, a plate in the gap stands between the beam ends. At
        // the top it reaches down to the lower of the two flange undersides: with delta = 50,
        // R.T_FO = 10 and L.T_FO = 15 it is 60 deep.
        if (F1.t_o <= 0.1) Plate(x_c - gap / 2, y_u, x_c + gap / 2, y_u + std::max(delta + R.T_FO, L.T_FO));
        if (F2.t_o <= 0.1) {
            // Both beams hang below the top cover plate, the left one lowered by a negative F1.o,
            // the right one by a positive one. With heights 300 and 290, F1.o = -6 and T_FU of 15
            // and 12, the plate spans from min(291, 278) = 278 to max(306, 290) = 306 below Y_0.
            const double Y_0 = y_u + F1.t_o;
            Plate(x_c - gap / 2, Y_0 + std::min(L.H - neg(F1.o) - L.T_FU, R.H + pos(F1.o) - R.T_FU), x_c + gap / 2,
                  Y_0 + std::max(L.H - neg(F1.o), R.H + pos(F1.o)));
        }
    }
    if (F2.t_o > 0.001) {
        Plate(x_c - F2.l_o / 2, y_o2, x_c + F2.l_o / 2, y_o2 + F2.t_o);
        if (F2.t_i > 0.001) Plate(x_c - F2.l_o / 2, y_i2 - F2.t_i, x_c + F2.l_o / 2, y_i2);
    }
    Select_Drawing_Plot(c, 1, 1);
    auto bolts = [&](const Plates& F, int flange) {
        if (F.t_o <= 0.001) return;
        double y1, y2;
        // The bolt ends are fetched separately for the right beam (1) and the left beam (0), since
        // flange thickness and offset may differ. Each layout then starts at its own plate end and
        // runs toward the joint.
        Calc_Cover_Flange_Bolt_Ends(g, y_u, flange, 1, &y1, &y2);
        Flange_Bolts(F.r->layout_right, x_c + F.l_o / 2, -1.0, y1, y2);
        Calc_Cover_Flange_Bolt_Ends(g, y_u, flange, 0, &y1, &y2);
        Flange_Bolts(F.r->layout_left, x_c - F.l_o / 2, 1.0, y1, y2);
    };
    bolts(F1, 0);
    bolts(F2, 2);
    Select_Drawing_Plot(c, 0, 2);
}

void Draw_Drawing_Cover_Section(const Drawing_Context* c, const Side_Frame* f, double x_v, double B)
{
    (void)f;
    const Joint_Geometry_Record* g = c->g;
    const double k = c->k;
    const Plates F1 = Get_Plates(g->splice_top), Wb = Get_Plates(g->splice_web), F2 = Get_Plates(g->splice_bottom);
    const Splice_Plates_Record* records[3] = {&g->splice_top, &g->splice_web, &g->splice_bottom};
    const Plates plates[3] = {F1, Wb, F2};
    double y_u, up_L, up_R;
    Get_Cover_Splice_Levels(c, &y_u, &up_L, &up_R);
    const bool symmetric = c->e.symmetric;
    const Profile_Record* beams[2] = {&g->side[0].beam, &g->side[1].beam};
    double tops[2] = {up_L, up_R};
    // The widest flange or cover plate of both beams, so that the two cuts share one width and the
    // outer edges of that width meet the ends of the field B.
    double b_single = 0;
    for (const Profile_Record* p : beams) b_single = std::max({b_single, p->B_FO, p->B_FU});
    b_single = std::max({b_single, F1.b_o, F2.b_o});
    const char* titles[2] = {"Träger links", "Träger rechts"};
    for (int i = 0; i < (symmetric ? 1 : 2); ++i) {
        const Profile_Record& p = *beams[i];
        // With x_v = 1000, B = 600 and b_single = 200 the cuts stand at 800 and 1200. A symmetric
        // joint gets a single untitled cut at x_v.
        const double x = symmetric ? x_v : (i == 0 ? x_v - B / 2 + b_single / 2 : x_v + B / 2 - b_single / 2);
        const double y_t = tops[i], y_b = y_t + p.H;
        if (!symmetric) {
            Set_GR_Palette_Colour(DR_FLANGE);
            Draw_GR_Text_Printf(x, -0.6 * k, 2, 4, "%s", titles[i]);
            Set_GR_Palette_Colour(0);
        }
        Select_Drawing_Plot(c, 0, 2);
        if (F1.t_o > 0.001) Plate(x - F1.b_o / 2, y_t - F1.t_o, x + F1.b_o / 2, y_t);
        if (F2.t_o > 0.001) Plate(x - F2.b_o / 2, y_b, x + F2.b_o / 2, y_b + F2.t_o);
        for (double s : {-1.0, 1.0}) {
            const double x_w = x + s * p.T_W / 2;
            // The inner plates end flush with the flange tips and reach b_i inward: with B_FO =
            // 200 and b_i = 80 they cover 20 to 100 from the web's middle. For s = -1 the corners
            // arrive with the larger x first.
            if (F1.t_i > 0.001) Plate(x + s * (p.B_FO / 2 - F1.b_i), y_t + p.T_FO, x + s * p.B_FO / 2, y_t + p.T_FO + F1.t_i);
            if (F2.t_i > 0.001) Plate(x + s * (p.B_FU / 2 - F2.b_i), y_b - p.T_FU - F2.t_i, x + s * p.B_FU / 2, y_b - p.T_FU);
            if (Wb.t_o > 0.001) {
                // Measured from this beam's own upper edge. The call of Draw_Cut_Bolts below
                // repeats the expression, and the two must stay equal or the bolts leave the
                // plate.
                const double y_w = y_t + p.Z_S + g->web_splice_position;
                Plate(x_w, y_w - Wb.b_o / 2, x_w + s * Wb.t_o, y_w + Wb.b_o / 2);
            }
        }
        // Shape_Type 1 is placed by its web's left face, other shapes by x itself. Plates and
        // bolts take x as the web's middle in both cases.
        Draw_Section_Cut(&p, p.Shape_Type == 1 ? x - p.T_W / 2 : x, y_t, k, DR_FLANGE);
        Fprintf_If_Open(GR_Stream, " 7 %d\n", 10);
        Draw_Cut_Bolts(c, records, plates, symmetric ? 0 : i, p, x, y_t, y_t + p.Z_S + g->web_splice_position);
        const double b = std::max(p.B_FO, p.B_FU);
        Draw_Drawing_Dimension(c, x + b / 2, c->e.H + 0.6 * k, x - b / 2, c->e.H + 0.6 * k, -2);
        // The three upright dimensions share one line beside the flange and join end to end: top
        // cover plate, beam height, bottom cover plate.
        const double xv = x + b / 2 + 0.72 * k;
        Draw_Drawing_Dimension(c, xv, y_t - F1.t_o, xv, y_t, -2);
        Draw_Drawing_Dimension(c, xv, y_t, xv, y_b, 0);
        Draw_Drawing_Dimension(c, xv, y_b, xv, y_b + F2.t_o, 2);
        Fprintf_If_Open(GR_Stream, " 7 %d\n", 9);
    }
}
