// Engine of the plates in bending (end plate, column flange): every bolt row alone and groups of
// adjacent rows through an equivalent T-stub (EN 1993-1-8 Tables 6.4 to 6.6 and 6.2), the per-row
// and per-group results, the governing group and the distribution of group resistances over rows.
#include "component/gk5_plate_bending.h"
#include <algorithm>
#include <cmath>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "component/bolt_rows_stiffener.h"
#include "component/gk_family.h"
#include "fastener/fastener_util.h"

namespace {

bool Printing(const Plate_Bending &c) { return c.out && c.level >= 1; }
bool Detailed(const Plate_Bending &c) { return c.out && c.level >= 2; }

struct Row_Bolts {
  int count;
  double e, w, e_m;
};

// The bolts of row k: e to the edge, w between outer and inner bolt, e_m for the preliminary m;
// false for a count other than 2 or 4 (the row is left out).
bool Get_Row_Bolts(Plate_Bending &c, int k, Row_Bolts &b)
{
  b = Row_Bolts{2, c.e_2, 0.0, c.e_2};
  if (c.n_sr != 4) return true;
  b.count = c.bolts_per_row[k];
  if (b.count == 4) {
    b.w = c.w_2;
    b.e_m = c.e_2 + c.w_2;
    return true;
  }
  if (b.count == 2) {
    if (c.bolt_position[k] == 1) b.e += c.w_2;
    return true;
  }
  if (Printing(c)) Printf_OLI(c.out, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert\n", OLI_Line_Prefix, b.count, k + 1);
  return false;
}

// The welds of the flange or stiffener that the T-stub checks: at an end plate the beam flange's,
// along the T-stub; at a column flange those of the stiffeners that lie in the T-stub's pattern (a
// row beside one, a group's end rows beside theirs), each with its own length, none elsewhere.
void Set_TStub_Welds(Plate_Bending &c, int stiffeners)
{
  const bool column = c.part == TSTUB_PART_COLUMN_FLANGE;
  c.T.A_St = !column || stiffeners > 0 ? c.a_st : 0.0;
  c.T.Weld_Stiffeners = column ? stiffeners : 0;
  c.T.L_Weld = column ? stiffeners * c.l_w : 0.0;
}

// Row k of a series ending at last, prepared in the T-stub: 0 ready, 1 left out, -1 failed.
int Prepare_Row(Plate_Bending &c, int k, int last, bool single, const char *four_text)
{
  TStub_Record &T = c.T;
  const char *P = OLI_Line_Prefix;
  Clear_TStub(&T);
  T.N_B = 1;
  T.Individual = single;
  Row_Bolts b;
  if (!Get_Row_Bolts(c, k, b)) return 1;
  T.N_Sr = b.count;
  T.W = b.w;
  if (b.count == 4) T.Four_Bolt_Method = c.four_bolt_method;
  const double m_0 = Check_TStub_Distance_M(c.part, c.b, c.t_w, c.c_w, b.e_m, 0.0, 0.0, nullptr, 0);
  double m_2 = Calc_Row_Stiffener_Distance(k, c.n_eff, c.x, c.z, c.L, c.y);
  if (m_2 > 0.001) {
    if (Detailed(c)) Printf_OLI(c.out, "%sAbstand der Schraubenachse von der Steife m" OLI_SUB "2" OLI_RST " = %.1lf mm", P, m_2);
    // A stiffener further away than 2m does not stiffen the row.
    if (m_0 > 0.001 && m_2 > 2.0 * m_0 + 0.001) {
      if (Detailed(c)) Printf_OLI(c.out, " > 2%sm = %.1lf mm  " SYM_ARROW "  m" OLI_SUB "2" OLI_RST " = 0", OLI_Times_Sign, 2.0 * m_0);
      m_2 = 0.0;
    } else {
      T.Adjacent = 1;
    }
    if (Detailed(c)) Printf_OLI(c.out, "\n");
  }
  c.res.M_2[k] = m_2;
  T.M2 = m_2;
  if (b.count == 4 && !T.Adjacent && c.four_bolt_method != 2) {
    T.N_Sr = 2;
    T.W = b.w = 0.0;
    b.e = c.e_2 + (c.bolt_position[k] == 1 ? c.w_2 : 0.0);
    if (Detailed(c)) Printf_OLI(c.out, four_text, P, c.bolt_position[k] == 1 ? "Innen" : "Außen");
    c.bolts_per_row[k] = 2;
  }
  T.Inner = 1;
  T.E1 = 0.0;
  if (k == last) {
    T.Inner = 0;
    if (c.bottom_free) {
      T.E1 = c.bottom_edge - c.x[k];
      if (k > 0 && T.E1 > 0.1 && T.E1 < c.p[k - 1] && Detailed(c))
        Printf_OLI(c.out, "%sAbstand der Schraubenachse vom freien Rand e" OLI_SUB "1" OLI_RST " = %.1lf mm\n", P, T.E1);
    }
    if (T.Adjacent && T.E1 < 0.001) T.Inner = 1;
  }
  // The first row of a column flange near the column's free end is an end row (Table 6.4).
  if (k == 0 && c.top_e1 > 0.001) {
    T.Inner = 0;
    T.E1 = c.top_e1;
  }
  T.B_P = c.b;
  T.E = b.e;
  if (Detailed(c)) Printf_OLI(c.out, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", P, b.e);
  const double m = Check_TStub_Distance_M(c.part, c.b, c.t_w, c.c_w, b.e + b.w, 0.0, 0.0, Detailed(c) ? c.out : nullptr, c.level);
  if (m < 0.001) return -1;
  c.res.M_Row[k] = m;
  T.M = T.M_Mode = m;
  T.B_St = c.b_st;
  T.Distance_Check_Mode = c.distance_mode;
  Set_TStub_Welds(c, T.Adjacent ? 1 : 0);
  return 0;
}

int Calc_Lengths(Plate_Bending &c, int k, int separate)
{
  TStub_Record &T = c.T;
  if (Check_TStub_Four_Bolt_Rules(&T, c.part, c.d_p, c.out, 0)) return 1;
  Calc_TStub_Effective_Lengths(&T, c.part, c.d_p, c.out, c.level, separate);
  if (T.L_Eff_1 < 0.001 || T.L_Eff_2 < 0.001) return 1;
  c.res.L_Eff_Min[k] = std::min({c.res.L_Eff_Min[k], T.L_Eff_1, T.L_Eff_2});
  return 0;
}

// The first row of a group that the rules count as an inner row (two bolts, no stiffener or flange
// beside it, no free end before it) closes the group's yield pattern at its top: EN 1993-1-8
// Tables 6.4 and 6.6 give it the lengths of an end row as part of a group, πm + p and
// 2m + 0.625e + 0.5p. The group keeps the smaller of these and the inner-row lengths 2p and p; the
// minimum length of the row for the stiffness takes the end-row values only (Table 6.11). The
// end row's lengths go to end_cp and end_nc, for the tables' sum the list states beside the group's.
int Calc_Group_Top_Row_Lengths(Plate_Bending &c, int k, double *end_cp, double *end_nc)
{
  TStub_Record &T = c.T;
  Calc_TStub_Effective_Lengths(&T, c.part, c.d_p, nullptr, 0, 1);
  const double cp_inner = T.L_Eff_1, nc_inner = T.L_Eff_2;
  if (cp_inner < 0.001 || nc_inner < 0.001) return 1;
  T.Inner = 0;
  if (Calc_Lengths(c, k, 1)) return 1;
  if (Detailed(c) && (cp_inner < T.L_Eff_1 || nc_inner < T.L_Eff_2))
    Printf_OLI(c.out, "%sals innere Schraubenreihe kleiner:  l" OLI_SUB "eff,cp" OLI_RST " = min(%.1lf, %.1lf) mm,  l" OLI_SUB "eff,nc" OLI_RST
                      " = min(%.1lf, %.1lf) mm\n",
               OLI_Line_Prefix, T.L_Eff_1, cp_inner, T.L_Eff_2, nc_inner);
  *end_cp = T.L_Eff_1;
  *end_nc = T.L_Eff_2;
  T.L_Eff_1 = std::min(T.L_Eff_1, cp_inner);
  T.L_Eff_2 = std::min(T.L_Eff_2, nc_inner);
  return 0;
}

// The table of EN 1993-1-8 that gives the part's lengths of rows in groups.
const char *Length_Table(const Plate_Bending &c) { return c.part == TSTUB_PART_COLUMN_FLANGE ? "6.4" : "6.6"; }

void Begin_Row_Heading(Plate_Bending &c, int k, bool bold)
{
  // The row's first lines are the captions of its effective lengths and of its limit forces, which
  // the list keeps with their lines: seven lines, and one more for the spaces between paragraphs.
  if (!bold) Keep_OLI_Caption_With_Next(c.out, 8);
  Printf_OLI(c.out, "%s%sReihe %d", OLI_Line_Prefix, bold ? OLI_HEAD : "", k + 1);
  if (c.n_sr == 4) Printf_OLI(c.out, "  " OLI_RST OLI_SMALL "(%d Schrauben je Reihe)", c.bolts_per_row[k]);
  Printf_OLI(c.out, "\n");
  Add_OLI_Para_Indent(0.3);
}

int Fail_Leff(Plate_Bending &c)
{
  Print_TStub_Leff_Warning(c.out);
  return 1;
}

// Spacing p of row k in the group first .. last: the first row takes the spacing to the next row,
// the last row the one to the row before, an inner row the mean of both (its share of the pitches
// on either side, EN 1993-1-8 Tables 6.4 and 6.6).
double Get_Group_Spacing(Plate_Bending &c, int k, int first, int last)
{
  double p;
  if (k == first) p = c.p[k];
  else if (k == last) p = c.p[k - 1];
  else p = (c.p[k - 1] + c.p[k]) / 2.0;
  if (Detailed(c) && p > 0.001) Printf_OLI(c.out, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", OLI_Line_Prefix, p);
  return p;
}

struct Group_Outcome {
  bool failed = false;
  bool shortened = false;   // its first row held to an inner row's lengths below the tables'
  double F = 0, l_eff = 0;
};

void Print_Group_Heading(Plate_Bending &c, int pass, int first, int last, const char *suffix)
{
  const char *P = OLI_Line_Prefix;
  if (c.auto_groups) Printf_OLI(c.out, "%s" OLI_HEAD "Äquivalenter T-Stummelflansch (Schraubengruppe %d):\n", P, pass + 1);
  else Printf_OLI(c.out, "%s" OLI_HEAD "Äquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n", P);
  Printf_OLI(c.out, "%s" OLI_SMALL "hier: Anzahl Schraubenreihen n" OLI_SUB "b" OLI_RST OLI_SMALL " = %d%s", P, last - first + 1, suffix);
  if (c.level == 1) {
    Printf_OLI(c.out, " (");
    bool plus = false;
    for (int k = first; k <= last; ++k)
      if (c.bolts_per_row[k] != 0) {
        Printf_OLI(c.out, "%sR%d", plus ? "+" : "", k + 1);
        plus = true;
      }
    Printf_OLI(c.out, ")");
  }
  Printf_OLI(c.out, "\n");
}

// One group of the rows first .. last (EN 1993-1-8 Tables 6.4 and 6.6, rows as part of a group).
Group_Outcome Calc_Group(Plate_Bending &c, int pass, int first, int last, const char *suffix)
{
  TStub_Record &T = c.T;
  const char *P = OLI_Line_Prefix;
  Group_Outcome g;
  if (c.out && (pass == 0 || Detailed(c))) Add_OLI_Para_Space(0.3);
  if (Printing(c)) Print_Group_Heading(c, pass, first, last, suffix);
  double sum_cp = 0.0, sum_nc = 0.0, e_min = 0.0, m = 0.0;
  // The sums with the first row as the end row of the group that the tables make it.
  double table_cp = 0.0, table_nc = 0.0;
  // A group holds no stiffener between its rows: its first row can lie beside the one above it, its
  // last row beside the one below.
  int stiffeners = 0;
  for (int k = first; k <= last; ++k) {
    if (c.bolts_per_row[k] == 0) continue;
    if (Detailed(c)) Begin_Row_Heading(c, k, true);
    const int prepared = Prepare_Row(c, k, last, false, "%s4 Schraube je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n");
    if (prepared < 0) g.failed = true;
    if (prepared == 0) {
      if ((k == first || k == last) && T.Adjacent) ++stiffeners;
      T.P = Get_Group_Spacing(c, k, first, last);
      const bool top_row = k == first && T.Inner && !T.Adjacent && T.N_Sr == 2;
      double end_cp = 0.0, end_nc = 0.0;
      if (top_row ? Calc_Group_Top_Row_Lengths(c, k, &end_cp, &end_nc) : Calc_Lengths(c, k, 1)) g.failed = true;
      if (!g.failed) {
        sum_cp += T.L_Eff_1;
        sum_nc += T.L_Eff_2;
        table_cp += top_row ? end_cp : T.L_Eff_1;
        table_nc += top_row ? end_nc : T.L_Eff_2;
        e_min = Check_TStub_Distance_E(c.part, c.b, c.b_other, T.E, T.E1, nullptr, 0);
        m = T.M;
      }
    }
    if (Detailed(c)) Add_OLI_Para_Indent(-0.3);
    if (g.failed) {
      Fail_Leff(c);
      return g;
    }
  }
  T.L_Eff_1 = std::min(sum_cp, sum_nc);
  T.L_Eff_2 = sum_nc;
  const double slack = 0.001;
  const bool shortened = std::min(table_cp, table_nc) > T.L_Eff_1 + slack || table_nc > sum_nc + slack;
  g.shortened = shortened;
  if (shortened) c.group_shortened = true;
  if (Printing(c)) {
    const char *what = c.part == TSTUB_PART_COLUMN_FLANGE ? "irksame Länge des T-Stummelflanschs (Stützenflansch)" : "irksame Länge des T-Stummelflanschs (Stirnblech)";
    if (c.level == 1) {
      Keep_OLI_Caption_With_Next(c.out, 2);
      Printf_OLI(c.out, "%sw%s:\n", P, what);
    }
    else Printf_OLI(c.out, "%s" OLI_HEAD "W%s\n", P, what);
    Add_OLI_Para_Indent(0.3);
    Printf_OLI(c.out, "%sfür Modus 1:  " SYM_SUM "l" OLI_SUB "eff,1" OLI_RST " = min(" SYM_SUM "l" OLI_SUB "eff,nc" OLI_RST ", " SYM_SUM "l" OLI_SUB "eff,cp" OLI_RST
                      ") = %.1lf mm,  " SYM_SUM "l" OLI_SUB "eff,cp" OLI_RST " = %.1lf mm\n", P, T.L_Eff_1, sum_cp);
    Printf_OLI(c.out, "%sfür Modus 2:  " SYM_SUM "l" OLI_SUB "eff,2" OLI_RST " = " SYM_SUM "l" OLI_SUB "eff,nc" OLI_RST " = %.1lf mm\n", P, sum_nc);
    if (shortened)
      Printf_OLI(c.out, "%serste Reihe der Gruppe mit den Längen einer inneren Reihe (2p, p), auf der sicheren Seite; als Endreihe der Gruppe "
                        "(EN 1993-1-8 Tab. %s): " SYM_SUM "l" OLI_SUB "eff,1" OLI_RST " = %.1lf mm,  " SYM_SUM "l" OLI_SUB "eff,2" OLI_RST
                        " = %.1lf mm\n",
                 P, Length_Table(c), std::min(table_cp, table_nc), table_nc);
    Add_OLI_Para_Indent(-0.3);
  }
  T.N_B = last - first + 1;
  Set_TStub_Welds(c, stiffeners);
  T.E_Min = e_min;
  T.M = T.M_Mode = m;
  if (Calc_TStub(&T, c.out, c.level, 1)) {
    Print_TStub_Resistance_Warning(c.out);
    g.failed = true;
    return g;
  }
  g.F = T.F_T_Rd;
  g.l_eff = T.L_Eff_Used;
  return g;
}

// Group mode 1: the group's shortfall against the sum of its rows comes off its rows, last row first.
void Distribute_Group(Plate_Bending &c, int first, int last, double F)
{
  double cut = -F;
  for (int k = first; k <= last; ++k) cut += c.res.F_Row[k];
  for (int k = last; k >= first && cut > 0.0; --k) {
    const double take = std::min(cut, c.res.F_Row[k]);
    c.res.F_Row[k] -= take;
    cut -= take;
  }
}

void Print_Single_Group(Plate_Bending &c, const Group_Outcome &g, int size)
{
  const char *P = OLI_Line_Prefix;
  if (g.l_eff > 0.001 && c.level >= 1) {
    Printf_OLI(c.out, "%seffektive Länge:  " SYM_SUM "l" OLI_SUB "eff" OLI_RST " = %.1lf mm", P, g.l_eff);
    if (Printing(c)) Printf_OLI(c.out, ",  %d Reihen", size);
    Printf_OLI(c.out, "\n");
  }
  if (c.level == 0) {
    Printf_OLI(c.out, "%sTragfähigkeit%s eines %s mit Biegung (Schraubengruppe)\n", P, g.l_eff > 0.001 ? " und effektive Länge" : "", c.texts.noun);
    Add_OLI_Para_Indent(0.3);
    Printf_OLI(c.out, "%sF" OLI_SUB "%s,Rd" OLI_RST " = %.2lf kN,  " SYM_SUM "l" OLI_SUB "eff" OLI_RST " = %.1lf mm\n", P, c.texts.group_symbol, g.F * 0.001,
               g.l_eff);
    Print_TStub_Terms(c.out, Get_TStub_Terms());
    Add_OLI_Para_Indent(-0.3);
  }
  if (g.shortened) Print_Plate_Bending_Shortened_Groups(c);
}

void Print_Group_Table(Plate_Bending &c, int groups)
{
  const Plate_Bending_Results &r = c.res;
  const char *P = OLI_Line_Prefix;
  bool lengths = false;
  for (int g = 0; g < groups; ++g) lengths |= r.L_Eff_Group[g] > 0.001;
  Printf_OLI(c.out, "%s%sTragfähigkeiten%s eines %s mit Biegung (je Schraubengruppe):\n", P, Printing(c) ? OLI_HEAD : "",
             lengths ? " und effektive Längen" : "", c.texts.noun);
  Add_OLI_Para_Indent(0.3);
  for (int g = 0; g < groups; ++g) {
    if (r.F_Group[g] < 0.001) continue;
    Printf_OLI(c.out, "%sF" OLI_SUB "%s,Rd,%d-%d" OLI_RST " = %.2lf kN", P, c.texts.row_symbol, r.Group_First[g] + 1, r.Group_Last[g] + 1,
               r.F_Group[g] * 0.001);
    if (r.L_Eff_Group[g] > 0.001) Printf_OLI(c.out, ",  " SYM_SUM "l" OLI_SUB "eff" OLI_RST " = %.1lf mm", r.L_Eff_Group[g]);
    if (Printing(c)) Printf_OLI(c.out, ",  %d Reihen", r.Group_Last[g] - r.Group_First[g] + 1);
    Printf_OLI(c.out, "\n");
    if (c.level == 0) Print_TStub_Terms(c.out, c.group_terms[g]);
  }
  Print_Plate_Bending_Shortened_Groups(c);
  Add_OLI_Para_Indent(-0.3);
}

void Print_Distributed(Plate_Bending &c)
{
  const char *P = OLI_Line_Prefix;
  Add_OLI_Para_Space(0.3);
  Printf_OLI(c.out, "%s%sTragfähigkeiten eines %s mit Biegung (einschl. Schraubengruppen, je Schraubenreihe):\n", P, c.level != 0 ? OLI_HEAD : "",
             c.texts.noun);
  Add_OLI_Para_Indent(0.3);
  Printf_OLI(c.out, "%s", P);
  for (int k = 0; k < c.n_eff; ++k) {
    if (k > 0) {
      if (k >= 5 && (k - 5) % 4 == 0) Printf_OLI(c.out, "\n%s", P);
      else Printf_OLI(c.out, ",  ");
    }
    Printf_OLI(c.out, "F" OLI_SUB "%s,Rd,%d" OLI_RST " = %.2lf kN", c.texts.dist_symbol, k + 1, c.res.F_Row[k] * 0.001);
  }
  Printf_OLI(c.out, "\n");
  Add_OLI_Para_Indent(-0.3);
}

// Group first .. last computed and stored as group number *groups_done.
int Store_Group(Plate_Bending &c, int first, int last, const char *suffix, int *groups_done, int *kept)
{
  Plate_Bending_Results &r = c.res;
  const int n = *groups_done;
  const int size = last - first + 1;
  const Group_Outcome g = Calc_Group(c, n, first, last, suffix);
  c.group_terms[n] = Get_TStub_Terms();
  if (g.failed) return 1;
  ++*groups_done;
  r.F_Group[n] = g.F;
  r.L_Eff_Group[n] = g.l_eff;
  r.Group_First[n] = first;
  r.Group_Last[n] = last;
  *r.F_Governing = g.F;
  *r.L_Eff_Governing = g.l_eff;
  *r.Governing_Rows = size;
  if (c.auto_groups) {
    // Governing group: the smallest resistance per row; ties keep the earlier group.
    const double ratio = g.F / size;
    const double kept_ratio = *kept >= 0 ? r.F_Group[*kept] / (r.Group_Last[*kept] - r.Group_First[*kept] + 1) : 0.0;
    if (c.group_mode == 0 && (*kept < 0 || kept_ratio < -0.001 || (ratio > 0.001 && ratio < kept_ratio))) *kept = n;
    if (c.group_mode == 1) Distribute_Group(c, first, last, g.F);
  } else if (!c.own_group_lines) {
    if (c.out) Print_Single_Group(c, g, size);
    if (Print_GK_Resistance_Status(c.out, g.F)) c.status = 1;
  }
  return 0;
}

}  // namespace

int Calc_Plate_Bending_Rows(Plate_Bending &c, int r0)
{
  TStub_Record &T = c.T;
  for (int k = r0; k < c.n_eff; ++k) {
    if (c.bolts_per_row[k] == 0) continue;
    if (c.row_selector >= 0 && c.row_selector != k) continue;
    const bool heading = c.n_eff > 1 && Printing(c);
    if (heading) Begin_Row_Heading(c, k, c.level != 1);
    const int prepared = Prepare_Row(c, k, c.n_eff - 1, true, "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n");
    if (prepared < 0) return Fail_Leff(c);
    c.row_terms[k].valid = 0;
    if (prepared == 0) {
      if (Calc_Lengths(c, k, 0)) return Fail_Leff(c);
      T.E_Min = Check_TStub_Distance_E(c.part, c.b, c.b_other, T.E, T.E1, c.out, 0);
      if (T.E_Min < 0.001) return Fail_Leff(c);
      if (Calc_TStub(&T, c.out, c.level, 1)) {
        Print_TStub_Resistance_Warning(c.out);
        return 1;
      }
      c.row_terms[k] = Get_TStub_Terms();
      c.res.F_Row[k] = T.F_T_Rd;
      c.res.L_Eff_Row[k] = T.L_Eff_Used;
      c.res.Psi_F[k] = T.Psi_F;
    }
    if (heading) Add_OLI_Para_Indent(-0.3);
  }
  return 0;
}

void Print_Plate_Bending_Row_Table(Plate_Bending &c, int r0, const char *further)
{
  const char *P = OLI_Line_Prefix;
  bool lengths = false;
  double F_min = 1e30;
  // A row whose bolts the joint leaves out (count 0) carries nothing and is no failure.
  for (int k = r0; k < c.n_eff; ++k) {
    lengths |= c.res.L_Eff_Row[k] > 0.001;
    if (c.bolts_per_row[k] != 0) F_min = std::min(F_min, c.res.F_Row[k]);
  }
  if (c.out) {
    Printf_OLI(c.out, "%s%sTragfähigkeiten%s eines %s mit Biegung (je %sSchraubenreihe):\n", P, Printing(c) ? OLI_HEAD : "",
               lengths ? " und effektive Längen" : "", c.texts.noun, further);
    Add_OLI_Para_Indent(0.3);
    for (int k = r0; k < c.n_eff; ++k) {
      if (c.bolts_per_row[k] == 0) {
        Printf_OLI(c.out, "%sReihe %d: ohne Schrauben, nicht angesetzt\n", P, k + 1);
        continue;
      }
      Printf_OLI(c.out, "%sF" OLI_SUB "%s,Rd,%d" OLI_RST " = %.2lf kN", P, c.texts.row_symbol, k + 1, c.res.F_Row[k] * 0.001);
      if (c.res.L_Eff_Row[k] > 0.001) Printf_OLI(c.out, ",  l" OLI_SUB "eff,%d" OLI_RST " = %.1lf mm", k + 1, c.res.L_Eff_Row[k]);
      Printf_OLI(c.out, "\n");
      // Where its T-stub was not printed, the governing mode and the terms of the row's value stand
      // under it.
      if (c.level == 0) Print_TStub_Terms(c.out, c.row_terms[k]);
    }
    Add_OLI_Para_Indent(-0.3);
  }
  if (c.n_eff > r0 && Print_GK_Resistance_Status(c.out, F_min)) c.status = 1;
}

int Calc_Plate_Bending_Groups(Plate_Bending &c, int first, int last, const char *suffix, int *groups_done, int *kept)
{
  // Rows whose bolts the joint leaves out (the overhang row of a joint in tension) belong to no
  // group: the group's rows, bolts and length are those of the rows with bolts.
  while (first < last && c.bolts_per_row[first] == 0) ++first;
  while (last > first && c.bolts_per_row[last] == 0) --last;
  if (last - first < 1) return 0;
  if (!c.auto_groups) return *groups_done < PLATE_BENDING_GROUPS ? Store_Group(c, first, last, suffix, groups_done, kept) : 0;
  // Every group of consecutive rows, by its first row and then by size. A pitch between rows does
  // not part them: a group whose pattern lies beyond the rows' own gives a value that does not
  // govern, and the rows' smallest lengths (Table 6.11) take every group.
  for (int start = first; start < last; ++start)
    for (int end = start + 1; end <= last; ++end) {
      if (*groups_done >= PLATE_BENDING_GROUPS) {
        if (c.out)
          Printf_OLI(c.out, "%sweitere Schraubengruppen nicht untersucht (höchstens %d Gruppen) %s\n", OLI_Line_Prefix,
                     PLATE_BENDING_GROUPS, Get_OLI_Mark_Red_Alert());
        c.status = 1;
        return 0;
      }
      if (Store_Group(c, start, end, suffix, groups_done, kept)) return 1;
    }
  return 0;
}

void Print_Plate_Bending_Governing(Plate_Bending &c)
{
  const Plate_Bending_Results &r = c.res;
  const char *P = OLI_Line_Prefix;
  if (!c.out) return;
  Add_OLI_Para_Space(0.3);
  Printf_OLI(c.out, "%s%sTragfähigkeit%s eines %s mit Biegung (maßgebende Schraubengruppe)\n", P, Printing(c) ? OLI_HEAD : "",
             *r.L_Eff_Governing > 0.001 ? " und effektive Länge" : "", c.texts.noun);
  Add_OLI_Para_Indent(0.3);
  Printf_OLI(c.out, "%sF" OLI_SUB "%s,Rd" OLI_RST " = ", P, c.texts.group_symbol);
  Printf_OLI(c.out, c.texts.governing_format, *r.F_Governing * 0.001);
  if (*r.L_Eff_Governing > 0.001) Printf_OLI(c.out, ",  " SYM_SUM "l" OLI_SUB "eff" OLI_RST " = %.1lf mm", *r.L_Eff_Governing);
  Printf_OLI(c.out, ",  %d Reihen\n", *r.Governing_Rows);
  Print_Plate_Bending_Shortened_Groups(c);
  Add_OLI_Para_Indent(-0.3);
}

void Print_Plate_Bending_Shortened_Groups(const Plate_Bending &c)
{
  if (!c.out || !c.group_shortened) return;
  Printf_OLI(c.out, "%s" SYM_SUM "l" OLI_SUB "eff" OLI_RST " mit der ersten Reihe einer Gruppe als innerer Reihe (2p, p): kürzer als nach "
                    "EN 1993-1-8 Tab. %s mit ihr als Endreihe, auf der sicheren Seite\n",
             OLI_Line_Prefix, Length_Table(c));
}

void Finish_Plate_Bending_Groups(Plate_Bending &c, int groups, int kept, bool distributed_table)
{
  Plate_Bending_Results &r = c.res;
  if (!c.auto_groups) return;
  if (c.group_mode == 0) {
    *r.F_Governing = kept >= 0 ? r.F_Group[kept] : 0.0;
    *r.L_Eff_Governing = kept >= 0 ? r.L_Eff_Group[kept] : 0.0;
    *r.Governing_Rows = kept >= 0 ? r.Group_Last[kept] - r.Group_First[kept] + 1 : 0;
    Print_Plate_Bending_Governing(c);
    return;
  }
  *r.F_Governing = *r.L_Eff_Governing = 0.0;
  *r.Governing_Rows = 0;
  if (c.out && groups >= 1) Print_Group_Table(c, groups);
  if (c.group_mode == 1 && distributed_table && c.out) Print_Distributed(c);
}

void Reset_Plate_Bending_Results(const Plate_Bending_Results &res)
{
  *res.F_Governing = *res.L_Eff_Governing = 0.0;
  *res.Governing_Rows = 0;
  for (int i = 0; i < PLATE_BENDING_ROWS; ++i)
    res.F_Row[i] = res.L_Eff_Row[i] = res.L_Eff_Min[i] = res.Psi_F[i] = res.M_2[i] = res.M_Row[i] = 0.0;
  for (int g = 0; g < PLATE_BENDING_GROUPS; ++g) {
    res.L_Eff_Group[g] = res.F_Group[g] = 0.0;
    res.Group_First[g] = res.Group_Last[g] = -1;
  }
}

void Clear_Plate_Bending_Lengths(double *l_eff_min)
{
  for (int i = 0; i < PLATE_BENDING_ROWS; ++i)
    if (l_eff_min[i] > 1e9) l_eff_min[i] = 0.0;
}

void Report_Plate_Bending_Error(FILE *out, int messages, const char *box, const char *line)
{
  Show_Fastener_Message(messages, "%s", box);
  if (out) Printf_OLI(out, "%s", line);
}

int Check_Stiffener_Spacing(FILE *out, int messages, int j, double s, double t)
{
  if (s >= t + 0.001) return 0;
  char box[160], line[200];
  snprintf(box, sizeof box, "Abstand zwischen den Steifen pst,%d-%d = %.1lf mm " SYM_LE " %.1lf mm", j + 1, j + 2, s, t);
  snprintf(line, sizeof line, "%sAbstand zwischen den Steifen p" OLI_SUB "st,%d-%d" OLI_RST " = %.1lf mm " SYM_LE " t" OLI_SUB "st" OLI_RST " = %.1lf mm\n",
           OLI_Line_Prefix, j + 1, j + 2, s, t);
  Report_Plate_Bending_Error(out, messages, box, line);
  return 1;
}

int Check_Plate_Bending_Inner_Bolts(FILE *out, int messages, int n_sr, double w_2, double d_p)
{
  if (n_sr != 4 || !(d_p > w_2)) return 0;
  char box[200], line[260];
  snprintf(box, sizeof box, "Abstand zwischen Außen- und Innenschraube w2 = %.1lf mm < %.1lf mm", w_2, d_p);
  snprintf(line, sizeof line, "%sAbstand zwischen Außen- und Innenschraube w" OLI_SUB "2" OLI_RST " = %.1lf mm < d" OLI_SUB "p" OLI_RST " = %.1lf mm\n",
           OLI_Line_Prefix, w_2, d_p);
  Report_Plate_Bending_Error(out, messages, box, line);
  return 1;
}

int Check_Plate_Bending_Bolt_Spacings(FILE *out, int messages, int n, double *p, double d_p)
{
  const char *P = OLI_Line_Prefix;
  char box[200], line[260];
  int error = 0;
  for (int i = 0; i + 1 < n; ++i)
    if (d_p > p[i]) {
      snprintf(box, sizeof box, "Abstand zwischen den Schraubenreihen p%d-%d = %.1lf mm < %.1lf mm", i + 1, i + 2, p[i], d_p);
      snprintf(line, sizeof line, "%sAbstand zwischen den Schraubenreihen p" OLI_SUB "%d-%d" OLI_RST " = %.1lf mm < d" OLI_SUB "p" OLI_RST " = %.1lf mm\n", P,
               i + 1, i + 2, p[i], d_p);
      Report_Plate_Bending_Error(out, messages, box, line);
      error = 1;
    }
  for (int i = std::max(n - 1, 0); i < PLATE_BENDING_ROWS; ++i) p[i] = 0.0;
  return error;
}

void Normalise_Plate_Bending_Bolts(int n, int n_sr, int *counts, int *positions)
{
  for (int i = 0; i < PLATE_BENDING_ROWS; ++i) {
    if (i >= n) {
      counts[i] = n_sr;
      positions[i] = 0;
    } else if (n_sr == 2) {
      if (counts[i] > 0) counts[i] = 2;
      positions[i] = 0;
    } else if (counts[i] == 4) {
      positions[i] = 1;
    }
  }
}

void Print_Plate_Bending_Row_Count(FILE *out, int n, int n_g, int n_sr, int auto_groups, int group_mode)
{
  const char *P = OLI_Line_Prefix;
  Printf_OLI(out, "%sInsgesamt %d Schraubenreihen", P, n);
  if (n_sr == 2) Printf_OLI(out, ", davon maximal %d Schraubenreihen für die Gruppenbildung", n_g);
  Printf_OLI(out, "\n");
  if (!auto_groups) return;
  Printf_OLI(out, "%sSchraubengruppen automatisch bilden", P);
  if (n_sr == 4) Printf_OLI(out, " (nicht bei 4 Schrauben je Reihe)");
  Printf_OLI(out, ", Berücks. %s\n", group_mode == 0 ? "der maßgebenden Gruppe" : "aller Gruppen");
}

void Print_Plate_Bending_Spacings(FILE *out, int n, const double *p)
{
  if (n <= 1) return;
  const char *P = OLI_Line_Prefix;
  Printf_OLI(out, "%sAbstand der Schraubenreihen voneinander", P);
  for (int i = 0; i + 1 < std::min(n, PLATE_BENDING_ROWS); ++i) {
    if (i > 0 && i % 4 == 0) Printf_OLI(out, "\n%s", P);
    Printf_OLI(out, " p" OLI_SUB "%d-%d" OLI_RST " = %.1lf mm", i + 1, i + 2, p[i]);
  }
  Printf_OLI(out, "\n");
}

void Start_Plate_Bending(Plate_Bending &e, Gamma_M_Record &gamma, double gamma_M0, double gamma_M2, double gamma_M7, int n)
{
  Init_Gamma_M(&gamma);
  gamma.Gamma_M0 = gamma_M0;
  gamma.Gamma_M2 = gamma_M2;
  gamma.Gamma_M7 = gamma_M7;
  // Rows never computed keep this value and are cleared to 0 at the end.
  for (int k = 0; k < std::clamp(n, 0, PLATE_BENDING_ROWS); ++k) e.res.L_Eff_Min[k] = 1e10;
}
