// Basic component 5, end plate in bending: init, defaults, the check that prepares the record for the
// compute (beam from the profile, rows, spacings, levels, bolts per row), copy, text block and print.
#include "component/gk5_end_plate.h"
#include <algorithm>
#include <cmath>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "component/bolt_rows_stiffener.h"
#include "component/gk5_end_plate_levels.h"
#include "component/gk5_plate_bending.h"
#include "component/gk_family.h"
#include "fastener/bolt_calc.h"
#include "fastener/fastener_util.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "material/profile_print.h"

namespace {

// 0.8 sqrt2: weld leg to the root of the T-stub (EN 1993-1-8 Figure 6.8).
constexpr double LEG = 1.1313708498984762;

// The results are reached through the pointer view from Get_GK5_Results, so the shared reset
// writes straight into this record and leaves its input fields alone.
void Reset_Results(GK5_End_Plate_Record *rec) { Reset_Plate_Bending_Results(Get_GK5_Results(rec)); }

// Check_Profile runs first, silently, and the dimensions are read from the profile afterwards.
// Whatever stood in H_B, T_WB, T_FB, T_FB2, B_FB and Beam_Material is overwritten, so values
// entered by hand last only while Beam_As_Profile is 0.
void Take_Beam_From_Profile(GK5_End_Plate_Record *rec)
{
  Profile_Record &b = rec->Beam;
  Check_Profile(&b, nullptr, 0, "");
  rec->H_B = b.H;
  rec->T_WB = b.T_W;
  rec->T_FB = b.T_FO;
  rec->T_FB2 = b.T_FU;
  rec->B_FB = b.B_FO;
  Copy_Material(&b.Material, &rec->Beam_Material);
}

// Level spacings: each must exceed the thickness of the level above it (EN 1993-1-8 geometry).
int Check_Level_Spacings(GK5_Levels &lv, FILE *out, int messages)
{
  int error = 0;
  double sum = 0.0;
  // L levels have L - 1 spacings between them; with a single level the loop does not run and no
  // error arises.
  for (int j = 0; j + 1 < lv.L; ++j) {
    // Tiny and negative spacings become exactly 0 in the caller's level set, not in the record.
    // Check_GK5_End_Plate passes the same set on to the bolt row check afterwards, which therefore
    // sees the zeroed values.
    if (lv.s[j] < 0.001) lv.s[j] = 0.0;
    sum += lv.s[j];
    error |= Check_Stiffener_Spacing(out, messages, j, lv.s[j], lv.t[j]);
  }
  // With two or more levels a total below 0.01 mm means that they all coincide, which is an error
  // even if no single spacing was reported.
  if (lv.L > 1 && sum < 0.01) error = 1;
  return error;
}

// The clamp keeps the index inside the three texts: a method of -1 prints the first, 7 prints the
// last.
const char *Four_Bolt_Method_Text(int method)
{
  static const char *const text[] = {"dem Schlussbericht des AIF-Projekts 15059", "T. Kramer, Dissertation, TU Dortmund",
                                     "Hallstedt, Stahlbau-Praxis nach EC 3, Bd.3"};
  return text[std::clamp(method, 0, 2)];
}

void Print_Rows_Of_Four(const GK5_End_Plate_Record *rec, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  bool fewer = false;
  // One row with a count other than 4 is enough to mark the 4 in the heading as a maximum and to
  // list the rows one by one.
  for (int i = 0; i < std::min(rec->N, GK5_MAX_ROWS); ++i) fewer |= rec->Bolts_Per_Row[i] != 4;
  Printf_OLI(out, "%sAnzahl Schrauben je Schraubenreihe n" OLI_SUB "sr" OLI_RST " = %d%s\n", P, 4, fewer ? " (maximal)" : "");
  if (fewer) {
    for (int i = 0; i < std::min(rec->N, GK5_MAX_ROWS); ++i) {
      const int count = rec->Bolts_Per_Row[i];
      // The format supplies "chrauben", so these are word beginnings: "Innens" gives
      // "Innenschrauben", "S" gives "Schrauben". Position 2 marks a row without bolts and is
      // printed with the count 0, whatever Bolts_Per_Row holds.
      const char *kind = count == 4 ? "S" : rec->Bolt_Position[i] == 1 ? "Innens" : rec->Bolt_Position[i] == 2 ? "S" : "Außens";
      Printf_OLI(out, "%sReihe %d: %d %schrauben", i % 3 == 0 ? P : ",  ", i + 1, rec->Bolt_Position[i] == 2 ? 0 : count, kind);
      // Three rows share a line: rows 1, 4, 7 start with the prefix, the others with a comma, and
      // the line is closed after every third row and after row N.
      if (i % 3 == 2 || i + 1 == rec->N) Printf_OLI(out, "\n");
    }
  }
  Printf_OLI(out, "%sBerechnungsmethode nach %s\n", P, Four_Bolt_Method_Text(rec->Four_Bolt_Method));
}

}  // namespace

// The results are handed over as bare pointers without a length, so a difference between the two
// sets of limits would let the engine write past the arrays of the record.
static_assert(GK5_MAX_GROUPS == PLATE_BENDING_GROUPS && GK5_MAX_ROWS == PLATE_BENDING_ROWS, "the engine fills the arrays");

// The returned struct owns nothing: it points into the record, so it must not outlive it, and
// writing through it changes the record. The initialisers are positional and have to follow the
// member order of Plate_Bending_Results.
Plate_Bending_Results Get_GK5_Results(GK5_End_Plate_Record *r)
{
  return Plate_Bending_Results{r->F_Row, r->L_Eff_Row, r->L_Eff_Min, r->Psi_F, r->M_2, r->M_Row, r->L_Eff_Group, r->F_Group, r->Group_First,
                               r->Group_Last, &r->F_Governing, &r->L_Eff_Governing, &r->Governing_Rows};
}

// Lists the levels along the beam depth that support the plate: tension flange, then the stiffener
// if there is one, then the other flange. s[j] runs from the centre of level j to that of level j
// + 1. Just the check use drops the other flange at a free edge; the remaining uses keep it. With
// H_B = 270, both flanges 13 and a stiffener at 100, flanges is 257 and the spacings are 100 and
// 157.
GK5_Levels Build_GK5_Levels(const GK5_End_Plate_Record *rec, GK5_Level_Use use)
{
  GK5_Levels lv{};
  const bool other = use != GK5_LEVELS_CHECK || !rec->Free_Edge;
  double p_st = rec->P_ST;
  // A stiffener beyond the end of the plate cannot support it, so for m_2 its spacing becomes 0
  // and its level falls onto the tension flange. With L = 400, H_PU = 80 and T_FB = 13 the bound
  // is 307: a stiffener at 310 is dropped, one at 300 stays.
  if (use == GK5_LEVELS_M2 && p_st - 0.001 > rec->End_Plate.L - rec->H_PU - rec->T_FB) p_st = 0.0;
  // Distance from the first row to the centre of the tension flange, positive when the row lies in
  // the overhang: 80 + 13 / 2 - 40 = 46.5.
  lv.c = rec->H_PU + rec->T_FB / 2.0 - rec->E_1;
  lv.t[0] = rec->T_FB;
  lv.a[0] = rec->A_F;
  lv.L = 1;
  const double flanges = rec->H_B - (rec->T_FB + rec->T_FB2) / 2.0;
  if (rec->Stiffener) {
    lv.s[lv.L - 1] = p_st;
    lv.t[lv.L] = rec->T_ST;
    lv.a[lv.L] = rec->A_ST;
    ++lv.L;
  }
  if (other) {
    // The last spacing is what remains of the distance between the flange centres, so that the
    // spacings add up to flanges with or without a stiffener.
    lv.s[lv.L - 1] = rec->Stiffener ? flanges - p_st : flanges;
    lv.t[lv.L] = rec->T_FB2;
    lv.a[lv.L] = rec->A_F2;
    ++lv.L;
  }
  // Half the thickness plus the weld share gives the distance from the centre of the level to the
  // weld root: t = 13 and a = 7 give 6.5 + 7.92 = 14.42.
  for (int j = 0; j < lv.L; ++j) lv.z[j] = lv.t[j] / 2.0 + LEG * lv.a[j];
  // The other flange is the compression flange of the moment computed: a row beside it is no row
  // beside the tension flange and takes no alpha (EN 1993-1-8 Table 6.6). It stays a level that
  // bounds the rows, without a zone, so that it gives no m_2.
  if (use == GK5_LEVELS_M2 && other) lv.z[lv.L - 1] = 0.0;
  return lv;
}

// Clears the results and keeps the input; a null record is handed back as it came.
GK5_End_Plate_Record *Clear_GK5_End_Plate(GK5_End_Plate_Record *rec)
{
  if (rec) Reset_Results(rec);
  return rec;
}

// Sets the neutral state: everything zero except the switches and sub-records set below. Earlier
// contents are lost. Returns 0 for a null record, otherwise 1.
int Init_GK5_End_Plate(GK5_End_Plate_Record *rec)
{
  if (!rec) return 0;
  *rec = GK5_End_Plate_Record{};
  rec->Genormt = 1;
  Init_Bolt(&rec->Bolt);
  Init_Plate(&rec->End_Plate);
  Init_Material(&rec->Beam_Material);
  Init_Profile(&rec->Beam);
  rec->Beam.Kind = 1;
  rec->Four_Bolt_Method = 2;
  rec->Corresponding_Row_Check = 1;
  rec->Alternative_Method = 1;
  Reset_Results(rec);
  rec->Limit_Force = 0;
  rec->Weld_Method = 1;
  rec->Stiffened_Extension = 0;
  // Must not stay at the zero of the value initialisation, because 0 would select row 1 alone.
  rec->Row_Selector = -1;
  rec->Distance_Check_Mode = 1;
  return 1;
}

// Fetches the partial factors from the shared array while Genormt is set; with Genormt 0 the
// factors already in the record are kept.
void Set_GK5_End_Plate_Gammas(GK5_End_Plate_Record *rec)
{
  if (!rec || !rec->Genormt) return;
  double gamma[9];
  Get_GK_Gamma_Array(gamma);
  // The array index is the number in the factor's name: 0 for M0, 2 for M2, 7 for M7.
  rec->Gamma_M0 = gamma[0];
  rec->Gamma_M2 = gamma[2];
  rec->Gamma_M7 = gamma[7];
}

// Builds a complete example joint on top of Init_GK5_End_Plate: an HE280A beam, a plate 280 x 400
// x 20 and two rows of two bolts. The profile has to be set before the beam dimensions are taken
// from it.
void Set_GK5_End_Plate_Defaults(GK5_End_Plate_Record *rec)
{
  if (!rec) return;
  Init_GK5_End_Plate(rec);
  rec->N = rec->N_G = 2;
  rec->N_SR = 2;
  rec->Beam_As_Profile = 1;
  Set_Profile_Default_HE280A(&rec->Beam);
  Take_Beam_From_Profile(rec);
  rec->H_PU = std::max(rec->H_PU, -0.5 * rec->T_FB);
  if (rec->T_FB2 < 0.001) rec->T_FB2 = rec->T_FB;
  rec->A_F = 7;
  rec->A_W = 4;
  rec->A_F2 = 7;
  rec->H_PU = 80;
  Set_Material_Default(&rec->End_Plate.Material);
  rec->End_Plate.T = 20;
  rec->End_Plate.B = 280;
  rec->End_Plate.L = 400;
  rec->B_FC = rec->End_Plate.B;
  rec->T_FC = rec->End_Plate.T;
  rec->E_1 = 40;
  rec->E_2 = 70;
  // With E_1 = 40 row 1 lies in the 80 mm overhang and row 2 at 40 + 95 = 135, below the tension
  // flange that starts at 80.
  rec->P[0] = 95;
  for (int i = 1; i < GK5_MAX_ROWS - 1; ++i) rec->P[i] = 80;
  for (int i = 0; i < GK5_MAX_ROWS - 1; ++i) {
    rec->Bolts_Per_Row[i] = rec->N_SR;
    rec->Bolt_Position[i] = 1;
  }
  Set_Bolt_Defaults(&rec->Bolt);
  // Takes effect because Init_GK5_End_Plate has set Genormt to 1.
  Set_GK5_End_Plate_Gammas(rec);
}

// Returns 1 on error and 0 otherwise, also for a null record. It is more than a test: it corrects
// the record in place, so it has to run before the compute. Most findings just set the error flag
// and the checks go on, so that one call can report several problems. The order matters, since
// later checks rely on the beam dimensions, row counts and levels settled earlier.
int Check_GK5_End_Plate(GK5_End_Plate_Record *rec, FILE *out, int, int messages)
{
  if (!rec) return 0;
  const char *P = OLI_Line_Prefix;
  char box[200], line[260];
  int error = 0;
  if (rec->Beam_As_Profile) Take_Beam_From_Profile(rec);
  // The edge of the plate may lie at most half the flange thickness inside the outer face, at T_FB
  // = 13 no lower than -6.5.
  rec->H_PU = std::max(rec->H_PU, -0.5 * rec->T_FB);
  // An other flange without its own thickness or weld takes the values of the tension flange; at a
  // free edge it is left as entered.
  if (!rec->Free_Edge) {
    if (rec->T_FB2 < 0.001) rec->T_FB2 = rec->T_FB;
    if (rec->A_F2 < 0.001) rec->A_F2 = rec->A_F;
  }
  const double l_p = rec->End_Plate.L, h_w = rec->H_B - rec->T_FB - rec->T_FB2;
  // The plate beyond the overhang must be at least as long as the clear web height: H_B = 270 with
  // two 13 mm flanges gives 244, so with H_PU = 80 the plate needs L = 324.
  if (h_w - 0.001 > l_p - rec->H_PU) {
    snprintf(box, sizeof box, "Stirnblechlänge lep-hpü = %.1lf mm < Steghöhe hw = %.1lf mm", l_p - rec->H_PU, h_w);
    snprintf(line, sizeof line, "%sStirnblechlänge l" OLI_SUB "ep" OLI_RST "-h" OLI_SUB "pü" OLI_RST " = %.1lf mm < Steghöhe h" OLI_SUB "w" OLI_RST " = %.1lf mm\n",
             P, l_p - rec->H_PU, h_w);
    Report_Plate_Bending_Error(out, messages, box, line);
    error = 1;
  }
  if (rec->N_SR != 2 && rec->N_SR != 4) rec->N_SR = 2;
  // Rows taking part in groups must exist, so N is raised first. The limit of the arrays comes
  // after it and the reduction of N_G further down: N = 3 with N_G = 25 gives N = 25, then 20 with
  // an error, and finally N_G = 20.
  if (rec->N < rec->N_G) rec->N = rec->N_G;
  if (rec->N_G == 0 || rec->N == 0 || rec->E_1 < 0.01 || rec->E_2 < 0.01 || rec->H_B < 0.01 || rec->T_FB < 0.01 || rec->T_WB < 0.01) error = 1;
  // The record holds 20 rows: more cannot be computed and must not be read past the arrays.
  if (rec->N < 0 || rec->N > GK5_MAX_ROWS || rec->N_G < 0) {
    rec->N = std::clamp(rec->N, 0, GK5_MAX_ROWS);
    error = 1;
  }
  const double d_p = rec->Bolt.D_P;
  // The inner bolt distance, the beam material and the flange width are required for four bolts
  // per row, so they are not checked for two.
  if (rec->N_SR == 4) {
    if (Check_Plate_Bending_Inner_Bolts(out, messages, rec->N_SR, rec->W_2, d_p)) error = 1;
    if (Check_Material(&rec->Beam_Material, rec->End_Plate.T, out, Use_Message_Boxes(messages), "Stirnblech: ")) error = 1;
    if (rec->B_FB < 0.01) error = 1;
  }
  if (Check_Plate_Bending_Bolt_Spacings(out, messages, rec->N, rec->P, d_p)) error = 1;
  if (Check_Bolt(&rec->Bolt, out, messages)) error = 1;
  // The levels matter once row 1 or row 2 lies beyond the outer face of the tension flange. E_1 =
  // 40, P[0] = 95 and H_PU = 80 give 135 > 80, so they are checked.
  const bool below = rec->E_1 > rec->H_PU + 0.001 || (rec->N > 1 && rec->E_1 + rec->P[0] > rec->H_PU + 0.001);
  GK5_Levels lv{};
  if (below) {
    lv = Build_GK5_Levels(rec, GK5_LEVELS_CHECK);
    if (Check_Level_Spacings(lv, out, messages)) error = 1;
  }
  if (Check_Plate(&rec->End_Plate, out, messages, 113, "Stirnblech: ")) error = 1;
  // Needs the levels after Check_Level_Spacings, which may have set spacings to zero.
  if (below && Check_Bolt_Rows_At_Stiffener(rec->N, rec->P, rec->E_1, lv.L, lv.s, lv.c, lv.t, lv.a, d_p, out, Use_Message_Boxes(messages))) error = 1;
  rec->N_G = std::min(rec->N_G, rec->N);
  double x[GK5_MAX_ROWS];
  Calc_Prefix_Sums(rec->N, x, rec->E_1, rec->P);
  // Position of the last row from the tension edge; without rows there is no last element to read,
  // so E_1 stands in.
  const double x_n = rec->N > 0 ? x[rec->N - 1] : rec->E_1;
  const double d = rec->Bolt.D;
  // The smaller distance of the first and last row to their plate ends. Rows at 40 and 135 on a
  // 400 mm plate give min(40, 265) = 40, which must not be less than the bolt diameter.
  const double edge = std::min(rec->E_1, l_p - x_n);
  if (edge - d < -0.001) {
    snprintf(line, sizeof line, "%sEine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech (e" OLI_SUB "1" OLI_RST " = %.1lf mm < d = %.1lf mm)\n",
             P, edge, d);
    Report_Plate_Bending_Error(out, messages, "Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech", line);
    error = 1;
  }
  const double b_p = rec->End_Plate.B;
  // A missing width means that the flange is as wide as the plate. An entered one must cover the
  // outer bolts including D_P: b_p = 280, E_2 = 70 and D_P = 30 require 280 - 2 x 55 = 170.
  if (rec->B_FC < 0.01) {
    rec->B_FC = b_p;
  } else if (rec->B_FC < b_p - 2.0 * (rec->E_2 - 0.5 * d_p)) {
    const double limit = b_p - 2.0 * (rec->E_2 - 0.5 * d_p);
    snprintf(box, sizeof box, "Stützenflansch: Blechbreite bfc = %.1lf mm < %.1lf mm", rec->B_FC, limit);
    snprintf(line, sizeof line, "%sStützenflansch: Blechbreite b" OLI_SUB "fc" OLI_RST " = %.1lf mm < b" OLI_SUB "ep" OLI_RST " - 2%s(e" OLI_SUB "2" OLI_RST
             "-0.5%sd" OLI_SUB "ep" OLI_RST ") = %.1lf mm\n", P, rec->B_FC, OLI_Times_Sign, OLI_Times_Sign, limit);
    Report_Plate_Bending_Error(out, messages, box, line);
    error = 1;
  }
  if (rec->N_SR == 4 && rec->Four_Bolt_Method != 2) {
    // The note appears when groups were asked for. With row 1 in the overhang that takes N_G above
    // 2, otherwise above 1. Auto_Groups is cleared in either case, N_G is not.
    const bool note = rec->Auto_Groups || (rec->H_PU > rec->E_1 && rec->N_G > 2) || (rec->H_PU < rec->E_1 && rec->N_G > 1);
    if (note && out) Printf_OLI(out, "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n", P);
    rec->Auto_Groups = 0;
  }
  // Comes last because it works with the corrected N and N_SR.
  Normalise_Plate_Bending_Bolts(rec->N, rec->N_SR, rec->Bolts_Per_Row, rec->Bolt_Position);
  return error;
}

// Returns 0 without a destination, otherwise 1; a null source leaves an initialised record. The
// two must be different records, because the destination is initialised before the source is read.
int Copy_GK5_End_Plate(const GK5_End_Plate_Record *src, GK5_End_Plate_Record *dst)
{
  if (!dst) return 0;
  Init_GK5_End_Plate(dst);
  if (!src) return 1;
  GK5_End_Plate_Record &d = *dst;
  d = *src;
  Copy_Plate(&src->End_Plate, &d.End_Plate);
  Copy_Bolt(&src->Bolt, &d.Bolt);
  Copy_Material(&src->Beam_Material, &d.Beam_Material);
  Copy_Profile(&src->Beam, &d.Beam);
  const int n = std::clamp(src->N, 0, GK5_MAX_ROWS);
  for (int i = 0; i < GK5_MAX_ROWS; ++i) {
    // n rows have n - 1 spacings: for n = 3 P[0] and P[1] survive and the rest is zeroed, so no
    // stale entries follow the last row.
    if (i >= n - 1) d.P[i] = 0.0;
    if (i >= n) d.Bolts_Per_Row[i] = d.Bolt_Position[i] = 0;
  }
  // Results are not copied; the new record has to be computed again.
  Reset_Results(&d);
  return 1;
}

// Returns 0 on success and 1 on failure. The order of the fields is the file format and must match
// Read_GK5_Body step by step: later versions append their fields, so a new one belongs at the end
// with a higher GK5_VERSION. Results and the switches from Limit_Force on are not stored.
int Write_GK5_End_Plate(FILE *file, GK5_End_Plate_Record *rec)
{
  if (!file || !rec) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  const GK5_End_Plate_Record &r = *rec;
  // The clamped counts are both written and used as loop limits, so the number of values in the
  // file agrees with the count in front of them.
  const int n_g = std::clamp(r.N_G, 0, GK5_MAX_ROWS), n = std::clamp(r.N, 0, GK5_MAX_ROWS);
  if (Write_GK_Version(file, GK5_VERSION) || io->fprintf(file, " %d\n", n_g) < 0) return 1;
  if (io->fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r.T_FB, r.T_WB, r.H_B, r.B_FC, r.A_F, r.A_W, r.H_PU, r.E_2, r.E_1,
                  r.Gamma_M0, r.Gamma_M2) < 0)
    return 1;
  for (int i = 0; i + 1 < n_g; ++i)
    if (io->fprintf(file, " %lf", r.P[i]) < 0) return 1;
  if (io->fprintf(file, "\n") < 0 || Write_Bolt(file, &rec->Bolt) || Write_Plate(file, &rec->End_Plate)) return 1;
  if (io->fprintf(file, " %d %lf %d %d %lf %lf\n", r.Genormt, r.T_FC, r.Free_Edge, r.N_SR, r.W_2, r.B_FB) < 0) return 1;
  if (Write_Material(file, &rec->Beam_Material) || io->fprintf(file, " %d\n", r.Beam_As_Profile) < 0 || Write_Profile(file, &rec->Beam))
    return 1;
  if (io->fprintf(file, " %d %d", r.Four_Bolt_Method, n) < 0) return 1;
  // Continues where the first block of spacings stopped: n_g = 3 and n = 5 put P[0] and P[1]
  // there, P[2] and P[3] here.
  for (int i = std::max(n_g - 1, 0); i + 1 < n; ++i)
    if (io->fprintf(file, " %lf", r.P[i]) < 0) return 1;
  if (io->fprintf(file, "\n %lf %d %d %lf %lf %lf %d %d\n", r.Gamma_M7, r.Welds_Ignored, r.Stiffener, r.T_ST, r.P_ST, r.A_ST, r.Auto_Groups,
                  r.Alternative_Method) < 0)
    return 1;
  for (int i = 0; i < n; ++i)
    if (io->fprintf(file, " %d %d", r.Bolts_Per_Row[i], r.Bolt_Position[i]) < 0) return 1;
  if (io->fprintf(file, "\n") < 0) return 1;
  return io->fprintf(file, " %d %lf %lf %d\n", r.Group_Mode, r.T_FB2, r.A_F2, r.Corresponding_Row_Check) < 0;
}

namespace {

// Returns 1 as soon as a value is missing or a row count is out of range, leaving what was read so
// far in the record. Most fields newer than the stored version keep their previous value, so the
// caller should pass an initialised record.
int Read_GK5_Body(FILE *file, GK5_End_Plate_Record &r)
{
  int v = 0;
  if (Read_GK_Version(file, GK5_VERSION, &v)) return 1;
  if (v < 1) return 0;
  // The range is tested before the loop below uses N_G as its limit for P.
  if (fscanf(file, "%d", &r.N_G) != 1 || r.N_G < 0 || r.N_G > GK5_MAX_ROWS) return 1;
  if (fscanf(file, "%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r.T_FB, &r.T_WB, &r.H_B, &r.B_FC, &r.A_F, &r.A_W, &r.H_PU, &r.E_2, &r.E_1, &r.Gamma_M0,
             &r.Gamma_M2) != 11)
    return 1;
  for (int i = 0; i + 1 < r.N_G; ++i)
    if (fscanf(file, "%lf", &r.P[i]) != 1) return 1;
  if (Read_Bolt(file, &r.Bolt) || Read_Plate(file, &r.End_Plate)) return 1;
  if (v >= 2 && fscanf(file, "%d", &r.Genormt) != 1) return 1;
  if (v >= 3 && fscanf(file, "%lf", &r.T_FC) != 1) return 1;
  if (v >= 4 && fscanf(file, "%d", &r.Free_Edge) != 1) return 1;
  if (v >= 5 && (fscanf(file, "%d%lf%lf", &r.N_SR, &r.W_2, &r.B_FB) != 3 || Read_Material(file, &r.Beam_Material))) return 1;
  if (v >= 6 && (fscanf(file, "%d", &r.Beam_As_Profile) != 1 || Read_Profile(file, &r.Beam))) return 1;
  // Older blocks carry no N. In an initialised record it stays 0 until Check_GK5_End_Plate raises
  // it to N_G.
  if (v >= 7) {
    if (fscanf(file, "%d%d", &r.Four_Bolt_Method, &r.N) != 2 || r.N < 0 || r.N > GK5_MAX_ROWS) return 1;
    for (int i = std::max(r.N_G - 1, 0); i + 1 < r.N; ++i)
      if (fscanf(file, "%lf", &r.P[i]) != 1) return 1;
  }
  if (v >= 8 && fscanf(file, "%lf", &r.Gamma_M7) != 1) return 1;
  if (v >= 9 && fscanf(file, "%d", &r.Welds_Ignored) != 1) return 1;
  if (v >= 10 && fscanf(file, "%d%lf%lf%lf", &r.Stiffener, &r.T_ST, &r.P_ST, &r.A_ST) != 4) return 1;
  if (v >= 11 && fscanf(file, "%d", &r.Auto_Groups) != 1) return 1;
  if (v >= 12 && fscanf(file, "%d", &r.Alternative_Method) != 1) return 1;
  if (v >= 13)
    for (int i = 0; i < r.N; ++i)
      if (fscanf(file, "%d%d", &r.Bolts_Per_Row[i], &r.Bolt_Position[i]) != 2) return 1;
  // Version 14 stored "distributed" as 1; from version 15 on 1 and 2 keep their own meaning.
  if (v >= 14) {
    if (fscanf(file, "%d", &r.Group_Mode) != 1) return 1;
    if (v == 14 && r.Group_Mode == 1) r.Group_Mode = 2;
  }
  if (v >= 15) {
    if (fscanf(file, "%lf%lf", &r.T_FB2, &r.A_F2) != 2) return 1;
  } else {
    // Older blocks know one flange thickness and weld, which then hold for the other flange as
    // well.
    r.T_FB2 = r.T_FB;
    r.A_F2 = r.A_F;
  }
  if (v >= 16 && fscanf(file, "%d", &r.Corresponding_Row_Check) != 1) return 1;
  return 0;
}

}  // namespace

int Read_GK5_End_Plate(FILE *file, GK5_End_Plate_Record *rec)
{
  if (!file || !rec) return 1;
  const int result = Read_GK5_Body(file, *rec);
  // These switches are not in the block, so they are set to fixed values even after a failed read,
  // and a reused record does not keep its old ones.
  rec->Limit_Force = 0;
  rec->Weld_Method = 1;
  rec->Row_Selector = -1;
  return result;
}

// Prints the input, not the results; returns 0 without a record or output, otherwise 1. Each
// indent of 0.3 is taken back by -0.3, since it would otherwise carry on into later output.
int Print_GK5_End_Plate(GK5_End_Plate_Record *rec, FILE *out, int option)
{
  if (!rec || !out) return 0;
  const GK5_End_Plate_Record &r = *rec;
  const char *P = OLI_Line_Prefix;
  const double l_p = r.End_Plate.L, b_p = r.End_Plate.B;
  Printf_OLI(out, "%sStirnblech:\n", P);
  Add_OLI_Para_Indent(0.3);
  Print_Plate(&r.End_Plate, out, 113, option, "ep");
  Add_OLI_Para_Indent(-0.3);
  Printf_OLI(out, "%sTräger:\n", P);
  Add_OLI_Para_Indent(0.3);
  if (r.Beam_As_Profile) {
    Print_Profile(&rec->Beam, out, 0, option, r.N_SR == 4);
  } else {
    Printf_OLI(out, "%sHöhe h" OLI_SUB "b" OLI_RST " = %.1lf mm", P, r.H_B);
    // A beam deeper than the plate beyond the overhang gets the note that one flange is
    // considered. That branch ends with a new line and prefix, the other with a comma, so the
    // flange thickness can follow either.
    if (r.H_B - 0.001 > l_p - r.H_PU) {
      Printf_OLI(out, " > l" OLI_SUB "p" OLI_RST);
      if (r.H_PU > 0.1) Printf_OLI(out, "-h" OLI_SUB "pü" OLI_RST);
      Printf_OLI(out, " = %.1lf mm  " SYM_ARROW "  Es wird nur ein Trägerflansch berücksichtigt.\n%s", l_p - r.H_PU, P);
    } else {
      Printf_OLI(out, ",  ");
    }
    Printf_OLI(out, "Flanschdicke t" OLI_SUB "fb" OLI_RST " = %.1lf mm,  ", r.T_FB);
    if (r.N_SR == 4) Printf_OLI(out, "-breite b" OLI_SUB "fb" OLI_RST " = %.1lf mm,  ", r.B_FB);
    Printf_OLI(out, "Stegdicke t" OLI_SUB "wb" OLI_RST " = %.1lf mm\n", r.T_WB);
    if (r.N_SR == 4) Print_Material(&rec->Beam_Material, out, 0, option, "");
  }
  Add_OLI_Para_Indent(-0.3);
  if (r.Stiffener) {
    Printf_OLI(out, "%sZwischensteife im Abstand p" OLI_SUB "st" OLI_RST " = %.1lf mm vom oberen Trägerflansch\n", P, r.P_ST);
    Printf_OLI(out, "%sDicke der Steife t" OLI_SUB "st" OLI_RST " = %.1lf mm, Dicke der Schweißnähte an der Steife a" OLI_SUB "st" OLI_RST " = %.1lf mm\n", P,
               r.T_ST, r.A_ST);
  }
  Printf_OLI(out, "%sBreite%s des Stützenflanschs b" OLI_SUB "fc" OLI_RST " = %.1lf mm", P, r.T_FC > 0.1 ? ", Dicke" : "", r.B_FC);
  if (r.T_FC > 0.1) Printf_OLI(out, ",  t" OLI_SUB "fc" OLI_RST " = %.1lf mm", r.T_FC);
  Printf_OLI(out, "\n");
  if (r.H_PU > 0.1) Printf_OLI(out, "%sÜberstand des Stirnblechs h" OLI_SUB "pü" OLI_RST " = %.1lf mm\n", P, r.H_PU);
  Printf_OLI(out, "%sSchweißnaht zwischen Stirnblech und Trägerflansch a" OLI_SUB "f" OLI_RST " = %.1lf mm\n", P, r.A_F);
  Printf_OLI(out, "%sSchweißnaht zwischen Stirnblech und Trägersteg a" OLI_SUB "w" OLI_RST " = %.1lf mm\n", P, r.A_W);
  if ((r.A_F > 0.1 || r.A_W > 0.1) && r.Welds_Ignored)
    Printf_OLI(out, "%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht berücksichtigt.\n", P);
  Printf_OLI(out, "%sVerbindungsmittel:\n", P);
  Add_OLI_Para_Indent(0.3);
  Print_Bolt(&rec->Bolt, -1, 6, out, option);
  Add_OLI_Para_Indent(-0.3);
  Print_Plate_Bending_Row_Count(out, r.N, r.N_G, r.N_SR, r.Auto_Groups, r.Group_Mode);
  if (r.N_SR == 4) Print_Rows_Of_Four(rec, out);
  Printf_OLI(out, "%sAbstand der äußeren Schrauben vom seitl. Rand des Stirnblechs e" OLI_SUB "2" OLI_RST " = %.1lf mm", P, r.E_2);
  // The side distance on the column flange differs by half the difference in width: E_2 = 70, B_FC
  // = 300 and b_p = 280 give 80.
  if (std::fabs(r.B_FC - b_p) > 0.1) Printf_OLI(out, " (des Stützenflanschs e" OLI_SUB "2s" OLI_RST " = %.1lf mm)", r.E_2 + (r.B_FC - b_p) / 2.0);
  Printf_OLI(out, "\n");
  // w1 between the inner bolts is what the plate width leaves: 280 - 2 x (50 + 40) = 100 for W_2 =
  // 50 and E_2 = 40.
  if (r.N_SR == 4)
    Printf_OLI(out, "%sAbstand der Schrauben einer Reihe w" OLI_SUB "2" OLI_RST " = %.1lf mm,  w" OLI_SUB "1" OLI_RST " = %.1lf mm\n", P, r.W_2,
               b_p - 2.0 * (r.W_2 + r.E_2));
  Printf_OLI(out, "%sAbstand der ersten Schraubenreihe vom Zugrand des Stirnblechs e" OLI_SUB "1" OLI_RST " = %.1lf mm\n", P, r.E_1);
  Print_Plate_Bending_Spacings(out, r.N, r.P);
  if (r.Free_Edge) Printf_OLI(out, "%sDie letzte Schraubenreihe befindet sich am freien Stirnblechrand\n", P);
  Printf_OLI(out, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n", P, r.Alternative_Method ? "alternativen " : "Standard-");
  if (!r.Corresponding_Row_Check)
    Printf_OLI(out, "%sSchraubenreihe im Überstand: keine Kontrolle der korrespondierenden Reihe %s\n", P, Get_OLI_Mark_Blue_Alert());
  // Ends without a line break because Print_GK_Gamma_Tail continues the line.
  Printf_OLI(out, "%sMaterialsicherheitsbeiwerte:  " SYM_GAMMA OLI_SUB "M0" OLI_RST " = %.2lf,  " SYM_GAMMA OLI_SUB "M2" OLI_RST " = %.2lf,  " SYM_GAMMA OLI_SUB
                  "M7" OLI_RST " = %.2lf", P, r.Gamma_M0, r.Gamma_M2, r.Gamma_M7);
  Print_GK_Gamma_Tail(out, r.Genormt);
  return 1;
}
