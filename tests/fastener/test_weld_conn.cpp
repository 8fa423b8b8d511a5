// Weld connections: design strengths, throat forces, the directional and the simplified method of
// EN 1993-1-8 4.5.3 against hand calculations, plug welds, packing plates, the printed proof and the block.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "base/datafile.h"
#include "base/oli_marks.h"
#include "fastener/weld_conn.h"
#include "base/utilisation_rule.h"
#include "fastener_test_util.h"
#include "support/verdict_lines.h"

namespace {

class WeldConn : public Quiet_Fastener_Test {
protected:
  Weld_Conn_Record c;
  Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
  void SetUp() override
  {
    Quiet_Fastener_Test::SetUp();
    Set_Test_Weld_Conn(&c, &g);
  }
};

TEST_F(WeldConn, DesignStrengthsOfS235)
{
  EXPECT_NEAR(Calc_Weld_Strength_Cond1(&c.Plate_1, &c.Plate_2, 1.25, nullptr, 0), 360.0, 1e-9);
  EXPECT_NEAR(Calc_Weld_Shear_Strength(&c.Plate_1, &c.Plate_2, 1.25, nullptr, 0), 360.0 / std::sqrt(3.0), 1e-9);
  EXPECT_EQ(Calc_Weld_Strength_Cond1(&c.Plate_1, &c.Plate_2, 0.0, nullptr, 0), 0.0);
  c.Weld.A = 4;
  EXPECT_EQ(Calc_Weld_Conn_Simplified(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.F_w_Rd, 1000 * 4 * 360 / std::sqrt(3.0), 1e-6);   // N/m, 8.31 kN/cm
  EXPECT_NEAR(c.F_w_Rd * 1e-5, 8.31, 0.005);
}

TEST_F(WeldConn, LowerStrengthPlateGoverns)
{
  c.Plate_1.Material.Fu = 490;
  c.Plate_1.Material.Beta_W = 0.9;
  EXPECT_NEAR(Calc_Weld_Strength_Cond1(&c.Plate_1, &c.Plate_2, 1.25, nullptr, 0), 360 / (0.8 * 1.25), 1e-9);
  // A 50 mm plate: the German annex takes f_u up to 40 mm.
  Plate_Record thick;
  Set_S235_Plate(&thick, 50);
  thick.Material.Fu_40 = 360;
  thick.Material.Fu = 340;
  Set_NA_DE(1);
  EXPECT_NEAR(Calc_Weld_Strength_Cond1(&thick, nullptr, 1.25, nullptr, 0), 360, 1e-9);
  Set_NA_DE(0);
  EXPECT_NEAR(Calc_Weld_Strength_Cond1(&thick, nullptr, 1.25, nullptr, 0), 340, 1e-9);
}

TEST_F(WeldConn, ThroatForcesOfTwoFilletWelds)
{
  ASSERT_EQ(Check_Weld_Conn(&c, nullptr, 0, 0), 0);
  EXPECT_DOUBLE_EQ(c.L_eff, 100.0);
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.F_Sigma_Perp, 500000 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(c.F_Tau_Perp, 500000 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(c.F_Resultant, 500000, 1e-6);
}

TEST_F(WeldConn, EccentricOneSidedWeld)
{
  c.Side = 1;
  c.Options = WC_OPT_DIRECTIONAL | WC_OPT_ECCENTRIC;
  c.L_eff = 100;
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, nullptr, 0), 0);
  // dM = N t2 / 2 = 500 000 N mm; F_N = (100 000 + 500 000 / 5) / 100 = 2000 N/mm.
  EXPECT_NEAR(c.F_Sigma_Perp, 1000 * 2000 / std::sqrt(2.0), 1e-6);
  c.M_Par = 1000;   // 1 kNm: no tension at the root of the left weld
  EXPECT_EQ(Calc_Weld_Throat_Forces(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.F_Sigma_Perp, 1000 * 1000 / std::sqrt(2.0), 1e-6);
}

// One weld of a two-sided joint (side 1, no eccentricity option) takes half of N, l_eff = 100 mm:
//   N only:            F_N = (N/2) / l_eff = 50 000 / 100 = 500 N/mm = 5.00 kN/cm;
//   with M_perp 1 kNm: F_N = (N/2 + 6 M_perp / l_eff) / l_eff = (50 000 + 6 x 10^6 / 100) / 100
//                          = 1100 N/mm = 11.00 kN/cm.
// The printed formula names N_Ed/2 in both cases.
TEST_F(WeldConn, OneWeldFormulaNamesHalfTheNormalForce)
{
  c.Side = 1;
  const std::string s = OLI_Perpendicular_Sign;
  const struct { double M_perp; double F_N; std::string formula; } cases[] = {
    {0.0, 500.0, "F\xCE\\N,Ed\xCEr = (N\xCE\\Ed\xCEr/2) / l\xCE\\eff\xCEr = 5.00 kN/cm\n"},
    {1000.0, 1100.0, "F\xCE\\N,Ed\xCEr = (N\xCE\\Ed\xCEr/2 + M\xCE\\" + s + ",Ed\xCEr\xCE/.\xCEr6/l\xCE\\eff\xCEr)"
                     " / l\xCE\\eff\xCEr = 11.00 kN/cm\n"},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.F_N);
    c.M_Perp = k.M_perp;
    ASSERT_EQ(Check_Weld_Conn(&c, nullptr, 0, 0), 0);
    Test_List list;
    EXPECT_EQ(Calc_Weld_Throat_Forces(&c, list.file, 2), 0);
    EXPECT_NEAR(c.F_Sigma_Perp, 1000 * k.F_N / std::sqrt(2.0), 1e-6);
    EXPECT_NE(list.Text().find(Cp850(k.formula)), std::string::npos);
  }
}

TEST_F(WeldConn, DirectionalMethod)
{
  c.Options = WC_OPT_DIRECTIONAL;
  EXPECT_EQ(Calc_Weld_Conn(&c, nullptr, 0, 0, ""), 0);
  const double s = 500 / std::sqrt(2.0) / 5;   // sigma_perp = tau_perp = 70.71 N/mm²
  EXPECT_NEAR(c.Sigma_Perp, s, 1e-9);
  EXPECT_NEAR(c.Tau_Perp, s, 1e-9);
  EXPECT_NEAR(c.Sigma_1_w_Ed, 2 * s, 1e-9);
  EXPECT_NEAR(c.F_1w_d, 360, 1e-9);
  EXPECT_NEAR(c.F_2w_d, 0.9 * 360 / 1.25, 1e-9);
  EXPECT_NEAR(c.U_Max, 2 * s / 360, 1e-9);
}

// Line forces of one fillet weld (a = 5 mm, S235: f_1w,d = 360, f_2w,d = 259.2 N/mm²) normal to
// its axis on the throat at 45° and along it, by hand:
//   sigma_perp = tau_perp = f_perp/(a sqrt2), tau_par = f_par/a,
//   sigma_1 = (sigma_perp² + 3 (tau_perp² + tau_par²))^1/2, U = max(sigma_1/360, sigma_perp/259.2).
struct Fillet_Line_Case {
  double f_perp, f_par;               // N/mm
  double sigma_perp, tau_par, sigma_1, U;
};

class FilletLineForces : public Quiet_Fastener_Test, public ::testing::WithParamInterface<Fillet_Line_Case> {};

TEST_P(FilletLineForces, NormalForceSplitsOnTheThroatAt45Degrees)
{
  const Fillet_Line_Case &k = GetParam();
  Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
  Weld_Conn_Record c;
  Set_Test_Weld_Conn(&c, &g);
  c.Side = 1;
  c.Options = WC_OPT_DIRECTIONAL;
  Set_Fillet_Line_Forces(&c, k.f_perp, k.f_par);
  EXPECT_EQ(c.Load_Kind, 1);
  EXPECT_EQ(Calc_Weld_Conn(&c, nullptr, 0, 0, ""), 0);
  EXPECT_NEAR(c.Sigma_Perp, k.sigma_perp, 0.005);
  EXPECT_NEAR(c.Tau_Perp, k.sigma_perp, 0.005);
  EXPECT_NEAR(c.Tau_Par, k.tau_par, 0.005);
  EXPECT_NEAR(c.Sigma_1_w_Ed, k.sigma_1, 0.005);
  EXPECT_NEAR(c.U_Max, k.U, 0.0005);
}

// 500/(5 sqrt2) = 70.71, sigma_1 = 2 * 70.71; 300/5 = 60, sigma_1 = sqrt3 * 60 = 103.92;
// 400/(5 sqrt2) = 56.57 and 200/5 = 40: sigma_1 = (3200 + 3 (3200 + 1600))^1/2 = 132.66.
INSTANTIATE_TEST_SUITE_P(Hand, FilletLineForces,
                         ::testing::Values(Fillet_Line_Case{500, 0, 70.71, 0, 141.42, 0.393},
                                           Fillet_Line_Case{0, 300, 0, 60, 103.92, 0.289},
                                           Fillet_Line_Case{400, 200, 56.57, 40, 132.66, 0.3685}));

TEST_F(WeldConn, PrintedDirectionalProofIsPinned)
{
  c.Options = WC_OPT_DIRECTIONAL;
  Test_List list;
  EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, "w"), 0);
  const std::string text = list.Text();
  const std::string ok = Get_OLI_Mark_Ok();
  // sigma_perp = tau_perp = 500 / sqrt 2 / 5 = 70.71 N/mm², sigma_1 = 141.42 N/mm², f_2w,d = 0.9 x 360 / 1.25.
  EXPECT_NE(text.find(Cp850("\xCC\xCE\\1,w,Ed\xCEr = 141.42 N/mm²  <  f\xCE\\1w,d\xCEr = 360.00 N/mm²  \x88  "
                            "U\xCE\\w\xCEr = 0.393  <  1  " + ok + "\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850("\xCC\xCE\\2,w,Ed\xCEr = 70.71 N/mm²  <  f\xCE\\2w,d\xCEr = 259.20 N/mm²  \x88  "
                            "U\xCE\\w\xCEr = 0.273  <  1  " + ok + "\n")),
            std::string::npos);
}

TEST_F(WeldConn, DirectionalMethodWithGivenStresses)
{
  c.Options = WC_OPT_DIRECTIONAL;
  c.Load_Kind = 2;
  c.Sigma_Perp = -50;
  EXPECT_EQ(Calc_Weld_Conn(&c, nullptr, 0, 0, ""), 0);
  EXPECT_NEAR(c.Sigma_1_w_Ed, 50, 1e-9);
  EXPECT_NEAR(c.Sigma_2_w_Ed, 50, 1e-9);
}

TEST_F(WeldConn, SimplifiedMethod)
{
  EXPECT_EQ(Calc_Weld_Conn(&c, nullptr, 0, 0, ""), 0);
  EXPECT_NEAR(c.F_w_Ed, 500000, 1e-6);
  EXPECT_NEAR(c.F_w_Rd, 1000 * 5 * 360 / std::sqrt(3.0), 1e-6);
  EXPECT_NEAR(c.U_Max, 500000 / (1000 * 5 * 360 / std::sqrt(3.0)), 1e-9);
}

TEST_F(WeldConn, UtilisationJustAboveOneCountsAsOne)
{
  c.Load_Kind = 1;
  const double F_w_Rd = 1000 * 5 * 360 / std::sqrt(3.0);
  // F_w,Rd = 1039230.5 N/m = 10.39 kN/cm; 0.5 N/m above it (U = 1.0000005, within a millionth) the
  // load prints like it: U counts as 1. 10 N/m above it (U = 1.0000096) is an excess and fails.
  // 0.06 % above it, 10.40 kN/cm, the load prints above its resistance: U = 1.0006, figure 1.001
  // (10.40 / 10.39 = 1.00096), failing.
  c.F_w_Ed = F_w_Rd + 0.5;
  {
    Test_List list;
    EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, "w"), 0);
    EXPECT_DOUBLE_EQ(c.U_Max, 1.0);
    const std::string text = list.Text();
    EXPECT_NE(text.find("U\xCE\\w\xCEr = 1.000  \xF3  1  " + std::string(Get_OLI_Mark_Ok())), std::string::npos);
    EXPECT_NE(text.find(Cp850("\xCE" "B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}")), std::string::npos);
  }
  c.F_w_Ed = F_w_Rd + 10;
  {
    Test_List list;
    EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, "w"), 0);
    EXPECT_NEAR(c.U_Max, 1.0 + 10 / F_w_Rd, 1e-12);
    EXPECT_NE(list.Text().find(Cp850("Tragfähigkeit nicht gewährleistet !!")), std::string::npos) << list.Text();
  }
  c.F_w_Ed = 1.0006 * F_w_Rd;
  {
    Test_List list;
    EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, "w"), 0);
    EXPECT_NEAR(c.U_Max, 1.0006, 1e-12);
    EXPECT_NE(list.Text().find("= 10.40 kN/cm  >  F\xCE\\w,Rd\xCEr = 10.39 kN/cm"), std::string::npos) << list.Text();
  }
  c.F_w_Ed = 1.002 * F_w_Rd;
  Test_List list;
  EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, "w"), 0);
  EXPECT_NEAR(c.U_Max, 1.002, 1e-9);
  EXPECT_NE(list.Text().find(Cp850("Tragfähigkeit nicht gewährleistet !!")), std::string::npos);
}

TEST_F(WeldConn, TwoFilletWeldsAtSixtyDegrees)
{
  c.Weld.Angle = 60;
  c.Options = WC_OPT_DIRECTIONAL;
  Test_List list;
  EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, ""), 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850("Schweißnahtwinkel \xDA = 60.0°:\n")), std::string::npos);
  EXPECT_NE(text.find(Cp850("Schweißnahtwinkel \xDA = 120.0°:\n")), std::string::npos);
  EXPECT_DOUBLE_EQ(c.Weld.Angle, 60.0);
  // alpha = 60° for the second weld: sigma = 500 sin 60 / 5, tau = 500 cos 60 / 5.
  const double sigma = 500 * std::sin(M_PI / 3) / 5, tau = 500 * std::cos(M_PI / 3) / 5;
  const double U_60 = std::sqrt(100.0 * 100.0 / 4 + 3 * (100.0 * 100.0 * 3 / 4)) / 360;   // alpha = 30°
  const double U_120 = std::sqrt(sigma * sigma + 3 * tau * tau) / 360;
  EXPECT_NEAR(c.U_Max, std::max(U_60, U_120), 1e-9);
}

// An inclined plate meets the other part at 90° - delta and 90° + delta: the weld's share of the
// square joint's resistance is sqrt 2 / (2 + sin delta)^1/2 by hand (delta = 10°: 0.959225, 30°:
// 0.894427), and the weld connection's directional proof at the opening angle 90° - delta gives the
// same: its utilisation over the square weld's.
TEST_F(WeldConn, ObliqueFilletFactorAgreesWithTheDirectionalProof)
{
  const double hand[][2] = {{0, 1.0}, {10, 0.959225}, {30, 0.894427}, {-30, 0.894427}};
  c.Options = WC_OPT_DIRECTIONAL;
  ASSERT_EQ(Calc_Weld_Conn(&c, nullptr, 0, 0, ""), 0);
  const double U_square = c.U_Max;
  for (const auto &h : hand) {
    EXPECT_NEAR(Calc_Oblique_Fillet_Factor(h[0]), h[1], 1e-6) << h[0];
    c.Weld.Angle = 90 - std::fabs(h[0]);
    ASSERT_EQ(Calc_Weld_Conn(&c, nullptr, 0, 0, ""), 0);
    EXPECT_NEAR(U_square / c.U_Max, h[1], 1e-6) << h[0];
  }
}

TEST_F(WeldConn, ButtWeldThroatIsRestored)
{
  c.Weld.Type = WELD_BUTT;
  c.Weld.Full_Penetration = 0;
  c.Weld.A = 5;    // two welds in a 10 mm plate: fully penetrated
  c.Side = 0;
  c.Skip_Check = 1;   // the constructive check would refuse a throat above (t - 3 mm) / 2
  c.L_eff = 110;
  EXPECT_EQ(Calc_Weld_Conn(&c, nullptr, 0, 0, ""), 0);
  EXPECT_DOUBLE_EQ(c.Weld.A, 5.0);
  EXPECT_EQ(c.Side, 0);
  // One weld through t = 10 mm: F_w,Rd = 10 f_vw,d.
  EXPECT_NEAR(c.F_w_Rd, 1000 * 10 * 360 / std::sqrt(3.0), 1e-6);
}

TEST_F(WeldConn, FullPenetrationThroatInTheCheck)
{
  c.Weld.Type = WELD_BUTT;
  c.Weld.Full_Penetration = 1;
  c.Plate_1.T = 12;
  c.Plate_2.T = 20;
  c.Weld.A = 3;
  Test_List list;
  EXPECT_EQ(Check_Weld_Conn(&c, list.file, 0, 1), 0);
  EXPECT_NE(list.Text().find("wirksame Nahtdicke a = t\xCE\\2\xCEr = 20.0 mm"), std::string::npos);
  EXPECT_DOUBLE_EQ(c.Weld.A, 3.0);
}

TEST_F(WeldConn, PenetrationIsLimitedToTheContactPoint)
{
  c.Weld.Penetration = 6;
  c.Side = 1;
  Check_Weld_Conn(&c, nullptr, 0, 0);
  EXPECT_NEAR(c.Weld.Penetration, 5 / std::sqrt(2.0), 1e-9);
  c.Weld.Penetration = 6;
  c.Side = 0;
  Check_Weld_Conn(&c, nullptr, 0, 0);
  EXPECT_NEAR(c.Weld.Penetration, 3.5, 1e-9);   // (10 - 3) / 2
}

TEST_F(WeldConn, PlugWelds)
{
  c.Weld.Type = WELD_PLUG;
  c.Weld.Hole_D = 28;
  c.Weld.Hole_L = 48;
  c.Weld.A = 16;
  c.Plate_1.T = 20;   // d >= t + 8 = 28, a >= max(t/2, 16)
  c.N = 0;
  c.V_Par = 100000;
  EXPECT_EQ(Calc_Weld_Conn(&c, nullptr, 1, 0, ""), 0);
  const double A_w = M_PI * 28 * 28 / 4 + 20 * 28;
  EXPECT_NEAR(c.Plug_Area, A_w, 1e-9);
  EXPECT_NEAR(c.F_w_Rd, 1000 * (360 / std::sqrt(3.0)) * A_w / (M_PI * 28 + 40), 1e-6);
  c.Weld.A = 12;
  EXPECT_EQ(Calc_Weld_Conn(&c, nullptr, 0, 0, ""), 1);
  EXPECT_EQ(c.Result_Flags & WC_INPUT_ERROR, WC_INPUT_ERROR);
  EXPECT_DOUBLE_EQ(c.U_Max, -1.0);
}

// A line force F_w,Ed (load kind 1) is proved against F_w,Rd by plug welds and by the simplified route
// of a fully penetrated butt weld too: 1.2 F_w,Rd fails, 0.5 F_w,Rd passes with U = 0.5.
TEST_F(WeldConn, GivenLineForceIsCheckedByPlugAndButtWelds)
{
  const double f_vw = 360 / std::sqrt(3.0);
  const double A_w = M_PI * 28 * 28 / 4 + 20 * 28;
  struct Case { const char *name; int type; double F_w_Rd; } cases[] = {
      {"plug", WELD_PLUG, 1000 * f_vw * A_w / (M_PI * 28 + 40)},
      {"butt", WELD_BUTT, 1000 * 10 * f_vw},
  };
  for (const Case &k : cases) {
    Set_Test_Weld_Conn(&c, &g);
    c.Weld.Type = k.type;
    c.Weld.Hole_D = 28;
    c.Weld.Hole_L = 48;
    c.Weld.A = k.type == WELD_PLUG ? 16 : 5;
    c.Weld.Full_Penetration = k.type == WELD_BUTT;
    c.Plate_1.T = k.type == WELD_PLUG ? 20 : 10;
    c.Side = 1;
    c.Skip_Check = 1;
    c.L_eff = 110;
    c.Load_Kind = 1;
    c.F_w_Ed = 1.2 * k.F_w_Rd;
    Test_List list;
    EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, ""), 0) << k.name;
    EXPECT_NEAR(c.F_w_Rd, k.F_w_Rd, 1e-6) << k.name;
    EXPECT_NEAR(c.U_Max, 1.2, 1e-9) << k.name;
    const std::string text = list.Text();
    EXPECT_NE(text.find(Cp850("Tragfähigkeit nicht gewährleistet")), std::string::npos) << k.name;
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos) << k.name;
    c.F_w_Ed = 0.5 * k.F_w_Rd;
    Calc_Weld_Conn(&c, nullptr, 1, 0, "");
    EXPECT_NEAR(c.U_Max, 0.5, 1e-9) << k.name;
  }
}

TEST_F(WeldConn, PackingPlate)
{
  // U_max = 0.5 needs a computation; reproduce it with the line-force form.
  Set_Test_Packing_Weld(&c, 0.5);
  {
    Test_List list;
    EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, ""), 0);
    EXPECT_NE(list.Text().find("2 x a\xCE\\erf\xCEr = 3.0 mm."), std::string::npos);
  }
  c.T_Packing = 2;   // a_erf = (3 sqrt 2 + 2) cos 45° = 4.41 mm > a = 4 mm
  Test_List list;
  EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, ""), 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850("erforderliche Schweißnahtdicke  a\xCE\\erf\xCEr = (a\xCE\\1\xCEr+t\xCE\\p\xCEr)\xCE/.\xCEr"
                            "cos(\xDA/2) = 4.4 mm\n")),
            std::string::npos);
  EXPECT_NE(text.find("Nahtdicke a = 4.0 mm  <  a\xCE\\erf\xCEr = 4.4 mm  " + std::string(Get_OLI_Mark_Not_Ok())),
            std::string::npos);
}

TEST_F(WeldConn, SkippedCheckWithoutThroatFails)
{
  c.Skip_Check = 1;
  c.Weld.A = 0;
  c.L_eff = 100;
  c.Options = WC_OPT_DIRECTIONAL;
  Test_List list;
  EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, ""), 1);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850("wirksame Nahtdicke = 0  \x88  Spannungen nicht ermittelbar")), std::string::npos);
  EXPECT_NE(text.find(Cp850("Tragfähigkeit nicht gewährleistet !!")), std::string::npos);
}

TEST_F(WeldConn, PrintedSimplifiedProofIsPinned)
{
  Test_List list;
  EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, "w"), 0);
  const std::string text = list.Text();
  const char *T = "\xCE/.\xCEr";
  EXPECT_NE(text.find(Cp850("bezogen auf 2 Nähte  \x88  l\xCE\\eff\xCEr = 200.0 mm\n")), std::string::npos);
  EXPECT_NE(text.find(Cp850(std::string("Tragfähigkeit einer Schweißnaht:  F\xCE\\w,Rd\xCEr = f\xCE\\vw,d\xCEr") + T +
                            "a = 10.39 kN/cm,  f\xCE\\vw,d\xCEr = 207.85 N/mm²,  a = 5.0 mm\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850("F\xCE\\w,Ed\xCEr = 5.00 kN/cm  <  F\xCE\\w,Rd\xCEr = 10.39 kN/cm  \x88  U\xCE\\w\xCEr = 0.481  <  1  " +
                            std::string(Get_OLI_Mark_Ok()) + "\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850("maximale Ausnutzung U\xCE\\max\xCEr = 0.481  <  1  ")), std::string::npos);
}

TEST_F(WeldConn, BlockReadsBackAndOldVersions)
{
  c.Side = 2;
  c.Options = WC_OPT_DIRECTIONAL | WC_OPT_ECCENTRIC;
  c.M_Par = 1500;
  c.V_Perp = 20000;
  c.Packing = 1;
  c.T_Packing = 3;
  Text_File in(Written_Bytes([&](FILE *f) { EXPECT_EQ(Write_Weld_Conn(f, &c), 0); }));
  Weld_Conn_Record r;
  Init_Weld_Conn(&r);
  EXPECT_EQ(Read_Weld_Conn(in.file, &r), 0);
  EXPECT_EQ(Compare_Weld(&c.Weld, &r.Weld), 1);
  EXPECT_EQ(Is_Plate_Equal(&c.Plate_2, &r.Plate_2), 1);
  EXPECT_EQ(r.Side, 2);
  EXPECT_EQ(r.Options, c.Options);
  EXPECT_DOUBLE_EQ(r.M_Par, 1500);
  EXPECT_DOUBLE_EQ(r.V_Perp, 20000);
  EXPECT_DOUBLE_EQ(r.N, 100000);
  EXPECT_EQ(r.Packing, 1);
  EXPECT_DOUBLE_EQ(r.T_Packing, 3);

  // Version 4, two welds, line forces: they now refer to both welds and are doubled.
  const std::string v4 = Test_Data_Path("weld_conn_v4.dat");
  FILE *f = std::fopen(v4.c_str(), "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Read_Weld_Conn(f, &r), 0);
  std::fclose(f);
  EXPECT_EQ(r.Side, 0);
  EXPECT_DOUBLE_EQ(r.F_w_Ed, 2 * 300000);
  EXPECT_DOUBLE_EQ(r.F_Tau_Par, 2 * 100000);
}

TEST_F(WeldConn, CopyTakesTheInputsOnly)
{
  c.Material_Once = 1;
  c.L_eff = 77;
  Weld_Conn_Record r;
  Copy_Weld_Conn(&c, &r);
  EXPECT_EQ(r.Gamma_M, nullptr);
  EXPECT_EQ(r.Material_Once, 0);
  EXPECT_EQ(r.Proofs, 0);
  EXPECT_DOUBLE_EQ(r.L_eff, 0);
  EXPECT_DOUBLE_EQ(r.N, 100000);
  EXPECT_EQ(Compare_Weld(&c.Weld, &r.Weld), 1);
}

}  // namespace

// The weld's proof line, its maximum, its closing verdict and the throat over a packing plate ask
// the rule of the final result. Line force F_w,Ed = U F_w,Rd with F_w,Rd = a f_vw,d = 5 mm x
// 360/(sqrt 3 x 0.8 x 1.25) N/mm² = 1039.2 N/mm; over a 10 mm packing plate the leg a_erf/cos 45°
// = 7.1 mm is bridged, so a_erf = U_max a = 5.03 mm (EN 1993-1-8 4.3.2.1) stands against a = 5 mm
// with the same U. With a lent 1 %: 1.006 "ok  (1% Toleranz)" and "Nachweis erbracht" throughout;
// 1.02, and 1.006 without a tolerance, "nicht ok !!" and "Tragfähigkeit nicht gewährleistet !!".
TEST_F(WeldConn, UtilisationWithinTheLentTolerance)
{
  c.Side = 1;
  c.Packing = 1;
  c.T_Packing = 10;
  c.Load_Kind = 1;
  const double F_w_Rd = 1000 * 5 * 360 / std::sqrt(3.0);
  for (const Tolerance_Case &k : Tolerance_Cases) {
    SCOPED_TRACE(testing::Message() << k.U << " with " << k.tolerance << " %");
    const Utilisation_Tolerance_Scope run(k.tolerance);
    c.F_w_Ed = k.U * F_w_Rd;
    Test_List list;
    EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, "w"), 0);
    EXPECT_NEAR(c.U_Max, k.U, 1e-9);
    const std::string text = list.Text();
    EXPECT_TRUE(Every_Line_Judges(text, k)) << text;
    EXPECT_TRUE(Every_Line_Says(text, "Nahtdicke a = 5.0", Listed_Mark(k))) << text;
    // 5.03 mm prints 5.0 mm like the given throat, yet exceeds it by 0.6 %: both are printed with
    // a decimal more, so that the sign beside U's figure is true of them.
    if (k.U < 1.01) {
      EXPECT_NE(text.find("Nahtdicke a = 5.00 mm  <  a\xCE\\erf\xCEr = 5.03 mm"), std::string::npos) << text;
    }
    EXPECT_EQ(text.find(Cp850("Tragfähigkeit nicht gewährleistet !!")) == std::string::npos, k.carried) << text;
    EXPECT_EQ(text.find("Nachweis erbracht") != std::string::npos, k.carried) << text;
  }
}
