// Thin-walled engine: the result tree of the extended computation (root, one group per part,
// one values record per line) - sums up the tree and walks over parts, lines and shear-group
// entries in a fixed order.
#include <cmath>
#include <cstring>

#include "thinwall/dwqb_internal.h"

static void Clear_Values(DWQB_Value_Block& v) { std::memset(&v, 0, sizeof v); }

// Sums bottom-up: nested groups are evaluated before their values are added. The whole value block
// is cleared first, so repeated calls give the same result.
void Sum_DWQB_Part_Values(DWQB_Result_Group_Record* g) {
  if (!g || g->Kind != DWQB_GROUP) return;
  Clear_Values(g->V);
  if (!g->Children) return;
  bool first = true;
  for (int i = 0; i < g->Child_Count; ++i) {
    DWQB_Result_Group_Record* c = g->Children[i];
    if (!c) continue;
    if (c->Kind == DWQB_GROUP) Sum_DWQB_Part_Values(c);
    DWQB_Value_Block& v = g->V;
    const DWQB_Value_Block& cv = c->V;
    // Excluded lines stay out of Sums but still count in the gross values, torsion and perimeters
    // below.
    if (c->Kind != DWQB_LINE_EXCLUDED) {
      for (int k = 0; k < 10; ++k) v.Sums.S[k] += cv.Sums.S[k];
      // Entries 10 to 15 are minimum and maximum pairs. The first counted child sets them, because
      // the cleared zero would otherwise win: minima 3 and 5 would give 0 instead of 3.
      for (int k = 10; k < 16; k += 2) {
        v.Sums.S[k] = first ? cv.Sums.S[k] : std::fmin(v.Sums.S[k], cv.Sums.S[k]);
        v.Sums.S[k + 1] = first ? cv.Sums.S[k + 1] : std::fmax(v.Sums.S[k + 1], cv.Sums.S[k + 1]);
      }
      first = false;
    }
    for (int k = 0; k < 10; ++k) v.Gross[k] += cv.Gross[k];
    v.Torsion += cv.Torsion;
    v.Torsion_Fillet += cv.Torsion_Fillet;
    v.Perimeter_Outer += cv.Perimeter_Outer;
    v.Perimeter_Inner += cv.Perimeter_Inner;
  }
}

// Adds without clearing, so Sum_DWQB_Part_Values must have zeroed the groups beforehand; a second
// call alone would count the children again.
void Sum_DWQB_Part_Warping(DWQB_Result_Group_Record* g) {
  if (!g || g->Kind != DWQB_GROUP || !g->Children) return;
  for (int i = 0; i < g->Child_Count; ++i) {
    DWQB_Result_Group_Record* c = g->Children[i];
    if (!c) continue;
    if (c->Kind == DWQB_GROUP) Sum_DWQB_Part_Warping(c);
    for (int k = 0; k < 7; ++k) g->V.Warp[k] += c->V.Warp[k];
  }
}

// The order is begin, lines, shear-group entries, end. A callback returning 0 stops at once and
// skips part_end; callbacks that are null are passed over.
int Visit_DWQB_Part(DWQB_Result_Group_Record* p, const DWQB_Tree_Visitor* v) {
  if (!p || p->Kind != DWQB_GROUP) return 0;
  if (v->part_begin && !v->part_begin(p, v->part_context)) return 0;
  if (v->line_visit && p->Children)
    for (int i = 0; i < p->Child_Count; ++i) {
      DWQB_Result_Group_Record* c = p->Children[i];
      if (c && !v->line_visit(c->Line, c->Kind, v->line_context)) return 0;
    }
  if (v->pair_visit && p->Entries)
    for (int i = 0; i < p->Entry_Count; ++i)
      if (!v->pair_visit(&p->Entries[i], v->pair_context)) return 0;
  return v->part_end ? v->part_end(p, v->part_context) : 1;
}

int Walk_DWQB_Part_Tree(const DWQB_Tree_Visitor* v) {
  DWQB_Result_Group_Record* root = DWQB_Model.Root;
  if (!root || root->Kind != DWQB_GROUP) return 0;
  if (v->root_begin && !v->root_begin(root, v->root_context)) return 0;
  // Without a part-level callback the children of the root are neither visited nor checked.
  // Otherwise a child that is null or not a group ends the walk with 0.
  const bool part_level = v->part_begin || v->line_visit || v->pair_visit || v->part_end;
  if (part_level && root->Children)
    for (int i = 0; i < root->Child_Count; ++i) {
      DWQB_Result_Group_Record* p = root->Children[i];
      if (!p || p->Kind != DWQB_GROUP) return 0;
      if (!Visit_DWQB_Part(p, v)) return 0;
    }
  return v->root_end ? v->root_end(root, v->root_context) : 1;
}

int Find_DWQB_Shear_Extremes(int axis_mode, int points, double* minima, double angle, double* maxima, int stress) {
  DWQB_Shear_Sample_Context c{};
  c.Stress = stress;
  // Fewer than two points cannot cover both ends of a line, so 11 are used instead.
  c.Points = points < 2 ? 11 : points;
  c.Angle = angle;
  c.Axis_Mode = axis_mode;
  DWQB_Tree_Visitor v{};
  v.line_visit = Sample_DWQB_Line_Shear;
  v.line_context = &c;
  Walk_DWQB_Part_Tree(&v);
  // Either output array may be null. The result of the walk is not passed on; the function returns
  // 1 in every case.
  for (int k = 0; k < 5; ++k) {
    if (minima) minima[k] = c.Min[k];
    if (maxima) maxima[k] = c.Max[k];
  }
  return 1;
}

// The caller must initialise the counter. Returning 1 keeps the walk going.
int Count_DWQB_Group_Entries(DWQB_Shear_Group_Entry* e, void* count) {
  if (e->Line) ++*static_cast<int*>(count);
  return 1;
}

// Counts entries in Code until the wanted line is met, then returns 0 to stop the walk, so 0 means
// found here.
int Number_DWQB_Group_Entry(DWQB_Shear_Group_Entry* e, void* record) {
  auto* r = static_cast<DWQB_Group_Code_Record*>(record);
  if (e->Line != r->Line) {
    r->Code += 1;
    return 1;
  }
  r->Direction = (e->Flags & DWQB_RUN_BA) ? -1 : 1;
  // Position and flags share one number: starting from 0, the third entry with DWQB_CHAIN_FREE
  // gives 2 + 1001 = 1003, and DWQB_CHAIN_LAST raises it to 3003. DWQB_RUN_BA makes it negative.
  int code = r->Code + ((e->Flags & DWQB_CHAIN_FREE) ? 1001 : 1);
  if (e->Flags & DWQB_CHAIN_LAST) code += 2000;
  if (e->Flags & DWQB_CHAIN_CUT) code += 10000;
  r->Code = (e->Flags & DWQB_RUN_BA) ? -code : code;
  return 0;
}

// Orders ascending by subtraction, so the difference of the two values must fit an int.
int Compare_DWQB_Ints(const void* a, const void* b) {
  return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}
