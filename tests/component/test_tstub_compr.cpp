// The equivalent T-stub in compression against hand calculations to EN 1993-1-8 6.2.5 (f_jd, the
// additional bearing width c, F_C,Rd) with the recommended concrete factors gamma_c = 1.5 and
// alpha_cc = 1.0 of the standard annex set, and the record's text block and failure paths.
#include <gtest/gtest.h>
#include <cmath>
#include "example_test_util.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "component/tstub_compr.h"
#include "support/verdict_lines.h"

namespace {

class TStubCompr : public Quiet_Example_Test {
protected:
  TStub_Compr_Record r;
  Gamma_M_Record g = Make_Gamma(1.0, 1.0, 1.25, 1.1);
  void SetUp() override
  {
    Quiet_Example_Test::SetUp();
    Fill_TStub_Flange();
  }
  // A T-stub flange t_p = 20 mm, b_p = 300 mm in S235 with projections c_1 = 50, c_2 = 80 and a web of 10 mm.
  void Fill_TStub_Flange()
  {
    Init_TStub_Compr(&r);
    Set_S235_Plate(&r.Plate, 20);
    r.Plate.B = 300;
    r.C_1 = 50;
    r.C_2 = 80;
    r.T_S = 10;
    r.B_S = 300;
  }
  // C20/25: f_cd = 1.0 * 20 / 1.5 = 13.33 N/mm²; f_jd = beta_j f_cd (A_c1/A_c0)^0.5 = 8.89 N/mm² (6.2.5(7));
  // c = t (f_y / (3 f_jd gamma_M0))^0.5 = 20 * 2.969 = 59.37 mm (6.5).
  const double f_jd = 2.0 / 3.0 * 20 / 1.5;
  const double c = 20 * std::sqrt(235 / (3 * f_jd));
};

TEST_F(TStubCompr, TStubFlangeOnGrout)
{
  Link_TStub_Compr(&r, 0, 0, &g);
  EXPECT_EQ(r.L_Eff, 300.0);
  EXPECT_EQ(r.B_Eff, 140.0);
  ASSERT_EQ(Calc_TStub_Compr(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.C_Max, c, 1e-9);
  // c_2 = 80 > c: b_eff = c_1 + t_s + c = 119.37 mm; l_eff = b_s = b_p = 300 (c_3 = 0); F_C,Rd = 318.3 kN.
  EXPECT_NEAR(r.B_Eff, 50 + 10 + c, 1e-9);
  EXPECT_NEAR(r.L_Eff, 300.0, 1e-9);
  EXPECT_NEAR(r.F_C_Rd, f_jd * (60 + c) * 300, 1e-6);
  EXPECT_NEAR(r.F_C_Rd, 318.3e3, 0.1e3);
}

TEST_F(TStubCompr, BasePlateAndSpreadRatio)
{
  // Base plate l_p = 400, t_s = 10, c_1 = 100: c_2 = l_p - t_s - c_1 = 290 before the limit; both limited to c.
  // A_c1/A_c0 = 16 takes sqrt = 3 (not 4); b_s = 200 < b_p = 300: c_3 = 50 (limited to c_max when larger).
  r.C_2 = 0;
  r.Plate.L = 400;
  r.C_1 = 100;
  r.B_S = 200;
  r.A_C1_A_C0 = 16;
  Link_TStub_Compr(&r, 0, 0, &g);
  Component_List list;
  ASSERT_EQ(Calc_TStub_Compr(&r, list.file, 2), 0);
  const double f_jd_3 = 2.0 / 3.0 * 20 / 1.5 * 3;
  const double c3 = 20 * std::sqrt(235 / (3 * f_jd_3));
  EXPECT_NEAR(r.C_Max, c3, 1e-9);
  EXPECT_NEAR(r.B_Eff, c3 + 10 + c3, 1e-9);
  EXPECT_NEAR(r.L_Eff, 200 + 2 * std::min(50.0, c3), 1e-9);
  EXPECT_NEAR(r.F_C_Rd, f_jd_3 * r.B_Eff * r.L_Eff, 1e-6);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850("  mit (A\xCE\\c1\xCEr/A\xCE\\c0\xCEr)\xCE/1/2\xCEr = 4.000 > 3  \x88  (A\xCE\\c1\xCEr/A\xCE\\c0\xCEr)\xCE/1/2\xCEr = 3\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850(" c\xCE\\2\xCEr = l\xCE\\p\xCEr - t\xCE\\s\xCEr - c\xCE\\1\xCEr = 290.0 mm")), std::string::npos);
}

// F_C,Rd = f_jd (c_1 + t_s + c) b_p = 8.8889 x 119.3718 x 300 = 318.32 kN. A load 0.3 N above it
// prints like it (318.32 kN each, the load then with two decimals as well): U = 1.0000009 lies
// within a millionth of 1, counts as 1 and passes. A load 0.06 % above it, 318.51 kN, prints
// 318.5 kN above 318.32 kN (318.5 / 318.32 = 1.00057): U = 1.0006, whose figure is the smallest
// above 1, 1.001, and fails. 0.2 % above: 1.002.
TEST_F(TStubCompr, ProofAndUtilisation)
{
  Link_TStub_Compr(&r, 0, 1, &g);
  const double F_C_Rd = f_jd * (60 + c) * 300;
  EXPECT_NEAR(F_C_Rd, 318.32e3, 5);
  r.F_C_Ed = F_C_Rd + 0.3;
  Component_List list;
  EXPECT_EQ(Calc_TStub_Compr(&r, list.file, 1), 0);
  EXPECT_EQ(r.U, 1.0);
  EXPECT_NE(list.Text().find("F\xCE\\C,Ed\xCEr = 318.32 kN  \xF3  F\xCE\\C,Rd\xCEr = 318.32 kN"), std::string::npos) << list.Text();
  r.F_C_Ed = 1.0006 * F_C_Rd;
  Component_List above;
  EXPECT_EQ(Calc_TStub_Compr(&r, above.file, 1), 1);
  EXPECT_NEAR(r.U, 1.0006, 1e-12);
  EXPECT_NE(above.Text().find("F\xCE\\C,Ed\xCEr = 318.5 kN  >  F\xCE\\C,Rd\xCEr = 318.32 kN  \x88  Ausnutzung U = 1.001  >  1  " +
                              std::string(Get_OLI_Mark_Not_Ok())),
            std::string::npos)
      << above.Text();
  r.F_C_Ed = 1.002 * F_C_Rd;
  EXPECT_EQ(Calc_TStub_Compr(&r, nullptr, 1), 1);
  EXPECT_NEAR(r.U, 1.002, 1e-9);
}

// Without a bearing strength (beta_j = 0, which no input check refuses) F_C,Rd is 0: a design
// force of 100 kN against it fails with the utilisation of a resistance of nothing, red, with the
// failure bit and the closing "not ensured", whatever the tolerance.
TEST_F(TStubCompr, ALoadAgainstNoResistanceFails)
{
  for (double tolerance : {0.0, 10.0}) {
    SCOPED_TRACE(testing::Message() << tolerance << " %");
    const Utilisation_Tolerance_Scope run(tolerance);
    Fill_TStub_Flange();
    r.Beta_J = 0;
    r.F_C_Ed = 100e3;
    Link_TStub_Compr(&r, 0, 1, &g);
    EXPECT_EQ(Check_TStub_Compr(&r, nullptr, 0, 0), 0);
    Component_List list;
    EXPECT_EQ(Calc_TStub_Compr(&r, list.file, 1), 1);
    EXPECT_EQ(r.F_C_Rd, 0.0);
    EXPECT_EQ(r.U, U_NO_RESISTANCE);
    EXPECT_TRUE(r.Status & 2);
    const std::string text = list.Text();
    EXPECT_NE(text.find("F\xCE\\C,Ed\xCEr = 100.0 kN  >  F\xCE\\C,Rd\xCEr = 0.00 kN  \x88  Ausnutzung U = 1000.000  >  1  " +
                        std::string(Get_OLI_Mark_Not_Ok())),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(Cp850("Nachweis wird nicht geführt")), std::string::npos) << text;
    EXPECT_NE(text.find(Cp850("Tragfähigkeit nicht gewährleistet !!")), std::string::npos) << text;
  }
}

TEST_F(TStubCompr, UnlinkedOrWeakInputIsAnInputError)
{
  // Without its owner the record has no gamma_M0: an input error, not a crash.
  EXPECT_EQ(Calc_TStub_Compr(&r, nullptr, 0), 1);
  EXPECT_EQ(r.U, -1.0);
  Link_TStub_Compr(&r, 0, 0, &g);
  r.F_Ck = 4;
  EXPECT_EQ(Check_TStub_Compr(&r, nullptr, 0, 0), 1);
  EXPECT_EQ(Calc_TStub_Compr(&r, nullptr, 0), 1);
  // beta_j = 0: no bearing strength, no resistance; never an infinite spread width.
  r.F_Ck = 20;
  r.Beta_J = 0;
  Calc_TStub_Compr(&r, nullptr, 0);
  EXPECT_EQ(r.C_Max, 0.0);
  EXPECT_EQ(r.F_C_Rd, 0.0);
}

TEST_F(TStubCompr, VerdictOnlyWithADesignForce)
{
  // The closing lines (maximum utilisation and the verdict) belong to the proof F_C,Ed <= F_C,Rd:
  // without the load switch the resistance alone is printed, with it the verdict follows.
  struct Case {
    int load_switch;
    double F_C_Ed;
    bool verdict;
  };
  const Case cases[] = {{0, 0.0, false}, {0, 100e3, false}, {1, 100e3, true}, {1, 0.0, true}};
  for (const Case &k : cases) {
    Fill_TStub_Flange();
    r.F_C_Ed = k.F_C_Ed;
    Link_TStub_Compr(&r, 0, k.load_switch, &g);
    Component_List list;
    EXPECT_EQ(Calc_TStub_Compr(&r, list.file, 1), 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Cp850("Drucktragfähigkeit des T-Stummelflanschs")), std::string::npos);
    EXPECT_EQ(text.find(Cp850("Nachweis erbracht")) != std::string::npos, k.verdict) << k.load_switch << " " << k.F_C_Ed;
  }
  // An input error without the load switch ends with the error line, no verdict either.
  r.F_Ck = 4;
  Link_TStub_Compr(&r, 0, 0, &g);
  Component_List list;
  EXPECT_EQ(Calc_TStub_Compr(&r, list.file, 1), 1);
  EXPECT_EQ(list.Text().find(Cp850("Tragfähigkeit nicht gewährleistet")), std::string::npos);
}

TEST_F(TStubCompr, BasePlateReportsEveryGeometryFault)
{
  // A projection c_1 below 1 mm and a column plate wider than the base plate are two faults: both
  // are reported.
  r.C_2 = 0;
  r.Plate.L = 400;
  r.C_1 = 0.5;
  r.B_S = 320;
  Component_List list;
  EXPECT_EQ(Check_TStub_Compr(&r, list.file, 0, 0), 1);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850("Fehler in den Geometriedaten")), std::string::npos);
  EXPECT_NE(text.find(Cp850("Breite des Stützenblechs > Breite der Fußplatte")), std::string::npos);
}

TEST_F(TStubCompr, TextBlock)
{
  FILE *f = std::tmpfile();
  ASSERT_EQ(Write_TStub_Compr(f, &r), 0);
  std::rewind(f);
  TStub_Compr_Record back;
  Init_TStub_Compr(&back);
  ASSERT_EQ(Read_TStub_Compr(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(back.C_2, 80.0);
  EXPECT_EQ(back.B_S, 300.0);
  EXPECT_NEAR(back.Beta_J, 2.0 / 3.0, 1e-6);
  // Version 0: b_s = b_p and l_p = t_s + c_1 + c_2.
  FILE *old = std::tmpfile();
  std::fputs(" 0\n", old);
  Write_Plate(old, &r.Plate);
  std::fputs(" 0.666667 1 20 0 50 80 10\n", old);
  std::rewind(old);
  ASSERT_EQ(Read_TStub_Compr(old, &back), 0);
  std::fclose(old);
  EXPECT_EQ(back.B_S, 300.0);
  EXPECT_EQ(back.Plate.L, 140.0);
}

}  // namespace

namespace {

// The proof F_C,Ed <= F_C,Rd and the closing verdict ask the rule of the final result: with a
// lent tolerance of 1 %, F_C,Ed = 1.006 F_C,Rd (F_C,Rd = f_jd (c_1 + t_s + c) l_eff = 318.3 kN as
// above) is "ok  (1% Toleranz)" and "Nachweis erbracht", no failure; 1.02 F_C,Rd, and 1.006 F_C,Rd
// without a tolerance, are "nicht ok !!" with "Tragfähigkeit nicht gewährleistet !!".
TEST_F(TStubCompr, ProofWithinTheLentTolerance)
{
  Link_TStub_Compr(&r, 0, 1, &g);
  const double F_C_Rd = f_jd * (60 + c) * 300;
  for (const Tolerance_Case &k : Tolerance_Cases) {
    SCOPED_TRACE(testing::Message() << k.U << " with " << k.tolerance << " %");
    const Utilisation_Tolerance_Scope run(k.tolerance);
    r.F_C_Ed = k.U * F_C_Rd;
    Component_List list;
    EXPECT_EQ(Calc_TStub_Compr(&r, list.file, 1), k.carried ? 0 : 1);
    EXPECT_NEAR(r.U, k.U, 1e-9);
    const std::string text = list.Text();
    EXPECT_EQ(Lines_From(text, Utilisation_Key(k.U)).size(), 2u) << text;   // the proof and the maximum
    EXPECT_TRUE(Every_Line_Judges(text, k)) << text;
    EXPECT_EQ(text.find(Cp850("Tragfähigkeit nicht gewährleistet !!")) == std::string::npos, k.carried) << text;
  }
}

}  // namespace

// A projection cut to c_max whose figure prints like c_max parts from it on the side that is cut.
// By hand: c_max = c = 20 (235 / (3 x 8.8889))^0.5 = 59.3718 mm; c_1 = 59.40 > 59.3728 is cut, both
// print 59.4: 59.40 > 59.37, and the cut projection takes the limit's decimals. c_1 = 59.372 is kept
// (not above c_max + 0.001): it prints like c_max, with the sign of a projection within it.
TEST_F(TStubCompr, CutProjectionPartsFromALimitThatPrintsAlike)
{
  const struct {
    double c_1;
    std::string line;
  } cases[] = {
      {59.40, Cp850(" c\xCE\\1\xCEr = 59.40 mm  >  c\xCE\\max\xCEr  \x88  c\xCE\\1\xCEr = 59.37 mm\n")},
      {59.372, Cp850(" c\xCE\\1\xCEr = 59.4 mm  \xF3  c\xCE\\max\xCEr  ") + Get_OLI_Mark_Ok() + "\n"},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.c_1);
    r.C_1 = k.c_1;
    Link_TStub_Compr(&r, 0, 0, &g);
    Component_List list;
    Calc_TStub_Compr(&r, list.file, 1);
    EXPECT_NE(Printed_Lines(list.Text()).find(k.line), std::string::npos) << list.Text();
  }
}
