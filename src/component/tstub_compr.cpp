// Equivalent T-stub in compression: record, check, text block, link to its owner and the
// resistance F_C,Rd = f_jd b_eff l_eff of EN 1993-1-8 6.2.5 with its proof.
#include "component/tstub_compr.h"
#include <algorithm>
#include <cmath>
#include "annex/nad_active.h"
#include "annex/nad_ec2.h"
#include "base/numeric.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "base/utilisation_rule.h"
#include "component/gk_family.h"
#include "fastener/fastener_util.h"
#include "material/plate.h"
#include "toolkit/rc_design_values.h"

// Computes the compression resistance of a plate bearing on concrete as bearing strength times
// effective area and proves a design force against it. C_2 picks the case: below 0.1 a base plate
// under a column plate, otherwise a T-stub flange with two given projections. A record is
// initialised, read or copied, then linked to its owner and only then calculated, because gamma_M0
// and the load switch come from the link. The calculation repeats the input check, limits the
// projections, forms the resistance and passes the record to the proof and the closing lines,
// which share Status and U.
#define SUB(x) OLI_SUB x OLI_RST

namespace {
const char *const COMPR_PREFIX = "Äquivalenter T-Stummel (Druck): ";
}

// Leaves a record that is unlinked and has no geometry, so it fails the input check until
// dimensions are entered. Status, F_C_Rd, C_Max and U are not set here; Calc_TStub_Compr resets
// them on entry.
int Init_TStub_Compr(TStub_Compr_Record *record)
{
  if (!record) return 0;
  TStub_Compr_Record &r = *record;
  r.Beta_J = 2.0 / 3.0;
  r.A_C1_A_C0 = 1.0;
  r.F_Ck = 20.0;
  r.C_1 = r.C_2 = r.T_S = r.B_S = r.F_C_Ed = r.L_Eff = r.B_Eff = 0.0;
  r.Owner_Switch = r.Load_Switch = r.Linked = 0;
  r.Owner_Gamma = nullptr;
  return Init_Plate(&r.Plate);
}

// Takes over the inputs only: the link to the owner, both switches and the results stay at their
// initial state, so the copy must be linked before it is calculated. A null source leaves a
// default record. Source and destination must be different records, because the destination is
// initialised before the source is read.
int Copy_TStub_Compr(const TStub_Compr_Record *source, TStub_Compr_Record *destination)
{
  if (!destination) return 0;
  Init_TStub_Compr(destination);
  if (!source) return 0;
  TStub_Compr_Record &d = *destination;
  Copy_Plate(&source->Plate, &d.Plate);
  d.Beta_J = source->Beta_J;
  d.A_C1_A_C0 = source->A_C1_A_C0;
  d.F_Ck = source->F_Ck;
  d.C_1 = source->C_1;
  d.C_2 = source->C_2;
  d.T_S = source->T_S;
  d.B_S = source->B_S;
  d.F_C_Ed = source->F_C_Ed;
  return 0;
}

// Keeps the pointer to the owner's factors, so the owner must outlive the record or link it again.
// For a T-stub the effective sizes are preset with the full projections, for example 40 + 10 + 40
// = 90 mm; Calc_TStub_Compr replaces them with the limited ones.
void Link_TStub_Compr(TStub_Compr_Record *record, int owner_switch, int load_switch, const Gamma_M_Record *owner_gamma)
{
  if (!record || !owner_gamma) return;
  TStub_Compr_Record &r = *record;
  r.Linked = 1;
  r.Owner_Gamma = owner_gamma;
  r.Owner_Switch = owner_switch;
  r.Load_Switch = load_switch;
  if (r.C_2 > 0.1) {
    r.L_Eff = r.Plate.B;
    r.B_Eff = r.C_1 + r.T_S + r.C_2;
  } else {
    r.L_Eff = r.B_Eff = 0.0;
  }
}

// The input checks; every finding goes into the list and, with the switch, into a box.
static int Check_Input(TStub_Compr_Record &r, FILE *list, int messages, const char *prefix)
{
  const char *p = OLI_Line_Prefix;
  int err;
  // The same 0.1 limit as in the calculation separates the two cases. A C_2 of 0.5 therefore
  // counts as a T-stub and then fails there, since a given projection must be at least 1 mm.
  if (r.C_2 < 0.1) {
    err = Check_Plate(&r.Plate, list, Use_Message_Boxes(messages), 0x71, prefix);
    if (r.C_1 < 1.0 || r.T_S < 1.0 || r.B_S < 1.0) {
      if (list) Printf_OLI(list, "%sFehler in den Geometriedaten\n", p);
      Show_Fastener_Message(messages, "Fehler in den Geometriedaten");
      err = 1;
    }
    // The tolerance lets a column plate exactly as wide as the base plate pass in spite of
    // rounding.
    if (r.B_S > r.Plate.B + 0.001) {
      if (list) Printf_OLI(list, "%sBreite des Stützenblechs > Breite der Fußplatte\n", p);
      Show_Fastener_Message(messages, "Fehler in den Geometriedaten");
      err = 1;
    }
  } else {
    err = Check_Plate(&r.Plate, list, Use_Message_Boxes(messages), 0x61, prefix);
    if (r.C_1 < 1.0 || r.C_2 < 1.0 || r.T_S < 1.0) {
      if (list) Printf_OLI(list, "%sFehler in den Geometriedaten\n", p);
      Show_Fastener_Message(messages, "Fehler in den Geometriedaten");
      err = 1;
    }
  }
  if (r.F_Ck < 5.0) {
    if (list) Printf_OLI(list, "%sBetonfestigkeit f" SUB("ck") " < 5 N/mm²\n", p);
    // Without message boxes the check stops with 2 at once; with them it goes on and reports 1.
    // Check_TStub_Compr turns the 2 into 1, and Calc_TStub_Compr tests for non-zero, so neither
    // passes it on.
    if (!messages) return 2;
    Show_Fastener_Message(messages, "Betonfestigkeit fck < 5 N/mm²");
    err = 1;
  }
  return err;
}

static void Print_Input_Error(FILE *list)
{
  if (list)
    Printf_OLI(list, "%s" OLI_HEAD "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n", OLI_Line_Prefix,
               Get_OLI_Mark_Red_Alert());
}

int Check_TStub_Compr(TStub_Compr_Record *record, FILE *list, int messages, int prefix)
{
  if (!record) return 0;
  const int err = Check_Input(*record, list, messages, prefix ? COMPR_PREFIX : "");
  if (err == 2) {
    Print_Input_Error(list);
    return 1;
  }
  if (err) Print_Input_Error(list);
  return err;
}

// The order of the eight values is the file format and must match Read_TStub_Compr. B_S stands
// last because blocks of version 0 end before it. The link, the load switch and the results are
// not written. Returns 0 on success and 1 on failure.
int Write_TStub_Compr(FILE *file, const TStub_Compr_Record *record)
{
  if (!file || !record) return 1;
  const TStub_Compr_Record &r = *record;
  if (Write_GK_Version(file, TSTUB_COMPR_VERSION) || Write_Plate(file, &r.Plate)) return 1;
  return Get_ZEB_Stdio()->fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r.Beta_J, r.A_C1_A_C0, r.F_Ck, r.F_C_Ed, r.C_1, r.C_2,
                                  r.T_S, r.B_S) < 0
             ? 1
             : 0;
}

// Returns 1 at the first value that cannot be read; the fields read up to then are already
// overwritten, so the record should not be used after a failure.
int Read_TStub_Compr(FILE *file, TStub_Compr_Record *record)
{
  if (!file || !record) return 1;
  TStub_Compr_Record &r = *record;
  int version = 0;
  if (Read_GK_Version(file, TSTUB_COMPR_VERSION, &version)) return 1;
  if (Read_Plate(file, &r.Plate)) return 1;
  if (fscanf(file, "%lf%lf%lf%lf%lf%lf%lf", &r.Beta_J, &r.A_C1_A_C0, &r.F_Ck, &r.F_C_Ed, &r.C_1, &r.C_2, &r.T_S) != 7) return 1;
  if (version >= 1) return fscanf(file, "%lf", &r.B_S) == 1 ? 0 : 1;
  // Blocks of version 0 knew only the plate width and the projections.
  r.B_S = r.Plate.B;
  // The length is built so that the calculation's l_p - t_s - c_1 gives back the stored c_2: with
  // t_s = 10, c_1 = 30 and c_2 = 30 the length is 70 mm, and 70 - 10 - 30 = 30.
  r.Plate.L = r.T_S + r.C_1 + r.C_2;
  return 0;
}

// Limits a projection to c_max and prints the comparison.
static double Limit_Projection(FILE *list, const char *head, const char *name, double c, double c_max)
{
  // An excess within 0.001 mm counts as equal and c is returned as it is. Otherwise c_max replaces
  // it: 80 mm against 64.4 mm gives 64.4 mm. The limit also acts when nothing is printed.
  const bool limits = c > c_max + 0.001;
  const double limited = limits ? c_max : c;
  if (list) {
    const Printed_Check check = Get_Printed_Check_LE(c, 1, c_max, 1, limits);
    Printf_OLI(list, "%s", head);
    Printf_OLI(list, " = %.*lf mm  %s  c" SUB("max"), check.a_decimals, c, check.sign);
    if (limits)
      Printf_OLI(list, "  " SYM_ARROW "  %s = %.*lf mm", name, check.b_decimals, limited);
    else
      Printf_OLI(list, "  %s", Get_OLI_Mark_Ok());
    Printf_OLI(list, "\n");
  }
  return limited;
}

// Prints the verdict from U and Status, so both must be final before the call. The utilisation
// line is left out for values near zero, for very large ones and for the -1 of an input error. At
// level 0 a failure is still printed, a passed proof is not.
static void Print_Closing(TStub_Compr_Record &r, FILE *list, int level)
{
  if (!r.Linked || !list) return;
  if (level >= 1 && r.U > 0.001 && r.U < 999.999) {
    Add_OLI_Para_Space(0.3);
    Printf_OLI(list, "%s%s", OLI_Line_Prefix, level > 1 ? OLI_HEAD "maximale Ausnutzung U" SUB("max") OLI_HEAD : "maximale Ausnutzung U" SUB("max"));
    Printf_OLI(list, " = %s\n", Get_Utilisation_Proof_Text(r.U).c_str());
  }
  if (!Is_Utilisation_Ok(r.U) || (r.Status & 2)) {
    Add_OLI_Para_Space(0.3);
    Printf_OLI(list, "%s" OLI_ESC "B%s\n", OLI_Line_Prefix, Get_OLI_Capacity_Failed_Text());
  } else if (level >= 1) {
    Add_OLI_Para_Space(0.3);
    Printf_OLI(list, "%s" OLI_ESC "B%s\n", OLI_Line_Prefix, Get_OLI_Proof_Ok_Text());
  }
  Print_OLI_ZO318_Condition_Once(list);
}

// The proof F_C,Ed <= F_C,Rd.
static void Prove(TStub_Compr_Record &r, FILE *list, int level)
{
  const char *p = OLI_Line_Prefix;
  if (list && level >= 1) {
    Printf_OLI(list, "%s" OLI_HEAD "Nachweis\n", p);
    Add_OLI_Para_Indent(0.3);
  }
  // A negative resistance gives no meaningful ratio, so U keeps its value and the failure is
  // carried by Status alone.
  if (r.F_C_Rd < -0.001) {
    if (list) Printf_OLI(list, "%s" OLI_HEAD "Fehler" OLI_RST ": F" SUB("C,Rd") " < 0 %s\n", p, Get_OLI_Mark_Red_Alert());
    r.Status |= 2;
  } else {
    // A load against a resistance of nothing (no bearing strength) fails.
    if (list) {
      const Proof_Relation proof = Get_Proof_Relation(r.F_C_Ed, r.F_C_Rd, 0.001, 1, 2);
      Printf_OLI(list, "%sF" SUB("C,Ed") " = %.*lf kN  %s  F" SUB("C,Rd") " = %.*lf kN  " SYM_ARROW "  Ausnutzung U = %s\n", p,
                 proof.E_decimals, r.F_C_Ed * 0.001, proof.sign, proof.R_decimals, r.F_C_Rd * 0.001, proof.text.c_str());
    }
    // The verdict takes the same forces, scale and decimals as the printed relation above, so that
    // the text and the status rest on the same comparison. Change both calls together.
    r.U = Get_Proof_Verdict(r.F_C_Ed, r.F_C_Rd, 0.001, 1, 2).U;
    if (!Is_Utilisation_Ok(r.U)) r.Status |= 2;
  }
  if (list && level >= 1) Add_OLI_Para_Indent(-0.3);
}

// Returns 0 when the resistance was found and a requested proof holds, otherwise 1. Forces are in
// N and lengths in mm; the factors 0.001 in the output give kN.
int Calc_TStub_Compr(TStub_Compr_Record *record, FILE *list, int level)
{
  if (!record) return 1;
  TStub_Compr_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  // The two streams carry the detail level: a null stream switches off the lines of that level,
  // while the numbers are computed the same way.
  FILE *l1 = level >= 1 ? list : nullptr;
  FILE *l2 = level > 1 ? list : nullptr;
  r.Status = 0;
  r.F_C_Rd = r.C_Max = r.U = 0.0;
  int err = Check_Input(r, list, 1, COMPR_PREFIX) != 0;
  // gamma_M0 comes from the owner: a record that was never linked cannot be computed.
  if (!r.Linked || !r.Owner_Gamma || r.Owner_Gamma->Gamma_M0 < 0.001) err = 1;
  // After an input error U is -1, which tells it apart from a computed utilisation, and Status
  // makes the closing lines report the failure.
  if (err) {
    Print_Input_Error(list);
    r.Status |= 2;
    r.U = -1.0;
    if (r.Load_Switch) Print_Closing(r, list, level);
    return 1;
  }
  const double gamma_M0 = r.Owner_Gamma->Gamma_M0;
  if (l1) {
    Printf_OLI(l1, "%s" OLI_HEAD "Grenzdruckkraft des T-Stummelflanschs\n", p);
    Add_OLI_Para_Indent(0.3);
  }
  // f_cd = alpha_cc f_ck / gamma_c (EN 1992-1-1 3.1.6) with the persistent gamma_c of the annex set.
  const NAD_EC2_Record *ec2 = Get_NAD_EC2();
  double gamma_c = 1.5, gamma_s = 1.15;
  Get_Concrete_Partial_Factors(4, r.F_Ck, RC_SITUATION_PERSISTENT, &gamma_c, &gamma_s, ec2);
  const double alpha_cc = ec2->alpha_cc;
  const double f_cd = alpha_cc * r.F_Ck / gamma_c;
  if (l2)
    Printf_OLI(l2, "%sBemessungswert der zul. Betondruckfestigkeit f" SUB("cd") " = " SYM_ALPHA SUB("c") "%sf" SUB("ck") "/" SYM_GAMMA SUB("c") " = %.2lf N/mm²,  " SYM_ALPHA SUB("c") " = %.2lf,  " SYM_GAMMA SUB("c") " = %.1lf\n",
               p, ts, f_cd, alpha_cc, gamma_c);
  const double ratio = r.A_C1_A_C0;
  // The root is capped at 3: a ratio of 4 gives 2, a ratio of 16 gives 3 instead of 4. A negative
  // ratio counts as 0, so that the root stays defined.
  const double k = ratio > 9.0 ? 3.0 : std::sqrt(std::max(ratio, 0.0));
  // With f_cd = 11.33 N/mm², beta_j = 2/3 and k = 1 this is 7.56 N/mm². A plate of 20 mm with f_y
  // = 235 N/mm² and gamma_M0 = 1.0 then spreads the load over c_max = 20 (235 / 22.67)^0.5 = 64.4
  // mm.
  const double f_jd = r.Beta_J * f_cd * k;
  const double f_y = r.Plate.Material.Fy;
  const int t_stub = r.C_2 >= 0.1;
  // c = t (f_y / (3 f_jd gamma_M0))^0.5 (EN 1993-1-8 (6.5)); without a bearing strength (beta_j or
  // A_c1/A_c0 = 0) there is no spread width and no resistance, never an infinite one.
  r.C_Max = f_jd > 0.0 ? r.Plate.T * std::sqrt(f_y / (3.0 * f_jd * gamma_M0)) : 0.0;
  if (l1) {
    Printf_OLI(l1, "%sBemessungswert der Grenzpressung des Betons f" SUB("jd") " = " SYM_BETA SUB("j") "%sf" SUB("cd") "%s(A" SUB("c1") "/A" SUB("c0") ")" OLI_SUP "1/2" OLI_RST " = %.2lf kN/cm²", p,
               ts, ts, f_jd * 0.1);
    if (level == 1)
      Printf_OLI(l1, ",  (A" SUB("c1") "/A" SUB("c0") ")" OLI_SUP "1/2" OLI_RST " = %.3lf\n", k);
    else if (ratio <= 9.0)
      Printf_OLI(l1, ",  (A" SUB("c1") "/A" SUB("c0") ")" OLI_SUP "1/2" OLI_RST " = %.3lf < 3\n", k);
    else
      Printf_OLI(l1, "\n%s  mit (A" SUB("c1") "/A" SUB("c0") ")" OLI_SUP "1/2" OLI_RST " = %.3lf %s 3  " SYM_ARROW "  (A" SUB("c1") "/A" SUB("c0") ")" OLI_SUP "1/2" OLI_RST " = %.0lf\n", p,
                 std::sqrt(ratio), ">", 3.0);
    Printf_OLI(l1, "%szul. Ausbreitungsmaß c" SUB("max") " = t" OLI_SUB "%s" OLI_RST "%s(f" SUB("y") "/(3%sf" SUB("jd") "%s" SYM_GAMMA SUB("M0") ")" OLI_SUP "1/2" OLI_RST " = %.1lf mm", p,
               t_stub ? "f" : "p", ts, ts, ts, r.C_Max);
    if (level > 1) Printf_OLI(l1, ",  f" SUB("y") " = %.1lf N/mm²", f_y);
    Printf_OLI(l1, "\n");
  }
  const double c_1 = Limit_Projection(l1, Format_Static_String("%sc" SUB("1"), p), "c" SUB("1"), r.C_1, r.C_Max);
  // A base plate has no second projection of its own; it is what the plate length leaves: 200 - 10
  // - 50 = 140 mm, which is then limited like a given one.
  const double c_2_raw = t_stub ? r.C_2 : r.Plate.L - r.T_S - r.C_1;
  const double c_2 = Limit_Projection(
      l1, Format_Static_String("%sc" SUB("2") "%s", p, t_stub ? "" : " = l" SUB("p") " - t" SUB("s") " - c" SUB("1")), "c" SUB("2"), c_2_raw, r.C_Max);
  // The overhang beside the column plate is limited only above 0.1 mm. A smaller one stays as it
  // is, and l_eff then comes out as the plate width b_p.
  double c_3 = 0.5 * (r.Plate.B - r.B_S);
  if (c_3 > 0.1) {
    char head[120];
    snprintf(head, sizeof head, "%sc" SUB("3") " = 0.5 %s (b" SUB("p") " - b" SUB("s") ")", p, ts);
    c_3 = Limit_Projection(l1, head, "c" SUB("3"), c_3, r.C_Max);
  }
  r.L_Eff = r.B_S + 2.0 * c_3;
  r.B_Eff = c_1 + r.T_S + c_2;
  if (l1) {
    if (level == 1)
      Printf_OLI(l1, "%swirksame Länge/Breite des T-Stummelflanschs l" SUB("eff") " = %.1lf mm,  b" SUB("eff") " = %.1lf mm\n", p, r.L_Eff, r.B_Eff);
    else
      Printf_OLI(l1, "%swirksame Länge/Breite des T-Stummelflanschs l" SUB("eff") "%s = %.1lf mm,  b" SUB("eff") " = c" SUB("1") "+t" SUB("s") "+c" SUB("2") " = %.1lf mm\n", p,
                 c_3 > 0.1 ? Format_Static_String(" = b" SUB("s") "+2%sc" SUB("3"), ts) : "", r.L_Eff, r.B_Eff);
  }
  if (l2) {
    // This partial-area load leaves out beta_j and is not compared with the design force.
    const double A_c0 = r.L_Eff * r.B_Eff;
    Printf_OLI(l2, "%sZur Info: aufnehmbare Teilflächenlast F" SUB("Rd,u") " = A" SUB("c0") "%sf" SUB("cd") "%s(A" SUB("c1") "/A" SUB("c0") ")" OLI_SUP "1/2" OLI_RST " = %.2lf kN  mit  A" SUB("c0") " = l" SUB("eff") "%sb" SUB("eff") " = %.1lf cm²\n",
               p, ts, ts, k * A_c0 * f_cd * 0.001, ts, A_c0 * 0.01);
  }
  // Continuing with f_jd = 7.56 N/mm²: b_eff = 50 + 10 + 50 = 110 mm and l_eff = 200 + 2 x 50 =
  // 300 mm give about 249.3 kN.
  r.F_C_Rd = f_jd * r.B_Eff * r.L_Eff;
  if (list && r.F_C_Rd > -0.001) {
    Printf_OLI(list, "%sDrucktragfähigkeit des T-Stummelflanschs F" SUB("C,Rd"), p);
    if (l1) Printf_OLI(l1, " = f" SUB("jd") "%sb" SUB("eff") "%sl" SUB("eff"), ts, ts);
    Printf_OLI(list, " = %.2lf kN\n", r.F_C_Rd * 0.001);
  }
  if (l1) Add_OLI_Para_Indent(-0.3);
  if (r.F_C_Rd < -0.001) r.Status |= 2;
  // Without a design force there is no proof: the closing verdict belongs to the proof.
  if (!r.Load_Switch) return r.Status & 2 ? 1 : 0;
  // With the load switch on but no force above 0.001 N the proof is skipped, U stays 0 and the
  // closing lines still follow.
  if (r.F_C_Ed > 0.001) Prove(r, list, level);
  Print_Closing(r, list, level);
  return r.Status & 2 ? 1 : 0;
}

// Prints the inputs as entered, before any limit by c_max. The plate is described with the same
// mask as in the input check, so the two cases must stay in step there.
int Print_TStub_Compr(const TStub_Compr_Record *record, FILE *list, int option)
{
  if (!record || !list) return 0;
  const TStub_Compr_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  if (r.C_2 < 0.1) {
    Printf_OLI(list, "%s" OLI_HEAD "Fußplatte" OLI_RST " mit ", p);
    Print_Plate(&r.Plate, list, 0x71, option, "p");
  } else {
    Printf_OLI(list, "%s" OLI_HEAD "T-Stummelflansch" OLI_RST " mit ", p);
    Print_Plate(&r.Plate, list, 0x61, option, "f");
  }
  if (r.Load_Switch) {
    Printf_OLI(list, "%s" OLI_HEAD "Belastung\n", p);
    Add_OLI_Para_Indent(0.3);
    Printf_OLI(list, "%sBemessungswert der Druckkraft F" SUB("C,Ed") " = %.1lf kN\n", p, r.F_C_Ed * 0.001);
    Add_OLI_Para_Indent(-0.3);
  }
  Printf_OLI(list, "%s" OLI_HEAD "Nachweisparameter\n", p);
  Add_OLI_Para_Indent(0.3);
  Printf_OLI(list, "%sAnschlussbeiwert " SYM_BETA SUB("j") " = %.4lf\n", p, r.Beta_J);
  Printf_OLI(list, "%sLastausbreitungsfaktor A" SUB("c1") "/A" SUB("c0") " = %.2lf\n", p, r.A_C1_A_C0);
  Printf_OLI(list, "%sBeton-/Mörteldruckfestigkeit f" SUB("ck") " = %.1lf N/mm²\n", p, r.F_Ck);
  if (r.C_2 < 0.1)
    Printf_OLI(list, "%sAusbreitungsmaß c" SUB("1") " = %.1lf mm,  Dicke, Breite des Stützenblechs t" SUB("s") " = %.1lf mm,  b" SUB("s") " = %.1lf mm\n", p, r.C_1, r.T_S,
               r.B_S);
  else
    Printf_OLI(list, "%sAusbreitungsmaße c" SUB("1") " = %.1lf mm,  c" SUB("2") " = %.1lf mm,  Stegdicke t" SUB("s") " = %.1lf mm\n", p, r.C_1, r.C_2, r.T_S);
  Add_OLI_Para_Indent(-0.3);
  return 0;
}
