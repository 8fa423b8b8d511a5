// Component sketches of the beam, plate, bolt and weld components: extents by hand, positions of
// members, dimensions and forces, counts from a file kept within bounds.
#include <gtest/gtest.h>

#include "sketch_test_util.h"

#include <cmath>
#include <string>
#include <utility>

#include "../graphics/gr_capture.h"
#include "component/gk10_12_bolts.h"
#include "component/gk1_web_panel.h"
#include "component/gk2_web_compression.h"
#include "component/gk3_web_tension.h"
#include "component/gk4_column_flange.h"
#include "component/gk6_flange_cleat.h"
#include "component/gk19_weld.h"
#include "component/gk20_haunch.h"
#include "component/gk7_flange_compression.h"
#include "component/gk8_beam_web_tension.h"
#include "component/gk9_plate.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_marks.h"
#include "graphics/plot_palette.h"
#include "support/oli_capture.h"
#include "sketch/component_sketch.h"
#include "sketch/sketch_frame.h"
#include "sketch/sketch_primitives.h"

namespace {

constexpr double WX1 = -500, WY1 = 1000, WX2 = 1000, WY2 = -500;

// A captured test window like the one of the sketch.
struct Sketch_Capture : GR_Capture {
    Sketch_Capture() { Window(WX1, WY1, WX2, WY2); }
};

// The bytes one drawing call writes into such a window.
template <typename F>
std::string Bytes_Of(F draw)
{
    Sketch_Capture cap;
    draw();
    return cap.Bytes();
}

// A component drawer as the tests call it: unit 10, y0 = 0, bands 0.6 cm, no list.
template <typename Record>
void Sketch(void (*draw)(const Record*, FILE*, double, double, double, double, double, int), const Record& r,
            double x0, int mode)
{
    draw(&r, nullptr, 10, x0, 0, 0.6, 0.6, mode);
}

std::string Dim_Bytes(double x1, double y1, double x2, double y2, int mode)
{
    return Bytes_Of([&] { Draw_GR_Dimension(x1, y1, x2, y2, 0.1, mode); });
}

std::string Label(const char* text) { return std::string("\xAE") + text + "\xAF"; }

Bolt_Record M20()
{
    Bolt_Record b{};
    b.Size_Index = 6;
    b.D = 20;
    b.E = 33;
    b.S = 30;
    b.T_K = 13;
    b.T_M = 16;
    b.T_P = 4;
    b.D_P = 37;
    b.Washers = 2;
    return b;
}

// A 10 mm plate with 2 rows of M20 in the force direction, e_1 = 40, e_2 = 35, p_1 = 70.
GK12_Plate_Bearing_Record Bearing_Plate(int bolts_per_row, double p_2)
{
    GK12_Plate_Bearing_Record r{};
    r.Bolt = M20();
    r.Plate.T = 10;
    r.Rows = 2;
    r.Bolts_Per_Row = bolts_per_row;
    r.E_1 = 40;
    r.E_2 = 35;
    r.P_1 = 70;
    r.P_2 = p_2;
    r.Shear_Planes = 1;
    return r;
}

}  // namespace

TEST(GK7_Sketch, SquareBeamPieceWithCompressionAndShear)
{
    GK7_Flange_Compression_Record r{};
    r.H = 300;
    r.T_F = 15;
    double w1 = 0, w2 = 0, h = 0;
    Calc_GK7_Sketch_Extent(&r, &w1, &w2, &h);
    EXPECT_EQ(300, w1);
    EXPECT_EQ(300, w2);
    EXPECT_EQ(300, h);
    // u = 10: L = max(0.25 x 300, 6) = 75; the arrows at 0.3 h and 0.7 h in the flange's middle.
    const std::string arrow = Bytes_Of([] { Draw_GR_Force_Arrow_H(90, 292.5, 75, "Fc"); });
    const std::string dim_h = Dim_Bytes(312, 0, 312, 300, -2);
    Sketch_Capture cap;
    Sketch(Draw_GK7_Sketch, r, 0, 1);
    std::string b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 18 4 0.000000 285.000000 0.000000 300.000000 300.000000 300.000000 "
                                        "300.000000 285.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(arrow.substr(arrow.find(" 1 ")))) << b;
    EXPECT_NE(std::string::npos, b.find(dim_h)) << b;  // h at 2 x 0.6 cm beside
    EXPECT_EQ(2, Count(b, Label("Fc")));
    EXPECT_EQ(0, Count(b, Label("V")));
    cap.Skip();
    r.V_Ed = 50000;
    Sketch(Draw_GK7_Sketch, r, 0, 1);
    EXPECT_EQ(2, Count(cap.Bytes(), Label("V")));
    cap.Skip();
    Sketch(Draw_GK7_Sketch, r, 0, 2);
    EXPECT_EQ("", cap.Bytes());
}

TEST(GK8_Sketch, WebStripLeftOfItsRightEnd)
{
    GK8_Beam_Web_Tension_Record r{};
    r.T_Wb = 10;
    r.B_Eff_T_Wb = 200;
    double w1 = 0, w2 = 0, h = 0;
    Calc_GK8_Sketch_Extent(&r, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(245, w1);  // 4.5 t_wb + b_eff
    EXPECT_DOUBLE_EQ(300, w2);  // 1.5 b_eff
    EXPECT_DOUBLE_EQ(245, h);
    // From x0 = 300 leftwards to 0; flange 1.5 t = 15, b_eff from 3 s = 45 to 245, 0.6 cm left.
    const std::string dim = Dim_Bytes(-6, 45, -6, 245, -2);
    Sketch_Capture cap;
    Sketch(Draw_GK8_Sketch, r, 300, 2);
    const std::string b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 18 4 0.000000 0.000000 0.000000 15.000000 300.000000 15.000000 "
                                        "300.000000 0.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 38 2 0.1 0.1 0\n")) << b;
    EXPECT_NE(std::string::npos, b.find(dim)) << b;
    EXPECT_EQ(2, Count(b, Label("Ft")));
}

TEST(GK9_Sketch, PlateInTensionWithHoleAndCases)
{
    GK9_Plate_Record r{};
    r.T = 10;
    r.B = 100;
    r.L = 0;  // 2 b
    r.B_Net = 78;
    r.Check_Tension = 1;
    double w1 = 0, h = 0;
    Calc_GK9_Sketch_Extent(&r, &w1, nullptr, &h);
    EXPECT_DOUBLE_EQ(200, w1);
    EXPECT_DOUBLE_EQ(100, h);
    // Net width 78: a hole of radius 11 in the middle, the net parts 39 dimensioned at the end.
    const std::string net = Dim_Bytes(100, 0, 100, 39, -2), width = Dim_Bytes(106, 0, 106, 100, -2);
    Sketch_Capture cap;
    Sketch(Draw_GK9_Sketch, r, 0, 1);
    std::string b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(net)) << b;
    EXPECT_NE(std::string::npos, b.find(width)) << b;
    EXPECT_EQ(1, Count(b, Label("Blechdicke 10.0 mm")));
    EXPECT_EQ(2, Count(b, Label("Ft")));
    cap.Skip();
    r.B_Net = 100;  // no hole: only the width dimension
    Sketch(Draw_GK9_Sketch, r, 0, 1);
    EXPECT_EQ(std::string::npos, cap.Bytes().find(net));
    cap.Skip();
    r.Check_Tension = 0;
    r.Check_Compression = 1;
    r.Class = 4;  // class 4 in compression alone: nothing in the plan
    Sketch(Draw_GK9_Sketch, r, 0, 1);
    EXPECT_EQ("", cap.Bytes());
    r.Class = 3;
    r.Check_Shear = 1;
    Sketch(Draw_GK9_Sketch, r, 0, 1);
    EXPECT_EQ(2, Count(cap.Bytes(), Label("Fc")));
    EXPECT_EQ(2, Count(cap.Bytes(), Label("Vp")));
}

TEST(GK10_11_Sketch, BoltExtentsAndForces)
{
    GK10_Bolts_Tension_Record t{};
    t.Bolt = M20();
    GK11_Bolts_Shear_Record s{};
    s.Bolt = M20();
    double w1 = 0, w2 = 0, h = 0;
    Calc_GK10_Sketch_Extent(&t, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(148, w1);  // 4 d_w
    EXPECT_DOUBLE_EQ(148, w2);
    EXPECT_DOUBLE_EQ(1.5 * 13 + 16 + 4.15 * 20 + 2 * 4, h);  // 126.5
    Calc_GK11_Sketch_Extent(&s, &w1, nullptr, &h);
    EXPECT_DOUBLE_EQ(148, w1);
    EXPECT_DOUBLE_EQ(1.5 * 13 + 16 + 2.15 * 20 + 2 * 4, h);  // 86.5
    // Component 10 at u = 10: L = max(16, 6) = 16, the lower arrow's tip at y0 + d - L - 0.8 u.
    const std::string lower = Bytes_Of([] { Draw_GR_Force_Arrow_V(0, 20 - 16 - 8, -16, "Ft"); });
    Sketch_Capture cap;
    Sketch(Draw_GK10_Sketch, t, 0, 1);
    std::string b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(lower.substr(lower.find(" 1 ")))) << b;
    EXPECT_EQ(2, Count(b, Label("Ft")));
    EXPECT_EQ(1, Count(b, Label("M20 ")));
    cap.Skip();
    Sketch(Draw_GK11_Sketch, s, 0, 1);
    EXPECT_EQ(2, Count(cap.Bytes(), Label("Fv")));
    cap.Skip();
    Sketch(Draw_GK10_Sketch, t, 0, 2);
    Sketch(Draw_GK11_Sketch, s, 0, 2);
    EXPECT_EQ("", cap.Bytes());
}

TEST(GK12_Sketch, ExtentsOfTheBoltGroup)
{
    GK12_Plate_Bearing_Record r = Bearing_Plate(1, 0);
    struct Case {
        int rows, per_row;
        double p1, p2, width, height;
    } cases[] = {
        // G = 2 x 70, no row pitch: height max(T = 61.5, 2 x 35)
        {2, 1, 70, 0, 40 + 140, 70},
        // one bolt: G = 5 d = 100, T = 1.5 x 13 + 16 + 15 + 8 + 3 = 61.5 above 2 e_2
        {1, 1, 0, 0, 40 + 100, 70},
        // 2 x 3 bolts, p2 = 60: L = 2 x 60
        {2, 3, 70, 60, 40 + 140, 70 + 120},
        // one row given its pitch: L = p2
        {2, 1, 70, 50, 40 + 140, 70 + 50},
    };
    for (const Case& c : cases) {
        r.Rows = c.rows, r.Bolts_Per_Row = c.per_row, r.P_1 = c.p1, r.P_2 = c.p2;
        double w1 = 0, w2 = 0, h = 0;
        Calc_GK12_Sketch_Extent(&r, &w1, &w2, &h);
        EXPECT_DOUBLE_EQ(c.width, w1) << c.rows << " " << c.per_row;
        EXPECT_DOUBLE_EQ(c.width, w2);
        EXPECT_DOUBLE_EQ(c.height, h) << c.rows << " " << c.per_row;
    }
    r.E_2 = 0;
    r.Shear_Planes = 2;
    r.Rows = 1, r.Bolts_Per_Row = 1, r.P_1 = r.P_2 = 0;
    double h = 0;
    Calc_GK12_Sketch_Extent(&r, nullptr, nullptr, &h);
    EXPECT_DOUBLE_EQ(2 * 60, h);  // e_2 not given: 3 d each side
}

TEST(GK12_Sketch, PlanPositionsAndLabels)
{
    GK12_Plate_Bearing_Record r = Bearing_Plate(3, 60);
    // W = 180 from x0 = 180: columns at 180 - 35 - 70 = 75 and 145, the plate end 40 left of the
    // first; rows at 35, 95 and 155.
    const std::string end = Dim_Bytes(75, 190 + 6, 35, 190 + 6, 2), pitch = Dim_Bytes(145, 196, 75, 196, 0);  // right to left: upright label
    const std::string top_edge = Dim_Bytes(186, 155, 186, 190, 2);
    Sketch_Capture cap;
    Sketch(Draw_GK12_Sketch, r, 180, 2);
    std::string b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(end)) << b;
    EXPECT_NE(std::string::npos, b.find(pitch)) << b;
    EXPECT_NE(std::string::npos, b.find(top_edge)) << b;
    EXPECT_EQ(3, Count(b, Label("Fb/6")));
    EXPECT_EQ(6, Count_Lines_Starting(b, " 18 6"));  // six heads
    cap.Skip();
    r.Rows = r.Bolts_Per_Row = 1;
    r.P_1 = r.P_2 = 0;
    Sketch(Draw_GK12_Sketch, r, 140, 2);
    EXPECT_EQ(1, Count(cap.Bytes(), Label("Fb")));
    cap.Skip();
    // Counts from a file: the picture keeps to 20 rows and columns.
    r.Rows = 1000000;
    r.Bolts_Per_Row = 1000000;
    r.P_1 = r.P_2 = 1;
    Sketch(Draw_GK12_Sketch, r, 140, 2);
    EXPECT_EQ(20, Count(cap.Bytes(), Label("Fb/400")));
    cap.Skip();
    r.Rows = 3;
    r.Bolts_Per_Row = 1;
    r.P_1 = 70;
    Sketch(Draw_GK12_Sketch, r, 140, 1);
    b = cap.Bytes();
    EXPECT_EQ(1, Count(b, Label("M20 ")));  // label after the first bolt switched off
    EXPECT_EQ(1, Count(b, Label("Fb/3")));
}

TEST(GK19_Sketch, PlatesFillTheExtent)
{
    GK19_Weld_Record r{};
    r.Weld.Type = WELD_FILLET;
    r.Weld.A = 5;
    r.Weld.Angle = 90;
    r.Plate_1.T = 20;
    r.Plate_2.T = 10;
    struct Case {
        int packing;
        double t_p, width, height;
    } cases[] = {
        {0, 0, 10 + 2 * 30, 20 + 30},            // g = max(1.2 x 7.07, 1.5 x 20) = 30
        {1, 5, 70, 20 + 5 + 30},                 // packing thinner than 7.07: no extra 2a
        {1, 10, 10 + 2 * 40, 20 + 10 + 40},      // thicker: g = 2a + 30
        {1, 0.05, 70, 50},                       // not above 0.1: no packing
    };
    for (const Case& c : cases) {
        r.Packing = c.packing;
        r.T_P = c.t_p;
        double w1 = 0, w2 = 0, h = 0;
        Calc_GK19_Sketch_Extent(&r, &w1, &w2, &h);
        EXPECT_DOUBLE_EQ(c.width, w1) << c.t_p;
        EXPECT_DOUBLE_EQ(c.width, w2);
        EXPECT_DOUBLE_EQ(c.height, h) << c.t_p;
    }
    r.Packing = 0;
    r.Weld.L_w = 150;
    Sketch_Capture cap;
    Sketch(Draw_GK19_Sketch, r, 35, 1);
    std::string b = cap.Bytes();
    // Base plate 0..70 at y 30..50, the standing plate from 30 up to the picture's edge at 0.
    EXPECT_NE(std::string::npos, b.find(" 18 4 0.000000 30.000000 0.000000 50.000000 70.000000 50.000000 "
                                        "70.000000 30.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 18 4 30.000000 30.000000 30.000000 0.000000 40.000000 0.000000 "
                                        "40.000000 30.000000")) << b;
    EXPECT_EQ(1, Count(b, Label("lw = 150.0 mm")));
    cap.Skip();
    r.Weld.L_w = 0.1;
    Sketch(Draw_GK19_Sketch, r, 35, 1);
    EXPECT_EQ(0, Count(cap.Bytes(), "lw ="));
}

TEST(GK19_Sketch, InLineButtJointNumbersTheThickerPlateFirst)
{
    GK19_Weld_Record r{};
    r.Weld.Type = WELD_BUTT;
    r.Weld.Angle = 0;
    r.Weld.Full_Penetration = 1;
    r.Plate_1.T = 10;
    r.Plate_2.T = 16;
    double w1 = 0, h = 0;
    Calc_GK19_Sketch_Extent(&r, &w1, nullptr, &h);
    EXPECT_DOUBLE_EQ(48, w1);  // 3 max(t1, t2)
    EXPECT_DOUBLE_EQ(16, h);
    Sketch_Capture cap;
    Sketch(Draw_GK19_Sketch, r, 24, 1);
    const std::string b = cap.Bytes();
    // Plate 2 (16 thick) on the left, 1.5 x 16 = 24 long; plate 1 (10) on the right.
    const size_t left = b.find(" 18 4 0.000000 0.000000 0.000000 16.000000 24.000000 16.000000 24.000000 0.000000");
    const size_t right = b.find(" 18 4 24.000000 0.000000 24.000000 10.000000 48.000000 10.000000 48.000000 0.000000");
    ASSERT_NE(std::string::npos, left) << b;
    ASSERT_NE(std::string::npos, right) << b;
    EXPECT_NE(std::string::npos, b.find(Label("2"), left));
    EXPECT_LT(b.find(Label("2"), left), right);
}

TEST(GK20_Sketch, ExtentAndHaunchAtTheColumnFace)
{
    GK20_Haunch_Record r{};
    r.H_B = 300;
    r.T_F_B = 10;
    r.B_F_B = 150;
    r.B_F_V = 160;
    r.L_V = 400;
    r.Alpha_V = 45;
    r.T_F_V = 10;
    double w1 = 0, w2 = 0, h = 0;
    Calc_GK20_Sketch_Extent(&r, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(120 + 400, w1);            // 12 t_f,b + L_v
    EXPECT_DOUBLE_EQ(160, w2);                  // max(b_f,v, b_f,b)
    EXPECT_NEAR(300 + 180 + 400, h, 1e-9);      // h_b + 18 t_f,b + L_v tan 45
    Sketch_Capture cap;
    Sketch(Draw_GK20_Sketch, r, 260, 1);
    const std::string b = cap.Bytes();
    // Column face XL = 60; beam underside YB = 60, haunch face YT = 360, hv = 400; the flange cut
    // t_f,v / cos 45 = 14.14 along the face and t_f,v / sin 45 along the beam.
    EXPECT_NE(std::string::npos, b.find(" 18 3 60.000000 360.000000 60.000000 745.857864 445.857864 360.000000")) << b;
    EXPECT_EQ(1, Count(b, Label("Fcw")));
    EXPECT_EQ(1, Count(b, Label("Fcf")));
    EXPECT_NE(std::string::npos, b.find("45\xF8")) << b;
}

TEST(Component_Sketches, ShownInTheListWithWindowAndFootnote)
{
    Restart_OLI_Writer();
    List_Capture list;
    const GK12_Plate_Bearing_Record r = Bearing_Plate(1, 0);
    const double unit = Show_GK12_Sketch(&r, list.file);
    EXPECT_GT(unit, 0);
    const std::string bytes = list.Bytes();
    EXPECT_EQ(1, Count(bytes, "\n -1\n"));
    EXPECT_EQ(1, Count(bytes, Label("Fb/2")));
    EXPECT_FALSE(Is_Sketch_Window_Open());
    // A given scale that fits is written under the sketch.
    List_Capture again;
    Show_GK12_Sketch(&r, again.file, 10);
    EXPECT_NE(std::string::npos, again.Bytes().find("M 1:10.0"));
}

namespace {

GK1_Web_Panel_Record Web_Panel()
{
    GK1_Web_Panel_Record r{};
    r.D_C = 200;
    r.T_WC = 9;
    r.T_FC = 15;
    r.B_FC = 200;
    r.R_C = 20;
    r.Stiffener.T = 10;
    r.Stiffener.B = 90;
    r.D_St = 300;
    r.Web_Plate.T = 10;
    r.Web_Plate.B = 120;
    r.A_S = 5;
    return r;
}

}  // namespace

TEST(GK1_Sketch, ExtentsWithStiffenersAndWebPlates)
{
    struct Case {
        int stiffeners, plates;
        double height;
    } cases[] = {
        {0, 0, 270},  // h_c = 200 + 2 (15 + 20)
        {1, 0, 390},  // d_st + t_st + 0.4 d_c
        {1, 1, 390},  // max(390, 0.4 d_c + d_st - 2 t_st = 360)
        {0, 1, 270},  // max(0, 80 + 0.8 d_c = 240) below h_c
    };
    GK1_Web_Panel_Record r = Web_Panel();
    for (const Case& c : cases) {
        r.Stiffeners = c.stiffeners;
        r.N_S = c.plates;
        double w1 = 0, w2 = 0, h = 0;
        Calc_GK1_Sketch_Extent(&r, &w1, &w2, &h);
        EXPECT_DOUBLE_EQ(200, w1);
        EXPECT_DOUBLE_EQ(270 + 120, w2);  // h_c + 0.6 d_c
        EXPECT_DOUBLE_EQ(c.height, h) << c.stiffeners << c.plates;
    }
}

TEST(GK1_Sketch, PanelWithoutStiffenersHasTheArrowsAtTheRootLines)
{
    GK1_Web_Panel_Record r = Web_Panel();
    // x0 = width2 = 390, u = 10: column face R = 270, near flange 255..270, root lines at 235 and
    // 35; L = 0.25 d_c = 50; the field from 0.215 H - L/2 = 33.05 to 0.785 H + L/2 = 236.95.
    const std::string arrow = Bytes_Of([] { Draw_GR_Force_Arrow_H(210, 58.05, 50, ""); });
    const std::string upper = Bytes_Of([] { Draw_GR_Force_Arrow_H(60, 211.95, -50, ""); });
    Sketch_Capture cap;
    Sketch(Draw_GK1_Sketch, r, 390, 2);
    std::string b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 18 4 255.000000 0.000000 255.000000 270.000000 270.000000 270.000000 "
                                        "270.000000 0.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 38 2 0.1 0.1 0\n")) << b;
    // Beam stub from the column face to x0 over 0.2 H .. 0.8 H.
    EXPECT_NE(std::string::npos, b.find(" 18 4 270.000000 54.000000 270.000000 216.000000 390.000000 216.000000 "
                                        "390.000000 54.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(arrow.substr(arrow.find(" 1 ")))) << b;
    EXPECT_NE(std::string::npos, b.find(upper.substr(upper.find(" 1 ")))) << b;
    EXPECT_EQ(2, Count(b, Label("Vwp")));
    cap.Skip();
    // A web plate with a weld thinner than the plate: weld frame and label "a5".
    r.N_S = 1;
    Sketch(Draw_GK1_Sketch, r, 390, 2);
    EXPECT_EQ(1, Count(cap.Bytes(), Label("a5")));
    cap.Skip();
    r.A_S = 10;  // at least the plate's thickness: no weld, no label
    Sketch(Draw_GK1_Sketch, r, 390, 2);
    EXPECT_EQ(0, Count(cap.Bytes(), Label("a10")));
    cap.Skip();
    // A stiffener longer than the web is drawn over the web depth 240 from the flange at 255.
    r.N_S = 0;
    r.Stiffeners = 1;
    r.Stiffener.L = 500;
    Sketch(Draw_GK1_Sketch, r, 390, 2);
    b = cap.Bytes();
    // H = 390, Ym = 195: the lower stiffener centred on 45.
    EXPECT_NE(std::string::npos, b.find(" 18 4 15.000000 40.000000 15.000000 50.000000 255.000000 50.000000 "
                                        "255.000000 40.000000")) << b;
}

TEST(GK2_GK3_Sketch, ExtentsOfTheWebElevations)
{
    GK2_Web_Compression_Record c{};
    c.D_WC = 200;
    c.T_WC = 9;
    c.T_FC = 15;
    c.S_C = 20;
    c.Kind = 1;
    c.T_FB = 12;
    c.A_B = 6;
    double w1 = 0, w2 = 0, h = 0;
    Calc_GK2_Sketch_Extent(&c, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(200, w1);                                       // d_wc
    EXPECT_DOUBLE_EQ(270 + 160 + 1.2 * 15 + std::sqrt(2.0) * 6, w2);  // h_c + 0.8 d + l + g
    EXPECT_DOUBLE_EQ(270, h);
    c.Stiffeners = 1;
    c.Stiffener.B = 90;
    c.D_St = 250;
    Calc_GK2_Sketch_Extent(&c, &w1, nullptr, &h);
    EXPECT_DOUBLE_EQ(2 * 90 + 9 + 5, w1);
    EXPECT_DOUBLE_EQ(0.6 * 200 + 250, h);  // r = h + d_st above h_c
    GK3_Web_Tension_Record t{};
    t.D_WC = 200;
    t.T_WC = 9;
    t.T_FC = 15;
    t.S_C = 20;
    t.T_FB = 12;
    t.A_B = 6;
    Calc_GK3_Sketch_Extent(&t, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(260, w1);                                 // 1.3 d_c
    EXPECT_DOUBLE_EQ(120 + std::sqrt(2.0) * 6 + 270, w2);     // 0.6 d_c + sqrt2 a_b + h_c
    EXPECT_DOUBLE_EQ(120 + 270 - 12, h);                      // l + D
    t.Kind = 1;
    t.B_Eff_T = 150;
    Calc_GK3_Sketch_Extent(&t, nullptr, &w2, &h);
    EXPECT_DOUBLE_EQ(120 + std::sqrt(2.0) * 6 + 270 + 18, w2);  // h = h_c + 1.2 t_fc
    EXPECT_DOUBLE_EQ(150 + 258, h);
    Sketch_Capture cap;
    Sketch(Draw_GK3_Sketch, t, w2, 2);
    EXPECT_EQ(4, Count(cap.Bytes(), Label("Ft")));
    EXPECT_EQ(4, Count(cap.Bytes(), Label("a6")));
    EXPECT_EQ(4, Count_Lines_Starting(cap.Bytes(), " 20  64"));  // the fillet welds of both flanges
    cap.Skip();
    // Flange angles: the beam flanges are bolted, not welded to the column; no welds, no labels.
    t.Kind = 2;
    Sketch(Draw_GK3_Sketch, t, w2, 2);
    EXPECT_EQ(4, Count(cap.Bytes(), Label("Ft")));
    EXPECT_EQ(0, Count(cap.Bytes(), Label("a6")));
    EXPECT_EQ(0, Count_Lines_Starting(cap.Bytes(), " 20  64"));
    cap.Skip();
    Sketch(Draw_GK2_Sketch, c, 500, 2);
    EXPECT_EQ(4, Count(cap.Bytes(), Label("Fc")));
}

namespace {

GK4_Column_Flange_Record Column_Flange()
{
    GK4_Column_Flange_Record r{};
    r.Column_Flange.T = 15;
    r.Column_Flange.B = 250;
    r.T_WC = 9;
    r.S_C = 20;
    r.Bolted = 1;
    r.N = 2;
    r.Bolts_Per_Row[0] = r.Bolts_Per_Row[1] = 2;
    r.P[0] = 100;
    r.E_2S = 50;
    r.Bolt = M20();
    r.T_EP = 20;
    r.B_EP = 260;
    r.Beam_Flange.T = 10;
    r.Beam_Flange.B = 200;
    r.A = 5;
    return r;
}

}  // namespace

TEST(GK4_Sketch, ExtentsOfTheKinds)
{
    GK4_Column_Flange_Record r = Column_Flange();
    r.Bolt.E = 33;
    struct Case {
        int kind, stiffener;
        double e_1s, e_st, width1, width2, height;
    } cases[] = {
        // Welded: t_fc + 17 s_c, b_fc, b_fb + 4 t_fc.
        {0, 0, 0, 0, 15 + 340, 250, 200 + 60},
        // End plate, z = 50: A = 160, w = 2 e_b = 66, H0 = 200, G = 200 + 33 + 10 + 45 = 288;
        // width1 = A + t_fc + s_c + A + t_ep; height = max(311, 66 + 288 - 33) + e_b.
        {1, 0, 0, 0, 160 + 15 + 20 + 160 + 20, 260, 321 + 33},
        // Flange angle: L = 2 e_b + F = 71, a = 60 + 33 - 5 + 71 = 159, G = 200 + 33 + 10 + 66 = 309.
        {2, 0, 0, 0, 160 + 15 + 20 + 159, 260, 66 + 309 - 33 + 33},
        // End plate with a stiffener 60 above the first row 40 below the column end: o = 40,
        // H0 = t_fb + d_st = 260, G = 260 + 33 + 10 + 45 = 348, H = 40 + 348 - 33.
        {1, 1, 40, -60, 375, 260, 355 + 33 + 40},
    };
    for (const Case& c : cases) {
        r.Stiffener = c.stiffener;
        r.D_ST = 250;
        r.N_St = 2;
        r.E_1S = c.e_1s;
        r.E_ST = c.e_st;
        const GK4_Sketch_Record s = {&r, c.kind, 50};
        double w1 = 0, w2 = 0, h = 0;
        Calc_GK4_Sketch_Extent(&s, &w1, &w2, &h);
        EXPECT_DOUBLE_EQ(c.width1, w1) << c.kind << c.stiffener;
        EXPECT_DOUBLE_EQ(c.width2, w2) << c.kind << c.stiffener;
        EXPECT_DOUBLE_EQ(c.height, h) << c.kind << c.stiffener;
    }
}

TEST(GK4_Sketch, BoltedAndWeldedSideSections)
{
    GK4_Column_Flange_Record r = Column_Flange();
    r.Bolt.E = 33;
    // End plate, x0 = 187.5: column web root line X_R = 160, flange face X_F = 195, plate to 215;
    // rows at 66 and 166, the forces at the middle of the first pitch, L = A / 2 = 80.
    const std::string left = Bytes_Of([] { Draw_GR_Force_Arrow_H(80, 116, -80, ""); });
    const std::string welded_arrow = Bytes_Of([] { Draw_GR_Force_Arrow_H(85, 30, -80, ""); });
    const GK4_Sketch_Record s = {&r, 1, 50};
    Sketch_Capture cap;
    Sketch(Draw_GK4_Sketch, s, 187.5, 1);
    std::string b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(left.substr(left.find(" 1 ")))) << b;
    EXPECT_EQ(2, Count(b, Label("M20")));
    EXPECT_EQ(2, Count(b, Label("Ffc")));
    cap.Skip();
    // Welded: A = 8 s_c = 160, root line at 160 - ... from x0 = width1 / 2; flange at y0 + 2 t_fc.
    r.Bolted = 0;
    const GK4_Sketch_Record w = {&r, 0, 0};
    double w1 = 0;
    Calc_GK4_Sketch_Extent(&w, &w1, nullptr, nullptr);
    Sketch(Draw_GK4_Sketch, w, w1 / 2 + 5, 1);
    b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(welded_arrow.substr(welded_arrow.find(" 1 ")))) << b;
    EXPECT_EQ(0, Count(b, Label("M20")));
    EXPECT_EQ(2, Count_Lines_Starting(b, " 20  64"));  // the two flange welds
}

TEST(GK4_Sketch, StiffenerWeldsNearTheColumnEnds)
{
    // End plate, z = 50, e_b = 33, the column ending e_1s = 40 below the first row, one stiffener
    // t = 10 with a_st = 5 (leg 5 sqrt2; it counts as near an end within 2 a_st = 10), d_st = 250.
    // width1 = 375, so x0 = 187.5 puts the web's inner face at X_W = A + s_c = 160 + 20 = 180;
    // Y_0 = 40; H0 = t_fb + d_st = 260, G = max(166, 260 + 33 + 10 + 45) = 348,
    // height = max(173, max(260 + 50 + 40 - 5, 40 + 348 - 33)) + e_b = 388.
    GK4_Column_Flange_Record r = Column_Flange();
    r.Bolt.E = 33;
    r.E_1S = 40;
    r.Stiffener = 1;
    r.N_St = 1;
    r.D_ST = 250;
    r.Stiffener_Plate.T = 10;
    r.A_ST = 5;
    const double leg = 5 * std::sqrt(2.0), d = 5 / std::sqrt(2.0);
    struct Case {
        double e_st;
        int lower_quadrant, upper_quadrant;
        bool label;
    } cases[] = {
        {-35, 2, 2, true},   // y_j = 5: its lower face at the column end, weld inside the corner
        {60, 1, 2, true},    // y_j = 100: free on both faces
        {340, 1, 1, false},  // y_j = 380: upper face 385 within 10 of the top 388, no label
    };
    const GK4_Sketch_Record s = {&r, 1, 50};
    for (const Case& c : cases) {
        r.E_ST = c.e_st;
        double h = 0;
        Calc_GK4_Sketch_Extent(&s, nullptr, nullptr, &h);
        ASSERT_DOUBLE_EQ(388, h);
        const double y_j = 40 + c.e_st;
        Sketch_Capture cap;
        Sketch(Draw_GK4_Sketch, s, 187.5, 1);
        const std::string b = cap.Bytes();
        for (const auto& [y, q] : {std::pair{y_j - 5, c.lower_quadrant}, std::pair{y_j + 5, c.upper_quadrant}}) {
            const std::string tri = Bytes_Of([&] { Draw_Sketch_Weld_Triangle(180, y, leg, q, 2, 1, 0); });
            const size_t at = tri.find(" 18 3 ");
            const std::string polygon = tri.substr(at, tri.find('\n', at) - at + 1);
            EXPECT_EQ(1, Count(b, polygon)) << c.e_st << " " << polygon;
        }
        const std::string label = Bytes_Of([&] { Draw_Sketch_Weld_Label_Double(180 - d, y_j + 5 + d, 5, 2, 10, -1, 1, 0); });
        EXPECT_EQ(c.label ? 1 : 0, Count(b, label)) << c.e_st;
    }
}

TEST(GK6_Sketch, CleatExtentAndSideSection)
{
    GK6_Flange_Cleat_Record r{};
    r.B_A = 150;
    r.G_A = 10;
    r.E_1 = 40;
    r.T_1A = 12;
    r.L_1A = 100;
    r.T_2A = 12;
    r.R_A = 12;
    r.Bolt = M20();
    double w1 = 0, w2 = 0, h = 0;
    Calc_GK6_Sketch_Extent(&r, &w1, &w2, &h);
    // No connected plate: drawn 0.05 b_a = 7.5 thick; leg 2 drawn max(1.5 l_1a, e_b + g_a) = 150.
    EXPECT_DOUBLE_EQ(7.5 + 150 + 45 + 33 + 10, w1);
    EXPECT_DOUBLE_EQ(150, w2);
    EXPECT_DOUBLE_EQ(75 + 100 + 33, h);
    Sketch_Capture cap;
    Sketch(Draw_GK6_Sketch, r, w1 / 2, 1);
    std::string b = cap.Bytes();
    // Beam flange from the gap (52.5 + 10) to the right edge, 7.5 thick under y_f = 133.
    EXPECT_NE(std::string::npos, b.find(" 18 4 62.500000 133.000000 62.500000 140.500000 245.500000 140.500000 "
                                        "245.500000 133.000000")) << b;
    EXPECT_EQ(1, Count(b, Label("r12")));
    EXPECT_EQ(1, Count(b, Label("M20")));
    EXPECT_EQ(2, Count(b, Label("Fa")));
    EXPECT_EQ(1, Count(b, Label("40")));  // e_1
    cap.Skip();
    r.E_1 = 0.1;
    r.Bolt.User_Dimensions = 1;
    Sketch(Draw_GK6_Sketch, r, w1 / 2, 1);
    b = cap.Bytes();
    EXPECT_EQ(0, Count(b, Label("M20")));
    EXPECT_EQ(0, Count(b, Label("0")));
}

TEST(GK1_GK2_Sketch, ColumnSectionWithStiffenersAndWebPlate)
{
    GK1_Web_Panel_Record r = Web_Panel();
    r.Stiffeners = 1;
    r.N_S = 1;
    Sketch_Capture cap;
    Sketch(Draw_GK1_Sketch, r, 100, 1);
    std::string b = cap.Bytes();
    EXPECT_EQ(1, Count(b, Label("St\x81tzenprofil")));
    EXPECT_EQ(2, Count_Lines_Starting(b, " 18 12"));  // a stiffener each side of the web
    EXPECT_EQ(1, Count(b, Label("90")));              // b_st
    EXPECT_EQ(1, Count(b, Label("120")));             // b_wp
    cap.Skip();
    // Component 2: the root size and the web depth beside the section as well.
    GK2_Web_Compression_Record c{};
    c.D_WC = 200;
    c.T_WC = 9;
    c.T_FC = 15;
    c.S_C = 20;
    c.Stiffeners = 1;
    c.Stiffener.T = 10;
    c.Stiffener.B = 90;
    Sketch(Draw_GK2_Sketch, c, 100, 1);
    b = cap.Bytes();
    EXPECT_EQ(1, Count(b, Label("20")));
    EXPECT_EQ(1, Count(b, Label("200")));
}

TEST(Component_Sketches, EmptyRecordsDrawNoNonNumbers)
{
    // Records straight from a cleared file block: every drawer in both views keeps to numbers.
    Sketch_Capture cap;
    const GK1_Web_Panel_Record g1{};
    const GK2_Web_Compression_Record g2{};
    const GK3_Web_Tension_Record g3{};
    const GK4_Column_Flange_Record f4{};
    const GK4_Sketch_Record g4 = {&f4, 1, 0};
    const GK6_Flange_Cleat_Record g6{};
    const GK7_Flange_Compression_Record g7{};
    const GK8_Beam_Web_Tension_Record g8{};
    const GK9_Plate_Record g9{};
    const GK10_Bolts_Tension_Record g10{};
    const GK11_Bolts_Shear_Record g11{};
    const GK12_Plate_Bearing_Record g12{};
    const GK19_Weld_Record g19{};
    const GK20_Haunch_Record g20{};
    for (int mode : {1, 2}) {
        Sketch(Draw_GK1_Sketch, g1, 0, mode);
        Sketch(Draw_GK2_Sketch, g2, 0, mode);
        Sketch(Draw_GK3_Sketch, g3, 0, mode);
        Sketch(Draw_GK4_Sketch, g4, 0, mode);
        Sketch(Draw_GK6_Sketch, g6, 0, mode);
        Sketch(Draw_GK7_Sketch, g7, 0, mode);
        Sketch(Draw_GK8_Sketch, g8, 0, mode);
        Sketch(Draw_GK9_Sketch, g9, 0, mode);
        Sketch(Draw_GK10_Sketch, g10, 0, mode);
        Sketch(Draw_GK11_Sketch, g11, 0, mode);
        Sketch(Draw_GK12_Sketch, g12, 0, mode);
        Sketch(Draw_GK19_Sketch, g19, 0, mode);
        Sketch(Draw_GK20_Sketch, g20, 0, mode);
    }
    const std::string b = cap.Bytes();
    EXPECT_EQ(std::string::npos, b.find("nan"));
    EXPECT_EQ(std::string::npos, b.find("inf"));
    // Shown in a list they open no window: every extent is empty.
    List_Capture list;
    Show_GK1_Sketch(&g1, list.file);
    Show_GK7_Sketch(&g7, list.file);
    Show_GK12_Sketch(&g12, list.file);
    Show_GK19_Sketch(&g19, list.file);
    EXPECT_EQ(0, Count(list.Bytes(), "\n -1\n"));
}
