// Inner lever arm of joint sides and profiles, mean bolt-row height.
#include <gtest/gtest.h>

#include <cstdio>

#include "joint/lever_arm.h"
#include "stiffness_fixtures.h"
#include "support/oli_capture.h"

namespace {

TEST(Lever_Arm, One_Row_End_Plate)
{
    Stiffness_Case c;
    Set_One_Row(&c);
    double upper = -1, lower = -1;
    // z = h + h_p,o - e_o - t_fu/2 = 300 + 0 - 50 - 5.35
    EXPECT_NEAR(Calc_Inner_Lever_Arm(c.g.get(), 0, c.r.get(), &upper, &lower, nullptr, 0), 244.65, 1e-9);
    // Centre of compression: h - z_s - t_fu/2 = 300 - 150 - 5.35 below the centroid.
    EXPECT_NEAR(lower, 144.65, 1e-9);
    EXPECT_NEAR(upper, 100.0, 1e-9);
}

TEST(Lever_Arm, Formulas_By_Joint_Type_And_Rows)
{
    struct Row {
        const char* name;
        int joint_type, rows, load_kind, approximate;
        double hp_o, hp_u, e_o, expected;
    } rows[] = {
        // welded: 300 - 10.7
        {"welded", JOINT_WELDED, 0, 0, 0, 0, 0, 50, 289.3},
        // compression: flange formula even with tension rows
        {"compression", JOINT_END_PLATE, 1, 1, 0, 0, 0, 50, 289.3},
        // lower overhang -5: t_fu' = 15.7, z = 300 - 50 - 7.85
        {"thickened flange", JOINT_END_PLATE, 1, 0, 0, 0, -5, 50, 242.15},
        // two rows, first in the overhang: 300 + 90 - 40 - 5.35 - 100/2
        {"two rows in overhang", JOINT_END_PLATE, 2, 0, 0, 90, 0, 40, 294.65},
        // three rows, approximate: two-row formula
        {"approximate", JOINT_END_PLATE, 3, 0, 1, 90, 0, 40, 294.65},
    };
    for (const Row& row : rows) {
        Stiffness_Case c;
        Set_Three_Rows(&c);
        c.g->side[0].joint_type = row.joint_type;
        c.r->tension_rows = c.r->tension_group_rows = row.rows;
        c.r->load_kind = row.load_kind;
        c.r->hp_o = row.hp_o;
        c.r->hp_u = row.hp_u;
        c.r->e_o = row.e_o;
        Lever_Arm_Approximate = row.approximate;
        EXPECT_NEAR(Calc_Inner_Lever_Arm(c.g.get(), 0, c.r.get(), nullptr, nullptr, nullptr, 0), row.expected, 1e-9)
            << row.name;
        Lever_Arm_Approximate = 0;
    }
}

TEST(Lever_Arm, Flange_Cleats_And_Cover_Plates)
{
    Stiffness_Case c;
    Joint_Side_Record* s = &c.g->side[0];
    s->joint_type = JOINT_FLANGE_CLEATS;
    s->cleat_profile.B_FO = 100.0;
    s->cleat_profile.T_FO = 10.0;
    s->e_top = 55.0;
    double lower = 0;
    // z = h + l_a + t_a/2 - e = 300 + 100 + 5 - 55
    EXPECT_NEAR(Calc_Inner_Lever_Arm(c.g.get(), 0, c.r.get(), nullptr, &lower, nullptr, 0), 350.0, 1e-9);
    EXPECT_NEAR(lower, 155.0, 1e-9);
    s->joint_type = JOINT_COVER_PLATES;
    EXPECT_EQ(Calc_Inner_Lever_Arm(c.g.get(), 0, c.r.get(), nullptr, nullptr, nullptr, 0), 0.0);
    EXPECT_EQ(Calc_Inner_Lever_Arm(c.g.get(), 0, nullptr, nullptr, nullptr, nullptr, 0), 0.0);
}

TEST(Lever_Arm, Three_Rows_Take_The_Equivalent_Lever_Arm)
{
    Stiffness_Case c;
    Set_Three_Rows(&c);
    // z_eq of the EN 1993-1-8 6.3.3.1 hand calculation (see test_stiffness.cpp).
    EXPECT_NEAR(Calc_Inner_Lever_Arm(c.g.get(), 0, c.r.get(), nullptr, nullptr, nullptr, 0), 273.6231, 1e-3);
}

TEST(Lever_Arm, Profile_And_Its_Printout)
{
    Profile_Record p;
    Set_Beam_Section(&p);
    double upper = 0, lower = 0;
    Restart_OLI_Writer();
    List_Capture list;
    // Upper overhang -4 thickens the upper flange to 14.7: z = 300 - 7.35 - 5.35
    EXPECT_NEAR(Calc_Inner_Lever_Arm_Profile(&p, -4.0, 0.0, &upper, &lower, list.file, 2), 287.3, 1e-9);
    EXPECT_NEAR(lower, 144.65, 1e-9);
    EXPECT_NEAR(upper, 142.65, 1e-9);
    EXPECT_NE(list.Text().find(" Innerer Hebelarm z = 287.3 mm"), std::string::npos);
    EXPECT_EQ(Calc_Inner_Lever_Arm_Profile(nullptr, 0, 0, &upper, &lower, nullptr, 0), 0.0);
    EXPECT_EQ(upper, 0.0);
}

// Equal flanges about the centroid give one distance to either flange, printed alike: IPE 300
// (h = 300, t_f = 10.7) with its centroid found a last bit below mid-height, z_S = 150 + 1e-12 mm:
// z = 300 - 10.7 = 289.3 mm, z_bo = z_bu = 289.3/2 = 144.65 mm, both "144.7" at 0.1 mm, never one
// of them "144.6".
TEST(Lever_Arm, EqualFlangesGiveOneDistancePrintedAlike)
{
    Profile_Record p;
    Set_Beam_Section(&p);
    ASSERT_EQ(p.H, 300.0);
    ASSERT_EQ(p.T_FO, 10.7);
    ASSERT_EQ(p.T_FU, 10.7);
    for (double z_S : {150.0 + 1e-12, 150.0 - 1e-12}) {
        p.Z_S = z_S;
        double upper = 0, lower = 0;
        EXPECT_NEAR(Calc_Inner_Lever_Arm_Profile(&p, 0.0, 0.0, &upper, &lower, nullptr, 0), 289.3, 1e-9);
        EXPECT_NEAR(upper, 144.65, 1e-9);
        EXPECT_NEAR(lower, 144.65, 1e-9);
        char u[32], l[32];
        std::snprintf(u, sizeof u, "%.1lf", upper);
        std::snprintf(l, sizeof l, "%.1lf", lower);
        EXPECT_STREQ(u, l) << z_S;
    }
}

TEST(Lever_Arm, Mean_Bolt_Row_Distance)
{
    Stiffness_Case c;
    Set_Three_Rows(&c);
    Joint_Side_Record* s = &c.g->side[0];
    s->end_plate.L = 390.0;
    s->row_pitch[0] = 100.0;
    s->row_pitch[1] = 80.0;
    s->row_bolts[0] = s->row_bolts[1] = s->row_bolts[2] = 2;
    // Rows above the lower flange centre: x_1 = 390 - 0 - 5.35 - 40 = 344.65, 244.65, 164.65.
    EXPECT_NEAR(Calc_Bolt_Rows_Mean_Distance(c.g.get(), 0, nullptr), (344.65 + 244.65 + 164.65) / 3.0, 1e-9);
    s->bolts_per_row = 4;
    s->row_bolts[0] = 4;
    // Weights 1, 0.5, 0.5.
    EXPECT_NEAR(Calc_Bolt_Rows_Mean_Distance(c.g.get(), 0, nullptr), (344.65 + 0.5 * 244.65 + 0.5 * 164.65) / 2.0,
                1e-9);
    s->row_bolts[0] = s->row_bolts[1] = s->row_bolts[2] = 0;
    EXPECT_EQ(Calc_Bolt_Rows_Mean_Distance(c.g.get(), 0, nullptr), 0.0);
}

}  // namespace
