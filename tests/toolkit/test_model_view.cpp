// Model-view drawing: the transform and its pixel rounding, and what each primitive sets on a
// blank screen (line widths and styles, dots, bars, circles, arrows, polygons, erasing).
#include "toolkit/model_view.h"

#include "base/basic_tools.h"
#include "gui/px.h"

#include <gtest/gtest.h>

#include "support/screen_pixels.h"

#include <climits>
#include <cmath>

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;

bool Ink(int x, int y) { return Screen_At(x, y) != WHITE; }

int Ink_Count(void)
{
    int n = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            n += Ink(x, y);
    return n;
}

class ModelView : public testing::Test {
protected:
    void SetUp() override
    {
        Reset_Screen(200, 200);
        pxFgc(BLACK_CI);
        Set_Model_View_Transform(0, 0, 0, 1, 1);  // model = pixels
        Set_Model_View_Line_Width(1);
        Set_Model_View_Line_Style(0);
    }
    void TearDown() override
    {
        Set_Model_View_Transform(0, 0, 0, 1, 1);
        Set_Model_View_Line_Width(1);
        Set_Model_View_Line_Style(0);
        Reset_Screen(1280, 1024);
    }
};

TEST(ModelViewTransform, RoundToPixelGoesHalfAwayFromZero)
{
    const struct { double v; int pixel; } cases[] = {
        {2.5, 3}, {-2.5, -3}, {2.4999, 2}, {-0.4, 0}, {0.0, 0}, {7.0, 7}, {-7.5000001, -8},
        {1e300, INT_MAX}, {-1e300, INT_MIN}, {NAN, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Round_To_Pixel(c.v), c.pixel) << c.v;
}

// Origin (1, 2), φ = 90°, sx = 10, sy = −20: c = 0, s = 1, so X = 10·(y − 2) and Y = −20·(−(x − 1)).
// (4, 7): X = 10·5 = 50, Y = 20·3 = 60. The inverse gives (4, 7) back.
TEST(ModelViewTransform, PointsBothWays)
{
    Set_Model_View_Transform(1, 2, M_PI / 2, 10, -20);
    EXPECT_EQ(Get_Model_View_Scale_X(), 10.0);
    EXPECT_EQ(Get_Model_View_Scale_Y(), -20.0);
    double x = 4, y = 7;
    Model_To_Screen_Point(&x, &y);
    EXPECT_NEAR(x, 50.0, 1e-12);
    EXPECT_NEAR(y, 60.0, 1e-12);
    Screen_To_Model_Point(&x, &y);
    EXPECT_NEAR(x, 4.0, 1e-12);
    EXPECT_NEAR(y, 7.0, 1e-12);
    // One coordinate alone is only scaled, without the origin.
    double only = 3;
    Model_To_Screen_Point(nullptr, &only);
    EXPECT_EQ(only, -60.0);
    only = 3;
    Model_To_Screen_Point(&only, nullptr);
    EXPECT_EQ(only, 30.0);
    Model_To_Screen_Point(nullptr, nullptr);
    // Segment (0,0)–(3,4) turned by 90°: Δ = (−3, −4), screen (10·(−4), −20·3): length √(1600 + 3600).
    EXPECT_NEAR(Calc_Model_View_Screen_Distance(0, 0, 3, 4), std::sqrt(5200.0), 1e-9);
    Set_Model_View_Transform(0, 0, 0, 1, 1);
}

TEST_F(ModelView, LineWidthsAndStyles)
{
    Set_Model_View_Line_Width(0);
    Draw_View_Line(10, 10, 150, 10);
    Draw_View_Rect(20, 20, 60, 60);
    Draw_View_Circle(100, 100, 30);
    const double xs[] = {10, 50, 30}, ys[] = {150, 150, 190};
    Draw_View_Polygon(3, xs, ys);
    Draw_View_Arrow(10, 100, 80, 100, 10, 8, 0);
    EXPECT_EQ(Ink_Count(), 0);

    // Width 1 with a dashed style: one line, whatever the style.
    Set_Model_View_Line_Width(1);
    Set_Model_View_Line_Style(3);
    EXPECT_EQ(Get_Model_View_Line_Style(), 3);
    Draw_View_Line(10, 30, 150, 30);
    EXPECT_TRUE(Ink(10, 30));
    EXPECT_FALSE(Ink(10, 29));
    EXPECT_FALSE(Ink(10, 31));

    // Width 4: one thick line, even with the dashed style: solid over its whole length.
    Set_Model_View_Line_Width(4);
    Draw_View_Line(10, 60, 150, 60);
    for (int x = 12; x <= 148; ++x)
        ASSERT_TRUE(Ink(x, 60)) << x;
    EXPECT_TRUE(Ink(80, 59) && Ink(80, 61));
}

// A dashed line of width 2 from (100, 100) to (40, 110): X2 − X1 = −60 is not above Y2 − Y1 = 10,
// so the copies are offset along X (k = 1 and 0): (101, 100) is set, (100, 101) is not. Going the
// other way, (40, 110) to (100, 100): 60 > −10, offset along Y: (40, 111) set, (41, 110) not.
TEST_F(ModelView, PatternedThickLinesCompareTheSignedDifferences)
{
    Set_Model_View_Line_Style(3);
    Set_Model_View_Line_Width(2);
    Draw_View_Line(100, 100, 40, 110);
    EXPECT_TRUE(Ink(100, 100));
    EXPECT_TRUE(Ink(101, 100));
    EXPECT_FALSE(Ink(100, 101));
    EXPECT_FALSE(Ink(102, 100));

    Reset_Screen(200, 200);
    pxFgc(BLACK_CI);
    Draw_View_Line(40, 110, 100, 100);
    EXPECT_TRUE(Ink(40, 110));
    EXPECT_TRUE(Ink(40, 111));
    EXPECT_FALSE(Ink(39, 110));

    // Width 3: copies at k = 1, 0, −1 (a horizontal line: along Y).
    Reset_Screen(200, 200);
    pxFgc(BLACK_CI);
    Set_Model_View_Line_Width(3);
    Draw_View_Line(20, 50, 180, 50);
    EXPECT_TRUE(Ink(20, 49) && Ink(20, 50) && Ink(20, 51));
    EXPECT_FALSE(Ink(20, 48) || Ink(20, 52));

    // A negative width with a patterned style draws nothing.
    Reset_Screen(200, 200);
    pxFgc(BLACK_CI);
    Set_Model_View_Line_Width(-2);
    Draw_View_Line(20, 50, 180, 50);
    EXPECT_EQ(Ink_Count(), 0);
}

// Dots: r = Round_To_Pixel(w/2); r ≤ 1 sets the pixel of the cut (not rounded) position,
// r = 2 (width 3) fills the 72-gon of radius 2.
TEST_F(ModelView, Dots)
{
    for (int w : {0, 1, 2}) {
        Reset_Screen(200, 200);
        pxFgc(BLACK_CI);
        Set_Model_View_Line_Width(w);
        Draw_View_Dot(10.7, 20.7);
        EXPECT_TRUE(Ink(10, 20)) << w;
        EXPECT_EQ(Ink_Count(), 1) << w;
    }
    Reset_Screen(200, 200);
    pxFgc(BLACK_CI);
    Set_Model_View_Line_Width(3);
    Draw_View_Dot(50, 50);
    EXPECT_TRUE(Ink(52, 50) && Ink(48, 50) && Ink(50, 52) && Ink(50, 48) && Ink(50, 50));
    EXPECT_FALSE(Ink(53, 50) || Ink(47, 50) || Ink(50, 53));
}

// A bar from (50, 20) to (50, 80) (dx = 0: vertical) of width 10 reaches from x 45 to 55; a bar
// from (20, 150) to (180, 150) of width 10 from y 145 to 155.
TEST_F(ModelView, BarsLieAcrossTheirSegment)
{
    const int before = Get_Alloc_Count();
    Fill_View_Bar(50, 20, 50, 80, 10, nullptr);
    EXPECT_TRUE(Ink(45, 50) && Ink(55, 50) && Ink(50, 20) && Ink(50, 80));
    EXPECT_FALSE(Ink(44, 50) || Ink(56, 50) || Ink(50, 19) || Ink(50, 81));
    Fill_View_Bar(20, 150, 180, 150, 10, nullptr);
    EXPECT_TRUE(Ink(100, 145) && Ink(100, 155));
    EXPECT_FALSE(Ink(100, 144) || Ink(100, 156));
    EXPECT_EQ(Get_Alloc_Count(), before);  // the pixel arrays are given back
}

// The user patterns leave gaps in a fill (stripes: one column in four); a patterned bar ends with
// plain fills again (pxSFA(0)).
TEST_F(ModelView, FillPatterns)
{
    Set_Stripe_Fill_Pattern();
    Fill_View_Rect(20, 10, 60, 20);
    int gaps = 0;
    for (int x = 20; x <= 60; ++x)
        gaps += !Ink(x, 15);
    EXPECT_GT(gaps, 25);
    EXPECT_LT(gaps, 35);
    pxSFA(0);
    Set_Dot_Fill_Pattern();  // every other row empty
    Fill_View_Rect(20, 30, 60, 40);
    int empty_rows = 0;
    for (int y = 30; y <= 40; ++y)
        empty_rows += !Ink(40, y) && !Ink(41, y);
    EXPECT_GE(empty_rows, 5);
    pxSFA(0);
    static const int stripes[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                    0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111};
    Fill_View_Bar(100, 60, 100, 100, 40, stripes);  // x 80 … 120
    gaps = 0;
    for (int x = 82; x <= 118; ++x)
        gaps += !Ink(x, 80);
    EXPECT_GT(gaps, 20);
    Fill_View_Rect(20, 120, 60, 160);
    for (int x = 20; x <= 60; ++x)
        ASSERT_TRUE(Ink(x, 140)) << x;
}

TEST_F(ModelView, RectanglesAndErasing)
{
    Draw_View_Rect_Centred(100, 100, 40, 20);  // x 80 … 120, y 90 … 110
    EXPECT_TRUE(Ink(80, 100) && Ink(120, 100) && Ink(100, 90) && Ink(100, 110));
    EXPECT_FALSE(Ink(100, 100) || Ink(79, 100) || Ink(121, 100));
    Fill_View_Rect_Centred(30, 30, 20, 10);  // x 20 … 40, y 25 … 35
    EXPECT_TRUE(Ink(20, 25) && Ink(40, 35) && Ink(30, 30));
    EXPECT_FALSE(Ink(19, 30) || Ink(41, 30) || Ink(30, 24) || Ink(30, 36));
    pxFgc(5);
    Erase_View_Rect(25, 28, 35, 32);
    EXPECT_EQ(Screen_At(30, 30), Rgb_Of(-1));
    EXPECT_EQ(pxQFgc(), 5);  // the caller's colour again
}

// Circle r = 30 about (100, 100) with sx = 2, sy = 1: an ellipse 60 wide and 30 high.
TEST_F(ModelView, CirclesFollowTheScales)
{
    Set_Model_View_Transform(0, 0, 0, 2, 1);
    Draw_View_Circle(50, 100, 30);
    EXPECT_TRUE(Ink(160, 100) && Ink(40, 100) && Ink(100, 130) && Ink(100, 70));
    EXPECT_FALSE(Ink(100, 100) || Ink(161, 100) || Ink(100, 131));
    Reset_Screen(200, 200);
    pxFgc(BLACK_CI);
    const int before = Get_Alloc_Count();
    Fill_View_Circle(50, 100, 30);
    EXPECT_TRUE(Ink(100, 100) && Ink(159, 100) && Ink(100, 129));
    EXPECT_FALSE(Ink(161, 100) || Ink(100, 131));
    EXPECT_EQ(Get_Alloc_Count(), before);
}

// Arrow (20, 50) → (60, 50), 40 long. A head of L = 100, W = 200 becomes 40 long and 40 wide:
// the triangle (60, 50), (20, 30), (20, 70). L = 10, W = 8: (60, 50), (50, 46), (50, 54).
TEST_F(ModelView, ArrowHeads)
{
    Draw_View_Arrow(20, 50, 60, 50, 100, 200, 1);
    EXPECT_TRUE(Ink(22, 33) && Ink(22, 67) && Ink(59, 50));
    EXPECT_FALSE(Ink(22, 28) || Ink(63, 50));  // the outline's mitre passes the tip by a pixel

    Reset_Screen(200, 200);
    pxFgc(BLACK_CI);
    Draw_View_Arrow(20, 50, 60, 50, 10, 8, 1);
    EXPECT_TRUE(Ink(55, 49) && Ink(51, 46) && Ink(51, 54));
    EXPECT_FALSE(Ink(40, 47) || Ink(49, 46));

    Reset_Screen(200, 200);
    pxFgc(BLACK_CI);
    Draw_View_Arrow(20, 50, 60, 50, 10, 8, 0);  // only the two sides of the head
    EXPECT_TRUE(Ink(50, 46) && Ink(50, 54) && Ink(30, 50));
    EXPECT_FALSE(Ink(55, 49) || Ink(51, 50 - 3));
}

TEST_F(ModelView, PolygonsOfNoCornersDrawNothing)
{
    const double xs[] = {10, 50}, ys[] = {10, 10};
    const int before = Get_Alloc_Count();
    Draw_View_Polygon(0, xs, ys);
    Draw_View_Polygon(-1, xs, ys);
    Fill_View_Polygon(0, xs, ys);
    Fill_View_Polygon(-4, xs, ys);
    EXPECT_EQ(Ink_Count(), 0);
    EXPECT_EQ(Get_Alloc_Count(), before);
    // An L filled and outlined: the inner corner's cell stays empty.
    const double lx[] = {20, 100, 100, 40, 40, 20}, ly[] = {20, 20, 40, 40, 100, 100};
    Fill_View_Polygon(6, lx, ly);
    EXPECT_TRUE(Ink(30, 90) && Ink(90, 30));
    EXPECT_FALSE(Ink(70, 70));
    Reset_Screen(200, 200);
    pxFgc(BLACK_CI);
    Draw_View_Polygon(6, lx, ly);
    EXPECT_TRUE(Ink(30, 100) && Ink(20, 60) && Ink(40, 70));  // the closing side (20,100)–(20,20) too
    EXPECT_FALSE(Ink(30, 90));
}

// Axes from (0, 0) about the origin (100, 100), angle 0, s = 2: 60 long (lx = ly = 120), heads 5.
TEST_F(ModelView, Axes)
{
    Draw_View_Axes(100, 100, "x", "y", 120, 120, 0, 2);
    EXPECT_TRUE(Ink(130, 100) && Ink(159, 100) && Ink(100, 130) && Ink(100, 159));
    EXPECT_FALSE(Ink(162, 100) || Ink(100, 162));
    // The labels: y beside the tip of the y arrow, x below the x arrow's tip (model y − 3).
    int near_y = 0, near_x = 0;
    for (int y = 150; y <= 165; ++y)
        for (int x = 103; x <= 115; ++x)
            near_y += Ink(x, y);
    for (int y = 86; y <= 97; ++y)
        for (int x = 160; x <= 170; ++x)
            near_x += Ink(x, y);
    EXPECT_GT(near_y, 5);
    EXPECT_GT(near_x, 5);
}

} // namespace
