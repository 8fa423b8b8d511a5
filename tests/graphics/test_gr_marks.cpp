// Section lines and force arrows.
#include <gtest/gtest.h>

#include "gr_capture.h"
#include "graphics/gr_marks.h"

TEST(GR_Section_Line, BothEndsLabelled)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Section_Line(0, 0, 10, 0, 0.5, "A", "B");
    // Stubs 2 x 0.5 to the left (up); heads of side 0.26 with their tips on the stub ends:
    // corners at 0.26 (cos 120, sin 120) and 0.26 (cos 60, sin 60) below the tip, negated:
    // (+-0.13, 1 - 0.225167); labels (1 + 0.5) x 0.25 / 2.7 = 0.138889 beyond the stub ends.
    EXPECT_EQ(" 30\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n"
              " 1  0.000000 1.000000 0.000000 0.000000\n"
              " 1  0.000000 0.000000 10.000000 0.000000\n"
              " 1  10.000000 0.000000 10.000000 1.000000\n"
              " 20  64\n 38 0   0\n"
              " 18 3 0.000000 1.000000 0.130000 0.774833 -0.130000 0.774833 \n"
              " 18 3 10.000000 1.000000 10.130000 0.774833 9.870000 0.774833 \n"
              " 13 0.250000\n 8 6\n"
              " 14 0.000000 0\n 10 0.000000 1.138889 0.000000 1.138889 210 \xAE" "A\xAF\n"
              " 14 0.000000 0\n 10 10.000000 1.138889 10.000000 1.138889 210 \xAE" "B\xAF\n"
              " 31\n",
              cap.Bytes());
}

TEST(GR_Section_Line, NullAndEmptyLabelsAndTheOtherSide)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Section_Line(0, 0, 10, 0, -0.5, nullptr, "");
    // No stub, head or text at end 1; end 2 keeps stub and head (below the line) and has no text.
    EXPECT_EQ(" 30\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n"
              " 1  0.000000 0.000000 10.000000 0.000000\n"
              " 1  10.000000 0.000000 10.000000 -1.000000\n"
              " 20  64\n 38 0   0\n"
              " 18 3 10.000000 -1.000000 9.870000 -0.774833 10.130000 -0.774833 \n"
              " 13 0.250000\n 8 6\n 31\n",
              cap.Bytes());
    cap.Skip();
    Set_GR_Fill_Enabled(0);
    Draw_GR_Section_Line(0, 0, 10, 0, 0.5, nullptr, nullptr);
    EXPECT_EQ(" 30\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n 1  0.000000 0.000000 10.000000 0.000000\n"
              " 20  0\n 38 0   0\n 13 0.250000\n 8 6\n 31\n",
              cap.Bytes());
}

TEST(GR_Force_Arrow, Vertical)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Force_Arrow_V(5, 5, 10, "Ft");
    // Head 1.5 long and 1.5 wide, the label 2.25 beyond the tail at 15.
    EXPECT_EQ(" 30\n 4 2\n 38 0   0\n 20  55\n"
              " 1  5.000000 6.500000 5.000000 15.000000\n"
              " 18 3 5.000000 5.000000 5.750000 6.500000 4.250000 6.500000 \n"
              " 13 0.220000\n 8 6\n"
              " 14 0.000000 0\n 10 5.000000 17.250000 5.000000 17.250000 210 \xAE" "Ft\xAF\n 31\n",
              cap.Bytes());
}

TEST(GR_Force_Arrow, HorizontalInADownwardWindowIsReversed)
{
    GR_Capture cap;
    cap.Window(0, 100, 100, 0);
    Draw_GR_Force_Arrow_H(50, 5, 10, "Vp");
    EXPECT_EQ(" 30\n 4 2\n 38 0   0\n 20  55\n"
              " 1  48.500000 5.000000 40.000000 5.000000\n"
              " 18 3 50.000000 5.000000 48.500000 4.250000 48.500000 5.750000 \n"
              " 13 0.220000\n 8 6\n"
              " 14 0.000000 0\n 10 37.750000 5.000000 37.750000 5.000000 226 \xAEVp\xAF\n 31\n",
              cap.Bytes());
}

TEST(GR_Force_Arrow, LabelIsNotReadAsAFormat)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Set_GR_Fill_Enabled(0);
    Draw_GR_Force_Arrow_V(0, 0, -10, "Fb/%d%s");
    Set_GR_Fill_Enabled(1);
    const std::string bytes = cap.Bytes();
    EXPECT_EQ(0, Count_Lines_Starting(bytes, " 18 "));
    EXPECT_NE(std::string::npos, bytes.find(" 20  0\n 1  0.000000 -1.500000 0.000000 -10.000000\n"));
    EXPECT_NE(std::string::npos, bytes.find(" 10 0.000000 -12.250000 0.000000 -12.250000 210 \xAE" "Fb/%d%s\xAF\n"));
}
