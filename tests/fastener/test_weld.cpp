// Weld record: effective length, constructive checks (EN 1993-1-8 4.3, 4.5 and the German annex),
// printed description and the data-file block with its old versions.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "base/datafile.h"
#include "base/oli_marks.h"
#include "fastener/weld.h"
#include "fastener_test_util.h"

namespace {

// Pins the weld module's results and printed wording against values worked out by hand. GoogleTest
// builds a new fixture for each test, so w starts from the module's defaults and a test changes
// just the fields it needs. Checks return 1 for a refusal and 0 otherwise; limits that merely warn
// show up in the printed text. Check_Weld may also write corrected inputs back into the record, so
// some tests read w again after the call. The annex switch and EC3_Rule_Note_Pending live outside
// the fixture and carry over from one step to the next within a test.
class WeldTest : public Quiet_Fastener_Test {
protected:
  Weld_Record w;
  void SetUp() override
  {
    Quiet_Fastener_Test::SetUp();
    Set_Weld_Defaults(&w);
  }
};

TEST_F(WeldTest, DefaultsAndCopy)
{
  EXPECT_EQ(w.Type, WELD_FILLET);
  EXPECT_DOUBLE_EQ(w.A, 4.0);
  EXPECT_DOUBLE_EQ(w.Angle, 90.0);
  EXPECT_EQ(w.Full_Length, 1);
  Weld_Record c;
  Copy_Weld(&w, &c);
  EXPECT_EQ(Compare_Weld(&w, &c), 1);
  // Compare_Weld returns 1 for equal records; a throat differing by 0.02 mm already counts as
  // different.
  c.A += 0.02;
  EXPECT_EQ(Compare_Weld(&w, &c), 0);
  // A null source resets the target: the throat becomes 0, not the default 4, while the angle goes
  // to 90.
  Copy_Weld(nullptr, &c);
  EXPECT_DOUBLE_EQ(c.Angle, 90.0);
  EXPECT_DOUBLE_EQ(c.A, 0.0);
}

TEST_F(WeldTest, EffectiveLength)
{
  w.Full_Length = 0;
  w.L_w = 100;
  w.A = 5;
  // Both weld ends are deducted by one throat each: 100 - 2 x 5 = 90.
  EXPECT_DOUBLE_EQ(Calc_Weld_Effective_Length(&w, nullptr), 90.0);
  w.Full_Length = 1;
  EXPECT_DOUBLE_EQ(Calc_Weld_Effective_Length(&w, nullptr), 100.0);
  w.L_w = 0;
  EXPECT_DOUBLE_EQ(Calc_Weld_Effective_Length(&w, nullptr), 0.0);
  // L_w is still 0 here, so the 80 comes from the hole's dimensions alone.
  w.Type = WELD_SLOT;
  w.Hole_D = 20;
  w.Hole_L = 60;
  EXPECT_DOUBLE_EQ(Calc_Weld_Effective_Length(&w, nullptr), 80.0);
}

TEST_F(WeldTest, ShortWeldsCarryNoLoad)
{
  {
    Test_List list;
    // The limit is the larger of 30 mm and 6a. With a = 3, 6a is only 18, so 30 governs and the 6a
    // wording must not appear.
    EXPECT_EQ(Check_Weld_Effective_Length(WELD_FILLET, 0, 3, 25, list.file, "", 0), 1);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Cp850("wirksame Nahtlänge l\xCE\\eff\xCEr = 25.0 mm < 30 mm  \x88  statisch nicht wirksam")),
              std::string::npos);
    EXPECT_EQ(text.find("6\xCE/.\xCEr" "a"), std::string::npos);
  }
  {
    Test_List list;
    // With a = 7, 6a = 42 governs: 35 mm would satisfy the 30 mm limit and still fails.
    EXPECT_EQ(Check_Weld_Effective_Length(WELD_FILLET, 0, 7, 35, list.file, "", 0), 1);
    const std::string text = list.Text();
    EXPECT_EQ(text.find("30 mm"), std::string::npos);
    EXPECT_NE(text.find(Cp850("= 35.0 mm < 6\xCE/.\xCEr" "a = 42.0 mm")), std::string::npos);
  }
  EXPECT_EQ(Check_Weld_Effective_Length(WELD_FILLET, 0, 4, 50, nullptr, "", 0), 0);
  EXPECT_EQ(Check_Weld_Effective_Length(WELD_BUTT, 1, 4, 10, nullptr, "", 0), 0);
}

TEST_F(WeldTest, PlateThicknesses)
{
  Test_List list;
  EXPECT_EQ(Check_Weld(&w, 3, 10, 0, 0, list.file, 0, "", 0), 1);
  EXPECT_NE(list.Text().find("Blechdicke t\xCE\\1\xCEr = 3.0 mm < 4 mm"), std::string::npos);
  EXPECT_EQ(Check_Weld(&w, 2, 10, 0, 0, nullptr, 0, "", 0), 0);
  EXPECT_EQ(Check_Weld(&w, 3, 10, 0, 1, nullptr, 0, "", 0), 0);
}

TEST_F(WeldTest, FilletThroatLimitsOfGermanAnnex)
{
  Set_NA_DE(1);
  {
    Test_List list;
    // For the 40 mm plate the limit is the flat 5 mm, not the root formula, which would give 5.82.
    // Falling short of it prints a message but leaves the return value at 0.
    EXPECT_EQ(Check_Weld(&w, 10, 40, 0, 0, list.file, 0, "", 0), 0);
    EXPECT_NE(list.Text().find("Nahtdicke a = 4.0 mm < a\xCE\\min\xCEr = 5 mm"), std::string::npos);
    EXPECT_EQ(EC3_Rule_Note_Pending, 0);
  }
  w.A = 3;
  {
    Test_List list;
    // The thicker plate counts: sqrt(16) - 0.5 = 3.5 mm, above a = 3. This case also raises the
    // pending note, unlike the one before.
    EXPECT_EQ(Check_Weld(&w, 10, 16, 0, 0, list.file, 0, "", 0), 0);
    EXPECT_NE(list.Text().find("= t\xCE\\max\xCEr\xCE/1/2\xCEr - 0.5 = 3.50 mm"), std::string::npos);
    EXPECT_EQ(EC3_Rule_Note_Pending, 1);
  }
  // a = 8 > 0.7 x 10 + 0.1: the maximum throat warns.
  w.A = 8;
  {
    Test_List list;
    Check_Weld(&w, 10, 16, 0, 0, list.file, 0, "", 0);
    EXPECT_NE(list.Text().find(" (Schweisstechnik, s. DIN 18800)"), std::string::npos);
  }
  // The throat stays at 8, so the annex switch alone makes the note disappear.
  Set_NA_DE(0);
  {
    Test_List list;
    Check_Weld(&w, 10, 16, 0, 0, list.file, 0, "", 0);
    EXPECT_EQ(list.Text().find("Schweisstechnik"), std::string::npos);
  }
  w.A = 2.5;
  // Cleared because the 3 mm case raised it; a leftover 1 would let the last expectation pass by
  // itself.
  EC3_Rule_Note_Pending = 0;
  EXPECT_EQ(Check_Weld(&w, 10, 16, 0, 0, nullptr, 0, "", 0), 0);
  EXPECT_EQ(EC3_Rule_Note_Pending, 1);
}

TEST_F(WeldTest, PartialPenetrationButtWeld)
{
  w.Type = WELD_BUTT;
  w.Full_Penetration = 0;
  w.A = 8;   // two welds: (20 - max(4, 3)) / 2 = 8
  // The fourth argument selects the joint: 0 for two welds sharing the plate thickness, 1 for a
  // single weld.
  EXPECT_EQ(Check_Weld(&w, 30, 20, 0, 0, nullptr, 0, "", 0), 0);
  w.A = 8.1;
  EXPECT_EQ(Check_Weld(&w, 30, 20, 0, 0, nullptr, 0, "", 0), 1);
  w.A = 16;  // one weld: 20 - 0.2 x 20
  EXPECT_EQ(Check_Weld(&w, 30, 20, 1, 0, nullptr, 0, "", 0), 0);
  w.A = 16.1;
  EXPECT_EQ(Check_Weld(&w, 30, 20, 1, 0, nullptr, 0, "", 0), 1);
  // Parts in line: limited by t1 alone, no division by zero.
  w.Angle = 0;
  w.A = 6;   // (15 - 3) / 2
  // The 20 mm plate would allow 8 mm, so refusing 6.1 below shows that the 15 mm part governs.
  EXPECT_EQ(Check_Weld(&w, 15, 20, 0, 0, nullptr, 0, "", 0), 0);
  w.A = 6.1;
  EXPECT_EQ(Check_Weld(&w, 15, 20, 0, 0, nullptr, 0, "", 0), 1);
  // A butt weld keeps angle 0 as a valid input, whereas a fillet weld has it replaced by 90.
  EXPECT_DOUBLE_EQ(w.Angle, 0.0);
}

TEST_F(WeldTest, SlotAndPlugHoles)
{
  w.Type = WELD_SLOT;
  w.Hole_D = 20;
  w.Hole_L = 20;
  w.Angle = 45;
  // A slot as long as it is wide is refused, yet the angle has been set to 90 all the same.
  EXPECT_EQ(Check_Weld(&w, 10, 10, 0, 0, nullptr, 0, "", 0), 1);
  EXPECT_DOUBLE_EQ(w.Angle, 90.0);
  w.Type = WELD_PLUG;
  w.Hole_L = 0;
  EXPECT_EQ(Check_Weld(&w, 10, 10, 0, 0, nullptr, 0, "", 0), 0);
  // For a plug, a missing hole length is filled in from the diameter.
  EXPECT_DOUBLE_EQ(w.Hole_L, 20.0);
}

TEST_F(WeldTest, FilletAngleZeroCountsAsRightAngle)
{
  w.Angle = 0;
  Check_Weld(&w, 10, 10, 0, 0, nullptr, 0, "", 0);
  EXPECT_DOUBLE_EQ(w.Angle, 90.0);
}

TEST_F(WeldTest, PrintedDescription)
{
  w.L_w = 120;
  w.Angle = 60;
  w.Penetration = 2;
  w.Full_Length = 0;
  Test_List list;
  Print_Weld(&w, 0, 0, list.file, 0);
  Weld_Record b;
  Init_Weld(&b);
  b.Type = WELD_BUTT;
  b.Full_Penetration = 1;
  // Angle 0 makes the description end in "Stoß".
  b.Angle = 0;
  Print_Weld(&b, 0, 0, list.file, 0);
  const std::string text = list.Text();
  // The second angle belongs to the weld on the other side: 180 - 60 = 120.
  EXPECT_NE(text.find(Cp850("Kehlnaht, beidseitig, wirks. Nahtdicke a = 4.0 mm, Nahtlänge l\xCE\\w\xCEr = 120.0 mm, "
                            "Öffnungswinkel \xDA = 60° / 120°\n")),
            std::string::npos);
  // a' = 4 - 2 cos 30°, a'' = 4 - 2 cos 60°.
  EXPECT_NE(text.find(Cp850("Einbrandtiefe e = 2.0 mm  \x88  Nahtdicke im Kontaktpunkt a' = 2.3 mm (links),  a'' = 3.0 mm (rechts)\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850("Stumpfnaht (durchgeschweißt), Stoß\n")), std::string::npos);
}

TEST_F(WeldTest, BlockReadsBackAndOldVersions)
{
  w.L_w = 150;
  w.Penetration = 1.5;
  w.Angle = 75;
  Text_File in(Written_Bytes([&](FILE *f) { EXPECT_EQ(Write_Weld(f, &w), 0); }));
  Weld_Record r;
  Init_Weld(&r);
  EXPECT_EQ(Read_Weld(in.file, &r), 0);
  EXPECT_EQ(Compare_Weld(&w, &r), 1);

  Text_File old(" 1\n 0 5.0 0 0 0 0 90.0 200.0 1\n");
  // A stale value on purpose: version 1 carries no penetration, so the reader has to reset it to 0
  // rather than leave it.
  r.Penetration = 9;
  EXPECT_EQ(Read_Weld(old.file, &r), 0);
  EXPECT_DOUBLE_EQ(r.L_w, 200.0);
  EXPECT_DOUBLE_EQ(r.Penetration, 0.0);

  // A version above those the reader knows is refused with 1.
  Text_File newer(" 3\n 0 5.0 0 0 0 0 90.0 200.0 1 0\n");
  EXPECT_EQ(Read_Weld(newer.file, &r), 1);
}

}  // namespace
