// Outlines of plate lines: segments of a free line, corners with and without fillets, rotated
// free ends, arcs, and the routines that read points and walks of the segments.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "dwqb_test_models.h"
#include "thinwall/dwqb_internal.h"

namespace {

// Two legs of length 10 and thickness 1 meeting at node 2 at a right angle (an angle section).
void Lay_Angle(double r_outer, double r_inner_1, double r_inner_2) {
  Add_DWQB_Node(1, 0, 10);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 10, 0);
  const DWQB_Plate_Values leg1{1, 1, 0, 0, 0, 0, 0, r_inner_1, r_outer};
  const DWQB_Plate_Values leg2{1, 1, 0, 0, 0, r_inner_2, r_outer, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, &leg1);
  Add_DWQB_Line(2, 0, 2, 3, &leg2);
}

double Spandrel(double r) { return (1.0 - M_PI / 4.0) * r * r; }

TEST(Thinwall_Outline, FreeLineSegments) {
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Plate_Line(1, 1, 2, 2.0);
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Outline_Segment* s = Find_DWQB_Line_Result(1);
  // segment 0: node a to the right corner (0, -1); segment 1 empty there
  EXPECT_DOUBLE_EQ(s[0].Y_S, 0.0);
  EXPECT_DOUBLE_EQ(s[0].Z_E, -1.0);
  EXPECT_FALSE(Is_DWQB_Segment_Valid(&s[1]));
  EXPECT_TRUE(Is_DWQB_Segment_Valid(&s[2]));
  EXPECT_DOUBLE_EQ(s[2].Y_E, 10.0);
  EXPECT_DOUBLE_EQ(s[2].Z_E, -1.0);
  EXPECT_DOUBLE_EQ(s[4].Y_E, 10.0);
  EXPECT_DOUBLE_EQ(s[4].Z_E, 0.0);
  EXPECT_DOUBLE_EQ(s[5].Z_E, 1.0);
  EXPECT_DOUBLE_EQ(s[7].Y_E, 0.0);
  EXPECT_DOUBLE_EQ(s[9].Z_E, 0.0);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(s[i].Flags & 0xFu, static_cast<unsigned>(i));
    EXPECT_FALSE(s[i].Flags & DWQB_SEG_INNER);
  }
  EXPECT_NEAR(Row(DWQB_A), 20.0, 1e-12);
}

struct Angle_Case {
  double R_Outer, R_Inner;
  double Area;  // sharp L: 10.5 + 10.5 - 1 = 20, plus the inner spandrel, less the outer one
};

class Angle_Corners : public ::testing::TestWithParam<Angle_Case> {};

TEST_P(Angle_Corners, AreaOfTheOutline) {
  const Angle_Case& c = GetParam();
  Start_Model(Path::Extended);
  Lay_Angle(c.R_Outer, c.R_Inner, c.R_Inner);
  testing::internal::CaptureStderr();
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_NEAR(Row(DWQB_A), c.Area, 2e-4);
}

INSTANTIATE_TEST_SUITE_P(Thinwall, Angle_Corners,
                         ::testing::Values(Angle_Case{0, 0, 20.0}, Angle_Case{0, 1.0, 20.0 + Spandrel(1.0)},
                                           Angle_Case{0.5, 1.0, 20.0 + Spandrel(1.0) - Spandrel(0.5)},
                                           Angle_Case{0.5, 0, 20.0 - Spandrel(0.5)}));

TEST(Thinwall_Outline, FilletHalvesMeetAtTheApex) {
  Start_Model(Path::Extended);
  Lay_Angle(0, 1.0, 1.0);
  ASSERT_EQ(Calc_DWQB(), 0);
  // inner corner: line 2 arrives on its left face at node a (segment 8), line 1 leaves on its
  // left face at node b (segment 6); the fillet centre is (1.5, 1.5), the apex on its diagonal
  const DWQB_Outline_Segment* s1 = Find_DWQB_Line_Result(1);
  const DWQB_Outline_Segment* s2 = Find_DWQB_Line_Result(2);
  ASSERT_TRUE(Is_DWQB_Segment_Valid(&s2[8]));
  ASSERT_TRUE(Is_DWQB_Segment_Valid(&s1[6]));
  EXPECT_TRUE(s2[8].Flags & DWQB_SEG_ARC);
  EXPECT_DOUBLE_EQ(s2[8].Y_E, s1[6].Y_S);
  EXPECT_DOUBLE_EQ(s2[8].Z_E, s1[6].Z_S);
  const double apex = 1.5 - std::sqrt(0.5);
  EXPECT_NEAR(s1[6].Y_S, apex, 1e-7);
  EXPECT_NEAR(s1[6].Z_S, apex, 1e-7);
  EXPECT_NEAR(s2[8].Y_S, 1.5, 1e-7);  // tangent point on the face z = 0.5 of line 2
  EXPECT_NEAR(s2[8].Z_S, 0.5, 1e-7);
  EXPECT_GE(s2[8].N_Points, 20);
  EXPECT_TRUE(s1[4].Flags & DWQB_SEG_INNER);
  EXPECT_TRUE(s2[0].Flags & DWQB_SEG_INNER);
}

TEST(Thinwall_Outline, DifferentRadiiGiveTheMean) {
  Start_Model(Path::Extended);
  Lay_Angle(0, 1.0, 2.0);
  // The engine's notes go to standard error, the program's log: standard output stays the program's.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "_Line_Outline(2->1): rad_l = 2.000 != rad_r = 1.000\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_NEAR(Row(DWQB_A), 20.0 + Spandrel(1.5), 2e-4);
}

TEST(Thinwall_Outline, CollinearLinesAreCutThroughTheNode) {
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 5, 0);
  Add_DWQB_Node(3, 10, 0);
  Add_DWQB_Plate_Line(1, 1, 2, 1.0);
  Add_DWQB_Plate_Line(2, 2, 3, 1.0);
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Outline_Segment* s = Find_DWQB_Line_Result(1);
  EXPECT_NEAR(s[4].Y_S, 5.0, 1e-9);
  EXPECT_NEAR(s[4].Z_S, -0.5, 1e-9);
  EXPECT_NEAR(Row(DWQB_A), 10.0, 1e-9);
}

TEST(Thinwall_Outline, RotatedFreeEndKeepsTheArea) {
  // the end cut through node a turned by 0.3 rad: the corners lie on the turned cut line
  Start_Model(Path::Extended);
  Lay_Single_Line(10, 0, {1, 1, 0, 0.3, 0, 0, 0, 0, 0});
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Outline_Segment* s = Find_DWQB_Line_Result(1);
  const double dy = -std::sin(0.3), dz = std::cos(0.3);
  EXPECT_NEAR(s[0].Y_E * dz - s[0].Z_E * dy, 0.0, 1e-8);
  EXPECT_NEAR(s[9].Y_S * dz - s[9].Z_S * dy, 0.0, 1e-8);
  EXPECT_NEAR(Row(DWQB_A), 10.0, 1e-8);
}

TEST(Thinwall_Outline, RoundedFreeCorner) {
  Start_Model(Path::Extended);
  Lay_Single_Line(10, 0, {2, 2, 0, 0, 0, 0, 0.5, 0, 0});
  ASSERT_EQ(Calc_DWQB(), 0);
  // the fillet is walked as 40 chords: the polygon lacks about 5e-5 of the arc area
  EXPECT_NEAR(Row(DWQB_A), 20.0 - Spandrel(0.5), 1e-4);
}

TEST(Thinwall_Outline, ArcLine) {
  // a quarter circle of radius 10 about the origin, thickness 0.5: A = (π/2) 10 t, I_T = A t²/3
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, 10, 0);
  Add_DWQB_Node(2, 0, 10);
  const double rise = -(10.0 - 10.0 * std::cos(M_PI / 4));
  const DWQB_Plate_Values p{0.5, 0.5, rise, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, &p);
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Line_Record* l = Find_DWQB_Line(1);
  EXPECT_NEAR(l->Geometry.Radius, -10.0, 1e-9);
  EXPECT_NEAR(l->Geometry.Y_C, 0.0, 1e-9);
  EXPECT_EQ(l->Geometry.N_Sub, 10);
  EXPECT_EQ(l->Segments[2].N_Points, 10);
  const double a = M_PI / 2 * 10 * 0.5;
  EXPECT_NEAR(Row(DWQB_A) / a, 1.0, 2e-3);
  EXPECT_NEAR(Row(DWQB_I_T), a * 0.25 / 3, 1e-9);
  double y = 0, z = 0;
  Get_DWQB_Geometry_Point(0.0, 1.0, &l->Geometry, &y, &z);  // apex on the left (inner) face
  EXPECT_NEAR(std::hypot(y, z), 9.75, 1e-9);
}

TEST(Thinwall_Outline, PointsAndWalksOfSegments) {
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Plate_Line(1, 1, 2, 2.0);
  ASSERT_EQ(Calc_DWQB(), 0);
  const DWQB_Line_Record* l = Find_DWQB_Line(1);
  const DWQB_Outline_Segment* s = &l->Segments[2];
  double y, z;
  Get_DWQB_Line_Point(-1.0, s, &y, &z);
  EXPECT_DOUBLE_EQ(y, s->Y_S);
  Get_DWQB_Line_Point(1.0, s, &y, &z);
  EXPECT_DOUBLE_EQ(z, s->Z_E);
  int pieces = 0;
  auto count = [](double, double, double, double, double, double, void* n) {
    ++*static_cast<int*>(n);
    return 1;
  };
  Walk_DWQB_Segment(s, 0, count, &pieces);
  EXPECT_EQ(pieces, 1);
  EXPECT_EQ(Walk_DWQB_Segment(nullptr, 3, count, &pieces), 0);
  EXPECT_NEAR(Get_DWQB_Segment_Length(s), 10.0, 1e-12);
  Get_DWQB_Outline_Point(l, 0.5, 0.0, &y, &z);
  EXPECT_NEAR(y, 7.5, 1e-9);
  EXPECT_NEAR(z, 0.0, 1e-9);
  Get_DWQB_Outline_Point(l, 0.0, -1.0, &y, &z);
  EXPECT_NEAR(y, 5.0, 1e-9);
  EXPECT_NEAR(z, -1.0, 1e-9);
  Get_DWQB_Outline_Point(l, 0.0, 0.5, &y, &z);
  EXPECT_NEAR(z, 0.5, 1e-9);
  Get_DWQB_Outline_Point(nullptr, 0.0, 0.5, &y, &z);
  EXPECT_EQ(y, 0.0);
  double x, c;
  Get_DWQB_Point_Parameters(l, 2.5, 0.5, &x, &c);
  EXPECT_NEAR(x, -0.5, 1e-12);
  EXPECT_NEAR(c, 0.5, 1e-12);
}

TEST(Thinwall_Outline, ExtentsAndTransform) {
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Plate_Line(1, 1, 2, 2.0);
  double y0, z0, y1, z1;
  EXPECT_EQ(Get_DWQB_Extents(&y0, &z0, &y1, &z1), 1);
  EXPECT_NEAR(z0, -1.0, 1e-12);
  EXPECT_NEAR(y1, 10.0, 1e-12);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Get_DWQB_Extents(&y0, &z0, &y1, &z1), 0);
  const double none[3] = {0, 0, 0};
  Transform_DWQB_Model(none);
  EXPECT_DOUBLE_EQ(First_DWQB_Node()->Next->Y, 10.0);
  const double turn[3] = {1.0, 0.0, M_PI / 2};
  Transform_DWQB_Model(turn);
  EXPECT_NEAR(First_DWQB_Node()->Next->Y, 0.0, 1e-12);
  EXPECT_NEAR(First_DWQB_Node()->Next->Z, 11.0, 1e-12);
  EXPECT_NEAR(Find_DWQB_Line(1)->Geometry.Chord_Angle, M_PI / 2, 1e-12);
}

// Every length that reaches the outline lies within the engine's bound of 1e14 cm. A fillet radius
// of 1e154 made the fillet's rise from ρ² - d²/4 = inf - inf and its count of arc points an int of
// NaN; a radius, sagitta or coordinate beyond the bound now leaves the model uncomputed
// (DWQB_NOT_FINITE) and its outline empty, on the computation's path and on the extents' path
// (Get_DWQB_Extents builds the outline without computing the section). At the bound the angle is
// outlined: 1e14 is a length the engine takes.
TEST(Thinwall_Outline, LengthsBeyondTheBoundGiveNoOutline) {
  struct Case {
    const char* Name;
    double R_Outer, R_Inner, Sagitta, Far_Y;
    int Expected;
  };
  const Case cases[] = {
      {"FilletRadius1e154", 1e154, 0, 0, 10, DWQB_NOT_FINITE},
      {"InnerRadius1e300", 0, 1e300, 0, 10, DWQB_NOT_FINITE},
      {"FilletRadiusJustBeyond", 1.0000001e14, 0, 0, 10, DWQB_NOT_FINITE},
      {"Sagitta1e200", 0, 0, 1e200, 10, DWQB_NOT_FINITE},
      {"CoordinateBeyond", 0, 0, 0, -2e14, DWQB_NOT_FINITE},
      {"FilletRadiusAtTheBound", 1e14, 0, 0, 10, DWQB_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    for (int extents = 0; extents < 2; ++extents) {
      Start_Model(Path::Extended);
      Add_DWQB_Node(1, 0, 10);
      Add_DWQB_Node(2, 0, 0);
      Add_DWQB_Node(3, c.Far_Y, 0);
      const DWQB_Plate_Values leg1{1, 1, c.Sagitta, 0, 0, 0, 0, c.R_Inner, c.R_Outer};
      const DWQB_Plate_Values leg2{1, 1, 0, 0, 0, c.R_Inner, c.R_Outer, 0, 0};
      Add_DWQB_Line(1, 0, 1, 2, &leg1);
      Add_DWQB_Line(2, 0, 2, 3, &leg2);
      if (extents) {
        double y_min, z_min, y_max, z_max;
        Get_DWQB_Extents(&y_min, &z_min, &y_max, &z_max);
      } else {
        EXPECT_EQ(Calc_DWQB(), c.Expected);
      }
      int valid = 0;
      for (int id = 1; id <= 2; ++id) {
        const DWQB_Outline_Segment* s = Find_DWQB_Line_Result(id);
        for (int i = 0; i < 10; ++i) {
          if (!Is_DWQB_Segment_Valid(&s[i])) continue;
          ++valid;
          EXPECT_TRUE(std::isfinite(s[i].Y_S) && std::isfinite(s[i].Z_S) && std::isfinite(s[i].Y_E) &&
                      std::isfinite(s[i].Z_E) && std::isfinite(s[i].Rise));
        }
      }
      EXPECT_EQ(valid > 0, c.Expected == DWQB_OK) << (extents ? "extents" : "computation");
    }
  }
}

}  // namespace

// A chord or rise beyond the double range (coordinates near ±1.8e308) has no arc: the line stays
// straight with a finite angle instead of an arc angle NaN whose subdivision count no int holds.
// A rise of 1 over a chord of 10 is an arc: r = (c² + 4f²) / 8f = 104 / 8 = 13, α = acos((100 − 4) / 104).
TEST(Thinwall_Outline, ChordBeyondTheDoubleRangeStaysStraight) {
  struct Case {
    double y_b, rise;
  } cases[] = {{1.7e308, 1.0}, {10.0, std::numeric_limits<double>::infinity()}, {10.0, std::nan("")}};
  for (const Case& k : cases) {
    DWQB_Line_Geometry_Record g;
    Init_DWQB_Line_Geometry(-1.7e308, 0, k.y_b, 0, k.rise, 1, 1, 0.001, &g);
    EXPECT_EQ(g.Alpha, 0.0) << k.y_b << " " << k.rise;
    EXPECT_EQ(g.Radius, 0.0);
  }
  DWQB_Line_Geometry_Record arc;
  Init_DWQB_Line_Geometry(0, 0, 10, 0, 1, 1, 1, 0.001, &arc);
  EXPECT_NEAR(arc.Radius, 13.0, 1e-12);
  EXPECT_NEAR(arc.Alpha, std::acos(96.0 / 104.0), 1e-12);
}

// A finite chord and rise whose squares overflow (a rise of 1e200 over a chord of 10, or chord and
// rise of 1e160) have no arc either: c² + 4f² is inf and (c² − 4f²)/(c² + 4f²) would be NaN.
TEST(Thinwall_Outline, ArcWhoseSquaresOverflowStaysStraight) {
  struct Case {
    double y_b, rise;
  } cases[] = {{10.0, 1e200}, {10.0, -1e200}, {1e160, 1e160}};
  for (const Case& k : cases) {
    DWQB_Line_Geometry_Record g;
    Init_DWQB_Line_Geometry(0, 0, k.y_b, 0, k.rise, 1, 1, 0.001, &g);
    EXPECT_EQ(g.Alpha, 0.0) << k.y_b << " " << k.rise;
    EXPECT_EQ(g.Radius, 0.0);
    EXPECT_EQ(g.U_Y, 1.0);
    EXPECT_TRUE(std::isfinite(g.Chord_Angle));
  }
}
