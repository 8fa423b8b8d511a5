// Plastic cross-section check by EN 1993-1-1 6.2 for rolled I-sections against hand
// calculations from the published section values (HEB 200: A 78.08 cm², W_pl,y 642.5 cm³;
// IPE 300: A 53.81 cm², A_vz 25.68 cm², W_pl,y 628.4 cm³), refusals and the printed check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sectioncheck/section_plastic_ec3.h"
#include "support/oli_capture.h"
#include "test_class_support.h"
#include "thinwall/dwqb.h"

namespace {

constexpr double F_Y = 235;

struct Run_Result {
  int result;
  double U, U_pl, U_ct;
};

Run_Result Check(Profile_Record p, double N, double M_y, double V_z, FILE* list = nullptr, int detail = 0) {
  Run_Result r{};
  r.result = Check_Section_Plastic_EC3(&p, 1.0, 1, 0, 1, N, M_y, 0, 0, V_z, 0, 0, 0, &r.U, &r.U_pl, &r.U_ct, list,
                                       detail);
  return r;
}

class Plastic_EC3_Test : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = DWQB_Enabled, DWQB_Enabled = 1; }
  void TearDown() override { DWQB_Enabled = saved_; }
  int saved_ = 0;
};

}  // namespace

TEST_F(Plastic_EC3_Test, HebUnderNormalForceAndBending) {
  const Profile_Record heb = Make_Rolled_I(5, 200, 200, 9, 15, 18, 0);
  // 6.2.9.1(5): n = N/N_pl > 0.25 and N > 0.5 h_w t_w f_y: M_N,y = M_pl,y (1 - n)/(1 - 0.5 a).
  const double N = 500e3, M = 80e6, A = 7808, W = 642.5e3;
  double n = N / (A * F_Y), a = (A - 2 * 200 * 15) / A;
  double M_N = W * F_Y * (1 - n) / (1 - 0.5 * a);
  Run_Result r = Check(heb, -N, M, 0);
  EXPECT_EQ(r.result, 0);
  EXPECT_NEAR(r.U_pl, M / M_N, 0.005 * M / M_N);
  // Bending alone: M_pl,y,Rd = W_pl,y f_y / γ_M0.
  r = Check(heb, 0, M, 0);
  EXPECT_NEAR(r.U_pl, M / (W * F_Y), 0.005 * M / (W * F_Y));
  // Normal force alone.
  r = Check(heb, -N, 0, 0);
  EXPECT_NEAR(r.U_pl, n, 0.005 * n);
}

TEST_F(Plastic_EC3_Test, IpeUnderShearAndBendingNeverAboveEN) {
  const Profile_Record ipe = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
  const double V = 200e3, M = 100e6, A_vz = 2568, W = 628.4e3, hw = 300 - 2 * 10.7, tw = 7.1;
  double V_pl = A_vz * F_Y / std::sqrt(3.0), rho = std::pow(2 * V / V_pl - 1, 2);
  // 6.2.8(5), (6.30): M_y,V,Rd = (W_pl,y - ρ A_w² / (4 t_w)) f_y.
  double M_V = (W - rho * (hw * tw) * (hw * tw) / (4 * tw)) * F_Y;
  Run_Result r = Check(ipe, 0, M, V);
  EXPECT_GE(r.U_pl, M / M_V * (1 - 1e-3));
  EXPECT_NEAR(r.U_pl, M / M_V, 0.01 * M / M_V);
  // Shear alone: V_pl,z,Rd = A_vz f_y / √3.
  r = Check(ipe, 0, 0, V);
  EXPECT_NEAR(r.U_pl, V / V_pl, 0.005 * V / V_pl);
  // Up to half the shear resistance no reduction (6.2.8(2)).
  r = Check(ipe, 0, M, 0.4 * V_pl);
  EXPECT_NEAR(r.U_pl, M / (W * F_Y), 0.005 * M / (W * F_Y));
}

TEST_F(Plastic_EC3_Test, RefusalsAndUnloadedSections) {
  Profile_Record unequal = Make_Rolled_I(4, 300, 300, 7.1, 10.7, 15, 0);
  unequal.B_FU = 200;
  EXPECT_EQ(Check(unequal, 0, 1e6, 0).result, 2);
  Profile_Record round = Make_Tube_Or_Flat(9, 100, 5, 0);
  round.Shape_Type = 2;
  EXPECT_EQ(Check(round, 0, 1e6, 0).result, 2);
  const Profile_Record ipe = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
  Run_Result r = Check(ipe, 5, 50, 5);  // below the small-force limits
  EXPECT_EQ(r.result, 0);
  EXPECT_DOUBLE_EQ(r.U, 0);
}

TEST_F(Plastic_EC3_Test, PrintedCheckOfNormalForce) {
  const Profile_Record ipe = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
  Restart_OLI_Writer();
  List_Capture list;
  Run_Result r = Check(ipe, -500e3, 0, 0, list.file, 1);
  std::string text = list.Blocks();
  EXPECT_NE(text.find("plastischer Spannungsnachweis f\x81r  N\xCE\\Ed\xCEr = -500.00 kN\n"), std::string::npos) << text;
  EXPECT_NE(text.find("plastische Kenngr\x94\xE1" "en: N\xCE\\pl,Rd\xCEr = A"), std::string::npos) << text;
  char line[160];
  std::snprintf(line, sizeof line, "Nachweis: |N\xCE\\Ed\xCEr|/N\xCE\\pl,Rd\xCEr = %.3f  <  1", r.U_pl);
  EXPECT_NE(text.find(line), std::string::npos) << text;
}

TEST_F(Plastic_EC3_Test, BiaxialBendingOfAnIWithSmallNormalForce) {
  // HEB 200, n = 0.1: no reduction about y (f_N,y = 0.9/(1 - 0.5 a) > 1) nor z (N below h_w t_w f_y);
  // 6.2.9.1(6) with α = 2 and β = max(5 n, 1) = 1 (W_pl,z = 305.8 cm³).
  const Profile_Record heb = Make_Rolled_I(5, 200, 200, 9, 15, 18, 0);
  const double A = 7808, W_y = 642.5e3, W_z = 305.8e3, N = 0.1 * A * F_Y, M_y = 60e6, M_z = 20e6;
  Profile_Record p = heb;
  double U = 0, U_pl = 0;
  Check_Section_Plastic_EC3(&p, 1.0, 1, 0, 1, -N, M_y, M_z, 0, 0, 0, 0, 0, &U, &U_pl, nullptr, nullptr, 0);
  double expected = std::pow(M_y / (W_y * F_Y), 2) + M_z / (W_z * F_Y);
  EXPECT_NEAR(U_pl, expected, 0.01 * expected);
}
