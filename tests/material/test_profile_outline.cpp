// Section sketch models and the outline geometry of profile-manager profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "material/profile_outline.h"
#include "material/section_sketch.h"
#include "material/section_sketch_shapes.h"
#include "thinwall/dwqb.h"

namespace {

Profile_Manager_Record Record(int letter, float h, float b, float t_w, float t_f) {
  Profile_Manager_Record r;
  std::memset(&r, 0, sizeof r);
  r.Shape_Letter = letter;
  r.Numbers[0] = h;
  r.Numbers[1] = b;
  r.Numbers[2] = t_w;
  r.Numbers[3] = t_f;
  return r;
}

// Outlines come from the extended computation, which the program switches on at start-up.
TEST(Section_Sketch, Straight_Element_Gives_Six_Outline_Points) {
  int saved_enabled = DWQB_Enabled;
  DWQB_Enabled = 1;
  Section_Sketch_Record* m = New_Section_Sketch(3, 1);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(Set_Section_Sketch_Node(m, 0, 0, 0), 1);
  EXPECT_EQ(Set_Section_Sketch_Node(m, 1, 10, 0), 1);
  EXPECT_EQ(Set_Section_Sketch_Node(m, 2, 50, 50), 1);   // used by no element
  EXPECT_EQ(Set_Section_Sketch_Node(m, 3, 0, 0), 0);
  EXPECT_EQ(Set_Section_Sketch_Element(m, 0, 0, 1, 0, 2, 2, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(Set_Section_Sketch_Element(m, 1, 0, 1, 0, 2, 2, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Set_Section_Sketch_Element(m, 0, 0, 5, 0, 2, 2, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(m->Nodes[0]->Use_Count, 1);
  EXPECT_EQ(Calc_Section_Sketch_Outline(m), 1);
  EXPECT_EQ(m->Elements[0]->Outline_Point_Count, 6);
  EXPECT_NEAR(m->Y_Min, 0, 1e-9);
  EXPECT_NEAR(m->Y_Max, 10, 1e-9);
  EXPECT_NEAR(m->Z_Max - m->Z_Min, 2, 1e-9);   // the plate 2 thick, the unused node left out
  EXPECT_EQ(Calc_Section_Sketch_Outline(m), 1);  // computed again: old arrays replaced
  EXPECT_EQ(m->Elements[0]->Outline_Point_Count, 6);
  Free_Section_Sketch(m);
  Free_Section_Sketch(nullptr);
  DWQB_Enabled = saved_enabled;
}

TEST(Profile_Outline, I_Section_Without_And_With_Flange_Slope) {
  Profile_Manager_Record r = Record('D', 30, 15, 0.71f, 1.07f);
  r.Numbers[26] = 1.5f;
  Section_Sketch_Record* m = Build_Profile_Outline(&r);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Node_Count, 6);
  EXPECT_EQ(m->Element_Count, 5);
  EXPECT_NEAR(m->Nodes[0]->Z, 1.07 / 2, 1e-6);
  EXPECT_NEAR(m->Elements[0]->T_A, 1.07, 1e-6);
  EXPECT_NEAR(m->Elements[0]->T_B, 1.07, 1e-6);
  EXPECT_NEAR(m->Elements[2]->R_A_Pos, 1.5, 1e-6);
  EXPECT_EQ(m->Nodes[1]->Use_Count, 3);
  Free_Section_Sketch(m);
  r.Numbers[37] = 14;   // flange slope 14 %
  m = Build_Profile_Outline(&r);
  double phi = std::atan(0.14) / 2;
  EXPECT_NEAR(m->Elements[0]->Rot_A_Deg, phi * 180 / M_PI, 1e-9);
  EXPECT_GT(m->Elements[0]->T_B, m->Elements[0]->T_A);
  // t_f holds halfway between tip and web.
  EXPECT_NEAR((m->Elements[0]->T_A + m->Elements[0]->T_B) / 2 * std::cos(phi), 1.07, 1e-6);
  Free_Section_Sketch(m);
}

TEST(Profile_Outline, Channel_Reference_Point_By_Series) {
  Profile_Manager_Record r = Record('U', 20, 8, 1, 1.2f);
  r.Numbers[37] = 8;
  r.Series_Code = 16;
  Section_Sketch_Record* m = Build_Profile_Outline(&r);
  double phi = std::atan(0.08) / 2, c = 8 - 0.5;
  EXPECT_NEAR(m->Nodes[0]->Z, 0.6 - 0.5 * std::tan(phi) * c, 1e-6);
  Free_Section_Sketch(m);
  r.Series_Code = 15;   // up to 300 high: t_f at half the flange width b/2
  m = Build_Profile_Outline(&r);
  double k = 4 / c;
  EXPECT_NEAR(m->Nodes[0]->Z, 0.6 - k * std::tan(phi) * c, 1e-6);
  Free_Section_Sketch(m);
}

TEST(Profile_Outline, Hollow_Angle_And_Unsupported_Shapes) {
  Profile_Manager_Record tube = Record('K', 8.89f, 0, 0.5f, 0);
  Section_Sketch_Record* m = Build_Profile_Outline(&tube);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Node_Count, 2);
  EXPECT_EQ(m->Element_Count, 2);
  EXPECT_NEAR(m->Elements[0]->Sagitta, -(8.89 - 0.5) / 2, 1e-6);
  Free_Section_Sketch(m);
  Profile_Manager_Record angle = Record('L', 10, 10, 1, 1);
  angle.Numbers[26] = 1.2f;
  angle.Numbers[27] = 0.6f;
  angle.Numbers[28] = 0.3f;
  m = Build_Profile_Outline(&angle);
  EXPECT_EQ(m->Elements[0]->R_A_Neg, 0.0);   // only series 60 rounds both faces
  Free_Section_Sketch(m);
  angle.Series_Code = 60;
  m = Build_Profile_Outline(&angle);
  EXPECT_NEAR(m->Elements[0]->R_A_Neg, 0.6, 1e-6);
  EXPECT_NEAR(m->Elements[0]->R_B_Neg, 0.3, 1e-6);
  Free_Section_Sketch(m);
  Profile_Manager_Record bar = Record('O', 2, 2, 0, 0);
  EXPECT_EQ(Build_Profile_Outline(&bar), nullptr);
  EXPECT_EQ(Build_Profile_Outline(nullptr), nullptr);
}

// The two vertex circles of the ellipse touch at the point: their centres and it are collinear.
TEST(Profile_Outline, Ellipse_Arc_Point_Joins_The_Vertex_Circles) {
  double A = 5, B = 10, p[4];
  Solve_Ellipse_Arc_Point(A, B, p);
  double x = p[0], y = p[1];
  EXPECT_NEAR(y * y / (A * A) + x * x / (B * B), 1.0, 1e-9);
  double c1 = (B * B - x * x - y * y) / (2 * (B - x));   // centre on the x axis through (B, 0)
  double c2 = (A * A - x * x - y * y) / (2 * (A - y));   // centre on the y axis through (0, A)
  double cross = (x - c1) * (y - c2) - y * x;            // (P - C1) x (P - C2)
  EXPECT_NEAR(cross, 0.0, 1e-6);
  EXPECT_DOUBLE_EQ(p[2], B - x);
  EXPECT_DOUBLE_EQ(p[3], A - y);
}

// The secant search stops on two equal values, which a degenerate ellipse never gives: with no
// half-width (a wall as thick as the section is wide) every value is NaN. The search still ends.
TEST(Profile_Outline, Ellipse_Arc_Point_Search_Ends_For_A_Degenerate_Ellipse) {
  double p[4] = {1, 1, 1, 1};
  Solve_Ellipse_Arc_Point(5, 0, p);
  EXPECT_TRUE(std::isnan(p[0]));
  // A circle: both vertex circles are the circle itself, so any point of it is an answer.
  Solve_Ellipse_Arc_Point(5, 5, p);
  EXPECT_GT(p[0], 0.0);
  EXPECT_LT(p[0], 5.0);
  EXPECT_NEAR(p[0] * p[0] + p[1] * p[1], 25.0, 1e-9);
}

// Where each shape puts its radii and end rotations, element by element, with r = 1, r2 = 2,
// r3 = 3 so that every radius shows where it went. The rows are the rolled shapes' layouts:
// fillets (R_A_Pos, R_B_Pos, R_A_Neg, R_B_Neg) and the tip rotation as a multiple of theta.
TEST(Profile_Outline, Radii_And_Rotations_Per_Element) {
  struct Element_Row {
    int a, b;
    double rot_a, rot_b;  // multiples of theta
    double ra_p, rb_p, ra_n, rb_n;
  };
  struct Case {
    const char* name;
    int letter, series;
    std::vector<int> use;
    std::vector<Element_Row> elements;
  };
  const std::vector<Case> cases = {
      {"I", 'D', 0, {1, 3, 1, 1, 3, 1},
       {{0, 1, +1, 0, 0, 0, 2, 1}, {2, 1, -1, 0, 2, 1, 0, 0}, {1, 4, 0, 0, 1, 1, 1, 1},
        {3, 4, -1, 0, 2, 1, 0, 0}, {5, 4, +1, 0, 0, 0, 2, 1}}},
      {"angle", 'L', 0, {1, 2, 1}, {{0, 1, 0, 0, 2, 1, 0, 0}, {1, 2, 0, 0, 1, 2, 0, 0}}},
      {"angle series 60", 'L', 60, {1, 2, 1}, {{0, 1, 0, 0, 2, 1, 2, 3}, {1, 2, 0, 0, 1, 2, 3, 2}}},
      {"rectangular hollow", 'R', 0, {2, 2, 2, 2},
       {{1, 0, 0, 0, 2, 2, 1, 1}, {0, 2, 0, 0, 2, 2, 1, 1}, {1, 3, 0, 0, 1, 1, 2, 2}, {3, 2, 0, 0, 1, 1, 2, 2}}},
      {"T", 'T', 0, {1, 3, 1, 1},
       {{0, 1, +1, 0, 0, 0, 2, 1}, {2, 1, -1, 0, 2, 1, 0, 0}, {1, 3, 0, 0, 1, 3, 1, 3}}},
      {"channel", 'U', 0, {1, 2, 2, 1},
       {{0, 1, -1, 0, 2, 1, 0, 0}, {1, 2, 0, 0, 1, 1, 0, 0}, {2, 3, 0, +1, 1, 2, 0, 0}}},
      {"Z", 'Z', 0, {1, 2, 2, 1},
       {{0, 1, 0, 0, 0, 0, 2, 1}, {1, 2, 0, 0, 0, 1, 1, 0}, {2, 3, 0, 0, 1, 2, 0, 0}}},
  };
  const double theta = std::atan(0.10) / 2 * 180 / M_PI;  // flange slope 10 %
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profile_Manager_Record r = Record(c.letter, 20, 10, 1, 1.5f);
    r.Series_Code = c.series;
    r.Numbers[26] = 1;
    r.Numbers[27] = 2;
    r.Numbers[28] = 3;
    r.Numbers[37] = 10;
    Section_Sketch_Record* m = Build_Profile_Outline(&r);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->Node_Count, int(c.use.size()));
    ASSERT_EQ(m->Element_Count, int(c.elements.size()));
    for (int i = 0; i < m->Node_Count; ++i) EXPECT_EQ(m->Nodes[i]->Use_Count, c.use[size_t(i)]) << "node " << i;
    for (int j = 0; j < m->Element_Count; ++j) {
      const Element_Row& x = c.elements[size_t(j)];
      const Section_Sketch_Element* e = m->Elements[j];
      SCOPED_TRACE(j);
      EXPECT_EQ(e->Node_A, x.a);
      EXPECT_EQ(e->Node_B, x.b);
      EXPECT_NEAR(e->Rot_A_Deg, x.rot_a * theta, 1e-9);
      EXPECT_NEAR(e->Rot_B_Deg, x.rot_b * theta, 1e-9);
      EXPECT_NEAR(e->R_A_Pos, x.ra_p, 1e-6);
      EXPECT_NEAR(e->R_B_Pos, x.rb_p, 1e-6);
      EXPECT_NEAR(e->R_A_Neg, x.ra_n, 1e-6);
      EXPECT_NEAR(e->R_B_Neg, x.rb_n, 1e-6);
      EXPECT_EQ(e->Outline_Point_Count, 0);
    }
    Free_Section_Sketch(m);
  }
}

// A negative radius is read as 0; the T's web tapers by (h - z_web) * s_w / 100 to either side.
TEST(Profile_Outline, Negative_Radius_And_Tapered_Tee_Web) {
  Profile_Manager_Record r = Record('T', 20, 10, 1, 1.5f);
  r.Numbers[26] = -1;
  r.Numbers[27] = 2;
  r.Numbers[37] = 10;
  r.Numbers[38] = 4;
  Section_Sketch_Record* m = Build_Profile_Outline(&r);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Elements[0]->R_B_Neg, 0.0);
  EXPECT_EQ(m->Elements[2]->R_A_Pos, 0.0);
  EXPECT_NEAR(m->Elements[0]->R_A_Neg, 2, 1e-6);
  // phi = atan(0.10)/2 = 0.0498343 rad, tan phi = 0.0498756; c = b/2 = 5, k = 0.5:
  // z_web = 0.75 + 0.5 * 0.0498756 * 5 = 0.8746891; delta = (20 - 0.8746891) * 0.04 = 0.7650124.
  const double tan_phi = std::tan(std::atan(0.10) / 2);
  const double z_web = 0.75 + 0.5 * tan_phi * 5, delta = (20 - z_web) * 0.04;
  EXPECT_NEAR(z_web, 0.8746891, 1e-6);
  EXPECT_NEAR(m->Nodes[1]->Z, z_web, 1e-9);
  EXPECT_NEAR(m->Nodes[3]->Z, 20, 1e-9);
  EXPECT_NEAR(m->Elements[2]->T_A, 1 + 0.7650124, 1e-6);
  EXPECT_NEAR(m->Elements[2]->T_B, 1 - delta, 1e-9);
  Free_Section_Sketch(m);
}

// Series 15 and 54 take t_f halfway along the flange only above a height of 300.
TEST(Profile_Outline, Channel_Series_15_And_54_By_Height) {
  const double phi = std::atan(0.08) / 2, tan_phi = std::tan(phi);
  for (int series : {15, 54})
    for (double h : {300.0, 400.0}) {
      SCOPED_TRACE(series * 1000 + int(h));
      Profile_Manager_Record r = Record('U', float(h), 10, 1, 1.6f);
      r.Series_Code = series;
      r.Numbers[37] = 8;
      Section_Sketch_Record* m = Build_Profile_Outline(&r);
      ASSERT_NE(m, nullptr);
      const double c = 10 - 0.5, k = h > 300 ? 0.5 : 5 / c;
      EXPECT_NEAR(m->Nodes[0]->Z, 0.8 - k * tan_phi * c, 1e-6);
      EXPECT_NEAR(m->Nodes[1]->Z, 0.8 + (1 - k) * tan_phi * c, 1e-6);
      EXPECT_NEAR(m->Nodes[1]->Y, c, 1e-9);
      EXPECT_NEAR(m->Nodes[2]->Z, h - m->Nodes[1]->Z, 1e-9);
      Free_Section_Sketch(m);
    }
}

// The elliptical hollow section: four arcs through the vertices around the centre (b/2, h/2),
// the flat bar one element of the bar's thickness on its mid-line.
TEST(Profile_Outline, Elliptical_Hollow_And_Flat) {
  Profile_Manager_Record r = Record('E', 20, 10, 0, 1);
  Section_Sketch_Record* m = Build_Profile_Outline(&r);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->Element_Count, 4);
  double p[4];
  Solve_Ellipse_Arc_Point(9.5, 4.5, p);  // A = (20 - 1)/2, B = (10 - 1)/2
  const double ys[4] = {5 + p[0], 5 - p[0], 5 - p[0], 5 + p[0]}, zs[4] = {10 + p[1], 10 + p[1], 10 - p[1], 10 - p[1]};
  const double sag[4] = {-p[3], -p[2], -p[3], -p[2]};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(m->Nodes[i]->Y, ys[i], 1e-9);
    EXPECT_NEAR(m->Nodes[i]->Z, zs[i], 1e-9);
    EXPECT_EQ(m->Nodes[i]->Use_Count, 2);
    EXPECT_EQ(m->Elements[i]->Node_A, i);
    EXPECT_EQ(m->Elements[i]->Node_B, (i + 1) % 4);
    EXPECT_NEAR(m->Elements[i]->Sagitta, sag[i], 1e-9);
    EXPECT_NEAR(m->Elements[i]->T_A, 1, 1e-9);
  }
  Free_Section_Sketch(m);
  Profile_Manager_Record flat = Record('F', 1.2f, 8, 0, 0);
  m = Build_Profile_Outline(&flat);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->Element_Count, 1);
  EXPECT_NEAR(m->Nodes[0]->Z, 0.6, 1e-6);
  EXPECT_NEAR(m->Nodes[1]->Y, 8, 1e-9);
  EXPECT_NEAR(m->Elements[0]->T_A, 1.2, 1e-6);
  EXPECT_NEAR(m->Elements[0]->T_B, 1.2, 1e-6);
  Free_Section_Sketch(m);
}

}  // namespace

// An elliptical hollow section whose wall is as thick as the section is wide (B = (b - t)/2 = 0)
// or high (A = 0) has no centre line to lay arcs on: it gets no outline, and standard error names
// the semi-axis and its value, instead of a model whose points are all NaN.
TEST(Profile_Outline, Degenerate_Elliptical_Hollow_Is_Refused) {
  struct Case {
    float h, b, t;
    const char* text;
  };
  const Case cases[] = {
      {20, 1, 1, "Halbachse B = (b - t)/2 = 0 ist nicht größer als 0 (b = 1, t = 1)"},
      {20, 0, 1, "Halbachse B = (b - t)/2 = -0.5 ist nicht größer als 0 (b = 0, t = 1)"},
      {2, 10, 2, "Halbachse A = (h - t)/2 = 0 ist nicht größer als 0 (h = 2, t = 2)"},
  };
  for (const Case& c : cases) {
    Profile_Manager_Record r = Record('E', c.h, c.b, 0, c.t);
    testing::internal::CaptureStderr();
    Section_Sketch_Record* m = Build_Profile_Outline(&r);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m, nullptr) << c.text;
    Free_Section_Sketch(m);
    EXPECT_NE(err.find(std::string("Elliptisches Hohlprofil: ") + c.text), std::string::npos) << err;
  }
  // The parametrised tube takes the same way for b != h.
  testing::internal::CaptureStderr();
  Section_Sketch_Record* m = New_Tube_Sketch(20, 1, 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(m, nullptr);
  Free_Section_Sketch(m);
  EXPECT_NE(err.find("Halbachse B = (b - t)/2 = 0 "), std::string::npos) << err;
}
