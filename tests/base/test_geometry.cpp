// Plane geometry and math tools against hand-worked values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/geometry.h"

TEST(Geometry, LinearInterpolationRangeChecks)
{
    double y = 0;
    EXPECT_EQ(1, Interpolate_Linear_Checked(0, 10, 2, 20, 1, &y));
    EXPECT_DOUBLE_EQ(15.0, y);
    // Extrapolated beyond the segment: value given, result 0.
    EXPECT_EQ(0, Interpolate_Linear_Checked(0, 10, 2, 20, 3, &y));
    EXPECT_DOUBLE_EQ(25.0, y);
    // A point-like segment keeps its value; x lies outside it.
    EXPECT_EQ(0, Interpolate_Linear_Checked(0, 10, 0, 10, 5, &y));
    EXPECT_DOUBLE_EQ(10.0, y);
    // A vertical segment hit at its x gives the mean.
    EXPECT_EQ(1, Interpolate_Linear_Checked(1, 10, 1, 20, 1, &y));
    EXPECT_DOUBLE_EQ(15.0, y);
    // A vertical segment missed in x cannot be interpolated.
    EXPECT_EQ(0, Interpolate_Linear_Checked_B(1, 10, 1, 20, 2, &y));
    EXPECT_DOUBLE_EQ(0.0, y);
}

TEST(Geometry, BilinearInterpolationBothModes)
{
    // Line A at p = 0: x 0..10, values 0..100; line B at p = 1: x 0..10, values 100..200.
    double value = 0;
    double x = 5;
    EXPECT_EQ(1, Interpolate_Bilinear_Checked(0, 0, 10, 0, 100, 1, 0, 10, 100, 200, 0.5, &value, &x, 1));
    EXPECT_DOUBLE_EQ(100.0, value);  // 50 on A, 150 on B, halfway
    value = 100;
    EXPECT_EQ(1, Interpolate_Bilinear_Checked(0, 0, 10, 0, 100, 1, 0, 10, 100, 200, 0.75, &value, &x, 0));
    EXPECT_DOUBLE_EQ(2.5, x);  // the value 100 lies at x = 10 on A and x = 0 on B: 10 - 0.75 x 10
    value = 150;
    x = -1;
    EXPECT_EQ(0, Interpolate_Bilinear_Checked(0, 0, 10, 0, 100, 1, 0, 10, 100, 200, 0.5, &value, &x, 0));
    EXPECT_DOUBLE_EQ(-1.0, x);  // x = 15 on A lies outside A: no result is given
    x = 5;
    value = -1;
    EXPECT_EQ(0, Interpolate_Bilinear_Checked(0, 0, 10, 0, 100, 1, 0, 10, 100, 200, 2.0, &value, &x, 1));
    EXPECT_DOUBLE_EQ(250.0, value);  // p = 2 beyond [0, 1]: 50 on A, 150 on B, extrapolated 50 + 2 x 100
}

TEST(Geometry, SignsRoundingPowers)
{
    EXPECT_EQ(-1, Sign_Eps(-2e-6));
    EXPECT_EQ(0, Sign_Eps(5e-7));
    EXPECT_EQ(1, Sign_Eps(2e-6));
    // A remainder of 4/9 of a step or more rounds up.
    EXPECT_DOUBLE_EQ(2.0, Round_To_Step(1.45, 1));
    EXPECT_DOUBLE_EQ(-1.0, Round_To_Step(-1.4, 1));
    EXPECT_DOUBLE_EQ(1.0, Round_To_Step(1.44, 1));
    EXPECT_DOUBLE_EQ(2.5, Round_To_Step(2.3, 0.5));
    EXPECT_DOUBLE_EQ(3.0, Round_To_Step(3.0, 0));
    EXPECT_DOUBLE_EQ(9.0, Calc_Square(-3));
    EXPECT_DOUBLE_EQ(-27.0, Calc_Cube(-3));
    EXPECT_DOUBLE_EQ(5.0, Calc_Distance(0, 0, 3, 4));
    EXPECT_DOUBLE_EQ(0.0, Calc_Distance(1, 1, 1, 1));
    double a = 1, b = 2;
    Swap_Double_Values(&a, &b);
    EXPECT_DOUBLE_EQ(2.0, a);
    EXPECT_DOUBLE_EQ(1.0, b);
    EXPECT_EQ(1, Count_One_Item());
}

TEST(Geometry, SketchScale)
{
    struct Case {
        double ex, ey, bx, by;
        int exact;
        double scale;
    } cases[] = {
        {120, 50, 20, 20, 0, 100.0 / 600.0},  // ratios 600 and 250: above 30 the steps go by 5
        {120, 50, 20, 20, 1, 100.0 / 600.0},
        {13, 5, 10, 10, 0, 100.0 / 130.0},    // A = 130, a multiple of 5 above 30
        {1.2, 1, 10, 10, 0, 100.0 / 15.0},    // A = 12 -> step 15
        {1.2, 1, 10, 10, 1, 100.0 / 12.0},
        {0.25, 0.1, 10, 10, 0, 100.0 / 3.0},  // A = truncate(2.5 + 0.999) = 3
        {5, 5, 0.5, 0.5, 0, 100.0},           // boxes below 0.999: no ratio, step 1
        {0, 0, 10, 10, 1, 100.0},             // nothing to draw: 1:1, not 100 / 0
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.scale, Calc_Sketch_Scale(c.ex, c.ey, c.bx, c.by, c.exact), 1e-12) << c.ex << " " << c.exact;
}

TEST(Geometry, QuadraticAndSimpson)
{
    double x1, x2;
    EXPECT_EQ(0, Solve_Quadratic(-3, 2, &x1, &x2));  // (x - 1)(x - 2)
    EXPECT_DOUBLE_EQ(2.0, x1);
    EXPECT_DOUBLE_EQ(1.0, x2);
    EXPECT_EQ(1, Solve_Quadratic(0, 1, &x1, &x2));
    EXPECT_DOUBLE_EQ(0.0, x1);
    EXPECT_DOUBLE_EQ(0.0, x2);

    const double squares[] = {0, 1, 4};
    EXPECT_NEAR(8.0 / 3.0, Integrate_Simpson(0, 2, 3, squares), 1e-12);
    // x^3 on [0, 4] with 5 samples is exact: 64; a sixth sample is ignored.
    const double cubes[] = {0, 1, 8, 27, 64, 999};
    EXPECT_NEAR(64.0, Integrate_Simpson(0, 4, 6, cubes), 1e-12);
    EXPECT_DOUBLE_EQ(0.5, Integrate_Simpson(0, 1, 2, squares));
    EXPECT_DOUBLE_EQ(0.0, Integrate_Simpson(1, 1, 3, squares));
}

TEST(Geometry, PointTests)
{
    const double xs[] = {0, 4, 4, 0};
    const double ys[] = {0, 0, 3, 3};
    EXPECT_EQ(1, Is_Point_In_Polygon(4, xs, ys, 2, 1, 0.01));
    EXPECT_EQ(0, Is_Point_In_Polygon(4, xs, ys, 5, 1, 0.01));
    EXPECT_EQ(0, Is_Point_In_Polygon(4, xs, ys, -1, 1, 0.01));
    EXPECT_EQ(1, Is_Point_In_Polygon(4, xs, ys, 4, 1.5, 0.01));   // on an edge
    EXPECT_EQ(1, Is_Point_In_Polygon(4, xs, ys, 2, 3.005, 0.01)); // on the top edge within t
    EXPECT_EQ(0, Is_Point_In_Polygon(0, xs, ys, 2, 1, 0.01));

    EXPECT_EQ(1, Is_Point_On_Line(0, 0, 2, 2, 5, 5, 0.001));
    EXPECT_EQ(0, Is_Point_On_Line(0, 0, 2, 2, 5, 5.1, 0.001));
    EXPECT_EQ(1, Is_Point_On_Line(1, 0, 1, 2, 1, 9, 0.001));
    EXPECT_EQ(1, Is_Point_On_Line(0, 1, 2, 1, -7, 1, 0.001));
    EXPECT_EQ(0, Is_Point_On_Line(1, 0, 1, 2, 1, 9, 0));

    EXPECT_EQ(1, Is_Point_Inside_Segment(0, 0, 4, 2, 2, 1, 0.01));
    EXPECT_EQ(0, Is_Point_Inside_Segment(0, 0, 4, 2, 0.001, 0.0005, 0.01));  // at the start
    EXPECT_EQ(0, Is_Point_Inside_Segment(0, 0, 4, 2, 6, 3, 0.01));          // beyond the end
    EXPECT_EQ(1, Is_Point_Inside_Segment(0, 0, 0, 4, 0, 2, 0.01));
    EXPECT_EQ(1, Is_Point_Inside_Segment(0, 0, 4, 0, 3, 0, 0.01));
}

TEST(Geometry, PolygonValues)
{
    // L-shape: 4 x 1 foot and 1 x 3 upright; area 4 + 2 = 6 (upright above the foot: 1 x 2).
    const double xs[] = {0, 4, 4, 1, 1, 0};
    const double ys[] = {0, 0, 1, 1, 3, 3};
    double cx, cy, area, perimeter;
    Calc_Polygon_Values(6, xs, ys, &cx, &cy, &area, &perimeter);
    EXPECT_NEAR(6.0, area, 1e-12);
    // Foot: area 4 at (2, 0.5); upright: area 2 at (0.5, 2) -> (9/6, 6/6).
    EXPECT_NEAR(1.5, cx, 1e-12);
    EXPECT_NEAR(1.0, cy, 1e-12);
    EXPECT_NEAR(14.0, perimeter, 1e-12);
    // The same outline clockwise gives the same values.
    const double rx[] = {0, 1, 1, 4, 4, 0};
    const double ry[] = {3, 3, 1, 1, 0, 0};
    Calc_Polygon_Values(6, rx, ry, &cx, &cy, &area, nullptr);
    EXPECT_NEAR(6.0, area, 1e-12);
    EXPECT_NEAR(1.5, cx, 1e-12);
    EXPECT_NEAR(1.0, cy, 1e-12);
}

TEST(Geometry, OffsetPolygon)
{
    double xs[] = {0, 2, 2, 0};
    double ys[] = {0, 0, 2, 2};
    ASSERT_EQ(0, Offset_Polygon(4, xs, ys, 1.0));
    const double h = 1.0 / std::sqrt(2.0);  // one unit along the diagonal
    EXPECT_NEAR(-h, xs[0], 1e-12);
    EXPECT_NEAR(-h, ys[0], 1e-12);
    EXPECT_NEAR(2 + h, xs[2], 1e-12);
    EXPECT_NEAR(2 + h, ys[2], 1e-12);
    // Clockwise outline, inward by 1.
    double cx[] = {0, 0, 2, 2};
    double cy[] = {0, 2, 2, 0};
    ASSERT_EQ(0, Offset_Polygon(4, cx, cy, -1.0));
    EXPECT_NEAR(h, cx[0], 1e-12);
    EXPECT_NEAR(h, cy[0], 1e-12);

    double many_x[51], many_y[51];
    for (int i = 0; i < 51; i++) {
        many_x[i] = std::cos(i * 0.1);
        many_y[i] = std::sin(i * 0.1);
    }
    EXPECT_EQ(1, Offset_Polygon(51, many_x, many_y, 1.0));
    EXPECT_DOUBLE_EQ(1.0, many_x[0]);

    double flat_x[] = {0, 1, 2};
    double flat_y[] = {0, 0, 0};
    EXPECT_EQ(1, Offset_Polygon(3, flat_x, flat_y, 1.0));
}

TEST(Geometry, OffsetPolygonCornerWithHorizontalBisector)
{
    // Triangle (0,0), (1,-1), (2,2): at (0,0) the shortened chord is vertical. The corner
    // still moves by d along its bisector (here the negative x axis) instead of failing.
    double xs[] = {0, 1, 2};
    double ys[] = {0, -1, 2};
    ASSERT_EQ(0, Offset_Polygon(3, xs, ys, 0.5));
    EXPECT_NEAR(-0.5, xs[0], 1e-12);
    EXPECT_NEAR(0.0, ys[0], 1e-12);
}

TEST(Geometry, OffsetPolygonDuplicateTakesTheVertexAfterIt)
{
    // The square of side 2 offset outward by 1: each corner moves 1 along its diagonal, to
    // (-h, -h), (2 + h, -h), (2 + h, 2 + h), (-h, 2 + h) with h = 1 / sqrt(2). A repeated
    // vertex lands where the vertex after it lands (the first one, for a repeat at the end).
    const double h = 1.0 / std::sqrt(2.0);
    const double lo = -h, hi = 2 + h;
    const struct {
        double xs[5], ys[5];
        double moved_x[5], moved_y[5];
    } cases[] = {
        {{0, 2, 2, 2, 0}, {0, 0, 2, 2, 2}, {lo, hi, hi, lo, lo}, {lo, lo, hi, hi, hi}},
        {{0, 2, 2, 0, 0}, {0, 0, 2, 2, 0}, {hi, hi, hi, lo, lo}, {lo, lo, hi, hi, lo}},
        {{0, 0, 2, 2, 0}, {0, 0, 0, 2, 2}, {lo, hi, hi, hi, lo}, {lo, lo, lo, hi, hi}},
    };
    for (const auto& c : cases) {
        double xs[5], ys[5];
        std::copy(c.xs, c.xs + 5, xs);
        std::copy(c.ys, c.ys + 5, ys);
        ASSERT_EQ(0, Offset_Polygon(5, xs, ys, 1.0));
        for (int i = 0; i < 5; i++) {
            EXPECT_NEAR(c.moved_x[i], xs[i], 1e-12) << i;
            EXPECT_NEAR(c.moved_y[i], ys[i], 1e-12) << i;
        }
    }
}

TEST(Geometry, LineAndSegmentIntersections)
{
    double x, y;
    EXPECT_EQ(0, Intersect_Lines(0, 0, 1, 1, 0, 1, 1, 0, &x, &y));
    EXPECT_DOUBLE_EQ(0.5, x);
    EXPECT_DOUBLE_EQ(0.5, y);
    EXPECT_EQ(1, Intersect_Lines(0, 0, 1, 1, 0, 1, 1, 2, &x, &y));
    EXPECT_DOUBLE_EQ(0.0, x);

    EXPECT_EQ(0, Intersect_Segments(0, 0, 4, 0, 1, -1, 1, 3, &x, &y));
    EXPECT_DOUBLE_EQ(1.0, x);
    EXPECT_DOUBLE_EQ(0.0, y);
    EXPECT_EQ(-1, Intersect_Segments(0, 0, 4, 0, 5, -1, 5, 3, &x, &y));
    EXPECT_DOUBLE_EQ(5.0, x);
    EXPECT_EQ(1, Intersect_Segments(0, 0, 4, 0, 0, 1, 4, 1, &x, &y));

    EXPECT_EQ(1, Do_Segments_Cross(0, 0, 2, 2, 0, 2, 2, 0));
    EXPECT_EQ(0, Do_Segments_Cross(0, 0, 2, 2, 3, 0, 5, 2));
    EXPECT_EQ(0, Do_Segments_Cross(0, 0, 2, 2, 2, 2, 4, 0));  // meeting at an end is no crossing
    // Axis-parallel segments crossing at (1, 0).
    EXPECT_EQ(1, Do_Segments_Cross(0, 0, 2, 0, 1, -1, 1, 1));
}

TEST(Geometry, DistancePointSegment)
{
    EXPECT_DOUBLE_EQ(2.0, Calc_Distance_Point_Segment(0, 0, 4, 0, 2, 2));
    EXPECT_DOUBLE_EQ(5.0, Calc_Distance_Point_Segment(0, 0, 4, 0, 7, 4));  // nearest is the end (4, 0)
    EXPECT_DOUBLE_EQ(5.0, Calc_Distance_Point_Segment(1, 1, 1, 1, 4, 5));
}

TEST(Geometry, CircleIntersections)
{
    double x, y;
    // Circles r = 5 about (0,0) and (8,0) meet at (4, +-3).
    EXPECT_EQ(0, Intersect_Circles(0, 0, 5, 8, 0, 5, 1, &x, &y));
    EXPECT_NEAR(4.0, x, 1e-12);
    EXPECT_NEAR(3.0, y, 1e-12);
    EXPECT_EQ(0, Intersect_Circles(0, 0, 5, 8, 0, 5, 0, &x, &y));
    EXPECT_NEAR(-3.0, y, 1e-12);
    // Touching circles: the one point.
    EXPECT_EQ(0, Intersect_Circles(0, 0, 2, 4, 0, 2, 0, &x, &y));
    EXPECT_NEAR(2.0, x, 1e-12);
    EXPECT_NEAR(0.0, y, 1e-12);
    EXPECT_EQ(1, Intersect_Circles(0, 0, 1, 5, 0, 1, 0, &x, &y));
    EXPECT_EQ(1, Intersect_Circles(3, 3, 1, 3, 3, 2, 0, &x, &y));
    EXPECT_DOUBLE_EQ(0.0, x);
    EXPECT_DOUBLE_EQ(0.0, y);
}

TEST(Geometry, PolygonIntersection)
{
    const double ax[] = {0, 2, 2, 0};
    const double ay[] = {0, 0, 2, 2};
    const double bx[] = {1, 3, 3, 1};
    const double by[] = {1, 1, 3, 3};
    double ox[10], oy[10];
    int n = -1;
    Intersect_Polygons(4, ax, ay, 4, bx, by, ox, oy, &n, 10);
    ASSERT_EQ(4, n);
    double area = 0, cx = 0, cy = 0;
    Calc_Polygon_Values(n, ox, oy, &cx, &cy, &area, nullptr);
    EXPECT_NEAR(1.0, area, 1e-9);
    EXPECT_NEAR(1.5, cx, 1e-9);
    EXPECT_NEAR(1.5, cy, 1e-9);

    // B inside A: the result is B.
    const double sx[] = {0.5, 1.5, 1.5, 0.5};
    const double sy[] = {0.5, 0.5, 1.5, 1.5};
    Intersect_Polygons(4, ax, ay, 4, sx, sy, ox, oy, &n, 10);
    EXPECT_EQ(4, n);
    // Too little room: no points.
    Intersect_Polygons(4, ax, ay, 4, bx, by, ox, oy, &n, 3);
    EXPECT_EQ(0, n);
    // Apart: nothing in common.
    const double fx[] = {5, 6, 6, 5};
    Intersect_Polygons(4, ax, ay, 4, fx, ay, ox, oy, &n, 10);
    EXPECT_EQ(0, n);
}
