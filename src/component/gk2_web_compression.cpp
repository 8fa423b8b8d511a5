// Basic component 2, column web in transverse compression: record family, the unstiffened web of
// EN 1993-1-8 6.2.6.2, short stiffeners (EN 1993-1-5 section 6) and full-height stiffeners as a
// cruciform column (EN 1993-1-5 section 9, buckling curve c).
#include "component/gk2_web_compression.h"
#include <algorithm>
#include <cmath>
#include "base/printed_terms.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "component/column_web_routines.h"
#include "component/gk_column.h"
#include "component/gk_family.h"
#include "fastener/fastener_util.h"
#include "material/plate.h"
#include "material/profile_library.h"
#include "material/profile_print.h"
#include "sectioncheck/classify.h"

// Calculates how much transverse compression a column web can carry, and sets up, checks, copies,
// stores and prints the record that holds the input and the two results. The calculation runs one
// way: effective width, web thickness with supplementary plates, reduction for longitudinal
// stress, buckling or short stiffeners, shear interaction, then the smaller of two resistances.
// Full-height stiffeners are worked out afterwards as a column of their own and compete with the
// bare web. Helpers read the effective width back from the record, so it has to be stored before
// they run. Text output is woven into the arithmetic, but a null list or a low level changes only
// what is printed.
#define SUB(x) OLI_SUB x OLI_RST

// Brings a record to a defined blank state. Both safety factors start at zero, and the calculation
// turns a zero factor into a zero resistance, so the factors must be set before a result means
// anything. Kind 0 is the welded connection, not "unset".
int Init_GK2_Web_Compression(GK2_Web_Compression_Record *record)
{
  if (!record) return 0;
  GK2_Web_Compression_Record &r = *record;
  r.Genormt = 1;
  r.Gamma_M0 = r.Gamma_M1 = r.D_WC = r.T_WC = r.A_VC = r.Beta = r.Sigma_Com_Ed = 0.0;
  r.T_FB = r.A_B = r.T_FC = r.S_C = r.S_P = r.D_St = r.C_St = r.A_S = r.B_Eff_T = 0.0;
  r.Kind = r.Stiffeners = r.N_S = r.From_Profile = 0;
  r.B_Eff_C_Wc = r.F_C_Wc_Rd = 0.0;
  return Init_GK_Column_Parts(&r.Material, &r.Stiffener, &r.Web_Plate, &r.Profile);
}

// Resets the two results and leaves the input alone. The calculation calls it first, so an early
// return cannot leave an old resistance behind, and the copy calls it last.
GK2_Web_Compression_Record *Clear_GK2_Web_Compression(GK2_Web_Compression_Record *record)
{
  if (!record) return nullptr;
  record->B_Eff_C_Wc = record->F_C_Wc_Rd = 0.0;
  return record;
}

// Besides the factors chosen by Genormt, this overwrites the supplementary web plate's material
// with the column's. A different plate material set earlier is lost, so call this before any such
// change and again after changing the column's material.
void Set_GK2_Web_Compression_Gammas(GK2_Web_Compression_Record *record)
{
  if (!record) return;
  Take_GK_Gammas(record->Genormt, &record->Gamma_M0, &record->Gamma_M1, nullptr);
  Copy_Material(&record->Material, &record->Web_Plate.Material);
}

// Builds a complete example in a fixed order: blank record, default column, web values taken from
// it, then the connection. The factors come last because that step also copies the finished column
// material to the web plate.
void Set_GK2_Web_Compression_Defaults(GK2_Web_Compression_Record *record)
{
  if (!record) return;
  Init_GK2_Web_Compression(record);
  GK2_Web_Compression_Record &r = *record;
  Set_GK_Web_Default_Column(r);
  Take_GK_Web_Values(r);
  // Zero length is the state the check also forces on the web plate before testing it, so defaults
  // and checked records agree.
  r.Web_Plate.L = 0.0;
  Check_Material(&r.Material, r.T_WC, nullptr, 0, "Steg: ");
  r.Kind = 1;
  r.N_S = 0;
  r.T_FB = 10.0;
  r.Stiffeners = 0;
  r.A_B = 7.0;
  r.S_P = 40.0;
  // Deliberately above the 0.7 f_y limit, so the default case shows a reduction: k_wc = 1.7 - 0.8
  // = 0.9. The line reads Fy and therefore has to follow the calls that settle the column and its
  // material.
  r.Sigma_Com_Ed = 0.8 * r.Material.Fy;
  r.Beta = 1.0;
  Set_GK2_Web_Compression_Gammas(record);
}

// Returns 1 when an input is unusable, but runs every test before returning, so all messages
// appear in one pass. It also changes the record: with From_Profile set the web values are taken
// from the profile again, and the web plate's length is zeroed.
int Check_GK2_Web_Compression(GK2_Web_Compression_Record *record, FILE *list, int extra, int messages)
{
  if (!record) return 0;
  GK2_Web_Compression_Record &r = *record;
  const int show = Use_Message_Boxes(messages);
  if (r.From_Profile) Take_GK_Web_Values(r);
  r.Web_Plate.L = 0.0;
  // Dimensions below 0.01 mm count as missing. S_P matters only for an end plate (Kind 1), so
  // other kinds may leave it at zero. S_C is not tested here, as a zero root radius only removes
  // its share of the width.
  int err = r.D_WC < 0.01 || r.T_WC < 0.01 || r.A_VC < 0.01 || r.T_FB < 0.01 || r.T_FC < 0.01 || (r.Kind == 1 && r.S_P < 0.01);
  if (Check_Material(&r.Material, r.T_WC, list, show, "Steg: ")) err = 1;
  if (Check_GK_Web_Plates(r.N_S, &r.Web_Plate, r.A_S, r.T_WC, r.D_WC, &r.Material, r.B_Eff_T, r.B_Eff_C_Wc, list, show, extra)) err = 1;
  // The stiffener spacing is required only when stiffeners are switched on; otherwise D_St may
  // stay zero.
  if (Check_GK_Stiffeners(r.Stiffeners, &r.Stiffener, list, show) || (r.Stiffeners && r.D_St < 0.01)) err = 1;
  return err;
}

// The destination is initialised before the source is looked at, so a null source yields a blank
// record. Source and destination must therefore be two different records, or the input would be
// wiped before it is read.
int Copy_GK2_Web_Compression(const GK2_Web_Compression_Record *source, GK2_Web_Compression_Record *destination)
{
  if (!destination) return 0;
  Init_GK2_Web_Compression(destination);
  if (!source) return 0;
  GK2_Web_Compression_Record &d = *destination;
  d = *source;
  // Runs after the plain assignment so that the nested parts are handled by their own copy
  // routine, not just by the member-wise copy.
  Copy_GK_Web_Parts(*source, d);
  // The copy carries input only; it has to be calculated again before its results are used.
  Clear_GK2_Web_Compression(&d);
  return 0;
}

// Writes the fields in exactly the order the reader expects, since the file holds bare numbers
// without names. Results are not stored. A new field belongs at the end, with a higher version and
// a matching version test in the reader.
int Write_GK2_Web_Compression(FILE *file, const GK2_Web_Compression_Record *record)
{
  if (!file || !record) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  const GK2_Web_Compression_Record &r = *record;
  if (Write_GK_Version(file, GK2_VERSION)) return 1;
  if (io->fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r.A_VC, r.D_WC, r.T_WC, r.B_Eff_T, r.Sigma_Com_Ed, r.Gamma_M0,
                  r.Gamma_M1, r.Beta) < 0)
    return 1;
  if (io->fprintf(file, " %d %lf\n", r.N_S, r.A_S) < 0) return 1;
  if (io->fprintf(file, " %d %lf %lf %lf %lf %lf\n", r.Kind, r.T_FB, r.A_B, r.T_FC, r.S_C, r.S_P) < 0) return 1;
  if (Write_Material(file, &r.Material) || Write_Plate(file, &r.Web_Plate)) return 1;
  if (io->fprintf(file, " %d", r.Genormt) < 0) return 1;
  if (io->fprintf(file, " %d\n", r.Stiffeners) < 0) return 1;
  if (Write_Plate(file, &r.Stiffener)) return 1;
  // The constant 0 keeps a slot in the format that the reader takes into a placeholder and drops.
  // Leaving it out would shift everything that follows by one number.
  if (io->fprintf(file, " %lf %d", r.D_St, 0) < 0) return 1;
  if (io->fprintf(file, " %d\n", r.From_Profile) < 0) return 1;
  // The record is const but the profile writer takes a non-const pointer, so it is given a local
  // copy.
  Profile_Record profile = r.Profile;
  if (Write_Profile(file, &profile)) return 1;
  return io->fprintf(file, " %lf\n", r.C_St) < 0 ? 1 : 0;
}

// Returns 1 on the first failed read and leaves the fields read so far in place. Fields newer than
// the file's version keep whatever the record held before, so the caller should initialise the
// record first.
int Read_GK2_Web_Compression(FILE *file, GK2_Web_Compression_Record *record)
{
  if (!file || !record) return 1;
  GK2_Web_Compression_Record &r = *record;
  int version = 0;
  if (Read_GK_Version(file, GK2_VERSION, &version)) return 1;
  // Version 0 ends the read successfully with the record untouched.
  if (version == 0) return 0;
  if (fscanf(file, "%lf%lf%lf%lf%lf%lf%lf%lf", &r.A_VC, &r.D_WC, &r.T_WC, &r.B_Eff_T, &r.Sigma_Com_Ed, &r.Gamma_M0, &r.Gamma_M1,
             &r.Beta) != 8)
    return 1;
  // A negative plate count is refused here because N_S feeds directly into the effective web
  // thickness.
  if (fscanf(file, "%d%lf", &r.N_S, &r.A_S) != 2 || r.N_S < 0) return 1;
  if (fscanf(file, "%d%lf%lf%lf%lf%lf", &r.Kind, &r.T_FB, &r.A_B, &r.T_FC, &r.S_C, &r.S_P) != 6) return 1;
  if (Read_Material(file, &r.Material) || Read_Plate(file, &r.Web_Plate)) return 1;
  // From here each group is read only if the file's version already had it: Genormt from 2,
  // stiffeners from 3, spacing from 4, profile from 5, C_St from 6. A version 3 file thus stops
  // after the stiffener plate.
  if (version >= 2 && fscanf(file, "%d", &r.Genormt) != 1) return 1;
  if (version >= 3 && (fscanf(file, "%d", &r.Stiffeners) != 1 || Read_Plate(file, &r.Stiffener))) return 1;
  int placeholder = 0;
  if (version >= 4 && fscanf(file, "%lf%d", &r.D_St, &placeholder) != 2) return 1;
  if (version >= 5 && (fscanf(file, "%d", &r.From_Profile) != 1 || Read_Profile(file, &r.Profile))) return 1;
  if (version >= 6 && fscanf(file, "%lf", &r.C_St) != 1) return 1;
  return 0;
}

namespace {

// b_eff,c,wc of EN 1993-1-8 6.2.6.2(1) by the kind of connection: (6.11) welded, (6.10) end plate,
// (6.12) flange cleats.
double Calc_Effective_Width(const GK2_Web_Compression_Record &r, FILE *list, int level)
{
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  const double s = r.S_C;
  // Above the junction of the column's flange and web the force has spread over the junction's
  // width; the root radius or weld leg s below it adds 5 s. A kind of none has no width.
  const Junction_Width junction = Get_GK2_Junction_Width(r);
  // S_C enters only here; the flange thickness is already inside junction.b. By the printed
  // end-plate formula, t_fb = 10, a_p = 7, t_fc = 15, s_c = 18 and s_p = 40 give 10 + 19.8 + 5 x
  // 33 + 40 = 234.8 mm.
  const double b = junction.kind == JUNCTION_WIDTH_NONE ? 0.0 : junction.b + 5.0 * s;
  // The width is already known at this point, and the switch below only words it. As l1 is null
  // below level 1, the tests for level != 1 inside mean level 2 or more, where the input values
  // are added.
  FILE *l1 = level >= 1 ? list : nullptr;
  const char *head = "%swirksame Breite des Stützenstegs für Querdruck b" SUB("eff,c");
  switch (r.Kind) {
  case 0:
    if (!l1) break;
    // Without a weld throat the formula is printed in a form that has no weld term; the value b is
    // the same variable in both branches.
    if (r.A_B < 0.001) {
      Printf_OLI(l1, "%swirksame Breite des Stegs für Querdruck b" SUB("eff,c") " = s" SUB("s") " + 5%s(t" SUB("f,b") "+s) = %.1lf mm", p, ts, b);
      if (level != 1) Printf_OLI(l1, ",  s" SUB("s") " = %.1lf mm,  s = %.1lf mm", r.T_FB, s);
    } else {
      Printf_OLI(l1, head, p);
      Printf_OLI(l1, " = t" SUB("f,b") " + 2%s2" OLI_SUP "1/2" OLI_RST "%sa" SUB("b") " + 5%s(t" SUB("f,c") "+s" SUB("c") ") = %.1lf mm", ts, ts, ts, b);
      if (level != 1) Printf_OLI(l1, ",\n%s  a" SUB("b") " = %.1lf mm,  s" SUB("c") " = %.1lf mm", p, r.A_B, s);
    }
    Printf_OLI(l1, "\n");
    break;
  case 1:
    if (!l1) break;
    Printf_OLI(l1, head, p);
    Printf_OLI(l1, " = t" SUB("f,b") " + 2%s2" OLI_SUP "1/2" OLI_RST "%sa" SUB("p") " + 5%s(t" SUB("f,c") "+s" SUB("c") ") + s" SUB("p") " = %.1lf mm", ts, ts, ts, b);
    if (level != 1) Printf_OLI(l1, ",\n%s  a" SUB("p") " = %.1lf mm,  s" SUB("c") " = %.1lf mm,  s" SUB("p") " = %.1lf mm", p, r.A_B, s, r.S_P);
    Printf_OLI(l1, "\n");
    break;
  case 2:
    if (!l1) break;
    Printf_OLI(l1, head, p);
    Printf_OLI(l1, " = 2%st" SUB("a") " + 0.6%sr" SUB("a") " + 5%s(t" SUB("f,c") "+s" SUB("c") ") = %.1lf mm", ts, ts, ts, b);
    if (level != 1) Printf_OLI(l1, ",  s" SUB("c") " = %.1lf mm", s);
    Printf_OLI(l1, "\n");
    break;
  default:
    break;
  }
  return b;
}

}  // namespace

// T_FB and A_B are shared between kinds: beam flange thickness and weld throat for kinds 0 and 1,
// angle thickness and root radius for the cleats of kind 2. The order of the table must match the
// numbering of Kind.
Junction_Width Get_GK2_Junction_Width(const GK2_Web_Compression_Record &r)
{
  const int kinds[3] = {JUNCTION_WIDTH_WELDED, JUNCTION_WIDTH_END_PLATE, JUNCTION_WIDTH_CLEAT};
  // This range test has to come before the table lookup below. The resulting kind "none" makes the
  // effective width zero, which the calculation reports as a failure.
  if (r.Kind < 0 || r.Kind > 2) return Make_Junction_Width(JUNCTION_WIDTH_NONE, 0.0, 0.0, 0.0, 0.0);
  return Make_Junction_Width(kinds[r.Kind], r.T_FB, r.A_B, r.T_FC, r.S_P);
}

namespace {

// k_wc of EN 1993-1-8 6.2.6.2(2) for the longitudinal compressive stress of the column.
double Calc_K_Wc(double sigma, double f_y, FILE *list, int level)
{
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  FILE *l1 = level >= 1 ? list : nullptr;
  // The decision uses the unrounded stress. The printed check only supplies decimals and a
  // comparison sign for the text, and is told the verdict so that the two can agree.
  const bool high = sigma > 0.7 * f_y;
  const Printed_Check c = Get_Printed_Check_LE(sigma, 1, 0.7 * f_y, 1, high);
  if (!high) {
    if (l1) {
      if (sigma > 0.001)
        Printf_OLI(l1, "%sAbminderungsbeiwert k" SUB("w") " = %.1lf  für " SYM_SIGMA SUB("com,Ed") " = %.*lf N/mm² %s 0.7%sf" SUB("y,w") " = %.*lf N/mm²\n", p,
                   1.0, c.a_decimals, sigma, c.sign, ts, c.b_decimals, 0.7 * f_y);
      else if (sigma <= -0.001)
        Printf_OLI(l1, "%sAbminderungsbeiwert k" SUB("w") " = %.1lf  (" SYM_SIGMA SUB("com,Ed") " < 0 (Zugspannungen))\n", p, 1.0);
      else
        Printf_OLI(l1, "%sAbminderungsbeiwert k" SUB("w") " = %.1lf  (" SYM_SIGMA SUB("com,Ed") " = 0)\n", p, 1.0);
    }
    return 1.0;
  }
  // The line meets the unreduced range without a jump: at sigma = 0.7 f_y it gives 1.7 - 0.7 =
  // 1.0. With sigma = 188 and f_y = 235 N/mm² it gives 1.7 - 0.8 = 0.9.
  double k = 1.7 - sigma / f_y;
  // Beyond 1.7 f_y the formula would turn negative and so would the resistance. The factor is cut
  // to zero, while the printed line still shows the raw value with an alert mark.
  const int negative = k < 0.0;
  if (negative) k = 0.0;
  if (l1) {
    Printf_OLI(l1, "%sAbminderungsbeiwert", p);
    if (level != 1) {
      Printf_OLI(l1, " für " SYM_SIGMA SUB("com,Ed") " = %.*lf N/mm² %s 0.7%sf" SUB("y,w") " = %.*lf N/mm²:", c.a_decimals, sigma, c.sign, ts,
                 c.b_decimals, 0.7 * f_y);
      if (negative) Printf_OLI(l1, "\n%s ", p);
    }
    Printf_OLI(l1, " k" SUB("w") " = 1.7-" SYM_SIGMA SUB("com,Ed") "/f" SUB("y,w") " = %.3lf", 1.7 - sigma / f_y);
    if (negative) Printf_OLI(l1, " < 0  " SYM_ARROW "  k" SUB("w") " = 0 %s", Get_OLI_Mark_Red_Alert());
    Printf_OLI(l1, "\n");
  }
  return k;
}

// Short stiffener (EN 1993-1-5 6.4 with 9.1): effective when its class holds and lambda_F < 0.5.
int Is_Short_Stiffener_Effective(const GK2_Web_Compression_Record &r, double t_w, double h_wc, FILE *list, int level)
{
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  FILE *l1 = level >= 1 ? list : nullptr;
  const Plate_Record &st = r.Stiffener;
  // A short stiffener must reach at least half the web height, with 0.1 mm of tolerance. For h_wc
  // = 200 mm, a length of 99.9 mm is rejected and 100 mm passes.
  if (st.L <= 0.5 * h_wc - 0.1) {
    if (l1)
      Printf_OLI(l1, "%sLänge der Stegsteifen l" SUB("st") " < %.1lf mm = %.2lf%sh" SUB("w") ": Stegsteifen nicht wirksam !\n", p, 0.5 * h_wc, 0.5, ts);
    return 0;
  }
  // A non-zero return means that the stiffener plate is too slender, and the stiffener is then
  // ignored altogether.
  if (Check_Stiffener_CT(st.B, st.T, st.Material.Fy, st.Material.E, 0.0, 0.0, list, level)) return 0;
  const double a = r.D_St;
  // Closer stiffeners raise the buckling factor: h_wc = 200 and a = 100 give 6 + 2 x 4 = 14. A
  // spacing under 0.1 mm keeps the basic value 6, which also avoids dividing by zero.
  const double k_F = a < 0.1 ? 6.0 : 6.0 + 2.0 * (h_wc / a) * (h_wc / a);
  const double E = r.Material.E;
  const double F_cr = 0.9 * k_F * E * t_w * t_w * t_w / h_wc;
  // Needs B_Eff_C_Wc in the record, so the effective width must be calculated first. The loaded
  // length cannot exceed the stiffener spacing. With t_w = 10, k_F = 14, E = 210000, f_y = 235 and
  // l_y = 100, F_cr is 13230 kN and lambda_F is about 0.13, well below the limit.
  const double l_y = std::min(r.B_Eff_C_Wc, a);
  const double lambda_F = std::sqrt(l_y * t_w * r.Material.Fy / F_cr);
  if (l1) {
    Printf_OLI(l1, "%sBeulwert k" SUB("F"), p);
    if (a > 0.1) Printf_OLI(l1, " = %s+2%s(h" SUB("w") "/d" SUB("st") ")²", "6", ts);
    Printf_OLI(l1, " = %.3lf", k_F);
    if (level != 1) Printf_OLI(l1, ",  h" SUB("w") " = %.1lf mm,  d" SUB("st") " = %.1lf mm", h_wc, a);
    Printf_OLI(l1, "\n%sbezogener Schlankheitsgrad " SYM_LAMBDA SUB("F") " = (l" SUB("y") "%st" SUB("w") "%sf" SUB("y,w") "/F" SUB("cr") ")" OLI_SUP "1/2" OLI_RST " = %.3lf", p,
               ts, ts, lambda_F);
    if (level != 1) {
      Printf_OLI(l1, ",  F" SUB("cr") " = 0.9%sk" SUB("F") "%sE%st" SUB("w") "\xFA/h" SUB("w") " = %.1lf kN", ts, ts, ts, F_cr * 0.001);
      Printf_OLI(l1, ",  l" SUB("y") " = min(b" SUB("eff,c") ",d" SUB("st") ") = %.1lf mm", l_y);
    }
    Printf_OLI(l1, "\n");
  }
  // The extra 0.001 accepts a slenderness that would be printed as 0.500 or 0.501 at the limit.
  if (lambda_F < 0.501) {
    if (l1) Printf_OLI(l1, "%s" SYM_LAMBDA SUB("F") " " SYM_LE " 0.5: Stegbeulen nicht relevant\n", p);
    return 1;
  }
  if (l1) Printf_OLI(l1, "%s" SYM_LAMBDA SUB("F") " > 0.5: Stegsteifen nicht wirksam, als zwischenliegende Quersteifen anordnen !\n", p);
  return 0;
}

// Printed at every level, since it explains why stiffeners that were entered add nothing. Each
// caller returns a resistance of zero straight afterwards.
void Print_Not_Effective(FILE *list)
{
  if (list) Printf_OLI(list, "%s" " " SYM_ARROW " Quersteifen nicht wirksam !" "\n", OLI_Line_Prefix);
}

// Full-height stiffeners as a cruciform column (EN 1993-1-5 9.1, 9.2.1 and 9.4); 0 when the
// stiffeners cannot be taken into account.
double Calc_Full_Stiffener(const GK2_Web_Compression_Record &r, double t_w, double h_wc, FILE *list, int level)
{
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  const Plate_Record &st = r.Stiffener;
  const double f_y_st = st.Material.Fy, E_st = st.Material.E;
  FILE *l1 = level >= 1 ? list : nullptr;
  FILE *l2 = level > 1 ? list : nullptr;
  // First of three gates: plate slenderness, second moment of area, torsional buckling. Failing
  // one returns zero, and the caller then falls back on the bare web. The blocks opened below are
  // closed before their verdict is acted on, so an early return leaves no block open.
  if (Check_Stiffener_CT(st.B, st.T, f_y_st, E_st, 0.0, 0.0, list, level)) {
    Print_Not_Effective(list);
    return 0.0;
  }
  // Minimum second moment of area, EN 1993-1-5 (9.6).
  int opened = Open_GK_Block(list, level, "Mindestanforderung an das Trägheitsmoment der Steifen", 0);
  const double a = r.D_St;
  // A missing spacing is treated as widely spaced stiffeners. That selects the formula without a,
  // so a zero never reaches the division by a².
  const double ratio = a < 0.001 ? std::sqrt(2.0) : a / h_wc;
  // Both formulas agree at a = sqrt(2) h_wc, where 1.5 h³t³ / a² becomes 0.75 h t³. For h_wc =
  // 200, t_w = 10 and a = 100 the requirement is 1.5 x 2000³ / 100² = 1.2e6 mm^4, or 120 cm^4.
  const double I_min = ratio >= std::sqrt(2.0) - 0.001 ? 0.75 * h_wc * t_w * t_w * t_w : 1.5 * std::pow(h_wc * t_w, 3) / (a * a);
  // Overall width of the cross: a stiffener on each side plus the web between them. The t_w passed
  // in already includes supplementary plates. With B = 100, T = 10 and t_w = 10, w is 210 mm and
  // I_st about 772 cm^4.
  const double w = 2.0 * st.B + t_w;
  const double I_st = w * w * w * st.T / 12.0;
  const int inertia_ok = I_st >= I_min - 0.001;
  const char *mark = inertia_ok ? Get_OLI_Mark_Ok() : Get_OLI_Mark_Not_Ok();
  const Printed_Check inertia = Get_Printed_Check_LE(I_min * 1e-4, 2, I_st * 1e-4, 2, !inertia_ok);
  if (l1) {
    Printf_OLI(l1, "%sLänge des Beulfelds (Abstand der Steifen) a = %.1lf mm\n", p, a);
    Printf_OLI(l1, "%sSteghöhe zwischen den Flanschen h" SUB("wc"), p);
    if (l2) Printf_OLI(l2, " = d" SUB("c") "+2%ss" SUB("c"), ts);
    Printf_OLI(l1, " = %.1lf mm\n", h_wc);
    Printf_OLI(l1, "%sTrägheitsmoment der Steifen I" SUB("st"), p);
    if (l2) Printf_OLI(l2, " = (2%sb" SUB("st") "+t" SUB("wc") ")\xFA%st" SUB("st") " / 12", ts, ts);
    Printf_OLI(l1, " = %.2lf cm" OLI_SUP "4" OLI_RST "\n", I_st * 1e-4);
    if (ratio >= std::sqrt(2.0) - 0.001) {
      Printf_OLI(l1, "%sMindestträgheitsmoment für a/h" SUB("wc") " = %.2lf " SYM_GE " 2" OLI_SUP "1/2" OLI_RST ":  I" SUB("st,min"), p, ratio);
      if (l2) Printf_OLI(l2, " = 0.75%sh" SUB("wc") "%st" SUB("wc") "\xFA", ts, ts);
    } else {
      Printf_OLI(l1, "%sMindestträgheitsmoment für a/h" SUB("wc") " = %.2lf < 2" OLI_SUP "1/2" OLI_RST ":  I" SUB("st,min"), p, ratio);
      if (l2) Printf_OLI(l2, " = 1.5%s(h" SUB("wc") "%st" SUB("wc") ")\xFA / a²", ts, ts);
    }
    Printf_OLI(l1, " = %.*lf cm" OLI_SUP "4" OLI_RST " %s I" SUB("st") "  %s\n", inertia.a_decimals, I_min * 1e-4, inertia.sign,
               mark);
  } else if (list) {
    Printf_OLI(list, "%sI" SUB("st,min") " = %.*lf cm" OLI_SUP "4" OLI_RST " %s %.*lf cm" OLI_SUP "4" OLI_RST " = I" SUB("st") "  %s\n", p,
               inertia.a_decimals, I_min * 1e-4, inertia.sign, inertia.b_decimals, I_st * 1e-4, mark);
  }
  Close_GK_Block(list, opened);
  if (!inertia_ok) {
    Print_Not_Effective(list);
    return 0.0;
  }
  // Torsional buckling, EN 1993-1-5 9.2.1(8), (9.3): I_T / I_p >= 5.3 f_y / E, with I_p the polar
  // second moment of area of the stiffener alone about its edge welded to the web, t b³/3 + b t³/12
  // (about its own centroid it would be four times smaller and pass wide thin plates that twist).
  // The ratio is of the order of 0.01: it is compared without a tolerance of its own.
  opened = Open_GK_Block(list, level, "Anforderung an die Steifen zur Vermeidung von Drillknicken", 0);
  // Example with B = 100 and T = 10: I_T = 33333 mm^4, I_p = 3341667 mm^4, ratio 0.00998. For f_y
  // = 235 and E = 210000 the need is 0.00593, so it passes. The ratio falls roughly with (T/B)²,
  // so slender plates fail.
  const double I_T = st.B * st.T * st.T * st.T / 3.0;
  const double I_p = st.T * st.B * st.B * st.B / 3.0 + st.B * st.T * st.T * st.T / 12.0;
  const double need = 5.3 * f_y_st / E_st;
  // The factor 1 - 1e-9 absorbs floating-point noise only. Multiplying by I_p instead of dividing
  // keeps the test defined for a plate of zero size.
  const int torsion_ok = I_T >= need * I_p * (1.0 - 1e-9);
  if (list) {
    Printf_OLI(list, "%sTorsionsträgheitsmoment der Steifen I" SUB("T"), p);
    if (l2) Printf_OLI(l2, " \xF7 b" SUB("st") "%st" SUB("st") "\xFA / 3", ts);
    Printf_OLI(list, " = %.2lf cm" OLI_SUP "4" OLI_RST "\n", I_T * 1e-4);
    Printf_OLI(list, "%spolares Trägheitsmoment der Steifen I" SUB("p"), p);
    Printf_OLI(list, " (um den Rand am Steg)");
    if (l2) Printf_OLI(l2, " = t" SUB("st") "%sb" SUB("st") "\xFA / 3 + b" SUB("st") "%st" SUB("st") "\xFA / 12", ts, ts);
    Printf_OLI(list, " = %.2lf cm" OLI_SUP "4" OLI_RST "\n", I_p * 1e-4);
    const Printed_Check c = Get_Printed_Check_GE(I_T / I_p, 3, need, 3, !torsion_ok);
    Printf_OLI(list, "%sI" SUB("T") " / I" SUB("p") " \xF7 %.*lf %s %.*lf = 5.3%sf" SUB("y,st") "/E" SUB("st") "  %s\n", p,
               c.a_decimals, I_T / I_p, c.sign, c.b_decimals, need, ts,
               torsion_ok ? Get_OLI_Mark_Ok() : Get_OLI_Mark_Not_Ok());
  }
  Close_GK_Block(list, opened);
  if (!torsion_ok) {
    Print_Not_Effective(list);
    return 0.0;
  }
  // Column buckling of the cruciform section, buckling curve c (EN 1993-1-5 9.4(2)).
  opened = Open_GK_Block(list, level, "Tragfähigkeit des ausgesteiften Stegs mit Querdruckbeanspruchung", 0);
  const double A_st = w * st.T;
  // Bending is out of the web's plane, so i follows from the width of the cross: 210 / sqrt(12) =
  // 60.6 mm in the example above. With L_cr = 200 mm and f_y = 235 the slenderness is only about
  // 0.04.
  const double i = std::sqrt(I_st / A_st);
  const double L_cr = h_wc;
  const double lambda_1 = M_PI * std::sqrt(E_st / f_y_st);
  const double lambda = L_cr / (i * lambda_1);
  const int class_4 = Check_Plate_CT(1, st.B, st.T, f_y_st, 0.0, 0.0, nullptr, 0) == 4;
  double chi = 1.0, Phi = 0.0;
  // Up to a slenderness of 0.2 there is no reduction, and chi keeps its starting value of 1. The
  // upper bound of 1 in the formula catches the values just beyond that limit.
  if (lambda >= 0.201) {
    Phi = 0.5 * (1.0 + 0.49 * (lambda - 0.2) + lambda * lambda);
    chi = std::min(1.0, 1.0 / (Phi + std::sqrt(Phi * Phi - lambda * lambda)));
  }
  // An unset factor gives zero instead of a division by zero, which again leaves the decision to
  // the bare web.
  const double F_st = r.Gamma_M1 > 0.001 ? chi * A_st * f_y_st / r.Gamma_M1 : 0.0;
  if (l1) {
    Printf_OLI(l1, "%sFläche der Steifen einschl. Steg A" SUB("st"), p);
    if (l2) Printf_OLI(l2, " = (2%sb" SUB("st") "+t" SUB("wc") ")%st" SUB("st"), ts, ts);
    Printf_OLI(l1, " = %.2lf cm²", A_st * 0.01);
    // The column buckles over the web's height, where the stiffeners have their whole width: their
    // corner snipes lie at the flanges and reduce only the sections there (stiffener proof).
    Printf_OLI(l1, "  (volle Breite b" SUB("st") " = %.2lf mm, Eckausschnitte nur an den Flanschen)\n", st.B);
    if (class_4) Printf_OLI(l1, "%seffektive Fläche der Steifen A" SUB("eff") " = A" SUB("st") " = %.2lf cm²\n", p, A_st * 0.01);
    if (l2) {
      Printf_OLI(l2, "%sTrägheitsradius der Steifen i = (I" SUB("st") " / A" SUB("st") ")" OLI_SUP "1/2" OLI_RST " = %.1lf mm\n", p, i);
      Printf_OLI(l2, "%sKnicklänge der Steifen L" SUB("cr") " = h" SUB("wc") " = %.1lf mm\n", p, L_cr);
    }
    Printf_OLI(l1, "%sSchlankheitsgrad " SYM_LAMBDA, p);
    if (l2)
      Printf_OLI(l2, class_4 ? " = (A" SUB("eff") "/A" SUB("st") ")" OLI_SUP "1/2" OLI_RST "%sL" SUB("cr") " / (i%s" SYM_LAMBDA SUB("1") ")" : "%s = L" SUB("cr") " / (i%s" SYM_LAMBDA SUB("1") ")",
                 class_4 ? ts : "", ts);
    Printf_OLI(l1, " = %.3lf", lambda);
    if (l2) Printf_OLI(l2, "  mit " SYM_LAMBDA SUB("1") " = " SYM_PI "%s(E" SUB("st") "/f" SUB("y,st") ")" OLI_SUP "1/2" OLI_RST " = %.1lf", ts, lambda_1);
    Printf_OLI(l1, "\n");
    if (lambda < 0.201) {
      Printf_OLI(l1, "%s" SYM_LAMBDA " " SYM_LE " 0.2  " SYM_ARROW "  keine Abminderung (" SYM_CHI " = %.1lf)\n", p, chi);
    } else {
      Printf_OLI(l1, "%s" SYM_LAMBDA " > 0.2  " SYM_ARROW "  Abminderungsfaktor für die maßgebende Biegeknickrichtung " SYM_CHI, p);
      if (l2) Printf_OLI(l2, " = 1 / (\xA5 + (\xA5² - " SYM_LAMBDA "²)" OLI_SUP "1/2" OLI_RST ")");
      Printf_OLI(l1, " = %.3lf " SYM_LE " 1\n", chi);
      if (l2)
        Printf_OLI(l2, "%s  mit \xA5 = 0.5%s(1 + " SYM_ALPHA "%s(" SYM_LAMBDA "-0.2)+" SYM_LAMBDA "²) = %.3lf,  " SYM_ALPHA " = %.2lf für Knicklinie 'c'\n", p, ts, ts, Phi,
                   0.49);
    }
    Printf_OLI(l1, "%sBemessungswert für die Beanspruchbarkeit auf Biegeknicken F" SUB("c,w,Rd"), p);
    if (l2)
      Printf_OLI(l2, class_4 ? " = " SYM_CHI "%sA" SUB("eff") "%sf" SUB("y,st") " / " SYM_GAMMA SUB("M1") : " = " SYM_CHI "%sA" SUB("st") "%sf" SUB("y,st") " / " SYM_GAMMA SUB("M1"),
                 ts, ts);
    Printf_OLI(l1, " = %.1lf kN\n", F_st * 0.001);
  } else if (list) {
    Printf_OLI(list, "%sF" SUB("c,w,Rd") " = %.1lf kN\n", p, F_st * 0.001);
  }
  Close_GK_Block(list, opened);
  return F_st;
}

// The resistance lines of the web (F_1 with gamma_M0, F_2 with rho and gamma_M1).
void Print_Web_Resistance(const GK2_Web_Compression_Record &r, double F_1, double F_2, int no_interaction, int stiffened,
                          FILE *list, int level)
{
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  Printf_OLI(list, "%s%sTragfähigkeit eines%s Stegs mit Querdruckbeanspruchung%s\n", p, level > 1 ? OLI_HEAD : "", stiffened ? "" : " nicht ausgesteiften",
             level <= 1 ? ":" : "");
  Add_OLI_Para_Indent(0.3);
  if (no_interaction)
    Printf_OLI(list, "%s" OLI_SMALL "Der lastabhängige Abminderungsbeiwert " SYM_OMEGA " (Tab. 6.3) wird nicht berücksichtigt, d.h. " SYM_OMEGA " = 1.\n", p);
  // The two formulas coincide when short stiffeners rule out web buckling. In that case one line
  // is printed and neither is marked as governing.
  const int differ = std::fabs(F_1 - F_2) > 0.001;
  const double F = std::min(F_1, F_2);
  // At level 0 only the governing formula is shown; from level 1 both appear, and the smaller one
  // is marked.
  if (level >= 1 || std::fabs(F_1 - F) <= 0.001) {
    Printf_OLI(list, "%sF" SUB("c,w,Rd") " = " SYM_OMEGA " %s (k" SUB("w") "%sb" SUB("eff,c") "%st" SUB("w") "%sf" SUB("y,w") ") / " SYM_GAMMA SUB("M0") " = %.2lf kN", p, ts, ts, ts, ts,
               F_1 * 0.001);
    if (level > 1) Printf_OLI(list, ",  f" SUB("y,w") " = %.1lf N/mm²", r.Material.Fy);
    if (differ && F_1 < F_2) Printf_OLI(list, " (maßgebend)");
    Printf_OLI(list, "\n");
  }
  if (differ && (level >= 1 || F_2 < F_1)) {
    Printf_OLI(list, "%sF" SUB("c,w,Rd") " = " SYM_OMEGA " %s (k" SUB("w") "%s" SYM_RHO "%sb" SUB("eff,c") "%st" SUB("w") "%sf" SUB("y,w") ") / " SYM_GAMMA SUB("M1") " = %.2lf kN", p, ts,
               ts, ts, ts, ts, F_2 * 0.001);
    if (F_2 < F_1) Printf_OLI(list, " (maßgebend)");
    Printf_OLI(list, "\n");
  }
  Add_OLI_Para_Indent(-0.3);
}

}  // namespace

// Expects a non-null record that has passed the check. Returns 0 on success and 1 when no width,
// no shear factor or no usable resistance results; otherwise it passes on the outcome of the short
// stiffeners' length check. The early failures leave F_C_Wc_Rd at zero.
int Calc_GK2_Web_Compression(GK2_Web_Compression_Record *record, FILE *list, int level)
{
  GK2_Web_Compression_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  FILE *l1 = level >= 1 ? list : nullptr;
  FILE *l2 = level > 1 ? list : nullptr;
  const double f_y = r.Material.Fy, E = r.Material.E;
  Clear_GK2_Web_Compression(record);
  // Clear web height between the flanges, which the stiffeners have to span. The plate buckling
  // check further down uses D_WC, the depth between the roots, instead.
  const double h_wc = r.D_WC + 2.0 * r.S_C;
  // A stiffener length of zero stands for full height, as does any length within 0.1 mm of h_wc.
  // Everything shorter goes through the short stiffener check.
  const int full = r.Stiffeners && (r.Stiffener.L < 0.1 || r.Stiffener.L > h_wc - 0.1);
  const int short_st = r.Stiffeners && !full;
  // With full-height stiffeners the whole bare-web calculation is framed as "without stiffeners".
  // The frame stays open across many steps, so every return until it is closed has to close it
  // too.
  const int outer = full ? Open_GK_Block(list, level, "Tragfähigkeit ohne Quersteifen", 1) : 0;
  int opened = Open_GK_Block(l2, level, "wirksame Breite", 0);
  r.B_Eff_C_Wc = Calc_Effective_Width(r, list, level);
  Close_GK_Block(list, opened);
  if (r.B_Eff_C_Wc < 0.001) {
    Close_GK_Block(list, outer);
    return 1;
  }
  double t_w = r.T_WC;
  if (r.N_S > 0) {
    // A plate thicker than the web counts only up to the web's thickness, and a thickness left at
    // zero is taken as equal to the web's.
    const double t = r.Web_Plate.T < 0.1 ? r.T_WC : std::min(r.Web_Plate.T, r.T_WC);
    // Each plate adds half its counted thickness. For a 10 mm web with 12 mm plates, one plate
    // gives 15 mm and two give 20 mm. All later steps use this t_w, not T_WC.
    t_w = r.T_WC + 0.5 * r.N_S * t;
    if (l2) {
      Printf_OLI(l2, "%s" OLI_HEAD "Verstärkung des Stegs durch %d Stegblech%s\n", p, r.N_S, r.N_S >= 2 ? "e" : "");
      Add_OLI_Para_Indent(0.3);
      if (r.Web_Plate.T > r.T_WC + 0.1)
        Printf_OLI(l2, "%sStegblechdicke t" SUB("s") " > t" SUB("wc") "  " SYM_ARROW "  t" SUB("s") " = t" SUB("wc") " = %.1lf mm\n", p, r.T_WC);
      Printf_OLI(l2, "%s", p);
    } else if (l1) {
      Printf_OLI(l1, "%sVerstärkung des Stegs durch %d Stegblech%s: ", p, r.N_S, r.N_S >= 2 ? "e" : "");
    }
    if (l1) Printf_OLI(l1, "wirksame Stegdicke t" SUB("w") " = t" SUB("w") "+0.5%s%d%st" SUB("s") " = %.1lf mm\n", ts, r.N_S, ts, t_w);
    // Takes back the indent set in the detailed branch above; both depend on l2, so they stay in
    // balance.
    Step_GK_Indent(l2, -0.3);
  }
  opened = Open_GK_Block(l2, level, "Längsdruckspannung im Steg", 0);
  const double k_wc = Calc_K_Wc(r.Sigma_Com_Ed, f_y, list, level);
  Close_GK_Block(list, opened);
  int length_check = 0;
  double rho = 1.0;
  if (short_st) {
    opened = Open_GK_Block(list, level, "Verstärkung des Stegs durch Stegsteifen", 1);
    length_check = Is_Short_Stiffener_Effective(r, t_w, h_wc, list, level);
    Close_GK_Block(list, opened);
  }
  if (length_check) {
    // Web buckling is not relevant: the gamma_M1 formula equals the gamma_M0 one.
    rho = r.Gamma_M0 > 0.001 ? r.Gamma_M1 / r.Gamma_M0 : 1.0;
  } else {
    opened = Open_GK_Block(l2, level, "Plattenbeulen", 0);
    rho = Calc_Web_Buckling_Rho(r.D_WC, f_y, E, t_w, r.B_Eff_C_Wc, list, level);
    Close_GK_Block(list, opened);
  }
  // Beta outside the range 0 to 2 switches the shear interaction off and omega stays 1. The small
  // margins keep the end values 0 and 2 inside the range despite rounding.
  const int no_interaction = r.Beta <= -0.001 || r.Beta >= 2.001;
  double omega = 1.0;
  if (!no_interaction) {
    opened = Open_GK_Block(l2, level, "Schubfläche", 0);
    // The shear area has to be known before omega, and it includes the share of the supplementary
    // plates.
    const double A_v = Calc_Shear_Area_Web_Plates(r.A_VC, r.N_S, r.Web_Plate.B, r.Web_Plate.T, r.T_WC, l2, level);
    Close_GK_Block(list, opened);
    opened = Open_GK_Block(l2, level, "Interaktion mit der Schubbeanspruchung", 0);
    omega = Calc_Omega_Shear_Interaction(r.B_Eff_C_Wc, t_w, A_v, r.Beta, list, level);
    Close_GK_Block(list, opened);
    if (omega < 0.001) {
      Close_GK_Block(list, outer);
      return 1;
    }
  }
  // Example: omega = 1, k_wc = 0.9, b_eff = 235, t_w = 10 and f_y = 235 give 497 kN. With rho =
  // 0.9, gamma_M0 = 1.0 and gamma_M1 = 1.1, F_1 is 497 kN, F_2 is 407 kN, and F_2 governs.
  const double base = omega * k_wc * r.B_Eff_C_Wc * t_w * f_y;
  const double F_1 = r.Gamma_M0 > 0.001 ? base / r.Gamma_M0 : 0.0;
  const double F_2 = r.Gamma_M1 > 0.001 ? base * rho / r.Gamma_M1 : 0.0;
  r.F_C_Wc_Rd = std::min(F_1, F_2);
  if (list) Print_Web_Resistance(r, F_1, F_2, no_interaction, r.N_S > 0 || r.Stiffeners, list, level);
  if (full) {
    Close_GK_Block(list, outer);
    if (list) Printf_OLI(list, "%s%sVerstärkung des Stegs durch Quersteifen:\n", p, l2 ? OLI_HEAD : "");
    const double F_st = Calc_Full_Stiffener(r, t_w, h_wc, list, level);
    const double F_web = r.F_C_Wc_Rd;
    // The stiffened and the bare web are alternatives and are not added together. Stiffeners that
    // failed a gate return zero, so the result never drops below that of the bare web.
    r.F_C_Wc_Rd = std::max(F_st, F_web);
    opened = Open_GK_Block(list, level, "Maximale Tragfähigkeit", 0);
    if (list) {
      Printf_OLI(list, "%sF" SUB("c,w,Rd") " = %.1lf kN", p, r.F_C_Wc_Rd * 0.001);
      if (F_st + 0.1 < F_web) Printf_OLI(list, "  (Tragfähigkeit ohne Quersteifen)");
      if (F_web < F_st - 0.1) Printf_OLI(list, "  (Tragfähigkeit mit Quersteifen)");
      Printf_OLI(list, "\n");
    }
    Close_GK_Block(list, opened);
  }
  int status = 0;
  // Set only for short stiffeners that proved effective. They must also be long enough to pass the
  // force into the web by shear, which is why this check waits for the final resistance.
  if (length_check) {
    double c = r.C_St;
    if (c <= 0.001)
      c = 1.5 * (r.From_Profile ? (r.Profile.Rolled ? r.Profile.R : std::sqrt(2.0) * r.Profile.A_U) : r.S_C);
    if (list && level == 0) Printf_OLI(list, "%sLänge der Steifen:  ", p);
    opened = level >= 1 ? Open_GK_Block(list, level, "Länge der Steifen", 0) : 0;
    status = Check_Shear_Transfer_Length(1, &r.Stiffener, c, t_w, r.F_C_Wc_Rd, f_y, r.Gamma_M0, "w", list, level);
    Close_GK_Block(list, opened);
  }
  const int resistance = Print_GK_Resistance_Status(list, r.F_C_Wc_Rd);
  // A failed resistance takes precedence over the stiffener length status.
  return resistance ? 1 : status;
}

// Lists the input only, not the results, and returns 0 even when there is nothing to print.
int Print_GK2_Web_Compression(const GK2_Web_Compression_Record *record, FILE *list, int option)
{
  if (!record || !list) return 0;
  const GK2_Web_Compression_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  Printf_OLI(list, "%sStütze:\n", p);
  Add_OLI_Para_Indent(0.3);
  if (r.From_Profile) {
    // Print_Profile takes a non-const pointer, so the const record hands it a copy.
    Profile_Record profile = r.Profile;
    Print_Profile(&profile, list, 1, option, 5);
  } else {
    Printf_OLI(list, "%sSteghöhe zwischen den Ausrundungen d" SUB("w,c") " = %.1lf mm\n", p, r.D_WC);
    Printf_OLI(list, "%sStegdicke t" SUB("w,c") " = %.1lf mm\n", p, r.T_WC);
    Printf_OLI(list, "%sFlanschdicke t" SUB("f,c") " = %.1lf mm\n", p, r.T_FC);
    Printf_OLI(list, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s" SUB("c") " = %.1lf mm\n", p, r.S_C);
    Print_Material(&r.Material, list, 4, option, "");
    Printf_OLI(list, "%sSchubfläche %sA" SUB("vc") " = %.1lf mm²\n", p, r.N_S > 0 ? "(ohne Verstärkung) " : "", r.A_VC);
  }
  // The width from transverse tension is listed only together with supplementary plates.
  if (r.N_S > 0 && r.B_Eff_T > 0.1) Printf_OLI(list, "%seffektive Stegbreite aus Querzug b" SUB("eff,t") " = %.1lf mm\n", p, r.B_Eff_T);
  Add_OLI_Para_Indent(-0.3);
  // The same two fields are labelled as angle thickness and radius here and as beam flange and
  // weld in the next branch, matching how the effective width reads them.
  if (r.Kind == 2) {
    Printf_OLI(list, "%sWinkel:\n", p);
    Add_OLI_Para_Indent(0.3);
    Printf_OLI(list, "%sBlechdicke t" SUB("a") " = %.1lf mm\n", p, r.T_FB);
    Printf_OLI(list, "%sAusrundungsradius:  r" SUB("a") " = %.1lf mm\n", p, r.A_B);
    Add_OLI_Para_Indent(-0.3);
  } else if (r.Kind == 0 || r.Kind == 1) {
    Printf_OLI(list, "%sTräger:\n", p);
    Add_OLI_Para_Indent(0.3);
    Printf_OLI(list, "%sFlanschdicke t" SUB("f,b") " = %.1lf mm\n", p, r.T_FB);
    if (r.Kind == 1)
      Printf_OLI(list, "%sSchweißnaht zwischen Trägerdruckflansch und Stirnblech:  a" SUB("p") " = %.1lf mm\n", p, r.A_B);
    else if (r.A_B > 0.1)
      Printf_OLI(list, "%sSchweißnaht zwischen Trägerdruck- und Stützenflansch:  a" SUB("b") " = %.1lf mm\n", p, r.A_B);
    Add_OLI_Para_Indent(-0.3);
    if (r.Kind == 1) {
      Printed_Term half{0.5 * r.S_P, 1};
      // The text shows S_P as twice a half value. Rounded on its own, 12.75 could print as 12.8
      // beside a product of 25.5, so the decimals of the half are chosen against the printed
      // product.
      Choose_Term_Decimals(1, &half, [](const double* v) { return 2 * v[0]; }, r.S_P, 1);
      Printf_OLI(list, "%sAusbreitungsmaß durch das Stirnblech:  s" SUB("p") " = 2%s%.*lf = %.1lf mm\n", p, OLI_Times_Sign, half.decimals,
                 half.value, r.S_P);
    }
  }
  Print_GK_Web_Plates(r.N_S, &r.Web_Plate, r.A_S, "Nahtdicke um das Stegblech herum", list, option);
  if (r.Stiffeners) {
    Printf_OLI(list, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n", p);
    Add_OLI_Para_Indent(0.3);
    // The length is listed only if one was entered, because a zero length means full height.
    Print_Plate(&r.Stiffener, list, PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | (r.Stiffener.L > 0.1 ? PLATE_CHECK_LENGTH : 0), option, "st");
    Printf_OLI(list, "%sAbstand der Steifen d" SUB("st") " = %.1lf mm\n", p, r.D_St);
    if (r.C_St > 0.1) Printf_OLI(list, "%sAussparung an den Steifen c" SUB("st") " = %.1lf mm\n", p, r.C_St);
    Add_OLI_Para_Indent(-0.3);
  } else {
    Printf_OLI(list, "%smaximale Längsdruckspannung im Stützensteg " SYM_SIGMA SUB("com,Ed") " = %.1lf N/mm²\n", p, r.Sigma_Com_Ed);
    Printf_OLI(list, "%sÜbertragungsparameter " SYM_BETA " = %.2lf\n", p, r.Beta);
  }
  Printf_OLI(list, "%sSicherheitsbeiwerte:  " SYM_GAMMA SUB("M0") " = %.2lf,  " SYM_GAMMA SUB("M1") " = %.2lf", p, r.Gamma_M0, r.Gamma_M1);
  Print_GK_Gamma_Tail(list, r.Genormt);
  return 0;
}
