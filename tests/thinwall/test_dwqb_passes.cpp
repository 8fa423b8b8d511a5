// Line integrals, part-tree sums, shear passes, plate strands and evaluators of the extended
// computation at their edges: torsion shares and perimeters of single lines, lines of kind 1,
// unit shear flows of a symmetric I, strands at corners, separate sections, failed shear groups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dwqb_test_models.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_results.h"
#include "thinwall/dwqb_stress.h"

namespace {

const DWQB_Line_Values_Record* Values_Of(int id) { return Find_DWQB_Line(id)->Values; }

TEST(Thinwall_Integrals, FreePlateHasTorsionShareWithoutFilletTerms) {
  // flat bar 10 x 2: I_T = L t³/3 = 10 · 8/3; outline perimeter 2 (10 + 2), all of it outer
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Plate_Line(1, 1, 2, 2.0);
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Line_Values_Record* v = Values_Of(1);
  ASSERT_NE(v, nullptr);
  EXPECT_NEAR(v->V.Torsion, 80.0 / 3.0, 1e-12);
  EXPECT_NEAR(v->V.Torsion_Fillet, 80.0 / 3.0, 1e-12);
  EXPECT_NEAR(v->V.Perimeter_Outer, 24.0, 1e-12);
  EXPECT_EQ(v->V.Perimeter_Inner, 0.0);
  EXPECT_NEAR(v->V.Gross[0], 20.0, 1e-12);
  EXPECT_NEAR(v->V.Sums.S[14], 2.0, 1e-12);  // thickness range
  EXPECT_NEAR(v->V.Sums.S[15], 2.0, 1e-12);
}

TEST(Thinwall_Integrals, TaperedLineTorsionShare) {
  // t from 1 to 3 over L = 6: T = (L/3) t_m (t_m² + Δt²/4) with t_m = 2, Δt = 2: 2 · 2 · 5 = 20;
  // the exact ∫t³ ds/3 of the linear taper is (L/3)(t_a⁴ - t_b⁴)/(4 (t_a - t_b)) = 20 as well
  Start_Model(Path::Extended);
  const DWQB_Plate_Values taper{1, 3, 0, 0, 0, 0, 0, 0, 0};
  Lay_Single_Line(0, 6, taper);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(Values_Of(1)->V.Torsion, 20.0, 1e-12);
  EXPECT_NEAR(Row(DWQB_A), 12.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_I_T), 20.0, 1e-9);
}

TEST(Thinwall_Integrals, KindOneLineCountsInGrossSumsAndTorsionOnly) {
  Start_Model(Path::Extended);
  Lay_Box_With_Kind_One_Wall(20, 10);
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Line_Values_Record* v = Values_Of(4);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Kind, DWQB_LINE_EXCLUDED);
  // its own square-ended outline (10 x 1) is integrated, but not summed into the part
  EXPECT_NEAR(v->V.Sums.S[0], 10.0, 1e-9);
  EXPECT_EQ(v->V.Perimeter_Outer + v->V.Perimeter_Inner, 0.0);
  EXPECT_NEAR(v->V.Gross[0], 10.0, 1e-12);
  EXPECT_NEAR(v->V.Torsion, 10.0 / 3.0, 1e-12);
  const DWQB_Result_Group_Record* part = DWQB_Model.Root->Children[0];
  EXPECT_NEAR(part->V.Gross[0], 60.0, 1e-9);  // all four walls
  EXPECT_NEAR(part->V.Torsion, 60.0 / 3.0, 1e-9);
  // the outline area holds the three plate walls only: a U of strips 20.5 x 1, 1 x 9, 20.5 x 1,
  // square at the two ends where the wall of kind 1 is passed over
  EXPECT_NEAR(part->V.Sums.S[0], 50.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_A), 50.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_Y_MIN), 0.0, 1e-9);
  // the wall of kind 1 still closes the cell for the torsion (Bredt over the four walls)
  EXPECT_EQ(DWQB_Exchange.Cell_Count, 1);
  EXPECT_NEAR(Row(DWQB_I_T), 4 * 200.0 * 200.0 / 60.0 + 20.0, 1e-6);
}

TEST(Thinwall_Integrals, BoxPerimeterLiesInsideTheCell) {
  // box 20 x 10 (centre lines), t = 1, square corners: inner contour 2 (19 + 9), outer 2 (21 + 11)
  Start_Model(Path::Extended);
  Lay_Box(20, 10, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Result_Group_Record* root = DWQB_Model.Root;
  EXPECT_NEAR(root->V.Perimeter_Inner, 56.0, 1e-9);
  EXPECT_NEAR(root->V.Perimeter_Outer, 64.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_A), 21.0 * 11.0 - 19.0 * 9.0, 1e-9);
}

TEST(Thinwall_Passes, SymmetricIUnitFlowsCarryUnitShear) {
  // the unit flows for V_y and V_z integrate to one unit of shear in their own direction and to
  // none in the other
  Start_Model(Path::Extended);
  Lay_I(20, 1.5, 1.0, 28.5);
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Result_Group_Record* part = DWQB_Model.Root->Children[0];
  EXPECT_NEAR(std::fabs(part->V.Q_Y_Dy), 1.0, 1e-9);
  EXPECT_NEAR(std::fabs(part->V.Q_Z_Dz), 1.0, 1e-9);
  EXPECT_NEAR(part->V.Q_Z_Dy, 0.0, 1e-9);
  EXPECT_NEAR(part->V.Q_Y_Dz, 0.0, 1e-9);
  EXPECT_EQ(DWQB_Exchange.Cell_Count, 0);
  EXPECT_EQ(part->Reserved, 0);
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(Values_Of(id)->Psi, 0.0);
}

TEST(Thinwall_Passes, TaperedFlangesUseTheQuadratureForWarping) {
  // flange halves thickening by 1 % from the tips (1.5) to the web (1.515) leave the closed
  // forms for the Gauss quadrature. Doubly symmetric: the pole stays at the centroid, ω = y h_s/2
  // in the flanges and 0 in the web, so I_w = (h_s/2)² Σ ∫ y² t dy with t = 1.515 - 0.0015 |y|:
  // per flange 2 (1.515 · 1000/3 - 0.0015 · 10⁴/4) = 1002.5
  const double hs = 28.5, t_tip = 1.5, t_web = 1.515;
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, -10, hs / 2);
  Add_DWQB_Node(2, 0.0, hs / 2);
  Add_DWQB_Node(3, 10, hs / 2);
  Add_DWQB_Node(4, -10, -hs / 2);
  Add_DWQB_Node(5, 0.0, -hs / 2);
  Add_DWQB_Node(6, 10, -hs / 2);
  const DWQB_Plate_Values to_web{t_tip, t_web, 0, 0, 0, 0, 0, 0, 0};
  const DWQB_Plate_Values from_web{t_web, t_tip, 0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, &to_web);
  Add_DWQB_Line(2, 0, 2, 3, &from_web);
  Add_DWQB_Line(3, 0, 4, 5, &to_web);
  Add_DWQB_Line(4, 0, 5, 6, &from_web);
  Add_DWQB_Plate_Line(5, 5, 2, 1.0);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(Row(DWQB_Y_M), 0.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_Z_M), 0.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_I_W) / ((hs / 2) * (hs / 2) * 2 * 1002.5), 1.0, 1e-9);
}

TEST(Thinwall_Passes, ExtremeWalksSampleElevenPointsForOne) {
  // the V_z flow of the web peaks at its middle: a walk of two points per line (the ends) misses
  // it, one point asks for eleven, which contain x = 0
  Start_Model(Path::Extended);
  Lay_I(20, 1.5, 1.0, 28.5);
  ASSERT_EQ(Calc_DWQB(), 0);
  double mn1[5], mx1[5], mn2[5], mx2[5], mn11[5], mx11[5];
  ASSERT_EQ(Find_DWQB_Shear_Flow_Extremes(0, 0.0, 1, mn1, mx1), 1);
  ASSERT_EQ(Find_DWQB_Shear_Flow_Extremes(0, 0.0, 2, mn2, mx2), 1);
  ASSERT_EQ(Find_DWQB_Shear_Flow_Extremes(0, 0.0, 11, mn11, mx11), 1);
  const double i_y = 2 * 20 * 1.5 * 14.25 * 14.25 + 28.5 * 28.5 * 28.5 / 12;
  const double web_mid = (20 * 1.5 * 14.25 + 14.25 * 14.25 / 2) / i_y;
  const double peak = std::fmax(std::fabs(mn11[1]), std::fabs(mx11[1]));
  EXPECT_NEAR(peak, web_mid, 1e-9);
  EXPECT_LT(std::fmax(std::fabs(mn2[1]), std::fabs(mx2[1])), peak - 1e-3);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(mn1[k], mn11[k]);
    EXPECT_EQ(mx1[k], mx11[k]);
  }
}

TEST(Thinwall_Evaluators, ZeroThicknessAtALineEndGivesNoDivision) {
  // a wedge plate from t = 0 to t = 2: 1/t is 0 at the sharp end, 1 in the middle
  Start_Model(Path::Extended);
  const DWQB_Plate_Values wedge{0, 2, 0, 0, 0, 0, 0, 0, 0};
  Lay_Single_Line(0, 10, wedge);
  ASSERT_EQ(Calc_DWQB(), 0);
  double out[5];
  ASSERT_EQ(Get_DWQB_Line_Shear_Stresses(Find_DWQB_Line(1), -1.0, 0, 0.0, out), 1);
  EXPECT_EQ(out[4], 0.0);
  for (double v : out) EXPECT_TRUE(std::isfinite(v));
  ASSERT_EQ(Get_DWQB_Line_Shear_Flows(Find_DWQB_Line(1), 0.0, 0, 0.0, out), 1);
  EXPECT_NEAR(out[4], 1.0, 1e-12);
  ASSERT_EQ(Get_DWQB_Line_Warping_Stress(Find_DWQB_Line(1), -1.0, out), 1);
  EXPECT_EQ(out[4], 0.0);
}

TEST(Thinwall_Evaluators, MomentAxesOfATurnedI) {
  // the welded I turned by 30°: its principal axes are the I's own, so the top face of the right
  // flange tip (10, 15 in the I's axes) has v = 15, u = 10: c_My = v/I_y,I and c_Mz = -u/I_z,I
  // about u and v (axes 1, β = 0); about y and z (axes 0, β = 0) the pair turns by γ = -30°
  const double b = 20, tf = 1.5, tw = 1.0, hs = 28.5, h = 30;
  const double i_y = 2 * (b * tf * tf * tf / 12 + b * tf * (hs / 2) * (hs / 2)) + tw * std::pow(h - 2 * tf, 3) / 12;
  const double i_z = 2 * tf * b * b * b / 12 + (h - 2 * tf) * tw * tw * tw / 12;
  const double phi = M_PI / 6;
  Start_Model(Path::Extended);
  Lay_I(b, tf, tw, hs);
  const double turn[3] = {0, 0, phi};
  Transform_DWQB_Model(turn);
  ASSERT_EQ(Calc_DWQB(), 0);
  const double y = std::cos(phi) * 10 - std::sin(phi) * 15, z = std::sin(phi) * 10 + std::cos(phi) * 15;
  DWQB_Stress_Point_Record p = DWQB_Default_Stress_Point;
  ASSERT_EQ(Init_DWQB_Stress_Point(2, y, z, DWQB_NO_SHEAR | DWQB_NO_WARPING, 1, 0, 0, 1, 0, 2, 0, 0, &p), 1);
  const double c_my = 15 / i_y, c_mz = -10 / i_z;
  EXPECT_NEAR(p.C_My, c_my, 1e-12);
  EXPECT_NEAR(p.C_Mz, c_mz, 1e-12);
  EXPECT_NEAR(p.C_N, 1 / (2 * b * tf + (h - 2 * tf) * tw), 1e-12);
  ASSERT_EQ(Init_DWQB_Stress_Point(2, y, z, DWQB_NO_SHEAR | DWQB_NO_WARPING, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
  const double g = -phi;
  EXPECT_NEAR(p.C_My, c_my * std::cos(g) + c_mz * std::sin(g), 1e-12);
  EXPECT_NEAR(p.C_Mz, -c_my * std::sin(g) + c_mz * std::cos(g), 1e-12);
  // beam theory about y and z: σ = M_y (I_z z - I_yz y)/(I_y I_z - I_yz²) for the turned tensor
  const double c2 = std::cos(phi) * std::cos(phi), s2 = std::sin(phi) * std::sin(phi);
  const double iy_t = i_y * c2 + i_z * s2, iz_t = i_y * s2 + i_z * c2, iyz_t = (i_z - i_y) * std::sin(phi) * std::cos(phi);
  EXPECT_NEAR(p.C_My, (iz_t * z - iyz_t * y) / (iy_t * iz_t - iyz_t * iyz_t), 1e-12);
}

TEST(Thinwall_Evaluators, NormalisedWarpingWithoutIwSetsTheFlowOnly) {
  // a flat bar has I_w = 0: the normalised call leaves the ordinate and the pole alone
  Start_Model(Path::Extended);
  Lay_Plate(10.0, 2.0);
  ASSERT_EQ(Calc_DWQB(), 0);
  ASSERT_EQ(Row(DWQB_I_W), 0.0);
  double out[5] = {7, 7, 7, 7, 7};
  Get_DWQB_Warping_Coefficients(Find_DWQB_Line(1), 0, out, 0.0, 0, 0, 1);
  EXPECT_EQ(out[0], 7.0);
  EXPECT_EQ(out[1], 7.0);
  EXPECT_EQ(out[2], 7.0);
  EXPECT_NEAR(out[4], 0.5, 1e-12);
  EXPECT_TRUE(std::isfinite(out[3]));
  EXPECT_NE(out[3], 7.0);
}

TEST(Thinwall_Strands, RightAngleCornerMakesTwoSupportedStrands) {
  // an angle: two legs meet at node 2 (use count 2) and do not continue straight
  Start_Model(Path::Classic);
  Add_DWQB_Node(1, 0, 8);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 6, 0);
  Add_DWQB_Plate_Line(1, 1, 2, 1);
  Add_DWQB_Plate_Line(2, 2, 3, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Build_DWQB_Plate_Strands(0, 0), 2);
  EXPECT_EQ(Find_DWQB_Line(1)->Strand_Kind, 2);  // supported at its node b only
  EXPECT_EQ(Find_DWQB_Line(2)->Strand_Kind, 1);  // supported at its node a only
  EXPECT_NEAR(Find_DWQB_Line(1)->Strand_Width, 8.0, 1e-12);
  EXPECT_NEAR(Find_DWQB_Line(2)->Strand_Width, 6.0, 1e-12);
}

TEST(Thinwall_Strands, ExcludedLineIsNoStrand) {
  Start_Model(Path::Extended);
  Lay_Box_With_Kind_One_Wall(20, 10);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Build_DWQB_Plate_Strands(1, 0), 3);
  EXPECT_EQ(Find_DWQB_Line(4)->Strand_Kind, -2);
  EXPECT_EQ(Find_DWQB_Line(4)->Mark, 1);
  EXPECT_EQ(Build_DWQB_Plate_Strands(0, 0), 4);
}

TEST(Thinwall_Strands, OverhangCorrectionsNeverMakeANegativeWidth) {
  // a stub of length 0.2 on a plate of thickness 4: the corner cut of the thick plate reaches
  // beyond the stub's own length
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, -5, 0);
  Add_DWQB_Node(2, 5, 0);
  Add_DWQB_Node(3, 0, 0);
  Add_DWQB_Node(4, 0, 0.2);
  Add_DWQB_Plate_Line(1, 1, 3, 4.0);
  Add_DWQB_Plate_Line(2, 3, 2, 4.0);
  Add_DWQB_Plate_Line(3, 3, 4, 0.5);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Find_DWQB_Line(3)->Strand_Width, 0.0);
  EXPECT_GE(Find_DWQB_Line(3)->Strand_Thickness, 1e-6);
}

TEST(Thinwall_Topology, TwoSeparateSectionsSatisfyEulerTogether) {
  // two flat bars: 4 nodes + 0 cells - 2 lines - 2 parts = 0, no message
  Start_Model(Path::Extended);
  Lay_Plate(5, 1);
  Add_DWQB_Node(3, 10, 0);
  Add_DWQB_Node(4, 10, 5);
  Add_DWQB_Plate_Line(2, 3, 4, 1);
  testing::internal::CaptureStderr();
  _Winged_Edge_Structure();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Find_DWQB_Line(1)->Part_Line, Find_DWQB_Line(1));
  EXPECT_EQ(Find_DWQB_Line(2)->Part_Line, Find_DWQB_Line(2));
}

TEST(Thinwall_Model, FailedShearGroupFailsTheComputation) {
  // a node whose use count no longer matches its lines leaves a line that cannot be placed: the
  // computation reports it and refuses the section instead of returning stale values
  Start_Model(Path::Extended);
  Lay_Channel(10, 20, 1, 0.5);
  First_DWQB_Node()->Next->Use_Count = 0;
  testing::internal::CaptureStderr();
  const int state = Calc_DWQB();
  const std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(state, DWQB_NO_SHEAR_GROUPS);
  EXPECT_NE(out.find("kann nicht in Schub-Gruppe eingefuegt werden\n"), std::string::npos);
  EXPECT_EQ(DWQB_Exchange.Cell_Count, 0);
  EXPECT_EQ(Row(DWQB_A), 0.0);
  DWQB_Summary_Record s;
  EXPECT_EQ(Get_DWQB_Summary(&s), 0);
}

}  // namespace

namespace {

// Welded I (b = 20, t_f = 1.5, t_w = 1, h_s = 28.5) with its web at y = y_w, node ids from base.
void Lay_I_At(double y_w, int base) {
  const double b = 20, tf = 1.5, hs = 28.5;
  for (int k = 0; k < 3; ++k) {
    Add_DWQB_Node(base + k, y_w + (k - 1) * b / 2, hs / 2);
    Add_DWQB_Node(base + 3 + k, y_w + (k - 1) * b / 2, -hs / 2);
  }
  Add_DWQB_Plate_Line(base, base, base + 1, tf);
  Add_DWQB_Plate_Line(base + 1, base + 1, base + 2, tf);
  Add_DWQB_Plate_Line(base + 2, base + 3, base + 4, tf);
  Add_DWQB_Plate_Line(base + 3, base + 4, base + 5, tf);
  Add_DWQB_Plate_Line(base + 4, base + 4, base + 1, 1.0);
}

TEST(Thinwall_Passes, TwoSeparateIsWarpAboutTheirCommonPole) {
  // two equal I at y = ±15 twisting together: the pole is the middle, and each I adds its
  // own I_w plus its centre-line I_y times the square of its distance from the pole
  const double b = 20, tf = 1.5, tw = 1.0, hs = 28.5, d = 15;
  Start_Model(Path::Extended);
  Lay_I_At(-d, 1);
  Lay_I_At(d, 11);
  ASSERT_EQ(Calc_DWQB(), 0);
  ASSERT_EQ(DWQB_Model.Root->Child_Count, 2);
  const double i_w = (2 * tf * b * b * b / 12) * hs * hs / 4;
  const double i_y = 2 * b * tf * (hs / 2) * (hs / 2) + tw * hs * hs * hs / 12;
  EXPECT_NEAR(Row(DWQB_Y_M), 0.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_Z_M), 0.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_I_W) / (2 * (i_w + d * d * i_y)), 1.0, 1e-9);
}

}  // namespace

namespace {

TEST(Thinwall_Outline, LineFoldingBackKeepsSquareEnds) {
  // 0 → 10 and back to 5 along the same axis, t = 1: the directions cancel (t_L + t_R = 0), so
  // both ends at the fold stay square, and the outline holds both strips, 10 + 5
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Node(3, 5, 0);
  Add_DWQB_Plate_Line(1, 1, 2, 1.0);
  Add_DWQB_Plate_Line(2, 2, 3, 1.0);
  testing::internal::CaptureStderr();
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const DWQB_Outline_Segment* s1 = Find_DWQB_Line_Result(1);
  const DWQB_Outline_Segment* s2 = Find_DWQB_Line_Result(2);
  EXPECT_DOUBLE_EQ(s1[2].X_E, 1.0);
  EXPECT_NEAR(s1[4].Y_S, 10.0, 1e-12);
  EXPECT_NEAR(s1[4].Z_S, -0.5, 1e-12);
  EXPECT_DOUBLE_EQ(s2[2].X_S, -1.0);
  EXPECT_NEAR(s2[0].Y_E, 10.0, 1e-12);
  EXPECT_NEAR(s2[0].Z_E, 0.5, 1e-12);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(Row(DWQB_A), 15.0, 1e-9);
}

}  // namespace

namespace {

TEST(Thinwall_Evaluators, FailedHookAcquisitionIsNotRepeatedForItsKey) {
  static int acquired = 0;
  acquired = 0;
  DWQB_Section_Hooks hooks{[](double, void*) -> void* {
                             ++acquired;
                             return nullptr;
                           },
                           nullptr, nullptr, nullptr};
  DWQB_Section_Hooks* old = Set_DWQB_Section_Hooks(&hooks);
  Start_Model(Path::Extended);
  const double k1 = 5.0, k2 = 6.0;
  EXPECT_EQ(Get_DWQB_Hook_Object(&k1), nullptr);
  EXPECT_EQ(Get_DWQB_Hook_Object(&k1), nullptr);
  EXPECT_EQ(acquired, 1);
  EXPECT_EQ(Get_DWQB_Hook_Current(), nullptr);
  EXPECT_EQ(Get_DWQB_Hook_Object(&k2), nullptr);
  EXPECT_EQ(acquired, 2);
  // without the extended analysis nothing is acquired at all
  Start_Model(Path::Classic);
  const double k3 = 7.0;
  EXPECT_EQ(Get_DWQB_Hook_Object(&k3), nullptr);
  EXPECT_EQ(acquired, 2);
  Set_DWQB_Section_Hooks(old);
  Free_DWQB();
}

}  // namespace

namespace {

TEST(Thinwall_Outline, OutlinePointFollowsTheFilletAtTheEnd) {
  // angle of two legs (t = 1) meeting at the origin, inner fillet r = 2 between the inner faces
  // y = 0.5 and z = 0.5: centre (0.5 + r, 0.5 + r), apex at r (1 - 1/√2) beyond each face. The
  // left face of leg 1 at its corner end (x = 1, c = 1) is the apex, where the fillet halves
  // of the two legs meet; the centre line (c = 0) stays at the node
  const double r = 2.0;
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, 0, 10);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 10, 0);
  const DWQB_Plate_Values leg1{1, 1, 0, 0, 0, 0, 0, r, 0};
  const DWQB_Plate_Values leg2{1, 1, 0, 0, 0, r, 0, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, &leg1);
  Add_DWQB_Line(2, 0, 2, 3, &leg2);
  ASSERT_EQ(Calc_DWQB(), 0);
  const double apex = 0.5 + r * (1 - 1 / std::sqrt(2.0));
  double y, z;
  Get_DWQB_Outline_Point(Find_DWQB_Line(1), 1.0, 1.0, &y, &z);
  EXPECT_NEAR(y, apex, 1e-6);
  EXPECT_NEAR(z, apex, 1e-6);
  Get_DWQB_Outline_Point(Find_DWQB_Line(2), -1.0, 1.0, &y, &z);
  EXPECT_NEAR(y, apex, 1e-6);
  EXPECT_NEAR(z, apex, 1e-6);
  // at the free end the faces are square: leg 1 at node a on its left face is (0.5, 10)
  Get_DWQB_Outline_Point(Find_DWQB_Line(1), -1.0, 1.0, &y, &z);
  EXPECT_NEAR(y, 0.5, 1e-9);
  EXPECT_NEAR(z, 10.0, 1e-9);
  // the outer (right) face of leg 1 reaches the sharp outer corner (-0.5, -0.5)
  Get_DWQB_Outline_Point(Find_DWQB_Line(1), 1.0, -1.0, &y, &z);
  EXPECT_NEAR(y, -0.5, 1e-9);
  EXPECT_NEAR(z, -0.5, 1e-9);
}

}  // namespace
