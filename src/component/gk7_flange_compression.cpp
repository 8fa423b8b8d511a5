// Basic component 7, flange and web in compression: record family, the values taken from the
// member's profile (with 20 % of the web for members deeper than 600 mm) and the resistance.
#include "component/gk7_flange_compression.h"
#include <algorithm>
#include <cmath>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "base/utilisation_rule.h"
#include "component/component_names.h"
#include "component/gk_family.h"
#include "fastener/fastener_util.h"
#include "fastener/weld_conn.h"
#include "material/plate.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "material/profile_print.h"
#include "material/plate_assembly.h"

// Derives the compression force that a member's flange can take from the moment resistance of its
// section: W f_y / gamma_M0 divided by the lever arm h - t_f. Section values are entered by hand
// or taken from the profile during Check, so a change of profile or class needs Check before Calc.
// Calc first lowers the yield strength for high shear, then forms the moment and the force, and at
// the end limits the force by the flange welds where these are asked for. Read uses the stored
// version number to know which fields to expect.
#define SUB(x) OLI_SUB x OLI_RST

// Class 0 and the zero dimensions make a fresh record fail Check until it is filled. The return
// value is that of Init_Material, or 0 for a null record.
int Init_GK7_Flange_Compression(GK7_Flange_Compression_Record *record)
{
  if (!record) return 0;
  GK7_Flange_Compression_Record &r = *record;
  r.Genormt = 1;
  r.Gamma_M0 = r.V_Ed = r.A_V = r.H = r.T_F = r.W = 0.0;
  r.Class = 0;
  r.From_Profile = r.With_Welds = 0;
  r.A_F = r.Gamma_M2 = r.L_Eff = r.F_C_Fb_Rd = r.V_Pl_Rd = 0.0;
  Init_Profile(&r.Profile);
  r.Profile.Kind = 1;
  return Init_Material(&r.Material);
}

// Calc relies on this for its early return, and V_Pl_Rd keeps this 0 when no shear force is given.
GK7_Flange_Compression_Record *Clear_GK7_Flange_Compression(GK7_Flange_Compression_Record *record)
{
  if (!record) return nullptr;
  record->F_C_Fb_Rd = record->V_Pl_Rd = 0.0;
  return record;
}

// Does nothing while Genormt is 0, so factors entered by hand survive. Gamma_M2 serves the welds
// alone.
void Set_GK7_Flange_Compression_Gammas(GK7_Flange_Compression_Record *record)
{
  if (!record || !record->Genormt) return;
  double gamma[9];
  Get_GK_Gamma_Array(gamma);
  record->Gamma_M0 = gamma[0];
  record->Gamma_M2 = gamma[2];
}

// h, t_f, l_eff, A_v, material and W from the profile; members deeper than 600 mm count with 20 %
// of their web (EN 1993-1-8 6.2.6.7(1)).
static void Take_Profile_Values(GK7_Flange_Compression_Record &r, FILE *list, int extra)
{
  // This refers to the record's own profile, not to a copy, so the change of T_W below has to be
  // put back.
  Profile_Record &p = r.Profile;
  // The switch stays on while the section values for W are formed. A return added before it is
  // turned off again would leave it on for later section checks.
  Set_Section_Wpl_Switch(1);
  Check_Profile_Kept(&p);
  r.H = p.H;
  // The flanges may differ in thickness, so their mean is used: 20 and 30 mm give 25 mm.
  r.T_F = 0.5 * (p.T_FO + p.T_FU);
  r.L_Eff = p.B_FU;
  // Read while the web still has its full thickness, because the thinner web assumed below is
  // meant for W and not for the shear area.
  r.A_V = p.A_Vz;
  Copy_Material(&p.Material, &r.Material);
  const double t_w = p.T_W;
  // A depth of exactly 600 mm keeps the whole web. At h = 700 and t_w = 12 the web counts with 2.4
  // mm, and the section is worked out again for it.
  if (r.H > 600.001 && t_w > 0.001) {
    p.T_W = 0.2 * t_w;
    Check_Profile_Kept(&p);
    if (list && extra)
      Printf_OLI(list, "%sHöhe des Trägers h" SUB("b") " = %.1lf mm > 600 mm  " SYM_ARROW "  Annahme: t'" SUB("w,v") " = 0.2%st" SUB("w,v") " = %.2lf mm (für W" SUB("el") ", W" SUB("pl") ")\n",
                 OLI_Line_Prefix, r.H, OLI_Times_Sign, p.T_W);
  }
  if (r.Class < 3) {
    r.W = p.W_Pl_Y;
  } else {
    // The fibre farther from the centroid gives the smaller modulus: h = 300, z_s = 180 and I_y =
    // 90e6 mm^4 give z = max(180, 120) = 180 and W = 500000 mm³.
    const double z = std::max(p.Z_S, p.H - p.Z_S);
    r.W = z > 0.0 ? p.I_Y / z : 0.0;
  }
  if (list && extra) {
    if (r.Class < 3)
      Printf_OLI(list, "%splastisches Widerstandsmoment W" SUB("pl") " = %.3lf cm\xFA\n", OLI_Line_Prefix, r.W * 0.001);
    else if (r.Class == 3)
      Printf_OLI(list, "%selastisches Widerstandsmoment W" SUB("el,min") " = %.3lf cm\xFA\n", OLI_Line_Prefix, r.W * 0.001);
    else
      Printf_OLI(list, "%seffektives Widerstandsmoment W" SUB("eff,min") " = W" SUB("el,min") " = %.2lf cm\xFA\n", OLI_Line_Prefix, r.W * 0.001);
  }
  // The real web must be back before the last check, which brings the profile's section values
  // into line with it again.
  p.T_W = t_w;
  Set_Section_Wpl_Switch(0);
  Check_Profile_Kept(&p);
}

void Set_GK7_Flange_Compression_Defaults(GK7_Flange_Compression_Record *record)
{
  if (!record) return;
  Init_GK7_Flange_Compression(record);
  GK7_Flange_Compression_Record &r = *record;
  Set_Material_Default(&r.Material);
  r.From_Profile = 1;
  Set_Profile_Default_HE280A(&r.Profile);
  // The class is still 0 here, which leads to the plastic modulus, the same one that class 1 set
  // below would take.
  Take_Profile_Values(r, nullptr, 0);
  Check_Material(&r.Material, r.T_F, nullptr, 0, "Flansch: ");
  r.Class = 1;
  r.V_Ed = 0.0;
  Set_GK7_Flange_Compression_Gammas(record);
}

// Returns 1 for unusable input, 0 otherwise and for a null record. It also refreshes the values
// taken from the profile, and extra makes it print how W was found.
int Check_GK7_Flange_Compression(GK7_Flange_Compression_Record *record, FILE *list, int extra, int messages)
{
  if (!record) return 0;
  GK7_Flange_Compression_Record &r = *record;
  if (r.From_Profile) Take_Profile_Values(r, list, extra);
  // The shear area is required only with a shear force, because the shear ratio divides by a
  // resistance formed from it.
  int err = r.H < 0.01 || r.T_F < 0.01 || r.Gamma_M0 < 0.01 || r.Class < 1 || r.Class > 4 || r.W < 0.01 ||
            (std::fabs(r.V_Ed) > 0.001 && r.A_V < 0.01);
  if (Check_Material(&r.Material, r.T_F, list, Use_Message_Boxes(messages), "Flansch: ")) err = 1;
  return err;
}

// Copies field by field, so a new input has to be added here or copies would hold its Init value.
// The two results are left out and stay 0. Source and destination must differ, as Init wipes the
// destination first.
int Copy_GK7_Flange_Compression(const GK7_Flange_Compression_Record *source, GK7_Flange_Compression_Record *destination)
{
  if (!destination) return 0;
  Init_GK7_Flange_Compression(destination);
  if (!source) return 0;
  GK7_Flange_Compression_Record &d = *destination;
  const GK7_Flange_Compression_Record &s = *source;
  d.Genormt = s.Genormt;
  d.Gamma_M0 = s.Gamma_M0;
  d.Class = s.Class;
  d.V_Ed = s.V_Ed;
  d.A_V = s.A_V;
  d.H = s.H;
  d.T_F = s.T_F;
  d.W = s.W;
  Copy_Material(&s.Material, &d.Material);
  d.From_Profile = s.From_Profile;
  Copy_Profile(&s.Profile, &d.Profile);
  d.With_Welds = s.With_Welds;
  d.A_F = s.A_F;
  d.Gamma_M2 = s.Gamma_M2;
  d.L_Eff = s.L_Eff;
  return 0;
}

int Write_GK7_Flange_Compression(FILE *file, const GK7_Flange_Compression_Record *record)
{
  if (!file || !record) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  const GK7_Flange_Compression_Record &r = *record;
  if (Write_GK_Version(file, GK7_VERSION)) return 1;
  if (io->fprintf(file, " %d\n", r.Class) < 0) return 1;
  // The constant 0.0 fills the fourth place, where Read takes a number and drops it; without it h,
  // t_f and A_v would shift by one.
  if (io->fprintf(file, " %lf %lf %lf %lf %lf %lf %lf\n", r.V_Ed, r.Gamma_M0, r.W, 0.0, r.H, r.T_F, r.A_V) < 0) return 1;
  if (Write_Material(file, &r.Material)) return 1;
  if (io->fprintf(file, " %d", r.Genormt) < 0) return 1;
  if (io->fprintf(file, " %d\n", r.From_Profile) < 0) return 1;
  Profile_Record profile = r.Profile;
  if (Write_Profile(file, &profile)) return 1;
  return io->fprintf(file, " %d %lf %lf %lf\n", r.With_Welds, r.A_F, r.Gamma_M2, r.L_Eff) < 0 ? 1 : 0;
}

// Reads straight into the record: fields newer than the file's version keep their earlier values,
// and a failed read leaves the record partly filled. Version 0 counts as success and fills
// nothing.
int Read_GK7_Flange_Compression(FILE *file, GK7_Flange_Compression_Record *record)
{
  if (!file || !record) return 1;
  GK7_Flange_Compression_Record &r = *record;
  int version = 0;
  if (Read_GK_Version(file, GK7_VERSION, &version)) return 1;
  if (version == 0) return 0;
  double placeholder = 0.0;
  if (fscanf(file, "%d", &r.Class) != 1) return 1;
  if (fscanf(file, "%lf%lf%lf%lf%lf%lf%lf", &r.V_Ed, &r.Gamma_M0, &r.W, &placeholder, &r.H, &r.T_F, &r.A_V) != 7) return 1;
  if (Read_Material(file, &r.Material)) return 1;
  // A version 2 block stops after Genormt; the profile needs version 3 and the four weld fields
  // version 4.
  if (version >= 2 && fscanf(file, "%d", &r.Genormt) != 1) return 1;
  if (version >= 3 && (fscanf(file, "%d", &r.From_Profile) != 1 || Read_Profile(file, &r.Profile))) return 1;
  if (version >= 4 && fscanf(file, "%d%lf%lf%lf", &r.With_Welds, &r.A_F, &r.Gamma_M2, &r.L_Eff) != 4) return 1;
  return 0;
}

// f = 2 V_Ed / V_pl,Rd of EN 1993-1-1 6.2.8(3) at the yield strength f_y, with V_pl,Rd.
static double Shear_Ratio(const GK7_Flange_Compression_Record &r, double f_y, double *V_pl)
{
  *V_pl = r.A_V * f_y / std::sqrt(3.0) / r.Gamma_M0;
  // f reaches 1 at half of V_pl,Rd. With A_v = 3000 mm², f_y = 235 N/mm² and gamma_M0 = 1.0,
  // V_pl,Rd is 407032 N, and V_Ed = 300000 N gives f = 1.474. Gamma_M0 must not be zero, which is
  // tested before either use.
  return 2.0 * std::fabs(r.V_Ed) / *V_pl;
}

// Only V_Ed above V_pl,Rd/2 reduces the yield strength (6.2.8(2)): a gate of the model, judged by
// the plain rule (f within a millionth above 1 counts as 1), never with the engineer's tolerance.
static int Shear_Reduces(double f) { return !Is_Model_Gate_Passed(f); }

// Answers from the inputs alone, by the same tests that Calc applies, so both agree for the same
// record. The record must not be null.
int GK7_Shear_Reduces_Yield(const GK7_Flange_Compression_Record *record)
{
  double V_pl;
  return std::fabs(record->V_Ed) > 0.001 && record->Gamma_M0 > 0.001 &&
         Shear_Reduces(Shear_Ratio(*record, record->Material.Fy, &V_pl));
}

// Reduced yield strength for high shear (EN 1993-1-1 6.2.8); returns 0 when nothing is left.
static double Reduce_For_Shear(GK7_Flange_Compression_Record &r, double f_y, FILE *list, int level)
{
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  const double V = std::fabs(r.V_Ed);
  double V_pl;
  const double f = Shear_Ratio(r, f_y, &V_pl);
  const int reduce = Shear_Reduces(f);
  // For f = 1.474, rho is 0.474² = 0.225. At f = 2, where V_Ed equals V_pl,Rd, rho is 1 and no
  // strength is left; beyond that the reduced value turns negative, which Calc catches by its test
  // against 0.001.
  const double rho = reduce ? (f - 1.0) * (f - 1.0) : 0.0;
  // The reduced strength later applies to the whole modulus W, not just to the web's share: with
  // rho = 0.225, 235 N/mm² becomes 182.2 N/mm².
  const double f_y_red = reduce ? (1.0 - rho) * f_y : f_y;
  const int print = list && level >= 1;
  if (print) {
    // At level 1 the caption and the finding share one line, which is why the finding leaves out
    // the prefix at that level.
    if (level == 1) {
      Printf_OLI(list, "%sBeanspruchung durch Biegung mit Querkraft:  ", p);
    } else {
      Printf_OLI(list, "%s" OLI_HEAD "Beanspruchung durch Biegung mit Querkraft" OLI_RST "\n", p);
      Add_OLI_Para_Indent(0.3);
      Printf_OLI(list, "%sV" SUB("pl,Rd") " = A" SUB("v") "%s(f" SUB("y") "/3" OLI_SUP "1/2" OLI_RST ") / " SYM_GAMMA SUB("M0") " = %.1lf kN,  A" SUB("v") " = %.2lf cm²\n", p,
                 ts, V_pl * 0.001, r.A_V * 0.01);
    }
    if (!reduce) {
      // The helper receives the decision already made and supplies the sign and decimals, so the
      // printed comparison follows the branch taken.
      const Printed_Check c = Get_Printed_Check_LE(V * 0.001, 1, 0.5 * V_pl * 0.001, 1, reduce);
      Printf_OLI(list, "%sV" SUB("Ed") " = %.*lf kN %s %.*lf kN = V" SUB("pl,Rd") "/2  " SYM_ARROW "  kein Einfluss", level == 1 ? "" : p,
                 c.a_decimals, V * 0.001, c.sign, c.b_decimals, 0.5 * V_pl * 0.001);
      if (level >= 2) Printf_OLI(list, " auf die Biegetragfähigkeit !");
      Printf_OLI(list, "\n");
    } else {
      Printf_OLI(list, "%sV" SUB("Ed") " > V" SUB("pl,Rd") "/2 = %.1lf kN  " SYM_ARROW "  Streckgrenze abmindern !\n", level == 1 ? "" : p, 0.5 * V_pl * 0.001);
      if (level == 1) {
        Printf_OLI(list, "%sf" SUB("y") "* = (1-" SYM_RHO ")%sf" SUB("y") " = %.1lf N/mm²", p, ts, f_y_red);
        if (f_y_red < 0.001) Printf_OLI(list, " " SYM_LE " 0 %s" OLI_RST, Get_OLI_Mark_Red_Alert());
        Printf_OLI(list, "  mit  " SYM_RHO " = %.3lf\n", rho);
      } else {
        const Printed_Check c = Get_Printed_Check_LE(f, 3, 1.0, 0, reduce);
        Printf_OLI(list, "%sf = 2%sV" SUB("Ed") "/V" SUB("pl,Rd") " = %.*lf %s %.*lf  mit  V" SUB("Ed") " = %.1lf kN", p, ts,
                   c.a_decimals, f, c.sign, c.b_decimals, 1.0, V * 0.001);
        Printf_OLI(list, " " SYM_ARROW "  " SYM_RHO " = (f-1)² = %.3lf\n", rho);
        Printf_OLI(list, "%sf" SUB("y") "* = (1-" SYM_RHO ")%sf" SUB("y") " = %.1lf N/mm²", p, ts, f_y_red);
        if (f_y_red < 0.001) Printf_OLI(list, " " SYM_LE " 0 %s" OLI_RST, Get_OLI_Mark_Red_Alert());
        Printf_OLI(list, ",  f" SUB("y") " = %.1lf N/mm²\n", f_y);
      }
    }
    if (level >= 2) Add_OLI_Para_Indent(-0.3);
  }
  // V_pl,Rd is stored even when the shear reduces nothing; with no strength left it keeps the 0
  // from Clear.
  if (f_y_red >= 0.001) r.V_Pl_Rd = V_pl;
  return f_y_red;
}

int Calc_GK7_Flange_Compression(GK7_Flange_Compression_Record *record, FILE *list, int level)
{
  GK7_Flange_Compression_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  Clear_GK7_Flange_Compression(record);
  double f_y = r.Material.Fy;
  if (std::fabs(r.V_Ed) > 0.001 && r.Gamma_M0 > 0.001) {
    f_y = Reduce_For_Shear(r, f_y, list, level);
    if (f_y < 0.001) return 1;
  }
  double M_c = 0.0;
  // W = 1e6 mm³ at 235 N/mm² and gamma_M0 = 1.0 gives 235e6 Nmm, or 235 kNm. A missing factor or a
  // class outside 1 to 4 leaves 0 and so ends in a force of zero.
  if (r.Gamma_M0 >= 0.001 && r.Class >= 1 && r.Class <= 4) M_c = r.W * f_y / r.Gamma_M0;
  if (list && level > 1) {
    Printf_OLI(list, "%s" OLI_HEAD "Beanspruchung für Querschnittsklasse %d\n", p, r.Class);
    Add_OLI_Para_Indent(0.3);
  }
  if (list && level >= 1 && r.Class >= 1 && r.Class <= 4) {
    if (r.Class <= 2)
      Printf_OLI(list, "%sTragfähigkeit M" SUB("c,Rd") " = M" SUB("pl,Rd") " = (W" SUB("pl") "%sf" SUB("y") ") / " SYM_GAMMA SUB("M0") " = %.2lf kNm,  W" SUB("pl") " = %.2lf cm\xFA", p,
                 ts, M_c * 1e-6, r.W * 0.001);
    else if (r.Class == 3)
      Printf_OLI(list, "%sTragfähigkeit M" SUB("c,Rd") " = M" SUB("el,Rd") " = (W" SUB("el,min") "%sf" SUB("y") ") / " SYM_GAMMA SUB("M0") " = %.2lf kNm,  W" SUB("el,min") " = %.2lf cm\xFA",
                 p, ts, M_c * 1e-6, r.W * 0.001);
    else
      Printf_OLI(list, "%sTragfähigkeit M" SUB("c,Rd") " = (W" SUB("eff,min") "%sf" SUB("y") ") / " SYM_GAMMA SUB("M0") " = %.2lf kNm,  W" SUB("eff,min") " = %.2lf cm\xFA", p, ts,
                 M_c * 1e-6, r.W * 0.001);
    Printf_OLI(list, "\n");
  }
  if (list && level > 1) Add_OLI_Para_Indent(-0.3);
  // h - t_f is the lever arm of the flange force; a flange as deep as the member has none.
  const double lever = r.H - r.T_F;
  // With h = 270 and t_f = 13 the arm is 257 mm, and 235 kNm give 235e6 / 257 = 914397 N.
  r.F_C_Fb_Rd = lever > 0.001 ? M_c / lever : 0.0;
  if (list) {
    // A plain caption stays on the page of its value.
    if (level < 2) Keep_OLI_Caption_With_Next(list, 1);
    Printf_OLI(list, "%s%sTragfähigkeit eines Flanschs (und Stegs) mit Druck\n", p, level >= 2 ? OLI_HEAD : "");
    Add_OLI_Para_Indent(0.3);
    Printf_OLI(list, "%sF" SUB("c,f,Rd") " = M" SUB("c,Rd") " / (h - t" SUB("f") ") = %.2lf kN", p, r.F_C_Fb_Rd * 0.001);
    if (level >= 2) Printf_OLI(list, ",  (h - t" SUB("f") ") = %.1lf mm", lever);
    Printf_OLI(list, "\n");
  }
  // Without a usable weld thickness or gamma_M2 the welds are passed over and the flange's value
  // stands.
  if (r.With_Welds && r.A_F > 0.1 && r.Gamma_M2 > 0.001) {
    Plate_Record plate;
    Init_Plate(&plate);
    Copy_Material(&r.Material, &plate.Material);
    plate.T = r.T_F;
    // The same plate is given for both joined parts, so the weld strength rests on the flange's
    // material and thickness alone.
    const double f_1w = Calc_Weld_Strength_Cond1(&plate, &plate, r.Gamma_M2, level >= 1 ? list : nullptr, level);
    // f_1w = 200 N/mm², a = 5 mm and l_eff = 280 mm give 1.414 * 200 * 5 * 280 = 395980 N, which
    // would govern over the 914397 N of the flange.
    const double F_w = std::sqrt(2.0) * f_1w * r.A_F * r.L_Eff;
    if (list) {
      Printf_OLI(list, "%sDrucktragfähigkeit der Schweißnähte:  F" SUB("c,f,w,Rd"), p);
      if (level >= 1) Printf_OLI(list, " = 2" OLI_SUP "1/2" OLI_RST "%sf" SUB("1w,d") "%sa%sl" SUB("eff"), ts, ts, ts);
      Printf_OLI(list, " = %.2lf kN", F_w * 0.001);
      // The margin of 0.01 N affects the wording alone; the minimum below is exact and comes last
      // because these lines still need the flange's own value.
      if (F_w >= r.F_C_Fb_Rd - 0.01) {
        Printf_OLI(list, "  (" SYM_GE " %.2lf kN, nicht maßgebend)\n", r.F_C_Fb_Rd * 0.001);
      } else {
        if (level > 1) Printf_OLI(list, ",  a = %.1lf mm,  l" SUB("eff") " = %.1lf mm", r.A_F, r.L_Eff);
        Printf_OLI(list, "\n%sGesamttragfähigkeit des Flanschs:  F" SUB("c,f,Rd") " = F" SUB("c,f,w,Rd") " = %.2lf kN\n", p, F_w * 0.001);
      }
    }
    r.F_C_Fb_Rd = std::min(r.F_C_Fb_Rd, F_w);
  }
  const int status = Print_GK_Resistance_Status(list, r.F_C_Fb_Rd);
  // Takes back the indent opened before the resistance line, after the status has been printed
  // inside it.
  Step_GK_Indent(list, -0.3);
  return status;
}

int Print_GK7_Flange_Compression(const GK7_Flange_Compression_Record *record, FILE *list, int option)
{
  if (!record || !list) return 0;
  const GK7_Flange_Compression_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  Printf_OLI(list, "%sTräger / Stütze:\n", p);
  Add_OLI_Para_Indent(0.3);
  if (r.From_Profile) {
    Profile_Record profile = r.Profile;
    Print_Profile(&profile, list, 1, option, 1);
  } else {
    Printf_OLI(list, "%sProfilhöhe h = %.1lf mm,  ", p, r.H);
    Printf_OLI(list, "Flanschdicke t" SUB("f") " = %.1lf mm,  ", r.T_F);
    // The flange width enters the calculation as the weld length, so it is shown just when welds
    // are included.
    if (r.With_Welds) Printf_OLI(list, "-breite b" SUB("f") " = %.1lf mm,  ", r.L_Eff);
    Print_Material(&r.Material, list, 0, option, "");
  }
  Add_OLI_Para_Indent(-0.3);
  // The class is tested before it serves as an index, since class 0 of a fresh record would reach
  // in front of the table.
  Printf_OLI(list, "%sQuerschnittsklasse %d " OLI_SMALL "(%s)\n", p, r.Class, r.Class >= 1 && r.Class <= 4 ? Section_Class_Texts[r.Class - 1] : "");
  // For a hand-entered section W is an input and is listed here; for a profile it is derived, and
  // Take_Profile_Values can print it.
  if (!r.From_Profile) {
    if (r.Class < 3)
      Printf_OLI(list, "%splastisches Widerstandsmoment W" SUB("pl") " = %.3lf cm\xFA\n", p, r.W * 0.001);
    else if (r.Class == 3)
      Printf_OLI(list, "%selastisches Widerstandsmoment W" SUB("el,min") " = %.3lf cm\xFA\n", p, r.W * 0.001);
    else
      Printf_OLI(list, "%seffektives Widerstandsmoment W" SUB("eff") " = %.3lf cm\xFA\n", p, r.W * 0.001);
  }
  // Shown with its sign, although the calculation uses the absolute value.
  if (std::fabs(r.V_Ed) > 0.001) {
    Printf_OLI(list, "%sMomenten-Querkraft-Interaktion:  Querkraft V" SUB("Ed") " = %.2lf kN", p, r.V_Ed * 0.001);
    if (!r.From_Profile) Printf_OLI(list, ",  Schubfläche A" SUB("v") " = %.1lf mm²", r.A_V);
    Printf_OLI(list, "\n");
  }
  if (r.With_Welds) Printf_OLI(list, "%sSchweißnähte:  Nahtdicke a" SUB("f") " = %.1lf mm\n", p, r.A_F);
  Printf_OLI(list, "%sMaterialsicherheitsbeiwert:  " SYM_GAMMA SUB("M0") " = %.2lf", p, r.Gamma_M0);
  if (r.With_Welds) Printf_OLI(list, ",  " SYM_GAMMA SUB("M2") " = %.2lf", r.Gamma_M2);
  Print_GK_Gamma_Tail(list, r.Genormt);
  return 0;
}
