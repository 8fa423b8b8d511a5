// The distribution of the forces of a joint side by linear programming, as the M-N-V interaction
// forms it: the largest factor lambda on (N, M, V) that the bolt rows, their groups, the flanges in
// compression and the rows' shear-tension interaction (EN 1993-1-8 Table 3.4) carry. Worked here
// with its own simplex method, from the hand values of the components.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace ec3_hand {

// Maximises c x subject to A x <= b and x >= 0, where b >= 0 (the origin is a solution): the
// simplex method on a dense tableau with Bland's rule, so that the many constraints with a zero
// right-hand side (equilibrium) cannot make it cycle.
inline std::vector<double> Maximise(const std::vector<double> &c, const std::vector<std::vector<double>> &A,
                                    const std::vector<double> &b)
{
    const size_t n = c.size(), m = A.size(), width = n + m + 1;
    std::vector<std::vector<double>> T(m + 1, std::vector<double>(width, 0.0));
    std::vector<size_t> basis;
    for (size_t i = 0; i < m; ++i) {
        for (size_t j = 0; j < n; ++j) T[i][j] = A[i][j];
        T[i][n + i] = 1.0;
        T[i][width - 1] = b[i];
        basis.push_back(n + i);
    }
    for (size_t j = 0; j < n; ++j) T[m][j] = -c[j];
    constexpr double EPS = 1e-12;
    for (int step = 0; step < 100000; ++step) {
        size_t enter = width;
        for (size_t j = 0; j + 1 < width && enter == width; ++j)
            if (T[m][j] < -EPS) enter = j;
        if (enter == width) break;
        size_t leave = m;
        double best = 0.0;
        for (size_t i = 0; i < m; ++i) {
            if (T[i][enter] <= EPS) continue;
            const double ratio = T[i][width - 1] / T[i][enter];
            if (leave == m || ratio < best - EPS || (std::fabs(ratio - best) <= EPS && basis[i] < basis[leave])) {
                leave = i;
                best = ratio;
            }
        }
        if (leave == m) return {};   // unbounded
        const double pivot = T[leave][enter];
        for (double &v : T[leave]) v /= pivot;
        for (size_t i = 0; i <= m; ++i) {
            if (i == leave || T[i][enter] == 0.0) continue;
            const double f = T[i][enter];
            for (size_t j = 0; j < width; ++j) T[i][j] -= f * T[leave][j];
        }
        basis[leave] = enter;
    }
    std::vector<double> x(n, 0.0);
    for (size_t i = 0; i < m; ++i)
        if (basis[i] < n) x[basis[i]] = T[i][width - 1];
    return x;
}

// A joint side for the distribution, in kN and m, positions z from the beam's centroid (upwards):
// the bolt rows with their tension resistance alone FR, their shear resistance FvR (0: the row
// takes no shear) and lim95 = 0.95 sum F_t,Rd of their bolts; the groups of consecutive rows; the
// two flanges as the centres of compression.
struct Distribution_Side {
    struct Row {
        double z, FR, FvR, lim95;
    };
    struct Group {
        int first, last;
        double FR;
    };
    std::vector<Row> rows;
    std::vector<Group> groups;
    double z_top, Fc_top, z_bottom, Fc_bottom;
};

struct Distribution {
    double lambda = 0.0;
    std::vector<double> Ft, V;
    double Fc_top = 0.0, Fc_bottom = 0.0;
    double U() const { return lambda > 0 ? 1.0 / lambda : 1e10; }
};

// The largest lambda such that lambda (N, M, V) is carried (N tension positive, M positive when it
// stretches the rows of larger z): the rows' forces Ft <= FR, the groups' sums <= FR, each flange's
// force <= its resistance, the shear of a row <= FvR and, where a row takes tension and shear,
// Ft / (1.4 FR) + V / FvR <= 1; equilibrium sum Ft - sum Fc = lambda N, sum Ft z - sum Fc z =
// lambda M, sum V = lambda |V|. With a reference row `linear` >= 0 the rows between it and the
// centre of compression z0 stay below the straight line from its force to 0 at z0 (EN 1993-1-8
// 6.2.7.2(9)), the rows beyond z0 take no tension.
inline Distribution Distribute(const Distribution_Side &s, double N, double M, double V, int linear = -1, double z0 = 0.0)
{
    const int n = int(s.rows.size());
    const int top = n, bottom = n + 1, lambda = 2 * n + 2, count = 2 * n + 3;
    auto shear = [&](int r) { return n + 2 + r; };
    std::vector<std::vector<double>> A;
    std::vector<double> b;
    auto less = [&](std::vector<double> row, double rhs) {
        A.push_back(std::move(row));
        b.push_back(rhs);
    };
    auto equal = [&](std::vector<double> row) {
        std::vector<double> negative(row);
        for (double &v : negative) v = -v;
        less(std::move(row), 0.0);
        less(std::move(negative), 0.0);
    };
    auto bound = [&](int var, double limit) {
        std::vector<double> row(count, 0.0);
        row[var] = 1.0;
        less(row, std::max(0.0, limit));
    };
    for (int r = 0; r < n; ++r) {
        bound(r, s.rows[r].FR);
        bound(shear(r), s.rows[r].FvR);
        if (s.rows[r].FR > 0 && s.rows[r].FvR > 0) {
            std::vector<double> row(count, 0.0);
            row[r] = (1.0 / 1.4) / s.rows[r].FR;
            row[shear(r)] = 1.0 / s.rows[r].FvR;
            less(row, 1.0);
        }
    }
    bound(top, s.Fc_top);
    bound(bottom, s.Fc_bottom);
    for (const Distribution_Side::Group &g : s.groups) {
        std::vector<double> row(count, 0.0);
        for (int r = g.first; r <= g.last; ++r) row[r] = 1.0;
        less(row, g.FR);
    }
    if (linear >= 0) {
        const double z_ref = s.rows[linear].z, h0 = std::fabs(z0 - z_ref);
        for (int r = 0; r < n; ++r) {
            if (r == linear) continue;
            const bool beyond = (z0 - z_ref) < 0 ? s.rows[r].z <= z0 : s.rows[r].z >= z0;
            const bool between = (z0 - z_ref) < 0 ? s.rows[r].z <= z_ref : s.rows[r].z >= z_ref;
            if (beyond) {
                bound(r, 0.0);
            } else if (between) {
                std::vector<double> row(count, 0.0);
                row[r] = h0;
                row[linear] = -std::fabs(z0 - s.rows[r].z);
                less(row, 0.0);
            }
        }
    }
    std::vector<double> eq_N(count, 0.0), eq_M(count, 0.0), eq_V(count, 0.0);
    for (int r = 0; r < n; ++r) {
        eq_N[r] = 1.0;
        eq_M[r] = s.rows[r].z;
        eq_V[shear(r)] = 1.0;
    }
    eq_N[top] = eq_N[bottom] = -1.0;
    eq_M[top] = -s.z_top;
    eq_M[bottom] = -s.z_bottom;
    eq_N[lambda] = -N;
    eq_M[lambda] = -M;
    eq_V[lambda] = -std::fabs(V);
    equal(eq_N);
    equal(eq_M);
    equal(eq_V);
    std::vector<double> c(count, 0.0);
    c[lambda] = 1.0;
    const std::vector<double> x = Maximise(c, A, b);
    Distribution d;
    if (x.empty()) return d;
    d.lambda = x[lambda];
    for (int r = 0; r < n; ++r) {
        d.Ft.push_back(x[r]);
        d.V.push_back(x[shear(r)]);
    }
    d.Fc_top = x[top];
    d.Fc_bottom = x[bottom];
    return d;
}

// The distribution and then, with the compression at the lower flange, each row from the top
// whose force exceeds its lim95 taken in turn as the reference of the linear rule (with the
// compression at the upper flange the rows from the bottom).
inline Distribution Distribute_Linearised(const Distribution_Side &s, double N, double M, double V)
{
    Distribution d = Distribute(s, N, M, V);
    const int n = int(s.rows.size());
    const bool lower = d.Fc_bottom > d.Fc_top + 1e-6, upper = d.Fc_top > d.Fc_bottom + 1e-6;
    if (!lower && !upper) return d;
    const double z0 = lower ? s.z_bottom : s.z_top;
    std::vector<double> F = d.Ft;
    Distribution last = d;
    for (int k = 0; k < (lower ? n - 1 : n); ++k) {
        const int i = lower ? k : n - 1 - k;
        if (s.rows[i].lim95 + 1e-6 < F[i]) {
            last = Distribute(s, N, M, V, i, z0);
            F = last.Ft;
        }
    }
    // The linearised forces hold where the lower flange takes compression in both solutions.
    if (!(d.Fc_bottom > 1e-4 && last.Fc_bottom > 1e-4)) return d;
    return last;
}

}  // namespace ec3_hand
