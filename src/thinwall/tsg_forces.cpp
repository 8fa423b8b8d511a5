// Partial-section forces: the shear forces and the St-Venant torsion share of every plate part
// for given V_y, V_z, T_t and T_w, the shear stress each part needs under plastic interaction
// and its utilisation, with the equilibrium residuals of the distribution.
#include <algorithm>
#include <cmath>

#include "base/zeb_mem.h"
#include "thinwall/plo.h"

namespace {

// Distributes the section's shear and torsion over its plate parts and measures how well the
// result balances the applied forces. Calc_TSG_Forces counts the parts, fetches each through
// Get_TSG_Part and lets Calc_TSG_Part_Forces evaluate it, then sums the residuals and the largest
// utilisation. Parts may be split into nested pieces; the counting and finding functions must
// agree on what a leaf is, because a running leaf number links them.
const DWQB_Partial_Force_Item* Leaf_Of_Vector(const DWQB_Partial_Force_Table* parts, int index, int* entry,
                                              int* position) {
  int acc = 0;
  for (int e = 0; e < parts->Count; ++e) {
    const DWQB_Partial_Force_Item& p = parts->Items[e];
    int leaves = Count_TSG_Leaves(p.Pieces);
    if (index < acc + leaves) {
      int before = 0;
      const DWQB_Partial_Force_Item* leaf = Find_TSG_Leaf_In_Part(&p, index - acc, &before);
      if (entry) *entry = e;
      // Position is -1 for an unsplit part, 0 for a single piece, otherwise the leaf number within
      // this entry.
      if (position) *position = !p.Pieces ? -1 : (p.Pieces->Count == 1 ? 0 : index - acc);
      return leaf;
    }
    acc += leaves;
  }
  if (position) *position = -1;
  return nullptr;
}

}  // namespace

int Calc_TSG_Part_Forces(const Plastic_Force_Record* f, const DWQB_Partial_Force_Item* c, double f_y,
                         TSG_Part_Forces* out) {
  // A null argument returns 0 and leaves the output untouched.
  if (!f || !c || !out) return 0;
  *out = TSG_Part_Forces{};
  out->Line_Id = c->Line_Id;
  out->Y = c->Y, out->Z = c->Z, out->Angle = c->Angle;
  // The coefficients are part forces per unit V_y, V_z, T_w and T_t, superposed here.
  out->F_y = c->V_Y1 * f->V_y + c->V_Y2 * f->V_z + c->V_Y3 * f->T_w + c->V_Y4 * f->T_t;
  out->F_z = c->V_Z1 * f->V_y + c->V_Z2 * f->V_z + c->V_Z3 * f->T_w + c->V_Z4 * f->T_t;
  out->M_t = c->M_Own * f->T_t;
  double t_y = out->F_y * c->Inv_Area_1, t_z = out->F_z * c->Inv_Area_2;
  // Half the torsion stress term, which is the positive root's offset below. With a shear stress
  // of 3 and t_T = 4, Tau is 4 + 5 = 9, and 1/9 + 8/9 = 1 satisfies the condition.
  double t_T = 0.5 * c->Torsion_Factor * std::fabs(out->M_t);
  // τ with (τ_V/τ)² + 2 τ_T/τ = 1: shear and torsion stress blocks of the plastic plate.
  out->Tau = t_T + std::sqrt(t_y * t_y + t_z * t_z + t_T * t_T);
  // Shear yield is f_y divided by the root of 3: Tau = 10 and f_y = 20 give 0.866. With f_y = 0
  // Eta keeps the 0 from the reset.
  if (f_y != 0) out->Eta = out->Tau * 1.7320508075688772 / f_y;
  return 1;
}

int Calc_TSG_Part_Forces_Of(const Plastic_Force_Record* forces, const DWQB_Partial_Force_Item* part, double f_y,
                            TSG_Part_Forces* out) {
  return Calc_TSG_Part_Forces(forces, part, f_y, out);
}

int Count_TSG_Leaves(const DWQB_Partial_Force_List* sub) {
  // A missing list or one with fewer than two pieces counts as one leaf, the part itself. Three
  // pieces, one of them split in two, count as 4.
  if (!sub || sub->Count < 2) return 1;
  int n = 0;
  for (int i = 0; i < sub->Count; ++i) n += Count_TSG_Leaves(sub->Items[i].Pieces);
  return n;
}

int Count_TSG_Parts(const DWQB_Partial_Force_Table* parts, int leaves) {
  if (!parts) return 0;
  if (!leaves) return parts->Count;
  int n = 0;
  for (int i = 0; i < parts->Count; ++i) n += Count_TSG_Leaves(parts->Items[i].Pieces);
  return n;
}

const DWQB_Partial_Force_Item* Find_TSG_Leaf_In_Part(const DWQB_Partial_Force_Item* part, int k, int* before) {
  if (before) *before = 0;
  // Applies the same rule as Count_TSG_Leaves, so the numbers line up; a k beyond the last leaf
  // returns the part itself.
  if (!part || !part->Pieces || part->Pieces->Count < 2 || k >= Count_TSG_Leaves(part->Pieces)) return part;
  int acc = 0;
  for (int i = 0; i < part->Pieces->Count; ++i) {
    const DWQB_Partial_Force_Item* sub = &part->Pieces->Items[i];
    int n = Count_TSG_Leaves(sub->Pieces);
    if (k < acc + n) {
      int inner = 0;
      const DWQB_Partial_Force_Item* leaf = Find_TSG_Leaf_In_Part(sub, k - acc, &inner);
      if (before) *before = acc + inner;
      return leaf;
    }
    acc += n;
  }
  return part;
}

const DWQB_Partial_Force_Item* Get_TSG_Part(const DWQB_Partial_Force_Table* parts, int index, int leaves, int* entry,
                                            int* position) {
  // Preset to -1, so an index out of range yields null with both outputs at -1.
  if (entry) *entry = -1;
  if (position) *position = -1;
  if (!parts || index < 0) return nullptr;
  if (!leaves) {
    if (index >= parts->Count) return nullptr;
    if (entry) *entry = index;
    return &parts->Items[index];
  }
  return Leaf_Of_Vector(parts, index, entry, position);
}

const DWQB_Partial_Force_Item* Get_TSG_Part_2(const DWQB_Partial_Force_Table* parts, int index, int leaves,
                                              int* entry, int* position) {
  return Get_TSG_Part(parts, index, leaves, entry, position);
}

void Free_TSG_Forces(TSG_Force_List* list) { Free_ZEB_Mem(__FILE__, __LINE__, "tsg", list); }

int Calc_TSG_Forces(const Plastic_Force_Record* f, const DWQB_Partial_Force_Table* parts, double f_y,
                    TSG_Force_List** list, int minimum, int leaves) {
  if (!list || !parts || !f) return 0;
  int n = Count_TSG_Parts(parts, leaves), needed = std::max(minimum, n);
  TSG_Force_List* l = *list;
  // A list that is large enough is reused. Otherwise it is replaced, and pointers into its old
  // entries become invalid.
  if (!l || l->Capacity < needed) {
    Free_TSG_Forces(l);
    size_t bytes = sizeof(TSG_Force_List) + std::max(needed, 1) * sizeof(TSG_Part_Forces);
    l = static_cast<TSG_Force_List*>(Calloc_ZEB_Mem(__FILE__, __LINE__, "tsg", 1, bytes));
    *list = l;
    if (!l) return 0;
    // The entries lie directly behind the header in the same block, so freeing the list frees them
    // too.
    l->Entries = reinterpret_cast<TSG_Part_Forces*>(l + 1);
    l->Capacity = needed;
  }
  l->Count = n;
  l->Cells = parts->Cell_Count;
  l->Eta_Max = l->Spare = 0;
  // The residuals start at minus the applied forces; adding the part forces brings them to zero if
  // the distribution is in equilibrium.
  l->R_y = -f->V_y, l->R_z = -f->V_z, l->R_T = -(f->T_t + f->T_w);
  for (int i = 0; i < n; ++i) {
    const DWQB_Partial_Force_Item* part = Get_TSG_Part(parts, i, leaves, nullptr, nullptr);
    if (!part) return 0;
    Calc_TSG_Part_Forces(f, part, f_y, &l->Entries[i]);
  }
  for (int i = 0; i < n; ++i) {
    const TSG_Part_Forces& e = l->Entries[i];
    l->R_y += e.F_y, l->R_z += e.F_z;
    // Torque of the part about (Y_R, Z_R) plus its own M_t: F_z = 5 at a distance of 2 in y
    // contributes 10.
    l->R_T += e.F_z * (e.Y - parts->Y_R) - e.F_y * (e.Z - parts->Z_R) + e.M_t;
    l->Eta_Max = std::max(l->Eta_Max, e.Eta);
  }
  return 1;
}
