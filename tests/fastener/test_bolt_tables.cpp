// Bolt tables of EN 1993-1-8 / ISO 898 and ISO 4017: sizes, classes, rivet and pin materials, slip
// factors and the minimum distances of Table 3.3.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "fastener/bolt.h"
#include "fastener/bolt_tables.h"

namespace {

// index is the position in the bolt tables that the getters take. Lengths are in mm and A_s in
// mm². No getter returns d0 directly, so it is compared with diameter plus clearance.
struct Iso_Size { int index; const char *name; double d, A_s, d0; };

// Stress areas A_s of ISO 898-1 and normal holes d0 = d + 2 (M16 to M24), d + 3 (M27 to M36), d + 1 (M12).
const Iso_Size Iso_Sizes[] = {
  {4, "M12", 12, 84.3, 13}, {5, "M16", 16, 157, 18}, {6, "M20", 20, 245, 22}, {7, "M22", 22, 303, 24},
  {8, "M24", 24, 353, 26}, {9, "M27", 27, 459, 30}, {10, "M30", 30, 561, 33}, {11, "M36", 36, 817, 39},
};

TEST(BoltTables, SizesMatchIsoValues)
{
  // The default of -1 can't pass for a table value, so a row missing from the tables fails here.
  // For M20, 20 + 2 must give the hole of 22.
  for (const Iso_Size &s : Iso_Sizes) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(std::string(Get_Bolt_Size_Name(s.index)), s.name);
    EXPECT_DOUBLE_EQ(Get_Bolt_Diameter(s.index, -1, 0), s.d);
    EXPECT_NEAR(Get_Bolt_Stress_Area(s.index, -1), s.A_s, 1e-9);
    EXPECT_DOUBLE_EQ(Get_Bolt_Diameter(s.index, -1, 0) + Get_Bolt_Hole_Clearance(s.index, -1, 0), s.d0);
    // The shank area is the full circle, 314.159... mm² for M20. The tolerance of 1e-9 rejects a
    // rounded table value such as 314.15.
    EXPECT_NEAR(Get_Bolt_Shank_Area(s.index, -1, 0), M_PI / 4 * s.d * s.d, 1e-9);
  }
}

TEST(BoltTables, IndexOutsideTableReturnsDefault)
{
  // These are the first indices on either side of the valid range 0 to 11. The numeric getters
  // must hand back the caller's 7.5 unchanged. The name getters take no default and must return an
  // empty string, not a null pointer, since std::string is built from the result.
  for (int i : {-1, 12}) {
    EXPECT_EQ(Get_Bolt_Diameter(i, 7.5, 0), 7.5);
    EXPECT_EQ(Get_Bolt_Stress_Area(i, 7.5), 7.5);
    EXPECT_EQ(Get_Bolt_Hole_Clearance(i, 7.5, 1), 7.5);
    EXPECT_EQ(Get_Bolt_Shank_Area(i, 7.5, 0), 7.5);
    EXPECT_EQ(Get_Washer_Thickness(i, 7.5, 1), 7.5);
    EXPECT_EQ(Get_Nut_Height(i, 7.5, 0), 7.5);
    EXPECT_EQ(std::string(Get_Bolt_Size_Name(i)), "");
  }
  EXPECT_EQ(std::string(Get_Bolt_Class_Name(-1)), "");
  EXPECT_EQ(std::string(Get_Bolt_Class_Name(10)), "");
  EXPECT_EQ(Get_Bolt_Class_Fub(10, 123.0), 123.0);
  EXPECT_EQ(Get_Rivet_Steel_Fu(2, 9.0), 9.0);
  EXPECT_EQ(std::string(Get_Pin_Material_Name(-1)), "");
}

TEST(BoltTables, SetDimensionsTakeHvColumnFromM12)
{
  EXPECT_DOUBLE_EQ(Get_Washer_Thickness(3, 0, 1), 2.0);   // M10 has no HV set
  EXPECT_DOUBLE_EQ(Get_Washer_Thickness(4, 0, 1), 3.0);
  EXPECT_DOUBLE_EQ(Get_Washer_Thickness(4, 0, 0), 2.5);
  EXPECT_DOUBLE_EQ(Get_Bolt_Width_Across_Flats(6, 0, 1), 32.0);
  EXPECT_DOUBLE_EQ(Get_Bolt_Width_Across_Flats(6, 0, 0), 30.0);
}

TEST(BoltTables, FittedBoltHasNoClearanceAndThickerShank)
{
  EXPECT_DOUBLE_EQ(Get_Bolt_Hole_Clearance(6, 0, 0), 2.0);
  EXPECT_DOUBLE_EQ(Get_Bolt_Hole_Clearance(6, 0, 1), 0.0);
  // The fitted M20 has a 21 mm shank and no clearance, so its hole is 21 mm against 20 + 2 = 22 mm
  // for the normal bolt.
  EXPECT_DOUBLE_EQ(Get_Bolt_Diameter(6, 0, 1), 21.0);
}

TEST(BoltTables, ClassesAndMaterials)
{
  EXPECT_EQ(std::string(Get_Bolt_Class_Name(6)), "10.9");
  EXPECT_EQ(std::string(Get_Bolt_Class_Name(8)), "70");
  EXPECT_EQ(std::string(Get_Bolt_Class_Name(0)), "4.6");
  EXPECT_DOUBLE_EQ(Get_Bolt_Class_Fyb(5, 0), 640.0);
  EXPECT_DOUBLE_EQ(Get_Bolt_Class_Fub(5, 0), 800.0);
  EXPECT_DOUBLE_EQ(Get_Bolt_Class_Elongation(9, 20, 100, -1), 6.0);
  // Class 9 needs a non-zero third argument and otherwise returns the default, whereas class 5
  // gives its 12 even with 0.
  EXPECT_DOUBLE_EQ(Get_Bolt_Class_Elongation(9, 20, 0, -1), -1.0);
  EXPECT_DOUBLE_EQ(Get_Bolt_Class_Elongation(5, 20, 0, -1), 12.0);
  EXPECT_EQ(std::string(Get_Rivet_Steel_Name(1)), "RSt 38");
  // The trailing blanks belong to the stored name, so a trimmed name would fail.
  EXPECT_EQ(std::string(Get_Pin_Material_Name(1)), "S235J2 + C450        ");
  EXPECT_DOUBLE_EQ(Get_Pin_Material_Fu(0, 0), 420.0);
  EXPECT_DOUBLE_EQ(Get_Slip_Factor(2, 0), 0.3);
  EXPECT_EQ(std::string(Get_Slip_Class_Name(3)), "D");
}

TEST(BoltTables, MinimumDistancesOfTable33)
{
  Bolt_Record rivet;
  Init_Bolt(&rivet);
  rivet.Kind = BOLT_KIND_RIVET;
  rivet.Hole_D = 21;
  rivet.Hole_Type = 3;
  rivet.Delta_D = 5;
  // 2.4 x 21 = 50.4: the rivet's d0 is Hole_D alone, and the Delta_D of 5 must not enter.
  EXPECT_NEAR(Get_Bolt_Min_P2(&rivet), 50.4, 1e-9);

  Bolt_Record bolt;
  Init_Bolt(&bolt);
  bolt.D = 20;
  bolt.Delta_D = 2;
  bolt.Hole_Type = 1;
  // For hole type 1 this replaces Delta_D instead of adding to it: d0 = 20 + 4 = 24 and 1.2 x 24 =
  // 28.8. Type 2 below ignores it and goes back to 20 + 2 = 22.
  bolt.Hole_Extra = 4;
  EXPECT_NEAR(Get_Bolt_Min_E1(&bolt), 28.8, 1e-9);   // d0 = 24
  bolt.Hole_Type = 2;
  EXPECT_NEAR(Get_Bolt_Min_E1(&bolt), 33.0, 1e-9);   // slotted: 1.5 d0, d0 = 22
  EXPECT_NEAR(Get_Bolt_Min_E2(&bolt), 33.0, 1e-9);
  // 2.2 x 22 = 48.4, and the general minimum below is 1.2 x 22 = 26.4, without the slotted factor
  // of 1.5.
  EXPECT_NEAR(Get_Bolt_Min_P1(&bolt), 48.4, 1e-9);
  EXPECT_NEAR(Get_Bolt_Min_Distance(&bolt), 26.4, 1e-9);
}

TEST(BoltTables, NearestSizeTakesSmallerOnTie)
{
  // 21 lies 1 mm from both M20 and M22, and index 6 is M20. A diameter below the smallest size
  // gives index 0, not an error.
  EXPECT_EQ(Get_Nearest_Bolt_Size(21.0), 6);
  EXPECT_EQ(Get_Nearest_Bolt_Size(35.0), 11);
  EXPECT_EQ(Get_Nearest_Bolt_Size(1.0), 0);
}

}  // namespace
