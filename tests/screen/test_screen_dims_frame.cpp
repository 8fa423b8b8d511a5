// The end view's chain of the typed joint drawn through the whole screen drawing at a given
// scale: the edge distances and the plate width stand at their values times the scale.
#include "screen_fixtures.h"

#include <vector>

namespace {

// Black columns of row y from x = 200 on (right of the elevation's column).
std::vector<int> Black_Columns(int y)
{
    std::vector<int> xs;
    for (int x = 200; x < 800; ++x)
        if (Screen_At(x, y) == 0x000000) xs.push_back(x);
    return xs;
}

// IPE 300 on HEB 200, end plate 15 x 150 (e2 30, two rows) at 0.5 px/mm in 0 .. 799 x 0 .. 599:
// y2 = 599, the e2 stops from 554 to 574, the b_p stops from 574 to 594. In the end view the
// plate's edges lie R(0.5 * 0.5 * 150) = 38 either side of its centre, e2 inside them by
// R(15) = 15 and the b_p stop R(75) = 75 right of the left edge; the column flange's edges
// R(50) = 50 either side, down to y2 - 10 = 589. Row 571 holds the column's edges and the four
// e2 stops; row 590 (below the measure line's end rings at 584 +- 2) the two b_p stops.
TEST_F(Screen_Joint_Test, EndViewChainThroughTheWholeDrawing)
{
    Joint_Side_Record& s = Typed_Joint();
    s.e2 = 30;
    s.bolts_per_row = 2;
    s.rows = 2;
    s.e_top = 40;
    s.row_pitch[0] = 100;
    s.end_plate.L = 395;
    s.row_bolts[0] = s.row_bolts[1] = 2;
    Draw_Joint_Sketch_Screen(0, 0, 799, 599, 0.5, &g);
    const std::vector<int> e2 = Black_Columns(571), bp = Black_Columns(590);
    ASSERT_EQ(e2.size(), 6u);
    ASSERT_EQ(bp.size(), 2u);
    const int x_c = (e2[0] + e2[5]) / 2;
    EXPECT_EQ(e2[5] - e2[0], 100);
    EXPECT_EQ(e2[1], x_c - 38);
    EXPECT_EQ(e2[2] - e2[1], 15);
    EXPECT_EQ(e2[4] - e2[3], 15);
    EXPECT_EQ(e2[4], x_c + 38);
    EXPECT_EQ(bp[0], e2[1]);
    EXPECT_EQ(bp[1] - bp[0], 75);
}

}  // namespace
