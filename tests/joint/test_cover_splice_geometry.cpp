// Levels of a cover-plate splice in the elevation and the end-plate bolt pattern, as both joint
// drawings take them: each flange bolt clamps its own beam's flange and fillers, so the two
// beams' bolts of one plate set end on the same plate faces even for unequal beams.
#include <gtest/gtest.h>

#include "joint/cover_splice_geometry.h"
#include "joint/end_plate_layout.h"

namespace {

// Side 0: h 300, t_f 10.7, z_s 150; side 1: h 240, t_f 9.8, z_s 120; system lines in one line
// (offset 0). Outer and inner plates 10 mm at both flanges. The splice check's offsets:
//   top    o   = dz + z_s0 - z_s1 = 150 - 120 = 30 (side 1's flange 30 lower: filler on side 1)
//          o_i = t_f0 - t_f1 + z_s1 - dz - z_s0 = 10.7 - 9.8 + 120 - 150 = -29.1 (filler on side 0)
//   bottom o   = h0 - h1 + z_s1 - dz - z_s0 = 300 - 240 + 120 - 150 = 30
//          o_i = h1 - z_s1 - t_f1 + t_f0 + z_s0 + dz - h0 = 240 - 120 - 9.8 + 10.7 + 150 - 300 = -29.1
void Fill_Unequal_Splice(Joint_Geometry_Record* g)
{
    Init_Joint_Geometry(g);
    g->config = JOINT_BEAM_SPLICE;
    Profile_Record& b0 = g->side[0].beam;
    Profile_Record& b1 = g->side[1].beam;
    b0.H = 300;
    b0.T_FO = b0.T_FU = 10.7;
    b0.Z_S = 150;
    b1.H = 240;
    b1.T_FO = b1.T_FU = 9.8;
    b1.Z_S = 120;
    for (Splice_Plates_Record* r : {&g->splice_top, &g->splice_bottom}) {
        r->outer_present = r->inner_present = 1;
        r->outer_plate.T = r->inner_plate.T = 10;
        r->outer_plate.B = 150;
        r->outer_plate.L = 400;
        r->derived_values[0] = 30;
        r->derived_values[1] = -29.1;
    }
}

// From the stack top 0: side 0's beam top at 10 - min(30, 0) = 10, side 1's at 10 + 30 = 40.
// Top bolts end at the inner plate's lower face: side 1: 10 + 9.8 + 30 + 0 + 10 = 59.8;
// side 0: 10 + 10.7 + 0 + 29.1 + 10 = 59.8.
// Bottom: side 1's lower face 40 + 240 = 280, side 0's 10 + 300 = 310 = the outer plate's upper
// face 280 + 30; the bolts end at 310 + 10 = 320 and start at the inner plate's upper face:
// side 1: 280 - 9.8 - 0 - 10 = 260.2; side 0: 280 + 30 - 29.1 - 10 - 10.7 = 260.2.
TEST(Cover_Splice_Geometry, EachBeamsBoltsClampItsOwnFlangeAndFillers)
{
    Joint_Geometry_Record g;
    Fill_Unequal_Splice(&g);
    double top_0, top_1;
    Calc_Cover_Beam_Tops(&g, 0.0, &top_0, &top_1);
    EXPECT_NEAR(top_0, 10, 1e-9);
    EXPECT_NEAR(top_1, 40, 1e-9);
    const struct { int flange, beam; double y1, y2; } cases[] = {
        {0, 1, 0, 59.8}, {0, 0, 0, 59.8}, {2, 1, 260.2, 320}, {2, 0, 260.2, 320},
    };
    for (const auto& c : cases) {
        double y1, y2;
        Calc_Cover_Flange_Bolt_Ends(&g, 0.0, c.flange, c.beam, &y1, &y2);
        EXPECT_NEAR(y1, c.y1, 1e-9) << c.flange << " " << c.beam;
        EXPECT_NEAR(y2, c.y2, 1e-9) << c.flange << " " << c.beam;
    }
    double y_i1, y_o2, y_i2;
    Calc_Cover_Plate_Levels(&g, 0.0, &y_i1, &y_o2, &y_i2);
    EXPECT_NEAR(y_i1, 49.8, 1e-9);    // 10 + 9.8 + 30 + 0
    EXPECT_NEAR(y_o2, 310, 1e-9);
    EXPECT_NEAR(y_i2, 270.2, 1e-9);   // 280 - 9.8 - 0
}

// Without a top plate side 1's beam lies dz + z_s0 - z_s1 = 20 + 150 - 120 = 50 below side 0's;
// the contact filler of the open top flange spans 0 .. max(10.7, 50 + 9.8) = 59.8, that of the
// bottom flange (which has its plate) is none.
TEST(Cover_Splice_Geometry, ContactFillerOnlyInAFlangeWithoutPlate)
{
    Joint_Geometry_Record g;
    Fill_Unequal_Splice(&g);
    g.splice_top.outer_present = g.splice_top.inner_present = 0;
    g.splice_offset = 20;
    double y1 = -1, y2 = -1;
    ASSERT_TRUE(Calc_Cover_Gap_Filler(&g, 0.0, 0, &y1, &y2));
    EXPECT_NEAR(y1, 0, 1e-9);
    EXPECT_NEAR(y2, 59.8, 1e-9);
    EXPECT_FALSE(Calc_Cover_Gap_Filler(&g, 0.0, 2, &y1, &y2));
    // The web plate's centre: z_s1 + position - offset below side 1's top (50): 50 + 120 + 30 - 20.
    g.web_splice_position = 30;
    EXPECT_NEAR(Calc_Cover_Web_Plate_Centre(&g, 0.0), 180, 1e-9);
}

// The gauge between the inner bolt columns: b_p - 2 e2 with two bolts a row (160 - 55 = 105),
// less 2 p2 with four (200 - 40 - 60 = 100); a welded splice shows its intermediate plate at
// half its thickness; a cleat side has no plate.
TEST(End_Plate_Layout, GaugeOfTwoAndFourBoltsARow)
{
    Joint_Geometry_Record g;
    Init_Joint_Geometry(&g);
    Joint_Side_Record& s = g.side[0];
    s.joint_type = JOINT_END_PLATE;
    s.end_plate.B = 160;
    s.bolts_per_row = 2;
    s.e2 = 27.5;
    End_Plate_Layout v;
    ASSERT_TRUE(Get_End_Plate_Layout(&g, 0, &v));
    EXPECT_DOUBLE_EQ(v.w, 105);
    s.end_plate.B = 200;
    s.bolts_per_row = 4;
    s.e2 = 20;
    s.w2 = 30;
    ASSERT_TRUE(Get_End_Plate_Layout(&g, 0, &v));
    EXPECT_DOUBLE_EQ(v.w, 100);
    s.joint_type = JOINT_WELDED;
    g.config = JOINT_BEAM_SPLICE;
    g.intermediate_plate.T = 30;
    g.intermediate_plate.B = 200;
    ASSERT_TRUE(Get_End_Plate_Layout(&g, 0, &v));
    EXPECT_DOUBLE_EQ(v.t_p, 15);
    s.joint_type = JOINT_FLANGE_CLEATS;
    EXPECT_FALSE(Get_End_Plate_Layout(&g, 0, &v));
}

}  // namespace
