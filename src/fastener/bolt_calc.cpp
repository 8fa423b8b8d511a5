// Computations on one checked fastener (EN 1993-1-8 Table 3.4, 3.9 and the German annex): tension resistance,
// elongation length, preloads, distance limits of Table 3.3 and the printed description of the fastener.
#include "fastener/bolt_calc.h"
#include <algorithm>
#include <cmath>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "fastener/bolt_tables.h"
#include "fastener/fastener_util.h"
#include "fastener/formula_fragments.h"

// Computes resistances, preloads, elongation length and distance limits of one fastener and prints
// them with their formulas. The record is only read, so Check_Bolt must have completed it
// beforehand. Forces are returned in N and printed in kN; without an output file the calculations
// return the same values silently, and a higher level adds formulas and input values. Print_Bolt
// assembles the description from helpers that call the same preload functions, and
// Check_Bolt_Distances hands a rule for each given distance to one common check. Several helpers
// leave the printed line open for the next one to continue.
void Print_Distance_Minimum(FILE *out, const char *lead, const char *symbol, const char *index, double value,
                            double factor, double v_min)
{
  const int d = Get_OLI_Check_Sign_Decimals(value, v_min, 1.0, 1);
  Printf_OLI(out, "%s%s" OLI_SUB "%s" OLI_RST " = %.*lf mm %s %.1lf%sd" OLI_SUB "0" OLI_RST " = %.*lf mm", lead, symbol, index,
             d, value, Get_OLI_Check_Sign_GE(value, v_min), factor, OLI_Times_Sign, d, v_min);
}

// Takes the formula as finished text, because a maximum depends on the plate thickness and not on
// a factor of d0 as the minimum does. Value and limit are printed with the same number of
// decimals.
void Print_Distance_Maximum(FILE *out, const char *lead, const char *symbol, const char *index, double value,
                            const char *formula, double v_max)
{
  const int d = Get_OLI_Check_Sign_Decimals(value, v_max, 1.0, 1);
  Printf_OLI(out, "%s%s" OLI_SUB "%s" OLI_RST " = %.*lf mm %s %s = %.*lf mm", lead, symbol, index, d, value,
             Get_Printed_Sign_LE(value, d, v_max, d), formula, d, v_max);
}

namespace {

// F_p,C = 0.7 f_ub A_s (EN 1993-1-8 3.9.1), or its design value over gamma_M7; its figure in kN
// with the decimals given.
double Print_Bolt_Preload(double f_ub, double A_s, double gamma_M7, int decimals, FILE *out, int level)
{
  // With f_ub = 1000 and A_s = 245 this is 171500 N, printed as 171.5 kN. A gamma_M7 of 1.1 turns
  // it into 155909 N; a gamma_M7 of 0 asks for the undivided value and also drops the "d" from the
  // printed index.
  const double F_p_C = 0.7 * f_ub * A_s;
  const bool divided = gamma_M7 > 0.001;
  const double result = divided ? F_p_C / gamma_M7 : F_p_C;
  if (out) {
    Printf_OLI(out, "F" OLI_SUB "p,C%s" OLI_RST " = 0.7%sf" OLI_SUB "ub" OLI_RST "%sA" OLI_SUB "s" OLI_RST "%s", divided ? "d" : "",
               OLI_Times_Sign, OLI_Times_Sign, divided ? " / " G_M7 : "");
    Printf_OLI(out, " = %.*lf kN", decimals, result * 0.001);
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "ub" OLI_RST " = %.1lf N/mm²,  A" OLI_SUB "s" OLI_RST " = %.1lf mm²", f_ub, A_s);
  }
  return result;
}

bool Is_Gamma_One(double gamma) { return std::fabs(gamma - 1.0) < 0.001; }

// Only prints: the resistance and k2 come ready from Calc_Bolt_Tension_Resistance. Level 0 shows
// the bare result, level 1 the formula, level 2 the strengths as well. With gamma_M2 = 1 the
// symbol changes to F_t,Rk and the divisor is dropped.
void Print_Tension_Formula(const Bolt_Record *bolt, int k2_one, double k2, double gamma_M2, double F_t_Rd,
                           FILE *out, int level)
{
  const char *divisor = Is_Gamma_One(gamma_M2) ? "" : " / " G_M2;
  const char *T = OLI_Times_Sign;
  Printf_OLI(out, Is_Gamma_One(gamma_M2) ? "F" OLI_SUB "t,Rk" OLI_RST " = " : "F" OLI_SUB "t,Rd" OLI_RST " = ");
  if (level <= 0) {
    Printf_OLI(out, "%.2lf kN", F_t_Rd * 0.001);
    return;
  }
  if (bolt->Kind == BOLT_KIND_RIVET) {
    Printf_OLI(out, "(0.6%sf" OLI_SUB "ur" OLI_RST "%sA" OLI_SUB "0" OLI_RST ")%s = %.2lf kN", T, T, divisor, F_t_Rd * 0.001);
    if (level >= 2)
      Printf_OLI(out, ",  f" OLI_SUB "ur" OLI_RST " = %.1lf N/mm²,  A" OLI_SUB "0" OLI_RST " = %.1lf mm²", bolt->Material.Fu,
                 M_PI / 4.0 * bolt->Hole_D * bolt->Hole_D);
  } else if (k2_one) {
    // With k2 taken as 1 the factor is left out of the formula, and level 2 names the case as
    // fracture.
    Printf_OLI(out, "(f" OLI_SUB "ub" OLI_RST "%sA" OLI_SUB "s" OLI_RST ")%s = %.2lf kN", T, divisor, F_t_Rd * 0.001);
    if (level >= 2) Printf_OLI(out, " (Bruchversagen),  f" OLI_SUB "ub" OLI_RST " = %.1lf N/mm²", bolt->F_ub);
  } else {
    Printf_OLI(out, "(k" OLI_SUB "2" OLI_RST "%sf" OLI_SUB "ub" OLI_RST "%sA" OLI_SUB "s" OLI_RST ")%s = %.2lf kN", T, T, divisor,
               F_t_Rd * 0.001);
    Printf_OLI(out, ",  k" OLI_SUB "2" OLI_RST " = %.2lf", k2);
    if (level >= 2) {
      if (bolt->Countersunk) Printf_OLI(out, " (Senkschraube)");
      Printf_OLI(out, ",  f" OLI_SUB "ub" OLI_RST " = %.1lf N/mm²", bolt->F_ub);
    }
  }
}

// Uses Size_Index for bolts with own dimensions too; Check_Bolt has then set it to the nearest
// table size.
double Get_Elongation_Washer(const Bolt_Record *bolt)
{
  return Get_Washer_Thickness(bolt->Size_Index, bolt->T_P, bolt->HV);
}

// Head of a distance line: no label names the distance, an empty label leaves only the prefix.
void Format_Distance_Head(char *head, size_t size, const char *label, const char *word)
{
  // The null test has to come first, since the next branch looks at the first character of the
  // label.
  if (!label) snprintf(head, size, "%s%s: " OLI_TAB, OLI_Line_Prefix, word);
  else if (!*label) snprintf(head, size, "%s", OLI_Line_Prefix);
  else snprintf(head, size, "%s%s " OLI_TAB, OLI_Line_Prefix, label);
}

// Carries everything in which edge distance and spacing differ, so one function can check both.
// max_text serves as a snprintf format and must hold exactly one "%s"; limit_max counts only when
// check_max is set.
struct Distance_Rule {
  char letter;           // 'e' or 'p'
  double factor;         // of d0
  bool check_max;
  double limit_max;
  const char *max_text;  // formula of the maximum, with one "%s" for the times sign
};

// One distance against its minimum (and maximum). Returns 1 for a violated minimum, 2 for an exceeded maximum.
int Check_One_Distance(const Distance_Rule &rule, double value, double d0, const char *index, const char *head,
                       FILE *out, int messages, int always)
{
  const double v_min = rule.factor * d0;
  // The margin of 0.001 mm lets a distance equal to its limit pass: for d0 = 22 and factor 1.2 the
  // minimum is 26.4 mm, so 26.4 is accepted and 26.3 is not.
  const bool low = value < v_min - 0.001;
  const bool high = rule.check_max && value > rule.limit_max + 0.001;
  bool line_open = false;
  // Only a violated minimum is sent to the message function; an exceeded maximum appears in the
  // printout and in the return value alone.
  if (low) Show_Fastener_Message(messages, "%s%c%s < %.1lf*d0 = %.1lf mm", "Schraubenabstand ", rule.letter, index,
                                 rule.factor, v_min);
  const char symbol[2] = {rule.letter, '\0'};
  // A distance that keeps its limits is printed only on request, a violated one whenever there is
  // an output file.
  if (out && (low || always)) {
    Print_Distance_Minimum(out, head, symbol, index, value, rule.factor, v_min);
    line_open = true;
  }
  if (out && rule.check_max && (high || always)) {
    char max_formula[80], lead[220];
    snprintf(max_formula, sizeof max_formula, rule.max_text, OLI_Times_Sign);
    // If the minimum already opened the line, the maximum is joined to it with a comma; otherwise
    // it needs the head itself.
    snprintf(lead, sizeof lead, "%s" OLI_TAB, line_open ? ",  " : head);
    Print_Distance_Maximum(out, lead, symbol, index, value, max_formula, rule.limit_max);
    line_open = true;
  }
  if (line_open) {
    // The line carries one mark at most, and the violated minimum outranks the exceeded maximum.
    if (low) Printf_OLI(out, "  %s\n", Get_OLI_Mark_Red_Alert());
    else if (high) Printf_OLI(out, "  %s\n", Get_OLI_Mark_Blue_Alert());
    else Printf_OLI(out, "\n");
  }
  // Both bits can be set at once on thin plates: for t = 1 mm, d0 = 22 mm and p = 30 mm the
  // minimum is 48.4 and the maximum 14, which gives 3.
  return (low ? 1 : 0) | (high ? 2 : 0);
}

// Ends with an open line in both forms, either after a comma or after a fresh line prefix, and
// Print_Size_And_Set continues there. Own strengths have no class name to stand for them, so their
// values are printed at every level.
void Print_Strengths(const Bolt_Record *bolt, int flags, FILE *out, int level)
{
  const bool stainless_table = Is_Bolt_Stainless(bolt) && !bolt->User_Strengths;
  if (!bolt->User_Strengths) {
    Printf_OLI(out, "Festigkeitsklasse %s", Get_Bolt_Class_Name(bolt->Class_Index));
    if (Is_Bolt_Stainless(bolt)) Printf_OLI(out, " (Edelstahl)");
  }
  if (level < 1 && !bolt->User_Strengths) {
    Printf_OLI(out, ", ");
    return;
  }
  Printf_OLI(out, "\n");
  Printf_OLI(out, bolt->User_Strengths ? "%sFestigkeiten:\n" : "%sRechenparameter:\n", OLI_Line_Prefix);
  Add_OLI_Para_Indent(0.3);
  Printf_OLI(out, "%schar. Streckgrenze f" OLI_SUB "yb" OLI_RST " = %.1lf N/mm²\n", OLI_Line_Prefix, bolt->F_yb);
  Printf_OLI(out, "%schar. Zugfestigkeit f" OLI_SUB "ub" OLI_RST " = %.1lf N/mm²\n", OLI_Line_Prefix, bolt->F_ub);
  // The elongation is printed only for ordinary bolts and only when flag 0x40 asks for it. A
  // stainless class gets a remark in place of a figure, as its elongation depends on the bolt
  // length.
  if (bolt->Kind == BOLT_KIND_BOLT && (flags & 0x40)) {
    if (stainless_table) Printf_OLI(out, "%sEdelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n", OLI_Line_Prefix);
    else Printf_OLI(out, "%sBruchdehnung = %.1lf %%\n", OLI_Line_Prefix, bolt->Elongation);
  }
  // Takes back the indent added above; the two calls must stay paired or all following lines
  // shift.
  Add_OLI_Para_Indent(-0.3);
  Printf_OLI(out, "%s", OLI_Line_Prefix);
}

// The cases are tested from the most to the least specific: a given preload, the full computed
// preload, a bolt that is merely preloadable, and last any other bolt. The last two show a preload
// for information only, and not for stainless classes, whose printed text goes without a value
// based on f_yb.
void Print_Preload_Text(const Bolt_Record *bolt, FILE *out, int level)
{
  const bool stainless_table = Is_Bolt_Stainless(bolt) && !bolt->User_Strengths;
  const double F_p_C = 0.7 * bolt->F_ub * bolt->A_s;
  if (bolt->Controlled_Preload && bolt->Given_Preload > 0.1) {
    Printf_OLI(out, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
    // The given preload may exceed 0.7 f_ub A_s by less than 0.1 N. With a limit of 171500 N, an
    // entry of 171500 passes and 180000 is marked as too high.
    const bool too_high = F_p_C + 0.1 <= bolt->Given_Preload;
    const Printed_Check c = Get_Printed_Check_LE(bolt->Given_Preload * 0.001, 1, F_p_C * 0.001, 1, too_high);
    Printf_OLI(out, "\n%sVorspannkraft je Schraube F" OLI_SUB "p,C" OLI_RST " = %.*lf kN  %s  zul ", OLI_Line_Prefix,
               c.a_decimals, bolt->Given_Preload * 0.001, c.sign);
    // Calls the inner function because Calc_Bolt_Preload fixes one decimal, while here the limit
    // needs the decimals chosen for the comparison. The 0.0 asks for the value without gamma_M7.
    Print_Bolt_Preload(bolt->F_ub, bolt->A_s, 0.0, c.b_decimals, out, level);
    Printf_OLI(out, "  %s", too_high ? Get_OLI_Mark_Not_Ok() : Get_OLI_Mark_Ok());
  } else if (bolt->Controlled_Preload) {
    Printf_OLI(out, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
    Printf_OLI(out, "\n%sVorspannkraft ", OLI_Line_Prefix);
    Calc_Bolt_Preload(bolt->F_ub, bolt->A_s, 0.0, out, level);
  } else if (bolt->Preloadable) {
    Printf_OLI(out, ", vorgespannt");
    if (!stainless_table) {
      Printf_OLI(out, " (zur Info: Regelvorspannkraft ");
      Calc_Bolt_Preload_Star(bolt->F_yb, bolt->A_s, out, level);
      Printf_OLI(out, ")");
    }
  } else if (!stainless_table) {
    Printf_OLI(out, " (zur Info: Vorspannkraft gegen Lockern ");
    Calc_Bolt_Half_Preload(bolt->F_yb, bolt->A_s, out, level);
    Printf_OLI(out, ")");
  }
}

void Print_Size_And_Set(const Bolt_Record *bolt, int flags, FILE *out, int level)
{
  if (bolt->User_Dimensions) Printf_OLI(out, "Schraubengröße nicht normiert");
  else Printf_OLI(out, "Schraubengröße %s", Get_Bolt_Size_Name(bolt->Size_Index));
  if (bolt->Fitted) Printf_OLI(out, ", Passschraube");
  if (bolt->Countersunk) {
    Printf_OLI(out, "\n%sSenkschraube (", OLI_Line_Prefix);
    if (bolt->T_K_S > 0.001) Printf_OLI(out, "t" OLI_SUB "k,s" OLI_RST " = %.1lf mm", bolt->T_K_S);
    // The comma is needed only when both the head and the nut height are printed.
    if (bolt->T_K_S > 0.001 && bolt->T_M_S > 0.001) Printf_OLI(out, ", ");
    if (bolt->T_M_S > 0.001) Printf_OLI(out, "t" OLI_SUB "m,s" OLI_RST " = %.1lf mm", bolt->T_M_S);
    Printf_OLI(out, ")");
  }
  // Flag 0x08 leaves out the width across flats together with the whole preload text.
  if (!(flags & 0x08)) {
    if (bolt->HV) Printf_OLI(out, "\n%s", OLI_Line_Prefix);
    else Printf_OLI(out, ", ");
    if (!bolt->HV) {
      Printf_OLI(out, "normale Schlüsselweite");
    } else {
      Printf_OLI(out, "große Schlüsselweite");
      // Follows the strength test of Set_Preloading but without stainless class 80, which can be
      // preloaded and yet is not labelled as an HV bolt. Indices 5 and 6 are classes 8.8 and 10.9.
      const bool hv = bolt->User_Strengths ? bolt->F_ub > 700.1 : bolt->Class_Index == 5 || bolt->Class_Index == 6;
      if (hv) Printf_OLI(out, " (HV-Schraube)");
    }
    Print_Preload_Text(bolt, out, level);
  }
  Printf_OLI(out, "\n");
}

// The same slot type is worded by the direction of force in a slip-resistant connection and as
// horizontal or vertical otherwise. The shorter list ends at type 3, so types 4 and 5 have a text
// only with Controlled_Preload; an index outside the list gives an empty string.
const char *Get_Hole_Text(const Bolt_Record *bolt)
{
  static const char *const controlled[] = {"", "übergroßes Loch", "kurzes Langloch senkrecht zur Kraftrichtung",
                                           "kurzes Langloch parallel zur Kraftrichtung",
                                           "großes Langloch senkrecht zur Kraftrichtung",
                                           "großes Langloch parallel zur Kraftrichtung"};
  static const char *const plain[] = {"", "übergroßes Loch", "Langloch horizontal", "Langloch vertikal"};
  const int t = bolt->Hole_Type;
  if (bolt->Controlled_Preload) return t >= 0 && t <= 5 ? controlled[t] : "";
  return t >= 0 && t <= 3 ? plain[t] : "";
}

void Print_Hole(const Bolt_Record *bolt, FILE *out)
{
  if (bolt->Hole_Type <= 0) return;
  Printf_OLI(out, "%s%s", OLI_Line_Prefix, Get_Hole_Text(bolt));
  // The oversize clearance is worth printing only where it exceeds the normal clearance by more
  // than 0.01 mm.
  if (bolt->Hole_Type == 1 && bolt->Hole_Extra > bolt->Delta_D + 0.01)
    Printf_OLI(out, " (Lochspiel " SYM_DELTA "d" OLI_SUB "groß" OLI_RST " = %.1lf mm)", bolt->Hole_Extra);
  // For slots Hole_Extra is added to the round hole: d = 20, clearance 2 and an extra length of 10
  // give 32 mm.
  if (bolt->Hole_Type >= 2)
    Printf_OLI(out, " (Lochlänge d" OLI_SUB "L" OLI_RST " = %.1lf mm)", bolt->D + bolt->Delta_D + bolt->Hole_Extra);
  Printf_OLI(out, "\n");
}

void Print_Dimensions(const Bolt_Record *bolt, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  // In an oversize hole Hole_Extra replaces the normal clearance and is not added to it: d = 20
  // with Hole_Extra = 4 gives d0 = 24 mm. Slots keep the normal clearance here, as their extra
  // length counts in one direction only.
  const double clearance = bolt->Hole_Type == 1 ? bolt->Hole_Extra : bolt->Delta_D;
  Printf_OLI(out, "%s%s", P, bolt->User_Dimensions ? "Abmessungen:\n" : "Rechenparameter:\n");
  Add_OLI_Para_Indent(0.3);
  Printf_OLI(out, "%sSchaftdurchmesser d = %.1lf mm,", P, bolt->D);
  Printf_OLI(out, "  Nennlochspiel " SYM_DELTA "d = %.1lf mm  " SYM_ARROW "  Lochdurchmesser d" OLI_SUB "0" OLI_RST " = %.1lf mm\n",
             clearance, bolt->D + clearance);
  // Areas are stored in mm² and printed in cm², hence the division by 100: 314.159 becomes 3.142.
  Printf_OLI(out, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n", P, bolt->A / 100.0);
  Printf_OLI(out, "%sSpannungsquerschnittsfläche A" OLI_SUB "s" OLI_RST " = %.3lf cm²\n", P, bolt->A_s / 100.0);
  Printf_OLI(out, "%sDurchmesser des Schraubenkopfes (Schlüsselweite) d" OLI_SUB "s" OLI_RST " = %.2lf mm\n", P, bolt->S);
  Printf_OLI(out, "%sDurchmesser des Schraubenkopfes (Eckenmaß) d" OLI_SUB "e" OLI_RST " = %.2lf mm\n", P, bolt->E);
  Printf_OLI(out, "%sSchraubenkopfhöhe t" OLI_SUB "k" OLI_RST " = %.1lf mm\n", P, bolt->T_K);
  Printf_OLI(out, "%sHöhe der Mutter t" OLI_SUB "m" OLI_RST " = %.1lf mm\n", P, bolt->T_M);
  Printf_OLI(out, "%sDurchmesser der Unterlegscheibe d" OLI_SUB "p" OLI_RST " = %.1lf mm\n", P, bolt->D_P);
  Printf_OLI(out, "%sBlechdicke der Unterlegscheibe t" OLI_SUB "U" OLI_RST " = %.1lf mm\n", P, bolt->T_P);
  Printf_OLI(out, "%sUnterlegscheibe %sseitig\n", P, bolt->Washers == 1 ? "ein" : "beid");
  Add_OLI_Para_Indent(-0.3);
}

// Rivets and pins: the material of the table or the steel grade, then the hole (and pin) diameter.
void Print_Rivet_Or_Pin(const Bolt_Record *bolt, FILE *out, int level)
{
  const bool rivet = bolt->Kind == BOLT_KIND_RIVET;
  const char *P = OLI_Line_Prefix;
  const char *sub = rivet ? "r" : "p";
  // Print_Bolt has left its line open. From level 1 on the material starts on a new line, at level
  // 0 it follows directly.
  if (level >= 1) Printf_OLI(out, "\n");
  // Index 2 means a steel grade, printed by the material's own routine; 0 and 1 are table
  // materials, whose name is looked up here and whose strengths Check_Bolt has stored in Material.
  if (bolt->Material_Index == 2) {
    Print_Material(&bolt->Material, out, 0, level, sub);
  } else {
    Printf_OLI(out, "%s%s: %s\n", P, rivet ? "Nietwerkstoff" : "Bolzenwerkstoff",
               rivet ? Get_Rivet_Steel_Name(bolt->Material_Index) : Get_Pin_Material_Name(bolt->Material_Index));
    if (level >= 1) {
      Printf_OLI(out, "%sRechenparameter:\n", P);
      Add_OLI_Para_Indent(0.3);
      Printf_OLI(out, "%schar. Streckgrenze f" OLI_SUB "y%s" OLI_RST " = %.1lf N/mm²\n", P, sub, bolt->Material.Fy);
      Printf_OLI(out, "%schar. Zugfestigkeit f" OLI_SUB "u%s" OLI_RST " = %.1lf N/mm²\n", P, sub, bolt->Material.Fu);
      Add_OLI_Para_Indent(-0.3);
    }
  }
  if (rivet) {
    Printf_OLI(out, "%sDurchmesser des Nietlochs d" OLI_SUB "0" OLI_RST " = %.1lf mm\n", P, bolt->Hole_D);
  } else {
    Printf_OLI(out, "%sDurchmesser des Bolzens d = %.1lf mm\n", P, bolt->Pin_D);
    Printf_OLI(out, "%sDurchmesser des Bolzenlochs d" OLI_SUB "0" OLI_RST " = %.1lf mm\n", P, bolt->Hole_D);
  }
}

}  // namespace

// Returns the smaller of the tension resistance and, for a bolt preloaded under control, its
// design preload. Whichever governs is also the one whose formula is printed.
double Calc_Bolt_Tension_Resistance(const Bolt_Record *bolt, int k2_one, double gamma_M2, double gamma_M7,
                                    FILE *out, int level)
{
  // Without a usable partial factor the result is 0 and nothing is printed, which avoids a
  // division by zero.
  if (gamma_M2 < 0.001) return 0.0;
  double F_t_Rd;
  double k2 = 0.0;
  if (bolt->Kind == BOLT_KIND_RIVET) {
    const double A_0 = M_PI / 4.0 * bolt->Hole_D * bolt->Hole_D;
    F_t_Rd = 0.6 * bolt->Material.Fu * A_0 / gamma_M2;
  } else {
    // A bolt with f_ub = 1000 and A_s = 245 gets 0.9 · 1000 · 245 / 1.25 = 176400 N for gamma_M2 =
    // 1.25. A countersunk head lowers k2 to 0.63, but a caller asking for k2 = 1 overrides both.
    k2 = k2_one ? 1.0 : bolt->Countersunk ? 0.63 : 0.9;
    F_t_Rd = k2 * bolt->F_ub * bolt->A_s / gamma_M2;
  }
  // A controlled-preloaded bolt must not be loaded beyond its design preload (German annex).
  const bool preload_limit = bolt->Kind == BOLT_KIND_BOLT && bolt->Preloadable && bolt->Controlled_Preload &&
                             gamma_M7 > 0.01;
  const bool given = bolt->Given_Preload > 0.01;
  if (preload_limit) {
    // The preload is first computed without output, since it is printed only if it turns out to
    // govern.
    const double F_p_Cd = given ? bolt->Given_Preload / gamma_M7 : Calc_Bolt_Preload(bolt->F_ub, bolt->A_s, gamma_M7, nullptr, 0);
    // In the example above the preload of 171500 / 1.1 = 155909 N lies below 176400 N, so 155909
    // is returned and the tension formula is not printed.
    if (F_p_Cd > 0.001 && F_p_Cd < F_t_Rd - 0.001) {
      if (out) {
        Printf_OLI(out, "F" OLI_SUB "t,Rd" OLI_RST " = ");
        if (!given) {
          Calc_Bolt_Preload(bolt->F_ub, bolt->A_s, gamma_M7, out, level);
        } else {
          const bool divided = gamma_M7 > 0.1;
          Printf_OLI(out, "F" OLI_SUB "p,C%s" OLI_RST " = %.1lf%s", divided ? "d" : "", bolt->Given_Preload * 0.001,
                     divided ? " / " G_M7 : "");
          Printf_OLI(out, " = %.1lf kN", F_p_Cd * 0.001);
        }
      }
      return F_p_Cd;
    }
  }
  if (out) Print_Tension_Formula(bolt, k2_one, k2, gamma_M2, F_t_Rd, out, level);
  return F_t_Rd;
}

// The elongation length is the clamped thickness plus the washers and half of head and nut. For
// t_ges = 30, two washers of 4 mm, a head of 12.5 and a nut of 16 this gives 30 + 8 + 14.25 =
// 52.25 mm.
double Calc_Bolt_Elongation_Length(const Bolt_Record *bolt, double t_ges, FILE *out, int level)
{
  const double t_U = Get_Elongation_Washer(bolt);
  const bool both = bolt->Washers == 2;
  const bool print = out && level >= 1;
  double L_b = t_ges;
  if (print && level >= 2)
    Printf_OLI(out, bolt->Countersunk ? "%sDehnlänge einer Senkschraube " : "%sDehnlänge einer Schraube ",
               OLI_Line_Prefix);
  if (bolt->Countersunk) {
    const bool normal_head = bolt->T_K_S < 0.001;
    const bool normal_nut = bolt->T_M_S < 0.001;
    // A countersunk head or nut adds nothing to the length. A normal nut brings one washer of its
    // own, while a normal head has one only with washers on both sides. With a countersunk head
    // and a normal nut the example becomes 30 + 4 + 8 = 42 mm.
    if (normal_head) L_b += bolt->T_K / 2.0 + (both ? t_U : 0.0);
    if (normal_nut) L_b += t_U + bolt->T_M / 2.0;
    if (print) {
      Printf_OLI(out, "L" OLI_SUB "b" OLI_RST " = t" OLI_SUB "ges" OLI_RST);
      // The printed terms repeat the conditions of the sum above; a change to one has to be made
      // in the other.
      if (normal_head) Printf_OLI(out, " + t" OLI_SUB "k" OLI_RST "/2");
      if (normal_head && both) Printf_OLI(out, " + t" OLI_SUB "U" OLI_RST);
      if (normal_nut) Printf_OLI(out, " + t" OLI_SUB "U" OLI_RST " + t" OLI_SUB "m" OLI_RST "/2");
      Printf_OLI(out, " = %.1lf mm", L_b);
    }
  } else {
    const int n = both ? 2 : 1;
    L_b += n * t_U + (bolt->T_K + bolt->T_M) / 2.0;
    if (print) {
      char factor[40] = "";
      if (n == 2) snprintf(factor, sizeof factor, "2%s", OLI_Times_Sign);
      Printf_OLI(out, "L" OLI_SUB "b" OLI_RST " = t" OLI_SUB "ges" OLI_RST " + %st" OLI_SUB "U" OLI_RST " + (t" OLI_SUB "k" OLI_RST "+t" OLI_SUB "m" OLI_RST
                      ")/2 = %.1lf mm", factor, L_b);
    }
  }
  if (print) {
    Printf_OLI(out, ",  t" OLI_SUB "ges" OLI_RST " = %.1lf mm", t_ges);
    if (level >= 2) Printf_OLI(out, "\n");
  }
  return L_b;
}

// Entry for callers outside this unit, with the printed figure fixed to one decimal. A gamma_M7 of
// 0.001 or less gives the characteristic preload.
double Calc_Bolt_Preload(double f_ub, double A_s, double gamma_M7, FILE *out, int level)
{
  return Print_Bolt_Preload(f_ub, A_s, gamma_M7, 1, out, level);
}

// Differs from Calc_Bolt_Preload in starting from the yield strength and in having no partial
// factor: f_yb = 900 and A_s = 245 give 154350 N.
double Calc_Bolt_Preload_Star(double f_yb, double A_s, FILE *out, int level)
{
  const double F_p_C_star = 0.7 * f_yb * A_s;
  if (out) {
    Printf_OLI(out, "F" OLI_SUB "p,C" OLI_RST "* = 0.7%sf" OLI_SUB "yb" OLI_RST "%sA" OLI_SUB "s" OLI_RST, OLI_Times_Sign, OLI_Times_Sign);
    Printf_OLI(out, " = %.1lf kN", F_p_C_star * 0.001);
    if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "yb" OLI_RST " = %.1lf N/mm²,  A" OLI_SUB "s" OLI_RST " = %.1lf mm²", f_yb, A_s);
  }
  return F_p_C_star;
}

// Returns half of F_p,C*, so 77175 N for the same bolt. From level 1 on, a second line shows how
// the full value arises.
double Calc_Bolt_Half_Preload(double f_yb, double A_s, FILE *out, int level)
{
  const double F_p_C_star = 0.7 * f_yb * A_s;
  if (out) {
    Printf_OLI(out, "0.5%sF" OLI_SUB "p,C" OLI_RST "*", OLI_Times_Sign);
    Printf_OLI(out, " = %.1lf kN", 0.5 * F_p_C_star * 0.001);
    if (level >= 1) {
      Printf_OLI(out, "\n%s  ", OLI_Line_Prefix);
      Calc_Bolt_Preload_Star(f_yb, A_s, out, 0);   // the formula line of F_p,C*, without the inputs
    }
  }
  return 0.5 * F_p_C_star;
}

// Checks edge distance e and spacing p against their limits and joins the results: bit 1 for a
// minimum violated, bit 2 for a maximum exceeded. The bits do not tell which of the two distances
// was at fault.
int Check_Bolt_Distances(const Bolt_Record *bolt, double t, double e, double p, int direction_1, int weathering,
                         const char *label, FILE *out, int messages, int always_print, int check_maxima)
{
  const double d0 = Get_Bolt_Hole_Diameter(bolt);
  // An empty label suppresses the direction index as well, so the symbol stands alone; a null
  // label keeps it.
  const char *index = label && !*label ? "" : direction_1 ? "1" : "2";
  if (out) Set_OLI_Para_Single_Tab(2, 3.0);
  char head[200];
  int result = 0;
  // A distance of practically zero means that there is none to check, for example no spacing with
  // a single bolt.
  if (std::fabs(e) > 0.01) {
    // Slotted holes need 1.5 d0 instead of 1.2 d0 and have no maximum edge distance checked. For t
    // = 10 mm the maximum is 4 · 10 + 40 = 80 mm; with weathering set it is 125 mm, and 8t takes
    // over above t = 15.625 mm.
    Distance_Rule rule{'e', bolt->Hole_Type >= 2 ? 1.5 : 1.2, check_maxima && bolt->Hole_Type <= 1,
                       weathering ? std::max(8.0 * t, 125.0) : 4.0 * t + 40.0,
                       weathering ? "max(8%st, 125 mm)" : "4%st + 40 mm"};
    Format_Distance_Head(head, sizeof head, label, "Randabstand");
    result |= Check_One_Distance(rule, e, d0, index, head, out, messages, always_print);
  }
  if (std::fabs(p) > 0.01) {
    // For d0 = 22 mm the minimum spacing is 48.4 mm in direction 1 and 52.8 mm across it. The
    // maximum is 140 mm for t = 10; for t = 20 the fixed bound of 200 mm governs, or 175 mm with
    // weathering set.
    Distance_Rule rule{'p', direction_1 ? 2.2 : 2.4, check_maxima != 0,
                       std::min(14.0 * t, weathering ? 175.0 : 200.0),
                       weathering ? "min(14%st, 175 mm)" : "min(14%st, 200 mm)"};
    Format_Distance_Head(head, sizeof head, label, "Lochabstand");
    result |= Check_One_Distance(rule, p, d0, index, head, out, messages, always_print);
  }
  return result;
}

// Prints the whole description. Flags leave parts out or add them: any flag drops the leading word
// for the kind, and 0x20 also drops size, hole and dimensions.
void Print_Bolt(const Bolt_Record *bolt, int shear_plane, int flags, FILE *out, int level)
{
  // The bounds on Kind protect the lookup in kind_word, so an unknown kind prints nothing.
  if (!out || !bolt || bolt->Kind < 0 || bolt->Kind > 3) return;
  static const char *const kind_word[] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen"};
  Printf_OLI(out, "%s", OLI_Line_Prefix);
  if (flags == 0) {
    Printf_OLI(out, "%s", kind_word[bolt->Kind]);
    if (bolt->Kind == BOLT_KIND_PIN && bolt->Replaceable) Printf_OLI(out, ", austauschbar");
    Printf_OLI(out, ": ");
  }
  // Rivets and pins end here because Check_Bolt does not evaluate their bolt fields, such as F_ub
  // and A_s.
  if (bolt->Kind == BOLT_KIND_RIVET || bolt->Kind == BOLT_KIND_PIN) {
    Print_Rivet_Or_Pin(bolt, out, level);
    return;
  }
  Print_Strengths(bolt, flags, out, level);
  if (!(flags & 0x20)) {
    Print_Size_And_Set(bolt, flags, out, level);
    Print_Hole(bolt, out);
    // Own dimensions are printed at every level, since no size name stands for them.
    if (level >= 1 || bolt->User_Dimensions) Print_Dimensions(bolt, out);
  }
  // A negative shear_plane means that its position is not stated; 0 puts the shank into the shear
  // plane and any larger value the thread.
  if (bolt->Kind == BOLT_KIND_BOLT && shear_plane >= 0)
    Printf_OLI(out, "%s%s in der Scherfuge\n", OLI_Line_Prefix, shear_plane == 0 ? "Schaft" : "Gewinde");
  if (bolt->Kind == BOLT_KIND_INJECTION)
    Printf_OLI(out, "%sFestigkeit des Injektionsharzes f" OLI_SUB "b,resin" OLI_RST " = %.1lf N/mm²\n", OLI_Line_Prefix,
               bolt->F_B_Resin);
}
