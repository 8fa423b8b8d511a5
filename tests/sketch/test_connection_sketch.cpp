// Sketches of single connections: bolted (two bolts in single shear, a pin with its section A-A)
// and welded (T-joint, in-line butt joint, slot and plug welds), with their checks first.
#include <gtest/gtest.h>

#include "sketch_test_util.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "../fastener/fastener_test_util.h"
#include "../graphics/gr_capture.h"
#include "sketch/connection_sketch.h"
#include "sketch/element_bolt.h"

namespace {

std::string Label(const char* text) { return std::string("\xAE") + text + "\xAF"; }

// How often each label stands in the written bytes.
void Expect_Label_Counts(const std::string& bytes, std::initializer_list<std::pair<const char*, int>> counts)
{
    for (const auto& [text, n] : counts) EXPECT_EQ(n, Count(bytes, Label(text))) << text;
}

struct Connection_Sketch : Quiet_Fastener_Test {
    void SetUp() override
    {
        Quiet_Fastener_Test::SetUp();
        Init_Bolt_Conn(&b);
        Set_Bolt_Defaults(&b.Bolt);  // M20 10.9 HV
        Set_S235_Plate(&b.Plate_1, 10);
        Set_S235_Plate(&b.Plate_2, 12);
        b.E1_1 = 40;
        b.E1_2 = 45;
        b.P1 = 70;
        b.E2 = 30;
        b.P2 = 60;
        b.Gamma_M = &g;
        Set_Test_Weld_Conn(&w, &g);
        Set_Bolt_Label_Flag(1);
    }
    Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
    Bolt_Conn_Record b;
    Weld_Conn_Record w;
};

}  // namespace

TEST_F(Connection_Sketch, TwoBoltsInSingleShear)
{
    b.Shear_Cat = BC_CAT_NONE;
    ASSERT_EQ(0, Check_Bolt_Conn(&b, nullptr, 0));
    Test_List list;
    EXPECT_EQ(0, Draw_Sketch_Bolted_Connection(&b, list.file, 5));
    std::string bytes = list.Bytes();
    EXPECT_NE(std::string::npos, bytes.find("Ma\xE1stab 1:5.0"));
    EXPECT_EQ(1, Count(bytes, "\n -1\n"));
    // Only the first of the two bolts carries its size.
    EXPECT_EQ(1, Count(bytes, Label("M20 ")));
    // e_1,1 = 40 and p_1 = 70 along the plates, t1 = 10 and t2 = 12 beside them; e_1,2 only
    // with a shear category.
    Expect_Label_Counts(bytes, {{"40", 1}, {"70", 1}, {"10", 1}, {"12", 1}, {"45", 0}, {"1", 1}, {"2", 1}});
    b.Shear_Cat = BC_CAT_A;
    b.P1 = 0;  // one bolt
    Test_List one;
    ASSERT_EQ(0, Draw_Sketch_Bolted_Connection(&b, one.file, 0));
    bytes = one.Bytes();
    EXPECT_EQ(std::string::npos, bytes.find("stab 1:"));
    EXPECT_EQ(1, Count(bytes, Label("45")));
    EXPECT_EQ(0, Count(bytes, Label("70")));
    EXPECT_EQ(1, Count(bytes, Label("M20 ")));
    // A failing input check: its result and no graphic block.
    b.Plate_1.T = -1;
    Test_List failed;
    EXPECT_NE(0, Draw_Sketch_Bolted_Connection(&b, failed.file, 5));
    EXPECT_EQ("", failed.Bytes());
}

TEST_F(Connection_Sketch, DoubleShearWithPackingPlates)
{
    b.Shear_Planes = 2;
    b.Packing = 1;
    b.T_Packing = 4;
    b.Shear_Cat = BC_CAT_NONE;
    ASSERT_EQ(0, Check_Bolt_Conn(&b, nullptr, 0));
    Test_List list;
    ASSERT_EQ(0, Draw_Sketch_Bolted_Connection(&b, list.file, 10));
    const std::string bytes = list.Bytes();
    // W = 1.5 (e_1,1 + e_1,2) + p_1 = 1.5 (40 + 45) + 70 = 197.5 mm; package in double shear
    // t1 + 2 t2 + 2 t_f = 10 + 24 + 8 = 42; H = 0.15 d + 2 t_p + 1.5 t_k + t_m + 42. At 1:10 one
    // mm is 0.01 cm and m = 100 mm: window -m .. W + m across, H + 1.6 m .. -m down.
    const Bolt_Record& bolt = b.Bolt;
    const double H = 0.15 * 20 + 2 * bolt.T_P + 1.5 * bolt.T_K + bolt.T_M + 42;
    char window[80];
    std::snprintf(window, sizeof window, "\n%lf %lf %lf %lf\n", -1.0, 2.975, H / 100 + 1.6, -1.0);
    EXPECT_EQ(1, Count(bytes, window)) << window << bytes.substr(0, 120);
    // Both layers of plate 2 (t2 = 12, numbered "2") and both packing plates (t_f = 4) carry
    // their thickness; plate 1 once in the middle; p_1 under each layer of plate 2.
    Expect_Label_Counts(bytes, {{"12", 2}, {"4", 2}, {"10", 1}, {"2", 2}, {"1", 1}, {"40", 1}, {"70", 2}});
}

TEST_F(Connection_Sketch, FilletTJointAndInLineButtJoint)
{
    ASSERT_EQ(0, Check_Weld_Conn(&w, nullptr, 0, 0));
    Test_List list;
    EXPECT_EQ(0, Draw_Sketch_Welded_Connection(&w, list.file, 5));
    std::string bytes = list.Bytes();
    EXPECT_NE(std::string::npos, bytes.find("Ma\xE1stab 1:5.0"));
    // Base plate, standing plate; the left weld carries the throat "5".
    EXPECT_EQ(1, Count(bytes, Label("1")));
    EXPECT_EQ(1, Count(bytes, Label("2")));
    EXPECT_EQ(1, Count(bytes, Label("20")));
    EXPECT_EQ(1, Count(bytes, "\n -1\n"));
    // In line, plate 2 thicker: it stands on the left, numbered first.
    w.Weld.Type = WELD_BUTT;
    w.Weld.Angle = 0;
    w.Weld.Full_Penetration = 1;
    Set_S235_Plate(&w.Plate_1, 10);
    Set_S235_Plate(&w.Plate_2, 16);
    Test_List in_line;
    ASSERT_EQ(0, Check_Weld_Conn(&w, nullptr, 0, 0));
    EXPECT_EQ(0, Draw_Sketch_Welded_Connection(&w, in_line.file, 0));
    bytes = in_line.Bytes();
    EXPECT_LT(bytes.find(Label("2")), bytes.find(Label("1")));
    EXPECT_EQ(1, Count(bytes, Label("16")));
}

TEST_F(Connection_Sketch, PackingPlateThickerThanTheWeldWidensTheTJoint)
{
    // Fillet a = 5 at 90 degrees, base plate t1 = 20, standing plate t2 = 10:
    // L = max(1.2 a / cos 45, 1.5 t1) = max(8.49, 30) = 30; the packing counts when it is
    // thicker than a sin 90 / cos 45 = 7.07: then A = 2 a = 10.
    // W = 2 (L + A) + t2, H = t1 + t_f + L + A; at 1:10 (m = 100 mm, 0.01 cm per mm) the window
    // runs -m .. W + m across and H + 0.4 m .. -m down.
    struct Case {
        double t_f;
        const char* window;
    } cases[] = {
        {6, "\n-1.000000 1.700000 0.960000 -1.000000\n"},   // W = 70, H = 56
        {10, "\n-1.000000 1.900000 1.100000 -1.000000\n"},  // W = 90, H = 70
    };
    for (const Case& c : cases) {
        w.Packing = 1;
        w.T_Packing = c.t_f;
        ASSERT_EQ(0, Check_Weld_Conn(&w, nullptr, 0, 0)) << c.t_f;
        Test_List list;
        EXPECT_EQ(0, Draw_Sketch_Welded_Connection(&w, list.file, 10));
        EXPECT_EQ(1, Count(list.Bytes(), c.window)) << c.t_f << list.Bytes().substr(0, 120);
    }
}

TEST_F(Connection_Sketch, SlotAndPlugWeldsInPlan)
{
    // Slot weld in plate 1 of 20 mm: d >= 4 t = 80.
    w.Weld.Type = WELD_SLOT;
    w.Weld.Hole_D = 80;
    w.Weld.Hole_L = 200;
    w.N = 0;
    ASSERT_EQ(0, Check_Weld_Conn(&w, nullptr, 0, 0));
    Test_List slot;
    EXPECT_EQ(0, Draw_Sketch_Welded_Connection(&w, slot.file, 0));
    std::string bytes = slot.Bytes();
    EXPECT_EQ(1, Count(bytes, Label("a = 5.0 mm")));
    EXPECT_EQ(1, Count(bytes, Label("80")));   // hole width
    EXPECT_EQ(1, Count(bytes, Label("200")));  // hole length
    // Plates 2 and 1, the weld's straight part and the core's (80 - 2 sqrt2 x 5 wide).
    EXPECT_EQ(4, Count_Lines_Starting(bytes, " 18 4"));
    // Plug weld in a 10 mm plate: d >= t + 8, a = t; no core.
    Set_S235_Plate(&w.Plate_1, 10);
    w.Weld.Type = WELD_PLUG;
    w.Weld.Hole_D = 20;
    w.Weld.Hole_L = 20;
    w.Weld.A = 10;
    ASSERT_EQ(0, Check_Weld_Conn(&w, nullptr, 0, 0));
    Test_List plug;
    EXPECT_EQ(0, Draw_Sketch_Welded_Connection(&w, plug.file, 0));
    bytes = plug.Bytes();
    EXPECT_EQ(1, Count(bytes, Label("a = 10.0 mm")));
    EXPECT_EQ(3, Count_Lines_Starting(bytes, " 18 4"));
}

TEST_F(Connection_Sketch, PinWithAndWithoutEyeBarGeometry)
{
    Bolt_Conn_Record c;
    Init_Bolt_Conn(&c);
    Init_Bolt(&c.Bolt);
    c.Bolt.Kind = BOLT_KIND_PIN;
    c.Bolt.Material_Index = 2;
    Set_Material_Default(&c.Bolt.Material);
    c.Bolt.Pin_D = 30;
    c.Bolt.Hole_D = 31;
    Set_S235_Plate(&c.Plate_1, 20);
    Set_S235_Plate(&c.Plate_2, 12);
    c.Eye_Clearance = 2;
    c.Gamma_M = &g;
    c.Shear_Cat = BC_CAT_A;
    ASSERT_EQ(0, Check_Bolt_Conn(&c, nullptr, 0));
    // Without eye-bar geometry: no section A-A and no end distances.
    Test_List plain;
    EXPECT_EQ(0, Draw_Sketch_Bolted_Connection(&c, plain.file, 5));
    std::string bytes = plain.Bytes();
    EXPECT_EQ(0, Count(bytes, Label("Schnitt A-A")));
    EXPECT_EQ(2 + 2, Count(bytes, Label("2")));  // both eye-bar ends and the two gaps of 2 mm
    EXPECT_EQ(2, Count(bytes, Label("12")));  // their thicknesses
    // With it: the section A-A of plate 1 below the figure.
    c.Eye_Option = 1;
    c.E1_1 = 50;
    c.E2 = 40;
    ASSERT_EQ(0, Check_Bolt_Conn(&c, nullptr, 0));
    Test_List full;
    EXPECT_EQ(0, Draw_Sketch_Bolted_Connection(&c, full.file, 5));
    bytes = full.Bytes();
    EXPECT_EQ(1, Count(bytes, Label("Schnitt A-A")));
    // e2 either side of the hole's axis and the rounded end's centre e2 in from the plate end.
    EXPECT_EQ(3, Count(bytes, Label("40")));
    EXPECT_EQ(3, Count(bytes, Label("50")));  // E along plate 1, the eye-bar ends and in A-A
    // Plate 1 without proof is grey in the elevation (two strips beside the pin) and in A-A.
    const std::string grey = " 20  59\n50 110 110 110\n 18 4 ";
    EXPECT_EQ(0, Count(bytes, grey));
    c.Options = BC_OPT_PLATE1_NO_PROOF;
    Test_List no_proof;
    EXPECT_EQ(0, Draw_Sketch_Bolted_Connection(&c, no_proof.file, 5));
    EXPECT_EQ(3, Count(no_proof.Bytes(), grey));
}

TEST_F(Connection_Sketch, PlatesWithoutProofAreGrey)
{
    // Two bolts: plate 1 and plate 2 are three strips each between and beside the holes, filled
    // in pattern 59: plate 1 blue (slot 6, 30 30 255), plate 2 light blue (slot 5, 125 125 255),
    // either grey (slot 2, 110 110 110) when its option bit says it is without proof.
    const std::string blue = " 20  59\n50 30 30 255\n 18 4 ", light = " 20  59\n50 125 125 255\n 18 4 ",
                      grey = " 20  59\n50 110 110 110\n 18 4 ";
    struct Case {
        int options, blue, light, grey;
    } cases[] = {
        {0, 3, 3, 0},
        {BC_OPT_PLATE1_NO_PROOF, 0, 3, 3},
        {BC_OPT_PLATE2_NO_PROOF, 3, 0, 3},
        {BC_OPT_PLATE1_NO_PROOF | BC_OPT_PLATE2_NO_PROOF, 0, 0, 6},
    };
    for (const Case& c : cases) {
        b.Options = c.options;
        Test_List list;
        ASSERT_EQ(0, Draw_Sketch_Bolted_Connection(&b, list.file, 10));
        const std::string bytes = list.Bytes();
        EXPECT_EQ(c.blue, Count(bytes, blue)) << c.options;
        EXPECT_EQ(c.light, Count(bytes, light)) << c.options;
        EXPECT_EQ(c.grey, Count(bytes, grey)) << c.options;
    }
}
