// Basic component 4, column flange in bending: the HEB 200 flange under the end plate of an IPE 300
// (S235, M20 10.9, w = 90, rows 100.7 mm apart) against EN 1993-1-8 6.2.6.4 with Tables 6.2 and 6.4,
// alone and as a group; stiffeners split the groups; a beam flange welded to the flange; record block.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "base/oli_symbols.h"
#include "component/gk4_column_flange.h"
#include "component/tstub.h"
#include "base/utilisation_rule.h"
#include "component_test_util.h"
#include "support/verdict_lines.h"
#include "support/files.h"

namespace {

struct Column_Flange : Quiet_Component_Test {
  GK4_Column_Flange_Record r;
  const double F_t_Rd = 0.9 * 1000 * 245 / 1.25;
  // HEB 200: t_fc = 15, b_fc = 200, t_wc = 9, r = 18; w = 90: e = 55; m = w/2 - t_w/2 - 0.8 r.
  const double m = 45 - 4.5 - 0.8 * 18, e = 55, p = 100.7;
  void SetUp() override
  {
    Quiet_Component_Test::SetUp();
    Init_GK4_Column_Flange(&r);
    r.Genormt = 0;
    r.Gamma_M0 = 1.0;
    r.Gamma_M2 = 1.25;
    r.Gamma_M7 = 1.1;
    r.Bolted = 1;
    Set_Material_Default(&r.Column_Flange.Material);
    r.Column_Flange.T = 15;
    r.Column_Flange.B = 200;
    r.T_WC = 9;
    r.S_C = 18;
    r.N = r.N_G = 2;
    r.N_SR = 2;
    Set_Bolt_Defaults(&r.Bolt);
    r.Bolt.Controlled_Preload = 0;
    r.P[0] = p;
    r.E_2S = 55;
    r.B_EP = 150;
    r.T_EP = 15;
    r.Alternative_Method = 0;
    r.Bolts_Per_Row[0] = r.Bolts_Per_Row[1] = 2;
  }
  // Four rows 80, 120 and 80 mm apart, the lower two of two bolts, in automatic groups (mode 0),
  // with stiffeners of 10 mm welded by 5 mm fillets; where the stiffeners stand is the test's own.
  void Set_Four_Rows_With_Stiffeners()
  {
    r.N = r.N_G = 4;
    r.P[0] = 80;
    r.P[1] = 120;
    r.P[2] = 80;
    r.Bolts_Per_Row[2] = r.Bolts_Per_Row[3] = 2;
    r.Auto_Groups = 1;
    r.Group_Mode = 0;
    r.Stiffener = 1;
    Set_Material_Default(&r.Stiffener_Plate.Material);
    r.Stiffener_Plate.T = 10;
    r.A_ST = r.A_ST1 = 5;
  }
  // The list at level 1 of every group of consecutive rows with the table of groups (group mode 2).
  std::string Group_Table_List()
  {
    r.Auto_Groups = 1;
    r.Group_Mode = 2;
    EXPECT_EQ(Check_GK4_Column_Flange(&r, nullptr, 0, 0), 0);
    Component_List list;
    EXPECT_EQ(Calc_GK4_Column_Flange(&r, list.file, 1), 0);
    return list.Text();
  }
  // Table 6.2 method 1, n = min(e_min, 1.25 m); e_min = 30 in the narrower end plate.
  double T_Stub(double l_1, double l_2, int rows) const
  {
    const double M_1 = 0.25 * l_1 * 15 * 15 * 235, M_2 = 0.25 * l_2 * 15 * 15 * 235;
    const double n = std::min(30.0, 1.25 * m), F_t = rows * 2 * F_t_Rd;
    return std::min({4 * M_1 / m, (2 * M_2 + n * F_t) / (m + n), F_t});
  }
};

// Rows alone (no free column end): l_cp = 2 pi m, l_nc = 4m + 1.25 e; the group of the two rows:
// both are end rows of the group (Table 6.4: pi m + p, 2m + 0.625 e + 0.5 p), the upper one kept
// at the inner-row lengths 2p and p where these are shorter.
TEST_F(Column_Flange, RowsAloneAndGroup)
{
  ASSERT_EQ(Check_GK4_Column_Flange(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Calc_GK4_Column_Flange(&r, nullptr, 0), 0);
  const double alone = T_Stub(std::min(2 * M_PI * m, 4 * m + 1.25 * e), 4 * m + 1.25 * e, 1);
  EXPECT_NEAR(r.M_Row[0], 26.1, 1e-9);
  EXPECT_NEAR(r.F_Row[0], alone, 1e-3);
  EXPECT_NEAR(r.F_Row[1], alone, 1e-3);
  EXPECT_NEAR(alone, 270261, 1);   // mode 2
  const double cp_end = M_PI * m + p, nc_end = 2 * m + 0.625 * e + 0.5 * p;
  const double cp = std::min(2 * p, cp_end) + cp_end, nc = std::min(p, nc_end) + nc_end;
  EXPECT_NEAR(r.F_Group[0], T_Stub(std::min(cp, nc), nc, 2), 1e-3);
  EXPECT_EQ(r.Group_First[0], 0);
  EXPECT_EQ(r.Group_Last[0], 1);
  // The length of row 1 for the stiffness (Table 6.11): the smallest of the row alone
  // (2 pi m = 164.0, 4m + 1.25e = 173.2) and of the row as the group's end row (182.7, 136.9).
  EXPECT_NEAR(r.L_Eff_Min[0], nc_end, 1e-9);
  EXPECT_NEAR(nc_end, 136.925, 1e-9);
}

// Rows far apart, p = 180 > 4m + 1.25e = 173.15: as an inner row the upper row would give the
// group l_nc = p, longer than the end row's 2m + 0.625e + 0.5p = 176.6 that Table 6.4 allows.
TEST_F(Column_Flange, GroupOfDistantRowsTakesTheEndRowLength)
{
  r.P[0] = 180;
  ASSERT_EQ(Check_GK4_Column_Flange(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Calc_GK4_Column_Flange(&r, nullptr, 0), 0);
  const double p_far = 180, cp_end = M_PI * m + p_far, nc_end = 2 * m + 0.625 * e + 0.5 * p_far;
  EXPECT_LT(nc_end, p_far);
  const double cp = 2 * cp_end, nc = 2 * nc_end;
  EXPECT_NEAR(r.F_Group[0], T_Stub(std::min(cp, nc), nc, 2), 1e-3);
  EXPECT_NEAR(r.L_Eff_Group[0], std::min(cp, nc), 1e-9);
}

// Five rows with pitches 85, 175, 175, 85 mm (an end plate extended at both flanges): the column
// flange knows no beam flange, so every group of consecutive rows forms, across the large pitches
// too (EN 1993-1-8 6.2.7.2(8), Table 6.4), ten groups in all. Lengths for mode 1 (the smaller sum,
// here the non-circular one; 2m + 0.625e = 86.575 mm): the top row of a group
// min(2m + 0.625e + 0.5p, p), an inner row the mean of its pitches, the last row
// 2m + 0.625e + 0.5p with the pitch beside it:
//   rows 1-5: 85 + 130 + 175 + 130 + (86.575 + 42.5) = 649.075
//   rows 2-4: min(86.575 + 87.5, 175) + 175 + (86.575 + 87.5) = 523.15
// and the row's smallest length (Table 6.11) takes every group: row 2 as the last row of rows 1-2,
// 86.575 + 42.5 = 129.075 mm, below its 130 mm as the inner row of rows 1-3.
TEST_F(Column_Flange, EveryGroupOfConsecutiveRowsAcrossLargePitches)
{
  r.N = r.N_G = 5;
  const double pitch[4] = {85, 175, 175, 85};
  for (int i = 0; i < 4; ++i) r.P[i] = pitch[i];
  for (int i = 0; i < 5; ++i) r.Bolts_Per_Row[i] = 2;
  r.Auto_Groups = 1;
  r.Group_Mode = 2;
  ASSERT_EQ(Check_GK4_Column_Flange(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Calc_GK4_Column_Flange(&r, nullptr, 0), 0);
  int groups = 0;
  while (groups < GK4_MAX_GROUPS && r.Group_First[groups] >= 0) ++groups;
  EXPECT_EQ(groups, 10);
  const double end = 2 * m + 0.625 * e;
  auto length = [&](int first, int last) {
    for (int g = 0; g < groups; ++g)
      if (r.Group_First[g] == first && r.Group_Last[g] == last) return r.L_Eff_Group[g];
    return -1.0;
  };
  EXPECT_NEAR(length(0, 4), 85 + 130 + 175 + 130 + (end + 42.5), 1e-9);
  EXPECT_NEAR(length(1, 3), std::min(end + 87.5, 175.0) + 175 + (end + 87.5), 1e-9);
  EXPECT_NEAR(length(3, 4), 85 + (end + 42.5), 1e-9);
  EXPECT_NEAR(end, 86.575, 1e-9);
  EXPECT_NEAR(r.L_Eff_Min[1], end + 42.5, 1e-9);
}

// The table of groups names the column flange's resistance F_t,fc,Rd, not the end plate's.
TEST_F(Column_Flange, GroupTableIsLabelledAsTheColumnFlange)
{
  const std::string text = Group_Table_List();
  EXPECT_NE(text.find("F\xCE\\t,fc,Rd,1-2\xCEr = "), std::string::npos) << text;
  EXPECT_EQ(text.find("F\xCE\\ep,Rd"), std::string::npos) << text;
}

// A group's first row held to an inner row's lengths 2p and p, where these are shorter than those
// Table 6.4 gives it as an end row of the group (pi m + p, 2m + 0.625e + 0.5p), is stated where the
// group's length and resistance stand. The welded HE 300 B of the neck weld tests (t_fc = 19,
// b_fc = 300, t_wc = 11, neck welds a = 6 mm: s_c = 6·sqrt2, e = 97.5, m = (300 - 2·97.5 - 11)/2 -
// 0.8·6·sqrt2 = 40.212 mm), rows 105 mm apart: sum l_eff,nc = min(105, 193.86) + 193.86 = 298.9 mm
// where the table gives 2·193.86 = 387.7 mm (sum l_eff,cp = min(210, 231.33) + 231.33 = 441.3
// against 462.7 mm). Rows 300 mm apart: 2m + 0.625e + 0.5p = 291.4 < p and pi m + p = 426.3 < 2p,
// the group's lengths are the table's (582.7 mm) and nothing is said.
TEST_F(Column_Flange, GroupShorterThanTheTableSaysSo)
{
  const struct {
    double p;
    const char *sum;
    bool shortened;
  } cases[] = {{105, "= 298.9 mm,  " SYM_SUM "l\xCE\\eff,cp\xCEr = 441.3 mm\n", true},
               {300, "= 582.7 mm,  " SYM_SUM "l\xCE\\eff,cp\xCEr = 852.7 mm\n", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "p = " << c.p);
    r.Column_Flange.T = 19;
    r.Column_Flange.B = r.B_EP = 300;
    r.T_WC = 11;
    r.S_C = 6 * std::sqrt(2.0);
    r.E_2S = 97.5;
    r.P[0] = c.p;
    const std::string text = Group_Table_List();
    EXPECT_NE(text.find(std::string(" = min(" SYM_SUM "l\xCE\\eff,nc\xCEr, " SYM_SUM "l\xCE\\eff,cp\xCEr) ") + c.sum), std::string::npos)
        << text;
    const std::string block = Cp850_Text(" erste Reihe der Gruppe mit den Längen einer inneren Reihe (2p, p), auf der sicheren Seite; als "
                                          "Endreihe der Gruppe (EN 1993-1-8 Tab. 6.4): ") +
                              SYM_SUM "l\xCE\\eff,1\xCEr = 387.7 mm,  " SYM_SUM "l\xCE\\eff,2\xCEr = 387.7 mm\n";
    EXPECT_EQ(text.find(block) != std::string::npos, c.shortened) << text;
    const size_t table = text.find("F\xCE\\t,fc,Rd,1-2\xCEr = ");
    ASSERT_NE(table, std::string::npos) << text;
    const std::string remark = SYM_SUM "l\xCE\\eff\xCEr" + Cp850_Text(" mit der ersten Reihe einer Gruppe als innerer Reihe (2p, p): "
                                                                          "kürzer als nach EN 1993-1-8 Tab. 6.4 mit ihr als Endreihe, auf "
                                                                          "der sicheren Seite\n");
    EXPECT_EQ(text.find(remark, table) != std::string::npos, c.shortened) << text.substr(table);
    EXPECT_NEAR(r.L_Eff_Group[0], c.shortened ? 105 + 193.861 : 2 * (2 * 40.2118 + 0.625 * 97.5 + 0.5 * 300), 0.01);
  }
}

// A row whose bolts the joint leaves out (count 0, the overhang row of a joint in tension) carries
// nothing, is no failure of the component and belongs to no group.
TEST_F(Column_Flange, RowWithoutBoltsIsLeftOut)
{
  r.Bolts_Per_Row[0] = 0;
  r.Auto_Groups = 1;
  ASSERT_EQ(Check_GK4_Column_Flange(&r, nullptr, 0, 0), 0);
  Component_List list;
  EXPECT_EQ(Calc_GK4_Column_Flange(&r, list.file, 1), 0);
  EXPECT_EQ(r.F_Row[0], 0.0);
  EXPECT_NEAR(r.F_Row[1], T_Stub(std::min(2 * M_PI * m, 4 * m + 1.25 * e), 4 * m + 1.25 * e, 1), 1e-3);
  EXPECT_EQ(r.Group_First[0], -1);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850_Text("Reihe 1: ohne Schrauben, nicht angesetzt\n")), std::string::npos) << text;
  EXPECT_EQ(text.find(Cp850_Text("Widerstand")), std::string::npos) << text;
}

// A stiffener between the rows: no range holds two rows, no group; each row lies beside it (m_2).
TEST_F(Column_Flange, StiffenerBetweenTheRowsSplitsTheGroup)
{
  r.Stiffener = 1;
  r.N_St = 0;      // two stiffeners at the distance d_st
  Set_Material_Default(&r.Stiffener_Plate.Material);
  r.Stiffener_Plate.T = 10;
  r.A_ST = r.A_ST1 = 5;
  r.E_ST = 50;     // first stiffener 50 mm below row 1
  r.D_ST = 200;    // second one below row 2
  Component_List check;
  ASSERT_EQ(Check_GK4_Column_Flange(&r, check.file, 0, 0), 0) << check.Text();
  EXPECT_EQ(Calc_GK4_Column_Flange(&r, nullptr, 0), 0);
  EXPECT_EQ(r.Group_First[0], -1);
  EXPECT_EQ(r.F_Group[0], 0.0);
  EXPECT_EQ(r.First_Group_Rows, 1);
  const double z = 5 + 0.8 * std::sqrt(2.0) * 5;
  EXPECT_NEAR(r.M_2[0], 50 - z, 1e-9);
  EXPECT_NEAR(r.M_2[1], p - 50 - z, 1e-9);   // nearer to the stiffener above it
  // Both rows stiffened now: more than the unstiffened row alone.
  EXPECT_GT(r.F_Row[0], T_Stub(std::min(2 * M_PI * m, 4 * m + 1.25 * e), 4 * m + 1.25 * e, 1));
}

// Rows 1 and 2 above the first stiffener form one group (EN 1993-1-8 Table 6.5): row 1 with a
// neighbour (2p, p), row 2 beside the stiffener (pi m + p, 0.5 p + alpha m - (2m + 0.625 e)). The
// stiffener beside row 2 lies in the group's pattern: its welds to the flange (a = 5, two plates of
// b_1 = (200 - 9)/2 - 1.5 * 18 = 68.5 mm, welded on both faces) carry 2 f_vw,d a 2 b_1 = 2 * 207.85
// * 5 * 137 = 284.75 kN (EN 1993-1-8 4.5.3.3, f_vw,d = 360/(sqrt3 * 0.8 * 1.25)), less than the
// group's T-stub.
TEST_F(Column_Flange, GroupAboveTheFirstStiffener)
{
  r.N = r.N_G = 3;
  r.P[0] = 80;
  r.P[1] = 120;
  r.Bolts_Per_Row[2] = 2;
  r.Stiffener = 1;
  r.N_St = 0;
  Set_Material_Default(&r.Stiffener_Plate.Material);
  r.Stiffener_Plate.T = 10;
  r.A_ST = r.A_ST1 = 5;
  r.E_ST = 120;    // between rows 2 (80) and 3 (200)
  r.D_ST = 200;
  // The row check refuses two rows above the first stiffener; the record is prepared all the same.
  Component_List check;
  EXPECT_EQ(Check_GK4_Column_Flange(&r, check.file, 0, 0), 1);
  EXPECT_NE(check.Text().find("Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)"), std::string::npos);
  Component_List list;
  EXPECT_EQ(Calc_GK4_Column_Flange(&r, list.file, 0), 0);
  EXPECT_EQ(r.First_Group_Rows, 2);
  const double m_2 = 120 - 80 - (5 + 0.8 * std::sqrt(2.0) * 5);
  EXPECT_NEAR(r.M_2[1], m_2, 1e-9);
  const double alpha = Calc_Alpha_Factor(nullptr, 0, m, e, m_2);
  const double cp = 2 * 80 + (M_PI * m + 80), nc = 80 + (40 + alpha * m - (2 * m + 0.625 * e));
  EXPECT_NEAR(r.L_Eff_First, std::min(cp, nc), 1e-9);
  const double F_w = 2 * 360 / (std::sqrt(3.0) * 0.8 * 1.25) * 5 * 2 * (95.5 - 27);
  EXPECT_NEAR(F_w, 284749, 1);
  EXPECT_LT(F_w, T_Stub(std::min(cp, nc), nc, 2));
  EXPECT_NEAR(r.F_First, F_w, 1e-3);
  EXPECT_NE(list.Text().find(Cp850_Text("eines Stützenflanschs mit Biegung (Schraubengruppe, 2 Reihen)\n")), std::string::npos);
}

// Rows 1 and 2 above the first stiffener form the first group, rows 3 and 4 lie between the two
// stiffeners. The first group's upper row takes the inner-row lengths (2p = 160 < pi m + p = 162.0,
// p = 80 < 2m + 0.625e + 0.5p = 126.6) and its value is said to lie below the table's. Row 3 lies
// 40 mm below the stiffener (m_2 = 40 - 5 - 0.8 sqrt2 5 = 29.3 < 2m = 52.2): it stiffens the row,
// so the group of rows 3 and 4 starts at a row beside a stiffener, which no group holds to inner-row
// lengths, and the governing group's value carries no such remark.
TEST_F(Column_Flange, ShortenedFirstGroupIsNotSaidOfTheRangeGroups)
{
  Set_Four_Rows_With_Stiffeners();
  r.N_St = 0;
  r.E_ST = 160;    // between rows 2 (80) and 3 (200)
  r.D_ST = 200;    // the second one below row 4 (280)
  Component_List check;
  Check_GK4_Column_Flange(&r, check.file, 0, 0);
  Component_List list;
  EXPECT_EQ(Calc_GK4_Column_Flange(&r, list.file, 0), 0);
  EXPECT_EQ(r.First_Group_Rows, 2);
  EXPECT_EQ(r.Group_First[0], 2);
  EXPECT_EQ(r.Group_Last[0], 3);
  const std::string text = list.Text();
  const std::string remark = SYM_SUM "l\xCE\\eff\xCEr" + Cp850_Text(" mit der ersten Reihe einer Gruppe als innerer Reihe (2p, p)");
  const size_t first = text.find(Cp850_Text("(Schraubengruppe, 2 Reihen)\n"));
  const size_t governing = text.find(Cp850_Text("(maßgebende Schraubengruppe)\n"));
  ASSERT_NE(first, std::string::npos) << text;
  ASSERT_NE(governing, std::string::npos) << text;
  ASSERT_LT(first, governing) << text;
  const size_t said = text.find(remark, first);
  EXPECT_LT(said, governing) << text;
  EXPECT_EQ(text.find(remark, governing), std::string::npos) << text;
}

// Several stiffener ranges with automatic groups and the governing group: every range is computed.
TEST_F(Column_Flange, GoverningGroupOverAllRanges)
{
  Set_Four_Rows_With_Stiffeners();
  r.N_St = 3;
  r.E_ST = -40;          // first stiffener 40 mm above row 1
  r.P_ST[0] = 180;       // second between rows 2 and 3
  r.P_ST[1] = 180;       // third below row 4
  ASSERT_EQ(Check_GK4_Column_Flange(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Calc_GK4_Column_Flange(&r, nullptr, 0), 0);
  EXPECT_EQ(r.Group_First[0], 0);
  EXPECT_EQ(r.Group_Last[0], 1);
  EXPECT_EQ(r.Group_First[1], 2);   // the second range is computed too
  EXPECT_EQ(r.Group_Last[1], 3);
  const double ratio_0 = r.F_Group[0] / 2, ratio_1 = r.F_Group[1] / 2;
  EXPECT_NEAR(r.F_Governing, ratio_1 < ratio_0 ? r.F_Group[1] : r.F_Group[0], 1e-9);
}

// Welded beam flange 150 x 10.7 on the HEB 200 flange: b_eff = t_wc + 2 s + 7 k t_fc, k = 1.
TEST_F(Column_Flange, WeldedBeamFlange)
{
  r.Bolted = 0;
  Set_Material_Default(&r.Beam_Flange.Material);
  r.Beam_Flange.T = 10.7;
  r.Beam_Flange.B = 150;
  r.A = 7;
  ASSERT_EQ(Check_GK4_Column_Flange(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Calc_GK4_Column_Flange(&r, nullptr, 0), 0);
  const double b_eff = std::min(9 + 2 * 18 + 7 * 1.0 * 15, 150.0);
  EXPECT_NEAR(r.B_Eff_Welded, b_eff, 1e-9);
  EXPECT_NEAR(r.F_Welded, b_eff * 10.7 * 235 / 1.0, 1e-6);
  // A thin column flange: b_eff below (f_y/f_u) b_fb asks for stiffeners.
  r.Column_Flange.T = 5;
  Component_List list;
  EXPECT_EQ(Calc_GK4_Column_Flange(&r, list.file, 0), 1);
  EXPECT_NE(list.Text().find("Der Anschluss ist auszusteifen (Stegsteifen)"), std::string::npos);
}

// A 5 mm column flange under the 150 x 10.7 beam flange (S235, f_u = 360): k = min(5/10.7, 1) = 0.467,
// b_eff = 9 + 2*18 + 7*0.467*5 = 61.4 mm < (235/360)*150 = 97.9 mm (EN 1993-1-8 6.2.6.4.3(2)): the
// detailed list names f_u and b_p of that limit, and the welds are still checked before the verdict.
TEST_F(Column_Flange, WeldedFlangeBelowTheWidthLimitAtDetailLevel2)
{
  r.Bolted = 0;
  Set_Material_Default(&r.Beam_Flange.Material);
  r.Beam_Flange.T = 10.7;
  r.Beam_Flange.B = 150;
  r.A = 7;
  r.Column_Flange.T = 5;
  ASSERT_EQ(Check_GK4_Column_Flange(&r, nullptr, 0, 0), 0);
  Component_List list;
  EXPECT_EQ(Calc_GK4_Column_Flange(&r, list.file, 2), 1);
  const std::string text = list.Text();
  const double k = 5 / 10.7, b_eff = 9 + 2 * 18 + 7 * k * 5;
  char expected[80];
  snprintf(expected, sizeof expected, " = %.2lf mm", b_eff);
  EXPECT_NE(text.find(expected), std::string::npos) << text;
  EXPECT_NE(text.find(Cp850_Text(" = 97.9 mm,  f" OLI_SUB "u,p" OLI_RST " = 360.0 N/mm²,  b" OLI_SUB "p" OLI_RST " = 150.0 mm  ")), std::string::npos) << text;
  const std::string welds = Cp850_Text("Nachweis der Schweißnähte");
  EXPECT_NE(text.find(welds), std::string::npos) << text;
  EXPECT_LT(text.find("Verfahren nicht anwendbar"), text.find(welds));
  EXPECT_NE(text.find("Der Anschluss ist auszusteifen (Stegsteifen)"), std::string::npos);
  EXPECT_EQ(r.B_Eff_Welded, 0.0);
}

// The welds of a beam flange welded to the column flange are a gate of the model (6.2.6.4.3): the
// width b_eff holds only where they carry the flange, F_Ed = b_p t_p f_y/gamma_M0 = 150 x 10.7 x 235
// = 377.2 kN against F_Rd = 2^1/2 f_1w,d a b_p with f_1w,d = f_u/(beta_w gamma_M2) = 360/(0.8 x 1.25)
// = 360 N/mm²; the throat a is chosen so that U = F_Ed/F_Rd is 1 + 5e-7, 1.0003, 1.0008, 1.006 or
// 1.02. The gate asks the plain rule whatever tolerance the computation lends: U = 1 + 5e-7 (within
// a millionth) prints 1.000 and keeps b_eff = 9 + 2 x 18 + 7 x 1.0 x 15 = 150 mm (F_t,fc,Rd = 150 x
// 10.7 x 235 = 377.2 kN); U = 1.0003 (shown 1.0003 beside 1.001), 1.0008 (1.001), 1.006 with 1 %
// lent, as without one, and 1.02 fail it: "nicht ok !!", the method does not apply and the
// joint must be stiffened, so that no resistance rests on the tolerance the final result spends.
TEST_F(Column_Flange, FlangeWeldGateKeepsThePlainRule)
{
  r.Bolted = 0;
  Set_Material_Default(&r.Beam_Flange.Material);
  r.Beam_Flange.T = 10.7;
  r.Beam_Flange.B = 150;
  const struct {
    double U, tolerance;
    bool passed;
    const char *line;
  } cases[] = {{1.0 + 5e-7, 0.0, true, " = 1.000  \xF3  1  "},
               {1.0 + 5e-7, 1.0, true, " = 1.000  \xF3  1  "},
               {1.0003, 1.0, false, " = 1.0003 (als kleinste Zahl \x81" "ber 1: 1.001)  >  1  "},
               {1.0008, 0.0, false, " = 1.001  >  1  "},
               {1.0008, 1.0, false, " = 1.001  >  1  "},
               {1.006, 1.0, false, " = 1.006  >  1  "},
               {1.006, 0.0, false, " = 1.006  >  1  "},
               {1.02, 1.0, false, " = 1.020  >  1  "}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.U << " with " << k.tolerance << " %");
    const Utilisation_Tolerance_Scope run(k.tolerance);
    r.A = 10.7 * 235 / (std::sqrt(2.0) * 360 * k.U);
    ASSERT_EQ(Check_GK4_Column_Flange(&r, nullptr, 0, 0), 0);
    Component_List list;
    EXPECT_EQ(Calc_GK4_Column_Flange(&r, list.file, 1), k.passed ? 0 : 1);
    EXPECT_NEAR(r.B_Eff_Welded, k.passed ? 150.0 : 0.0, 1e-9);
    EXPECT_NEAR(r.F_Welded, k.passed ? 150 * 10.7 * 235.0 : 0.0, 1e-6);
    const std::string text = list.Text();
    EXPECT_TRUE(Every_Line_Says(text, k.line, Listed_Mark(k.passed, false))) << text;
    EXPECT_EQ(text.find("Verfahren nicht anwendbar") == std::string::npos, k.passed) << text;
    EXPECT_EQ(text.find("Der Anschluss ist auszusteifen") == std::string::npos, k.passed) << text;
  }
}

TEST_F(Column_Flange, ChecksOfTheRecord)
{
  struct Case { const char *name; void (*change)(GK4_Column_Flange_Record &); const char *line; } cases[] = {
      {"free end", [](GK4_Column_Flange_Record &x) { x.E_1S = 15; }, "Die erste Schraubenreihe befindet sich nicht mehr an der Stütze"},
      {"spacing", [](GK4_Column_Flange_Record &x) { x.P[0] = 20; }, "Abstand zwischen den Schraubenreihen p"},
      {"narrow plate", [](GK4_Column_Flange_Record &x) { x.B_EP = 100; }, "Stirnblech bzw. Flanschwinkel: Blechbreite b"},
      {"21 rows", [](GK4_Column_Flange_Record &x) { x.N = 21; }, nullptr},
  };
  for (const Case &k : cases) {
    GK4_Column_Flange_Record x = r;
    k.change(x);
    Component_List list;
    EXPECT_EQ(Check_GK4_Column_Flange(&x, list.file, 0, 0), 1) << k.name;
    if (k.line) {
      EXPECT_NE(list.Text().find(Cp850_Text(k.line)), std::string::npos) << k.name;
    }
  }
}

TEST_F(Column_Flange, TextBlockReadsBackWhatItWrote)
{
  r.Group_Mode = 1;
  r.Stiffener = 1;
  r.N_St = 3;
  r.P_ST[0] = 100;
  r.P_ST[1] = 120;
  r.A_ST1 = 6;
  r.A_ST = 4;
  const std::string bytes = Written_Bytes([&](FILE *f) { EXPECT_EQ(Write_GK4_Column_Flange(f, &r), 0); });
  GK4_Column_Flange_Record back;
  Init_GK4_Column_Flange(&back);
  Text_File in(bytes);
  ASSERT_EQ(Read_GK4_Column_Flange(in.file, &back), 0);
  EXPECT_EQ(back.Group_Mode, 1);   // a current block keeps mode 1
  EXPECT_EQ(back.N_St, 3);
  EXPECT_DOUBLE_EQ(back.P_ST[1], 120);
  EXPECT_DOUBLE_EQ(back.A_ST1, 6);
  EXPECT_DOUBLE_EQ(back.P[0], p);
  EXPECT_DOUBLE_EQ(back.Column_Flange.T, 15);
  // Version 16 has no a_st1: it takes a_st.
  std::string v16 = bytes;
  v16.replace(0, 4, " 16\n");
  v16 = v16.substr(0, v16.rfind(' ')) + "\n";
  Text_File in16(v16);
  GK4_Column_Flange_Record old;
  Init_GK4_Column_Flange(&old);
  ASSERT_EQ(Read_GK4_Column_Flange(in16.file, &old), 0);
  EXPECT_DOUBLE_EQ(old.A_ST1, 4);
}

TEST_F(Column_Flange, LevelZeroListIsPinned)
{
  Check_GK4_Column_Flange(&r, nullptr, 0, 0);
  Component_List list;
  ASSERT_EQ(Calc_GK4_Column_Flange(&r, list.file, 0), 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850_Text(" Tragfähigkeiten und effektive Längen eines Stützenflanschs mit Biegung (je Schraubenreihe):\n")), std::string::npos)
      << text;
  EXPECT_NE(text.find(" F\xCE\\t,fc,Rd,1\xCEr = 270.26 kN,  l\xCE\\eff,1\xCEr = "), std::string::npos);
}

TEST_F(Column_Flange, PrintIsPinned)
{
  Check_GK4_Column_Flange(&r, nullptr, 0, 0);
  Component_List list;
  Print_GK4_Column_Flange(&r, list.file, 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850_Text(" Dicke des Stützenstegs t\xCE\\wc\xCEr = 9.0 mm\n"
                                 " Ausrundung bzw. Länge des Schweißnahtschenkels am Steg s\xCE\\c\xCEr = 18.0 mm\n"
                                 " Breite, Dicke des Stirnblechs oder Flanschwinkels b\xCE\\ep\xCEr = 150.0 mm,  t\xCE\\ep\xCEr = 15.0 mm\n")),
            std::string::npos) << text;
  EXPECT_NE(text.find(Cp850_Text(" Abstand der äußeren Schrauben vom seitl. Rand des Stützenflanschs e\xCE\\2s\xCEr = 55.0 mm (des Stirnblechs e\xCE\\2\xCEr = 30.0 mm)\n")),
            std::string::npos);
}

TEST_F(Column_Flange, IndentIsRestoredAtEveryLevel)
{
  r.Auto_Groups = 1;
  Check_GK4_Column_Flange(&r, nullptr, 0, 0);
  for (int level = 0; level <= 2; ++level) {
    Component_List list;
    const double before = Get_OLI_Para_Indent();
    Calc_GK4_Column_Flange(&r, list.file, level);
    EXPECT_NEAR(Get_OLI_Para_Indent(), before, 1e-9) << level;
  }
}

}  // namespace

// The factor k = min((t_fc/t_fb)(f_y,fc/f_y,fb), 1) of a welded flange: a ratio above 1 that prints
// 1.00 parts from 1 on the side that caps it. By hand: 10.72/10.7 = 1.00187 > 1 is capped, 1.00
// against 1.0: at three decimals 1.002 > 1.00; 10.68/10.7 = 0.99813 is kept and keeps its figures.
TEST_F(Column_Flange, WeldedFactorAboveOnePartsFromOne)
{
  const struct {
    double t_fc;
    const char *line;
  } cases[] = {
      {10.72, ") = 1.002 > 1.00  \x88  k = 1.00,  f"},
      {10.68, ") = 1.00 \xF3 1.0  \x88  k = 1.00,  f"},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.t_fc);
    r.Bolted = 0;
    Set_Material_Default(&r.Beam_Flange.Material);
    r.Beam_Flange.T = 10.7;
    r.Beam_Flange.B = 150;
    r.A = 7;
    r.Column_Flange.T = k.t_fc;
    ASSERT_EQ(Check_GK4_Column_Flange(&r, nullptr, 0, 0), 0);
    Component_List list;
    Calc_GK4_Column_Flange(&r, list.file, 2);
    const std::string text = list.Text();
    EXPECT_NE(text.find(k.line), std::string::npos) << text;
  }
}
