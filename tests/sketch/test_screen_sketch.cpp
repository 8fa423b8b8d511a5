// Screen sketch primitives and bolt symbols: the px calls they make (the platform's call trace),
// worked by hand from their construction, and the parts a negative colour leaves out.
#include "sketch/screen_sketch.h"

#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <gtest/gtest.h>

#include "support/golden.h"
#include "support/px_trace.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ScreenSketch : public Px_Trace_Test {
protected:
    void SetUp() override
    {
        Start_Screen(320, 240);
        fill = Screen_Green;
        line = Screen_Black;
        Start_Trace();
    }
    int fill = 0, line = 0;
};

TEST_F(ScreenSketch, TurningSnapsOnlyTheQuarterTurnsNear0ToThreeHalves)
{
    struct Case { double angle; int x, y; };
    // (1, 0) about the origin: 3 pi/2 within 0.001 snaps to sin -1, cos -1.8e-16 -> (0, 1); -pi/2
    // takes the general branch and rounds to the same point; pi/2 turns it up to (0, -1).
    const Case cases[] = {{4.7121, 0, 1}, {-1.5707963267948966, 0, 1}, {1.5707963267948966, 0, -1},
                          {0.0005, 1, 0}, {3.1416, -1, 0}};
    for (const Case& c : cases) {
        int x = 1, y = 0;
        Rotate_Screen_Point(0, 0, &x, &y, c.angle);
        EXPECT_EQ(x, c.x) << c.angle;
        EXPECT_EQ(y, c.y) << c.angle;
    }
    // About (10, 10) by a quarter turn: (20, 10) goes up to (10, 0), the centre stays.
    int xs[4] = {20, 10, 10, 0}, ys[4] = {10, 10, 20, 10};
    Rotate_Screen_Points_4(10, 10, xs, ys, 1.5707963267948966);
    EXPECT_EQ(std::vector<int>(xs, xs + 4), (std::vector<int>{10, 10, 20, 10}));
    EXPECT_EQ(std::vector<int>(ys, ys + 4), (std::vector<int>{0, 10, 10, 20}));
    EXPECT_TRUE(trace.empty());
}

TEST_F(ScreenSketch, HexagonAndSixteenGon)
{
    // r = 10: point 0 below the centre, point 1 at (R(8.66), R(5)) = (9, 5) from it, point 3 above.
    Draw_Screen_Hexagon(50, 50, 10, fill, 1, line);
    const std::string hexagon = All("pxFill").at(0);
    EXPECT_EQ(hexagon.substr(0, 30), "pxFill 6 50,60 59,55 59,45 50,");
    EXPECT_EQ(Count("pxTkLn"), 6);
    EXPECT_EQ(trace.back(), Fgc(Screen_Red));
    trace.clear();
    Draw_Screen_Circle_16(50, 50, 8, fill, 1, line);
    EXPECT_EQ(All("pxFill").at(0).substr(0, 10), "pxFill 16 ");
    // Radius 0: nothing, the foreground colour untouched.
    trace.clear();
    Draw_Screen_Hexagon(50, 50, 0, fill, 1, line);
    Draw_Screen_Circle_Checked(50, 50, 0, fill, 1, line);
    EXPECT_TRUE(trace.empty());
    Draw_Screen_Circle_Checked(50, 50, 1, fill, 1, line);
    EXPECT_EQ(Count("pxFill 16"), 1);
}

TEST_F(ScreenSketch, TriangleTurnedAboutItsFirstCorner)
{
    // Flag set: P1 = (x - w, y + h), the right angle at P2 = (x - w, y).
    Draw_Screen_Triangle_Rotated(50, 50, 10, 6, 0.0, 1, fill, line);
    const std::vector<std::string> expected = {Fgc(fill), "pxFill 3 50,50 40,56 40,50", Fgc(line),
                                               "pxTkLn 50,50 40,56 1", "pxTkLn 50,50 40,50 1",
                                               "pxTkLn 40,56 40,50 1", Fgc(Screen_Red)};
    EXPECT_EQ(trace, expected);
    // Flag clear and a half turn: P2 = (x, y + h) goes to (50, 44), P1 to (60, 44).
    trace.clear();
    Draw_Screen_Triangle_Rotated(50, 50, 10, 6, 3.141592653589793, 0, fill, line);
    EXPECT_EQ(All("pxFill").at(0), "pxFill 3 50,50 60,44 50,44");
    // Negative colours leave their part out instead of reaching the screen.
    trace.clear();
    Draw_Screen_Triangle_Rotated(50, 50, 10, 6, 0.0, 1, -1, -1);
    EXPECT_EQ(Count("pxFill"), 0);
    EXPECT_EQ(Count("pxTkLn"), 0);
    EXPECT_EQ(Count("pxFgc -"), 0);
}

TEST_F(ScreenSketch, LinesPolygonsAndRectangles)
{
    Draw_Screen_Line_Coloured(1, 2, 30, 40, line, 0);
    EXPECT_EQ(All("pxTkLn"), std::vector<std::string>{"pxTkLn 1,2 30,40 0"});
    trace.clear();
    Draw_Screen_Line_Coloured(1, 2, 30, 40, line, -1);
    Draw_Screen_Line_Coloured(1, 2, 30, 40, -1, 1);
    EXPECT_TRUE(trace.empty());

    int xs[3] = {10, 40, 10}, ys[3] = {10, 10, 40};
    Draw_Screen_Sketch_Polygon(0, xs, ys, fill, 1, line);
    EXPECT_TRUE(trace.empty());
    Draw_Screen_Sketch_Polygon(3, xs, ys, -1, 1, line);
    EXPECT_EQ(Count("pxFill"), 0);
    EXPECT_EQ(All("pxTkLn"), (std::vector<std::string>{"pxTkLn 10,10 40,10 1", "pxTkLn 40,10 10,40 1",
                                                       "pxTkLn 10,40 10,10 1"}));

    trace.clear();
    Draw_Screen_Sketch_Rect(10, 20, 50, 60, fill, 2, line);
    EXPECT_EQ(All("pxFill"), std::vector<std::string>{"pxFill 4 10,20 10,60 50,60 50,20"});
    EXPECT_EQ(All("pxTkLn"), (std::vector<std::string>{"pxTkLn 10,20 10,60 2", "pxTkLn 10,60 50,60 2",
                                                       "pxTkLn 50,60 50,20 2", "pxTkLn 50,20 10,20 2"}));
    EXPECT_EQ(trace.back(), Fgc(Screen_Red));

    // 11 x 5 about (50, 50): halves 5 and 2; a quarter turn takes (55, 52) to (52, 45).
    trace.clear();
    Draw_Screen_Rect_Rotated(50, 50, 11, 5, 0.0, fill, -1, line);
    EXPECT_EQ(All("pxFill").at(0), "pxFill 4 55,52 55,48 45,48 45,52");
    trace.clear();
    Draw_Screen_Rect_Rotated(50, 50, 11, 5, 1.5707963267948966, fill, -1, line);
    EXPECT_EQ(All("pxFill").at(0), "pxFill 4 52,45 48,45 48,55 52,55");
}

TEST_F(ScreenSketch, WeldTriangles)
{
    // Quadrant 0: legs along 0 (right) and pi/2 (up on the screen).
    Draw_Screen_Weld_Triangle(50, 50, 10, 0, fill, 1, line);
    EXPECT_EQ(All("pxFill").at(0), "pxFill 3 50,50 60,50 50,40");
    EXPECT_EQ(Count("pxTkLn"), 3);
    trace.clear();
    Draw_Screen_Weld_Triangle(50, 50, 10, 2, fill, -1, line);
    EXPECT_EQ(All("pxFill").at(0), "pxFill 3 50,50 40,50 50,60");
    EXPECT_EQ(Count("pxTkLn"), 0);
    trace.clear();
    Draw_Screen_Weld_Triangle(50, 50, 10, 4, fill, 1, line);
    Draw_Screen_Weld_Triangle(50, 50, 10, -1, fill, 1, line);
    EXPECT_TRUE(trace.empty());
    // Start 3 pi/2 with a sweep of -pi/4: down, then down-left at R(7.07) = 7.
    Draw_Screen_Weld_Triangle_At(50, 50, 10, 4.71238898038469, -0.7853981633974483, fill, 1, line);
    EXPECT_EQ(All("pxFill").at(0), "pxFill 3 50,50 50,60 43,57");
}

TEST_F(ScreenSketch, SlotNeedsARadiusUpToItsLength)
{
    Draw_Screen_Slot(100, 100, 5, 4, 0.0, fill, 1, line);
    Draw_Screen_Slot(100, 100, 0, 4, 0.0, fill, 1, line);
    EXPECT_TRUE(trace.empty());
    Draw_Screen_Slot(100, 100, 5, 5, 0.0, fill, 1, line);
    EXPECT_EQ(All("pxFill").at(0).substr(0, 10), "pxFill 18 ");
    // r = 5, L = 20: the right half about (10, 0) from (10, 5) round to (10, -5), the left one
    // about (-10, 0) from (-10, -5) round to (-10, 5); point 1 at 22.5°: (10 + R(1.91), R(4.62)).
    trace.clear();
    Draw_Screen_Slot(100, 100, 5, 20, 0.0, fill, 1, line);
    const std::string pts = All("pxFill").at(0);
    EXPECT_EQ(pts.substr(0, 34), "pxFill 18 110,105 112,105 114,104 ");
    EXPECT_NE(pts.find(" 115,100 "), std::string::npos);
    EXPECT_NE(pts.find(" 110,95 90,95 "), std::string::npos);
    EXPECT_NE(pts.find(" 85,100 "), std::string::npos);
    EXPECT_EQ(pts.substr(pts.size() - 7), " 90,105");
    // Turned by 90°: (10, 5) -> (x cos + y sin, y cos - x sin) = (5, -10).
    trace.clear();
    Draw_Screen_Slot(100, 100, 5, 20, 90.0, fill, 1, line);
    EXPECT_EQ(All("pxFill").at(0).substr(0, 16), "pxFill 18 105,90");
}

TEST_F(ScreenSketch, QuarterArcPoints)
{
    // n = 3, k0 = 0: t = 22.5°, 45°, 67.5°; 16 sin t = 6.12, 11.31, 14.78 -> 6, 11, 15.
    int xs[3], ys[3];
    Calc_Screen_Quarter_Arc_Points(0, 0, 16, 16, xs, ys, 0, 3, 1);
    EXPECT_EQ(std::vector<int>(xs, xs + 3), (std::vector<int>{6, 11, 15}));
    EXPECT_EQ(std::vector<int>(ys, ys + 3), (std::vector<int>{-15, -11, -6}));
    Calc_Screen_Quarter_Arc_Points(100, 50, 16, 16, xs, ys, 0, 3, -1);
    EXPECT_EQ(std::vector<int>(xs, xs + 3), (std::vector<int>{115, 111, 106}));
    EXPECT_EQ(std::vector<int>(ys, ys + 3), (std::vector<int>{44, 39, 35}));
}

TEST_F(ScreenSketch, BoltHeadTwentyPixelsWideWithOnePixelChamfers)
{
    // e = 10: d = 20, the chamfers move the sides in by 20/12 = 1.
    Draw_Screen_Bolt_Head(100, 100, 8, 4, 2, 20, 1, fill, 0, line);
    const std::string upright = "pxFill 8 90,98 90,90 91,86 109,86 110,90 110,98 109,100 91,100";
    EXPECT_EQ(All("pxFill").at(0), upright);
    EXPECT_EQ(Count("pxTkLn"), 8);
    trace.clear();
    Draw_Screen_Bolt_Head(100, 100, 8, 4, 2, 20, 5, fill, 0, line);  // any other orientation: upright
    EXPECT_EQ(All("pxFill").at(0), upright);
    // Laid on its side, growing to the right: (X, Y) -> (x + (y - Y), y + (X - x)).
    trace.clear();
    Draw_Screen_Bolt_Head(100, 100, 8, 4, 2, 20, 0, fill, -1, line);
    EXPECT_EQ(All("pxFill").at(0), "pxFill 8 102,90 110,90 114,91 114,109 110,110 102,110 100,109 100,91");
    EXPECT_EQ(Count(Fgc(line)), 0);  // a negative flag outlines in the fill colour
}

TEST_F(ScreenSketch, BoltEndTapersTowardItsTip)
{
    // w = 12: half 6, chamfer 36/20 = 1; growing down by 5, and up by 5 with the same taper.
    Draw_Screen_Bolt_End(50, 50, 12, 5, 1, fill, 0, line);
    EXPECT_EQ(All("pxFill").at(0), "pxFill 6 44,50 44,55 45,56 55,56 56,55 56,50");
    trace.clear();
    Draw_Screen_Bolt_End(50, 50, 12, -5, 1, fill, 0, line);
    EXPECT_EQ(All("pxFill").at(0), "pxFill 6 44,50 44,45 45,44 55,44 56,45 56,50");
    // Orientation 0 grows to the left for h > 0.
    trace.clear();
    Draw_Screen_Bolt_End(50, 50, 12, 5, 0, fill, 0, line);
    EXPECT_EQ(All("pxFill").at(0), "pxFill 6 50,44 45,44 44,45 44,55 45,56 50,56");
}

TEST_F(ScreenSketch, BoltSideThroughAPackage)
{
    // Package between x = 100 (head side) and x = 60 on the axis y = 50; r 6, e 10, k 10, m 10,
    // washers 2 thick and 12 to each side. Washer faces 102 and 58; shank between them.
    Draw_Screen_Bolt_Side(100, 50, 60, 50, 6, 10, 10, 10, 2, 2, 12, 0, fill, 0, line);
    EXPECT_EQ(All("pxRect"), std::vector<std::string>{"pxRect 102,44 58,56"});
    const std::vector<std::string> fills = All("pxFill");
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_EQ(fills[0], "pxFill 4 100,38 100,62 102,62 102,38");  // head-side washer
    // Head: 4k/5 = 8 straight and 2k/5 = 4 chamfer away from the package, 102..114.
    EXPECT_EQ(fills[1], "pxFill 8 102,40 110,40 114,41 114,59 110,60 102,60 102,59 102,41");
    EXPECT_EQ(fills[2], "pxFill 4 60,38 60,62 58,62 58,38");  // nut-side washer
    // The end on the nut's outer face 58 - 10 = 48, m/2 = 5 beyond it and the 1 px chamfer.
    EXPECT_EQ(fills[3], "pxFill 6 48,44 43,44 42,45 42,55 43,56 48,56");
    // Nut 7m/10 = 7 straight between 3m/20 = 1 chamfers, from 48 toward the washer.
    EXPECT_EQ(fills[4], "pxFill 8 49,40 56,40 57,41 57,59 56,60 49,60 48,59 48,41");
    EXPECT_EQ(trace.back(), Fgc(Screen_Red));

    // Without washers the head lies on the package face.
    trace.clear();
    Draw_Screen_Bolt_Side(100, 50, 60, 50, 6, 10, 10, 10, 0, 0, 12, 0, fill, 0, line);
    EXPECT_EQ(Count("pxFill 4"), 0);
    EXPECT_EQ(All("pxFill 8").at(0).substr(0, 20), "pxFill 8 100,40 108,");

    // Orientation 3: the head below the lower face 80, its chamfer at the bottom end (92..96);
    // the nut and the end above the upper face 40.
    trace.clear();
    Draw_Screen_Bolt_Side(50, 40, 50, 80, 6, 10, 10, 10, 0, 0, 12, 3, fill, 0, line);
    const std::vector<std::string> parts = All("pxFill");
    EXPECT_EQ(parts.at(0), "pxFill 8 40,88 40,80 41,80 59,80 60,80 60,88 59,92 41,92");
    EXPECT_EQ(parts.at(1), "pxFill 6 44,30 44,25 45,24 55,24 56,25 56,30");
    EXPECT_EQ(parts.at(2), "pxFill 8 40,39 40,32 41,31 59,31 60,32 60,39 59,40 41,40");

    trace.clear();
    Draw_Screen_Bolt_Side(100, 50, 60, 50, 6, 10, 10, 10, 2, 2, 12, 4, fill, 0, line);
    EXPECT_TRUE(trace.empty());
    // A negative fill colour draws no shank or washer filling.
    Draw_Screen_Bolt_Side(100, 50, 60, 50, 6, 10, 10, 10, 2, 2, 12, 0, -1, 0, line);
    EXPECT_EQ(Count("pxRect"), 0);
    EXPECT_EQ(Count("pxFill"), 0);
    EXPECT_EQ(Count("pxFgc -"), 0);
}

TEST_F(ScreenSketch, TurnedBoltAtAngleZeroMatchesTheSideView)
{
    Draw_Screen_Bolt_Rotated(100, 50, 40, 6, 10, 10, 10, 2, 2, 12, 0.0, fill, 0, line);
    const std::vector<std::string> fills = All("pxFill");
    ASSERT_EQ(fills.size(), 6u);
    EXPECT_EQ(fills[0], "pxFill 4 58,44 58,56 102,56 102,44");  // shank
    EXPECT_EQ(fills[1], "pxFill 4 100,38 100,62 102,62 102,38");
    EXPECT_EQ(fills[2], "pxFill 8 102,40 110,40 114,41 114,59 110,60 102,60 102,59 102,41");
    EXPECT_EQ(fills[3], "pxFill 4 58,38 58,62 60,62 60,38");
    EXPECT_EQ(fills[4], "pxFill 6 48,44 43,44 42,45 42,55 43,56 48,56");
    // The nut turned by a half turn more grows from the washer face 58 toward the end: to 49.
    EXPECT_EQ(fills[5].substr(0, 26), "pxFill 8 57,60 50,60 49,59");
    // A quarter turn stands the bolt upright with the head above the face point.
    trace.clear();
    Draw_Screen_Bolt_Rotated(100, 50, 40, 6, 10, 10, 10, 0, 0, 12, 1.5707963267948966, fill, 0, line);
    EXPECT_EQ(All("pxFill").at(0), "pxFill 4 94,90 106,90 106,50 94,50");
}

TEST_F(ScreenSketch, BoltPlanColours)
{
    const int grey = Screen_Grey, black = Screen_Black;
    Draw_Screen_Bolt_Plan(50, 50, 0, 10, 14, fill, line);
    std::vector<std::string> colours = All("pxFgc");
    // Washer filled and outlined black, hexagon outlined grey; no dashed hole.
    EXPECT_NE(std::find(colours.begin(), colours.end(), Fgc(black)), colours.end());
    EXPECT_EQ(Count("pxSLn"), 0);
    EXPECT_EQ(All("pxFill").at(0).substr(0, 10), "pxFill 16 ");
    EXPECT_EQ(All("pxFill").at(1).substr(0, 9), "pxFill 6 ");
    const auto hexagon_outline = std::find(trace.begin(), trace.end(), All("pxFill").at(1)) + 1;
    EXPECT_EQ(*hexagon_outline, Fgc(grey));

    trace.clear();
    Draw_Screen_Bolt_Plan(50, 50, 6, 10, 14, fill, line);
    const auto washer_outline = std::find(trace.begin(), trace.end(), All("pxFill").at(0)) + 1;
    EXPECT_EQ(*washer_outline, Fgc(grey));
    const auto hex_outline = std::find(trace.begin(), trace.end(), All("pxFill").at(1)) + 1;
    EXPECT_EQ(*hex_outline, Fgc(black));
    const auto dashed = std::find(trace.begin(), trace.end(), "pxSLn 4");
    ASSERT_NE(dashed, trace.end());
    EXPECT_EQ(*(dashed + 1), Fgc(line));  // the hole in the outline colour
    EXPECT_EQ(trace.back(), "pxSLn 0");
    EXPECT_EQ(Count("pxFill"), 2);  // the hole is not filled

    trace.clear();
    Draw_Screen_Bolt_Plan_Outline(50, 50, 6, 10, 14, 2, line);
    EXPECT_EQ(Count("pxFill"), 0);
    EXPECT_EQ(Count("pxTkLn"), 16 + 6 + 16);
}

} // namespace

namespace {

TEST_F(ScreenSketch, GoldenBoltSymbols)
{
    Set_Px_Trace(nullptr);
    Reset_Screen(520, 260);
    const int plate = Screen_Light_Grey, bolt = Screen_Green, washer = Screen_Brown;
    // Side views through a package of two plates, the four orientations.
    Draw_Screen_Sketch_Rect(60, 20, 100, 60, plate, 1, line);
    Draw_Screen_Bolt_Side(100, 40, 60, 40, 6, 10, 10, 10, 2, 2, 12, 0, bolt, 0, line);
    Draw_Screen_Sketch_Rect(60, 100, 100, 140, plate, 1, line);
    Draw_Screen_Bolt_Side(100, 120, 60, 120, 6, 10, 10, 10, 2, 2, 12, 2, bolt, 0, line);
    Draw_Screen_Sketch_Rect(160, 60, 260, 100, plate, 1, line);
    Draw_Screen_Bolt_Side(185, 60, 185, 100, 6, 10, 10, 10, 2, 2, 12, 1, bolt, 0, line);
    Draw_Screen_Bolt_Side(235, 60, 235, 100, 6, 10, 10, 10, 0, 0, 12, 3, bolt, 0, line);
    // A bolt at 30° with its washers in brown outline, and one whose outline takes the fill.
    Draw_Screen_Bolt_Rotated(330, 90, 40, 6, 10, 10, 10, 2, 2, 12, 0.5235987755982988, bolt, 0, line);
    Draw_Screen_Bolt_Rotated(330, 200, 40, 6, 10, 10, 10, 2, 2, 12, 3.141592653589793, bolt, -1, washer);
    // Plan views: without and with the hole, and the outline only.
    Draw_Screen_Bolt_Plan(420, 60, 0, 12, 16, bolt, line);
    Draw_Screen_Bolt_Plan(470, 60, 7, 12, 16, bolt, line);
    Draw_Screen_Bolt_Plan_Outline(445, 130, 7, 12, 16, 1, line);
    // The small shapes: slot, welds, hexagon, turned rectangle and triangle.
    Draw_Screen_Slot(60, 200, 8, 30, 20.0, plate, 1, line);
    Draw_Screen_Weld_Triangle(130, 200, 12, 0, Screen_Grey, 1, line);
    Draw_Screen_Weld_Triangle(130, 200, 12, 2, Screen_Grey, 1, line);
    Draw_Screen_Hexagon(180, 200, 14, bolt, 1, line);
    Draw_Screen_Rect_Rotated(240, 200, 40, 12, 0.7853981633974483, plate, 1, line);
    Draw_Screen_Triangle_Rotated(440, 220, 20, 12, 0.0, 1, Screen_Grey, line);
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "screen_bolt_symbols"));
}

} // namespace
