// c/t limits of section-model parts from their end stresses: EN 1993-1-1 Table 5.2 with the
// buckling factors of EN 1993-1-5 Table 4.2, DIN 18800 and EN 1999-1-1 Table 6.2, worked by hand.
#include "sectioncheck/classify_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Part_CT_Result_Record Limits(int standard, int options, int kind, double f_y, double s_1, double s_2, double f_yd = 0.0,
                             double E = 210000.0)
{
  const Part_CT_Request_Record req{standard, options, kind, f_y, E, f_yd, s_1, s_2, 1.0};
  Part_CT_Result_Record res{};
  EXPECT_EQ(Calc_Part_CT_Limits(&req, &res), 1);
  return res;
}

struct Grade { double f_y, eps; };
const Grade Grades[] = {{235.0, 1.0}, {355.0, 0.813616}, {460.0, 0.714751}};

TEST(PartCTLimits, EC3InternalAndOutstandByStressRatio)
{
  for (const Grade& g : Grades) {
    SCOPED_TRACE(g.f_y);
    const double e = g.eps;
    // internal part, psi = 0 (one end unstressed): 33, 38, 42/0.67 = 62.69
    Part_CT_Result_Record r = Limits(CT_STANDARD_EC3, 0, CT_PART_INTERNAL, g.f_y, -100.0, 0.0);
    EXPECT_NEAR(r.Psi, 0.0, 1e-12);
    EXPECT_NEAR(r.L_1, 33.0 * e, 1e-4);
    EXPECT_NEAR(r.L_2, 38.0 * e, 1e-4);
    EXPECT_NEAR(r.L_3, 42.0 / 0.67 * e, 1e-4);
    // internal part, pure bending psi = -1: 72, 83, 42/0.34 = 123.53
    r = Limits(CT_STANDARD_EC3, 0, CT_PART_INTERNAL, g.f_y, -100.0, 100.0);
    EXPECT_NEAR(r.Alpha, 0.5, 1e-12);
    EXPECT_NEAR(r.L_1, 72.0 * e, 1e-4);
    EXPECT_NEAR(r.L_2, 83.0 * e, 1e-4);
    EXPECT_NEAR(r.L_3, 42.0 / 0.34 * e, 1e-4);
    // psi below -1 is taken as -1
    r = Limits(CT_STANDARD_EC3, 0, CT_PART_INTERNAL, g.f_y, -100.0, 300.0);
    EXPECT_NEAR(r.Psi, -1.0, 1e-12);
    EXPECT_NEAR(r.L_3, 42.0 / 0.34 * e, 1e-4);
    // outstand, free edge more compressed, psi = 0.5: k = 0.4825
    r = Limits(CT_STANDARD_EC3, 0, CT_PART_OUTSTAND_FREE_FIRST, g.f_y, -100.0, -50.0);
    EXPECT_NEAR(r.K_Sigma, 0.4825, 1e-12);
    EXPECT_NEAR(r.L_1, 9.0 * e, 1e-4);
    EXPECT_NEAR(r.L_3, 21.0 * std::sqrt(0.4825) * e, 1e-4);
    // the supported edge more compressed: the part is turned, k = 0.578/(0.5+0.34)
    r = Limits(CT_STANDARD_EC3, 0, CT_PART_OUTSTAND_FREE_FIRST, g.f_y, -50.0, -100.0);
    EXPECT_NEAR(r.K_Sigma, 0.578 / 0.84, 1e-12);
    // free edge in tension, psi = -0.5, alpha = 2/3: 9/(alpha sqrt alpha), k = 1.7 + 2.5 + 4.275
    r = Limits(CT_STANDARD_EC3, 0, CT_PART_OUTSTAND_FREE_FIRST, g.f_y, 50.0, -100.0);
    const double a = 2.0 / 3.0;
    EXPECT_NEAR(r.L_1, 9.0 * e / (a * std::sqrt(a)), 1e-4);
    EXPECT_NEAR(r.L_3, 21.0 * std::sqrt(8.475) * e, 1e-4);
  }
}

TEST(PartCTLimits, RaisedLimitByStandard)
{
  // sigma_max 100 < f_yd 235: eps_3 = sqrt(2.35) only with bit 0x1 for EN 1993-1-1
  EXPECT_NEAR(Limits(CT_STANDARD_EC3, 0, CT_PART_INTERNAL, 235, -100, -100, 235).Eps_3, 1.0, 1e-12);
  EXPECT_NEAR(Limits(CT_STANDARD_EC3, CT_OPT_RAISED_LIMIT, CT_PART_INTERNAL, 235, -100, -100, 235).Eps_3,
              std::sqrt(2.35), 1e-12);
  // DIN 18800 raises without the bit (epsilon from 240)
  EXPECT_NEAR(Limits(CT_STANDARD_DIN18800, 0, CT_PART_INTERNAL, 240, -100, -100, 240).Eps_3, std::sqrt(2.4), 1e-12);
  // aluminium never
  EXPECT_NEAR(Limits(CT_STANDARD_EC9, CT_OPT_RAISED_LIMIT, CT_PART_INTERNAL, 250, -100, -100, 250, 70000).Eps_3, 1.0,
              1e-12);
}

TEST(PartCTLimits, AluminiumAndDin)
{
  // EN 1999-1-1 Table 6.2, class A without welds, tube: (11 eps)²/9; eps = sqrt(250/200)
  const double e = std::sqrt(250.0 / 200.0);
  Part_CT_Result_Record r = Limits(CT_STANDARD_EC9, 0, CT_PART_TUBE, 200, -100, -100, 0, 70000);
  EXPECT_NEAR(r.L_1, (11.0 * e) * (11.0 * e) / 9.0, 1e-9);
  // internal, class B with welds, psi = -1: eta = 0.4, beta 10/13.5/15
  r = Limits(CT_STANDARD_EC9, CT_OPT_ALU_CLASS_B | CT_OPT_ALU_WELDED, CT_PART_INTERNAL, 200, -100, 100, 0, 70000);
  EXPECT_NEAR(r.L_3, 15.0 * e / 0.4, 1e-9);
  // DIN 18800 outstand: 9 eps, 11 eps
  r = Limits(CT_STANDARD_DIN18800, 0, CT_PART_OUTSTAND_FREE_FIRST, 240, -100, -100);
  EXPECT_NEAR(r.L_1, 9.0, 1e-12);
  EXPECT_NEAR(r.L_2, 11.0, 1e-12);
}

TEST(PartCTLimits, NoCompressionAndNoPart)
{
  Part_CT_Result_Record r = Limits(CT_STANDARD_EC3, 0, CT_PART_INTERNAL, 235, 50, 100);
  EXPECT_EQ(r.Alpha, 0.0);
  EXPECT_EQ(r.Psi, -1000.0);
  EXPECT_EQ(r.L_1 + r.L_2 + r.L_3, 0.0);
  r = Limits(CT_STANDARD_EC3, 0, CT_PART_NONE, 235, -50, -100);
  EXPECT_EQ(r.Alpha, 1.0);
  EXPECT_EQ(r.Eps_1, 1.0);
  EXPECT_EQ(r.L_1, 0.0);
  EXPECT_EQ(Calc_Part_CT_Limits(nullptr, &r), 0);
  // steel member: epsilon from 235 without E; no strength gives epsilon 1
  const Part_CT_Steel_Request_Record s{CT_STANDARD_EC3, CT_OPT_EPS_FACTOR, CT_PART_INTERNAL, 0.0, 1.0, -100, -100, 2.0};
  Part_CT_Steel_Result_Record sr{};
  EXPECT_EQ(Calc_Part_CT_Limits_Steel(&s, &sr), 1);
  EXPECT_EQ(sr.Eps, 1.0);
  EXPECT_NEAR(sr.L_1, 33.0, 1e-12);
}

TEST(SectionModelCT, LargestUtilisationsPerGroup)
{
  const int kinds[] = {CT_PART_OUTSTAND_FREE_FIRST, CT_PART_INTERNAL, CT_PART_INTERNAL};
  const double ct[] = {12.0, 30.0, 80.0};
  const double s1[] = {-100.0, -100.0, 100.0};   // the third part is in tension: no limits
  const double s2[] = {-100.0, -100.0, 100.0};
  const Section_Part_Arrays arrays{3, kinds, ct, s1, s2};
  const Section_CT_Request_Record req{CT_STANDARD_EC3, 0, 235.0, 210000.0, 235.0, 1.0, &arrays};
  Section_CT_Result_Record res;
  EXPECT_EQ(Calc_Section_Model_CT(&req, &res), 1);
  // the class-3 limit of an outstand by the k_sigma formula: 21 sqrt(0.43) = 13.77
  const double o3 = 12.0 / (21.0 * std::sqrt(0.43));
  const double expect[15] = {12.0 / 9, 12.0 / 10, o3, 30.0 / 33, 30.0 / 38, 30.0 / 42, 12.0 / 9, 12.0 / 10, o3,
                             0, 0, 0, 1, 1, 1};
  for (int i = 0; i < 15; ++i) EXPECT_NEAR(res.V[i], expect[i], 1e-12) << i;
  // the steel member gives the first nine values
  const Section_CT_Steel_Request_Record sreq{CT_STANDARD_EC3, 0, 235.0, 1.0, 1.0, &arrays};
  Section_CT_Steel_Result_Record sres;
  EXPECT_EQ(Calc_Section_Model_CT_Steel(&sreq, &sres), 1);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(sres.V[i], expect[i], 1e-12) << i;
  // no parts
  const Section_Part_Arrays empty{0, kinds, ct, s1, s2};
  const Section_CT_Request_Record none{CT_STANDARD_EC3, 0, 235.0, 210000.0, 235.0, 1.0, &empty};
  EXPECT_EQ(Calc_Section_Model_CT(&none, &res), 1);
  for (double v : res.V) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Calc_Section_Model_CT(nullptr, &res), 0);
}

// The governing part of each group with its c/t and limit, and a call without a request that
// leaves none of a former call's parts behind. Hand values at epsilon 1: the outstand of c/t 12
// against 9 (class 1), the internal part of c/t 30 against 33.
TEST(SectionModelCT, GoverningPartsAndNoRequest)
{
  const int kinds[] = {CT_PART_OUTSTAND_FREE_FIRST, CT_PART_INTERNAL};
  const double ct[] = {12.0, 30.0};
  const double s[] = {-100.0, -100.0};
  const Section_Part_Arrays arrays{2, kinds, ct, s, s};
  const Section_CT_Request_Record req{CT_STANDARD_EC3, 0, 235.0, 210000.0, 235.0, 1.0, &arrays};
  Section_CT_Result_Record res;
  ASSERT_EQ(Calc_Section_Model_CT(&req, &res), 1);
  EXPECT_EQ(res.C_T[0], 12.0);
  EXPECT_NEAR(res.Limit[0], 9.0, 1e-12);
  EXPECT_NEAR(res.Factor[0], 9.0, 1e-12);
  EXPECT_EQ(res.C_T[3], 30.0);
  EXPECT_NEAR(res.Limit[3], 33.0, 1e-12);
  EXPECT_EQ(Calc_Section_Model_CT(nullptr, &res), 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(res.C_T[i], 0.0) << i;
    EXPECT_EQ(res.Limit[i], 0.0) << i;
    EXPECT_EQ(res.Factor[i], 0.0) << i;
    EXPECT_EQ(res.Eps[i], 0.0) << i;
    EXPECT_EQ(res.Raised[i], 0) << i;
  }
}

}  // namespace
