// Fastener record: the evaluating check (tables, German-annex rules, stainless limits, effective class and
// size), the quiet run, and the data-file block read back and in its old versions.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "base/datafile.h"
#include "fastener/bolt.h"
#include "fastener/bolt_tables.h"
#include "fastener_test_util.h"

namespace {

// Runs the evaluating check on hand-filled fastener records and reads the derived values back from
// the same record, since Check_Bolt writes its tables, corrections and effective indices into its
// input. The fixture starts from the default bolt; most tests overwrite it through Make, set
// further fields and then call the check, whose return is 0 for accepted and 1 for refused.
// Messages are read from a Test_List. The German annex and Refresh_Mode are global switches that
// the base fixture resets around each test. The last two tests pass the record through the
// data-file block.
class BoltCheck : public Quiet_Fastener_Test {
protected:
  Bolt_Record b;
  void SetUp() override
  {
    Quiet_Fastener_Test::SetUp();
    Set_Bolt_Defaults(&b);
  }
  // Init_Bolt clears what an earlier check left in the record, so extra flags such as Fitted or
  // Countersunk have to be set after this call.
  void Make(int kind, int size, int cls, int hv)
  {
    Init_Bolt(&b);
    b.Kind = kind;
    b.Size_Index = size;
    b.Class_Index = cls;
    b.HV = hv;
  }
};

TEST_F(BoltCheck, DefaultsAreM20Class109Hv)
{
  // Both indices are 6 but point into different tables: size 6 is M20, class 6 is 10.9.
  EXPECT_EQ(b.Size_Index, 6);
  EXPECT_EQ(b.Class_Index, 6);
  EXPECT_DOUBLE_EQ(b.A, 100.0 * M_PI);
  EXPECT_DOUBLE_EQ(b.A_s, 245.0);
  EXPECT_EQ(b.Controlled_Preload, 0);
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(b.E, 35.03);
  EXPECT_EQ(b.Preloadable, 1);
}

TEST_F(BoltCheck, M16Class88WithAndWithoutHvSet)
{
  Make(BOLT_KIND_BOLT, 5, 5, 0);
  // The wish for a controlled preload is dropped without an error: an 8.8 bolt without the HV set
  // is not preloadable, so the check clears the flag and still returns 0.
  b.Controlled_Preload = 1;
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(b.D, 16);
  EXPECT_DOUBLE_EQ(b.Delta_D, 2);
  EXPECT_DOUBLE_EQ(b.A_s, 157);
  EXPECT_DOUBLE_EQ(b.S, 24);
  EXPECT_DOUBLE_EQ(b.T_K, 10);
  EXPECT_DOUBLE_EQ(b.T_M, 15.9);
  EXPECT_EQ(b.Washers, 1);
  EXPECT_EQ(b.Preloadable, 0);
  EXPECT_EQ(b.Controlled_Preload, 0);
  EXPECT_DOUBLE_EQ(b.F_yb, 640);
  EXPECT_DOUBLE_EQ(b.F_ub, 800);

  Make(BOLT_KIND_BOLT, 5, 5, 1);
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(b.S, 27);
  EXPECT_DOUBLE_EQ(b.T_M, 13);
  EXPECT_EQ(b.Preloadable, 1);
  EXPECT_EQ(b.Washers, 2);
}

TEST_F(BoltCheck, FittedBoltGetsShankPlusOneAndNoClearance)
{
  Make(BOLT_KIND_BOLT, 6, 5, 0);
  b.Fitted = 1;
  // Hole type 2 is set on purpose: a fitted bolt has no clearance, so the check must put the type
  // back to 0. The diameter becomes 20 + 1 = 21 mm, and the area follows it, not the nominal 20
  // mm.
  b.Hole_Type = 2;
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(b.D, 21);
  EXPECT_DOUBLE_EQ(b.Delta_D, 0);
  EXPECT_EQ(b.Hole_Type, 0);
  EXPECT_NEAR(b.A, M_PI / 4 * 21 * 21, 1e-9);
}

TEST_F(BoltCheck, CountersunkBoltCannotBePreloaded)
{
  Make(BOLT_KIND_BOLT, 6, 6, 1);
  // The countersunk head wins over the HV set requested through Make; the check clears HV and only
  // remarks on it in the list.
  b.Countersunk = 1;
  Test_List list;
  EXPECT_EQ(Check_Bolt(&b, list.file, 0), 0);
  EXPECT_EQ(b.HV, 0);
  EXPECT_EQ(b.Preloadable, 0);
  EXPECT_NE(list.Text().find(Cp850("Senkschraube: Vorspannung der Schraube nicht möglich\n")), std::string::npos);
}

TEST_F(BoltCheck, InjectionBoltLimits)
{
  Make(BOLT_KIND_INJECTION, 3, 6, 0);
  // A refusal does not stop the evaluation: the diameter is still filled in, and HV becomes 1
  // although Make passed 0.
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 1);   // below M12
  EXPECT_DOUBLE_EQ(b.D, 10);
  EXPECT_EQ(b.HV, 1);
  Make(BOLT_KIND_INJECTION, 6, 0, 0);
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 1);   // class 4.6
  EXPECT_DOUBLE_EQ(b.F_ub, 400);
  EXPECT_DOUBLE_EQ(b.D, 20);
}

TEST_F(BoltCheck, GermanAnnexRefusesClasses48To68)
{
  Make(BOLT_KIND_BOLT, 6, 3, 0);
  Set_NA_DE(1);
  Test_List list;
  EXPECT_EQ(Check_Bolt(&b, list.file, 0), 1);
  EXPECT_NE(list.Text().find(Cp850("NA-DE: Schraubenklasse 5.8 nicht zugelassen \xCE{C 1 230 0 0}\xCEH!!")),
            std::string::npos);
  // The same class 5.8 bolt passes once the annex is off, which shows that the refusal comes from
  // the annex alone.
  Set_NA_DE(0);
  Make(BOLT_KIND_BOLT, 6, 3, 0);
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 0);
}

TEST_F(BoltCheck, StainlessSizeLimits)
{
  // Class index 8 is stainless FK 70 and size index 9 is M27; the next smaller size index passes
  // below.
  Make(BOLT_KIND_BOLT, 9, 8, 0);
  Test_List list;
  EXPECT_EQ(Check_Bolt(&b, list.file, 0), 1);
  EXPECT_NE(list.Text().find(Cp850("Edelstahl FK 70: Schraubengröße M27 nicht zugelassen ")), std::string::npos);
  Make(BOLT_KIND_BOLT, 8, 8, 0);
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 0);
}

TEST_F(BoltCheck, UserStrengths)
{
  Make(BOLT_KIND_BOLT, 6, 2, 0);
  b.User_Strengths = 1;
  b.F_ub = 640;
  // A yield strength 0.05 above f_ub = 640 is accepted and lowered to 640; 700, which is 60 above
  // it, is refused.
  b.F_yb = 640.05;
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(b.F_yb, 640);
  b.F_yb = 700;
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 1);
  // f_ub 900 lies as near to 8.8 as to 10.9: the earlier class wins.
  Make(BOLT_KIND_BOLT, 6, 2, 0);
  b.User_Strengths = 1;
  b.F_yb = 700;
  b.F_ub = 900;
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 0);
  EXPECT_EQ(b.Eff_Class, 5);
  EXPECT_EQ(b.Class_Index, 5);
}

TEST_F(BoltCheck, UserDimensionsMapToNearestSize)
{
  Make(BOLT_KIND_BOLT, 0, 5, 0);
  b.User_Dimensions = 1;
  b.D = 21;
  // With user dimensions the fitted flag is cleared and adds no millimetre: the diameter stays 21,
  // while the size index moves from 0 to 6 (M20) for table look-ups.
  b.Fitted = 1;
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 0);
  EXPECT_EQ(b.Eff_Size, 6);
  EXPECT_EQ(b.Size_Index, 6);
  EXPECT_EQ(b.Fitted, 0);
  EXPECT_DOUBLE_EQ(b.D, 21);
}

TEST_F(BoltCheck, RivetAndPinMaterials)
{
  Make(BOLT_KIND_RIVET, 6, 0, 0);
  // Material_Index is read by kind: index 0 gives this rivet 205/330, index 1 gives the pin below
  // 350/450.
  b.Material_Index = 0;
  b.Hole_D = 21;
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(b.Material.Fy, 205);
  EXPECT_DOUBLE_EQ(b.Material.Fu, 330);

  Make(BOLT_KIND_PIN, 6, 0, 0);
  b.Material_Index = 1;
  b.Pin_D = 30;
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(b.Material.Fy, 350);
  EXPECT_DOUBLE_EQ(b.Material.Fu, 450);
  EXPECT_DOUBLE_EQ(b.Hole_D, 30);

  Make(BOLT_KIND_RIVET, 6, 0, 0);
  // A rivet is sized by its hole, so a hole of 0 leaves it without a diameter and is refused.
  b.Hole_D = 0;
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 1);
}

TEST_F(BoltCheck, OutOfRangeIndicesKeepTheirValues)
{
  // Neither index has a table row here, so the check must leave the given numbers alone; its
  // return value is not tested.
  Make(BOLT_KIND_BOLT, 14, 12, 0);
  b.D = 18;
  b.A_s = 190;
  b.F_ub = 777;
  Check_Bolt(&b, nullptr, 0);
  EXPECT_DOUBLE_EQ(b.D, 18);
  EXPECT_DOUBLE_EQ(b.A_s, 190);
  EXPECT_DOUBLE_EQ(b.F_ub, 777);
}

// A quiet run reports into the list only; with the program awake the same error opens a message box.
TEST_F(BoltCheck, QuietRunShowsNoMessageBox)
{
  Make(BOLT_KIND_INJECTION, 3, 6, 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check_Bolt(&b, nullptr, 1), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Only Refresh_Mode differs between the two calls. The record is made anew because the first
  // check has already changed it.
  Refresh_Mode = 0;
  Make(BOLT_KIND_INJECTION, 3, 6, 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check_Bolt(&b, nullptr, 1), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("nicht zugelassen"), std::string::npos);
}

TEST_F(BoltCheck, BlockReadsBackWhatItWrote)
{
  Make(BOLT_KIND_BOLT, 8, 5, 1);
  b.Controlled_Preload = 1;
  b.Hole_Type = 1;
  b.Hole_Extra = 5;
  b.Given_Preload = 150000;
  Set_Material_Default(&b.Material);   // the block carries the material of rivets and pins
  // The check comes before writing so that the compared record already holds its corrected values.
  EXPECT_EQ(Check_Bolt(&b, nullptr, 0), 0);
  Text_File in(Written_Bytes([&](FILE *f) { EXPECT_EQ(Write_Bolt(f, &b), 0); }));
  Bolt_Record r;
  Init_Bolt(&r);
  EXPECT_EQ(Read_Bolt(in.file, &r), 0);
  EXPECT_EQ(Compare_Bolt(&b, &r), 1);
  // A change of 0.1 in one field must break the equality, otherwise the match above would prove
  // little.
  r.Hole_Extra += 0.1;
  EXPECT_EQ(Compare_Bolt(&b, &r), 0);
}

TEST_F(BoltCheck, OldBlocksAndBadFiles)
{
  const std::string path = Test_Data_Path("bolt_v0.dat");
  FILE *f = std::fopen(path.c_str(), "r");
  // The assertion ends the test before fclose could get a null stream.
  ASSERT_NE(f, nullptr);
  Init_Bolt(&b);
  EXPECT_EQ(Read_Bolt(f, &b), 0);
  std::fclose(f);
  EXPECT_EQ(b.Size_Index, 6);   // version 0 counted from M12

  const std::string newer = Test_Data_Path("bolt_v9.dat");
  f = std::fopen(newer.c_str(), "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Read_Bolt(f, &b), 1);
  std::fclose(f);
  EXPECT_EQ(Read_Bolt(nullptr, &b), 1);
  EXPECT_EQ(Write_Bolt(nullptr, &b), 1);
}

}  // namespace
