// Resistances of one fastener of a bolted connection (EN 1993-1-8 Tables 3.4 and 3.10, 3.6.1, 3.9, 3.10.2):
// shear per shear plane, bearing of plate 1 or 2, tension, punching, slip, block tearing.
#include "fastener/bolt_resist.h"
#include <algorithm>
#include <cmath>
#include "base/numeric.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/printed_terms.h"
#include "fastener/bolt_calc.h"
#include "fastener/bolt_tables.h"
#include "fastener/fastener_util.h"
#include "fastener/formula_fragments.h"

namespace {

// Text placed after a result label: a colon from level 2 up, an empty string below, so one format
// string serves both the short and the detailed list.
const char *Level_Colon(int level) { return level >= 2 ? ": " : ""; }

// Classes 4.6, 5.6 and 8.8 keep alpha_v = 0.6 with the thread in the shear plane (Table 3.4).
double Get_Thread_Alpha_V(int eff_class) { return eff_class == 0 || eff_class == 2 || eff_class == 5 ? 0.6 : 0.5; }

// Hole type 1 alone does not make a hole oversize: the extra must also exceed the normal clearance
// Delta_D by more than 0.01 mm. The answer decides whether shear resistance is dropped to zero and
// whether bearing takes the factor 0.8.
bool Is_Oversize_Hole(const Bolt_Record *b) { return b->Hole_Type == 1 && b->Hole_Extra > b->Delta_D + 0.01; }

// Diameter that the packing-plate rule of 3.6.1(12) relates t_p to.
double Get_Packing_Diameter(const Bolt_Record *b)
{
  // A rivet is related to its hole diameter and a pin to its own diameter; the remaining kinds use
  // the nominal diameter D.
  if (b->Kind == BOLT_KIND_RIVET) return b->Hole_D;
  if (b->Kind == BOLT_KIND_PIN) return b->Pin_D;
  return b->D;
}

// Packing plates thicker than d/3 reduce the resistance by beta_p (EN 1993-1-8 3.6.1(12)).
double Apply_Packing(const Bolt_Conn_Record *rec, double F, const char *head, const char *symbol, FILE *out,
                     int level)
{
  const double d = Get_Packing_Diameter(&rec->Bolt);
  const double t_p = rec->T_Packing;
  const char *T = OLI_Times_Sign;
  // At t_p = d/3 the formula gives 9d/(8d + d) = 1, so the reduction starts without a jump and the
  // 0.001 mm tolerance does no harm. For d = 24 mm the limit is 8 mm; a packing of 10 mm gives
  // beta_p = 216 / (192 + 30) = 0.97.
  if (t_p <= d / 3.0 + 0.001) {
    if (out && level >= 2)
      Printf_OLI(out, "%s%s mit t" OLI_SUB "p" OLI_RST " " SYM_LE " d/3 = %.1lf mm:  Schertragfähigkeit muss nicht abgemindert werden!\n",
                 OLI_Line_Prefix, head, d / 3.0);
    return F;
  }
  const double beta_p = std::min(9.0 * d / (8.0 * d + 3.0 * t_p), 1.0);
  F *= beta_p;
  // The reduction is reported from level 1 because it changes the result, whereas the note that
  // none is needed appears only from level 2. F is printed after the reduction and is the value
  // handed back.
  if (out && level >= 1) {
    // The packing is thicker than d/3: the figures part above it.
    const Printed_Check c = Get_Printed_Check_LE(t_p, 1, d / 3.0, 1, true);
    Printf_OLI(out, "%s%s mit t" OLI_SUB "p" OLI_RST " = %.*lf mm %s d/3 = %.*lf mm:  Abminderungsfaktor " SYM_BETA OLI_SUB "p" OLI_RST
                    " = 9%sd/(8%sd+3%st" OLI_SUB "p" OLI_RST ") = %.2lf  " SYM_ARROW "  F" OLI_SUB "%s" OLI_RST " = %.2lf kN\n",
               OLI_Line_Prefix, head, c.a_decimals, t_p, c.sign, c.b_decimals, d / 3.0, T, T, T, beta_p, symbol, F * 0.001);
  }
  return F;
}

// Returns F_v,Rd of one shear plane in N, before packing and M12 reductions, and sets *alpha_v and
// *beta_Lf on every call because Print_Shear_Result needs them. Both pointers must be valid. For
// example, A_s = 245 mm², f_ub = 800 N/mm², alpha_v = 0.6, beta_Lf = 1 and gamma_M2 = 1.25 give
// 94080 N, printed as 94.08 kN.
double Calc_Bolt_Shear_Value(const Bolt_Conn_Record *rec, double gamma_M2, double *beta_Lf, double *alpha_v,
                             FILE *out, int level)
{
  const Bolt_Record &b = rec->Bolt;
  const bool thread = rec->Options & BC_OPT_THREAD_IN_SHEAR;
  *alpha_v = thread ? Get_Thread_Alpha_V(b.Eff_Class) : 0.6;
  // Area and alpha_v must follow the same switch: with the thread in the shear plane the stress
  // area goes with the class-dependent factor, otherwise the shank area A goes with 0.6.
  const double A = thread ? b.A_s : b.A;
  if (out && level >= 2) {
    if (!thread) {
      Printf_OLI(out, "%sSchaft in der Scherfuge:  " SYM_ALPHA OLI_SUB "v" OLI_RST " = %.1lf,  A = %.2lf cm²", OLI_Line_Prefix,
                 *alpha_v, A / 100.0);
    } else {
      Printf_OLI(out, "%sGewinde in der Scherfuge: " SYM_ALPHA OLI_SUB "v" OLI_RST " = %.1lf", OLI_Line_Prefix, *alpha_v);
      if (!b.User_Strengths) Printf_OLI(out, " für FK %s", Get_Bolt_Class_Name(b.Eff_Class));
      Printf_OLI(out, ",  A = %.2lf cm²", A / 100.0);
    }
    Printf_OLI(out, "\n");
  }
  *beta_Lf = 1.0;
  // Long joints, EN 1993-1-8 3.8: beta_Lf = 1 - (L_j - 15 d) / (200 d), 0.75 <= beta_Lf <= 1.
  if (rec->L_j > 15.0 * b.D + 0.001) {
    *beta_Lf = std::clamp(1.0 - (rec->L_j - 15.0 * b.D) / (200.0 * b.D), 0.75, 1.0);
    // With d = 20 mm the reduction starts above L_j = 300 mm; L_j = 500 mm gives 1 - 200/4000 =
    // 0.95, and the floor of 0.75 is reached at 65 d = 1300 mm.
    if (out && level >= 2)
      Printf_OLI(out, "%slanger Anschluss:  " SYM_BETA OLI_SUB "Lf" OLI_RST " = 1 - (L" OLI_SUB "j" OLI_RST "-15%sd)/(200%sd) = %.2lf "
                      SYM_GE " 0.75,  L" OLI_SUB "j" OLI_RST " = %.1lf mm\n",
                 OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, *beta_Lf, rec->L_j);
  }
  return *alpha_v * A * b.F_ub * *beta_Lf / gamma_M2;
}

// Prints the formula that belongs to the fastener kind, without calculating anything. F must be
// the value before packing and M12 factors, since the printed formula does not contain them; those
// steps print their own reduced F afterwards. Level 1 adds the factors at the end of the line,
// because the lines that derive them appear only from level 2.
void Print_Shear_Result(const Bolt_Conn_Record *rec, double F, double alpha, double beta_Lf, FILE *out, int level)
{
  const Bolt_Record &b = rec->Bolt;
  const char *T = OLI_Times_Sign;
  const char *P = OLI_Line_Prefix;
  const char *c = Level_Colon(level);
  if (b.Kind == BOLT_KIND_RIVET) {
    Printf_OLI(out, "%sAbschertragfähigkeit je Scherfuge%s F" OLI_SUB "v,Rd" OLI_RST " = (0.6%sf" OLI_SUB "ur" OLI_RST "%sA" OLI_SUB "0" OLI_RST
                    ") / " G_M2 " = %.2lf kN", P, c, T, T, F * 0.001);
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "ur" OLI_RST " = %.1lf N/mm²", b.Material.Fu);
  } else if (b.Kind == BOLT_KIND_PIN) {
    Printf_OLI(out, "%sAbschertragfähigkeit je Scherfuge%s F" OLI_SUB "v,Rd" OLI_RST " = (%.1lf%sf" OLI_SUB "up" OLI_RST "%sA) / " G_M2
                    " = %.2lf kN", P, c, alpha, T, T, F * 0.001);
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "up" OLI_RST " = %.1lf N/mm²", b.Material.Fu);
  } else {
    Printf_OLI(out, "%sAbschertragfähigkeit je Scherfuge%s F" OLI_SUB "v,Rd" OLI_RST " = ", P, c);
    if (beta_Lf < 0.99) Printf_OLI(out, SYM_BETA OLI_SUB "Lf" OLI_RST "%s", T);
    Printf_OLI(out, SYM_ALPHA OLI_SUB "v" OLI_RST "%sf" OLI_SUB "ub" OLI_RST "%sA / " G_M2 " = %.2lf kN", T, T, F * 0.001);
    if (level == 1) {
      Printf_OLI(out, ",  " SYM_ALPHA OLI_SUB "v" OLI_RST " = %.2lf", alpha);
      if (beta_Lf < 0.99) Printf_OLI(out, ",  " SYM_BETA OLI_SUB "Lf" OLI_RST " = %.2lf", beta_Lf);
    }
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "ub" OLI_RST " = %.1lf N/mm²", b.F_ub);
  }
  Printf_OLI(out, "\n");
}

// Inputs of the bearing formula for one plate, in mm and N/mm², with the corrections already made:
// t is net of the countersink share and f_u is limited for stainless bolts. Get_Bearing_Values
// fills it by position, so the order of the fields must not change without changing that
// initialiser.
struct Bearing_Values {
  double t, d, d0, f_u, f_y, f_ub;
  bool stainless, countersunk_reduced;
};

// Collects the bearing inputs that Calc_Alpha_B, Calc_K_1 and the final formula share, so that
// they work with the same corrected strength and thickness. Any plate_no other than 2 means plate
// 1.
Bearing_Values Get_Bearing_Values(const Bolt_Conn_Record *rec, int plate_no)
{
  const Bolt_Record &b = rec->Bolt;
  const Plate_Record &plate = plate_no == 2 ? rec->Plate_2 : rec->Plate_1;
  Bearing_Values v{plate.T, 0, 0, plate.Material.Fu, plate.Material.Fy, 0, false, false};
  // For a rivet the hole diameter serves as both d and d0. The other kinds bear on the nominal
  // diameter, while edge distances and pitches are related to the hole, which is wider by the
  // clearance.
  if (b.Kind == BOLT_KIND_RIVET) {
    v.d = v.d0 = b.Hole_D;
    v.f_ub = b.Material.Fu;
  } else {
    v.d = b.D;
    v.d0 = b.D + Get_Bolt_Clearance(&b);
    v.f_ub = b.F_ub;
  }
  // Stainless bolts: f_u of the plate limited to 0.5 f_y + 0.6 f_u (EN 1993-1-4 Table 3.4 note).
  if (b.Kind == BOLT_KIND_BOLT && Is_Bolt_Stainless(&b)) {
    v.stainless = true;
    // The right-hand side still reads the plate's own f_u. With f_y = 235 and f_u = 360 N/mm² it
    // gives 117.5 + 216 = 333.5 N/mm². The limited value also enters f_ub/f_u in Calc_Alpha_B, so
    // this has to happen before that call.
    v.f_u = std::min(v.f_u, 0.5 * v.f_y + 0.6 * v.f_u);
  }
  // The countersink takes half its depth off the bearing thickness (Table 3.4 note 4).
  if (b.Kind == BOLT_KIND_BOLT && b.Countersunk) {
    double depth = 0.0;
    // With two shear planes only plate 2 loses thickness, by the deeper of the T_K_S and T_M_S
    // countersinks, and plate 1 stays whole. Otherwise plate 1 takes T_K_S and plate 2 takes
    // T_M_S. A plate of 20 mm with a depth of 8 mm counts as 16 mm.
    if (rec->Shear_Planes == 2) depth = plate_no == 2 ? std::max(b.T_K_S, b.T_M_S) : 0.0;
    else depth = plate_no == 2 ? b.T_M_S : b.T_K_S;
    if (depth > 0.0) {
      v.t -= depth / 2.0;
      v.countersunk_reduced = true;
    }
  }
  return v;
}

// Stainless bolts bear on f_u = 0.5 f_y + 0.6 f_u of the plate: the line that says so under alpha_b.
void Print_Stainless_Plate_Strength(const Bearing_Values &v, FILE *out)
{
  if (!v.stainless) return;
  Printf_OLI(out, "%s  mit f" OLI_SUB "u" OLI_RST " = 0.5%sf" OLI_SUB "y" OLI_RST " + 0.6%sf" OLI_SUB "u" OLI_RST " = %.1lf N/mm² " SYM_LE
                  " f" OLI_SUB "u" OLI_RST "  (Edelstahl)\n", OLI_Line_Prefix, OLI_Times_Sign, OLI_Times_Sign, v.f_u);
}

// Starts from the strength limit min(f_ub/f_u, 1) and lowers it by the inner and the edge
// condition as far as p1 and e1 are given. The pitch P1 comes from the record and holds for both
// plates, while e1 is passed in because each plate has its own end distance.
double Calc_Alpha_B(const Bolt_Conn_Record *rec, const Bearing_Values &v, double e1, FILE *out, int level)
{
  const bool rivet = rec->Bolt.Kind == BOLT_KIND_RIVET;
  const char *who = rivet ? "r Niet" : " Schraube";
  const char *P = OLI_Line_Prefix;
  const char *T = OLI_Times_Sign;
  const bool print = out && level >= 2;
  // Table 3.4: alpha_b = min(alpha_d, f_ub/f_u, 1.0). Without e1 and p1 there is no alpha_d, but the
  // limit f_ub/f_u still holds: a weak bolt in a strong plate (4.6 in S355) must not take 1.0.
  const double ratio = v.f_ub / v.f_u;
  double alpha_b = std::min(ratio, 1.0);
  // Distances up to 0.1 mm count as not given. Without this distinction an empty e1 would yield
  // alpha_d = 0 and wipe out the bearing resistance.
  if (rec->P1 <= 0.1 && e1 <= 0.1) {
    if (print) {
      Printf_OLI(out, "%sin Kraftrichtung wirkend:  " SYM_ALPHA OLI_SUB "b" OLI_RST " = %.2lf", P, alpha_b);
      if (ratio < 1.0)
        Printf_OLI(out, "  (der kleinste Wert von  f" OLI_SUB "ub" OLI_RST "/f" OLI_SUB "u" OLI_RST " = %.2lf  oder  1.0)", ratio);
      Printf_OLI(out, "\n");
      if (ratio < 1.0) Print_Stainless_Plate_Strength(v, out);
    }
    return alpha_b;
  }
  if (rec->P1 > 0.1) {
    // With p1 = 70 mm and d0 = 22 mm this is 70/66 - 0.25 = 0.81; an end distance e1 = 40 mm gives
    // 40/66 = 0.61 below and would govern. A pitch under 0.75 d0 turns the value negative, and it
    // is not raised to zero here.
    const double alpha_d_i = rec->P1 / (3.0 * v.d0) - 0.25;
    alpha_b = std::min(alpha_b, alpha_d_i);
    if (print)
      Printf_OLI(out, "%sin Kraftrichtung wirkend:  " SYM_ALPHA OLI_SUB "d,i" OLI_RST " = p" OLI_SUB "1" OLI_RST "/(3%sd" OLI_SUB "0" OLI_RST
                      ")-1/4 = %.2lf  (innen liegende%s)\n", P, T, alpha_d_i, who);
  }
  if (e1 > 0.1) {
    const double alpha_d_a = e1 / (3.0 * v.d0);
    alpha_b = std::min(alpha_b, alpha_d_a);
    if (print)
      Printf_OLI(out, "%sin Kraftrichtung wirkend:  " SYM_ALPHA OLI_SUB "d,a" OLI_RST " = e" OLI_SUB "1" OLI_RST "/(3%sd" OLI_SUB "0" OLI_RST
                      ") = %.2lf  (am Rand liegende%s)\n", P, T, alpha_d_a, who);
  }
  if (print) {
    Printf_OLI(out, "%s  " SYM_ARROW "  " SYM_ALPHA OLI_SUB "b" OLI_RST " = %.2lf  (der kleinste Wert von  " SYM_ALPHA OLI_SUB "d" OLI_RST
                    "  oder  f" OLI_SUB "ub" OLI_RST "/f" OLI_SUB "u" OLI_RST " = %.2lf  oder  1.0)\n", P, alpha_b, ratio);
    Print_Stainless_Plate_Strength(v, out);
  }
  return alpha_b;
}

// Factor for the distances across the force, at most 2.5, which also applies when neither p2 nor
// e2 is given. P2, E2 and d0 belong to the connection and the fastener rather than to a plate, so
// both plates get the same k_1.
double Calc_K_1(const Bolt_Conn_Record *rec, const Bearing_Values &v, FILE *out, int level)
{
  const bool rivet = rec->Bolt.Kind == BOLT_KIND_RIVET;
  const char *who = rivet ? "r Niet" : " Schraube";
  const char *P = OLI_Line_Prefix;
  const char *T = OLI_Times_Sign;
  const bool print = out && level >= 2;
  const double p2 = rec->P2, e2 = rec->E2;
  if (p2 <= 0.1 && e2 <= 0.1) {
    if (print) Printf_OLI(out, "%squer zur Kraftrichtung wirkend:  k" OLI_SUB "1" OLI_RST " = %.2lf\n", P, 2.5);
    return 2.5;
  }
  double k_1 = 2.5;
  if (p2 > 0.001) {
    const double k_1_i = 1.4 * p2 / v.d0 - 1.7;
    k_1 = std::min(k_1, k_1_i);
    if (print)
      Printf_OLI(out, "%squer zur Kraftrichtung wirkend:  k" OLI_SUB "1,i" OLI_RST " = 1.4%sp" OLI_SUB "2" OLI_RST "/d" OLI_SUB "0" OLI_RST
                      "-1.7 = %.2lf  (innen liegende%s)\n", P, T, k_1_i, who);
  }
  if (e2 > 0.001) {
    double k_1_a = 2.8 * e2 / v.d0 - 1.7;
    // An edge bolt is also bound by the spacing to its neighbour. With d0 = 22 mm, e2 = 30 mm
    // gives 2.8 * 30/22 - 1.7 = 2.12, but p2 = 55 mm gives 1.4 * 55/22 - 1.7 = 1.80, which
    // governs.
    if (p2 > 0.001) k_1_a = std::min(k_1_a, 1.4 * p2 / v.d0 - 1.7);
    k_1 = std::min(k_1, k_1_a);
    if (print) {
      char terms[120];
      // The printed formula is built in two pieces: terms ends in ", 1.4" and tail carries on with
      // the times sign and p2/d0 - 1.7. Both pieces depend on the same test of p2, so they have to
      // be changed together.
      snprintf(terms, sizeof terms, "2.8%se" OLI_SUB "2" OLI_RST "/d" OLI_SUB "0" OLI_RST "-1.7%s", T, p2 > 0.001 ? ", 1.4" : "");
      char tail[80] = "";
      if (p2 > 0.001) snprintf(tail, sizeof tail, "%sp" OLI_SUB "2" OLI_RST "/d" OLI_SUB "0" OLI_RST "-1.7", T);
      Printf_OLI(out, "%squer zur Kraftrichtung wirkend:  k" OLI_SUB "1,a" OLI_RST " = min(%s%s) = %.2lf  (am Rand liegende%s)\n",
                 P, terms, tail, k_1_a, who);
    }
  }
  if (print)
    Printf_OLI(out, "%s  " SYM_ARROW "  k" OLI_SUB "1" OLI_RST " = %.2lf  (der kleinste Wert von  k" OLI_SUB "1" OLI_RST "  oder  2.5)\n",
               P, k_1);
  return k_1;
}

// Slotted and oversize holes (EN 1993-1-8 3.6.1(2) and Table 3.4 note 1).
double Apply_Hole_Rules(const Bolt_Conn_Record *rec, double F, bool m12_rule, FILE *out)
{
  const Bolt_Record &b = rec->Bolt;
  const char *P = OLI_Line_Prefix;
  // Types 2 and 4 are the slots across the force, 3 and 5 those along it, as in the hole texts of
  // Calc_Bolt_Conn_Slip. The branches exclude each other, so at most one hole factor is applied.
  if (b.Hole_Type == 2 || b.Hole_Type == 4) {
    F *= 0.6;
    if (out)
      Printf_OLI(out, "%sLangloch quer zur Kraftrichtung  " SYM_ARROW "  Lochleibungstragfähigkeit wird mit 0.6 abgemindert (F"
                      OLI_SUB "b,Rd" OLI_RST " = %.2lf kN)\n", P, F * 0.001);
  } else if (b.Hole_Type == 3 || b.Hole_Type == 5) {
    // The share is a percentage: above 99.9 the full resistance stays, 60 gives the factor 0.6,
    // and anything below 0.1 counts as no bearing at all.
    const double s = rec->Slot_Bearing_Share;
    if (s > 99.9) {
      if (out) Printf_OLI(out, "%sLangloch in Kraftrichtung  " SYM_ARROW "  Lochleibungstragfähigkeit wird voll angesetzt\n", P);
    } else if (s >= 0.1) {
      F *= s / 100.0;
      if (out)
        Printf_OLI(out, "%sLangloch in Kraftrichtung  " SYM_ARROW "  Lochleibungstragfähigkeit wird mit %.1lf abgemindert (F"
                        OLI_SUB "b,Rd" OLI_RST " = %.2lf kN)\n", P, s / 100.0, F * 0.001);
    } else {
      // Zero is a valid result and not an error, so the caller still returns 0; the missing
      // resistance shows once it is compared with a force.
      F = 0.0;
      if (out)
        Printf_OLI(out, "%sLangloch in Kraftrichtung  " SYM_ARROW "  keine Lochleibungstragfähigkeit (F" OLI_SUB "b,Rd" OLI_RST " = 0)\n", P);
    }
  } else if (Is_Oversize_Hole(&b) && !m12_rule) {
    F *= 0.8;
    if (out)
      Printf_OLI(out, "%sGroßes Lochspiel  " SYM_ARROW "  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F" OLI_SUB "b,Rd" OLI_RST
                      " = %.2lf kN)\n", P, F * 0.001);
  }
  return F;
}

// Bearing of a pin uses the lower yield strength of plate and pin with gamma_M0, and takes neither
// alpha_b and k_1 nor hole or packing factors. With t = 20 mm, d = 40 mm, f_y,min = 235 N/mm² and
// gamma_M0 = 1.0 it gives 1.5 * 20 * 40 * 235 = 282000 N.
int Calc_Pin_Bearing(Bolt_Conn_Record *rec, const Plate_Record &plate, int plate_no, FILE *out, int level)
{
  const Bolt_Record &b = rec->Bolt;
  const double gamma_M0 = rec->Gamma_M->Gamma_M0;
  const double f_y_min = std::min(plate.Material.Fy, b.Material.Fy);
  const double F = 1.5 * plate.T * b.Pin_D * f_y_min / gamma_M0;
  if (out && level >= 1) {
    const char *T = OLI_Times_Sign;
    Printf_OLI(out, "%sLochleibungstragfähigkeit%s F" OLI_SUB "b,Rd" OLI_RST " = (1.5%sf" OLI_SUB "y,min" OLI_RST "%sd%st) / " G_M0
                    " = %.2lf kN", OLI_Line_Prefix, Level_Colon(level), T, T, T, F * 0.001);
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "y,min" OLI_RST " = %.1lf N/mm²,  t = %.1lf mm", f_y_min, plate.T);
    Printf_OLI(out, "\n");
  }
  rec->Results[plate_no == 2 ? BC_F_B_RD_2 : BC_F_B_RD_1] = F;
  return F < -0.001;
}

}  // namespace

// Gives two separate answers. The return value says whether size and clearance fall under the M12
// rule, which lifts the oversize treatment in both shear and bearing; *factor is the shear
// reduction, 0.85 for the listed classes only. So 1 can come back together with a factor of 1.0. A
// null factor is allowed.
int Get_Bolt_M12_Shear_Factor(const Bolt_Record *bolt, double *factor)
{
  const double clearance = Get_Bolt_Clearance(bolt);
  // The bounds are set just off the whole millimetres: a clearance of 1 mm is outside the rule and
  // one of 2 mm is inside.
  const bool applies = bolt->Eff_Size == 4 && clearance > 1.001 && clearance < 2.001;
  const int c = bolt->Eff_Class;
  const bool reduced_class = c == 1 || c == 3 || c == 4 || c == 5 || c == 6;
  if (factor) *factor = applies && reduced_class ? 0.85 : 1.0;
  return applies ? 1 : 0;
}

// Finds F_v,Rd for one shear plane, not multiplied by Shear_Planes, and stores it in N. The basic
// value is printed first, then packing and the M12 factor reduce it in that order, each with its
// own line. Returns 1 when the record or its partial factors are missing or the result is
// negative; a resistance of zero returns 0.
int Calc_Bolt_Conn_Shear(Bolt_Conn_Record *rec, FILE *out, int level)
{
  if (!rec || !rec->Gamma_M) return 1;
  const Bolt_Record &b = rec->Bolt;
  const double gamma_M2 = rec->Gamma_M->Gamma_M2;
  double m12_factor = 1.0;
  const bool m12_rule = b.Kind == BOLT_KIND_BOLT && Get_Bolt_M12_Shear_Factor(&b, &m12_factor);
  const bool bolt_like = b.Kind == BOLT_KIND_BOLT || b.Kind == BOLT_KIND_INJECTION;
  // The M12 rule has to be known by now, since it exempts its bolts from this exclusion. Zero is
  // stored explicitly so that no value of an earlier run remains in the record.
  if (bolt_like && !m12_rule && Is_Oversize_Hole(&b)) {
    rec->Results[BC_F_V_RD] = 0.0;
    if (out && level >= 1)
      Printf_OLI(out, "%sEine Abschertragfähigkeit wird bei Schraubenlöchern mit großem Lochspiel nicht angesetzt.\n",
                 OLI_Line_Prefix);
    return 0;
  }
  double F = 0.0, alpha = 0.6, beta_Lf = 1.0;
  if (bolt_like) {
    F = Calc_Bolt_Shear_Value(rec, gamma_M2, &beta_Lf, &alpha, out, level);
  } else if (b.Kind == BOLT_KIND_RIVET) {
    const double A_0 = M_PI / 4.0 * b.Hole_D * b.Hole_D;
    F = 0.6 * b.Material.Fu * A_0 / gamma_M2;
    if (out && level >= 2)
      Printf_OLI(out, "%sQuerschnittsfläche des Nietlochs:  A" OLI_SUB "0" OLI_RST " = " SYM_PI "%sd" OLI_SUB "0" OLI_RST "²/4 = %.2lf cm²\n",
                 OLI_Line_Prefix, OLI_Times_Sign, A_0 / 100.0);
  } else if (b.Kind == BOLT_KIND_PIN) {
    const bool layer = rec->Options & BC_OPT_SEPARATION_LAYER;
    const double A = M_PI / 4.0 * b.Pin_D * b.Pin_D;
    // With a separation layer the pin is treated like a bolt: alpha_v depends on the class as for
    // a thread in the shear plane, and the packing reduction below becomes possible. A plain pin
    // keeps 0.6 and is never reduced for packing.
    alpha = layer ? Get_Thread_Alpha_V(b.Eff_Class) : 0.6;
    F = alpha * A * b.Material.Fu / gamma_M2;
    if (out && level >= 2)
      Printf_OLI(out, "%sQuerschnittsfläche %s:  A = " SYM_PI "%sd²/4 = %.2lf cm²\n", OLI_Line_Prefix,
                 layer ? "der Schraube" : "des Bolzens", OLI_Times_Sign, A / 100.0);
  } else {
    rec->Results[BC_F_V_RD] = 0.0;
    return 0;
  }
  if (out && level >= 1) Print_Shear_Result(rec, F, alpha, beta_Lf, out, level);
  const bool layer_bolt = b.Kind == BOLT_KIND_PIN && (rec->Options & BC_OPT_SEPARATION_LAYER);
  // rec->Packing only switches the check on; whether F is reduced depends on the thickness test in
  // Apply_Packing. For a pin the layer takes the place of the packing plate, hence the other
  // label.
  if (rec->Packing && (b.Kind != BOLT_KIND_PIN || layer_bolt))
    F = Apply_Packing(rec, F, layer_bolt ? "Trennschicht" : "Futterblech", "v,Rd", out, level);
  if (b.Kind == BOLT_KIND_BOLT) {
    F *= m12_factor;
    if (m12_factor < 0.999 && out && level >= 1)
      Printf_OLI(out, "%sM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  Abminderungsfaktor %.2lf  " SYM_ARROW
                      "  F" OLI_SUB "v,Rd" OLI_RST " = %.2lf kN\n", OLI_Line_Prefix, m12_factor, F * 0.001);
  }
  rec->Results[BC_F_V_RD] = F;
  return F < -0.001;
}

// Chains the bearing steps for one plate: corrected inputs, alpha_b and k_1, the single-lap cap,
// the formula, then hole and packing factors on the finished F. Pins leave early with their own
// formula. Plates 1 and 2 have separate result entries, so a full proof needs one call for each.
int Calc_Bolt_Conn_Bearing(Bolt_Conn_Record *rec, FILE *out, int level, int plate_no)
{
  if (!rec || !rec->Gamma_M) return 1;
  const Bolt_Record &b = rec->Bolt;
  const Plate_Record &plate = plate_no == 2 ? rec->Plate_2 : rec->Plate_1;
  const double e1 = plate_no == 2 ? rec->E1_2 : rec->E1_1;
  if (b.Kind == BOLT_KIND_PIN) return Calc_Pin_Bearing(rec, plate, plate_no, out, level);
  // An unknown kind returns 0 without writing a result, so the entry keeps whatever it held before
  // the call.
  if (b.Kind < BOLT_KIND_BOLT || b.Kind > BOLT_KIND_PIN) return 0;
  const double gamma_M2 = rec->Gamma_M->Gamma_M2;
  const Bearing_Values v = Get_Bearing_Values(rec, plate_no);
  const double alpha_b = Calc_Alpha_B(rec, v, e1, out, level);
  const double k_1 = Calc_K_1(rec, v, out, level);
  double k1_alpha_b = k_1 * alpha_b;
  // A pitch P1 of practically zero is what identifies a single row in the direction of the force,
  // besides the option itself. Rivets are left out of the cap.
  const bool single_lap = b.Kind != BOLT_KIND_RIVET && (rec->Options & BC_OPT_SINGLE_LAP_ONE_ROW) &&
                          rec->Shear_Planes == 1 && rec->P1 < 0.001;
  const char *T = OLI_Times_Sign;
  const char *P = OLI_Line_Prefix;
  // Single-lap joints with one bolt row: k_1 alpha_b <= 1.5 (EN 1993-1-8 3.6.1(10)).
  if (single_lap) {
    // The cap applies to the product and not to the single factors: k_1 = 2.5 with alpha_b = 0.8
    // gives 2.0 and is cut to 1.5, while 2.5 * 0.5 = 1.25 stays as it is.
    const double limited = std::min(k1_alpha_b, 1.5);
    const bool capped = k1_alpha_b > 1.5;
    if (out && level >= 2) {
      const Printed_Check c = Get_Printed_Check_LE(k1_alpha_b, 2, 1.5, 1, capped);
      Printf_OLI(out, "%s1-schnittiger Anschluss mit nur einer Schraubenreihe:  k" OLI_SUB "1" OLI_RST "%s" SYM_ALPHA OLI_SUB "b" OLI_RST
                      " = %.*lf %s %.*lf", P, T, c.a_decimals, k1_alpha_b, c.sign, c.b_decimals, 1.5);
      if (capped) Printf_OLI(out, "  " SYM_ARROW "  k" OLI_SUB "1" OLI_RST "%s" SYM_ALPHA OLI_SUB "b" OLI_RST " = %.2lf", T, 1.5);
      Printf_OLI(out, "\n");
    }
    k1_alpha_b = limited;
  }
  // Uses the corrected f_u and t of Get_Bearing_Values. For k_1 alpha_b = 1.5, f_u = 360 N/mm², d
  // = 20 mm, t = 10 mm and gamma_M2 = 1.25 this gives 86400 N, or 86.4 kN.
  double F = k1_alpha_b * v.f_u * v.d * v.t / gamma_M2;
  const bool print = out && level >= 1;
  if (print) {
    Printf_OLI(out, "%sLochleibungstragfähigkeit%s F" OLI_SUB "b,Rd" OLI_RST " = (k" OLI_SUB "1" OLI_RST "%s" SYM_ALPHA OLI_SUB "b" OLI_RST "%sf"
                    OLI_SUB "u" OLI_RST "%sd%st) / " G_M2 " = %.2lf kN", P, Level_Colon(level), T, T, T, T, F * 0.001);
    if (level == 1) {
      if (single_lap) Printf_OLI(out, ",  k" OLI_SUB "1" OLI_RST "%s" SYM_ALPHA OLI_SUB "b" OLI_RST " = %.2lf", T, k1_alpha_b);
      else Printf_OLI(out, ",  k" OLI_SUB "1" OLI_RST " = %.2lf,  " SYM_ALPHA OLI_SUB "b" OLI_RST " = %.2lf", k_1, alpha_b);
    }
    if (level >= 2) {
      Printf_OLI(out, ",  f" OLI_SUB "u" OLI_RST " = %.1lf N/mm²%s,  t = %.1lf mm", v.f_u, v.stainless ? " (s.o.)" : "", v.t);
      if (v.countersunk_reduced) Printf_OLI(out, " (Senkschraube)");
      else Printf_OLI(out, ",  d = %.1lf mm", v.d);
    }
    Printf_OLI(out, "\n");
  }
  if (b.Kind != BOLT_KIND_RIVET) {
    // Only the return value matters here, because it spares the bolt the oversize factor 0.8; the
    // 0.85 reduces shear alone and must not enter the bearing resistance.
    double unused = 1.0;
    const bool m12_rule = b.Kind == BOLT_KIND_BOLT && Get_Bolt_M12_Shear_Factor(&b, &unused);
    // Passing a null stream silences the hole text below level 1 while the factor still acts on F,
    // so the result does not depend on the print level.
    F = Apply_Hole_Rules(rec, F, m12_rule, print ? out : nullptr);
  }
  if (rec->Packing) F = Apply_Packing(rec, F, "Futterblech", "b,Rd", out, level);
  rec->Results[plate_no == 2 ? BC_F_B_RD_2 : BC_F_B_RD_1] = F;
  return F < -0.001;
}

// Puts the label and the line end around Calc_Bolt_Tension_Resistance, which gets the same stream
// in between so that its text can continue the line. Injection bolts return 0 at once and leave
// BC_F_T_RD untouched.
int Calc_Bolt_Conn_Tension(Bolt_Conn_Record *rec, FILE *out, int level)
{
  if (!rec || !rec->Gamma_M) return 1;
  const Bolt_Record &b = rec->Bolt;
  if (b.Kind == BOLT_KIND_INJECTION) return 0;
  if (out) {
    Printf_OLI(out, "%s", OLI_Line_Prefix);
    if (level >= 1)
      Printf_OLI(out, b.Kind == BOLT_KIND_RIVET ? "Zugtragfähigkeit eines Niets%s " : "Zugtragfähigkeit einer Schraube%s ",
                 Level_Colon(level));
  }
  const double F = Calc_Bolt_Tension_Resistance(&b, rec->K2_One, rec->Gamma_M->Gamma_M2, rec->Gamma_M->Gamma_M7, out,
                                                level);
  if (out) Printf_OLI(out, "\n");
  rec->Results[BC_F_T_RD] = F;
  return F < -0.001;
}

// Calculates one B_p,Rd for the governing plate. plate_index only supplies the index printed with
// t, "p" when it is null, and has no influence on which plate is used. Rivets return 0 without a
// result.
int Calc_Bolt_Conn_Punching(Bolt_Conn_Record *rec, FILE *out, int level, const char *plate_index)
{
  if (!rec || !rec->Gamma_M) return 1;
  const Bolt_Record &b = rec->Bolt;
  if (b.Kind == BOLT_KIND_RIVET) return 0;
  const Plate_Record *plate = &rec->Plate_2;
  // Thickness and f_u are the only plate values in the formula, so the smaller product t * f_u
  // governs, not the thinner plate as such: 10 mm at 490 N/mm² (4900) governs over 15 mm at 360
  // N/mm² (5400). Unless there is exactly one shear plane, plate 2 is used.
  if (rec->Shear_Planes == 1 && rec->Plate_1.T * rec->Plate_1.Material.Fu < rec->Plate_2.T * rec->Plate_2.Material.Fu)
    plate = &rec->Plate_1;
  // Mean of the S and E dimensions of the head: 36 mm and 39.55 mm give 37.775 mm. A countersunk
  // head limits it to its own diameter.
  double d_m = (b.S + b.E) / 2.0;
  if (b.Countersunk) d_m = std::min(d_m, b.Countersunk_Head_D);
  const double t_p = plate->T, f_u = plate->Material.Fu;
  // Punching shear under head or nut, EN 1993-1-8 Table 3.4.
  const double B_p_Rd = 0.6 * M_PI * d_m * t_p * f_u / rec->Gamma_M->Gamma_M2;
  if (out && level >= 1) {
    const char *T = OLI_Times_Sign, *t = plate_index ? plate_index : "p";
    Printf_OLI(out, "%sDurchstanztragfähigkeit%s B" OLI_SUB "p,Rd" OLI_RST " = (0.6%s" SYM_PI "%sd" OLI_SUB "m" OLI_RST "%st" OLI_SUB "%s" OLI_RST
                    "%sf" OLI_SUB "u" OLI_RST ") / " G_M2 " = %.2lf kN", OLI_Line_Prefix, Level_Colon(level), T, T, T, t, T,
               B_p_Rd * 0.001);
    // d_m with the digits that give B_p,Rd's figure from the figures of t, f_u and gamma_M2 as the
    // list prints them (d_m = 37.775 mm of an M24 head, not 37.8).
    const double t_fig = Get_Printed_Value(t_p, 1), f_u_fig = Get_Printed_Value(f_u, 1),
                 gamma_fig = Get_Printed_Value(rec->Gamma_M->Gamma_M2, 2);
    // Why the digits matter: with t = 10 mm, f_u = 360 N/mm² and gamma_M2 = 1.25 the exact d_m of
    // 37.775 mm gives 205.07 kN, but a reader who recalculates with 37.8 mm gets 205.20 kN. Only
    // the printed decimals are chosen here; the resistance itself stays as calculated.
    Printed_Term d{d_m, 1};
    Choose_Term_Decimals(1, &d, [=](const double *v) { return 0.6 * M_PI * v[0] * t_fig * f_u_fig / gamma_fig * 0.001; },
                         B_p_Rd * 0.001, 2);
    Printf_OLI(out, ",  d" OLI_SUB "m" OLI_RST " = %.*lf mm", d.decimals, d_m);
    Printf_OLI(out, ",  t" OLI_SUB "%s" OLI_RST " = %.1lf mm", t, t_p);
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "u" OLI_RST " = %.1lf N/mm²", f_u);
    Printf_OLI(out, "\n");
  }
  rec->Results[BC_B_P_RD] = B_p_Rd;
  return B_p_Rd < -0.001;
}

// Finds the preload first and the slip resistance from it, and stores both. Without controlled
// preload it prints an error line and returns 1 before either entry is written; rivets return 0,
// also without a result.
int Calc_Bolt_Conn_Slip(Bolt_Conn_Record *rec, FILE *out, int level)
{
  if (!rec || !rec->Gamma_M) return 1;
  const Bolt_Record &b = rec->Bolt;
  if (b.Kind == BOLT_KIND_RIVET) return 0;
  if (!b.Controlled_Preload) {
    Print_OLI_Red_Line(out, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
    return 1;
  }
  // k_s of EN 1993-1-8 Table 3.6 by hole type; an unknown hole type takes the smallest value.
  static const double k_s_table[] = {1.0, 0.85, 0.85, 0.76, 0.70, 0.63};
  const int hole = b.Hole_Type;
  const double k_s = hole >= 0 && hole <= 5 ? k_s_table[hole] : 0.63;
  // The number of shear planes serves as the number of friction surfaces, so F_s,Rd covers the
  // whole fastener, whereas F_v,Rd holds for a single shear plane.
  const int n = rec->Shear_Planes;
  const double mu = Get_Slip_Factor(rec->Slip_Class, 0.2);
  const char *P = OLI_Line_Prefix;
  const char *T = OLI_Times_Sign;
  if (out && level >= 2) {
    static const char *const hole_text[] = {"Normales Lochspiel", "Übergroßes Loch", "Kurzes Langloch s zur Kraftrichtung",
                                            "Kurzes Langloch p zur Kraftrichtung", "Großes Langloch s zur Kraftrichtung",
                                            "Großes Langloch p zur Kraftrichtung"};
    Printf_OLI(out, "%sBemessungswert des Gleitwiderstands:\n", P);
    Printf_OLI(out, "%s%s", P, hole >= 0 && hole <= 5 ? hole_text[hole] : "");
    Printf_OLI(out, "  " SYM_ARROW "  Beiwert k" OLI_SUB "s" OLI_RST " = %.2lf\n", k_s);
    Printf_OLI(out, "%sAnzahl Reibflächen n = %d\n", P, n);
  }
  if (out && level >= 1) Printf_OLI(out, "%sVorspannkraft ", P);
  // This call has no stream and only supplies the value, which is needed to judge the given
  // preload; the calculation is printed by the second call below, and only if its value is the one
  // used.
  double F_p_C = Calc_Bolt_Preload(b.F_ub, b.A_s, 0.0, nullptr, 0);
  // A given preload can only lower the calculated one, apart from a tolerance of 0.1 N. Against a
  // calculated 137.2 kN, a given 110 kN is used, while 150 kN or an empty entry leaves the
  // calculated value in force.
  if (b.Given_Preload > 0.001 && b.Given_Preload < F_p_C + 0.1) {
    F_p_C = b.Given_Preload;
    if (out && level >= 1) Printf_OLI(out, "F" OLI_SUB "p,C" OLI_RST " = %.1lf kN", F_p_C * 0.001);
  } else if (out && level >= 1) {
    Calc_Bolt_Preload(b.F_ub, b.A_s, 0.0, out, level);
  }
  if (out && level >= 1) Printf_OLI(out, "\n");
  rec->Results[BC_F_P_C] = F_p_C;
  const double gamma_M3 = rec->Gamma_M->Gamma_M3;
  // The tension is deducted only for ordinary bolts in tension category D or E with forces given.
  // In this case F_s,Rd depends on the acting F_t,Ed and must be calculated again whenever that
  // force changes.
  const bool combined = b.Kind == BOLT_KIND_BOLT && rec->Forces_Given && rec->F_t_Ed > 0.001 &&
                        (rec->Tension_Cat == BC_CAT_D || rec->Tension_Cat == BC_CAT_E);
  double F_s_Rd;
  // With k_s = 1, n = 1, mu = 0.5, F_p,C = 137.2 kN and gamma_M3 = 1.25 the resistance is 54.88
  // kN; a tension of 50 kN lowers it to 0.5 * (137.2 - 40) / 1.25 = 38.88 kN. Once F_t,Ed exceeds
  // 1.25 F_p,C the result is negative and the function returns 1.
  if (combined) {
    // Shear with tension, EN 1993-1-8 (3.8a): the tension relieves the clamping force.
    F_s_Rd = k_s * n * mu * (F_p_C - 0.8 * rec->F_t_Ed) / gamma_M3;
    if (out && level >= 1) {
      Printf_OLI(out, "%sGleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)%s\n", P, Level_Colon(level));
      Printf_OLI(out, "%s  F" OLI_SUB "s,Rd" OLI_RST " = (k" OLI_SUB "s" OLI_RST "%sn%s" SYM_MU "%s(F" OLI_SUB "p,C" OLI_RST "-0.8%sF" OLI_SUB "t,Ed" OLI_RST
                      ")) / " G_M3 " = %.2lf kN", P, T, T, T, T, F_s_Rd * 0.001);
    }
  } else {
    F_s_Rd = k_s * n * mu * F_p_C / gamma_M3;
    if (out && level >= 1)
      Printf_OLI(out, "%sGleitwiderstand im GZT%s F" OLI_SUB "s,Rd" OLI_RST " = (k" OLI_SUB "s" OLI_RST "%sn%s" SYM_MU "%sF" OLI_SUB "p,C" OLI_RST
                      ") / " G_M3 " = %.2lf kN", P, Level_Colon(level), T, T, T, F_s_Rd * 0.001);
  }
  if (out && level >= 1) {
    if (level == 1) Printf_OLI(out, ",  k" OLI_SUB "s" OLI_RST " = %.2lf,  n = %d", k_s, n);
    Printf_OLI(out, "\n");
  }
  rec->Results[BC_F_S_RD] = F_s_Rd;
  return F_s_Rd < -0.001;
}

// Works on its arguments alone, without a record, and returns the resistance in N. l_nt and l_nv
// must already be net lengths, since no holes are deducted here.
double Calc_Block_Tearing_Resistance(int concentric, double t, double l_nt, double l_nv, double f_y, double f_u,
                                     double gamma_M0, double gamma_M2, FILE *out, int level)
{
  // Partial factors near zero would lead to a division by zero; the answer is then 0 and nothing
  // is printed.
  if (gamma_M2 < 0.001 || gamma_M0 < 0.001) return 0.0;
  const double A_nt = t * l_nt, A_nv = t * l_nv;
  // EN 1993-1-8 (3.9) concentric, (3.10) eccentric loading.
  const double tension = (concentric ? 1.0 : 0.5) * f_u * A_nt / gamma_M2;
  // Only the tension part is halved for eccentric loading; the shear part stays whole. With t =
  // 10, l_nt = 50, l_nv = 100 mm, f_u = 360, f_y = 235 N/mm², gamma_M2 = 1.25 and gamma_M0 = 1.0
  // the parts are 144.00 and 135.68 kN: 279.68 kN concentric, 207.68 kN eccentric.
  const double V_eff_Rd = tension + f_y * A_nv / (std::sqrt(3.0) * gamma_M0);
  if (out && level >= 1) {
    const char *P = OLI_Line_Prefix;
    const char *T = OLI_Times_Sign;
    if (level >= 2)
      Printf_OLI(out, concentric ? "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung:\n"
                                 : "%sSchraubengruppe unter exzentrischer Belastung:\n", P);
    if (concentric)
      Printf_OLI(out, "%sSchubwiderstand V" OLI_SUB "eff,Rd" OLI_RST " = (A" OLI_SUB "nt" OLI_RST "%sf" OLI_SUB "u" OLI_RST ") / " G_M2 " + (A" OLI_SUB
                      "nv" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/" SQRT_3 ") / " G_M0 " = %.2lf kN", P, T, T, V_eff_Rd * 0.001);
    else
      Printf_OLI(out, "%sSchubwiderstand V" OLI_SUB "eff,Rd" OLI_RST " = (0.5%sA" OLI_SUB "nt" OLI_RST "%sf" OLI_SUB "u" OLI_RST ") / " G_M2 " + (A"
                      OLI_SUB "nv" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/" SQRT_3 ") / " G_M0 " = %.2lf kN", P, T, T, T, V_eff_Rd * 0.001);
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "u" OLI_RST " = %.1lf N/mm²,  f" OLI_SUB "y" OLI_RST " = %.1lf N/mm²", f_u, f_y);
    Printf_OLI(out, "\n");
  }
  return V_eff_Rd;
}
