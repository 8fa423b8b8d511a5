// Reinforced-concrete material sets: lifecycle, check and evaluation against EN 1992-1-1 and the
// German annex worked by hand, partial factors and the switch to design values and back.
#include "toolkit/concrete_class.h"
#include "toolkit/rc_design_values.h"
#include "toolkit/rc_material_check.h"
#include "toolkit/rc_material_set.h"

#include "annex/nad_ec2.h"

#include <gtest/gtest.h>
#include <climits>

namespace {

// A set of the given counts, released at the end of the test.
struct Set_Fixture {
    RC_Material_Set_Record set;
    Set_Fixture(int classes, int steels)
    {
        Init_RC_Material_Set(&set);
        EXPECT_EQ(Alloc_RC_Material_Set(&set, classes, steels), 0);
    }
    ~Set_Fixture() { Free_RC_Material_Set(&set); }
    Set_Fixture(const Set_Fixture &) = delete;
    Set_Fixture &operator=(const Set_Fixture &) = delete;
    Concrete_Class_Record &Class(int i) { return set.classes[i]; }
    Rebar_Steel_Record &Steel(int i) { return set.steels[i]; }
};

// EN 1992-1-1 set with the German annex's α_cc 0.85 (the DIN 1045-1 defaults of a new block).
void Make_EC2(RC_Material_Set_Record *set, double gamma_c, double gamma_s)
{
    set->Use_New_Standards = 1;
    set->ec2 = 1;
    set->gamma_c = gamma_c;
    set->gamma_s = gamma_s;
}

struct Evaluated_Class {
    int index;
    const char *name;
    double f_ck, f_cm, f_ctm, E, eps_c2, eps_c2u, n;
};

// Table 3.1 worked by hand (see the class rule tests): f_cm = f_ck + 8, f_ctm, E_cm = 22 (f_cm/10)^0.3,
// ε_c2, ε_cu2, n. f_cd = α_cc f_ck / γ_c = 0.85 f_ck / 1.5; f_ctk,0.05 = 0.7 f_ctm.
const Evaluated_Class EC2_Classes[] = {
    {5, " C12/15", 12, 20, 1.5724, 27085.2, -2.0, -3.5, 2.0},
    {9, " C30/37", 30, 38, 2.8965, 32836.6, -2.0, -3.5, 2.0},
    {13, " C50/60", 50, 58, 4.0716, 37277.9, -2.0, -3.5, 2.0},
    {14, " C55/67", 55, 63, 4.2143, 38214.2, -2.1995, -3.1252, 1.7511},
    {17, " C80/95", 80, 88, 4.8387, 42244.2, -2.5156, -2.6035, 1.4023},
    {19, " C100/115", 100, 108, 5.2324, 44921.0, -2.6, -2.6035, 1.4023},
};

TEST(RCMaterialSet, EC2ClassesEvaluated)
{
    const int count = static_cast<int>(sizeof EC2_Classes / sizeof EC2_Classes[0]);
    Set_Fixture f(count, 1);
    Make_EC2(&f.set, 1.5, 1.15);
    for (int i = 0; i < count; ++i) f.Class(i).index = EC2_Classes[i].index;
    f.Steel(0).index = 4;
    EXPECT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    for (int i = 0; i < count; ++i) {
        const Evaluated_Class &c = EC2_Classes[i];
        const Concrete_Class_Record &k = f.Class(i);
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(k.name, c.name);
        EXPECT_EQ(k.lightweight, 0);          // never given a density: normal concrete
        EXPECT_DOUBLE_EQ(k.rho, 2200);
        EXPECT_DOUBLE_EQ(k.eta_1, 1.0);
        EXPECT_DOUBLE_EQ(k.alpha, 0.85);
        EXPECT_DOUBLE_EQ(k.f_ck, c.f_ck);
        EXPECT_NEAR(k.f_cd, 0.85 * c.f_ck / 1.5, 1e-12);
        EXPECT_DOUBLE_EQ(k.f_cm, c.f_cm);
        EXPECT_NEAR(k.f_ctm, c.f_ctm, 1e-4);
        EXPECT_NEAR(k.f_ctk_005, 0.7 * c.f_ctm, 1e-4);
        EXPECT_NEAR(k.E, c.E, 0.1);
        EXPECT_NEAR(k.eps_c2, c.eps_c2, 1e-4);
        EXPECT_NEAR(k.eps_c2u, c.eps_c2u, 1e-4);
        EXPECT_NEAR(k.n, c.n, 1e-4);
    }
}

// B500B under the German annex (3.2.7(2)): design with f_tk,cal = 525 N/mm² and ε_ud ≤ 25 ‰.
// f_yd = 500/1.15 = 434.783; with x/d derived ε_ud = f_yd/E_s = 434.783/200000 = 2.17391 ‰ and
// ξ = 3.5/(3.5 + 2.17391) = 0.616858.
TEST(RCMaterialSet, EC2SteelAndXiLimit)
{
    Set_Fixture f(1, 1);
    Make_EC2(&f.set, 1.5, 1.15);
    f.Class(0).index = 9;
    f.Steel(0).index = 4;
    EXPECT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    const Rebar_Steel_Record &s = f.Steel(0);
    EXPECT_STREQ(s.name, " B500B    ");
    EXPECT_DOUBLE_EQ(s.f_yk, 500);
    EXPECT_DOUBLE_EQ(s.f_y2, 500);
    EXPECT_DOUBLE_EQ(s.f_tk, 525);
    EXPECT_DOUBLE_EQ(s.eps_uk, 25);
    EXPECT_DOUBLE_EQ(s.E_s, 200000);
    EXPECT_NEAR(s.f_yd, 434.7826, 1e-4);
    EXPECT_NEAR(s.f_td, 456.5217, 1e-4);       // 525/1.15
    EXPECT_NEAR(s.eps_ud, 2.17391, 1e-5);
    EXPECT_NEAR(f.set.xi_limit, 0.616858, 1e-6);
    // x_u/d of EN 1992-1-1 5.6.3: 0.45 up to C50/60 where the annex option asks for it;
    // a DIN 1045-1 set always limits it.
    f.set.ec2 = 0;
    EXPECT_DOUBLE_EQ(Limit_Xi_Ratio(&f.set, 0.3), 0.3);
    EXPECT_DOUBLE_EQ(Limit_Xi_Ratio(&f.set, 0.5), 0.45);
    EXPECT_DOUBLE_EQ(Limit_Xi_Ratio(&f.set, 0), 0.45);
    f.Class(0).f_ck = 60;
    EXPECT_DOUBLE_EQ(Limit_Xi_Ratio(&f.set, 0.5), 0.35);
    f.set.Use_New_Standards = 0;
    EXPECT_DOUBLE_EQ(Limit_Xi_Ratio(&f.set, 0.5), 0);
}

TEST(RCMaterialSet, OldRules)
{
    Set_Fixture f(1, 2);
    f.Class(0).index = 12;
    f.Steel(0).index = 7;
    f.Steel(1).index = 1;
    f.set.xi_limit = 0.4;
    EXPECT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    const Concrete_Class_Record &k = f.Class(0);
    EXPECT_EQ(k.index, 1);
    EXPECT_STREQ(k.name, " B25");
    EXPECT_DOUBLE_EQ(k.f_ck, 25);
    EXPECT_DOUBLE_EQ(k.f_cd, 17.5);
    EXPECT_DOUBLE_EQ(k.E, 30000);
    EXPECT_DOUBLE_EQ(k.f_cm, 30);
    EXPECT_NEAR(k.f_ctm, 2.1375, 1e-4);        // 0.25·25^(2/3)
    EXPECT_EQ(f.Steel(0).index, 2);
    EXPECT_DOUBLE_EQ(f.Steel(0).f_yd, 500);
    EXPECT_DOUBLE_EQ(f.Steel(0).eps_ud, 3.0);
    EXPECT_DOUBLE_EQ(f.Steel(1).eps_ud, 3.0);
    EXPECT_DOUBLE_EQ(f.set.gamma_c, 1.0);
    EXPECT_DOUBLE_EQ(f.set.xi_limit, 0);
}

// With load_block 0 an EC2 set keeps its block: an α_cc and a serviceability γ_c of its own are used.
TEST(RCMaterialSet, EC2KeepsItsBlock)
{
    Set_Fixture f(2, 1);
    Make_EC2(&f.set, 0, 1.15);
    f.set.ec2_block->gamma_c_sls = 1.1;
    f.set.ec2_block->alpha_cc = 0.9;
    f.set.ec2_block->alpha_lcc = 0.8;
    f.Class(0).index = 9;
    f.Class(1).index = 9;
    f.Class(1).lightweight = 1;
    f.Class(1).rho = 1800;
    f.Steel(0).index = 3;
    EXPECT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    EXPECT_DOUBLE_EQ(f.set.gamma_c, 1.1);
    EXPECT_DOUBLE_EQ(f.Class(0).alpha, 0.9);
    EXPECT_NEAR(f.Class(0).f_cd, 0.9 * 30 / 1.1, 1e-12);
    EXPECT_DOUBLE_EQ(f.Class(1).alpha, 0.8);
    EXPECT_NEAR(f.Class(1).eta_1, 0.890909, 1e-6);          // 0.4 + 0.6·1800/2200
    EXPECT_NEAR(f.Class(1).E, 21981.5, 0.1);                // η_E E_cm
}

TEST(RCMaterialSet, DensityRules)
{
    struct Case {
        int lightweight;
        double rho;
        int want_lightweight;
        double want_rho;
    } cases[] = {
        {1, 700, 1, 800},    // the lightest lightweight concrete of EN 1992-1-1 11.1
        {1, 2100, 1, 2000},
        {0, 2100, 0, 2200},
        {0, 2500, 0, 2200},
        {0, 1500, 1, 1500},
        {0, 0, 0, 2200},     // no density given: normal concrete
    };
    Set_Fixture f(6, 1);
    f.set.Use_New_Standards = 1;
    for (int i = 0; i < 6; ++i) {
        f.Class(i).index = 9;
        f.Class(i).lightweight = cases[i].lightweight;
        f.Class(i).rho = cases[i].rho;
    }
    Check_RC_Material_Set(&f.set);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.Class(i).lightweight, cases[i].want_lightweight);
        EXPECT_DOUBLE_EQ(f.Class(i).rho, cases[i].want_rho);
    }
    f.set.ec2_second = 1;   // no lightweight concrete under the second EC2 rules
    Check_RC_Material_Set(&f.set);
    EXPECT_EQ(f.Class(4).lightweight, 0);
    EXPECT_DOUBLE_EQ(f.Class(4).rho, 2200);
}

TEST(RCMaterialSet, IndicesBroughtIntoRange)
{
    Set_Fixture f(4, 4);
    f.set.Use_New_Standards = 1;
    f.set.austrian = 1;
    const int classes[] = {-3, 35, 16, 30};
    const int steels[] = {-2, 20, 6, 13};
    for (int i = 0; i < 4; ++i) {
        f.Class(i).index = classes[i];
        f.Steel(i).index = steels[i];
    }
    Check_RC_Material_Set(&f.set);
    EXPECT_EQ(f.Class(0).index, 0);
    EXPECT_EQ(f.Class(1).index, 22);     // Ö-B25
    EXPECT_EQ(f.Class(2).index, 29);     // C70/85 has no ÖNORM counterpart: Ö-B60
    EXPECT_EQ(f.Class(3).index, 30);
    EXPECT_EQ(f.Steel(0).index, 0);
    EXPECT_EQ(f.Steel(1).index, 12);
    EXPECT_EQ(f.Steel(2).index, 11);
    EXPECT_EQ(f.Steel(3).index, 13);
    f.set.austrian = 0;
    f.Class(1).index = 31;
    f.Steel(1).index = 14;
    Check_RC_Material_Set(&f.set);
    EXPECT_EQ(f.Class(1).index, 7);      // C20/25
    EXPECT_EQ(f.Steel(1).index, 3);      // B500A
}

TEST(RCMaterialSet, FreeSteel)
{
    Set_Fixture f(1, 1);
    f.set.Use_New_Standards = 1;
    f.set.gamma_c = 1.5;
    f.set.gamma_s = 1.15;
    f.Class(0).index = 9;
    Rebar_Steel_Record &s = f.Steel(0);
    s.index = 13;
    s.f_yk = 500;
    s.eps_uk = 25;
    EXPECT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    EXPECT_STREQ(s.name, " frei");
    EXPECT_DOUBLE_EQ(s.f_tk, 500);
    EXPECT_DOUBLE_EQ(s.f_y2, 500);
    EXPECT_DOUBLE_EQ(s.E_s, 200000);
    EXPECT_NEAR(s.f_yd, 434.7826, 1e-4);
    EXPECT_NEAR(s.eps_ud, 2.17391, 1e-5);
    // ε_uk 0 after a reset (ε_ud 0): the yield strain 2.17 ‰ is cut to 0 and reported.
    Reset_RC_Material_Set(&f.set);
    f.set.Use_New_Standards = 1;
    f.set.gamma_s = 1.15;
    f.Class(0).index = 9;
    s.index = 13;
    s.f_yk = 500;
    EXPECT_EQ(Update_RC_Material_Set(&f.set, 0), 1);
    EXPECT_DOUBLE_EQ(s.eps_ud, 0);
}

// A free class keeps what was entered and derives only the values left at 0, f_cd among them:
// EN 1992-1-1 Table 3.1 for f_ck 33: f_cm = 41, E_cm = 22000 (41/10)^0.3 = 33593.7,
// f_ctm = 0.30·33^(2/3) = 3.0865; f_cd = α_cc f_ck/γ_c = 0.85·33/1.5 = 18.7 when not given.
TEST(RCMaterialSet, FreeClassDerivesOnlyWhatIsMissing)
{
    Set_Fixture f(2, 1);
    Make_EC2(&f.set, 1.5, 1.15);
    for (int i = 0; i < 2; ++i) {
        Concrete_Class_Record &k = f.Class(i);
        k.index = 30;
        k.f_ck = 33;
        k.rho = 2200;
        k.eps_c2 = -2.0;
        k.eps_c2u = -3.5;
    }
    f.Class(0).f_cd = 15;       // given: kept
    f.Class(1).E = 30000;       // given: kept
    f.Steel(0).index = 4;
    EXPECT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    EXPECT_STREQ(f.Class(0).name, " frei");
    EXPECT_DOUBLE_EQ(f.Class(0).f_cd, 15);
    EXPECT_NEAR(f.Class(1).f_cd, 18.7, 1e-12);
    EXPECT_NEAR(f.Class(0).E, 33593.7, 0.1);
    EXPECT_DOUBLE_EQ(f.Class(1).E, 30000);
    EXPECT_DOUBLE_EQ(f.Class(0).f_cm, 41);
    EXPECT_NEAR(f.Class(0).f_ctm, 3.0865, 1e-4);
    EXPECT_NEAR(f.Class(0).f_ctk_005, 0.7 * f.Class(0).f_ctm, 1e-12);
    EXPECT_DOUBLE_EQ(f.Class(0).f_ck, 33);
    EXPECT_DOUBLE_EQ(f.Class(0).eps_c2u, -3.5);
}

// The glass-fibre bar: γ_s 2.0 and factor level 2; linear elastic up to ε_uk = f_yd/E_s = 290/60000.
TEST(RCMaterialSet, GlassFibreBar)
{
    Set_Fixture f(1, 1);
    f.set.Use_New_Standards = 1;
    f.set.gamma_s = 1.15;
    f.Class(0).index = 9;
    f.Steel(0).index = 5;
    EXPECT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    EXPECT_EQ(f.set.factor_level, 2);
    EXPECT_DOUBLE_EQ(f.set.gamma_s, 2.0);
    EXPECT_DOUBLE_EQ(f.Steel(0).f_yd, 290);
    EXPECT_DOUBLE_EQ(f.Steel(0).f_tk, 580);
    EXPECT_NEAR(f.Steel(0).eps_uk, 4.83333, 1e-5);
    EXPECT_NEAR(f.Steel(0).eps_ud, 4.83333, 1e-5);
}

// System resistance γ_R = 1.3 (factor level 0): f_ck 30·1.3/1.5 = 26, the strains of the
// nonlinear law of the row (C30/37 of DIN 1045-1: −2.3 / −3.5), f_yk 500·1.3/1.15 = 565.217.
TEST(RCMaterialSet, SystemResistance)
{
    Set_Fixture f(1, 1);
    f.set.Use_New_Standards = 1;
    f.set.gamma_c = 1.5;
    f.set.gamma_s = 1.15;
    f.set.system_resistance = 1;
    f.Class(0).index = 9;
    f.Steel(0).index = 3;
    EXPECT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    EXPECT_DOUBLE_EQ(f.set.gamma_c, 1.3);
    EXPECT_DOUBLE_EQ(f.set.gamma_s, 1.3);
    const Concrete_Class_Record &k = f.Class(0);
    EXPECT_NEAR(k.f_ck, 26, 1e-12);
    EXPECT_DOUBLE_EQ(k.eps_c2, -2.3);
    EXPECT_DOUBLE_EQ(k.eps_c2u, -3.5);
    EXPECT_NEAR(k.f_cd, 0.85 * 26 / 1.3, 1e-12);
    EXPECT_NEAR(f.Steel(0).f_yk, 565.2174, 1e-4);
    EXPECT_NEAR(f.Steel(0).f_yd, 434.7826, 1e-4);
}

// A set without classes or steels under the new rules: evaluation, limit and switch read no entry.
TEST(RCMaterialSet, EmptySet)
{
    Set_Fixture f(0, 0);
    EXPECT_EQ(f.set.classes, nullptr);
    EXPECT_EQ(f.set.steels, nullptr);
    ASSERT_NE(f.set.ec2_block, nullptr);
    EXPECT_DOUBLE_EQ(f.set.ec2_block->alpha_cc, 0.85);       // DIN 1045-1 defaults
    EXPECT_DOUBLE_EQ(f.set.ec2_block->gamma_c[0], 1.5);
    f.set.Use_New_Standards = 1;
    f.set.xi_limit = 0.5;
    EXPECT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    EXPECT_DOUBLE_EQ(f.set.xi_limit, 0.5);
    EXPECT_DOUBLE_EQ(Limit_Xi_Ratio(&f.set, 0.3), 0);
    EXPECT_EQ(Switch_RC_Set_To_Design_Values(&f.set, 1.5, 1.15, 0), 0);
    // A set with classes but no steel: the steel strain and ξ are not formed.
    Set_Fixture g(1, 0);
    g.set.Use_New_Standards = 1;
    g.Class(0).index = 9;
    EXPECT_EQ(Update_RC_Material_Set(&g.set, 0), 0);
    EXPECT_DOUBLE_EQ(g.set.xi_limit, 0);
    RC_Material_Set_Record freed;
    Init_RC_Material_Set(&freed);
    ASSERT_EQ(Alloc_RC_Material_Set(&freed, 2, 2), 0);
    Free_RC_Material_Set(&freed);                 // counts stay, arrays are gone
    freed.Use_New_Standards = 1;
    EXPECT_EQ(Update_RC_Material_Set(&freed, 0), 0);
    EXPECT_EQ(RC_Class_Count(&freed), 0);
}

TEST(RCMaterialSet, CopyCarriesEverything)
{
    Set_Fixture f(2, 2);
    Make_EC2(&f.set, 1.5, 1.15);
    f.set.factor_level = 1;
    f.set.option_a = 7;
    f.set.option_b = -3;
    f.set.xi_limit = 0.42;
    f.set.design_law = RC_LAW_NONLINEAR;
    f.set.ec2_block->alpha_cc = 0.95;
    f.Class(0).index = 9;
    f.Class(1).index = 30;
    f.Class(1).f_ck = 33;
    f.Steel(0).index = 4;
    f.Steel(1).index = 13;
    f.Steel(1).f_yk = 450;
    Update_RC_Material_Set(&f.set, 0);
    Set_Fixture g(5, 1);
    Copy_RC_Material_Set(&f.set, &g.set);
    EXPECT_EQ(g.set.class_count, 2);
    EXPECT_EQ(g.set.steel_count, 2);
    EXPECT_EQ(g.set.factor_level, 1);
    EXPECT_EQ(g.set.option_a, 7);
    EXPECT_EQ(g.set.option_b, -3);
    EXPECT_DOUBLE_EQ(g.set.xi_limit, 0.42);
    EXPECT_EQ(g.set.design_law, RC_LAW_NONLINEAR);
    EXPECT_EQ(Equal_NAD_EC2(g.set.ec2_block, f.set.ec2_block), 0);
    EXPECT_NE(g.set.ec2_block, f.set.ec2_block);
    EXPECT_STREQ(g.Class(1).name, " frei");
    EXPECT_DOUBLE_EQ(g.Class(1).f_cd, f.Class(1).f_cd);
    EXPECT_DOUBLE_EQ(g.Class(0).E, f.Class(0).E);
    EXPECT_STREQ(g.Steel(0).name, " B500B    ");
    EXPECT_DOUBLE_EQ(g.Steel(1).f_yd, f.Steel(1).f_yd);
    EXPECT_DOUBLE_EQ(g.Steel(1).eps_ud, f.Steel(1).eps_ud);
    Copy_RC_Material_Set(&g.set, &g.set);         // onto itself: nothing
    EXPECT_EQ(g.set.class_count, 2);
    Rebar_Steel_Record one{};
    Copy_Rebar_Steel(&f.Steel(0), &one);
    EXPECT_STREQ(one.name, " B500B    ");
    EXPECT_DOUBLE_EQ(one.f_td, f.Steel(0).f_td);
}

// A failed allocation leaves no count without its array.
TEST(RCMaterialSet, FailedAllocationKeepsNoCount)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator stops on a request of this size";
#else
    RC_Material_Set_Record set;
    Init_RC_Material_Set(&set);
    // 2^31 − 1 class records of some 300 bytes: far more than this machine's memory.
    const int result = Alloc_RC_Material_Set(&set, INT_MAX, 3);
    if (set.classes) {
        Free_RC_Material_Set(&set);
        GTEST_SKIP() << "the system granted the whole request";
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(set.class_count, 0);
    EXPECT_EQ(set.steel_count, 3);
    EXPECT_NE(set.steels, nullptr);
    set.Use_New_Standards = 1;
    EXPECT_EQ(Update_RC_Material_Set(&set, 0), 0);
    RC_Material_Set_Record copy;
    Init_RC_Material_Set(&copy);
    Copy_RC_Material_Set(&set, &copy);
    EXPECT_EQ(copy.class_count, 0);
    EXPECT_EQ(copy.steel_count, 3);
    Free_RC_Material_Set(&copy);
    Free_RC_Material_Set(&set);
#endif
}

TEST(RCMaterialSet, SetGivenValues)
{
    Set_Fixture f(1, 2);
    Set_RC_Material_Values(&f.set, 0, 0, 40, 34, -2.0, -3.5, 2.0, 35000, 3.5);
    const Concrete_Class_Record &k = f.Class(0);
    EXPECT_DOUBLE_EQ(k.f_ck, 40);
    EXPECT_DOUBLE_EQ(k.alpha, 0.85);
    EXPECT_DOUBLE_EQ(k.E, 35000);
    EXPECT_DOUBLE_EQ(k.f_ctm, 3.5);
    Set_RC_Material_Values(&f.set, 1, 1, 500, 540, 9, 50, 200000, 9, 9);
    EXPECT_DOUBLE_EQ(f.Steel(1).f_y2, 500);
    EXPECT_DOUBLE_EQ(f.Steel(1).f_tk, 540);
    EXPECT_DOUBLE_EQ(f.Steel(1).eps_uk, 50);
    EXPECT_DOUBLE_EQ(f.Steel(1).E_s, 200000);
    Set_RC_Material_Values(&f.set, 1, 2, 1, 1, 1, 1, 1, 1, 1);    // no steel 2: nothing
    Set_RC_Material_Values(&f.set, 0, 0, 0, 34, 0, 0, 0, 0, 0);   // no strength: α left to the check
    EXPECT_DOUBLE_EQ(k.alpha, 0);
}

// Partial factors: EN 1992-1-1 Table 2.1N without a block, DIN 1045-1 with γ_c' = 1/(1.1 − f_ck/500).
TEST(RCPartialFactors, RuleSetsAndSituations)
{
    double gc = 0, gs = 0;
    Get_Concrete_Partial_Factors(1, 60, 0, &gc, &gs, nullptr);
    EXPECT_NEAR(gc, 1.5 / 0.98, 1e-12);        // 1.1 − 60/500 = 0.98 → 1.5306
    EXPECT_DOUBLE_EQ(gs, 1.15);
    Get_Concrete_Partial_Factors(1, 50, 0, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.5);
    Get_Concrete_Partial_Factors(1, 600, 0, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.0);
    EXPECT_DOUBLE_EQ(gs, 1.0);
    Get_Concrete_Partial_Factors(1, 30, 1, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.3);
    EXPECT_DOUBLE_EQ(gs, 1.0);
    gc = 1.4;
    gs = 1.1;
    Get_Concrete_Partial_Factors(4, 30, 2, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.4);
    EXPECT_DOUBLE_EQ(gs, 1.1);
    Get_Concrete_Partial_Factors(1, 60, 2, &gc, &gs, nullptr);
    EXPECT_NEAR(gc, 1.4 / 0.98, 1e-12);
    EXPECT_DOUBLE_EQ(gs, 1.1);
    const double ec2[3][3] = {{0, 1.5, 1.15}, {1, 1.2, 1.0}, {3, 1.0, 1.0}};
    for (const auto &c : ec2) {
        Get_Concrete_Partial_Factors(21, 30, static_cast<int>(c[0]), &gc, &gs, nullptr);
        EXPECT_DOUBLE_EQ(gc, c[1]);
        EXPECT_DOUBLE_EQ(gs, c[2]);
    }
    NAD_EC2_Record block;
    Init_EC2_Params_For_Norm(1, &block);
    block.gamma_c[3] = 1.25;
    block.gamma_s_sls = 1.05;
    Get_Concrete_Partial_Factors(4, 30, 1, &gc, &gs, &block);
    EXPECT_DOUBLE_EQ(gc, 1.25);
    Get_Concrete_Partial_Factors(4, 30, 5, &gc, &gs, &block);
    EXPECT_DOUBLE_EQ(gs, 1.05);
    Get_Concrete_Partial_Factors(0, 30, 0, &gc, &gs, &block);
    EXPECT_DOUBLE_EQ(gc, 1.0);
    EXPECT_DOUBLE_EQ(gs, 1.0);
    EXPECT_DOUBLE_EQ(Get_Plain_Concrete_Partial_Factor(2, 30, 1.5), 1.8);
    EXPECT_DOUBLE_EQ(Get_Plain_Concrete_Partial_Factor(1, 30, 1.5), 1.55);
    EXPECT_NEAR(Get_Plain_Concrete_Partial_Factor(0, 60, 1.5), 1.8 / 0.98, 1e-12);
    EXPECT_DOUBLE_EQ(Get_Plain_Concrete_Partial_Factor(0, 600, 1.7), 1.7);
    EXPECT_DOUBLE_EQ(Get_Plain_Concrete_Partial_Factor(4, 30, 1.7), 1.0);
}

// An EC2 set of C30/37 and B500B evaluated for the design switch.
void Make_Switch_Set(Set_Fixture &f, int law)
{
    Make_EC2(&f.set, 1.5, 1.15);
    f.set.design_law = law;
    f.Class(0).index = 9;
    f.Steel(0).index = 4;
    Update_RC_Material_Set(&f.set, 0);
}

TEST(RCDesignValues, ParabolaRectangleWithCreep)
{
    Set_Fixture f(1, 1);
    Make_Switch_Set(f, RC_LAW_PARABOLA);
    f.Class(0).phi = 2;
    ASSERT_EQ(Switch_RC_Set_To_Design_Values(&f.set, 1.5, 1.15, 0), 1);
    const Concrete_Class_Record &k = f.Class(0);
    EXPECT_EQ(k.index, CONCRETE_FREE_CLASS);
    EXPECT_NEAR(k.f_cd, 17.0, 1e-12);                      // 0.85·30/1.5
    EXPECT_NEAR(k.E, 32836.6 / 1.5 / 3, 0.05);             // E/γ_c, then /(1 + φ)
    EXPECT_DOUBLE_EQ(k.eps_c2, -6.0);                      // −2.0·(1 + 2)
    EXPECT_DOUBLE_EQ(k.eps_c2u, -10.5);
    EXPECT_NEAR(k.f_ctm, 2.8965 / 1.5, 1e-4);
    const Rebar_Steel_Record &s = f.Steel(0);
    EXPECT_DOUBLE_EQ(s.eps_uk, 50);                        // B500B, class B of Table C.1
    EXPECT_DOUBLE_EQ(s.f_tk, 540);
    EXPECT_NEAR(s.f_td, 469.5652, 1e-4);                   // 540/1.15
    EXPECT_NEAR(s.eps_ud, 2.17391, 1e-5);
    EXPECT_DOUBLE_EQ(f.set.gamma_c, 1.5);
    // Freeing the switched set forgets its saved values: the next set can be switched.
    Free_RC_Material_Set(&f.set);
    Set_Fixture g(1, 1);
    Make_Switch_Set(g, RC_LAW_PARABOLA);
    EXPECT_EQ(Switch_RC_Set_To_Design_Values(&g.set, 1.5, 1.15, 0), 1);
    EXPECT_EQ(Restore_RC_Set_Characteristic_Values(&g.set), 1);
}

// Bilinear law without a modulus: ε_c3 = −1.75, ε_cu3 = −3.5 (Table 3.1), E = f_cd/ε_c3 = 17/1.75 ‰.
// Linear law with a modular ratio 15: E = 200000/(15·1.5) = 8888.9, ε_c2 = −17/8888.9 = −1.9125 ‰.
TEST(RCDesignValues, LinearLaws)
{
    Set_Fixture f(1, 1);
    Make_Switch_Set(f, RC_LAW_LINEAR);
    ASSERT_EQ(Switch_RC_Set_To_Design_Values(&f.set, 1.5, 1.15, 0), 1);
    EXPECT_DOUBLE_EQ(f.Class(0).eps_c2, -1.75);
    EXPECT_DOUBLE_EQ(f.Class(0).eps_c2u, -3.5);
    EXPECT_NEAR(f.Class(0).E, 9714.2857, 1e-4);
    EXPECT_DOUBLE_EQ(f.Class(0).n, 1.0);
    ASSERT_EQ(Restore_RC_Set_Characteristic_Values(&f.set), 1);
    f.set.modular_ratio = 15;
    ASSERT_EQ(Switch_RC_Set_To_Design_Values(&f.set, 1.5, 1.15, 0), 1);
    EXPECT_NEAR(f.Class(0).E, 8888.8889, 1e-4);
    EXPECT_NEAR(f.Class(0).eps_c2, -1.9125, 1e-4);
    ASSERT_EQ(Restore_RC_Set_Characteristic_Values(&f.set), 1);
}

// Nonlinear law: f_cd = f_cm/γ_c = 38/1.5, E = 32836.6/1.5, ε_c1 −2.1619, ε_cu1 −3.5 and
// k = 1.05·21891.07·0.0021619/25.3333 = 1.9615.
TEST(RCDesignValues, NonlinearLaw)
{
    Set_Fixture f(1, 1);
    Make_Switch_Set(f, RC_LAW_NONLINEAR);
    ASSERT_EQ(Switch_RC_Set_To_Design_Values(&f.set, 1.5, 1.15, 0), 1);
    const Concrete_Class_Record &k = f.Class(0);
    EXPECT_NEAR(k.f_cd, 25.3333, 1e-4);
    EXPECT_NEAR(k.eps_c2, -2.1619, 1e-4);
    EXPECT_DOUBLE_EQ(k.eps_c2u, -3.5);
    EXPECT_NEAR(k.n, 1.9615, 1e-4);
    EXPECT_EQ(k.nonlinear, 1);
    ASSERT_EQ(Restore_RC_Set_Characteristic_Values(&f.set), 1);
}

TEST(RCDesignValues, SwitchAndRestore)
{
    Set_Fixture fresh(1, 2), f(1, 2);
    for (Set_Fixture *s : {&fresh, &f}) {
        Make_Switch_Set(*s, RC_LAW_PARABOLA);
        s->Steel(1).index = 13;
        s->Steel(1).f_yk = 450;
        Update_RC_Material_Set(&s->set, 0);
    }
    ASSERT_EQ(Switch_RC_Set_To_Design_Values(&f.set, 1.0, 1.0, 1), 1);    // serviceability
    EXPECT_DOUBLE_EQ(f.set.gamma_c, 1.0);
    EXPECT_DOUBLE_EQ(f.Class(0).alpha, 1.0);
    // A second switch before the restore would save the design values as characteristic ones.
    EXPECT_EQ(Switch_RC_Set_To_Design_Values(&f.set, 1.5, 1.15, 0), 0);
    EXPECT_EQ(Restore_RC_Set_Characteristic_Values(&fresh.set), 0);       // not the saved set
    ASSERT_EQ(Restore_RC_Set_Characteristic_Values(&f.set), 1);
    EXPECT_EQ(Restore_RC_Set_Characteristic_Values(&f.set), 0);           // nothing saved
    const Concrete_Class_Record &a = f.Class(0), &b = fresh.Class(0);
    EXPECT_EQ(a.index, b.index);
    EXPECT_DOUBLE_EQ(a.alpha, b.alpha);
    EXPECT_DOUBLE_EQ(a.f_cd, b.f_cd);
    EXPECT_DOUBLE_EQ(a.E, b.E);
    EXPECT_DOUBLE_EQ(a.eps_c2, b.eps_c2);
    EXPECT_DOUBLE_EQ(a.f_ctm, b.f_ctm);
    EXPECT_DOUBLE_EQ(f.set.gamma_c, 1.5);
    EXPECT_DOUBLE_EQ(f.set.gamma_s, 1.15);
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(f.Steel(i).f_tk, fresh.Steel(i).f_tk);
        EXPECT_DOUBLE_EQ(f.Steel(i).eps_uk, fresh.Steel(i).eps_uk);
        EXPECT_DOUBLE_EQ(f.Steel(i).eps_ud, fresh.Steel(i).eps_ud);
        EXPECT_DOUBLE_EQ(f.Steel(i).f_yd, fresh.Steel(i).f_yd);
    }
    // Design law 4 changes only the factors.
    f.set.design_law = RC_LAW_UNCHANGED;
    ASSERT_EQ(Switch_RC_Set_To_Design_Values(&f.set, 1.3, 1.0, 0), 1);
    EXPECT_EQ(f.Class(0).index, 9);
    EXPECT_DOUBLE_EQ(f.set.gamma_c, 1.3);
    ASSERT_EQ(Restore_RC_Set_Characteristic_Values(&f.set), 1);
}

// A free class keeps a design strength it was given, so the restore must bring back the
// characteristic f_cd too: EN 1992-1-1 3.1.6(1) f_cd = α_cc f_ck / γ_c = 0.85·30/1.5 = 17 before
// the switch; the serviceability switch (α = 1, γ_c = 1.0) makes it 30; the restore gives 17 again.
TEST(RCDesignValues, RestoreBringsBackTheDesignStrengthOfAFreeClass)
{
    for (int law : {RC_LAW_PARABOLA, RC_LAW_NONLINEAR, RC_LAW_BILINEAR}) {
        SCOPED_TRACE(law);
        Set_Fixture f(1, 1);
        Make_EC2(&f.set, 1.5, 1.15);
        f.set.design_law = law;
        Concrete_Class_Record &k = f.Class(0);
        k.index = CONCRETE_FREE_CLASS;
        k.f_ck = 30;
        k.rho = 2200;
        k.eps_c2 = -2.0;
        k.eps_c2u = -3.5;
        f.Steel(0).index = 4;
        Update_RC_Material_Set(&f.set, 0);
        ASSERT_NEAR(k.f_cd, 17.0, 1e-12);
        ASSERT_EQ(Switch_RC_Set_To_Design_Values(&f.set, 1.5, 1.15, 1), 1);
        EXPECT_GT(k.f_cd, 17.5);                                 // f_ck/1.0, or f_cm/1.0 for the nonlinear law
        ASSERT_EQ(Restore_RC_Set_Characteristic_Values(&f.set), 1);
        EXPECT_NEAR(k.f_cd, 17.0, 1e-12);
        EXPECT_DOUBLE_EQ(k.alpha, 0.85);
        EXPECT_DOUBLE_EQ(f.set.gamma_c, 1.5);
    }
}

} // namespace
