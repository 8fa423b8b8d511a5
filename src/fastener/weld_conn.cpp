// Weld-connection record: defaults, copy, input check (EN 1993-1-8 4.3 to 4.5, 4.7), data-file block
// (version 6 with the conversions of older blocks) and the printed input of the connection.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include "base/datafile.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "fastener/fastener_util.h"
#include "fastener/weld_conn.h"

namespace {

// One absolute tolerance for quantities of different units: millimetres in the hole and throat
// checks, degrees in the butt weld's angle test, N, N·m, N/m and N/mm² in the printouts. Changing
// it for one use shifts the others too.
constexpr double EPS = 0.001;

// Fields of the block are named in a refusal after the record they belong to.
#define WC_FIELD "Schweißverbindung: "

bool Is_Partial_Butt(const Weld_Record &w) { return w.Type == WELD_BUTT && !w.Full_Penetration; }

// Full-penetration butt welds carry the plate: their effective throat is the plate thickness (4.7.1).
void Set_Butt_Throat(Weld_Conn_Record *rec, FILE *out, int all)
{
  // Overwrites Weld.A with a value derived from the plates; Check_Weld_Conn keeps the entered
  // throat and puts it back on its way out.
  const double t1 = rec->Plate_1.T, t2 = rec->Plate_2.T;
  if (rec->Weld.Angle >= EPS) {
    // With welds on both sides each takes half the plate, while the printed line gives the sum: t2
    // = 12 mm stores A = 6 and prints 12.0 mm. With one weld A is the full 12.
    rec->Weld.A = rec->Side == 0 ? t2 / 2.0 : t2;
    if (out && all) Printf_OLI(out, "%swirksame Nahtdicke a = t" OLI_SUB "2" OLI_RST " = %.1lf mm\n", OLI_Line_Prefix, t2);
  } else {
    // For parts in line the thinner plate governs and Side plays no part: t1 = 10 and t2 = 8 give
    // A = 8.
    rec->Weld.A = std::min(t1, t2);
    if (out && all)
      Printf_OLI(out, "%swirksame Nahtdicke a = min(t" OLI_SUB "1" OLI_RST ",t" OLI_SUB "2" OLI_RST ") = %.1lf mm\n", OLI_Line_Prefix,
                 rec->Weld.A);
  }
}

// Deep penetration counts only up to the contact point of the throat with the plates.
void Limit_Penetration(Weld_Conn_Record *rec)
{
  Weld_Record &w = rec->Weld;
  const double a = w.A;
  // An angle below 0.1 stands for a right angle. It has to be replaced here because
  // Check_Weld_Conn sets Angle to 90 only after this call, and not at all when the weld checks are
  // skipped.
  const double theta = (w.Angle < 0.1 ? 90.0 : w.Angle) * M_PI / 180.0;
  // With the angle pairs passed below, the difference reduces to a / (2 cos(half)). For theta =
  // 90° both calls give 0.707 a, so a = 5 mm yields 3.54 mm; for theta = 60° the first call gives
  // 0.577 a and the second a itself.
  auto contact = [a](double half, double opposite) {
    const double c = std::cos(half);
    const double s = std::sin(opposite);
    // A cosine or sine of practically zero drops its term instead of dividing by it. At theta =
    // 180° both terms vanish, the result is 0, and the 0.1 threshold below then discards it as a
    // limit.
    const double first = std::fabs(c) < 1e-12 ? 0.0 : a / c;
    const double second = std::fabs(s) < 1e-12 ? 0.0 : a * std::sin(half) / s;
    return first - second;
  };
  // Starts from the entered value and can only become smaller. Example with theta = 90°, a = 5, t2
  // = 10, two welds and an entry of 4 mm: e1 = 3.54 reduces it to 3.54, e2 = 3.5 to 3.5, and e3 =
  // 3.54 changes nothing.
  double e = w.Penetration;
  const double e1 = contact(theta / 2.0, M_PI - theta);
  // A limit of 0.1 mm or less is not applied, so a missing throat (a = 0) leaves the entered
  // penetration as it is instead of reducing it to zero.
  if (e1 > 0.1 && e1 < e) e = e1;
  if (rec->Side == 0) {
    const double t2 = rec->Plate_2.T;
    // Two welds penetrate plate 2 from opposite faces, so an unfused core of 0.2 t2, but at least
    // 3 mm, is kept and the rest shared. t2 = 20 gives (20 - 4) / 2 = 8 mm; up to t2 = 3.2 mm the
    // limit is too small to be applied.
    const double e2 = (t2 - std::max(0.2 * t2, 3.0)) / 2.0;
    const double e3 = contact((M_PI - theta) / 2.0, theta);
    if (e2 > 0.1 && e2 < e) e = e2;
    if (e3 > 0.1 && e3 < e) e = e3;
  }
  // The reduced value stays in the record after the check, unlike the throat, which
  // Check_Weld_Conn restores. Repeating the call with the same throat, angle and plates changes
  // nothing more.
  w.Penetration = e;
}

// Side as Check_Weld is to see it. A single fillet or partial butt weld under plate forces counts
// as one of a pair (0) unless the eccentric option is set; line forces, stresses and the other
// weld types keep the stored Side. The record itself is not changed.
int Get_Working_Side(const Weld_Conn_Record *rec)
{
  const Weld_Record &w = rec->Weld;
  const bool two_sided_kind = w.Type == WELD_FILLET || Is_Partial_Butt(w);
  if (rec->Load_Kind == 0 && two_sided_kind && (rec->Side == 1 || rec->Side == 2) && !(rec->Options & WC_OPT_ECCENTRIC))
    return 0;
  return rec->Side;
}

// Closes a list line that the caller has left open without a newline, so each caller prints its
// text first and ends with this call.
void End_Line(FILE *out, bool failed)
{
  Printf_OLI(out, "  %s\n", failed ? Get_OLI_Mark_Not_Ok() : Get_OLI_Mark_Ok());
}

// A slot's or plug's hole diameter d against its least d_req, the formula text naming it: the list
// line (with all, also where it holds) and, where it fails, the box with the line's figures and
// sign. A minimum: a failing d parts below d_req; the sign is that of the two figures. 1 where it fails.
int Check_Hole_Diameter(FILE *out, int messages, int all, double d, double d_req, const char *formula)
{
  // The minimum may be missed by up to EPS: for a required 40 mm, 39.9995 still passes and 39.99
  // fails.
  const bool failed = d < d_req - EPS;
  const Printed_Check c = Get_Printed_Check_GE(d, 1, d_req, 1, failed);
  const char *sign = Get_Printed_Sign_LE(d, c.a_decimals, d_req, c.b_decimals);
  if (out && (failed || all)) {
    Printf_OLI(out, "%sLochdurchmesser d = %.*lf mm %s %s = %.*lf mm", OLI_Line_Prefix, c.a_decimals, d, sign, formula, c.b_decimals,
               d_req);
    End_Line(out, failed);
  }
  // The message does not depend on out, so a failure is also passed on when no list is printed.
  if (failed)
    Show_Fastener_Message(messages, "Lochdurchmesser d = %.*lf mm %s erf d = %.*lf mm", c.a_decimals, d, sign, c.b_decimals, d_req);
  return failed ? 1 : 0;
}

// Slot and plug welds, EN 1993-1-8 4.3.4 and 4.3.5, in the plate of thickness t = t1.
int Check_Slot_And_Plug(const Weld_Conn_Record *rec, FILE *out, int messages, int all)
{
  const Weld_Record &w = rec->Weld;
  // Only plate 1 enters these checks; plate 2 has no influence on the hole or on the thickness of
  // the plug weld.
  const double t = rec->Plate_1.T, d = w.Hole_D, a = w.A;
  const char *P = OLI_Line_Prefix;
  int err = 0;
  if (w.Type == WELD_SLOT) {
    // The slot width must reach four plate thicknesses: t = 10 mm needs d = 40 mm. For a plug weld
    // the branch below asks for t + 8, here 18 mm.
    err |= Check_Hole_Diameter(out, messages, all, d, 4.0 * t, (std::string("4") + OLI_Times_Sign + "t").c_str());
  } else {
    err |= Check_Hole_Diameter(out, messages, all, d, t + 8.0, "8 mm + t");
    // Up to 16 mm the hole has to be filled exactly, so a throat above t is refused just like one
    // below it. Beyond 16 mm there is only a minimum.
    if (t <= 16.0) {
      const bool wrong = std::fabs(a - t) > EPS;
      // a must equal t: a throat off by more than EPS prints apart from t.
      const int d_a = Get_OLI_Check_Sign_Decimals(a, t, 1.0, 1, EPS);
      if (out && (wrong || all)) {
        Printf_OLI(out, "%sDicke der Lochschweißung für t " SYM_LE " 16 mm:  a = %.*lf mm %s t = %.*lf mm", P, d_a, a,
                   wrong ? "!=" : "=", d_a, t);
        End_Line(out, wrong);
      }
      if (wrong) Show_Fastener_Message(messages, "Dicke der Lochschweißung a = %.*lf mm != erf a = %.*lf mm", d_a, a, d_a, t);
      err |= wrong;
    } else {
      // The 16 mm floor governs up to t = 32 mm, where t/2 reaches the same value: t = 20 needs 16
      // mm, t = 40 needs 20 mm. The two printed texts therefore split at 32.
      const double a_req = std::max(t / 2.0, 16.0);
      const bool thin = a < a_req - EPS;
      const Printed_Check c = Get_Printed_Check_GE(a, 1, a_req, 1, thin);
      if (out && (thin || all)) {
        if (t <= 32.0)
          Printf_OLI(out, "%sDicke der Lochschweißung für t > 16 mm:  a = %.*lf mm %s %.*lf mm", P, c.a_decimals, a, c.sign,
                     c.b_decimals, a_req);
        else
          Printf_OLI(out, "%sDicke der Lochschweißung für t > 32 mm:  a = %.*lf mm %s t/2 = %.*lf mm", P, c.a_decimals, a, c.sign,
                     c.b_decimals, a_req);
        End_Line(out, thin);
      }
      if (thin)
        Show_Fastener_Message(messages, "Dicke der Lochschweißung a = %.*lf mm %s erf a = %.*lf mm", c.a_decimals, a, c.sign,
                              c.b_decimals, a_req);
      err |= thin;
    }
  }
  // Slot and plug welds carry shear only (4.3.4(1)).
  if (out && (std::fabs(rec->N) > EPS || std::fabs(rec->M_Par) > EPS || std::fabs(rec->M_Perp) > EPS)) {
    // A notice only: it appears regardless of all, does not set err, and leaves N and the moments
    // in the record as entered.
    Printf_OLI(out, w.Type == WELD_SLOT ? "%sSchlitznähte können nur Schubkräfte V" OLI_SUB "Ed" OLI_RST " übertragen"
                                        : "%sEine Lochschweißung kann nur Schubkräfte V" OLI_SUB "Ed" OLI_RST " übertragen", P);
    Printf_OLI(out, ",  N" OLI_SUB "Ed" OLI_RST " und M" OLI_SUB "Ed" OLI_RST " werden ignoriert\n");
  }
  return err;
}

// Printed load values of the connection; values up to 0.001 are left out.
void Print_Plate_Forces(const Weld_Conn_Record *rec, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  const char *s = OLI_Perpendicular_Sign, *p = OLI_Parallel_Sign;
  Printf_OLI(out, "%sBemessungsschnittgrößen im Anschlussblech 2", P);
  Printf_OLI(out, rec->Side == 0 ? " (gesamt)\n" : "\n");
  Add_OLI_Para_Indent(0.3);
  // Forces are held in N and moments in N·m, so the factor 0.001 gives kN and kNm. The sign is
  // kept in the output; only the test for leaving a value out uses the magnitude.
  if (std::fabs(rec->N) > EPS) Printf_OLI(out, "%sNormalkraft  N" OLI_SUB "Ed" OLI_RST " = %.2lf kN\n", P, rec->N * 0.001);
  if (std::fabs(rec->M_Par) > EPS)
    Printf_OLI(out, "%sBiegemoment parallel zur Nahtachse  M" OLI_SUB "%s,Ed" OLI_RST " = %.2lf kNm\n", P, p, rec->M_Par * 0.001);
  if (std::fabs(rec->M_Perp) > EPS)
    Printf_OLI(out, "%sBiegemoment senkrecht zur Nahtachse  M" OLI_SUB "%s,Ed" OLI_RST " = %.2lf kNm\n", P, s, rec->M_Perp * 0.001);
  if (std::fabs(rec->V_Par) > EPS)
    Printf_OLI(out, "%sQuerkraft parallel zur Nahtachse  V" OLI_SUB "%s,Ed" OLI_RST " = %.2lf kN\n", P, p, rec->V_Par * 0.001);
  if (std::fabs(rec->V_Perp) > EPS)
    Printf_OLI(out, "%sQuerkraft senkrecht zur Nahtachse  V" OLI_SUB "%s,Ed" OLI_RST " = %.2lf kN\n", P, s, rec->V_Perp * 0.001);
  const bool one_weld = rec->Side == 1 || rec->Side == 2;
  // The remark on one-sided welds matters only for N and the moment about the weld axis; with
  // shear or M_Perp alone it is left out.
  if (one_weld && (std::fabs(rec->N) > EPS || std::fabs(rec->M_Par) > EPS)) {
    const bool eccentric = (rec->Options & WC_OPT_DIRECTIONAL) && (rec->Options & WC_OPT_ECCENTRIC);
    if (eccentric)
      Printf_OLI(out, "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer Belastung berücksichtigen\n", P,
                 rec->Side == 1 ? "links" : "rechts");
    else
      Printf_OLI(out, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n", P,
                 rec->Side == 1 ? "linke" : "rechte");
  }
  Add_OLI_Para_Indent(-0.3);
}

// Prints the input of load kind 1. With a known weld length the line forces are turned into
// totals, otherwise they are shown per centimetre; the directional method lists three components,
// the simplified one the single resultant F_w_Ed.
void Print_Line_Forces(const Weld_Conn_Record *rec, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  const char *s = OLI_Perpendicular_Sign, *p = OLI_Parallel_Sign;
  const Weld_Record &w = rec->Weld;
  const bool total = (w.Type == WELD_FILLET || w.Type == WELD_BUTT) && w.L_w > 0.1;
  // A fillet weld not executed at full size up to its ends loses one throat at each end. L_w = 200
  // and a = 5 leave 190 mm, so 500000 N/m prints as 500000 x 190 x 1e-6 = 95 kN; without a length
  // it prints as 5 kN/cm.
  const double l_eff = w.Type == WELD_FILLET && !w.Full_Length ? w.L_w - 2.0 * w.A : w.L_w;
  // Totals in kN (N/m x mm x 1e-6) or line forces in kN/cm (N/m x 1e-5).
  const double factor = total ? l_eff * 1e-6 : 1e-5;
  const char *unit = total ? "kN" : "kN/cm";
  if (rec->Options & WC_OPT_DIRECTIONAL) {
    Printf_OLI(out, "%sBemessungskräfte in der Schweißnaht", P);
    Printf_OLI(out, rec->Side == 0 ? " (gesamt)\n" : "\n");
    Add_OLI_Para_Indent(0.3);
    if (std::fabs(rec->F_Sigma_Perp) > EPS)
      Printf_OLI(out, "%ssenkrecht zur Schweißnahtebene  F" OLI_SUB "Ed" OLI_RST "(" SYM_SIGMA OLI_SUB "%s" OLI_RST ") = %.2lf %s\n", P, s,
                 rec->F_Sigma_Perp * factor, unit);
    if (std::fabs(rec->F_Tau_Perp) > EPS)
      Printf_OLI(out, "%ssenkrecht zur Schweißnahtachse " OLI_SMALL "(in der Schweißnahtebene)" OLI_RST "  F" OLI_SUB "Ed" OLI_RST "("
                      SYM_TAU OLI_SUB "%s" OLI_RST ") = %.2lf %s\n", P, s, rec->F_Tau_Perp * factor, unit);
    if (std::fabs(rec->F_Tau_Par) > EPS)
      Printf_OLI(out, "%sparallel zur Schweißnahtachse " OLI_SMALL "(in der Schweißnahtebene)" OLI_RST "  F" OLI_SUB "Ed" OLI_RST "("
                      SYM_TAU OLI_SUB "%s" OLI_RST ") = %.2lf %s\n", P, p, rec->F_Tau_Par * factor, unit);
    Add_OLI_Para_Indent(-0.3);
  } else {
    Printf_OLI(out, "%sBemessungskraft in der Schweißnaht", P);
    if (rec->Side == 0) Printf_OLI(out, " (gesamt)");
    Printf_OLI(out, "  F" OLI_SUB "w,Ed" OLI_RST " = %.2lf %s\n", rec->F_w_Ed * factor, unit);
  }
}

// Prints the input of load kind 2, already in N/mm², hence without a factor. The directional
// heading appears even if all three components are left out, whereas the simplified line is
// dropped as a whole when its stress is not above EPS.
void Print_Stresses(const Weld_Conn_Record *rec, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  const char *s = OLI_Perpendicular_Sign, *p = OLI_Parallel_Sign;
  if (rec->Options & WC_OPT_DIRECTIONAL) {
    Printf_OLI(out, "%sBemessungsspannungen in der Schweißnaht", P);
    Printf_OLI(out, rec->Side == 0 ? " (gesamt)\n" : "\n");
    Add_OLI_Para_Indent(0.3);
    if (std::fabs(rec->Sigma_Perp) > EPS)
      Printf_OLI(out, "%ssenkrecht zur Schweißnahtebene  " SYM_SIGMA OLI_SUB "%s,Ed" OLI_RST " = %.2lf N/mm²\n", P, s, rec->Sigma_Perp);
    if (std::fabs(rec->Tau_Perp) > EPS)
      Printf_OLI(out, "%ssenkrecht zur Schweißnahtachse " OLI_SMALL "(in der Schweißnahtebene)" OLI_RST "  " SYM_TAU OLI_SUB "%s,Ed" OLI_RST
                      " = %.2lf N/mm²\n", P, s, rec->Tau_Perp);
    if (std::fabs(rec->Tau_Par) > EPS)
      Printf_OLI(out, "%sparallel zur Schweißnahtachse " OLI_SMALL "(in der Schweißnahtebene)" OLI_RST "  " SYM_TAU OLI_SUB "%s,Ed" OLI_RST
                      " = %.2lf N/mm²\n", P, p, rec->Tau_Par);
    Add_OLI_Para_Indent(-0.3);
  } else if (rec->Sigma_w_Ed > EPS) {
    Printf_OLI(out, "%sBemessungsspannung in der Schweißnaht", P);
    if (rec->Side == 0) Printf_OLI(out, " (gesamt)");
    Printf_OLI(out, "  " SYM_SIGMA OLI_SUB "w,Ed" OLI_RST " = %.2lf N/mm²\n", rec->Sigma_w_Ed);
  }
}

void Print_Weld_Conn_Plates(const Weld_Conn_Record *rec, FILE *out, int level)
{
  const char *P = OLI_Line_Prefix;
  // With Material_Once the plates are printed with different flags and a single material entry
  // follows at the end, taken from plate 1. Set it only where both plates share that material.
  const int flags = rec->Material_Once ? 0x40 : 0x41;
  // Slot and plug welds show one plate without an index, matching the checks, which use plate 1
  // only.
  const bool slot_or_plug = rec->Weld.Type == WELD_SLOT || rec->Weld.Type == WELD_PLUG;
  Printf_OLI(out, slot_or_plug ? "%s" OLI_HEAD "Anschlussblech\n" : "%s" OLI_HEAD "Anschlussbleche\n", P);
  Add_OLI_Para_Indent(0.3);
  Printf_OLI(out, "%sBlech 1 mit ", P);
  Print_Plate(&rec->Plate_1, out, flags, level, slot_or_plug ? "" : "1");
  if (!slot_or_plug) {
    Printf_OLI(out, "%sBlech 2 mit ", P);
    Print_Plate(&rec->Plate_2, out, flags, level, "2");
    if (rec->Weld.Type == WELD_FILLET && rec->Packing) {
      Printf_OLI(out, "%sFutterblech mit ", P);
      Printf_OLI(out, "Dicke t" OLI_SUB "p" OLI_RST " = %.1lf mm\n", rec->T_Packing);
    }
  }
  if (rec->Material_Once) Print_Material_By_Thickness(&rec->Plate_1.Material, out, 0, level, "");
  Add_OLI_Para_Indent(-0.3);
}

// A line force of the block with the name its refusal gives.
struct Line_Force {
  // Points into the record being read, so the conversion of older blocks can double the value in
  // place.
  double *value;
  const char *field;
};

// Line forces of older blocks that stay finite when doubled (N/m).
const Value_Range Doubled_Line_Force_Range = {-DBL_MAX / 2.0, DBL_MAX / 2.0, 0, "N/m"};

// Everything after the version, completed by version; each field is refused with its line and name
// when it is no number or lies outside what it can take.
int Read_Weld_Conn_Body(FILE *file, Weld_Conn_Record *rec, int version)
{
  Weld_Conn_Record &r = *rec;
  // The order of the reads is the file format and must follow Write_Weld_Conn field by field,
  // including M_Perp before V_Perp. A new field needs a new version and a branch for the blocks
  // without it.
  if (Read_Weld(file, &r.Weld) || Read_Plate(file, &r.Plate_1) || Read_Plate(file, &r.Plate_2) ||
      Read_Packing_Plate(file, &r.T_Packing))
    return 1;
  if (Read_Int_Token_Named(file, &r.Options, WC_FIELD "Optionen") ||
      Read_Code_Token(file, &r.Load_Kind, WC_FIELD "Art der Belastung", {0, 1, 2},
                      "0 = Schnittgrößen im Blech 2, 1 = Kräfte je Länge, 2 = Spannungen") ||
      Read_Double_Token_Named(file, &r.N, WC_FIELD "Normalkraft N") ||
      Read_Double_Token_Named(file, &r.V_Par, WC_FIELD "Querkraft parallel zur Nahtachse") ||
      Read_Double_Token_Named(file, &r.M_Perp, WC_FIELD "Biegemoment senkrecht zur Nahtachse"))
    return 1;
  // Version 0 stored the weld length in the place of V perpendicular.
  if (version == 0) {
    // Replaces the length that Read_Weld has just stored from the weld's own block.
    if (Read_Double_Token_Field(file, &r.Weld.L_w, WC_FIELD "Nahtlänge l_w", Fastener_Length_Range)) return 1;
    r.V_Perp = 0.0;
  } else if (Read_Double_Token_Named(file, &r.V_Perp, WC_FIELD "Querkraft senkrecht zur Nahtachse")) {
    return 1;
  }
  // The line forces that older blocks of two welds gave for one weld, with where each ends in the
  // file, for the refusal of a value that the conversion below would take beyond the double range.
  const Line_Force line_forces[] = {{&r.F_Sigma_Perp, WC_FIELD "Linienkraft senkrecht zur Nahtebene"},
                                    {&r.F_Tau_Perp, WC_FIELD "Linienkraft senkrecht zur Nahtachse"},
                                    {&r.F_Tau_Par, WC_FIELD "Linienkraft parallel zur Nahtachse"},
                                    {&r.F_w_Ed, WC_FIELD "Linienkraft F_w,Ed"}};
  // File positions after each line force, in the order of line_forces. F_w_Ed comes after the
  // three stresses in the block, so the loop fills only the first three entries and the fourth is
  // set further down.
  long ends[4] = {};
  for (int i = 0; i < 3; ++i) {
    if (Read_Double_Token_Named(file, line_forces[i].value, line_forces[i].field)) return 1;
    ends[i] = std::ftell(file);
  }
  if (Read_Double_Token_Named(file, &r.Sigma_Perp, WC_FIELD "Spannung senkrecht zur Nahtebene") ||
      Read_Double_Token_Named(file, &r.Tau_Perp, WC_FIELD "Schubspannung senkrecht zur Nahtachse") ||
      Read_Double_Token_Named(file, &r.Tau_Par, WC_FIELD "Schubspannung parallel zur Nahtachse") ||
      Read_Double_Token_Named(file, &r.F_w_Ed, line_forces[3].field))
    return 1;
  ends[3] = std::ftell(file);
  if (Read_Double_Token_Named(file, &r.Sigma_w_Ed, WC_FIELD "Bemessungsspannung sigma_w,Ed")) return 1;
  // Versions 0 and 1 hold no side and count as two welds, so their line forces also fall under the
  // doubling below.
  r.Side = 0;
  if (version >= 6) {
    if (Read_Code_Token(file, &r.Side, WC_FIELD "Nahtseite", {0, 1, 2}, "0 = beidseitig, 1 = links, 2 = rechts"))
      return 1;
  } else if (version >= 2) {
    // Versions 2 to 5 stored whether there are welds on both sides: the opposite sense.
    int both = 0;
    if (Read_Flag_Token(file, &both, WC_FIELD "beidseitige Naht")) return 1;
    // The old flag could not tell left from right, so a single weld becomes the left one.
    r.Side = both ? 0 : 1;
  }
  if (version >= 3) {
    if (Read_Flag_Token(file, &r.Packing, WC_FIELD "Futterblech")) return 1;
  } else {
    // Blocks before version 3 had no flag; a packing thickness above 0.1 mm stands for a packing
    // plate.
    r.Packing = r.T_Packing > 0.1;
  }
  // M_Par was appended at the end of the block with version 4. For older blocks it keeps the value
  // the record had before reading, 0 after Init_Weld_Conn.
  if (version >= 4 && Read_Double_Token_Named(file, &r.M_Par, WC_FIELD "Biegemoment parallel zur Nahtachse")) return 1;
  // Up to version 4 the line forces of two welds referred to one weld; now to both. A force that
  // doubled leaves the double range is refused at its place, as a value the field cannot take.
  if (version <= 4 && r.Side == 0 && r.Load_Kind == 1) {
    // All four are tested before the first is changed. Only load kind 1 is converted: a line force
    // of 100 N/m per weld becomes 200 N/m for the pair, while plate forces and stresses stay as
    // read.
    for (int i = 0; i < 4; ++i) {
      if (!Is_In_Value_Range(Doubled_Line_Force_Range, *line_forces[i].value)) {
        Note_Input_Error_At(file, ends[i], "%s = %s N/m (zulässig: %s, verdoppelt auf beide Nähte)", line_forces[i].field,
                            Value_Range_Refused_Number(Doubled_Line_Force_Range, *line_forces[i].value).c_str(),
                            Value_Range_Text(Doubled_Line_Force_Range).c_str());
        return 1;
      }
    }
    for (const Line_Force &f : line_forces) *f.value *= 2.0;
    Show_Fastener_Message(1, "*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***");
  }
  return 0;
}

}  // namespace

Weld_Conn_Record *Init_Weld_Conn(Weld_Conn_Record *rec)
{
  if (!rec) return rec;
  Init_Weld(&rec->Weld);
  rec->Side = 0;
  Init_Plate(&rec->Plate_1);
  Init_Plate(&rec->Plate_2);
  rec->Packing = 0;
  rec->T_Packing = 0.0;
  rec->Options = 0;
  rec->Load_Kind = 0;
  rec->N = rec->M_Par = rec->M_Perp = rec->V_Par = rec->V_Perp = 0.0;
  rec->F_Sigma_Perp = rec->F_Tau_Perp = rec->F_Tau_Par = 0.0;
  rec->Sigma_Perp = rec->Tau_Perp = rec->Tau_Par = rec->F_w_Ed = rec->Sigma_w_Ed = 0.0;
  rec->Material_Once = rec->Proofs = rec->Summary = rec->Skip_Check = 0;
  // The gamma record belongs to the caller and is not released here. Since the pointer is cleared,
  // it has to be set after this call.
  rec->Gamma_M = nullptr;
  rec->L_eff = 0.0;
  return rec;
}

void Copy_Weld_Conn(const Weld_Conn_Record *src, Weld_Conn_Record *dst)
{
  // Copying a record onto itself must stop here, because the initialisation below would wipe the
  // source. A null source leaves dst with the defaults.
  if (!dst || src == dst) return;
  // Sets what is not copied afterwards: Material_Once, Proofs, Summary, Skip_Check, Gamma_M and
  // L_eff start from their defaults in the copy, so its owner has to set the gamma record again.
  Init_Weld_Conn(dst);
  if (!src) return;
  dst->Side = src->Side;
  dst->Options = src->Options;
  dst->Load_Kind = src->Load_Kind;
  dst->N = src->N;
  dst->M_Par = src->M_Par;
  dst->M_Perp = src->M_Perp;
  dst->V_Par = src->V_Par;
  dst->V_Perp = src->V_Perp;
  dst->F_Sigma_Perp = src->F_Sigma_Perp;
  dst->F_Tau_Perp = src->F_Tau_Perp;
  dst->F_Tau_Par = src->F_Tau_Par;
  dst->Sigma_Perp = src->Sigma_Perp;
  dst->Tau_Perp = src->Tau_Perp;
  dst->Tau_Par = src->Tau_Par;
  dst->F_w_Ed = src->F_w_Ed;
  dst->Sigma_w_Ed = src->Sigma_w_Ed;
  dst->Packing = src->Packing;
  Copy_Weld(&src->Weld, &dst->Weld);
  Copy_Plate(&src->Plate_1, &dst->Plate_1);
  Copy_Plate(&src->Plate_2, &dst->Plate_2);
  dst->T_Packing = src->T_Packing;
}

// Completes the record (side, throat, penetration, angle), then checks weld and plates, then the
// hole of slot and plug welds, and finally stores L_eff. Returns 1 on an input error, otherwise 0,
// also for a null record. Changes to Side, Angle and Penetration remain; only the throat is
// restored.
int Check_Weld_Conn(Weld_Conn_Record *rec, FILE *out, int messages, int all)
{
  if (!rec) return 0;
  Weld_Record &w = rec->Weld;
  // Each exit below must restore this value, otherwise a throat derived from the plate thickness
  // would be taken for the user's entry.
  const double a_input = w.A;
  if (w.Type == WELD_SLOT || w.Type == WELD_PLUG) rec->Side = 1;
  if (w.Type == WELD_BUTT && w.Full_Penetration) Set_Butt_Throat(rec, out, all);
  if (w.Type == WELD_FILLET && w.Penetration > 0.1 && !rec->Packing) Limit_Penetration(rec);
  int hole_err = 0;
  if (!(rec->Options & WC_OPT_SKIP_WELD_CHECKS)) {
    const int side = Get_Working_Side(rec);
    // The angle must be settled before Check_Weld receives the weld. Butt welds are left out,
    // since for them an angle near zero means parts in line.
    if (w.Type == WELD_SLOT || w.Type == WELD_PLUG) w.Angle = 90.0;
    if (w.Type == WELD_FILLET && w.Angle < 0.1) w.Angle = 90.0;
    int err = Check_Weld(&w, rec->Plate_1.T, rec->Plate_2.T, side, 0, out, messages, "", all);
    const int boxes = Use_Message_Boxes(messages);
    // Both plates are checked even if the weld or plate 1 has failed, so that one run reports the
    // errors of all of them.
    if (Check_Plate(&rec->Plate_1, out, boxes, 0x41, "Blech 1: ")) err = 1;
    if (Check_Plate(&rec->Plate_2, out, boxes, 0x41, "Blech 2: ")) err = 1;
    // Stops before the hole checks and the effective length, so L_eff keeps its earlier value
    // after such an error.
    if (err) {
      w.A = a_input;
      return 1;
    }
    // A failure here does not stop the run: the effective length is still calculated, and the
    // error comes back through the return value.
    if (w.Type == WELD_SLOT || w.Type == WELD_PLUG) hole_err = Check_Slot_And_Plug(rec, out, messages, all);
  }
  // Needs the effective throat, so it has to run before A is set back to the entered value.
  rec->L_eff = Calc_Weld_Effective_Length(&w, all ? out : nullptr);
  // Only prints and reports; its result does not enter the return value, so a fillet weld that is
  // too short does not make this function return 1.
  if (w.Type == WELD_FILLET && !(rec->Options & WC_OPT_SKIP_WELD_CHECKS))
    Check_Weld_Effective_Length(WELD_FILLET, w.Full_Penetration, w.A, rec->L_eff, out, "", all);
  if (hole_err && out)
    Printf_OLI(out, "%s" OLI_HEAD "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
               OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
  w.A = a_input;
  return hole_err;
}

// Writes the current version, whatever version the record was read from. Returns 1 at the first
// failed write, leaving what was already written in the file. %lf keeps six decimals, so finer
// digits are lost in the block.
int Write_Weld_Conn(FILE *file, const Weld_Conn_Record *rec)
{
  if (!file || !rec) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  if (io->fprintf(file, " %d\n", WELD_CONN_VERSION) < 0) return 1;
  if (Write_Weld(file, &rec->Weld) || Write_Plate(file, &rec->Plate_1) || Write_Plate(file, &rec->Plate_2) ||
      Write_Packing_Plate(file, rec->T_Packing))
    return 1;
  if (io->fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %lf", rec->Options, rec->Load_Kind, rec->N, rec->V_Par,
                  rec->M_Perp, rec->V_Perp, rec->F_Sigma_Perp, rec->F_Tau_Perp, rec->F_Tau_Par) < 0)
    return 1;
  if (io->fprintf(file, " %lf %lf %lf %lf %lf %d %d", rec->Sigma_Perp, rec->Tau_Perp, rec->Tau_Par, rec->F_w_Ed,
                  rec->Sigma_w_Ed, rec->Side, rec->Packing) < 0)
    return 1;
  // M_Par stands last because it joined the block after the other fields; Read_Weld_Conn_Body
  // expects it there.
  return io->fprintf(file, " %lf\n", rec->M_Par) < 0 ? 1 : 0;
}

int Read_Weld_Conn(FILE *file, Weld_Conn_Record *rec)
{
  if (!file || !rec) return 1;
  int version = 0;
  // The version is checked before anything else is read, since it decides how the rest of the
  // block is interpreted.
  if (Read_Int_Token_Named(file, &version, "Version der Schweißverbindung") ||
      !Check_Block_Version(file, version, WELD_CONN_VERSION, Data_Kind_Input, "der Schweißverbindung"))
    return 1;
  // Read over a copy: a block that fails half-way leaves the caller's record as it was, and the
  // fields the block does not hold (options of the owner, results) keep their values.
  Weld_Conn_Record read = *rec;
  if (Read_Weld_Conn_Body(file, &read, version)) return 1;
  *rec = read;
  return 0;
}

void Print_Weld_Conn(const Weld_Conn_Record *rec, FILE *out, int level)
{
  if (!rec || !out) return;
  const char *P = OLI_Line_Prefix;
  Printf_OLI(out, "%s" OLI_HEAD "Verbindungsmittel\n", P);
  Add_OLI_Para_Indent(0.3);
  // The packing flag is passed as no_penetration_line; Check_Weld_Conn likewise leaves the
  // penetration unlimited when there is a packing plate.
  Print_Weld(&rec->Weld, rec->Side, rec->Packing, out, 0);
  Add_OLI_Para_Indent(-0.3);
  Print_Weld_Conn_Plates(rec, out, level);
  // Without Proofs the output ends with the weld and the plates; method and loads are printed only
  // for a record that is to be verified.
  if (!rec->Proofs) return;
  Printf_OLI(out, "%s" OLI_HEAD "Nachweise\n", P);
  Add_OLI_Para_Indent(0.3);
  if (rec->Weld.Type != WELD_PLUG)
    Printf_OLI(out, (rec->Options & WC_OPT_DIRECTIONAL) ? "%srichtungsbezogenes Verfahren\n" : "%svereinfachtes Verfahren\n", P);
  // Only the group chosen by Load_Kind is printed; values held in the other two groups do not
  // appear.
  if (rec->Load_Kind == 0) Print_Plate_Forces(rec, out);
  else if (rec->Load_Kind == 1) Print_Line_Forces(rec, out);
  else if (rec->Load_Kind == 2) Print_Stresses(rec, out);
  Add_OLI_Para_Indent(-0.3);
}
