// Components 5 (end plate in bending) and 8 (beam web in tension) fed from the joint, against
// hand calculations to EN 1993-1-8 6.2.6.5 (T-stub, Tables 6.2 and 6.6) and 6.2.6.8.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "joint/joint_record.h"
#include "material/profile_check.h"
#include "method/end_plate_components.h"
#include "method/joint_resistance.h"
#include "stiffness_fixtures.h"
#include "base/cp850.h"
#include "support/oli_capture.h"

namespace {

constexpr double kN = 1000.0;
const double SQRT2 = std::sqrt(2.0);

// IPE 300 (S235) on HEB 200 with an extended end plate 15 x 150 x 410 (S235), w = 90 (e = 30),
// M20 10.9, flange welds 7 mm, web welds 4 mm; h_p,o 80, h_p,u 30; rows at 40, 140 and 230 mm
// from the upper edge (pitches 100 and 90), e_u = 410 - 230 = 180.
struct End_Plate_Case {
    Stiffness_Case c;
    std::unique_ptr<Joint_Record> joint{new Joint_Record{}};
    Joint_Side_Result_Record* r = c.r.get();

    End_Plate_Case()
    {
        Init_Joint(joint.get());
        joint->gamma_m.Gamma_M0 = 1.0;
        joint->gamma_m.Gamma_M2 = 1.25;
        joint->gamma_m.Gamma_M7 = 1.1;
        joint->simplified_weld_method = 0;
        Joint_Geometry_Record* g = c.g.get();
        g->opt_rows_individually = 1;
        g->opt_auto_bolt_groups = 1;
        g->bolt_group_mode = 0;
        g->opt_tstub_welds = 1;
        g->opt_tstub_extended = 0;   // Table 6.2 method 1 for mode 1
        g->opt_overhang_row_ok = 1;
        g->opt_check_bolt_distances = 0;
        Profile_Record* column = &g->column.profile;
        column->R = 18.0;
        column->Rolled = 1;
        Check_Profile(column, nullptr, 0, "");
        Profile_Record* section = &r->beam_data.joint_section;
        Set_Beam_Section(section);
        section->R = 15.0;
        section->Rolled = 1;
        Check_Profile(section, nullptr, 0, "");
        r->beam_data.beam = *section;
        Joint_Side_Record* s = &g->side[0];
        s->beam = *section;
        s->joint_section = *section;
        s->rows = 3;
        s->bolts_per_row = 2;
        s->e2 = 30.0;
        s->end_plate.T = 15.0;
        s->end_plate.B = 150.0;
        s->end_plate.L = 410.0;
        s->bolt.Class_Index = 6;   // 10.9
        Check_Bolt(&s->bolt, nullptr, 0);
        r->hp_o = 80.0;
        r->hp_u = 30.0;
        r->e_o = 40.0;
        r->e_u = 180.0;
        r->row_pitch[0] = 100.0;
        r->row_pitch[1] = 90.0;
        r->weld_tension_flange.A = r->weld_compression_flange.A = 7.0;
        r->weld_web.A = 4.0;
        for (int i = 0; i < 3; ++i) r->row_bolts[i] = 2;
        r->tension_rows = r->tension_group_rows = 3;
        r->component_flags = 0;
    }
    ~End_Plate_Case()
    {
        Free_Load_Cases(&joint->load_cases);
        Free_Print_Control(&joint->print_control);
    }
    End_Plate_Case(const End_Plate_Case&) = delete;
    End_Plate_Case& operator=(const End_Plate_Case&) = delete;
    int GK5(FILE* list = nullptr, int level = 0)
    {
        joint->geometry = *c.g;
        return Calc_Joint_GK5(joint.get(), 0, r, list, level);
    }
    int GK8(FILE* list = nullptr, int level = 0)
    {
        joint->geometry = *c.g;
        return Calc_Joint_GK8(joint.get(), 0, r, list, level);
    }
};

// Hand values (f_y 235, gamma_M0 1.0, gamma_M2 1.25; F_t,Rd = 0.9 * 1000 * 245 / 1.25 = 176.4 kN).
struct Hand {
    double F_t = 0.9 * 1000.0 * 245.0 / 1.25;
    // Row 1 in the extension (Table 6.6): m_x = 40 - 0.8 * 7 sqrt2 = 32.08, e_x = 40, e = 30, w = 90:
    //   l_cp = min(2 pi m_x 201.6, pi m_x + w 190.8, pi m_x + 2e 160.8) = 160.8,
    //   l_nc = min(4 m_x + 1.25 e_x 178.3, e + 2 m_x + 0.625 e_x 119.2, 0.5 b_p 75, 0.5 w + 2 m_x + 0.625 e_x 134.2) = 75;
    //   mode 1 (Table 6.2, method 1): 4 * 0.25 * 75 * 15^2 * 235 / 32.08 = 123.6 kN governs
    //   (mode 2 with n = min(e_x, 1.25 m_x) = 40: 223.3 kN, mode 3 352.8 kN).
    double m_x = 40.0 - 0.8 * 7.0 * SQRT2;
    double F_ep1() const
    {
        const double Mpl = 0.25 * 75.0 * 225.0 * 235.0;
        return std::min({4.0 * Mpl / m_x, (2.0 * Mpl + 40.0 * 2.0 * F_t) / (m_x + 40.0), 2.0 * F_t});
    }
    // Rows between the flanges: m = (90 - 7.1)/2 - 0.8 * 4 sqrt2 = 36.93, e = 30, n = min(e, 1.25 m) = 30.
    double m = (90.0 - 7.1) / 2.0 - 0.8 * 4.0 * SQRT2;
    // A row on its own away from the flange: l_eff = min(2 pi m 232.0, 4 m + 1.25 e 185.2) = 185.2.
    double l_row = 4.0 * m + 1.25 * 30.0;
    // The row next to the flange: alpha of Figure 6.11 lies between 2.75 + 1.25/lambda_1 (large
    // lambda_2), where alpha m = 4 m + 1.25 e, and 2 pi, where the circular pattern governs.
    double l_row_max = 2.0 * M_PI * m;
    // Group of two end rows at p = 90 (rows of a group, Table 6.6): 2 (2 m + 0.625 e + 0.5 p) = 275.2;
    // the circular pattern 2 (pi m + p) = 412.0 is longer.
    double l_group = 2.0 * (2.0 * m + 0.625 * 30.0 + 0.5 * 90.0);
    double F_ep(double l, int bolts) const
    {
        const double Mpl = 0.25 * l * 225.0 * 235.0;
        return std::min({4.0 * Mpl / m, (2.0 * Mpl + 30.0 * bolts * F_t) / (m + 30.0), bolts * F_t});
    }
    // Beam web in tension (6.2.6.8): b_eff,t,wb t_wb f_y / gamma_M0.
    static double F_wb(double b) { return b * 7.1 * 235.0; }
};

TEST(End_Plate_Components, Rows_And_Group_Of_An_Extended_Plate)
{
    const Hand h;
    EXPECT_NEAR(h.F_ep1() / kN, 123.6, 0.05);
    EXPECT_NEAR(h.F_ep(h.l_row, 2) / kN, 231.3, 0.05);
    End_Plate_Case k;
    ASSERT_EQ(k.GK5(), 0);
    EXPECT_TRUE(k.r->component_flags & GK_Bit(5));
    EXPECT_NEAR(k.r->l_eff_ep_row[0], 75.0, 0.05);
    EXPECT_NEAR(k.r->F_t_ep_Rd_row[0], h.F_ep1(), 1.0);
    EXPECT_NEAR(k.r->m_ep_row[0], h.m_x, 0.01);
    // Row 3 on its own, 131 mm above the compression flange: an ordinary row, mode 2 governs.
    EXPECT_NEAR(k.r->l_eff_ep_row[2], h.l_row, 0.05);
    EXPECT_NEAR(k.r->F_t_ep_Rd_row[2], h.F_ep(h.l_row, 2), 1.0);
    EXPECT_NEAR(k.r->m_ep_row[2], h.m, 0.01);
    // Row 2 next to the tension flange: m_2 = 140 - 90.7 - 0.8 * 7 sqrt2 = 41.38, lambda_1 = 0.552,
    // lambda_2 = 0.618; alpha m lies between 4 m + 1.25 e and 2 pi m, and so does F.
    EXPECT_NEAR(k.r->m2_ep_row[1], 140.0 - 90.7 - 0.8 * 7.0 * SQRT2, 0.01);
    const double l_2 = k.r->l_eff_ep_row[1];
    EXPECT_GT(l_2, h.l_row + 1.0);
    EXPECT_LT(l_2, h.l_row_max);
    EXPECT_GT(k.r->F_t_ep_Rd_row[1], h.F_ep(h.l_row, 2));
    EXPECT_LT(k.r->F_t_ep_Rd_row[1], h.F_ep(h.l_row_max, 2));
    // The group of rows 2 and 3 (Table 6.6, rows as part of a group, p = 90): row 2
    // 0.5 p + alpha m - (2 m + 0.625 e), row 3 2 m + 0.625 e + 0.5 p, together p + alpha m
    // (the circular 2 (pi m + p) = 412.0 is longer); four bolts, mode 1 governs over mode 2.
    EXPECT_NEAR(k.r->l_eff_ep, 90.0 + l_2, 0.05);
    EXPECT_NEAR(k.r->F_t_ep_Rd, h.F_ep(90.0 + l_2, 4), 1.0);
    EXPECT_NEAR(k.r->F_t_ep_Rd, 0.25 * (90.0 + l_2) * 225.0 * 235.0 * 4.0 / h.m, 1.0);
    // The row in the upper overhang is never part of the group.
    const int flags[3] = {0, 1, 1};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(k.r->ep_group_flag[i], flags[i]) << i;
    EXPECT_EQ(k.r->row_type[1], 2);
}

TEST(End_Plate_Components, Beam_Web_Per_Row_And_Group)
{
    const Hand h;
    EXPECT_NEAR(Hand::F_wb(h.l_row) / kN, 309.0, 0.05);
    End_Plate_Case k;
    ASSERT_EQ(k.GK5(), 0);
    ASSERT_EQ(k.GK8(), 0);
    EXPECT_TRUE(k.r->component_flags & GK_Bit(8));
    // Row 1 lies in the overhang: no beam web beside it. b_eff,t,wb = l_eff of the end plate.
    EXPECT_EQ(k.r->F_t_wb_Rd_row[0], 0.0);
    EXPECT_NEAR(k.r->F_t_wb_Rd_row[1], Hand::F_wb(k.r->l_eff_ep_row[1]), 1.0);
    EXPECT_NEAR(k.r->F_t_wb_Rd_row[2], Hand::F_wb(h.l_row), 1.0);
    // The governing group of component 5. The welds (4 mm) do not govern:
    // sqrt2 f_1w,d a b with f_1w,d = f_u / (beta_w gamma_M2) = 360 N/mm² is 2036.5 N/mm * b > 1668.5 N/mm * b.
    EXPECT_NEAR(k.r->F_t_wb_Rd, Hand::F_wb(k.r->l_eff_ep), 1.0);

    // Simplified weld method (EN 1993-1-8 4.5.3.3): f_vw,d = 360 / (sqrt3 * 0.8 * 1.25) = 207.8 N/mm²;
    // the two web welds 2 * 207.8 * 4 * 185.2 = 307.9 kN < 309.0 kN govern row 3.
    k.joint->simplified_weld_method = 1;
    ASSERT_EQ(k.GK8(), 0);
    const double f_vw_d = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
    EXPECT_NEAR(k.r->F_t_wb_Rd_row[2], 2.0 * f_vw_d * 4.0 * h.l_row, 1.0);
    EXPECT_NEAR(k.r->F_t_wb_Rd_row[2] / kN, 307.9, 0.1);
}

TEST(End_Plate_Components, Beam_Web_Needs_A_Row_Between_The_Flanges)
{
    // One row, in the overhang: component 8 has nothing to compute, says so and sets its bit.
    End_Plate_Case k;
    k.c.g->side[0].rows = 1;
    k.r->tension_rows = k.r->tension_group_rows = 1;
    k.r->e_u = 370.0;
    ASSERT_EQ(k.GK5(), 0);
    List_Capture list;
    EXPECT_EQ(k.GK8(list.file, 0), 0);
    EXPECT_TRUE(k.r->component_flags & GK_Bit(8));
    EXPECT_EQ(k.r->F_t_wb_Rd_row[0], 0.0);
    EXPECT_EQ(k.r->F_t_wb_Rd, 0.0);
    EXPECT_NE(list.Text().find(Convert_UTF8_To_CP850("keine Schraubenreihe zwischen den Trägerflanschen vorhanden")), std::string::npos);
}

// h_p,u = 80, e_u = 40: the third row lies in the lower overhang (rows at 40, 140 and 420 of a
// 460 mm plate). It is left out of the rows between the flanges and computed as the extension of
// the other flange with its 5 mm weld: m_x = 80 - 40 - 0.8 * 5 sqrt2 = 34.34, e_x = 40,
// l_eff = min(l_nc: 0.5 b_p = 75, l_cp = pi m_x + 2e = 167.9) = 75, mode 1
// 4 * 0.25 * 75 * 225 * 235 / 34.34 = 115.5 kN governs (mode 2 with n = 40: 216.5 kN).
TEST(End_Plate_Components, Row_In_The_Lower_Overhang)
{
    const Hand h;
    End_Plate_Case k;
    k.c.g->side[0].end_plate.L = 460.0;
    k.c.g->opt_overhang_row_ok = 0;   // the overhang row without a corresponding row: a full T-stub
    k.r->hp_u = 80.0;
    k.r->e_u = 40.0;
    k.r->row_pitch[1] = 280.0;
    k.r->weld_compression_flange.A = 5.0;
    List_Capture list;
    ASSERT_EQ(k.GK5(list.file, 1), 0);
    const double m_x = 80.0 - 40.0 - 0.8 * 5.0 * SQRT2, n = 40.0;
    const double Mpl = 0.25 * 75.0 * 225.0 * 235.0;
    const double F3 = std::min({4.0 * Mpl / m_x, (2.0 * Mpl + n * 2.0 * h.F_t) / (m_x + n), 2.0 * h.F_t});
    EXPECT_NEAR(F3 / kN, 115.5, 0.1);
    EXPECT_NEAR(k.r->F_t_ep_Rd_row[2], F3, 1.0);
    EXPECT_NEAR(k.r->l_eff_ep_row[2], 75.0, 0.05);
    EXPECT_NEAR(k.r->m_ep_row[2], m_x, 0.01);
    EXPECT_NEAR(k.r->F_t_ep_Rd_row[0], h.F_ep1(), 1.0);
    EXPECT_NE(list.Text().find(Convert_UTF8_To_CP850("╬HSchraubenreihe im unteren Stirnblechüberstand:\n")), std::string::npos);
    // Component 8 passes both overhang rows over.
    ASSERT_EQ(k.GK8(), 0);
    EXPECT_EQ(k.r->F_t_wb_Rd_row[0], 0.0);
    EXPECT_GT(k.r->F_t_wb_Rd_row[1], 0.0);
    EXPECT_EQ(k.r->F_t_wb_Rd_row[2], 0.0);
}

}  // namespace
