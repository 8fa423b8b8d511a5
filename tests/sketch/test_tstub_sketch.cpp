// T-stub sketch in tension: extents, scale, caption, elevation geometry and a pinned stream.
#include <gtest/gtest.h>

#include "sketch_test_util.h"

#include <fstream>
#include <sstream>

#include "../graphics/gr_capture.h"
#include "component/example_test_util.h"
#include "component/tstub_compr.h"
#include "material/plate.h"
#include "sketch/element_bolt.h"
#include "sketch/tstub_sketch.h"

namespace {

struct TStub_Sketch : Quiet_Example_Test {
    void SetUp() override
    {
        Quiet_Example_Test::SetUp();
        g = Make_Gamma(1.0, 1.1, 1.25, 1.1);
        Make_Column_Flange_TStub(&t, &g);
        t.E = 50;
        t.M = 30;
        t.N_B = 1;
        t.Flange.L = 200;
        // M20: d 20, e 32.95, t_k 12.5, t_m 16, washer 3 mm, d_p 37.
    }
    Gamma_M_Record g;
    TStub_Record t;
};

}  // namespace

TEST_F(TStub_Sketch, ExtentsOfColumnFlange)
{
    double U, Y, Z, V;
    ASSERT_TRUE(Calc_TStub_Sketch_Extent(&t, &U, &Y, &Z, &V));
    // Two bolts: X = 2 t_f = 30, U = 2 (e + m) + X = 190; Y = 3 (t_p + t_k) + t_f.
    EXPECT_DOUBLE_EQ(190, U);
    EXPECT_DOUBLE_EQ(3 * (t.Bolt.T_P + t.Bolt.T_K) + 15, Y);
    t.Backing_Plates = 1;
    t.T_Bp = 8;
    ASSERT_TRUE(Calc_TStub_Sketch_Extent(&t, &U, &Y, &Z, &V));
    EXPECT_DOUBLE_EQ(3 * (t.Bolt.T_P + t.Bolt.T_K) + 15 + 24, Y);
    t.Part = 7;
    EXPECT_FALSE(Calc_TStub_Sketch_Extent(&t, &U, &Y, &Z, &V));
}

TEST_F(TStub_Sketch, ElevationWithGivenScalePinned)
{
    Test_List list;
    Set_Bolt_Label_Flag(1);
    EXPECT_EQ(0, Draw_Sketch_TStub_Tension(&t, list.file, 5, 1));
    const std::string bytes = list.Bytes();
    // 1:5 gives 0.02 cm per mm, u = 50: window -50 .. 190 + 50 in x.
    EXPECT_NE(std::string::npos, bytes.find("-1.000000 4.800000 ")) << bytes.substr(0, 200);
    EXPECT_NE(std::string::npos, bytes.find("Ma\xE1stab 1:5.0")) << bytes;
    // Two bolts labelled "M20 " (format M%-3.0f), heads on the web side, no nut.
    EXPECT_EQ(2, Count(bytes, "\xAE" "M20 \xAF"));
    EXPECT_EQ(1, Count(bytes, "\n -1\n"));
    std::ifstream in(TEST_DATA_DIR "/tstub_elevation.txt", std::ios::binary);
    std::stringstream want;
    want << in.rdbuf();
    // Bolts at x_c -+ (g/2 + 0.8 a + m) = 95 -+ (10 + 4 + 30) with a = min(2 t_f/3, m/6) = 5 and
    // g = 2 (t_f - a) = 20; shanks 20 wide from y_t - t_f - t_p = 64.5 - 15 - 4 to y_t = 64.5.
    EXPECT_NE(std::string::npos, bytes.find(" 18 6 0.820000 0.910000 0.820000 1.290000 "));
    EXPECT_NE(std::string::npos, bytes.find(" 18 6 2.580000 0.910000 2.580000 1.290000 "));
    EXPECT_EQ(want.str(), bytes);
}

TEST_F(TStub_Sketch, AutomaticScaleHasNoCaptionAndPlanViewHasNone)
{
    Test_List list;
    EXPECT_EQ(0, Draw_Sketch_TStub_Tension(&t, list.file, 0, 1));
    EXPECT_EQ(std::string::npos, list.Bytes().find("stab 1:"));
    // The plan view opens its own window and carries no caption, even with a given scale.
    Test_List plan;
    EXPECT_EQ(0, Draw_Sketch_TStub_Tension(&t, plan.file, 5, 0));
    EXPECT_EQ(1, Count(plan.Bytes(), "\n -1\n"));
    EXPECT_EQ(std::string::npos, plan.Bytes().find("stab 1:"));
    // Given effective lengths: no plan view at all.
    t.Lengths_Given = 1;
    Test_List given;
    EXPECT_EQ(0, Draw_Sketch_TStub_Tension(&t, given.file, 5, 0));
    EXPECT_EQ("", given.Bytes());
}

TEST_F(TStub_Sketch, PlanViewOfTheColumnFlange)
{
    t.E1 = 40;
    // a = min(m/6, 2 t_f/3) = 5, web band 2 t_f = 30, plate 2 (e + m) + 30 = 190 wide and
    // e1 + e1 + a = 85 high; the single row 40 above the lower edge, bolts at 45 and 145.
    GR_Capture cap;
    cap.Window(-500, 1000, 1000, -500);
    Draw_TStub_Plan(nullptr, &t, 10, 95, 85, -6, 0);
    std::string b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 18 4 0.000000 0.000000 0.000000 85.000000 190.000000 85.000000 "
                                        "190.000000 0.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 18 4 84.000000 0.000000 84.000000 85.000000 106.000000 85.000000 "
                                        "106.000000 0.000000")) << b;
    // One row: the heavy grey row line 0.3 a beyond the plate.
    EXPECT_NE(std::string::npos, b.find(" 4 3\n 1  -1.500000 40.000000 191.500000 40.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 38 4 0.28 0.05 0.04 0.05 0\n")) << b;
    cap.Skip();
    // Three rows 60 apart: numbered at every bolt, no row line.
    t.N_B = 3;
    t.P = 60;
    Draw_TStub_Plan(nullptr, &t, 10, 95, 205, -6, 0);
    b = cap.Bytes();
    EXPECT_EQ(2, Count(b, "\xAE" "3\xAF"));
    EXPECT_EQ(std::string::npos, b.find(" 4 3\n 1 "));
    cap.Skip();
    // Rows of a file beyond the 20 the record holds are not drawn.
    t.N_B = 5000;
    Draw_TStub_Plan(nullptr, &t, 10, 95, 205, -6, 0);
    EXPECT_EQ(2, Count(cap.Bytes(), "\xAE" "20\xAF"));
    EXPECT_EQ(0, Count(cap.Bytes(), "\xAE" "21\xAF"));
}

TEST_F(TStub_Sketch, PlanViewBackingPlatesPerRow)
{
    // Column flange, 2 bolts per row, backing plates 8 mm, two rows 60 apart, e1 = 40:
    // a = min(m/6, 2 t_f/3) = 5, g_p = 2 t_f = 30, W_p = 2 (50 + 30) + 30 = 190,
    // H_p = e1' + e1' + p + a = 40 + 40 + 60 + 5 = 145; rows at y_b + 40 = 40 and 100.
    t.E1 = 40;
    t.N_B = 2;
    t.P = 60;
    t.Backing_Plates = 1;
    t.T_Bp = 8;
    GR_Capture cap;
    cap.Window(-500, 1000, 1000, -500);
    Draw_TStub_Plan(nullptr, &t, 10, 95, 145, -6, 0);
    const std::string b = cap.Bytes();
    // Plates from the plate edge to the web band less 0.2 a: x 0 .. 95 - 15 - 1 = 79 and
    // 111 .. 190; the first row's from y_b to the middle 70, the last row's from 70 to the
    // row + e1' = 140.
    for (const char* plate : {" 18 4 0.000000 0.000000 0.000000 70.000000 79.000000 70.000000 79.000000 0.000000",
                              " 18 4 111.000000 0.000000 111.000000 70.000000 190.000000 70.000000 190.000000 0.000000",
                              " 18 4 0.000000 70.000000 0.000000 140.000000 79.000000 140.000000 79.000000 70.000000",
                              " 18 4 111.000000 70.000000 111.000000 140.000000 190.000000 140.000000 190.000000 "
                              "70.000000"})
        EXPECT_EQ(1, Count(b, plate)) << plate;
    // Their outlines are heavy (width code 2), like the plate's: 4 plates of 4 edges.
    EXPECT_EQ(16, Count(b, " 4 2\n 1  ")) << b;
    // Four bolts numbered by row.
    EXPECT_EQ(2, Count(b, "\xAE" "1\xAF"));
    EXPECT_EQ(2, Count(b, "\xAE" "2\xAF"));
}

TEST_F(TStub_Sketch, LStubElevationEndsAtTheWebsFarFace)
{
    // Given effective lengths with the L-stub flag: only the half left of the web's right face.
    t.Lengths_Given = 1;
    t.L_Eff_1 = 200;
    t.L_Eff_2 = 200;
    t.L_Stub_Flag = 1;
    ASSERT_NE(0, Is_TStub_L_Stub(&t));
    Set_Bolt_Label_Flag(1);
    GR_Capture cap;
    cap.Window(-500, 1000, 1000, -500);
    // x_c = 95, y_t = 64.5: a = min(2 t_f/3, m/6) = 5, g = 2 (t_f - a) = 20; the left bolt at
    // x_c - (g/2 + 0.8 a + m) = 51, the flange edge e = 50 beyond it at 1; the middle piece from
    // the hole's right side 51 + D/2 to the web's right face 95 + 10 = 105.
    Draw_TStub_Elevation(nullptr, &t, 10, 95, 64.5, -6, 0);
    const std::string b = cap.Bytes();
    EXPECT_EQ(1, Count(b, "\xAE" "M20 \xAF"));
    const double D = t.Bolt.D + 2 * t.Bolt.Delta_D;
    char middle[120];
    std::snprintf(middle, sizeof middle, " 18 4 %lf 49.500000 %lf 64.500000 105.000000 64.500000 105.000000 49.500000",
                  51 + D / 2, 51 + D / 2);
    EXPECT_EQ(1, Count(b, middle)) << middle << "\n" << b;
    // Nothing right of the web: no flange piece reaches the right edge 189.
    EXPECT_EQ(0, Count(b, "189.000000"));
    // One root (rolled, nine arc points and the corner), not two.
    EXPECT_EQ(1, Count_Lines_Starting(b, " 18 10"));
}

TEST_F(TStub_Sketch, LabelFlagOffAndBadSizeGiveNoLabel)
{
    Test_List list;
    Set_Bolt_Label_Flag(0);
    Draw_Sketch_TStub_Tension(&t, list.file, 5, 1);
    Set_Bolt_Label_Flag(1);
    EXPECT_EQ(0, Count(list.Bytes(), "\xAE" "M20"));
    Test_List bad;
    t.Bolt.Size_Index = 40;  // from a damaged file: no name in the table
    Draw_Sketch_TStub_Tension(&t, bad.file, 5, 1);
    EXPECT_EQ(1, Count(bad.Bytes(), "\n -1\n"));  // drawn, without a label
    EXPECT_EQ(0, Count(bad.Bytes(), "\xAE" "M2"));
}

namespace {

struct TStub_Compr_Sketch : Quiet_Example_Test {
    void SetUp() override
    {
        Quiet_Example_Test::SetUp();
        Init_TStub_Compr(&r);
        Set_S235_Plate(&r.Plate, 20);
        r.Plate.B = 300;
        r.Plate.L = 300;
        r.C_1 = 50;
        r.C_2 = 80;
        r.T_S = 10;
        r.B_S = 300;
        r.B_Eff = 140;
    }
    TStub_Compr_Record r;
};

}  // namespace

TEST_F(TStub_Compr_Sketch, ColumnPlateWeldsAndBasePlate)
{
    // Given scale 1:10: caption; the column plate, two weld triangles, the base plate.
    Test_List list;
    Draw_Sketch_TStub_Compression(&r, list.file, 10);
    std::string b = list.Bytes();
    EXPECT_NE(std::string::npos, b.find("Ma\xE1stab 1:10.0")) << b;
    EXPECT_EQ(2 + 5 * 2, Count_Lines_Starting(b, " 18 3"));  // two welds, five dimensions' arrow heads
    EXPECT_EQ(2, Count_Lines_Starting(b, " 18 4"));
    EXPECT_EQ(1, Count(b, "\n -1\n"));
    // c1 = 50, t_s = 10, c2 = 80 and the plate b_eff = 140 dimensioned; the thickness 20.
    for (const char* text : {"50", "10", "80", "140", "20"}) EXPECT_EQ(1, Count(b, std::string("\xAE") + text + "\xAF")) << text;
    // c2 not given: the plate is l = 300 long, the second side l - c1 - t_s = 240.
    r.C_2 = 0;
    Test_List one;
    Draw_Sketch_TStub_Compression(&r, one.file, 0);
    b = one.Bytes();
    EXPECT_EQ(std::string::npos, b.find("stab 1:"));
    EXPECT_EQ(1, Count(b, "\xAE" "240\xAF"));
    EXPECT_EQ(1, Count(b, "\xAE" "300\xAF"));
    // A failing check writes nothing.
    r.Plate.T = -1;
    Test_List failed;
    Draw_Sketch_TStub_Compression(&r, failed.file, 10);
    EXPECT_EQ("", failed.Bytes());
}
