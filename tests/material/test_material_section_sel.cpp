// Tests of the section selection record: defaults, the uniform dimension set of each type,
// tapered members, imported-section references and the text block.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "material/section_sel.h"
#include "material/qimport.h"
#include "material/proof_data.h"
#include "support/oli_capture.h"
#include "round_trip.h"

namespace {

// Builds the tapered parametric member shared by several tests: grade 7, auxiliary number 100,
// type 0, taper flag 1. Only component 0, the height, differs between the two ends, so any other
// component must come out the same at every position.
Section_Sel_Record Tapered_I(double h_start, double h_end) {
  const double start[10] = {h_start, 15, 0.71, 1.07, 15, 15, 3, 3, 1.07, 1.07};
  const double end[10] = {h_end, 15, 0.71, 1.07, 15, 15, 3, 3, 1.07, 1.07};
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  Init_Section_Sel_Shape(&s, 7, 100, 0, 1, start, end);
  return s;
}

}  // namespace

TEST(Section_Sel, Defaults) {
  Section_Sel_Record s;
  // The record is filled with 0x33 bytes first, so a field that the initialiser leaves out shows
  // up as garbage instead of passing as a lucky zero.
  std::memset(&s, 0x33, sizeof s);
  EXPECT_EQ(Init_Section_Sel(&s), 1);
  EXPECT_EQ(s.Type, 0);
  EXPECT_EQ(s.Grade_Id, 5);
  EXPECT_EQ(s.Aux_Number, 110);
  EXPECT_EQ(s.Series, 5);
  EXPECT_EQ(s.Series_Pos, 32);
  EXPECT_EQ(s.Profile_Number, 311);
  EXPECT_EQ(s.Reserved_3, 7319);
  EXPECT_DOUBLE_EQ(s.Params[0], 180.0);
  EXPECT_DOUBLE_EQ(s.Params[1], 1.0);
  EXPECT_DOUBLE_EQ(s.Dims_1[0], 0.0);
  EXPECT_STREQ(s.Name, "IPE300");
  EXPECT_EQ(s.Imported, nullptr);
  EXPECT_EQ(Init_Section_Sel(nullptr), 0);
}

TEST(Section_Sel, TaperedMemberIsInterpolatedAlongItsLength) {
  Section_Sel_Record s = Tapered_I(30, 50);
  Section_Sel_Record at;
  Init_Section_Sel(&at);
  // Position 0.25 gives 30 + 0.25 * (50 - 30) = 35. Both ends of the copy receive that height, yet
  // the taper flag is carried over unchanged.
  Copy_Section_Sel_At(&at, &s, 0.25);
  EXPECT_DOUBLE_EQ(at.Dims_1[0], 35);
  EXPECT_DOUBLE_EQ(at.Dims_2[0], 35);
  EXPECT_EQ(at.Tapered, 1);

  // The cut works in place: the new start is the height at 0.5, 30 + 0.5 * 20 = 40, and the end at
  // 1.0 stays 50.
  Cut_Section_Sel_Range(&s, 0.5, 1.0);
  EXPECT_DOUBLE_EQ(s.Dims_1[0], 40);
  EXPECT_DOUBLE_EQ(s.Dims_2[0], 50);
}

TEST(Section_Sel, UntaperedCopyAtTakesTheStart) {
  Section_Sel_Record s = Tapered_I(30, 50);
  // Clearing the flag leaves 50 in the end dimensions, so the checks below can tell whether the
  // start or the end set was used.
  s.Tapered = 0;
  Section_Sel_Record at;
  Init_Section_Sel(&at);
  Copy_Section_Sel_At(&at, &s, 0.75);
  EXPECT_DOUBLE_EQ(at.Dims_2[0], 30);
  Cut_Section_Sel_Range(&s, 0.5, 1.0);
  EXPECT_DOUBLE_EQ(s.Dims_2[0], 50);   // not tapered: nothing cut
}

struct Uniform_Case {
  int type;
  const char* kept;   // digits of the uniform-set components that the type stores
};

class Uniform_Set : public testing::TestWithParam<Uniform_Case> {};

TEST_P(Uniform_Set, StoredComponentsComeBack) {
  const Uniform_Case& c = GetParam();
  // All ten values differ, so a component that comes back in the wrong place cannot pass
  // unnoticed. The same set serves as start and end.
  const double u[10] = {30, 15, 0.7, 1.1, 16, 17, 3.1, 3.2, 1.2, 1.3};
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  Init_Section_Sel_Shape(&s, 5, 110, c.type, 0, u, u);
  double back[10];
  double end[10];
  Get_Section_Sel_Dims(&s, back, end);
  // Each character is one component index: "01236" checks U0, U1, U2, U3 and U6. Components not
  // listed are not compared, since the type does not have to return them as given.
  for (const char* k = c.kept; *k != '\0'; k++) {
    const int i = *k - '0';
    EXPECT_DOUBLE_EQ(back[i], u[i]) << "type " << c.type << " U" << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Section_Sel, Uniform_Set,
                         testing::Values(Uniform_Case{0, "0123"}, Uniform_Case{6, "0123"},
                                         Uniform_Case{7, "01236"}, Uniform_Case{8, "02456789"},
                                         Uniform_Case{9, "0246789"}, Uniform_Case{10, "0"},
                                         Uniform_Case{11, "2"}, Uniform_Case{12, "024589"}));

TEST(Section_Sel, DerivedComponentsOfTheUniformSet) {
  // U4 to U9 are passed as zero, so the nonzero values read back below must have been derived from
  // the first four: U4 equals b = 15, U5 = 0.4 * 15, U6 = 0.2 * 15 and U8 equals U3.
  const double u[10] = {30, 15, 0.7, 1.1, 0, 0, 0, 0, 0, 0};
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  Init_Section_Sel_Shape(&s, 5, 110, 0, 0, u, u);
  double back[10];
  Get_Section_Sel_Dims(&s, back, nullptr);
  EXPECT_DOUBLE_EQ(back[4], 15);
  EXPECT_DOUBLE_EQ(back[5], 6);     // 0.4 b
  EXPECT_DOUBLE_EQ(back[6], 3);     // 0.2 b
  EXPECT_DOUBLE_EQ(back[8], 1.1);

  Init_Section_Sel_Shape(&s, 5, 110, 11, 0, u, u);   // round bar of diameter U2
  Get_Section_Sel_Dims(&s, back, nullptr);
  // The 30 passed as U0 is not kept for this type. With U2 = 0.7, U0 is expected as ten times that
  // value and U3 as the value itself.
  EXPECT_DOUBLE_EQ(back[0], 7);
  EXPECT_DOUBLE_EQ(back[3], 0.7);
}

TEST(Section_Sel, FlatBarDimensions) {
  const double start[10] = {20, 0, 1.5};
  const double end[10] = {30, 0, 2.5};
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  Init_Section_Sel_Shape(&s, 5, 110, 10, 1, start, end);
  // The -1 start values show that the call really writes both results; halfway along, they are (20
  // + 30) / 2 = 25 and (1.5 + 2.5) / 2 = 2.
  double h = -1;
  double t = -1;
  EXPECT_EQ(Get_Flat_Section_Dims_At(&s, 0.5, &h, &t), 1);
  EXPECT_DOUBLE_EQ(h, 25);
  EXPECT_DOUBLE_EQ(t, 2);
  // Type 0 is not a flat section: the query returns 0 and also resets h, which still held 25 from
  // the call before.
  Init_Section_Sel_Shape(&s, 5, 110, 0, 0, start, end);
  EXPECT_EQ(Get_Flat_Section_Dims_At(&s, 0.5, &h, &t), 0);
  EXPECT_DOUBLE_EQ(h, 0);
}

TEST(Section_Sel, UnknownNamedProfileTakesTheFallbackSet) {
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  // An unknown name is not an error here: the profile number becomes 0 instead of the default 311,
  // and height 20 and width 10 are filled in at the start.
  Init_Section_Sel_Named(&s, 5, 100, "GIBTESNICHT123");
  EXPECT_EQ(s.Profile_Number, 0);
  EXPECT_DOUBLE_EQ(s.Dims_1[0], 20);
  EXPECT_DOUBLE_EQ(s.Dims_1[1], 10);
  EXPECT_DOUBLE_EQ(s.Dims_2[0], 20);
  EXPECT_EQ(s.Aux_Number, 100);
}

TEST(Section_Sel, TypeOfName) {
  EXPECT_EQ(Get_Section_Sel_Type_Of_Name("IPE300"), 0);
  EXPECT_EQ(Get_Section_Sel_Type_Of_Name("L100X10"), 4);
  EXPECT_EQ(Get_Section_Sel_Type_Of_Name("QRO100X5"), 1);   // rectangular hollow section
  EXPECT_EQ(Get_Section_Sel_Type_Of_Name("#?"), -1);
}

// Every record that points to the imported entry counts as one reference, whether it got there by
// initialising, copying or reading. The entry may go only once the count is back to 0.
TEST(Section_Sel, ImportedSectionIsSharedByReference) {
  QImport_Section_Record* entry = New_QImport_Section();
  // The number is fetched while the entry is alive, because after the clean-up it is the only way
  // left to ask for it.
  const int number = Get_QImport_Section_Number(entry);
  Section_Sel_Record a;
  Init_Section_Sel(&a);
  Init_Section_Sel_Imported(&a, 5, 110, entry);
  EXPECT_EQ(a.Type, 999);
  EXPECT_EQ(entry->References, 1);
  Section_Sel_Record b;
  Copy_Section_Sel(&b, &a);
  EXPECT_EQ(entry->References, 2);

  Section_Sel_Record c;
  Init_Section_Sel(&c);
  // A fatal failure inside the helper only leaves the helper, so this macro is needed to stop the
  // test too. Reading must find the existing entry again and not create a second one, hence the
  // pointer comparison.
  ASSERT_NO_FATAL_FAILURE(Write_And_Read_Back(Write_Section_Sel, Read_Section_Sel, &a, &c, 1));
  EXPECT_EQ(c.Imported, entry);
  EXPECT_EQ(entry->References, 3);
  EXPECT_GT(number, 0);

  Release_Section_Sel(&a);
  Release_Section_Sel(&b);
  Release_Section_Sel(&c);
  // The count has to be read before the next call, which removes unreferenced entries and leaves
  // this pointer unusable.
  EXPECT_EQ(entry->References, 0);
  Free_Unused_QImport_Sections();
  EXPECT_EQ(Get_QImport_Section(number), nullptr);
}

TEST(Section_Sel, WriteReadRoundTrip) {
  Section_Sel_Record s = Tapered_I(30, 50);
  s.Mirrored = 1;
  s.Params[3] = 2.5;
  std::strcpy(s.Name, "HEA200");
  Section_Sel_Record back;
  // The target starts from the defaults, grade 5 and name IPE300, so a grade or name that was not
  // read would differ from the values expected below.
  Init_Section_Sel(&back);
  ASSERT_NO_FATAL_FAILURE(Write_And_Read_Back(Write_Section_Sel, Read_Section_Sel, &s, &back, 1));
  EXPECT_EQ(back.Type, 0);
  EXPECT_EQ(back.Grade_Id, 7);
  EXPECT_EQ(back.Aux_Number, 100);
  EXPECT_EQ(back.Parametrised, 1);
  EXPECT_EQ(back.Tapered, 1);
  EXPECT_EQ(back.Mirrored, 1);
  EXPECT_EQ(back.Reserved_3, 7319);
  EXPECT_DOUBLE_EQ(back.Params[3], 2.5);
  EXPECT_DOUBLE_EQ(back.Dims_2[0], 50);
  EXPECT_STREQ(back.Name, "HEA200");
  EXPECT_EQ(back.Imported, nullptr);
}

// One text block file with the expected return value of the reader; the name is compared only when
// that value is 1.
struct Section_Block_Case {
  const char* file;
  int result;
  const char* name;
};

class Section_Sel_Block : public testing::TestWithParam<Section_Block_Case> {};

TEST_P(Section_Sel_Block, ReadsOrRefuses) {
  const Section_Block_Case& c = GetParam();
  FILE* file = std::fopen(Test_Data_Path(c.file).c_str(), "rb");
  // A missing data file must end the test here, before the null pointer reaches the reader and
  // fclose.
  ASSERT_NE(file, nullptr) << c.file;
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  EXPECT_EQ(Read_Section_Sel(file, &s), c.result);
  std::fclose(file);
  if (c.result == 1) {
    EXPECT_STREQ(s.Name, c.name);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Section_Sel, Section_Sel_Block,
    testing::Values(Section_Block_Case{"section_sel_no_quote.txt", 0, ""},
                    Section_Block_Case{"section_sel_long_name.txt", 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678"},
                    Section_Block_Case{"section_sel_missing_import.txt", 0, ""}));

namespace {

// Holds the three outputs of Get_Section_Code_At. One object can be used for several calls, each
// writing into the same members.
struct Section_Code {
  Section_Code_Record code{};
  Section_Proof_Data_Record data{};
  char name[SECTION_NAME_SIZE] = {};
  int Get(const Section_Sel_Record* s, double x) { return Get_Section_Code_At(s, x, &code, &data, name); }
  // Takes the full fixed width without stopping at a zero byte, so the blank padding is part of
  // the comparison.
  std::string Name() const { return std::string(name, SECTION_NAME_SIZE - 1); }
};

// Builds the expected name field: a four-character head, the name, then blanks up to
// SECTION_NAME_SIZE - 1 characters. A longer text would be cut to that width.
std::string Name_Record(const char* head, const char* name) {
  std::string text = std::string(head) + name;
  text.resize(SECTION_NAME_SIZE - 1, ' ');
  return text;
}

}  // namespace

TEST(Section_Sel, DefaultRecordIsTheNamedIPE300) {
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  Section_Code c;
  // The default record is not tapered, so start, middle and end must give the same code.
  for (double x : {0.0, 0.5, 1.0}) {
    ASSERT_EQ(c.Get(&s, x), 1);
    EXPECT_EQ(c.code.Shape_Code, 0);
    EXPECT_EQ(c.code.Profile_Number, 311);
    EXPECT_EQ(c.code.Grade_Id, 5);
    EXPECT_EQ(c.Name(), Name_Record("    ", "IPE300"));
  }
}

TEST(Section_Sel, MirroredProfileNameBeginsWithAHyphen) {
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  // Only the name is replaced; the profile number keeps its default 311. The coded name must
  // therefore follow the Name field.
  std::strcpy(s.Name, "HEA200");
  s.Mirrored = 1;
  Section_Code c;
  ASSERT_EQ(c.Get(&s, 0), 1);
  EXPECT_EQ(c.Name(), Name_Record("-   ", "HEA200"));
}

TEST(Section_Sel, TaperedShapeNumbersAtThePosition) {
  Section_Sel_Record s = Tapered_I(30, 50);
  Section_Code c;
  ASSERT_EQ(c.Get(&s, 0.25), 1);
  EXPECT_EQ(c.code.Shape_Code, 1);
  EXPECT_EQ(c.code.Grade_Id, 7);
  EXPECT_FLOAT_EQ(c.data.Shape_Numbers[0], 35);     // height
  EXPECT_FLOAT_EQ(c.data.Shape_Numbers[1], 15);     // width
  EXPECT_FLOAT_EQ(c.data.Shape_Numbers[2], 0.71f);  // web
  EXPECT_FLOAT_EQ(c.data.Shape_Numbers[3], 1.07f);  // flange
  // Only the type is changed, to one that has no section code, so the same call now returns 0.
  s.Type = 13;
  EXPECT_EQ(c.Get(&s, 0.25), 0);
}

TEST(Section_Sel, BoxGirderNumbers) {
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  // U1, U3 and U5 are zero because this type does not use them. In the expected list U4 = 40
  // appears twice and the seventh number is 2 * 1.2 = 2.4.
  const double u[10] = {60, 0, 1.2, 0, 40, 0, 1.0, 1.1, 2.0, 2.5};
  Init_Section_Sel_Shape(&s, 5, 110, 9, 0, u, u);
  Section_Code c;
  ASSERT_EQ(c.Get(&s, 0), 1);
  EXPECT_EQ(c.code.Shape_Code, 10);
  // R1, R4, R5, R6, R1, R3, 2 R2, R0 from R4 = U9, R5 = U6, R6 = U7, R1 = U4, R3 = U8, R2 = U2, R0 = U0.
  const float expected[8] = {40, 2.5, 1.0, 1.1, 40, 2.0, 2.4f, 60};
  for (int i = 0; i < 8; i++) EXPECT_FLOAT_EQ(c.data.Shape_Numbers[i], expected[i]) << i;
}

TEST(Section_Sel, ImportedSectionIsCodedByItsNumber) {
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  // An imported section without an entry can be set up, but asking for its code returns 0.
  Init_Section_Sel_Imported(&s, 5, 110, nullptr);
  Section_Code c;
  EXPECT_EQ(c.Get(&s, 0), 0);

  QImport_Section_Record* entry = New_QImport_Section();
  Init_Section_Sel_Imported(&s, 5, 110, entry);
  char expected[16];
  // The name is built from the entry's number padded to six digits, so number 12 would give
  // #Q000012. Sixteen characters hold any int in this format.
  std::snprintf(expected, sizeof expected, "#Q%06d", Get_QImport_Section_Number(entry));
  ASSERT_EQ(c.Get(&s, 0), 1);
  EXPECT_EQ(c.code.Shape_Code, 99);
  EXPECT_EQ(c.Name(), Name_Record("    ", expected));
  // The reference must be given back first; the clean-up removes only unreferenced entries, and
  // this one would otherwise stay behind for later tests.
  Release_Section_Sel(&s);
  Free_Unused_QImport_Sections();
}
