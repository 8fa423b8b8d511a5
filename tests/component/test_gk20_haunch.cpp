// Component 20, haunched IPE 300 in compression: the cut haunch-column after the German annex (the
// compression flange alone, plastically) and the cut haunch-beam (EN 1993-1-8 6.2.6.2 with the beam
// web in transverse compression), against hand calculations.
#include <gtest/gtest.h>
#include <cmath>
#include "example_test_util.h"
#include "annex/nad_active.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "component/gk20_haunch.h"
#include "material/profile_library.h"
#include "support/shipped_profiles.h"

namespace {

using namespace Example;

class Haunch : public Quiet_Example_Test {
protected:
  GK20_Haunch_Record r;
  int option = 0;
  // IPE 300 with a haunch: web 8, flange 150 x 12, L_v = 600, alpha_v = 15 degrees, a_v = 4; S235,
  // gamma_M0 = 1.0, gamma_M1 = 1.1, no longitudinal stress in the beam web.
  void SetUp() override
  {
    Quiet_Example_Test::SetUp();
    Use_Shipped_Profile_Table();
    option = Get_NAD_Option();
    Init_GK20_Haunch(&r);
    r.Genormt = 0;
    r.Gamma_M0 = 1.0;
    r.Gamma_M1 = 1.1;
    r.Haunch_Beam = r.Haunch_Column = 1;
    r.T_W_V = 8;
    r.B_F_V = 150;
    r.T_F_V = 12;
    r.L_V = 600;
    r.Alpha_V = 15;
    r.A_V = 4;
    r.Class = 1;
    Set_Material_Default(&r.Material);
    r.From_Profile = 1;
    ASSERT_EQ(Set_Profile_By_Name(&r.Profile, "IPE300"), 0);
    Set_Material_Default(&r.Profile.Material);
    r.Comparisons = 0;
  }
  void TearDown() override
  {
    Active_NAD.option = option;
    Quiet_Example_Test::TearDown();
  }
  const double alpha = 15 * M_PI / 180;
  // Cut haunch-beam: component 2 with the IPE 300 as column and the haunch flange cut parallel to
  // the beam flange s_s = t_fv / sin alpha as "beam flange", a_b = 0 (6.11):
  // b_eff = s_s + 5 (t_f + r) = 174.86; d_wc = 248.6; lambda_p = 0.916 > 0.72 -> rho = (lambda_p - 0.2)/lambda_p²;
  // A_vc = A - 2 b t_f + (t_w + 2r) t_f = 2568 mm²; omega = omega_1 of Table 6.3; F_c,w,Rd = omega rho b_eff t_w f_y / gamma_M1.
  double F_C_W_Rd() const
  {
    const double s_s = 12 / std::sin(alpha);
    const double b_eff = s_s + 5 * (IPE_tf + IPE_r);
    const double d_wc = IPE_h - 2 * (IPE_tf + IPE_r);
    const double lambda_p = 0.932 * std::sqrt(b_eff * d_wc * 235 / (210000 * IPE_tw * IPE_tw));
    const double rho = (lambda_p - 0.2) / (lambda_p * lambda_p);
    const double A = 2 * IPE_b * IPE_tf + (IPE_h - 2 * IPE_tf) * IPE_tw + (4 - M_PI) * IPE_r * IPE_r;
    const double A_vc = A - 2 * IPE_b * IPE_tf + (IPE_tw + 2 * IPE_r) * IPE_tf;
    const double omega = 1 / std::sqrt(1 + 1.3 * std::pow(b_eff * IPE_tw / A_vc, 2));
    return std::min(omega * b_eff * IPE_tw * 235 / 1.0, omega * rho * b_eff * IPE_tw * 235 / 1.1);
  }
};

TEST_F(Haunch, GermanAnnexFlangeAloneAndBeamWeb)
{
  Active_NAD.option = 1;
  ASSERT_EQ(Check_GK20_Haunch(&r, nullptr, 0, 0), 0);
  ASSERT_EQ(Calc_GK20_Haunch(&r, nullptr, 0), 0);
  // NA-DE: b_max = 42 t_fv epsilon = 504 > 150; W_pl = b t_fv (h - (t_fb + t_fv)/2) with h = h_b + L_v tan alpha;
  // F_c,f,Rd = W_pl f_y / (h - (t_fb + t_fv)/2) = b t_fv f_y = 423 kN; in the beam direction times cos 15 degrees.
  EXPECT_NEAR(r.F_C_F_Rd_Cos, 150 * 12 * 235 * std::cos(alpha), 0.5);
  EXPECT_NEAR(r.F_C_W_Rd, F_C_W_Rd(), 0.001 * F_C_W_Rd());
  EXPECT_NEAR(r.F_C_W_Rd, 198.3e3, 0.3e3);
  // F_c,v,Rd = min(408.6 kN, F_c,w,Rd cot 15 degrees = 740 kN).
  EXPECT_NEAR(r.F_C_V_Rd, std::min(150 * 12 * 235 * std::cos(alpha), F_C_W_Rd() / std::tan(alpha)), 0.5);
}

TEST_F(Haunch, SwitchesAndFlatHaunch)
{
  Active_NAD.option = 1;
  Check_GK20_Haunch(&r, nullptr, 0, 0);
  r.Haunch_Column = 0;
  Calc_GK20_Haunch(&r, nullptr, 0);
  EXPECT_NEAR(r.F_C_V_Rd, F_C_W_Rd() / std::tan(alpha), 0.001 * r.F_C_V_Rd);
  // alpha_v = 0: cot = 0, the haunch-beam value is not used.
  r.Haunch_Column = 1;
  r.Alpha_V = 0;
  Calc_GK20_Haunch(&r, nullptr, 0);
  EXPECT_NEAR(r.F_C_V_Rd, 150 * 12 * 235.0, 0.5);
}

TEST_F(Haunch, SlenderHaunchFlangeStops)
{
  // c = (b_fv - 2 sqrt 2 a_v - t_wv)/2 = 135.3 mm, c/t = 22.6 > 14: class 4, no cut is computed.
  r.B_F_V = 300;
  r.T_F_V = 6;
  r.F_C_V_Rd = 5;
  Check_GK20_Haunch(&r, nullptr, 0, 0);
  EXPECT_EQ(Calc_GK20_Haunch(&r, nullptr, 0), 1);
  EXPECT_EQ(r.F_C_V_Rd, 5.0);
}

TEST_F(Haunch, ComparisonsOfTheCheck)
{
  r.Comparisons = 1;
  r.T_W_V = 6;  // thinner than the beam web 7.1
  Component_List list;
  EXPECT_EQ(Check_GK20_Haunch(&r, list.file, 0, 0), 1);
  EXPECT_EQ(Printed_Lines(list.Text()),
            Cp850(" Stegblechdicke der Voute t\xCE\\wv\xCEr = 6.0 mm < Trägerstegdicke t\xCE\\wb\xCEr = 7.1 mm    "
                  "\xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768}\n"));
  r.Comparisons = 0;
  EXPECT_EQ(Check_GK20_Haunch(&r, nullptr, 0, 0), 0);
  GK20_Haunch_Record copy;
  Copy_GK20_Haunch(&r, &copy);
  EXPECT_EQ(copy.Comparisons, 1);
}

TEST_F(Haunch, WithoutGermanAnnexTheSectionCounts)
{
  Active_NAD.option = 0;
  ASSERT_EQ(Check_GK20_Haunch(&r, nullptr, 0, 0), 0);
  ASSERT_EQ(Calc_GK20_Haunch(&r, nullptr, 0), 0);
  // The whole haunched I-section (460.8 mm deep, web 7.1) in class 1 carries more than its flange alone.
  EXPECT_GT(r.F_C_F_Rd_Cos, 150 * 12 * 235 * std::cos(alpha));
  r.Class = 0;
  EXPECT_EQ(Check_GK20_Haunch(&r, nullptr, 0, 0), 1);
}

TEST_F(Haunch, RoundTripAndVersion1)
{
  r.Stiffeners = 1;
  Set_S235_Plate(&r.Stiffener, 10);
  r.C_St = 20;
  FILE *f = std::tmpfile();
  ASSERT_EQ(Write_GK20_Haunch(f, &r), 0);
  std::rewind(f);
  GK20_Haunch_Record back;
  Init_GK20_Haunch(&back);
  ASSERT_EQ(Read_GK20_Haunch(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(back.Stiffeners, 1);
  EXPECT_EQ(back.C_St, 20.0);
  EXPECT_EQ(back.Alpha_V, 15.0);
  EXPECT_EQ(back.Gamma_M1, 1.1);
  EXPECT_EQ(back.From_Profile, 1);
  EXPECT_EQ(back.Genormt, 0);
}

}  // namespace

// A failed comparison whose figures print alike at one decimal parts them on the failing side. By
// hand: a haunch web of 7.09 mm < 7.1 - 0.001 fails, both print 7.1: 7.09 < 7.10 (at least the beam
// web, so the sign is that of a minimum); a haunch angle of 45.004 > 45.001 fails, 45.0 against 45:
// 45.004 > 45.00.
TEST_F(Haunch, FailedComparisonPartsFiguresThatPrintAlike)
{
  const struct {
    const char *name;
    double t_wv, alpha;
    std::string line;
  } cases[] = {
      {"web", 7.09, 15, Cp850(" Stegblechdicke der Voute t\xCE\\wv\xCEr = 7.09 mm < Trägerstegdicke t\xCE\\wb\xCEr = 7.10 mm    ")},
      {"angle", 8, 45.004, Cp850(" Winkel zwischen Voutenflansch und Trägerflansch " SYM_ALPHA "\xCE\\v\xCEr = 45.004\xF8 > 45.00\xF8    ")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    r.Comparisons = 1;
    r.T_W_V = c.t_wv;
    r.Alpha_V = c.alpha;
    Component_List list;
    EXPECT_EQ(Check_GK20_Haunch(&r, list.file, 0, 0), 1);
    EXPECT_EQ(Printed_Lines(list.Text()), c.line + Get_OLI_Mark_Not_Ok() + "\n");
  }
}
