// Parametrised section sketch models: each shape is laid out as nodes and straight plate
// elements of constant thickness in a small list, then turned into a sketch model.
#include "material/section_sketch_shapes.h"

#include <algorithm>
#include <cassert>

#include "material/profile_outline.h"

namespace {

constexpr int MAX_PARTS = 10;

// Nodes (y, z) and elements (a → b, thickness) of one shape before the model is made.
struct Shape_Layout {
  int Node_Count = 0, Element_Count = 0;
  double Y[MAX_PARTS], Z[MAX_PARTS];
  int A[MAX_PARTS], B[MAX_PARTS];
  double T[MAX_PARTS];
};

int Add_Node(Shape_Layout* s, double y, double z) {
  assert(s->Node_Count < MAX_PARTS);
  s->Y[s->Node_Count] = y;
  s->Z[s->Node_Count] = z;
  return s->Node_Count++;
}

void Add_Element(Shape_Layout* s, int a, int b, double t) {
  assert(s->Element_Count < MAX_PARTS);
  s->A[s->Element_Count] = a;
  s->B[s->Element_Count] = b;
  s->T[s->Element_Count] = t;
  s->Element_Count++;
}

// The model of a layout; setting every element counts the element ends at its nodes.
Section_Sketch_Record* Make_Sketch(const Shape_Layout& s) {
  Section_Sketch_Record* m = New_Section_Sketch(s.Node_Count, s.Element_Count);
  if (!m) return nullptr;
  for (int i = 0; i < s.Node_Count; ++i) Set_Section_Sketch_Node(m, i, s.Y[i], s.Z[i]);
  for (int j = 0; j < s.Element_Count; ++j)
    Set_Section_Sketch_Element(m, j, s.A[j], s.B[j], 0, s.T[j], s.T[j], 0, 0, 0, 0, 0, 0);
  return m;
}

// A flange at height z from the edge y = b to the edge y = 0 over the web centre lines y_r and
// y_l: with overhangs three elements (edge → right web → left web → edge), else one element
// between the web tops. The two web nodes come back in *right and *left.
void Add_Flange(Shape_Layout* s, double b, double z, double t, double y_r, double y_l, bool overhang, int* right,
                int* left) {
  if (!overhang) {
    *right = Add_Node(s, y_r, z);
    *left = Add_Node(s, y_l, z);
    Add_Element(s, *right, *left, t);
    return;
  }
  int edge_r = Add_Node(s, b, z);
  *right = Add_Node(s, y_r, z);
  *left = Add_Node(s, y_l, z);
  int edge_l = Add_Node(s, 0, z);
  Add_Element(s, edge_r, *right, t);
  Add_Element(s, *right, *left, t);
  Add_Element(s, *left, edge_l, t);
}

// The foot of one web at its foot node: an outward part from its tip to the node and an inward
// part from the node to its tip; a length of 0 leaves the part out. `out` is +1 when outward
// lies towards larger y.
void Add_Foot(Shape_Layout* s, int node, double t_p, double out, double outward, double inward) {
  double y = s->Y[node], z = s->Z[node];
  if (outward > 0) Add_Element(s, Add_Node(s, y + out * outward, z), node, t_p);
  if (inward > 0) Add_Element(s, node, Add_Node(s, y - out * inward, z), t_p);
}

// The frame shared by the rectangular box and the channel: flanges from the right web to the
// left end y_left (nodes 0 → 1 on top, 2 → 3 at the bottom) and the right web 0 → 2.
void Add_Box_Frame(Shape_Layout* s, double h, double b, double t_f, double t_w, double y_left) {
  Add_Node(s, b - t_w / 2, t_f / 2);
  Add_Node(s, y_left, t_f / 2);
  Add_Node(s, b - t_w / 2, h - t_f / 2);
  Add_Node(s, y_left, h - t_f / 2);
  Add_Element(s, 0, 1, t_f);
  Add_Element(s, 2, 3, t_f);
  Add_Element(s, 0, 2, t_w);
}

}  // namespace

Section_Sketch_Record* New_Box_Girder_Sketch(double h, double b, double t_f, double t_w, double e) {
  Shape_Layout s;
  bool inset = e > t_w / 2;
  // Without an inset the webs stand flush with the flange edges, as in the rectangular box,
  // so that b stays the overall width and the section does not jump when e passes t_w/2.
  double y_r = inset ? b - e : b - t_w / 2, y_l = inset ? e : t_w / 2;
  int top_r, top_l, bot_r, bot_l;
  Add_Flange(&s, b, t_f / 2, t_f, y_r, y_l, inset, &top_r, &top_l);
  Add_Flange(&s, b, h - t_f / 2, t_f, y_r, y_l, inset, &bot_r, &bot_l);
  Add_Element(&s, top_r, bot_r, t_w);
  Add_Element(&s, top_l, bot_l, t_w);
  return Make_Sketch(s);
}

Section_Sketch_Record* New_Trough_Sketch(double h, double b, double t_f, double t_p, double t_w, double f, double g,
                                         double w) {
  bool inset = f > t_w / 2, outward = g > t_w / 2;
  double outward_len = 0, inward_len = 0;
  if (outward) {
    outward_len = g;
    if (w > g + t_w / 2) inward_len = w - g;
  } else if (w > t_w) {
    // Without an inset the inward foot ends at w from the edge, i.e. w − t_w/2 from the web.
    inward_len = inset ? w : w - t_w / 2;
  }
  bool feet = outward_len > 0 || inward_len > 0;
  double y_r = inset ? b - f : b - t_w / 2, y_l = inset ? f : t_w / 2;
  double z_foot = feet ? h - t_p / 2 : h;
  Shape_Layout s;
  int top_r, top_l;
  Add_Flange(&s, b, t_f / 2, t_f, y_r, y_l, inset, &top_r, &top_l);
  int foot_r = Add_Node(&s, y_r, z_foot), foot_l = Add_Node(&s, y_l, z_foot);
  Add_Element(&s, top_r, foot_r, t_w);
  Add_Element(&s, top_l, foot_l, t_w);
  Add_Foot(&s, foot_r, t_p, +1, outward_len, inward_len);
  Add_Foot(&s, foot_l, t_p, -1, outward_len, inward_len);
  return Make_Sketch(s);
}

Section_Sketch_Record* New_Box_Girder_Overhang_Sketch(double h, double b, double t_o, double t_u, double t_w,
                                                      double f, double g) {
  bool overhang = f > t_w / 2, raised = g > t_u / 2;
  double y_r = overhang ? b - f : b - t_w / 2, y_l = overhang ? f : t_w / 2;
  Shape_Layout s;
  int top_r, top_l;
  Add_Flange(&s, b, t_o / 2, t_o, y_r, y_l, overhang, &top_r, &top_l);
  int bot_r, bot_l;
  Add_Flange(&s, b, raised ? h - g : h - t_u / 2, t_u, y_r, y_l, false, &bot_r, &bot_l);
  Add_Element(&s, top_r, bot_r, t_w);
  Add_Element(&s, top_l, bot_l, t_w);
  if (raised) {
    Add_Element(&s, bot_r, Add_Node(&s, y_r, h), t_w);
    Add_Element(&s, bot_l, Add_Node(&s, y_l, h), t_w);
  }
  return Make_Sketch(s);
}

Section_Sketch_Record* New_I_Section_Sketch(double h, double b_o, double b_u, double t_o, double t_u, double t_w) {
  double W = std::max(b_o, b_u) / 2;
  Shape_Layout s;
  for (int i = 0; i < 3; ++i) Add_Node(&s, W + (1 - i) * b_o / 2, t_o / 2);
  for (int i = 0; i < 3; ++i) Add_Node(&s, W + (1 - i) * b_u / 2, h - t_u / 2);
  Add_Element(&s, 0, 1, t_o);
  Add_Element(&s, 1, 2, t_o);
  Add_Element(&s, 1, 4, t_w);
  Add_Element(&s, 3, 4, t_u);
  Add_Element(&s, 4, 5, t_u);
  return Make_Sketch(s);
}

Section_Sketch_Record* New_Rect_Box_Sketch(double h, double b, double t_f, double t_w) {
  Shape_Layout s;
  Add_Box_Frame(&s, h, b, t_f, t_w, t_w / 2);
  Add_Element(&s, 1, 3, t_w);
  return Make_Sketch(s);
}

// Open to the left: the flanges run to the edge y = 0.
Section_Sketch_Record* New_Channel_Sketch(double h, double b, double t_f, double t_w) {
  Shape_Layout s;
  Add_Box_Frame(&s, h, b, t_f, t_w, 0);
  return Make_Sketch(s);
}

Section_Sketch_Record* New_T_Section_Sketch(double h, double b, double t_f, double t_w) {
  Shape_Layout s;
  Add_Node(&s, b, t_f / 2);
  Add_Node(&s, b / 2, t_f / 2);
  Add_Node(&s, 0, t_f / 2);
  Add_Node(&s, b / 2, h);
  Add_Element(&s, 0, 1, t_f);
  Add_Element(&s, 1, 2, t_f);
  Add_Element(&s, 1, 3, t_w);
  return Make_Sketch(s);
}

Section_Sketch_Record* New_Angle_Sketch(double h, double b, double t_2, double t_1) {
  Shape_Layout s;
  Add_Node(&s, b - t_1 / 2, 0);
  Add_Node(&s, b - t_1 / 2, h - t_2 / 2);
  Add_Node(&s, 0, h - t_2 / 2);
  Add_Element(&s, 0, 1, t_1);
  Add_Element(&s, 1, 2, t_2);
  return Make_Sketch(s);
}

Section_Sketch_Record* New_Z_Section_Sketch(double h, double b, double t_f, double t_w) {
  Shape_Layout s;
  Add_Node(&s, b, t_f / 2);
  Add_Node(&s, b / 2, t_f / 2);
  Add_Node(&s, b / 2, h - t_f / 2);
  Add_Node(&s, 0, h - t_f / 2);
  Add_Element(&s, 0, 1, t_f);
  Add_Element(&s, 2, 3, t_f);
  Add_Element(&s, 1, 2, t_w);
  return Make_Sketch(s);
}

Section_Sketch_Record* New_Tube_Sketch(double h, double b, double t) {
  if (b == h) return Build_Circle_Tube_Outline(h, t);
  return Build_Ellipse_Tube_Outline(h, b, t);
}

Section_Sketch_Record* New_Flat_Sketch(double h, double t) {
  Shape_Layout s;
  Add_Node(&s, t / 2, 0);
  Add_Node(&s, t / 2, h);
  Add_Element(&s, 0, 1, t);
  return Make_Sketch(s);
}
