// Dimension lines: length texts with the raised tenth, placement, staggering of crowded texts,
// end marks, the window rotation, and the axis symbol.
#include <gtest/gtest.h>

#include <cmath>

#include "gr_capture.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_stream.h"

namespace {
// The texts written by the " 10" and " 3" lines, in order.
std::vector<std::string> Texts_Of(const std::string& bytes)
{
    std::vector<std::string> texts;
    for (const std::string& line : Lines_Of(bytes)) {
        const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
        if (open != std::string::npos && close != std::string::npos)
            texts.push_back(line.substr(open + 1, close - open - 1));
    }
    return texts;
}
}  // namespace

TEST(GR_Dimension, WholeElementOfALengthWithATenth)
{
    GR_Capture cap;
    cap.Window(0, 0, 200, 100);
    EXPECT_EQ(0.0, Draw_GR_Dimension(0, 0, 123.45, 0, 0.1, 0));
    // 123.45 rounds to 123.5: "123" and a raised "5". h = 0.1 at scale 1: overshoot 0.1,
    // extension lines 0.4 up and 0.2 down, ticks +-0.06 (0.4 sqrt 2 x 0.1 x 1.5 x cos 45),
    // text 0.16 above the middle, moved back by half the tenth's room 0.45 x 0.21 / 2 = 0.04725
    // so that number and tenth stand centred together; the tenth at d = 0.4 x 3 x 0.21 = 0.252
    // after the number's middle, e = 0.0525 up.
    EXPECT_EQ(" 30\n 4 1\n 38 0   0\n"
              " 1  -0.100000 0.000000 123.550000 0.000000\n"
              " 1  0.000000 0.400000 0.000000 -0.200000\n"
              " 1  123.450000 0.400000 123.450000 -0.200000\n"
              " 1  -0.060000 -0.060000 0.060000 0.060000\n"
              " 1  123.390000 -0.060000 123.510000 0.060000\n"
              " 13 0.210000\n 8 6\n"
              " 14 0.000000 0\n 10 61.677750 0.160000 61.677750 0.160000 210 \xAE" "123\xAF\n"
              " 13 0.157500\n"
              " 14 0.000000 0\n 3 61.929750 0.212500 \xAE" "5\xAF\n"
              " 31\n",
              cap.Bytes());
}

struct Length_Case {
    double length;
    const char* main;
    const char* tenth;
};

TEST(GR_Dimension, LengthTexts)
{
    const Length_Case cases[] = {{123.45, "123", "5"}, {123.04, "123", " "}, {99.96, "100", " "}, {0.5, "0", "5"},
                                 {12.96, "13", " "},    {7.25, "7", "3"}};
    for (const Length_Case& c : cases) {
        GR_Capture cap;
        cap.Window(0, 0, 200, 100);
        Draw_GR_Dimension(0, 0, 0, c.length, 0.01, 0);
        const auto texts = Texts_Of(cap.Bytes());
        ASSERT_EQ(2u, texts.size()) << c.length;
        EXPECT_EQ(c.main, texts[0]) << c.length;
        EXPECT_EQ(c.tenth, texts[1]) << c.length;
    }
}

TEST(GR_Dimension, CrowdedTextsInTheMiddleAreStaggered)
{
    GR_Capture cap;
    cap.Window(0, 0, 200, 100);
    // Length 5 with h = 3: w = 2 x 3 x 1 = 6 > 5, the text does not fit.
    EXPECT_EQ(2.0, Draw_GR_Dimension(0, 0, 5, 0, 3, 0));
    EXPECT_EQ(3.2, Draw_GR_Dimension(5, 0, 10, 0, 3, 0));
    EXPECT_EQ(2.0, Draw_GR_Dimension(10, 0, 15, 0, 3, 0));
    EXPECT_EQ(0.0, Draw_GR_Dimension(15, 0, 115, 0, 3, 0));  // fits: resets the sequence
    EXPECT_EQ(2.0, Draw_GR_Dimension(115, 0, 120, 0, 3, 0));
    const auto lines = Lines_Of(cap.Bytes());
    std::vector<std::string> anchors;
    for (const std::string& l : lines)
        if (l.rfind(" 10 ", 0) == 0)
            anchors.push_back(l);
    // Offsets 2 h x 2.8 = 16.8, 2 h x 4.4 = 26.4, 16.8, then 2 h x 0.8 = 4.8 and 16.8 again.
    ASSERT_EQ(5u, anchors.size());
    EXPECT_EQ(0u, anchors[0].find(" 10 2.500000 16.800000"));
    EXPECT_EQ(0u, anchors[1].find(" 10 7.500000 26.400000"));
    EXPECT_EQ(0u, anchors[2].find(" 10 12.500000 16.800000"));
    EXPECT_EQ(0u, anchors[3].find(" 10 65.000000 4.800000"));
    EXPECT_EQ(0u, anchors[4].find(" 10 117.500000 16.800000"));
}

TEST(GR_Dimension, PlacementOutsideWhenCrowded)
{
    GR_Capture cap;
    cap.Window(0, 0, 200, 100);
    // Mode 2, not fitting: beyond the second point, k = 4.8, n = 1: (5 + 1 x 3, 4.8).
    EXPECT_EQ(0.0, Draw_GR_Dimension(0, 0, 5, 0, 3, 2));
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 10 8.000000 4.800000 "));
    cap.Skip();
    // Mode -2, not fitting: before the first point: (0 - 3, 4.8).
    Draw_GR_Dimension(0, 0, 5, 0, 3, -2);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 10 -3.000000 4.800000 "));
    cap.Skip();
    // Mode 2 with a fitting text: the middle.
    Draw_GR_Dimension(0, 0, 50, 0, 3, 2);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 10 25.000000 4.800000 "));
}

// A raised tenth takes the room of one more character, and where the text stands outside an end
// the tenth keeps clear of that end although it follows the number toward it.
TEST(GR_Dimension, TenthCountsInTheRoomAndStaysOutsideTheLine)
{
    GR_Capture cap;
    cap.Window(0, 0, 200, 100);
    // 5.5 with h = 1: "5" and "5", w = 2 x 1 x (1 + 1) = 4 <= 5 fits: the middle 2.75 moved back by
    // 0.45 x 2.1 / 2 = 0.4725; the tenth 0.4 x 1 x 2.1 = 0.84 further and 0.525 up.
    Draw_GR_Dimension(0, 0, 5.5, 0, 1, -2);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 10 2.277500 1.600000 "));
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 3 3.117500 2.125000 "));
    cap.Skip();
    // 3.5: w = 4 > 3, before the first point. Read left to right the tenth points at the line:
    // the number's middle stands (0.4 + 0.45 + 0.25) x 2.1 = 2.31 before it, so that the tenth,
    // 0.84 + 0.945 long from there, ends 0.525 short of the point.
    Draw_GR_Dimension(0, 0, 3.5, 0, 1, -2);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 10 -2.310000 1.600000 "));
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 3 -1.470000 2.125000 "));
    cap.Skip();
    // Beyond the second point the tenth points away: the number stands n h = 1 past it.
    Draw_GR_Dimension(0, 0, 3.5, 0, 1, 2);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 10 4.500000 1.600000 "));
}

TEST(GR_Dimension, DotsInsteadOfTicks)
{
    GR_Capture cap;
    cap.Window(0, 0, 200, 100);
    Set_GR_Dimension_Flags(GR_DIMENSION_DOTS);
    Draw_GR_Dimension(0, 0, 50, 0, 0.1, 0);
    const std::string bytes = cap.Bytes();
    EXPECT_NE(std::string::npos, bytes.find(" 20  0\n 18 32 0.037500 0.000000 "));
    EXPECT_EQ(2, Count_Lines_Starting(bytes, " 18 32 "));
    EXPECT_EQ(1 + 2 + 2 * 32, Count_Lines_Starting(bytes, " 1  "));  // line, extensions, two circles
    cap.Skip();
    Set_GR_Dimension_Flags(GR_DIMENSION_NO_FIRST_END | GR_DIMENSION_NO_SECOND_END);
    Draw_GR_Dimension(0, 0, 50, 0, 0.1, 0);
    EXPECT_EQ(1, Count_Lines_Starting(cap.Bytes(), " 1  "));  // the dimension line alone
}

TEST(GR_Dimension, DrawnUnturnedInATurnedWindowWhichStaysInForce)
{
    GR_Capture cap;
    cap.Window(0, 0, 200, 100, 1, 1, M_PI / 6);
    Draw_GR_Dimension(0, 0, 10, 0, 0.1, 0);
    // (10, 0) turned by -30 degrees: (8.660254, -5); the line overshoots by 0.1 along it.
    EXPECT_EQ(0u, cap.Bytes().find(" 30\n 4 1\n 38 0   0\n 1  -0.086603 0.050000 8.746857 -5.050000\n"));
    EXPECT_DOUBLE_EQ(M_PI / 6, GR_State.rotation);
    EXPECT_EQ(0.0, GR_State.text_angle);
}

TEST(GR_Dimension, PointsTooCloseGiveAnEmptyElement)
{
    GR_Capture cap;
    cap.Window(0, 0, 200, 100);
    EXPECT_EQ(0.0, Draw_GR_Dimension(0, 0, 0.004, 0, 0.1, 0));
    EXPECT_EQ(" 30\n 31\n", cap.Bytes());
}

TEST(GR_Dimension, UnitAndMetreTexts)
{
    GR_Capture cap;
    cap.Window(0, 0, 2000, 2000);
    Draw_GR_Dimension_Units(0, 0, 125, 0, 0.01, 10, 0);  // 12.5 cm
    Draw_GR_Dimension_Units(0, 0, 128, 0, 0.01, 10, 0);  // 12.8 cm rounds up to 13
    Draw_GR_Dimension_Metres(0, 0, 0.455, 0, 0.01, 0);  // 45.5 cm
    Draw_GR_Dimension_Metres(0, 0, 2.5, 0, 0.01, 0);
    EXPECT_EQ(0.0, Draw_GR_Dimension_Units_Checked(0, 0, 1, 0, 0.01, 0.000001, 0));
    const auto texts = Texts_Of(cap.Bytes());
    const std::vector<std::string> expected = {"12", "5", "13", " ", "45", "5", "2.50", " "};
    EXPECT_EQ(expected, texts);
}

TEST(GR_Axes, SymbolTextHeightHasAMinimum)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Axes_Symbol(0, 0, "y", "z", 0.5, 0);
    EXPECT_EQ(0u, cap.Bytes().find(" 30\n 4 4\n 38 0   0\n 20  55\n 13 0.187500\n 8 6\n"));
    cap.Skip();
    Draw_GR_Axes_Symbol(0, 0, "y", "z", 1.0, 0);
    EXPECT_EQ(0u, cap.Bytes().find(" 30\n 4 4\n 38 0   0\n 20  55\n 13 0.250000\n 8 6\n"));
}

TEST(GR_Axes, SymbolArrowsAndLabels)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100, 0.5, 0.5);
    // a = 1 / 0.5 = 2, b = 0.4, q = 0.2; turned by 90 degrees about (10, 10).
    Draw_GR_Axes_Symbol(10, 10, "y", "z", 1.0, M_PI / 2);
    const auto lines = Lines_Of(cap.Bytes());
    ASSERT_EQ(13u, lines.size());
    EXPECT_EQ(" 1  5.000000 5.000000 5.000000 5.900000", lines[6]);
    EXPECT_EQ(" 18 3 5.000000 6.000000 4.900000 5.800000 5.100000 5.800000 ", lines[7]);
    EXPECT_EQ(" 9 5.300000 6.000000 5.300000 6.000000 210 \xAEy\xAF", lines[8]);
    EXPECT_EQ(" 1  5.000000 5.000000 4.100000 5.000000", lines[9]);
    EXPECT_EQ(" 9 4.000000 4.700000 4.000000 4.700000 210 \xAEz\xAF", lines[11]);
}
