// Exact plastic interaction of a rolled I section by stress blocks over its real outline: the
// outer halves of the flanges at f_y; the inner halves of the flanges over t_w + 2r, the four
// root fillets and the web (the shear area of EN 1993-1-1 6.2.6(3)a) at k·f_y.
#include "thinwall/profile_plastic.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Strength-weighted area F and its first moment M about mid-height of the layer from the top
// edge down to depth a (a <= h/2), for f_y = 1.
struct Layer {
  double F, M;
};

// The section with the strength factor of its shear area, and what of the fillets' integrals does
// not depend on the depth: P(r) and R(r) at the fillets' far end. A search for the neutral axis
// evaluates the layer many times at the one section.
struct Blocks {
  const Rolled_I_Dims& d;
  double k;
  double P_r, R_r;
};

// With P(v) = ∫√(r² - v²) dv and R(v) = ∫v√(r² - v²) dv in closed form.
double Fillet_P(double r, double v) {
  return (v * std::sqrt(std::max(r * r - v * v, 0.0)) + r * r * std::asin(v / r)) / 2;
}
double Fillet_R(double r, double v) {
  const double t = std::max(r * r - v * v, 0.0);
  return -t * std::sqrt(t) / 3;
}

Blocks Make_Blocks(const Rolled_I_Dims& d, double k) {
  return {d, k, d.r > 0 ? Fillet_P(d.r, d.r) : 0.0, d.r > 0 ? Fillet_R(d.r, d.r) : 0.0};
}

void Add_Band(const Rolled_I_Dims& d, double g, double x0, double x1, double a, bool moment, Layer* l) {
  x1 = std::min(x1, a);
  if (x1 <= x0) return;
  l->F += g * (x1 - x0);
  if (moment) l->M += g * (d.h / 2 * (x1 - x0) - (x1 * x1 - x0 * x0) / 2);
}

// Root fillets below one flange, depth s1 from the flange's inner face: the width per side is
// r - √(r² - v²), v = r - s.
void Add_Fillets(const Blocks& c, double a, bool moment, Layer* l) {
  const Rolled_I_Dims& d = c.d;
  const double r = d.r, s1 = std::min(a - d.t_f, r);
  if (s1 <= 0) return;
  const double w = d.t_w + 2 * r, v1 = r - s1, lever = d.h / 2 - d.t_f;
  const double Q = c.P_r - Fillet_P(r, v1);
  l->F += c.k * (w * s1 - 2 * Q);
  if (!moment) return;
  const double Q_v = c.R_r - Fillet_R(r, v1);
  l->M += c.k * (w * (lever * s1 - s1 * s1 / 2) - 2 * ((lever - r) * Q + Q_v));
}

// The bands of constant strength-weighted width from the top edge down: the outer half of the
// flange, its inner half (over t_w + 2r at k·f_y) and, below the fillets, the web.
struct Band {
  double x0, x1, width;
};
std::array<Band, 3> Linear_Bands(const Blocks& c) {
  const Rolled_I_Dims& d = c.d;
  const double w_v = std::min(d.t_w + 2 * d.r, d.b);
  return {{{0, d.t_f / 2, d.b}, {d.t_f / 2, d.t_f, d.b - w_v + c.k * w_v}, {d.t_f + d.r, d.h / 2, c.k * d.t_w}}};
}

// The layer's force, and its moment where asked (the search for the neutral axis needs only F).
Layer Upper_Layer(const Blocks& c, double a, bool moment = true) {
  const Rolled_I_Dims& d = c.d;
  const std::array<Band, 3> bands = Linear_Bands(c);
  Layer l{0, 0};
  Add_Band(d, bands[0].width, bands[0].x0, bands[0].x1, a, moment, &l);
  Add_Band(d, bands[1].width, bands[1].x0, bands[1].x1, a, moment, &l);
  if (d.r > 0) Add_Fillets(c, a, moment, &l);
  Add_Band(d, bands[2].width, bands[2].x0, bands[2].x1, a, moment, &l);
  return l;
}

// The depth of the layer that carries `target` (0 < target < the half section's F). F rises
// linearly with the depth across the outer and inner halves of the flange and down the web, so
// there the depth follows from the band's width at once; within the fillets it is searched to
// 1e-12 of the depth. (The neutral axis of a case mostly lies in the web: one step instead of a
// search for each of the many moments a utilisation asks for.)
double Layer_Depth(const Blocks& c, double target) {
  const Rolled_I_Dims& d = c.d;
  for (const Band& band : Linear_Bands(c)) {
    const double F0 = Upper_Layer(c, band.x0, false).F;
    if (band.width <= 0 || target < F0) continue;
    const double a = band.x0 + (target - F0) / band.width;
    if (a <= band.x1) return a;
  }
  const double a0 = d.t_f, a1 = d.t_f + d.r;
  const double f0 = Upper_Layer(c, a0, false).F - target, f1 = Upper_Layer(c, a1, false).F - target;
  if (!(f0 < 0)) return a0;
  if (!(f1 > 0)) return a1;
  const Crossing_Bracket b = Find_Crossing(a0, f0, a1, f1, true, 1e-12, 0.0,
                                           [&](double a, bool*) { return Upper_Layer(c, a, false).F - target; });
  return (b.lo + b.hi) / 2;
}

bool Is_Valid(const Rolled_I_Dims& d) {
  return d.h > 0 && d.b > 0 && d.t_w > 0 && d.t_f > 0 && d.r >= 0 && 2 * (d.t_f + d.r) < d.h &&
         d.t_w + 2 * d.r <= d.b;
}

}  // namespace

double Calc_Rolled_I_Plastic_Force(const Rolled_I_Dims& d, double f_y, double k) {
  if (!Is_Valid(d)) return 0.0;
  return 2 * f_y * Upper_Layer(Make_Blocks(d, k), d.h / 2, false).F;
}

double Calc_Rolled_I_Plastic_Moment(const Rolled_I_Dims& d, double f_y, double k, double N) {
  if (!Is_Valid(d) || f_y <= 0) return -1.0;
  const Blocks c = Make_Blocks(d, k);
  const double F_half = Upper_Layer(c, d.h / 2, false).F, n = std::fabs(N) / f_y;
  if (n > 2 * F_half) return -1.0;
  // The neutral axis lies where the band beyond it on the weaker side carries (N_pl - |N|)/2;
  // by symmetry the moment is twice that band's first moment about mid-height. The band's force
  // rises with its depth; its depth is found to 1e-12 of the height (far below every printed
  // digit of the moment).
  const double target = F_half - n / 2;
  if (target <= 0) return 0.0;
  if (target >= F_half) return 2 * f_y * Upper_Layer(c, d.h / 2).M;
  return 2 * f_y * Upper_Layer(c, Layer_Depth(c, target)).M;
}

double Calc_Shear_Mises_Factor(double u) {
  u = std::fabs(u);
  return u >= 1 ? 0.0 : std::sqrt(1 - u * u);
}

double Calc_Shear_EC3_Factor(double u) {
  u = std::fabs(u);
  return u >= 1 ? 0.0 : 1 - (u > 0.5 ? (2 * u - 1) * (2 * u - 1) : 0.0);
}

double Calc_Shear_Area_Strength_Factor(double u) {
  return std::min(Calc_Shear_Mises_Factor(u), Calc_Shear_EC3_Factor(u));
}

int Get_Shear_Strength_Rule(double u) {
  return Calc_Shear_EC3_Factor(u) < Calc_Shear_Mises_Factor(u) ? SHEAR_RULE_EC3 : SHEAR_RULE_MISES;
}
