// Basic component 15, end-plate splice with a thermal separation layer: the elastic pressure on the
// layer, shape factor and permissible pressure, the compression resistance under the beam flange and
// the bolts through the layer, against hand calculations and the values of the worked defaults;
// checks, text block, print.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "component/gk15_thermal_layer.h"
#include "component/thermal_layer.h"
#include "base/utilisation_rule.h"
#include "component_test_util.h"
#include "support/verdict_lines.h"
#include "support/files.h"

namespace {

struct Thermal_Layer : Quiet_Component_Test {
  GK15_Thermal_Layer_Record r;
  void SetUp() override
  {
    Quiet_Component_Test::SetUp();
    Set_GK15_Thermal_Layer_Defaults(&r);
    r.Genormt = 0;
    r.Gamma_M0 = 1.0;
    r.Gamma_M2 = 1.25;
    Set_Material_Default(&r.Layer.Material);
  }
};

// Defaults: N = 20 kN, M = -30 kNm, 4 bolts of 80 kN preload, layer 10 x 130 x 320, axis at mid-length.
// N_0 = 340 kN; sigma = -N_0/(b l) -/+ M/(b l^3/12) l/2 = -21.69 (top), +5.35 (bottom); zero line
// z_0 = 21.69/27.04 * 320 - 160 = 96.7; stress block below it: T = (z_0 - 160) N_0/l + 6 M (z_0^2 - 160^2)/l^3
// = 22.0 kN in row 2 (z = 105); h_m = 2*160 + 2 (M + T*105)/(N_0 + T); sigma_m = (N_0 + T)/(b h_m);
// two bolts (row 1) in the compressed zone: S = (b h_m - 2 A_h)/(t (2 (h_m + b) + 2 U_h)), d0 = 22.
TEST_F(Thermal_Layer, DefaultsAgainstHandCalculation)
{
  const double l = 320, b = 130, N_0 = 340000, M = -3e7;
  const double k = M / (b * l * l * l / 12);
  const double s_o = -N_0 / (b * l) + k * 160, s_u = -N_0 / (b * l) - k * 160;
  const double z_0 = s_o / (s_o - s_u) * l - 160;
  const double T = (z_0 - 160) * N_0 / l + 6 * M * (z_0 * z_0 - 160 * 160) / (l * l * l);
  const double h_m = 320 + 2 * (M + T * 105) / (N_0 + T);
  const double sigma_m = (N_0 + T) / (b * h_m);
  const double A_h = M_PI * 22 * 22 / 4, U_h = M_PI * 22;
  const double S = (b * h_m - 2 * A_h) / (10 * (2 * (h_m + b) + 2 * U_h));
  const double zul = (S * S + S + 1) / 0.7;
  EXPECT_NEAR(s_o, -21.7, 0.05);
  EXPECT_NEAR(s_u, 5.35, 0.01);
  EXPECT_NEAR(T, 22000, 50);
  EXPECT_NEAR(h_m, 167, 0.5);
  EXPECT_NEAR(S, 2.86, 0.005);
  ASSERT_EQ(Check_GK15_Thermal_Layer(&r, nullptr, 0, 0), 0);
  EXPECT_NEAR(Calc_GK15_Layer_Bolts(&r, nullptr, 0), h_m, 1e-6);
  EXPECT_NEAR(r.Sigma_m_zul, zul, 1e-9);
  EXPECT_NEAR(r.Sigma_m_zul, 17.2, 0.05);
  EXPECT_NEAR(r.Eta, sigma_m / zul, 1e-9);
  EXPECT_NEAR(r.Eta, 0.97, 0.005);
  // F_c,e,Rd: u_b = 320 + 150 - 160 - 300 = 10, m = 1.25*20 + 10/2 = 30, b_eff = 10.7 + 30 + 10 = 50.7.
  EXPECT_EQ(Calc_GK15_Thermal_Layer(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.A_eff, 50.7 * 130, 1e-9);
  EXPECT_NEAR(r.F_c_e_Rd, 50.7 * 130 * zul / 1.0, 1e-6);
  EXPECT_NEAR(r.F_c_e_Rd, 113000, 1000);
}

// Preload only: uniform -7.69 N/mm², h_m = l_e, all four bolts compressed, S = 3.41, zul 22.9, eta 0.34.
TEST_F(Thermal_Layer, PreloadOnly)
{
  r.N = r.M = 0;
  const double A_h = M_PI * 22 * 22 / 4, U_h = M_PI * 22;
  const double S = (130 * 320 - 4 * A_h) / (10 * (2 * (320 + 130) + 4 * U_h));
  EXPECT_NEAR(Calc_GK15_Layer_Bolts(&r, nullptr, 0), 320, 1e-9);
  EXPECT_NEAR(S, 3.41, 0.005);
  EXPECT_NEAR(r.Sigma_m_zul, (S * S + S + 1) / 0.7, 1e-9);
  EXPECT_NEAR(r.Eta, 320000.0 / (130 * 320) / r.Sigma_m_zul, 1e-9);
  EXPECT_NEAR(r.Eta, 0.34, 0.005);
}

// Preloads off the layer's mid-length: the defaults' layer with its rows at z = -105 and +45 mm,
// four bolts of 80 kN, no N and M. The end plate is in equilibrium only with the layer's
// resultant where the bolts' lies: z_C = 2 x 80 x (-105 + 45) / 320 = -30 mm, the top edge the
// compressed one (sigma = -7.692 -/+ 9.6e6 x 160 / (130 x 320³/12) = -12.019 / -3.365 N/mm², the
// whole layer compressed, h_0 = l_e); h_m = 2 (160 - 30) = 260 mm, sigma_m = 320000 / (130 x 260)
// = 9.467 N/mm²; both rows lie above z = 100 mm, n_d = 4: S = (130 x 260 - 4 x 380.13) /
// (10 (2 (260 + 130) + 4 x 69.12)) = 3.0554, sigma_m,zul = 19.130 N/mm², eta = 0.4949. A normal
// force of 1 N or a moment of 1 Nmm either way leaves all of it so.
TEST_F(Thermal_Layer, OffCentrePreloadsPressAtTheirResultant)
{
  r.Z_r[0] = -105;
  r.Z_r[1] = 45;
  const double A_h = M_PI * 22 * 22 / 4, U_h = M_PI * 22;
  const double h_m = 2 * (160 - 2 * 80000.0 * 60 / 320000);
  const double S = (130 * h_m - 4 * A_h) / (10 * (2 * (h_m + 130) + 4 * U_h));
  const double zul = (S * S + S + 1) / 0.7;
  EXPECT_NEAR(h_m, 260, 1e-9);
  EXPECT_NEAR(S, 3.0554, 0.00005);
  EXPECT_NEAR(zul, 19.130, 0.0005);
  EXPECT_NEAR(320000 / (130 * h_m) / zul, 0.4949, 0.00005);
  const struct {
    double N, M;
  } loads[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto &l : loads) {
    SCOPED_TRACE(testing::Message() << "N = " << l.N << " N, M = " << l.M << " Nmm");
    r.N = l.N;
    r.M = l.M;
    EXPECT_NEAR(Calc_GK15_Layer_Bolts(&r, nullptr, 0), h_m, 0.001);
    EXPECT_NEAR(r.Sigma_m_zul, zul, 0.0001);
    EXPECT_NEAR(r.Eta, 320000 / (130 * h_m) / zul, 0.0001);
  }
}

// The layer of the IPE 300 splice (15 x 130 x 390, its mid-length e = 25 mm above the system axis,
// rows at z = -165, -65 and +25 mm below the mid-length, two M20 a row, d_0 = 22 mm, r = 11 mm,
// F_p,C = 120 kN) under a characteristic N alone: N_0 = N + 720 kN, M_0 = 25 N - 2 x 120 x 205 kNmm,
// the top edge the more compressed one, h_m = 2 (195 + M_0/N_0). Each hole counts in S by its part
// in h_m: where the end of h_m passes through a hole's centre, half its area (190.07 mm²) and of its
// edge half its circumference less the chord, 34.56 - 22 = 12.56 mm. Then S, and eta with it, run on
// where a row's axis passes the end of h_m (counted whole or not at all, the row's two holes would
// make eta jump: 2.3859 to 2.9598 at row 3, 3.3839 to 4.5525 at row 2).
// - The end at row 3 (z = 25 mm): h_m = 220 mm, M_0/N_0 = -85 mm: 25 N - 49200 = -85 (N + 720),
//   N = -109.091 kN (the design force -152.727 kN): N_0 = 610.909 kN, sigma_m = N_0/(130 x 220) =
//   21.3605 N/mm²; A_L = 4 x 380.13 + 2 x 190.07 = 1900.66 mm², U_L = 4 x 69.115 + 2 x 12.558 =
//   301.58 mm, S = (28600 - 1900.66) / (15 (700 + 301.58)) = 1.77716, sigma_m,zul = 8.4792 N/mm²,
//   eta = 2.5192; the bolts of rows 1 and 2 share the shear, n_d = 4.
// - The end at row 2 (z = -65 mm): h_m = 130 mm, 25 N - 49200 = -130 (N + 720), N = -286.452 kN
//   (design -401.032 kN): N_0 = 433.548 kN, sigma_m = 25.6538 N/mm²; row 1 whole, row 2 half, row 3
//   outside: A_L = 2 x 380.13 + 2 x 190.07 = 1140.40 mm², U_L = 2 x 69.115 + 2 x 12.558 = 163.35 mm,
//   S = (16900 - 1140.40) / (15 (520 + 163.35)) = 1.53750, sigma_m,zul = 7.0020, eta = 3.6638.
// - N = -107.143 kN (design -150 kN): h_m = 220.699 mm, the end 0.699 mm below row 3's axis: phi =
//   acos(-0.699/11) = 1.63441, each hole's part 11²(phi - sin phi cos phi) = 205.44 mm² with the edge
//   2 x 11 phi - 2 (11² - 0.699²)^½ = 14.00 mm; A_L = 1931.41 mm², U_L = 304.46 mm, S = 1.77357,
//   sigma_m,zul = 8.4559, sigma_m = 21.3607 N/mm², eta = 2.5261 (2.9514 with the holes whole).
// - 0.05 kN either side of the first end: eta moves by about 0.0001, not by 0.57.
TEST_F(Thermal_Layer, HolesCountByTheirPartInTheEffectiveLength)
{
  r.Layer.T = 15;
  r.Layer.L = 390;
  r.T_p = 15;
  r.Z_se = 220;
  r.N_s = 3;
  r.Z_r[0] = -190;
  r.Z_r[1] = -90;
  r.Z_r[2] = 0;
  r.F_p_C = 120e3;
  r.M = 0;
  r.A_p = 7;
  const double first = -1.4 * 12.0e6 / 110.0, second = -1.4 * 44.4e6 / 155.0;
  const struct {
    double N_d;  // design normal force of the splice, N (the layer takes N_d / 1.4)
    double h_m, S, eta;
  } cases[] = {
      {first, 220.0, 1.77716, 2.5192},
      {second, 130.0, 1.53750, 3.6638},
      {-150e3, 220.699, 1.77357, 2.5261},
  };
  ASSERT_EQ(Check_GK15_Thermal_Layer(&r, nullptr, 0, 0), 0);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.N_d);
    r.N = c.N_d / 1.4;
    EXPECT_NEAR(Calc_GK15_Layer_Bolts(&r, nullptr, 0), c.h_m, 0.001);
    EXPECT_NEAR(r.Sigma_m_zul, (c.S * c.S + c.S + 1) / 0.7, 0.0002);
    EXPECT_NEAR(r.Eta, c.eta, 0.00005);
  }
  double eta[3];
  for (int k = 0; k < 3; ++k) {
    r.N = (first + (k - 1) * 50.0) / 1.4;
    Calc_GK15_Layer_Bolts(&r, nullptr, 0);
    eta[k] = r.Eta;
  }
  EXPECT_LT(std::fabs(eta[2] - eta[0]), 0.0005);
  // The list says how the holes count where the end of h_m cuts them, and the bolts of the rows
  // whose axis lies in h_m share the shear force.
  r.N = first / 1.4;
  r.V_Ed = 40e3;
  Component_List list;
  Calc_GK15_Layer_Bolts(&r, list.file, 2);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850_Text("(2 Schraubenreihen) n\xCE\\d\xCEr = 4\n")), std::string::npos) << text;
  EXPECT_NE(text.find(Cp850_Text(")) = 1.777,  A\xCE\\L\xCEr = 1900.7 mm²,  U\xCE\\L\xCEr = 301.6 mm\n")), std::string::npos) << text;
  EXPECT_NE(text.find(Cp850_Text(" 4 Löcher ganz in h\xCE\\m\xCEr, 2 am Ende von h\xCE\\m\xCEr anteilig")), std::string::npos) << text;
  EXPECT_NE(text.find(Cp850_Text("F\xCE\\Ed\xCEr = V\xCE\\Ed\xCEr / n\xCE\\d\xCEr = 10.0 kN")), std::string::npos) << text;
}

// A thick pad with a high shape factor is limited to 30 N/mm²; the list shows the arrow.
TEST_F(Thermal_Layer, PermissiblePressureLimitedTo30)
{
  r.N = r.M = 0;
  r.Layer.T = 2;
  r.U_e = 2;
  Component_List list;
  Calc_GK15_Layer_Bolts(&r, list.file, 2);
  EXPECT_DOUBLE_EQ(r.Sigma_m_zul, 30.0);
  EXPECT_NE(list.Text().find(Cp850_Text("  \x88  \xCC\xCE\\m,zul\xCEr = 30.00 N/mm²\n")), std::string::npos);
}

// The cap of 30 N/mm² is one decision for the value and its line. Preload only (as PreloadOnly): h_m =
// 320, n_d = 4, S = K / t_e with K = (130 x 320 - 4 A_h) / (2 (320 + 130) + 4 U_h), d_0 = 22. A pad
// thickness t_e = K / S gives (S²+S+1)/0.7 where wanted: 30.004 is capped and prints 30.00 like the
// limit 30: at three decimals and one 30.004 > 30.0; 30.0004 is capped too (no tolerance) and shows
// its arrow, 30.0004 > 30.00; 29.996 is not capped and prints like the limit (<=).
TEST_F(Thermal_Layer, PermissiblePressureCapPrintsItsFiguresOnTheSideTaken)
{
  const double A_h = M_PI * 22 * 22 / 4, U_h = M_PI * 22;
  const double K = (130 * 320 - 4 * A_h) / (2 * (320 + 130) + 4 * U_h);
  const std::string head = "(S²+S+1)/0.7 = ";
  const std::string arrow = "  \x88  \xCC\xCE\\m,zul\xCEr = 30.00 N/mm²\n";
  const struct {
    double raw;
    std::string line;
    double zul;
  } cases[] = {
      {30.004, head + "30.004 N/mm²  >  30.0 N/mm²" + arrow, 30.0},
      {30.0004, head + "30.0004 N/mm²  >  30.00 N/mm²" + arrow, 30.0},
      {29.996, head + "30.00 N/mm²  \xF3  30 N/mm²\n", 29.996},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.raw);
    r.N = r.M = 0;
    // S from S² + S + 1 = 0.7 raw.
    r.Layer.T = K / ((-1 + std::sqrt(1 - 4 * (1 - 0.7 * k.raw))) / 2);
    Component_List list;
    EXPECT_NEAR(Calc_GK15_Layer_Bolts(&r, list.file, 2), 320, 1e-9);
    EXPECT_NEAR(r.Sigma_m_zul, k.zul, 1e-9);
    EXPECT_NE(list.Text().find(Cp850_Text(k.line)), std::string::npos) << list.Text();
  }
}

// Layer in tension only: no compression, result 0; with V_Ed the bolts are still proved.
TEST_F(Thermal_Layer, LayerInTension)
{
  r.N = -500000;
  r.F_p_C = 0;
  r.M = 0;
  EXPECT_EQ(Calc_GK15_Layer_Bolts(&r, nullptr, 0), 0.0);
  EXPECT_EQ(Calc_GK15_Thermal_Layer(&r, nullptr, 0), 0);
  EXPECT_EQ(r.F_c_e_Rd, 0.0);
  r.V_Ed = 20000;
  EXPECT_EQ(Calc_GK15_Layer_Bolts(&r, nullptr, 0), 0.0);
  EXPECT_GT(r.U_Max, 0.0);
}

// Bolts through the layer: V_Ed shared by the n_d = 2 bolts of the compressed zone, each a pin of the
// stress-area diameter in single shear: F_v,Rd = 0.5 f_ub A_s / gamma_M2 (10.9, thread in the shear
// plane), M_Ed = F_Ed t_e, M_Rd = 0.9 f_yb W_el / gamma_M0 (10.9); U = (F/F_v)^2 + (M/M_Rd)^2 governs.
TEST_F(Thermal_Layer, BoltsThroughTheLayer)
{
  r.V_Ed = 60000;
  ASSERT_EQ(Check_GK15_Thermal_Layer(&r, nullptr, 0, 0), 0);
  Component_List list;
  EXPECT_EQ(Calc_GK15_Thermal_Layer(&r, list.file, 1), 0);
  const double F_Ed = 30000, d_s = 2 * std::sqrt(245 / M_PI);
  const double F_v = 0.5 * 1000 * 245 / 1.25;
  const double M_Rd = 0.9 * 900 * M_PI * d_s * d_s * d_s / 32 / 1.0;
  const double U_v = F_Ed / F_v, U_m = F_Ed * 10 / M_Rd;
  EXPECT_NEAR(r.U_Max, std::max({U_v, U_m, U_v * U_v + U_m * U_m}), 1e-9);
  EXPECT_NE(list.Text().find(Cp850_Text("Abscherkraft:  F\xCE\\Ed\xCEr = V\xCE\\Ed\xCEr / n\xCE\\d\xCEr = 30.0 kN\n")), std::string::npos);
  // A shear force the bolts cannot carry fails them by their utilisation, U = (200/98)² +
  // (2000/438.1)² = 4.16 + 20.84 = 25.0; the layer keeps its compression resistance (as in
  // DefaultsAgainstHandCalculation, 50.7 x 130 x sigma_m,zul).
  r.V_Ed = 400000;
  EXPECT_EQ(Calc_GK15_Thermal_Layer(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.U_Max, std::pow(200000 / F_v, 2) + std::pow(200000 * 10 / M_Rd, 2), 1e-9);
  EXPECT_NEAR(r.F_c_e_Rd, 50.7 * 130 * r.Sigma_m_zul, 1e-6);
  // A bolt proof that cannot be made (a bolt without a stress area makes a pin of no diameter) is
  // no verdict: the component fails as not computed.
  r.V_Ed = 60000;
  r.Bolt.A_s = 0;
  EXPECT_EQ(Calc_GK15_Layer_Bolts(&r, nullptr, 0), -1.0);
  EXPECT_LT(r.U_Max, 0.0);
  EXPECT_EQ(Calc_GK15_Thermal_Layer(&r, nullptr, 0), 1);
}

// The bending moment of a bolt through the layer is one figure wherever the list gives it: V_Ed = 23 kN
// on the n_d = 2 bolts of the compressed zone, F_Ed = 11.5 kN, M_Ed = F_Ed t_e = 11.5 * 10 = 115 kNmm =
// 0.115 kNm, a value half-way between two printed hundredths, printed alike by the layer's line and by
// the bolt's proof (not once rounded down and once up), and with the digits that give the proof's U:
// M_Rd = 0.9 f_yb W_el = 0.9 * 900 * pi * 17.662³/32 = 438126 Nmm, U = 115000/438126 = 0.2625 -> 0.262;
// 0.12/0.438 = 0.274 and 0.115/0.438 = 0.2626 -> 0.263 would not give it, 0.115/0.4381 = 0.26250 does.
TEST_F(Thermal_Layer, BoltMomentIsOneFigure)
{
  r.V_Ed = 23000;
  ASSERT_EQ(Check_GK15_Thermal_Layer(&r, nullptr, 0, 0), 0);
  const double M_Ed = 23.0 / 2 * 10 * 1e-3;
  EXPECT_NEAR(M_Ed, 0.115, 1e-12);
  for (int level : {1, 2}) {
    Component_List list;
    EXPECT_EQ(Calc_GK15_Thermal_Layer(&r, list.file, level), 0);
    const std::string text = list.Text();
    const std::string symbol = Cp850_Text("M\xCE\\Ed\xCEr");
    std::vector<std::string> figures;
    for (std::size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + 1)) {
      const std::size_t unit = text.find(" kNm", at), end = text.find('\n', at);
      if (unit == std::string::npos || unit > end) continue;
      figures.push_back(text.substr(text.rfind(' ', unit - 1) + 1, unit - text.rfind(' ', unit - 1) - 1));
    }
    ASSERT_GE(figures.size(), 2u) << level << "\n" << text;
    for (const std::string &f : figures) EXPECT_EQ(f, "0.115") << level << "\n" << text;
    EXPECT_NE(text.find(Cp850_Text("M\xCE\\Ed\xCEr = 0.115 kNm  <  M\xCE\\Rd\xCEr = 0.4381 kNm  \x88  U = 0.262  <  1")),
              std::string::npos) << level << "\n" << text;
  }
}

// A shear force is a load: without N, M and preload the layer carries no pressure, but V_Ed still
// loads the bolts through it, shared by all n_s n_sr = 4 bolts. As in BoltsThroughTheLayer:
// F_v,Rd = 0.5*1000*245/1.25 = 98.0 kN, M_Rd = 0.9*900*pi*d_s^3/32 = 438.1 kNmm (d_s = 17.66 mm).
// V_Ed = 1000 kN: F_Ed = 250 kN, U = (250/98)^2 + (2500/438.1)^2 = 6.51 + 32.56 = 39.07, the bolts
// fail by it; V_Ed = 20 kN: F_Ed = 5 kN, U = max(5/98, 50/438.1) = 0.114, they hold; either way
// without a compression resistance. Nothing at all acting is still no load.
TEST_F(Thermal_Layer, ShearForceAloneLoadsTheBolts)
{
  r.N = r.M = r.F_p_C = 0;
  const double d_s = 2 * std::sqrt(245 / M_PI);
  const double F_v = 0.5 * 1000 * 245 / 1.25, M_Rd = 0.9 * 900 * M_PI * d_s * d_s * d_s / 32 / 1.0;
  const struct { double V_Ed; double U; } cases[] = {
      {1000e3, std::pow(250e3 / F_v, 2) + std::pow(250e3 * 10 / M_Rd, 2)},
      {20e3, 5e3 * 10 / M_Rd},
  };
  EXPECT_NEAR(cases[0].U, 39.07, 0.005);
  EXPECT_NEAR(cases[1].U, 0.114, 0.0005);
  for (const auto &k : cases) {
    r.V_Ed = k.V_Ed;
    Component_List check;
    EXPECT_EQ(Check_GK15_Thermal_Layer(&r, check.file, 0, 0), 0) << k.V_Ed;
    EXPECT_EQ(check.Text().find(Cp850_Text("keine Belastung vorhanden")), std::string::npos);
    Component_List list;
    EXPECT_EQ(Calc_GK15_Thermal_Layer(&r, list.file, 1), 0) << k.V_Ed;
    EXPECT_NEAR(r.U_Max, k.U, 1e-9) << k.V_Ed;
    EXPECT_EQ(r.F_c_e_Rd, 0.0);
    EXPECT_NE(list.Text().find(Cp850_Text("Abscherkraft:  F\xCE\\Ed\xCEr = V\xCE\\Ed\xCEr / n\xCE\\d\xCEr")), std::string::npos);
  }
  r.V_Ed = 0;
  EXPECT_EQ(Check_GK15_Thermal_Layer(&r, nullptr, 0, 0), 1);
  EXPECT_EQ(Calc_GK15_Thermal_Layer(&r, nullptr, 0), 0);
  EXPECT_EQ(r.U_Max, 0.0);
}

// eta within a millionth above 1 counts as 1; 1.0005, an excess however little, fails as 1.002 does. Either way the layer is computed (h_m = l_e = 320 mm
// under preload alone) with its compression resistance: an overloaded layer fails by its eta.
TEST_F(Thermal_Layer, LayerUtilisationRule)
{
  r.N = r.M = 0;
  Calc_GK15_Layer_Bolts(&r, nullptr, 0);
  const double sigma_m = r.Eta * r.Sigma_m_zul;   // preload only: sigma_m = sum F_p / (b l)
  struct { double eta; bool ok; } cases[] = {{1.0 + 5e-7, true}, {1.0005, false}, {1.002, false}};
  for (const auto &k : cases) {
    r.F_p_C = 80000 * k.eta * r.Sigma_m_zul / sigma_m;
    EXPECT_NEAR(Calc_GK15_Layer_Bolts(&r, nullptr, 0), 320, 1e-9) << k.eta;
    EXPECT_NEAR(r.Eta, k.ok ? 1.0 : k.eta, 1e-9) << k.eta;
    EXPECT_EQ(Is_Utilisation_Ok(r.Eta), k.ok) << k.eta;
    EXPECT_EQ(Calc_GK15_Thermal_Layer(&r, nullptr, 0), 0) << k.eta;
    EXPECT_NEAR(r.F_c_e_Rd, 50.7 * 130 * r.Sigma_m_zul, 1e-6) << k.eta;
  }
}

// The layer's utilisation sigma_m/sigma_m,zul asks the rule of the final result: with a lent
// tolerance of 1 %, eta = 1.006 (the preload scaled as above) is "ok  (1% Toleranz)"; 1.02, and
// 1.006 without a tolerance, are "nicht ok !!" and overload it. The layer is computed either way.
TEST_F(Thermal_Layer, LayerUtilisationWithinTheLentTolerance)
{
  r.N = r.M = 0;
  Calc_GK15_Layer_Bolts(&r, nullptr, 0);
  const double sigma_m = r.Eta * r.Sigma_m_zul;
  for (const Tolerance_Case &k : Tolerance_Cases) {
    SCOPED_TRACE(testing::Message() << k.U << " with " << k.tolerance << " %");
    const Utilisation_Tolerance_Scope run(k.tolerance);
    r.F_p_C = 80000 * k.U * r.Sigma_m_zul / sigma_m;
    Component_List list;
    EXPECT_NEAR(Calc_GK15_Layer_Bolts(&r, list.file, 1), 320, 1e-9);
    EXPECT_NEAR(r.Eta, k.U, 1e-9);
    EXPECT_EQ(Is_Utilisation_Ok(r.Eta), k.carried);
    EXPECT_TRUE(Every_Line_Says(list.Text(), Cp850_Text("Auslastung der Trennschicht"), Listed_Mark(k))) << list.Text();
  }
}

TEST_F(Thermal_Layer, Checks)
{
  ASSERT_EQ(Check_GK15_Thermal_Layer(&r, nullptr, 0, 0), 0);
  struct Case { const char *name; void (*change)(GK15_Thermal_Layer_Record &); const char *line; } cases[] = {
      {"no load", [](GK15_Thermal_Layer_Record &x) { x.N = x.M = x.F_p_C = 0; }, "keine Belastung vorhanden"},
      {"n_sr 3", [](GK15_Thermal_Layer_Record &x) { x.N_sr = 3; }, nullptr},
      {"21 rows", [](GK15_Thermal_Layer_Record &x) { x.N_s = 21; }, nullptr},
      {"thick layer", [](GK15_Thermal_Layer_Record &x) { x.Layer.T = 25; x.U_e = 0; }, "Die Trennschichtdicke ist größer als die Stirnblechdicke"},
      {"short layer", [](GK15_Thermal_Layer_Record &x) { x.Z_se = 145; }, "Die Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab"},
      {"preload", [](GK15_Thermal_Layer_Record &x) { x.F_p_C = 0.7 * 1000 * 245 + 0.002; }, "Vorspannkraft überschreitet zul. Vorspannkraft"},
  };
  for (const Case &k : cases) {
    GK15_Thermal_Layer_Record x = r;
    k.change(x);
    Component_List list;
    EXPECT_EQ(Check_GK15_Thermal_Layer(&x, list.file, 0, 0), 1) << k.name;
    if (k.line) {
      EXPECT_NE(list.Text().find(Cp850_Text(k.line)), std::string::npos) << k.name;
    }
  }
  // Limits that pass: the preload exactly at 0.7 f_ub A_s + 0.0005 N, a short layer with no edge distance.
  GK15_Thermal_Layer_Record x = r;
  x.F_p_C = 0.7 * 1000 * 245 + 0.0005;
  EXPECT_EQ(Check_GK15_Thermal_Layer(&x, nullptr, 0, 0), 0);
  x = r;
  x.Z_se = 145;   // 5 mm short at the top
  x.U_e = 0;
  EXPECT_EQ(Check_GK15_Thermal_Layer(&x, nullptr, 0, 0), 0);
  x = r;
  x.U_e = 25;
  Check_GK15_Thermal_Layer(&x, nullptr, 0, 0);
  EXPECT_DOUBLE_EQ(x.U_e, 10);
}

TEST_F(Thermal_Layer, TextBlockReadsBackWhatItWrote)
{
  r.Uniform = 0;
  r.N_s = 3;
  r.F_r[2] = 15000;
  r.Z_r[2] = 140;
  r.A_p = 5;
  const std::string bytes = Written_Bytes([&](FILE *f) { EXPECT_EQ(Write_GK15_Thermal_Layer(f, &r), 0); });
  EXPECT_EQ(bytes.rfind(" 1\n 1.000000 0 1.000000 1.250000 0 2 3 80000.000000 20000.000000 -30000000.000000 0.000000 160.000000 "
                        "20.000000 10.700000 300.000000 10.000000 150.000000\n 22000.000000 -105.000000 22000.000000 105.000000 "
                        "15000.000000 140.000000\n", 0),
            0u);
  GK15_Thermal_Layer_Record back;
  Init_GK15_Thermal_Layer(&back);
  Text_File in(bytes);
  ASSERT_EQ(Read_GK15_Thermal_Layer(in.file, &back), 0);
  EXPECT_EQ(back.N_s, 3);
  EXPECT_DOUBLE_EQ(back.Z_r[2], 140);
  EXPECT_DOUBLE_EQ(back.A_p, 5);
  EXPECT_DOUBLE_EQ(back.Layer.L, 320);
  EXPECT_EQ(back.Bolt.Size_Index, r.Bolt.Size_Index);
  // Version 0 keeps a_p; a row count beyond 20 is refused; no rows, no row line.
  std::string v0 = bytes;
  v0[1] = '0';
  v0 = v0.substr(0, v0.rfind(" 5.000000\n"));
  back.A_p = 7;
  Text_File in0(v0);
  ASSERT_EQ(Read_GK15_Thermal_Layer(in0.file, &back), 0);
  EXPECT_DOUBLE_EQ(back.A_p, 7);
  std::string many = bytes;
  many.replace(many.find(" 0 2 3 "), 7, " 0 2 21 ");
  Text_File in21(many);
  EXPECT_EQ(Read_GK15_Thermal_Layer(in21.file, &back), 1);
  r.N_s = 0;
  const std::string none = Written_Bytes([&](FILE *f) { Write_GK15_Thermal_Layer(f, &r); });
  EXPECT_NE(none.find("150.000000\n 0\n"), std::string::npos);
}

TEST_F(Thermal_Layer, CopyAndComputeWithoutList)
{
  GK15_Thermal_Layer_Record c;
  Calc_GK15_Thermal_Layer(&r, nullptr, 0);
  Copy_GK15_Thermal_Layer(&r, &c);
  EXPECT_EQ(c.F_c_e_Rd, 0.0);
  EXPECT_DOUBLE_EQ(c.Z_r[1], 105);
  Component_List list;
  EXPECT_EQ(Calc_GK15_Thermal_Layer(&c, list.file, 2), 0);
  EXPECT_DOUBLE_EQ(c.F_c_e_Rd, r.F_c_e_Rd);
  EXPECT_DOUBLE_EQ(c.Eta, r.Eta);
}

TEST_F(Thermal_Layer, LevelZeroListIsPinned)
{
  Component_List list;
  ASSERT_EQ(Calc_GK15_Thermal_Layer(&r, list.file, 0), 0);
  const std::string text = list.Text();
  const std::string expected = Cp850_Text(
      " \xCC\xCE\\m\xCEr/\xCC\xCE\\m,zul\xCEr = 0.969  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
      " \xCEHTragfähigkeit eines Stirnblechstoßes mit thermischer Trennschicht:\n"
      " F\xCE\\c,e,Rd\xCEr = A\xCE\\eff\xCEr \xCE/.\xCEr f\xCE\\e\xCEr / \xC0\xCE\\Me\xCEr = 113.4 kN\n");
  EXPECT_NE(text.find(expected), std::string::npos) << text;
  EXPECT_NE(text.find(Cp850_Text(" Bei der Berechnung wird eine Vorspannkraft der Schrauben von F\xCE\\p,C\xCEr = 80.0 kN berücksichtigt.\n")),
            std::string::npos);
}

TEST_F(Thermal_Layer, PrintIsPinned)
{
  r.V_Ed = 50000;
  r.A_p = 5;
  Component_List list;
  Print_GK15_Thermal_Layer(&r, list.file, 0);
  const std::string text = list.Text();
  const std::string expected = Cp850_Text(
      " Träger:  Höhe h\xCE\\b\xCEr = 300.0 mm,  Flanschdicke t\xCE\\fb\xCEr = 10.7 mm\n"
      " Stirnblech:  Blechdicke t\xCE\\p\xCEr = 20.0 mm,  Schweißnahtdicke Träger-Stirnblech a\xCE\\p\xCEr = 5.0 mm\n");
  EXPECT_NE(text.find(expected), std::string::npos) << text;
  EXPECT_NE(text.find(Cp850_Text(" n\xCE\\s\xCEr = 2 Schraubenreihen mit je n\xCE\\sr\xCEr = 2 Schrauben je Reihe\n einheitliche Schraubenkräfte\n"
                                 " Vorspannkraft je Schraube F\xCE\\p,C\xCEr = 80.0 kN\n"
                                 " Materialsicherheitsbeiwerte \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850_Text(" charakteristische Normalkraft, Biegemoment in der Systemachse N = 20.0 kN,  M = -30.0 kNm\n"
                                 " Querkraft am Stirnblech V\xCE\\Ed\xCEr = 50.0 kN\n")),
            std::string::npos);
}

TEST_F(Thermal_Layer, IndentIsRestoredAtEveryLevel)
{
  r.V_Ed = 40000;
  for (int level = 0; level <= 2; ++level) {
    Component_List list;
    const double before = Get_OLI_Para_Indent();
    Calc_GK15_Thermal_Layer(&r, list.file, level);
    EXPECT_NEAR(Get_OLI_Para_Indent(), before, 1e-9) << level;
  }
}

}  // namespace
