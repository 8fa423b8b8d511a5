// Parametrised section sketch models: node and element layout of every variant, and the section
// values the thin-walled engine computes on their outlines against closed-form values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "material/section_sketch_shapes.h"
#include "thinwall/dwqb.h"

namespace {

struct Section_Values {
  double A, y_s, z_s, I_y, I_z, I_yz;
};

// Outlines and section values come from the extended computation, which the program switches
// on at start-up.
class Section_Sketch_Shapes : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_enabled = DWQB_Enabled;
    DWQB_Enabled = 1;
  }
  void TearDown() override { DWQB_Enabled = saved_enabled; }
  int saved_enabled = 0;
};

Section_Values Compute(const Section_Sketch_Record* m) {
  EXPECT_EQ(Calc_Section_Sketch_Model(m), DWQB_OK);
  const double* r = DWQB_Exchange.DWQB_Section_Result;
  return {r[DWQB_A], r[DWQB_Y_S], r[DWQB_Z_S], r[DWQB_I_Y], r[DWQB_I_Z], r[DWQB_I_YZ]};
}

// Parallel-axis sums over rectangles (width b along y, height d along z, centre y, z).
struct Rect {
  double b, d, y, z;
};

Section_Values Rect_Sum(std::initializer_list<Rect> rs) {
  Section_Values v{};
  for (const Rect& r : rs) {
    v.A += r.b * r.d;
    v.y_s += r.b * r.d * r.y;
    v.z_s += r.b * r.d * r.z;
  }
  v.y_s /= v.A;
  v.z_s /= v.A;
  for (const Rect& r : rs) {
    double a = r.b * r.d, dy = r.y - v.y_s, dz = r.z - v.z_s;
    v.I_y += r.b * r.d * r.d * r.d / 12 + a * dz * dz;
    v.I_z += r.d * r.b * r.b * r.b / 12 + a * dy * dy;
    v.I_yz += a * dy * dz;
  }
  return v;
}

struct Shape_Case {
  std::string name;
  std::function<Section_Sketch_Record*()> make;
  int nodes, elements;
  Section_Values expected;
};

void Expect_Values(const Section_Values& got, const Section_Values& want, double rel) {
  double scale_I = std::fmax(std::fabs(want.I_y), std::fabs(want.I_z));
  EXPECT_NEAR(got.A, want.A, rel * want.A);
  EXPECT_NEAR(got.y_s, want.y_s, 1e-6 + rel * std::fabs(want.y_s));
  EXPECT_NEAR(got.z_s, want.z_s, 1e-6 + rel * std::fabs(want.z_s));
  EXPECT_NEAR(got.I_y, want.I_y, rel * scale_I);
  EXPECT_NEAR(got.I_z, want.I_z, rel * scale_I);
  EXPECT_NEAR(got.I_yz, want.I_yz, rel * scale_I);
}

// Layout counts and section values of a new model, which is released afterwards.
void Expect_Shape(Section_Sketch_Record* m, int nodes, int elements, const Section_Values& want) {
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Node_Count, nodes);
  EXPECT_EQ(m->Element_Count, elements);
  Expect_Values(Compute(m), want, 1e-6);
  Free_Section_Sketch(m);
}

// Straight-walled shapes: y from the left edge, z down from the top edge (cm).
TEST_F(Section_Sketch_Shapes, Section_Values_Agree_With_Closed_Forms) {
  const Shape_Case cases[] = {
      // Welded I, h 30, b 20, t_f 2, t_w 1: A = 2·b·t_f + (h − 2t_f)·t_w = 80 + 26 = 106,
      // I_y = b·h³/12 − (b − t_w)(h − 2t_f)³/12 = 45000 − 19·17576/12 = 17171.333,
      // I_z = 2·t_f·b³/12 + (h − 2t_f)·t_w³/12 = 2666.667 + 2.167 = 2668.833.
      {"welded I", [] { return New_I_Section_Sketch(30, 20, 20, 2, 2, 1); }, 6, 5,
       {106, 10, 15, 45000 - 19 * 17576.0 / 12, 2 * 2 * 8000.0 / 12 + 26.0 / 12, 0}},
      // Unequal flanges 30 × 2 and 20 × 3, web 1.2 from z 2 to 37; W = 15.
      {"welded I unequal", [] { return New_I_Section_Sketch(40, 30, 20, 2, 3, 1.2); }, 6, 5,
       Rect_Sum({{30, 2, 15, 1}, {1.2, 35, 15, 19.5}, {20, 3, 15, 38.5}})},
      // Box girder, webs inset by 3: flanges 20 × 2, webs 1 × 26 at y = 3 and 17.
      // A = 80 + 52 = 132, I_y = 2(20·8/12 + 40·14²) + 2·26³/12 = 18636,
      // I_z = 2·2·20³/12 + 2(26/12 + 26·7²) = 5219.
      {"box girder inset", [] { return New_Box_Girder_Sketch(30, 20, 2, 1, 3); }, 8, 8,
       {132, 10, 15, 18636, 5219, 0}},
      // Inset exactly t_w/2: the closed box with flush webs, outer 20 × 30, inner 18 × 26 (webs
      // centred on the flange edges would give 21 × 30 less 19 × 26 = 136 instead):
      // A = 600 − 468 = 132, I_y = 20·30³/12 − 18·26³/12 = 18636, I_z = 30·20³/12 − 26·18³/12 = 7364.
      {"box girder closed", [] { return New_Box_Girder_Sketch(30, 20, 2, 1, 0.5); }, 4, 4,
       {132, 10, 15, 18636, 7364, 0}},
      // Rectangular box 30 × 20, t_f 2, t_w 1.5: A = 600 − 17·26 = 158,
      // I_y = 45000 − 17·26³/12 = 20100.667, I_z = 20000 − 26·17³/12 = 9355.167.
      {"rectangular box", [] { return New_Rect_Box_Sketch(30, 20, 2, 1.5); }, 4, 4,
       {158, 10, 15, 45000 - 17 * 17576.0 / 12, 20000 - 26 * 4913.0 / 12, 0}},
      // Channel h 30, b 10, t_f 1.5, t_w 1, web at the right edge: A = 2·10·1.5 + 27 = 57,
      // I_y = 10·30³/12 − 9·27³/12 = 7737.75.
      {"channel", [] { return New_Channel_Sketch(30, 10, 1.5, 1); }, 4, 3,
       Rect_Sum({{10, 1.5, 5, 0.75}, {1, 27, 9.5, 15}, {10, 1.5, 5, 29.25}})},
      // T h 20, b 15, t_f 2, t_w 1: A = 30 + 18 = 48, z_s = (30·1 + 18·11)/48 = 4.75,
      // I_y = 10 + 30·3.75² + 18³/12 + 18·6.25² = 1621, I_z = 2·15³/12 + 18/12 = 564.
      {"T", [] { return New_T_Section_Sketch(20, 15, 2, 1); }, 4, 3, {48, 7.5, 4.75, 1621, 564, 0}},
      // Angle: vertical leg h 15 × t_1 1 at the right edge, horizontal leg (b − t_1) 9 × t_2 1.2
      // at the bottom: A = 15 + 10.8 = 25.8.
      {"angle", [] { return New_Angle_Sketch(15, 10, 1.2, 1); }, 3, 2,
       Rect_Sum({{1, 15, 9.5, 7.5}, {9, 1.2, 4.5, 14.4}})},
      // Z h 20, b 16, t_f 1.5, t_w 1: each flange reaches b/2 + t_w/2 = 8.5 from its edge;
      // A = 2·12.75 + 17 = 42.5, I_yz = −2·12.75·3.75·9.25.
      {"Z", [] { return New_Z_Section_Sketch(20, 16, 1.5, 1); }, 4, 3,
       Rect_Sum({{8.5, 1.5, 11.75, 0.75}, {1, 17, 8, 10}, {8.5, 1.5, 4.25, 19.25}})},
      // Flat h 20 × t 2: A = 40, I_y = 2·20³/12 = 1333.333, I_z = 20·2³/12 = 13.333.
      {"flat", [] { return New_Flat_Sketch(20, 2); }, 2, 1, {40, 1, 10, 16000.0 / 12, 160.0 / 12, 0}},
  };
  for (const Shape_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Expect_Shape(c.make(), c.nodes, c.elements, c.expected);
  }
}

// Every node counts the element ends that meet at it: flange tips, free web ends and foot tips 1,
// the web's joint with two flange halves 3, a corner 2.
TEST_F(Section_Sketch_Shapes, Use_Counts) {
  const struct {
    const char* name;
    Section_Sketch_Record* m;
    std::vector<int> use;
  } cases[] = {
      {"welded I", New_I_Section_Sketch(30, 20, 20, 2, 2, 1), {1, 3, 1, 1, 3, 1}},
      {"T", New_T_Section_Sketch(20, 15, 2, 1), {1, 3, 1, 1}},
      {"angle", New_Angle_Sketch(15, 10, 1.2, 1), {1, 2, 1}},
      {"channel", New_Channel_Sketch(30, 10, 1.5, 1), {2, 1, 2, 1}},
      {"rectangular box", New_Rect_Box_Sketch(30, 20, 2, 1.5), {2, 2, 2, 2}},
      {"box girder inset", New_Box_Girder_Sketch(30, 20, 2, 1, 3), {1, 3, 3, 1, 1, 3, 3, 1}},
      {"trough", New_Trough_Sketch(30, 40, 2, 1.5, 1, 5, 4, 10), {1, 3, 3, 1, 3, 3, 1, 1, 1, 1}},
      {"flat", New_Flat_Sketch(20, 2), {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.m->Node_Count, int(c.use.size()));
    for (int i = 0; i < c.m->Node_Count; ++i) EXPECT_EQ(c.m->Nodes[i]->Use_Count, c.use[size_t(i)]) << i;
    for (int j = 0; j < c.m->Element_Count; ++j) EXPECT_EQ(c.m->Elements[j]->Outline_Point_Count, 0);
    Free_Section_Sketch(c.m);
  }
}

// Trough h 30, b 40, top flange t_f 2, webs t_w 1, feet t_p 1.5 (centre line z = 29.25, so the
// webs run 26.5 between the flange and the feet, or 28 to z = 30 without feet). Right web at
// y_r = 35 with inset f = 5, else at 39.5; feet reach g outwards from the web's centre line.
TEST_F(Section_Sketch_Shapes, Trough_Variants) {
  struct Case {
    double f, g, w;
    int nodes, elements;
    Section_Values expected;
  };
  const double web = 26.5;
  const Case cases[] = {
      // Inset, outward and inward: foot 39 … 29, 10 wide.
      {5, 4, 10, 10, 9, Rect_Sum({{40, 2, 20, 1}, {1, web, 35, 15.25}, {1, web, 5, 15.25}, {10, 1.5, 34, 29.25},
                                  {10, 1.5, 6, 29.25}})},
      // Inset, outward only (w ≤ g + t_w/2): foot from the web's inner face 34.5 to 39.
      {5, 4, 4.2, 8, 7, Rect_Sum({{40, 2, 20, 1}, {1, web, 35, 15.25}, {1, web, 5, 15.25}, {4.5, 1.5, 36.75, 29.25},
                                  {4.5, 1.5, 3.25, 29.25}})},
      // Inset, inward only by w = 6: foot from 29 to the web's outer face 35.5.
      {5, 0, 6, 8, 7, Rect_Sum({{40, 2, 20, 1}, {1, web, 35, 15.25}, {1, web, 5, 15.25}, {6.5, 1.5, 32.25, 29.25},
                                {6.5, 1.5, 7.75, 29.25}})},
      // Inset, no feet: webs to z = 30.
      {5, 0, 0.5, 6, 5, Rect_Sum({{40, 2, 20, 1}, {1, 28, 35, 16}, {1, 28, 5, 16}})},
      // Flush webs, outward and inward: foot 43.5 … 33.5.
      {0, 4, 10, 8, 7, Rect_Sum({{40, 2, 20, 1}, {1, web, 39.5, 15.25}, {1, web, 0.5, 15.25},
                                 {10, 1.5, 38.5, 29.25}, {10, 1.5, 1.5, 29.25}})},
      // Flush webs, outward only: foot from 39 to 43.5.
      {0, 4, 4, 6, 5, Rect_Sum({{40, 2, 20, 1}, {1, web, 39.5, 15.25}, {1, web, 0.5, 15.25},
                                {4.5, 1.5, 41.25, 29.25}, {4.5, 1.5, -1.25, 29.25}})},
      // Flush webs, inward only to y = b − w = 34 and y = w = 6: feet 6 wide from the edges.
      {0, 0, 6, 6, 5, Rect_Sum({{40, 2, 20, 1}, {1, web, 39.5, 15.25}, {1, web, 0.5, 15.25}, {6, 1.5, 37, 29.25},
                                {6, 1.5, 3, 29.25}})},
      // Flush webs, no feet.
      {0, 0, 0.5, 4, 3, Rect_Sum({{40, 2, 20, 1}, {1, 28, 39.5, 16}, {1, 28, 0.5, 16}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("f " + std::to_string(c.f) + " g " + std::to_string(c.g) + " w " + std::to_string(c.w));
    Expect_Shape(New_Trough_Sketch(30, 40, 2, 1.5, 1, c.f, c.g, c.w), c.nodes, c.elements, c.expected);
  }
}

// Box girder h 30, b 20, top flange t_o 2, bottom flange t_u 1.5, webs t_w 1. With f = 3 the webs
// stand at y = 3 and 17 (outer faces 2.5 … 17.5), else flush at 0.5 and 19.5; with g = 4 the
// bottom flange's centre line lies at z = 26 and the webs go on to z = 30.
TEST_F(Section_Sketch_Shapes, Box_Girder_Overhang_Variants) {
  struct Case {
    double f, g;
    int nodes;
    Section_Values expected;
  };
  const Case cases[] = {
      {3, 4, 8, Rect_Sum({{20, 2, 10, 1}, {15, 1.5, 10, 26}, {1, 23.25, 17, 13.625}, {1, 23.25, 3, 13.625},
                          {1, 3.25, 17, 28.375}, {1, 3.25, 3, 28.375}})},
      {3, 0, 6, Rect_Sum({{20, 2, 10, 1}, {15, 1.5, 10, 29.25}, {1, 26.5, 17, 15.25}, {1, 26.5, 3, 15.25}})},
      {0, 4, 6, Rect_Sum({{20, 2, 10, 1}, {20, 1.5, 10, 26}, {1, 23.25, 19.5, 13.625}, {1, 23.25, 0.5, 13.625},
                          {1, 3.25, 19.5, 28.375}, {1, 3.25, 0.5, 28.375}})},
      {0, 0, 4, Rect_Sum({{20, 2, 10, 1}, {20, 1.5, 10, 29.25}, {1, 26.5, 19.5, 15.25}, {1, 26.5, 0.5, 15.25}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("f " + std::to_string(c.f) + " g " + std::to_string(c.g));
    Expect_Shape(New_Box_Girder_Overhang_Sketch(30, 20, 2, 1.5, 1, c.f, c.g), c.nodes, c.nodes, c.expected);
  }
}

// The engine walks an arc as chords (20 to a half circle at its sag tolerance of 0.001), so the
// values of curved walls agree with the closed forms within 0.3 %.
constexpr double ARC_TOLERANCE = 0.003;

// Circular tube D 20, t 1: A = π/4(D² − d²) = π/4(400 − 324) = 59.690,
// I = π/64(D⁴ − d⁴) = π/64(160000 − 104976) = 2700.98.
TEST_F(Section_Sketch_Shapes, Circular_Tube) {
  Section_Sketch_Record* m = New_Tube_Sketch(20, 20, 1);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Node_Count, 2);
  EXPECT_EQ(m->Element_Count, 2);
  double I = M_PI / 64 * (160000 - 104976);
  Expect_Values(Compute(m), {M_PI / 4 * 76, 10, 10, I, I, 0}, ARC_TOLERANCE);
  Free_Section_Sketch(m);
}

// Elliptical tube h 30, b 20, t 1 as four tangent arcs: the wall is a band of constant thickness
// about the centre line, so A = t · (centre-line length), the length being Σ 2·R·α over the arcs
// with R = (c²/4 + s²)/(2|s|) and half-opening α = 2·atan(2|s|/c) from each chord c and sagitta s.
// The centre line approximates the ellipse of semi-axes 14.5 and 9.5, whose perimeter (Ramanujan)
// is π(3(a + b) − √((3a + b)(a + 3b))) = 75.87.
TEST_F(Section_Sketch_Shapes, Elliptical_Tube) {
  Section_Sketch_Record* m = New_Tube_Sketch(30, 20, 1);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Element_Count, 4);
  double L = 0;
  for (int j = 0; j < 4; ++j) {
    const Section_Sketch_Element* e = m->Elements[j];
    double c = std::hypot(m->Nodes[e->Node_B]->Y - m->Nodes[e->Node_A]->Y,
                          m->Nodes[e->Node_B]->Z - m->Nodes[e->Node_A]->Z);
    double s = std::fabs(e->Sagitta), R = (c * c / 4 + s * s) / (2 * s);
    L += 2 * R * 2 * std::atan(2 * s / c);
  }
  double a = 14.5, b = 9.5, perimeter = M_PI * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));
  EXPECT_NEAR(L, perimeter, 0.005 * perimeter);
  Section_Values v = Compute(m);
  EXPECT_NEAR(v.A, 1.0 * L, ARC_TOLERANCE * L);
  EXPECT_NEAR(v.y_s, 10, 1e-6);
  EXPECT_NEAR(v.z_s, 15, 1e-6);
  // The four arcs are not an ellipse: the second moments lie within a few per cent of the
  // elliptical ring's π/4(a_o³·b_o − a_i³·b_i), outer semi-axes 15 (along z) and 10, inner 14 and 9.
  EXPECT_NEAR(v.I_y, M_PI / 4 * (15 * 15 * 15 * 10 - 14 * 14 * 14 * 9.0), 0.03 * v.I_y);
  EXPECT_NEAR(v.I_z, M_PI / 4 * (10 * 10 * 10 * 15 - 9 * 9 * 9 * 14.0), 0.03 * v.I_z);
  Free_Section_Sketch(m);
  // Lying on its side (h 20, b 30) it has the same area with the second moments exchanged.
  m = New_Tube_Sketch(20, 30, 1);
  Section_Values wide = Compute(m);
  EXPECT_NEAR(wide.A, v.A, 1e-6 * v.A);
  EXPECT_NEAR(wide.I_y, v.I_z, 1e-6 * v.I_z);
  EXPECT_NEAR(wide.I_z, v.I_y, 1e-6 * v.I_y);
  Free_Section_Sketch(m);
  // Any difference of h and b gives the four arcs; only equal ones the circle.
  m = New_Tube_Sketch(20, 20.001, 1);
  EXPECT_EQ(m->Element_Count, 4);
  Free_Section_Sketch(m);
}

}  // namespace
