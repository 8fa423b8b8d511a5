// How far the plates of the mitred frame corner's inclined face and the nuts of its bolts stand
// beyond the column's far face: one measure for the printed drawing's width and the screen
// drawing's fit, worked by hand for an end plate, a first row close to the plate's end, the
// welded side's intermediate plate and a joint without the inclined face.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/drawing_extents.h"
#include "drawing_fixtures.h"

namespace {

struct Reach_Case {
    const char* name;
    int welded;         // the welded side with an intermediate plate 20 thick, 25 beyond
    double e_top;       // first row from the plate's upper end
    int variant;
    double expected;
};

// gamma = atan(300 / 200): cos g = 2 / sqrt(13) = 0.5547002, sin g = 3 / sqrt(13) = 0.8320503.
// Plates 15 thick, 20 beyond the far face's corner; M20 with washer t = 4, D = 37, nut m = 16,
// e = 35.03 across the corners.
// - e_1 = 60: 20 cos g + (15 + 4 + 1.5 * 16) sin g = 11.094004 + 35.778163 = 46.872167;
// - e_1 = 10 is less than the washer's half diameter 18.5 (more than e / 2 = 17.515): the
//   washer reaches 8.5 further up the plate, (20 + 8.5) cos g + 35.778163 = 51.587119;
// - welded: 25 cos g + 20 / 2 sin g = 13.867505 + 8.320503 = 22.188008;
// - the frame corner of variant 1 has no inclined face: 0.
const Reach_Case Cases[] = {
    {"end_plate", 0, 60, 3, 46.872167},
    {"first_row_close_to_the_end", 0, 10, 3, 51.587119},
    {"welded_intermediate_plate", 1, 60, 3, 22.188008},
    {"vertical_corner", 0, 60, 1, 0.0},
};

class Inclined_Face_Reach : public testing::TestWithParam<Reach_Case> {};

TEST_P(Inclined_Face_Reach, WorkedByHand)
{
    const Reach_Case c = GetParam();
    Drawing_Joint d;
    Set_Mitred_Corner(&d);
    Joint_Geometry_Record& g = d.j.geometry;
    g.variant = c.variant;
    Joint_Side_Record& s = d.side();
    s.e_top = c.e_top;
    s.bolt.T_P = 4;
    s.bolt.D_P = 37;
    s.bolt.T_M = 16;
    s.bolt.E = 35.03;
    if (c.welded) {
        s.joint_type = JOINT_WELDED;
        g.intermediate_plate.T = 20;
        g.intermediate_overhang_top = 25;
    }
    EXPECT_NEAR(Calc_Inclined_Face_Reach(&g, 0), c.expected, 1e-5);
    // The printed drawing stands the column's near face that much beyond the column depth.
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&g, 0, &e));
    if (c.variant == 3) {
        EXPECT_NEAR(e.side[0].x_face, 200 + c.expected, 1e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(Drawing, Inclined_Face_Reach, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Reach_Case>& info) { return std::string(info.param.name); });

}  // namespace
