// Value ranges of typed and read values: the numbers their messages show, in plain decimals as an
// engineer writes them, a refused value never shown as a number the range holds, and the words
// of a range whose upper bound lies outside it.
#include "text/value_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ValueRange, NumbersInPlainDecimals)
{
    const struct {
        double value;
        const char *shown;
    } cases[] = {
        {-2e6, "-2000000"},          // a load of -2000000 kN, not "-2e+06"
        {5e6, "5000000"},
        {1e6, "1000000"},
        {1234567.89, "1234568"},     // every digit before the point, rounded to them
        {0.35, "0.35"},
        {1234.5678, "1234.57"},      // six significant digits
        {0.000123456789, "0.000123457"},
        {1.5e-7, "0.00000015"},
        {0.0, "0"},
        {-0.0, "0"},
        {1e20, "1e+20"},             // beyond any input: the exponent stays
        {1e308, "1e+308"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-HUGE_VAL, "-inf"},
    };
    for (const auto &c : cases) EXPECT_EQ(Value_Range_Number(c.value), c.shown) << c.value;
}

// The refusal reads outside the range: 1000000.4 kN rounded to six digits would be the bound
// 1000000 kN itself, and 2.0000001 of whole numbers the whole 2.
TEST(ValueRange, RefusedValueReadsOutsideTheRange)
{
    const Value_Range loads = {-1e6, 1e6, 0, "kN"}, above_zero = {0.0, 200.0, 1, "mm"},
                      whole = {1.0, 6.0, 0, "", 1};
    const struct {
        const Value_Range *range;
        double value;
        const char *shown;
    } cases[] = {
        {&loads, -2e6, "-2000000"},
        {&loads, 1000000.4, "1000000.4"},
        {&loads, -1000000.0001, "-1000000.0001"},
        {&above_zero, 0.0, "0"},
        {&above_zero, -1e-7, "-0.0000001"},
        {&above_zero, 200.0000004, "200.0000004"},
        {&whole, 2.0000001, "2.0000001"},
        {&whole, 7.0, "7"},
        {&loads, std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(Is_In_Value_Range(*c.range, c.value)) << c.value;
        EXPECT_EQ(Value_Range_Refused_Number(*c.range, c.value), c.shown) << c.value;
    }
}

// Poisson's ratio of an isotropic material lies from 0 up to, not including, 0.5.
TEST(ValueRange, UpperBoundOutsideTheRange)
{
    const Value_Range nu = {0.0, 0.5, 0, "", 0, 1};
    EXPECT_TRUE(Is_In_Value_Range(nu, 0.0));
    EXPECT_TRUE(Is_In_Value_Range(nu, 0.3));
    EXPECT_FALSE(Is_In_Value_Range(nu, 0.5));
    EXPECT_FALSE(Is_In_Value_Range(nu, -0.1));
    EXPECT_EQ(Value_Range_Text(nu), "0 bis unter 0.5");
    EXPECT_EQ(Value_Range_Text({0.0, 0.5, 1, "", 0, 1}), "über 0 bis unter 0.5");
    EXPECT_EQ(Value_Range_Text({-1e6, 1e6, 0, "kN"}), "-1000000 bis 1000000 kN");
}

}  // namespace
