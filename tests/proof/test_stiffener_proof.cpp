// Tests of the stiffener proof: which stiffeners take part (plate thickness, force), the flange
// forces over the lever arm, a compression stiffener under tension, the intermediate stiffener
// at the lever-arm point and with no distance to share by, the triangular rib's 20 % and the
// failure passed into the side and case utilisations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "method/joint_resistance.h"
#include "method/rib_proof.h"
#include "proof/stiffener_proof.h"
#include "proof_fixtures.h"
#include "section_fixtures.h"
#include "support/oli_capture.h"
#include "text/cp850.h"

namespace {

// IPE 300 welded to a welded I 400 column with transverse stiffeners 10 mm (5 mm welds).
struct Stiffener_Joint : Proof_Joint {
    Stiffener_Joint(double t_stiffener = 10)
    {
        Joint_Geometry_Record& g = j.geometry;
        g.config = JOINT_BEAM_TO_COLUMN;
        g.sides = JOINT_SIDE_RIGHT;
        Set_Welded_I_400(&g.column.profile);
        g.column.stiffeners = 1;
        g.column.stiffener_plate = Make_Plate(t_stiffener, 0, 0);
        g.column.stiffener_weld_flange = g.column.stiffener_weld_web = 5;
        g.side[0].joint_type = JOINT_WELDED;
        Set_IPE_300(&g.side[0].beam);
        j.gamma_m.Gamma_M0 = 1.0;
        j.gamma_m.Gamma_M2 = 1.25;
        j.simplified_weld_method = 1;
        Set_IPE_300(&R().beam_data.joint_section);
        Set_IPE_300(&R().beam_data.beam);
    }
    Joint_Side_Result_Record& R() { return Side(0, 0); }
    int Run(FILE* list = nullptr, int detail = 1) { return Check_Joint_Stiffeners(&j, 0, &j.results[0], 0, list, detail); }
};

// Lever arm of the welded IPE 300: z = 300 - 10.7 = 289.3 mm.
constexpr double Z_B = 289.3;

TEST(Stiffener_Proof, Side_Without_Stiffeners_Or_Rib_Writes_Nothing)
{
    Stiffener_Joint s;
    s.j.geometry.column.stiffeners = 0;
    s.R().M_d = 100e6;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(s.Run(list.file), 0);
    EXPECT_EQ(list.Text(), "");
    EXPECT_EQ(s.R().U_Stiffeners, 0);
}

TEST(Stiffener_Proof, Flange_Forces_Over_The_Lever_Arm)
{
    Stiffener_Joint s;
    s.R().M_d = 100e6;
    s.R().N_d = 50e3;
    Stiffener_Forces_Record f;
    Calc_Stiffener_Forces(&s.j, 0, &s.R(), 0, &f, nullptr, 0);
    // z_bu = z_bo = 144.65 mm: N_R,t = (M - N z_bu)/z, N_R,c = (N z_bo + M)/z.
    EXPECT_NEAR(f.N_R_t, (100e6 - 50e3 * 144.65) / Z_B, 0.01);
    EXPECT_NEAR(f.N_R_c, (100e6 + 50e3 * 144.65) / Z_B, 0.01);
}

struct Thickness_Case {
    double t;
    bool checked;
};

class Stiffener_Thickness : public ::testing::TestWithParam<Thickness_Case> {};

TEST_P(Stiffener_Thickness, Placeholder_Plates_Are_Not_Checked)
{
    Stiffener_Joint s(GetParam().t);
    s.R().M_d = 100e6;
    Restart_OLI_Writer();
    List_Capture list;
    s.Run(list.file, 2);
    const std::string text = list.Text();
    EXPECT_EQ(text.find("Drucksteife (unten)") != std::string::npos, GetParam().checked);
    EXPECT_EQ(s.R().U_Stiffeners != 0, GetParam().checked);
}

INSTANTIATE_TEST_SUITE_P(Plates, Stiffener_Thickness,
                         ::testing::Values(Thickness_Case{2, false}, Thickness_Case{3, true},
                                           Thickness_Case{10, true}));

TEST(Stiffener_Proof, Compression_Stiffener_Under_Tension_Is_A_Tension_Stiffener)
{
    Stiffener_Joint s;
    // M_d = -20 kN * z: N_R,c = -20 kN (and N_R,t = -20 kN, checked in compression).
    s.R().M_d = -20e3 * Z_B;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(s.Run(list.file, 1), 0);
    EXPECT_NE(list.Text().find("Nachweis als Zugsteife mit F\xCE\\t,Ed\xCEr = 20.00 kN"), std::string::npos);
    // By hand for the tension stiffener, F = 10 kN per rib: b_R = 96, r_R = 2.1213*5, b_1 = 85.39,
    // e_F = 53.30, e_H = l_R = 376 (three-sided), H = 1.418 kN; section (F^2+3H^2)^1/2 / (b_1 t f_y)
    // = 10.297/200.67 = 0.051; flange weld (F^2+H^2)^1/2/(2 b_1) = 59.1 N/mm over
    // f_vw,d a = 360/(sqrt3 0.8 1.25) * 5 = 1039 N/mm = 0.0569.
    double U_tension = 0;
    Check_Rib_Connection(&s.j.geometry.column.profile, RIB_TENSION, 0, 20e3, 2, &s.j.geometry.column.stiffener_plate,
                         0, 5, 5, 0, 1.0, 1.25, &U_tension, nullptr, nullptr, 0);
    EXPECT_NEAR(U_tension, 0.0569, 0.0005);
    double U_compression = 0;
    Check_Rib_Connection(&s.j.geometry.column.profile, RIB_COMPRESSION, 0, 20e3, 2,
                         &s.j.geometry.column.stiffener_plate, 0, 5, 5, 0, 1.0, 1.25, &U_compression, nullptr,
                         nullptr, 0);
    EXPECT_NEAR(s.R().U_Stiffeners, std::max(U_tension, U_compression), 1e-9);
    EXPECT_NEAR(s.j.results[0].U_Joint, s.R().U_Stiffeners, 1e-9);
}

// Beside the ribs of a rolled column the flange force's share over the root radii goes straight into
// the column web: HEB 200 (b_f = 200, r = 18, t_w = 9) under F_c,Ed = F_t,Ed = M_d / z_b = 100 kN,
// F_Ed - 2 F = F (2 r + t_w) / b_f = 100 * 45 / 200 = 22.50 kN. Its line says where it goes: into
// the web whose transverse compression (component 2) or tension (component 3) the joint's
// resistance took, where the case computed that component; otherwise that it is not checked apart.
// The section cites the clauses of the model when the print control asks for them.
struct Web_Share_Case {
    int components;
    int rules;
    const char *compression, *tension;
};

class Stiffener_Web_Share : public ::testing::TestWithParam<Web_Share_Case> {};

TEST_P(Stiffener_Web_Share, Says_Where_The_Share_Beside_The_Ribs_Goes)
{
    const Web_Share_Case& w = GetParam();
    Stiffener_Joint s;
    Set_HEB_200(&s.j.geometry.column.profile);
    s.j.print_control.rules = w.rules;
    s.R().M_d = 100e3 * Z_B;
    s.R().component_flags = w.components;
    Restart_OLI_Writer();
    List_Capture list;
    s.Run(list.file, 1);
    const std::string text = Convert_CP850_To_UTF8(list.Text());
    EXPECT_NE(text.find(std::string("Steglastanteil F╬\\c,Ed╬r - 2╬/.╬rF = 22.50 kN: ") + w.compression + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string("Steglastanteil F╬\\t,Ed╬r - 2╬/.╬rF = 22.50 kN: ") + w.tension + "\n"),
              std::string::npos)
        << text;
    const std::string clause = "(Steifen als Rippen: DIN EN 1993-1-8, 6.2.7 (Flanschkräfte); DIN EN 1993-1-5, 9.4(1) "
                               "(Querschnitt am belasteten Ende mit Eckausschnitt); DIN EN 1993-1-1, 6.2.1(5), 6.2.3 bis "
                               "6.2.6, c/t: Tabelle 5.2; Schweißnähte: DIN EN 1993-1-8, 4.5.3)\n";
    EXPECT_EQ(text.find(clause) != std::string::npos, w.rules != 0) << text;
    EXPECT_NEAR(100.0 * (2 * 18 + 9) / 200, 22.5, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Components, Stiffener_Web_Share,
    ::testing::Values(
        Web_Share_Case{GK_Bit(2) | GK_Bit(3), 1,
                       "vom Stützensteg getragen, in der Anschlusstragfähigkeit mit Gk 2 nachgewiesen (F╬\\c,w,Rd╬r für die "
                       "ganze Flanschkraft, EC 3-1-8, 6.2.6.2)",
                       "vom Stützensteg getragen, in der Anschlusstragfähigkeit mit Gk 3 nachgewiesen (F╬\\t,wc,Rd╬r, EC 3-1-8, "
                       "6.2.6.3)"},
        Web_Share_Case{0, 0, "vom Stützensteg getragen (nicht gesondert nachgewiesen)",
                       "vom Stützensteg getragen (nicht gesondert nachgewiesen)"}));

TEST(Stiffener_Proof, Intermediate_Stiffener_At_The_Lever_Arm_Takes_The_Tension)
{
    Stiffener_Joint s;
    s.R().M_d = 100e6;
    s.j.geometry.column.stiffener_spacing = 400;
    s.j.geometry.side[0].intermediate_stiffener_count = 1;
    s.j.geometry.side[0].intermediate_stiffener_position = Z_B + 5;   // within t_st = 10 mm
    Stiffener_Forces_Record f;
    Calc_Stiffener_Forces(&s.j, 0, &s.R(), 0, &f, nullptr, 0);
    EXPECT_NEAR(f.N_R_z, 100e6 / Z_B, 0.01);
    EXPECT_EQ(f.N_R_t, 0);
    // Far below the lever arm point: N_R,z = (d_st - z) N_R,t / d_st,z.
    s.j.geometry.side[0].intermediate_stiffener_position = 200;
    Calc_Stiffener_Forces(&s.j, 0, &s.R(), 0, &f, nullptr, 0);
    const double N_t = 100e6 / Z_B;
    EXPECT_NEAR(f.N_R_z, (400 - Z_B) * N_t / 200, 0.01);
    EXPECT_NEAR(f.N_R_t, N_t - (400 - Z_B) * N_t / 200, 0.01);
}

TEST(Stiffener_Proof, Intermediate_Stiffener_Without_Distance_Fails_Without_Dividing)
{
    Stiffener_Joint s;
    s.R().M_d = 100e6;
    s.j.geometry.column.stiffener_spacing = 400;
    s.j.geometry.side[0].intermediate_stiffener_count = 1;
    s.j.geometry.side[0].intermediate_stiffener_position = 0;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(s.Run(list.file, 2), 1);
    EXPECT_NE(list.Text().find("nicht ermittelbar"), std::string::npos);
    EXPECT_EQ(s.R().U_Stiffeners, -1.0);
    EXPECT_EQ(s.R().U_Side, -1.0);
    EXPECT_EQ(s.j.results[0].U_Joint, -1.0);
}

TEST(Stiffener_Proof, Slender_Stiffener_Fails_The_Case)
{
    Stiffener_Joint s;
    s.R().M_d = 100e6;
    // The stiffener of 3 mm: c/t = 96/3 is slender, so the rib check reports its failure.
    s.j.geometry.column.stiffener_plate.T = 3;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(s.Run(list.file, 1), 1);
    EXPECT_NE(list.Text().find("Fehler beim Nachweis der Drucksteife"), std::string::npos);
    EXPECT_EQ(s.R().U_Side, -1.0);
    EXPECT_EQ(s.j.results[0].U_Joint, -1.0);
}

TEST(Stiffener_Proof, Triangular_Rib_Takes_A_Fifth_Of_The_Compression_Force)
{
    Stiffener_Joint s;
    s.j.geometry.column.stiffeners = 0;
    s.R().rib_active = 1;
    s.R().M_d = 100e6;
    s.R().weld_compression_flange.A = 5;
    s.j.geometry.side[0].rib_plate = Make_Plate(10, 100, 150);
    s.j.geometry.side[0].rib_weld = 5;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(s.Run(list.file, 2), 0);
    char expected[128];
    std::snprintf(expected, sizeof expected, " = %.2lf kN\n", 0.2 * 100e6 / Z_B * 0.001);
    const std::string text = list.Text();
    EXPECT_NE(text.find("Dreieckrippe (Druck)"), std::string::npos);
    EXPECT_NE(text.find(std::string("Annahme: F\xCE\\c,Ed\xCEr = 20%") + "\xCE/.\xCEr" + "N\xCE\\R,c\xCEr" + expected),
              std::string::npos);
    EXPECT_GT(s.R().U_Stiffeners, 0);
    // Under a negative moment N_R,c < 0: the rib is not checked.
    Stiffener_Joint t;
    t.j.geometry.column.stiffeners = 0;
    t.R().rib_active = 1;
    t.R().M_d = -100e6;
    t.j.geometry.side[0].rib_plate = Make_Plate(10, 100, 150);
    EXPECT_EQ(t.Run(), 0);
    EXPECT_EQ(t.R().U_Stiffeners, 0);
}

} // namespace
namespace {

// The printout of the -20 kN case at detail 1: both stiffeners with their flange force over the lever
// arm z_b = 289.3 mm (M_d = -20 kN * 289.3 mm = -5.79 kNm, so N_R,c = N_R,t = -20 kN) and its
// terms, the sign notes, the weld method and the rib's connection, forces per rib with the lever
// arms they are formed from (b_R = b_st = 96 mm, e_F = b_R - b_1/2 = 96 - 85.39/2 = 53.3 mm,
// e_H = l_R = h - 2 t_f = 400 - 24 = 376 mm), cross-sections and simplified welds. The web welds'
// proof gives its U from its figures: F_Ed = F/(2 l_1) = 10.00 kN / (2 x 35.48 cm) = 0.1409 kN/cm
// and 0.1409/10.39 = 0.01356 -> 0.014, which 0.14/10.39 = 0.01347 -> 0.013 would not give: 0.141.
TEST(Stiffener_Proof, Printout_Of_A_Stiffener_Pair_Under_Tension_Pinned)
{
    Stiffener_Joint s;
    s.R().M_d = -20e3 * Z_B;
    // The stiffener 96 mm wide of the welded column (web welds a = 5 mm): its corner snipe
    // 1.5 sqrt2 a = 10.61 mm, b_1 = 96 - 10.61 = 85.39 mm at the flange; over the clear height
    // 376 mm, l_1 = 376 - 2 * 10.61 = 354.79 mm at the web.
    Restart_OLI_Writer();
    List_Capture list;
    s.Run(list.file, 1);
    const std::string expected =
        " \xCEHDrucksteife (unten)\n"
        " F\xCE\\c,Ed\xCEr = N\xCE\\R,c\xCEr = (N\xCE\\d\xCEr\xCE/.\xCErz\xCE\\bo\xCEr + M\xCE\\d\xCEr + V\xCE\\d\xCEr\xCE/.\xCEr\xA3s) / z = -20.00 kN\n"
        "   mit  N\xCE\\d\xCEr = 0.00 kN,  M\xCE\\d\xCEr = -5.79 kNm,  V\xCE\\d\xCEr = 0.00 kN,  \xA3s = t\xCE\\fc\xCEr/2 = 6.0 mm  (Anschnitt Tr\x84ger, s. Bemessungsgr\x94\xE1" "en)\n"
        "   z = z\xCE\\b\xCEr = 289.3 mm  (Abstand der Tr\x84gerflanschmitten),  z\xCE\\bo\xCEr = 144.6 mm\n"
        " F\xCE\\c,Ed\xCEr < 0  \x88  Nachweis als Zugsteife mit F\xCE\\t,Ed\xCEr = 20.00 kN \xCE{C 1 40 140 255}\xCEH!!\xCE{C 768}\n"
        " Die Schwei\xE1n\x84hte werden mit dem vereinfachten Verfahren nachgewiesen.\n"
        " \xCE_Kr\x84" "fte je Rippe\n"
        " F = 0.5\xCE/.\xCErF\xCE\\t,Ed\xCEr = 10.00 kN,  H = F \xCE/.\xCEr e\xCE\\F\xCEr/e\xCE\\H\xCEr = 1.42 kN\n"
        "   b\xCE\\R\xCEr = b\xCE\\st\xCEr = 96.00 mm,  e\xCE\\F\xCEr = b\xCE\\R\xCEr - b\xCE\\1\xCEr/2 = 96.00 - 85.39/2 = 53.3 mm,  e\xCE\\H\xCEr = l\xCE\\R\xCEr = h - 2\xCE/.\xCErt\xCE\\f\xCEr"
        " = 400.0 - 2\xCE/.\xCEr12.0 = 376.0 mm\n"
        " b\xCE\\1\xCEr = b\xCE\\R\xCEr - r\xCE\\R\xCEr = 96.00 - 10.61 = 85.39 mm,  l\xCE\\1\xCEr = l\xCE\\R\xCEr - 2\xCE/.\xCErr\xCE\\R\xCEr = 354.8 mm\n"
        " mit  r\xCE\\R\xCEr = 1.5\xCE/.\xCEr2\xCE/1/2\xCEr\xCE/.\xCEra = 10.6 mm (Eckausschnitt zum Freihalten der Halsnaht a = 5.0 mm)\n"
        " \xCE_Querschnitt am Flansch\xCEr  (Breite b = b\xCE\\1\xCEr = 85.4 mm)\n"
        " Zugtragf\x84higkeit N\xCE\\t,Rd\xCEr = 200.67 kN\n"
        " Bemessungsgr\x94\xE1" "e:  F\xCE\\Ed\xCEr = (F\xFD + 3\xCE/.\xCErH\xFD)\xCE/1/2\xCEr = 10.30 kN\n"
        " F\xCE\\Ed\xCEr = 10.30 kN  <  F\xCE\\Rd\xCEr = 200.67 kN  \x88  U = 0.051  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        " \xCE_Querschnitt am Steg\xCEr  (Breite b = l\xCE\\1\xCEr = 354.8 mm)\n"
        " V\xCE\\pl,Rd\xCEr = (A\xCE\\v\xCEr\xCE/.\xCErf\xCE\\y\xCEr) / (3\xCE/1/2\xCEr\xCE/.\xCEr\xC0\xCE\\M0\xCEr) = 481.37 kN\n"
        " V\xCE\\u,Rd\xCEr = (A\xCE\\v,net\xCEr\xCE/.\xCErf\xCE\\u\xCEr) / (3\xCE/1/2\xCEr\xCE/.\xCEr\xC0\xCE\\M2\xCEr) = 589.93 kN\n"
        " Schubtragf\x84higkeit V\xCE\\Rd\xCEr = 481.37 kN\n"
        " Bemessungsgr\x94\xE1" "e:  F\xCE\\Ed\xCEr = F = 10.00 kN\n"
        " F\xCE\\Ed\xCEr = 10.00 kN  <  F\xCE\\Rd\xCEr = 481.37 kN  \x88  U = 0.021  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        " \xCE_Schwei\xE1n\x84hte am Flansch\n"
        " Bemessungsgr\x94\xE1" "e:  F\xCE\\Ed\xCEr = (F\xFD + H\xFD)\xCE/1/2\xCEr / (2\xCE/.\xCErb\xCE\\1\xCEr) = 0.59 kN/cm\n"
        " Tragf\x84higkeit einer Schwei\xE1naht:  F\xCE\\w,Rd\xCEr = 10.39 kN/cm\n"
        " F\xCE\\Ed\xCEr = 0.59 kN/cm  <  F\xCE\\Rd\xCEr = 10.39 kN/cm  \x88  U = 0.057  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        " \xCE_Schwei\xE1n\x84hte am Steg\n"
        " dreiseitiger Rippenanschluss:\n"
        " Bemessungsgr\x94\xE1" "e:  F\xCE\\Ed\xCEr = F / (2\xCE/.\xCErl\xCE\\1\xCEr) = 0.14 kN/cm\n"
        " Tragf\x84higkeit einer Schwei\xE1naht:  F\xCE\\w,Rd\xCEr = 10.39 kN/cm\n"
        " F\xCE\\Ed\xCEr = 0.141 kN/cm  <  F\xCE\\Rd\xCEr = 10.39 kN/cm  \x88  U = 0.014  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        " \xCEHZugsteife (oben)\n"
        " F\xCE\\t,Ed\xCEr = N\xCE\\R,t\xCEr = (-N\xCE\\d\xCEr\xCE/.\xCErz\xCE\\bu\xCEr + M\xCE\\d\xCEr + V\xCE\\d\xCEr\xCE/.\xCEr\xA3s) / z = -20.00 kN\n"
        "   mit  N\xCE\\d\xCEr = 0.00 kN,  M\xCE\\d\xCEr = -5.79 kNm,  V\xCE\\d\xCEr = 0.00 kN,  \xA3s = t\xCE\\fc\xCEr/2 = 6.0 mm  (Anschnitt Tr\x84ger, s. Bemessungsgr\x94\xE1" "en)\n"
        // z_bu = z_bo: one distance of equal flanges, printed as the compression stiffener's.
        "   z = z\xCE\\b\xCEr = 289.3 mm  (Abstand der Tr\x84gerflanschmitten),  z\xCE\\bu\xCEr = 144.6 mm\n"
        " F\xCE\\t,Ed\xCEr < 0  \x88  Nachweis als Drucksteife mit F\xCE\\c,Ed\xCEr = 20.00 kN \xCE{C 1 40 140 255}\xCEH!!\xCE{C 768}\n"
        " Die Schwei\xE1n\x84hte werden mit dem vereinfachten Verfahren nachgewiesen.\n"
        " \xCE_Kr\x84" "fte je Rippe\n"
        " F = 0.5\xCE/.\xCErF\xCE\\c,Ed\xCEr = 10.00 kN,  H = F \xCE/.\xCEr e\xCE\\F\xCEr/e\xCE\\H\xCEr = 1.42 kN\n"
        "   b\xCE\\R\xCEr = b\xCE\\st\xCEr = 96.00 mm,  e\xCE\\F\xCEr = b\xCE\\R\xCEr - b\xCE\\1\xCEr/2 = 96.00 - 85.39/2 = 53.3 mm,  e\xCE\\H\xCEr = l\xCE\\R\xCEr = h - 2\xCE/.\xCErt\xCE\\f\xCEr"
        " = 400.0 - 2\xCE/.\xCEr12.0 = 376.0 mm\n"
        " b\xCE\\1\xCEr = b\xCE\\R\xCEr - r\xCE\\R\xCEr = 96.00 - 10.61 = 85.39 mm,  l\xCE\\1\xCEr = l\xCE\\R\xCEr - 2\xCE/.\xCErr\xCE\\R\xCEr = 354.8 mm\n"
        " mit  r\xCE\\R\xCEr = 1.5\xCE/.\xCEr2\xCE/1/2\xCEr\xCE/.\xCEra = 10.6 mm (Eckausschnitt zum Freihalten der Halsnaht a = 5.0 mm)\n"
        " Voraussetzung: Steifen nicht beulgef\x84hrdet:  Q-Klasse 2 \xF3 3  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        " \xCE_Querschnitt am Flansch\xCEr  (Breite b = b\xCE\\1\xCEr = 85.4 mm)\n"
        " Drucktragf\x84higkeit N\xCE\\c,Rd\xCEr = (A\xCE/.\xCErf\xCE\\y\xCEr) / \xC0\xCE\\M0\xCEr = 200.67 kN  mit A = b\xCE/.\xCErt = 8.54 cm\xFD\n"
        " Bemessungsgr\x94\xE1" "e:  F\xCE\\Ed\xCEr = (F\xFD + 3\xCE/.\xCErH\xFD)\xCE/1/2\xCEr = 10.30 kN\n"
        " F\xCE\\Ed\xCEr = 10.30 kN  <  F\xCE\\Rd\xCEr = 200.67 kN  \x88  U = 0.051  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        " \xCE_Querschnitt am Steg\xCEr  (Breite b = l\xCE\\1\xCEr = 354.8 mm)\n"
        " V\xCE\\pl,Rd\xCEr = (A\xCE\\v\xCEr\xCE/.\xCErf\xCE\\y\xCEr) / (3\xCE/1/2\xCEr\xCE/.\xCEr\xC0\xCE\\M0\xCEr) = 481.37 kN\n"
        " V\xCE\\u,Rd\xCEr = (A\xCE\\v,net\xCEr\xCE/.\xCErf\xCE\\u\xCEr) / (3\xCE/1/2\xCEr\xCE/.\xCEr\xC0\xCE\\M2\xCEr) = 589.93 kN\n"
        " Schubtragf\x84higkeit V\xCE\\Rd\xCEr = 481.37 kN\n"
        " Bemessungsgr\x94\xE1" "e:  F\xCE\\Ed\xCEr = F = 10.00 kN\n"
        " F\xCE\\Ed\xCEr = 10.00 kN  <  F\xCE\\Rd\xCEr = 481.37 kN  \x88  U = 0.021  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        " \xCE_Schwei\xE1n\x84hte am Flansch\n"
        " Bemessungsgr\x94\xE1" "e:  F\xCE\\Ed\xCEr = (F\xFD + H\xFD)\xCE/1/2\xCEr / (2\xCE/.\xCErb\xCE\\1\xCEr) = 0.59 kN/cm\n"
        " Tragf\x84higkeit einer Schwei\xE1naht:  F\xCE\\w,Rd\xCEr = 10.39 kN/cm\n"
        " F\xCE\\Ed\xCEr = 0.59 kN/cm  <  F\xCE\\Rd\xCEr = 10.39 kN/cm  \x88  U = 0.057  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        " \xCE_Schwei\xE1n\x84hte am Steg\n"
        " dreiseitiger Rippenanschluss:\n"
        " Bemessungsgr\x94\xE1" "e:  F\xCE\\Ed\xCEr = F / (2\xCE/.\xCErl\xCE\\1\xCEr) = 0.14 kN/cm\n"
        " Tragf\x84higkeit einer Schwei\xE1naht:  F\xCE\\w,Rd\xCEr = 10.39 kN/cm\n"
        " F\xCE\\Ed\xCEr = 0.141 kN/cm  <  F\xCE\\Rd\xCEr = 10.39 kN/cm  \x88  U = 0.014  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n";
    // The heading's number and format belong to the report around it; the body is pinned.
    const std::string text = list.Blocks();
    const size_t heading = text.find("Nachweis der Stegsteifen");
    const size_t body = text.find(" \xCEHDrucksteife (unten)\n");
    ASSERT_NE(heading, std::string::npos);
    ASSERT_NE(body, std::string::npos);
    EXPECT_LT(heading, body);
    EXPECT_EQ(text.substr(body), expected);
}

} // namespace
