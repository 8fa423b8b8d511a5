// Point transforms, direction angles, the biased rounding and the unit snapping.
#include <gtest/gtest.h>

#include <cmath>

#include "toolkit/gr_transform.h"
#include "graphics/plot_palette.h"

TEST(GR_Transform, IntoAFrameAndBack)
{
    double xs[2] = {10, 3}, ys[2] = {5, -7};
    Transform_Points(xs, ys, 2, 10, 0, M_PI / 2, 2);
    // dx = 0, dy = 5: x' = 2 (0 + 5) = 10, y' = 2 (0 - 0) = 0
    EXPECT_NEAR(10, xs[0], 1e-12);
    EXPECT_NEAR(0, ys[0], 1e-12);
    // dx = -7, dy = -7: x' = 2 (-7) = -14, y' = 2 (0 + 7) = 14
    EXPECT_NEAR(-14, xs[1], 1e-12);
    EXPECT_NEAR(14, ys[1], 1e-12);
    // The same origin, angle and scale undo the transform in place.
    Untransform_Points(xs, ys, 2, 10, 0, M_PI / 2, 2);
    EXPECT_NEAR(10, xs[0], 1e-12);
    EXPECT_NEAR(5, ys[0], 1e-12);
    EXPECT_NEAR(3, xs[1], 1e-12);
    EXPECT_NEAR(-7, ys[1], 1e-12);
    // A count of 0 must leave the arrays as they are.
    Transform_Points(xs, ys, 0, 1, 1, 1, 1);
    EXPECT_EQ(3, xs[1]);
}

// The end point of a direction from the origin, and the angle expected for it.
struct Angle_Case {
    double x2, y2, angle;
};

TEST(GR_Transform, DirectionAngle)
{
    // Angles run from -pi/2 up to 3 pi/2, so (1, -1) gives -pi/4. Coinciding points give 3 pi/2,
    // and an x difference as small as 0.000009 counts as vertical.
    const Angle_Case cases[] = {{0, 0, 3 * M_PI / 2},  {0, 1, M_PI / 2},          {-1, 1, 3 * M_PI / 4},
                                {-1, -1, 5 * M_PI / 4}, {1, -1, -M_PI / 4},        {0.000009, -1, 3 * M_PI / 2},
                                {1, 0, 0},              {-2, 0, M_PI}};
    for (const Angle_Case& c : cases)
        EXPECT_NEAR(c.angle, Calc_Direction_Angle(0, 0, c.x2, c.y2), 1e-12) << c.x2 << " " << c.y2;
}

TEST(GR_Transform, DirectionAngleFullTurn)
{
    // The same direction that gives -pi/4 above is here lifted by a full turn.
    EXPECT_NEAR(7 * M_PI / 4, Calc_Direction_Angle_2Pi(0, 0, 1, -1), 1e-12);
    // Tiny offsets from an axis give the exact axis angle, hence the comparisons without
    // tolerance.
    EXPECT_EQ(M_PI, Calc_Direction_Angle_2Pi(0, 0, -2, 0.000001));
    EXPECT_EQ(1.5707963267948966, Calc_Direction_Angle_2Pi(0, 0, 0.000001, 3));
    EXPECT_EQ(4.71238898038469, Calc_Direction_Angle_2Pi(0, 0, 0, 0));
    EXPECT_EQ(0.0, Calc_Direction_Angle_2Pi(0, 0, 5, 0));
}

TEST(GR_Transform, OrientPolygon)
{
    double xs[4] = {0, 0, 1, 1}, ys[4] = {0, 1, 1, 0};  // clockwise
    Orient_Polygon(4, xs, ys, 0);
    EXPECT_EQ(1, ys[1]);
    // The clockwise square is reversed in place to run counter-clockwise, its last point (1, 0)
    // coming first.
    Orient_Polygon(4, xs, ys, 1);
    const double ex[4] = {1, 1, 0, 0}, ey[4] = {0, 1, 1, 0};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(ex[i], xs[i]);
        EXPECT_EQ(ey[i], ys[i]);
    }
    double mx[4], my[4];
    const double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};  // counter-clockwise
    // Mirroring takes y to 10 - y, so the points become (0, 10), (1, 10), (1, 9), (0, 9).
    // Reversing them puts (0, 9) first and (1, 10) third.
    Mirror_Polygon_Y(4, sx, sy, 10, mx, my);  // mirrored it runs clockwise: reversed again
    EXPECT_EQ(0, mx[0]);
    EXPECT_EQ(9, my[0]);
    EXPECT_EQ(1, mx[2]);
    EXPECT_EQ(10, my[2]);
}

TEST(GR_Transform, ToIntRoundsHalfAwayFromZero)
{
    double xs[2] = {1.5, -1.5}, ys[2] = {2.49, -0.5};
    int ix[2], iy[2];
    // Zero origin, zero angle and scale 1 leave the points alone, so just the rounding is tested.
    Transform_Points_To_Int(xs, ys, 2, 0, 0, 0, 1, ix, iy);
    EXPECT_EQ(2, ix[0]);
    EXPECT_EQ(-2, ix[1]);
    EXPECT_EQ(2, iy[0]);
    EXPECT_EQ(-1, iy[1]);
}

TEST(GR_Rounding, BiasOfFiveNinths)
{
    // The bias 5/9 is added to the magnitude before truncating, so rounding up starts at a
    // fraction of 4/9: 2.4444 + 0.5556 stays just below 3, 2.4445 passes it. Negative values
    // mirror this.
    const double xs[] = {2.4444, 2.4445, -0.5, 1.45, 1.44, -1.45, -0.3, 0.0};
    const int expected[] = {2, 3, -1, 2, 1, -2, 0, 0};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(expected[i], Round_To_Int_Bias(xs[i])) << xs[i];
}

TEST(GR_Rounding, SnapUnitValue)
{
    // Values about 0.001 or less from -1, 0 or 1 snap to it; 0.998 is 0.002 away and stays
    // unchanged.
    EXPECT_EQ(1.0, Snap_Unit_Value(0.9995));
    EXPECT_EQ(0.0, Snap_Unit_Value(-0.0009));
    EXPECT_EQ(0.998, Snap_Unit_Value(0.998));
    EXPECT_EQ(-1.0, Snap_Unit_Value(-1.0009));
}
