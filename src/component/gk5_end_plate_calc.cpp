// Basic component 5, end plate in bending, compute (EN 1993-1-8 6.2.6.5 with Tables 6.2 and 6.6): the
// extended part as one bolt row, every row between the flanges alone and groups of adjacent rows, each
// through an equivalent T-stub; governing group or group resistances distributed over the rows.
#include <algorithm>
#include <cmath>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "component/bolt_rows_stiffener.h"
#include "component/gk5_end_plate.h"
#include "component/gk5_end_plate_levels.h"
#include "component/gk_family.h"
#include "component/tstub.h"
#include "material/gamma_m.h"

namespace {

constexpr double LEG = 1.1313708498984762;   // 0.8 sqrt2
constexpr double NO_LENGTH = 1e10;

struct Calc {
  GK5_End_Plate_Record &r;
  FILE *out;
  int level;
  int status = 0;
  Gamma_M_Record gamma;
  TStub_Record T;
  double x[GK5_MAX_ROWS] = {};
  double y[3] = {};
  GK5_Levels m2;
  double b_p = 0, e_2 = 0, d_p = 0, d_0 = 0, c_f = 0, c_w = 0;
  int ih2 = -1, n_eff = 0, n_grp = 0, r0 = 0;
  bool groups_allowed = true;
  Calc(GK5_End_Plate_Record &rec, FILE *o, int l) : r(rec), out(o), level(l) {}
  bool Printing() const { return out && level >= 1; }
  bool Detailed() const { return out && level >= 2; }
};

// A row's bolts: e to the edge, w between outer and inner bolt, e_m for the preliminary m.
struct Row_Bolts {
  int count;
  double e, w, e_m;
};

int Fail_Leff(Calc &c)
{
  Print_TStub_Leff_Warning(c.out);
  return 1;
}

void Set_Common_TStub(Calc &c, int part)
{
  TStub_Record &T = c.T;
  Init_TStub(&T);
  Clear_TStub(&T);
  T.Flange.T = c.r.End_Plate.T;
  Copy_Material(&c.r.End_Plate.Material, &T.Flange.Material);
  Copy_Bolt(&c.r.Bolt, &T.Bolt);
  T.T_2 = c.r.T_FC;
  T.Weld_Check_Off = c.r.Welds_Ignored;
  T.T_W = c.r.T_WB;
  Copy_Material(&c.r.Beam_Material, &T.Stiffener.Material);
  T.Part = part;
  T.Table62_Method = c.r.N_SR == 4 ? 1 : c.r.Alternative_Method;
  T.Loads_Given = 0;
  T.Ultimate = c.r.Limit_Force;
  T.Weld_Method = c.r.Weld_Method;
  T.Gamma = &c.gamma;
}

// Steps 7.2: the bolts of row k; a count other than 2 or 4 skips the row.
bool Get_Row_Bolts(Calc &c, int k, Row_Bolts &b)
{
  const GK5_End_Plate_Record &r = c.r;
  b = Row_Bolts{2, c.e_2, 0.0, c.e_2};
  if (r.N_SR != 4) return true;
  b.count = r.Bolts_Per_Row[k];
  if (b.count == 4) {
    b.w = r.W_2;
    b.e_m = c.e_2 + r.W_2;
    return true;
  }
  if (b.count == 2) {
    if (r.Bolt_Position[k] == 1) b.e += r.W_2;
    return true;
  }
  if (c.out) Printf_OLI(c.out, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert", OLI_Line_Prefix, b.count, k + 1);
  return false;
}

// Steps 7.2 to 7.6 for row k of a series ending at row last: 0 ready, 1 skipped, -1 failed.
int Prepare_Row(Calc &c, int k, int last, bool single, const char *four_text)
{
  GK5_End_Plate_Record &r = c.r;
  TStub_Record &T = c.T;
  const char *P = OLI_Line_Prefix;
  Clear_TStub(&T);
  T.N_B = 1;
  T.Individual = single;
  Row_Bolts b;
  if (!Get_Row_Bolts(c, k, b)) return 1;
  T.N_Sr = b.count;
  T.W = b.w;
  if (b.count == 4) T.Four_Bolt_Method = r.Four_Bolt_Method;
  const double m_0 = Check_TStub_Distance_M(TSTUB_PART_END_PLATE, c.b_p, r.T_WB, c.c_w, b.e_m, 0.0, 0.0, nullptr, 0);
  double m_2 = Calc_Row_Stiffener_Distance(k, c.n_eff, c.x, c.m2.z, c.m2.L, c.y);
  if (m_2 > 0.001) {
    if (c.Detailed()) Printf_OLI(c.out, "%sAbstand der Schraubenachse von der Steife m" OLI_SUB "2" OLI_RST " = %.1lf mm", P, m_2);
    // A stiffener further away than 2m does not stiffen the row.
    if (m_0 > 0.001 && m_2 > 2.0 * m_0 + 0.001) {
      if (c.Detailed()) Printf_OLI(c.out, " > 2%sm = %.1lf mm  " SYM_ARROW "  m" OLI_SUB "2" OLI_RST " = 0", OLI_Times_Sign, 2.0 * m_0);
      m_2 = 0.0;
    } else {
      T.Adjacent = 1;
    }
    if (c.Detailed()) Printf_OLI(c.out, "\n");
  }
  r.M_2[k] = m_2;
  T.M2 = m_2;
  if (b.count == 4 && !T.Adjacent && r.Four_Bolt_Method != 2) {
    T.N_Sr = 2;
    T.W = 0.0;
    b.e = c.e_2 + (r.Bolt_Position[k] == 1 ? r.W_2 : 0.0);
    b.w = 0.0;
    if (c.Detailed()) Printf_OLI(c.out, four_text, P, r.Bolt_Position[k] == 1 ? "Innen" : "Außen");
    r.Bolts_Per_Row[k] = 2;
  }
  if (k == last) {
    T.Inner = 0;
    T.E1 = 0.0;
    if (r.Free_Edge) {
      T.E1 = r.End_Plate.L - c.x[k];
      if (k > 0 && T.E1 > 0.1 && T.E1 < r.P[k - 1] && c.Detailed())
        Printf_OLI(c.out, "%sAbstand der Schraubenachse vom freien Rand e" OLI_SUB "1" OLI_RST " = %.1lf mm\n", P, T.E1);
    }
    if (T.Adjacent && T.E1 < 0.001) T.Inner = 1;
  } else {
    T.Inner = 1;
    T.E1 = 0.0;
  }
  T.B_P = c.b_p;
  T.E = b.e;
  if (c.Detailed()) Printf_OLI(c.out, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", P, b.e);
  const double m = Check_TStub_Distance_M(TSTUB_PART_END_PLATE, c.b_p, r.T_WB, c.c_w, b.e + b.w, 0.0, 0.0, c.Detailed() ? c.out : nullptr, c.level);
  if (m < 0.001) return -1;
  r.M_Row[k] = m;
  T.M = m;
  T.M_Mode = m;
  T.B_St = r.B_FB;
  T.Distance_Check_Mode = r.Distance_Check_Mode;
  T.A_St = r.A_W;
  return 0;
}

// Lengths of the prepared T-stub; 1 on a failure.
int Calc_Row_Lengths(Calc &c, int k, int part, int separate)
{
  TStub_Record &T = c.T;
  if (Check_TStub_Four_Bolt_Rules(&T, part, c.d_p, c.out, 0)) return 1;
  Calc_TStub_Effective_Lengths(&T, part, c.d_p, c.out, c.level, separate);
  if (T.L_Eff_1 < 0.001 || T.L_Eff_2 < 0.001) return 1;
  c.r.L_Eff_Min[k] = std::min({c.r.L_Eff_Min[k], T.L_Eff_1, T.L_Eff_2});
  return 0;
}

// Resistance line of a part with the status of its value.
void Print_Value_Status(Calc &c, double F)
{
  if (Print_GK_Resistance_Status(c.out, F)) c.status = 1;
}

void Begin_Row_Heading(Calc &c, int k, bool bold)
{
  if (!c.Printing()) return;
  Printf_OLI(c.out, "%s%sReihe %d", OLI_Line_Prefix, bold ? OLI_HEAD : "", k + 1);
  if (c.r.N_SR == 4) Printf_OLI(c.out, "  " OLI_RST OLI_SMALL "(%d Schrauben je Reihe)", c.r.Bolts_Per_Row[k]);
  Printf_OLI(c.out, "\n");
  Add_OLI_Para_Indent(0.3);
}

// Step 5: the extended part, one bolt row above the tension flange (EN 1993-1-8 Table 6.6).
int Calc_Extended_Part(Calc &c)
{
  GK5_End_Plate_Record &r = c.r;
  TStub_Record &T = c.T;
  const char *P = OLI_Line_Prefix;
  if (c.Printing()) {
    Printf_OLI(c.out, "%s" OLI_HEAD "Überstehender Teil des Stirnblechs\n", P);
    Printf_OLI(c.out, "%s" OLI_SMALL "Im überstehenden Teil des Stirnblechs wird nur eine Schraubenreihe (n" OLI_SUB "b" OLI_RST OLI_SMALL " = 1) betrachtet", P);
    if (r.N_SR == 4) Printf_OLI(c.out, " (%d Schrauben je Reihe)", r.Bolts_Per_Row[0]);
    Printf_OLI(c.out, ".\n");
  }
  Set_Common_TStub(c, TSTUB_PART_EXTENDED);
  T.Flange.L = c.b_p;
  T.IH2 = 0;
  T.Stiffener.T = r.T_FB;
  T.Stiffener.L = std::min(r.B_FB, c.b_p);
  T.N_Sr = r.N_SR == 4 ? r.Bolts_Per_Row[0] : 2;
  T.N_B = 1;
  T.Individual = 1;
  T.Inner = 0;
  T.Stiffened_Ext = r.Stiffened_Extension;
  T.E1 = r.E_1;
  T.Adjacent = 1;
  T.Distance_Check_Mode = r.Distance_Check_Mode;
  if (T.N_Sr == 4) {
    T.W = r.W_2;
    T.Four_Bolt_Method = r.Four_Bolt_Method;
    T.E = c.e_2;
  } else {
    T.W = 0.0;
    T.E = c.e_2 + (r.N_SR == 4 && r.Bolt_Position[0] == 1 ? r.W_2 : 0.0);
  }
  const double m_x = r.H_PU - r.E_1 - c.c_f;
  if (c.Detailed()) Printf_OLI(c.out, "%sAbstand der Schraubenachse vom Trägerflansch m" OLI_SUB "1" OLI_RST " = %.1lf mm\n", P, m_x);
  if (m_x < 0.001) return Fail_Leff(c);
  r.M_Row[0] = m_x;
  T.M1 = m_x;
  T.B_P = c.b_p;
  T.B_St = std::min(r.B_FB, c.b_p);
  T.A_St = r.A_F;
  if (Calc_Row_Lengths(c, 0, TSTUB_PART_EXTENDED, 0)) return Fail_Leff(c);
  T.E_Min = Check_TStub_Distance_E(TSTUB_PART_EXTENDED, c.b_p, r.B_FC, T.E, r.E_1, c.out, 0);
  if (T.E_Min < 0.001) return Fail_Leff(c);
  T.M = T.M_Mode = m_x;
  // The extended row and the first row below the flange form one T-stub only when they correspond.
  if (r.H_PU > r.E_1 + 0.01) {
    const double a = r.H_PU - r.E_1;
    const double b = r.N < 2 ? r.End_Plate.L : r.P[0] - a - r.T_FB;
    const double e_a = T.E + (r.N_SR == 4 && r.Bolts_Per_Row[0] == 2 && r.Bolt_Position[0] == 1 ? r.W_2 : 0.0);
    const double e_b = T.E + (r.N_SR == 4 && r.N > 1 && r.Bolts_Per_Row[1] == 2 && r.Bolt_Position[1] == 1 ? r.W_2 : 0.0);
    if (a < std::fabs(b - a) || std::fabs(e_b - e_a) > 0.25 * e_a) {
      if (r.Corresponding_Row_Check) {
        T.L_Stub_Flag = 1;
      } else if (c.out) {
        const bool by_distance = std::fabs(b - a) > 0.5 * a;
        Printf_OLI(c.out, "%sT-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (%.2lf > %.2lf) %s\n", P,
                   by_distance ? std::fabs(b - a) : std::fabs(e_b - e_a), by_distance ? a : 0.25 * e_a, Get_OLI_Mark_Red_Alert());
      }
    }
  }
  if (Calc_TStub(&T, c.out, c.level, 1)) {
    Print_TStub_Resistance_Warning(c.out);
    return 1;
  }
  r.F_Row[0] = T.F_T_Rd;
  r.L_Eff_Row[0] = T.L_Eff_Used;
  r.Psi_F[0] = T.Psi_F;
  if (c.out) {
    Printf_OLI(c.out, "%s%sTragfähigkeit%s eines Stirnblechs mit Biegung (Überstand)\n", P, c.Detailed() ? OLI_HEAD : "",
               T.L_Eff_Used > 0.001 ? " und effektive Länge" : "");
    Add_OLI_Para_Indent(0.3);
    Printf_OLI(c.out, "%sF" OLI_SUB "t,ep,Rd,%d" OLI_RST " = %.2lf kN", P, 1, T.F_T_Rd * 0.001);
    if (T.L_Eff_Used > 0.001) Printf_OLI(c.out, ",  l" OLI_SUB "eff,%d" OLI_RST " = %.1lf mm", 1, T.L_Eff_Used);
    Printf_OLI(c.out, "\n");
    Add_OLI_Para_Indent(-0.3);
  }
  Print_Value_Status(c, T.F_T_Rd);
  return 0;
}

// Step 6: the T-stub of the part between the flanges and the effective number of rows.
void Begin_Inner_Part(Calc &c)
{
  GK5_End_Plate_Record &r = c.r;
  const char *P = OLI_Line_Prefix;
  if (c.Printing()) Printf_OLI(c.out, "%s" OLI_HEAD "Teil des Stirnblechs zwischen den Trägerflanschen\n", P);
  const GK5_Levels count = Build_GK5_Levels(&r, GK5_LEVELS_ROW_COUNT);
  Calc_Bolt_Row_Positions(&c.n_eff, r.P, r.E_1, count.L, count.s, count.c, count.t, count.a, c.d_p);
  if (c.n_eff < r.N && c.Printing()) {
    Printf_OLI(c.out, "%swirksame Anzahl Schraubenreihen n = %d\n", P, c.n_eff);
    Add_OLI_Para_Space(0.3);
  }
  c.n_grp = std::min(c.n_eff, r.N_G);
  Set_Common_TStub(c, TSTUB_PART_END_PLATE);
  c.T.IH2 = c.ih2;
  c.T.Stiffener.T = r.T_WB;
  if (c.Printing()) {
    Printf_OLI(c.out, "%s" OLI_HEAD "Äquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n", P);
    Printf_OLI(c.out, "%s" OLI_SMALL "hier: Anzahl Schraubenreihen n" OLI_SUB "b" OLI_RST OLI_SMALL " = 1\n", P);
  }
}

// Step 7: every row between the flanges alone.
int Calc_Single_Rows(Calc &c)
{
  GK5_End_Plate_Record &r = c.r;
  TStub_Record &T = c.T;
  for (int k = c.r0; k < c.n_eff; ++k) {
    if (r.Bolts_Per_Row[k] == 0) continue;
    if (r.Row_Selector >= 0 && r.Row_Selector != k) continue;
    const bool heading = c.n_eff > 1 && c.Printing();
    if (heading) Begin_Row_Heading(c, k, c.level != 1);
    const int prepared = Prepare_Row(c, k, c.n_eff - 1, true, "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n");
    if (prepared < 0) return Fail_Leff(c);
    if (prepared == 0) {
      if (Calc_Row_Lengths(c, k, TSTUB_PART_END_PLATE, 0)) return Fail_Leff(c);
      T.E_Min = Check_TStub_Distance_E(TSTUB_PART_END_PLATE, c.b_p, r.B_FC, T.E, T.E1, c.out, 0);
      if (T.E_Min < 0.001) return Fail_Leff(c);
      T.M_Mode = T.M;
      if (Calc_TStub(&T, c.out, c.level, 1)) {
        Print_TStub_Resistance_Warning(c.out);
        return 1;
      }
      r.F_Row[k] = T.F_T_Rd;
      r.L_Eff_Row[k] = T.L_Eff_Used;
      r.Psi_F[k] = T.Psi_F;
    }
    if (heading) Add_OLI_Para_Indent(-0.3);
  }
  return 0;
}

void Print_Row_Table(Calc &c)
{
  const GK5_End_Plate_Record &r = c.r;
  const char *P = OLI_Line_Prefix;
  bool lengths = false;
  double F_min = NO_LENGTH;
  for (int k = c.r0; k < c.n_eff; ++k) {
    lengths |= r.L_Eff_Row[k] > 0.001;
    F_min = std::min(F_min, r.F_Row[k]);
  }
  if (c.out) {
    Printf_OLI(c.out, "%s%sTragfähigkeiten%s eines Stirnblechs mit Biegung (je %sSchraubenreihe):\n", P, c.Printing() ? OLI_HEAD : "",
               lengths ? " und effektive Längen" : "", c.r0 > 0 && c.level == 0 ? "weitere " : "");
    Add_OLI_Para_Indent(0.3);
    for (int k = c.r0; k < c.n_eff; ++k) {
      Printf_OLI(c.out, "%sF" OLI_SUB "ep,Rd,%d" OLI_RST " = %.2lf kN", P, k + 1, r.F_Row[k] * 0.001);
      if (r.L_Eff_Row[k] > 0.001) Printf_OLI(c.out, ",  l" OLI_SUB "eff,%d" OLI_RST " = %.1lf mm", k + 1, r.L_Eff_Row[k]);
      Printf_OLI(c.out, "\n");
    }
    Add_OLI_Para_Indent(-0.3);
  }
  if (c.n_eff > c.r0) Print_Value_Status(c, F_min);
}

// Spacing p of row k in a group of rows first .. last; 0 when the group closes at this row.
double Get_Group_Spacing(Calc &c, int k, int first, int last, double p_min, bool &closed)
{
  const GK5_End_Plate_Record &r = c.r;
  const char *P = OLI_Line_Prefix;
  double p;
  if (k == first) {
    p = r.P[k];
  } else if (k == last) {
    p = r.P[k - 1];
  } else {
    const double up = r.P[k - 1], down = r.P[k];
    p = (up + down) / 2.0;
    if (std::fabs(up - down) > 0.5 * p_min + 0.001) {
      if (c.Printing())
        Printf_OLI(c.out, "%sAbstand der Schraubenreihen voneinander zu groß (p" OLI_SUB "%d-%d" OLI_RST " = %.1lf mm, p" OLI_SUB "%d-%d" OLI_RST
                          " = %.1lf mm)  " SYM_ARROW "  Gruppe geschlossen\n", P, k + 1, k, up, k + 1, k + 2, down);
      closed = true;
      return 0.0;
    }
  }
  if (p > 1.5 * p_min + 0.001) {
    if (c.Printing())
      Printf_OLI(c.out, "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > " SYM_DELTA "p" OLI_SUB "max" OLI_RST " = %.1lf mm)  " SYM_ARROW
                        "  Gruppe geschlossen\n", P, p, 1.5 * p_min);
    closed = true;
    return 0.0;
  }
  if (c.Detailed() && p > 0.001) Printf_OLI(c.out, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", P, p);
  return p;
}

struct Group_Outcome {
  bool computed = false;
  bool failed = false;
  int closed_at = -1;
  double F = 0, l_eff = 0;
};

// Steps 9.1 to 9.4: one group of rows first .. last.
Group_Outcome Calc_Group(Calc &c, int pass, int first, int last, double p_min)
{
  GK5_End_Plate_Record &r = c.r;
  TStub_Record &T = c.T;
  const char *P = OLI_Line_Prefix;
  Group_Outcome g;
  const int s = last - first + 1;
  if (c.out && (pass == 0 || c.Detailed())) Add_OLI_Para_Space(0.3);
  if (c.Printing()) {
    if (r.Auto_Groups) Printf_OLI(c.out, "%s" OLI_HEAD "Äquivalenter T-Stummelflansch (Schraubengruppe %d):\n", P, pass + 1);
    else Printf_OLI(c.out, "%s" OLI_HEAD "Äquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n", P);
    Printf_OLI(c.out, "%s" OLI_SMALL "hier: Anzahl Schraubenreihen n" OLI_SUB "b" OLI_RST OLI_SMALL " = %d", P, s);
    if (c.level == 1) {
      Printf_OLI(c.out, " (");
      bool plus = false;
      for (int k = first; k <= last; ++k)
        if (r.Bolts_Per_Row[k] != 0) {
          Printf_OLI(c.out, "%sR%d", plus ? "+" : "", k + 1);
          plus = true;
        }
      Printf_OLI(c.out, ")");
    }
    Printf_OLI(c.out, "\n");
  }
  double sum_cp = 0.0, sum_nc = 0.0, e_min = 0.0, m = 0.0;
  for (int k = first; k <= last; ++k) {
    if (r.Bolts_Per_Row[k] == 0) continue;
    const bool heading = c.Detailed();
    if (heading) Begin_Row_Heading(c, k, true);
    const int prepared = Prepare_Row(c, k, last, false, "%s4 Schraube je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n");
    bool closed = false;
    if (prepared == 0) {
      T.P = Get_Group_Spacing(c, k, first, last, p_min, closed);
      if (!closed) {
        if (Calc_Row_Lengths(c, k, TSTUB_PART_END_PLATE, 1)) {
          g.failed = true;
        } else {
          sum_cp += T.L_Eff_1;
          sum_nc += T.L_Eff_2;
          e_min = Check_TStub_Distance_E(TSTUB_PART_END_PLATE, c.b_p, r.B_FC, T.E, T.E1, nullptr, 0);
          m = T.M;
        }
      }
    } else if (prepared < 0) {
      g.failed = true;
    }
    if (heading) Add_OLI_Para_Indent(-0.3);
    if (g.failed) {
      Print_TStub_Leff_Warning(c.out);
      return g;
    }
    if (closed) {
      g.closed_at = k;
      return g;
    }
  }
  T.L_Eff_1 = std::min(sum_cp, sum_nc);
  T.L_Eff_2 = sum_nc;
  if (c.Printing()) {
    if (c.level == 1) Printf_OLI(c.out, "%swirksame Länge des T-Stummelflanschs (Stirnblech):\n", P);
    else Printf_OLI(c.out, "%s" OLI_HEAD "Wirksame Länge des T-Stummelflanschs (Stirnblech)\n", P);
    Add_OLI_Para_Indent(0.3);
    Printf_OLI(c.out, "%sfür Modus 1:  " SYM_SUM "l" OLI_SUB "eff,1" OLI_RST " = min(" SYM_SUM "l" OLI_SUB "eff,nc" OLI_RST ", " SYM_SUM "l" OLI_SUB "eff,cp" OLI_RST
                      ") = %.1lf mm,  " SYM_SUM "l" OLI_SUB "eff,cp" OLI_RST " = %.1lf mm\n", P, T.L_Eff_1, sum_cp);
    Printf_OLI(c.out, "%sfür Modus 2:  " SYM_SUM "l" OLI_SUB "eff,2" OLI_RST " = " SYM_SUM "l" OLI_SUB "eff,nc" OLI_RST " = %.1lf mm\n", P, sum_nc);
    Add_OLI_Para_Indent(-0.3);
  }
  T.N_B = s;
  T.E_Min = e_min;
  T.M = T.M_Mode = m;
  if (Calc_TStub(&T, c.out, c.level, 1)) {
    Print_TStub_Resistance_Warning(c.out);
    g.failed = true;
    return g;
  }
  g.computed = true;
  g.F = T.F_T_Rd;
  g.l_eff = T.L_Eff_Used;
  return g;
}

// Group mode 1: the group resistance taken from its rows, from the last row up.
void Distribute_Group(GK5_End_Plate_Record &r, int first, int last, double F)
{
  double sum = 0.0;
  for (int k = first; k <= last; ++k) sum += r.F_Row[k];
  double cut = sum - F;
  for (int k = last; k >= first && cut > 0.0; --k) {
    const double take = std::min(cut, r.F_Row[k]);
    r.F_Row[k] -= take;
    cut -= take;
  }
}

void Print_Governing(Calc &c)
{
  const GK5_End_Plate_Record &r = c.r;
  const char *P = OLI_Line_Prefix;
  if (!c.out) return;
  Add_OLI_Para_Space(0.3);
  Printf_OLI(c.out, "%s%sTragfähigkeit%s eines Stirnblechs mit Biegung (maßgebende Schraubengruppe)\n", P, c.Printing() ? OLI_HEAD : "",
             r.L_Eff_Governing > 0.001 ? " und effektive Länge" : "");
  Add_OLI_Para_Indent(0.3);
  Printf_OLI(c.out, "%sF" OLI_SUB "t,ep,Rd" OLI_RST " = %.2lf kN", P, r.F_Governing * 0.001);
  if (r.L_Eff_Governing > 0.001) Printf_OLI(c.out, ",  " SYM_SUM "l" OLI_SUB "eff" OLI_RST " = %.1lf mm", r.L_Eff_Governing);
  Printf_OLI(c.out, ",  %d Reihen\n", r.Governing_Rows);
  Add_OLI_Para_Indent(-0.3);
}

void Print_Group_Table(Calc &c, int groups)
{
  const GK5_End_Plate_Record &r = c.r;
  const char *P = OLI_Line_Prefix;
  bool lengths = false;
  for (int g = 0; g < groups; ++g) lengths |= r.L_Eff_Group[g] > 0.001;
  Printf_OLI(c.out, "%s%sTragfähigkeiten%s eines Stirnblechs mit Biegung (je Schraubengruppe):\n", P, c.Printing() ? OLI_HEAD : "",
             lengths ? " und effektive Längen" : "");
  Add_OLI_Para_Indent(0.3);
  for (int g = 0; g < groups; ++g) {
    if (r.F_Group[g] < 0.001) continue;
    Printf_OLI(c.out, "%sF" OLI_SUB "ep,Rd,%d-%d" OLI_RST " = %.2lf kN", P, r.Group_First[g] + 1, r.Group_Last[g] + 1, r.F_Group[g] * 0.001);
    if (r.L_Eff_Group[g] > 0.001) Printf_OLI(c.out, ",  " SYM_SUM "l" OLI_SUB "eff" OLI_RST " = %.1lf mm", r.L_Eff_Group[g]);
    if (c.Printing()) Printf_OLI(c.out, ",  %d Reihen", r.Group_Last[g] - r.Group_First[g] + 1);
    Printf_OLI(c.out, "\n");
  }
  Add_OLI_Para_Indent(-0.3);
}

void Print_Distributed(Calc &c)
{
  const GK5_End_Plate_Record &r = c.r;
  const char *P = OLI_Line_Prefix;
  Add_OLI_Para_Space(0.3);
  Printf_OLI(c.out, "%s%sTragfähigkeiten eines Stirnblechs mit Biegung (einschl. Schraubengruppen, je Schraubenreihe):\n", P,
             c.level != 0 ? OLI_HEAD : "");
  Add_OLI_Para_Indent(0.3);
  Printf_OLI(c.out, "%s", P);
  for (int k = 0; k < c.n_eff; ++k) {
    if (k > 0) Printf_OLI(c.out, (k - 1) % 4 == 0 && k >= 5 ? "\n%s" : ",  ", P);
    Printf_OLI(c.out, "F" OLI_SUB "ep,Rd,%d" OLI_RST " = %.2lf kN", k + 1, r.F_Row[k] * 0.001);
  }
  Printf_OLI(c.out, "\n");
  Add_OLI_Para_Indent(-0.3);
}

// Steps 9 to 12: groups of rows r0+1 .. n_grp (above the stiffener when there is one).
int Calc_Groups(Calc &c)
{
  GK5_End_Plate_Record &r = c.r;
  int last_candidate = c.n_grp - 1;
  if (r.Stiffener) {
    // Rows below the intermediate stiffener form their own T-stubs (EN 1993-1-8 6.2.6.5, Table 6.6).
    const double y_st = r.H_PU + r.T_FB / 2.0 + r.P_ST;
    int j = c.n_grp;
    for (int k = c.r0; k < c.n_grp; ++k)
      if (c.x[k] > y_st) {
        j = k;
        break;
      }
    if (j == c.r0) {
      if (r.Auto_Groups && r.Group_Mode == 0) Print_Governing(c);
      if (r.Auto_Groups) return 0;
    }
    last_candidate = j - 1;
  }
  if (last_candidate - c.r0 < 1) return 0;
  double p_min = NO_LENGTH;
  for (int k = c.r0; k < last_candidate; ++k) p_min = std::min(p_min, r.P[k]);
  int passes = r.Auto_Groups ? last_candidate - c.r0 : 1;
  int start = c.r0, size = r.Auto_Groups ? 2 : last_candidate - c.r0 + 1;
  int kept = -1, groups = 0;
  double kept_ratio = 0.0;
  for (int pass = 0; pass < passes && start + size - 1 <= last_candidate; ++pass) {
    const int last = start + size - 1;
    const Group_Outcome g = Calc_Group(c, pass, start, last, p_min);
    if (g.failed) return 1;
    if (!g.computed) {
      if (g.closed_at >= 0 && g.closed_at < last_candidate) {
        start = g.closed_at + 1;
        size = 2;
      } else {
        break;
      }
      continue;
    }
    r.F_Group[groups] = g.F;
    r.L_Eff_Group[groups] = g.l_eff;
    r.Group_First[groups] = start;
    r.Group_Last[groups] = last;
    r.F_Governing = g.F;
    r.L_Eff_Governing = g.l_eff;
    r.Governing_Rows = size;
    if (r.Auto_Groups) {
      const double ratio = g.F / size;
      if (r.Group_Mode == 0 && (kept < 0 || kept_ratio < -0.001 || (ratio > 0.001 && ratio < kept_ratio))) {
        kept = groups;
        kept_ratio = ratio;
      }
      if (r.Group_Mode == 1) Distribute_Group(r, start, last, g.F);
    } else if (c.out) {
      if (g.l_eff > 0.001 && c.level >= 1) {
        Printf_OLI(c.out, "%seffektive Länge:  " SYM_SUM "l" OLI_SUB "eff" OLI_RST " = %.1lf mm", OLI_Line_Prefix, g.l_eff);
        if (c.Printing()) Printf_OLI(c.out, ",  %d Reihen", size);
        Printf_OLI(c.out, "\n");
      }
      if (c.level == 0) {
        Printf_OLI(c.out, "%sTragfähigkeit%s eines Stirnblechs mit Biegung (Schraubengruppe)\n", OLI_Line_Prefix, g.l_eff > 0.001 ? " und effektive Länge" : "");
        Add_OLI_Para_Indent(0.3);
        Printf_OLI(c.out, "%sF" OLI_SUB "t,ep,Rd" OLI_RST " = %.2lf kN,  " SYM_SUM "l" OLI_SUB "eff" OLI_RST " = %.1lf mm\n", OLI_Line_Prefix, g.F * 0.001, g.l_eff);
        Add_OLI_Para_Indent(-0.3);
      }
    }
    if (!r.Auto_Groups) Print_Value_Status(c, g.F);
    ++groups;
    if (r.Auto_Groups) ++size;
  }
  if (!r.Auto_Groups) return 0;
  if (r.Group_Mode == 0) {
    r.F_Governing = kept >= 0 ? r.F_Group[kept] : 0.0;
    r.L_Eff_Governing = kept >= 0 ? r.L_Eff_Group[kept] : 0.0;
    r.Governing_Rows = kept >= 0 ? r.Group_Last[kept] - r.Group_First[kept] + 1 : 0;
    Print_Governing(c);
  } else {
    r.F_Governing = r.L_Eff_Governing = 0.0;
    r.Governing_Rows = 0;
    if (c.out && groups >= 1) Print_Group_Table(c, groups);
  }
  if (r.Group_Mode == 1 && c.r0 + 1 < c.n_grp && c.out) Print_Distributed(c);
  return 0;
}

int Run(Calc &c)
{
  GK5_End_Plate_Record &r = c.r;
  if (r.N_SR == 4) {
    Print_TStub_Method_Ref(r.Four_Bolt_Method, c.ih2, c.out, c.level);
    c.groups_allowed = r.Four_Bolt_Method == 2;
  }
  const int n = std::clamp(r.N, 0, GK5_MAX_ROWS);
  Calc_Prefix_Sums(n, c.x, r.E_1, r.P);
  c.n_eff = n;
  for (int k = 0; k < n; ++k)
    if (c.x[k] > r.H_PU + r.H_B) --c.n_eff;
  c.n_grp = std::min(c.n_eff, r.N_G);
  c.b_p = r.End_Plate.B;
  c.e_2 = r.E_2;
  // A beam flange narrower than the bolt gauge: the plate acts only over the flange width plus the welds.
  if (r.N_SR == 2 && r.B_FB > 0.1) {
    const double delta = (r.B_FB - (r.End_Plate.B - 2.0 * r.E_2)) / 2.0;
    if (delta < -0.001) {
      const bool edge_ok = r.E_2 + (r.B_FB - r.End_Plate.B) / 2.0 > 1.2 * c.d_0 - 0.001;
      if (c.Printing())
        Printf_OLI(c.out, "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt " SYM_DELTA "e" OLI_SUB "2" OLI_RST " = %.1lf mm < 0.\n",
                   OLI_Line_Prefix, delta);
      if (edge_ok) {
        c.b_p = r.B_FB + 2.0 * c.c_f;
        c.e_2 = r.E_2 + (r.B_FB - r.End_Plate.B) / 2.0;
        if (c.Printing())
          Printf_OLI(c.out, "%s " SYM_ARROW " reduz. Stirnblechbreite b" OLI_SUB "p" OLI_RST " = b" OLI_SUB "b" OLI_RST " + 2%sa" OLI_SUB "f" OLI_RST " = %.1lf mm\n",
                     OLI_Line_Prefix, OLI_Times_Sign, c.b_p);
      } else if (c.Printing()) {
        Printf_OLI(c.out, "%sDie Gültigkeit des Verfahrens ist nicht gewährleistet %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
      }
    }
  }
  c.m2 = Build_GK5_Levels(&r, GK5_LEVELS_M2);
  Calc_Prefix_Sums(c.m2.L, c.y, c.m2.c + std::max(r.E_1, 0.0), c.m2.s);
  bool inner_part = c.n_eff > 0;
  if (r.H_PU > r.E_1) {
    c.r0 = 1;
    if (r.Bolts_Per_Row[0] >= 1 && r.Row_Selector <= 0 && Calc_Extended_Part(c)) return 1;
    inner_part = c.n_eff > 1 && r.Row_Selector != 0;
  }
  if (!inner_part) return 0;
  Begin_Inner_Part(c);
  if (Calc_Single_Rows(c)) return 1;
  Print_Row_Table(c);
  r.F_Governing = 0.0;
  if (c.r0 + 2 <= c.n_grp && c.groups_allowed && Calc_Groups(c)) return 1;
  return 0;
}

}  // namespace

int Calc_GK5_End_Plate(GK5_End_Plate_Record *rec, FILE *out, int level)
{
  if (!rec) return 1;
  Calc c(*rec, out, level);
  GK5_End_Plate_Record &r = *rec;
  if (r.N_SR == 4 && r.Four_Bolt_Method == 1) c.ih2 = r.E_1 > r.H_PU ? 1 : 0;
  Clear_GK5_End_Plate(rec);
  for (int k = 0; k < std::clamp(r.N, 0, GK5_MAX_ROWS); ++k) r.L_Eff_Min[k] = NO_LENGTH;
  Init_Gamma_M(&c.gamma);
  c.gamma.Gamma_M0 = r.Gamma_M0;
  c.gamma.Gamma_M2 = r.Gamma_M2;
  c.gamma.Gamma_M7 = r.Gamma_M7;
  c.d_p = r.Bolt.D_P;
  c.d_0 = r.Bolt.D + r.Bolt.Delta_D;
  c.c_f = LEG * r.A_F;
  c.c_w = LEG * r.A_W;
  const int failed = Run(c);
  for (double &l : r.L_Eff_Min)
    if (l > 1e9) l = 0.0;
  return failed ? 1 : c.status;
}
