// Component-sketch window: scale choice, caption, footnote and the protocol around a drawer.
#include <gtest/gtest.h>

#include "sketch_test_util.h"

#include <cmath>

#include "../graphics/gr_capture.h"
#include "support/oli_capture.h"
#include "sketch/component_sketch.h"
#include "sketch/sketch_frame.h"

TEST(Sketch_Frame, WantedScaleThatDoesNotFitIsReplaced)
{
    Restart_OLI_Writer();
    List_Capture list;
    // 1:10 makes 600 mm 6 cm high, plus 0.6 + 0.4 cm: more than 5 cm. Automatic: the box is
    // 15.6 - 1.2 = 14.4 by 4.6 - 0.6 = 4.0 cm; A = trunc(100 * 600 / 4 + 0.999) = 15000.
    const double unit = Draw_Sketch_Scale_Caption(100, 0, 600, 0.6, 0.6, 0, 0, 10, list.file);
    EXPECT_DOUBLE_EQ(150.0, unit);
    Draw_Sketch_Footnote(list.file);
    const std::string bytes = list.Bytes();
    EXPECT_EQ(std::string::npos, bytes.find("M 1:"));
    EXPECT_EQ(1, Count(bytes, "#SHOWGRAFIC"));
    EXPECT_EQ(1, Count(bytes, "\n -1\n"));
}

TEST(Sketch_Frame, WantedScaleThatFitsWritesCaptionAtLowerRightCorner)
{
    Restart_OLI_Writer();
    List_Capture list;
    const double unit = Draw_Sketch_Scale_Caption(60, 40, 200, 0.6, 0.6, 0, 0, 10, list.file);
    EXPECT_DOUBLE_EQ(100.0, unit);
    // Page size: 100 * 0.01 + 1.6 = 2.6 cm wide, 200 * 0.01 + 1.0 = 3.0 cm high.
    EXPECT_DOUBLE_EQ(2.6, Last_Sketch_Width_CM);
    EXPECT_DOUBLE_EQ(3.0, Last_Sketch_Height_CM);
    Draw_Sketch_Footnote(list.file);
    const std::string bytes = list.Bytes();
    // Window -20 .. 100 + 1.4 * 100 = 240 in x, 200 + 80 = 280 .. -20 in y, at 0.01 cm per mm.
    EXPECT_NE(std::string::npos, bytes.find("-0.200000 2.400000 2.800000 -0.200000\n")) << bytes;
    EXPECT_NE(std::string::npos, bytes.find("M 1:10.0")) << bytes;
    EXPECT_NE(std::string::npos, bytes.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"));
    // The footnote beside the sketch, the margin and position put back.
    EXPECT_NE(std::string::npos, bytes.find("In der Skizze sind nur die wesentlichen Abmessungen ma\xE1st\x84" "blich"));
    EXPECT_NE(std::string::npos, bytes.find("setMarginsCM 0x1 3.1 0"));
    EXPECT_NE(std::string::npos, bytes.find("restoreYPosition 1"));
    EXPECT_NE(std::string::npos, bytes.find("setMarginsCM 0x1 -8 0"));
    EXPECT_FALSE(Is_Sketch_Window_Open());
}

TEST(Sketch_Frame, WideSketchHasNoFootnote)
{
    Restart_OLI_Writer();
    List_Capture list;
    Draw_Sketch_Scale_Caption(1000, 0, 200, 0.6, 0.6, 0, 0, 10, list.file);
    EXPECT_GE(Last_Sketch_Width_CM, 10.0);
    Draw_Sketch_Footnote(list.file);
    EXPECT_EQ(std::string::npos, list.Bytes().find("In der Skizze"));
    EXPECT_NE(std::string::npos, list.Bytes().find("setYPositionCM 1 -0.5"));
}

TEST(Sketch_Frame, DegenerateExtentOpensNothingAndFootnoteWritesNothing)
{
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_DOUBLE_EQ(7.0, Draw_Sketch_Scale_Caption(0.0005, 0, 100, 0.6, 0.6, 0, 0, 7, list.file));
    EXPECT_DOUBLE_EQ(7.0, Draw_Sketch_Scale_Caption(100, 0, 0.0, 0.6, 0.6, 0, 0, 7, list.file));
    Draw_Sketch_Footnote(list.file);
    EXPECT_EQ("", list.Bytes());
}

TEST(Sketch_Frame, TinyExtentAndNoRoomGiveAFiniteScale)
{
    Restart_OLI_Writer();
    List_Capture list;
    // A side band of 8 cm leaves no box at all: the scale falls back to 1:1, never 100 / 0.
    const double unit = Draw_Sketch_Scale_Caption(0.002, 0, 0.002, 8.0, 0.6, 0, 0, 0, list.file);
    EXPECT_TRUE(std::isfinite(unit));
    EXPECT_GT(unit, 0.0);
    Draw_Sketch_Footnote(list.file);
    const double small = Draw_Sketch_Scale_Caption(0.002, 0, 0.002, 0.6, 0.6, 0, 0, 0, list.file);
    EXPECT_DOUBLE_EQ(0.01, small);  // A = trunc(0.0014 + 0.999) = 1: unit = A / 100
    Draw_Sketch_Footnote(list.file);
}

TEST(Sketch_Frame, ProtocolSkipsDrawerForDegenerateExtent)
{
    Restart_OLI_Writer();
    List_Capture list;
    static int calls = 0;
    calls = 0;
    auto drawer = [](const void*, FILE*, double, double, double, double, double, int) { ++calls; };
    Run_Component_Sketch(list.file, nullptr, drawer, 0, 0, 100, 0.6, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(0, calls);
    EXPECT_EQ("", list.Bytes());
    Run_Component_Sketch(list.file, nullptr, drawer, 100, 0, 100, 0.6, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(1, Count(list.Bytes(), "\n -1\n"));
}
