// Numbers of the graphic stream and the plot file written without printf: the same bytes as
// "%f" and "%d" for every kind of value the drawings can hand over.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "base/kept_values.h"
#include "graphics/gr_line_text.h"
#include "support/files.h"

namespace {
std::string Printf_Fixed(double value)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}
}  // namespace

TEST(GR_Line_Text, NumbersAsPrintfWritesThem)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Ties and near-ties of the sixth decimal (0.0000005 is not exact in binary), values that
    // round to zero from below ("-0.000000"), negative zero, carries through every digit,
    // integers beyond 2^53, the extremes of the type and the special values with both signs.
    const double values[] = {0.0, -0.0, 1.0, -1.0, 0.5, 0.0000005, -0.0000005, 0.0000015, 0.0000025,
                             1.0000005, 2.5e-7, -2.5e-7, 4.9999999e-7, 5.0000001e-7, -1e-9, 1e-300,
                             -1e-300, DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN, 0.9999995, 9.9999995,
                             999999.9999995, -999999.9999996, 0.1, 0.2, 0.3, 1.0 / 3.0, -2.0 / 3.0, M_PI,
                             -M_PI * 1e6, 123456789.123456789, 9007199254740993.0, 1e15 + 0.3, 1e16, 1e22,
                             1e23, -1e100, 1.7976931348623157e308, -DBL_MAX, inf, -inf, nan, -nan,
                             std::nextafter(0.0000005, 1.0), std::nextafter(0.0000005, 0.0),
                             std::nextafter(1.0000005, 0.0), 26.46875, -0.0312500000001, 0.0625, 1e-6,
                             -1e-6, 0.00000049999999999999, 65.43210000000001,
                             // exact ties of the seventh decimal: 7812.5, 23437.5 and 1.5 millionths
                             0.0078125, -0.0078125, 0.0234375, 1.0078125, 0x1p-20 * 1.5, 0x1p-20,
                             std::nextafter(0x1p-20, 0.0), 0x1p40, std::nextafter(0x1p40, 0.0), -0x1p40,
                             1099511627775.9999995};
    for (double value : values) {
        std::string text;
        Append_Fixed_Six(text, value);
        EXPECT_EQ(Printf_Fixed(value), text) << "value " << value;
    }
    // Every multiple of 2^-10 below 64: many exact ties of the seventh decimal.
    for (int k = -65536; k <= 65536; k++) {
        const double value = k / 1024.0;
        std::string text;
        Append_Fixed_Six(text, value);
        ASSERT_EQ(Printf_Fixed(value), text) << "value " << value;
    }
    // A sweep over many magnitudes and fractions with both signs.
    for (int e = -12; e <= 20; e++)
        for (int k = 1; k < 200; k++) {
            const double value = (k * 0.123456789 + k / 7.0) * std::pow(10.0, e) * (k % 2 ? 1 : -1);
            std::string text;
            Append_Fixed_Six(text, value);
            ASSERT_EQ(Printf_Fixed(value), text) << "value " << value;
        }
}

// A value seen again takes its text from the kept texts: the same bytes, made once. Values that
// share a slot (more values than slots) replace each other and are made again; without kept
// values every text is made.
TEST(GR_Line_Text, ARepeatedNumberIsMadeOnce)
{
    const bool keep = Keep_Computed_Values;
    Keep_Computed_Values = true;
    std::vector<double> values;
    for (int k = 0; k < 40; ++k) values.push_back(std::cos(k * 0.157) * 12.5 + k);
    // each value twice in a row, as a corner ends one line and starts the next: made, then taken
    for (double value : values)
        for (int time = 0; time < 2; ++time) {
            const unsigned made = GR_Number_Texts_Made(), reused = GR_Number_Texts_Reused();
            std::string text;
            Append_Fixed_Six(text, value);
            EXPECT_EQ(Printf_Fixed(value), text) << "value " << value;
            EXPECT_EQ(GR_Number_Texts_Made() + GR_Number_Texts_Reused(), made + reused + 1);
            if (time == 1) {
                EXPECT_EQ(GR_Number_Texts_Reused(), reused + 1) << "value " << value;
            }
        }
    // 5000 values over 256 slots: each is made once more at least once its slot changed hands
    const unsigned made = GR_Number_Texts_Made();
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 5000; ++k) {
            std::string text;
            Append_Fixed_Six(text, k * 0.001953125 + 0.1);
            ASSERT_EQ(Printf_Fixed(k * 0.001953125 + 0.1), text);
        }
    EXPECT_GT(GR_Number_Texts_Made(), made + 9000);
    Keep_Computed_Values = false;
    const unsigned reused = GR_Number_Texts_Reused();
    for (double value : values) {
        std::string text;
        Append_Fixed_Six(text, value);
        EXPECT_EQ(Printf_Fixed(value), text);
    }
    EXPECT_EQ(GR_Number_Texts_Reused(), reused);
    Keep_Computed_Values = keep;
}

TEST(GR_Line_Text, LinesAsFprintfWritesThem)
{
    FILE* file = std::tmpfile();
    ASSERT_NE(nullptr, file);
    GR_Line_Text line(" 1 ");
    const int n = line.Numbers({-0.0, 2.5, -1e-7, 1e7}).Text(" @").Integer(-12).Integer(0).Text("\n").Write(file);
    char expected[200];
    const int m =
        std::snprintf(expected, sizeof expected, " 1  %lf %lf %lf %lf @%d%d\n", -0.0, 2.5, -1e-7, 1e7, -12, 0);
    EXPECT_EQ(m, n);
    EXPECT_EQ(std::string(expected), File_Bytes(file));
    // Without a file nothing is written and nothing fails, as with Fprintf_If_Open.
    EXPECT_EQ(0, GR_Line_Text("x").Write(nullptr));
    EXPECT_EQ(0, GR_Line_Text().Write(file));
    std::fclose(file);
}

// A line longer than the room on the stack goes on whole, at any place of the crossing: a number
// that does not fit, text, and a huge value of 316 characters.
TEST(GR_Line_Text, LongLinesAreWrittenWhole)
{
    for (int lead = 200; lead <= 230; lead += 3) {
        FILE* file = std::tmpfile();
        ASSERT_NE(nullptr, file);
        const std::string head(static_cast<size_t>(lead), 'a');
        GR_Line_Text line(head.c_str());
        const int n = line.Numbers({123.456, -1e300}).Text(" #").Integer(lead).Text("\n").Write(file);
        std::vector<char> expected(1000);
        const int m = std::snprintf(expected.data(), expected.size(), "%s %lf %lf #%d\n", head.c_str(), 123.456,
                                    -1e300, lead);
        EXPECT_EQ(m, n) << lead;
        EXPECT_EQ(std::string(expected.data()), File_Bytes(file)) << lead;
        std::fclose(file);
    }
}
