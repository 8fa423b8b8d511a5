// Plan view of an equivalent T-stub in tension: the flange plate with the web behind it, the
// stiffener or beam flange bounding the rows, backing plates, the bolt rows with their numbers,
// the dimension chains and the chain-dotted outline.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "component/tstub.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "sketch/component_sketch_tools.h"
#include "sketch/element_bolt.h"
#include "sketch/tstub_sketch.h"

namespace {

constexpr int PATTERN = 59;

// Fills only and leaves the colour at slot 0. The callers add the edges they want with Line, so
// that touching boxes can meet without an edge between them.
void Box(double x1, double y1, double x2, double y2, int slot)
{
    Draw_Sketch_Rect(x1, y1, x2, y2, slot, PATTERN, -1, -1);
    Set_GR_Palette_Colour(0);
}

// Sets slot 0 itself, so the line does not depend on the colour used before it. Line width and
// dash pattern stay as the caller set them, which Dashed relies on.
void Line(double x1, double y1, double x2, double y2)
{
    Set_GR_Palette_Colour(0);
    Draw_GR_Line(x1, y1, x2, y2);
}

// Returns the stream to solid lines, so a dash pattern set by the caller does not survive this
// call.
void Dashed(double x1, double y1, double x2, double y2)
{
    Set_GR_Dash_Pattern(1);
    Line(x1, y1, x2, y2);
    Write_Sketch_Solid_Line();
}

// The web band behind the plate: its box, its sides (from y_side), optionally its lower edge,
// then dashed faces and thin root lines up to y_dash and y_solid.
void Draw_Web_Band(double x_c, double g_p, double a, double y_b, double y_t, double y_side, double y_dash_from,
                   double y_solid_from, double y_dash_to, double y_solid_to, bool lower_edge)
{
    const double h = g_p / 2 - 0.8 * a;
    Box(x_c - h, y_b, x_c + h, y_t, 5);
    Line(x_c - h, y_side, x_c - h, y_t);
    Line(x_c + h, y_side, x_c + h, y_t);
    if (lower_edge) Line(x_c - h, y_b, x_c + h, y_b);
    Write_Sketch_Line_Width(1);
    for (double s : {-1.0, 1.0}) {
        Dashed(x_c + s * g_p / 2, y_dash_from, x_c + s * g_p / 2, y_dash_to);
        Line(x_c + s * (g_p / 2 + 0.2 * a), y_solid_from, x_c + s * (g_p / 2 + 0.2 * a), y_solid_to);
    }
    Write_Sketch_Line_Width(2);
}

void Row_Label(double x, double y, int row)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", row);
    Set_GR_Palette_Colour(0);
    Draw_GR_Text_Angled(x, y, text);
}

}  // namespace

// Draws two mirrored halves, each running inwards from one end of the width w by L1 + L2; only
// that sum matters. Type 0 hangs from the upper edge y + dy, type 1 stands on the lower edge y,
// and any other type hangs from the upper edge without a slanting end. The line width is 1 on
// return, whatever it was before.
void Draw_TStub_Plan_Piece(int type, double x, double y, double w, double dy, double L1, double L2, double a)
{
    const double xl = x - w / 2, xr = x + w / 2, L = L1 + L2, Y = y + dy;
    Write_Sketch_Line_Width(1);
    if (type == 0 || type == 1) {
        // Hidden face dashed, the visible root solid, and the slanting end of the piece.
        const double yd = type == 0 ? Y - a : y + 2 * a, ys = type == 0 ? Y - 1.2 * a : y + 2.2 * a;
        // The slant covers a height of a over a length of a, so it lies at 45 degrees. For type 0
        // with a = 10 it runs from 2 short of L at Y - 12 to 8 past L at Y - 2.
        const double ye = type == 0 ? Y - 0.2 * a : y + 1.2 * a, yo = type == 0 ? Y : y;
        Dashed(xl, yd, xl + L, yd);
        Dashed(xr, yd, xr - L, yd);
        Line(xl, ys, xl + L - 0.2 * a, ys);
        Line(xr, ys, xr - L + 0.2 * a, ys);
        Line(xl + L - 0.2 * a, ys, xl + L + 0.8 * a, ye);
        Line(xr - L + 0.2 * a, ys, xr - L - 0.8 * a, ye);
        Write_Sketch_Line_Width(2);
        const int slot = type == 0 ? 3 : 5;
        Box(xl, yo, xl + L + 0.8 * a, ye, slot);
        Box(xr - L - 0.8 * a, yo, xr, ye, slot);
        Line(xl, ye, xl + L + 0.8 * a, ye);
        Line(xr, ye, xr - L - 0.8 * a, ye);
        Line(xl, yo, xl, ye);
        Line(xr, yo, xr, ye);
        // Type 0 closes the inner ends of its strip. Type 1 leaves them open towards the web band,
        // whose sides then start only at ye.
        if (type == 0) {
            Line(xl + L + 0.8 * a, yo, xl + L + 0.8 * a, ye);
            Line(xr - L - 0.8 * a, yo, xr - L - 0.8 * a, ye);
        }
    } else {
        // The extended part passes L as half the width, so the two halves meet at x and form one
        // strip 1.2a deep.
        Dashed(xl, Y - 2 * a, xl + L, Y - 2 * a);
        Dashed(xr, Y - 2 * a, xr - L, Y - 2 * a);
        Line(xl, Y - 2.2 * a, xl + L, Y - 2.2 * a);
        Line(xr, Y - 2.2 * a, xr - L, Y - 2.2 * a);
        Write_Sketch_Line_Width(2);
        Box(xl, Y, xl + L, Y - 1.2 * a, 5);
        Box(xr - L, Y, xr, Y - 1.2 * a, 5);
        Line(xl, Y - 1.2 * a, xl + L, Y - 1.2 * a);
        Line(xr, Y - 1.2 * a, xr - L, Y - 1.2 * a);
        Line(xl, Y, xl, Y - 1.2 * a);
        Line(xr, Y, xr, Y - 1.2 * a);
    }
    Write_Sketch_Line_Width(1);
}

// Works down from y_t: the part kind gives the plate's width and height, from these follow the
// lower edge y_b and the first row, and the rows then count upwards by p. An unknown kind returns
// before anything is written to the stream. On return the colour is slot 0, the width 1 and the
// line solid.
void Draw_TStub_Plan(FILE* list, const TStub_Record* r, double u, double x_c, double y_t, double x_dim, double y_x)
{
    const double t_f = r->Flange.T, m = r->M, e = r->E, p = r->P, a = std::min(m / 6, 2 * t_f / 3);
    const bool four = r->N_Sr == 4, adjacent = r->Adjacent != 0;
    // A row count of 0 is drawn as one row, so n_b - 1 pitches cannot become negative.
    const int kind = r->Part, n_b = std::clamp(r->N_B, 1, TSTUB_MAX_ROWS);
    const double dd = r->Bolt.Hole_Type == 1 ? r->Bolt.Hole_Extra : r->Bolt.Delta_D, D = r->Bolt.D + 2 * dd;
    const double e1 = r->E1 < 0.01 ? 2 * D : r->E1, w = four ? r->W : 0.0;
    const double g_p = four && r->T_W > 0.1 ? r->T_W + 2 * a : 2 * t_f;
    // Bolts are later placed from the plate edges inwards, so this sum fixes their distance to the
    // web: with e = 40, m = 60, w = 0 and g_p = 30 the width is 230, and a bolt 40 from the edge
    // lies 75 from x_c, m outside the dashed face.
    double W_p = 2 * (e + m + w) + g_p, H_p = 0, Dp = 0, E = 0, y_first = 0;
    if (kind == TSTUB_PART_COLUMN_FLANGE) {
        // From below: e1, the pitches, M2 or e1 again, then a. With e1 = 50, M2 = 40, p = 80, a =
        // 10 and two rows this is 180, and the top dimension, ending at y_t - a, measures M2.
        H_p = (adjacent ? r->M2 : e1) + e1 + (n_b - 1) * p + a;
    } else if (kind == TSTUB_PART_END_PLATE) {
        // Dp lies below the first row and E above the last. With M2 = 40, E1 = 50, p = 80, a = 10
        // and two rows the height is 190: rows at 60 and 140 above y_b, and 50 left over them.
        Dp = adjacent ? r->M2 : 2 * D;
        E = r->E1 > 0.1 ? r->E1 : Dp;
        H_p = E + Dp + 2 * a + (n_b - 1) * p;
    } else if (kind == TSTUB_PART_EXTENDED) {
        W_p = r->Flange.L;
        H_p = 2 * a + r->M1 + r->E1;
    } else {
        return;
    }
    const double x1 = x_c - W_p / 2, x2 = x_c + W_p / 2, y_b = y_t - H_p;
    if (kind == TSTUB_PART_COLUMN_FLANGE) y_first = y_b + e1;
    if (kind == TSTUB_PART_END_PLATE) y_first = y_b + 2 * a + Dp;
    if (kind == TSTUB_PART_EXTENDED) y_first = y_b + r->E1;
    const double w_s = four ? r->B_St : (kind == TSTUB_PART_EXTENDED ? r->Flange.L : W_p);
    Write_Sketch_Line_Width(2);
    // The plate is filled first because the web band, the pieces, the backing plates and the bolts
    // all lie on its area.
    Box(x1, y_b, x2, y_t, 6);
    Line(x1, y_b, x1, y_t);
    Line(x2, y_b, x2, y_t);
    if (kind == TSTUB_PART_EXTENDED) Sketch_Dim(x2, y_x, x1, y_x, 2);
    const double y_last = y_first + (n_b - 1) * p;
    if (kind == TSTUB_PART_COLUMN_FLANGE) {
        Line(x1, y_b, x2, y_b);
        Draw_Web_Band(x_c, g_p, a, y_b, y_t, y_b, y_b, y_b, adjacent ? y_t - a : y_t, adjacent ? y_t - 1.8 * a : y_t,
                      true);
        // The length is corrected by half the difference of the widths, so the piece ends at the
        // web's dashed face even when it is wider than the plate. With w_s = 250, W_p = 230, e =
        // 40, m = 60, w = 0 it is 110, which from -125 reaches -15, half of g_p = 30.
        if (adjacent) Draw_TStub_Plan_Piece(0, x_c, y_b, w_s, H_p, e + (w_s - W_p) / 2, m + w, a);
        Sketch_Dim(x_dim, y_b, x_dim, y_first, 0);
        for (int i = 0; i + 1 < n_b; ++i) Sketch_Dim(x_dim, y_first + i * p, x_dim, y_first + (i + 1) * p, 0);
        if (adjacent) Sketch_Dim(x_dim, y_last, x_dim, y_t - a, 0);
    } else if (kind == TSTUB_PART_END_PLATE) {
        // With an adjacent flange the band's side, dashed face and root line start at 1.2a, 2a and
        // 2.2a, the heights of the matching lines of the type 1 piece, so the corners join.
        Draw_Web_Band(x_c, g_p, a, y_b, y_t, adjacent ? y_b + 1.2 * a : y_b, adjacent ? y_b + 2 * a : y_b,
                      adjacent ? y_b + 2.2 * a : y_b, y_t, y_t, false);
        Write_Sketch_Line_Width(3);
        Line(x1, y_t, x2, y_t);
        Write_Sketch_Line_Width(2);
        if (adjacent) {
            Draw_TStub_Plan_Piece(1, x_c, y_b, w_s, H_p, e + (w_s - W_p) / 2, m + w, a);
            Sketch_Dim(x_dim, y_b + 2 * a, x_dim, y_first, 0);
        }
        for (int i = 0; i + 1 < n_b; ++i) Sketch_Dim(x_dim, y_first + i * p, x_dim, y_first + (i + 1) * p, 0);
        Sketch_Dim(x_dim, y_last, x_dim, y_t, 0);
    } else {
        Line(x1, y_b, x2, y_b);
        Draw_TStub_Plan_Piece(2, x_c, y_b, w_s, H_p, w_s / 2, 0, a);
        Sketch_Dim(x_dim, y_b, x_dim, y_first, 0);
        // x_dim is used as a height here: the horizontal chain runs as far below the origin as the
        // vertical chain stands left of it. The overall width has its own height y_x.
        Sketch_Dim(x1 + e, x_dim, x1, x_dim, 0);
        if (four) {
            Sketch_Dim(x1 + e + r->W, x_dim, x1 + e, x_dim, 0);
            Sketch_Dim(x2 - e - r->W, x_dim, x1 + e + r->W, x_dim, 0);
        }
        // The outer pair comes first, so with two bolts the entries using W are never read.
        double xs[4] = {x1 + e, x2 - e, x1 + e + r->W, x2 - e - r->W};
        const int n_cols = four ? 4 : 2;
        for (int k = 0; k < n_cols; ++k) {
            if (k == 1 && r->One_Bolt) continue;  // only one bolt in the extended part
            Draw_Element_Bolt_Plan(list, u, xs[k], y_first, &r->Bolt, 0);
        }
        if (n_b > 1)
            for (int k = 0; k < n_cols; ++k) Row_Label(xs[k], y_first, 1);
        Sketch_Dim(x_dim, y_first, x_dim, y_first + r->M1, 0);
    }
    if (kind != TSTUB_PART_EXTENDED) {
        const double xs[4] = {x1 + e, x2 - e, x1 + e + w, x2 - e - w};
        const int n_cols = four ? 4 : 2;
        const bool backing = kind == TSTUB_PART_COLUMN_FLANGE && !four && r->Backing_Plates;
        for (int i = 0; i < n_b; ++i) {
            const double y = y_first + i * p;
            if (backing) {
                // Each row's plate reaches half a pitch either way, so neighbours touch; the first
                // starts at the plate's lower edge. With p = 80, e1 = 50 and two rows from y_b = 0
                // they cover 0 to 90 and 90 to 180, the last one ending at y_t - 1.2a instead if a
                // stiffener is adjacent.
                const double from = i == 0 ? y_b : y - p / 2;
                const double to = i + 1 < n_b ? y + p / 2 : (adjacent ? y_t - 1.2 * a : y + e1);
                // Filled and outlined heavy like the plate; width code 1 after each plate.
                Write_Sketch_Line_Width(2);
                Draw_Sketch_Rect(x1, from, x_c - g_p / 2 - 0.2 * a, to, 14, PATTERN, 2, 0);
                Write_Sketch_Line_Width(1);
                Write_Sketch_Line_Width(2);
                Draw_Sketch_Rect(x_c + g_p / 2 + 0.2 * a, from, x2, to, 14, PATTERN, 2, 0);
                Write_Sketch_Line_Width(1);
            }
            for (int k = 0; k < n_cols; ++k) {
                Draw_Element_Bolt_Plan(list, u, xs[k], y, &r->Bolt, 0);
                if (n_b > 1) Row_Label(xs[k], y, i + 1);
            }
        }
    }
    Write_Sketch_Line_Width(1);
    Set_GR_Dash_Pattern(3);
    Set_GR_Palette_Colour(0);
    Draw_GR_Rect_Outline(x1, y_b, x2, y_t);
    Write_Sketch_Line_Width(3);
    Set_GR_Palette_Colour(2);
    if (n_b == 1) {
        // Draw_GR_Line is called directly because Line would put the colour back to slot 0. The
        // dash pattern of the outline is still in force, and the line passes the plate by 0.3a at
        // both ends.
        if (kind == TSTUB_PART_EXTENDED)
            Draw_GR_Line(x1 + e, y_b - 0.3 * a, x1 + e, y_t + 0.3 * a);
        else
            Draw_GR_Line(x1 - 0.3 * a, y_first, x2 + 0.3 * a, y_first);
    }
    Set_GR_Palette_Colour(0);
    Write_Sketch_Line_Width(1);
    Write_Sketch_Solid_Line();
}
