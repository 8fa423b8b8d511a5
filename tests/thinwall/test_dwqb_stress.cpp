// Stress points and the read-outs of the extended computation: normal, shear, torsion and
// warping stresses against beam theory, flags, failure paths, extremes and the section hooks.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_test_models.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_results.h"
#include "thinwall/dwqb_stress.h"

namespace {

// Welded I: b = 20, t_f = 1.5, t_w = 1, h_s = 28.5 (h = 30)
const double B = 20, TF = 1.5, TW = 1.0, HS = 28.5, H = 30;
const double A_I = 2 * B * TF + (H - 2 * TF) * TW;
const double IY_I = 2 * (B * TF * TF * TF / 12 + B * TF * (HS / 2) * (HS / 2)) + TW * std::pow(H - 2 * TF, 3) / 12;
const double IZ_I = 2 * TF * B * B * B / 12 + (H - 2 * TF) * TW * TW * TW / 12;
const double IW_I = (2 * TF * B * B * B / 12) * HS * HS / 4;

class Stress_On_I : public ::testing::Test {
 protected:
  void SetUp() override {
    Start_Model(Path::Extended);
    Lay_I(B, TF, TW, HS);
    ASSERT_EQ(Calc_DWQB(), 0);
  }
  DWQB_Stress_Point_Record Point(int line, double y, double z, int flags = 0) {
    DWQB_Stress_Point_Record p = DWQB_Default_Stress_Point;
    EXPECT_EQ(Init_DWQB_Stress_Point(line, y, z, flags, p.Type, 0, 0, p.Axes, 0, p.Kind, 0, 0, &p), 1);
    return p;
  }
  DWQB_Point_Stress_Record Stress(const DWQB_Stress_Point_Record& p, const DWQB_Force_Record& f) {
    DWQB_Point_Stress_Record s{};
    EXPECT_EQ(Calc_DWQB_Point_Stress(&p, &f, &s), 1);
    return s;
  }
};

TEST_F(Stress_On_I, NormalStressByBeamTheory) {
  // top right flange tip (10, 15): σ = N/A + M_y z/I_y - M_z y/I_z
  const DWQB_Stress_Point_Record p = Point(2, 10.0, 15.0);
  DWQB_Force_Record f{};
  f.N = 100;
  f.M_Y = 2000;
  f.M_Z = 300;
  const double sigma = 100 / A_I + 2000 * 15 / IY_I - 300 * 10 / IZ_I;
  EXPECT_NEAR(Stress(p, f).Sigma, sigma, 1e-9);
  EXPECT_NEAR(p.C, 1.0, 1e-12);
  EXPECT_NEAR(p.X, 1.0, 1e-12);
  EXPECT_NEAR(p.T, TF, 1e-12);
}

TEST_F(Stress_On_I, ShearStressInTheWeb) {
  // at the web centre τ = V_z S / (I t_w) of the centre-line strips: S = b t_f h_s/2 + t_w h_s²/8
  const DWQB_Stress_Point_Record p = Point(5, 0.0, 0.0);
  DWQB_Force_Record f{};
  f.V_Z = 50;
  const double s = B * TF * HS / 2 + TW * HS * HS / 8;
  const double i_gross = 2 * B * TF * (HS / 2) * (HS / 2) + TW * HS * HS * HS / 12;
  const DWQB_Point_Stress_Record r = Stress(p, f);
  EXPECT_NEAR(std::fabs(r.Tau), 50 * s / (i_gross * TW), 1e-9);
  EXPECT_NEAR(r.Sigma_V, std::sqrt(3.0) * std::fabs(r.Tau), 1e-12);
  // the unit flows carry exactly a unit shear force
  const DWQB_Value_Block& v = DWQB_Model.Root->V;
  EXPECT_NEAR(std::fabs(v.Q_Z_Dz), 1.0, 1e-9);
  EXPECT_NEAR(std::fabs(v.Q_Y_Dy), 1.0, 1e-9);
  EXPECT_NEAR(v.Q_Z_Dy, 0.0, 1e-9);
  EXPECT_NEAR(v.Q_Y_Dz, 0.0, 1e-9);
}

TEST_F(Stress_On_I, StVenantStressAtTheFaces) {
  // open walls: τ = T t / I_T at the face, opposite at the other face, 0 on the centre line
  const double i_t = 2 * B * TF * TF * TF / 3 + HS * TW * TW * TW / 3;
  DWQB_Force_Record f{};
  f.T = 10;
  EXPECT_NEAR(std::fabs(Stress(Point(2, 5.0, 15.0), f).Tau), 10 * TF / i_t, 1e-9);
  EXPECT_NEAR(Stress(Point(2, 5.0, 15.0), f).Tau, -Stress(Point(2, 5.0, 13.5), f).Tau, 1e-12);
  EXPECT_NEAR(Stress(Point(2, 5.0, 14.25), f).Tau, 0.0, 1e-12);
}

TEST_F(Stress_On_I, WarpingNormalStressOfABimoment) {
  // σ = B ω / I_w with ω = (b/2)(h_s/2) at a flange tip
  DWQB_Force_Record f{};
  f.B = 1000;
  EXPECT_NEAR(std::fabs(Stress(Point(2, 10.0, 14.25), f).Sigma), 1000 * (B / 2) * (HS / 2) / IW_I, 1e-9);
  // flags 1: no normal stresses of N and M, the bimoment still acts; flags 5: none at all
  f.N = 500;
  EXPECT_NEAR(Stress(Point(2, 10.0, 14.25, DWQB_NO_NORMAL), f).Sigma,
              Stress(Point(2, 10.0, 14.25), DWQB_Force_Record{0, 0, 0, 0, 0, 0, 1000, 0}).Sigma, 1e-12);
  EXPECT_EQ(Stress(Point(2, 10.0, 14.25, DWQB_NO_NORMAL | DWQB_NO_WARPING), f).Sigma, 0.0);
}

TEST_F(Stress_On_I, WarpingShearAtTheWebJunction) {
  // the flange carries V_f = T_w / h_s; its largest shear stress is 1.5 V_f / (b t_f)
  DWQB_Force_Record f{};
  f.T_W = 100;
  EXPECT_NEAR(std::fabs(Stress(Point(2, 0.0, HS / 2), f).Tau), 1.5 * 100 / (HS * B * TF), 1e-9);
  EXPECT_NEAR(Stress(Point(2, B / 2, HS / 2), f).Tau, 0.0, 1e-12);
}

TEST(Thinwall_Stress, BredtShearStressOfABox) {
  // τ = T / (2 A_m t) on the centre line of a closed box
  Start_Model(Path::Extended);
  Lay_Box(20, 10, 0.5);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Stress_Point_Record p = DWQB_Default_Stress_Point;
  ASSERT_EQ(Init_DWQB_Stress_Point(1, 10, 0, DWQB_NO_WARPING, 1, 0, 0, 1, 0, 2, 0, 0, &p), 1);
  DWQB_Force_Record f{};
  f.T = 1000;
  DWQB_Point_Stress_Record r{};
  Calc_DWQB_Point_Stress(&p, &f, &r);
  EXPECT_NEAR(std::fabs(r.Tau), 1000 / (2 * 200 * 0.5), 1e-9);
}

TEST_F(Stress_On_I, PointBeyondTheWallLiesOnTheFace) {
  const DWQB_Stress_Point_Record p = Point(2, 5.0, 20.0);
  EXPECT_EQ(p.C, 1.0);
}

TEST_F(Stress_On_I, FailurePaths) {
  DWQB_Stress_Point_Record p = DWQB_Default_Stress_Point;
  EXPECT_EQ(Init_DWQB_Stress_Point(5, 0, 0, 0, 1, 0, 0, 1, 0, 2, 0, 0, nullptr), 0);
  EXPECT_EQ(Init_DWQB_Stress_Point(99, 0, 0, 0, 1, 0, 0, 1, 0, 2, 0, 0, &p), 0);
  EXPECT_EQ(Init_DWQB_Stress_Point(99, 0, 0, 7, 1, 0, 0, 1, 0, 2, 0, 0, &p), 1);
  EXPECT_EQ(p.C_N, 0.0);
  DWQB_Point_Stress_Record r{1, 2, 3};
  DWQB_Force_Record f{};
  EXPECT_EQ(Calc_DWQB_Point_Stress(&p, &f, nullptr), 0);
  EXPECT_EQ(Calc_DWQB_Point_Stress(&p, nullptr, &r), 0);
  EXPECT_EQ(r.Sigma, 0.0);
  EXPECT_EQ(r.Sigma_V, 0.0);
}

TEST_F(Stress_On_I, NormalStressExtremesOverTheOutline) {
  double mn[3], mx[3];
  Find_DWQB_Normal_Stress_Extremes(1, 0, 0, 1, 0, mn, mx);
  EXPECT_NEAR(mx[1], (H / 2) / IY_I, 1e-12);
  EXPECT_NEAR(mn[1], -(H / 2) / IY_I, 1e-12);
  EXPECT_NEAR(mx[2], (B / 2) / IZ_I, 1e-12);
  EXPECT_NEAR(mx[0], 1 / A_I, 1e-12);
}

TEST(Thinwall_Stress, ClassicComputationHasNoStressPoints) {
  Start_Model(Path::Classic);
  Lay_I(B, TF, TW, HS);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Stress_Point_Record p = DWQB_Default_Stress_Point;
  EXPECT_EQ(Init_DWQB_Stress_Point(5, 0, 0, 0, 1, 0, 0, 1, 0, 2, 0, 0, &p), 0);
}

TEST(Thinwall_Stress, LineOfKindOneGetsNoNormalStress) {
  // a box closed by a line of kind 1: it carries shear and torsion but no normal stress
  Start_Model(Path::Extended);
  Lay_Box_With_Kind_One_Wall(10, 10);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(DWQB_Exchange.Cell_Count, 1);
  DWQB_Stress_Point_Record sp = DWQB_Default_Stress_Point;
  ASSERT_EQ(Init_DWQB_Stress_Point(4, 0, 5, 0, 1, 0, 0, 1, 0, 2, 0, 0, &sp), 1);
  EXPECT_EQ(sp.C_N, 0.0);
  EXPECT_EQ(sp.C_My, 0.0);
  EXPECT_NE(sp.C_T, 0.0);
}

TEST(Thinwall_Evaluators, ReferencePointsAndAngles) {
  Start_Model(Path::Extended);
  Lay_Channel(10, 20, 1, 0.5);
  ASSERT_EQ(Calc_DWQB(), 0);
  double y = 1, z = 2, a = 0;
  EXPECT_EQ(Get_DWQB_Reference_Point(3, 1, 2, &y, &z), 0);
  EXPECT_EQ(y, 1.0);
  EXPECT_EQ(z, 2.0);
  EXPECT_EQ(Get_DWQB_Reference_Point(2, 0, 0, &y, &z), 1);
  EXPECT_NEAR(y, -3.0 * 100 / 70, 1e-6);
  EXPECT_EQ(Get_DWQB_Reference_Angle(2, 0.1, &a), 0);
  EXPECT_EQ(Get_DWQB_Reference_Angle(1, 0.1, &a), 1);
  EXPECT_NEAR(a, 0.1, 1e-12);
  EXPECT_EQ(Get_DWQB_Line_Kind(nullptr), 0);
  double out[5];
  EXPECT_EQ(Get_DWQB_Line_Shear_Flows(nullptr, 0, 0, 0, out), 0);
  ASSERT_EQ(Get_DWQB_Line_Shear_Stresses(Find_DWQB_Line(2), 0.0, 0, 0, out), 1);
  EXPECT_NEAR(out[4], 2.0, 1e-12);
}

TEST(Thinwall_Evaluators, HookObjectIsAcquiredOncePerKey) {
  struct Counts {
    int Acquired = 0, Released = 0;
  } counts;
  static int object;
  DWQB_Section_Hooks hooks{[](double, void* u) -> void* {
                             ++static_cast<Counts*>(u)->Acquired;
                             return &object;
                           },
                           nullptr, [](void*, void* u) { ++static_cast<Counts*>(u)->Released; }, &counts};
  DWQB_Section_Hooks* old = Set_DWQB_Section_Hooks(&hooks);
  Start_Model(Path::Extended);
  const double k1 = 1.0, k2 = 1.0 + 1e-9, k3 = 2.0;
  EXPECT_EQ(Get_DWQB_Hook_Object(&k1), &object);
  EXPECT_EQ(Get_DWQB_Hook_Object(&k2), &object);
  EXPECT_EQ(counts.Acquired, 1);
  EXPECT_EQ(Get_DWQB_Hook_Current(), &object);
  EXPECT_EQ(Get_DWQB_Hook_Object(&k3), &object);
  EXPECT_EQ(counts.Acquired, 2);
  EXPECT_EQ(counts.Released, 1);
  Free_DWQB();
  EXPECT_EQ(counts.Released, 2);
  EXPECT_EQ(Call_DWQB_Hook(nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  Set_DWQB_Section_Hooks(old);
}

}  // namespace
