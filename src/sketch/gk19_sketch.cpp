// Sketch of basic component 19, the weld between two plates: the plates and the weld sections of
// the joint ("Blech 1" below, "Blech 2" standing on it or in line with it) and the weld length.
#include <algorithm>
#include <cmath>

#include "component/gk19_weld.h"
#include "graphics/gr_text.h"
#include "sketch/component_sketch.h"
#include "sketch/component_sketch_tools.h"
#include "sketch/weld_detail.h"

namespace {

double Packing_Thickness(const GK19_Weld_Record* r) { return r->Packing && r->T_P > 0.1 ? r->T_P : 0.0; }

bool Is_In_Line(const GK19_Weld_Record* r) { return r->Weld.Type == WELD_BUTT && r->Weld.Angle < 0.001; }

// The plates stand out g beyond the standing plate's faces: g = g0 + max(1.2 D, 1.5 t1), g0 = 2a
// when a packing plate thicker than the weld D carries the welds.
double Overhang(const GK19_Weld_Record* r)
{
    const Weld_Record& w = r->Weld;
    const bool butt = w.Type == WELD_BUTT;
    double D = butt ? w.A : SKETCH_SQRT2 * w.A, g0 = 0.0;
    if (butt && w.Full_Penetration)
        D = r->Plate_2.T;
    else if (Packing_Thickness(r) > D)
        g0 = 2 * w.A;
    return g0 + std::max(1.2 * D, 1.5 * r->Plate_1.T);
}

}  // namespace

void Calc_GK19_Sketch_Extent(const GK19_Weld_Record* r, double* width1, double* width2, double* height)
{
    const double t1 = r->Plate_1.T, t2 = r->Plate_2.T;
    double w, h;
    if (Is_In_Line(r)) {
        w = 3 * std::max(t1, t2);
        h = std::max(t1, t2);
    } else {
        const double g = Overhang(r);
        w = t2 + 2 * g;
        h = std::max(0.0, t1 + Packing_Thickness(r) + g);
    }
    if (width1) *width1 = w;
    if (width2) *width2 = w;
    if (height) *height = h;
}

void Draw_GK19_Sketch(const GK19_Weld_Record* r, FILE* list, double u, double x0, double y0, double band_x,
                      double band_y, int mode)
{
    Init_Sketch_Style_Set();
    if (mode != 1) return;
    const double bx = band_x * u, by = band_y * u, t1 = r->Plate_1.T, t2 = r->Plate_2.T;
    double H = 0;
    Calc_GK19_Sketch_Extent(r, nullptr, nullptr, &H);
    if (Is_In_Line(r)) {
        const double Tm = std::max(t1, t2);
        const bool first_thicker = t2 <= t1;
        const double y_b = y0 + Tm - (first_thicker ? t1 : t2);
        Draw_Weld_Detail_Plates(list, u, x0, y_b, &r->Weld, r->Side, 0.0, first_thicker ? t1 : t2,
                                first_thicker ? t2 : t1, first_thicker ? 1 : 2, first_thicker ? 2 : 1,
                                x0 + bx - 1.5 * Tm, y0 - by, x0 + bx + 1.5 * Tm);
        Draw_Weld_Detail_Welds(list, u, x0, y_b, &r->Weld, r->Side, 0.0, std::min(t1, t2));
    } else {
        const double g = Overhang(r), t_pack = Packing_Thickness(r), y_b = y0 + H - t1;
        Draw_Weld_Detail_Plates(list, u, x0, y_b, &r->Weld, r->Side, t_pack, t1, t2, 1, 2, x0 + bx - t2 / 2 - g,
                                y0 - by, x0 + bx + t2 / 2 + g);
        Draw_Weld_Detail_Welds(list, u, x0, y_b, &r->Weld, r->Side, t_pack, t2);
    }
    if (r->Weld.L_w > 0.1) {
        Set_GR_Palette_Colour(0);
        Draw_GR_Text_Printf(x0, y0 + H + 0.2 * by, 0, 4, "lw = %.1lf mm", r->Weld.L_w);
    }
}

double Show_GK19_Sketch(const GK19_Weld_Record* r, FILE* list, int beam_splice)
{
    const Component_Sketch_Layout joint = {0, 0.5, 0.0, 0.6, 0.0, 0.6, 1, 0.6};
    const Component_Sketch_Layout splice = {0, 0.5, 0.0, 0.6, 9.0, 0.0, 1, 0.6};
    return Show_Component_Sketch<GK19_Weld_Record, Calc_GK19_Sketch_Extent, Draw_GK19_Sketch>(
        r, list, beam_splice ? splice : joint);
}
