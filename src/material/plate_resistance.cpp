// Design strengths and the resistances of a rectangular plate section to EN 1993-1-1 6.2:
// shear V_Rd (6.2.6 with the net section), torsion of a plate strip (6.2.7) and tension
// N_t,Rd (6.2.3, gross and net section), with their derivation in the output list.
#include "material/plate_resistance.h"

#include <algorithm>
#include <cstring>

#include "base/oli.h"
#include "base/oli_marks.h"

namespace {

// Computes the shear, torsion and tension resistances of a rectangular plate from its strengths,
// sizes and partial factors, and writes the derivation to a list when one is passed. The results
// are in N or Nmm for input in mm and N/mm², and they are returned with or without a list; the
// scale constants touch only the printed figures. A partial factor of 0.01 or less switches off
// the term that would divide by it. The helpers of the unnamed namespace print pieces of lines, so
// the order in which prefix, symbol, formula and newline are written makes up the text.
constexpr double SQRT_3 = 1.7320508075688772;
// One threshold serves for factors, stresses and forces alike: a resistance of 0.01 N or less is
// treated as absent.
constexpr double COUNTS = 0.01;      // a value or factor below this does not take part
constexpr double KN = 0.001;         // N -> kN
constexpr double CM2 = 0.01;         // mm² -> cm²
constexpr double CM3 = 0.001;        // mm³ -> cm³
constexpr double KNM = 0.000001;     // Nmm -> kNm

// Only a one-character name replaces the symbol; null, empty or longer names print as "h". The
// caller's pointer is passed on, so its text must outlive the printing.
const char* H_Name(const char* name) {
  return name != nullptr && std::strlen(name) == 1 ? name : "h";
}

// Begins with " = " because the caller has already written the symbol, and leaves the line open
// for the caller to end.
void Print_V_Pl(FILE* list, double v_pl, double t, double h, int detail, const char* name) {
  Printf_OLI(list, " = (A\xCE\\v\xCEr%sf\xCE\\y\xCEr) / (3\xCE/1/2\xCEr%s\xC0\xCE\\M0\xCEr) = %.2lf kN",
             OLI_Times_Sign, OLI_Times_Sign, v_pl * KN);
  if (detail >= 2)
    Printf_OLI(list, "  mit A\xCE\\v\xCEr = %s%st = %.2lf cm²,  %s = %.1lf mm", name, OLI_Times_Sign,
               h * t * CM2, name, h);
}

void Print_V_U(FILE* list, double v_u, double t, double h_net, int detail, const char* name) {
  Printf_OLI(list, " = (A\xCE\\v,net\xCEr%sf\xCE\\u\xCEr) / (3\xCE/1/2\xCEr%s\xC0\xCE\\M2\xCEr) = %.2lf kN",
             OLI_Times_Sign, OLI_Times_Sign, v_u * KN);
  if (detail >= 2)
    Printf_OLI(list, "  mit A\xCE\\v,net\xCEr = %s\xCE\\net\xCEr%st = %.2lf cm²,  %s\xCE\\net\xCEr = %.1lf mm",
               name, OLI_Times_Sign, h_net * t * CM2, name, h_net);
}

// The area is added for mode 2 exactly, whereas the shear texts add theirs from detail 2 upwards.
void Print_N_Pl(FILE* list, double n_pl, double t, double b, int mode) {
  if (mode == 2) Printf_OLI(list, "plastische Zugbeanspruchbarkeit ");
  Printf_OLI(list, "N\xCE\\pl,Rd\xCEr = (A%sf\xCE\\y\xCEr) / \xC0\xCE\\M0\xCEr = %.2lf kN", OLI_Times_Sign,
             n_pl * KN);
  if (mode == 2) Printf_OLI(list, "  mit A = b%st = %.2lf cm²", OLI_Times_Sign, b * t * CM2);
}

void Print_N_U(FILE* list, double n_u, double t, double b_net, int mode) {
  if (mode == 2) Printf_OLI(list, "Zugbeanspruchbarkeit des Nettoquerschnitts ");
  Printf_OLI(list, "N\xCE\\u,Rd\xCEr = (0.9%sA\xCE\\net\xCEr%sf\xCE\\u\xCEr) / \xC0\xCE\\M2\xCEr = %.2lf kN",
             OLI_Times_Sign, OLI_Times_Sign, n_u * KN);
  if (mode == 2)
    Printf_OLI(list, "  mit A\xCE\\net\xCEr = b\xCE\\net\xCEr%st = %.2lf cm²", OLI_Times_Sign, b_net * t * CM2);
}

void Print_Tension_Both(FILE* list, double n_pl, double n_u, double result, double t, double b,
                        double b_net, int mode) {
  Printf_OLI(list, "%s", OLI_Line_Prefix);
  Print_N_Pl(list, n_pl, t, b, mode);
  Printf_OLI(list, "\n%s", OLI_Line_Prefix);
  Print_N_U(list, n_u, t, b_net, mode);
  Printf_OLI(list, "\n");
  Printf_OLI(list, "%sZugtragfähigkeit N\xCE\\t,Rd\xCEr = min(N\xCE\\pl,Rd\xCEr, N\xCE\\u,Rd\xCEr) = %.2lf kN\n",
             OLI_Line_Prefix, result * KN);
}

void Print_Tension_Pl_Only(FILE* list, double n_pl, double t, double b, int mode) {
  Printf_OLI(list, "%sZugtragfähigkeit N\xCE\\t,Rd\xCEr = N\xCE\\pl,Rd\xCEr = (A%sf\xCE\\y\xCEr) / \xC0\xCE\\M0\xCEr = %.2lf kN",
             OLI_Line_Prefix, OLI_Times_Sign, n_pl * KN);
  if (mode == 2)
    Printf_OLI(list, "  mit A = b%st = %.2lf cm²,  b = %.1lf mm", OLI_Times_Sign, b * t * CM2, b);
  Printf_OLI(list, "\n");
}

void Print_Tension_U_Only(FILE* list, double n_u, double t, double b_net, double gamma_M2, int mode) {
  Printf_OLI(list,
             "%sZugtragfähigkeit N\xCE\\t,Rd\xCEr = N\xCE\\u,Rd\xCEr = (0.9%sA\xCE\\net\xCEr%sf\xCE\\u\xCEr) / \xC0\xCE\\Mu\xCEr = %.2lf kN",
             OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, n_u * KN);
  if (mode == 2)
    Printf_OLI(list, ",  A\xCE\\net\xCEr = b\xCE\\net\xCEr%st = %.2lf cm²,  b\xCE\\net\xCEr = %.1lf mm,  \xC0\xCE\\Mu\xCEr = %.2lf",
               OLI_Times_Sign, b_net * t * CM2, b_net, gamma_M2);
  Printf_OLI(list, "\n");
}

}  // namespace

// Neither strength function checks gamma, so the caller must pass one that is not zero.
double Calc_Design_Strength(double f, double gamma) { return f / gamma; }

double Calc_Shear_Design_Strength(double f, double gamma) { return f / (gamma * SQRT_3); }

double Print_Plate_Shear_Resistance(double fy, double fu, double t, double h, double h_net,
                                    double gamma_M0, double gamma_M2, FILE* list, int detail,
                                    const char* h_name) {
  const double v_pl = gamma_M0 > COUNTS ? fy * (t * h) / (gamma_M0 * SQRT_3) : 0.0;
  const double v_u = gamma_M2 > COUNTS ? t * (h_net * fu) / (gamma_M2 * SQRT_3) : 0.0;
  const bool pl_counts = v_pl > COUNTS;
  const bool u_counts = v_u > COUNTS;
  double v_rd = 0.0;
  // The minimum is taken only when both terms count, because a switched-off term is 0 and would
  // otherwise always win.
  if (pl_counts && u_counts)
    v_rd = std::min(v_pl, v_u);
  else if (pl_counts)
    v_rd = v_pl;
  else if (gamma_M2 > COUNTS && gamma_M0 <= COUNTS)
    v_rd = v_u;
  if (list == nullptr) return v_rd;
  const char* name = H_Name(h_name);
  if (pl_counts && u_counts) {
    Printf_OLI(list, "%sV\xCE\\pl,Rd\xCEr", OLI_Line_Prefix);
    Print_V_Pl(list, v_pl, t, h, detail, name);
    Printf_OLI(list, "\n%sV\xCE\\u,Rd\xCEr", OLI_Line_Prefix);
    Print_V_U(list, v_u, t, h_net, detail, name);
    Printf_OLI(list, "\n%sSchubtragfähigkeit V\xCE\\Rd\xCEr", OLI_Line_Prefix);
    if (detail >= 1) Printf_OLI(list, " = min(V\xCE\\pl,Rd\xCEr, V\xCE\\u,Rd\xCEr)");
    Printf_OLI(list, " = %.2lf kN\n", v_rd * KN);
    return v_rd;
  }
  // At most one term counts from here on, so at most one formula follows the label.
  Printf_OLI(list, "%sSchubtragfähigkeit V\xCE\\Rd\xCEr", OLI_Line_Prefix);
  if (pl_counts) Print_V_Pl(list, v_pl, t, h, detail, name);
  if (u_counts) Print_V_U(list, v_u, t, h_net, detail, name);
  Printf_OLI(list, "\n");
  return v_rd;
}

// Elastic torsion resistance of a plate strip, EN 1993-1-1 6.2.7: T_Rd = W_t * tau_Rd with
// tau_Rd = f_y / (sqrt 3 gamma_M0); result in Nmm.
double Print_Plate_Torsion_Resistance(double fy, double t, double h, double gamma_M0, FILE* list,
                                      int detail, const char* h_name) {
  if (gamma_M0 <= COUNTS) return 0.0;
  const double tau_rd = fy / (gamma_M0 * SQRT_3);
  if (tau_rd <= COUNTS) return 0.0;
  const double w_t = t * h * h / 6.0;
  const double m_rd = w_t * tau_rd;
  // Detail 0 suppresses the torsion text altogether, while the shear function still prints its
  // result line at that level.
  if (list == nullptr || detail <= 0) return m_rd;
  const char* name = H_Name(h_name);
  Printf_OLI(list, "%sSchubtragfähigkeit infolge Torsion M\xCE\\Rd\xCEr", OLI_Line_Prefix);
  Printf_OLI(list, " = W\xCE\\t\xCEr%s(f\xCE\\y\xCEr/(3\xCE/1/2\xCEr%s\xC0\xCE\\M0\xCEr)) = %.2lf kNm",
             OLI_Times_Sign, OLI_Times_Sign, m_rd * KNM);
  // Detail is at least 1 here, so this means 2 or more.
  if (detail != 1)
    Printf_OLI(list, "  mit W\xCE\\t\xCEr = t%s%s²/6 = %.2lf cm\xFA,  %s = %.1lf mm", OLI_Times_Sign, name,
               w_t * CM3, name, h);
  Printf_OLI(list, "\n");
  return m_rd;
}

double Print_Plate_Tension_Resistance(double fy, double fu, double t, double b, double b_net,
                                      double gamma_M0, double gamma_M2, FILE* list, int mode) {
  if (gamma_M0 <= COUNTS && gamma_M2 <= COUNTS) return 0.0;
  const double n_pl = gamma_M0 > COUNTS ? t * (b * fy) / gamma_M0 : 0.0;
  // EN 1993-1-1 (6.7): N_u,Rd = 0.9 A_net f_u / gamma_M2; without gamma_M2 there is none.
  const double n_u = gamma_M2 > COUNTS ? t * b_net * (0.9 * fu) / gamma_M2 : 0.0;
  const bool pl_counts = n_pl > COUNTS;
  const bool u_counts = n_u > COUNTS;
  double n_rd = 0.0;
  if (pl_counts && u_counts)
    n_rd = std::min(n_pl, n_u);
  else if (pl_counts)
    n_rd = n_pl;
  else if (u_counts)
    n_rd = n_u;
  // A result that does not count leaves no line in the list.
  if (list == nullptr || n_rd <= COUNTS) return n_rd;
  // Mode 0 or below prints the bare result, higher modes the formulas. The last branch needs no
  // test of its own: n_rd counts here, so if the gross term does not, the net term does.
  if (mode <= 0)
    Printf_OLI(list, "%sZugtragfähigkeit N\xCE\\t,Rd\xCEr = %.2lf kN\n", OLI_Line_Prefix, n_rd * KN);
  else if (pl_counts && u_counts)
    Print_Tension_Both(list, n_pl, n_u, n_rd, t, b, b_net, mode);
  else if (pl_counts)
    Print_Tension_Pl_Only(list, n_pl, t, b, mode);
  else
    Print_Tension_U_Only(list, n_u, t, b_net, gamma_M2, mode);
  return n_rd;
}
