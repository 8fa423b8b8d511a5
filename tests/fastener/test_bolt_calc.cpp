// Tension resistance, elongation length, preloads and distance check of one fastener, checked against hand
// calculations to EN 1993-1-8 Table 3.4 and 3.9, and the printed fastener.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "base/datafile.h"
#include "fastener/bolt.h"
#include "fastener/bolt_calc.h"
#include "fastener_test_util.h"

namespace {

// Compares the calculation functions for a single fastener with formulas written out in the tests,
// and pins the text they print. The fixture supplies a checked M20 10.9 HV bolt (f_ub = 1000, A_s
// = 245), because the functions taking a record read values that Check_Bolt has filled in; tests
// that build another fastener run the check again first. The preload functions take plain
// strengths and areas instead. A null list suppresses the output, while a Test_List collects it
// for text searches.
class BoltCalc : public Quiet_Fastener_Test {
protected:
  Bolt_Record b;
  void SetUp() override
  {
    Quiet_Fastener_Test::SetUp();
    Set_Bolt_Defaults(&b);   // M20 10.9 HV
    Check_Bolt(&b, nullptr, 0);
  }
};

TEST_F(BoltCalc, TensionResistanceByK2)
{
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&b, 0, 1.25, 0.0, nullptr, 0), 0.9 * 1000 * 245 / 1.25, 1e-6);
  // The second argument switches the factor k_2 from 0.9 to 1.0: 1000 x 245 / 1.25 = 196 000 N
  // instead of 176 400 N. A countersunk head lowers it to 0.63, which gives 123 480 N.
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&b, 1, 1.25, 0.0, nullptr, 0), 196000.0, 1e-6);
  b.Countersunk = 1;
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&b, 0, 1.25, 0.0, nullptr, 0), 0.63 * 1000 * 245 / 1.25, 1e-6);
  // A zero gamma_M2 gives a resistance of 0 rather than a division by zero.
  EXPECT_EQ(Calc_Bolt_Tension_Resistance(&b, 0, 0.0, 1.1, nullptr, 0), 0.0);
}

TEST_F(BoltCalc, DesignPreloadLimitsTensionOfControlledBolt)
{
  b.Controlled_Preload = 1;
  Test_List list;
  // Passing gamma_M7 = 1.1 brings in the design preload as an upper limit: 171 500 / 1.1 = 155 909
  // N lies below the 176 400 N of the plain tension formula and therefore governs.
  const double F = Calc_Bolt_Tension_Resistance(&b, 0, 1.25, 1.1, list.file, 1);
  EXPECT_NEAR(F, 0.7 * 1000 * 245 / 1.1, 1e-6);
  EXPECT_NE(list.Text().find(Cp850("F\xCE\\t,Rd\xCEr = F\xCE\\p,Cd\xCEr = 0.7\xCE/.\xCEr" "f\xCE\\ub\xCEr\xCE/.\xCEr"
                                   "A\xCE\\s\xCEr / \xC0\xCE\\M7\xCEr = 155.9 kN")),
            std::string::npos);
  // A given preload replaces the computed one in the limit: 100 000 / 1.1 = 90 909 N.
  b.Given_Preload = 100000;
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&b, 0, 1.25, 1.1, nullptr, 0), 100000 / 1.1, 1e-6);
}

TEST_F(BoltCalc, CharacteristicFormWithoutPartialFactor)
{
  Test_List list;
  // With gamma_M2 = 1.0 the text changes to the characteristic F_t,Rk and shows no divisor: 0.9 x
  // 1000 x 245 = 220.5 kN.
  Calc_Bolt_Tension_Resistance(&b, 0, 1.0, 0.0, list.file, 1);
  EXPECT_NE(list.Text().find(Cp850("F\xCE\\t,Rk\xCEr = (k\xCE\\2\xCEr\xCE/.\xCEr" "f\xCE\\ub\xCEr\xCE/.\xCEr" "A\xCE\\s\xCEr)"
                                   " = 220.50 kN,  k\xCE\\2\xCEr = 0.90")),
            std::string::npos);
}

TEST_F(BoltCalc, RivetTension)
{
  // Init_Bolt discards the M20 of the fixture. The rivet is calculated with 0.6, its f_u = 330 and
  // the full area of the 21 mm hole (346.4 mm²), about 54.9 kN; no stress area enters.
  Init_Bolt(&b);
  b.Kind = BOLT_KIND_RIVET;
  b.Hole_D = 21;
  b.Material_Index = 0;
  Check_Bolt(&b, nullptr, 0);
  EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&b, 0, 1.25, 0, nullptr, 0), 0.6 * 330 * (M_PI / 4 * 441) / 1.25, 1e-6);
}

TEST_F(BoltCalc, ElongationLength)
{
  // Grip length, two washers of 4 mm and half of head plus nut: 40 + 8 + 14.25 = 62.25 mm.
  EXPECT_NEAR(Calc_Bolt_Elongation_Length(&b, 40, nullptr, 0), 40 + 2 * 4 + (12.5 + 16) / 2, 1e-9);
  b.Countersunk = 1;
  // The countersunk head depth of 10 mm adds nothing to the length; one washer and half the nut
  // remain: 40 + 4 + 8 = 52 mm.
  b.T_K_S = 10;
  b.T_M_S = 0;
  b.Washers = 1;
  EXPECT_NEAR(Calc_Bolt_Elongation_Length(&b, 40, nullptr, 0), 40 + 4 + 16 / 2.0, 1e-9);
}

// F_p,C* = 0.7 x 640 x 157 = 70 336 N; at level 1 the half value carries the line of F_p,C*.
TEST_F(BoltCalc, HalfPreloadListsTheFullPreloadBelow)
{
  Test_List list;
  Calc_Bolt_Half_Preload(640, 157, list.file, 1);
  const std::string text = list.Text();
  const size_t half = text.find("0.5\xCE/.\xCEr" "F\xCE\\p,C\xCEr* = 35.2 kN\n");
  const size_t full = text.find("F\xCE\\p,C\xCEr* = 0.7\xCE/.\xCEr" "f\xCE\\yb\xCEr\xCE/.\xCEr" "A\xCE\\s\xCEr = 70.3 kN");
  // Both positions must be found before they are compared, since npos is itself a very large
  // number and would make the order check meaningless.
  ASSERT_NE(half, std::string::npos);
  ASSERT_NE(full, std::string::npos);
  EXPECT_LT(half, full);
}

TEST_F(BoltCalc, Preloads)
{
  EXPECT_NEAR(Calc_Bolt_Half_Preload(640, 157, nullptr, 0), 0.5 * 0.7 * 640 * 157, 1e-9);
  EXPECT_NEAR(Calc_Bolt_Preload_Star(640, 157, nullptr, 0), 0.7 * 640 * 157, 1e-9);
  // A factor of 0.0 here means no division, so the characteristic 171 500 N comes back; the
  // tension resistance above answers a zero gamma_M2 with 0 instead.
  EXPECT_NEAR(Calc_Bolt_Preload(1000, 245, 0.0, nullptr, 0), 171500, 1e-9);
  EXPECT_NEAR(Calc_Bolt_Preload(1000, 245, 1.1, nullptr, 0), 171500 / 1.1, 1e-9);
}

TEST_F(BoltCalc, DistanceCheck)
{
  b.Hole_Type = 0;   // d0 = 22
  {
    Test_List list;
    // A distance of 0 is not checked, here the pitch. 30 mm lies above 1.2 x 22 = 26.4 mm, and
    // with the second-last argument 0 a distance that passes leaves no line in the list.
    EXPECT_EQ(Check_Bolt_Distances(&b, 10, 30, 0, 1, 0, nullptr, list.file, 0, 0, 1), 0);
    EXPECT_EQ(list.Text().find("Randabstand"), std::string::npos);
  }
  {
    Test_List list;
    // Falling below a minimum returns 1 and is listed even with that argument at 0.
    EXPECT_EQ(Check_Bolt_Distances(&b, 10, 25, 0, 1, 0, nullptr, list.file, 0, 0, 1), 1);
    EXPECT_NE(list.Text().find(Cp850("Randabstand: \xCEte\xCE\\1\xCEr = 25.0 mm \xCE{C 1 230 0 0}\xCEH<\xCEr\xCE{C 768}"
                                     " 1.2\xCE/.\xCEr" "d\xCE\\0\xCEr = 26.4 mm  \xCE{C 1 230 0 0}\xCEH!!\xCE{C 768}\n")),
              std::string::npos);
  }
  // p_max = min(14 t, 200 mm) = 140 mm.
  EXPECT_EQ(Check_Bolt_Distances(&b, 10, 0, 250, 1, 0, nullptr, nullptr, 0, 0, 1), 2);
  // The last argument turns the maximum limits on or off: the same 250 mm pitch gives the warning
  // value 2 with it and 0 without.
  EXPECT_EQ(Check_Bolt_Distances(&b, 10, 0, 250, 1, 0, nullptr, nullptr, 0, 0, 0), 0);
  // Weathering steel: e_max = max(8 t, 125 mm).
  EXPECT_EQ(Check_Bolt_Distances(&b, 10, 126, 0, 1, 1, nullptr, nullptr, 0, 0, 1), 2);
  // With the weathering argument set, 124 mm passes below max(80, 125) = 125 mm, while 126 mm
  // above is a warning.
  EXPECT_EQ(Check_Bolt_Distances(&b, 10, 124, 0, 1, 1, nullptr, nullptr, 0, 0, 1), 0);
}

// The sign between a distance and its limit is true of the two figures printed: where they would
// print alike at 0.1 mm but lie more than 0.001 mm apart, both take the decimals that part them;
// within 0.001 mm they print alike. M20, d0 = 22 mm: e_1,min = 1.2 * 22 = 26.4 mm; t = 10 mm:
// e_1,max = 4 * 10 + 40 = 80 mm. Below the minimum by more than 0.001 mm fails (red "<" and "!!"),
// above the maximum by more than 0.001 mm is a warning (blue "!!").
TEST_F(BoltCalc, DistanceSignsAreTrueOfTheirFigures)
{
  const std::string red = "\xCE{C 1 230 0 0}", blue = "\xCE{C 1 40 140 255}", reset = "\xCE{C 768}";
  const std::string e1 = "e\xCE\\1\xCEr = ", min = "1.2\xCE/.\xCEr" "d\xCE\\0\xCEr = ", max = "4\xCE/.\xCEr" "t + 40 mm = ";
  const std::string red_less = red + "\xCEH<\xCEr" + reset, red_alert = "  " + red + "\xCEH!!" + reset,
                    blue_alert = "  " + blue + "\xCEH!!" + reset;
  // The edge distance, what Check_Bolt_Distances returns and the line after "Randabstand: " and a tab.
  const struct {
    double e;
    // 0 is accepted, 1 is below the minimum, 2 is above the maximum.
    int result;
    // Decimals are chosen for each comparison separately, so one distance can appear in two forms
    // on a line: 26.44 beside 26.40, then 26.4 beside 80.0.
    std::string line;
  } cases[] = {
      {26.44, 0, e1 + "26.44 mm > " + min + "26.40 mm,  \xCEt" + e1 + "26.4 mm < " + max + "80.0 mm\n"},
      {26.36, 1, e1 + "26.36 mm " + red_less + " " + min + "26.40 mm,  \xCEt" + e1 + "26.4 mm < " + max + "80.0 mm" +
                    red_alert + "\n"},
      {26.4004, 0, e1 + "26.4 mm = " + min + "26.4 mm,  \xCEt" + e1 + "26.4 mm < " + max + "80.0 mm\n"},
      {26.3996, 0, e1 + "26.4 mm = " + min + "26.4 mm,  \xCEt" + e1 + "26.4 mm < " + max + "80.0 mm\n"},
      {26.403, 0, e1 + "26.403 mm > " + min + "26.400 mm,  \xCEt" + e1 + "26.4 mm < " + max + "80.0 mm\n"},
      {80.04, 2, e1 + "80.0 mm > " + min + "26.4 mm,  \xCEt" + e1 + "80.04 mm > " + max + "80.00 mm" + blue_alert + "\n"},
      {80.0004, 0, e1 + "80.0 mm > " + min + "26.4 mm,  \xCEt" + e1 + "80.0 mm " + Cp850("¾") + " " + max + "80.0 mm\n"},
  };
  b.Hole_Type = 0;   // d0 = 22
  for (const auto &c : cases) {
    SCOPED_TRACE(c.e);
    Test_List list;
    // The second-last argument is 1 here, so distances that pass are listed too and their signs
    // can be tested.
    EXPECT_EQ(Check_Bolt_Distances(&b, 10, c.e, 0, 1, 0, nullptr, list.file, 0, 1, 1), c.result);
    // The expected line already consists of list bytes, so only the heading is converted.
    EXPECT_NE(list.Text().find(Cp850("Randabstand: \xCEt") + c.line), std::string::npos) << list.Text();
  }
}

TEST_F(BoltCalc, PrintedBoltIsPinned)
{
  Test_List list;
  // The second argument 1 prints the thread in the shear plane; the next test passes 0 and gets
  // the shank. The preload in the text is 0.7 x 900 x 245 = 154.4 kN, taken from f_yb and not from
  // f_ub.
  Print_Bolt(&b, 1, 0, list.file, 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850("Schraube: Festigkeitsklasse 10.9, Schraubengröße M20\n")), std::string::npos);
  EXPECT_NE(text.find(Cp850("große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft "
                            "F\xCE\\p,C\xCEr* = 0.7\xCE/.\xCEr" "f\xCE\\yb\xCEr\xCE/.\xCEr" "A\xCE\\s\xCEr = 154.4 kN)\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850("Gewinde in der Scherfuge\n")), std::string::npos);
}

TEST_F(BoltCalc, PrintedUserStrengthsRivetAndLooseningPreload)
{
  Init_Bolt(&b);
  b.Size_Index = 5;
  b.Class_Index = 0;   // 4.6: not preloadable
  Check_Bolt(&b, nullptr, 0);
  Bolt_Record r;
  Init_Bolt(&r);
  r.Kind = BOLT_KIND_RIVET;
  r.Hole_D = 21;
  Check_Bolt(&r, nullptr, 0);
  Test_List list;
  // Both fasteners are printed into one list, so the searches below run over the joined text.
  Print_Bolt(&b, 0, 0, list.file, 1);
  Print_Bolt(&r, -1, 0, list.file, 0);
  const std::string text = list.Text();
  const char *T = "\xCE/.\xCEr";
  // 0.5 x 0.7 x 240 x 157 = 13.2 kN, 0.7 x 240 x 157 = 26.4 kN.
  EXPECT_NE(text.find(Cp850(std::string("normale Schlüsselweite (zur Info: Vorspannkraft gegen Lockern 0.5") + T +
                            "F\xCE\\p,C\xCEr* = 13.2 kN\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850(std::string("  F\xCE\\p,C\xCEr* = 0.7") + T + "f\xCE\\yb\xCEr" + T +
                            "A\xCE\\s\xCEr = 26.4 kN)\n")),
            std::string::npos);
  // The literal is split after the escape A3 because the letter d is a hex digit and would be read
  // as part of it. The hole is 16 + 2 = 18 mm.
  EXPECT_NE(text.find(Cp850("Schaftdurchmesser d = 16.0 mm,  Nennlochspiel \xA3" "d = 2.0 mm  \x88  Lochdurchmesser d\xCE\\0\xCEr = 18.0 mm\n")),
            std::string::npos);
  EXPECT_NE(text.find("Schaft in der Scherfuge\n"), std::string::npos);
  EXPECT_NE(text.find("Niet: Nietwerkstoff: USt 36\n"), std::string::npos);
  EXPECT_NE(text.find("Durchmesser des Nietlochs d\xCE\\0\xCEr = 21.0 mm\n"), std::string::npos);
}

}  // namespace
