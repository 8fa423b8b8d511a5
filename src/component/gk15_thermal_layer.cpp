// Basic component 15, end-plate splice with a thermal separation layer: record, check, text block,
// print, and the compression resistance F_c,e,Rd = A_eff f_e / gamma_Me of the layer under the
// compressed beam flange, the load spread through weld, end plate and layer.
#include "component/gk15_thermal_layer.h"
#include <algorithm>
#include <cmath>
#include "base/datafile.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "component/gk_family.h"
#include "component/thermal_layer.h"
#include "fastener/bolt_calc.h"

namespace {

// A null out makes this a no-op, so the check can call it without testing out first; the other
// messages of the check test out themselves.
void Print_Red(FILE *out, const char *text)
{
  if (out) Printf_OLI(out, "%s%s %s\n", OLI_Line_Prefix, text, Get_OLI_Mark_Red_Alert());
}

// Runs before the layer and bolt calculation, so these notes appear even when that calculation
// then fails or finds the layer unloaded.
void Print_Intro(const GK15_Thermal_Layer_Record *rec, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  Printf_OLI(out, "%sDie Berechnung erfolgt für Baulager nach Art des Rivadozadodidozas der Vazudaded Ingenieure GmbH.\n", P);
  Printf_OLI(out, "%sDas Berechnungsverfahren gilt ebenso für den Anschluss eines Stahlträgers an eine Stahlbetonstütze.\n", P);
  // The recommendation appears when the layer is thicker than its edge distance by more than the
  // 0.001 mm tolerance. With T = 10 and U_e = 10 it stays silent; with U_e = 5 it is printed.
  if (rec->Layer.T - 0.001 > rec->U_e) {
    const double tab = 5.5;
    // The tab stop must be set before the two lines below: the second starts with a tab instead of
    // the line prefix, which aligns it with the text after the tab in the first.
    Set_OLI_Para_Tabs(0, nullptr, &tab, 1);
    Printf_OLI(out, "%sü" OLI_SUB "e" OLI_RST " " OLI_HEAD "<" OLI_RST " t" OLI_SUB "e" OLI_RST ": " OLI_TAB
                    "Vazudaded Ingenieure GmbH empfiehlt, einen allseitigen Randabstand mit der Dicke der\n", P);
    Printf_OLI(out, OLI_TAB "thermischen Trennschicht zu verwenden %s\n", Get_OLI_Mark_Blue_Alert());
  }
  if (rec->F_p_C > 0.1)
    Printf_OLI(out, "%sBei der Berechnung wird eine Vorspannkraft der Schrauben von F" OLI_SUB "p,C" OLI_RST " = %.1lf kN berücksichtigt.\n", P,
               rec->F_p_C * 0.001);
  Add_OLI_Para_Space(0.1);
}

// Takes u_b, m and b_eff from the calculation instead of deriving them again, so the printed
// formula and the stored A_eff rest on the same numbers. Level 0 gives the result line alone,
// level 1 adds A_eff, f_e and gamma_Me to it, and level 2 and above put the derivation of b_eff
// and A_eff in front.
void Print_Resistance(const GK15_Thermal_Layer_Record *rec, FILE *out, int level, double u_b, double m, double b_eff)
{
  const char *P = OLI_Line_Prefix;
  const char *T = OLI_Times_Sign;
  const double root2_a = std::sqrt(2.0) * rec->A_p;
  Printf_OLI(out, "%s", P);
  Printf_OLI(out, OLI_HEAD);
  Printf_OLI(out, "Tragfähigkeit eines Stirnblechstoßes mit thermischer Trennschicht:\n");
  // This indent stays open on return so that the status line printed afterwards is indented too;
  // the calculation takes it back under the same level >= 1 condition.
  if (level >= 1) Add_OLI_Para_Indent(0.3);
  if (level >= 2) {
    Printf_OLI(out, "%seffektive Breite der Trennschicht b" OLI_SUB "eff" OLI_RST " = t" OLI_SUB "fb" OLI_RST, P);
    // Mirrors the std::min in the calculation. While the projection is smaller than the spread,
    // one side counts m and the other u_b, so the terms appear once plus ü_b. Otherwise both sides
    // count m and the terms appear doubled: 2 sqrt2 a_p + 2.5 t_p + t_e. A change to the spread
    // formula has to be repeated in both branches.
    if (u_b < m) {
      if (root2_a > 0.001) Printf_OLI(out, " + 2" OLI_SUP "1/2" OLI_RST "%sa" OLI_SUB "p" OLI_RST, T);
      Printf_OLI(out, " + 1.25%st" OLI_SUB "p" OLI_RST " + t" OLI_SUB "e" OLI_RST "/2 + ü" OLI_SUB "b" OLI_RST, T);
      Printf_OLI(out, " = %.1lf mm", b_eff);
      Printf_OLI(out, ",  ü" OLI_SUB "b" OLI_RST " = %.1lf mm", u_b);
    } else {
      if (root2_a > 0.001) Printf_OLI(out, " + 2%s2" OLI_SUP "1/2" OLI_RST "%sa" OLI_SUB "p" OLI_RST, T, T);
      Printf_OLI(out, " + 2.5%st" OLI_SUB "p" OLI_RST " + t" OLI_SUB "e" OLI_RST, T);
      Printf_OLI(out, " = %.1lf mm", b_eff);
    }
    if (root2_a > 0.001) Printf_OLI(out, ",  a" OLI_SUB "p" OLI_RST " = %.1lf mm", rec->A_p);
    Printf_OLI(out, "\n");
    Printf_OLI(out, "%seffektive Fläche der Trennschicht A" OLI_SUB "eff" OLI_RST, P);
    Printf_OLI(out, " = b" OLI_SUB "e" OLI_RST "%sb" OLI_SUB "eff" OLI_RST, T);
    Printf_OLI(out, " = %.2lf cm²\n", rec->A_eff * 0.01);
  }
  Printf_OLI(out, "%sF" OLI_SUB "c,e,Rd" OLI_RST " = A" OLI_SUB "eff" OLI_RST " %s f" OLI_SUB "e" OLI_RST " / " SYM_GAMMA OLI_SUB "Me" OLI_RST " = %.1lf kN", P,
             T, rec->F_c_e_Rd * 0.001);
  if (level == 0) {
    Printf_OLI(out, "\n");
    return;
  }
  // At level 2 and above A_eff already stands in its own line, so it is appended here for level 1
  // alone.
  if (level == 1) Printf_OLI(out, ",  A" OLI_SUB "eff" OLI_RST " = %.2lf cm²", rec->A_eff * 0.01);
  Printf_OLI(out, ",  f" OLI_SUB "e" OLI_RST " = " SYM_SIGMA OLI_SUB "m,zul" OLI_RST " = %.2lf N/mm²", rec->Sigma_m_zul);
  Printf_OLI(out, ",  " SYM_GAMMA OLI_SUB "Me" OLI_RST " = %.2lf", rec->Gamma_Me);
  Printf_OLI(out, "\n");
}

}  // namespace

// Returns 1 for a null record or a failed layer and bolt calculation, 0 for the two early exits
// without a resistance, and otherwise the status from Print_GK_Resistance_Status. Input is not
// checked here, so Gamma_Me must be non-zero before the call.
int Calc_GK15_Thermal_Layer(GK15_Thermal_Layer_Record *rec, FILE *out, int level)
{
  if (!rec) return 1;
  // Must come before the layer and bolt calculation: it zeroes Sigma_m_zul, which the resistance
  // further down reads, so clearing any later would make F_c_e_Rd zero.
  Clear_GK15_Thermal_Layer(rec);
  if (out) Print_Intro(rec, out);
  // The return value steers the rest of the method and does not enter the resistance: below -0.001
  // is failure, from there to below 0.001 an unloaded layer, exactly 0.001 an early end, anything
  // larger leads to the resistance.
  const double h_m = Calc_GK15_Layer_Bolts(rec, out, level);
  if (h_m < -0.001) return 1;
  if (h_m < 0.001) {
    // Zero in the record stands for the unlimited resistance printed as infinity, so a reader of
    // F_c_e_Rd must not take this zero as a layer without capacity.
    rec->A_eff = rec->F_c_e_Rd = 0.0;
    // 0xEC is the list font's infinity sign.
    if (out) Printf_OLI(out, "%sTrennschicht nicht belastet  " SYM_ARROW "  F" OLI_SUB "c,e,Rd" OLI_RST " = \xEC\n", OLI_Line_Prefix);
    return 0;
  }
  // The exact comparison works as a marker: it matches the literal 0.001, which the "less than"
  // test above lets through, and ends the calculation before an effective area is formed.
  if (h_m == 0.001) return 0;
  // Spread under the compressed flange: weld leg sqrt2 a_p, 45° through the end plate (1.25 t_p) and
  // half the layer; below the flange no more than the layer's projection beyond the beam.
  const double t_e = rec->Layer.T;
  // Layer end below the axis, L - Z_se, minus beam end below the axis, H_b - Z_b. With the
  // defaults: (320 - 160) - (300 - 150) = 10 mm.
  const double u_b = rec->Layer.L + rec->Z_b - rec->Z_se - rec->H_b;
  const double m = std::sqrt(2.0) * rec->A_p + 1.25 * rec->T_p + t_e / 2.0;
  // With the defaults a_p = 0, t_p = 20 and t_e = 10 give m = 30, so b_eff = 10.7 + 30 + min(10,
  // 30) = 50.7 mm and, at a width of 130 mm, A_eff = 6591 mm², printed as 65.91 cm².
  const double b_eff = rec->T_fb + m + std::min(u_b, m);
  rec->A_eff = b_eff * rec->Layer.B;
  rec->F_c_e_Rd = rec->A_eff * rec->Sigma_m_zul / rec->Gamma_Me;
  if (out) Print_Resistance(rec, out, level, u_b, m, b_eff);
  // Called without an output file as well, because its return value is the status of the whole
  // calculation.
  const int status = Print_GK_Resistance_Status(out, rec->F_c_e_Rd);
  if (out && level >= 1) Add_OLI_Para_Indent(-0.3);
  return status;
}

// Resets the results and leaves the input alone, which lets the calculation and the copy call it
// on a filled record.
GK15_Thermal_Layer_Record *Clear_GK15_Thermal_Layer(GK15_Thermal_Layer_Record *rec)
{
  if (!rec) return nullptr;
  rec->A_eff = rec->Sigma_m_zul = rec->F_c_e_Rd = rec->Eta = rec->U_Max = 0.0;
  return rec;
}

// Zeroes the whole record before the plate and bolt are initialised, so fields not named here, A_p
// among them, start at 0. Returns 1 when Init_Bolt gives back a record, otherwise 0.
int Init_GK15_Thermal_Layer(GK15_Thermal_Layer_Record *rec)
{
  if (!rec) return 0;
  *rec = GK15_Thermal_Layer_Record{};
  rec->Uniform = 1;
  rec->Genormt = 1;
  Init_Plate(&rec->Layer);
  return Init_Bolt(&rec->Bolt) != nullptr;
}

void Set_GK15_Thermal_Layer_Gammas(GK15_Thermal_Layer_Record *rec)
{
  // With Genormt at 0 the factors already in the record are kept. Gamma_Me is not touched in
  // either case.
  if (!rec || !rec->Genormt) return;
  double gamma[9];
  Get_GK_Gamma_Array(gamma);
  rec->Gamma_M0 = gamma[0];
  rec->Gamma_M2 = gamma[2];
}

void Set_GK15_Thermal_Layer_Defaults(GK15_Thermal_Layer_Record *rec)
{
  if (!rec) return;
  // Has to precede the gammas: it sets Genormt to 1, without which the next call would return
  // without filling Gamma_M0 and Gamma_M2.
  Init_GK15_Thermal_Layer(rec);
  Set_GK15_Thermal_Layer_Gammas(rec);
  rec->N_sr = 2;
  rec->N_s = 2;
  rec->Uniform = 1;
  rec->Layer.T = 10;
  rec->Layer.B = 130;
  rec->Layer.L = 320;
  rec->Gamma_Me = 1.0;
  rec->Z_se = 160;
  rec->T_p = 20;
  rec->T_fb = 10.7;
  rec->H_b = 300;
  rec->Z_b = 150;
  rec->U_e = 10;
  rec->F_r[0] = rec->F_r[1] = 22000;
  rec->Z_r[0] = -105;
  rec->Z_r[1] = 105;
  Set_Bolt_Defaults(&rec->Bolt);
  rec->F_p_C = 80000;
  rec->N = 20000;
  rec->M = -3e7;
  rec->V_Ed = 0;
}

// Returns 1 on an error, 0 otherwise. Errors are collected rather than returned at once, so one
// run reports as many problems as possible. It also changes the record, by limiting U_e.
int Check_GK15_Thermal_Layer(GK15_Thermal_Layer_Record *rec, FILE *out, int, int messages)
{
  if (!rec) return 0;
  int error = 0;
  if (!Has_GK15_Layer_Load(rec)) {
    if (out)
      Printf_OLI(out, "%skeine Belastung vorhanden  " SYM_ARROW "  Tragfähigkeit nicht ermittelbar %s\n", OLI_Line_Prefix,
                 Get_OLI_Mark_Red_Alert());
    error = 1;
  }
  if (Check_Plate(&rec->Layer, out, messages, 'p', "Trennschicht: ")) error = 1;
  if (Check_Bolt(&rec->Bolt, out, messages)) error = 1;
  const double required[] = {rec->Gamma_Me, rec->Gamma_M0, rec->Gamma_M2, rec->Z_b, rec->Z_se, rec->T_p, rec->T_fb, rec->H_b};
  // Values below 0.01, negative ones included, fail without a message of their own.
  for (double value : required)
    if (value < 0.01) error = 1;
  if (rec->N_sr != 2 && rec->N_sr != 4) error = 1;
  // The record holds 20 rows.
  if (rec->N_s < 0 || rec->N_s > GK15_MAX_ROWS) error = 1;
  const double t_e = rec->Layer.T;
  // Writes the limited value back: U_e = 15 with t_e = 10 becomes 10. The inner max keeps the
  // upper bound from falling below 0, since std::clamp is undefined when its bounds are reversed.
  rec->U_e = std::clamp(rec->U_e, 0.0, std::max(t_e, 0.0));
  if (t_e > rec->T_p + 0.001) {
    Print_Red(out, "Die Trennschichtdicke ist größer als die Stirnblechdicke");
    error = 1;
  }
  // Both values are the length by which the beam reaches past the layer, at the top and at the
  // bottom; negative means the layer projects. The defaults give 150 - 160 = -10 and 150 - 160 =
  // -10, so the beam is covered.
  const double s_top = rec->Z_b - rec->Z_se;
  const double s_bot = (rec->H_b - rec->Z_b) - (rec->Layer.L - rec->Z_se);
  if (std::min(s_top, rec->U_e) > 0.001 || std::min(s_bot, rec->U_e) > 0.001) {
    Print_Red(out, "Die Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab");
    error = 1;
  }
  if (rec->F_p_C > 0.01) {
    // Called with a null output, for the permitted preload alone; both forces are in N and are
    // scaled to kN in the message.
    const double F_zul = Calc_Bolt_Preload(rec->Bolt.F_ub, rec->Bolt.A_s, 0.0, nullptr, 0);
    if (rec->F_p_C > F_zul + 0.001) {
      if (out)
        Printf_OLI(out, "%sVorspannkraft überschreitet zul. Vorspannkraft (F" OLI_SUB "p,C" OLI_RST " = %.1lf kN > zul F" OLI_SUB "p,C" OLI_RST
                        " = %.1lf kN) %s\n", OLI_Line_Prefix, rec->F_p_C * 0.001, F_zul * 0.001, Get_OLI_Mark_Red_Alert());
      return 1;
    }
  }
  return error;
}

int Copy_GK15_Thermal_Layer(const GK15_Thermal_Layer_Record *src, GK15_Thermal_Layer_Record *dst)
{
  if (!dst) return 0;
  // The target is reset before the source is looked at, so a null source still leaves an
  // initialised record and returns 1. Source and target must be different records, or the input
  // would be lost here.
  Init_GK15_Thermal_Layer(dst);
  if (!src) return 1;
  *dst = *src;
  Copy_Plate(&src->Layer, &dst->Layer);
  Copy_Bolt(&src->Bolt, &dst->Bolt);
  // The copy carries the input but no results; it has to be calculated again.
  Clear_GK15_Thermal_Layer(dst);
  return 1;
}

// Returns 0 on success and 1 on failure. The results are not written. The order of fields is the
// file format and must match the reader value for value.
int Write_GK15_Thermal_Layer(FILE *file, GK15_Thermal_Layer_Record *rec)
{
  if (!file || !rec) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  const GK15_Thermal_Layer_Record &r = *rec;
  if (Write_GK_Version(file, GK15_VERSION)) return 1;
  if (io->fprintf(file, " %lf %d %lf %lf %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r.Gamma_Me, r.Genormt, r.Gamma_M0,
                  r.Gamma_M2, r.Uniform, r.N_sr, r.N_s, r.F_p_C, r.N, r.M, r.V_Ed, r.Z_se, r.T_p, r.T_fb, r.H_b, r.U_e, r.Z_b) < 0)
    return 1;
  // Keeps the loop inside the arrays even when the record was never checked.
  const int n = std::clamp(r.N_s, 0, GK15_MAX_ROWS);
  for (int i = 0; i < n; ++i)
    if (io->fprintf(file, " %lf %lf", r.F_r[i], r.Z_r[i]) < 0) return 1;
  if (n > 0 && io->fprintf(file, "\n") < 0) return 1;
  if (Write_Plate(file, &rec->Layer) || Write_Bolt(file, &rec->Bolt)) return 1;
  // a_p stands at the end, after plate and bolt, because the reader fetches it last and skips it
  // for version 0.
  return io->fprintf(file, " %lf\n", r.A_p) < 0;
}

// Fills the record in place as it reads, so after a return of 1 the fields read up to the failure
// already hold new values.
int Read_GK15_Thermal_Layer(FILE *file, GK15_Thermal_Layer_Record *rec)
{
  if (!file || !rec) return 1;
  int v = 0;
  // Version 0 is read as well: it lacks only a_p.
  if (Read_GK_Version(file, GK15_VERSION, &v)) return 1;
  GK15_Thermal_Layer_Record &r = *rec;
  if (fscanf(file, "%lf%d%lf%lf%d%d%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r.Gamma_Me, &r.Genormt, &r.Gamma_M0, &r.Gamma_M2, &r.Uniform,
             &r.N_sr, &r.N_s, &r.F_p_C, &r.N, &r.M, &r.V_Ed, &r.Z_se, &r.T_p, &r.T_fb, &r.H_b, &r.U_e, &r.Z_b) != 17)
    return 1;
  // A count beyond the 20 rows of the record is a damaged block, never read past the arrays.
  if (r.N_s < 0 || r.N_s > GK15_MAX_ROWS) return 1;
  for (int i = 0; i < r.N_s; ++i)
    if (fscanf(file, "%lf%lf", &r.F_r[i], &r.Z_r[i]) != 2) return 1;
  if (Read_Plate(file, &rec->Layer) || Read_Bolt(file, &rec->Bolt)) return 1;
  // For a version 0 block A_p keeps the value it had before the call.
  if (v >= 1 && fscanf(file, "%lf", &r.A_p) != 1) return 1;
  return 0;
}

// Returns 1 after printing and 0 when record or file is null. Each indent of 0.3 is taken back by
// a matching -0.3, so the caller's indentation is unchanged at the end.
int Print_GK15_Thermal_Layer(GK15_Thermal_Layer_Record *rec, FILE *out, int option)
{
  if (!rec || !out) return 0;
  const char *P = OLI_Line_Prefix;
  Printf_OLI(out, "%sThermische Trennschicht:\n", P);
  Add_OLI_Para_Indent(0.3);
  Print_Plate(&rec->Layer, out, 'p', option, "e");
  Printf_OLI(out, "%sMaterialsicherheitsbeiwert " SYM_GAMMA OLI_SUB "Me" OLI_RST " = %.2lf\n", P, rec->Gamma_Me);
  Add_OLI_Para_Indent(-0.3);
  Printf_OLI(out, "%sTräger:  ", P);
  Printf_OLI(out, "Höhe h" OLI_SUB "b" OLI_RST " = %.1lf mm,  Flanschdicke t" OLI_SUB "fb" OLI_RST " = %.1lf mm\n", rec->H_b, rec->T_fb);
  Printf_OLI(out, "%sStirnblech:  ", P);
  Printf_OLI(out, "Blechdicke t" OLI_SUB "p" OLI_RST " = %.1lf mm", rec->T_p);
  if (rec->A_p > 0.1) Printf_OLI(out, ",  Schweißnahtdicke Träger-Stirnblech a" OLI_SUB "p" OLI_RST " = %.1lf mm", rec->A_p);
  Printf_OLI(out, "\n");
  Printf_OLI(out, "%sVerbindungsmittel:\n", P);
  Add_OLI_Para_Indent(0.3);
  Print_Bolt(&rec->Bolt, -1, 14, out, option);
  Printf_OLI(out, "%sn" OLI_SUB "s" OLI_RST " = %d Schraubenreihen mit je n" OLI_SUB "sr" OLI_RST " = %d Schrauben je Reihe\n", P, rec->N_s, rec->N_sr);
  if (rec->Uniform) {
    Printf_OLI(out, "%seinheitliche Schraubenkräfte\n", P);
  } else {
    Printf_OLI(out, "%sSchraubenkraft F" OLI_SUB "r" OLI_RST ", Schraubenachsenabstand z" OLI_SUB "r" OLI_RST ":\n", P);
    const int n = std::clamp(rec->N_s, 0, GK15_MAX_ROWS);
    // Rows are numbered from 1 in the text and from 0 in the arrays, hence the i - 1.
    for (int i = 1; i <= n; ++i)
      Printf_OLI(out, "%sReihe %d: " OLI_TAB "F" OLI_SUB "r,%d" OLI_RST " = %.1lf kN  " OLI_TAB "z" OLI_SUB "r,%d" OLI_RST " = %.1lf mm\n", P, i, i,
                 rec->F_r[i - 1] * 0.001, i, rec->Z_r[i - 1]);
  }
  if (rec->Uniform == 1) Printf_OLI(out, "%sVorspannkraft je Schraube F" OLI_SUB "p,C" OLI_RST " = %.1lf kN\n", P, rec->F_p_C * 0.001);
  // Gamma_M0 and Gamma_M2 are listed when there is a shear force, under the same limit as the V_Ed
  // line below.
  if (rec->V_Ed > 0.001) {
    Printf_OLI(out, "%sMaterialsicherheitsbeiwerte " SYM_GAMMA OLI_SUB "M0" OLI_RST " = %.2lf,  " SYM_GAMMA OLI_SUB "M2" OLI_RST " = %.2lf", P,
               rec->Gamma_M0, rec->Gamma_M2);
    Print_GK_Gamma_Tail(out, rec->Genormt);
  }
  Add_OLI_Para_Indent(-0.3);
  Printf_OLI(out, "%sSchnittgrößen:\n", P);
  Add_OLI_Para_Indent(0.3);
  Printf_OLI(out, "%sAbstand der Systemachse von Oberkante Trennschicht z" OLI_SUB "se" OLI_RST " = %.1lf mm\n", P, rec->Z_se);
  // N to kN takes 0.001, Nmm to kNm takes 1e-6: the default M = -3e7 prints as -30.0 kNm.
  Printf_OLI(out, "%scharakteristische Normalkraft, Biegemoment in der Systemachse N = %.1lf kN,  M = %.1lf kNm\n", P, rec->N * 0.001,
             rec->M * 1e-6);
  if (rec->V_Ed > 0.001) Printf_OLI(out, "%sQuerkraft am Stirnblech V" OLI_SUB "Ed" OLI_RST " = %.1lf kN\n", P, rec->V_Ed * 0.001);
  Add_OLI_Para_Indent(-0.3);
  return 1;
}
