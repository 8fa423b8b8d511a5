// Component 6, flange cleat in bending, against hand calculations to EN 1993-1-8 6.2.6.6 with the
// T-stub of Table 6.2 (l_eff = 0.5 b_a) and the bending of the leg at its root.
#include <gtest/gtest.h>
#include <cmath>
#include "example_test_util.h"
#include "component/gk6_flange_cleat.h"

namespace {

class FlangeCleat : public Quiet_Example_Test {
protected:
  GK6_Flange_Cleat_Record r;
  // Angle 100 x 10 (leg 1 at the column, leg 2 at the beam), r_a = 12, b_a = 260, g_a = 12, e_1 = 40,
  // S235, M20 10.9 (preloadable: prying always), gamma_M0 = 1.0, gamma_M2 = 1.25.
  void SetUp() override
  {
    Quiet_Example_Test::SetUp();
    Init_GK6_Flange_Cleat(&r);
    r.Genormt = 0;
    r.Gamma_M0 = 1.0;
    r.Gamma_M2 = 1.25;
    r.Gamma_M7 = 1.1;
    r.T_1A = r.T_2A = 10;
    r.L_1A = 100;
    r.R_A = 12;
    r.B_A = 260;
    r.G_A = 12;
    r.E_1 = 40;
    Set_Material_Default(&r.Material);
    Set_Bolt_Defaults(&r.Bolt);
    ASSERT_EQ(Check_GK6_Flange_Cleat(&r, nullptr, 0, 0), 0);
  }
  // m = l_1a - t_2a + t_1a/2 - e_1 = 55 mm (g_a = 12 > 0.4 t_1a); l_eff = 0.5 b_a = 130 mm;
  // M_pl,Rd = 0.25 l_eff t² f_y / gamma_M0 = 763.75 kNmm; n = min(e_1, 1.25 m) = 40 mm.
  const double m = 55, n = 40, l_eff = 130;
  const double M = 0.25 * 130 * 100 * 235.0;
  const double sum_F_t = 2 * 0.9 * 1000 * 245 / 1.25;
};

TEST_F(FlangeCleat, Method2WithEw)
{
  // e_w = d_p/4 = 9.25: F_T,1 = (8n - 2 e_w) M / (2mn - e_w (m + n)) = 65.39 kN;
  // F_T,2 = (2M + n sum F_t,Rd)/(m + n) = 164.63 kN; F_T,3 = 352.8 kN.
  ASSERT_EQ(Calc_GK6_Flange_Cleat(&r, nullptr, 0), 0);
  const double e_w = 37.0 / 4;
  const double F1 = (8 * n - 2 * e_w) * M / (2 * m * n - e_w * (m + n));
  EXPECT_NEAR(F1, 65394, 1);
  EXPECT_NEAR(r.F_A_Rd, std::min({F1, (2 * M + n * sum_F_t) / (m + n), sum_F_t}), 1e-6);
  EXPECT_NEAR(r.L_Eff, l_eff, 1e-9);
}

TEST_F(FlangeCleat, Method1AndSmallGap)
{
  r.Table62_Method = 0;
  Calc_GK6_Flange_Cleat(&r, nullptr, 0);
  EXPECT_NEAR(r.F_A_Rd, 4 * M / m, 1e-6);
  // g_a = 4 <= 0.4 t_1a: m = l_1a - t_2a - 0.8 r_a - e_1 = 40.4 mm.
  r.G_A = 4;
  Calc_GK6_Flange_Cleat(&r, nullptr, 0);
  EXPECT_NEAR(r.F_A_Rd, 4 * M / 40.4, 1e-6);
}

TEST_F(FlangeCleat, RootOfTheLegGoverns)
{
  // a = l_1a - t_2a - e_1 - r_a = 38 mm; W_pl = l_eff t²/4 = 3250 mm³; F_T,f,Rd = 2 W_pl / a * f_y / gamma_M0 = 40.2 kN.
  r.Root_Check = 1;
  Component_List list;
  Calc_GK6_Flange_Cleat(&r, list.file, 1);
  EXPECT_NEAR(r.F_A_Rd, 2 * 3250.0 / 38 * 235, 1e-6);
  EXPECT_NE(list.Text().find(Cp850(" Zugtragfähigkeit F\xCE\\T,f,Rd\xCEr = 40.20 kN  (maßgebend)\n")), std::string::npos);
}

TEST_F(FlangeCleat, MissingEdgeDistanceWarns)
{
  r.E_1 = 0;
  Component_List list;
  EXPECT_EQ(Calc_GK6_Flange_Cleat(&r, list.file, 0), 1);
  EXPECT_NE(list.Text().find(Cp850("wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !")), std::string::npos);
  EXPECT_EQ(r.F_A_Rd, 0.0);
}

TEST_F(FlangeCleat, ReadBackUsesMethod2)
{
  r.Table62_Method = 0;
  r.Root_Check = 1;
  r.T_2 = 15;
  FILE *f = std::tmpfile();
  ASSERT_EQ(Write_GK6_Flange_Cleat(f, &r), 0);
  std::rewind(f);
  GK6_Flange_Cleat_Record back;
  Init_GK6_Flange_Cleat(&back);
  back.Table62_Method = 0;
  ASSERT_EQ(Read_GK6_Flange_Cleat(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(back.Table62_Method, 1);
  EXPECT_EQ(back.Root_Check, 1);
  EXPECT_EQ(back.T_2, 15.0);
  EXPECT_EQ(back.B_A, 260.0);
  EXPECT_EQ(back.Bolt.Size_Index, r.Bolt.Size_Index);
}

// The short list gives the value with its governing mode and the terms that make it (method 2,
// as above): F_T,1,Rd = (8n - 2e_w) M_pl / (2mn - e_w(m + n)) = 65.39 kN with m = 55, e_min = 40,
// e_w = d_p/4 = 9.25 mm (d_p = 37 mm, the M20 washer, named in the line: EN 1993-1-8 Table 6.2 takes
// d_w, the washer's diameter or the width across points of head or nut), n = min(e_min, 1.25m) = 40 mm, M_pl,Rd = 0.25 * 130 * 10² * 235 = 0.764 kNm,
// sum F_t,Rd = 2 * 1 * 176.40 = 352.80 kN; the other modes 164.63 and 352.80 kN.
TEST_F(FlangeCleat, PrintedResult)
{
  Component_List list;
  Calc_GK6_Flange_Cleat(&r, list.file, 0);
  const std::string text = Printed_Lines(list.Text());
  EXPECT_EQ(text.rfind(Cp850(" Tragfähigkeit eines Winkels mit Biegung\xCEr  F\xCE\\a,Rd\xCEr = 65.39 kN\n"), 0), 0u) << text;
  const char *const lines[] = {
      " Modus 1: Vollständiges Fließen des T-Stummelflanschs\n",
      " F\xCE\\T,1,Rd\xCEr = ((8\xCE/.\xCErn-2\xCE/.\xCEre\xCE\\w\xCEr)\xCE/.\xCErM\xCE\\pl,1,Rd\xCEr) / "
      "(2\xCE/.\xCErm\xCE/.\xCErn-e\xCE\\w\xCEr\xCE/.\xCEr(m+n)) = 65.39 kN\n",
      " mit m = 55.00 mm,  e\xCE\\min\xCEr = 40.00 mm,  e\xCE\\w\xCEr = d\xCE\\p\xCEr/4 = 9.25 mm  mit  d\xCE\\p\xCEr = 37.00 mm "
      "(Durchmesser der Unterlegscheibe)\n",
      " n = min(e\xCE\\min\xCEr,1.25\xCE/.\xCErm) = 40.00 mm\n",
      " M\xCE\\pl,1,Rd\xCEr = M\xCE\\pl,2,Rd\xCEr = 0.764 kNm,  \xB2" "F\xCE\\t,Rd\xCEr = 2\xCE/.\xCErn\xCE\\b\xCEr\xCE/.\xCErF\xCE\\t,Rd\xCEr = "
      "2\xCE/.\xCEr1\xCE/.\xCEr176.40 = 352.80 kN\n",
      " übrige Modi: F\xCE\\T,2,Rd\xCEr = 164.63 kN,  F\xCE\\T,3,Rd\xCEr = 352.80 kN\n"};
  for (const char *line : lines) EXPECT_NE(text.find(Cp850(line)), std::string::npos) << line << "\n" << text;
}

// The printed input hands its print option to the bolt: option 1 adds the bolt's computation
// parameters (shank diameter 20 mm of the M20), option 0 leaves them out.
TEST_F(FlangeCleat, PrintOptionReachesTheBolt)
{
  for (int option : {0, 1}) {
    Component_List list;
    Print_GK6_Flange_Cleat(&r, list.file, option);
    const std::string text = list.Text();
    EXPECT_NE(text.find("Verbindungsmittel:"), std::string::npos);
    EXPECT_EQ(text.find("Schaftdurchmesser d = 20.0 mm,") != std::string::npos, option == 1) << option << text;
  }
}

}  // namespace
