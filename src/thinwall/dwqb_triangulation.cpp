// Triangulation of the plate-line outlines: per line a first end region (segments 1 and 8), the
// main region (segments 2 and 7) and a second end region (segments 3 and 6), each cut into rows
// of four triangles around a middle line; nodes carry the unit-stress coefficients of the model.
#include "thinwall/dwqb_triangulation.h"

#include <algorithm>
#include <cmath>

#include "base/zeb_mem.h"
#include "thinwall/dwqb_internal.h"

namespace {

// Ensures space for one more item, growing by 20 at a time. Growth can move the array, so callers
// must hold indices or copies across it, not pointers. Pointer and capacity change only on
// success.
template <class T>
bool Room(T*& items, int count, int& capacity) {
  if (count < capacity) return true;
  void* grown = Realloc_ZEB_Mem(__FILE__, __LINE__, "tri", items, (capacity + 20) * sizeof(T));
  if (!grown) return false;
  items = static_cast<T*>(grown);
  capacity += 20;
  return true;
}

// Always appends a new node and returns its index, or -1 if memory runs out. Points are not
// merged; neighbouring triangles share a node only by passing its index on.
int Node_At_Point(DWQB_Triangulation* t, int line_index, int line_id, double y, double z,
                  const DWQB_Tri_Settings* s) {
  if (!Room(t->Nodes, t->Node_Count, t->Node_Capacity)) return -1;
  DWQB_Stress_Point_Record p = DWQB_Default_Stress_Point;
  Init_DWQB_Stress_Point(line_id, y, z, 0, s->Type, s->Y0, s->Z0, s->Axes, s->Beta, s->Kind, s->G, s->H, &p);
  int i = t->Node_Count++;
  // The initialiser follows the field order of DWQB_Tri_Node, where names shift: the stress
  // point's T goes into Value, and its C, the position across the wall, goes into the node's T.
  t->Nodes[i] = DWQB_Tri_Node{i, line_index, line_id, y, z, p.T, p.X, p.C, p.C_N, p.C_My, p.C_Mz,
                              p.C_Vy, p.C_Vz, p.C_T, p.C_B, p.C_Tw};
  return i;
}

bool Store_Triangle(DWQB_Triangulation* t, int line_index, int line_id, int a, int b, int c) {
  if (!Room(t->Triangles, t->Triangle_Count, t->Triangle_Capacity)) return false;
  int i = t->Triangle_Count++;
  t->Triangles[i] = DWQB_Tri_Triangle{i, line_index, line_id, {a, b, c}};
  return true;
}

bool Takes_Part(const DWQB_Outline_Segment& s) { return (s.Flags & DWQB_SEG_SET) && !(s.Flags & DWQB_SEG_EMPTY); }

// Gives null for a segment that is unset or empty, so the result serves both as a test and as the
// optional segment argument of Triangulate_Outline_Region.
const DWQB_Outline_Segment* Part_Of(const DWQB_Outline_Segment* seg, int k) {
  return Takes_Part(seg[k]) ? &seg[k] : nullptr;
}

// Extremes over the nodes the filter accepts; σ, τ, σ_v of the node by the evaluator.
template <class Filter, class Eval>
bool Node_Extremes(const DWQB_Triangulation* t, Filter take, Eval eval, double* min, double* max, int n) {
  // The first evaluated node sets both extremes, so zeros remain only if no node was accepted and
  // evaluated. A failed evaluation skips its node and turns the result false. The evaluator must
  // fill n values, at most four.
  bool first = true, failed = false;
  for (int i = 0; i < n; ++i) min[i] = max[i] = 0;
  for (int k = 0; k < t->Node_Count; ++k) {
    const DWQB_Tri_Node& node = t->Nodes[k];
    if (!take(node)) continue;
    double v[4];
    if (!eval(node, v)) {
      failed = true;
      continue;
    }
    for (int i = 0; i < n; ++i) {
      if (first) min[i] = max[i] = v[i];
      else if (v[i] < min[i]) min[i] = v[i];
      else if (v[i] > max[i]) max[i] = v[i];
    }
    first = false;
  }
  return !failed;
}

// Mode 0 takes all nodes, mode 1 compares the line index and mode 2 the line id. Each component
// has its own extremes, so sigma and tau of one record can come from different nodes. A key
// without nodes gives zeros and still returns 1.
int Stress_Extremes(const DWQB_Triangulation* t, const DWQB_Force_Record* f, DWQB_Point_Stress_Record* min,
                    DWQB_Point_Stress_Record* max, int mode, int key) {
  if (min) *min = DWQB_Point_Stress_Record{};
  if (max) *max = DWQB_Point_Stress_Record{};
  if (!t || !f) return 0;
  double lo[3], hi[3];
  Node_Extremes(
      t, [&](const DWQB_Tri_Node& n) { return mode == 0 || (mode == 1 ? n.Line_Index : n.Line_Id) == key; },
      [&](const DWQB_Tri_Node& n, double* v) {
        DWQB_Point_Stress_Record s;
        Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(&n, f, &s);
        v[0] = s.Sigma, v[1] = s.Tau, v[2] = s.Sigma_V;
        return true;
      },
      lo, hi, 3);
  if (min) *min = DWQB_Point_Stress_Record{lo[0], lo[1], lo[2]};
  if (max) *max = DWQB_Point_Stress_Record{hi[0], hi[1], hi[2]};
  return 1;
}

// Subdivision points (u, v) and triangles of levels 2 and 3.
const double L2_P[6][2] = {{1, 0}, {0.5, 0.5}, {0, 1}, {0.5, 0}, {0, 0.5}, {0, 0}};
// Each row lists three point indices in the same winding as the corners P, Q, R. In the level 2
// points, 0, 2 and 5 are the corners and 1, 3 and 4 the edge midpoints.
const int L2_T[4][3] = {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}};
const double L3_P[10][2] = {{1, 0},         {2.0 / 3, 1.0 / 3}, {1.0 / 3, 2.0 / 3}, {0, 1},       {2.0 / 3, 0},
                            {1.0 / 3, 1.0 / 3}, {0, 2.0 / 3},   {1.0 / 3, 0},       {0, 1.0 / 3}, {0, 0}};
// The ten points divide each edge into thirds, with point 5 at the centroid; the nine triangles
// keep the winding of the parent.
const int L3_T[9][3] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5},
                        {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}};

// Meshes one line from end to end and passes node indices from region to region, so that adjoining
// rows share their nodes. Returns false as soon as a node or region fails.
bool Triangulate_Line(DWQB_Triangulation* t, const DWQB_Line_Record* line, int li, const DWQB_Tri_Settings* s,
                      const DWQB_Tri_Control& c) {
  const DWQB_Outline_Segment* seg = line->Segments;
  int id = line->Id;
  // An absent segment gives -2 and a failed allocation -1. Only -1 is an error here; a -2 stays in
  // the row as an open slot that the next region can fill from its own segments.
  auto on = [&](int k, double param) {
    return Part_Of(seg, k) ? Add_Tri_Node_On_Outline(t, li, id, &seg[k], param, s) : -2;
  };
  int a = on(0, 1), b = Part_Of(seg, 0) ? on(0, -1) : on(9, 1), cc = on(9, -1);
  if (a == -1 || b == -1 || cc == -1) return false;
  int row[6] = {a, b, cc, -1, -1, -1};  // start row: side 1, middle, side 2; then the end row
  bool first_region = Part_Of(seg, 1) || Part_Of(seg, 8);
  if (first_region) {
    // A side with a segment gets a new end node, marked -1. A side without one ends at its start
    // node, so the region narrows to a fan there.
    int idx[6] = {row[0], row[1], row[2], Part_Of(seg, 1) ? -1 : row[0], -1, Part_Of(seg, 8) ? -1 : row[2]};
    if (!Triangulate_Outline_Region(line, li, id, t, s, idx, Part_Of(seg, 1), Part_Of(seg, 8), c.End_Min, c.End_Max,
                                    c.Level))
      return false;
    row[0] = idx[3], row[1] = idx[4], row[2] = idx[5];
  }
  int d = on(4, -1), e = Part_Of(seg, 4) ? on(4, 1) : on(5, -1), f = on(5, 1);
  if (d == -1 || e == -1 || f == -1) return false;
  // The second end region is meshed before the main region; its start row, made there, is the
  // main region's end row.
  int main_end[3] = {d, e, f};
  if (Part_Of(seg, 3) || Part_Of(seg, 6)) {
    // Here the end row is already known from the end face and the start row is open, the reverse
    // of the first end region.
    int idx[6] = {Part_Of(seg, 3) ? -1 : d, -1, Part_Of(seg, 6) ? -1 : f, d, e, f};
    if (!Triangulate_Outline_Region(line, li, id, t, s, idx, Part_Of(seg, 3), Part_Of(seg, 6), c.End_Min, c.End_Max,
                                    c.Level))
      return false;
    main_end[0] = idx[0], main_end[1] = idx[1], main_end[2] = idx[2];
  }
  if (Part_Of(seg, 2) || Part_Of(seg, 7)) {
    // Slots still negative, as when the end faces have no segments, are created from segments 2
    // and 7.
    int idx[6] = {row[0], row[1], row[2], main_end[0], main_end[1], main_end[2]};
    if (!Triangulate_Outline_Region(line, li, id, t, s, idx, Part_Of(seg, 2), Part_Of(seg, 7), c.Main_Min,
                                    c.Main_Max, c.Level))
      return false;
  }
  return true;
}

}  // namespace

// Accepts null and also a partly built triangulation, which Triangulate_DWQB_Outlines relies on
// when a line fails.
void Free_DWQB_Triangulation(DWQB_Triangulation* t) {
  if (!t) return;
  Free_ZEB_Mem(__FILE__, __LINE__, "tri", t->Nodes);
  Free_ZEB_Mem(__FILE__, __LINE__, "tri", t->Triangles);
  Free_ZEB_Mem(__FILE__, __LINE__, "tri", t);
}

int Add_Tri_Node_At(DWQB_Triangulation* t, int line_index, int line_id, const DWQB_Line_Record* line, double x,
                    double c, const DWQB_Tri_Settings* settings) {
  double y, z;
  Get_DWQB_Outline_Point(line, x, c, &y, &z);
  return Node_At_Point(t, line_index, line_id, y, z, settings);
}

int Add_Tri_Node_On_Outline(DWQB_Triangulation* t, int line_index, int line_id, const DWQB_Outline_Segment* seg,
                            double s, const DWQB_Tri_Settings* settings) {
  double y, z;
  Get_DWQB_Line_Point(s, seg, &y, &z);
  return Node_At_Point(t, line_index, line_id, y, z, settings);
}

// Level 2 makes 4 triangles and level 3 makes 9; other levels above 1 are handled like 2. The
// corners are appended again, so each divided triangle owns 6 or 10 nodes of its own.
int Add_Tri_Triangle(DWQB_Triangulation* t, int line_index, int line_id, int a, int b, int c, int level,
                     const DWQB_Tri_Settings* settings) {
  if (level <= 1) return Store_Triangle(t, line_index, line_id, a, b, c) ? 1 : 0;
  bool three = level == 3;
  int n = three ? 10 : 6, m = three ? 9 : 4;
  // The corners are copied because adding nodes below can move the node array.
  const DWQB_Tri_Node P = t->Nodes[a], Q = t->Nodes[b], R = t->Nodes[c];
  int ids[10];
  for (int k = 0; k < n; ++k) {
    // u, v and w weight the corners P, Q and R and sum to 1. For example, (0.5, 0.5) is the middle
    // of edge PQ, with w = 0.
    double u = three ? L3_P[k][0] : L2_P[k][0], v = three ? L3_P[k][1] : L2_P[k][1], w = 1 - u - v;
    ids[k] = Node_At_Point(t, line_index, line_id, u * P.Y + v * Q.Y + w * R.Y, u * P.Z + v * Q.Z + w * R.Z, settings);
    if (ids[k] < 0) return 0;
  }
  for (int k = 0; k < m; ++k) {
    const int* tri = three ? L3_T[k] : L2_T[k];
    if (!Store_Triangle(t, line_index, line_id, ids[tri[0]], ids[tri[1]], ids[tri[2]])) return 0;
  }
  return 1;
}

// Meshes the strip between two outline sides and a middle line. idx holds start row, then end row,
// each as side 1, middle, side 2; negative slots are created and written back for the caller. A
// slot that is open on a side without a segment makes the call return 0.
int Triangulate_Outline_Region(const DWQB_Line_Record* line, int li, int id, DWQB_Triangulation* t,
                               const DWQB_Tri_Settings* s, int* idx, const DWQB_Outline_Segment* first,
                               const DWQB_Outline_Segment* second, int min_steps, int max_steps, int level) {
  auto make = [&](int& slot, const DWQB_Outline_Segment* seg, double param) {
    if (slot < 0 && seg) slot = Add_Tri_Node_On_Outline(t, li, id, seg, param, s);
    return slot >= 0;
  };
  // The outline runs around the line, so side 2 is traversed against side 1: its start lies at +1
  // and its end at -1.
  if (!make(idx[0], first, -1) || !make(idx[3], first, 1) || !make(idx[2], second, 1) || !make(idx[5], second, -1))
    return 0;
  auto middle = [&](int& slot, int p, int q) {
    if (slot < 0) slot = Add_Tri_Node_At(t, li, id, line, (t->Nodes[p].X + t->Nodes[q].X) / 2,
                                         (t->Nodes[p].T + t->Nodes[q].T) / 2, s);
    return slot >= 0;
  };
  // The middle nodes average the local coordinates of the side nodes, which must therefore exist
  // first.
  if (!middle(idx[1], idx[0], idx[2]) || !middle(idx[4], idx[3], idx[5])) return 0;
  int W = 0;
  // Only arcs raise the step count, up to max_steps. With limits 10 and 20, a straight strip gets
  // 10 steps, an arc of 14 points 14, and an arc of 50 points 20.
  for (const DWQB_Outline_Segment* seg : {first, second})
    if (seg && (seg->Flags & DWQB_SEG_ARC) && seg->N_Points >= 2) W = std::max(W, std::min(max_steps, seg->N_Points));
  W = std::max({W, min_steps, 1});
  double x0 = t->Nodes[idx[1]].X, x1 = t->Nodes[idx[4]].X;
  int p1 = idx[0], pm = idx[1], p2 = idx[2];
  for (int i = 1; i <= W; ++i) {
    // The last step uses the given end row instead of creating nodes, so the next region connects
    // to the same indices.
    bool last = i == W;
    int n1 = p1, n2 = p2, nm;
    if (first) n1 = last ? idx[3] : Add_Tri_Node_On_Outline(t, li, id, first, -1 + 2.0 * i / W, s);
    if (second) n2 = last ? idx[5] : Add_Tri_Node_On_Outline(t, li, id, second, 1 - 2.0 * i / W, s);
    if (n1 < 0 || n2 < 0) return 0;
    nm = last ? idx[4]
              : Add_Tri_Node_At(t, li, id, line, x0 + i * (x1 - x0) / W, (t->Nodes[n1].T + t->Nodes[n2].T) / 2, s);
    if (nm < 0) return 0;
    int tri[4][3];
    // Odd steps fan out from the old middle node pm and even steps from the new one nm, which
    // mirrors the diagonals from row to row.
    if (i % 2 == 1) {
      int odd[4][3] = {{p1, n1, pm}, {n1, nm, pm}, {nm, n2, pm}, {n2, p2, pm}};
      std::copy(&odd[0][0], &odd[0][0] + 12, &tri[0][0]);
    } else {
      int even[4][3] = {{p1, nm, pm}, {p1, n1, nm}, {nm, n2, p2}, {p2, pm, nm}};
      std::copy(&even[0][0], &even[0][0] + 12, &tri[0][0]);
    }
    // Without a segment on a side its node stays: the triangle on that side is left out.
    int skip1 = first ? -1 : (i % 2 == 1 ? 0 : 1), skip2 = second ? -1 : (i % 2 == 1 ? 3 : 2);
    for (int k = 0; k < 4; ++k) {
      if (k == skip1 || k == skip2) continue;
      if (!Add_Tri_Triangle(t, li, id, tri[k][0], tri[k][1], tri[k][2], level, s)) return 0;
    }
    p1 = n1, pm = nm, p2 = n2;
  }
  return 1;
}

// Returns null if the computation is not enabled, memory runs out, or a line has no result or
// cannot be meshed. The caller owns the returned object and releases it with
// Free_DWQB_Triangulation.
DWQB_Triangulation* Triangulate_DWQB_Outlines(const DWQB_Tri_Settings* settings, const DWQB_Tri_Control* control) {
  if (!DWQB_Enabled && !((DWQB_Exchange.Options | DWQB_Model.Options) & DWQB_OPT_EXTENDED)) return nullptr;
  auto* t = static_cast<DWQB_Triangulation*>(Calloc_ZEB_Mem(__FILE__, __LINE__, "tri", 1, sizeof(DWQB_Triangulation)));
  if (!t) return nullptr;
  DWQB_Tri_Control c = control ? *control : DWQB_Tri_Control{10, 20, 1, 10, 1, 0};
  DWQB_Tri_Settings s = settings ? *settings : DWQB_Tri_Settings{1, 0, 0, 1, 0, 2, 0, 0};
  int li = 0;
  // li also advances over skipped lines, so Line_Index remains the position in the line list: if
  // the second line is skipped, the third still has index 2.
  for (DWQB_Line_Record* line = First_DWQB_Line(); line; line = line->Next, ++li) {
    if (line->Kind == 1 && !(c.Flags & 0x1)) continue;
    if (!Find_DWQB_Line_Result(line->Id) || !Triangulate_Line(t, line, li, &s, c)) {
      Free_DWQB_Triangulation(t);
      return nullptr;
    }
  }
  return t;
}

// Superposes the unit stresses linearly, then forms the von Mises stress. For example, sigma 10
// and tau 5 give sqrt(100 + 75), about 13.2 kN/cm².
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Tri_Node* n, const DWQB_Force_Record* f,
                                                  DWQB_Point_Stress_Record* out) {
  if (!n || !f || !out) return 0;
  out->Sigma = f->N * n->C_N + f->M_Y * n->C_My + f->M_Z * n->C_Mz + f->B * n->C_B;
  out->Tau = f->V_Y * n->C_Vy + f->V_Z * n->C_Vz + f->T * n->C_T + f->T_W * n->C_Tw;
  out->Sigma_V = std::sqrt(out->Sigma * out->Sigma + 3 * out->Tau * out->Tau);
  return 1;
}

int Calc_DWQB_TRI_Stress_MinMax(const DWQB_Triangulation* t, const DWQB_Force_Record* f, DWQB_Point_Stress_Record* min,
                                DWQB_Point_Stress_Record* max) {
  return Stress_Extremes(t, f, min, max, 0, 0);
}

// The key is the zero-based position in the line list, not the line id.
int Calc_DWQB_TRI_Stress_MinMax_Of_Index(const DWQB_Triangulation* t, int key, const DWQB_Force_Record* f,
                                         DWQB_Point_Stress_Record* min, DWQB_Point_Stress_Record* max) {
  return Stress_Extremes(t, f, min, max, 1, key);
}

// The key is the line id, which need not equal the position in the list.
int Calc_DWQB_TRI_Stress_MinMax_Of_Line(const DWQB_Triangulation* t, int key, const DWQB_Force_Record* f,
                                        DWQB_Point_Stress_Record* min, DWQB_Point_Stress_Record* max) {
  return Stress_Extremes(t, f, min, max, 2, key);
}
