// Plane for given forces with a fallback through the limit state, the required safety factor
// from the reinforcement strain, and the search of the reinforcement factor at which the limit
// state reaches the required safety.
#include <algorithm>
#include <cmath>

#include "gensection/nonlinear_solver.h"
#include "gensection/xmasque_plane_util.h"

using namespace xmasque_detail;

namespace {

// Finds strain planes and reinforcement factors for given forces, with the residual functions
// reading their inputs from the shared context C. A plane that the direct solve misses is tried
// again from scaled-down limit planes. The factor search evaluates the limit state at the upper
// factor, then narrows a bracket by interpolating load factor over required safety minus 1, and
// hands close estimates to a four-unknown Newton solve. Calc_XMASQUE_Required_Factor must fill the
// factor bounds in C before that solve runs, since the residuals clamp the factor to them. C holds
// one solve at a time.
XMASQUE_Solver_Context& C = XMASQUE_Context;

double Steel_Strain(XMASQUE_Section_Record* s, const XMASQUE_Polar_Plane& p) {
  XMASQUE_Strain_Extents x;
  Get_XMASQUE_Strain_Extents(s, &p, &x);
  return x.Max2;
}

// A positive given safety wins; zero or a negative value asks for the one that follows from the
// steel strain of this plane, which therefore changes from plane to plane.
double Safety_For(XMASQUE_Section_Record* s, double safety, const XMASQUE_Polar_Plane& p) {
  return safety > 0 ? safety : Safety_From_XMASQUE_Steel_Strain(Steel_Strain(s, p));
}

double Clamped_Log(double u) { return std::clamp(u, C.Log_Lo, C.Log_Hi); }

// Residuals r0..r2 (scaled forces against safety times the target) and w for the unknowns.
void Factor_Residuals(const double* x, double* r) {
  XMASQUE_Polar_Plane p = Plane_From_Unknowns(x, 3);
  double f = std::exp(Clamped_Log(x[3]));
  // Without a fixed safety gamma is taken anew from the plane of each evaluation, so the force
  // target moves along with the unknowns.
  double gamma = C.Design_Target > 0 ? C.Design_Target : Safety_From_XMASQUE_Steel_Strain(Steel_Strain(C.Section, p));
  double u;
  // A plane without a utilisation counts as exactly at the limit, which makes r[3] zero instead of
  // leaving u unset.
  if (!Utilisation_Of(C.Section, p, &u)) u = 1;
  double F[4] = {0, 0, 0, 0};
  Calc_XMASQUE_Section_Forces(C.Section, &p, f, F);
  double S[3] = {C.Scale_N * F[0], C.Scale_My * (F[1] - C.Ref_Z * F[0]), C.Scale_Mz * (F[2] + C.Ref_Y * F[0])};
  for (int i = 0; i < 3; ++i) r[i] = S[i] - gamma * C.Target[i];
  r[3] = 1 - u;
}

// Curvatures are mixed as vectors because angles cannot be averaged: with q = 0.5, curvature 2 at
// 0° and 2 at 90° give y = z = 1, so 1.414 at 45°.
XMASQUE_Polar_Plane Blend(const XMASQUE_Polar_Plane& a, const XMASQUE_Polar_Plane& b, double q) {
  // q on b, 1 - q on a
  double y = q * b.Kappa * std::cos(b.Angle) + (1 - q) * a.Kappa * std::cos(a.Angle);
  double z = q * b.Kappa * std::sin(b.Angle) + (1 - q) * a.Kappa * std::sin(a.Angle);
  return XMASQUE_Polar_Plane{(y != 0 || z != 0) ? std::atan2(z, y) : 0, q * b.Eps0 + (1 - q) * a.Eps0,
                             std::hypot(y, z), 0};
}

// The four-unknown Newton attempt of the factor search from the result's plane and factor.
void Factor_Solve(XMASQUE_Section_Record* s, const double* forces, const XMASQUE_Design_Request* request,
                  const XMASQUE_Solver_Tolerance* tolerance, XMASQUE_Required_Factor_Record* r) {
  XMASQUE_Solver_Tolerance t = tolerance ? *tolerance : XMASQUE_Solver_Tolerance{0.0001, 100};
  double target[4] = {forces[0], forces[1], forces[2], forces[3]};
  C.Param = 1.0;
  // Borrowed: target lives in this stack frame, so the pointer is cleared before returning. Its
  // values are scaled after the scales are set, because the residuals compare in scaled units.
  C.Target = target;
  C.Section = s;
  C.Design_Target = request->Safety;
  C.Tol_Sq = t.Tol * t.Tol;
  XMASQUE_Section_Values V;
  Calc_XMASQUE_Section_Values(s, XMASQUE_SELECT_ALL, 1, &V);
  C.Ref_Y = V.Y_C, C.Ref_Z = V.Z_C;
  Set_XMASQUE_Force_Scales(forces);
  target[0] = C.Scale_N * forces[0];
  target[1] = C.Scale_My * (forces[1] - C.Ref_Z * forces[0]);
  target[2] = C.Scale_Mz * (forces[2] + C.Ref_Y * forces[0]);
  target[3] = C.Scale_4 * forces[3];
  double x[4], fvec[4] = {0, 0, 0, 0}, fjac[16], wa[34], xtol = 0.001 * t.Tol;
  Unknowns_From_Plane(r->Limit_State.Plane, x, 3);
  // The unknown is ln f, which keeps f positive; a factor of 0 starts from 1e-10, ln about -23.03,
  // as ln 0 is not finite.
  x[3] = std::log(std::clamp(r->Factor, C.Lo, C.Hi) > 0 ? std::clamp(r->Factor, C.Lo, C.Hi) : 1e-10);
  int n = 4, ld = 4, lwa = 34, info = 0, it = 0;
  Solve_Nonlinear_System(Eval_XMASQUE_Factor_System, &n, x, fvec, fjac, &ld, &xtol, &t.Max_Iterations, &info, wa,
                         &lwa, &it);
  XMASQUE_Limit_State_Record& L = r->Limit_State;
  L.Status = info + 1;
  L.Residual = Norm(fvec, 4);
  r->Factor = std::exp(Clamped_Log(x[3]));
  r->Code = 0;
  L.Plane = Reported_Plane(x, 3);
  L.Iterations = it;
  Calc_XMASQUE_Section_Forces(s, &L.Plane, r->Factor, L.Forces);
  double ff = Dot(forces, forces, 3);
  // Projection of the reached forces on the given ones: given (-100, 50, 0) and reached (-175,
  // 87.5, 0) yield 21875 / 12500 = 1.75.
  L.Load_Factor = ff != 0 ? Dot(forces, L.Forces, 3) / ff : 0;
  C.Target = nullptr;
  C.Section = nullptr;
}

// Limit state at a factor, first from the result's plane, then from scratch.
bool Limit_At(XMASQUE_Section_Record* s, const double* forces, double val, const XMASQUE_Solver_Tolerance* tolerance,
              XMASQUE_Limit_State_Record* L) {
  return Calc_XMASQUE_Limit_State(s, forces, val, tolerance, L, 1, 1.0) ||
         Calc_XMASQUE_Limit_State(s, forces, val, tolerance, L, 0, 1.0);
}

}  // namespace

// Linear between the two plateaus and continuous at both ends: 1.5 ‰ gives x = 0.175 and a safety
// of 1.925, while 3 ‰ gives 2.1 - 0.35 = 1.75.
double Safety_From_XMASQUE_Steel_Strain(double eps_s) {
  double x = 0.11666666666666665 * eps_s;
  if (x > 0.3500000000000001) return 1.75;
  if (x < 0) return 2.1;
  return 2.1 - x;
}

int Solve_XMASQUE_Plane_Or_Limit(XMASQUE_Section_Record* section, const double* forces, double val,
                                 const XMASQUE_Solver_Tolerance* tolerance, XMASQUE_Plane_Solution_Record* result,
                                 int flags) {
  if (!result) return 0;
  result->Status = 1;
  if (!section || !forces) return 0;
  if (Solve_XMASQUE_Plane_For_Forces(section, forces, tolerance, val, result, flags)) return 1;
  if (flags & 2) return 0;
  int total = result->Iterations;
  XMASQUE_Limit_State_Record L{};
  int ok = Calc_XMASQUE_Limit_State(section, forces, val, tolerance, &L, 0, 1.0);
  total += L.Iterations;
  if (!ok || L.Load_Factor == 0) {
    result->Iterations = total;
    return 0;
  }
  for (double m : {8.0, 4.0, 2.0, 1.0}) {
    result->Status = 1;
    // Start planes grow from an eighth of the limit plane scaled to load factor 1 up to that plane
    // itself: a load factor of 2 gives g = 1/16, 1/8, 1/4, 1/2. A load factor of 0 was turned away
    // above, as it would divide by zero.
    double g = 1 / (L.Load_Factor * m);
    result->Plane = XMASQUE_Polar_Plane{L.Plane.Angle, L.Plane.Eps0 * g, L.Plane.Kappa * g, L.Plane.X4 * g};
    // Group evaluation multiplies law prestrains by this global, so prestrain and start plane
    // shrink together. It goes back to 1.0 before the outcome is tested, so no return leaves it
    // scaled.
    XMASQUE_Prestrain_Factor = g;
    int solved = Solve_XMASQUE_Plane_For_Forces(section, forces, tolerance, val, result, flags | 1);
    XMASQUE_Prestrain_Factor = 1.0;
    total += result->Iterations;
    if (solved) {
      result->Iterations = total;
      return 1;
    }
  }
  result->Iterations = total;
  return 0;
}

int Calc_XMASQUE_Required_Safety(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane, double given,
                                 double* out, XMASQUE_Strain_Extents* extents) {
  if (!section || !plane) {
    if (out) *out = given;
    return 0;
  }
  int r = 1;
  XMASQUE_Strain_Extents x;
  // The section is evaluated just when the extents are needed; a given 1.5 with no extents pointer
  // returns 1.5 and leaves the section alone.
  if (extents || given <= 0) {
    r = Get_XMASQUE_Strain_Extents(section, plane, extents ? extents : &x);
    if (!extents) extents = &x;
  }
  if (out) *out = given > 0 ? given : Safety_From_XMASQUE_Steel_Strain(extents->Max2);
  return r;
}

void Eval_XMASQUE_Factor_System(int*, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
  if (*iflag != 1 && *iflag != 2) return;
  if (C.Counting) ++C.Eval_Count;
  if (*iflag == 1) {
    Factor_Residuals(x, fvec);
    double sum = Dot(fvec, fvec, 4);
    if (sum <= C.Tol_Sq) *iflag = -1;
    return;
  }
  if (C.Counting) ++C.Jac_Count;
  int ld = *ldfjac;
  for (int i = 0; i < 4 * ld; ++i) fjac[i] = 0;
  XMASQUE_Polar_Plane p = Plane_From_Unknowns(x, 3);
  double f = std::exp(Clamped_Log(x[3]));
  XMASQUE_Response_Record R;
  if (!Calc_XMASQUE_Section_Response(C.Section, &p, f, &R)) return;
  for (int j = 0; j < 3; ++j) {
    const double* d = R.Tangent[j];
    double col[3] = {C.Scale_N * d[0], C.Scale_My * (d[1] - C.Ref_Z * d[0]), C.Scale_Mz * (d[2] + C.Ref_Y * d[0])};
    // Row j of the tangent belongs to plane variable j and becomes column j here; the first
    // unknown enters with its sign turned.
    for (int i = 0; i < 3; ++i) fjac[i + j * ld] = (j == 0 ? -1 : 1) * col[i];
  }
  // Column of u3 = ln f: forward difference at f · 1.1, that is a step of ln 1.1 in u3.
  double r0[4], r1[4], xs[4] = {x[0], x[1], x[2], x[3]};
  Factor_Residuals(xs, r0);
  xs[3] = x[3] + std::log(1.1);
  Factor_Residuals(xs, r1);
  for (int i = 0; i < 3; ++i) fjac[i + 3 * ld] = (r1[i] - r0[i]) / std::log(1.1);
  for (int j = 0; j < 3; ++j) {
    double lo[4] = {x[0], x[1], x[2], x[3]}, hi[4] = {x[0], x[1], x[2], x[3]}, u_lo, u_hi;
    lo[j] -= 0.001, hi[j] += 0.001;
    if (!Utilisation_Of(C.Section, Plane_From_Unknowns(lo, 3), &u_lo)) u_lo = 1;
    if (!Utilisation_Of(C.Section, Plane_From_Unknowns(hi, 3), &u_hi)) u_hi = 1;
    // Central difference of 1 - u over 0.002: u_lo = 0.98 and u_hi = 1.02 give -0.04 · 500 = -20.
    fjac[3 + j * ld] = (u_lo - u_hi) * 500;
  }
}

int Calc_XMASQUE_Required_Factor(XMASQUE_Section_Record* section, const double* forces,
                                 const XMASQUE_Design_Request* request, const XMASQUE_Solver_Tolerance* tolerance,
                                 XMASQUE_Required_Factor_Record* result) {
  if (!result) return 0;
  XMASQUE_Limit_State_Record& L = result->Limit_State;
  L.Status = 1;
  if (!forces || !request || !section) return 0;
  double lo = std::fmax(request->Factor_Lo, 0), hi = std::fmax(request->Factor_Hi, lo);
  C.Lo = lo, C.Hi = hi, C.Log_Lo = std::log(std::fmax(lo, 1e-10)), C.Log_Hi = std::log(std::fmax(hi, 1e-10));
  if (!Calc_XMASQUE_Limit_State(section, forces, hi, tolerance, &L, 0, 1.0)) {
    result->Code = 0x1000, result->Factor = hi, L.Iterations = 0;
    return L.Status == 0 ? 1 : 0;
  }
  int count = L.Iterations;
  double gamma = Safety_For(section, request->Safety, L.Plane), rho = L.Load_Factor / gamma;
  auto finish = [&](int code, double factor) {
    result->Code = code, result->Factor = factor, L.Iterations = count;
    return L.Status == 0 ? 1 : 0;
  };
  if (rho < 0.999) return finish(2, hi);
  if (rho <= 1.001) return finish(0, hi);
  // B starts as factor 0 with no capacity, g = -1, without being evaluated. From hi = 4 and rho =
  // 1.5 the first estimate has q = 0.5 / 1.5 and x_new = 2.667.
  double xA = hi, gA = rho - 1, xB = 0, gB = -1, s = 3.0, g_prev = -1;
  XMASQUE_Limit_State_Record A = L, B = L;
  B.Plane.Eps0 = B.Plane.Kappa = 0;
  for (;;) {
    double top = std::fmax(xA, xB), bot = std::fmin(xA, xB), tol_x = 0.001 * (bot + 1);
    if (top - bot <= tol_x) break;
    if (top <= lo + tol_x) {
      const XMASQUE_Limit_State_Record& P = xB == top ? B : A;
      // P is copied twice: first as the start for Limit_At, then to undo what a failed attempt
      // wrote into L.
      L = P;
      if (top < lo - tol_x && Limit_At(section, forces, lo, tolerance, &L)) {
        count += L.Iterations;
        return finish(1, lo);
      }
      L = P;
      return finish(1, top);
    }
    double q = gA / (gA - gB), x_new = q * xB + (1 - q) * xA;
    XMASQUE_Polar_Plane start = Blend(A.Plane, B.Plane, q);
    // The Newton solve is tried when the last two values of g lie closer than s; each failure
    // halves s and so asks for a better estimate before the next try.
    if (std::fabs(gA - g_prev) < s) {
      result->Factor = x_new;
      L.Status = 1;
      L.Plane = start;
      Factor_Solve(section, forces, request, tolerance, result);
      count += L.Iterations;
      if (L.Status == 0) {
        L.Iterations = count;
        return 1;
      }
      s /= 2;
    }
    L.Plane = start;
    if (!Limit_At(section, forces, x_new, tolerance, &L)) return finish(0x1000, x_new);
    count += L.Iterations;
    double g_new = L.Load_Factor / Safety_For(section, request->Safety, L.Plane) - 1;
    if (std::fabs(g_new) <= 0.001) return finish(0, x_new);
    if ((g_new > 0) != (gA > 0)) {
      B = A, xB = xA, gB = gA;
      g_prev = gA;
    } else {
      // A second estimate on the same side shrinks the weight of the fixed end B, so that it
      // cannot hold the interpolation back: gA = 0.5 and g_new = 0.1 scale gB by 0.8.
      double ratio = g_new / gA;
      gB *= ratio < 1 ? 1 - ratio : 0.5;
    }
    A = L, xA = x_new, gA = g_new;
  }
  // The larger end is reported, so what is left of the bracket falls on the side of more
  // reinforcement.
  L = xA >= xB ? A : B;
  return finish(0, std::fmax(xA, xB));
}
