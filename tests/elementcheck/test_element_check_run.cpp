// The single-element check run against hand calculations to EN 1993-1-8: a bolted lap joint in
// categories A and C, two fillet welds by the directional and the simplified method, a T-stub in
// tension in modes 1 to 3 and a base plate in compression; the result logic and the printed proof.
#include <cmath>
#include <string>
#include "element_check_test_util.h"
#include "element_fixtures.h"
#include "elementcheck/element_check_run.h"
#include "base/oli_marks.h"
#include "base/zeb_mem.h"
#include "graphics/oli_heading.h"
#include "fastener/bolt_proof.h"
#include "support/files.h"
#include "support/verdict_lines.h"

namespace {

// Runs the check into a fresh list and returns the printed proof.
struct ElementCheckRun : Element_Check_Test {
  std::string Run()
  {
    List_Capture list;
    Calc_Element_Check(&r, list.file);
    return list.Text();
  }
  // Two fillet welds (simplified method, F_w,Rd of both = 2 x 100 x 5 x 207.846 = 207 846.1 N)
  // loaded to the utilisation U beside a base plate, with the tolerance given: the printed proof.
  std::string Run_Weld_At(double U, double tolerance)
  {
    Restart_OLI_Writer();
    r.Weld_Check_On = r.TStub_Compr_Check_On = 1;
    Set_Fillet_Welds(r.Weld_Conn, 0);
    r.Weld_Conn.N = U * 207846.0969;
    Set_Base_Plate(r.TStub_Compr);
    r.Print_Control.tolerance = tolerance;
    return Run();
  }
  // The whole proof with its headings numbered from 1, also written beside the scratch copies so
  // that a person can read it; compared byte for byte with the pinned file.
  void Expect_Pinned_Proof(const char *file)
  {
    Set_OLI_Heading_Counter(1, 0);
    Set_OLI_Heading_Counter(2, 0);
    const std::string text = Run();
    Write_File(Scratch_Path(file), text);
    EXPECT_EQ(text, Read_File(Test_Data_Path(file)));
  }
};

bool Has(const std::string &text, const std::string &utf8) { return text.find(Cp850(utf8)) != std::string::npos; }

TEST_F(ElementCheckRun, BoltedLapJointCategoryA)
{
  r.Bolt_Check_On = 1;
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_A);
  const std::string text = Run();
  const Bolt_Conn_Record &b = r.Bolt_Conn;
  // F_v,Rd = alpha_v f_ub A_s / gamma_M2 = 0.5 x 1000 x 245 / 1.25 = 98 000 N (Table 3.4, 10.9 in the thread).
  EXPECT_NEAR(b.Results[BC_F_V_RD], 98000, 1e-6);
  // End bolt: alpha_b = min(e1 / 3d0, f_ub / f_u, 1) = min(40/66, 1000/360, 1) = 0.6061;
  // k1 = min(2.8 e2/d0 - 1.7, 2.5) = 2.8 x 30/22 - 1.7 = 2.1182;
  // F_b,Rd = k1 alpha_b f_u d t / gamma_M2 = 2.1182 x 0.6061 x 360 x 20 x 10 / 1.25 = 73 943.8 N.
  EXPECT_NEAR(b.Results[BC_F_B_RD_1], 73943.80, 0.01);
  // U = 50 / 73.94 = 0.676 (bearing governs).
  EXPECT_NEAR(r.U_Max, 0.676189, 1e-6);
  EXPECT_TRUE(Has(text, "F\xCE\\v,Rd\xCEr = 98.00 kN"));
  EXPECT_TRUE(Has(text, "F\xCE\\b,Rd\xCEr = 73.94 kN"));
  EXPECT_TRUE(Has(text, "U = 0.676"));
}

TEST_F(ElementCheckRun, BoltedLapJointCategoryC)
{
  r.Bolt_Check_On = 1;
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_C);
  const std::string text = Run();
  const Bolt_Conn_Record &b = r.Bolt_Conn;
  // F_p,C = 0.7 f_ub A_s = 0.7 x 1000 x 245 = 171 500 N;
  // F_s,Rd = k_s n mu F_p,C / gamma_M3 = 1.0 x 1 x 0.5 x 171 500 / 1.25 = 68 600 N (3.9.1).
  EXPECT_NEAR(b.Results[BC_F_P_C], 171500, 1e-6);
  EXPECT_NEAR(b.Results[BC_F_S_RD], 68600, 1e-6);
  // Net section: N_net,Rd = A_net f_y / gamma_M0 = 1500 x 235 / 1.0 = 352 500 N against 200 kN: 0.567.
  EXPECT_NEAR(b.Results[BC_N_NET_RD], 352500, 1e-6);
  // Slip governs: U = 50 / 68.6 = 0.729 (bearing 0.676, shear 0.510).
  EXPECT_NEAR(r.U_Max, 50000.0 / 68600.0, 1e-9);
  EXPECT_TRUE(Has(text, "F\xCE\\s,Rd\xCEr = 68.60 kN"));
  EXPECT_TRUE(Has(text, "U = 0.729"));
}

// sigma_perp = tau_perp = F / (2 a l_eff) / sqrt 2 = 100 000 / 1000 / sqrt 2 = 70.71 N/mm² (throat at 45°).
// Directional (4.5.3.2): (sigma_perp² + 3 tau_perp²)^0.5 = 141.42 <= f_u / (beta_w gamma_M2)
// = 360 / (0.8 x 1.25) = 360: U = 0.393; sigma_perp <= 0.9 f_u / gamma_M2 = 259.2: U = 0.273.
// Simplified (4.5.3.3): f_vw,d = f_u / (sqrt 3 beta_w gamma_M2) = 207.85 N/mm²,
// F_w,Rd = f_vw,d a = 1039.2 N/mm against F_w,Ed = 100 000 / 200 = 500 N/mm: U = 0.481.
struct Weld_Case {
  int directional;
  double U;
  const char *printed;   // the governing proof line
};

TEST_F(ElementCheckRun, FilletWeldsByBothMethods)
{
  const Weld_Case cases[] = {
      {1, 141.4213562 / 360.0,
       "\xCC\xCE\\1,w,Ed\xCEr = 141.42 N/mm²  <  f\xCE\\1w,d\xCEr = 360.00 N/mm²  \x88  U\xCE\\\xCEr = 0.393"},
      {0, 500.0 / 1039.2304845,
       "F\xCE\\w,Ed\xCEr = 5.00 kN/cm  <  F\xCE\\w,Rd\xCEr = 10.39 kN/cm  \x88  U\xCE\\\xCEr = 0.481"},
  };
  for (const Weld_Case &c : cases) {
    SCOPED_TRACE(c.directional);
    Restart_OLI_Writer();
    r.Weld_Check_On = 1;
    Set_Fillet_Welds(r.Weld_Conn, c.directional);
    const std::string text = Run();
    EXPECT_NEAR(r.U_Max, c.U, 1e-6);
    EXPECT_TRUE(Has(text, c.printed)) << text;
    if (c.directional) {
      EXPECT_NEAR(r.Weld_Conn.Sigma_Perp, 70.7106781, 1e-6);
      EXPECT_NEAR(r.Weld_Conn.Tau_Perp, 70.7106781, 1e-6);
    } else {
      EXPECT_NEAR(r.Weld_Conn.F_vw_d, 207.8460969, 1e-6);
    }
  }
}

// Column flange, inner row (Table 6.4): l_eff,cp = 2 pi m = 188.5, l_eff,nc = 4m + 1.25e = 182.5 mm;
// l_eff,1 = min = 182.5, l_eff,2 = 182.5. n = min(e_min, 1.25 m) = min(50, 37.5) = 37.5 mm.
// M_pl,Rd = 0.25 l_eff t_f² f_y / gamma_M0; F_t,Rd = 0.9 f_ub A_s / gamma_M2 = 176.4 kN, sum of
// two bolts 352.8 kN. Preloaded bolts: prying always (Table 6.2):
//   mode 1 F = 4 M_pl,1 / m, mode 2 F = (2 M_pl,2 + n sum F_t,Rd) / (m + n), mode 3 F = sum F_t,Rd.
// t_f = 10: M_pl = 1.0722 kNm, modes 142.96 / 227.77 / 352.8 kN: mode 1.
// t_f = 20: M_pl = 4.2888 kNm, modes 571.83 / 323.07 / 352.8 kN: mode 2.
// t_f = 40: M_pl = 17.155 kNm, modes 2287.3 / 704.30 / 352.8 kN: mode 3.
struct TStub_Case {
  double t_f;
  double F_T_Rd;
  const char *printed;
};

TEST_F(ElementCheckRun, TStubInTensionModes1To3)
{
  const TStub_Case cases[] = {
      {10, 142958.333, "F\xCE\\T,Rd\xCEr = 142.96 kN"},
      {20, 323074.074, "F\xCE\\T,Rd\xCEr = 323.07 kN"},
      {40, 352800.000, "F\xCE\\T,Rd\xCEr = 352.80 kN"},
  };
  for (const TStub_Case &c : cases) {
    SCOPED_TRACE(c.t_f);
    Restart_OLI_Writer();
    r.TStub_Check_On = 1;
    Set_Column_Flange(r.TStub, c.t_f);
    const std::string text = Run();
    EXPECT_NEAR(r.TStub.L_Eff_1, 182.5, 1e-9);
    EXPECT_NEAR(r.TStub.L_Eff_2, 182.5, 1e-9);
    EXPECT_NEAR(r.TStub.E_Min, 50, 1e-9);
    EXPECT_NEAR(r.TStub.M_Mode, 30, 1e-9);
    EXPECT_NEAR(r.TStub.F_T_Rd, c.F_T_Rd, 1e-3);
    // F_T,Ed = 2 x 120 = 240 kN.
    EXPECT_NEAR(r.U_Max, 240000 / c.F_T_Rd, 1e-6);
    EXPECT_TRUE(Has(text, c.printed)) << text;
  }
}

// f_cd = alpha_cc f_ck / gamma_c = 1.0 x 20 / 1.5 = 13.33 N/mm²; f_jd = beta_j f_cd (A_c1/A_c0)^0.5
// = 2/3 x 13.33 = 8.89 N/mm² (6.2.5(7)); c = t (f_y / (3 f_jd gamma_M0))^0.5 = 20 x (235 / 26.67)^0.5
// = 59.37 mm (6.5). c_1 = 40 < c; c_2 = l_p - t_s - c_1 = 350 -> c; b_eff = 40 + 10 + 59.37 = 109.37 mm;
// l_eff = b_s = 250 mm; F_C,Rd = f_jd b_eff l_eff = 243.05 kN; U = 150 / 243.05 = 0.617.
TEST_F(ElementCheckRun, BasePlateInCompression)
{
  r.TStub_Compr_Check_On = 1;
  Set_Base_Plate(r.TStub_Compr);
  const std::string text = Run();
  EXPECT_NEAR(r.TStub_Compr.C_Max, 59.3717104, 1e-6);
  EXPECT_NEAR(r.TStub_Compr.B_Eff, 109.3717104, 1e-6);
  EXPECT_NEAR(r.TStub_Compr.L_Eff, 250, 1e-9);
  EXPECT_NEAR(r.TStub_Compr.F_C_Rd, 243048.245, 1e-3);
  EXPECT_NEAR(r.U_Max, 150000 / 243048.245, 1e-6);
  EXPECT_TRUE(Has(text, "f\xCE\\jd\xCEr = \xCE\\\xCEr") || Has(text, "= 0.89 kN/cm²")) << text;
  EXPECT_TRUE(Has(text, "F\xCE\\C,Rd\xCEr = 243.05 kN"));
}

}  // namespace

namespace {

// The result section on a weld (simplified method, F_w,Rd of both welds = 2 x 100 x 5 x 207.846 =
// 207 846.1 N) and a base plate (U = 0.617): the weld's N sets the maximum.
struct Result_Case {
  double U_weld;
  double tolerance;
  const char *final_line;   // the last line of the result section
};

std::string Result_Section(const std::string &text)
{
  const size_t at = text.find("Ergebnis");
  return at == std::string::npos ? std::string() : text.substr(at);
}

TEST_F(ElementCheckRun, ResultLineWithTolerance)
{
  const Result_Case cases[] = {
      {1.0, 5, "\xCE" "B%s\n"},            // exactly 1: fulfilled
      {1.03, 5, "\xCE" "B%s\xCEr  (5% Toleranz)\n"},
      // Judged by the figure the result section prints: 1.0501 prints 1.050, within 1 + 5/100;
      // 1.0506 prints 1.051, beyond it: failed.
      {1.0501, 5, "\xCE" "B%s\xCEr  (5% Toleranz)\n"},
      {1.0506, 5, "\xCE" "B%f\n"},
      {0.7, 0, "\xCE" "B%s\n"},
  };
  for (const Result_Case &c : cases) {
    SCOPED_TRACE(c.U_weld);
    const std::string result = Result_Section(Run_Weld_At(c.U_weld, c.tolerance));
    EXPECT_NEAR(r.U_Max, c.U_weld, 1e-6);
    ASSERT_FALSE(result.empty());
    std::string expected = c.final_line;
    const size_t mark = expected.find('%');
    expected.replace(mark, 2, expected[mark + 1] == 's' ? Get_OLI_Proof_Ok_Text() : Get_OLI_Capacity_Failed_Text());
    EXPECT_NE(result.find(Cp850(expected)), std::string::npos) << result;
    EXPECT_EQ(result.find("Fehler -"), std::string::npos);
  }
}

// The run lends its tolerance to the proofs of its elements: the weld's proof line, the maximum of
// the result section and the final line judge U alike. The weld above with N = U x 207 846.1 N:
// with 1 %, U = 1.006 is "ok  (1% Toleranz)" everywhere and "Nachweis erbracht  (1% Toleranz)";
// 1.02, and 1.006 without a tolerance, are "nicht ok !!" everywhere and the capacity is not given.
TEST_F(ElementCheckRun, ProofLinesAndResultFollowTheTolerance)
{
  for (const Tolerance_Case &c : Tolerance_Cases) {
    SCOPED_TRACE(testing::Message() << c.U << " with " << c.tolerance << " %");
    const std::string text = Run_Weld_At(c.U, c.tolerance);
    EXPECT_NEAR(r.U_Max, c.U, 1e-6);
    EXPECT_GE(Lines_From(text, Utilisation_Key(c.U)).size(), 2u) << text;   // the weld's proof and the maximum
    EXPECT_TRUE(Every_Line_Judges(text, c)) << text;
    const std::string final_line = c.carried ? std::string("\xCE" "B") + Get_OLI_Proof_Ok_Text() + "\xCEr  (1% Toleranz)\n"
                                             : std::string("\xCE" "B") + Get_OLI_Capacity_Failed_Text() + "\n";
    EXPECT_NE(Result_Section(text).find(Cp850(final_line)), std::string::npos) << text;
  }
}

// A bolted connection that cannot be computed (plate 1 without thickness) fixes the maximum at its
// negative value although the weld after it has 0.48: no maximum line, the failure line closes.
TEST_F(ElementCheckRun, NegativeUtilisationHoldsTheMaximum)
{
  r.Bolt_Check_On = r.Weld_Check_On = 1;
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_A);
  r.Bolt_Conn.Plate_1.T = 0;
  Set_Fillet_Welds(r.Weld_Conn, 0);
  const std::string result = Result_Section(Run());
  EXPECT_LT(r.U_Max, -0.001);
  EXPECT_EQ(result.find("Maximale Ausnutzung"), std::string::npos);
  EXPECT_NE(result.find(Cp850("Fehler - Schraubenverbindung ")), std::string::npos) << result;
  EXPECT_NE(result.find(Cp850(std::string("\xCE" "B") + Get_OLI_Capacity_Failed_Text())), std::string::npos);
}

// One check alone prints no result section but keeps its utilisation; without a list the run
// computes the same maximum.
TEST_F(ElementCheckRun, SingleCheckHasNoResultSection)
{
  r.Weld_Check_On = 1;
  Set_Fillet_Welds(r.Weld_Conn, 0);
  EXPECT_TRUE(Result_Section(Run()).empty());
  EXPECT_NEAR(r.U_Max, 0.4811252, 1e-6);
  r.U_Max = 0;
  Calc_Element_Check(&r, nullptr);
  EXPECT_NEAR(r.U_Max, 0.4811252, 1e-6);
}

}  // namespace

namespace {

// The whole printed proof of the four elements of the tests above at output depth 1, with the
// remarks and the rules, pinned byte for byte after it was read line by line against the hand
// values: F_b,Rd = 73.94 kN (U 0.676), sigma_1,w = 141.42 <= 360 N/mm² (U 0.393), mode 2
// F_T,Rd = 323.07 kN (U 0.743), F_C,Rd = 243.05 kN (U 0.617); U_max = 0.743.
TEST_F(ElementCheckRun, PrintedProofIsPinned)
{
  r.Bolt_Check_On = r.Weld_Check_On = r.TStub_Check_On = r.TStub_Compr_Check_On = 1;
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_A);
  Set_Fillet_Welds(r.Weld_Conn, 1);
  Set_Column_Flange(r.TStub, 20);
  Set_Base_Plate(r.TStub_Compr);
  r.Print_Control.rules = 1;
  r.Print_Control.remarks = Strdup_ZEB_Mem(__FILE__, __LINE__, "remarks", "Einzelnachweise, Prüfbeispiel");
  Expect_Pinned_Proof("element_check_proof.oli");
  EXPECT_NEAR(r.U_Max, 240000 / 323074.074, 1e-6);
}

// The printed proof of the category C lap joint and the fillet welds by the simplified method at
// output depth 1, pinned byte for byte after it was read line by line against the hand values:
// the distances of Table 3.3 (1.2 d0 = 26.4, 2.2 d0 = 48.4, 2.4 d0 = 52.8 mm), F_p,C = 171.5 kN,
// F_s,Rd = 68.60 kN (U 0.729), F_b,Rd = 73.94 kN for both plates (U 0.676), N_net,Rd = 352.50 kN
// (U 0.567), no shear of the bolt (Table 3.2, category C); l_eff = 2 x 100 = 200 mm,
// F_w,Ed = 5.00 kN/cm against F_w,Rd = 10.39 kN/cm (U 0.481); U_max = 0.729.
TEST_F(ElementCheckRun, PrintedProofOfCategoryCAndSimplifiedWeldIsPinned)
{
  r.Bolt_Check_On = r.Weld_Check_On = 1;
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_C);
  Set_Fillet_Welds(r.Weld_Conn, 0);
  Expect_Pinned_Proof("element_check_proof_c.oli");
  EXPECT_NEAR(r.U_Max, 50000.0 / 68600.0, 1e-9);
}

}  // namespace

namespace {

std::string From(const std::string &text, const char *heading)
{
  const size_t at = text.find(Cp850(heading));
  return at == std::string::npos ? std::string() : text.substr(at);
}

// The annex section holds the EN 1993-1-1 table always and the EN 1992-1-1 table only with the
// base plate on concrete.
TEST_F(ElementCheckRun, AnnexSectionAddsTheConcreteTableWithTheBasePlate)
{
  r.Print_Control.annex_parameters = 1;
  r.Weld_Check_On = 1;
  Set_Fillet_Welds(r.Weld_Conn, 0);
  const std::string steel_only = From(Run(), "Ausgewählte Bemessungsparameter des nationalen Anhangs");
  r.TStub_Compr_Check_On = 1;
  Set_Base_Plate(r.TStub_Compr);
  const std::string with_concrete = From(Run(), "Ausgewählte Bemessungsparameter des nationalen Anhangs");
  ASSERT_FALSE(steel_only.empty());
  EXPECT_GT(with_concrete.size(), steel_only.size());
}

// With graphics every element section carries its sketch before the input.
TEST_F(ElementCheckRun, GraphicsAddTheSketches)
{
  r.Bolt_Check_On = r.Weld_Check_On = r.TStub_Check_On = r.TStub_Compr_Check_On = 1;
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_A);
  Set_Fillet_Welds(r.Weld_Conn, 1);
  Set_Column_Flange(r.TStub, 20);
  Set_Base_Plate(r.TStub_Compr);
  const std::string plain = Run();
  r.Print_Control.graphics = 1;
  const std::string drawn = Run();
  EXPECT_GT(drawn.size(), plain.size() + 1000);
  EXPECT_NEAR(r.U_Max, 240000 / 323074.074, 1e-6);
}

}  // namespace

namespace {

// Effective lengths given by the engineer (182.5 mm, as Table 6.4 gives them above): e_min = e,
// m as given, and the same mode-2 resistance 323.07 kN.
TEST_F(ElementCheckRun, TStubWithGivenEffectiveLengths)
{
  r.TStub_Check_On = 1;
  Set_Column_Flange(r.TStub, 20);
  r.TStub.Lengths_Given = 1;
  r.TStub.L_Eff_1 = r.TStub.L_Eff_2 = 182.5;
  r.Print_Control.detail = 2;
  const std::string text = Run();
  EXPECT_NEAR(r.TStub.F_T_Rd, 323074.074, 1e-3);
  EXPECT_TRUE(Has(text, "minimaler Abstand der Schraubenachse vom Flanschrand e\xCE\\min\xCEr = e = 50.0 mm\n")) << text;
}

// Four bolts per row: the method note before the resistance and its reference among the rules.
TEST_F(ElementCheckRun, FourBoltsPerRowNameTheirMethod)
{
  r.TStub_Check_On = 1;
  Set_Column_Flange(r.TStub, 20);
  r.TStub.N_Sr = 4;
  r.TStub.Part = TSTUB_PART_END_PLATE;
  r.TStub.Four_Bolt_Method = TSTUB_METHOD_HANDBOOK;
  r.Print_Control.rules = 1;
  const std::string text = Run();
  EXPECT_TRUE(Has(text, "Die Bemessung erfolgt nach Hallstedt, Stahlbau-Praxis nach EC 3, Bd.3.\n"));
  EXPECT_TRUE(Has(text, "Arno Hallstedt: Stahlbau-Praxis nach Eurocode 3, Band 3, Beuth Verlag GmbH, 2014\n"));
}

}  // namespace
