// Plane geometry and math tools: interpolation with range checks, rounding, sketch scale,
// polygon values and offset, intersections and point tests. All tolerances are absolute.
#include "base/geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/zeb_mem.h"

const int Sketch_Scale_Steps[10] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};

namespace {

constexpr double EPS = 1e-6;
constexpr double PARAM_MAX = 1.000001;  // segment parameters up to here count as inside

// Interpolation on one line: 1 inside, 0 outside (value extrapolated), -1 not possible.
int Interpolate_Line(double x1, double y1, double x2, double y2, double x, double* y)
{
    double dx = x2 - x1;
    double dy = y2 - y1;
    if (fabs(dx) >= EPS) {
        *y = y1 + dy * (x - x1) / dx;
    } else if (fabs(x - x1) < EPS) {
        *y = (y1 + y2) / 2.0;
    } else if (fabs(dy) < EPS) {
        *y = y1;  // a point-like segment keeps its value
    } else {
        *y = 0.0;
        return -1;
    }
    return (x - x1) * (x2 - x) >= -0.0001 * fabs(*y) ? 1 : 0;
}

double Signed_Area(int n, const double* xs, const double* ys)
{
    double s = 0.0;
    for (int i = 0; i < n; i++) {
        int prev = (i + n - 1) % n;
        s += xs[prev] * ys[i] - xs[i] * ys[prev];
    }
    return s / 2.0;
}

// Copies an outline into n + 1 entries through the memory wrappers, brought to a negative
// signed area (clockwise) so that every outline is handled in the same sense.
int Copy_Outline_Clockwise(int n, const double* xs, const double* ys, double** cx, double** cy)
{
    size_t bytes = sizeof(double) * static_cast<size_t>(n + 1);
    *cx = static_cast<double*>(Malloc_ZEB_Mem(__FILE__, __LINE__, "null", bytes));
    *cy = static_cast<double*>(Malloc_ZEB_Mem(__FILE__, __LINE__, "null", bytes));
    if (*cx == nullptr || *cy == nullptr) {
        Free_ZEB_Mem(__FILE__, __LINE__, "null", *cx);
        Free_ZEB_Mem(__FILE__, __LINE__, "null", *cy);
        *cx = *cy = nullptr;
        return 0;
    }
    double s = Signed_Area(n, xs, ys);
    int reverse = fabs(s) > EPS && s > 0;
    for (int i = 0; i < n; i++) {
        int k = reverse ? n - 1 - i : i;
        (*cx)[i] = xs[k];
        (*cy)[i] = ys[k];
    }
    (*cx)[n] = (*cx)[0];
    (*cy)[n] = (*cy)[0];
    return 1;
}

void Free_Outline(double* cx, double* cy)
{
    Free_ZEB_Mem(__FILE__, __LINE__, "null", cx);
    Free_ZEB_Mem(__FILE__, __LINE__, "null", cy);
}

double Sign_Of(double v)
{
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

}  // namespace

int Interpolate_Linear_Checked(double x1, double y1, double x2, double y2, double x, double* y)
{
    return Interpolate_Line(x1, y1, x2, y2, x, y) == 1;
}

int Interpolate_Linear_Checked_B(double x1, double y1, double x2, double y2, double x, double* y)
{
    return Interpolate_Linear_Checked(x1, y1, x2, y2, x, y);
}

int Interpolate_Bilinear_Checked(double pa, double xa1, double xa2, double ya1, double ya2,
                                 double pb, double xb1, double xb2, double yb1, double yb2,
                                 double p, double* value, double* x, int mode)
{
    double on_a = 0.0;
    double on_b = 0.0;
    int in_a;
    int in_b;
    if (mode == 1) {
        in_a = Interpolate_Line(xa1, ya1, xa2, ya2, *x, &on_a);
        in_b = Interpolate_Line(xb1, yb1, xb2, yb2, *x, &on_b);
    } else {
        in_a = Interpolate_Line(ya1, xa1, ya2, xa2, *value, &on_a);
        in_b = Interpolate_Line(yb1, xb1, yb2, xb2, *value, &on_b);
    }
    // Outside either line's range the result is left as it was: no value is extrapolated.
    if (in_a != 1 || in_b != 1)
        return 0;
    double result = 0.0;
    int in_p = Interpolate_Line(pa, on_a, pb, on_b, p, &result);
    if (mode == 1)
        *value = result;
    else
        *x = result;
    return in_p == 1;
}

int Sign_Eps(double x)
{
    if (x < -EPS)
        return -1;
    return x > EPS ? 1 : 0;
}

// A remainder of 4/9 of a step or more rounds up (the bias 0.5555... = 1 - 4/9).
double Round_To_Step(double x, double step)
{
    double s = step == 0.0 ? 1.0 : 1.0 / step;
    double r = trunc(fabs(x) * s + 0.5555555555555556) / s;
    return x < 0 ? -r : r;
}

double Calc_Square(double x)
{
    return x * x;
}

double Calc_Cube(double x)
{
    return x * x * x;
}

double Calc_Distance(double x1, double y1, double x2, double y2)
{
    double d2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return d2 > 0.0 ? sqrt(d2) : 0.0;
}

void Swap_Double_Values(double* a, double* b)
{
    double t = *a;
    *a = *b;
    *b = t;
}

double Calc_Sketch_Scale(double extent_x, double extent_y, double box_x, double box_y, int exact)
{
    double rx = box_x > 0.999 ? extent_x / box_x * 100.0 : 0.0;
    double ry = box_y > 0.999 ? extent_y / box_y * 100.0 : 0.0;
    double a = trunc(std::max(rx, ry) + 0.999);
    // Nothing to draw (or no box): scale 1:1 also for the exact ratio, never 100 / 0.
    if (a <= 0.0)
        return 100.0;
    if (exact)
        return 100.0 / a;
    for (int step : Sketch_Scale_Steps)
        if (step >= a)
            return 100.0 / step;
    double step = 30.0;
    while (step < a)
        step += 5.0;
    return 100.0 / step;
}

int Solve_Quadratic(double p, double q, double* x1, double* x2)
{
    double disc = p * p / 4.0 - q;
    if (disc < 0.0) {
        *x1 = *x2 = 0.0;
        return 1;
    }
    *x1 = -p / 2.0 + sqrt(disc);
    *x2 = -p / 2.0 - sqrt(disc);
    return 0;
}

double Integrate_Simpson(double a, double b, int n, const double* samples)
{
    if (a == b || n < 1)
        return 0.0;
    if (n == 1)
        return samples[0];
    if (n == 2)
        return (samples[0] + samples[1]) / 2.0;
    int k = 2 * ((n - 1) / 2);
    double h = (b - a) / k;
    double sum = samples[0] + samples[k];
    for (int i = 1; i < k; i++)
        sum += (i % 2 == 1 ? 4.0 : 2.0) * samples[i];
    return h / 3.0 * sum;
}

int Is_Point_In_Polygon(int n, const double* xs, const double* ys, double px, double py, double tol)
{
    if (n < 1)
        return 0;
    int state = -1;
    for (int i = 0; i < n; i++) {
        int s = (i + n - 1) % n;
        double xs0 = xs[s], ys0 = ys[s], xe = xs[i], ye = ys[i];
        if (fabs(ys0 - py) <= tol) {
            if (fabs(ye - py) <= tol && px >= std::min(xs0, xe) - tol && px <= std::max(xs0, xe) + tol)
                return 1;
            if (fabs(px - xs0) <= tol)
                return 1;
        }
        double xl = xs0, yl = ys0, xh = xe, yh = ye;
        if (yl > yh) {
            std::swap(xl, xh);
            std::swap(yl, yh);
        }
        if (yl + tol <= py && py <= yh + tol) {
            double cross = (xl - px) * (yh - py) - (yl - py) * (xh - px);
            if (cross < -EPS)
                state = -state;
            else if (cross <= EPS)
                return 1;
        }
    }
    return state == 1;
}

int Is_Point_On_Line(double x1, double y1, double x2, double y2, double px, double py, double tol)
{
    double dx = x2 - x1;
    double dy = y2 - y1;
    if (fabs(dx) < tol)
        return fabs(px - x1) < tol && fabs(dy) >= tol;
    if (fabs(dy) < tol)
        return fabs(py - y1) < tol;
    if (tol <= 0.0 && (fabs(dx) < EPS || fabs(dy) < EPS))
        return 0;
    return fabs((px - x1) / dx - (py - y1) / dy) < 0.01 * tol;
}

int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py, double tol)
{
    double dx = x2 - x1;
    double dy = y2 - y1;
    double from_start = Calc_Distance(x1, y1, px, py);
    if (!(tol < from_start && from_start < Calc_Distance(x1, y1, x2, y2) - tol))
        return 0;
    double u;
    double v;
    if (fabs(dx) < tol) {
        if (!(fabs(px - x1) < tol && fabs(dy) >= tol))
            return 0;
        u = v = (py - y1) / dy;
    } else {
        u = (px - x1) / dx;
        if (fabs(dy) >= tol) {
            v = (py - y1) / dy;
            if (fabs(u - v) >= 0.01 * tol)
                return 0;
        } else {
            if (fabs(py - y1) >= tol)
                return 0;
            v = u;
        }
    }
    return u >= -EPS && u <= PARAM_MAX && v >= -EPS && v <= PARAM_MAX;
}

void Calc_Polygon_Values(int n, const double* xs, const double* ys, double* cx, double* cy, double* area,
                         double* perimeter)
{
    double c_x = 0.0, c_y = 0.0, a = 0.0, p = 0.0;
    double* px = nullptr;
    double* py = nullptr;
    if (n >= 1 && Copy_Outline_Clockwise(n, xs, ys, &px, &py)) {
        double sum = 0.0, sx = 0.0, sy = 0.0;
        for (int i = 0; i < n; i++) {
            double cross = px[i] * py[i + 1] - px[i + 1] * py[i];
            sum += cross;
            sx += cross * (px[i] + px[i + 1]);
            sy += cross * (py[i] + py[i + 1]);
            p += Calc_Distance(px[i], py[i], px[i + 1], py[i + 1]);
        }
        double a_s = sum / 2.0;
        a = fabs(a_s);
        if (a > EPS) {
            c_x = sx / (6.0 * a_s);
            c_y = sy / (6.0 * a_s);
        }
        Free_Outline(px, py);
    }
    if (cx != nullptr)
        *cx = c_x;
    if (cy != nullptr)
        *cy = c_y;
    if (area != nullptr)
        *area = a;
    if (perimeter != nullptr)
        *perimeter = p;
}

namespace {

constexpr int OFFSET_MAX_POINTS = 50;

// Shift of vertex V between P and N along the bisector: 0 when it cannot be formed.
int Calc_Vertex_Shift(double vx, double vy, double pxv, double pyv, double nx, double ny, double side, double d,
                      double* sx, double* sy)
{
    double m = nx - pxv;
    double q = ny - pyv;
    if (fabs(m) < EPS && fabs(q) < EPS)
        return 0;
    if (fabs(m) < EPS) {
        *sx = side * d * -Sign_Of(q);
        *sy = 0.0;
        return 1;
    }
    if (fabs(q) < EPS) {
        *sx = 0.0;
        *sy = side * d * Sign_Of(m);
        return 1;
    }
    // Shorten the longer edge from its far end so that the chord joins two points at equal
    // distance from V: the chord's normal is then the corner's bisector.
    double ln = Calc_Distance(vx, vy, nx, ny);
    double lp = Calc_Distance(vx, vy, pxv, pyv);
    if (ln > lp && ln > 0.0) {
        nx = vx + (nx - vx) * lp / ln;
        ny = vy + (ny - vy) * lp / ln;
    } else if (lp > ln && lp > 0.0) {
        pxv = vx + (pxv - vx) * ln / lp;
        pyv = vy + (pyv - vy) * ln / lp;
    }
    m = nx - pxv;
    q = ny - pyv;
    double len = sqrt(m * m + q * q);
    if (len < EPS)
        return 0;
    *sx = side * d * -q / len;
    *sy = side * d * m / len;
    return 1;
}

}  // namespace

int Offset_Polygon(int n, double* xs, double* ys, double d)
{
    if (n > OFFSET_MAX_POINTS || n < 1)
        return 1;
    double s = Signed_Area(n, xs, ys);
    if (fabs(s) <= EPS)
        return 1;
    double side = s > 0 ? -1.0 : 1.0;
    int taken[OFFSET_MAX_POINTS];
    int m = 0;
    for (int i = 0; i < n; i++) {
        int prev = (i + n - 1) % n;
        if (fabs(xs[i] - xs[prev]) >= EPS || fabs(ys[i] - ys[prev]) >= EPS)
            taken[m++] = i;
    }
    if (m < 1)
        return 1;
    double shift_x[OFFSET_MAX_POINTS];
    double shift_y[OFFSET_MAX_POINTS];
    for (int k = 0; k < m; k++) {
        int v = taken[k];
        int p = taken[(k + m - 1) % m];
        int nn = taken[(k + 1) % m];
        if (!Calc_Vertex_Shift(xs[v], ys[v], xs[p], ys[p], xs[nn], ys[nn], side, d, &shift_x[v], &shift_y[v]))
            return 1;
    }
    // A skipped duplicate takes the moved position of the first vertex taken after it.
    double moved_x[OFFSET_MAX_POINTS];
    double moved_y[OFFSET_MAX_POINTS];
    for (int k = 0; k < m; k++) {
        int v = taken[k];
        moved_x[v] = xs[v] + shift_x[v];
        moved_y[v] = ys[v] + shift_y[v];
        for (int i = (taken[(k + m - 1) % m] + 1) % n; i != v; i = (i + 1) % n) {
            moved_x[i] = moved_x[v];
            moved_y[i] = moved_y[v];
        }
    }
    for (int i = 0; i < n; i++) {
        xs[i] = moved_x[i];
        ys[i] = moved_y[i];
    }
    return 0;
}

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double* x, double* y)
{
    double det = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (fabs(det) < EPS) {
        *x = *y = 0.0;
        return 1;
    }
    double u = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / det;
    *x = x1 + u * (x2 - x1);
    *y = y1 + u * (y2 - y1);
    return 0;
}

namespace {

// Position of a point along a segment: along x, or along y when the segment is vertical.
int Segment_Position(double x1, double y1, double x2, double y2, double x, double y, double* t)
{
    if (fabs(x2 - x1) >= EPS) {
        *t = (x - x1) / (x2 - x1);
        return 1;
    }
    if (fabs(y2 - y1) >= EPS) {
        *t = (y - y1) / (y2 - y1);
        return 1;
    }
    return 0;
}

}  // namespace

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double* x, double* y)
{
    if (Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0)
        return 1;
    double t1;
    double t2;
    if (!Segment_Position(x1, y1, x2, y2, *x, *y, &t1) || !Segment_Position(x3, y3, x4, y4, *x, *y, &t2))
        return 1;
    if (t1 < -EPS || t1 > PARAM_MAX || t2 < -EPS || t2 > PARAM_MAX)
        return -1;
    return 0;
}

int Do_Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    // Quick rejection only when the ranges lie apart: an axis-parallel segment has a range of
    // zero width and still crosses.
    if (std::max(std::min(x1, x2), std::min(x3, x4)) > std::min(std::max(x1, x2), std::max(x3, x4)) + EPS)
        return 0;
    if (std::max(std::min(y1, y2), std::min(y3, y4)) > std::min(std::max(y1, y2), std::max(y3, y4)) + EPS)
        return 0;
    double det = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (fabs(det) < EPS)
        return 0;
    double u = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / det;
    double v = ((x3 - x1) * (y2 - y1) - (y3 - y1) * (x2 - x1)) / det;
    return u > EPS && u < 1.0 - EPS && v > EPS && v < 1.0 - EPS;
}

double Calc_Distance_Point_Segment(double x1, double y1, double x2, double y2, double px, double py)
{
    double dx = x2 - x1;
    double dy = y2 - y1;
    double l = Calc_Distance(x1, y1, x2, y2);
    if (l > 0.0) {
        double w = ((px - x1) * dx + (py - y1) * dy) / (l * l);
        double foot = Calc_Distance(x1, y1, x1 + w * dx, y1 + w * dy);
        if (foot > 0.001 && foot < l - 0.001 && w >= -EPS && w <= PARAM_MAX)
            return fabs(dy * (px - x1) - dx * (py - y1)) / l;
    }
    return std::min(Calc_Distance(px, py, x1, y1), Calc_Distance(px, py, x2, y2));
}

int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int left, double* x,
                      double* y)
{
    *x = (x2 - x1) / 2.0;
    *y = (y2 - y1) / 2.0;
    double d2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    if (d2 < 1e-12)
        return 1;
    double d = sqrt(d2);
    double a = (d2 + r1 * r1 - r2 * r2) / (2.0 * d);
    double h2 = r1 * r1 - a * a;
    if (h2 < 0.0)
        return 1;
    double h = sqrt(h2);
    double ux = (x2 - x1) / d;
    double uy = (y2 - y1) / d;
    double bx = x1 + a * ux;
    double by = y1 + a * uy;
    if (fabs(h) < EPS) {
        *x = bx;
        *y = by;
    } else if (left) {
        *x = bx - h * uy;
        *y = by + h * ux;
    } else {
        *x = bx + h * uy;
        *y = by - h * ux;
    }
    return 0;
}

namespace {

constexpr double POLY_TOL = 0.01;

struct Outline {
    int n;
    double* x;
    double* y;
};

// Nearest crossing (beyond the start) of the segment from (px, py) to (qx, qy) with an edge of o.
int Find_Exit(const Outline& o, double px, double py, double qx, double qy, double* ix, double* iy, int* edge)
{
    double best = 0.0;
    int found = 0;
    for (int j = 0; j < o.n; j++) {
        double x, y;
        if (Intersect_Segments(px, py, qx, qy, o.x[j], o.y[j], o.x[j + 1], o.y[j + 1], &x, &y) != 0)
            continue;
        double dist = Calc_Distance(px, py, x, y);
        if (dist <= EPS)
            continue;
        if (!found || dist < best) {
            best = dist;
            *ix = x;
            *iy = y;
            *edge = j;
            found = 1;
        }
    }
    return found;
}

int Repeats_Earlier(const std::vector<double>& xs, const std::vector<double>& ys, size_t k)
{
    for (size_t i = 0; i < k; i++)
        if (fabs(xs[i] - xs[k]) < POLY_TOL && fabs(ys[i] - ys[k]) < POLY_TOL)
            return 1;
    return 0;
}

// Walks the common outline: along one outline while it stays inside the other, switching at
// every crossing, until the walk returns to its start.
void Walk_Common_Outline(const Outline* outlines, int current, int vertex, std::vector<double>& wx,
                         std::vector<double>& wy)
{
    const Outline* c = &outlines[current];
    double px = c->x[vertex], py = c->y[vertex];
    double sx = px, sy = py;
    int edge = vertex;
    wx.push_back(px);
    wy.push_back(py);
    int limit = 4 * (outlines[0].n + outlines[1].n) + 8;
    for (int step = 0; step < limit; step++) {
        c = &outlines[current];
        const Outline& o = outlines[1 - current];
        double qx = c->x[edge + 1], qy = c->y[edge + 1];
        double ix, iy;
        int hit;
        if (Find_Exit(o, px, py, qx, qy, &ix, &iy, &hit)) {
            px = ix;
            py = iy;
            current = 1 - current;
            edge = hit;
        } else {
            px = qx;
            py = qy;
            edge = (edge + 1) % c->n;
        }
        if (fabs(px - sx) < POLY_TOL && fabs(py - sy) < POLY_TOL)
            return;
        wx.push_back(px);
        wy.push_back(py);
    }
}

}  // namespace

void Intersect_Polygons(int nA, const double* xsA, const double* ysA, int nB, const double* xsB, const double* ysB,
                        double* xs_out, double* ys_out, int* n_out, int capacity)
{
    *n_out = 0;
    for (int i = 0; i < capacity; i++)
        xs_out[i] = ys_out[i] = 0.0;
    if (nA < 1 || nB < 1)
        return;
    Outline outlines[2] = {{nA, nullptr, nullptr}, {nB, nullptr, nullptr}};
    if (!Copy_Outline_Clockwise(nA, xsA, ysA, &outlines[0].x, &outlines[0].y))
        return;
    if (!Copy_Outline_Clockwise(nB, xsB, ysB, &outlines[1].x, &outlines[1].y)) {
        Free_Outline(outlines[0].x, outlines[0].y);
        return;
    }
    int first_inside[2] = {-1, -1};
    int all_inside[2] = {1, 1};
    for (int k = 0; k < 2; k++) {
        const Outline& c = outlines[k];
        const Outline& o = outlines[1 - k];
        for (int i = 0; i < c.n; i++) {
            if (Is_Point_In_Polygon(o.n, o.x, o.y, c.x[i], c.y[i], POLY_TOL)) {
                if (first_inside[k] < 0)
                    first_inside[k] = i;
            } else {
                all_inside[k] = 0;
            }
        }
    }
    std::vector<double> wx, wy;
    if (all_inside[1] || all_inside[0]) {
        const Outline& r = all_inside[1] ? outlines[1] : outlines[0];
        wx.assign(r.x, r.x + r.n);
        wy.assign(r.y, r.y + r.n);
    } else if (first_inside[0] >= 0 || first_inside[1] >= 0) {
        int start = first_inside[0] >= 0 ? 0 : 1;
        Walk_Common_Outline(outlines, start, first_inside[start], wx, wy);
    }
    size_t count = 0;
    while (count < wx.size() && !Repeats_Earlier(wx, wy, count))
        count++;
    if (static_cast<int>(count) <= capacity) {
        for (size_t i = 0; i < count; i++) {
            xs_out[i] = wx[i];
            ys_out[i] = wy[i];
        }
        *n_out = static_cast<int>(count);
    }
    Free_Outline(outlines[0].x, outlines[0].y);
    Free_Outline(outlines[1].x, outlines[1].y);
}

int Count_One_Item()
{
    return 1;
}
