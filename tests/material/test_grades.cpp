// Tests of the steel and aluminium grade tables: f_y by thickness, fallback records, user
// grades (replace, remove, bounded lookup) and the design stresses f_y/gamma, f_y/(gamma sqrt 3).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "material/alu_grades.h"
#include "gui/px.h"
#include "gui/string_list.h"
#include "thinwall/steel_grades.h"

namespace {

// One row: grade id, thickness in mm and the yield strength expected for them.
struct Fy_Case {
  int id;
  double t;
  double fy;
};

class Steel_Grade_Fy : public testing::TestWithParam<Fy_Case> {};

TEST_P(Steel_Grade_Fy, ByThicknessLimit) {
  const Fy_Case& c = GetParam();
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(c.id, c.t), c.fy);
}

// A plain id reads the national table, and 0x10000 added to it reads the EN table: grade 5 gives
// 240 or 235. The limit of 40 mm belongs to the lower range, so 40 still gives 240 and 40.5 gives
// 215. Ids 44, 0x1002C and -1 end at the fallback record, which has its own thickness step.
INSTANTIATE_TEST_SUITE_P(Grades, Steel_Grade_Fy,
                         testing::Values(Fy_Case{5, 40, 240}, Fy_Case{5, 40.5, 215},
                                         Fy_Case{0x10005, 40, 235}, Fy_Case{0x10005, 40.5, 215},
                                         Fy_Case{27, 10, 640}, Fy_Case{27, 79, 640},   // FK 8.8: limit 80
                                         Fy_Case{7, 20, 360}, Fy_Case{0x10007, 20, 355},
                                         Fy_Case{44, 10, 240}, Fy_Case{0x1002C, 10, 235},
                                         Fy_Case{-1, 10, 240}, Fy_Case{44, 41, 215}));

TEST(Grades, UnknownIdsNameTheFallback) {
  EXPECT_STREQ(Get_Steel_Grade_Name(44), "?????");
  EXPECT_STREQ(Get_Steel_Grade_Name(0x1002C), "?????");
  // This id carries the user bit 0x8000, but no such grade is stored, so it gets the fallback name
  // as well.
  EXPECT_STREQ(Get_Steel_Grade_Name(0x8123), "?????");
  EXPECT_STREQ(Get_Steel_Grade_Name(5), "S235 (St37)");
  EXPECT_STREQ(Get_Steel_Grade_Name(0x10005), "S235");
  EXPECT_STREQ(Get_Steel_Grade_Name(33), "S420 N/NL");
  EXPECT_EQ(Get_Steel_Fallback_Grade(1)->Id, 44);
  EXPECT_DOUBLE_EQ(Get_Steel_Fallback_Grade(0)->Fy, 240);
}

TEST(Grades, SteelConstants) {
  double G = 0;
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_E_G(12, &G), 210000);
  EXPECT_DOUBLE_EQ(G, 81000);
  // The pointer for G is optional; E is returned either way.
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_E_G(12, nullptr), 210000);
  // Grades 12 and 13 are the two S460 grades in both tables.
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(12, 10), 460);
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(0x1000D, 10), 460);
}

// With gamma 1.0 entries 0 and 2 equal f_y and entry 3 is f_y over the square root of 3. At 50 mm
// grade 7 drops to 335, so with gamma 1.1 entry 1 is 304.5.
TEST(Grades, DesignStressesOfS355) {
  double f[4] = {};
  EXPECT_EQ(Calc_Steel_Grade_Design_Stresses(0x10007, 20, 1.0, f), 1);
  EXPECT_DOUBLE_EQ(f[0], 355);
  EXPECT_DOUBLE_EQ(f[2], 355);
  EXPECT_NEAR(f[3], 355 / std::sqrt(3.0), 1e-9);   // 204.96
  EXPECT_NEAR(f[3], 204.96, 0.005);
  EXPECT_EQ(Calc_Steel_Grade_Design_Stresses(7, 50, 1.1, f), 1);
  EXPECT_NEAR(f[1], 335 / 1.1, 1e-9);
  // A factor of 0 must not lead to a division: the stresses become 0 and the call still reports
  // success.
  EXPECT_EQ(Calc_Steel_Grade_Design_Stresses(7, 50, 0.0, f), 1);
  EXPECT_DOUBLE_EQ(f[0], 0);
  EXPECT_DOUBLE_EQ(f[3], 0);
  // Unlike the f_y lookup, which uses the fallback record, this call refuses an unknown id and
  // returns 0.
  EXPECT_EQ(Calc_Steel_Grade_Design_Stresses(50, 10, 1.0, f), 0);
  EXPECT_EQ(Calc_Steel_Grade_Design_Stresses(7, 10, 1.0, nullptr), 0);
}

// The user grades live in one list for the whole process. Emptying it after each test keeps counts
// and positions of the next one right.
class User_Steel_Grades : public testing::Test {
 protected:
  void TearDown() override { Clear_Steel_Grades(); }
  // Starts from built-in grade 7 so that the fields not set here hold usable values. That is why a
  // user grade made here still gives 335 at 50 mm.
  static Steel_Grade_Record Grade(int id, const char* name, double fy) {
    Steel_Grade_Record g = *Get_Steel_Grade(7);
    g.Id = id;
    g.Name = name;
    g.Fy = fy;
    return g;
  }
};

// The returned id is the number with 0x8000 set: 100 is 0x64, which gives 0x8064. Adding the
// number again overwrites the record, so the count stays 1.
TEST_F(User_Steel_Grades, SameNumberReplaces) {
  const Steel_Grade_Record first = Grade(100, "erste", 300);
  const Steel_Grade_Record second = Grade(100, "zweite", 320);
  EXPECT_EQ(Add_Steel_Grade(&first), 0x8064);
  EXPECT_EQ(Add_Steel_Grade(&second), 0x8064);
  EXPECT_EQ(Get_Steel_Grade_Count(), 1);
  EXPECT_STREQ(Get_Steel_Grade_Name(0x8064), "zweite");
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(0x8064, 10), 320);
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(0x8064, 50), 335);
  double f[4];
  EXPECT_EQ(Calc_Steel_Grade_Design_Stresses(0x8064, 10, 1.0, f), 1);
  EXPECT_DOUBLE_EQ(f[0], 320);
}

TEST_F(User_Steel_Grades, NameIsCopiedAndMissingNameIsUnknown) {
  char name[] = "frei";
  Steel_Grade_Record g = Grade(3, name, 300);
  Add_Steel_Grade(&g);
  // Changes the caller's buffer after the add; the stored name must be a copy to remain "frei".
  name[0] = 'X';
  EXPECT_STREQ(Get_Steel_Grade_Name(0x8003), "frei");
  g = Grade(4, nullptr, 300);
  Add_Steel_Grade(&g);
  EXPECT_STREQ(Get_Steel_Grade_Name(0x8004), "?????");
}

TEST_F(User_Steel_Grades, RemoveMovesLaterGradesUpAndForgetsTheLastLookup) {
  for (int n = 1; n <= 25; n++) {   // more than two growth steps of ten
    const Steel_Grade_Record g = Grade(n, "g", 200 + n);
    ASSERT_EQ(Add_Steel_Grade(&g), 0x8000 | n);
  }
  EXPECT_EQ(Get_Steel_Grade_Count(), 25);
  // Looks up the last grade so that its position is remembered. Once it is removed, that position
  // lies behind the end of the list and must not be used again.
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(0x8019, 1), 225);   // remembers the last position
  EXPECT_EQ(Remove_Steel_Grade(0x8019), 1);
  EXPECT_EQ(Remove_Steel_Grade(0x8019), 0);
  EXPECT_EQ(Remove_Steel_Grade(0x0019), 0);   // not a user id
  EXPECT_EQ(Get_Steel_Grade_Count(), 24);
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(0x8019, 1), 240);    // fallback of the national table
  EXPECT_EQ(Remove_Steel_Grade(0x8002), 1);
  // The order is kept on removal: with number 2 gone, position 1 holds number 3.
  EXPECT_EQ(Get_User_Steel_Grade(1)->Id, 0x8003);
  // A position outside the list gives the fallback record, not null.
  EXPECT_EQ(Get_User_Steel_Grade(99)->Id, 44);
  Clear_Steel_Grades();
  EXPECT_EQ(Get_Steel_Grade_Count(), 0);
  EXPECT_STREQ(Get_Steel_Grade_Name(0x8003), "?????");
}

// The name handed in may be the very text the list owns. Releasing the old name before copying the
// new one would read freed memory.
TEST_F(User_Steel_Grades, ReplacingAGradeByItselfOrItsCopyKeepsItsName) {
  const Steel_Grade_Record g = Grade(9, "eigener Stahl", 300);
  Add_Steel_Grade(&g);
  // The stored record itself, and a copy that shares its name text.
  EXPECT_EQ(Add_Steel_Grade(Get_Steel_Grade(0x8009)), 0x8009);
  EXPECT_STREQ(Get_Steel_Grade_Name(0x8009), "eigener Stahl");
  // A struct copy takes over only the name pointer, so both records point to the same text.
  Steel_Grade_Record changed = *Get_Steel_Grade(0x8009);
  changed.Fy = 310;
  EXPECT_EQ(Add_Steel_Grade(&changed), 0x8009);
  EXPECT_STREQ(Get_Steel_Grade_Name(0x8009), "eigener Stahl");
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(0x8009, 10), 310);
  EXPECT_EQ(Get_Steel_Grade_Count(), 1);
}

// Ids not in the table, here the unknown user id 0x8077, give the values of record 97, such as f_0
// = 180.
TEST(Grades, AluminiumValuesAndFallback) {
  EXPECT_DOUBLE_EQ(Get_Alu_Grade_F0(44), 240);
  EXPECT_DOUBLE_EQ(Get_Alu_Grade_Fu(44), 295);
  EXPECT_DOUBLE_EQ(Get_Alu_Grade_F0(97), 180);
  EXPECT_DOUBLE_EQ(Get_Alu_Grade_F0(0x8077), 180);
  EXPECT_DOUBLE_EQ(Get_Alu_Grade_Fu(97), 220);
  EXPECT_DOUBLE_EQ(Get_Alu_Grade_T_From(31), 50.001);
  EXPECT_DOUBLE_EQ(Get_Alu_Grade_T_To(97), 10);
  EXPECT_STREQ(Get_Alu_Grade_Name(42), "6082 T6/T651 \xF3 6");
  EXPECT_STREQ(Get_Alu_Grade_Temper(95), "T6, längs");
  EXPECT_STREQ(Get_Alu_Grade_Alloy(13), "5005/5005A");
  EXPECT_STREQ(Get_Alu_Grade_Name(-1), "?????");
  double G = 0;
  EXPECT_DOUBLE_EQ(Get_Alu_Grade_E_G(5, &G), 70000);
  EXPECT_DOUBLE_EQ(G, 27000);
  EXPECT_DOUBLE_EQ(Get_Alu_Grade(0)->F0_Haz, 75);
  EXPECT_DOUBLE_EQ(Get_Alu_Grade(44)->N_P, 21);
}

TEST(Grades, AluminiumBucklingClass) {
  EXPECT_EQ(Is_Alu_Grade_Class_B(0), 1);
  EXPECT_EQ(Is_Alu_Grade_Class_B(37), 0);
  EXPECT_EQ(Is_Alu_Grade_Class_B(97), 0);
}

// The lower-case "b" counts as buckling class B, and a null text is stored as the unknown mark.
TEST(Grades, UserAluminiumGradeClassAndTexts) {
  Alu_Grade_Record g = *Get_Alu_Grade(44);
  g.Id = 7;
  g.Name = "eigene";
  g.Alloy = nullptr;
  g.Class = "b";
  EXPECT_EQ(Add_Alu_Grade(&g), 0x8007);
  EXPECT_EQ(Is_Alu_Grade_Class_B(0x8007), 1);
  EXPECT_STREQ(Get_Alu_Grade_Name(0x8007), "eigene");
  EXPECT_STREQ(Get_Alu_Grade_Alloy(0x8007), "?????");
  // Any class text tried here other than B, null included, is stored as "A". The cast gives both
  // list elements the type const char*, which the loop needs to deduce its list.
  for (const char* cls : {"C", static_cast<const char*>(nullptr)}) {
    g.Class = cls;
    Add_Alu_Grade(&g);
    EXPECT_STREQ(Get_Alu_Grade(0x8007)->Class, "A");
  }
  // The three adds used the same number 7, so they left one grade.
  EXPECT_EQ(Get_Alu_Grade_Count(), 1);
  EXPECT_EQ(Remove_Alu_Grade(0x8007), 1);
  EXPECT_EQ(Get_Alu_Grade_Count(), 0);
  EXPECT_DOUBLE_EQ(Get_Alu_Grade_F0(0x8007), 180);
  EXPECT_EQ(Get_User_Alu_Grade(0)->Id, 97);
  // This test has no fixture to empty the list, so it does so itself.
  Clear_Alu_Grades();
}

TEST(Grades, ReplacingAnAluminiumGradeByItsCopyKeepsItsTexts) {
  Alu_Grade_Record g = *Get_Alu_Grade(37);
  g.Id = 12;
  g.Name = "Profil A";
  g.Alloy = "6061";
  g.Temper = "T6 eigen";
  ASSERT_EQ(Add_Alu_Grade(&g), 0x800C);
  // The copy shares all three texts with the stored record, so each of them must survive the
  // replacement.
  Alu_Grade_Record changed = *Get_Alu_Grade(0x800C);
  changed.F0 = 230;
  EXPECT_EQ(Add_Alu_Grade(&changed), 0x800C);
  EXPECT_EQ(Add_Alu_Grade(Get_Alu_Grade(0x800C)), 0x800C);
  EXPECT_STREQ(Get_Alu_Grade_Name(0x800C), "Profil A");
  EXPECT_STREQ(Get_Alu_Grade_Alloy(0x800C), "6061");
  EXPECT_STREQ(Get_Alu_Grade_Temper(0x800C), "T6 eigen");
  EXPECT_DOUBLE_EQ(Get_Alu_Grade_F0(0x800C), 230);
  EXPECT_EQ(Is_Alu_Grade_Class_B(0x800C), 0);
  Clear_Alu_Grades();
  EXPECT_EQ(Get_Alu_Grade_Count(), 0);
}

}  // namespace

// The grade list of a sheet: the names of the ids in their order, in black; the position of the
// last id sought (0 when none is); a user grade by its own name and an unknown id as "?????".
TEST(SteelGrades, SheetListOfIds) {
  // The test runs without the fixture, so it begins with an empty user list.
  Clear_Steel_Grades();
  Steel_Grade_Record user = *Get_Steel_Grade(7);
  user.Id = 3;
  user.Name = "S355 Sonder";
  const int user_id = Add_Steel_Grade(&user);
  // Grade 5 stands at positions 0 and 4. The call returns 4, the last match, and the unknown 99
  // still takes a line of its own.
  const int ids[] = {5, 0x10007, user_id, 99, 5};
  PS_String_List list;
  EXPECT_EQ(Fill_Steel_Grade_List_of_PS(&list, ids, 5, 5), 4);
  ASSERT_EQ(list.entries.size(), 5u);
  const char* names[] = {"S235 (St37)", "S355", "S355 Sonder", "?????", "S235 (St37)"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list.entries[i].text, names[i]);
    EXPECT_EQ(list.entries[i].colour, BLACK_CI);
  }
  PS_String_List other;
  EXPECT_EQ(Fill_Steel_Grade_List_of_PS(&other, ids, 5, 12345), 0);
  // A count of 0 adds nothing and does not clear the list, so the five entries of the call before
  // remain.
  EXPECT_EQ(Fill_Steel_Grade_List_of_PS(&other, ids, 0, 5), 0);
  EXPECT_EQ(other.entries.size(), 5u);
  Clear_Steel_Grades();
}
