// Edge cases of the fastener and weld records: indices outside their tables, notices of old blocks outside
// a quiet run, pins and rivets in the printed input, slot and plug welds in the connection check.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "base/datafile.h"
#include "fastener/bolt_conn.h"
#include "fastener/bolt_resist.h"
#include "fastener/weld_conn.h"
#include "fastener_test_util.h"

namespace {

using QuietRun = Quiet_Fastener_Test;

// Class 9 and hole type 8 lie past the ends of their tables, where the valid hole types are 0 to
// 5. The lookup must then fall back to the least favourable entry: 0.63 x 0.2 x 171500 N / 1.25 =
// 17287 N.
TEST_F(QuietRun, SlipWithClassesOutsideTheTablesTakesTheSafeSide)
{
  Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
  Bolt_Conn_Record c;
  Init_Bolt_Conn(&c);
  Set_Bolt_Defaults(&c.Bolt);
  c.Bolt.Controlled_Preload = 1;
  c.Gamma_M = &g;
  c.Slip_Class = 9;        // smallest slip factor 0.2
  c.Bolt.Hole_Type = 8;    // smallest k_s 0.63
  EXPECT_EQ(Calc_Bolt_Conn_Slip(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.Results[BC_F_S_RD], 0.63 * 0.2 * 171500 / 1.25, 1e-6);
}

// A plain TEST has no fixture to set Refresh_Mode, so the test switches this global by hand: 0
// lets the read write its notice to stderr, 1 silences it.
TEST(OldBlocks, DoubleShearNoticeOutsideQuietRun)
{
  Refresh_Mode = 0;
  const std::string path = Test_Data_Path("bolt_conn_v0.dat");
  FILE *f = std::fopen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  Bolt_Conn_Record r;
  // GoogleTest allows one stderr capture at a time, so GetCapturedStderr must end this one before
  // the second read starts another.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_Bolt_Conn(f, &r, 1), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  std::fclose(f);
  EXPECT_NE(err.find("zweischnittigem Anschluss"), std::string::npos);
  // The same read in a quiet run stays silent.
  Refresh_Mode = 1;
  f = std::fopen(path.c_str(), "r");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_Bolt_Conn(f, &r, 1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("zweischnittigem"), std::string::npos);
  std::fclose(f);
  // Refresh_Mode is global and outlives the test, so it is put back to 0 for the tests that
  // follow.
  Refresh_Mode = 0;
}

TEST_F(QuietRun, WeldConnVersion1SetsPackingFromThickness)
{
  // Material block shared by both plates and the packing; it ends in a newline so that the next
  // block starts on its own line.
  const char *mat = " 2\n 0 0 0.0 0.0 0.8 210000.0 0.3 80769.23 1.2 235.0 360.0 215.0 360.0 215.0 360.0\n S235~~~~~~~~~~~~~~~~~~~~~\n";
  for (double t_p : {0.2, 0.05}) {
    Text_File in(Written_Bytes([&](FILE *f) {
      std::fprintf(f, " 1\n 2\n 0 4.0 0 0 0 0 90.0 100.0 1 0.0\n");
      std::fprintf(f, " 0\n 10.0 0 0\n%s 0\n 10.0 0 0\n%s 0\n %lf 0 0\n%s", mat, mat, t_p, mat);
      std::fprintf(f, " 0 0 1000.0 0.0 0.0 0.0 0 0 0 0 0 0 0 0\n");
    }));
    Weld_Conn_Record r;
    Init_Weld_Conn(&r);
    // Preset to a value the read must replace, so that the 0 expected below cannot be a leftover.
    r.Side = 2;
    EXPECT_EQ(Read_Weld_Conn(in.file, &r), 0);
    EXPECT_EQ(r.Side, 0);
    EXPECT_EQ(r.Packing, t_p > 0.1 ? 1 : 0);
    EXPECT_DOUBLE_EQ(r.N, 1000.0);
  }
}

TEST_F(QuietRun, ShortWeldBlockFails)
{
  // The weld line breaks off after four values, where the same weld block version 2 in the test
  // above has ten; the read must report this with 1.
  Text_File in(" 6\n 2\n 0 4.0 0 0\n");
  Weld_Conn_Record r;
  Init_Weld_Conn(&r);
  EXPECT_EQ(Read_Weld_Conn(in.file, &r), 1);
}

TEST_F(QuietRun, PinAndRivetInput)
{
  Bolt_Conn_Record c;
  Init_Bolt_Conn(&c);
  c.Bolt.Kind = BOLT_KIND_PIN;
  c.Bolt.Pin_D = 30;
  c.Bolt.Material_Index = 1;
  c.Bolt.Replaceable = 1;
  c.Eye_Option = 2;
  c.E1_1 = 60;
  c.E2 = 45;
  c.Forces_Given = 1;
  c.F_v_Ed = 120000;
  Set_S235_Plate(&c.Plate_1, 20);
  Set_S235_Plate(&c.Plate_2, 10);
  EXPECT_EQ(Check_Bolt_Conn(&c, nullptr, 0), 0);
  // The test never sets Shear_Planes itself; two planes are expected for a pin once the check has
  // run.
  EXPECT_EQ(c.Shear_Planes, 2);
  Test_List list;
  Print_Bolt_Conn(&c, list.file, 0);
  const std::string text = list.Text();
  // The blanks before the newline belong to the printed steel name and must stay in the expected
  // text.
  EXPECT_NE(text.find(Cp850("Bolzen, austauschbar: Bolzenwerkstoff: S235J2 + C450        \n")), std::string::npos);
  EXPECT_NE(text.find(Cp850("Geometrie:  Abstand der Bolzenachse zum Zugrand e\xCE\\1\xCEr = 60.0 mm\n")), std::string::npos);
  // For a pin, F_v_Ed is printed as the tension in the plate per pin, not as a shear force per
  // bolt.
  EXPECT_NE(text.find(Cp850("Bemessungswert der einwirkenden Zugkraft im Blech je Bolzen F\xCE\\Ed\xCEr = 120.0 kN\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850("Möglichkeit B: Geometrie ist vorgegeben\n")), std::string::npos);
}

TEST_F(QuietRun, SlotAndPlugWeldsInTheConnectionCheck)
{
  Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
  Weld_Conn_Record c;
  Init_Weld_Conn(&c);
  c.Weld.Type = WELD_SLOT;
  c.Weld.A = 5;
  c.Weld.Hole_D = 30;   // 30 < 4 x 10
  c.Weld.Hole_L = 80;
  c.Side = 0;
  c.N = 5000;
  c.Gamma_M = &g;
  Set_S235_Plate(&c.Plate_1, 10);
  Set_S235_Plate(&c.Plate_2, 10);
  {
    Test_List list;
    EXPECT_EQ(Check_Weld_Conn(&c, list.file, 0, 0), 1);
    const std::string text = list.Text();
    EXPECT_NE(text.find("Lochdurchmesser d = 30.0 mm < 4\xCE/.\xCErt = 40.0 mm"), std::string::npos);
    EXPECT_NE(text.find(Cp850("Schlitznähte können nur Schubkräfte V\xCE\\Ed\xCEr übertragen,  N\xCE\\Ed\xCEr und M\xCE\\Ed\xCEr"
                              " werden ignoriert\n")),
              std::string::npos);
    EXPECT_NE(text.find(Cp850("Fehler in den Eingabedaten")), std::string::npos);
  }
  // Side was set to 0, two welds; the check itself turns a slot weld into a single one.
  EXPECT_EQ(c.Side, 1);
  // 2 x (80 - 30) = 100 mm, so the length is computed even though the check has failed.
  EXPECT_DOUBLE_EQ(c.L_eff, 100.0);   // 2 (l - d)
  // Exactly 4 x 10 mm, so the limit itself is allowed. N is still 5000 here, which shows that an
  // ignored force gives a note but no error.
  c.Weld.Hole_D = 40;
  EXPECT_EQ(Check_Weld_Conn(&c, nullptr, 0, 0), 0);

  // Plug weld in a 12 mm plate: the plug must be exactly 12 mm thick; in a 40 mm plate at least 20 mm.
  struct Plug_Case { double t, hole, a_ok, a_short; };
  c.Weld.Type = WELD_PLUG;
  // Both holes are 8 mm wider than the plate is thick, so within each case only the weld thickness
  // decides between pass and fail.
  for (const Plug_Case& p : {Plug_Case{12, 20, 12, 11}, Plug_Case{40, 48, 20, 19.9}}) {
    SCOPED_TRACE(p.t);
    c.Plate_1.T = p.t;
    c.Weld.Hole_D = p.hole;
    c.Weld.Hole_L = p.hole;
    c.Weld.A = p.a_ok;
    EXPECT_EQ(Check_Weld_Conn(&c, nullptr, 0, 0), 0);
    c.Weld.A = p.a_short;
    EXPECT_EQ(Check_Weld_Conn(&c, nullptr, 0, 0), 1);
  }
}

TEST_F(QuietRun, SkipWeldChecksStillComputesLength)
{
  Weld_Conn_Record c;
  Init_Weld_Conn(&c);
  Set_Weld_Defaults(&c.Weld);
  c.Weld.L_w = 100;
  c.Options = WC_OPT_SKIP_WELD_CHECKS;
  Set_S235_Plate(&c.Plate_1, 2);   // would fail the thickness checks
  Set_S235_Plate(&c.Plate_2, 2);
  EXPECT_EQ(Check_Weld_Conn(&c, nullptr, 0, 0), 0);
  // The option drops the checks, not the calculation: L_eff is still derived, here as the whole
  // 100 mm of L_w.
  EXPECT_DOUBLE_EQ(c.L_eff, 100.0);
}

}  // namespace
