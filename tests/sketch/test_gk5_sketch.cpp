// Component 5 sketch: extent, frame geometry, bolts, labels and the pinned stream of a small case.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "component/gk5_end_plate.h"
#include "support/oli_capture.h"
#include "sketch/component_sketch.h"
#include "sketch/sketch_frame.h"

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

std::string Fixture(const char* name)
{
    std::ifstream in(std::string(TEST_DATA_DIR "/") + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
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
