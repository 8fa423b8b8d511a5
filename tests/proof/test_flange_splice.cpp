// Tests of the flange splice: the load shares of outer and inner plates, and the top-flange
// splice of an IPE 300 (outer plate 12 x 150, M16 8.8, two rows of one bolt each side of the
// web) against an EN 1993-1-8 hand calculation of bolt shear, bearing and the net section.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "joint/splice_checks.h"
#include "proof/flange_splice.h"
#include "proof_fixtures.h"
#include "section_fixtures.h"
#include "support/oli_capture.h"

namespace {

TEST(Flange_Splice, Load_Shares_By_Plate_Area)
{
    Splice_Plates_Record s;
    Init_Splice_Plates(&s);
    s.outer_present = 1;
    s.inner_present = 1;
    s.outer_plate = Make_Plate(10, 300, 500);
    s.inner_plate = Make_Plate(10, 120, 500);
    double f_a, f_i;
    Calc_Flange_Splice_Shares(&s, &f_a, &f_i);
    // 3000 / (3000 + 2 * 1200) = 55.6 %, 1200 / 5400 = 22.2 %.
    EXPECT_NEAR(100 * f_a, 55.6, 0.05);
    EXPECT_NEAR(100 * f_i, 22.2, 0.05);
    s.inner_present = 0;
    Calc_Flange_Splice_Shares(&s, &f_a, &f_i);
    EXPECT_EQ(f_a, 1.0);
    EXPECT_EQ(f_i, 0.0);
}

struct IPE_Splice : Proof_Joint {
    IPE_Splice()
    {
        Joint_Geometry_Record& g = j.geometry;
        g.config = JOINT_BEAM_SPLICE;
        Set_IPE_300(&g.side[0].beam);
        Set_IPE_300(&g.side[1].beam);
        Splice_Plates_Record& s = g.splice_top;
        s.outer_present = 1;
        s.inner_present = 0;
        s.outer_plate = Make_Plate(12, 150, 300);
        s.w1 = 90;
        for (Splice_Bolt_Layout_Record* L : {&s.layout_left, &s.layout_right}) {
            L->rows = 2;
            L->columns = 1;
            L->thread_in_shear_plane = 1;
            L->bolt = Make_M16_8_8();
            L->e1 = 40;
            L->p1 = 60;
            L->e2 = 35;
            L->p2 = 70;
        }
        g.splice_gap = 10;
    }
};

TEST(Flange_Splice, IPE_300_Top_Flange_By_Hand)
{
    IPE_Splice p;
    ASSERT_NEAR(p.j.geometry.splice_top.layout_left.bolt.D, 16, 1e-9);
    Splice_Part_Result& f = p.Side(0, 1).Splice_Top_Flange;
    f.N_Part = 200e3;
    // Net flange: 150*10.7 - 2*18*10.7 = 1219.8 mm^2; 0.9 A_net f_u/1.25 = 316.2 kN < A f_y = 377.2 kN,
    // so the net-section stress of the section (here 200 kN / 1219.8 mm^2) is taken.
    const double sigma[3] = {0, 200e3 / 1219.8, 0};
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(Check_Flange_Splice(&p.j.geometry, sigma, &p.j.results[0], 1.0, 1.25, 1.25, 1, 1, list.file, 2, 0, 0, 1),
              0);
    const std::string text = list.Text();
    EXPECT_NE(text.find("Lochabzug ber\x81" "cksichtigen"), std::string::npos);
    EXPECT_NEAR(f.U_Section, 163.96 / 235, 1e-3);
    // Outer plate: b_net = 150 - 2*18 = 114; N_u = 0.9*1368*360/1.25 = 354.6 kN < N_pl = 423 kN.
    EXPECT_NEAR(f.U_Outer_Plate, 200.0 / 354.586, 1e-4);
    // Shear per bolt 200/4 = 50 kN; F_v,Rd = 0.6*800*157/1.25 = 60.29 kN.
    EXPECT_NEAR(f.U_Bolt_Shear, 50.0 / 60.288, 1e-4);
    // Bearing on the 10.7 mm flange: alpha_b = e1/(3 d0) = 40/54, k1 = 2.5 (2.8*35/18 - 1.7 > 2.5):
    // F_b,Rd = 2.5*0.7407*360*16*10.7/1.25 = 91.31 kN.
    EXPECT_NEAR(f.U_Bolt_Bearing, 50.0 / 91.307, 1e-3);
    // In detail every bolt's force (the group's derivation once), the plates' bearing bolt by
    // bolt, and the governing bolt named in the proofs; the flange bears least: 91.31 kN.
    EXPECT_NE(text.find("Punktequerschnitt\n"), std::string::npos);
    EXPECT_NE(text.find("Punkt 4: "), std::string::npos);
    EXPECT_EQ(text.find("Maximale Beanspruchung"), std::string::npos);
    EXPECT_NE(text.find("F\xCE\\Ed\xCEr = T\xCE\\" "1\xCEr = 50.00 kN  <  F\xCE\\v,Rd\xCEr = 60.29 kN"), std::string::npos);
    EXPECT_NE(text.find("Au\xE1" "enlasche\n"), std::string::npos);
    EXPECT_NE(text.find("Flansch\n"), std::string::npos);
    // In tension the flange bears toward its cut end: its end distance at the first row (e_11, here
    // not derived: e_1 = 40), the second row bears toward the first: alpha_b = p1/(3 d0) - 1/4 =
    // 0.8611, F_b,Rd = 2.5*0.8611*360*16*10.7/1.25 = 106.14 kN.
    EXPECT_NE(text.find("Schraube 2:  e\xCE\\11\xCEr = 40.0 mm,  F\xCE\\b,Rd\xCEr = 91.31 kN\n"), std::string::npos);
    EXPECT_NE(text.find("Schraube 4:  F\xCE\\b,Rd\xCEr = 106.14 kN\n"), std::string::npos);
    EXPECT_NE(text.find("F\xCE\\Ed\xCEr = T\xCE\\" "1\xCEr = 50.00 kN  <  F\xCE\\b,Rd\xCEr = 91.31 kN"), std::string::npos);
    EXPECT_NE(text.find("maximale Normalspannung:  \xCC\xCE\\x\xCEr = 163.96 N/mm\xFD (s.o.)\n"), std::string::npos);
    // With gamma_M2 = 1.0: 0.9 * 1219.8 * 360 = 395.2 kN >= 377.2 kN, the gross area carries:
    // sigma_x = N/A = 200 / 1605 = 124.61 N/mm².
    Restart_OLI_Writer();
    List_Capture gross;
    Check_Flange_Splice(&p.j.geometry, sigma, &p.j.results[0], 1.0, 1.0, 1.25, 1, 1, gross.file, 1, 0, 0, 0);
    EXPECT_NE(gross.Text().find("maximale Normalspannung:  \xCC\xCE\\x\xCEr = N/A = 124.61 N/mm\xFD\n"), std::string::npos)
        << gross.Text();
    // At the standard level only the largest force, with the intermediate results.
    for (int intermediate : {0, 1}) {
        Restart_OLI_Writer();
        List_Capture standard;
        Check_Flange_Splice(&p.j.geometry, sigma, &p.j.results[0], 1.0, 1.25, 1.25, 1, 1, standard.file, 1, 0, 0,
                            intermediate);
        const std::string t = standard.Text();
        EXPECT_EQ(t.find("Maximale Beanspruchung  max T\xCE\\i\xCEr = T\xCE\\" "1\xCEr = 50.00 kN  bei 4 Schrauben") !=
                      std::string::npos,
                  intermediate == 1);
        EXPECT_EQ(t.find("Punkt 1: "), std::string::npos);
        EXPECT_EQ(t.find("Schraube 1:  "), std::string::npos);
    }
}

// A packing under the cover plate (the record's signed side value: the right beam's when
// positive, the left beam's turned when negative) reduces the bolts' shear resistance by
// beta_p = 9 d / (8 d + 3 t_p) (EN 1993-1-8 3.6.1(12)): M16 with t_p = 8 > d/3 = 5.33:
// beta_p = 144 / 152 = 0.94737, F_v,Rd = 60.288 * 0.94737 = 57.115 kN for the 50 kN per bolt.
TEST(Flange_Splice, Packing_Reduces_The_Bolt_Shear_Of_Its_Beam)
{
    const struct {
        int side;
        double value, beta_p;
    } cases[] = {{1, 8, 144.0 / 152}, {1, -8, 1}, {0, -8, 144.0 / 152}, {0, 8, 1}, {1, 4, 1}};
    for (const auto& c : cases) {
        IPE_Splice p;
        p.j.geometry.splice_top.derived_values[0] = c.value;
        Splice_Part_Result& f = p.Side(0, c.side).Splice_Top_Flange;
        f.N_Part = 200e3;
        const double sigma[3] = {0, 200e3 / 1219.8, 0};
        ASSERT_EQ(Check_Flange_Splice(&p.j.geometry, sigma, &p.j.results[0], 1.0, 1.25, 1.25, c.side, 1, nullptr, 1, 0,
                                      0, 0),
                  0);
        EXPECT_NEAR(f.U_Bolt_Shear, 50.0 / (60.288 * c.beta_p), 1e-4) << c.side << " " << c.value;
    }
}

// With inner plates each bolt passes through the outer plate, the flange and one inner plate
// (double shear): the 8 mm inner plate bears least. alpha_b = 40/54 = 0.7407, k_1 = 2.5:
// F_b,Rd = 2.5 * 0.7407 * 360 * 16 * 8 / 1.25 = 68.27 kN (flange 10.7: 91.31 kN, outer 12: 102.4 kN).
TEST(Flange_Splice, Each_Inner_Plate_Bears_With_Its_Own_Thickness)
{
    IPE_Splice p;
    Splice_Plates_Record& s = p.j.geometry.splice_top;
    s.inner_present = 1;
    s.inner_plate = Make_Plate(8, 60, 300);
    Splice_Part_Result& f = p.Side(0, 1).Splice_Top_Flange;
    f.N_Part = 200e3;
    const double sigma[3] = {0, 200e3 / 1219.8, 0};
    ASSERT_EQ(Check_Flange_Splice(&p.j.geometry, sigma, &p.j.results[0], 1.0, 1.25, 1.25, 1, 1, nullptr, 1, 0, 0, 0), 0);
    EXPECT_NEAR(f.U_Bolt_Bearing, 50.0 / (2.5 * (40.0 / 54) * 360 * 16 * 8 / 1.25 * 0.001), 1e-3);
}

// Each part bears with its own end distance in the direction of its load (EN 1993-1-8 Table 3.4:
// e_1 to the end of the part that bears). The plate of length l reaches (l - g)/2 = 135 mm (l =
// 280) or 145 mm (l = 300) past the beam's cut end; with e_1 = 40 and p_1 = 60 the beam's end
// distance at the first row is e_11 = 135 - 40 - 60 = 35 or 45 mm, and w_1 = l - 2 e_1 - 2 p_1.
// 50 kN per bolt; k_1 = 2.5; F_b,Rd = 2.5 alpha_b 360*16*t/1.25:
// - tension, l = 280: the flange at the first row, alpha_b = 35/54: 79.89 kN (the plate's e_1 = 40
//   gave 91.31 kN there);
// - tension, l = 300: the flange at the first row 45/54: 102.72 kN; the plate (t = 12) at its last
//   row e_1: 40/54: 102.40 kN governs;
// - compression, l = 280: the flange bears away from its end, the plate toward the other beam
//   (min(p_1, w_1 = 80) = 60): inner bolts, alpha_b = 60/54 - 1/4: flange 106.14, plate 119.04 kN.
TEST(Flange_Splice, Each_Part_Bears_With_Its_Own_End_Distance)
{
    const struct {
        double l, N, F_b;
        int bolt;
    } cases[] = {{280, 200e3, 79.893, 1}, {300, 200e3, 102.40, 3}, {280, -200e3, 106.144, 1}};
    for (const auto& k : cases) {
        IPE_Splice p;
        Joint_Geometry_Record& g = p.j.geometry;
        Splice_Plates_Record& s = g.splice_top;
        s.outer_plate.L = k.l;
        ASSERT_EQ(Check_Splice_Plate_Widths(&s, &g.side[0].beam, &g.side[1].beam, 0, 0, g.splice_gap,
                                            SPLICE_TOP_FLANGE, nullptr, 0, 0, ""),
                  0);
        ASSERT_NEAR(s.layout_right.e11, (k.l - 10) / 2 - 100, 1e-9);
        ASSERT_NEAR(s.w1, k.l - 200, 1e-9);
        Splice_Part_Result& f = p.Side(0, 1).Splice_Top_Flange;
        f.N_Part = k.N;
        const double sigma[3] = {0, k.N / 1219.8, 0};
        Restart_OLI_Writer();
        List_Capture list;
        ASSERT_EQ(Check_Flange_Splice(&g, sigma, &p.j.results[0], 1.0, 1.25, 1.25, 1, 1, list.file, 1, 0, 0, 0), 0)
            << k.l << " " << k.N;
        EXPECT_NEAR(f.U_Bolt_Bearing, 50.0 / k.F_b, 1e-4) << k.l << " " << k.N;
        char line[120];
        std::snprintf(line, sizeof line, "F\xCE\\Ed\xCEr = T\xCE\\%d\xCEr = 50.00 kN  <  F\xCE\\b,Rd\xCEr = %.2lf kN", k.bolt, k.F_b);
        EXPECT_NE(list.Text().find(line), std::string::npos) << line << "\n" << list.Text();
    }
    // In detail the flange's bolts name the end distance they take.
    IPE_Splice p;
    Joint_Geometry_Record& g = p.j.geometry;
    g.splice_top.outer_plate.L = 280;
    Check_Splice_Plate_Widths(&g.splice_top, &g.side[0].beam, &g.side[1].beam, 0, 0, g.splice_gap, SPLICE_TOP_FLANGE,
                              nullptr, 0, 0, "");
    p.Side(0, 1).Splice_Top_Flange.N_Part = 200e3;
    const double sigma[3] = {0, 200e3 / 1219.8, 0};
    Restart_OLI_Writer();
    List_Capture detail;
    Check_Flange_Splice(&g, sigma, &p.j.results[0], 1.0, 1.25, 1.25, 1, 1, detail.file, 2, 0, 0, 0);
    EXPECT_NE(detail.Text().find("Schraube 1:  e\xCE\\11\xCEr = 35.0 mm,  F\xCE\\b,Rd\xCEr = 79.89 kN\n"), std::string::npos)
        << detail.Text();
    EXPECT_NE(detail.Text().find("Schraube 3:  e\xCE\\1\xCEr = 40.0 mm,  F\xCE\\b,Rd\xCEr = 102.40 kN\n"), std::string::npos);
}

// An inner plate's bolt next to the web has the plate's own edge e_22 = b_i - e_2 = 56 - 35 = 21 mm
// (k_1 = 2.8*21/18 - 1.7 = 1.5667, not 2.5 of e_2 = 35): the 8 mm inner plate at the last row
// with e_1 = 40: F_b,Rd = 1.5667*0.7407*360*16*8/1.25 = 42.78 kN for the 50 kN per bolt.
TEST(Flange_Splice, Inner_Plate_Bears_With_Its_Own_Edge_Distance)
{
    IPE_Splice p;
    Joint_Geometry_Record& g = p.j.geometry;
    Splice_Plates_Record& s = g.splice_top;
    s.inner_present = 1;
    s.inner_plate = Make_Plate(8, 56, 300);
    ASSERT_EQ(Check_Splice_Plate_Widths(&s, &g.side[0].beam, &g.side[1].beam, 0, 0, g.splice_gap, SPLICE_TOP_FLANGE,
                                        nullptr, 0, 0, ""),
              0);
    ASSERT_NEAR(s.layout_right.e22, 21, 1e-9);
    Splice_Part_Result& f = p.Side(0, 1).Splice_Top_Flange;
    f.N_Part = 200e3;
    const double sigma[3] = {0, 200e3 / 1219.8, 0};
    ASSERT_EQ(Check_Flange_Splice(&g, sigma, &p.j.results[0], 1.0, 1.25, 1.25, 1, 1, nullptr, 1, 0, 0, 0), 0);
    const double k_1 = 2.8 * 21 / 18 - 1.7;
    ASSERT_NEAR(k_1 * (40.0 / 54) * 360 * 16 * 8 / 1.25 * 0.001, 42.78, 0.005);
    EXPECT_NEAR(f.U_Bolt_Bearing, 50.0 / (k_1 * (40.0 / 54) * 360 * 16 * 8 / 1.25 * 0.001), 1e-4);
}

TEST(Flange_Splice, Tiny_Force_And_Missing_Plates_Are_Not_Checked)
{
    IPE_Splice p;
    const double sigma[3] = {0, -10, -10};
    Splice_Part_Result& f = p.Side(0, 1).Splice_Top_Flange;
    f.N_Part = 0.0005;
    EXPECT_EQ(Check_Flange_Splice(&p.j.geometry, sigma, &p.j.results[0], 1.0, 1.25, 1.25, 1, 1, nullptr, 1, 0, 0, 0), 0);
    EXPECT_EQ(f.U_Section, 0);
    // Bottom flange without plates in compression: only with contact transmission.
    Splice_Part_Result& b = p.Side(0, 1).Splice_Bottom_Flange;
    b.N_Part = -100e3;
    EXPECT_EQ(Check_Flange_Splice(&p.j.geometry, sigma, &p.j.results[0], 1.0, 1.25, 1.25, 1, 3, nullptr, 1, 0, 0, 0), 0);
    EXPECT_EQ(b.U_Section, 0);
    p.j.geometry.splice_contact = 1;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(Check_Flange_Splice(&p.j.geometry, sigma, &p.j.results[0], 1.0, 1.25, 1.25, 1, 3, list.file, 1, 0, 0, 0),
              0);
    EXPECT_NE(list.Text().find("Druckkraft\x81" "bertragung \x81" "ber Kontakt"), std::string::npos);
    EXPECT_NEAR(b.U_Section, 10.0 / 235, 1e-6);
    EXPECT_EQ(b.U_Bolt_Shear, 0);
}

// A compressed bottom flange without cover plates, its compression carried by contact: the
// heading, the flange force (the force the contact carries, as every checked flange states it),
// the contact line and the stress proof of the flange (sigma_x = 10 N/mm2 of the net section
// against 235: U = 0.043); no plate, no bolt.
TEST(Flange_Splice, Contact_Only_States_Its_Force_And_Proves_The_Flange)
{
    IPE_Splice p;
    p.j.geometry.splice_contact = 1;
    const double sigma[3] = {0, -10, -10};
    Splice_Part_Result& b = p.Side(0, 1).Splice_Bottom_Flange;
    b.N_Part = -100e3;
    Restart_OLI_Writer();
    List_Capture list;
    ASSERT_EQ(Check_Flange_Splice(&p.j.geometry, sigma, &p.j.results[0], 1.0, 1.25, 1.25, 1, 3, list.file, 1, 0, 0, 0), 0);
    const std::string text = list.Text();
    const size_t heading = text.find("Untergurt");
    const size_t force = text.find("Schnittgr\x94\xE1" "en im Flansch: N = N\xCE\\fu\xCEr = -100.00 kN\n");
    const size_t contact = text.find("Druckkraft\x81" "bertragung \x81" "ber Kontakt\n");
    const size_t proof = text.find("Nachweis: ");
    ASSERT_NE(heading, std::string::npos) << text;
    ASSERT_NE(force, std::string::npos) << text;
    ASSERT_NE(contact, std::string::npos) << text;
    ASSERT_NE(proof, std::string::npos) << text;
    EXPECT_LT(heading, force);
    EXPECT_LT(force, contact);
    EXPECT_LT(contact, proof);
    EXPECT_EQ(text.find("Lasche"), std::string::npos) << text;
    EXPECT_EQ(text.find("Schrauben"), std::string::npos) << text;
    EXPECT_NEAR(b.U_Section, 10.0 / 235, 1e-6);
}

TEST(Flange_Splice, More_Than_100_Bolts_Is_A_Data_Error)
{
    IPE_Splice p;
    p.j.geometry.splice_top.layout_right.rows = 51;
    Splice_Part_Result& f = p.Side(0, 1).Splice_Top_Flange;
    f.N_Part = 100e3;
    const double sigma[3] = {0, 50, 0};
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(Check_Flange_Splice(&p.j.geometry, sigma, &p.j.results[0], 1.0, 1.25, 1.25, 1, 1, list.file, 1, 0, 0, 0),
              1);
    EXPECT_NE(list.Text().find("Fehler beim Datencheck"), std::string::npos);
}

// With the sketch switch the outer plate, the bolt shear and the bearing of each plate draw their
// component sketches (one graphic block each, at one scale); without it none.
TEST(Flange_Splice, Sketch_Switch_Draws_The_Component_Sketches)
{
    for (int sketches : {0, 1}) {
        IPE_Splice p;
        p.Side(0, 1).Splice_Top_Flange.N_Part = 200e3;
        const double sigma[3] = {0, 200e3 / 1219.8, 0};
        Restart_OLI_Writer();
        List_Capture list;
        EXPECT_EQ(Check_Flange_Splice(&p.j.geometry, sigma, &p.j.results[0], 1.0, 1.25, 1.25, 1, 1, list.file, 2,
                                      sketches, 0, 0),
                  0);
        const std::string text = list.Text();
        const size_t blocks = Count_Graphic_Blocks(text);
        // Outer plate, shear, bearing on the plate and on the flange (no inner plates here).
        EXPECT_EQ(blocks, sketches ? 4u : 0u) << text;
        EXPECT_NEAR(p.Side(0, 1).Splice_Top_Flange.U_Bolt_Shear, 50.0 / 60.288, 1e-4);
    }
}

} // namespace

// 0.9 A_net f_u/gamma_M2 a few newtons below A_f f_y/gamma_M0: the holes are deducted, and the two
// figures, alike at two decimals, take a third to show the net section below the gross one.
TEST(Flange_Splice, Net_Section_Just_Below_The_Gross_Section_Parts_Its_Figures)
{
    IPE_Splice p;
    p.Side(0, 1).Splice_Top_Flange.N_Part = 200e3;
    const double sigma[3] = {0, 200e3 / 1219.8, 0};
    // gamma_M0 = 1.01: N_pl = 150 * 10.7 * 235 / 1.01 = 373.4406 kN; gamma_M2 chosen so that
    // N_u = 0.9 * 1219.8 * 360 / gamma_M2 = 373.438 kN, 2.6 N below it.
    const double gamma_M2 = 0.9 * 1219.8 * 360 / 373438.0;
    Restart_OLI_Writer();
    List_Capture list;
    Check_Flange_Splice(&p.j.geometry, sigma, &p.j.results[0], 1.01, gamma_M2, 1.25, 1, 1, list.file, 2, 0, 0, 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find(" = 373.438 kN  <  A\xCE\\f\xCEr"), std::string::npos) << text;
    EXPECT_NE(text.find(" = 373.441 kN,  A\xCE\\f,net\xCEr = 12.20 cm"), std::string::npos) << text;
    EXPECT_NE(text.find("Lochabzug ber\x81" "cksichtigen"), std::string::npos) << text;
}
