// Plastic cross-section check by EN 1993-1-1 6.2 for rolled I-sections against hand
// calculations from the published section values (HEB 200: A 78.08 cm², W_pl,y 642.5 cm³;
// IPE 300: A 53.81 cm², A_vz 25.68 cm², W_pl,y 628.4 cm³), refusals and the printed check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>
#include <cstdio>

#include "base/oli_marks.h"
#include "sectioncheck/section_plastic_ec3.h"
#include "base/utilisation_rule.h"
#include "support/oli_capture.h"
#include "support/verdict_lines.h"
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

namespace {

// The printed check of one profile under the eight forces (N, Nmm) at a detail level.
std::string Printed(Profile_Record p, const double (&F)[8], int detail, double* U_pl = nullptr, double* U = nullptr) {
  Restart_OLI_Writer();
  List_Capture list;
  double Ug = 0, Upl = 0;
  Check_Section_Plastic_EC3(&p, 1.0, 1, 0, 1, F[0], F[1], F[2], F[3], F[4], F[5], F[6], F[7], &Ug, &Upl, nullptr,
                            list.file, detail);
  if (U_pl) *U_pl = Upl;
  if (U) *U = Ug;
  return list.Text();
}

}  // namespace

TEST_F(Plastic_EC3_Test, RolledHollowSectionTwistsAboutTheMidLineOfItsCorners) {
  // RHS 200 x 100 x 8 rolled, outer corner radius 12, inner 8: the enclosed area follows the
  // wall's mid-line with r = (12 + 8)/2 = 10 at the corners (EN 1993-1-1 6.2.7, Bredt):
  // b_m = 92, h_m = 192, A_m = 92 (192 - 20) + (10 pi + 2 (92 - 20)) 10 = 17578.16 mm²,
  // W_t = 2 t A_m = 281250.5 mm³, tau_t = 10e6 / W_t = 35.56 N/mm²
  Profile_Record rhs;
  Init_Profile(&rhs);
  rhs.Shape_Type = 8, rhs.H = 200, rhs.B_FO = rhs.B_FU = 100, rhs.T_W = rhs.T_FO = rhs.T_FU = 8;
  rhs.Rolled = 1, rhs.R = 12, rhs.R2 = 8;
  Check_Profile(&rhs, nullptr, 0, "");
  const double A_m = 92.0 * 172.0 + (10.0 * M_PI + 144.0) * 10.0, W_t = 2.0 * 8.0 * A_m;
  char line[160];
  std::snprintf(line, sizeof line, " \xD6\xCE\\t,Ed\xCEr = |T\xCE\\t,Ed\xCEr|/min W\xCE\\t\xCEr = %.2lf N/mm\xFD,  min W\xCE\\t\xCEr = %.2lf cm\xFA\n",
                10e6 / W_t, W_t * 0.001);
  const std::string text = Printed(rhs, {0, 0, 0, 0, 0, 10e6, 0, 0}, 2);
  EXPECT_NE(text.find(line), std::string::npos) << text;
}

TEST_F(Plastic_EC3_Test, ShearOfAnIUnderTorsionShowsTheWebStressAtDetailTwo) {
  // IPE 300 under T_t = 1 kNm and V_z = 50 kN: the web's torsion stress tau_t,z = T_t/(I_T/t_w)
  // reduces V_pl,z,Rd by (1 - tau_t,z/(1.25 tau_Rd))^1/2 (EN 1993-1-1 6.2.7(9))
  const Profile_Record ipe = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
  const double W = ipe.I_T / 7.1, tau = 1e6 / W, tau_Rd = F_Y / std::sqrt(3.0);
  const double f = std::sqrt(1 - tau / (1.25 * tau_Rd));
  const std::string T = OLI_Times_Sign;
  char stress[200], factor[200];
  std::snprintf(stress, sizeof stress, " Abminderung V\xCE\\z\xCEr:  \xD6\xCE\\t,z,Ed\xCEr = |T\xCE\\t,Ed\xCEr|/W\xCE\\t,z\xCEr = %.2lf N/mm\xFD,  W\xCE\\t,z\xCEr = %.2lf cm\xFA\n",
                tau, W * 0.001);
  std::snprintf(factor, sizeof factor, "f\xCE\\T,z\xCEr = (1 - \xD6\xCE\\t,z,Ed\xCEr/(1.25%s\xD6\xCE\\Rd\xCEr))\xCE/1/2\xCEr = %.3lf", T.c_str(), f);
  const std::string text = Printed(ipe, {0, 0, 0, 0, 50e3, 1e6, 0, 0}, 2);
  EXPECT_NE(text.find(stress), std::string::npos) << text;
  EXPECT_NE(text.find(factor), std::string::npos) << text;
  // detail 1 gives the factor without the stress line
  const std::string short_text = Printed(ipe, {0, 0, 0, 0, 50e3, 1e6, 0, 0}, 1);
  EXPECT_EQ(short_text.find("W\xCE\\t,z\xCEr ="), std::string::npos) << short_text;
  EXPECT_NE(short_text.find(factor), std::string::npos) << short_text;
}

TEST_F(Plastic_EC3_Test, TubeReductionFactorsWithoutAnAxis) {
  // tube 168.3 x 8 under M = 20 kNm with V = 250 kN above half its V_pl,Rd: one factor rho
  const Profile_Record tube = Make_Tube_Or_Flat(9, 168.3, 8, 0);
  const std::string T = OLI_Times_Sign;
  std::string text = Printed(tube, {0, 20e6, 0, 0, 250e3, 0, 0, 0}, 1);
  EXPECT_NE(text.find(" Abminderungsfaktor f\x81r 0.5" + T + "V\xCE\\pl,Rd\xCEr = "), std::string::npos) << text;
  EXPECT_NE(text.find("  V\xCE\\Ed\xCEr = 250.00 kN:  \xCB = (V\xCE\\Ed\xCEr/(0.5" + T + "V\xCE\\pl,Rd\xCEr) - 1)\xFD = "),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("z-Ri"), std::string::npos) << text;
  // torsion without shear: rho = 1 - (1 - (tau_t/tau_Rd)²)^1/2, one factor for the tube
  text = Printed(tube, {0, 20e6, 0, 0, 0, 5e6, 0, 0}, 1);
  EXPECT_NE(text.find(" Abminderungsfaktor:  \xCB = 1 - "), std::string::npos) << text;
}

TEST_F(Plastic_EC3_Test, NormalForceReductionOfAnIWrittenOutAtDetailTwo) {
  // HEB 200 under N = 500 kN and M_y = 80 kNm: N_c,lim = min(0.25 N_pl,Rd, 0.5 h_w t_w f_y) with
  // h_w t_w = 170 x 9 = 15.30 cm², 0.5 x 1530 x 235 = 179.78 kN < N, so f_N,y = (1-n)/(1-0.5 a)
  // with A_f = 2 x 200 x 15 = 60.00 cm² (EN 1993-1-1 6.2.9.1(5))
  const Profile_Record heb = Make_Rolled_I(5, 200, 200, 9, 15, 18, 0);
  const std::string T = OLI_Times_Sign;
  const std::string text = Printed(heb, {-500e3, 80e6, 0, 0, 0, 0, 0, 0}, 2);
  EXPECT_NE(text.find(" Abminderung M\xCE\\y\xCEr:  N\xCE\\c,lim\xCEr = min(0.25" + T + "N\xCE\\pl,Rd\xCEr, 0.5" + T + "A\xCE\\w\xCEr" + T +
                      "f\xCE\\y\xCEr/\xC0\xCE\\M0\xCEr) = 179.78 kN,  A\xCE\\w\xCEr = h\xCE\\w\xCEr" + T + "t\xCE\\w\xCEr = 15.30 cm\xFD\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("   N\xCE\\Ed\xCEr > N\xCE\\c,lim\xCEr:  f\xCE\\N,y\xCEr = (1-n)/(1-0.5" + T + "a) = "), std::string::npos) << text;
  EXPECT_NE(text.find(",  n = |N\xCE\\Ed\xCEr|/N\xCE\\pl,Rd\xCEr = "), std::string::npos) << text;
  EXPECT_NE(text.find(" \xF3 0.5\n   A\xCE\\f\xCEr = 2" + T + "b\xCE\\f\xCEr" + T + "t\xCE\\f\xCEr = 60.00 cm\xFD,  A\xCE\\\xCEr = "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  \x88  M\xCE\\pl,N,y,Rd\xCEr = M\xCE\\pl,y,Rd\xCEr" + T + "f\xCE\\N,y\xCEr = "), std::string::npos) << text;
  // detail 1: the reduced resistance with its factor
  const std::string short_text = Printed(heb, {-500e3, 80e6, 0, 0, 0, 0, 0, 0}, 1);
  EXPECT_NE(short_text.find(" M\xCE\\pl,N,y,Rd\xCEr = M\xCE\\pl,y,Rd\xCEr" + T + "f\xCE\\N,y\xCEr = "), std::string::npos) << short_text;
  EXPECT_NE(short_text.find(" kNm,  f\xCE\\N,y\xCEr = "), std::string::npos) << short_text;
  EXPECT_EQ(short_text.find("N\xCE\\c,lim"), std::string::npos) << short_text;
}

TEST_F(Plastic_EC3_Test, FlatBarNormalForceReductionOneMinusNSquared) {
  // flat 200 x 20 under N = 300 kN and M_y = 20 kNm: n = 300e3 / (4000 x 235) = 0.3191,
  // f_N,y = 1 - n² = 0.898 (the rectangle's plastic interaction)
  const Profile_Record flat = Make_Tube_Or_Flat(1, 200, 20, 0);
  const std::string T = OLI_Times_Sign;
  const double n = 300e3 / (4000.0 * F_Y);
  char line[200];
  std::snprintf(line, sizeof line, " Abminderung M\xCE\\y\xCEr:  f\xCE\\N,y\xCEr = 1-n\xFD = %.3lf  <  1,  n = |N\xCE\\Ed\xCEr|/N\xCE\\pl,Rd\xCEr = %.3lf  \x88  ",
                1 - n * n, n);
  const std::string text = Printed(flat, {-300e3, 20e6, 0, 0, 0, 0, 0, 0}, 1);
  EXPECT_NE(text.find(line), std::string::npos) << text;
}

TEST_F(Plastic_EC3_Test, WeakAxisLimitOfNormalForceTakesTheWebsShearReduction) {
  // HEB 200 (r = 18) under V_z = 0.9 V_pl,z,Rd, N = -350 kN and M_z = 68 kNm, no V_y:
  // A = 2 b t_f + (h - 2 t_f) t_w + (4 - pi) r² = 7808.09 mm², A_vz = A - 2 b t_f + (t_w + 2 r) t_f
  // (6.2.6(3)a) = 2483.09 mm², rho_z = (2 x 0.9 - 1)² = 0.64 and rho_y = 0 (6.2.8(3)).
  // V_z lies in the web: its yield strength is (1 - rho_z) f_y, so 6.2.9.1(5) gives for z-z
  // N_c,lim = h_w t_w (1 - rho_z) f_y = 170 x 9 x 0.36 x 235 = 129.44 kN < N_Ed, and with
  // A_red = A - rho_z (A - A_f) = 6650.91 mm², N_V,Rd = 1562.96 kN, n = 0.22393 and
  // a = (A_red - A_f)/A_red = 0.09787 < n, (6.38): f_N,z = 1 - ((n - a)/(1 - a))² = 0.98047.
  // M_pl,z,Rd = W_pl,z f_y = 305.8 cm³ x 235 = 71.863 kNm; U = 68/(0.98047 x 71.863) = 0.9651.
  const Profile_Record heb = Make_Rolled_I(5, 200, 200, 9, 15, 18, 0);
  const double A = 2 * 200 * 15 + 170 * 9 + (4 - M_PI) * 18 * 18, A_f = 2 * 200 * 15;
  const double A_vz = A - A_f + (9 + 2 * 18) * 15, V_z = 0.9 * A_vz * F_Y / std::sqrt(3.0);
  const double rho = 0.64, A_red = A - rho * (A - A_f), n = 350e3 / (A_red * F_Y), a = (A_red - A_f) / A_red;
  const double f_N = 1 - std::pow((n - a) / (1 - a), 2), M_z = 68e6, M_pl_z = 305.8e3 * F_Y;
  double U_pl = 0;
  const std::string text = Printed(heb, {-350e3, 0, M_z, 0, V_z, 0, 0, 0}, 2, &U_pl);
  EXPECT_NEAR(U_pl, M_z / (f_N * M_pl_z), 0.003 * M_z / (f_N * M_pl_z)) << text;
  const std::string T = OLI_Times_Sign;
  EXPECT_NE(text.find(" Abminderung M\xCE\\z\xCEr:  N\xCE\\c,lim\xCEr = A\xCE\\w\xCEr" + T + "f\xCE\\y\xCEr/\xC0\xCE\\M0\xCEr) = 129.44 kN,  A\xCE\\w\xCEr = h\xCE\\w\xCEr" +
                      T + "t\xCE\\w\xCEr" + T + "(1-\xCB\xCE\\z\xCEr) = 5.51 cm\xFD\n"),
            std::string::npos)
      << text;
  char line[200];
  std::snprintf(line, sizeof line, "   N\xCE\\Ed\xCEr > N\xCE\\c,lim\xCEr und n > a:  f\xCE\\N,z\xCEr = 1-((n-a)/(1-a))\xFD = %.3lf", f_N);
  EXPECT_NE(text.find(line), std::string::npos) << text;
}

// EN 1993-1-1 6.2.6(1) and 6.2.7 hold whatever else acts: V_Ed <= V_pl,T,Rd and T_Ed <= T_Rd are
// checked and counted beside N and a moment, and the reduction ρ of 6.2.8 applies only up to them.
// Beyond V_pl,Rd, ρ = (2 V_Ed/V_pl,Rd - 1)² exceeds 1: N and a moment beside the shear find no
// resistance and fail with the utilisation of a resistance of nothing, 1000.
// IPE 300, S235, γ_M0 = 1: A_vz = 25.68 cm², V_pl,z,Rd = 2568 x 235/√3 = 348.42 kN;
// min W_t = I_T/t_f with the record's I_T (the tables give 20.12 cm⁴), τ_Rd = 235/√3 = 135.68 N/mm²,
// so T_t = 2 τ_Rd I_T/t_f is τ_t,Ed = 2 τ_Rd.
// Below V_pl,z,Rd the moment is the smaller share: V_z = 0.9 V_pl gives ρ_z = (1.8 - 1)² = 0.64 and
// W_V,y = W_pl,y - ρ_z (W_pl,y - 2 b t_f z_f) = 628.4 - 0.64 (628.4 - 150 x 10.7 x 289.3 / 1000)
// = 523.4 cm³, M_y,V,Rd = 123.0 kNm and 10/123.0 = 0.081 < 0.9.
TEST_F(Plastic_EC3_Test, ShearAndTorsionAreCheckedBesideNormalForceAndMoment) {
  const Profile_Record ipe = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
  const double V_pl = 2568 * F_Y / std::sqrt(3.0), T_R = F_Y / std::sqrt(3.0) * ipe.I_T / 10.7;
  struct Case {
    const char* what;
    double N, M_y, V_z, T_t, U_pl;
  } cases[] = {
      {"shear alone", 0, 0, 2 * V_pl, 0, 2.0},
      {"shear beside a moment", 0, 10e6, 2 * V_pl, 0, U_NO_RESISTANCE},
      {"shear beside N and a moment", -100e3, 10e6, 2 * V_pl, 0, U_NO_RESISTANCE},
      {"shear below V_pl beside a moment", 0, 10e6, 0.9 * V_pl, 0, 0.9},
      {"torsion beside a moment", 0, 10e6, 0, 2 * T_R, 2.0},
      {"torsion beside N and a moment", -100e3, 10e6, 0, 2 * T_R, 2.0},
  };
  for (const Case& k : cases) {
    double U_pl = 0;
    const std::string text = Printed(ipe, {k.N, k.M_y, 0, 0, k.V_z, k.T_t, 0, 0}, 1, &U_pl);
    EXPECT_NEAR(U_pl, k.U_pl, 0.01 * k.U_pl) << k.what << "\n" << text;
    // A torsion above its resistance ends the check: no bending line follows it; beside a shear
    // above its resistance the moment's line fails.
    if (k.U_pl > 1 && k.U_pl < U_NO_RESISTANCE) {
      EXPECT_EQ(text.find("Biegung"), std::string::npos) << k.what << "\n" << text;
    }
    if (k.U_pl == U_NO_RESISTANCE) {
      EXPECT_NE(text.find("|M\xCE\\y,Ed\xCEr|/M\xCE\\pl,V,y,Rd\xCEr = 1000.000  >  1  " + std::string(Get_OLI_Mark_Not_Ok())),
                std::string::npos)
          << k.what << "\n" << text;
    }
  }
  // The list names the failed proof (V_z = 2 V_pl,z,Rd beside N = -100 kN and M_y = 10 kNm).
  const std::string text = Printed(ipe, {-100e3, 10e6, 0, 0, 2 * V_pl, 0, 0, 0}, 1);
  EXPECT_NE(text.find("Nachweis: |V\xCE\\z,Ed\xCEr|/V\xCE\\pl,z,Rd\xCEr = 2.000  >  1  " + std::string(Get_OLI_Mark_Not_Ok())),
            std::string::npos)
      << text;
}

// A circular hollow section under torsion of 2 τ_Rd beside a moment fails as it does alone: tube
// 168.3 x 8, W_t = 2π t r² with r = (168.3 - 8)/2 = 80.15 mm: W_t = 322.91 cm³, T_t = 2 τ_Rd W_t.
TEST_F(Plastic_EC3_Test, TubeTorsionBesideAMomentIsChecked) {
  const Profile_Record tube = Make_Tube_Or_Flat(9, 168.3, 8, 0);
  const double r = (168.3 - 8) / 2, W_t = 2 * M_PI * 8 * r * r, T_t = 2 * F_Y / std::sqrt(3.0) * W_t;
  double U_pl = 0;
  const std::string text = Printed(tube, {0, 20e6, 0, 0, 0, T_t, 0, 0}, 1, &U_pl);
  EXPECT_NEAR(U_pl, 2.0, 0.002) << text;
  EXPECT_NE(text.find("Nachweis: \xD6\xCE\\t,Ed\xCEr/\xD6\xCE\\Rd\xCEr = 2.000  >  1"), std::string::npos) << text;
}

// The shear's own line is judged with the tolerance of the final result; whether the shear lies
// beyond V_pl,z,Rd asks the plain rule, and beside it the normal force finds no resistance, whatever
// the tolerance. IPE 300 under V_z = U V_pl,z,Rd with V_pl,z,Rd = A_vz f_y / (3^1/2 gamma_M0),
// A_vz = A - 2 b t_f + (t_w + 2 r) t_f = 2568.0 mm² (348.4 kN), and N = -100 kN: with a lent
// tolerance of 1 %, U = 1.006 is "ok  (1% Toleranz)", 1.02 and 1.006 without a tolerance are
// "nicht ok !!"; in every case |N_Ed|/N_pl,V,Rd = 1000 fails and is the check's U.
TEST_F(Plastic_EC3_Test, ShearBeyondItsResistanceLeavesNothingForTheNormalForceWhateverTheTolerance) {
  const Profile_Record ipe = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
  const double A_vz = 5381 - 2 * 150 * 10.7 + (7.1 + 30) * 10.7, V_pl = A_vz * F_Y / std::sqrt(3.0);
  for (const Tolerance_Case &k : Tolerance_Cases) {
    SCOPED_TRACE(testing::Message() << k.U << " with " << k.tolerance << " %");
    const Utilisation_Tolerance_Scope run(k.tolerance);
    Restart_OLI_Writer();
    List_Capture list;
    const Run_Result r = Check(ipe, -100e3, 0, k.U * V_pl, list.file, 1);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.U_pl, U_NO_RESISTANCE);
    const std::string text = list.Blocks();
    EXPECT_TRUE(Every_Line_Judges(text, k)) << text;
    EXPECT_NE(text.find("|N\xCE\\Ed\xCEr|/N\xCE\\pl,V,Rd\xCEr = 1000.000  >  1  " + std::string(Get_OLI_Mark_Not_Ok())),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Normalkraft und Querkraft"), std::string::npos) << text;
  }
}

// V_Ed at 1.0012 V_pl,Rd (its figure 1.001, the smallest above 1) beside N and a moment: an
// I-section (IPE 300, where rho = 1 alone would leave the flanges for N and M) and a tube (168.3 x
// 8, where it leaves nothing) fail with U = 1000 without a tolerance and with 1 %, which carries
// the shear's own line.
TEST_F(Plastic_EC3_Test, ShearJustBeyondItsResistanceFailsNAndMWhateverTheTolerance) {
  const Profile_Record ipe = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
  const Profile_Record tube = Make_Tube_Or_Flat(9, 168.3, 8, 0);
  const double V_ipe = (5381 - 2 * 150 * 10.7 + (7.1 + 30) * 10.7) * F_Y / std::sqrt(3.0);
  const double V_tube = 2 * (M_PI * (168.3 - 8) * 8) / M_PI * F_Y / std::sqrt(3.0);
  const std::string not_ok = Get_OLI_Mark_Not_Ok();
  for (double tolerance : {0.0, 1.0}) {
    for (const auto& section : {std::make_pair(&ipe, V_ipe), std::make_pair(&tube, V_tube)}) {
      SCOPED_TRACE(testing::Message() << (section.first == &ipe ? "IPE 300" : "tube") << " with " << tolerance << " %");
      const Utilisation_Tolerance_Scope run(tolerance);
      double U_pl = 0, U = 0;
      const std::string text = Printed(*section.first, {-100e3, 10e6, 0, 0, 1.0012 * section.second, 0, 0, 0}, 1, &U_pl, &U);
      EXPECT_EQ(U_pl, U_NO_RESISTANCE) << text;
      EXPECT_EQ(U, U_NO_RESISTANCE) << text;
      EXPECT_NE(text.find(" = 1.001  >  1  "), std::string::npos) << text;
      EXPECT_NE(text.find("|N\xCE\\Ed\xCEr|/N\xCE\\pl,V,Rd\xCEr = 1000.000  >  1  " + not_ok), std::string::npos) << text;
      EXPECT_NE(text.find("|M\xCE\\y,Ed\xCEr|/M\xCE\\pl,V,y,Rd\xCEr = 1000.000  >  1  " + not_ok), std::string::npos) << text;
    }
  }
}

// A shear force that uses up the section leaves no yield strength for the normal force or the
// moment beside it (EN 1993-1-1 6.2.8(3), rho = (2 V_Ed/V_pl,Rd - 1)²): what needs the resistance
// reduced to nothing fails. Tube 168.3 x 8, S235, gamma_M0 = 1: A = pi (168.3 - 8) 8 = 4028.8 mm²,
// A_v = 2 A/pi = 2564.8 mm², V_pl,Rd = 2564.8 x 235/3^1/2 = 348.0 kN, N_pl,Rd = A f_y = 946.8 kN,
// W_pl = (168.3³ - 152.3³)/6 = 205.74 cm³, M_pl,Rd = 48.35 kNm.
// V_Ed = 0.99 V_pl,Rd: rho = 0.98² = 0.9604, N_V,Rd = 0.0396 x 946.8 = 37.49 kN, 100/37.49 = 2.667
// for N = -100 and +100 kN; M_V,Rd = 0.0396 x 48.35 = 1.915 kNm, 2/1.915 = 1.045 for M = 2 kNm;
// V_Ed alone 0.990 (U is the largest of the checks, the shear's among them). V_Ed = V_pl,Rd: rho = 1, N_V,Rd = M_V,Rd = 0: N or M fails (the utilisation
// of a resistance of nothing, 1000), the shear alone is 1.000. V_Ed = 1.01 V_pl,Rd: the shear alone
// fails with 1.010; N or M beside it, beyond V_pl,Rd, fail with 1000 as at V_pl,Rd.
TEST_F(Plastic_EC3_Test, TubeWhoseShearUsesUpTheSectionFailsWhatNeedsIt) {
  const Profile_Record tube = Make_Tube_Or_Flat(9, 168.3, 8, 0);
  const double A = M_PI * (168.3 - 8) * 8, V_pl = 2 * A / M_PI * F_Y / std::sqrt(3.0);
  EXPECT_NEAR(V_pl, 348.0e3, 50);
  const double W_pl = (std::pow(168.3, 3) - std::pow(152.3, 3)) / 6;
  const double N_V = (1 - 0.9604) * A * F_Y, M_V = (1 - 0.9604) * W_pl * F_Y;
  EXPECT_NEAR(100e3 / N_V, 2.667, 0.0005);
  constexpr double NOTHING = 1000;  // the utilisation of a resistance of nothing
  const struct {
    double v, N, M, U;
  } cases[] = {
      {0.99, -100e3, 0, 100e3 / N_V}, {0.99, 100e3, 0, 100e3 / N_V}, {0.99, 0, 0, 0.99},
      {0.99, 0, 2e6, 2e6 / M_V},      {1.00, -100e3, 0, NOTHING},    {1.00, 100e3, 0, NOTHING},
      {1.00, 0, 0, 1.0},              {1.00, 0, 1e6, NOTHING},       {1.00, -100e3, 1e6, NOTHING},
      {1.01, -100e3, 0, NOTHING},     {1.01, 100e3, 0, NOTHING},     {1.01, 0, 0, 1.01},
      {1.01, 0, 1e6, NOTHING},
  };
  const std::string not_ok = Get_OLI_Mark_Not_Ok();
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "V = " << k.v << " V_pl, N = " << k.N << ", M = " << k.M);
    double U_pl = 0, U = 0;
    const std::string text = Printed(tube, {k.N, k.M, 0, 0, k.v * V_pl, 0, 0, 0}, 1, &U_pl, &U);
    if (k.U == NOTHING) {
      EXPECT_GE(U_pl, NOTHING) << text;
    } else {
      // 1 %: the section model's W_pl of the tube lies 0.5 % below the closed form (D³ - d³)/6.
      EXPECT_NEAR(U_pl, k.U, 0.01 * k.U) << text;
    }
    EXPECT_GE(U, U_pl);
    EXPECT_EQ(text.find(not_ok) != std::string::npos, k.U > 1) << text;
  }
  // The normal force's line says that it finds no resistance: N_pl,V,Rd = 0.
  const std::string text = Printed(tube, {-100e3, 0, 0, 0, V_pl, 0, 0, 0}, 1);
  EXPECT_NE(text.find("Nachweis: |N\xCE\\Ed\xCEr|/N\xCE\\pl,V,Rd\xCEr = 1000.000  >  1  " + not_ok), std::string::npos)
      << text;
}

// A factor or a shear force beyond its limit by less than the printed decimals show: the figures
// take more decimals until they part on that side, as the branch taken says.
TEST_F(Plastic_EC3_Test, FiguresBeyondTheirLimitPartOnThatSide) {
  // Welded box 200 x 100 x 8: A = 2 x 100 x 8 + 2 x 184 x 8 = 4544 mm², a = min((A - 1600)/A, 0.5) =
  // 0.5; N = 266.6 kN: n = N/(A f_y) = 0.249663, f_N,y = (1-n)/(1-0.5 a) = 1.000449 > 1, and 1 is
  // taken (EN 1993-1-1 6.2.9.1(5)).
  Profile_Record box;
  Init_Profile(&box);
  box.Shape_Type = 8, box.H = 200, box.B_FO = box.B_FU = 100, box.T_W = box.T_FO = box.T_FU = 8;
  Check_Profile(&box, nullptr, 0, "");
  ASSERT_NEAR(box.A, 4544, 1e-9);
  const double n = 266.6e3 / (4544 * F_Y);
  char factor[80];
  std::snprintf(factor, sizeof factor, "a) = %.4lf  >  1.0 \x88 f\xCE\\N,y\xCEr = 1", (1 - n) / 0.75);
  // IPE 300 (r = 15): A_vz = A - 2 b t_f + (t_w + 2 r) t_f = 2568.172 mm² (6.2.6(3)a), V_pl,z,Rd =
  // A_vz f_y/3^1/2; V_Ed 3 N above half of it reduces by rho (6.2.8(3)).
  const double A_ipe = 3210 + 278.6 * 7.1 + (4 - M_PI) * 225, A_vz = A_ipe - 3210 + 37.1 * 10.7;
  const double half = 0.5 * A_vz * F_Y / std::sqrt(3.0), V = half + 3;
  char shear[80];
  std::snprintf(shear, sizeof shear, " = %.3lf kN  <  ", half * 0.001);
  char shear_ed[80];
  std::snprintf(shear_ed, sizeof shear_ed, "| = %.3lf kN:  ", V * 0.001);
  const struct {
    const char* name;
    Profile_Record p;
    double F[8];
    std::vector<std::string> parts;
  } cases[] = {
      {"factor above 1", box, {-266.6e3, 50e6, 0, 0, 0, 0, 0, 0}, {factor}},
      {"shear above half", Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0), {0, 50e6, 0, 0, V, 0, 0, 0}, {shear, shear_ed}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = Printed(c.p, c.F, 2);
    for (const std::string& part : c.parts) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
}

// EN 1993-1-1 6.2.8(2): a shear force above half its plastic resistance reduces, about y as about z.
// Welded box 200 x 200 x 8, S235: A_v,y = A - sum(d t_w) = 6144 - 2 x 184 x 8 = 3200 mm², so
// 0.5 V_pl,y,Rd = 0.5 x 3200 x 235/3^1/2 = 217083.701 N; V_y,Ed = 217083.705 N lies 0.004 N above
// it, beyond the 0.001 N the rule allows, and takes the formula of rho_y. In single precision both
// forces were the same figure and the factor was left out.
TEST_F(Plastic_EC3_Test, ShearJustAboveHalfItsResistanceReducesAboutYAsAboutZ) {
  Profile_Record box;
  Init_Profile(&box);
  box.Shape_Type = 8, box.H = 200, box.B_FO = box.B_FU = 200, box.T_W = box.T_FO = box.T_FU = 8;
  Check_Profile(&box, nullptr, 0, "");
  const std::string text = Printed(box, {0, 50e6, 0, 217083.705, 0, 0, 0, 0}, 2);
  const size_t y = text.find(" y-Ri:  ");
  ASSERT_NE(y, std::string::npos) << text;
  const std::string line = text.substr(y, text.find('\n', y) - y);
  EXPECT_NE(line.find("= 217.083701 kN  <  |V\xCE\\y,Ed\xCEr| = 217.083705 kN:  "), std::string::npos) << line;
  EXPECT_EQ(line.find("keine Abminderung"), std::string::npos) << line;
}

// EN 1993-1-1 6.2.8(3): a shear force above V_pl,Rd, however little, leaves no resistance for the
// moment. Welded box 200 x 200 x 8, S235: V_pl,y,Rd = 3200 x 235/3^1/2 = 434167.40 N; V_y,Ed =
// 1.0002 V_pl,y,Rd (434.25 kN against 434.17 kN) fails its shear line, 1.0002 beside the 1.001 it
// is judged by, where three decimals would print 1.000; then rho = (2 x 1.0002 - 1)² would exceed 1,
// and the bending line fails for want of a resistance.
TEST_F(Plastic_EC3_Test, ShearAHairAboveItsResistanceLeavesNoBending) {
  Profile_Record box;
  Init_Profile(&box);
  box.Shape_Type = 8, box.H = 200, box.B_FO = box.B_FU = 200, box.T_W = box.T_FO = box.T_FU = 8;
  Check_Profile(&box, nullptr, 0, "");
  const double V_pl = 3200 * 235 / std::sqrt(3.0);
  const std::string text = Printed(box, {0, 50e6, 0, 1.0002 * V_pl, 0, 0, 0, 0}, 2);
  EXPECT_NE(text.find("|/V\xCE\\pl,y,Rd\xCEr = 1.0002 (als kleinste Zahl \x81" "ber 1: 1.001)  >  1  "), std::string::npos) << text;
  EXPECT_NE(text.find("Querkraft \x81" "ber V\xCE\\pl,Rd\xCEr: keine Tragf\x84higkeit f\x81r Normalkraft und Biegung"), std::string::npos)
      << text;
}

// A torsion stress a hair above its strength fails as every excess does; one a hair below counts as
// the strength. IPE 300 (S235, γ_M0 = 1): τ_Rd = 235/√3 = 135.677 N/mm², min W_t = I_T/t_f. At
// τ_t,Ed = τ_Rd + 0.005 N/mm², U = 1 + 0.005/135.677 = 1.0000369: shown as 1.00004, judged 1.001.
// At τ_Rd - 0.005 the stress counts as τ_Rd: U = 1.000, ok.
TEST_F(Plastic_EC3_Test, TorsionAHairAboveItsStrengthFails) {
  const Profile_Record ipe = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
  const double tau_Rd = F_Y / std::sqrt(3.0), W_t = ipe.I_T / 10.7;
  const struct {
    double tau;
    const char* shown;
    bool ok;
  } cases[] = {{tau_Rd + 0.005, "1.00004 (als kleinste Zahl \x81" "ber 1: 1.001)  >  1  ", false},
               {tau_Rd - 0.005, "1.000  \xF3  1  ", true}};
  for (const auto& k : cases) {
    double U_pl = 0;
    const std::string text = Printed(ipe, {0, 0, 0, 0, 0, k.tau * W_t, 0, 0}, 1, &U_pl);
    EXPECT_NE(text.find(std::string("\xCE\\t,Ed\xCEr/") + "\xD6" "\xCE\\Rd\xCEr = " + k.shown), std::string::npos) << text;
    EXPECT_EQ(U_pl <= 1.0, k.ok) << U_pl;
  }
}
