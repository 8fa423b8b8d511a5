// Partial-force items of the plate lines for the plastic limit-state check: each line's share of
// the unit shear forces, of the unit warping torque and of the torsion, at the centroid of its
// material; arcs split into pieces; the table corrected to carry exactly the unit forces.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/zeb_mem.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_plastic.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Without a shear centre record both coordinates are 0, so moments and warping then refer to the
// origin.
double Shear_Centre(int k) { return DWQB_Model.Shear_Centre ? DWQB_Model.Shear_Centre->V[k] : 0.0; }

// Splits an arc into k equal pieces along its local x from -1 to 1. It takes shares of values
// already stored in the item, so these must be filled first. Lines with N_Sub below 2, and arcs
// that round to one piece, keep no list and are summed as a whole.
void Fill_Pieces(const DWQB_Line_Record* line, DWQB_Partial_Force_Item* item) {
  const DWQB_Line_Geometry_Record& g = line->Geometry;
  if (g.N_Sub < 2) return;
  // Adding 0.5 before the cast rounds to the nearest count: a half angle of π/4 gives 4 pieces,
  // one of π/2 gives 8.
  int k = static_cast<int>(std::fabs(g.Alpha) * 16 / PI + 0.5);  // one piece per π/16 of the half angle
  if (k <= 1) return;
  // Header and items share one block, so a single free releases both and Items must never be freed
  // by itself.
  size_t bytes = sizeof(DWQB_Partial_Force_List) + k * sizeof(DWQB_Partial_Force_Item);
  auto* list = static_cast<DWQB_Partial_Force_List*>(Malloc_ZEB_Mem(__FILE__, __LINE__, "pieces", bytes));
  if (!list) return;
  list->Items = reinterpret_cast<DWQB_Partial_Force_Item*>(list + 1);
  list->Count = list->Capacity = k;
  double q_t = line->Values->Q_T;
  for (int j = 0; j < k; ++j) {
    DWQB_Partial_Force_Item& p = list->Items[j];
    // The block comes from malloc, so each piece is cleared before its fields are set; fields not
    // assigned below stay 0.
    p = DWQB_Partial_Force_Item{};
    double x0 = -1 + 2.0 * j / k, x1 = -1 + 2.0 * (j + 1) / k, xm = (x0 + x1) / 2;
    double a0, sy0, sz0, a1, sy1, sz1;
    Calc_DWQB_Line_Strip_Values(line, x0, &a0, &sy0, &sz0, nullptr, nullptr, nullptr);
    Calc_DWQB_Line_Strip_Values(line, x1, &a1, &sy1, &sz1, nullptr, nullptr, nullptr);
    // The strip values are taken at both piece ends, so their differences are the area and first
    // moments of the piece and the quotient is its centroid. For k = 4 the first piece runs from x
    // = -1 to -0.5. A piece without area keeps the centroid (0, 0).
    if (a1 - a0 > 0) p.Y = (sy1 - sy0) / (a1 - a0), p.Z = (sz1 - sz0) / (a1 - a0);
    p.Line_Id = item->Line_Id, p.Kind = item->Kind;
    p.Angle = g.Chord_Angle - g.Alpha * xm;
    p.Area = item->Area / k, p.Length = item->Length / k;
    p.V_Y1 = item->V_Y1 / k, p.V_Y2 = item->V_Y2 / k, p.V_Z1 = item->V_Z1 / k, p.V_Z2 = item->V_Z2 / k;
    p.V_Y3 = item->V_Y3 / k, p.V_Z3 = item->V_Z3 / k;
    // The constant flow Q_T follows the tangent at the middle of the piece, so this pair is
    // computed from the angle of each piece and not as a k-th of the item's force.
    p.V_Y4 = g.Length / k * q_t * std::cos(p.Angle), p.V_Z4 = g.Length / k * q_t * std::sin(p.Angle);
    p.Mean_T = item->Mean_T;
    // Reciprocals grow when the area is divided: 1 / (A / k) = k / A.
    p.Inv_Area_1 = item->Inv_Area_1 * k, p.Inv_Area_2 = item->Inv_Area_2 * k;
    p.Torsion_Factor = item->Torsion_Factor * k;
    double w[5] = {0, 0, 0, 0, 0};
    Get_DWQB_Warping_Coefficients(line, 2, w, xm, 0, 0, 0);
    p.Omega = w[0];
  }
  item->Pieces = list;
}

// Spreads a correction by area: with coefficients of gap / total area, the additions over all
// items add up to the gap.
void Correct(DWQB_Partial_Force_Item& i, double c1, double c2, double c3, double c4) {
  i.V_Y1 += c1 * i.Area, i.V_Y2 += c2 * i.Area, i.V_Z1 += c3 * i.Area, i.V_Z2 += c4 * i.Area;
}

// Starts from zero each time, so it can be repeated after the forces have been corrected.
void Sum_Table(DWQB_Partial_Force_Table* t) {
  t->Sums = DWQB_Part_Force_Sums{};
  t->Area_Sum = 0;
  for (int i = 0; i < t->Count; ++i) Sum_DWQB_Part_Forces(&t->Sums, &t->Area_Sum, &t->Items[i], t->Y_R, t->Z_R);
}

}  // namespace

// Adds the four force pairs and their moments about (y_r, z_r). An item with pieces is represented
// by them alone, so nothing is counted twice. The area goes to scalar, which may be null.
int Sum_DWQB_Part_Forces(DWQB_Part_Force_Sums* s, double* scalar, const DWQB_Partial_Force_Item* item, double y_r,
                         double z_r) {
  if (!s || !item) return 0;
  if (item->Pieces && item->Pieces->Count > 0) {
    for (int i = 0; i < item->Pieces->Count; ++i) Sum_DWQB_Part_Forces(s, scalar, &item->Pieces->Items[i], y_r, z_r);
    return 1;
  }
  double dy = item->Y - y_r, dz = item->Z - z_r;
  const double vy[4] = {item->V_Y1, item->V_Y2, item->V_Y3, item->V_Y4};
  const double vz[4] = {item->V_Z1, item->V_Z2, item->V_Z3, item->V_Z4};
  for (int k = 0; k < 4; ++k) {
    s->V_Y[k] += vy[k], s->V_Z[k] += vz[k];
    // Moment is dy·V_z - dz·V_y: with dy = 3, dz = 0 and V_z = 0.5 it grows by 1.5.
    s->M[k] += dy * vz[k] - dz * vy[k];
  }
  s->M[3] += item->M_Own;
  if (scalar) *scalar += item->Area;
  return 1;
}

// Expects a cleared item: fields are skipped when the line has no values, no area or no thickness,
// and must then already be 0.
int Init_DWQB_Partial_Force_Item(const DWQB_Line_Record* line, DWQB_Partial_Force_Item* item) {
  const DWQB_Line_Values_Record* v = line->Values;
  const DWQB_Line_Geometry_Record& g = line->Geometry;
  item->Line_Id = line->Id;
  item->Kind = line->Kind;
  item->Angle = g.Chord_Angle;
  item->Length = g.Length;
  if (!v) return 1;
  DWQB_Part_Values_Record pv{};
  Calc_DWQB_Outline_Values(&v->V.Sums, &pv);
  item->Y = pv.V[1], item->Z = pv.V[2];
  item->V_Y1 = v->V.Q_Y_Dy, item->V_Y2 = v->V.Q_Z_Dy, item->V_Z1 = v->V.Q_Y_Dz, item->V_Z2 = v->V.Q_Z_Dz;
  item->V_Y3 = v->V.Q_W_Dy, item->V_Z3 = v->V.Q_W_Dz;
  const DWQB_Result_Group_Record* root = DWQB_Model.Root;
  double torsion = root ? root->V.Torsion + root->V.Torsion_Cells : 0;
  item->M_Own = torsion != 0 ? v->V.Torsion / torsion : 0;
  item->V_Y4 = g.Length * v->Q_T * g.U_Y, item->V_Z4 = g.Length * v->Q_T * g.U_Z;
  double A = v->V.Sums.S[0];
  item->Area = A;
  if (A > 0) item->Inv_Area_1 = item->Inv_Area_2 = 1 / A;
  double t_m = 2 * g.Half_T_Mean;
  if (t_m > 0) {
    // b is the smaller side of a rectangle of area A with one side t_m. Since b² cannot exceed A,
    // d is positive for any positive area. For t_m = 1 and A = 10, b = 1, d = 19 and the factor is
    // 4 / 19.
    double b = std::min(t_m, A / t_m), d = b * (2 * A - b * b);
    if (d > 0) item->Torsion_Factor = 4 / d;
  }
  const double* gl = v->V.Gross;
  if (gl[0] > 0) {
    const double* gr = root ? root->V.Gross : nullptr;
    double inv_r = gr && gr[0] != 0 ? 1 / gr[0] : 0;
    // Mean warping ordinate of the line, moved to the shear centre as pole, with distances
    // measured from the root's centroid. A line centroid 2 further in y, z_M = 3, y_M = 0 and a
    // mean of 1 give 2 · 3 + 1 = 7.
    double y_M = Shear_Centre(0), z_M = Shear_Centre(1);
    item->Omega = (gl[1] / gl[0] - (gr ? gr[1] : 0) * inv_r) * z_M + ((gr ? gr[2] : 0) * inv_r - gl[2] / gl[0]) * y_M +
                  v->V.Warp[0] / gl[0];
  }
  item->Mean_T = g.Length > 0 ? A / g.Length : 0;
  // Stays last, because the pieces divide the area, forces and factors set above.
  if (g.N_Sub >= 2) Fill_Pieces(line, item);
  return 1;
}

// Clearing overwrites the Pieces pointer without freeing it, so a used item must release its
// pieces beforehand.
int Init_DWQB_Partial_Force_Item_Cleared(const DWQB_Line_Record* line, DWQB_Partial_Force_Item* item) {
  if (!line || !item) return 0;
  *item = DWQB_Partial_Force_Item{};
  return Init_DWQB_Partial_Force_Item(line, item);
}

// An entry without a line is skipped as success; a missing or full table returns 0.
int Add_DWQB_Partial_Force_Item_Cb(DWQB_Shear_Group_Entry* entry, void* context) {
  auto* t = static_cast<DWQB_Partial_Force_Table*>(context);
  if (!entry || !entry->Line) return 1;
  if (!t || !t->Items || t->Count >= t->Capacity) return 0;
  if (!Init_DWQB_Partial_Force_Item_Cleared(entry->Line, &t->Items[t->Count])) return 0;
  ++t->Count;
  return 1;
}

// Corrects only the pieces; the caller corrects the item itself. As each piece holds A / k, the
// pieces together receive the same correction as their item.
void Correct_DWQB_Partial_Force_Pieces(DWQB_Partial_Force_Item* item, double y_r, double z_r, double c1, double c2,
                                       double c3, double c4) {
  if (!item || !item->Pieces) return;
  for (int i = 0; i < item->Pieces->Count; ++i) {
    DWQB_Partial_Force_Item& p = item->Pieces->Items[i];
    Correct_DWQB_Partial_Force_Pieces(&p, y_r, z_r, c1, c2, c3, c4);
    Correct(p, c1, c2, c3, c4);
  }
}

void Free_DWQB_Partial_Force_Pieces(DWQB_Partial_Force_Item* item) {
  if (!item || !item->Pieces) return;
  for (int i = 0; i < item->Pieces->Count; ++i) Free_DWQB_Partial_Force_Pieces(&item->Pieces->Items[i]);
  Free_ZEB_Mem(__FILE__, __LINE__, "pieces", item->Pieces);
  item->Pieces = nullptr;
}

// Items lie in the same block as the table. Pieces are separate blocks and are released first, for
// the items below Count.
void Free_DWQB_Partial_Force_Table(DWQB_Partial_Force_Table* table) {
  if (!table) return;
  for (int i = 0; i < table->Count; ++i) Free_DWQB_Partial_Force_Pieces(&table->Items[i]);
  Free_ZEB_Mem(__FILE__, __LINE__, "table", table);
}

// Counts the lines, then reuses the caller's table if its capacity suffices or replaces it. After
// a failed allocation *table is null; after a failed walk it still holds the items added so far
// and stays owned by the caller.
int Build_DWQB_Partial_Force_Table(DWQB_Partial_Force_Table** table, int minimum) {
  if (!table) return 0;
  int lines = 0;
  DWQB_Tree_Visitor v{};
  v.pair_visit = Count_DWQB_Group_Entries;
  v.pair_context = &lines;
  Walk_DWQB_Part_Tree(&v);
  int needed = std::max(lines, minimum);
  DWQB_Partial_Force_Table* t = *table;
  if (t) {
    // Refilling overwrites the items, so their old pieces have to go first.
    for (int i = 0; i < t->Count; ++i) Free_DWQB_Partial_Force_Pieces(&t->Items[i]);
    t->Count = 0;
  }
  if (!t || t->Capacity < needed) {
    Free_DWQB_Partial_Force_Table(t);
    size_t bytes = sizeof(DWQB_Partial_Force_Table) + std::max(needed, 1) * sizeof(DWQB_Partial_Force_Item);
    t = static_cast<DWQB_Partial_Force_Table*>(Calloc_ZEB_Mem(__FILE__, __LINE__, "table", 1, bytes));
    *table = t;
    if (!t) return 0;
    t->Items = reinterpret_cast<DWQB_Partial_Force_Item*>(t + 1);
    t->Capacity = needed;
  }
  t->Count = 0;
  v = DWQB_Tree_Visitor{};
  v.pair_visit = Add_DWQB_Partial_Force_Item_Cb;
  v.pair_context = t;
  if (!Walk_DWQB_Part_Tree(&v)) return 0;
  t->Cell_Count = DWQB_Exchange.Cell_Count;
  t->Y_R = Shear_Centre(0), t->Z_R = Shear_Centre(1);
  Sum_Table(t);
  const DWQB_Part_Force_Sums& s = t->Sums;
  double A = t->Area_Sum;
  if (A > 0 && (std::fabs(1 - s.V_Y[0]) > 1e-5 || std::fabs(1 - s.V_Z[1]) > 1e-5 || std::fabs(s.V_Y[1]) > 1e-5 ||
                std::fabs(s.V_Z[0]) > 1e-5)) {
    // Each coefficient is the missing force per unit area. A V_Y[0] sum of 0.98 with A = 40 gives
    // c1 = 0.0005, so a line of area 10 gains 0.005 and the table gains 0.02.
    double c1 = (1 - s.V_Y[0]) / A, c2 = -s.V_Y[1] / A, c3 = -s.V_Z[0] / A, c4 = (1 - s.V_Z[1]) / A;
    for (int i = 0; i < t->Count; ++i) {
      Correct_DWQB_Partial_Force_Pieces(&t->Items[i], t->Y_R, t->Z_R, c1, c2, c3, c4);
      Correct(t->Items[i], c1, c2, c3, c4);
    }
    // The corrections change the moments as well as the forces, so both are summed again.
    Sum_Table(t);
  }
  return 1;
}

int Sort_DWQB_Partial_Force_Table(DWQB_Partial_Force_Table* table) {
  if (!table) return 0;
  // Line_Id is the first member: the int comparison of the part tree orders the items.
  std::qsort(table->Items, table->Count, sizeof(DWQB_Partial_Force_Item), Compare_DWQB_Ints);
  return table->Count;
}
