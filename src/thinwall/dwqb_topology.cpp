// Thin-walled engine: winged-edge topology of the line model. Links the lines around every
// node by their leaving angle, floods the connected parts, walks every face (a closed cell or
// the open outside) and checks the Euler relation of the plane graph.
#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>

#include "thinwall/dwqb_internal.h"

namespace {

constexpr int MAX_NODE_LINES = 100;
// qsort passes its comparator nothing but two elements, so the node being sorted around reaches
// Compare_DWQB_Line_Angles through this variable. It is valid only while Link_Node sorts.
const DWQB_Node_Record* Sort_Node = nullptr;
int N_Cells = 0;

// Direction in which the line leaves the node. Alpha is added to the chord direction at node a; at
// node b the chord is reversed by pi and Alpha is subtracted.
double Leaving_Angle(const DWQB_Line_Record* l, const DWQB_Node_Record* node) {
  const DWQB_Line_Geometry_Record& g = l->Geometry;
  // A line whose both ends are the node leaves it as from its node b.
  double a = l->Node_B == node ? g.Chord_Angle + M_PI - g.Alpha : g.Chord_Angle + g.Alpha;
  // fmod keeps the sign of its argument, so a negative angle needs one more turn. For example,
  // -pi/2 becomes 3*pi/2; without this, equal directions could sort to different places.
  a = std::fmod(a, 2.0 * M_PI);
  if (a < 0.0) a += 2.0 * M_PI;
  return a;
}

// Sorts the lines at the node by leaving angle and links each to its neighbours in that circular
// order. Links at a node with fewer than two lines stay null, which Next_Side reads as a free end.
void Link_Node(DWQB_Node_Record* node) {
  DWQB_Line_Record* lines[MAX_NODE_LINES];
  int n = 0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l && n < MAX_NODE_LINES; l = l->Next)
    if (l->Node_A == node || l->Node_B == node) lines[n++] = l;
  if (n < 2) return;
  Sort_Node = node;
  std::qsort(lines, static_cast<std::size_t>(n), sizeof lines[0], Compare_DWQB_Line_Angles);
  Sort_Node = nullptr;
  for (int k = 0; k < n; ++k) {
    DWQB_Line_Record* l = lines[k];
    // The modulo closes the circle: with three lines, the line at k = 0 gets index 2 as its
    // predecessor. With two lines, both neighbours are the same line.
    DWQB_Line_Record* prev = lines[(k + n - 1) % n];
    DWQB_Line_Record* next = lines[(k + 1) % n];
    // Left and right are seen along the line from a to b. At node a the next larger angle
    // therefore lies on the left, while at node b, where the line is seen from its far end, it
    // lies on the right.
    if (l->Node_A == node) {
      l->Link_A_Right = prev;
      l->Link_A_Left = next;
    } else if (l->Node_B == node) {
      l->Link_B_Left = prev;
      l->Link_B_Right = next;
    } else {
      std::fprintf(stderr, "Fehler in _Winged_Edge_Structure: node %d, line %d\n", node->Id, l->Id);
    }
  }
}

bool Share_Node(const DWQB_Line_Record* a, const DWQB_Line_Record* b) {
  return a->Node_A == b->Node_A || a->Node_A == b->Node_B || a->Node_B == b->Node_A || a->Node_B == b->Node_B;
}

// Marks every line with the first line of its connected part and returns the number of parts.
// Part_Line must be null on entry, since a set value means that the line is already assigned.
int Find_Parts() {
  int parts = 0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    if (l->Part_Line) continue;
    ++parts;
    l->Part_Line = l;
    for (DWQB_Node_Record* node : {l->Node_A, l->Node_B})
      for (DWQB_Line_Record* m = DWQB_Model.Lines; m; m = m->Next)
        if (!m->Part_Line && (m->Node_A == node || m->Node_B == node)) m->Part_Line = l;
    // Repeats until a pass marks nothing, because list order need not follow the connections.
    // Lines before l already belong to a part, so the search for unmarked lines starts behind l.
    for (bool marked = true; marked;) {
      marked = false;
      for (DWQB_Line_Record* m = l->Next; m; m = m->Next) {
        if (m->Part_Line) continue;
        for (DWQB_Line_Record* k = DWQB_Model.Lines; k; k = k->Next)
          if (k->Part_Line == l && Share_Node(m, k)) {
            m->Part_Line = l;
            marked = true;
            break;
          }
      }
    }
  }
  return parts;
}

// Signed area swept by the centre line from node a to node b, about the origin.
double Swept_Area(const DWQB_Line_Record* l) {
  // Sums the triangles between the origin and each chord of the centre line. A single line's value
  // depends on the origin, but in the sum over a closed walk that dependence cancels out.
  const int n = l->Geometry.N_Sub > 0 ? l->Geometry.N_Sub : 1;
  double area = 0.0, y1 = l->Geometry.Y_A, z1 = l->Geometry.Z_A;
  for (int i = 1; i <= n; ++i) {
    double y2 = l->Geometry.Y_B, z2 = l->Geometry.Z_B;
    // The inner points run over the parameter range -1 to +1; with n = 4 they lie at -0.5, 0 and
    // 0.5. The last point is taken directly from the stored end B.
    if (i < n) Get_DWQB_Geometry_Centre_Point(&l->Geometry, i * (2.0 / n) - 1.0, &y2, &z2);
    area += (y1 * z2 - y2 * z1) / 2.0;
    y1 = y2;
    z1 = z2;
  }
  return area;
}

// Next side of a face walk (_Next_Winged_Outline_Line): returns false on inconsistent links.
bool Next_Side(DWQB_Line_Record*& line, int& state) {
  // The left side is walked from a to b and the right side from b to a, so the side alone
  // determines the node at which the walk arrives.
  const bool left = state & SIDE_LEFT;
  DWQB_Node_Record* arrival = left ? line->Node_B : line->Node_A;
  DWQB_Line_Record* cand;
  if (left)
    cand = (state & TURN_NEXT) ? line->Link_B_Right : line->Link_B_Left;
  else
    cand = (state & TURN_NEXT) ? line->Link_A_Right : line->Link_A_Left;
  // The low four bits hold side and turn and are rebuilt at each step. The higher bits name the
  // face and must survive, or the end test in _Winged_Edge_Outline could not match.
  const int marker = state & ~0xF;
  const int turn = state & (TURN_NEXT | TURN_PREV);
  const int swapped = ((turn & TURN_NEXT) ? TURN_PREV : 0) | ((turn & TURN_PREV) ? TURN_NEXT : 0);
  // At a free end the walk returns along the other side of the same line. The turn bit is swapped
  // with the direction so that the walk keeps rotating the same way around nodes.
  if (!cand) {
    state = marker | (left ? SIDE_RIGHT : SIDE_LEFT) | swapped;
    return true;
  }
  int side;
  if (cand->Node_A == arrival)
    side = SIDE_LEFT;
  else if (cand->Node_B == arrival)
    side = SIDE_RIGHT;
  else {
    std::fprintf(stderr, "Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", line->Id, state);
    return false;
  }
  // If the next line is walked in the opposite sense, its left and right links trade roles.
  // Swapping the turn bit compensates: both left with TURN_PREV and right with TURN_NEXT pick the
  // neighbour with the next smaller angle.
  const bool same = (side == SIDE_LEFT) == left;
  state = marker | side | (same ? turn : swapped);
  line = cand;
  return true;
}

}  // namespace

// The arguments point to array elements, which are themselves line pointers. Sort_Node must be set
// before the call.
int Compare_DWQB_Line_Angles(const void* a, const void* b) {
  const double aa = Leaving_Angle(*static_cast<DWQB_Line_Record* const*>(a), Sort_Node);
  const double ab = Leaving_Angle(*static_cast<DWQB_Line_Record* const*>(b), Sort_Node);
  return aa < ab ? -1 : (aa > ab ? 1 : 0);
}

// Walks one face and enters the start line and the walk state on each side it passes. Start line
// and FACE_FROM marker together identify the face, because one line can start two faces.
void _Winged_Edge_Outline(DWQB_Line_Record* start, int flags) {
  DWQB_Line_Record* line = start;
  int state = flags;
  int count = 0;
  double area = 0.0;
  const int marker = flags & (FACE_FROM_LEFT | FACE_FROM_RIGHT);
  do {
    const bool left = state & SIDE_LEFT;
    // A side belongs to one face only. Meeting an occupied side, or a state without a side bit,
    // ends the walk before the face is classified.
    if (left ? line->Face_Left != nullptr : (!(state & SIDE_RIGHT) || line->Face_Right != nullptr)) {
      std::fprintf(stderr, "Fehler in _Winged_Edge_Outline: line %d\n", start->Id);
      return;
    }
    const DWQB_Line_Record* other_face = left ? line->Face_Right : line->Face_Left;
    const int other_flags = left ? line->Side_Flags_Right : line->Side_Flags_Left;
    // The second side of a line met in the same face takes back its first count. A single line
    // with two free ends thus gives 1 - 1 = 0.
    const bool twice = other_face == start && (other_flags & (FACE_FROM_LEFT | FACE_FROM_RIGHT)) == marker;
    if (left) {
      line->Side_Flags_Left = state;
      line->Face_Left = start;
    } else {
      line->Side_Flags_Right = state;
      line->Face_Right = start;
    }
    count += twice ? -1 : 1;
    area += left ? Swept_Area(line) : -Swept_Area(line);
    if (!Next_Side(line, state)) {
      std::fprintf(stderr, "Fehler in _Winged_Edge_Outline: line %d\n", start->Id);
      return;
    }
  } while (line != start || state != flags);
  // A count of zero means that each line was passed on both sides, so nothing is enclosed.
  // Otherwise the sign of the area separates a cell from the outside: a box has four lines in both
  // walks, but its outer walk gives a negative area.
  const int cls = (count == 0 || area < 0.0) ? FACE_OPEN : FACE_CLOSED;
  if (flags & SIDE_LEFT)
    start->Side_Flags_Left |= cls;
  else
    start->Side_Flags_Right |= cls;
}

// The walk stores the class on its start line only. The FACE_FROM marker selects the side of that
// line to read, and the class is then copied to this side.
static void Copy_Face_Class(DWQB_Line_Record* l, bool left) {
  DWQB_Line_Record* face = left ? l->Face_Left : l->Face_Right;
  int& flags = left ? l->Side_Flags_Left : l->Side_Flags_Right;
  if (!face) {
    std::fprintf(stderr, left ? "_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n"
                     : "_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n",
                l->Id);
    return;
  }
  int rep = 0;
  if (flags & FACE_FROM_LEFT) rep = face->Side_Flags_Left;
  if (flags & FACE_FROM_RIGHT) rep = face->Side_Flags_Right;
  flags = (flags & ~(FACE_CLOSED | FACE_OPEN)) | (rep & (FACE_CLOSED | FACE_OPEN));
}

// Rebuilds the topology from scratch. Links must exist before the faces are walked, and all walks
// must be finished before Copy_Face_Class spreads the classes.
void _Winged_Edge_Structure() {
  int n_lines = 0, n_nodes = 0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    l->Side_Flags_Left = l->Side_Flags_Right = 0;
    l->Link_A_Left = l->Link_A_Right = l->Link_B_Left = l->Link_B_Right = nullptr;
    l->Face_Left = l->Face_Right = l->Part_Line = nullptr;
    ++n_lines;
  }
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) {
    ++n_nodes;
    if (n->Use_Count > 1) Link_Node(n);
  }
  const int n_parts = Find_Parts();
  N_Cells = 0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    // The left walk may already have covered the right side around a free end, so each side is
    // tested separately just before its walk.
    if (!l->Face_Left) {
      _Winged_Edge_Outline(l, FACE_FROM_LEFT | TURN_PREV | SIDE_LEFT);
      if (l->Side_Flags_Left & FACE_CLOSED) ++N_Cells;
    }
    if (!l->Face_Right) {
      _Winged_Edge_Outline(l, FACE_FROM_RIGHT | TURN_NEXT | SIDE_RIGHT);
      if (l->Side_Flags_Right & FACE_CLOSED) ++N_Cells;
    }
  }
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    Copy_Face_Class(l, false);
    Copy_Face_Class(l, true);
  }
  // For a plane graph, nodes + cells = lines + parts. A box gives 4 + 1 - 4 - 1 = 0. A node
  // without lines adds one to the difference; a mismatch is only reported.
  const int d = n_nodes + N_Cells - n_lines - n_parts;
  if (d != 0)
    std::fprintf(stderr, "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d != 0\n",
                n_nodes, N_Cells, n_lines, n_parts, d);
}

// A zero from any callback ends the visit with 0, and end is then not called. A line with both
// sides on the cell, such as a stub inside it, is passed to per_line twice.
int Visit_DWQB_Cell_Lines(DWQB_Result_Group_Record** members, int count, DWQB_Line_Record* cell, int flags,
                          const DWQB_Cell_Visitor* v) {
  if (v->begin && !v->begin(cell, flags, v->context_a)) return 0;
  if (v->per_line && members) {
    for (int i = 0; i < count; ++i) {
      if (!members[i] || !members[i]->Line) continue;
      DWQB_Line_Record* l = members[i]->Line;
      if (l->Face_Left == cell && (l->Side_Flags_Left & FACE_CLOSED) &&
          !v->per_line(l, cell, l->Side_Flags_Left, v->context_b))
        return 0;
      if (l->Face_Right == cell && (l->Side_Flags_Right & FACE_CLOSED) &&
          !v->per_line(l, cell, l->Side_Flags_Right, v->context_b))
        return 0;
    }
  }
  return v->end ? v->end(cell, flags, v->context_a) : 1;
}

int Visit_DWQB_Part_Cells(DWQB_Result_Group_Record* part, const DWQB_Cell_Visitor* v) {
  if (!part || !part->Children) return 1;
  for (int i = 0; i < part->Child_Count; ++i) {
    DWQB_Result_Group_Record* m = part->Children[i];
    if (!m || m->Kind == DWQB_GROUP || !m->Line) continue;
    DWQB_Line_Record* l = m->Line;
    // A cell is visited from its start line, recognised by a face pointer to itself, so the other
    // lines of the cell do not trigger it again.
    const bool left_rep = l->Face_Left == l && (l->Side_Flags_Left & FACE_CLOSED);
    const bool right_rep = l->Face_Right == l && (l->Side_Flags_Right & FACE_CLOSED);
    const int markers_l = l->Side_Flags_Left & (FACE_FROM_LEFT | FACE_FROM_RIGHT);
    const int markers_r = l->Side_Flags_Right & (FACE_FROM_LEFT | FACE_FROM_RIGHT);
    if (left_rep) {
      if (!Visit_DWQB_Cell_Lines(part->Children, part->Child_Count, l, l->Side_Flags_Left, v)) return 0;
      // Equal markers mean that both sides of the start line belong to the same cell, which has
      // then already been visited.
      if (right_rep && markers_l != markers_r &&
          !Visit_DWQB_Cell_Lines(part->Children, part->Child_Count, l, l->Side_Flags_Right, v))
        return 0;
    } else if (l->Face_Right == l && right_rep) {
      if (!Visit_DWQB_Cell_Lines(part->Children, part->Child_Count, l, l->Side_Flags_Right, v)) return 0;
    }
  }
  return 1;
}
