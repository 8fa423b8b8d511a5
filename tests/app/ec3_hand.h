// EN 1993-1-8 worked by hand for the tests of whole typed joints: alpha of Figure 6.11, the
// equivalent T-stub of Table 6.2, the rolled sections' values of EN 1993-1-1 and the equivalent
// row of 6.3.3.1, independent of the program's own component code.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace ec3_hand {

constexpr double PI = 3.14159265358979323846;
constexpr double SQRT2 = 1.4142135623730951;
constexpr double SQRT3 = 1.7320508075688772;
constexpr double E_STEEL = 210000.0;
// Partial factors of the German national annex: gamma_M0 = 1.0, gamma_M1 = 1.1, gamma_M2 = 1.25.
constexpr double GAMMA_M0 = 1.0, GAMMA_M1 = 1.1, GAMMA_M2 = 1.25;

// alpha of EN 1993-1-8 Figure 6.11 from the curve that the figure draws: for a curve alpha,
// lambda_1,lim = 1.25/(alpha - 2.75), lambda_2,lim = alpha lambda_1,lim / 2 and, below lambda_2,lim,
// lambda_1 = lambda_1,lim + (1 - lambda_1,lim) ((lambda_2,lim - lambda_2)/lambda_2,lim)^(alpha/sqrt2).
// The curve through (lambda_1, lambda_2) is found by halving between alpha = 4.45 and 8.
inline double Curve_Lambda_1(double alpha, double lambda_2)
{
    const double l1 = 1.25 / (alpha - 2.75), l2 = alpha * l1 / 2.0;
    return lambda_2 >= l2 ? l1 : l1 + (1.0 - l1) * std::pow((l2 - lambda_2) / l2, alpha / SQRT2);
}

inline double Alpha_Of_Figure_6_11(double m, double e, double m_2)
{
    const double lambda_1 = m / (m + e), lambda_2 = m_2 / (m + e);
    if (lambda_1 >= Curve_Lambda_1(4.45, lambda_2)) return 4.45;
    double lo = 4.45, hi = 8.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (Curve_Lambda_1(mid, lambda_2) > lambda_1 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// Equivalent T-stub of EN 1993-1-8 Table 6.2 with prying (preloaded bolts), mode 1 by method 2
// (e_w = d_w/4 with d_w = the washer diameter): the smallest of the three modes.
struct T_Stub {
    double t, f_y, m, e_min, F_t_Rd, e_w;
    double F_T_Rd(double l_eff_1, double l_eff_2, int rows) const
    {
        const double M_pl_1 = 0.25 * l_eff_1 * t * t * f_y / GAMMA_M0;
        const double M_pl_2 = 0.25 * l_eff_2 * t * t * f_y / GAMMA_M0;
        const double n = std::min(e_min, 1.25 * m), sum_F_t = 2.0 * rows * F_t_Rd;
        const double F_1 = (8 * n - 2 * e_w) * M_pl_1 / (2 * m * n - e_w * (m + n));
        const double F_2 = (2 * M_pl_2 + n * sum_F_t) / (m + n);
        return std::min({F_1, F_2, sum_F_t});
    }
};

// A rolled I section (EN 10365): h, b, t_w, t_f, r.
struct Rolled_I {
    double h, b, t_w, t_f, r;
    double A() const { return 2 * b * t_f + (h - 2 * t_f) * t_w + (4.0 - PI) * r * r; }
    // Shear area of the web (EN 1993-1-1 6.2.6(3)a): A - 2 b t_f + (t_w + 2 r) t_f.
    double A_v() const { return A() - 2 * b * t_f + (t_w + 2 * r) * t_f; }
    // Depth of the straight web between the root radii, d_c of EN 1993-1-8 6.2.6.2 and 6.3.
    double d() const { return h - 2 * (t_f + r); }
    // W_pl,y: flanges, web and the four root fillets (centroid of a fillet (10 - 3 pi)/(12 - 3 pi) r
    // = 0.2234 r from the web-flange corner).
    double W_pl() const
    {
        const double fillets = (4.0 - PI) * r * r;
        return b * t_f * (h - t_f) + t_w * (h - 2 * t_f) * (h - 2 * t_f) / 4.0 +
               fillets * (h / 2 - t_f - (10.0 - 3 * PI) / (12.0 - 3 * PI) * r);
    }
};

// z_eq and k_eq of EN 1993-1-8 6.3.3.1 (4) from the k_eff,r and h_r of the rows in tension.
struct Equivalent_Row {
    double z_eq, k_eq;
};
inline Equivalent_Row Equivalent_Of_Rows(const std::vector<double> &k_eff, const std::vector<double> &h)
{
    double kh = 0.0, khh = 0.0;
    for (size_t r = 0; r < k_eff.size(); ++r) {
        kh += k_eff[r] * h[r];
        khh += k_eff[r] * h[r] * h[r];
    }
    return {khh / kh, kh / (khh / kh)};
}

// Shear area of the web of a rolled I section (EN 1993-1-1 6.2.6(3)).
inline double Rolled_A_vc(double h, double b, double t_w, double t_f, double r) { return Rolled_I{h, b, t_w, t_f, r}.A_v(); }

}  // namespace ec3_hand
