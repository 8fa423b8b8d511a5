// Tests of the web splice: pure shear on an IPE 300 web splice (two rows of two M16 8.8 bolts,
// double shear) against a hand calculation of the eccentric bolt group, the bolt shear and the
// shear at the centre of the pattern; the shear force printed in kN.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "joint/splice_checks.h"
#include "proof/web_splice.h"
#include "proof_fixtures.h"
#include "section_fixtures.h"
#include "support/oli_capture.h"
#include "text/cp850.h"

namespace {

struct Web_Joint : Proof_Joint {
    Web_Joint()
    {
        Joint_Geometry_Record& g = j.geometry;
        g.config = JOINT_BEAM_SPLICE;
        Set_IPE_300(&g.side[0].beam);
        Set_IPE_300(&g.side[1].beam);
        Splice_Plates_Record& s = g.splice_web;
        s.outer_present = 1;
        s.outer_plate = Make_Plate(8, 200, 300);
        s.w1 = 90;
        for (Splice_Bolt_Layout_Record* L : {&s.layout_left, &s.layout_right}) {
            L->bolt = Make_M16_8_8();
            L->rows = 2;
            L->columns = 2;
            L->thread_in_shear_plane = 1;
            L->e1 = 40;
            L->p1 = 60;
            L->e2 = 70;
            L->p2 = 60;
        }
        g.splice_gap = 10;
    }
    // The web splice of beam `side` of the case without net-section stresses (gamma_M0 = 1,
    // gamma_M2 = gamma_M3 = 1.25).
    int Run(int side, FILE* list = nullptr, int detail = 0, int intermediate = 0, int sketches = 0)
    {
        const double sigma[3] = {0, 0, 0};
        return Check_Web_Splice(&j.geometry, sigma, &j.results[0], 1.0, 1.25, 1.25, side, list, detail, intermediate,
                                sketches);
    }
};

TEST(Web_Splice, Pure_Shear_By_Hand)
{
    Web_Joint w;
    Splice_Part_Result& r = w.Side(0, 1).Splice_Web;
    r.V_Part = 100e3;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(w.Run(1, list.file, 1, 1), 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find(" V = V\xCE\\z,w\xCEr = 100.00 kN\n"), std::string::npos);
    // Pure shear: no stress check of the beam web.
    EXPECT_EQ(r.U_Section, 0);
    // Bolts of the right beam at y = -45, -105 and z = 70, 130; load at (0, 100): e = 75 mm,
    // M' = -7.5 kNm, I_p' = 4 (30^2 + 30^2) = 7200 mm^2. Inner bolts: T_z = -25 - 31.25,
    // T_y = -31.25 kN, T = 64.35 kN; outer bolts 31.87 kN.
    const double T_inner = std::hypot(56.25, 31.25), T_outer = std::hypot(6.25, 31.25);
    // Double shear, thread in the shear plane: 2 * 0.6 * 800 * 157 / 1.25 = 120.58 kN.
    const double U_bolt = T_inner / 120.576;
    // Centre shear (sum T / 2 = 96.2 kN) against the web 200 * 7.1 * 235 / sqrt 3 = 192.7 kN.
    const double U_centre = (T_inner + T_outer) / (200 * 7.1 * 235 / std::sqrt(3.0) * 0.001);
    EXPECT_NEAR(U_centre, 0.4994, 1e-3);
    EXPECT_NEAR(r.U_Bolt_Shear, std::max(U_bolt, U_centre), 1e-3);
    EXPECT_NEAR(r.U_Bolt_Shear, 0.5337, 1e-3);
    EXPECT_GT(r.U_Bolt_Bearing, 0);
    EXPECT_GT(r.U_Outer_Plate, 0);
}

// What the list shows of the web splice by detail: a moment with shear (M/N unbounded: bending)
// names its kind, both stresses with their limits (sigma_Rd = 235, tau_Rd = 235 / sqrt 3 =
// 135.68 N/mm²), the plates' forces, every bolt's forces and bearing by direction in detail (2),
// the governing bolt alone at the standard level (1). Tension with shear checks the plates and
// the web as plates: the plates' net width 200 - 2 * 18 = 164 mm, one "Nachweis" line and its
// continuation.
TEST(Web_Splice, List_By_Detail)
{
    auto run = [](double N, double M, int detail) {
        Web_Joint w;
        Splice_Part_Result& r = w.Side(0, 1).Splice_Web;
        r.N_Part = N;
        r.M_Part = M;
        r.V_Part = 100e3;
        Restart_OLI_Writer();
        List_Capture list;
        EXPECT_EQ(w.Run(1, list.file, detail, 1), 0);
        return Convert_CP850_To_UTF8(list.Text());
    };
    auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    const std::string bending = run(0, 20e6, 2);
    for (const char* line : {"╬_Biegung und Schub\n", "maximale Normal-, Schubspannung:  ╠╬\\x╬r = ",
                             ",  Í = |V|/A╬\\vz╬r = ",
                             "zulässige Normal-, Vergleichs-, Schubspannung: ╠╬\\Rd╬r = 235.00 N/mm², Í╬\\Rd╬r = 135.68 N/mm²\n",
                             "Schnittgrößen: N = 0.00 kN,  M = 20.00 kNm,  V = 100.00 kN\n", "╬_Punktequerschnitt\n",
                             "Punkt 4: ", "Schraube 4:  horizontal: ╬tF╬\\Ed╬r = |T╬\\y,4╬r| = ",
                             "vertikal: ╬tF╬\\Ed╬r = |T╬\\z,4╬r| = ",
                             "╬Splastischer Nachweis bezogen auf die Laschenbreite h = 200.0 mm\n", "Steg: ╬t",
                             "je Lasche: ╬t"})
        EXPECT_NE(bending.find(line), std::string::npos) << line << "\n" << bending;
    EXPECT_EQ(count(bending, "horizontal: "), 4);
    const std::string standard = run(0, 20e6, 1);
    EXPECT_EQ(count(standard, "horizontal: "), 1);
    EXPECT_EQ(standard.find("zulässige"), std::string::npos);
    const std::string tension = run(50e3, 0, 2);
    for (const char* line : {"╬_Zug und Schub\n", "Nettoquerschnitt b╬\\net╬r = b - úb = 164.0 mm",
                             "╬_Zug (Brutto) und Schub\n", "Nachweis: ╬tF╬\\Ed╬r = 50.00 kN", "          ╬tV╬\\Ed╬r = 100.00 kN"})
        EXPECT_NE(tension.find(line), std::string::npos) << line << "\n" << tension;
}

// The web bears with its own end distance where the bolts press it toward its cut end (EN 1993-1-8
// Table 3.4: e_1 to the end of the part that bears). Plates 260 mm long over a 10 mm gap, e_1 = 40,
// p_1 = 60: e_11 = 125 - 40 - 60 = 25 mm. N = 100 kN at the centre of the pattern: T_y = 25 kN on
// each of the four bolts. The 7.1 mm web governs (plates 2 x 8 mm); k_1 = 2.5 (e_2 = 70, p_2 = 60):
// - tension, first row: alpha_b = 25/54, F_b,Rd = 2.5*0.4630*360*16*7.1/1.25 = 37.87 kN, U = 0.660
//   (the pitch p_1 taken there before gave 70.43 kN);
// - compression: the web bears away from its end, every bolt inner, alpha_b = 60/54 - 1/4 = 0.8611:
//   70.43 kN, U = 0.355.
TEST(Web_Splice, Web_Bears_With_Its_Own_End_Distance)
{
    const struct {
        double N, F_b;
    } cases[] = {{100e3, 37.867}, {-100e3, 70.432}};
    for (const auto& k : cases) {
        Web_Joint w;
        Joint_Geometry_Record& g = w.j.geometry;
        g.splice_web.outer_plate.L = 260;
        ASSERT_EQ(Check_Splice_Plate_Widths(&g.splice_web, &g.side[0].beam, &g.side[1].beam, 0, 0, g.splice_gap,
                                            SPLICE_WEB, nullptr, 0, 0, ""),
                  0);
        ASSERT_NEAR(g.splice_web.layout_right.e11, 25, 1e-9);
        Splice_Part_Result& r = w.Side(0, 1).Splice_Web;
        r.N_Part = k.N;
        Restart_OLI_Writer();
        List_Capture list;
        ASSERT_EQ(w.Run(1, list.file, 2, 1), 0);
        EXPECT_NEAR(r.U_Bolt_Bearing, 25.0 / k.F_b, 1e-4) << k.N;
        const std::string text = Convert_CP850_To_UTF8(list.Text());
        const bool end = k.N > 0;
        EXPECT_EQ(text.find("horizontal: ╬tF╬\\Ed╬r = |T╬\\y,1╬r| = 25.00 kN  <  F╬\\b,Rd╬r = 37.87 kN (e╬\\11╬r = 25.0 mm)  ê  U = 0.660") !=
                      std::string::npos,
                  end)
            << text;
    }
}

TEST(Web_Splice, Left_Beam_Mirrors_The_Bolts)
{
    Web_Joint w;
    w.Side(0, 0).Splice_Web.V_Part = 100e3;
    w.Side(0, 1).Splice_Web.V_Part = 100e3;
    EXPECT_EQ(w.Run(0), 0);
    EXPECT_EQ(w.Run(1), 0);
    EXPECT_NEAR(w.Side(0, 0).Splice_Web.U_Bolt_Shear, w.Side(0, 1).Splice_Web.U_Bolt_Shear, 1e-9);
    EXPECT_NEAR(w.Side(0, 0).Splice_Web.U_Bolt_Bearing, w.Side(0, 1).Splice_Web.U_Bolt_Bearing, 1e-9);
}

// With the sketch switch the web plates (shear), the bolt shear and the bearing on the web and on
// the plates draw their component sketches; without it none, and the results do not change.
TEST(Web_Splice, Sketch_Switch_Draws_The_Component_Sketches)
{
    double U[2] = {0, 0};
    for (int sketches : {0, 1}) {
        Web_Joint w;
        Splice_Part_Result& r = w.Side(0, 1).Splice_Web;
        r.V_Part = 100e3;
        Restart_OLI_Writer();
        List_Capture list;
        EXPECT_EQ(w.Run(1, list.file, 1, 0, sketches), 0);
        const std::string text = list.Text();
        const size_t blocks = Count_Graphic_Blocks(text);
        if (sketches)
            EXPECT_GE(blocks, 4u) << text;
        else
            EXPECT_EQ(blocks, 0u) << text;
        U[sketches] = r.U_Bolt_Shear;
    }
    EXPECT_GT(U[0], 0.0);
    EXPECT_DOUBLE_EQ(U[0], U[1]);
}

} // namespace
