// Component resistances as flange forces (bolt rows over the lever arm with the group limit of
// EN 1993-1-8 6.2.7.2(8), single components, bolts in tension and shear) against hand values.
#include <gtest/gtest.h>

#include <memory>

#include "text/cp850.h"
#include "joint/flange_force.h"
#include "joint/joint_geometry_record.h"
#include "material/profile.h"
#include "support/oli_capture.h"

namespace {

constexpr double kN = 1000.0;

// Three tension rows at h 500, 400, 300 mm, F_t,ep,Rd,r = 200, 150, 150 kN; the lever arm
// z = h - t_f = 410 - 10 = 400 mm of a section with 10 mm flanges.
struct Flange_Case {
    std::unique_ptr<Joint_Geometry_Record> g{new Joint_Geometry_Record{}};
    std::unique_ptr<Joint_Side_Result_Record> r{new Joint_Side_Result_Record{}};

    Flange_Case()
    {
        g->side[0].joint_type = JOINT_WELDED;
        g->side[0].bolts_per_row = 2;
        g->side[0].rows = 3;
        g->opt_rows_individually = 1;
        Profile_Record* p = &r->beam_data.joint_section;
        Init_Profile(p);
        p->H = 410.0;
        p->T_FO = p->T_FU = 10.0;
        p->Z_S = 205.0;
        r->tension_rows = r->tension_group_rows = 3;
        const double h[3] = {500.0, 400.0, 300.0}, F[3] = {200.0, 150.0, 150.0};
        for (int i = 0; i < 3; ++i) {
            r->row_height[i] = h[i];
            r->F_t_ep_Rd_row[i] = F[i] * kN;
            r->ep_group_flag[i] = 1;
            r->row_bolts[i] = 2;
        }
        r->F_t_ep_Rd = 400.0 * kN;
        r->F_t_Rd_row_bolts = 2.0 * 176.4 * kN;   // cap 0.95 * 352.8 = 335.2 kN, above every row
    }
    double Get(int gk, int variant = 0, FILE* list = nullptr, int detail = 0)
    {
        return Calc_Bolt_Group_Resistance(gk, variant, g.get(), 0, r.get(), list, detail);
    }
};

TEST(Flange_Force, Group_Limits_The_Row_Sum)
{
    Flange_Case c;
    // 200 + 150 = 350 <= 400; the third row is cut to 50: (200*500 + 150*400 + 50*300)/400 = 437.5 kN.
    EXPECT_NEAR(c.Get(5) / kN, 437.5, 1e-9);
}

TEST(Flange_Force, Without_Group_Rows_Count_Alone)
{
    Flange_Case c;
    c.r->ep_group_flag[1] = c.r->ep_group_flag[2] = 0;
    EXPECT_NEAR(c.Get(5) / kN, 512.5, 1e-9);   // (200*500 + 150*400 + 150*300)/400
    Flange_Case d;
    d.r->F_t_ep_Rd = 0.001;   // N: a group value that does not count
    EXPECT_NEAR(d.Get(5) / kN, 512.5, 1e-9);
}

TEST(Flange_Force, Row_Cap_Of_Two_Bolts)
{
    Flange_Case c;
    c.r->ep_group_flag[0] = c.r->ep_group_flag[1] = c.r->ep_group_flag[2] = 0;
    c.r->F_t_Rd_row_bolts = 2.0 * 100.0 * kN;   // cap 190 kN: row 1 enters with 190
    EXPECT_NEAR(c.Get(5) / kN, (190.0 * 500 + 150.0 * 400 + 150.0 * 300) / 400.0, 1e-9);
    // Bolts in tension: sum of 2 * 0.95 * 100 kN over three rows = 570 kN.
    EXPECT_NEAR(c.Get(10) / kN, 570.0, 1e-9);
    // Four bolts per row: factor 1.0, and the formula shows the factor used.
    c.g->side[0].bolts_per_row = 4;
    c.r->F_t_Rd_row_bolts = 4.0 * 100.0 * kN;
    List_Capture list;
    EXPECT_NEAR(c.Get(10, 0, list.file) / kN, 3.0 * 2.0 * 100.0, 1e-9);
    EXPECT_NE(list.Text().find(Convert_UTF8_To_CP850("▓1")), std::string::npos);
    EXPECT_EQ(list.Text().find("0.95"), std::string::npos);
}

// A row caps at the tension resistance of the bolts it holds: four bolts per row of 50 kN each,
// F_t,Rd,row = 200 kN for a full row (factor 1.0); the first row holds two bolts: cap 100 kN.
// End plate: (100*500 + 150*400 + 150*300)/400 = 387.5 kN (a full row's 200 kN gave 512.5 kN).
// Beam web without a value in the first row (extension): that row takes its cap, 100 kN:
// (100*500 + 100*400 + 100*300)/400 = 300 kN.
TEST(Flange_Force, Row_Cap_Of_The_Rows_Own_Bolts)
{
    Flange_Case c;
    c.g->side[0].bolts_per_row = 4;
    c.r->F_t_Rd_row_bolts = 4.0 * 50.0 * kN;
    const int bolts[3] = {2, 4, 4};
    for (int i = 0; i < 3; ++i) {
        c.r->ep_group_flag[i] = 0;
        c.r->row_bolts[i] = bolts[i];
    }
    EXPECT_NEAR(c.Get(5) / kN, 387.5, 1e-9);
    c.r->F_t_wb_Rd_row[1] = c.r->F_t_wb_Rd_row[2] = 100.0 * kN;
    c.r->l_eff_ep_row[0] = 75.0;
    EXPECT_NEAR(c.Get(8) / kN, 300.0, 1e-9);
    // Bolts in tension: 2*50 + 4*50 + 4*50 = 500 kN.
    EXPECT_NEAR(c.Get(10) / kN, 500.0, 1e-9);
}

TEST(Flange_Force, Beam_Web_Row_Without_Value_Takes_The_Cap)
{
    Flange_Case c;
    c.r->ep_group_flag[0] = c.r->ep_group_flag[1] = c.r->ep_group_flag[2] = 0;
    c.r->F_t_wb_Rd_row[1] = c.r->F_t_wb_Rd_row[2] = 100.0 * kN;
    c.r->l_eff_ep_row[0] = 75.0;   // row 1 in the extension: no beam web, the cap counts
    const double cap = 0.95 * 2.0 * 176.4;
    EXPECT_NEAR(c.Get(8) / kN, (cap * 500 + 100.0 * 400 + 100.0 * 300) / 400.0, 1e-9);
}

TEST(Flange_Force, Single_Components_And_Variants)
{
    Flange_Case c;
    c.r->V_wp_Rd = 303.2 * kN;
    c.r->F_c_fb_Rd_lower = 510.5 * kN;
    c.r->V_pl_Rd = 250.0 * kN;
    c.r->F_w_Rd[2] = 99.0 * kN;
    EXPECT_NEAR(c.Get(1) / kN, 303.2, 1e-9);
    EXPECT_NEAR(c.Get(7) / kN, 510.5, 1e-9);
    EXPECT_NEAR(c.Get(7, 1) / kN, 250.0, 1e-9);
    EXPECT_EQ(c.Get(7, 2), 0.0);
    EXPECT_NEAR(c.Get(19, 2) / kN, 99.0, 1e-9);
    EXPECT_EQ(c.Get(13), 0.0);
    EXPECT_EQ(c.Get(1, 1), 0.0);
    // No tension rows: the row sums are 0 and nothing is printed.
    c.r->tension_rows = c.r->tension_group_rows = 0;
    List_Capture list;
    EXPECT_EQ(c.Get(5, 0, list.file, 1), 0.0);
    EXPECT_EQ(list.Text().find("F"), std::string::npos);
}

TEST(Flange_Force, Bolt_Shear_Mean_And_Simplified)
{
    Flange_Case c;
    c.g->side[0].joint_type = JOINT_END_PLATE;
    c.r->shear_rows = 2;
    c.r->row_shear_bolts[1] = 2;
    c.r->row_shear_bolts[2] = 1;
    c.r->F_v_Rd_row_bolts = 2.0 * 98.0 * kN;
    // (2 + 1) * 98 / 2 rows = 147 kN.
    EXPECT_NEAR(c.Get(11) / kN, 147.0, 1e-9);
    c.g->opt_simplified_shear = 1;
    c.g->side[0].shear_row_bolts = 2;
    EXPECT_NEAR(c.Get(11) / kN, 2.0 * 98.0 * 2.0 / 7.0, 1e-9);
}

TEST(Flange_Force, Group_Derivation_Printed)
{
    Flange_Case c;
    List_Capture list;
    c.Get(5, 0, list.file, 1);
    const std::string expected = Convert_UTF8_To_CP850(
        "Gesamt: ▓(F╬\\Rd,i╬r");
    EXPECT_NE(list.Text().find(expected), std::string::npos);
    EXPECT_NE(list.Text().find("175000.00/400.0 = 437.50 kN"), std::string::npos);
}

}  // namespace
