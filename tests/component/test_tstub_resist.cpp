// Resistance of the equivalent T-stub against hand calculations to EN 1993-1-8 Table 6.2 (modes 1
// to 3, methods 1 and 2, backing plates, no prying) for the column flange of an HEB 200 with
// M20 10.9 bolts, four bolts per row after the handbook, and the failure paths.
#include <gtest/gtest.h>
#include <cmath>
#include "example_test_util.h"
#include "base/utilisation_rule.h"
#include "component/tstub.h"
#include "support/verdict_lines.h"
#include "fastener/bolt_calc.h"

namespace {

class TStubResist : public Quiet_Example_Test {
protected:
  TStub_Record t;
  Gamma_M_Record g = Make_Gamma(1.0, 1.0, 1.25, 1.1);
  // One inner row: l_eff,1 = l_eff,2 = 4m + 1.25e = 186.9 mm (Table 6.4), e_min = e = 50, m = 31.1.
  const double m = Example::m_cf;
  const double l_eff = 4 * Example::m_cf + 1.25 * Example::e_cf;
  const double F_t_Rd = 0.9 * 1000 * 245 / 1.25;  // 176.4 kN, Table 3.4
  void SetUp() override
  {
    Quiet_Example_Test::SetUp();
    Make_Column_Flange_TStub(&t, &g);
    t.L_Eff_1 = t.L_Eff_2 = l_eff;
    t.E_Min = Example::e_cf;
    t.M_Mode = m;
  }
  // M_pl,Rd = 0.25 l_eff t_f² f_y / gamma_M0.
  double M_pl(double t_f) const { return 0.25 * l_eff * t_f * t_f * 235.0 / 1.0; }
};

TEST_F(TStubResist, ColumnFlangeMethod1)
{
  // n = min(e_min, 1.25 m) = 38.875. Mode 1: 4 M/m = 317.76 kN; mode 2: (2M + n 2 F_t,Rd)/(m + n) = 266.61 kN;
  // mode 3: 2 F_t,Rd = 352.8 kN.
  const double n = std::min(50.0, 1.25 * m);
  const double F1 = 4 * M_pl(15) / m;
  const double F2 = (2 * M_pl(15) + n * 2 * F_t_Rd) / (m + n);
  EXPECT_NEAR(F1, 317760.0, 1.0);
  EXPECT_NEAR(F2, 266613.0, 1.0);
  EXPECT_EQ(Calc_TStub(&t, nullptr, 0, 1), 0);
  EXPECT_NEAR(t.F_T_Rd, std::min({F1, F2, 2 * F_t_Rd}), 1e-6);
  EXPECT_NEAR(t.L_Eff_Used, l_eff, 1e-9);
  EXPECT_EQ(t.Psi_F, 0.0);
}

TEST_F(TStubResist, ColumnFlangeMethod2WithEw)
{
  // e_w = d_p/4 = 9.25; mode 1 = (8n - 2e_w) M / (2mn - e_w(m + n)) = 408.1 kN; mode 2 governs still.
  t.Table62_Method = 1;
  t.Flange.T = 10.0;  // thinner flange so that mode 1 governs
  const double n = 1.25 * m, e_w = 37.0 / 4;
  const double M = M_pl(10);
  const double F1 = (8 * n - 2 * e_w) * M / (2 * m * n - e_w * (m + n));
  const double F2 = (2 * M + n * 2 * F_t_Rd) / (m + n);
  ASSERT_LT(F1, F2);
  EXPECT_EQ(Calc_TStub(&t, nullptr, 0, 1), 0);
  EXPECT_NEAR(t.F_T_Rd, F1, 1e-6);
  // Method 1 with the same flange: 4M/m.
  t.Table62_Method = 0;
  Calc_TStub(&t, nullptr, 0, 1);
  EXPECT_NEAR(t.F_T_Rd, 4 * M / m, 1e-6);
}

TEST_F(TStubResist, BackingPlatesRaiseMode1)
{
  // M_bp = 0.25 l_eff,1 t_bp² f_y / gamma_M0 with t_bp = 10; mode 1 = (4 M_pl + 2 M_bp)/m.
  t.Flange.T = 10.0;
  t.Backing_Plates = 1;
  t.T_Bp = 10.0;
  const double M = M_pl(10);
  Calc_TStub(&t, nullptr, 0, 1);
  EXPECT_NEAR(t.F_T_Rd, (4 * M + 2 * M) / m, 1e-6);
}

TEST_F(TStubResist, NoPryingWithLongBolts)
{
  // Bolts not preloadable, t_f = 30: L_b* = 8.8 m³ A_s n_b / (l_eff t_f³) = 12.9 mm < L_b.
  t.Bolt.HV = 0;
  Check_Bolt(&t.Bolt, nullptr, 0);
  ASSERT_EQ(t.Bolt.Preloadable, 0);
  t.Flange.T = 30.0;
  const double L_b_star = 8.8 * m * m * m * 245 * 1 / (l_eff * 30.0 * 30.0 * 30.0);
  EXPECT_NEAR(L_b_star, 12.85, 0.01);
  ASSERT_GT(Calc_Bolt_Elongation_Length(&t.Bolt, 60.0, nullptr, 0), L_b_star);
  Calc_TStub(&t, nullptr, 0, 1);
  // F_T,1-2 = 2 M/m = 635.5 kN > F_T,3 = 352.8 kN.
  EXPECT_NEAR(t.F_T_Rd, std::min(2 * M_pl(30) / m, 2 * F_t_Rd), 1e-6);
  // t_f = 20: L_b* = 43.4 mm still below L_b; F_T,1-2 = 2M/m = 282.45 kN governs.
  t.Flange.T = 20.0;
  ASSERT_GT(Calc_Bolt_Elongation_Length(&t.Bolt, 40.0, nullptr, 0), 8.8 * m * m * m * 245 / (l_eff * 8000.0));
  Calc_TStub(&t, nullptr, 0, 1);
  EXPECT_NEAR(t.F_T_Rd, 2 * M_pl(20) / m, 1e-6);
  EXPECT_NEAR(t.F_T_Rd, 282453.4, 0.1);
}

// The prying gate L_b > L_b* (EN 1993-1-8 Table 6.2) prints its figures on the side it took. M20
// 10.9 bolt, not HV (not preloadable): washer 3 mm, head 12.5, nut 19: L_b = t_f + t_2 + 3 + (12.5 + 19)/2 =
// 20 + 20.12 + 18.75 = 58.87 mm. l_eff is set so that L_b* = 8.8 m³ A_s n_b / (l_eff t_f³) lies
// where wanted: 58.866 mm, no prying, both print 58.9 and 58.87: at three decimals 58.870 >
// 58.866; 59.17 mm, prying, 58.9 < 59.2.
TEST_F(TStubResist, PryingGatePrintsItsFiguresOnTheSideTaken)
{
  t.Bolt.HV = 0;
  Check_Bolt(&t.Bolt, nullptr, 0);
  t.Flange.T = 20.0;
  t.T_2 = 20.12;
  const struct {
    double L_b_star;
    const char *line;
  } cases[] = {
      {58.866, "L\xCE\\b\xCEr = 58.870 mm > 58.866 mm = L\xCE\\b\xCEr\xCE/*\xCEr  \x88  keine Abst\x81tzkr\x84" "fte !\n"},
      {59.17, "L\xCE\\b\xCEr = 58.9 mm < 59.2 mm = L\xCE\\b\xCEr\xCE/*\xCEr  \x88  Abst\x81tzkr\x84" "fte k\x94nnen auftreten !\n"},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.L_b_star);
    t.L_Eff_1 = t.L_Eff_2 = 8.8 * m * m * m * t.Bolt.A_s * t.N_B / (20.0 * 20.0 * 20.0 * k.L_b_star);
    Component_List list;
    Calc_TStub(&t, list.file, 1, 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find(k.line), std::string::npos) << text;
  }
}

// The paragraph block of the list in which a text stands: the offset of the block's opening line
// ("#SHOWPARA" for the first, "#END_OF_TEXT" between blocks).
size_t Block_Of(const std::string &bytes, const std::string &text)
{
  const size_t at = bytes.find(text);
  if (at == std::string::npos) return std::string::npos;
  const size_t end = bytes.rfind("#END_OF_TEXT", at);
  return end != std::string::npos ? end : bytes.rfind("#SHOWPARA", at);
}

TEST_F(TStubResist, NoPryingFormulaLinesStandIndentedAtLevel2)
{
  // Without prying (t_f = 30, L_b > L_b*) each mode's formula line stands indented under its caption
  // at level 2; at level 1 caption and formula share one paragraph.
  t.Bolt.HV = 0;
  Check_Bolt(&t.Bolt, nullptr, 0);
  t.Flange.T = 30.0;
  for (int level = 1; level <= 2; ++level) {
    Restart_OLI_Writer();
    const double indent = Get_OLI_Para_Indent();
    Component_List list;
    Calc_TStub(&t, list.file, level, 0);
    const std::string bytes = list.Text();
    const size_t caption = Block_Of(bytes, Cp850("Modus 1 und 2: Vollständiges Fließen"));
    const size_t formula_12 = Block_Of(bytes, "F\xCE\\T,1-2,Rd\xCEr = (2");
    const size_t mode_3 = Block_Of(bytes, "Modus 3: Schraubenversagen");
    const size_t formula_3 = Block_Of(bytes, "F\xCE\\T,3,Rd\xCEr = ");
    ASSERT_NE(caption, std::string::npos) << level;
    ASSERT_NE(formula_3, std::string::npos) << level;
    EXPECT_EQ(formula_12 != caption, level == 2) << level;
    EXPECT_EQ(formula_3 != mode_3, level == 2) << level;
    EXPECT_EQ(Get_OLI_Para_Indent(), indent) << level;
    // The elongation length of the bolt is one whole line, no empty line follows it.
    if (level == 2) {
      const std::string lines = Printed_Lines(bytes);
      const size_t line = lines.find(Cp850(" Dehnlänge einer Schraube L"));
      ASSERT_NE(line, std::string::npos);
      EXPECT_EQ(lines.compare(lines.find('\n', line) + 1, 16, Cp850(" Grenzdehnlänge ")), 0);
    }
  }
}

TEST_F(TStubResist, PreloadableBoltsAlwaysPry)
{
  t.Flange.T = 40.0;
  Calc_TStub(&t, nullptr, 0, 1);
  const double M = M_pl(40), n = 1.25 * m;
  EXPECT_NEAR(t.F_T_Rd, std::min({4 * M / m, (2 * M + n * 2 * F_t_Rd) / (m + n), 2 * F_t_Rd}), 1e-6);
}

TEST_F(TStubResist, LStubIsHalved)
{
  t.Lengths_Given = 1;
  t.L_Stub_Flag = 1;
  t.Flange.T = 10.0;
  Calc_TStub(&t, nullptr, 0, 1);
  EXPECT_NEAR(t.F_T_Rd, 0.5 * 4 * M_pl(10) / m, 1e-6);
}

TEST_F(TStubResist, Method2WithVanishingDenominatorIsNotDeterminable)
{
  // 2mn - e_w(m + n) = 0 for m = n = e_w: the formula of Table 6.2 has no value.
  t.Table62_Method = 1;
  t.M_Mode = 9.25;
  t.E_Min = 9.25;
  t.Distance_Check_Mode = 0;
  EXPECT_EQ(Calc_TStub(&t, nullptr, 0, 0), 1);
  EXPECT_EQ(t.U_Max, -1.0);
  EXPECT_EQ(t.F_T_Rd, 0.0);
  EXPECT_TRUE(t.Error_Bits & 1);
}

TEST_F(TStubResist, MissingPartialFactorsAreAnInputError)
{
  t.Gamma = nullptr;
  EXPECT_EQ(Calc_TStub(&t, nullptr, 0, 1), 1);
  EXPECT_EQ(Calc_TStub(&t, nullptr, 0, 0), 1);
  EXPECT_EQ(t.U_Max, -1.0);
}

TEST_F(TStubResist, InvalidLengthsEndWithoutMessage)
{
  t.L_Eff_1 = 0.0;
  Test_List list;
  EXPECT_EQ(Calc_TStub(&t, list.file, 0, 1), 1);
  EXPECT_EQ(t.U_Max, -1.0);
  EXPECT_EQ(list.Blocks(), "");
}

TEST_F(TStubResist, ProofWithUtilisation)
{
  t.Loads_Given = 1;
  t.Summary = 1;
  const double F_T_Rd = (2 * M_pl(15) + 1.25 * m * 2 * F_t_Rd) / (m + 1.25 * m);
  // A load 0.1 N above F_T,Rd (some 200 kN: within a millionth) prints like it: U counts as 1 and
  // passes. U = 1.0006 prints the load above its resistance (0.06 % of some 200 kN is 0.12 kN): its
  // figure is the smallest above 1, failing.
  t.F_t_Ed[0] = (F_T_Rd + 0.1) / 2;
  EXPECT_EQ(Calc_TStub(&t, nullptr, 1, 0), 0);
  EXPECT_NEAR(t.U_Max, 1.0, 1e-12);
  t.F_t_Ed[0] = 1.0006 * F_T_Rd / 2;
  EXPECT_EQ(Calc_TStub(&t, nullptr, 1, 0), 1);
  EXPECT_NEAR(t.U_Max, 1.0006, 1e-12);
  t.F_t_Ed[0] = 1.002 * F_T_Rd / 2;
  EXPECT_EQ(Calc_TStub(&t, nullptr, 1, 0), 1);
  EXPECT_NEAR(t.U_Max, 1.002, 1e-9);
}

TEST_F(TStubResist, FromComponentAtLevel0PrintsNothing)
{
  Test_List list;
  Calc_TStub(&t, list.file, 0, 1);
  EXPECT_EQ(list.Blocks(), "");
  Test_List element;
  Calc_TStub(&t, element.file, 0, 0);
  EXPECT_NE(element.Text().find(Cp850("Zugtragfähigkeit des T-Stummelflanschs:  F\xCE\\T,Rd\xCEr = 266.61 kN\n")), std::string::npos);
}

class TStubFourBolts : public TStubResist {
protected:
  void SetUp() override
  {
    TStubResist::SetUp();
    // Flush end plate, lengths given l_eff = 300, m = 30, e_min = 40, w = w2 = 60, w3 = 40, t_p = 20.
    t.N_Sr = 4;
    t.Four_Bolt_Method = TSTUB_METHOD_HANDBOOK;
    t.Lengths_Given = 1;
    t.L_Eff_1 = t.L_Eff_2 = 300;
    t.M = t.M_Mode = 30;
    t.E = 40;
    t.E_Min = 40;
    t.W = 60;
    t.Inner = 1;
    t.Adjacent = 1;
    Set_S235_Plate(&t.Flange, 20.0);
  }
  double M(double t_f) const { return 0.25 * 300 * t_f * t_f * 235.0; }
  // The thesis method on the flush end plate IH2: m2 = 40, b_p = 300, t_w = 7.1, the beam flange
  // 200 x 10.7 as tension stiffener.
  void Set_Thesis_Flush_Plate()
  {
    t.Four_Bolt_Method = TSTUB_METHOD_THESIS;
    t.IH2 = 1;
    t.M2 = 40;
    t.B_P = 300;
    t.T_W = 7.1;
    Set_S235_Plate(&t.Stiffener, 10.7);
    t.Stiffener.L = 200;
  }
};

TEST_F(TStubFourBolts, HandbookModes)
{
  // n1 = w = 60, n = min(1.25 m, w + e_min) = 37.5, n2 = min(e_min, 1.25 m + n1) = 40; sum F_t,Rd = 4 * 176.4 kN.
  // Mode 1: 4M/m = 940 kN; mode 2: (2M + (n1+n2) 0.25 sum F_t (3.6 - 1.6 n1/(n1+n2)))/(m+n1+n2) = 466.69 kN;
  // mode 3: 0.9 sum F_t = 635.04 kN.
  const double sum = 4 * F_t_Rd, n1 = 60, n2 = 40;
  const double F2 = (2 * M(20) + (n1 + n2) * 0.25 * sum * (3.6 - 1.6 * n1 / (n1 + n2))) / (30 + n1 + n2);
  EXPECT_NEAR(F2, 466689.2, 0.1);
  EXPECT_EQ(Calc_TStub(&t, nullptr, 0, 1), 0);
  EXPECT_NEAR(t.F_T_Rd, F2, 1e-6);
  // Thick plate: mode 3 with the factor 0.9; the additional condition 3.6 M/(1.8 m + 0.8 n1) = 995.3 kN does not govern.
  t.Flange.T = 40.0;
  Calc_TStub(&t, nullptr, 0, 1);
  EXPECT_NEAR(t.F_T_Rd, 0.9 * sum, 1e-6);
}

TEST_F(TStubFourBolts, AifReportMode2)
{
  // Table method 2 with e_w = d_w/4 in mode 1, d_w the washer's 37 mm of the M20 HV set; mode 2 =
  // min(F_T,2,p, F_T,2,np).
  t.Four_Bolt_Method = TSTUB_METHOD_AIF;
  const double sum = 4 * F_t_Rd, n1 = 60, n2 = 40, n = 37.5, mm = 30;
  const double e_w = 37.0 / 4;
  const double F1 = (8 * n - 2 * e_w) * M(20) / (2 * mm * n - e_w * (mm + n));
  const double F2p = (2 * M(20) + 0.5 * sum * (n1 * n1 + 2 * n2 * n2 + 2 * n1 * n2) / (n1 + n2)) / (mm + n1 + n2);
  const double F2np = (2 * M(20) + 0.5 * sum * n1) / (mm + n1);
  Calc_TStub(&t, nullptr, 0, 1);
  EXPECT_NEAR(t.F_T_Rd, std::min({F1, F2p, F2np, 0.9 * sum}), 1e-6);
  EXPECT_NEAR(Get_TStub_Terms().F_1, F1, 1e-6);
}

TEST_F(TStubFourBolts, HandbookExtendedPartUsesTwoBoltFormulas)
{
  // Extended part: n = min(e_min, 1.25 m) = 37.5, mode 2 as for two bolts, mode 3 without 0.9,
  // F_T,4 = 2M/m = 940/2 kN.
  t.Lengths_Given = 0;
  t.Part = TSTUB_PART_EXTENDED;
  t.M1 = 30;
  t.E1 = 40;
  t.Flange.L = 400;
  t.Distance_Check_Mode = 0;
  const double sum = 4 * F_t_Rd, n = 37.5;
  const double F2 = (2 * M(20) + n * sum) / (30 + n);
  Calc_TStub(&t, nullptr, 0, 1);
  EXPECT_NEAR(t.F_T_Rd, std::min(4 * M(20) / 30, F2), 1e-6);
}

TEST_F(TStubFourBolts, ThesisMethodAcceptsOnlyRowsAtTheFlange)
{
  t.Four_Bolt_Method = TSTUB_METHOD_THESIS;
  t.Lengths_Given = 0;
  t.Part = TSTUB_PART_END_PLATE;
  t.Inner = 0;
  Test_List list;
  EXPECT_EQ(Check_TStub_Four_Bolt_Rules(&t, 1, 37.0, list.file, 0), 1);
  EXPECT_NE(list.Text().find("nur innere Schraubenreihen sind zugelassen!"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(TStubFourBolts, ThesisMethodWithWeightingFactors)
{
  // Flush end plate IH2, inner row at the tension flange: m = 30, m2 = 40, w2 = 60, w3 = 40, b_p = 300,
  // beam flange 200 x 10.7 as tension stiffener, t_w = 7.1, l_eff = 300, Table 6.2 method 1.
  Set_Thesis_Flush_Plate();
  const double M_pl = M(20), M_st = 0.25 * 300 * 10.7 * 10.7 * 235;
  // n = 1.25 m, m_s = m2, n_s = 1.25 m2.
  const double m = 30, n = 37.5, m_s = 40, n_s = 50;
  // psi_F = (2/m2³) / S, psi_S = (1/l3³ + 1/m³) / S with l3 = m + w, S = 2/m2³ + 1/m³ + 1/l3³.
  const double S = 2 / std::pow(40.0, 3) + 1 / std::pow(30.0, 3) + 1 / std::pow(90.0, 3);
  const double psi_F = 2 / std::pow(40.0, 3) / S, psi_S = (1 / std::pow(90.0, 3) + 1 / std::pow(30.0, 3)) / S;
  // kappa_Fi = (w1 + w2)/b_st with w1 = b_p - 2(w2 + w3) = 100: 0.8; kappa_Fa = 0.2.
  const double kappa_Fi = 0.8, kappa_Fa = 0.2;
  const double F1 = psi_F * (2 * M_pl + 2 * std::min(M_pl, M_st)) / m_s + psi_S * 4 * M_pl / m;
  const double F2 = 2 * (kappa_Fa * psi_F * std::min(M_pl, M_st) + n_s * F_t_Rd) / (m_s + n_s) +
                    2 * ((kappa_Fi * psi_F + psi_S) * M_pl + n * F_t_Rd) / (m + n);
  EXPECT_NEAR(psi_F, 0.4486, 0.0001);
  EXPECT_EQ(Calc_TStub(&t, nullptr, 0, 1), 0);
  EXPECT_NEAR(t.Psi_F, psi_F, 1e-9);
  // Mode 3 (4 F_t,Rd = 705.6 kN) and the beam flange limit (A_F + A_S) f_y = 778.9 kN do not govern.
  ASSERT_LT(F2, F1);
  EXPECT_NEAR(t.F_T_Rd, F2, 1e-6);
  EXPECT_NEAR(t.F_T_Rd, 586.2e3, 0.1e3);
}

TEST_F(TStubFourBolts, ThesisMethodWithoutStiffenerDistanceIsNoNaN)
{
  // m2 = 0: psi_F = psi_S = 0 and m_s = 0 - the flange terms are 0, never 0/0.
  t.Four_Bolt_Method = TSTUB_METHOD_THESIS;
  t.M2 = 0;
  t.Distance_Check_Mode = 0;
  Calc_TStub(&t, nullptr, 0, 1);
  EXPECT_FALSE(std::isnan(t.F_T_Rd));
  EXPECT_FALSE(std::isnan(t.U_Max));
}

}  // namespace

namespace {

TEST_F(TStubResist, EndPlateTStubModes)
{
  // End plate 20 mm of the IPE 300, inner row alone: m = 36.92, e = e_min = 30 (Table 6.6):
  // l_eff,1 = min(2 pi m, 4m + 1.25e) = 185.18 mm; n = min(e_min, 1.25m) = 30;
  // M_pl = 0.25 l_eff t_p² f_y = 4.35 kNm; F_T,1 = 4M/m = 471.5 kN; F_T,2 = (2M + n 2F_t,Rd)/(m + n) = 288.2 kN;
  // F_T,3 = 352.8 kN.
  const double m_p = (90 - Example::IPE_tw) / 2 - 0.8 * 4 * std::sqrt(2.0), e = 30;
  Clear_TStub(&t);
  t.Part = TSTUB_PART_END_PLATE;
  t.N_Sr = 2;
  t.Inner = 1;
  t.Individual = 1;
  t.M = m_p;
  t.E = e;
  Set_S235_Plate(&t.Flange, 20);
  Calc_TStub_Effective_Lengths(&t, 1, 37.0, nullptr, 0, 0);
  const double l = std::min(2 * M_PI * m_p, 4 * m_p + 1.25 * e);
  ASSERT_NEAR(t.L_Eff_1, l, 1e-9);
  t.M_Mode = m_p;
  t.E_Min = e;
  ASSERT_EQ(Calc_TStub(&t, nullptr, 0, 1), 0);
  const double M = 0.25 * l * 400 * 235, n = std::min(e, 1.25 * m_p);
  const double F1 = 4 * M / m_p, F2 = (2 * M + n * 2 * F_t_Rd) / (m_p + n);
  EXPECT_NEAR(F1, 471.5e3, 0.1e3);
  EXPECT_NEAR(t.F_T_Rd, std::min({F1, F2, 2 * F_t_Rd}), 1e-6);
  EXPECT_NEAR(t.F_T_Rd, 288.2e3, 0.1e3);
}

}  // namespace

namespace {

TEST_F(TStubResist, PrintedResistanceAndProof)
{
  t.Loads_Given = 1;
  t.Summary = 1;
  t.F_t_Ed[0] = 100000;
  Component_List list;
  Calc_TStub(&t, list.file, 1, 0);
  EXPECT_EQ(Printed_Lines(list.Text()),
            Cp850(" Grenzzugkraft des T-Stummelflanschs:\n"
                  " für Modus 1+2:  M\xCE\\pl,Rd\xCEr = (0.25\xCE/.\xCEr\xB2l\xCE\\eff\xCEr\xCE/.\xCErt\xCE\\f\xCEr\xCE/2\xCEr\xCE/.\xCErf\xCE\\y\xCEr) / \xC0\xCE\\M0\xCEr = 2.47 kNm\n"
                  " F\xCE\\t,Rd\xCEr = (k\xCE\\2\xCEr\xCE/.\xCErf\xCE\\ub\xCEr\xCE/.\xCErA\xCE\\s\xCEr) / \xC0\xCE\\M2\xCEr = 176.40 kN,  k\xCE\\2\xCEr = 0.90\n"
                  " für Modus 3:  \xB2" "F\xCE\\t,Rd\xCEr = 2\xCE/.\xCErn\xCE\\b\xCEr\xCE/.\xCEr" "F\xCE\\t,Rd\xCEr = 352.80 kN\n"
                  " Berechnung mit dem Standard-Verfahren\n"
                  " Modus 1: Vollständiges Fließen des T-Stummelflanschs\n"
                  " F\xCE\\T,1,Rd\xCEr = (4\xCE/.\xCErM\xCE\\pl,1,Rd\xCEr) / m = 317.76 kN\n"
                  " Modus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n"
                  " F\xCE\\T,2,Rd\xCEr = (2\xCE/.\xCErM\xCE\\pl,2,Rd\xCEr + n\xCE/.\xCEr\xB2" "F\xCE\\t,Rd\xCEr) / (m+n) = 266.61 kN\n"
                  " Modus 3: Schraubenversagen\n"
                  " F\xCE\\T,3,Rd\xCEr = \xB2" "F\xCE\\t,Rd\xCEr = 352.80 kN\n"
                  " Zugtragfähigkeit des T-Stummelflanschs:  F\xCE\\T,Rd\xCEr = min(F\xCE\\T,1,Rd\xCEr, F\xCE\\T,2,Rd\xCEr, F\xCE\\T,3,Rd\xCEr) = 266.61 kN\n"
                  " \xCEHNachweis\n"
                  " F\xCE\\T,Ed\xCEr = 2\xCE/.\xCEr" "F\xCE\\t,Ed\xCEr = 200.0 kN  <  F\xCE\\T,Rd\xCEr = 266.61 kN  \x88  Ausnutzung U = 0.750  <  1  "
                  "\xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
                  " maximale Ausnutzung U\xCE\\max\xCEr = 0.750  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
                  " \xCE" "B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}\n"));
}

}  // namespace

namespace {

// The weld check of a T-stub names its welds, with their throat and length: at a column flange
// those of its stiffeners to the flange (a rolled column has no weld of its own there), at an
// end plate the beam's tension flange. Simplified method, S235: f_vw,d = 360 / (√3 · 0.8 · 1.25)
// = 207.846 N/mm², F_T,w,Rd = 2 · 207.846 · 5 · 186.9 = 388.46 kN ≥ F_T,Rd = 266.61 kN.
TEST_F(TStubResist, WeldCheckNamesItsWelds)
{
  struct Case {
    int part;
    const char* welds;
  };
  const Case cases[] = {{TSTUB_PART_COLUMN_FLANGE, "der Steifen am St\x81tzenflansch"},
                        {TSTUB_PART_END_PLATE, "des Tr\x84gerzugflanschs am Stirnblech"}};
  for (const Case& c : cases) {
    t.Part = c.part;
    t.A_St = 5.0;
    Set_S235_Plate(&t.Stiffener, 10);
    Component_List list;
    Calc_TStub(&t, list.file, 1, 0);
    const std::string text = Printed_Lines(list.Text());
    EXPECT_NE(text.find(std::string(" Schwei\xE1n\x84hte ") + c.welds + ":  a = 5.0 mm,  l\xCE\\eff\xCEr = 186.9 mm\n"
                        " Zugtragf\x84higkeit der Schwei\xE1n\x84hte:  F\xCE\\T,w,Rd\xCEr = 2\xCE/.\xCErf\xCE\\vw,d\xCEr"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" = 388.46 kN"), std::string::npos) << text;
  }
}

}  // namespace

namespace {

// The proof F_T,Ed <= F_T,Rd, its error bit and the summary ask the rule of the final result:
// with a lent tolerance of 1 %, F_T,Ed = 1.006 F_T,Rd (mode 2, F_T,Rd = 266.61 kN as above) is
// "ok  (1% Toleranz)" without error and "Nachweis erbracht"; 1.02 F_T,Rd, and 1.006 F_T,Rd without
// a tolerance, "nicht ok !!", error bit 1 and "Tragfähigkeit nicht gewährleistet !!".
TEST_F(TStubResist, ProofWithinTheLentTolerance)
{
  t.Loads_Given = 1;
  t.Summary = 1;
  const double n = std::min(50.0, 1.25 * m);
  const double F_T_Rd = (2 * M_pl(15) + n * 2 * F_t_Rd) / (m + n);
  for (const Tolerance_Case &k : Tolerance_Cases) {
    SCOPED_TRACE(testing::Message() << k.U << " with " << k.tolerance << " %");
    const Utilisation_Tolerance_Scope run(k.tolerance);
    t.F_t_Ed[0] = k.U * F_T_Rd / 2;
    Test_List list;
    EXPECT_EQ(Calc_TStub(&t, list.file, 1, 0), k.carried ? 0 : 1);
    EXPECT_EQ(t.Error_Bits & 1, k.carried ? 0 : 1);
    const std::string text = list.Text();
    EXPECT_EQ(Lines_From(text, Utilisation_Key(k.U)).size(), 2u) << text;   // the proof and the maximum
    EXPECT_TRUE(Every_Line_Judges(text, k)) << text;
    EXPECT_EQ(text.find(Cp850("Tragfähigkeit nicht gewährleistet !!")) == std::string::npos, k.carried) << text;
  }
}

}  // namespace

namespace {

// The list text of a four-bolt T-stub's terms with its escapes taken out: subscripts run on ("FT,2,Rd"),
// the raised dot reads "*", the sum sign stays byte 0xB2.
std::string Plain_Terms()
{
  Test_List list;
  Print_TStub_Terms(list.file, Get_TStub_Terms());
  std::string text = list.Text(), plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 5, "\xCE/.\xCEr") == 0) {
      plain += '*';
      i += 4;
    } else if (text[i] == '\xCE' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == 'r' || text[i + 1] == '/')) {
      ++i;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

// The number after "name = " in the text; NaN when the name is not there.
double Term(const std::string &text, const std::string &name)
{
  const std::size_t at = text.find(name + " = ");
  return at == std::string::npos ? NAN : std::strtod(text.c_str() + at + name.size() + 3, nullptr);
}

// A four-bolt row's terms as the short list prints them beside the row's value: the governing mode's
// lines and every term they take, by hand for the fixture's flush end plate (l_eff = 300, t_p = 20,
// S235: M_pl = 0.25 * 300 * 20² * 235 = 7.050 kNm; m = 30, w = 60, e_min = 40: n = min(w + e_min,
// 1.25 m) = 37.5, n_1 = w, n_2 = min(e_min, 1.25 m + n_1) = 40; sum F_t,Rd = 4 * 176.4 = 705.6 kN):
// - handbook: mode 2 (2 M_pl + (n_1 + n_2) 0.25 sum F_t (3.6 - 1.6 n_1/(n_1 + n_2)))/(m + n_1 + n_2) =
//   466.69 kN governs (mode 1 4 M_pl/m = 940.00 kN, mode 3 0.9 sum F_t = 635.04 kN);
// - handbook with t_p = 40 (M_pl = 28.200 kNm): mode 3 0.9 sum F_t = 635.04 kN governs, with the
//   additional condition F_T,4 = 3.6 M_pl/(1.8 m + 0.8 n_1) = 995.29 kN above it;
// - AIF report: mode 2 without prying (2 M_pl + 0.5 sum F_t n_1)/(m + n_1) = 391.87 kN governs (with
//   prying (2 M_pl + 0.5 sum F_t (n_1² + 2 n_2² + 2 n_1 n_2)/(n_1 + n_2))/(m + n_1 + n_2) = 423.27 kN).
TEST_F(TStubFourBolts, TermsOfTheGoverningModeGiveTheResistanceAgain)
{
  const double sum = 4 * F_t_Rd * 0.001, m = 30, n = 37.5, n1 = 60, n2 = 40;
  struct Case {
    int method;
    double t_p;
    int mode;
    const char *formula;  // the governing line's start
    double F;             // kN, by hand
  };
  const double M20 = 0.25 * 300 * 20 * 20 * 235 * 1e-6, M40 = 0.25 * 300 * 40 * 40 * 235 * 1e-6;
  const Case cases[] = {
      {TSTUB_METHOD_HANDBOOK, 20, 2, "FT,2,Rd = (2*Mpl,2,Rd + (n1+n2)*0.25*\xB2" "Ft,Rd*(3.6 - 1.6*n1/(n1+n2))) / (m+n1+n2)",
       (2 * M20 * 1e3 + (n1 + n2) * 0.25 * sum * (3.6 - 1.6 * n1 / (n1 + n2))) / (m + n1 + n2)},
      {TSTUB_METHOD_HANDBOOK, 40, 3, "FT,3,Rd = 0.9*\xB2" "Ft,Rd", 0.9 * sum},
      {TSTUB_METHOD_AIF, 20, 2, "FT,2,np,Rd = (2*Mpl,1,Rd + 0.5*\xB2" "Ft,Rd*n1) / (m+n1)", (2 * M20 * 1e3 + 0.5 * sum * n1) / (m + n1)},
  };
  EXPECT_NEAR(cases[0].F, 466.69, 0.005);
  EXPECT_NEAR(cases[2].F, 391.87, 0.005);
  EXPECT_NEAR((2 * M20 * 1e3 + 0.5 * sum * (n1 * n1 + 2 * n2 * n2 + 2 * n1 * n2) / (n1 + n2)) / (m + n1 + n2), 423.27, 0.005);
  EXPECT_NEAR(3.6 * M40 * 1e3 / (1.8 * m + 0.8 * n1), 995.29, 0.005);
  for (const Case &k : cases) {
    t.Four_Bolt_Method = k.method;
    t.Flange.T = k.t_p;
    ASSERT_EQ(Calc_TStub(&t, nullptr, 0, 1), 0) << k.method;
    EXPECT_NEAR(t.F_T_Rd * 0.001, k.F, 0.005) << k.method;
    const std::string text = Plain_Terms();
    const double M = k.t_p == 20 ? M20 : M40;
    EXPECT_NE(text.find("Modus " + std::to_string(k.mode) + ": "), std::string::npos) << text;
    EXPECT_NEAR(Term(text, k.formula), k.F, 0.005) << text;
    EXPECT_NEAR(Term(text, "mit m"), m, 1e-9) << text;
    // w_2, the inner to the outer bolt: w is the inner gauge of a joint's rows.
    EXPECT_NEAR(Term(text, "w2"), n1, 1e-9) << text;
    EXPECT_NEAR(Term(text, "emin"), 40, 1e-9) << text;
    EXPECT_NEAR(Term(text, "n = min(w2+emin,1.25*m)"), n, 1e-9) << text;
    EXPECT_NE(text.find("n1 = w2,"), std::string::npos) << text;
    EXPECT_NEAR(Term(text, "n2 = min(emin,1.25*m+n1)"), n2, 1e-9) << text;
    EXPECT_NEAR(Term(text, "Mpl,1,Rd = Mpl,2,Rd"), M, 0.0005) << text;
    EXPECT_NEAR(Term(text, "\xB2" "Ft,Rd = 4*nb*Ft,Rd = 4*1*176.40"), sum, 0.005) << text;
    // The AIF report's mode 1 takes e_w = d_w/4 with the washer's 37 mm (the HV set has washers).
    EXPECT_EQ(std::isnan(Term(text, "ew = dp/4")), k.method != TSTUB_METHOD_AIF) << text;
    if (k.method == TSTUB_METHOD_AIF) {
      EXPECT_NEAR(Term(text, "ew = dp/4"), 9.25, 1e-9) << text;
    }
    // The other modes stand with their values: the governing one is the smallest.
    for (int other = 1; other <= 3; ++other) {
      if (other != k.mode) {
        EXPECT_GT(Term(text, "FT," + std::to_string(other) + ",Rd"), k.F) << text;
      }
    }
  }
  // Mode 3 with the additional condition: both are printed, and which one holds.
  t.Four_Bolt_Method = TSTUB_METHOD_HANDBOOK;
  t.Flange.T = 40;
  ASSERT_EQ(Calc_TStub(&t, nullptr, 0, 1), 0);
  const std::string text = Plain_Terms();
  EXPECT_NEAR(Term(text, "FT,4,Rd = (3.6*Mpl,1,Rd) / (1.8*m + 0.8*n1)"), 995.29, 0.005) << text;
  EXPECT_NE(text.find(Cp850("Zusatzbedingung (Modus 3 maßgebend):  FT,3,Rd  ")), std::string::npos) << text;
}

// e_w = d_w/4 of method 2 of EN 1993-1-8 Table 6.2: d_w is the washer's diameter where the plate
// bears a washer, the width across corners of the head or nut where it bears the bolt itself. With
// a washer on one side only, the T-stub may be the plate under the head: the smaller of the two.
// Rows of two and of four bolts (AIF report) take the same d_w. Sets M24 of the program's bolt
// table: HV e = 45.2, d_p = 44 mm; ordinary e = 39.55, d_p = 44 mm. The HV set M20 (as M12, M16 and
// M30) has a washer wider than its head across corners, d_p = 37 against e = 35.03 mm: with its
// washers e_w and F_T,1,Rd are larger than the head's would give, as Table 6.2 asks. By hand, mode 1
// F_T,1,Rd = (8n - 2e_w) M_pl / (2mn - e_w (m + n)):
//  - two bolts (the column flange, t_f = 10: m = 31.1, n = min(50, 1.25 m) = 38.875,
//    M_pl = 0.25 * 186.9 * 10² * 235 = 1.098 kNm): e_w = 11.0 gives 192.52 kN, 9.8875 185.25 kN,
//    11.3 194.60 kN; e_w = 9.25 (M20 washer) 181.38 kN, 8.7575 (M20 head) 178.51 kN;
//  - four bolts (the flush end plate, t_p = 20: m = 30, n = 37.5, M_pl = 7.050 kNm): e_w = 11.0 gives
//    1300.10 kN, 9.8875 1248.32 kN, 11.3 1314.96 kN; e_w = 9.25 1220.81 kN, 8.7575 1200.53 kN (the
//    washer's 1.7 % above the head's).
TEST_F(TStubFourBolts, EccentricityTakesTheWashersDiameterWhereThePlateBearsOne)
{
  struct Set {
    const char *name;
    int size_index, hv, user_washers;   // user_washers -1: the washers the set's check gives it
    double d_w;             // by hand
    bool washer;
    double F_two, F_four;   // kN, by hand
  };
  const Set sets[] = {
      {"M24 HV, Scheiben beidseitig", 8, 1, -1, 44.0, true, 192.52, 1300.10},
      {"M24, eine Scheibe", 8, 0, -1, 39.55, false, 185.25, 1248.32},
      {"M24 HV, eine Scheibe", 8, 1, 1, 44.0, true, 192.52, 1300.10},
      {"M24 HV, ohne Scheiben", 8, 1, 0, 45.2, false, 194.60, 1314.96},
      {"M20 HV, Scheiben beidseitig", 6, 1, -1, 37.0, true, 181.38, 1220.81},
      {"M20 HV, ohne Scheiben", 6, 1, 0, 35.03, false, 178.51, 1200.53},
  };
  for (const Set &k : sets) {
    SCOPED_TRACE(k.name);
    for (int four : {0, 1}) {
      SCOPED_TRACE(four ? "vier Schrauben je Reihe" : "zwei Schrauben je Reihe");
      if (four) {
        SetUp();
        t.Four_Bolt_Method = TSTUB_METHOD_AIF;
      } else {
        Make_Column_Flange_TStub(&t, &g);
        t.L_Eff_1 = t.L_Eff_2 = l_eff;
        t.E_Min = Example::e_cf;
        t.M_Mode = m;
        t.Flange.T = 10.0;
        t.Table62_Method = 1;
      }
      t.Bolt.Size_Index = k.size_index;
      t.Bolt.HV = k.hv;
      Check_Bolt(&t.Bolt, nullptr, 0);
      if (k.user_washers >= 0) {
        t.Bolt.User_Dimensions = 1;
        t.Bolt.Washers = k.user_washers;
      }
      Test_List list;
      ASSERT_EQ(Calc_TStub(&t, list.file, 2, 1), 0);
      const double m_x = four ? 30.0 : m, n = four ? 37.5 : 1.25 * m, e_w = k.d_w / 4;
      const double M_pl = four ? 0.25 * 300 * 20 * 20 * 235 : 0.25 * l_eff * 10 * 10 * 235;
      const double F_1 = (8 * n - 2 * e_w) * M_pl / (2 * m_x * n - e_w * (m_x + n)) * 0.001;
      EXPECT_NEAR(F_1, four ? k.F_four : k.F_two, 0.005);
      EXPECT_NEAR(Get_TStub_Terms().F_1 * 0.001, F_1, 1e-6);
      // The list names the diameter it takes, and what it is, at level 2 and in the terms.
      const std::string symbol = k.washer ? "p" : "e", words = k.washer ? "Durchmesser der Unterlegscheibe" : "Eckenmaß des Schraubenkopfs";
      char figure[16];
      std::snprintf(figure, sizeof figure, "%.2lf", k.d_w);
      EXPECT_NE(list.Text().find(Cp850("maßgebender Durchmesser der Schraube d\xCE\\w\xCEr = d\xCE\\" + symbol + "\xCEr = " + figure + " mm (" +
                                      words + ")")),
                std::string::npos)
          << list.Text();
      const std::string text = Plain_Terms();
      EXPECT_NEAR(Term(text, "ew = d" + symbol + "/4"), e_w, 0.0051) << text;
      EXPECT_NE(text.find(Cp850("  mit  d" + symbol + " = " + figure + " mm (" + words + ")")), std::string::npos) << text;
    }
  }
}

// The thesis method (the fixture of ThesisMethodWithWeightingFactors: F_T,Rd = 586.2 kN in mode 2 with
// psi_F = 0.449, m_s = m_2 = 40, n_s = 1.25 m_s = 50) names its weights and the stiffener's moments.
TEST_F(TStubFourBolts, ThesisTermsNameTheirWeights)
{
  Set_Thesis_Flush_Plate();
  ASSERT_EQ(Calc_TStub(&t, nullptr, 0, 1), 0);
  const std::string text = Plain_Terms();
  EXPECT_NE(text.find("Modus 2: "), std::string::npos) << text;
  EXPECT_NEAR(Term(text, "FT,2,Rd = FT,2,F,Rd + FT,2,S,Rd"), t.F_T_Rd * 0.001, 0.005) << text;
  EXPECT_NEAR(Term(text, "FT,2,Rd = FT,2,F,Rd + FT,2,S,Rd"), 586.2, 0.05) << text;
  EXPECT_NEAR(Term(text, "ms = m2"), 40, 1e-9) << text;
  EXPECT_NEAR(Term(text, "ns = 1.25*ms"), 50, 1e-9) << text;
  EXPECT_NEAR(Term(text, "\xBD" "F"), 0.449, 0.0005) << text;
  EXPECT_NEAR(Term(text, "Mpl,st,2,Rd"), 0.25 * 300 * 10.7 * 10.7 * 235 * 1e-6, 0.0005) << text;
}

}  // namespace

namespace {

// A row of two bolts prints, where its T-stub's own lines are not printed, the governing mode and
// the terms of its value as a row of four bolts does (EN 1993-1-8 Table 6.2), by hand for the
// fixture's column flange (l_eff = 4m + 1.25e = 186.9 mm, m = 31.1, e_min = 50, n = min(e_min,
// 1.25m) = 38.875 mm, S235, M20 10.9: F_t,Rd = 176.4 kN, sum F_t,Rd = 2 * 1 * 176.4 = 352.8 kN;
// M_pl = 0.25 l_eff t_f² f_y):
// - t_f = 15: M_pl = 2.470 kNm, mode 2 (2 M_pl + n sum F_t)/(m + n) = 266.61 kN governs (mode 1
//   4 M_pl/m = 317.76 kN, mode 3 sum F_t = 352.80 kN);
// - t_f = 10: M_pl = 1.098 kNm, mode 1 4 M_pl/m = 141.23 kN; with backing plates t_bp = 10
//   (M_bp = M_pl) (4 M_pl + 2 M_bp)/m = 211.84 kN; by method 2 (e_w = d_p/4 = 9.25 mm)
//   (8n - 2e_w) M_pl/(2mn - e_w(m + n)) = (311 - 18.5) 1.098 / (2418.03 - 647.27) = 181.38 kN;
// - bolts not preloadable, t_f = 30 (L_b > L_b* = 12.85 mm, no prying): mode 3 sum F_t = 352.80 kN
//   governs, F_T,1-2 = 2 M_pl/m = 635.52 kN beside it.
TEST_F(TStubResist, TwoBoltRowsPrintTheTermsOfTheirValue)
{
  const double n = 1.25 * m, sum = 2 * F_t_Rd * 0.001, e_w = 37.0 / 4;
  const double M15 = M_pl(15) * 1e-6, M10 = M_pl(10) * 1e-6, M30 = M_pl(30) * 1e-6;
  struct Case {
    double t_f;
    int table62, backing, long_bolts;
    const char *formula;  // the governing line's start
    double F;             // kN, by hand
    const char *others;   // the other modes' names in "übrige Modi"
  };
  const Case cases[] = {
      {15, 0, 0, 0, "FT,2,Rd = (2*Mpl,2,Rd + n*\xB2" "Ft,Rd) / (m+n)", (2 * M15 * 1e3 + n * sum) / (m + n), "FT,1,Rd = "},
      {10, 0, 0, 0, "FT,1,Rd = (4*Mpl,1,Rd) / m", 4 * M10 * 1e3 / m, "FT,2,Rd = "},
      {10, 0, 1, 0, "FT,1,Rd = (4*Mpl,1,Rd+2*Mbp,Rd) / m", (4 * M10 + 2 * M10) * 1e3 / m, "FT,2,Rd = "},
      {10, 1, 0, 0, "FT,1,Rd = ((8*n-2*ew)*Mpl,1,Rd) / (2*m*n-ew*(m+n))",
       (8 * n - 2 * e_w) * M10 * 1e3 / (2 * m * n - e_w * (m + n)), "FT,2,Rd = "},
      {30, 0, 0, 1, "FT,3,Rd = \xB2" "Ft,Rd", sum, "FT,1-2,Rd = "},
  };
  EXPECT_NEAR(cases[0].F, 266.61, 0.005);
  EXPECT_NEAR(cases[1].F, 141.23, 0.005);
  EXPECT_NEAR(cases[2].F, 211.84, 0.005);
  EXPECT_NEAR(cases[3].F, 181.38, 0.005);
  for (const Case &k : cases) {
    SCOPED_TRACE(k.formula);
    t.Flange.T = k.t_f;
    t.Table62_Method = k.table62;
    t.Backing_Plates = k.backing;
    t.T_Bp = k.backing ? 10.0 : 0.0;
    if (k.long_bolts) {
      t.Bolt.HV = 0;
      Check_Bolt(&t.Bolt, nullptr, 0);
    }
    ASSERT_EQ(Calc_TStub(&t, nullptr, 0, 1), 0);
    EXPECT_NEAR(t.F_T_Rd * 0.001, k.F, 0.005);
    const std::string text = Plain_Terms();
    EXPECT_NEAR(Term(text, k.formula), k.F, 0.005) << text;
    EXPECT_NEAR(Term(text, "mit m"), m, 0.005) << text;
    EXPECT_NEAR(Term(text, "emin"), 50, 1e-9) << text;
    EXPECT_NEAR(Term(text, "\xB2" "Ft,Rd = 2*nb*Ft,Rd = 2*1*176.40"), sum, 0.005) << text;
    EXPECT_NEAR(Term(text, "Mpl,1,Rd = Mpl,2,Rd"), k.t_f == 15 ? M15 : k.t_f == 10 ? M10 : M30, 0.0005) << text;
    // What M_pl,Rd = 0.25 l_eff t_f² f_y / gamma_M0 is made of.
    EXPECT_NE(text.find("mit Mpl,Rd = 0.25*\xB2leff*tf2*fy / \xC0M0:  "), std::string::npos) << text;
    EXPECT_NEAR(Term(text, "\xB2leff"), l_eff, 0.05) << text;
    EXPECT_NEAR(Term(text, "tf"), k.t_f, 1e-9) << text;
    EXPECT_NEAR(Term(text, "fy"), 235, 1e-9) << text;
    EXPECT_NEAR(Term(text, "\xC0M0"), 1.0, 1e-9) << text;
    EXPECT_NE(text.find("\x81" "brige Modi: " + std::string(k.others)), std::string::npos) << text;
    if (k.long_bolts) {
      EXPECT_NE(text.find(" mm = Lb*  \x88  keine Abst\x81tzkr\x84" "fte !"), std::string::npos) << text;
      EXPECT_NEAR(Term(text, "FT,1-2,Rd"), 2 * M30 * 1e3 / m, 0.005) << text;
      EXPECT_TRUE(std::isnan(Term(text, "n = min(emin,1.25*m)"))) << text;
    } else {
      EXPECT_NEAR(Term(text, "n = min(emin,1.25*m)"), n, 0.0051) << text;   // 38.875 printed to 0.01
    }
    EXPECT_EQ(std::isnan(Term(text, "ew = dp/4")), k.table62 == 0) << text;
    if (k.table62 == 1) {
      EXPECT_NEAR(Term(text, "ew = dp/4"), e_w, 0.005) << text;
    }
    EXPECT_EQ(std::isnan(Term(text, "Mbp,Rd")), k.backing == 0) << text;
  }
}

}  // namespace
