// Profile cross-section sketch: own window and scale, pinned stream of a flat bar, outlines.
#include <gtest/gtest.h>

#include "sketch_test_util.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "../graphics/gr_capture.h"
#include "material/profile.h"
#include "support/oli_capture.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_outline.h"

namespace {

// Options of a sketch in its own window: fill slot 5, outline code 1 in slot 0.
Sketch_Options_Record Own_Window_Options(const Profile_Record* p)
{
    Sketch_Options_Record o;
    Clear_Sketch_Options(&o);
    o.profile = p;
    o.fill_slot = 5;
    o.line_code = 1;
    return o;
}

// Options of a sketch into the caller's window at the reference point (0, 0): the given scale,
// fill slot 5, outline code 1 in slot 0.
Sketch_Options_Record Callers_Window_Options(const Profile_Record* p, double scale)
{
    Sketch_Options_Record o = Own_Window_Options(p);
    o.scale = scale;
    return o;
}

}  // namespace

TEST(Profile_Sketch, FlatBarInOwnWindowPinned)
{
    Restart_OLI_Writer();
    List_Capture list;
    Profile_Record p = Make_Profile(1, 100, 10, 0, 0, 1, 0);
    Sketch_Options_Record o = Own_Window_Options(&p);
    // Box 15.2 by 4.2 cm: A = trunc(100 * 100 / 4.2 + 0.999) = 2381, s = 23.81 mm per cm.
    const double s = Draw_Sketch_Profile_Section(&o, list.file, 0, 0, 0);
    EXPECT_DOUBLE_EQ(23.81, s);
    const double k = 100.0 / 2381;
    char window[200];
    std::snprintf(window, sizeof window, "%lf %lf %lf %lf\n", -0.4 * s * k, (10 + 0.4 * s) * k, (100 + 0.4 * s) * k,
                  -0.4 * s * k);
    const std::string bytes = list.Bytes();
    EXPECT_NE(std::string::npos, bytes.find(window)) << bytes;
    // The window set-up, then one element: the filled rectangle in slot 5 with pattern 34, its
    // four edges, the block end.
    EXPECT_NE(std::string::npos, bytes.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"));
    EXPECT_EQ(Fixture("flat_bar_sketch.txt"), bytes.substr(bytes.find("#SHOWGRAFIC")));
}

TEST(Profile_Sketch, ScaleOfRolledISectionWithDimensions)
{
    Restart_OLI_Writer();
    List_Capture list;
    Profile_Record p = Make_Profile(4, 400, 10, 200, 15, 1, 21);
    Sketch_Options_Record o = Own_Window_Options(&p);
    // Box 14.0 by 3.6 cm: the height governs, A = trunc(40000 / 3.6 + 0.999) = 11112.
    EXPECT_DOUBLE_EQ(111.12, Draw_Sketch_Profile_Section(&o, list.file, 0, 1, 1));
    Restart_OLI_Writer();
    List_Capture plain;
    // Without dimensions 15.2 by 4.2 cm: A = trunc(40000 / 4.2 + 0.999) = 9524.
    EXPECT_DOUBLE_EQ(95.24, Draw_Sketch_Profile_Section(&o, plain.file, 0, 0, 0));
}

TEST(Profile_Sketch, NothingForUnknownKindSmallSectionOrNoList)
{
    Restart_OLI_Writer();
    List_Capture list;
    Profile_Record none = Make_Profile(0, 100, 10, 100, 10, 1, 0);
    Profile_Record tiny = Make_Profile(1, 100, 0.5, 0, 0, 1, 0);
    Sketch_Options_Record o;
    Clear_Sketch_Options(&o);
    o.scale = 0;
    o.profile = &none;
    EXPECT_EQ(0.0, Draw_Sketch_Profile_Section(&o, list.file, 0, 1, 1));
    o.profile = &tiny;
    EXPECT_EQ(0.0, Draw_Sketch_Profile_Section(&o, list.file, 0, 1, 1));
    EXPECT_EQ(0.0, Draw_Sketch_Profile_Section(&o, nullptr, 0, 1, 1));
    EXPECT_EQ("", list.Bytes());
}

TEST(Profile_Sketch, RotatedInCallersWindowHasNoDimensionsOrAxes)
{
    Profile_Record p = Make_Profile(4, 200, 6, 100, 8, 1, 12);
    p.Y_S = -50;
    p.Z_S = 100;
    GR_Capture cap;
    cap.Window(-100, 300, 300, -100);
    Sketch_Options_Record o = Callers_Window_Options(&p, 50);
    o.rotation_deg = 10;
    EXPECT_DOUBLE_EQ(50.0, Draw_Sketch_Profile_Section(&o, nullptr, 0, 1, 1));
    EXPECT_EQ(std::string::npos, cap.Bytes().find("\xAE" "S\xAF"));
    o.rotation_deg = 0;
    cap.Skip();
    Draw_Sketch_Profile_Section(&o, nullptr, 0, 1, 1);
    EXPECT_NE(std::string::npos, cap.Bytes().find("\xAE" "S\xAF")) << cap.Bytes();
}

TEST(Profile_Sketch, FillSlotZeroUsesPatternZero)
{
    Profile_Record p = Make_Profile(1, 100, 10, 0, 0, 1, 0);
    GR_Capture cap;
    cap.Window(-100, 300, 300, -100);
    Sketch_Options_Record o = Callers_Window_Options(&p, 50);
    o.fill_slot = 0;
    Draw_Sketch_Profile_Section(&o, nullptr, 0, 0, 0);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 20  0\n 18 4"));
    cap.Skip();
    o.fill_slot = -1;
    Draw_Sketch_Profile_Section(&o, nullptr, 0, 0, 0);
    EXPECT_EQ(0, Count_Lines_Starting(cap.Bytes(), " 18"));
}

TEST(Profile_Outline, WeldedISectionCornersAndCounts)
{
    Profile_Record p = Make_Profile(4, 300, 10, 200, 20, 0, 0);
    p.A_O = p.A_U = 5;
    Sketch_Outline out{};
    Build_Profile_Outline(&p, 0, 0, 0, 0, &out);
    ASSERT_EQ(44, out.n_outer);
    const double leg = 5 * std::sqrt(2.0);
    // No toe roundings; P6 one weld leg left of the web face under the flange, P10 below it.
    EXPECT_DOUBLE_EQ(-100, out.xs[1]);
    EXPECT_DOUBLE_EQ(20, out.ys[1]);
    EXPECT_DOUBLE_EQ(-5 - leg, out.xs[6]);
    EXPECT_DOUBLE_EQ(20, out.ys[6]);
    EXPECT_DOUBLE_EQ(-5, out.xs[10]);
    EXPECT_DOUBLE_EQ(20 + leg, out.ys[10]);
    // The mirrored half: P22 mirrors P21, P43 mirrors P0.
    EXPECT_DOUBLE_EQ(-out.xs[21], out.xs[22]);
    EXPECT_DOUBLE_EQ(-out.xs[0], out.xs[43]);
}

TEST(Profile_Outline, PointCountsAndShapes)
{
    struct Case {
        int type;
        int outer, inner;
    };
    const Case cases[] = {{1, 4, 0}, {3, 18, 0}, {4, 44, 0}, {6, 24, 0}, {8, 20, 20},
                          {11, 24, 0}, {14, 24, 0}, {16, 12, 4}, {17, 8, 0}, {2, 0, 0}};
    for (const Case& c : cases) {
        Profile_Record p = Make_Profile(c.type, 200, 10, 100, 12, 1, 10);
        Sketch_Outline out{};
        Build_Profile_Outline(&p, 0, 0, 0, 0, &out);
        EXPECT_EQ(c.outer, out.n_outer) << c.type;
        EXPECT_EQ(c.inner, out.n_inner) << c.type;
    }
    // Z section: the lower half is the point reflection through the middle of the web height.
    Profile_Record z = Make_Profile(14, 200, 10, 100, 12, 1, 10);
    Sketch_Outline out{};
    Build_Profile_Outline(&z, 0, 0, 0, 0, &out);
    for (int i = 0; i < 12; ++i) {
        EXPECT_DOUBLE_EQ(-out.xs[i], out.xs[i + 12]);
        EXPECT_DOUBLE_EQ(200 - out.ys[i], out.ys[i + 12]);
    }
    // Trapezoid with equal flanges: vertical webs, horizontal web thickness t_w.
    Profile_Record t = Make_Profile(17, 200, 10, 100, 12, 0, 0);
    Build_Profile_Outline(&t, 0, 0, 0, 0, &out);
    EXPECT_DOUBLE_EQ(-50, out.xs[1]);
    EXPECT_DOUBLE_EQ(-40, out.xs[2]);
}

TEST(Profile_Outline, QuarterArcPoints)
{
    double xs[3], ys[3];
    Calc_Quarter_Arc_Points(0, 0, 1, 1, xs, ys, 4, 3, -1);
    // Start index 4: 5pi/8, 6pi/8, 7pi/8, reversed.
    EXPECT_DOUBLE_EQ(std::sin(7 * M_PI / 8), xs[0]);
    EXPECT_DOUBLE_EQ(-std::cos(5 * M_PI / 8), ys[2]);
}

TEST(Sketch_Outline_Builder, ReferenceCornerTurnedWithTheOutline)
{
    // I 200 x 400 with its bounding box's upper left corner at (10, 20): built about (110, 20).
    Profile_Record p = Make_Profile(4, 400, 10, 200, 16, 1, 0);
    double xs[SKETCH_OUTER_POINTS], ys[SKETCH_OUTER_POINTS];
    int n = 0;
    double rx = 10, ry = 20, fx = 110, fy = 420;
    Build_Sketch_Outline(&p, 0, 0, 0, &rx, &ry, 0, &n, xs, ys, &fx, &fy);
    ASSERT_EQ(44, n);
    EXPECT_DOUBLE_EQ(10, xs[0]);
    EXPECT_DOUBLE_EQ(20, ys[0]);
    EXPECT_DOUBLE_EQ(210, xs[43]);
    EXPECT_DOUBLE_EQ(10, rx);
    // A quarter turn about (110, 20) takes +x to -y: the corner goes to (110, 120), the middle of
    // the lower edge (110, 420) to (510, 20).
    Build_Sketch_Outline(&p, 0, 0, 0, &rx, &ry, 90, &n, xs, ys, &fx, &fy);
    EXPECT_NEAR(110, xs[0], 1e-9);
    EXPECT_NEAR(120, ys[0], 1e-9);
    EXPECT_NEAR(110, rx, 1e-9);
    EXPECT_NEAR(120, ry, 1e-9);
    EXPECT_NEAR(510, fx, 1e-9);
    EXPECT_NEAR(20, fy, 1e-9);
}

TEST(Sketch_Outline_Builder, KindsAboutTheirOwnPoints)
{
    double xs[SKETCH_OUTER_POINTS], ys[SKETCH_OUTER_POINTS];
    int n = 0;
    // Channel 200 high: built about the back of the web at mid-height, so y runs 0..200.
    Profile_Record c = Make_Profile(6, 200, 8, 75, 11, 1, 0);
    Build_Sketch_Outline(&c, 0, 0, 0, nullptr, nullptr, 0, &n, xs, ys);
    ASSERT_EQ(24, n);
    EXPECT_DOUBLE_EQ(0, *std::min_element(ys, ys + n));
    EXPECT_DOUBLE_EQ(200, *std::max_element(ys, ys + n));
    EXPECT_DOUBLE_EQ(75, *std::max_element(xs, xs + n));
    // Tube 100 x 5: outer circle from (50, 100), inner of diameter 90 from (50, 95).
    Profile_Record t = Make_Profile(9, 100, 5, 0, 0, 1, 0);
    Build_Sketch_Outline(&t, 0, 0, 0, nullptr, nullptr, 0, &n, xs, ys);
    ASSERT_EQ(16, n);
    EXPECT_DOUBLE_EQ(50, xs[0]);
    EXPECT_DOUBLE_EQ(100, ys[0]);
    Build_Sketch_Outline(&t, 0, 0, 1, nullptr, nullptr, 0, &n, xs, ys);
    EXPECT_DOUBLE_EQ(95, ys[0]);
    EXPECT_DOUBLE_EQ(5, ys[8]);
    // Flat bar 10 thick mirrored in x: built about x = 10, so it still fills 0..10.
    Profile_Record f = Make_Profile(1, 100, 10, 0, 0, 1, 0);
    Build_Sketch_Outline(&f, 0, 1, 0, nullptr, nullptr, 0, &n, xs, ys);
    ASSERT_EQ(4, n);
    EXPECT_DOUBLE_EQ(10, xs[0]);
    EXPECT_DOUBLE_EQ(0, xs[2]);
    // Rectangular hollow section: 20 inner points on request, 10 inside the 100 wide outer wall.
    Profile_Record r = Make_Profile(8, 150, 10, 100, 10, 0, 0);
    Build_Sketch_Outline(&r, 0, 0, 1, nullptr, nullptr, 0, &n, xs, ys);
    ASSERT_EQ(20, n);
    EXPECT_DOUBLE_EQ(90, *std::max_element(xs, xs + n));
    EXPECT_DOUBLE_EQ(10, *std::min_element(ys, ys + n));
    // Angle: built with the other mirror in y and a quarter turn more. Leg 2 (60) mirrored runs
    // to y = +60 and turns to x = +60; leg 1 (100) turns from +x to -y.
    Profile_Record a = Make_Profile(3, 100, 10, 60, 10, 1, 0);
    Build_Sketch_Outline(&a, 0, 0, 0, nullptr, nullptr, 0, &n, xs, ys);
    ASSERT_EQ(18, n);
    EXPECT_NEAR(60, xs[0], 1e-9);
    EXPECT_NEAR(0, ys[0], 1e-9);
    EXPECT_NEAR(0, xs[2], 1e-9);
    EXPECT_NEAR(-100, ys[2], 1e-9);
}

namespace {

// A welded I 300 x 150 (web 10, flanges 15, flange welds 5) in the caller's window at scale 10.
struct Welded_I_Sketch {
    Profile_Record p;
    Plate_Record stiffener{}, web_plate{};
    Sketch_Options_Record o;
    Welded_I_Sketch()
    {
        p = Make_Profile(4, 300, 10, 150, 15, 0, 0);
        p.A_O = p.A_U = 5;
        Clear_Sketch_Options(&o);
        o.scale = 10;
        o.fill_slot = 6;
        o.line_code = 1;
        o.profile = &p;
    }
};

}  // namespace

TEST(Profile_Sketch, StiffenersWithSnipesBothSidesOfTheWeb)
{
    Welded_I_Sketch s;
    s.stiffener.T = 10;
    s.stiffener.B = 60;
    s.o.stiffeners = 1;
    s.o.stiffener = &s.stiffener;
    s.o.stiffener_snipe = 20;
    GR_Capture cap;
    cap.Window(-500, 1000, 1000, -500);
    Draw_Sketch_Profile_Section(&s.o, nullptr, 0, 0, 0);
    std::string b = cap.Bytes();
    // Web face -5, flange faces 15 and 285: outer corner 60 out, snipe arcs of radius 20 about the
    // corners (second point at 22.5deg: -5 - 20 cos 22.5deg, 15 + 20 sin 22.5deg).
    EXPECT_NE(std::string::npos, b.find(" 18 12 -65.000000 15.000000 -25.000000 15.000000 -23.477591 22.653669"))
        << b;
    EXPECT_NE(std::string::npos, b.find("-5.000000 35.000000 -5.000000 265.000000")) << b;
    EXPECT_NE(std::string::npos, b.find("-25.000000 285.000000 -65.000000 285.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 18 12 65.000000 15.000000 25.000000 15.000000")) << b;
    cap.Skip();
    // 100 long against the upper flange: its lower edge at 15 + 100, straight.
    s.stiffener.L = 100;
    s.o.stiffener_at_top = 1;
    Draw_Sketch_Profile_Section(&s.o, nullptr, 0, 0, 0);
    b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find("-5.000000 115.000000 -65.000000 115.000000 \n")) << b;
    cap.Skip();
    // A stiffener thinner than 0.1 is left out of an I section.
    s.stiffener.T = 0.05;
    Draw_Sketch_Profile_Section(&s.o, nullptr, 0, 0, 0);
    EXPECT_EQ(std::string::npos, cap.Bytes().find(" 18 12"));
}

TEST(Profile_Sketch, WebPlatesWithTheirFilletWelds)
{
    Welded_I_Sketch s;
    s.web_plate.T = 8;
    s.web_plate.B = 200;
    s.o.web_plates = 2;
    s.o.web_plate = &s.web_plate;
    s.o.web_plate_weld = 4;
    GR_Capture cap;
    cap.Window(-500, 1000, 1000, -500);
    Draw_Sketch_Profile_Section(&s.o, nullptr, 0, 0, 0);
    const std::string b = cap.Bytes();
    // Clear height 300 - 30 - 2 x 5 sqrt2 = 255.86; the 200 plate in its middle from y = 50.
    EXPECT_NE(std::string::npos, b.find(" 18 4 -5.000000 50.000000 -5.000000 250.000000 -13.000000 250.000000 "
                                        "-13.000000 50.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 18 4 5.000000 50.000000 5.000000 250.000000 13.000000 250.000000 "
                                        "13.000000 50.000000")) << b;
    // Fillet of leg 4 sqrt2 above the upper web-side corner, between web face and plate end.
    EXPECT_NE(std::string::npos, b.find(" 18 3 -5.000000 50.000000 -5.000000 44.343146 -10.656854 50.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 18 3 5.000000 50.000000 10.656854 50.000000 5.000000 44.343146")) << b;
}

// A welded section's stiffener is chamfered by the weld leg a sqrt2 at a corner without snipe,
// also where the flange is welded through (no fillet, corner size 0).
TEST(Profile_Sketch, StiffenerChamferOfAFlangeWeldedThrough)
{
    Welded_I_Sketch s;
    s.p.Full_Pen_O = 1;
    s.stiffener.T = 10;
    s.stiffener.B = 60;
    s.o.stiffeners = 1;
    s.o.stiffener = &s.stiffener;
    GR_Capture cap;
    cap.Window(-500, 1000, 1000, -500);
    Draw_Sketch_Profile_Section(&s.o, nullptr, 0, 0, 0);
    const std::string b = cap.Bytes();
    // Upper snipe 1.5 x 0 = 0: the straight chamfer of 5 sqrt2 = 7.071068 from the web face -5 at
    // the flange underside 15, its three middle points at the flange end.
    EXPECT_NE(std::string::npos, b.find(" 18 12 -65.000000 15.000000 -12.071068 15.000000 -12.071068 15.000000 "
                                        "-12.071068 15.000000 -12.071068 15.000000 -5.000000 22.071068"))
        << b;
}

// Leg numbers of an angle, each halfway between the faces of its leg and halfway between its tip
// and the heel: L 100 x 80, legs 10 thick, heel at the origin, leg 2 running toward smaller y.
TEST(Profile_Sketch, AngleLegNumbersInTheMiddleOfTheirLegs)
{
    Profile_Record p = Make_Profile(3, 100, 10, 80, 10, 1, 12);
    GR_Capture cap;
    cap.Window(-100, 100, 200, -200);
    Sketch_Options_Record o = Callers_Window_Options(&p, 10);
    Draw_Sketch_Profile_Section(&o, nullptr, SKETCH_LEG_NUMBERS, 0, 0);
    std::string b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 10 5.000000 -40.000000 5.000000 -40.000000 210 \xAE" "2\xAF")) << b;
    EXPECT_NE(std::string::npos, b.find(" 10 50.000000 -5.000000 50.000000 -5.000000 210 \xAE" "1\xAF")) << b;
    // Mirrored in y leg 2 runs toward larger y.
    cap.Skip();
    o.mirror_y = 1;
    Draw_Sketch_Profile_Section(&o, nullptr, SKETCH_LEG_NUMBERS, 0, 0);
    b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 10 5.000000 40.000000 5.000000 40.000000 210 \xAE" "2\xAF")) << b;
    EXPECT_NE(std::string::npos, b.find(" 10 50.000000 5.000000 50.000000 5.000000 210 \xAE" "1\xAF")) << b;
}

// The welds of a box girder lie in its four outer web-flange corners, the right ones the mirror
// images of the left: webs 10 thick and upright (b_fo = b_fu = 200), so the legs are 10 long,
// one outward along the flange, one along the web's outer face.
TEST(Profile_Sketch, BoxGirderWeldsMirroredLeftAndRight)
{
    Profile_Record p = Make_Profile(16, 300, 10, 200, 15, 0, 0);
    p.B_UO = p.B_UU = 20;
    GR_Capture cap;
    cap.Window(-200, 400, 200, -100);
    Sketch_Options_Record o = Callers_Window_Options(&p, 10);
    Draw_Sketch_Profile_Section(&o, nullptr, 0, 0, 0);
    const std::string b = cap.Bytes();
    for (const char* weld : {" 18 3 -100.000000 15.000000 -110.000000 15.000000 -100.000000 25.000000",
                             " 18 3 100.000000 15.000000 100.000000 25.000000 110.000000 15.000000",
                             " 18 3 -100.000000 285.000000 -110.000000 285.000000 -100.000000 275.000000",
                             " 18 3 100.000000 285.000000 100.000000 275.000000 110.000000 285.000000"})
        EXPECT_NE(std::string::npos, b.find(weld)) << weld << "\n" << b;
}
