// Design tension resistance of the equivalent T-stub flange after EN 1993-1-8 Table 6.2: the input
// rules and distances the callers hand over, the plastic moments, the bolts with the prying check
// (L_b*), modes 1 to 3 with backing plates and method 2, the L-stub, the welds and the proof.
#include <cassert>
#include <cstring>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/utilisation_rule.h"
#include "component/tstub.h"
#include "component/tstub_internal.h"
#include "fastener/bolt_calc.h"
#include "fastener/fastener_util.h"
#include "fastener/weld_conn.h"

// The argument is joined to its neighbours by adjacent-literal concatenation, so x has to be a
// string literal. A runtime subscript goes in as a %s inside the literal, as the moment lines do.
#define SUB(x) OLI_SUB x OLI_RST

namespace {

// An unknown part number falls through to the column flange; it does not raise an error.
const char *Part_Name(int part)
{
  return part == TSTUB_PART_END_PLATE ? "Stirnblech (zw. den Flanschen)"
         : part == TSTUB_PART_EXTENDED ? "Stirnblech (Überstand)"
                                       : "Stützenflansch";
}

// One violated rule: a box (when boxes are asked and the rule is an error) and a list line.
struct Rule_Report {
  // May be null: the list line is then dropped, but an error still leaves its failure reason.
  FILE *out;
  int boxes;  // boxes open only for errors of mode 1 and with the caller's message flag
  int error;  // mode 1: a violated rule stops the T-stub, its line becomes the failure reason
};

// Shared by all calls: the first error line written after a clear stays, and later ones do not
// overwrite it. Calc_TStub does not clear it, so a caller who wants the reason of one particular
// calculation has to clear it beforehand.
std::string TStub_Failure_Reason;

// The text has to take exactly one %s (the label) and then one floating-point value. Checks that
// show two values call Show_Fastener_Message themselves.
void Box(const Rule_Report &rr, const char *text, double value)
{
  if (rr.boxes) Show_Fastener_Message(1, text, TStub_Distance_Msg_Label, value);
}

// The text has to take two strings (prefix and label) and then two floating-point values. The same
// format serves twice: once for the list, once with empty strings to give the bare reason, cut at
// the line end and at 255 characters. Listing comes before the early return, so each violated rule
// is listed although the first alone becomes the reason.
void Line(const Rule_Report &rr, const char *text, double a, double b)
{
  if (rr.out) Printf_OLI(rr.out, text, OLI_Line_Prefix, TStub_Distance_List_Label, a, b);
  if (!rr.error || !TStub_Failure_Reason.empty()) return;
  char reason[256];
  std::snprintf(reason, sizeof reason, text, "", "", a, b);
  TStub_Failure_Reason.assign(reason, std::strcspn(reason, "\n"));
}

// The distance checks with h = d_p/2; returns 1 when a distance is violated.
int Check_Distances(const TStub_Record &r, int part, double d_p, const Rule_Report &rr)
{
  // The 0.001 mm allowance lets a distance of exactly half the diameter pass in spite of rounding.
  // For d_p = 30 the limit is 14.999: 15.0 passes, 14.9 is reported with the untrimmed 15.0 in the
  // text.
  const double h = 0.5 * d_p - 0.001;
  const int four = TStub_Bolts_Per_Row(&r) == 4;
  int bad = 0;
  // In the overhang the T-stub is turned, so its edge and web distances are e1 and m1; for the
  // other parts they are e and m. The box names both distances at once, while the list gets a line
  // for each one that is really too small.
  if (part == TSTUB_PART_EXTENDED) {
    if (r.E1 < h || r.M1 < h) {
      Box(rr, r.Lengths_Given ? "%sAbstand der Schraubenachse zum freien Rand oder Flanschanschnitt überprüfen:\nAbstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm"
                              : "%sAbstand der Schraubenachse zum freien Rand oder Flansch überprüfen:\nAbstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm",
          0.5 * d_p);
      if (r.E1 < h) Line(rr, "%s%sAbstand der Schraubenachse zum freien Rand e" SUB("1") " = %.1lf mm < d" SUB("p") "/2 = %.1lf mm\n", r.E1, 0.5 * d_p);
      if (r.M1 < h) Line(rr, "%s%sAbstand der Schraubenachse zum Flanschanschnitt m" SUB("1") " = %.1lf mm < d" SUB("p") "/2 = %.1lf mm\n", r.M1, 0.5 * d_p);
      bad = 1;
    }
  } else {
    if (r.E < h || r.M < h) {
      Box(rr, "%sAbstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\nAbstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm", 0.5 * d_p);
      if (r.E < h) Line(rr, "%s%sAbstand der Schraubenachse zum freien Rand e = %.1lf mm < d" SUB("p") "/2 = %.1lf mm\n", r.E, 0.5 * d_p);
      if (r.M < h) Line(rr, "%s%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d" SUB("p") "/2 = %.1lf mm\n", r.M, 0.5 * d_p);
      bad = 1;
    }
    // The checks below concern distances that are skipped when the caller supplies the effective
    // lengths directly.
    if (!r.Lengths_Given) {
      // A value of e1 near zero means that there is no such free edge, so it is passed over and
      // not reported as too small.
      if (r.E1 > 0.001 && r.E1 < h) {
        Box(rr, "%sAbstand der Schraubenachse zum freien Rand e1 < dp/2 = %.1lf mm", 0.5 * d_p);
        Line(rr, "%s%sAbstand der Schraubenachse zum freien Rand e" SUB("1") " = %.1lf mm < d" SUB("p") "/2 = %.1lf mm\n", r.E1, 0.5 * d_p);
        bad = 1;
      }
      if (r.Adjacent && r.M2 < h) {
        Box(rr, "%sAbstand der Schraubenachse zur Steife m2 < dp/2 = %.1lf mm", 0.5 * d_p);
        Line(rr, "%s%sAbstand der Schraubenachse zur Steife m" SUB("2") " = %.1lf mm < d" SUB("p") "/2 = %.1lf mm\n", r.M2, 0.5 * d_p);
        bad = 1;
      }
      // The spacing between rows is held against the full diameter, since two bolts share it, and
      // needs at least two rows. With d_p = 30, p = 29.9 is reported and p = 30 passes.
      if (r.N_B >= 2 && d_p - 0.001 > r.P) {
        Box(rr, "%sAbstand der Schraubenachsen untereinander p < dp = %.1lf mm", d_p);
        Line(rr, "%s%sAbstand der Schraubenachsen untereinander p = %.1lf mm < d" SUB("p") " = %.1lf mm\n", r.P, d_p);
        bad = 1;
      }
    }
  }
  // Applies to every part, the overhang included, and compares with half the diameter like the
  // edge distances.
  if (four && !r.Lengths_Given && r.W < h) {
    if (rr.boxes) Show_Fastener_Message(1, "%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 = %.1lf mm",
                                        TStub_Distance_Msg_Label, r.W, 0.5 * d_p);
    Line(rr, "%s%sAbstand der Schraubenachsen nebeneinander w" SUB("2") " = %.1lf mm < d" SUB("p") "/2 = %.1lf mm\n", r.W, 0.5 * d_p);
    bad = 1;
  }
  return bad;
}

void Print_Moment_Lines(FILE *out, int level, const TStub_Record &r, double t, const char *mat, const char *name,
                        double M_1, double M_2)
{
  // The ultimate flag switches strength and partial factor together: f_u goes with gamma_M2, f_y
  // with gamma_M0. Calc_TStub makes the same choice for the moments, so changing one without the
  // other would print a formula that does not yield the printed result.
  const char *k = r.Ultimate ? "u" : "y";
  const char *g = r.Ultimate ? "M2" : "M0";
  // The first letter of mat picks the material: 's' stands for the stiffener and gives the
  // subscripts st, anything else takes the flange.
  const double k_value = r.Ultimate ? (mat[0] == 's' ? r.Stiffener.Material.Fu : r.Flange.Material.Fu)
                                    : (mat[0] == 's' ? r.Stiffener.Material.Fy : r.Flange.Material.Fy);
  const double gamma = r.Ultimate ? r.Gamma->Gamma_M2 : r.Gamma->Gamma_M0;
  const char *ts = OLI_Times_Sign;
  // Effective lengths less than 0.1 mm apart share one line labelled for modes 1+2, which shows
  // M_1. With 200.00 and 200.05 mm there is one line, with 200 and 230 mm there are two.
  const int two = std::fabs(r.L_Eff_1 - r.L_Eff_2) >= 0.1;
  const char *fsub = mat[0] == 's' ? ",st" : "";
  const char *tsub = mat[0] == 's' ? "st" : "f";
  if (two)
    Printf_OLI(out, "%sfür Modus 1:  M" OLI_SUB "pl%s,1,Rd" OLI_RST " = (0.25%s" SYM_SUM "l" SUB("eff,1") "%st" OLI_SUB "%s" OLI_RST OLI_SUP "2" OLI_RST "%sf" OLI_SUB "%s%s" OLI_RST ") / " SYM_GAMMA OLI_SUB "%s" OLI_RST " = %.2lf kNm",
               OLI_Line_Prefix, name, ts, ts, tsub, ts, k, fsub, g, M_1 * 1e-6);
  else
    Printf_OLI(out, "%sfür Modus 1+2:  M" OLI_SUB "pl%s,Rd" OLI_RST " = (0.25%s" SYM_SUM "l" SUB("eff") "%st" OLI_SUB "%s" OLI_RST OLI_SUP "2" OLI_RST "%sf" OLI_SUB "%s%s" OLI_RST ") / " SYM_GAMMA OLI_SUB "%s" OLI_RST " = %.2lf kNm",
               OLI_Line_Prefix, name, ts, ts, tsub, ts, k, fsub, g, M_1 * 1e-6);
  if (level >= 2)
    Printf_OLI(out, ",  t" OLI_SUB "%s" OLI_RST " = %.1lf mm,  f" OLI_SUB "%s%s" OLI_RST " = %.1lf N/mm²,  " SYM_GAMMA OLI_SUB "%s" OLI_RST " = %.2lf",
               tsub, t, k, fsub, k_value, g, gamma);
  Printf_OLI(out, "\n");
  if (two)
    Printf_OLI(out, "%sfür Modus 2:  M" OLI_SUB "pl%s,2,Rd" OLI_RST " = (0.25%s" SYM_SUM "l" SUB("eff,2") "%st" OLI_SUB "%s" OLI_RST OLI_SUP "2" OLI_RST "%sf" OLI_SUB "%s%s" OLI_RST ") / " SYM_GAMMA OLI_SUB "%s" OLI_RST " = %.2lf kNm\n",
               OLI_Line_Prefix, name, ts, ts, tsub, ts, k, fsub, g, M_2 * 1e-6);
}

// Mode 1 of two bolts per row (Table 6.2, methods 1 and 2, with backing plates); NaN when the
// denominator of method 2 vanishes.
double Calc_Mode_1_Two_Bolts(const TStub_Record &r, const TStub_Calc_Work &w, double m, double e_w, int backing, FILE *out,
                             int level)
{
  const char *ts = OLI_Times_Sign;
  const char *p = OLI_Line_Prefix;
  // Standard method: four yield-line moments act over the lever m, and backing plates add two of
  // their own. With M_pl,1 = 1.0 kNm and m = 40 mm this gives 4 * 1.0e6 / 40 = 100 kN; with M_bp =
  // 0.5 kNm it becomes 125 kN.
  if (r.Table62_Method == 0) {
    const double F = backing ? (4.0 * w.M_pl_1 + 2.0 * w.M_bp) / m : 4.0 * w.M_pl_1 / m;
    if (out && level >= 1) {
      if (backing)
        Printf_OLI(out, "%sF" SUB("T,1,Rd") " = (4%sM" SUB("pl,1,Rd") "+2%sM" SUB("bp,Rd") ") / m = %.2lf kN\n", p, ts, ts, F * 0.001);
      else
        Printf_OLI(out, "%sF" SUB("T,1,Rd") " = (4%sM" SUB("pl,1,Rd") ") / m = %.2lf kN\n", p, ts, F * 0.001);
    }
    return F;
  }
  const double n = w.n;
  // The alternative method spreads the bolt force over the width of its head or washer, which
  // raises mode 1. With m = 40, n = 50, e_w = 6 the denominator is 4000 - 6 * 90 = 3460 mm²;
  // M_pl,1 = 1.0 kNm then gives 388 * 1.0e6 / 3460 = 112.1 kN instead of 100 kN by the standard
  // method.
  const double denominator = 2.0 * m * n - e_w * (m + n);
  if (denominator <= 0.001) {
    // 2mn - e_w(m+n) <= 0: the alternative method of Table 6.2 has no meaning for this geometry.
    if (out)
      Printf_OLI(out, "%sF" SUB("T,1,Rd") ": 2%sm%sn-e" SUB("w") "%s(m+n) = %.1lf mm² " SYM_LE " 0  " SYM_ARROW "  nicht ermittelbar %s\n", p,
                 ts, ts, ts, denominator, Get_OLI_Mark_Red_Alert());
    // NaN carries "cannot be determined" to Calc_TStub, which turns it into an invalid result.
    // Returning zero instead would look like a computed resistance.
    return NAN;
  }
  const double F = backing ? ((8.0 * n - 2.0 * e_w) * w.M_pl_1 + 4.0 * n * w.M_bp) / denominator
                           : (8.0 * n - 2.0 * e_w) * w.M_pl_1 / denominator;
  if (out && level >= 1) {
    if (backing)
      Printf_OLI(out, "%sF" SUB("T,1,Rd") " = ((8%sn-2%se" SUB("w") ")%sM" SUB("pl,1,Rd") " + 4%sn%sM" SUB("bp,Rd") ") / (2%sm%sn-e" SUB("w") "%s(m+n)) = %.2lf kN\n",
                 p, ts, ts, ts, ts, ts, ts, ts, ts, F * 0.001);
    else
      Printf_OLI(out, "%sF" SUB("T,1,Rd") " = ((8%sn-2%se" SUB("w") ")%sM" SUB("pl,1,Rd") ") / (2%sm%sn-e" SUB("w") "%s(m+n)) = %.2lf kN\n", p,
                 ts, ts, ts, ts, ts, ts, F * 0.001);
  }
  return F;
}

void Set_Mode_Tabs(FILE *out, int level)
{
  if (!out) return;
  // Tab positions count in steps of 0.3 from the current indent. At level 2 with an indent of 0.6,
  // q = 3 and the tabs stand at 18 and 30.
  const double q = (Get_OLI_Para_Indent() + (level > 1 ? 0.3 : 0.0)) / 0.3;
  const double positions[2] = {q + 15.0, q + 27.0};
  Set_OLI_Para_Tabs(2, nullptr, positions, 2);
}

// Prints the proof of the given design tensions; returns the utilisation (or -1 when not made).
void Prove_TStub(TStub_Record &r, FILE *out, int level)
{
  const int rows = TStub_Row_Count(&r);
  const int n_sr = TStub_Bolts_Per_Row(&r);
  double sum = 0.0;
  for (int i = 0; i < rows; ++i) sum += r.F_t_Ed[i];
  // The row forces are forces per bolt. Two rows with 100 and 60 kN and two bolts per row give 2 *
  // 160 = 320 kN for the whole T-stub.
  double F_Ed = n_sr * sum;
  // Without a tension force there is nothing to prove: U_Max and the error bits stay as they are.
  if (F_Ed <= 0.001) return;
  const int one_bolt = r.Part == TSTUB_PART_EXTENDED && n_sr == 2 && r.One_Bolt;
  double F_Rd = r.F_T_Rd;
  if (out && level >= 1) {
    Printf_OLI(out, "%s" OLI_HEAD "Nachweis", OLI_Line_Prefix);
    if (one_bolt) Printf_OLI(out, " für nur eine Schraube im Überstand");
    Printf_OLI(out, "\n");
  }
  Add_OLI_Para_Indent(0.3);
  // Force and resistance are both halved, so the ratio stays the same: 200 kN against 250 kN is
  // shown as 100 kN against 125 kN, U = 0.8 either way. The halves are local; r.F_T_Rd keeps the
  // full value.
  if (one_bolt) {
    F_Ed *= 0.5;
    F_Rd *= 0.5;
  }
  // A negative resistance gives no meaningful ratio, so the error bit is set and U_Max is left
  // alone. A resistance of zero goes on to the verdict below.
  if (F_Rd < -0.001) {
    if (out) Printf_OLI(out, "%s" OLI_HEAD "Fehler" OLI_RST ": F" SUB("T,Rd") " < 0 %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    r.Error_Bits |= 1;
  } else {
    // A load against a resistance of nothing fails.
    const double U = Get_Proof_Verdict(F_Ed, F_Rd, 0.001, 1, 2).U;
    r.U_Max = std::max(r.U_Max, U);
    if (out) {
      // Takes the same arguments as the verdict above, so that the printed sign and figures rest
      // on the same comparison. A change of tolerance has to be made in both calls.
      const Proof_Relation proof = Get_Proof_Relation(F_Ed, F_Rd, 0.001, 1, 2);
      Printf_OLI(out, "%sF" SUB("T,Ed") " = ", OLI_Line_Prefix);
      if (level >= 1) Printf_OLI(out, "%d%s%sF" SUB("t,Ed") " = ", one_bolt ? 1 : n_sr, OLI_Times_Sign, rows > 1 ? SYM_SUM : "");
      Printf_OLI(out, "%.*lf kN", proof.E_decimals, F_Ed * 0.001);
      Printf_OLI(out, "  %s  F" SUB("T,Rd"), proof.sign);
      if (one_bolt && level >= 1) Printf_OLI(out, "/%d = ", n_sr);
      Printf_OLI(out, " = %.*lf kN  " SYM_ARROW "  Ausnutzung U = %s\n", proof.R_decimals, F_Rd * 0.001, proof.text.c_str());
    }
    if (!Is_Utilisation_Ok(U)) r.Error_Bits |= 1;
  }
  Add_OLI_Para_Indent(-0.3);
}

void Print_Summary(TStub_Record &r, FILE *out, int level)
{
  // Also reached from the error exits of Calc_TStub, where U_Max is -1 and error bit 0 is set: the
  // line with the maximum is then skipped and the failure text is printed.
  if (!r.Loads_Given || !r.Summary || !out) return;
  if (level >= 1 && r.U_Max > 0.001 && r.U_Max < 999.999) {
    Add_OLI_Para_Space(0.3);
    Printf_OLI(out, "%s%s", OLI_Line_Prefix, level == 1 ? "maximale Ausnutzung U" SUB("max") : OLI_HEAD "maximale Ausnutzung U" SUB("max") OLI_HEAD);
    Printf_OLI(out, " = %s\n", Get_Utilisation_Proof_Text(r.U_Max).c_str());
  }
  if (!Is_Utilisation_Ok(r.U_Max) || (r.Error_Bits & 1)) {
    Add_OLI_Para_Space(0.3);
    Printf_OLI(out, "%s" OLI_ESC "B%s\n", OLI_Line_Prefix, Get_OLI_Capacity_Failed_Text());
  } else if (level >= 1) {
    Add_OLI_Para_Space(0.3);
    Printf_OLI(out, "%s" OLI_ESC "B%s\n", OLI_Line_Prefix, Get_OLI_Proof_Ok_Text());
  }
  Print_OLI_ZO318_Condition_Once(out);
}

// The double fillet welds at the beam flange or stiffener, pulled across their axis (EN 1993-1-8
// 4.5.3.2: sigma_perp = tau_perp = F / (sqrt 2 * 2 a l), (4.1) gives F_T,w,Rd = sqrt 2 f_1w,d a l; the
// simplified method 4.5.3.3 2 f_vw,d a l). The beam flange runs along the T-stub: l = l_eff. A
// column flange's stiffeners run across it: their welds have their own length L_Weld.
void Check_TStub_Welds(TStub_Record &r, FILE *out, int level, int print_result)
{
  // A throat of 0.1 mm or less counts as no weld given, and the resistance then stays without a
  // weld limit. Further down r.F_T_Rd is compared and lowered, so it has to hold the flange's
  // final value before this call.
  if (r.Weld_Check_Off || r.A_St <= 0.1) return;
  const double gamma_M2 = r.Gamma->Gamma_M2;
  const bool own_length = r.L_Weld > 0.1;
  const double l = own_length ? r.L_Weld : r.L_Eff_Used;
  const char *l_symbol = own_length ? "l" SUB("w") : "l" SUB("eff");
  FILE *wout = print_result ? out : nullptr;
  double F_w;
  // Both branches count two fillets. With a = 5 mm, l = 200 mm, f_vw,d = 207.8 and f_1w,d = 360
  // N/mm², the simplified method gives 2 * 207.8 * 1000 = 415.6 kN and the directional one 1.414 *
  // 360 * 1000 = 509.1 kN.
  if (r.Weld_Method == 1)
    F_w = 2.0 * Calc_Weld_Shear_Strength(&r.Flange, &r.Stiffener, gamma_M2, wout, level) * r.A_St * l;
  else
    F_w = std::sqrt(2.0) * Calc_Weld_Strength_Cond1(&r.Flange, &r.Stiffener, gamma_M2, wout, level) * r.A_St * l;
  if (wout) {
    // Which welds: at a column flange those of its stiffeners (two, each b_1 long at the flange),
    // at an end plate the beam's tension flange (or stiffener) to the plate; with throat and length.
    const bool column = r.Part == TSTUB_PART_COLUMN_FLANGE;
    Printf_OLI(out, "%sSchweißnähte %s:  a = %.1lf mm,  %s", OLI_Line_Prefix,
               column ? "der Steifen am Stützenflansch" : "des Trägerzugflanschs am Stirnblech", r.A_St, l_symbol);
    if (column && own_length) Printf_OLI(out, " = %d%sb" SUB("1"), 2 * r.Weld_Stiffeners, OLI_Times_Sign);
    Printf_OLI(out, " = %.1lf mm\n", l);
    Printf_OLI(out, "%sZugtragfähigkeit der Schweißnähte:  F" SUB("T,w,Rd"), OLI_Line_Prefix);
    if (level >= 1)
      Printf_OLI(out, r.Weld_Method == 1 ? " = 2%sf" SUB("vw,d") "%sa%s%s" : " = 2" OLI_SUP "1/2" OLI_RST "%sf" SUB("1w,d") "%sa%s%s",
                 OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, l_symbol);
    Printf_OLI(out, " = %.2lf kN", F_w * 0.001);
    if (F_w >= r.F_T_Rd - 0.01) {
      Printf_OLI(out, "  (" SYM_GE " %.2lf kN, nicht maßgebend)\n", r.F_T_Rd * 0.001);
    } else {
      Printf_OLI(out, "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F" SUB("T,Rd") " = F" SUB("T,w,Rd") " = %.2lf kN\n",
                 OLI_Line_Prefix, F_w * 0.001);
    }
  }
  // The welds can lower the resistance but not raise it. This runs whether or not anything is
  // printed.
  if (F_w < r.F_T_Rd) r.F_T_Rd = F_w;
}

}  // namespace

void Print_Prying_Line(FILE *out, double L_b, double L_b_star, int no_prying)
{
  // The line shows its figures on the side the decision took.
  const Printed_Check lb = Get_Printed_Check_LE(L_b, 1, L_b_star, 1, no_prying);
  if (no_prying)
    Printf_OLI(out, "%sL" SUB("b") " = %.*lf mm %s %.*lf mm = L" SUB("b") OLI_SUP "*" OLI_RST "  " SYM_ARROW "  keine Abstützkräfte !\n",
               OLI_Line_Prefix, lb.a_decimals, L_b, lb.sign, lb.b_decimals, L_b_star);
  else
    Printf_OLI(out, "%sL" SUB("b") " = %.*lf mm %s %.*lf mm = L" SUB("b") OLI_SUP "*" OLI_RST "  " SYM_ARROW "  Abstützkräfte können auftreten !\n",
               OLI_Line_Prefix, lb.a_decimals, L_b, lb.sign, lb.b_decimals, L_b_star);
}

// Writes a fragment without a line end, so that the caller can continue the line.
void Print_TStub_D_W(FILE *out, const Bolt_Bearing_Diameter &d_w)
{
  if (d_w.washer) Printf_OLI(out, "d" SUB("p") " = %.2lf mm (" TSTUB_D_P_NAME ")", d_w.d_w);
  else Printf_OLI(out, "d" SUB("e") " = %.2lf mm (" TSTUB_D_E_NAME ")", d_w.d_w);
}

// Zero means that the spread of the bolt force is left out: for the standard method, and for four
// bolts after the thesis method. Otherwise it is a quarter of the bearing diameter, for example 24
// / 4 = 6 mm. Calc_TStub also uses the zero to skip the explanatory line.
double Get_TStub_E_W(int table62, int n_sr, int four_bolt_method, const Bolt_Bearing_Diameter &d_w)
{
  if (table62 != 1 || (n_sr == 4 && four_bolt_method == TSTUB_METHOD_THESIS)) return 0.0;
  return 0.25 * d_w.d_w;
}

void Print_TStub_E_W(FILE *out, const TStub_Calc_Work &w)
{
  Printf_OLI(out, "%smaßgebender Durchmesser der Schraube d" SUB("w") " = ", OLI_Line_Prefix);
  Print_TStub_D_W(out, w.d_w);
  Printf_OLI(out, "  " SYM_ARROW "  e" SUB("w") " = d" SUB("w") "/4 = %.1lf mm\n", w.e_w);
}

// Prints from forces already stored in the work record and changes none of them. Without prying,
// modes 1 and 2 merge into one line, so any mode other than 3 prints that merged line. The indent
// step is taken back before returning, and it has no effect on the branches with prying.
void Print_Two_Bolt_Mode(const TStub_Record &r, const TStub_Calc_Work &w, int mode, int no_prying, int backing,
                         FILE *out, double step)
{
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  if (no_prying) {
    Printf_OLI(out, mode == 3 ? "%sModus 3: Schraubenversagen\n"
                              : "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit Schraubenversagen\n",
               p);
    Add_OLI_Para_Indent(step);
    if (mode == 3) Printf_OLI(out, "%sF" SUB("T,3,Rd") " = " SYM_SUM "F" SUB("t,Rd") " = %.2lf kN\n", p, w.F_3 * 0.001);
    else Printf_OLI(out, "%sF" SUB("T,1-2,Rd") " = (2%sM" SUB("pl,1,Rd") ") / m = %.2lf kN\n", p, ts, w.F_1 * 0.001);
    Add_OLI_Para_Indent(-step);
    return;
  }
  if (mode == 1) {
    Print_Mode_Caption(out, 1);
    // Called for its printed formula; the returned force is dropped. The level is fixed at 1
    // because lower levels print no formula.
    Calc_Mode_1_Two_Bolts(r, w, r.M_Mode, w.e_w, backing, out, 1);
  } else if (mode == 2) {
    Print_Mode_Caption(out, 2);
    Printf_OLI(out, "%sF" SUB("T,2,Rd") " = (2%sM" SUB("pl,2,Rd") " + n%s" SYM_SUM "F" SUB("t,Rd") ") / (m+n) = %.2lf kN\n", p, ts, ts,
               w.F_2 * 0.001);
  } else {
    Print_Mode_Caption(out, 3);
    Printf_OLI(out, "%sF" SUB("T,3,Rd") " = " SYM_SUM "F" SUB("t,Rd") " = %.2lf kN\n", p, w.F_3 * 0.001);
  }
}

// Takes m from the first source that applies: m1 in the overhang, a given value, or the geometry.
// For b_f = 300, t_w = 11, w_s = 21.6 and e = 90 the last gives 144.5 - 21.6 - 90 = 32.9 mm. A
// negative result is returned as it is, so the caller has to reject it.
double Check_TStub_Distance_M(int part, double b_f, double t_w, double w_s, double e, double m1, double m_given,
                              FILE *out, int level)
{
  if (part == TSTUB_PART_EXTENDED) {
    if (out && level > 1)
      Printf_OLI(out, "%sAbstand der Schraubenachse vom Stummelsteg m = m" SUB("1") " = %.1lf mm\n", OLI_Line_Prefix, m1);
    return m1;
  }
  if (m_given >= 0.001) return m_given;
  double m = 0.5 * (b_f - t_w) - w_s - e;
  // Rounding residue is set to a true zero, otherwise a tiny negative value would print as -0.0.
  if (std::fabs(m) < 0.001) m = 0.0;
  if (out && level >= 1) {
    Printf_OLI(out, "%sAbstand der Schraubenachse vom Stummelsteg m = ", OLI_Line_Prefix);
    if (level == 1) {
      Printf_OLI(out, "%.1lf mm\n", m);
    } else {
      Printf_OLI(out, "0.5%s(b" SUB("f") "-t" SUB("w") ")-w" SUB("s") "-e = ", OLI_Times_Sign);
      Printf_OLI(out, "%.1lf mm", m);
      Printf_OLI(out, ",  e = %.1lf mm,  w" SUB("s") " = %.1lf mm\n", e, w_s);
      if (m < 0.001) Printf_OLI(out, "%sAbstand m " SYM_LE " 0  " SYM_ARROW "  Fehler %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    }
  }
  return m;
}

double Check_TStub_Distance_E(int part, double b1, double b2, double e, double e1, FILE *out, int level)
{
  if (part == TSTUB_PART_EXTENDED) {
    if (out && level > 1) {
      Printf_OLI(out, "%sAbstand der Schraubenachse vom Stummelflanschrand e" SUB("min") " = e" SUB("1") " = %.1lf mm\n", OLI_Line_Prefix, e1);
      if (e1 < 0.001) Printf_OLI(out, "%sAbstand e" SUB("min") " " SYM_LE " 0  " SYM_ARROW "  Fehler %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    }
    return e1;
  }
  // The distance e is measured in the plate of width b1. If the other plate is narrower, its edge
  // lies half the difference closer: b1 = 300, b2 = 200, e = 90 gives 90 - 50 = 40 mm. A b2 of
  // zero counts as not given, and a wider second plate changes nothing.
  double e_min = e;
  // The edge distance counts in the narrower of the two connected plates.
  if (b2 >= 0.001 && b1 > b2) e_min -= 0.5 * (b1 - b2);
  if (std::fabs(e_min) < 0.001) e_min = 0.0;
  if (out && level >= 1) {
    Printf_OLI(out, "%sAbstand der Schraubenachse vom Stummelflanschrand e" SUB("min") " = ", OLI_Line_Prefix);
    Printf_OLI(out, "%.1lf mm\n", e_min);
    if (level > 1 && e_min < 0.001)
      Printf_OLI(out, "%sAbstand e" SUB("min") " = 0  " SYM_ARROW "  Fehler %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
  }
  return e_min;
}

void Clear_TStub_Failure_Reason() { TStub_Failure_Reason.clear(); }

// Empty when no distance error has been recorded; violated four-bolt or length rules do not write
// it. The pointer belongs to the shared string and holds until that is next changed, so copy the
// text to keep it.
const char *Get_TStub_Failure_Reason() { return TStub_Failure_Reason.c_str(); }

void Print_TStub_Leff_Warning(FILE *out)
{
  if (out)
    Printf_OLI(out, "%s%swirksame Länge des äquivalenten T-Stummels nicht ermittelbar !%s\n", OLI_Line_Prefix,
               Get_OLI_Colour_Red(), Get_OLI_Colour_Reset());
}

void Print_TStub_Resistance_Warning(FILE *out)
{
  if (out)
    Printf_OLI(out, "%s%sTragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !%s\n", OLI_Line_Prefix,
               Get_OLI_Colour_Red(), Get_OLI_Colour_Reset());
}

// Returns 1 when a rule stops the calculation, and 0 for a null record. It is more than a test: it
// rewrites the shared labels, normalises the record's part and may set N_B, and Calc_TStub goes on
// with the changed record.
int Check_TStub_Four_Bolt_Rules(TStub_Record *record, int part, double d_p, FILE *out, int message_flag)
{
  if (!record) return 0;
  TStub_Record &r = *record;
  if (message_flag)
    snprintf(TStub_Distance_Msg_Label, sizeof TStub_Distance_Msg_Label, "Äquivalenter T-Stummel - %s:\n", Part_Name(part));
  else
    TStub_Distance_Msg_Label[0] = '\0';
  // The list label is set only when it changes: the rules run for every row of every case.
  const char *list_label = out ? "Äquivalenter T-Stummel: " : "";
  if (std::strcmp(TStub_Distance_List_Label, list_label) != 0)
    snprintf(TStub_Distance_List_Label, sizeof TStub_Distance_List_Label, "%s", list_label);
  Normalise_TStub_Part(&r, part);
  int rule_error = 0;
  if (r.N_Sr == 4 && r.Four_Bolt_Method != TSTUB_METHOD_HANDBOOK) {
    // Outside the handbook method four bolts are treated as a single row. The value stays in the
    // record, so the bolt sum later becomes 1 * 4 * F_t,Rd.
    r.N_B = 1;
    if (part == TSTUB_PART_END_PLATE && !r.Inner) {
      Show_Fastener_Message(message_flag, "%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!",
                            TStub_Distance_Msg_Label);
      if (out)
        Printf_OLI(out, "%s%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!\n", OLI_Line_Prefix,
                   TStub_Distance_List_Label);
      rule_error = 1;
    }
    if (!r.Adjacent) {
      Show_Fastener_Message(message_flag, "%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!",
                            TStub_Distance_Msg_Label);
      if (out)
        Printf_OLI(out, "%s%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!\n",
                   OLI_Line_Prefix, TStub_Distance_List_Label);
      rule_error = 1;
    }
  }
  int length_error = 0;
  // Given lengths are taken over without being computed, and L_Eff_1 later stands in the
  // denominator of the prying limit, so a value of zero has to be stopped here.
  if (r.Lengths_Given && (r.L_Eff_1 < 0.001 || r.L_Eff_2 < 0.001)) {
    Show_Fastener_Message(message_flag, "%swirksame Längen ▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0", TStub_Msg_Label);
    if (out)
      Printf_OLI(out, "%s%swirksame Längen " SYM_SUM "l" SUB("eff,1") " " SYM_LE " 0  oder  " SYM_SUM "l" SUB("eff,2") " " SYM_LE " 0\n",
                 OLI_Line_Prefix, TStub_List_Label);
    length_error = 1;
  }
  // Distances are examined only once the basic rules hold. Mode 0 switches them off entirely.
  if (rule_error || length_error || r.Distance_Check_Mode == 0) return rule_error | length_error;
  // In mode 1 a violation is an error, with boxes if the caller allows them. Any other non-zero
  // mode still writes the list lines, but opens no box, leaves no reason and lets the calculation
  // continue.
  const Rule_Report rr = {out, message_flag && r.Distance_Check_Mode == 1, r.Distance_Check_Mode == 1};
  const int bad = Check_Distances(r, part, d_p, rr);
  return r.Distance_Check_Mode == 1 ? bad : 0;
}

// Works in a fixed order: input rules, distances, plastic moments, bolts, prying check, modes,
// then the reductions for L-stub, beam flange and welds, and last the proof against what remains.
// Returns 1 when the resistance cannot be determined and also when the proof fails; U_Max = -1
// tells the first case apart unless the call came from a component and stopped at the input rules.
int Calc_TStub(TStub_Record *record, FILE *out, int level, int from_component)
{
  if (!record) return 1;
  TStub_Record &r = *record;
  const int four_in = TStub_Bolts_Per_Row(&r) == 4;
  // Clamped thickness for the bolt elongation length. Without a second plate the flange counts
  // twice: T = 15 gives 30 mm, with T_2 = 20 it is 35 mm, and a 10 mm backing plate makes that 45
  // mm.
  double t_sum = r.T_2 > 0.1 ? r.Flange.T + r.T_2 : 2.0 * r.Flange.T;
  if (!four_in && r.Backing_Plates) t_sum += r.T_Bp;
  const int l_stub = Is_TStub_L_Stub(&r);
  // Results are cleared before the first check, so that an early return leaves no figures of a
  // former run behind.
  r.Error_Bits = 0;
  r.F_T_Rd = r.L_Eff_Used = r.Psi_F = r.Spare_Result = r.U_Max = 0.0;
  Kept_TStub_Terms.valid = 0;
  Prepare_TStub(&r);
  Set_TStub_Labels(1);
  int input_error = Check_TStub_Four_Bolt_Rules(&r, r.Part, r.Bolt.D_P, out, 1);
  // Run even if the rules above have failed, so that one pass reports the errors of both checks.
  if (Check_TStub_Flange(&r, out, 1)) input_error = 1;
  // Without partial factors nothing can be computed: an input error, never a crash.
  if (!r.Gamma) input_error = 1;
  const int print_result = out && !(from_component && level == 0);
  if (input_error) {
    // A component gets just the return value: no error bit, no -1 and no summary, with the result
    // fields still at zero.
    if (from_component) return 1;
    r.Error_Bits |= 1;
    r.U_Max = -1.0;
    Print_Summary(r, out, level);
    return 1;
  }
  const int four = r.N_Sr == 4;
  const int p1 = out && level >= 1;
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  if (p1) {
    if (level == 1) {
      Keep_OLI_Caption_With_Next(out, 2);
      Printf_OLI(out, "%sGrenzzugkraft des T-Stummelflanschs:\n", p);
    }
    else
      Printf_OLI(out, "%s" OLI_HEAD "Grenzzugkraft des T-Stummelflanschs\n", p);
  }
  // Each way out below takes this indent back before the summary. A new return in between has to
  // do the same, or all later output shifts.
  Add_OLI_Para_Indent(0.3);
  TStub_Calc_Work w = {};
  w.d_w = Get_Bolt_Bearing_Diameter(r.Bolt);
  w.e_w = Get_TStub_E_W(r.Table62_Method, r.N_Sr, r.Four_Bolt_Method, w.d_w);
  const double m = r.M_Mode;
  // Written as "at least" comparisons so that a NaN fails too. An invalid geometry is not left
  // here but skips the calculation and ends in the common error exit.
  int valid = r.L_Eff_1 >= 0.001 && r.L_Eff_2 >= 0.001 && r.E_Min >= 0.001 && m >= 0.001;
  if (!four || r.Part == TSTUB_PART_EXTENDED) {
    // The lever of the prying force is limited by the edge and by 1.25 m: with m = 40 the limit is
    // 50 mm, so e_min = 60 gives n = 50 and e_min = 45 gives n = 45.
    w.n = std::min(r.E_Min, 1.25 * m);
    if (out && level > 1 && valid)
      Printf_OLI(out, "%sn = min(e" SUB("min") ",1.25%sm) = %.1lf mm,  e" SUB("min") " = %.1lf mm,  m = %.1lf mm\n", p, ts, w.n,
                 r.E_Min, m);
  } else if (valid) {
    Calc_Four_Bolt_Distances(&r, &w, out, level);
  }
  double F_T_Rd = 0.0;
  int prying_compared = 0, no_prying = 0;
  if (valid) {
    w.k = r.Ultimate ? r.Flange.Material.Fu : r.Flange.Material.Fy;
    w.gamma = r.Ultimate ? r.Gamma->Gamma_M2 : r.Gamma->Gamma_M0;
    const double t_f = r.Flange.T;
    // Plastic moment of a rectangular section, l * t² / 4 times the design strength. With l = 200
    // mm, t = 15 mm, f_y = 235 N/mm² and gamma = 1.0 it is 2.64e6 Nmm, that is 2.64 kNm.
    w.M_pl_1 = 0.25 * r.L_Eff_1 * t_f * t_f * w.k / w.gamma;
    w.M_pl_2 = 0.25 * r.L_Eff_2 * t_f * t_f * w.k / w.gamma;
    if (p1) {
      if (level >= 2) {
        Printf_OLI(out, "%saufnehmbare plastische Momente:\n", p);
        Add_OLI_Para_Indent(0.3);
      }
      Print_Moment_Lines(out, level, r, t_f, "f", "", w.M_pl_1, w.M_pl_2);
    }
    const int backing = !four && r.Part == TSTUB_PART_COLUMN_FLANGE && r.Backing_Plates;
    if (backing) {
      // Uses the flange's strength and the effective length of mode 1; the backing plate brings
      // nothing but its thickness.
      w.M_bp = 0.25 * r.L_Eff_1 * r.T_Bp * r.T_Bp * w.k / w.gamma;
      if (p1) {
        Printf_OLI(out,
                   r.Ultimate ? "%sFlanschverstärkung:  M" SUB("bp,Rd") " = (0.25%s" SYM_SUM "l" SUB("eff,1") "%st" SUB("bp") OLI_SUP "2" OLI_RST "%sf" SUB("u") ") / " SYM_GAMMA SUB("M2") " = %.2lf kNm"
                              : "%sFlanschverstärkung:  M" SUB("bp,Rd") " = (0.25%s" SYM_SUM "l" SUB("eff,1") "%st" SUB("bp") OLI_SUP "2" OLI_RST "%sf" SUB("y") ") / " SYM_GAMMA SUB("M0") " = %.2lf kNm",
                   p, ts, ts, ts, w.M_bp * 1e-6);
        if (level >= 2)
          Printf_OLI(out, r.Ultimate ? ",  f" SUB("u") " = %.1lf N/mm²,  " SYM_GAMMA SUB("M2") " = %.2lf" : ",  f" SUB("y") " = %.1lf N/mm²,  " SYM_GAMMA SUB("M0") " = %.2lf",
                     w.k, w.gamma);
        Printf_OLI(out, "\n");
      }
    }
    if (four) Calc_Four_Bolt_Stiffener_Moments(&r, &w, out, level);
    if (p1 && level >= 2) Add_OLI_Para_Indent(-0.3);
    if (out && level > 1) {
      Printf_OLI(out, "%sBemessungswert der Zugtragfähigkeit:\n", p);
      Printf_OLI(out, "%sZugtragfähigkeit einer Schraube:  ", p);
    } else if (p1) {
      Printf_OLI(out, "%s", p);
    }
    w.F_t_Rd = Calc_Bolt_Tension_Resistance(&r.Bolt, r.Ultimate, r.Gamma->Gamma_M2, r.Gamma->Gamma_M7, p1 ? out : nullptr, level);
    // The bolt's formula ends without a line end.
    if (p1) Printf_OLI(out, "\n");
    // Rows times bolts per row: one row of two bolts with 141.1 kN each gives 282.2 kN.
    w.Sum_F_t_Rd = r.N_B * r.N_Sr * w.F_t_Rd;
    if (p1) {
      Printf_OLI(out, "%sfür Modus 3:  " SYM_SUM "F" SUB("t,Rd") " = %d%sn" SUB("b") "%sF" SUB("t,Rd") " = %.2lf kN", p, r.N_Sr, ts, ts,
                 w.Sum_F_t_Rd * 0.001);
      if (level >= 2) Printf_OLI(out, ",  n" SUB("b") " = %d", r.N_B);
      Printf_OLI(out, "\n");
    }
    double L_b = 0.0, L_b_star = 0.0;
    // With preloaded bolts or four bolts per row no lengths are compared and prying is taken as
    // present.
    if (!four && !r.Bolt.Preloadable) {
      L_b = Calc_Bolt_Elongation_Length(&r.Bolt, t_sum, nullptr, level);
      // At level 2 the elongation length prints its own whole line.
      if (out && level > 1) Calc_Bolt_Elongation_Length(&r.Bolt, t_sum, out, 2);
      // Bolts that stretch more than this limit let the flange lift off without prying. For m =
      // 40, A_s = 245, one row and l = 200 it is 204.4 mm at t_f = 15 but 44.2 mm at t_f = 25: an
      // elongation length of 60 mm means prying with the thin flange and none with the thick one.
      L_b_star = 8.8 * m * m * m * r.Bolt.A_s * r.N_B / (r.L_Eff_1 * t_f * t_f * t_f);
      if (out && level > 1)
        Printf_OLI(out, "%sGrenzdehnlänge L" SUB("b") OLI_SUP "*" OLI_RST " = (8.8%sm" OLI_SUP "3" OLI_RST "%sA" SUB("s") "%sn" SUB("b") ") / (" SYM_SUM "l" SUB("eff,1") "%st" SUB("f") OLI_SUP "3" OLI_RST ") = %.1lf mm,  n" SUB("b") " = %d\n",
                   p, ts, ts, ts, ts, L_b_star, r.N_B);
      prying_compared = 1;
      // A tie counts as prying: the elongation length has to exceed the limit by 0.001 mm before
      // prying is ruled out.
      no_prying = L_b >= L_b_star + 0.001;
    }
    if (no_prying) {
      // Without prying there is no yield line at the bolts, so only two moments act instead of
      // four, and the backing plates' moment is not added.
      w.F_1 = 2.0 * w.M_pl_1 / m;
      w.F_3 = w.Sum_F_t_Rd;
      if (p1) {
        if (L_b_star > 0.001) Print_Prying_Line(out, L_b, L_b_star, 1);
        // At level 2 each formula line stands indented under its mode.
        const double step = level >= 2 ? 0.3 : 0.0;
        Print_Two_Bolt_Mode(r, w, 1, 1, backing, out, step);
        Print_Two_Bolt_Mode(r, w, 3, 1, backing, out, step);
      }
      F_T_Rd = std::min(w.F_1, w.F_3);
      // Infinity stands in for mode 2, which does not exist on its own here, so that mode 1 or 3
      // is named as governing.
      Keep_TStub_Terms(r, w, Get_Governing_Mode(w.F_1, INFINITY, w.F_3), w.F_3, F_T_Rd);
    } else {
      if (p1) {
        if (prying_compared)
          Print_Prying_Line(out, L_b, L_b_star, 0);
        else if (level >= 2)
          Printf_OLI(out, r.Bolt.Preloadable ? "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"
                                             : "%sAbstützkräfte treten immer auf !\n",
                     p);
        Keep_OLI_Caption_With_Next(out, 2);
        Printf_OLI(out, "%sBerechnung mit dem %sVerfahren\n", p, r.Table62_Method == 0 ? "Standard-" : "alternativen ");
      }
      Set_Mode_Tabs(out, level);
      if (four) {
        F_T_Rd = Calc_Four_Bolt_Modes(&r, &w, out, level);
      } else {
        if (w.e_w > 0.0 && out && level >= 2) Print_TStub_E_W(out, w);
        if (p1) Print_Mode_Caption(out, 1);
        w.F_1 = Calc_Mode_1_Two_Bolts(r, w, m, w.e_w, backing, out, level);
        // Two yield lines at the web act together with the bolts at the lever n. With M_pl = 2.64
        // kNm, m = 40, n = 50 and 282.2 kN of bolts this is (5.28e6 + 14.11e6) / 90 = 215.4 kN. It
        // governs over mode 1 with 264 kN and mode 3 with 282.2 kN.
        w.F_2 = (2.0 * w.M_pl_2 + w.n * w.Sum_F_t_Rd) / (m + w.n);
        w.F_3 = w.Sum_F_t_Rd;
        if (p1) {
          Print_Two_Bolt_Mode(r, w, 2, 0, backing, out, 0.0);
          Print_Two_Bolt_Mode(r, w, 3, 0, backing, out, 0.0);
        }
        F_T_Rd = std::min({w.F_1, w.F_2, w.F_3});
        // Comparisons with NaN are false, so the minimum alone would depend on the order of its
        // arguments. The result is therefore made NaN explicitly.
        if (std::isnan(w.F_1)) F_T_Rd = NAN;
        Keep_TStub_Terms(r, w, Get_Governing_Mode(w.F_1, w.F_2, w.F_3), w.F_3, F_T_Rd);
      }
    }
    if (!four) {
      TStub_Terms &t = Kept_TStub_Terms;
      t.no_prying = no_prying, t.prying_compared = prying_compared, t.backing = backing;
      t.L_b = L_b, t.L_b_star = L_b_star;
    }
    // Has to be set before the weld check, which takes this length when the welds have none of
    // their own.
    r.L_Eff_Used = r.L_Eff_1;
    r.Psi_F = w.psi_F;
    // Catches NaN as well as infinity from either bolt arrangement and sends it to the error exit.
    if (!std::isfinite(F_T_Rd)) valid = 0;
  }
  if (!valid) {
    r.F_T_Rd = 0.0;
    r.Error_Bits |= 1;
    r.U_Max = -1.0;
    Add_OLI_Para_Indent(-0.3);
    Print_Summary(r, out, level);
    return 1;
  }
  if (l_stub) {
    // Half a T-stub carries half the force. This comes before the beam flange, the welds and the
    // proof, so those work with the halved value, while the terms kept above were handed the full
    // one.
    F_T_Rd *= 0.5;
    if (p1) Printf_OLI(out, "%sL-Stummelflansch: F" SUB("T,1-3,Rd") " werden halbiert\n", p);
  }
  r.F_T_Rd = F_T_Rd;
  if (print_result) {
    Printf_OLI(out, "%sZugtragfähigkeit des T-Stummelflanschs:  F" SUB("T,Rd"), p);
    if (level >= 1)
      Printf_OLI(out, no_prying ? " = min(F" SUB("T,1-2,Rd") ", F" SUB("T,3,Rd") ")" : " = min(F" SUB("T,1,Rd") ", F" SUB("T,2,Rd") ", F" SUB("T,3,Rd") ")");
    Printf_OLI(out, " = %.2lf kN\n", r.F_T_Rd * 0.001);
  }
  if (four && r.Four_Bolt_Method == TSTUB_METHOD_THESIS) Check_Four_Bolt_Beam_Flange(&r, &w, print_result ? out : nullptr, level);
  const double F_before_welds = r.F_T_Rd;
  Check_TStub_Welds(r, out, level, print_result);
  // The weld force is noted only when it lowered the resistance, so F_w marks the welds as
  // governing.
  if (r.F_T_Rd < F_before_welds) Kept_TStub_Terms.F_w = r.F_T_Rd;
  if (r.Loads_Given) Prove_TStub(r, out, level);
  Add_OLI_Para_Indent(-0.3);
  Print_Summary(r, out, level);
  return r.Error_Bits & 1;
}

void Print_Mode_Caption(FILE *out, int mode)
{
  static const char *const captions[3] = {"Modus 1: Vollständiges Fließen des T-Stummelflanschs",
                                          "Modus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs",
                                          "Modus 3: Schraubenversagen"};
  // The number indexes the table as mode - 1, so anything outside 1 to 3 would read past it.
  assert(mode >= 1 && mode <= 3);
  Keep_OLI_Caption_With_Next(out, 1);
  Printf_OLI(out, "%s%s\n", OLI_Line_Prefix, captions[mode - 1]);
}

// Mode 3 is named only when strictly smallest, and a tie between modes 1 and 2 goes to mode 2:
// three equal forces give 2. With F_2 infinite or F_1 NaN the answer is 1 unless, in the infinite
// case, the bolts are weaker.
int Get_Governing_Mode(double F_1, double F_2, double F_3)
{
  if (F_3 < std::min(F_1, F_2)) return 3;
  return F_2 <= F_1 ? 2 : 1;
}
