// Tests of the web buckling check: the column panel length by hand (horizontal beam, the 10.001°
// limit of an inclined beam), the reduced stress method under pure shear by hand (EN 1993-1-5
// 10(5) with chi_w = eta of a stocky web), "keine Beulgefahr", the web plate restored, the guarded
// panel length, the panels without bounding stiffeners and the effective cross-section option.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "joint/lever_arm.h"
#include "method/plate_buckling.h"
#include "method/stiffness_fixtures.h"
#include "proof/web_buckling.h"
#include "proof_fixtures.h"
#include "section_fixtures.h"
#include "support/oli_capture.h"

namespace {

TEST(WebBuckling, ColumnPanelLength)
{
    // Horizontal beam: a = d_st - (t_c + t_st) / 2 = 300 - 10.
    EXPECT_DOUBLE_EQ(Calc_Column_Panel_Length(300, 12, 376, 10, 10, 0, 0, 0), 290);
    // Inclined 10.001°: the smaller of a1 and a2 = a1 - tan(alpha) h_w; above it the larger.
    const double t = std::tan(10.001 * M_PI / 180), c = std::cos(10.001 * M_PI / 180);
    const double a1 = 300 + t * 12 / 2 - (10 + 10 / c) / 2;
    EXPECT_NEAR(Calc_Column_Panel_Length(300, 12, 376, 10, 10, 10.001, 1, 0), a1 - t * 376, 1e-9);
    const double t2 = std::tan(10.002 * M_PI / 180), c2 = std::cos(10.002 * M_PI / 180);
    EXPECT_NEAR(Calc_Column_Panel_Length(300, 12, 376, 10, 10, 10.002, 1, 0), 300 + t2 * 12 / 2 - (10 + 10 / c2) / 2,
                1e-9);
}

TEST(WebBuckling, ReducedStressesPureShearByHand)
{
    // Welded I 400 (web 376 x 8, S235), a = 290 mm: lambda_w is well below 0.83 / eta, so
    // chi_w = eta and U = sqrt 3 tau / (eta f_y / gamma_M1) with tau = V / A_vz.
    Profile_Record p;
    Set_Welded_I_400(&p);
    double U = -5;
    EXPECT_EQ(Check_Web_Reduced_Stresses(&p, 0, 0, 0, 290, 0, 0, 200e3, 1.0, 1.1, 1, &U, nullptr, 0), 0);
    const double tau = 200e3 / p.A_Vz;
    EXPECT_NEAR(U, std::sqrt(3.0) * tau / (Get_Shear_Buckling_Eta() * 235 / 1.1), 1e-5);
}

TEST(WebBuckling, ReducedStressesWithoutCompressionOrShear)
{
    Profile_Record p;
    Set_Welded_I_400(&p);
    double U = -5;
    List_Capture cap;
    EXPECT_EQ(Check_Web_Reduced_Stresses(&p, 0, 1, 0, 290, -100e3, 0, 0, 1.0, 1.1, 1, &U, cap.file, 1), 0);
    EXPECT_DOUBLE_EQ(U, 0);
    EXPECT_NE(cap.Text().find("keine Beulgefahr"), std::string::npos);
}

TEST(WebBuckling, WebPlatesThickenForTheCallOnly)
{
    Profile_Record p;
    Set_Welded_I_400(&p);
    const double A = p.A;
    double U1 = 0, U2 = 0;
    Check_Web_Reduced_Stresses(&p, 0, 0, 0, 290, 0, 0, 400e3, 1.0, 1.1, 1, &U1, nullptr, 0);
    Check_Web_Reduced_Stresses(&p, 2, 0, 0, 290, 0, 0, 400e3, 1.0, 1.1, 1, &U2, nullptr, 0);
    EXPECT_LT(U2, U1);   // two plates of t_w (t_s < 0.001) double the web: 8 + 2 * 8 / 2
    EXPECT_DOUBLE_EQ(p.T_W, 8);
    EXPECT_DOUBLE_EQ(p.A, A);
}

TEST(WebBuckling, GuardedPanelLength)
{
    Profile_Record p;
    Set_Welded_I_400(&p);
    double U = 0;
    List_Capture cap;
    EXPECT_EQ(Check_Web_Reduced_Stresses(&p, 0, 1, 0, 0, 0, 0, 200e3, 1.0, 1.1, 1, &U, cap.file, 1), 1);
    EXPECT_DOUBLE_EQ(U, -1);
    EXPECT_NE(cap.Text().find("nicht ermittelbar"), std::string::npos);
    p.T_W = 0;
    EXPECT_EQ(Check_Web_Reduced_Stresses(&p, 0, 1, 0, 290, 0, 0, 200e3, 1.0, 1.1, 1, &U, nullptr, 0), 1);
    EXPECT_DOUBLE_EQ(U, -1);
}

struct Buckling_Joint : Proof_Joint {
    Buckling_Joint()
    {
        Joint_Geometry_Record& g = j.geometry;
        g.config = JOINT_BEAM_TO_COLUMN;
        g.sides = JOINT_SIDE_RIGHT;
        Set_Welded_I_400(&g.column.profile);
        g.column.profile.T_W = 3;   // h_w / t_w = 125: shear buckling must be checked
        Check_Profile(&g.column.profile, nullptr, 0, "");
        g.column.stiffeners = 1;
        g.column.stiffener_plate = Make_Plate(10, 0, 0);
        g.column.stiffener_spacing = 300;
        g.side[0].joint_type = JOINT_WELDED;
        j.gamma_m.Gamma_M0 = 1.0;
        j.gamma_m.Gamma_M1 = 1.1;
        Side(0, 0).V_c = 100e3;
    }
    Joint_Side_Result_Record& R() { return Side(0, 0); }
    int Run(FILE* list = nullptr, int detail = 1) { return Check_Web_Buckling(&j, 0, &j.results[0], list, detail); }
};

TEST(WebBuckling, ColumnPanelCheckedAndMerged)
{
    Buckling_Joint t;
    EXPECT_EQ(t.Run(), 0);
    EXPECT_GT(t.R().U_Buckling, 0.1);
    EXPECT_DOUBLE_EQ(t.R().U_Side, t.R().U_Buckling);
    EXPECT_DOUBLE_EQ(t.j.results[0].U_Joint, t.R().U_Buckling);
}

TEST(WebBuckling, PanelsWithoutStiffenersAndOtherMethod)
{
    Buckling_Joint none;
    none.j.geometry.column.stiffeners = 0;
    List_Capture a;
    EXPECT_EQ(none.Run(a.file, 1), 1);
    EXPECT_NE(a.Text().find("kein Nachweis m"), std::string::npos);

    Buckling_Joint diagonal;
    diagonal.j.geometry.column.diagonal_stiffeners = 1;
    List_Capture b;
    EXPECT_EQ(diagonal.Run(b.file, 1), 0);
    EXPECT_NE(b.Text().find("Beulnachweis nicht erforderlich"), std::string::npos);
    EXPECT_DOUBLE_EQ(diagonal.R().U_Buckling, 0);

    Buckling_Joint splice;
    splice.j.geometry.config = JOINT_BEAM_SPLICE;
    List_Capture c;
    EXPECT_EQ(splice.Run(c.file, 1), 0);
    EXPECT_EQ(c.Bytes(), "");
}

TEST(WebBuckling, EffectiveCrossSectionOptionShearOnlyByHand)
{
    // Only shear buckling is needed (no N, no M): a = 290 mm, h_w = 376 mm, t_w = 3 mm,
    // k_tau = 4 + 5.34 / (290 / 376)² = 12.98, lambda_w = 0.930, chi_w = 0.83 / lambda_w = 0.892,
    // V_bw,Rd = 124.11 kN, V_bf,Rd = 59.16 kN (M = 0, c = 104.0 mm); the sum 183.27 kN is capped at
    // eta f_yw h_w t_w / (sqrt 3 gamma_M1) (EN 1993-1-5 5.2(1)).
    Buckling_Joint eff;
    eff.j.web_buckling_mode = 1;
    List_Capture list;
    EXPECT_EQ(eff.Run(list.file, 1), 0);
    const double cap = Get_Shear_Buckling_Eta() * 235 * 376 * 3 / (std::sqrt(3.0) * 1.1);
    EXPECT_NEAR(eff.R().U_Buckling, 100e3 / cap, 1e-4);
    EXPECT_DOUBLE_EQ(eff.j.results[0].U_Joint, eff.R().U_Buckling);
    const std::string text = list.Text();
    EXPECT_NE(text.find("Schubbeulen"), std::string::npos);
    EXPECT_EQ(text.find("\xCE_Plattenbeulen"), std::string::npos);
}

// A welded I 400 beam haunched to a welded I 600 x 200 x 4 x 12 section (L_v = 500 mm, horizontal),
// bounded by beam stiffeners; the column carries diagonal stiffeners.
struct Haunch_Buckling_Joint : Buckling_Joint {
    Haunch_Buckling_Joint()
    {
        j.haunch_connection_proof = 1;
        j.web_buckling_mode = 1;
        j.geometry.column.diagonal_stiffeners = 1;
        Set_Haunched_Beam(&R().beam_data, 4, 4);
        R().V_c = 0;
        R().V_d = 100e3;
    }
};

TEST(WebBuckling, HaunchPanelShearByHand)
{
    // h_w / t_w = 576 / 4 = 144 > 72 eps / eta: shear buckling of the haunch web over a = L_v = 500:
    // k_tau = 4 + 5.34 / (500 / 576)² = 11.087, tau_cr = 101.48 N/mm², lambda_w = 1.1565,
    // chi_w = 1.37 / (0.7 + lambda_w) = 0.7379, V_bw,Rd = 209.71 kN; M = 0: c = 142.36 mm,
    // V_bf,Rd = 200 * 12² * 235 / (c * 1.1) = 43.22 kN (EN 1993-1-5 5.4); V_b,Rd = 252.93 kN.
    Haunch_Buckling_Joint t;
    List_Capture list;
    EXPECT_EQ(t.Run(list.file, 1), 0);
    EXPECT_NEAR(t.R().U_Buckling, 100.0 / 252.93, 2e-4);
    EXPECT_DOUBLE_EQ(t.j.results[0].U_Joint, t.R().U_Buckling);
    EXPECT_NE(list.Text().find("\xCEHTr\x84ger\n"), std::string::npos);

    // No beam stiffeners: reported and not checked, no failure.
    Haunch_Buckling_Joint u;
    u.R().beam_data.stiffeners = 0;
    List_Capture list2;
    EXPECT_EQ(u.Run(list2.file, 1), 0);
    EXPECT_NE(list2.Text().find("Nachweis wird nicht gef\x81hrt"), std::string::npos);
    EXPECT_DOUBLE_EQ(u.R().U_Buckling, 0);

    // A beam splice examines the haunch panel only.
    Haunch_Buckling_Joint s;
    s.j.geometry.config = JOINT_BEAM_SPLICE;
    EXPECT_EQ(s.Run(), 0);
    EXPECT_NEAR(s.R().U_Buckling, 100.0 / 252.93, 2e-4);
}

// The printout at result mode 1 of the haunch panel checked by the effective cross-section method
// (shear only, V_b,Rd = 252.9 kN by hand, U = 0.395) beside a column with diagonal stiffeners.
// The heading belongs to the report around it; the body is pinned.
TEST(WebBuckling, Printout_Of_A_Haunch_Panel_Pinned)
{
    Haunch_Buckling_Joint t;
    Restart_OLI_Writer();
    List_Capture list;
    t.Run(list.file, 1);
    const std::string expected =
        " \xCEHSt\x81tze\n"
        " Kraft\x81" "bertragung durch Diagonalsteifen  \x88  Beulnachweis nicht erforderlich \xCE{C 1 40 140 255}\xCEH!!\xCE{C 768}\n"
        " Anforderungen an die Steifen: s. Nachweis der Stegsteifen\n"
        " \xCEHTr\x84ger\n"
        " Anforderungen an die Steifen: s. Nachweis der Stegsteifen\n"
        // The joint's elastic-plastic procedure allows class 2.
        " Plattenbeulen: Q-Klasse des Profils 0 \xF3 2  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        " Schubbeulen: h\xCE\\p\xCEr/t\xCE\\p\xCEr = 94.00 \xCE{C 1 230 0 0}\xCEH>\xCEr\xCE{C 768} 72\xCE/.\xCEr\xBE/\xC1 = 60.00  \x88  genauer Nachweis erforderlich \xCE{C 1 230 0 0}\xCEH!!\xCE{C 768}\n"
        " \xCE_Schubbeulen\n"
        " Beitrag des Stegs:\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x20\n"
        "4\n"
        "2 0.3 2 0\n"
        "-1\n"
        " Schubbeulwert f\x81r a/h\xCE\\w\xCEr = 0.87 < 1:  k\xCE\\\xD6\xCEr = 4 + 5.34/(a/h\xCE\\w\xCEr)\xFD = 11.09\n"
        " kritische Schubbeulspannung \xD6\xCE\\cr,p\xCEr = k\xCE\\\xD6\xCEr\xCE/.\xCEr\xCC\xCE\\E\xCEr = 101.5 N/mm\xFD,   \xCC\xCE\\E\xCEr = 9.2 N/mm\xFD\n"
        " modifizierte Schlankheit \xC5\xCE\\w\xCEr = 0.76\xCE/.\xCEr(f\xCE\\yw\xCEr/\xD6\xCE\\cr,p\xCEr) = 1.157\n"
        " Abminderungsfaktor f\x81r \xC5\xCE\\w\xCEr \xF2 1.08:  \xBC\xCE\\w\xCEr = 1.37/(0.7+\xC5\xCE\\w\xCEr) = 0.738\n"
        " Beanspruchbarkeit V\xCE\\bw,Rd\xCEr = (\xBC\xCE\\w\xCEr\xCE/.\xCErf\xCE\\yw\xCEr\xCE/.\xCErh\xCE\\w\xCEr\xCE/.\xCErt\xCE\\w\xCEr) / (3\xCE/1/2\xCEr\xCE/.\xCEr\xC0\xCE\\M1\xCEr) = 209.71 kN\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x0\n"
        "4\n"
        "-1\n"
        " Beitrag der Flansche:\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x20\n"
        "4\n"
        "2 0.3 2 0\n"
        "-1\n"
        " aufnehmbares Moment M\xCE\\f,Rd\xCEr = M\xCE\\f,k\xCEr/\xC0\xCE\\M0\xCEr = 331.63 kNm,  M\xCE\\f,k\xCEr = 331.63 kNm\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x60\n"
        "4\n"
        "2 0.3 2 0\n"
        "0x2\n"
        "1 9\n"
        "-1\n"
        " M\xCE\\Ed\xCEr = 0.00 kNm < M\xCE\\f,Rd\xCEr = 331.63 kNm:\n"
        " Flansch 1: \xCEtt\xCE\\f\xCEr = 12.0 mm,  b\xCE\\f\xCEr = 200.0 mm \xF3 2\xCE/.\xCEr15\xCE/.\xCErt\xCE\\f\xCEr\xCE/.\xCEr\xBE + t\xCE\\w\xCEr = 364.0 mm,  a = 500.0 mm\n"
        "            \xCEtc = a\xCE/.\xCEr(0.25+(1.6\xCE/.\xCErb\xCE\\f\xCEr\xCE/.\xCErt\xCE\\f\xCEr\xFD\xCE/.\xCErf\xCE\\yf\xCEr)/(t\xCE\\w\xCEr\xCE/.\xCErh\xCE\\w\xCEr\xFD\xCE/.\xCErf\xCE\\yw\xCEr)) = 142.4 mm\n"
        " Flansch 2: \xCEtt\xCE\\f\xCEr = 12.0 mm,  b\xCE\\f\xCEr = 200.0 mm \xF3 2\xCE/.\xCEr15\xCE/.\xCErt\xCE\\f\xCEr\xCE/.\xCEr\xBE + t\xCE\\w\xCEr = 364.0 mm,  a = 500.0 mm\n"
        "            \xCEtc = a\xCE/.\xCEr(0.25+(1.6\xCE/.\xCErb\xCE\\f\xCEr\xCE/.\xCErt\xCE\\f\xCEr\xFD\xCE/.\xCErf\xCE\\yf\xCEr)/(t\xCE\\w\xCEr\xCE/.\xCErh\xCE\\w\xCEr\xFD\xCE/.\xCErf\xCE\\yw\xCEr)) = 142.4 mm\n"
        " Beanspruchbarkeit V\xCE\\bf,Rd\xCEr = (b\xCE\\f\xCEr\xCE/.\xCErt\xCE\\f\xCEr\xFD\xCE/.\xCErf\xCE\\yf\xCEr)/(c\xCE/.\xCEr\xC0\xCE\\M1\xCEr)\xCE/.\xCEr(1-(M\xCE\\Ed\xCEr/M\xCE\\f,Rd\xCEr)\xFD) = 43.22 kN\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x40\n"
        "4\n"
        "0x0 0\n"
        "-1\n"
        " Bemessungswert der Beanspruchbarkeit V\xCE\\b,Rd\xCEr = V\xCE\\bw,Rd\xCEr + V\xCE\\bf,Rd\xCEr = 252.9 kN\n"
        " Nachweis: V\xCE\\Ed\xCEr/V\xCE\\b,Rd\xCEr = 0.395  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        "#END_OF_TEXT\n"
        "0x1000\n"
        "2 0.3\n"
        "-1\n";
    const std::string text = list.Text();
    const size_t heading = text.find("Beulnachweis");
    const size_t body = text.find(" \xCEHSt\x81tze\n");
    ASSERT_NE(heading, std::string::npos);
    ASSERT_NE(body, std::string::npos);
    EXPECT_LT(heading, body);
    EXPECT_EQ(text.substr(body), expected);
}

} // namespace

// The panel-bounding switches: a column whose stiffeners do not bound the panel cannot be
// verified (failure), a haunch whose stiffeners do not bound it is reported and not checked.
TEST(WebBuckling, PanelBoundingSwitches)
{
    Buckling_Joint column;
    column.j.geometry.column.panel_bounding = 0;
    List_Capture a;
    EXPECT_EQ(column.Run(a.file, 1), 1);
    EXPECT_NE(a.Text().find("keine Steifen zur Begrenzung des Beulfelds vorhanden"), std::string::npos) << a.Text();
    EXPECT_DOUBLE_EQ(column.R().U_Buckling, 0);

    Haunch_Buckling_Joint haunch;
    haunch.R().beam_data.haunch_panel_bounding = 0;
    List_Capture b;
    EXPECT_EQ(haunch.Run(b.file, 1), 0);
    EXPECT_NE(b.Text().find("Nachweis wird nicht gef\x81hrt"), std::string::npos) << b.Text();
    EXPECT_DOUBLE_EQ(haunch.R().U_Buckling, 0);
}

// A welded beam inclined by 5 deg, column stiffeners 9.3 mm at d_st = 300 mm, column t_fu = 12 mm,
// h_w = 376 mm. Square stiffeners (k_1 = tan 5, k_2 = 0, k_3 = 1): a1 = 300 + tan 5 * 12/2 -
// (9.3 + 9.3/cos 5)/2 = 291.21, a2 = a1 - tan 5 * 376 = 258.31, a = min = 258.3 mm. Stiffeners
// along the beam (k_1 = 0, k_2 = tan 5, k_3 = cos 5): a1 = a2 = 300 - 9.3/cos 5 = 290.66 mm.
TEST(WebBuckling, InclinedStiffenersSetThePanelLength)
{
    const struct {
        int inclined;
        const char* length;
    } rows[] = {{0, "a = 258.3 mm"}, {1, "a = 290.7 mm"}};
    for (const auto& row : rows) {
        Buckling_Joint t;
        t.j.geometry.column.stiffener_plate.T = 9.3;
        t.j.geometry.column.stiffeners_inclined = row.inclined;
        t.R().beam_data.beam_inclined = 1;
        t.R().beam_data.beam_angle = 5;
        List_Capture list;
        EXPECT_EQ(t.Run(list.file, 1), 0);
        EXPECT_NE(list.Text().find(row.length), std::string::npos) << row.inclined << "\n" << list.Text();
    }
}

// An end plate with three tension rows (h_p,o 90, e_o 40, p_1 100 mm, beam 300 x 10.7): while the
// check runs, the lever arm is that of the two outer rows, z = h + h_p,o - e_o - t_fu/2 - p_1/2 =
// 300 + 90 - 40 - 5.35 - 50 = 294.65 mm, not z_eq of all rows; the column panel between the
// compression stiffener (9.3 mm) and the lever-arm point is a = z - t_c/2 = 290.0 mm. The switch is
// off again afterwards.
TEST(WebBuckling, EndPlatePanelTakesTheTwoRowLeverArm)
{
    Stiffness_Case rows;
    Set_Three_Rows(&rows);
    Buckling_Joint t;
    t.j.geometry.side[0] = rows.g->side[0];
    t.j.geometry.opt_rows_individually = 1;
    t.j.geometry.column.stiffener_plate.T = 9.3;
    const double V_c = t.R().V_c;
    t.R() = *rows.r;
    t.R().V_c = V_c;
    // z_eq of the three rows is another length, so the panel tells which lever arm was taken.
    ASSERT_GT(std::fabs(Calc_Inner_Lever_Arm(&t.j.geometry, 0, &t.R(), nullptr, nullptr, nullptr, 0) - 294.65), 1.0);
    List_Capture list;
    t.Run(list.file, 1);
    EXPECT_NE(list.Text().find("a = 290.0 mm"), std::string::npos) << list.Text();
    EXPECT_EQ(Lever_Arm_Approximate, 0);
}

// Whether the paragraph block that holds title opens with a space of 0.3 cm.
bool Opens_With_Space(const std::string& text, const char* title)
{
    const size_t at = text.find(title);
    const size_t block = at == std::string::npos ? at : text.rfind("#SHOWPARA", at);
    EXPECT_NE(block, std::string::npos) << title << "\n" << text;
    return block != std::string::npos && text.substr(block, at - block).find("2 0.3") != std::string::npos;
}

// The space of 0.3 cm opens the column part only: a beam splice, which has no column panel, goes
// from the heading straight to the beam title.
TEST(WebBuckling, SpliceHasNoColumnSpace)
{
    Haunch_Buckling_Joint splice;
    splice.j.geometry.config = JOINT_BEAM_SPLICE;
    Restart_OLI_Writer();
    List_Capture a;
    splice.Run(a.file, 1);
    EXPECT_FALSE(Opens_With_Space(a.Text(), "\xCEHTr\x84ger\n"));

    Haunch_Buckling_Joint column;
    Restart_OLI_Writer();
    List_Capture b;
    column.Run(b.file, 1);
    EXPECT_TRUE(Opens_With_Space(b.Text(), "\xCEHSt\x81tze\n"));
}
