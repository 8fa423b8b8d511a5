// Sketch primitives: polygons, weld triangles, weld labels, point rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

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

// The text stands on the reference line beside the knee: from it on toward larger x (225, starts
// at the knee), ending at it toward smaller x (201), never hanging under the leader.
TEST(Sketch_Weld_Label, TextStandsOnItsReferenceLine)
{
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(-100, 100, 100, -100);
    struct Case {
        int direction;
        const char* text;
    };
    for (const Case c : {Case{0, " 9 1.000000 -1.000000 1.000000 -1.000000 225 "},
                         Case{1, " 9 -1.000000 -1.000000 -1.000000 -1.000000 201 "},
                         Case{2, " 9 -1.000000 3.000000 -1.000000 3.000000 201 "},
                         Case{3, " 9 1.000000 3.000000 1.000000 3.000000 225 "}}) {
        cap.Skip();
        Draw_Sketch_Weld_Label(0, 0, 5, c.direction, 10, -1, 1, 0);
        EXPECT_NE(std::string::npos, cap.Bytes().find(c.text)) << c.direction << cap.Bytes();
    }
    // A leader reaching 3 times as far across and twice as far up: knee (3, -2) for direction 0.
    cap.Skip();
    Draw_Sketch_Weld_Label_Reach(0, 0, 5, 0, 10, 3, 2, false, -1, 1, 0);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 1  0.000000 0.000000 3.000000 -2.000000")) << cap.Bytes();
}

TEST(Sketch_Primitives, NothingWrittenWithoutStream)
{
    // A window is open on the capture file, but the stream is closed: the primitives write
    // neither into that file nor to the standard streams.
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(-100, 100, 100, -100);
    GR_Stream = nullptr;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    Draw_Sketch_Polygon(3, xs, ys, 1, 34, 1, 0);
    Draw_Sketch_Weld_Label_Double(0, 0, 5, 1, 10, 2, 1, 0);
    Draw_Sketch_Radius_Label(0, 0, 8, 2, 10, 0, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    GR_Stream = cap.stream;
    EXPECT_EQ(cap.Bytes(), "");
    // The same calls with the stream open write their elements: the check above can fail.
    Draw_Sketch_Polygon(3, xs, ys, 1, 34, 1, 0);
    EXPECT_NE(cap.Bytes(), "");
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

namespace {

std::string Polygon(std::initializer_list<double> xy)
{
    std::string s = " 18 " + std::to_string(xy.size() / 2);
    char buf[40];
    for (double v : xy) {
        std::snprintf(buf, sizeof buf, " %f", v);
        s += buf;
    }
    return s + " \n";
}

}  // namespace

TEST(Sketch_Bolt_Rotated, HeadNutAndShankEndAlongTheAxis)
{
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(0, 100, 200, 0);
    // Axis at y = 50, head-side face x = 100, clamp 30: shank radius 8, head 30 wide and
    // 1.2 x 10 long, nut 13 high, washers 3 (head) and 0.05 (nut, drawn: any positive thickness).
    Draw_Sketch_Bolt_Rotated(100, 50, 30, 8, 15, 10, 13, 3, 0.05, 14, 0, 10, 64, 0);
    const std::string b = cap.Bytes();
    // Shank from the head washer's face (103) to the nut washer's face (100 - 30 - 0.05).
    EXPECT_NE(std::string::npos, b.find(Polygon({103, 42, 69.95, 42, 69.95, 58, 103, 58}))) << b;
    // Head washer 100..103 and nut washer 70..69.95, 28 wide, filled brown.
    EXPECT_NE(std::string::npos, b.find(Polygon({100, 36, 100, 64, 103, 64, 103, 36}))) << b;
    EXPECT_NE(std::string::npos, b.find(Polygon({70, 36, 70, 64, 69.95, 64, 69.95, 36}))) << b;
    // Head: inset trunc(30 / 12) = 2, straight 8 and far chamfer 4 beyond 103.
    EXPECT_NE(std::string::npos,
              b.find(Polygon({103, 35, 111, 35, 115, 37, 115, 63, 111, 65, 103, 65, 103, 63, 103, 37})))
        << b;
    // Nut 69.95 .. 56.95: straight 0.7 x 13, chamfers 1.95 at both ends, inset 30 / 12.
    EXPECT_NE(std::string::npos, b.find(Polygon({68, 65, 58.9, 65, 56.95, 62.5, 56.95, 37.5, 58.9, 35, 68, 35, 69.95,
                                                 37.5, 69.95, 62.5})))
        << b;
    // Shank end beyond the nut: 6.5 long plus the chamfer 0.15 x 16.
    EXPECT_NE(std::string::npos, b.find(Polygon({56.95, 42, 50.45, 42, 48.05, 44.4, 48.05, 55.6, 50.45, 58, 56.95, 58})))
        << b;
    EXPECT_EQ(6, Count_Lines_Starting(b, " 18 "));  // shank, two washers, head, shank end, nut
}

TEST(Sketch_Bolt_Rotated, QuarterTurnPutsTheHeadAboveAndNoWasherOfZeroThickness)
{
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(0, 100, 200, 0);
    Draw_Sketch_Bolt_Rotated(100, 50, 30, 8, 15, 10, 13, 3, 0, 14, M_PI / 2, 10, 64, 0);
    const std::string b = cap.Bytes();
    // A positive quarter turn takes +x to -y: the head bears at (100, 47) and ends at y = 35.
    EXPECT_NE(std::string::npos,
              b.find(Polygon({85, 47, 85, 39, 87, 35, 113, 35, 115, 39, 115, 47, 113, 47, 87, 47})))
        << b;
    EXPECT_EQ(5, Count_Lines_Starting(b, " 18 "));  // no nut-side washer of thickness 0
}

TEST(Sketch_Slot_Hole, StadiumPointsTurnedAndTooSmall)
{
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(0, 100, 200, 0);
    Draw_Sketch_Slot_Hole(50, 20, 10, 30, 0, -1, 0, 2, 0);
    std::string b = cap.Bytes();
    // Radius 5, centres 10 either side: right arc from (60, 15) over (65, 20) to (60, 25), left
    // arc back from (40, 25) over (35, 20) to (40, 15).
    EXPECT_EQ(0, Count_Lines_Starting(b, " 18 "));
    EXPECT_EQ(18, Count_Lines_Starting(b, " 1 ")) << b;
    EXPECT_NE(std::string::npos, b.find("60.000000 15.000000")) << b;
    EXPECT_NE(std::string::npos, b.find("65.000000 20.000000")) << b;
    EXPECT_NE(std::string::npos, b.find("35.000000 20.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 4 2\n")) << b;
    cap.Skip();
    // 90 degrees: the slot stands upright, y from 5 to 35.
    Draw_Sketch_Slot_Hole(50, 20, 10, 30, 90, 5, 34, 1, 0);
    b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 18 18 45.000000 10.000000")) << b;
    EXPECT_NE(std::string::npos, b.find("50.000000 5.000000")) << b;
    EXPECT_NE(std::string::npos, b.find("50.000000 35.000000")) << b;
    cap.Skip();
    Draw_Sketch_Slot_Hole(50, 20, 0.09, 30, 0, 5, 34, 1, 0);
    Draw_Sketch_Slot_Hole(50, 20, 10, 9.98, 0, 5, 34, 1, 0);
    EXPECT_EQ("", cap.Bytes());
    // l = w: a closed round outline of 18 points.
    Draw_Sketch_Slot_Hole(0, 0, 10, 10, 0, 5, 34, 1, 0);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 18 18 0.000000 -5.000000")) << cap.Bytes();
}

// Right-angled corner welds of welded hollow sections: the right angle at P1, away from the
// given point, legs a across and b along; a half turn of quadrant 0 gives quadrant 2's points.
TEST(Sketch_Corner_Triangle, QuadrantsAndTurning)
{
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(0, 100, 200, 0);
    struct Case {
        int quadrant;
        double angle;
        std::string points;
    };
    // P0 = (10, 20), a = 3, b = 4.
    const Case cases[] = {{0, 0, Polygon({10, 20, 7, 20, 7, 24})},   {1, 0, Polygon({10, 20, 13, 20, 13, 24})},
                          {2, 0, Polygon({10, 20, 13, 20, 13, 16})}, {3, 0, Polygon({10, 20, 7, 20, 7, 16})},
                          {7, 0, Polygon({10, 20, 7, 20, 7, 16})},   {0, M_PI, Polygon({10, 20, 13, 20, 13, 16})}};
    for (const Case& c : cases) {
        cap.Skip();
        Draw_Sketch_Corner_Triangle(c.quadrant, 2, 0, 10, 20, 3, 4, c.angle);
        const std::string b = cap.Bytes();
        EXPECT_NE(std::string::npos, b.find(" 20  64\n")) << b;
        EXPECT_NE(std::string::npos, b.find(c.points)) << c.quadrant << " " << c.angle << "\n" << b;
        EXPECT_EQ(3, Count_Lines_Starting(b, " 4 1")) << b;  // three edges of width code 1
    }
}

// A rectangle turned about its centre, and a band offset by the fixed vector (w/2, h/2).
TEST(Sketch_Rect_Rotated, CornersTurnedAboutTheCentreAndNoWidthLine)
{
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(0, 100, 200, 0);
    // 4 x 2 about (10, 10): (12, 11), (12, 9), (8, 9), (8, 11); a quarter turn takes (+2, +1)
    // from the centre to (+1, -2).
    Draw_Sketch_Rect_Rotated(10, 10, 4, 2, 0, 5, 34, 1, 0);
    std::string b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(Polygon({12, 11, 12, 9, 8, 9, 8, 11}))) << b;
    EXPECT_EQ(4, Count_Lines_Starting(b, " 1 ")) << b;
    EXPECT_EQ(0, Count_Lines_Starting(b, " 4 ")) << b;
    cap.Skip();
    Draw_Sketch_Rect_Rotated(10, 10, 4, 2, M_PI / 2, 5, 34, 1, 0);
    EXPECT_NE(std::string::npos, cap.Bytes().find(Polygon({11, 8, 9, 8, 9, 12, 11, 12}))) << cap.Bytes();
    // A negative outline slot leaves only the filling.
    cap.Skip();
    Draw_Sketch_Rect_Rotated(10, 10, 4, 2, 0, 5, 34, 1, -1);
    EXPECT_EQ(0, Count_Lines_Starting(cap.Bytes(), " 1 ")) << cap.Bytes();
    // A vertical band 4 thick from (0, 0) to (0, 10).
    cap.Skip();
    Draw_Sketch_Thick_Segment(0, 0, 0, 10, 4, 0, 5, 34, 1, 0);
    EXPECT_NE(std::string::npos, cap.Bytes().find(Polygon({-2, 0, -2, 10, 2, 10, 2, 0}))) << cap.Bytes();
}

// The double weld label: the knee of directions 0 and 1 lowered to 3u, the symbol on both sides
// of the reference line; the radius label is only its text at the weld label's knee.
TEST(Sketch_Weld_Label, DoubleSymbolAndRadiusText)
{
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(-100, 100, 100, -100);
    // u = 1, a = 5: knee (1, -3), line to 6; triangles (6, -3), (4, -5), (4, -3) and
    // (6, -3), (4, -5), (4, -1).
    Draw_Sketch_Weld_Label_Double(0, 0, 5, 0, 10, 2, 1, 0);
    std::string b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 1  0.000000 0.000000 1.000000 -3.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 1  1.000000 -3.000000 6.000000 -3.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(Polygon({6, -3, 4, -5, 4, -3}))) << b;
    EXPECT_NE(std::string::npos, b.find(Polygon({6, -3, 4, -5, 4, -1}))) << b;
    // Direction 2 keeps the knee of the single label, (-1, 3), the line running to -6.
    cap.Skip();
    Draw_Sketch_Weld_Label_Double(0, 0, 5, 2, 10, 2, 1, 0);
    b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 1  -1.000000 3.000000 -6.000000 3.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(Polygon({-6, 3, -4, 1, -4, 5}))) << b;
    // Radius 8 in direction 3: "r8" at the knee (1, 3), nothing else; r below 0.001 nothing.
    cap.Skip();
    Draw_Sketch_Radius_Label(0, 0, 8, 3, 10, 1, 1, 1);
    b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 9 1.000000 3.000000 1.000000 3.000000 225 \xAE" "r8\xAF")) << b;
    EXPECT_EQ(0, Count_Lines_Starting(b, " 1 ")) << b;
    EXPECT_EQ(0, Count_Lines_Starting(b, " 18")) << b;
    cap.Skip();
    Draw_Sketch_Radius_Label(0, 0, 0.0005, 3, 10, 1, 1, 1);
    EXPECT_EQ("", cap.Bytes());
}

// The side view through the package, vertical (orientations 1 and 3): head 0.8 g straight with a
// 0.2 g chamfer away from the washer, nut 0.7 h with 0.15 h chamfers, shank end 0.5 h beyond the
// nut plus 0.15 times the shank diameter. Axis x = 50, faces y = 100 and 130, shank radius 8,
// head and nut 30 wide (inset 2.5), g = h = 10, washers 3 thick and 28 wide.
TEST(Sketch_Bolt_Side, HeadNutAndShankEndInBothVerticalOrientations)
{
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(0, 200, 200, 0);
    struct Case {
        int orientation;
        std::string head, nut, end, head_washer, nut_washer;
    };
    const Case cases[] = {
        // Head on top, resting on the washer at 97 and reaching up to 87; nut from the washer
        // at 133 to 143, the end from 143 down to 148 and its tip at 150.4.
        {1, Polygon({35, 97, 35, 89, 37.5, 87, 62.5, 87, 65, 89, 65, 97, 62.5, 97, 37.5, 97}),
         Polygon({35, 141.5, 35, 134.5, 37.5, 133, 62.5, 133, 65, 134.5, 65, 141.5, 62.5, 143, 37.5, 143}),
         Polygon({42, 143, 42, 148, 44.4, 150.4, 55.6, 150.4, 58, 148, 58, 143}),
         Polygon({36, 100, 36, 97, 64, 97, 64, 100}), Polygon({36, 130, 36, 133, 64, 133, 64, 130})},
        // Head below, from its washer at 133 down to 143 with the chamfer at 143; nut from 97 up
        // to 87, the end from 87 up to 82 and its tip at 79.6.
        {3, Polygon({35, 141, 35, 133, 37.5, 133, 62.5, 133, 65, 133, 65, 141, 62.5, 143, 37.5, 143}),
         Polygon({35, 95.5, 35, 88.5, 37.5, 87, 62.5, 87, 65, 88.5, 65, 95.5, 62.5, 97, 37.5, 97}),
         Polygon({42, 87, 42, 82, 44.4, 79.6, 55.6, 79.6, 58, 82, 58, 87}),
         Polygon({36, 130, 36, 133, 64, 133, 64, 130}), Polygon({36, 100, 36, 97, 64, 97, 64, 100})}};
    for (const Case& c : cases) {
        cap.Skip();
        Draw_Sketch_Bolt_Side(50, 100, 50, 130, 8, 15, 10, 10, 3, 3, 14, c.orientation, 10, 34, 0);
        const std::string b = cap.Bytes();
        EXPECT_NE(std::string::npos, b.find(c.head)) << c.orientation << "\n" << b;
        EXPECT_NE(std::string::npos, b.find(c.nut)) << c.orientation << "\n" << b;
        EXPECT_NE(std::string::npos, b.find(c.end)) << c.orientation << "\n" << b;
        EXPECT_NE(std::string::npos, b.find(c.head_washer)) << c.orientation << "\n" << b;
        EXPECT_NE(std::string::npos, b.find(c.nut_washer)) << c.orientation << "\n" << b;
    }
    // Washers of 0.05 are left out: only head, shank end and nut are polygons.
    cap.Skip();
    Draw_Sketch_Bolt_Side(50, 100, 50, 130, 8, 15, 10, 10, 0.05, 0.05, 14, 1, 10, 34, 0);
    EXPECT_EQ(3, Count_Lines_Starting(cap.Bytes(), " 18 ")) << cap.Bytes();
    // Orientation 4: the element with its colour and fill pattern, nothing drawn.
    cap.Skip();
    Draw_Sketch_Bolt_Side(50, 100, 50, 130, 8, 15, 10, 10, 3, 3, 14, 4, 10, 34, 0);
    EXPECT_EQ(0, Count_Lines_Starting(cap.Bytes(), " 18 ")) << cap.Bytes();
    EXPECT_EQ(0, Count_Lines_Starting(cap.Bytes(), " 24 ")) << cap.Bytes();
}
