// Plane geometry of the drawing library. Lines are written y = m x + b with a vertical rule
// (|dx| < 0.00001: slope 1e100); range tests round coordinate differences to a number of
// decimals, so that a point on the end of a segment counts as inside.
#include "graphics/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "base/numeric.h"
#include "toolkit/gr_transform.h"
#include "toolkit/polygon_values.h"

namespace {
constexpr double Two_Pi = 6.283185307179586;
constexpr double Vertical_Tolerance = 0.00001;
constexpr double Vertical_Slope = 1e100;
constexpr double Parallel_Tolerance = 0.00001;
constexpr double Far_Distance = 1000.0;
constexpr int Offset_Points_Max = 99;

struct Line_Form {
    double m, b;
    bool vertical;
    double x;  // of a vertical line
};

Line_Form Line_Of(double x1, double y1, double x2, double y2)
{
    Line_Form f{};
    if (std::fabs(x1 - x2) < Vertical_Tolerance) {
        f.m = Vertical_Slope;
        f.vertical = true;
        f.x = x1;
        return f;
    }
    f.m = (y2 - y1) / (x2 - x1);
    f.b = y1 - f.m * x1;
    return f;
}

// The intersection of two infinite lines; false when they are parallel.
bool Cross_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* x,
                 double* y)
{
    const Line_Form l1 = Line_Of(x1, y1, x2, y2), l2 = Line_Of(x3, y3, x4, y4);
    if (std::fabs(l1.m - l2.m) < Parallel_Tolerance)
        return false;
    if (l1.vertical) {
        *x = l1.x;
        *y = l2.m * *x + l2.b;
    } else if (l2.vertical) {
        *x = l2.x;
        *y = l1.m * *x + l1.b;
    } else {
        *x = (l2.b - l1.b) / (l1.m - l2.m);
        *y = l1.b + l1.m * *x;
    }
    return true;
}

bool In_Range(double v, double a, double b, int decimals)
{
    return Round_To_Decimals(v - std::min(a, b), decimals) >= 0 && Round_To_Decimals(std::max(a, b) - v, decimals) >= 0;
}

bool Within(double x, double y, double x1, double y1, double x2, double y2, int decimals)
{
    return In_Range(x, x1, x2, decimals) && In_Range(y, y1, y2, decimals);
}

bool Same_Point(double x1, double y1, double x2, double y2, int decimals)
{
    return Round_To_Decimals(x1 - x2, decimals) == 0 && Round_To_Decimals(y1 - y2, decimals) == 0;
}

void Append(double** xs, double** ys, int count, double x, double y)
{
    *xs = static_cast<double*>(Realloc_Counted_Mem(*xs, sizeof(double) * (count + 1), 0));
    *ys = static_cast<double*>(Realloc_Counted_Mem(*ys, sizeof(double) * (count + 1), 0));
    (*xs)[count] = x;
    (*ys)[count] = y;
}

// Where an edge meets an infinite line, within the edge's ranges (8 decimals); parallel: false.
bool Edge_Meets_Line(double x1, double y1, double x2, double y2, const double* line_xs, const double* line_ys,
                     double* x, double* y)
{
    return Cross_Lines(x1, y1, x2, y2, line_xs[0], line_ys[0], line_xs[1], line_ys[1], x, y) &&
           Within(*x, *y, x1, y1, x2, y2, 8);
}

int Edge_Count(int n, int closed) { return closed ? n : n - 1; }

void Far_Point(double x1, double y1, double x2, double y2, double reach, double* x, double* y)
{
    Point_On_Line_At_Distance(x1, y1, x2, y2, std::max(Far_Distance, reach), 0, x, y);
}

// The points of a segment's crossings with a circle (two-point cases only), within the ranges.
int Segment_Circle_Points(double cx, double cy, double r, const double* xs, const double* ys, bool count_ends,
                          double* out_xs, double* out_ys)
{
    double px[2], py[2];
    if (Intersect_Line_Circle(cx, cy, r, xs, ys, px, py) != 2)
        return 0;
    int k = 0;
    for (int i = 0; i < 2; i++) {
        if (!Within(px[i], py[i], xs[0], ys[0], xs[1], ys[1], 5))
            continue;
        if (!count_ends && (Same_Point(px[i], py[i], xs[0], ys[0], 5) || Same_Point(px[i], py[i], xs[1], ys[1], 5)))
            continue;
        out_xs[k] = px[i];
        out_ys[k] = py[i];
        k++;
    }
    return k;
}

// The centroid of the closed outline; false for an outline without area, which has none (the
// shoelace sums give 0/0), so that its points are not moved to NaN or about the origin.
bool Centroid(int n, const double* xs, const double* ys, double* cx, double* cy)
{
    Calc_Polygon_Centroid_XY(n, xs, ys, cx, cy);
    return std::isfinite(*cx) && std::isfinite(*cy);
}

// Moves the kept points to the front; returns their count.
int Keep_Points(int n, double* xs, double* ys, const std::vector<bool>& keep)
{
    int count = 0;
    for (int k = 0; k < n; k++)
        if (keep[k]) {
            xs[count] = xs[k];
            ys[count] = ys[k];
            count++;
        }
    return count;
}

// Distance of a point from a segment, exact also next to its ends.
double Segment_Distance(double x1, double y1, double x2, double y2, double px, double py)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / l2, 0.0, 1.0) : 0.0;
    return Calc_Distance(px, py, x1 + t * dx, y1 + t * dy);
}

int Crossings(int n, const double* xs, const double* ys, double x, double y, double fx, double fy)
{
    int count = 0;
    for (int i = 0; i < n; i++) {
        const int j = (i + 1) % n;
        double cx, cy;
        if (Intersect_Segments_Ranged(x, y, fx, fy, xs[i], ys[i], xs[j], ys[j], &cx, &cy))
            count++;
    }
    return count;
}

bool Passes_Vertex(int n, const double* xs, const double* ys, double x, double y, double fx, double fy)
{
    for (int i = 0; i < n; i++)
        if (Segment_Distance(x, y, fx, fy, xs[i], ys[i]) < 1e-9)
            return true;
    return false;
}
}  // namespace

double Calc_Vector_Angle(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    const double ux = x2 - x1, uy = y2 - y1, vx = x4 - x3, vy = y4 - y3;
    const double norm = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
    if (!(norm > 0))
        return 0;  // a null vector has no direction
    const double c = std::clamp((ux * vx + uy * vy) / norm, -1.0, 1.0);
    return std::atan2(std::sqrt(1 - c * c), c);
}

double Calc_Mid_Angle_Deg(double a, double b)
{
    while (Round_To_Decimals(a, 3) < 0)
        a += 360;
    while (Round_To_Decimals(b, 3) < 0)
        b += 360;
    const double lo = std::min(a, b), hi = std::max(a, b);
    double mid = (lo + hi) / 2;
    if (Round_To_Decimals(hi - lo - 180, 3) > 0)
        mid -= 180;
    while (Round_To_Decimals(mid, 3) < 0)
        mid += 360;
    return mid;
}

double Calc_Mid_Angle_Via_Radians(double a, double b)
{
    const double degrees_per_radian = 57.29577951308232;
    return Calc_Mid_Angle_Deg(a * degrees_per_radian, b * degrees_per_radian) / degrees_per_radian;
}

double Normalize_Angle_Positive(double x)
{
    while (Round_To_Decimals(x, 4) < 0)
        x += Two_Pi;
    return x;
}

void Point_On_Line_At_Distance(double x1, double y1, double x2, double y2, double d, int from_end, double* x,
                               double* y)
{
    const double a = Calc_Direction_Angle(x1, y1, x2, y2);
    *x = (from_end ? x2 : x1) + d * std::cos(a);
    *y = (from_end ? y2 : y1) + d * std::sin(a);
}

int Point_On_Segment_At_Distance(double x1, double y1, double x2, double y2, double d, double* x, double* y)
{
    Point_On_Line_At_Distance(x1, y1, x2, y2, d, d > 0 ? 0 : 1, x, y);
    return Calc_Distance(x1, y1, x2, y2) < std::fabs(d) ? 1 : 0;
}

int Point_On_Line_Y_Test(double x1, double y1, double x2, double y2, double x, double y, int decimals)
{
    double line_y = y1;
    if (x1 == x2 && y1 != y2)
        line_y = x >= 0 ? Vertical_Slope : -Vertical_Slope;
    else if (x1 != x2)
        line_y = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    return Round_To_Decimals(line_y - y, decimals) == 0 ? 1 : 0;
}

void Offset_Segment(double* x1, double* y1, double* x2, double* y2, double d)
{
    const double a = Calc_Direction_Angle(*x1, *y1, *x2, *y2);
    const double dx = -d * std::sin(a), dy = d * std::cos(a);
    *x1 += dx;
    *y1 += dy;
    *x2 += dx;
    *y2 += dy;
}

double Calc_Extent_In_Direction(int n, const double* xs, const double* ys, double angle)
{
    if (n < 1)
        return 2e100;
    const double c = std::cos(angle), s = std::sin(angle);
    double lo = xs[0] * c + ys[0] * s, hi = lo;
    for (int i = 1; i < n; i++) {
        const double p = xs[i] * c + ys[i] * s;
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    return hi - lo;
}

void Project_Points_On_Line(int n, double* xs, double* ys, double x1, double y1, double x2, double y2)
{
    const double a = Calc_Direction_Angle(x1, y1, x2, y2);
    const double c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < n; i++) {
        const double u = (xs[i] - x1) * c + (ys[i] - y1) * s;
        xs[i] = x1 + u * c;
        ys[i] = y1 + u * s;
    }
}

double Calc_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2)
{
    const double a = Calc_Direction_Angle(x1, y1, x2, y2);
    return std::fabs((py - y2) * std::cos(a) - (px - x2) * std::sin(a));
}

double Calc_Mirror_Value(double a, double b) { return 2 * b - a; }

void Calc_Rect_Corners(double width, double height, double cx, double cy, double* xs, double* ys)
{
    const double w = width / 2, h = height / 2;
    const double x[4] = {cx - w, cx + w, cx + w, cx - w}, y[4] = {cy - h, cy - h, cy + h, cy + h};
    std::copy(x, x + 4, xs);
    std::copy(y, y + 4, ys);
}

void Calc_Bounding_Box(int n, const double* xs, const double* ys, double* x_min, double* y_min, double* x_max,
                       double* y_max)
{
    *x_min = *y_min = 1e100;
    *x_max = *y_max = -1e100;
    for (int i = 0; i < n; i++) {
        *x_min = std::min(*x_min, xs[i]);
        *x_max = std::max(*x_max, xs[i]);
        *y_min = std::min(*y_min, ys[i]);
        *y_max = std::max(*y_max, ys[i]);
    }
}

// Below 3 corners there is no polygon (and sin(2 pi / n) would be 0): nothing is written.
int Make_Equal_Area_Polygon(double r, double cx, double cy, int n, double* xs, double* ys)
{
    if (n < 3)
        return 0;
    const double t = Two_Pi / n;
    const double R = r * std::sqrt(t / std::sin(t));
    for (int i = 0; i < n; i++) {
        xs[i] = cx + R * std::cos(i * t);
        ys[i] = cy + R * std::sin(i * t);
    }
    return 0;
}

int Calc_Circle_Overlap(double r1, double r2, double d, double* area, double* depth, double* chord)
{
    *area = *depth = *chord = 0;
    if (r1 + r2 - d < 0)
        return 0;
    const double R = std::max(r1, r2), r = std::min(r1, r2);
    // The smaller circle lies inside the larger one whenever r + d <= R, also with its centre
    // beyond its own radius from the other's (the lens formula would take a root of a negative).
    if (r + d <= R) {
        *area = M_PI * r * r;
        *depth = *chord = 2 * r;
        return 1;
    }
    *depth = r1 + r2 - d;
    const double s = (r1 + r2 + d) / 2;
    const double h = 4 / d * std::sqrt(std::max(0.0, s * (s - r1) * (s - r2) * (s - d)));
    const double alpha_R = 2 * std::asin(std::min(1.0, h / (2 * R)));
    const double alpha_r = 2 * std::asin(std::min(1.0, h / (2 * r)));
    const double segment_R = R * R / 2 * (alpha_R - std::sin(alpha_R));
    double segment_r = r * r / 2 * (alpha_r - std::sin(alpha_r));
    if (std::sqrt(d * d + h * h / 4) < R) {
        segment_r = M_PI * r * r - segment_r;
        const double q = std::sin(alpha_R / 4);
        *depth = q * q * 2 * R + r;
    }
    *chord = h;
    *area = segment_R + segment_r;
    return 1;
}

double Calc_Circle_Overlap_Area(double r1, double r2, double d)
{
    double area, depth, chord;
    Calc_Circle_Overlap(r1, r2, d, &area, &depth, &chord);
    return area;
}

int Intersect_Line_Circle(double cx, double cy, double r, const double* xs, const double* ys, double* out_xs,
                          double* out_ys)
{
    const double a = Calc_Direction_Angle(xs[0], ys[0], xs[1], ys[1]);
    const double c = std::cos(a), s = std::sin(a);
    const double uc = (cx - xs[0]) * c + (cy - ys[0]) * s;
    const double vc = (cy - ys[0]) * c - (cx - xs[0]) * s;
    const double gap = Round_To_Decimals(r - std::fabs(vc), 5);
    if (gap < 0)
        return 0;
    const double half = gap == 0 ? 0.0 : std::sqrt(std::max(0.0, r * r - vc * vc));
    const int count = gap == 0 ? 1 : 2;
    for (int i = 0; i < count; i++) {
        const double u = i == 0 ? uc - half : uc + half;
        out_xs[i] = xs[0] + u * c;
        out_ys[i] = ys[0] + u * s;
    }
    return count;
}

int Intersect_Segment_Circle(double cx, double cy, double r, const double* xs, const double* ys, int count_ends,
                             double* out_xs, double* out_ys)
{
    return Segment_Circle_Points(cx, cy, r, xs, ys, count_ends != 0, out_xs, out_ys);
}

int Intersect_Segment_Circle_2(double cx, double cy, double r, const double* xs, const double* ys, double* out_xs,
                               double* out_ys)
{
    return Segment_Circle_Points(cx, cy, r, xs, ys, true, out_xs, out_ys);
}

int Intersect_Ray_Circle(double cx, double cy, double r, const double* xs, const double* ys, double* out_xs,
                         double* out_ys)
{
    double ray_x[2] = {xs[0], 0}, ray_y[2] = {ys[0], 0};
    const double reach = 2 * (Calc_Distance(xs[0], ys[0], cx, cy) + r);
    Far_Point(xs[0], ys[0], xs[1], ys[1], reach, &ray_x[1], &ray_y[1]);
    return Segment_Circle_Points(cx, cy, r, ray_x, ray_y, true, out_xs, out_ys);
}

int Intersect_Polyline_Circle_Grow(int n, const double* xs, const double* ys, double cx, double cy, double r,
                                   double** out_xs, double** out_ys)
{
    int count = 0;
    for (int i = 0; i + 1 < n; i++) {
        double px[2], py[2];
        const int k = Segment_Circle_Points(cx, cy, r, xs + i, ys + i, true, px, py);
        for (int j = 0; j < k; j++)
            Append(out_xs, out_ys, count++, px[j], py[j]);
    }
    return count;
}

int Intersect_Polyline_Circle(int n, const double* xs, const double* ys, double cx, double cy, double r,
                              double* out_xs, double* out_ys)
{
    int count = 0;
    for (int i = 0; i + 1 < n; i++)
        count += Segment_Circle_Points(cx, cy, r, xs + i, ys + i, true, out_xs + count, out_ys + count);
    return count;
}

int Calc_Point_Circle_Relation(double px, double py, double r, double cx, double cy)
{
    const double d = Calc_Distance(px, py, cx, cy);
    if (Round_To_Decimals(d - r, 5) == 0)
        return 2;
    return d < r ? 1 : 0;
}

int Calc_Parallel_Segment_Overlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4, double* xa, double* ya, double* xb, double* yb)
{
    const double ax1 = std::min(x1, x2), ax2 = std::max(x1, x2), ay1 = std::min(y1, y2), ay2 = std::max(y1, y2);
    const double bx1 = std::min(x3, x4), bx2 = std::max(x3, x4), by1 = std::min(y3, y4), by2 = std::max(y3, y4);
    const Line_Form l1 = Line_Of(ax1, ay1, ax2, ay2), l2 = Line_Of(bx1, by1, bx2, by2);
    if (std::fabs(l1.m - l2.m) >= Parallel_Tolerance)
        return 0;
    const double lo_x = std::max(ax1, bx1), hi_x = std::min(ax2, bx2);
    const double lo_y = std::max(ay1, by1), hi_y = std::min(ay2, by2);
    if (lo_x > hi_x || lo_y > hi_y)
        return 0;
    *xa = lo_x;
    *ya = lo_y;
    *xb = hi_x;
    *yb = hi_y;
    return 1;
}

int Intersect_Lines_By_Slopes(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                              double y4, double* x, double* y)
{
    if (!Cross_Lines(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) {
        *x = *y = 0;
        return 1;
    }
    return 0;
}

int Intersect_Segments_Ranged(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                              double y4, double* x, double* y)
{
    if (!Cross_Lines(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) {
        *x = *y = 0;
        return 0;
    }
    return Within(*x, *y, x1, y1, x2, y2, 5) && Within(*x, *y, x3, y3, x4, y4, 5) ? 1 : 0;
}

int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          double* x, double* y)
{
    double fx, fy;
    const double reach = 2 * (Calc_Distance(x1, y1, x3, y3) + Calc_Distance(x1, y1, x4, y4));
    Far_Point(x1, y1, x2, y2, reach, &fx, &fy);
    return Intersect_Segments_Ranged(x1, y1, fx, fy, x3, y3, x4, y4, x, y);
}

int Intersect_Segments_Arrays(double* x, double* y, const double* xs1, const double* ys1, const double* xs2,
                              const double* ys2)
{
    if (!Cross_Lines(xs1[0], ys1[0], xs1[1], ys1[1], xs2[0], ys2[0], xs2[1], ys2[1], x, y)) {
        *x = *y = 0;
        const double d = Calc_Point_Line_Distance(xs2[0], ys2[0], xs1[0], ys1[0], xs1[1], ys1[1]);
        return Round_To_Decimals(d, 8) == 0 ? 2 : 0;
    }
    return Within(*x, *y, xs1[0], ys1[0], xs1[1], ys1[1], 8) && Within(*x, *y, xs2[0], ys2[0], xs2[1], ys2[1], 8) ? 1
                                                                                                                : 0;
}

int Intersect_Polyline_Line_Grow(int n, const double* xs, const double* ys, int closed, const double* line_xs,
                                 const double* line_ys, double** out_xs, double** out_ys)
{
    int count = 0;
    for (int i = 0; i < Edge_Count(n, closed); i++) {
        const int j = (i + 1) % n;
        double x, y;
        if (!Edge_Meets_Line(xs[i], ys[i], xs[j], ys[j], line_xs, line_ys, &x, &y))
            continue;
        if (count > 0 && Same_Point(x, y, (*out_xs)[count - 1], (*out_ys)[count - 1], 6))
            continue;
        Append(out_xs, out_ys, count++, x, y);
    }
    return count;
}

int Intersect_Polyline_Line(int n, const double* xs, const double* ys, int closed, const double* line_xs,
                            const double* line_ys, double* out_xs, double* out_ys)
{
    int count = 0;
    for (int i = 0; i < Edge_Count(n, closed) && count < GR_POLYLINE_HITS_MAX; i++) {
        const int j = (i + 1) % n;
        double x, y;
        if (!Edge_Meets_Line(xs[i], ys[i], xs[j], ys[j], line_xs, line_ys, &x, &y))
            continue;
        if (count > 0 && Same_Point(x, y, out_xs[count - 1], out_ys[count - 1], 5))
            continue;
        out_xs[count] = x;
        out_ys[count] = y;
        count++;
    }
    return count;
}

int Intersect_Polyline_Segment_Grow(int n, const double* xs, const double* ys, int closed, double x1, double y1,
                                    double x2, double y2, double** out_xs, double** out_ys)
{
    int count = 0;
    for (int i = 0; i < Edge_Count(n, closed); i++) {
        const int j = (i + 1) % n;
        double x, y;
        if (Intersect_Segments_Ranged(xs[i], ys[i], xs[j], ys[j], x1, y1, x2, y2, &x, &y))
            Append(out_xs, out_ys, count++, x, y);
    }
    return count;
}

int Intersect_Polyline_Segment(int n, const double* xs, const double* ys, int closed, double x1, double y1,
                               double x2, double y2, double* out_xs, double* out_ys)
{
    int count = 0;
    for (int i = 0; i < Edge_Count(n, closed) && count < GR_POLYLINE_HITS_MAX; i++) {
        const int j = (i + 1) % n;
        double x, y;
        if (Intersect_Segments_Ranged(xs[i], ys[i], xs[j], ys[j], x1, y1, x2, y2, &x, &y)) {
            out_xs[count] = x;
            out_ys[count] = y;
            count++;
        }
    }
    return count;
}

int Intersect_Polylines(int n, const double* xs, const double* ys, int closed, int m, const double* xs2,
                        const double* ys2, int closed2, double** out_xs, double** out_ys)
{
    int count = 0;
    for (int i = 0; i < Edge_Count(n, closed); i++) {
        const int j = (i + 1) % n;
        double* hx = nullptr;
        double* hy = nullptr;
        const int k = Intersect_Polyline_Segment_Grow(m, xs2, ys2, closed2, xs[i], ys[i], xs[j], ys[j], &hx, &hy);
        for (int h = 0; h < k; h++) {
            if (h == 0 && count > 0 && Same_Point(hx[0], hy[0], (*out_xs)[count - 1], (*out_ys)[count - 1], 5))
                continue;
            Append(out_xs, out_ys, count++, hx[h], hy[h]);
        }
        Free_Counted_Mem(&hx);
        Free_Counted_Mem(&hy);
    }
    return count;
}

int Point_In_Polygon(int n, const double* xs, const double* ys, double x, double y)
{
    if (n < 1)
        return 0;
    for (int i = 0; i < n; i++) {
        const int j = (i + 1) % n;
        if (Segment_Distance(xs[i], ys[i], xs[j], ys[j], x, y) < 0.00001)
            return 2;
    }
    double x_max = xs[0], y_max = ys[0];
    for (int i = 1; i < n; i++) {
        x_max = std::max(x_max, xs[i]);
        y_max = std::max(y_max, ys[i]);
    }
    const double fx = std::max(1.0, 2 * x_max);
    double fy = std::max(1.0, 2 * y_max);
    // A ray through a vertex would count it twice or not at all: tilt it until it misses them.
    for (int attempt = 0; attempt < 50 && Passes_Vertex(n, xs, ys, x, y, fx, fy); attempt++)
        fy *= 2;
    return Crossings(n, xs, ys, x, y, fx, fy) % 2;
}

double Calc_Length_Inside_Polygon(int n, const double* xs, const double* ys, int m, const double* xs2,
                                  const double* ys2)
{
    double length = 0;
    for (int i = 0; i < n; i++) {
        const int j = (i + 1) % n;
        const double L = Calc_Distance(xs[i], ys[i], xs[j], ys[j]);
        if (!(L > 0))
            continue;
        std::vector<double> cuts = {0.0, 1.0};
        for (int k = 0; k < m; k++) {
            const int l = (k + 1) % m;
            double x, y;
            if (Intersect_Segments_Ranged(xs[i], ys[i], xs[j], ys[j], xs2[k], ys2[k], xs2[l], ys2[l], &x, &y))
                cuts.push_back(Calc_Distance(xs[i], ys[i], x, y) / L);
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t c = 0; c + 1 < cuts.size(); c++) {
            const double t = (cuts[c] + cuts[c + 1]) / 2;
            const double px = xs[i] + t * (xs[j] - xs[i]), py = ys[i] + t * (ys[j] - ys[i]);
            if (Point_In_Polygon(m, xs2, ys2, px, py) != 0)
                length += (cuts[c + 1] - cuts[c]) * L;
        }
    }
    return length;
}

int Calc_Overlap_Area_Grid(int n, const double* xs, const double* ys, int m, const double* xs2, const double* ys2,
                           double* area, double* width, double* height)
{
    *area = *width = *height = 0;
    if (n < 3 || m < 3)
        return 0;
    double ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
    Calc_Bounding_Box(n, xs, ys, &ax0, &ay0, &ax1, &ay1);
    Calc_Bounding_Box(m, xs2, ys2, &bx0, &by0, &bx1, &by1);
    const double x0 = std::min(ax0, bx0), x1 = std::max(ax1, bx1), y0 = std::min(ay0, by0), y1 = std::max(ay1, by1);
    const double w = x1 - x0, h = y1 - y0;
    if (!(w > 0) || !(h > 0))
        return 0;
    const int short_cells = 100;
    const int long_cells = std::min(200, static_cast<int>(short_cells * std::max(w, h) / std::min(w, h)));
    const int nx = w >= h ? long_cells : short_cells, ny = w >= h ? short_cells : long_cells;
    const double dx = w / nx, dy = h / ny;
    double lo_x = 1e100, hi_x = -1e100, lo_y = 1e100, hi_y = -1e100;
    for (int i = 0; i < nx; i++)
        for (int j = 0; j < ny; j++) {
            const double cx = x0 + (i + 0.5) * dx, cy = y0 + (j + 0.5) * dy;
            if (Point_In_Polygon(n, xs, ys, cx, cy) == 0 || Point_In_Polygon(m, xs2, ys2, cx, cy) == 0)
                continue;
            *area += dx * dy;
            lo_x = std::min(lo_x, cx);
            hi_x = std::max(hi_x, cx);
            lo_y = std::min(lo_y, cy);
            hi_y = std::max(hi_y, cy);
        }
    if (!(*area > 0))
        return 0;
    *width = hi_x - lo_x;
    *height = hi_y - lo_y;
    return 1;
}

double Calc_Overlap_Area(int n, const double* xs, const double* ys, int m, const double* xs2, const double* ys2)
{
    double area, width, height;
    return Calc_Overlap_Area_Grid(n, xs, ys, m, xs2, ys2, &area, &width, &height) ? area : 0.0;
}

// The output grows with the cut: a concave polygon can give more than n + 2 points.
int Clip_Polygon_By_Line(int n, const double* xs, const double* ys, const double* line_xs, const double* line_ys,
                         int* out_count, double** out_xs, double** out_ys)
{
    *out_count = 0;
    if (n < 1)
        return 0;
    const double lx = line_xs[1] - line_xs[0], ly = line_ys[1] - line_ys[0];
    auto Side = [&](int i) {
        return Round_To_Decimals(lx * (ys[i] - line_ys[0]) - ly * (xs[i] - line_xs[0]), 8);
    };
    int count = 0;
    for (int i = 0; i < n; i++) {
        const int j = (i + 1) % n;
        const double si = Side(i), sj = Side(j);
        if (si >= 0)
            Append(out_xs, out_ys, count++, xs[i], ys[i]);
        if ((si > 0 && sj < 0) || (si < 0 && sj > 0)) {
            const double t = si / (si - sj);
            const double x = xs[i] + t * (xs[j] - xs[i]), y = ys[i] + t * (ys[j] - ys[i]);
            if (count == 0 || !Same_Point(x, y, (*out_xs)[count - 1], (*out_ys)[count - 1], 4))
                Append(out_xs, out_ys, count++, x, y);
        }
    }
    *out_count = count;
    return count > 0 ? 1 : 0;
}

int Scale_Polygon_About_Centroid(int n, double* xs, double* ys, double factor)
{
    double cx, cy;
    if (!Centroid(n, xs, ys, &cx, &cy))
        return 0;
    for (int i = 0; i < n; i++) {
        xs[i] = cx + factor * (xs[i] - cx);
        ys[i] = cy + factor * (ys[i] - cy);
    }
    return 0;
}

int Move_Points_From_Centroid(int n, double* xs, double* ys, double dx, double dy)
{
    double cx, cy;
    if (!Centroid(n, xs, ys, &cx, &cy))
        return 0;
    for (int i = 0; i < n; i++) {
        const double rx = Round_To_Decimals(xs[i] - cx, 4), ry = Round_To_Decimals(ys[i] - cy, 4);
        xs[i] += rx < 0 ? -dx : rx > 0 ? dx : 0;
        ys[i] += ry < 0 ? -dy : ry > 0 ? dy : 0;
    }
    return 0;
}

int Offset_Polygon_Bisector(int n, double* xs, double* ys, double d)
{
    if (n < 3)
        return 0;
    const std::vector<double> cx(xs, xs + n), cy(ys, ys + n);
    for (int i = 0; i < n; i++) {
        const int p = (i + n - 1) % n, q = (i + 1) % n;
        const double a1 = Calc_Direction_Angle(cx[p], cy[p], cx[i], cy[i]);
        const double a2 = Calc_Direction_Angle(cx[i], cy[i], cx[q], cy[q]);
        double nx = -(std::sin(a1) + std::sin(a2)), ny = std::cos(a1) + std::cos(a2);
        double len = std::hypot(nx, ny);
        if (len < 1e-12) {
            nx = -std::sin(a2);
            ny = std::cos(a2);
            len = 1;
        }
        nx /= len;
        ny /= len;
        // Positive d moves outward: the side is tried on the unchanged copy.
        const double probe = 1e-4 * std::max(1.0, std::fabs(d));
        if (Point_In_Polygon(n, cx.data(), cy.data(), cx[i] + probe * nx, cy[i] + probe * ny) == 1) {
            nx = -nx;
            ny = -ny;
        }
        xs[i] = cx[i] + d * nx;
        ys[i] = cy[i] + d * ny;
    }
    return 0;
}

void Offset_Polyline(double* xs, double* ys, int n, double d)
{
    const bool closed = n < 0;
    const int count = closed ? -n : n;
    if (count < 2 || count > Offset_Points_Max || std::fabs(d) < 0.00001)
        return;
    const int edges = closed ? count : count - 1;
    std::vector<double> ax(edges), ay(edges), bx(edges), by(edges);
    for (int e = 0; e < edges; e++) {
        const int j = (e + 1) % count;
        ax[e] = xs[e];
        ay[e] = ys[e];
        bx[e] = xs[j];
        by[e] = ys[j];
        Offset_Segment(&ax[e], &ay[e], &bx[e], &by[e], d);
    }
    for (int i = 0; i < count; i++) {
        const int before = closed ? (i + edges - 1) % edges : i - 1;
        const int after = closed ? i % edges : (i < edges ? i : -1);
        if (before < 0) {
            xs[i] = ax[after];
            ys[i] = ay[after];
        } else if (after < 0) {
            xs[i] = bx[before];
            ys[i] = by[before];
        } else if (!Cross_Lines(ax[before], ay[before], bx[before], by[before], ax[after], ay[after], bx[after],
                                by[after], &xs[i], &ys[i])) {
            xs[i] = ax[after];
            ys[i] = ay[after];
        }
    }
}

void Orient_Polygon_CCW(int n, double* xs, double* ys) { Orient_Polygon(n, xs, ys, 1); }

void Orient_Polygon_CW(int n, double* xs, double* ys) { Orient_Polygon(n, xs, ys, 0); }

int Remove_Concave_Points(int n, double* xs, double* ys)
{
    if (n < 3)
        return n;
    std::vector<bool> keep(n);
    for (int k = 0; k < n; k++) {
        const int p = (k + n - 1) % n, q = (k + 1) % n;
        const double turn = (xs[k] - xs[p]) * (ys[q] - ys[k]) - (ys[k] - ys[p]) * (xs[q] - xs[k]);
        keep[k] = !(turn < 0);
    }
    return Keep_Points(n, xs, ys, keep);
}

int Remove_Duplicate_Points(int n, double* xs, double* ys)
{
    if (n < 2)
        return n;
    std::vector<bool> keep(n);
    for (int k = 0; k < n; k++)
        keep[k] = !Same_Point(xs[k], ys[k], xs[(k + 1) % n], ys[(k + 1) % n], 5);
    return Keep_Points(n, xs, ys, keep);
}

int Count_Self_Intersections(int n, const double* xs, const double* ys, int closed)
{
    const int edges = Edge_Count(n, closed);
    int count = 0;
    for (int e = 0; e < edges; e++)
        for (int f = e + 1; f < edges; f++) {
            const int e2 = (e + 1) % n, f2 = (f + 1) % n;
            double x, y;
            if (!Intersect_Segments_Ranged(xs[e], ys[e], xs[e2], ys[e2], xs[f], ys[f], xs[f2], ys[f2], &x, &y))
                continue;
            const bool at_vertex = Same_Point(x, y, xs[e], ys[e], 5) || Same_Point(x, y, xs[e2], ys[e2], 5) ||
                                   Same_Point(x, y, xs[f], ys[f], 5) || Same_Point(x, y, xs[f2], ys[f2], 5);
            if (!at_vertex)
                count++;
        }
    return count;
}
