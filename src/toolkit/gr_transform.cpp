// Point transforms and direction angles shared by the graphic stream, the plot file, the
// symbols and the dimension lines. Angles in radians, counter-clockwise positive.
#include "toolkit/gr_transform.h"

#include <cmath>

#include "base/basic_tools.h"

namespace {
// An absolute length in the units of the coordinates, so very small drawings lose direction detail
// below it.
constexpr double Axis_Tolerance = 0.00001;
constexpr double Half_Pi = 1.5707963267948966;
constexpr double Three_Half_Pi = 4.71238898038469;
constexpr double Two_Pi = 6.283185307179586;

bool Near_Zero(double d) { return d > -Axis_Tolerance && d < Axis_Tolerance; }
}  // namespace

void Transform_Points(double* xs, double* ys, int n, double x0, double y0, double angle, double scale)
{
    if (n <= 0)
        return;
    const double c = std::cos(angle);
    const double s_theta = std::sin(angle);
    for (int i = 0; i < n; i++) {
        // Both differences are taken before xs[i] is overwritten, since the new y needs the old x.
        // With origin 0, angle pi/2 and scale 2, the point (1, 0) becomes (0, -2).
        const double dx = xs[i] - x0;
        const double dy = ys[i] - y0;
        xs[i] = scale * (c * dx + s_theta * dy);
        ys[i] = scale * (c * dy - s_theta * dx);
    }
}

void Untransform_Points(double* xs, double* ys, int n, double x0, double y0, double angle, double scale)
{
    if (n <= 0)
        return;
    const double k = 1.0 / scale;
    const double c = std::cos(angle);
    const double s_theta = std::sin(angle);
    for (int i = 0; i < n; i++) {
        // Undoes the steps in reverse order: scale, then turn, then origin. With the same frame
        // (0, -2) becomes (0, -1) and then (1, 0).
        const double u = k * xs[i];
        const double v = k * ys[i];
        xs[i] = x0 + c * u - s_theta * v;
        ys[i] = y0 + s_theta * u + c * v;
    }
}

double Calc_Direction_Angle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    if (Near_Zero(dx))
        return y2 > y1 ? Half_Pi : Three_Half_Pi;
    // atan covers just the right half plane, so segments pointing left get pi added: (-1, -1)
    // gives 5pi/4. A segment to the lower right stays negative, (1, -1) giving -pi/4, where
    // Calc_Direction_Angle_2Pi gives 7pi/4.
    double a = std::atan((y2 - y1) / dx);
    if (x2 < x1)
        a += M_PI;
    return a;
}

double Calc_Direction_Angle_2Pi(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // The axis cases come before atan2 so that tiny deviations give exact constants. A null
    // segment ends here with 3pi/2.
    if (Near_Zero(dx))
        return dy > 0 ? Half_Pi : Three_Half_Pi;
    if (Near_Zero(dy))
        return dx > 0 ? 0.0 : M_PI;
    const double a = std::atan2(dy, dx);
    return a < 0 ? a + Two_Pi : a;
}

void Transform_Points_To_Int(double* xs, double* ys, int n, double x0, double y0, double angle, double scale,
                             int* ixs, int* iys)
{
    // The double arrays are changed too and hold the unrounded results afterwards.
    Transform_Points(xs, ys, n, x0, y0, angle, scale);
    for (int i = 0; i < n; i++) {
        ixs[i] = static_cast<int>(xs[i] >= 0 ? std::trunc(xs[i] + 0.5) : std::trunc(xs[i] - 0.5));
        iys[i] = static_cast<int>(ys[i] >= 0 ? std::trunc(ys[i] + 0.5) : std::trunc(ys[i] - 0.5));
    }
}

void Orient_Polygon(int n, double* xs, double* ys, int flags)
{
    if (n <= 0)
        return;
    double area = 0;
    // Shoelace sum with the last point joined to the first; with y up, a positive area means
    // counter-clockwise.
    for (int i = 0; i < n; i++) {
        const int j = (i + 1) % n;
        area += xs[i] * ys[j] - xs[j] * ys[i];
    }
    area *= 0.5;
    const bool ccw_wanted = (flags & 1) != 0;
    // A zero area leaves the order alone for either wish.
    if (!((ccw_wanted && area < 0) || (!ccw_wanted && area > 0)))
        return;
    double* copy_x = static_cast<double*>(Realloc_Counted_Mem(nullptr, sizeof(double) * n, 0));
    double* copy_y = static_cast<double*>(Realloc_Counted_Mem(nullptr, sizeof(double) * n, 0));
    for (int i = 0; i < n; i++) {
        copy_x[i] = xs[i];
        copy_y[i] = ys[i];
    }
    // After the reversal the former last point comes first, so callers cannot rely on the starting
    // point.
    for (int i = 0; i < n; i++) {
        xs[i] = copy_x[n - 1 - i];
        ys[i] = copy_y[n - 1 - i];
    }
    Free_Counted_Mem(&copy_x);
    Free_Counted_Mem(&copy_y);
}

// Each y becomes y_ref - y, so 3 with y_ref = 10 gives 7. Mirroring reverses the sense of
// rotation, hence the orientation pass at the end.
void Mirror_Polygon_Y(int n, const double* xs, const double* ys, double y_ref, double* out_xs, double* out_ys)
{
    for (int i = 0; i < n; i++) {
        out_xs[i] = xs[i];
        out_ys[i] = y_ref - ys[i];
    }
    Orient_Polygon(n, out_xs, out_ys, 1);
}
