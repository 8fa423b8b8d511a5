// Outline moment integrals by Green's theorem, part values, the part-tree helpers and the
// small walks of the engine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "dwqb_test_models.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_results.h"

namespace {

// Checks the moment sums and the values derived from them against shapes whose integrals can be
// worked by hand. The first tests feed outline edges straight into a zeroed sums record, with a
// start flag that begins at 0 and is handed to each call of one outline, and then turn the sums
// into part values. The later ones lay a small model, in most cases compute it, and exercise strip
// integrals, tree walks and clipping on its lines. Results are read by index, so the expected
// numbers pin the layout of the S and V arrays.
void Walk_Square(DWQB_Moment_Sums* s, bool clockwise) {
  const double y[5] = {0, 1, 1, 0, 0}, z[5] = {0, 0, 1, 1, 0};
  int first = 0;
  for (int k = 0; k < 4; ++k) {
    const int a = clockwise ? 4 - k : k, b = clockwise ? 3 - k : k + 1;
    Add_DWQB_Outline_Moments(s, &first, y[a], z[a], y[b], z[b]);
  }
}

TEST(Thinwall_Moments, UnitSquareCounterClockwise) {
  DWQB_Moment_Sums s{};
  Walk_Square(&s, false);
  EXPECT_NEAR(s.S[0], 1.0, 1e-15);
  EXPECT_NEAR(s.S[1], 0.5, 1e-15);
  EXPECT_NEAR(s.S[2], 0.5, 1e-15);
  EXPECT_NEAR(s.S[3], 1.0 / 3, 1e-15);  // ∫y² over the square
  EXPECT_NEAR(s.S[4], 0.25, 1e-15);     // ∫yz
  EXPECT_NEAR(s.S[6], 0.25, 1e-15);     // ∫y³
  EXPECT_NEAR(s.S[7], 1.0 / 6, 1e-15);  // ∫y²z
  DWQB_Part_Values_Record v;
  Calc_DWQB_Outline_Values(&s, &v);
  // Moving the origin moment to the centroid gives 1/3 - 1 · 0.5² = 1/12, and the mixed term 1/4 -
  // 0.5 · 0.5 = 0.
  EXPECT_NEAR(v.V[8], 1.0 / 12, 1e-15);
  EXPECT_NEAR(v.V[9], 1.0 / 12, 1e-15);
  EXPECT_NEAR(v.V[10], 0.0, 1e-15);
  EXPECT_EQ(v.V[11], 0.0);
  // The divisor 0.5 is the distance from the centroid to the edge, and the sign tells the two
  // opposite edges apart.
  EXPECT_NEAR(v.V[22], -(1.0 / 12) / 0.5, 1e-15);
  EXPECT_NEAR(v.V[23], (1.0 / 12) / 0.5, 1e-15);
}

TEST(Thinwall_Moments, UnitSquareClockwiseIsNegative) {
  DWQB_Moment_Sums s{};
  Walk_Square(&s, true);
  EXPECT_NEAR(s.S[0], -1.0, 1e-15);
  DWQB_Part_Values_Record v;
  Calc_DWQB_Outline_Values(&s, &v);
  EXPECT_EQ(v.V[1], 0.0);
  // With area -1 no centroid is formed (V[1] stays 0), so the shift that would give -1/12 is not
  // applied.
  EXPECT_NEAR(v.V[8], -1.0 / 3, 1e-15);  // the origin moment stands for the centroidal one
}

TEST(Thinwall_Moments, EdgeMomentOfAZeroSegment) {
  // The last two points coincide, so the segment has no length and the result must be exactly 0.
  EXPECT_EQ(Calc_DWQB_Edge_Moment(2, 1, 3, 4, 3, 4), 0.0);
  EXPECT_NEAR(Calc_DWQB_Edge_Moment(0, 0, 1, 0, 1, 1), 0.5, 1e-15);
}

// The outline runs out and back along z = 0, so both its area and its height are 0 and there is no
// edge distance to divide by.
TEST(Thinwall_Moments, FlatOutlineWritesNoModulusAboutY) {
  DWQB_Moment_Sums s{};
  int first = 0;
  Add_DWQB_Outline_Moments(&s, &first, 0, 0, 1, 0);
  Add_DWQB_Outline_Moments(&s, &first, 1, 0, 0, 0);
  DWQB_Part_Values_Record v;
  Calc_DWQB_Outline_Values(&s, &v);
  EXPECT_EQ(v.V[18], 0.0);
  EXPECT_EQ(v.V[22], 0.0);
  EXPECT_EQ(v.V[23], 0.0);
}

TEST(Thinwall_Moments, ShearConstantsReportAJump) {
  DWQB_Shear_Constants_Record r{};
  r.Line_Id = 7;
  r.Parameter = 0.5;
  testing::internal::CaptureStderr();
  // The arguments are start point, end point, then the line parameter at both. The second piece
  // starts at (1, 0) with parameter 0, just where this one ends, so nothing is logged.
  Apply_Init_Line_Shear_Constants(&r, 0, 0, 1, 0, -1, 0);
  Apply_Init_Line_Shear_Constants(&r, 1, 0, 1, 1, 0, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  testing::internal::CaptureStderr();
  // The previous piece ended at (1, 1) with parameter 1; this one starts at (2, 1) with 0.5, a gap
  // of length 1.
  Apply_Init_Line_Shear_Constants(&r, 2, 1, 0, 1, 0.5, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Apply_Init_Line_Shear_Constants(7, 0.50): Sprung (1.00e+00)\n"
            "    vor (1.00: 1.00,1.00) --> (0.50: 2.00,1.00)\n");
  // The pieces give 0, 0.5 and (2 · 1 - 0 · 1)/2 = 1. The piece after the jump is still added,
  // while the gap itself contributes nothing.
  EXPECT_NEAR(r.A, 0.5 + 1.0, 1e-15);  // (y1 z2 - y2 z1)/2 of the three pieces
}

TEST(Thinwall_Moments, NormalStressCoefficientsAtTheCentroid) {
  Start_Model(Path::Extended);
  Lay_Box(20, 10, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  double c[3];
  ASSERT_EQ(Get_DWQB_Normal_Stress_Coefficients(c, Row(DWQB_Y_S), Row(DWQB_Z_S)), 1);
  EXPECT_NEAR(c[0], 1 / Row(DWQB_A), 1e-15);
  EXPECT_NEAR(c[1], 0.0, 1e-15);
  EXPECT_NEAR(c[2], 0.0, 1e-15);
  EXPECT_EQ(Get_DWQB_Normal_Stress_Coefficients(nullptr, 0, 0), 0);
}

TEST(Thinwall_Moments, StripValuesOfAStraightLine) {
  Start_Model(Path::Extended);
  const DWQB_Line_Record* l = Lay_Single_Line(10, 0, {1, 3, 0, 0, 0, 0, 0, 0, 0});
  double a, iy, iz, iyy, izz, iyz;
  // tapered strip 1 -> 3 over 10: A = 20, centroid at 10 (1 + 2·3)/(3 (1 + 3)) = 5.8333
  Calc_DWQB_Line_Strip_Values(l, 1.0, &a, &iy, &iz, &iyy, &izz, &iyz);
  EXPECT_NEAR(a, 20.0, 1e-12);
  EXPECT_NEAR(iy / a, 10.0 * 7 / 12, 1e-12);
  EXPECT_NEAR(iz, 0.0, 1e-12);
  // half of it: 0 .. 5 with thickness 1 -> 2: A = 7.5
  Calc_DWQB_Line_Strip_Values(l, 0.0, &a, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_NEAR(a, 7.5, 1e-12);
  // a still holds 7.5 from the call before, so reading 0 shows that a null line clears the
  // outputs.
  Calc_DWQB_Line_Strip_Values(nullptr, 0.0, &a, &iy, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(a, 0.0);
}

TEST(Thinwall_Moments, StripValuesOfAnArcMatchTheQuarterRing) {
  // quarter ring of radius 10 and thickness 0.5: ∫y dA = R² t (sin 90° - sin 0°) = 50
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, 10, 0);
  Add_DWQB_Node(2, 0, 10);
  // The rise is the arc's height over its chord, about 2.93; its negative sign puts the centre at
  // the origin.
  const DWQB_Plate_Values p{0.5, 0.5, -(10.0 - 10.0 * std::cos(M_PI / 4)), 0, 0, 0, 0, 0, 0};
  const DWQB_Line_Record* l = Add_DWQB_Line(1, 0, 1, 2, &p);
  double a, iy, iz, iyy, izz, iyz;
  Calc_DWQB_Line_Strip_Values(l, 1.0, &a, &iy, &iz, &iyy, &izz, &iyz);
  EXPECT_NEAR(a, M_PI / 2 * 10 * 0.5, 1e-9);
  // The thickness counts as concentrated on the centre line: integrating over the real radii 9.75
  // to 10.25 would give about 50.01, far outside the tolerance.
  EXPECT_NEAR(iy, 100 * 0.5, 1e-9);
  EXPECT_NEAR(iz, 100 * 0.5, 1e-9);
  EXPECT_NEAR(iyy, 1000 * 0.5 * M_PI / 4, 1e-9);  // R³ t ∫cos² over 90°
  EXPECT_NEAR(iyz, 1000 * 0.5 / 2, 1e-9);
}

TEST(Thinwall_Moments, TreeHelpers) {
  Start_Model(Path::Extended);
  Lay_Box(20, 10, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  int count = 0;
  DWQB_Tree_Visitor v{};
  v.pair_visit = Count_DWQB_Group_Entries;
  v.pair_context = &count;
  EXPECT_EQ(Walk_DWQB_Part_Tree(&v), 1);
  EXPECT_EQ(count, 4);
  int values[4] = {3, -1, 7, 0};
  std::qsort(values, 4, sizeof(int), Compare_DWQB_Ints);
  EXPECT_EQ(values[0], -1);
  EXPECT_EQ(values[3], 7);
  double mn[5], mx[5];
  // Asking for one point per line makes the search sample eleven. The last entry is 1/t, hence 1
  // for walls of thickness 1.
  EXPECT_EQ(Find_DWQB_Shear_Flow_Extremes(0, 0.0, 1, mn, mx), 1);
  EXPECT_LT(mn[0], 0.0);
  EXPECT_GT(mx[0], 0.0);
  EXPECT_NEAR(mx[4], 1.0, 1e-12);
}

TEST(Thinwall_Moments, RefusingPartBeginStopsTheWalk) {
  Start_Model(Path::Extended);
  Lay_Plate(5, 1);
  Add_DWQB_Node(3, 10, 0);
  Add_DWQB_Node(4, 10, 5);
  Add_DWQB_Plate_Line(2, 3, 4, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  struct Log {
    int Parts = 0, Ends = 0;
  } log;
  DWQB_Tree_Visitor v{};
  // Returns 1 for the first part and 0 for the second, which ends the walk: it reports 0 and
  // root_end is not called. The lambdas capture nothing, so the log reaches them through the
  // context pointers.
  v.part_begin = [](DWQB_Result_Group_Record*, void* c) { return ++static_cast<Log*>(c)->Parts < 2 ? 1 : 0; };
  v.root_end = [](DWQB_Result_Group_Record*, void* c) { return ++static_cast<Log*>(c)->Ends; };
  v.part_context = &log;
  v.root_context = &log;
  EXPECT_EQ(Walk_DWQB_Part_Tree(&v), 0);
  EXPECT_EQ(log.Parts, 2);
  EXPECT_EQ(log.Ends, 0);
}

TEST(Thinwall_Moments, ClipAndGeometryWalks) {
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Plate_Line(1, 1, 2, 2.0);
  ASSERT_EQ(Calc_DWQB(), 0);
  // the part of the outline up to x = 0 (y = 5), closed along the centre line: area 5 · 2
  DWQB_Moment_Sums s{};
  // Bundles the sums with their start flag, because the walk's callback receives just one context
  // pointer.
  DWQB_Moment_Walk w{&s, 0};
  EXPECT_EQ(Clip_DWQB_Line_Outline(Find_DWQB_Line(1), 0.0, Add_DWQB_Outline_Moments_Cb, &w), 1);
  // The cut at x = 0 lies halfway between y = 0 and y = 10, hence 5.
  EXPECT_NEAR(s.S[11], 5.0, 1e-12);
  EXPECT_EQ(Clip_DWQB_Line_Outline(nullptr, 0.0, Add_DWQB_Outline_Moments_Cb, &w), 0);
  int pieces = 0;
  auto count = [](double, double, double, double, double, double, void* n) {
    ++*static_cast<int*>(n);
    return 1;
  };
  // The straight line is still split into the four pieces asked for, one callback each.
  EXPECT_EQ(Walk_DWQB_Geometry_Points(&Find_DWQB_Line(1)->Geometry, 4, count, &pieces), 1);
  EXPECT_EQ(pieces, 4);
  EXPECT_EQ(Walk_DWQB_Geometry_Points(nullptr, 4, count, &pieces), 0);
}

}  // namespace
