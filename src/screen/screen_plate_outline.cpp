// One flange cover plate of a cover-plate splice seen from above on the screen: the outer
// plate, the edges of the inner plates, the two beam ends at the splice gap, and the bolts of
// both beams seen along their axes.

#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "screen/screen_internal.h"
#include "sketch/screen_sketch.h"

int Screen_Plate_Outline_X[4], Screen_Plate_Outline_Y[4];

namespace {

int Scaled(double v, double scale) { return Round_To_Int_Bias(v * scale); }
int Half(double v, double scale) { return Round_To_Int_Bias(0.5 * v * scale); }

void Draw_Dashed_Line(int x1, int y1, int x2, int y2, int colour)
{
    const int former = pxQFgc();
    pxFgc(colour);
    pxLine(x1, y1, x2, y2);
    pxFgc(former);
}

// The bolts of one beam: n_x columns along the plate from x_start in the direction dir, in
// each n_y bolts from the top edge downwards and n_y mirrored from the bottom edge upwards.
void Draw_Layout_Bolts(const Splice_Bolt_Layout_Record& L, int x_start, int dir, int y_top, int y_bottom,
                       double scale)
{
    const Bolt_Record& b = L.bolt;
    const int r_hole = Half(b.D + b.Delta_D, scale), r_head = Half(b.E, scale), r_washer = Half(b.D_P, scale);
    int x = x_start;
    for (int i = 0; i < L.rows; ++i) {
        int y_1 = y_top + Scaled(L.e2, scale), y_2 = y_bottom - Scaled(L.e2, scale);
        for (int j = 0; j < L.columns; ++j) {
            Draw_Screen_Bolt_Plan(x, y_1, r_hole, r_head, r_washer, Screen_Pale_Green_2, Screen_Black);
            Draw_Screen_Bolt_Plan(x, y_2, r_hole, r_head, r_washer, Screen_Pale_Green_2, Screen_Black);
            y_1 += Scaled(L.p2, scale);
            y_2 -= Scaled(L.p2, scale);
        }
        x += dir * Scaled(L.p1, scale);
    }
}

}  // namespace

void Draw_Screen_Plate_Outline(int x, int* y, const Splice_Plates_Record* plates, double scale, double gap)
{
    if (scale < 0.001 || !plates->outer_present) return;
    const Plate_Record& p = plates->outer_plate;
    const int half_b = Half(p.B, scale), half_l = Half(p.L, scale);
    const int y_c = *y + half_b;
    const int x_l = x - half_l, x_r = x + half_l, y_t = y_c - half_b, y_b = y_c + half_b;
    int* X = Screen_Plate_Outline_X;
    int* Y = Screen_Plate_Outline_Y;
    X[0] = x_l, Y[0] = y_t;
    X[1] = x_r, Y[1] = y_t;
    X[2] = x_r, Y[2] = y_b;
    X[3] = x_l, Y[3] = y_b;
    Draw_Screen_Sketch_Polygon(4, X, Y, Screen_Blue_Grey, -1, -1);
    for (int i = 0; i < 4; ++i) Draw_Screen_Line_Coloured(X[i], Y[i], X[(i + 1) % 4], Y[(i + 1) % 4], Screen_Black, 2);

    if (plates->inner_present) {
        const int b_i = Scaled(plates->inner_plate.B, scale);
        Draw_Screen_Line_Coloured(x_l, y_t + b_i, x_r, y_t + b_i, Screen_Grey, 2);
        Draw_Screen_Line_Coloured(x_l, y_b - b_i, x_r, y_b - b_i, Screen_Grey, 2);
    }

    pxSLn(4);
    const int half_gap = Half(gap, scale);
    Draw_Dashed_Line(x - half_gap, y_t, x - half_gap, y_b, Screen_Grey);
    if (gap > 0.1) Draw_Dashed_Line(x + half_gap, y_t, x + half_gap, y_b, Screen_Grey);
    pxSLn(0);

    Draw_Layout_Bolts(plates->layout_left, x_l + Scaled(plates->layout_left.e1, scale), 1, y_t, y_b, scale);
    Draw_Layout_Bolts(plates->layout_right, x_r - Scaled(plates->layout_right.e1, scale), -1, y_t, y_b, scale);
    *y = y_c + half_b;
}
