// Stiffness coefficients of EN 1993-1-8 Table 6.11, z_eq and k_eq of EN 1993-1-8 6.3.3.1,
// against hand calculations with the inputs of stiffness_fixtures.h.
#include <gtest/gtest.h>

#include "base/oli_marks.h"
#include "joint/stiffness.h"
#include "stiffness_fixtures.h"
#include "support/oli_capture.h"

namespace {

double K(const Stiffness_Case& c, int i, int row = 0)
{
    return Calc_GK_Stiffness_Coefficient(c.g.get(), 0, row, i, c.r.get(), nullptr, 0);
}

TEST(Stiffness, One_Row_Example_Coefficients)
{
    Stiffness_Case c;
    Set_One_Row(&c);
    // k_5 = 0.9 l_eff t_p^3 / m^3 = 0.9 * 150 * 20^3 / 40^3
    EXPECT_NEAR(K(c, 5), 16.875, 1e-9);
    // k_11 = 16 n_b d^2 f_ub / (E d_M16) = 16 * 2 * 400 * 1000 / (210000 * 16)
    EXPECT_NEAR(K(c, 11), 3.8095, 1e-4);
    EXPECT_EQ(Format_Static_String("%.3lf", K(c, 11)), std::string("3.810"));
    // k_12 = 24 n_b k_b k_t d f_u / E; one row: p_b = 0, k_b = min(0.25*50/20 + 0.5, 0.375) = 0.375,
    // k_t = min(1.5 * 20 / 16, 2.5) = 1.875: 24 * 2 * 0.375 * 1.875 * 20 * 360 / 210000
    EXPECT_NEAR(K(c, 12), 1.157143, 1e-6);
    // k_1 = 0.38 A_vc / (beta z) = 0.38 * 2483 / 244.65
    EXPECT_NEAR(K(c, 1), 3.856693, 1e-6);
    // k_2 = 0.7 b_eff,c,wc t_wc / d_c = 0.7 * 196.4 * 9 / 134
    EXPECT_NEAR(K(c, 2), 9.233731, 1e-6);
    // k_3 = 0.7 b_eff,t,wc t_wc / d_c with b_eff,t,wc the smallest l_eff of the row in the column
    // flange (Table 6.11), not the 150 mm of the row alone: 0.7 * 147.8 * 9 / 134
    EXPECT_NEAR(K(c, 3), 6.948806, 1e-6);
    // k_4 = 0.9 * 147.8 * 15^3 / 44^3
    EXPECT_NEAR(K(c, 4), 5.270268, 1e-6);
    // k_10 = 1.6 A_s / L_b, L_b = t_fc + t_p + 2 t_washer + (t_k + t_m)/2 = 15 + 20 + 6 + 14.5
    EXPECT_NEAR(K(c, 10), 1.6 * 245.0 / 55.5, 1e-9);
}

TEST(Stiffness, Rigid_Absent_And_Not_In_Tension)
{
    Stiffness_Case c;
    Set_One_Row(&c);
    c.r->component_flags &= ~(1 << 4);
    EXPECT_EQ(K(c, 5), STIFFNESS_INFINITE);
    c.r->component_flags = 0xC0EFF;
    c.r->beta_j = 0.0;
    EXPECT_EQ(K(c, 1), STIFFNESS_INFINITE);
    for (int i : {7, 8, 19, 20, 13}) EXPECT_EQ(K(c, i), STIFFNESS_INFINITE) << i;
    c.r->row_type[0] = 0;
    EXPECT_EQ(K(c, 5), 0.0);
    EXPECT_EQ(K(c, 4), 0.0);
    EXPECT_EQ(K(c, 3), 0.0);
    c.r->row_type[0] = 1;
    c.r->m_fc_row[0] = 0.0;   // no distance m: no coefficient instead of a division by zero
    EXPECT_EQ(K(c, 4), 0.0);
    c.g->column.stiffeners = 1;
    c.g->column.stiffener_full_height = 1;
    EXPECT_EQ(K(c, 2), STIFFNESS_INFINITE);
    c.g->column.diagonal_stiffeners = 1;
    EXPECT_EQ(K(c, 1), STIFFNESS_INFINITE);
}

TEST(Stiffness, Web_Plates_Thicken_The_Column_Web)
{
    struct Row {
        double a_s;
        const char* grade;
        double t_eff_tension;
    } rows[] = {
        {10.0, "S355J2", 1.5 * 9.0},   // butt weld: t_wc (1 + 1/2)
        {7.5, "S355J2", 1.4 * 9.0},    // a_s = 0.75 t_s >= t_s / sqrt 2
        {7.5, "S460 N/NL", 1.3 * 9.0},
        {7.0, "S355J2", 9.0},          // a_s = 0.7 t_s < t_s / sqrt 2
    };
    for (const Row& row : rows) {
        Stiffness_Case c;
        Set_One_Row(&c);
        c.g->column.web_plate_count = 1;
        c.g->column.web_plate.T = 10.0;
        c.g->column.web_plate_weld = row.a_s;
        snprintf(c.g->column.web_plate.Material.Name, sizeof c.g->column.web_plate.Material.Name, "%-25s", row.grade);
        EXPECT_NEAR(K(c, 3), 0.7 * 147.8 * row.t_eff_tension / 134.0, 1e-9) << row.a_s << row.grade;
        EXPECT_NEAR(K(c, 2), 0.7 * 196.4 * 13.5 / 134.0, 1e-9);
    }
}

TEST(Stiffness, Bearing_Of_A_Middle_Row_And_Cleat_Legs)
{
    Stiffness_Case c;
    Set_Three_Rows(&c);
    // Row 2: e_b = 40 + 100, p_b = (100 + 80)/2 = 90; k_b1 = 0.25*140/20 > 0.75 -> 1.25,
    // k_b2 = 0.25*90/20 > 0.875 -> 1.25; k_t = 1.875.
    EXPECT_NEAR(K(c, 12, 1), 24.0 * 2 * 1.25 * 1.875 * 20 * 360 / E_STEEL, 1e-9);
    Joint_Side_Record* s = &c.g->side[0];
    s->joint_type = JOINT_FLANGE_CLEATS;
    // an unequal angle: leg 1 (100 mm) on the beam flange, leg 2 (150 mm) at the column, l_a
    s->cleat_profile.H = 100.0;
    s->cleat_profile.B_FO = 150.0;
    s->cleat_profile.T_W = 12.0;
    s->cleat_profile.T_FO = 12.0;
    s->cleat_profile.R = 13.0;
    s->cleat_length = 200.0;
    s->cleat_gap = 4.8;   // exactly 0.4 t_a: first formula for m
    s->e_top = 60.0;
    Set_Steel(&s->cleat_profile.Material, 235.0, 360.0);
    // m = l_a - t_1 - 0.8 r_a - e = 150 - 12 - 10.4 - 60 = 67.6; k_6 = 0.9 (b_a/2) t_a^3 / m^3
    EXPECT_NEAR(K(c, 6), 0.9 * 100.0 * 1728.0 / (67.6 * 67.6 * 67.6), 1e-9);
    s->cleat_gap = 5.0;   // m = t_a/2 - t_1 + l_a - e = 6 - 12 + 150 - 60 = 84
    EXPECT_NEAR(K(c, 6), 0.9 * 100.0 * 1728.0 / (84.0 * 84.0 * 84.0), 1e-9);
    // A leg of 8 mm on the beam flange with its rows at e_t = 30, p_t = 70 (d_M16 = 16 mm):
    //   row 1 in the leg at the column (t_j = 12): e_b = e_o = 40, p_b = 0: k_b = min(0.25*40/20 + 0.5,
    //   0.375) = 0.375, k_t = 1.5*12/16 = 1.125;
    //   row 2 on the beam flange (t_j = 8): e_b = 30, p_b = 70: k_b = min(0.875, 0.25*70/20 + 0.375 = 1.25)
    //   = 0.875, k_t = 1.5*8/16 = 0.75; k_12 = 24 n_b k_b k_t d f_u / E with n_b = 2
    s->cleat_profile.T_W = 8.0;
    s->cleat_e = 30.0;
    s->cleat_p = 70.0;
    EXPECT_NEAR(K(c, 12, 0), 24.0 * 2 * 0.375 * 1.125 * 20 * 360 / E_STEEL, 1e-9);
    EXPECT_NEAR(K(c, 12, 1), 24.0 * 2 * 0.875 * 0.75 * 20 * 360 / E_STEEL, 1e-9);
    // the bolts clamp the column flange and the leg at the column: L_b = 15 + 12 + 6 + 14.5
    EXPECT_NEAR(K(c, 10), 1.6 * 245.0 / 47.5, 1e-9);
}

TEST(Stiffness, Three_Row_Equivalent_Lever_Arm_And_Stiffness)
{
    Stiffness_Case c;
    Set_Three_Rows(&c);
    // Hand calculation (EN 1993-1-8 6.3.3.1): k_eff,r = 1 / (1/k_3 + 1/k_4 + 1/k_5 + 1/k_10)
    //   row 1: k_3 = 0.7*160*9/134 = 7.5224, k_4 = 0.9*160*15^3/30^3 = 18.0, k_5 = 0.9*140*20^3/35^3 = 23.5102
    //   row 2: k_3 = 8.4627, k_4 = 20.25, k_5 = 19.125;  row 3: k_3 = 7.5224, k_4 = 18.0, k_5 = 16.875
    //   k_10 = 7.0631: k_eff = 2.68378, 2.76688, 2.56850 mm
    // z_eq = sum k h^2 / sum k h = 273.623 mm, k_eq = sum k h / z_eq = 7.39991 mm.
    EXPECT_NEAR(Calc_Equivalent_Lever_Arm(c.g.get(), 0, c.r.get(), nullptr, 0), 273.6231, 1e-3);
    EXPECT_NEAR(Calc_Effective_Row_Stiffness(c.g.get(), 0, c.r.get(), nullptr, 0), 7.39991, 1e-4);
}

TEST(Stiffness, Invalid_Row_And_Other_Joint_Types)
{
    Stiffness_Case c;
    Set_Three_Rows(&c);
    c.r->m_ep_row[1] = 0.0;   // k_5 of row 2 cannot be formed
    EXPECT_EQ(Calc_Equivalent_Lever_Arm(c.g.get(), 0, c.r.get(), nullptr, 0), -1.0);
    EXPECT_EQ(Calc_Effective_Row_Stiffness(c.g.get(), 0, c.r.get(), nullptr, 0), 0.0);
    c.g->side[0].joint_type = JOINT_WELDED;
    EXPECT_EQ(Calc_Equivalent_Lever_Arm(c.g.get(), 0, c.r.get(), nullptr, 0), 0.0);
    EXPECT_EQ(Calc_Effective_Row_Stiffness(c.g.get(), 0, c.r.get(), nullptr, 0), 0.0);
}

TEST(Stiffness, Four_Bolt_Splice_Row)
{
    Stiffness_Case c;
    Set_One_Row(&c);
    c.g->config = JOINT_BEAM_SPLICE;
    c.g->side[0].bolts_per_row = 4;
    c.g->four_bolt_method = 0;
    c.r->row_type[0] = 4;
    c.r->tension_rows = c.r->tension_group_rows = 2;
    c.Set_Row(1, 144.65, 150.0, 40.0, 0, 0, 0);
    c.r->row_type[1] = 4;
    // Splice grip: two end plates, L_b = 20 + 20 + 6 + 14.5 = 60.5; k_10 = 1.6*245/60.5.
    const double k5 = 16.875, k10 = 1.6 * 245.0 / 60.5;
    const double k_eff = 1.0 / (2.0 / k5 + 1.0 / (2.0 * k10));
    const double z_eq = (244.65 * 244.65 + 144.65 * 144.65) / (244.65 + 144.65);
    EXPECT_NEAR(Calc_Equivalent_Lever_Arm(c.g.get(), 0, c.r.get(), nullptr, 0), z_eq, 1e-9);
    EXPECT_NEAR(Calc_Effective_Row_Stiffness(c.g.get(), 0, c.r.get(), nullptr, 0), k_eff * (244.65 + 144.65) / z_eq,
                1e-9);
}

// EN 1993-1-8 Table 6.11 gives k_10 = 1.6 A_s / L_b for preloaded and non-preloaded bolts alike: a
// preloaded bolt of a slip-resistant connection is not made stiffer (a factor 10 would raise
// S_j,ini of a one-row joint by a third).
TEST(Stiffness, Preloaded_Bolts_Keep_The_Factor_Of_Table_6_11)
{
    Stiffness_Case c;
    Set_One_Row(&c);
    c.g->side[0].bolt.Preloadable = 1;
    c.g->side[0].bolt.HV = 1;
    c.g->side[0].bolt.Controlled_Preload = 1;
    // HV washers of an M20 are 4 mm thick: L_b = 15 + 20 + 2*4 + (13 + 16)/2 = 57.5
    EXPECT_NEAR(K(c, 10), 1.6 * 245.0 / 57.5, 1e-9);
}

// A coefficient that cannot be formed says so in the list at every detail level; the value
// itself is -1.
TEST(Stiffness, Error_Line_Without_Detail)
{
    Stiffness_Case c;
    Set_One_Row(&c);
    Joint_Side_Record* s = &c.g->side[0];
    s->joint_type = JOINT_FLANGE_CLEATS;
    s->cleat_profile.B_FO = 50.0;   // the leg at the column
    s->cleat_profile.H = 100.0;
    s->cleat_profile.T_W = s->cleat_profile.T_FO = 12.0;
    s->cleat_profile.R = 13.0;
    s->cleat_length = 200.0;
    s->e_top = 60.0;   // m = 50 - 12 - 10.4 - 60 < 0
    Set_OLI_Plain_Marks(1);
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(Calc_GK_Stiffness_Coefficient(c.g.get(), 0, 0, 6, c.r.get(), list.file, 0), -1.0);
    const std::string text = list.Text();
    Set_OLI_Plain_Marks(0);
    EXPECT_NE(text.find("m = -32.4:  Fehler bei der Bestimmung des Steifigkeitskoeffizienten k\xCE\\6\xCEr!\n"),
              std::string::npos)
        << text;
}

// A splice row whose k_5 cannot be formed stays invalid even with a thermal layer: its sum would
// hold 2/k_5.
TEST(Stiffness, Splice_Row_Without_K5_Is_Invalid_With_A_Thermal_Layer)
{
    Stiffness_Case c;
    Set_One_Row(&c);
    c.g->config = JOINT_BEAM_SPLICE;
    Joint_Side_Record* s = &c.g->side[0];
    s->thermal_layer = 1;
    s->thermal_layer_plate.T = 5.0;
    Set_Steel(&s->thermal_layer_plate.Material, 235.0, 360.0);
    c.r->component_flags |= 1 << 14;
    c.r->layer_results[1] = 20000.0;
    // k_15 = A_eff E_e / (t_e E_p) = 20000 / 5
    EXPECT_NEAR(K(c, 15), 4000.0, 1e-9);
    c.r->m_ep_row[0] = 0.0;
    EXPECT_EQ(Calc_Equivalent_Lever_Arm(c.g.get(), 0, c.r.get(), nullptr, 0), -1.0);
    EXPECT_EQ(Calc_Effective_Row_Stiffness(c.g.get(), 0, c.r.get(), nullptr, 0), 0.0);
}

TEST(Stiffness, Printed_Coefficient_And_Equivalent_Lever_Arm)
{
    Stiffness_Case c;
    Set_Three_Rows(&c);
    Set_OLI_Plain_Marks(1);
    Restart_OLI_Writer();
    List_Capture list;
    Calc_GK_Stiffness_Coefficient(c.g.get(), 0, 0, 5, c.r.get(), list.file, 2);
    Calc_Equivalent_Lever_Arm(c.g.get(), 0, c.r.get(), list.file, 1);
    const std::string text = list.Text();
    Set_OLI_Plain_Marks(0);
    const std::string expected = In_List(
        " Steifigkeitskoeffizient der Grundkomponente 5:\n"
        " k\xCE\\5\xCEr = 0.9" + std::string(OLI_Times_Sign) + "l\xCE\\eff\xCEr" + OLI_Times_Sign +
        "t\xCE\\p\xCEr\xFA / m\xFA = 23.51 mm,  l\xCE\\eff\xCEr = 140.0 mm,  m = 35.0 mm  (Schraubenreihe 1)\n"
        " \xCEHäquivalenter innerer Hebelarm\xCEr: z\xCE\\eq\xCEr = \xB2(k\xCE\\eff,r\xCEr" + OLI_Times_Sign +
        "h\xCE\\r\xCEr²) / \xB2(k\xCE\\eff,r\xCEr" + OLI_Times_Sign + "h\xCE\\r\xCEr) = 273.6 mm\n");
    EXPECT_NE(text.find(expected), std::string::npos) << text;
}

}  // namespace
