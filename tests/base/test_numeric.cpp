// Numeric functions: rounding (halves up, also below zero), extremes, sorts with the tie
// tolerance, table interpolation with clamping and extrapolation, digit count and guarded power.
#include "base/numeric.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// The figure a line prints is counted on the number, and it is the list's own text read back, bit
// for bit and with the sign of a zero, at every count of decimals the list prints with (0 to the
// most a figure widens to, and beyond, where the count goes through the text): halves of the last
// decimal exact in binary (0.125, 2.5, 0.375), the doubles just beside them, values whose text
// rounds up across a power of ten (9.9995, 999999.9999995), negative values that print "-0.00",
// whole numbers of 2^52 and more, the smallest doubles and the largest.
TEST(Numeric, PrintedValueIsTheListsTextReadBack)
{
    const double special[] = {0.0, -0.0, 0.125, -0.125, 2.5, -2.5, 0.375, 1.005, 2.675, 0.0005, -0.0004999,
                              -0.004, 9.9995, 999999.9999995, 1e-320, 5e-324, 0x1p-1022, 0x1p52, 0x1p52 + 1,
                              0x1p53 - 1, 0x1.fffffffffffffp51, 123456789012.345, 4503599627370495.5, 1e16,
                              1e300, -1.7976931348623157e308, 4.35, 0.001, 1.0005, 360.05, 275.265, 0.1 + 0.2};
    std::mt19937_64 random(133);
    std::vector<double> values;
    for (double v : special) {
        values.push_back(v);
        values.push_back(std::nextafter(v, INFINITY));
        values.push_back(std::nextafter(v, -INFINITY));
    }
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-9, 17)(random));
        values.push_back((i % 2 ? -1 : 1) * magnitude);
        // A half of the last decimal at some count of decimals, and the doubles beside it.
        const double scale = std::pow(10.0, static_cast<double>(i % 12));
        const double half = (std::round(magnitude * scale) + 0.5) / scale;
        for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, INFINITY)}) values.push_back(v);
    }
    for (int decimals = 0; decimals <= PRINTED_VALUE_EXACT_DECIMALS + 3; ++decimals)
        for (double v : values) {
            char text[FIXED_TEXT_ROOM], formatted[FIXED_TEXT_ROOM];
            std::snprintf(text, sizeof text, "%.*lf", decimals, v);
            const double read = std::strtod(text, nullptr), figure = Get_Printed_Value(v, decimals);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(figure), std::bit_cast<std::uint64_t>(read))
                << std::hexfloat << v << " at " << decimals << " decimals: " << text;
            if (decimals <= 17) {
                ASSERT_STREQ(Format_Fixed(formatted, v, 0, decimals), text) << v;
            }
        }
    for (double v : {INFINITY, -INFINITY}) EXPECT_EQ(Get_Printed_Value(v, 2), v);
    EXPECT_TRUE(std::isnan(Get_Printed_Value(NAN, 3)));
}
