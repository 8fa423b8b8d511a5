// Basic component 20, haunched beam in compression: record family, the class of the haunch flange
// and the two cuts computed through components 7 and 2.
#include "component/gk20_haunch.h"
#include <algorithm>
#include <cmath>
#include "annex/nad_active.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "component/component_names.h"
#include "component/gk2_web_compression.h"
#include "component/gk7_flange_compression.h"
#include "component/gk_column.h"
#include "component/gk_family.h"
#include "fastener/fastener_util.h"
#include "material/plate.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "material/profile_print.h"
#include "sectioncheck/classify.h"
#include "material/plate_assembly.h"

// Computes what the compression side of a haunched beam can carry in the plane of the connection.
// Calc_GK20_Haunch classifies the haunch flange, then treats up to two cuts: haunch to column as
// flange compression in component 7, and haunch to beam as transverse compression of the beam web
// in component 2. Both forces are projected with the haunch angle, and the smaller one becomes
// F_C_V_Rd. Check_GK20_Haunch must come first, because it refreshes the beam dimensions that both
// cuts read. Partial factors start at zero and have to be set before the calculation.
#define SUB(x) OLI_SUB x OLI_RST

int Init_GK20_Haunch(GK20_Haunch_Record *record)
{
  if (!record) return 0;
  GK20_Haunch_Record &r = *record;
  r.Genormt = 1;
  r.Gamma_M0 = r.Gamma_M1 = 0.0;
  r.Haunch_Beam = r.Haunch_Column = 0;
  r.T_W_V = r.B_F_V = r.B_F_B = r.T_W_B = r.T_F_B = r.H_B = r.T_F_V = r.L_V = r.Alpha_V = r.A_V = 0.0;
  Init_Material(&r.Material);
  // The geometric comparisons are on from the start; a caller that wants the input tests alone
  // must set this to 0.
  r.Comparisons = 1;
  r.From_Profile = 0;
  Init_Profile(&r.Profile);
  r.Profile.Kind = 1;
  // Class 0 is no valid section class. Check_GK20_Haunch rejects it for the column cut unless the
  // national annex option is active, so a class has to be entered first.
  r.Class = 0;
  r.V_Ed_V = r.Sigma_Com_Ed = r.S_B = r.D_B = r.C_St = 0.0;
  r.Stiffeners = 0;
  r.F_C_F_Rd_Cos = r.F_C_W_Rd = 0.0;
  return Init_Plate(&r.Stiffener);
}

GK20_Haunch_Record *Clear_GK20_Haunch(GK20_Haunch_Record *record)
{
  if (!record) return nullptr;
  // The calculation calls this first, so a cut that is switched off or fails contributes 0 and not
  // a value from an earlier run.
  record->F_C_F_Rd_Cos = record->F_C_W_Rd = 0.0;
  return record;
}

void Set_GK20_Haunch_Gammas(GK20_Haunch_Record *record)
{
  // A record with its own partial factors, Genormt 0, is left alone.
  if (!record || !record->Genormt) return;
  double gamma[9];
  Get_GK_Gamma_Array(gamma);
  record->Gamma_M0 = gamma[0];
  record->Gamma_M1 = gamma[1];
}

// The beam's values: from the profile (its lower flange meets the haunch) or d_b from the input.
static void Take_Beam_Values(GK20_Haunch_Record &r)
{
  if (!r.From_Profile) {
    // Clear web depth from typed values: h_b = 270, t_fb = 13 and s_b = 24 mm give 270 - 2 x 37 =
    // 196 mm.
    r.D_B = r.H_B - 2.0 * (r.T_F_B + r.S_B);
    return;
  }
  Profile_Record &p = r.Profile;
  // Runs before the fields are read, so that the profile's values are up to date.
  Check_Profile(&p, nullptr, 0, "");
  r.H_B = p.H;
  r.T_W_B = p.T_W;
  r.T_F_B = p.T_FU;
  r.B_F_B = p.B_FU;
  r.S_B = Get_GK_Column_Corner(&p, 0);
  r.D_B = p.D_W;
}

// Fills a complete example that can be calculated: a HE 280 A beam with a haunch 1200 mm long at
// 20 degrees, which is about 437 mm deep at the column. Both cuts are active.
void Set_GK20_Haunch_Defaults(GK20_Haunch_Record *record)
{
  if (!record) return;
  Init_GK20_Haunch(record);
  GK20_Haunch_Record &r = *record;
  Set_Material_Default(&r.Material);
  r.Class = 1;
  r.Haunch_Beam = r.Haunch_Column = 1;
  r.From_Profile = 1;
  r.T_F_V = 15.0;
  r.T_W_V = 8.0;
  r.B_F_V = 280.0;
  r.Alpha_V = 20.0;
  r.L_V = 1200.0;
  r.V_Ed_V = 0.0;
  Set_Profile_Default_HE280A(&r.Profile);
  // Needs From_Profile and the profile to be set already; otherwise it would compute d_b from zero
  // dimensions.
  Take_Beam_Values(r);
  Check_Material(&r.Material, 0.0, nullptr, 0, "Voute: ");
  r.Stiffeners = 0;
  r.Sigma_Com_Ed = 0.0;
  Set_GK20_Haunch_Gammas(record);
}

// One geometric comparison of the check: printed when it fails or with the extra switch. at_least
// says a must not lie below b (else not above it); format takes the prefix, a, the sign and b, each
// figure as "%.*lf" (b with b_decimals).
static int Compare(FILE *list, int extra, int failed, bool at_least, const char *format, double a, double b, int b_decimals)
{
  if (list && (failed || extra)) {
    const Printed_Check c = at_least ? Get_Printed_Check_GE(a, 1, b, b_decimals, failed)
                                     : Get_Printed_Check_LE(a, 1, b, b_decimals, failed);
    Printf_OLI(list, format, OLI_Line_Prefix, c.a_decimals, a, c.sign, c.b_decimals, b);
    Printf_OLI(list, "  %s\n", failed ? Get_OLI_Mark_Not_Ok() : Get_OLI_Mark_Ok());
  }
  // The verdict is returned even if nothing was printed, so a check without a list gives the same
  // answer.
  return failed;
}

// Works in two stages: unusable input returns 1 at once, then the haunch is compared with the
// beam. A failed comparison also gives 1, so the return value alone does not tell the two apart.
int Check_GK20_Haunch(GK20_Haunch_Record *record, FILE *list, int extra, int messages)
{
  if (!record) return 0;
  GK20_Haunch_Record &r = *record;
  const int show = Use_Message_Boxes(messages);
  Take_Beam_Values(r);
  const int material_error = Check_Material(&r.Material, 0.0, list, show, "Voute: ");
  // The angle may be 0, a haunch flange parallel to the beam; only negative angles are refused,
  // with a small tolerance.
  int err = r.T_W_V < 0.01 || r.B_F_V < 0.01 || r.Alpha_V < -0.01 || material_error || r.T_W_B < 0.01 || r.B_F_B < 0.01;
  // Under the national annex option the entered class is not tested, because
  // Calc_Cut_Haunch_Column then sets class 2 by itself.
  const int na_de = Get_NAD_Option() != 0;
  if (r.L_V < 0.01 || r.T_F_V < 0.01 || (r.Haunch_Column && !na_de && (r.Class < 1 || r.Class > 4))) {
    err = 1;
    // Without the beam cut nothing is left to examine. With it, the check goes on so that faulty
    // stiffeners are reported in the same run.
    if (!r.Haunch_Beam) return 1;
  }
  if (r.Haunch_Beam) {
    const int beam_error = r.T_F_B < 0.01 || r.H_B < 0.01 || r.D_B < 0.01;
    // Check_Plate stands before the beam test in the condition so that its messages appear even
    // when the beam values are unusable as well.
    if (r.Stiffeners && Check_Plate(&r.Stiffener, list, show, 'a', "Trägersteifen: ") && !beam_error) err = 1;
    if (beam_error) return 1;
  }
  if (err) return 1;
  if (!r.Comparisons) return 0;
  int failed = 0;
  // The four comparisons are joined with |= and not ||, so one failure does not hide the lines of
  // the others. The margin of 0.001 mm lets equal thicknesses pass.
  failed |= Compare(list, extra, r.T_W_V < r.T_W_B - 0.001, true,
                    "%sStegblechdicke der Voute t" SUB("wv") " = %.*lf mm %s Trägerstegdicke t" SUB("wb") " = %.*lf mm  ", r.T_W_V, r.T_W_B, 1);
  failed |= Compare(list, extra, r.T_F_V < r.T_F_B - 0.001, true,
                    "%sFlanschdicke der Voute t" SUB("fv") " = %.*lf mm %s Trägerflanschdicke t" SUB("fb") " = %.*lf mm  ", r.T_F_V, r.T_F_B, 1);
  failed |= Compare(list, extra, r.B_F_V < r.B_F_B - 0.001, true,
                    "%sFlanschbreite der Voute b" SUB("fv") " = %.*lf mm %s Trägerflanschbreite b" SUB("fb") " = %.*lf mm  ", r.B_F_V, r.B_F_B, 1);
  // The one upper limit among the comparisons: 45 degrees passes, 46 degrees fails.
  failed |= Compare(list, extra, r.Alpha_V > 45.001, false,
                    "%sWinkel zwischen Voutenflansch und Trägerflansch " SYM_ALPHA SUB("v") " = %.*lf\xF8 %s %.*lf\xF8  ", r.Alpha_V, 45.0, 0);
  if (extra && list) Add_OLI_Para_Space(0.3);
  return failed;
}

int Copy_GK20_Haunch(const GK20_Haunch_Record *source, GK20_Haunch_Record *destination)
{
  if (!destination) return 0;
  Init_GK20_Haunch(destination);
  if (!source) return 0;
  GK20_Haunch_Record &d = *destination;
  // Takes over the plain fields in one step, so new ones are included without further code. The
  // three Copy calls after it handle the nested records by their own routines.
  d = *source;
  Copy_Material(&source->Material, &d.Material);
  Copy_Profile(&source->Profile, &d.Profile);
  Copy_Plate(&source->Stiffener, &d.Stiffener);
  // The copy does not inherit a switched-off comparison, and its results are zero until it is
  // calculated.
  d.Comparisons = 1;
  d.F_C_F_Rd_Cos = d.F_C_W_Rd = d.F_C_V_Rd = 0.0;
  return 0;
}

// Returns 0 on success and 1 on failure. The sequence is fixed by Read_GK20_Haunch. D_B is not
// stored, as Take_Beam_Values derives it again, and neither are Comparisons and the results.
int Write_GK20_Haunch(FILE *file, const GK20_Haunch_Record *record)
{
  if (!file || !record) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  const GK20_Haunch_Record &r = *record;
  if (Write_GK_Version(file, GK20_VERSION)) return 1;
  if (io->fprintf(file, " %lf %lf %lf %lf\n", r.T_W_V, r.T_F_V, r.B_F_V, r.Alpha_V) < 0) return 1;
  if (io->fprintf(file, " %lf %lf %lf %d %lf %lf\n", r.T_W_B, r.T_F_B, r.B_F_B, r.Class, r.Gamma_M0, r.Gamma_M1) < 0) return 1;
  if (Write_Material(file, &r.Material)) return 1;
  // The zeros here, in the next line and at the end of the block hold places that the reader
  // consumes without using them; dropping one would shift the fields that follow.
  if (io->fprintf(file, " %d %lf %lf %lf %lf %lf\n", r.Haunch_Column, r.L_V, r.A_V, r.V_Ed_V, 0.0, 0.0) < 0) return 1;
  if (io->fprintf(file, " %d %lf %lf %lf %lf %lf\n", r.Haunch_Beam, r.Sigma_Com_Ed, 0.0, r.H_B, r.C_St, r.S_B) < 0) return 1;
  if (io->fprintf(file, " %d", r.Genormt) < 0 || io->fprintf(file, " %d\n", r.Stiffeners) < 0) return 1;
  if (Write_Plate(file, &r.Stiffener)) return 1;
  if (io->fprintf(file, " %d\n", r.From_Profile) < 0) return 1;
  Profile_Record profile = r.Profile;
  if (Write_Profile(file, &profile)) return 1;
  return io->fprintf(file, " %d\n", 0) < 0 ? 1 : 0;
}

int Read_GK20_Haunch(FILE *file, GK20_Haunch_Record *record)
{
  if (!file || !record) return 1;
  GK20_Haunch_Record &r = *record;
  int version = 0;
  if (Read_GK_Version(file, GK20_VERSION, &version)) return 1;
  // An empty block is accepted and changes nothing, so the record should be initialised
  // beforehand.
  if (version == 0) return 0;
  double scratch = 0.0;
  int closing = 0;
  if (fscanf(file, "%lf%lf%lf%lf", &r.T_W_V, &r.T_F_V, &r.B_F_V, &r.Alpha_V) != 4) return 1;
  if (fscanf(file, "%lf%lf%lf%d%lf", &r.T_W_B, &r.T_F_B, &r.B_F_B, &r.Class, &r.Gamma_M0) != 5) return 1;
  // Gamma_M1 sits in the middle of the block, right behind Gamma_M0. It has to be read here or
  // skipped by version, or the material after it would be read from the wrong place.
  if (version >= 2 && fscanf(file, "%lf", &r.Gamma_M1) != 1) return 1;
  if (Read_Material(file, &r.Material)) return 1;
  if (fscanf(file, "%d%lf%lf%lf%lf%lf", &r.Haunch_Column, &r.L_V, &r.A_V, &r.V_Ed_V, &scratch, &scratch) != 6) return 1;
  if (fscanf(file, "%d%lf%lf%lf%lf%lf", &r.Haunch_Beam, &r.Sigma_Com_Ed, &scratch, &r.H_B, &r.C_St, &r.S_B) != 6) return 1;
  if (version >= 3 && fscanf(file, "%d", &r.Genormt) != 1) return 1;
  // Each later version adds its fields near the end; for older blocks the caller's values remain,
  // for example no stiffeners after Init.
  if (version >= 4 && (fscanf(file, "%d", &r.Stiffeners) != 1 || Read_Plate(file, &r.Stiffener))) return 1;
  if (version >= 5 && (fscanf(file, "%d", &r.From_Profile) != 1 || Read_Profile(file, &r.Profile))) return 1;
  if (version >= 6 && fscanf(file, "%d", &closing) != 1) return 1;
  return 0;
}

namespace {

// Factors of the haunch angle, worked out once in Calc_GK20_Haunch and shared by both cuts. For an
// angle of 0, inv_sin and cot are set to 0 instead of infinity, and inv_sin = 0 tells the caller
// to skip the beam cut.
struct Haunch_Angles {
  double cos_a, inv_sin, cot;
};

void Print_Cut_Heading(FILE *list, int level, const char *cut, unsigned int component)
{
  if (!list) return;
  if (level >= 2) Add_OLI_Para_Space(0.3);
  const char *name = Get_GK_Name(component, 1);
  if (level >= 1) {
    Printf_OLI(list, "%s" OLI_HEAD "%s:" OLI_RST " " OLI_SMALL "(%s %u: %s)" OLI_RST "\n", OLI_Line_Prefix, cut, "Grundkomponente", component, name);
    // From level 1 on the heading leaves the output indented; both cut functions take this back as
    // they finish. Level 0 prints without an indent.
    Add_OLI_Para_Indent(0.3);
  } else {
    Printf_OLI(list, "%s%s:" OLI_RST " " OLI_SMALL "(%s %u: %s)" OLI_RST "\n", OLI_Line_Prefix, cut, "Gk", component, name);
  }
}

void Print_Moduli(FILE *list, int na_de, double W_pl, double W_el)
{
  const char *p = OLI_Line_Prefix;
  // Adds the German plural ending when both moduli follow.
  Printf_OLI(list, "%sWiderstandsmoment%s", p, W_pl > 0.01 && W_el > 0.01 ? "e" : "");
  if (na_de) {
    Printf_OLI(list, " W" SUB("pl,v") " = b" SUB("f,v") "%st" SUB("f,v") "%s(h-t" SUB("f") ") = %.3lf cm\xFA", OLI_Times_Sign, OLI_Times_Sign, W_pl * 0.001);
  } else {
    if (W_pl > 0.01) Printf_OLI(list, " W" SUB("pl,v") " = %.3lf cm\xFA", W_pl * 0.001);
    if (W_el > 0.01) Printf_OLI(list, "%s W" SUB("el,v") " = %.3lf cm\xFA", W_pl > 0.01 ? "," : "", W_el * 0.001);
  }
  Printf_OLI(list, "\n");
}

void Print_Shear_Area(FILE *list, double V_Ed, double A_v)
{
  // The shear area is of interest only with a shear force, here above 0.1 N in either direction.
  if (std::fabs(V_Ed) > 0.1 && A_v > 0.001) Printf_OLI(list, "%sSchubfläche A" SUB("v,v") " = %.2lf mm²\n", OLI_Line_Prefix, A_v);
}

// The cut haunch-column: the haunched I-section and its flange in compression (component 7).
// Returns 0 when component 7 gave a resistance.
int Calc_Cut_Haunch_Column(GK20_Haunch_Record &r, const Haunch_Angles &a, FILE *list, int level)
{
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  const int na_de = Get_NAD_Option() != 0;
  Print_Cut_Heading(list, level, "Anschluss Voute-Stütze", 7);
  // Depth added by the haunch at the column: 1200 mm x tan 20° = 437 mm, so a beam of 270 mm
  // becomes 707 mm deep.
  const double h_v = r.L_V * std::tan(r.Alpha_V * M_PI / 180.0);
  Profile_Record s;
  Init_Profile(&s);
  s.Kind = 0;
  s.Shape_Type = 4;
  s.Rolled = 0;
  s.H = r.H_B + h_v;
  // The combined section has a single web, so the thinner of beam web and haunch web stands for
  // the whole depth.
  s.T_W = std::min(r.T_W_B, r.T_W_V);
  s.B_FO = r.B_F_B;
  s.T_FO = r.T_F_B;
  s.B_FU = r.B_F_V;
  s.T_FU = r.T_F_V;
  // The section expects a throat thickness, and S_B is a leg length: 24 mm / sqrt 2 = 17 mm. A_V
  // is a throat already and goes in unchanged.
  s.A_O = r.S_B / std::sqrt(2.0);
  s.A_U = r.A_V;
  Copy_Material(&r.Material, &s.Material);
  const double h = s.H;
  double W_pl = 0.0, W_el = 0.0, A_v = 0.0;
  int class_7 = r.Class;
  int depth_rule_printed = 0;
  if (na_de) {
    // German annex: only the compression flange counts, plastically, at most 42 t_f,v epsilon wide.
    const double eps = static_cast<double>(Calc_Epsilon_235(s.Material.Fy, 0.0, nullptr));
    Check_Profile(&s, nullptr, 0, "");
    // A web thickness of 0 also serves as a mark: further down it selects the output without a web
    // and removes the shear force from component 7.
    s.T_W = 0.0;
    const double b_max = 42.0 * eps * r.T_F_V;
    const double b_eff = std::min(r.B_F_V, b_max);
    class_7 = 2;
    // Flange area times the distance between the flange centrelines: 280 x 15 mm at h = 700 mm and
    // t_fb = 13 mm gives 4200 x (700 - 14) = 2881200 mm³. At epsilon = 1 the width limit would be
    // 42 x 15 = 630 mm, so the full 280 mm count.
    W_pl = b_eff * r.T_F_V * (h - 0.5 * (r.T_F_B + r.T_F_V));
    if (list && level >= 1) {
      Printf_OLI(list, "%sTragfähigkeit nur des Druckflanschs (NA-DE: ohne Steganteil, plastisch " SYM_ARROW " Q-Klasse 2)\n", p);
      const bool capped = r.B_F_V > b_max + 0.01;
      const Printed_Check c = Get_Printed_Check_LE(r.B_F_V, 1, b_max, 1, capped);
      Printf_OLI(list, "%sFlanschbreite der Voute b" SUB("f,v") " = %.*lf mm  %s  max b" SUB("f,v"), p, c.a_decimals, r.B_F_V,
                 c.sign);
      if (level >= 2) Printf_OLI(list, " = 42%st" SUB("f,v") "%s" SYM_EPS, ts, ts);
      Printf_OLI(list, " = %.*lf mm", c.b_decimals, b_max);
      if (level >= 2) Printf_OLI(list, "  (" SYM_EPS " = %.2lf)", eps);
      if (capped)
        Printf_OLI(list, "  " SYM_ARROW "  b" SUB("f,v") " = %.*lf mm", c.b_decimals, b_max);
      else
        Printf_OLI(list, "  %s", Get_OLI_Mark_Ok());
      Printf_OLI(list, "\n");
    }
  } else {
    // This setting outlives the call, so it is put back to 0 once the moduli have been read. An
    // early return in between would leave it on for later sections.
    Set_Section_Wpl_Switch(1);
    Check_Profile(&s, nullptr, 0, "");
    // Taken before the web is reduced, so the shear area refers to the full web thickness even for
    // deep sections.
    A_v = s.A_Vz;
    // EN 1993-1-8 6.2.6.7(1): of a member deeper than 600 mm only 20 % of the web counts.
    if (h > 600.001) {
      // An 8 mm web goes on with 1.6 mm. The section must be checked again afterwards, as the
      // moduli read below depend on the web.
      s.T_W *= 0.2;
      Check_Profile(&s, nullptr, 0, "");
    }
    W_pl = s.W_Pl_Y;
    // The edge farther from the centroid governs: with h = 700 mm and Z_S = 300 mm the divisor is
    // 400 mm. A centroid outside the section gives 0 instead of a meaningless modulus.
    W_el = s.Z_S > 0.0 && h - s.Z_S > 0.0 ? std::min(s.I_Y / (h - s.Z_S), s.I_Y / s.Z_S) : 0.0;
    Set_Section_Wpl_Switch(0);
    if (list && h > 600.001 && s.T_W > 0.001 && level >= 1) {
      Printf_OLI(list, "%s", p);
      if (level >= 2) Printf_OLI(list, "Höhe des Trägers einschließlich Voute ");
      Printf_OLI(list, "h = h" SUB("b") "+h" SUB("v") " = %.1lf mm > 600 mm", h);
      Printf_OLI(list, "  " SYM_ARROW "  Annahme: t'" SUB("w,v") " = 0.2%st" SUB("w,v") " = %.2lf mm\n", ts, s.T_W);
      if (level >= 2) {
        Printf_OLI(list, "%sFlanschdicken t" SUB("fo") " = %.1lf mm, t" SUB("fu") " = %.1lf mm\n", p, r.T_F_B, r.T_F_V);
        Print_Moduli(list, na_de, W_pl, W_el);
        Print_Shear_Area(list, r.V_Ed_V, A_v);
      }
      // Remembers that the detailed lines have already appeared, so that the shear area is not
      // printed twice.
      depth_rule_printed = 1;
    }
  }
  if (list && level >= 2) {
    if (s.T_W < 0.001) {
      Printf_OLI(list, "%sHöhe des Trägers einschließlich Voute h = h" SUB("b") "+h" SUB("v") " = %.1lf mm,  Flanschdicken t" SUB("fo") " = %.1lf mm, t" SUB("f,v") " = %.1lf mm\n", p,
                 h, r.T_F_B, r.T_F_V);
      Print_Moduli(list, na_de, W_pl, W_el);
      Print_Shear_Area(list, r.V_Ed_V, A_v);
    } else if (!depth_rule_printed) {
      Print_Shear_Area(list, r.V_Ed_V, A_v);
    }
  }
  GK7_Flange_Compression_Record c7;
  Init_GK7_Flange_Compression(&c7);
  c7.Gamma_M0 = r.Gamma_M0;
  c7.Class = class_7;
  c7.H = h;
  // With the mean flange thickness, H - T_F is the distance between the flange centrelines even if
  // the flanges differ: 13 and 15 mm give h - 14 mm.
  c7.T_F = 0.5 * (r.T_F_B + r.T_F_V);
  // Without a web there is no shear interaction, so the force is left out.
  c7.V_Ed = s.T_W > 0.001 ? r.V_Ed_V : 0.0;
  c7.A_V = A_v;
  c7.From_Profile = 0;
  // Classes 1 and 2 use the plastic modulus, 3 and 4 the elastic one. The national annex branch
  // has set class 2 and therefore always takes W_pl, the one modulus it fills.
  c7.W = class_7 > 2 ? W_el : W_pl;
  Copy_Material(&r.Material, &c7.Material);
  int failed = Check_GK7_Flange_Compression(&c7, list, 0, 0);
  // Component 7 calculates only with input that passed its check; on failure F_C_F_Rd_Cos stays at
  // the 0 set by Clear_GK20_Haunch.
  if (!failed) failed = Calc_GK7_Flange_Compression(&c7, list, level);
  if (!failed) {
    // Projects the force along the sloping flange onto the beam direction: 500 kN at 20 degrees
    // become 469.8 kN.
    r.F_C_F_Rd_Cos = a.cos_a * c7.F_C_Fb_Rd;
    if (list && level >= 1) {
      Add_OLI_Para_Indent(0.3);
      Printf_OLI(list, "%sbezogen auf die Betrachtungsebene F" SUB("c,f,Rd") "%scos " SYM_ALPHA SUB("v") " = %.2lf kN\n", p, ts, r.F_C_F_Rd_Cos * 0.001);
      Add_OLI_Para_Indent(-0.3);
    }
  }
  // Stands outside the success branch so that the heading's indent is closed after a failure too.
  Step_GK_Indent(level >= 1 ? list : nullptr, -0.3);
  return failed;
}

// The cut haunch-beam: the haunch flange pushes into the beam web (component 2, the beam as column).
int Calc_Cut_Haunch_Beam(GK20_Haunch_Record &r, const Haunch_Angles &a, FILE *list, int level)
{
  if (list && level >= 2) Add_OLI_Para_Space(0.3);
  // Length of the sloping flange cut parallel to the beam: 15 mm / sin 20° = 43.9 mm. The division
  // is prepared in inv_sin, and the caller leaves out this cut when that is 0.
  const double s_s = r.T_F_V * a.inv_sin;
  Print_Cut_Heading(list, level, "Anschluss Voute-Träger", 2);
  GK2_Web_Compression_Record c2;
  Init_GK2_Web_Compression(&c2);
  c2.Gamma_M0 = r.Gamma_M0;
  c2.Gamma_M1 = r.Gamma_M1;
  c2.Beta = 1.0;
  Copy_Material(&r.Material, &c2.Material);
  c2.Sigma_Com_Ed = r.Sigma_Com_Ed;
  c2.Kind = 0;
  // The beam web takes the place of a column web here, so the cut length acts as the thickness of
  // the flange that presses on it, with no weld added.
  c2.T_FB = s_s;
  c2.A_B = 0.0;
  c2.Stiffeners = r.Stiffeners;
  Copy_Plate(&r.Stiffener, &c2.Stiffener);
  // The haunch length is passed as the stiffener spacing.
  c2.D_St = r.L_V;
  c2.C_St = r.C_St;
  if (r.From_Profile) {
    c2.From_Profile = r.From_Profile;
    Copy_Profile(&r.Profile, &c2.Profile);
  } else {
    Profile_Record s;
    Init_Profile(&s);
    s.Kind = 0;
    s.Shape_Type = 4;
    // Treated as rolled, with the transition given as a radius in R; the column cut describes the
    // same S_B as a weld of a built-up section.
    s.Rolled = 1;
    s.H = r.H_B;
    s.T_W = r.T_W_B;
    s.B_FO = s.B_FU = r.B_F_B;
    s.T_FO = s.T_FU = r.T_F_B;
    s.R = r.S_B;
    Copy_Material(&r.Material, &s.Material);
    // Supplies the web depth and shear area that component 2 needs when no profile is available.
    Check_Profile(&s, nullptr, 0, "");
    if (list && level >= 1) Printf_OLI(list, "%sSchubfläche A" SUB("v,b") " = %.2lf mm²\n", OLI_Line_Prefix, s.A_Vz);
    c2.D_WC = s.D_W;
    c2.T_WC = r.T_W_B;
    c2.A_VC = s.A_Vz;
    c2.T_FC = r.T_F_B;
    c2.S_C = r.S_B;
  }
  int failed = Check_GK2_Web_Compression(&c2, list, 0, 0);
  if (!failed) failed = Calc_GK2_Web_Compression(&c2, list, level);
  if (!failed) {
    // Stored without the angle factor, unlike F_C_F_Rd_Cos, which already contains its cosine.
    // Whoever uses F_C_W_Rd has to multiply by the cotangent, as the output below and
    // Calc_GK20_Haunch do.
    r.F_C_W_Rd = c2.F_C_Wc_Rd;
    if (list && level >= 1)
      Printf_OLI(list, "%sTragfähigkeit bezogen auf die Betrachtungsebene F" SUB("c,w,Rd") "%scot " SYM_ALPHA SUB("v") " = %.2lf kN\n", OLI_Line_Prefix,
                 OLI_Times_Sign, r.F_C_W_Rd * a.cot * 0.001);
  }
  Step_GK_Indent(level >= 1 ? list : nullptr, -0.3);
  if (list && level >= 2) Add_OLI_Para_Space(0.3);
  return failed;
}

}  // namespace

// Returns 0 with F_C_V_Rd set, or 1 if the flange class is above 3 or an active cut fails. The
// record must exist, since it is used without a test.
int Calc_GK20_Haunch(GK20_Haunch_Record *record, FILE *list, int level)
{
  GK20_Haunch_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  const double alpha = r.Alpha_V * M_PI / 180.0;
  const double t = std::tan(alpha), s = std::sin(alpha);
  // The tests against 0 avoid a division by zero for a flange parallel to the beam.
  const Haunch_Angles a = {std::cos(alpha), s != 0.0 ? 1.0 / s : 0.0, t != 0.0 ? 1.0 / t : 0.0};
  Clear_GK20_Haunch(record);
  // The haunch flange is an outstand flange in compression (EN 1993-1-1 Table 5.2); the weld leg
  // sqrt 2 a_v is taken off on both sides of the web.
  const double c = 0.5 * (r.B_F_V - 2.0 * std::sqrt(2.0) * r.A_V - r.T_W_V);
  // Example without a weld: b_fv = 280 and t_wv = 8 mm give an outstand of 136 mm, which is 9.1
  // times a flange thickness of 15 mm.
  const int class_v = Check_Plate_CT(1, c, r.T_F_V, r.Material.Fy, 0.0, 0.0, nullptr, 0);
  if (list) {
    Printf_OLI(list, level == 0 ? "%sQuerschnittsklasse des Voutenflanschs " : "%sVoraussetzung: Voutenflansch nicht beulgefährdet:  ", p);
    Printf_OLI(list, "%d %s %d", class_v, Get_Relation_Sign_LE(static_cast<float>(class_v), 3.0f), 3);
    Printf_OLI(list, "  %s\n", class_v <= 3 ? Get_OLI_Mark_Ok() : Get_OLI_Mark_Not_Ok());
  }
  // A flange of class 4 may buckle before it yields, so neither cut is calculated.
  if (class_v > 3) return 1;
  // The failure is kept for later and not returned at once, so the beam cut still appears in the
  // output.
  const int column_failed = r.Haunch_Column ? Calc_Cut_Haunch_Column(r, a, list, level) : 0;
  // A haunch flange parallel to the beam (alpha_v = 0) pushes nothing into the beam web: the cut
  // haunch-beam has no force to carry and its value F_c,w,Rd cot alpha_v = 0 is not used.
  if (r.Haunch_Beam && a.inv_sin != 0.0 && Calc_Cut_Haunch_Beam(r, a, list, level)) return 1;
  if (column_failed) return 1;
  const double F_f = r.F_C_F_Rd_Cos, F_w = r.F_C_W_Rd * a.cot;
  // With both cuts active the smaller force governs: 469.8 kN from the column cut against 150 kN x
  // cot 20° = 412.1 kN from the beam cut gives 412.1 kN. A beam value of practically 0 means that
  // this cut had nothing to carry, and the column cut decides alone.
  if (r.Haunch_Column && r.Haunch_Beam)
    r.F_C_V_Rd = F_w < 0.001 ? F_f : std::min(F_f, F_w);
  else if (r.Haunch_Column)
    r.F_C_V_Rd = F_f;
  else if (r.Haunch_Beam)
    r.F_C_V_Rd = F_w;
  else
    r.F_C_V_Rd = 0.0;
  if (list) {
    Printf_OLI(list, "%s%sGesamttragfähigkeit" OLI_RST " eines gevouteten Trägers mit Druckbeanspruchung\n", p, level >= 1 ? OLI_HEAD : "");
    Step_GK_Indent(level >= 1 ? list : nullptr, 0.3);
    Printf_OLI(list, "%sF" SUB("c,v,Rd") " = ", p);
    // The formula is put together from the active cuts, so min( ) appears only when two values are
    // compared.
    if (r.Haunch_Column && r.Haunch_Beam) Printf_OLI(list, "min(");
    if (r.Haunch_Column) Printf_OLI(list, "F" SUB("c,f,Rd") "%scos " SYM_ALPHA SUB("v"), ts);
    if (r.Haunch_Column && r.Haunch_Beam) Printf_OLI(list, ",");
    if (r.Haunch_Beam) Printf_OLI(list, "F" SUB("c,w,Rd") "%scot " SYM_ALPHA SUB("v"), ts);
    if (r.Haunch_Column && r.Haunch_Beam) Printf_OLI(list, ")");
    Printf_OLI(list, " = %.2lf kN\n", r.F_C_V_Rd * 0.001);
    Step_GK_Indent(level >= 1 ? list : nullptr, -0.3);
  }
  return 0;
}

int Print_GK20_Haunch(const GK20_Haunch_Record *record, FILE *list, int option)
{
  if (!record || !list) return 0;
  const GK20_Haunch_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  Printf_OLI(list, "%sMaterial:\n", p);
  Add_OLI_Para_Indent(0.3);
  Print_Material(&r.Material, list, 4, option, "");
  Add_OLI_Para_Indent(-0.3);
  Printf_OLI(list, "%sTräger:\n", p);
  Add_OLI_Para_Indent(0.3);
  if (r.From_Profile) {
    // The record is const, so the print routine receives a copy.
    Profile_Record profile = r.Profile;
    Print_Profile(&profile, list, 1, option, 0);
  } else {
    Printf_OLI(list, "Höhe h" SUB("b") " = %.1lf mm,  ", r.H_B);
    Printf_OLI(list, "Stegdicke t" SUB("w,b") " = %.1lf mm,  ", r.T_W_B);
    Printf_OLI(list, "Flanschdicke t" SUB("f,b") " = %.1lf mm,  ", r.T_F_B);
    Printf_OLI(list, "Flanschbreite b" SUB("f,b") " = %.1lf mm\n", r.B_F_B);
    if (r.Haunch_Beam) {
      Printf_OLI(list, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s" SUB("b") " = %.1lf mm\n", p, r.S_B);
      // Worked out again from the typed values, so the line is right even if D_B has not been
      // refreshed by a check.
      Printf_OLI(list, "%sSteghöhe zwischen den Ausrundungen d" SUB("b") " = h" SUB("b") " - 2%s(t" SUB("f,b") "+s" SUB("b") ") = %.1lf mm\n", p, ts,
                 r.H_B - 2.0 * (r.T_F_B + r.S_B));
    }
  }
  Add_OLI_Para_Indent(-0.3);
  const double alpha = r.Alpha_V * M_PI / 180.0;
  const double s = std::sin(alpha);
  Printf_OLI(list, "%sVoute:\n", p);
  Add_OLI_Para_Indent(0.3);
  Printf_OLI(list, "%sStegdicke t" SUB("w,v") " = %.1lf mm,  ", p, r.T_W_V);
  Printf_OLI(list, "Flanschdicke t" SUB("f,v") " = %.1lf mm,  ", r.T_F_V);
  Printf_OLI(list, "Flanschbreite b" SUB("f,v") " = %.1lf mm\n", r.B_F_V);
  if (r.A_V > 0.1) Printf_OLI(list, "Dicke der Schweißnaht zwischen Voutenflansch und -steg a" SUB("v") " = %.1lf mm\n", r.A_V);
  Printf_OLI(list, "%sLänge L" SUB("v") " = %.1lf mm,  ", p, r.L_V);
  Printf_OLI(list, "Neigungswinkel " SYM_ALPHA SUB("v") " = %.1lf\xF8  " SYM_ARROW "  Höhe h" SUB("v") " = L" SUB("v") "%stan(" SYM_ALPHA SUB("v") ") = %.2lf mm\n", r.Alpha_V, ts,
             r.L_V * std::tan(alpha));
  // The cut length matters only for the beam web; an angle of 0 prints 0 instead of dividing by
  // zero.
  if (r.Haunch_Beam)
    Printf_OLI(list, "%sSchnittlänge des Voutenflanschs parallel zum Trägerflansch s" SUB("s") " = t" SUB("f,v") "/sin(" SYM_ALPHA SUB("v") ") = %.2lf mm\n", p,
               s != 0.0 ? r.T_F_V / s : 0.0);
  Add_OLI_Para_Indent(-0.3);
  if (r.Haunch_Column) {
    Printf_OLI(list, "%sAnschnitt Voute-Stütze:\n", p);
    Add_OLI_Para_Indent(0.3);
    // The class serves as an index into the texts, so values outside 1 to 4, such as the 0 from
    // Init, print empty brackets.
    Printf_OLI(list, "%sQuerschnittsklasse der Stütze %d " OLI_SMALL "(%s)\n", p, r.Class, r.Class >= 1 && r.Class <= 4 ? Section_Class_Texts[r.Class - 1] : "");
    if (std::fabs(r.V_Ed_V) > 0.1) Printf_OLI(list, "%sMomenten-Querkraft-Interaktion:  Querkraft V" SUB("Ed,v") " = %.2lf kN\n", p, r.V_Ed_V * 0.001);
    Add_OLI_Para_Indent(-0.3);
  }
  if (r.Haunch_Beam && r.Stiffeners) {
    Printf_OLI(list, "%sAnschnitt Voute-Träger:\n", p);
    Add_OLI_Para_Indent(0.3);
    Printf_OLI(list, "%sVerstärkung des Trägerstegs durch Stegsteifen:\n", p);
    Add_OLI_Para_Indent(0.3);
    Print_Plate(&r.Stiffener, list, r.Stiffener.L > 0.1 ? 'q' : 'a', option, "st");
    if (r.C_St > 0.1) Printf_OLI(list, "%sAussparung an den Steifen c" SUB("st") " = %.1lf mm\n", p, r.C_St);
    // Closes the two indents of 0.3 opened in this block in one step.
    Add_OLI_Para_Indent(-0.6);
  }
  Printf_OLI(list, "%sSicherheitsbeiwerte:  " SYM_GAMMA SUB("M0") " = %.2lf,  " SYM_GAMMA SUB("M1") " = %.2lf", p, r.Gamma_M0, r.Gamma_M1);
  Print_GK_Gamma_Tail(list, r.Genormt);
  return 0;
}
