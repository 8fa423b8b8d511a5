// Printed sketch of the T-stub in compression: the column plate on the base plate with its two
// fillet welds, the concrete surface under the plate and the dimensions, in a window of its own.
#include <algorithm>
#include <cstdio>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "component/tstub_compr.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "listlayout/oli_layout.h"
#include "sketch/component_sketch_tools.h"
#include "sketch/sketch_frame.h"
#include "sketch/tstub_sketch.h"

namespace {

void Fill_Outline(int n, double* xs, double* ys, int slot, int outline)
{
    Set_GR_Fill_Pattern(59);
    Set_GR_Palette_Colour(slot);
    Draw_GR_Filled_Polygon(n, xs, ys);
    Set_GR_Palette_Colour(0);
    if (outline) Draw_GR_Outline(n, xs, ys);
}

}  // namespace

void Draw_Sketch_TStub_Compression(TStub_Compr_Record* rec, FILE* list, double n)
{
    if (Check_TStub_Compr(rec, nullptr, 0, 0) != 0) return;
    const double t_p = rec->Plate.T, l = rec->Plate.L, c1 = rec->C_1, t_s = rec->T_S;
    const bool one_side = rec->C_2 < 0.1;
    const double W = one_side ? l : c1 + t_s + rec->C_2, H = 2.2 * t_p;
    const double s = n < 0.001 ? Calc_Sketch_Scale(W, H, 14, 20.6, 1) : 0.1 / n;
    const double u = 1.0 / s;
    Open_Own_Sketch_Window(list, -u, H + 0.4 * u, W + u, -u, s);
    if (n > 0.001) Draw_Own_Sketch_Scale_Caption(-u, -u, 0.1 * u);
    // The plate b_eff long about the window's middle (or the whole length l from 0).
    const double L = one_side ? l : rec->B_Eff, c2 = one_side ? l - c1 - t_s : rec->C_2;
    const double x0 = one_side ? 0.0 : W / 2 - L / 2, x_l = x0 + c1, x_r = x0 + L - c2;
    Write_Sketch_Line_Width(2);
    Set_GR_Palette_Colour(0);
    Draw_GR_Line(W + 0.6 * u, H, -0.6 * u, H);
    double cx[4] = {x_l, x_l, x_r, x_r}, cy[4] = {1.2 * t_p, 0, 0, 1.2 * t_p};
    Fill_Outline(4, cx, cy, 5, 0);
    Draw_GR_Line(x_l, 0, x_l, 1.2 * t_p);
    Draw_GR_Line(x_r, 0, x_r, 1.2 * t_p);
    const double k = 0.25 * t_p;
    double wl_x[3] = {x_l, x_l - k, x_l}, wr_x[3] = {x_r, x_r + k, x_r}, w_y[3] = {0.95 * t_p, 1.2 * t_p, 1.2 * t_p};
    Fill_Outline(3, wl_x, w_y, 6, 1);
    double w_y2[3] = {0.95 * t_p, 1.2 * t_p, 1.2 * t_p};
    Fill_Outline(3, wr_x, w_y2, 6, 1);
    double px[4] = {x0, x0, x0 + L, x0 + L}, py[4] = {1.2 * t_p, H, H, 1.2 * t_p};
    Fill_Outline(4, px, py, 6, 1);
    Sketch_Dim(-0.6 * u, 1.2 * t_p, -0.6 * u, H, 2);
    Sketch_Dim(x_l, 0, x0, 0, 2);
    Sketch_Dim(x0 + L, 0, x_r, 0, 2);
    Sketch_Dim(x_r, 0, x_l, 0, 2);
    Sketch_Dim(x0 + L, -0.6 * u, x0, -0.6 * u, 2);
    Write_Sketch_Line_Width(1);
    Close_Own_Sketch_Window(list);
}
