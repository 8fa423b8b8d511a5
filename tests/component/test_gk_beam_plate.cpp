// Components 7 (flange and web in compression), 8 (beam web in tension) and 9 (plate) of the
// IPE 300 beam in S235 against hand calculations to EN 1993-1-8 6.2.6.7, 6.2.6.8 and EN 1993-1-1 6.2.
#include <gtest/gtest.h>
#include <cmath>
#include "example_test_util.h"
#include "component/gk7_flange_compression.h"
#include "component/gk8_beam_web_tension.h"
#include "component/gk9_plate.h"
#include "material/profile_library.h"
#include "support/shipped_profiles.h"

namespace {

const double PI = M_PI;

FILE *Text_File(const std::string &text)
{
  FILE *f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

class GK7 : public Quiet_Example_Test {
protected:
  GK7_Flange_Compression_Record r;
  void SetUp() override
  {
    Quiet_Example_Test::SetUp();
    Use_Shipped_Profile_Table();
    Init_GK7_Flange_Compression(&r);
    r.Genormt = 0;
    r.Gamma_M0 = 1.0;
    r.Class = 1;
    r.From_Profile = 1;
    ASSERT_EQ(Set_Profile_By_Name(&r.Profile, "IPE300"), 0);
    Set_Material_Default(&r.Profile.Material);
  }
};

// W_pl,y of a rolled I section: b t_f (h - t_f) + t_w (h - 2 t_f)²/4 and the four root fillets of
// area (1 - pi/4) r² at h/2 - t_f - r (10 - 3 pi)/(12 - 3 pi) from the axis: 628.36 cm³ for IPE 300.
double W_Pl_IPE300()
{
  using namespace Example;
  const double A_r = (1 - PI / 4) * IPE_r * IPE_r;
  const double z_r = IPE_h / 2 - IPE_tf - IPE_r * (10 - 3 * PI) / (12 - 3 * PI);
  return IPE_b * IPE_tf * (IPE_h - IPE_tf) + IPE_tw * std::pow(IPE_h - 2 * IPE_tf, 2) / 4 + 4 * A_r * z_r;
}

TEST_F(GK7, BeamFlangeInCompressionOfIPE300)
{
  // F_c,fb,Rd = W_pl f_y / gamma_M0 / (h - t_fb) = 628.36 cm³ * 235 / 289.3 mm = 510.4 kN.
  ASSERT_EQ(Check_GK7_Flange_Compression(&r, nullptr, 0, 0), 0);
  EXPECT_NEAR(r.W, W_Pl_IPE300(), 0.002 * W_Pl_IPE300());
  EXPECT_EQ(Calc_GK7_Flange_Compression(&r, nullptr, 0), 0);
  const double expected = W_Pl_IPE300() * 235.0 / 1.0 / (Example::IPE_h - Example::IPE_tf);
  EXPECT_NEAR(r.F_C_Fb_Rd, expected, 0.002 * expected);
  EXPECT_NEAR(r.F_C_Fb_Rd, 510.4e3, 1.0e3);
}

TEST_F(GK7, HighShearReducesTheYieldStrength)
{
  // V_pl,Rd = A_v f_y / (sqrt 3 gamma_M0); V_Ed = 0.75 V_pl,Rd gives f = 1.5, rho = 0.25, f_y* = 0.75 f_y.
  Check_GK7_Flange_Compression(&r, nullptr, 0, 0);
  const double V_pl = r.A_V * 235.0 / std::sqrt(3.0);
  r.V_Ed = -0.75 * V_pl;
  Calc_GK7_Flange_Compression(&r, nullptr, 0);
  EXPECT_NEAR(r.V_Pl_Rd, V_pl, 1e-6);
  EXPECT_NEAR(r.F_C_Fb_Rd, r.W * 0.75 * 235.0 / (r.H - r.T_F), 1e-6);
  // f = 1 exactly: no reduction.
  r.V_Ed = 0.5 * V_pl;
  Calc_GK7_Flange_Compression(&r, nullptr, 0);
  EXPECT_NEAR(r.F_C_Fb_Rd, r.W * 235.0 / (r.H - r.T_F), 1e-6);
  r.V_Ed = 0.0;
  Calc_GK7_Flange_Compression(&r, nullptr, 0);
  EXPECT_EQ(r.V_Pl_Rd, 0.0);
}

// The line of V_Ed against V_pl,Rd/2 where the gate finds no reduction (EN 1993-1-1 6.2.8(2)): A_v
// = 2e5 x 3^0.5 / 235 mm² gives V_pl,Rd = 200 kN, V_pl,Rd/2 = 100 kN. V_Ed = 50 kN lies below it
// (<); V_Ed = 100.00004 kN (f = 1.0000004, within the plain rule's millionth of 1) prints like it
// (<=).
TEST_F(GK7, ShearGateLinePrintsItsFiguresOnTheSideTaken)
{
  const struct {
    double V_Ed;
    const char *line;
  } cases[] = {
      {50e3, "V\xCE\\Ed\xCEr = 50.0 kN < 100.0 kN = V\xCE\\pl,Rd\xCEr/2  \x88  kein Einfluss\n"},
      {100.00004e3, "V\xCE\\Ed\xCEr = 100.0 kN \xF3 100.0 kN = V\xCE\\pl,Rd\xCEr/2  \x88  kein Einfluss\n"},
  };
  Check_GK7_Flange_Compression(&r, nullptr, 0, 0);
  r.From_Profile = 0;
  r.A_V = 2e5 * std::sqrt(3.0) / 235.0;
  for (const auto &k : cases) {
    SCOPED_TRACE(k.V_Ed);
    r.V_Ed = k.V_Ed;
    Component_List list;
    Calc_GK7_Flange_Compression(&r, list.file, 1);
    const std::string text = list.Text();
    EXPECT_NE(text.find(k.line), std::string::npos) << text;
    EXPECT_NEAR(r.F_C_Fb_Rd, r.W * 235.0 / (r.H - r.T_F), 1e-6);
  }
}

TEST_F(GK7, ClassOutsideOneToFourIsACheckErrorAndNoResistance)
{
  r.Class = 5;
  EXPECT_EQ(Check_GK7_Flange_Compression(&r, nullptr, 0, 0), 1);
  EXPECT_EQ(Calc_GK7_Flange_Compression(&r, nullptr, 0), 1);
  EXPECT_EQ(r.F_C_Fb_Rd, 0.0);
}

TEST_F(GK7, WeldsLimitAndRoundTrip)
{
  Check_GK7_Flange_Compression(&r, nullptr, 0, 0);
  r.From_Profile = 0;
  r.With_Welds = 1;
  r.A_F = 3;
  r.Gamma_M2 = 1.25;
  // F_c,f,w,Rd = sqrt 2 f_1w,d a l_eff of 3 mm welds along the 150 mm flange limits the flange.
  Calc_GK7_Flange_Compression(&r, nullptr, 0);
  const double plate_only = r.W * 235.0 / (r.H - r.T_F);
  EXPECT_LT(r.F_C_Fb_Rd, plate_only);
  r.A_F = 0.1;
  Calc_GK7_Flange_Compression(&r, nullptr, 0);
  EXPECT_NEAR(r.F_C_Fb_Rd, plate_only, 1e-6);
  FILE *f = std::tmpfile();
  ASSERT_EQ(Write_GK7_Flange_Compression(f, &r), 0);
  std::rewind(f);
  GK7_Flange_Compression_Record back;
  Init_GK7_Flange_Compression(&back);
  ASSERT_EQ(Read_GK7_Flange_Compression(f, &back), 0);
  std::fclose(f);
  EXPECT_NEAR(back.W, r.W, 1e-6);
  EXPECT_EQ(back.With_Welds, 1);
  EXPECT_EQ(back.L_Eff, r.L_Eff);
  EXPECT_EQ(back.Genormt, 0);
}

class GK8 : public Quiet_Example_Test {
protected:
  GK8_Beam_Web_Tension_Record r;
  void SetUp() override
  {
    Quiet_Example_Test::SetUp();
    Init_GK8_Beam_Web_Tension(&r);
    r.Genormt = 0;
    r.Gamma_M0 = 1.0;
    r.Gamma_M2 = 1.25;
    r.T_Wb = Example::IPE_tw;
    Set_Material_Default(&r.Material);
  }
};

TEST_F(GK8, BeamWebInTensionOfIPE300)
{
  // End plate bolt row of the IPE 300: w = 90, web weld a = 4: m = (w - t_wb)/2 - 0.8 a sqrt 2 = 36.92 mm,
  // e = (150 - 90)/2 = 30 mm; b_eff,t,wb = l_eff = 4m + 1.25e = 185.2 mm (Table 6.6).
  // F_t,wb,Rd = b_eff t_wb f_y / gamma_M0 = 185.2 * 7.1 * 235 = 309.0 kN.
  const double m = (90 - Example::IPE_tw) / 2 - 0.8 * 4 * std::sqrt(2.0);
  r.B_Eff_T_Wb = 4 * m + 1.25 * 30;
  ASSERT_EQ(Check_GK8_Beam_Web_Tension(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Calc_GK8_Beam_Web_Tension(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.F_T_Wb_Rd, r.B_Eff_T_Wb * 7.1 * 235.0, 1e-6);
  EXPECT_NEAR(r.F_T_Wb_Rd, 309.0e3, 0.1e3);
  // Rupture: b_eff t_wb f_u / gamma_M2.
  r.Rupture = 1;
  Calc_GK8_Beam_Web_Tension(&r, nullptr, 0);
  EXPECT_NEAR(r.F_T_Wb_Rd, r.B_Eff_T_Wb * 7.1 * 360.0 / 1.25, 1e-6);
}

TEST_F(GK8, StatedValueAndPrintout)
{
  // t_wb = 8, b_eff = 100, f_y = 235, gamma_M0 = 1.0: 188 kN.
  r.T_Wb = 8;
  r.B_Eff_T_Wb = 100;
  Check_GK8_Beam_Web_Tension(&r, nullptr, 0, 0);
  Component_List list;
  Calc_GK8_Beam_Web_Tension(&r, list.file, 1);
  EXPECT_NEAR(r.F_T_Wb_Rd, 188000.0, 1e-6);
  EXPECT_EQ(Printed_Lines(list.Text()),
            Cp850(" wirksame Breite b\xCE\\eff,t,wb\xCEr = 100.0 mm  (l\xCE\\eff\xCEr aus Gk 5)\n"
                  " Tragfähigkeit eines Trägerstegs mit Zugbeanspruchung\n"
                  " F\xCE\\t,wb,Rd\xCEr = b\xCE\\eff,t,wb\xCEr\xCE/.\xCErt\xCE\\wb\xCEr\xCE/.\xCErf\xCE\\y,wb\xCEr / \xC0\xCE\\M0\xCEr = 188.0 kN\n"));
}

TEST_F(GK8, ReadBackUsesTheSimplifiedWeldMethod)
{
  r.A_W = 4;
  r.Weld_Method = 0;
  r.Rupture = 1;
  FILE *f = std::tmpfile();
  ASSERT_EQ(Write_GK8_Beam_Web_Tension(f, &r), 0);
  std::rewind(f);
  GK8_Beam_Web_Tension_Record back;
  Init_GK8_Beam_Web_Tension(&back);
  ASSERT_EQ(Read_GK8_Beam_Web_Tension(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(back.A_W, 4.0);
  EXPECT_EQ(back.Weld_Method, 1);
  EXPECT_EQ(back.Rupture, 0);
  FILE *neg = Text_File(" -2\n");
  EXPECT_EQ(Read_GK8_Beam_Web_Tension(neg, &back), 1);
  std::fclose(neg);
  FILE *zero = Text_File(" 0\n");
  EXPECT_EQ(Read_GK8_Beam_Web_Tension(zero, &back), 0);
  std::fclose(zero);
  FILE *newer = Text_File(" 4\n");
  EXPECT_EQ(Read_GK8_Beam_Web_Tension(newer, &back), 1);
  std::fclose(newer);
}

TEST_F(GK8, PrintedInput)
{
  r.T_Wb = 8;
  r.B_Eff_T_Wb = 100;
  r.A_W = 4;
  r.Welds_Ignored = 1;
  Component_List list;
  Print_GK8_Beam_Web_Tension(&r, list.file, 0);
  EXPECT_EQ(Printed_Lines(list.Text()),
            Cp850(" Träger:  Stegdicke t\xCE\\wb\xCEr = 8.0 mm,  Stahlgüte S235\n"
                  " effektive Breite des Trägerstegs mit Zug b\xCE\\eff,t,wb\xCEr = 100.0 mm  (i.A. \xB2l\xCE\\eff\xCEr aus Grundkomponente 5)\n"
                  " Die Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht berücksichtigt.\n"
                  " Materialsicherheitsbeiwert:  \xC0\xCE\\M0\xCEr = 1.00  (benutzerdefiniert)\n"));
}

class GK9 : public Quiet_Example_Test {
protected:
  GK9_Plate_Record r;
  void SetUp() override
  {
    Quiet_Example_Test::SetUp();
    Init_GK9_Plate(&r);
    r.Genormt = 0;
    r.Gamma_M0 = 1.0;
    r.Gamma_M2 = 1.25;
    Set_Material_Default(&r.Material);
    r.T = 8;
    r.B = 280;
    r.B_Net = 236;
  }
};

TEST_F(GK9, TensionCompressionAndShear)
{
  r.Check_Tension = r.Check_Compression = r.Check_Shear = 1;
  r.Class = 1;
  ASSERT_EQ(Check_GK9_Plate(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(r.L, 560.0);
  EXPECT_EQ(Calc_GK9_Plate(&r, nullptr, 0), 0);
  // N_pl,Rd = 280 * 8 * 235 = 526.4 kN; N_u,Rd = 0.9 * 236 * 8 * 360 / 1.25 = 489.4 kN.
  EXPECT_NEAR(r.N_T_Rd, 0.9 * 236 * 8 * 360 / 1.25, 1e-6);
  EXPECT_NEAR(r.N_C_Rd, 280 * 8 * 235.0, 1e-6);
  // V_pl,Rd = 280 * 8 * 235 / sqrt 3 = 303.9 kN; V_u,Rd = 236 * 8 * 360 / (sqrt 3 * 1.25) = 313.9 kN.
  EXPECT_NEAR(r.V_Rd, 280 * 8 * 235 / std::sqrt(3.0), 1e-6);
  // Class 4: A_eff = 200 * 8 = 16 cm²; without b_eff no resistance.
  r.Class = 4;
  r.B_Eff = 200;
  Calc_GK9_Plate(&r, nullptr, 0);
  EXPECT_NEAR(r.N_C_Rd, 1600 * 235.0, 1e-6);
  r.B_Eff = 0;
  EXPECT_EQ(Calc_GK9_Plate(&r, nullptr, 0), 1);
  EXPECT_EQ(r.N_C_Rd, 0.0);
}

TEST_F(GK9, CheckErrors)
{
  r.Check_Tension = 1;
  r.B_Net = 280.005;
  EXPECT_EQ(Check_GK9_Plate(&r, nullptr, 0, 0), 0);
  r.B_Net = 280.02;
  Component_List list;
  EXPECT_EQ(Check_GK9_Plate(&r, list.file, 0, 0), 1);
  EXPECT_NE(list.Text().find("Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !"), std::string::npos);
  r.B_Net = 236;
  r.Check_Compression = 1;
  r.Class = 0;
  EXPECT_EQ(Check_GK9_Plate(&r, nullptr, 0, 0), 1);
  r.Check_Tension = r.Check_Compression = 0;
  EXPECT_EQ(Calc_GK9_Plate(&r, nullptr, 0), 0);
}

TEST_F(GK9, RoundTripAndPrintout)
{
  r.Check_Tension = 1;
  r.Check_Compression = 1;
  r.Class = 2;
  r.L = 0;
  FILE *f = std::tmpfile();
  ASSERT_EQ(Write_GK9_Plate(f, &r), 0);
  std::rewind(f);
  GK9_Plate_Record back;
  Init_GK9_Plate(&back);
  ASSERT_EQ(Read_GK9_Plate(f, &back), 0);
  std::fclose(f);
  EXPECT_EQ(back.L, 560.0);
  EXPECT_EQ(back.Class, 2);
  EXPECT_EQ(back.B_Net, 236.0);
  EXPECT_EQ(back.Material.Fy, 235.0);
  Component_List list;
  Print_GK9_Plate(&r, list.file, 0);
  const std::string text = Printed_Lines(list.Text());
  EXPECT_NE(text.find(Cp850(" Blechdicke t = 8.0 mm,  Blechbreite b = 280.0 mm,  Netto-Breite b\xCE\\net\xCEr = 236.0 mm\n"
                            " Querschnittsklasse 2 \xCES(plastische Momententragfähigkeit, begrenzte Rotationskapazität)\n")),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(Cp850(" Materialsicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)\n")),
            std::string::npos);
}

}  // namespace
