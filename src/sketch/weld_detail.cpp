// Weld sections of a welded joint of two plates: the left section mirrored, the right one as is,
// legs and depths from the throat a and the weld angle.
#include "sketch/weld_detail.h"

#include <algorithm>
#include <cmath>

#include "fastener/weld.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/plot_palette.h"
#include "sketch/sketch_primitives.h"

namespace {

constexpr double PI = 3.14159265358979323846;
// The standing plate's footprint t2 / sin(phi) and the legs a / cos(theta / 2) grow without
// bound toward a flat angle: weld angles within this of 0 or 180 degrees draw no T-joint.
constexpr double FLAT_ANGLE_DEG = 0.5;

void Dim(double x1, double y1, double x2, double y2, int mode) { Draw_GR_Dimension(x1, y1, x2, y2, 0.1, mode); }

}  // namespace

void Draw_Weld_Detail_Triangle(int mirrored, int type, int no_leg_dimension, double h, double x, double y, double c,
                               double d, double e, double g1, double g2, int turned, int with_dimension)
{
    if (type != WELD_FILLET && type != WELD_BUTT) return;
    if (type == WELD_FILLET) turned = 0;
    const double s = mirrored ? -1.0 : 1.0;
    double xs[3] = {x + s * (c - e), x + s * c, x}, ys[3] = {y - d, y, y};
    if (turned)
        for (int i = 0; i < 3; ++i) {
            const double X = xs[i], Y = ys[i];
            xs[i] = x - (Y - y);
            ys[i] = y + (X - x);
        }
    Set_GR_Fill_Pattern(mirrored ? 34 : 43);
    Set_GR_Palette_Colour(10);
    Draw_GR_Filled_Polygon(3, xs, ys);
    Set_GR_Palette_Colour(0);
    Draw_GR_Outline(3, xs, ys);
    if (!with_dimension) return;
    if (type == WELD_FILLET) {
        if (g1 >= 0.001 && g2 >= 0.001) {
            if (mirrored)
                Dim(x, y, x - c + g2, y - g1, 2);
            else
                Dim(x + c - g2, y - g1, x, y, 2);
        } else {
            const double mx = (xs[0] + xs[1]) / 2, my = (ys[0] + ys[1]) / 2;
            if (mirrored)
                Dim(x, y, mx, my, 2);
            else
                Dim(mx, my, x, y, 2);
        }
        return;
    }
    if (no_leg_dimension) return;
    if (turned && mirrored)
        Dim(x - h / 2, y - c, x - h / 2, y, 2);
    else if (turned)
        Dim(x - h / 2, y, x - h / 2, y + c, -2);
    else if (mirrored)
        Dim(x, y + h / 2, x - c, y + h / 2, 2);
    else
        Dim(x + c, y + h / 2, x, y + h / 2, 2);
}

void Draw_Weld_Detail_Welds(FILE*, double h, double x0, double y0, const Weld_Record* weld, int side_mode,
                            double t_f, double t2)
{
    Write_Sketch_Line_Width(2);
    const int type = weld->Type, full = weld->Full_Penetration;
    const double a = weld->A;
    const bool left = side_mode == 0 || side_mode == 1, right = side_mode == 0 || side_mode == 2;
    if (type == WELD_BUTT && weld->Angle < 0.001) {
        const double m = side_mode == 0 ? t2 / 2 : t2;
        double u = a, r = 0.0, yr = y0 + a;
        if (full) {
            u = m, yr = y0 + u;
        } else if (a > m) {
            r = a - m, yr = y0 + m;
        }
        if (left) Draw_Weld_Detail_Triangle(1, type, full, h, x0, yr, u, u, r, 0, 0, 1, 1);
        if (right) Draw_Weld_Detail_Triangle(0, type, full, h, x0, y0 + t2 - u, u, u, r, 0, 0, 1, 1);
        Write_Sketch_Line_Width(1);
        return;
    }
    if (weld->Angle < FLAT_ANGLE_DEG || weld->Angle > 180.0 - FLAT_ANGLE_DEG) {
        Write_Sketch_Line_Width(1);
        return;
    }
    double theta = weld->Angle * PI / 180, phi = PI - theta;
    if (side_mode == 2) std::swap(theta, phi);
    const double xL = x0 - t2 / 2, w = t2 / std::sin(phi), xR = xL + w;
    const bool fillet = type != WELD_BUTT;
    double D = a, r = 0.0;
    const double cL = a / std::cos(theta / 2), cR = a / std::cos(phi / 2);
    if (!fillet) {
        const double N = full ? (side_mode == 0 ? w / 2 : w)
                              : (w - (side_mode == 0 ? std::max(0.2 * w, 3.0) : -w)) / 2;
        if (full)
            D = N, r = N;
        else
            r = a > N ? N : a;
    }
    const double H = D / std::cos(theta / 2) * std::sin(theta);
    const bool packing = t_f - 0.001 > H;
    const double yw = packing ? y0 - t_f : y0, sx = packing ? t_f * std::cos(phi) / std::sin(phi) : 0.0;
    const double e = weld->Penetration;
    const double ep = type == WELD_FILLET && t_f < 0.001 ? e : 0.0;
    if (left) {
        if (fillet)
            Draw_Weld_Detail_Triangle(1, type, full, h, xL + sx + ep, yw, cL, std::sin(phi) * (cL - ep),
                                      (cL - ep) * (1 + std::cos(phi)), std::sin(theta / 2) * a,
                                      cL - std::cos(theta / 2) * a, 0, 1);
        else
            Draw_Weld_Detail_Triangle(1, WELD_BUTT, full, h, xL + sx + r, yw, D, D,
                                      D * std::cos(phi) / std::sin(phi) + D - r, 0, 0, 0, 1);
        if (type == WELD_FILLET && e > 0.1 && t_f < 0.001) {
            const double c2 = std::cos(theta / 2);
            Dim(xL, y0, xL - c2 * c2 * (cL - e), y0 - std::sin(theta / 2) * c2 * (cL - e), 2);
            Dim(xL + e, y0 + h / 2, xL, y0 + h / 2, 2);
        }
        if (packing && 2 * D > 0.001) Draw_Weld_Detail_Triangle(1, type, full, h, xL + sx - 2 * D, y0, H, H, H, 0, 0, 0, 1);
    }
    if (right) {
        const int dim = std::fabs(weld->Angle - 90) > 0.1 ? 1 : 0;
        if (fillet)
            Draw_Weld_Detail_Triangle(0, type, full, h, xR + sx - ep, yw, cR, std::sin(theta) * (cR - ep),
                                      (cR - ep) * (1 + std::cos(theta)), std::sin(phi / 2) * a,
                                      cR - std::cos(phi / 2) * a, 0, dim);
        else
            Draw_Weld_Detail_Triangle(0, WELD_BUTT, full, h, xR + sx - r, yw, D, D,
                                      D * std::cos(theta) / std::sin(theta) + D - r, 0, 0, 0, dim);
        if (type == WELD_FILLET && e > 0.1 && t_f < 0.001 && dim) {
            const double c2 = std::cos(phi / 2);
            Dim(xR + c2 * c2 * (cR - e), y0 - std::sin(phi / 2) * c2 * (cR - e), xR, y0, -2);
            Dim(xR, y0 + h / 2, xR - e, y0 + h / 2, -2);
        }
        if (packing) Draw_Weld_Detail_Triangle(0, type, full, h, xR + sx + 2 * D, y0, H, H, H, 0, 0, 0, 0);
    }
    Write_Sketch_Line_Width(1);
}
