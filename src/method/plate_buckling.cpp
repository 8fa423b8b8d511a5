// Plate and shear buckling quantities of one rectangular plate by EN 1993-1-5: k_sigma (Tables 4.1,
// 4.2), rho (4.4(2)), k_tau and tau_cr (Annex A.3, no longitudinal stiffeners), chi_w (Table 5.1)
// and the shear-lag factor beta (Table 3.1).
#include "method/plate_buckling.h"

#include <cmath>

#include "annex/nad_active.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "material/material.h"
#include "method/buckling_symbols.h"

namespace {

// Each plate quantity is computed first and then, if a list is given, printed with its derivation,
// so the returned numbers do not depend on printing. The Euler stress of the plate is the common
// base: a buckling factor from the edge stresses or the panel's side ratio scales it to a critical
// stress. For shear, one call runs the whole chain from critical stress through slenderness to
// chi_w. For plate buckling the caller forms the slenderness itself and passes it on with psi. The
// shear-lag factor stands apart and needs only lengths. The one outside state read is the active
// national annex, for eta.
constexpr double PI = 3.14159265358979323846;

// A panel length below this counts as not given (EN 1993-1-5: an unstiffened web is infinitely long).
constexpr double PANEL_LENGTH_GIVEN = 0.1;

// Below level 1 the list becomes null, which silences every later print of the caller behind a
// single null test.
FILE* Detail_List(FILE* list, int level) { return list && level >= 1 ? list : nullptr; }

// Stress ratio: the smaller edge stress over the larger. Without any stress the plate is taken as
// uniformly loaded (psi = 1) instead of 0/0.
double Stress_Ratio(double sigma_1, double sigma_2)
{
  // Sorting the two stresses makes psi independent of the edge order: 100 and 50 give 0.5 either
  // way. Which edge carries the larger stress is lost here, so an outstand has to be told
  // separately.
  const double larger = sigma_2 <= sigma_1 ? sigma_1 : sigma_2;
  const double smaller = sigma_2 <= sigma_1 ? sigma_2 : sigma_1;
  if (larger == 0.0 && smaller == 0.0) return 1.0;
  return smaller / larger;
}

// Internal compression element, EN 1993-1-5 Table 4.1.
double K_Sigma_Internal(double psi)
{
  // Uniform stress, psi = 1, gives 8.2/2.05 = 4.0. At psi = 0 this branch and the next meet at
  // 7.81, so the strict comparison causes no jump there.
  if (psi > 0.0) return 8.2 / (1.05 + psi);
  if (psi > -1.0) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
  if (psi > -3.0) return 5.98 * (1.0 - psi) * (1.0 - psi);
  return 23.92;
}

// Outstand compression element, EN 1993-1-5 Table 4.2: the larger stress at the supported edge
// (first) or at the free edge. With the larger stress at the free edge the table's formula
// 0.57 - 0.21 psi + 0.07 psi² holds for the whole range 1 >= psi >= -3: straight lines between its
// values at 1, 0 and -1 would lie above it (up to 3.6 % at psi = 0.5) on the unsafe side.
double K_Sigma_Outstand(double psi, bool larger_at_free_edge)
{
  if (!larger_at_free_edge) {
    // Uniform stress gives 0.578/1.34 = 0.431. The next formula reaches 1.7 + 5.0 + 17.1 = 23.8 at
    // psi = -1, the constant that is kept beyond it.
    if (psi > 0.0) return 0.578 / (psi + 0.34);
    if (psi > -1.0) return 1.7 - 5.0 * psi + 17.1 * psi * psi;
    return 23.8;
  }
  if (psi > -3.0) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
  // The value of the formula at psi = -3 (0.57 + 0.63 + 0.63), held constant for smaller ratios.
  return 1.83;
}

// Continues a line that is already open and leaves it open; the caller writes the line break and
// must pass a non-null list.
void Print_Euler_Formula(FILE* list, double sigma_E, int level)
{
  if (level >= 2)
    Printf_OLI(list,
               "  mit " SYM_SIGMA OLI_SUB "E" OLI_RST " = (" SYM_PI "²%sE%st²)/(12%s(1-" SYM_NU_POISSON ")%sb²) = "
               "%.1lf N/mm²",
               OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, sigma_E);
  else
    Printf_OLI(list, ",   " SYM_SIGMA OLI_SUB "E" OLI_RST " = %.1lf N/mm²", sigma_E);
}

// "<label> <s>cr,p = k<s> sigma_E = value N/mm²" (s the stress symbol) with sigma_E or its formula.
void Print_Critical_Stress(FILE* list, const char* label, const char* symbol, double value, double sigma_E, int level)
{
  Printf_OLI(list, "%s%s%s" OLI_SUB "cr,p" OLI_RST " = k" OLI_SUB "%s" OLI_RST "%s" SYM_SIGMA OLI_SUB "E" OLI_RST " = %.1lf N/mm²",
             OLI_Line_Prefix, label, symbol, symbol, OLI_Times_Sign, value);
  Print_Euler_Formula(list, sigma_E, level);
  Printf_OLI(list, "\n");
}

}  // namespace

double Get_Shear_Buckling_Eta()
{
  // An annex record whose eta is zero or negative counts as having none. The result must stay
  // positive because chi_w divides by it. It is looked up on every call, so a change of annex
  // takes effect at once.
  const NAD_EC3_Record* nad = Get_NAD_EC3();
  return nad && nad->ec3_8.eta > 0.0 ? nad->ec3_8.eta : 1.0;
}

double Calc_Plate_Euler_Stress(const Plate_Record* plate)
{
  const double E = plate->Material.E, nu = plate->Material.Nu;
  // A plate without width yields 0 instead of a division by zero; the critical stresses built on
  // it then become 0 too. Example: E = 210000, nu = 0.3, t = 10, b = 1000 gives 18.98 N/mm².
  if (plate->B <= 0.0) return 0.0;
  return PI * PI * E * plate->T * plate->T / (12.0 * (1.0 - nu * nu) * plate->B * plate->B);
}

double Calc_Plate_Buckling_Stress(const Plate_Record* plate, int support, double* psi_out, double sigma_1,
                                  double sigma_2, FILE* list, int level)
{
  const double psi = Stress_Ratio(sigma_1, sigma_2);
  // For an outstand, sigma_1 belongs to the supported edge and sigma_2 to the free edge, so
  // swapping them changes k_sigma; equal stresses use the supported-edge formula. Any support
  // value other than PLATE_OUTSTAND is treated as internal.
  const double k_sigma =
      support == PLATE_OUTSTAND ? K_Sigma_Outstand(psi, sigma_2 > sigma_1) : K_Sigma_Internal(psi);
  const double sigma_E = Calc_Plate_Euler_Stress(plate);
  const double sigma_cr = k_sigma * sigma_E;
  // Handed out because Calc_Plate_Buckling_Reduction needs the same psi for an internal element.
  if (psi_out) *psi_out = psi;
  list = Detail_List(list, level);
  if (list) {
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    Printf_OLI(list, support == PLATE_OUTSTAND ? "einseitig gestütztes Blechfeld: " : "zweiseitig gestütztes Blechfeld: ");
    Printf_OLI(list,
               "Spannungsverhältnis " SYM_PSI_BUCKLING " = " SYM_SIGMA OLI_SUB "2" OLI_RST "/" SYM_SIGMA OLI_SUB
               "1" OLI_RST " = %.3lf  " SYM_ARROW "  ",
               psi);
    Printf_OLI(list, "Beulwert k" OLI_SUB SYM_SIGMA OLI_RST " = %.2lf", k_sigma);
    Printf_OLI(list, "\n");
    Print_Critical_Stress(list, "kritische Beulspannung ", SYM_SIGMA, sigma_cr, sigma_E, level);
  }
  return sigma_cr;
}

double Calc_Shear_Buckling_Stress(const Plate_Record* plate, FILE* list, int level)
{
  // a panel of no given length is an unstiffened web: k_tau of the infinitely long panel
  const double a = plate->L > PANEL_LENGTH_GIVEN ? plate->L : HUGE_VAL;
  const double alpha = plate->B > 0.0 ? a / plate->B : HUGE_VAL;
  // Both formulas give 9.34 at a/b = 1, so the small tolerance only decides which one is printed
  // for a square panel. An infinite alpha takes the long-panel formula, whose second term vanishes
  // and leaves 5.34; a/b = 2 gives 6.34.
  const bool short_panel = alpha <= 1.001;
  const double k_tau = short_panel ? 4.0 + 5.34 / (alpha * alpha) : 5.34 + 4.0 / (alpha * alpha);
  const double sigma_E = Calc_Plate_Euler_Stress(plate);
  const double tau_cr = k_tau * sigma_E;
  list = Detail_List(list, level);
  if (list) {
    const Printed_Check c = Get_Printed_Check_LE(alpha, 2, 1.0, 0, !short_panel);
    Printf_OLI(list, "%sSchubbeulwert für a/h" OLI_SUB "w" OLI_RST " = %.*lf %s %.*lf:  k" OLI_SUB SYM_TAU OLI_RST,
               OLI_Line_Prefix, c.a_decimals, alpha, c.sign, c.b_decimals, 1.0);
    Printf_OLI(list, short_panel ? " = 4 + 5.34/(a/h" OLI_SUB "w" OLI_RST ")²" : " = 5.34 + 4/(a/h" OLI_SUB "w" OLI_RST ")²");
    Printf_OLI(list, " = %.2lf", k_tau);
    if (level >= 2) Printf_OLI(list, ",  a = %.1lf mm,  h" OLI_SUB "w" OLI_RST " = %.1lf mm", plate->L, plate->B);
    Printf_OLI(list, "\n");
    Print_Critical_Stress(list, "kritische Schubbeulspannung ", SYM_TAU, tau_cr, sigma_E, level);
  }
  return tau_cr;
}

double Calc_Plate_Buckling_Reduction(int kind, FILE* list, int level, double lambda_p, double psi)
{
  const bool outstand = kind == PLATE_OUTSTAND;
  // Psi matters only for internal elements: psi = 1 gives 0.5 + sqrt(0.03) = 0.673. The root needs
  // psi of at most about 1.545.
  const double limit = outstand ? 0.748 : 0.5 + std::sqrt(0.085 - 0.055 * psi);
  const bool reduced = lambda_p > limit;
  double rho = 1.0;
  // The cap at 1 is needed just above the limit, where an outstand with lambda_p = 0.748 would
  // give 1.0009. At lambda_p = 1 an outstand gets 0.812, an internal element with psi = 1 gets
  // 0.78.
  if (reduced)
    rho = std::fmin(1.0, outstand ? (lambda_p - 0.188) / (lambda_p * lambda_p)
                                  : (lambda_p - 0.055 * (3.0 + psi)) / (lambda_p * lambda_p));
  list = Detail_List(list, level);
  if (list) {
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    Printf_OLI(list, "Abminderungsfaktor ");
    const Printed_Check c = Get_Printed_Check_LE(lambda_p, 3, limit, 3, reduced);
    if (outstand) {
      Printf_OLI(list, "für " SYM_LAMBDA OLI_SUB "p" OLI_RST " = %.*lf %s %.*lf:  " SYM_RHO " = ", c.a_decimals, lambda_p, c.sign,
                 c.b_decimals, limit);
      if (reduced) Printf_OLI(list, "(" SYM_LAMBDA OLI_SUB "p" OLI_RST "-0.188)/" SYM_LAMBDA OLI_SUB "p" OLI_RST "² = %.3lf " SYM_LE " ", rho);
    } else {
      Printf_OLI(list,
                 "für " SYM_LAMBDA OLI_SUB "p" OLI_RST " = %.*lf %s 0.5 + (0.085-0.055%s" SYM_PSI_BUCKLING ")" OLI_SUP "1/2" OLI_RST
                 " = %.*lf:  " SYM_RHO " = ",
                 c.a_decimals, lambda_p, c.sign, OLI_Times_Sign, c.b_decimals, limit);
      if (reduced)
        Printf_OLI(list,
                   "(" SYM_LAMBDA OLI_SUB "p" OLI_RST "-0.055%s(3+" SYM_PSI_BUCKLING "))/" SYM_LAMBDA OLI_SUB "p" OLI_RST
                   "² = %.3lf " SYM_LE " ",
                   OLI_Times_Sign, rho);
    }
    Printf_OLI(list, "1");
    Printf_OLI(list, "\n");
  }
  return rho;
}

double Calc_Shear_Buckling_Chi(double lambda_w, int rigid_end_post, FILE* list)
{
  const double eta = Get_Shear_Buckling_Eta();
  const double limit = 0.83 / eta;
  double chi_w;
  // With eta = 1.2 the limit is 0.692, so a stocky web may exceed 1. The end post counts only from
  // about 1.08 on: lambda_w = 1.5 gives 0.623 when rigid, else 0.553. The printing below repeats
  // these thresholds and must change along with them.
  if (lambda_w < limit - 0.001) chi_w = eta;
  else if (lambda_w <= 1.08 - 0.001) chi_w = 0.83 / lambda_w;
  else chi_w = rigid_end_post ? 1.37 / (0.7 + lambda_w) : 0.83 / lambda_w;
  if (list) {
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    Printf_OLI(list, "Abminderungsfaktor ");
    if (lambda_w < limit - 0.001) {
      Printf_OLI(list,
                 "für " SYM_LAMBDA OLI_SUB "w" OLI_RST " < 0.83/" SYM_ETA_PROOF " = %.3lf:  " SYM_CHI OLI_SUB "w" OLI_RST
                 " = %.3lf = " SYM_ETA_PROOF "\n",
                 limit, chi_w);
    } else if (lambda_w <= 1.08 - 0.001) {
      Printf_OLI(list,
                 "für 0.83/" SYM_ETA_PROOF " = %.3lf " SYM_LE " " SYM_LAMBDA OLI_SUB "w" OLI_RST " < 1.08:  " SYM_CHI OLI_SUB
                 "w" OLI_RST " = 0.83/" SYM_LAMBDA OLI_SUB "w" OLI_RST " = %.3lf\n",
                 limit, chi_w);
    } else {
      Printf_OLI(list, "für " SYM_LAMBDA OLI_SUB "w" OLI_RST " " SYM_GE " 1.08:  ");
      if (rigid_end_post)
        Printf_OLI(list, SYM_CHI OLI_SUB "w" OLI_RST " = 1.37/(0.7+" SYM_LAMBDA OLI_SUB "w" OLI_RST ") = %.3lf", chi_w);
      else
        Printf_OLI(list, SYM_CHI OLI_SUB "w" OLI_RST " = 0.83/" SYM_LAMBDA OLI_SUB "w" OLI_RST " = %.3lf", chi_w);
      Printf_OLI(list, "\n");
    }
  }
  return chi_w;
}

double Calc_Shear_Buckling_Reduction(const Plate_Record* plate, int rigid_end_post, FILE* list, double trigger,
                                     int level)
{
  // A trigger below 0.001, negative values included, skips the check without calculating or
  // printing. Zero also results from a plate without critical stress, so the return value alone
  // does not tell the two apart.
  if (trigger < 0.001) return 0.0;
  const double tau_cr = Calc_Shear_Buckling_Stress(plate, list, level);
  const double f_yw = plate->Material.Fy;
  // Without critical stress the slenderness is infinite and chi_w becomes 0. For fyw = 235 and
  // tau_cr = 120.3 it is 1.062, hence chi_w = 0.78.
  const double lambda_w = tau_cr > 0.0 ? 0.76 * std::sqrt(f_yw / tau_cr) : HUGE_VAL;
  // Calc_Shear_Buckling_Chi takes no level, so the list has to be filtered before it is passed on.
  list = Detail_List(list, level);
  if (list) {
    Printf_OLI(list,
               "%smodifizierte Schlankheit " SYM_LAMBDA OLI_SUB "w" OLI_RST " = 0.76%s(f" OLI_SUB "yw" OLI_RST "/" SYM_TAU
               OLI_SUB "cr,p" OLI_RST ") = %.3lf",
               OLI_Line_Prefix, OLI_Times_Sign, lambda_w);
    if (level >= 2) Printf_OLI(list, ",  f" OLI_SUB "yw" OLI_RST " = %.1lf N/mm²", f_yw);
    Printf_OLI(list, "\n");
  }
  return Calc_Shear_Buckling_Chi(lambda_w, rigid_end_post, list);
}

double Calc_Shear_Lag_Factor(int shear_lag_case, double* kappa_out, double alpha_0, double b_0, double t, double L_e)
{
  if (shear_lag_case < SHEAR_LAG_END_SUPPORT || shear_lag_case > SHEAR_LAG_HOGGING) return 0.0;
  // Zero marks an unknown case or an unusable dimension, and kappa_out is then left unwritten. The
  // thickness is only tested here and does not enter beta. Positive lengths also keep kappa above
  // zero for the divisions below.
  if (b_0 < 0.001 || t < 0.001 || L_e < 0.001) return 0.0;
  // An alpha_0 that is not given counts as 1, meaning no stiffener area.
  if (alpha_0 < 0.001) alpha_0 = 1.0;
  const double kappa = alpha_0 * b_0 / L_e;
  if (kappa_out) *kappa_out = kappa;
  double beta_1 = 1.0, beta_2 = 1.0;
  // Below 0.021 both factors stay 1. For b_0 = 1000, L_e = 5000 and alpha_0 = 1, kappa is 0.2,
  // beta_1 = 0.796 and beta_2 = 0.444.
  if (kappa >= 0.701) {
    beta_1 = 1.0 / (5.9 * kappa);
    beta_2 = 1.0 / (8.6 * kappa);
  } else if (kappa >= 0.021) {
    beta_1 = 1.0 / (1.0 + 6.4 * kappa * kappa);
    beta_2 = 1.0 / (1.0 + 6.0 * (kappa - 1.0 / (2500.0 * kappa)) + 1.6 * kappa * kappa);
  }
  if (shear_lag_case == SHEAR_LAG_SAGGING) return beta_1;
  if (shear_lag_case == SHEAR_LAG_HOGGING) return beta_2;
  // The end-support factor applies only while it does not exceed 1, that is from kappa of about
  // 0.056 up, so the result never rises above beta_1. For kappa = 0.2 it is 0.675 times 0.796 =
  // 0.537.
  return 0.025 / kappa <= 0.45 ? (0.55 + 0.025 / kappa) * beta_1 : beta_1;
}
