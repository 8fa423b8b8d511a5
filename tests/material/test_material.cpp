// Tests of the material record: EN grade values by thickness (EN 1993-1-1 Table 3.1), beta_w
// (EN 1993-1-8 Table 4.1 and the annex option), checks of user values, text block and print.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "annex/nad_active.h"
#include "annex/nad_ec3.h"
#include "base/oli_marks.h"
#include "material/material.h"
#include "support/oli_capture.h"
#include "round_trip.h"

namespace {

// Sets the index alone. The strengths are filled in later, when Check_Material is called with a
// thickness.
Material_Record EN_Grade(int index) {
  Material_Record m;
  Init_Material(&m);
  m.Grade_Index = index;
  return m;
}

// Fills only the pair for thicknesses up to 40 mm. A test that checks thicker plates has to set
// the other two pairs itself.
Material_Record User_Steel(double fy, double fu) {
  Material_Record m;
  Init_Material(&m);
  m.User_Values = 1;
  m.Fy_40 = fy;
  m.Fu_40 = fu;
  return m;
}

// Sets the option of the active EN 1993 block for one test and restores it afterwards.
struct Annex_Option {
  int saved;
  // The initialiser reads the old option before the constructor body overwrites it, so the
  // destructor has the right value to put back.
  explicit Annex_Option(int option) : saved(Get_NAD_EC3()->option) { Get_NAD_EC3()->option = option; }
  ~Annex_Option() { Get_NAD_EC3()->option = saved; }
};

}  // namespace

// Unlike Init_Material, this call also fills the strengths of grade 0. The range above 80 mm
// repeats the values of the 40 to 80 mm range.
TEST(Material, DefaultIsS235WithSteelConstants) {
  Material_Record m;
  Set_Material_Default(&m);
  EXPECT_EQ(m.Grade_Index, 0);
  EXPECT_DOUBLE_EQ(m.Fy, 235);
  EXPECT_DOUBLE_EQ(m.Fu, 360);
  EXPECT_DOUBLE_EQ(m.Fy_40, 235);
  EXPECT_DOUBLE_EQ(m.Fy_80, 215);
  EXPECT_DOUBLE_EQ(m.Fy_Over_80, 215);
  EXPECT_DOUBLE_EQ(m.Fu_80, 360);
  EXPECT_DOUBLE_EQ(m.Fu_Over_80, 360);
  EXPECT_DOUBLE_EQ(m.E, 210000);
  EXPECT_NEAR(m.G, 210000 / 2.6, 1e-9);   // 80769.23
  EXPECT_NEAR(m.G, 80769.23, 0.005);
  EXPECT_DOUBLE_EQ(m.Nu, 0.3);
  EXPECT_DOUBLE_EQ(m.Beta_W, 0.8);
  // The name is 25 blanks followed by a terminator, not an empty string; a comparison with ""
  // would fail.
  EXPECT_EQ(std::string(m.Name), std::string(25, ' '));
}

struct Thickness_Case {
  int index;
  double t;
  double fy, fu;
};

class EN_Grade_By_Thickness : public testing::TestWithParam<Thickness_Case> {};

// The null list and the 0 keep the check silent, so only its return value and the record are
// examined; 0 means no error. The thickness picks the pair that goes into Fy and Fu.
TEST_P(EN_Grade_By_Thickness, TakesTheRangeOfTable31) {
  const Thickness_Case& c = GetParam();
  Material_Record m = EN_Grade(c.index);
  EXPECT_EQ(Check_Material(&m, c.t, nullptr, 0, nullptr), 0);
  EXPECT_DOUBLE_EQ(m.Fy, c.fy);
  EXPECT_DOUBLE_EQ(m.Fu, c.fu);
  EXPECT_DOUBLE_EQ(m.E, 210000);
  EXPECT_NEAR(m.G, 80769.23, 0.005);
  EXPECT_EQ(m.Ref_Grade_Index, c.index);
}

// The upper limit has a small tolerance: 40.0005 still gives 275, while 40.01 already gives 255.
// Where a grade has no values for a range, Fy and Fu become 0 and the check still returns 0. At 85
// mm the pair for 40 to 80 mm is used.
INSTANTIATE_TEST_SUITE_P(Material, EN_Grade_By_Thickness,
                         testing::Values(Thickness_Case{1, 50, 255, 410},
                                         Thickness_Case{1, 40.0005, 275, 430},
                                         Thickness_Case{1, 40.01, 255, 410},
                                         Thickness_Case{2, 16, 355, 490},
                                         Thickness_Case{2, 80, 335, 470},
                                         Thickness_Case{22, 45, 0, 0},     // MH/MLH: no 40..80 values
                                         Thickness_Case{0, 85, 215, 360},  // above 80: the 40..80 pair
                                         Thickness_Case{14, 20, 460, 570}));

// The index is corrected in the record itself. The values are then those of S235, so they can be
// used although the call returns 1.
TEST(Material, NegativeGradeIndexBecomesS235AndReportsAnError) {
  Material_Record m = EN_Grade(-3);
  EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), 1);
  EXPECT_EQ(m.Grade_Index, 0);
  EXPECT_DOUBLE_EQ(m.Fy, 235);
  EXPECT_DOUBLE_EQ(m.Beta_W, 0.8);
}

struct Beta_W_Case {
  int index;
  double with_option, without_option;
};

class Beta_W_Of_Grade : public testing::TestWithParam<Beta_W_Case> {};

TEST_P(Beta_W_Of_Grade, FollowsTheAnnexOption) {
  const Beta_W_Case& c = GetParam();
  {
    // Option 1 gives the lower weld factors for the higher grades.
    Annex_Option option(1);
    Material_Record m = EN_Grade(c.index);
    Check_Material(&m, 10, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(m.Beta_W, c.with_option);
  }
  Annex_Option option(0);
  Material_Record m = EN_Grade(c.index);
  Check_Material(&m, 10, nullptr, 0, nullptr);
  EXPECT_DOUBLE_EQ(m.Beta_W, c.without_option);
}

// Only the stronger grades depend on the option: S420 goes from 0.88 to 1.0, S450 and S460 from
// 0.85 to 1.0. S235 and S355 have the same factor either way.
INSTANTIATE_TEST_SUITE_P(Material, Beta_W_Of_Grade,
                         testing::Values(Beta_W_Case{6, 0.88, 1.0},    // S420 N/NL
                                         Beta_W_Case{24, 0.88, 1.0},   // S420 MH/MLH
                                         Beta_W_Case{7, 0.85, 1.0},    // S460 N/NL
                                         Beta_W_Case{3, 0.85, 1.0},    // S450
                                         Beta_W_Case{2, 0.9, 0.9},     // S355
                                         Beta_W_Case{0, 0.8, 0.8}));

// f_u must not lie below f_y. 280 against 300 is an error and stays as entered; 299.9995 is taken
// as rounding and raised to 300, so later code does not meet f_u < f_y.
TEST(Material, UserFuBelowFyIsAnErrorWithinToleranceItIsRaised) {
  Material_Record low = User_Steel(300, 280);
  EXPECT_EQ(Check_Material(&low, 20, nullptr, 0, nullptr), 1);
  EXPECT_DOUBLE_EQ(low.Fu, 280);

  Material_Record close = User_Steel(300, 299.9995);
  EXPECT_EQ(Check_Material(&close, 20, nullptr, 0, nullptr), 0);
  EXPECT_DOUBLE_EQ(close.Fu, 300);
}

// Both values are wrong, and both are reported in one call: the check goes on after its first
// error. The return value is still 1 and does not count the errors.
TEST(Material, UserValueErrorsGoIntoTheListWithThePrefix) {
  Material_Record m = User_Steel(0.5, 360);
  m.E = 0.0;
  List_Capture list;
  EXPECT_EQ(Check_Material(&m, 10, list.file, 0, "Flansch: "), 1);
  const std::string text = list.Text();
  EXPECT_NE(text.find("Flansch: Streckgrenze f\xCE\\y\xCEr = 0.5 N/mm\xFD < 1 N/mm\xFD  "), std::string::npos);
  EXPECT_NE(text.find("Flansch: E-Modul E = 0.0 N/mm\xFD < 1.0 N/mm\xFD  "), std::string::npos);
  EXPECT_NE(text.find("nicht ok"), std::string::npos);
}

TEST(Material, UserValuesAbove80mmTakeTheirRangeByKind) {
  Material_Record m = User_Steel(300, 400);
  m.Fy_80 = 280;
  m.Fu_80 = 390;
  m.Fy_Over_80 = 260;
  m.Fu_Over_80 = 380;
  // Copies the record before checking, since Check_Material writes the chosen pair into Fy and Fu.
  Material_Record en = m;
  EXPECT_EQ(Check_Material(&en, 100, nullptr, 0, nullptr), 0);
  EXPECT_DOUBLE_EQ(en.Fy, 260);
  EXPECT_DOUBLE_EQ(en.Fu, 380);

  Material_Record table = m;
  // Kind 1 has no separate range above 80 mm in the check, so 100 mm uses the 40 to 80 mm pair:
  // 280 and 390 instead of 260 and 380.
  table.Kind = 1;
  EXPECT_EQ(Check_Material(&table, 100, nullptr, 0, nullptr), 0);
  EXPECT_DOUBLE_EQ(table.Fy, 280);   // a thickness above 80 is taken as 80
  EXPECT_DOUBLE_EQ(table.Fu, 390);
}

// The fourth argument turns message boxes on, and in the tests they appear on stderr. The box is
// only a notice, since the record still receives its strength of 215.
TEST(Material, ThicknessAbove80mmOfAnENGradeShowsOneBox) {
  Material_Record m = EN_Grade(0);
  testing::internal::CaptureStderr();
  Check_Material(&m, 85, nullptr, 1, "Stirnblech: ");
  const std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_NE(shown.find("Stirnblech: Stahldicke t = 85.0 mm > 80 mm: Materialparameter"), std::string::npos);
  EXPECT_DOUBLE_EQ(m.Fy, 215);

  testing::internal::CaptureStderr();
  // A slight overrun of 0.05 mm shows no box, so the notice does not start exactly at 80.
  Check_Material(&m, 80.05, nullptr, 1, "Stirnblech: ");
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("Stahldicke"), std::string::npos);
}

// For kind 1 the index goes through the mapping to a steel-grade id. Index 7 is rewritten to 6,
// which stands for id 33, S420 N/NL, although entry 6 of the choice list reads "S460 N/NL".
TEST(Material, GradeTableKindFollowsTheMappingNotTheChoiceList) {
  Material_Record m = EN_Grade(7);   // a separator of the choice list
  m.Kind = 1;
  EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), 0);
  EXPECT_EQ(m.Grade_Index, 6);
  // Steel-grade id 33 of the national table: S420 N/NL, 420/390, f_u 520, alpha_w 0.6.
  EXPECT_DOUBLE_EQ(m.Fy, 420);
  EXPECT_DOUBLE_EQ(m.Fy_40, 420);
  EXPECT_DOUBLE_EQ(m.Fy_80, 390);
  EXPECT_DOUBLE_EQ(m.Fy_Over_80, 390);
  EXPECT_DOUBLE_EQ(m.Fu, 520);
  // For kind 1 Beta_W carries the alpha_w of the national table, so its values do not compare with
  // the EN weld factors.
  EXPECT_DOUBLE_EQ(m.Beta_W, 0.6);

  Material_Record s235 = EN_Grade(0);
  s235.Kind = 1;
  // At 40.5 mm only the current Fy drops to 215; the stored value for up to 40 mm stays 240.
  Check_Material(&s235, 40.5, nullptr, 0, nullptr);
  EXPECT_DOUBLE_EQ(s235.Fy, 215);
  EXPECT_DOUBLE_EQ(s235.Fy_40, 240);   // national table: S235 (St37) with 240 up to 40 mm
  EXPECT_DOUBLE_EQ(s235.Beta_W, 0.95);
}

// For kind 2 the index is the aluminium grade id, and the thickness range is part of the grade
// itself. The check therefore writes the same strengths into all three ranges and the current
// pair.
TEST(Material, AluminiumGradeFillsAllFourPlaces) {
  Material_Record m = EN_Grade(86);   // 6082 T6 > 20
  m.Kind = 2;
  EXPECT_EQ(Check_Material(&m, 30, nullptr, 0, nullptr), 0);
  for (double fy : {m.Fy, m.Fy_40, m.Fy_80, m.Fy_Over_80}) EXPECT_DOUBLE_EQ(fy, 260);
  for (double fu : {m.Fu, m.Fu_40, m.Fu_80, m.Fu_Over_80}) EXPECT_DOUBLE_EQ(fu, 310);
  EXPECT_DOUBLE_EQ(m.E, 70000);
  EXPECT_NEAR(m.G, 70000 / 2.6, 1e-9);
  // Aluminium has no weld factor here, and its expansion coefficient differs from the 1.2 of
  // steel.
  EXPECT_DOUBLE_EQ(m.Beta_W, 0);
  EXPECT_DOUBLE_EQ(m.Alpha_T, 2.3);
}

// The tolerance is far wider than for steel: 199.5 lies 0.5 below 200 and is raised to 200, while
// 198.9 lies 1.1 below and is an error.
TEST(Material, AluminiumUserValuesAllowOneNewtonBelowFo) {
  Material_Record m = User_Steel(200, 199.5);
  m.Kind = 2;
  EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), 0);
  EXPECT_DOUBLE_EQ(m.Fu, 200);
  Material_Record low = User_Steel(200, 198.9);
  low.Kind = 2;
  EXPECT_EQ(Check_Material(&low, 10, nullptr, 0, nullptr), 1);
}

TEST(Material, GradeFamilies) {
  // Pairs a family test with the full set of indices it must accept. An index may belong to two
  // families: 12 is S235 and weathering steel, 13 is S355 and weathering steel.
  struct Family {
    int (*test)(int);
    std::initializer_list<int> members;
  };
  const Family families[] = {{Is_Grade_S235, {0, 12, 15}},
                             {Is_Grade_S275, {1, 4, 8, 16, 18, 22}},
                             {Is_Grade_S355, {2, 5, 9, 13, 17, 19, 23}},
                             {Is_Grade_S420, {6, 10, 20, 24}},
                             {Is_Grade_S460, {3, 7, 11, 14, 21, 25}},
                             {Is_Grade_Weathering, {12, 13}}};
  for (const Family& f : families) {
    // Runs past both ends of the grades, from -1 to 31, so that indices outside the table must
    // give 0 too. The streamed index names the one that failed.
    for (int index = -1; index <= 31; index++) {
      bool member = false;
      for (int i : f.members) member = member || i == index;
      EXPECT_EQ(f.test(index), member ? 1 : 0) << index;
    }
  }
}

// The round trip is checked from the id only. The other direction is not unique: EN index 15 leads
// to id 5, and so does index 0. A grade without a partner gives -1 on both sides.
TEST(Material, SteelGradeIdMappingRoundTrips) {
  for (int id : {5, 6, 7, 8, 9, 10, 11, 12, 13, 32, 33, 34})
    EXPECT_EQ(Get_Steel_Grade_Id_Of_EN_Grade(Get_EN_Grade_Of_Steel_Grade_Id(id)), id);
  EXPECT_EQ(Get_Steel_Grade_Id_Of_EN_Grade(15), 5);
  EXPECT_EQ(Get_Steel_Grade_Id_Of_EN_Grade(26), -1);
  EXPECT_EQ(Get_EN_Grade_Of_Steel_Grade_Id(0), -1);
}

// Ten results are held at once before the first is compared. The function returns internal
// buffers, so with fewer than ten of them the earliest names would be overwritten by then.
TEST(Material, GradeNamesWithoutTrailingBlanksInTenBuffers) {
  const char* names[10];
  for (int i = 0; i < 10; i++) names[i] = Get_EN_Grade_Name(0, i);
  EXPECT_STREQ(names[0], "S235");
  EXPECT_STREQ(names[4], "S275 N/NL");
  EXPECT_STREQ(names[9], "S355 M/ML");
  // An unknown table or an index behind the last named grade gives an empty text, not null.
  EXPECT_STREQ(Get_EN_Grade_Name(1, 0), "");
  EXPECT_STREQ(Get_EN_Grade_Name(0, 26), "");
  EXPECT_STREQ(Get_EN_Grade_Name(0, 14), "S460 Q/QL/QL1");
  // The last argument is the value returned when the first argument is not 0: then 40 comes back,
  // otherwise the grade's own limit of 150.
  EXPECT_DOUBLE_EQ(Get_EN_Grade_Max_Thickness(0, 5, 40), 150);
  EXPECT_DOUBLE_EQ(Get_EN_Grade_Max_Thickness(1, 5, 40), 40);
}

TEST(Material, ChoiceNamesComeFromTheNationalTable) {
  // Fills the global list of names, so it has to run before the entries are read. Entry 3 is a
  // separator, which shifts the grades behind it.
  Init_Steel_Grade_Choice_Names();
  EXPECT_STREQ(Grade_Module_List[0], "S235 (St37)");
  EXPECT_STREQ(Grade_Module_List[3], "---");
  EXPECT_STREQ(Grade_Module_List[6], "S460 N/NL");
  EXPECT_STREQ(Grade_Module_List[10], "S460 M/ML");
}

// Picks the pair from the values stored in the source, without a check. 40.0005 is still within
// the tolerance of the first range, and 60 takes the second pair.
TEST(Material, CopyForThicknessTakesTheStoredPair) {
  Material_Record src = User_Steel(300, 400);
  src.Fy_80 = 280;
  src.Fu_80 = 390;
  Material_Record dst;
  Copy_Material_For_Thickness(&src, &dst, 40.0005);
  EXPECT_DOUBLE_EQ(dst.Fy, 300);
  Copy_Material_For_Thickness(&src, &dst, 60);
  EXPECT_DOUBLE_EQ(dst.Fy, 280);
  EXPECT_DOUBLE_EQ(dst.Fu, 390);
  // The copy for 60 mm changed Fy and Fu, and these belong to the comparison.
  EXPECT_EQ(Is_Material_Equal(&src, &dst), 0);   // current values differ
  Copy_Material(&src, &dst);
  EXPECT_EQ(Is_Material_Equal(&src, &dst), 1);
  // For user values the stored ranges are compared as well, so a difference of 0.02 in one of them
  // is enough.
  dst.Fy_Over_80 += 0.02;
  EXPECT_EQ(Is_Material_Equal(&src, &dst), 0);   // user values are compared
}

// The defaults of a new material: steel, E = 210000 N/mm², G = E/(2(1 + 0.3)), beta_w = 0.8,
// the name blank-padded to 25 characters; a copy from nothing lays them, a copy onto itself keeps
// the record.
TEST(Material, DefaultsAndCopiesFromNothingAndOntoItself) {
  // Begins with a filled record, to show that Init_Material overwrites old values and does not
  // merely complete them.
  Material_Record m = User_Steel(355, 490);
  Init_Material(&m);
  EXPECT_EQ(m.User_Values, 0);
  EXPECT_DOUBLE_EQ(m.Fy_40, 0.0);
  EXPECT_DOUBLE_EQ(m.E, 210000.0);
  EXPECT_NEAR(m.G, 210000.0 / 2.6, 1.0);
  EXPECT_DOUBLE_EQ(m.Nu, 0.3);
  EXPECT_DOUBLE_EQ(m.Beta_W, 0.8);
  EXPECT_EQ(std::string(m.Name), std::string(25, ' '));
  Material_Record own = User_Steel(355, 490);
  // Laying the defaults into the target before reading the source would wipe a record copied onto
  // itself.
  Copy_Material(&own, &own);
  EXPECT_EQ(own.User_Values, 1);
  EXPECT_DOUBLE_EQ(own.Fy_40, 355.0);
  Copy_Material(nullptr, &own);
  EXPECT_EQ(own.User_Values, 0);
  EXPECT_DOUBLE_EQ(own.Fy_40, 0.0);
  EXPECT_DOUBLE_EQ(own.E, 210000.0);
}

TEST(Material, WriteReadRoundTrip) {
  Material_Record m = User_Steel(310, 440);
  m.Fy_80 = 290;
  m.Fu_80 = 420;
  m.Fy_Over_80 = 270;
  m.Fu_Over_80 = 400;
  m.Beta_W = 0.87;
  // The 11 bytes are ten letters and the terminator, so the name is shorter than its field here.
  // After reading it is padded with blanks to 25 characters again.
  std::memcpy(m.Name, "Mein Stahl", 11);
  // Puts the pair for 50 mm into Fy and Fu. The record read back shows 310 and not 290, because
  // reading chooses the pair for thickness 0.
  Check_Material(&m, 50, nullptr, 0, nullptr);
  Material_Record back;
  Init_Material(&back);
  ASSERT_NO_FATAL_FAILURE(Write_And_Read_Back(Write_Material, Read_Material, &m, &back, 0));
  EXPECT_EQ(back.User_Values, 1);
  EXPECT_DOUBLE_EQ(back.Fy_Over_80, 270);
  EXPECT_DOUBLE_EQ(back.Beta_W, 0.87);
  EXPECT_DOUBLE_EQ(back.Fy, 310);   // the read updates for thickness 0
  EXPECT_EQ(std::string(back.Name), "Mein Stahl" + std::string(15, ' '));
}

// One row: a data file, the expected return value and what the record holds afterwards. For a
// result of 1 the remaining columns are not compared.
struct Old_Block_Case {
  const char* file;
  int result;
  double fy_80, fu_over_80;
  const char* name;
};

class Material_Block : public testing::TestWithParam<Old_Block_Case> {};

TEST_P(Material_Block, ReadsEveryVersion) {
  const Old_Block_Case& c = GetParam();
  FILE* file = std::fopen(Test_Data_Path(c.file).c_str(), "rb");
  ASSERT_NE(file, nullptr) << c.file;
  Material_Record m;
  Init_Material(&m);
  // Gives the record a name before reading. Blocks of version 0 and 1 hold none, so this one must
  // remain, padded to 25 characters.
  std::memcpy(m.Name, "vorher", 7);
  EXPECT_EQ(Read_Material(file, &m), c.result);
  if (c.result == 0) {
    EXPECT_DOUBLE_EQ(m.Fy_80, c.fy_80);
    EXPECT_DOUBLE_EQ(m.Fu_Over_80, c.fu_over_80);
    EXPECT_EQ(std::string(m.Name), c.name);
    // What follows the block is read in its place: the name took exactly one word.
    int next = 0;
    // Each readable file has the number 4711 behind the block. Taking too much or too little of
    // the name would make this read fail or give another number.
    EXPECT_EQ(std::fscanf(file, "%d", &next), 1);
    EXPECT_EQ(next, 4711);
  }
  std::fclose(file);
}

// Version 0 has one pair, so 240 also stands for the 40 to 80 mm range. A name longer than the
// field is cut to 25 characters, with the rest of the word still consumed. Version 3 and a block
// that ends early return 1.
INSTANTIATE_TEST_SUITE_P(
    Material, Material_Block,
    testing::Values(Old_Block_Case{"material_v0.txt", 0, 240, 360, "vorher                   "},
                    Old_Block_Case{"material_v1.txt", 0, 215, 340, "vorher                   "},
                    Old_Block_Case{"material_v2.txt", 0, 335, 470, "S355 Blech               "},
                    Old_Block_Case{"material_long_name.txt", 0, 335, 470, "Ein_sehr_langer_Name_fuer"},
                    Old_Block_Case{"material_v3.txt", 1, 0, 0, ""},
                    Old_Block_Case{"material_short.txt", 1, 0, 0, ""}));

TEST(Material, VersionZeroBlockGivesOnePairForAllRanges) {
  FILE* file = std::fopen(Test_Data_Path("material_v0.txt").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  Material_Record m;
  Init_Material(&m);
  ASSERT_EQ(Read_Material(file, &m), 0);
  std::fclose(file);
  EXPECT_DOUBLE_EQ(m.Fy_40, 240);
  EXPECT_DOUBLE_EQ(m.Fy_Over_80, 240);
  EXPECT_DOUBLE_EQ(m.Fu_40, 360);
  EXPECT_DOUBLE_EQ(m.Fy, 240);
  EXPECT_DOUBLE_EQ(m.Fu, 360);
}

TEST(Material, PrintWithoutValuesIsTheGradeHeadOnly) {
  Material_Record m;
  Set_Material_Default(&m);
  List_Capture list;
  // With 0 as fourth argument a grade prints its name line alone, although the flags 6 select
  // further lines.
  Print_Material(&m, list.file, 6, 0, "");
  const std::string text = list.Text();
  EXPECT_NE(text.find("Stahlg\x81te S235\n"), std::string::npos);
  EXPECT_EQ(text.find("Streckgrenze"), std::string::npos);
}

TEST(Material, PrintWithValuesGivesTheSelectedLines) {
  Material_Record m = EN_Grade(2);
  Check_Material(&m, 10, nullptr, 0, nullptr);
  List_Capture list;
  // Flag 2 adds the weld factor but not the modulus of elasticity. The last argument is appended
  // to the index of each symbol, so "p" turns y into yp.
  Print_Material(&m, list.file, 2, 1, "p");
  const std::string text = list.Text();
  EXPECT_NE(text.find("Stahlg\x81te S355, Rechenparameter:\n"), std::string::npos);
  EXPECT_NE(text.find("char. Streckgrenze f\xCE\\yp\xCEr = 355.0 N/mm\xFD\n"), std::string::npos);
  EXPECT_NE(text.find("char. Zugfestigkeit f\xCE\\up\xCEr = 490.0 N/mm\xFD\n"), std::string::npos);
  EXPECT_NE(text.find("Kehln\x84hte \xBB\xCE\\wp\xCEr = 0.90\n"), std::string::npos);
  EXPECT_EQ(text.find("Elastizit"), std::string::npos);
}

// Flag 4 adds the modulus of elasticity. The grade is checked for 10 mm, yet all three ranges are
// printed, because they do not depend on the current pair.
TEST(Material, PrintByThicknessGivesTheThreeRanges) {
  Material_Record m = EN_Grade(2);
  Check_Material(&m, 10, nullptr, 0, nullptr);
  List_Capture list;
  Print_Material_By_Thickness(&m, list.file, 4, 1, "");
  const std::string text = list.Text();
  // The literal is split after \xF3 because a hex escape takes every hex digit that follows.
  // Unsplit, the digits of 40mm would become part of the escape.
  EXPECT_NE(text.find("f\xCE\\y,t\xF3" "40mm\xCEr = 355.0 N/mm\xFD,  f\xCE\\y,t\xF3" "80mm\xCEr = 335.0 N/mm\xFD,  "
                      "f\xCE\\y,t>80mm\xCEr = 335.0 N/mm\xFD\n"),
            std::string::npos);
  EXPECT_NE(text.find("f\xCE\\u,t>80mm\xCEr = 470.0 N/mm\xFD\n"), std::string::npos);
  EXPECT_NE(text.find("Elastizit\x84tsmodul E\xCE\\\xCEr = 210000.0 N/mm\xFD\n"), std::string::npos);
}

TEST(Material, PrintOfUserValuesNamesTheMaterial) {
  Material_Record m = User_Steel(300, 400);
  // Copies the 11 letters without a terminator; the blanks laid by Init_Material follow them and
  // keep the name padded.
  std::memcpy(m.Name, "Sonderstahl", 11);
  Check_Material(&m, 10, nullptr, 0, nullptr);
  List_Capture list;
  // The fourth argument is 0, yet the strengths are printed: user values have no grade name line
  // that could replace them.
  Print_Material(&m, list.file, 0x84, 0, "");
  const std::string text = list.Text();
  EXPECT_NE(text.find("Sonderstahl, Stahlparameter:\n"), std::string::npos);
  EXPECT_NE(text.find("char. Streckgrenze f\xCE\\y\xCEr = 300.0 N/mm\xFD\n"), std::string::npos);
  EXPECT_NE(text.find("Temperaturausdehnungskoeffizient \xBA\xCE\\T\xCEr = 1.20"), std::string::npos);
  EXPECT_NE(text.find("10\xCE/-5\xCEr 1/K\n"), std::string::npos);
}

// For kind 2 the heading says only "Parameter", without the word for steel.
TEST(Material, PrintOfAluminiumUserValuesNamesTheMaterial) {
  Material_Record m = User_Steel(200, 250);
  m.Kind = 2;
  std::memcpy(m.Name, "Sonderlegierung", 15);
  Check_Material(&m, 10, nullptr, 0, nullptr);
  List_Capture list;
  Print_Material(&m, list.file, 0x84, 0, "");
  EXPECT_NE(list.Text().find("Sonderlegierung, Parameter:\n"), std::string::npos);
}

// The alloy, the temper and the thickness range come from the grade table, and the yield line
// names the 0.2 % proof stress f_o in place of f_y.
TEST(Material, PrintOfAnAluminiumGradeGivesAlloyAndTemper) {
  Material_Record m = EN_Grade(86);
  m.Kind = 2;
  Check_Material(&m, 30, nullptr, 0, nullptr);
  List_Capture list;
  Print_Material(&m, list.file, 4, 1, "");
  const std::string text = list.Text();
  EXPECT_NE(text.find("Legierung 6082, T6, t > 20 mm, Rechenparameter:\n"), std::string::npos);
  EXPECT_NE(text.find("char. Wert der 0,2%-Dehngrenze f\xCE\\o\xCEr = 260.0 N/mm\xFD\n"), std::string::npos);
  EXPECT_NE(text.find("char. Zugfestigkeit f\xCE\\u\xCEr = 310.0 N/mm\xFD\n"), std::string::npos);
  EXPECT_NE(text.find("E\xCE\\\xCEr = 70000.0 N/mm\xFD\n"), std::string::npos);
}

namespace {

// Takes the record by value and returns it, so a changed record can be built inside the parameter
// list of a test suite, where no statements are possible.
Material_Record With_Kind(Material_Record m, int kind) {
  m.Kind = kind;
  return m;
}

Material_Record With_E(Material_Record m, double e) {
  m.E = e;
  return m;
}

size_t Count_Of(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) n++;
  return n;
}

// The same message is expected in two forms: the list line has the list's own character codes and
// index marks, the box line is plain text. Both give the same figures.
struct Check_Message_Case {
  Material_Record material;
  const char* list_line;   // after the caller's prefix, up to the red mark
  const char* box_line;    // after the caller's prefix
};

class Material_Check_Message : public testing::TestWithParam<Check_Message_Case> {};

}  // namespace

// Each failed check writes one red list line and shows one box, both with the caller's prefix.
TEST_P(Material_Check_Message, OneListLineAndOneBoxWithThePrefix) {
  const Check_Message_Case& c = GetParam();
  Material_Record m = c.material;
  List_Capture list;
  // Capturing starts before the call and ends before the comparisons, so the box text contains
  // only what the check showed.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check_Material(&m, 10, list.file, 1, "Steg: "), 1);
  const std::string shown = testing::internal::GetCapturedStderr();
  const std::string text = list.Text();
  EXPECT_NE(text.find(std::string("Steg: ") + c.list_line + "  " + Get_OLI_Mark_Not_Ok()), std::string::npos)
      << text;
  // Each row breaks a single rule, so a second mark or box would mean that one error was reported
  // twice or caused another.
  EXPECT_EQ(Count_Of(text, "nicht ok"), 1u);
  EXPECT_NE(shown.find(std::string("  Steg: ") + c.box_line + "\n"), std::string::npos) << shown;
  EXPECT_EQ(Count_Of(shown, "[Meldung]"), 1u);
}

// The rows cover yield strength, tensile strength and modulus, each below its limit, for steel and
// in part for aluminium. For steel the tensile limit is f_y itself; for aluminium 198.9 lies more
// than 1 below 200.
INSTANTIATE_TEST_SUITE_P(
    Material, Material_Check_Message,
    testing::Values(
        Check_Message_Case{User_Steel(0.5, 360),
                           "Streckgrenze f\xCE\\y\xCEr = 0.5 N/mm\xFD < 1 N/mm\xFD",
                           "Streckgrenze fy = 0.5 N/mm² < 1 N/mm²"},
        Check_Message_Case{User_Steel(300, 280),
                           "Zugfestigkeit f\xCE\\u\xCEr = 280.0 N/mm\xFD < Streckgrenze f\xCE\\y\xCEr = 300.0 N/mm\xFD",
                           "Zugfestigkeit fu = 280.0 N/mm² < Streckgrenze fy = 300.0 N/mm²"},
        Check_Message_Case{With_Kind(User_Steel(0.5, 200), 2),
                           "0,2%-Dehngrenze f\xCE\\o\xCEr = 0.5 N/mm\xFD < 1 N/mm\xFD",
                           "0,2%-Dehngrenze fo = 0.5 N/mm² < 1 N/mm²"},
        Check_Message_Case{With_Kind(User_Steel(200, 198.9), 2),
                           "Zugfestigkeit f\xCE\\u\xCEr = 198.9 N/mm\xFD < f\xCE\\o\xCEr = 200 N/mm\xFD",
                           "Zugfestigkeit fu = 198.9 N/mm² < fo = 200 N/mm²"},
        Check_Message_Case{With_E(User_Steel(300, 400), 0.5),
                           "E-Modul E = 0.5 N/mm\xFD < 1.0 N/mm\xFD",
                           "E-Modul E = 0.5 N/mm² < 1.0 N/mm²"},
        // Values below their limit by less than the figures show: 0.96 prints 1.0 like the limit 1,
        // 299.96 prints 300.0 like f_y = 300; one more decimal each parts them on the failing side.
        Check_Message_Case{User_Steel(0.96, 360),
                           "Streckgrenze f\xCE\\y\xCEr = 0.96 N/mm\xFD < 1.0 N/mm\xFD",
                           "Streckgrenze fy = 0.96 N/mm² < 1.0 N/mm²"},
        Check_Message_Case{User_Steel(300, 299.96),
                           "Zugfestigkeit f\xCE\\u\xCEr = 299.96 N/mm\xFD < Streckgrenze f\xCE\\y\xCEr = 300.00 N/mm\xFD",
                           "Zugfestigkeit fu = 299.96 N/mm² < Streckgrenze fy = 300.00 N/mm²"},
        Check_Message_Case{With_E(User_Steel(300, 400), 0.96),
                           "E-Modul E = 0.96 N/mm\xFD < 1.00 N/mm\xFD",
                           "E-Modul E = 0.96 N/mm² < 1.00 N/mm²"}));

// Index 10 is S420 M/ML in the mapping but S460 M/ML in the choice list. At 50 mm the right grade
// gives 390; using the list's grade would give 430.
TEST(Material, GradeTableIndexTenTakesS420MNotTheListEntry) {
  Material_Record m = With_Kind(EN_Grade(10), 1);
  EXPECT_EQ(Check_Material(&m, 50, nullptr, 0, nullptr), 0);
  // Steel-grade id 34 (S420 M/ML): 420 up to 40 mm, 390 above, f_u 520; the choice list
  // holds S460 M/ML (id 13: 460/430, 530) at this position.
  EXPECT_DOUBLE_EQ(m.Fy, 390);
  EXPECT_DOUBLE_EQ(m.Fy_40, 420);
  EXPECT_DOUBLE_EQ(m.Fu, 520);
  Init_Steel_Grade_Choice_Names();
  EXPECT_STREQ(Grade_Module_List[10], "S460 M/ML");

  // As for kind 0, a negative index becomes 0 and returns 1. The strength is then the national
  // 240, not the EN value of 235.
  Material_Record negative = With_Kind(EN_Grade(-1), 1);
  EXPECT_EQ(Check_Material(&negative, 10, nullptr, 0, nullptr), 1);
  EXPECT_EQ(negative.Grade_Index, 0);
  EXPECT_DOUBLE_EQ(negative.Fy, 240);   // national S235 (St37)
}

// Kind 3 has no table to read from, so Fy and G keep the values set here. The check still records
// the index as reference and pads the emptied name to 25 blanks.
TEST(Material, OtherKindWithoutUserValuesOnlyGetsReferenceAndName) {
  Material_Record m = With_Kind(EN_Grade(4), 3);
  m.Fy = 111;
  m.G = 5;
  m.Name[0] = '\0';
  EXPECT_EQ(Check_Material(&m, 10, nullptr, 0, nullptr), 0);
  EXPECT_DOUBLE_EQ(m.Fy, 111);
  EXPECT_DOUBLE_EQ(m.G, 5);
  EXPECT_EQ(m.Ref_Grade_Index, 4);
  EXPECT_EQ(std::string(m.Name), std::string(25, ' '));
  // A null record is accepted and counts as no error.
  EXPECT_EQ(Check_Material(nullptr, 10, nullptr, 0, nullptr), 0);
}

// Checks the exact bytes of the block. The strengths stand at the end of the second line as three
// pairs of f_y and f_u, from the thinnest range to the thickest.
TEST(Material, WrittenBlockHasTheFormatOfVersionTwo) {
  Material_Record m;
  Set_Material_Default(&m);
  std::memcpy(m.Name, "S235 Platte", 11);
  FILE* file = std::tmpfile();
  ASSERT_EQ(Write_Material(file, &m), 0);
  EXPECT_EQ(File_Bytes(file),
            " 2\n 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000"
            " 235.000000 360.000000 215.000000 360.000000 215.000000 360.000000\n"
            " S235~Platte~~~~~~~~~~~~~~\n");
  std::fclose(file);
  // The replacement must work on a copy, or the record in use would show the marks after saving.
  EXPECT_EQ(std::string(m.Name), "S235 Platte" + std::string(14, ' '));   // own name untouched
  EXPECT_EQ(Write_Material(nullptr, &m), 1);
}

TEST(Material, PrintHeadNamesTheMaterialAndMarksStainless) {
  Material_Record named = EN_Grade(1);
  // A name of its own is added in brackets behind the grade; a blank name adds nothing, as the
  // default record shows.
  std::memcpy(named.Name, "Kopfplatte", 10);
  Check_Material(&named, 10, nullptr, 0, nullptr);
  List_Capture list;
  Print_Material(&named, list.file, 0, 0, "");
  EXPECT_NE(list.Text().find("Stahlg\x81te S275  (Kopfplatte)\n"), std::string::npos);

  // Index 26 has an empty grade name, so the comma follows directly behind the blank, and the
  // stainless mark is what identifies the material.
  Material_Record stainless = EN_Grade(26);
  Check_Material(&stainless, 10, nullptr, 0, nullptr);
  List_Capture steel;
  Print_Material(&stainless, steel.file, 0, 0, "");
  EXPECT_NE(steel.Text().find("Stahlg\x81te , Edelstahl\n"), std::string::npos);

  // Kind 3 gets no steel heading, even with flags and values asked for.
  Material_Record other = With_Kind(EN_Grade(0), 3);
  List_Capture none;
  Print_Material(&other, none.file, 6, 1, "");
  EXPECT_EQ(none.Text().find("Stahl"), std::string::npos);
}

TEST(Material, PrintByThicknessOfAGradeTableMaterial) {
  // Kind 1, index 0: steel-grade id 5 of the national table, 240 up to 40 mm, 215 above, f_u 360.
  Material_Record m = With_Kind(EN_Grade(0), 1);
  // Checking fills the three stored ranges from the national table, and the print reads them from
  // the record. Without this call there would be no strengths to show.
  Check_Material(&m, 10, nullptr, 0, nullptr);
  List_Capture list;
  Print_Material_By_Thickness(&m, list.file, 2, 1, "");
  const std::string text = list.Text();
  EXPECT_NE(text.find("f\xCE\\y,t\xF3" "40mm\xCEr = 240.0 N/mm\xFD,  f\xCE\\y,t\xF3" "80mm\xCEr = 215.0 N/mm\xFD,  "
                      "f\xCE\\y,t>80mm\xCEr = 215.0 N/mm\xFD\n"),
            std::string::npos);
  EXPECT_NE(text.find("f\xCE\\u,t>80mm\xCEr = 360.0 N/mm\xFD\n"), std::string::npos);
  // The weld line shows the 0.95 of the national table under the same symbol as the EN factor.
  EXPECT_NE(text.find("\xBB\xCE\\w\xCEr = 0.95\n"), std::string::npos);
}

// The three pairs all differ, so a mix-up of ranges in the print would show. They appear with
// flags 0 and a fourth argument of 0, as user values are printed without being asked for.
TEST(Material, PrintByThicknessOfUserValuesGivesTheStoredPairs) {
  Material_Record m = User_Steel(300, 400);
  m.Fy_80 = 280;
  m.Fu_80 = 390;
  m.Fy_Over_80 = 260;
  m.Fu_Over_80 = 380;
  Check_Material(&m, 10, nullptr, 0, nullptr);
  List_Capture list;
  Print_Material_By_Thickness(&m, list.file, 0, 0, "");
  const std::string text = list.Text();
  EXPECT_NE(text.find("Stahlparameter:\n"), std::string::npos);
  EXPECT_NE(text.find("= 300.0 N/mm\xFD,  f\xCE\\y,t\xF3" "80mm\xCEr = 280.0 N/mm\xFD,  f\xCE\\y,t>80mm\xCEr = 260.0"),
            std::string::npos);
  EXPECT_NE(text.find("= 400.0 N/mm\xFD,  f\xCE\\u,t\xF3" "80mm\xCEr = 390.0 N/mm\xFD,  f\xCE\\u,t>80mm\xCEr = 380.0"),
            std::string::npos);
}
