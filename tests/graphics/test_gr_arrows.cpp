// Arrows, labelled and moment arrows, line loads and member loads.
#include <gtest/gtest.h>

#include <cmath>

#include "gr_capture.h"
#include "graphics/gr_arrows.h"

TEST(GR_Arrow, HeadTypes)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Arrow(0, 0, 0, 10, 2, 1, 3);
    EXPECT_EQ(" 30\n 31\n", cap.Bytes());
    cap.Skip();
    Draw_GR_Arrow(0, 0, 0, 10, 2, 1, 0);
    EXPECT_EQ(" 30\n 1  -10.000000 0.000000 0.000000 0.000000\n 1  0.000000 0.000000 -2.000000 -0.500000\n"
              " 1  0.000000 0.000000 -2.000000 0.500000\n 31\n",
              cap.Bytes());
    cap.Skip();
    Draw_GR_Arrow(0, 0, 0, 10, 2, 1, 1);
    EXPECT_EQ(" 30\n 1  -10.000000 0.000000 -2.000000 0.000000\n 1  0.000000 0.000000 -2.000000 -0.500000\n"
              " 1  -2.000000 -0.500000 -2.000000 0.500000\n 1  0.000000 0.000000 -2.000000 0.500000\n 31\n",
              cap.Bytes());
    cap.Skip();
    Draw_GR_Arrow(0, 0, 0, 10, 2, 1, 2);
    EXPECT_EQ(" 30\n 20  55\n 1  -10.000000 0.000000 -2.000000 0.000000\n"
              " 18 3 0.000000 0.000000 -2.000000 -0.500000 -2.000000 0.500000 \n 31\n",
              cap.Bytes());
}

TEST(GR_Arrow, LabelledDownwardArrowCountsAsThreeQuarterTurn)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Arrow_Labelled(0, 0, -M_PI / 2, 10, 2, 1, 0, 0.3, "F");
    // Label one head width beyond the tail at (0, 11); 270 degrees: ends at the anchor, centred.
    const std::string bytes = cap.Bytes();
    EXPECT_NE(std::string::npos, bytes.find(" 13 0.300000\n 8 6\n 14 0.000000 0\n 10 0.000000 11.000000 0.000000 11.000000 202 \xAE" "F\xAF\n 31\n"))
        << bytes;
}

TEST(GR_Arrow, BetweenEqualPointsIsTheHeadAlonePointingLeft)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Arrow_Between(0, 0, 0, 0, 2, 1, 0);
    const auto lines = Lines_Of(cap.Bytes());
    ASSERT_EQ(5u, lines.size());
    EXPECT_EQ(" 1  0.000000 0.000000 2.000000 0.500000", lines[2]);
    EXPECT_EQ(" 1  0.000000 0.000000 2.000000 -0.500000", lines[3]);
}

TEST(GR_Arrow, MomentArrowIsOneElementAroundArcAndHead)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Moment_Arrow(0, 0, 10, 0, M_PI / 2, 2, 1, 2, 0.3, "M");
    const std::string bytes = cap.Bytes();
    EXPECT_EQ(0u, bytes.find(" 30\n 1  10.000000 0.000000 "));
    // 90 degrees on the fine grid: 16 arc lines; the arrow is its head alone, so its shaft from
    // the tail on the arc's end to the head base has no length.
    EXPECT_EQ(16 + 1, Count_Lines_Starting(bytes, " 1  "));
    EXPECT_EQ(1, Count_Lines_Starting(bytes, " 18 3 "));
    EXPECT_EQ(bytes.size() - 8, bytes.rfind(" 31\n 31\n"));
}

TEST(GR_Line_Load, ArrowCountFollowsThePaperLength)
{
    struct Case {
        double dx;
        int arrows;
    } cases[] = {{3, 3}, {20, 11}, {-5, 3}};
    for (const Case& c : cases) {
        GR_Capture cap;
        cap.Window(0, 0, 100, 100, 0.1, 0.1);
        Draw_GR_Line_Load_Uniform(0, 0, c.dx, 0, 2, 0.3, "q");
        EXPECT_EQ(c.arrows, Count_Lines_Starting(cap.Bytes(), " 18 3 ")) << c.dx;
    }
    GR_Capture cap;
    cap.Window(0, 0, 100, 100, 0.1, 0.1);
    Draw_GR_Line_Load_Uniform(0, 0, 0.000001, 0, 2, 0.3, "q");
    EXPECT_EQ("", cap.Bytes());
}

TEST(GR_Line_Load, UniformLoadLinesAndBox)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100, 0.1, 0.1);
    Draw_GR_Line_Load_Uniform(0, 0, 3, 0, 2, 0.3, "5 kN/m");
    const std::string bytes = cap.Bytes();
    // Stations at 0, 1.5, 3: the first arrow's shaft from the head base (0, 0.3) to the tail (0, 2).
    EXPECT_NE(std::string::npos, bytes.find(" 1  0.000000 0.030000 0.000000 0.200000\n"));
    EXPECT_NE(std::string::npos, bytes.find(" 1  0.000000 0.000000 0.300000 0.000000\n"));
    EXPECT_NE(std::string::npos, bytes.find(" 1  0.000000 0.200000 0.300000 0.200000\n"));
    // Box 6 x 0.3 / 0.1 x 0.75 = 13.5 wide, 1.3 x 3 = 3.9 high around (1.5, 1).
    EXPECT_NE(std::string::npos, bytes.find(" 20  0\n 24  -0.525000 0.295000 0.825000 -0.095000\n"));
}

TEST(GR_Member_Load, ShortMemberStillGetsOneSpan)
{
    GR_Capture cap;
    cap.Window(0, 0, 1000, 1000);
    Draw_GR_Member_Load_1(0, 0, 150, 0, 5, 5);
    const std::string bytes = cap.Bytes();
    EXPECT_EQ(4, Count_Lines_Starting(bytes, " 1  "));  // member and one open arrow
    EXPECT_NE(std::string::npos, bytes.find(" 1  0.000000 -0.000000 150.000000 -0.000000\n"));
    cap.Skip();
    Draw_GR_Member_Load_2(0, 0, 150, 0, 5, 5);
    EXPECT_EQ(2 + 2 * 3, Count_Lines_Starting(cap.Bytes(), " 1  "));
}

TEST(GR_Member_Load, ArrowsPerSpanAndDirection)
{
    GR_Capture cap;
    cap.Window(0, 0, 1000, 1000);
    Draw_GR_Member_Load_1(0, 0, 600, 0, -1, -1);  // three spans, arrows back towards point 1
    const auto lines = Lines_Of(cap.Bytes());
    EXPECT_EQ(1 + 3 * 3, Count_Lines_Starting(cap.Bytes(), " 1  "));
    // The first arrow's tip on station 0, its tail on station 1.
    EXPECT_EQ(" 1  200.000000 -0.000000 0.000000 0.000000", lines[2]);
}

// The ordinates run linearly from q1 at point 1 to q2 at point 2: with q1 = 1 and q2 = -1 over
// two spans the second station carries 0, not positive, so its arrow points back to point 1.
TEST(GR_Member_Load, OrdinatesRunFromTheFirstToTheSecond)
{
    GR_Capture cap;
    cap.Window(0, 0, 1000, 1000);
    Draw_GR_Member_Load_1(0, 0, 400, 0, 1, -1);
    const auto lines = Lines_Of(cap.Bytes());
    ASSERT_EQ(11u, lines.size());
    // Station 0, ordinate 1: towards point 2, tail on station 0, tip on station 1 (200).
    EXPECT_EQ(0u, lines[2].find(" 1  0.000000 "));
    EXPECT_EQ(0u, lines[3].find(" 1  200.000000 "));
    // Station 1, ordinate 0: back towards point 1, tail on station 2 (400), tip on station 1;
    // head 0.35 x 200 = 70 long, 0.2 x 200 = 40 wide.
    EXPECT_EQ(0u, lines[7].find(" 1  400.000000 "));
    EXPECT_EQ(0u, lines[8].find(" 1  200.000000 "));
    EXPECT_NE(std::string::npos, lines[8].find(" 270.000000 "));
}
