// Second moments and principal axes, given values by option bits, plastic axes, plate strands,
// the section summary and the small numeric helpers of the engine.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_test_models.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_results.h"

namespace {

const double B = 20, TF = 1.5, TW = 1.0, HS = 28.5, H = 30;
const double IY_I = 2 * (B * TF * TF * TF / 12 + B * TF * (HS / 2) * (HS / 2)) + TW * std::pow(H - 2 * TF, 3) / 12;
const double IZ_I = 2 * TF * B * B * B / 12 + (H - 2 * TF) * TW * TW * TW / 12;

struct Turn_Case {
  double Angle;
  double Alpha;
  double I_U;
};

class Turned_I : public ::testing::TestWithParam<Turn_Case> {};

TEST_P(Turned_I, PrincipalAxisNearestToY) {
  // turned by 30°: α = 30° and I_u the larger moment; by 60°: α = -30° and I_u the smaller
  const Turn_Case& c = GetParam();
  Start_Model(Path::Extended);
  Lay_I(B, TF, TW, HS);
  const double turn[3] = {0, 0, c.Angle};
  Transform_DWQB_Model(turn);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(Row(DWQB_ALPHA), c.Alpha, 1e-9);
  EXPECT_NEAR(Row(DWQB_I_U), c.I_U, 1e-6);
  EXPECT_NEAR(Row(DWQB_I_U) + Row(DWQB_I_V), IY_I + IZ_I, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Thinwall, Turned_I,
                         ::testing::Values(Turn_Case{M_PI / 6, M_PI / 6, IY_I}, Turn_Case{M_PI / 3, -M_PI / 6, IZ_I},
                                           Turn_Case{0.0, 0.0, IY_I}));

TEST(Thinwall_Values, SymmetricIHasZeroAngleEvenWhenIyBelowIz) {
  // flanges 40 wide on a web of 10: I_z > I_y, still α = 0 with I_u = I_y
  Start_Model(Path::Classic);
  Lay_I(40, 1, 1, 10);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Row(DWQB_ALPHA), 0.0);
  EXPECT_LT(Row(DWQB_I_U), Row(DWQB_I_V));
  EXPECT_EQ(Row(DWQB_I_U), Row(DWQB_I_Y));
}

TEST(Thinwall_Values, GivenTorsionConstant) {
  // option 0x4: a given I_T > 0 is used, a given 0 keeps the computed one
  for (double given : {0.0, 50.0}) {
    for (Path p : {Path::Classic, Path::Extended}) {
      Start_Model(p);
      DWQB_Exchange.Options |= DWQB_OPT_GIVEN_IT;
      DWQB_Exchange.DWQB_Section_Result[DWQB_I_T] = given;
      Lay_Plate(20.0, 1.0);
      ASSERT_EQ(Calc_DWQB(), 0);
      EXPECT_NEAR(Row(DWQB_I_T), given > 0 ? given : 20.0 / 3.0, 1e-9);
    }
  }
}

TEST(Thinwall_Values, GivenWarpingConstant) {
  const double computed = (2 * TF * B * B * B / 12) * HS * HS / 4;
  for (Path p : {Path::Classic, Path::Extended}) {
    Start_Model(p);
    DWQB_Exchange.Options |= DWQB_OPT_GIVEN_IW;
    DWQB_Exchange.DWQB_Section_Result[DWQB_I_W] = 2 * computed;
    Lay_I(B, TF, TW, HS);
    ASSERT_EQ(Calc_DWQB(), 0);
    EXPECT_NEAR(Row(DWQB_I_W), 2 * computed, 1e-6);
    EXPECT_GE(Row(DWQB_I_W_S), 2 * computed - 1e-6);
  }
  // the classic computation scales its ordinates: ω grows by √2
  EXPECT_NEAR(Row(DWQB_I_W_S), 2 * computed, 1e-3);
}

TEST(Thinwall_Values, GivenElasticValues) {
  // option 0x2 with α = 0 and the centroid at the origin: I_y = I_u, I_z = I_v, I_yz = 0, and
  // the moments about the origin equal the centroidal ones
  for (Path p : {Path::Classic, Path::Extended}) {
    Start_Model(p);
    DWQB_Exchange.Options |= DWQB_OPT_GIVEN_ELASTIC;
    double* r = DWQB_Exchange.DWQB_Section_Result;
    r[DWQB_A] = 50;
    r[DWQB_I_U] = 3000;
    r[DWQB_I_V] = 400;
    r[DWQB_W_U_VMAX] = 200;
    Lay_I(B, TF, TW, HS);
    ASSERT_EQ(Calc_DWQB(), 0);
    EXPECT_EQ(Row(DWQB_A), 50);
    EXPECT_EQ(Row(DWQB_I_Y), 3000);
    EXPECT_EQ(Row(DWQB_I_Z), 400);
    EXPECT_EQ(Row(DWQB_I_YZ), 0);
    EXPECT_EQ(Row(DWQB_I_Y0), 3000);
    EXPECT_EQ(Row(DWQB_I_Z0), 400);
    EXPECT_EQ(Row(DWQB_W_U_VMAX), 200);
  }
}

TEST(Thinwall_Values, GivenPlasticModuli) {
  Start_Model(Path::Extended);
  DWQB_Exchange.Options |= DWQB_OPT_GIVEN_WPL;
  DWQB_Exchange.DWQB_Section_Result[DWQB_W_PL_Y] = 123;
  DWQB_Exchange.DWQB_Section_Result[DWQB_W_PL_Z] = 45;
  Lay_I(B, TF, TW, HS);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Row(DWQB_W_PL_Y), 123);
  EXPECT_EQ(Row(DWQB_W_PL_Z), 45);
}

TEST(Thinwall_Values, PlasticAxisOfATee) {
  // T of a flange 10 x 1 at z = 0 and a web 10 x 1 below it (centre lines). Inside the flange
  // band the area above is 5 - 11 c and below 15 + 11 c: equal at z_pl = -10/22
  Start_Model(Path::Classic);
  Add_DWQB_Node(1, -5, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 5, 0);
  Add_DWQB_Node(4, 0, -10);
  Add_DWQB_Plate_Line(1, 1, 2, 1);
  Add_DWQB_Plate_Line(2, 2, 3, 1);
  Add_DWQB_Plate_Line(3, 4, 2, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  const double c = -10.0 / 22.0;
  EXPECT_NEAR(Row(DWQB_Z_PL), c, 1e-3);
  const double w = -c * 10 + (-c) * (-c / 2) + (10 + c) * (10 + c) / 2;
  EXPECT_NEAR(Row(DWQB_W_PL_Y), w, 1e-2);
  EXPECT_NEAR(Row(DWQB_Y_PL), 0.0, 1e-9);
}

TEST(Thinwall_Values, StripInertiaAndRegularisation) {
  double iy, iz, iyz;
  Calc_DWQB_Strip_Inertia(0, 10, 0, 0, 2, &iy, &iz, &iyz);
  EXPECT_NEAR(iy, 10 * 8.0, 1e-9);             // 12 · L t³/12
  EXPECT_NEAR(iz, 12 * 2 * 1000.0 / 3, 1e-9);  // 12 · t L³/3 about the start
  EXPECT_NEAR(iyz, 0.0, 1e-9);
  Calc_DWQB_Strip_Inertia(1, 1, 1, 1, 2, &iy, &iz, &iyz);
  EXPECT_EQ(iy, 0.0);
  double a = 2, b = 3, c = 0, r = 0;
  EXPECT_EQ(Regularise_DWQB_Inertia_Tensor(&a, &b, &c, &r), 1);
  EXPECT_NEAR(r, 1.0 / 6.0, 1e-15);
  a = 1;
  b = 0;
  EXPECT_EQ(Regularise_DWQB_Inertia_Tensor(&a, &b, &c, &r), 0);
  EXPECT_NEAR(b, 1e-6, 1e-18);
  EXPECT_NEAR(r, 1e6, 1e-3);
}

TEST(Thinwall_Values, SolverSkipsSingularRows) {
  double m[4] = {2, 1, 1, 3}, r1[2] = {3, 4}, r2[2] = {2, 1};
  Solve_DWQB_Linear_System(m, r1, r2, nullptr, 2, 2);
  EXPECT_NEAR(r1[0], 1.0, 1e-12);
  EXPECT_NEAR(r1[1], 1.0, 1e-12);
  EXPECT_NEAR(r2[0], 1.0, 1e-12);
  EXPECT_NEAR(r2[1], 0.0, 1e-12);
  double z[1] = {0}, rz[1] = {5};
  Solve_DWQB_Linear_System_1(z, 1, rz);
  EXPECT_EQ(rz[0], 0.0);
}

TEST(Thinwall_Values, StationFlowForm) {
  const double q[6] = {1, 3, 0.5, -0.25, 0.125, 2};
  EXPECT_NEAR(Eval_DWQB_Station_Flow(q, -1), 1.0, 1e-12);
  EXPECT_NEAR(Eval_DWQB_Station_Flow(q, 1), 3.0, 1e-12);
  EXPECT_NEAR(Eval_DWQB_Station_Flow(q, -0.6), 0.5 + 1.4, 1e-12);
  EXPECT_NEAR(Eval_DWQB_Station_Flow(q, 0.2), 0.125 + 2.2, 1e-12);
}

TEST(Thinwall_Values, PlateStrandsOfAnI) {
  Start_Model(Path::Classic);
  Lay_I(B, TF, TW, HS);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Build_DWQB_Plate_Strands(0, 0), 5);
  // flange halves: supported at the web node only; the web: both ends
  EXPECT_EQ(Find_DWQB_Line(1)->Strand_Kind, 2);
  EXPECT_EQ(Find_DWQB_Line(2)->Strand_Kind, 1);
  EXPECT_EQ(Find_DWQB_Line(5)->Strand_Kind, 3);
  EXPECT_NEAR(Find_DWQB_Line(5)->Strand_Width, HS, 1e-12);
  EXPECT_NEAR(Find_DWQB_Line(1)->Strand_Thickness, TF, 1e-12);
}

TEST(Thinwall_Values, CollinearLinesFormOneStrand) {
  Start_Model(Path::Classic);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 0, 3);
  Add_DWQB_Node(3, 0, 7);
  Add_DWQB_Node(4, 0, 10);
  Add_DWQB_Node(5, 4, 10);
  Add_DWQB_Plate_Line(1, 1, 2, 1);
  Add_DWQB_Plate_Line(2, 2, 3, 1);
  Add_DWQB_Plate_Line(3, 3, 4, 1);
  Add_DWQB_Plate_Line(4, 4, 5, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Build_DWQB_Plate_Strands(0, 0), 2);
  EXPECT_NEAR(Find_DWQB_Line(1)->Strand_Width, 10.0, 1e-12);
  EXPECT_EQ(Find_DWQB_Line(1)->Strand_Kind, 2);
  EXPECT_EQ(Find_DWQB_Line(3)->Strand_Kind, -2);
  EXPECT_EQ(Find_DWQB_Line(4)->Strand_Kind, 1);
  EXPECT_EQ(Find_DWQB_Line(2)->Mark, 1);
  EXPECT_EQ(Find_DWQB_Line(4)->Mark, 2);
}

// Three collinear lines that run round (1 -> 2, 2 -> 3, 3 -> 1 on one straight line, every node
// shared by two of them): the walk from node a of line 1 takes lines 3 and 2; the walk from its
// node b finds line 2 again, which is already in the strand and is not counted twice. The strand
// is as wide as the three lines are long, 10 + 5 + 5.
TEST(Thinwall_Values, StrandCountsEveryLineOnce) {
  Start_Model(Path::Classic);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 0, 10);
  Add_DWQB_Node(3, 0, 5);
  Add_DWQB_Plate_Line(1, 1, 2, 1);
  Add_DWQB_Plate_Line(2, 2, 3, 1);
  Add_DWQB_Plate_Line(3, 3, 1, 1);
  Calc_DWQB();
  EXPECT_EQ(Build_DWQB_Plate_Strands(0, 0), 1);
  EXPECT_NEAR(Find_DWQB_Line(1)->Strand_Width, 20.0, 1e-12);
}

TEST(Thinwall_Values, OutlineCutsShortenTheWebStrand) {
  // with the outline corrections the web strand of the I is its clear height h - 2 t_f
  Start_Model(Path::Extended);
  Lay_I(B, TF, TW, HS);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(Find_DWQB_Line(5)->Strand_Width, H - 2 * TF, 1e-9);
  EXPECT_NEAR(Find_DWQB_Line(5)->Strand_Cut_Start, (TF / 2) / HS, 1e-9);
  EXPECT_NEAR(Find_DWQB_Line(1)->Strand_Width, B / 2 - TW / 2, 1e-9);
}

TEST(Thinwall_Values, SummaryOfAWeldedI) {
  Start_Model(Path::Extended);
  Lay_I(B, TF, TW, HS);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Summary_Record s;
  ASSERT_EQ(Get_DWQB_Summary(&s), 1);
  auto e = [&s](int entry) { return s.V[entry - 2]; };
  EXPECT_EQ(s.Part_Count, 1);
  EXPECT_EQ(s.Cell_Count, 0);
  EXPECT_NEAR(e(14), B, 1e-12);
  EXPECT_NEAR(e(15), H, 1e-12);
  EXPECT_NEAR(e(20), 4 * B + 2 * H - 2 * TW, 1e-9);  // outer perimeter
  EXPECT_NEAR(e(21), 0.0, 1e-12);
  EXPECT_NEAR(e(30), IY_I, 1e-6);
  EXPECT_NEAR(e(59), 0.0, 1e-9);
  EXPECT_NEAR(e(60), 0.0, 1e-9);
  EXPECT_NEAR(e(45), e(44), 1e-6);  // I_M = I_p with the shear centre in the centroid
  EXPECT_NEAR(e(77), (B * TF * 2 + (H - 2 * TF) * TW) / e(74), 1e-9);
  EXPECT_EQ(Get_DWQB_Summary(nullptr), 0);
  Start_Model(Path::Classic);
  Lay_I(B, TF, TW, HS);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Get_DWQB_Summary(&s), 0);
  EXPECT_EQ(s.Part_Count, 0);
}

TEST(Thinwall_Values, ShearFlowExtremesOfAnI) {
  // unit flows of the centre-line strips: for V_y the flange flow at the web is
  // t_f (b/2)²/2 / I_z (I_z = 2 t_f b³/12), for V_z the flange flow at the web is
  // (b/2) t_f (h_s/2) / I_y with I_y = 2 b t_f (h_s/2)² + t_w h_s³/12; the web flow lies between
  Start_Model(Path::Extended);
  Lay_I(B, TF, TW, HS);
  ASSERT_EQ(Calc_DWQB(), 0);
  const double q_y = TF * (B / 2) * (B / 2) / 2 / (2 * TF * B * B * B / 12);
  const double i_y = 2 * B * TF * (HS / 2) * (HS / 2) + TW * HS * HS * HS / 12;
  const double q_z = (B / 2) * TF * (HS / 2) / i_y;
  EXPECT_NEAR(Row(DWQB_Q_MIN), -q_y, 1e-9);
  EXPECT_NEAR(Row(DWQB_Q_MAX), q_z, 1e-9);
}

}  // namespace
