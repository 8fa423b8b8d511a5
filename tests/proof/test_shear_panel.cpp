// Tests of the elastic shear panel: corner forces, boundary forces and shear stresses of the
// column panel by hand, the 0.001 N/mm² rule of tau_Rd, the 1.001 rule of the boundary stiffeners,
// the panels without stiffeners, and the guarded lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof/shear_panel.h"
#include "proof_fixtures.h"
#include "section_fixtures.h"
#include "support/oli_capture.h"

namespace {

// Welded I 400 column (t_w = 8, t_f = 12, b = 200, S235) with transverse stiffeners 10 mm at a
// distance of 300 mm, an IPE 300 welded to it.
struct Panel_Joint : Proof_Joint {
    Panel_Joint()
    {
        Joint_Geometry_Record& g = j.geometry;
        g.config = JOINT_BEAM_TO_COLUMN;
        g.sides = JOINT_SIDE_RIGHT;
        Set_Welded_I_400(&g.column.profile);
        g.column.stiffeners = 1;
        g.column.stiffener_plate = Make_Plate(10, 0, 0);
        g.column.stiffener_spacing = 300;
        g.side[0].joint_type = JOINT_WELDED;
        Set_IPE_300(&g.side[0].beam);
        j.gamma_m.Gamma_M0 = 1.0;
        j.gamma_m.Gamma_M2 = 1.25;
        j.web_stiffener_proof = 0;
        R().M_d = 60e6;
    }
    Joint_Side_Result_Record& R() { return Side(0, 0); }
    int Run(FILE* list = nullptr, int detail = 1) { return Check_Elastic_Shear_Panel(&j, 0, &j.results[0], list, detail); }
};

TEST(ShearPanel, ColumnPanelUnderBeamMomentByHand)
{
    // M_4 = -60 kNm over l_r = d_st = 300 mm: F_b4 = -200 kN, F_t4 = +200 kN, T_b = T_t = -200 kN.
    // h_b = 400 - 24 = 376 mm: tau = 200000 / (8 * 376) = 66.49 N/mm²; tau_Rd = 235 / sqrt 3.
    // Stiffeners: L_c = 8 + 2 * 96 = 200 mm, sigma = 200000 / (200 * 10) = 100 N/mm² against 235.
    Panel_Joint t;
    List_Capture cap;
    EXPECT_EQ(t.Run(cap.file, 1), 0);
    EXPECT_NEAR(t.R().U_Shear_Panel, (200000.0 / (8 * 376)) / (235 / std::sqrt(3.0)), 1e-6);
    EXPECT_NEAR(t.R().U_Side, t.R().U_Shear_Panel, 1e-12);
    EXPECT_NEAR(t.j.results[0].U_Joint, t.R().U_Shear_Panel, 1e-12);
    const std::string text = cap.Text();
    EXPECT_NE(text.find("= 66.5 N/mm"), std::string::npos) << text;
    EXPECT_NE(text.find("= 100.0 N/mm"), std::string::npos) << text;
    EXPECT_NE(text.find("U = 0.490"), std::string::npos) << text;
    EXPECT_NE(text.find("Anforderungen an die Steifen: Nachweis der Stegsteifen erforderlich"), std::string::npos);
}

TEST(ShearPanel, ForcesWithInclinedBottomEdge)
{
    // Member 3 (column below) alone with alpha_bc = 45°: F_r3 = M/l_b + N/2 + V/2 and V_b3 = V sqrt 2.
    Shear_Panel_Record p{};
    p.m3 = {-100e3, 20e6, 50e3};
    p.alpha_bc = M_PI / 4;
    p.l_b = p.l_t = p.l_l = p.l_r = 400;
    p.h_b = p.h_t = p.h_l = p.h_r = 380;
    p.t_w = 10;
    ASSERT_EQ(Calc_Shear_Panel_Forces(&p), 0);
    EXPECT_NEAR(p.F_r3, 20e6 / 400 - 50e3 + 25e3, 1e-6);
    EXPECT_NEAR(p.F_l3, -20e6 / 400 - 50e3 + 25e3, 1e-6);
    EXPECT_NEAR(p.V_b3, 50e3 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(p.T_b, -50e3 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(p.tau_l, std::fabs(-75e3) / (10 * 380), 1e-9);   // T_l = -N_l = -(F_l3 - 0)
}

TEST(ShearPanel, UtilisationRules)
{
    struct Case { double E, R; int round_up; double U, E_after; };
    const double R = 235 / std::sqrt(3.0);
    const Case cases[] = {
        {R + 0.0009, R, 0, 1.0, R},             // within 0.001 N/mm²: U exactly 1
        {R - 0.0009, R, 0, 1.0, R},
        {235 * 1.0005, 235, 1, 1.0, 235 * 1.0005},   // boundary stiffener: 1.0005 shown as 1.000
        {235 * 1.002, 235, 1, 1.002, 235 * 1.002},   // 1.002 stays
        {235 * 1.0005, 235, 0, 1.0005, 235 * 1.0005},// the panel itself keeps 1.0005
        {50, 0, 0, -1.0, 50},                    // no resistance: cannot be verified
    };
    for (const Case& c : cases) {
        double E = c.E;
        EXPECT_NEAR(Calc_Shear_Panel_Utilisation(&E, c.R, c.round_up), c.U, 1e-9) << c.E;
        EXPECT_NEAR(E, c.E_after, 1e-9);
    }
}

TEST(ShearPanel, GuardedLengthsStoreMinusOne)
{
    struct Case { double d_st, t_w; };
    for (Case c : {Case{0, 8}, Case{300, 0}}) {
        Panel_Joint t;
        t.j.geometry.column.stiffener_spacing = c.d_st;
        t.j.geometry.column.profile.T_W = c.t_w;
        List_Capture cap;
        EXPECT_EQ(t.Run(cap.file, 1), 1);
        EXPECT_DOUBLE_EQ(t.R().U_Shear_Panel, -1.0);
        EXPECT_DOUBLE_EQ(t.R().U_Side, -1.0);
        EXPECT_DOUBLE_EQ(t.j.results[0].U_Joint, -1.0);
        EXPECT_NE(cap.Text().find("nicht ermittelbar"), std::string::npos);
    }
}

TEST(ShearPanel, PanelsWithoutBoundingStiffeners)
{
    Panel_Joint none;
    none.j.geometry.column.stiffeners = 0;
    List_Capture a;
    EXPECT_EQ(none.Run(a.file, 1), 1);
    EXPECT_NE(a.Text().find("kein Nachweis m"), std::string::npos);

    Panel_Joint diagonal;
    diagonal.j.geometry.column.diagonal_stiffeners = 1;
    List_Capture b;
    EXPECT_EQ(diagonal.Run(b.file, 1), 0);
    EXPECT_NE(b.Text().find("Schubfeldnachweis nicht erforderlich"), std::string::npos);
    EXPECT_DOUBLE_EQ(diagonal.R().U_Shear_Panel, 0.0);

    Panel_Joint splice;
    splice.j.geometry.config = JOINT_BEAM_SPLICE;
    List_Capture c;
    EXPECT_EQ(splice.Run(c.file, 1), 0);
    EXPECT_EQ(c.Bytes(), "");
}

TEST(ShearPanel, WebPlateCountsOnce)
{
    // A 6 mm web plate raises t_w to 14 mm (several plates count as one).
    Panel_Joint t;
    t.j.geometry.column.web_plate_count = 2;
    t.j.geometry.column.web_plate = Make_Plate(6, 0, 0);
    t.j.shear_field_proof = 1;
    t.j.web_stiffener_proof = 1;   // boundary stiffeners left to the stiffener proof
    EXPECT_EQ(t.Run(), 0);
    EXPECT_NEAR(t.R().U_Shear_Panel, (200000.0 / (14 * 376)) / (235 / std::sqrt(3.0)), 1e-6);
}

} // namespace
