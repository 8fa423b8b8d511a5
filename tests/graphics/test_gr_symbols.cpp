// Drawing symbols: triangle marks and symbols in every window orientation, the double arrow,
// the reinforcing-bar label, the direction arrow, bold text and the numbered symbols.
#include <gtest/gtest.h>

#include <cmath>

#include "gr_capture.h"
#include "graphics/gr_symbols.h"

TEST(GR_Symbols, TriangleMarkKeepsItsLookInAReversedWindow)
{
    GR_Capture cap;
    cap.Window(10, 10, 0, 0);  // both axes reversed
    Draw_GR_Triangle_Mark(5, 5, "1", 1, 1.0);
    // Base 0.22 above the tip on paper (drawing y 4.78), the text 0.14 left, 0.33 up on paper.
    EXPECT_EQ(" 30\n 20  64\n 18 3 5.000000 5.000000 4.840000 4.780000 5.160000 4.780000 \n"
              " 1  5.000000 5.000000 4.840000 4.780000\n 1  4.840000 4.780000 5.160000 4.780000\n"
              " 1  5.000000 5.000000 5.160000 4.780000\n 13 0.240000\n"
              " 14 0.000000 0\n 3 5.140000 4.670000 \xAE" "1\xAF\n 31\n",
              cap.Bytes());
}

TEST(GR_Symbols, TriangleSymbolBaseLineLiesAwayFromTheTip)
{
    GR_Capture up;
    up.Window(0, 0, 10, 10);
    Draw_GR_Triangle_Symbol(0, 0, 0, 64, 0, 0, 1.0);
    EXPECT_EQ(3, Count_Lines_Starting(up.Bytes(), " 1  "));
    EXPECT_EQ(1, Count_Lines_Starting(up.Bytes(), " 18 3 "));
    up.Skip();
    Draw_GR_Triangle_Symbol(0, 0, 0, 64, 0, 1, 1.0);
    EXPECT_NE(std::string::npos, up.Bytes().find(" 1  0.080000 -0.190000 -0.080000 -0.190000\n"));
    GR_Capture down;
    down.Window(0, 10, 10, 0);
    Draw_GR_Triangle_Symbol(0, 0, 0, 64, 1, 1, 1.0);
    const std::string bytes = down.Bytes();
    EXPECT_NE(std::string::npos, bytes.find(" 1  0.080000 0.190000 -0.080000 0.190000\n"));
    EXPECT_EQ(1, Count_Lines_Starting(bytes, " 18 32 "));  // the circle's disc on the tip
}

TEST(GR_Symbols, DoubleArrowWithAGapForTheSecondText)
{
    GR_Capture cap;
    cap.Window(0, 0, 10, 10);
    Draw_GR_Double_Arrow_Texts(0, 0, 10, 0, "", "M12");
    // Gap half-length 3 x 0.25 / 4 = 0.1875 around the middle; text2 in it.
    const std::string bytes = cap.Bytes();
    EXPECT_NE(std::string::npos, bytes.find(" 1  0.000000 0.000000 4.812500 0.000000\n 1  5.187500 0.000000 10.000000 0.000000\n"));
    EXPECT_NE(std::string::npos, bytes.find(" 10 5.000000 0.000000 5.000000 0.000000 210 \xAEM12\xAF\n"));
    cap.Skip();
    Draw_GR_Double_Arrow_Texts(0, 0, 10, 0, "a", "b");
    const std::string whole = cap.Bytes();
    EXPECT_NE(std::string::npos, whole.find(" 1  0.000000 0.000000 5.000000 0.000000\n 1  5.000000 0.000000 10.000000 0.000000\n"));
    EXPECT_NE(std::string::npos, whole.find(" 10 5.000000 0.200000 5.000000 0.200000 210 \xAE" "a\xAF\n"));
    EXPECT_NE(std::string::npos, whole.find(" 10 5.000000 -0.200000 5.000000 -0.200000 210 \xAE" "b\xAF\n"));
}

TEST(GR_Symbols, RebarLabel)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Rebar_Label(0, 0, 4.9, 0, 0.1, 2, 4, 15, 3.14159, 0.05, 2, 0);
    EXPECT_EQ("", cap.Bytes());
    Draw_GR_Rebar_Label(0, 0, 50, 0, 0.1, 2, 4, 15, 3.14159, 0.05, 2, 0);
    const std::string bytes = cap.Bytes();
    EXPECT_NE(std::string::npos, bytes.find("\xAE 3.14 cm\xFD\xAF"));
    EXPECT_NE(std::string::npos, bytes.find("\xAE   16/15.0\xAF"));
    EXPECT_NE(std::string::npos, bytes.find("\xAE" "C=5cm V=2\xAF"));
    EXPECT_NE(std::string::npos, bytes.find("\xAE" "BSt 500S\xAF"));
    // The diameter picture before label 2 at (25, 0.48): x 25 - 0.848, y 0.48 + 0.13.
    EXPECT_NE(std::string::npos, bytes.find(" 27 24.2 0.6 %FONT%\\DURCHM.OCM\n"));
    cap.Skip();
    Draw_GR_Rebar_Label(0, 0, 50, 0, 0.1, 0, 0, 15, 1, 0.05, 2, 7);
    EXPECT_NE(std::string::npos, cap.Bytes().find("\xAE" "BSt 220/340 Nr. 7\xAF"));
}

TEST(GR_Symbols, DirectionArrowLengthByAngle)
{
    GR_Capture cap;
    cap.Window(0, 0, 10, 10, 1, 0.5);
    Draw_GR_Direction_Arrow(0, 0, 1.0, M_PI / 2, "N");
    // Along y: size / scale y = 2, the shaft to 2 - 0.1, written at scale 0.5.
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 1  0.000000 0.000000 0.000000 0.950000\n"));
    cap.Skip();
    Draw_GR_Direction_Arrow(0, 0, 1.0, 1.0, "N");
    // Size / largest scale = 1: the shaft end 0.9 along 1 rad: (0.486272, 0.757324 x 0.5).
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 1  0.000000 0.000000 0.486272 0.378662\n"));
}

TEST(GR_Symbols, BoldTextFourTimesAndGroupedInThePlotFile)
{
    GR_Capture cap;
    cap.Window(0, 0, 10, 10);
    cap.Plot(0, 0, 10, 10);
    Draw_GR_Text_Bold(1, 2, "B");
    EXPECT_EQ(" 2 1.000000 2.000000 \xAE" "B\xAF\n 2 1.010000 2.000000 \xAE" "B\xAF\n"
              " 2 1.000000 2.010000 \xAE" "B\xAF\n 2 1.010000 2.010000 \xAE" "B\xAF\n",
              cap.Bytes());
    const std::string plot = cap.Plot_Bytes();
    EXPECT_EQ(0u, plot.find("-opengroup\n-text / 1 2 0 2 1 7 1.000000 2.000000 0. 1.2 0. 0.\n"));
    EXPECT_EQ(4, Count_Lines_Starting(plot, "-text"));
    EXPECT_EQ(plot.size() - 12, plot.rfind("-closegroup\n"));
}

TEST(GR_Symbols, NumberedSymbols)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Type_Symbol(0, 6, 10, 50, 50, 0);
    std::string bytes = cap.Bytes();
    EXPECT_EQ(0u, bytes.find(" 30\n 6 0.020000\n 6 0.035000\n 38 0   0\n"));
    EXPECT_EQ(1, Count_Lines_Starting(bytes, " 18 32 "));
    EXPECT_EQ(5, Count_Lines_Starting(bytes, " 1  "));
    cap.Skip();
    Draw_GR_Type_Symbol(0, 1, 4, 0, 0, 0);
    bytes = cap.Bytes();
    EXPECT_EQ(5, Count_Lines_Starting(bytes, " 18 4 "));
    EXPECT_NE(std::string::npos, bytes.find(" 20  19\n 18 4 4.000000 -2.000000 6.000000 -2.000000 "));
    cap.Skip();
    Draw_GR_Type_Symbol(0, 8, 4, 0, 0, 0);
    EXPECT_EQ(" 30\n 6 0.020000\n 31\n", cap.Bytes());
}

TEST(GR_Symbols, HexagonsAndBarSymbolByTheirStatedSizes)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    // Type 3, w = 10: the outer hexagon at (0, +-5), (+-4.33, +-2.5), the inner one at (0, +-2.5)
    // and (+-0.216 x 10, +-0.125 x 10).
    Draw_GR_Type_Symbol(0, 3, 10, 0, 0, 0);
    std::string bytes = cap.Bytes();
    EXPECT_NE(std::string::npos, bytes.find(" 20  43\n 18 6 0.000000 5.000000 4.330000 2.500000 "));
    EXPECT_NE(std::string::npos, bytes.find(" 20  1\n 18 6 0.000000 2.500000 2.160000 1.250000 2.160000 -1.250000 "
                                            "0.000000 -2.500000 -2.160000 -1.250000 -2.160000 1.250000 \n"));
    cap.Skip();
    // Type 5, w = 2, l = 10: the line from -1 to 11; the short lines of height 1 a quarter of w
    // inside its ends, at -0.5 and 10.5.
    Draw_GR_Type_Symbol(0, 5, 2, 0, 0, 10);
    const auto lines = Lines_Of(cap.Bytes());
    ASSERT_EQ(8u, lines.size());
    EXPECT_EQ(" 1  -1.000000 0.000000 11.000000 0.000000", lines[4]);
    EXPECT_EQ(" 1  -0.500000 -0.500000 -0.500000 0.500000", lines[5]);
    EXPECT_EQ(" 1  10.500000 -0.500000 10.500000 0.500000", lines[6]);
}

TEST(GR_Symbols, RebarLabelTicksBeforeStrokes)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Rebar_Label(0, 0, 50, 0, 0.1, 2, 4, 15, 3.14159, 0.05, 2, 0);
    const auto lines = Lines_Of(cap.Bytes());
    ASSERT_LT(7u, lines.size());
    // The bar 0.1 beyond each end; cross ticks 0.6 up and 0.44 down at both ends; then the
    // strokes, e = 1.5 x 0.4 sqrt 2 x 0.1 = 0.084853 along 45 degrees: +-0.06 in x and y.
    EXPECT_EQ(" 1  -0.100000 0.000000 50.100000 0.000000", lines[3]);
    EXPECT_EQ(" 1  0.000000 0.600000 0.000000 -0.440000", lines[4]);
    EXPECT_EQ(" 1  50.000000 0.600000 50.000000 -0.440000", lines[5]);
    EXPECT_EQ(" 1  -0.060000 -0.060000 0.060000 0.060000", lines[6]);
    EXPECT_EQ(" 1  49.940000 -0.060000 50.060000 0.060000", lines[7]);
}
