// Partial-internal-forces method: one evaluation (I, T, round, rectangle), the load-increase
// search and the printed account, against hand calculations of the method's formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "support/files.h"
#include "thinwall/pif.h"

namespace {

constexpr double FY = 23.5;  // kN/cm², S235
const double STRENGTH[2] = {FY, FY};

// IPE 300 as three plates with the flange centres at the ends of the web (cm).
TSV_Input_Record I_Section(double b = 15, double t = 1.07, double h_s = 28.93, double t_s = 0.71) {
  TSV_Input_Record in{};
  in.Kind = TSV_KIND_I;
  in.Z_o = -h_s / 2, in.B_o = b, in.T_o = t;
  in.Z_u = h_s / 2, in.B_u = b, in.T_u = t;
  in.H_s = h_s, in.T_s = t_s;
  return in;
}

TSV_Result_Record Evaluate(const double* forces, const TSV_Input_Record& in) {
  TSV_Result_Record r;
  EXPECT_TRUE(Calc_TSV_Utilisation(forces, STRENGTH, &in, &r, nullptr));
  return r;
}

TEST(TSV, DoublySymmetricISectionUnderMyAloneUsesStartValues) {
  TSV_Input_Record in = I_Section();
  double M_pl = 28.93 * 15 * 1.07 * FY + 28.93 * 28.93 * 0.71 * FY / 4;  // kNcm
  double f[8] = {0, 0, 0, 0, 0.6 * M_pl, 0, 0, 0};
  TSV_Result_Record r = Evaluate(f, in);
  EXPECT_EQ(r.Status, 0x1F | TSV_UPPER | TSV_LOWER | TSV_WEB | TSV_U_VALID);
  EXPECT_NEAR(r.M_max_s, M_pl, 1e-6 * M_pl);
  EXPECT_NEAR(r.M_min_s, -M_pl, 1e-6 * M_pl);
  EXPECT_NEAR(r.U, 0.6, 1e-9);
  EXPECT_DOUBLE_EQ(r.rho_o, 1.0);
}

TEST(TSV, DoublySymmetricISectionUnderNAlone) {
  TSV_Input_Record in = I_Section();
  double N_pl = (2 * 15 * 1.07 + 28.93 * 0.71) * FY;
  double f[8] = {-0.4 * N_pl, 0, 0, 0, 0, 0, 0, 0};
  TSV_Result_Record r = Evaluate(f, in);
  EXPECT_NEAR(r.N_max, N_pl, 1e-9 * N_pl);
  EXPECT_NEAR(r.U_N, 0.4, 1e-9);
  EXPECT_NEAR(r.U, 0.4, 1e-9);
}

TEST(TSV, WebShearReducesTheWebByVonMises) {
  TSV_Input_Record in = I_Section();
  double A_s = 28.93 * 0.71, V_pl = A_s * FY / std::sqrt(3.0);
  double f[8] = {0, 0, 0.6 * V_pl, 0, 0, 0, 0, 0};
  TSV_Result_Record r = Evaluate(f, in);
  EXPECT_NEAR(r.U_tau_s, 0.6, 1e-9);
  EXPECT_NEAR(r.rho_s, 0.8, 1e-9);
  EXPECT_NEAR(r.N_s_max, 0.8 * A_s * FY, 1e-9);
}

// Limit moment of the three plates under N and V_z by hand: the web (A_s = h_s t_s, whose
// height is the distance of the flange centres) yields at ρ f_y, ρ = √(1 - (V/V_pl,s)²) by
// von Mises, but never above 1 - (2 V/V_pl,s - 1)² of EN 1993-1-1 6.2.8(3) (stricter above 0.836);
// |N| ≤ N_s = ρ A_s f_y: M = A_f f_y h_s + ρ f_y A_s h_s/4 (1 - (N/N_s)²);
// above: the web is wholly yielded and M = (2 A_f f_y + N_s - |N|) h_s/2.
struct Limit_Case {
  double n, v;  // N/N_pl, V_z/V_pl of the web
};

class TSV_Limit_Moment : public ::testing::TestWithParam<Limit_Case> {};

TEST_P(TSV_Limit_Moment, PlasticInteractionOfThreePlates) {
  const Limit_Case& c = GetParam();
  TSV_Input_Record in = I_Section();
  double A_f = 15 * 1.07, A_s = 28.93 * 0.71, h_s = 28.93;
  double N_pl = (2 * A_f + A_s) * FY, V_pl = A_s * FY / std::sqrt(3.0);
  double rho_EC = c.v > 0.5 ? (2 * c.v - 1) * (2 * c.v - 1) : 0.0;
  double rho = std::min(std::sqrt(1 - c.v * c.v), 1 - rho_EC), N_s = rho * A_s * FY, N = c.n * N_pl;
  double M = std::fabs(N) <= N_s ? A_f * FY * h_s + rho * FY * A_s * h_s / 4 * (1 - (N / N_s) * (N / N_s))
                                 : (2 * A_f * FY + N_s - std::fabs(N)) * h_s / 2;
  double f[8] = {N, 0, c.v * V_pl, 0, 0.1 * M, 0, 0, 0};
  TSV_Result_Record r = Evaluate(f, in);
  EXPECT_NEAR(r.M_max_s, M, 1e-6 * M) << "n = " << c.n << ", v = " << c.v;
  EXPECT_NEAR(r.M_min_s, -M, 1e-6 * M);
  EXPECT_NEAR(r.U_My, 0.1, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(I_Section, TSV_Limit_Moment,
                         ::testing::Values(Limit_Case{0.2, 0}, Limit_Case{-0.2, 0}, Limit_Case{0.6, 0},
                                           Limit_Case{0, 0.7}, Limit_Case{0.2, 0.7}, Limit_Case{-0.5, 0.9}));

TEST(TSV, AngleOfPrincipalAxesTurnsShearAndMoments) {
  TSV_Input_Record in = I_Section();
  in.Alpha = std::acos(-1.0) / 2;  // 90°: V_y becomes V_z
  double f[8] = {0, 10, 0, 0, 0, 0, 0, 0};
  TSV_Result_Record r = Evaluate(f, in);
  EXPECT_NEAR(r.V_s, 10, 1e-9);
  in.Alpha = 0;
  r = Evaluate(f, in);
  EXPECT_NEAR(r.V_s, 0, 1e-12);
  EXPECT_NEAR(r.V_o + r.V_u, 10, 1e-9);
}

TEST(TSV, TSectionFlangeTakesAllOfVyAndMz) {
  TSV_Input_Record in = I_Section();
  in.Kind = TSV_KIND_T;
  in.B_u = in.T_u = 0;
  double f[8] = {0, 5, 0, 0, 0, 300, 0, 0};
  TSV_Result_Record r = Evaluate(f, in);
  EXPECT_EQ(r.Status & (TSV_UPPER | TSV_LOWER), TSV_UPPER);
  EXPECT_DOUBLE_EQ(r.V_o, 5);
  EXPECT_DOUBLE_EQ(r.M_Sa_o, 300);
  EXPECT_DOUBLE_EQ(r.V_u, 0);
  EXPECT_DOUBLE_EQ(r.M_Sa_u, 0);
}

TEST(TSV, FlangesAtTheSameHeightCarryNoFlangeForces) {
  TSV_Input_Record in = I_Section();
  in.Z_o = in.Z_u = 0;
  double f[8] = {0, 5, 0, 0, 0, 300, 0, 0};
  TSV_Result_Record r = Evaluate(f, in);
  EXPECT_DOUBLE_EQ(r.V_o, 0);
  EXPECT_DOUBLE_EQ(r.M_Sa_u, 0);
}

TEST(TSV, ShearAboveOneStopsAfterThePartialForces) {
  TSV_Input_Record in = I_Section();
  double V_pl = 28.93 * 0.71 * FY / std::sqrt(3.0);
  double f[8] = {0, 0, 1.2 * V_pl, 0, 0, 0, 0, 0};
  TSV_Result_Record r = Evaluate(f, in);
  EXPECT_EQ(r.Status, 0x10 | TSV_UPPER | TSV_LOWER | TSV_WEB);
  EXPECT_DOUBLE_EQ(r.U, 0);
  EXPECT_DOUBLE_EQ(r.rho_s, -1);
  EXPECT_NEAR(r.U_tau, 1.2, 1e-9);
}

TEST(TSV, ChannelFlangeOffsetWidensTheAdmissibleFlangeMoment) {
  TSV_Input_Record in = I_Section(10, 1, 20, 0.6);
  in.Y_o = in.Y_u = -4.7;  // flange centres offset from the web axis: c = -0.94
  double c = 2 * -4.7 / 10, N_pl = 10 * 1 * FY, M_pl = 10 * N_pl / 4;
  double f[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  TSV_Result_Record r = Evaluate(f, in);
  EXPECT_DOUBLE_EQ(r.U_MS_o, 0);
  // A flange moment of 1.5 M_pl is still admissible since |m| ≤ 1 + c².
  in.Y_0 = 0;
  double e = in.Z_u - in.Z_o;
  f[5] = 1.5 * M_pl * e / in.Z_u;  // M_Sa,o = Δz_u·M_z / e
  r = Evaluate(f, in);
  EXPECT_NEAR(r.U_MS_o, 1.5 / (1 + c * c), 1e-6);
  EXPECT_LT(r.U_MS_o, 1);
}

TEST(TSV, RoundSectionWithMomentAboveItsPlasticMoment) {
  TSV_Input_Record in{};
  in.Kind = TSV_KIND_ROUND_HOLLOW;
  in.H_s = 20, in.T_s = 1;
  double R = 10, r = 9, W = R * R * R - r * r * r, M_pl = 4.0 / 3.0 * FY * W;
  double N_pl = FY * std::acos(-1.0) * (R * R - r * r);
  double f[8] = {0.2 * N_pl, 0, 0, 0, 1.3 * M_pl, 0, 0, 0};
  TSV_Result_Record res = Evaluate(f, in);
  EXPECT_NEAR(res.U_N, 0.2, 1e-9);
  EXPECT_NEAR(res.U_My, 1.3 + 0.2, 1e-9);
  EXPECT_EQ(res.Status, 0x1C0001F);
  EXPECT_NEAR(res.M_max_r, M_pl * std::sin(0.8 * std::acos(-1.0) / 2), 1e-6 * M_pl);
}

TEST(TSV, TubeWallThickerThanItsRadiusIsNoSection) {
  TSV_Input_Record in{};
  in.Kind = TSV_KIND_ROUND_HOLLOW;
  in.H_s = 10, in.T_s = 6;  // passes (D - t)/2 > 0, but the inner radius would be -1
  double f[8] = {10, 0, 0, 0, 0, 0, 0, 0};
  TSV_Result_Record r = Evaluate(f, in);
  EXPECT_EQ(r.Status, 0);
  EXPECT_DOUBLE_EQ(r.U, 0);
}

TEST(TSV, SolidRoundBarIsATubeWithWallOfHalfTheDiameter) {
  TSV_Input_Record in{};
  in.Kind = TSV_KIND_ROUND_BAR;
  in.H_s = 4, in.T_s = 2;
  double N_pl = FY * std::acos(-1.0) * 4;
  double f[8] = {0.5 * N_pl, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_NEAR(Evaluate(f, in).U, 0.5, 1e-9);
}

TEST(TSV, RectanglePairsTheLongSideWithItsMoment) {
  TSV_Input_Record in{};
  in.Kind = TSV_KIND_RECTANGLE;
  in.H_s = 10, in.T_s = 2;  // t ≤ h: M_y about the long side
  double N_pl = FY * 20, M_pl_y = 10 * N_pl / 4;
  double f[8] = {0, 0, 0, 0, 0.5 * M_pl_y, 0, 0, 0};
  TSV_Result_Record r = Evaluate(f, in);
  EXPECT_NEAR(r.U_My, 0.5, 1e-9);
  EXPECT_NEAR(r.U, 0.5, 1e-9);
  EXPECT_EQ(r.Status, 0x148001F);
  in.H_s = 2, in.T_s = 10;  // t > h: M_z about the long side, U_My and U_MS exchanged
  double g[8] = {0, 0, 0, 0, 0, 0.5 * M_pl_y, 0, 0};
  r = Evaluate(g, in);
  EXPECT_NEAR(r.U_My, 0.5, 1e-9);
  EXPECT_NEAR(r.U_MS, 0.5, 1e-9);
}

TEST(TSV, RectangleInteractionOfNormalForceAndMoment) {
  TSV_Input_Record in{};
  in.Kind = TSV_KIND_RECTANGLE;
  in.H_s = 10, in.T_s = 2;
  double N_pl = FY * 20, M_pl = 10 * N_pl / 4;
  // n² + m = 1 at the limit: n = 0.6, m = 0.64 gives U = 1.
  double f[8] = {0.6 * N_pl, 0, 0, 0, 0.64 * M_pl, 0, 0, 0};
  EXPECT_NEAR(Evaluate(f, in).U, 1.0, 1e-9);
}

TEST(TSV, RectangleWithoutStrengthGivesAUtilisationInsteadOfADivision) {
  TSV_Input_Record in{};
  in.Kind = TSV_KIND_RECTANGLE;
  in.H_s = 10, in.T_s = 2;
  const double none[2] = {0, 0};
  double f[8] = {5, 0, 0, 0, 0, 0, 0, 0};
  TSV_Result_Record r;
  Calc_TSV_Utilisation(f, none, &in, &r, nullptr);
  EXPECT_DOUBLE_EQ(r.U, 1000.0);
  EXPECT_FALSE(std::isnan(r.U_N));
}

TEST(TSV, ResidualReportsIncompleteEvaluations) {
  TSV_Input_Record in = I_Section();
  double V_pl = 28.93 * 0.71 * FY / std::sqrt(3.0);
  double f[8] = {0, 0, V_pl, 0, 0, 0, 0, 0};
  TSV_Result_Record r;
  TSV_Residual_Context c = {f, STRENGTH, &in, &r, 0.9975};
  int error = 0;
  EXPECT_DOUBLE_EQ(Calc_TSV_Residual(&c, &error, 1.5), 10.0);
  EXPECT_EQ(error, 1);
  EXPECT_NEAR(Calc_TSV_Residual(&c, &error, 0.5), 0.5 - 0.9975, 1e-9);
  EXPECT_EQ(error, 0);
}

TEST(TSVLoadIncrease, LinearBendingLandsOnTheRootOfTheTarget) {
  TSV_Input_Record in = I_Section();
  double M_pl = 28.93 * 15 * 1.07 * FY + 28.93 * 28.93 * 0.71 * FY / 4;
  double f[8] = {0, 0, 0, 0, 0.5 * M_pl, 0, 0, 0};
  TSV_Result_Record r;
  EXPECT_EQ(Solve_TSV(f, STRENGTH, &in, &r), 1);
  EXPECT_NEAR(r.U, 1 / 1.995, 1e-6);  // max(0.5, 1/λ) with λ = 0.9975/0.5
  EXPECT_NEAR(r.M_y_s, 0.5 * M_pl, 1e-9);  // the result describes the given forces
}

TEST(TSVLoadIncrease, UtilisationInTheWindowIsNotSearched) {
  TSV_Input_Record in = I_Section();
  double N_pl = (2 * 15 * 1.07 + 28.93 * 0.71) * FY;
  for (double u : {0.995, 1.0}) {
    double f[8] = {u * N_pl, 0, 0, 0, 0, 0, 0, 0};
    TSV_Result_Record r;
    Solve_TSV(f, STRENGTH, &in, &r);
    EXPECT_NEAR(r.U, u, 1e-9);
  }
}

TEST(TSVLoadIncrease, ShearAboveOneFindsTheFactorBelowOne) {
  TSV_Input_Record in = I_Section();
  double V_pl = 28.93 * 0.71 * FY / std::sqrt(3.0);
  double f[8] = {0, 0, 1.25 * V_pl, 0, 0, 0, 0, 0};
  TSV_Result_Record r;
  Solve_TSV(f, STRENGTH, &in, &r);
  EXPECT_TRUE(r.Status & TSV_U_VALID);
  EXPECT_GT(r.U, 1.25);
  EXPECT_LT(r.U, 1.26);  // U = 1/λ with U(λ) in 0.995 .. 1
}

// V_z = 1.15 V_pl,s with M_y = 1.091 M_pl: the given forces stop at the web's shear (U_tau = 1.15,
// incomplete), so the decreasing loop knows no upper point and takes none: its first trial,
// lambda_1 = 0.9/1.15, is complete with U = U_My > 1 (the web reduced to 1 - (2u - 1)^2 of EN
// 1993-1-1 6.2.8(3) at u = 0.9), yet the search goes on from the lower point lambda_2 = lambda_1/2
// (U = U_tau = 0.45) with the increasing loop: lambda_3 = 1.1/0.45 and then the mean of the
// lower and the upper factor until a trial lands in 0.995 .. 1.
TEST(TSVLoadIncrease, DecreasingLoopWithoutAnUpperPointIncreasesFromItsLowerPoint) {
  TSV_Input_Record in = I_Section();
  const double h_s = 28.93, A_s = h_s * 0.71, N_pl_f = 15 * 1.07 * FY;
  const double V_pl = A_s * FY / std::sqrt(3.0), M_pl = h_s * N_pl_f + h_s * A_s * FY / 4;
  const double V = 1.15 * V_pl, M = 1.091 * M_pl;
  // U at the factor lam by the method's rules: web shear u, web strength factor, M_y against
  // M_max = h_s N_pl,f + h_s N_pl,s / 4 (N = 0, flanges at the ends of the web).
  auto U_of = [&](double lam) {
    const double u = 1.15 * lam;
    const double mises = std::sqrt(1 - u * u), ec3 = u > 0.5 ? 1 - (2 * u - 1) * (2 * u - 1) : 1.0;
    const double M_max = h_s * N_pl_f + h_s * FY * A_s * std::min(mises, ec3) / 4;
    return std::max(u, lam * M / M_max);
  };
  const double l1 = 0.9 / 1.15, l2 = 0.5 * l1, l3 = 1.1 / (1.15 * l2);
  ASSERT_GT(U_of(l1), 1.0);
  ASSERT_LT(l1, 1 / U_of(l1));                // so lambda_2 = lambda_1 / 2
  ASSERT_NEAR(U_of(l2), 1.15 * l2, 1e-12);    // the lower point
  const double l4 = (l2 + l3) / 2, l5 = (l2 + l4) / 2;  // shear above 1: upper factors only
  ASSERT_GT(1.15 * l5, 1.0);
  const double l6 = (l2 + l5) / 2;
  ASSERT_LT(U_of(l6), 0.995);                 // the new lower point
  const double l7 = (l6 + l5) / 2;
  ASSERT_GE(U_of(l7), 0.995);
  ASSERT_LE(U_of(l7), 1.0);
  double f[8] = {0, 0, V, 0, M, 0, 0, 0};
  TSV_Result_Record r;
  Solve_TSV(f, STRENGTH, &in, &r);
  EXPECT_TRUE(r.Status & TSV_U_VALID);
  EXPECT_NEAR(r.U, 1 / l7, 1e-9);
}

// A utilisation above 990000 (a web shear of 2 * 10^6 V_pl,s: U = 1/lambda with U(lambda) in
// 0.995 .. 1, so 2 * 10^6 .. 2.01 * 10^6) is named on standard error; standard output, which holds
// the program's messages, stays empty.
TEST(TSVLoadIncrease, HugeUtilisationIsNamedOnStandardError) {
  TSV_Input_Record in = I_Section();
  double V_pl = 28.93 * 0.71 * FY / std::sqrt(3.0);
  double f[8] = {0, 0, 2e6 * V_pl, 0, 0, 0, 0, 0};
  TSV_Result_Record r;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Solve_TSV(f, STRENGTH, &in, &r);
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_GT(r.U, 2e6 * 0.999);
  EXPECT_LT(r.U, 2.01e6);
  EXPECT_NE(err.find("tsv: result->U > 0.99e6\n"), std::string::npos) << err;
  EXPECT_EQ(out, "");
}

TEST(TSVLoadIncrease, RectangleIsNeverSearchedAndMissingRecordFails) {
  TSV_Input_Record in{};
  in.Kind = TSV_KIND_RECTANGLE;
  in.H_s = 10, in.T_s = 2;
  double f[8] = {0.3 * FY * 20, 0, 0, 0, 0, 0, 0, 0};
  TSV_Result_Record r;
  Solve_TSV(f, STRENGTH, &in, &r);
  EXPECT_NEAR(r.U, 0.3, 1e-9);
  EXPECT_EQ(Solve_TSV(f, STRENGTH, &in, nullptr), 0);
}

std::string Print(const TSV_Result_Record& r) {
  return Written_Bytes([&](FILE* f) { EXPECT_EQ(Print_TSV_Result(f, nullptr, "  ", &r), 1); });
}

TEST(TSVPrint, RoundSectionAccount) {
  TSV_Result_Record r{};
  r.Status = 0x1C0001F;
  r.V_s = 10, r.M_xp_s = 200, r.U_tau = 0.1, r.rho_s = 0.995, r.N_min = -500, r.N_max = 500, r.N = 100, r.U_N = 0.2;
  r.M_min_r = -3000, r.M_max_r = 3000, r.M_y_r = 1500, r.U_My = 0.7, r.U = 0.7;
  std::string expected =
      "  Ausnutzung aus Schub:  V = 10.00 kN,  M\xCE\\xp\xCEr = 2.00 kNm  \x88  U\xCE\\\xD6\xCEr = 0.100\n"
      "  Reduktionsfaktor der Streckgrenze:  \xC1\xCE\\y,\xD6\xCEr = 0.995\n"
      "  Ausnutzung Normalkraft:  -500.00 kN \xF3 N \xF3 500.00 kN,  N = 100.00 kN  \x88  U\xCE\\N\xCEr = 0.200\n"
      "  Ausnutzung Moment:  -30.00 kNm \xF3 M \xF3 30.00 kNm,  M = 15.00 kNm  \x88  U\xCE\\My\xCEr = 0.700\n"
      "  Ausnutzung aus Teilschnittgr\x94\xe1" "enverfahren:  U\xCE\\\xCC\xCEr = 0.700\n"
      "  Ausnutzung aus Laststeigerung der Teilschnittgr\x94\xe1" "en:  U\xCE\\\xCC,pl\xCEr = 0.700\n";
  EXPECT_EQ(Print(r), expected);
}

TEST(TSVPrint, LowerFlangeAloneCarriesTheEmptySeparator) {
  TSV_Result_Record r{};
  r.Status = 0x10 | 0x1 | TSV_LOWER | TSV_WEB;
  std::string text = Print(r);
  EXPECT_NE(text.find("Ausnutzung aus Schub:  U\xCE\\\xD6,u\xCEr = 0.000,  U\xCE\\\xD6,s"), std::string::npos);
  EXPECT_NE(text.find("Gurtbiegung M\xCE\\Sa\xCEr:   U\xCE\\MS,u"), std::string::npos);
  EXPECT_EQ(text.find("Gurt oben"), std::string::npos);
  EXPECT_EQ(text.find("Laststeigerung"), std::string::npos);
}

TEST(TSVPrint, RectangleNeverShowsTheLoadIncrease) {
  TSV_Result_Record r{};
  r.Status = 0x148001F | TSV_U_VALID;
  std::string text = Print(r);
  EXPECT_NE(text.find("Ausnutzung aus Schub und Biegung"), std::string::npos);
  EXPECT_EQ(text.find("Laststeigerung"), std::string::npos);
  EXPECT_EQ(Print_TSV_Result(nullptr, nullptr, "", &r), 0);
}

}  // namespace
