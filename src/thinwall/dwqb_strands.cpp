// Thin-walled engine: plate strands for the width-to-thickness checks. A strand is a maximal
// chain of lines running straight through nodes where exactly two lines meet; its width, mean
// thickness and end supports go into the strand fields of its lines.
#include <cmath>
#include <vector>

#include "thinwall/dwqb_internal.h"

// Joins model lines into straight strands and writes the width, mean thickness, end supports and
// end cuts of a strand to its lines. Build_DWQB_Plate_Strands takes the first unmarked line in
// list order, walks outward from both its nodes and, if exclusion is on, trims the supported ends
// to the face outline. Mark is the shared state: it is cleared at the start, and a nonzero value
// keeps a line from being taken twice. Directions are folded into (0, π], so a line and its
// reverse compare equal: (0, 1) and (0, -1) both give π.
static double Direction_Angle(double dy, double dz) {
  double a = std::atan2(dy, dz);
  if (a <= 0.0) a += M_PI;
  return a;
}

DWQB_Line_Record* Find_DWQB_Collinear_Line(const DWQB_Node_Record* p, const DWQB_Node_Record* q,
                                           const DWQB_Line_Record* line, const DWQB_Node_Record* node) {
  const double ref = Direction_Angle(q->Y - p->Y, q->Z - p->Z);
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    if (l == line || (l->Node_A != node && l->Node_B != node)) continue;
    // A second line between the same two nodes would pass the direction test, yet it does not
    // continue the strand.
    if ((l->Node_A == p && l->Node_B == q) || (l->Node_A == q && l->Node_B == p)) continue;
    const double a = Direction_Angle(l->Node_B->Y - l->Node_A->Y, l->Node_B->Z - l->Node_A->Z);
    const double d = std::fabs(a - ref);
    // The second test covers the fold: angles 0.02 and 3.13 differ by 3.11, which is within 0.1 of
    // π, so the lines count as collinear.
    if (d < 0.1 || std::fabs(d - M_PI) < 0.1) return l;
  }
  return nullptr;
}

namespace {

struct Strand_End {
  DWQB_Line_Record* Line;  // end line of the strand on this side
  DWQB_Node_Record* Node;  // the strand end
  bool Supported;
};

bool Is_Excluded(const DWQB_Line_Record* l, int exclude) {
  return exclude && l->Values && l->Values->Kind == DWQB_LINE_EXCLUDED;
}

// Walks from the first line's node through nodes of use count 2 along straight continuations.
Strand_End Walk_Strand(DWQB_Line_Record* first, DWQB_Node_Record* start, int number, double& w, double& s,
                       std::vector<DWQB_Line_Record*>& members) {
  DWQB_Line_Record* cur = first;
  DWQB_Node_Record* node = start;
  while (node->Use_Count == 2) {
    // The direction is compared with the first line, not the previous one, so small kinks cannot
    // add up to a bend of more than 0.1 rad from it.
    DWQB_Line_Record* next = Find_DWQB_Collinear_Line(first->Node_A, first->Node_B, cur, node);
    // The mark check also ends the walk when the chain returns to a line already taken.
    if (!next || next->Mark != 0) break;
    next->Mark = number;
    members.push_back(next);
    w += next->L;
    // s sums length times thickness: lengths 10 and 30 with thicknesses 1 and 2 give 70 / 40 =
    // 1.75 as the mean.
    s += next->L * next->T;
    cur = next;
    node = next->Node_A == node ? next->Node_B : next->Node_A;
  }
  return {cur, node, node->Use_Count >= 2};
}

int Line_Position(const DWQB_Line_Record* line) {
  int k = 0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next, ++k)
    if (l == line) return k;
  return -1;
}

// Fraction of the end line between the strand end and the start of its face outline.
double End_Fraction(const Strand_End& e, int overhang) {
  const DWQB_Line_Record* l = e.Line;
  const bool starts_here = l->Node_A == e.Node;
  const DWQB_Outline_Segment& right = l->Segments[2];
  const DWQB_Outline_Segment& left = l->Segments[7];
  const bool right_set = Is_DWQB_Segment_Valid(&right), left_set = Is_DWQB_Segment_Valid(&left);
  // Local positions run from -1 at Node_A to 1 at Node_B; segment 7 is read with its start and end
  // swapped against segment 2. An X_S of -0.9 at Node_A gives 0.05, and a negative result means
  // the outline reaches beyond the node.
  const double d2 = right_set ? (starts_here ? (right.X_S + 1.0) / 2.0 : (1.0 - right.X_E) / 2.0) : 0.0;
  const double d7 = left_set ? (starts_here ? (left.X_E + 1.0) / 2.0 : (1.0 - left.X_S) / 2.0) : 0.0;
  // Without overhang the larger inward cut of the two faces counts; with it, the larger outward
  // extension, as a negative fraction.
  if (!overhang) {
    const double p2 = d2 > 0.0 ? d2 : 0.0;
    if (left_set) return std::fmax(p2, d7 > 0.0 ? d7 : 0.0);
    return p2;
  }
  const double n2 = d2 < 0.0 ? d2 : 0.0;
  if (left_set) return std::fmin(n2, d7 < 0.0 ? d7 : 0.0);
  return n2;
}

void Apply_End_Cut(const Strand_End& e, int overhang, double w0, double& w, double& s, double& cut) {
  const double d = End_Fraction(e, overhang);
  if (d == 0.0) return;
  const DWQB_Line_Record* l = e.Line;
  const bool starts_here = l->Node_A == e.Node;
  const double t_near = starts_here ? l->T_A : l->T_B, t_far = starts_here ? l->T_B : l->T_A;
  const double r = d * l->L;
  w -= r;
  // Mean thickness of the cut piece times its length: d = 0.1, L = 20, near 1 and far 2 give r = 2
  // and a mean of 1.05, so s drops by 2.1. A negative d adds to both sums.
  s -= r * ((2.0 - d) * t_near + d * t_far) / 2.0;
  cut = w0 > 0.0 ? r / w0 : 0.0;
}

}  // namespace

int Build_DWQB_Plate_Strands(int exclude, int overhang) {
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) l->Mark = 0;
  int strands = 0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    if (l->Mark != 0) continue;
    if (Is_Excluded(l, exclude)) {
      l->Strand_Kind = -2;
      // Any nonzero mark keeps later walks from taking this line.
      l->Mark = 1;
      continue;
    }
    const int number = ++strands;
    l->Mark = number;
    double w = l->L, s = l->L * l->T;
    std::vector<DWQB_Line_Record*> members{l};
    // Both walks add to the same w, s and members, so the totals cover the whole strand once the
    // second one returns.
    const Strand_End a = Walk_Strand(l, l->Node_A, number, w, s, members);
    const Strand_End b = Walk_Strand(l, l->Node_B, number, w, s, members);
    const int kind = (a.Supported ? 1 : 0) + (b.Supported ? 2 : 0);
    double cut_a = 0.0, cut_b = 0.0;
    // Both cut ratios refer to this untrimmed width, so the first cut does not affect the second
    // ratio.
    const double w0 = w;
    double width = w, thickness = w > 0.0 ? s / w : 0.0;
    if (exclude && w > 0.0) {
      if (a.Supported) Apply_End_Cut(a, overhang, w0, w, s, cut_a);
      if (b.Supported) Apply_End_Cut(b, overhang, w0, w, s, cut_b);
      width = w;
      thickness = w > 0.0 ? s / w : 0.0;
    }
    DWQB_Line_Record* head = l;  // members[0] is the first of the strand in list order
    head->Strand_Kind = kind;
    head->Strand_First_Index = Line_Position(a.Line);
    head->Strand_Last_Index = Line_Position(b.Line);
    // 1 when the end line points out of the strand, that is, when its Node_B is the strand end.
    head->Strand_Start_Outward = a.Line->Node_B == a.Node ? 1 : 0;
    head->Strand_End_Outward = b.Line->Node_B == b.Node ? 1 : 0;
    head->Strand_Width = width < 0.0 ? 0.0 : width;
    // The floor keeps the thickness positive even for a strand of zero width.
    head->Strand_Thickness = thickness < 1e-6 ? 1e-6 : thickness;
    head->Strand_Cut_Start = cut_a;
    head->Strand_Cut_End = cut_b;
    for (std::size_t k = 1; k < members.size(); ++k) {
      DWQB_Line_Record* m = members[k];
      m->Strand_Kind = -kind;
      m->Strand_First_Index = head->Strand_First_Index;
      m->Strand_Last_Index = head->Strand_Last_Index;
      m->Strand_Start_Outward = head->Strand_Start_Outward;
      m->Strand_End_Outward = head->Strand_End_Outward;
      m->Strand_Width = head->Strand_Width;
      m->Strand_Thickness = head->Strand_Thickness;
      m->Strand_Cut_Start = cut_a;
      m->Strand_Cut_End = cut_b;
    }
  }
  return strands;
}
