// Component 15 sketch: extent, mode, the section through the splice with its layer and bolts.
#include <gtest/gtest.h>

#include "sketch_test_util.h"

#include "../graphics/gr_capture.h"
#include "component/gk15_thermal_layer.h"
#include "support/oli_capture.h"
#include "sketch/component_sketch.h"

namespace {

GK15_Thermal_Layer_Record Small_Layer()
{
    // Value-initialised, so fields not set below are zero, among them the row positions after the
    // first two.
    GK15_Thermal_Layer_Record r{};
    r.Layer.T = 10;
    r.Layer.L = 300;
    r.U_e = 5;
    // Here 10 t_p = 200 exceeds 0.5 h_b = 150, so the plate thickness governs the sketch width.
    r.T_p = 20;
    r.H_b = 300;
    r.T_fb = 10;
    r.Z_b = 150;
    r.Z_se = 155;
    r.N_s = 2;
    r.Z_r[0] = -100;
    r.Z_r[1] = 100;
    r.Bolt.Size_Index = 6;
    r.Bolt.D = 20;
    r.Bolt.E = 33;
    r.Bolt.T_K = 12.5;
    r.Bolt.T_M = 16;
    r.Bolt.T_P = 4;
    r.Bolt.D_P = 37;
    return r;
}

}  // namespace

TEST(GK15_Sketch, ExtentHasNoSecondView)
{
    const GK15_Thermal_Layer_Record r = Small_Layer();
    // Starting at -1 shows that the 0 expected in w2 is written by the call.
    double w1 = -1, w2 = -1, h = -1;
    Calc_GK15_Sketch_Extent(&r, &w1, &w2, &h);
    // 400 + 40 + 10 = 450.
    EXPECT_DOUBLE_EQ(2 * 200 + 2 * 20 + 10, w1);  // 2 max(0.5 h_b, 10 t_p) + 2 t_p + t_e
    EXPECT_DOUBLE_EQ(0, w2);
    EXPECT_DOUBLE_EQ(310, h);                      // l_e + 2 c_e
}

TEST(GK15_Sketch, OtherModesDrawNothing)
{
    GR_Capture cap;
    cap.Window(0, 500, 500, 0);
    const GK15_Thermal_Layer_Record r = Small_Layer();
    // The final 2 selects the mode; 225 is half the 450 wide extent.
    Draw_GK15_Sketch(&r, nullptr, 50, 225, 0, 0.6, 0.6, 2);
    EXPECT_EQ("", cap.Bytes());
}

TEST(GK15_Sketch, ShownWithBoltsLayerAndForces)
{
    Restart_OLI_Writer();
    List_Capture list;
    GK15_Thermal_Layer_Record r = Small_Layer();
    Show_GK15_Sketch(&r, list.file);
    const std::string bytes = list.Bytes();
    // One size label per bolt row, N_s = 2.
    EXPECT_EQ(2, Count(bytes, "\xAE" "M20\xAF"));
    // The literal is split because F and c are hex digits and would otherwise extend the \xAE
    // escape.
    EXPECT_EQ(2, Count(bytes, "\xAE" "Fc\xAF"));
    // The layer's thickness and length, the bolt distances from the system axis.
    EXPECT_NE(std::string::npos, bytes.find("\xAE" "300\xAF"));
    EXPECT_EQ(1, Count(bytes, "\n -1\n"));
    EXPECT_NE(std::string::npos, bytes.find("In der Skizze"));
}

TEST(GK15_Sketch, RowCountFromFileStaysWithinTheRowsHeld)
{
    Restart_OLI_Writer();
    List_Capture list;
    GK15_Thermal_Layer_Record r = Small_Layer();
    // Far above the capacity of Z_r, so an unbounded row loop would read past the array.
    r.N_s = 500;
    Show_GK15_Sketch(&r, list.file);
    // Rows beyond the second sit at 0 but still get their label, so the count equals the bound.
    EXPECT_EQ(GK15_MAX_ROWS, Count(list.Bytes(), "\xAE" "M20\xAF"));
}
