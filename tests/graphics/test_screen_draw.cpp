// Screen colours and the screen primitives: the px calls they make (recorded with the platform's
// call trace), the worked values of their description, and a few pixels of the screen.
#include "graphics/screen_draw.h"

#include "gui/px.h"
#include "gui/zeb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/golden.h"
#include "support/px_trace.h"
#include "support/screen_pixels.h"

namespace {

class ScreenDraw : public Px_Trace_Test {
protected:
    void SetUp() override
    {
        Start_Screen(320, 240);
        Start_Trace();
    }
    // Number of points of the first recorded pxFill.
    int Fill_Points() const
    {
        const std::string line = Find("pxFill ");
        return line.empty() ? -1 : std::stoi(line.substr(7));
    }
};

std::uint32_t Rgb(int r, int g, int b) { return static_cast<std::uint32_t>(r << 16 | g << 8 | b); }

TEST_F(ScreenDraw, ColoursFontsAndFlagsOfTheTable)
{
    struct Row { const int* colour; int r, g, b; };
    const Row rows[] = {
        {&Screen_Black, 0, 0, 0},           {&Screen_White, 255, 255, 255},     {&Screen_Grey, 130, 130, 130},
        {&Screen_Silver, 192, 192, 192},    {&Screen_Brown, 128, 64, 0},        {&Screen_Brown_2, 128, 64, 0},
        {&Screen_Blue, 4, 2, 252},          {&Screen_Red, 255, 0, 0},           {&Screen_Green, 0, 128, 0},
        {&Screen_Pale_Blue, 213, 213, 255}, {&Screen_Light_Blue, 196, 196, 255}, {&Screen_Pale_Green, 196, 217, 196},
        {&Screen_Pale_Green_2, 219, 232, 219}, {&Screen_Pale_Orange, 255, 231, 206},
        {&Screen_Light_Red, 255, 196, 196}, {&Screen_Pale_Red, 255, 231, 231},  {&Screen_Pale_Yellow, 255, 255, 196},
        {&Screen_Pale_Olive, 228, 228, 196}, {&Screen_Light_Grey, 224, 224, 224}, {&Screen_Grey_180, 180, 180, 180},
        {&Screen_Pale_Grey, 233, 233, 233}, {&Screen_Blue_Grey, 192, 192, 214}, {&Screen_Peach, 255, 219, 183},
        {&Screen_Grey_160, 160, 160, 160},
    };
    for (const Row& row : rows) EXPECT_EQ(Rgb_Of(*row.colour), Rgb(row.r, row.g, row.b)) << row.r << " " << row.g;
    EXPECT_EQ(Screen_Desktop_Colour, GetZEBColor(-21));
    EXPECT_EQ(Font_Normal, 0x1000);
    EXPECT_EQ(Font_Small, 0x1002);
    EXPECT_EQ(Font_Normal_Bold, 0x11000);
    EXPECT_EQ(Item_Active_On, 1);
    EXPECT_EQ(Item_Active_Off, 0);
    Set_Screen_Desktop_Colour(Screen_Peach);
    EXPECT_EQ(Screen_Desktop_Colour, Screen_Peach);
    // A second set-up gives the same indices.
    const int blue = Screen_Blue;
    Init_Screen_Colours();
    EXPECT_EQ(Screen_Blue, blue);
}

TEST_F(ScreenDraw, ClearingTheFlagPoolStartsAgainBeforeSlotZero)
{
    Item_Active_Index = 417;
    Item_Active_Flags[0] = Item_Active_On;
    Item_Active_Flags[999] = Item_Active_On;
    Clear_Item_Active_Flags();
    EXPECT_EQ(Item_Active_Index, -1);
    EXPECT_TRUE(std::all_of(Item_Active_Flags, Item_Active_Flags + ITEM_ACTIVE_POOL, [](int f) { return f == 0; }));
}

TEST_F(ScreenDraw, PolygonFillsOutlinesAndGivesTheColourBack)
{
    int xs[3] = {10, 40, 10}, ys[3] = {10, 10, 40};
    Draw_Screen_Filled_Polygon(3, xs, ys, Screen_Blue, 2, Screen_Black);
    const std::vector<std::string> expected = {
        "pxFgc " + std::to_string(Screen_Blue), "pxFill 3 10,10 40,10 10,40",
        "pxFgc " + std::to_string(Screen_Black), "pxTkLn 10,10 40,10 2", "pxTkLn 40,10 10,40 2",
        "pxTkLn 10,40 10,10 2", "pxFgc " + std::to_string(Screen_Red)};
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(Screen_At(15, 15), Rgb_Of(Screen_Blue));
    EXPECT_EQ(pxQFgc(), Screen_Red);

    // A negative fill colour leaves the filling out, a negative width or outline colour the edges.
    trace.clear();
    Draw_Screen_Filled_Polygon(3, xs, ys, -1, 1, Screen_Black);
    EXPECT_EQ(Count("pxFill"), 0);
    EXPECT_EQ(Count("pxTkLn"), 3);
    trace.clear();
    Draw_Screen_Filled_Polygon(3, xs, ys, Screen_Blue, -1, Screen_Black);
    Draw_Screen_Filled_Polygon(3, xs, ys, Screen_Blue, 1, -1);
    EXPECT_EQ(Count("pxFill"), 2);
    EXPECT_EQ(Count("pxTkLn"), 0);
}

TEST_F(ScreenDraw, CircleOfAtMostSixtyFourPoints)
{
    Draw_Screen_Circle(100, 100, 10, 64, Screen_Blue, 1, Screen_Black);
    EXPECT_EQ(Fill_Points(), 64);
    EXPECT_EQ(Count("pxTkLn"), 64);
    trace.clear();
    Draw_Screen_Circle(100, 100, 10, 65, Screen_Blue, 1, Screen_Black);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(pxQFgc(), Screen_Red);
    // Eight points: 10 cos 45° = 7.07 truncated to 7; point 0 rightmost, point 1 below it.
    trace.clear();
    Draw_Screen_Circle(100, 100, 10, 8, Screen_Blue, -1, -1);
    EXPECT_EQ(Find("pxFill").substr(0, 25), "pxFill 8 110,100 107,107 ");
}

TEST_F(ScreenDraw, RingFillsTwoCirclesAsOnePolygon)
{
    Draw_Screen_Ring(100, 100, 10, 0, 16, Screen_Blue, 1, Screen_Black);
    EXPECT_EQ(Fill_Points(), 16);
    EXPECT_EQ(Count("pxTkLn"), 16);
    trace.clear();
    Draw_Screen_Ring(200, 100, 10, 5, 16, Screen_Blue, 1, Screen_Black);
    // 2n + 2 points: the outer circle, (x + R, y), (x + r, y), the inner circle backwards.
    EXPECT_EQ(Fill_Points(), 34);
    const std::string fill = Find("pxFill");
    EXPECT_NE(fill.find(" 210,100 205,100 "), std::string::npos) << fill;
    EXPECT_EQ(fill.substr(fill.size() - 8), " 205,100");
    // The outer circle's n edges, the inner circle's n edges and the closing edge.
    EXPECT_EQ(Count("pxTkLn"), 33);
    EXPECT_EQ(Screen_At(200, 100), 0xFFFFFFu);  // the hole stays open
    EXPECT_EQ(Screen_At(200, 92), Rgb_Of(Screen_Blue));
    // Two 64-point circles: 130 points, the whole annulus filled and the hole open.
    trace.clear();
    Draw_Screen_Ring(260, 180, 30, 15, 64, Screen_Blue, -1, -1);
    EXPECT_EQ(Fill_Points(), 130);
    for (const int d : {-22, 22}) {
        EXPECT_EQ(Screen_At(260 + d, 180), Rgb_Of(Screen_Blue)) << d;
        EXPECT_EQ(Screen_At(260, 180 + d), Rgb_Of(Screen_Blue)) << d;
    }
    EXPECT_EQ(Screen_At(260, 180), 0xFFFFFFu);
    // An inner radius beyond the outer one draws the outer circle only.
    trace.clear();
    Draw_Screen_Ring(100, 100, 10, 12, 16, Screen_Blue, 1, Screen_Black);
    EXPECT_EQ(Fill_Points(), 16);
}

TEST_F(ScreenDraw, RectangleWithANegativeColourDrawsNothing)
{
    Fill_Screen_Rect(10, 10, 30, 20, -1);
    EXPECT_TRUE(trace.empty());
    Fill_Screen_Rect(10, 10, 30, 20, Screen_Green);
    EXPECT_EQ(Find("pxFill"), "pxFill 4 10,10 10,20 30,20 30,10");
    EXPECT_EQ(pxQFgc(), Screen_Red);
}

TEST_F(ScreenDraw, TextStartsAtXOrEndsThereRightAligned)
{
    struct Case { int align, size; const char* call; };
    // Right alignment: 100 - 6.5 * 3 = 80.5 -> 80; 100 - 5 * 3 = 85; 100 - 8 * 3 = 76.
    const Case cases[] = {{1, 0, "pxBTxt 80,50 80,50 \"abc\" 3 17 f4096"},
                          {1, 1, "pxBTxt 85,50 85,50 \"abc\" 3 17 f4098"},
                          {1, 2, "pxBTxt 76,50 76,50 \"abc\" 3 17 f4097"},
                          {0, 0, "pxBTxt 100,50 100,50 \"abc\" 3 17 f4096"},
                          {2, 1, "pxBTxt 100,50 100,50 \"abc\" 3 17 f4098"}};
    for (const Case& c : cases) {
        trace.clear();
        Draw_Screen_Text(100, 50, "abc", c.align, Screen_Blue, c.size);
        EXPECT_EQ(Find("pxBTxt"), c.call);
        EXPECT_EQ(pxQFgc(), Screen_Red);
    }
    // A negative colour keeps the current one; the font selection is undone.
    trace.clear();
    Draw_Screen_Text(100, 50, "abc", 0, -1, 0);
    EXPECT_EQ(Count("pxFgc " + std::to_string(Screen_Blue)), 0);
    EXPECT_EQ(Get_RFont(), 0x1000);
}

TEST_F(ScreenDraw, TextInkBeginsAtItsStart)
{
    Draw_Screen_Text(100, 50, "Hm", 0, Screen_Black, 0);
    int left = 999, bottom = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (Screen_At(x, y) != 0xFFFFFFu) left = std::min(left, x), bottom = std::max(bottom, y);
    EXPECT_GE(left, 100);
    EXPECT_LE(left, 102);
    EXPECT_LE(bottom, 50);
    EXPECT_GE(bottom, 44);
}

TEST_F(ScreenDraw, ArrowLabelOfTheWorkedCase)
{
    // L = 90: L/9 = 10, L/3 = 30. Tail 200 - 90 = 110; tip 10 beyond it at 100; base centre 30
    // back at 130 with corners 10 to each side; the label 8 further at 92.
    Draw_Screen_Arrow_Label(200, 100, 90, "F", 0.0);
    const std::vector<std::string> expected = {"pxTkLn 110,100 200,100 2", "pxTri 100,100 130,110 130,90",
                                               "pxText 92,100 92,100 \"F\" 1 0 f4096"};
    EXPECT_EQ(trace, expected);
    // Pointing down (angle -pi/2: cos 0, sin -1 snapped): the tail above the point.
    trace.clear();
    Draw_Screen_Arrow_Label(100, 100, 45, nullptr, -1.5707963267948966);
    EXPECT_EQ(trace.front(), "pxTkLn 100,55 100,100 2");
    EXPECT_EQ(trace.back(), "pxTri 100,50 95,65 105,65");
    // 30 degrees: the sine of the double nearest pi/6 lies just below 0.5, so in extended
    // precision 100 + 10 s stays below 105 and truncates to 104 (a double sum would round up to
    // 105); cos 30 = 0.866: 200 - 8.66 truncates to 191.
    trace.clear();
    Draw_Screen_Arrow_Label(200, 100, 10, nullptr, 0.5235987755982988);
    EXPECT_EQ(trace.front(), "pxTkLn 191,104 200,100 2");
}

TEST_F(ScreenDraw, MeasureLineEndsAndLabelModes)
{
    Draw_Screen_Measure_Line(100, 50, 200, 50, nullptr, 0);
    const std::string black = "pxFgc " + std::to_string(Screen_Black), white = "pxFgc " + std::to_string(Screen_White);
    const std::vector<std::string> expected = {
        black, "pxSFnt 4096", "pxTkLn 100,50 200,50 1",
        white, "pxMask 98,48 102,52 70 F8 F8 F8 70 1", black, "pxCrcl 100,50 2",
        white, "pxMask 198,48 202,52 70 F8 F8 F8 70 1", black, "pxCrcl 200,50 2"};
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(pxQFgc(), Screen_Black);  // left black
    EXPECT_EQ(Screen_At(100, 50), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(102, 50), 0u);

    struct Case { int mode; const char* text; };
    // 4 characters: (100 + 200)/2 - 3*4 = 138 at y1 - 2; mode 1 at x1 + 4, mid + 3; mode 2 mid + 2.
    const Case cases[] = {{0, "pxText 138,48 138,48 \"1200\" 4 0 f4096"},
                          {1, "pxText 104,63 104,63 \"1200\" 4 0 f4096"},
                          {2, "pxText 152,62 152,62 \"1200\" 4 0 f4096"},
                          {3, ""}};
    for (const Case& c : cases) {
        trace.clear();
        Draw_Screen_Measure_Line(100, 50, 200, 70, "1200", c.mode);
        EXPECT_EQ(Find("pxText"), c.text) << c.mode;
    }
}

TEST_F(ScreenDraw, LightnessOfAPackedColour)
{
    // Pure red (red in the low byte): HSL lightness 0.5, saturation 1. +20 %: l = 0.6,
    // v = l + s - l s = 1, m = 2 l - v = 0.2 -> (255, 51, 51). -20 %: l = 0.4, v = l (1 + s) = 0.8,
    // m = 0 -> (204, 0, 0). Blue in the high byte darkens to (0, 0, 204).
    EXPECT_EQ(Rgb_Of(Lighten_Screen_Colour(0x0000FF, 20)), Rgb(255, 51, 51));
    EXPECT_EQ(Rgb_Of(Darken_Screen_Colour(0x0000FF, 20)), Rgb(204, 0, 0));
    EXPECT_EQ(Rgb_Of(Darken_Screen_Colour(0xFF0000, 20)), Rgb(0, 0, 204));
    // Grey 128: l = 0.502; +100 % exceeds white and is held at it.
    EXPECT_EQ(Rgb_Of(Lighten_Screen_Colour(0x808080, 100)), Rgb(255, 255, 255));
}

TEST_F(ScreenDraw, ArrowHeadAndForceArrow)
{
    // Angle 0: base centre 15 to the right of the tip, corners 5 above and below.
    Draw_Screen_Arrow_Head(50, 50, 0, 0.0);
    EXPECT_EQ(trace.back(), "pxTri 50,50 65,55 65,45");
    // Angle pi: one half turn brings it to 0 and reverses the head.
    Draw_Screen_Arrow_Head(50, 50, 0, 3.141592653589793);
    EXPECT_EQ(trace.back(), "pxTri 50,50 35,55 35,45");

    // Length 100 about (100, 100): shaft 50..150; flag clear: tip 5 beyond the second end.
    trace.clear();
    Draw_Screen_Force_Arrow(100, 100, 100, 0, "F", 0.0);
    EXPECT_EQ(trace[0], "pxTkLn 50,100 150,100 2");
    EXPECT_EQ(trace[1], "pxTri 155,100 140,105 140,95");
    EXPECT_EQ(trace[2], "pxText 157,100 157,100 \"F\" 1 0 f4096");
    // Flag set: tip 5 beyond the first end, the text ending 8 pixels a character before it.
    trace.clear();
    Draw_Screen_Force_Arrow(100, 100, 100, 1, "F", 0.0);
    EXPECT_EQ(trace[1], "pxTri 45,100 60,95 60,105");
    EXPECT_EQ(trace[2], "pxText 37,100 37,100 \"F\" 1 0 f4096");
}

TEST_F(ScreenDraw, FilletAndArcSegment)
{
    // Orientation 0, r = 16 at (50, 50): centre (66, 34), the arc from (66, 50) to (50, 34).
    Draw_Screen_Fillet(50, 50, 16, 0, Screen_Grey, 1);
    const std::string fill = Find("pxFill");
    EXPECT_EQ(fill.substr(0, 22), "pxFill 10 50,50 66,50 ");
    EXPECT_EQ(fill.substr(fill.size() - 6), " 50,34");
    EXPECT_EQ(Count("pxTkLn"), 10);  // two legs and eight arc segments
    EXPECT_EQ(pxQFgc(), Screen_Red);
    trace.clear();
    Draw_Screen_Fillet(50, 50, 16, 4, Screen_Grey, 1);
    EXPECT_TRUE(trace.empty());

    // 0..90 degrees: i0 = 0, i1 = trunc(90.001 / 11.25 + 1) = 9: nine points from (x - r, y) to
    // (x, y + r).
    trace.clear();
    Draw_Screen_Arc_Segment(100, 100, 20, 0.0, 90.0, Screen_Grey, 1);
    const std::string arc = Find("pxFill");
    EXPECT_EQ(arc.substr(0, 16), "pxFill 9 80,100 ");
    EXPECT_EQ(arc.substr(arc.size() - 8), " 100,120");
    EXPECT_EQ(Count("pxTkLn"), 8);
    trace.clear();
    Draw_Screen_Arc_Segment(100, 100, 20, 0.0, 0.0005, Screen_Grey, 1);
    EXPECT_TRUE(trace.empty());
}

TEST_F(ScreenDraw, MomentArrowHasItsHeadAtTheChosenEnd)
{
    // Angle 0: chord from (100, 80) to (100, 120), bulging to the right.
    Draw_Screen_Moment_Arrow(100, 100, 40, 1, "M", 0.0);
    EXPECT_EQ(Count("pxLine"), 72);
    const std::string head = Find("pxTri");
    EXPECT_EQ(head.substr(0, 14), "pxTri 100,120 ");
    EXPECT_EQ(Find("pxBTxt"), "pxBTxt 100,120 100,120 \"M\" 1 18 f4096");
    trace.clear();
    Draw_Screen_Moment_Arrow(100, 100, 40, 0, nullptr, 0.0);
    EXPECT_EQ(Find("pxTri").substr(0, 13), "pxTri 100,80 ");
}

} // namespace

namespace {

TEST_F(ScreenDraw, GoldenPrimitives)
{
    Set_Px_Trace(nullptr);
    Reset_Screen(420, 240);
    pxFgc(Screen_Black);
    int xs[5] = {20, 80, 90, 50, 15}, ys[5] = {20, 15, 60, 80, 50};
    Draw_Screen_Filled_Polygon(5, xs, ys, Screen_Pale_Orange, 2, Screen_Brown);
    Draw_Screen_Circle(140, 50, 30, 32, Screen_Light_Blue, 1, Screen_Blue);
    Draw_Screen_Ring(220, 50, 30, 18, 32, Screen_Pale_Green, 1, Screen_Green);
    Fill_Screen_Rect(270, 20, 330, 80, Screen_Light_Red);
    Draw_Screen_Text(400, 30, "rechts", 1, Screen_Blue, 0);
    Draw_Screen_Text(340, 50, "klein", 0, Screen_Black, 1);
    Draw_Screen_Text(340, 75, "groß", 0, Screen_Red, 2);
    pxFgc(Screen_Green);
    Draw_Screen_Arrow_Label(110, 160, 60, "y", 0.0);
    Draw_Screen_Arrow_Label(110, 160, 60, "z", 1.5707963267948966);
    Draw_Screen_Measure_Line(150, 130, 300, 130, "1500", 0);
    Draw_Screen_Measure_Line(330, 110, 330, 200, "900", 1);
    pxFgc(Screen_Red);
    Draw_Screen_Force_Arrow(200, 190, 80, 0, "F", 0.0);
    Draw_Screen_Moment_Arrow(60, 200, 50, 1, "M", 0.0);
    Draw_Screen_Fillet(380, 200, 20, 1, Screen_Grey, 1);
    Draw_Screen_Arc_Segment(380, 140, 25, 0.0, 180.0, Screen_Pale_Blue, 1);
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "screen_primitives"));
}

} // namespace
