// Sketch primitives: polygons, weld triangles, weld labels, point rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "../graphics/gr_capture.h"
#include "graphics/plot_palette.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_bolts.h"
#include "sketch/sketch_primitives.h"

TEST(Sketch_Rotate, QuarterTurnSnapsOnlyWithinTolerance)
{
    double x = 1, y = 0;
    Rotate_Sketch_Point(&x, &y, 0, 0, M_PI / 2 + 0.0005);
    EXPECT_DOUBLE_EQ(std::cos(M_PI / 2), x);  // 6.1e-17: the quarter turn's own cosine
    EXPECT_DOUBLE_EQ(-1.0, y);
    x = 1, y = 0;
    Rotate_Sketch_Point(&x, &y, 0, 0, M_PI / 2 + 0.002);
    EXPECT_DOUBLE_EQ(std::cos(M_PI / 2 + 0.002), x);
    double xs[1] = {5}, ys[1] = {7};
    Rotate_Sketch_Points(xs, ys, 0, 0, 0, 1.0);
    EXPECT_EQ(5, xs[0]);
}

TEST(Sketch_Polygon, FillAndOutlineSwitches)
{
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(0, 100, 100, 0);
    double xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10};
    Draw_Sketch_Polygon(3, xs, ys, -1, 34, -1, 0);
    EXPECT_EQ(" 30\n 31\n", cap.Bytes());
    cap.Skip();
    Draw_Sketch_Polygon(3, xs, ys, -1, 34, 1, 0);
    EXPECT_EQ(3, Count_Lines_Starting(cap.Bytes(), " 1 "));
    EXPECT_EQ(0, Count_Lines_Starting(cap.Bytes(), " 18"));
    cap.Skip();
    Draw_Sketch_Polygon(3, xs, ys, 5, 34, -1, 0);
    EXPECT_EQ(0, Count_Lines_Starting(cap.Bytes(), " 1 "));
    EXPECT_EQ(1, Count_Lines_Starting(cap.Bytes(), " 18"));
    EXPECT_EQ(1, Count_Lines_Starting(cap.Bytes(), " 20  34"));
}

TEST(Sketch_Weld_Triangle, QuadrantLegs)
{
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(-100, 100, 100, -100);
    Draw_Sketch_Weld_Triangle(0, 0, 5, 0, 2, -1, 0);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 18 3 0.000000 0.000000 5.000000 0.000000 0.000000 -5.000000"))
        << cap.Bytes();
    cap.Skip();
    Draw_Sketch_Weld_Triangle(0, 0, 5, 2, 2, -1, 0);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 18 3 0.000000 0.000000 -5.000000 0.000000 0.000000 5.000000"))
        << cap.Bytes();
    cap.Skip();
    Draw_Sketch_Weld_Triangle(0, 0, 0.0005, 0, 2, 1, 0);
    Draw_Sketch_Weld_Triangle(0, 0, 5, 4, 2, 1, 0);
    EXPECT_EQ("", cap.Bytes());
}

TEST(Sketch_Weld_Label, ReferenceLineLengthAndTextOnly)
{
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(-100, 100, 100, -100);
    // u = 1: knee (1, -1); the reference line ends 5u beyond it for a = 9.4, 6u for a = 9.5.
    Draw_Sketch_Weld_Label(0, 0, 9.4, 0, 10, -1, 1, 0);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 1  1.000000 -1.000000 6.000000 -1.000000")) << cap.Bytes();
    cap.Skip();
    Draw_Sketch_Weld_Label(0, 0, 9.5, 0, 10, -1, 1, 0);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 1  1.000000 -1.000000 7.000000 -1.000000")) << cap.Bytes();
    cap.Skip();
    Draw_Sketch_Weld_Label(0, 0, 5, 0, 10, -1, -1, 0);
    const std::string text_only = cap.Bytes();
    EXPECT_EQ(0, Count_Lines_Starting(text_only, " 1 "));
    EXPECT_NE(std::string::npos, text_only.find("\xAE" "a5\xAF"));
    cap.Skip();
    Draw_Sketch_Weld_Label(0, 0, 0.0005, 0, 10, -1, 1, 0);
    EXPECT_EQ("", cap.Bytes());
}

TEST(Sketch_Primitives, NothingWrittenWithoutStream)
{
    GR_Stream = nullptr;
    double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    Draw_Sketch_Polygon(3, xs, ys, 1, 34, 1, 0);
    Draw_Sketch_Weld_Label_Double(0, 0, 5, 1, 10, 2, 1, 0);
    Draw_Sketch_Radius_Label(0, 0, 8, 2, 10, 0, 0, 0);
    SUCCEED();
}

TEST(Sketch_Bolt_Symbols, SmallRadiiWriteNothing)
{
    GR_Capture cap;
    cap.Window(-100, 100, 100, -100);
    Draw_Sketch_Circle_Checked(0, 0, 0.1, 1, 34, 1, 0);
    Draw_Sketch_Hexagon(1, 34, 1, 0, 0, 0.09, 0);
    EXPECT_EQ("", cap.Bytes());
    Draw_Sketch_Circle_Checked(0, 0, 5, 1, 34, 1, 0);
    EXPECT_EQ(1, Count_Lines_Starting(cap.Bytes(), " 18 16"));
}

TEST(Sketch_Bolt_Symbols, PlanWithoutLineSlotHasEmptyHoleElement)
{
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(-100, 100, 100, -100);
    Draw_Sketch_Bolt_Plan(0, 0, 5, 8, 10, 10, 59, -1, 1);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 38 2 0.03 0.05 0\n 30\n 31\n 38 0   0\n")) << cap.Bytes();
}

TEST(Sketch_Height_Limit, TruncatedToWholeCentimetres)
{
    Set_Sketch_Height_Limit(6.9);
    EXPECT_EQ(6.0, Sketch_Height_Limit);
    Set_Sketch_Height_Limit(5.0);
}
