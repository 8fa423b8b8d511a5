// Polygon section values against closed forms worked by hand: rectangle, right triangle, an L and
// a rectangle with a hole, each about the axes and about the centroid (equivalent rectangle).
#include "toolkit/polygon_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Section_Case {
    const char *name;
    std::vector<double> x, y;
    // About the coordinate axes (counter-clockwise corners).
    double A, perimeter, cx, cy, Sx, Sy, Ix, Iy, Ixy;
    // The equivalent rectangle.
    double b, h, alpha;
};

// Rectangle 4 × 2 with its lower left corner at (1, 1):
//   A = 8, U = 12, centroid (3, 2), Sx = A·2 = 16, Sy = A·3 = 24;
//   Ix = ∫ y² dA = 4·(3³ − 1³)/3 = 104/3, Iy = 2·(5³ − 1³)/3 = 248/3,
//   Ixy = (∫ x dx)(∫ y dy) = 12·4 = 48;
//   about the centroid Ixy = 48 − 8·3·2 = 0, so α = 0 and b = 4, h = 2.
// Right triangle (0,0), (6,0), (0,3): A = 9, U = 9 + √45, centroid (2, 1), Sx = 9, Sy = 18;
//   Ix = b·h³/12 = 6·27/12 = 13.5, Iy = h·b³/12 = 3·216/12 = 54, Ixy = b²h²/24 = 13.5;
//   about the centroid Ix = 13.5 − 9 = 4.5, Iy = 54 − 36 = 18, Ixy = 13.5 − 18 = −4.5;
//   tan 2α = −9 / −13.5 = 2/3: cos 2α = 3/√13, sin 2α = 2/√13;
//   P = 11.25 − 6.75·3/√13 − 4.5·2/√13 = 11.25 − 29.25/√13, Q = 11.25 + 29.25/√13;
//   h = √(9·√(P/Q)), b = 9/h.
// L from a 4 × 1 leg (x 0..4, y 0..1) and a 1 × 2 leg (x 0..1, y 1..3):
//   A = 4 + 2 = 6, U = 4 + 1 + 3 + 2 + 1 + 3 = 14; Sx = 4·0.5 + 2·2 = 6, Sy = 4·2 + 2·0.5 = 9,
//   centroid (1.5, 1); Ix = 4·1/3 + 1·(27 − 1)/3 = 10, Iy = 1·64/3 + 2·1/3 = 22,
//   Ixy = 8·0.5 + 0.5·4 = 6; about the centroid Ix = 10 − 6 = 4, Iy = 22 − 13.5 = 8.5,
//   Ixy = 6 − 9 = −3; tan 2α = −6 / −4.5 = 4/3: cos 2α = 3/5, sin 2α = 4/5;
//   P = 6.25 − 2.25·0.6 − 3·0.8 = 2.5, Q = 6.25 + 1.35 + 2.4 = 10;
//   h = √(6·√0.25) = √3, b = 6/√3 = 2√3.
// Rectangle 6 × 4 (x 0..6, y 0..4) with a 2 × 2 hole (x 1..3, y 1..3), one ring cut along the
// slit (0,0)–(1,1) and the hole run clockwise; the slit counts twice in the perimeter:
//   A = 24 − 4 = 20, U = 20 + 8 + 2√2; Sx = 24·2 − 4·2 = 40, Sy = 24·3 − 4·2 = 64, centroid (3.2, 2);
//   Ix = 6·4³/3 − 2·(3³ − 1³)/3 = 128 − 52/3 = 332/3, Iy = 4·6³/3 − 52/3 = 812/3,
//   Ixy = 18·8 − 4·4 = 128; about the centroid Ix = 332/3 − 80 = 92/3 (= 32 − 4/3),
//   Iy = 812/3 − 20·3.2² = 988/15 (= 72 + 24·0.2² − 4/3 − 4·1.2²), Ixy = 128 − 20·3.2·2 = 0:
//   α = 0, P = 92/3, Q = 988/15, h = √(20·√(460/988)), b = 20/h.
const double R13 = std::sqrt(13.0);
const double TRI_P = 11.25 - 29.25 / R13, TRI_Q = 11.25 + 29.25 / R13;
const double TRI_H = std::sqrt(9.0 * std::sqrt(TRI_P / TRI_Q));
const double HOLE_H = std::sqrt(20.0 * std::sqrt(460.0 / 988.0));

const Section_Case SECTIONS[] = {
    {"rectangle", {1, 5, 5, 1}, {1, 1, 3, 3}, 8, 12, 3, 2, 16, 24, 104.0 / 3, 248.0 / 3, 48, 4, 2, 0},
    {"triangle", {0, 6, 0}, {0, 0, 3}, 9, 9 + std::sqrt(45.0), 2, 1, 9, 18, 13.5, 54, 13.5, 9 / TRI_H, TRI_H,
     0.5 * std::atan(2.0 / 3.0)},
    {"L", {0, 4, 4, 1, 1, 0}, {0, 0, 1, 1, 3, 3}, 6, 14, 1.5, 1, 6, 9, 10, 22, 6, 2 * std::sqrt(3.0),
     std::sqrt(3.0), 0.5 * std::atan(4.0 / 3.0)},
    {"hole", {0, 6, 6, 0, 0, 1, 1, 3, 3, 1}, {0, 0, 4, 4, 0, 1, 3, 3, 1, 1}, 20, 28 + 2 * std::sqrt(2.0), 3.2, 2,
     40, 64, 332.0 / 3, 812.0 / 3, 128, 20 / HOLE_H, HOLE_H, 0},
};

constexpr double TOL = 1e-12;

TEST(PolygonValues, AboutTheAxesBothWaysRound)
{
    for (const Section_Case &s : SECTIONS) {
        SCOPED_TRACE(s.name);
        std::vector<double> x = s.x, y = s.y;
        for (int sense : {1, -1}) {
            const int n = static_cast<int>(x.size());
            EXPECT_NEAR(Calc_Polygon_Area(n, x.data(), y.data()), s.A, TOL * s.A);
            EXPECT_NEAR(Calc_Polygon_Perimeter(n, x.data(), y.data()), s.perimeter, TOL * s.perimeter);
            double cx = 0, cy = 0;
            EXPECT_EQ(Calc_Polygon_Centroid_XY(n, x.data(), y.data(), &cx, &cy), 0);
            EXPECT_NEAR(cx, s.cx, TOL);
            EXPECT_NEAR(cy, s.cy, TOL);
            const Polygon_Centroid_Record c = Calc_Polygon_Centroid(n, x.data(), y.data());
            EXPECT_EQ(c.x, cx);
            EXPECT_EQ(c.y, cy);
            // The moments carry the orientation's sign.
            EXPECT_NEAR(Calc_Polygon_Moment_Sx(n, x.data(), y.data()), sense * s.Sx, TOL * 100);
            EXPECT_NEAR(Calc_Polygon_Moment_Sy(n, x.data(), y.data()), sense * s.Sy, TOL * 100);
            EXPECT_NEAR(Calc_Polygon_Inertia_Ix(n, x.data(), y.data()), sense * s.Ix, TOL * 1000);
            EXPECT_NEAR(Calc_Polygon_Inertia_Iy(n, x.data(), y.data()), sense * s.Iy, TOL * 1000);
            EXPECT_NEAR(Calc_Polygon_Inertia_Ixy(n, x.data(), y.data()), sense * s.Ixy, TOL * 1000);
            std::reverse(x.begin(), x.end());
            std::reverse(y.begin(), y.end());
        }
    }
}

TEST(PolygonValues, EquivalentRectangleMovesTheCornersToTheCentroid)
{
    for (const Section_Case &s : SECTIONS) {
        SCOPED_TRACE(s.name);
        std::vector<double> x = s.x, y = s.y;
        double b = 0, h = 0, alpha = 0;
        EXPECT_EQ(Calc_Polygon_Equivalent_Rect(static_cast<int>(x.size()), x.data(), y.data(), &b, &h, &alpha), 0);
        EXPECT_NEAR(b, s.b, 1e-12);
        EXPECT_NEAR(h, s.h, 1e-12);
        EXPECT_NEAR(alpha, s.alpha, 1e-12);
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(x[i], s.x[i] - s.cx, 1e-12);
            EXPECT_NEAR(y[i], s.y[i] - s.cy, 1e-12);
        }
    }
}

// Unit square: centroid (0.5, 0.5), A = 1, U = 4, Sx = Sy = 1/2, Ix = Iy = 1/3, Ixy = (1/2)² = 1/4.
TEST(PolygonValues, UnitSquare)
{
    const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
    EXPECT_DOUBLE_EQ(Calc_Polygon_Area(4, x, y), 1.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Perimeter(4, x, y), 4.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Moment_Sx(4, x, y), 0.5);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Moment_Sy(4, x, y), 0.5);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_Ix(4, x, y), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_Iy(4, x, y), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_Ixy(4, x, y), 0.25);
    const Polygon_Centroid_Record c = Calc_Polygon_Centroid(4, x, y);
    EXPECT_DOUBLE_EQ(c.x, 0.5);
    EXPECT_DOUBLE_EQ(c.y, 0.5);
}

// Ix − Iy = 0 and Ixy = 0 about the centroid leave the principal axes open: all three NaN.
TEST(PolygonValues, EquivalentRectangleOfASquareIsUndetermined)
{
    double x[] = {-1, 1, 1, -1}, y[] = {-1, -1, 1, 1};
    double b = 0, h = 0, alpha = 0;
    Calc_Polygon_Equivalent_Rect(4, x, y, &b, &h, &alpha);
    EXPECT_TRUE(std::isnan(b));
    EXPECT_TRUE(std::isnan(h));
    EXPECT_TRUE(std::isnan(alpha));
}

// 2 × 1 and 1 × 2: b runs along x, h across it.
TEST(PolygonValues, EquivalentRectangleOfUprightAndFlatRectangles)
{
    struct Case { double w, t; } cases[] = {{2, 1}, {1, 2}};
    for (const Case &k : cases) {
        double x[] = {0, k.w, k.w, 0}, y[] = {0, 0, k.t, k.t};
        double b = 0, h = 0, alpha = 1;
        Calc_Polygon_Equivalent_Rect(4, x, y, &b, &h, &alpha);
        EXPECT_NEAR(b, k.w, 1e-14);
        EXPECT_NEAR(h, k.t, 1e-14);
        EXPECT_EQ(alpha, 0.0);
    }
}

TEST(PolygonValues, TooFewCorners)
{
    double x[] = {2, 5}, y[] = {3, 7};
    for (int n : {0, -3}) {
        double cx = 0, cy = 0;
        Calc_Polygon_Centroid_XY(n, x, y, &cx, &cy);
        EXPECT_TRUE(std::isnan(cx) && std::isnan(cy));
        const Polygon_Centroid_Record c = Calc_Polygon_Centroid(n, x, y);
        EXPECT_TRUE(std::isnan(c.x) && std::isnan(c.y));
        EXPECT_EQ(Calc_Polygon_Area(n, x, y), 0.0);
        EXPECT_EQ(Calc_Polygon_Perimeter(n, x, y), 0.0);
        EXPECT_EQ(Calc_Polygon_Moment_Sx(n, x, y), 0.0);
        EXPECT_EQ(Calc_Polygon_Inertia_Ixy(n, x, y), 0.0);
        double b = 0, h = 0, alpha = 0;
        Calc_Polygon_Equivalent_Rect(n, x, y, &b, &h, &alpha);
        EXPECT_TRUE(std::isnan(b) && std::isnan(h) && std::isnan(alpha));
        EXPECT_EQ(x[0], 2.0);  // the arrays stay as they are
        EXPECT_EQ(y[1], 7.0);
    }
    // One corner: no area and no moments; the centroid is 0/0.
    EXPECT_EQ(Calc_Polygon_Area(1, x, y), 0.0);
    EXPECT_EQ(Calc_Polygon_Perimeter(1, x, y), 0.0);
    EXPECT_EQ(Calc_Polygon_Inertia_Ix(1, x, y), 0.0);
    EXPECT_TRUE(std::isnan(Calc_Polygon_Centroid(1, x, y).x));
    // Two corners: a segment of length 5 there and back, area 0, no finite centroid.
    EXPECT_DOUBLE_EQ(Calc_Polygon_Perimeter(2, x, y), 10.0);
    EXPECT_EQ(Calc_Polygon_Area(2, x, y), 0.0);
    EXPECT_FALSE(std::isfinite(Calc_Polygon_Centroid(2, x, y).x));
}

} // namespace
