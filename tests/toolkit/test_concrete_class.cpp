// Concrete class rules and the reinforcing-steel table against EN 1992-1-1 Table 3.1, Table 11.3.1,
// Annex C and the German annex, worked by hand; the class table's other rule sets and edge cases.
#include "toolkit/concrete_class.h"
#include "toolkit/rebar_table.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

namespace {

// EN 1992-1-1 Table 3.1 (C100/115 from the German annex, NCI to Table 3.1), worked by hand from
// the formulas of the table, and the rounded values the table prints.
//   f_cm = f_ck + 8
//   f_ctm = 0.30 f_ck^(2/3) up to C50/60, 2.12 ln(1 + f_cm/10) above; f_ctk,0.05 = 0.7 f_ctm
//   E_cm = 22 (f_cm/10)^0.3 GPa
//   ε_c1 = 0.7 f_cm^0.31 ≤ 2.8 ‰; ε_cu1 = 3.5 ‰, from C55/67 on 2.8 + 27 ((98 − f_cm)/100)^4
//   ε_c2 = 2.0 ‰, above C50/60 2.0 + 0.085 (f_ck − 50)^0.53 (the table stops at 2.6)
//   ε_cu2 = 3.5 ‰, above 2.6 + 35 ((90 − f_ck)/100)^4; n = 2.0, above 1.4 + 23.4 ((90 − f_ck)/100)^4
struct Table_3_1_Row {
    int index;
    double f_ck, f_cm, f_ctm, f_ctk, E_cm, eps_c1, eps_cu1, eps_c2, eps_cu2, n;     // worked by hand
    double t_ctm, t_ctk, t_Ecm_GPa, t_c1, t_cu1, t_c2, t_cu2, t_n;                  // Table 3.1
};

const Table_3_1_Row Table_3_1[] = {
    // C12/15: f_ctm = 0.3·12^(2/3) = 0.3·5.2415 = 1.5724; E = 22000·2.0^0.3 = 22000·1.23114 = 27085.2;
    // ε_c1 = 0.7·20^0.31 = 0.7·2.5312 = 1.7718
    {5, 12, 20, 1.5724, 1.1007, 27085.2, 1.7718, 3.5, 2.0, 3.5, 2.0, 1.6, 1.1, 27, 1.8, 3.5, 2.0, 3.5, 2.0},
    // C16/20: 0.3·16^(2/3) = 0.3·6.3496 = 1.9049; 22000·2.4^0.3 = 22000·1.30036 = 28607.9; 0.7·24^0.31 = 1.8748
    {6, 16, 24, 1.9049, 1.3334, 28607.9, 1.8748, 3.5, 2.0, 3.5, 2.0, 1.9, 1.3, 29, 1.9, 3.5, 2.0, 3.5, 2.0},
    // C20/25: 0.3·7.3681 = 2.2104; 22000·2.8^0.3 = 22000·1.36191 = 29962.0; 0.7·28^0.31 = 1.9666
    {7, 20, 28, 2.2104, 1.5473, 29962.0, 1.9666, 3.5, 2.0, 3.5, 2.0, 2.2, 1.5, 30, 2.0, 3.5, 2.0, 3.5, 2.0},
    // C25/30: 0.3·8.5499 = 2.5650; 22000·3.3^0.3 = 22000·1.43072 = 31475.8; 0.7·33^0.31 = 2.0694
    {8, 25, 33, 2.5650, 1.7955, 31475.8, 2.0694, 3.5, 2.0, 3.5, 2.0, 2.6, 1.8, 31, 2.1, 3.5, 2.0, 3.5, 2.0},
    // C30/37: 0.3·9.6549 = 2.8965; 22000·3.8^0.3 = 22000·1.49257 = 32836.6; 0.7·38^0.31 = 2.1619
    {9, 30, 38, 2.8965, 2.0275, 32836.6, 2.1619, 3.5, 2.0, 3.5, 2.0, 2.9, 2.0, 33, 2.2, 3.5, 2.0, 3.5, 2.0},
    // C35/45: 0.3·10.6999 = 3.2100; 22000·4.3^0.3 = 22000·1.54896 = 34077.1; 0.7·43^0.31 = 2.2463
    {10, 35, 43, 3.2100, 2.2470, 34077.1, 2.2463, 3.5, 2.0, 3.5, 2.0, 3.2, 2.2, 34, 2.25, 3.5, 2.0, 3.5, 2.0},
    // C40/50: 0.3·11.6961 = 3.5088; 22000·4.8^0.3 = 22000·1.60093 = 35220.5; 0.7·48^0.31 = 2.3242
    {11, 40, 48, 3.5088, 2.4562, 35220.5, 2.3242, 3.5, 2.0, 3.5, 2.0, 3.5, 2.5, 35, 2.3, 3.5, 2.0, 3.5, 2.0},
    // C45/55: 0.3·12.6515 = 3.7954; 22000·5.3^0.3 = 22000·1.64924 = 36283.2; 0.7·53^0.31 = 2.3968
    {12, 45, 53, 3.7954, 2.6568, 36283.2, 2.3968, 3.5, 2.0, 3.5, 2.0, 3.8, 2.7, 36, 2.4, 3.5, 2.0, 3.5, 2.0},
    // C50/60: 0.3·13.5721 = 4.0716; 22000·5.8^0.3 = 22000·1.69445 = 37277.9; 0.7·58^0.31 = 2.4647;
    // ε_cu1 = 3.5 (the table's value for C50/60)
    {13, 50, 58, 4.0716, 2.8501, 37277.9, 2.4647, 3.5, 2.0, 3.5, 2.0, 4.1, 2.9, 37, 2.45, 3.5, 2.0, 3.5, 2.0},
    // C55/67: f_ctm = 2.12 ln(7.3) = 2.12·1.98787 = 4.2143; 22000·6.3^0.3 = 22000·1.73701 = 38214.2;
    // ε_c1 = 0.7·63^0.31 = 2.5287; ε_cu1 = 2.8 + 27·0.35^4 = 2.8 + 27·0.0150063 = 3.2052;
    // ε_c2 = 2.0 + 0.085·5^0.53 = 2.0 + 0.085·2.3465 = 2.1995; ε_cu2 = 2.6 + 35·0.0150063 = 3.1252;
    // n = 1.4 + 23.4·0.0150063 = 1.7511
    {14, 55, 63, 4.2143, 2.9500, 38214.2, 2.5287, 3.2052, 2.1995, 3.1252, 1.7511, 4.2, 3.0, 38, 2.5, 3.2, 2.2, 3.1, 1.75},
    // C60/75: 2.12 ln(7.8) = 4.3547; 22000·6.8^0.3 = 39099.9; 0.7·68^0.31 = 2.5893; ε_cu1 = 2.8 + 27·0.3^4
    // = 3.0187; ε_c2 = 2.0 + 0.085·10^0.53 = 2.2880; ε_cu2 = 2.6 + 35·0.0081 = 2.8835; n = 1.4 + 23.4·0.0081 = 1.5895
    {15, 60, 68, 4.3547, 3.0483, 39099.9, 2.5893, 3.0187, 2.2880, 2.8835, 1.5895, 4.4, 3.0, 39, 2.6, 3.0, 2.3, 2.9, 1.6},
    // C70/85: 2.12 ln(8.8) = 4.6105; 22000·7.8^0.3 = 40742.8; 0.7·78^0.31 = 2.7018; ε_cu1 = 2.8 + 27·0.2^4
    // = 2.8432; ε_c2 = 2.0 + 0.085·20^0.53 = 2.4159; ε_cu2 = 2.6 + 35·0.0016 = 2.6560; n = 1.4374
    {16, 70, 78, 4.6105, 3.2273, 40742.8, 2.7018, 2.8432, 2.4159, 2.6560, 1.4374, 4.6, 3.2, 41, 2.7, 2.8, 2.4, 2.7, 1.45},
    // C80/95: 2.12 ln(9.8) = 4.8387; 22000·8.8^0.3 = 42244.2; 0.7·88^0.31 = 2.8047 > 2.8 → 2.8;
    // ε_cu1 = 2.8 + 27·0.1^4 = 2.8027; ε_c2 = 2.0 + 0.085·30^0.53 = 2.5156; ε_cu2 = 2.6 + 35·0.0001 = 2.6035;
    // n = 1.4 + 23.4·0.0001 = 1.4023
    {17, 80, 88, 4.8387, 3.3871, 42244.2, 2.8, 2.8027, 2.5156, 2.6035, 1.4023, 4.8, 3.4, 42, 2.8, 2.8, 2.5, 2.6, 1.4},
    // C90/105: 2.12 ln(10.8) = 5.0446; 22000·9.8^0.3 = 43630.5; 0.7·98^0.31 = 2.8999 → 2.8; ε_cu1 = 2.8;
    // ε_c2: 0.085·40^0.53 = 0.6005 goes beyond 0.6 → 2.6; ε_cu2 = 2.6; n = 1.4
    {18, 90, 98, 5.0446, 3.5312, 43630.5, 2.8, 2.8, 2.6, 2.6, 1.4, 5.0, 3.5, 44, 2.8, 2.8, 2.6, 2.6, 1.4},
    // C100/115 (German annex): 2.12 ln(11.8) = 5.2324; 22000·10.8^0.3 = 44921.0; ε_c1 = 2.8;
    // ε_cu1 = 2.8 + 27·(−0.1)^4 = 2.8027; ε_c2 = 2.6; ε_cu2 = 2.6035; n = 1.4023
    {19, 100, 108, 5.2324, 3.6627, 44921.0, 2.8, 2.8027, 2.6, 2.6035, 1.4023, 5.2, 3.7, 45, 2.8, 2.8, 2.6, 2.6, 1.4},
};

constexpr int EC2 = CONCRETE_RULES_EC2;

// Half a unit of the table's last digit (the ε_c1 row of the table is rounded to 0.05 ‰ at best).
constexpr double Round_Tenth = 0.05 + 1e-9;

TEST(ConcreteClassEC2, ValuesOfTable_3_1)
{
    for (const Table_3_1_Row &r : Table_3_1) {
        SCOPED_TRACE(Get_Concrete_Class_Name(r.index));
        const double f_ck = Get_Concrete_Class_Fck(1, r.index);
        EXPECT_DOUBLE_EQ(f_ck, r.f_ck);
        const double f_cm = Get_Concrete_Fcm(EC2, f_ck, 2200);
        EXPECT_DOUBLE_EQ(f_cm, r.f_cm);
        const double f_ctm = Get_Concrete_Fctm(EC2, r.index, f_ck, 2200, 0);
        EXPECT_NEAR(f_ctm, r.f_ctm, 1e-4);
        EXPECT_NEAR(f_ctm, r.t_ctm, Round_Tenth);
        EXPECT_NEAR(0.7 * f_ctm, r.t_ctk, Round_Tenth);
        double E_c = 0;
        const double E_cm = Get_Concrete_E_Secant(EC2, r.index, f_ck, 2200, &E_c);
        EXPECT_NEAR(E_cm, r.E_cm, 0.1);
        EXPECT_NEAR(E_cm / 1000, r.t_Ecm_GPa, 0.5);
        EXPECT_NEAR(E_c, 1.05 * r.E_cm, 0.2);   // E_c = 1.05 E_cm, 3.1.5(1)
        double eps_cu1 = 0;
        const double eps_c1 = Get_Concrete_Eps_c1(EC2, r.index, f_ck, 2200, &eps_cu1);
        EXPECT_NEAR(eps_c1, -r.eps_c1, 1e-4);
        EXPECT_NEAR(eps_cu1, -r.eps_cu1, 1e-4);
        EXPECT_NEAR(eps_c1, -r.t_c1, Round_Tenth);
        EXPECT_NEAR(eps_cu1, -r.t_cu1, Round_Tenth);
        double eps_cu2 = 0;
        const double eps_c2 = Get_Concrete_Eps_c2(EC2, r.index, f_ck, 2200, &eps_cu2);
        EXPECT_NEAR(eps_c2, -r.eps_c2, 1e-4);
        EXPECT_NEAR(eps_cu2, -r.eps_cu2, 1e-4);
        EXPECT_NEAR(eps_c2, -r.t_c2, Round_Tenth);
        EXPECT_NEAR(eps_cu2, -r.t_cu2, Round_Tenth);
        const double n = Get_Concrete_Exponent_n(EC2, r.index, f_ck);
        EXPECT_NEAR(n, r.n, 1e-4);
        EXPECT_NEAR(n, r.t_n, 0.025);   // the table gives n to 0.05
    }
}

TEST(ConcreteClassEC2, NegativeCodeIsEC2)
{
    EXPECT_DOUBLE_EQ(Get_Concrete_E_Secant(-1, 9, 30, 2200, nullptr), Get_Concrete_E_Secant(EC2, 9, 30, 2200, nullptr));
    EXPECT_DOUBLE_EQ(Get_Concrete_Alpha_i(-3, 38), 1 / 1.05);
}

// EN 1992-1-1 11.3: η_E = (ρ/2200)², η_1 = 0.40 + 0.60 ρ/2200, f_lcm of LC12/13 17 and of LC16/18 22
// (Table 11.3.1), f_lctm = η_1 f_ctm, ε_lcu2 = η_1 ε_cu2.
TEST(ConcreteClassEC2, LightweightConcrete)
{
    EXPECT_DOUBLE_EQ(Get_Concrete_Fcm(EC2, 12, 1800), 17);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fcm(EC2, 16, 1800), 22);     // 16 + 5 + 4·(0.125 + 0.125)
    EXPECT_DOUBLE_EQ(Get_Concrete_Fcm(EC2, 20, 1800), 28);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fcm(EC2, 16, 2200), 24);
    // ρ 1800: η_E = 0.818182² = 0.669421; E_lcm of LC30/33 = 0.669421·32836.6 = 21981.5
    EXPECT_NEAR(Get_Concrete_E_Secant(EC2, 9, 30, 1800, nullptr), 21981.5, 0.1);
    // η_1 = 0.4 + 0.6·1800/2200 = 0.890909; f_lctm = 0.890909·2.8965 = 2.5805
    EXPECT_NEAR(Get_Concrete_Fctm(EC2, 9, 30, 1800, 0), 2.5805, 1e-4);
    double u = 0;
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_c2(EC2, 9, 30, 1800, &u), -2.0);
    EXPECT_NEAR(u, -3.5 * 0.890909, 1e-5);                           // −3.1182
    // ε_lc1 = f_lcm / E_lcm = 38 / 21981.5 = 1.7287 ‰, ε_lcu1 = ε_lc1
    EXPECT_NEAR(Get_Concrete_Eps_c1(EC2, 9, 30, 1800, &u), -1.7287, 1e-4);
    EXPECT_NEAR(u, -1.7287, 1e-4);
}

TEST(ConcreteClassEC2, BoundariesOfTheFormulas)
{
    double u = 0;
    // f_ck 80: 2.0 + 0.085·30^0.53 = 2.5156, 2.6 + 35·0.1^4 = 2.6035
    EXPECT_NEAR(Get_Concrete_Eps_c2(EC2, CONCRETE_FREE_CLASS, 80, 2200, &u), -2.5156, 1e-4);
    EXPECT_NEAR(u, -2.6035, 1e-4);
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_c2(EC2, CONCRETE_FREE_CLASS, 50, 2200, &u), -2.0);
    EXPECT_DOUBLE_EQ(u, -3.5);
    // f_ctm keeps 0.30 f_ck^(2/3) up to 54.9: f_ck 54 gives 0.3·54^(2/3) = 0.3·14.2866 = 4.2860
    EXPECT_NEAR(Get_Concrete_Fctm(EC2, CONCRETE_FREE_CLASS, 54, 2200, 0), 4.2860, 1e-4);
    // ε_c3 (Table 3.1): 1.75 ‰ up to C50/60, C70/85 1.75 + 0.55·20/40 = 2.025, ε_cu3 = ε_cu2
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_c3(EC2, 9, 30, 2200, &u), -1.75);
    EXPECT_DOUBLE_EQ(u, -3.5);
    EXPECT_NEAR(Get_Concrete_Eps_c3(EC2, 16, 70, 2200, &u), -2.025, 1e-12);
    EXPECT_NEAR(u, -2.656, 1e-12);
}

// DIN 1045-1 (rule code 1): E_c0m = 9500 (f_ck + 8)^(1/3), E_cm = α_i E_c0m with
// α_i = 0.8 + 0.2 f_cm/88 ≤ 1.0 (Table 9 of the standard gives 21800 for C12/15 and 28300 for C30/37).
TEST(ConcreteClassDIN1045_1, ModuliAndRows)
{
    double E_c0m = 0;
    // C12/15: 9500·20^(1/3) = 9500·2.714418 = 25787.0; α_i = 0.8 + 20/440 = 0.845455 → 21801.7
    EXPECT_NEAR(Get_Concrete_E_Secant(1, 5, 12, 2200, &E_c0m), 21801.7, 0.1);
    EXPECT_NEAR(E_c0m, 25787.0, 0.1);
    // C30/37: 9500·38^(1/3) = 9500·3.361975 = 31938.8; α_i = 0.8 + 38/440 = 0.886364 → 28309.3
    EXPECT_NEAR(Get_Concrete_E_Secant(1, 9, 30, 2200, nullptr), 28309.3, 0.1);
    EXPECT_NEAR(Get_Concrete_E_Tangent(1, 9, 30, 2200), 31938.8, 0.1);
    EXPECT_DOUBLE_EQ(Get_Concrete_Alpha_i(1, 100), 1.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Alpha_i(1, -5), 0.8);
    double u = 0;
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_c2(1, 15, 60, 2200, &u), -2.06);   // DIN 1045-1 Table 9, C60/75
    EXPECT_DOUBLE_EQ(u, -2.7);
    EXPECT_DOUBLE_EQ(Get_Concrete_Exponent_n(1, 15, 60), 1.9);
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_c1(1, 19, 100, 2200, &u), -3.0);
    EXPECT_DOUBLE_EQ(u, -3.0);
}

TEST(ConcreteClassTable, FreeClassRowSearch)
{
    double u = 0;
    EXPECT_EQ(Find_Concrete_Row_By_Fck(27.8), 19);                         // Ö-C30/37 by the exact search
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_c2(1, CONCRETE_FREE_CLASS, 27.8, 2200, &u), -2.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_c3(1, CONCRETE_FREE_CLASS, 27.8, 2200, &u), -2.0);   // Ö rows: ε_c3 −2.0
    EXPECT_EQ(Find_Concrete_Row_By_Fck(27), 4);                            // C30/37 by the second search
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_c3(1, CONCRETE_FREE_CLASS, 27, 2200, &u), -1.35);
    EXPECT_EQ(Find_Concrete_Row_By_Fck(45), 7);                            // row 24 (Ö-B60) is never found
    EXPECT_EQ(Find_Concrete_Row_By_Fck(120), 24);
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_c2(1, CONCRETE_FREE_CLASS, 120, 2200, &u), -2.0);
    EXPECT_DOUBLE_EQ(u, -3.5);
    EXPECT_DOUBLE_EQ(Get_Concrete_Exponent_n(1, CONCRETE_FREE_CLASS, 120), 2.0);
}

TEST(ConcreteClassTable, OldClassesAndOtherRules)
{
    // B35 under the new rules: f_ck 28, E_b 34000 kept under the old and the Austrian rules.
    EXPECT_DOUBLE_EQ(Get_Concrete_Class_Fck(1, 2), 28);
    EXPECT_DOUBLE_EQ(Get_Concrete_Class_Fck(0, 2), 35);
    EXPECT_DOUBLE_EQ(Get_Concrete_Class_Fck(0, 7), 0);
    EXPECT_DOUBLE_EQ(Get_Concrete_E_Secant(0, 2, 28, 2200, nullptr), 34000);
    EXPECT_DOUBLE_EQ(Get_Concrete_E_Secant(0, 9, 30, 2200, nullptr), 0);
    EXPECT_DOUBLE_EQ(Get_Concrete_E_Secant(3, 27, 37.5, 2200, nullptr), 35000);      // Ö-B50 row
    double u = 0;
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_c2(3, 2, 28, 2200, &u), -2.0);
    EXPECT_DOUBLE_EQ(u, -3.5);
    // Old rules: f_ctm = 0.25 β_WN^(2/3): B25 0.25·8.5499 = 2.1375
    EXPECT_NEAR(Get_Concrete_Fctm(0, 1, 25, 2200, 0), 2.1375, 1e-4);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fctm(0, 9, 30, 2200, 1.7), 1.7);
    EXPECT_NEAR(Get_Concrete_Fctm_Scaled(1, 9, 30, 2200, 0), 1.575 * 2.8965, 1e-4);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fcm(0, 25, 2200), 30);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fcm(1, 10, 2200), 10);
    EXPECT_EQ(Get_Old_Class_Index(25), 1);
    EXPECT_EQ(Get_Old_Class_Index(25.05), 1);
    EXPECT_EQ(Get_Old_Class_Index(30), 2);
    EXPECT_EQ(Get_Old_Class_Index(60), 4);
    EXPECT_DOUBLE_EQ(Get_Concrete_Tau_d(22, 18.8), 0.24);
    EXPECT_NEAR(Get_Concrete_Tau_d(9, 27), 0.27, 1e-12);                  // 0.09·27^(1/3)
    // Plasticity number k = 1.05 E_cm |ε_c1| / f_cm (3.1.5): C30/37 1.05·32836.6·0.0021619/38 = 1.9615
    EXPECT_NEAR(Get_Concrete_Sargin_K(EC2, 38, 32836.6, -2.1619), 1.9615, 1e-4);
    EXPECT_DOUBLE_EQ(Get_Concrete_Sargin_K(EC2, 38, 1000, -1.0), 1.05);
    EXPECT_DOUBLE_EQ(Select_Concrete_Constant(0, 1), 2.6749687014126984);
    EXPECT_DOUBLE_EQ(Select_Concrete_Constant(1, 1), 2.5);
    EXPECT_DOUBLE_EQ(Select_Concrete_Constant(1, 0), 3.0);
}

TEST(ConcreteClassTable, Names)
{
    EXPECT_STREQ(Get_Concrete_Class_Name(0), " B15");
    EXPECT_STREQ(Get_Concrete_Class_Name(19), " C100/115");
    EXPECT_STREQ(Get_Concrete_Class_Name(29), " Ö-B60");
    EXPECT_STREQ(Get_Concrete_Class_Name(30), "frei");
    EXPECT_STREQ(Get_Concrete_Class_Name(31), "");
    EXPECT_STREQ(Get_Concrete_Class_Name(-1), "");
    EXPECT_STREQ(Get_Lightweight_Class_Name(15), " LC60/66");
    EXPECT_EQ(Get_Lightweight_Class_Name(16), nullptr);
}

// EN 1992-1-1 Annex C, Table C.1 (German annex: B500A and B500B of DIN 488): f_yk 500 N/mm²,
// class A k = f_tk/f_yk ≥ 1.05 and ε_uk ≥ 25 ‰, class B k ≥ 1.08 and ε_uk ≥ 50 ‰, E_s 200000 (3.2.7(4)).
struct Steel_Case {
    int index;
    double f_yk, f_tk, eps_uk, E_s;
    int ductility_B;
    const char *name;
};

const Steel_Case Steel_Cases[] = {
    {0, 220, 220, 5, 210000, 0, " BSt 220/340"},
    {1, 420, 420, 5, 210000, 0, " BSt 420"},
    {2, 500, 500, 5, 210000, 0, " BSt 500"},
    {3, 500, 525, 25, 200000, 0, " B500A    "},     // 1.05·500
    {4, 500, 540, 50, 200000, 1, " B500B    "},     // 1.08·500
    {5, 580, 580, 6.1, 60000, 0, " ComBAR GFK"},
    {6, 420, 420, 25, 200000, 0, " Gitterträger"},
    {7, 550, 577.5, 25, 200000, 0, " B550A    "},   // 1.05·550
    {8, 550, 594, 50, 200000, 1, " B550B    "},     // 1.08·550
    {9, 600, 630, 25, 200000, 0, " B600A    "},
    {10, 600, 648, 50, 200000, 1, " B600B    "},
    {11, 550, 550, 20, 200000, 0, " Ö-BSt 550"},
    {12, 600, 600, 20, 200000, 0, " Ö-BSt 600"},
};

TEST(RebarTable, ValuesOfAnnexC)
{
    for (const Steel_Case &c : Steel_Cases) {
        SCOPED_TRACE(c.index);
        EXPECT_DOUBLE_EQ(Get_Rebar_Fyk(c.index), c.f_yk);
        double eps = -1;
        EXPECT_NEAR(Get_Rebar_Ftk(c.index, c.f_yk, &eps), c.f_tk, 1e-9);
        EXPECT_DOUBLE_EQ(eps, c.eps_uk);
        EXPECT_DOUBLE_EQ(Get_Rebar_Es(c.index), c.E_s);
        EXPECT_EQ(Get_Rebar_High_Ductility(c.index), c.ductility_B);
        EXPECT_STREQ(Get_Rebar_Steel_Name(c.index, 0), c.name);
    }
}

// A free steel (13) and any index outside the tables, negative ones too, read no table entry.
TEST(RebarTable, IndicesOutsideTheTables)
{
    for (int index : {13, 14, -1, -100}) {
        SCOPED_TRACE(index);
        EXPECT_DOUBLE_EQ(Get_Rebar_Fyk(index), 0);
        EXPECT_DOUBLE_EQ(Get_Rebar_Es(index), 0);
        double eps = 7;
        EXPECT_DOUBLE_EQ(Get_Rebar_Ftk(index, 480, &eps), 480);
        EXPECT_DOUBLE_EQ(eps, 7);
        EXPECT_EQ(Get_Rebar_High_Ductility(index), 0);
    }
    EXPECT_STREQ(Get_Rebar_Steel_Name(13, 1), "Biegebemessung");
    EXPECT_STREQ(Get_Rebar_Steel_Name(13, 0), "frei");
    EXPECT_STREQ(Get_Rebar_Steel_Name(-1, 0), "");
    EXPECT_DOUBLE_EQ(Get_Rebar_Strain_Limit_Value(0, 1, 250), 3.5);
    EXPECT_DOUBLE_EQ(Get_Rebar_Strain_Limit_Value(1, 0, 250), 24);
}

} // namespace
