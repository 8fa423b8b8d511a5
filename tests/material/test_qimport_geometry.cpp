// Geometry queries of imported sections: plate-strip directions and corners of a thin-walled
// section and the contours of a thick-walled one with arcs replaced by points, checked against
// hand geometry. Coordinates are relative to the centroid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "material/qimport.h"

namespace {

constexpr double H = 0.7071067811865475;  // cos 45°

QImport_Section_Record* Entry_With(const std::string& text, int kind) {
  QImport_Section_Record* e = New_QImport_Section();
  e->Kind = kind;
  EXPECT_EQ(Set_QImport_Section_Text(e, text.data(), int(text.size())), 1);
  return e;
}

// A web 20 cm high (t = 1) and a flange 8 cm wide (t = 0.6) meeting at node 2, and a line of zero
// length; centroid at (2, 1).
const char* Thin_Text =
    "\nOBJECT\n1 1000 1001\n\xABWinkel                  \xBB\n"
    "\nNODES 3\n1 0 -10\n2 0 10\n3 8 10\n"
    "\nLINES 3\n1 1 2 1\n2 2 3 0.6\n3 3 3 1\n"
    "\nVALUES\n.EY_ 2\n.EZ_ 1\n";

class QImport_Geometry_Test : public ::testing::Test {
 protected:
  void SetUp() override { Free_All_QImport_Sections(); }
  void TearDown() override { Free_All_QImport_Sections(); }
};

void Expect_Vector(const double v[3], double y, double z) {
  EXPECT_EQ(v[0], 0.0);
  EXPECT_NEAR(v[1], y, 1e-12);
  EXPECT_NEAR(v[2], z, 1e-12);
}

TEST_F(QImport_Geometry_Test, LineDirectionsBySide) {
  QImport_Section_Record* e = Entry_With(Thin_Text, 1);
  ASSERT_EQ(Load_QImport_Thin_Geometry(e), 3);
  // Web from node 1 to node 2: (Δy, Δz) = (0, 20), L = 20.
  struct Case {
    int line, side;
    double y, z;
  } cases[] = {{0, 1, 0, 1}, {0, 3, 0, -1}, {0, 2, -1, 0}, {0, 0, 1, 0}, {0, 4, 1, 0},
               // Flange from node 2 to node 3: (8, 0), L = 8.
               {1, 1, 1, 0}, {1, 2, 0, 1}, {1, 0, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line * 10 + c.side);
    double v[3] = {9, 9, 9};
    ASSERT_EQ(Get_QImport_Line_Direction(e, c.line, c.side, v), 1);
    Expect_Vector(v, c.y, c.z);
  }
  double v[3];
  EXPECT_EQ(Get_QImport_Line_Direction(e, 2, 1, v), 0);  // zero length
  EXPECT_EQ(Get_QImport_Line_Direction(e, 0, 5, v), 0);  // no such side
  EXPECT_EQ(Get_QImport_Line_Flags(e, 0), 4);
  EXPECT_EQ(Get_QImport_Line_Flags(e, 2), 4);
  EXPECT_EQ(Get_QImport_Line_Flags(e, 3), 0);
  EXPECT_EQ(Get_QImport_Line_Flags(e, -1), 0);
}

TEST_F(QImport_Geometry_Test, StripCornersRelativeToTheCentroid) {
  QImport_Section_Record* e = Entry_With(Thin_Text, 1);
  ASSERT_EQ(Load_QImport_Thin_Geometry(e), 3);
  // Web: start (0 - 2, -10 - 1) = (-2, -11), end (-2, 9), half thickness 0.5; right normal (1, 0).
  struct Case {
    int line, side;
    double y, z, dy, dz;
  } cases[] = {{0, 0, -1.5, -11, H, -H}, {0, 4, -1.5, -11, H, -H}, {0, 1, -1.5, 9, H, H},
               {0, 2, -2.5, 9, -H, H},   {0, 3, -2.5, -11, -H, -H},
               // Flange: end (6, 9), half thickness 0.3, right normal (0, -1).
               {1, 1, 6, 8.7, H, -H},   {1, 2, 6, 9.3, H, H}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line * 10 + c.side);
    int flag = 0;
    double p[3], d[3];
    ASSERT_EQ(Get_QImport_Line_Corner(e, c.line, c.side, &flag, p, d), 1);
    EXPECT_EQ(flag, 1);
    Expect_Vector(p, c.y, c.z);
    Expect_Vector(d, c.dy, c.dz);
  }
  int flag = 0;
  double p[3], d[3];
  EXPECT_EQ(Get_QImport_Line_Corner(e, 2, 0, &flag, p, d), 0);
}

TEST_F(QImport_Geometry_Test, OnlyTheEntryLastLoadedAnswers) {
  QImport_Section_Record* a = Entry_With(Thin_Text, 1);
  QImport_Section_Record* b = Entry_With(Thin_Text, 1);
  double v[3];
  EXPECT_EQ(Get_QImport_Line_Flags(a, 0), 0);  // nothing loaded yet
  ASSERT_EQ(Load_QImport_Thin_Geometry(a), 3);
  EXPECT_EQ(Get_QImport_Line_Flags(b, 0), 0);
  ASSERT_EQ(Load_QImport_Thin_Geometry(b), 3);
  EXPECT_EQ(Get_QImport_Line_Flags(a, 0), 0);
  EXPECT_EQ(Get_QImport_Line_Direction(a, 0, 1, v), 0);
  EXPECT_EQ(Get_QImport_Line_Direction(b, 0, 1, v), 1);
  // A failed load leaves nothing loaded.
  QImport_Section_Record* bad = Entry_With("\nNODES 1\n1 0 0\n\nLINES 1\n1 1 7 1\n", 1);
  EXPECT_EQ(Load_QImport_Thin_Geometry(bad), 0);
  EXPECT_EQ(Get_QImport_Line_Flags(b, 0), 0);
  EXPECT_EQ(Get_QImport_Line_Flags(bad, 0), 0);
  // A deleted entry is forgotten.
  ASSERT_EQ(Load_QImport_Thin_Geometry(b), 3);
  Delete_QImport_Section(b);
  QImport_Section_Record* c = Entry_With(Thin_Text, 1);
  EXPECT_EQ(Get_QImport_Line_Flags(c, 0), 0);
}

// Outer square 10 × 10 with a point halfway along its bottom edge and a triangular hole; centroid
// (5, 5).
const char* Thick_Text =
    "\nOBJECT\n2 1000 1001\n\xABVoll                    \xBB\n"
    "\nPOLYS 1\n5\n1 0 0 0\n2 5 0 0\n3 10 0 0\n4 10 10 0\n5 0 10 0\n3\n6 2 2 0\n7 4 2 0\n8 3 4 0\n"
    "\nVALUES\n.EY_ 5\n.EZ_ 5\n";

TEST_F(QImport_Geometry_Test, PolygonNormalsAndCorners) {
  QImport_Section_Record* e = Entry_With(Thick_Text, 2);
  ASSERT_EQ(Load_QImport_Polygons(e), 2);
  EXPECT_EQ(Get_QImport_Polygon_Size(e, 0), 5);
  EXPECT_EQ(Get_QImport_Polygon_Size(e, 1), 3);
  EXPECT_EQ(Get_QImport_Polygon_Size(e, 2), 0);
  double v[3];
  // Edges of the counter-clockwise square: the right-hand normal points out.
  ASSERT_EQ(Get_QImport_Polygon_Edge_Normal(e, 0, 0, v), 1);
  Expect_Vector(v, 0, -1);
  ASSERT_EQ(Get_QImport_Polygon_Edge_Normal(e, 0, 2, v), 1);
  Expect_Vector(v, 1, 0);
  ASSERT_EQ(Get_QImport_Polygon_Edge_Normal(e, 0, 4, v), 1);  // the closing edge (-5, 5) → (-5, -5)
  Expect_Vector(v, -1, 0);
  EXPECT_EQ(Get_QImport_Polygon_Edge_Normal(e, 0, 5, v), 0);

  int flag = 9;
  double p[3], d[3];
  // Corner (-5, -5): unit vectors from (-5, 5) and from (0, -5): (0, -1) + (-1, 0), a left turn.
  ASSERT_EQ(Get_QImport_Polygon_Corner(e, 0, 0, &flag, p, d), 1);
  EXPECT_EQ(flag, 1);
  Expect_Vector(p, -5, -5);
  Expect_Vector(d, -H, -H);
  // The point halfway along the edge: the two unit vectors cancel.
  ASSERT_EQ(Get_QImport_Polygon_Corner(e, 0, 1, &flag, p, d), 1);
  EXPECT_EQ(flag, 0);
  Expect_Vector(p, 0, -5);
  // Hole corner (-3, -3) from (-2, -1) and (-1, -3): (-1, -2)/√5 + (-1, 0), length 1.7013.
  ASSERT_EQ(Get_QImport_Polygon_Corner(e, 1, 0, &flag, p, d), 1);
  EXPECT_EQ(flag, 1);
  const double sy = -1 / std::sqrt(5.0) - 1, sz = -2 / std::sqrt(5.0), ls = std::hypot(sy, sz);
  Expect_Vector(d, sy / ls, sz / ls);
  EXPECT_NEAR(ls, 1.70130, 1e-5);
}

TEST_F(QImport_Geometry_Test, ReflexCornerBisectorIsReversed) {
  // L-shaped contour, counter-clockwise; the inner corner (1, 1) turns right.
  QImport_Section_Record* e = Entry_With(
      "\nPOLYS 0\n6\n1 0 0 0\n2 2 0 0\n3 2 1 0\n4 1 1 0\n5 1 2 0\n6 0 2 0\n", 2);
  ASSERT_EQ(Load_QImport_Polygons(e), 1);
  int flag = 0;
  double p[3], d[3];
  ASSERT_EQ(Get_QImport_Polygon_Corner(e, 0, 3, &flag, p, d), 1);
  EXPECT_EQ(flag, -1);
  Expect_Vector(p, 1, 1);
  Expect_Vector(d, H, H);  // out of the material, into the notch
  ASSERT_EQ(Get_QImport_Polygon_Corner(e, 0, 1, &flag, p, d), 1);
  EXPECT_EQ(flag, 1);
  Expect_Vector(d, H, -H);
}

TEST_F(QImport_Geometry_Test, ArcsReplacedByPoints) {
  // Chord (0, 0) → (4, 0), c = 4; rise h = s·c; angle = 4·atan(2h/c); n = max(3, round(5·angle)).
  struct Case {
    const char* s;
    int size;  // three points plus the arc's interior points
  } cases[] = {{"0", 3},
               {"0.000001", 3},  // h = 4e-6 < 1e-5·c: straight
               {"0.01", 6},      // angle 0.079989, 5·angle = 0.4: at least 3
               {"0.1", 7},       // angle 4·atan(0.2) = 0.78966, 5·angle = 3.95 → 4
               {"0.5", 19},      // semicircle: 5π = 15.7 → 16
               {"-0.5", 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    QImport_Section_Record* e =
        Entry_With(std::string("\nPOLYS 0\n3\n1 0 0 ") + c.s + "\n2 4 0 0\n3 0 4 0\n", 2);
    ASSERT_EQ(Load_QImport_Polygons(e), 1);
    EXPECT_EQ(Get_QImport_Polygon_Size(e, 0), c.size);
  }
  // The semicircle, radius 2 about (2, 0): first interior point at the angle π − π/17; a positive
  // rise lies left of the chord direction.
  const double y1 = 2 - 2 * std::cos(M_PI / 17), z1 = 2 * std::sin(M_PI / 17);
  for (int sign : {1, -1}) {
    QImport_Section_Record* e = Entry_With(
        std::string("\nPOLYS 0\n3\n1 0 0 ") + (sign > 0 ? "0.5" : "-0.5") + "\n2 4 0 0\n3 0 4 0\n", 2);
    ASSERT_EQ(Load_QImport_Polygons(e), 1);
    int flag;
    double p[3], d[3];
    ASSERT_EQ(Get_QImport_Polygon_Corner(e, 0, 1, &flag, p, d), 1);
    Expect_Vector(p, y1, sign * z1);
    EXPECT_NEAR(y1, 0.034054, 1e-6);
    for (int j = 1; j <= 16; ++j) {
      ASSERT_EQ(Get_QImport_Polygon_Corner(e, 0, j, &flag, p, d), 1);
      EXPECT_NEAR(std::hypot(p[1] - 2, p[2]), 2, 1e-12);
    }
    ASSERT_EQ(Get_QImport_Polygon_Corner(e, 0, 17, &flag, p, d), 1);
    Expect_Vector(p, 4, 0);  // the arc ends at the next given point
  }
}

TEST_F(QImport_Geometry_Test, AtMostOneHundredPolygonsAndOnlyTheLastEntry) {
  std::string text = "\nPOLYS 119\n";
  for (int i = 0; i < 120; ++i) text += "3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n";
  QImport_Section_Record* many = Entry_With(text, 2);
  EXPECT_EQ(Load_QImport_Polygons(many), 100);
  EXPECT_EQ(Get_QImport_Polygon_Size(many, 99), 3);
  EXPECT_EQ(Get_QImport_Polygon_Size(many, 100), 0);
  QImport_Section_Record* other = Entry_With(Thick_Text, 2);
  ASSERT_EQ(Load_QImport_Polygons(other), 2);
  EXPECT_EQ(Get_QImport_Polygon_Size(many, 0), 0);
  double v[3];
  EXPECT_EQ(Get_QImport_Polygon_Edge_Normal(many, 0, 0, v), 0);
  // A polygon cut short by the end of the text is not taken.
  QImport_Section_Record* cut = Entry_With("\nPOLYS 1\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n4\n1 0 0 0\n", 2);
  EXPECT_EQ(Load_QImport_Polygons(cut), 1);
  EXPECT_EQ(Load_QImport_Polygons(Entry_With("\nNODES 1\n1 0 0\n", 1)), 0);
  EXPECT_EQ(Get_QImport_Polygon_Size(other, 0), 0);
}

}  // namespace
