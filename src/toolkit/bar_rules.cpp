// Rules for choosing and counting reinforcing bars: next smaller diameter, counts for an area,
// areas per length and of bundles, pitches in a width, chords and counts on a circle.
#include "toolkit/bar_rules.h"
#include "base/numeric.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

const double Bar_Diameter_Table[BAR_DIAMETER_COUNT] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                       0.016, 0.020, 0.025, 0.028, 0.032};

namespace {

double Bar_Area(double d) { return std::numbers::pi / 4.0 * d * d; }

bool Fits_Int(double x) { return x > static_cast<double>(INT_MIN) - 1.0 && x < static_cast<double>(INT_MAX) + 1.0; }

// A count cut towards zero; -1 where the quotient is infinite, not a number or beyond an int.
int Count_Of(double x) { return Fits_Int(x) ? static_cast<int>(x) : -1; }

// m bars of the table's diameter i, rounded to 6 decimals as every area the rules compare.
double Rounded_Bars_Area(double m, int i) { return Round_To_Decimals(m * Bar_Area(Bar_Diameter_Table[i]), 6); }

} // namespace

double Get_Next_Smaller_Bar_Diameter(double d)
{
    for (int i = BAR_DIAMETER_COUNT - 1; i >= 0; --i)
        if (Bar_Diameter_Table[i] < d)
            return Bar_Diameter_Table[i];
    return -1.0;
}

// n is taken as unsigned: a negative count gives the full diameter.
double Calc_Bar_Axis_Distance(double a, double b, int n, double d)
{
    return static_cast<unsigned>(n) <= 1u ? a + b + d / 2.0 : a + b + d;
}

int Calc_Bar_Count_For_Area(double A, double d) { return Count_Of(std::ceil(A / Bar_Area(d))); }

int Calc_Bar_Count_For_Area_Net(double A, double d, int m, double A0)
{
    return Count_Of(std::ceil((A - A0) / (std::abs(static_cast<double>(m)) * Bar_Area(d))));
}

// Hundredfold values are kept to halves: 12.3 gives 12, 12.6 gives 12.5 (times 0.01).
double Calc_Bar_Area_Per_Length_Rounded(double s, double d)
{
    if (s > -1e-8 && s < 1e-8)
        return 0.0;
    const double q = 100.0 * Bar_Area(d) / s;
    const double f = std::floor(q);
    return q - f > 0.4999 ? (f + 0.5) * 0.01 : f * 0.01;
}

double Calc_Bar_Area_Per_Length(double s, double d)
{
    if (s > -1e-8 && s < 1e-8)
        return 0.0;
    return Round_To_Decimals(Bar_Area(d) / s, 6);
}

double Calc_Bars_Area(int m, double d) { return Round_To_Decimals(m * Bar_Area(d), 6); }

// A bundle of k bars counts as one bar of the equivalent diameter √k·d.
double Calc_Bundles_Area(int m, int k, double d)
{
    const double A = m * Bar_Area(std::sqrt(static_cast<double>(k)) * d);
    return A >= 0.0 ? A : 0.0;
}

int Find_Bar_Diameter_For_Area(double A, int m, int k)
{
    for (int i = 0; i < BAR_DIAMETER_COUNT; ++i)
        if (Round_To_Decimals(Rounded_Bars_Area(m, i) * k - A, 6) >= 0.0)
            return i;
    return -1;
}

// For a given sign of the count the covered area is monotone in the diameter, so some index of
// the range covers A exactly when i1 or i2 does. A covering count c has c·a ≥ A/k − 5e-7 (the
// rounding to 6 decimals adds at most 5e-7) for a = a(i1) or a(i2), so the search starts just
// under the lower of the two bounds, reaches the first covering count within a few steps and takes
// the first covering index of the range for it: the spec's order of counts, then indices.
int Find_Bar_Count_And_Diameter(double A, int m, int i1, int i2, int k, int *m_out, int *i_out)
{
    if (k < 1 || !std::isfinite(A) || i1 < 0 || i2 >= BAR_DIAMETER_COUNT || i1 > i2)
        return -1;
    const auto covers = [A, k](double count, int i) { return k * Rounded_Bars_Area(count, i) >= A; };
    const auto covers_any = [&](double count) { return covers(count, i1) || covers(count, i2); };
    const double need = A / k - 1e-6;
    const double lowest = std::floor(std::min(need / Bar_Area(Bar_Diameter_Table[i1]),
                                              need / Bar_Area(Bar_Diameter_Table[i2]))) - 1.0;
    double count = std::max(static_cast<double>(m), lowest);
    const int steps = 1000;
    for (int s = 0; s < steps && count <= INT_MAX && !covers_any(count); ++s)
        count += 1.0;
    if (count > INT_MAX || !covers_any(count))
        return -1;
    int i = i1;
    while (!covers(count, i))
        ++i;
    *m_out = static_cast<int>(count);
    *i_out = i;
    return *m_out;
}

int Calc_Bar_Count_For_Length(double L, double s)
{
    const double n = L / s + 1.0;
    return Fits_Int(n) ? std::max(static_cast<int>(n), 2) : -1;
}

int Calc_Bar_Pitches_In_Width(double W, double c, double e, double d)
{
    const double p = e + d, r = W - 2.0 * c - d;
    return p > r ? 0 : Count_Of(r / p);
}

double Calc_Circle_Chord(int n, double r)
{
    return n < 1 ? BAR_NO_VALUE : 2.0 * r * std::sin(std::numbers::pi / n);
}

double Calc_Bar_Spacing(int n, double L) { return n < 2 ? BAR_NO_VALUE : L / (n - 1); }

int Calc_Bar_Count_On_Circle(double s, double r)
{
    const double q = 0.5 * s / r;
    return Count_Of(std::numbers::pi / std::atan2(q, std::sqrt(1.0 - q * q)));
}
