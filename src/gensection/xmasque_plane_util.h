// Small helpers shared by the solvers of the section analysis (not part of the public model).
#pragma once

#include <cmath>

#include "gensection/xmasque_solver.h"

namespace xmasque_detail {

constexpr double PI = 3.14159265358979323846;
constexpr double TWO_PI = 6.283185307179586;

// Plane from the solve unknowns (-eps0, ky, kz[, x4]); the angle is not moved into [0, 2π).
inline XMASQUE_Polar_Plane Plane_From_Unknowns(const double* x, int n) {
  double k2 = x[1] * x[1] + x[2] * x[2];
  return XMASQUE_Polar_Plane{k2 > 0 ? std::atan2(x[2], x[1]) : 0, -x[0], std::sqrt(k2), n > 3 ? x[3] : 0};
}

inline void Unknowns_From_Plane(const XMASQUE_Polar_Plane& p, double* x, int n) {
  x[0] = -p.Eps0;
  x[1] = p.Kappa * std::cos(p.Angle);
  x[2] = p.Kappa * std::sin(p.Angle);
  if (n > 3) x[3] = p.X4;
}

inline double Wrap_Angle(double a) {
  a = std::fmod(a, TWO_PI);
  return a < 0 ? a + TWO_PI : a;
}

// The reported plane: angle in [0, 2π), angle 0 without curvature.
inline XMASQUE_Polar_Plane Reported_Plane(const double* x, int n) {
  XMASQUE_Polar_Plane p = Plane_From_Unknowns(x, n);
  p.Angle = p.Kappa * p.Kappa > 0 ? Wrap_Angle(p.Angle) : 0;
  return p;
}

inline double Norm(const double* v, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += v[i] * v[i];
  return std::sqrt(s);
}

inline double Dot(const double* a, const double* b, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += a[i] * b[i];
  return s;
}

// Moments about the reference point of the context.
inline void Move_To_Reference(double* f, double ref_y, double ref_z) {
  f[1] -= ref_z * f[0];
  f[2] += ref_y * f[0];
}

// Projection factor (F · F_u) / (F · F) over n components; 1e10 when F · F is too small.
inline double Load_Factor(const double* F, const double* F_u, int n) {
  double d = Dot(F, F_u, n), q = Dot(F, F, n);
  return q * 1e10 <= std::fabs(d) ? 1e10 : d / q;
}

// Strain utilisation (ratio_last) of a plane; false when it cannot be computed.
inline bool Utilisation_Of(XMASQUE_Section_Record* s, const XMASQUE_Polar_Plane& p, double* u) {
  XMASQUE_Strain_Utilisation r;
  if (!Calc_XMASQUE_Strain_Utilisation(s, &p, &r)) return false;
  *u = r.Ratio_Last;
  return true;
}

}  // namespace xmasque_detail
