// Web-panel checks by EN 1993-1-5: effective width with plate and column-like buckling and shear
// lag, shear buckling resistance with the flange contribution, and the reduced stress method.
#include "method/web_panel_buckling.h"

#include <cmath>
#include <string>

#include "annex/nad_active.h"
#include "base/numeric.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "material/material.h"
#include "method/buckling_symbols.h"
#include "method/plate_buckling.h"
#include "sectioncheck/classify.h"

namespace {

// Rates thin plate panels in three independent entry points: the effective width under edge
// stresses, the shear buckling resistance of a web with its flanges, and a utilisation under
// combined direct and shear stress. Compression is positive, forces are in N and lengths in mm;
// the printed kN and kNm are converted in the print calls. Results are computed with or without a
// list, and the level sets how much derivation is printed. Details are indented by steps that have
// to be taken back before returning, because the indent outlives the call. The reduced stress
// check also changes the width of the plate passed to it.
constexpr double PI = 3.14159265358979323846;
constexpr double SQRT3 = 1.7320508075688772;
constexpr double INDENT = 0.3;  // cm, one step of a detail block

// Selects how the ultimate shear lag factor is formed. Without an active national annex the value
// is 3, which leads to the power form beta^kappa in Print_Shear_Lag_Width; 2 leads to the form
// with alpha_0.
int Shear_Lag_Note()
{
  const NAD_EC3_Record* nad = Get_NAD_EC3();
  return nad ? nad->ec3_8.shear_lag_note : 3;
}

// Reduction for column-like behaviour, EN 1993-1-5 4.5.3 with buckling curve c, printed.
double Column_Chi(const Plate_Record* plate, FILE* list, int level)
{
  // The plate is treated as a strip of buckling length a = L, so its width cancels out of the
  // radius of gyration. With t = 10, a = 500, E = 210000 and f_y = 235: i = 2.887, lambda_1 = 93.9
  // and lambda_c = 1.844.
  const double E = plate->Material.E, f_y = plate->Material.Fy, t = plate->T, a = plate->L;
  const double i = t / std::sqrt(12.0);  // i² = I_p / A_p = (b t³/12) / (b t)
  const double lambda_1 = PI * std::sqrt(E / f_y);
  const double lambda_c = a / (i * lambda_1);
  if (list && level >= 2) {
    Printf_OLI(list, "%sTrägheitsradius des Blechs i", OLI_Line_Prefix);
    Printf_OLI(list, " = (I" OLI_SUB "p" OLI_RST " / A" OLI_SUB "p" OLI_RST ")" OLI_SUP "1/2" OLI_RST);
    Printf_OLI(list, " = %.1lf mm\n", i);
    Printf_OLI(list, "%sKnicklänge des Blechs L" OLI_SUB "cr" OLI_RST, OLI_Line_Prefix);
    Printf_OLI(list, " = %.1lf mm\n", a);
  }
  if (list && level >= 1) {
    Printf_OLI(list, "%sSchlankheitsgrad " SYM_LAMBDA, OLI_Line_Prefix);
    if (level >= 2) Printf_OLI(list, " = L" OLI_SUB "cr" OLI_RST " / (i%s" SYM_LAMBDA OLI_SUB "1" OLI_RST ")", OLI_Times_Sign);
    Printf_OLI(list, " = %.3lf", lambda_c);
    if (level >= 2)
      Printf_OLI(list,
                 "  mit " SYM_LAMBDA OLI_SUB "1" OLI_RST " = " SYM_PI "%s(E" OLI_SUB "p" OLI_RST "/f" OLI_SUB "y,p" OLI_RST
                 ")" OLI_SUP "1/2" OLI_RST " = %.1lf",
                 OLI_Times_Sign, lambda_1);
    Printf_OLI(list, "\n");
  }
  // Up to the plateau of 0.2 nothing is reduced. The bound 0.201 lets a slenderness that is 0.2
  // apart from rounding, or prints as 0.200, still count as lying on the plateau.
  if (lambda_c < 0.201) {
    if (list) Printf_OLI(list, "%s" SYM_LAMBDA " " SYM_LE " 0.2  " SYM_ARROW "  keine Abminderung (" SYM_CHI " = %.1lf)\n", OLI_Line_Prefix, 1.0);
    return 1.0;
  }
  const double alpha = 0.49;
  // For lambda_c = 1.844 this gives Phi = 2.603 and chi = 1 / (2.603 + 1.837) = 0.225. The root is
  // real for slendernesses above 0.2, since Phi then exceeds lambda_c; fmin holds the factor at 1.
  const double Phi = 0.5 * (1.0 + alpha * (lambda_c - 0.2) + lambda_c * lambda_c);
  const double chi = std::fmin(1.0, 1.0 / (Phi + std::sqrt(Phi * Phi - lambda_c * lambda_c)));
  if (list) {
    Printf_OLI(list, "%s" SYM_LAMBDA " > 0.2  " SYM_ARROW "  Abminderungsfaktor für die maßgebende Biegeknickrichtung " SYM_CHI,
               OLI_Line_Prefix);
    if (level >= 2) Printf_OLI(list, " = 1 / (" SYM_PHI_BUCKLING " + (" SYM_PHI_BUCKLING "² - " SYM_LAMBDA "²)" OLI_SUP "1/2" OLI_RST ")");
    Printf_OLI(list, " = %.3lf " SYM_LE " 1\n", chi);
    if (level >= 2)
      Printf_OLI(list,
                 "  mit " SYM_PHI_BUCKLING " = 0.5%s(1 + " SYM_ALPHA "%s(" SYM_LAMBDA "-0.2)+" SYM_LAMBDA "²) = %.3lf,  " SYM_ALPHA
                 " = %.2lf für Knicklinie 'c'\n",
                 OLI_Times_Sign, OLI_Times_Sign, Phi, alpha);
  }
  return chi;
}

// Interaction of plate-like and column-like buckling, EN 1993-1-5 4.5.4: rho_c.
double Column_Like_Rho(const Plate_Record* plate, double rho, double sigma_cr_p, FILE* list, int level)
{
  const double E = plate->Material.E, nu = plate->Material.Nu, t = plate->T, a = plate->L;
  // Critical stress of the strip with its long edges unsupported. A length of 0 yields 0 instead
  // of a division by zero.
  const double sigma_cr_c = a > 0.0 ? PI * PI * E * t * t / (12.0 * (1.0 - nu * nu) * a * a) : 0.0;
  // Without a noticeable column stress the plate factor rho stands unchanged and nothing is
  // printed. This return also keeps the divisor of r below away from zero.
  if (sigma_cr_c <= 1.0) return rho;
  if (list) Printf_OLI(list, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n", OLI_Line_Prefix);
  const bool indent = list && level >= 2;
  if (indent) Add_OLI_Para_Indent(INDENT);
  if (indent)
    Printf_OLI(list,
               "%skritische Knickspannung " SYM_SIGMA OLI_SUB "cr,c" OLI_RST " = (" SYM_PI "²%sE%st²)/(12%s(1-" SYM_NU_POISSON
               ")%sa²) = %.1lf N/mm²\n",
               OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, sigma_cr_c);
  const double chi_c = Column_Chi(plate, list, level);
  // The ratio of plate to column critical stress decides the behaviour. Below 1 the column factor
  // governs alone, above 2 the plate factor, and between them the curve runs from chi_c at r = 1
  // to rho at r = 2 without a jump. With rho = 0.8, chi_c = 0.4 and r = 1.5: xi = 0.5, the weight
  // is 0.5 * 1.5 = 0.75 and rho_c = 0.4 * 0.75 + 0.4 = 0.7.
  const double r = sigma_cr_p / sigma_cr_c;
  double xi, rho_c;
  if (r < 1.0) xi = 0.0, rho_c = chi_c;
  else if (r <= 2.0) xi = r - 1.0, rho_c = (rho - chi_c) * xi * (2.0 - xi) + chi_c;
  else xi = 1.0, rho_c = rho;
  if (list) {
    Printf_OLI(list,
               "%sendgültiger Abminderungsfaktor " SYM_RHO " = " SYM_RHO OLI_SUB "c" OLI_RST " = (" SYM_RHO "-" SYM_CHI_COLUMN
               OLI_SUB "c" OLI_RST ")%s" SYM_XI_BUCKLING "%s(2-" SYM_XI_BUCKLING ") + " SYM_CHI_COLUMN OLI_SUB "c" OLI_RST
               " = %.3lf",
               OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, rho_c);
    Printf_OLI(list,
               " mit " SYM_XI_BUCKLING " = " SYM_SIGMA OLI_SUB "cr,p" OLI_RST "/" SYM_SIGMA OLI_SUB "cr,c" OLI_RST
               "-1 = %.3lf, 0 " SYM_LE " " SYM_XI_BUCKLING " " SYM_LE " 1",
               xi);
    Printf_OLI(list, "\n");
  }
  if (indent) Add_OLI_Para_Indent(-INDENT);
  return rho_c;
}

// Shear lag (EN 1993-1-5 3.3) on the effective width from plate buckling: printed, not returned.
void Print_Shear_Lag_Width(const Plate_Record* plate, int shear_lag_case, double L_e, double b_c_eff, FILE* list,
                           int level)
{
  // An effective length of 0 switches shear lag off, so a caller that does not want it passes 0
  // for L_e.
  if (L_e <= 0.001) return;
  const double b = plate->B, t = plate->T;
  double beta_ult = 0.0;
  const int note = Shear_Lag_Note();
  if (note == 3) {
    double kappa = 0.0;
    const double beta = Calc_Shear_Lag_Factor(shear_lag_case, &kappa, 1.0, b, t, L_e);
    // The exponent kappa softens the elastic factor, and beta itself is the lower bound. With beta
    // = 0.8 and kappa = 0.5 the power is 0.894 and is taken; a kappa above 1 would push the power
    // below 0.8, and then 0.8 stays.
    beta_ult = std::fmax(std::pow(beta, kappa), beta);
  } else if (note == 2) {
    // Here plate buckling enters through alpha_0, the root of the width ratio: b = 400 with
    // b_c_eff = 225 gives sqrt(0.5625) = 0.75. A plate without width gets 0 instead of a division
    // by zero.
    const double alpha_0 = b > 0.0 ? std::sqrt(b_c_eff / b) : 0.0;
    beta_ult = Calc_Shear_Lag_Factor(shear_lag_case, nullptr, alpha_0, b, t, L_e);
  }
  if (!list) return;
  Printf_OLI(list, "%swirksame Breite aus Schubverzerrung b" OLI_SUB "eff" OLI_RST, OLI_Line_Prefix);
  Printf_OLI(list, " = " SYM_BETA OLI_SUB "ult" OLI_RST "%sb" OLI_SUB "c,eff" OLI_RST, OLI_Times_Sign);
  // The factor is applied to the width already reduced for plate buckling, not to the gross width
  // b. For a plate in tension the caller passes b itself, so the two are then the same.
  Printf_OLI(list, " = %.1lf mm", beta_ult * b_c_eff);
  if (level == 0) Printf_OLI(list, ",  " SYM_BETA OLI_SUB "ult" OLI_RST " = %.3lf", beta_ult);
  Printf_OLI(list, "\n");
}

// A plate without compression cannot buckle, so its full width is printed as effective. Level 0
// prints the bare result; from level 1 on the edge stresses come first.
void Print_Tension_Plate(const Plate_Record* plate, double sigma_1, double sigma_2, FILE* list, int level)
{
  if (!list) return;
  if (level >= 1) {
    Printf_OLI(list,
               "%sZugblech:  b = %.1lf mm, " SYM_SIGMA OLI_SUB "1" OLI_RST " = %.1lf N/mm², " SYM_SIGMA OLI_SUB "2" OLI_RST
               " = %.1lf N/mm²\n",
               OLI_Line_Prefix, plate->B, sigma_1, sigma_2);
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    Printf_OLI(list, "wirksame Breite ");
    Printf_OLI(list, "b" OLI_SUB "t,eff" OLI_RST);
    Printf_OLI(list, " = b");
  } else {
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    Printf_OLI(list, "b" OLI_SUB "t,eff" OLI_RST);
  }
  Printf_OLI(list, " = %.1lf mm\n", plate->B);
}

// "Nachweis: <formula> = U  <sign>  1  <mark>" with a utilisation just above 1 counted as 1.
double Print_Proof_Line(FILE* list, const char* formula, double U)
{
  // Rounding comes before printing and the rounded value is returned, so the printed verdict and
  // the caller's number agree. The formula is itself a format string that may hold one %s for the
  // times sign; a formula without it ignores the surplus argument, while a second %s would read an
  // argument that is not passed.
  U = Round_Utilisation(U);
  if (list) {
    Printf_OLI(list, "%sNachweis: ", OLI_Line_Prefix);
    Printf_OLI(list, formula, OLI_Times_Sign);
    Printf_OLI(list, " = %s\n", Get_Utilisation_Proof_Text(U).c_str());
  }
  return U;
}

}  // namespace

// Takes the critical stress, slenderness and reduction factor in turn, optionally corrects the
// factor for column-like buckling, and then shares the effective width between the plate's edges.
// Both output pointers may be null. For an outstand b_eff_out receives the whole effective width,
// for other kinds the part b_e1; the rest, b_e2, appears in the list alone. Shear lag is printed
// and does not change the outputs.
void Calc_Effective_Section_Buckling(const Plate_Record* plate, int shear_lag_case, double L_e, int kind,
                                     double sigma_1, double sigma_2, int column_like, double sigma_com_Ed,
                                     double* b_eff_out, double* b_t_out, FILE* list, int level)
{
  const double b = plate->B;
  // With neither edge in compression the full width comes back in b_eff_out and b_t_out is 0. This
  // has to precede the buckling calculation, which needs a compressed edge.
  if (sigma_1 < 0.001 && sigma_2 < 0.001) {
    if (b_eff_out) *b_eff_out = b;
    if (b_t_out) *b_t_out = 0.0;
    Print_Tension_Plate(plate, sigma_1, sigma_2, list, level);
    Print_Shear_Lag_Width(plate, shear_lag_case, L_e, b, list, level);
    return;
  }
  if (list && level >= 1) {
    // A panel with one edge in tension is headed as a buckling panel, one without tension as a
    // compression plate. Either text serves as the format and takes the line prefix.
    Printf_OLI(list, sigma_1 <= -0.001 || sigma_2 <= -0.001 ? "%sBeulfeld:  " : "%sDruckblech:  ", OLI_Line_Prefix);
    Printf_OLI(list,
               "a = %.1lf mm, b = %.1lf mm, t = %.1lf mm, " SYM_SIGMA OLI_SUB "1" OLI_RST " = %.1lf N/mm², " SYM_SIGMA OLI_SUB
               "2" OLI_RST " = %.1lf N/mm²\n",
               plate->L, b, plate->T, sigma_1, sigma_2);
  }
  double psi = 1.0;
  const double sigma_cr_p = Calc_Plate_Buckling_Stress(plate, kind, &psi, sigma_1, sigma_2, list, level);
  // sigma_com_Ed works purely as a switch: below 0.001 the slenderness is 0, otherwise its size
  // has no influence. The same test on sigma_cr_p guards the division. With f_y = 235 and
  // sigma_cr_p = 150 the slenderness is 1.252.
  const double lambda_p =
      sigma_cr_p < 0.001 || sigma_com_Ed < 0.001 ? 0.0 : std::sqrt(plate->Material.Fy / sigma_cr_p);
  if (list) {
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    Printf_OLI(list, "Beulschlankheitsgrad ");
    Printf_OLI(list, SYM_LAMBDA OLI_SUB "p%s" OLI_RST " = (f" OLI_SUB "y" OLI_RST "/" SYM_SIGMA OLI_SUB "cr,p" OLI_RST ")" OLI_SUP
               "1/2" OLI_RST, "");
    Printf_OLI(list, " = %.3lf", lambda_p);
    Printf_OLI(list, "\n");
  }
  const double rho = Calc_Plate_Buckling_Reduction(kind, list, level, lambda_p, psi);
  const double rho_c = column_like ? Column_Like_Rho(plate, rho, sigma_cr_p, list, level) : rho;
  double b_eff, b_t = 0.0;
  // With psi below 0 the stress changes sign within the width, and rho_c applies to the compressed
  // part b / (1 - psi) alone. For b = 300, psi = -0.5 and rho_c = 0.9 that part is 200, so b_eff =
  // 180, and the tension part is b_t = 300 * (-0.5) / (-1.5) = 100; 200 and 100 make up the full
  // width.
  if (psi >= 0.0) {
    b_eff = rho_c * b;
  } else {
    b_eff = rho_c * b / (1.0 - psi);
    b_t = b * psi / (psi - 1.0);
  }
  double b_e1 = b_eff, b_e2 = 0.0;
  if (kind != PLATE_OUTSTAND) {
    // The share 2 / (5 - psi) is 0.5 at psi = 1 and 0.4 at psi = 0; the bounds keep it at 0.4 for
    // negative psi. With b_eff = 180 and psi = -0.5 the formula would give 65.5, so b_e1 is raised
    // to 72 and b_e2 is 108. An outstand is supported at one edge and keeps its width in one
    // piece.
    b_e1 = std::fmin(0.5 * b_eff, std::fmax(0.4 * b_eff, 2.0 * b_eff / (5.0 - psi)));
    b_e2 = b_eff - b_e1;
  }
  if (b_eff_out) *b_eff_out = b_e1;
  if (b_t_out) *b_t_out = b_t;
  if (list) {
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    if (level >= 1) Printf_OLI(list, "wirksame Breite%s ", L_e > 0.001 ? " aus Plattenbeulen" : "");
    Printf_OLI(list, "b" OLI_SUB "c,eff" OLI_RST);
    if (psi >= 0.0) Printf_OLI(list, " = " SYM_RHO "%sb", OLI_Times_Sign);
    else Printf_OLI(list, " = (" SYM_RHO "%sb) / (1-" SYM_PSI_BUCKLING ")", OLI_Times_Sign);
    Printf_OLI(list, " = %.1lf mm", b_eff);
    if (kind != PLATE_OUTSTAND)
      Printf_OLI(list, "  (b" OLI_SUB "e1" OLI_RST " = %.1lf mm,  b" OLI_SUB "e2" OLI_RST " = %.1lf mm)", b_e1, b_e2);
    if (b_t > 0.001) Printf_OLI(list, ",  b" OLI_SUB "t,eff" OLI_RST " = %.1lf mm", b_t);
    Printf_OLI(list, "\n");
  }
  // The total b_eff is passed here, not the part b_e1 that the caller receives.
  Print_Shear_Lag_Width(plate, shear_lag_case, L_e, b_eff, list, level);
}

namespace {

// What one flange can give to the shear resistance. Both flanges are evaluated so that the weaker
// one can be picked by its resistance.
struct Flange_Values {
    double b_f;  // effective width: at most 15 epsilon t_f on each side of the web
    // Length along the web over which the flange acts. It is at least a quarter of the panel
    // length a, grows with a stocky flange, and divides the flange's contribution to the shear
    // resistance.
    double c;
    double resistance;  // b_f t_f f_yf
};

// The web record supplies panel length, depth, thickness and strength; thickness, depth and
// strength have to be positive, as they form the divisor of c. The number serves the printed line
// alone.
Flange_Values Flange_Contribution(const Plate_Record* web, const Plate_Record* flange, int number, FILE* list)
{
  const double t_w = web->T, h_w = web->B, a = web->L, f_yw = web->Material.Fy;
  const double t_f = flange->T, f_yf = flange->Material.Fy;
  const double eps = (double)Calc_Epsilon_235(f_yf, flange->Material.E, nullptr);
  Flange_Values v;
  // The limit is 15 epsilon t_f on each side plus the web itself. With t_f = 15, epsilon = 1 and
  // t_w = 8 it is 458, so a flange 300 wide counts in full. For a = 2000, h_w = 1000 and equal
  // strengths, c = 2000 * (0.25 + 0.0135) = 527.
  const double b_f_max = 30.0 * eps * t_f + t_w;
  v.b_f = std::fmin(flange->B, b_f_max);
  v.c = a * (0.25 + 1.6 * v.b_f * t_f * t_f * f_yf / (t_w * h_w * h_w * f_yw));
  v.resistance = v.b_f * t_f * f_yf;
  if (list) {
    Printf_OLI(list,
               "%sFlansch %d: " OLI_TAB "t" OLI_SUB "f" OLI_RST " = %.1lf mm,  b" OLI_SUB "f" OLI_RST " = %.1lf mm " SYM_LE
               " 2%s15%st" OLI_SUB "f" OLI_RST "%s" SYM_EPS " + t" OLI_SUB "w" OLI_RST " = %.1lf mm,  a = %.1lf mm\n",
               OLI_Line_Prefix, number, t_f, v.b_f, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, b_f_max, a);
    Printf_OLI(list,
               "%s           " OLI_TAB "c = a%s(0.25+(1.6%sb" OLI_SUB "f" OLI_RST "%st" OLI_SUB "f" OLI_RST "²%sf" OLI_SUB
               "yf" OLI_RST ")/(t" OLI_SUB "w" OLI_RST "%sh" OLI_SUB "w" OLI_RST "²%sf" OLI_SUB "yw" OLI_RST ")) = %.1lf mm\n",
               OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign,
               OLI_Times_Sign, v.c);
  }
  return v;
}

}  // namespace

// Adds the web's share and the share of the weaker flange, then caps the sum. The flanges
// contribute only as far as the bending moment and axial force leave them unused, so their moment
// resistance is settled first. The signs of N_Ed and M_Ed do not matter. The result is in N, and
// V_bw_out, which may be null, receives the web's share before the cap.
double Calc_Shear_Buckling_Resistance(const Plate_Record* web, const Plate_Record* flange_1,
                                      const Plate_Record* flange_2, int rigid_end_post, double N_Ed, double M_Ed,
                                      double gamma_M0, double gamma_M1, double* V_bw_out, FILE* list, int level)
{
  const double t_w = web->T, h_w = web->B, f_yw = web->Material.Fy;
  FILE* detail = list && level >= 1 ? list : nullptr;
  if (detail) {
    Printf_OLI(detail, "%sBeitrag des Stegs:\n", OLI_Line_Prefix);
    Add_OLI_Para_Indent(INDENT);
  }
  // The web's reduction depends on its geometry and end post, not on the acting shear: the
  // argument that carries tau_Ed in the reduced stress method is a constant 1.0 here. It gets the
  // list itself, so its lines also appear at level 0, where detail is null.
  const double chi_w = Calc_Shear_Buckling_Reduction(web, rigid_end_post, list, 1.0, level);
  const double V_bw = chi_w * f_yw * h_w * t_w / (SQRT3 * gamma_M1);
  if (detail) {
    Printf_OLI(detail, "%s", OLI_Line_Prefix);
    Printf_OLI(detail, "Beanspruchbarkeit ");
    Printf_OLI(detail,
               "V" OLI_SUB "bw,Rd" OLI_RST " = (" SYM_CHI OLI_SUB "w" OLI_RST "%sf" OLI_SUB "yw" OLI_RST "%sh" OLI_SUB "w" OLI_RST
               "%st" OLI_SUB "w" OLI_RST ") / (3" OLI_SUP "1/2" OLI_RST "%s" SYM_GAMMA OLI_SUB "M1" OLI_RST ") = %.2lf kN",
               OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, V_bw * 0.001);
    Printf_OLI(detail, "\n");
    // Closes the indent of the web block before the flange heading. The flange block opens its
    // own, which is closed after both branches of the moment comparison.
    Add_OLI_Para_Indent(-INDENT);
    Printf_OLI(detail, "%sBeitrag der Flansche:\n", OLI_Line_Prefix);
    Add_OLI_Para_Indent(INDENT);
  }
  // M_f,Rd of the flanges alone, EN 1993-1-5 5.4(1)
  const double A_f1 = flange_1->B * flange_1->T, A_f2 = flange_2->B * flange_2->T;
  const double f_yf1 = flange_1->Material.Fy, f_yf2 = flange_2->Material.Fy;
  // The flanges form a force couple, so the weaker one limits it, at the distance between the
  // flange centres. Two flanges 300 x 15 with f_y = 235 and h_w = 1000 give 1057.5 kN * 1.015 m =
  // 1073 kNm.
  const double M_f_k = std::fmin(A_f1 * f_yf1, A_f2 * f_yf2) * (h_w + (flange_1->T + flange_2->T) / 2.0);
  double M_f_Rd = M_f_k / gamma_M0;
  if (detail) {
    Printf_OLI(detail, "%saufnehmbares Moment ", OLI_Line_Prefix);
    if (level >= 2) Printf_OLI(detail, "alleine der eff. Flächen der Flansche ");
    Printf_OLI(detail, "M" OLI_SUB "f,Rd" OLI_RST " = M" OLI_SUB "f,k" OLI_RST "/" SYM_GAMMA OLI_SUB "M0" OLI_RST " = %.2lf kNm",
               M_f_Rd * 1e-6);
    if (level == 1) Printf_OLI(detail, ",  M" OLI_SUB "f,k" OLI_RST " = %.2lf kNm", M_f_k * 1e-6);
    if (level >= 2) {
      const std::string next_line = std::string("\n") + OLI_Line_Prefix;
      Printf_OLI(detail,
                 "%s  mit M" OLI_SUB "f,k" OLI_RST " = min(A" OLI_SUB "f1" OLI_RST ",A" OLI_SUB "f2" OLI_RST ")%s(h" OLI_SUB
                 "w" OLI_RST "+(t" OLI_SUB "f1" OLI_RST "+t" OLI_SUB "f2" OLI_RST ")/2)%sf" OLI_SUB "y" OLI_RST " = %.2lf kNm",
                 next_line.c_str(), OLI_Times_Sign, OLI_Times_Sign, M_f_k * 1e-6);
      Printf_OLI(detail,
                 ",  A" OLI_SUB "f1" OLI_RST " = b" OLI_SUB "f1" OLI_RST "%st" OLI_SUB "f1" OLI_RST " = %.2lf cm²,  A" OLI_SUB
                 "f2" OLI_RST " = b" OLI_SUB "f2" OLI_RST "%st" OLI_SUB "f2" OLI_RST " = %.2lf cm²",
                 OLI_Times_Sign, A_f1 * 0.01, OLI_Times_Sign, A_f2 * 0.01);
    }
    Printf_OLI(detail, "\n");
  }
  // an axial force of either sign reduces M_f,Rd, EN 1993-1-5 5.4(2)
  const double N = std::fabs(N_Ed);
  if (N > 0.001) {
    // The factor f_N,f = 1 - N_Ed/N_f,Rd itself decides: from N_Ed = N_f,Rd on (f_N,f below 0) the
    // flanges have no moment left, and the line compares f_N,f with 0, the bound it is held to.
    const double f_N_f = 1.0 - N * gamma_M0 / (A_f1 * f_yf1 + A_f2 * f_yf2);
    const bool reduced = f_N_f >= 0.0;
    // For N_Ed = 423 kN against 2115 kN of both flanges the factor is 0.8, and 1073 kNm drops to
    // 859 kNm. Clamping at 0 avoids a negative moment resistance and sends the comparison below to
    // the branch without a flange share.
    M_f_Rd = reduced ? M_f_Rd * f_N_f : 0.0;
    if (detail && level >= 2) {
      const Printed_Check c = Get_Printed_Check_GE(f_N_f, 3, 0.0, 0, !reduced);
      Printf_OLI(detail,
                 "%sN" OLI_SUB "Ed" OLI_RST " > 0:  f" OLI_SUB "N,f" OLI_RST " = 1 - N" OLI_SUB "Ed" OLI_RST "/((A" OLI_SUB "f1" OLI_RST
                 "+A" OLI_SUB "f2" OLI_RST ")%sf" OLI_SUB "y" OLI_RST "/" SYM_GAMMA OLI_SUB "M0" OLI_RST ") = %.*lf  %s  %.*lf",
                 OLI_Line_Prefix, OLI_Times_Sign, c.a_decimals, f_N_f, c.sign, c.b_decimals, 0.0);
      if (reduced)
        Printf_OLI(detail, "  " SYM_ARROW "  M" OLI_SUB "f,Rd" OLI_RST " = M" OLI_SUB "f,Rd" OLI_RST "%sf" OLI_SUB "N,f" OLI_RST
                   " = %.2lf kNm\n",
                   OLI_Times_Sign, M_f_Rd * 1e-6);
      else
        Printf_OLI(detail, "  " SYM_ARROW "  M" OLI_SUB "f,Rd" OLI_RST " = 0\n");
    }
  }
  // Upper bound of web and flanges together: the form of V_bw with eta in place of chi_w.
  const double limit = Get_Shear_Buckling_Eta() * f_yw * h_w * t_w / (SQRT3 * gamma_M1);
  const double M = std::fabs(M_Ed);
  double V_bf = 0.0;
  // Once the moment uses up the flanges, nothing is left for shear. The branch also catches M_f_Rd
  // = 0, even with M_Ed = 0, so the ratio M / M_f_Rd below has a positive divisor.
  if (M >= M_f_Rd - 0.001) {
    if (list) {
      Printf_OLI(list, "%s", OLI_Line_Prefix);
      Printf_OLI(list, "M" OLI_SUB "Ed" OLI_RST " " SYM_GE " M" OLI_SUB "f,Rd" OLI_RST ":  Beanspruchbarkeit ");
      Printf_OLI(list, "V" OLI_SUB "bf,Rd" OLI_RST " = 0\n");
    }
  } else {
    if (list) {
      // The tab stop aligns the two flange lines and belongs to the list's state. It is set to 0.0
      // again at the end of this branch, so an early exit in between would leave it on for later
      // paragraphs.
      Set_OLI_Para_Single_Tab(1, 9.0);
      // This branch is taken for M_Ed below M_f,Rd: the figures show it.
      const Printed_Check c = Get_Printed_Check_GE(M * 1e-6, 2, M_f_Rd * 1e-6, 2, true);
      Printf_OLI(list, "%sM" OLI_SUB "Ed" OLI_RST " = %.*lf kNm %s M" OLI_SUB "f,Rd" OLI_RST " = %.*lf kNm:\n", OLI_Line_Prefix,
                 c.a_decimals, M * 1e-6, c.sign, c.b_decimals, M_f_Rd * 1e-6);
    }
    const Flange_Values f1 = Flange_Contribution(web, flange_1, 1, list);
    const Flange_Values f2 = Flange_Contribution(web, flange_2, 2, list);
    // The flange with the smaller b_f t_f f_yf governs, and its own c and thickness have to be
    // used together. At equal resistance flange 1 is taken and the list names no governing flange.
    const bool second = f2.resistance < f1.resistance;
    const Flange_Values& g = second ? f2 : f1;
    const Plate_Record* flange = second ? flange_2 : flange_1;
    const double ratio = M / M_f_Rd;
    // The share falls with the square of the moment ratio. With b_f = 300, t_f = 15, f_yf = 235, c
    // = 527, gamma_M1 = 1.1 and half the moment resistance used: 27.4 kN * (1 - 0.25) = 20.5 kN.
    V_bf = g.b_f * flange->T * flange->T * flange->Material.Fy / (g.c * gamma_M1) * (1.0 - ratio * ratio);
    if (list) {
      Printf_OLI(list, "%s", OLI_Line_Prefix);
      Printf_OLI(list, "Beanspruchbarkeit ");
      Printf_OLI(list,
                 "V" OLI_SUB "bf,Rd" OLI_RST " = (b" OLI_SUB "f" OLI_RST "%st" OLI_SUB "f" OLI_RST "²%sf" OLI_SUB "yf" OLI_RST
                 ")/(c%s" SYM_GAMMA OLI_SUB "M1" OLI_RST ")%s(1-(M" OLI_SUB "Ed" OLI_RST "/M" OLI_SUB "f,Rd" OLI_RST ")²) = %.2lf kN",
                 OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, V_bf * 0.001);
      if (std::fabs(f1.resistance - f2.resistance) > 0.001) Printf_OLI(list, "  (Flansch %d maßgeb.)", second ? 2 : 1);
      Printf_OLI(list, "\n");
      Set_OLI_Para_Single_Tab(1, 0.0);
    }
  }
  if (detail) Add_OLI_Para_Indent(-INDENT);
  const double sum = V_bw + V_bf;
  const double V_b_Rd = std::fmin(sum, limit);
  if (list) {
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    if (level >= 1) Printf_OLI(list, "Bemessungswert der Beanspruchbarkeit ");
    // The margin of 0.001 N concerns the printed text alone: a sum equal to the limit apart from
    // rounding is not shown as capped. The returned value is the smaller of the two in either
    // case.
    const bool capped = sum > limit + 0.001;
    const Printed_Check c = Get_Printed_Check_LE(sum * 0.001, 1, limit * 0.001, 1, capped);
    Printf_OLI(list, "V" OLI_SUB "b,Rd" OLI_RST " = V" OLI_SUB "bw,Rd" OLI_RST " + V" OLI_SUB "bf,Rd" OLI_RST " = %.*lf kN",
               c.a_decimals, sum * 0.001);
    if (capped) {
      Printf_OLI(list, "  %s  lim V" OLI_SUB "b,Rd" OLI_RST "  " SYM_ARROW "  V" OLI_SUB "b,Rd" OLI_RST " = %.*lf kN\n",
                 c.sign, c.b_decimals, V_b_Rd * 0.001);
      if (level >= 1)
        Printf_OLI(list,
                   "%s  mit lim V" OLI_SUB "b,Rd" OLI_RST " = (" SYM_ETA_PROOF "%sf" OLI_SUB "yw" OLI_RST "%sh" OLI_SUB "w" OLI_RST
                   "%st" OLI_SUB "w" OLI_RST ")/(3" OLI_SUP "1/2" OLI_RST "%s" SYM_GAMMA OLI_SUB "M1" OLI_RST ") = %.2lf kN\n",
                   OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, limit * 0.001);
    } else {
      Printf_OLI(list, "\n");
    }
  }
  if (V_bw_out) *V_bw_out = V_bw;
  return V_b_Rd;
}

namespace {

// Heading of the reduced stress method: the panel and its stresses.
void Print_Panel_Heading(const Plate_Record* plate, double sigma_1, double sigma_2, double sigma_Ed, double tau_Ed,
                         FILE* list, int level)
{
  // Level 0 skips the geometry and prints just the acting stresses. A subheading for plate
  // buckling follows when both stresses act, to match the one for shear buckling that the caller
  // prints later.
  if (!list) return;
  if (level >= 1) {
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    Printf_OLI(list, sigma_1 <= -0.001 || sigma_2 <= -0.001 ? "Beulfeld: " : "Druckblech: ");
    Printf_OLI(list, "a = %.1lf mm, b = %.1lf mm, t = %.1lf mm", plate->L, plate->B, plate->T);
    if (std::fabs(sigma_1) > 0.001 || std::fabs(sigma_2) > 0.001)
      Printf_OLI(list, ", " SYM_SIGMA OLI_SUB "1" OLI_RST " = %.2lf N/mm², " SYM_SIGMA OLI_SUB "2" OLI_RST " = %.2lf N/mm²",
                 sigma_1, sigma_2);
    if (tau_Ed > 0.001) Printf_OLI(list, ", " SYM_TAU " = %.2lf N/mm²", tau_Ed);
    Printf_OLI(list, "\n");
  }
  Printf_OLI(list, "%s", OLI_Line_Prefix);
  Printf_OLI(list, "Beulspannungen: ");
  if (sigma_Ed > 0.001) Printf_OLI(list, SYM_SIGMA OLI_SUB "Ed" OLI_RST " = %.2lf N/mm²", sigma_Ed);
  if (sigma_Ed > 0.001 && tau_Ed > 0.001) Printf_OLI(list, ",  ");
  if (tau_Ed > 0.001) Printf_OLI(list, SYM_TAU OLI_SUB "Ed" OLI_RST " = %.2lf N/mm²", tau_Ed);
  Printf_OLI(list, "\n");
  if (sigma_Ed > 0.001 && tau_Ed > 0.001) Printf_OLI(list, "%s" OLI_UNDERLINE "Plattenbeulen\n", OLI_Line_Prefix);
}

}  // namespace

// Rates shear on its own first, then the combined stress state with one common slenderness, and
// returns the larger utilisation. Direct stress is checked on the plate's own width, shear on the
// depth h_w. On return plate->B is h_w on both exits, so a caller that still needs the old width
// has to keep it.
double Check_Reduced_Stress_Method(Plate_Record* plate, double h_w, int kind, double sigma_1, double sigma_2,
                                   double tau_Ed, double gamma_M1, FILE* list, int level)
{
  // shear buckles alike under either sign of the shear stress
  tau_Ed = std::fabs(tau_Ed);
  const double sigma_Ed = std::fmax(sigma_1, sigma_2);
  const double f_y = plate->Material.Fy;
  FILE* detail = list && level >= 1 ? list : nullptr;
  // The copy carries h_w for the shear calls while the plate keeps its own width for the direct
  // stress. Writing h_w into the plate this early would change the critical direct stress, so that
  // happens just before returning.
  Plate_Record web = *plate;
  web.B = h_w;
  if (sigma_1 < 0.001 && sigma_2 < 0.001 && tau_Ed < 0.001) {
    if (detail) {
      Printf_OLI(detail, "%sZugblech: a = %.1lf mm, b = %.1lf mm", OLI_Line_Prefix, plate->L, plate->B);
      if (sigma_1 < -0.001 || sigma_2 < -0.001)
        Printf_OLI(detail, ", " SYM_SIGMA OLI_SUB "1" OLI_RST " = %.2lf N/mm², " SYM_SIGMA OLI_SUB "2" OLI_RST " = %.2lf N/mm²",
                   sigma_1, sigma_2);
      Printf_OLI(detail, "\n");
      Printf_OLI(detail, "%sBeulspannungen: " SYM_SIGMA OLI_SUB "Ed" OLI_RST " = " SYM_TAU OLI_SUB "Ed" OLI_RST " = 0\n",
                 OLI_Line_Prefix);
    }
    plate->B = h_w;
    return 0.0;
  }
  Print_Panel_Heading(plate, sigma_1, sigma_2, sigma_Ed, tau_Ed, list, level);
  double psi = 1.0;
  // This call is for the printed derivation, and its result is dropped. The value used for
  // alpha_cr comes from a second, silent call further down.
  if (sigma_Ed > 0.001) Calc_Plate_Buckling_Stress(plate, kind, &psi, sigma_1, sigma_2, list, level);
  double U = 0.0;
  if (tau_Ed > 0.001) {
    if (list && sigma_Ed > 0.001) Printf_OLI(list, "%s" OLI_UNDERLINE "Schubbeulen\n", OLI_Line_Prefix);
    const double chi_w = Calc_Shear_Buckling_Reduction(&web, 1, list, tau_Ed, level);
    // The factor sqrt(3) sits in the resistance here, whereas the combined check below leaves
    // tau_Rd without it and puts it on the load side. Mixing the two conventions would count it
    // twice or lose it.
    const double eta_tau = Rate_Load(tau_Ed, chi_w * f_y / (SQRT3 * gamma_M1));
    U = std::fmax(Print_Proof_Line(list, SYM_TAU OLI_SUB "Ed" OLI_RST "/" SYM_TAU OLI_SUB "Rd" OLI_RST, eta_tau), 0.0);
  }
  // alpha_ult,k: von Mises of the design stresses against f_y, EN 1993-1-5 10(3)
  const double s = (sigma_Ed / f_y) * (sigma_Ed / f_y) + 3.0 * (tau_Ed / f_y) * (tau_Ed / f_y);
  // With sigma_Ed = 100, tau_Ed = 50 and f_y = 235, s = 17500 / 55225 = 0.317 and alpha_ult =
  // 1.776.
  const double alpha_ult = s > 0.0 ? 1.0 / std::sqrt(s) : 0.0;
  if (detail) {
    Printf_OLI(detail, "%sLaststeigerungsfaktor für Spannungen " SYM_ALPHA OLI_SUB "ult" OLI_RST, OLI_Line_Prefix);
    if (level >= 2) {
      Printf_OLI(detail, " = 1 / (");
      if (sigma_Ed > 0.001) Printf_OLI(detail, "(" SYM_SIGMA OLI_SUB "Ed" OLI_RST "/f" OLI_SUB "y" OLI_RST ")²");
      if (sigma_Ed > 0.001 && tau_Ed > 0.001) Printf_OLI(detail, " + ");
      if (tau_Ed > 0.001) Printf_OLI(detail, "3%s(" SYM_TAU OLI_SUB "Ed" OLI_RST "/f" OLI_SUB "y" OLI_RST ")²", OLI_Times_Sign);
      Printf_OLI(detail, ")" OLI_SUP "1/2" OLI_RST);
    }
    Printf_OLI(detail, " = %.3lf\n", alpha_ult);
  }
  // alpha_cr of the combined stresses, EN 1993-1-5 10(6); a stress that does not act adds nothing
  // (its own alpha_cr is infinite)
  const double sigma_cr_p = Calc_Plate_Buckling_Stress(plate, kind, &psi, sigma_1, sigma_2, nullptr, 0);
  const double tau_cr = Calc_Shear_Buckling_Stress(&web, nullptr, 0);
  const bool with_sigma = sigma_Ed > 0.001, with_tau = tau_Ed > 0.001;
  const double alpha_cr_x = with_sigma && sigma_cr_p > 0.0 ? sigma_cr_p / sigma_Ed : 0.0;
  const double alpha_cr_tau = with_tau && tau_cr > 0.0 ? tau_cr / tau_Ed : 0.0;
  // Reciprocals are used so that a stress that does not act contributes a plain 0 to the sum.
  const double inv_x = with_sigma ? (alpha_cr_x > 0.0 ? 1.0 / alpha_cr_x : HUGE_VAL) : 0.0;
  const double inv_tau = with_tau ? (alpha_cr_tau > 0.0 ? 1.0 / alpha_cr_tau : HUGE_VAL) : 0.0;
  // without direct stress psi may be infinite (tension at one edge, 0 at the other): no x terms
  const double A = with_sigma ? (1.0 + psi) / 4.0 * inv_x : 0.0;
  const double B = with_sigma ? (1.0 - psi) / 2.0 * inv_x * inv_x : 0.0;
  // With direct stress alone the root becomes (3 - psi) / 4 * inv_x, and the sum returns inv_x for
  // the usual psi of at most 1; with shear alone it returns inv_tau. For psi = 1 and inv_x =
  // inv_tau = 0.5: 0.25 + sqrt(0.0625 + 0.25) = 0.809, so alpha_cr = 1.236.
  const double inv_cr = A + std::sqrt(A * A + B + inv_tau * inv_tau);
  // A reciprocal up to 0.001 means a critical load factor of 1000 or more. The 0 stored then is a
  // marker, not a factor, and is turned into slenderness 0 below instead of being divided by.
  const double alpha_cr = inv_cr <= 0.001 ? 0.0 : 1.0 / inv_cr;
  if (detail) {
    Printf_OLI(detail, "%sLaststeigerungsfaktor für Stabilität " SYM_ALPHA OLI_SUB "cr" OLI_RST, OLI_Line_Prefix);
    if (level >= 2)
      Printf_OLI(detail,
                 " = 1 / ((1+" SYM_PSI_BUCKLING ")/(4%s" SYM_ALPHA OLI_SUB "cr,x" OLI_RST ")+(((1+" SYM_PSI_BUCKLING ")/(4%s"
                 SYM_ALPHA OLI_SUB "cr,x" OLI_RST "))²+(1-" SYM_PSI_BUCKLING ")/(2%s" SYM_ALPHA OLI_SUB "cr,x" OLI_RST "²)+1/"
                 SYM_ALPHA OLI_SUB "cr," SYM_TAU OLI_RST "²)" OLI_SUP "1/2" OLI_RST ")",
                 OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
    Printf_OLI(detail, " = %.3lf\n", alpha_cr);
    if (level >= 2) {
      Printf_OLI(detail, "%s  mit " SYM_ALPHA OLI_SUB "cr,x" OLI_RST " = ", OLI_Line_Prefix);
      if (with_sigma) Printf_OLI(detail, SYM_SIGMA OLI_SUB "cr,p" OLI_RST "/" SYM_SIGMA OLI_SUB "Ed" OLI_RST " = %.3lf,  ", alpha_cr_x);
      else Printf_OLI(detail, "0,  ");
      Printf_OLI(detail, SYM_ALPHA OLI_SUB "cr," SYM_TAU OLI_RST " = ");
      if (with_tau) Printf_OLI(detail, SYM_TAU OLI_SUB "cr,p" OLI_RST "/" SYM_TAU OLI_SUB "Ed" OLI_RST " = %.3lf\n", alpha_cr_tau);
      else Printf_OLI(detail, "0\n");
    }
  }
  // One slenderness serves both reduction factors, as the stresses buckle the panel together:
  // sqrt(1.776 / 1.236) = 1.199 for the figures above.
  const double lambda_p = alpha_cr <= 0.001 ? 0.0 : std::sqrt(alpha_ult / alpha_cr);
  if (list)
    Printf_OLI(list,
               "%sbezogener Schlankheitsgrad " SYM_LAMBDA OLI_SUB "p" OLI_RST " = " SYM_LAMBDA OLI_SUB "w" OLI_RST " = (" SYM_ALPHA
               OLI_SUB "ult" OLI_RST "/" SYM_ALPHA OLI_SUB "cr" OLI_RST ")" OLI_SUP "1/2" OLI_RST " = %.3lf\n",
               OLI_Line_Prefix, lambda_p);
  // A factor for a stress that does not act stays 0, which also keeps its resistance out of the
  // printed line. The proofs below therefore divide by the resistance of an acting stress alone.
  const double rho_x = with_sigma ? Calc_Plate_Buckling_Reduction(kind, list, level, lambda_p, psi) : 0.0;
  const double chi_w = with_tau ? Calc_Shear_Buckling_Chi(lambda_p, 1, detail) : 0.0;
  const double sigma_Rd = rho_x * f_y / gamma_M1;
  const double tau_Rd = chi_w * f_y / gamma_M1;
  if (list) {
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    Printf_OLI(list, "Grenzbeulspannungen ");
    if (sigma_Rd > 0.001)
      Printf_OLI(list, SYM_SIGMA OLI_SUB "Rd" OLI_RST " = " SYM_RHO "%sf" OLI_SUB "y" OLI_RST "/" SYM_GAMMA OLI_SUB "M1" OLI_RST
                 " = %.1lf N/mm²",
                 OLI_Times_Sign, sigma_Rd);
    if (sigma_Rd > 0.001 && tau_Rd > 0.001) Printf_OLI(list, ",  ");
    if (tau_Rd > 0.001)
      Printf_OLI(list, SYM_TAU OLI_SUB "Rd" OLI_RST " = " SYM_CHI OLI_SUB "w" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/" SYM_GAMMA
                 OLI_SUB "M1" OLI_RST " = %.1lf N/mm²",
                 OLI_Times_Sign, tau_Rd);
    Printf_OLI(list, "\n");
  }
  double eta;
  // Single stresses are rated linearly, shear with its sqrt(3) on the load side.
  if (with_sigma && !with_tau) {
    eta = Print_Proof_Line(list, SYM_SIGMA OLI_SUB "Ed" OLI_RST "/" SYM_SIGMA OLI_SUB "Rd" OLI_RST, Rate_Load(sigma_Ed, sigma_Rd));
  } else if (!with_sigma) {
    eta = Print_Proof_Line(list, "3" OLI_SUP "1/2" OLI_RST "%s" SYM_TAU OLI_SUB "Ed" OLI_RST "/" SYM_TAU OLI_SUB "Rd" OLI_RST,
                           SQRT3 * Rate_Load(tau_Ed, tau_Rd));
  } else {
    // The combined proof is a sum of squares and is not rooted: ratios of 0.5 and 0.3 give 0.25 +
    // 0.27 = 0.52. It meets 1 at the same point as a linear utilisation, but below 1 it does not
    // grow in proportion to the load.
    const double u_sigma = Rate_Load(sigma_Ed, sigma_Rd), u_tau = Rate_Load(tau_Ed, tau_Rd);
    eta = Print_Proof_Line(list,
                           "(" SYM_SIGMA OLI_SUB "Ed" OLI_RST "/" SYM_SIGMA OLI_SUB "Rd" OLI_RST ")² + 3%s(" SYM_TAU OLI_SUB "Ed"
                           OLI_RST "/" SYM_TAU OLI_SUB "Rd" OLI_RST ")²",
                           u_sigma * u_sigma + 3.0 * u_tau * u_tau);
  }
  // Done after the last use of the plate's own width, and matching the early exit for a panel
  // without buckling stresses.
  plate->B = h_w;
  // the utilisation is held in single precision
  return (double)(float)std::fmax(eta, U);
}
