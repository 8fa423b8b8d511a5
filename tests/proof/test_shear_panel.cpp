// Tests of the elastic shear panel: corner forces, boundary forces and shear stresses of the
// column panel by hand, the 0.001 N/mm² rule of tau_Rd, the 1.001 rule of the boundary stiffeners,
// the panels without stiffeners, and the guarded lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "joint/joint_geometry.h"
#include "joint/lever_arm.h"
#include "method/stiffness_fixtures.h"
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
    int Run(FILE* list = nullptr, int detail = 1, int intermediate = 0)
    {
        return Check_Elastic_Shear_Panel(&j, 0, &j.results[0], list, detail, intermediate);
    }
    // The same welded beam on the other side too, under M_d2; the boundary stiffeners are left to
    // the stiffener proof.
    void Add_Second_Beam(double M_d2)
    {
        j.geometry.sides = JOINT_SIDES_BOTH;
        j.geometry.side[1] = j.geometry.side[0];
        j.web_stiffener_proof = 1;
        R().M_d2 = M_d2;
    }
    // count column web plates of thickness t_s, welded around with a throat a_s when one is given.
    void Add_Web_Plates(int count, double t_s, double a_s = 0)
    {
        j.geometry.column.web_plate_count = count;
        j.geometry.column.web_plate = Make_Plate(t_s, 0, 0);
        if (a_s > 0) j.geometry.column.web_plate_weld = a_s;
    }
};

// tau_Rd = f_y / (sqrt 3 gamma_M0) of the S235 column, gamma_M0 = 1.
const double Tau_Rd = 235 / std::sqrt(3.0);

TEST(ShearPanel, ColumnPanelUnderBeamMomentByHand)
{
    // M_4 = -60 kNm over l_r = d_st = 300 mm: F_b4 = -200 kN, F_t4 = +200 kN, T_b = T_t = -200 kN.
    // h_b = 400 - 24 = 376 mm: tau = 200000 / (8 * 376) = 66.49 N/mm²; tau_Rd = 235 / sqrt 3.
    // Stiffeners: L_c = 8 + 2 * 96 = 200 mm, sigma = 200000 / (200 * 10) = 100 N/mm² against 235.
    Panel_Joint t;
    List_Capture cap;
    EXPECT_EQ(t.Run(cap.file, 1), 0);
    EXPECT_NEAR(t.R().U_Shear_Panel, (200000.0 / (8 * 376)) / Tau_Rd, 1e-6);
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
    const double R = Tau_Rd;
    const Case cases[] = {
        {R + 0.0009, R, 0, (R + 0.0009) / R, R + 0.0009},  // above its strength, however little: kept, fails
        {R - 0.0009, R, 0, 1.0, R},             // within 0.001 N/mm² below: U exactly 1
        {235 * (1 + 5e-7), 235, 1, 1.0, 235 * (1 + 5e-7)},    // within a millionth: U exactly 1
        {235 * 1.0005, 235, 1, 1.0005, 235 * 1.0005},         // an excess however little is kept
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
    t.Add_Web_Plates(2, 6);
    t.j.shear_field_proof = 1;
    t.j.web_stiffener_proof = 1;   // boundary stiffeners left to the stiffener proof
    EXPECT_EQ(t.Run(), 0);
    EXPECT_NEAR(t.R().U_Shear_Panel, (200000.0 / (14 * 376)) / Tau_Rd, 1e-6);
}

TEST(ShearPanel, TwoBeamsUnbalancedMomentByHand)
{
    // Both sides welded, no offset, no normal forces: l_r = l_l = d_st = 300 mm and the panel
    // carries the difference of the moments: T_b = (M_d - M_d2) / d_st = 40e6 / 300 = 133.33 kN,
    // tau = 133333 / (8 * 376) = 44.33 N/mm² against 235 / sqrt 3.
    Panel_Joint t;
    t.Add_Second_Beam(20e6);
    List_Capture cap;
    EXPECT_EQ(t.Run(cap.file, 1), 0);
    EXPECT_NEAR(t.R().U_Shear_Panel, (40e6 / 300 / (8 * 376)) / Tau_Rd, 1e-6);
    EXPECT_NE(cap.Text().find("= 44.3 N/mm"), std::string::npos);
}

TEST(ShearPanel, WeldAroundTheWebPlateByHand)
{
    // Web plate 10 mm, fillet weld a_s = 4 mm: t_w = 18 mm, tau_Ed = 200000 / (18 * 376)
    // = 29.55 N/mm²; the weld takes F = t_s tau_Ed = 295.5 N/mm along one fillet:
    // tau_par = 295.5 / 4 = 73.87 N/mm², sigma_w = sqrt 3 tau_par = 127.95 N/mm² against
    // f_u / (beta_w gamma_M2) = 360 / (0.8 * 1.25) = 360 N/mm² (EN 1993-1-8 4.5.3.2): U = 0.3554.
    Panel_Joint t;
    t.Add_Web_Plates(1, 10, 4);
    t.j.web_stiffener_proof = 1;
    List_Capture cap;
    EXPECT_EQ(t.Run(cap.file, 1), 0);
    const double tau = 200000.0 / (18 * 376);
    EXPECT_NEAR(t.R().U_Shear_Panel, std::sqrt(3.0) * tau * 10 / 4 / 360, 2e-4);
    EXPECT_NE(cap.Text().find("Schwei\xE1naht um das Stegblech herum:\n"), std::string::npos);

    // A throat not below the plate thickness less 0.001 mm: no weld check.
    Panel_Joint u;
    u.Add_Web_Plates(1, 4, 4);
    u.j.web_stiffener_proof = 1;
    List_Capture cap2;
    EXPECT_EQ(u.Run(cap2.file, 1), 0);
    EXPECT_NE(cap2.Text().find("Schwei\xE1naht um das Stegblech herum: Nachweis nicht erforderlich"), std::string::npos);
    EXPECT_NEAR(u.R().U_Shear_Panel, (200000.0 / (12 * 376)) / Tau_Rd, 1e-6);
}

// A welded I 400 beam with a haunch (welded I 600 section at the column, L_v = 500 mm) bounded by
// beam stiffeners; the column panel carries diagonal stiffeners and is not examined.
struct Haunch_Joint : Panel_Joint {
    Haunch_Joint()
    {
        j.haunch_connection_proof = 1;
        j.geometry.column.diagonal_stiffeners = 1;
        Set_Haunched_Beam(&R().beam_data, 8, 5);
        R().M_d = 200e6;
        R().V_d = 100e3;
        R().M_vd = 150e6;
        R().V_vd = 100e3;
    }
};

TEST(ShearPanel, HaunchPanelByHand)
{
    // M_4 = -V_d t_fc / 2 - M_d = -200.6 kNm, L_r = 600 mm: F_b4 = -334.33 kN; M_5 = -150 kNm,
    // h_bf = 388 mm: F_b5 = -386.60 kN; N_b = F_b4 - F_b5 = 52.27 kN = -T_b = -T_t.
    // tau_b = 52266 / (8 * 500) = 13.07, tau_l = 100000 / (8 * 576) = 21.70,
    // tau_r = 100000 / (8 * 376) = 33.24 N/mm²: U = 33.24 / 135.68 = 0.2450.
    // Boundary stiffeners: sigma_b = sigma_t = 52266 / 2400 = 21.8 N/mm² (U = 0.093).
    Haunch_Joint t;
    List_Capture cap;
    EXPECT_EQ(t.Run(cap.file, 1), 0);
    EXPECT_NEAR(t.R().U_Shear_Panel, (100000.0 / (8 * 376)) / Tau_Rd, 1e-6);
    const std::string text = cap.Text();
    EXPECT_NE(text.find("\xCEHTr\x84gersteg\n"), std::string::npos) << text;
    EXPECT_NE(text.find("= 13.1 N/mm\xFD,  \xD6\xCE\\t\xCEr = 13.1 N/mm\xFD,  \xD6\xCE\\l\xCEr = 21.7 N/mm\xFD,  "
                        "\xD6\xCE\\r\xCEr = 33.2 N/mm"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\xCC\xCE\\b\xCEr = 21.8 N/mm"), std::string::npos) << text;

    // Without beam stiffeners the haunch panel is reported and not checked; no failure.
    Haunch_Joint u;
    u.R().beam_data.stiffeners = 0;
    List_Capture cap2;
    EXPECT_EQ(u.Run(cap2.file, 1), 0);
    EXPECT_NE(cap2.Text().find("Nachweis wird nicht gef\x81hrt"), std::string::npos);
    EXPECT_DOUBLE_EQ(u.R().U_Shear_Panel, 0);
}

TEST(ShearPanel, BoltedSideTakesTheReducedFlangeForces)
{
    // Flange cleats (leg l_a = 60 mm, t_a = 10 mm, e_o = 40 mm) on an IPE 300: z = 300 + 60 + 5 - 40
    // = 325 mm, M_d = 65 kNm: the corner forces are the flange forces M_d / z = 200 kN (not
    // M_d / d_st = 216.7 kN); tau = 200000 / (8 * 376) = 66.49 N/mm².
    Panel_Joint t;
    Joint_Side_Record& s = t.j.geometry.side[0];
    s.joint_type = JOINT_FLANGE_CLEATS;
    s.cleat_profile.B_FO = 60;
    s.cleat_profile.T_FO = 10;
    s.e_top = 40;
    Set_IPE_300(&t.R().beam_data.joint_section);
    t.R().M_d = 65e6;
    t.j.web_stiffener_proof = 1;
    EXPECT_EQ(t.Run(), 0);
    EXPECT_NEAR(t.R().U_Shear_Panel, (200000.0 / (8 * 376)) / Tau_Rd, 1e-6);
}

// The printout at result mode 2 of the I 400 column panel under 60 kNm with a 10 mm web plate
// welded with a = 4 mm: node and panel geometry, corner, boundary and shear forces, tau = 29.6
// N/mm² (200 kN / (18 * 376)), the weld around the web plate (U = 0.355) and the stiffeners
// (100 N/mm²). The heading belongs to the report around it; the body is pinned.
TEST(ShearPanel, Printout_Of_A_Column_Panel_With_Web_Plate_Pinned)
{
    Panel_Joint t;
    t.Add_Web_Plates(1, 10, 4);
    Restart_OLI_Writer();
    List_Capture list;
    t.Run(list.file, 2);
    const std::string expected =
        " \xCEHSt\x81tzensteg als ideales Schubfeld\n"
        " Anforderungen an die Steifen: Nachweis der Stegsteifen erforderlich \xCE{C 1 40 140 255}\xCEH!!\xCE{C 768}\n"
        " Anforderungen an das Schubfeld: s. Beulnachweis\n"
        " Anordnung max. eines Stegblechs (analog Gk 1, EC 3-1-8): Vergr\x94\xE1" "erung der Stegdicke auf t\xCE\\w\xCEr = 18.0 mm (\xA3t\xCE\\w\xCEr = t\xCE\\s\xCEr)\n"
        " Schnittgr\x94\xE1" "en am Stegfeld \xCES(Statik-Vorzeichen):\n"
        " N\xCE\\4\xCEr = -N\xCE\\d\xCEr = 0.00 kN,  M\xCE\\4\xCEr = -(M\xCE\\d\xCEr+(V\xCE\\d\xCEr-N\xCE\\d\xCEr\xCE/.\xCErtan(\xBA))\xCE/.\xCErt\xCE\\fc\xCEr/2) = -60.00 kNm,  V\xCE\\4\xCEr = V\xCE\\d\xCEr = 0.00 kN\n"
        " Abmessungen des Knotenfelds: l\xCE\\b\xCEr = 388.0 mm,  l\xCE\\t\xCEr = 388.0 mm,  l\xCE\\l\xCEr = 300.0 mm,  l\xCE\\r\xCEr = 300.0 mm\n"
        " Knotenkr\x84" "fte am Schubfeld:\n"
        " F\xCE\\b4\xCEr = -200.00 kN,  F\xCE\\t4\xCEr = 200.00 kN,  V\xCE\\4\xCEr = 0.00 kN\n"
        " Schnittgr\x94\xE1" "en der Randsteifen:\n"
        " N\xCE\\b\xCEr = -200.00 kN,  N\xCE\\t\xCEr = 200.00 kN,  N\xCE\\l\xCEr = 0.00 kN,  N\xCE\\r\xCEr = 0.00 kN\n"
        " Schubfeldkr\x84" "fte:\n"
        " T\xCE\\b\xCEr = -200.00 kN,  T\xCE\\t\xCEr = -200.00 kN,  T\xCE\\l\xCEr = 0.00 kN,  T\xCE\\r\xCEr = 0.00 kN\n"
        " Abmessungen des Schubfelds (am Anschnitt der Steifen): \n"
        " h\xCE\\b\xCEr = 376.0 mm, h\xCE\\t\xCEr = 376.0 mm, h\xCE\\l\xCEr = 290.0 mm, h\xCE\\r\xCEr = 290.0 mm\n"
        " Spannungen im Schubfeld:\n"
        " \xD6\xCE\\b\xCEr = 29.6 N/mm\xFD,  \xD6\xCE\\t\xCEr = 29.6 N/mm\xFD,  \xD6\xCE\\l\xCEr = 0.0 N/mm\xFD,  \xD6\xCE\\r\xCEr = 0.0 N/mm\xFD\n"
        " Nachweis des Schubfelds:\n"
        " max \xD6\xCE\\Ed\xCEr = 29.6 N/mm\xFD  <  \xD6\xCE\\Rd\xCEr = 135.7 N/mm\xFD  \x88  U = 0.218  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        " Schwei\xE1naht um das Stegblech herum:\n"
        " F\xCE\\Ed\xCEr(\xD6\xCE\\p\xCEr) = max \xD6\xCE\\Ed\xCEr\xCE/.\xCErt\xCE\\s\xCEr = 2.96 kN/cm,  t\xCE\\s\xCEr = 10.0 mm\n"
        " Spannungen auf der wirksamen Nahtfl\x84" "che:  \xD6\xCE\\p\xCEr = 73.88 N/mm\xFD  \n"
        " \xCC\xCE\\1,w,Ed\xCEr = (\xCC\xCE\\s\xCEr\xFD + 3\xCE/.\xCEr(\xD6\xCE\\s\xCEr\xFD + \xD6\xCE\\p\xCEr\xFD))\xCE/1/2\xCEr = 127.96 N/mm\xFD\n"
        " Tragf\x84higkeit einer Schwei\xE1naht (Bed.1):  f\xCE\\1w,d\xCEr = f\xCE\\u\xCEr / (\xBB\xCE\\w\xCEr\xCE/.\xCEr\xC0\xCE\\M2\xCEr) = 360.00 N/mm\xFD\n"
        " \xCC\xCE\\1,w,Ed\xCEr = 127.96 N/mm\xFD  <  f\xCE\\1w,d\xCEr = 360.00 N/mm\xFD  \x88  U\xCE\\w\xCEr = 0.355  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        "#END_OF_TEXT\n"
        "0x1004\n"
        "2 0.3\n"
        "0x0\n"
        "4\n"
        "-1\n"
        " maximale Ausnutzung U\xCE\\max\xCEr = 0.355  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        "#END_OF_TEXT\n"
        "0x1004\n"
        "2 0.3\n"
        "0x0\n"
        "4\n"
        "-1\n"
        " \xCE" "B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}\n"
        " Spannungen in den Randsteifen:\n"
        " \xCC\xCE\\b\xCEr = 100.0 N/mm\xFD,  \xCC\xCE\\t\xCEr = 100.0 N/mm\xFD,  \xCC\xCE\\l\xCEr = 0.0 N/mm\xFD,  \xCC\xCE\\r\xCEr = 0.0 N/mm\xFD\n"
        " Nachweis der Randsteifen:\n"
        " max \xCC\xCE\\Ed\xCEr = 100.0 N/mm\xFD  <  \xCC\xCE\\Rd\xCEr = 235.0 N/mm\xFD  \x88  U = 0.426  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        "#END_OF_TEXT\n"
        "0x1000\n"
        "2 0.3\n"
        "-1\n";
    const std::string text = list.Text();
    const size_t heading = text.find("Elastischer Schubfeldnachweis");
    const size_t body = text.find(" \xCEHSt\x81tzensteg als ideales Schubfeld\n");
    ASSERT_NE(heading, std::string::npos);
    ASSERT_NE(body, std::string::npos);
    EXPECT_LT(heading, body);
    EXPECT_EQ(text.substr(body), expected);
}

TEST(ShearPanel, TwoBeamsNormalForceMovedToThePanelCentreByHand)
{
    // Both sides welded, N_d = 100 kN on this side; the bottom stiffener lies u = d_st / 2 + 20 mm
    // below the beam axis, so c_4 = d_st - u = 130 mm and the moment moves to the panel centre:
    // M_4 = -60 kNm + N_4 (c_4 - l_r / 2) = -60 + (-100)(-0.020) = -58 kNm.
    // F_b4 = M_4 / l_r + N_4 / 2 = -193.33 - 50 = -243.33 kN, F_b1 = -20 / 0.3 = -66.67 kN:
    // T_b = N_b = -176.67 kN, tau_b = 176667 / (8 * 376) = 58.73 N/mm² (U = 0.4329).
    Panel_Joint t;
    t.Add_Second_Beam(20e6);
    Joint_Geometry_Record& g = t.j.geometry;
    g.column.top_stiffener_position = Calc_Member_Axis_Distance(&g.side[0], 0) - 150 + 20;
    t.R().N_d = 100e3;
    EXPECT_EQ(t.Run(), 0);
    EXPECT_NEAR(t.R().U_Shear_Panel, (176666.667 / (8 * 376)) / Tau_Rd, 1e-6);
}

TEST(ShearPanel, EndPlateSideSpansTheLeverArm)
{
    // One end-plate side: l_r = z and the corner forces are the flange forces M_d / z; h_r = z - t_c / 2.
    // tau_b = (M_d / z) / (t_w h_w) and tau_r stays 0 (no shear).
    Panel_Joint t;
    t.j.geometry.side[0].joint_type = JOINT_END_PLATE;
    Set_IPE_300(&t.R().beam_data.joint_section);
    t.j.web_stiffener_proof = 1;
    // z of the IPE 300 between its flange centres, h - t_f = 300 - 10.7 = 289.3 mm (EN 1993-1-8
    // Figure 6.15 for a flush end plate whose compression centre lies in the lower flange).
    const double z = 289.3;
    ASSERT_NEAR(Calc_Inner_Lever_Arm(&t.j.geometry, 0, &t.R(), nullptr, nullptr, nullptr, 0), z, 1e-9);
    List_Capture cap;
    EXPECT_EQ(t.Run(cap.file, 2), 0);
    EXPECT_NEAR(t.R().U_Shear_Panel, (60e6 / z / (8 * 376)) / Tau_Rd, 1e-6);
    char line[120];
    std::snprintf(line, sizeof line, "geschraubter Anschluss: l\xCE\\r\xCEr = z\xCE\\eq\xCEr' = %.1lf mm", z);
    EXPECT_NE(cap.Text().find(line), std::string::npos);
}

TEST(ShearPanel, FrameCornerWithInclinedBeamByHand)
{
    // Frame corner, variant 1, beam inclined by 20°: the top edge follows the beam (alpha_tc = 20°),
    // the bottom edge stays square. l_r = d_st - t_fu tan 20° / 2 = 297.816 mm, so
    // F_b4 = -M_d / l_r = -201.467 kN = T_b: tau_b = 201467 / (8 * 376) = 66.98 N/mm²; the top edge
    // gives the same stress (T_t = F_t4 / cos 20° over h_w / cos 20°).
    Panel_Joint t;
    t.j.geometry.config = JOINT_FRAME_CORNER;
    t.j.geometry.variant = 1;
    t.R().beam_data.beam_inclined = 1;
    t.R().beam_data.beam_angle = 20;
    t.j.web_stiffener_proof = 1;
    EXPECT_EQ(t.Run(), 0);
    const double l_r = 300 - 12 * std::tan(20 * M_PI / 180) / 2;
    EXPECT_NEAR(t.R().U_Shear_Panel, (60e6 / l_r / (8 * 376)) / Tau_Rd, 1e-6);
}

TEST(ShearPanel, IntermediateResultsShowTheBoundaryForceParts)
{
    // Two beams, M_d = 60 kNm, M_d2 = 20 kNm over d_st = 300 mm: N_b1 = F_b4 = -200 kN,
    // N_b2 = F_b1 = -66.67 kN, N_b = -133.33 kN = T_b.
    Panel_Joint t;
    t.Add_Second_Beam(20e6);
    List_Capture cap;
    EXPECT_EQ(t.Run(cap.file, 2, 1), 0);
    const std::string text = cap.Text();
    EXPECT_NE(text.find("N\xCE\\b1\xCEr = -200.00 kN,  N\xCE\\b2\xCEr = -66.67 kN,  N\xCE\\b\xCEr = N\xCE\\b1\xCEr-N\xCE\\b2\xCEr "
                        "= -133.33 kN\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("T\xCE\\b\xCEr = -V\xCE\\b3\xCEr+N\xCE\\b\xCEr = -133.33 kN\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Schnittgr\x94\xE1" "en in der Systemachse der Tr\x84ger"), std::string::npos) << text;
    EXPECT_NE(text.find("tc\xCEr = 0.00\xF8,  "), std::string::npos) << text;
}

} // namespace

// The panel-bounding switches: a column whose stiffeners do not bound the panel cannot be
// verified (failure), a haunch whose stiffeners do not bound it is reported and not checked.
TEST(ShearPanel, PanelBoundingSwitches)
{
    Panel_Joint column;
    column.j.geometry.column.panel_bounding = 0;
    List_Capture a;
    EXPECT_EQ(column.Run(a.file, 1), 1);
    EXPECT_NE(a.Text().find("keine Steifen zur Begrenzung des Schubfelds vorhanden"), std::string::npos) << a.Text();
    EXPECT_DOUBLE_EQ(column.R().U_Shear_Panel, 0);

    Haunch_Joint haunch;
    haunch.R().beam_data.haunch_panel_bounding = 0;
    List_Capture b;
    EXPECT_EQ(haunch.Run(b.file, 1), 0);
    EXPECT_NE(b.Text().find("Nachweis wird nicht gef\x81hrt"), std::string::npos) << b.Text();
    EXPECT_DOUBLE_EQ(haunch.R().U_Shear_Panel, 0);
}

TEST(ShearPanel, FrameCornerWithInclinedStiffenersByHand)
{
    // As above, but the column stiffeners follow the beam: both edges at 20 deg. l_r = d_st +
    // t_fu (tan 20 - tan 20)/2 = 300 mm, F_b4 = -M_d / l_r = -200 kN; N_b = F_b4 / cos 20 acts on
    // h_b = h_w / cos 20, so tau_b = 200 kN / (t_w h_w) = 200000 / (8 * 376) = 66.49 N/mm²; the top
    // edge likewise, the side edges carry no shear (N_r1 = N_r2 = 200 tan 20 kN).
    Panel_Joint t;
    t.j.geometry.config = JOINT_FRAME_CORNER;
    t.j.geometry.variant = 1;
    t.j.geometry.column.stiffeners_inclined = 1;
    t.R().beam_data.beam_inclined = 1;
    t.R().beam_data.beam_angle = 20;
    t.j.web_stiffener_proof = 1;
    List_Capture cap;
    EXPECT_EQ(t.Run(cap.file, 2), 0);
    EXPECT_NEAR(t.R().U_Shear_Panel, (200e3 / (8 * 376)) / Tau_Rd, 1e-6);
    // l_b = h_cf / cos 20 = (400 - 12) / 0.93969 = 412.9 mm.
    EXPECT_NE(cap.Text().find("l\xCE\\b\xCEr = 412.9 mm"), std::string::npos) << cap.Text();
}

// One end-plate side with three tension rows (h_p,o 90, e_o 40, p_1 100 mm, beam 300 x 10.7):
// while the proof runs, the panel's right edge spans the lever arm of the two outer rows,
// l_r = h + h_p,o - e_o - t_fu/2 - p_1/2 = 300 + 90 - 40 - 5.35 - 50 = 294.65 mm, not z_eq of
// all rows. The switch is off again afterwards.
TEST(ShearPanel, EndPlateSideTakesTheTwoRowLeverArm)
{
    Stiffness_Case rows;
    Set_Three_Rows(&rows);
    Panel_Joint t;
    t.j.geometry.side[0] = rows.g->side[0];
    t.j.geometry.opt_rows_individually = 1;
    t.j.web_stiffener_proof = 1;
    t.R() = *rows.r;
    t.R().M_d = 60e6;
    ASSERT_GT(std::fabs(Calc_Inner_Lever_Arm(&t.j.geometry, 0, &t.R(), nullptr, nullptr, nullptr, 0) - 294.65), 1.0);
    List_Capture cap;
    t.Run(cap.file, 2);
    EXPECT_NE(cap.Text().find("geschraubter Anschluss: l\xCE\\r\xCEr = z\xCE\\eq\xCEr' = 294.6 mm"), std::string::npos)
        << cap.Text();
    EXPECT_EQ(Lever_Arm_Approximate, 0);
}
