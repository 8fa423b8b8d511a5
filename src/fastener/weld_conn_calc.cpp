// Computation of a whole weld connection: input check, the proof of each weld by its type (two welds at
// different angles where the geometry has them), plug welds, welds over packing plates, summary and verdict.
#include <algorithm>
#include <cmath>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/utilisation_rule.h"
#include "fastener/fastener_util.h"
#include "fastener/weld_conn.h"
#include "fastener/weld_internal.h"

namespace {

// Calc_Weld_Conn clears the results, has the input checked, sends the weld to the routine for its
// type and closes with the summary. The record is the shared state: each proof raises U_Max to the
// largest utilisation so far, so a weld calculated at two angles ends with the worse one. The
// angle routines overwrite Weld.Angle for a pass and put it back. Errors come up as a non-zero int
// and are turned into result flags and a U_Max of -1 at the end. The packing plate step reads the
// finished U_Max, so it has to follow the proofs.
constexpr double EPS = 0.001;

// An angle up to 0.1 counts as not given, and at 90° both sides of the plate have the same angle,
// so neither calls for a second pass. At 60° the other side has 120° and is proved separately.
bool Has_Second_Angle(double angle) { return angle > 0.1 && std::fabs(angle - 90.0) > 0.001; }

void Print_Angle_Heading(FILE *out, int level, double angle)
{
  if (out) Printf_OLI(out, "%s%sSchweißnahtwinkel " SYM_THETA_WELD " = %.1lf°:\n", OLI_Line_Prefix, level >= 2 ? OLI_HEAD : "", angle);
}

int Calc_Fillet_Welds(Weld_Conn_Record *rec, FILE *out, int level, const char *label)
{
  const double angle = rec->Weld.Angle;
  if (!(rec->Side == 0 && Has_Second_Angle(angle))) return Calc_Weld_Proof(rec, out, level, label);
  Print_Angle_Heading(out, level, angle);
  int err = Calc_Weld_Proof(rec, out, level, label);
  // The opposite side has the supplementary angle, 60° becoming 120°. Results are not cleared
  // between the passes, so U_Max keeps the larger value of the two.
  rec->Weld.Angle = 180.0 - angle;
  Print_Angle_Heading(out, level, rec->Weld.Angle);
  // The errors are joined with |=, so the second side is calculated and printed even when the
  // first one failed.
  err |= Calc_Weld_Proof(rec, out, level, label);
  // The angle is an input of the record, and Calc_Packing_Weld still reads it after this routine.
  rec->Weld.Angle = angle;
  return err;
}

int Calc_Butt_Welds(Weld_Conn_Record *rec, FILE *out, int level, const char *label)
{
  const double angle = rec->Weld.Angle;
  // A fully penetrated weld is a single weld through the thickness, so it has no second side to
  // prove.
  const bool two = rec->Side == 0 && !rec->Weld.Full_Penetration && Has_Second_Angle(angle);
  // The supplementary angle is used for the first pass even when there is just one: 60° is
  // calculated as 120°, and a second pass then takes 60°. An angle that is not given stays as it
  // is.
  if (angle > 0.1) rec->Weld.Angle = 180.0 - angle;
  if (two) Print_Angle_Heading(out, level, rec->Weld.Angle);
  int err = Calc_Butt_Weld_Conn(rec, out, level, label);
  if (two) {
    rec->Weld.Angle = angle;
    Print_Angle_Heading(out, level, angle);
    err |= Calc_Butt_Weld_Conn(rec, out, level, label);
  }
  rec->Weld.Angle = angle;
  return err;
}

// Plug weld: the resistance f_vw,d A_w spread over the perimeter of the hole (EN 1993-1-8 4.5.3.3(4)).
int Calc_Plug_Weld(Weld_Conn_Record *rec, FILE *out, int level, const char *label)
{
  const Weld_Record &w = rec->Weld;
  const char *P = OLI_Line_Prefix;
  const char *T = OLI_Times_Sign;
  // Plate forces (kind 0) have to be resolved first. For kinds 1 and 2 the next call fills
  // F_Resultant, while it leaves the value of kind 0 untouched.
  if (rec->Proofs && rec->Load_Kind == 0 && Calc_Weld_Throat_Forces(rec, out, level)) return 1;
  Set_Weld_Given_Resultant(rec, w.A);
  const double d = w.Hole_D, extra = std::max(w.Hole_L - d, 0.0);
  // A slotted hole is a circle plus a rectangle of the extra length. With d = 20 and l = 50 the
  // area is 314.2 + 30 * 20 = 914.2 mm². A length below d gives no extra part, so the hole counts
  // as round.
  rec->Plug_Area = M_PI * d * d / 4.0 + extra * d;
  if (out && level >= 1)
    Printf_OLI(out, "%swirksame Schweißnahtfläche:  A" OLI_SUB "w" OLI_RST " = " SYM_PI "%sd²/4 + (l-d)%sd = %.2lf cm²\n", P, T, T,
               rec->Plug_Area * 0.01);
  rec->F_vw_d = Get_Weld_Conn_Shear_Strength(rec, out, level);
  const double perimeter = M_PI * d + 2.0 * extra;
  // For the same hole the perimeter is 62.8 + 60 = 122.8 mm, so a strength of 200 N/mm² gives
  // about 1488 N/mm, stored as N/m. A hole without perimeter gets resistance 0 instead of a
  // division by zero.
  rec->F_w_Rd = perimeter < EPS ? 0.0 : 1000.0 * rec->F_vw_d * rec->Plug_Area / perimeter;
  if (out && level >= 1) {
    Printf_OLI(out, "%sTragfähigkeit bezogen auf die Nahtlänge:  F" OLI_SUB "w,Rd" OLI_RST " = f" OLI_SUB "vw,d" OLI_RST "%sA" OLI_SUB "w" OLI_RST
                    "/(" SYM_PI "%sd+2%s(l-d)) = %.2lf kN/cm", P, T, T, T, rec->F_w_Rd * 1e-5);
    if (level == 1) Printf_OLI(out, ",  f" OLI_SUB "vw,d" OLI_RST " = %.2lf N/mm²", rec->F_vw_d);
    Printf_OLI(out, "\n");
  }
  int err = rec->F_w_Rd < -EPS;
  if (rec->Proofs && rec->F_Resultant > EPS) err |= Print_Weld_Force_Proof(rec, rec->F_Resultant, out, label);
  return err;
}

// A fillet weld over a packing plate: the leg must bridge the packing (EN 1993-1-8 4.3.2.1 and 4.5.2).
void Calc_Packing_Weld(Weld_Conn_Record *rec, FILE *out, int level)
{
  const char *P = OLI_Line_Prefix;
  const char *T = OLI_Times_Sign;
  const double a = rec->Weld.A, t_p = rec->T_Packing;
  if (out) {
    Printf_OLI(out, "%s" OLI_HEAD "Schweißen mit Futterblechen\n", P);
    Add_OLI_Para_Indent(0.3);
  }
  double theta = rec->Weld.Angle * M_PI / 180.0;
  // With a weld on each side the smaller of the two angles is used, so 120° is folded to 60°.
  if (rec->Side == 0 && rec->Weld.Angle > 90.0) theta = M_PI - theta;
  if (out && level >= 2 && std::fabs(theta - M_PI / 2.0) > 0.001)
    Printf_OLI(out, "%sminimaler Neidungswinkel " SYM_THETA_WELD " = %.0lf°\n", P, theta * 180.0 / M_PI);
  const double c = std::cos(theta / 2.0);
  const double k = std::fabs(c) < 1e-12 ? 0.0 : 1.0 / c;
  double a_erf = a;
  // The throat really needed shrinks with the utilisation: U = 0.75 and a = 6 mm give 4.5 mm.
  // Without a utilisation the whole given throat is taken as needed.
  if (rec->U_Max >= 0.001) {
    a_erf = rec->U_Max * a;
    if (out && level >= 2)
      Printf_OLI(out, "%serforderliche Schweißnahtdicke a" OLI_SUB "erf" OLI_RST " = U" OLI_SUB "max" OLI_RST "%sa = %.1lf mm,  U" OLI_SUB "max" OLI_RST
                      " = %.3lf\n", P, T, a_erf, rec->U_Max);
  } else if (out && level >= 2) {
    Printf_OLI(out, "%sSchweißnahtdicke a" OLI_SUB "erf" OLI_RST " = a = %.1lf mm\n", P, a_erf);
  }
  if (a_erf < 3.0 - 0.001) {
    if (out && level >= 2) {
      // Below the least throat of 3 mm: the figures part below it.
      const Printed_Check c = Get_Printed_Check_GE(a_erf, 1, 3.0, 1, true);
      Printf_OLI(out, "%sNahtdicke a" OLI_SUB "erf" OLI_RST " = %.*lf mm %s %.*lf mm  " SYM_ARROW "  a" OLI_SUB "erf" OLI_RST " = %.1lf mm\n", P,
                 c.a_decimals, a_erf, c.sign, c.b_decimals, 3.0, 3.0);
    }
    a_erf = 3.0;
  }
  // The leg follows from the throat: 4.5 mm at 90° gives 4.5 / cos 45° = 6.4 mm.
  const double a_1 = a_erf * k;
  if (out && level >= 2)
    Printf_OLI(out, "%serforderliche Schenkellänge der Schweißnaht a" OLI_SUB "1" OLI_RST " = a" OLI_SUB "erf" OLI_RST "/cos(" SYM_THETA_WELD
                    "/2) = %.1lf mm,  cos(" SYM_THETA_WELD "/2) = %.3lf\n", P, a_1, c);
  const bool bridged = t_p < a_1 - 0.001;
  if (bridged) {
    // A packing thinner than the leg is added to it and the sum is turned back into a throat: (6.4
    // + 4) * cos 45° gives about 7.3 mm for a packing of 4 mm. A thicker packing keeps a_erf,
    // which then applies to two separate welds.
    a_erf = k > 0.0 ? (a_1 + t_p) / k : a_erf;
    if (out && level >= 1) {
      if (level >= 2) Printf_OLI(out, "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  " SYM_ARROW "  \n%s  ", P, P);
      else Printf_OLI(out, "%s", P);
      Printf_OLI(out, "erforderliche Schweißnahtdicke  a" OLI_SUB "erf" OLI_RST " = (a" OLI_SUB "1" OLI_RST "+t" OLI_SUB "p" OLI_RST ")%scos(" SYM_THETA_WELD
                      "/2) = %.1lf mm\n", T, a_erf);
    }
  } else if (out && level >= 1) {
    if (level >= 2)
      Printf_OLI(out, "%sFutterblechdicke " SYM_GE " erforderliche Schenkellänge der Schweißnaht  " SYM_ARROW "  \n%s  ", P, P);
    else Printf_OLI(out, "%s", P);
    Printf_OLI(out, "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x a" OLI_SUB "erf" OLI_RST
                    " = %.1lf mm.\n", a_erf);
  }
  if (rec->Proofs && out) {
    // The required throat is the load, the given one its resistance: a_erf/a with the figures the
    // line prints, a given throat of nothing failing; the line names the given one first. It prints
    // no U: the figures part only where the verdict needs them to.
    const Proof_Relation p = Get_Proof_Relation(a_erf, a, 1.0, 1, 1);
    const Printed_Check c = Get_Printed_Check_GE(a, 1, a_erf, 1, !Is_Utilisation_Ok_For(p.U, 0.0));
    Printf_OLI(out, "%sNahtdicke a = %.*lf mm  %s  a" OLI_SUB "erf" OLI_RST " = %.*lf mm", P, c.a_decimals, a, c.sign, c.b_decimals,
               a_erf);
    Printf_OLI(out, "  %s\n", Get_Utilisation_Verdict(p.U, Get_Utilisation_Tolerance()).mark.c_str());
  } else if (out && level == 0) {
    Printf_OLI(out, bridged ? "%sa" OLI_SUB "erf" OLI_RST " = %.1lf mm\n" : "%s2 x a" OLI_SUB "erf" OLI_RST " = %.1lf mm\n", P, a_erf);
  }
  // Takes back the indent set at the top; an early return in between would shift the output that
  // follows.
  if (out) Add_OLI_Para_Indent(-0.3);
}

void Print_Weld_Summary(const Weld_Conn_Record *rec, FILE *out, int level)
{
  if (!rec->Proofs || !rec->Summary || !out) return;
  const char *P = OLI_Line_Prefix;
  const double U = rec->U_Max;
  // The limits keep out values that are no utilisation: 0 without a proof, -1 after an error and
  // the 1000 set where a force or stress cannot be determined.
  if (level >= 1 && U > 0.001 && U < 999.999) {
    Add_OLI_Para_Space(0.3);
    Printf_OLI(out, "%s", P);
    Printf_OLI(out, level >= 2 ? OLI_HEAD "maximale Ausnutzung U" OLI_SUB "max" OLI_RST OLI_HEAD : "maximale Ausnutzung U" OLI_SUB "max" OLI_RST);
    Printf_OLI(out, " = %s\n", Get_Utilisation_Proof_Text(U).c_str());
  }
  Add_OLI_Para_Space(0.3);
  // After an error U_Max is -1, which says nothing about the capacity, so the flag is tested as
  // well.
  const bool failed = !Is_Utilisation_Ok(U) || (rec->Result_Flags & WC_INPUT_ERROR);
  if (failed) Printf_OLI(out, "%s" OLI_ESC "B%s\n", P, Get_OLI_Capacity_Failed_Text());
  else if (level >= 1) Printf_OLI(out, "%s" OLI_ESC "B%s\n", P, Get_OLI_Proof_Ok_Text());
  Print_OLI_ZO318_Condition_Once(out);
}

const char *Get_Weld_Heading(const Weld_Record &w)
{
  switch (w.Type) {
    case WELD_FILLET: return "Tragfähigkeit einer Kehlnaht\n";
    case WELD_SLOT: return "Tragfähigkeit einer Schlitznaht\n";
    case WELD_BUTT: return w.Full_Penetration ? "Tragfähigkeit einer durchgeschweißten Stumpfnaht\n"
                                              : "Tragfähigkeit einer nicht durchgeschweißten Stumpfnaht\n";
    default: return "Tragfähigkeit von Lochschweißungen\n";
  }
}

}  // namespace

// Returns 1 for a null record, rejected input or a calculation error. An overloaded weld still
// returns 0, so the caller has to read U_Max for the verdict.
int Calc_Weld_Conn(Weld_Conn_Record *rec, FILE *out, int level, int messages, const char *label)
{
  if (!rec) return 1;
  if (!label) label = "";
  // Must come before the proofs, because they raise U_Max but do not reset it.
  Clear_Weld_Conn_Results(rec);
  if (!rec->Skip_Check && Check_Weld_Conn(rec, out, messages, level > 1)) {
    rec->Result_Flags |= WC_INPUT_ERROR;
    rec->U_Max = -1.0;
    Print_Weld_Summary(rec, out, level);
    return 1;
  }
  const int type = rec->Weld.Type;
  // A check-only run or an unknown type ends here with U_Max at 0 and no error. The range test
  // also means that the default branch below receives no type outside the known range.
  if ((rec->Options & WC_OPT_CHECK_ONLY) || type < WELD_FILLET || type > WELD_PLUG) {
    Print_Weld_Summary(rec, out, level);
    return 0;
  }
  const bool block = out && level >= 2;
  if (block) {
    Printf_OLI(out, "%s" OLI_HEAD "%s", OLI_Line_Prefix, Get_Weld_Heading(rec->Weld));
    Add_OLI_Para_Indent(0.3);
  }
  int err = 0;
  switch (type) {
    case WELD_FILLET: err = Calc_Fillet_Welds(rec, out, level, label); break;
    case WELD_SLOT: err = Calc_Weld_Proof(rec, out, level, label); break;
    case WELD_BUTT: err = Calc_Butt_Welds(rec, out, level, label); break;
    default: err = Calc_Plug_Weld(rec, out, level, label); break;
  }
  if (block) Add_OLI_Para_Indent(-0.3);
  if (err) rec->Result_Flags |= WC_INPUT_ERROR | WC_CALC_ERROR;
  if (!err && type == WELD_FILLET && rec->Packing) Calc_Packing_Weld(rec, out, level);
  // Replaces the 1000 that a failed step may have left, so the summary prints no utilisation and
  // the return value becomes 1.
  if (err) rec->U_Max = -1.0;
  Print_Weld_Summary(rec, out, level);
  return rec->U_Max < -0.1 ? 1 : 0;
}
