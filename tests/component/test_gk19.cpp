// Basic component 19, weld: the simplified resistance over the weld length (EN 1993-1-8 4.5.3.3,
// S235 beta_w = 0.8), both sides doubled, without a length per metre, the directional strengths,
// check only; text block and print.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "component/gk19_weld.h"
#include "component_test_util.h"
#include "support/files.h"

namespace {

// Runs the weld component through check, calculation, print, write, read and copy, and compares
// the resistances with hand-calculated values. Each test starts from the same record and changes
// only the inputs it is about. The calculating tests run the check first, then read the results
// from the record and the printed text from a temporary list.
struct Weld_Component : Quiet_Component_Test {
  GK19_Weld_Record w;
  // f_vw,d = f_u / (sqrt 3 beta_w gamma_M2) = 360 / (sqrt 3 0.8 1.25) = 207.8 N/mm².
  const double f_vw_d = 360 / (std::sqrt(3.0) * 0.8 * 1.25);
  void SetUp() override
  {
    Quiet_Component_Test::SetUp();
    Set_GK19_Weld_Defaults(&w);
    w.Genormt = 0;
    // Has to equal the 1.25 in f_vw_d, otherwise the expected resistances no longer match.
    w.Gamma_M2 = 1.25;
    w.Weld.A = 5;
    w.Weld.L_w = 100;
    w.Weld.Full_Length = 0;   // the component still takes the whole length
  }
};

TEST_F(Weld_Component, SimplifiedMethodBothSides)
{
  ASSERT_EQ(Check_GK19_Weld(&w, nullptr, 0, 0), 0);
  Component_List list;
  EXPECT_EQ(Calc_GK19_Weld(&w, list.file, 1), 0);
  EXPECT_NEAR(w.F_w_Rd, 2 * 5 * f_vw_d * 100, 1e-6);   // 207.85 kN
  EXPECT_NE(list.Text().find(" Gesamt F\xCE\\w,Rd\xCEr = 207.8 kN\n"), std::string::npos);
  w.Side = 1;
  Calc_GK19_Weld(&w, nullptr, 0);
  // Half the value above, 5 * 207.846 * 100 = 103923 N: the same record is calculated again
  // without a new check.
  EXPECT_NEAR(w.F_w_Rd, 5 * f_vw_d * 100, 1e-6);
}

TEST_F(Weld_Component, WithoutLengthPerMetre)
{
  w.Weld.L_w = 0;
  Check_GK19_Weld(&w, nullptr, 0, 0);
  Component_List list;
  EXPECT_EQ(Calc_GK19_Weld(&w, list.file, 2), 0);
  EXPECT_NEAR(w.F_w_Rd, 2 * 1000 * 5 * f_vw_d, 1e-6);   // N/m
  // The record holds N/m but the list prints kN/cm: 2078461 N/m / 100 = 20785 N/cm = 20.78 kN/cm.
  EXPECT_NE(list.Text().find(Cp850_Text("beidseitige Naht  \x88  2\xCE/.\xCEr" "F\xCE\\w,Rd\xCEr = 20.78 kN/cm\n")), std::string::npos);
}

TEST_F(Weld_Component, DirectionalMethodKeepsFwRdZero)
{
  w.Method = 1;
  Check_GK19_Weld(&w, nullptr, 0, 0);
  EXPECT_EQ(Calc_GK19_Weld(&w, nullptr, 0), 0);
  EXPECT_EQ(w.F_w_Rd, 0.0);
  EXPECT_NEAR(w.F_1w_d, 360 / (0.8 * 1.25), 1e-9);      // f_u / (beta_w gamma_M2)
  EXPECT_NEAR(w.F_2w_d, 0.9 * 360 / 1.25, 1e-9);        // 0.9 f_u / gamma_M2
}

TEST_F(Weld_Component, CheckOnlyReturnsFlagsAndNoResult)
{
  w.Check_Only = 1;
  Check_GK19_Weld(&w, nullptr, 0, 0);
  EXPECT_EQ(Calc_GK19_Weld(&w, nullptr, 0), 0);
  EXPECT_EQ(w.F_w_Rd, 0.0);
  // Cleared after the check, so the calculation itself has to report the failure through a nonzero
  // return.
  w.Gamma_M2 = 0;   // no gamma: the simplified resistance is 0
  w.Check_Only = 0;
  Component_List list;
  EXPECT_NE(Calc_GK19_Weld(&w, list.file, 0), 0);
}

TEST_F(Weld_Component, TextBlockAndCopy)
{
  w.Side = 2;
  w.Packing = 1;
  w.T_P = 4;
  w.Method = 1;
  const std::string bytes = Written_Bytes([&](FILE *f) { EXPECT_EQ(Write_GK19_Weld(f, &w), 0); });
  // rfind from position 0 is a prefix test: only the start of the block is pinned.
  EXPECT_EQ(bytes.rfind(" 3\n 1.250000 2 1 4.000000\n", 0), 0u);
  GK19_Weld_Record r;
  Init_GK19_Weld(&r);
  Text_File in(bytes);
  ASSERT_EQ(Read_GK19_Weld(in.file, &r), 0);
  EXPECT_EQ(r.Side, 2);
  EXPECT_EQ(r.Method, 1);
  EXPECT_EQ(r.Genormt, 0);
  EXPECT_DOUBLE_EQ(r.Weld.A, 5);
  EXPECT_DOUBLE_EQ(r.Plate_1.T, 13);
  EXPECT_DOUBLE_EQ(r.Plate_2.T, 20);
  // One above the 3 that is written, so the reader has to refuse it.
  Text_File newer(" 4\n");
  EXPECT_EQ(Read_GK19_Weld(newer.file, &r), 1);
  // Made nonzero so that the 0 in the copy proves the result is dropped while inputs such as T_P
  // are kept.
  w.F_w_Rd = 5;
  GK19_Weld_Record c;
  Copy_GK19_Weld(&w, &c);
  EXPECT_EQ(c.F_w_Rd, 0.0);
  EXPECT_DOUBLE_EQ(c.T_P, 4);
}

TEST_F(Weld_Component, PrintIsPinned)
{
  w.Side = 1;
  Component_List list;
  // Printed without a check or calculation before it, so the text depends on the inputs alone.
  Print_GK19_Weld(&w, list.file, 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850_Text(" wie beidseitige Schweißnaht, nur die linke Seite wird berechnet\n")), std::string::npos);
  EXPECT_NE(text.find(Cp850_Text(" Materialsicherheitsbeiwert:  \xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)\n vereinfachtes Verfahren\n")),
            std::string::npos);
}

}  // namespace
