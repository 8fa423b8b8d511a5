// Bar-count rules against areas worked by hand (A_s = n·π/4·d²) and the stated cases; the search
// for a count and a diameter on every input that cannot give one.
#include "toolkit/bar_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();
} // namespace

TEST(BarRules, NextSmallerDiameterIsStrictlySmaller)
{
    const struct {
        double d, expected;
    } cases[] = {{0.02, 0.016}, {0.0201, 0.020}, {0.005, -1.0}, {0.006, -1.0}, {0.0061, 0.006},
                 {0.05, 0.032}, {0.032, 0.028}, {NaN, -1.0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Get_Next_Smaller_Bar_Diameter(c.d), c.expected) << c.d;
}

// One layer (n 0 or 1) to the bar's axis: cover + stirrup + d/2; more layers a whole d; the
// count is taken unsigned, so -1 counts as many.
TEST(BarRules, AxisDistanceByLayerCount)
{
    EXPECT_DOUBLE_EQ(Calc_Bar_Axis_Distance(30.0, 10.0, 0, 20.0), 50.0);
    EXPECT_DOUBLE_EQ(Calc_Bar_Axis_Distance(30.0, 10.0, 1, 20.0), 50.0);
    EXPECT_DOUBLE_EQ(Calc_Bar_Axis_Distance(30.0, 10.0, 2, 20.0), 60.0);
    EXPECT_DOUBLE_EQ(Calc_Bar_Axis_Distance(30.0, 10.0, -1, 20.0), 60.0);
}

// d = 1.2 cm: a = π/4·1.44 = 1.130973 cm². 5.0 / 1.130973 = 4.42 → 5 bars; 4.5239 = 4·a
// exactly → 4. Net: (10 − 1)/(2·1.130973) = 3.979 → 4, the same for m = −2.
TEST(BarRules, CountsForAnArea)
{
    EXPECT_EQ(Calc_Bar_Count_For_Area(5.0, 1.2), 5);
    EXPECT_EQ(Calc_Bar_Count_For_Area(4.0 * M_PI / 4.0 * 1.44, 1.2), 4);
    EXPECT_EQ(Calc_Bar_Count_For_Area_Net(10.0, 1.2, 2, 1.0), 4);
    EXPECT_EQ(Calc_Bar_Count_For_Area_Net(10.0, 1.2, -2, 1.0), 4);
    // Outside the limits the quotient is infinite: no count, never an undefined conversion.
    EXPECT_EQ(Calc_Bar_Count_For_Area(5.0, 0.0), -1);
    EXPECT_EQ(Calc_Bar_Count_For_Area_Net(10.0, 1.2, 0, 1.0), -1);
    EXPECT_EQ(Calc_Bar_Count_For_Area(NaN, 1.2), -1);
}

// d = 1 cm: a = 0.785398 cm²; s chosen so that 100·a/s is 12.3 and 12.6: kept as 12 and 12.5
// (times 0.01). d = 10 mm bars at s = 0.15 m: 7.853982e-5 / 0.15 = 5.235988e-4 → 0.000524.
TEST(BarRules, AreaPerLength)
{
    const double a = M_PI / 4.0;
    EXPECT_NEAR(Calc_Bar_Area_Per_Length_Rounded(100.0 * a / 12.3, 1.0), 0.12, 1e-12);
    EXPECT_NEAR(Calc_Bar_Area_Per_Length_Rounded(100.0 * a / 12.6, 1.0), 0.125, 1e-12);
    EXPECT_DOUBLE_EQ(Calc_Bar_Area_Per_Length_Rounded(5e-9, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(Calc_Bar_Area_Per_Length(0.15, 0.010), 0.000524);
    EXPECT_DOUBLE_EQ(Calc_Bar_Area_Per_Length(0.0, 0.010), 0.0);
}

// 3 Ø20: 3·π/4·0.0004 = 9.42478e-4 → 0.000942. 2 bundles of 3 Ø16: 6·π/4·0.000256 = 1.206372e-3.
TEST(BarRules, AreasOfBarsAndBundles)
{
    EXPECT_DOUBLE_EQ(Calc_Bars_Area(3, 0.020), 0.000942);
    EXPECT_NEAR(Calc_Bundles_Area(2, 3, 0.016), 6.0 * M_PI / 4.0 * 0.000256, 1e-15);
    EXPECT_NEAR(Calc_Bundles_Area(2, 3, 0.016), 1.206372e-3, 1e-9);
    EXPECT_DOUBLE_EQ(Calc_Bundles_Area(-2, 3, 0.016), 0.0);
    EXPECT_DOUBLE_EQ(Calc_Bundles_Area(2, 3, NaN), 0.0);
}

// 4 bars for 10 cm²: Ø16 gives 4·2.0106e-4 = 8.04e-4 < 0.001, Ø20 4·3.1416e-4 = 1.2566e-3: index 6.
TEST(BarRules, DiameterForAnArea)
{
    EXPECT_EQ(Find_Bar_Diameter_For_Area(0.001, 4, 1), 6);
    // Two bundles of 4: Ø12 gives 2·4·1.131e-4 = 9.05e-4 < 0.001, Ø14 2·4·1.539e-4 = 1.23e-3.
    EXPECT_EQ(Find_Bar_Diameter_For_Area(0.001, 4, 2), 4);
    EXPECT_EQ(Find_Bar_Diameter_For_Area(0.1, 4, 1), -1);  // 4 Ø32 give 3.2e-3 only
}

// The smallest count wins, and for it the first index of the range.
// 9 cm² from count 1 over all diameters: one Ø32 has 8.04e-4 < 9e-4; two: Ø20 6.28e-4 <,
// Ø25 2·4.9087e-4 = 9.82e-4 ≥ → 2 bars, index 7.
// 10 cm² with Ø12 … Ø16 from count 2: 5 Ø16 = 1.0053e-3 ≥ (5 Ø14 = 7.70e-4 <; 4 Ø16 = 8.04e-4 <).
// 5 cm² per bundle (k = 2) from 2: 3 Ø16 = 6.03e-4 ≥ (3 Ø14 = 4.62e-4 <, 2 Ø16 = 4.02e-4 <).
// Rounding to 6 decimals: one Ø12 has 1.13097e-4 → 0.000113, which covers 0.000113.
// Nothing needed (A = 0): the first count from m = -3 that is not negative, 0, on i1.
// A negative need: −36 Ø6 = −1.01788e-3 < −0.001, −35 Ø6 = −9.896e-4 ≥ → −35 on index 0 (with a
// negative count the smallest diameter covers most).
TEST(BarRules, CountAndDiameterForAnArea)
{
    const struct {
        double A;
        int m, i1, i2, k, count, index;
    } cases[] = {{0.0009, 1, 0, 9, 1, 2, 7},     {0.001, 2, 3, 5, 1, 5, 5},   {0.001, 2, 3, 5, 2, 3, 5},
                 {0.000113, 1, 0, 9, 1, 1, 3},   {0.0, -3, 2, 4, 1, 0, 2},    {0.001, 7, 3, 5, 1, 7, 4},
                 {0.0001, 1, 9, 9, 1, 1, 9},     {-0.001, -40, 0, 9, 1, -35, 0}};
    for (const auto &c : cases) {
        int count = -7, index = -7;
        EXPECT_EQ(Find_Bar_Count_And_Diameter(c.A, c.m, c.i1, c.i2, c.k, &count, &index), c.count) << c.A << " " << c.m;
        EXPECT_EQ(count, c.count) << c.A << " " << c.m;
        EXPECT_EQ(index, c.index) << c.A << " " << c.m;
    }
}

// Every input that gives no count ends at once with -1 and leaves the outputs alone.
TEST(BarRules, CountAndDiameterEndsOnBadInput)
{
    const struct {
        double A;
        int m, i1, i2, k;
    } cases[] = {{0.001, 1, 0, 9, 0},   {0.001, 1, 0, 9, -2},  {NaN, 1, 0, 9, 1},       {Inf, 1, 0, 9, 1},
                 {-Inf, 1, 0, 9, 1},    {0.001, 1, 5, 4, 1},   {0.001, 1, -1, 4, 1},    {0.001, 1, 0, 10, 1},
                 {1e300, 1, 0, 9, 1},   {1e6, 1, 0, 0, 1}};
    for (const auto &c : cases) {
        int count = -7, index = -7;
        EXPECT_EQ(Find_Bar_Count_And_Diameter(c.A, c.m, c.i1, c.i2, c.k, &count, &index), -1) << c.A << " " << c.k;
        EXPECT_EQ(count, -7);
        EXPECT_EQ(index, -7);
    }
    // The largest count an int holds is still found: INT_MAX bars of Ø6 cover 1 m².
    int count = 0, index = 0;
    EXPECT_EQ(Find_Bar_Count_And_Diameter(1.0, INT_MAX, 0, 0, 1, &count, &index), INT_MAX);
}

TEST(BarRules, CountsPitchesChordsAndSpacings)
{
    EXPECT_EQ(Calc_Bar_Count_For_Length(0.5, 1.0), 2);  // the minimum
    EXPECT_EQ(Calc_Bar_Count_For_Length(1.0, 0.25), 5);
    EXPECT_EQ(Calc_Bar_Count_For_Length(-3.0, 1.0), 2);
    EXPECT_EQ(Calc_Bar_Count_For_Length(1.0, 0.0), -1);
    // W 300, covers 30, clear 20, d 20: p = 40, r = 300 − 60 − 20 = 220 → 5 pitches.
    EXPECT_EQ(Calc_Bar_Pitches_In_Width(300.0, 30.0, 20.0, 20.0), 5);
    EXPECT_EQ(Calc_Bar_Pitches_In_Width(100.0, 30.0, 20.0, 20.0), 0);  // p 40 > r 20
    EXPECT_EQ(Calc_Bar_Pitches_In_Width(100.0, 30.0, -20.0, 20.0), -1);  // p 0
    EXPECT_NEAR(Calc_Circle_Chord(4, 1.0), std::sqrt(2.0), 1e-12);  // 2·sin(45°)
    EXPECT_DOUBLE_EQ(Calc_Circle_Chord(0, 1.0), 1e100);
    EXPECT_DOUBLE_EQ(Calc_Bar_Spacing(5, 100.0), 25.0);
    EXPECT_DOUBLE_EQ(Calc_Bar_Spacing(1, 100.0), 1e100);
    // s = 0.9, r = 1: asin(0.45) = 0.466765 rad, π/0.466765 = 6.73 → 6 bars.
    EXPECT_EQ(Calc_Bar_Count_On_Circle(0.9, 1.0), 6);
    EXPECT_EQ(Calc_Bar_Count_On_Circle(3.0, 1.0), -1);  // s > 2r
}
