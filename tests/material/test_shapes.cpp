// Standard shapes laid on the wall centre lines, their c/t ratios (EN 1993-1-1 Table 5.2)
// and the closed forms of bars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "thinwall/dwqb.h"
#include "thinwall/section_util.h"
#include "material/standard_shapes.h"
#include "thinwall/stress_tables.h"

namespace {

// The first node with the given id decides, so a second node under the same id would go unnoticed;
// an id that is absent gives false. The tolerance of 1e-6 cm absorbs the rounding of sizes passed
// as float.
bool Has_Node(int id, double y, double z) {
  for (DWQB_Node_Record* n = First_DWQB_Node(); n; n = n->Next)
    if (n->Id == id) return std::fabs(n->Y - y) < 1e-6 && std::fabs(n->Z - z) < 1e-6;
  return false;
}

// Resetting first makes the counts and nodes read afterwards belong to this one shape. The flag is
// expected to be 1 even for a name that lays nothing, such as "XYZ", so it does not tell whether
// the name was known.
void Lay(int profile, const char* name, const float* numbers) {
  Reset_DWQB();
  int flag = 0;
  Build_Standard_Shape_Model(profile, name, numbers, &flag);
  EXPECT_EQ(flag, 1);
}

TEST(Standard_Shapes, Parametrised_I_Section_With_Centre_Lines_And_CT) {
  float d[36] = {30, 15, 0.71f, 1.07f};
  Lay(0, "I-Querschnitt", d);
  EXPECT_EQ(DWQB_Exchange.Node_Count, 6);
  EXPECT_EQ(DWQB_Exchange.Line_Count, 5);
  // The model lies at y ≤ 0 and z ≤ 0, with flange centre lines half a thickness inside the edges:
  // z = 0.535 − 30 = −29.465 at one end and −0.535 at the other.
  EXPECT_TRUE(Has_Node(1, 0, 1.07 / 2 - 30));
  EXPECT_TRUE(Has_Node(3, -15, 1.07 / 2 - 30));
  EXPECT_TRUE(Has_Node(5, -7.5, -1.07 / 2));
  // Without a table radius min(s, t) stands for the fillet.
  EXPECT_NEAR(Section_Stress.Part_CT[0], (7.5 - 0.355 - 0.71) / 1.07, 1e-5);
  // Part 2 is the web, reduced by both flanges and both fillets: 26.44 / 0.71 = 37.24.
  EXPECT_NEAR(Section_Stress.Part_CT[2], (30 - 2 * 1.07 - 2 * 0.71) / 0.71, 1e-4);
  EXPECT_EQ(Section_Stress.Part_Kind[2], 2);
  EXPECT_EQ(Section_Stress.Part_Kind[4], 0);
  EXPECT_EQ(Section_Stress.Part_Points[2][1], 33 * 2 + 30);
  EXPECT_EQ(Calc_DWQB_Section(), 0);
}

// A table I-section takes its root radius: IPE 300 flange c/t = (150 - 7.1 - 2·15)/2 / 10.7.
TEST(Standard_Shapes, Table_I_Section_Uses_Its_Root_Radius) {
  float d[36] = {30, 15, 0.71f, 1.07f};
  d[25] = 1.5f;
  Lay(1, "IPE300", d);
  EXPECT_NEAR(Section_Stress.Part_CT[0], 56.45 / 10.7, 1e-4);
  // A radius of 0.005 cm counts as none: the fillet falls back to min(s, t) = 0.71 cm, and c/t
  // rises from 5.28 to 6.01.
  d[25] = 0.005f;
  Lay(1, "IPE300", d);
  EXPECT_NEAR(Section_Stress.Part_CT[0], (7.5 - 0.355 - 0.71) / 1.07, 1e-5);
}

TEST(Standard_Shapes, Other_Shapes_By_Name) {
  struct Case {
    const char* Name;
    int Nodes, Lines;
  } cases[] = {{"T-Querschnitt", 4, 3}, {"U-Querschnitt", 4, 3}, {"M-Querschnitt", 4, 4}, {"L-Querschnitt", 3, 2},
               {"Z-Querschnitt", 4, 3}, {"R-Querschnitt", 16, 16}, {"Q31", 10, 10}, {"Q23", 11, 10},
               {"Q24", 10, 10}, {"Q22", 6, 5}, {"XYZ", 0, 0}};
  // One set of numbers serves every name, since only the node and line counts are checked.
  float d[36] = {20, 1.2f, 2, 1.5f, 30, 1.4f, 1.6f, 40};
  for (const Case& c : cases) {
    Lay(0, c.Name, d);
    EXPECT_EQ(DWQB_Exchange.Node_Count, c.Nodes) << c.Name;
    EXPECT_EQ(DWQB_Exchange.Line_Count, c.Lines) << c.Name;
  }
}

TEST(Standard_Shapes, Angle_Without_Second_Thickness_And_Tube_Nodes) {
  float angle[36] = {10, 8, 1, 0};
  Lay(0, "L-Querschnitt", angle);
  // The second thickness was given as 0, so that leg takes the first one.
  EXPECT_FLOAT_EQ(DWQB_Exchange.Line_T[1], 1.0f);
  EXPECT_NEAR(Section_Stress.Part_CT[0], (10 - 0.5 - 1) / 1.0, 1e-6);
  float tube[36] = {10, 0, 0.5f, 0};
  Lay(0, "R-Querschnitt", tube);
  // The centre line has radius 5 − 0.25 = 4.75 about (−5, −5); with 16 nodes, node 9 lies half a
  // turn from node 1.
  EXPECT_TRUE(Has_Node(1, -5, -5 - 4.75));   // bottom
  EXPECT_TRUE(Has_Node(9, -5, -5 + 4.75));   // top
  EXPECT_EQ(Section_Stress.Part_Kind[0], -1);
  EXPECT_NEAR(Section_Stress.Part_CT[0], 20.0, 1e-6);
}

TEST(Standard_Shapes, Key_Numbers_And_Generic_Names) {
  float n[8] = {20, 6, 0.8f, 1, 5, 6, 7, 8};
  float key[36] = {};
  char name[STANDARD_SHAPE_NAME_SIZE];
  EXPECT_EQ(Get_Standard_Shape_Numbers(6, key, n, name), 4);
  EXPECT_STREQ(name, "Z-Querschnitt  ");
  // The Z's overall width counts the web once, where its two flanges overlap: 12 − 0.8 = 11.2.
  EXPECT_FLOAT_EQ(key[1], 2 * 6 - 0.8f);
  EXPECT_EQ(Get_Standard_Shape_Numbers(13, key, n, name), 6);
  EXPECT_STREQ(name, "Q22");
  // An unknown shape number must leave the caller's name as it was, which the marker text shows.
  std::strcpy(name, "keep");
  EXPECT_EQ(Get_Standard_Shape_Numbers(42, key, n, name), 4);
  EXPECT_STREQ(name, "keep");
}

// The builder's flat and round bars take the closed forms of the section utilities.
TEST(Standard_Shapes, Bar_Values_By_Closed_Forms) {
  double r[17];
  const float flat[2] = {2, 10};   // 2 cm wide, 10 cm high
  Calc_Simple_Section_Values(1, flat, r, 17);
  EXPECT_DOUBLE_EQ(r[0], 20);
  EXPECT_NEAR(r[8], 2 * 1000 / 12.0, 1e-9);
  // The section modulus is the second moment over half the height: 166.67 / 5 = 33.33.
  EXPECT_NEAR(r[2], 2 * 1000 / 12.0 / 5, 1e-9);
  EXPECT_DOUBLE_EQ(r[12], 5);
  EXPECT_DOUBLE_EQ(r[16], 10);
  const float round[2] = {2, 0};
  Calc_Simple_Section_Values(4, round, r, 17);
  EXPECT_NEAR(r[0], M_PI, 1e-12);
  EXPECT_NEAR(r[8], M_PI / 4, 1e-12);
  // The polar value is twice the second moment about one axis.
  EXPECT_NEAR(r[10], M_PI / 2, 1e-12);
}

}  // namespace
