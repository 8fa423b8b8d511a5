// Weld sections of a welded joint of two plates: the left section mirrored, the right one as is,
// legs and depths from the throat a and the weld angle.
#include "sketch/weld_detail.h"

#include <algorithm>
#include <cmath>

#include "fastener/weld.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "sketch/sketch_primitives.h"

namespace {

// Draws a welded joint in two separate passes, one for the weld triangles and one for the plates
// with their numbers and thicknesses. Each pass derives the same footprint and slant from the weld
// record and the joint point x0, y0, so a change to that geometry has to be made in both or welds
// and plates drift apart. The base plate lies toward larger y, the standing plate and its welds
// toward smaller y. Both passes set the line width to 2 and put it back to 1 on each way out.
constexpr double PI = 3.14159265358979323846;
// The standing plate's footprint t2 / sin(phi) and the legs a / cos(theta / 2) grow without
// bound toward a flat angle: weld angles within this of 0 or 180 degrees draw no T-joint.
constexpr double FLAT_ANGLE_DEG = 0.5;

void Dim(double x1, double y1, double x2, double y2, int mode) { Draw_GR_Dimension(x1, y1, x2, y2, 0.1, mode); }

constexpr int PLATE_PATTERN = 59;
constexpr int BASE_SLOT = 6, STANDING_SLOT = 5, PACKING_SLOT = 14;

// The caller draws the edges afterwards, on top of the fill; colour 0 is restored for them, while
// the pattern stays set.
void Fill_Plate(int n, double* xs, double* ys, int slot)
{
    Set_GR_Fill_Pattern(PLATE_PATTERN);
    Set_GR_Palette_Colour(slot);
    Draw_GR_Filled_Polygon(n, xs, ys);
    Set_GR_Palette_Colour(0);
}

// Angles within FLAT_ANGLE_DEG of 0 or 180 degrees have no T-joint to draw.
bool Is_Flat_Angle(double angle_deg) { return angle_deg < FLAT_ANGLE_DEG || angle_deg > 180.0 - FLAT_ANGLE_DEG; }

// A plate of x1..x2, y1..y2 with its two long edges and its number at the centre.
void Draw_Flat_Plate(double x1, double x2, double y1, double y2, const char* number)
{
    double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    Fill_Plate(4, xs, ys, BASE_SLOT);
    Draw_GR_Line(x1, y1, x2, y1);
    Draw_GR_Line(x1, y2, x2, y2);
    Draw_GR_Text_Angled((x1 + x2) / 2, (y1 + y2) / 2, number);
}

}  // namespace

// (x, y) is the root, c the leg from there to the toe; the third corner lies d above the root line
// and e back from the toe. With c = d = e = 5 it stands straight above the root, while another e
// slants that side to follow an inclined plate.
void Draw_Weld_Detail_Triangle(int mirrored, int type, int no_leg_dimension, double h, double x, double y, double c,
                               double d, double e, double g1, double g2, int turned, int with_dimension)
{
    if (type != WELD_FILLET && type != WELD_BUTT) return;
    if (type == WELD_FILLET) turned = 0;
    const double s = mirrored ? -1.0 : 1.0;
    double xs[3] = {x + s * (c - e), x + s * c, x}, ys[3] = {y - d, y, y};
    // Quarter turn about the root: an offset (dx, dy) becomes (-dy, dx), so that leg c runs
    // through the plate thickness.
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
        // g1 and g2 locate the throat point, g1 above the root line and g2 in from the toe. At 90
        // degrees with a = 4, c is 5.66 and both are 2.83, so the dimension from the root measures
        // 4.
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
        // Welds from both sides share the thickness, a single one has all of it. With full
        // penetration from both sides and t2 = 10, m = 5 and both roots meet at y0 + 5.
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
    if (Is_Flat_Angle(weld->Angle)) {
        Write_Sketch_Line_Width(1);
        return;
    }
    double theta = weld->Angle * PI / 180, phi = PI - theta;
    // The swap gives a lone right weld the weld angle on its own side; the plates need the same
    // swap to lean alike.
    if (side_mode == 2) std::swap(theta, phi);
    const double xL = x0 - t2 / 2, w = t2 / std::sin(phi), xR = xL + w;
    const bool fillet = type != WELD_BUTT;
    double D = a, r = 0.0;
    const double cL = a / std::cos(theta / 2), cR = a / std::cos(phi / 2);
    if (!fillet) {
        // N is the greatest depth inside the plate: all of w for a single weld, since (w + w) / 2
        // = w. Partial welds from both sides leave a gap of 20 % of w, at least 3, so w = 10 gives
        // N = 3.5. With a = 5 the remaining 1.5 then stands outside the face.
        const double N = full ? (side_mode == 0 ? w / 2 : w)
                              : (w - (side_mode == 0 ? std::max(0.2 * w, 3.0) : -w)) / 2;
        if (full)
            D = N, r = N;
        else
            r = a > N ? N : a;
    }
    // H is the height of a left fillet, 5.66 for a = 4 at 90 degrees. A thicker packing plate
    // lifts the welds onto its top, up by t_f and sideways by sx along the slanted face; over a
    // thinner one they still start at the base plate.
    const double H = D / std::cos(theta / 2) * std::sin(theta);
    const bool packing = t_f - 0.001 > H;
    const double yw = packing ? y0 - t_f : y0, sx = packing ? t_f * std::cos(phi) / std::sin(phi) : 0.0;
    const double e = weld->Penetration;
    // Penetration moves the fillet's root ep inside the plate while c stays cL, so the leg visible
    // outside shrinks to cL - ep. It is left out as soon as there is a packing plate.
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
            // Throat measured from the plate's corner, without the penetration: a - e * cos(theta
            // / 2), or 4.29 for a = 5, e = 1 at 90 degrees.
            Dim(xL, y0, xL - c2 * c2 * (cL - e), y0 - std::sin(theta / 2) * c2 * (cL - e), 2);
            Dim(xL + e, y0 + h / 2, xL, y0 + h / 2, 2);
        }
        // The projecting edge of the packing plate gets its own weld to the base plate, with two
        // equal legs H.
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
        if (packing && 2 * D > 0.001) Draw_Weld_Detail_Triangle(0, type, full, h, xR + sx + 2 * D, y0, H, H, H, 0, 0, 0, 0);
    }
    Write_Sketch_Line_Width(1);
}

void Draw_Weld_Detail_Plates(FILE*, double, double x0, double y0, const Weld_Record* weld, int side_mode, double t_f,
                             double t1, double t2, int number1, int number2, double x_dim_inline,
                             double y_dim_right_angle, double x_dim)
{
    char n1[16], n2[16];
    std::snprintf(n1, sizeof n1, "%d", number1);
    std::snprintf(n2, sizeof n2, "%d", number2);
    Write_Sketch_Line_Width(2);
    const int type = weld->Type;
    const double a = weld->A;
    if (weld->Angle < 0.1) {
        // Two plates in line, each standing out 1.5 times the thicker one from the joint at x0.
        if (type == WELD_BUTT) {
            const double b = 1.5 * std::max(t1, t2);
            Draw_Flat_Plate(x0 - b, x0, y0, y0 + t1, n1);
            Draw_GR_Line(x0, y0, x0, y0 + t1);
            Dim(x_dim_inline, y0, x_dim_inline, y0 + t1, 2);
            Draw_Flat_Plate(x0, x0 + b, y0, y0 + t2, n2);
            Draw_GR_Line(x0, y0, x0, y0 + t2);
            Dim(x_dim, y0, x_dim, y0 + t2, 2);
        }
        Write_Sketch_Line_Width(1);
        return;
    }
    if (Is_Flat_Angle(weld->Angle)) {
        Write_Sketch_Line_Width(1);
        return;
    }
    double theta = weld->Angle * PI / 180, phi = PI - theta;
    if (side_mode == 2) std::swap(theta, phi);
    const double A = type == WELD_BUTT && weld->Full_Penetration ? t2 : a;
    const double D = type == WELD_BUTT ? A : a / std::cos(theta / 2);
    const double H = A / std::cos(theta / 2) * std::sin(theta);
    // L is both the overhang of the base plate and the height of the standing plate. A fillet with
    // a = 4 at 90 degrees and t1 = 10 gives max(6.79, 15) = 15; a packing plate of 8 exceeds H =
    // 5.66 and adds 2 * 4 for its projection, making 23.
    const double L = std::max(1.2 * D, 1.5 * t1) + (t_f > H ? 2 * A : 0.0);
    const double cot = std::cos(phi) / std::sin(phi), sx = t_f * cot;
    const double xL = x0 - t2 / 2, w = t2 / std::sin(phi);
    // Base plate: only its long edges in black.
    Draw_Flat_Plate(xL - L, xL + t2 + L, y0, y0 + t1, n1);
    Dim(x_dim, y0, x_dim, y0 + t1, 2);
    // Standing plate on the packing plate (if any), its far end left open.
    const double yf = y0 - t_f, xf = xL + sx;
    double xs[4] = {xf, xf + L * cot, xf + L * cot + w, xf + w}, ys[4] = {yf, yf - L, yf - L, yf};
    Fill_Plate(4, xs, ys, STANDING_SLOT);
    Draw_GR_Line(xs[3], ys[3], xs[0], ys[0]);
    Draw_GR_Line(xs[0], ys[0], xs[1], ys[1]);
    Draw_GR_Line(xs[2], ys[2], xs[3], ys[3]);
    Draw_GR_Text_Angled((xs[0] + xs[1] + xs[2] + xs[3]) / 4, (ys[0] + ys[1] + ys[2] + ys[3]) / 4, n2);
    if (std::fabs(PI / 2 - theta) > 0.001) {
        // Measured square to the slanted faces, at three quarters of the height: the step has
        // length t2 and is perpendicular to the face direction (cos(phi), -sin(phi)).
        const double Sx = xf + w + 0.75 * L * cot, Sy = yf - 0.75 * L;
        Dim(Sx, Sy, Sx - t2 * std::sin(phi), Sy - t2 * std::cos(phi), 2);
    } else {
        Dim(xf + w, y_dim_right_angle, xf, y_dim_right_angle, 2);
    }
    if (t_f > 0.001) {
        double px[4], py[4];
        // Up to H the packing plate ends flush with the standing plate's faces and the weld covers
        // its edge; a thicker one projects 2 * A on each side to carry welds of its own.
        if (t_f <= H) {
            const double qx[4] = {xL, xf, xf + w, xL + w}, qy[4] = {y0, yf, yf, y0};
            std::copy(qx, qx + 4, px), std::copy(qy, qy + 4, py);
        } else {
            const double qx[4] = {xf - 2 * A, xf - 2 * A, xf + w + 2 * A, xf + w + 2 * A}, qy[4] = {yf, y0, y0, yf};
            std::copy(qx, qx + 4, px), std::copy(qy, qy + 4, py);
        }
        Fill_Plate(4, px, py, PACKING_SLOT);
        Draw_GR_Outline(4, px, py);
        Dim(x_dim, yf, x_dim, y0, -2);
    }
    Write_Sketch_Line_Width(1);
}
