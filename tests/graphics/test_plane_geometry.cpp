// Plane geometry on points, segments, circles and point lists, against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>

#include "base/basic_tools.h"
#include "graphics/plane_geometry.h"

TEST(Plane_Angles, VectorAndMidAngles)
{
    EXPECT_NEAR(M_PI / 2, Calc_Vector_Angle(0, 0, 1, 0, 0, 0, 0, 1), 1e-12);
    EXPECT_NEAR(M_PI, Calc_Vector_Angle(0, 0, 1, 0, 5, 5, 3, 5), 1e-12);
    EXPECT_EQ(0.0, Calc_Vector_Angle(0, 0, 0, 0, 0, 0, 0, 1));
    EXPECT_NEAR(0.0, Calc_Mid_Angle_Deg(350, 10), 1e-12);
    EXPECT_NEAR(0.0, Calc_Mid_Angle_Deg(-10, 10), 1e-12);
    EXPECT_NEAR(60.0, Calc_Mid_Angle_Deg(30, 90), 1e-12);
    EXPECT_NEAR(M_PI / 4, Calc_Mid_Angle_Via_Radians(0, M_PI / 2), 1e-12);
    EXPECT_NEAR(2 * M_PI - 0.5, Normalize_Angle_Positive(-0.5), 1e-12);
    EXPECT_EQ(-0.00001, Normalize_Angle_Positive(-0.00001));  // rounds to 0 at 4 decimals
}

TEST(Plane_Points, DistancesAndProjections)
{
    double x, y;
    EXPECT_EQ(0, Point_On_Segment_At_Distance(0, 0, 10, 0, 3, &x, &y));
    EXPECT_NEAR(3, x, 1e-12);
    EXPECT_EQ(0, Point_On_Segment_At_Distance(0, 0, 10, 0, -3, &x, &y));
    EXPECT_NEAR(7, x, 1e-12);
    EXPECT_EQ(1, Point_On_Segment_At_Distance(0, 0, 10, 0, 12, &x, &y));
    Point_On_Line_At_Distance(0, 0, 0, 10, 2, 1, &x, &y);
    EXPECT_NEAR(12, y, 1e-12);
    EXPECT_EQ(1, Point_On_Line_Y_Test(0, 0, 10, 10, 5, 5, 3));
    EXPECT_EQ(0, Point_On_Line_Y_Test(0, 0, 10, 10, 5, 5.001, 3));
    EXPECT_EQ(0, Point_On_Line_Y_Test(0, 0, 0, 1, 0, 5, 3));  // vertical: 1e100
    double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
    Offset_Segment(&x1, &y1, &x2, &y2, 2);
    EXPECT_NEAR(2, y1, 1e-12);
    EXPECT_NEAR(2, y2, 1e-12);
    const double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
    EXPECT_NEAR(std::sqrt(2.0), Calc_Extent_In_Direction(4, sx, sy, M_PI / 4), 1e-12);
    EXPECT_EQ(2e100, Calc_Extent_In_Direction(0, sx, sy, 0));
    double px[1] = {3}, py[1] = {4};
    Project_Points_On_Line(1, px, py, 0, 0, 10, 10);
    EXPECT_NEAR(3.5, px[0], 1e-12);
    EXPECT_NEAR(3.5, py[0], 1e-12);
    EXPECT_NEAR(3, Calc_Point_Line_Distance(5, 3, 0, 0, 10, 0), 1e-12);
    EXPECT_EQ(4, Calc_Mirror_Value(2, 3));
    double cx[4], cy[4];
    Calc_Rect_Corners(4, 2, 1, 1, cx, cy);
    EXPECT_EQ(-1, cx[0]);
    EXPECT_EQ(0, cy[0]);
    EXPECT_EQ(3, cx[2]);
    EXPECT_EQ(2, cy[2]);
    double a, b, c, d;
    Calc_Bounding_Box(4, cx, cy, &a, &b, &c, &d);
    EXPECT_EQ(-1, a);
    EXPECT_EQ(0, b);
    EXPECT_EQ(3, c);
    EXPECT_EQ(2, d);
}

TEST(Plane_Points, EqualAreaPolygon)
{
    double xs[4], ys[4];
    Make_Equal_Area_Polygon(1, 0, 0, 4, xs, ys);
    // A square of circumradius R has the area 2 R^2, here pi.
    EXPECT_NEAR(M_PI, 2 * (xs[0] * xs[0] + ys[0] * ys[0]), 1e-12);
    EXPECT_EQ(0, Make_Equal_Area_Polygon(1, 0, 0, 2, xs, ys));
}

TEST(Plane_Circles, Overlap)
{
    double area, depth, chord;
    EXPECT_EQ(0, Calc_Circle_Overlap(1, 1, 3, &area, &depth, &chord));
    EXPECT_EQ(0, area);
    EXPECT_EQ(1, Calc_Circle_Overlap(1, 3, 1, &area, &depth, &chord));
    EXPECT_NEAR(M_PI, area, 1e-12);
    EXPECT_EQ(2, depth);
    // Two unit circles one radius apart: the lens 2 pi / 3 - sqrt(3) / 2, chord sqrt(3).
    EXPECT_EQ(1, Calc_Circle_Overlap(1, 1, 1, &area, &depth, &chord));
    EXPECT_NEAR(2 * M_PI / 3 - std::sqrt(3.0) / 2, area, 1e-12);
    EXPECT_NEAR(std::sqrt(3.0), chord, 1e-12);
    EXPECT_NEAR(1, depth, 1e-12);
    EXPECT_NEAR(area, Calc_Circle_Overlap_Area(1, 1, 1), 1e-15);
}

TEST(Plane_Circles, LinesSegmentsAndRays)
{
    double ox[2], oy[2];
    const double lx[2] = {-10, 10}, ly[2] = {3, 3};
    ASSERT_EQ(2, Intersect_Line_Circle(0, 0, 5, lx, ly, ox, oy));
    EXPECT_NEAR(-4, ox[0], 1e-9);
    EXPECT_NEAR(4, ox[1], 1e-9);
    EXPECT_NEAR(3, oy[1], 1e-9);
    const double tx[2] = {-10, 10}, ty[2] = {5, 5};
    EXPECT_EQ(1, Intersect_Line_Circle(0, 0, 5, tx, ty, ox, oy));
    const double mx[2] = {-10, 10}, my[2] = {6, 6};
    EXPECT_EQ(0, Intersect_Line_Circle(0, 0, 5, mx, my, ox, oy));
    EXPECT_EQ(0, Intersect_Segment_Circle(0, 0, 5, tx, ty, 1, ox, oy));  // touching counts as none
    const double sx[2] = {-4, 0}, sy[2] = {3, 3};
    EXPECT_EQ(0, Intersect_Segment_Circle(0, 0, 5, sx, sy, 0, ox, oy));  // only the end point
    EXPECT_EQ(1, Intersect_Segment_Circle(0, 0, 5, sx, sy, 1, ox, oy));
    EXPECT_EQ(1, Intersect_Segment_Circle_2(0, 0, 5, sx, sy, ox, oy));
    const double rx[2] = {0, 1}, ry[2] = {3, 3};
    ASSERT_EQ(1, Intersect_Ray_Circle(0, 0, 5, rx, ry, ox, oy));
    EXPECT_NEAR(4, ox[0], 1e-9);
    const double px[3] = {-10, 10, 10}, py[3] = {3, 3, -10};
    double* gx = nullptr;
    double* gy = nullptr;
    EXPECT_EQ(2, Intersect_Polyline_Circle_Grow(3, px, py, 0, 0, 5, &gx, &gy));
    Free_Counted_Mem(&gx);
    Free_Counted_Mem(&gy);
    double cx[4], cy[4];
    EXPECT_EQ(2, Intersect_Polyline_Circle(3, px, py, 0, 0, 5, cx, cy));
    EXPECT_EQ(2, Calc_Point_Circle_Relation(3, 4, 5, 0, 0));
    EXPECT_EQ(1, Calc_Point_Circle_Relation(1, 1, 5, 0, 0));
    EXPECT_EQ(0, Calc_Point_Circle_Relation(6, 0, 5, 0, 0));
}

TEST(Plane_Lines, Intersections)
{
    double x, y;
    EXPECT_EQ(1, Intersect_Segments_Ranged(0, 0, 10, 10, 0, 10, 10, 0, &x, &y));
    EXPECT_NEAR(5, x, 1e-12);
    EXPECT_NEAR(5, y, 1e-12);
    EXPECT_EQ(0, Intersect_Segments_Ranged(0, 0, 1, 1, 0, 10, 10, 0, &x, &y));
    EXPECT_EQ(0, Intersect_Segments_Ranged(0, 0, 10, 0, 0, 1, 10, 1, &x, &y));
    EXPECT_EQ(1, Intersect_Ray_Segment(0, 0, 1, 1, 0, 10, 10, 0, &x, &y));
    EXPECT_EQ(1, Intersect_Lines_By_Slopes(0, 0, 10, 0, 0, 1, 10, 1, &x, &y));
    EXPECT_EQ(0, Intersect_Lines_By_Slopes(0, 0, 1, 1, 5, 0, 5, 1, &x, &y));  // one vertical
    EXPECT_NEAR(5, y, 1e-12);
    const double a[2] = {0, 10}, b[2] = {0, 0}, c[2] = {5, 15}, d[2] = {0, 0};
    EXPECT_EQ(2, Intersect_Segments_Arrays(&x, &y, a, b, c, d));
    double xa, ya, xb, yb;
    EXPECT_EQ(1, Calc_Parallel_Segment_Overlap(0, 0, 10, 0, 5, 0, 15, 0, &xa, &ya, &xb, &yb));
    EXPECT_EQ(5, xa);
    EXPECT_EQ(10, xb);
    EXPECT_EQ(0, Calc_Parallel_Segment_Overlap(0, 0, 10, 0, 11, 0, 15, 0, &xa, &ya, &xb, &yb));
}

TEST(Plane_Lists, PolylineIntersections)
{
    const double sx[4] = {0, 10, 10, 0}, sy[4] = {0, 0, 10, 10};
    const double lx[2] = {-5, 15}, ly[2] = {5, 5};
    double ox[10], oy[10];
    EXPECT_EQ(2, Intersect_Polyline_Line(4, sx, sy, 1, lx, ly, ox, oy));
    EXPECT_EQ(1, Intersect_Polyline_Line(4, sx, sy, 0, lx, ly, ox, oy));  // open: no edge back to the start
    double* gx = nullptr;
    double* gy = nullptr;
    EXPECT_EQ(2, Intersect_Polyline_Line_Grow(4, sx, sy, 1, lx, ly, &gx, &gy));
    Free_Counted_Mem(&gx);
    Free_Counted_Mem(&gy);
    EXPECT_EQ(1, Intersect_Polyline_Segment(4, sx, sy, 1, 5, 5, 15, 5, ox, oy));
    EXPECT_EQ(10, ox[0]);
    const double tx[4] = {5, 15, 15, 5}, ty[4] = {5, 5, 15, 15};
    EXPECT_EQ(2, Intersect_Polylines(4, sx, sy, 1, 4, tx, ty, 1, &gx, &gy));
    Free_Counted_Mem(&gx);
    Free_Counted_Mem(&gy);
}

TEST(Plane_Lists, PointInPolygonAndAreas)
{
    const double sx[4] = {0, 10, 10, 0}, sy[4] = {0, 0, 10, 10};
    EXPECT_EQ(1, Point_In_Polygon(4, sx, sy, 5, 5));  // its ray meets the corner (10, 10)
    EXPECT_EQ(1, Point_In_Polygon(4, sx, sy, 1, 9));
    EXPECT_EQ(0, Point_In_Polygon(4, sx, sy, 15, 5));
    EXPECT_EQ(0, Point_In_Polygon(4, sx, sy, -1, -1));
    EXPECT_EQ(2, Point_In_Polygon(4, sx, sy, 10, 5));
    const double tx[4] = {5, 15, 15, 5}, ty[4] = {5, 5, 15, 15};
    EXPECT_NEAR(10, Calc_Length_Inside_Polygon(4, sx, sy, 4, tx, ty), 1e-9);
    // Grid of 100 x 100 cells of 0.15 over 15 x 15: 34 x 34 cell centres lie in both squares.
    double area, width, height;
    EXPECT_EQ(1, Calc_Overlap_Area_Grid(4, sx, sy, 4, tx, ty, &area, &width, &height));
    EXPECT_NEAR(34 * 34 * 0.15 * 0.15, area, 1e-9);
    EXPECT_NEAR(33 * 0.15, width, 1e-9);
    const double fx[4] = {20, 30, 30, 20};
    EXPECT_EQ(0.0, Calc_Overlap_Area(4, sx, sy, 4, fx, sy));
}

TEST(Plane_Lists, ClipScaleMoveOffset)
{
    const double sx[4] = {0, 10, 10, 0}, sy[4] = {0, 0, 10, 10};
    const double lx[2] = {0, 10}, ly[2] = {5, 5};
    int count = 0;
    double* ox = nullptr;
    double* oy = nullptr;
    EXPECT_EQ(1, Clip_Polygon_By_Line(4, sx, sy, lx, ly, &count, &ox, &oy));
    ASSERT_EQ(4, count);
    for (int i = 0; i < count; i++)
        EXPECT_GE(oy[i], 5.0);
    Free_Counted_Mem(&ox);
    Free_Counted_Mem(&oy);
    double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
    Scale_Polygon_About_Centroid(4, xs, ys, 2);
    EXPECT_NEAR(-5, xs[0], 1e-9);
    EXPECT_NEAR(15, ys[2], 1e-9);
    Move_Points_From_Centroid(4, xs, ys, 1, 2);
    EXPECT_NEAR(-6, xs[0], 1e-9);
    EXPECT_NEAR(-7, ys[0], 1e-9);
    double px[3] = {0, 10, 10}, py[3] = {0, 0, 10};
    Offset_Polyline(px, py, 3, 1);
    EXPECT_NEAR(0, px[0], 1e-9);
    EXPECT_NEAR(1, py[0], 1e-9);
    EXPECT_NEAR(9, px[1], 1e-9);
    EXPECT_NEAR(1, py[1], 1e-9);
    EXPECT_NEAR(9, px[2], 1e-9);
    EXPECT_NEAR(10, py[2], 1e-9);
    double bx[4] = {0, 10, 10, 0}, by[4] = {0, 0, 10, 10};
    Offset_Polygon_Bisector(4, bx, by, std::sqrt(2.0));
    EXPECT_NEAR(-1, bx[0], 1e-9);
    EXPECT_NEAR(-1, by[0], 1e-9);
    EXPECT_NEAR(11, bx[2], 1e-9);
}

TEST(Plane_Lists, CentroidOfATriangleAndOfALine)
{
    // Triangle (0, 0), (6, 0), (0, 3): centroid = mean of the corners = (2, 1).
    double xs[3] = {0, 6, 0}, ys[3] = {0, 0, 3};
    Scale_Polygon_About_Centroid(3, xs, ys, 2);  // p -> c + 2 (p - c)
    const double sx[3] = {-2, 10, -2}, sy[3] = {-1, -1, 5};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(sx[i], xs[i], 1e-9) << i;
        EXPECT_NEAR(sy[i], ys[i], 1e-9) << i;
    }
    // Relative to (2, 1): (-4, -2), (8, -2), (-4, 4); each moves away by dx = 1, dy = 0.5.
    Move_Points_From_Centroid(3, xs, ys, 1, 0.5);
    const double mx[3] = {-3, 11, -3}, my[3] = {-1.5, -1.5, 5.5};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(mx[i], xs[i], 1e-9) << i;
        EXPECT_NEAR(my[i], ys[i], 1e-9) << i;
    }
    // Three points on one line enclose no area and have no centroid: nothing moves.
    double lx[3] = {1, 2, 3}, ly[3] = {1, 2, 3};
    Scale_Polygon_About_Centroid(3, lx, ly, 2);
    Move_Points_From_Centroid(3, lx, ly, 1, 1);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(i + 1.0, lx[i]);
        EXPECT_EQ(i + 1.0, ly[i]);
    }
}

TEST(Plane_Lists, CleanUp)
{
    double xs[5] = {0, 10, 10, 5, 0}, ys[5] = {0, 0, 10, 3, 10};
    EXPECT_EQ(4, Remove_Concave_Points(5, xs, ys));
    EXPECT_EQ(0, xs[3]);
    double dx[4] = {0, 0, 1, 1}, dy[4] = {0, 0.000001, 0, 1};
    EXPECT_EQ(3, Remove_Duplicate_Points(4, dx, dy));
    const double bow_x[4] = {0, 10, 10, 0}, bow_y[4] = {0, 10, 0, 10};
    EXPECT_EQ(1, Count_Self_Intersections(4, bow_x, bow_y, 1));
    const double sq_x[4] = {0, 10, 10, 0}, sq_y[4] = {0, 0, 10, 10};
    EXPECT_EQ(0, Count_Self_Intersections(4, sq_x, sq_y, 1));
    double ox[4] = {0, 0, 10, 10}, oy[4] = {0, 10, 10, 0};
    Orient_Polygon_CCW(4, ox, oy);
    EXPECT_EQ(10, ox[0]);
    Orient_Polygon_CW(4, ox, oy);
    EXPECT_EQ(0, ox[0]);
}

TEST(Plane_Circles, SmallCircleInsideWithItsCentreFarOut)
{
    // r = 1 at d = 1.5 inside R = 3 (1 + 1.5 <= 3): the whole small circle, no lens.
    double area, depth, chord;
    EXPECT_EQ(1, Calc_Circle_Overlap(1, 3, 1.5, &area, &depth, &chord));
    EXPECT_NEAR(M_PI, area, 1e-12);
    EXPECT_EQ(2, chord);
    EXPECT_NEAR(M_PI, Calc_Circle_Overlap_Area(3, 1, 1.5), 1e-12);
}

TEST(Plane_Lists, PointNextToACornerAndOnAnEdgeNearItsEnd)
{
    const double sx[4] = {0, 10, 10, 0}, sy[4] = {0, 0, 10, 10};
    EXPECT_EQ(1, Point_In_Polygon(4, sx, sy, 9.9999, 9.9999));
    EXPECT_EQ(2, Point_In_Polygon(4, sx, sy, 10, 9.9995));
}
