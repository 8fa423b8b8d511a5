// Screenshots of the screen joint drawing against goldens, on the printed drawing tests' joints:
// the typed beam-to-column joint with its bolt rows, a welded joint with a free column end,
// stiffeners and a column web plate, the typed joint with both sides, and an end-plate splice
// drawn in both halves; their labels clear of each other and of the lines.
#include "screen_fixtures.h"
#include "screen_labels.h"
#include "screen_session.h"

namespace {

TEST_F(Screen_Session, GoldenTypedJoint)
{
    Set_Column_Joint(&joint);
    EXPECT_GT(Draw_Screen(), 0);
    Render_Printed("screen_typed_joint");
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "screen_typed_joint"));
    EXPECT_TRUE(Labels_Stand_Clear(trace, 800, 600));
}

TEST_F(Screen_Session, GoldenWeldedJointWithColumnDetails)
{
    Set_Welded_Joint(&joint);
    Joint_Geometry_Record& g = joint.j.geometry;
    g.side[0].e1_column = 50;
    Set_Lower_Flange_Stiffener(&g.column);
    g.column.web_plate_count = 1;
    g.column.web_plate.T = 8;
    g.column.web_plate.B = 150;
    g.column.web_plate.L = 200;
    g.column.web_plate_weld = 4;
    EXPECT_GT(Draw_Screen(), 0);
    Render_Printed("screen_welded_joint");
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "screen_welded_joint"));
    EXPECT_TRUE(Labels_Stand_Clear(trace, 800, 600));
}

TEST_F(Screen_Session, GoldenBothSides)
{
    Set_Column_Joint(&joint);
    Joint_Geometry_Record& g = joint.j.geometry;
    g.sides = JOINT_SIDES_BOTH;
    Copy_Joint_Side(&g.side[0], &g.side[1]);
    g.side_offset = 60;
    Set_Screen_Sketch_Mode(0, 2);
    EXPECT_GT(Draw_Screen(), 0);
    Render_Printed("screen_both_sides");
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "screen_both_sides"));
    EXPECT_TRUE(Labels_Stand_Clear(trace, 800, 600));
}

TEST_F(Screen_Session, GoldenEndPlateSplice)
{
    Set_Splice_Joint(&joint);
    EXPECT_GT(Draw_Screen(), 0);
    Render_Printed("screen_end_plate_splice");
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "screen_end_plate_splice"));
    EXPECT_TRUE(Labels_Stand_Clear(trace, 800, 600));
}

}  // namespace
