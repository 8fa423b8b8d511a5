// Profile record: life cycle, comparison, wall thicknesses, and its text block in data files,
// written in version 10 and read back from every older version.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/datafile.h"
#include "material/profil_table.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "material/profman.h"
#include "support/files.h"
#include "support/shipped_profiles.h"

namespace {

class Profile_Record_Test : public Shipped_Profiles_Test {
 protected:
  // This override replaces the base SetUp, so it has to call it explicitly. The reset then runs
  // before each test, so message state from an earlier read is not carried into the next one.
  void SetUp() override {
    Shipped_Profiles_Test::SetUp();
    Reset_Profile_Read_Messages();
  }
};

// EXPECT records a failed write against the calling test without ending it; the caller still gets
// whatever bytes were written.
std::string Written(Profile_Record* p) {
  return Written_Bytes([&](FILE* f) { EXPECT_EQ(Write_Profile(f, p), 0); });
}

// Gives the material's own output for use inside an expected profile block, so the profile tests
// do not fix the material's format a second time.
std::string Material_Block(const Material_Record* m) {
  return Written_Bytes([&](FILE* f) { EXPECT_EQ(Write_Material(f, m), 0); });
}

// Passes on the result of Read_Profile: 0 for a block read in full, 1 for one that is refused or
// ends early.
int Read_From_Text(const std::string& text, Profile_Record* p) {
  Text_File in(text);
  return Read_Profile(in.file, p);
}

// Version-0 material block: grade, user flag, f_y, f_u, beta_w, E, nu, G, alpha_T.
const char* Old_Material = " 0\n 5 0 235.0 360.0 0.8 210000.0 0.3 81000.0 1.2\n";

// Upper and lower flange, weld and preparation values all differ, so a swapped or dropped field
// shows after a round trip. Full_Pen_O alone of its pair keeps its initial value.
Profile_Record Welded_I() {
  Profile_Record p;
  Init_Profile(&p);
  Set_Material_Default(&p.Material);
  p.Kind = 0;
  p.Shape_Type = 4;
  p.H = 400;
  p.T_W = 10;
  p.B_FO = 200;
  p.T_FO = 20;
  p.B_FU = 250;
  p.T_FU = 25;
  p.A_O = 5;
  p.A_U = 6;
  p.Full_Pen_U = 2;
  p.B_UO = 1.5;
  p.B_UU = 2.5;
  p.Hot_Finished = 1;
  p.R2 = 3.25;
  return p;
}

TEST_F(Profile_Record_Test, Fresh_Record_Is_Written_As_Version_10_Block) {
  Profile_Record p;
  Init_Profile(&p);
  // The second line holds kind, shape, six dimensions, the rolled flag, R, A_O and A_U. An empty
  // name is written as 39 tildes, which keeps its place in the block. Manager_Available is taken
  // from the record, so the test holds for either state.
  std::string expected = " 10\n 0 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0 0.000000 0.000000 0.000000\n " +
                         std::string(39, '~') + "\n" + Material_Block(&p.Material) + " 0.000000 " +
                         std::to_string(p.Manager_Available) + "\n 0.000000 0.000000 0 0\n 0\n";
  EXPECT_EQ(Written(&p), expected);
}

TEST_F(Profile_Record_Test, Version_10_Block_Reads_Back_What_Was_Written) {
  Profile_Record p = Welded_I();
  std::snprintf(p.Name, sizeof p.Name, "Tr\x84ger 1");   // cp850, as readers keep it
  // The padded name has a blank inside and blanks at its end; the string comparison below requires
  // both to survive the file.
  Pad_String_To_Width(p.Name, PROFILE_NAME_WIDTH);
  Profile_Record q;
  ASSERT_EQ(Read_From_Text(Written(&p), &q), 0);
  EXPECT_EQ(Is_Profile_Equal(&p, &q), 1);
  EXPECT_STREQ(q.Name, p.Name);
  EXPECT_DOUBLE_EQ(q.B_FU, 250);
  EXPECT_DOUBLE_EQ(q.A_U, 6);
  EXPECT_DOUBLE_EQ(q.R2, 3.25);
  EXPECT_DOUBLE_EQ(q.B_UO, 1.5);
  EXPECT_DOUBLE_EQ(q.B_UU, 2.5);
  EXPECT_EQ(q.Full_Pen_O, 0);
  EXPECT_EQ(q.Full_Pen_U, 2);
  EXPECT_EQ(q.Hot_Finished, 1);
}

// A profile rounded as written is the profile its file gives back, field for field: HE 400 B from
// the table (t_w = 1.35 cm and t_f = 2.4 cm in single floats) has t_w = 13.5 mm and t_f =
// 24.000001 mm then, as a file holds them (EN 10365: 13.5 and 24 mm); rounding what a file gave
// changes nothing.
TEST_F(Profile_Record_Test, Rounded_As_Written_Is_What_The_File_Gives_Back) {
  Profile_Record p;
  Init_Profile(&p);
  ASSERT_EQ(Set_Profile_By_Name(&p, "HEB400"), 0);
  Round_Profile_As_Written(&p);
  EXPECT_EQ(p.T_W, 13.5);
  // The comparison is exact on purpose. 2.4 as a single float is 2.400000095, times ten
  // 24.00000095, which six decimals turn into 24.000001; 1.35 gives 13.50000024 and so plain 13.5.
  EXPECT_EQ(p.T_FO, 24.000001);
  EXPECT_EQ(p.R, 27.0);
  const auto expect_same = [](const Profile_Record& a, const Profile_Record& b) {
    for (double Profile_Record::*f : {&Profile_Record::H, &Profile_Record::T_W, &Profile_Record::B_FO,
                                      &Profile_Record::T_FO, &Profile_Record::B_FU, &Profile_Record::T_FU,
                                      &Profile_Record::R, &Profile_Record::A_O, &Profile_Record::A_U,
                                      &Profile_Record::R2, &Profile_Record::B_UO, &Profile_Record::B_UU})
      EXPECT_EQ(a.*f, b.*f);
  };
  Profile_Record q;
  ASSERT_EQ(Read_From_Text(Written(&p), &q), 0);
  expect_same(q, p);
  const Profile_Record read = q;
  Round_Profile_As_Written(&q);
  expect_same(q, read);
}

TEST_F(Profile_Record_Test, Empty_Name_Reads_Back_Without_Shifting_The_Fields) {
  Profile_Record p = Welded_I();
  p.Name[0] = '\0';
  Profile_Record q;
  ASSERT_EQ(Read_From_Text(Written(&p), &q), 0);
  // Both fields checked here stand after the name, Hot_Finished as the last value of the block. If
  // the empty name left no token, the material's first number would be read as the name and
  // everything behind it would shift.
  EXPECT_EQ(q.Material.Grade_Index, p.Material.Grade_Index);
  EXPECT_EQ(q.Hot_Finished, 1);
  EXPECT_EQ(std::string(q.Name), std::string(39, ' '));
}

TEST_F(Profile_Record_Test, Overlong_Name_Token_Is_Read_Within_The_Field) {
  std::string text = " 10\n 0 1 100 10 0 0 0 0 1 0 0 0\n " + std::string(60, 'X') + "\n";
  Profile_Record q;
  // The name stops after 39 characters; the rest of the token is not taken as the material.
  EXPECT_EQ(Read_From_Text(text + Old_Material, &q), 1);
  // The field takes 39 of the 60 characters. The other 21 stand where the material should begin,
  // so the read returns 1, yet the name read before the failure stays in the record.
  EXPECT_EQ(std::strlen(q.Name), 39u);
}

// One block of an older version and the values expected from it. A field that the version does not
// carry is expected as 0.
struct Old_Block {
  const char* Title;
  std::string Text;
  int Kind, Shape;
  double H, B_UO;
  int Full_Pen_U, Hot;
};

TEST_F(Profile_Record_Test, Older_Versions_Read_With_Their_Fields) {
  const std::string dims = " 0 3 300 8 150 12 150 12 0 0 4 4\n";
  // The blocks grow with the version: the name comes in by version 1, one number after the
  // material by version 3, a second by 4, B_UO and B_UU by 5, the two penetration values by 9 and
  // Hot_Finished with 10.
  const Old_Block cases[] = {
    // Before version 2 shape code 2 (round bar) did not exist: type 3 becomes 4.
    {"v0", " 0\n" + dims + Old_Material, 0, 4, 300, 0, 0, 0},
    {"v1", " 1\n" + dims + " Tr~1\n" + Old_Material, 0, 4, 300, 0, 0, 0},
    {"v3", " 3\n" + dims + " Tr~1\n" + Old_Material + " 2.5\n", 0, 3, 300, 0, 0, 0},
    {"v4", " 4\n" + dims + " Tr~1\n" + Old_Material + " 2.5 0\n", 0, 3, 300, 0, 0, 0},
    {"v5", " 5\n" + dims + " Tr~1\n" + Old_Material + " 2.5 0\n 7 8\n", 0, 3, 300, 7, 0, 0},
    {"v9", " 9\n" + dims + " Tr~1\n" + Old_Material + " 2.5 0\n 7 8 1 1\n", 0, 3, 300, 7, 1, 0},
    {"v10", " 10\n" + dims + " Tr~1\n" + Old_Material + " 2.5 0\n 7 8 1 1\n 1\n", 0, 3, 300, 7, 1, 1},
  };
  for (const Old_Block& c : cases) {
    Profile_Record q;
    ASSERT_EQ(Read_From_Text(c.Text, &q), 0) << c.Title;
    EXPECT_EQ(q.Kind, c.Kind) << c.Title;
    EXPECT_EQ(q.Shape_Type, c.Shape) << c.Title;
    EXPECT_DOUBLE_EQ(q.H, c.H) << c.Title;
    EXPECT_DOUBLE_EQ(q.B_UO, c.B_UO) << c.Title;
    EXPECT_EQ(q.Full_Pen_U, c.Full_Pen_U) << c.Title;
    EXPECT_EQ(q.Hot_Finished, c.Hot) << c.Title;
    // The material follows the name, so its grade of 5 also shows that the reader was still in
    // step there.
    EXPECT_EQ(q.Material.Grade_Index, 5) << c.Title;
  }
}

TEST_F(Profile_Record_Test, Newer_Version_And_Short_Blocks_Fail) {
  Profile_Record q;
  // In turn: a version above 10, a block that ends within the dimensions, one without its
  // material, and a null file for reading and for writing.
  EXPECT_EQ(Read_From_Text(" 11\n 0 3 300 8 150 12 150 12 0 0 4 4\n", &q), 1);
  EXPECT_EQ(Read_From_Text(" 10\n 0 3 300 8\n", &q), 1);
  EXPECT_EQ(Read_From_Text(" 10\n 0 3 300 8 150 12 150 12 0 0 4 4\n Tr~1\n", &q), 1);
  EXPECT_EQ(Read_Profile(nullptr, &q), 1);
  EXPECT_EQ(Write_Profile(nullptr, &q), 1);
}

// A named profile stored while the profile manager was there is shown parametrised without it.
TEST_F(Profile_Record_Test, Named_Profile_Of_Absent_Manager_Becomes_Parametrised) {
  // The closing 1 says that the manager was there when the block was stored. The reader replaces
  // it with the present state, 0, and keeps the sizes of the file, such as the flange thickness of
  // 19.
  std::string text = " 4\n 1 5 300 11 300 19 300 19 1 27 0 0\n HE300B\n" + std::string(Old_Material) + " 0 1\n";
  Profile_Record q;
  ASSERT_EQ(Read_From_Text(text, &q), 0);
  EXPECT_EQ(q.Kind, 0);
  EXPECT_DOUBLE_EQ(q.T_FO, 19);
  EXPECT_EQ(q.Manager_Available, 0);
}

// Before version 2 a named profile is rebuilt from the profile table by its name.
TEST_F(Profile_Record_Test, Version_1_Named_Profile_Is_Rebuilt_From_The_Table) {
  // All stored sizes are 0, so h = 300 and t_w = 7.1 can only come from the table. The material is
  // still the one in the block.
  std::string text = " 1\n 1 4 0 0 0 0 0 0 0 0 0 0\n IPE300\n" + std::string(Old_Material);
  Profile_Record q;
  ASSERT_EQ(Read_From_Text(text, &q), 0);
  EXPECT_EQ(q.Kind, 1);
  EXPECT_EQ(q.Shape_Type, 4);
  EXPECT_DOUBLE_EQ(q.H, 300);
  EXPECT_NEAR(q.T_W, 7.1, 1e-5);
  EXPECT_NEAR(q.A, 5381, 0.005 * 5381);
  EXPECT_EQ(q.Material.Grade_Index, 5);
}

TEST_F(Profile_Record_Test, Copy_And_Compare) {
  Profile_Record a = Welded_I(), b;
  Copy_Profile(&a, &b);
  EXPECT_EQ(Is_Profile_Equal(&a, &b), 1);
  b.A = 12345;                       // section values are not compared
  b.Manager_Available = !a.Manager_Available;
  EXPECT_EQ(Is_Profile_Equal(&a, &b), 1);
  b.A_U += 0.02;
  EXPECT_EQ(Is_Profile_Equal(&a, &b), 0);
  // A null source resets the target to the state Init_Profile gives.
  Copy_Profile(nullptr, &b);
  Profile_Record fresh;
  Init_Profile(&fresh);
  EXPECT_EQ(Is_Profile_Equal(&b, &fresh), 1);
  EXPECT_EQ(Is_Profile_Equal(&a, nullptr), 0);
  // For kind 2 the dimensions do not count: H = 99 against 0 still compares equal.
  fresh.Kind = b.Kind = 2;
  fresh.H = 99;
  EXPECT_EQ(Is_Profile_Equal(&b, &fresh), 1);
}

TEST_F(Profile_Record_Test, Wall_Thickness_By_Shape) {
  // Shapes 1 and 2 take their thickness from H, shape 9 from T_W. Shape 3 leaves out T_FU, whose 0
  // would otherwise be the minimum, while 4 and 16 compare web and both flanges. Shapes 0 and 18
  // give 0 whatever the sizes.
  struct Case {
    int Shape;
    double H, T_W, T_FO, T_FU, Max, Min;
  } cases[] = {{1, 8, 100, 0, 0, 8, 8},   {2, 30, 0, 0, 0, 30, 30},  {4, 300, 7, 11, 14, 14, 7},
               {9, 88.9, 5, 0, 0, 5, 5},   {3, 100, 10, 12, 0, 12, 10}, {16, 500, 12, 20, 25, 25, 12},
               {0, 100, 10, 10, 10, 0, 0}, {18, 100, 10, 10, 10, 0, 0}};
  for (const Case& c : cases) {
    Profile_Record p;
    Init_Profile(&p);
    p.Shape_Type = c.Shape;
    p.H = c.H;
    p.T_W = c.T_W;
    p.T_FO = c.T_FO;
    p.T_FU = c.T_FU;
    EXPECT_DOUBLE_EQ(Get_Profile_Max_Thickness(&p), c.Max) << c.Shape;
    EXPECT_DOUBLE_EQ(Get_Profile_Min_Thickness(&p), c.Min) << c.Shape;
  }
}

TEST_F(Profile_Record_Test, Groups_And_Symmetry) {
  EXPECT_EQ(Is_Profile_Type_In_Group(4, 13), 1);
  EXPECT_EQ(Is_Profile_Type_In_Group(12, 6), 1);
  EXPECT_EQ(Is_Profile_Type_In_Group(9, 8), 1);
  EXPECT_EQ(Is_Profile_Type_In_Group(11, 15), 1);
  EXPECT_EQ(Is_Profile_Type_In_Group(4, 16), 0);
  Profile_Record p = Welded_I();
  // The upper values are copied to the lower side: 250 becomes 200, 25 becomes 20 and the weld of
  // 6 becomes 5.
  Set_Profile_Symmetric(&p);
  EXPECT_DOUBLE_EQ(p.B_FU, 200);
  EXPECT_DOUBLE_EQ(p.T_FU, 20);
  EXPECT_DOUBLE_EQ(p.A_U, 5);
}

// Unequal angle L 150x100x10 connected by its short leg: gross area of L 100x100x10.
TEST_F(Profile_Record_Test, Net_Area_Of_Angle_By_Its_Connected_Leg) {
  Profile_Record p;
  Init_Profile(&p);
  p.Shape_Type = 3;
  p.H = 150;
  p.T_W = 10;
  p.B_FO = 100;
  p.T_FO = 10;
  p.Rolled = 0;
  // The check fills in p.A and accepts a null list file. The corner is counted once: (150 - 10)·10
  // + 100·10 = 2400 mm².
  Check_Profile(&p, nullptr, 0, nullptr);
  EXPECT_NEAR(p.A, 140 * 10 + 100 * 10, 1e-9);
  // With the second argument 1 the long leg counts only up to the length of the short one: 900 +
  // 1000 - 22·10 = 1680 mm². With 0, as in the next check, the full area is used: 2400 - 220 =
  // 2180 mm².
  EXPECT_NEAR(Calc_Profile_Net_Area(&p, 1, 1, 22, 10), 90 * 10 + 100 * 10 - 220, 1e-9);
  EXPECT_NEAR(Calc_Profile_Net_Area(&p, 0, 1, 22, 10), 2400 - 220, 1e-9);
  EXPECT_EQ(Calc_Profile_Net_Area(nullptr, 0, 1, 22, 10), 0.0);
}

TEST_F(Profile_Record_Test, Flat_Bar_From_Plate) {
  Plate_Record plate;
  // Clearing has to come before Init_Material, or it would wipe the material again.
  std::memset(&plate, 0, sizeof plate);
  Init_Material(&plate.Material);
  plate.T = 12;
  plate.B = 150;
  Profile_Record p;
  // The record is not initialised beforehand, so the call itself has to set kind, shape and
  // section values: A = 12·150 = 1800 mm² and I_y = 12·150³/12 = 3375000 mm⁴, bending about the
  // strong axis.
  Set_Profile_From_Plate(&plate, &p);
  EXPECT_EQ(p.Kind, 0);
  EXPECT_EQ(p.Shape_Type, 1);
  EXPECT_DOUBLE_EQ(p.A, 1800);
  EXPECT_DOUBLE_EQ(p.I_Y, 12 * 150.0 * 150 * 150 / 12);
}

}  // namespace
