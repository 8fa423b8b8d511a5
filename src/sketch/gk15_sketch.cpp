// Sketch of basic component 15: section through an end-plate splice with a thermal separation
// layer between the end plates, the bolt rows measured from the system axis, and the flange forces.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/basic_tools.h"
#include "component/gk15_thermal_layer.h"
#include "fastener/bolt_tables.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_marks.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "sketch/component_sketch.h"
#include "sketch/component_sketch_tools.h"
#include "sketch/sketch_bolts.h"
#include "sketch/sketch_primitives.h"

namespace {

// Draws a cut through two beam ends with end plates on either side of a separation layer, together
// with the bolt rows, dimensions and a pair of flange forces. The extent function gives the size
// that the display template works with, and the drawing function asks it again for the width so
// that the beams end at the same place. Heights build up from y0 to the layer, the system axis and
// the beam, and the bolt rows are then set out from that axis.
constexpr double DIM_TEXT = 0.1;

void Dim(double x1, double y1, double x2, double y2, int mode)
{
    Set_GR_Palette_Colour(0);
    Draw_GR_Dimension(x1, y1, x2, y2, DIM_TEXT, mode);
}

void Black_Line(double x1, double y1, double x2, double y2) { Draw_GR_Line_Styled(x1, y1, x2, y2, 0, 1); }

void Draw_Beam(double xa, double xb, double y_u, double h_b, double t_fb)
{
    Draw_Sketch_Rect(xa, y_u, xb, y_u + t_fb, 6, 34, -1, -1);
    Draw_Sketch_Rect(xa, y_u + h_b - t_fb, xb, y_u + h_b, 6, 34, -1, -1);
    Draw_Sketch_Rect(xa, y_u + t_fb, xb, y_u + h_b - t_fb, 5, 43, -1, -1);
    for (double y : {y_u, y_u + t_fb, y_u + h_b - t_fb, y_u + h_b}) Black_Line(xa, y, xb, y);
}

void Draw_Section(const GK15_Thermal_Layer_Record* r, double u, double x0, double y0, double band_x, double band_y)
{
    double W = 0;
    Calc_GK15_Sketch_Extent(r, &W, nullptr, nullptr);
    const double bx = band_x * u, by = band_y * u;
    const double t_e = r->Layer.T, l_e = r->Layer.L, t_p = r->T_p, c_e = r->U_e, h_b = r->H_b, t_fb = r->T_fb;
    // Z_se is measured from the lower edge of the layer, Z_b from the lower edge of the beam, and
    // both lead to the system axis y_a. With y0 = 0, U_e = 10, Z_se = 150 and Z_b = 100, y_a is
    // 160 and y_u 60.
    const double y_a = y0 + c_e + r->Z_se, y_u = y_a - r->Z_b;
    // x0 is the middle of the layer. The beams run to 0 and W, so the two stubs are equally long
    // only if x0 is W / 2.
    const double X_1 = x0 - t_e / 2 - t_p, X_2 = x0 + t_e / 2 + t_p, top = y0 + l_e + 2 * c_e;
    Draw_Beam(0, X_1, y_u, h_b, t_fb);
    Draw_Beam(X_2, W, y_u, h_b, t_fb);
    Draw_Sketch_Rect(X_1, y0, x0 - t_e / 2, top, 16, 43, 1, 0);
    Dim(X_1, top + by, x0 - t_e / 2, top + by, 2);
    Draw_Sketch_Rect(x0 + t_e / 2, y0, X_2, top, 16, 43, 1, 0);
    Dim(x0 + t_e / 2, top + by, X_2, top + by, -2);
    Draw_Sketch_Rect(x0 - t_e / 2, y0 + c_e, x0 + t_e / 2, y0 + c_e + l_e, 13, 26, 1, 0);
    Dim(x0 + t_e / 2, top + by, x0 - t_e / 2, top + by, 0);
    const double x_m = X_2 + std::max(0.5 * h_b, 10 * t_p);
    Dim(x_m, y0 + c_e, x_m, y_u, -2);
    Dim(x_m, y_u, x_m, y_u + t_fb, 2);
    Dim(x_m + bx, y_u, x_m + bx, y_u + h_b, 2);
    Dim(x_m + 2 * bx, y0 + c_e, x_m + 2 * bx, y0 + c_e + l_e, 2);
    const Bolt_Record& b = r->Bolt;
    const char* name = Sketch_Standard_Bolt_Name(b);
    // The row count comes from a file: never past the rows the record holds.
    const int rows = std::clamp(r->N_s, 0, GK15_MAX_ROWS);
    for (int i = 0; i < rows; ++i) {
        const double y = y_a + r->Z_r[i];
        Draw_Sketch_Bolt_Side(X_2, y, X_1, y, b.D / 2, b.E / 2, b.T_K, b.T_M, b.HV ? b.T_P : 0.0, b.T_P, b.D_P / 2,
                              0, 10, 59, 0);
        if (name) {
            Set_GR_Palette_Colour(0);
            Draw_GR_Text_Printf(X_1 - b.T_P - 2 * b.T_M, y, 4, 1, "%s", name);
        }
        // Each row gets its own dimension line, one band further out than the last, so that they
        // do not overlap.
        const double x = X_2 + b.T_P + b.T_M + (i + 1) * bx;
        Dim(x, y_a, x, y, 0);
    }
    Dim(bx, y0 + c_e, bx, y_a, 0);
    Dim(2 * bx, y_u, 2 * bx, y_a, 0);
    Set_GR_Dash_Pattern(3);
    Draw_GR_Line_Styled(0, y_a, W, y_a, 2, 2);
    Set_GR_Dash_Pattern(0);
    Set_GR_Palette_Colour(4);
    Write_Sketch_Line_Width(3);
    // The arrows sit at mid-thickness of the flange at larger y. Their lengths have opposite
    // signs, which makes the two forces a mirrored pair about the joint.
    const double L = std::max(3 * t_p, 0.6 * u), y_c = y_u + h_b - t_fb / 2;
    Draw_GR_Force_Arrow_H(X_1 - L / 2, y_c, L, "Fc");
    Draw_GR_Force_Arrow_H(X_2 + L / 2, y_c, -L, "Fc");
    Set_GR_Palette_Colour(0);
}

}  // namespace

void Calc_GK15_Sketch_Extent(const GK15_Thermal_Layer_Record* r, double* width1, double* width2, double* height)
{
    const double t_p = r->T_p;
    // Each beam stub is half the beam height long but at least 10 * t_p. With H_b = 200, T_p = 15
    // and Layer.T = 10 the width is 2 * 150 + 30 + 10 = 340. Null pointers skip a result.
    if (width1) *width1 = 2 * std::max(0.5 * r->H_b, 10 * t_p) + 2 * t_p + r->Layer.T;
    if (width2) *width2 = 0.0;
    if (height) *height = r->Layer.L + 2 * r->U_e;
}

void Draw_GK15_Sketch(const GK15_Thermal_Layer_Record* r, FILE*, double unit, double x0, double y0, double band_x,
                      double band_y, int mode)
{
    Init_Sketch_Style_Set();
    // The section is the only view; other modes just set up the style.
    if (mode == 1) Draw_Section(r, unit, x0, y0, band_x, band_y);
}

void Show_GK15_Sketch(const GK15_Thermal_Layer_Record* r, FILE* list)
{
    Show_Centred_Component_Sketch<GK15_Thermal_Layer_Record, Calc_GK15_Sketch_Extent, Draw_GK15_Sketch>(r, list);
}
