// Reinforced-concrete section from plain arrays: one concrete area bounded by a closed polygon
// and one point group per bar, with "B25" and "BSt 500 SA" where no law is given.
#include "gensection/xmasque_solver.h"

namespace {

// Assembles a complete section from coordinate arrays and hands it to the caller, or returns null.
// Laws are cloned into the section first, then the outline and the bars are built on those clones.
// Each new object is added to the section as soon as it exists; until then the creating function
// frees it on failure, afterwards freeing the section does.
XMASQUE_Law_Record* Added_Clone(XMASQUE_Section_Record* s, const XMASQUE_Law_Record* law) {
  XMASQUE_Law_Record* c = Clone_XMASQUE_Law(law);
  if (c && !Add_XMASQUE_Law(s, c)) {
    Free_XMASQUE_Law(c);
    return nullptr;
  }
  return c;
}

bool Build_Outline(XMASQUE_Section_Record* s, int n, const double* y, const double* z, XMASQUE_Law_Record* law) {
  // The group joins the section before its edges exist, so a failure further down leaves it to be
  // freed with the section.
  XMASQUE_Group_Record* g = Create_XMASQUE_Edge_Group(1, law);
  if (!g) return false;
  if (!Add_XMASQUE_Group(s, g)) {
    Free_XMASQUE_Group(g);
    return false;
  }
  int first = Count_XMASQUE_Nodes(s);
  for (int k = 1; k <= n; ++k) {
    XMASQUE_Node_Record* node = Create_XMASQUE_Node(k, y[k - 1], z[k - 1]);
    if (!node) return false;
    if (!Add_XMASQUE_Node(s, node)) {
      Free_XMASQUE_Node(node);
      return false;
    }
  }
  for (int k = 1; k <= n; ++k) {
    // Indices start at first, the node count before the outline. The modulo closes the polygon:
    // for n = 4, edge 4 runs from first + 3 back to first + 0.
    XMASQUE_Edge_Record* e = Create_XMASQUE_Edge(k, Get_XMASQUE_Node(s, first + k - 1),
                                                 Get_XMASQUE_Node(s, first + (k % n)), 0);
    if (!e) return false;
    if (!Add_XMASQUE_Edge(s, e)) {
      Free_XMASQUE_Edge(e);
      return false;
    }
    if (!Add_XMASQUE_Group_Edge(g, e)) return false;
  }
  return true;
}

bool Build_Bar(XMASQUE_Section_Record* s, int j, double y, double z, double area, XMASQUE_Law_Record* law) {
  XMASQUE_Node_Record* node = Create_XMASQUE_Node(j, y, z);
  if (!node) return false;
  if (!Add_XMASQUE_Node(s, node)) {
    Free_XMASQUE_Node(node);
    return false;
  }
  // Group id 1 belongs to the outline, so bar j gets group j + 1.
  XMASQUE_Group_Record* g = Create_XMASQUE_Point_Group(j + 1, law);
  if (!g) return false;
  if (!Add_XMASQUE_Group(s, g)) {
    Free_XMASQUE_Group(g);
    return false;
  }
  return Add_XMASQUE_Group_Point(g, node, area) != nullptr;
}

}  // namespace

XMASQUE_Section_Record* Build_XMASQUE_RC_Section(int id, int n, const double* y, const double* z, int m,
                                                 const double* bar_y, const double* bar_z, const double* bar_area,
                                                 const XMASQUE_Law_Record* concrete, const XMASQUE_Law_Record* steel) {
  // Fewer than three points enclose no area, so the outline is left out and its arrays are not
  // read.
  if (n <= 2) n = 0;
  if (m < 0) m = 0;
  // The default laws apply only to an absent part: a null concrete law with an outline, or a null
  // steel law with bars, makes the call fail.
  if (n > 0 && (!y || !z || !concrete)) return nullptr;
  if (m > 0 && (!bar_y || !bar_z || !bar_area || !steel)) return nullptr;
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(id, 0);
  if (!s) return nullptr;
  XMASQUE_Law_Record* c = Added_Clone(s, concrete ? concrete : Find_XMASQUE_Named_Law("B25"));
  XMASQUE_Law_Record* st = c ? Added_Clone(s, steel ? steel : Find_XMASQUE_Named_Law("BSt 500 SA")) : nullptr;
  bool ok = c && st && (n == 0 || Build_Outline(s, n, y, z, c));
  // Stops at the first bar that fails; the partly built section is then freed as a whole.
  for (int j = 1; ok && j <= m; ++j) ok = Build_Bar(s, j, bar_y[j - 1], bar_z[j - 1], bar_area[j - 1], st);
  if (!ok) {
    Free_XMASQUE_Section(s);
    return nullptr;
  }
  return s;
}
