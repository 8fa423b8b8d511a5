// Thin-walled engine: the centre-line geometry of a line (straight, or a circular arc when its
// rise exceeds the chord tolerance) with linearly varying thickness, and its local coordinates:
// x from -1 at node a to +1 at node b, c from -1 on the right face to +1 on the left face.
#include <cmath>
#include <cstring>

#include "thinwall/dwqb_outline.h"

void Init_DWQB_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double rise, double t_a, double t_b,
                             double tol, DWQB_Line_Geometry_Record* g) {
  if (!g) return;
  std::memset(g, 0, sizeof *g);
  g->Y_A = y_a;
  g->Z_A = z_a;
  g->Y_B = y_b;
  g->Z_B = z_b;
  g->Rise = rise;
  g->Half_T_Mean = (t_a + t_b) / 4.0;
  g->Half_T_Slope = (t_b - t_a) / 4.0;
  g->Tol = tol;
  g->Y_C = (y_a + y_b) / 2.0;
  g->Z_C = (z_a + z_b) / 2.0;
  g->U_Y = 1.0;
  const double dy = y_b - y_a, dz = z_b - z_a;
  const double c = std::sqrt(dy * dy + dz * dz);
  // A chord or rise beyond the double range has no arc: the values would be NaN.
  if (c == 0.0 || !std::isfinite(c) || !std::isfinite(rise)) return;
  g->Chord_Angle = std::atan2(dz, dy);
  g->U_Y = dy / c;
  g->U_Z = dz / c;
  if (c * tol < std::fabs(rise)) {
    const double c2 = c * c, r2 = 4.0 * rise * rise;
    // A chord or rise whose square leaves the double range (beyond some 1e154) has no arc
    // either: (c² - 4f²)/(c² + 4f²) would be inf/inf = NaN, and so the count of arc steps.
    if (!std::isfinite(c2 + r2)) return;
    g->Radius = (c2 + r2) / (8.0 * rise);
    g->Alpha = std::acos((c2 - r2) / (c2 + r2));
    if (rise < 0.0) g->Alpha = -g->Alpha;
    g->Length = std::fabs(2.0 * g->Alpha * g->Radius);
    const double f = (rise - g->Radius) / c;
    g->Y_C += f * (-dz);
    g->Z_C += f * dy;
    const int k = static_cast<int>(std::fabs(g->Alpha) * 0.5 / std::sqrt(6.0 * tol));
    g->N_Sub = k > 0 ? 2 * k : 1;
  } else {
    g->Length = c;
    g->Half_Chord = c / 2.0;
  }
}

static double Half_Thickness(const DWQB_Line_Geometry_Record* g, double x) {
  return g->Half_T_Mean + x * g->Half_T_Slope;
}

void Get_DWQB_Geometry_Point(double x, double c, const DWQB_Line_Geometry_Record* g, double* y, double* z) {
  double py = 0.0, pz = 0.0;
  if (g) {
    const double gg = g->Radius + c * Half_Thickness(g, x);
    const double ny = -g->U_Z, nz = g->U_Y;
    if (g->Alpha != 0.0) {
      const double s = std::sin(x * g->Alpha), co = std::cos(x * g->Alpha);
      py = g->Y_C + gg * s * g->U_Y + gg * co * ny;
      pz = g->Z_C + gg * s * g->U_Z + gg * co * nz;
    } else {
      py = g->Y_C + x * g->Half_Chord * g->U_Y + gg * ny;
      pz = g->Z_C + x * g->Half_Chord * g->U_Z + gg * nz;
    }
  }
  if (y) *y = py;
  if (z) *z = pz;
}

void Get_DWQB_Geometry_Local(double y, double z, const DWQB_Line_Geometry_Record* g, double* x, double* c) {
  double lx = 0.0, lc = 0.0;
  if (g) {
    const double py = y - g->Y_C, pz = z - g->Z_C;
    const double ny = -g->U_Z, nz = g->U_Y;
    if (g->Alpha != 0.0) {
      const double s = g->Radius < 0.0 ? -1.0 : 1.0;
      const double rho = s * std::sqrt(py * py + pz * pz);
      const double phi = std::atan2(s * (g->U_Y * py + g->U_Z * pz), s * (ny * py + nz * pz));
      lx = phi / g->Alpha;
      const double h = Half_Thickness(g, lx);
      lc = h != 0.0 ? (rho - g->Radius) / h : 0.0;
    } else if (g->Half_Chord > 0.0) {
      lx = (g->U_Y * py + g->U_Z * pz) / g->Half_Chord;
      const double h = Half_Thickness(g, lx);
      lc = h != 0.0 ? (ny * py + nz * pz) / h : 0.0;
    }
  }
  if (x) *x = lx;
  if (c) *c = lc;
}

void Get_DWQB_Geometry_Tangent(double x, double c, const DWQB_Line_Geometry_Record* g, double* dy, double* dz) {
  double ty = 0.0, tz = 0.0;
  if (g) {
    const double ny = -g->U_Z, nz = g->U_Y;
    const double gp = c * g->Half_T_Slope;
    if (g->Alpha != 0.0) {
      const double th = x * g->Alpha;
      const double gg = g->Radius + c * Half_Thickness(g, x);
      const double fu = gp * std::sin(th) + gg * g->Alpha * std::cos(th);
      const double fn = gp * std::cos(th) - gg * g->Alpha * std::sin(th);
      ty = fu * g->U_Y + fn * ny;
      tz = fu * g->U_Z + fn * nz;
    } else {
      ty = g->Half_Chord * g->U_Y + gp * ny;
      tz = g->Half_Chord * g->U_Z + gp * nz;
    }
  }
  if (dy) *dy = ty;
  if (dz) *dz = tz;
}

void Get_DWQB_Geometry_Centre_Point(const DWQB_Line_Geometry_Record* g, double x, double* y, double* z) {
  if (!g) {
    if (y) *y = 0.0;
    if (z) *z = 0.0;
    return;
  }
  DWQB_Line_Geometry_Record bare = *g;
  bare.Half_T_Mean = 0.0;
  bare.Half_T_Slope = 0.0;
  Get_DWQB_Geometry_Point(x, 0.0, &bare, y, z);
}
