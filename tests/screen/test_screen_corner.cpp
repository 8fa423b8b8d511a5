// The mitred frame corner on the screen: the column and the beam drawn on up to the two plates
// of the inclined face, as the printed drawing draws them; and the fitted splice and mitred
// corner, which keep 40 px below the drawing for the plate's width chain, inside an area whose
// height limits the scale.
#include "screen_fixtures.h"
#include "screen_session.h"

namespace {

// Rows of the screen at and below y on which something was drawn (cyan is untouched).
int Count_Drawn_Rows_From(int y_from)
{
    int rows = 0;
    for (int y = y_from; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (Screen_At(x, y) != UNTOUCHED) {
                ++rows;
                break;
            }
    return rows;
}

// IPE 300 on HEB 200 mitred along the corner's diagonal (gamma = atan(300 / 200), cos g =
// 0.5547, sin g = 0.8321), plates 15 thick standing 20 beyond both ends, drawn at 1 px/mm from
// (300, 50): the column's near face at x0 = 300 + 10 = 310, the beam's top edge at y0 = 50 + 10
// = 60, the far face at 110 (with a given scale the column stands left of the rectangle). The face between the plates runs from (110, 60) to (310, 360),
// falling 1.5 px per px: y = 60 + 1.5 (x - 110).
// - (240, 300) lies in the column's web (125 .. 295), 45 px below that face (on the face
//   y = 255), 45 cos g = 25 px square to it: beyond the column-side plate's 15 px, and clear of
//   the nuts of rows 2 and 3 (40 + 140 and 40 + 280 along the face from (110, 60)).
// - (200, 120) lies in the beam's web (below its top flange, 60 .. 70.7), 75 px above the
//   face (y = 195 there), 75 cos g = 42 px square to it: beyond the beam-side plate's 15 px and
//   clear of the heads of rows 1 and 2.
// Both were left empty while the column stopped under the beam and the beam at the near face.
TEST_F(Screen_Session, MitredCornerColumnAndBeamRunUpToThePlates)
{
    Set_Mitred_Corner(&joint);
    Set_Screen_Sketch_Mode(1, 0);
    ASSERT_GT(Draw_Joint_Sketch_Screen(300, 50, 789, 589, 1.0, &joint.j.geometry), 0);
    const std::uint32_t pale_blue = Colour_Rgb(213, 213, 255);
    EXPECT_EQ(Screen_At(240, 300), pale_blue);
    EXPECT_EQ(Screen_At(200, 120), pale_blue);
    // Above the beam's top edge lies nothing.
    EXPECT_EQ(Screen_At(330, 55), Background_Rgb());
}

// The end-plate splice in 760 x 200 px at (20, 50): W = 780 mm at the fit (the chains' gap in
// px), H = 460 mm. sx = (760 - 20 - 150 - 24) / 780 = 0.7256, sy = (200 - 20 - 40) / 460 =
// 0.30435: the height limits the scale and keeps 40 px below the drawing inside the area; the
// width shrinks to rnd(780 * 0.30435 = 237.39) + 20 + 150 + 24 = 431.
TEST_F(Screen_Joint_Test, HeightLimitedSpliceStaysInsideItsArea)
{
    Splice_Joint();
    EXPECT_EQ(Draw_Joint_Sketch_Screen(20, 50, 780, 250, 0.0, &g), 200);
    EXPECT_EQ(Count_Drawn_Rows_From(251), 0);
    EXPECT_EQ(Screen_At(20 + 431, 55), Background_Rgb());
    EXPECT_EQ(Screen_At(20 + 432, 55), UNTOUCHED);
}

TEST_F(Screen_Session, HeightLimitedMitredCornerStaysInsideItsArea)
{
    Set_Mitred_Corner(&joint);
    EXPECT_EQ(Draw_Joint_Sketch_Screen(10, 10, 789, 250, 0.0, &joint.j.geometry), 240);
    EXPECT_EQ(Count_Drawn_Rows_From(251), 0);
}

}  // namespace

namespace {

// The IPE 300 running over the HEB 200 of a frame corner: its plate 250 long stands 25 beyond
// the near face, so 250 - 25 - 200 = 25 beyond the far face, whatever the record's top overhang
// (80 here, from the column joint it was built from); the rows stand 40 from that end and 170
// apart. The chains under the column measure from the plate's end, where the rows are drawn.
TEST_F(Screen_Session, BeamOverColumnChainsMeasureFromThePlatesEnd)
{
    Set_Beam_Over_Column(&joint, JOINT_FRAME_CORNER);
    ASSERT_DOUBLE_EQ(joint.side().end_plate_overhang_top, 80);
    EXPECT_GT(Draw_Screen(), 0);
    const double s = Scale_Of("p1-2", 170);
    ASSERT_GT(s, 0.1);
    EXPECT_TRUE(Chain_Is("hpo", 0, 25, s));
    EXPECT_TRUE(Chain_Is("hpu", 0, 25, s));
    EXPECT_TRUE(Chain_Is("eo", 0, 40, s));
    // The plate's far end is where both the overhang and the first row's distance start.
    ASSERT_EQ(Count("hpo"), 1);
    ASSERT_EQ(Count("eo"), 1);
    const Measure_Line_Px hpo = chains["hpo"][0], eo = chains["eo"][0];
    EXPECT_EQ(std::min(hpo.x1, hpo.x2), std::min(eo.x1, eo.x2));
}

}  // namespace

namespace {

// The welded mitred corner with an intermediate plate 20 thick standing 25 beyond the
// diagonal's ends, at 1 px/mm from (300, 50) as above: the plate's upper end P0 lies 25 up the
// face from the far face's corner (110, 60), at (110 - 25 cos g, 60 - 25 sin g) = (96.1, 39.2).
// 10 along the face from there and 5 across it towards the beam, (96.1 + 10 * 0.5547 + 5 *
// 0.8321, 39.2 + 10 * 0.8321 - 5 * 0.5547) = (105.8, 44.7), lies in its beam-side half (10
// thick), above the beam's top edge: drawn only where the plate stands beyond the corner.
TEST_F(Screen_Session, WeldedMitredCornerPlateStandsBeyondTheCorner)
{
    Set_Mitred_Corner(&joint);
    Joint_Geometry_Record& g = joint.j.geometry;
    joint.side().joint_type = JOINT_WELDED;
    g.intermediate_plate.T = 20;
    g.intermediate_plate.B = 150;
    g.intermediate_plate.L = 25 + std::hypot(200.0, 300.0) + 25;
    g.intermediate_overhang_top = g.intermediate_overhang_bottom = 25;
    Set_Screen_Sketch_Mode(1, 0);
    ASSERT_GT(Draw_Joint_Sketch_Screen(300, 50, 789, 589, 1.0, &g), 0);
    EXPECT_EQ(Screen_At(106, 45), Colour_Rgb(192, 192, 214));
    // Fitted, it stays inside the area.
    Set_Screen_Sketch_Mode(0, 0);
    pxFgc(Nearest_RGB_Color(0, 255, 255));
    pxRect(0, 0, 799, 599);
    EXPECT_GT(Draw_Screen(), 0);
    EXPECT_TRUE(Drawn_Inside_The_Area());
}

}  // namespace

namespace {

// The frame corner of variant 1 (IPE 300 on HEB 200, plate 80 above and 15 below the beam: h_p
// = 395): the column reaches up to the plate's top in the elevation, and so in the end view,
// where its flange (200 wide) stands 25 beside the plate (150) on each side: 90 mm off the
// view's centre, just under the plate's top, lies the column.
TEST_F(Screen_Session, VerticalCornerEndViewShowsTheColumnUpToThePlatesTop)
{
    Set_Stiffened_Corner(&joint, 1);
    EXPECT_GT(Draw_Screen(), 0);
    const double s = Scale_Of("hp", 395);
    ASSERT_GT(s, 0.1);
    ASSERT_EQ(Count("hp"), 1);
    ASSERT_EQ(Count("bp"), 1);
    const Measure_Line_Px hp = chains["hp"][0], bp = chains["bp"][0];
    const int x_c = (bp.x1 + bp.x2) / 2, y_top = std::min(hp.y1, hp.y2);
    EXPECT_EQ(Screen_At(x_c + static_cast<int>(90 * s), y_top + 3), Colour_Rgb(213, 213, 255));
    EXPECT_EQ(Screen_At(x_c - static_cast<int>(90 * s), y_top + 3), Colour_Rgb(213, 213, 255));
}

}  // namespace
