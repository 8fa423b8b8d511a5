// Pin connection proof, EN 1993-1-8 3.13 with Tables 3.9 and 3.10: eye-bar geometry (types A and B),
// shear, bearing and bending of the pin, the serviceability checks of a replaceable pin, tension
// and the interactions. Also serves a bolt through a thermal layer, proved as a pin in single shear.
#include "fastener/pin_proof.h"
#include <algorithm>
#include <cmath>
#include <string>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/utilisation_rule.h"
#include "fastener/bolt_proof.h"
#include "fastener/bolt_resist.h"
#include "fastener/fastener_util.h"
#include "fastener/formula_fragments.h"

namespace {

// Takes one connection record through geometry, shear, bearing, bending, tension and the
// interactions, and leaves the outcome in that record. Resistances and stresses go to rec->Results
// and failures are ORed into rec->Error_Bits. The order matters, because the interactions read the
// resistances that the shear, bending and tension steps have stored. A null out suppresses the
// list but not the calculation, and a higher level adds formulas and input values to it. Forces
// are held in N, lengths in mm and moments in Nm, so the factor 0.001 seen throughout the printing
// yields kN and kNm.
const int Bearing_Bits = BC_ERR_ANY | BC_ERR_BEARING;
const int Bending_Bits = BC_ERR_ANY | BC_ERR_PIN_BENDING;

const char *Level_Colon(int level) { return level >= 2 ? ": " : ""; }

// Any number other than 2 selects eye-bar 1. The reference points into the record, so it must not
// outlive it.
const Plate_Record &Eye_Bar(const Bolt_Conn_Record *rec, int plate) { return plate == 2 ? rec->Plate_2 : rec->Plate_1; }

// The options store exclusions, so a cleared bit means that the eye-bar is checked.
bool Bar_Checked(const Bolt_Conn_Record *rec, int plate)
{
  return !(rec->Options & (plate == 2 ? BC_OPT_PLATE2_NO_PROOF : BC_OPT_PLATE1_NO_PROOF));
}

bool Any_Bar_Excluded(const Bolt_Conn_Record *rec) { return !Bar_Checked(rec, 1) || !Bar_Checked(rec, 2); }

// Section headings are printed at every level; at level 2 they indent their block.
void Begin_Section(FILE *out, int level, const char *heading)
{
  if (!out) return;
  Printf_OLI(out, "%s" OLI_HEAD "%s\n", OLI_Line_Prefix, heading);
  // Each indent must be taken back by one End_Section with the same out and level, or the rest of
  // the list stays shifted.
  if (level >= 2) Add_OLI_Para_Indent(0.3);
}

// Closes a section as well as an eye-bar block, since Begin_Section and Begin_Bar both add 0.3 at
// level 2.
void End_Section(FILE *out, int level)
{
  if (out && level >= 2) Add_OLI_Para_Indent(-0.3);
}

// Eye-bar label; at levels 0 and 1 only when both eye-bars are checked; at level 2 indented.
void Begin_Bar(const Bolt_Conn_Record *rec, FILE *out, int level, int plate, const char *label, bool half_note)
{
  if (!out) return;
  if (level >= 2 || !Any_Bar_Excluded(rec)) {
    if (plate == 1) {
      Printf_OLI(out, "%s" OLI_UNDERLINE "%s\n", OLI_Line_Prefix, label);
    } else {
      Printf_OLI(out, "%s" OLI_UNDERLINE "%s" OLI_RST, OLI_Line_Prefix, label);
      // The note is needed only at level 1: at level 2 the lines below name F_Ed/2 themselves.
      if (half_note && level == 1) Printf_OLI(out, "  " OLI_SMALL "(mit F" OLI_SUB "Ed" OLI_RST OLI_SMALL "/2)");
      Printf_OLI(out, "\n");
    }
  }
  if (level >= 2) Add_OLI_Para_Indent(0.3);
}

// One geometric comparison: the line prefix, an optional formula head, then value, sign and limit
// ("%.*lf" each), the limit a minimum or a maximum. A failed check parts its figures on its failing
// side; the sign stays the list's "<", "≤" or ">" of the two figures.
void Print_Comparison(FILE *out, const char *head, const char *format, double value, double limit, bool minimum, bool ok)
{
  // The verdict comes from the caller, who compared the unrounded values with its own tolerance.
  // Rounding therefore affects only the printed figures, never the result.
  const Printed_Check c = minimum ? Get_Printed_Check_GE(value, 1, limit, 1, !ok) : Get_Printed_Check_LE(value, 1, limit, 1, !ok);
  Printf_OLI(out, "%s%s", OLI_Line_Prefix, head);
  Printf_OLI(out, format, c.a_decimals, value, Get_Printed_Sign_LE(value, c.a_decimals, limit, c.b_decimals), c.b_decimals, limit);
  Printf_OLI(out, "  %s\n", ok ? Get_OLI_Mark_Ok() : Get_OLI_Mark_Not_Ok());
}

// Table 3.9 type A: given thickness, minimum distances a and c of the eye-bar.
bool Check_Type_A(const Bolt_Conn_Record *rec, FILE *out, int level, int plate, double F)
{
  const Plate_Record &p = Eye_Bar(rec, plate);
  const double t = p.T, f_y = p.Material.Fy, d0 = rec->Bolt.Hole_D, g0 = rec->Gamma_M->Gamma_M0;
  // The share of the edge distance that carries the force. With F = 200000 N, gamma_M0 = 1.0, t =
  // 20 mm and f_y = 235 N/mm² it is 200000 / 9400 = 21.28 mm. A hole of 42 mm then gives c_min =
  // 35.28 mm and a_min = 49.28 mm.
  const double base = F * g0 / (2.0 * t * f_y);
  const double c_min = base + d0 / 3.0, a_min = base + 2.0 * d0 / 3.0;
  // The record's distances run to the centre of the hole, the limits to its edge, so half the hole
  // is taken off first. In the example above e1 has to reach 49.28 + 21 = 70.28 mm.
  const double a = rec->E1_1 - 0.5 * d0, c = rec->E2 - 0.5 * d0;
  // The 0.001 mm keeps rounding noise from failing a distance that equals its limit. With a
  // positive force and a zero thickness or yield strength the minima become infinite, and both
  // checks fail.
  const bool a_ok = a_min <= a + 0.001, c_ok = c_min <= c + 0.001;
  if (out) {
    const char *T = OLI_Times_Sign;
    if (level >= 2) {
      if (plate == 1)
        Printf_OLI(out, "%sMöglichkeit A:  Vorgabe von t = t" OLI_SUB "1" OLI_RST " = %.1lf mm, d" OLI_SUB "0" OLI_RST " = %.1lf mm, F" OLI_SUB
                        "Ed" OLI_RST " = %.2lf kN\n", OLI_Line_Prefix, t, d0, F * 0.001);
      else
        Printf_OLI(out, "%sMöglichkeit A:  Vorgabe von t = t" OLI_SUB "2" OLI_RST " = %.1lf mm, d" OLI_SUB "0" OLI_RST " = %.1lf mm, F" OLI_SUB
                        "Ed" OLI_RST "/2 = %.1lf kN\n", OLI_Line_Prefix, t, d0, F * 0.001);
    }
    if (level >= 1)
      Printf_OLI(out, "%sMinimaler Randabstand in Kraftrichtung a" OLI_SUB "min" OLI_RST " = (F" OLI_SUB "Ed" OLI_RST "%s" G_M0 ")/(2%st%sf" OLI_SUB
                      "y" OLI_RST ") + 2/3%sd" OLI_SUB "0" OLI_RST " = %.1lf mm\n", OLI_Line_Prefix, T, T, T, T, a_min);
    const std::string a_head = std::string("a = e" OLI_SUB "1" OLI_RST "-0.5") + T + "d" OLI_SUB "0" OLI_RST;
    Print_Comparison(out, a_head.c_str(), " = %.*lf mm  %s  a" OLI_SUB "min" OLI_RST " = %.*lf mm", a, a_min, true, a_ok);
    if (level >= 1)
      Printf_OLI(out, "%sMinimaler Randabstand quer zur Kraftrichtung c" OLI_SUB "min" OLI_RST " = (F" OLI_SUB "Ed" OLI_RST "%s" G_M0 ")/(2%st%sf" OLI_SUB
                      "y" OLI_RST ") + d" OLI_SUB "0" OLI_RST "/3 = %.1lf mm\n", OLI_Line_Prefix, T, T, T, c_min);
    const std::string c_head = std::string("c = e" OLI_SUB "2" OLI_RST "-0.5") + T + "d" OLI_SUB "0" OLI_RST;
    Print_Comparison(out, c_head.c_str(), " = %.*lf mm  %s  c" OLI_SUB "min" OLI_RST " = %.*lf mm", c, c_min, true, c_ok);
  }
  return a_ok && c_ok;
}

// A type-B distance passes only 0.01 mm above its minimum; within 0.01 mm it is shown as the minimum.
bool Check_Type_B_Distance(FILE *out, const char *format, double value, double minimum)
{
  const bool ok = value >= minimum + 0.01;
  const double shown = std::fabs(value - minimum) <= 0.01 ? minimum : value;
  if (out) Print_Comparison(out, "", format, shown, minimum, true, ok);
  return ok;
}

// Table 3.9 type B: given geometry, minimum thickness, largest hole and the four distances.
bool Check_Type_B(const Bolt_Conn_Record *rec, FILE *out, int level, int plate, double F)
{
  const Plate_Record &p = Eye_Bar(rec, plate);
  const double t = p.T, f_y = p.Material.Fy, d0 = rec->Bolt.Hole_D, g0 = rec->Gamma_M->Gamma_M0;
  // With F = 200000 N, gamma_M0 = 1.0 and f_y = 235 N/mm² the minimum thickness is 0.7 x 29.17 =
  // 20.42 mm, so a 20 mm eye-bar fails. The same 20 mm would allow a hole of up to 50 mm.
  const double t_min = 0.7 * std::sqrt(g0 * F / f_y), d0_max = 2.5 * t;
  const bool t_ok = t_min <= t + 0.001, d0_ok = d0 <= d0_max + 0.001;
  const char *T = OLI_Times_Sign;
  if (out) {
    if (level >= 2)
      Printf_OLI(out, plate == 1 ? "%sMöglichkeit B:  Vorgabe der Geometrie und F" OLI_SUB "Ed" OLI_RST " = %.1lf kN\n"
                                 : "%sMöglichkeit B:  Vorgabe der Geometrie und F" OLI_SUB "Ed" OLI_RST "/2 = %.1lf kN\n",
                 OLI_Line_Prefix, F * 0.001);
    if (level >= 1)
      Printf_OLI(out, "%sMinimale Blechdicke t" OLI_SUB "min" OLI_RST " = 0.7%s(F" OLI_SUB "Ed" OLI_RST "%s" G_M0 "/f" OLI_SUB "y" OLI_RST ")" OLI_SUP
                      "1/2" OLI_RST " = %.1lf mm\n", OLI_Line_Prefix, T, T, t_min);
    Print_Comparison(out, "", "t = %.*lf mm  %s  t" OLI_SUB "min" OLI_RST " = %.*lf mm", t, t_min, true, t_ok);
    if (level >= 1)
      Printf_OLI(out, "%sMaximaler Lochdurchmesser d" OLI_SUB "0,max" OLI_RST " = 2.5%st = %.1lf mm\n", OLI_Line_Prefix, T, d0_max);
    Print_Comparison(out, "", "d" OLI_SUB "0" OLI_RST " = %.*lf mm  %s  d" OLI_SUB "0,max" OLI_RST " = %.*lf mm", d0, d0_max, false, d0_ok);
  }
  // The distances below use e1, e2 and d0 from the record and nothing from the eye-bar, so they
  // would come out the same for bar 2. Without the option its result rests on thickness and hole
  // diameter alone.
  if (plate == 2 && !(rec->Options & BC_OPT_PIN_20000)) {
    if (out) Printf_OLI(out, "%sKontrolle der Abstände s. Augenstab 1\n", OLI_Line_Prefix);
    return t_ok && d0_ok;
  }
  const double e1 = rec->E1_1, e2 = rec->E2, c = e2 - d0 / 2.0;
  // For d0 = 40 mm the limits are e1 = 64, c = 30, e1 - e2 = 12 and e2 = 50 mm. The limits on c
  // and e2 state the same condition, because c is e2 less half the hole: 50 - 20 = 30.
  const double min_e1 = 1.6 * d0, min_c = 0.75 * d0, min_e12 = 0.3 * d0, min_e2 = 0.5 * 2.5 * d0;
  if (out && level >= 1) {
    Printf_OLI(out, "%sMinimale Abstände:\n", OLI_Line_Prefix);
    Printf_OLI(out, "%smin e" OLI_SUB "1" OLI_RST " = 1.6%sd" OLI_SUB "0" OLI_RST " = %.1lf mm, ", OLI_Line_Prefix, T, min_e1);
    Printf_OLI(out, "min c = 0.75%sd" OLI_SUB "0" OLI_RST " = %.1lf mm, ", T, min_c);
    Printf_OLI(out, "%s  min (e" OLI_SUB "1" OLI_RST "-e" OLI_SUB "2" OLI_RST ") = 0.3%sd" OLI_SUB "0" OLI_RST " = %.1lf mm, ", OLI_Line_Prefix,
               T, min_e12);
    Printf_OLI(out, "min e" OLI_SUB "2" OLI_RST " = 0.5%s2.5%sd" OLI_SUB "0" OLI_RST " = %.1lf mm\n", T, T, min_e2);
  }
  bool ok = t_ok && d0_ok;
  // The operator &= evaluates its right side even when ok is already false, so every distance is
  // printed after a failure too. A change to && would cut the list short.
  ok &= Check_Type_B_Distance(out, "e" OLI_SUB "1" OLI_RST " = %.*lf mm  %s  min e" OLI_SUB "1" OLI_RST " = %.*lf mm", e1, min_e1);
  ok &= Check_Type_B_Distance(out, "c = e" OLI_SUB "2" OLI_RST "-d" OLI_SUB "0" OLI_RST "/2 = %.*lf mm  %s  min c = %.*lf mm", c, min_c);
  ok &= Check_Type_B_Distance(out, "e" OLI_SUB "1" OLI_RST "-e" OLI_SUB "2" OLI_RST " = %.*lf mm  %s  min (e" OLI_SUB "1" OLI_RST "-e" OLI_SUB
                              "2" OLI_RST ") = %.*lf mm", e1 - e2, min_e12);
  ok &= Check_Type_B_Distance(out, "e" OLI_SUB "2" OLI_RST " = %.*lf mm  %s  min e" OLI_SUB "2" OLI_RST " = %.*lf mm", e2, min_e2);
  return ok;
}

// Needs given forces and eye option 1 (type A) or 2 (type B), and otherwise leaves the record
// untouched. One failed eye-bar is enough to set the geometry error for the connection.
void Check_Geometry(Bolt_Conn_Record *rec, FILE *out, int level)
{
  if (!rec->Forces_Given || (rec->Eye_Option != 1 && rec->Eye_Option != 2)) return;
  if (!Bar_Checked(rec, 1) && !Bar_Checked(rec, 2)) return;
  Begin_Section(out, level, "Geometrische Anforderungen");
  bool ok = true;
  for (int plate = 1; plate <= 2; ++plate) {
    if (!Bar_Checked(rec, plate)) continue;
    // Eye-bar 1 is checked with the whole force and eye-bar 2 with half of it, so 200 kN means 200
    // kN on bar 1 and 100 kN on bar 2.
    const double F = plate == 1 ? rec->F_v_Ed : rec->F_v_Ed / 2.0;
    Begin_Bar(rec, out, level, plate, plate == 1 ? "Augenstab 1" : "Augenstab 2", true);
    ok &= rec->Eye_Option == 1 ? Check_Type_A(rec, out, level, plate, F) : Check_Type_B(rec, out, level, plate, F);
    End_Section(out, level);
  }
  if (!ok) rec->Error_Bits |= BC_ERR_ANY | BC_ERR_GEOMETRY;
  End_Section(out, level);
}

bool Single_Shear(const Bolt_Conn_Record *rec) { return rec->Options & BC_OPT_SEPARATION_LAYER; }

// Force in one shear plane, to be set against the resistance of one plane. With a separation layer
// there is a single plane with the full force, otherwise two planes share it: 200 kN gives 100 kN
// each.
double Shear_Force(const Bolt_Conn_Record *rec) { return Single_Shear(rec) ? rec->F_v_Ed : rec->F_v_Ed / 2.0; }

void Check_Pin_Shear(Bolt_Conn_Record *rec, FILE *out, int level)
{
  if (rec->Options & BC_OPT_PIN_NO_SHEAR) return;
  Begin_Section(out, level, "Abscheren");
  // Has to run before the comparison, which reads the resistance from Results. The return value is
  // handed on as the flag for a negative resistance.
  const int negative = Calc_Bolt_Conn_Shear(rec, out, level);
  const Proof_Check check{Single_Shear(rec) ? "F" OLI_SUB "v,Ed" OLI_RST " = F" OLI_SUB "Ed" OLI_RST
                                            : "F" OLI_SUB "v,Ed" OLI_RST " = F" OLI_SUB "Ed" OLI_RST "/2",
                          "%.1lf kN", "F" OLI_SUB "v,Rd" OLI_RST, "%.2lf kN", 0.001, BC_ERR_ANY | BC_ERR_SHEAR};
  Compare_Proof_Check(rec, out, level, check, negative, Shear_Force(rec), rec->Results[BC_F_V_RD]);
  End_Section(out, level);
}

// f_h,Rd = 2.5 f_y / gamma_M6,ser of the weaker of pin and eye-bar (Table 3.10).
void Check_Contact_Stress(Bolt_Conn_Record *rec, FILE *out, int level, int plate)
{
  // The call also stores the stress that the comparison at the end reads from Results. A nonzero
  // return means that no valid stress could be formed, which is reported and marked as a bearing
  // failure at once.
  if (rec->Forces_Given && Calc_Pin_Contact_Stress_SLS(rec, out, level, plate)) {
    if (out)
      Printf_OLI(out, "%s" OLI_HEAD "Fehler" OLI_RST ": " SYM_SIGMA OLI_SUB "h,Ed" OLI_RST " < 0 %s\n", OLI_Line_Prefix,
                 Get_OLI_Mark_Red_Alert());
    rec->Error_Bits |= Bearing_Bits;
  }
  const double f_y = std::min(rec->Bolt.Material.Fy, Eye_Bar(rec, plate).Material.Fy);
  // The lower yield strength governs: a pin with 355 and an eye-bar with 235 N/mm² give 2.5 x 235
  // = 587.5 N/mm² at a factor of 1.0.
  const double f_h = 2.5 * f_y / rec->Gamma_M->Gamma_M6_Ser;
  rec->Results[plate == 2 ? BC_F_H_RD_2 : BC_F_H_RD_1] = f_h;
  if (out && level >= 1) {
    Printf_OLI(out, "%szul. Lochleibungsspannung%s f" OLI_SUB "h,Rd" OLI_RST " = (2.5%sf" OLI_SUB "y" OLI_RST ") / " SYM_GAMMA OLI_SUB
                    "M6,ser" OLI_RST " = %.2lf N/mm²", OLI_Line_Prefix, Level_Colon(level), OLI_Times_Sign, f_h);
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "y" OLI_RST " = %.1lf N/mm²", f_y);
    Printf_OLI(out, "\n");
  }
  const Proof_Check check{SYM_SIGMA OLI_SUB "h,Ed" OLI_RST, "%.1lf N/mm²", "f" OLI_SUB "h,Rd" OLI_RST, "%.2lf N/mm²", 1.0, Bearing_Bits};
  Compare_Proof_Check(rec, out, level, check, f_h < -0.001, rec->Results[plate == 2 ? BC_SIGMA_H_2 : BC_SIGMA_H_1], f_h);
}

// Proves one eye-bar together with the pin, first at the ultimate limit state. A replaceable pin
// then also needs the serviceability bearing and the contact stress. Each calculation stores its
// resistance in the slot of this plate, and the comparison after it picks that slot up.
void Check_Bar_Bearing(Bolt_Conn_Record *rec, FILE *out, int level, int plate)
{
  const bool half = plate == 2;
  Begin_Bar(rec, out, level, plate, half ? "Augenstab 2 und Bolzen" : "Augenstab 1 und Bolzen", false);
  int negative = Calc_Bolt_Conn_Bearing(rec, out, level, plate);
  const Proof_Check uls{half ? "F" OLI_SUB "b,Ed" OLI_RST " = F" OLI_SUB "Ed" OLI_RST "/2" : "F" OLI_SUB "b,Ed" OLI_RST " = F" OLI_SUB "Ed" OLI_RST,
                        "%.1lf kN", "F" OLI_SUB "b,Rd" OLI_RST, "%.2lf kN", 0.001, Bearing_Bits};
  const double F_Ed = half ? rec->F_v_Ed / 2.0 : rec->F_v_Ed;
  Compare_Proof_Check(rec, out, level, uls, negative, F_Ed, rec->Results[half ? BC_F_B_RD_2 : BC_F_B_RD_1]);
  if (rec->Bolt.Replaceable) {
    negative = Calc_Pin_Bearing_SLS(rec, out, level, plate);
    const Proof_Check sls{half ? "F" OLI_SUB "b,Ed,ser" OLI_RST " = F" OLI_SUB "Ed,ser" OLI_RST "/2"
                               : "F" OLI_SUB "b,Ed,ser" OLI_RST " = F" OLI_SUB "Ed,ser" OLI_RST,
                          "%.1lf kN", "F" OLI_SUB "b,Rd,ser" OLI_RST, "%.2lf kN", 0.001, Bearing_Bits};
    const double F_ser = half ? rec->F_v_Ed_ser / 2.0 : rec->F_v_Ed_ser;
    Compare_Proof_Check(rec, out, level, sls, negative, F_ser, rec->Results[half ? BC_F_B_RD_SER_2 : BC_F_B_RD_SER_1]);
    Check_Contact_Stress(rec, out, level, plate);
  }
  End_Section(out, level);
}

void Check_Pin_Bearing(Bolt_Conn_Record *rec, FILE *out, int level)
{
  // The exclusion of both bars is tested before the heading is printed, so the list never shows an
  // empty bearing section.
  if ((rec->Options & BC_OPT_PIN_NO_BEARING) || (!Bar_Checked(rec, 1) && !Bar_Checked(rec, 2))) return;
  Begin_Section(out, level, "Lochleibung");
  for (int plate = 1; plate <= 2; ++plate)
    if (Bar_Checked(rec, plate)) Check_Bar_Bearing(rec, out, level, plate);
  End_Section(out, level);
}

// Lever of the pin moment, EN 1993-1-8 Figure 3.11: M_Ed = F_Ed (b + 4c + 2a) / 8.
double Get_Pin_Lever(const Bolt_Conn_Record *rec)
{
  // For t1 = 20, a clearance of 2 and t2 = 12 mm the lever is (20 + 8 + 24) / 8 = 6.5 mm.
  return (rec->Plate_1.T + 4.0 * rec->Eye_Clearance + 2.0 * rec->Plate_2.T) / 8.0;
}

// Index 6 is class 10.9 in Bolt_Class_Table, so a row inserted before it would break this test.
// With strengths entered by the user, Eff_Class decides in place of the chosen class.
bool Is_Class_10_9(const Bolt_Record &b) { return (b.User_Strengths ? b.Eff_Class : b.Class_Index) == 6; }

void Calc_Pin_Moment_ULS(Bolt_Conn_Record *rec, FILE *out, int level)
{
  const double lever = Get_Pin_Lever(rec);
  // A moment entered by the user must not be overwritten. Without forces or without a usable lever
  // M_Ed also keeps its present value, and the bending check goes on with that.
  if ((rec->Options & BC_OPT_PIN_M_GIVEN) || !rec->Forces_Given || lever <= 0.001) return;
  // N times mm gives Nmm, and 0.001 makes it Nm: 100000 N x 6.5 mm becomes 650 Nm, printed as 0.65
  // kNm.
  rec->M_Ed = rec->F_v_Ed * lever * 0.001;
  if (!out || level < 1) return;
  const char *T = OLI_Times_Sign;
  Printf_OLI(out, "%sBiegemoment%s M" OLI_SUB "Ed" OLI_RST " = F" OLI_SUB "Ed" OLI_RST " %s (t" OLI_SUB "1" OLI_RST "+4%s" SYM_DELTA "t+2%st" OLI_SUB
                  "2" OLI_RST ")/8 = %.2lf kNm", OLI_Line_Prefix, Level_Colon(level), T, T, T, rec->M_Ed * 0.001);
  if (level >= 2)
    Printf_OLI(out, ", t" OLI_SUB "1" OLI_RST " = %.1lf mm, t" OLI_SUB "2" OLI_RST " = %.1lf mm, " SYM_DELTA "t = %.1lf mm", rec->Plate_1.T,
               rec->Plate_2.T, rec->Eye_Clearance);
  Printf_OLI(out, "\n");
}

// M_Rd of Table 3.10 (1.5 f_yp W_el / gamma_M0); a bolt used as a pin in single shear gets
// 0.9 f_yp W_pl / gamma_M0, elastic for class 10.9.
double Calc_Pin_Moment_Resistance(Bolt_Conn_Record *rec, FILE *out, int level)
{
  const Bolt_Record &b = rec->Bolt;
  const double d = b.Pin_D, f_yp = b.Material.Fy, g0 = rec->Gamma_M->Gamma_M0;
  // The factor 16 / (3 pi), about 1.70, turns the elastic modulus of a round section into the
  // plastic one, d³ / 6. For d = 20 mm these are 785.4 and 1333.3 mm³.
  const double W_el = M_PI * d * d * d / 32.0, W_pl = W_el * 16.0 / (3.0 * M_PI);
  const bool bolt = Single_Shear(rec), hv = Is_Class_10_9(b);
  double M_Rd = 1.5 * f_yp * W_el / g0;
  if (bolt) M_Rd = 0.9 * f_yp * (hv ? W_el : W_pl) / g0;
  // From Nmm to Nm, the unit of M_Ed. A pin with d = 40 mm, f_yp = 355 N/mm² and gamma_M0 = 1.0
  // has W_el = 6283.2 mm³ and reaches about 3346 Nm, or 3.346 kNm.
  M_Rd *= 0.001;
  // Stored before the early return, because the interaction check reads it from here also in a run
  // without a list.
  rec->Results[BC_M_RD] = M_Rd;
  if (!out || level < 1) return M_Rd;
  const char *T = OLI_Times_Sign;
  if (level >= 2) {
    if (bolt && hv)
      Printf_OLI(out, "%s" OLI_SMALL "Bei Schrauben der Festigkeitsklasse 10.9 (HV) wird der Biegewiderstand mit dem elastischen "
                      "Widerstandsmoment berechnet.\n", OLI_Line_Prefix);
    Printf_OLI(out, "%sWiderstandsmoment %s%s W" OLI_SUB "el" OLI_RST " = " SYM_PI "%sd" SYM_CUBED "/32 = %.2lf cm" SYM_CUBED,
               OLI_Line_Prefix, bolt ? "der Schraube" : "des Bolzens", ": ", T, W_el * 0.001);
    if (bolt && !hv)
      Printf_OLI(out, ",  W" OLI_SUB "pl" OLI_RST " = W" OLI_SUB "el" OLI_RST "%s16/(3%s" SYM_PI ") = %.2lf cm" SYM_CUBED, T, T, W_pl * 0.001);
    Printf_OLI(out, "\n");
  }
  if (!bolt)
    Printf_OLI(out, "%sBiegewiderstand%s M" OLI_SUB "Rd" OLI_RST " = (1.5%sf" OLI_SUB "yp" OLI_RST "%sW" OLI_SUB "el" OLI_RST ") / " G_M0,
               OLI_Line_Prefix, Level_Colon(level), T, T);
  else
    Printf_OLI(out, "%sBiegewiderstand%s M" OLI_SUB "Rd" OLI_RST " = (0.9%sf" OLI_SUB "yp" OLI_RST "%sW" OLI_SUB "%s" OLI_RST ") / " G_M0,
               OLI_Line_Prefix, Level_Colon(level), T, T, hv ? "el" : "pl");
  Printf_OLI(out, " = %.3lf kNm", M_Rd * 0.001);
  if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "yp" OLI_RST " = %.1lf N/mm²", f_yp);
  Printf_OLI(out, "\n");
  return M_Rd;
}

// Serviceability bending of a replaceable pin: M_Rd,ser = 0.8 f_yp W_el / gamma_M6,ser.
void Check_Pin_Bending_SLS(Bolt_Conn_Record *rec, FILE *out, int level)
{
  const double lever = Get_Pin_Lever(rec);
  const char *T = OLI_Times_Sign;
  // The same conditions as for the ultimate moment, so an entered serviceability moment stays as
  // it is and the comparison below uses it.
  if (!(rec->Options & BC_OPT_PIN_M_GIVEN) && rec->Forces_Given && lever > 0.001) {
    rec->M_Ed_ser = rec->F_v_Ed_ser * lever * 0.001;
    if (out && level >= 1)
      Printf_OLI(out, "%sBiegemoment im GZG%s M" OLI_SUB "Ed,ser" OLI_RST " = F" OLI_SUB "Ed,ser" OLI_RST " %s (t" OLI_SUB "1" OLI_RST "+4%s" SYM_DELTA
                      "t+2%st" OLI_SUB "2" OLI_RST ")/8 = %.2lf kNm\n", OLI_Line_Prefix, Level_Colon(level), T, T, T, rec->M_Ed_ser * 0.001);
  }
  const Bolt_Record &b = rec->Bolt;
  const double d = b.Pin_D, f_yp = b.Material.Fy;
  const double W_el = M_PI * d * d * d / 32.0;
  // Always elastic, also for a bolt. With d = 40 mm, f_yp = 355 N/mm² and a factor of 1.0 this is
  // 0.8 x 355 x 6283.2 x 0.001 = 1784 Nm.
  const double M_ser = 0.8 * f_yp * W_el / rec->Gamma_M->Gamma_M6_Ser * 0.001;
  rec->Results[BC_M_RD_SER] = M_ser;
  if (out && level >= 1) {
    if (level >= 2)
      Printf_OLI(out, "%sWiderstandsmoment des Bolzens%s W" OLI_SUB "el" OLI_RST " = " SYM_PI "%sd" SYM_CUBED "/32 = %.2lf cm" SYM_CUBED "\n",
                 OLI_Line_Prefix, ": ", T, W_el * 0.001);
    Printf_OLI(out, "%sBiegewiderstand im GZG%s M" OLI_SUB "Rd,ser" OLI_RST " = (0.8%sf" OLI_SUB "yp" OLI_RST "%sW" OLI_SUB "el" OLI_RST ") / "
                    SYM_GAMMA OLI_SUB "M6,ser" OLI_RST " = %.3lf kNm", OLI_Line_Prefix, Level_Colon(level), T, T, M_ser * 0.001);
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "yp" OLI_RST " = %.1lf N/mm²", f_yp);
    Printf_OLI(out, "\n");
  }
  const Proof_Check check{"M" OLI_SUB "Ed,ser" OLI_RST, "%.2lf kNm", "M" OLI_SUB "Rd,ser" OLI_RST, "%.3lf kNm", 0.001, Bending_Bits};
  Compare_Proof_Check(rec, out, level, check, M_ser < -0.001, rec->M_Ed_ser, M_ser);
}

// Shared by the bending proof and Get_Pin_Moment_Decimals, so that both settle the decimals of
// M_Ed under the same formats and scale.
const Proof_Check Bending_Check{"M" OLI_SUB "Ed" OLI_RST, "%.2lf kNm", "M" OLI_SUB "Rd" OLI_RST, "%.3lf kNm", 0.001, Bending_Bits};

// The moment must be settled before the comparison, since Calc_Pin_Moment_ULS writes it to
// rec->M_Ed. The resistance is worked out even when no forces are given.
void Check_Pin_Bending(Bolt_Conn_Record *rec, FILE *out, int level)
{
  Begin_Section(out, level, "Biegung");
  Calc_Pin_Moment_ULS(rec, out, level);
  const double M_Rd = Calc_Pin_Moment_Resistance(rec, out, level);
  Compare_Proof_Check(rec, out, level, Bending_Check, M_Rd < -0.001, rec->M_Ed, M_Rd);
  if (rec->Bolt.Replaceable) Check_Pin_Bending_SLS(rec, out, level);
  End_Section(out, level);
}

void Check_Pin_Tension(Bolt_Conn_Record *rec, FILE *out, int level)
{
  // A tension of 0.1 N or less counts as none. The section is then left out and this step stores
  // no tension resistance.
  if (rec->F_t_Ed <= 0.1) return;
  Begin_Section(out, level, "Zug");
  const int negative = Calc_Bolt_Conn_Tension(rec, out, level);
  const Proof_Check check{"F" OLI_SUB "t,Ed" OLI_RST, "%.2lf kN", "F" OLI_SUB "t,Rd" OLI_RST, "%.3lf kN", 0.001, Bending_Bits};
  Compare_Proof_Check(rec, out, level, check, negative, rec->F_t_Ed, rec->Results[BC_F_T_RD]);
  End_Section(out, level);
}

// Writes " = U  sign  1  mark" for an interaction, sets bit 1 on a failure and raises U_max.
void Print_Interaction(Bolt_Conn_Record *rec, FILE *out, double U)
{
  // The sum is rated against 1, so the rounding and the NaN rule of Rate_Utilisation apply here
  // too. The rounded value decides both the printed text and the error bit, which keeps them in
  // agreement.
  const double U_r = Rate_Utilisation(U, 1.0, &rec->Results[BC_U_MAX]);
  if (out)
    Printf_OLI(out, " = %s\n", Get_Utilisation_Proof_Text(U_r).c_str());
  if (!Is_Utilisation_Ok(U_r)) rec->Error_Bits |= BC_ERR_ANY;
}

// Table 3.10: (F_v,Ed/F_v,Rd)^2 + (M_Ed/M_Rd)^2 <= 1, and shear with tension as for bolts.
void Check_Pin_Interactions(Bolt_Conn_Record *rec, FILE *out, int level)
{
  const double F_v = rec->Results[BC_F_V_RD], M_Rd = rec->Results[BC_M_RD], F_t = rec->Results[BC_F_T_RD];
  // F_v is the divisor in both interactions, so neither is formed without a usable shear
  // resistance. The limits on M_Rd and F_t below guard their own divisions in the same way.
  if (!rec->Forces_Given || F_v <= 0.001) return;
  if (M_Rd > 0.001) {
    Begin_Section(out, level, "Kombination von Abscheren und Biegung");
    // Squaring makes moderate loads count little: half the shear resistance with half the moment
    // resistance gives 0.25 + 0.25 = 0.5. Shear enters with the force per plane, to match F_v.
    const double U = std::pow(Shear_Force(rec) / F_v, 2) + std::pow(rec->M_Ed / M_Rd, 2);
    rec->Results[BC_U_VM] = U;
    if (U < -0.001) {
      if (out) Printf_OLI(out, "%s" OLI_HEAD "Fehler" OLI_RST ": Ausnutzung U < 0 %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
      rec->Error_Bits |= BC_ERR_ANY;
    } else {
      if (out)
        Printf_OLI(out, "%s(F" OLI_SUB "v,Ed" OLI_RST "/F" OLI_SUB "v,Rd" OLI_RST ")² + (M" OLI_SUB "Ed" OLI_RST "/M" OLI_SUB "Rd" OLI_RST ")²",
                   OLI_Line_Prefix);
      Print_Interaction(rec, out, U);
    }
    End_Section(out, level);
  }
  if (F_t > 0.001) {
    Begin_Section(out, level, "Kombination von Abscheren und Zug");
    // The full F_Ed against the resistance of one shear plane, also in double shear (on the safe side).
    const double U = rec->F_v_Ed / F_v + rec->F_t_Ed / (1.4 * F_t);
    if (out)
      Printf_OLI(out, "%sF" OLI_SUB "v,Ed" OLI_RST "/F" OLI_SUB "v,Rd" OLI_RST " + F" OLI_SUB "t,Ed" OLI_RST "/(1.4%sF" OLI_SUB "t,Rd" OLI_RST ")",
                 OLI_Line_Prefix, OLI_Times_Sign);
    Print_Interaction(rec, out, U);
    End_Section(out, level);
  }
}

}  // namespace

int Get_Pin_Moment_Decimals(const Bolt_Conn_Record *rec)
{
  // The resistance as the proof finds it, after the check of the input that completes the record.
  Bolt_Conn_Record pin = *rec;
  // Works on the copy, so completing the input and storing M_Rd leave the caller's record
  // unchanged. The null out keeps both calls from writing to a list.
  Check_Bolt_Conn(&pin, nullptr, 0);
  // The moment is taken from the caller's record and only the resistance from the copy. The
  // decimals can depend on both, as figures close to each other may need more digits to show which
  // one is larger.
  return Get_Proof_Check_Relation(Bending_Check, rec->M_Ed, Calc_Pin_Moment_Resistance(&pin, nullptr, 0)).E_decimals;
}

// The interactions have to stay last, because they work with the resistances and the moment that
// the earlier steps leave in the record. A failed step does not stop the run, so the list also
// shows the remaining checks.
void Run_Pin_Proof(Bolt_Conn_Record *rec, FILE *out, int level)
{
  Check_Geometry(rec, out, level);
  Check_Pin_Shear(rec, out, level);
  Check_Pin_Bearing(rec, out, level);
  Check_Pin_Bending(rec, out, level);
  Check_Pin_Tension(rec, out, level);
  Check_Pin_Interactions(rec, out, level);
}

// Returns nonzero when no valid stress can be formed, and then leaves -1 in the result slot as a
// marker. For a fastener that is not a pin it returns 0 and does not touch the slot.
int Calc_Pin_Contact_Stress_SLS(Bolt_Conn_Record *rec, FILE *out, int level, int plate)
{
  if (!rec || rec->Bolt.Kind != BOLT_KIND_PIN) return 0;
  const Plate_Record &p = Eye_Bar(rec, plate);
  // Only eye-bar 2 of a connection with two shear planes gets half the force; with one plane it
  // takes all of it.
  const bool halved = plate == 2 && rec->Shear_Planes == 2;
  const double F = halved ? rec->F_v_Ed_ser / 2.0 : rec->F_v_Ed_ser;
  const double t = p.T, E = p.Material.E, d = rec->Bolt.Pin_D, d0 = rec->Bolt.Hole_D;
  double sigma = -1.0;
  // Keeps a missing thickness or pin diameter from being divided by; sigma then stays at -1 and
  // the caller reports the error.
  if (t * d * d > 0.001) {
    const double x = E * F * (d0 - d) / (d * d * t);
    // A value a hair below zero is rounding noise and counts as no stress, while a clearly
    // negative one, as from a hole smaller than the pin, keeps the marker. With E = 210000 N/mm²,
    // F = 50000 N, 1 mm of play, d = 40 and t = 20 mm, x is 328125 and the stress 338.5 N/mm².
    if (x > -0.001) sigma = x < 0.001 ? 0.0 : 0.591 * std::sqrt(x);
  }
  rec->Results[plate == 2 ? BC_SIGMA_H_2 : BC_SIGMA_H_1] = sigma;
  if (out && sigma > -0.5) {
    if (level >= 1) {
      const char *T = OLI_Times_Sign;
      Printf_OLI(out, "%sLochleibungsspannung%s " SYM_SIGMA OLI_SUB "h,Ed" OLI_RST " = 0.591%s(E%sF" OLI_SUB "b,Ed,ser" OLI_RST "%s(d" OLI_SUB "0" OLI_RST
                      "-d)/(d²%st))" OLI_SUP "1/2" OLI_RST " = %.1lf N/mm²", OLI_Line_Prefix, Level_Colon(level), T, T, T, T, sigma);
      if (halved && level >= 2) Printf_OLI(out, ", F" OLI_SUB "b,Ed,ser" OLI_RST " = F" OLI_SUB "Ed,ser" OLI_RST "/2");
    }
    Printf_OLI(out, "\n");
  }
  return sigma < -0.001;
}

// Stores the resistance in the slot of the given plate and returns nonzero if it is negative.
// Without a record or partial factors it returns 1 and stores nothing.
int Calc_Pin_Bearing_SLS(Bolt_Conn_Record *rec, FILE *out, int level, int plate)
{
  if (!rec || !rec->Gamma_M) return 1;
  const Plate_Record &p = Eye_Bar(rec, plate);
  const double f_y_min = std::min(p.Material.Fy, rec->Bolt.Material.Fy);
  // The weaker of pin and eye-bar governs. With 235 N/mm², d = 40 mm, t = 20 mm and a factor of
  // 1.0 the result is 0.6 x 235 x 40 x 20 = 112800 N, printed as 112.80 kN.
  const double F = 0.6 * f_y_min * rec->Bolt.Pin_D * p.T / rec->Gamma_M->Gamma_M6_Ser;
  if (out && level >= 1) {
    const char *T = OLI_Times_Sign;
    Printf_OLI(out, "%sLochleibungstragfähigkeit im GZG%s F" OLI_SUB "b,Rd,ser" OLI_RST " = (0.6%sf" OLI_SUB "y,min" OLI_RST "%sd%st) / " SYM_GAMMA
                    OLI_SUB "M6,ser" OLI_RST " = %.2lf kN", OLI_Line_Prefix, Level_Colon(level), T, T, T, F * 0.001);
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "y,min" OLI_RST " = %.1lf N/mm²,  t = %.1lf mm", f_y_min, p.T);
    Printf_OLI(out, "\n");
  }
  rec->Results[plate == 2 ? BC_F_B_RD_SER_2 : BC_F_B_RD_SER_1] = F;
  return F < -0.001;
}
