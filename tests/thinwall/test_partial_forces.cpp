// Partial-force items of the plate lines: unit resultants after the correction, arc pieces,
// table reuse and the sums about the shear centre.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_test_models.h"
#include "thinwall/dwqb_plastic.h"

namespace {

void Expect_Unit_Resultants(const DWQB_Partial_Force_Table* t) {
  EXPECT_NEAR(t->Sums.V_Y[0], 1, 1e-5);
  EXPECT_NEAR(t->Sums.V_Z[1], 1, 1e-5);
  EXPECT_NEAR(t->Sums.V_Y[1], 0, 1e-5);
  EXPECT_NEAR(t->Sums.V_Z[0], 0, 1e-5);
}

}  // namespace

TEST(PartialForces, StraightLinesCarryTheUnitShearForces) {
  Start_Model(Path::Extended);
  Lay_I(15, 1.07, 0.71, 28.93);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Partial_Force_Table* t = nullptr;
  ASSERT_EQ(Build_DWQB_Partial_Force_Table(&t, 0), 1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Count, 5);
  for (int i = 0; i < t->Count; ++i) EXPECT_EQ(t->Items[i].Pieces, nullptr);
  Expect_Unit_Resultants(t);
  // The outline areas add up to the section area; the web carries most of V_z.
  EXPECT_NEAR(t->Area_Sum, Row(DWQB_A), 1e-6 * Row(DWQB_A));
  EXPECT_EQ(Sort_DWQB_Partial_Force_Table(t), 5);
  const DWQB_Partial_Force_Item& web = t->Items[4];
  EXPECT_EQ(web.Line_Id, 5);
  EXPECT_GT(std::fabs(web.V_Z2), 0.9);
  EXPECT_NEAR(web.Inv_Area_1, 1 / web.Area, 1e-12);
  EXPECT_NEAR(web.Mean_T, web.Area / web.Length, 1e-12);
  DWQB_Partial_Force_Table* before = t;
  ASSERT_EQ(Build_DWQB_Partial_Force_Table(&t, 3), 1);
  EXPECT_EQ(t, before);  // capacity suffices: reused
  Free_DWQB_Partial_Force_Table(t);
}

TEST(PartialForces, HalfCircleArcsAreSplitIntoEightPieces) {
  Start_Model(Path::Extended);
  const double R = 10, t_wall = 0.5;
  Add_DWQB_Node(1, -R, 0);
  Add_DWQB_Node(2, R, 0);
  const DWQB_Plate_Values arc{t_wall, t_wall, R, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, &arc);
  Add_DWQB_Line(2, 0, 2, 1, &arc);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Partial_Force_Table* t = nullptr;
  ASSERT_EQ(Build_DWQB_Partial_Force_Table(&t, 0), 1);
  ASSERT_EQ(t->Count, 2);
  ASSERT_NE(t->Items[0].Pieces, nullptr);
  EXPECT_EQ(t->Items[0].Pieces->Count, 8);
  EXPECT_NEAR(t->Items[0].Pieces->Items[0].Area * 8, t->Items[0].Area, 1e-12);
  Expect_Unit_Resultants(t);
  // Piece centroids lie on the mid-surface circle, within the wall.
  const DWQB_Partial_Force_Item& p = t->Items[0].Pieces->Items[3];
  EXPECT_NEAR(std::hypot(p.Y, p.Z), R, t_wall);
  Free_DWQB_Partial_Force_Table(t);
}

TEST(PartialForces, SumAboutAReferencePoint) {
  DWQB_Partial_Force_Item a{};
  a.Y = 2, a.Z = 1, a.V_Y1 = 3, a.V_Z1 = 4, a.V_Y4 = 1, a.M_Own = 0.5, a.Area = 7;
  DWQB_Part_Force_Sums s{};
  double area = 0;
  Sum_DWQB_Part_Forces(&s, &area, &a, 1, 1);
  EXPECT_DOUBLE_EQ(s.M[0], 1 * 4 - 0 * 3);
  EXPECT_DOUBLE_EQ(s.M[3], 0.5);
  EXPECT_DOUBLE_EQ(area, 7);
}
