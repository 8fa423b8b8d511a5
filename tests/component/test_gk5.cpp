// Basic component 5, end plate in bending: the extended end plate of an IPE 300 on an HEB 200 (S235,
// M20 10.9, t_p = 15, b_p = 150, w = 90, row 1 40 mm below the plate top, row 2 50 mm below the
// tension flange) against EN 1993-1-8 6.2.6.5, Tables 6.2 and 6.6; groups of a flush plate; check,
// text block and print.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "component/gk5_end_plate.h"
#include "component/tstub.h"
#include "component_test_util.h"
#include "support/files.h"

namespace {

constexpr double LEG = 0.8 * 1.4142135623730951;

struct End_Plate : Quiet_Component_Test {
  GK5_End_Plate_Record r;
  // F_t,Rd = 0.9 f_ub A_s / gamma_M2 of one M20 10.9; two bolts per row.
  const double F_t_Rd = 0.9 * 1000 * 245 / 1.25;
  void SetUp() override
  {
    Quiet_Component_Test::SetUp();
    Init_GK5_End_Plate(&r);
    r.Genormt = 0;
    r.Gamma_M0 = 1.0;
    r.Gamma_M2 = 1.25;
    r.Gamma_M7 = 1.1;
    Set_Material_Default(&r.End_Plate.Material);
    r.End_Plate.T = 15;
    r.End_Plate.B = 150;
    r.End_Plate.L = 400;
    r.N = r.N_G = 2;
    r.N_SR = 2;
    Set_Bolt_Defaults(&r.Bolt);
    r.Bolt.Controlled_Preload = 0;
    r.E_1 = 40;
    r.H_PU = 80;
    r.P[0] = 40 + 10.7 + 50;   // row 2 50 mm below the inner face of the tension flange
    r.E_2 = 30;                // w = 90
    r.H_B = 300;
    r.T_FB = r.T_FB2 = 10.7;
    r.T_WB = 7.1;
    r.B_FB = 150;
    Set_Material_Default(&r.Beam_Material);
    r.A_F = 5;
    r.A_W = 3;
    r.B_FC = 200;
    r.T_FC = 15;
    r.Alternative_Method = 0;   // Table 6.2 method 1
    for (int i = 0; i < 2; ++i) r.Bolts_Per_Row[i] = 2;
  }
  // Table 6.2 method 1 with n = min(e_min, 1.25 m): the smallest of the three modes.
  double T_Stub(double l_1, double l_2, double m, double e_min, int rows = 1) const
  {
    const double M_1 = 0.25 * l_1 * 15 * 15 * 235, M_2 = 0.25 * l_2 * 15 * 15 * 235;
    const double n = std::min(e_min, 1.25 * m), F_t = rows * 2 * F_t_Rd;
    return std::min({4 * M_1 / m, (2 * M_2 + n * F_t) / (m + n), F_t});
  }
};

TEST_F(End_Plate, ExtendedEndPlateRows)
{
  ASSERT_EQ(Check_GK5_End_Plate(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Calc_GK5_End_Plate(&r, nullptr, 0), 0);
  // Row 1 in the extension: m_x = 40 - 0.8 sqrt2 a_f, e_x = 40, e = 30, w = 90, b_p = 150;
  // l_cp = min(2 pi m_x, pi m_x + w, pi m_x + 2e), l_nc = min(4 m_x + 1.25 e_x, e + 2 m_x + 0.625 e_x, 0.5 b_p, 0.5 w + 2 m_x + 0.625 e_x).
  const double m_x = 40 - LEG * 5;
  const double l_cp = std::min({2 * M_PI * m_x, M_PI * m_x + 90, M_PI * m_x + 60});
  const double l_nc = std::min({4 * m_x + 50, 30 + 2 * m_x + 25, 75.0, 45 + 2 * m_x + 25});
  EXPECT_NEAR(l_nc, 75.0, 1e-9);
  EXPECT_NEAR(r.F_Row[0], T_Stub(std::min(l_cp, l_nc), l_nc, m_x, 40), 1e-3);
  EXPECT_NEAR(r.F_Row[0], 115471, 1);   // mode 1
  EXPECT_NEAR(r.M_Row[0], m_x, 1e-9);
  // Row 2, first row below the tension flange: m = (b_p - t_w)/2 - e - 0.8 sqrt2 a_w,
  // m_2 = 50 - 0.8 sqrt2 a_f; l_cp = 2 pi m, l_nc = alpha m (alpha from Figure 6.11).
  const double m = 0.5 * (150 - 7.1) - 30 - LEG * 3, m_2 = 50 - LEG * 5;
  const double alpha = Calc_Alpha_Factor(nullptr, 0, m, 30, m_2);
  EXPECT_GT(alpha, 4.45);   // the chart's range
  EXPECT_LT(alpha, 8.0);
  EXPECT_NEAR(r.M_Row[1], m, 1e-9);
  EXPECT_NEAR(r.M_2[1], m_2, 1e-9);
  EXPECT_NEAR(r.F_Row[1], T_Stub(std::min(alpha * m, 2 * M_PI * m), alpha * m, m, 30), 1e-3);
  // The extended row forms no group with the rows between the flanges.
  EXPECT_EQ(r.Group_First[0], -1);
  EXPECT_EQ(r.F_Governing, 0.0);
}

// Flush end plate, three rows between the flanges at 60, 140 and 220 mm from the plate top
// (p = 80), automatic groups: the group values of Table 6.6 per row (first row below the tension
// flange pi m + p and 0.5 p + alpha m - (2m + 0.625 e); inner row 2p and p; the last row lies
// beside the compression flange, where no alpha applies: an end row), governing group by F/rows.
TEST_F(End_Plate, FlushPlateGroups)
{
  r.H_PU = 0;
  r.E_1 = 60;
  r.N = r.N_G = 3;
  r.P[0] = r.P[1] = 80;
  r.Bolts_Per_Row[2] = 2;
  r.Auto_Groups = 1;
  r.Group_Mode = 0;
  ASSERT_EQ(Check_GK5_End_Plate(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Calc_GK5_End_Plate(&r, nullptr, 0), 0);
  const double m = 0.5 * (150 - 7.1) - 30 - LEG * 3, e = 30, p = 80;
  const double z = 10.7 / 2 + LEG * 5;
  const double m_2_1 = 60 - 10.7 / 2 - z;
  EXPECT_NEAR(r.M_2[0], m_2_1, 1e-9);
  EXPECT_EQ(r.M_2[1], 0.0);   // row 1 lies between row 2 and the flange
  EXPECT_EQ(r.M_2[2], 0.0);   // beside the compression flange: no m_2, no alpha (Table 6.6)
  const double a_1 = Calc_Alpha_Factor(nullptr, 0, m, e, m_2_1);
  // Rows alone: row 1 beside the tension flange, row 2 an inner row and row 3 an end row without a
  // free end (both 2 pi m, 4m + 1.25 e).
  const double F_plain = T_Stub(std::min(4 * m + 1.25 * e, 2 * M_PI * m), 4 * m + 1.25 * e, m, e);
  EXPECT_NEAR(r.F_Row[0], T_Stub(std::min(a_1 * m, 2 * M_PI * m), a_1 * m, m, e), 1e-3);
  EXPECT_NEAR(r.F_Row[1], F_plain, 1e-3);
  EXPECT_NEAR(r.F_Row[2], F_plain, 1e-3);
  // Group 1-2: row 1 first below the flange, row 2 end row of the group (pi m + p, 2m + 0.625 e + 0.5 p).
  const double cp_12 = (M_PI * m + p) + (M_PI * m + p);
  const double nc_12 = (0.5 * p + a_1 * m - (2 * m + 0.625 * e)) + (2 * m + 0.625 * e + 0.5 * p);
  // The T-stub also limits the group by the web welds: F_T,w,Rd = 2 f_vw,d a_w l_eff,1 with
  // f_vw,d = f_u / (sqrt3 beta_w gamma_M2) (EN 1993-1-8 4.5.3.3).
  const double f_vw_d = 360 / (std::sqrt(3.0) * 0.8 * 1.25);
  const double F_12 = std::min(T_Stub(std::min(cp_12, nc_12), nc_12, m, e, 2), 2 * f_vw_d * 3 * std::min(cp_12, nc_12));
  // Group 1-3: row 2 inner (2p, p), row 3 the end row of the group.
  const double cp_123 = (M_PI * m + p) + 2 * p + (M_PI * m + p);
  const double nc_123 = (0.5 * p + a_1 * m - (2 * m + 0.625 * e)) + p + (2 * m + 0.625 * e + 0.5 * p);
  const double F_123 = std::min(T_Stub(std::min(cp_123, nc_123), nc_123, m, e, 3), 2 * f_vw_d * 3 * std::min(cp_123, nc_123));
  // Group 2-3 (every group of consecutive rows, EN 1993-1-8 6.2.7.2(8)): row 2 at its top takes
  // the smaller of the end-row lengths of a group and the inner-row ones, min(pi m + p, 2p) and
  // min(2m + 0.625 e + 0.5 p, p); row 3 is its end row.
  const double cp_23 = std::min(M_PI * m + p, 2 * p) + (M_PI * m + p);
  const double nc_23 = std::min(2 * m + 0.625 * e + 0.5 * p, p) + (2 * m + 0.625 * e + 0.5 * p);
  const double F_23 = std::min(T_Stub(std::min(cp_23, nc_23), nc_23, m, e, 2), 2 * f_vw_d * 3 * std::min(cp_23, nc_23));
  EXPECT_NEAR(r.F_Group[0], F_12, 1e-3);
  EXPECT_NEAR(r.F_Group[1], F_123, 1e-3);
  EXPECT_NEAR(r.F_Group[2], F_23, 1e-3);
  EXPECT_EQ(r.Group_First[1], 0);
  EXPECT_EQ(r.Group_Last[1], 2);
  EXPECT_EQ(r.Group_First[2], 1);
  EXPECT_EQ(r.Group_Last[2], 2);
  EXPECT_EQ(r.Group_First[3], -1);
  // The governing group: the smallest resistance per row.
  const double per_row[3] = {F_12 / 2, F_123 / 3, F_23 / 2}, F[3] = {F_12, F_123, F_23};
  const int governing = int(std::min_element(per_row, per_row + 3) - per_row);
  EXPECT_NEAR(r.F_Governing, F[governing], 1e-3);
  EXPECT_EQ(r.Governing_Rows, governing == 1 ? 3 : 2);
  // Without automatic groups: one group of all rows.
  r.Auto_Groups = 0;
  Component_List list;
  EXPECT_EQ(Calc_GK5_End_Plate(&r, list.file, 0), 0);
  EXPECT_NEAR(r.F_Group[0], F_123, 1e-3);
  EXPECT_EQ(r.Group_First[1], -1);
  EXPECT_NEAR(r.F_Governing, F_123, 1e-3);
  EXPECT_NE(list.Text().find(Cp850_Text(" eines Stirnblechs mit Biegung (Schraubengruppe)\n")), std::string::npos);
}

// An intermediate stiffener between rows 2 and 3: only rows above it form groups.
TEST_F(End_Plate, StiffenerSplitsTheGroups)
{
  r.H_PU = 0;
  r.E_1 = 60;
  r.N = r.N_G = 3;
  r.P[0] = r.P[1] = 80;
  r.Bolts_Per_Row[2] = 2;
  r.Auto_Groups = 1;
  r.Stiffener = 1;
  r.T_ST = 10;
  r.A_ST = 4;
  r.P_ST = 175;   // at 180.35 mm from the plate top, between rows 2 (140) and 3 (220)
  ASSERT_EQ(Check_GK5_End_Plate(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Calc_GK5_End_Plate(&r, nullptr, 0), 0);
  EXPECT_EQ(r.Group_First[0], 0);
  EXPECT_EQ(r.Group_Last[0], 1);
  EXPECT_EQ(r.Group_First[1], -1);
  EXPECT_EQ(r.Governing_Rows, 2);
  // Row 2 now lies beside the stiffener: m_2 = 180.35 - 140 - (5 + 0.8 sqrt2 4).
  EXPECT_NEAR(r.M_2[1], 180.35 - 140 - (5 + LEG * 4), 1e-9);
}

// Group mode 1: each group's shortfall against the sum of its rows is taken from its rows, the last
// row first, none below 0; the governing fields stay 0.
TEST_F(End_Plate, GroupResistanceDistributedOverTheRows)
{
  r.H_PU = 0;
  r.E_1 = 60;
  r.N = r.N_G = 3;
  r.P[0] = r.P[1] = 80;
  r.Bolts_Per_Row[2] = 2;
  r.Auto_Groups = 1;
  r.Group_Mode = 1;
  ASSERT_EQ(Check_GK5_End_Plate(&r, nullptr, 0, 0), 0);
  GK5_End_Plate_Record alone = r;
  alone.Auto_Groups = 0;
  alone.N_G = 1;
  Calc_GK5_End_Plate(&alone, nullptr, 0);
  Component_List list;
  EXPECT_EQ(Calc_GK5_End_Plate(&r, list.file, 0), 0);
  double F[3] = {alone.F_Row[0], alone.F_Row[1], alone.F_Row[2]};
  for (int g = 0; g < 2; ++g) {
    double cut = -r.F_Group[g];
    for (int k = r.Group_First[g]; k <= r.Group_Last[g]; ++k) cut += F[k];
    for (int k = r.Group_Last[g]; k >= r.Group_First[g] && cut > 0; --k) {
      const double take = std::min(cut, F[k]);
      F[k] -= take;
      cut -= take;
    }
  }
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(r.F_Row[k], F[k], 1e-6) << k;
  EXPECT_LT(r.F_Row[2], alone.F_Row[2]);
  EXPECT_EQ(r.F_Governing, 0.0);
  EXPECT_NE(list.Text().find(Cp850_Text("(einschl. Schraubengruppen, je Schraubenreihe):\n")), std::string::npos);
}

TEST_F(End_Plate, ChecksOfTheRecord)
{
  struct Case { const char *name; void (*change)(GK5_End_Plate_Record &); const char *line; } cases[] = {
      {"short plate", [](GK5_End_Plate_Record &x) { x.End_Plate.L = 350; }, "Stirnblechlänge l"},
      {"spacing", [](GK5_End_Plate_Record &x) { x.P[0] = 20; }, "Abstand zwischen den Schraubenreihen p"},
      {"four bolts w2", [](GK5_End_Plate_Record &x) { x.N_SR = 4; x.W_2 = 20; }, "Abstand zwischen Außen- und Innenschraube w"},
      {"rows off the plate", [](GK5_End_Plate_Record &x) { x.E_1 = 10; x.H_PU = 30; x.P[0] = 60.7; }, "befinden sich nicht am Stirnblech"},
      {"21 rows", [](GK5_End_Plate_Record &x) { x.N = 21; }, nullptr},
  };
  for (const Case &k : cases) {
    GK5_End_Plate_Record x = r;
    k.change(x);
    Component_List list;
    EXPECT_EQ(Check_GK5_End_Plate(&x, list.file, 0, 0), 1) << k.name;
    if (k.line) {
      EXPECT_NE(list.Text().find(Cp850_Text(k.line)), std::string::npos) << k.name;
    }
  }
  GK5_End_Plate_Record x = r;
  x.N_G = 3;
  x.N = 2;
  x.N_SR = 3;
  x.P[1] = 80;
  Check_GK5_End_Plate(&x, nullptr, 0, 0);
  EXPECT_EQ(x.N, 3);
  EXPECT_EQ(x.N_SR, 2);
}

// Four bolts per row with three faults: the inner-bolt distance, then the beam steel checked for the
// end-plate thickness, then the row spacing, in this order in the list.
TEST_F(End_Plate, CheckReportsInItsOrder)
{
  r.N_SR = 4;
  r.W_2 = 20;
  r.P[0] = 20;
  r.Beam_Material.User_Values = 1;
  r.Beam_Material.Fy_40 = 355;
  r.Beam_Material.Fu_40 = 300;
  Component_List list;
  EXPECT_EQ(Check_GK5_End_Plate(&r, list.file, 0, 0), 1);
  const std::string text = list.Text();
  const size_t w_2 = text.find(Cp850_Text("Abstand zwischen Außen- und Innenschraube w"));
  const size_t steel = text.find("Stirnblech: ");
  const size_t spacing = text.find("Abstand zwischen den Schraubenreihen p");
  ASSERT_NE(w_2, std::string::npos) << text;
  ASSERT_NE(steel, std::string::npos) << text;
  ASSERT_NE(spacing, std::string::npos) << text;
  EXPECT_LT(w_2, steel);
  EXPECT_LT(steel, spacing);
}

// Four bolts per row, row 2 with three bolts: the row is left out with its own line in the printed
// account (level 1), a line of its own, and not at all in the compact list of level 0; its
// resistance stays 0.
TEST_F(End_Plate, RowWithThreeBoltsIsIgnored)
{
  r.N_SR = 4;
  r.End_Plate.B = 250;
  r.B_FC = 250;
  r.W_2 = 50;
  r.Bolts_Per_Row[0] = 4;
  r.Bolts_Per_Row[1] = 3;
  Check_GK5_End_Plate(&r, nullptr, 0, 0);
  ASSERT_EQ(r.Bolts_Per_Row[1], 3);
  const std::string line = "3 Schrauben je Reihe: Schraubenreihe 2 wird ignoriert\n";
  for (int level : {0, 1}) {
    GK5_End_Plate_Record x = r;
    Component_List list;
    Calc_GK5_End_Plate(&x, list.file, level);
    EXPECT_EQ(list.Text().find(line) != std::string::npos, level == 1) << level << list.Text();
    EXPECT_EQ(x.F_Row[1], 0.0);
  }
}

TEST_F(End_Plate, TextBlockReadsBackWhatItWrote)
{
  r.Group_Mode = 1;
  r.Stiffener = 1;
  r.P_ST = 150;
  r.T_ST = 8;
  r.A_F2 = 4;
  const std::string bytes = Written_Bytes([&](FILE *f) { EXPECT_EQ(Write_GK5_End_Plate(f, &r), 0); });
  GK5_End_Plate_Record back;
  Init_GK5_End_Plate(&back);
  Text_File in(bytes);
  ASSERT_EQ(Read_GK5_End_Plate(in.file, &back), 0);
  EXPECT_EQ(back.Group_Mode, 1);   // current versions keep mode 1
  EXPECT_EQ(back.N, 2);
  EXPECT_DOUBLE_EQ(back.P[0], r.P[0]);
  EXPECT_DOUBLE_EQ(back.P_ST, 150);
  EXPECT_DOUBLE_EQ(back.A_F2, 4);
  EXPECT_DOUBLE_EQ(back.End_Plate.T, 15);
  EXPECT_EQ(back.Row_Selector, -1);
  // Version 14 stored the distributed mode as 1: read as 2; t_fb2 and a_f2 come from t_fb and a_f.
  std::string v14 = bytes;
  v14.replace(0, 4, " 14\n");
  // Drop t_fb2, a_f2 and the corresponding-row check of the last line: version 14 ends with the group mode.
  const size_t last_line = v14.rfind('\n', v14.size() - 2);
  const std::string mode = v14.substr(last_line + 1, v14.find(' ', last_line + 2) - last_line - 1);
  v14 = v14.substr(0, last_line + 1) + mode + "\n";
  Text_File in14(v14);
  GK5_End_Plate_Record old;
  Init_GK5_End_Plate(&old);
  ASSERT_EQ(Read_GK5_End_Plate(in14.file, &old), 0);
  EXPECT_EQ(old.Group_Mode, 2);
  EXPECT_DOUBLE_EQ(old.T_FB2, 10.7);
  EXPECT_DOUBLE_EQ(old.A_F2, 5);
  // More rows than the record holds: the block is refused, nothing is read past the arrays.
  std::string many = bytes;
  many.replace(many.find(" 16\n 2\n"), 8, " 16\n 21\n");
  Text_File in21(many);
  GK5_End_Plate_Record refused;
  Init_GK5_End_Plate(&refused);
  EXPECT_EQ(Read_GK5_End_Plate(in21.file, &refused), 1);
}

TEST_F(End_Plate, LevelZeroListIsPinned)
{
  Check_GK5_End_Plate(&r, nullptr, 0, 0);
  Component_List list;
  ASSERT_EQ(Calc_GK5_End_Plate(&r, list.file, 0), 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850_Text(" Tragfähigkeit und effektive Länge eines Stirnblechs mit Biegung (Überstand)\n")), std::string::npos) << text;
  EXPECT_NE(text.find(Cp850_Text(" Tragfähigkeiten und effektive Längen eines Stirnblechs mit Biegung (je weitere Schraubenreihe):\n")),
            std::string::npos);
}

TEST_F(End_Plate, PrintIsPinned)
{
  Check_GK5_End_Plate(&r, nullptr, 0, 0);
  Component_List list;
  Print_GK5_End_Plate(&r, list.file, 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850_Text(" Höhe h\xCE\\b\xCEr = 300.0 mm,  Flanschdicke t\xCE\\fb\xCEr = 10.7 mm,  Stegdicke t\xCE\\wb\xCEr = 7.1 mm\n")),
            std::string::npos) << text;
  EXPECT_NE(text.find(Cp850_Text(" Breite, Dicke des Stützenflanschs b\xCE\\fc\xCEr = 200.0 mm,  t\xCE\\fc\xCEr = 15.0 mm\n"
                                 " Überstand des Stirnblechs h\xCE\\pü\xCEr = 80.0 mm\n"
                                 " Schweißnaht zwischen Stirnblech und Trägerflansch a\xCE\\f\xCEr = 5.0 mm\n"
                                 " Schweißnaht zwischen Stirnblech und Trägersteg a\xCE\\w\xCEr = 3.0 mm\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850_Text(" Insgesamt 2 Schraubenreihen, davon maximal 2 Schraubenreihen für die Gruppenbildung\n"
                                 " Abstand der äußeren Schrauben vom seitl. Rand des Stirnblechs e\xCE\\2\xCEr = 30.0 mm (des Stützenflanschs e\xCE\\2s\xCEr = 55.0 mm)\n"
                                 " Abstand der ersten Schraubenreihe vom Zugrand des Stirnblechs e\xCE\\1\xCEr = 40.0 mm\n"
                                 " Abstand der Schraubenreihen voneinander p\xCE\\1-2\xCEr = 100.7 mm\n"
                                 " Die Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem Standard-Verfahren.\n"
                                 " Materialsicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M2\xCEr = 1.25,  \xC0\xCE\\M7\xCEr = 1.10  (benutzerdefiniert)\n")),
            std::string::npos);
}

TEST_F(End_Plate, IndentIsRestoredAtEveryLevel)
{
  r.N = r.N_G = 3;
  r.P[1] = 80;
  r.Bolts_Per_Row[2] = 2;
  r.Auto_Groups = 1;
  r.Group_Mode = 1;
  Check_GK5_End_Plate(&r, nullptr, 0, 0);
  for (int level = 0; level <= 2; ++level) {
    Component_List list;
    const double before = Get_OLI_Para_Indent();
    Calc_GK5_End_Plate(&r, list.file, level);
    EXPECT_NEAR(Get_OLI_Para_Indent(), before, 1e-9) << level;
  }
}

}  // namespace
