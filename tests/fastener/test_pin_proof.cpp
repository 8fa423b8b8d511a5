// Pin connection proof (EN 1993-1-8 3.13, Tables 3.9 and 3.10) against hand calculations: shear,
// bearing, bending with the lever of Figure 3.11, the serviceability checks of a replaceable pin,
// eye-bar geometry of types A and B, interactions, and the bolt through a thermal layer.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "fastener/bolt_proof.h"
#include "fastener/pin_proof.h"
#include "base/utilisation_rule.h"
#include "fastener_test_util.h"
#include "support/verdict_lines.h"

namespace {

// Pin d = 30 in d0 = 31 of S235 (f_yp 235, f_up 360); eye-bar 1 t1 = 20, eye-bars 2 t2 = 12, gap 2 mm;
// gamma_M0 1.0, gamma_M2 1.25, gamma_M6,ser 1.0; F_Ed = 100 kN.
class PinProof : public Quiet_Fastener_Test {
protected:
  Bolt_Conn_Record c;
  Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
  const double A = M_PI * 900 / 4, W_el = M_PI * 27000 / 32;
  void SetUp() override
  {
    Quiet_Fastener_Test::SetUp();
    g.Gamma_M6_Ser = 1.0;
    Set_Test_Pin_Conn(&c, &g);
    c.Summary = 1;
  }
  double U_max() const { return c.Results[BC_U_MAX]; }
};

TEST_F(PinProof, ShearBearingAndBending)
{
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  const double F_v = 0.6 * A * 360 / 1.25;              // 122.1 kN per shear plane
  const double F_b1 = 1.5 * 20 * 30 * 235 / 1.0;         // 211.5 kN
  const double F_b2 = 1.5 * 12 * 30 * 235 / 1.0;         // 126.9 kN
  const double M_Ed = 100000 * (20 + 4 * 2 + 2 * 12) / 8.0 * 0.001;   // 650 N·m
  const double M_Rd = 1.5 * 235 * W_el / 1.0 * 0.001;   // 934.4 N·m
  EXPECT_NEAR(c.Results[BC_F_V_RD], F_v, 1e-6);
  EXPECT_NEAR(c.Results[BC_F_B_RD_1], F_b1, 1e-6);
  EXPECT_NEAR(c.Results[BC_F_B_RD_2], F_b2, 1e-6);
  EXPECT_NEAR(c.M_Ed, M_Ed, 1e-9);
  EXPECT_NEAR(c.Results[BC_M_RD], M_Rd, 1e-6);
  const double U_vm = std::pow(50000 / F_v, 2) + std::pow(M_Ed / M_Rd, 2);
  EXPECT_NEAR(c.Results[BC_U_VM], U_vm, 1e-9);
  EXPECT_NEAR(U_max(), M_Ed / M_Rd, 1e-9);   // 0.696 governs
  c.F_v_Ed = 200000;   // bending 1.39: bits 1 and 0x80
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 1);
  EXPECT_EQ(c.Error_Bits, BC_ERR_ANY | BC_ERR_PIN_BENDING);
}

TEST_F(PinProof, ReplaceablePinServiceability)
{
  c.Bolt.Replaceable = 1;
  c.F_v_Ed_ser = 70000;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.Results[BC_F_B_RD_SER_1], 0.6 * 235 * 30 * 20 / 1.0, 1e-6);
  EXPECT_NEAR(c.Results[BC_F_B_RD_SER_2], 0.6 * 235 * 30 * 12 / 1.0, 1e-6);
  // sigma_h,Ed = 0.591 (E F (d0 - d) / (d² t))^1/2; eye-bar 2 with F/2 (two shear planes).
  EXPECT_NEAR(c.Results[BC_SIGMA_H_1], 0.591 * std::sqrt(210000.0 * 70000 * 1 / (900 * 20)), 1e-6);
  EXPECT_NEAR(c.Results[BC_SIGMA_H_2], 0.591 * std::sqrt(210000.0 * 35000 * 1 / (900 * 12)), 1e-6);
  EXPECT_NEAR(c.Results[BC_F_H_RD_1], 2.5 * 235 / 1.0, 1e-9);
  EXPECT_NEAR(c.M_Ed_ser, 70000 * 6.5 * 0.001, 1e-9);
  EXPECT_NEAR(c.Results[BC_M_RD_SER], 0.8 * 235 * W_el / 1.0 * 0.001, 1e-6);
  // A hole smaller than the pin: no contact stress, an error of the bearing block.
  c.Bolt.Hole_D = 30;
  Bolt_Conn_Record copy = c;
  copy.Bolt.Hole_D = 29;
  EXPECT_EQ(Calc_Pin_Contact_Stress_SLS(&copy, nullptr, 0, 1), 1);
  EXPECT_EQ(copy.Results[BC_SIGMA_H_1], -1.0);
}

// Type A (Table 3.9): a_min = F gamma_M0 / (2 t f_y) + 2 d0/3, c_min = ... + d0/3.
TEST_F(PinProof, GeometryTypeA)
{
  c.Eye_Option = 1;
  c.E1_1 = 50;   // a = 34.5 >= a_min = 10.64 + 20.67 = 31.3
  c.E2 = 40;     // c = 24.5 >= c_min = 10.64 + 10.33 = 20.97
  c.Options |= BC_OPT_PLATE2_NO_PROOF;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  c.E2 = 30;     // c = 14.5 < 20.97
  Test_List list;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, list.file, 0), 1);
  EXPECT_EQ(c.Error_Bits & (BC_ERR_ANY | BC_ERR_GEOMETRY), BC_ERR_ANY | BC_ERR_GEOMETRY);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850(" c = e\xCE\\2\xCEr-0.5\xCE/.\xCErd\xCE\\0\xCEr = 14.5 mm  <  c\xCE\\min\xCEr = 21.0 mm  ")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850("Voraussetzungen nicht erfüllt (Geometrie) !!")), std::string::npos);
}

// Type B: a distance equal to its minimum fails; 0.02 mm above it passes.
TEST_F(PinProof, GeometryTypeBDistanceAtMinimumFails)
{
  c.Eye_Option = 2;
  c.Options |= BC_OPT_PLATE2_NO_PROOF;
  c.E2 = 40;                      // c = 24.5 > 23.25, e2 > 38.75, e1 - e2 > 9.3
  c.E1_1 = 1.6 * 31;              // exactly min e1 = 49.6
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 1);
  EXPECT_EQ(c.Error_Bits, BC_ERR_ANY | BC_ERR_GEOMETRY);
  c.E1_1 = 1.6 * 31 + 0.02;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  // t_min = 0.7 (gamma_M0 F / f_y)^1/2 = 14.4 mm > 12 mm of eye-bar 2 when it is checked.
  c.Options &= ~BC_OPT_PLATE2_NO_PROOF;
  c.Options |= BC_OPT_PLATE1_NO_PROOF;
  c.F_v_Ed = 2 * 100000 * 1.8;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 1);
  EXPECT_TRUE(c.Error_Bits & BC_ERR_GEOMETRY);
}

// Shear with tension accepts U up to 1 only (within a millionth), as every other proof: 1.0005 fails.
TEST_F(PinProof, ShearTensionInteractionUsesTheCommonRule)
{
  c.Check_Bearing = 0;
  c.Options |= BC_OPT_PIN_NO_BEARING;
  c.F_t_Ed = 1000;
  c.Bolt.F_ub = 360;   // a pin in tension: F_t,Rd = 0.9 f_ub A_s / gamma_M2
  c.Bolt.A_s = A;
  Calc_Bolt_Conn_Proof(&c, nullptr, 0);
  const double F_v = c.Results[BC_F_V_RD], F_t = c.Results[BC_F_T_RD];
  ASSERT_GT(F_t, 0.001);
  struct { double U; int result; } cases[] = {{1.0 + 5e-7, 0}, {1.0005, 1}, {1.005, 1}};
  for (const auto &k : cases) {
    c.F_t_Ed = (k.U - c.F_v_Ed / F_v) * 1.4 * F_t;
    c.Options |= BC_OPT_PIN_M_GIVEN;
    c.M_Ed = 0;
    EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), k.result) << k.U;
  }
  // 0.1 N of tension is ignored.
  c.F_t_Ed = 0.1;
  Calc_Bolt_Conn_Proof(&c, nullptr, 0);
  EXPECT_EQ(c.Results[BC_F_T_RD], 0.0);
}

// A bolt through a thermal layer: single shear (F_Ed itself), given moment, W_pl for 8.8,
// W_el for 10.9 (0.9 f_yp).
TEST_F(PinProof, BoltInSingleShearWithGivenMoment)
{
  c.Options |= BC_OPT_PLATE2_NO_PROOF | BC_OPT_PIN_NO_BEARING | BC_OPT_PIN_M_GIVEN | BC_OPT_SEPARATION_LAYER;
  c.Bolt.Material.User_Values = 1;
  c.Bolt.Material.Fy_40 = c.Bolt.Material.Fy_80 = c.Bolt.Material.Fy_Over_80 = 640;
  c.Bolt.Material.Fu_40 = c.Bolt.Material.Fu_80 = c.Bolt.Material.Fu_Over_80 = 800;
  c.Bolt.Class_Index = 5;   // 8.8
  c.F_v_Ed = 20000;
  c.M_Ed = 200;             // N·m
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(c.M_Ed, 200.0);
  EXPECT_NEAR(c.Results[BC_M_RD], 0.9 * 640 * 27000 / 6.0 / 1.0 * 0.001, 1e-6);   // W_pl = d³/6
  c.Bolt.Class_Index = 6;   // 10.9
  Calc_Bolt_Conn_Proof(&c, nullptr, 0);
  EXPECT_NEAR(c.Results[BC_M_RD], 0.9 * 640 * W_el / 1.0 * 0.001, 1e-6);
  const double U_vm = std::pow(20000 / c.Results[BC_F_V_RD], 2) + std::pow(200 / c.Results[BC_M_RD], 2);
  EXPECT_NEAR(c.Results[BC_U_VM], U_vm, 1e-9);
}

TEST_F(PinProof, LevelZeroListIsPinned)
{
  c.Options |= BC_OPT_PIN_NO_BEARING;
  Test_List list;
  ASSERT_EQ(Calc_Bolt_Conn_Proof(&c, list.file, 0), 0);
  const std::string text = list.Text();
  const std::string ok = "\xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n";
  const std::string expected =
      " \xCEHAbscheren\n F\xCE\\v,Ed\xCEr = F\xCE\\Ed\xCEr/2 = 50.0 kN  <  F\xCE\\v,Rd\xCEr = 122.15 kN  \x88  U = 0.409  <  1  " + ok +
      " \xCEHBiegung\n M\xCE\\Ed\xCEr = 0.65 kNm  <  M\xCE\\Rd\xCEr = 0.934 kNm  \x88  U = 0.696  <  1  " + ok +
      " \xCEHKombination von Abscheren und Biegung\n (F\xCE\\v,Ed\xCEr/F\xCE\\v,Rd\xCEr)\xFD + (M\xCE\\Ed\xCEr/M\xCE\\Rd\xCEr)\xFD = 0.651  <  1  " + ok;
  const size_t at = text.find(" \xCEHAbscheren");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(text.substr(at, expected.size()), expected);
}

}  // namespace

namespace {

TEST_F(PinProof, IndentIsRestoredAtEveryLevel)
{
  c.Eye_Option = 2;
  c.E1_1 = 60;
  c.E2 = 45;
  c.Bolt.Replaceable = 1;
  c.F_v_Ed_ser = 60000;
  for (int level = 0; level <= 2; ++level) {
    Test_List list;
    const double before = Get_OLI_Para_Indent();
    Calc_Bolt_Conn_Proof(&c, list.file, level);
    EXPECT_NEAR(Get_OLI_Para_Indent(), before, 1e-9) << level;
    EXPECT_NE(list.Text().find("Geometrische Anforderungen"), std::string::npos) << level;
  }
}

}  // namespace

// The interaction of shear with tension asks the rule of the final result: with a lent tolerance of
// 1 %, F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) = 1.006 is "ok" with the tolerance named, in its line and
// in the maximum of the summary, and no error; 1.02 fails, as 1.006 does without a tolerance.
TEST_F(PinProof, InteractionWithinTheLentTolerance)
{
  c.Check_Bearing = 0;
  c.Options |= BC_OPT_PIN_NO_BEARING | BC_OPT_PIN_M_GIVEN;
  c.M_Ed = 0;
  c.F_t_Ed = 1000;
  c.Bolt.F_ub = 360;
  c.Bolt.A_s = A;
  Calc_Bolt_Conn_Proof(&c, nullptr, 0);
  const double F_v = c.Results[BC_F_V_RD], F_t = c.Results[BC_F_T_RD];
  ASSERT_GT(F_t, 0.001);
  for (const Tolerance_Case &k : Tolerance_Cases) {
    SCOPED_TRACE(testing::Message() << k.U << " with " << k.tolerance << " %");
    const Utilisation_Tolerance_Scope run(k.tolerance);
    c.F_t_Ed = (k.U - c.F_v_Ed / F_v) * 1.4 * F_t;
    Test_List list;
    EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, list.file, 1), k.carried ? 0 : 1);
    EXPECT_EQ(c.Error_Bits & BC_ERR_ANY, k.carried ? 0 : BC_ERR_ANY);
    EXPECT_TRUE(Every_Line_Judges(list.Text(), k)) << list.Text();
  }
}
