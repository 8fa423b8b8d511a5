// Basic component 1, column web panel in shear: record family and EN 1993-1-8 6.2.6.1 resistance.
#include "component/gk1_web_panel.h"
#include <algorithm>
#include <cmath>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "component/column_web_routines.h"
#include "component/gk_column.h"
#include "component/gk_family.h"
#include "fastener/fastener_util.h"
#include "fastener/weld_conn.h"
#include "material/plate.h"
#include "material/profile_library.h"
#include "material/profile_print.h"
#include "sectioncheck/classify.h"

// Computes the plastic shear resistance of a column web panel and keeps the record that feeds it.
// The calculation first tests the web slenderness, then takes the shear area including a
// supplementary web plate, adds the share of transverse stiffeners, and finally cuts back the
// plate's share if its welds carry less. Column dimensions come either from a profile, which
// overwrites the typed values at each check, or from direct input. Check should run before the
// calculation, since it refreshes those dimensions, empties the stiffener length and limits the
// stiffener width. Forces are held in N and lengths in mm, and output is scaled to kN.
#define SUB(x) OLI_SUB x OLI_RST

int Init_GK1_Web_Panel(GK1_Web_Panel_Record *record)
{
  if (!record) return 0;
  GK1_Web_Panel_Record &r = *record;
  r.Genormt = 1;
  r.Gamma_M0 = r.Gamma_M2 = r.D_C = r.T_WC = r.T_FC = r.B_FC = r.A_VC = 0.0;
  r.D_St = r.A_S = r.B_Eff_T_Wc = r.B_Eff_C_Wc = r.R_C = r.V_Wp_Rd = 0.0;
  r.Stiffeners = r.N_S = r.From_Profile = 0;
  // The weld check starts switched off and has to be enabled by the caller; the stored block does
  // not carry this switch.
  r.Weld_Check_Off = 1;
  return Init_GK_Column_Parts(&r.Material, &r.Stiffener, &r.Web_Plate, &r.Profile);
}

GK1_Web_Panel_Record *Clear_GK1_Web_Panel(GK1_Web_Panel_Record *record)
{
  if (!record) return nullptr;
  record->V_Wp_Rd = 0.0;
  return record;
}

static void Set_Sketch_Radius(GK1_Web_Panel_Record &r)
{
  // Direct input has no root radius, so the sketch gets a tenth of the web depth: 196 mm gives
  // 19.6 mm. The resistance does not use R_C.
  r.R_C = r.From_Profile ? Get_GK_Column_Corner(&r.Profile, 0) : 0.1 * r.D_C;
}

void Set_GK1_Web_Panel_Gammas(GK1_Web_Panel_Record *record)
{
  if (!record) return;
  Take_GK_Gammas(record->Genormt, &record->Gamma_M0, nullptr, &record->Gamma_M2);
  // The sketch radius is refreshed here as well, so R_C follows the current profile or web depth
  // whenever the factors are set.
  Set_Sketch_Radius(*record);
}

static void Take_Profile(GK1_Web_Panel_Record &r)
{
  GK_Column_Values v;
  // Replaces the typed column dimensions; the record's material is handed over along with the
  // profile.
  Take_GK_Column_Values(&r.Profile, &v, &r.Material);
  r.D_C = v.D_C;
  r.T_WC = v.T_W;
  r.T_FC = v.T_F;
  r.B_FC = v.B_F;
  r.A_VC = v.A_V;
}

void Set_GK1_Web_Panel_Defaults(GK1_Web_Panel_Record *record)
{
  if (!record) return;
  Init_GK1_Web_Panel(record);
  GK1_Web_Panel_Record &r = *record;
  Set_Material_Default(&r.Material);
  // Must be set before the closing call to Set_GK1_Web_Panel_Gammas, which reads it to choose the
  // source of the sketch radius.
  r.From_Profile = 1;
  Set_Profile_Default_HE280A(&r.Profile);
  Take_Profile(r);
  r.Stiffener.L = 0.0;
  // Runs after Take_Profile because the material check needs the web thickness.
  Check_Material(&r.Material, r.T_WC, nullptr, 0, "");
  Set_GK1_Web_Panel_Gammas(record);
}

// Returns 1 for unusable input, otherwise 0, also for a null record. It changes the record as well
// as testing it, so the calculation relies on values that were settled here.
int Check_GK1_Web_Panel(GK1_Web_Panel_Record *record, FILE *list, int extra, int messages)
{
  if (!record) return 0;
  GK1_Web_Panel_Record &r = *record;
  const int show = Use_Message_Boxes(messages);
  if (r.From_Profile) Take_Profile(r);
  r.Stiffener.L = 0.0;
  // The stiffener spacing is required only with stiffeners present, because it is the divisor of
  // their share.
  int err = r.D_C < 0.01 || r.T_WC < 0.01 || r.A_VC < 0.01 || (r.Stiffeners && r.D_St < 0.01);
  if (Check_Material(&r.Material, r.T_WC, list, show, "Stützensteg: ")) err = 1;
  if (Check_GK_Web_Plates(r.N_S, &r.Web_Plate, r.A_S, r.T_WC, r.D_C, &r.Material, r.B_Eff_T_Wc, r.B_Eff_C_Wc, list, show, extra))
    err = 1;
  if (r.Stiffeners) {
    if (Check_GK_Stiffeners(1, &r.Stiffener, list, show)) err = 1;
    // Leaves before the width limit below, which would make no sense with a missing flange width.
    if (r.T_FC < 0.01 || r.B_FC < 0.01) return 1;
    // A stiffener on one side of the web may not project past the flange: a 280 mm flange and an 8
    // mm web leave 136 mm.
    r.Stiffener.B = std::min(r.Stiffener.B, 0.5 * (r.B_FC - r.T_WC));
  }
  return err;
}

int Copy_GK1_Web_Panel(const GK1_Web_Panel_Record *source, GK1_Web_Panel_Record *destination)
{
  if (!destination) return 0;
  // Resetting first means a null source still leaves an initialised record, and the result stays 0
  // in the copy. Source and destination must not be the same record.
  Init_GK1_Web_Panel(destination);
  if (!source) return 0;
  GK1_Web_Panel_Record &d = *destination;
  const GK1_Web_Panel_Record &s = *source;
  d.Genormt = s.Genormt;
  d.Gamma_M0 = s.Gamma_M0;
  d.Gamma_M2 = s.Gamma_M2;
  d.D_C = s.D_C;
  d.T_WC = s.T_WC;
  d.T_FC = s.T_FC;
  d.B_FC = s.B_FC;
  d.A_VC = s.A_VC;
  Copy_Material(&s.Material, &d.Material);
  d.Stiffeners = s.Stiffeners;
  Copy_Plate(&s.Stiffener, &d.Stiffener);
  d.D_St = s.D_St;
  d.N_S = s.N_S;
  Copy_Plate(&s.Web_Plate, &d.Web_Plate);
  d.A_S = s.A_S;
  d.B_Eff_T_Wc = s.B_Eff_T_Wc;
  d.B_Eff_C_Wc = s.B_Eff_C_Wc;
  d.From_Profile = s.From_Profile;
  Copy_Profile(&s.Profile, &d.Profile);
  d.Weld_Check_Off = s.Weld_Check_Off;
  d.R_C = s.R_C;
  return 0;
}

// Returns 0 on success and 1 on the first failed write. Gamma_M2, Weld_Check_Off, R_C and the
// result are not part of the block, so a record that is read back keeps its own values for them.
// The order of fields has to match Read_GK1_Web_Panel.
int Write_GK1_Web_Panel(FILE *file, const GK1_Web_Panel_Record *record)
{
  if (!file || !record) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  const GK1_Web_Panel_Record &r = *record;
  if (Write_GK_Version(file, GK1_VERSION)) return 1;
  if (io->fprintf(file, " %lf %lf %lf %lf %lf %lf\n", r.D_C, r.T_WC, r.T_FC, r.B_FC, r.A_VC, r.Gamma_M0) < 0) return 1;
  if (io->fprintf(file, " %d %d %lf %lf %lf %lf\n", r.Stiffeners, r.N_S, r.D_St, r.A_S, r.B_Eff_T_Wc, r.B_Eff_C_Wc) < 0)
    return 1;
  if (Write_Material(file, &r.Material) || Write_Plate(file, &r.Stiffener) || Write_Plate(file, &r.Web_Plate)) return 1;
  if (io->fprintf(file, " %d", r.Genormt) < 0) return 1;
  if (io->fprintf(file, " %d\n", r.From_Profile) < 0) return 1;
  // Write_Profile gets a local copy because the record itself is const here.
  Profile_Record profile = r.Profile;
  return Write_Profile(file, &profile);
}

int Read_GK1_Web_Panel(FILE *file, GK1_Web_Panel_Record *record)
{
  if (!file || !record) return 1;
  GK1_Web_Panel_Record &r = *record;
  int version = 0;
  if (Read_GK_Version(file, GK1_VERSION, &version)) return 1;
  // An empty block is no error; the record remains as it was, so it should be initialised before
  // reading.
  if (version == 0) return 0;
  if (fscanf(file, "%lf%lf%lf%lf%lf%lf", &r.D_C, &r.T_WC, &r.T_FC, &r.B_FC, &r.A_VC, &r.Gamma_M0) != 6) return 1;
  if (fscanf(file, "%d%d%lf%lf%lf%lf", &r.Stiffeners, &r.N_S, &r.D_St, &r.A_S, &r.B_Eff_T_Wc, &r.B_Eff_C_Wc) != 6) return 1;
  // The count of web plates selects a branch only; a negative count is a broken block.
  if (r.N_S < 0) return 1;
  if (Read_Material(file, &r.Material) || Read_Plate(file, &r.Stiffener) || Read_Plate(file, &r.Web_Plate)) return 1;
  // Genormt exists from version 2 and the profile from version 3. Reading an older block leaves
  // the caller's values in place, for instance From_Profile from Init, which is 0 and so selects
  // direct input.
  if (version >= 2 && fscanf(file, "%d", &r.Genormt) != 1) return 1;
  if (version >= 3 && (fscanf(file, "%d", &r.From_Profile) != 1 || Read_Profile(file, &r.Profile))) return 1;
  return 0;
}

// V_wp,add,Rd of transverse stiffeners (EN 1993-1-8 6.2.6.1(4)).
static double Calc_Stiffener_Share(const GK1_Web_Panel_Record &r, double f_y, FILE *list, int level)
{
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  if (list && level >= 1) Printf_OLI(list, "%sAnordnung von zwischenliegenden Stegsteifen:\n", p);
  // Calc_GK1_Web_Panel takes this indent back after the call, under the same level condition; the
  // two have to change together.
  Step_GK_Indent(level > 1 ? list : nullptr, 0.3);
  // The plastic modulus of a rectangle is b t²/4: a flange of 280 x 13 mm gives 11830 mm³.
  const double W_fc = Calc_W_Pl_Rect(r.B_FC, r.T_FC);
  // The width is doubled because Stiffener.B describes one side of the web: 136 mm each side and
  // 10 mm thick give 272 x 100 / 4 = 6800 mm³.
  const double W_st = Calc_W_Pl_Rect(2.0 * r.Stiffener.B, r.Stiffener.T);
  const double M_fc = W_fc * f_y / r.Gamma_M0;
  const double M_st = W_st * r.Stiffener.Material.Fy / r.Gamma_M0;
  if (list && level > 1) {
    Printf_OLI(list, "%splastisches Widerstandsmoment eines Stützenflanschs W" SUB("pl,fc") " = b" SUB("fc") "%st" SUB("fc") "²/4 = %.2lf cm\xFA\n", p, ts, W_fc * 0.001);
    Printf_OLI(list, "%splastisches Widerstandsmoment einer Stegsteife W" SUB("pl,st") " = 2%sb" SUB("st") "%st" SUB("st") "²/4 = %.2lf cm\xFA\n", p, ts, ts, W_st * 0.001);
    Printf_OLI(list, "%splastische Biegetragfähigkeit des Stützenflanschs M" SUB("pl,fc,Rd") " = (W" SUB("pl,fc") "%sf" SUB("y,c") ") / " SYM_GAMMA SUB("M0") " = %.2lf kNm\n", p,
               ts, M_fc * 1e-6);
    Printf_OLI(list, "%splastische Biegetragfähigkeit der Stegsteife M" SUB("pl,st,Rd") " = (W" SUB("pl,st") "%sf" SUB("y,st") ") / " SYM_GAMMA SUB("M0") " = %.2lf kNm\n", p,
               ts, M_st * 1e-6);
  }
  const double V_add = 4.0 * M_fc / r.D_St;
  // The cap governs as soon as the stiffener is weaker in bending than the flange. With M_fc =
  // 2.78 kNm, M_st = 1.60 kNm and d_st = 250 mm, V_add would be 44.5 kN but V_lim is 35.0 kN.
  const double V_lim = 2.0 * (M_fc + M_st) / r.D_St;
  const bool capped = V_add > V_lim + 0.001;
  // The verdict is passed in from the unrounded values, so the printed sign is not left to rounded
  // figures.
  const Printed_Check c = Get_Printed_Check_LE(V_add * 0.001, 1, V_lim * 0.001, 1, capped);
  if (list && level >= 1) {
    Printf_OLI(list, "%szusätzliche Tragfähigkeit %s" SUB("wp,add,Rd") " = 4%sM" SUB("pl,fc,Rd") "/d" SUB("st") " = %.*lf kN", p, "V", ts, c.a_decimals,
               V_add * 0.001);
    if (!capped)
      Printf_OLI(list, "  %s  2%s(M" SUB("pl,fc,Rd") "+M" SUB("pl,st,Rd") ")/d" SUB("st") " = %.*lf kN  %s", c.sign, ts, c.b_decimals, V_lim * 0.001,
                 Get_OLI_Mark_Ok());
    Printf_OLI(list, "\n");
  }
  // In effect the smaller of the two values; a difference below 0.001 N already selects the limit.
  const double V_wp_add = V_add <= V_lim - 0.001 ? V_add : V_lim;
  if (list && level >= 1 && capped) {
    Printf_OLI(list, "%s  %s" SUB("wp,add,Rd") "  %s  2%s(M" SUB("pl,fc,Rd") "+M" SUB("pl,st,Rd") ")/d" SUB("st") " = %.*lf kN  " SYM_ARROW "  %s" SUB("wp,add,Rd") " = %.*lf kN", p,
               "V", c.sign, ts, c.b_decimals, V_lim * 0.001, "V", c.b_decimals, V_lim * 0.001);
    if (level != 1) Printf_OLI(list, ",  d" SUB("st") " = %.1lf mm", r.D_St);
    Printf_OLI(list, "\n");
  }
  return V_wp_add;
}

// The record must exist, as it is used without a test. The result is reset at the start, so each
// early way out leaves a resistance of 0.
int Calc_GK1_Web_Panel(GK1_Web_Panel_Record *record, FILE *list, int level)
{
  GK1_Web_Panel_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  const double f_y = r.Material.Fy;
  const double eps = static_cast<double>(Calc_Epsilon_235(f_y, 0.0, nullptr));
  r.V_Wp_Rd = 0.0;
  // Two filtered streams: l2 is set for the detailed output above level 1 and l1 from level 1 on,
  // while list itself also serves the short output of level 0.
  FILE *l2 = level > 1 ? list : nullptr;
  FILE *l1 = level >= 1 ? list : nullptr;
  if (l2) Printf_OLI(l2, "%s" OLI_HEAD "Voraussetzung\n", p);
  Step_GK_Indent(l2, 0.3);
  double t_eff = r.T_WC;
  if (r.N_S >= 1) {
    // The plate counts with no more than the web thickness, and one thinner than 0.1 mm is taken
    // as thick as the web. For an 8 mm web a 10 mm plate adds 8 mm, so t_eff is 16 mm; further
    // plates add nothing.
    const double t_s = r.Web_Plate.T < 0.1 ? r.T_WC : std::min(r.Web_Plate.T, r.T_WC);
    t_eff = r.T_WC + t_s;
    if (l2) {
      Printf_OLI(l2, "%sAnordnung von zusätzlichen Stegblechen%s:\n", p, r.N_S > 1 ? " (nur ein Stegblech zulässig)" : "");
      Add_OLI_Para_Indent(0.3);
      if (r.Web_Plate.T > r.T_WC + 0.1)
        Printf_OLI(l2, "%sStegblechdicke t" SUB("s") " > t" SUB("wc") "  " SYM_ARROW "  t" SUB("s") " = t" SUB("wc") " = %.1lf mm\n", p, r.T_WC);
    }
    if (l1) Printf_OLI(l1, "%sStegdicke einschl. Verstärkung t" SUB("wc") " = %.1lf mm\n", p, t_eff);
    Step_GK_Indent(l2, -0.3);
  }
  // EN 1993-1-8 6.2.6.1(1): the method holds for d_c/t_w <= 69 epsilon.
  const double lambda = r.D_C / t_eff;
  const double limit = 69.0 * eps;
  const bool slender = lambda > limit + 0.001;
  if (list) {
    const Printed_Check c = Get_Printed_Check_LE(lambda, 2, limit, 2, slender);
    Printf_OLI(list, "%sSchlankheit des Stützenstegs d" SUB("c") "/t" SUB("wc") " = %.*lf  %s  69%s" SYM_EPS " = %.*lf", p,
               c.a_decimals, lambda, c.sign, ts, c.b_decimals, limit);
    if (l2) Printf_OLI(list, ",  " SYM_EPS " = %.2lf", eps);
  }
  if (slender) {
    if (list) Printf_OLI(list, "  " SYM_ARROW "  Verfahren nicht anwendbar %s\n", Get_OLI_Mark_Red_Alert());
    // The indent has to be taken back on this way out too, otherwise the caller's later output
    // would be shifted.
    Step_GK_Indent(l2, -0.3);
    return 2;
  }
  if (list) Printf_OLI(list, "  " SYM_ARROW "  Verfahren anwendbar\n");
  if (l2) {
    Add_OLI_Para_Indent(-0.3);
    Printf_OLI(l2, "%s" OLI_HEAD "Schubfläche\n", p);
    Add_OLI_Para_Indent(0.3);
  }
  // The area including the web plate; A_VC itself stays unchanged, because the weld check below
  // needs the difference between the two.
  const double A_v = Calc_Shear_Area_Web_Plates(r.A_VC, r.N_S, r.Web_Plate.B, r.Web_Plate.T, r.T_WC, list, level);
  if (l2) {
    Add_OLI_Para_Indent(-0.3);
    Printf_OLI(l2, "%s" OLI_HEAD "plastische Schubtragfähigkeit\n", p);
    Add_OLI_Para_Indent(0.3);
  }
  // Example: f_y = 235 N/mm², A_v = 2400 mm² and a factor of 1.0 give 0.9 x 235 x 2400 / 1.732 =
  // 293 kN. An unset partial factor gives 0 instead of a division by zero.
  r.V_Wp_Rd = r.Gamma_M0 > 0.001 ? 0.9 * f_y * A_v / (std::sqrt(3.0) * r.Gamma_M0) : 0.0;
  if (list && (!r.Stiffeners || level >= 1))
    Printf_OLI(list, "%splastische Schubtragfähigkeit%s V" SUB("wp,Rd") " = (0.9%sf" SUB("y,w") "%sA" SUB("v") ") / (3" OLI_SUP "1/2" OLI_RST "%s" SYM_GAMMA SUB("M0") ") = %.1lf kN",
               p, r.Stiffeners ? " ohne Steifen" : "", ts, ts, ts, r.V_Wp_Rd * 0.001);
  if (list) Printf_OLI(list, "\n");
  // Spacing and partial factor are both divisors in Calc_Stiffener_Share, so the share is skipped
  // when either is practically zero.
  if (r.Stiffeners && r.D_St > 0.001 && r.Gamma_M0 > 0.001) {
    r.V_Wp_Rd += Calc_Stiffener_Share(r, f_y, list, level);
    if (list) Printf_OLI(list, "%splastische Schubtragfähigkeit mit Quersteifen V" SUB("wp,Rd") " = %.1lf kN\n", p, r.V_Wp_Rd * 0.001);
    Step_GK_Indent(l2, -0.3);
  }
  // Weld thickness and plate width are factors of the weld force; without them there is nothing to
  // compare, and the plate's share stays as computed.
  if (r.N_S != 0 && !r.Weld_Check_Off && r.A_S > 0.1 && r.Web_Plate.B > 0.001) {
    // The strength function compares two plates, so the column web is wrapped in a temporary plate
    // with the column's material and thickness.
    Plate_Record web;
    Init_Plate(&web);
    Copy_Material(&r.Material, &web.Material);
    web.T = r.T_WC;
    const double f_vw = Calc_Weld_Shear_Strength(&web, &r.Web_Plate, r.Gamma_M2, l1, level);
    const double F_w = f_vw * r.A_S * r.Web_Plate.B;
    // The share of V_wp,Rd that the added area of the plate carries.
    const double V_share = r.V_Wp_Rd * (A_v - r.A_VC) / A_v;
    // The welds govern where they carry less than that share: the line's figures show it.
    const bool welds_govern = F_w < V_share - 0.01;
    const Printed_Check c = Get_Printed_Check_LE(V_share * 0.001, 2, F_w * 0.001, 2, welds_govern);
    if (list) {
      Printf_OLI(list, "%sTragfähigkeit der Schweißnähte am Stegblech:  F" SUB("w,Rd"), p);
      if (l1) Printf_OLI(list, " = f" SUB("vw,d") "%sa%sl" SUB("eff"), ts, ts);
      Printf_OLI(list, " = %.2lf kN", F_w * 0.001);
      if (l2) Printf_OLI(list, ",  a = %.1lf mm,  l" SUB("eff") " = %.1lf mm", r.A_S, r.Web_Plate.B);
      Printf_OLI(list, "\n%s", p);
      Printf_OLI(list, "anteilige Schubtragfähigkeit V" SUB("wp,Rd") "'");
      if (l2) Printf_OLI(list, " = V" SUB("wp,Rd") "%s" SYM_DELTA "A" SUB("v") "/A" SUB("v"), ts);
      Printf_OLI(list, " = %.*lf kN", c.a_decimals, V_share * 0.001);
    }
    if (welds_govern) {
      // Swaps the plate's share for what its welds carry. With V = 400 kN, A_v = 4000 mm² and A_VC
      // = 2500 mm² the share is 150 kN; welds good for 120 kN leave 400 - 150 + 120 = 370 kN.
      r.V_Wp_Rd = r.V_Wp_Rd - V_share + F_w;
      if (list) {
        Printf_OLI(list, "  %s  %.*lf kN\n", c.sign, c.b_decimals, F_w * 0.001);
        Printf_OLI(list, "%sGesamtschubtragfähigkeit:  V" SUB("wp,Rd") " = %.2lf kN\n", p, r.V_Wp_Rd * 0.001);
      }
    } else if (list) {
      Printf_OLI(list, "  (%s %.*lf kN, nicht maßgebend)\n", c.sign, c.b_decimals, F_w * 0.001);
    }
  }
  const int status = Print_GK_Resistance_Status(list, r.V_Wp_Rd);
  Step_GK_Indent(l2, -0.3);
  return status;
}

int Print_GK1_Web_Panel(const GK1_Web_Panel_Record *record, FILE *list, int option, int print_all)
{
  if (!record || !list) return 0;
  const GK1_Web_Panel_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  Printf_OLI(list, "%sStütze:\n", p);
  Add_OLI_Para_Indent(0.3);
  const int more = r.N_S >= 1 || print_all;
  if (r.From_Profile) {
    // A copy is printed because Print_Profile takes a non-const pointer.
    Profile_Record profile = r.Profile;
    Print_Profile(&profile, list, 1, option, 1);
  } else {
    Printf_OLI(list, "%sSteghöhe zwischen den Ausrundungen d" SUB("c") " = %.1lf mm\n", p, r.D_C);
    Printf_OLI(list, "%sStegdicke t" SUB("wc") " = %.1lf mm", p, r.T_WC);
    if (more) Printf_OLI(list, ",  Flanschdicke t" SUB("fc") " = %.1lf mm,  Flanschbreite b" SUB("fc") " = %.1lf mm", r.T_FC, r.B_FC);
  }
  // With direct input the web thickness line is still open at this point. The branches below
  // either end it or, when no effective widths are given, add a comma so that the material text
  // continues on the same line.
  if (more) {
    if (r.B_Eff_T_Wc > 0.1 || r.B_Eff_C_Wc > 0.1)
      Printf_OLI(list, "\n%seffektive Stegbreiten b" SUB("eff,t,wc") " = %.1lf mm (Querzug),  b" SUB("eff,c,wc") " = %.1lf mm (Querdruck)\n", p, r.B_Eff_T_Wc,
                 r.B_Eff_C_Wc);
    else
      Printf_OLI(list, r.From_Profile ? "\n" : ",  ");
  } else if (!r.From_Profile) {
    Printf_OLI(list, "\n");
  }
  // Typed columns need their material and shear area listed separately; for a profile they follow
  // from the profile data.
  if (!r.From_Profile) {
    Print_Material(&r.Material, list, 0, option, "");
    Printf_OLI(list, "%sSchubfläche %sA" SUB("vc") " = %.1lf mm²\n", p, r.N_S > 0 ? "(ohne Verstärkung) " : "", r.A_VC);
  }
  Add_OLI_Para_Indent(-0.3);
  Print_GK_Web_Plates(r.N_S, &r.Web_Plate, r.A_S, "Nahtdicke der Kehlnaht um das Stegblech herum", list, option);
  if (r.Stiffeners) {
    Printf_OLI(list, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n", p);
    Add_OLI_Para_Indent(0.3);
    Print_Plate(&r.Stiffener, list, PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_MATERIAL, option, "st");
    Printf_OLI(list, "%sAbstand der Stegsteifen d" SUB("st") " = %.1lf mm\n", p, r.D_St);
    Add_OLI_Para_Indent(-0.3);
  }
  Print_GK_Gamma_Line(list, "M0", r.Gamma_M0, r.Genormt);
  return 0;
}
