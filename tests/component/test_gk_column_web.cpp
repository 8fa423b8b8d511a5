// Components 1, 2 and 3 of the column web of an HEB 200 (S235) under an IPE 300 with a bolted end
// plate, against hand calculations to EN 1993-1-8 6.2.6.1 to 6.2.6.3.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include "example_test_util.h"
#include "base/oli_symbols.h"
#include "component/gk1_web_panel.h"
#include "component/gk2_web_compression.h"
#include "component/gk3_web_tension.h"
#include "material/profile_library.h"
#include "support/shipped_profiles.h"

namespace {

using namespace Example;

// The shipped profile table holds single-precision values: comparisons with the profile allow 0.1 N.

// HEB 200: d_wc = h - 2(t_f + r) = 134 mm; A_vc = A - 2 b t_f + (t_w + 2r) t_f with
// A = 2 b t_f + (h - 2 t_f) t_w + (4 - pi) r² = 7808.1 mm², so A_vc = 2483.1 mm² (EN 1993-1-1 6.2.6(3)a).
const double d_wc = HEB_h - 2 * (HEB_tf + HEB_r);
const double A_HEB = 2 * HEB_b * HEB_tf + (HEB_h - 2 * HEB_tf) * HEB_tw + (4 - M_PI) * HEB_r * HEB_r;
const double A_vc = A_HEB - 2 * HEB_b * HEB_tf + (HEB_tw + 2 * HEB_r) * HEB_tf;

// The shear panel of the HEB 200 web given by its values: d_c = 134, t_wc = 9, flange 200 x 15,
// A_vc = 2483 mm², S235, gamma_M0 = 1.0.
void Set_HEB200_Shear_Panel(GK1_Web_Panel_Record &r)
{
  Init_GK1_Web_Panel(&r);
  r.Gamma_M0 = 1.0;
  r.D_C = 134;
  r.T_WC = 9;
  r.T_FC = 15;
  r.B_FC = 200;
  r.A_VC = 2483;
  Set_Material_Default(&r.Material);
  Check_Material(&r.Material, 9, nullptr, 0, "");
}

class HEB200_Web : public Quiet_Example_Test {
protected:
  Profile_Record heb;
  void SetUp() override
  {
    Quiet_Example_Test::SetUp();
    Use_Shipped_Profile_Table();
    Init_Profile(&heb);
    ASSERT_EQ(Set_Profile_By_Name(&heb, "HEB200"), 0);
    Set_Material_Default(&heb.Material);
  }
};

TEST_F(HEB200_Web, ShearPanel)
{
  GK1_Web_Panel_Record r;
  Init_GK1_Web_Panel(&r);
  r.Genormt = 0;
  r.Gamma_M0 = 1.0;
  r.Gamma_M2 = 1.25;
  r.From_Profile = 1;
  Copy_Profile(&heb, &r.Profile);
  ASSERT_EQ(Check_GK1_Web_Panel(&r, nullptr, 0, 0), 0);
  EXPECT_NEAR(r.D_C, d_wc, 0.01);
  EXPECT_NEAR(r.A_VC, A_vc, 0.5);
  // d_c/t_w = 14.9 <= 69 epsilon = 69; V_wp,Rd = 0.9 f_y A_vc / (sqrt 3 gamma_M0) = 303.2 kN.
  EXPECT_EQ(Calc_GK1_Web_Panel(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.V_Wp_Rd, 0.9 * 235 * A_vc / std::sqrt(3.0), 60.0);
  EXPECT_NEAR(r.V_Wp_Rd, 303.2e3, 0.1e3);
}

TEST_F(HEB200_Web, ShearPanelWithPlateStiffenersAndSlenderWeb)
{
  GK1_Web_Panel_Record r;
  Set_HEB200_Shear_Panel(r);
  // One web plate 134 x 12 (thicker than the web: counts with t_wc): A_v = 2483 + 134 * 9.
  r.N_S = 2;
  Set_S235_Plate(&r.Web_Plate, 12);
  r.Web_Plate.B = 134;
  Calc_GK1_Web_Panel(&r, nullptr, 0);
  EXPECT_NEAR(r.V_Wp_Rd, 0.9 * 235 * (2483 + 134 * 9) / std::sqrt(3.0), 1e-6);
  // Stiffeners 10 x 95 at d_st = 270 (EN 1993-1-8 6.2.6.1(4)): V_add = 4 M_pl,fc/d_st = 39.2 kN with
  // M_pl,fc = 200 * 15²/4 * 235 exceeds 2 (M_pl,fc + M_pl,st)/d_st = 27.9 kN (M_pl,st = 2 * 95 * 10²/4 * 235):
  // the limit is added.
  r.N_S = 0;
  r.Stiffeners = 1;
  Set_S235_Plate(&r.Stiffener, 10);
  r.Stiffener.B = 95;
  r.D_St = 270;
  Calc_GK1_Web_Panel(&r, nullptr, 0);
  const double M_fc = 200 * 15 * 15 / 4.0 * 235, M_st = 2 * 95 * 10 * 10 / 4.0 * 235;
  ASSERT_GT(4 * M_fc / 270, 2 * (M_fc + M_st) / 270);
  EXPECT_NEAR(r.V_Wp_Rd, 0.9 * 235 * 2483 / std::sqrt(3.0) + 2 * (M_fc + M_st) / 270, 1e-6);
  // A thin flange (t_fc = 5): V_add = 4 M_pl,fc / d_st stays below the limit.
  r.T_FC = 5;
  Calc_GK1_Web_Panel(&r, nullptr, 0);
  EXPECT_NEAR(r.V_Wp_Rd, 0.9 * 235 * 2483 / std::sqrt(3.0) + 4 * (200 * 25 / 4.0 * 235) / 270, 1e-6);
  // d_c/t_w = 700/9 > 69 epsilon: method not applicable.
  r.D_C = 700;
  EXPECT_EQ(Calc_GK1_Web_Panel(&r, nullptr, 0), 2);
  EXPECT_EQ(r.V_Wp_Rd, 0.0);
}

class WebCompression : public HEB200_Web {
protected:
  GK2_Web_Compression_Record r;
  void SetUp() override
  {
    HEB200_Web::SetUp();
    Init_GK2_Web_Compression(&r);
    r.Genormt = 0;
    r.Gamma_M0 = 1.0;
    r.Gamma_M1 = 1.1;
    r.From_Profile = 1;
    Copy_Profile(&heb, &r.Profile);
    // Bolted end plate 20 mm thick, extended: s_p = 2 t_p = 40; flange weld a_p = 5; beam flange 10.7.
    r.Kind = 1;
    r.T_FB = IPE_tf;
    r.A_B = 5;
    r.S_P = 40;
    r.Beta = 1.0;
    r.Sigma_Com_Ed = 100;
  }
};

TEST_F(WebCompression, EndPlateConnection)
{
  ASSERT_EQ(Check_GK2_Web_Compression(&r, nullptr, 0, 0), 0);
  ASSERT_EQ(Calc_GK2_Web_Compression(&r, nullptr, 0), 0);
  // b_eff,c,wc = t_fb + 2 sqrt 2 a_p + 5 (t_fc + s) + s_p = 10.7 + 14.14 + 165 + 40 = 229.84 mm (6.10).
  const double b_eff = IPE_tf + 2 * std::sqrt(2.0) * 5 + 5 * (HEB_tf + HEB_r) + 40;
  EXPECT_NEAR(r.B_Eff_C_Wc, b_eff, 1e-5);
  // lambda_p = 0.932 sqrt(b_eff d_wc f_y / (E t_w²)) = 0.608 <= 0.72: rho = 1.
  const double lambda_p = 0.932 * std::sqrt(b_eff * d_wc * 235 / (210000.0 * HEB_tw * HEB_tw));
  EXPECT_NEAR(lambda_p, 0.608, 0.001);
  // beta = 1: omega = omega_1 = 1/sqrt(1 + 1.3 (b_eff t_w / A_vc)²) = 0.725 (Table 6.3);
  // sigma_com,Ed = 100 <= 0.7 f_y: k_wc = 1.
  const double omega = 1 / std::sqrt(1 + 1.3 * std::pow(b_eff * HEB_tw / A_vc, 2));
  EXPECT_NEAR(omega, 0.725, 0.001);
  // F_c,wc,Rd = min(omega k_wc b_eff t_w f_y / gamma_M0, omega k_wc rho b_eff t_w f_y / gamma_M1) = 320.4 kN.
  const double F = omega * b_eff * HEB_tw * 235 / 1.1;
  EXPECT_NEAR(r.F_C_Wc_Rd, F, 0.0005 * F);
  EXPECT_NEAR(r.F_C_Wc_Rd, 320.4e3, 0.3e3);
}

struct K_Case {
  double sigma_over_fy, k_wc;
};

TEST_F(WebCompression, ReductionForLongitudinalStress)
{
  // k_wc = 1.7 - sigma/f_y above 0.7 f_y (6.2.6.2(2)), never below 0.
  const K_Case cases[] = {{0.7, 1.0}, {0.9, 0.8}, {1.2, 0.5}};
  Check_GK2_Web_Compression(&r, nullptr, 0, 0);
  r.Sigma_Com_Ed = 0;
  Calc_GK2_Web_Compression(&r, nullptr, 0);
  const double F_1 = r.F_C_Wc_Rd;
  for (const K_Case &c : cases) {
    r.Sigma_Com_Ed = c.sigma_over_fy * 235;
    Calc_GK2_Web_Compression(&r, nullptr, 0);
    EXPECT_NEAR(r.F_C_Wc_Rd, c.k_wc * F_1, 1e-6) << c.sigma_over_fy;
  }
  r.Sigma_Com_Ed = 1.8 * 235;
  EXPECT_EQ(Calc_GK2_Web_Compression(&r, nullptr, 0), 1);
  EXPECT_EQ(r.F_C_Wc_Rd, 0.0);
}

TEST_F(WebCompression, OtherConnectionsAndBeta)
{
  Check_GK2_Web_Compression(&r, nullptr, 0, 0);
  // Welded: t_fb + 2 sqrt 2 a_b + 5 (t_fc + s) (6.11); cleats: 2 t_a + 0.6 r_a + 5 (t_fc + s) (6.12).
  r.Kind = 0;
  Calc_GK2_Web_Compression(&r, nullptr, 0);
  EXPECT_NEAR(r.B_Eff_C_Wc, IPE_tf + 2 * std::sqrt(2.0) * 5 + 5 * 33, 1e-5);
  r.Kind = 2;
  r.T_FB = 10;
  r.A_B = 12;
  Calc_GK2_Web_Compression(&r, nullptr, 0);
  EXPECT_NEAR(r.B_Eff_C_Wc, 20 + 0.6 * 12 + 5 * 33, 1e-5);
  r.Kind = 7;
  EXPECT_EQ(Calc_GK2_Web_Compression(&r, nullptr, 0), 1);
  // beta outside 0..2: omega = 1 and the remark.
  r.Kind = 1;
  r.T_FB = IPE_tf;
  r.A_B = 5;
  r.Beta = -1;
  Component_List list;
  Calc_GK2_Web_Compression(&r, list.file, 1);
  const double b_eff = IPE_tf + 2 * std::sqrt(2.0) * 5 + 165 + 40;
  EXPECT_NEAR(r.F_C_Wc_Rd, b_eff * 9 * 235 / 1.1, 0.1);
  EXPECT_NE(list.Text().find(Cp850("Der lastabhängige Abminderungsbeiwert \xD0 (Tab. 6.3) wird nicht berücksichtigt, d.h. \xD0 = 1.")),
            std::string::npos);
}

TEST_F(WebCompression, FullHeightStiffenersAsCruciformColumn)
{
  // Stiffeners 10 x 95, S235, a = d_st = 0 (a/h_wc taken as sqrt 2): h_wc = 134 + 36 = 170;
  // I_st,min = 0.75 h_wc t_w³; I_st = (2 b_st + t_w)³ t_st / 12; A_st = (2 b_st + t_w) t_st;
  // lambda = h_wc / (i * 93.9); chi by curve c; F = chi A_st f_y / gamma_M1.
  Check_GK2_Web_Compression(&r, nullptr, 0, 0);
  r.Stiffeners = 1;
  Set_S235_Plate(&r.Stiffener, 10);
  r.Stiffener.B = 95;
  r.D_St = 0.0;
  const double h_wc = 170, w = 2 * 95 + 9.0;
  const double I_st = w * w * w * 10 / 12, A_st = w * 10;
  ASSERT_GT(I_st, 0.75 * h_wc * 729);
  const double lambda = h_wc / (std::sqrt(I_st / A_st) * M_PI * std::sqrt(210000 / 235.0));
  ASSERT_LT(lambda, 0.2);  // stocky: chi = 1
  Calc_GK2_Web_Compression(&r, nullptr, 0);
  EXPECT_NEAR(r.F_C_Wc_Rd, A_st * 235 / 1.1, 0.1);
}

// Torsional buckling of full-height stiffeners, EN 1993-1-5 9.2.1(8): I_T / I_p >= 5.3 f_y / E =
// 5.3 * 235 / 210000 = 0.00593, with I_T = b t³/3 and I_p the polar second moment of the stiffener
// alone about the edge welded to the web, t b³/3 + b t³/12. Stiffeners 95 x 7 (c/t = 13.6, class 3):
//   I_T = 95 * 343 / 3 = 10862 mm⁴, I_p = 7 * 857375 / 3 + 95 * 343 / 12 = 2003257 mm⁴:
//   I_T / I_p = 0.00542 < 0.00593: they twist and do not count (about their own centroid,
//   (t b³ + b t³)/12 = 502851 mm⁴, the ratio 0.0216 would pass them);
// 95 x 7.5: I_T = 13359 mm⁴, I_p = 2146777 mm⁴, 0.00622: they count.
// With sigma_com,Ed = 1.6 f_y (k_wc = 0.1) the unstiffened web is the smaller resistance: the
// stiffened one is the cruciform column, lambda < 0.2: chi = 1, A_st f_y / gamma_M1 with
// A_st = (2 * 95 + 9) t.
TEST_F(WebCompression, StiffenerTorsionAboutTheEdgeWeldedToTheWeb)
{
  struct Case {
    double t;
    bool effective;
  };
  const double need = 5.3 * 235 / 210000.0;
  Check_GK2_Web_Compression(&r, nullptr, 0, 0);
  r.Sigma_Com_Ed = 1.6 * 235;
  Calc_GK2_Web_Compression(&r, nullptr, 0);
  const double F_unstiffened = r.F_C_Wc_Rd;
  for (const Case c : {Case{7.0, false}, Case{7.5, true}}) {
    const double b = 95, I_T = b * c.t * c.t * c.t / 3, I_p = c.t * b * b * b / 3 + b * c.t * c.t * c.t / 12;
    const double I_p_centroid = (c.t * b * b * b + b * c.t * c.t * c.t) / 12;
    EXPECT_EQ(I_T / I_p >= need, c.effective) << c.t;
    EXPECT_GT(I_T / I_p_centroid, need) << c.t;
    r.Stiffeners = 1;
    Set_S235_Plate(&r.Stiffener, c.t);
    r.Stiffener.B = b;
    r.D_St = 0.0;
    Component_List list;
    Calc_GK2_Web_Compression(&r, list.file, 1);
    const double A_st = (2 * b + 9.0) * c.t;
    EXPECT_NEAR(r.F_C_Wc_Rd, c.effective ? A_st * 235 / 1.1 : F_unstiffened, 0.1) << c.t;
    char line[160];
    std::snprintf(line, sizeof line, " polares Trägheitsmoment der Steifen I\xCE\\p\xCEr (um den Rand am Steg) = %.2lf cm\xCE/4\xCEr\n",
                  I_p * 1e-4);
    EXPECT_NE(list.Text().find(Cp850(line)), std::string::npos) << list.Text();
  }
  EXPECT_LT(F_unstiffened, 2 * 95.0 * 7 * 235 / 1.1);
}

class WebTension : public HEB200_Web {
protected:
  GK3_Web_Tension_Record r;
  void SetUp() override
  {
    HEB200_Web::SetUp();
    Init_GK3_Web_Tension(&r);
    r.Genormt = 0;
    r.Gamma_M0 = 1.0;
    r.From_Profile = 1;
    Copy_Profile(&heb, &r.Profile);
    r.Kind = 1;
    r.Beta = 1.0;
    // l_eff of the column flange, inner row alone: 4m + 1.25e = 186.9 mm (component 4).
    r.B_Eff_T = 4 * m_cf + 1.25 * e_cf;
  }
};

TEST_F(WebTension, BoltedConnection)
{
  ASSERT_EQ(Check_GK3_Web_Tension(&r, nullptr, 0, 0), 0);
  ASSERT_EQ(Calc_GK3_Web_Tension(&r, nullptr, 0), 0);
  // omega_1 = 1/sqrt(1 + 1.3 (b_eff t_w / A_vc)²) = 0.791; F_t,wc,Rd = omega b_eff t_w f_y / gamma_M0 = 312.9 kN.
  const double b = 4 * m_cf + 1.25 * e_cf;
  const double omega = 1 / std::sqrt(1 + 1.3 * std::pow(b * HEB_tw / A_vc, 2));
  EXPECT_NEAR(r.B_Eff_T_Wc, b, 1e-9);
  EXPECT_NEAR(r.F_T_Wc_Rd, omega * b * HEB_tw * 235, 0.0005 * r.F_T_Wc_Rd);
  EXPECT_NEAR(r.F_T_Wc_Rd, 312.8e3, 0.3e3);
  r.E_End = 3;  // the bolted width does not depend on the column end
  Calc_GK3_Web_Tension(&r, nullptr, 0);
  EXPECT_NEAR(r.B_Eff_T_Wc, b, 1e-9);
}

struct Welded_Case {
  double e_end, b_eff;
  const char *s_line;  // the root radius as the detailed line prints it: halved where the width halves it
};

TEST_F(WebTension, WeldedConnectionNearTheColumnEnd)
{
  r.From_Profile = 0;
  r.Kind = 0;
  r.D_WC = 134;
  r.T_WC = 9;
  r.A_VC = 2483;
  Set_Material_Default(&r.Material);
  Check_Material(&r.Material, 9, nullptr, 0, "");
  r.T_FB = 10;
  r.A_B = 5;
  r.T_FC = 15;
  r.S_C = 20;
  const double s2 = 2 * std::sqrt(2.0);
  // EN 1993-1-8 6.2.6.3(3) near a column end, w = 2^0.5 a_b = 7.07 mm: below w a_b/2 and (t_fc+s_c)/2;
  // up to w + 2.5 t_fc = 44.57 mm (t_fc+s_c)/2; up to w + 2.5 (t_fc+s_c) = 94.57 mm t_fc + s_c/2.
  const Welded_Case cases[] = {
      {0.0, 10 + s2 * 5 + 5 * 35, ",  s\xCE\\c\xCEr = 20.0 mm\n"},
      {5.0, 10 + s2 * 2.5 + 5 * 17.5, ",  s\xCE\\c\xCEr = 10.0 mm (Stützenende)\n"},
      {20.0, 10 + s2 * 5 + 5 * 17.5, ",  s\xCE\\c\xCEr = 10.0 mm (Stützenende)\n"},
      {50.0, 10 + s2 * 5 + 5 * (15 + 10), ",  s\xCE\\c\xCEr = 10.0 mm (Stützenende)\n"},
      {100.0, 10 + s2 * 5 + 5 * 35, ",  s\xCE\\c\xCEr = 20.0 mm (Stützenende)\n"},
  };
  for (const Welded_Case &c : cases) {
    r.E_End = c.e_end;
    Calc_GK3_Web_Tension(&r, nullptr, 0);
    EXPECT_NEAR(r.B_Eff_T_Wc, c.b_eff, 1e-9) << c.e_end;
    Component_List list;
    Calc_GK3_Web_Tension(&r, list.file, 2);
    EXPECT_NE(list.Text().find(Cp850(c.s_line)), std::string::npos) << c.e_end;
  }
}

TEST_F(WebTension, WebPlatesAndStiffeners)
{
  Check_GK3_Web_Tension(&r, nullptr, 0, 0);
  r.Beta = 3;  // omega = 1
  const double b = r.B_Eff_T;
  // Full-penetration welds: t_w,eff = t_wc + 0.5 n_s t_s; fillet welds on S355: t_wc + 0.4 t_s.
  r.N_S = 1;
  Set_S235_Plate(&r.Web_Plate, 9);
  r.Web_Plate.B = 134;
  r.A_S = 9;
  Calc_GK3_Web_Tension(&r, nullptr, 0);
  EXPECT_NEAR(r.F_T_Wc_Rd, 1.5 * 9 * b * 235, 0.1);
  r.N_S = 2;
  Calc_GK3_Web_Tension(&r, nullptr, 0);
  EXPECT_NEAR(r.F_T_Wc_Rd, 2 * 9 * b * 235, 0.1);
  r.A_S = 7;  // >= 9/sqrt 2
  Calc_GK3_Web_Tension(&r, nullptr, 0);
  EXPECT_NEAR(r.F_T_Wc_Rd, 1.4 * 9 * b * 235, 0.1);
  r.A_S = 3;
  Calc_GK3_Web_Tension(&r, nullptr, 0);
  EXPECT_NEAR(r.F_T_Wc_Rd, 9 * b * 235, 0.1);
  // Welded connection with full-height stiffeners: (2 b_st + t_wc) t_st f_y,st / gamma_M0.
  r.N_S = 0;
  r.Kind = 0;
  r.T_FB = 10;
  r.Stiffeners = 1;
  Set_S235_Plate(&r.Stiffener, 10);
  r.Stiffener.B = 95;
  Calc_GK3_Web_Tension(&r, nullptr, 0);
  EXPECT_EQ(r.B_Eff_T_Wc, 0.0);
  EXPECT_NEAR(r.F_T_Wc_Rd, (2 * 95 + 9.0) * 10 * 235, 0.1);
}

TEST_F(WebTension, RoundTripAndVersion0)
{
  Check_GK3_Web_Tension(&r, nullptr, 0, 0);
  r.N_S = 1;
  r.A_S = 6;
  FILE *f = std::tmpfile();
  ASSERT_EQ(Write_GK3_Web_Tension(f, &r), 0);
  std::rewind(f);
  GK3_Web_Tension_Record back;
  Init_GK3_Web_Tension(&back);
  ASSERT_EQ(Read_GK3_Web_Tension(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(back.N_S, 1);
  EXPECT_EQ(back.A_S, 6.0);
  EXPECT_EQ(back.Kind, 1);
  EXPECT_NEAR(back.B_Eff_T, r.B_Eff_T, 1e-6);
  EXPECT_EQ(back.From_Profile, 1);
  GK3_Web_Tension_Record untouched;
  Init_GK3_Web_Tension(&untouched);
  untouched.T_WC = 7;
  FILE *zero = std::tmpfile();
  std::fputs(" 0\n", zero);
  std::rewind(zero);
  EXPECT_EQ(Read_GK3_Web_Tension(zero, &untouched), 0);
  std::fclose(zero);
  EXPECT_EQ(untouched.T_WC, 7.0);
}

TEST_F(WebTension, PrintedResistance)
{
  Check_GK3_Web_Tension(&r, nullptr, 0, 0);
  Component_List list;
  Calc_GK3_Web_Tension(&r, list.file, 1);
  EXPECT_EQ(Printed_Lines(list.Text()),
            Cp850(" wirksame Breite b\xCE\\eff,t\xCEr = 186.9 mm  (l\xCE\\eff\xCEr aus Gk 4)\n"
                  " Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung \xBB = 1  \x88  \xD0 = 0.791\n"
                  " Tragfähigkeit eines Stützenstegs mit Querzug\n"
                  " F\xCE\\t,wc,Rd\xCEr = \xD0 \xCE/.\xCEr (b\xCE\\eff,t\xCEr\xCE/.\xCErt\xCE\\wc\xCEr\xCE/.\xCErf\xCE\\y,wc\xCEr) / \xC0\xCE\\M0\xCEr = 312.8 kN\n"));
}

}  // namespace

namespace {

TEST_F(WebCompression, ShortStiffeners)
{
  // h_wc = d_wc + 2 s = 170. A stiffener 50 long (< h_wc/2) is ignored: the web counts unstiffened.
  Check_GK2_Web_Compression(&r, nullptr, 0, 0);
  Calc_GK2_Web_Compression(&r, nullptr, 0);
  const double unstiffened = r.F_C_Wc_Rd;
  r.Stiffeners = 1;
  Set_S235_Plate(&r.Stiffener, 10);
  r.Stiffener.B = 90;
  r.Stiffener.L = 50;
  r.D_St = 200;
  Component_List list;
  Calc_GK2_Web_Compression(&r, list.file, 1);
  EXPECT_NEAR(r.F_C_Wc_Rd, unstiffened, 1e-6);
  EXPECT_NE(list.Text().find("Stegsteifen nicht wirksam !"), std::string::npos);
  // 160 long: EN 1993-1-5 6.4 with a = d_st = 200: k_F = 6 + 2 (h_wc/a)² = 7.445,
  // F_cr = 0.9 k_F E t_w³ / h_wc = 6034 kN, l_y = min(b_eff, a) = 200,
  // lambda_F = (l_y t_w f_y / F_cr)^0.5 = 0.265 < 0.5: no web buckling, F = omega b_eff t_w f_y / gamma_M0 = 352.5 kN.
  // The stiffener must pass it into the web: l_min = 0.5 F / (t_w f_y/sqrt 3) + 1.5 r = 171.3 mm > 160: status 1.
  r.Stiffener.L = 160;
  const double b_eff = IPE_tf + 2 * std::sqrt(2.0) * 5 + 5 * (HEB_tf + HEB_r) + 40;
  const double omega = 1 / std::sqrt(1 + 1.3 * std::pow(b_eff * HEB_tw / A_vc, 2));
  const double k_F = 6 + 2 * std::pow(170.0 / 200, 2);
  const double lambda_F = std::sqrt(200 * 9 * 235 / (0.9 * k_F * 210000 * 729 / 170));
  ASSERT_LT(lambda_F, 0.5);
  const double F = omega * b_eff * HEB_tw * 235;
  EXPECT_EQ(Calc_GK2_Web_Compression(&r, nullptr, 0), 1);
  EXPECT_NEAR(r.F_C_Wc_Rd, F, 0.0005 * F);
  const double l_min = 0.5 * F / (9 * 235 / std::sqrt(3.0)) + 1.5 * HEB_r;
  EXPECT_NEAR(l_min, 171.3, 0.1);
  // A cope of 5 mm given: l_min = 144.3 + 5 = 149.3 mm <= 160.
  r.C_St = 5;
  EXPECT_EQ(Calc_GK2_Web_Compression(&r, nullptr, 0), 0);
}

}  // namespace

namespace {

TEST_F(WebCompression, PrintedResistance)
{
  Check_GK2_Web_Compression(&r, nullptr, 0, 0);
  Component_List list;
  Calc_GK2_Web_Compression(&r, list.file, 1);
  EXPECT_EQ(Printed_Lines(list.Text()),
            Cp850(" wirksame Breite des Stützenstegs für Querdruck b\xCE\\eff,c\xCEr = t\xCE\\f,b\xCEr + 2\xCE/.\xCEr" "2\xCE/1/2\xCEr\xCE/.\xCEr"
                  "a\xCE\\p\xCEr + 5\xCE/.\xCEr(t\xCE\\f,c\xCEr+s\xCE\\c\xCEr) + s\xCE\\p\xCEr = 229.8 mm\n"
                  " Abminderungsbeiwert k\xCE\\w\xCEr = 1.0  für \xCC\xCE\\com,Ed\xCEr = 100.0 N/mm² < 0.7\xCE/.\xCErf\xCE\\y,w\xCEr = 164.5 N/mm²\n"
                  " Plattenschlankheitsgrad \xC5\xCE\\p\xCEr = 0.932\xCE/.\xCEr[(b\xCE\\eff,c\xCEr\xCE/.\xCEr" "d\xCE\\w\xCEr\xCE/.\xCEr"
                  "f\xCE\\y\xCEr) / (E\xCE/.\xCErt\xCE\\w\xCEr\xCE/2\xCEr)]\xCE/1/2\xCEr = 0.608\n"
                  " Abminderungsbeiwert für Stegbeulen \xCB = 1\n"
                  " Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung \xBB = 1  \x88  \xD0 = 0.725\n"
                  " Tragfähigkeit eines nicht ausgesteiften Stegs mit Querdruckbeanspruchung:\n"
                  " F\xCE\\c,w,Rd\xCEr = \xD0 \xCE/.\xCEr (k\xCE\\w\xCEr\xCE/.\xCEr" "b\xCE\\eff,c\xCEr\xCE/.\xCErt\xCE\\w\xCEr\xCE/.\xCEr"
                  "f\xCE\\y,w\xCEr) / \xC0\xCE\\M0\xCEr = 352.46 kN\n"
                  " F\xCE\\c,w,Rd\xCEr = \xD0 \xCE/.\xCEr (k\xCE\\w\xCEr\xCE/.\xCEr\xCB\xCE/.\xCEr" "b\xCE\\eff,c\xCEr\xCE/.\xCErt\xCE\\w\xCEr\xCE/.\xCEr"
                  "f\xCE\\y,w\xCEr) / \xC0\xCE\\M1\xCEr = 320.42 kN (maßgebend)\n"));
}

}  // namespace

// The slenderness gate d_c/t_wc <= 69 eps of the shear panel (EN 1993-1-8 6.2.6.1(1)), eps = 1:
// d_c = 621.027 mm gives 69.003 > 69.001, the method does not apply, and both print 69.00: at three
// decimals 69.003 > 69.000; d_c = 621 mm gives 69 exactly, the method applies.
TEST_F(HEB200_Web, SlenderWebPartsFromTheLimitThatPrintsAlike)
{
  const struct {
    double d_c;
    int result;
    const char *line;
  } cases[] = {
      {621.027, 2, " = 69.003  >  69\xCE/.\xCEr" SYM_EPS " = 69.000  \x88  Verfahren nicht anwendbar"},
      {621.0, 0, " = 69.00  \xF3  69\xCE/.\xCEr" SYM_EPS " = 69.00  \x88  Verfahren anwendbar\n"},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.d_c);
    GK1_Web_Panel_Record r;
    Set_HEB200_Shear_Panel(r);
    r.D_C = k.d_c;
    Component_List list;
    EXPECT_EQ(Calc_GK1_Web_Panel(&r, list.file, 1), k.result);
    const std::string text = list.Text();
    EXPECT_NE(text.find(k.line), std::string::npos) << text;
  }
}

namespace {

// The gate sigma_com,Ed > 0.7 f_y,w of k_wc (EN 1993-1-8 6.2.6.2(2)), f_y,w = 235: 0.7 f_y,w =
// 164.5 N/mm². sigma = 164.54 takes k_wc = 1.7 - sigma/f_y, both print 164.5: at two decimals
// 164.54 > 164.50. sigma = 164.46 keeps k_wc = 1 and prints like the limit (<=); sigma = 100 lies
// below it (<).
TEST_F(WebCompression, LongitudinalStressGatePrintsItsFiguresOnTheSideTaken)
{
  const struct {
    double sigma;
    int level;
    const char *line;
  } cases[] = {
      {164.54, 2, " für \xCC\xCE\\com,Ed\xCEr = 164.54 N/mm² > 0.7\xCE/.\xCErf\xCE\\y,w\xCEr = 164.50 N/mm²:"},
      {164.46, 1, "  für \xCC\xCE\\com,Ed\xCEr = 164.5 N/mm² \xF3 0.7\xCE/.\xCErf\xCE\\y,w\xCEr = 164.5 N/mm²\n"},
      {100.0, 1, "  für \xCC\xCE\\com,Ed\xCEr = 100.0 N/mm² < 0.7\xCE/.\xCErf\xCE\\y,w\xCEr = 164.5 N/mm²\n"},
  };
  Check_GK2_Web_Compression(&r, nullptr, 0, 0);
  for (const auto &k : cases) {
    SCOPED_TRACE(k.sigma);
    r.Sigma_Com_Ed = k.sigma;
    Component_List list;
    Calc_GK2_Web_Compression(&r, list.file, k.level);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Cp850(k.line)), std::string::npos) << text;
  }
}

// The shear panel with transverse stiffeners (EN 1993-1-8 6.2.6.1(4)), flange 200 x 15 S235, d_st =
// 110 mm: V_wp,add,Rd = 4 M_pl,fc,Rd / d_st = 4 x 200 x 15²/4 x 235 / 110 = 96.136 kN, capped at
// 2 (M_pl,fc,Rd + M_pl,st,Rd) / d_st with M_pl,st,Rd = 2 b_st 15²/4 x 235. b_st = 99.99 gives
// 96.132 kN: capped, both print 96.1 at one decimal: 96.14 > 96.13. b_st = 110 gives 100.943 kN:
// not capped, 96.1 < 100.9.
// A web plate 134 x 12 (N_S = 2, counted with t_wc = 9): its share of V_wp,Rd is 0.9 x 235 x 134 x 9
// / 3^0.5 = 147.264 kN; its welds f_vw,d a l with f_vw,d = 360 / (3^0.5 x 0.8 x 1.25) = 207.846
// N/mm², l = 134: a weld 3 N short of the share governs, both print 147.26 at two decimals: 147.264
// > 147.261; 3 N more does not govern: 147.26 < 147.27.
TEST_F(HEB200_Web, ShearPanelLinesPrintTheirFiguresOnTheSideTaken)
{
  const double f_vw = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25), V_share = 0.9 * 235 * 134 * 9 / std::sqrt(3.0);
  const struct {
    double b_st;   // stiffener width; 0: none, the web plate instead
    double dF_w;   // N, weld resistance F_w,Rd - V_wp,Rd' of the web plate
    const char *line;
  } cases[] = {
      {99.99, 0, "/d\xCE\\st\xCEr = 96.14 kN\n"},
      {99.99, 0, " V\xCE\\wp,add,Rd\xCEr  >  2\xCE/.\xCEr(M\xCE\\pl,fc,Rd\xCEr+M\xCE\\pl,st,Rd\xCEr)/d\xCE\\st\xCEr = 96.13 kN  \x88  "
                 "V\xCE\\wp,add,Rd\xCEr = 96.13 kN\n"},
      {110, 0, "/d\xCE\\st\xCEr = 96.1 kN  <  2\xCE/.\xCEr(M\xCE\\pl,fc,Rd\xCEr+M\xCE\\pl,st,Rd\xCEr)/d\xCE\\st\xCEr = 100.9 kN  "},
      {0, -3, "anteilige Schubtragfähigkeit V\xCE\\wp,Rd\xCEr' = 147.264 kN  >  147.261 kN\n"},
      {0, 3, "anteilige Schubtragfähigkeit V\xCE\\wp,Rd\xCEr' = 147.26 kN  (< 147.27 kN, nicht maßgebend)\n"},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.b_st << " " << k.dF_w);
    GK1_Web_Panel_Record r;
    Set_HEB200_Shear_Panel(r);
    r.Gamma_M2 = 1.25;
    if (k.b_st > 0) {
      r.Stiffeners = 1;
      Set_S235_Plate(&r.Stiffener, 15);
      r.Stiffener.B = k.b_st;
      r.D_St = 110;
    } else {
      r.N_S = 2;
      Set_S235_Plate(&r.Web_Plate, 12);
      r.Web_Plate.B = 134;
      r.Weld_Check_Off = 0;
      r.A_S = (V_share + k.dF_w) / (f_vw * 134);
    }
    Component_List list;
    EXPECT_EQ(Calc_GK1_Web_Panel(&r, list.file, 1), 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Cp850(k.line)), std::string::npos) << text;
  }
}

}  // namespace
