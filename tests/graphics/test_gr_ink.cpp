// The ink's overlap tests and the bounds that pass a line or box by without them: bounds found
// apart never hide a crossing or an overlap, down to gaps at the touch width.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "graphics/gr_ink.h"

namespace {

// A box of width w and height h with its lower left corner at (x, y), turned by degrees about it.
GR_Ink_Box Turned_Box(double x, double y, double w, double h, double degrees)
{
    const double t = degrees * M_PI / 180.0, c = std::cos(t), s = std::sin(t);
    const double u[4] = {0, w, w, 0}, v[4] = {0, 0, h, h};
    GR_Ink_Box b{};
    for (int i = 0; i < 4; ++i) {
        b.x[i] = x + u[i] * c - v[i] * s;
        b.y[i] = y + u[i] * s + v[i] * c;
    }
    return b;
}

bool Apart(const GR_Ink_Bounds& a, const GR_Ink_Bounds& b)
{
    return GR_Ink_Bounds_Apart(a, b, Get_GR_Ink_Touch_Width(b));
}

}  // namespace

TEST(GrInk, BoundsOfLinesAndBoxes)
{
    const GR_Ink_Bounds s = Get_GR_Ink_Bounds(GR_Ink_Segment{5, -1, 2, 3});
    EXPECT_EQ(s.x_lo, 2);
    EXPECT_EQ(s.x_hi, 5);
    EXPECT_EQ(s.y_lo, -1);
    EXPECT_EQ(s.y_hi, 3);
    // A square of side 2 turned by 45 degrees about (0, 0): x from -sqrt 2 to sqrt 2, y to 2 sqrt 2.
    const GR_Ink_Bounds b = Get_GR_Ink_Bounds(Turned_Box(0, 0, 2, 2, 45));
    EXPECT_NEAR(b.x_lo, -std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(b.x_hi, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(b.y_lo, 0, 1e-12);
    EXPECT_NEAR(b.y_hi, 2 * std::sqrt(2.0), 1e-12);
    EXPECT_DOUBLE_EQ(Get_GR_Ink_Touch_Width(GR_Ink_Bounds{-300, 20, 0, 5}), 3e-7);
    EXPECT_DOUBLE_EQ(Get_GR_Ink_Touch_Width(GR_Ink_Bounds{0, 0.5, 0, 0.5}), 1e-9);
}

TEST(GrInk, BoundsApartOnlyBeyondTheTouchWidth)
{
    const GR_Ink_Box box = Make_GR_Ink_Box(10, 10, 20, 15);
    const GR_Ink_Bounds near = Get_GR_Ink_Bounds(box);
    struct Case {
        GR_Ink_Segment line;
        bool apart, crosses;
    };
    const Case cases[] = {
        {{0, 12, 30, 12}, false, true},          // straight through
        {{0, 16, 30, 16}, true, false},          // above it
        {{0, 15, 30, 15}, false, false},         // along its top edge: touching is no crossing
        {{0, 15 + 1e-12, 30, 15 + 1e-12}, false, false},  // within the touch width: the full test's
        {{20.001, 0, 20.001, 30}, true, false},  // beside it
        // Beside its corner and within its bounds: only the full test tells it apart.
        {{19.5, 16, 21.5, 14}, false, false},
        {{19, 15.5, 21, 13.5}, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Apart(Get_GR_Ink_Bounds(c.line), near), c.apart) << c.line.x1 << " " << c.line.y1;
        EXPECT_EQ(GR_Ink_Line_Crosses_Box(c.line, box), c.crosses) << c.line.x1 << " " << c.line.y1;
    }
}

// Lines and turned boxes in random places, many of them touching or near it: whatever the bounds
// pass by, the full test finds clear too, so that placing labels with the bounds first gives the
// same places.
TEST(GrInk, BoundsApartNeverHideAnOverlap)
{
    std::mt19937_64 random(64);
    std::uniform_real_distribution<double> place(-200.0, 200.0), size(0.0, 40.0), angle(0.0, 360.0);
    int apart = 0;
    for (int i = 0; i < 200000; ++i) {
        const GR_Ink_Box box = Turned_Box(place(random), place(random), size(random), size(random),
                                          i % 4 == 0 ? 90.0 * (i % 16 / 4) : angle(random));
        const GR_Ink_Bounds near = Get_GR_Ink_Bounds(box);
        // Every other line starts on a corner or an edge of the box's bounds: touching cases.
        const double x1 = i % 2 ? near.x_hi : place(random), y1 = i % 3 ? place(random) : near.y_lo;
        const GR_Ink_Segment line{x1, y1, x1 + size(random) - 20.0, y1 + size(random) - 20.0};
        const GR_Ink_Box other = Turned_Box(x1, y1, size(random), size(random), angle(random));
        if (Apart(Get_GR_Ink_Bounds(line), near)) {
            ++apart;
            ASSERT_FALSE(GR_Ink_Line_Crosses_Box(line, box)) << i;
        }
        if (Apart(Get_GR_Ink_Bounds(other), near)) {
            ASSERT_FALSE(GR_Ink_Boxes_Overlap(other, box)) << i;
        }
    }
    EXPECT_GT(apart, 100000);
}
