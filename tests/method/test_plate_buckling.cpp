// Plate and shear buckling of panels by EN 1993-1-5: buckling factors, reduction factors, shear
// lag, effective width, shear buckling resistance and the reduced stress method, against hand
// calculations (S235, E = 210000 N/mm², nu = 0.3: sigma_E = 18.980 N/mm² for t = 10, b = 1000 mm).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "annex/nad_active.h"
#include "base/oli_marks.h"
#include "material/material.h"
#include "method/plate_buckling.h"
#include "method/web_panel_buckling.h"
#include "support/oli_capture.h"

namespace {

Plate_Record Make_Plate(double t, double b, double l)
{
  Plate_Record p{};
  p.Material.E = 210000.0;
  p.Material.Nu = 0.3;
  p.Material.Fy = 235.0;
  p.Material.Fu = 360.0;
  p.T = t;
  p.B = b;
  p.L = l;
  return p;
}

constexpr double SIGMA_E_10_1000 = 18.980008;  // pi² 210000 100 / (12 0.91 1e6)

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The factor eta of EN 1993-1-5 5.1(2) for the test, restored afterwards.
struct Buckling : ::testing::Test {
    double saved_eta = 0.0;
    int saved_note = 0;
    List_Capture list;
    void SetUp() override
    {
      Restart_OLI_Writer();
      NAD_EC3_Record* nad = Get_NAD_EC3();
      saved_eta = nad->ec3_8.eta;
      saved_note = nad->ec3_8.shear_lag_note;
      nad->ec3_8.eta = 1.0;
      nad->ec3_8.shear_lag_note = 3;
    }
    void TearDown() override
    {
      NAD_EC3_Record* nad = Get_NAD_EC3();
      nad->ec3_8.eta = saved_eta;
      nad->ec3_8.shear_lag_note = saved_note;
      Restart_OLI_Writer();
    }
};

}  // namespace

using PlateBuckling = Buckling;

TEST_F(PlateBuckling, BucklingFactorsOfTables41And42)
{
  struct Case {
      const char* name;
      int support;
      double sigma_1, sigma_2;
      double k_sigma, psi;
  };
  const Case cases[] = {
      {"internal, uniform compression", PLATE_INTERNAL, 100, 100, 4.0, 1.0},
      {"internal, pure bending", PLATE_INTERNAL, 100, -100, 23.92, -1.0},
      {"internal, psi = 0", PLATE_INTERNAL, 100, 0, 7.81, 0.0},
      {"internal, psi = -0.5", PLATE_INTERNAL, 100, -50, 7.81 + 6.29 * 0.5 + 9.78 * 0.25, -0.5},
      {"internal, psi = -4", PLATE_INTERNAL, 25, -100, 23.92, -4.0},
      {"outstand, uniform compression", PLATE_OUTSTAND, 100, 100, 0.578 / 1.34, 1.0},
      {"outstand, zero at the free edge", PLATE_OUTSTAND, 100, 0, 1.7, 0.0},
      {"outstand, tension at the free edge", PLATE_OUTSTAND, 100, -100, 23.8, -1.0},
      // EN 1993-1-5 Table 4.2 with the larger stress at the free edge: 0.57 - 0.21 psi + 0.07 psi²
      // over the whole range (0.4825 at psi = 0.5, not 0.50 of a straight line from 0.57 to 0.43)
      {"outstand, larger stress at the free edge", PLATE_OUTSTAND, 50, 100, 0.4825, 0.5},
      {"outstand, free edge, psi = 0.9", PLATE_OUTSTAND, 90, 100, 0.57 - 0.189 + 0.0567, 0.9},
      {"outstand, free edge, psi = -0.5", PLATE_OUTSTAND, -50, 100, 0.6925, -0.5},
      {"outstand, free edge, psi = -2", PLATE_OUTSTAND, -100, 50, 0.57 + 0.42 + 0.28, -2.0},
  };
  const Plate_Record p = Make_Plate(10, 1000, 2000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double psi = 9.0;
    EXPECT_NEAR(Calc_Plate_Buckling_Stress(&p, c.support, &psi, c.sigma_1, c.sigma_2, nullptr, 0),
                c.k_sigma * SIGMA_E_10_1000, 1e-4);
    EXPECT_NEAR(psi, c.psi, 1e-12);
  }
  // without any stress the plate counts as uniformly loaded, never 0/0
  double psi = 0.0;
  EXPECT_NEAR(Calc_Plate_Buckling_Stress(&p, PLATE_INTERNAL, &psi, 0, 0, nullptr, 0), 4.0 * SIGMA_E_10_1000, 1e-4);
  EXPECT_EQ(psi, 1.0);
}

TEST_F(PlateBuckling, ShearBucklingFactorOfAnnexA3)
{
  struct Case {
      double a, k_tau;
  };
  const Case cases[] = {{1000, 9.34}, {2000, 6.34}, {500, 4.0 + 5.34 * 4.0}, {4000, 5.34 + 0.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    const Plate_Record p = Make_Plate(10, 1000, c.a);
    EXPECT_NEAR(Calc_Shear_Buckling_Stress(&p, nullptr, 0), c.k_tau * SIGMA_E_10_1000, 1e-4);
  }
  // a panel of no given length is an unstiffened web of infinite length: k_tau = 5.34, never the
  // infinite k_tau of a = 0
  const Plate_Record open = Make_Plate(10, 1000, 0);
  EXPECT_NEAR(Calc_Shear_Buckling_Stress(&open, nullptr, 0), 5.34 * SIGMA_E_10_1000, 1e-4);
}

TEST_F(PlateBuckling, PlateBucklingReductionOf442)
{
  struct Case {
      const char* name;
      int kind;
      double lambda_p, psi, rho;
  };
  const Case cases[] = {
      {"internal, stocky", PLATE_INTERNAL, 0.673, 1.0, 1.0},
      {"internal, lambda 1", PLATE_INTERNAL, 1.0, 1.0, 0.78},
      {"internal, bending", PLATE_INTERNAL, 1.2, -1.0, (1.2 - 0.11) / 1.44},
      {"outstand at its limit 0.748", PLATE_OUTSTAND, 0.748, 1.0, 1.0},
      {"outstand, lambda 1", PLATE_OUTSTAND, 1.0, 1.0, 0.812},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Calc_Plate_Buckling_Reduction(c.kind, nullptr, 0, c.lambda_p, c.psi), c.rho, 1e-12);
  }
}

TEST_F(PlateBuckling, ShearBucklingReductionOfTable51)
{
  struct Case {
      const char* name;
      double t, a;
      int rigid;
      double eta, chi_w;
  };
  // t 10, a = h_w = 500: tau_cr = 9.34 * 75.92 = 709.1, lambda_w = 0.438;
  // t 10, h_w 1000, a 2000: tau_cr = 120.33, lambda_w = 1.0621;
  // t 8, h_w 1000, a 2000: tau_cr = 77.01, lambda_w = 1.3276
  const Case cases[] = {
      {"stocky, no annex factor", 10, 500, 1, 1.0, 1.0},
      {"stocky, eta 1.2", 10, 500, 1, 1.2, 1.2},
      {"middle range", 10, 2000, 1, 1.0, 0.83 / 1.0620738},
      {"slender, rigid end post", 8, 2000, 1, 1.0, 1.37 / (0.7 + 1.3275922)},
      {"slender, non-rigid end post", 8, 2000, 0, 1.0, 0.83 / 1.3275922},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Get_NAD_EC3()->ec3_8.eta = c.eta;
    const Plate_Record web = Make_Plate(c.t, c.a == 500 ? 500 : 1000, c.a);
    EXPECT_NEAR(Calc_Shear_Buckling_Reduction(&web, c.rigid, nullptr, 1.0, 0), c.chi_w, 1e-6);
  }
  Get_NAD_EC3()->ec3_8.eta = 1.0;
  // chi_w = eta below lambda_w = 0.83 - 0.001 = 0.829, 0.83/lambda_w from there
  EXPECT_EQ(Calc_Shear_Buckling_Chi(0.8289, 1, nullptr), 1.0);
  EXPECT_NEAR(Calc_Shear_Buckling_Chi(0.8291, 1, nullptr), 0.83 / 0.8291, 1e-12);
  // no shear stress: no reduction factor
  const Plate_Record web = Make_Plate(10, 1000, 2000);
  EXPECT_EQ(Calc_Shear_Buckling_Reduction(&web, 1, nullptr, 0.0009, 0), 0.0);
}

TEST_F(PlateBuckling, ShearLagFactorOfTable31)
{
  double kappa = 0.0;
  // kappa = b0 / L_e
  EXPECT_EQ(Calc_Shear_Lag_Factor(SHEAR_LAG_SAGGING, &kappa, 1.0, 20.0, 10.0, 1000.0), 1.0);
  EXPECT_NEAR(kappa, 0.02, 1e-15);
  EXPECT_NEAR(Calc_Shear_Lag_Factor(SHEAR_LAG_SAGGING, nullptr, 1.0, 100.0, 10.0, 1000.0), 1.0 / 1.064, 1e-12);
  EXPECT_NEAR(Calc_Shear_Lag_Factor(SHEAR_LAG_HOGGING, nullptr, 1.0, 100.0, 10.0, 1000.0), 1.0 / 1.592, 1e-12);
  EXPECT_NEAR(Calc_Shear_Lag_Factor(SHEAR_LAG_END_SUPPORT, nullptr, 1.0, 100.0, 10.0, 1000.0), 0.8 / 1.064, 1e-12);
  EXPECT_NEAR(Calc_Shear_Lag_Factor(SHEAR_LAG_SAGGING, nullptr, 0.0, 1000.0, 10.0, 1000.0), 1.0 / 5.9, 1e-12);
  EXPECT_NEAR(Calc_Shear_Lag_Factor(SHEAR_LAG_HOGGING, nullptr, 1.0, 1000.0, 10.0, 1000.0), 1.0 / 8.6, 1e-12);
  EXPECT_EQ(Calc_Shear_Lag_Factor(3, nullptr, 1.0, 100.0, 10.0, 1000.0), 0.0);
  EXPECT_EQ(Calc_Shear_Lag_Factor(SHEAR_LAG_SAGGING, nullptr, 1.0, 100.0, 0.0, 1000.0), 0.0);
}

TEST_F(PlateBuckling, PlateBucklingStressPrintout)
{
  const Plate_Record p = Make_Plate(10, 1000, 2000);
  double psi;
  Calc_Plate_Buckling_Stress(&p, PLATE_INTERNAL, &psi, 100, -100, list.file, 2);
  const std::string text = list.Text();
  const std::string x = OLI_Times_Sign;
  EXPECT_TRUE(Has(text, "zweiseitig gest\x81tztes Blechfeld: Spannungsverh\x84ltnis \xB8 = \xCC\xCE\\2\xCEr/\xCC\xCE\\1\xCEr = -1.000  \x88  Beulwert "
                        "k\xCE\\\xCC\xCEr = 23.92\n"))
      << text;
  EXPECT_TRUE(Has(text, "kritische Beulspannung \xCC\xCE\\cr,p\xCEr = k\xCE\\\xCC\xCEr" + x + "\xCC\xCE\\E\xCEr = 454.0 N/mm\xFD"
                        "  mit \xCC\xCE\\E\xCEr = (\xC9\xFD" + x + "E" + x + "t\xFD)/(12" + x + "(1-\xC6)" + x +
                        "b\xFD) = 19.0 N/mm\xFD\n"))
      << text;
}

using EffectiveWidth = Buckling;

TEST_F(EffectiveWidth, PlateWithoutCompressionKeepsItsWidth)
{
  const Plate_Record p = Make_Plate(10, 1000, 2000);
  double b_eff = 0.0, b_t = 9.0;
  Calc_Effective_Section_Buckling(&p, 1, 0.0, PLATE_INTERNAL, 0.0, 0.0, 0, 0.0, &b_eff, &b_t, list.file, 1);
  EXPECT_EQ(b_eff, 1000.0);
  EXPECT_EQ(b_t, 0.0);
  EXPECT_TRUE(Has(list.Text(), "wirksame Breite b\xCE\\t,eff\xCEr = b = 1000.0 mm\n"));
}

TEST_F(EffectiveWidth, BendingOfAnInternalElement)
{
  // t 6, b 1000, psi = -1: sigma_cr = 23.92 * 6.833 = 163.44, lambda_p = 1.1991,
  // rho = (1.1991 - 0.11)/1.1991² = 0.75746; b_eff = rho b / 2 = 378.73, b_e1 = 0.4 b_eff, b_t = b/2
  const Plate_Record p = Make_Plate(6, 1000, 2000);
  double b_eff = 0.0, b_t = 0.0;
  Calc_Effective_Section_Buckling(&p, 1, 0.0, PLATE_INTERNAL, 100.0, -100.0, 0, 100.0, &b_eff, &b_t, list.file, 2);
  EXPECT_NEAR(b_eff, 0.4 * 378.72878, 1e-3);
  EXPECT_NEAR(b_t, 500.0, 1e-9);
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, "wirksame Breite b\xCE\\c,eff\xCEr = (\xCB" + std::string(OLI_Times_Sign) +
                            "b) / (1-\xB8) = 378.7 mm  (b\xCE\\e1\xCEr = 151.5 mm,  b\xCE\\e2\xCEr = 227.2 mm),  "
                            "b\xCE\\t,eff\xCEr = 500.0 mm\n"))
      << text;
  // an outstand returns b_eff itself
  Calc_Effective_Section_Buckling(&p, 1, 0.0, PLATE_OUTSTAND, 100.0, 100.0, 0, 100.0, &b_eff, &b_t, nullptr, 0);
  const double lambda_p = std::sqrt(235.0 / (0.578 / 1.34 * 6.8328));
  EXPECT_NEAR(b_eff, (lambda_p - 0.188) / (lambda_p * lambda_p) * 1000.0, 0.01);
  EXPECT_EQ(b_t, 0.0);
}

TEST_F(EffectiveWidth, ColumnLikeBehaviour)
{
  // t 10, b 1000, uniform compression: sigma_cr,p = 75.92, rho = 0.49731 (lambda_p 1.7594)
  // a = b sqrt(0.2): sigma_cr,c = 94.90, ratio 0.8 -> rho_c = chi_c; lambda_c = 1.6496,
  // Phi = 2.2158, chi_c = 0.27063 (curve c)
  Plate_Record p = Make_Plate(10, 1000, 1000 * std::sqrt(0.2));
  double b_eff = 0.0, b_t = 0.0;
  Calc_Effective_Section_Buckling(&p, 1, 0.0, PLATE_INTERNAL, 100.0, 100.0, 1, 100.0, &b_eff, &b_t, list.file, 2);
  EXPECT_NEAR(b_eff, 0.5 * 0.2706314 * 1000.0, 1e-3);
  EXPECT_TRUE(Has(list.Text(), " = 0.271 mit \xD1 = \xCC\xCE\\cr,p\xCEr/\xCC\xCE\\cr,c\xCEr-1 = 0.000, 0 \xF3 \xD1 \xF3 1\n"));
  // ratio 2.5 (a/b = 0.790569): rho_c = rho
  p.L = 1000 * std::sqrt(2.5 / 4.0);
  Calc_Effective_Section_Buckling(&p, 1, 0.0, PLATE_INTERNAL, 100.0, 100.0, 1, 100.0, &b_eff, &b_t, nullptr, 0);
  EXPECT_NEAR(b_eff, 0.5 * 0.4973131 * 1000.0, 1e-3);
  // ratio 1.5: rho_c = (rho - chi_c) 0.5 (1.5) + chi_c, checked against the two ends
  p.L = 1000 * std::sqrt(1.5 / 4.0);
  Calc_Effective_Section_Buckling(&p, 1, 0.0, PLATE_INTERNAL, 100.0, 100.0, 1, 100.0, &b_eff, &b_t, nullptr, 0);
  const double lambda_c = p.L / (10.0 / std::sqrt(12.0) * M_PI * std::sqrt(210000.0 / 235.0));
  const double Phi = 0.5 * (1.0 + 0.49 * (lambda_c - 0.2) + lambda_c * lambda_c);
  const double chi_c = 1.0 / (Phi + std::sqrt(Phi * Phi - lambda_c * lambda_c));
  EXPECT_NEAR(b_eff, 0.5 * ((0.4973131 - chi_c) * 0.75 + chi_c) * 1000.0, 1e-3);
}

using ShearResistance = Buckling;

TEST_F(ShearResistance, WebAndFlangeContributions)
{
  // web 1000 x 8, a 2000, flanges 300 x 20, S235, gamma_M0 1.0, gamma_M1 1.1, rigid end post:
  // chi_w = 0.67568, V_bw = 666.72 kN; M_f,k = 300 * 20 * 235 * 1020 = 1438.2 kNm;
  // c = 2000 (0.25 + 1.6 * 300 * 400 / (8 * 1e6)) = 548, V_bf = 300 * 400 * 235 / (548 * 1.1) = 46.78 kN
  const Plate_Record web = Make_Plate(8, 1000, 2000);
  const Plate_Record flange = Make_Plate(20, 300, 2000);
  double V_bw = 0.0;
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, 0.0, 0.0, 1.0, 1.1, &V_bw, list.file, 2),
              713.50322e3, 1.0);
  EXPECT_NEAR(V_bw, 666.72153e3, 1.0);
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, " = 46.78 kN\n")) << text;
  EXPECT_TRUE(Has(text, "V\xCE\\b,Rd\xCEr = V\xCE\\bw,Rd\xCEr + V\xCE\\bf,Rd\xCEr = 713.5 kN\n")) << text;

  // half the flanges' moment: V_bf (1 - 0.25)
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, 0.0, 0.5 * 1438.2e6, 1.0, 1.1, nullptr, nullptr, 0),
              666.72153e3 + 0.75 * 46.781685e3, 1.0);
  // M_Ed equal to M_f,Rd: no flange contribution; a hogging moment counts by its magnitude
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, 0.0, 1438.2e6, 1.0, 1.1, nullptr, nullptr, 0),
              666.72153e3, 1.0);
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, 0.0, -1438.2e6, 1.0, 1.1, nullptr, nullptr, 0),
              666.72153e3, 1.0);
  // N_Ed above the flanges' axial resistance (2 * 300 * 20 * 235 = 2820 kN): M_f,Rd = 0
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, 3000e3, 0.0, 1.0, 1.1, nullptr, nullptr, 0),
              666.72153e3, 1.0);
  // N_Ed of half that resistance halves M_f,Rd, whatever its sign (EN 1993-1-5 5.4(2))
  const double half = Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, 1410e3, 0.25 * 1438.2e6, 1.0, 1.1,
                                                     nullptr, nullptr, 0);
  EXPECT_NEAR(half, 666.72153e3 + 0.75 * 46.781685e3, 1.0);
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, -1410e3, 0.25 * 1438.2e6, 1.0, 1.1, nullptr,
                                             nullptr, 0),
              half, 1e-6);
}

TEST_F(ShearResistance, LimitedByEtaTimesThePlasticShearResistance)
{
  // a stocky web with eta 1.2: chi_w = 1.2 and V_bw = 1.2 f_yw h_w t_w / (sqrt 3 gamma_M1) = lim;
  // the flange contribution is cut off
  Get_NAD_EC3()->ec3_8.eta = 1.2;
  const Plate_Record web = Make_Plate(20, 500, 500);
  const Plate_Record flange = Make_Plate(30, 400, 500);
  const double lim = 1.2 * 235.0 * 500.0 * 20.0 / (std::sqrt(3.0) * 1.1);
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, 0.0, 0.0, 1.0, 1.1, nullptr, list.file, 1), lim,
              1e-6);
  EXPECT_TRUE(Has(list.Text(), "lim V\xCE\\b,Rd\xCEr"));
}

using ReducedStress = Buckling;

TEST_F(ReducedStress, OnePanelByHand)
{
  // t 10, b = h_w 1000, a 2000, sigma 100 (uniform), tau 50, gamma_M1 1.1:
  // alpha_ult,k = 1 / ((100/235)² + 3 (50/235)²)^0.5 = 1.77643
  // alpha_cr,x = 75.920/100, alpha_cr,tau = 120.333/50 -> alpha_cr = 0.69575
  // lambda_p = 1.59789, rho_x = 0.53966, chi_w = 1.37/(0.7 + 1.59789) = 0.59620
  // (100/115.291)² + 3 (50/127.370)² = 1.21464
  Plate_Record p = Make_Plate(10, 1000, 2000);
  const double U = Check_Reduced_Stress_Method(&p, 1000.0, PLATE_INTERNAL, 100.0, 100.0, 50.0, 1.1, list.file, 2);
  EXPECT_NEAR(U, 1.2146378, 1e-6);
  EXPECT_EQ(p.B, 1000.0);
  const std::string x = OLI_Times_Sign;
  const std::string text = list.Blocks();
  const std::string expected =
      " Druckblech: a = 2000.0 mm, b = 1000.0 mm, t = 10.0 mm, \xCC\xCE\\1\xCEr = 100.00 N/mm\xFD, \xCC\xCE\\2\xCEr = 100.00 "
      "N/mm\xFD, \xD6 = 50.00 N/mm\xFD\n"
      " Beulspannungen: \xCC\xCE\\Ed\xCEr = 100.00 N/mm\xFD,  \xD6\xCE\\Ed\xCEr = 50.00 N/mm\xFD\n"
      " \xCE_Plattenbeulen\n"
      " zweiseitig gest\x81tztes Blechfeld: Spannungsverh\x84ltnis \xB8 = \xCC\xCE\\2\xCEr/\xCC\xCE\\1\xCEr = 1.000  \x88  "
      "Beulwert k\xCE\\\xCC\xCEr = 4.00\n"
      " kritische Beulspannung \xCC\xCE\\cr,p\xCEr = k\xCE\\\xCC\xCEr" + x + "\xCC\xCE\\E\xCEr = 75.9 N/mm\xFD  mit \xCC\xCE\\E"
      "\xCEr = (\xC9\xFD" + x + "E" + x + "t\xFD)/(12" + x + "(1-\xC6)" + x + "b\xFD) = 19.0 N/mm\xFD\n"
      " \xCE_Schubbeulen\n"
      " Schubbeulwert f\x81r a/h\xCE\\w\xCEr = 2.00 > 1:  k\xCE\\\xD6\xCEr = 5.34 + 4/(a/h\xCE\\w\xCEr)\xFD = 6.34,  a = 2000.0 mm,  "
      "h\xCE\\w\xCEr = 1000.0 mm\n"
      " kritische Schubbeulspannung \xD6\xCE\\cr,p\xCEr = k\xCE\\\xD6\xCEr" + x + "\xCC\xCE\\E\xCEr = 120.3 N/mm\xFD  mit \xCC\xCE"
      "\\E\xCEr = (\xC9\xFD" + x + "E" + x + "t\xFD)/(12" + x + "(1-\xC6)" + x + "b\xFD) = 19.0 N/mm\xFD\n"
      " modifizierte Schlankheit \xC5\xCE\\w\xCEr = 0.76" + x + "(f\xCE\\yw\xCEr/\xD6\xCE\\cr,p\xCEr) = 1.062,  f\xCE\\yw\xCEr = "
      "235.0 N/mm\xFD\n"
      " Abminderungsfaktor f\x81r 0.83/\xC1 = 0.830 \xF3 \xC5\xCE\\w\xCEr < 1.08:  \xBC\xCE\\w\xCEr = 0.83/\xC5\xCE\\w\xCEr = 0.781\n"
      " Nachweis: \xD6\xCE\\Ed\xCEr/\xD6\xCE\\Rd\xCEr = 0.519  <  1  " + std::string(Get_OLI_Mark_Ok()) + "\n"
      " Laststeigerungsfaktor f\x81r Spannungen \xBA\xCE\\ult\xCEr = 1 / ((\xCC\xCE\\Ed\xCEr/f\xCE\\y\xCEr)\xFD + 3" + x +
      "(\xD6\xCE\\Ed\xCEr/f\xCE\\y\xCEr)\xFD)\xCE/1/2\xCEr = 1.776\n"
      " Laststeigerungsfaktor f\x81r Stabilit\x84t \xBA\xCE\\cr\xCEr = 1 / ((1+\xB8)/(4" + x + "\xBA\xCE\\cr,x\xCEr)+(((1+\xB8)/(4" +
      x + "\xBA\xCE\\cr,x\xCEr))\xFD+(1-\xB8)/(2" + x + "\xBA\xCE\\cr,x\xCEr\xFD)+1/\xBA\xCE\\cr,\xD6\xCEr\xFD)\xCE/1/2\xCEr) = "
      "0.696\n"
      "   mit \xBA\xCE\\cr,x\xCEr = \xCC\xCE\\cr,p\xCEr/\xCC\xCE\\Ed\xCEr = 0.759,  \xBA\xCE\\cr,\xD6\xCEr = \xD6\xCE\\cr,p\xCEr/"
      "\xD6\xCE\\Ed\xCEr = 2.407\n"
      " bezogener Schlankheitsgrad \xC5\xCE\\p\xCEr = \xC5\xCE\\w\xCEr = (\xBA\xCE\\ult\xCEr/\xBA\xCE\\cr\xCEr)\xCE/1/2\xCEr = "
      "1.598\n"
      " Abminderungsfaktor f\x81r \xC5\xCE\\p\xCEr = 1.598 > 0.5 + (0.085-0.055" + x + "\xB8)\xCE/1/2\xCEr = 0.673:  \xCB = (\xC5\xCE\\p"
      "\xCEr-0.055" + x + "(3+\xB8))/\xC5\xCE\\p\xCEr\xFD = 0.540 \xF3 1\n"
      " Abminderungsfaktor f\x81r \xC5\xCE\\w\xCEr \xF2 1.08:  \xBC\xCE\\w\xCEr = 1.37/(0.7+\xC5\xCE\\w\xCEr) = 0.596\n"
      " Grenzbeulspannungen \xCC\xCE\\Rd\xCEr = \xCB" + x + "f\xCE\\y\xCEr/\xC0\xCE\\M1\xCEr = 115.3 N/mm\xFD,  \xD6\xCE\\Rd\xCEr = "
      "\xBC\xCE\\w\xCEr" + x + "f\xCE\\y\xCEr/\xC0\xCE\\M1\xCEr = 127.4 N/mm\xFD\n"
      " Nachweis: (\xCC\xCE\\Ed\xCEr/\xCC\xCE\\Rd\xCEr)\xFD + 3" + x + "(\xD6\xCE\\Ed\xCEr/\xD6\xCE\\Rd\xCEr)\xFD = 1.215  >  1  " +
      std::string(Get_OLI_Mark_Not_Ok()) + "\n";
  EXPECT_NE(text.find(expected), std::string::npos) << text;
}

TEST_F(ReducedStress, LowStressKeepsTheLoadFactorOfTheStresses)
{
  // sigma 0.2 N/mm²: s = (0.2/235)² = 7.2e-7; alpha_ult,k = 1/sqrt(s) = 1175, not s itself.
  // lambda_p = (1175 / (75.92/0.2))^0.5 = 1.7594 as for any stress level: rho = 0.49731,
  // U = 0.2 / (0.49731 * 235 / 1.1) = 0.0018825 (with alpha_ult,k = s: rho = 1 and U halved)
  Plate_Record p = Make_Plate(10, 1000, 2000);
  const double U = Check_Reduced_Stress_Method(&p, 1000.0, PLATE_INTERNAL, 0.2, 0.2, 0.0, 1.1, list.file, 1);
  EXPECT_NEAR(U, 0.2 / (0.4973131 * 235.0 / 1.1), 1e-8);
  EXPECT_TRUE(Has(list.Text(), "Spannungen \xBA\xCE\\ult\xCEr = 1175.000\n"));
}

TEST_F(ReducedStress, ShearOnlyAndDirectStressOnly)
{
  // shear only: the direct-stress terms drop out (alpha_cr = alpha_cr,tau = 2.4067), lambda_p =
  // (1/(3^0.5 50/235) / 2.4067)^0.5 = 1.0621 -> chi_w = 0.83/1.0621; U = 3^0.5 50 / (chi_w 235/1.1)
  Plate_Record p = Make_Plate(10, 1000, 2000);
  const double chi_w = 0.83 / 1.0620738;
  EXPECT_NEAR(Check_Reduced_Stress_Method(&p, 1000.0, PLATE_INTERNAL, 0.0, 0.0, 50.0, 1.1, nullptr, 0),
              std::sqrt(3.0) * 50.0 / (chi_w * 235.0 / 1.1), 1e-6);
  // a negative shear stress buckles the same way
  EXPECT_NEAR(Check_Reduced_Stress_Method(&p, 1000.0, PLATE_INTERNAL, 0.0, 0.0, -50.0, 1.1, nullptr, 0),
              std::sqrt(3.0) * 50.0 / (chi_w * 235.0 / 1.1), 1e-6);
  // tension at one edge and none at the other (psi infinite): shear only as well
  EXPECT_NEAR(Check_Reduced_Stress_Method(&p, 1000.0, PLATE_INTERNAL, 0.0, -50.0, 50.0, 1.1, nullptr, 0),
              std::sqrt(3.0) * 50.0 / (chi_w * 235.0 / 1.1), 1e-6);
  // direct stress only: U = sigma / (rho f_y / gamma_M1) with rho = 0.49731
  EXPECT_NEAR(Check_Reduced_Stress_Method(&p, 1000.0, PLATE_INTERNAL, 100.0, 100.0, 0.0, 1.1, nullptr, 0),
              100.0 / (0.4973131 * 235.0 / 1.1), 1e-5);
}

TEST_F(ReducedStress, PanelWithoutStressesAndUtilisationJustAboveOne)
{
  Plate_Record p = Make_Plate(10, 1000, 2000);
  EXPECT_EQ(Check_Reduced_Stress_Method(&p, 800.0, PLATE_INTERNAL, -10.0, -20.0, 0.0, 1.1, list.file, 1), 0.0);
  EXPECT_EQ(p.B, 800.0);
  EXPECT_TRUE(Has(list.Text(), "Beulspannungen: \xCC\xCE\\Ed\xCEr = \xD6\xCE\\Ed\xCEr = 0\n"));
  // direct stress at 1.0003 of sigma_Rd: an excess however little, kept and failing, shown with
  // the digits that three decimals would hide beside the 1.001 it is judged by
  p.B = 1000.0;
  const double sigma = 1.0003 * 0.4973131 * 235.0 / 1.1;
  List_Capture out;
  EXPECT_NEAR(Check_Reduced_Stress_Method(&p, 1000.0, PLATE_INTERNAL, sigma, sigma, 0.0, 1.1, out.file, 1), 1.0003, 1e-6);
  EXPECT_TRUE(Has(out.Text(), " = 1.0003 (als kleinste Zahl \x81" "ber 1: 1.001)  >  1  " + std::string(Get_OLI_Mark_Not_Ok())))
      << out.Text();
}

TEST_F(EffectiveWidth, ShearLagByTheNoteOfTheNationalAnnex)
{
  // plate of the bending case (b_c,eff = 378.73 mm), L_e = 5000 mm, sagging
  const Plate_Record p = Make_Plate(6, 1000, 2000);
  struct Case {
      int note;
      const char* width;
  };
  // note 3: kappa = 0.2, beta = 1/(1 + 6.4 * 0.04) = 0.79618, beta^kappa = 0.95544 -> 361.9 mm;
  // note 2: alpha0 = (378.73/1000)^0.5 = 0.61541, kappa = 0.12308, beta = 0.91162 -> 345.3 mm;
  // any other note: no width from shear lag
  const Case cases[] = {{3, " = 361.9 mm\n"}, {2, " = 345.3 mm\n"}, {1, " = 0.0 mm\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    Get_NAD_EC3()->ec3_8.shear_lag_note = c.note;
    List_Capture out;
    double b_eff = 0.0, b_t = 0.0;
    Calc_Effective_Section_Buckling(&p, SHEAR_LAG_SAGGING, 5000.0, PLATE_INTERNAL, 100.0, -100.0, 0, 100.0, &b_eff, &b_t,
                                    out.file, 1);
    // the returned width is the one from plate buckling
    EXPECT_NEAR(b_eff, 0.4 * 378.72878, 1e-3);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "wirksame Breite aus Plattenbeulen b\xCE\\c,eff\xCEr"));
    EXPECT_TRUE(Has(text, "wirksame Breite aus Schubverzerrung b\xCE\\eff\xCEr = \xBB\xCE\\ult\xCEr" +
                              std::string(OLI_Times_Sign) + "b\xCE\\c,eff\xCEr" + c.width))
        << text;
  }
}

TEST_F(ShearResistance, PrintoutOfWebAndFlanges)
{
  const Plate_Record web = Make_Plate(8, 1000, 2000);
  const Plate_Record flange = Make_Plate(20, 300, 2000);
  Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, 0.0, 0.0, 1.0, 1.1, nullptr, list.file, 2);
  const std::string text = list.Text();
  const std::string x = OLI_Times_Sign;
  // the lines in the order written; paragraph blocks (indent steps) lie between them
  const std::string lines[] = {
      " Beitrag des Stegs:\n",
      " Schubbeulwert f\x81r a/h\xCE\\w\xCEr = 2.00 > 1:  k\xCE\\\xD6\xCEr = 5.34 + 4/(a/h\xCE\\w\xCEr)\xFD = 6.34,  a = 2000.0 mm,  "
      "h\xCE\\w\xCEr = 1000.0 mm\n",
      " modifizierte Schlankheit \xC5\xCE\\w\xCEr = 0.76" + x + "(f\xCE\\yw\xCEr/\xD6\xCE\\cr,p\xCEr) = 1.328,  f\xCE\\yw\xCEr = "
      "235.0 N/mm\xFD\n",
      " Abminderungsfaktor f\x81r \xC5\xCE\\w\xCEr \xF2 1.08:  \xBC\xCE\\w\xCEr = 1.37/(0.7+\xC5\xCE\\w\xCEr) = 0.676\n",
      " Beanspruchbarkeit V\xCE\\bw,Rd\xCEr = (\xBC\xCE\\w\xCEr" + x + "f\xCE\\yw\xCEr" + x + "h\xCE\\w\xCEr" + x +
          "t\xCE\\w\xCEr) / (3\xCE/1/2\xCEr" + x + "\xC0\xCE\\M1\xCEr) = 666.72 kN\n",
      " Beitrag der Flansche:\n",
      " aufnehmbares Moment alleine der eff. Fl\x84" "chen der Flansche M\xCE\\f,Rd\xCEr = M\xCE\\f,k\xCEr/\xC0\xCE\\M0\xCEr = "
      "1438.20 kNm\n   mit M\xCE\\f,k\xCEr = min(A\xCE\\f1\xCEr,A\xCE\\f2\xCEr)" + x + "(h\xCE\\w\xCEr+(t\xCE\\f1\xCEr+t\xCE\\f2"
      "\xCEr)/2)" + x + "f\xCE\\y\xCEr = 1438.20 kNm,  A\xCE\\f1\xCEr = b\xCE\\f1\xCEr" + x + "t\xCE\\f1\xCEr = 60.00 cm\xFD,  "
      "A\xCE\\f2\xCEr = b\xCE\\f2\xCEr" + x + "t\xCE\\f2\xCEr = 60.00 cm\xFD\n",
      " M\xCE\\Ed\xCEr = 0.00 kNm < M\xCE\\f,Rd\xCEr = 1438.20 kNm:\n",
      " Flansch 1: \xCEtt\xCE\\f\xCEr = 20.0 mm,  b\xCE\\f\xCEr = 300.0 mm \xF3 2" + x + "15" + x + "t\xCE\\f\xCEr" + x +
          "\xBE + t\xCE\\w\xCEr = 608.0 mm,  a = 2000.0 mm\n",
      "            \xCEtc = a" + x + "(0.25+(1.6" + x + "b\xCE\\f\xCEr" + x + "t\xCE\\f\xCEr\xFD" + x + "f\xCE\\yf\xCEr)/(t\xCE\\w"
      "\xCEr" + x + "h\xCE\\w\xCEr\xFD" + x + "f\xCE\\yw\xCEr)) = 548.0 mm\n",
      " Flansch 2: \xCEtt\xCE\\f\xCEr = 20.0 mm,  b\xCE\\f\xCEr = 300.0 mm",
      " Beanspruchbarkeit V\xCE\\bf,Rd\xCEr = (b\xCE\\f\xCEr" + x + "t\xCE\\f\xCEr\xFD" + x + "f\xCE\\yf\xCEr)/(c" + x +
          "\xC0\xCE\\M1\xCEr)" + x + "(1-(M\xCE\\Ed\xCEr/M\xCE\\f,Rd\xCEr)\xFD) = 46.78 kN\n",
      " Bemessungswert der Beanspruchbarkeit V\xCE\\b,Rd\xCEr = V\xCE\\bw,Rd\xCEr + V\xCE\\bf,Rd\xCEr = 713.5 kN\n",
  };
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n---\n" << text;
    at = found + line.size();
  }
  // equal flanges: no governing flange named
  EXPECT_FALSE(Has(text, "ma\xE1geb."));
}

TEST_F(ShearResistance, AxialForceFactorLineComparesTheFactorWithZero)
{
  // Flanges 300 x 20, S235, gamma_M0 1.0: N_f,Rd = (A_f1 + A_f2) f_y / gamma_M0 = 2 * 6000 * 235 = 2820 kN;
  // M_f,Rd = 1438.20 kNm (above). EN 1993-1-5 5.4(2) reduces M_f,Rd by f_N,f = 1 - N_Ed/N_f,Rd, which
  // leaves nothing once f_N,f falls below 0.
  const Plate_Record web = Make_Plate(8, 1000, 2000);
  const Plate_Record flange = Make_Plate(20, 300, 2000);
  const std::string x = OLI_Times_Sign;
  const std::string head = " N\xCE\\Ed\xCEr > 0:  f\xCE\\N,f\xCEr = 1 - N\xCE\\Ed\xCEr/((A\xCE\\f1\xCEr+A\xCE\\f2\xCEr)" + x +
                           "f\xCE\\y\xCEr/\xC0\xCE\\M0\xCEr) = ";
  const struct {
    double N_Ed;
    std::string line;
  } cases[] = {
      // 1410 kN: f_N,f = 1 - 1410/2820 = 0.500, M_f,Rd = 0.5 * 1438.20 = 719.10 kNm
      {1410e3, head + "0.500  >  0  \x88  M\xCE\\f,Rd\xCEr = M\xCE\\f,Rd\xCEr" + x + "f\xCE\\N,f\xCEr = 719.10 kNm\n"},
      // 3000 kN: f_N,f = 1 - 3000/2820 = -0.064: below 0, M_f,Rd = 0
      {3000e3, head + "-0.064  <  0  \x88  M\xCE\\f,Rd\xCEr = 0\n"},
      // 2820 kN: f_N,f = 0 exactly, M_f,Rd = 0 from the product
      {2820e3, head + "0.000  \xF2  0  \x88  M\xCE\\f,Rd\xCEr = M\xCE\\f,Rd\xCEr" + x + "f\xCE\\N,f\xCEr = 0.00 kNm\n"},
  };
  for (const auto& c : cases) {
    Restart_OLI_Writer();
    List_Capture capture;
    Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, c.N_Ed, 0.0, 1.0, 1.1, nullptr, capture.file, 2);
    const std::string text = capture.Text();
    EXPECT_TRUE(Has(text, c.line)) << c.N_Ed << "\n" << text;
    EXPECT_FALSE(Has(text, "  >  1  \x88")) << text;
  }
}

// Lines whose decision finds the value beyond the limit while both figures print alike: they take
// more decimals until they part on that side. By hand:
//  - outstand lambda_p = 0.7484 > 0.748 is reduced, both print 0.748: at four decimals 0.7484 > 0.7480;
//  - internal, psi = 1: limit 0.5 + (0.085 - 0.055)^0.5 = 0.673205; lambda_p = 0.6734 is reduced,
//    both print 0.673: 0.6734 > 0.6732;
//  - stocky web 500 x 20, a = 500, eta = 1.2: lim V_b,Rd = 1.2 x 235 x 500 x 20 / (3^0.5 x 1.1)
//    = 1480.116 kN = V_bw,Rd. Flanges 400 x 30 (b_f = 400 < 30 x 30 + 20): c = 500 (0.25 + 1.6 x 400
//    x 900 / (20 x 500²)) = 182.6 mm, V_bf,Rd = 400 x 900 x 235 / (182.6 x 1.1) = 421.189 kN for
//    M_Ed = 0; M_f,Rd = 400 x 30 x 235 x 530 = 1494.6 kNm. M_Ed = M_f,Rd (1 - 20 N / 421189 N)^0.5
//    leaves V_bf,Rd = 20 N: the sum 1480.136 kN exceeds the limit, both print 1480.1 kN: 1480.14 > 1480.12,
//    and V_b,Rd, the limit, takes its decimals.
TEST_F(PlateBuckling, LinesPartTheirFiguresOnTheSideTheDecisionTook)
{
  const double V_bf_0 = 400.0 * 900.0 * 235.0 / (182.6 * 1.1), M_f_Rd = 400.0 * 30.0 * 235.0 * 530.0;
  const struct {
    const char* name;
    std::function<void(FILE*)> run;
    const char* line;
  } cases[] = {
      {"outstand", [](FILE* f) { Calc_Plate_Buckling_Reduction(PLATE_OUTSTAND, f, 1, 0.7484, 1.0); },
       "f\x81r \xC5\xCE\\p\xCEr = 0.7484 > 0.7480:  \xCB = "},
      {"internal", [](FILE* f) { Calc_Plate_Buckling_Reduction(PLATE_INTERNAL, f, 1, 0.6734, 1.0); },
       "f\x81r \xC5\xCE\\p\xCEr = 0.6734 > 0.5 + (0.085-0.055\xCE/.\xCEr"},
      {"internal limit", [](FILE* f) { Calc_Plate_Buckling_Reduction(PLATE_INTERNAL, f, 1, 0.6734, 1.0); },
       ")\xCE/1/2\xCEr = 0.6732:  \xCB = "},
      {"shear buckling limit",
       [&](FILE* f) {
         Get_NAD_EC3()->ec3_8.eta = 1.2;
         const Plate_Record web = Make_Plate(20, 500, 500);
         const Plate_Record flange = Make_Plate(30, 400, 500);
         Calc_Shear_Buckling_Resistance(&web, &flange, &flange, 1, 0.0, M_f_Rd * std::sqrt(1.0 - 20.0 / V_bf_0), 1.0, 1.1,
                                        nullptr, f, 0);
       },
       "V\xCE\\b,Rd\xCEr = V\xCE\\bw,Rd\xCEr + V\xCE\\bf,Rd\xCEr = 1480.14 kN  >  lim V\xCE\\b,Rd\xCEr  \x88  "
       "V\xCE\\b,Rd\xCEr = 1480.12 kN\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    List_Capture out;
    c.run(out.file);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, c.line)) << text;
  }
}

// Gates whose lines print the figure compared with its limit: the sign and the figures take the
// side the gate took, with more decimals where the figures would print alike. By hand (S235):
//  - a/h_w: a = 1004, h_w = 1000 gives 1.004 > 1 (k_tau of the long panel), both print 1.00 at two
//    decimals and one: 1.004 > 1.0; a = 500 gives 0.50 < 1.
//  - lambda_p of an outstand 0.5 < 0.748: rho = 1, the figure stands on the line.
//  - flanges 300 x 20: N_f,Rd = 2 x 6000 x 235 = 2820 kN. N_Ed = 0.9997 x 2820 kN leaves f_N,f =
//    0.0003, printed 0.000: that is >= 0, not > 0; N_Ed = 1.0003 x 2820 kN gives f_N,f = -0.0003
//    < 0, M_f,Rd = 0, both print 0 at three decimals: -0.0003 < 0.0.
//  - M_f,Rd = 6000 x 235 x 1020 = 1438.20 kNm; M_Ed one Nmm below it takes the branch M_Ed <
//    M_f,Rd; both print 1438.20 at two decimals: 1438.199999 < 1438.200000 at six.
//  - web t_w = 8: b_f <= 30 eps t_f + t_w = 608 mm (15 eps t_f on each side of the web, EN 1993-1-5
//    5.4(1)); a flange 700 x 20 is cut to 608.
TEST_F(ShearResistance, GateLinesPrintTheirFiguresOnTheSideTheGateTook)
{
  const Plate_Record web = Make_Plate(8, 1000, 2000);
  const Plate_Record flange = Make_Plate(20, 300, 2000);
  const Plate_Record wide = Make_Plate(20, 700, 2000);
  const std::string x = OLI_Times_Sign;
  const double N_f_Rd = 2 * 6000.0 * 235.0, M_f_Rd = 6000.0 * 235.0 * 1020.0;
  const auto shear = [&](const Plate_Record* f, double N_Ed, double M_Ed) {
    return [=, &web](FILE* out) { Calc_Shear_Buckling_Resistance(&web, f, f, 1, N_Ed, M_Ed, 1.0, 1.1, nullptr, out, 2); };
  };
  const struct {
    const char* name;
    std::function<void(FILE*)> run;
    std::string line;
  } cases[] = {
      {"a/h_w beyond 1",
       [](FILE* f) {
         const Plate_Record p = Make_Plate(10, 1000, 1004);
         Calc_Shear_Buckling_Stress(&p, f, 1);
       },
       "a/h\xCE\\w\xCEr = 1.004 > 1.0:  k\xCE\\\xD6\xCEr = 5.34 + "},
      {"a/h_w below 1",
       [](FILE* f) {
         const Plate_Record p = Make_Plate(10, 1000, 500);
         Calc_Shear_Buckling_Stress(&p, f, 1);
       },
       "a/h\xCE\\w\xCEr = 0.50 < 1:  k\xCE\\\xD6\xCEr = 4 + "},
      {"lambda_p within", [](FILE* f) { Calc_Plate_Buckling_Reduction(PLATE_OUTSTAND, f, 1, 0.5, 1.0); },
       "f\x81r \xC5\xCE\\p\xCEr = 0.500 < 0.748:  \xCB = 1\n"},
      {"f_N,f just above 0", shear(&flange, 0.9997 * N_f_Rd, 0.0), ") = 0.000  \xF2  0  \x88  M\xCE\\f,Rd\xCEr = M\xCE\\f,Rd"},
      {"f_N,f just below 0", shear(&flange, 1.0003 * N_f_Rd, 0.0), ") = -0.0003  <  0.0  \x88  M\xCE\\f,Rd\xCEr = 0\n"},
      {"M_Ed just below M_f,Rd", shear(&flange, 0.0, M_f_Rd - 1.0),
       " M\xCE\\Ed\xCEr = 1438.199999 kNm < M\xCE\\f,Rd\xCEr = 1438.200000 kNm:\n"},
      {"b_f cut to its limit", shear(&wide, 0.0, 0.0),
       "b\xCE\\f\xCEr = 608.0 mm \xF3 2" + x + "15" + x + "t\xCE\\f\xCEr" + x + "\xBE + t\xCE\\w\xCEr = 608.0 mm,  a = "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart_OLI_Writer();
    List_Capture out;
    c.run(out.file);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, c.line)) << text;
  }
}
