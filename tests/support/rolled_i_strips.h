// Test support: the plastic interaction of a rolled I section (flanges, web, four root fillets)
// by a fine strip integration over its height, independent of the closed forms of the program.
// The shear area of EN 1993-1-1 6.2.6(3)a (the web, the fillets and the inner halves of the
// flanges over t_w + 2r) yields at k·f_y, the rest at f_y.
#pragma once

#include <algorithm>
#include <cmath>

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

  // Visits the strips of the height, each zone (outer and inner flange halves, fillets, web)
  // cut into n equal strips so that no strip straddles a change of width: centre and depth.
  template <class Visit>
  void Each_Strip(int n, Visit visit) const {
    const double edges[] = {0, t_f / 2, t_f, t_f + r, h - t_f - r, h - t_f, h - t_f / 2, h};
    for (int z = 0; z < 7; ++z) {
      double dx = (edges[z + 1] - edges[z]) / n;
      for (int i = 0; i < n; ++i) visit(edges[z] + (i + 0.5) * dx, dx);
    }
  }

  // N_pl and the greatest moment about the major axis under |N| (f_y = 1 unless given).
  double N_pl(double f_y = 1.0, int n = 5000) const {
    double F = 0;
    Each_Strip(n, [&](double x, double dx) { F += Width(x) * dx; });
    return F * f_y;
  }
  double M_N(double N, double f_y = 1.0, int n = 5000) const {
    // Compressed from the top down until the compression exceeds the tension by |N|/f_y.
    double wanted = (N_pl(1.0, n) + std::fabs(N) / f_y) / 2, C = 0, M = 0;
    Each_Strip(n, [&](double x, double dx) {
      double F = Width(x) * dx;
      if (C + F <= wanted) {
        C += F;
        M += F * (h / 2 - x);
      } else if (C < wanted) {
        double p = (wanted - C) / F, top = x - dx / 2;
        C = wanted;
        M += F * p * (h / 2 - (top + p * dx / 2)) + F * (1 - p) * ((top + (1 + p) * dx / 2) - h / 2);
      } else {
        M += F * (x - h / 2);
      }
    });
    return M * f_y;
  }
};
