// Tests of the building blocks of the effective cross-section method: k of EN 1993-1-5 8(1) by
// class, the flange-induced buckling limit by hand, the section values with an ineffective web zone
// by hand and their guards, the 0.501 limit of the interaction and the interaction formula 7.1(1).
#include <gtest/gtest.h>

#include <cmath>

#include "base/numeric.h"
#include "proof/effective_section.h"
#include "base/utilisation_rule.h"

namespace {

TEST(EffectiveSection, FlangeInducedFactorByClass)
{
    const struct { int cls; double k; } cases[] = {{1, 0.3}, {2, 0.4}, {3, 0.55}, {4, 0.55}, {0, -1}, {5, -1}};
    for (auto c : cases) EXPECT_DOUBLE_EQ(Get_Flange_Induced_Buckling_K(c.cls), c.k) << c.cls;
}

TEST(EffectiveSection, FlangeInducedBucklingLimitByHand)
{
    // Web 376 x 8, compression flange 200 x 12, S235, k = 0.55:
    // limit = 0.55 * 210000 / 235 * sqrt(376 * 8 / 2400) = 550.24, h_w / t_w = 47.
    double ratio, limit;
    EXPECT_EQ(Check_Flange_Induced_Buckling(376, 8, 2400, 210000, 235, 0.55, &ratio, &limit), 0);
    EXPECT_NEAR(limit, 0.55 * 210000 / 235 * std::sqrt(376.0 * 8 / 2400), 1e-9);
    EXPECT_NEAR(limit, 550.24, 0.01);
    EXPECT_DOUBLE_EQ(ratio, 47);
    // A 1 mm web: 376 against 194.54.
    EXPECT_EQ(Check_Flange_Induced_Buckling(376, 1, 2400, 210000, 235, 0.55, &ratio, &limit), 1);
    EXPECT_NEAR(limit, 194.54, 0.01);
    // A ratio above the limit by 0.0005 is set to the limit.
    const double target = 47 - 0.0005, s = 0.3 * 210000 / 235 / target;
    EXPECT_EQ(Check_Flange_Induced_Buckling(376, 8, 376 * 8 * s * s, 210000, 235, 0.3, &ratio, &limit), 0);
    EXPECT_DOUBLE_EQ(ratio, limit);
    // Not determinable: no web, no compression flange, unknown class.
    EXPECT_EQ(Check_Flange_Induced_Buckling(376, 0, 2400, 210000, 235, 0.55, &ratio, &limit), -1);
    EXPECT_EQ(Check_Flange_Induced_Buckling(376, 8, 0, 210000, 235, 0.55, &ratio, &limit), -1);
    EXPECT_EQ(Check_Flange_Induced_Buckling(376, 8, 2400, 210000, 235, -1, &ratio, &limit), -1);
}

TEST(EffectiveSection, SectionValuesWithIneffectiveWebZoneByHand)
{
    // L = 366 - 183 - 100 = 83 mm, A_h = 664 mm², z_h = 12 + 5 + 40 + 41.5 = 98.5 mm.
    Effective_Section_Values v;
    ASSERT_EQ(Calc_Effective_Section_Values(5000, 200, 1e8, 400, 12, 12, 5, 5, 8, 366, 183, 100, 40, 1, &v), 0);
    EXPECT_DOUBLE_EQ(v.L, 83);
    EXPECT_DOUBLE_EQ(v.A_h, 664);
    EXPECT_DOUBLE_EQ(v.z_h, 98.5);
    EXPECT_DOUBLE_EQ(v.A_eff, 4336);
    EXPECT_NEAR(v.z_s_eff, 934596.0 / 4336, 1e-9);
    // About z_s,eff: less A_eff (z_s,eff - 200)² after the zone is taken out about z = 200.
    const double z = 934596.0 / 4336;
    const double I = 1e8 - 8 * 83.0 * 83 * 83 / 12 - 664 * 101.5 * 101.5 - 4336 * (z - 200) * (z - 200);
    EXPECT_NEAR(v.I_y_eff, I, 1e-6);
    EXPECT_NEAR(v.W_y_eff, I / (934596.0 / 4336), 1e-6);
    // Bottom edge compressed: the zone lies above the bottom edge, W over h - z_s,eff.
    ASSERT_EQ(Calc_Effective_Section_Values(5000, 200, 1e8, 400, 12, 12, 5, 5, 8, 366, 183, 100, 40, 0, &v), 0);
    EXPECT_DOUBLE_EQ(v.z_h, 400 - 12 - 5 - 40 - 41.5);
    EXPECT_NEAR(v.W_y_eff, v.I_y_eff / (400 - v.z_s_eff), 1e-6);
}

TEST(EffectiveSection, SectionValuesGuarded)
{
    Effective_Section_Values v;
    // A_eff <= 0: the ineffective zone takes the whole area.
    EXPECT_EQ(Calc_Effective_Section_Values(664, 200, 1e8, 400, 12, 12, 5, 5, 8, 366, 183, 100, 40, 1, &v), 1);
    EXPECT_DOUBLE_EQ(v.A_eff, 0);
    // z_s,eff = 0: A1 z_s1 = A_h z_h.
    EXPECT_EQ(Calc_Effective_Section_Values(1000, 664 * 98.5 / 1000, 1e8, 400, 12, 12, 5, 5, 8, 366, 183, 100, 40, 1,
                                            &v),
              1);
    EXPECT_DOUBLE_EQ(v.W_y_eff, 0);
}

TEST(EffectiveSection, InteractionLimitAndFormula)
{
    EXPECT_FALSE(Is_Buckling_Interaction_Required(0.5));
    EXPECT_FALSE(Is_Buckling_Interaction_Required(0.501));
    EXPECT_TRUE(Is_Buckling_Interaction_Required(0.5011));
    // 0.6 + (1 - 0.4)(2 * 0.8 - 1)² = 0.816.
    EXPECT_NEAR(Calc_Buckling_Interaction(0.6, 0.4, 0.8), 0.816, 1e-12);
    // An excess however little is kept, and fails: 0.9 + (1 - 0.6)(2 * 0.7505 - 1)² = 0.9 + 0.4 *
    // 0.501² = 1.0004004; within a millionth of 1 the formula gives 1: 0.9 + (1 - 0.6)(2 * 0.75 -
    // 1)² = 1.0 (binary noise of the figures aside).
    const struct {
        double eta1, eta1_lim, eta3, U;
    } cases[] = {{0.9, 0.6, 0.7505, 1.0004004}, {1.0004, 1.0, 0.9, 1.0004}, {0.9, 0.6, 0.75, 1.0}, {0.6, 0.4, 0.8, 0.816}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Calc_Buckling_Interaction(c.eta1, c.eta1_lim, c.eta3), c.U, 1e-12) << c.eta3;
        EXPECT_EQ(Is_Utilisation_Ok(Calc_Buckling_Interaction(c.eta1, c.eta1_lim, c.eta3)), c.U <= 1.0) << c.eta3;
    }
}

} // namespace
