// Width-to-thickness classification of single plate parts by EN 1993-1-1 Table 5.2 with the
// buckling factors of EN 1993-1-5 Tables 4.1/4.2; pure functions that print only on request.
#include "sectioncheck/classify.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/numeric.h"
#include "base/oli.h"
#include "base/oli_fit.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/printed_terms.h"
#include "base/utilisation_rule.h"

namespace {

constexpr double E_STEEL = 210000.0;

// Decimals a printed limit takes beyond its two so that c/t over it gives U's figure.
constexpr int QUOTIENT_LIMIT_EXTRA_DECIMALS = 4;

// Limit factors of one part and the texts the printout needs.
struct CT_Limits {
  double f[4];            // f[1..3]: class 1, 2, 3 factors (times epsilon, epsilon² for tubes)
  double r;               // (c/t)/epsilon (/epsilon² for tubes)
  double eps;
  double alpha;           // elastic, after the sign and the full-compression rule: psi, class 3
  double alpha_12;        // alpha of the class 1/2 limits, the same way (at most 1 where it counts)
  double psi;             // the stress ratio the class-3 limit takes
  double psi_forces;      // the stress ratio of the end stresses, 1 - 1/alpha: psi where no bound holds it
  bool gradient;          // not pure compression: alpha and psi are printed
  bool tip_tension;       // of the elastic distribution
  bool tip_tension_12;    // of the distribution alpha_12 comes from
  bool plastic;           // alpha_12 comes from the plastic distribution
  bool texts;             // form the texts below (only a printed classification reads them)
  char state[128];        // stress-state text
  // EN 1993-1-1 5.5.2(9): the class-3 factor before the raise and epsilon' = epsilon (f_y,d /
  // sigma_com,Ed)^0.5 with its terms; eps_raised is 0 where the limit is not raised.
  double f3_plain, eps_raised, f_yd, sigma_com;
};

const char* Support_Text(int kind)
{
  return (kind == CT_KIND_OUTSTAND || kind == CT_KIND_ANGLE_LEG || kind == CT_KIND_ANGLE_MEAN) ? "einseitig"
                                                                                                : "beidseitig";
}

bool Is_Outstand(int kind)
{
  return kind == CT_KIND_OUTSTAND || kind == CT_KIND_ANGLE_LEG || kind == CT_KIND_ANGLE_MEAN;
}

// Buckling factor of an outstand, EN 1993-1-5 Table 4.2. Root more compressed: 0.578/(psi + 0.34)
// while the whole part is compressed (psi >= 0), 1.7 - 5 psi + 17.1 psi² down to psi = -1 (23.8),
// which the table does not extend; tip more compressed: 0.57 - 0.21 psi + 0.07 psi². *psi_k is the
// psi the factor is formed with.
double Outstand_K_Sigma(bool tip_tension, double psi, double* psi_k)
{
  double k;
  *psi_k = psi;
  if (tip_tension) {
    if (psi >= 0.0) {
      k = 0.578 / (psi + 0.34);
    } else {
      *psi_k = std::max(psi, -1.0);
      const double p = *psi_k;
      k = 1.7 - 5.0 * p + 17.1 * p * p;
    }
  } else {
    k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
  }
  return std::max(k, 0.43);
}

// Class 1/2 factors of an outstand (Table 5.2, sheet 2) from alpha_12. Table 5.2 takes alpha as
// the compressed fraction of the part: a wholly compressed part with a stress gradient (alpha > 1
// here) has alpha = 1 in the class 1/2 limits.
void Set_Outstand_Class_12(CT_Limits* L)
{
  const double a = std::min(L->alpha_12, 1.0);
  if (std::fabs(a - 1.0) < 0.01) {
    L->f[1] = 9.0, L->f[2] = 10.0;
  } else if (L->tip_tension_12) {
    L->f[1] = 9.0 / (a * std::sqrt(a));
    L->f[2] = 10.0 / (a * std::sqrt(a));
  } else {
    L->f[1] = 9.0 / a;
    L->f[2] = 10.0 / a;
  }
}

// The stress state of a part with a gradient: psi of its end stresses, then `middle`, and where the
// limit takes a bounded psi, that one as well, so that every figure can be formed again.
void Form_Gradient_Text(CT_Limits* L, const char* middle, double bounded_psi)
{
  char bound[40] = "";
  if (bounded_psi != L->psi_forces) std::snprintf(bound, sizeof bound, " mit " SYM_PSI " = %.2lf", bounded_psi);
  std::snprintf(L->state, sizeof L->state, "Druck+Biegung (" SYM_PSI " = %.2lf%s%s)", L->psi_forces, middle, bound);
}

void Set_Outstand_Limits(CT_Limits* L, int kind)
{
  Set_Outstand_Class_12(L);
  if (std::fabs(L->alpha - 1.0) < 0.01) {
    L->f[3] = 14.0;
    if (L->texts) std::snprintf(L->state, sizeof L->state, "Druck");
  } else {
    double psi_k = L->psi;
    const double k_sigma = Outstand_K_Sigma(L->tip_tension, L->psi, &psi_k);
    L->f[3] = 21.0 * std::sqrt(k_sigma);
    L->gradient = true;
    if (L->texts) {
      char k_text[40];
      std::snprintf(k_text, sizeof k_text, ", k" OLI_SUB SYM_SIGMA OLI_RST " = %.2lf", k_sigma);
      Form_Gradient_Text(L, k_text, psi_k);
    }
  }
  if (kind == CT_KIND_ANGLE_LEG) L->f[3] = 15.0;
  if (kind == CT_KIND_ANGLE_MEAN) L->f[3] = 11.5;
}

// Class 1/2 factors of an internal part (Table 5.2, sheet 1) from alpha_12: 396/(13 alpha - 1) and
// 456/(13 alpha - 1) above alpha = 0.5, 36/alpha and 41.5/alpha up to it (33 and 38 in pure
// compression, 72 and 83 in pure bending).
void Set_Internal_Class_12(CT_Limits* L)
{
  const double a = std::min(L->alpha_12, 1.0);
  if (a > 0.5) {
    L->f[1] = 396.0 / (13.0 * a - 1.0);
    L->f[2] = 456.0 / (13.0 * a - 1.0);
  } else {
    L->f[1] = 36.0 / a;
    L->f[2] = 41.5 / a;
  }
}

// Class 3 of Table 5.2, sheet 1: 42/(0.67 + 0.33 psi) for psi > -1 (42 in pure compression),
// 62 (1 - psi) sqrt(-psi) for psi <= -1 (124 in pure bending), each on its own side of psi = -1.
void Set_Internal_Limits(CT_Limits* L)
{
  Set_Internal_Class_12(L);
  const double psi = L->psi;
  if (psi >= 1.0) {
    L->f[3] = 42.0;
    if (L->texts) std::snprintf(L->state, sizeof L->state, "Druck");
    return;
  }
  L->f[3] = psi > -1.0 ? 42.0 / (0.67 + 0.33 * psi) : 62.0 * (1.0 - psi) * std::sqrt(-psi);
  L->gradient = true;
  if (!L->texts) return;
  if (psi == -1.0 && L->psi_forces == -1.0) std::snprintf(L->state, sizeof L->state, "Biegung");
  else Form_Gradient_Text(L, psi != L->psi_forces ? ", Grenze" : "", psi);
}

// EN 1993-1-1 5.5.2(9): the class-3 limit may be raised by sqrt(f_y/gamma_M0 / sigma_com,Ed)
// (without the root for round tubes, whose limit goes with epsilon²): epsilon' = epsilon (f_y,d /
// sigma_com,Ed)^0.5 takes the place of epsilon.
void Raise_Class_3_Limit(CT_Limits* L, int kind, double f_y, double sigma_com_Ed, double gamma_M0)
{
  if (sigma_com_Ed <= 0.1 || gamma_M0 <= 0.001) return;
  double X = f_y / (gamma_M0 * sigma_com_Ed);
  if (kind != CT_KIND_ROUND_TUBE) X = std::sqrt(X);
  if (X <= 1.0) return;
  L->f3_plain = L->f[3];
  L->f[3] *= X;
  L->f_yd = f_y / gamma_M0;
  L->sigma_com = sigma_com_Ed;
  L->eps_raised = L->eps * std::sqrt(L->f_yd / sigma_com_Ed);
}

// Step 3: a negative alpha of a part of kind above 0 is its compressed fraction with the tip of an
// outstand in tension.
double Unsign_Alpha(int kind, double alpha, bool* tip_tension)
{
  *tip_tension = false;
  if (kind > 0 && alpha < 0.0) {
    *tip_tension = Is_Outstand(kind);
    return -alpha;
  }
  return alpha;
}

// The stress ratio of the end stresses, 1 - 1/alpha: end stresses equal and opposite within their
// rounding are pure bending (psi = -1, on the side of Table 5.2's bending column).
double Psi_Of_Alpha(double alpha)
{
  const double psi = 1.0 - 1.0 / alpha;
  return std::fabs(psi + 1.0) <= 1e-9 ? -1.0 : psi;
}

// Steps 1 to 7 of the classification; false when no class can be formed.
bool Form_CT_Limits(CT_Limits* L, int kind, double c_t, double f_y, double E, double alpha, double alpha_pl,
                    double sigma_com_Ed, double gamma_M0, bool texts)
{
  std::memset(L, 0, sizeof *L);
  L->texts = texts;
  L->eps = static_cast<double>(Calc_Epsilon_235(f_y, E, nullptr));
  L->r = L->eps > 0.0 ? c_t / L->eps : 0.0;
  if (L->r < 0.001) return false;
  const double alpha_12 = Get_Class_12_Alpha(alpha, alpha_pl);
  L->plastic = alpha_12 != alpha;
  // A part the elastic stresses leave without compression that the plastic distribution
  // compresses is classed by the plastic one for class 3 too (on the safe side).
  if (L->plastic && Get_Compressed_Fraction(alpha) < 0.01) alpha = alpha_12;
  alpha = Unsign_Alpha(kind, alpha, &L->tip_tension);
  if (alpha < 0.01) return false;
  // CT_ALPHA_FULL, and alpha = 1 as the callers name pure compression, have psi = 1; a wholly
  // compressed part with a stress gradient (alpha > 1) has its psi between 0 and 1. The class-3
  // limit takes psi down to -3.
  if (alpha >= CT_ALPHA_FULL || alpha == 1.0) {
    alpha = 1.0;
    L->psi_forces = 1.0;
  } else {
    L->psi_forces = Psi_Of_Alpha(alpha);
  }
  L->psi = std::max(L->psi_forces, -3.0);
  L->alpha = alpha;
  L->alpha_12 = L->plastic ? Unsign_Alpha(kind, alpha_12, &L->tip_tension_12) : alpha;
  if (!L->plastic) L->tip_tension_12 = L->tip_tension;
  if (L->alpha_12 >= CT_ALPHA_FULL) L->alpha_12 = 1.0;
  if (kind == CT_KIND_ROUND_TUBE) {
    L->f[1] = 50.0, L->f[2] = 70.0, L->f[3] = 90.0;
    L->r /= L->eps;
  } else if (Is_Outstand(kind)) {
    Set_Outstand_Limits(L, kind);
  } else {
    Set_Internal_Limits(L);
  }
  Raise_Class_3_Limit(L, kind, f_y, sigma_com_Ed, gamma_M0);
  return true;
}

int Class_Of(const CT_Limits& L) { return Get_Section_CT_Class(L.r / L.f[1], L.r / L.f[2], L.r / L.f[3]); }

double Eps_Power(const CT_Limits& L, int kind)
{
  return kind == CT_KIND_ROUND_TUBE ? L.eps * L.eps : L.eps;
}

bool Is_Raised(const CT_Limits& L, int k) { return k >= 3 && L.eps_raised > 0.0; }

// The class factor and epsilon a limit of class k is printed with, "42.00·ε", or where 5.5.2(9)
// raises it "42.00·ε' = 42.00·1.4907" (ε'² for round tubes), with the digits whose product gives
// the limit as printed with limit_decimals and epsilon' with at least eps_decimals; *eps_printed
// takes the decimals of epsilon' (0 where not raised).
std::string CT_Factor_Text(const CT_Limits& L, int kind, int k, double limit, int limit_decimals, int eps_decimals,
                           int* eps_printed)
{
  const bool tube = kind == CT_KIND_ROUND_TUBE;
  const char* exponent = tube ? "²" : "";
  *eps_printed = 0;
  if (!Is_Raised(L, k)) return Format_OLI_Part("%.2lf%s" SYM_EPS "%s", L.f[std::min(k, 3)], OLI_Times_Sign, exponent);
  Printed_Term t[2] = {{L.f3_plain, 2}, {L.eps_raised, eps_decimals}};
  Choose_Term_Decimals(2, t, [tube](const double* v) { return tube ? v[0] * v[1] * v[1] : v[0] * v[1]; }, limit,
                       limit_decimals);
  *eps_printed = t[1].decimals;
  return Format_OLI_Part("%.*lf%s" SYM_EPS "'%s = %.*lf%s%.*lf%s", t[0].decimals, L.f3_plain, OLI_Times_Sign,
                         exponent, t[0].decimals, L.f3_plain, OLI_Times_Sign, t[1].decimals, L.eps_raised, exponent);
}

// The line of epsilon' under a class line, so that the raised limit can be formed again.
std::string Raised_Epsilon_Line(const CT_Limits& L, int eps_decimals)
{
  return std::string(OLI_Line_Prefix) + "  " +
         Get_Raised_Epsilon_Text(L.eps, L.f_yd, L.sigma_com, L.eps_raised, eps_decimals);
}

// The figures of a part's class line: the decimals of c/t and of epsilon' (0 where its limit is not
// raised).
struct CT_Line_Digits {
  int c_t, eps;
};

// Level-2 text of a part's class behind head ("   Q-Klasse 3 für "): the c/t ratio, its support and
// stress state, and the governing limit, with epsilon' at least eps_decimals (CT_Factor_Text). A line
// too long for the list's width breaks before c/t and before the limit. The line is left open.
CT_Line_Digits Print_CT_Limit(FILE* list, const std::string& head, const CT_Limits& L, int kind, int cls, double c_t,
                              bool with_state, int eps_decimals)
{
  // The limit shown is that of the class found; only class 4 lies beyond it.
  const double limit = L.f[std::min(cls, 3)] * Eps_Power(L, kind);
  const Printed_Check check = Get_Printed_Check_LE(c_t, 2, limit, 2, cls > 3);
  std::string alpha, ratio = Format_OLI_Part("c/t = %.*lf", check.a_decimals, c_t);
  if (kind == CT_KIND_ANGLE_LEG) {
    ratio += " (knickstabähnl. Verhalten)";
  } else if (kind == CT_KIND_ROUND_TUBE) {
    ratio += " (runder Hohlquerschnitt)";
  } else {
    // alpha is the compressed fraction of c (at most 1); the stress state gives the psi of class 3.
    if (with_state && L.plastic) alpha = Format_OLI_Part(SYM_ALPHA " = %.3lf (plastisch),", std::min(L.alpha_12, 1.0));
    else if (with_state && L.gradient) alpha = Format_OLI_Part(SYM_ALPHA " = %.3lf,", std::min(L.alpha, 1.0));
    ratio += Format_OLI_Part(" (%s gestützt", Support_Text(kind));
    if (with_state && std::strlen(L.state) > 5) ratio += Format_OLI_Part(", %s", L.state);
    ratio += ")";
  }
  int eps = 0;
  const std::string factor = CT_Factor_Text(L, kind, cls, limit, check.b_decimals, eps_decimals, &eps);
  const std::string bound = Format_OLI_Part("%s %s = %.*lf", check.sign, factor.c_str(), check.b_decimals, limit);
  Print_OLI_Formula_Parts(list, head, {alpha, ratio, bound}, {"", "  ", " "}, false);
  return {check.a_decimals, eps};
}

// The decimals of a limit printed beside U = c/t / limit whose quotient with c/t as printed
// (c_t_decimals) gives the value U shows (Get_Utilisation_Shown_Value): 2, or the fewest more that do (17.447 rather than 17.45 where
// 5.28 / 17.45 = 0.3026 would stand beside 0.302).
int Get_CT_Limit_Decimals(double c_t, int c_t_decimals, double limit, double U)
{
  const double ct = Get_Printed_Value(c_t, c_t_decimals), u = Get_Utilisation_Shown_Value(U);
  for (int d = 2; d <= 2 + QUOTIENT_LIMIT_EXTRA_DECIMALS; ++d) {
    const double l = Get_Printed_Value(limit, d);
    if (l > 0.0 && Get_Utilisation_Shown_Value(ct / l) == u) return d;
  }
  return 2;
}

// Printed at level 2: the class line, the line of epsilon' where a limit it shows is raised, and
// the utilisation against the reference class with its limit. With `deferred` the line of epsilon'
// of a class line without utilisation is handed back for the caller to print after its verdict.
void Print_Plate_CT_Class(FILE* list, int level, const CT_Limits& L, int kind, int cls, int ref, double U, double c_t,
                          const char* label, std::string* deferred)
{
  const char* P = OLI_Line_Prefix;
  if (level == 1) {
    Printf_OLI(list, "%s", P);
    if (label && label[0]) Printf_OLI(list, "%s: ", label);
    Printf_OLI(list, "Q-Klasse %d", cls);
    if (U > 0.001) {
      Printf_OLI(list, ",  ");
      Printf_OLI(list, "Ausnutzung ");
      Printf_OLI(list, "U" OLI_SUB "c/t" OLI_RST);
      Printf_OLI(list, " = %s", Get_Utilisation_Figure_Text(U, U).c_str());
    }
    return;
  }
  std::string head = P;
  if (label && label[0]) {
    Printf_OLI(list, "%s%s\n", P, label);
    head += "  ";
  }
  head += Format_OLI_Part("Q-Klasse %d für ", cls);
  // One epsilon', one figure: the class line and the limit of U print it with the decimals the
  // finer of them takes.
  const bool tail = U > 0.001, tail_raised = tail && Is_Raised(L, ref);
  int eps_decimals = 3;
  if (tail_raised) {
    const double limit = L.f[3] * Eps_Power(L, kind), shown = L.f[std::min(cls, 3)] * Eps_Power(L, kind);
    const int c_t_decimals = Get_Printed_Check_LE(c_t, 2, shown, 2, cls > 3).a_decimals;
    CT_Factor_Text(L, kind, 3, limit, Get_CT_Limit_Decimals(c_t, c_t_decimals, limit, U), 3, &eps_decimals);
  }
  const CT_Line_Digits d = Print_CT_Limit(list, head, L, kind, cls, c_t, true, eps_decimals);
  if (d.eps > 0 || tail_raised) {
    const std::string line = Raised_Epsilon_Line(L, std::max(d.eps, eps_decimals));
    if (deferred && !tail) *deferred = line;
    else Printf_OLI(list, "\n%s", line.c_str());
  }
  if (!tail) return;
  Printf_OLI(list, "\n%s  ", P);
  Printf_OLI(list, "Ausnutzung ");
  Printf_OLI(list, "U" OLI_SUB "c/t" OLI_RST);
  Printf_OLI(list, " = (c/t) / (max c/t)");
  Printf_OLI(list, " = %s", Get_Utilisation_Figure_Text(U, U).c_str());
  const double limit = L.f[std::min(ref, 3)] * Eps_Power(L, kind);
  const int limit_decimals = Get_CT_Limit_Decimals(c_t, d.c_t, limit, U);
  int eps = 0;
  Printf_OLI(list, ",  max c/t = %s = %.*lf",
             CT_Factor_Text(L, kind, ref, limit, limit_decimals, std::max(d.eps, eps_decimals), &eps).c_str(),
             limit_decimals, limit);
}

}  // namespace

int Get_Section_CT_Class(double m1, double m2, double m3)
{
  // A part that carries no compression (utilisation 0) meets every class.
  if (Get_Utilisation_Figure(m1) <= 1.0) return 1;
  if (Get_Utilisation_Figure(m2) <= 1.0) return 2;
  if (Get_Utilisation_Figure(m3) <= 1.0) return 3;
  return 4;
}

long double Calc_Epsilon_235(double f_y, double E, FILE* list)
{
  if (f_y < 0.001) return 0.0L;
  if (E < 0.001) E = E_STEEL;
  const long double eps = std::sqrt(235.0L / f_y * E / E_STEEL);
  if (!list) return eps;
  Printf_OLI(list, SYM_EPS);
  const bool e_term = std::fabs(E - E_STEEL) > 1.0;
  if (std::fabs(235.0 / f_y) > 0.1) {
    Printf_OLI(list, " = (");
    Printf_OLI(list, "235/%.0lf", f_y);
    if (e_term) {
      Printf_OLI(list, "%s", OLI_Times_Sign);
      Printf_OLI(list, "%.0lf/210000", E);
    }
    Printf_OLI(list, ")" OLI_SUP "0.5" OLI_RST);
  } else if (e_term) {
    Printf_OLI(list, " = (");
    Printf_OLI(list, "%.0lf/210000", E);
    Printf_OLI(list, ")" OLI_SUP "0.5" OLI_RST);
  }
  Printf_OLI(list, " = %.3lf", static_cast<double>(eps));
  return eps;
}

double Get_Compressed_Fraction(double alpha)
{
  const double a = std::fabs(alpha);
  return a >= CT_ALPHA_FULL ? 1.0 : std::min(a, 1.0);
}

double Get_Class_12_Alpha(double alpha, double alpha_pl)
{
  // Beyond the halving's noise: pure bending gives 0.5 both ways, and the Part's elastic value stands.
  return Get_Compressed_Fraction(alpha_pl) > Get_Compressed_Fraction(alpha) + 1e-6 ? alpha_pl : alpha;
}

std::string Get_Raised_Epsilon_Text(double eps, double f_yd, double sigma_com, double eps_raised, int eps_decimals)
{
  Printed_Term t[3] = {{eps, 3}, {f_yd, 1}, {sigma_com, 1}};
  Choose_Term_Decimals(3, t, [](const double* v) { return v[2] > 0.0 ? v[0] * std::sqrt(v[1] / v[2]) : 0.0; },
                       eps_raised, eps_decimals);
  return Format_OLI_Part(SYM_EPS "' = " SYM_EPS "%s(f" OLI_SUB "y,d" OLI_RST "/" SYM_SIGMA OLI_SUB "com,Ed" OLI_RST ")" OLI_SUP
                         "0.5" OLI_RST " = %.*lf%s(%.*lf/%.*lf)" OLI_SUP "0.5" OLI_RST " = %.*lf  (EC 3-1-1, 5.5.2(9))",
                         OLI_Times_Sign, t[0].decimals, eps, OLI_Times_Sign, t[1].decimals, f_yd, t[2].decimals,
                         sigma_com, eps_decimals, eps_raised);
}

int Calc_Plate_CT_Class(int kind, int reference_class, double* U, double c_t, double f_y, double E, double alpha,
                        double sigma_com_Ed, double gamma_M0, FILE* list, int level, const char* label)
{
  return Calc_Plate_CT_Class_Plastic(kind, reference_class, U, c_t, f_y, E, alpha, 0.0, sigma_com_Ed, gamma_M0, list,
                                     level, label);
}

namespace {

// The classification of one part with its printout; see Print_Plate_CT_Class for `deferred`.
int Classify_Plate(int kind, int reference_class, double* U, double c_t, double f_y, double E, double alpha,
                   double alpha_pl, double sigma_com_Ed, double gamma_M0, FILE* list, int level, const char* label,
                   std::string* deferred)
{
  if (U) *U = 0.0;
  CT_Limits L;
  if (!Form_CT_Limits(&L, kind, c_t, f_y, E, alpha, alpha_pl, sigma_com_Ed, gamma_M0, list && level > 0)) return 0;
  const int cls = Class_Of(L);
  const int ref = std::min(reference_class, 3);
  double u = 0.0;
  if (ref > 0) u = Round_Utilisation(L.r / L.f[ref]);
  if (U) *U = u;
  if (list && level > 0) Print_Plate_CT_Class(list, level, L, kind, cls, ref, u, c_t, label, deferred);
  return cls;
}

}  // namespace

int Calc_Plate_CT_Class_Plastic(int kind, int reference_class, double* U, double c_t, double f_y, double E,
                                double alpha, double alpha_pl, double sigma_com_Ed, double gamma_M0, FILE* list,
                                int level, const char* label)
{
  return Classify_Plate(kind, reference_class, U, c_t, f_y, E, alpha, alpha_pl, sigma_com_Ed, gamma_M0, list, level,
                        label, nullptr);
}

int Check_Plate_CT(int kind, double c, double t, double f_y, double N_Ed, double gamma_M0, FILE* list, int level)
{
  if (c < 0.001 || t < 0.001) return 0;
  CT_Limits L;
  if (!Form_CT_Limits(&L, kind, c / t, f_y, E_STEEL, 1.0, 0.0, N_Ed / (c * t), gamma_M0, list && level > 1)) return 0;
  const int cls = Class_Of(L);
  if (list && level > 0) {
    if (level == 1) Printf_OLI(list, "%sQ-Klasse %d", OLI_Line_Prefix, cls);
    if (level > 1) {
      const std::string head = Format_OLI_Part("%sQ-Klasse %d für ", OLI_Line_Prefix, cls);
      const CT_Line_Digits d = Print_CT_Limit(list, head, L, kind, cls, c / t, false, 3);
      if (d.eps > 0) Printf_OLI(list, "\n%s", Raised_Epsilon_Line(L, d.eps).c_str());
    }
  }
  return cls;
}

int Check_Stiffener_CT(double c, double t, double f_y, double, double N_Ed, double gamma_M0, FILE* list, int level)
{
  const char* P = OLI_Line_Prefix;
  if (list && level > 0) {
    Printf_OLI(list, "%sVoraussetzung: Steifen nicht beulgefährdet:", P);
    if (level == 1) Printf_OLI(list, "  ");
    else Printf_OLI(list, "\n%s", P);
  }
  int cls = 0;
  // The line of a raised epsilon' follows the verdict, which ends the class line.
  std::string eps_line;
  if (c >= 0.001 && t >= 0.001)
    cls = Classify_Plate(CT_KIND_OUTSTAND, 0, nullptr, c / t, f_y, 0.0, 1.0, 0.0, N_Ed / (c * t), gamma_M0, list, level,
                         nullptr, &eps_line);
  if (!list) return cls > 3 ? 1 : 0;
  if (level <= 0) Printf_OLI(list, "%sQ-Klasse der Steifen %d", P, cls);
  if (cls > 3) {
    Printf_OLI(list, " %s" OLI_HEAD ">" OLI_RST "%s ", Get_OLI_Colour_Red(), Get_OLI_Colour_Reset());
    Printf_OLI(list, "%d", 3);
    Printf_OLI(list, "  %s", Get_OLI_Mark_Not_Ok());
  } else if (level > 0) {
    Printf_OLI(list, " " SYM_LE " %d", 3);
    Printf_OLI(list, "  %s", Get_OLI_Mark_Ok());
  }
  Printf_OLI(list, "\n");
  if (!eps_line.empty()) Printf_OLI(list, "%s\n", eps_line.c_str());
  return cls > 3 ? 1 : 0;
}
