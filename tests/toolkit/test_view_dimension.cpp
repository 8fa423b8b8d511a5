// Dimension lines and view texts: the metric texts of a length, where the lines and texts of a
// dimension fall for the three kinds, and the placing of right-aligned, aligned and bold texts.
#include "toolkit/view_dimension.h"

#include "gui/px.h"
#include "toolkit/model_view.h"
#include "base/text_time.h"

#include <gtest/gtest.h>

#include "support/screen_pixels.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr int SIZE = 200;

bool Ink(int x, int y) { return Screen_At(x, y) != WHITE; }

struct Ink_Box {
    int x1 = SIZE, y1 = SIZE, x2 = -1, y2 = -1, count = 0;
};

Ink_Box Ink_In(int x1, int y1, int x2, int y2)
{
    Ink_Box b;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (Ink(x, y)) {
                b.x1 = std::min(b.x1, x);
                b.x2 = std::max(b.x2, x);
                b.y1 = std::min(b.y1, y);
                b.y2 = std::max(b.y2, y);
                ++b.count;
            }
    return b;
}

void Blank_Screen(void)
{
    Reset_Screen(SIZE, SIZE);
    pxFgc(BLACK_CI);
}

class ViewDimension : public testing::Test {
protected:
    void SetUp() override
    {
        Blank_Screen();
        Set_Model_View_Transform(0, 0, 0, 1, 1);
    }
    void TearDown() override
    {
        Set_Model_View_Transform(0, 0, 0, 1, 1);
        Reset_Screen(1280, 1024);
    }
};

// H = 100·L, m its whole centimetres, f the rest:
//   0.375: H 37.5, f 0.5 → "37" and "5";  0.378: f 0.8 → "%.0f" of 37.8 = "38";
//   2.3456 → 2.346: H 234.6, f 0.6 → f − 0.75 < 0: "2.34", and "5";
//   1.239: f 0.9 → f − 0.75 ≥ 0: 0.01·124 = "1.24";  1.255: f 0.5 → "1.25" and "5";
//   0.999: f 0.9 → "%.0f" of 99.9 = "100";  0.0095 rounds to 0.010 → "1"; 0.0094 → 0.009: nothing.
TEST(MetricDimension, TextsOfALength)
{
    const struct { double L; int drawn; const char *text, *sup; } cases[] = {
        {0.375, 1, "37", "5"}, {0.378, 1, "38", ""}, {2.3456, 1, "2.34", "5"}, {1.239, 1, "1.24", ""},
        {0.25, 1, "25", ""},   {0.2, 1, "20", ""},   {0.999, 1, "100", ""},     {1.0, 1, "1.00", ""},
        {1.255, 1, "1.25", "5"}, {12.5, 1, "12.50", ""}, {0.0095, 1, "1", ""}, {0.0094, 0, "", ""},
        {0.0, 0, "", ""}, {NAN, 0, "", ""},
    };
    for (const auto &c : cases) {
        char text[32] = "x", sup[2] = "x";
        EXPECT_EQ(Format_Metric_Dimension(c.L, text, sup), c.drawn) << c.L;
        EXPECT_STREQ(text, c.text) << c.L;
        EXPECT_STREQ(sup, c.sup) << c.L;
    }
    // An absurd length is cut to the text's room, never written past it.
    char text[32], sup[2];
    EXPECT_EQ(Format_Metric_Dimension(1e30, text, sup), 1);
    EXPECT_EQ(std::string(text).size(), 31u);
}

TEST_F(ViewDimension, ShortMetricDimensionDrawsNothing)
{
    Draw_View_Dimension_Metric(2, 50, 50, 50.0094, 50, 20);
    EXPECT_EQ(Ink_In(0, 0, SIZE - 1, SIZE - 1).count, 0);
}

// Model = pixels, from (150, 100) to (50, 100): β = π, turned ξ1 = −150, ξ2 = −50, η = −100,
// e = 5, g = ext = 20. Turned back: the dimension line P3 (155, 100) – P6 (45, 100), the extension
// lines (150, 105) – (150, 80) and (50, 105) – (50, 80), the text centred on P8 (100, 90).
TEST_F(ViewDimension, LinesOfAModelDimension)
{
    Draw_View_Dimension(2, 150, 100, 50, 100, nullptr, nullptr, 20);
    EXPECT_TRUE(Ink(45, 100) && Ink(155, 100) && Ink(100, 100));
    EXPECT_FALSE(Ink(44, 100) || Ink(156, 100));
    EXPECT_TRUE(Ink(150, 80) && Ink(150, 105) && Ink(50, 80) && Ink(50, 105));
    EXPECT_FALSE(Ink(150, 79) || Ink(150, 106) || Ink(50, 79) || Ink(50, 106));
    EXPECT_EQ(Ink_In(60, 70, 140, 98).count, 0);  // no text

    // An empty text is measured but not drawn: the same picture.
    Draw_View_Dimension(2, 150, 100, 50, 100, "", "", 20);
    EXPECT_EQ(Ink_In(60, 70, 140, 98).count, 0);

    // With texts: the main one about (100, 90), the raised 5 after it (reading to the right).
    Draw_View_Dimension(2, 150, 100, 50, 100, "37", "5", 20);
    const Ink_Box text = Ink_In(60, 70, 140, 98);
    EXPECT_GT(text.count, 20);
    EXPECT_NEAR((text.y1 + text.y2) / 2.0, 87, 4);
    const Ink_Box sup = Ink_In(107, 70, 140, 98);
    EXPECT_GT(sup.count, 3);
    EXPECT_LT(sup.y2, text.y2);  // raised
}

// kind 0 takes y1, y2 as pixels from the view origin, kind 1 x1, x2: the dimension line lies at
// that pixel whatever the scales (origin (1, 2), scales 40 and 25 or 10 and −50).
TEST_F(ViewDimension, PixelKindsKeepTheirPixels)
{
    const struct { double sx, sy; } scales[] = {{40, 25}, {10, -50}, {80, 80}};
    for (const auto &s : scales) {
        Blank_Screen();
        Set_Model_View_Transform(1, 2, 0, s.sx, s.sy);
        // Model x 1.5 and 3: screen x at sx·0.5 and sx·2.
        Draw_View_Dimension(0, 3, 60, 1.5, 60, nullptr, nullptr, 10);
        const int xa = Round_To_Pixel(s.sx * 0.5), xb = Round_To_Pixel(s.sx * 2);
        const int mid = (xa + xb) / 2;
        EXPECT_TRUE(Ink(mid, 60)) << s.sx << " " << s.sy;
        EXPECT_FALSE(Ink(mid, 59) || Ink(mid, 61)) << s.sx << " " << s.sy;

        Blank_Screen();
        Draw_View_Dimension(1, 70, 3, 70, 2.5, nullptr, nullptr, 10);
        const int ya = Round_To_Pixel(s.sy * 1), yb = Round_To_Pixel(s.sy * 0.5);
        const int ymid = std::abs((ya + yb) / 2);
        if (s.sy > 0) {
            EXPECT_TRUE(Ink(70, ymid)) << s.sx << " " << s.sy;
            EXPECT_FALSE(Ink(69, ymid) || Ink(71, ymid)) << s.sx << " " << s.sy;
        }
    }
}

// Right-aligned: the text starts width − 2 pixels left of the point; with the bold flag the
// measurement is the plain font's and 2 pixels more: the bold text starts 2 pixels further left.
TEST_F(ViewDimension, RightAlignedTexts)
{
    Draw_View_Text_Right(150, 100, "HHH", 0x1000);
    const Ink_Box plain = Ink_In(0, 0, SIZE - 1, SIZE - 1);
    Blank_Screen();
    Draw_View_Text_Plain(150 - Get_Text_Pixel_Width_In_Font("HHH", 0x1000) + 2, 100, "HHH", 0x1000);
    EXPECT_EQ(Ink_In(0, 0, SIZE - 1, SIZE - 1).x1, plain.x1);
    Blank_Screen();
    Draw_View_Text_Right(150, 100, "HHH", 0x11000);
    const Ink_Box bold = Ink_In(0, 0, SIZE - 1, SIZE - 1);
    Blank_Screen();
    Draw_View_Text_Plain(150, 100, "HHH", 0x1000);
    const int plain_bearing = Ink_In(0, 0, SIZE - 1, SIZE - 1).x1 - 150;
    Blank_Screen();
    Draw_View_Text_Plain(150, 100, "HHH", 0x11000);
    const int bold_bearing = Ink_In(0, 0, SIZE - 1, SIZE - 1).x1 - 150;
    EXPECT_EQ(bold.x1 - bold_bearing, plain.x1 - plain_bearing - 2);
}

TEST_F(ViewDimension, BoldTextsArePrintedTwice)
{
    Draw_View_Text(50, 100, "I", 0x1000, 0);
    const Ink_Box once = Ink_In(0, 0, SIZE - 1, SIZE - 1);
    Blank_Screen();
    Draw_View_Text(50, 100, "I", 0x1000, 1);
    const Ink_Box twice = Ink_In(0, 0, SIZE - 1, SIZE - 1);
    EXPECT_EQ(twice.x2, once.x2 + 1);
    EXPECT_EQ(twice.x1, once.x1);
    Blank_Screen();
    Draw_View_Text_Bold(50, 100, "I", 0x1000);
    EXPECT_EQ(Ink_In(0, 0, SIZE - 1, SIZE - 1).x2, once.x2 + 1);
    Draw_View_Text(50, 100, nullptr, 0x1000, 1);
    Draw_View_Text_Right(50, 100, nullptr, 0x1000);
    Draw_View_Text_Aligned(50, 100, nullptr, 0x1000, 0, 0);
}

// Aligned in the box (X − 5, Y − 5) … (X + 5, Y + 5) about the point (100, 100): h 0 from the left
// side, 4 about the centre, other on the right side; v 1 from the top, 4 about the middle, other
// on the bottom.
TEST_F(ViewDimension, AlignedTexts)
{
    const struct { int h, v; } cases[] = {{0, 1}, {0, 4}, {0, 0}, {4, 1}, {4, 4}, {4, 7}, {2, 1}, {2, 4}, {2, 2}};
    for (const auto &c : cases) {
        Blank_Screen();
        Draw_View_Text_Aligned(100, 100, "WWWW", 0x1000, c.h, c.v);
        const Ink_Box b = Ink_In(0, 0, SIZE - 1, SIZE - 1);
        const std::string tag = std::to_string(c.h) + "," + std::to_string(c.v);
        if (c.h == 0)
            EXPECT_NEAR(b.x1, 95, 1) << tag;
        else if (c.h == 4)
            EXPECT_NEAR((b.x1 + b.x2) / 2.0, 100, 1.5) << tag;
        else
            EXPECT_NEAR(b.x2, 105, 1) << tag;
        if (c.v == 1) {
            EXPECT_GE(b.y1, 95) << tag;
            EXPECT_LE(b.y1, 99) << tag;
        } else if (c.v == 4) {
            EXPECT_NEAR((b.y1 + b.y2) / 2.0, 100, 2) << tag;
        } else {
            EXPECT_LE(b.y2, 106) << tag;
            EXPECT_GE(b.y2, 101) << tag;
        }
    }
}

} // namespace
