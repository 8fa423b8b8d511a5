// Outline walkers over the thin-walled section model.
#include <gtest/gtest.h>

#include <cmath>

#include "base/basic_tools.h"
#include "../graphics/gr_capture.h"
#include "thinwall/gr_dwqb_outline.h"
#include "thinwall/dwqb.h"

namespace {
// A flat plate from (0, 0) to (10, 0), 2 thick: its outline is the rectangle 0..10 x -1..1.
void Lay_Plate_Model(int options)
{
    Reset_DWQB();
    DWQB_Exchange.Options = DWQB_OPT_EXTENDED;
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Plate_Line(1, 1, 2, 2.0);
    ASSERT_EQ(0, Calc_DWQB());
    // The options are replaced only after the calculation, so the section is always computed with
    // the extended option and the caller's value affects just the outline calls that follow.
    DWQB_Exchange.Options = options;
}
}  // namespace

TEST(GR_DWQB_Outline, PointsOnTheOutline)
{
    Lay_Plate_Model(DWQB_OPT_EXTENDED);
    const int ids[1] = {1};
    double* xs = nullptr;
    double* ys = nullptr;
    const int n = Collect_DWQB_Outline_Points(1, ids, &xs, &ys);
    ASSERT_GE(n, 8);
    bool far_corner = false, near_corner = false;
    // Every point must lie within the rectangle and on one of its four sides: (10, -1) passes by
    // |y| = 1, while (5, 0) would be inside the bounds but fail on_edge.
    for (int i = 0; i < n; i++) {
        EXPECT_LE(std::fabs(ys[i]), 1.0 + 1e-12);
        EXPECT_GE(xs[i], -1e-12);
        EXPECT_LE(xs[i], 10.0 + 1e-12);
        const bool on_edge = std::fabs(std::fabs(ys[i]) - 1) < 1e-12 || xs[i] < 1e-12 || xs[i] > 10 - 1e-12;
        EXPECT_TRUE(on_edge) << xs[i] << " " << ys[i];
        far_corner = far_corner || (std::fabs(xs[i] - 10) < 1e-12 && std::fabs(ys[i] + 1) < 1e-12);
        near_corner = near_corner || (std::fabs(xs[i]) < 1e-12 && std::fabs(ys[i] - 1) < 1e-12);
    }
    EXPECT_TRUE(far_corner);
    EXPECT_TRUE(near_corner);
    // The collector hands over both coordinate arrays, and the caller releases them.
    Free_Counted_Mem(&xs);
    Free_Counted_Mem(&ys);
    Reset_DWQB();
}

TEST(GR_DWQB_Outline, DrawnScaledInOneElementOrNotAtAll)
{
    Lay_Plate_Model(DWQB_OPT_EXTENDED);
    const int ids[2] = {1, 99};  // an unknown line is passed over
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_DWQB_Outlines(2, ids, 0, 0, 2);
    const std::string bytes = cap.Bytes();
    EXPECT_EQ(0u, bytes.find(" 30\n 4 2\n 1  "));
    // The closing record is 4 characters long, so its last occurrence must start 4 before the end:
    // nothing is written after it.
    EXPECT_EQ(bytes.size() - 4, bytes.rfind(" 31\n"));
    EXPECT_NE(std::string::npos, bytes.find(" 20.000000 -2.000000"));  // the corner (10, -1) twice as far
    // Drops the bytes of the first drawing, so the final check sees only what the second one
    // writes.
    cap.Skip();
    DWQB_Exchange.Options = 0;
    Draw_DWQB_Outlines(1, ids, 0, 0, 2);
    double* xs = nullptr;
    double* ys = nullptr;
    EXPECT_EQ(0, Collect_DWQB_Outline_Points(1, ids, &xs, &ys));
    EXPECT_EQ("", cap.Bytes());
    Reset_DWQB();
}
