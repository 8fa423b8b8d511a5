// Section sketch models and the outline geometry of profile-manager profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "material/profile_outline.h"
#include "material/section_sketch.h"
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

}  // namespace
