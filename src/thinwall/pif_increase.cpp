// Partial-internal-forces method, load increase: the partial utilisations are not proportional
// to the load, so the factor λ that just uses the section fully (U in 0.995 .. 1) is searched by
// stepping, bracketing (Brent) and interpolation; 1/λ is merged into the result of the given load.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "thinwall/pif.h"

namespace {

constexpr double WINDOW_LO = 0.995;
constexpr double WINDOW_HI = 1.0;
constexpr double TARGET = 0.9975;
constexpr double TARGET_TOL = 0.0025;
constexpr int MAX_TRIALS = 100;

enum Outcome { NO_FACTOR, ACCEPTED, LOWER_POINT };

struct Search {
  const double* forces;
  const double* strength;
  const TSV_Input_Record* input;
  TSV_Result_Record* result;
  double lam_lo, U_lo, lam_hi, U_hi;  // lam_hi < 0: no upper point known
  double lam;                         // the accepted factor
};

bool Complete(const TSV_Result_Record* r) { return (r->Status & 0xF) == 0xF; }
bool In_Window(double U) { return U >= WINDOW_LO && U <= WINDOW_HI; }

// Evaluates the forces times λ into the result; returns the current utilisation.
double Trial(Search& s, double lam) {
  TSV_Residual_Context c = {s.forces, s.strength, s.input, s.result, TARGET};
  int error = 0;
  Calc_TSV_Residual(&c, &error, lam);
  return Get_TSV_Current_Utilisation(s.result);
}

Outcome Interpolate(Search& s) {
  for (int i = 0; i < MAX_TRIALS; ++i) {
    double t = std::clamp((1 - s.U_lo) / (s.U_hi - s.U_lo), 0.02, 0.98);
    double lam = s.lam_lo + t * (s.lam_hi - s.lam_lo);
    double a = std::min(s.lam_lo, s.lam_hi), b = std::max(s.lam_lo, s.lam_hi);
    if (!(lam > a && lam < b)) lam = (s.lam_lo + s.lam_hi) / 2;
    double U = Trial(s, lam);
    if (!Complete(s.result) || U <= s.U_lo || U >= s.U_hi) return LOWER_POINT;
    if (U <= 1) s.lam_lo = lam, s.U_lo = U;
    else s.lam_hi = lam, s.U_hi = U;
    if (In_Window(s.U_lo)) {
      s.lam = s.lam_lo;
      return ACCEPTED;
    }
  }
  return LOWER_POINT;
}

// Brent's method (zbrent) on U(λ) - 0.9975 between the lower and the upper point.
Outcome Bracket(Search& s) {
  if ((s.U_lo - TARGET) * (s.U_hi - TARGET) > 0) return Interpolate(s);
  TSV_Residual_Context ctx = {s.forces, s.strength, s.input, s.result, TARGET};
  double a = s.lam_lo, b = s.lam_hi, c = b, d = 0, e = 0;
  double fa = s.U_lo - TARGET, fb = s.U_hi - TARGET, fc = fb;
  for (int iter = 0; iter < MAX_TRIALS; ++iter) {
    if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) c = a, fc = fa, e = d = b - a;
    if (std::fabs(fc) < std::fabs(fb)) a = b, b = c, c = a, fa = fb, fb = fc, fc = fa;
    double tol = 2e-12 * std::fabs(b) + 5e-13, xm = 0.5 * (c - b);
    if (std::fabs(xm) <= tol) return Interpolate(s);
    if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
      double p, q, r, t = fb / fa;
      if (a == c) {
        p = 2 * xm * t, q = 1 - t;
      } else {
        q = fa / fc, r = fb / fc;
        p = t * (2 * xm * q * (q - r) - (b - a) * (r - 1));
        q = (q - 1) * (r - 1) * (t - 1);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      if (2 * p < std::min(3 * xm * q - std::fabs(tol * q), std::fabs(e * q))) e = d, d = p / q;
      else d = xm, e = d;
    } else {
      d = xm, e = d;
    }
    a = b, fa = fb;
    b += std::fabs(d) > tol ? d : (xm >= 0 ? tol : -tol);
    int error = 0;
    fb = Calc_TSV_Residual(&ctx, &error, b);
    if (error) return Interpolate(s);
    if (std::fabs(fb) <= TARGET_TOL && In_Window(fb + TARGET)) {
      s.lam = b;
      return ACCEPTED;
    }
  }
  return Interpolate(s);
}

Outcome Increase(Search& s, double lam, double U) {
  for (int i = 0; i < MAX_TRIALS; ++i) {
    if (s.lam_hi >= 0) lam = (s.lam_lo + s.lam_hi) / 2;
    else lam = (U > 0 && 1 / U > lam) ? 1.1 / U : 2 * lam;
    U = Trial(s, lam);
    if (U > 1) {
      s.lam_hi = lam;
      if (Complete(s.result)) {
        s.U_hi = U;
        return Bracket(s);
      }
    } else if (U > s.U_lo) {
      if (U >= WINDOW_LO) {
        s.lam = lam;
        return ACCEPTED;
      }
      s.lam_lo = lam, s.U_lo = U;
    }
  }
  return LOWER_POINT;
}

Outcome Decrease(Search& s, double U_d) {
  double lam = 1, U = U_d;
  for (int i = 0; i < MAX_TRIALS; ++i) {
    lam = (U > 0 && lam > 1 / U) ? 0.9 / U : lam * 0.5;
    U = Trial(s, lam);
    if (U <= 1) {
      if (U >= WINDOW_LO) {
        s.lam = lam;
        return ACCEPTED;
      }
      s.lam_lo = lam, s.U_lo = U;
      return s.lam_hi >= 0 ? Bracket(s) : Increase(s, lam, U);
    }
    // Without an upper point from the given forces (U_hi = -1) no trial of this loop becomes one.
    if (Complete(s.result) && U < s.U_hi) s.lam_hi = lam, s.U_hi = U;
  }
  return NO_FACTOR;
}

void Merge(TSV_Result_Record* r, Outcome outcome, double lam) {
  if (outcome == NO_FACTOR || lam <= 0) return;
  double inv = 1 / lam;
  bool valid = (r->Status & TSV_U_VALID) != 0;
  if (outcome == LOWER_POINT) {
    if (valid) r->U = std::max(r->U, inv);
    return;
  }
  if (!valid) {
    if (inv > 1) r->U = inv, r->Status |= TSV_U_VALID;
  } else if (r->U <= 1) {
    r->U = std::max(r->U, inv);
  } else if (inv > 1) {
    r->U = inv;
  }
}

}  // namespace

int Solve_TSV(const double* forces, const double* strength, const TSV_Input_Record* input, TSV_Result_Record* result) {
  if (!result) return 0;
  Calc_TSV_Utilisation(forces, strength, input, result, nullptr);
  if (!strength || !input) return 1;
  double U_d = Get_TSV_Current_Utilisation(result);
  if (U_d <= 0.005 || input->Kind == TSV_KIND_RECTANGLE || In_Window(U_d)) return 1;
  Search s = {forces, strength, input, result, 1.0, U_d, -1.0, -1.0, 0.0};
  Outcome outcome;
  if (U_d > 1) {
    if (Complete(result)) s.lam_hi = 1, s.U_hi = U_d;
    outcome = Decrease(s, U_d);
  } else {
    outcome = Increase(s, 1.0, U_d);
  }
  if (outcome == LOWER_POINT) s.lam = s.lam_lo;
  Calc_TSV_Utilisation(forces, strength, input, result, nullptr);
  Merge(result, outcome, s.lam);
  // A diagnostic of the method, not a message of the program: standard error, as the engine's others.
  if (result->U > 990000) std::fputs("tsv: result->U > 0.99e6\n", stderr);
  return 1;
}
