// Equilibrium solvers: the strain plane that carries given forces (three or four unknowns,
// scaled residuals about the centroid) and the ultimate strain state (t, angle) in the direction
// of given forces.
#include <algorithm>
#include <cmath>

#include "gensection/nonlinear_solver.h"
#include "gensection/xmasque_plane_util.h"

using namespace xmasque_detail;

namespace {

// The solver callbacks read their inputs from this one global object, so one solve must finish
// before the next starts, and two threads must not solve at the same time.
XMASQUE_Solver_Context& C = XMASQUE_Context;

// Forces of a plane in the scaled, moved form that is compared with the target.
void Scale_Forces(const double* F, double* out, int n) {
  out[0] = C.Scale_N * F[0];
  // Moments are moved to (Ref_Y, Ref_Z) before scaling, with My = ∫σz and Mz = -∫σy. For example,
  // N = 100 acting at y = 0.5 has Mz = -50, and with Ref_Y = 0.5 the moved moment is -50 + 0.5 ·
  // 100 = 0.
  out[1] = C.Scale_My * (F[1] - C.Ref_Z * F[0]);
  out[2] = C.Scale_Mz * (F[2] + C.Ref_Y * F[0]);
  if (n > 3) out[3] = C.Scale_4 * F[3];
}

// An iflag of 1 asks for the residuals and 2 for the Jacobian; other values leave the arrays
// untouched. Setting iflag to -1 tells the solver that the squared residual norm is within Tol_Sq.
void Eval_Plane_System(int n, double* x, double* fvec, double* fjac, int ld, int* iflag) {
  if (*iflag != 1 && *iflag != 2) return;
  XMASQUE_Polar_Plane p = Plane_From_Unknowns(x, n);
  if (*iflag == 1) {
    if (C.Counting) ++C.Eval_Count;
    double F[4];
    if (!Calc_XMASQUE_Section_Forces(C.Section, &p, C.Param, F)) {
      for (int i = 0; i < n; ++i) fvec[i] = 0;
      return;
    }
    Scale_Forces(F, fvec, n);
    double sum = 0;
    for (int i = 0; i < n; ++i) {
      fvec[i] -= C.Target[i];
      sum += fvec[i] * fvec[i];
    }
    if (sum <= C.Tol_Sq) *iflag = -1;
    return;
  }
  if (n == 3 && C.Counting) ++C.Jac_Count;
  // Cleared first, so that a failed response leaves a zero matrix instead of old entries.
  for (int i = 0; i < ld * n; ++i) fjac[i] = 0;
  XMASQUE_Response_Record r;
  if (!Calc_XMASQUE_Section_Response(C.Section, &p, C.Param, &r)) return;
  for (int j = 0; j < n; ++j) {
    double col[4];
    Scale_Forces(r.Tangent[j], col, n);
    // Row j of the tangent holds the derivatives of the forces by plane parameter j. Scale_Forces
    // is linear, so it turns them into derivatives of the residuals, stored as column j. The sign
    // flip of column 0 has to match the sign with which Plane_From_Unknowns reads x[0].
    for (int i = 0; i < n; ++i) fjac[i + j * ld] = (j == 0 ? -1 : 1) * col[i];
  }
}

}  // namespace

void Eval_XMASQUE_Plane_System3(int*, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  Eval_Plane_System(3, x, fvec, fjac, *ldfjac, iflag);
}

void Eval_XMASQUE_Plane_System4(int*, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  Eval_Plane_System(4, x, fvec, fjac, *ldfjac, iflag);
}

// Returns 1 only for Status 0. Flag bit 0 skips the estimate, and result->Plane must then hold the
// start plane on entry.
int Solve_XMASQUE_Plane_For_Forces(XMASQUE_Section_Record* section, const double* forces,
                                   const XMASQUE_Solver_Tolerance* tolerance, double val,
                                   XMASQUE_Plane_Solution_Record* result, int flags) {
  if (!section || !forces || !result) return 0;
  XMASQUE_Solver_Tolerance t = tolerance ? *tolerance : XMASQUE_Solver_Tolerance{0.0001, 100};
  double target[4] = {forces[0], forces[1], forces[2], forces[3]};
  C.Tol_Sq = t.Tol * t.Tol;
  C.Param = val;
  C.Target = target;
  C.Section = section;
  XMASQUE_Section_Values V;
  Calc_XMASQUE_Section_Values(section, XMASQUE_SELECT_ALL, 1, &V);
  C.Ref_Y = V.Y_C, C.Ref_Z = V.Z_C;
  Set_XMASQUE_Force_Scales(forces);
  // Needs the reference point and the scales set just above. C.Target already points at this
  // array, so the residuals see the scaled values.
  Scale_Forces(forces, target, 4);
  if (!(flags & 1)) Estimate_XMASQUE_Plane_Start(forces, &result->Plane);
  // The work length n(n + 13)/2 is 24 for three unknowns and 34 for four, which is the size of wa.
  int n = Has_XMASQUE_Active_Offsets(section) ? 4 : 3, ld = n, lwa = n * (n + 13) / 2, info = 0, it = 0;
  double x[4], fvec[4] = {0, 0, 0, 0}, fjac[16], wa[34], xtol = 0.001 * t.Tol;
  Unknowns_From_Plane(result->Plane, x, n);
  Solve_Nonlinear_System(n == 4 ? Eval_XMASQUE_Plane_System4 : Eval_XMASQUE_Plane_System3, &n, x, fvec, fjac, &ld,
                         &xtol, &t.Max_Iterations, &info, wa, &lwa, &it);
  result->Plane = Reported_Plane(x, n);
  result->Residual = Norm(fvec, n);
  result->Iterations = it;
  // An info of -1, the value the residual function sets on reaching the tolerance, becomes Status
  // 0.
  result->Status = info + 1;
  // The target is a local array, so the context must not keep its address after the return.
  C.Target = nullptr;
  C.Section = nullptr;
  return result->Status == 0 ? 1 : 0;
}

int Solve_XMASQUE_Limit_Point(XMASQUE_Section_Record* section, const double* forces,
                              const XMASQUE_Solver_Tolerance* tolerance, double val, const double* scales, double y_r,
                              double z_r, XMASQUE_Limit_Point_Record* result, int flags) {
  if (!section || !forces || !result) return 0;
  XMASQUE_Solver_Tolerance t = tolerance ? *tolerance : XMASQUE_Solver_Tolerance{0.0001, 100};
  // The forces as passed are kept for the estimate and the load factor, while target is moved to
  // the reference point.
  double given[4] = {forces[0], forces[1], forces[2], forces[3]};
  double target[4] = {forces[0], forces[1], forces[2], forces[3]};
  C.Param = val;
  C.Tol_Sq = t.Tol * t.Tol;
  C.Section = section;
  C.Target = target;
  C.Scale_N = C.Scale_My = C.Scale_Mz = C.Scale_4 = 1.0;
  C.Weight_A = C.Weight_B = 1.0;
  C.Ref_Y = y_r, C.Ref_Z = z_r;
  if (scales) {
    double m = std::hypot(scales[1], scales[2]);
    C.Scale_N = scales[0] > 0 ? 1 / scales[0] : 1.0;
    // Both moments share one scale, which keeps the direction of the moment vector: scales of 300
    // and 400 give m = 500 and a factor of 0.002.
    C.Scale_My = C.Scale_Mz = m > 0 ? 1 / m : 1.0;
    C.Scale_4 = scales[3] > 0 ? 1 / scales[3] : 1.0;
  }
  if (!(flags & 1)) {
    XMASQUE_Ultimate_State st;
    Estimate_XMASQUE_Limit_Start(section, given, &st, val, y_r, z_r);
    result->Angle = st.Angle, result->T = st.T;
  }
  // The caller's scales serve the start estimate only; the iteration begins with unit scales.
  C.Scale_N = C.Scale_My = C.Scale_Mz = C.Scale_4 = 1.0;
  Move_To_Reference(target, y_r, z_r);
  C.Target_Moment = std::hypot(target[1], target[2]);
  C.Started = 0;
  int n = 2, ld = 2, lwa = 15, info = 0, it = 0;
  double x[2] = {result->T, result->Angle}, fvec[2] = {0, 0}, fjac[4], wa[15], xtol = 0.001 * t.Tol;
  Solve_Nonlinear_System(Eval_XMASQUE_Point_System, &n, x, fvec, fjac, &ld, &xtol, &t.Max_Iterations, &info, wa, &lwa,
                         &it);
  result->Status = info + 1;
  result->Residual = Norm(fvec, 2);
  result->T = x[0];
  result->Angle = Wrap_Angle(x[1]);
  // Forces are evaluated again at the wrapped angle and final T, so that they and the load factor
  // belong to the reported state even when the solver did not converge.
  XMASQUE_Ultimate_State st{result->Angle, result->T};
  Calc_XMASQUE_Ultimate_Forces(section, &st, val, result->Forces);
  result->Load_Factor = Load_Factor(given, result->Forces, 3);
  result->Iterations = it;
  C.Target = nullptr;
  C.Section = nullptr;
  return result->Status == 0 ? 1 : 0;
}
