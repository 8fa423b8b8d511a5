// Test support: the plastic interaction of a rolled I section (flanges, web, four root fillets)
// by a fine strip integration over its height, independent of the closed forms of the program.
// The shear area of EN 1993-1-1 6.2.6(3)a (the web, the fillets and the inner halves of the
// flanges over t_w + 2r) yields at k·f_y, the rest at f_y.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

struct Rolled_I_Strips {
  double h, b, t_w, t_f, r;  // one length unit
  double k = 1.0;            // strength factor of the shear area

  // Strength-weighted width at depth x below the top edge (f_y = 1).
  double Width(double x) const {
    double s = std::min(x, h - x), w_v = t_w + 2 * r;
    if (s < t_f / 2) return b;
    if (s < t_f) return b - w_v + k * w_v;
    if (s < t_f + r) {
      double v = r - (s - t_f);
      return k * (t_w + 2 * (r - std::sqrt(r * r - v * v)));
    }
    return k * t_w;
  }

  // N_pl and the greatest moment about the major axis under |N| (f_y = 1 unless given).
  double N_pl(double f_y = 1.0, int n = 200000) const {
    double dx = h / n, F = 0;
    for (int i = 0; i < n; ++i) F += Width((i + 0.5) * dx) * dx;
    return F * f_y;
  }
  double M_N(double N, double f_y = 1.0, int n = 200000) const {
    double dx = h / n;
    std::vector<double> F(n);
    double total = 0;
    for (int i = 0; i < n; ++i) total += F[i] = Width((i + 0.5) * dx) * dx;
    // Compressed from the top down until the compression exceeds the tension by |N|/f_y.
    double wanted = (total + std::fabs(N) / f_y) / 2, C = 0, M = 0;
    for (int i = 0; i < n; ++i) {
      double x = (i + 0.5) * dx;
      if (C + F[i] <= wanted) {
        C += F[i];
        M += F[i] * (h / 2 - x);
      } else if (C < wanted) {
        double p = (wanted - C) / F[i], top = i * dx;
        C = wanted;
        M += F[i] * p * (h / 2 - (top + p * dx / 2)) + F[i] * (1 - p) * ((top + (1 + p) * dx / 2) - h / 2);
      } else {
        M += F[i] * (x - h / 2);
      }
    }
    return M * f_y;
  }
};
