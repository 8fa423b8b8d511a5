// Tests of the partial-factor record: refresh from the active EN 1993 and EN 1999 blocks,
// engineer's values kept, the nine-factor array, text block versions 0 to 2 and the print.
#include <gtest/gtest.h>

#include <string>

#include "annex/nad_active.h"
#include "annex/nad_ec3.h"
#include "annex/nad_ec9.h"
#include "material/gamma_m.h"
#include "support/oli_capture.h"
#include "round_trip.h"

namespace {

// Puts the EN recommended values (EN 1993-1-1 6.1, EN 1993-1-8 Table 2.1) into the active
// EN 1993 block, and known values into the EN 1999 block, for one test.
class Gamma_M : public testing::Test {
 protected:
  // The active annex blocks are shared by the whole process and reached by pointer, so both are
  // copied whole before anything is changed. Saving after Init_NAD_EC3 would make TearDown restore
  // the test's values instead of the earlier ones.
  void SetUp() override {
    saved_ec3 = *Get_NAD_EC3();
    saved_ec9 = *Get_NAD_EC9();
    Init_NAD_EC3(Get_NAD_EC3());
    Get_NAD_EC9()->gamma_M0 = 1.1;
    Get_NAD_EC9()->gamma_M1 = 1.15;
  }
  // GoogleTest runs this even when an ASSERT has ended the test body early, so changed factors do
  // not reach the next test.
  void TearDown() override {
    *Get_NAD_EC3() = saved_ec3;
    *Get_NAD_EC9() = saved_ec9;
  }
  NAD_EC3_Record saved_ec3;
  NAD_EC9_Record saved_ec9;
};

// Gives the eleven factors one recognisable value, so a factor that the tested function leaves
// alone still shows it afterwards. Genormt and Kind stay as Init_Gamma_M sets them.
Gamma_M_Record Filled(double value) {
  Gamma_M_Record g;
  Init_Gamma_M(&g);
  for (double* f : {&g.Gamma_M0, &g.Gamma_M1, &g.Gamma_M2, &g.Gamma_M3, &g.Gamma_M4, &g.Gamma_M5,
                    &g.Gamma_M6_Ser, &g.Gamma_M7, &g.Gamma_M3_Ser, &g.Gamma_M_Ser, &g.Gamma_M_Fi})
    *f = value;
  return g;
}

}  // namespace

TEST_F(Gamma_M, NormedSteelRecordTakesTheRecommendedValues) {
  // The recommended set contains no 9, so a factor that the refresh skipped would fail the
  // comparison.
  Gamma_M_Record g = Filled(9);
  g.Genormt = 1;
  Update_Gamma_M(&g);
  // Both arrays must keep the same order. The first nine entries follow the nine-factor array, for
  // example index 2 is Gamma_M2 and index 7 is Gamma_M7; the serviceability and fire factors come
  // last.
  const double expected[11] = {1.0, 1.0, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.0, 1.0};
  const double got[11] = {g.Gamma_M0, g.Gamma_M1,     g.Gamma_M2, g.Gamma_M3,     g.Gamma_M4, g.Gamma_M5,
                          g.Gamma_M6_Ser, g.Gamma_M7, g.Gamma_M3_Ser, g.Gamma_M_Ser, g.Gamma_M_Fi};
  for (int i = 0; i < 11; i++) EXPECT_DOUBLE_EQ(got[i], expected[i]) << i;
}

TEST_F(Gamma_M, NormedRecordFollowsAChangedSet) {
  // The block is changed before the refresh because the record holds its own copies of the
  // factors.
  Get_NAD_EC3()->ec3_1.gamma_M1 = 1.1;   // German annex value
  Get_NAD_EC3()->ec3_8.gamma_M_ser = 1.05;
  Get_NAD_EC3()->ec3_1.gamma_M_fi = 1.02;
  Gamma_M_Record g = Filled(9);
  g.Genormt = 1;
  Update_Gamma_M(&g);
  EXPECT_DOUBLE_EQ(g.Gamma_M1, 1.1);
  EXPECT_DOUBLE_EQ(g.Gamma_M_Ser, 1.05);
  EXPECT_DOUBLE_EQ(g.Gamma_M_Fi, 1.02);
  // These two getters take no record, so they have to show the changed active block directly.
  EXPECT_DOUBLE_EQ(Get_Gamma_M_Ser(), 1.05);
  EXPECT_DOUBLE_EQ(Get_Gamma_M_Fi(), 1.02);
}

TEST_F(Gamma_M, NormedAluminiumRecordChangesOnlyFourFactors) {
  Gamma_M_Record g = Filled(9);
  g.Genormt = 1;
  // Kind 2 takes Gamma_M0 and Gamma_M1 from the EN 1999 block and sets the general serviceability
  // and fire factors to 1.0. The remaining factors keep their 9.
  g.Kind = 2;
  Update_Gamma_M(&g);
  EXPECT_DOUBLE_EQ(g.Gamma_M0, 1.1);
  EXPECT_DOUBLE_EQ(g.Gamma_M1, 1.15);
  EXPECT_DOUBLE_EQ(g.Gamma_M2, 9);
  EXPECT_DOUBLE_EQ(g.Gamma_M3_Ser, 9);
  EXPECT_DOUBLE_EQ(g.Gamma_M_Ser, 1.0);
  EXPECT_DOUBLE_EQ(g.Gamma_M_Fi, 1.0);
}

TEST_F(Gamma_M, OtherKindZeroesTheNineAndEngineerValuesStay) {
  Gamma_M_Record other = Filled(9);
  other.Genormt = 1;
  // Kind 1 is neither steel (0) nor aluminium (2) here. The nine factors become 0, while
  // Gamma_M_Ser is still refreshed to 1.0.
  other.Kind = 1;
  Update_Gamma_M(&other);
  EXPECT_DOUBLE_EQ(other.Gamma_M0, 0);
  EXPECT_DOUBLE_EQ(other.Gamma_M3_Ser, 0);
  EXPECT_DOUBLE_EQ(other.Gamma_M_Ser, 1.0);

  // Genormt is left as initialised, which marks engineer's values, so the refresh must not touch
  // the 1.3.
  Gamma_M_Record own = Filled(1.3);
  Update_Gamma_M(&own);
  EXPECT_DOUBLE_EQ(own.Gamma_M0, 1.3);
  EXPECT_DOUBLE_EQ(own.Gamma_M_Fi, 1.3);
}

TEST_F(Gamma_M, ArrayOfNineFactors) {
  double gamma[9];
  for (double& g : gamma) g = 7;
  // The return value is the address of the block the factors came from, so pointers are compared
  // and not contents.
  EXPECT_EQ(Get_Gamma_M_Array(0, gamma), Get_NAD_EC3());
  EXPECT_DOUBLE_EQ(gamma[2], 1.25);   // gamma_M2
  EXPECT_DOUBLE_EQ(gamma[7], 1.1);    // gamma_M7
  // Refilling with 7 shows which entries the aluminium call writes: 0 and 1 change, entry 2 does
  // not.
  for (double& g : gamma) g = 7;
  EXPECT_EQ(Get_Gamma_M_Array(2, gamma), Get_NAD_EC9());
  EXPECT_DOUBLE_EQ(gamma[0], 1.1);
  EXPECT_DOUBLE_EQ(gamma[1], 1.15);
  EXPECT_DOUBLE_EQ(gamma[2], 7);
  // An unknown kind returns null and clears the array, so no factor of the preceding call
  // survives.
  EXPECT_EQ(Get_Gamma_M_Array(5, gamma), nullptr);
  for (double g : gamma) EXPECT_DOUBLE_EQ(g, 0);
  // Without an array the call still returns the block, so a caller may ask for the block alone.
  EXPECT_NE(Get_Gamma_M_Array(0, nullptr), nullptr);
}

TEST(Gamma_M_Record_Ops, CopyAndCompareIgnoreTheKind) {
  Gamma_M_Record a = Filled(1.1);
  a.Genormt = 1;
  a.Kind = 2;
  Gamma_M_Record b;
  Copy_Gamma_M(&a, &b);
  EXPECT_EQ(b.Kind, 2);
  // The copy does carry Kind over; only the comparison leaves it out.
  b.Kind = 0;
  EXPECT_EQ(Is_Gamma_M_Equal(&a, &b), 1);
  b.Gamma_M_Fi += 0.02;
  EXPECT_EQ(Is_Gamma_M_Equal(&a, &b), 0);
  // Makes both records identical again, so that Genormt is the only difference left.
  b = a;
  b.Genormt = 0;
  EXPECT_EQ(Is_Gamma_M_Equal(&a, &b), 0);
  EXPECT_EQ(Is_Gamma_M_Equal(&a, nullptr), 0);
}

TEST(Gamma_M_Record_Ops, WriteReadRoundTrip) {
  Gamma_M_Record g = Filled(1.0);
  g.Gamma_M2 = 1.25;
  g.Gamma_M_Ser = 1.05;
  g.Gamma_M_Fi = 1.15;
  // Starting from 3 lets a factor that is not read back break the equality.
  Gamma_M_Record back = Filled(3);
  ASSERT_NO_FATAL_FAILURE(Write_And_Read_Back(Write_Gamma_M, Read_Gamma_M, &g, &back, 0));
  EXPECT_EQ(Is_Gamma_M_Equal(&g, &back), 1);
  EXPECT_DOUBLE_EQ(back.Gamma_M_Fi, 1.15);
}

struct Gamma_Block_Case {
  const char* file;
  int result;
  double gamma_M3_ser, gamma_M_ser, gamma_M_fi;
};

class Gamma_M_Block : public testing::TestWithParam<Gamma_Block_Case> {};

// The record holds 3 beforehand, so an expected 3 means that the block's version has no such
// factor. Version 0 leaves both Gamma_M_Ser and Gamma_M_Fi at 3, version 1 only Gamma_M_Fi.
TEST_P(Gamma_M_Block, OlderVersionsKeepWhatTheyDoNotHold) {
  const Gamma_Block_Case& c = GetParam();
  FILE* file = std::fopen(Test_Data_Path(c.file).c_str(), "rb");
  ASSERT_NE(file, nullptr) << c.file;
  Gamma_M_Record g = Filled(3);
  EXPECT_EQ(Read_Gamma_M(file, &g), c.result);
  std::fclose(file);
  if (c.result == 0) {
    EXPECT_EQ(g.Genormt, 1);
    EXPECT_DOUBLE_EQ(g.Gamma_M3_Ser, c.gamma_M3_ser);
    EXPECT_DOUBLE_EQ(g.Gamma_M_Ser, c.gamma_M_ser);
    EXPECT_DOUBLE_EQ(g.Gamma_M_Fi, c.gamma_M_fi);
  }
}

// Version 3 and a block that ends too early are both refused with 1; the zeros in these two rows
// are not compared.
INSTANTIATE_TEST_SUITE_P(Gamma_M_Record_Ops, Gamma_M_Block,
                         testing::Values(Gamma_Block_Case{"gamma_v0.txt", 0, 1.1, 3, 3},
                                         Gamma_Block_Case{"gamma_v1.txt", 0, 1.1, 1.05, 3},
                                         Gamma_Block_Case{"gamma_v3.txt", 1, 0, 0, 0},
                                         Gamma_Block_Case{"gamma_short.txt", 1, 0, 0, 0}));

TEST(Gamma_M_Record_Ops, PrintAllButGammaM5WithFlagsZero) {
  Gamma_M_Record g = Filled(1.0);
  g.Genormt = 1;
  g.Gamma_M2 = 1.25;
  List_Capture list;
  Print_Gamma_M(&g, list.file, 0);
  const std::string text = list.Text();
  int lines = 0;
  // Counts the symbol that precedes each factor's number. Eleven factors less Gamma_M5 give 10
  // lines.
  for (size_t at = text.find("\xC0\xCE\\M"); at != std::string::npos; at = text.find("\xC0\xCE\\M", at + 1))
    lines++;
  EXPECT_EQ(lines, 10);
  EXPECT_EQ(text.find("Hohlprofil"), std::string::npos);
  EXPECT_EQ(text.find("unabh"), std::string::npos);
  EXPECT_NE(text.find("Blechen auf Lochleibung \xC0\xCE\\M2\xCEr = 1.25\n"), std::string::npos);
  EXPECT_LT(text.find("M3,ser"), text.find("M4\xCEr"));   // gamma_M3,ser is printed before gamma_M4
}

TEST(Gamma_M_Record_Ops, PrintOnlyTheMaskedFactors) {
  Gamma_M_Record g = Filled(1.0);
  List_Capture list;
  // Gamma_M5 is printed only when its bit is asked for, and this mask selects no other factor
  // checked here.
  Print_Gamma_M(&g, list.file, 0x1000);
  const std::string text = list.Text();
  EXPECT_NE(text.find("\xCESSicherheitsbeiwerte unabh\x84ngig von den Vorgaben des Eurocodes\n"), std::string::npos);
  EXPECT_NE(text.find("Hohlprofilverbindungen \xC0\xCE\\M5\xCEr = 1.00\n"), std::string::npos);
  EXPECT_EQ(text.find("M0\xCEr"), std::string::npos);

  List_Capture bolts;
  // A factor is printed when the flags share a bit with its mask: 0x154 & 0x10 and 0x73 & 0x10 are
  // both nonzero.
  Print_Gamma_M(&g, bolts.file, 0x10);   // one bit of gamma_M0 (0x154) and of gamma_M2 (0x73)
  const std::string both = bolts.Text();
  EXPECT_NE(both.find("M0\xCEr"), std::string::npos);
  EXPECT_NE(both.find("M2\xCEr"), std::string::npos);
  EXPECT_EQ(both.find("M1\xCEr"), std::string::npos);
}

TEST(Gamma_M_Record_Ops, WrittenBlockIsVersionTwoWithElevenFactors) {
  Gamma_M_Record g = Filled(1.0);
  g.Genormt = 1;
  g.Gamma_M2 = 1.25;
  g.Gamma_M_Fi = 1.1;
  g.Kind = 2;   // not written
  FILE* file = std::tmpfile();
  ASSERT_EQ(Write_Gamma_M(file, &g), 0);
  // Compares the exact bytes: version, Genormt, then the eleven factors, with 1.25 third and the
  // fire factor last. A changed spacing or order fails here.
  EXPECT_EQ(File_Bytes(file),
            " 2\n 1\n 1.000000 1.000000 1.250000 1.000000 1.000000 1.000000 1.000000 1.000000"
            " 1.000000 1.000000 1.100000\n");
  std::fclose(file);
}

TEST(Gamma_M_Record_Ops, EngineerValuesPrintTheSmallPrintLineFirst) {
  Gamma_M_Record g = Filled(1.2);
  List_Capture list;
  Print_Gamma_M(&g, list.file, 0);
  const std::string text = list.Text();
  const size_t note = text.find("Sicherheitsbeiwerte unabh\x84ngig");
  ASSERT_NE(note, std::string::npos);
  EXPECT_LT(note, text.find("Querschnitten \xC0\xCE\\M0\xCEr = 1.20\n"));
}
