// Plastic limit state of the thin-walled section (PLO): the normal stresses by the strain-plane
// limit state of the nonlinear section, the shear and torsion by the partial-section forces,
// whose utilisation reduces the yield strength of every line by von Mises; the shear factor is
// searched so that it equals the normal-stress factor of the reduced section.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/zeb_mem.h"
#include "thinwall/profile_plastic.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/plo.h"

namespace {

// One limit-state evaluation at a shear factor with its result and flags.
struct Trial {
  // For a restart, R goes in with its plane already set by Blend_Start and comes out as the result
  // of the trial.
  XMASQUE_Limit_State_Record R{};
  int Flags = 0;
  double Lambda() const { return R.Load_Factor; }
};

// State of one computation shared by its trials.
struct PLO_Run {
  // The order is N, V_y, V_z, T_t, M_y, M_z, T_w, B. Calc_PLO_Trial picks N, the two moments and B
  // by index, so the order must not change.
  double P[8];  // transformed forces
  // F_y, E, Eps_u, Hardening and Option, read by index when the laws of the lines are set.
  double Material[5];
  XMASQUE_Solver_Tolerance Control{1e-4, 100};
  bool Warping = false;
  // Both modes are replaced by 4 and 5 when warping takes part in the equilibrium.
  int Mode_Fresh = 0, Mode_Restart = 1;
  // Borrowed: Calc_DWQB_PLO_Limit_State owns the list and frees it after the last trial.
  const TSG_Force_List* List = nullptr;
  double Solver_Factor = 1.0;

  // Each call rewrites the laws of the shared section for the shear factor x before solving, so
  // the section afterwards matches the last trial evaluated, not necessarily the accepted one.
  bool Evaluate(double x, Trial* t, bool restart) {
    return Calc_PLO_Trial(P, Material, &Control, x, Warping, List, Solver_Factor, &t->R,
                          restart ? Mode_Restart : Mode_Fresh, &t->Flags) == 1;
  }
};

// Turns the forces into the section's axes: first the rotation by Alpha, then the moments that N
// causes by its eccentricity. The end of Calc_DWQB_PLO_Limit_State undoes both in the reverse
// order, so a change of sign or order here has to be mirrored there.
void Transform_Forces(const Plastic_Force_Record* f, const PLO_Options_Record& o, double* P) {
  P[0] = f->N, P[1] = f->V_y, P[2] = f->V_z, P[3] = f->T_t, P[4] = f->M_y, P[5] = f->M_z, P[6] = f->T_w, P[7] = f->B;
  double a = o.Alpha;
  if (a != 0) {
    double c = std::cos(a), s = std::sin(a);
    P[1] = f->V_y * c - f->V_z * s, P[2] = f->V_y * s + f->V_z * c;
    P[4] = f->M_y * c - f->M_z * s, P[5] = f->M_y * s + f->M_z * c;
  }
  // With N = 10 and Z_S = 5, M_y grows by 50; with Y_S = 5, M_z falls by 50. N itself is not
  // changed by the rotation.
  P[4] += f->N * o.Z_S;
  P[5] -= f->N * o.Y_S;
}

// Start plane of a Brent step: the two bracketing planes blended in Cartesian form.
void Blend_Start(const Trial& lo, const Trial& hi, double w, XMASQUE_Polar_Plane* out) {
  // The blend is made in Cartesian terms because they are linear in the strains, while the angle
  // of a polar plane cannot be averaged across its jump at a full turn. A weight of 0 gives the
  // plane of lo, a weight of 1 that of hi.
  XMASQUE_Cartesian_Plane a, b;
  Convert_Strain_Plane_From_Polar(&lo.R.Plane, &a);
  Convert_Strain_Plane_From_Polar(&hi.R.Plane, &b);
  XMASQUE_Cartesian_Plane m{(1 - w) * a.Eps0 + w * b.Eps0, (1 - w) * a.Ky + w * b.Ky, (1 - w) * a.Kz + w * b.Kz,
                            (1 - w) * a.X4 + w * b.X4};
  Convert_Strain_Plane_To_Polar(&m, out);
}

// Root of g(x) = x - λ_σ(x) between 0 and 1/η_max; false when a trial failed.
bool Search_Shear_Factor(PLO_Run& run, double eta_max, double lambda0, const Trial& t0, double tol, double tol_s,
                         double* x_out, Trial* accepted) {
  // eta_max must be above 0. The tolerance t becomes relative once the first trial lies above 1:
  // for eta_max = 0.5, lambda0 = 1.5 and tol = 0.001, x_max is 2, x1 = min(1.8, 1.5) = 1.5 and t =
  // 0.0015.
  double x_max = 1 / eta_max, x1 = std::min(0.9 * x_max, lambda0), t = x1 > 1 ? tol * x1 : tol;
  // At x = 0 the yield strength is not reduced, so g = 0 - lambda0; the caller's trial t0 serves
  // as the lower end without a new evaluation.
  double x_lo = 0, g_lo = -lambda0, x_hi = 0, g_hi = 0;
  Trial lo = t0, hi, cur;
  double x = x1;
  bool bracket = false;
  // March upwards until g changes sign. If λ_σ(1.5) is 1.2, g = 0.3 and the root lies between 0
  // and 1.5.
  for (int i = 0; i < 30; ++i) {
    if (!run.Evaluate(x, &cur, false)) return false;
    double g = x - cur.Lambda();
    if (std::fabs(g) <= t) {
      *x_out = x, *accepted = cur;
      return true;
    }
    if (g >= 0) {
      x_hi = x, g_hi = g, hi = cur, bracket = true;
      break;
    }
    lo = cur, x_lo = x, g_lo = g;
    // The shear alone limits the section here: λ_σ is still above x, but x has come within t of
    // 1/η_max, where the shear utilisation reaches 1.
    if (x_max - x <= t) {
      *x_out = x, *accepted = cur;
      return true;
    }
    // Each step leaves a tenth of the gap to x_max, so x approaches it without passing it: 1.5,
    // 1.95, 1.995, 1.9995 for x_max = 2, where the last gap of 0.0005 is within t = 0.0015.
    x += 0.9 * (x_max - x);
  }
  if (!bracket) x_hi = x, g_hi = g_lo, hi = lo;
  bool brent = (g_lo < 0) != (g_hi < 0) || g_lo == 0 || g_hi == 0;
  if (brent) {
    // Brent's method on [x_lo, x_hi] with restarts from blended planes.
    double a = x_lo, b = x_hi, fa = g_lo, fb = g_hi, c = a, fc = fa, d = b - a, e = d;
    for (int it = 0; it < 30; ++it) {
      // b is the best estimate, a the one before it, and c holds the opposite sign of g, so that
      // the root stays between b and c.
      if ((fb > 0) == (fc > 0)) c = a, fc = fa, d = e = b - a;
      // Swap so that b keeps the smaller residual; the interpolation below starts from b.
      if (std::fabs(fc) < std::fabs(fb)) a = b, b = c, c = a, fa = fb, fb = fc, fc = fa;
      double tol1 = 2e-12 * std::fabs(b) + tol_s / 2, xm = (c - b) / 2;
      // The interval has shrunk to its tolerance although g has not met t. If b coincides with a
      // bracket end, that end is returned with its own trial, so that factor and strain plane
      // belong together; otherwise the bisection takes over.
      if (std::fabs(xm) <= tol1 || fb == 0) {
        if (std::fabs(x_lo - b) <= tol_s) {
          *x_out = x_lo, *accepted = lo;
          return true;
        }
        if (std::fabs(x_hi - b) <= tol_s) {
          *x_out = x_hi, *accepted = hi;
          return true;
        }
        break;
      }
      // Interpolate only while the earlier step was long enough and the residual has fallen;
      // otherwise halve the interval.
      if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
        double s = fb / fa, p, q;
        // With only two distinct points a secant step is possible; with three, inverse quadratic
        // interpolation is used.
        if (a == c) {
          p = 2 * xm * s, q = 1 - s;
        } else {
          double qq = fa / fc, r = fb / fc;
          p = s * (2 * xm * qq * (qq - r) - (b - a) * (r - 1));
          q = (qq - 1) * (r - 1) * (s - 1);
        }
        if (p > 0) q = -q;
        p = std::fabs(p);
        // The interpolated step p / q is taken only if it stays within three quarters of the way
        // to c and is shorter than half the step before last. This keeps a poor interpolation from
        // stalling the search.
        if (2 * p < std::min(3 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) e = d, d = p / q;
        else d = xm, e = d;
      } else {
        d = xm, e = d;
      }
      a = b, fa = fb;
      // Move by at least tol1, towards c, so that b cannot stand still on steps below the
      // resolution.
      b += std::fabs(d) > tol1 ? d : (xm > 0 ? tol1 : -tol1);
      // Position of b in the bracket: b = 1.2 between 0 and 1.5 gives w = 0.8, so the start plane
      // lies mostly at hi.
      double w = x_hi - x_lo > 0 ? (b - x_lo) / (x_hi - x_lo) : 0.5;
      Trial nb;
      Blend_Start(lo, hi, w, &nb.R.Plane);
      // A restart from the blended plane that does not converge is repeated with a fresh start;
      // only if both fail is Brent's method given up for the bisection, which still has a valid
      // bracket.
      if (!run.Evaluate(b, &nb, true) && !run.Evaluate(b, &nb, false)) {
        brent = false;
        break;
      }
      fb = b - nb.Lambda();
      // The bracket and its trials are kept apart from a, b and c: lo takes g <= 0 and hi takes g
      // > 0, as the blending and the bisection expect.
      if (x_lo < b && b < x_hi) {
        if (fb <= 0) x_lo = b, lo = nb;
        else x_hi = b, hi = nb;
      }
      if (std::fabs(fb) <= t) {
        *x_out = b, *accepted = nb;
        return true;
      }
    }
  }
  // Bisection down to the tolerance.
  while (x_hi - x_lo > t) {
    // A width of 1.5 falls below t = 0.0015 after ten halvings, as 1.5 / 1024 is about 0.00146.
    // The trials start fresh here, without blended planes.
    double m = (x_lo + x_hi) / 2;
    Trial mid;
    if (!run.Evaluate(m, &mid, false)) return false;
    double g = m - mid.Lambda();
    if (std::fabs(g) <= t) {
      *x_out = m, *accepted = mid;
      return true;
    }
    // The lower end keeps g <= 0. If the loop ends by width, the lower end is returned, where the
    // normal-stress factor is not below the shear factor.
    if (g <= 0) x_lo = m, lo = mid;
    else x_hi = m, hi = mid;
  }
  *x_out = x_lo, *accepted = lo;
  return true;
}

// A factor of 0 or less gives a huge utilisation instead of a division by zero.
double Inverse_Or_Huge(double f) { return f > 0 ? 1 / f : 1000000.0; }


}  // namespace

// Fields not set here stay zero, so Alpha, Y_S and Z_S cause no rotation and no shift unless the
// caller fills them.
PLO_Options_Record Default_PLO_Options() {
  PLO_Options_Record o{};
  o.Tolerance = 0.001;
  o.L = 100.0;
  return o;
}

// Changes the laws of the section in place and returns that same section. With x = 0 the lines get
// their full yield strength; without a list the section comes back as Get_DWQB_PLO_Section gave
// it.
XMASQUE_Section_Record* Get_DWQB_PLO_TSG_Querschnitt(const double* m, const TSG_Force_List* list, double x) {
  XMASQUE_Section_Record* s = Get_DWQB_PLO_Section(m);
  if (!s || !m || !list) return s;
  double e_u = m[2] <= 0 ? 150 : m[2];  // the secant modulus needs the limit strain in use
  for (int i = 0; i < list->Count; ++i) {
    int id = list->Entries[i].Line_Id;
    XMASQUE_Law_Record* law = Find_XMASQUE_Law(s, id, nullptr);
    if (!law) {
      std::fprintf(stderr, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n", id);
      continue;
    }
    // The upper bound keeps a small yield strength above zero in a line whose shear is used up.
    // For Eta = 0.5 and x = 1.2, r = 0.6 and the factor is min(0.8, 0.96) = 0.8, so F_y = 23.5
    // becomes 10 * 23.5 * 0.8 = 188.
    double r = std::clamp(x * list->Entries[i].Eta, 0.0, 0.9999995);
    // The line's yield strength at its shear utilisation r: von Mises, never milder than
    // EN 1993-1-1 6.2.8(3), which governs above r = 0.836.
    const double f_y_r = 10 * m[0] * Calc_Shear_Area_Strength_Factor(r);
    XMASQUE_Law_Params p;
    // The last term is the gain m[3] * 10 * F_y spread over the limit strain, which the factor
    // 1000 turns from ‰ into a plain number. It uses the unreduced F_y, so it does not depend on
    // r.
    if (!Init_XMASQUE_Bilinear_Law(10 * m[1], f_y_r, e_u, m[3] * 10 * m[0] * 1000 / e_u, &p) ||
        !Set_XMASQUE_Law_Params(s, law, &p))
      return s;
  }
  XMASQUE_Options_Record o;
  if (Get_XMASQUE_Options(s, &o)) {
    o.Value = m[4];
    if (m[4] > 0) o.Flags |= XMASQUE_OPT_HARDENING;
    else o.Flags &= ~XMASQUE_OPT_HARDENING;
    Set_XMASQUE_Options(s, &o);
  }
  return s;
}

// Shear forces and torsion do not enter the target; they act only through x and the list, by way
// of the reduced laws.
int Calc_PLO_Trial(const double* P, const double* material, const XMASQUE_Solver_Tolerance* control, double x,
                   int with_warping, const TSG_Force_List* list, double solver_factor,
                   XMASQUE_Limit_State_Record* result, int mode, int* flags) {
  XMASQUE_Section_Record* s = Get_DWQB_PLO_TSG_Querschnitt(material, list, x);
  *flags = 0;
  if (!s) return 0;
  // The factors turn cm into m, once for the moments and squared for the bimoment. Without warping
  // the bimoment is left out of the equilibrium.
  double target[4] = {P[0], 0.01 * P[4], 0.01 * P[5], with_warping ? 0.0001 * P[7] : 0};
  // A zero load vector has no direction along which a limit state could be found, so the solver is
  // skipped and the load factor set to a huge value, with PLO_NO_NORMAL telling the caller why.
  if (target[0] * target[0] + target[1] * target[1] + target[2] * target[2] + target[3] * target[3] < 1e-12) {
    *result = XMASQUE_Limit_State_Record{};
    std::copy(target, target + 4, result->Forces);
    result->Load_Factor = 1000000.0;
    result->Utilisation = 1.0;
    *flags |= PLO_COMPUTED | PLO_NO_NORMAL | PLO_EVALUATED;
    return 1;
  }
  if (!Calc_XMASQUE_Limit_State(s, target, 1.0, control, result, mode, solver_factor)) return 0;
  *flags |= PLO_COMPUTED | PLO_EVALUATED;
  return 1;
}

// Takes over the list in *list_ptr: it is reused and handed back on success, but freed on failure
// with *list_ptr left null. The caller must therefore keep no second pointer to it. A result with
// U = -1 marks a failed computation.
int Calc_DWQB_PLO_Limit_State(const Plastic_Force_Record* forces, const PLO_Material_Record* material,
                              const PLO_Options_Record* options, PLO_Result_Record* result,
                              PLO_Line_Result_List** list_ptr) {
  PLO_Line_Result_List* list = list_ptr ? *list_ptr : nullptr;
  if (list_ptr) *list_ptr = nullptr;
  if (!result) {
    Free_PLO_Line_Results(list);
    return 0;
  }
  *result = PLO_Result_Record{};
  result->U = -1.0;
  PLO_Run run;
  XMASQUE_Section_Record* s = nullptr;
  if (forces && material) {
    const double m[5] = {material->F_y, material->E, material->Eps_u, material->Hardening, material->Option};
    std::copy(m, m + 5, run.Material);
    s = Get_DWQB_PLO_Section(m);
  }
  if (!s) {
    Free_PLO_Line_Results(list);
    return 0;
  }
  // Mode, options and force factors of the solver are saved before they are changed and put back
  // before the final return. The returns above that point come before the first change.
  int saved_mode = Get_XMASQUE_Mode();
  DWQB_Partial_Force_Table* parts = nullptr;
  TSG_Force_List* tsg = nullptr;
  if (!Build_DWQB_Partial_Force_Table(&parts, 0)) {
    Free_DWQB_Partial_Force_Table(parts);
    Free_PLO_Line_Results(list);
    return 0;
  }
  // Sort before the line forces are computed: the results are later joined by index,
  // parts->Items[i] with tsg->Entries[i].
  Sort_DWQB_Partial_Force_Table(parts);
  XMASQUE_Options_Record saved_options;
  Get_XMASQUE_Options(s, &saved_options);
  result->Flags |= PLO_FILLED;
  const double* sv = DWQB_Exchange.DWQB_Section_Result;
  PLO_Options_Record o = Default_PLO_Options();
  if (options) {
    o = *options;
  } else {
    o.Alpha = sv[DWQB_ALPHA], o.Y_S = sv[DWQB_Y_S], o.Z_S = sv[DWQB_Z_S], o.Y_M = sv[DWQB_Y_M], o.Z_M = sv[DWQB_Z_M];
  }
  // An explicit request decides, and PLO_WITHOUT_WARPING wins if both bits are set. With neither,
  // the section's torsion values decide: for L = 100 warping is left out when 0.0041667 * I_T >=
  // I_W.
  bool without = (o.Word & PLO_WITHOUT_WARPING) ||
                 (!(o.Word & (PLO_WITHOUT_WARPING | PLO_WITH_WARPING)) &&
                  o.L * o.L * sv[DWQB_I_T] * 4.1666666666666667e-7 >= sv[DWQB_I_W]);
  XMASQUE_Options_Record so = saved_options;
  double saved_factors[4];
  const double* factors_in_force = Get_XMASQUE_Force_Factors(saved_factors);
  if (without) {
    so.Flags &= ~XMASQUE_OPT_OFFSETS;
    const double no_bimoment[4] = {1, 1, 1, 0};
    Set_XMASQUE_Force_Factors(no_bimoment);
    Set_XMASQUE_Mode(saved_mode & ~XMASQUE_MODE_OFFSETS);
  } else {
    so.Flags |= XMASQUE_OPT_OFFSETS;
    Set_XMASQUE_Mode(saved_mode | XMASQUE_MODE_OFFSETS);
    run.Mode_Fresh = 4, run.Mode_Restart = 5;
  }
  Set_XMASQUE_Options(s, &so);
  run.Warping = !without;
  run.Solver_Factor = material->Solver_Factor;
  Transform_Forces(forces, o, run.P);
  Plastic_Force_Record transformed{run.P[0], run.P[1], run.P[2], run.P[3], run.P[4], run.P[5], run.P[6], run.P[7]};
  bool ok = Calc_TSG_Forces(&transformed, parts, material->F_y, &tsg, 0, 0) == 1;
  run.List = tsg;
  // For a tolerance of 0.001, tol_s is 0.00001 and cap 100000. A shear utilisation below tol_s
  // counts as no shear, a normal-stress factor above cap as no normal stress.
  double tol = std::max(o.Tolerance, 1e-6), tol_s = tol / 100, cap = 100 / tol;
  double f_tau = 0, final_x = 0;
  bool interaction = false, done = false, lines_lost = false;
  Trial accepted;
  int flags = 0;
  double eta_max = ok ? tsg->Eta_Max : 0;
  // Shortcut with a single trial at an estimated shear factor. If it fails or its load factor is
  // below 1, done stays false and the full search follows.
  if (ok && (o.Word & PLO_NO_SHEAR_ITERATION)) {
    if (eta_max < tol_s) {
      if (run.Evaluate(0, &accepted, false)) {
        f_tau = cap, flags = accepted.Flags | PLO_NO_SHEAR, interaction = true, final_x = 0, done = true;
      }
    } else {
      // Below full utilisation, take the middle between 1 and √(1/η_max): η_max = 0.25 gives 1.5,
      // which uses 0.375 of the shear strength.
      double lambda0 = eta_max >= 1 ? 1 / eta_max : 1 + 0.5 * (std::sqrt(1 / eta_max) - 1);
      if (run.Evaluate(lambda0, &accepted, false) && accepted.Lambda() >= 1) {
        interaction = true;
        flags = accepted.Flags;
        f_tau = (flags & PLO_NO_NORMAL) ? 1 / eta_max : lambda0;
        final_x = f_tau, done = true;
      }
    }
  }
  if (ok && !done) {
    Trial t0;
    // The trial at full yield strength shows whether there are normal stresses at all, and it is
    // the lower end of the search.
    ok = run.Evaluate(0, &t0, false);
    if (ok) {
      double l0 = t0.Lambda();
      flags = t0.Flags;
      if ((t0.Flags & PLO_NO_NORMAL) || l0 > cap) {
        accepted = t0;
        if (eta_max < tol_s) flags |= PLO_NO_NORMAL | PLO_NO_SHEAR, f_tau = cap, final_x = 0;
        else flags |= PLO_NO_NORMAL, f_tau = 1 / eta_max, final_x = f_tau;
      } else if (eta_max < tol_s) {
        accepted = t0, flags |= PLO_NO_SHEAR, f_tau = cap, final_x = 0;
      } else {
        ok = Search_Shear_Factor(run, eta_max, l0, t0, tol, tol_s, &f_tau, &accepted);
        final_x = f_tau;
      }
    }
  }
  if (ok) {
    if (flags & PLO_NO_SHEAR) final_x = 0;
    // The last trial need not be the accepted one, so the laws are set once more for the final
    // shear factor. They stay in the section after the return, and later point results depend on
    // them.
    XMASQUE_Section_Record* fs = Get_DWQB_PLO_TSG_Querschnitt(run.Material, tsg, final_x);
    ok = fs != nullptr;
    if (ok) {
      *result = PLO_Result_Record{};
      result->Flags = flags | PLO_FILLED | (without ? PLO_NO_WARPING : 0);
      result->F_Tau = f_tau;
      result->F_Sigma = accepted.Lambda();
      result->F = std::min(f_tau, result->F_Sigma);
      result->U = Inverse_Or_Huge(result->F);
      if (interaction) {
        double u_t = Inverse_Or_Huge(f_tau), u_s = Inverse_Or_Huge(result->F_Sigma);
        // The two factors were not made equal here, so their utilisations are combined: f_tau =
        // 1.25 and F_Sigma = 2 give 0.8 and 0.5, hence √(0.64 + 0.25 * 0.36) = 0.854. Once either
        // reaches 1, the larger one counts.
        result->U = (u_t >= 1 || u_s >= 1) ? std::max(u_t, u_s) : std::sqrt(u_t * u_t + u_s * u_s * (1 - u_t * u_t));
        result->Flags |= PLO_INTERACTION;
      }
      if (!(result->Flags & PLO_NO_NORMAL)) {
        result->Plane = accepted.R.Plane;
        double axis[3];
        Normalize_XMASQUE_Axis_Angle(fs, &accepted.R.Plane, axis);
        result->Axis_Angle = axis[0], result->Y_0 = axis[1] * 100, result->Z_0 = axis[2] * 100;
        double F[4] = {accepted.R.Forces[0], accepted.R.Forces[1], accepted.R.Forces[2], accepted.R.Forces[3]};
        if (without) {
          // The bimoment of the limit stresses: the same plane with the warping ordinates in play.
          // Its warping term is 0, so its strains, and N, M_y and M_z with them, stay those of the
          // accepted trial; the warping ordinates add B = ∫ σ ω dA, the bimoment that the limit
          // stresses carry, against which the printout sets the bimoment of the loads.
          XMASQUE_Options_Record w = so;
          w.Flags |= XMASQUE_OPT_OFFSETS;
          Set_XMASQUE_Options(fs, &w);
          Set_XMASQUE_Force_Factors(nullptr);
          Set_XMASQUE_Mode(saved_mode | XMASQUE_MODE_OFFSETS);
          XMASQUE_Polar_Plane p = accepted.R.Plane;
          p.X4 = 0;
          Calc_XMASQUE_Section_Forces(fs, &p, 1.0, F);
          Set_XMASQUE_Options(fs, &so);
          const double no_bimoment[4] = {1, 1, 1, 0};
          Set_XMASQUE_Force_Factors(no_bimoment);
          Set_XMASQUE_Mode(saved_mode & ~XMASQUE_MODE_OFFSETS);
        }
        result->N = F[0];
        result->B = F[3] * 10000;
        // Back to the caller's axes and cm: take off the moments of N first, then rotate by
        // -Alpha.
        double my = 100 * F[1] - F[0] * o.Z_S, mz = 100 * F[2] + F[0] * o.Y_S;
        if (o.Alpha != 0) {
          double c = std::cos(o.Alpha), sn = std::sin(o.Alpha);
          result->M_y = my * c + mz * sn, result->M_z = -my * sn + mz * c;
        } else {
          result->M_y = my, result->M_z = mz;
        }
      }
      if (!(result->Flags & PLO_NO_SHEAR)) {
        // Scaled from the forces as given, not the transformed ones, so no rotation back is
        // needed.
        result->V_y = f_tau * forces->V_y, result->V_z = f_tau * forces->V_z;
        result->T_t = f_tau * forces->T_t, result->T_w = f_tau * forces->T_w;
      }
      if (list_ptr) {
        if (!list) list = static_cast<PLO_Line_Result_List*>(Calloc_ZEB_Mem(__FILE__, __LINE__, "plo", 1, sizeof *list));
        // A list handed in by the caller is enlarged only when it is too short; its old entries
        // are overwritten below.
        if (list && list->Capacity < tsg->Count) {
          void* grown = Grow_DWQB_Block(list->Entries, tsg->Count * sizeof(PLO_Line_Result));
          if (grown) list->Entries = static_cast<PLO_Line_Result*>(grown), list->Capacity = tsg->Count;
        }
        if (!list || list->Capacity < tsg->Count) {
          // The lines cannot be kept: the call fails, the result stays as computed.
          lines_lost = true;
        } else {
          for (int i = 0; i < tsg->Count; ++i)
            list->Entries[i] = PLO_Line_Result{parts->Items[i].Line_Id, parts->Items[i].Kind, tsg->Entries[i],
                                               parts->Items[i].Area};
          list->Count = tsg->Count;
          *list_ptr = list;
        }
      }
    }
  }
  // Either failure drops the list, but only a failed computation clears the result as well.
  if (!ok || lines_lost) {
    Free_PLO_Line_Results(list);
    if (list_ptr) *list_ptr = nullptr;
  }
  if (!ok) {
    *result = PLO_Result_Record{};
    result->U = -1.0;
  }
  Set_XMASQUE_Mode(saved_mode);
  Set_XMASQUE_Options(s, &saved_options);
  if (without) Set_XMASQUE_Force_Factors(factors_in_force);
  Free_DWQB_Partial_Force_Table(parts);
  Free_TSG_Forces(tsg);
  return ok && !lines_lost ? 1 : 0;
}

// Strain and stresses of one point in the limit state, with y and z in cm. The section must still
// carry the laws of the final shear factor. Outputs are zeroed first, so they hold 0 when 0 is
// returned.
int Calc_PLO_Point_Result(int line_id, double y, double z, XMASQUE_Section_Record* section,
                          const XMASQUE_Group_Record* group, const PLO_Result_Record* result,
                          const PLO_Line_Result_List* list, double* strain, double* stresses) {
  if (strain) *strain = 0;
  if (stresses) stresses[0] = stresses[1] = stresses[2] = 0;
  if (!section || !group || !result) return 0;
  XMASQUE_Polar_Plane p = result->Plane;
  if (result->Flags & PLO_NO_WARPING) p.X4 = 0;
  double e = 0, s = 0;
  if (!Calc_XMASQUE_Point_State(group, &p, 0.01 * y, 0.01 * z, &e, &s)) return 0;
  if (strain) *strain = e;
  if (stresses) {
    double sigma = 0.0001 * s;
    const PLO_Line_Result* line = Find_PLO_Line_Result(list, line_id);
    // The shear stress is one value per line, scaled by the shear factor. A line missing from the
    // list gets none, and its equivalent stress is |σ|; σ = 10 and τ = 5 give √(100 + 75) = 13.23.
    double tau = line ? result->F_Tau * line->Forces.Tau : 0;
    stresses[0] = sigma, stresses[1] = tau;
    stresses[2] = line ? std::sqrt(sigma * sigma + 3 * tau * tau) : std::fabs(sigma);
  }
  return 1;
}

const PLO_Line_Result* Find_PLO_Line_Result(const PLO_Line_Result_List* list, int line_id) {
  if (!list) return nullptr;
  // The first entry with the id is returned, so with several entries for one line their order
  // decides.
  for (int i = 0; i < list->Count; ++i)
    if (list->Entries[i].Line_Id == line_id) return &list->Entries[i];
  return nullptr;
}

void Free_PLO_Line_Results(PLO_Line_Result_List* list) {
  if (!list) return;
  Free_ZEB_Mem(__FILE__, __LINE__, "plo", list->Entries);
  Free_ZEB_Mem(__FILE__, __LINE__, "plo", list);
}
