// Partial-internal-forces method, one evaluation: the internal forces are split into partial
// forces of the upper flange, lower flange and web; each plate's yield strength is reduced for
// its shear; flange bending, normal force and M_y are checked against the plastic limits.
// Round sections and solid rectangles use closed interaction formulas in the same layout.
#include <algorithm>
#include <cmath>

#include "thinwall/profile_plastic.h"
#include "thinwall/pif.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double SQRT3 = 1.7320508075688772;

// The forces after scaling and turning, and the differences to the reference point.
struct Prepared {
  double N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w;
  double dy_o, dz_o, dy_u, dz_u, dy_S, dz_S;
  double omega;
  double M_y0, M_z0;
};

void Default_Image(TSV_Result_Record* r) {
  *r = TSV_Result_Record{};
  // Fields rho_s .. U_My: -1 means not computed.
  double* fields[] = {&r->rho_s, &r->U_tau, &r->U_tau_o, &r->U_tau_u, &r->U_tau_s,
                      &r->U_MS, &r->U_MS_o, &r->U_MS_u, &r->U_N, &r->U_My};
  for (double* f : fields) *f = -1.0;
}

double Area(double b, double t) { return (b > 0 && t > 0) ? b * t : 0.0; }

// Utilisation of x inside [lo, hi] by the half-range rule; -1 when the range is empty.
double Half_Range(double x, double lo, double hi) {
  double mid = (lo + hi) / 2, r = hi - mid;
  return r > 0 ? std::fabs(x - mid) / r : -1.0;
}

Prepared Prepare(const double* f, double lambda, const TSV_Input_Record* in) {
  Prepared p{};
  p.N = f[0] * lambda;
  double V_y = f[1] * lambda, V_z = f[2] * lambda, M_y = f[4] * lambda, M_z = f[5] * lambda;
  p.M_xp = f[3] * lambda;
  p.M_xs = f[6] * lambda;
  p.M_w = f[7] * lambda;
  p.dy_o = in->Y_o - in->Y_0, p.dz_o = in->Z_o - in->Z_0;
  p.dy_u = in->Y_u - in->Y_0, p.dz_u = in->Z_u - in->Z_0;
  p.dy_S = in->Y_S - in->Y_0, p.dz_S = in->Z_S - in->Z_0;
  if (in->Kind == TSV_KIND_T || in->Kind == TSV_KIND_I) {
    double A_o = Area(in->B_o, in->T_o), A_u = Area(in->B_u, in->T_u), A_s = Area(in->H_s, in->T_s);
    double sum = A_o + A_u + A_s;
    p.omega = sum > 0 ? -(p.dy_o * p.dz_o * A_o + p.dy_u * p.dz_u * A_u) / sum : 0.0;
  }
  // The forces come in the principal axes; the plates lie in the section's own axes.
  if (in->Alpha != 0.0) {
    double c = std::cos(in->Alpha), s = std::sin(in->Alpha);
    p.V_y = c * V_y - s * V_z, p.V_z = s * V_y + c * V_z;
    p.M_y = c * M_y - s * M_z, p.M_z = s * M_y + c * M_z;
  } else {
    p.V_y = V_y, p.V_z = V_z, p.M_y = M_y, p.M_z = M_z;
  }
  p.M_y0 = p.M_y + p.N * p.dz_S;
  p.M_z0 = p.M_z - p.N * p.dy_S;
  return p;
}

// Plates of an I- or T-type section.
struct Plates {
  bool upper, lower, web;
  double A_o, A_u, A_s;
  double y_c, z_c;
};

// Shear stress of a plate b × t from its shear force and its share of primary torsion.
double Plate_Tau(double V, double A, double M_xp, double b, double t) {
  double den = (2 * b - t) * t * t;
  double m = den != 0 ? 2 * std::fabs(M_xp) / den : 0.0;
  double v = A != 0 ? V / A : 0.0;
  return std::sqrt(v * v + m * m) + m;
}

void Partial_Forces(const Prepared& p, const TSV_Input_Record* in, const Plates& pl, TSV_Result_Record* r) {
  double M_yr = p.M_y0 + p.N * (pl.z_c - p.dz_S);
  double M_zr = p.M_z0 - p.N * (pl.y_c - p.dy_S);
  if (pl.upper && !pl.lower) {
    r->V_o = p.V_y, r->M_Sa_o = M_zr;
  } else if (pl.lower && !pl.upper) {
    r->V_u = p.V_y, r->M_Sa_u = M_zr;
  } else if (p.dz_u - p.dz_o != 0.0) {
    double e = p.dz_u - p.dz_o;
    double M_x0 = p.M_xs + p.V_z * (in->Y_M - in->Y_0) - p.V_y * (in->Z_M - in->Z_0);
    double B_0 = p.M_w + p.omega * p.N + (in->Y_M - in->Y_0) * p.M_y + (in->Z_M - in->Z_0) * p.M_z;
    r->V_o = (M_x0 + p.dz_u * p.V_y) / e;
    r->V_u = -(M_x0 + p.dz_o * p.V_y) / e;
    r->M_Sa_o = (p.dz_u * M_zr - B_0) / e;
    r->M_Sa_u = (B_0 - p.dz_o * M_zr) / e;
  }
  double I_T_o = pl.A_o * in->T_o * in->T_o / 3, I_T_u = pl.A_u * in->T_u * in->T_u / 3;
  double I_T_s = pl.A_s * in->T_s * in->T_s / 3, sum = I_T_o + I_T_u + I_T_s;
  if (sum != 0) {
    r->M_xp_o = p.M_xp * I_T_o / sum, r->M_xp_u = p.M_xp * I_T_u / sum, r->M_xp_s = p.M_xp * I_T_s / sum;
  }
  r->V_s = p.V_z;
  r->N = p.N;
  r->M_y_r = M_yr;
  r->M_y_s = M_yr - p.N * pl.z_c;
}

// Shear utilisations and reduction factors; false when a plate is overloaded in shear. The
// strength left for normal stresses is the smaller of von Mises and EN 1993-1-1 6.2.8(3), so that
// the method never gives more than the standard under high shear.
bool Shear_Reduction(const TSV_Input_Record* in, const Plates& pl, double f_y, TSV_Result_Record* r) {
  double tau_o = pl.upper ? Plate_Tau(r->V_o, pl.A_o, r->M_xp_o, in->B_o, in->T_o) : 0.0;
  double tau_u = pl.lower ? Plate_Tau(r->V_u, pl.A_u, r->M_xp_u, in->B_u, in->T_u) : 0.0;
  double tau_s = Plate_Tau(r->V_s, pl.A_s, r->M_xp_s, in->H_s, in->T_s);
  double tau_R = f_y / SQRT3;
  r->f_y = f_y;
  r->tau_R = tau_R;
  // A yield strength of 0 (or below) gives no shear utilisation instead of a division.
  if (tau_R <= 0) {
    r->U_tau_o = r->U_tau_u = r->U_tau_s = r->U_tau = 0;
    r->rho_o = r->rho_u = r->rho_s = 1;
  } else {
    r->U_tau_o = tau_o * SQRT3 / f_y, r->U_tau_u = tau_u * SQRT3 / f_y, r->U_tau_s = tau_s * SQRT3 / f_y;
    r->U_tau = std::max({r->U_tau_o, r->U_tau_u, r->U_tau_s});
    if (r->U_tau > 1) return false;
    r->rho_o = Calc_Shear_Area_Strength_Factor(r->U_tau_o);
    r->rho_u = Calc_Shear_Area_Strength_Factor(r->U_tau_u);
    r->rho_s = Calc_Shear_Area_Strength_Factor(r->U_tau_s);
  }
  r->Status |= 0x11;
  return true;
}

// Limit normal forces of one flange under its bending moment M_Sa.
double Flange_Limits(bool present, double A, double b, double dy, double rho, double f_y, double M_Sa,
                     double* n_min, double* n_max) {
  *n_min = *n_max = 0;
  if (!present) return 0;
  double c = b != 0 ? 2 * dy / b : 0.0;
  double N_pl = A * f_y * rho, M_pl = b * N_pl / 4;
  double m = M_pl != 0 ? M_Sa / M_pl : 0.0;
  double s = 1 + c * c, U = std::fabs(m) / s;
  if (U <= 1) {
    *n_min = m < 2 * c ? N_pl * (c - std::sqrt(s + m)) : -N_pl * (std::sqrt(s - m) + c);
    *n_max = -m < 2 * c ? N_pl * (std::sqrt(s - m) - c) : N_pl * (std::sqrt(s + m) + c);
  }
  return U;
}

// Plastic moment of the web under the normal force n.
double Web_Moment(double h_s, double N_pl_s, double n) {
  // A web without strength (fully used in shear) carries no moment.
  return N_pl_s > 0 ? h_s * (N_pl_s * N_pl_s - n * n) / (4 * N_pl_s) : 0.0;
}

// Limit moments about the reference point for the normal force N.
void Limit_Moments(const Prepared& p, const TSV_Input_Record* in, double N_pl_s, TSV_Result_Record* r,
                   double* M_min_out, double* M_max_out) {
  double N = p.N, zo = p.dz_o, zu = p.dz_u, h_s = in->H_s;
  double Nomin = r->N_o_min, Nomax = r->N_o_max, Numin = r->N_u_min, Numax = r->N_u_max;
  auto H = [&](double n) { return Web_Moment(h_s, N_pl_s, n); };
  double M_min, M_max;
  if (N >= Nomax + Numin - N_pl_s) {
    if (N >= Nomax + Numin + N_pl_s) M_min = zo * Nomax + zu * (N - Nomax - N_pl_s);
    else M_min = zo * Nomax + zu * Numin - H(N - Nomax - Numin);
  } else {
    M_min = zo * (N + N_pl_s - Numin) + zu * Numin;
  }
  if (N >= Numax + Nomin - N_pl_s) {
    if (N >= Numax + Nomin + N_pl_s) M_max = zu * Numax + zo * (N - Numax - N_pl_s);
    else M_max = zo * Nomin + zu * Numax + H(N - Nomin - Numax);
  } else {
    M_max = zo * Nomin + zu * (N + N_pl_s - Nomin);
  }
  // A flange inside the web height splits the web: further candidates of the plastic neutral axis.
  double bound = 0.99999 * h_s;
  bool A_ok = std::fabs(2 * zo) < bound, B_ok = std::fabs(2 * zu) < bound;
  auto Inside = [&](bool ok, double z1, double z2, double lo1, double hi1, double lo2, double hi2) {
    if (!ok || h_s == 0) return;
    double n1 = 2 * z1 * N_pl_s / h_s, n2 = -n1;
    for (double other : {lo2, hi2}) {
      double f = N - n1 - other;
      if (lo1 <= f && f <= hi1) M_min = std::min(M_min, z1 * f + z2 * other - H(n1));
      f = N - n2 - other;
      if (lo1 <= f && f <= hi1) M_max = std::max(M_max, z1 * f + z2 * other + H(n2));
    }
  };
  Inside(A_ok, zo, zu, Nomin, Nomax, Numin, Numax);
  Inside(B_ok, zu, zo, Numin, Numax, Nomin, Nomax);
  if (A_ok || B_ok) {
    for (double No : {Nomin, Nomax})
      for (double Nu : {Numin, Numax}) {
        double n = N - No - Nu;
        if (std::fabs(n) <= N_pl_s) {
          M_min = std::min(M_min, zo * No + zu * Nu - H(n));
          M_max = std::max(M_max, zo * No + zu * Nu + H(n));
        }
      }
  }
  *M_min_out = M_min;
  *M_max_out = M_max;
}

void Evaluate_I(const Prepared& p, const TSV_Input_Record* in, double f_y, TSV_Result_Record* r) {
  Plates pl{};
  pl.A_o = Area(in->B_o, in->T_o), pl.A_u = Area(in->B_u, in->T_u), pl.A_s = Area(in->H_s, in->T_s);
  pl.upper = pl.A_o > 0, pl.lower = pl.A_u > 0, pl.web = pl.A_s > 0;
  if (pl.upper) r->Status = TSV_UPPER;
  if (pl.lower) r->Status |= TSV_LOWER;
  if (pl.web) r->Status |= TSV_WEB;
  double dy_s = in->Y_s - in->Y_0, dz_s = in->Z_s - in->Z_0;
  double sum = pl.A_o + pl.A_u + pl.A_s;
  if (sum > 0) {
    pl.y_c = (p.dy_o * pl.A_o + p.dy_u * pl.A_u + dy_s * pl.A_s) / sum;
    pl.z_c = (p.dz_o * pl.A_o + p.dz_u * pl.A_u + dz_s * pl.A_s) / sum;
  }
  if (!pl.web || (!pl.upper && !pl.lower)) return;
  r->Status |= TSV_PARTIAL;
  Partial_Forces(p, in, pl, r);
  if (!Shear_Reduction(in, pl, f_y, r)) return;
  r->U_MS_o = Flange_Limits(pl.upper, pl.A_o, in->B_o, p.dy_o, r->rho_o, f_y, r->M_Sa_o, &r->N_o_min, &r->N_o_max);
  r->U_MS_u = Flange_Limits(pl.lower, pl.A_u, in->B_u, p.dy_u, r->rho_u, f_y, r->M_Sa_u, &r->N_u_min, &r->N_u_max);
  r->U_MS = std::max(r->U_MS_o, r->U_MS_u);
  if (r->U_MS > 1) return;
  r->Status |= 0x13;
  double N_pl_s = f_y * pl.A_s * r->rho_s;
  r->N_s_min = -N_pl_s, r->N_s_max = N_pl_s;
  r->N_min = r->N_o_min - N_pl_s + r->N_u_min;
  r->N_max = r->N_o_max + N_pl_s + r->N_u_max;
  r->U_N = Half_Range(p.N, r->N_min, r->N_max);
  if (r->U_N < 0) {
    r->U_N = 1000.0;
    return;
  }
  if (r->U_N > 1) return;
  double M_min, M_max;
  Limit_Moments(p, in, N_pl_s, r, &M_min, &M_max);
  r->M_min_r = M_min, r->M_max_r = M_max;
  r->M_min_s = M_min - p.N * pl.z_c, r->M_max_s = M_max - p.N * pl.z_c;
  r->U_My = Half_Range(r->M_y_s, r->M_min_s, r->M_max_s);
  if (r->U_My < 0) r->U_My = 1000.0;
  r->U = std::max({r->U_N, r->U_My, std::max(r->U_tau, 0.0), r->U_MS});
  r->Status |= 0x100001F;
}

void Evaluate_Round(const Prepared& p, const TSV_Input_Record* in, double f_y, TSV_Result_Record* r) {
  double D = in->H_s, t = in->T_s, R = D / 2, ri = R - t;
  // A wall thicker than the radius would give a negative inner radius: not a section.
  if (t <= 0 || D <= 0 || (D - t) / 2 <= 0 || ri < -1e-9 * D) return;
  if (ri < 0) ri = 0;
  r->Status = 0xC00010;
  double V = std::sqrt(p.V_z * p.V_z + p.V_y * p.V_y), M = std::sqrt(p.M_z0 * p.M_z0 + p.M_y0 * p.M_y0);
  r->V_s = V, r->M_xp_s = p.M_xp, r->N = p.N, r->M_y_r = M, r->M_y_s = M;
  double A = R * R - ri * ri, W = R * R * R - ri * ri * ri;
  double tau = (A != 0 ? V / (2 * A) : 0.0) + (W != 0 ? 3 * std::fabs(p.M_xp) / (2 * PI * W) : 0.0);
  double tau_R = f_y / SQRT3, rho = 1;
  r->f_y = f_y;
  if (tau_R <= 0) {
    r->tau_R = r->U_tau = r->U_tau_s = 0;
  } else {
    r->tau_R = tau_R;
    r->U_tau = r->U_tau_s = tau * SQRT3 / f_y;
    if (r->U_tau > 1) return;
    rho = Calc_Shear_Area_Strength_Factor(r->U_tau);
    A *= rho, W *= rho;
  }
  r->Status = 0xC00011;
  r->rho_s = rho;
  double N_pl = f_y * PI * A;
  r->N_s_min = r->N_min = -N_pl, r->N_s_max = r->N_max = N_pl;
  // Without strength the section carries nothing: a utilisation instead of a division by 0.
  if (N_pl <= 0) {
    r->U_N = 1000.0;
    return;
  }
  r->U_N = std::fabs(p.N) / N_pl;
  if (r->U_N > 1) return;
  double M_pl = 4.0 / 3.0 * f_y * W, M_N = M_pl * std::sin((1 - r->U_N) * PI / 2);
  r->M_min_r = r->M_min_s = -M_N, r->M_max_r = r->M_max_s = M_N;
  double m = M / M_pl, a = m <= 1 ? 2 / PI * std::asin(m) : m;
  r->U_My = std::max(m, a + r->U_N);
  r->U = std::max({r->U_N, std::max(r->U_tau, 0.0), r->U_My});
  r->Status = 0x1C0001F;
}

void Evaluate_Rectangle(const Prepared& p, const TSV_Input_Record* in, double f_y, TSV_Result_Record* r) {
  double t = in->T_s, h = in->H_s;
  if (t <= 0 || h <= 0) return;
  double V = std::sqrt(p.V_z * p.V_z + p.V_y * p.V_y);
  r->V_s = V, r->M_xp_s = p.M_xp, r->N = p.N;
  r->M_Sa_o = r->M_Sa_u = p.M_z0, r->M_y_r = r->M_y_s = p.M_y0;
  bool upright = t <= h;
  double L = upright ? h : t, s = upright ? t : h;
  double m1 = upright ? p.M_y0 : p.M_z0, m2 = upright ? p.M_z0 : p.M_y0;
  double A = s * L, v = V / A, den = s * s * (2 * L - s);
  double m_t = den != 0 ? 2 * std::fabs(p.M_xp) / den : 0.0;
  double tau_R = f_y / SQRT3;
  r->U_tau = r->U_tau_s = tau_R > 0 ? (std::sqrt(v * v + m_t * m_t) + m_t) * SQRT3 / f_y : 0.0;
  r->tau_R = tau_R, r->f_y = f_y;
  r->Status = 0x148001F;
  double N_pl = f_y * A;
  r->rho_s = 1.0;
  r->N_s_min = r->N_min = -N_pl, r->N_s_max = r->N_max = N_pl;
  // Without strength the section carries nothing: a utilisation instead of a division by 0.
  if (N_pl <= 0) {
    r->U_N = r->U_My = r->U_MS = r->U = 1000.0;
    return;
  }
  r->U_N = std::fabs(p.N) / N_pl;
  // Each step solves n²/U² + m/U = 1, the exact N-M interaction of a rectangle.
  double a1 = 2 * std::fabs(m1) / (L * N_pl), U1 = std::sqrt(r->U_N * r->U_N + a1 * a1) + a1;
  double a2 = 2 * std::fabs(m2) / (s * N_pl), U2 = std::sqrt(U1 * U1 + a2 * a2) + a2;
  r->U = std::sqrt(U2 * U2 + r->U_tau * r->U_tau);
  r->U_My = upright ? U1 : U2;
  r->U_MS = upright ? U2 : U1;
}

void Evaluate(const double* forces, double lambda, const double* strength, const TSV_Input_Record* in,
              TSV_Result_Record* r) {
  Default_Image(r);
  if (!strength || !in) return;
  Prepared p = Prepare(forces, lambda, in);
  double f_y = strength[1];
  switch (in->Kind) {
    case TSV_KIND_T: case TSV_KIND_I: Evaluate_I(p, in, f_y, r); break;
    case TSV_KIND_ROUND_HOLLOW: case TSV_KIND_ROUND_BAR: Evaluate_Round(p, in, f_y, r); break;
    case TSV_KIND_RECTANGLE: Evaluate_Rectangle(p, in, f_y, r); break;
    default: break;
  }
}

}  // namespace

bool Calc_TSV_Utilisation(const double* forces, const double* strength, const TSV_Input_Record* input,
                          TSV_Result_Record* result, int* search_applies) {
  if (search_applies) *search_applies = (input && result && input->Kind == TSV_KIND_RECTANGLE) ? 0 : 1;
  if (!result) return false;
  Evaluate(forces, 1.0, strength, input, result);
  return true;
}

double Calc_TSV_Residual(TSV_Residual_Context* c, int* error, double lambda) {
  if (error) *error = 0;
  if (!c || !c->Result) {
    if (error) *error = 1;
    return 10.0;
  }
  Evaluate(c->Forces, lambda, c->Strength, c->Input, c->Result);
  int kind = c->Input ? c->Input->Kind : 0;
  bool known = kind == TSV_KIND_T || kind == TSV_KIND_I || kind == TSV_KIND_ROUND_HOLLOW ||
               kind == TSV_KIND_ROUND_BAR || kind == TSV_KIND_RECTANGLE;
  bool complete = kind == TSV_KIND_RECTANGLE || (c->Result->Status & 0xF) == 0xF;
  if (!known || !complete) {
    if (error) *error = 1;
    return 10.0;
  }
  return c->Result->U - c->Target;
}

double Get_TSV_Current_Utilisation(const TSV_Result_Record* r) {
  if ((r->Status & 0xF) == 0xF && r->U >= 0) return r->U;
  return std::max({r->U_N, r->U_My, r->U_tau, r->U_MS, 0.0});
}
