// Section sketch model: creation, filling and release of the node and element blocks, and the
// outline polygon of every element taken from the outline segments of the thin-walled engine.
#include "material/section_sketch.h"

#include <cmath>

#include "base/zeb_mem.h"
#include "thinwall/dwqb.h"
#include "thinwall/dwqb_outline.h"

namespace {

constexpr double DEG = 3.14159265358979323846 / 180.0;

// Pointers and count are cleared together, so the element then reads as having no outline and a
// later call does not meet freed addresses.
void Free_Points(Section_Sketch_Element* e) {
  Free_ZEB_Mem("sketch", __LINE__, "Points_Y", e->Points_Y);
  Free_ZEB_Mem("sketch", __LINE__, "Points_Z", e->Points_Z);
  e->Points_Y = e->Points_Z = nullptr;
  e->Outline_Point_Count = 0;
}

// Points of one segment: an arc with n > 1 pieces gives n (2n on the faces 2 and 7), every
// other counted segment its start point.
int Segment_Points(const DWQB_Outline_Segment& s, int index) {
  if (!Is_DWQB_Segment_Valid(&s)) return 0;
  // With N_Points = 4 an arc gives 4 points on face 0 but 8 on face 2.
  if ((s.Flags & DWQB_SEG_ARC) && s.N_Points > 1) return (index == 2 || index == 7) ? 2 * s.N_Points : s.N_Points;
  return 1;
}

// Works in two passes, counting and then filling. Both ask Segment_Points, so k ends exactly at
// total and cannot run past the arrays.
void Fill_Element_Points(Section_Sketch_Element* e, const DWQB_Outline_Segment* seg) {
  int total = 0;
  for (int i = 0; i < 10; ++i) total += Segment_Points(seg[i], i);
  if (total == 0) return;
  e->Points_Y = static_cast<double*>(Calloc_ZEB_Mem("sketch", __LINE__, "Points_Y", size_t(total), sizeof(double)));
  e->Points_Z = static_cast<double*>(Calloc_ZEB_Mem("sketch", __LINE__, "Points_Z", size_t(total), sizeof(double)));
  // If either array is missing, both are dropped. The count is set only after filling, so it never
  // promises points that are not there.
  if (!e->Points_Y || !e->Points_Z) {
    Free_Points(e);
    return;
  }
  int k = 0;
  for (int i = 0; i < 10; ++i) {
    int m = Segment_Points(seg[i], i);
    // The parameter starts at -1 and stops one step short of +1: m = 4 gives -1, -0.5, 0, 0.5, and
    // m = 1 gives just -1.
    for (int j = 0; j < m; ++j, ++k) Get_DWQB_Line_Point(-1.0 + 2.0 * j / m, &seg[i], &e->Points_Y[k], &e->Points_Z[k]);
  }
  e->Outline_Point_Count = total;
}

void Widen_Extents(Section_Sketch_Record* m, bool* first, double y, double z) {
  // The first point sets all four limits. Starting from zeros instead would pull in the origin: a
  // section from y = 5 to 9 would get Y_Min = 0.
  if (*first) {
    m->Y_Min = m->Y_Max = y;
    m->Z_Min = m->Z_Max = z;
    *first = false;
    return;
  }
  m->Y_Min = std::fmin(m->Y_Min, y);
  m->Y_Max = std::fmax(m->Y_Max, y);
  m->Z_Min = std::fmin(m->Z_Min, z);
  m->Z_Max = std::fmax(m->Z_Max, z);
}

}  // namespace

Section_Sketch_Record* New_Section_Sketch(int node_count, int element_count) {
  if (node_count < 0 || element_count < 0) return nullptr;
  auto* m = static_cast<Section_Sketch_Record*>(Calloc_ZEB_Mem("sketch", __LINE__, "sketch", 1, sizeof(Section_Sketch_Record)));
  if (!m) return nullptr;
  m->Node_Count = node_count;
  m->Element_Count = element_count;
  // A count of zero still gets one slot, so that Nodes[0] and Elements[0] exist and
  // Free_Section_Sketch can find the blocks through them.
  size_t nn = size_t(node_count > 0 ? node_count : 1), ne = size_t(element_count > 0 ? element_count : 1);
  m->Nodes = static_cast<Section_Sketch_Node**>(Calloc_ZEB_Mem("sketch", __LINE__, "Nodes", nn, sizeof(void*)));
  m->Elements = static_cast<Section_Sketch_Element**>(Calloc_ZEB_Mem("sketch", __LINE__, "Elements", ne, sizeof(void*)));
  auto* nodes = static_cast<Section_Sketch_Node*>(Calloc_ZEB_Mem("sketch", __LINE__, "node block", nn, sizeof(Section_Sketch_Node)));
  auto* elements = static_cast<Section_Sketch_Element*>(
      Calloc_ZEB_Mem("sketch", __LINE__, "element block", ne, sizeof(Section_Sketch_Element)));
  // The tables do not point to the blocks yet, so the blocks must be released through the local
  // pointers.
  if (!m->Nodes || !m->Elements || !nodes || !elements) {
    Free_ZEB_Mem("sketch", __LINE__, "node block", nodes);
    Free_ZEB_Mem("sketch", __LINE__, "element block", elements);
    Free_ZEB_Mem("sketch", __LINE__, "Nodes", m->Nodes);
    Free_ZEB_Mem("sketch", __LINE__, "Elements", m->Elements);
    Free_ZEB_Mem("sketch", __LINE__, "sketch", m);
    return nullptr;
  }
  // Runs to nn, not Node_Count, so that slot 0 is linked even in an empty model.
  for (size_t i = 0; i < nn; ++i) m->Nodes[i] = &nodes[i];
  for (size_t i = 0; i < ne; ++i) m->Elements[i] = &elements[i];
  return m;
}

int Set_Section_Sketch_Node(Section_Sketch_Record* m, int i, double y, double z) {
  if (!m || i < 0 || i >= m->Node_Count) return 0;
  m->Nodes[i]->Y = y;
  m->Nodes[i]->Z = z;
  return 1;
}

int Set_Section_Sketch_Element(Section_Sketch_Record* m, int i, int a, int b, double sagitta, double t_a,
                               double t_b, double rot_a, double rot_b, double r_a_pos, double r_b_pos,
                               double r_a_neg, double r_b_neg) {
  // Everything is checked before the first write, so a refused call leaves the element and the use
  // counts unchanged.
  if (!m || i < 0 || i >= m->Element_Count || a < 0 || a >= m->Node_Count || b < 0 || b >= m->Node_Count) return 0;
  Section_Sketch_Element* e = m->Elements[i];
  e->Node_A = a;
  e->Node_B = b;
  e->Sagitta = sagitta;
  e->T_A = t_a;
  e->T_B = t_b;
  e->Rot_A_Deg = rot_a;
  e->Rot_B_Deg = rot_b;
  e->R_A_Pos = r_a_pos;
  e->R_B_Pos = r_b_pos;
  e->R_A_Neg = r_a_neg;
  e->R_B_Neg = r_b_neg;
  // Set each element once, since the counts are only added to. Two plates meeting at a node give
  // it 2, a free end has 1; the drawing leaves out edges that end in a node above 1.
  m->Nodes[a]->Use_Count++;
  m->Nodes[b]->Use_Count++;
  return 1;
}

int Calc_Section_Sketch_Model(const Section_Sketch_Record* m) {
  // The engine holds one model at a time, so the previous one is cleared before nodes and then
  // lines are added.
  Free_DWQB();
  for (int i = 0; i < m->Node_Count; ++i)
    if (m->Nodes[i]->Use_Count != 0) Add_DWQB_Node(i, m->Nodes[i]->Y, m->Nodes[i]->Z);
  for (int j = 0; j < m->Element_Count; ++j) {
    const Section_Sketch_Element* e = m->Elements[j];
    // Filled by position: the radii go in end by end (A +, A -, B +, B -), unlike the setter's
    // face-by-face order. Rotations change to radians, 90 becoming about 1.5708.
    DWQB_Plate_Values v{e->T_A, e->T_B, e->Sagitta, e->Rot_A_Deg * DEG, e->Rot_B_Deg * DEG,
                        e->R_A_Pos, e->R_A_Neg, e->R_B_Pos, e->R_B_Neg};
    // The element index serves as line number, by which Calc_Section_Sketch_Outline finds the
    // result again.
    Add_DWQB_Line(j, 0, e->Node_A, e->Node_B, &v);
  }
  return Calc_DWQB();
}

// Returns the element count, or the engine's state code for a model without elements, and 0 for
// null.
int Calc_Section_Sketch_Outline(Section_Sketch_Record* m) {
  if (!m) return 0;
  int state = Calc_Section_Sketch_Model(m);
  if (m->Element_Count == 0) return state;
  bool first = true;
  for (int j = 0; j < m->Element_Count; ++j) {
    Section_Sketch_Element* e = m->Elements[j];
    // Old points go before the lookup, so a repeated call does not leak them and an element
    // without a result keeps no outdated outline.
    Free_Points(e);
    const DWQB_Outline_Segment* seg = Find_DWQB_Line_Result(j);
    if (!seg) continue;
    Fill_Element_Points(e, seg);
    for (int k = 0; k < e->Outline_Point_Count; ++k) Widen_Extents(m, &first, e->Points_Y[k], e->Points_Z[k]);
  }
  return m->Element_Count;
}

void Free_Section_Sketch(Section_Sketch_Record* m) {
  if (!m) return;
  for (int j = 0; j < m->Element_Count; ++j) Free_Points(m->Elements[j]);
  // Points were freed first because the elements hold their addresses; the blocks go before the
  // tables, whose slot 0 is the way to them.
  Free_ZEB_Mem("sketch", __LINE__, "element block", m->Elements ? m->Elements[0] : nullptr);
  Free_ZEB_Mem("sketch", __LINE__, "node block", m->Nodes ? m->Nodes[0] : nullptr);
  Free_ZEB_Mem("sketch", __LINE__, "Elements", m->Elements);
  Free_ZEB_Mem("sketch", __LINE__, "Nodes", m->Nodes);
  Free_ZEB_Mem("sketch", __LINE__, "sketch", m);
}
