// Profiles by name from the shipped profile table, HE name rewriting and default profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/datafile.h"
#include "material/profil_table.h"
#include "material/profile.h"
#include "material/profile_library.h"
#include "material/profman.h"
#include "material/qimport.h"
#include "support/files.h"
#include "support/shipped_profiles.h"
#include "thinwall/dwqb.h"

namespace {

class Profile_Library_Test : public Shipped_Profiles_Test {};

TEST_F(Profile_Library_Test, Named_Profiles_Get_Shape_Code_And_Table_Dimensions) {
  struct Case {
    const char* Name;
    int Shape;
    double H, B, T_W, T_F;
  } cases[] = {{"HEB300", 5, 300, 300, 11, 19}, {"IPE300", 4, 300, 150, 7.1, 10.7},
               {"UPE200", 12, 200, 80, 6, 11},  {"L100X10", 3, 100, 100, 10, 10},
               {"T100", 11, 100, 100, 11, 11},  {"1/2IPE300", 15, 150, 150, 7.1, 10.7},
               {"QR100X100X5", 8, 100, 100, 5, 5}, {"R88.9X5.0", 9, 88.9, 88.9, 5, 5}};
  for (const Case& c : cases) {
    Profile_Record p;
    Init_Profile(&p);
    ASSERT_EQ(Set_Profile_By_Name(&p, c.Name), 0) << c.Name;
    EXPECT_EQ(p.Kind, 1);
    EXPECT_EQ(p.Shape_Type, c.Shape) << c.Name;
    EXPECT_NEAR(p.H, c.H, 1e-4) << c.Name;
    EXPECT_NEAR(p.T_W, c.T_W, 1e-4) << c.Name;
    if (c.Shape != 9) {   // a tube keeps only d and t
      EXPECT_NEAR(p.T_FO, c.T_F, 1e-4) << c.Name;
      EXPECT_NEAR(p.B_FO, c.B, 1e-4) << c.Name;
    }
    EXPECT_GT(p.A, 0) << c.Name;
  }
}

TEST_F(Profile_Library_Test, HEB300_Recomputed_By_The_Check) {
  Profile_Record p;
  Init_Profile(&p);
  ASSERT_EQ(Set_Profile_By_Name(&p, "HEB300"), 0);
  EXPECT_STREQ(p.Name, (std::string("HE300B") + std::string(33, ' ')).c_str());
  EXPECT_NEAR(p.R, 27, 1e-4);
  EXPECT_NEAR(p.A, 14910, 0.005 * 14910);      // published 149.1 cm²
  EXPECT_NEAR(p.I_Y, 25170e4, 0.005 * 25170e4);
}

// The table's centroid slots and principal-axis angle of an unequal angle give, through the
// table fill, the centroid and product moment that a hand calculation of the same outline
// gives: L 150x100x10 as two rectangles (the long leg on the left, the short leg at the
// bottom), which the root fillet and toe roundings change by a few per cent only.
TEST_F(Profile_Library_Test, Unequal_Angle_From_The_Table_Keeps_Its_Orientation) {
  Profile_Library_Handle handle;
  Init_Profile_Library(&handle);
  Find_Profile_By_Name(&handle, "L150X100X10");
  Profile_Record p;
  Init_Profile(&p);
  Read_Profile_From_Library(&handle, &p);
  ASSERT_EQ(p.Rolled, 1);
  double A1 = 140 * 10, A2 = 100 * 10, A = A1 + A2;
  double z = (A1 * 70 + A2 * 145) / A, y = (A1 * 5 + A2 * 50) / A;
  double I_yz = A1 * (-5 + y) * (70 - z) + A2 * (-50 + y) * (145 - z);
  EXPECT_NEAR(p.A, A, 0.02 * A);
  EXPECT_NEAR(p.Z_S, z, 0.02 * z);
  EXPECT_NEAR(p.Y_S, -y, 0.02 * y);
  EXPECT_NEAR(p.I_YZ, I_yz, 0.05 * std::fabs(I_yz));
  // Published for L 150x100x10 (EN 10056-1): tan α = 0.439, I_y = 552 cm⁴, I_z = 198 cm⁴.
  EXPECT_NEAR(std::tan(p.Alpha / 57.29577951308232), 0.439, 0.005);
  EXPECT_NEAR(p.I_Y, 552e4, 0.005 * 552e4);
  EXPECT_NEAR(p.I_Z, 198e4, 0.005 * 198e4);
  // The profile check recomputes the same named angle from its model: same frame, same sign.
  Profile_Record checked;
  Init_Profile(&checked);
  ASSERT_EQ(Set_Profile_By_Name(&checked, "L150X100X10"), 0);
  EXPECT_NEAR(checked.I_YZ, p.I_YZ, 0.05 * std::fabs(p.I_YZ));
  EXPECT_NEAR(checked.Y_S, p.Y_S, 0.5);
  EXPECT_NEAR(checked.Z_S, p.Z_S, 0.5);
}

TEST_F(Profile_Library_Test, Unknown_Name_Fails_With_Cleared_Record) {
  Profile_Record p;
  Init_Profile(&p);
  EXPECT_EQ(Set_Profile_By_Name(&p, "IPE30"), 1);
  EXPECT_STREQ(p.Name, (std::string("???") + std::string(36, ' ')).c_str());
  EXPECT_EQ(p.H, 0.0);
  EXPECT_EQ(p.A, 0.0);
  EXPECT_EQ(Set_Profile_By_Name(nullptr, "IPE300"), 1);
  EXPECT_EQ(Set_Profile_By_Name(&p, "FL100X10"), 1);   // flats have no shape code here
}

TEST_F(Profile_Library_Test, HE_Names_Are_Rewritten) {
  struct Case {
    const char* In;
    const char* Out;
  } cases[] = {{"HEA280", "HE280A"}, {"hea 300", "HE 300A"}, {"HEM1000", "HE1000M"},
               {"HE280A", "HE280A"}, {"IPE300", "IPE300"}, {"HD400", "HD400"}, {"HEB", "HEB"}};
  for (const Case& c : cases) {
    char name[40];
    std::snprintf(name, sizeof name, "%s", c.In);
    Normalize_HE_Profile_Name(name);
    EXPECT_STREQ(name, c.Out) << c.In;
  }
}

// A name typed in a usual spelling is the table's name: blanks and case do not matter, and an HE
// name may carry its series letters before the digits. A name the table does not hold has none.
TEST_F(Profile_Library_Test, Usual_Spellings_Find_The_Table_Name) {
  struct Case {
    const char* Typed;
    const char* Found;   // null: not in the table
  } cases[] = {{"HE500B", "HE500B"},  {"HE 500 B", "HE500B"}, {"heb500", "HE500B"}, {"HEB 500", "HE500B"},
               {" ipe 300 ", "IPE300"}, {"L 100 X 10", "L100X10"}, {"HEB455", nullptr}, {"XYZ", nullptr},
               {"   ", nullptr}};
  for (const Case& c : cases) {
    char name[PROFILE_NAME_WIDTH] = "unchanged";
    EXPECT_EQ(Find_Profile_Name_Spelling(c.Typed, name, sizeof name), c.Found ? 1 : 0) << c.Typed;
    EXPECT_STREQ(name, c.Found ? c.Found : "unchanged") << c.Typed;
  }
}

// The names near one the table does not hold: of the same series those with the nearest numbers
// (HEB455: HE450B 5 away, HE500B 45, HE400B 55; IPE 310: IPE300 10, IPE330 20, IPE270 40), else
// none for a name like no other.
TEST_F(Profile_Library_Test, Near_Names_Of_An_Unknown_Name) {
  EXPECT_EQ(Find_Near_Profile_Names("HEB455", 3), "HE450B, HE500B, HE400B");
  EXPECT_EQ(Find_Near_Profile_Names("ipe 310", 3), "IPE300, IPE330, IPE270");
  EXPECT_EQ(Find_Near_Profile_Names("HE455B", 1), "HE450B");
  EXPECT_EQ(Find_Near_Profile_Names("XYZ", 3), "");
}

TEST_F(Profile_Library_Test, Default_Profiles_Without_Manager) {
  Profile_Record p;
  Set_Profile_Default_HE280A(&p);
  EXPECT_STREQ(p.Name, "HE280A");
  EXPECT_EQ(p.Shape_Type, 5);
  EXPECT_NEAR(p.H, 270, 1e-4);
  EXPECT_NEAR(p.A, 9726, 0.005 * 9726);   // published 97.26 cm²
  Set_Profile_Default_L150X100X10(&p);
  EXPECT_STREQ(p.Name, "L150X100X10");
  EXPECT_EQ(p.Shape_Type, 3);
  EXPECT_NEAR(p.B_FO, 100, 1e-4);
  Set_Profile_Default_T100(&p);
  EXPECT_EQ(p.Shape_Type, 11);
  EXPECT_NEAR(p.H, 100, 1e-4);
}

// The first use in a run switches the thin-walled engine's extended computation and its plate
// inertia on and the section import with it (available here: both programs of the section
// program lie under EXEC); later calls only answer the availability noted then.
TEST_F(Profile_Library_Test, First_Use_Switches_On_Engine_And_Section_Import) {
  namespace fs = std::filesystem;
  const int enabled = DWQB_Enabled, inertia = DWQB_Plate_Inertia;
  const std::string exec_dir = Scratch_Path("profile_library_exec");
  fs::remove_all(exec_dir);
  fs::create_directories(exec_dir + "/V6-PLAX");
  Write_File(exec_dir + "/V6-PLAX/P.EXE", "");
  Write_File(exec_dir + "/V6-PLAX/Shapedit.exe", "");
  setenv("EXEC", exec_dir.c_str(), 1);
  Disable_QImport();
  DWQB_Enabled = DWQB_Plate_Inertia = 0;
  Reset_Profile_Library_State();
  EXPECT_EQ(Init_Profile_Library(nullptr), 0);   // no Shapeman.exe under EXEC
  EXPECT_EQ(DWQB_Enabled, 1);
  EXPECT_EQ(DWQB_Plate_Inertia, 1);
  EXPECT_EQ(Is_QImport_Available(), 1);
  Disable_QImport();
  DWQB_Plate_Inertia = 0;
  Profile_Library_Handle handle;
  std::strcpy(handle.Name, "IPE300");
  handle.Entry = reinterpret_cast<const Profile_Data_Entry*>(&handle);
  EXPECT_EQ(Init_Profile_Library(&handle), 0);
  EXPECT_EQ(Is_QImport_Available(), 0);
  EXPECT_EQ(DWQB_Plate_Inertia, 0);
  EXPECT_STREQ(handle.Name, "");
  EXPECT_EQ(handle.Entry, nullptr);
  DWQB_Enabled = enabled;
  DWQB_Plate_Inertia = inertia;
  unsetenv("EXEC");
  Reset_Profile_Manager_State();
}

TEST_F(Profile_Library_Test, Type_From_Family) {
  Profile_Library_Handle h;
  Init_Profile_Library(&h);
  Find_Profile_By_Name(&h, "UPE200");
  int type = 0;
  EXPECT_EQ(Set_Profile_Type_From_Family(&h, &type), 1);
  EXPECT_EQ(type, 12);
  type = 6;
  EXPECT_EQ(Set_Profile_Type_From_Family(&h, &type), 1);
  type = 4;
  EXPECT_EQ(Set_Profile_Type_From_Family(&h, &type), 0);
}

}  // namespace
