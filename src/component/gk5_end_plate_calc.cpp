// Basic component 5, end plate in bending, compute (EN 1993-1-8 6.2.6.5 with Tables 6.2 and 6.6): the
// extended part as one bolt row, every row between the flanges alone and groups of adjacent rows, each
// through an equivalent T-stub; governing group or group resistances distributed over the rows.
#include <algorithm>
#include <cmath>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "component/bolt_rows_stiffener.h"
#include "component/component_names.h"
#include "component/gk5_end_plate.h"
#include "component/gk5_end_plate_levels.h"
#include "component/gk_family.h"
#include "component/gk5_plate_bending.h"
#include "component/tstub.h"
#include "material/gamma_m.h"

namespace {

// Factor from a weld throat a to the distance taken off for a fillet weld, so a = 5 mm takes off
// about 5.7 mm.
constexpr double LEG = 1.1313708498984762;   // 0.8 sqrt2

const Plate_Bending_Texts End_Plate_Texts{"Stirnblechs", GK5_ROW_SYMBOL, "ep", "t,ep", "%.2lf kN"};

// Working state of one calculation, built on the caller's record, which holds both input and
// results. The T-stub in e keeps a pointer to gamma, so this object has to outlive every T-stub
// call. r0 is the index of the first row between the flanges: 1 when row 0 is calculated as the
// extended part, otherwise 0.
struct Calc {
  GK5_End_Plate_Record &r;
  Plate_Bending e{};
  Gamma_M_Record gamma;
  double d_0 = 0, c_f = 0;
  int ih2 = -1, n_grp = 0, r0 = 0;
  bool groups_allowed = true;
  explicit Calc(GK5_End_Plate_Record &rec) : r(rec) {}
  // Level 0 still prints the compact results; level 1 adds headings and the T-stub steps, level 2
  // the intermediate distances.
  bool Printing() const { return e.out && e.level >= 1; }
  bool Detailed() const { return e.out && e.level >= 2; }
};

// Returns the failure code, so callers can warn and leave in one statement.
int Fail_Leff(Calc &c)
{
  Print_TStub_Leff_Warning(c.e.out);
  return 1;
}

// Sets what both parts of the plate have in common. It runs once for the extended part and again
// before the inner rows, and it initialises the T-stub first, so values that belong to one part
// must be set after this call.
void Set_Common_TStub(Calc &c, int part)
{
  TStub_Record &T = c.e.T;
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

// The extended part, one bolt row above the tension flange (EN 1993-1-8 Table 6.6).
int Calc_Extended_Part(Calc &c)
{
  GK5_End_Plate_Record &r = c.r;
  TStub_Record &T = c.e.T;
  const char *P = OLI_Line_Prefix;
  if (c.Printing()) {
    Printf_OLI(c.e.out, "%s" OLI_HEAD "Überstehender Teil des Stirnblechs\n", P);
    Printf_OLI(c.e.out, "%s" OLI_SMALL "Im überstehenden Teil des Stirnblechs wird nur eine Schraubenreihe (n" OLI_SUB "b" OLI_RST OLI_SMALL " = 1) betrachtet", P);
    if (r.N_SR == 4) Printf_OLI(c.e.out, " (%d Schrauben je Reihe)", r.Bolts_Per_Row[0]);
    Printf_OLI(c.e.out, ".\n");
  }
  Set_Common_TStub(c, TSTUB_PART_EXTENDED);
  T.Flange.L = c.e.b;
  T.IH2 = 0;
  T.Stiffener.T = r.T_FB;
  T.Stiffener.L = std::min(r.B_FB, c.e.b);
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
    T.E = c.e.e_2;
  } else {
    T.W = 0.0;
    // For a row without four bolts in a four-bolt joint, position 1 is the inner pair, which lies
    // W_2 further from the plate edge: e_2 = 40 and W_2 = 60 give E = 100 mm.
    T.E = c.e.e_2 + (r.N_SR == 4 && r.Bolt_Position[0] == 1 ? r.W_2 : 0.0);
  }
  // Clear distance from the bolt axis to the toe of the flange weld. With H_PU = 80, E_1 = 35 and
  // a flange weld of 6 mm it is 80 - 35 - 6.8 = 38.2 mm; zero or less would put the bolt in the
  // weld, and the calculation stops.
  const double m_x = r.H_PU - r.E_1 - c.c_f;
  if (c.Detailed()) Printf_OLI(c.e.out, "%sAbstand der Schraubenachse vom Trägerflansch m" OLI_SUB "1" OLI_RST " = %.1lf mm\n", P, m_x);
  if (m_x < 0.001) return Fail_Leff(c);
  r.M_Row[0] = m_x;
  T.M1 = m_x;
  T.B_P = c.e.b;
  T.B_St = std::min(r.B_FB, c.e.b);
  T.A_St = r.A_F;
  if (Check_TStub_Four_Bolt_Rules(&T, TSTUB_PART_EXTENDED, c.e.d_p, c.e.out, 0)) return Fail_Leff(c);
  Calc_TStub_Effective_Lengths(&T, TSTUB_PART_EXTENDED, c.e.d_p, c.e.out, c.e.level, 0);
  if (T.L_Eff_1 < 0.001 || T.L_Eff_2 < 0.001) return Fail_Leff(c);
  // The entry starts at 1e10, so the first computed length always replaces it.
  r.L_Eff_Min[0] = std::min({r.L_Eff_Min[0], T.L_Eff_1, T.L_Eff_2});
  T.E_Min = Check_TStub_Distance_E(TSTUB_PART_EXTENDED, c.e.b, r.B_FC, T.E, r.E_1, c.e.out, 0);
  if (T.E_Min < 0.001) return Fail_Leff(c);
  T.M = T.M_Mode = m_x;
  // The extended row and the first row below the flange form one T-stub only when they correspond.
  if (r.H_PU > r.E_1 + 0.01) {
    // a and b are the distances of the rows above and below to the nearer face of the flange. With
    // a = 45, a pitch of 100 and a 15 mm flange, b = 40. Without a second row, the plate length
    // stands in for b.
    const double a = r.H_PU - r.E_1;
    const double b = r.N < 2 ? r.End_Plate.L : r.P[0] - a - r.T_FB;
    const double e_a = T.E + (r.N_SR == 4 && r.Bolts_Per_Row[0] == 2 && r.Bolt_Position[0] == 1 ? r.W_2 : 0.0);
    const double e_b = T.E + (r.N_SR == 4 && r.N > 1 && r.Bolts_Per_Row[1] == 2 && r.Bolt_Position[1] == 1 ? r.W_2 : 0.0);
    // The rows correspond while b is at most 2a and their edge distances differ by no more than a
    // quarter of e_a. For a = 45 and b = 40 the difference of 5 passes.
    if (a < std::fabs(b - a) || std::fabs(e_b - e_a) > 0.25 * e_a) {
      if (r.Corresponding_Row_Check) {
        T.L_Stub_Flag = 1;
      } else if (c.e.out) {
        const bool by_distance = std::fabs(b - a) > 0.5 * a;
        Printf_OLI(c.e.out, "%sT-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (%.2lf > %.2lf) %s\n", P,
                   by_distance ? std::fabs(b - a) : std::fabs(e_b - e_a), by_distance ? a : 0.25 * e_a, Get_OLI_Mark_Red_Alert());
      }
    }
  }
  if (Calc_TStub(&T, c.e.out, c.e.level, 1)) {
    Print_TStub_Resistance_Warning(c.e.out);
    return 1;
  }
  r.F_Row[0] = T.F_T_Rd;
  r.L_Eff_Row[0] = T.L_Eff_Used;
  r.Psi_F[0] = T.Psi_F;
  if (c.e.out) {
    Printf_OLI(c.e.out, "%s%sTragfähigkeit%s eines Stirnblechs mit Biegung (Überstand)\n", P, c.Detailed() ? OLI_HEAD : "",
               T.L_Eff_Used > 0.001 ? " und effektive Länge" : "");
    Add_OLI_Para_Indent(0.3);
    Printf_OLI(c.e.out, "%sF" OLI_SUB "t,ep,Rd,%d" OLI_RST " = %.2lf kN", P, 1, T.F_T_Rd * 0.001);
    if (T.L_Eff_Used > 0.001) Printf_OLI(c.e.out, ",  l" OLI_SUB "eff,%d" OLI_RST " = %.1lf mm", 1, T.L_Eff_Used);
    Printf_OLI(c.e.out, "\n");
    if (c.e.level == 0) Print_TStub_Terms(c.e.out, Get_TStub_Terms());
    Add_OLI_Para_Indent(-0.3);
  }
  // An insufficient resistance only marks the status. The return value stays 0, so the rows
  // between the flanges are still calculated.
  if (Print_GK_Resistance_Status(c.e.out, T.F_T_Rd)) c.e.status = 1;
  return 0;
}


// The part between the flanges: the engine's geometry and the effective number of rows.
void Begin_Inner_Part(Calc &c)
{
  GK5_End_Plate_Record &r = c.r;
  Plate_Bending &e = c.e;
  const char *P = OLI_Line_Prefix;
  if (c.Printing()) Printf_OLI(e.out, "%s" OLI_HEAD "Teil des Stirnblechs zwischen den Trägerflanschen\n", P);
  const GK5_Levels count = Build_GK5_Levels(&r, GK5_LEVELS_ROW_COUNT);
  // May change n_eff through the pointer, which is why n_grp is derived again below instead of
  // keeping the value from Run.
  Calc_Bolt_Row_Positions(&e.n_eff, r.P, r.E_1, count.L, count.s, count.c, count.t, count.a, e.d_p);
  if (e.n_eff < r.N && c.Printing()) {
    Printf_OLI(e.out, "%swirksame Anzahl Schraubenreihen n = %d\n", P, e.n_eff);
    Add_OLI_Para_Space(0.3);
  }
  c.n_grp = std::min(e.n_eff, r.N_G);
  Set_Common_TStub(c, TSTUB_PART_END_PLATE);
  e.T.IH2 = c.ih2;
  e.T.Stiffener.T = r.T_WB;
  e.part = TSTUB_PART_END_PLATE;
  e.b_other = r.B_FC;
  e.t_w = r.T_WB;
  e.b_st = r.B_FB;
  e.a_st = r.A_W;
  // With a free lower edge, the engine measures the last row's end distance from bottom_edge, the
  // plate length.
  e.bottom_free = r.Free_Edge;
  e.bottom_edge = r.End_Plate.L;
  if (c.Printing()) {
    Printf_OLI(e.out, "%s" OLI_HEAD "Äquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n", P);
    Printf_OLI(e.out, "%s" OLI_SMALL "hier: Anzahl Schraubenreihen n" OLI_SUB "b" OLI_RST OLI_SMALL " = 1\n", P);
  }
}

// Steps 9 to 12: groups of the rows r0+1 .. n_grp; with an intermediate stiffener only the rows
// above it (EN 1993-1-8 6.2.6.5: the stiffener separates the T-stubs).
int Calc_Groups(Calc &c)
{
  GK5_End_Plate_Record &r = c.r;
  int last = c.n_grp - 1;
  if (r.Stiffener) {
    // Stiffener axis from the tension edge, on the same axis as e.x. H_PU = 80, T_FB = 15 and P_ST
    // = 200 give 287.5; with rows at 35, 135, 215 and 295 and r0 = 1, j becomes 3 and the groups
    // end at index 2.
    const double y_st = r.H_PU + r.T_FB / 2.0 + r.P_ST;
    // Stays at n_grp when no row lies beyond the stiffener, so last keeps its full range.
    int j = c.n_grp;
    for (int k = c.r0; k < c.n_grp; ++k)
      if (c.e.x[k] > y_st) {
        j = k;
        break;
      }
    // No row lies between the flange and the stiffener, so there is nothing to group. In group
    // mode 0 the governing line is still printed.
    if (j == c.r0 && r.Auto_Groups) {
      if (r.Group_Mode == 0) Print_Plate_Bending_Governing(c.e);
      return 0;
    }
    last = j - 1;
  }
  int groups = 0, kept = -1;
  if (Calc_Plate_Bending_Groups(c.e, c.r0, last, "", &groups, &kept)) return 1;
  Finish_Plate_Bending_Groups(c.e, groups, kept, c.r0 + 1 < c.n_grp);
  return 0;
}

// Fixes the row positions, plate width and stiffening levels first, since both parts read them,
// then calculates the extended row, the single inner rows and finally their groups. Returns 1 as
// soon as a step fails; results stored up to then remain in the record.
int Run(Calc &c)
{
  GK5_End_Plate_Record &r = c.r;
  Plate_Bending &e = c.e;
  if (r.N_SR == 4) {
    Print_TStub_Method_Ref(r.Four_Bolt_Method, c.ih2, e.out, e.level);
    // Four-bolt joints form groups under method 2 only; under other methods the rows count singly.
    c.groups_allowed = r.Four_Bolt_Method == 2;
  }
  const int n = std::clamp(r.N, 0, GK5_MAX_ROWS);
  Calc_Prefix_Sums(n, e.x, r.E_1, r.P);
  e.n_eff = n;
  // Rows beyond the outer face of the far beam flange do not count. Positions ascend, so the
  // remaining rows are the first n_eff.
  for (int k = 0; k < n; ++k)
    if (e.x[k] > r.H_PU + r.H_B) --e.n_eff;
  c.n_grp = std::min(e.n_eff, r.N_G);
  e.b = r.End_Plate.B;
  e.e_2 = r.E_2;
  // A beam flange narrower than the bolt gauge: the plate acts only over the flange width plus the welds.
  if (r.N_SR == 2 && r.B_FB > 0.1) {
    // Overhang of the beam flange beyond the bolt axis on each side, negative when the bolts sit
    // outside the flange: B = 200, E_2 = 40 and B_FB = 110 give (110 - 120) / 2 = -5 mm.
    const double delta = (r.B_FB - (r.End_Plate.B - 2.0 * r.E_2)) / 2.0;
    if (delta < -0.001) {
      const bool edge_ok = r.E_2 + (r.B_FB - r.End_Plate.B) / 2.0 > 1.2 * c.d_0 - 0.001;
      if (c.Printing())
        Printf_OLI(e.out, "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt " SYM_DELTA "e" OLI_SUB "2" OLI_RST " = %.1lf mm < 0.\n",
                   OLI_Line_Prefix, delta);
      if (edge_ok) {
        e.b = r.B_FB + 2.0 * c.c_f;
        e.e_2 = r.E_2 + (r.B_FB - r.End_Plate.B) / 2.0;
        if (c.Printing())
          Printf_OLI(e.out, "%s " SYM_ARROW " reduz. Stirnblechbreite b" OLI_SUB "p" OLI_RST " = b" OLI_SUB "b" OLI_RST " + 2%sa" OLI_SUB "f" OLI_RST " = %.1lf mm\n",
                     OLI_Line_Prefix, OLI_Times_Sign, e.b);
      } else if (c.Printing()) {
        Printf_OLI(e.out, "%sDie Gültigkeit des Verfahrens ist nicht gewährleistet %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
      }
    }
  }
  const GK5_Levels m2 = Build_GK5_Levels(&r, GK5_LEVELS_M2);
  e.L = m2.L;
  for (int j = 0; j < m2.L; ++j) e.z[j] = m2.z[j];
  // The levels are given relative to the first row; adding E_1 moves them to the tension edge,
  // where e.x starts, so rows and levels can be compared.
  Calc_Prefix_Sums(m2.L, e.y, m2.c + std::max(r.E_1, 0.0), m2.s);
  bool inner_part = e.n_eff > 0;
  if (r.H_PU > r.E_1) {
    c.r0 = 1;
    // A negative selector takes every row and 0 this row alone. An extended row without bolts is
    // skipped, but r0 stays 1, so the inner part does not pick it up.
    if (r.Bolts_Per_Row[0] >= 1 && r.Row_Selector <= 0 && Calc_Extended_Part(c)) return 1;
    inner_part = e.n_eff > 1 && r.Row_Selector != 0;
  }
  if (!inner_part) return 0;
  Begin_Inner_Part(c);
  if (Calc_Plate_Bending_Rows(e, c.r0)) return 1;
  Print_Plate_Bending_Row_Table(e, c.r0, c.r0 > 0 && e.level == 0 ? "weitere " : "");
  r.F_Governing = 0.0;
  // A group needs at least two rows from r0 on within n_grp; otherwise the governing force stays
  // at the zero set above.
  if (c.r0 + 2 <= c.n_grp && c.groups_allowed && Calc_Groups(c)) return 1;
  return 0;
}

}  // namespace

// Returns 1 for a null record, a failed step or a resistance that sets the status, and 0
// otherwise. A null out calculates without printing.
int Calc_GK5_End_Plate(GK5_End_Plate_Record *rec, FILE *out, int level)
{
  if (!rec) return 1;
  Calc c(*rec);
  GK5_End_Plate_Record &r = *rec;
  if (r.N_SR == 4 && r.Four_Bolt_Method == 1) c.ih2 = r.E_1 > r.H_PU ? 1 : 0;
  Clear_GK5_End_Plate(rec);
  Plate_Bending &e = c.e;
  e.out = out;
  e.level = level;
  e.texts = End_Plate_Texts;
  e.res = Get_GK5_Results(rec);
  // Needs e.res in place, because it writes the 1e10 start values of the minimum lengths through
  // it.
  Start_Plate_Bending(e, c.gamma, r.Gamma_M0, r.Gamma_M2, r.Gamma_M7, r.N);
  e.n_sr = r.N_SR;
  e.four_bolt_method = r.Four_Bolt_Method;
  e.auto_groups = r.Auto_Groups;
  e.group_mode = r.Group_Mode;
  e.row_selector = r.Row_Selector;
  e.distance_mode = r.Distance_Check_Mode;
  e.bolts_per_row = r.Bolts_Per_Row;
  e.bolt_position = r.Bolt_Position;
  e.p = r.P;
  e.w_2 = r.W_2;
  e.d_p = r.Bolt.D_P;
  e.c_w = LEG * r.A_W;
  c.d_0 = r.Bolt.D + r.Bolt.Delta_D;
  c.c_f = LEG * r.A_F;
  const int failed = Run(c);
  // Runs after a failure too, so that no 1e10 start value is left in the record as a length.
  Clear_Plate_Bending_Lengths(r.L_Eff_Min);
  return failed ? 1 : e.status;
}
