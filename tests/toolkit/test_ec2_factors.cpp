// The concrete partial factors of the active national-annex set, ordered by design situation, the
// design strength they give, and the names of the B500 reinforcing steels.
#include "toolkit/ec2_factors.h"
#include "annex/nad_active.h"
#include "annex/nad_ec2.h"
#include "toolkit/free_material.h"

#include <gtest/gtest.h>

TEST(Numeric, EC2RebarSteelNames)
{
    Free_Rebar_Record steel = {};
    EXPECT_STREQ(Init_EC2_Rebar_Steel(&steel, 0), "B500A");
    EXPECT_DOUBLE_EQ(steel.f_tk, 525000.0);
    EXPECT_STREQ(Init_EC2_Rebar_Steel(&steel, 1), "B500B");
    EXPECT_EQ(Init_EC2_Rebar_Steel(&steel, 2), nullptr);
    EXPECT_STREQ(steel.name, "B500B");
}

// The active set's EC2 block, given distinct factors for the test and put back afterwards.
class EC2Factors : public testing::Test {
protected:
    void SetUp() override
    {
        block = Get_NAD_EC2();
        saved = *block;
        // Stored as persistent/transient, fatigue, earthquake, accidental.
        const double gamma_c[] = {1.5, 1.4, 1.3, 1.2};
        const double gamma_s[] = {1.15, 1.1, 1.05, 1.0};
        for (int i = 0; i < 4; ++i) {
            block->gamma_c[i] = gamma_c[i];
            block->gamma_s[i] = gamma_s[i];
        }
        block->option = 7;
        block->gamma_c_sls = 1.0;
        block->gamma_s_sls = 1.0;
        block->alpha_cc = 0.85;  // German national annex to EN 1992-1-1 3.1.6(1)P
        block->alpha_lct = 0.85;
    }
    void TearDown() override { *block = saved; }
    NAD_EC2_Record *block = nullptr;
    NAD_EC2_Record saved{};
};

TEST_F(EC2Factors, CacheOrdersTheFactorsBySituation)
{
    EXPECT_EQ(Load_EC2_Factors(), block);
    // 0 persistent, 1 accidental, 2 earthquake, 3 fatigue, 4 accidental again.
    const double gamma_c[] = {1.5, 1.2, 1.3, 1.4, 1.2};
    const double gamma_s[] = {1.15, 1.0, 1.05, 1.1, 1.0};
    for (int i = 0; i < EC2_SITUATIONS; ++i) {
        EXPECT_DOUBLE_EQ(Get_EC2_Gamma_C(i), gamma_c[i]) << i;
        EXPECT_DOUBLE_EQ(Get_EC2_Gamma_S(i), gamma_s[i]) << i;
    }
    const EC2_Factor_Cache *cache = Get_EC2_Factors();
    EXPECT_EQ(cache->option, 7);
    EXPECT_DOUBLE_EQ(cache->alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(cache->alpha_lct, 0.85);
    EXPECT_DOUBLE_EQ(cache->gamma_c_sls, 1.0);
}

// f_cd = alpha_cc f_ck / gamma_C: C30/37 gives 0.85 * 30 / 1.5 = 17.0 N/mm² persistent and
// 0.85 * 30 / 1.2 = 21.25 N/mm² accidental.
TEST_F(EC2Factors, DesignStrengthReloadsTheActiveSet)
{
    EXPECT_NEAR(Get_EC2_Design_Strength(30.0, 0), 17.0, 1e-12);
    EXPECT_NEAR(Get_EC2_Design_Strength(30.0, 1), 21.25, 1e-12);
    block->alpha_cc = 1.0;  // the recommended value: the next call sees it
    EXPECT_NEAR(Get_EC2_Design_Strength(30.0, 0), 20.0, 1e-12);
    block->gamma_c[1] = 1.35;
    EXPECT_NEAR(Get_EC2_Factors()->gamma_c[3], 1.35, 1e-12);
}
