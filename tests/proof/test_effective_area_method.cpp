// Tests of the effective cross-section method of a web panel against a hand calculation to
// EN 1993-1-5 of a welded I 600 x 200 x 4 x 12 (flange welds a = 4 mm, S 235, gamma_M0 = 1.0,
// gamma_M1 = 1.1) in a panel of a = 600 mm:
//   A = 2 * 200 * 12 + 576 * 4 = 7104 mm², I_y = 478 651 392 mm⁴, z_s = 300 mm, c = 4 sqrt 2,
//   d_w = 576 - 2 c = 564.686 mm.
// M = 350 kNm (bottom in compression), V = 150 kN:
//   web edges sigma = -/+ 350e6 / I_y * 282.343 = -/+ 206.455 N/mm², psi = -1, k_sigma = 23.9,
//   sigma_cr = 23.9 * 189 804 (4 / 564.686)² -> lambda_p = 1.0157, rho = (1.0157 - 0.11) / 1.0157²
//   = 0.8779 (Table 4.1); b_c = 282.343, b_eff = 247.88, b_e1 = 0.4 b_eff = 99.15, b_t = 282.343;
//   the ineffective zone L = 34.46 mm at z_h = 600 - 12 - 5.657 - 99.15 - 17.23 = 465.96 mm;
//   A_eff = 6966.1 mm², z_s,eff = 296.72 mm, I_y,eff about z_s,eff = 478 651 392 - 4 * 34.46³ / 12
//   - 138.85 * (300 - 465.96)² - 6966.1 * 3.284² = 474.77e6 mm⁴, W_y,eff = I / (600 - z_s,eff)
//   = 1 565 416 mm³, N_Rd = 1637.05 kN, M_Rd = 367.87 kNm, eta1 = 350 / 367.87 = 0.9514.
//   The compressed flange outstand (92.34 x 12) has lambda_p = 0.413 <= 0.748: fully effective.
//   Flange-induced buckling (8(1), class 4: k = 0.55): 144 <= 0.55 E / f_y sqrt(2304 / 2400) = 481.56.
//   Shear (5.2, 5.3, rigid end post): k_tau = 5.34 + 4 / (600 / 576)², lambda_w = 1.2818,
//   chi_w = 1.37 / (0.7 + lambda_w) = 0.6913, V_bw,Rd = 196.46 kN; M_Ed >= M_f,Rd = 331.63 kNm so
//   V_bf,Rd = 0 and eta3 = 150 / 196.46 = 0.7635.
//   Interaction (7.1): eta3_bar = 0.7635 > 0.5; M_pl,Rd = (2 * 2400 * 294 + 4 * 576² / 4) 235
//   = 409.60 kNm, eta1_bar = 0.8545 >= eta1_lim = 331.632 / 409.599 = 0.8096;
//   0.8545 + (1 - 0.8096)(2 * 0.7635 - 1)² = 0.9074.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "material/material.h"
#include "material/profile_check.h"
#include "method/plate_buckling.h"
#include "proof/effective_section.h"
#include "support/oli_capture.h"

namespace {

void Set_Welded_I_600(Profile_Record* p, double t_w = 4)
{
    Init_Profile(p);
    p->Shape_Type = 4;
    p->Rolled = 0;
    p->H = 600;
    p->B_FO = p->B_FU = 200;
    p->T_W = t_w;
    p->T_FO = p->T_FU = 12;
    p->A_O = p->A_U = 4;
    Set_Material_Default(&p->Material);
    Check_Profile(p, nullptr, 0, "");
}

struct Run_Result {
    int rc;
    double U;
    std::string text;
};

Run_Result Run_Method(Profile_Record* p, int plate, int shear, double N, double M, double V, int detail = 1, int n = 0,
               int sketch = 0)
{
    Restart_OLI_Writer();
    List_Capture cap;
    Run_Result r{};
    r.U = -5;
    r.rc = Calc_Effective_Area_Method(p, n, plate, 0.0, 600, N, M, V, 1.0, 1.1, shear, &r.U, cap.file, detail, sketch);
    r.text = cap.Text();
    return r;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every test starts from the welded I 600 of the hand calculation.
class EffectiveAreaMethod : public ::testing::Test {
protected:
    void SetUp() override { Set_Welded_I_600(&p); }
    Profile_Record p;
};

TEST_F(EffectiveAreaMethod, BendingAndShearByHand)
{
    ASSERT_NEAR(p.A, 7104, 1e-6);
    ASSERT_NEAR(p.I_Y, 478651392, 1);
    const Run_Result r = Run_Method(&p, 1, 1, 0, 350e6, 150e3, 1);
    EXPECT_EQ(r.rc, 0);
    // The largest of eta1 = 0.9513, eta3 = 0.7635 and the interaction 0.9074.
    EXPECT_NEAR(r.U, 0.9514, 0.0002);
    EXPECT_TRUE(Has(r.text, "z\xCE\\s,eff\xCEr = 296.7 mm")) << r.text;
    EXPECT_TRUE(Has(r.text, "A\xCE\\eff\xCEr = 69.66 cm")) << r.text;
    EXPECT_TRUE(Has(r.text, "I\xCE\\y,eff\xCEr = 47476.58")) << r.text;
    EXPECT_TRUE(Has(r.text, "= 1637.0")) << r.text;  // N_Rd in kN
    EXPECT_TRUE(Has(r.text, "= 367.87")) << r.text;  // M_Rd in kNm
    EXPECT_TRUE(Has(r.text, "= 0.951  ")) << r.text;
    EXPECT_TRUE(Has(r.text, "= 0.764  ")) << r.text;  // V_Ed / V_b,Rd
    EXPECT_TRUE(Has(r.text, "= 0.907  ")) << r.text;  // interaction
    EXPECT_TRUE(Has(r.text, "= 0.810")) << r.text;    // eta1,lim = 0.8096
    EXPECT_TRUE(Has(r.text, "h\xCE\\w\xCEr/t\xCE\\w\xCEr = 144.00")) << r.text;
    EXPECT_TRUE(Has(r.text, "= 481.56")) << r.text;
    EXPECT_TRUE(Has(r.text, "mit k = 0.55")) << r.text;
    // The profile is left as it was.
    EXPECT_DOUBLE_EQ(p.T_W, 4);
    EXPECT_NEAR(p.A, 7104, 1e-6);
}

TEST_F(EffectiveAreaMethod, OnlyShearBucklingGivesEta3WithoutInteraction)
{
    const Run_Result r = Run_Method(&p, 0, 1, 0, 350e6, 150e3, 1);
    EXPECT_EQ(r.rc, 0);
    EXPECT_NEAR(r.U, 150.0 / 196.457, 1e-4);
    EXPECT_FALSE(Has(r.text, "Plattenbeulen"));
    EXPECT_FALSE(Has(r.text, "Interaktion"));
}

TEST_F(EffectiveAreaMethod, InteractionNotRequiredUpToHalfTheWebShear)
{
    // V = 98.2 kN: eta3_bar = 98.2 / 196.457 = 0.49986 <= 0.5.
    const Run_Result r = Run_Method(&p, 1, 1, 0, 350e6, 98.2e3, 1);
    EXPECT_TRUE(Has(r.text, "nicht erforderlich, da")) << r.text;
    EXPECT_TRUE(Has(r.text, "= 0.500  ")) << r.text;
    EXPECT_NEAR(r.U, 0.9514, 0.0002);
    // Moment below M_f,Rd: eta1_bar < eta1_lim, the interaction is not needed.
    const Run_Result s = Run_Method(&p, 1, 1, 0, 150e6, 150e3, 1);
    EXPECT_TRUE(Has(s.text, "Nachweis nicht erforderlich")) << s.text;
}

TEST_F(EffectiveAreaMethod, NoStressesNoBucklingDanger)
{
    const Run_Result r = Run_Method(&p, 1, 1, -100e3, 0, 0, 1);
    EXPECT_EQ(r.rc, 0);
    EXPECT_DOUBLE_EQ(r.U, 0);
    EXPECT_TRUE(Has(r.text, "keine Beulgefahr"));
    EXPECT_FALSE(Has(r.text, "Plattenbeulen"));
}

TEST_F(EffectiveAreaMethod, FlangeInducedBucklingNotExcludedStoresMinusOne)
{
    // t_w = 1.5: 576 / 1.5 = 384 > 0.55 E / f_y sqrt(864 / 2400) = 294.9.
    Set_Welded_I_600(&p, 1.5);
    const Run_Result r = Run_Method(&p, 1, 1, 0, 100e6, 50e3, 1);
    EXPECT_EQ(r.rc, 1);
    EXPECT_DOUBLE_EQ(r.U, -1);
    EXPECT_TRUE(Has(r.text, "flanschinduziertes Stegbeulen kann nicht ausgeschlossen werden")) << r.text;
    EXPECT_TRUE(Has(r.text, "= 294.89")) << r.text;
    // The shear buckling proof still runs.
    EXPECT_TRUE(Has(r.text, "Schubbeulen")) << r.text;
    EXPECT_FALSE(Has(r.text, "Interaktion")) << r.text;
}

TEST_F(EffectiveAreaMethod, WebPlatesThickenForTheCallOnly)
{
    // Two plates of t_w0 (t_s < 0.001): plate buckling with 4 + 2 * 4 / 2 = 8 mm; the web of
    // 564.686 / 8 = 70.6 is then fully effective and eta1 = M / (W_el f_y) with the thick web.
    const Run_Result r = Run_Method(&p, 1, 0, 0, 350e6, 0, 2, 2);
    EXPECT_EQ(r.rc, 0);
    const double I8 = 478651392 + 4 * 576.0 * 576 * 576 / 12;
    EXPECT_NEAR(r.U, 350e6 / (I8 / 300 * 235), 1e-4);
    EXPECT_TRUE(Has(r.text, "Vergr\x94\xE1" "erung der Stegdicke auf t\xCE\\w\xCEr = 8.0 mm")) << r.text;
    EXPECT_DOUBLE_EQ(p.T_W, 4);
    EXPECT_NEAR(p.A, 7104, 1e-6);
}

TEST_F(EffectiveAreaMethod, GuardedPanel)
{
    double U = 0;
    EXPECT_EQ(Calc_Effective_Area_Method(&p, 0, 1, 0, 0.0, 0, 350e6, 150e3, 1.0, 1.1, 1, &U, nullptr, 0, 0), 1);
    EXPECT_DOUBLE_EQ(U, -1);
}

TEST_F(EffectiveAreaMethod, SketchOnlyWithResultModeAboveZero)
{
    const Run_Result with = Run_Method(&p, 1, 0, 0, 350e6, 0, 1, 0, 1);
    // The values beside a sketch 5 cm high (600 mm at 120 mm/cm) in a window from -72 mm to
    // 200 + 72 mm: -0.6 to 2.267 cm; the block ends with " -1".
    EXPECT_TRUE(Has(with.text, "#LAYOUT storeYPosition 1\n")) << with.text;
    EXPECT_TRUE(Has(with.text, "#LAYOUT restoreYPosition 1\n#LAYOUT setMarginsCM 0x1 9 0\n#SHOWGRAFIC\n")) << with.text;
    EXPECT_TRUE(Has(with.text, "-0.600000 2.266667 5.000000 0.000000\n 8 6\n 7 9\n 4 1\n 38 0   0\n")) << with.text;
    EXPECT_TRUE(Has(with.text, " -1\n")) << with.text;
    const Run_Result compact = Run_Method(&p, 1, 0, 0, 350e6, 0, 0, 0, 1);
    EXPECT_FALSE(Has(compact.text, " -1\n")) << compact.text;
    EXPECT_NEAR(compact.U, with.U, 1e-12);
}

TEST_F(EffectiveAreaMethod, CompressionAndBendingWithShiftOfTheCentroidByHand)
{
    // N = 500 kN, M = 250 kNm: web edges sigma_o,w = -77.09, sigma_u,w = 217.85 N/mm²,
    // psi = -0.3538, k_sigma = 7.81 + 6.29 * 0.3538 + 9.78 * 0.3538² = 11.260, lambda_p = 1.4803,
    // rho = (1.4803 - 0.055 (3 + psi)) / 1.4803² = 0.6091; b_c = 417.10, b_eff = 254.06,
    // b_e1 = 101.62, b_t = 147.59, L = 163.04 mm at z_h = 399.20 mm; A_eff = 6451.84 mm²,
    // z_s,eff = 289.97 mm, I_y,eff = 470.14e6 mm⁴, W_y,eff = 1 516 449 mm³;
    // N_Rd = 1516.18 kN, M_Rd = 356.37 kNm; e_N = -10.03 mm (EN 1993-1-5 4.6(1)):
    // M + N (z_s - z_s,eff) = 255.01 kNm; eta1 = 500 / 1516.18 + 255.01 / 356.37 = 0.32977 + 0.71558 =
    // 1.0454.
    const Run_Result r = Run_Method(&p, 1, 0, 500e3, 250e6, 0, 1);
    EXPECT_EQ(r.rc, 0);   // a utilisation above 1 is stored, not a failure of the method
    EXPECT_NEAR(r.U, 1.0454, 0.0002);
    EXPECT_TRUE(Has(r.text, "= 255.01 kNm,  e\xCE\\N\xCEr = -10.0 mm")) << r.text;
    EXPECT_TRUE(Has(r.text, "= 1516.18 kN")) << r.text;
    EXPECT_TRUE(Has(r.text, "= 356.37 kNm")) << r.text;
    // The terms with the digits whose sum gives it: 0.330 + 0.716 would add to 1.046.
    EXPECT_TRUE(Has(r.text, " = 0.3298 + 0.7156 = 1.045  ")) << r.text;
}

// The printout at result mode 1 of the hand-calculated case (M = 350 kNm, V = 150 kN): flanges,
// web, flange-induced buckling, the effective section, shear buckling and the interaction.
TEST_F(EffectiveAreaMethod, Printout_Of_Bending_And_Shear_Pinned)
{
    const Run_Result r = Run_Method(&p, 1, 1, 0, 350e6, 150e3, 1);
    const std::string expected =
        "\n"
        "#SHOWPARA\n"
        "0x0\n"
        "4\n"
        "-1\n"
        " \xCE_Plattenbeulen\n"
        " Flansch unten: \n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x20\n"
        "4\n"
        "2 0.3 2 0\n"
        "-1\n"
        " Druckblech:  a = 0.0 mm, b = 92.3 mm, t = 12.0 mm, \xCC\xCE\\1\xCEr = 215.0 N/mm\xFD, \xCC\xCE\\2\xCEr = 215.0 N/mm\xFD\n"
        " einseitig gest\x81tztes Blechfeld: Spannungsverh\x84ltnis \xB8 = \xCC\xCE\\2\xCEr/\xCC\xCE\\1\xCEr = 1.000  \x88  Beulwert k\xCE\\\xCC\xCEr = 0.43\n"
        " kritische Beulspannung \xCC\xCE\\cr,p\xCEr = k\xCE\\\xCC\xCEr\xCE/.\xCEr\xCC\xCE\\E\xCEr = 1382.5 N/mm\xFD,   \xCC\xCE\\E\xCEr = 3205.2 N/mm\xFD\n"
        " Beulschlankheitsgrad \xC5\xCE\\p\xCEr = (f\xCE\\y\xCEr/\xCC\xCE\\cr,p\xCEr)\xCE/1/2\xCEr = 0.412\n"
        " Abminderungsfaktor f\x81r \xC5\xCE\\p\xCEr = 0.412 < 0.748:  \xCB = 1\n"
        " wirksame Breite b\xCE\\c,eff\xCEr = \xCB\xCE/.\xCErb = 92.3 mm\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x0\n"
        "4\n"
        "-1\n"
        " Flansch oben: \n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x20\n"
        "4\n"
        "2 0.3 2 0\n"
        "-1\n"
        " Zugblech:  b = 92.3 mm, \xCC\xCE\\1\xCEr = -215.0 N/mm\xFD, \xCC\xCE\\2\xCEr = -215.0 N/mm\xFD\n"
        " wirksame Breite b\xCE\\t,eff\xCEr = b = 92.3 mm\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x0\n"
        "4\n"
        "-1\n"
        " Steg: \n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x20\n"
        "4\n"
        "2 0.3 2 0\n"
        "-1\n"
        " Beulfeld:  a = 600.0 mm, b = 564.7 mm, t = 4.0 mm, \xCC\xCE\\1\xCEr = 206.5 N/mm\xFD, \xCC\xCE\\2\xCEr = -206.5 N/mm\xFD\n"
        " zweiseitig gest\x81tztes Blechfeld: Spannungsverh\x84ltnis \xB8 = \xCC\xCE\\2\xCEr/\xCC\xCE\\1\xCEr = -1.000  \x88  Beulwert k\xCE\\\xCC\xCEr = 23.92\n"
        " kritische Beulspannung \xCC\xCE\\cr,p\xCEr = k\xCE\\\xCC\xCEr\xCE/.\xCEr\xCC\xCE\\E\xCEr = 227.8 N/mm\xFD,   \xCC\xCE\\E\xCEr = 9.5 N/mm\xFD\n"
        " Beulschlankheitsgrad \xC5\xCE\\p\xCEr = (f\xCE\\y\xCEr/\xCC\xCE\\cr,p\xCEr)\xCE/1/2\xCEr = 1.016\n"
        " Abminderungsfaktor f\x81r \xC5\xCE\\p\xCEr = 1.016 > 0.5 + (0.085-0.055\xCE/.\xCEr\xB8)\xCE/1/2\xCEr = 0.874:  \xCB = (\xC5\xCE\\p\xCEr-0.055\xCE/.\xCEr(3+\xB8))/\xC5\xCE\\p\xCEr\xFD = 0.878 \xF3 1\n"
        " wirksame Breite b\xCE\\c,eff\xCEr = (\xCB\xCE/.\xCErb) / (1-\xB8) = 247.9 mm  (b\xCE\\e1\xCEr = 99.2 mm,  b\xCE\\e2\xCEr = 148.7 mm),  b\xCE\\t,eff\xCEr = 282.3 mm\n"
        " flanschinduziertes Stegbeulen: \n"
        " h\xCE\\w\xCEr/t\xCE\\w\xCEr = 144.00  <  (k\xCE/.\xCErE)/(f\xCE\\y\xCEr\xCE/.\xCEr(A\xCE\\w\xCEr/A\xCE\\fc\xCEr)\xCE/1/2\xCEr) = 481.56  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\xCEr  mit k = 0.55  A\xCE\\w\xCEr = 23.04 cm\xFD,  A\xCE\\fc\xCEr = 24.00 cm\xFD\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x0\n"
        "4\n"
        "-1\n"
        " Traglasten bezogen auf den reduzierten Querschnitt:\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x20\n"
        "4\n"
        "2 0.3 2 0\n"
        "-1\n"
        " Schwerpunktabstand von oben z\xCE\\s,eff\xCEr = 296.7 mm\n"
        " Querschnittsfl\x84" "che A\xCE\\eff\xCEr = 69.66 cm\xFD\n"
        " Fl\x84" "chentr\x84gheitsmoment I\xCE\\y,eff\xCEr = 47476.58 cm\xCE/4\xCEr\n"
        " elastisches Widerstandsmoment W\xCE\\y,eff\xCEr = 1565.42 cm\xFA\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x60\n"
        "4\n"
        "2 0.3 2 0\n"
        "0x0 1\n"
        "2 11\n"
        "-1\n"
        " Traglasten \xCEtN\xCE\\Rd\xCEr = (f\xCE\\y\xCEr\xCE/.\xCErA\xCE\\eff\xCEr) / \xC0\xCE\\M0\xCEr = 1637.05 kN,  \xCEtM\xCE\\Rd\xCEr = (f\xCE\\y\xCEr\xCE/.\xCErW\xCE\\eff\xCEr) / \xC0\xCE\\M0\xCEr = 367.87 kNm\n"
        " Nachweis: M\xCE\\Ed\xCEr/M\xCE\\Rd\xCEr = 0.951  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x40\n"
        "4\n"
        "0x0 1\n"
        "2 11\n"
        "-1\n"
        " \xCE_Schubbeulen\n"
        " Beitrag des Stegs:\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x60\n"
        "4\n"
        "2 0.3 2 0\n"
        "0x0 1\n"
        "2 11\n"
        "-1\n"
        " Schubbeulwert f\x81r a/h\xCE\\w\xCEr = 1.04 > 1:  k\xCE\\\xD6\xCEr = 5.34 + 4/(a/h\xCE\\w\xCEr)\xFD = 9.03\n"
        " kritische Schubbeulspannung \xD6\xCE\\cr,p\xCEr = k\xCE\\\xD6\xCEr\xCE/.\xCEr\xCC\xCE\\E\xCEr = 82.6 N/mm\xFD,   \xCC\xCE\\E\xCEr = 9.2 N/mm\xFD\n"
        " modifizierte Schlankheit \xC5\xCE\\w\xCEr = 0.76\xCE/.\xCEr(f\xCE\\yw\xCEr/\xD6\xCE\\cr,p\xCEr) = 1.282\n"
        " Abminderungsfaktor f\x81r \xC5\xCE\\w\xCEr \xF2 1.08:  \xBC\xCE\\w\xCEr = 1.37/(0.7+\xC5\xCE\\w\xCEr) = 0.691\n"
        " Beanspruchbarkeit V\xCE\\bw,Rd\xCEr = (\xBC\xCE\\w\xCEr\xCE/.\xCErf\xCE\\yw\xCEr\xCE/.\xCErh\xCE\\w\xCEr\xCE/.\xCErt\xCE\\w\xCEr) / (3\xCE/1/2\xCEr\xCE/.\xCEr\xC0\xCE\\M1\xCEr) = 196.46 kN\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x40\n"
        "4\n"
        "0x0 1\n"
        "2 11\n"
        "-1\n"
        " Beitrag der Flansche:\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x60\n"
        "4\n"
        "2 0.3 2 0\n"
        "0x0 1\n"
        "2 11\n"
        "-1\n"
        " aufnehmbares Moment M\xCE\\f,Rd\xCEr = M\xCE\\f,k\xCEr/\xC0\xCE\\M0\xCEr = 331.63 kNm,  M\xCE\\f,k\xCEr = 331.63 kNm\n"
        " M\xCE\\Ed\xCEr \xF2 M\xCE\\f,Rd\xCEr:  Beanspruchbarkeit V\xCE\\bf,Rd\xCEr = 0\n"
        "#END_OF_TEXT\n"
        "0x4\n"
        "0x40\n"
        "4\n"
        "0x0 1\n"
        "2 11\n"
        "-1\n"
        " Bemessungswert der Beanspruchbarkeit V\xCE\\b,Rd\xCEr = V\xCE\\bw,Rd\xCEr + V\xCE\\bf,Rd\xCEr = 196.5 kN\n"
        " Nachweis: V\xCE\\Ed\xCEr/V\xCE\\b,Rd\xCEr = 0.764  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
        " \xCE_Interaktion\n"
        " Ausnutzung aus Schubbeulen des Stegs \xC1\xCE\\3\xCEr = V\xCE\\Ed\xCEr/V\xCE\\bw,Rd\xCEr = 0.764  >  0.5\n"
        " Ausnutzung aus Plattenbeulen \xC1\xCE\\1\xCEr = M\xCE\\Ed\xCEr/M\xCE\\pl,Rd\xCEr = 0.854  >  \xC1\xCE\\1,lim\xCEr = M\xCE\\f,Rd\xCEr/M\xCE\\pl,Rd\xCEr = 0.810\n"
        "   mit M\xCE\\pl,Rd\xCEr = 409.6 kNm,  M\xCE\\f,Rd\xCEr = 331.6 kNm \n"
        " Nachweis: \xC1\xCE\\1\xCEr + (1-\xC1\xCE\\1,lim\xCEr)\xCE/.\xCEr(2\xCE/.\xCEr\xC1\xCE\\3\xCEr-1)\xFD = 0.854 + (1-0.810)\xCE/.\xCEr(2\xCE/.\xCEr0.764-1)\xFD = 0.907  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\xCEr\n"
        "#END_OF_TEXT\n"
        "0x0\n"
        "-1\n";
    EXPECT_EQ(r.text, expected);
}

TEST_F(EffectiveAreaMethod, TwoWebPlatesCountInFullForShearBuckling)
{
    // Two plates of t_w0 (t_s < 0.001): shear buckling with t_w = 4 + 4 = 8 mm; lambda_w =
    // 0.76 (235 / (9.026 * 36.61))^1/2 = 0.641 < 0.83 / eta, so chi_w = eta and V_b,Rd is the cap
    // eta f_yw h_w t_w / (sqrt 3 gamma_M1) = eta * 568.35 kN (EN 1993-1-5 5.2(1), 5.3).
    const Run_Result r = Run_Method(&p, 0, 1, 0, 0, 150e3, 1, 2);
    EXPECT_EQ(r.rc, 0);
    const double cap = Get_Shear_Buckling_Eta() * 235 * 576 * 8 / (std::sqrt(3.0) * 1.1);
    EXPECT_NEAR(r.U, 150e3 / cap, 1e-4);
    EXPECT_DOUBLE_EQ(p.T_W, 4);
}

} // namespace

TEST_F(EffectiveAreaMethod, FlangeFactorComparesItselfWithOne)
{
    // N = 1300 kN on the flanges' squash load (A_f1 + A_f2) f_y / gamma_M0 = 4800 * 235 = 1128 kN:
    // r_f = 1.1525, f_N,f = 1 - r_f = -0.152, which is below 1 (and leaves M_f,Rd = 0).
    const Run_Result r = Run_Method(&p, 1, 1, 1300e3, 0, 150e3, 2);
    EXPECT_TRUE(Has(r.text, "f\xCE\\N,f\xCEr = 1 - N\xCE\\Ed\xCEr/((A\xCE\\f1\xCEr+A\xCE\\f2\xCEr)")) << r.text;
    EXPECT_TRUE(Has(r.text, ") = -0.152  <  1")) << r.text;
}

// Values beyond their limit by less than the printed decimals show: the figures take more decimals
// until they part on that side, as the check's verdict or branch says.
TEST_F(EffectiveAreaMethod, FiguresBeyondTheirLimitPartOnThatSide)
{
    // M = 331.6 kNm < M_f,Rd = 2400 * 588 * 235 = 331.632 kNm: eta1_bar = 331.6 / 409.59936 = 0.80957
    // lies below eta1,lim = 331.632 / 409.59936 = 0.80965 and the interaction is not needed.
    // t_w = 1.788682: h_w/t_w = 576 / 1.788682 = 322.0248 above 0.55 E/f_y (576 t_w / 2400)^1/2 =
    // 322.0226 by more than 0.001, flange-induced buckling is not excluded (EN 1993-1-5 8(1)).
    const double t_w = 1.788682;
    const double ratio = 576 / t_w, limit = 0.55 * 210000 / 235 * std::sqrt(576 * t_w / 2400);
    ASSERT_GT(ratio - limit, 0.001);
    char flange[80];
    std::snprintf(flange, sizeof flange, "h\xCE\\w\xCEr/t\xCE\\w\xCEr = %.3lf  >  (k", ratio);
    char flange_limit[80];
    std::snprintf(flange_limit, sizeof flange_limit, "\xCE/1/2\xCEr) = %.3lf  ", limit);
    const struct {
        const char* name;
        double t_w, M, V;
        int detail;
        std::vector<std::string> parts;
    } cases[] = {
        {"interaction not needed", 4, 331.6e6, 150e3, 1,
         {"M\xCE\\Ed\xCEr/M\xCE\\pl,Rd\xCEr = 0.80957  <  \xC1\xCE\\1,lim\xCEr = M\xCE\\f,Rd\xCEr/M\xCE\\pl,Rd\xCEr = 0.80965\n"}},
        {"interaction not needed, short", 4, 331.6e6, 150e3, 0,
         {"\xC1\xCE\\1\xCEr = 0.80957  <  \xC1\xCE\\1,lim\xCEr = 0.80965  \x88  Nachweis nicht erforderlich"}},
        {"flange-induced buckling", t_w, 100e6, 50e3, 1, {flange, flange_limit}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Welded_I_600(&p, c.t_w);
        const Run_Result r = Run_Method(&p, 1, 1, 0, c.M, c.V, c.detail);
        for (const std::string& part : c.parts) EXPECT_TRUE(Has(r.text, part)) << part << "\n" << r.text;
    }
}
