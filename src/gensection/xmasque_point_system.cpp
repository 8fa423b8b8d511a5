// Residual functions of the two-parameter limit solve: the ultimate strain state (t, angle)
// whose forces point along the target, with finite-difference Jacobians and a step limit.
#include <algorithm>
#include <cmath>

#include "gensection/xmasque_plane_util.h"

using namespace xmasque_detail;

namespace {

// Supplies a nonlinear solver with residuals, Jacobians and limited steps for the unknowns t and
// angle. Each request computes the ultimate forces for the state and turns them into two
// residuals, either by projection on basis vectors or as weighted angles to the target. Section,
// target, scales, tolerance and counter come from the shared context, which must be filled before
// a solve, so two solves cannot run on it at once.
XMASQUE_Solver_Context& C = XMASQUE_Context;

typedef void (*Transform)(double t, double* forces, double* r);

bool Residuals_At(double t, double angle, double* r, Transform transform) {
  double F[4];
  // The state record takes the angle first, whereas the solver's vector has t first.
  XMASQUE_Ultimate_State st{angle, t};
  if (C.Counting) ++C.Eval_Count;
  if (!Calc_XMASQUE_Ultimate_Forces(C.Section, &st, C.Param, F)) return false;
  transform(t, F, r);
  return true;
}

void Project(double t, double* F, double* r) { Project_XMASQUE_Point_Forces(t, F, r); }
void Angles(double, double* F, double* r) { Angle_XMASQUE_Point_Forces(F, r); }

// Step limit: at most d in t (less near the ends of the range) and 0.35 rad in the angle.
void Limit_Step(const double* x, double* p) {
  // Near the ends the limit is half the distance to 0 or 33, kept within 0.5 to 2: t = 2 gives 1,
  // t = 0.5 gives 0.5, t = 31 gives 1.
  double t = x[0], d = 2;
  if (t <= 3) d = std::clamp(std::fabs(t) / 2, 0.5, 2.0);
  else if (t >= 30) d = std::clamp(std::fabs(33 - t) / 2, 0.5, 2.0);
  // Tests the step against an ellipse; 20/7 is 1/0.35. Both parts are divided by the same factor,
  // which keeps the direction: a step of (4, 0) with d = 2 becomes (2, 0).
  double q = (p[0] / d) * (p[0] / d) + (p[1] * 20 / 7) * (p[1] * 20 / 7);
  if (q > 1) {
    double s = std::sqrt(q);
    p[0] /= s, p[1] /= s;
  }
}

void Request_1(double* x, double* fvec, int* iflag, Transform transform) {
  if (!Residuals_At(x[0], x[1], fvec, transform)) {
    fvec[0] = fvec[1] = 0;
    return;
  }
  if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= C.Tol_Sq) *iflag = -1;
}

}  // namespace

void Project_XMASQUE_Point_Forces(double t, double* F, double* r) {
  Move_To_Reference(F, C.Ref_Y, C.Ref_Z);
  double len = Norm(F, 3);
  if (len > 0) {
    for (int i = 0; i < 3; ++i) F[i] /= len;
  } else {
    // A zero force has no direction, so a pure axial unit force stands in, with its sign chosen by
    // the half of the t range.
    F[0] = t < 16 ? -1 : 1, F[1] = F[2] = 0;
  }
  r[0] = Dot(F, C.Basis + 12, 3);
  r[1] = Dot(F, C.Basis + 8, 3);
}

void Angle_XMASQUE_Point_Forces(double* F, double* r) {
  Move_To_Reference(F, C.Ref_Y, C.Ref_Z);
  F[0] *= C.Scale_N, F[1] *= C.Scale_My, F[2] *= C.Scale_Mz, F[3] *= C.Scale_4;
  // With r null the function only moves and scales the forces in place.
  if (!r) return;
  const double* T = C.Target;
  double m = std::hypot(F[1], F[2]);
  // atan2 of cross and dot product gives a signed angle without dividing. For T[0] = 0,
  // Target_Moment = 1, F[0] = 1 and m = 1 it is π/4 before weighting.
  r[0] = std::atan2(C.Target_Moment * F[0] - m * T[0], T[0] * F[0] + C.Target_Moment * m) * C.Weight_B;
  r[1] = std::atan2(T[1] * F[2] - F[1] * T[2], T[1] * F[1] + T[2] * F[2]) * C.Weight_A;
}

void Eval_XMASQUE_Point_System(int*, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  if (*iflag == 3) {
    Limit_Step(x, fvec);
    return;
  }
  if (*iflag != 1 && *iflag != 2) return;
  if (!C.Started) Build_XMASQUE_Target_Basis(C.Target);
  if (*iflag == 1) {
    Request_1(x, fvec, iflag, Project);
    return;
  }
  int ld = *ldfjac;
  // Zeroed first, so a failed evaluation leaves its column at zero. Storage is by column: t at 0,
  // angle at ld.
  fjac[0] = fjac[1] = fjac[ld] = fjac[ld + 1] = 0;
  double r0[2], r1[2], r2[2], r3[2];
  if (!Residuals_At(x[0], x[1], r0, Project) || !Residuals_At(x[0] - 0.001, x[1], r1, Project)) return;
  fjac[0] = (r0[0] - r1[0]) * 1000, fjac[1] = (r0[1] - r1[1]) * 1000;
  if (!Residuals_At(x[0], x[1] - 0.001, r2, Project) || !Residuals_At(x[0], x[1] + 0.001, r3, Project)) return;
  // Central difference over 0.002, hence the factor 500; the t column is one-sided over 0.001.
  fjac[ld] = (r3[0] - r2[0]) * 500, fjac[ld + 1] = (r3[1] - r2[1]) * 500;
}

void Eval_XMASQUE_Point_System_Angles(int*, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  if (*iflag == 3) {
    Limit_Step(x, fvec);
    return;
  }
  if (*iflag == 1) {
    Request_1(x, fvec, iflag, Angles);
    return;
  }
  if (*iflag != 2) return;
  int ld = *ldfjac;
  fjac[0] = fjac[1] = fjac[ld] = fjac[ld + 1] = 0;
  double r0[2], r1[2], r2[2];
  if (!Residuals_At(x[0], x[1], r0, Angles) || !Residuals_At(x[0] - 0.0001, x[1], r1, Angles)) return;
  fjac[0] = (r0[0] - r1[0]) * 10000, fjac[1] = (r0[1] - r1[1]) * 10000;
  if (!Residuals_At(x[0], x[1] + 0.0001, r2, Angles)) return;
  // Forward difference that reuses r0, so this variant needs three force evaluations instead of
  // four.
  fjac[ld] = (r2[0] - r0[0]) * 10000, fjac[ld + 1] = (r2[1] - r0[1]) * 10000;
}
