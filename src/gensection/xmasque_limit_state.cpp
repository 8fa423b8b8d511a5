// Limit state of a section: the factor by which given forces may grow until the section reaches
// a target strain utilisation, with its strain plane. Tried in turn: the limit plane along the
// forces, the two-parameter ultimate state, and a bracketing search on the factor in which each
// trial is an equilibrium solve.
#include <algorithm>
#include <cmath>

#include "gensection/xmasque_plane_util.h"

using namespace xmasque_detail;

namespace {

// What the preparation hands to the solvers: resistances, reference point, pre-scaling.
struct Preparation {
  // The given forces multiplied by C.
  double F[4];
  // Resistance magnitudes per component, none below the size of the unscaled force about the
  // reference point.
  double S[4];
  // Point about which the probed axial state has no moment.
  double Y_R, Z_R;
  // A factor found for F is multiplied by C to apply to the given forces.
  double C;
};

Preparation Prepare(XMASQUE_Section_Record* s, const double* forces, double val) {
  Preparation p{{forces[0], forces[1], forces[2], forces[3]}, {0, 0, 0, 0}, 0, 0, 1.0};
  double* F = p.F;
  double Fu[4];
  XMASQUE_Ultimate_State st{0, F[0] > 0 ? 33.0 : 0.0};
  p.S[0] = std::fabs(F[0]), p.S[3] = std::fabs(F[3]);
  if (Calc_XMASQUE_Ultimate_Forces(s, &st, val, Fu)) {
    // Solves Fu[1] - Z_R * Fu[0] = 0 and Fu[2] + Y_R * Fu[0] = 0. Fu = (-2000, 100, -60) gives Z_R
    // = -0.05 and Y_R = -0.03. A negligible axial force would throw the point far away, so it then
    // stays at the origin.
    if (std::fabs(Fu[0]) > 1e-6 * std::hypot(Fu[1], Fu[2])) p.Y_R = -Fu[2] / Fu[0], p.Z_R = Fu[1] / Fu[0];
    p.S[0] = std::fmax(p.S[0], std::fabs(Fu[0]));
    p.S[3] = std::fmax(p.S[3], std::fabs(Fu[3]));
  }
  if (Has_XMASQUE_Active_Offsets(s)) {
    XMASQUE_Polar_Plane q{0, 0, 0, F[3] < 0 ? 10.0 : -10.0};
    double u;
    // Brings the pure offset plane to utilisation 1, so its fourth force can serve as a
    // resistance.
    if (Utilisation_Of(s, q, &u) && u > 0) q.X4 /= u;
    double Fq[4];
    if (Calc_XMASQUE_Section_Forces(s, &q, val, Fq)) p.S[3] = std::fmax(p.S[3], std::fabs(Fq[3]));
  }
  double My = F[1] - p.Z_R * F[0], Mz = F[2] + p.Y_R * F[0];
  p.S[1] = std::fabs(My), p.S[2] = std::fabs(Mz);
  XMASQUE_Ultimate_State by{My < 0 ? -PI / 2 : PI / 2, 12}, bz{Mz < 0 ? 0 : PI, 12};
  if (Calc_XMASQUE_Ultimate_Forces(s, &by, val, Fu)) p.S[1] = std::fmax(p.S[1], std::fabs(Fu[1] - p.Z_R * Fu[0]));
  if (Calc_XMASQUE_Ultimate_Forces(s, &bz, val, Fu)) p.S[2] = std::fmax(p.S[2], std::fabs(Fu[2] + p.Y_R * Fu[0]));
  // Forces far below the resistances are scaled up first; every factor found is scaled back.
  double len = Norm(F, 4), r = 0.001 * Norm(p.S, 4);
  if (r > len) {
    // Lifts the length of F to a thousandth of the resistance: |S| = 5000 and |F| = 0.5 give r = 5
    // and C = 10. The cap of 1e6 also avoids dividing by a zero length.
    p.C = len * 1e6 > r ? r / len : 1e6;
    if (p.C != 1) for (int i = 0; i < 4; ++i) F[i] *= p.C;
  }
  return p;
}

// One solved trial. In the search, lo holds a utilisation at or below the target and hi one above
// it; Present tells whether the other fields count.
struct Bracket {
  double Lambda = -1, U = -1;
  XMASQUE_Polar_Plane Plane{};
  double Residual = 0;
  bool Present = false;
};

// Start plane of a trial from the brackets; false when none can be given.
bool Trial_Start(const Bracket& lo, const Bracket& hi, double lambda, XMASQUE_Polar_Plane* p) {
  if (lo.Present && hi.Present) {
    // Curvature is interpolated by components because angles wrap: halfway between 170 and -170
    // degrees the components give 180, a plain mean 0.
    double q = (lambda - lo.Lambda) / (hi.Lambda - lo.Lambda);
    double y = (1 - q) * lo.Plane.Kappa * std::cos(lo.Plane.Angle) + q * hi.Plane.Kappa * std::cos(hi.Plane.Angle);
    double z = (1 - q) * lo.Plane.Kappa * std::sin(lo.Plane.Angle) + q * hi.Plane.Kappa * std::sin(hi.Plane.Angle);
    *p = XMASQUE_Polar_Plane{(y != 0 || z != 0) ? std::atan2(z, y) : 0, (1 - q) * lo.Plane.Eps0 + q * hi.Plane.Eps0,
                             std::hypot(y, z), (1 - q) * lo.Plane.X4 + q * hi.Plane.X4};
    return true;
  }
  const Bracket* b = (lo.Present && lo.Lambda > 0) ? &lo : (hi.Present && hi.Lambda > 0) ? &hi : nullptr;
  if (!b) return false;
  // With one usable bracket the plane is scaled in proportion to the factor, which needs a
  // positive Lambda to divide by.
  double f = lambda / b->Lambda;
  *p = XMASQUE_Polar_Plane{b->Plane.Angle, b->Plane.Eps0 * f, b->Plane.Kappa * f, b->Plane.X4 * f};
  return true;
}

}  // namespace

// Each stage runs when the one before gives no accepted result, and total sums their iterations.
// In flags, bit 1 supplies a start plane, bit 2 ends after the limit plane, and bit 4 skips just
// the ultimate state.
int Calc_XMASQUE_Limit_State(XMASQUE_Section_Record* section, const double* forces, double val,
                             const XMASQUE_Solver_Tolerance* tolerance, XMASQUE_Limit_State_Record* result, int flags,
                             double target) {
  if (!section || !forces || !result) return 0;
  result->Load_Factor = -1.0;
  // Forces without direction have no limit state: nothing to scale, nothing to bracket.
  if (forces[0] == 0 && forces[1] == 0 && forces[2] == 0 && forces[3] == 0) {
    result->Status = 1;
    result->Iterations = 0;
    return 0;
  }
  Preparation p = Prepare(section, forces, val);
  const double* F = p.F;
  int ok = Solve_XMASQUE_Limit_Plane(section, F, tolerance, val, p.S, p.Y_R, p.Z_R, result, flags, target);
  // The direction residuals also vanish for forces exactly opposite to F, so convergence alone is
  // not enough: the factor must not be negative.
  if (ok && result->Load_Factor >= 0) {
    result->Load_Factor *= p.C;
    return 1;
  }
  double lambda = 1, limit = 0.1;
  // A near miss still helps: a factor of 3.2 with residual 0.04 starts the search at 1.6, and the
  // next stage may replace that only with a residual below 0.04.
  if (!ok && result->Load_Factor > 0 && result->Residual < 0.1) lambda = result->Load_Factor / 2, limit = result->Residual;
  int total = result->Iterations;
  if (!(flags & 6)) {
    XMASQUE_Limit_Point_Record lp{};
    lp.Status = 1;
    int lp_ok = Solve_XMASQUE_Limit_Point(section, F, tolerance, val, p.S, p.Y_R, p.Z_R, &lp, flags & ~1);
    total += lp.Iterations;
    if (lp_ok && lp.Load_Factor >= 0) {
      XMASQUE_Ultimate_State st{lp.Angle, lp.T};
      XMASQUE_Polar_Plane plane;
      double u;
      if (Calc_XMASQUE_Ultimate_Plane(section, &st, &plane) && Utilisation_Of(section, plane, &u) &&
          std::fabs(u - 1) <= 0.001) {
        result->Plane = plane;
        std::copy(lp.Forces, lp.Forces + 4, result->Forces);
        result->Residual = lp.Residual;
        result->Iterations = total;
        result->Load_Factor = p.C * lp.Load_Factor;
        result->Utilisation = u;
        result->Status = 0;
        return 1;
      }
    } else if (!lp_ok && lp.Load_Factor > 0 && lp.Residual < limit) {
      lambda = lp.Load_Factor / 2;
    }
  }
  if (flags & 2) {
    result->Iterations = total;
    result->Load_Factor *= p.C;
    return 0;
  }
  Bracket lo, hi;
  bool near = false, start = false;
  for (int trial = 0; trial < 100; ++trial) {
    double trial_forces[4] = {lambda * F[0], lambda * F[1], lambda * F[2], lambda * F[3]};
    XMASQUE_Plane_Solution_Record ps{};
    bool given = start && Trial_Start(lo, hi, lambda, &ps.Plane);
    int solved = Solve_XMASQUE_Plane_For_Forces(section, trial_forces, tolerance, val, &ps, given ? 1 : 0);
    total += ps.Iterations;
    if (!solved) {
      // No equilibrium found: fall back three quarters of the way to lo, so 3 with lo at 1 becomes
      // 1.5. Without lo the factor is quartered.
      lambda = 0.25 * lambda + (lo.Present ? 0.75 * lo.Lambda : 0);
      continue;
    }
    double u;
    if (Utilisation_Of(section, ps.Plane, &u)) {
      // True once u is at most four times the target, and kept from then on.
      if (!near && std::fabs(target - u) <= 3 * target) near = true;
      Bracket& b = u > target ? hi : lo;
      b = Bracket{lambda, u, ps.Plane, ps.Residual, true};
      start = true;
    }
    if (near) {
      result->Plane = ps.Plane;
      // Retries the direct solve from this equilibrium plane, hence the added bit 1. It overwrites
      // result, so the search keeps its own state in lo and hi.
      int fine = Solve_XMASQUE_Limit_Plane(section, F, tolerance, val, p.S, p.Y_R, p.Z_R, result, flags | 1, target);
      total += result->Iterations;
      if (fine && result->Load_Factor >= 0) {
        result->Iterations = total;
        result->Load_Factor *= p.C;
        return 1;
      }
    }
    if (lo.Present && hi.Present) {
      // Stops when the factors differ by under 1% of the lower one or lo is within 1% of the
      // target utilisation.
      if (hi.Lambda - lo.Lambda < 0.01 * lo.Lambda || target - lo.U < 0.01 * target) break;
      // Linear interpolation on utilisation: lo (1, 0.6) and hi (2, 1.4) with target 1 give q =
      // 0.5 and a factor of 1.5.
      double q = (target - lo.U) / (hi.U - lo.U);
      lambda = q * hi.Lambda + (1 - q) * lo.Lambda;
    } else if (lo.Present) {
      // A utilisation of 0 gives no ratio to extrapolate by: grow the factor instead.
      double next = lo.U > 0 ? lo.Lambda * target / lo.U : 0;
      lambda = next > lambda ? next : 1.25 * lambda;
    } else if (hi.Present) {
      // Assumes utilisation grows with the factor: 2 at u = 4 and target 1 gives 0.5. If that
      // would not lower the factor, it shrinks by a quarter.
      double next = hi.Lambda * target / hi.U;
      lambda = next < lambda ? next : 0.75 * lambda;
    } else {
      // Solved, but no utilisation has been obtained yet, so there is nothing to interpolate.
      lambda *= 2;
    }
  }
  result->Iterations = total;
  if (!lo.Present) {
    result->Load_Factor *= p.C;
    return 0;
  }
  // The lower bracket is reported, so the utilisation does not exceed the target.
  result->Plane = lo.Plane;
  Calc_XMASQUE_Section_Forces(section, &lo.Plane, val, result->Forces);
  double ff = Dot(F, F, 4);
  // Projects the plane's actual forces onto F, so the factor matches the reported forces instead
  // of the trial's Lambda.
  result->Load_Factor = (ff != 0 ? Dot(F, result->Forces, 4) / ff : 0) * p.C;
  result->Status = 0;
  result->Residual = lo.Residual;
  result->Utilisation = lo.U;
  return 1;
}

int Calc_XMASQUE_Limit_State_Unit(XMASQUE_Section_Record* section, const double* forces, double val,
                                  const XMASQUE_Solver_Tolerance* tolerance, XMASQUE_Limit_State_Record* result,
                                  int flags) {
  return Calc_XMASQUE_Limit_State(section, forces, val, tolerance, result, flags, 1.0);
}

// Runs the two-parameter solve alone, with the same preparation. The factor is scaled back on
// failure too, so it refers to the given forces either way.
int Calc_XMASQUE_Limit_Point(XMASQUE_Section_Record* section, const double* forces, double val,
                             const XMASQUE_Solver_Tolerance* tolerance, XMASQUE_Limit_Point_Record* result, int flags) {
  if (!section || !forces || !result) return 0;
  Preparation p = Prepare(section, forces, val);
  result->Status = 1;
  int ok = Solve_XMASQUE_Limit_Point(section, p.F, tolerance, val, p.S, p.Y_R, p.Z_R, result, flags);
  result->Load_Factor *= p.C;
  return ok;
}

void XMASQUE_Limit_State_Nop() {}
