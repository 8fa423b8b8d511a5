// Weld resistances of EN 1993-1-8 4.5.3: design strengths of the governing plate, the simplified method,
// the design line forces on the throat, and the proof of one weld by the directional or simplified method.
#include <algorithm>
#include <cmath>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "fastener/fastener_util.h"
#include "fastener/formula_fragments.h"
#include "fastener/weld_conn.h"
#include "fastener/weld_internal.h"
#include "material/gamma_m.h"

namespace {

// Turns plate data and loads into weld resistances and utilisations. Calc_Weld_Proof picks the
// directional method, which compares stresses on the throat, or the simplified one, which compares
// a resultant line force; Calc_Butt_Weld_Conn goes before it and treats full penetration itself.
// Load_Kind decides where the load comes from: 0 resolves the plate forces, 1 and 2 use a line
// force or a stress already in the record. Proofs of both methods end in Print_Stress_Proof, which
// raises U_Max, so the results must be cleared before the first proof. Line forces are N/mm in
// Throat_Geometry, N/m in the record and kN/cm in print.
constexpr double EPS = 0.001;

struct Weld_Strength_Base { double f_u; double beta_w; };

// f_u of a plate for the weld; the German annex takes f_u up to 40 mm for thicker plates.
double Get_Weld_Plate_Fu(const Plate_Record *plate, int na_de)
{
  // The limit lies slightly above 40 so that a plate of exactly 40 mm keeps its normal strength
  // despite rounding.
  if (plate->T > 40.001 && na_de) return plate->Material.Fu_40;
  return plate->Material.Fu;
}

// The plate of lower f_u governs the weld (EN 1993-1-8 4.5.3.2(6)).
Weld_Strength_Base Get_Governing_Plate(const Plate_Record *plate1, const Plate_Record *plate2)
{
  const int na_de = Is_NA_DE_Active();
  const double f_u1 = Get_Weld_Plate_Fu(plate1, na_de);
  // Strength and beta_w are taken from the same plate, never mixed. Plate 2 may be null, plate 1
  // may not, and on equal strengths plate 1 governs.
  if (plate2 && plate2->Material.Fu < f_u1) return {Get_Weld_Plate_Fu(plate2, na_de), plate2->Material.Beta_W};
  return {f_u1, plate1->Material.Beta_W};
}

// gamma_M2 of the record's factor set, refreshed from the national annex while it is "genormt".
double Get_Record_Gamma_M2(Weld_Conn_Record *rec)
{
  Gamma_M_Record *g = rec->Gamma_M;
  // Without a factor set the result is 0, which the strength formulas read as a missing factor and
  // answer with strength 0.
  if (!g) return 0.0;
  if (g->Genormt) {
    // The array is filled with the current factors first, so an entry that the call leaves alone
    // keeps its value. The slots follow the numbering except for the last one, which holds
    // Gamma_M3_Ser; reading and writing back must use the same order. The refreshed factors stay
    // in the record's factor set.
    double f[9] = {g->Gamma_M0, g->Gamma_M1, g->Gamma_M2, g->Gamma_M3, g->Gamma_M4,
                   g->Gamma_M5, g->Gamma_M6_Ser, g->Gamma_M7, g->Gamma_M3_Ser};
    Get_Gamma_M_Array(g->Kind, f);
    g->Gamma_M0 = f[0];
    g->Gamma_M1 = f[1];
    g->Gamma_M2 = f[2];
    g->Gamma_M3 = f[3];
    g->Gamma_M4 = f[4];
    g->Gamma_M5 = f[5];
    g->Gamma_M6_Ser = f[6];
    g->Gamma_M7 = f[7];
    g->Gamma_M3_Ser = f[8];
  }
  return g->Gamma_M2;
}

// f_u / (beta_w gamma_M2) with the given extra divisor; 0 when a factor is missing (no division by zero).
double Calc_Strength(const Weld_Strength_Base &b, double gamma_M2, double divisor)
{
  // With f_u = 360, beta_w = 0.8 and gamma_M2 = 1.25, divisor 1 gives 360 N/mm² and divisor
  // sqrt(3) gives 207.8 N/mm².
  if (gamma_M2 < 0.01 || b.beta_w < 0.001) return 0.0;
  return b.f_u / (divisor * b.beta_w * gamma_M2);
}

// The format passed in must take a string for the multiplication sign and then one double, in this
// order.
void Print_Cond1_Strength(const Weld_Strength_Base &b, double f_1w_d, const char *format, FILE *out, int level)
{
  Printf_OLI(out, "%sTragfähigkeit einer Schweißnaht (Bed.1):  ", OLI_Line_Prefix);
  Printf_OLI(out, format, OLI_Times_Sign, f_1w_d);
  if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "u" OLI_RST " = %.1lf N/mm²,  " SYM_BETA OLI_SUB "w" OLI_RST " = %.2lf", b.f_u, b.beta_w);
  Printf_OLI(out, "\n");
}

void Print_Cond2_Strength(const Weld_Strength_Base &b, double f_2w_d, FILE *out, int level)
{
  Printf_OLI(out, "%sTragfähigkeit einer Schweißnaht (Bed.2):  ", OLI_Line_Prefix);
  Printf_OLI(out, "f" OLI_SUB "2w,d" OLI_RST " = 0.9%sf" OLI_SUB "u" OLI_RST " / " G_M2 " = %.2lf N/mm²", OLI_Times_Sign, f_2w_d);
  if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "u" OLI_RST " = %.1lf N/mm²", b.f_u);
  Printf_OLI(out, "\n");
}

// One proof line "E <= R -> U" (E_line prints both with "%.*lf", two decimals or more); a load
// against a resistance below 0.001 fails, without a load there is no proof.
int Print_Stress_Proof(Weld_Conn_Record *rec, double E, double R, const char *R_name, const char *E_line, FILE *out,
                       const char *label, double scale = 1.0)
{
  // A negative resistance is an error of the calculation, not an overloaded weld, so it is
  // returned as 1 and U_Max stays as it was.
  if (R < -EPS) {
    if (out) Printf_OLI(out, "%s" OLI_HEAD "Fehler" OLI_RST ": %s < 0 %s\n", OLI_Line_Prefix, R_name, Get_OLI_Mark_Red_Alert());
    return 1;
  }
  // E and R come in the units of the record; the scale turns them into the printed unit, so the
  // verdict can be formed with the figures the line shows.
  const Proof_Verdict verdict = Get_Proof_Verdict(E, R, scale, 2, 2);
  if (!verdict.judged) {
    if (out) Printf_OLI(out, "%s%s = 0  " SYM_ARROW "  Nachweis wird nicht geführt %s\n", OLI_Line_Prefix, R_name,
                        Get_OLI_Mark_Blue_Alert());
    return 0;
  }
  // Raised before the test of out, so a run without output ends with the same U_Max as a printed
  // one.
  if (verdict.U > rec->U_Max) rec->U_Max = verdict.U;
  if (!out) return 0;
  const Proof_Relation proof = Get_Proof_Relation(E, R, scale, 2, 2);
  // E_line has to take its arguments in exactly this order: prefix, decimals and value of the
  // load, sign, decimals and value of the resistance, label and utilisation text. A format that
  // differs from it gives undefined behaviour.
  Printf_OLI(out, E_line, OLI_Line_Prefix, proof.E_decimals, E * scale, proof.sign, proof.R_decimals, R * scale, label,
             proof.text.c_str());
  return 0;
}

// Intermediate result between the plate forces and the throat. The forces are N/mm and delta_M is
// N·mm. L is the length the forces were divided by, twice L_eff when two welds share the load.
// delta_M_used tells the printed formula whether the extra moment went into F_N.
struct Throat_Geometry { double F_N, F_V_par, F_V_perp, alpha_deg, L, delta_M; bool delta_M_used; };

// Couple of a moment over the plate thickness (N). Without a moment there is no couple, also when plate 2
// has no thickness (a skipped check): 0 / 0 would turn every proof into NaN and let it pass.
double Get_Moment_Couple(double M, double t) { return std::fabs(M) <= EPS ? 0.0 : M / t; }

// Normal and shear line forces (N/mm) of the weld from the internal forces of plate 2 (load kind 0).
Throat_Geometry Calc_Plate_Line_Forces(const Weld_Conn_Record *rec)
{
  const Weld_Record &w = rec->Weld;
  const double l_eff = rec->L_eff, t2 = rec->Plate_2.T, a = w.A;
  const double N = rec->N, M_par = rec->M_Par * 1000.0, M_perp = rec->M_Perp * 1000.0;   // N·m -> N·mm
  Throat_Geometry g{0, 0, 0, 0, l_eff, 0, false};
  // Angle between the line forces and the throat: a fillet weld of 90° has its throat at 45°,
  // while a butt weld uses its full angle. Where no angle is given, 90° puts F_N wholly on the
  // throat as normal force.
  g.alpha_deg = w.Angle < 0.1 ? 90.0 : (w.Type == WELD_BUTT ? w.Angle : w.Angle / 2.0);
  const bool eccentric = (rec->Options & WC_OPT_DIRECTIONAL) && (rec->Options & WC_OPT_ECCENTRIC);
  if (w.Type == WELD_BUTT && w.Full_Penetration) {
    // Elastic bending of a rectangular section, written as line force. For N = 100 kN, L = 200 mm
    // and M_perp = 1 kNm, this is (100000 + 6 * 1000000 / 200) / 200 = 650 N/mm. N and the couple
    // of M_par are added with their signs, so opposite effects reduce each other.
    g.F_N = (std::fabs(N + 6.0 * Get_Moment_Couple(M_par, t2)) + 6.0 * std::fabs(M_perp) / g.L) / g.L;
  } else if (rec->Side == 0) {
    g.L = 2.0 * l_eff;
    // M_par acts as a pair of forces, one in each weld, a plate thickness apart. N = 100 kN, M_par
    // = 1 kNm, t2 = 10 mm and L_eff = 200 mm give (100000 + 2 * 100000) / 400 = 750 N/mm, the same
    // as half of N plus the whole couple force on a single weld.
    g.F_N = (std::fabs(N) + 2.0 * std::fabs(Get_Moment_Couple(M_par, t2)) + 6.0 * std::fabs(M_perp) / g.L) / g.L;
  } else if (!eccentric) {
    const double M_t = Get_Moment_Couple(M_par, t2);
    // The weld calculated here carries half of N. The side decides the sign of the couple: the
    // same moment that loads the weld of side 1 relieves the one opposite.
    const double couple = rec->Side == 1 ? N / 2.0 + M_t : N / 2.0 - M_t;
    g.F_N = (std::fabs(couple) + 6.0 * std::fabs(M_perp) / g.L) / g.L;
  } else {
    // One-sided weld: N acts eccentrically at half the plate thickness from the weld root.
    g.delta_M = rec->Side == 1 ? N * t2 / 2.0 - M_par : N * t2 / 2.0 + M_par;
    // The extra moment counts only when it is positive, and it needs a throat to divide by. With N
    // = 100 kN, t2 = 10 mm and no M_par it is 500000 N·mm, and a throat of 5 mm adds 100 kN to N.
    g.delta_M_used = g.delta_M > EPS && a >= EPS;
    const double tension = g.delta_M_used ? std::fabs(N + g.delta_M / a) : std::fabs(N);
    // Set to 0 so that the printed explanation takes the branch saying that no extra moment has to
    // be considered.
    if (g.delta_M < -EPS) g.delta_M = 0.0;
    g.F_N = (tension + 6.0 * std::fabs(M_perp) / g.L) / g.L;
  }
  // Slot and plug welds are proved for shear alone. The transverse shear can still give a part
  // normal to the throat later on, which the stress and resultant steps leave out for these types.
  if (w.Type == WELD_SLOT || w.Type == WELD_PLUG) g.F_N = 0.0;
  // Divided by g.L and not by L_eff, so two welds share the shear force in the same way as the
  // normal force.
  g.F_V_par = std::fabs(rec->V_Par) / g.L;
  g.F_V_perp = std::fabs(rec->V_Perp) / g.L;
  return g;
}

void Print_Line_Force_Formula(const Weld_Conn_Record *rec, const Throat_Geometry &g, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  const char *T = OLI_Times_Sign;
  const char *s = OLI_Perpendicular_Sign, *p = OLI_Parallel_Sign;
  const Weld_Record &w = rec->Weld;
  const bool full_butt = w.Type == WELD_BUTT && w.Full_Penetration;
  // Has to pick the same case as Calc_Plate_Line_Forces, where full penetration and Side 0 are
  // tested before the eccentric case. If the conditions drift apart, the printed formula no longer
  // belongs to the printed number.
  const bool eccentric = (rec->Options & WC_OPT_DIRECTIONAL) && (rec->Options & WC_OPT_ECCENTRIC) && rec->Side != 0 &&
                         !full_butt;
  Printf_OLI(out, "%sBemessungswerte der ", P);
  if (!full_butt) Printf_OLI(out, "im Wurzelpunkt wirkenden ");
  Printf_OLI(out, "maximalen Kräfte:\n");
  if (g.F_N > EPS) {
    if (eccentric && g.delta_M > EPS)
      Printf_OLI(out, "%sZusatzmoment aus Lastexzentrizität " SYM_DELTA "M" OLI_SUB "%s,Ed" OLI_RST " = N" OLI_SUB "Ed" OLI_RST "%st" OLI_SUB "2"
                      OLI_RST "/2 %s M" OLI_SUB "%s,Ed" OLI_RST " = %.2lf kNm\n", P, p, T, rec->Side == 1 ? "-" : "+", p,
                 g.delta_M * 1e-6);
    else if (eccentric)
      Printf_OLI(out, "%sZusatzmoment aus Lastexzentrizität muss nicht berücksichtigt werden (kein Zug in der Nahtwurzel)\n", P);
    const bool m_par = std::fabs(rec->M_Par) > EPS, m_perp = std::fabs(rec->M_Perp) > EPS;
    // One weld of a two-sided joint takes half of N: the formula says N_Ed/2 with or without moments.
    const bool half = !full_butt && !eccentric && rec->Side != 0;
    Printf_OLI(out, "%sF" OLI_SUB "N,Ed" OLI_RST " = ", P);
    // Without moments the formula shrinks to N/l. An eccentric weld takes this form only when its
    // extra moment was not used.
    if (!m_par && !m_perp && !(eccentric && g.delta_M_used)) {
      Printf_OLI(out, half ? "(N" OLI_SUB "Ed" OLI_RST "/2)" : "N" OLI_SUB "Ed" OLI_RST);
      // From N/mm to kN/cm: 650 N/mm is printed as 6.50.
      Printf_OLI(out, " / l" OLI_SUB "eff" OLI_RST " = %.2lf kN/cm\n", g.F_N * 0.01);
    } else {
      Printf_OLI(out, "(N" OLI_SUB "Ed" OLI_RST);
      if (half) Printf_OLI(out, "/2");
      if (eccentric) {
        if (g.delta_M_used) Printf_OLI(out, " + " SYM_DELTA "M" OLI_SUB "%s,Ed" OLI_RST "/a", p);
      } else if (m_par && full_butt) {
        Printf_OLI(out, " + M" OLI_SUB "%s,Ed" OLI_RST "%s6/t" OLI_SUB "2" OLI_RST, p, T);
      } else if (m_par && rec->Side == 0) {
        Printf_OLI(out, " + 2%sM" OLI_SUB "%s,Ed" OLI_RST "/t" OLI_SUB "2" OLI_RST, T, p);
      } else if (m_par) {
        Printf_OLI(out, " %s M" OLI_SUB "%s,Ed" OLI_RST "/t" OLI_SUB "2" OLI_RST, rec->Side == 1 ? "+" : "-", p);
      }
      if (m_perp) Printf_OLI(out, " + M" OLI_SUB "%s,Ed" OLI_RST "%s6/l" OLI_SUB "eff" OLI_RST, s, T);
      Printf_OLI(out, ")");
      Printf_OLI(out, " / l" OLI_SUB "eff" OLI_RST " = %.2lf kN/cm\n", g.F_N * 0.01);
    }
  }
  if (g.F_V_par > EPS)
    Printf_OLI(out, "%sF" OLI_SUB "V%s,Ed" OLI_RST " = V" OLI_SUB "%s,Ed" OLI_RST " / l" OLI_SUB "eff" OLI_RST " = %.2lf kN/cm\n", P, p, p, g.F_V_par * 0.01);
  if (g.F_V_perp > EPS)
    Printf_OLI(out, "%sF" OLI_SUB "V%s,Ed" OLI_RST " = V" OLI_SUB "%s,Ed" OLI_RST " / l" OLI_SUB "eff" OLI_RST " = %.2lf kN/cm\n", P, s, s,
               g.F_V_perp * 0.01);
}

void Print_Throat_Components(const Weld_Conn_Record *rec, const Throat_Geometry &g, FILE *out, int level)
{
  const char *P = OLI_Line_Prefix;
  const char *T = OLI_Times_Sign;
  const char *s = OLI_Perpendicular_Sign, *p = OLI_Parallel_Sign;
  // The record holds N/m, so the factor differs from the 0.01 used for the N/mm values of g.
  const double F_s = rec->F_Sigma_Perp * 1e-5, F_t = rec->F_Tau_Perp * 1e-5, F_p = rec->F_Tau_Par * 1e-5;
  if (level >= 2) {
    Printf_OLI(out, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (" SYM_ALPHA " = %.2lf°):\n", P,
               g.alpha_deg);
    if (std::fabs(rec->F_Sigma_Perp) > EPS) {
      Printf_OLI(out, "%sF" OLI_SUB "Ed" OLI_RST "(" SYM_SIGMA OLI_SUB "%s" OLI_RST ") = F" OLI_SUB "N,Ed" OLI_RST "%ssin(" SYM_ALPHA ")", P, s, T);
      if (g.F_V_perp > EPS) Printf_OLI(out, " + F" OLI_SUB "V%s,Ed" OLI_RST "%scos(" SYM_ALPHA ")", s, T);
      Printf_OLI(out, " = %.2lf kN/cm\n", F_s);
    } else {
      Printf_OLI(out, "%sF" OLI_SUB "Ed" OLI_RST "(" SYM_SIGMA OLI_SUB "%s" OLI_RST ") = 0\n", P, s);
    }
    if (std::fabs(rec->F_Tau_Perp) > EPS) {
      Printf_OLI(out, "%sF" OLI_SUB "Ed" OLI_RST "(" SYM_TAU OLI_SUB "%s" OLI_RST ") = F" OLI_SUB "N,Ed" OLI_RST "%scos(" SYM_ALPHA ")", P, s, T);
      if (g.F_V_perp > EPS) Printf_OLI(out, " - F" OLI_SUB "V%s,Ed" OLI_RST "%ssin(" SYM_ALPHA ")", s, T);
      Printf_OLI(out, " = %.2lf kN/cm\n", F_t);
    } else {
      Printf_OLI(out, "%sF" OLI_SUB "Ed" OLI_RST "(" SYM_TAU OLI_SUB "%s" OLI_RST ") = 0\n", P, s);
    }
    if (std::fabs(rec->F_Tau_Par) > EPS)
      Printf_OLI(out, "%sF" OLI_SUB "Ed" OLI_RST "(" SYM_TAU OLI_SUB "%s" OLI_RST ") = F" OLI_SUB "V%s,Ed" OLI_RST " = %.2lf kN/cm\n", P, p, p, F_p);
    else
      Printf_OLI(out, "%sF" OLI_SUB "Ed" OLI_RST "(" SYM_TAU OLI_SUB "%s" OLI_RST ") = 0\n", P, p);
    return;
  }
  // The short form leaves out components that are zero, while the detailed form above names them
  // with = 0.
  Printf_OLI(out, "%sKräfte auf der wirksamen Nahtfläche:  ", P);
  if (std::fabs(rec->F_Sigma_Perp) > EPS) Printf_OLI(out, "F" OLI_SUB "Ed" OLI_RST "(" SYM_SIGMA OLI_SUB "%s" OLI_RST ") = %.2lf kN/cm  ", s, F_s);
  if (std::fabs(rec->F_Tau_Perp) > EPS) Printf_OLI(out, "F" OLI_SUB "Ed" OLI_RST "(" SYM_TAU OLI_SUB "%s" OLI_RST ") = %.2lf kN/cm  ", s, F_t);
  if (std::fabs(rec->F_Tau_Par) > EPS) Printf_OLI(out, "F" OLI_SUB "Ed" OLI_RST "(" SYM_TAU OLI_SUB "%s" OLI_RST ") = %.2lf kN/cm  ", p, F_p);
  Printf_OLI(out, "\n");
}

// Steps 1 to 4 of the throat forces of load kind 0: the three line forces on the throat (N/m), stored.
int Calc_Plate_Throat_Forces(Weld_Conn_Record *rec, FILE *out, int level)
{
  const char *P = OLI_Line_Prefix;
  // This test guards the divisions by the weld length in Calc_Plate_Line_Forces. The forces are
  // set to 0 so that no values of an earlier pass remain, and the 1 keeps the caller from going on
  // to a proof.
  if (rec->L_eff < EPS) {
    if (out && level >= 2) Printf_OLI(out, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n", P);
    if (out) Printf_OLI(out, "%swirksame Nahtlänge = 0  " SYM_ARROW "  Kräfte nicht ermittelbar %s\n", P, Get_OLI_Mark_Red_Alert());
    rec->F_Sigma_Perp = rec->F_Tau_Perp = rec->F_Tau_Par = 0.0;
    rec->F_Resultant = 0.0;
    return 1;
  }
  const Throat_Geometry g = Calc_Plate_Line_Forces(rec);
  if (out && level >= 1 && rec->Side == 0 && !(rec->Weld.Type == WELD_BUTT && rec->Weld.Full_Penetration))
    Printf_OLI(out, "%sbezogen auf 2 Nähte  " SYM_ARROW "  l" OLI_SUB "eff" OLI_RST " = %.1lf mm\n", P, g.L);
  const double alpha = g.alpha_deg * M_PI / 180.0;
  // Resolves the two forces across the weld into parts normal and parallel to the throat, from
  // N/mm to N/m. At 45°, F_N = 500 N/mm alone gives 353.6 N/mm for each part; an equal F_V_perp
  // makes the normal part 707.1 and the parallel part 0.
  rec->F_Sigma_Perp = 1000.0 * (g.F_N * std::sin(alpha) + g.F_V_perp * std::cos(alpha));
  rec->F_Tau_Perp = 1000.0 * (g.F_N * std::cos(alpha) - g.F_V_perp * std::sin(alpha));
  rec->F_Tau_Par = 1000.0 * g.F_V_par;
  if (out && level >= 2) Print_Line_Force_Formula(rec, g, out);
  if (out && level >= 1) Print_Throat_Components(rec, g, out, level);
  return 0;
}

// The resultant is passed in N/mm, unlike F_Resultant in the record, hence the factor 0.01 for
// kN/cm.
void Print_Resultant(const Weld_Conn_Record *rec, double resultant_N_mm, FILE *out, int level)
{
  const char *s = OLI_Perpendicular_Sign, *p = OLI_Parallel_Sign;
  const bool slot_or_plug = rec->Weld.Type == WELD_SLOT || rec->Weld.Type == WELD_PLUG;
  if (level >= 2)
    Printf_OLI(out, "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n", OLI_Line_Prefix);
  Printf_OLI(out, "%s", OLI_Line_Prefix);
  if (level == 1) Printf_OLI(out, "resultierende Nahtkraft: ");
  if (slot_or_plug)
    Printf_OLI(out, "F" OLI_SUB "w,Ed" OLI_RST " = (F" OLI_SUB "Ed" OLI_RST "(" SYM_TAU OLI_SUB "%s" OLI_RST ")² + F" OLI_SUB "Ed" OLI_RST "(" SYM_TAU OLI_SUB "%s"
                    OLI_RST ")²)" OLI_SUP "1/2" OLI_RST, s, p);
  else
    Printf_OLI(out, "F" OLI_SUB "w,Ed" OLI_RST " = (F" OLI_SUB "Ed" OLI_RST "(" SYM_SIGMA OLI_SUB "%s" OLI_RST ")² + F" OLI_SUB "Ed" OLI_RST "(" SYM_TAU OLI_SUB
                    "%s" OLI_RST ")² + F" OLI_SUB "Ed" OLI_RST "(" SYM_TAU OLI_SUB "%s" OLI_RST ")²)" OLI_SUP "1/2" OLI_RST, s, s, p);
  Printf_OLI(out, " = %.2lf kN/cm\n", resultant_N_mm * 0.01);
}

// Ends a run whose load has no throat to act on. The returned 1 can be handed straight on by the
// caller, and the cleared resultant keeps an old load from reaching a proof.
int Report_No_Throat(Weld_Conn_Record *rec, const char *text, const char *heading, FILE *out, int level)
{
  if (out && level >= 2) Printf_OLI(out, "%s%s", OLI_Line_Prefix, heading);
  if (out) Printf_OLI(out, "%swirksame Nahtdicke = 0  " SYM_ARROW "  %s %s\n", OLI_Line_Prefix, text, Get_OLI_Mark_Red_Alert());
  rec->F_Resultant = 0.0;
  return 1;
}

const char *const RESULTANT_HEADING = "Bemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n";
const char *const STRESS_HEADING = "Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n";

// Directional method: stresses on the throat (N/mm²) from the throat line forces or the given stresses.
int Calc_Throat_Stresses(Weld_Conn_Record *rec, FILE *out, int level)
{
  const double a = rec->Weld.A;
  const bool slot_or_plug = rec->Weld.Type == WELD_SLOT || rec->Weld.Type == WELD_PLUG;
  // For kind 2 the three stresses in the record are the input and are left as they are. Kind 1
  // expects the three throat forces to be set already, and kind 0 calculates them here.
  if (rec->Load_Kind != 2) {
    if (rec->Load_Kind == 0 && Calc_Plate_Throat_Forces(rec, out, level)) {
      rec->Sigma_Perp = rec->Tau_Perp = rec->Tau_Par = 0.0;
      // A marker for a weld that cannot be verified, far above any limit, because a U_Max left at
      // 0 would look like an unloaded weld.
      rec->U_Max = 1000.0;
      return 1;
    }
    const bool forces = std::fabs(rec->F_Sigma_Perp) > EPS || std::fabs(rec->F_Tau_Perp) > EPS ||
                        std::fabs(rec->F_Tau_Par) > EPS;
    // A throat of zero is an error only under load. Without forces the stresses become 0 and the
    // run goes on.
    if (a < EPS && forces) {
      if (out && level >= 2) Printf_OLI(out, "%s%s", OLI_Line_Prefix, STRESS_HEADING);
      if (out) Printf_OLI(out, "%swirksame Nahtdicke = 0  " SYM_ARROW "  Spannungen nicht ermittelbar %s\n", OLI_Line_Prefix,
                          Get_OLI_Mark_Red_Alert());
      rec->Sigma_Perp = rec->Tau_Perp = rec->Tau_Par = rec->Sigma_1_w_Ed = 0.0;
      rec->U_Max = 1000.0;
      return 1;
    }
    // The factor 0.001 turns N/m into N/mm before the division by the throat: 353553 N/m on 5 mm
    // gives 70.7 N/mm². The signs are dropped here, as the proofs work with squares or absolute
    // values.
    rec->Sigma_Perp = a < EPS ? 0.0 : 0.001 * std::fabs(rec->F_Sigma_Perp) / a;
    rec->Tau_Perp = a < EPS ? 0.0 : 0.001 * std::fabs(rec->F_Tau_Perp) / a;
    rec->Tau_Par = a < EPS ? 0.0 : 0.001 * std::fabs(rec->F_Tau_Par) / a;
  }
  // Stands outside the branch above so that it also covers a stress given directly with kind 2.
  if (slot_or_plug) rec->Sigma_Perp = 0.0;
  if (!out || level < 1) return 0;
  const char *s = OLI_Perpendicular_Sign, *p = OLI_Parallel_Sign;
  if (level >= 2) {
    Printf_OLI(out, "%s%s", OLI_Line_Prefix, STRESS_HEADING);
    Printf_OLI(out, "%s", OLI_Line_Prefix);
    if (std::fabs(rec->Sigma_Perp) > EPS)
      Printf_OLI(out, SYM_SIGMA OLI_SUB "%s" OLI_RST " = F" OLI_SUB "Ed" OLI_RST "(" SYM_SIGMA OLI_SUB "%s" OLI_RST ")/a = %.2lf N/mm²,", s, s, rec->Sigma_Perp);
    else Printf_OLI(out, SYM_SIGMA OLI_SUB "%s" OLI_RST " = 0,", s);
    if (std::fabs(rec->Tau_Perp) > EPS)
      Printf_OLI(out, "  " SYM_TAU OLI_SUB "%s" OLI_RST " = F" OLI_SUB "Ed" OLI_RST "(" SYM_TAU OLI_SUB "%s" OLI_RST ")/a = %.2lf N/mm²,", s, s, rec->Tau_Perp);
    else Printf_OLI(out, "  " SYM_TAU OLI_SUB "%s" OLI_RST " = 0,", s);
    if (std::fabs(rec->Tau_Par) > EPS)
      Printf_OLI(out, "  " SYM_TAU OLI_SUB "%s" OLI_RST " = F" OLI_SUB "Ed" OLI_RST "(" SYM_TAU OLI_SUB "%s" OLI_RST ")/a = %.2lf N/mm²\n", p, p, rec->Tau_Par);
    else Printf_OLI(out, "  " SYM_TAU OLI_SUB "%s" OLI_RST " = 0\n", p);
    return 0;
  }
  Printf_OLI(out, "%sSpannungen auf der wirksamen Nahtfläche:  ", OLI_Line_Prefix);
  if (std::fabs(rec->Sigma_Perp) > EPS) Printf_OLI(out, SYM_SIGMA OLI_SUB "%s" OLI_RST " = %.2lf N/mm²  ", s, rec->Sigma_Perp);
  if (std::fabs(rec->Tau_Perp) > EPS) Printf_OLI(out, SYM_TAU OLI_SUB "%s" OLI_RST " = %.2lf N/mm²  ", s, rec->Tau_Perp);
  if (std::fabs(rec->Tau_Par) > EPS) Printf_OLI(out, SYM_TAU OLI_SUB "%s" OLI_RST " = %.2lf N/mm²  ", p, rec->Tau_Par);
  Printf_OLI(out, "\n");
  return 0;
}

const char *const COND1_FORMAT = "f" OLI_SUB "1w,d" OLI_RST " = f" OLI_SUB "u" OLI_RST " / (" SYM_BETA OLI_SUB "w" OLI_RST "%s" G_M2 ") = %.2lf N/mm²";

int Calc_Directional_Proof(Weld_Conn_Record *rec, FILE *out, int level, const char *label)
{
  const Weld_Strength_Base b = Get_Governing_Plate(&rec->Plate_1, &rec->Plate_2);
  const double gamma_M2 = Get_Record_Gamma_M2(rec);
  const char *P = OLI_Line_Prefix;
  const char *s = OLI_Perpendicular_Sign, *p = OLI_Parallel_Sign;
  rec->F_1w_d = Calc_Strength(b, gamma_M2, 1.0);
  const double f_2w_d = gamma_M2 < 0.01 ? 0.0 : 0.9 * b.f_u / gamma_M2;
  // Without proofs the run ends after the two strengths and reads no load. F_2w_d is set in this
  // branch and again below where condition 2 is checked; otherwise it keeps its earlier value.
  if (!rec->Proofs) {
    rec->F_2w_d = f_2w_d;
    if (out && level >= 1) {
      if (level >= 2) Printf_OLI(out, "%sBedingung 1:\n", P);
      Print_Cond1_Strength(b, rec->F_1w_d, COND1_FORMAT, out, level);
      if (level >= 2) Printf_OLI(out, "%sBedingung 2:\n", P);
      Print_Cond2_Strength(b, rec->F_2w_d, out, level);
    } else if (out) {
      Printf_OLI(out, "%sTragfähigkeiten einer Schweißnaht:", P);
      Printf_OLI(out, "  f" OLI_SUB "1w,d" OLI_RST " = %.2lf N/mm²", rec->F_1w_d);
      Printf_OLI(out, ", f" OLI_SUB "2w,d" OLI_RST " = %.2lf N/mm²", rec->F_2w_d);
      Printf_OLI(out, "\n");
    }
    return 0;
  }
  // Must run before the conditions, since both of them read the stresses it leaves in the record.
  if (Calc_Throat_Stresses(rec, out, level)) return 1;
  // Condition 1, EN 1993-1-8 (4.1): sqrt(sigma_perp² + 3 (tau_perp² + tau_par²)) <= f_u / (beta_w gamma_M2).
  rec->Sigma_1_w_Ed = std::sqrt(rec->Sigma_Perp * rec->Sigma_Perp +
                                3.0 * (rec->Tau_Perp * rec->Tau_Perp + rec->Tau_Par * rec->Tau_Par));
  int result = 0;
  if (out && level >= 2) Printf_OLI(out, "%sBedingung 1:\n", P);
  if (out && level >= 1) {
    Printf_OLI(out, "%s" SYM_SIGMA OLI_SUB "1,w,Ed" OLI_RST " = (" SYM_SIGMA OLI_SUB "%s" OLI_RST "² + 3%s(" SYM_TAU OLI_SUB "%s" OLI_RST "² + " SYM_TAU
                    OLI_SUB "%s" OLI_RST "²))" OLI_SUP "1/2" OLI_RST " = %.2lf N/mm²\n", P, s, OLI_Times_Sign, s, p, rec->Sigma_1_w_Ed);
    Print_Cond1_Strength(b, rec->F_1w_d, COND1_FORMAT, out, level);
  }
  // With 70.7 N/mm² each for sigma_perp and tau_perp the equivalent stress is sqrt(4) * 70.7 =
  // 141.4 N/mm². Against a strength of 360 N/mm² that is a utilisation of 0.39.
  result |= Print_Stress_Proof(rec, rec->Sigma_1_w_Ed, rec->F_1w_d, "f" OLI_SUB "1w,d" OLI_RST,
                               "%s" SYM_SIGMA OLI_SUB "1,w,Ed" OLI_RST " = %.*lf N/mm²  %s  f" OLI_SUB "1w,d" OLI_RST " = %.*lf N/mm²  "
                               SYM_ARROW "  U" OLI_SUB "%s" OLI_RST " = %s\n", out, label);
  // Condition 2, EN 1993-1-8 (4.1): |sigma_perp| <= 0.9 f_u / gamma_M2.
  if (std::fabs(rec->Sigma_Perp) > EPS) {
    rec->Sigma_2_w_Ed = std::fabs(rec->Sigma_Perp);
    rec->F_2w_d = f_2w_d;
    if (out && level >= 2) Printf_OLI(out, "%sBedingung 2:\n", P);
    if (out && level >= 1) {
      Printf_OLI(out, "%s" SYM_SIGMA OLI_SUB "2,w,Ed" OLI_RST " = |" SYM_SIGMA OLI_SUB "%s" OLI_RST "| = %.2lf N/mm²\n", P, s, rec->Sigma_2_w_Ed);
      Print_Cond2_Strength(b, rec->F_2w_d, out, level);
    }
    result |= Print_Stress_Proof(rec, rec->Sigma_2_w_Ed, rec->F_2w_d, "f" OLI_SUB "2w,d" OLI_RST,
                                 "%s" SYM_SIGMA OLI_SUB "2,w,Ed" OLI_RST " = %.*lf N/mm²  %s  f" OLI_SUB "2w,d" OLI_RST " = %.*lf N/mm²  "
                                 SYM_ARROW "  U" OLI_SUB "%s" OLI_RST " = %s\n", out, label);
  }
  return result;
}

}  // namespace

// Shared with the plug-weld computation and the butt-weld route.
int Print_Weld_Force_Proof(Weld_Conn_Record *rec, double F_Ed, FILE *out, const char *label)
{
  // The scale 1e-5 turns N/m into the kN/cm named in the line; both forces must therefore come in
  // N/m.
  return Print_Stress_Proof(rec, F_Ed, rec->F_w_Rd, "F" OLI_SUB "w,Rd" OLI_RST,
                            "%sF" OLI_SUB "w,Ed" OLI_RST " = %.*lf kN/cm  %s  F" OLI_SUB "w,Rd" OLI_RST " = %.*lf kN/cm  " SYM_ARROW
                            "  U" OLI_SUB "%s" OLI_RST " = %s\n", out, label, 1e-5);
}

// Takes gamma_M2 from the record and so may refresh its factor set, even in a run without output.
double Get_Weld_Conn_Shear_Strength(Weld_Conn_Record *rec, FILE *out, int level)
{
  const Weld_Strength_Base b = Get_Governing_Plate(&rec->Plate_1, &rec->Plate_2);
  const double f_vw_d = Calc_Strength(b, Get_Record_Gamma_M2(rec), std::sqrt(3.0));
  if (out && level >= 2) {
    Printf_OLI(out, "%sScherfestigkeit:  f" OLI_SUB "vw,d" OLI_RST " = (f" OLI_SUB "u" OLI_RST "/" SQRT_3 ") / (" SYM_BETA OLI_SUB "w" OLI_RST "%s" G_M2
                    ") = %.2lf N/mm²", OLI_Line_Prefix, OLI_Times_Sign, f_vw_d);
    Printf_OLI(out, ",  f" OLI_SUB "u" OLI_RST " = %.1lf N/mm²,  " SYM_BETA OLI_SUB "w" OLI_RST " = %.2lf", b.f_u, b.beta_w);
    Printf_OLI(out, "\n");
  }
  return f_vw_d;
}

// Gives other calculations the same choice of plate as the proofs here. beta_w may be null when
// just the strength is wanted, but plate 1 must exist.
double Get_Weld_Governing_Fu(const Plate_Record *plate1, const Plate_Record *plate2, double *beta_w)
{
  const Weld_Strength_Base b = Get_Governing_Plate(plate1, plate2);
  if (beta_w) *beta_w = b.beta_w;
  return b.f_u;
}

double Calc_Weld_Strength_Cond1(const Plate_Record *plate1, const Plate_Record *plate2, double gamma_M2, FILE *out,
                                int level)
{
  // The factor comes from the caller here, not from a record. If it is missing, the function
  // returns 0 and prints nothing.
  if (gamma_M2 < 0.01 || !plate1) return 0.0;
  const Weld_Strength_Base b = Get_Governing_Plate(plate1, plate2);
  const double f_1w_d = Calc_Strength(b, gamma_M2, 1.0);
  if (out && level >= 1)
    Print_Cond1_Strength(b, f_1w_d, "f" OLI_SUB "1w,d" OLI_RST " = f" OLI_SUB "u" OLI_RST " / (" SYM_BETA OLI_SUB "w" OLI_RST "%s" G_M2 ") = %.1lf N/mm²",
                         out, level);
  return f_1w_d;
}

// Unlike the condition 1 function, a missing gamma_M2 does not end this one early: the strength
// becomes 0 in Calc_Strength and is still printed.
double Calc_Weld_Shear_Strength(const Plate_Record *plate1, const Plate_Record *plate2, double gamma_M2, FILE *out,
                                int level)
{
  if (!plate1) return 0.0;
  const Weld_Strength_Base b = Get_Governing_Plate(plate1, plate2);
  // EN 1993-1-8 (4.4): f_vw,d = f_u / (sqrt(3) beta_w gamma_M2).
  const double f_vw_d = Calc_Strength(b, gamma_M2, std::sqrt(3.0));
  if (out && level >= 1) {
    Printf_OLI(out, "%sScherfestigkeit:  f" OLI_SUB "vw,d" OLI_RST " = (f" OLI_SUB "u" OLI_RST "/" SQRT_3 ") / (" SYM_BETA OLI_SUB "w" OLI_RST "%s" G_M2
                    ") = %.1lf N/mm²", OLI_Line_Prefix, OLI_Times_Sign, f_vw_d);
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "u" OLI_RST " = %.1lf N/mm²,  " SYM_BETA OLI_SUB "w" OLI_RST " = %.2lf", b.f_u, b.beta_w);
    Printf_OLI(out, "\n");
  }
  return f_vw_d;
}

// Expects the throat in Weld.A to be the one that counts; the butt weld route replaces it before
// calling. A throat of 5 mm and 207.8 N/mm² give 1039 N/mm, printed as 10.39 kN/cm. A resistance
// of 0 is no error here; the proof deals with it.
int Calc_Weld_Simplified_Core(Weld_Conn_Record *rec, FILE *out, int level)
{
  rec->F_vw_d = Get_Weld_Conn_Shear_Strength(rec, out, level);
  // EN 1993-1-8 (4.3): F_w,Rd = f_vw,d a, per metre of weld.
  rec->F_w_Rd = 1000.0 * rec->Weld.A * rec->F_vw_d;
  if (out && level >= 1) {
    Printf_OLI(out, "%sTragfähigkeit einer Schweißnaht:  F" OLI_SUB "w,Rd" OLI_RST " = f" OLI_SUB "vw,d" OLI_RST "%sa", OLI_Line_Prefix,
               OLI_Times_Sign);
    Printf_OLI(out, " = %.2lf kN/cm", rec->F_w_Rd * 1e-5);
    if (level == 1) {
      Printf_OLI(out, ",  f" OLI_SUB "vw,d" OLI_RST " = %.2lf N/mm²", rec->F_vw_d);
      Printf_OLI(out, ",  a = %.1lf mm", rec->Weld.A);
    }
    Printf_OLI(out, "\n");
  }
  return rec->F_w_Rd < -0.001;
}

// Leaves F_w_Ed, Sigma_w_Ed, the throat forces and the throat stresses alone, because they are
// inputs for load kinds 1 and 2. Clearing them here would wipe out the given load before the
// proof.
void Clear_Weld_Conn_Results(Weld_Conn_Record *rec)
{
  rec->Result_Flags = 0;
  rec->Sigma_1_w_Ed = rec->Sigma_2_w_Ed = rec->F_1w_d = rec->F_2w_d = 0.0;
  rec->F_Resultant = rec->F_w_Rd = rec->F_vw_d = rec->Plug_Area = rec->U_Max = 0.0;
}

int Calc_Weld_Conn_Simplified(Weld_Conn_Record *rec, FILE *out, int level)
{
  if (!rec) return 1;
  Clear_Weld_Conn_Results(rec);
  // For other types the function returns 0 as well, so a caller can tell them from a calculated
  // weld just by the resistance, which stays 0.
  if (rec->Weld.Type != WELD_FILLET && rec->Weld.Type != WELD_BUTT) return 0;
  return Calc_Weld_Simplified_Core(rec, out, level);
}

// Brings every load kind to the same three values: F_w_Ed and F_Resultant in N/m and Sigma_w_Ed in
// N/mm². Kind 1 derives the stress from the force, kind 2 the force from the stress, and any other
// kind overwrites all of them from the plate forces.
int Calc_Weld_Throat_Forces(Weld_Conn_Record *rec, FILE *out, int level)
{
  const double a = rec->Weld.A;
  const char *P = OLI_Line_Prefix;
  if (rec->Load_Kind == 1) {
    // A negative force passes this test; Calc_Weld_Proof reports it after the resistance has been
    // calculated.
    if (a < EPS && rec->F_w_Ed > EPS) return Report_No_Throat(rec, "Kraft nicht wirksam", RESULTANT_HEADING, out, level);
    rec->F_Resultant = rec->F_w_Ed;
    rec->Sigma_w_Ed = a < EPS ? 0.0 : 0.001 * rec->F_w_Ed / a;
    if (out && level >= 1 && rec->Weld.L_w > 0.1) {
      Printf_OLI(out, "%s", P);
      Printf_OLI(out, level == 1 ? "Nahtkraft " : "Bemessungswert der auf die wirksame Nahtfläche einwirkenden Kraft ");
      Printf_OLI(out, "F" OLI_SUB "w,Ed" OLI_RST " = %.2lf kN/cm\n", rec->F_w_Ed * 1e-5);
    }
    return 0;
  }
  if (rec->Load_Kind == 2) {
    if (a < EPS && rec->Sigma_w_Ed > EPS) return Report_No_Throat(rec, "Kraft nicht ermittelbar", RESULTANT_HEADING, out, level);
    // 100 N/mm² on a throat of 5 mm gives 500 N/mm, stored as 500000 N/m.
    rec->F_w_Ed = rec->F_Resultant = 1000.0 * rec->Sigma_w_Ed * a;
    if (out && level >= 1) {
      if (level >= 2) Printf_OLI(out, "%s%s", P, RESULTANT_HEADING);
      Printf_OLI(out, "%s", P);
      if (level == 1) Printf_OLI(out, "resultierende Nahtkraft ");
      Printf_OLI(out, "F" OLI_SUB "w,Ed" OLI_RST " = " SYM_SIGMA OLI_SUB "w,Ed" OLI_RST "%sa", OLI_Times_Sign);
      Printf_OLI(out, " = %.2lf kN/cm\n", rec->F_w_Ed * 1e-5);
    }
    return 0;
  }
  if (Calc_Plate_Throat_Forces(rec, out, level)) return 1;
  const bool slot_or_plug = rec->Weld.Type == WELD_SLOT || rec->Weld.Type == WELD_PLUG;
  const double sq_sigma = slot_or_plug ? 0.0 : rec->F_Sigma_Perp * rec->F_Sigma_Perp;
  // Divided by 1000 to reach N/mm. Resolving onto the throat does not change the length of the
  // force, so for fillet and butt welds the resultant does not depend on the angle: 353.6 and
  // 353.6 give the 500 N/mm they came from.
  const double resultant = std::sqrt(sq_sigma + rec->F_Tau_Perp * rec->F_Tau_Perp + rec->F_Tau_Par * rec->F_Tau_Par) / 1000.0;
  if (a < EPS && resultant > EPS) return Report_No_Throat(rec, "Kraft nicht ermittelbar", RESULTANT_HEADING, out, level);
  rec->Sigma_w_Ed = a < EPS ? 0.0 : resultant / a;
  rec->F_w_Ed = 1000.0 * resultant;
  rec->F_Resultant = 1000.0 * resultant;
  if (out && level >= 1) Print_Resultant(rec, resultant, out, level);
  return 0;
}

// The simplified route calculates the load before the resistance, so a weld without a throat or
// length stops before any resistance is printed. Without proofs it skips the load and returns
// after the resistance.
int Calc_Weld_Proof(Weld_Conn_Record *rec, FILE *out, int level, const char *label)
{
  if (!label) label = "";
  if (rec->Options & WC_OPT_DIRECTIONAL) return Calc_Directional_Proof(rec, out, level, label);
  if (rec->Proofs && Calc_Weld_Throat_Forces(rec, out, level)) {
    // Shows failure to a caller that reads the record directly; Calc_Weld_Conn later replaces it
    // with -1.
    rec->U_Max = 1000.0;
    return 1;
  }
  const int core = Calc_Weld_Simplified_Core(rec, out, level);
  if (!rec->Proofs) {
    if (out && level == 0)
      Printf_OLI(out, "%sTragfähigkeit einer Schweißnaht:  F" OLI_SUB "w,Rd" OLI_RST " = %.2lf kN/cm\n", OLI_Line_Prefix,
                 rec->F_w_Rd * 1e-5);
    return core;
  }
  if (rec->F_w_Ed < -EPS) {
    if (out) Printf_OLI(out, "%s" OLI_HEAD "Fehler" OLI_RST ": F" OLI_SUB "w,Ed" OLI_RST " < 0 %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    return 1;
  }
  if (core) {
    if (out) Printf_OLI(out, "%s" OLI_HEAD "Fehler" OLI_RST ": F" OLI_SUB "w,Rd" OLI_RST " < 0 %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    return 1;
  }
  return Print_Weld_Force_Proof(rec, rec->F_w_Ed, out, label);
}

int Calc_Butt_Weld_Conn(Weld_Conn_Record *rec, FILE *out, int level, const char *label)
{
  Weld_Record &w = rec->Weld;
  // Without an angle the thinner of the two plates sets the thickness of the weld; with an angle
  // it is plate 2, the plate whose internal forces are used.
  const double t = w.Angle < 0.001 ? std::min(rec->Plate_1.T, rec->Plate_2.T) : rec->Plate_2.T;
  bool full = w.Full_Penetration != 0;
  if (!full) {
    const double a_full = rec->Side == 0 ? t / 2.0 : t;
    // Throats that together fill the thickness count as full penetration even without the flag:
    // for t = 10 mm, 5 mm each on two sides or 10 mm on one. Anything else goes through the
    // ordinary proof of a single weld.
    full = std::fabs(w.A - a_full) < 0.001;
    if (!full) return Calc_Weld_Proof(rec, out, level, label);
    if (out && level >= 2) Printf_OLI(out, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n", OLI_Line_Prefix, w.A);
  }
  // A fully penetrated butt weld is one weld through the whole thickness (EN 1993-1-8 4.7.1).
  const double a_saved = w.A;
  const int side_saved = rec->Side;
  // The throat and the side are inputs that the helpers read from the record, so they are replaced
  // for the calculation and restored at the end. Every branch below sets result instead of
  // returning; an early return would leave the record changed for a second pass.
  w.A = t;
  rec->Side = 1;
  int result;
  if (rec->Options & WC_OPT_DIRECTIONAL) {
    result = Calc_Weld_Proof(rec, out, level, label);
  } else if (rec->Proofs && rec->Load_Kind == 0 && Calc_Weld_Throat_Forces(rec, out, level)) {
    rec->U_Max = 1000.0;
    result = 1;
  } else {
    // Works with the replaced throat, so a stress given with kind 2 is multiplied by the full
    // thickness. For kind 0 it keeps the resultant just calculated.
    Set_Weld_Given_Resultant(rec, w.A);
    result = Calc_Weld_Simplified_Core(rec, out, level);
    if (rec->Proofs && rec->F_Resultant > EPS) {
      if (result) {
        if (out) Printf_OLI(out, "%s" OLI_HEAD "Fehler" OLI_RST ": F" OLI_SUB "w,Rd" OLI_RST " < 0 %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
      } else {
        // The return value can be dropped: it reports a negative resistance, which the branch
        // above has already handled.
        Print_Weld_Force_Proof(rec, rec->F_Resultant, out, label);
      }
    }
  }
  w.A = a_saved;
  rec->Side = side_saved;
  return result;
}

void Set_Weld_Given_Resultant(Weld_Conn_Record *rec, double a)
{
  // Without proofs F_Resultant keeps the 0 from clearing, so no proof follows from a load that was
  // never asked for.
  if (!rec->Proofs) return;
  if (rec->Load_Kind == 1) rec->F_Resultant = rec->F_w_Ed;
  else if (rec->Load_Kind == 2) rec->F_Resultant = 1000.0 * rec->Sigma_w_Ed * a;
}

// Takes N/mm and stores N/m for a fillet weld of 90°, where the normal force splits equally: 500
// N/mm becomes 353553 N/m for each part. The directional method reads these three forces for kind
// 1; F_w_Ed is not set here.
void Set_Fillet_Line_Forces(Weld_Conn_Record *rec, double f_normal, double f_parallel)
{
  rec->Load_Kind = 1;
  rec->F_Sigma_Perp = rec->F_Tau_Perp = 1000.0 * f_normal / std::sqrt(2.0);
  rec->F_Tau_Par = 1000.0 * f_parallel;
}

// The factor falls from 1 at 0° to sqrt(2/3) = 0.816 at 90°, with 0.894 at 30°. The absolute value
// of the sine makes it the same for -30° and 150°, and the denominator is at least 2, so any
// finite angle can be passed.
double Calc_Oblique_Fillet_Factor(double delta_deg)
{
  const double s = std::fabs(std::sin(delta_deg * M_PI / 180.0));
  return std::sqrt(2.0 / (2.0 + s));
}
