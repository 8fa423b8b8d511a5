// Section contours and regions: areas of sketch models and entered outlines, holes, arcs, the
// circle, point-in-contour answers and the two writers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "material/section_contours.h"
#include "material/section_sketch_shapes.h"
#include "thinwall/dwqb.h"

namespace {

class Section_Contours : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_enabled = DWQB_Enabled;
    DWQB_Enabled = 1;  // the outlines come from the extended computation, as after start-up
  }
  void TearDown() override {
    Free_Section_Contours();
    DWQB_Enabled = saved_enabled;
  }
  int saved_enabled = 0;
};

struct Y_Z {
  double y, z;
};

// One entered contour; returns its first point.
Section_Contour_Point* Enter(std::initializer_list<Y_Z> points, int sense, std::initializer_list<double> w = {}) {
  Next_Manual_Contour();
  Section_Contour_Point* first = nullptr;
  auto wi = w.begin();
  for (const Y_Z& p : points) {
    Section_Contour_Point* q = Add_Manual_Contour_Point(p.y, p.z, wi != w.end() ? *wi++ : 0);
    if (!first) first = q;
  }
  Close_Manual_Contour(sense);
  return first;
}

std::string Read_All(FILE* f) {
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
  return s;
}

// Sketch models: the welded I has one region without holes, the box one hole, the angle one
// contour turning round the joint. Areas as the closed forms of the sketch tests:
// welded I 2·20·2 + 26·1 = 106, box 30·20 − 17·26 = 158, angle 15·1 + 9·1.2 = 25.8.
TEST_F(Section_Contours, Sketch_Model_Regions) {
  struct Case {
    const char* name;
    Section_Sketch_Record* m;
    int holes;
    double area, width, height;
  };
  const Case cases[] = {
      {"welded I", New_I_Section_Sketch(30, 20, 20, 2, 2, 1), 0, 106, 20, 30},
      {"box", New_Rect_Box_Sketch(30, 20, 2, 1.5), 1, 158, 20, 30},
      {"angle", New_Angle_Sketch(15, 10, 1.2, 1), 0, 25.8, 10, 15},
      {"Z", New_Z_Section_Sketch(20, 16, 1.5, 1), 0, 42.5, 16, 20},
      {"trough", New_Trough_Sketch(30, 40, 2, 1.5, 1, 5, 4, 10), 0, 163, 40, 30},
      {"box girder", New_Box_Girder_Sketch(30, 20, 2, 1, 3), 1, 132, 20, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int mode = 0; mode <= 2; ++mode) {
      ASSERT_EQ(Build_Section_Contours(c.m, mode), 1);
      EXPECT_EQ(Get_Region_Hole_Count(0), c.holes);
      EXPECT_NEAR(Get_Region_Area(0), c.area, 1e-6 * c.area);
      EXPECT_NEAR(Get_Section_Contour_Total_Area(), c.area, 1e-6 * c.area);
      double y0, y1, z0, z1;
      ASSERT_EQ(Get_Section_Contour_Extents(&y0, &y1, &z0, &z1), 1);
      EXPECT_NEAR(y1 - y0, c.width, 1e-9);
      EXPECT_NEAR(z1 - z0, c.height, 1e-9);
    }
    Free_Section_Sketch(c.m);
  }
}

// The extents are taken relative to the centroid: the welded I's lie at ±10 and ±15.
TEST_F(Section_Contours, Sketch_Points_Relative_To_Centroid) {
  Section_Sketch_Record* m = New_I_Section_Sketch(30, 20, 20, 2, 2, 1);
  ASSERT_EQ(Build_Section_Contours(m, 0), 1);
  double y0, y1, z0, z1;
  Get_Section_Contour_Extents(&y0, &y1, &z0, &z1);
  EXPECT_NEAR(y0, -10, 1e-9);
  EXPECT_NEAR(y1, 10, 1e-9);
  EXPECT_NEAR(z0, -15, 1e-9);
  EXPECT_NEAR(z1, 15, 1e-9);
  // Twelve corners at least; every point lies on the outline of the I.
  int n = Get_Region_Contour_Point_Count(0, 0);
  EXPECT_GE(n, 12);
  for (int k = 0; k < n; ++k) {
    double y, z, w;
    ASSERT_EQ(Get_Region_Contour_Point(0, 0, k, &y, &z, &w), 1);
    bool flange = std::fabs(std::fabs(z) - 15) < 1e-9 || std::fabs(std::fabs(z) - 13) < 1e-9;
    bool web = std::fabs(std::fabs(y) - 0.5) < 1e-9 && std::fabs(z) <= 13 + 1e-9;
    bool tip = std::fabs(std::fabs(y) - 10) < 1e-9 && std::fabs(z) >= 13 - 1e-9;
    EXPECT_TRUE(flange || web || tip) << y << " " << z;
    EXPECT_EQ(w, 0);
  }
  EXPECT_EQ(Get_Region_Contour_Point(0, 0, n, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Get_Region_Contour_Point(0, 1, 0, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Get_Region_Contour_Point(1, 0, 0, nullptr, nullptr, nullptr), 0);
  Free_Section_Sketch(m);
}

// Circular tube D 20, t 1: the ring π/4(20² − 18²) = 59.690 as one region with one hole. With
// the arcs kept as bulges (mode 2) the area is exact; the polygons of modes 0 and 1 fall short.
TEST_F(Section_Contours, Tube_Ring_With_Bulges) {
  Section_Sketch_Record* m = New_Tube_Sketch(20, 20, 1);
  double ring = M_PI / 4 * (400 - 324);
  ASSERT_EQ(Build_Section_Contours(m, 2), 1);
  EXPECT_EQ(Get_Region_Hole_Count(0), 1);
  EXPECT_NEAR(Get_Region_Area(0), ring, 1e-9 * ring);
  int bulged = 0, n = Get_Region_Contour_Point_Count(0, 0);
  for (int k = 0; k < n; ++k) {
    double y, z, w;
    Get_Region_Contour_Point(0, 0, k, &y, &z, &w);
    EXPECT_NEAR(std::hypot(y, z), 10, 1e-9);
    bulged += w != 0;
  }
  EXPECT_EQ(bulged, n);
  EXPECT_EQ(n, 6);  // each half circle's face: six points collected, three arcs kept
  int n_mode2 = n;
  ASSERT_EQ(Build_Section_Contours(m, 1), 1);
  EXPECT_EQ(Get_Region_Hole_Count(0), 1);
  EXPECT_LT(Get_Region_Area(0), ring);
  EXPECT_NEAR(Get_Region_Area(0), ring, 0.01 * ring);
  EXPECT_GT(Get_Region_Contour_Point_Count(0, 0), n_mode2);
  Free_Section_Sketch(m);
}

// A circle of diameter 10: 24, 60 or 2 points; the region's area 0.785398·d² = 78.5398.
TEST_F(Section_Contours, Circle) {
  const struct {
    int mode, points;
  } cases[] = {{0, 24}, {1, 60}, {2, 2}, {5, 24}};
  for (const auto& c : cases) {
    Build_Circle_Contours(10, c.mode);
    ASSERT_EQ(Get_Section_Region_Count(), 1);
    EXPECT_EQ(Get_Region_Contour_Point_Count(0, 0), c.points);
    EXPECT_DOUBLE_EQ(Get_Region_Area(0), 78.5398);
    double y0, y1, z0, z1;
    Get_Section_Contour_Extents(&y0, &y1, &z0, &z1);
    EXPECT_EQ(y0, -5);
    EXPECT_EQ(z1, 5);
  }
  double y, z, w;
  Build_Circle_Contours(10, 2);  // two half circles, each with the bulge −d/2
  ASSERT_EQ(Get_Region_Contour_Point(0, 0, 1, &y, &z, &w), 1);
  EXPECT_EQ(y, -5);
  EXPECT_EQ(w, -5);
  Build_Circle_Contours(0, 0);
  EXPECT_EQ(Get_Section_Region_Count(), 0);
  EXPECT_EQ(Get_Section_Contour_Extents(&y, &y, &z, &z), 0);
}

// Outer 20 × 30 with a hole 10 × 20: region 600 − 200 = 400. The hole is entered in the same
// sense as the outer contour; closing it as a hole turns it round.
TEST_F(Section_Contours, Manual_Box_With_Hole_And_Point_In_Contour) {
  ASSERT_EQ(Init_Manual_Contours(2, 2), 1);
  EXPECT_EQ(Add_Manual_Contour_Point(0, 0, 0), nullptr);  // no contour started yet
  Section_Contour_Point* outer = Enter({{0, 0}, {20, 0}, {20, 30}, {0, 30}}, +1);
  EXPECT_EQ(Add_Manual_Contour_Point(1, 1, 0), nullptr);  // closed: no more points
  Section_Contour_Point* hole = Enter({{5, 5}, {15, 5}, {15, 25}, {5, 25}}, -1);
  Next_Manual_Contour();
  EXPECT_EQ(Add_Manual_Contour_Point(1, 1, 0), nullptr);  // only two contours prepared
  EXPECT_EQ(Join_Sketch_Contours(nullptr, 0), 0);
  ASSERT_EQ(Build_Manual_Regions(), 1);
  EXPECT_EQ(Get_Region_Hole_Count(0), 1);
  EXPECT_DOUBLE_EQ(Get_Region_Area(0), 400);
  EXPECT_EQ(Get_Region_Contour_Point_Count(0, 1), 4);
  double y, z;
  Get_Region_Contour_Point(0, 1, 1, &y, &z, nullptr);  // the hole runs the other way round
  EXPECT_EQ(y, 5);
  EXPECT_EQ(z, 25);
  // The line through the point, half a thousandth further in z, counts crossings left of it:
  // on the left and the largest-z edges outside, on the right and the smallest-z edges inside.
  const struct {
    double y, z;
    int outer, hole;
  } cases[] = {
      {10, 15, 1, 1},    // in the hole
      {2, 15, 1, 0},     // in the material
      {25, 10, 0, 0},    // outside
      {0, 10, 0, 0},     // on the left edge
      {20, 10, 1, 0},    // on the right edge
      {10, 0, 1, 0},     // on the edge z = 0
      {10, 30, 0, 0},    // on the edge z = 30
      {0, 0, 0, 0},      // on a vertex
      {20.0009, 30, 0, 0},  // within a thousandth of a vertex
      {5, 15, 1, 0},     // on the hole's left edge
      {15, 25, 1, 0},    // on a vertex of the hole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + " " + std::to_string(c.z));
    EXPECT_EQ(Is_Point_In_Contour(outer, c.y, c.z), c.outer);
    EXPECT_EQ(Is_Point_In_Contour(hole, c.y, c.z), c.hole);
  }
  EXPECT_EQ(Is_Point_In_Contour(nullptr, 1, 1), 0);
}

// Self-touching outlines as one contour each: a square 10 × 10 with a hole 4 × 4 reached through
// a slit of no width (100 − 16 = 84), and two squares 5 × 5 touching at a corner (25 + 25 = 50).
TEST_F(Section_Contours, Self_Touching_Outlines) {
  ASSERT_EQ(Init_Manual_Contours(1, 0), 1);
  Section_Contour_Point* key = Enter({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}, {3, 5}, {3, 7}, {7, 7}, {7, 3},
                                      {3, 3}, {3, 5}, {0, 5}},
                                     0);
  ASSERT_EQ(Build_Manual_Regions(), 1);
  EXPECT_DOUBLE_EQ(Get_Region_Area(0), 84);
  EXPECT_EQ(Get_Region_Hole_Count(0), 0);
  EXPECT_EQ(Is_Point_In_Contour(key, 5, 5), 0);   // in the hole
  EXPECT_EQ(Is_Point_In_Contour(key, 1, 1), 1);   // in the material
  EXPECT_EQ(Is_Point_In_Contour(key, 1.5, 5), 1);  // on the slit, which lies in the material
  ASSERT_EQ(Init_Manual_Contours(1, 0), 1);
  Section_Contour_Point* eight = Enter({{0, 0}, {5, 0}, {5, 5}, {10, 5}, {10, 10}, {5, 10}, {5, 5}, {0, 5}}, 0);
  ASSERT_EQ(Build_Manual_Regions(), 1);
  EXPECT_DOUBLE_EQ(Get_Region_Area(0), 50);
  EXPECT_EQ(Is_Point_In_Contour(eight, 2, 2), 1);
  EXPECT_EQ(Is_Point_In_Contour(eight, 8, 8), 1);
  EXPECT_EQ(Is_Point_In_Contour(eight, 8, 2), 0);
  EXPECT_EQ(Is_Point_In_Contour(eight, 5, 5), 0);   // the touching vertex
}

// A ring inside the hole of another ring: squares 100 and 80 (region 10000 − 6400 = 3600), and
// 60 and 40 inside (3600 − 1600 = 2000). The inner hole belongs to the inner region only.
TEST_F(Section_Contours, Nested_Rings_Keep_Their_Own_Holes) {
  ASSERT_EQ(Init_Manual_Contours(4, 0), 1);
  Enter({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 1);
  Enter({{10, 10}, {90, 10}, {90, 90}, {10, 90}}, -1);
  Enter({{20, 20}, {80, 20}, {80, 80}, {20, 80}}, 1);
  Enter({{30, 30}, {70, 30}, {70, 70}, {30, 70}}, -1);
  ASSERT_EQ(Build_Manual_Regions(), 2);
  EXPECT_EQ(Get_Region_Hole_Count(0), 1);
  EXPECT_EQ(Get_Region_Hole_Count(1), 1);
  EXPECT_DOUBLE_EQ(Get_Region_Area(0), 3600);
  EXPECT_DOUBLE_EQ(Get_Region_Area(1), 2000);
  EXPECT_DOUBLE_EQ(Get_Section_Contour_Total_Area(), 5600);
}

// A half disc of radius 5 entered clockwise (diameter, then the arc below it with bulge +5) and
// closed as an outer contour. Kept as an arc (mode value 2): π·25/2 = 39.270. Replaced by
// pieces of 6° (mode value 1: 30 pieces, ½·25·30·sin 6° = 39.198) or 15° (mode value 0:
// 12 pieces, ½·25·12·sin 15° = 38.823).
TEST_F(Section_Contours, Manual_Arcs) {
  const struct {
    int mode_value, points;
    double area;
  } cases[] = {{2, 2, M_PI * 25 / 2}, {1, 31, 0.5 * 25 * 30 * std::sin(M_PI / 30)},
               {0, 13, 0.5 * 25 * 12 * std::sin(M_PI / 12)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode_value);
    ASSERT_EQ(Init_Manual_Contours(1, c.mode_value), 1);
    Enter({{-5, 0}, {5, 0}}, 1, {0, 5});
    ASSERT_EQ(Build_Manual_Regions(), 1);
    EXPECT_NEAR(Get_Region_Area(0), c.area, 1e-9);
    EXPECT_EQ(Get_Region_Contour_Point_Count(0, 0), c.points);
    double y0, y1, z0, z1;
    Get_Section_Contour_Extents(&y0, &y1, &z0, &z1);
    EXPECT_NEAR(z1 - z0, c.mode_value == 2 ? 0 : 5, 1e-9);
  }
  // Turned round, the arc edge keeps its place: from (−5, 0) to (5, 0) with the bulge −5.
  ASSERT_EQ(Init_Manual_Contours(1, 2), 1);
  Enter({{-5, 0}, {5, 0}}, 1, {0, 5});
  Build_Manual_Regions();
  double y, z, w;
  Get_Region_Contour_Point(0, 0, 0, &y, &z, &w);
  EXPECT_EQ(y, -5);
  EXPECT_EQ(w, -5);
  Get_Region_Contour_Point(0, 0, 1, &y, &z, &w);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(w, 0);
}

TEST_F(Section_Contours, Refusals) {
  EXPECT_EQ(Build_Section_Contours(nullptr, 0), 0);
  Section_Sketch_Record* m = New_Flat_Sketch(20, 0);  // no thickness: the engine refuses it
  EXPECT_EQ(Build_Section_Contours(m, 0), 0);
  EXPECT_EQ(Get_Section_Region_Count(), 0);
  Free_Section_Sketch(m);
  EXPECT_EQ(Init_Manual_Contours(-1, 0), 0);
  ASSERT_EQ(Init_Manual_Contours(1, 0), 1);
  Next_Manual_Contour();
  EXPECT_EQ(Add_Manual_Contour_Point(NAN, 0, 0), nullptr);
  EXPECT_EQ(Add_Manual_Contour_Point(0, 0, INFINITY), nullptr);
  EXPECT_NE(Add_Manual_Contour_Point(0, 0, 0), nullptr);
  Section_Sketch_Record* box = New_Rect_Box_Sketch(30, 20, 2, 1.5);
  EXPECT_EQ(Join_Sketch_Contours(box, 0), 0);  // the lists are not this model's face lists
  Free_Section_Sketch(box);
  Free_Section_Contours();
  EXPECT_EQ(Get_Section_Region_Count(), 0);
  EXPECT_EQ(Get_Region_Hole_Count(-1), 0);
  EXPECT_EQ(Get_Region_Contour_Point_Count(0, 0), 0);
  EXPECT_EQ(Get_Region_Area(3), 0);
  FILE* f = std::tmpfile();
  Write_Section_Regions_OLI(f, 0, 0, 10, 10);  // no regions: nothing
  EXPECT_EQ(Write_Section_Body_File(f, 100, 0), 0);
  EXPECT_EQ(Read_All(f), "");
  std::fclose(f);
}

// The style line and an outer contour filling the box 10 × 15 of the list, as both following
// tests write it: corners (10, 15), (0, 15), (0, 0), (10, 0), then its four edges.
constexpr const char* OUTER_10_BY_15 =
    " 4 2\n"
    " 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 4\n"
    " 10.000000 15.000000\n 0.000000 15.000000\n 0.000000 0.000000\n 10.000000 0.000000\n"
    " 61\n 50 0 0 0\n 60\n"
    "1 10.000000 15.000000 0.000000 15.000000\n"
    "1 0.000000 15.000000 0.000000 0.000000\n"
    "1 0.000000 0.000000 10.000000 0.000000\n"
    "1 10.000000 0.000000 10.000000 15.000000\n";

// Outer 20 × 30 (y_max 20, z_max 30) with the hole 5 … 15 × 5 … 25 into the box 10 × 15:
// s = min(10/20, 15/30) = 0.5; X = (20 − y)·0.5, Y = (30 − z)·0.5. The hole runs turned round.
TEST_F(Section_Contours, Regions_In_The_Output_List) {
  Init_Manual_Contours(2, 2);
  Enter({{0, 0}, {20, 0}, {20, 30}, {0, 30}}, 1);
  Enter({{5, 5}, {15, 5}, {15, 25}, {5, 25}}, -1);
  Build_Manual_Regions();
  FILE* f = std::tmpfile();
  Write_Section_Regions_OLI(f, 0, 0, 10, 15);
  EXPECT_EQ(Read_All(f),
            std::string(OUTER_10_BY_15) +
            " 61\n 50 255 255 255\n 59\n 20  0\n 60\n 18 4\n"
            " 7.500000 12.500000\n 7.500000 2.500000\n 2.500000 2.500000\n 2.500000 12.500000\n"
            " 61\n 50 0 0 0\n 60\n"
            "1 7.500000 12.500000 7.500000 2.500000\n"
            "1 7.500000 2.500000 2.500000 2.500000\n"
            "1 2.500000 2.500000 2.500000 12.500000\n"
            "1 2.500000 12.500000 7.500000 12.500000\n");
  std::fclose(f);
  // A region without height writes nothing.
  Init_Manual_Contours(1, 2);
  Enter({{0, 0}, {5, 0}}, 1, {0, 2.5});
  Build_Manual_Regions();
  f = std::tmpfile();
  Write_Section_Regions_OLI(f, 0, 0, 10, 15);
  EXPECT_EQ(Read_All(f), "");
  std::fclose(f);
}

// The rectangular box 30 × 20 (t_f 2, t_w 1.5) from its sketch: points relative to the centroid,
// y −10 … 10, z −15 … 15, so s = min(10/20, 15/30) = 0.5, X = (10 − y)·0.5, Y = (15 − z)·0.5.
// The outer contour fills 0 … 10 × 0 … 15; the hole 17 × 26 (b − 2t_w, h − 2t_f) lies t_w and t_f
// inside it: X 0.75 … 9.25, Y 1 … 14, running the other way round.
TEST_F(Section_Contours, Box_Sketch_Regions_In_The_Output_List) {
  Section_Sketch_Record* m = New_Rect_Box_Sketch(30, 20, 2, 1.5);
  ASSERT_EQ(Build_Section_Contours(m, 0), 1);
  FILE* f = std::tmpfile();
  Write_Section_Regions_OLI(f, 0, 0, 10, 15);
  EXPECT_EQ(Read_All(f),
            std::string(OUTER_10_BY_15) +
            " 61\n 50 255 255 255\n 59\n 20  0\n 60\n 18 4\n"
            " 0.750000 14.000000\n 9.250000 14.000000\n 9.250000 1.000000\n 0.750000 1.000000\n"
            " 61\n 50 0 0 0\n 60\n"
            "1 0.750000 14.000000 9.250000 14.000000\n"
            "1 9.250000 14.000000 9.250000 1.000000\n"
            "1 9.250000 1.000000 0.750000 1.000000\n"
            "1 0.750000 1.000000 0.750000 14.000000\n");
  std::fclose(f);
  Free_Section_Sketch(m);
}

// A square 100 × 100 cm as a body of half length 50 cm: 4 points on each end plane at ∓0.5 m,
// faces: two ends and four sides (6 closing lines); the square's corner (100, 0) turned by 90°
// lies at (0, 1) m.
TEST_F(Section_Contours, Body_File) {
  Init_Manual_Contours(1, 2);
  Enter({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 1);
  Build_Manual_Regions();
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Section_Body_File(f, 50, 0), 1);
  std::string text = Read_All(f);
  std::fclose(f);
  EXPECT_EQ(text.substr(0, 62),
            "4 1 1\n8 6 0\n-0.50000 0.00000 0.00000\n-0.50000 1.00000 0.00000\n");
  EXPECT_NE(text.find("\n0.50000 0.00000 1.00000\n 0 -0.50000 0.00000 0.00000 -0.50000 1.00000 0.00000\n"),
            std::string::npos);
  int lines = 0, closing = 0;
  for (size_t p = 0; (p = text.find('\n', p)) != std::string::npos; ++p) ++lines;
  for (size_t p = 0; (p = text.find(" 999 ", p)) != std::string::npos; ++p) ++closing;
  EXPECT_EQ(lines, 2 + 8 + 4 + 4 + 4 * 4);
  EXPECT_EQ(closing, 6);
  f = std::tmpfile();
  Write_Section_Body_File(f, 50, 90);
  text = Read_All(f);
  std::fclose(f);
  EXPECT_NE(text.find("\n-0.50000 0.00000 1.00000\n"), std::string::npos);
}

}  // namespace
