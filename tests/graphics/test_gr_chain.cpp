// Point lists, dimension chains, the hatched band and leader texts.
#include <gtest/gtest.h>

#include <cmath>

#include "base/ptr_array.h"
#include "gr_capture.h"
#include "graphics/gr_chain.h"

namespace {
// Checks dimension chains, leader texts and the hatched band by the bytes they write to a captured
// graphic stream, and for the band also to a plot file. Chain tests collect points in a list or
// arrays, draw, and compare the measured numbers, which this helper cuts out of the text lines
// between the bytes AE and AF. A chain drawn from a list of two or more points empties it, so
// points are added anew before the next drawing.
std::vector<std::string> Main_Texts(const std::string& bytes)
{
    std::vector<std::string> texts;
    for (const std::string& line : Lines_Of(bytes))
        if (line.rfind(" 10 ", 0) == 0)
            texts.push_back(line.substr(line.find('\xAE') + 1, line.rfind('\xAF') - line.find('\xAE') - 1));
    return texts;
}
}  // namespace

TEST(GR_Chain, AlongXAtAHeight)
{
    GR_Capture cap;
    cap.Window(0, 0, 1000, 1000);
    Ptr_Array_Record list{};
    EXPECT_EQ(1, Add_GR_Point(&list, 300, 7));
    EXPECT_EQ(1, Add_GR_Point(&list, 0, 3));
    EXPECT_EQ(1, Add_GR_Point(&list, 120, 9));
    // The points were added out of order; sorted by x they are 0, 120 and 300, which gives 120 and
    // 180. Their own y values do not matter, as the chain lies at y = 50.
    Draw_GR_Dimension_Chain_XY(&list, "mm", 2, 50, 0.1, 0, 0);
    EXPECT_EQ(0, Get_Ptr_Array_Count(&list));
    const std::vector<std::string> expected = {"120", "180"};
    EXPECT_EQ(expected, Main_Texts(cap.Bytes()));
    // The first dimension runs from (0, 50) to (120, 50).
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 1  -0.100000 50.000000 120.100000 50.000000\n"));
}

TEST(GR_Chain, PairOnOneXIsSkippedButTheListEmptied)
{
    GR_Capture cap;
    cap.Window(0, 0, 1000, 1000);
    Ptr_Array_Record list{};
    Add_GR_Point(&list, 5, 0);
    Add_GR_Point(&list, 5, 10);
    // Both points have x = 5, so there is no length to measure: the result is 0 and nothing is
    // written, yet the points are consumed.
    EXPECT_EQ(0.0, Draw_GR_Dimension_Chain_XY(&list, "mm", 0, 50, 0.1, 0, 0));
    EXPECT_EQ("", cap.Bytes());
    EXPECT_EQ(0, Get_Ptr_Array_Count(&list));
    Add_GR_Point(&list, 5, 0);
    EXPECT_EQ(0.0, Draw_GR_Dimension_Chain_XY(&list, "mm", 2, 50, 0.1, 0, 0));  // one point: unchanged
    EXPECT_EQ(0.0, Draw_GR_Dimension_Chain_XY(&list, "mm", 4, 50, 0.1, 0, 0));
    EXPECT_EQ(1, Get_Ptr_Array_Count(&list));
    // The chain along a line also leaves a single point in the list.
    Draw_GR_Dimension_Chain_Along(&list, "mm", 0, 0, 0, 0.1, 0, 0);
    EXPECT_EQ(1, Get_Ptr_Array_Count(&list));
    // With a second point the chain can be drawn, which empties the list before the test ends.
    Add_GR_Point(&list, 7, 0);
    Draw_GR_Dimension_Chain_XY(&list, "mm", 2, 50, 0.1, 0, 0);
}

TEST(GR_Chain, UnitTexts)
{
    GR_Capture cap;
    cap.Window(0, 0, 1000, 1000);
    Ptr_Array_Record list{};
    Add_GR_Point(&list, 0, 0);
    Add_GR_Point(&list, 2.5, 0);
    Draw_GR_Dimension_Chain_XY(&list, "CM", 2, 0, 0.1, 10, 0);  // not "cm": metres
    Add_GR_Point(&list, 0, 0);
    Add_GR_Point(&list, 125, 0);
    // The factor 10 applies here: 125 / 10 = 12.5, shown as "12". The "CM" chain above ignored the
    // same factor.
    Draw_GR_Dimension_Chain_XY(&list, "cm", 2, 0, 0.1, 10, 0);
    Add_GR_Point(&list, 0, 0);
    Add_GR_Point(&list, 125, 0);
    Draw_GR_Dimension_Chain_XY(&list, "cm", 2, 0, 0.1, 0, 0);  // unit factor 0: nothing
    const std::vector<std::string> expected = {"2.50", "12"};
    EXPECT_EQ(expected, Main_Texts(cap.Bytes()));
}

TEST(GR_Chain, AlongAVerticalLineMeasuresNeighbours)
{
    GR_Capture cap;
    cap.Window(0, 0, 1000, 1000);
    Ptr_Array_Record list{};
    Add_GR_Point(&list, 3, 100);
    Add_GR_Point(&list, 1, 0);
    Add_GR_Point(&list, 2, 40);
    // The line runs upwards through (20, 0), so the points are ordered by y as 0, 40, 100 and the
    // distances are 40 and 60. Their differing x values have no effect.
    Draw_GR_Dimension_Chain_Along(&list, "mm", 20, 0, M_PI / 2, 0.1, 0, 0);
    const std::vector<std::string> expected = {"40", "60"};
    EXPECT_EQ(expected, Main_Texts(cap.Bytes()));
    EXPECT_EQ(0, Get_Ptr_Array_Count(&list));
}

TEST(GR_Leader, LeaderGoesToTheNearerEnd)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    // "abc" and two blanks: n = 3, underline 4 x h = 4 long at h = 1.
    Draw_GR_Leader_Text(-10, 5, 0, 0, 1, "%s  ", "abc");
    // The literal is split after AE because "abc" are hex digits and would otherwise be read as
    // part of the escape.
    EXPECT_EQ(" 30\n 4 1\n 38 0   0\n 1  -10.000000 5.000000 0.000000 0.000000\n"
              " 1  0.000000 0.000000 4.000000 0.000000\n"
              " 14 0.000000 0\n 10 0.600000 0.200000 0.600000 0.200000 225 \xAE" "abc\xAF\n 31\n",
              cap.Bytes());
    cap.Skip();
    // From the right the end at x = 4 is nearer, so the leader stops there and the text is
    // anchored 0.6 inside it, at 4 - 0.6 = 3.4.
    Draw_GR_Leader_Text(10, 5, 0, 0, 1, "%s", "abc");
    EXPECT_EQ(" 30\n 4 1\n 38 0   0\n 1  10.000000 5.000000 4.000000 0.000000\n"
              " 1  0.000000 0.000000 4.000000 0.000000\n"
              " 14 0.000000 0\n 10 3.400000 0.200000 3.400000 0.200000 228 \xAE" "abc\xAF\n 31\n",
              cap.Bytes());
}

TEST(GR_Leader, MarkedLeaderWithTriangle)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Leader_Text_Marked(-10, 5, 0, 0, 0, 1, "%s", "ab");
    const std::string bytes = cap.Bytes();
    // Underline (2 + 2) x 0.82 = 3.28; triangle at 0.96 x 2 = 1.92 on the text's height 0.2.
    EXPECT_NE(std::string::npos, bytes.find(" 1  0.000000 0.000000 3.280000 0.000000\n"));
    EXPECT_NE(std::string::npos, bytes.find(" 20  1\n 18 3 1.920000 0.200000 2.920000 0.200000 1.920000 1.200000 \n 4 2\n"));
    cap.Skip();
    // The fifth argument decides on the triangle: 0 above draws it, 1 leaves it out.
    Draw_GR_Leader_Text_Marked(-10, 5, 0, 0, 1, 1, "%s", "ab");
    EXPECT_EQ(0, Count_Lines_Starting(cap.Bytes(), " 18 "));
}

TEST(GR_Band, StreamPolygonAndPlotHatching)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    // With both outputs open, one call writes a single polygon to the stream but separate hatch
    // lines to the plot file.
    cap.Plot(0, 0, 100, 100);
    Draw_GR_Hatched_Band(0, 0, 10, 0, 2, 1);
    // Left of the line, the second end cut at 45 degrees: 1.41 x 2 at 135 degrees from point 2
    // gives (8.005949, 1.994051); the outer edge from (0, 2) to it is 1.999256 high at x = 1.
    const std::string bytes = cap.Bytes();
    EXPECT_EQ(0u, bytes.find(" 30\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n 18 4 0.000000 0.000000 10.000000 0.000000 "));
    const std::string plot = cap.Plot_Bytes();
    // Spacing 1 puts lines at x = 1 to 9; the band's ends at 0 and 10 get none.
    EXPECT_EQ(9, Count_Lines_Starting(plot, "-line"));  // every unit along the 10 long band
    EXPECT_EQ(std::string::npos, plot.find("-area"));
    EXPECT_EQ(0u, plot.find("-line @1 ( @1 1.000000 0.000000 ) #2 0 0 1 0.0\n-point @2 1.000000 1.999256\n"));
}

TEST(GR_Chain, ChainOfArrays)
{
    GR_Capture cap;
    cap.Window(0, 0, 1000, 1000);
    const double xs[3] = {50, 0, 20}, ys[3] = {3, 8, -4};
    // The x values are ordered as 0, 20, 50 before measuring, giving 20 and 30; the arrays are
    // const and keep their order.
    Draw_GR_Dimension_Chain(3, xs, ys, 0, 100, 0, 0.1, 0);
    const std::vector<std::string> expected = {"20", "30"};
    EXPECT_EQ(expected, Main_Texts(cap.Bytes()));
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 1  -0.100000 100.000000 20.100000 100.000000\n"));
    EXPECT_EQ(0.0, Draw_GR_Dimension_Chain(1, xs, ys, 0, 100, 0, 0.1, 0));
}
