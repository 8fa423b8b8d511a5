// Polar strain plane: conversions to and from the Cartesian form, the vector sum of two planes
// and the re-expression of a plane in a moved and turned reference system.
#include <cmath>

#include "gensection/xmasque.h"

namespace {
// Converts strain planes between an axial strain with two curvature components and a form with
// curvature magnitude and direction, adds two planes and moves a plane into another reference
// system. Conversion to polar lifts negative angles by a full turn, while sums and transforms
// leave the angle as it comes out. The functions keep no state and return 0 when a required
// pointer is null.
constexpr double TWO_PI = 6.283185307179586;
}

int Convert_Strain_Plane_To_Polar(const XMASQUE_Cartesian_Plane* cartesian, XMASQUE_Polar_Plane* polar) {
  if (!cartesian || !polar) return 0;
  double ky = cartesian->Ky, kz = cartesian->Kz;
  double angle = 0;
  // Without curvature the direction is undefined, so the angle is fixed at 0. For Ky = 0 and Kz =
  // -2, atan2 gives -π/2, which is lifted to 3π/2, with Kappa = 2.
  if (ky * ky + kz * kz > 0) {
    angle = std::atan2(kz, ky);
    if (angle < 0) angle += TWO_PI;
  }
  *polar = XMASQUE_Polar_Plane{angle, cartesian->Eps0, std::sqrt(ky * ky + kz * kz), cartesian->X4};
  return 1;
}

int Convert_Strain_Plane_From_Polar(const XMASQUE_Polar_Plane* polar, XMASQUE_Cartesian_Plane* cartesian) {
  if (!polar || !cartesian) return 0;
  *cartesian = XMASQUE_Cartesian_Plane{polar->Eps0, polar->Kappa * std::cos(polar->Angle),
                                       polar->Kappa * std::sin(polar->Angle), polar->X4};
  return 1;
}

int Convert_Negated_Strain_Plane_To_Polar(const XMASQUE_Cartesian_Plane* cartesian, double s,
                                          XMASQUE_Polar_Plane* polar) {
  if (!cartesian || !polar) return 0;
  // Scales by -s, so s = 2 turns Eps0 = 3 into -6. X4 is not carried over. Kappa stays
  // non-negative; for positive s the sign change appears as a direction turned by half a turn.
  XMASQUE_Cartesian_Plane n{-s * cartesian->Eps0, -s * cartesian->Ky, -s * cartesian->Kz, 0};
  return Convert_Strain_Plane_To_Polar(&n, polar);
}

int Add_XMASQUE_Polar_Planes(const XMASQUE_Polar_Plane* a, const XMASQUE_Polar_Plane* b, XMASQUE_Polar_Plane* out) {
  if (!out) return 0;
  XMASQUE_Polar_Plane p = a ? *a : XMASQUE_Polar_Plane{};
  XMASQUE_Polar_Plane q = b ? *b : XMASQUE_Polar_Plane{};
  // Curvatures are added as vectors: magnitude 1 at angle 0 plus 1 at π/2 gives √2 at π/4. A null
  // plane counts as zero, and the local copies allow out to be one of the inputs.
  double Y = p.Kappa * std::cos(p.Angle) + q.Kappa * std::cos(q.Angle);
  double Z = p.Kappa * std::sin(p.Angle) + q.Kappa * std::sin(q.Angle);
  double r2 = Y * Y + Z * Z;
  *out = XMASQUE_Polar_Plane{r2 > 0 ? std::atan2(Z, Y) : 0, p.Eps0 + q.Eps0, std::sqrt(r2), p.X4 + q.X4};
  return 1;
}

int Add_XMASQUE_Plane_Records(const XMASQUE_Polar_Plane* a, const XMASQUE_Polar_Plane* b, XMASQUE_Polar_Plane* out) {
  if (!out) return 0;
  XMASQUE_Polar_Plane p = a ? *a : XMASQUE_Polar_Plane{};
  XMASQUE_Polar_Plane q = b ? *b : XMASQUE_Polar_Plane{};
  *out = XMASQUE_Polar_Plane{p.Angle + q.Angle, p.Eps0 + q.Eps0, p.Kappa + q.Kappa, p.X4 + q.X4};
  return 1;
}

int Transform_XMASQUE_Polar_Plane(const XMASQUE_Polar_Plane* plane, const XMASQUE_Reference_System* system,
                                  XMASQUE_Polar_Plane* out, int flags) {
  if (!plane || !system || !out) return 0;
  XMASQUE_Reference_System s;
  Invert_XMASQUE_Reference_System(system, &s, flags);
  if (plane != out) *out = *plane;
  // Must run before the angle changes, as it needs the direction in the old system. Kappa = 2 at
  // angle 0 with Y0 = 3 raises Eps0 by 6.
  out->Eps0 += out->Kappa * (std::cos(out->Angle) * s.Y0 + std::sin(out->Angle) * s.Z0);
  out->Angle -= s.Angle;
  return 1;
}

int Transform_XMASQUE_Polar_Plane_Values(const XMASQUE_Polar_Plane* plane, double y0, double z0, double alpha,
                                         XMASQUE_Polar_Plane* out, int flags) {
  if (!plane || !out) return 0;
  XMASQUE_Reference_System s{y0, z0, alpha};
  return Transform_XMASQUE_Polar_Plane(plane, &s, out, flags);
}
