// Weld record (EN 1993-1-8 section 4): defaults, copy, compare, data-file block (version 2), effective length
// (4.5.1), constructive checks of 4.3, 4.5.2 and the German annex, and the one-line description of a weld.
#include "fastener/weld.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include "annex/nad_active.h"
#include "base/datafile.h"
#include "base/readers.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "fastener/fastener_util.h"

namespace {

// Tolerance in mm that keeps rounding noise from failing a value equal to its limit: a plate of
// 3.9995 mm passes the 4 mm minimum, one of 3.99 mm does not.
constexpr double EPS = 0.001;
// The threshold works out at 2.499, so a plate entered as exactly 2.5 mm lies above it and goes on
// to the checks.
constexpr double NOT_GIVEN = 2.5 - EPS;   // plates of 2.5 mm and less count as not given

double Deg_To_Rad(double deg) { return deg * M_PI / 180.0; }

// Output settings that Check_Weld hands unchanged to the individual checks. A null out suppresses
// printed lines but not the results or the calls to Show_Fastener_Message; prefix is never null
// here because Check_Weld replaces null with an empty string.
struct Weld_Check {
  FILE *out;
  int messages;
  const char *prefix;
  int all;
};

// A check line is printed when it fails, or for every check when all lines are asked for.
bool Is_Line_Due(const Weld_Check &c, bool failed) { return c.out && (failed || c.all); }

// Finishes a line the caller has begun, so it must run under the same condition that printed the
// beginning; it does not test out itself.
void End_Check_Line(const Weld_Check &c, bool failed, const char *fail_mark)
{
  Printf_OLI(c.out, "  %s\n", failed ? fail_mark : Get_OLI_Mark_Ok());
}

// Returns 1 for a given plate below 4 mm and 0 otherwise, including for a plate that is not given.
// This result becomes part of Check_Weld's return value.
int Check_Plate_Thickness(const Weld_Check &c, double t, int index)
{
  if (t <= NOT_GIVEN) return 0;
  const bool failed = t < 4.0 - EPS;
  // A minimum: a failing t parts below 4 mm; the sign is that of the two figures.
  const Printed_Check p = Get_Printed_Check_GE(t, 1, 4.0, 0, failed);
  const char *sign = Get_Printed_Sign_LE(t, p.a_decimals, 4.0, p.b_decimals);
  if (Is_Line_Due(c, failed)) {
    Printf_OLI(c.out, "%s%sBlechdicke t" OLI_SUB "%d" OLI_RST " = %.*lf mm %s %.*lf mm", OLI_Line_Prefix, c.prefix, index,
               p.a_decimals, t, sign, p.b_decimals, 4.0);
    End_Check_Line(c, failed, Get_OLI_Mark_Not_Ok());
  }
  // Independent of the printed line, so a failure is also passed on when out is null.
  if (failed)
    Show_Fastener_Message(c.messages, "Blechdicke t%d = %.*lf mm %s %.*lf mm", index, p.a_decimals, t, sign, p.b_decimals, 4.0);
  return failed;
}

// Information only for hollow sections, which do not go through the 4 mm check: it returns nothing
// and cannot make Check_Weld fail. Lines appear only when all lines are asked for and at least one
// wall lies between 2.5 and 4 mm. With t1 = 3 and t2 = 10 both walls are then listed, not just the
// thin one.
void Print_Hollow_Thicknesses(const Weld_Check &c, double t1, double t2)
{
  auto thin = [](double t) { return t > NOT_GIVEN && t < 4.0 - EPS; };
  if (!c.out || !c.all || !(thin(t1) || thin(t2))) return;
  const double t[2] = {t1, t2};
  for (int i = 0; i < 2; ++i) {
    if (t[i] <= NOT_GIVEN) continue;
    Printf_OLI(c.out, "%s%sHohlprofil: Blechdicke t" OLI_SUB "%d" OLI_RST " = %.1lf mm %s 2.5 mm", OLI_Line_Prefix, c.prefix,
               i + 1, t[i], Get_Printed_Sign_LE(t[i], 1, 2.5, 1));
    End_Check_Line(c, false, "");
  }
}

// German annex: a_min = sqrt(t_max) - 0.5 mm, 5 mm from t_max = 30 mm; returns false when the check of
// this weld ends after the maximum throat.
bool Check_NA_DE_Min_Throat(const Weld_Check &c, double a, double t_max)
{
  // The fixed 5 mm joins the root formula almost without a step: just below 30 mm the formula
  // gives sqrt(30) - 0.5 = 4.98 mm.
  if (t_max > 30.0 - EPS) {
    const bool failed = a < 5.0 - EPS;
    const Printed_Check p = Get_Printed_Check_GE(a, 1, 5.0, 0, failed);
    const char *sign = Get_Printed_Sign_LE(a, p.a_decimals, 5.0, p.b_decimals);
    if (Is_Line_Due(c, failed)) {
      Printf_OLI(c.out, "%s%sNA-DE: Blechdicke t" OLI_SUB "max" OLI_RST " " SYM_GE " 30 mm: Nahtdicke a = %.*lf mm %s a" OLI_SUB "min"
                        OLI_RST " = %.*lf mm", OLI_Line_Prefix, c.prefix, p.a_decimals, a, sign, p.b_decimals, 5.0);
      End_Check_Line(c, failed, Get_OLI_Mark_Red_Alert());
    }
    if (failed)
      Show_Fastener_Message(c.messages, "%sNA-DE: Blechdicke tmax ≥ 30 mm: Nahtdicke a = %.*lf mm %s amin = %.*lf mm",
                            c.prefix, p.a_decimals, a, sign, p.b_decimals, 5.0);
    // A throat that fails 5 mm ends the minimum checks, so the caller does not go on to the weaker
    // 3 mm rule and report the same throat twice.
    return !failed;
  }
  if (t_max > 3.0 - EPS) {
    // For t_max = 16 mm this gives 4 - 0.5 = 3.5 mm. For 9 mm it gives 2.5 mm, where the general 3
    // mm minimum, checked afterwards, is the stricter one.
    const double a_min = std::sqrt(t_max) - 0.5;
    const bool failed = a < a_min - EPS;
    const Printed_Check p = Get_Printed_Check_GE(a, 1, a_min, 2, failed);
    const char *sign = Get_Printed_Sign_LE(a, p.a_decimals, a_min, p.b_decimals);
    if (Is_Line_Due(c, failed)) {
      Printf_OLI(c.out, "%s%sNA-DE: Blechdicke t" OLI_SUB "max" OLI_RST " " SYM_GE " 3 mm: Nahtdicke a = %.*lf mm %s a" OLI_SUB "min"
                        OLI_RST " = t" OLI_SUB "max" OLI_RST OLI_SUP "1/2" OLI_RST " - 0.5 = %.*lf mm", OLI_Line_Prefix, c.prefix,
                 p.a_decimals, a, sign, p.b_decimals, a_min);
      End_Check_Line(c, failed, Get_OLI_Mark_EC3_Condition());
    }
    if (failed) {
      // Set outside the print condition, so the flag is raised for a failing throat even when no
      // line was written.
      EC3_Rule_Note_Pending = 1;
      Show_Fastener_Message(c.messages, "%sNA-DE: Blechdicke tmax ≥ 3 mm: Nahtdicke a = %.*lf mm %s amin = %.*lf mm",
                            c.prefix, p.a_decimals, a, sign, p.b_decimals, a_min);
    }
  }
  // Reached also after a failure of the root formula, so the general minimum still runs: a = 2.8
  // mm with t_max = 16 mm fails both 3.5 mm and 3 mm and is reported for each.
  return true;
}

// Advisory check: it only prints, with no message and no result, so an oversized throat does not
// change what Check_Weld returns. A t_min near zero means no thickness is known and there is
// nothing to compare.
void Check_Max_Throat(const Weld_Check &c, double a, double t_min)
{
  if (t_min <= EPS) return;
  const double a_max = 0.7 * t_min;
  // Two thresholds: a line is forced only from 0.1 mm above the limit, while the mark changes from
  // 0.001 mm. For t_min = 10 mm, a_max is 7.0: a = 7.05 is silent by default but gets the alert
  // mark when all lines are asked for, and a = 7.2 is printed either way.
  const bool due = a > a_max + 0.1, above = a > a_max + EPS;
  if (!c.out || !(due || c.all)) return;
  const Printed_Check p = Get_Printed_Check_LE(a, 1, a_max, 1, above);
  Printf_OLI(c.out, "%s%sNahtdicke a = %.*lf mm %s a" OLI_SUB "max" OLI_RST " = 0.7%st" OLI_SUB "min" OLI_RST " = %.*lf mm", OLI_Line_Prefix,
             c.prefix, p.a_decimals, a, p.sign, OLI_Times_Sign, p.b_decimals, a_max);
  Printf_OLI(c.out, " (Schweisstechnik, s. DIN 18800)");
  End_Check_Line(c, above, Get_OLI_Mark_Blue_Alert());
}

// Smallest throat whatever the annex or plate thickness. A failure prints, sets the note flag and
// sends a message, but returns nothing, so Check_Weld's result does not show it.
void Check_General_Min_Throat(const Weld_Check &c, double a)
{
  const bool failed = a < 3.0 - EPS;
  const Printed_Check p = Get_Printed_Check_GE(a, 1, 3.0, 0, failed);
  if (Is_Line_Due(c, failed)) {
    Printf_OLI(c.out, "%s%sNahtdicke a = %.*lf mm %s a" OLI_SUB "min" OLI_RST " = %.*lf mm", OLI_Line_Prefix, c.prefix, p.a_decimals, a,
               p.sign, p.b_decimals, 3.0);
    End_Check_Line(c, failed, Get_OLI_Mark_EC3_Condition());
  }
  if (failed) {
    EC3_Rule_Note_Pending = 1;
    Show_Fastener_Message(c.messages, "%sNahtdicke a = %.*lf mm %s amin = %.*lf mm", c.prefix, p.a_decimals, a, p.sign, p.b_decimals, 3.0);
  }
}

// Runs the annex minimum, the maximum and the general minimum in that order. None of them feeds an
// error code back to Check_Weld. A throat below 0.1 mm counts as not entered and is skipped
// without a line.
void Check_Fillet_Throat(const Weld_Check &c, const Weld_Record *weld, double t1, double t2, int hollow)
{
  const double a = weld->A;
  if (a < 0.1) return;
  if (Is_NA_DE_Active()) {
    const double t_max = std::max(t1, t2);
    double t_min = std::min(t1, t2);
    // A missing plate must not set the maximum throat: with t1 = 0 and t2 = 12 the minimum would
    // be 0, so the given 12 mm is taken instead.
    if (t_min < NOT_GIVEN) t_min = t1 > NOT_GIVEN ? t1 : t2;
    const bool go_on = Check_NA_DE_Min_Throat(c, a, t_max);
    if (!hollow) Check_Max_Throat(c, a, t_min);
    // Tested only after the maximum throat has run, so that line still appears for a weld that
    // failed the 5 mm minimum.
    if (!go_on) return;
  }
  Check_General_Min_Throat(c, a);
}

// Partial-penetration butt welds: the throat must leave the unwelded root of EN 1993-1-8 4.7.2.
int Check_Partial_Butt(const Weld_Check &c, const Weld_Record *weld, double t1, double t2, int side)
{
  const double a = weld->A;
  // No throat entered is not a failure: the line says that nothing was checked and the result
  // stays 0.
  if (a < 0.1) {
    if (c.out) Printf_OLI(c.out, "%s%sNahtdicke a = 0  " SYM_ARROW "  kein Check\n", OLI_Line_Prefix, c.prefix);
    return 0;
  }
  const double angle = side == 2 ? 90.0 - weld->Angle : weld->Angle;
  const double s = std::fabs(std::sin(Deg_To_Rad(angle)));
  // The bound on the sine also prevents a division by zero in the next step.
  const bool bounded = s > 1e-6 && weld->Angle >= 0.1;   // parts in line: the second part does not limit
  // Thickness of the second part measured along the skew cut: t2 = 20 mm at 60° gives 20 / 0.866 =
  // 23.1 mm, at 90° it stays 20 mm.
  const double T2 = bounded ? std::fabs(t2) / s : 0.0;
  const double M = bounded ? std::max(t1, T2) : t1;
  if (M <= NOT_GIVEN) return 0;
  const bool first = t1 > NOT_GIVEN && weld->Angle < 0.1;
  const bool second = bounded && T2 > NOT_GIVEN;
  // The unwelded root deducted from the thickness is a fifth of it, but at least 3 mm for a weld
  // on both sides. That floor governs below 15 mm: t = 10 gives 3 mm two-sided and 2 mm one-sided.
  auto delta = [side](double t) { return side == 0 ? std::max(0.2 * t, 3.0) : 0.2 * t; };
  // v holds the thickness left after the deduction and dt the deduction itself, so v + dt gives
  // back the thickness for the printed line. Both must be updated together.
  double v = M, dt = 0.0;
  if (first && t1 - delta(t1) < v) {
    v = t1 - delta(t1);
    dt = delta(t1);
  }
  if (second && T2 - delta(T2) < v) {
    v = T2 - delta(T2);
    dt = delta(T2);
  }
  // A two-sided weld shares the remaining thickness between two throats. For t2 = 20 mm at 90° the
  // deduction is 4 mm, so the limit is 16 / 2 = 8 mm on each side, against 16 mm for a one-sided
  // weld.
  const double limit = side == 0 ? v / 2.0 : v;
  const bool failed = a > limit + EPS;
  // A maximum: a failing throat parts above the limit; the sign is that of the two figures.
  const Printed_Check p = Get_Printed_Check_LE(a, 1, limit, 1, failed);
  const char *sign = Get_Printed_Sign_GE(a, p.a_decimals, limit, p.b_decimals);
  if (Is_Line_Due(c, failed)) {
    Printf_OLI(c.out, side == 0 ? "%s%snicht durchgeschweißt: Nahtdicke a = %.*lf mm %s (t-" SYM_DELTA "t)/2 = %.*lf mm, t = %.1lf mm, "
                                  SYM_DELTA "t = %.1lf mm"
                                : "%s%snicht durchgeschweißt: Nahtdicke a = %.*lf mm %s t-" SYM_DELTA "t = %.*lf mm, t = %.1lf mm, "
                                  SYM_DELTA "t = %.1lf mm",
               OLI_Line_Prefix, c.prefix, p.a_decimals, a, sign, p.b_decimals, limit, v + dt, dt);
    End_Check_Line(c, failed, Get_OLI_Mark_Not_Ok());
  }
  if (failed)
    Show_Fastener_Message(c.messages, side == 0 ? "nicht durchgeschweißt: Nahtdicke a = %.*lf mm %s (t-Δt)/2 = %.*lf mm, t = %.1lf mm, Δt = %.1lf mm\n"
                                                : "nicht durchgeschweißt: Nahtdicke a = %.*lf mm %s t-Δt = %.*lf mm, t = %.1lf mm, Δt = %.1lf mm\n",
                          p.a_decimals, a, sign, p.b_decimals, limit, v + dt, dt);
  return failed;
}

// Begins the description without ending the line; Print_Weld adds the throat and the rest. Side 0
// means welded on both sides, 1 or 2 on one side, and a negative side leaves the wording out.
void Print_Weld_Title(const Weld_Record *weld, int side, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  switch (weld->Type) {
    case WELD_FILLET:
      Printf_OLI(out, "%sKehlnaht", P);
      if (side == 0) Printf_OLI(out, ", beidseitig");
      if (side == 1 || side == 2) Printf_OLI(out, ", einseitig");
      break;
    case WELD_SLOT:
      Printf_OLI(out, "%sSchlitznaht", P);
      Printf_OLI(out, ", Schlitzdurchmesser d = %.1lf mm", weld->Hole_D);
      if (weld->Hole_L > 0.001) Printf_OLI(out, ", Schlitzlänge l = %.1lf mm", weld->Hole_L);
      break;
    case WELD_BUTT:
      Printf_OLI(out, "%sStumpfnaht (", P);
      if (!weld->Full_Penetration) Printf_OLI(out, "nicht ");
      Printf_OLI(out, "durchgeschweißt");
      if (!weld->Full_Penetration && side >= 0) Printf_OLI(out, side == 0 ? ", beidseitig" : ", einseitig");
      Printf_OLI(out, ")");
      break;
    // Every type not handled above is described as a plug weld.
    default:
      Printf_OLI(out, "%sLochschweißung", P);
      Printf_OLI(out, ", Lochdurchmesser d = %.1lf mm", weld->Hole_D);
      if (weld->Hole_L > 0.001) Printf_OLI(out, ", Lochlänge l = %.1lf mm", weld->Hole_L);
      break;
  }
}

// Completes the line begun by the title and always ends it with a newline. A right angle is taken
// as the normal case and not mentioned; an angle below 0.1° is described as a butt joint.
void Print_Weld_Length_And_Angle(const Weld_Record *weld, int side, FILE *out)
{
  bool full_length_text = false;
  if (weld->L_w > 0.1) {
    Printf_OLI(out, ", Nahtlänge l" OLI_SUB "w" OLI_RST " = %.1lf mm", weld->L_w);
    if (weld->Type == WELD_FILLET && weld->Full_Length) {
      Printf_OLI(out, " (voll ausgeführt)");
      full_length_text = true;
    }
  }
  if (weld->Angle < 0.1) {
    Printf_OLI(out, ", Stoß");
  } else if (std::fabs(weld->Angle - 90.0) > 0.1) {
    const bool partial_butt = weld->Type == WELD_BUTT && !weld->Full_Penetration;
    // These variants already have a long text, so the angle moves to a new line, which needs the
    // line prefix again.
    if (partial_butt || full_length_text) Printf_OLI(out, ",\n%s", OLI_Line_Prefix);
    else Printf_OLI(out, ", ");
    Printf_OLI(out, "Öffnungswinkel " SYM_THETA_WELD " = %.0lf°", weld->Angle);
    // The opposite side of a two-sided weld opens at the supplementary angle: 60° is printed as
    // 60° / 120°.
    if (side == 0) Printf_OLI(out, " / %.0lf°", 180.0 - weld->Angle);
  }
  Printf_OLI(out, "\n");
}

// The throat at the contact point is the effective throat less the share of the penetration along
// the bisector of the opening angle. With a = 6 and e = 2 at 90°, a' = 6 - 2 · 0.707 = 4.6 mm. At
// 60°, a' = 4.3 mm on one side and a'' = 6 - 2 · 0.5 = 5.0 mm on the other.
void Print_Weld_Penetration(const Weld_Record *weld, int side, FILE *out)
{
  const double a = weld->A, e = weld->Penetration;
  const double a_1 = a - e * std::cos(Deg_To_Rad(weld->Angle / 2.0));
  const double a_2 = a - e * std::cos(Deg_To_Rad((180.0 - weld->Angle) / 2.0));
  const bool skew = std::fabs(weld->Angle - 90.0) > 0.1;
  Printf_OLI(out, "%sEinbrandtiefe e = %.1lf mm  " SYM_ARROW "  Nahtdicke im Kontaktpunkt", OLI_Line_Prefix, e);
  // At a right angle both sides give the same figure, so one value is enough whatever the side.
  if (!skew || side == 0 || side == 1) Printf_OLI(out, " a' = %.1lf mm", a_1);
  if (skew && side == 0) {
    Printf_OLI(out, " (links), ");
    Printf_OLI(out, " a'' = %.1lf mm", a_2);
    Printf_OLI(out, " (rechts)");
  }
  if (skew && side == 2) Printf_OLI(out, " a'' = %.1lf mm", a_2);
  Printf_OLI(out, "\n");
}

}  // namespace

// Clears every field and sets a right angle, since a zero angle would mean parts in line. Returns
// the pointer it was given, so that callers can test for null in the same expression. The memset
// requires the record to remain plain data.
Weld_Record *Init_Weld(Weld_Record *weld)
{
  if (!weld) return weld;
  memset(weld, 0, sizeof *weld);
  weld->Angle = 90.0;
  return weld;
}

// Starting values for a new weld: a 4 mm fillet at right angles, executed at full size over its
// length. Does nothing on null.
void Set_Weld_Defaults(Weld_Record *weld)
{
  if (!Init_Weld(weld)) return;
  weld->Type = WELD_FILLET;
  weld->A = 4.0;
  weld->Angle = 90.0;
  weld->Full_Length = 1;
  Get_NAD_EC3();   // loads the default national-annex set on first use
}

// With a null source the target is left in its initial state rather than unchanged. The two
// pointers must refer to different records, because the target is cleared before the copy.
void Copy_Weld(const Weld_Record *src, Weld_Record *dst)
{
  if (!Init_Weld(dst) || !src) return;
  *dst = *src;
}

// Returns 1 for equal and 0 for different, and also 0 when either pointer is null, even if both
// are. Sizes and angles may differ by up to 0.01, so throats of 4.0 and 4.005 mm count as equal.
int Compare_Weld(const Weld_Record *a, const Weld_Record *b)
{
  if (!a || !b) return 0;
  if (a->Type != b->Type || a->Full_Penetration != b->Full_Penetration || a->Full_Length != b->Full_Length) return 0;
  const double da[] = {a->A, a->Penetration, a->L_w, a->Angle, a->Hole_D, a->Hole_L};
  const double db[] = {b->A, b->Penetration, b->L_w, b->Angle, b->Hole_D, b->Hole_L};
  // The bound is the length of both arrays; a size added to the comparison must go into both at
  // the same position and raise it.
  for (int i = 0; i < 6; ++i)
    if (std::fabs(da[i] - db[i]) > 0.01) return 0;
  return 1;
}

// Returns 0 on success and 1 on a null argument or a failed write. The order of values is the file
// format and must match Read_Weld; the literal 0 fills the place of the value that Read_Weld reads
// and drops.
int Write_Weld(FILE *file, const Weld_Record *weld)
{
  if (!file || !weld) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  // The version goes first because Read_Weld needs it to know which values follow.
  if (io->fprintf(file, " %d\n", WELD_VERSION) < 0) return 1;
  return io->fprintf(file, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", weld->Type, weld->A, weld->Hole_D, weld->Hole_L,
                     weld->Full_Penetration, 0, weld->Angle, weld->L_w, weld->Full_Length, weld->Penetration) < 0
             ? 1
             : 0;
}

// The angle between the welded parts in degrees: 0 (in line) to 180.
const Value_Range Weld_Angle_Range = {0.0, 180.0, 0, "°"};

// Returns nonzero on failure, possibly with the fields read so far already overwritten. Older
// blocks are shorter: version 0 ends at the angle, version 1 at the full-length flag, and version
// 2 adds the penetration. New values therefore belong at the end, behind a further version test.
int Read_Weld(FILE *file, Weld_Record *weld)
{
  if (!file || !weld) return 1;
  int version = 0, dropped = 0;
  if (Read_Int_Token_Named(file, &version, "Version der Schweißnaht") ||
      !Check_Block_Version(file, version, WELD_VERSION, Data_Kind_Input, "der Schweißnaht"))
    return 1;
  // A weld of another type would pass no check and print no title: the type is one of the four.
  // Sizes are never negative; the angle between the parts lies between 0° (in line) and 180°.
  if (Read_Code_Token(file, &weld->Type, "Schweißnaht: Nahtart", {WELD_FILLET, WELD_SLOT, WELD_BUTT, WELD_PLUG},
                      "0 = Kehlnaht, 1 = Schlitznaht, 2 = Stumpfnaht, 3 = Lochschweißung") ||
      Read_Double_Token_Field(file, &weld->A, "Schweißnaht: Nahtdicke a", Fastener_Length_Range) ||
      Read_Double_Token_Field(file, &weld->Hole_D, "Schweißnaht: Lochdurchmesser d", Fastener_Length_Range) ||
      Read_Double_Token_Field(file, &weld->Hole_L, "Schweißnaht: Lochlänge l", Fastener_Length_Range) ||
      Read_Flag_Token(file, &weld->Full_Penetration, "Schweißnaht: voll durchgeschweißt") ||
      Read_Int_Token_Named(file, &dropped, "Schweißnaht: unbenutzter Wert") ||
      Read_Double_Token_Field(file, &weld->Angle, "Schweißnaht: Winkel", Weld_Angle_Range))
    return 1;
  // Set before the version branches, so that blocks of versions 0 and 1, which have no
  // penetration, do not keep an old value from the record.
  weld->Penetration = 0.0;
  if (version == 0) {
    weld->L_w = 0.0;
    weld->Full_Length = 0;
    return 0;
  }
  if (Read_Double_Token_Field(file, &weld->L_w, "Schweißnaht: Nahtlänge l_w", Fastener_Length_Range) ||
      Read_Flag_Token(file, &weld->Full_Length, "Schweißnaht: volle Nahtlänge"))
    return 1;
  if (version == 1) return 0;
  return Read_Double_Token_Field(file, &weld->Penetration, "Schweißnaht: Einbrandtiefe e", Fastener_Length_Range);
}

// Returns the length in mm and writes one line if out is given. The weld pointer must not be null.
// For a plug weld, Check_Weld should run first, because it may raise the hole length that is
// returned here.
double Calc_Weld_Effective_Length(const Weld_Record *weld, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  if (weld->Type == WELD_SLOT) {
    // Two straight sides between the rounded ends: l = 60 and d = 20 give 2 · 40 = 80 mm. Nothing
    // is left when l equals d, a case Check_Weld reports as an error.
    const double l_eff = 2.0 * (weld->Hole_L - weld->Hole_D);
    if (out) Printf_OLI(out, "%swirksame Nahtlänge l" OLI_SUB "eff" OLI_RST " = 2%s(l-d) = %.1lf mm\n", P, OLI_Times_Sign, l_eff);
    return l_eff;
  }
  if (weld->Type == WELD_PLUG) {
    if (out) Printf_OLI(out, "%swirksame Nahtlänge l" OLI_SUB "eff" OLI_RST " = l = %.1lf mm\n", P, weld->Hole_L);
    return weld->Hole_L;
  }
  // Zero stands for no length entered; Check_Weld_Effective_Length skips such a weld instead of
  // calling it too short.
  if (weld->L_w <= 0.001) return 0.0;
  // End craters: a fillet weld not executed at full size loses 2a (EN 1993-1-8 4.5.1(2)).
  if (weld->Type == WELD_FILLET && !weld->Full_Length) {
    // For l_w = 100 mm and a = 5 mm, 90 mm remain.
    const double l_eff = weld->L_w - 2.0 * weld->A;
    if (out) Printf_OLI(out, "%swirksame Nahtlänge l" OLI_SUB "eff" OLI_RST " = l" OLI_SUB "w" OLI_RST "-2%sa = %.1lf mm\n", P,
                        OLI_Times_Sign, l_eff);
    return l_eff;
  }
  if (out) Printf_OLI(out, "%swirksame Nahtlänge l" OLI_SUB "eff" OLI_RST " = l" OLI_SUB "w" OLI_RST " = %.1lf mm\n", P, weld->L_w);
  return weld->L_w;
}

// Returns 1 when a fillet or partial-penetration butt weld is too short to carry load, otherwise
// 0. The result does not depend on out or all, which only decide which lines are printed.
int Check_Weld_Effective_Length(int type, int full_penetration, double a, double l_eff, FILE *out, const char *prefix,
                                int all)
{
  const bool applies = type == WELD_FILLET || (type == WELD_BUTT && !full_penetration);
  if (l_eff < 0.001 || !applies) return 0;
  if (!prefix) prefix = "";
  // Both comparisons are strict, so exactly 30 mm or 6a is enough. The 6a rule governs for throats
  // above 5 mm: a = 6 requires 36 mm, while a = 4 gives 24 mm and leaves 30 mm decisive.
  const bool short30 = l_eff < 30.0;
  const bool short6a = l_eff < 6.0 * a;
  // Writes to out without testing it; the paths that lead here have checked it first.
  auto tail = [out](bool failed) {
    if (failed) Printf_OLI(out, "  " SYM_ARROW "  statisch nicht wirksam %s", Get_OLI_Mark_Blue_Alert());
    else Printf_OLI(out, "  %s", Get_OLI_Mark_Ok());
    Printf_OLI(out, "\n");
  };
  // Both are minima: a short weld parts its figures below the limit; the sign is that of the figures.
  auto line = [&](const std::string &limit_name, double limit, int limit_decimals, bool short_weld) {
    const Printed_Check p = Get_Printed_Check_GE(l_eff, 1, limit, limit_decimals, short_weld);
    Printf_OLI(out, "%s%swirksame Nahtlänge l" OLI_SUB "eff" OLI_RST " = %.*lf mm %s %s%.*lf mm", OLI_Line_Prefix, prefix, p.a_decimals,
               l_eff, Get_Printed_Sign_LE(l_eff, p.a_decimals, limit, p.b_decimals), limit_name.c_str(), p.b_decimals, limit);
    tail(short_weld);
  };
  auto line_6a = [&]() { line(std::string("6") + OLI_Times_Sign + "a = ", 6.0 * a, 1, short6a); };
  // EN 1993-1-8 4.5.1(6): a weld shorter than 30 mm or 6a carries no load.
  if (!short30 && !all) {
    // From 30 mm on, only the 6a rule can fail, so its line alone is printed: l_eff = 32 with a =
    // 6 falls short of 36.
    if (!short6a) return 0;
    if (out) line_6a();
    return 1;
  }
  if (!out) return short30 || short6a;
  line("", 30.0, 0, short30);
  // Without all lines, a 6a check that passed is left out: l_eff = 25 with a = 4 prints the 30 mm
  // line only, whereas l_eff = 20 fails 24 mm as well and prints both.
  if (short30 && !short6a && !all) return 1;
  line_6a();
  return short30 || short6a;
}

// Returns 1 for a plate that is too thin, a partial butt throat that is too large or a slot that
// is too short. Fillet throat failures are reported but not returned. The record is not read-only:
// the angle and a plug weld's hole length may be corrected, so lengths and descriptions should be
// taken from it afterwards.
int Check_Weld(Weld_Record *weld, double t1, double t2, int side, int hollow, FILE *out, int messages,
               const char *prefix, int all)
{
  if (!weld) return 0;
  const Weld_Check c{out, messages, prefix ? prefix : "", all};
  // A hollow section is treated as welded from one side, whatever the caller passed.
  if (hollow) side = 1;
  if (weld->Type == WELD_SLOT || weld->Type == WELD_PLUG) weld->Angle = 90.0;
  // A fillet weld needs an angle between its parts, so a joint in line is turned into a right
  // angle.
  if (weld->Type == WELD_FILLET && weld->Angle < 0.1) weld->Angle = 90.0;
  int err = 0;
  if (!hollow) {
    err |= Check_Plate_Thickness(c, t1, 1);
    err |= Check_Plate_Thickness(c, t2, 2);
  } else {
    Print_Hollow_Thicknesses(c, t1, t2);
  }
  switch (weld->Type) {
    case WELD_FILLET:
      Check_Fillet_Throat(c, weld, t1, t2, hollow);
      break;
    case WELD_BUTT:
      if (!weld->Full_Penetration) err |= Check_Partial_Butt(c, weld, t1, t2, side);
      break;
    case WELD_SLOT:
      // The tolerance works against the weld here: a slot as long as it is wide has no straight
      // sides, and its effective length 2(l-d) would be zero.
      if (weld->Hole_L < weld->Hole_D + EPS) {
        if (out) Printf_OLI(out, "%s%sLochlänge l = %.1lf mm " SYM_LE " Schlitzdurchmesser d\n", OLI_Line_Prefix, c.prefix,
                            weld->Hole_L);
        err = 1;
      }
      break;
    case WELD_PLUG:
      if (weld->Hole_L < weld->Hole_D) {
        if (out) Printf_OLI(out, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  " SYM_ARROW "  l = d\n", OLI_Line_Prefix,
                            c.prefix, weld->Hole_L);
        // Corrected rather than rejected: a hole cannot be shorter than its diameter, so l = 15
        // with d = 20 becomes 20, and err stays as it was.
        weld->Hole_L = weld->Hole_D;
      } else if (out && all) {
        Printf_OLI(out, "%s%sLochlänge l = %.1lf mm " SYM_GE " Lochdurchmesser d  %s\n", OLI_Line_Prefix, c.prefix,
                   weld->Hole_L, Get_OLI_Mark_Ok());
      }
      break;
    default:
      break;
  }
  return err;
}

// Puts the description together from the title, the throat, the length and angle, and for fillets
// the penetration line. Mode 2 leaves out slot and plug welds altogether.
void Print_Weld(const Weld_Record *weld, int side, int no_penetration_line, FILE *out, int mode)
{
  if (!out || !weld) return;
  const bool slot_or_plug = weld->Type == WELD_SLOT || weld->Type == WELD_PLUG;
  if (mode == 2 && slot_or_plug) return;
  Print_Weld_Title(weld, side, out);
  const bool full_butt = weld->Type == WELD_BUTT && weld->Full_Penetration;
  // A full-penetration butt weld is described without a throat figure.
  if (!full_butt) {
    Printf_OLI(out, ", ");
    if (weld->Type == WELD_PLUG) Printf_OLI(out, "Dicke der Lochschweißung a = %.1lf mm", weld->A);
    else {
      if (weld->Type == WELD_FILLET && weld->Penetration > 0.1) Printf_OLI(out, "wirks. ");
      Printf_OLI(out, "Nahtdicke a = %.1lf mm", weld->A);
    }
  }
  // Slot and plug welds end here: their hole sizes are already in the title, and weld length and
  // angle do not apply to them.
  if (slot_or_plug) {
    Printf_OLI(out, "\n");
    return;
  }
  Print_Weld_Length_And_Angle(weld, side, out);
  if (weld->Type == WELD_FILLET && weld->Penetration > 0.1 && !no_penetration_line) Print_Weld_Penetration(weld, side, out);
}
