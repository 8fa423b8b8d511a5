// Basic component 4, column flange in bending: init, defaults, check, copy, text block and print of
// the record; the compute of bolted joints through the plate-bending engine (rows alone, the group
// above the first stiffener, groups between stiffeners) and of a beam flange welded to the column.
#include "component/gk4_column_flange.h"
#include <algorithm>
#include <cmath>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/utilisation_rule.h"
#include "base/stdio_table.h"
#include "component/bolt_rows_stiffener.h"
#include "component/component_names.h"
#include "component/gk5_plate_bending.h"
#include "component/gk_family.h"
#include "fastener/bolt_calc.h"
#include "fastener/fastener_util.h"
#include "fastener/weld_conn.h"
#include "material/gamma_m.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "material/profile_print.h"

namespace {

constexpr double LEG = 1.1313708498984762;   // 0.8 sqrt2

const Plate_Bending_Texts Column_Flange_Texts{"Stützenflanschs", GK4_ROW_SYMBOL, "fc", "t,fc", "%.1lf kN"};

static_assert(GK4_MAX_GROUPS == PLATE_BENDING_GROUPS && GK4_MAX_ROWS == PLATE_BENDING_ROWS, "the engine fills the arrays");

Plate_Bending_Results Results_Of(GK4_Column_Flange_Record *r)
{
  return Plate_Bending_Results{r->F_Row, r->L_Eff_Row, r->L_Eff_Min, r->Psi_F, r->M_2, r->M_Row, r->L_Eff_Group, r->F_Group, r->Group_First,
                               r->Group_Last, &r->F_Governing, &r->L_Eff_Governing, &r->Governing_Rows};
}

void Reset_Results(GK4_Column_Flange_Record *r)
{
  Reset_Plate_Bending_Results(Results_Of(r));
  r->First_Group_Rows = 0;
  r->F_First = r->L_Eff_First = r->F_Welded = r->B_Eff_Welded = 0.0;
}

void Take_Column_From_Profile(GK4_Column_Flange_Record *r)
{
  Profile_Record &c = r->Column;
  Check_Profile_Kept(&c);
  r->T_WC = c.T_W;
  r->S_C = c.Rolled ? c.R : std::sqrt(2.0) * c.A_O;
  r->Column_Flange.T = c.T_FO;
  r->Column_Flange.B = c.B_FO;
  Copy_Material(&c.Material, &r->Column_Flange.Material);
}

// Stiffener levels on the axis from the free end of the column: the first at e_1s + e_st.
struct Levels {
  int L = 0;
  double s[GK4_MAX_ROWS] = {}, t[GK4_MAX_ROWS] = {}, a[GK4_MAX_ROWS] = {}, z[GK4_MAX_ROWS] = {};
};

Levels Build_Levels(const GK4_Column_Flange_Record *r)
{
  Levels lv;
  const double t_st = r->Stiffener_Plate.T;
  lv.L = std::clamp(r->N_St, 2, GK4_MAX_ROWS);
  for (int j = 0; j < lv.L; ++j) {
    const bool intermediate = j > 0 && j + 1 < lv.L && r->T_ST_Z >= 0.1;
    lv.t[j] = intermediate ? r->T_ST_Z : t_st;
    lv.a[j] = j == 0 ? r->A_ST1 : r->A_ST;
    if (j + 1 < lv.L) lv.s[j] = r->N_St < 2 ? r->D_ST : r->P_ST[j];
    // A stiffener thinner than 2.5 mm stands for none: no zone for m_2.
    lv.z[j] = Is_Small_Positive(lv.t[j]) ? 0.0 : lv.t[j] / 2.0 + LEG * lv.a[j];
  }
  return lv;
}

int Check_Stiffeners(GK4_Column_Flange_Record *r, FILE *out, int messages)
{
  int error = 0;
  const double t_st = r->Stiffener_Plate.T;
  if (r->N_St > GK4_MAX_ROWS) error = 1;
  if (r->N_St < 2) {
    r->N_St = 2;
    r->A_ST1 = r->A_ST;
    r->P_ST[0] = r->D_ST;
  } else {
    r->N_St = std::min(r->N_St, GK4_MAX_ROWS);
    r->D_ST = 0.0;
    for (int j = 0; j + 1 < r->N_St; ++j) r->D_ST += r->P_ST[j];
  }
  for (int j = 0; j + 1 < r->N_St; ++j) error |= Check_Stiffener_Spacing(out, messages, j, r->P_ST[j], t_st);
  if (r->D_ST < 0.1) error = 1;
  for (int j = std::max(r->N_St - 1, 0); j < GK4_MAX_ROWS; ++j) r->P_ST[j] = 0.0;
  if (Check_Plate(&r->Stiffener_Plate, out, messages, 65, "Quersteifen: ")) error = 1;
  const Levels lv = Build_Levels(r);
  if (Check_Bolt_Rows_At_Stiffener(r->N, r->P, r->E_1S, lv.L, lv.s, r->E_ST, lv.t, lv.a, r->Bolt.D_P, out, Use_Message_Boxes(messages))) error = 1;
  return error;
}

int Check_Bolted(GK4_Column_Flange_Record *r, FILE *out, int messages)
{
  const char *P = OLI_Line_Prefix;
  char box[200], line[260];
  int error = 0;
  if (r->N_SR != 2 && r->N_SR != 4) r->N_SR = 2;
  if (r->N < r->N_G) r->N = r->N_G;
  if (r->N_G == 0 || r->N == 0 || r->E_2S < 0.1) error = 1;
  if (r->N < 0 || r->N > GK4_MAX_ROWS || r->N_G < 0) {
    r->N = std::clamp(r->N, 0, GK4_MAX_ROWS);
    error = 1;
  }
  const double d_p = r->Bolt.D_P;
  if (Check_Plate_Bending_Inner_Bolts(out, messages, r->N_SR, r->W_2, d_p)) error = 1;
  if (Check_Plate_Bending_Bolt_Spacings(out, messages, r->N, r->P, d_p)) error = 1;
  if (Check_Plate(&r->Column_Flange, out, messages, 97, "Stützenflansch: ")) error = 1;
  if (Check_Bolt(&r->Bolt, out, messages)) error = 1;
  if (r->Backing && Check_Plate(&r->Backing_Plate, out, messages, 65, "Flanschverstärkung: ")) error = 1;
  const double d = r->Bolt.D;
  if (r->E_1S > 0.001 && r->E_1S < d + 0.001) {
    snprintf(line, sizeof line, "%sDie erste Schraubenreihe befindet sich nicht mehr an der Stütze (e" OLI_SUB "1" OLI_RST "' = %.1lf mm < d = %.1lf mm)\n", P,
             r->E_1S, d);
    Report_Plate_Bending_Error(out, messages, "Die erste Schraubenreihe befindet sich nicht mehr an der Stütze", line);
    error = 1;
  }
  if (r->Stiffener && Check_Stiffeners(r, out, messages)) error = 1;
  r->N_G = std::min(r->N_G, r->N);
  const double b_fc = r->Column_Flange.B;
  if (r->B_EP < 0.1) {
    r->B_EP = b_fc;
  } else if (r->B_EP < b_fc - 2.0 * (r->E_2S - 0.5 * d_p)) {
    const double limit = b_fc - 2.0 * (r->E_2S - 0.5 * d_p);
    snprintf(box, sizeof box, "%sBlechbreite bep = %.1lf mm < %.1lf mm\n", "", r->B_EP, limit);
    snprintf(line, sizeof line, "%sStirnblech bzw. Flanschwinkel: Blechbreite b" OLI_SUB "ep" OLI_RST " = %.1lf mm < b" OLI_SUB "fc" OLI_RST " - 2%s(e" OLI_SUB
             "2s" OLI_RST "-0.5%sd" OLI_SUB "p" OLI_RST ") = %.1lf mm\n", P, r->B_EP, OLI_Times_Sign, OLI_Times_Sign, limit);
    Report_Plate_Bending_Error(out, messages, box, line);
    error = 1;
  }
  if (r->N_SR == 4 && r->Four_Bolt_Method != 2) {
    if (r->Auto_Groups && out) Printf_OLI(out, "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n", P);
    r->Auto_Groups = 0;
  }
  Normalise_Plate_Bending_Bolts(r->N, r->N_SR, r->Bolts_Per_Row, r->Bolt_Position);
  return error;
}

// ---- compute of bolted joints ----

struct Calc {
  GK4_Column_Flange_Record &r;
  Plate_Bending e{};
  Gamma_M_Record gamma;
  bool groups_allowed = true;
  explicit Calc(GK4_Column_Flange_Record &rec) : r(rec) {}
  bool Printing() const { return e.out && e.level >= 1; }
};

void Set_Column_TStub(Calc &c, int ih2)
{
  GK4_Column_Flange_Record &r = c.r;
  TStub_Record &T = c.e.T;
  Init_TStub(&T);
  Clear_TStub(&T);
  T.Flange.T = r.Column_Flange.T;
  Copy_Material(&r.Column_Flange.Material, &T.Flange.Material);
  T.Backing_Plates = r.Backing;
  T.T_Bp = r.Backing ? r.Backing_Plate.T : 0.0;
  Copy_Bolt(&r.Bolt, &T.Bolt);
  T.T_2 = r.T_EP;
  T.T_W = r.T_WC;
  T.IH2 = ih2;
  if (r.Stiffener) {
    const double t_st = r.Stiffener_Plate.T;
    T.Stiffener.T = r.N_St > 2 && r.T_ST_Z > 0.001 && r.T_ST_Z < t_st ? r.T_ST_Z : t_st;
    T.Stiffener.L = r.Column_Flange.B;
    Copy_Material(&r.Stiffener_Plate.Material, &T.Stiffener.Material);
  }
  T.Part = TSTUB_PART_COLUMN_FLANGE;
  T.Weld_Method = r.Weld_Method;
  T.Table62_Method = r.N_SR == 4 ? 1 : r.Alternative_Method;
  T.Loads_Given = 0;
  T.Ultimate = r.Limit_Force;
  T.Gamma = &c.gamma;
}

// Welded length b_1 of one stiffener at the flange: as the joint gives it, else the flange's outstand
// less a corner snipe of 1.5 s_c that clears the root radius or the web weld.
double Get_Stiffener_Weld_Width(const GK4_Column_Flange_Record &r)
{
  if (r.B_1_ST > 0.1) return r.B_1_ST;
  const double b_R = r.Stiffener_Plate.B >= 0.1 ? r.Stiffener_Plate.B : (r.Column_Flange.B - r.T_WC) / 2.0;
  return std::max(0.0, b_R - 1.5 * r.S_C);
}

// G1: the rows above the first stiffener form one group (EN 1993-1-8 Table 6.4, rows beside a stiffener).
int Calc_First_Group(Calc &c, const double *y)
{
  GK4_Column_Flange_Record &r = c.r;
  Plate_Bending &e = c.e;
  int above = 0;
  for (int k = 0; k < std::min(r.N_G, e.n_eff); ++k)
    if (e.x[k] < y[0]) ++above;
  if (!(y[0] > e.x[0] + 0.001 && above >= 2)) {
    r.First_Group_Rows = above;
    return 0;
  }
  // One group of these rows, whatever the group options; its values go to the first-group fields only.
  const int auto_groups = e.auto_groups;
  e.auto_groups = 0;
  e.own_group_lines = true;
  int groups = 0, kept = -1;
  double scratch_F[GK4_MAX_GROUPS] = {}, scratch_L[GK4_MAX_GROUPS] = {}, gov_F = 0, gov_L = 0;
  int scratch_first[GK4_MAX_GROUPS], scratch_last[GK4_MAX_GROUPS], gov_rows = 0;
  const Plate_Bending_Results saved = e.res;
  e.res.F_Group = scratch_F;
  e.res.L_Eff_Group = scratch_L;
  e.res.Group_First = scratch_first;
  e.res.Group_Last = scratch_last;
  e.res.F_Governing = &gov_F;
  e.res.L_Eff_Governing = &gov_L;
  e.res.Governing_Rows = &gov_rows;
  const int failed = Calc_Plate_Bending_Groups(e, 0, above - 1, " (oberhalb einer Steife)", &groups, &kept);
  e.res = saved;
  e.auto_groups = auto_groups;
  e.own_group_lines = false;
  if (failed) return 1;
  if (groups == 0) return 0;
  r.First_Group_Rows = above;
  r.F_First = scratch_F[0];
  r.L_Eff_First = scratch_L[0];
  if (e.out) {
    const char *P = OLI_Line_Prefix;
    Printf_OLI(e.out, "%s%sTragfähigkeit%s eines Stützenflanschs mit Biegung (Schraubengruppe, %d Reihen)\n", P, e.level >= 1 ? OLI_HEAD : "",
               r.L_Eff_First > 0.001 ? " und effektive Länge" : "", above);
    Add_OLI_Para_Indent(0.3);
    Printf_OLI(e.out, "%sF" OLI_SUB "t,fc,Rd" OLI_RST " = %.2lf kN", P, r.F_First * 0.001);
    if (r.L_Eff_First > 0.001) Printf_OLI(e.out, ",  l" OLI_SUB "eff" OLI_RST " = %.1lf mm", r.L_Eff_First);
    Printf_OLI(e.out, "\n");
    Print_Plate_Bending_Shortened_Groups(e);
    Add_OLI_Para_Indent(-0.3);
  }
  // Said under the first group's value only: the groups between the stiffeners are other groups.
  e.group_shortened = false;
  if (Print_GK_Resistance_Status(e.out, r.F_First)) e.status = 1;
  return 0;
}

// G2: groups in each range of rows between neighbouring stiffeners (one range without stiffeners);
// the governing group is chosen over all ranges.
int Calc_Range_Groups(Calc &c, const double *y, int levels)
{
  GK4_Column_Flange_Record &r = c.r;
  Plate_Bending &e = c.e;
  const int n_grp = std::min(r.N_G, e.n_eff);
  int groups = 0, kept = -1;
  if (!r.Stiffener) {
    if (Calc_Plate_Bending_Groups(e, 0, n_grp - 1, "", &groups, &kept)) return 1;
  } else {
    for (int j = 0; j + 1 < levels; ++j) {
      int first = -1, last = -1;
      for (int k = 0; k < n_grp; ++k)
        if (e.x[k] > y[j] && e.x[k] < y[j + 1]) {
          if (first < 0) first = k;
          last = k;
        }
      if (first < 0 || last - first < 1) continue;
      if (Calc_Plate_Bending_Groups(e, first, last, " (zwischen den Steifen)", &groups, &kept)) return 1;
    }
  }
  Finish_Plate_Bending_Groups(e, groups, kept, n_grp > 1);
  return 0;
}

int Run_Bolted(Calc &c)
{
  GK4_Column_Flange_Record &r = c.r;
  Plate_Bending &e = c.e;
  const int ih2 = r.N_SR == 4 && r.Four_Bolt_Method == 1 ? (r.E_ST < -0.001 ? 1 : 0) : -1;
  if (r.N_SR == 4) {
    Print_TStub_Method_Ref(r.Four_Bolt_Method, ih2, e.out, e.level);
    c.groups_allowed = r.Four_Bolt_Method == 2;
  }
  const int n = std::clamp(r.N, 0, GK4_MAX_ROWS);
  Calc_Prefix_Sums(n, e.x, std::max(r.E_1S, 0.0), r.P);
  e.n_eff = n;
  Levels lv;
  double y[GK4_MAX_ROWS] = {};
  if (r.Stiffener) {
    lv = Build_Levels(&r);
    Calc_Bolt_Row_Positions(&e.n_eff, r.P, r.E_1S, lv.L, lv.s, r.E_ST, lv.t, lv.a, e.d_p);
    Calc_Prefix_Sums(lv.L, y, r.E_ST + std::max(r.E_1S, 0.0), lv.s);
    e.L = lv.L;
    for (int j = 0; j < lv.L; ++j) {
      e.y[j] = y[j];
      e.z[j] = lv.z[j];
    }
  }
  Set_Column_TStub(c, ih2);
  const char *P = OLI_Line_Prefix;
  if (c.Printing()) {
    Printf_OLI(e.out, "%s" OLI_HEAD "Äquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n", P);
    Printf_OLI(e.out, "%s" OLI_SMALL "hier: Anzahl Schraubenreihen n" OLI_SUB "b" OLI_RST OLI_SMALL " = 1\n", P);
  }
  if (Calc_Plate_Bending_Rows(e, 0)) return 1;
  Print_Plate_Bending_Row_Table(e, 0, "");
  if (!c.groups_allowed || r.Row_Selector >= 0) return 0;
  if (r.Stiffener && r.N_G >= 2 && Calc_First_Group(c, y)) return 1;
  return Calc_Range_Groups(c, y, lv.L);
}

// Welded joint: b_eff of the unstiffened flange, EN 1993-1-8 6.2.6.4.3 with 4.10.
int Run_Welded(GK4_Column_Flange_Record &r, FILE *out, int level)
{
  const char *P = OLI_Line_Prefix;
  const char *T = OLI_Times_Sign;
  const bool printing = out && level >= 1;
  const double t_fc = r.Column_Flange.T, f_y_fc = r.Column_Flange.Material.Fy;
  const double t_fb = r.Beam_Flange.T, b_fb = r.Beam_Flange.B, f_y_fb = r.Beam_Flange.Material.Fy, f_u_fb = r.Beam_Flange.Material.Fu;
  // k is the ratio, at most 1.0.
  const double ratio = t_fc / t_fb * (f_y_fc / f_y_fb);
  const bool capped = ratio > 1.0;
  const double k = capped ? 1.0 : ratio;
  if (out && level >= 2) {
    const Printed_Check c = Get_Printed_Check_LE(ratio, 2, 1.0, 1, capped);
    Printf_OLI(out, "%sBeiwert k = (t" OLI_SUB "f" OLI_RST "/t" OLI_SUB "p" OLI_RST ")%s(f" OLI_SUB "y,f" OLI_RST "/f" OLI_SUB "y,p" OLI_RST ") = %.*lf %s %.*lf  " SYM_ARROW
                    "  k = %.2lf,  f" OLI_SUB "y,f" OLI_RST " = %.1lf N/mm²,  f" OLI_SUB "y,p" OLI_RST " = %.1lf N/mm²,  t" OLI_SUB "p" OLI_RST " = %.1lf mm\n",
               P, T, c.a_decimals, ratio, c.sign, c.b_decimals, 1.0, k, f_y_fc, f_y_fb, t_fb);
  }
  double b_eff = r.T_WC + 2.0 * r.S_C + 7.0 * k * t_fc;
  if (printing) {
    Printf_OLI(out, "%swirksame Breite für steifenlose Anschlüsse an Flansche b" OLI_SUB "eff" OLI_RST " = t" OLI_SUB "w" OLI_RST " + 2%ss + 7%sk%st" OLI_SUB "f" OLI_RST
                    " = %.1lf mm,  s = %.1lf mm", P, T, T, T, b_eff, r.S_C);
    if (level == 1) Printf_OLI(out, ",  k = %.2lf", k);
    Printf_OLI(out, "\n");
  }
  if (b_eff > b_fb) {
    b_eff = b_fb;
    if (printing) Printf_OLI(out, "%sb" OLI_SUB "eff" OLI_RST " > b" OLI_SUB "p" OLI_RST "  " SYM_ARROW "  b" OLI_SUB "eff" OLI_RST " = b" OLI_SUB "p" OLI_RST " = %.1lf mm\n", P, b_eff);
  }
  // EN 1993-1-8 6.2.6.4.3(2): below (f_y,fb/f_u,fb) b_fb the joint must be stiffened.
  if (b_eff < f_y_fb / f_u_fb * b_fb - 0.001) {
    if (out) {
      Printf_OLI(out, "%sb" OLI_SUB "eff" OLI_RST " = %.2lf mm " OLI_HEAD "<" OLI_RST " (f" OLI_SUB "y,p" OLI_RST "/f" OLI_SUB "u,p" OLI_RST ")%sb" OLI_SUB "p" OLI_RST
                      " = %.1lf mm", P, b_eff, T, f_y_fb / f_u_fb * b_fb);
      if (level >= 2) Printf_OLI(out, ",  f" OLI_SUB "u,p" OLI_RST " = %.1lf N/mm²,  b" OLI_SUB "p" OLI_RST " = %.1lf mm", f_u_fb, b_fb);
      Printf_OLI(out, "  " SYM_ARROW "  Verfahren nicht anwendbar %s\n", Get_OLI_Mark_Red_Alert());
    }
    b_eff = 0.0;
  }
  // The welds are checked whenever a throat and the factors are given, also when the width rule failed.
  if (r.A > 0.1 && r.Gamma_M0 > 0.1 && r.Gamma_M2 > 0.1) {
    if (printing) Printf_OLI(out, "%sNachweis der Schweißnähte\n", P);
    const double F_Ed = b_fb * t_fb * f_y_fb / r.Gamma_M0;
    if (printing)
      Printf_OLI(out, "%sFließbeanspruchbarkeit des Flanschs F" OLI_SUB "Ed" OLI_RST " = b" OLI_SUB "p" OLI_RST "%st" OLI_SUB "p" OLI_RST "%sf" OLI_SUB "yp" OLI_RST "/" SYM_GAMMA OLI_SUB
                      "M0" OLI_RST " = %.2lf kN\n", P, T, T, F_Ed * 0.001);
    const double f_1w = Calc_Weld_Strength_Cond1(&r.Beam_Flange, &r.Beam_Flange, r.Gamma_M2, printing ? out : nullptr, level);
    const double F_Rd = std::sqrt(2.0) * f_1w * r.A * b_fb;
    const double U = F_Ed / F_Rd;
    if (printing)
      Printf_OLI(out, "%sTragfähigkeit der Schweißnähte:  F" OLI_SUB "Rd" OLI_RST " = 2" OLI_SUP "1/2" OLI_RST "%sf" OLI_SUB "1w,d" OLI_RST "%sa%sl" OLI_SUB "eff" OLI_RST
                      " = %.2lf kN,  l" OLI_SUB "eff" OLI_RST " = b" OLI_SUB "p" OLI_RST " = %.1lf mm,  a = %.1lf mm\n", P, T, T, T, F_Rd * 0.001, b_fb, r.A);
    // A gate of the model, no verdict: the width b_eff of 6.2.6.4.3 holds only where the welds carry
    // the flange's yield force, by the plain rule; the engineer's tolerance belongs to the final
    // result alone, which judges every utilisation of the joint once.
    if (out)
      Printf_OLI(out, "%sNachweis: F" OLI_SUB "Ed" OLI_RST "/F" OLI_SUB "Rd" OLI_RST " = %s\n", P, Get_Model_Gate_Proof_Text(U).c_str());
    if (!Is_Model_Gate_Passed(U)) {
      if (out) Printf_OLI(out, "%sU > 1  " SYM_ARROW "  Verfahren nicht anwendbar %s\n", P, Get_OLI_Mark_Red_Alert());
      b_eff = 0.0;
    }
  }
  r.B_Eff_Welded = b_eff;
  if (b_eff <= 0.001) {
    Print_OLI_Red_Line(out, "Der Anschluss ist auszusteifen (Stegsteifen)");
    return 1;
  }
  const double f = r.Limit_Force ? f_u_fb : f_y_fb;
  const double F = b_eff * t_fb * f / r.Gamma_M0;
  r.F_Welded = F;
  if (out) {
    if (level == 0) {
      Printf_OLI(out, "%sTragfähigkeit eines Stützenflanschs mit Biegung" OLI_RST "  F" OLI_SUB "t,fc,Rd" OLI_RST " = %.1lf kN\n", P, F * 0.001);
    } else {
      Printf_OLI(out, "%sF" OLI_SUB "t,fc,Rd" OLI_RST " = ", P);
      if (r.Limit_Force) Printf_OLI(out, "(b" OLI_SUB "eff,b,fc" OLI_RST "%st" OLI_SUB "fb" OLI_RST "%sf" OLI_SUB "u,fb" OLI_RST ") / " SYM_GAMMA OLI_SUB "Mu" OLI_RST " = ", T, T);
      else Printf_OLI(out, "(b" OLI_SUB "eff,b,fc" OLI_RST "%st" OLI_SUB "fb" OLI_RST "%sf" OLI_SUB "y,fb" OLI_RST ") / " SYM_GAMMA OLI_SUB "M0" OLI_RST " = ", T, T);
      Printf_OLI(out, "%.1lf kN,  b" OLI_SUB "eff,b,fc" OLI_RST " = b" OLI_SUB "eff" OLI_RST " = %.1lf mm\n", F * 0.001, b_eff);
    }
  }
  return Print_GK_Resistance_Status(out, F);
}

}  // namespace

int Calc_GK4_Column_Flange(GK4_Column_Flange_Record *rec, FILE *out, int level)
{
  if (!rec) return 1;
  GK4_Column_Flange_Record &r = *rec;
  Clear_GK4_Column_Flange(rec);
  if (!r.Bolted) return Run_Welded(r, out, level);
  Calc c(r);
  Plate_Bending &e = c.e;
  e.out = out;
  e.level = level;
  e.texts = Column_Flange_Texts;
  e.res = Results_Of(rec);
  Start_Plate_Bending(e, c.gamma, r.Gamma_M0, r.Gamma_M2, r.Gamma_M7, r.N);
  e.part = TSTUB_PART_COLUMN_FLANGE;
  e.n_sr = r.N_SR;
  e.four_bolt_method = r.Four_Bolt_Method;
  e.auto_groups = r.Auto_Groups;
  e.group_mode = r.Group_Mode;
  e.row_selector = r.Row_Selector;
  e.distance_mode = 1;
  e.bolts_per_row = r.Bolts_Per_Row;
  e.bolt_position = r.Bolt_Position;
  e.p = r.P;
  e.b = r.Column_Flange.B;
  e.b_other = r.B_EP;
  e.e_2 = r.E_2S;
  e.w_2 = r.W_2;
  e.t_w = r.T_WC;
  e.c_w = 0.8 * r.S_C;
  e.b_st = r.Column_Flange.B;
  // The stiffeners at both sides of the web, each welded to the flange on both faces over b_1: a
  // row or group beside them checks these welds with the smaller throat of the first and the others.
  e.a_st = r.Stiffener ? (r.A_ST1 > 0.1 ? std::min(r.A_ST1, r.A_ST) : r.A_ST) : 0.0;
  e.l_w = r.Stiffener ? 2.0 * Get_Stiffener_Weld_Width(r) : 0.0;
  e.d_p = r.Bolt.D_P;
  e.top_e1 = r.E_1S;
  const int failed = Run_Bolted(c);
  Clear_Plate_Bending_Lengths(r.L_Eff_Min);
  return failed ? 1 : e.status;
}

GK4_Column_Flange_Record *Clear_GK4_Column_Flange(GK4_Column_Flange_Record *rec)
{
  if (rec) Reset_Results(rec);
  return rec;
}

int Init_GK4_Column_Flange(GK4_Column_Flange_Record *rec)
{
  if (!rec) return 0;
  *rec = GK4_Column_Flange_Record{};
  rec->Genormt = 1;
  Init_Plate(&rec->Column_Flange);
  Init_Plate(&rec->Backing_Plate);
  Init_Plate(&rec->Stiffener_Plate);
  Init_Plate(&rec->Beam_Flange);
  Init_Bolt(&rec->Bolt);
  Init_Profile(&rec->Column);
  rec->Column.Kind = 1;
  rec->Four_Bolt_Method = 2;
  rec->Alternative_Method = 1;
  Reset_Results(rec);
  rec->Limit_Force = 0;
  rec->Row_Selector = -1;
  rec->Weld_Method = 1;
  return 1;
}

void Set_GK4_Column_Flange_Gammas(GK4_Column_Flange_Record *rec)
{
  if (!rec || !rec->Genormt) return;
  double gamma[9];
  Get_GK_Gamma_Array(gamma);
  rec->Gamma_M0 = gamma[0];
  rec->Gamma_M2 = gamma[2];
  rec->Gamma_M7 = gamma[7];
}

void Set_GK4_Column_Flange_Defaults(GK4_Column_Flange_Record *rec)
{
  if (!rec) return;
  Init_GK4_Column_Flange(rec);
  rec->Bolted = 1;
  rec->N = rec->N_G = 2;
  rec->N_SR = 2;
  rec->Column_As_Profile = 1;
  Set_Profile_Default_HE280A(&rec->Column);
  Take_Column_From_Profile(rec);
  Set_Material_Default(&rec->Beam_Flange.Material);
  rec->Beam_Flange.T = 12.5;
  rec->Beam_Flange.B = 260;
  rec->B_EP = rec->Column_Flange.B;
  rec->E_2S = 75;
  rec->P[0] = 95;
  for (int i = 1; i < GK4_MAX_ROWS - 1; ++i) rec->P[i] = 80;
  Set_Bolt_Defaults(&rec->Bolt);
  Set_GK4_Column_Flange_Gammas(rec);
}

int Check_GK4_Column_Flange(GK4_Column_Flange_Record *rec, FILE *out, int, int messages)
{
  if (!rec) return 0;
  if (rec->Column_As_Profile) Take_Column_From_Profile(rec);
  if (rec->Bolted) return Check_Bolted(rec, out, messages);
  int error = Check_Plate(&rec->Column_Flange, out, messages, 65, "Stützenflansch: ") != 0;
  if (rec->T_WC < 0.1) error = 1;
  if (Check_Plate(&rec->Beam_Flange, out, messages, 97, "Trägerflansch: ")) error = 1;
  return error;
}

int Copy_GK4_Column_Flange(const GK4_Column_Flange_Record *src, GK4_Column_Flange_Record *dst)
{
  if (!dst) return 0;
  Init_GK4_Column_Flange(dst);
  if (!src) return 1;
  *dst = *src;
  Copy_Plate(&src->Column_Flange, &dst->Column_Flange);
  Copy_Plate(&src->Backing_Plate, &dst->Backing_Plate);
  Copy_Plate(&src->Stiffener_Plate, &dst->Stiffener_Plate);
  Copy_Plate(&src->Beam_Flange, &dst->Beam_Flange);
  Copy_Bolt(&src->Bolt, &dst->Bolt);
  Copy_Profile(&src->Column, &dst->Column);
  Reset_Results(dst);
  return 1;
}

int Write_GK4_Column_Flange(FILE *file, GK4_Column_Flange_Record *rec)
{
  if (!file || !rec) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  const GK4_Column_Flange_Record &r = *rec;
  const int n = std::clamp(r.N, 0, GK4_MAX_ROWS), n_g = std::clamp(r.N_G, 0, GK4_MAX_ROWS), n_st = std::clamp(r.N_St, 0, GK4_MAX_ROWS);
  if (Write_GK_Version(file, GK4_VERSION)) return 1;
  if (io->fprintf(file, " %d %d %d %d\n %lf %lf %lf %lf %lf %lf\n", r.Bolted, r.Backing, n_g, r.Stiffener, r.Gamma_M0, r.Gamma_M2, r.S_C, r.B_EP,
                  r.E_1S, r.E_2S) < 0)
    return 1;
  for (int i = 0; i + 1 < n_g; ++i)
    if (io->fprintf(file, " %lf", r.P[i]) < 0) return 1;
  if (io->fprintf(file, "\n %lf %lf %lf %lf\n", r.D_ST, r.E_ST, r.A_ST, r.T_WC) < 0) return 1;
  if (Write_Bolt(file, &rec->Bolt) || Write_Plate(file, &rec->Stiffener_Plate) || Write_Plate(file, &rec->Backing_Plate) ||
      Write_Plate(file, &rec->Column_Flange) || Write_Plate(file, &rec->Beam_Flange))
    return 1;
  if (io->fprintf(file, " %d %lf %d %d %lf %d\n", r.Genormt, r.T_EP, n, r.N_SR, r.W_2, r.Column_As_Profile) < 0 || Write_Profile(file, &rec->Column))
    return 1;
  if (io->fprintf(file, " %d", n) < 0) return 1;
  for (int i = std::max(n_g - 1, 0); i + 1 < n; ++i)
    if (io->fprintf(file, " %lf", r.P[i]) < 0) return 1;
  if (io->fprintf(file, "\n %lf %d %d", r.Gamma_M7, 0, n_st) < 0) return 1;
  for (int j = 0; j + 1 < n_st; ++j)
    if (io->fprintf(file, " %lf", r.P_ST[j]) < 0) return 1;
  if (io->fprintf(file, "\n %lf %d %lf %d\n", r.T_ST_Z, r.Auto_Groups, r.Stored_Double, r.Four_Bolt_Method) < 0) return 1;
  for (int i = 0; i < n; ++i)
    if (io->fprintf(file, " %d %d", r.Bolts_Per_Row[i], r.Bolt_Position[i]) < 0) return 1;
  if (io->fprintf(file, "\n") < 0) return 1;
  return io->fprintf(file, " %d %d %lf %lf\n", r.Group_Mode, r.Alternative_Method, r.A, r.A_ST1) < 0;
}

namespace {

int Read_Count(FILE *file, int *count)
{
  return fscanf(file, "%d", count) != 1 || *count < 0 || *count > GK4_MAX_ROWS;
}

int Read_GK4_Body(FILE *file, GK4_Column_Flange_Record &r)
{
  int v = 0, dropped = 0;
  if (Read_GK_Version(file, GK4_VERSION, &v)) return 1;
  if (v < 1) return 0;
  if (fscanf(file, "%d%d", &r.Bolted, &r.Backing) != 2 || Read_Count(file, &r.N_G) || fscanf(file, "%d", &r.Stiffener) != 1) return 1;
  if (fscanf(file, "%lf%lf%lf%lf%lf%lf", &r.Gamma_M0, &r.Gamma_M2, &r.S_C, &r.B_EP, &r.E_1S, &r.E_2S) != 6) return 1;
  for (int i = 0; i + 1 < r.N_G; ++i)
    if (fscanf(file, "%lf", &r.P[i]) != 1) return 1;
  if (fscanf(file, "%lf%lf%lf%lf", &r.D_ST, &r.E_ST, &r.A_ST, &r.T_WC) != 4) return 1;
  if (Read_Bolt(file, &r.Bolt) || Read_Plate(file, &r.Stiffener_Plate) || Read_Plate(file, &r.Backing_Plate) || Read_Plate(file, &r.Column_Flange) ||
      Read_Plate(file, &r.Beam_Flange))
    return 1;
  if (v >= 2 && fscanf(file, "%d", &r.Genormt) != 1) return 1;
  if (v >= 3 && fscanf(file, "%lf", &r.T_EP) != 1) return 1;
  if (v >= 4 && Read_Count(file, &r.N)) return 1;
  if (v >= 5 && fscanf(file, "%d%lf", &r.N_SR, &r.W_2) != 2) return 1;
  if (v >= 6 && (fscanf(file, "%d", &r.Column_As_Profile) != 1 || Read_Profile(file, &r.Column))) return 1;
  if (v >= 7) {
    if (Read_Count(file, &r.N)) return 1;
    for (int i = std::max(r.N_G - 1, 0); i + 1 < r.N; ++i)
      if (fscanf(file, "%lf", &r.P[i]) != 1) return 1;
  }
  if (v >= 8 && fscanf(file, "%lf", &r.Gamma_M7) != 1) return 1;
  if (v >= 9 && fscanf(file, "%d", &dropped) != 1) return 1;
  if (v >= 10) {
    if (Read_Count(file, &r.N_St)) return 1;
    for (int j = 0; j + 1 < r.N_St; ++j)
      if (fscanf(file, "%lf", &r.P_ST[j]) != 1) return 1;
  }
  if (v >= 11 && fscanf(file, "%lf", &r.T_ST_Z) != 1) return 1;
  if (v >= 12 && fscanf(file, "%d", &r.Auto_Groups) != 1) return 1;
  if (v >= 13) {
    if (fscanf(file, "%lf%d", &r.Stored_Double, &r.Four_Bolt_Method) != 2) return 1;
    for (int i = 0; i < r.N; ++i)
      if (fscanf(file, "%d%d", &r.Bolts_Per_Row[i], &r.Bolt_Position[i]) != 2) return 1;
  }
  // Version 14 stored "distributed" as 1; later versions keep 1 and 2 apart.
  if (v >= 14) {
    if (fscanf(file, "%d", &r.Group_Mode) != 1) return 1;
    if (v == 14 && r.Group_Mode == 1) r.Group_Mode = 2;
  }
  if (v >= 15 && fscanf(file, "%d", &r.Alternative_Method) != 1) return 1;
  if (v >= 16 && fscanf(file, "%lf", &r.A) != 1) return 1;
  if (v >= 17) {
    if (fscanf(file, "%lf", &r.A_ST1) != 1) return 1;
  } else {
    r.A_ST1 = r.A_ST;
  }
  return 0;
}

}  // namespace

int Read_GK4_Column_Flange(FILE *file, GK4_Column_Flange_Record *rec)
{
  if (!file || !rec) return 1;
  rec->Limit_Force = 0;
  const int result = Read_GK4_Body(file, *rec);
  rec->Limit_Force = 0;
  return result;
}

int Print_GK4_Column_Flange(GK4_Column_Flange_Record *rec, FILE *out, int option)
{
  if (!rec || !out) return 0;
  const GK4_Column_Flange_Record &r = *rec;
  const char *P = OLI_Line_Prefix;
  const double b_fc = r.Column_Flange.B;
  if (r.Column_As_Profile) {
    Printf_OLI(out, "%sStütze:\n", P);
    Add_OLI_Para_Indent(0.3);
    Print_Profile(&rec->Column, out, 0, option, 0);
    Add_OLI_Para_Indent(-0.3);
  } else {
    Printf_OLI(out, "%sStützenflansch:\n", P);
    Add_OLI_Para_Indent(0.3);
    Print_Plate(&r.Column_Flange, out, 97, option, "fc");
    Add_OLI_Para_Indent(-0.3);
    Printf_OLI(out, "%sDicke des Stützenstegs t" OLI_SUB "wc" OLI_RST " = %.1lf mm\n", P, r.T_WC);
    Printf_OLI(out, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s" OLI_SUB "c" OLI_RST " = %.1lf mm\n", P, r.S_C);
  }
  if (r.Bolted) {
    Printf_OLI(out, "%sBreite%s des Stirnblechs oder Flanschwinkels b" OLI_SUB "ep" OLI_RST " = %.1lf mm", P, r.T_EP > 0.1 ? ", Dicke" : "", r.B_EP);
    if (r.T_EP > 0.1) Printf_OLI(out, ",  t" OLI_SUB "ep" OLI_RST " = %.1lf mm", r.T_EP);
    Printf_OLI(out, "\n%sVerbindungsmittel:\n", P);
    Add_OLI_Para_Indent(0.3);
    Print_Bolt(&rec->Bolt, -1, 6, out, option);
    Add_OLI_Para_Indent(-0.3);
    if (r.Backing) {
      Printf_OLI(out, "%sFlanschverstärkung: ", P);
      Print_Plate(&r.Backing_Plate, out, 65, option, "bp");
    }
    Print_Plate_Bending_Row_Count(out, r.N, r.N_G, r.N_SR, r.Auto_Groups, r.Group_Mode);
    if (r.E_1S > 0.001) Printf_OLI(out, "%sAbstand der ersten Schraubenreihe vom freien Rand der Stütze e" OLI_SUB "1s" OLI_RST " = %.1lf mm\n", P, r.E_1S);
    Print_Plate_Bending_Spacings(out, r.N, r.P);
    Printf_OLI(out, "%sAbstand der äußeren Schrauben vom seitl. Rand des Stützenflanschs e" OLI_SUB "2s" OLI_RST " = %.1lf mm", P, r.E_2S);
    if (std::fabs(r.B_EP - b_fc) > 0.1) Printf_OLI(out, " (des Stirnblechs e" OLI_SUB "2" OLI_RST " = %.1lf mm)", r.E_2S + (r.B_EP - b_fc) / 2.0);
    Printf_OLI(out, "\n");
    if (r.N_SR == 4)
      Printf_OLI(out, "%sAbstand der Schrauben voneinander w" OLI_SUB "2" OLI_RST " = %.1lf mm,  w" OLI_SUB "1" OLI_RST " = %.1lf mm\n", P, r.W_2,
                 b_fc - 2.0 * (r.W_2 + r.E_2S));
    if (r.Stiffener) {
      Printf_OLI(out, "%sVerstärkung des Stützenstegs durch Quersteifen:\n", P);
      Add_OLI_Para_Indent(0.3);
      Print_Plate(&r.Stiffener_Plate, out, 65, option, "st");
      if (r.N_St > 2) {
        Printf_OLI(out, "%sInsgesamt %d Steifen, davon %d Zwischensteife%s", P, r.N_St, r.N_St - 2, r.N_St - 2 == 1 ? "" : "n");
        if (r.T_ST_Z > 0.1) Printf_OLI(out, " der Dicke t" OLI_SUB "st,z" OLI_RST " = %.1lf mm", r.T_ST_Z);
        Printf_OLI(out, "\n%sAbstand der Steifen voneinander", P);
        for (int j = 0; j + 1 < std::min(r.N_St, GK4_MAX_ROWS); ++j) Printf_OLI(out, " p" OLI_SUB "st,%d-%d" OLI_RST " = %.1lf mm", j + 1, j + 2, r.P_ST[j]);
        Printf_OLI(out, "\n");
      } else if (r.D_ST > 0.1) {
        Printf_OLI(out, "%sAbstand der Quersteifen voneinander d" OLI_SUB "st" OLI_RST " = %.1lf mm\n", P, r.D_ST);
      } else {
        Printf_OLI(out, "%sQuersteifen in Höhe von Druck- und Zugflansch des Trägers\n", P);
      }
      Printf_OLI(out, "%sAbstand der obersten Steife von der ersten Schraubenreihe e" OLI_SUB "st" OLI_RST " = %.1lf mm\n", P, r.E_ST);
      Printf_OLI(out, "%sDicke der Schweißnaht zwischen Steife%s und Stützenflansch a" OLI_SUB "st" OLI_RST " = %.1lf mm\n", P, r.N_St > 1 ? "n" : "", r.A_ST);
      Add_OLI_Para_Indent(-0.3);
    }
    Printf_OLI(out, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n", P, r.Alternative_Method ? "alternativen " : "Standard-");
  } else {
    Printf_OLI(out, "%sTrägerflansch:\n", P);
    Add_OLI_Para_Indent(0.3);
    Print_Plate(&r.Beam_Flange, out, 97, option, "fb");
    Add_OLI_Para_Indent(-0.3);
    Printf_OLI(out, "%sSchweißnahtdicke zum Anschluss des Trägers an die Stütze a = %.1lf mm\n", P, r.A);
  }
  Printf_OLI(out, "%sMaterialsicherheitsbeiwerte:  " SYM_GAMMA OLI_SUB "M0" OLI_RST " = %.2lf,  " SYM_GAMMA OLI_SUB "M2" OLI_RST " = %.2lf,  " SYM_GAMMA OLI_SUB
                  "M7" OLI_RST " = %.2lf", P, r.Gamma_M0, r.Gamma_M2, r.Gamma_M7);
  Print_GK_Gamma_Tail(out, r.Genormt);
  return 1;
}
