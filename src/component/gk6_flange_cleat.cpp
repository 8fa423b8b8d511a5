// Basic component 6, flange cleat in bending: record family and the resistance through an
// equivalent T-stub (extended-part form, l_eff = 0.5 b_a) with the optional root check.
#include "component/gk6_flange_cleat.h"
#include <algorithm>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "component/column_web_routines.h"
#include "component/gk_family.h"
#include "component/tstub.h"
#include "fastener/bolt_calc.h"
#include "fastener/fastener_util.h"
#include "material/gamma_m.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "material/profile_print.h"

// Turns the geometry of an angle cleat into one tension resistance: the bolt distance m and the
// length 0.5 b_a feed a T-stub, whose result the optional root check may lower. Check refreshes
// the leg dimensions and the material from the profile where one is chosen, so it has to run after
// a change of the profile and before Calc, which reads the plain fields. Calc returns 1 with both
// results at zero when the geometry or the T-stub step fails. Write and Read share one fixed field
// order.
#define SUB(x) OLI_SUB x OLI_RST

// The dimensions start at zero, so Check reports an error until they are set. Genormt starts at 1,
// which lets Set_GK6_Flange_Cleat_Gammas fill the partial factors.
int Init_GK6_Flange_Cleat(GK6_Flange_Cleat_Record *record)
{
  if (!record) return 0;
  GK6_Flange_Cleat_Record &r = *record;
  r.Genormt = 1;
  r.Gamma_M0 = r.Gamma_M2 = r.Gamma_M7 = 0.0;
  r.T_1A = r.L_1A = r.T_2A = r.R_A = r.B_A = r.G_A = r.E_1 = r.T_2 = 0.0;
  r.From_Profile = r.Root_Check = 0;
  r.Table62_Method = 1;
  r.F_A_Rd = r.L_Eff = 0.0;
  Init_Material(&r.Material);
  Init_Bolt(&r.Bolt);
  const int result = Init_Profile(&r.Profile);
  r.Profile.Kind = 1;
  return result;
}

// Resets the results and leaves the inputs, so an early return of Calc cannot leave a value of a
// former run.
GK6_Flange_Cleat_Record *Clear_GK6_Flange_Cleat(GK6_Flange_Cleat_Record *record)
{
  if (!record) return nullptr;
  record->F_A_Rd = record->L_Eff = 0.0;
  return record;
}

// Factors entered by hand stay while Genormt is 0. The array is indexed by the number of the
// factor, so gamma[7] is gamma_M7.
void Set_GK6_Flange_Cleat_Gammas(GK6_Flange_Cleat_Record *record)
{
  if (!record || !record->Genormt) return;
  double gamma[9];
  Get_GK_Gamma_Array(gamma);
  record->Gamma_M0 = gamma[0];
  record->Gamma_M2 = gamma[2];
  record->Gamma_M7 = gamma[7];
}

// The two legs of the angle profile: leg 1 is the profile's upper flange, leg 2 its web.
static void Take_Profile(GK6_Flange_Cleat_Record &r)
{
  Check_Profile(&r.Profile, nullptr, 0, "");
  r.T_1A = r.Profile.T_FO;
  r.L_1A = r.Profile.B_FO;
  r.T_2A = r.Profile.T_W;
  r.R_A = r.Profile.R;
  // The profile's material replaces the record's own, so one set by hand does not survive while
  // From_Profile is set.
  Copy_Material(&r.Profile.Material, &r.Material);
}

void Set_GK6_Flange_Cleat_Defaults(GK6_Flange_Cleat_Record *record)
{
  if (!record) return;
  Init_GK6_Flange_Cleat(record);
  GK6_Flange_Cleat_Record &r = *record;
  Set_Material_Default(&r.Material);
  r.From_Profile = 1;
  Set_Profile_Default_L150X100X10(&r.Profile);
  Take_Profile(r);
  Check_Material(&r.Material, r.T_1A, nullptr, 0, "Winkelschenkel 1: ");
  Check_Material(&r.Material, r.T_2A, nullptr, 0, "Winkelschenkel 2: ");
  Set_Bolt_Defaults(&r.Bolt);
  Check_Bolt(&r.Bolt, nullptr, 0);
  r.B_A = 260.0;
  r.G_A = 12.0;
  r.E_1 = 40.0;
  Set_GK6_Flange_Cleat_Gammas(record);
}

// Returns 1 when an input is unusable, 0 otherwise and for a null record. A failed test does not
// stop the later ones, so one call can list several messages.
int Check_GK6_Flange_Cleat(GK6_Flange_Cleat_Record *record, FILE *list, int extra, int messages)
{
  (void)extra;
  if (!record) return 0;
  GK6_Flange_Cleat_Record &r = *record;
  const int show = Use_Message_Boxes(messages);
  if (r.From_Profile) Take_Profile(r);
  // A root radius or a gap of zero passes, since m can be formed with either.
  int err = r.T_1A < 0.01 || r.L_1A < 0.01 || r.T_2A < 0.01 || r.B_A < 0.01 || r.E_1 < 0.01;
  if (Check_Material(&r.Material, r.T_1A, list, show, "Winkelschenkel 1: ")) err = 1;
  if (Check_Material(&r.Material, r.T_2A, list, show, "Winkelschenkel 2: ")) err = 1;
  // The strengths that compute reads are those of leg 1, the bent leg.
  Check_Material(&r.Material, r.T_1A, nullptr, 0, "");
  if (Check_Bolt(&r.Bolt, list, show)) err = 1;
  return err;
}

// Init wipes the destination before the source is read, so the two must be different records. A
// null source leaves an initialised destination; the return value is 0 on each path.
int Copy_GK6_Flange_Cleat(const GK6_Flange_Cleat_Record *source, GK6_Flange_Cleat_Record *destination)
{
  if (!destination) return 0;
  Init_GK6_Flange_Cleat(destination);
  if (!source) return 0;
  GK6_Flange_Cleat_Record &d = *destination;
  d = *source;
  Copy_Material(&source->Material, &d.Material);
  Copy_Bolt(&source->Bolt, &d.Bolt);
  Copy_Profile(&source->Profile, &d.Profile);
  Clear_GK6_Flange_Cleat(&d);
  return 0;
}

// The order of the fields is the file format that Read_GK6_Block expects, so a new field goes at
// the end together with a higher GK6_VERSION. The results and Table62_Method are not written.
int Write_GK6_Flange_Cleat(FILE *file, const GK6_Flange_Cleat_Record *record)
{
  if (!file || !record) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  const GK6_Flange_Cleat_Record &r = *record;
  if (Write_GK_Version(file, GK6_VERSION)) return 1;
  if (io->fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r.R_A, r.B_A, r.T_1A, r.L_1A, r.T_2A, r.G_A, r.Gamma_M0,
                  r.Gamma_M2, r.E_1) < 0)
    return 1;
  // The record is const here, so the bolt, and below it the profile, are written from local
  // copies.
  Bolt_Record bolt = r.Bolt;
  if (Write_Bolt(file, &bolt) || Write_Material(file, &r.Material)) return 1;
  if (io->fprintf(file, " %d", r.Genormt) < 0 || io->fprintf(file, " %lf", r.T_2) < 0) return 1;
  if (io->fprintf(file, " %d\n", r.From_Profile) < 0) return 1;
  Profile_Record profile = r.Profile;
  if (Write_Profile(file, &profile)) return 1;
  return io->fprintf(file, " %lf %d\n", r.Gamma_M7, r.Root_Check) < 0 ? 1 : 0;
}

// Fields that the file's version lacks keep what the record held before, so the caller should
// initialise it first. A failure midway returns 1 with the fields read so far already changed.
static int Read_GK6_Block(FILE *file, GK6_Flange_Cleat_Record &r)
{
  int version = 0;
  if (Read_GK_Version(file, GK6_VERSION, &version)) return 1;
  if (version == 0) return 0;
  if (fscanf(file, "%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r.R_A, &r.B_A, &r.T_1A, &r.L_1A, &r.T_2A, &r.G_A, &r.Gamma_M0, &r.Gamma_M2,
             &r.E_1) != 9)
    return 1;
  if (Read_Bolt(file, &r.Bolt) || Read_Material(file, &r.Material)) return 1;
  // Later versions add fields behind the earlier ones: a version 3 block ends after T_2, so the
  // profile, Gamma_M7 and Root_Check are not looked for.
  if (version >= 2 && fscanf(file, "%d", &r.Genormt) != 1) return 1;
  if (version >= 3 && fscanf(file, "%lf", &r.T_2) != 1) return 1;
  if (version >= 4 && (fscanf(file, "%d", &r.From_Profile) != 1 || Read_Profile(file, &r.Profile))) return 1;
  if (version >= 5 && fscanf(file, "%lf", &r.Gamma_M7) != 1) return 1;
  if (version >= 6 && fscanf(file, "%d", &r.Root_Check) != 1) return 1;
  return 0;
}

int Read_GK6_Flange_Cleat(FILE *file, GK6_Flange_Cleat_Record *record)
{
  if (!file || !record) return 1;
  const int result = Read_GK6_Block(file, *record);
  // Records read back use method 2 of Table 6.2.
  record->Table62_Method = 1;
  return result;
}

// m, the distance of the bolt axis from leg 2 (EN 1993-1-8 Figure 6.13).
static double Calc_Cleat_M(const GK6_Flange_Cleat_Record &r)
{
  // With t_1a = t_2a = 10, l_1a = 150, e_1 = 40 and g_a = 12 the gap exceeds 0.4 * 10 = 4, and m =
  // 150 - 10 + 5 - 40 = 105 mm.
  if (r.G_A > 0.4 * r.T_1A) return r.L_1A - r.T_2A + 0.5 * r.T_1A - r.E_1;
  // For a smaller gap the root radius shortens m: with r_a = 12 and g_a = 3 the same angle gives
  // 150 - 10 - 9.6 - 40 = 90.4 mm. A short leg can make m negative, on which Calc stops.
  return r.L_1A - r.T_2A - 0.8 * r.R_A - r.E_1;
}

// Bending of leg 1 at its root: F_T,f,Rd = 2 W_pl / a * f_y / gamma_M0.
static void Check_Leg_Root(GK6_Flange_Cleat_Record &r, FILE *list, int level)
{
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  // The arm ends where the root radius begins, so it loses the full r_a and not 0.8 r_a as m does:
  // 150 - 10 - 40 - 12 = 88 mm.
  const double a = r.L_1A - r.T_2A - r.E_1 - r.R_A;
  // L_Eff must already hold the T-stub's length. With W_pl = 3250 mm³, a = 88 mm, f_y = 235 N/mm²
  // and gamma_M0 = 1.0 the root carries 2 * 3250 / 88 * 235 = 17358 N. Without a gamma_M0 the
  // T-stub's value is taken over, so the minimum at the end changes nothing.
  const double W_pl = Calc_W_Pl_Rect(r.L_Eff, r.T_1A);
  // A lever arm of zero or less leaves no bending at the root to check.
  const double F = a > 0.001 && r.Gamma_M0 > 0.001 ? 2.0 * W_pl / a * r.Material.Fy / r.Gamma_M0 : r.F_A_Rd;
  if (list && level >= 1) {
    if (level == 1) {
      Printf_OLI(list, "%sBiegung des Winkelschenkels:\n", p);
      Add_OLI_Para_Indent(0.3);
      Printf_OLI(list, "%sZugtragfähigkeit F" SUB("T,f,Rd") " = %.2lf kN", p, F * 0.001);
    } else {
      Printf_OLI(list, "%s" OLI_HEAD "Biegung des Winkelschenkels\n", p);
      Add_OLI_Para_Indent(0.3);
      Printf_OLI(list, "%sNachweis am Anschnitt (Hebelarm a = %.1lf mm)\n", p, a);
      Printf_OLI(list, "%sZugtragfähigkeit F" SUB("T,f,Rd") " = 2%sW" SUB("pl") "/a %s f" SUB("y") "/" SYM_GAMMA SUB("M0") " = %.2lf kN,  W" SUB("pl") " = %.2lf cm\xFA", p, ts, ts,
                 F * 0.001, W_pl * 0.001);
    }
    // This comparison needs the T-stub's value, so it has to come before F_A_Rd is lowered below.
    if (F < r.F_A_Rd - 0.001) Printf_OLI(list, "  (maßgebend)");
    Printf_OLI(list, "\n");
    Add_OLI_Para_Indent(-0.3);
  }
  r.F_A_Rd = std::min(r.F_A_Rd, F);
}

int Calc_GK6_Flange_Cleat(GK6_Flange_Cleat_Record *record, FILE *list, int level)
{
  GK6_Flange_Cleat_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  Clear_GK6_Flange_Cleat(record);
  Gamma_M_Record gamma;
  Init_Gamma_M(&gamma);
  gamma.Gamma_M0 = r.Gamma_M0;
  gamma.Gamma_M2 = r.Gamma_M2;
  gamma.Gamma_M7 = r.Gamma_M7;
  const double m = Calc_Cleat_M(r);
  TStub_Record t;
  Init_TStub(&t);
  t.Flange.T = r.T_1A;
  t.Flange.L = r.B_A;
  Copy_Material(&r.Material, &t.Flange.Material);
  Copy_Bolt(&r.Bolt, &t.Bolt);
  t.Part = TSTUB_PART_EXTENDED;
  t.T_2 = r.T_2;
  t.Table62_Method = r.Table62_Method;
  // The T-stub holds a pointer to the local gamma record, which must therefore live until
  // Calc_TStub has returned.
  t.Gamma = &gamma;
  t.Loads_Given = t.Owner_Flag = 0;
  t.Weld_Check_Off = 1;
  Clear_TStub(&t);
  t.N_B = 1;
  t.Individual = 1;
  t.Inner = 0;
  t.Adjacent = 1;
  t.E1 = r.E_1;
  t.M1 = m;
  t.B_P = r.B_A;
  // EN 1993-1-8 6.2.6.6(2) and Figure 6.13: l_eff = 0.5 b_a for modes 1 and 2.
  t.L_Eff_1 = t.L_Eff_2 = 0.5 * r.B_A;
  if (list && level >= 1) {
    Printf_OLI(list, level == 1 ? "%swirksame Länge des T-Stummelflanschs (Winkel):\n" : "%s" OLI_HEAD "Wirksame Länge des T-Stummelflanschs (Winkel)\n", p);
    Add_OLI_Para_Indent(0.3);
    Printf_OLI(list, "%sfür Modus 1+2:  " SYM_SUM "l" SUB("eff") " = 0.5%sb" SUB("a") " = %.1lf mm\n", p, OLI_Times_Sign, 0.5 * r.B_A);
    Add_OLI_Para_Indent(-0.3);
  }
  if (0.5 * r.B_A < 0.001) {
    Print_TStub_Leff_Warning(list);
    return 1;
  }
  // No edge distance of the connected plate enters, so e_min is that of leg 1 alone.
  t.E_Min = r.E_1;
  t.M_Mode = m;
  if (list && level > 1) {
    if (r.G_A > 0.4 * r.T_1A)
      Printf_OLI(list, "%sAbstand der Schraubenachse vom 2. Schenkel m = l" SUB("1a") "-t" SUB("2a") "+t" SUB("1a") "/2-e" SUB("1") " = %.1lf mm  für  g" SUB("a") " > 0.4%st" SUB("1a") " = %.1lf mm\n", p, m,
                 OLI_Times_Sign, 0.4 * r.T_1A);
    else
      Printf_OLI(list, "%sAbstand der Schraubenachse vom 2. Schenkel m = l" SUB("1a") "-t" SUB("2a") "-0.8%sr" SUB("a") "-e" SUB("1") " = %.1lf mm  für  g" SUB("a") " " SYM_LE " 0.4%st" SUB("1a") " = %.1lf mm\n", p,
                 OLI_Times_Sign, m, OLI_Times_Sign, 0.4 * r.T_1A);
  }
  // With m at or below zero the T-stub has no lever arm between the bolt axis and leg 2, so the
  // calculation ends before Calc_TStub.
  if (m < 0.001 || r.E_1 < 0.001) {
    Print_TStub_Leff_Warning(list);
    return 1;
  }
  if (Calc_TStub(&t, list, level, 1)) {
    Print_TStub_Resistance_Warning(list);
    return 1;
  }
  // Check_Leg_Root reads both fields and may lower F_A_Rd, so they are set before it; the length
  // stays the T-stub's.
  r.F_A_Rd = t.F_T_Rd;
  r.L_Eff = t.L_Eff_Used;
  if (r.Root_Check) Check_Leg_Root(r, list, level);
  if (list) {
    Printf_OLI(list, "%s%sTragfähigkeit eines Winkels mit Biegung" OLI_RST "  ", p, level >= 2 ? OLI_HEAD : "");
    if (level == 0) {
      Printf_OLI(list, "F" SUB("a,Rd") " = %.2lf kN\n", r.F_A_Rd * 0.001);
      // The T-stub's lines are not printed: its governing mode and terms stand under the value
      // where the value is the T-stub's (the leg's root may give a smaller one, printed above).
      if (r.F_A_Rd == t.F_T_Rd) Print_TStub_Terms(list, Get_TStub_Terms());
    } else {
      Printf_OLI(list, "\n");
      Add_OLI_Para_Indent(0.3);
      Printf_OLI(list, "%sF" SUB("a,Rd") " = %.2lf kN", p, r.F_A_Rd * 0.001);
      if (r.L_Eff > 0.001) Printf_OLI(list, ",  zugeh. l" SUB("eff") " = %.1lf mm", r.L_Eff);
      Printf_OLI(list, "\n");
      Add_OLI_Para_Indent(-0.3);
    }
  }
  // The status is judged by the final value, after the root check, and is returned without a list
  // as well.
  return Print_GK_Resistance_Status(list, r.F_A_Rd);
}

int Print_GK6_Flange_Cleat(const GK6_Flange_Cleat_Record *record, FILE *list, int option)
{
  if (!record || !list) return 0;
  const GK6_Flange_Cleat_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  Printf_OLI(list, "%sFlanschwinkel:\n", p);
  Add_OLI_Para_Indent(0.3);
  if (r.From_Profile) {
    Profile_Record profile = r.Profile;
    Print_Profile(&profile, list, 1, option, 1);
  } else {
    Printf_OLI(list, "%sSchenkel 1 an der Stütze:  ", p);
    Printf_OLI(list, "Schenkeldicke t" SUB("1a") " = %.1lf mm,  Schenkellänge l" SUB("1a") " = %.1lf mm\n", r.T_1A, r.L_1A);
    Printf_OLI(list, "%sSchenkel 2 am Träger:  ", p);
    Printf_OLI(list, "Schenkeldicke t" SUB("2a") " = %.1lf mm\n", r.T_2A);
    Printf_OLI(list, "%sAusrundungsradius r" SUB("a") " = %.1lf mm\n", p, r.R_A);
  }
  Printf_OLI(list, "%sBreite des Flanschwinkels b" SUB("a") " = %.1lf mm\n", p, r.B_A);
  if (!r.From_Profile) Print_Material(&r.Material, list, 0, option, "");
  Add_OLI_Para_Indent(-0.3);
  Printf_OLI(list, "%sAbstand des Trägerkopfes vom Stützenflansch g" SUB("a") " = %.1lf mm\n", p, r.G_A);
  Printf_OLI(list, "%sVerbindungsmittel:\n", p);
  Add_OLI_Para_Indent(0.3);
  Print_Bolt(&r.Bolt, -1, 6, list, option);
  // A thickness of 0.1 mm or less is treated as not given, and the line is left out.
  if (r.T_2 > 0.1) Printf_OLI(list, "%sDicke des Anschlussblechs t" SUB("2") " = %.1lf mm\n", p, r.T_2);
  Add_OLI_Para_Indent(-0.3);
  Printf_OLI(list, "%sAbstand der Schraubenreihe (im Schenkel 1) vom Rand e" SUB("1") " = %.1lf mm\n", p, r.E_1);
  Printf_OLI(list, "%sMaterialsicherheitsbeiwerte:  " SYM_GAMMA SUB("M0") " = %.2lf,  " SYM_GAMMA SUB("M2") " = %.2lf,  " SYM_GAMMA SUB("M7") " = %.2lf", p, r.Gamma_M0,
             r.Gamma_M2, r.Gamma_M7);
  Print_GK_Gamma_Tail(list, r.Genormt);
  return 0;
}
