// Proof of one bolted connection (EN 1993-1-8 3.4 to 3.10, Tables 3.2, 3.4, 3.5, 3.6): categories A to
// C in shear, D and E in tension, the M12 rule, resin bearing, shear with tension, block tearing and
// angles connected by one leg; the check protocol shared with the pin proof and the closing summary.
#include "fastener/bolt_proof.h"
#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include "base/geometry.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/utilisation_rule.h"
#include "fastener/bolt_calc.h"
#include "fastener/bolt_resist.h"
#include "fastener/bolt_tables.h"
#include "fastener/fastener_util.h"
#include "fastener/formula_fragments.h"

namespace {

// Proves one bolted or riveted connection by setting design forces against resistances, which are
// kept in newtons in the record's Results. Calc_Bolt_Conn_Proof clears old results, runs the input
// check, and sends pins to their own proof and other fasteners to Run_Bolt_Checks. The order there
// matters: shear and tension come first because the M12 rule and the shear-tension sum read the
// resistances they stored. Compare_Proof_Check is the common comparison, raising the highest
// utilisation and setting error bits, while those two rules judge for themselves. Print_Summary
// turns the maximum and the bits into the closing verdict. Headings and indents must be closed
// with the same out and level they were opened with.
double &U_Max(Bolt_Conn_Record *rec) { return rec->Results[BC_U_MAX]; }

const char *Fastener_Word(const Bolt_Conn_Record *rec)
{
  return rec->Bolt.Kind == BOLT_KIND_RIVET ? "Niet" : "Schraube";
}

// Category and block headings at level 2 indent what follows until the block ends.
void Begin_Heading(FILE *out, int level, const char *heading)
{
  // The same condition guards End_Heading. If the two differed, the indent would drift for
  // everything printed afterwards.
  if (!out || level < 2) return;
  Printf_OLI(out, "%s" OLI_HEAD "%s\n", OLI_Line_Prefix, heading);
  Add_OLI_Para_Indent(0.3);
}

void End_Heading(FILE *out, int level)
{
  if (out && level >= 2) Add_OLI_Para_Indent(-0.3);
}

bool Two_Planes(const Bolt_Conn_Record *rec) { return rec->Shear_Planes == 2; }

// With two shear planes the force per plane, and the share of each outer plate, is F_v,Ed / 2.
double Shear_Action(const Bolt_Conn_Record *rec) { return Two_Planes(rec) ? rec->F_v_Ed / 2.0 : rec->F_v_Ed; }

// Starts with a reset because Begin_Proof_Check prints it right after the underlined label.
// Without given forces nothing is halved in the output, so the note is left out.
const char *Half_Suffix(const Bolt_Conn_Record *rec)
{
  return Two_Planes(rec) && rec->Forces_Given ? OLI_RST "  " OLI_SMALL "(mit F" OLI_SUB "v,Ed" OLI_RST OLI_SMALL "/2)" : "";
}

// Calc_Bolt_Conn_Shear stores the resistance and reports a negative one through its return value.
// The comparison uses the force per plane: 100 kN on two shear planes is checked as 50 kN.
void Check_Shear(Bolt_Conn_Record *rec, FILE *out, int level)
{
  if (!rec->Check_Shear) return;
  Begin_Proof_Check(out, level, "Abscheren", Half_Suffix(rec));
  const int negative = Calc_Bolt_Conn_Shear(rec, out, level);
  const Proof_Check check{Two_Planes(rec) ? "F" OLI_SUB "v,Ed" OLI_RST "/2" : "F" OLI_SUB "v,Ed" OLI_RST, "%.1lf kN",
                          "F" OLI_SUB "v,Rd" OLI_RST, "%.2lf kN", 0.001, BC_ERR_ANY | BC_ERR_SHEAR};
  Compare_Proof_Check(rec, out, level, check, negative, Shear_Action(rec), rec->Results[BC_F_V_RD]);
  End_Proof_Check(out, level);
}

// Shared constant, because plate 1 is compared with the whole force whatever the number of shear
// planes. The check for plate 2 has to build its label at run time.
const Proof_Check Bearing_Check_1{"F" OLI_SUB "v,Ed" OLI_RST, "%.1lf kN", "F" OLI_SUB "b,Rd" OLI_RST, "%.2lf kN", 0.001,
                                  BC_ERR_ANY | BC_ERR_BEARING};

// Bearing of both plates, each with its own resistance. With two shear planes and 100 kN, plate 1
// is checked for 100 kN and plate 2 for 50 kN. An option bit drops plate 2, and the label then no
// longer names a plate.
void Check_Bearing_Plates(Bolt_Conn_Record *rec, FILE *out, int level)
{
  if (!rec->Check_Bearing) return;
  const bool plate_2 = !(rec->Options & BC_OPT_PLATE2_NO_PROOF);
  std::string label = "Lochleibung";
  if (plate_2 && level >= 1) label += std::string(" von Blech 1 und ") + Fastener_Word(rec);
  Begin_Proof_Check(out, level, label.c_str(), "");
  int negative = Calc_Bolt_Conn_Bearing(rec, out, level, 1);
  Compare_Proof_Check(rec, out, level, Bearing_Check_1, negative, rec->F_v_Ed, rec->Results[BC_F_B_RD_1]);
  End_Proof_Check(out, level);
  if (!plate_2) return;
  // Opens the second heading by hand instead of through Begin_Proof_Check, but with the same
  // indent of 0.3 at level 2, so End_Proof_Check still closes it correctly.
  if (out && level >= 1) {
    Printf_OLI(out, "%s" OLI_UNDERLINE "Lochleibung von Blech 2 und %s" OLI_RST, OLI_Line_Prefix, Fastener_Word(rec));
    if (Two_Planes(rec) && rec->Forces_Given) Printf_OLI(out, "  " OLI_SMALL "(mit F" OLI_SUB "v,Ed" OLI_RST OLI_SMALL "/2)");
    Printf_OLI(out, "\n");
    if (level >= 2) Add_OLI_Para_Indent(0.3);
  }
  negative = Calc_Bolt_Conn_Bearing(rec, out, level, 2);
  const Proof_Check check{Two_Planes(rec) ? "F" OLI_SUB "v,Ed" OLI_RST "/2" : "F" OLI_SUB "v,Ed" OLI_RST, "%.1lf kN",
                          "F" OLI_SUB "b,Rd" OLI_RST, "%.2lf kN", 0.001, BC_ERR_ANY | BC_ERR_BEARING};
  Compare_Proof_Check(rec, out, level, check, negative, Shear_Action(rec), rec->Results[BC_F_B_RD_2]);
  End_Proof_Check(out, level);
}

void Category_A(Bolt_Conn_Record *rec, FILE *out, int level)
{
  Begin_Heading(out, level, "Scherverbindung Kategorie A:  Scher-/Lochleibungsverbindung");
  Check_Shear(rec, out, level);
  Check_Bearing_Plates(rec, out, level);
  End_Heading(out, level);
}

// k_s of EN 1993-1-8 Table 3.6 for the hole types 0 to 5.
double Get_Slip_K_s(int hole_type)
{
  static const double k_s[] = {1.0, 0.85, 0.85, 0.76, 0.7, 0.63};
  // An index beyond the table takes the nearest entry, so a hole type of 7 would use 0.63 and a
  // negative one 1.0.
  return k_s[std::clamp(hole_type, 0, 5)];
}

const char *Get_Hole_Type_Text(int hole_type)
{
  static const char *const text[] = {"Normales Lochspiel", "Übergroßes Loch",
                                     "Kurzes Langloch, Längsachse quer zur Kraftrichtung",
                                     "Kurzes Langloch, Längsachse parallel zur Kraftrichtung",
                                     "Großes Langloch, Längsachse quer zur Kraftrichtung",
                                     "Großes Langloch, Längsachse parallel zur Kraftrichtung"};
  return text[std::clamp(hole_type, 0, 5)];
}

// Slip resistance at serviceability, EN 1993-1-8 3.9.1 with gamma_M3,ser; a tension force at
// serviceability reduces the clamping force (3.9.2, category B).
void Check_Slip_SLS(Bolt_Conn_Record *rec, FILE *out, int level)
{
  Begin_Proof_Check(out, level, "Gleiten", "");
  const Proof_Check check{"F" OLI_SUB "v,Ed,ser" OLI_RST, "%.1lf kN", "F" OLI_SUB "s,Rd,ser" OLI_RST, "%.2lf kN", 0.001,
                          BC_ERR_ANY | BC_ERR_SHEAR};
  // Without controlled preload there is no slip resistance to calculate. The comparison is called
  // with the negative flag set, so it reports an error instead of a utilisation.
  if (!rec->Bolt.Controlled_Preload) {
    Print_OLI_Red_Line(out, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
    if (rec->Forces_Given) Compare_Proof_Check(rec, out, level, check, 1, rec->F_v_Ed_ser, 0.0);
    // Set here as well, because the comparison above is skipped when no forces are given and the
    // check must fail in that case too.
    rec->Error_Bits |= BC_ERR_ANY | BC_ERR_SHEAR;
    End_Proof_Check(out, level);
    return;
  }
  const Bolt_Record &b = rec->Bolt;
  const double k_s = Get_Slip_K_s(b.Hole_Type);
  const int n = rec->Shear_Planes;
  const double mu = Get_Slip_Factor(rec->Slip_Class, 0.5);
  const double gamma = rec->Gamma_M->Gamma_M3_Ser;
  if (out && level >= 2) {
    Printf_OLI(out, "%sBemessungswert des Gleitwiderstands im GZG:\n", OLI_Line_Prefix);
    Printf_OLI(out, "%s%s  " SYM_ARROW "  Beiwert k" OLI_SUB "s" OLI_RST " = %.2lf\n", OLI_Line_Prefix,
               Get_Hole_Type_Text(b.Hole_Type), k_s);
    Printf_OLI(out, "%sAnzahl Reibflächen n = %d\n", OLI_Line_Prefix, n);
  }
  if (out && level >= 1) Printf_OLI(out, "%sVorspannkraft ", OLI_Line_Prefix);
  const double F_p_C = Calc_Bolt_Preload(b.F_ub, b.A_s, 0.0, out, level);
  if (out && level >= 1) Printf_OLI(out, "\n");
  rec->Results[BC_F_P_C] = F_p_C;
  // The reduction applies only to ordinary bolts with a given serviceability tension and a tension
  // category; otherwise the full preload clamps the plates.
  const bool tension = b.Kind == BOLT_KIND_BOLT && rec->Forces_Given && rec->F_t_Ed_ser > 0.001 &&
                       rec->Tension_Cat != BC_CAT_NONE;
  // With a preload of 100 kN and a tension of 25 kN, 80 kN of clamping remain. For k_s = 1.0, two
  // friction faces, a slip factor of 0.5 and a partial factor of 1.1 the resistance is 72.7 kN.
  const double F_clamp = tension ? F_p_C - 0.8 * rec->F_t_Ed_ser : F_p_C;
  const double F_s = k_s * n * mu * F_clamp / gamma;
  rec->Results[BC_F_S_RD_SER] = F_s;
  if (out && level >= 1) {
    const char *T = OLI_Times_Sign;
    const char *c = level >= 2 ? ": " : "";
    if (!tension) {
      Printf_OLI(out, "%sGleitwiderstand im GZG%s F" OLI_SUB "s,Rd,ser" OLI_RST " = (k" OLI_SUB "s" OLI_RST "%sn%s" SYM_MU "%sF" OLI_SUB
                      "p,C" OLI_RST ") / " SYM_GAMMA OLI_SUB "M3,ser" OLI_RST " = %.2lf kN",
                 OLI_Line_Prefix, c, T, T, T, F_s * 0.001);
    } else {
      Printf_OLI(out, "%sGleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)%s\n", OLI_Line_Prefix, c);
      Printf_OLI(out, "%s  F" OLI_SUB "s,Rd,ser" OLI_RST " = (k" OLI_SUB "s" OLI_RST "%sn%s" SYM_MU "%s(F" OLI_SUB "p,C" OLI_RST "-0.8%sF" OLI_SUB
                      "t,Ed,ser" OLI_RST ")) / " SYM_GAMMA OLI_SUB "M3,ser" OLI_RST " = %.2lf kN",
                 OLI_Line_Prefix, T, T, T, T, F_s * 0.001);
    }
    if (level == 1) Printf_OLI(out, ",  k" OLI_SUB "s" OLI_RST " = %.2lf,  n = %d", k_s, n);
    Printf_OLI(out, "\n");
  }
  // A tension above 1.25 times the preload makes the clamping force negative. The resistance is
  // then below zero and is reported as an error, not as a utilisation.
  Compare_Proof_Check(rec, out, level, check, F_s < -0.001, rec->F_v_Ed_ser, F_s);
  End_Proof_Check(out, level);
}

// Shear and bearing use the design forces as in category A; slip is added with the serviceability
// forces and has its own switch, Check_Slip.
void Category_B(Bolt_Conn_Record *rec, FILE *out, int level)
{
  Begin_Heading(out, level, "Scherverbindung Kategorie B:  Gleitfeste Verbindung im GZG");
  Check_Shear(rec, out, level);
  Check_Bearing_Plates(rec, out, level);
  if (rec->Check_Slip) Check_Slip_SLS(rec, out, level);
  End_Heading(out, level);
}

// Net section along the critical line through the holes (EN 1993-1-8 3.4.1(1) c, EN 1993-1-1 6.2.3).
void Check_Net_Section(Bolt_Conn_Record *rec, FILE *out, int level)
{
  Begin_Proof_Check(out, level, "Querschnittsversagen", "");
  const double f_y = rec->Plate_1.Material.Fy;
  const double N_net = rec->A_Net * f_y / rec->Gamma_M->Gamma_M0;
  rec->Results[BC_N_NET_RD] = N_net;
  if (out && level >= 1) {
    if (level >= 2)
      Printf_OLI(out, "%sBemessungswert für den plastischen Widerstand des Nettoquerschnitts längs der kritischen Risslinie "
                      "durch die Löcher:\n", OLI_Line_Prefix);
    Printf_OLI(out, "%splastischer Zugwiderstand N" OLI_SUB "net,Rd" OLI_RST " = (A" OLI_SUB "net" OLI_RST "%sf" OLI_SUB "y" OLI_RST
                    ") / " G_M0 " = %.2lf kN", OLI_Line_Prefix, OLI_Times_Sign, N_net * 0.001);
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "y" OLI_RST " = %.1lf N/mm²", f_y);
    Printf_OLI(out, "\n");
  }
  const Proof_Check check{SYM_SUM "F" OLI_SUB "v,Ed" OLI_RST, "%.1lf kN", "N" OLI_SUB "net,Rd" OLI_RST, "%.2lf kN", 0.001,
                          BC_ERR_ANY | BC_ERR_SHEAR | BC_ERR_TENSION};
  Compare_Proof_Check(rec, out, level, check, N_net < -0.001, rec->Sum_F_v_Ed, N_net);
  End_Proof_Check(out, level);
}

// Slip at the ultimate limit state takes the place of the shear check and is controlled by the
// same switch, Check_Shear. Bearing is still proved.
void Category_C(Bolt_Conn_Record *rec, FILE *out, int level)
{
  Begin_Heading(out, level, "Scherverbindung Kategorie C:  Gleitfeste Verbindung im GZT");
  if (rec->Check_Shear) {
    Begin_Proof_Check(out, level, "Gleiten", "");
    const int negative = Calc_Bolt_Conn_Slip(rec, out, level);
    const Proof_Check check{"F" OLI_SUB "v,Ed" OLI_RST, "%.1lf kN", "F" OLI_SUB "s,Rd" OLI_RST, "%.2lf kN", 0.001,
                            BC_ERR_ANY | BC_ERR_SHEAR};
    Compare_Proof_Check(rec, out, level, check, negative, rec->F_v_Ed, rec->Results[BC_F_S_RD]);
    End_Proof_Check(out, level);
  }
  Check_Bearing_Plates(rec, out, level);
  // Without a net area the resistance would be zero, and a load set against it would fail, so the
  // check is left out when the area was not given.
  if (rec->Check_Net && rec->A_Net > 0.1) Check_Net_Section(rec, out, level);
  End_Heading(out, level);
}

// M12 bolts in holes with up to 2 mm clearance: the bearing resistance must exceed the shear
// resistance (EN 1993-1-8 3.6.1(5), NOTE 2 of Table 3.4).
void Check_M12_Rule(Bolt_Conn_Record *rec, FILE *out, int level)
{
  const Bolt_Record &b = rec->Bolt;
  const double F_v = rec->Results[BC_F_V_RD];
  double F_b = rec->Results[BC_F_B_RD_1];
  const double clearance = Get_Bolt_Clearance(&b);
  // Both resistances must have been calculated before. Results are cleared at the start of the
  // proof, so a zero means that the shear or bearing check did not run, and the rule is skipped.
  if (!(F_v > 0.001 && F_b > 0.001 && b.Size_Index == 4 && clearance > 1.001 && clearance < 2.001)) return;
  const double F_b_2 = rec->Results[BC_F_B_RD_2];
  // The weaker plate governs, but a plate 2 without a calculated resistance must not count as
  // zero.
  if (F_b_2 > 0.001 && F_b_2 < F_b) F_b = F_b_2;
  if (out && level >= 2) Add_OLI_Para_Indent(0.3);
  Begin_Proof_Check(out, level, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm", "");
  // Equal resistances do not pass. The rule compares two resistances, so it works without given
  // forces and does not touch the maximum utilisation.
  const bool ok = F_b > F_v;
  if (out) {
    const Printed_Check c = Get_Printed_Check_LE(F_v * 0.001, 2, F_b * 0.001, 2, !ok);
    Printf_OLI(out, "%sF" OLI_SUB "v,Rd" OLI_RST " = %.*lf kN %s %.*lf kN = F" OLI_SUB "b,Rd" OLI_RST "  %s\n", OLI_Line_Prefix,
               c.a_decimals, F_v * 0.001, c.sign, c.b_decimals, F_b * 0.001, ok ? Get_OLI_Mark_Ok() : Get_OLI_Mark_Not_Ok());
  }
  if (!ok) rec->Error_Bits |= BC_ERR_ANY | BC_ERR_SHEAR;
  End_Proof_Check(out, level);
  if (out && level >= 2) Add_OLI_Para_Indent(-0.3);
}

// Bearing of the resin of injection bolts, EN 1993-1-8 3.6.2 and Table 3.5.
void Check_Resin_Bearing(Bolt_Conn_Record *rec, FILE *out, int level)
{
  const Bolt_Record &b = rec->Bolt;
  if (out && level >= 2) Add_OLI_Para_Indent(0.3);
  Begin_Proof_Check(out, level, "Lochleibung des Injektionsharzes", "");
  const double k_t = rec->Shear_Cat == BC_CAT_B ? 1.0 : 1.2;
  double k_s = 1.0;
  bool k_s_negative = false;
  if (b.Hole_Type == 1) {
    // Each millimetre of oversize beyond the normal clearance costs 0.1: 3 mm gives 0.7. Above 10
    // mm the factor would turn negative, so it is set to 0 and the printed line says so.
    k_s = 1.0 - 0.1 * (b.Hole_Extra - b.Delta_D);
    if (k_s < 0.0) {
      k_s = 0.0;
      k_s_negative = true;
    }
  }
  const double t1 = rec->Plate_1.T, t2 = rec->Plate_2.T, d = b.D;
  // A plate 2 without thickness is treated as the ratio 2, which avoids the division.
  const double ratio = t2 > 0.0 ? t1 / t2 : 2.0;
  double t_b, beta;
  if (ratio >= 2.0) {
    t_b = std::min(2.0 * t2, 1.5 * d);
    beta = 1.0;
  } else {
    t_b = std::min(t1, 1.5 * d);
    // Falls linearly from 4/3 at equal thickness to 1.0 at a ratio of 2, so it meets both
    // neighbouring cases without a jump. For plates of 12 and 8 mm the ratio is 1.5 and beta is
    // 1.167.
    beta = ratio <= 1.0 ? 4.0 / 3.0 : 5.0 / 3.0 - ratio / 3.0;
  }
  const double F = k_t * k_s * beta * t_b * d * b.F_B_Resin / rec->Gamma_M->Gamma_M4;
  rec->Results[BC_F_B_RD_RESIN] = F;
  if (out && level >= 1) {
    const char *T = OLI_Times_Sign;
    if (level >= 2) {
      Printf_OLI(out, "%s%s", OLI_Line_Prefix, b.Hole_Type == 1 ? "Übergroßes Loch" : "Normales Lochspiel");
      if (b.Hole_Type == 1)
        Printf_OLI(out, "  " SYM_ARROW "  Beiwert k" OLI_SUB "s" OLI_RST " = 1-0.1%s(" SYM_DELTA "d" OLI_SUB "groß" OLI_RST "-" SYM_DELTA
                        "d) = %.3lf", T, k_s);
      else
        Printf_OLI(out, "  " SYM_ARROW "  Beiwert k" OLI_SUB "s" OLI_RST " = %.1lf", k_s);
      if (k_s_negative) Printf_OLI(out, " < 0  " SYM_ARROW "  ks = 0");
      Printf_OLI(out, "\n");
      Printf_OLI(out, "%sBeiwerte aus Tabelle 3.5 für t" OLI_SUB "1" OLI_RST "/t" OLI_SUB "2" OLI_RST " = %.2lf:  " SYM_BETA
                      " = %.3lf,  t" OLI_SUB "b,resin" OLI_RST " = %.1lf mm\n", OLI_Line_Prefix, ratio, beta, t_b);
    }
    Printf_OLI(out, "%sLochleibungstragfähigkeit%s F" OLI_SUB "b,Rd,resin" OLI_RST " = (k" OLI_SUB "t" OLI_RST "%sk" OLI_SUB "s" OLI_RST
                    "%sd%st" OLI_SUB "b,resin" OLI_RST "%s" SYM_BETA "%sf" OLI_SUB "b,resin" OLI_RST ") / " SYM_GAMMA OLI_SUB "M4" OLI_RST
                    " = %.2lf kN", OLI_Line_Prefix, level >= 2 ? ": " : "", T, T, T, T, T, F * 0.001);
    if (level >= 2)
      Printf_OLI(out, "\n%s  mit k" OLI_SUB "t" OLI_RST " = %.1lf  (%s)\n", OLI_Line_Prefix, k_t,
                 rec->Shear_Cat == BC_CAT_B ? "GZG" : "GZT");
    else
      Printf_OLI(out, ",  k" OLI_SUB "t" OLI_RST " = %.2lf,  k" OLI_SUB "s" OLI_RST " = %.2lf\n", k_t, k_s);
  }
  const Proof_Check check{"F" OLI_SUB "v,Ed" OLI_RST, "%.1lf kN", "F" OLI_SUB "b,Rd,resin" OLI_RST, "%.2lf kN", 0.001,
                          BC_ERR_ANY | BC_ERR_BEARING};
  Compare_Proof_Check(rec, out, level, check, F < -0.001, rec->F_v_Ed, F);
  End_Proof_Check(out, level);
  if (out && level >= 2) Add_OLI_Para_Indent(-0.3);
}

// Runs the tension and punching checks for category D or E and does nothing without a tension
// category. Rivets get no punching check, and their tension check has no heading of its own.
void Tension_Category(Bolt_Conn_Record *rec, FILE *out, int level)
{
  if (rec->Tension_Cat == BC_CAT_D) {
    // Written into the caller's record before the resistances are calculated, so the bolt counts
    // as not preloaded in the calls below and keeps that state after the proof.
    rec->Bolt.Preloadable = 0;
    Begin_Heading(out, level, "Zugverbindung Kategorie D:  Nicht vorgespannt");
  } else if (rec->Tension_Cat == BC_CAT_E) {
    Begin_Heading(out, level, "Zugverbindung Kategorie E:  Vorgespannt");
  } else {
    return;
  }
  const bool rivet = rec->Bolt.Kind == BOLT_KIND_RIVET;
  if (rec->Check_Tension) {
    // The condition must match the one at the closing call below; otherwise the indent would stay
    // shifted at level 2.
    if (!rivet) Begin_Proof_Check(out, level, "Zugversagen", "");
    const int negative = Calc_Bolt_Conn_Tension(rec, out, level);
    const Proof_Check check{"F" OLI_SUB "t,Ed" OLI_RST, "%.1lf kN", "F" OLI_SUB "t,Rd" OLI_RST, "%.2lf kN", 0.001,
                            BC_ERR_ANY | BC_ERR_TENSION};
    Compare_Proof_Check(rec, out, level, check, negative, rec->F_t_Ed, rec->Results[BC_F_T_RD]);
    if (!rivet) End_Proof_Check(out, level);
  }
  if (rec->Check_Punching && !rivet) {
    Begin_Proof_Check(out, level, "Durchstanzen", "");
    const int negative = Calc_Bolt_Conn_Punching(rec, out, level);
    const Proof_Check check{"F" OLI_SUB "t,Ed" OLI_RST, "%.1lf kN", "B" OLI_SUB "p,Rd" OLI_RST, "%.2lf kN", 0.001,
                            BC_ERR_ANY | BC_ERR_PUNCHING};
    Compare_Proof_Check(rec, out, level, check, negative, rec->F_t_Ed, rec->Results[BC_B_P_RD]);
    End_Proof_Check(out, level);
  }
  End_Heading(out, level);
}

// Begin_Heading prints only at level 2, while this label also appears at the lower levels. At
// level 0 the line stays open for the result that follows. Its indent is closed by End_Heading,
// which uses the same 0.3.
void Begin_Block_Label(FILE *out, int level, const char *label)
{
  if (!out) return;
  if (level >= 2) {
    Printf_OLI(out, "%s" OLI_HEAD "%s\n", OLI_Line_Prefix, label);
    Add_OLI_Para_Indent(0.3);
  } else if (level == 1) {
    Printf_OLI(out, "%s" OLI_UNDERLINE "%s\n", OLI_Line_Prefix, label);
  } else {
    Printf_OLI(out, "%s%s: ", OLI_Line_Prefix, label);
  }
}

// Shear with tension, EN 1993-1-8 Table 3.4: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1.
void Check_Shear_Tension(Bolt_Conn_Record *rec, FILE *out, int level)
{
  const double F_v = rec->Results[BC_F_V_RD], F_t = rec->Results[BC_F_T_RD];
  // Skipped unless both resistances are positive, which also protects the divisions below. A shear
  // or tension check that did not run has left zero here.
  if (!rec->Forces_Given || F_v <= 0.001 || F_t <= 0.001) return;
  // With 50 kN per plane against 100 kN in shear, and 70 kN against 100 kN in tension, the sum is
  // 0.5 + 0.5 = 1.0.
  const double U = Shear_Action(rec) / F_v + rec->F_t_Ed / (1.4 * F_t);
  rec->Results[BC_U_VT] = U;
  Begin_Block_Label(out, level, "Kombination von Abscheren und Zug");
  if (U < -0.001) {
    if (out) Printf_OLI(out, "%s" OLI_HEAD "Fehler" OLI_RST ": Ausnutzung U < 0 %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    rec->Error_Bits |= BC_ERR_ANY | BC_ERR_SHEAR | BC_ERR_TENSION;
  } else {
    // This sum does not go through Compare_Proof_Check, so the overall maximum is handed over by
    // address here.
    const double U_r = Rate_Utilisation(U, 1.0, &U_Max(rec));
    if (out) {
      Printf_OLI(out, "%s%s/F" OLI_SUB "v,Rd" OLI_RST " + F" OLI_SUB "t,Ed" OLI_RST "/(1.4%sF" OLI_SUB "t,Rd" OLI_RST ") = %s\n",
                 OLI_Line_Prefix, Two_Planes(rec) ? "(F" OLI_SUB "v,Ed" OLI_RST "/2)" : "F" OLI_SUB "v,Ed" OLI_RST, OLI_Times_Sign,
                 Get_Utilisation_Proof_Text(U_r).c_str());
    }
    if (!Is_Utilisation_Ok(U_r)) rec->Error_Bits |= BC_ERR_ANY | BC_ERR_SHEAR | BC_ERR_TENSION;
  }
  End_Heading(out, level);
}

// Block tearing, EN 1993-1-8 3.10.2 (2) and (3).
void Check_Block_Tearing(Bolt_Conn_Record *rec, FILE *out, int level)
{
  Begin_Block_Label(out, level, "Blockversagen von Schraubengruppen");
  if (out && level >= 1)
    Printf_OLI(out, "%s" OLI_SMALL "Schubversagen in Kombination mit Zugversagen des Blechs\n", OLI_Line_Prefix);
  const bool concentric = rec->Options & BC_OPT_CONCENTRIC_GROUP;
  const double f_u = rec->Plate_1.Material.Fu, f_y = rec->Plate_1.Material.Fy;
  const double g0 = rec->Gamma_M->Gamma_M0, g2 = rec->Gamma_M->Gamma_M2;
  double V = 0.0;
  // Missing partial factors leave the resistance at 0 instead of dividing by zero. With A_nt =
  // 1000 mm² and f_u = 360 at 1.25, and A_nv = 2000 mm² and f_y = 235 at 1.0, the result is 559.4
  // kN for a concentric group and 415.4 kN for an eccentric one.
  if (g0 >= 0.001 && g2 >= 0.001) V = (concentric ? 1.0 : 0.5) * rec->A_nt * f_u / g2 + rec->A_nv * f_y / (std::sqrt(3.0) * g0);
  rec->Results[BC_V_EFF_RD] = V;
  if (out && level >= 1) {
    const char *T = OLI_Times_Sign;
    if (level >= 2) {
      Printf_OLI(out, "%sBemessungswert für den Widerstand gegen Blockversagen:\n", OLI_Line_Prefix);
      Printf_OLI(out, concentric ? "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung:\n"
                                 : "%sSchraubengruppe unter exzentrischer Belastung:\n", OLI_Line_Prefix);
    }
    if (concentric)
      Printf_OLI(out, "%sSchubwiderstand V" OLI_SUB "eff,Rd" OLI_RST " = (A" OLI_SUB "nt" OLI_RST "%sf" OLI_SUB "u" OLI_RST ") / " G_M2
                      " + (A" OLI_SUB "nv" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/" SQRT_3 ") / " G_M0 " = %.2lf kN",
                 OLI_Line_Prefix, T, T, V * 0.001);
    else
      Printf_OLI(out, "%sSchubwiderstand V" OLI_SUB "eff,Rd" OLI_RST " = (0.5%sA" OLI_SUB "nt" OLI_RST "%sf" OLI_SUB "u" OLI_RST ") / " G_M2
                      " + (A" OLI_SUB "nv" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/" SQRT_3 ") / " G_M0 " = %.2lf kN",
                 OLI_Line_Prefix, T, T, T, V * 0.001);
    if (level >= 2)
      Printf_OLI(out, ",  f" OLI_SUB "u" OLI_RST " = %.1lf N/mm²,  f" OLI_SUB "y" OLI_RST " = %.1lf N/mm²", f_u, f_y);
    Printf_OLI(out, "\n");
  }
  const Proof_Check check{"V" OLI_SUB "eff,Ed" OLI_RST, "%.1lf kN", "V" OLI_SUB "eff,Rd" OLI_RST, "%.2lf kN", 0.001, BC_ERR_ANY};
  Compare_Proof_Check(rec, out, level, check, V < -0.001, rec->V_eff_Ed, V);
  End_Heading(out, level);
}

// beta_2 or beta_3 of EN 1993-1-8 Table 3.8, linear between p1 = 2.5 d0 and 5 d0.
double Get_Angle_Beta(double p1, double d0, double beta_low)
{
  // The two limits are handled before interpolating, so the factor stays between beta_low and 0.7.
  // For d0 = 20 mm, beta_low = 0.4 and p1 = 75 mm, halfway between 50 and 100 mm, it is 0.55.
  if (p1 < 2.5 * d0 + 0.001) return beta_low;
  if (p1 > 5.0 * d0 - 0.001) return 0.7;
  double beta = beta_low;
  Interpolate_Linear_Checked(2.5 * d0, beta_low, 5.0 * d0, 0.7, p1, &beta);
  return beta;
}

// Angles connected by one leg with one bolt row, EN 1993-1-8 3.10.3.
void Check_Angle(Bolt_Conn_Record *rec, FILE *out, int level)
{
  if (out) {
    if (level >= 2) {
      Printf_OLI(out, "%s" OLI_HEAD "Einseitig angeschlossene Winkel unter Zugbeanspruchung\n", OLI_Line_Prefix);
      Add_OLI_Para_Indent(0.3);
    } else if (level == 1) {
      Printf_OLI(out, "%s" OLI_UNDERLINE "Einseitig angeschlossene Winkel unter Zugbeanspruchung\n", OLI_Line_Prefix);
    } else {
      Printf_OLI(out, "%sEinseitig angeschlossene Winkel unter Zugbeanspruchung: \n", OLI_Line_Prefix);
    }
    if (level >= 1) Printf_OLI(out, "%s" OLI_SMALL "und andere unsymmetrisch angschlossene Bauteile\n", OLI_Line_Prefix);
  }
  const Bolt_Record &b = rec->Bolt;
  const double d0 = b.D + Get_Bolt_Clearance(&b);
  const int n = rec->Bolts_Per_Row;
  const double t = rec->Plate_1.T, f_u = rec->Plate_1.Material.Fu, g2 = rec->Gamma_M->Gamma_M2;
  const char *T = OLI_Times_Sign;
  if (out && level >= 2) {
    Printf_OLI(out, "%sTragfähigkeit eines einseitg mit einer Schraubenreihe angeschlossenen Winkels:\n", OLI_Line_Prefix);
    Printf_OLI(out, "%sAnschluss mit %d Schraube(n):\n", OLI_Line_Prefix, n);
  }
  double N_u;
  // A row without a spacing is treated like a single bolt, because the reduction factor depends on
  // p1.
  if (n <= 1 || rec->P1 < 0.001) {
    // With e2 = 30 mm, d0 = 18 mm, t = 8 mm, f_u = 360 and a factor of 1.25 this gives 96.8 kN. An
    // e2 smaller than half the hole makes the value negative, which the comparison below reports
    // as an error.
    N_u = 2.0 * (rec->E2 - 0.5 * d0) * t * f_u / g2;
    if (out && level >= 1)
      Printf_OLI(out, "%sTragfähigkeit N" OLI_SUB "u,Rd" OLI_RST " = (2%s(e" OLI_SUB "2" OLI_RST "-0.5%sd" OLI_SUB "0" OLI_RST ")%st%sf" OLI_SUB
                      "u" OLI_RST ") / " G_M2 " = %.2lf kN", OLI_Line_Prefix, T, T, T, T, N_u * 0.001);
  } else {
    const char *index = n == 2 ? "2" : "3";
    // Two bolts start from 0.4, three or more from 0.5. The net area of the leg, A_Net_L, is taken
    // from the input and is not derived here.
    const double beta = Get_Angle_Beta(rec->P1, d0, n == 2 ? 0.4 : 0.5);
    N_u = beta * rec->A_Net_L * f_u / g2;
    if (out && level >= 2)
      Printf_OLI(out, "%sAbminderungsbeiwert " SYM_BETA OLI_SUB "%s" OLI_RST " = %.2lf für p" OLI_SUB "1" OLI_RST " = %.1lf mm\n",
                 OLI_Line_Prefix, index, beta, rec->P1);
    if (out && level >= 1)
      Printf_OLI(out, "%sTragfähigkeit N" OLI_SUB "u,Rd" OLI_RST " = (" SYM_BETA OLI_SUB "%s" OLI_RST "%sA" OLI_SUB "net,L" OLI_RST "%sf" OLI_SUB
                      "u" OLI_RST ") / " G_M2 " = %.2lf kN", OLI_Line_Prefix, index, T, T, N_u * 0.001);
  }
  if (out && level >= 1) {
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "u" OLI_RST " = %.1lf N/mm²", f_u);
    Printf_OLI(out, "\n");
  }
  rec->Results[BC_N_U_RD] = N_u;
  const Proof_Check check{"N" OLI_SUB "Ed" OLI_RST, "%.1lf kN", "N" OLI_SUB "u,Rd" OLI_RST, "%.2lf kN", 0.001, BC_ERR_ANY};
  Compare_Proof_Check(rec, out, level, check, N_u < -0.001, rec->N_Ed, N_u);
  End_Heading(out, level);
}

// Order of the checks for bolts, rivets and injection bolts. An injection bolt leaves after the
// resin check only if bearing is switched on; otherwise it goes on to the tension checks. Rivets
// stop before block tearing and the angle check.
void Run_Bolt_Checks(Bolt_Conn_Record *rec, FILE *out, int level)
{
  switch (rec->Shear_Cat) {
    case BC_CAT_A: Category_A(rec, out, level); break;
    case BC_CAT_B: Category_B(rec, out, level); break;
    case BC_CAT_C: Category_C(rec, out, level); break;
    default: break;
  }
  const int kind = rec->Bolt.Kind;
  if (kind == BOLT_KIND_BOLT) Check_M12_Rule(rec, out, level);
  if (kind == BOLT_KIND_INJECTION && rec->Check_Bearing) {
    // The resin bearing ends the proof of an injection bolt (no tension checks follow).
    Check_Resin_Bearing(rec, out, level);
    return;
  }
  // Must come before the combined check, which needs the tension resistance stored here as well as
  // the shear resistance from the category above.
  Tension_Category(rec, out, level);
  Check_Shear_Tension(rec, out, level);
  if (kind == BOLT_KIND_RIVET) return;
  if (rec->Check_Block) Check_Block_Tearing(rec, out, level);
  if (rec->Angle) Check_Angle(rec, out, level);
}

// Returns the general error bit, nonzero for a failed proof, whether or not anything is printed.
// Without given forces, without a requested summary or without an output the return value is the
// only result.
int Print_Summary(Bolt_Conn_Record *rec, FILE *out, int level)
{
  const int failed = rec->Error_Bits & BC_ERR_ANY;
  const double U_max = U_Max(rec);
  if (!rec->Forces_Given || !rec->Summary || !out) return failed;
  // Nothing was loaded and nothing failed, so there is no utilisation worth reporting.
  if (U_max <= 0.001 && !failed) return 0;
  Add_OLI_Para_Space(0.3);
  Printf_OLI(out, "%s%sMaximale Ausnutzung", OLI_Line_Prefix, level >= 2 ? OLI_HEAD : "");
  // A maximum of -1, set when the input was refused, or one at the upper bound is not shown as a
  // number; a failed proof then reads as not determinable.
  if (U_max > 0.001 && U_max < 999.999) {
    Printf_OLI(out, " U" OLI_SUB "max" OLI_RST " = %s\n", Get_Utilisation_Proof_Text(U_max).c_str());
    if (rec->Error_Bits & BC_ERR_GEOMETRY) Print_OLI_Red_Line(out, "Voraussetzungen nicht erfüllt (Geometrie)");
  } else if (failed) {
    Printf_OLI(out, " nicht ermittelbar\n");
  }
  // The error bits count as well as the utilisation, since a check such as the M12 rule can fail
  // without raising the maximum.
  if (!Is_Utilisation_Ok(U_max) || failed) {
    Add_OLI_Para_Space(0.3);
    Printf_OLI(out, "%s" OLI_ESC "B%s\n", OLI_Line_Prefix, Get_OLI_Capacity_Failed_Text());
  } else if (level >= 1) {
    Add_OLI_Para_Space(0.3);
    Printf_OLI(out, "%s" OLI_ESC "B%s\n", OLI_Line_Prefix, Get_OLI_Proof_Ok_Text());
  }
  Print_OLI_ZO318_Condition_Once(out);
  return failed;
}

// A value format of a check, "%.<d>lf <unit>": its decimals d, and the same format with the
// decimals as an argument ("%.*lf <unit>"), so that a line may print more where it needs them.
int Value_Format_Decimals(const char *format)
{
  // Relies on a single digit straight after "%.", so "%.2lf kN" gives 2. The assertion guards this
  // only in builds that keep assertions.
  assert(std::strncmp(format, "%.", 2) == 0 && std::isdigit(static_cast<unsigned char>(format[2])));
  return format[2] - '0';
}

// Drops the first three characters, so "%.2lf kN" becomes "%.*lf kN" and the decimals are passed
// as an extra argument before the value.
std::string Value_Format_With_Decimals(const char *format) { return std::string("%.*") + (format + 3); }

}  // namespace

// Takes the decimals from the check's own formats, so the printed relation is based on the same
// rounding as the verdict, which is built from the same arguments.
Proof_Relation Get_Proof_Check_Relation(const Proof_Check &check, double E, double R)
{
  return Get_Proof_Relation(E, R, check.scale, Value_Format_Decimals(check.e_format), Value_Format_Decimals(check.r_format));
}

Proof_Verdict Get_Proof_Check_Verdict(const Proof_Check &check, double E, double R)
{
  return Get_Proof_Verdict(E, R, check.scale, Value_Format_Decimals(check.e_format), Value_Format_Decimals(check.r_format));
}

// At level 0 the line is left open after the label, and the result from Compare_Proof_Check
// completes it. From level 1 on the label has its own line, and level 2 also indents what follows.
void Begin_Proof_Check(FILE *out, int level, const char *label, const char *suffix)
{
  if (!out) return;
  if (level >= 1) {
    Printf_OLI(out, "%s" OLI_UNDERLINE "%s%s\n", OLI_Line_Prefix, label, suffix);
    if (level >= 2) Add_OLI_Para_Indent(0.3);
  } else {
    Printf_OLI(out, "%s%s: ", OLI_Line_Prefix, label);
  }
}

void End_Proof_Check(FILE *out, int level)
{
  if (out && level >= 2) Add_OLI_Para_Indent(-0.3);
}

// Common end of the checks: E and R come in newtons and check.scale converts them for printing. A
// negative resistance sets the check's error bits at once, with or without forces. Otherwise the
// verdict decides, and only a judged one can raise the maximum utilisation or fail the check.
void Compare_Proof_Check(Bolt_Conn_Record *rec, FILE *out, int level, const Proof_Check &check, int negative,
                         double E, double R)
{
  // The symbols of the check become part of a printf format here and in the line below, so they
  // must not contain a percent sign.
  const std::string result = std::string("%s") + check.r_symbol + " = " + check.r_format + "\n";
  if (!rec->Forces_Given) {
    // Without forces there is nothing to compare, so only the resistance is shown. This happens at
    // level 0 alone, where it completes the open label line.
    if (out && level == 0) Printf_OLI(out, result.c_str(), OLI_Line_Prefix, R * check.scale);
    if (negative) rec->Error_Bits |= check.bits;
    return;
  }
  if (negative) {
    if (out)
      Printf_OLI(out, "%s" OLI_HEAD "Fehler" OLI_RST ": %s < 0 %s\n", OLI_Line_Prefix, check.r_symbol, Get_OLI_Mark_Red_Alert());
    rec->Error_Bits |= check.bits;
    return;
  }
  // A load against a resistance of nothing fails; no load against none is no proof.
  const Proof_Verdict verdict = Get_Proof_Check_Verdict(check, E, R);
  if (!verdict.judged) {
    if (out)
      Printf_OLI(out, "%s%s = 0  " SYM_ARROW "  Nachweis wird nicht geführt %s\n", OLI_Line_Prefix, check.r_symbol,
                 Get_OLI_Mark_Blue_Alert());
    return;
  }
  // Raised before the error bits are considered, so the maximum also covers checks that pass.
  if (verdict.U > U_Max(rec)) U_Max(rec) = verdict.U;
  if (out) {
    const Proof_Relation proof = Get_Proof_Check_Relation(check, E, R);
    const std::string line = std::string("%s") + check.e_label + " = " + Value_Format_With_Decimals(check.e_format) + "  %s  " +
                             check.r_symbol + " = " + Value_Format_With_Decimals(check.r_format) + "  " SYM_ARROW "  U = %s\n";
    Printf_OLI(out, line.c_str(), OLI_Line_Prefix, proof.E_decimals, E * check.scale, proof.sign, proof.R_decimals,
               R * check.scale, proof.text.c_str());
  }
  if (!Is_Utilisation_Ok(verdict.U)) rec->Error_Bits |= check.bits;
}

// Entry point of the proof. Returns 0 if nothing failed and a nonzero value otherwise, including
// for a null record. Resistances, maximum utilisation and error bits stay in the record for the
// caller, and the input check may also have corrected some of its input fields.
int Calc_Bolt_Conn_Proof(Bolt_Conn_Record *rec, FILE *out, int level)
{
  if (!rec) return 1;
  // Needed before each run: later checks take a zero as not calculated, and the maximum
  // utilisation only ever rises, so values from an earlier proof would distort this one.
  std::fill(std::begin(rec->Results), std::end(rec->Results), 0.0);
  rec->Error_Bits = 0;
  // The partial factors are tested first, since the checks read them without testing again; if
  // they are missing, the input check is not run at all. The last argument, 0, turns off its
  // message boxes.
  if (!rec->Gamma_M || Check_Bolt_Conn(rec, out, 0)) {
    rec->Error_Bits |= BC_ERR_ANY;
    // Negative, so the summary does not mistake refused input for an unloaded connection with a
    // utilisation of 0.
    U_Max(rec) = -1.0;
    return Print_Summary(rec, out, level);
  }
  if (rec->Bolt.Kind == BOLT_KIND_PIN) Run_Pin_Proof(rec, out, level);
  else Run_Bolt_Checks(rec, out, level);
  return Print_Summary(rec, out, level);
}
