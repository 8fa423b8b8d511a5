// Tests of the plate record: geometric and material checks, the material update for the plate
// thickness, the text block with the material block inside, and the printed plate line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "material/plate.h"
#include "support/oli_capture.h"
#include "round_trip.h"

namespace {

// Begins with Init_Plate, so every field that has no argument here keeps its default. The
// strengths are not brought in line with the thickness at this point; a test that depends on them
// runs Check_Plate first. The sizes go in as thickness, breadth, length, all in millimetres.
Plate_Record S_Plate(int grade, double t, double b, double l) {
  Plate_Record p;
  Init_Plate(&p);
  p.Material.Grade_Index = grade;
  p.T = t;
  p.B = b;
  p.L = l;
  return p;
}

}  // namespace

TEST(Plate, InitGivesSteelDefaultsAndZeroSize) {
  Plate_Record p;
  // The fill with 0x5a keeps a zero from appearing by luck: a field checked below can only read 0
  // if Init_Plate has really set it.
  std::memset(&p, 0x5a, sizeof p);
  Init_Plate(&p);
  EXPECT_DOUBLE_EQ(p.T, 0);
  EXPECT_DOUBLE_EQ(p.B, 0);
  EXPECT_DOUBLE_EQ(p.L, 0);
  EXPECT_DOUBLE_EQ(p.Material.E, 210000);
  EXPECT_EQ(p.Material.Grade_Index, 0);
  EXPECT_EQ(Init_Plate(nullptr), 0);
}

TEST(Plate, AllThreeGeometricChecksReportInOrder) {
  Plate_Record p = S_Plate(0, 0.5, 0, 0);
  List_Capture list;
  // The bits 0x70 ask for all three dimension checks. The result is 1 although three errors are
  // reported, so it is a failure flag and not a count.
  EXPECT_EQ(Check_Plate(&p, list.file, 0, 0x70, "Blech 1: "), 1);
  const std::string text = list.Text();
  const size_t t = text.find("Blech 1: Blechdicke t = 0.5 mm < 1 mm  ");
  // The umlaut is the single byte 0x84 in the list text; a UTF-8 letter in the expected string
  // would not be found.
  const size_t l = text.find("Blech 1: Blechl\x84nge l = 0.0 mm < 1 mm  ");
  const size_t b = text.find("Blech 1: Blechbreite b = 0.0 mm < 1 mm  ");
  ASSERT_NE(t, std::string::npos);
  ASSERT_NE(l, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  // The order reported is thickness, length, breadth, which is not the order of the arguments of
  // S_Plate.
  EXPECT_LT(t, l);
  EXPECT_LT(l, b);
  EXPECT_DOUBLE_EQ(p.T, 0.5);   // a geometric error changes nothing
}

// A thickness of 0.96 mm prints 1.0 like the least 1 mm: one more decimal each parts them below it,
// in the list and in the box alike.
TEST(Plate, DimensionJustBelowOneMillimetrePartsBelowIt) {
  Plate_Record p = S_Plate(0, 0.96, 100, 100);
  List_Capture list;
  // With its third argument 1, Check_Plate also raises the message box, whose text arrives here on
  // standard error. The capture has to begin before the call, and GetCapturedStderr has to end it
  // before another may start.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check_Plate(&p, list.file, 1, 0x70, "Blech 1: "), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Blech 1: Blechdicke t = 0.96 mm < 1.0 mm"), std::string::npos);
  EXPECT_NE(list.Text().find("Blech 1: Blechdicke t = 0.96 mm < 1.0 mm  "), std::string::npos) << list.Text();
}

TEST(Plate, MessageBoxesOnlyWhenAsked) {
  Plate_Record p = S_Plate(0, 10, 0, 100);
  testing::internal::CaptureStderr();
  // A null list file is accepted: the breadth error selected by 0x20 is still found and shown in
  // the box. The second call below has neither list nor box and takes a null prefix, yet returns
  // the same 1.
  EXPECT_EQ(Check_Plate(&p, nullptr, 1, 0x20, "Anschlussblech: "), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Anschlussblech: Blechbreite b = 0.0 mm < 1 mm"),
            std::string::npos);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check_Plate(&p, nullptr, 0, 0x20, nullptr), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Plate, MaterialIsUpdatedForThePlateThicknessEvenWithoutItsCheck) {
  Plate_Record p = S_Plate(2, 50, 200, 300);
  // For 50 mm the pair for plates above 40 mm applies, 335 and 470 N/mm². Flag 0x01 is not set, so
  // this shows that the update of Fy and Fu does not depend on the material check.
  EXPECT_EQ(Check_Plate(&p, nullptr, 0, 0x40, ""), 0);
  EXPECT_DOUBLE_EQ(p.Material.Fy, 335);
  EXPECT_DOUBLE_EQ(p.Material.Fu, 470);

  Plate_Record user = S_Plate(0, 10, 200, 300);
  user.Material.User_Values = 1;
  user.Material.Fy_40 = 300;
  // A tensile strength of 280 below the yield strength of 300 is the contradiction that the
  // material check has to report; the dimensions themselves are all valid.
  user.Material.Fu_40 = 280;
  EXPECT_EQ(Check_Plate(&user, nullptr, 0, 0x40, ""), 0);   // silent without flag 0x01
  EXPECT_EQ(Check_Plate(&user, nullptr, 0, 0x41, ""), 1);
}

TEST(Plate, ThicknessLimitAbove80mm) {
  Plate_Record thick = S_Plate(0, 90, 100, 100);
  testing::internal::CaptureStderr();
  // This call returns 1 and also switches the record to user values. The repeated call below
  // returns 0 only because of that switch, so the order of the two matters.
  EXPECT_EQ(Check_Plate_Thickness_Limit(&thick, "Stirnblech: ", 1), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "Stirnblech: Blechdicke t = 90.0 mm > 80 mm -> Vorgabe der Stahlparameter notwendig"),
            std::string::npos);
  EXPECT_EQ(thick.Material.User_Values, 1);
  EXPECT_EQ(Check_Plate_Thickness_Limit(&thick, "", 0), 0);   // user values: nothing to do

  // A thickness of 80.05 mm counts as 80 mm: there is no error, and T itself is set to exactly 80.
  // The check may therefore change the record it is given.
  Plate_Record near = S_Plate(0, 80.05, 100, 100);
  EXPECT_EQ(Check_Plate_Thickness_Limit(&near, "", 0), 0);
  EXPECT_DOUBLE_EQ(near.T, 80);
}

TEST(Plate, CopyAndCompare) {
  Plate_Record a = S_Plate(1, 12, 150, 300);
  Check_Plate(&a, nullptr, 0, 0, nullptr);
  Plate_Record b;
  Copy_Plate(&a, &b);
  EXPECT_EQ(Is_Plate_Equal(&a, &b), 1);
  // The two additions accumulate: a difference of 0.009 mm still counts as equal, while 0.009 +
  // 0.002 = 0.011 mm does not. The tolerance lies between these values.
  b.L += 0.009;
  EXPECT_EQ(Is_Plate_Equal(&a, &b), 1);
  b.L += 0.002;
  EXPECT_EQ(Is_Plate_Equal(&a, &b), 0);
  // Copies again to remove the length difference, so that the grade index alone decides the next
  // comparison.
  Copy_Plate(&a, &b);
  b.Material.Grade_Index = 2;
  EXPECT_EQ(Is_Plate_Equal(&a, &b), 0);
  // A null source does not leave the target as it was: its thickness goes from 12 to 0.
  Copy_Plate(nullptr, &b);
  EXPECT_DOUBLE_EQ(b.T, 0);
}

TEST(Plate, WriteReadRoundTripUpdatesForThicknessZero) {
  Plate_Record p = S_Plate(1, 50, 220, 480);
  Check_Plate(&p, nullptr, 0, 0x01, nullptr);
  // Makes sure that the record holds the 50 mm value of 255 before it is written. Only then does
  // the 275 found after reading prove that the strength was determined anew. A reader that needs
  // the value for the real thickness has to run Check_Plate afterwards.
  ASSERT_DOUBLE_EQ(p.Material.Fy, 255);
  Plate_Record back;
  Init_Plate(&back);
  // A fatal assertion inside a helper only leaves the helper; this wrapper ends the test too, so
  // that a half-read record is not compared.
  ASSERT_NO_FATAL_FAILURE(Write_And_Read_Back(Write_Plate, Read_Plate, &p, &back, 0));
  EXPECT_DOUBLE_EQ(back.T, 50);
  EXPECT_DOUBLE_EQ(back.B, 220);
  EXPECT_DOUBLE_EQ(back.L, 480);
  EXPECT_EQ(back.Material.Grade_Index, 1);
  EXPECT_DOUBLE_EQ(back.Material.Fy, 275);   // values for t = 0, not for t = 50
  EXPECT_DOUBLE_EQ(back.Material.Fu, 430);
}

// The last two values are compared only where the expected result is 0; a refused file carries
// zeros there as fillers.
struct Plate_Block_Case {
  const char* file;
  int result;
  double t, fy;
};

class Plate_Block : public testing::TestWithParam<Plate_Block_Case> {};

TEST_P(Plate_Block, ReadsOlderMaterialBlocksAndRefusesBadOnes) {
  const Plate_Block_Case& c = GetParam();
  FILE* file = std::fopen(Test_Data_Path(c.file).c_str(), "rb");
  // Has to stop the test, since Read_Plate and fclose below would otherwise get a null file.
  ASSERT_NE(file, nullptr) << c.file;
  Plate_Record p;
  Init_Plate(&p);
  EXPECT_EQ(Read_Plate(file, &p), c.result);
  std::fclose(file);
  if (c.result == 0) {
    EXPECT_DOUBLE_EQ(p.T, c.t);
    EXPECT_DOUBLE_EQ(p.Material.Fy, c.fy);
  }
}

INSTANTIATE_TEST_SUITE_P(Plate, Plate_Block,
                         testing::Values(Plate_Block_Case{"plate_material_v0.txt", 0, 20, 240},
                                         Plate_Block_Case{"plate_v1.txt", 1, 0, 0},
                                         Plate_Block_Case{"plate_short.txt", 1, 0, 0}));

TEST(Plate, PrintWithoutValuesPutsTheGradeOnTheSameLine) {
  Plate_Record p = S_Plate(0, 10, 200, 0);
  Check_Plate(&p, nullptr, 0, 0, nullptr);
  List_Capture list;
  // The bits 0x61 print thickness and breadth; 0x51 in the next test prints thickness and length.
  // The 0 after them leaves out the strength lines.
  Print_Plate(&p, list.file, 0x61, 0, "");
  const std::string text = list.Text();
  EXPECT_NE(text.find("Dicke t\xCE\\\xCEr = 10.0 mm,  Breite b\xCE\\\xCEr = 200.0 mm,  "), std::string::npos);
  EXPECT_NE(text.find("Stahlg\x81te S235\n"), std::string::npos);
  EXPECT_EQ(text.find("L\x84nge"), std::string::npos);
  EXPECT_EQ(text.find("Streckgrenze"), std::string::npos);
}

TEST(Plate, PrintWithValuesEndsTheDimensionLineFirst) {
  Plate_Record p = S_Plate(0, 10, 200, 300);
  Check_Plate(&p, nullptr, 0, 0, nullptr);
  List_Capture list;
  // The breadth is 200 mm here but stays out of the line because bit 0x20 is missing. The text "1"
  // is appended to the indices, giving t1, l1 and fy1.
  Print_Plate(&p, list.file, 0x51, 1, "1");
  const std::string text = list.Text();
  EXPECT_NE(text.find("Dicke t\xCE\\" "1\xCEr = 10.0 mm,  L\x84nge l\xCE\\" "1\xCEr = 300.0 mm\n"), std::string::npos);
  EXPECT_NE(text.find("char. Streckgrenze f\xCE\\y1\xCEr = 235.0 N/mm\xFD\n"), std::string::npos);
}

TEST(Plate, PrintWithoutValuesIsOneLineEndingWithTheGradeHead) {
  Plate_Record p = S_Plate(0, 10, 200, 0);
  Check_Plate(&p, nullptr, 0, 0, nullptr);
  List_Capture list;
  Print_Plate(&p, list.file, 0x61, 0, "");
  // One search covers the whole line, so anything printed between the breadth and the grade, a
  // line break included, fails the test.
  EXPECT_NE(list.Text().find("Dicke t\xCE\\\xCEr = 10.0 mm,  Breite b\xCE\\\xCEr = 200.0 mm,  Stahlg\x81te S235\n"),
            std::string::npos);

  List_Capture nothing;
  Print_Plate(&p, nothing.file, 0, 1, "");
  EXPECT_EQ(nothing.Text().find("Dicke"), std::string::npos);
}

TEST(Plate, WrittenBlockIsVersionZeroFollowedByTheMaterial) {
  Plate_Record p = S_Plate(0, 12, 150, 300.5);
  FILE* file = std::tmpfile();
  ASSERT_EQ(Write_Plate(file, &p), 0);
  // The bytes have to be fetched before fclose, which deletes a file made by tmpfile.
  const std::string bytes = File_Bytes(file);
  std::fclose(file);
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test. Sizes are written with six decimals in the order T, B, L; the rest of the material block
  // is left unchecked.
  EXPECT_EQ(bytes.rfind(" 0\n 12.000000 150.000000 300.500000\n 2\n 0 0 ", 0), 0u) << bytes;
  EXPECT_EQ(Write_Plate(nullptr, &p), 1);
}
