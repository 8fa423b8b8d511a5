// The profile section on the screen: fit rule, outline counts, thick outlines, hollow sections,
// leg numbers, turning, the marks, and the pixel extents of sections at a given scale worked by
// hand from their dimensions (R(v) = sign(v) trunc(|v| + 5/9)); golden screenshots.
#include "sketch/screen_profile.h"

#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "material/material.h"
#include "material/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sketch_test_util.h"
#include "support/golden.h"
#include "support/px_trace.h"
#include "support/screen_pixels.h"

namespace {

struct Bounds {
    int x1 = 99999, y1 = 99999, x2 = -1, y2 = -1;
};

class ScreenProfile : public Px_Trace_Test {
protected:
    void SetUp() override { Start_Screen(480, 360); }
    // Options of a section at a given scale, filled and outlined.
    Screen_Sketch_Options_Record Options(Profile_Record* p, int x, int y, double scale, int width = 1)
    {
        Screen_Sketch_Options_Record o;
        Clear_Screen_Sketch_Options(&o);
        o.profile = p;
        o.x1 = x, o.y1 = y, o.scale = scale;
        o.fill_colour = Screen_Light_Blue;
        o.outline_colour = width > 0 ? Screen_Black : -1;
        o.outline_width = width;
        return o;
    }
    static int Points_Of(const std::string& fill) { return std::stoi(fill.substr(7)); }
    // The box of the pixels in the colour.
    static Bounds Extent(int colour)
    {
        Bounds b;
        const std::uint32_t rgb = Rgb_Of(colour);
        for (int y = 0; y < 360; ++y)
            for (int x = 0; x < 480; ++x)
                if (Screen_At(x, y) == rgb) {
                    b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y);
                    b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
                }
        return b;
    }
    static void Expect_Extent(const Bounds& b, const Bounds& want, const char* name)
    {
        EXPECT_EQ(b.x1, want.x1) << name;
        EXPECT_EQ(b.y1, want.y1) << name;
        EXPECT_EQ(b.x2, want.x2) << name;
        EXPECT_EQ(b.y2, want.y2) << name;
    }
};

TEST_F(ScreenProfile, ClearedOptions)
{
    Screen_Sketch_Options_Record o;
    std::memset(&o, 0x5A, sizeof o);
    Clear_Screen_Sketch_Options(&o);
    EXPECT_EQ(o.x1 | o.y1 | o.x2 | o.y2, 0);
    EXPECT_EQ(o.scale, 0.0);
    EXPECT_EQ(o.fill_colour, -1);
    EXPECT_EQ(o.outline_width, 0);
    EXPECT_EQ(o.outline_colour, -1);
    EXPECT_EQ(o.hole_colour, -1);
    EXPECT_EQ(o.mirror_vertical | o.mirror_horizontal | o.axes | o.web_plate_sides | o.stiffeners, 0);
    EXPECT_EQ(o.stiffener_position, 0);
    EXPECT_EQ(o.profile, nullptr);
    EXPECT_EQ(o.web_plate, nullptr);
    EXPECT_EQ(o.stiffener_plate, nullptr);
    EXPECT_EQ(o.web_plate_weld, 0.0);
    EXPECT_EQ(o.stiffener_cut, 0.0);
    EXPECT_EQ(o.rotation, 0.0);
}

TEST_F(ScreenProfile, NothingForKindZeroOrAFailedCheck)
{
    Profile_Record none = Make_Profile(0, 300, 7, 150, 10, 1, 15);
    Profile_Record bad = Make_Profile(4, 300, 7, 150, 200, 1, 15);  // flanges thicker than the depth
    Profile_Record beyond = Make_Profile(18, 300, 7, 150, 10, 1, 15);
    Start_Trace();
    for (Profile_Record* p : {&none, &bad, &beyond}) {
        Screen_Sketch_Options_Record o = Options(p, 100, 20, 0.5);
        Draw_Screen_Profile_Section(&o, 0);
    }
    Draw_Screen_Profile_Section(nullptr, 0);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(pxQFgc(), Screen_Red);
}

TEST_F(ScreenProfile, FitIntoTheBoxOfTheWorkedCase)
{
    // 100 x 200 mm into 220 x 120 pixels: sx = 200/100 = 2.0, sy = 100/200 = 0.5; the scale is
    // 0.5 and the box's right edge x1 + R(50) + 20 = x1 + 70.
    Profile_Record flat = Make_Profile(1, 200, 100, 0, 0, 1, 0);
    Screen_Sketch_Options_Record o = Options(&flat, 0, 0, 0.0, -1);
    o.x1 = 10, o.y1 = 10, o.x2 = 230, o.y2 = 130;
    Start_Trace();
    Draw_Screen_Profile_Section(&o, 0);
    EXPECT_EQ(All("pxRect"), std::vector<std::string>{"pxRect 10,10 80,130"});
    // The bar 50 x 100 pixels from (20, 20), the margin inside the box.
    EXPECT_EQ(All("pxFill"), std::vector<std::string>{"pxFill 4 20,20 20,120 70,120 70,20"});
    EXPECT_EQ(pxQFgc(), Screen_Red);
}

TEST_F(ScreenProfile, MirroredSectionsStayInTheirBox)
{
    // Mirrored left to right a flat bar grows toward smaller x from its reference corner: in
    // the box of the worked case the corner moves right by R(0.5 * 100) = 50 to x = 70.
    Profile_Record flat = Make_Profile(1, 200, 100, 0, 0, 1, 0);
    Screen_Sketch_Options_Record o = Options(&flat, 0, 0, 0.0, -1);
    o.x1 = 10, o.y1 = 10, o.x2 = 230, o.y2 = 130;
    o.mirror_horizontal = 1;
    Start_Trace();
    Draw_Screen_Profile_Section(&o, 0);
    EXPECT_EQ(All("pxFill"), std::vector<std::string>{"pxFill 4 70,20 70,120 20,120 20,20"});
}

TEST_F(ScreenProfile, CentroidOfAnUpsideDownTAndShearCentreOfAnAngle)
{
    // T 100 x 100 x 11, r = 11, upside down about (200, 200): the flange at the bottom. Its
    // centroid lies z_s above the flange's outer face: (1100 * 5.5 + 979 * 55.5 + 51.9 * 13.46)
    // / 2130.9 = 28.66 mm, so at y = 200 - R(28.66) = 171; the y arrow R(20) long ends there.
    Profile_Record t = Make_Profile(11, 100, 11, 100, 11, 1, 11);
    Screen_Sketch_Options_Record o = Options(&t, 200, 200, 1.0);
    o.mirror_vertical = 1;
    o.axes = 1;
    Start_Trace();
    Draw_Screen_Profile_Section(&o, 0);
    EXPECT_EQ(All("pxTkLn 180,171 200,171 2").size(), 1u);

    // L 100 x 80 x 10 with its heel at (150, 200): the shear centre is where the legs' middle
    // lines cross, 5 px right of and 5 px above the heel (the fillet moves it by less than 1).
    trace.clear();
    Profile_Record angle = Make_Profile(3, 100, 10, 80, 10, 1, 12);
    o = Options(&angle, 150, 200, 1.0);
    o.axes = 1;
    Draw_Screen_Profile_Section(&o, 0);
    const std::vector<std::string> masks = All("pxMask");
    ASSERT_EQ(masks.size(), 1u);
    int x1 = 0, y1 = 0;
    ASSERT_EQ(std::sscanf(masks[0].c_str(), "pxMask %d,%d", &x1, &y1), 2);
    EXPECT_LE(std::abs(x1 + 2 - 155), 1);
    EXPECT_LE(std::abs(y1 + 2 - 195), 1);
}

TEST_F(ScreenProfile, ABoxOfTwentyPixelsOrLessDrawsNothing)
{
    // x2 - x1 - 20 = -5 would give a negative scale and a section mirrored through the box.
    Profile_Record flat = Make_Profile(1, 200, 100, 0, 0, 1, 0);
    Start_Trace();
    for (int width : {15, 20}) {
        Screen_Sketch_Options_Record o = Options(&flat, 0, 0, 0.0);
        o.x1 = 10, o.y1 = 10, o.x2 = 10 + width, o.y2 = 300;
        Draw_Screen_Profile_Section(&o, 0);
        o.x2 = 300, o.y2 = 10 + width;
        Draw_Screen_Profile_Section(&o, 0);
    }
    EXPECT_TRUE(trace.empty());
}

TEST_F(ScreenProfile, RolledIHasFourFilletsOfThreePoints)
{
    // IPE 300 at 1 px/mm: root radius 15, web face at -R(3.55) = -4.
    Profile_Record ipe = Make_Profile(4, 300, 7.1, 150, 10.7, 1, 15);
    Screen_Sketch_Options_Record o = Options(&ipe, 200, 20, 1.0);
    Start_Trace();
    Draw_Screen_Profile_Section(&o, 0);
    const std::string fill = All("pxFill").at(0);
    EXPECT_EQ(Points_Of(fill), 44);
    // Upper left fillet about (196 - 15, 31 + 15): tangent points (181, 31) and (196, 46); between
    // them 15 (cos, sin) of 67.5, 45 and 22.5 degrees from the first end, each rounded on its own.
    EXPECT_NE(fill.find(" 181,31 187,32 192,35 195,40 196,46 "), std::string::npos) << fill;
    EXPECT_EQ(Count("pxTkLn"), 44);
}

TEST_F(ScreenProfile, ThickOutlinesLieOutsideWithTheEdgeInBlack)
{
    Profile_Record ipe = Make_Profile(4, 300, 7.1, 150, 10.7, 1, 15);
    Start_Trace();
    Screen_Sketch_Options_Record o = Options(&ipe, 200, 20, 0.8, 3);
    o.outline_colour = Screen_Blue;
    Draw_Screen_Profile_Section(&o, 0);
    EXPECT_EQ(Count("pxTkLn") , 88);
    EXPECT_EQ(static_cast<int>(std::count_if(trace.begin(), trace.end(), [](const std::string& l) {
                  return l.compare(0, 6, "pxTkLn") == 0 && l.substr(l.size() - 2) == " 3";
              })),
              44);
    const auto blue = std::find(trace.begin(), trace.end(), "pxFgc " + std::to_string(Screen_Blue));
    const auto black = std::find(blue, trace.end(), "pxFgc " + std::to_string(Screen_Black));
    ASSERT_NE(black, trace.end());
    EXPECT_EQ(trace.back(), "pxFgc " + std::to_string(Screen_Red));
    // The moved outline lies outside: the upper left flange corner (140, 20) is drawn 1.5 px
    // further up and left, truncated toward zero.
    EXPECT_NE(std::find_if(trace.begin(), trace.end(), [](const std::string& l) {
                  return l.rfind("pxTkLn 138,18 ", 0) == 0;
              }),
              trace.end());

    trace.clear();
    o.outline_width = 2;
    Draw_Screen_Profile_Section(&o, 0);
    EXPECT_EQ(Count("pxTkLn"), 44);
    EXPECT_EQ(Count("pxFgc " + std::to_string(Screen_Black)), 1);  // only the colour left after it
}

// Stiffeners of I sections: without a width of their own as wide as the narrower flange's
// outstand; a negative cut leaves their web-side corners square.
TEST_F(ScreenProfile, StiffenerWidthAndSquareCorners)
{
    // Welded I 400 deep, upper flange 200 x 10, lower 120 x 10, web 10, no throats given, at
    // 1 px/mm about (200, 20): web face x = 200 - R(5) = 195, flange underside y = 30. Outstand
    // (min(200, 120) - 10) / 2 = 55, so the outer corner at 195 - 55 = 140 and 260 on the right.
    Profile_Record welded = Make_Profile(4, 400, 10, 200, 10, 0, 0);
    welded.B_FU = 120;
    Plate_Record stiffener{};
    stiffener.T = 10;
    Screen_Sketch_Options_Record o = Options(&welded, 200, 20, 1.0);
    o.stiffeners = 1;
    o.stiffener_plate = &stiffener;
    Start_Trace();
    Draw_Screen_Profile_Section(&o, 0);
    std::vector<std::string> fills = All("pxFill 12 ");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].rfind("pxFill 12 140,30 ", 0), 0u) << fills[0];
    EXPECT_EQ(fills[1].rfind("pxFill 12 260,30 ", 0), 0u) << fills[1];

    // IPE 300 at 1 px/mm, stiffener 60 wide with the cut -1: web face 200 - R(3.55) = 196, flange
    // underside R(10.7) = 11 below 20; the five points of the upper cut all on the corner
    // (196, 31) instead of following the root radius 15.
    Profile_Record ipe = Make_Profile(4, 300, 7.1, 150, 10.7, 1, 15);
    stiffener.B = 60;
    o = Options(&ipe, 200, 20, 1.0);
    o.stiffeners = 1;
    o.stiffener_plate = &stiffener;
    o.stiffener_cut = -1;
    trace.clear();
    Draw_Screen_Profile_Section(&o, 0);
    fills = All("pxFill 12 ");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].rfind("pxFill 12 136,31 196,31 196,31 196,31 196,31 196,31 ", 0), 0u) << fills[0];
}

// A round bar is one 32-point circle in any outline width, with no black edge over it.
TEST_F(ScreenProfile, RoundBarIsOneCircleInAnyWidth)
{
    Profile_Record bar = Make_Profile(2, 100, 0, 0, 0, 1, 0);
    Screen_Sketch_Options_Record o = Options(&bar, 200, 20, 1.0, 4);
    Start_Trace();
    Draw_Screen_Profile_Section(&o, 0);
    const std::vector<std::string> fills = All("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(Points_Of(fills[0]), 32);
    const std::vector<std::string> lines = All("pxTkLn");
    EXPECT_EQ(lines.size(), 32u);
    for (const std::string& l : lines) EXPECT_EQ(l.substr(l.size() - 2), " 4") << l;
}

TEST_F(ScreenProfile, HollowSections)
{
    // A tube with flag bit 1 is a full disc; without it the ring of 2 * 32 + 2 points.
    Profile_Record tube = Make_Profile(9, 168.3, 8, 0, 0, 1, 0);
    Start_Trace();
    Screen_Sketch_Options_Record o = Options(&tube, 100, 20, 0.5);
    Draw_Screen_Profile_Section(&o, 2);
    EXPECT_EQ(Points_Of(All("pxFill").at(0)), 32);
    trace.clear();
    Draw_Screen_Profile_Section(&o, 0);
    EXPECT_EQ(Points_Of(All("pxFill").at(0)), 66);

    // A rectangular hollow section keeps its cell open with flag bit 1 too; only the inner
    // contour goes.
    Profile_Record rhs = Make_Profile(8, 200, 10, 120, 10, 1, 15);
    rhs.R2 = 5;
    trace.clear();
    o = Options(&rhs, 300, 20, 0.5);
    Draw_Screen_Profile_Section(&o, 2);
    EXPECT_EQ(Points_Of(All("pxFill").at(0)), 42);
    EXPECT_EQ(Count("pxTkLn"), 20);
    EXPECT_EQ(Screen_At(300, 70), 0xFFFFFFu);
    trace.clear();
    Draw_Screen_Profile_Section(&o, 0);
    EXPECT_EQ(Count("pxTkLn"), 40);
}

TEST_F(ScreenProfile, LegNumbersOnlyForParametrisedAngles)
{
    // L 100 x 80 x 10 at 1 px/mm, heel at (100, 200): "1" at the middle of the leg b_fo between
    // (100, 120) and the root tangent (110, 178) = (105, 149); "2" between the heel and the end
    // of the inner face (100 + 100 - R(0), 190): (150, 195).
    Profile_Record angle = Make_Profile(3, 100, 10, 80, 10, 1, 12);
    Start_Trace();
    Screen_Sketch_Options_Record o = Options(&angle, 100, 200, 1.0);
    Draw_Screen_Profile_Section(&o, 1);
    EXPECT_EQ(All("pxCrcl"), (std::vector<std::string>{"pxCrcl 105,149 6", "pxCrcl 150,195 6"}));
    const std::vector<std::string> texts = All("pxBTxt");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].substr(0, 32), "pxBTxt 99,143 111,155 \"1\" 1 192 ");
    EXPECT_EQ(texts[1].substr(0, 33), "pxBTxt 144,189 156,201 \"2\" 1 192 ");

    trace.clear();
    angle.Kind = 1;
    std::strcpy(angle.Name, "L 100x80x10");
    Draw_Screen_Profile_Section(&o, 1);
    EXPECT_EQ(Count("pxFill 18"), 1);
    EXPECT_EQ(Count("pxCrcl"), 0);
}

TEST_F(ScreenProfile, QuarterTurnAboutCentroidOrReferenceCorner)
{
    // HEB-like I 300 x 300 turned by 90°: about its centroid (200, 170), so its flanges stand
    // left and right; its box stays 300 x 300 about the same centre at 0.5 px/mm.
    Profile_Record i = Make_Profile(5, 300, 11, 300, 19, 1, 27);
    Screen_Sketch_Options_Record o = Options(&i, 200, 95, 0.5, -1);
    o.rotation = 90.0;
    Draw_Screen_Profile_Section(&o, 0);
    Expect_Extent(Extent(Screen_Light_Blue), {125, 95, 275, 245}, "I");
    // The web now runs across: at the centre's height it is filled, above the web it is not.
    EXPECT_EQ(Screen_At(150, 170), Rgb_Of(Screen_Light_Blue));
    EXPECT_EQ(Screen_At(150, 150), 0xFFFFFFu);

    // A flat bar 120 x 20 turned about its reference corner (100, 20): up and to the right.
    Reset_Screen(480, 360);
    Profile_Record flat = Make_Profile(1, 120, 20, 0, 0, 1, 0);
    o = Options(&flat, 100, 200, 0.5, -1);
    o.rotation = 90.0;
    Draw_Screen_Profile_Section(&o, 0);
    Expect_Extent(Extent(Screen_Light_Blue), {100, 190, 160, 200}, "flat bar");
}

TEST_F(ScreenProfile, AxesAndTheShearCentreMark)
{
    // A doubly symmetric I: the axes from the centroid, "S", no "M".
    Profile_Record ipe = Make_Profile(4, 300, 7.1, 150, 10.7, 1, 15);
    Start_Trace();
    Screen_Sketch_Options_Record o = Options(&ipe, 200, 20, 0.5);
    o.axes = 1;
    Draw_Screen_Profile_Section(&o, 0);
    // Centroid (200 - R(37.5) + R(37.5), 20 + R(75)) = (200, 95); arrows R(300 0.2 0.5) = 30 long.
    EXPECT_EQ(All("pxTkLn 170,95 200,95 2").size(), 1u);
    EXPECT_EQ(All("pxTkLn 200,125 200,95 2").size(), 1u);
    EXPECT_EQ(All("pxText").at(0).substr(0, 24), "pxText 159,95 159,95 \"y\"");
    EXPECT_EQ(All("pxText").at(2).substr(0, 26), "pxText 204,95 204,95 \"S\" 1");
    EXPECT_EQ(Count("pxMask"), 0);

    // A channel's shear centre lies y_M behind the web: the mark and its disc.
    trace.clear();
    Profile_Record upe = Make_Profile(12, 200, 8.5, 75, 11.5, 1, 11.5);
    o = Options(&upe, 300, 150, 1.0);
    o.axes = 1;
    Draw_Screen_Profile_Section(&o, 0);
    EXPECT_EQ(Count("pxMask"), 1);
    EXPECT_EQ(Count("pxText"), 4);
}

// Pixel extents of sections filled without an outline at a given scale, worked by hand.
TEST_F(ScreenProfile, ExtentsAgainstTheDimensions)
{
    struct Case {
        const char* name;
        Profile_Record p;
        int x, y;
        double s;
        Bounds b;
    };
    Profile_Record welded = Make_Profile(4, 400, 8, 200, 15, 0, 0);
    welded.A_O = welded.A_U = 5;
    Profile_Record rhs = Make_Profile(8, 200, 10, 120, 10, 1, 15);
    const Case cases[] = {
        // IPE 300: half width R(0.5 75) = R(37.5) = 38, depth R(150) = 150.
        {"IPE 300", Make_Profile(4, 300, 7.1, 150, 10.7, 1, 15), 200, 20, 0.5, {162, 20, 238, 170}},
        // HEB 300 at 0.4: half width R(60) = 60, depth R(120) = 120.
        {"HEB 300", Make_Profile(5, 300, 11, 300, 19, 1, 27), 200, 20, 0.4, {140, 20, 260, 140}},
        // Welded I 400 x 200 at 0.5: half width R(50) = 50, depth R(200) = 200.
        {"welded I", welded, 200, 20, 0.5, {150, 20, 250, 220}},
        // UPE 200 at 0.5 about the back of its web at mid-height: b R(37.5) = 38, half depth 50.
        {"channel", Make_Profile(12, 200, 8.5, 75, 11.5, 1, 11.5), 200, 100, 0.5, {200, 50, 238, 150}},
        // L 100 x 80 x 10 at 1.0 about its heel: leg h 100 to the right, leg b_fo 80 up.
        {"angle", Make_Profile(3, 100, 10, 80, 10, 1, 12), 150, 200, 1.0, {150, 120, 250, 200}},
        // T 100 x 100 at 1.0: flange 100 wide at the top, stem down to 100.
        {"T", Make_Profile(11, 100, 11, 100, 11, 1, 11), 200, 20, 1.0, {150, 20, 250, 120}},
        // RHS 200 x 120 at 0.5: half width 30, depth 100.
        {"RHS", rhs, 200, 20, 0.5, {170, 20, 230, 120}},
        // Tube 168.3 at 0.5: Ro = R(42.075) = 42 about (200, 20 + 42).
        {"tube", Make_Profile(9, 168.3, 8, 0, 0, 1, 0), 200, 20, 0.5, {158, 20, 242, 104}},
        // Flat 120 x 20 at 0.5: 10 x 60 from its corner.
        {"flat", Make_Profile(1, 120, 20, 0, 0, 1, 0), 200, 20, 0.5, {200, 20, 210, 80}},
    };
    for (const Case& c : cases) {
        Reset_Screen(480, 360);
        Profile_Record p = c.p;
        Screen_Sketch_Options_Record o = Options(&p, c.x, c.y, c.s, -1);
        Draw_Screen_Profile_Section(&o, 0);
        Expect_Extent(Extent(Screen_Light_Blue), c.b, c.name);
    }
}

TEST_F(ScreenProfile, WebAndFlangeThicknessesInPixels)
{
    // IPE 300 at 0.5: web faces at 200 -+ R(1.775) = 198 and 202; the upper flange
    // R(5.35) = 5 thick, so its underside at 25 (the fillets start there at the web).
    Profile_Record ipe = Make_Profile(4, 300, 7.1, 150, 10.7, 1, 15);
    Screen_Sketch_Options_Record o = Options(&ipe, 200, 20, 0.5, -1);
    Draw_Screen_Profile_Section(&o, 0);
    const std::uint32_t fill = Rgb_Of(Screen_Light_Blue);
    EXPECT_EQ(Screen_At(197, 95), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(198, 95), fill);
    EXPECT_EQ(Screen_At(202, 95), fill);
    EXPECT_EQ(Screen_At(203, 95), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(165, 25), fill);
    EXPECT_EQ(Screen_At(165, 26), 0xFFFFFFu);
}

TEST_F(ScreenProfile, GoldenSectionsFitted)
{
    Reset_Screen(900, 500);
    Profile_Record ps[9] = {Make_Profile(4, 300, 7.1, 150, 10.7, 1, 15), Make_Profile(5, 300, 11, 300, 19, 1, 27),
                            Make_Profile(4, 400, 8, 200, 15, 0, 0),      Make_Profile(12, 200, 8.5, 75, 11.5, 1, 11.5),
                            Make_Profile(3, 100, 10, 80, 10, 1, 12),     Make_Profile(11, 100, 11, 100, 11, 1, 11),
                            Make_Profile(8, 200, 10, 120, 10, 0, 0),     Make_Profile(9, 168.3, 8, 0, 0, 1, 0),
                            Make_Profile(1, 120, 20, 0, 0, 1, 0)};
    ps[2].A_O = ps[2].A_U = 5;
    for (int i = 0; i < 9; ++i) {
        Screen_Sketch_Options_Record o;
        Clear_Screen_Sketch_Options(&o);
        o.profile = &ps[i];
        o.fill_colour = Screen_Light_Blue;
        o.outline_colour = Screen_Black;
        o.outline_width = 1;
        o.axes = 1;
        o.x1 = 20 + (i % 5) * 175, o.y1 = 20 + (i / 5) * 240, o.x2 = o.x1 + 160, o.y2 = o.y1 + 220;
        Draw_Screen_Profile_Section(&o, 1);
    }
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "screen_profiles_fitted"));
}

TEST_F(ScreenProfile, GoldenSectionsWithPlatesWeldsAndTurning)
{
    Reset_Screen(900, 520);
    Profile_Record ipe = Make_Profile(4, 300, 7.1, 150, 10.7, 1, 15), wi = Make_Profile(4, 400, 8, 200, 15, 0, 0);
    Profile_Record z = Make_Profile(14, 200, 10, 100, 12, 0, 0), box = Make_Profile(16, 300, 10, 200, 15, 0, 0);
    Profile_Record tr = Make_Profile(17, 200, 10, 100, 12, 0, 0), ang = Make_Profile(3, 100, 10, 80, 10, 0, 0);
    Profile_Record ch = Make_Profile(6, 200, 8.5, 75, 11.5, 0, 0), rhs = Make_Profile(8, 200, 10, 120, 10, 1, 15);
    Profile_Record t = Make_Profile(11, 100, 11, 100, 11, 0, 0);
    wi.A_O = wi.A_U = 5;
    box.B_FU = 120, box.B_UO = 20, box.B_UU = 10;
    tr.B_FU = 160;
    rhs.R2 = 5;
    t.A_O = t.A_U = 5;
    Plate_Record stiffener{}, web_plate{};
    stiffener.T = 10;
    web_plate.T = 8, web_plate.B = 200;
    struct Case {
        Profile_Record* p;
        int x, y;
        double s;
        int width;
        double rotation;
        bool stiffeners;
        int web_plates, mirror_v, mirror_h;
    };
    const Case cases[] = {{&ipe, 100, 20, 0.6, 1, 0, true, 0, 0, 0},   {&wi, 250, 20, 0.45, 1, 0, true, 2, 0, 0},
                          {&ipe, 420, 20, 0.6, 4, 0, false, 0, 0, 0},  {&ipe, 620, 30, 0.6, 1, 30, false, 0, 0, 0},
                          {&z, 60, 300, 0.7, 1, 0, false, 0, 0, 0},    {&box, 230, 300, 0.6, 1, 0, false, 0, 0, 0},
                          {&tr, 400, 300, 0.8, 1, 0, false, 0, 0, 0},  {&ang, 530, 430, 1.0, 1, 0, false, 0, 1, 1},
                          {&ch, 640, 330, 0.7, 1, 0, false, 0, 0, 0},  {&rhs, 800, 300, 0.7, 1, 0, false, 0, 0, 0},
                          {&t, 800, 130, 0.9, 1, 0, false, 0, 1, 0}};
    for (const Case& c : cases) {
        Screen_Sketch_Options_Record o = Options(c.p, c.x, c.y, c.s, c.width);
        o.axes = 1;
        o.rotation = c.rotation;
        o.mirror_vertical = c.mirror_v;
        o.mirror_horizontal = c.mirror_h;
        if (c.stiffeners) o.stiffeners = 1, o.stiffener_plate = &stiffener;
        if (c.web_plates) o.web_plate_sides = c.web_plates, o.web_plate = &web_plate, o.web_plate_weld = 4;
        Draw_Screen_Profile_Section(&o, 0);
    }
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "screen_profiles_details"));
}

} // namespace
