// Screenshots of the screen joint drawing against goldens: the typed beam-to-column joint, a
// welded joint with a free column end, stiffeners and a column web plate, a joint with both
// sides, and an end-plate splice drawn in both halves.
#include "screen_fixtures.h"
#include "support/golden.h"

namespace {

void Set_Both_Sides(Joint_Geometry_Record* g)
{
    g->sides = JOINT_SIDES_BOTH;
    Joint_Side_Record& left = g->side[1];
    Copy_Joint_Side(&g->side[0], &left);
    g->side_offset = 60;
}

TEST_F(Screen_Joint_Test, GoldenTypedJoint)
{
    Typed_Joint();
    Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g);
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "screen_typed_joint"));
}

TEST_F(Screen_Joint_Test, GoldenWeldedJointWithColumnDetails)
{
    Typed_Joint();
    Joint_Side_Record& s = g.side[0];
    s.joint_type = JOINT_WELDED;
    s.e1_column = 50;
    g.column.stiffeners = 1;
    g.column.stiffener_plate.T = 12;
    g.column.stiffener_weld_flange = 5;
    g.column.stiffener_full_height = 1;
    g.column.top_stiffener_position = 300 - 10.7 / 2;
    g.column.stiffener_spacing = 0;
    g.column.web_plate_count = 1;
    g.column.web_plate.T = 8;
    g.column.web_plate.B = 150;
    g.column.web_plate.L = 200;
    g.column.web_plate_weld = 4;
    Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g);
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "screen_welded_joint"));
}

TEST_F(Screen_Joint_Test, GoldenBothSides)
{
    Typed_Joint();
    Set_Both_Sides(&g);
    Set_Screen_Sketch_Mode(0, 2);
    Draw_Joint_Sketch_Screen(20, 20, 780, 580, 0.0, &g);
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "screen_both_sides"));
}

TEST_F(Screen_Joint_Test, GoldenEndPlateSplice)
{
    Splice_Joint();
    Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g);
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "screen_end_plate_splice"));
}

} // namespace
