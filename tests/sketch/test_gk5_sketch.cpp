// Component 5 sketch: extent, frame geometry, bolts, labels and the pinned stream of a small case.
#include <gtest/gtest.h>

#include "sketch_test_util.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "../graphics/gr_capture.h"
#include "component/gk5_end_plate.h"
#include "support/oli_capture.h"
#include "sketch/component_sketch.h"
#include "sketch/sketch_frame.h"
#include "sketch/sketch_primitives.h"

namespace {

GK5_End_Plate_Record Small_End_Plate()
{
    GK5_End_Plate_Record r{};
    r.B_FC = 200;
    r.T_FC = 15;
    r.End_Plate.T = 20;
    r.End_Plate.B = 200;
    r.End_Plate.L = 300;
    r.N = 2;
    r.Bolts_Per_Row[0] = r.Bolts_Per_Row[1] = 2;
    r.E_1 = 50;
    r.P[0] = 100;
    r.H_B = 200;
    r.T_FB = r.T_FB2 = 10;
    r.T_WB = 6;
    r.A_F = r.A_F2 = 5;
    r.A_W = 4;
    r.H_PU = 80;
    r.Bolt.Size_Index = 6;  // M20
    r.Bolt.D = 20;
    r.Bolt.E = 30;
    r.Bolt.T_K = 13;
    r.Bolt.T_M = 16;
    r.Bolt.T_P = 4;
    r.Bolt.D_P = 37;
    return r;
}

}  // namespace

TEST(GK5_Sketch, Extent)
{
    const GK5_End_Plate_Record r = Small_End_Plate();
    double w1 = 0, w2 = 0, h = 0;
    Calc_GK5_Sketch_Extent(&r, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(1.7 * 200 + 20 + 15, w1);  // 1.7 M + t_p + t_fc
    EXPECT_DOUBLE_EQ(200, w2);
    EXPECT_DOUBLE_EQ(300 + 2 * 30, h);          // max(h_b + h_pu, l_p) + 2 e_b
    GK5_End_Plate_Record no_column = r;
    no_column.T_FC = 0;
    Calc_GK5_Sketch_Extent(&no_column, &w1, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(1.7 * 200 + 20 + 0.05 * 200, w1);
}

TEST(GK5_Sketch, ShownWithScaleWindowAndFootnotePinned)
{
    Restart_OLI_Writer();
    List_Capture list;
    const GK5_End_Plate_Record r = Small_End_Plate();
    Show_GK5_Sketch(&r, list.file);
    const std::string bytes = list.Bytes();
    // Box 15.6 - 1.2 = 14.4 by 4.6 - 0.6 = 4.0 cm: A = trunc(36000 / 4 + 0.999) = 9000, unit 90.
    // The window: -0.2 * 90 = -18 .. 375 + 1.4 * 90 = 501 in x, 360 + 0.8 * 90 = 432 .. -18 in y.
    EXPECT_NE(std::string::npos, bytes.find("-0.200000 5.566667 4.800000 -0.200000\n")) << bytes;
    // Two bolts (two rows) labelled M20 at x = X_W - t_w - 2 t_m = 180 - 4 - 32 = 144 cm * 1/90.
    EXPECT_EQ(2, Count(bytes, "\xAE" "M20\xAF"));
    EXPECT_NE(std::string::npos, bytes.find(" 1.600000 0.888889 1.600000 0.888889 ")) << bytes;  // (144, 80)
    EXPECT_EQ(2, Count(bytes, "\xAE" "Fep\xAF"));
    EXPECT_NE(std::string::npos, bytes.find("In der Skizze"));
    EXPECT_EQ(Fixture("gk5_sketch.txt"), bytes);
}

TEST(GK5_Sketch, RowCountFromFileIsBoundedAndBadSizeGivesNoLabel)
{
    Restart_OLI_Writer();
    List_Capture list;
    GK5_End_Plate_Record r = Small_End_Plate();
    r.N = 1000;  // more rows than the record holds
    r.Bolt.Size_Index = 99;
    Show_GK5_Sketch(&r, list.file);
    EXPECT_EQ(0, Count(list.Bytes(), "\xAE" "M"));
    EXPECT_EQ(1, Count(list.Bytes(), "\n -1\n"));
}

TEST(GK5_Sketch, RowWithoutBoltsDrawsNoBoltButKeepsItsPitch)
{
    Restart_OLI_Writer();
    List_Capture list;
    GK5_End_Plate_Record r = Small_End_Plate();
    r.Bolts_Per_Row[1] = 0;
    Show_GK5_Sketch(&r, list.file);
    EXPECT_EQ(1, Count(list.Bytes(), "\xAE" "M20\xAF"));
    EXPECT_NE(std::string::npos, list.Bytes().find("\xAE" "100\xAF")) << list.Bytes();
}

TEST(GK5_Sketch, FrontViewBoltsAlongTheirAxes)
{
    GK5_End_Plate_Record r = Small_End_Plate();
    r.E_2 = 50;
    r.B_FB = 150;
    GR_Capture cap;
    cap.Window(-500, 1000, 1000, -500);
    // x0 = M = 200: centred on 100; bolts 50 in from the plate's edges at 50 and 150, rows at
    // e_b + e_1 = 80 and 180; hexagons of radius e_b / 2 = 15 start at (x, y + 15).
    Draw_GK5_Sketch(&r, nullptr, 10, 200, 0, 0.6, 0.6, 2);
    std::string b = cap.Bytes();
    EXPECT_EQ(4, Count_Lines_Starting(b, " 18 6"));
    EXPECT_NE(std::string::npos, b.find(" 18 6 50.000000 95.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 18 6 150.000000 195.000000")) << b;
    // End plate 200 x 300 from e_b = 30.
    EXPECT_NE(std::string::npos, b.find(" 18 4 0.000000 30.000000 0.000000 330.000000 200.000000 330.000000 "
                                        "200.000000 30.000000")) << b;
    cap.Skip();
    r.N_SR = 4;
    r.W_2 = 30;
    Draw_GK5_Sketch(&r, nullptr, 10, 200, 0, 0.6, 0.6, 2);
    b = cap.Bytes();
    EXPECT_EQ(8, Count_Lines_Starting(b, " 18 6"));
    EXPECT_NE(std::string::npos, b.find(" 18 6 80.000000 95.000000")) << b;
}

namespace {

// The lines of one primitive call drawn alone into the test window.
template <typename F>
std::string Primitive_Bytes(F draw)
{
    GR_Capture cap;
    cap.Window(-500, 1000, 1000, -500);
    draw();
    return cap.Bytes();
}

// The filled polygon line of a primitive's bytes.
std::string Polygon_Line(const std::string& bytes)
{
    const size_t at = bytes.find(" 18 ");
    return bytes.substr(at, bytes.find('\n', at) - at + 1);
}

}  // namespace

TEST(GK5_Sketch, TensionFlangeWeldFollowsTheProjection)
{
    // x0 = width1 / 2 = 187.5: X_L = 0, X_W = 0.9 b_fc = 180, X_F = 195, X_P = X_F + t_p = 215;
    // the tension flange's outer face Y_b = y0 + e_b + h_pu = 30 + h_pu, a_f = 5 (leg 5 sqrt2),
    // a_f / sqrt2 = 3.5355.
    const double leg = 5 * std::sqrt(2.0), d = 5 / std::sqrt(2.0);
    struct Case {
        double h_pu;
        double x, y;  // corner of the outer weld
        int quadrant;
        double label_x, label_y;
        bool double_label;
    } cases[] = {
        // Extended plate (h_pu > 2 a_f): outside the flange, double label below it.
        {80, 215, 110, 0, 215 + d, 110 - d, true},
        // Flush (-0.1 < h_pu <= 2 a_f): inside the flange corner, single label at the face.
        {5, 215, 35, 3, 215 + d, 35, false},
        // Plate ending inside the flange (h_pu <= -0.1): at the plate's end, double label.
        {-20, 215, 30, 1, 215 - d, 30 - d, true},
    };
    for (const Case& c : cases) {
        GK5_End_Plate_Record r = Small_End_Plate();
        r.H_PU = c.h_pu;
        GR_Capture cap;
        cap.Window(-500, 1000, 1000, -500);
        Draw_GK5_Sketch(&r, nullptr, 10, 187.5, 0, 0.6, 0.6, 1);
        const std::string b = cap.Bytes();
        const std::string outer =
            Polygon_Line(Primitive_Bytes([&] { Draw_Sketch_Weld_Triangle(c.x, c.y, leg, c.quadrant, 2, 1, 0); }));
        EXPECT_EQ(1, Count(b, outer)) << c.h_pu << outer;
        // The inner weld at the flange's inner face Y_b + t_fb, quadrant 3, in every case.
        const std::string inner =
            Polygon_Line(Primitive_Bytes([&] { Draw_Sketch_Weld_Triangle(215, 30 + c.h_pu + 10, leg, 3, 2, 1, 0); }));
        EXPECT_EQ(1, Count(b, inner)) << c.h_pu << inner;
        const std::string label = Primitive_Bytes([&] {
            if (c.double_label)
                Draw_Sketch_Weld_Label_Double(c.label_x, c.label_y, 5, 0, 10, -1, 1, 0);
            else
                Draw_Sketch_Weld_Label(c.label_x, c.label_y, 5, 0, 10, -1, 1, 0);
        });
        EXPECT_NE(std::string::npos, b.find(label)) << c.h_pu << label;
    }
}
