// Section values of a closed polygon from its edges' cross terms c_i = x_i·y_j − x_j·y_i (the
// Green's-theorem form): each value is one sum over the edges, exact for straight edges.
#include "toolkit/polygon_values.h"

#include <cmath>
#include <limits>

namespace {

constexpr double ONE_SIXTH = 1.0 / 6.0;
constexpr double ONE_TWELFTH = 1.0 / 12.0;
constexpr double ONE_TWENTYFOURTH = 1.0 / 24.0;

// The edge term of one moment: what multiplies c_i for the edge from corner i to corner j.
typedef double (*Edge_Term)(double xi, double yi, double xj, double yj);

// Σ term(edge)·c_i over the n edges; 0 for n < 1.
double Sum_Over_Edges(int n, const double x[], const double y[], Edge_Term term)
{
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        const int j = i + 1 < n ? i + 1 : 0;
        const double c = x[i] * y[j] - x[j] * y[i];
        sum += c * term(x[i], y[i], x[j], y[j]);
    }
    return sum;
}

double Term_Area(double, double, double, double) { return 1.0; }
double Term_Sx(double, double yi, double, double yj) { return yi + yj; }
double Term_Sy(double xi, double, double xj, double) { return xi + xj; }
double Term_Ix(double, double yi, double, double yj) { return yi * yi + yi * yj + yj * yj; }
double Term_Iy(double xi, double, double xj, double) { return xi * xi + xi * xj + xj * xj; }
double Term_Ixy(double xi, double yi, double xj, double yj)
{
    return xi * yj + 2.0 * xi * yi + 2.0 * xj * yj + xj * yi;
}

} // namespace

int Calc_Polygon_Centroid_XY(int n, const double x[], const double y[], double *cx, double *cy)
{
    *cx = 0.0;
    *cy = 0.0;
    if (n < 1) {
        *cx = std::numeric_limits<double>::quiet_NaN();
        *cy = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    double A2 = 0.0, Sy = 0.0, Sx = 0.0;
    for (int i = 0; i < n; i++) {
        const int j = i + 1 < n ? i + 1 : 0;
        const double c = x[i] * y[j] - x[j] * y[i];
        A2 += c;
        Sy += c * (x[i] + x[j]);
        Sx += c * (y[i] + y[j]);
    }
    // A zero area gives 0/0 or ±inf here: the caller sees that no centroid exists.
    *cx = Sy / (3.0 * A2);
    *cy = Sx / (3.0 * A2);
    return 0;
}

Polygon_Centroid_Record Calc_Polygon_Centroid(int n, const double x[], const double y[])
{
    Polygon_Centroid_Record c;
    Calc_Polygon_Centroid_XY(n, x, y, &c.x, &c.y);
    return c;
}

double Calc_Polygon_Area(int n, const double x[], const double y[])
{
    return std::fabs(0.5 * Sum_Over_Edges(n, x, y, Term_Area));
}

double Calc_Polygon_Perimeter(int n, const double x[], const double y[])
{
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        const int j = i + 1 < n ? i + 1 : 0;
        sum += std::sqrt((x[i] - x[j]) * (x[i] - x[j]) + (y[i] - y[j]) * (y[i] - y[j]));
    }
    return sum;
}

double Calc_Polygon_Moment_Sx(int n, const double x[], const double y[])
{
    return Sum_Over_Edges(n, x, y, Term_Sx) * ONE_SIXTH;
}

double Calc_Polygon_Moment_Sy(int n, const double x[], const double y[])
{
    return Sum_Over_Edges(n, x, y, Term_Sy) * ONE_SIXTH;
}

double Calc_Polygon_Inertia_Ix(int n, const double x[], const double y[])
{
    return Sum_Over_Edges(n, x, y, Term_Ix) * ONE_TWELFTH;
}

double Calc_Polygon_Inertia_Iy(int n, const double x[], const double y[])
{
    return Sum_Over_Edges(n, x, y, Term_Iy) * ONE_TWELFTH;
}

double Calc_Polygon_Inertia_Ixy(int n, const double x[], const double y[])
{
    return Sum_Over_Edges(n, x, y, Term_Ixy) * ONE_TWENTYFOURTH;
}

int Calc_Polygon_Equivalent_Rect(int n, double x[], double y[], double *b, double *h, double *alpha)
{
    if (n < 1) {
        *b = *h = *alpha = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    double cx = 0.0, cy = 0.0;
    Calc_Polygon_Centroid_XY(n, x, y, &cx, &cy);
    for (int i = 0; i < n; i++) {
        x[i] -= cx;
        y[i] -= cy;
    }
    const double A = Calc_Polygon_Area(n, x, y);
    const double Ix = Calc_Polygon_Inertia_Ix(n, x, y);
    const double Iy = Calc_Polygon_Inertia_Iy(n, x, y);
    const double Ixy = Calc_Polygon_Inertia_Ixy(n, x, y);
    // One-argument arctangent: the angle stays within ±45°, so P is the moment about the axis
    // nearest to x and h the side across it; Ix = Iy with Ixy = 0 leaves the axes open (NaN).
    const double a = 0.5 * std::atan(2.0 * Ixy / (Ix - Iy));
    const double P = (Ix + Iy) / 2.0 + (Ix - Iy) / 2.0 * std::cos(2.0 * a) + Ixy * std::sin(2.0 * a);
    const double Q = (Ix + Iy) / 2.0 + (Iy - Ix) / 2.0 * std::cos(2.0 * a) - Ixy * std::sin(2.0 * a);
    *alpha = a;
    *h = std::sqrt(A * std::sqrt(P / Q));
    *b = A / *h;
    return 0;
}
