// Tests of the cover-plate splice check: the elastic split of the beam forces over flanges and
// web, the one-beam mode for equal and opposite signs of M V (a beam is always checked), the
// splice without plates, the bolt and hole limits, and a complete IPE 300 splice.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof/splice_check.h"
#include "proof/splice_table.h"
#include "proof_fixtures.h"
#include "section_fixtures.h"
#include "support/oli_capture.h"

namespace {

TEST(Splice_Check, Load_Distribution_Of_An_IPE_300)
{
    Profile_Record p;
    Set_IPE_300(&p);
    double N_fo, N_fu, N_w, M_w, V_w;
    ASSERT_EQ(Calc_Splice_Load_Distribution(&p, 1, 1, 1, 0, 100e6, 50e3, &N_fo, &N_fu, &N_w, &M_w, &V_w), 0);
    // Line section: flanges 150 x 10.7 at +-144.65 mm (each with its own 150 * 10.7^3 / 12), web
    // 278.6 x 7.1 about the centroid.
    const double A_f = 1605, e = 144.65, h_w = 278.6, I_f = 150 * 10.7 * 10.7 * 10.7 / 12;
    const double I_w = 7.1 * h_w * h_w * h_w / 12;
    const double I = 2 * (A_f * e * e + I_f) + I_w;
    EXPECT_NEAR(N_fo, -A_f * 100e6 * e / I, 1e-6);
    EXPECT_NEAR(N_fu, A_f * 100e6 * e / I, 1e-6);
    EXPECT_NEAR(N_w, 0, 1e-6);
    EXPECT_NEAR(M_w, 100e6 * I_w / I, 1);
    EXPECT_NEAR(V_w, 50e3, 1e-9);
    // Without the web the flanges carry everything and the shear has no carrier.
    EXPECT_EQ(Calc_Splice_Load_Distribution(&p, 1, 0, 1, 0, 100e6, 0, &N_fo, &N_fu, &N_w, &M_w, &V_w), 0);
    EXPECT_NEAR(N_fu, A_f * 100e6 * e / (2 * (A_f * e * e + I_f)), 1e-6);
    EXPECT_EQ(Calc_Splice_Load_Distribution(&p, 1, 0, 1, 0, 0, 10e3, &N_fo, &N_fu, &N_w, &M_w, &V_w), 1);
    EXPECT_EQ(Calc_Splice_Load_Distribution(&p, 0, 0, 0, 10e3, 0, 0, &N_fo, &N_fu, &N_w, &M_w, &V_w), 1);
}

void Set_Plates(Splice_Plates_Record* s, Plate_Record outer, int rows, int columns, double e2, double p2)
{
    Set_Splice_Bolt_Layouts(s, rows, columns, e2, p2, 1);
    s->outer_plate = outer;
    s->w1 = 90;
}

// IPE 300 splice: flange plates 12 x 150, web plates 8 x 200, M16 8.8.
struct IPE_Splice : Proof_Joint {
    IPE_Splice()
    {
        Joint_Geometry_Record& g = j.geometry;
        g.config = JOINT_BEAM_SPLICE;
        g.sides = JOINT_SIDES_BOTH;
        g.side[0].joint_type = g.side[1].joint_type = JOINT_COVER_PLATES;
        Set_IPE_300(&g.side[0].beam);
        Set_IPE_300(&g.side[1].beam);
        Set_Plates(&g.splice_top, Make_Plate(12, 150, 300), 2, 1, 35, 70);
        Set_Plates(&g.splice_bottom, Make_Plate(12, 150, 300), 2, 1, 35, 70);
        Set_Plates(&g.splice_web, Make_Plate(8, 200, 300), 2, 2, 70, 60);
        g.splice_gap = 10;
        j.gamma_m.Gamma_M0 = 1.0;
        j.gamma_m.Gamma_M2 = 1.25;
        j.gamma_m.Gamma_M3 = 1.25;
        j.print_control.result_mode = 1;
        // One case with forces; the section check at the cut as this program always asks it.
        j.nonzero_case_count = 1;
        j.section_proofs = 1;
    }
    // Forces of the right beam sit in record 0, of the left beam in record 1.
    void Load(int record, double N, double M, double V)
    {
        Side(0, record).N_d = N;
        Side(0, record).M_d = M;
        Side(0, record).V_d = V;
    }
    int Run(FILE* list = nullptr) { return Check_Splice_Plates(&j, 0, &j.results[0], list, 0); }
};

struct One_Beam_Case {
    double MV_right, MV_left;   // signs of M V of the right and the left beam
    bool right, left;           // which beam is checked
};

class Splice_One_Beam : public ::testing::TestWithParam<One_Beam_Case> {};

TEST_P(Splice_One_Beam, A_Beam_Is_Always_Checked)
{
    const One_Beam_Case c = GetParam();
    IPE_Splice s;
    ASSERT_EQ(Is_Splice_Symmetric(&s.j.geometry), 1);
    s.Load(0, 0, 20e6, 20e3 * c.MV_right);
    s.Load(1, 0, 20e6, 20e3 * c.MV_left);
    EXPECT_EQ(s.Run(), 0);
    EXPECT_EQ(s.Side(0, 1).U_Splice_Plates > 0, c.right);
    EXPECT_EQ(s.Side(0, 0).U_Splice_Plates > 0, c.left);
}

// Equal positive signs: the left beam only; equal negative: the right only; right positive and
// left negative used to check neither beam: now the left one.
INSTANTIATE_TEST_SUITE_P(Signs, Splice_One_Beam,
                         ::testing::Values(One_Beam_Case{1, 1, false, true}, One_Beam_Case{-1, -1, true, false},
                                           One_Beam_Case{1, -1, false, true}, One_Beam_Case{-1, 1, true, true}));

TEST(Splice_Check, Without_Plates_Nothing_Is_Checked)
{
    IPE_Splice s;
    s.j.geometry.splice_top.outer_present = s.j.geometry.splice_web.outer_present =
        s.j.geometry.splice_bottom.outer_present = 0;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(s.Run(list.file), 1);
    EXPECT_NE(list.Text().find("keine Laschen vorhanden"), std::string::npos);
}

TEST(Splice_Check, Layouts_Beyond_The_Limits_Are_Data_Errors)
{
    IPE_Splice s;
    EXPECT_EQ(Check_Splice_Bolt_Counts(&s.j.geometry, nullptr), 0);
    s.j.geometry.splice_top.layout_left.rows = 26;
    s.j.geometry.splice_top.layout_left.columns = 2;   // 2 * 26 * 2 = 104 bolts
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(s.Run(list.file), 1);
    EXPECT_NE(list.Text().find("Fehler beim Datencheck"), std::string::npos);
    IPE_Splice t;
    t.j.geometry.splice_web.layout_right.columns = 22;
    EXPECT_EQ(Check_Splice_Bolt_Counts(&t.j.geometry, nullptr), 1);
}

TEST(Splice_Check, IPE_300_Splice_Under_Bending_And_Shear)
{
    IPE_Splice s;
    s.j.geometry.splice_offset = 0.5;   // both beams
    // The check uses M_s = -M: M = -50 kNm gives tension at the bottom.
    s.Load(0, 0, -50e6, 60e3);
    s.Load(1, 0, -50e6, 60e3);
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(s.Run(list.file), 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find("Das Versatzmoment"), std::string::npos);
    for (int b = 0; b < 2; b++) {
        const Joint_Side_Result_Record& r = s.Side(0, b);
        EXPECT_GT(r.Splice_Top_Flange.U_Bolt_Shear, 0) << b;
        EXPECT_GT(r.Splice_Web.U_Bolt_Shear, 0) << b;
        EXPECT_GT(r.U_Splice_Plates, 0) << b;
        EXPECT_GE(s.j.results[0].U_Joint, r.U_Splice_Plates);
    }
    // Flange force M / (h - t_f) shares: N_fu = 50 kNm * A_f e / I; its bolts 4 in single shear.
    const double A_f = 1605, e = 144.65, h_w = 278.6;
    const double I = 2 * (A_f * e * e + 150 * 10.7 * 10.7 * 10.7 / 12) + 7.1 * h_w * h_w * h_w / 12;
    const double N_fu = A_f * 50e6 * e / I;
    // The line section of the load distribution is listed with its lines.
    EXPECT_NE(text.find("Querschnittslinien:"), std::string::npos);
    EXPECT_NEAR(s.Side(0, 1).Splice_Bottom_Flange.N_Part, N_fu, 1);
    EXPECT_NEAR(s.Side(0, 1).Splice_Bottom_Flange.U_Bolt_Shear, N_fu / 4 / 60288, 1e-3);
}

// A flat-bar beam (200 x 20, web plates 8 x 200 centred e_wp = 30 mm below its centroid) puts
// all its forces on the web plates, the moment shifted to their centre: the records' N = -100 kN
// and M = -10 kNm are N_s = 100 kN and M_s = 10 kNm in the check, M_y,w = 10 + 100 * 0.030 =
// 13 kNm, which the list states for the beam.
TEST(Splice_Check, Flat_Bar_Beam_Shifts_The_Moment_To_The_Plates)
{
    IPE_Splice s;
    Joint_Geometry_Record& g = s.j.geometry;
    for (Joint_Side_Record& side : g.side) {
        Plate_Record bar = Make_Plate(20, 200, 1000);
        Set_Profile_From_Plate(&bar, &side.beam);
    }
    g.splice_top.outer_present = g.splice_bottom.outer_present = 0;
    g.web_splice_position = 30;
    s.Load(0, -100e3, -10e6, 0);
    s.Load(1, -100e3, -10e6, 0);
    Restart_OLI_Writer();
    List_Capture list;
    s.Run(list.file);
    const Splice_Part_Result& w = s.Side(0, 1).Splice_Web;
    EXPECT_NEAR(w.N_Part, 100e3, 1e-6);
    EXPECT_NEAR(w.M_Part, 10e6 + 100e3 * 30, 1e-3);
    EXPECT_NE(list.Text().find("Tr\x84ger: N\xCE\\w\xCEr = 100.00 kN, M\xCE\\y,w\xCEr = 13.00 kNm\n"), std::string::npos)
        << list.Text();
}

// The section check at the cut follows its option: switched off, the beams' sections at the cut
// are not checked (no such section in the list) and only the plates count.
TEST(Splice_Check, Section_At_The_Cut_Follows_Its_Option)
{
    for (int option : {1, 0}) {
        IPE_Splice s;
        s.j.section_proofs = option;
        s.Load(0, 0, -50e6, 60e3);
        s.Load(1, 0, -50e6, 60e3);
        Restart_OLI_Writer();
        List_Capture list;
        s.Run(list.file);
        EXPECT_EQ(list.Text().find("Querschnittstragf\x84higkeit im Anschnitt") != std::string::npos, option == 1)
            << option;
        EXPECT_GT(s.Side(0, 1).U_Splice_Plates, 0) << option;
    }
}

} // namespace
