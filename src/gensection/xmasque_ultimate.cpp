// Ultimate strain planes of a section by the strain-domain parameter t (0 uniform compression
// limit, 5 and 6 the bending limits of the one-sided groups, 16 both limits, 33 uniform tension
// limit), their extents and derivative, and the plane through two fibre strains.
#include <algorithm>
#include <cmath>

#include "gensection/xmasque.h"

namespace {

// Plane requests go through Calc_XMASQUE_Ultimate_Plane, which asks the hull when the section is
// flagged for it and otherwise builds the plane from strain limits at two extreme fibres. The
// extents and the derivative start from that same entry, so they follow whichever source is
// active. The derivative evaluates it at four states around the given one and inverts the
// differences. The last function uses no strain limits and lays a plane through two strains given
// by the caller.
constexpr double TWO_PI = 6.283185307179586;

// Fibres u_1, u_c (one-sided groups) and u_s (two-sided groups) in the direction of the angle.
void Fibres(XMASQUE_Section_Record* s, double angle, double* u1, double* uc, double* us) {
  XMASQUE_Strain_Extents x;
  Calc_XMASQUE_Unit_Extents(s, angle, &x);
  *u1 = x.Min1, *uc = x.Max1, *us = x.Max2;
}

bool Has_Typed_Groups(const XMASQUE_Section_Record* s) {
  for (int i = 0; i < Count_XMASQUE_Groups(s); ++i) {
    const XMASQUE_Group_Record* g = Get_XMASQUE_Group(s, i);
    int typ = Get_XMASQUE_Law_Typ(g->Law);
    if ((typ == 1 || typ == 2) && Get_XMASQUE_Group_U_Range(g, nullptr, nullptr)) return true;
  }
  return false;
}

}  // namespace

// The mapping of t to the plane through (u_1, eps_1) and (u_2, eps_2).
int Map_XMASQUE_Ultimate_Plane(XMASQUE_Section_Record* section, double angle, double t, XMASQUE_Polar_Plane* plane) {
  double u1, uc, us;
  Fibres(section, angle, &u1, &uc, &us);
  double cu = section->Range1[0], c2 = section->Range1[1], su = section->Range2[1];
  t = std::clamp(t, 0.0, 33.0);
  double e1, e2, u2;
  // Neighbouring ranges meet with equal values, so the plane moves without a jump: at t = 5 both
  // formulas give e1 = cu, e2 = 0, u2 = uc. With cu = -0.0035 and c2 = -0.002, t = 2.5 gives e1 =
  // -0.00275 and e2 = -0.001.
  if (t <= 5) {
    e1 = c2 + 0.2 * t * (cu - c2), e2 = 0.2 * (5 - t) * c2, u2 = uc;
  } else if (t <= 6) {
    e1 = cu, e2 = 0, u2 = (t - 5) * us + (6 - t) * uc;
  } else if (t <= 16) {
    e1 = cu, e2 = 0.1 * (t - 6) * su, u2 = us;
  } else {
    e1 = cu + (su - cu) * (t - 16) / 17, e2 = su, u2 = us;
  }
  *plane = XMASQUE_Polar_Plane{angle, 0, 0, 0};
  // Two distinct fibres are needed to fix a slope; otherwise the plane stays at zero strain and
  // the call still returns 1.
  if (u2 > u1) {
    plane->Kappa = (e1 - e2) / (u1 - u2);
    plane->Eps0 = (e2 * u1 - e1 * u2) / (u1 - u2);
  }
  return 1;
}

int Calc_XMASQUE_Ultimate_Plane(XMASQUE_Section_Record* section, const XMASQUE_Ultimate_State* state,
                                XMASQUE_Polar_Plane* plane) {
  if (!section) return 0;
  if (section->State & XMASQUE_ST_USE_HULL) return Get_XMASQUE_Ultimate_Strain_Plane(section, state, plane);
  if (!state || !plane) return 0;
  return Map_XMASQUE_Ultimate_Plane(section, state->Angle, state->T, plane);
}

int Calc_XMASQUE_Ultimate_Extents(XMASQUE_Section_Record* section, const XMASQUE_Ultimate_State* state,
                                  XMASQUE_Strain_Extents* extents) {
  if (!section || !state || !extents) return 0;
  XMASQUE_Polar_Plane p;
  if (!Calc_XMASQUE_Ultimate_Plane(section, state, &p)) return 0;
  return Get_XMASQUE_Strain_Extents(section, &p, extents);
}

int Calc_XMASQUE_Ultimate_Gradient(XMASQUE_Section_Record* section, const XMASQUE_Ultimate_State* state, double h,
                                   double* out) {
  if (!section || !state || !out) return 0;
  // h is a share of the full range, one turn for the angle and 33 for t; h <= 0 selects 1e-4, so
  // dt = 0.0033.
  double da = TWO_PI * h;
  if (h <= 0) da = 0.0006283185307179586, h = 1e-4;
  double dt = 33 * h;
  XMASQUE_Ultimate_State s[4] = {{state->Angle - da, state->T},
                                 {state->Angle + da, state->T},
                                 {state->Angle, state->T - dt},
                                 {state->Angle, state->T + dt}};
  XMASQUE_Polar_Plane P[4];
  for (int i = 0; i < 4; ++i)
    if (!Calc_XMASQUE_Ultimate_Plane(section, &s[i], &P[i])) return 0;
  double a = (P[1].Eps0 - P[0].Eps0) / (2 * da), b = (P[1].Kappa - P[0].Kappa) / (2 * da);
  double c = (P[3].Eps0 - P[2].Eps0) / (2 * dt), d = (P[3].Kappa - P[2].Kappa) / (2 * dt);
  // Inverting the 2x2 matrix of differences gives dt/dEps0 in out[1] and dt/dKappa in out[2];
  // out[0] and out[3] stay 0.
  double det = b * c - a * d;
  out[0] = out[1] = out[2] = out[3] = 0;
  if (det != 0) {
    out[1] = b / det, out[2] = -a / det;
  } else {
    // With a singular matrix, t can still be related to one plane value, provided that value does
    // not change with the angle.
    if (c != 0 && a == 0) out[1] = 1 / c;
    if (b == 0 && d != 0) out[2] = 1 / d;
  }
  return 1;
}

int Calc_XMASQUE_Plane_From_Fibre_Strains(XMASQUE_Section_Record* section, const double* input, int flags,
                                          XMASQUE_Polar_Plane* plane) {
  if (!section || !input || !plane) return 0;
  *plane = XMASQUE_Polar_Plane{input[0], 0, 0, 0};
  XMASQUE_Strain_Extents x;
  Calc_XMASQUE_Unit_Extents(section, input[0], &x);
  if (!Has_Typed_Groups(section)) return 0;
  double lo = (flags & 0x2) ? x.U_Min2 : x.U_Min1, hi = (flags & 0x10) ? x.U_Max1 : x.U_Max2;
  if (hi == lo) return 0;
  // Solves Eps0 + Kappa * u for input[1] at lo and input[2] at hi. For lo = -200, hi = 300 and
  // strains -0.0035 and 0.0015, Kappa is 0.00001 and Eps0 is -0.0015.
  plane->Eps0 = (hi * input[1] - lo * input[2]) / (hi - lo);
  plane->Kappa = (input[2] - input[1]) / (hi - lo);
  return 1;
}
