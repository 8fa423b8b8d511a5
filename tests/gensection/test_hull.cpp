// Convex hull of the strain limits and the ultimate strain planes it gives.
#include <gtest/gtest.h>

#include <cmath>

#include "xmasque_test_sections.h"

namespace {

// Concrete rectangle 0 <= y <= 0.5 (C30/37) with two bars at y = 0.45 (BSt 500 S).
XMASQUE_Section_Record* Rc_Section(bool bars = true) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Law_Record* c = Clone_XMASQUE_Law(Find_XMASQUE_Named_Law("C30/37"));
  XMASQUE_Law_Record* st = Clone_XMASQUE_Law(Find_XMASQUE_Named_Law("BSt 500 S"));
  Add_XMASQUE_Law(s, c);
  Add_XMASQUE_Law(s, st);
  Add_Rectangle(s, c, 1, 0, 0, 0.5, 0.3);
  for (int i = 0; bars && i < 2; ++i) {
    XMASQUE_Group_Record* g = Create_XMASQUE_Point_Group(2 + i, st);
    Add_XMASQUE_Group(s, g);
    XMASQUE_Node_Record* n = Create_XMASQUE_Node(10 + i, 0.45, 0.05 + 0.2 * i);
    Add_XMASQUE_Node(s, n);
    Add_XMASQUE_Group_Point(g, n, 0.0005);
  }
  return s;
}

}  // namespace

TEST(XmasqueHull, ConcreteWithTwoBars) {
  XMASQUE_Section_Record* s = Rc_Section();
  Update_XMASQUE_Section(s, 0);
  ASSERT_EQ(Convex_Hull(s), 1);
  const XMASQUE_Hull_Record* h = s->Hull;
  // Upper hull of the compressive limits: corners at -3.5 and the pivot at 3/7 of the depth
  // with -2 (the bars' -5 lie below); lower hull of the tensile limits: the bars at +5.
  ASSERT_EQ(h->Compression_Count, 3);
  EXPECT_DOUBLE_EQ(h->Compression[0].X, 0);
  EXPECT_DOUBLE_EQ(h->Compression[0].Strain, -3.5);
  EXPECT_NEAR(h->Compression[1].X, 0.5 * 3 / 7, 1e-12);
  EXPECT_DOUBLE_EQ(h->Compression[1].Strain, -2);
  EXPECT_EQ(h->Compression[1].Node, nullptr);
  EXPECT_DOUBLE_EQ(h->Compression[2].X, 0.5);
  ASSERT_EQ(h->Tension_Count, 1);
  EXPECT_DOUBLE_EQ(h->Tension[0].Strain, 5);
  EXPECT_EQ(h->Compression_Top, 1);
  // The diagonal joins -3.5 at y = 0 and +5 at the bars.
  EXPECT_NEAR(h->Diagonal_Slope, 8.5 / 0.45, 1e-9);
  XMASQUE_Polar_Plane p;
  XMASQUE_Ultimate_State t16{0, 16}, t0{0, 0}, t40{0, 40};
  Get_XMASQUE_Ultimate_Strain_Plane(s, &t16, &p);
  EXPECT_NEAR(p.Eps0, -3.5, 1e-9);
  EXPECT_NEAR(p.Eps0 + p.Kappa * 0.45, 5, 1e-9);
  Get_XMASQUE_Ultimate_Strain_Plane(s, &t0, &p);
  EXPECT_DOUBLE_EQ(p.Kappa, 0);
  EXPECT_DOUBLE_EQ(p.Eps0, -2);
  Get_XMASQUE_Ultimate_Strain_Plane(s, &t40, &p);
  EXPECT_DOUBLE_EQ(p.Kappa, 0);
  EXPECT_DOUBLE_EQ(p.Eps0, 5);
  // Built once for the angle, the hull is reused.
  XMASQUE_Hull_Record* before = s->Hull;
  EXPECT_EQ(Update_XMASQUE_Hull(s), 1);
  EXPECT_EQ(s->Hull, before);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueHull, EmptyTensionSideGivesUniformCompression) {
  // Only one-sided laws: no tangent exists. The diagonal slope is 0, not left unset, so every
  // state up to 16 is the uniform compression limit and the tension states are the zero plane.
  XMASQUE_Section_Record* s = Rc_Section(false);
  Update_XMASQUE_Section(s, 0);
  ASSERT_EQ(Convex_Hull(s), 1);
  EXPECT_EQ(s->Hull->Tension_Top, -1);
  EXPECT_DOUBLE_EQ(s->Hull->Diagonal_Slope, 0);
  XMASQUE_Polar_Plane p{9, 9, 9, 9};
  XMASQUE_Ultimate_State t8{0, 8}, t20{0, 20};
  Get_XMASQUE_Ultimate_Strain_Plane(s, &t8, &p);
  EXPECT_DOUBLE_EQ(p.Kappa, 0);
  EXPECT_DOUBLE_EQ(p.Eps0, -2);
  Get_XMASQUE_Ultimate_Strain_Plane(s, &t20, &p);
  EXPECT_DOUBLE_EQ(p.Kappa, 0);
  EXPECT_DOUBLE_EQ(p.Eps0, 0);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueHull, FullPointListFailsAndLeavesTheHullInvalid) {
  XMASQUE_Section_Record* s = Rc_Section();
  for (int i = 0; i < Count_XMASQUE_Nodes(s); ++i) Get_XMASQUE_Node(s, i)->Header.Refs = 0;  // capacity 1
  Update_XMASQUE_Section(s, 0);
  EXPECT_EQ(Convex_Hull(s), 0);
  EXPECT_FALSE(s->State & XMASQUE_ST_HULL);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueHull, SectionStateSwitchUsesTheHull) {
  XMASQUE_Section_Record* s = Rc_Section();
  Set_XMASQUE_Section_Mode_Flag(s, 1);
  XMASQUE_Polar_Plane p;
  XMASQUE_Ultimate_State t16{0, 16};
  ASSERT_EQ(Calc_XMASQUE_Ultimate_Plane(s, &t16, &p), 1);
  EXPECT_NEAR(p.Eps0 + p.Kappa * 0.45, 5, 1e-9);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueHull, OneBarJoinsItsLimitsVertically) {
  // A single bar: its compressive and tensile limit lie at one y_l. The two vertices have no
  // neighbours, so they are the common tangent, with the slope 1.0 that equal x values give.
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Law_Record* st = Clone_XMASQUE_Law(Find_XMASQUE_Named_Law("BSt 500 S"));
  Add_XMASQUE_Law(s, st);
  XMASQUE_Group_Record* g = Create_XMASQUE_Point_Group(1, st);
  Add_XMASQUE_Group(s, g);
  XMASQUE_Node_Record* n = Create_XMASQUE_Node(1, 0.2, 0.1);
  Add_XMASQUE_Node(s, n);
  Add_XMASQUE_Group_Point(g, n, 0.0005);
  Update_XMASQUE_Section(s, 0);
  testing::internal::CaptureStderr();
  ASSERT_EQ(Convex_Hull(s), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const XMASQUE_Hull_Record* h = s->Hull;
  EXPECT_EQ(h->Diagonal_Compression, 0);
  EXPECT_EQ(h->Diagonal_Tension, 0);
  EXPECT_DOUBLE_EQ(h->Diagonal_Slope, 1.0);
  Free_XMASQUE_Section(s);
}
