// Proof of a bolted connection: categories A, B, C, D, E, the M12 rule, resin bearing, shear with
// tension, block tearing and angles against hand calculations to EN 1993-1-8; the utilisation rule,
// error bits, the closing summary and one pinned level-0 list.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <string>
#include "fastener/bolt_proof.h"
#include "fastener/bolt_resist.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "fastener_test_util.h"
#include "support/files.h"
#include "support/verdict_lines.h"

namespace {

// M20 10.9 HV (A = 314.16 mm², A_s = 245 mm², d0 = 22) in two S235 plates of 10 mm, e1 = 40,
// p1 = 70, e2 = 30, p2 = 60; gamma_M0 1.0, gamma_M2 1.25, gamma_M3 1.25, gamma_M3,ser 1.1, gamma_M4 1.0.
class BoltProof : public Quiet_Fastener_Test {
protected:
  Bolt_Conn_Record c;
  Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
  // Hand values: F_v,Rd = 0.6 f_ub A / gamma_M2; end bolt e1 = 40: alpha_b = 40/66,
  // k_1 = 2.8 e2/d0 - 1.7; F_b,Rd = k_1 alpha_b f_u d t / gamma_M2; F_t,Rd = 0.9 f_ub A_s / gamma_M2.
  const double F_v_Rd = 0.6 * 1000 * M_PI * 100 / 1.25;
  const double F_b_Rd = (2.8 * 30 / 22 - 1.7) * (40.0 / 66) * 360 * 20 * 10 / 1.25;
  const double F_t_Rd = 0.9 * 1000 * 245 / 1.25;
  // An M12 in a hole of 2 mm clearance, without forces: the M12 rule applies.
  void Set_M12_With_Oversize_Hole()
  {
    c.Bolt.Size_Index = 4;
    c.Bolt.Class_Index = 5;
    c.Bolt.Hole_Type = 1;
    c.Bolt.Hole_Extra = 2;
    c.Forces_Given = 0;
  }
  void SetUp() override
  {
    Quiet_Fastener_Test::SetUp();
    g.Gamma_M3_Ser = 1.1;
    g.Gamma_M4 = 1.0;
    Init_Bolt_Conn(&c);
    Set_Bolt_Defaults(&c.Bolt);
    Set_S235_Plate(&c.Plate_1, 10);
    Set_S235_Plate(&c.Plate_2, 10);
    c.E1_1 = c.E1_2 = 40;
    c.P1 = 70;
    c.E2 = 30;
    c.P2 = 60;
    c.Gamma_M = &g;
    c.Shear_Cat = BC_CAT_A;
    c.Tension_Cat = BC_CAT_NONE;
    c.Shear_Planes = 1;
    c.Check_Shear = c.Check_Bearing = 1;
    c.Check_Slip = c.Check_Net = c.Check_Tension = c.Check_Punching = c.Check_Block = c.Angle = 0;
    c.Forces_Given = 1;
    c.Summary = 1;
  }
  double U_max() const { return c.Results[BC_U_MAX]; }
};

TEST_F(BoltProof, CategoryAShearAndBearing)
{
  c.F_v_Ed = 60000;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.Results[BC_F_V_RD], F_v_Rd, 1e-6);
  EXPECT_NEAR(c.Results[BC_F_B_RD_1], F_b_Rd, 1e-6);
  EXPECT_NEAR(U_max(), 60000 / F_b_Rd, 1e-9);   // 0.811, bearing governs
  EXPECT_EQ(c.Error_Bits, 0);
}

TEST_F(BoltProof, DoubleShearHalvesShearAndPlateTwo)
{
  c.Shear_Planes = 2;
  c.F_v_Ed = 120000;
  Test_List list;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, list.file, 1), 1);
  // shear 60/150.8 = 0.398; plate 1 with the full 120 kN: 1.623 (fails); plate 2 with 60 kN: 0.811.
  EXPECT_NEAR(U_max(), 120000 / F_b_Rd, 1e-9);
  EXPECT_EQ(c.Error_Bits, BC_ERR_ANY | BC_ERR_BEARING);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850("F\xCE\\v,Ed\xCEr/2 = 60.0 kN  <  F\xCE\\v,Rd\xCEr = 150.80 kN  \x88  U = 0.398  <  1")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850("\xCE_Lochleibung von Blech 2 und Schraube\xCEr  \xCES(mit F\xCE\\v,Ed\xCEr\xCES/2)\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850("F\xCE\\v,Ed\xCEr/2 = 60.0 kN  <  F\xCE\\b,Rd\xCEr = 73.94 kN  \x88  U = 0.811  <  1")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850("Tragfähigkeit nicht gewährleistet !!")), std::string::npos);
}

// A U within a millionth above 1 counts as 1 and passes while the line prints the load like its
// resistance: F_v,Rd = 150.80 kN and a load 0.1 N above it, 150.8 kN (U = 1.0000007). 3 N above
// it (U = 1.0000199) fails: the figures take decimals until they part, 150.799 > 150.796 kN
// (150.799 / 150.796 = 1.0000199), and U shows 1.00002 beside the 1.001 it is judged by. A load
// 0.05 % above it, 150.88 kN, prints 150.9 kN above 150.80 kN: U = 1.0005, figure 1.001
// (150.9 / 150.80 = 1.00066), and fails; 1.0015 fails as it is, its figure 1.002 (0.6 x 1000 x 100 pi / 1.25 = 150796.4 N,
// x 1.0015 = 151022.6 N): 151.0 / 150.80 = 1.00133 and 151.02 / 150.80 = 1.00146 would say 1.001,
// the figures take three decimals, 151.023 / 150.796 = 1.00150.
TEST_F(BoltProof, UtilisationJustAboveOne)
{
  struct { double F_v_Ed; int result; double U; const char *line; } cases[] = {
      {F_v_Rd + 0.1, 0, 1.0, "F\xCE\\v,Ed\xCEr = 150.8 kN  \xF3  F\xCE\\v,Rd\xCEr = 150.80 kN  \x88  U = 1.000  \xF3  1"},
      {F_v_Rd + 3, 1, (F_v_Rd + 3) / F_v_Rd,
       "F\xCE\\v,Ed\xCEr = 150.799 kN  >  F\xCE\\v,Rd\xCEr = 150.796 kN  \x88  U = 1.00002 (als kleinste Zahl \x81" "ber 1: 1.001)  >  1"},
      {F_v_Rd * 1.0005, 1, 1.0005, "F\xCE\\v,Ed\xCEr = 150.9 kN  >  F\xCE\\v,Rd\xCEr = 150.80 kN  \x88  U = 1.001  >  1"},
      {F_v_Rd * 1.0015, 1, 1.0015, "F\xCE\\v,Ed\xCEr = 151.023 kN  >  F\xCE\\v,Rd\xCEr = 150.796 kN  \x88  U = 1.002  >  1"}};
  for (const auto &k : cases) {
    c.Check_Bearing = 0;
    c.F_v_Ed = k.F_v_Ed;
    Test_List list;
    EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, list.file, 0), k.result) << k.F_v_Ed;
    EXPECT_NEAR(U_max(), k.U, 1e-9) << k.F_v_Ed;
    EXPECT_NE(list.Text().find(k.line), std::string::npos) << list.Text();
  }
}

// A load against a resistance of nothing fails. Category B with tension of category E: F_p,C =
// 0.7 f_ub A_s = 171.5 kN and F_t,Ed,ser = F_p,C/0.8 = 214.375 kN leave no clamping force,
// F_s,Rd,ser = k_s n mu (F_p,C - 0.8 F_t,Ed,ser)/gamma_M3,ser = 0 (EN 1993-1-8 (3.8b)), and a slip
// force of 50 kN against it fails with the utilisation of a resistance of nothing, red, with the
// shear error bits, whatever the tolerance.
TEST_F(BoltProof, ALoadAgainstNoResistanceFails)
{
  for (double tolerance : {0.0, 10.0}) {
    SCOPED_TRACE(testing::Message() << tolerance << " %");
    const Utilisation_Tolerance_Scope run(tolerance);
    c.Shear_Cat = BC_CAT_B;
    c.Tension_Cat = BC_CAT_E;
    c.Check_Slip = 1;
    c.Check_Shear = c.Check_Bearing = 0;
    c.Bolt.Controlled_Preload = 1;
    c.F_v_Ed_ser = 50000;
    c.F_t_Ed_ser = 171500 / 0.8;
    Test_List list;
    EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, list.file, 0), 1);
    EXPECT_NEAR(c.Results[BC_F_S_RD_SER], 0.0, 1e-6);
    EXPECT_EQ(U_max(), U_NO_RESISTANCE);
    EXPECT_EQ(c.Error_Bits & (BC_ERR_ANY | BC_ERR_SHEAR), BC_ERR_ANY | BC_ERR_SHEAR);
    const std::string text = list.Text();
    EXPECT_NE(text.find("F\xCE\\v,Ed,ser\xCEr = 50.0 kN  >  F\xCE\\s,Rd,ser\xCEr = 0.00 kN  \x88  U = 1000.000  >  1  " +
                        std::string(Get_OLI_Mark_Not_Ok())),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(Cp850("Nachweis wird nicht geführt")), std::string::npos) << text;
    EXPECT_NE(text.find(Cp850("Tragfähigkeit nicht gewährleistet !!")), std::string::npos) << text;
  }
}

TEST_F(BoltProof, ForcesNotGivenListsResistancesOnly)
{
  c.Forces_Given = 0;
  c.F_v_Ed = 1e9;
  Test_List list;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, list.file, 0), 0);
  EXPECT_EQ(U_max(), 0.0);
  const std::string text = list.Text();
  EXPECT_NE(text.find("Abscheren: F\xCE\\v,Rd\xCEr = 150.80 kN\n"), std::string::npos);
  EXPECT_NE(text.find("Lochleibung: F\xCE\\b,Rd\xCEr = 73.94 kN\n"), std::string::npos);
  EXPECT_EQ(text.find("Maximale Ausnutzung"), std::string::npos);
}

TEST_F(BoltProof, InputErrorGivesUndeterminableSummary)
{
  c.Plate_1.T = 0;
  Test_List list;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, list.file, 0), 1);
  EXPECT_EQ(U_max(), -1.0);
  EXPECT_EQ(c.Error_Bits & BC_ERR_ANY, BC_ERR_ANY);
  const std::string text = list.Text();
  EXPECT_NE(text.find("Maximale Ausnutzung nicht ermittelbar\n"), std::string::npos);
  EXPECT_NE(text.find(Cp850("Tragfähigkeit nicht gewährleistet !!")), std::string::npos);
}

// Category D with E: tension resets the standard preload; shear + tension by Table 3.4.
TEST_F(BoltProof, TensionAndInteraction)
{
  c.Tension_Cat = BC_CAT_D;
  c.Check_Tension = 1;
  c.Check_Bearing = 0;
  c.F_v_Ed = 60000;
  c.F_t_Ed = 100000;
  ASSERT_EQ(c.Bolt.Preloadable, 1);
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  EXPECT_EQ(c.Bolt.Preloadable, 0);
  EXPECT_NEAR(c.Results[BC_F_T_RD], F_t_Rd, 1e-6);
  const double U = 60000 / F_v_Rd + 100000 / (1.4 * F_t_Rd);   // 0.398 + 0.405 = 0.803
  EXPECT_NEAR(c.Results[BC_U_VT], U, 1e-9);
  EXPECT_NEAR(U_max(), U, 1e-9);
  // No tension category: no interaction even with a tension force.
  c.Tension_Cat = BC_CAT_NONE;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  EXPECT_EQ(c.Results[BC_U_VT], 0.0);
}

TEST_F(BoltProof, SlipAtServiceability)
{
  c.Shear_Cat = BC_CAT_B;
  c.Check_Slip = 1;
  c.Check_Shear = c.Check_Bearing = 0;
  c.Bolt.Controlled_Preload = 1;
  c.F_v_Ed_ser = 50000;
  // F_p,C = 0.7 f_ub A_s = 171.5 kN; k_s 1, n 1, mu 0.5 (class A): F_s,Rd,ser = 0.5 F_p,C / 1.1.
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.Results[BC_F_P_C], 171500, 1e-6);
  EXPECT_NEAR(c.Results[BC_F_S_RD_SER], 0.5 * 171500 / 1.1, 1e-6);
  // Tension at serviceability with category E: (F_p,C - 0.8 F_t,Ed,ser).
  c.Tension_Cat = BC_CAT_E;
  c.F_t_Ed_ser = 50000;
  Calc_Bolt_Conn_Proof(&c, nullptr, 0);
  EXPECT_NEAR(c.Results[BC_F_S_RD_SER], 0.5 * (171500 - 40000) / 1.1, 1e-6);
}

TEST_F(BoltProof, NetSectionInCategoryC)
{
  c.Shear_Cat = BC_CAT_C;
  c.Bolt.Controlled_Preload = 1;
  c.Check_Shear = c.Check_Bearing = 0;
  c.Check_Net = 1;
  c.A_Net = 1000;
  c.Sum_F_v_Ed = 200000;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.Results[BC_N_NET_RD], 1000 * 235 / 1.0, 1e-6);
  EXPECT_NEAR(U_max(), 200.0 / 235.0, 1e-9);
  c.Sum_F_v_Ed = 250000;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 1);
  EXPECT_EQ(c.Error_Bits, BC_ERR_ANY | BC_ERR_SHEAR | BC_ERR_TENSION);
}

// EN 1993-1-8 3.10.2: V_eff,Rd = (1 or 0.5) A_nt f_u / gamma_M2 + A_nv f_y / (sqrt 3 gamma_M0).
TEST_F(BoltProof, BlockTearing)
{
  c.Check_Shear = c.Check_Bearing = 0;
  c.Check_Block = 1;
  c.A_nt = 500;
  c.A_nv = 1000;
  c.V_eff_Ed = 150000;
  const double shear = 1000 * 235 / std::sqrt(3.0);
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.Results[BC_V_EFF_RD], 0.5 * 500 * 360 / 1.25 + shear, 1e-6);
  c.Options |= BC_OPT_CONCENTRIC_GROUP;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.Results[BC_V_EFF_RD], 500 * 360 / 1.25 + shear, 1e-6);
  // Without gamma_M2 no resistance can be formed: the load of 150 kN against a resistance of
  // nothing fails, with the utilisation 1000.
  g.Gamma_M2 = 0;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 1);
  EXPECT_EQ(c.Results[BC_V_EFF_RD], 0.0);
  EXPECT_EQ(U_max(), U_NO_RESISTANCE);
}

// EN 1993-1-8 3.10.3 with d0 = 22: one bolt 2 (e2 - 0.5 d0) t f_u / gamma_M2; two bolts beta_2
// between 0.4 at p1 = 55 and 0.7 at 110; three bolts beta_3 from 0.5.
TEST_F(BoltProof, AngleConnectedByOneLeg)
{
  c.Check_Shear = c.Check_Bearing = 0;
  c.Angle = 1;
  c.A_Net_L = 800;
  c.N_Ed = 50000;
  struct { int n; double p1, N_u; } cases[] = {
      {1, 70, 2 * (30 - 11) * 10 * 360 / 1.25},
      {2, 0, 2 * (30 - 11) * 10 * 360 / 1.25},
      {2, 70, (0.4 + 0.3 * 15 / 55) * 800 * 360 / 1.25},
      {3, 70, (0.5 + 0.2 * 15 / 55) * 800 * 360 / 1.25},
      {3, 120, 0.7 * 800 * 360 / 1.25},
  };
  for (const auto &k : cases) {
    c.Bolts_Per_Row = k.n;
    c.P1 = k.p1;
    EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0) << k.n << " " << k.p1;
    EXPECT_NEAR(c.Results[BC_N_U_RD], k.N_u, 1e-6) << k.n << " " << k.p1;
  }
}

// The one-bolt formula of 3.10.3 prints with its brackets closed:
//   N_u,Rd = (2 (e2 - 0.5 d0) t f_u) / gamma_M2 = 2 x (30 - 11) x 10 x 360 / 1.25 = 136 800 / 1.25 N
//          = 109.44 kN.
TEST_F(BoltProof, AngleOneBoltFormulaIsBalanced)
{
  c.Check_Shear = c.Check_Bearing = 0;
  c.Angle = 1;
  c.Bolts_Per_Row = 1;
  c.N_Ed = 50000;
  Test_List list;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, list.file, 1), 0);
  const char *T = "\xCE/.\xCEr";
  EXPECT_NE(list.Text().find(Cp850(std::string("Tragfähigkeit N\xCE\\u,Rd\xCEr = (2") + T + "(e\xCE\\2\xCEr-0.5" + T +
                                   "d\xCE\\0\xCEr)" + T + "t" + T + "f\xCE\\u\xCEr) / \xC0\xCE\\M2\xCEr = 109.44 kN\n")),
            std::string::npos);
}

// Table 3.5: t1 = t2 gives t_b = t1 and beta = 4/3; k_t 1.2 at the ultimate limit state.
TEST_F(BoltProof, ResinBearingEndsTheProof)
{
  c.Bolt.Kind = BOLT_KIND_INJECTION;
  c.Bolt.F_B_Resin = 130;
  c.Check_Shear = 0;
  c.Tension_Cat = BC_CAT_D;
  c.Check_Tension = 1;
  c.F_v_Ed = 30000;
  c.F_t_Ed = 1e9;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  const double F = 1.2 * 1.0 * 4.0 / 3.0 * 10 * 20 * 130 / 1.0;
  EXPECT_NEAR(c.Results[BC_F_B_RD_RESIN], F, 1e-6);
  EXPECT_EQ(c.Results[BC_F_T_RD], 0.0);   // no tension check after the resin bearing
  EXPECT_NEAR(U_max(), 30000 / F, 1e-9);
}

// M12 in a hole with 2 mm clearance: F_b,Rd must exceed F_v,Rd (Table 3.4 note).
TEST_F(BoltProof, M12RuleOnlyForClearanceAboveOneMillimetre)
{
  Set_M12_With_Oversize_Hole();
  Test_List list;
  Calc_Bolt_Conn_Proof(&c, list.file, 0);
  const bool bearing_wins = c.Results[BC_F_B_RD_1] > c.Results[BC_F_V_RD];
  EXPECT_NE(list.Text().find(Cp850("M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm: ")), std::string::npos);
  EXPECT_EQ(c.Error_Bits != 0, !bearing_wins);
  c.Plate_1.T = c.Plate_2.T = 3;   // thin plates: bearing below shear
  Calc_Bolt_Conn_Proof(&c, nullptr, 0);
  ASSERT_LT(c.Results[BC_F_B_RD_1], c.Results[BC_F_V_RD]);
  EXPECT_EQ(c.Error_Bits, BC_ERR_ANY | BC_ERR_SHEAR);
  c.Bolt.Hole_Type = 0;   // normal clearance of M12: 1 mm, no rule
  Calc_Bolt_Conn_Proof(&c, nullptr, 0);
  EXPECT_EQ(c.Error_Bits, 0);
}

// The M12 rule fails where F_b,Rd does not exceed F_v,Rd; a bearing resistance 2e-6 below the shear
// resistance (plates thinned in that ratio: F_b,Rd = k_1 alpha_b f_u d t / gamma_M2 goes with t)
// prints like it with two decimals, so the figures take more until they part: "X > Y", X above Y.
TEST_F(BoltProof, M12RuleFailingByLessThanItsDecimalsPartsItsFigures)
{
  Set_M12_With_Oversize_Hole();
  Calc_Bolt_Conn_Proof(&c, nullptr, 0);
  const double ratio = c.Results[BC_F_V_RD] / c.Results[BC_F_B_RD_1] * (1.0 - 2e-6);
  c.Plate_1.T *= ratio;
  c.Plate_2.T *= ratio;
  Test_List list;
  Calc_Bolt_Conn_Proof(&c, list.file, 0);
  ASSERT_LT(c.Results[BC_F_B_RD_1], c.Results[BC_F_V_RD]);
  EXPECT_EQ(c.Error_Bits, BC_ERR_ANY | BC_ERR_SHEAR);
  const std::string text = list.Text();
  const size_t rule = text.find(" kN = F\xCE\\b,Rd\xCEr  ");
  ASSERT_NE(rule, std::string::npos) << text;
  const size_t at = text.rfind("F\xCE\\v,Rd\xCEr = ", rule);
  ASSERT_NE(at, std::string::npos) << text;
  char F_v[32] = "", sign[8] = "", F_b[32] = "";
  ASSERT_EQ(std::sscanf(text.c_str() + at + 12, "%31s kN %7s %31s kN", F_v, sign, F_b), 3) << text;
  EXPECT_STREQ(sign, ">") << text;
  EXPECT_GT(std::strtod(F_v, nullptr), std::strtod(F_b, nullptr)) << text;
}

TEST_F(BoltProof, RivetHasNoBlockTearing)
{
  Bolt_Conn_Record r = With_Rivet(c);
  r.Check_Block = 1;
  r.A_nt = 500;
  r.A_nv = 1000;
  r.V_eff_Ed = 1e9;
  r.F_v_Ed = 10000;
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&r, nullptr, 0), 0);
  EXPECT_EQ(r.Results[BC_V_EFF_RD], 0.0);
}

// A bolt with user strengths read from a file has no derived class yet; category C must still
// accept it on the first proof.
TEST_F(BoltProof, UserStrengthBoltAcceptedInCategoryCAfterReading)
{
  c.Bolt.User_Strengths = 1;
  c.Bolt.F_yb = 900;
  c.Bolt.F_ub = 1000;
  c.Bolt.Controlled_Preload = 1;
  c.Shear_Cat = BC_CAT_C;
  c.Check_Bearing = 0;
  c.F_v_Ed = 10000;
  Check_Bolt(&c.Bolt, nullptr, 0);
  const std::string path = Scratch_Path("bolt_user.txt");
  FILE *f = fopen(path.c_str(), "w");
  ASSERT_EQ(Write_Bolt(f, &c.Bolt), 0);
  fclose(f);
  Init_Bolt(&c.Bolt);
  f = fopen(path.c_str(), "r");
  ASSERT_EQ(Read_Bolt(f, &c.Bolt), 0);
  fclose(f);
  EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, nullptr, 0), 0);
  EXPECT_GT(c.Results[BC_F_S_RD], 0.0);
}

TEST_F(BoltProof, LevelZeroListIsPinned)
{
  c.F_v_Ed = 60000;
  Test_List list;
  ASSERT_EQ(Calc_Bolt_Conn_Proof(&c, list.file, 0), 0);
  const std::string text = list.Text();
  const std::string ok = "\xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n";
  const std::string proof =
      " Abscheren: F\xCE\\v,Ed\xCEr = 60.0 kN  <  F\xCE\\v,Rd\xCEr = 150.80 kN  \x88  U = 0.398  <  1  " + ok +
      " Lochleibung: F\xCE\\v,Ed\xCEr = 60.0 kN  <  F\xCE\\b,Rd\xCEr = 73.94 kN  \x88  U = 0.811  <  1  " + ok +
      " F\xCE\\v,Ed\xCEr = 60.0 kN  <  F\xCE\\b,Rd\xCEr = 73.94 kN  \x88  U = 0.811  <  1  " + ok;
  const std::string summary = " Maximale Ausnutzung U\xCE\\max\xCEr = 0.811  <  1  " + ok;
  const size_t at = text.find(" Abscheren: ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(text.substr(at, proof.size()), proof);
  EXPECT_NE(text.find(summary + "#END_OF_TEXT\n"), std::string::npos);
}
}  // namespace

namespace {

// Every indent step of the proof is taken back, at every level, for bolts and pins.
TEST_F(BoltProof, IndentIsRestoredAtEveryLevel)
{
  c.Tension_Cat = BC_CAT_D;
  c.Check_Tension = c.Check_Punching = c.Check_Block = c.Angle = 1;
  c.A_nt = 500;
  c.A_nv = 1000;
  c.A_Net_L = 800;
  c.F_v_Ed = 50000;
  c.F_t_Ed = 50000;
  c.V_eff_Ed = c.N_Ed = 50000;
  for (int level = 0; level <= 2; ++level) {
    Test_List list;
    const double before = Get_OLI_Para_Indent();
    Calc_Bolt_Conn_Proof(&c, list.file, level);
    EXPECT_NEAR(Get_OLI_Para_Indent(), before, 1e-9) << level;
    EXPECT_NE(list.Text().find("Maximale Ausnutzung"), std::string::npos) << level;
  }
}

}  // namespace

// One rule with the final result: while a computation lends the engineer's tolerance (1 %), a U
// of 1.006 is "ok" with the tolerance named and sets no error bit, in its proof line, in the
// maximum of the summary and in the closing verdict; 1.02 fails, and 1.006 fails without a
// tolerance. Shear alone: U = F_v,Ed / F_v,Rd, F_v,Rd = 0.6 f_ub A / gamma_M2 = 150.80 kN.
// Shear with tension (Table 3.4): U = F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) with F_v,Ed = F_v,Rd/2
// and F_t,Rd = 0.9 f_ub A_s / gamma_M2 = 176.40 kN.
TEST_F(BoltProof, UtilisationWithinTheLentTolerance)
{
  for (const Tolerance_Case &k : Tolerance_Cases) {
    SCOPED_TRACE(testing::Message() << k.U << " with " << k.tolerance << " %");
    const Utilisation_Tolerance_Scope run(k.tolerance);
    const int bits = k.carried ? 0 : BC_ERR_ANY;
    c.Check_Bearing = 0;
    c.F_v_Ed = k.U * F_v_Rd;
    {
      Test_List list;
      EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, list.file, 1), k.carried ? 0 : 1);
      EXPECT_EQ(c.Error_Bits & BC_ERR_ANY, bits);
      const std::string text = list.Text();
      EXPECT_EQ(Lines_From(text, Utilisation_Key(k.U)).size(), 2u) << text;   // the proof and the maximum
      EXPECT_TRUE(Every_Line_Judges(text, k)) << text;
      EXPECT_EQ(text.find(Cp850("Tragfähigkeit nicht gewährleistet")) == std::string::npos, k.carried) << text;
    }
    c.Tension_Cat = BC_CAT_D;
    c.Check_Tension = 1;
    c.F_v_Ed = 0.5 * F_v_Rd;
    c.F_t_Ed = (k.U - 0.5) * 1.4 * F_t_Rd;
    Test_List list;
    EXPECT_EQ(Calc_Bolt_Conn_Proof(&c, list.file, 1), k.carried ? 0 : 1);
    EXPECT_NEAR(c.Results[BC_U_VT], k.U, 1e-9);
    EXPECT_EQ(c.Error_Bits & BC_ERR_ANY, bits);
    EXPECT_TRUE(Every_Line_Judges(list.Text(), k)) << list.Text();
    c.Tension_Cat = BC_CAT_NONE;
    c.Check_Tension = 0;
    c.F_t_Ed = 0;
  }
}
