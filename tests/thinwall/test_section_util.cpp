// Closed-form section values of standard shapes and the plastic utilisation of standard
// sections by kind, against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "thinwall/section_util.h"

namespace {

const double PI = std::acos(-1.0);

// For a square of side a the torsion series gives I_t = 0.14058 a⁴ and W_t = 0.20817 a³, so a = 10
// must yield 1405.8 and 208.17. The function returns W_t and hands I_t back through its first
// argument.
TEST(RectTorsion, SquareSeriesValues) {
  double I_t = 0;
  double W_t = Calc_Rect_Torsion(&I_t, 10, 10);
  EXPECT_NEAR(I_t, 0.14058 * 1e4, 0.5);
  EXPECT_NEAR(W_t, 0.20817 * 1e3, 0.05);
}

// The correction matters at this tolerance: 100/3 alone is 33.33, with the factor 0.9937 it is
// 33.12, and 0.01 tells the two apart.
TEST(RectTorsion, ThinStripApproachesOneThird) {
  double I_t = 0;
  Calc_Rect_Torsion(&I_t, 1, 100);
  // I_t = h t³/3 (1 - 0.630 t/h) for a long strip.
  EXPECT_NEAR(I_t, 100.0 / 3 * (1 - 0.630 / 100), 0.01);
}

// I_t starts at 5, so reading 0 afterwards proves that the function writes it even when it refuses
// the sides.
TEST(RectTorsion, NonPositiveSideGivesZero) {
  double I_t = 5;
  EXPECT_DOUBLE_EQ(Calc_Rect_Torsion(&I_t, 0, 10), 0);
  EXPECT_DOUBLE_EQ(I_t, 0);
  EXPECT_DOUBLE_EQ(Calc_Rect_Torsion(&I_t, 10, -1), 0);
}

// Sides of 20 and 60 are exact as floats, which is why exact comparison works here. The section
// moduli ±12000 carry the sign of their fibre, and both shear areas are 2/3 of the area, 800 of
// 1200.
TEST(SimpleSections, RectangleValues) {
  const float d[2] = {20, 60};
  double v[17];
  Calc_Simple_Section_Values(1, d, v, 17);
  EXPECT_DOUBLE_EQ(v[0], 1200);
  EXPECT_DOUBLE_EQ(v[8], 20.0 * 60 * 60 * 60 / 12);
  EXPECT_DOUBLE_EQ(v[9], 60.0 * 20 * 20 * 20 / 12);
  EXPECT_DOUBLE_EQ(v[2], 20.0 * 60 * 60 / 6);
  EXPECT_DOUBLE_EQ(v[3], -20.0 * 60 * 60 / 6);
  EXPECT_DOUBLE_EQ(v[6], 800);
  EXPECT_DOUBLE_EQ(v[7], 800);
  EXPECT_DOUBLE_EQ(v[12], 30);
  EXPECT_DOUBLE_EQ(v[13], -10);
  EXPECT_DOUBLE_EQ(v[16], 60);
}

// The two inputs are the outer and inner diameters; an inner diameter of 0 means a solid bar. Its
// shear area is 3/4 of the area, that of the tube half of it: π(100 - 64)/2 = 56.5.
TEST(SimpleSections, RoundBarAndTubeShearAreas) {
  const float solid[2] = {20, 0}, tube[2] = {20, 16};
  double v[17];
  Calc_Simple_Section_Values(4, solid, v, 17);
  EXPECT_NEAR(v[0], PI * 100, 1e-9);
  EXPECT_NEAR(v[6], 0.75 * PI * 100, 1e-9);
  EXPECT_NEAR(v[10], 2 * PI / 4 * 1e4, 1e-6);
  Calc_Simple_Section_Values(4, tube, v, 17);
  EXPECT_NEAR(v[6], PI * (100 - 64) / 2, 1e-9);
}

// A count of 9 fills the indices 0 to 8, so v[9] must keep its marker -7. A count of 0 must leave
// it alone as well.
TEST(SimpleSections, OnlyTheRequestedCountIsWritten) {
  const float d[2] = {20, 60};
  double v[17];
  for (double& x : v) x = -7;
  Calc_Simple_Section_Values(1, d, v, 9);
  EXPECT_DOUBLE_EQ(v[8], 20.0 * 60 * 60 * 60 / 12);
  EXPECT_DOUBLE_EQ(v[9], -7);
  Calc_Simple_Section_Values(1, d, v, 0);
  EXPECT_DOUBLE_EQ(v[9], -7);
}

TEST(SimpleSections, TSectionByThePartsRule) {
  const float d[4] = {100, 90, 10, 10};  // b, h_w, t_w, t_f
  double v[17];
  Calc_Simple_Section_Values(2, d, v, 17);
  // Heights run from the outer face of the flange: its centre lies at 5, that of the web at 10 +
  // 45 = 55, which puts the centroid at 54500/1900 = 28.68.
  double A = 1000 + 900, z_c = (1000 * 5 + 900 * 55) / A;
  double I_y = 1000 * (100.0 / 12 + (z_c - 5) * (z_c - 5)) + 900 * (8100.0 / 12 + (z_c - 55) * (z_c - 55));
  EXPECT_DOUBLE_EQ(v[0], A);
  EXPECT_NEAR(v[12], z_c, 1e-9);
  EXPECT_NEAR(v[8], I_y, 1e-6);
  // The flange face lies at -z_c from the centroid, so its modulus is negative: 1,800,044 / -28.68
  // = about -62,754.
  EXPECT_NEAR(v[3], I_y / -z_c, 1e-6);
}

TEST(RolledSections, IShapeElasticValues) {
  const float d[4] = {300, 150, 7.1f, 10.7f};
  double v[17];
  ASSERT_EQ(Calc_Rolled_Section_Values(1, d, 6, v), 1);
  // The expected values start from the same float literals as the input. With the doubles 7.1 and
  // 10.7 the rounding of the floats would enter the comparison.
  double tw = 7.1f, tf = 10.7f, hw = 300 - 2 * tf;
  double I_y = 2 * (150 * tf * tf * tf / 12 + 150 * tf * std::pow((300 - tf) / 2, 2)) + tw * hw * hw * hw / 12;
  EXPECT_EQ(static_cast<int>(v[0]), 6);
  EXPECT_NEAR(v[3], 2 * 150 * tf + tw * hw, 1e-6);
  EXPECT_NEAR(v[8], I_y, 1e-3);
  EXPECT_DOUBLE_EQ(v[4], 0);
  EXPECT_DOUBLE_EQ(v[7], 0);
  EXPECT_NEAR(v[10], I_y / 150, 1e-6);
  EXPECT_NEAR(v[11], -I_y / 150, 1e-6);
  // Torsion: (2 t_f³ (b - 0.63 t_f) + t_w³ (h - 2 t_f))/3 + 2 α D⁴.
  double a = 0.145 * tw / tf, D = (tf * tf + tw * tw / 4) / tf;
  // The three plates give about 150,240 and the two web-to-flange junctions add 2·0.0962·11.88⁴ =
  // about 3,830, so leaving the junctions out would fail the test.
  double I_t = (2 * tf * tf * tf * (150 - 0.63 * tf) + tw * tw * tw * (300 - 2 * tf)) / 3 + 2 * a * std::pow(D, 4);
  EXPECT_NEAR(v[6], I_t, 1e-6);
}

TEST(RolledSections, EqualLegAngleHasPrincipalAxesAt45Degrees) {
  const float d[4] = {100, 100, 10, 10};
  double v[17];
  ASSERT_EQ(Calc_Rolled_Section_Values(5, d, 2, v), 1);
  // Only the size of the angle is fixed: with equal legs either principal axis may be taken as the
  // first, hence the absolute value.
  EXPECT_NEAR(std::fabs(v[7]), PI / 4, 1e-9);
  // Principal values of the angle: I_y + I_z kept, the product of inertia gone.
  double A = 1900, c = (1000 * 5 + 900 * 55) / A;  // centroid from the outer faces
  // One full leg of 100 x 10 and the remaining 90 x 10 of the other give 1,800,044 about either
  // leg direction. Turning the axes keeps the sum 2·I, while the principal values must lie far
  // apart.
  double I = 10 * 1e6 / 12 + 1000 * std::pow(50 - c, 2) + 90 * 1000 / 12 + 900 * std::pow(c - 5, 2);
  EXPECT_NEAR(v[8] + v[9], 2 * I, 1e-3 * I);
  EXPECT_GT(std::fabs(v[8] - v[9]), 0.5 * I);
}

TEST(RolledSections, UnknownTypesLeaveTheOutputCleared) {
  const float d[4] = {100, 100, 10, 10};
  double v[17];
  for (int type : {0, 8, 12}) {
    // Set again before each call, so that every unknown type has to clear the output itself.
    v[3] = 5;
    EXPECT_EQ(Calc_Rolled_Section_Values(type, d, 6, v), 0);
    EXPECT_DOUBLE_EQ(v[3], 0);
  }
  EXPECT_EQ(Calc_Rolled_Section_Values(1, nullptr, 6, v), 0);
}

TEST(RolledSections, HollowSectionsAndBredtTorsion) {
  const float rhs[4] = {200, 100, 10, 10};
  double v[17];
  Calc_Rolled_Section_Values(4, rhs, 6, v);
  EXPECT_NEAR(v[3], 200 * 100 - 80 * 180, 1e-9);
  EXPECT_NEAR(v[6], 2 * 10 * 10 * std::pow(90 * 190, 2) / (10 * 90 + 10 * 190), 1e-3);
  const float thick[4] = {100, 0, 60, 0};  // wall thicker than the radius
  EXPECT_EQ(Calc_Rolled_Section_Values(7, thick, 6, v), 0);
  // Walls that meet leave no void: a 100 x 10 flat bar as two 5 mm webs, or as two 50 mm
  // flanges. Bredt's formula would give it I_T = 2 t_w t_f ((b - t_w)(h - t_f))^2 / (t_w (b -
  // t_w) + t_f (h - t_f)) = 961 mm^4 with t_f = 0.01 mm, a thirtieth of the bar's t^3 h/3 (1 -
  // 0.63 t/h) = 31,233 mm^4.
  const float webs[4] = {100, 10, 5, 0.01f}, flanges[4] = {100, 10, 0.01f, 50};
  // Two webs of 5 fill the width of 10, and two flanges of 50 fill the height of 100; each case
  // closes the void in one direction only.
  EXPECT_EQ(Calc_Rolled_Section_Values(4, webs, 6, v), 0);
  EXPECT_EQ(Calc_Rolled_Section_Values(4, flanges, 6, v), 0);
}

// One row of the table: the kind, the forces, the six section inputs D, then the expected return
// code, M_R and U.
struct Kind_Case {
  int kind;
  double N, M, V;
  double D[6];
  int error;
  double M_R, U;
};

class Section_Utilisation_Cases : public ::testing::TestWithParam<Kind_Case> {};

TEST_P(Section_Utilisation_Cases, HandValues) {
  const Kind_Case& c = GetParam();
  double M_R = 0, U = 0, pair[2] = {0, 0};
  int exceeded = -1;
  EXPECT_EQ(Calc_Section_Utilisation(0, c.N, c.M, c.V, c.D, c.kind, &M_R, &exceeded, &U, pair), c.error);
  // M_R is compared only for rows that succeed, whereas U is checked for every row, because an
  // exceeded shear limit still reports its utilisation.
  if (c.error == 0) {
    EXPECT_NEAR(M_R, c.M_R, 1e-6 * std::fabs(c.M_R) + 1e-9);
  }
  EXPECT_NEAR(U, c.U, 1e-9);
}

// Kind 3 with V = N = 0: M_R = f_y,d·A·h/4·(2 - A_w/A); kind 1 by DIN 18800-1 Table 16;
// kind 5 with V/V_pl = 0.25 (unreduced) and 0.26 (reduced), below the 1.25 f_y,d W_el cap.
const double FYD = 235;
// 235·5000·300/4·1.6 = 141e6. The rows apply half of it with either sign: M_R follows the sign of
// M, U stays 0.5.
const double M3 = FYD * 5000 * 300 / 4 * (2 - 2000.0 / 5000);
const double V5 = 100 * 5 * FYD * 2 / std::sqrt(3.0);
// In the first kind 1 row M/M_R is only 1e6/141e6, so the shear ratio 0.33 governs U. At 0.95 V_pl
// the limit of 0.9 is passed: code 2 and U = 1.056. Kinds 0 and 6 lie outside the known range and
// return -1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Section_Utilisation_Cases,
    ::testing::Values(
        Kind_Case{3, 0, 0.5 * M3, 0, {5000, 2000, 300, 0, FYD, 0}, 0, M3, 0.5},
        Kind_Case{3, 0, -0.5 * M3, 0, {5000, 2000, 300, 0, FYD, 0}, 0, -M3, 0.5},
        Kind_Case{1, 0.1 * 5000 * FYD, 1e6, 0.33 * 250 * 8 * FYD / std::sqrt(3.0), {5000, 250, 8, 6e5, FYD, 0}, 0,
                  FYD * 6e5, 0.33},
        Kind_Case{1, 0, 1e6, 0.95 * 250 * 8 * FYD / std::sqrt(3.0), {5000, 250, 8, 6e5, FYD, 0}, 2, 0, 0.95 / 0.9},
        Kind_Case{5, 0, 0, 0.25 * V5, {100, 5, 0, 0, FYD, 1e12}, 0, FYD * 100 * 5 * 100, 0.25},
        Kind_Case{5, 0, 0, 0.26 * V5, {100, 5, 0, 0, FYD, 1e12}, 0,
                  FYD * 100 * 5 * 100 * std::sqrt(1 - 0.26 * 0.26), 0.26},
        Kind_Case{0, 0, 0, 0, {1, 1, 1, 1, 1, 1}, -1, 0, 0},
        Kind_Case{6, 0, 0, 0, {1, 1, 1, 1, 1, 1}, -1, 0, 0}));

// N and the size of M are the same in both calls, so the difference between the resistances can
// come only from which of the flanges, 3000 or 1500, M compresses.
TEST(SectionUtilisation, UnequalFlangesDependOnTheSignOfM) {
  const double D[6] = {3000, 1500, 2000, 400, FYD, 0};
  double M_R1, M_R2, U;
  int e;
  Calc_Section_Utilisation(0, 1e5, 1e7, 0, D, 2, &M_R1, &e, &U, nullptr);
  Calc_Section_Utilisation(0, 1e5, -1e7, 0, D, 2, &M_R2, &e, &U, nullptr);
  EXPECT_GT(M_R1, 0);
  EXPECT_LT(M_R2, 0);
  EXPECT_GT(std::fabs(std::fabs(M_R1) - std::fabs(M_R2)), 1);
}

// The strength is D[4], here 0 as a divisor for the utilisation; the call must report 1 and leave
// a U that is not NaN.
TEST(SectionUtilisation, ZeroStrengthFailsWithoutDividing) {
  const double D[6] = {5000, 2000, 300, 0, 0, 0};
  double M_R, U, pair[2];
  int e;
  EXPECT_EQ(Calc_Section_Utilisation(0, 10, 10, 0, D, 3, &M_R, &e, &U, pair), 1);
  EXPECT_FALSE(std::isnan(U));
  EXPECT_EQ(Call_Section_Output_Hook(1, 2, 3, 4), 0);
  EXPECT_DOUBLE_EQ(Sign_Transfer(3, -1), -3);
  // A zero second argument counts as positive, so -3 turns into 3.
  EXPECT_DOUBLE_EQ(Sign_Transfer(-3, 0), 3);
}

}  // namespace
