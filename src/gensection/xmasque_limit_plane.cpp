// Limit plane along given forces: the strain plane at which the section reaches a target strain
// utilisation while its forces point along the target, solved for (eps0, ky, kz[, x4]) with the
// direction residuals in an orthonormal basis around the target and the utilisation residual.
#include <algorithm>
#include <cmath>

#include "gensection/nonlinear_solver.h"
#include "gensection/xmasque_plane_util.h"

using namespace xmasque_detail;

namespace {

// Finds the strain plane by a root search whose callbacks take no section or target, so these, the
// reference point, the tolerance and the basis travel in the shared context C. A solve fills C,
// gets a start plane by probing ultimate states or takes the caller's, then lets the solver call
// back for residuals or their Jacobian. Clearing C.Started makes the first evaluation build the
// direction basis. A solve overwrites C and ends by clearing its section and target pointers, so
// two solves on C must not overlap.
XMASQUE_Solver_Context& C = XMASQUE_Context;

// Falling back to the target makes the utilisation residual zero, so a plane without a utilisation
// is judged by direction alone.
double Util_Or_Target(const XMASQUE_Polar_Plane& p) {
  double u;
  return Utilisation_Of(C.Section, p, &u) ? u : C.Target_Util;
}

// iflag picks the job: 1 fills fvec, 2 fills fjac, other values change nothing. The Jacobian pass
// nudges entries of x and restores them.
void Eval_Limit_System(int n, double* x, double* fvec, double* fjac, int ld, int* iflag) {
  if (*iflag != 1 && *iflag != 2) return;
  if (!C.Started) Build_XMASQUE_Target_Basis(C.Target);
  XMASQUE_Polar_Plane p = Plane_From_Unknowns(x, n);
  if (n < 4) p.X4 = 0;
  double u = Util_Or_Target(p);
  double F[4] = {0, 0, 0, 0};
  if (C.Counting) ++(*iflag == 1 ? C.Eval_Count : C.Jac_Count);
  Calc_XMASQUE_Section_Forces(C.Section, &p, C.Param, F);
  Move_To_Reference(F, C.Ref_Y, C.Ref_Z);
  int m = n < 4 ? 3 : 4;  // force components taking part
  double len = Norm(F, m), Fh[4] = {0, 0, 0, 0}, s = 1;
  if (len > 0) {
    for (int i = 0; i < m; ++i) Fh[i] = F[i] / len;
    s = 1 / len;
  } else {
    // Zero force has no direction, so a unit axial force with the sign of Eps0 stands in and s
    // stays 1.
    Fh[0] = p.Eps0 < 0 ? -1 : 1;
  }
  const double* b3 = C.Basis + 12;
  const double* b2 = C.Basis + 8;
  const double* b1 = C.Basis + 4;
  const double* dirs[3] = {b3, b2, b1};
  // With three unknowns just b3 and b2 are tested. If the target's fourth component is zero, b1 is
  // the fourth axis, so no direction among the first three is lost.
  int nd = n - 1;  // direction residuals
  if (*iflag == 1) {
    double sum = 0;
    for (int i = 0; i < nd; ++i) {
      fvec[i] = Dot(Fh, dirs[i], m);
      sum += fvec[i] * fvec[i];
    }
    fvec[nd] = C.Target_Util - u;
    sum += fvec[nd] * fvec[nd];
    // Convergence is reported through iflag; the solve counts the resulting info of -1 as its one
    // success.
    if (sum <= C.Tol_Sq) *iflag = -1;
    return;
  }
  for (int i = 0; i < ld * n; ++i) fjac[i] = 0;
  XMASQUE_Response_Record r;
  if (!Calc_XMASQUE_Section_Response(C.Section, &p, C.Param, &r)) return;
  for (int j = 0; j < n; ++j) {
    double dF[4];
    for (int c = 0; c < 4; ++c) dF[c] = (j == 0 ? -1 : 1) * r.Tangent[j][c];
    Move_To_Reference(dF, C.Ref_Y, C.Ref_Z);
    double fd = Dot(Fh, dF, m);
    // Derivative of F/|F|: the part of dF along Fh changes length but not direction, so it is
    // removed before scaling by 1/|F|. Storage is by columns, row i for the residual and column j
    // for the unknown.
    for (int i = 0; i < nd; ++i) fjac[i + j * ld] = (Dot(dirs[i], dF, m) - Dot(Fh, dirs[i], m) * fd) * s;
    double xs = x[j];
    x[j] = xs - 0.001;
    double u_lo = Util_Or_Target(Plane_From_Unknowns(x, n));
    x[j] = xs + 0.001;
    double u_hi = Util_Or_Target(Plane_From_Unknowns(x, n));
    x[j] = xs;
    // Central difference of target minus u over a width of 0.002, hence the factor 500 and the
    // reversed order: u going from 0.50 to 0.52 gives -10.
    fjac[nd + j * ld] = (u_lo - u_hi) * 500;
  }
}

XMASQUE_Polar_Plane Scaled(const XMASQUE_Polar_Plane& p, double f) {
  return XMASQUE_Polar_Plane{p.Angle, p.Eps0 * f, p.Kappa * f, p.X4 * f};
}

// Pre-iteration of the four-unknown form: a least-squares blend of a pure offset plane and the
// current start, each scaled to the target utilisation.
void Pre_Iterate(XMASQUE_Section_Record* s, const double* target, double factor, XMASQUE_Polar_Plane* R) {
  XMASQUE_Polar_Plane P1{0, 0, 0, target[3] > 0 ? -10.0 : 10.0};
  double u1;
  // Scales the offset to the target utilisation: with u1 = 2.5 and a target of 1, an X4 of 10
  // becomes 4.
  if (Utilisation_Of(s, P1, &u1) && u1 > 0) P1.X4 *= C.Target_Util / u1;
  double F1[4], F2[4];
  Calc_XMASQUE_Section_Forces(s, &P1, factor, F1);
  for (int pass = 0; pass < 10; ++pass) {
    double u;
    if (!Utilisation_Of(s, *R, &u) || u <= 0) return;
    XMASQUE_Polar_Plane P2 = Scaled(*R, C.Target_Util / u);
    Calc_XMASQUE_Section_Forces(s, &P2, factor, F2);
    double f11 = Dot(F1, F1, 4), f22 = Dot(F2, F2, 4), f12 = Dot(F1, F2, 4);
    double d = f11 * f22 - f12 * f12;
    // A zero determinant means parallel force vectors and no unique blend; R keeps the plane of
    // the previous pass.
    if (d == 0) return;
    // Solves the 2x2 normal equations for a*F1 + b*F2 closest to the target.
    double a = (f22 * Dot(F1, target, 4) - f12 * Dot(F2, target, 4)) / d;
    double b = (f11 * Dot(F2, target, 4) - f12 * Dot(F1, target, 4)) / d;
    XMASQUE_Polar_Plane A = Scaled(P1, a), B = Scaled(P2, b);
    Add_XMASQUE_Polar_Planes(&A, &B, R);
    // From the second pass on, the blend is between the two latest scaled planes, no longer the
    // pure offset plane.
    P1 = P2;
    std::copy(F2, F2 + 4, F1);
  }
}

double Cosine(const double* a, const double* b) {
  double na = Norm(a, 3), nb = Norm(b, 3);
  return na > 0 && nb > 0 ? Dot(a, b, 3) / (na * nb) : 0;
}

}  // namespace

void Build_XMASQUE_Target_Basis(const double* target) {
  const double* T = target ? target : C.Target;
  double t[4] = {0, 0, 0, 0};
  double len = T ? Norm(T, 4) : 0;
  if (len > 0) {
    for (int i = 0; i < 4; ++i) t[i] = T[i] / len;
  } else {
    t[0] = 1;
  }
  auto w = [&](int k) { return std::fabs(1 - t[k] * t[k]); };
  // Drops the axis closest to the target, whose projection would be the shortest. For t = (0.6,
  // 0.8, 0, 0) the values w are 0.64, 0.36, 1, 1, so axis 1 goes and axes 0, 2 and 3 are
  // projected.
  int out = 2;
  if (w(3) <= w(out)) out = 3;
  if (w(1) < w(out)) out = 1;
  if (w(0) < w(out)) out = 0;
  double v[3][4];
  int a = 0;
  for (int j = 0; j < 4; ++j) {
    if (j == out) continue;
    for (int i = 0; i < 4; ++i) v[a][i] = (i == j ? 1 : 0) - t[j] * t[i];
    ++a;
  }
  int axis[3];
  for (int j = 0, k = 0; j < 4; ++j)
    if (j != out) axis[k++] = j;
  double b[3][4];  // b3, b2, b1
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < 4; ++i) b[k][i] = v[k][i];
    // Gram-Schmidt: each vector loses its parts along the earlier ones before it is normalised, so
    // the order b3, b2, b1 matters.
    for (int q = 0; q < k; ++q) {
      double d = Dot(b[k], b[q], 4);
      for (int i = 0; i < 4; ++i) b[k][i] -= d * b[q][i];
    }
    double n = Norm(b[k], 4);
    for (int i = 0; i < 4; ++i) b[k][i] = n > 0 ? b[k][i] / n : (i == axis[k] ? 1 : 0);
  }
  std::copy(t, t + 4, C.Basis);
  std::copy(b[2], b[2] + 4, C.Basis + 4);
  std::copy(b[1], b[1] + 4, C.Basis + 8);
  std::copy(b[0], b[0] + 4, C.Basis + 12);
  C.Started = 1;
}

void Eval_XMASQUE_Limit_System4(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  Eval_Limit_System(4, x, fvec, fjac, *ldfjac, iflag);
  (void)n;
}

void Eval_XMASQUE_Limit_System3(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  Eval_Limit_System(3, x, fvec, fjac, *ldfjac, iflag);
  (void)n;
}

int Estimate_XMASQUE_Limit_Start(XMASQUE_Section_Record* section, const double* target, XMASQUE_Ultimate_State* out,
                                 double factor, double ref_y, double ref_z) {
  if (!section || !out || !target) return 0;
  double saved[6] = {C.Ref_Y, C.Ref_Z, C.Scale_N, C.Scale_My, C.Scale_Mz, C.Scale_4};
  C.Ref_Y = ref_y, C.Ref_Z = ref_z;
  double N = target[0], My = target[1] - ref_z * N, Mz = target[2] + ref_y * N, m = std::hypot(My, Mz);
  double t0 = 16;
  if (N != 0 || m != 0) {
    double theta = std::atan2(N, m) * 30 / PI;
    // The axial to moment ratio sets the first parameter: pure bending gives 16, pure negative N
    // gives 16 - 15 = 1, and an angle term above 4 jumps to 20.
    t0 = theta > 4 ? 20 : 16 + theta;
  }
  double a[2] = {Mz < 0 ? 0 : PI, My < 0 ? -PI / 2 : PI / 2};
  double col[2][2] = {{1, 0}, {0, 1}};
  // Probes one ultimate state about each axis and stores moments per unit curvature as a matrix
  // column. A failed probe or zero curvature leaves the unit column, which keeps the system
  // solvable.
  for (int k = 0; k < 2; ++k) {
    XMASQUE_Ultimate_State st{a[k], t0};
    double F[4];
    XMASQUE_Polar_Plane p;
    if (Calc_XMASQUE_Ultimate_Forces(section, &st, factor, F) && Calc_XMASQUE_Ultimate_Plane(section, &st, &p) &&
        p.Kappa != 0) {
      double d = p.Kappa * (k == 0 ? std::cos(a[k]) : std::sin(a[k]));
      col[k][0] = (F[1] - ref_z * F[0]) / d;
      col[k][1] = (F[2] + ref_y * F[0]) / d;
    }
  }
  double p1 = col[0][0], q1 = col[0][1], p2 = col[1][0], q2 = col[1][1];
  double d = p1 * q2 - q1 * p2, angle = 0;
  if (d != 0) {
    // Inverts that matrix by Cramer's rule to get the curvature components for the wanted moments;
    // their direction is the start angle.
    double ka = (q2 * My - p2 * Mz) / d, kb = (p1 * Mz - q1 * My) / d;
    angle = (ka != 0 || kb != 0) ? std::atan2(kb, ka) : 0;
  } else if (m != 0) {
    angle = std::atan2(Mz, My) + PI / 2;
  }
  auto cosine = [&](double t) {
    XMASQUE_Ultimate_State st{angle, t};
    double F[4] = {0, 0, 0, 0};
    Calc_XMASQUE_Ultimate_Forces(section, &st, factor, F);
    return Cosine(target, F);
  };
  double t = t0, c0 = cosine(t0);
  // A cosine of 0.5 or more, within 60 degrees of the target, is good enough. Otherwise t climbs
  // in half steps towards the better neighbour while the cosine keeps rising, staying within 0 to
  // 33.
  if (c0 < 0.5) {
    double step = N > 0 ? 0.5 : -0.5;
    auto inside = [](double v) { return v >= 0 && v <= 33; };
    double c_pref = inside(t0 + step) ? cosine(t0 + step) : c0;
    // -2 lies below any cosine, so a neighbour out of range cannot win.
    double c_opp = inside(t0 - step) ? cosine(t0 - step) : -2;
    double best = c_pref;
    if (c_opp > c_pref) step = -step, best = c_opp;
    if (best > c0) {
      double c = c0;
      while (inside(t + step)) {
        double next = cosine(t + step);
        if (next <= c) break;
        c = next;
        t += step;
      }
    }
  }
  *out = XMASQUE_Ultimate_State{angle, t};
  C.Ref_Y = saved[0], C.Ref_Z = saved[1];
  C.Scale_N = saved[2], C.Scale_My = saved[3], C.Scale_Mz = saved[4], C.Scale_4 = saved[5];
  return 1;
}

int Solve_XMASQUE_Limit_Plane(XMASQUE_Section_Record* section, const double* target,
                              const XMASQUE_Solver_Tolerance* tolerance, double factor, const double*,
                              double ref_y, double ref_z, XMASQUE_Limit_State_Record* result, int flags,
                              double target_util) {
  if (!result) return 0;
  result->Status = 1;
  double saved_util = C.Target_Util;
  C.Target_Util = target_util;
  if (!section || !target) {
    C.Target_Util = saved_util;
    return 0;
  }
  bool four = Has_XMASQUE_Active_Offsets(section);
  double tol = tolerance ? tolerance->Tol : 0.0001;
  int max_it = tolerance ? tolerance->Max_Iterations : 100;
  double moved[4] = {target[0], target[1], target[2], target[3]};
  Move_To_Reference(moved, ref_y, ref_z);
  C.Tol_Sq = tolerance ? tol * tol : 1e-8;
  C.Param = factor;
  C.Section = section;
  C.Started = 0;
  // C holds a pointer to this local array, which is why it is cleared before returning.
  C.Target = moved;
  C.Weight_A = C.Weight_B = 1.0;
  C.Ref_Y = ref_y, C.Ref_Z = ref_z;
  C.Scale_N = C.Scale_My = C.Scale_Mz = C.Scale_4 = 1.0;
  // Bit 1 of flags means result->Plane already holds the start plane and must be kept.
  if (!(flags & 1)) {
    result->Plane = XMASQUE_Polar_Plane{};
    XMASQUE_Ultimate_State st;
    Estimate_XMASQUE_Limit_Start(section, target, &st, factor, ref_y, ref_z);
    XMASQUE_Polar_Plane p;
    if (Calc_XMASQUE_Ultimate_Plane(section, &st, &p)) result->Plane = XMASQUE_Polar_Plane{p.Angle, p.Eps0, p.Kappa, 0};
    if (four && target[3] != 0) Pre_Iterate(section, target, factor, &result->Plane);
  }
  // Workspace length for the solver: n = 4 needs 4 * 17 / 2 = 34, the size of wa; n = 3 needs 24.
  int n = four ? 4 : 3, ld = n, lwa = n * (n + 13) / 2, info = 0, iterations = 0;
  double x[4], fvec[4] = {0, 0, 0, 0}, fjac[16], wa[34], xtol = 0.001 * tol;
  Unknowns_From_Plane(result->Plane, x, n);
  Solve_Nonlinear_System(four ? Eval_XMASQUE_Limit_System4 : Eval_XMASQUE_Limit_System3, &n, x, fvec, fjac, &ld,
                         &xtol, &max_it, &info, wa, &lwa, &iterations);
  result->Plane = Reported_Plane(x, n);
  result->Status = info + 1;
  result->Residual = Norm(fvec, n);
  result->Iterations = iterations;
  Calc_XMASQUE_Section_Forces(section, &result->Plane, factor, result->Forces);
  result->Utilisation = target_util;
  result->Load_Factor = Load_Factor(target, result->Forces, 4);
  C.Target = nullptr;
  C.Section = nullptr;
  C.Target_Util = saved_util;
  return result->Status == 0 ? 1 : 0;
}
