// Bolt rows beside flanges and stiffeners: running sums, the row count above the last level, m_2 of
// EN 1993-1-8 Figure 6.11 and the collision check, with positions worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "component/bolt_rows_stiffener.h"
#include "component_test_util.h"

namespace {

class BoltRows : public Quiet_Component_Test {};

}  // namespace

TEST_F(BoltRows, PrefixSums)
{
    double out[4] = {-1, -1, -1, -1};
    const double p[] = {80, 70, 60};
    Calc_Prefix_Sums(3, out, 40, p);
    EXPECT_EQ(out[0], 40);
    EXPECT_EQ(out[1], 120);
    EXPECT_EQ(out[2], 190);
    EXPECT_EQ(out[3], -1);
    Calc_Prefix_Sums(0, out, 5, p);
    EXPECT_EQ(out[0], 40);
}

// Rows at 40, 120, 200 mm; one level at 150 mm (c = 110 from the first row) with t = 10, a = 5, d = 30:
// the zone's upper edge is 150 - 5 - 5 - 15 = 125 mm, so the row at 200 mm does not count.
TEST_F(BoltRows, RowsBelowTheLastLevelAreNotCounted)
{
    const double p[] = {80, 80}, s[] = {0}, t[] = {10}, a_w[] = {5};
    int n = 3;
    Calc_Bolt_Row_Positions(&n, p, 40, 1, s, 110, t, a_w, 30);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(Bolt_Row_Positions()[2], 200);
    EXPECT_EQ(Bolt_Level_Positions()[0], 150);
    n = 1;
    Calc_Bolt_Row_Positions(&n, p, 40, 1, s, 110, t, a_w, 30);
    EXPECT_EQ(n, 1);
}

// A joint with one row computed after one with three rows must not see the earlier rows.
TEST_F(BoltRows, OneRowLeavesNoPositionsOfAnEarlierCall)
{
    const double p[] = {80, 80}, s[] = {0}, t[] = {10}, a_w[] = {5};
    int n = 3;
    Calc_Bolt_Row_Positions(&n, p, 40, 1, s, 110, t, a_w, 30);
    n = 1;
    Calc_Bolt_Row_Positions(&n, p, 60, 1, s, 50, t, a_w, 30);
    EXPECT_EQ(Bolt_Row_Positions()[0], 60);
    EXPECT_EQ(Bolt_Row_Positions()[1], 0);
    EXPECT_EQ(Bolt_Level_Positions()[0], 110);
}

TEST_F(BoltRows, DistanceToTheNearestLevel)
{
    const double x[] = {40, 120, 200}, y[] = {150}, z[] = {10, 0};
    EXPECT_EQ(Calc_Row_Stiffener_Distance(1, 3, x, z, 1, y), 20);  // 150 - 120 - 10
    EXPECT_EQ(Calc_Row_Stiffener_Distance(0, 3, x, z, 1, y), 0);   // row 2 lies between
    EXPECT_EQ(Calc_Row_Stiffener_Distance(2, 3, x, z, 1, y), 0);   // no level below it
    const double on[] = {150}, near[] = {149.9995};
    EXPECT_EQ(Calc_Row_Stiffener_Distance(0, 1, on, z, 1, y), 0);
    EXPECT_EQ(Calc_Row_Stiffener_Distance(0, 1, near, z, 1, y), 0);
}

// A row between two levels takes the nearer clear distance: levels at 100 and 200 with z = 10 and 15,
// row at 130: up 130 - 100 - 10 = 20, down 200 - 130 - 15 = 55.
TEST_F(BoltRows, RowBetweenTwoLevelsTakesTheSmallerDistance)
{
    const double x[] = {130}, y[] = {100, 200}, z[] = {10, 15};
    EXPECT_EQ(Calc_Row_Stiffener_Distance(0, 1, x, z, 2, y), 20);
    const double z_up_only[] = {10, 0};
    EXPECT_EQ(Calc_Row_Stiffener_Distance(0, 1, x, z_up_only, 2, y), 20);
    const double z_down_only[] = {0, 15};
    EXPECT_EQ(Calc_Row_Stiffener_Distance(0, 1, x, z_down_only, 2, y), 55);
}

namespace {

struct Check_Case {
    const char* what;
    int n;
    double p1, a, c;
    int expected;
    const char* line;  // expected list line, or nullptr
};

}  // namespace

// Level with t = 10, a = 5 and washer d = 30: zone half width u = 5 + 5 + 15 = 25.
TEST_F(BoltRows, CollisionCheck)
{
    const Check_Case cases[] = {
        {"two rows above the level", 2, 80, 40, 110, 1,
         "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)"},
        {"one row above, one below", 2, 150, 40, 60, 0, nullptr},
        {"second row in the zone", 2, 100, 40, 110, 1,
         "Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs)"},
        {"first row at the zone edge", 1, 0, 40, 25, 1,
         "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)"},
        {"second row just off the zone edge", 2, 76.001, 40, 101, 0, nullptr},
    };
    const double s[] = {0}, t[] = {10}, a_w[] = {5};
    for (const Check_Case& c : cases) {
        const double p[] = {c.p1};
        Component_List list;
        EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(c.n, p, c.a, 1, s, c.c, t, a_w, 30, list.file, 1), c.expected)
            << c.what;
        const std::string text = list.Text();
        if (c.line != nullptr)
            EXPECT_NE(text.find(Cp850_Text(c.line) + "  "), std::string::npos) << c.what;
        else
            EXPECT_EQ(text.find("Schraubenreihe"), std::string::npos) << c.what;
    }
}

TEST_F(BoltRows, CountsBeyondTheArraysAreAnError)
{
    const double p[25] = {}, s[25] = {}, t[25] = {}, a_w[25] = {};
    EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(0, p, 40, 1, s, 100, t, a_w, 30, nullptr, 0), 0);
    EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(21, p, 40, 1, s, 100, t, a_w, 30, nullptr, 0), 1);
    EXPECT_EQ(Check_Bolt_Rows_At_Stiffener(2, p, 40, 21, s, 100, t, a_w, 30, nullptr, 0), 1);
}
