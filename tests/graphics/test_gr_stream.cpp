// The graphic window header, the drawing state and the element, colour, fill and dash lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "gr_capture.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"

TEST(GR_Window, WithoutCaptionsWritesTheEmptyGroupsTheMarkAndTheWindow)
{
    // With no caption record both caption groups are written with three zero flags and no text
    // lines. The window limits are written multiplied by their own axis scale: 20 x 0.5 = 10 and
    // 10 x 0.25 = 2.5, in the order x from, x to, y from, y to.
    GR_Capture cap;
    Open_GR_Window(cap.stream, 0, 0, 20, 10, 0.5, 0.25, 0.0, nullptr);
    EXPECT_EQ("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 2.500000\n", cap.Bytes());
    EXPECT_EQ(cap.stream, GR_Stream);
    EXPECT_DOUBLE_EQ(0.5, GR_State.largest_scale);
    EXPECT_EQ(0, GR_State.dimension_chain_flag);
}

TEST(GR_Window, CaptionsTwoAndFiveAlone)
{
    GR_Capture cap;
    GR_Caption_Record captions{};
    // Captions go out in two groups of three. Index 1 is the middle one of the first group and
    // index 4 the middle one of the second, so both groups get the flags 0 1 0, followed by the
    // text line of the caption that is set.
    std::strcpy(captions.captions[1], "Ansicht");
    std::strcpy(captions.captions[4], "Schnitt A-A");
    Open_GR_Window(cap.stream, 0, 0, 1, 1, 1, 1, 0.0, &captions);
    EXPECT_EQ("#SHOWGRAFIC\n 0 1 0\n Ansicht\n 0 1 0\n Schnitt A-A\n-1\n0.000000 1.000000 0.000000 1.000000\n",
              cap.Bytes());
}

TEST(GR_Window, CaptionFillingAllEightyBytesIsCutAtSeventyNine)
{
    GR_Capture cap;
    GR_Caption_Record captions{};
    // Fills the whole field and leaves no terminating zero byte, so the writer has to stop by the
    // field size instead of searching for the end of the string.
    std::memset(captions.captions[0], 'x', GR_CAPTION_SIZE);
    Open_GR_Window(cap.stream, 0, 0, 1, 1, 1, 1, 0.0, &captions);
    const std::string expected = "#SHOWGRAFIC\n 1 0 0\n " + std::string(79, 'x') + "\n 0 0 0\n-1\n";
    EXPECT_EQ(expected, cap.Bytes().substr(0, expected.size()));
}

TEST(GR_Window, ReversedYAxis)
{
    GR_Capture cap;
    // The y limits run from 10 down to 0 and are written in that order. One reversed axis makes
    // the handedness -1.
    Open_GR_Window(cap.stream, 0, 10, 20, 0, 1, 1, 0.0, nullptr);
    EXPECT_NE(std::string::npos, cap.Bytes().find("-1\n0.000000 20.000000 10.000000 0.000000\n"));
    EXPECT_TRUE(GR_State.y_reversed);
    EXPECT_FALSE(GR_State.x_reversed);
    EXPECT_EQ(-1.0, GR_State.handedness);
    EXPECT_EQ(10.0, GR_State.mirror_sum);
    Open_GR_Window(cap.stream, 20, 10, 0, 0, 1, 1, 0.0, nullptr);
    EXPECT_EQ(1.0, GR_State.handedness);  // both axes reversed
}

TEST(GR_Window, QuarterTurnTurnsTheWindowKeepingBothAxesIncreasing)
{
    GR_Capture cap;
    // A point (x, y) turns into (y, -x), so the corner (20, 10) becomes (10, -20). The y limits
    // would then run from 0 to -20; they are written as -20 to 0 so that the turn is not taken for
    // a reversed axis.
    Open_GR_Window(cap.stream, 0, 0, 20, 10, 1, 1, M_PI / 2, nullptr);
    EXPECT_EQ("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 -20.000000 0.000000\n", cap.Bytes());
}

TEST(GR_Window, SmallRotationKeepsTheWindowButTurnsEveryPoint)
{
    GR_Capture cap;
    Open_GR_Window(cap.stream, 0, 0, 20, 10, 1, 1, 0.0004, nullptr);
    Draw_GR_Line(10, 0, 0, 0);
    // 10 cos 0.0004 = 9.9999992, -10 sin 0.0004 = -0.0039999999
    EXPECT_EQ("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 20.000000 0.000000 10.000000\n"
              " 1  9.999999 -0.004000 0.000000 0.000000\n",
              cap.Bytes());
}

TEST(GR_Window, NoStreamWritesNothingButKeepsTheState)
{
    GR_Capture cap;
    // The state has to be filled even without a stream: the larger of the scales 2 and 3 is kept,
    // and y from 5 to 0 counts as reversed. The drawing calls after it must cope with the null
    // stream.
    Open_GR_Window(nullptr, 0, 5, 10, 0, 2, 3, 0.0, nullptr);
    Draw_GR_Line(0, 0, 1, 1);
    Begin_GR_Element();
    End_GR_Element();
    EXPECT_EQ(nullptr, GR_Stream);
    EXPECT_EQ(3.0, GR_State.largest_scale);
    EXPECT_TRUE(GR_State.y_reversed);
    EXPECT_EQ("", cap.Bytes());
}

TEST(GR_Element, ColourModeWrapsElementsAndWritesColours)
{
    GR_Capture cap;
    cap.Window(0, 0, 1, 1);
    // In the starting colour mode this call writes nothing, so the output below holds just the
    // element's begin and end lines.
    Set_GR_RGB_Colour(1, 2, 3);
    Begin_GR_Element();
    End_GR_Element();
    EXPECT_EQ(" 30\n 31\n", cap.Bytes());
    Set_GR_Colour_Mode(1);
    cap.Skip();
    Begin_GR_Element();
    Set_GR_RGB_Colour(10, 20, 30);
    End_GR_Element();
    EXPECT_EQ(" 30\n 52\n50 10 20 30\n 31\n 53\n", cap.Bytes());
    EXPECT_EQ(10, GR_State.colour[0]);
}

TEST(GR_Element, EndPutsBackRotationTextAngleAndPlotSettings)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100, 1, 1, 0.3);
    cap.Plot(0, 0, 100, 100);
    // Pen 3 is set before the element begins, so it is the value the end has to bring back.
    // Everything changed between begin and end is undone: rotation 0 to 0.3, text angle 1 to 0,
    // pen 7 to 3 and font 4 to 0.
    Set_Plot_Pen(3);
    Begin_GR_Element();
    GR_State.rotation = 0;
    GR_State.text_angle = 1.0;
    Set_Plot_Pen(7);
    Set_Plot_Font(4);
    End_GR_Element();
    EXPECT_EQ(0.3, GR_State.rotation);
    EXPECT_EQ(0.0, GR_State.text_angle);
    EXPECT_EQ(3, Plot_State.pen);
    EXPECT_EQ(0, Plot_State.font);
}

// A dash kind with the exact stream line it must produce.
struct Dash_Case {
    int kind;
    const char* line;
};

TEST(GR_Lines, DashPatterns)
{
    // The number after 38 counts the dash and gap lengths that follow, and a 0 closes the line:
    // kind 3 has four lengths, 0.28 0.05 0.04 0.05. The unlisted kind 7 gives the same line as
    // kind 0, with no lengths.
    const Dash_Case cases[] = {{0, " 38 0   0\n"},
                               {1, " 38 2 0.1 0.1 0\n"},
                               {2, " 38 2 0.03 0.05 0\n"},
                               {3, " 38 4 0.28 0.05 0.04 0.05 0\n"},
                               {4, " 38 2 0.01 0.28 0\n"},
                               {7, " 38 0   0\n"}};
    for (const Dash_Case& c : cases) {
        // A fresh capture for each case keeps the lines of earlier kinds out of the comparison.
        GR_Capture cap;
        cap.Window(0, 0, 1, 1);
        Set_GR_Dash_Pattern(c.kind);
        EXPECT_EQ(c.line, cap.Bytes()) << c.kind;
    }
}

TEST(GR_Lines, FillPatternFollowsTheFillSwitch)
{
    GR_Capture cap;
    cap.Window(0, 0, 1, 1);
    Set_GR_Fill_Pattern(64);
    // The switch itself writes nothing. While it is off, a requested pattern 64 goes out as
    // pattern 0 instead of being left out, so an earlier pattern does not stay in force.
    Set_GR_Fill_Enabled(0);
    Set_GR_Fill_Pattern(64);
    Set_GR_Fill_Enabled(1);
    Clear_GR_Fill_Pattern();
    EXPECT_EQ(" 20  64\n 20  0\n 20  0\n", cap.Bytes());
}

TEST(GR_Colour, LightnessZeroKeepsTheColour)
{
    // Black and white have equal components, and white also has full lightness, where the usual
    // saturation formula would divide by zero. The other colours check that the way to HSL and
    // back rounds to the same integers.
    const int colours[][3] = {{0, 0, 0}, {255, 255, 255}, {30, 30, 255}, {171, 12, 36}, {128, 64, 0}, {72, 69, 126}};
    for (const auto& c : colours) {
        int r = c[0], g = c[1], b = c[2];
        Adjust_RGB_Lightness(&r, &g, &b, 0.0);
        EXPECT_EQ(c[0], r);
        EXPECT_EQ(c[1], g);
        EXPECT_EQ(c[2], b);
    }
}

TEST(GR_Colour, LightnessScalesTheHslLightness)
{
    // (128, 0, 0): l = 128/510 = 0.25098, s = 1; doubled l = 0.50196: q = 1, p = 0.00392 -> (255, 1, 1).
    int r = 128, g = 0, b = 0;
    Adjust_RGB_Lightness(&r, &g, &b, 100.0);
    EXPECT_EQ(255, r);
    EXPECT_EQ(1, g);
    EXPECT_EQ(1, b);
    r = 200, g = 100, b = 50;
    // Minus 100 percent scales the lightness by 0, which gives black whatever the hue and
    // saturation.
    Adjust_RGB_Lightness(&r, &g, &b, -100.0);
    EXPECT_EQ(0, r + g + b);
}

TEST(GR_Colour, PackAndUnpack)
{
    // Red is in the lowest byte, green in the middle and blue in the highest.
    EXPECT_EQ(0x030201, Pack_RGB(1, 2, 3));
    // Components are limited to 0..255 before packing: 300 becomes 255 and -4 becomes 0. Without
    // the limit 300 would carry into the green byte.
    EXPECT_EQ(0xFF00FF, Pack_RGB(300, -4, 255));
    int r, g, b;
    Unpack_RGB(0x0A141E, &r, &g, &b);
    EXPECT_EQ(30, r);
    EXPECT_EQ(20, g);
    EXPECT_EQ(10, b);
}

TEST(GR_Colour, SecondColourAndFillColourPattern)
{
    GR_Capture cap;
    cap.Window(0, 0, 1, 1);
    Set_GR_Colour_Mode(1);
    Set_GR_Second_RGB_Colour(4, 5, 6);
    Set_GR_Fill_Colour_Pattern(3, 34);
    Set_GR_Fill_Enabled(0);
    Set_GR_Fill_Colour_Pattern(3, 34);
    EXPECT_EQ("51 4 5 6\n61\n62 3\n59\n 20  34\n60\n61\n62 3\n59\n20 0\n60\n", cap.Bytes());
}

TEST(GR_State, ViewerLevelAndTextAngle)
{
    GR_Capture cap;
    EXPECT_EQ(338, Get_GR_Viewer_Level());
    Set_GR_Viewer_Level(334);
    EXPECT_EQ(334, Get_GR_Viewer_Level());
    // The level outlives the call that sets it, so it is put back for the tests that run later.
    Set_GR_Viewer_Level(GR_VIEWER_LEVEL);
    Open_GR_Window(cap.stream, 0, 1, 1, 0, 1, 1, 0.0, nullptr);  // handedness -1
    // The angle is multiplied by the handedness, so 1 is kept as -1 in this reversed window.
    Set_GR_Text_Angle(1.0);
    EXPECT_DOUBLE_EQ(-1.0, Get_GR_Text_Angle());
    Open_GR_Window(cap.stream, 0, 0, 1, 1, 1, 1, 0.0, nullptr);
    // An angle beyond a full turn is reduced by 2 pi: 7 becomes about 0.717.
    Set_GR_Text_Angle(7.0);
    EXPECT_NEAR(7.0 - 2 * M_PI, Get_GR_Text_Angle(), 1e-12);
}

TEST(GR_State, PrintScaleChooser)
{
    // 20 cm over 100 mm: ratio 0.002, the first denominator above 500 is 750 (index 15).
    EXPECT_EQ(15, Choose_GR_Print_Scale(20, 20, 100, 100));
    // 20 cm over 1 mm: ratio 0.2 is not above 1/5, so 1:10 (index 1) is the first that fits.
    EXPECT_EQ(1, Choose_GR_Print_Scale(20, 20, 1, 1));
    // 20 cm became 21 cm over 1 mm: the ratio 0.21 is above 1/5, so the first entry, 1:5, already
    // fits.
    EXPECT_EQ(0, Choose_GR_Print_Scale(21, 21, 1, 1));
    // No scale fits the next call, which returns -1. Its standard error is captured to keep it out
    // of the test log; the text is not checked.
    testing::internal::CaptureStderr();
    EXPECT_EQ(-1, Choose_GR_Print_Scale(20, 20, 1000, 1000));
    testing::internal::GetCapturedStderr();
}

TEST(GR_State, PushAndPopStream)
{
    GR_Capture cap;
    cap.Window(0, 0, 1, 1);
    FILE* other = std::tmpfile();
    // The begin line goes to the pushed stream and the end line, after the pop, to the earlier
    // one. The pop leaves the pushed file open: it is still read and closed here.
    Push_GR_Stream(other);
    Begin_GR_Element();
    Pop_GR_Stream();
    End_GR_Element();
    EXPECT_EQ(" 31\n", cap.Bytes());
    EXPECT_EQ(" 30\n", File_Bytes(other));
    std::fclose(other);
}
