// Dimension chains of a side's end view in the screen joint drawing, labelled with the names of
// the input fields (edge distances, gauges, plate and cleat width, and the plate's vertical
// chain in the diagonal frame corner), and the captioned plans of the flange cover plates of a
// cover-plate splice in the band at the bottom of the drawing.

#include "screen/screen_end_view.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "joint/end_plate_layout.h"
#include "joint/splice_plates.h"
#include "screen/screen_chain.h"
#include "screen/screen_internal.h"

namespace {

struct Dim_View {
    const Screen_Frame* f;
    const Screen_Side* side;
    const Joint_Side_Record* s;
    int x_c, y_t, y_b;
};

int Px(const Dim_View& v, double mm) { return Screen_Px(v.f, mm); }

// Rows the chains' labels take above their baseline.
constexpr int LABEL_ASCENT = 10;

// The edge distance e2 from the plate's (or cleat's) edge x_edge to x_in, its stops from y_top
// 20 px down; y_above is the lowest row of the view drawn above the chain (the plate's or cleat's
// lower edge). A label too wide for the distance stands beside the edge, next to its dimension,
// when the room up to the end view's outline holds it a pixel clear of both (its usual gap from the
// edge narrowed to what the room leaves, at least a pixel); else between its stops when they hold
// it a pixel clear of each; else above the stops' upper ends, over its distance, when the room
// there, inside the outline and below the view, holds it (its gaps narrowed likewise); only where
// none does, beyond the outline, whose line would cross it.
void Draw_Edge_Distance(const Dim_View& v, int x_edge, int x_in, int y_top, int y_above)
{
    const int k = v.side->k;
    const bool left = x_edge < x_in;
    const int x_outline = left ? v.f->end_view_x[k] : v.f->end_view_x[k] + v.f->end_view_w[k];
    const int width = Get_Screen_Label_Width("e2");
    const int gap = std::min(SCREEN_LABEL_GAP, std::abs(x_edge - x_outline) - width - 2);
    Draw_Screen_Stop_Pair(x_edge, x_in, y_top, y_top + 20);
    const int y = y_top + 10;
    if (gap >= 1) {
        // The label stands SCREEN_LABEL_GAP beyond x_clear: moved towards the element by what the
        // narrower gap saves.
        const int narrowed = SCREEN_LABEL_GAP - gap;
        Draw_Screen_Edge_Line(x_edge, x_in, y, "e2", left ? x_edge + narrowed : x_edge - narrowed, true);
        return;
    }
    if (std::abs(x_in - x_edge) >= width + 2) {
        Draw_Screen_Edge_Line(x_edge, x_in, y, "e2", x_edge, false);
        return;
    }
    // Over the stops the label keeps 2 px from the outline's lines, moved inwards where centring
    // would bring it closer.
    const int x_view1 = v.f->end_view_x[k] + 2, x_view2 = v.f->end_view_x[k] + v.f->end_view_w[k] - 2;
    const int x_over = std::max(x_view1, std::min((x_edge + x_in) / 2 - width / 2, x_view2 - width));
    const int gap_over = std::min(SCREEN_LABEL_GAP, (y_top - y_above - LABEL_ASCENT) / 2);
    if (gap_over >= 1 && x_view2 - x_view1 >= width) {
        Draw_Screen_Edge_Line(x_edge, x_in, y, "", x_edge, true);
        pxText(x_over, y_top - gap_over, "e2", 2);
        return;
    }
    Draw_Screen_Edge_Line(x_edge, x_in, y, "e2", left ? std::min(x_edge, x_outline) : std::max(x_edge, x_outline),
                          true);
}

// Along the bottom of the area: e2 from each plate edge, p2 beside it with four bolts a row, the
// gauge w between, and below them the plate width.
void Draw_End_Plate_Chain(const Dim_View& v, const End_Plate_Layout& e)
{
    const int y2 = v.f->y2;
    const int x_l = v.x_c - Px(v, 0.5 * e.b_p), x_r = v.x_c + Px(v, 0.5 * e.b_p);
    int x_a = x_l + Px(v, e.e2), x_b = x_r - Px(v, e.e2);
    // The lowest row drawn above the chain: the plate's lower edge (as the end view draws it), or
    // the beam's where the plate ends above it.
    const int y_plate = std::max(v.y_b, v.y_t - Px(v, e.o_top) + Px(v, e.h_p));
    Draw_Edge_Distance(v, x_l, x_a, y2 - 45, y_plate);
    const bool four = e.per_row == 4;
    if (four) {
        const int x = x_a + Px(v, e.p2);
        pxTkLn(x, y2 - 45, x, y2 - 25, 1);
        Draw_Screen_Labelled_Line(x_a, x, y2 - 35, "p2");
        x_a = x;
    }
    Draw_Edge_Distance(v, x_r, x_b, y2 - 45, y_plate);
    if (four) {
        const int x = x_b - Px(v, e.p2);
        pxTkLn(x, y2 - 45, x, y2 - 25, 1);
        Draw_Screen_Labelled_Line(x_b, x, y2 - 35, "p2");
        x_b = x;
    }
    Draw_Screen_Labelled_Line(x_a, x_b, y2 - 35, "w");
    Draw_Screen_Horizontal_Element(x_l, x_l + Px(v, e.b_p), y2 - 25, y2 - 5, "bp");
}

// The diagonal frame corner: the plate's overhangs and bolt rows left of the view.
void Draw_Diagonal_Plate_Chain(const Dim_View& v, const Profile_Record& p)
{
    const Joint_Side_Record& s = *v.s;
    const double W_s = std::max(p.B_FO, p.B_FU);
    const double b_c = v.f->g->column.profile.B_FU;
    const int x_e = v.x_c - Px(v, 0.5 * std::max(W_s, std::min(s.end_plate.B, b_c)));
    const int y_u = v.y_t - Px(v, v.side->u_o);
    // 40 px apart: the labels of short overhangs stand beyond their ticks, clear of the view.
    Draw_Screen_Vertical_Element(x_e - 40, y_u, y_u + Px(v, v.side->u_o), "hpo");
    Draw_Screen_Vertical_Element(x_e - 40, v.y_b, v.y_b + Px(v, v.side->u_u), "hpu");
    Draw_Screen_Vertical_Element(x_e - 80, y_u, y_u + Px(v, s.e_top), "eo");
    int y = y_u + Px(v, s.e_top);
    const int n = std::clamp(s.rows, 0, JOINT_MAX_ROWS);
    for (int i = 1; i < n; ++i) {
        char label[16];
        std::snprintf(label, sizeof label, "p%d-%d", i, i + 1);
        const int y_next = y + Px(v, s.row_pitch[i - 1]);
        Draw_Screen_Vertical_Element(x_e - 80, y, y_next, label);
        y = y_next;
    }
}

// Under the lower cleat: e2 from both edges and the cleat width.
void Draw_Cleat_Chain(const Dim_View& v)
{
    const Joint_Side_Record& s = *v.s;
    const int y_c = v.y_b + Px(v, s.cleat_profile.B_FO);
    const int x_l = v.x_c - Px(v, 0.5 * s.cleat_length), x_r = v.x_c + Px(v, 0.5 * s.cleat_length);
    Draw_Edge_Distance(v, x_l, x_l + Px(v, s.e2), y_c + 10, y_c);
    Draw_Edge_Distance(v, x_r, x_r - Px(v, s.e2), y_c + 10, y_c);
    Draw_Screen_Horizontal_Element(x_l, x_l + Px(v, s.cleat_length), y_c + 30, y_c + 50, "ba");
}

// The flange cover plates to show in plan: the top one (captioned for both when they agree)
// and the bottom one when it differs or stands alone.
struct Cover_Plans {
    bool top, bottom, equal;
};

Cover_Plans Get_Cover_Plans(const Joint_Geometry_Record* g)
{
    const bool top = g->splice_top.outer_present, bottom = g->splice_bottom.outer_present;
    const bool equal = top && bottom && Is_Equal_Splice_Plates(&g->splice_top, &g->splice_bottom);
    return {top, bottom && !equal, equal};
}

}  // namespace

int Calc_Screen_Cover_Caption_Height(const Joint_Geometry_Record* g, double scale, double* plates_mm)
{
    const Cover_Plans c = Get_Cover_Plans(g);
    int fixed = 0;
    double b = 0;
    int plans_px = 0;
    // Per plan: its caption 20 px (10 more after a plan above), 10 px to the plate and 10 below it.
    if (c.top) {
        fixed += 40;
        b += g->splice_top.outer_plate.B;
        plans_px += 2 * Round_To_Int_Bias(0.5 * g->splice_top.outer_plate.B * scale);
    }
    if (c.bottom) {
        fixed += c.top ? 30 : 40;
        b += g->splice_bottom.outer_plate.B;
        plans_px += 2 * Round_To_Int_Bias(0.5 * g->splice_bottom.outer_plate.B * scale);
    }
    if (plates_mm) *plates_mm = b;
    return scale < 0.001 ? fixed : fixed + plans_px;
}

void Draw_Screen_End_View_Dimensions(const Screen_Frame* f, const Screen_Side* side)
{
    const Joint_Side_Record& s = *side->s;
    Profile_Record p;
    Init_Profile(&p);
    Get_Screen_End_View_Section(f, side, &p);
    const Dim_View v{f, side, &s, Get_Screen_End_View_Centre(f, side, &p), side->y0,
                     side->y0 + Screen_Px(f, side->h_j)};
    pxFgc(f->c_black);
    pxSLn(0);
    End_Plate_Layout e;
    if (s.joint_type == JOINT_END_PLATE && Get_End_Plate_Layout(f->g, side->k, &e)) {
        Draw_End_Plate_Chain(v, e);
        if (f->corner_diagonal) Draw_Diagonal_Plate_Chain(v, p);
    }
    if (s.joint_type == JOINT_FLANGE_CLEATS) Draw_Cleat_Chain(v);
    if (s.joint_type != JOINT_COVER_PLATES) return;
    // The plans stack in the band the frame reserved below the drawing (caption_y), which its
    // height (Calc_Screen_Cover_Caption_Height) keeps inside the area the caller gave.
    const Cover_Plans c = Get_Cover_Plans(f->g);
    const int x = f->x1 + 10;
    int y = f->caption_y;
    if (c.top) {
        y += 20;
        Draw_Screen_Text(x, y, "Obergurtlasche", 0, f->c_black, 1);
        if (c.equal) Draw_Screen_Text(f->x1 + 90, y, "= Untergurtlasche", 0, f->c_black, 1);
        y += 10;
        Draw_Screen_Plate_Outline(side->x0, &y, &f->g->splice_top, f->scale, f->g->splice_gap);
        y += 10;
    }
    if (c.bottom) {
        y += c.top ? 10 : 20;
        Draw_Screen_Text(x, y, "Untergurtlasche", 0, f->c_black, 1);
        y += 10;
        Draw_Screen_Plate_Outline(side->x0, &y, &f->g->splice_bottom, f->scale, f->g->splice_gap);
        y += 10;
    }
}
