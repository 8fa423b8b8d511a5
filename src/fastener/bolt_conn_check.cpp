// Input check of a bolted connection: categories against the fastener (EN 1993-1-8 Table 3.2), countersunk
// heads, fastener and plate checks, and the end, edge and spacing limits of Table 3.3.
#include <algorithm>
#include <cmath>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "fastener/bolt_calc.h"
#include "fastener/bolt_conn.h"
#include "fastener/bolt_tables.h"
#include "fastener/fastener_util.h"

namespace {

// Validates a bolted connection before its resistance is worked out and normalises some fields of
// the record on the way. Check_Bolt_Conn first forces values that depend on the fastener kind,
// then derives the bolt data silently, and after that applies the bolt, category, plate and
// distance rules in turn. One Check_State travels through the helpers, carrying the output targets
// in and the error and remark flags out. An error makes the result 1, and one found early also
// suppresses the distance check. Remarks and exceeded maximum distances leave the result at 0.
struct Check_State {
  FILE *out;
  int messages;
  int error;
  bool remark;
};

// An error: message box text (when asked) and the list line with the red alert mark.
void Report_Error(Check_State &s, const char *box, const char *line)
{
  // The message call and the printed line are independent of each other. With a null out nothing
  // is printed, but the error flag is still set, so a silent check fails just like a printed one.
  Show_Fastener_Message(s.messages, "%s", box);
  if (s.out) Printf_OLI(s.out, "%s%s %s\n", OLI_Line_Prefix, line, Get_OLI_Mark_Red_Alert());
  s.error = 1;
}

// Leaves the error flag alone, so a remark never stops the proof. The flag it sets only makes
// Check_Bolt_Conn add some space after the printed block.
void Report_Remark(Check_State &s, const char *line)
{
  if (s.out) Printf_OLI(s.out, "%s%s %s\n", OLI_Line_Prefix, line, Get_OLI_Mark_Blue_Alert());
  s.remark = true;
}

// Accepts a class either by its table index or, for user-given strengths, by the effective class
// derived from them. With low = 5, a table index of 3 still passes if the user's strengths rate as
// class 7.
bool Is_Class_In(int class_index, int eff_class, int user, int low)
{
  const bool table = class_index >= low && class_index <= 9;
  const bool rated = user && eff_class >= low && eff_class <= 9;
  return table || rated;
}

// Rivets have no preloaded categories here, so B and C fall back to A, and E to D. The change is
// written into the caller's record. Two spacings near zero count as a single rivet, which is
// refused in single shear.
void Check_Rivet_Categories(Bolt_Conn_Record *rec, Check_State &s)
{
  if (rec->Shear_Cat == BC_CAT_B || rec->Shear_Cat == BC_CAT_C) rec->Shear_Cat = BC_CAT_A;
  if (rec->Tension_Cat == BC_CAT_E) rec->Tension_Cat = BC_CAT_D;
  if (rec->Shear_Planes == 1 && rec->P1 < 0.001 && rec->P2 < 0.001)
    Report_Error(s, "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!",
                 "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden");
}

void Check_Bolt_Rules(Bolt_Conn_Record *rec, Check_State &s)
{
  const Bolt_Record &b = rec->Bolt;
  if (b.Fitted && (rec->Options & BC_OPT_THREAD_IN_SHEAR))
    Report_Error(s, "Bei Passschrauben liegt der Schaft in der Scherfuge !",
                 "Bei Passschrauben liegt der Schaft in der Scherfuge");
  if (b.Controlled_Preload && rec->Shear_Cat == BC_CAT_A)
    Report_Remark(s, "gleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich");
  if (rec->Tension_Cat == BC_CAT_D && (b.Preloadable || rec->Shear_Cat == BC_CAT_B || rec->Shear_Cat == BC_CAT_C))
    Report_Remark(s, "vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich");
  if (!b.Countersunk) return;
  const double t1 = rec->Plate_1.T, t2 = rec->Plate_2.T;
  // A head depth or thickness near zero means not given and skips the rule. With a depth of 8 mm
  // the plate needs at least 9 mm, so 8.5 mm is an error.
  if (b.T_K_S > 0.001 && t1 > 0.001 && t1 < b.T_K_S + 1.0)
    Report_Error(s, "Senkschraube: tk,s > t1 - 1 mm !!", "Senkschraube: t" OLI_SUB "k,s" OLI_RST " > t" OLI_SUB "1" OLI_RST " - 1 mm");
  if (b.T_M_S > 0.001 && t2 > 0.001 && t2 < b.T_M_S + 1.0)
    Report_Error(s, "Senkschraube: tm,s > t2 - 1 mm !!", "Senkschraube: t" OLI_SUB "m,s" OLI_RST " > t" OLI_SUB "2" OLI_RST " - 1 mm");
}

// Categories B, C and E need high-strength preloadable bolts (EN 1993-1-8 3.4.1).
void Check_Categories(Bolt_Conn_Record *rec, Check_State &s)
{
  const Bolt_Record &b = rec->Bolt;
  // Categories A and D accept the class indices 0 to 9, while B, C and E start at 5.
  const bool class_a = Is_Class_In(b.Class_Index, b.Eff_Class, b.User_Strengths, 0);
  const bool class_bc = Is_Class_In(b.Class_Index, b.Eff_Class, b.User_Strengths, 5);
  switch (rec->Shear_Cat) {
    case BC_CAT_A:
      if (!class_a) Report_Error(s, "Kategorie A: Fehler Festigkeitsklasse !!", "Kategorie A: Fehler Festigkeitsklasse");
      break;
    case BC_CAT_B:
    case BC_CAT_C:
      if (!class_bc) Report_Error(s, "Kategorie B/C: Fehler Festigkeitsklasse !!", "Kategorie B/C: Fehler Festigkeitsklasse");
      if (!b.Preloadable || !b.Controlled_Preload)
        Report_Error(s, "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!",
                     "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt");
      // The class later selects the slip factor, so an index out of range is pulled to the nearest
      // valid one, for example -1 to 0, without a message.
      rec->Slip_Class = std::clamp(rec->Slip_Class, 0, SLIP_CLASS_COUNT - 1);
      break;
    default:
      break;
  }
  if (rec->Tension_Cat == BC_CAT_D && !class_a)
    Report_Error(s, "Kategorie D: Fehler Festigkeitsklasse !!", "Kategorie D: Fehler Festigkeitsklasse");
  if (rec->Tension_Cat == BC_CAT_E) {
    if (!class_bc) Report_Error(s, "Kategorie E: Fehler Festigkeitsklasse !!", "Kategorie E: Fehler Festigkeitsklasse");
    if (!b.Preloadable)
      Report_Error(s, "Kategorie E: Fehler - Schraube nicht vorgespannt !!", "Kategorie E: Fehler - Schraube nicht vorgespannt");
  }
}

struct Distance_Line {
  const char *head;      // "Randabstand" or "Lochabstand"
  const char *symbol;    // "e" or "p"
  const char *index;     // "1", "2"
  const char *box_name;  // "e1", "p1", ...
  double value;
  double factor;
  bool with_max;
  double limit_max;
  // Used as a printf format, so it must hold exactly one "%s" and no other percent sign.
  const char *max_text;  // formula with one "%s" for the times sign
};

struct Distance_Outcome { bool low = false, high = false; };

// Judges one distance with a tolerance of 0.001 mm. For d0 = 18 mm and a factor of 1.2 the minimum
// is 21.6 mm, so 21.5 mm is too low. The outcome is merged into o rather than set, so earlier
// findings survive.
void Check_Distance_Line(const Distance_Line &d, double d0, Check_State &s, Distance_Outcome &o)
{
  const double v_min = d.factor * d0;
  const bool low = d.value < v_min - 0.001;
  const bool high = d.with_max && d.value > d.limit_max + 0.001;
  if (low)
    Show_Fastener_Message(s.messages, "%s%s < %.1lf d0 = %.1lf mm", "Schraubenabstand ", d.box_name, d.factor, v_min);
  if (s.out) {
    char head[80];
    snprintf(head, sizeof head, "%s%s: " OLI_TAB, OLI_Line_Prefix, d.head);
    Print_Distance_Minimum(s.out, head, d.symbol, d.index, d.value, d.factor, v_min);
    if (d.with_max) {
      char formula[80];
      snprintf(formula, sizeof formula, d.max_text, OLI_Times_Sign);
      Print_Distance_Maximum(s.out, ",  " OLI_TAB, d.symbol, d.index, d.value, formula, d.limit_max);
    }
    if (low) Printf_OLI(s.out, "  %s\n", Get_OLI_Mark_Red_Alert());
    else if (high) Printf_OLI(s.out, "  %s\n", Get_OLI_Mark_Blue_Alert());
    else Printf_OLI(s.out, "\n");
  }
  o.low |= low;
  o.high |= high;
}

// End, edge and spacing distances of EN 1993-1-8 Table 3.3; exceeded maxima are warnings only.
bool Check_Distances(const Bolt_Conn_Record *rec, Check_State &s)
{
  const Bolt_Record &b = rec->Bolt;
  const double d0 = Get_Bolt_Hole_Diameter(&b);
  const double t1 = rec->Plate_1.T, t2 = rec->Plate_2.T, t_min = std::min(t1, t2);
  const bool weathering = Is_Grade_Weathering(rec->Plate_1.Material.Ref_Grade_Index) ||
                          Is_Grade_Weathering(rec->Plate_2.Material.Ref_Grade_Index);
  // Hole types from 2 upwards need the larger edge factor and have no upper edge limit; types 0
  // and 1 have both limits.
  const double fe = b.Hole_Type >= 2 ? 1.5 : 1.2;
  const bool e_max = b.Hole_Type <= 1;
  // For a 10 mm plate the limit is 80 mm, or 125 mm for weathering steel, where 8t = 80 mm is
  // below the fixed value.
  auto edge_max = [&](double t) { return weathering ? std::max(8.0 * t, 125.0) : 4.0 * t + 40.0; };
  // The thinner plate governs: 10 mm gives 140 mm, while 15 mm would give 210 mm and is capped at
  // 200 mm, or 175 mm for weathering steel.
  const double p_max = std::min(14.0 * t_min, weathering ? 175.0 : 200.0);
  const char *p_text = weathering ? "min(14%st" OLI_SUB "min" OLI_RST ", 175 mm)" : "min(14%st" OLI_SUB "min" OLI_RST ", 200 mm)";
  // The second end distance gets its own line only if it or the plate thickness differs by more
  // than 0.1 mm. Otherwise it is passed as 0 and the loop skips it, which avoids printing the same
  // check twice.
  const bool second_e1 = std::fabs(rec->E1_2 - rec->E1_1) > 0.1 || std::fabs(t1 - t2) > 0.1;
  const Distance_Line lines[] = {
      {"Randabstand", "e", "1", "e1", rec->E1_1, fe, e_max, edge_max(t1),
       weathering ? "max(8%st" OLI_SUB "1" OLI_RST ", 125 mm)" : "4%st" OLI_SUB "1" OLI_RST " + 40 mm"},
      {"Randabstand", "e", "1", "e1", second_e1 ? rec->E1_2 : 0.0, fe, e_max, edge_max(t2),
       weathering ? "max(8%st" OLI_SUB "2" OLI_RST ", 125 mm)" : "4%st" OLI_SUB "2" OLI_RST " + 40 mm"},
      {"Lochabstand", "p", "1", "p1", rec->P1, 2.2, true, p_max, p_text},
      {"Randabstand", "e", "2", "e2", rec->E2, fe, e_max, edge_max(t_min),
       weathering ? "max(8%st" OLI_SUB "min" OLI_RST ", 125 mm)" : "4%st" OLI_SUB "min" OLI_RST " + 40 mm"},
      {"Lochabstand", "p", "2", "p2", rec->P2, 2.4, true, p_max, p_text},
  };
  if (s.out) Set_OLI_Para_Single_Tab(2, 3.0);
  Distance_Outcome o;
  bool written = false;
  for (const Distance_Line &line : lines) {
    // A value near zero means the distance was not given, so it is not reported as too small.
    if (line.value <= 0.001) continue;
    Check_Distance_Line(line, d0, s, o);
    written = true;
  }
  if (s.out && o.high)
    Printf_OLI(s.out, "%s" OLI_SMALL "Maximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "
                      "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n", OLI_Line_Prefix);
  if (o.low) {
    if (s.out)
      Printf_OLI(s.out, "%s" OLI_SMALL "Minimale Rand- und Lochabstände müssen immer eingehalten werden %s\n",
                 OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    s.error = 1;
  }
  return written;
}

}  // namespace

// Returns 1 for input that cannot be calculated and 0 otherwise, also for a null record. The
// record is not read-only here: categories, shear planes, options, slip class and bolts per row
// may be corrected.
int Check_Bolt_Conn(Bolt_Conn_Record *rec, FILE *out, int messages)
{
  if (!rec) return 0;
  Check_State s{out, messages, 0, false};
  const int kind = rec->Bolt.Kind;
  if (rec->Bolts_Per_Row < 1) rec->Bolts_Per_Row = 1;
  if (kind == BOLT_KIND_RIVET) Check_Rivet_Categories(rec, s);
  if (kind == BOLT_KIND_INJECTION) rec->Options &= ~BC_OPT_THREAD_IN_SHEAR;
  if (kind == BOLT_KIND_PIN) rec->Shear_Planes = 2;
  // The remarks and category rules read the effective class and the preload flag that the bolt
  // check derives; a record just read from a file holds neither (they are not stored): derive them
  // silently first, so that a record says the same whether it was checked before or not.
  const bool bolt_like = kind == BOLT_KIND_BOLT || kind == BOLT_KIND_INJECTION;
  if (bolt_like) Check_Bolt(&rec->Bolt, nullptr, 0);
  if (kind == BOLT_KIND_BOLT) Check_Bolt_Rules(rec, s);
  if (bolt_like) Check_Categories(rec, s);

  const int boxes = Use_Message_Boxes(messages);
  // Second run of the bolt check, this time with output and messages; the first one only derived
  // data and its result was ignored.
  if (Check_Bolt(&rec->Bolt, out, messages)) s.error = 1;
  if (Check_Plate(&rec->Plate_1, out, boxes, 0x41, "Blech 1: ")) s.error = 1;
  if (Check_Plate(&rec->Plate_2, out, boxes, 0x41, "Blech 2: ")) s.error = 1;
  // Also catches a thickness of zero, which the resin bearing check would otherwise use as a
  // divisor.
  if (rec->Plate_1.T < 1.0 || rec->Plate_2.T < 1.0) {
    Show_Fastener_Message(messages, "Fehler in den Blechdicken");
    if (out) Printf_OLI(out, "%sFehler in den Blechdicken\n", OLI_Line_Prefix);
    s.error = 1;
  }
  const bool shear_kind = kind >= BOLT_KIND_BOLT && kind <= BOLT_KIND_INJECTION &&
                          rec->Shear_Cat >= BC_CAT_A && rec->Shear_Cat <= BC_CAT_C;
  // Having no distance at all is an error even when Distances_Unchecked is set, since that flag
  // only skips the comparison with the limits.
  if (shear_kind && rec->E1_1 <= 0.001 && rec->E1_2 <= 0.001 && rec->P1 <= 0.001 && rec->E2 <= 0.001 &&
      rec->P2 <= 0.001)
    Report_Error(s, "Fehler bei den Schraubenabständen !!", "Fehler bei den Schraubenabständen");
  bool distance_block = false;
  // Runs only on input that has passed so far, because the limits are built from the hole diameter
  // and the plate thicknesses.
  if (shear_kind && !s.error && !rec->Distances_Unchecked) distance_block = Check_Distances(rec, s);
  if (s.error) {
    if (out)
      Printf_OLI(out, "%s" OLI_HEAD "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                 OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    return 1;
  }
  if (out && (s.remark || distance_block)) Add_OLI_Para_Space(0.3);
  return 0;
}
