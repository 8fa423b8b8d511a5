// Numeric functions: rounding (halves up, also below zero), extremes, sorts with the tie
// tolerance, table interpolation with clamping and extrapolation, digit count and guarded power.
#include "base/numeric.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

struct Round_Case {
    double x;
    int n;
    double expected;
};

TEST(Numeric, RoundToDecimalsHalvesGoUp)
{
    const Round_Case cases[] = {
        {1.25, 1, 1.3},   {-1.25, 1, -1.2}, {-0.5, 0, 0.0},   {-2.5, 0, -2.0},
        {2.5, 0, 3.0},    {0.123456, 5, 0.12346}, {1234.5678, 2, 1234.57},
        {-0.004, 2, -0.0}, {7.0, 0, 7.0},
    };
    for (const Round_Case &c : cases)
        EXPECT_DOUBLE_EQ(Round_To_Decimals(c.x, c.n), c.expected) << c.x << " at " << c.n;
}

// Above 13 decimals the value goes through its printed form: 0.12345678901234|5678 rounds up.
TEST(Numeric, RoundToManyDecimalsThroughText)
{
    EXPECT_DOUBLE_EQ(Round_To_Decimals(0.123456789012345678, 14), 0.12345678901235);
    EXPECT_DOUBLE_EQ(Round_To_Decimals(-0.5, 15), -0.5);
}

TEST(Numeric, ExtremeFindsTheFirstOfEqualValues)
{
    const double values[] = {3, 7, 7, 1};
    EXPECT_EQ(Find_Index_Of_Extreme(4, values, 1), 1);
    EXPECT_EQ(Find_Index_Of_Extreme(4, values, 0), 3);
    EXPECT_EQ(Find_Index_Of_Extreme(1, values + 2, 1), 0);
    EXPECT_EQ(Find_Index_Of_Extreme(0, values, 0), 0);
}

TEST(Numeric, SortUniqueDoublesByDecimals)
{
    double two[] = {2.0, 1.004, 1.0};
    ASSERT_EQ(Sort_Unique_Doubles(3, two, 1, 2), 2);
    EXPECT_DOUBLE_EQ(two[0], 1.0);
    EXPECT_DOUBLE_EQ(two[1], 2.0);
    double three[] = {1.0, 1.004, 2.0};
    ASSERT_EQ(Sort_Unique_Doubles(3, three, 1, 3), 3);
    EXPECT_DOUBLE_EQ(three[1], 1.004);
    double descending[] = {1.0, 3.0, 3.0, 2.0};
    ASSERT_EQ(Sort_Unique_Doubles(4, descending, 0, 2), 3);
    EXPECT_DOUBLE_EQ(descending[0], 3.0);
    EXPECT_DOUBLE_EQ(descending[2], 1.0);
    EXPECT_EQ(Sort_Unique_Doubles(0, descending, 1, 2), 0);
}

TEST(Numeric, IndexSorts)
{
    const double values[] = {5.0, 1.0, 3.0};
    int index[3];
    Sort_Index_Ascending(values, index, 3);
    EXPECT_EQ(std::vector<int>(index, index + 3), (std::vector<int>{1, 2, 0}));
    Sort_Index_By_Values(3, values, index, 0);
    EXPECT_EQ(std::vector<int>(index, index + 3), (std::vector<int>{0, 2, 1}));
    const int ints[] = {4, -2, 9};
    Sort_Index_By_Ints(3, ints, index, 1);
    EXPECT_EQ(std::vector<int>(index, index + 3), (std::vector<int>{1, 0, 2}));
    double doubles[] = {2.0, -1.0, 0.5};
    Sort_Doubles(3, doubles, 0);
    EXPECT_EQ(std::vector<double>(doubles, doubles + 3), (std::vector<double>{2.0, 0.5, -1.0}));
}

TEST(Numeric, ValuePairsSubsortedBySeconds)
{
    double keys[] = {2.0, 1.0, 2.001, 1.0};
    double seconds[] = {5.0, 4.0, 3.0, 6.0};
    Sort_Value_Pairs(4, keys, 1, seconds, 1, 2);
    EXPECT_EQ(std::vector<double>(seconds, seconds + 4), (std::vector<double>{4.0, 6.0, 3.0, 5.0}));
    EXPECT_DOUBLE_EQ(keys[2], 2.001);
    double a = 1.0, b = 2.0;
    Swap_Doubles(&a, &b);
    EXPECT_DOUBLE_EQ(a, 2.0);
    EXPECT_DOUBLE_EQ(b, 1.0);
}

// Rows (x, y): (0, 0), (1, 10), (2, 30).
TEST(Numeric, InterpolateTableClampsOrExtrapolates)
{
    const double table[] = {0, 0, 1, 10, 2, 30};
    EXPECT_DOUBLE_EQ(Interpolate_Table(table, 3, 2, 1.5, 0, 1, 0), 20.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table(table, 3, 2, 3.0, 0, 1, 0), 30.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table(table, 3, 2, 3.0, 0, 1, 1), 50.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table(table, 3, 2, -1.0, 0, 1, 0), 0.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table(table, 3, 2, -1.0, 0, 1, 1), -10.0);
    const double descending[] = {2, 30, 1, 10, 0, 0};
    EXPECT_DOUBLE_EQ(Interpolate_Table(descending, 3, 2, 0.5, 0, 1, 0), 5.0);
    EXPECT_DOUBLE_EQ(Interpolate_Table(descending, 3, 2, 5.0, 0, 1, 0), 30.0);
}

TEST(Numeric, InterpolateTableFlatAndVerticalSegments)
{
    const double flat[] = {0, 4, 1, 4};
    EXPECT_DOUBLE_EQ(Interpolate_Table(flat, 2, 2, 0.5, 0, 1, 0), 4.0);
    const double vertical[] = {1, 2, 1, 5};
    EXPECT_DOUBLE_EQ(Interpolate_Table(vertical, 2, 2, 1.0, 0, 1, 0), 1e100);
    const double vertical_below[] = {-1, 2, -1, 5};
    EXPECT_DOUBLE_EQ(Interpolate_Table(vertical_below, 2, 2, -1.0, 0, 1, 0), -1e100);
}

// Header: corner, column keys 10 and 20; rows x = 0 and x = 1.
// At x = 0.5 the columns give 1.5 and 3.5; at y = 15 the mean 2.5.
TEST(Numeric, InterpolateTable2D)
{
    const double table[] = {0, 10, 20,
                            0, 1, 3,
                            1, 2, 4};
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 0.5, 15.0, 0), 2.5);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 0.5, 30.0, 0), 3.5);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 0.5, 30.0, 1), 5.5);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 1.0, 10.0, 0), 2.0);
}

TEST(Numeric, CountDigits)
{
    EXPECT_EQ(Count_Digits(10), 2);
    EXPECT_EQ(Count_Digits(9), 1);
    EXPECT_EQ(Count_Digits(0), 1);
    EXPECT_EQ(Count_Digits(-5), 1);
    EXPECT_EQ(Count_Digits(99999), 5);
    EXPECT_EQ(Count_Digits(100000), 6);
}

TEST(Numeric, PowerPositive)
{
    EXPECT_DOUBLE_EQ(Power_Positive(-2.0, 2.0), 0.0);
    EXPECT_DOUBLE_EQ(Power_Positive(0.0, 0.5), 0.0);
    EXPECT_DOUBLE_EQ(Power_Positive(3.0, 2.0), 9.0);
    EXPECT_DOUBLE_EQ(Power_Positive(8.0, 1.0 / 3.0), 2.0);
}

// The table texts are those of printf, value for value: halves of the last decimal (exact in
// binary: 0.125, 2.5), values just beside them, negative zero, widths exceeded, the extremes.
TEST(Numeric, FixedTextsAreThoseOfPrintf)
{
    const double special[] = {0.0, -0.0, 0.125, -0.125, 2.5, 0.375, 1.005, 0.0005, -0.0004999, 999999.995, 1e-320,
                              123456789012.345, -98765.4321, 1e300, -1.7976931348623157e308, INFINITY, -INFINITY,
                              NAN, 4.35, 0.001, 1.0005};
    std::mt19937_64 random(64);
    std::vector<double> values(std::begin(special), std::end(special));
    for (int i = 0; i < 100000; ++i) {
        const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-4, 7)(random));
        values.push_back((i % 2 ? -1 : 1) * magnitude);
        values.push_back(std::round(magnitude * 1000) / 1000 + (i % 3 - 1) * 5e-4);   // near a rounding edge
    }
    const int formats[][2] = {{7, 3}, {7, 2}, {7, 1}, {9, 2}, {9, 3}, {0, 0}, {1, 6}};
    for (double v : values)
        for (const auto& f : formats) {
            char expected[FIXED_TEXT_ROOM], text[FIXED_TEXT_ROOM];
            std::snprintf(expected, sizeof expected, "%*.*lf", f[0], f[1], v);
            ASSERT_STREQ(Format_Fixed(text, v, f[0], f[1]), expected) << v << " %" << f[0] << "." << f[1] << "lf";
        }
    for (int v : {0, 7, -3, 42, 1234, 12345, -12345, INT_MAX, INT_MIN})
        for (int width : {0, 4, 6}) {
            char expected[32], text[32];
            std::snprintf(expected, sizeof expected, "%-*d", width, v);
            EXPECT_STREQ(Format_Int_Left(text, v, width), expected) << v;
        }
}

// The two figures of a line "E  sign  R  → U" take the decimals whose quotient gives U's figure.
// Hand values (printf's rounding of the binary value, ties to even):
// - 0.12504 kNm against 0.438 kNm, U = 0.285479 → 0.285; printed 0.13 / 0.438 = 0.29680 → 0.297;
//   E with a decimal more: 0.125 / 0.438 = 0.285388 → 0.285 (R keeps its three).
// - 12.34 kN (one decimal) against 45.67 kN (two): U = 0.270199 → 0.270; 12.3 / 45.67 = 0.269323
//   → 0.269; 12.34 / 45.67 at two each.
// - 100.0 / 275.27 = 0.363280 → 0.363 as printed: the decimals given.
// - 10.06 kN against 10.0 kN: U = 1.006; 10.1 / 10.00 = 1.010; 10.06 / 10.00 = 1.006.
// - Within the 1.001 rule: 5.06 against 5.055 (1.000989, counted as 1) printed 5.1 > 5.05, so the
//   line shows the smallest figure above 1, 1.001. 5.1 / 5.05 = 1.0099 → 1.010, 5.06 / 5.05 =
//   1.00198 → 1.002, 5.1 / 5.055 = 1.00890 → 1.009; 5.06 / 5.055 = 1.000989 lies below 1.001 and
//   above 1: it gives 1.001 beside figures that part, and 1.000 by the rule as well.
//   1000.6 > 1000.00 (1.0006): 1.001 and 1.000 both as they stand. 100.04 printed 100.0 like
//   100.00 gives 1.000 as it stands; beside 1.001 (figures alike give exactly 1) both take the
//   decimal that parts them, 100.04 / 100.00 = 1.0004.
// - Large: 57100.01 kN against 200000 kN, no decimals: U = 0.28550005 → 0.286; 57100 / 200000 is
//   0.2855, whose double lies below the half and prints 0.285; one more decimal each still gives
//   57100.0 / 200000.0; two on E: 57100.01 / 200000 = 0.28550005 → 0.286.
// - Small: 0.0012 kNm (two decimals: 0.00) against 0.0041 kNm (three: 0.004): U = 0.292683 → 0.293;
//   0.001 / 0.004 = 0.250, 0.0012 / 0.004 = 0.300, 0.001 / 0.0041 = 0.244; 0.0012 / 0.0041 at four.
// - A U that is not the quotient (50 / 100 beside 0.700), a resistance printed 0 at every decimal,
//   and a U of no figure keep the decimals given; a negative load counts by its amount.
TEST(Numeric, PrintedQuotientGivesItsFigure)
{
    const struct {
        double a;
        int a_decimals;
        double b;
        int b_decimals;
        double U;
        const char* figures;  // a and b as the line prints them
        int order;
    } cases[] = {
        {0.12504, 2, 0.438, 3, 0.12504 / 0.438, "0.125 0.438", -1},
        {12.34, 1, 45.67, 2, 12.34 / 45.67, "12.34 45.67", -1},
        {100.0, 1, 275.27, 2, 100.0 / 275.27, "100.0 275.27", -1},
        {10.06, 1, 10.0, 2, 1.006, "10.06 10.00", 1},
        {5.06, 1, 5.055, 2, 1.001, "5.06 5.055", 1},
        {5.06, 1, 5.055, 2, 5.06 / 5.055, "5.06 5.055", 1},
        {1000.6, 1, 1000.0, 2, 1.001, "1000.6 1000.00", 1},
        {1000.6, 1, 1000.0, 2, 1000.6 / 1000.0, "1000.6 1000.00", 1},
        {100.04, 1, 100.0, 2, 100.04 / 100.0, "100.0 100.00", 0},
        {100.04, 1, 100.0, 2, 1.001, "100.04 100.00", 1},
        {57100.01, 0, 200000.0, 0, 57100.01 / 200000.0, "57100.01 200000", -1},
        {0.0012, 2, 0.0041, 3, 0.0012 / 0.0041, "0.0012 0.0041", -1},
        {50.0, 2, 100.0, 2, 0.7, "50.00 100.00", -1},
        {5.0, 2, 1e-9, 2, 1000.0, "5.00 0.00", 1},
        {5.0, 2, 3.0, 2, NAN, "5.00 3.00", 1},
        {-12.34, 1, 45.67, 2, 12.34 / 45.67, "-12.34 45.67", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b << " beside " << c.U);
        const Printed_Pair p = Get_Printed_Quotient(c.a, c.a_decimals, c.b, c.b_decimals, c.U, 3);
        char figures[64];
        std::snprintf(figures, sizeof figures, "%.*lf %.*lf", p.a_decimals, c.a, p.b_decimals, c.b);
        EXPECT_STREQ(figures, c.figures);
        EXPECT_EQ(p.order, c.order);
    }
}
