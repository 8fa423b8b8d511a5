// Exact plastic resistance of a doubly symmetric rolled I section (two flanges, the web and the
// four root fillets) under a normal force, with the shear area of EN 1993-1-1 6.2.6(3)a at a
// reduced yield strength k·f_y for the shear force (6.2.8(3), 6.2.10(3)).
#pragma once

#include <cmath>

// Dimensions in one length unit; forces and moments follow from the unit of f_y.
struct Rolled_I_Dims {
  double h, b, t_w, t_f, r;
};

// N_pl of the section: flanges at f_y, the shear area at k·f_y.
double Calc_Rolled_I_Plastic_Force(const Rolled_I_Dims& d, double f_y, double k);
// The greatest moment about the major axis together with N (either sign): the stress blocks
// ±f_y and ±k·f_y on both sides of the plastic neutral axis. -1 when |N| exceeds N_pl.
double Calc_Rolled_I_Plastic_Moment(const Rolled_I_Dims& d, double f_y, double k, double N);
// Strength factors of a plate or shear area under the shear utilisation u = τ/τ_Rd (V/V_pl),
// each 0 from |u| = 1 on: von Mises √(1 - u²), and 1 - ρ with ρ = (2u - 1)² above u = 0.5 of
// 6.2.8(3).
double Calc_Shear_Mises_Factor(double u);
double Calc_Shear_EC3_Factor(double u);
// The factor that holds: the smaller of the two (1 - ρ is the stricter above u ≈ 0.836).
double Calc_Shear_Area_Strength_Factor(double u);
// The rule that gives it: SHEAR_RULE_EC3 where 1 - ρ is strictly the smaller, else SHEAR_RULE_MISES.
constexpr int SHEAR_RULE_MISES = 0;
constexpr int SHEAR_RULE_EC3 = 1;
int Get_Shear_Strength_Rule(double u);

// A bracket [lo, hi] of the one point where a function leaves the side of its value at lo.
struct Crossing_Bracket {
  double lo, hi;
};

// Narrows a bracket by false position with the Illinois step (a handful of evaluations where
// halving needs forty) until it is shorter than x_tol·hi or a value lies within f_tol of zero
// (then lo = hi there). `eval(x, &valid)` gives the function's value; a point it marks invalid
// lies beyond the crossing and the next step halves towards lo. f_lo is valid and not zero.
template <class Eval>
Crossing_Bracket Find_Crossing(double lo, double f_lo, double hi, double f_hi, bool hi_valid, double x_tol,
                               double f_tol, Eval eval) {
  int kept = 0;  // +1: the low end was kept last time, -1: the high end
  for (int i = 0; i < 200 && hi - lo > x_tol * hi; ++i) {
    double mid = (lo + hi) / 2;
    if (hi_valid && f_hi != f_lo) {
      const double cut = lo - f_lo * (hi - lo) / (f_hi - f_lo);
      if (cut > lo && cut < hi) mid = cut;
    }
    bool valid = true;
    const double f_mid = eval(mid, &valid);
    if (valid && std::fabs(f_mid) <= f_tol) return {mid, mid};
    if (valid && (f_mid > 0) == (f_lo > 0)) {
      lo = mid, f_lo = f_mid;
      if (kept == -1) f_hi /= 2;
      kept = -1;
    } else {
      hi = mid, f_hi = f_mid, hi_valid = valid;
      if (kept == +1) f_lo /= 2;
      kept = +1;
    }
  }
  return {lo, hi};
}
