// Weld group of an IPE 300 on its end plate (flange and web fillet welds) by the directional
// method of EN 1993-1-8 4.5.3.2, worked by hand; positions and lengths; failures of the group.
#include "proof/weld_group.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "base/kept_values.h"
#include "base/oli_marks.h"
#include "material/profile_check.h"
#include "material/plate.h"
#include "../sectioncheck/test_class_support.h"

namespace {

// IPE 300 S235 on a 20 mm end plate S235: flange welds a_f = 7 (positions 0, 1, 5, 3, 4, 7),
// web welds a_w = 4 (positions 2, 6), standard labels; gamma_M2 = 1.25.
Weld_Group_Record Make_IPE300_Group()
{
  Weld_Group_Record g;
  Init_Weld_Group(&g);
  g.gamma_M2 = 1.25;
  g.plate.Material.Grade_Index = 0;
  g.plate.T = 20.0;
  g.plate.B = 200.0;
  Check_Plate(&g.plate, nullptr, 0, 0x41, "");
  g.profile = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
  const int labels[8] = {1, 2, 4, 8, 6, 3, 5, 7};
  for (int k = 0; k < 8; ++k) {
    g.weld_no[k] = labels[k];
    g.a[k] = (k == 2 || k == 6) ? 4.0 : 7.0;
  }
  g.line_mode = 1;
  g.directional_method = 1;
  return g;
}

// Hand calculation of the IPE 300 group: lines about the profile's centroid (z_s = 150).
struct IPE300_Hand {
  double A_f = 150.0 * 7.0, A_i = 56.45 * 7.0, A_web = 248.6 * 4.0;
  double I_w_y = 2.0 * A_f * 150.0 * 150.0 + 4.0 * A_i * 139.3 * 139.3 + 2.0 * 4.0 * std::pow(248.6, 3) / 12.0;
  double A_w_z = 2.0 * A_web;
};

const double F_1W_D = 360.0 / (0.8 * 1.25);   // f_u/(beta_w gamma_M2), S235
const double F_2W_D = 0.9 * 360.0 / 1.25;

class WeldGroup : public testing::Test {
protected:
  void SetUp() override
  {
    Restart_OLI_Writer();
    g = Make_IPE300_Group();
  }
  // Puts a tube (9) or flat bar (1) of S235 in place of the IPE 300, with no weld laid yet.
  void Use_Profile(int shape, double h, double t_w)
  {
    g.profile = Make_Tube_Or_Flat(shape, h, t_w, 0);
    No_Welds();
  }
  void No_Welds()
  {
    for (int k = 0; k < WELD_GROUP_POSITIONS; ++k) g.a[k] = 0.0, g.weld_no[k] = 0;
  }
  Weld_Group_Record g;
  List_Capture list;
  IPE300_Hand hand;
};

TEST_F(WeldGroup, FreshRecord)
{
  Weld_Group_Record r;
  std::memset(&r, 0x33, sizeof r);
  Init_Weld_Group(&r);
  EXPECT_EQ(r.weld_angle, 90.0);
  EXPECT_EQ(r.a[7] + r.l[19] + r.U_w + r.contact_share + r.sigma_max[3], 0.0);
  EXPECT_EQ(r.weld_type + r.line_mode + r.directional_method + r.weld_no[4], 0);
  EXPECT_EQ(r.profile.Shape_Type, 0);
}

TEST_F(WeldGroup, IPE300DirectionalMethodByHand)
{
  g.M_y_Ed = 100.0e6;
  g.V_z_Ed = 150.0e3;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  // outer flange weld: sigma_w,x = M z / I_w,y; on the 45° throat sigma_perp = tau_perp = sigma/sqrt 2,
  // sigma_1 = sqrt(sigma_perp² + 3 tau_perp²) = sqrt 2 |sigma|
  const double s_f = 100.0e6 * 150.0 / hand.I_w_y;
  const double U_f = std::sqrt(2.0) * s_f / F_1W_D;
  EXPECT_NEAR(s_f, 170.14, 0.01);
  EXPECT_NEAR(g.U_w, U_f, 1e-9);
  EXPECT_NEAR(g.U_line[0], U_f, 1e-9);
  EXPECT_NEAR(g.U_line[3], U_f, 1e-9);
  const double* v = g.Governing_Point_Values;
  EXPECT_NEAR(v[WG_SIGMA_W_X], -s_f, 1e-9);
  EXPECT_NEAR(v[WG_SIGMA_PERP], -s_f / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(v[WG_TAU_PERP], -s_f / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(v[WG_SIGMA_1W_ED], std::sqrt(2.0) * s_f, 1e-9);
  EXPECT_NEAR(v[WG_F_1W_D], F_1W_D, 1e-9);
  EXPECT_NEAR(v[WG_SIGMA_2W_ED], s_f / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(v[WG_F_2W_D], F_2W_D, 1e-9);
  // inner flange welds at 139.3 mm
  EXPECT_NEAR(g.U_line[1], std::sqrt(2.0) * 100.0e6 * 139.3 / hand.I_w_y / F_1W_D, 1e-9);
  EXPECT_NEAR(g.U_line[5], g.U_line[1], 1e-12);
  // web welds: ends 124.3 mm from the centroid, tau_par = V_z / (2 a_w d_w) = 75.42
  const double s_w = 100.0e6 * 124.3 / hand.I_w_y, tau = 150.0e3 / hand.A_w_z;
  EXPECT_NEAR(tau, 75.42, 0.01);
  EXPECT_NEAR(g.U_line[2], std::sqrt(2.0 * s_w * s_w + 3.0 * tau * tau) / F_1W_D, 1e-9);
  EXPECT_NEAR(g.U_line[6], g.U_line[2], 1e-12);
}

// Within a run the layout of a group is laid once and taken again while the group's record
// (without its forces) is the same. A sequence that changes forces, throats and the symmetry
// gives what every check laid anew gives, bit for bit; one case by hand: M_y = 80 kNm with
// V_z = 150 kN on the IPE 300 group, the web weld governs: sigma_w = M 124.3 / I_w,y,
// tau = V_z / A_w,z, U = sqrt(2 sigma_w² + 3 tau²) / f_1w,d = 0.5727 (flange: 0.5347).
TEST_F(WeldGroup, KeptLayoutFollowsTheGroupOfEachCase)
{
  struct Step {
    double a_flange, M_y, V_z, M_z;
  };
  const Step steps[] = {{7, 100e6, 150e3, 0}, {7, 80e6, 150e3, 0}, {5, 80e6, 150e3, 0},
                        {7, 80e6, 150e3, 0},  {7, 60e6, 200e3, 5e6}, {7, 80e6, 150e3, 0}};
  auto check = [](const Step& s) {
    Weld_Group_Record r = Make_IPE300_Group();
    for (int k : {0, 1, 3, 4, 5, 7}) r.a[k] = s.a_flange;
    r.M_y_Ed = s.M_y, r.V_z_Ed = s.V_z, r.M_z_Ed = s.M_z;
    EXPECT_EQ(Check_Weld_Group(&r, nullptr, 0, 0, 0, 0), 0);
    return r;
  };
  const bool keep = Keep_Computed_Values;
  Keep_Computed_Values = false;
  std::vector<Weld_Group_Record> anew;
  for (const Step& s : steps) anew.push_back(check(s));
  Keep_Computed_Values = true;
  {
    Kept_Profile_Values_Scope run;
    for (size_t i = 0; i < std::size(steps); ++i) {
      SCOPED_TRACE(i);
      const Weld_Group_Record r = check(steps[i]);
      EXPECT_EQ(r.U_w, anew[i].U_w);
      EXPECT_EQ(std::memcmp(r.U_line, anew[i].U_line, sizeof r.U_line), 0);
      EXPECT_EQ(std::memcmp(r.Governing_Point_Values, anew[i].Governing_Point_Values,
                            sizeof r.Governing_Point_Values), 0);
    }
  }
  Keep_Computed_Values = keep;
  const double s_w = 80.0e6 * 124.3 / hand.I_w_y, tau = 150.0e3 / hand.A_w_z;
  EXPECT_NEAR(anew[1].U_w, std::sqrt(2.0 * s_w * s_w + 3.0 * tau * tau) / F_1W_D, 1e-9);
  EXPECT_NEAR(anew[1].U_w, 0.5727, 0.0001);
  EXPECT_NE(anew[2].U_w, anew[1].U_w);
}

TEST_F(WeldGroup, PrintedWeldProofAtLevelOne)
{
  g.M_y_Ed = 100.0e6;
  g.V_z_Ed = 150.0e3;
  Check_Weld_Group(&g, list.file, 1, 0, 0, 0);
  const std::string ok = std::string(Get_OLI_Mark_Ok());
  // values of the hand calculation above: 170.14, 158.00 (139.3 mm), 140.99 (124.3 mm), 75.42. The
  // governing point's U_w is that of condition 1, 240.61/360.00 = 0.668 (condition 2: 120.31/259.20 =
  // 0.464): condition 1 stands last, beside U_w, whose figures give it.
  const std::string proof =
      " \xCEHNachweise in den Endpunkten der Nähte:\n"
      " Naht 1, \xCEtPkt. 0: \xCEt\xCC\xCE\\w,x\xCEr = -170.14 N/mm² \xCEt \xCEt\x88  U\xCE\\w\xCEr = 0.668  <  1  " + ok + "\n"
      " Naht 2, \xCEtPkt. 0: \xCEt\xCC\xCE\\w,x\xCEr = -158.00 N/mm² \xCEt \xCEt\x88  U\xCE\\w\xCEr = 0.621  <  1  " + ok + "\n"
      " Naht 4, \xCEtPkt. 0: \xCEt\xCC\xCE\\w,x\xCEr = -140.99 N/mm² \xCEt\xD6\xCE\\w,z\xCEr = 75.42 N/mm² \xCEt\x88  U\xCE\\w\xCEr = 0.662  <  1  " + ok + "\n"
      " \xCEtPkt. 1: \xCEt\xCC\xCE\\w,x\xCEr = 140.99 N/mm² \xCEt\xD6\xCE\\w,z\xCEr = 75.42 N/mm² \xCEt\x88  U\xCE\\w\xCEr = 0.662  <  1  " + ok + "\n"
      " Naht 6, \xCEtPkt. 0: \xCEt\xCC\xCE\\w,x\xCEr = 158.00 N/mm² \xCEt \xCEt\x88  U\xCE\\w\xCEr = 0.621  <  1  " + ok + "\n"
      " Naht 8, \xCEtPkt. 0: \xCEt\xCC\xCE\\w,x\xCEr = 170.14 N/mm² \xCEt \xCEt\x88  U\xCE\\w\xCEr = 0.668  <  1  " + ok + "\n"
      " \xCEHErgebnis:\n"
      " Naht 1, \xCEtPkt. 0: \xCEt\xCC\xCE\\w,x\xCEr = -170.14 N/mm²\n"
      " Max:  \xCEt\xCC\xCE\\2,w,Ed\xCEr = 120.31 N/mm²  <  f\xCE\\2w,d\xCEr = 259.20 N/mm²,\n"
      "  \xCEt\xCC\xCE\\1,w,Ed\xCEr = 240.61 N/mm²  <  f\xCE\\1w,d\xCEr = 360.00 N/mm²  \x88  U\xCE\\w\xCEr = 0.668  <  1  " + ok + "\n";
  EXPECT_TRUE(Has(list.Bytes(), proof)) << list.Bytes();
  EXPECT_TRUE(Has(list.Bytes(), " \xCEHSchweißnähte:\n Naht 1: \xCE" "ta\xCE\\w\xCEr = 7.0 mm\xCEtl\xCE\\w\xCEr = 150.0 mm\n"
                                " Naht 2: \xCE" "ta\xCE\\w\xCEr = 7.0 mm\xCEtl\xCE\\w\xCEr = 56.5 mm\n Naht 3: \xCEtsiehe Naht 2\n"))
      << list.Bytes();
  EXPECT_TRUE(Has(list.Bytes(), " M\xCE\\y,Ed\xCEr = 100.00 kNm,  V\xCE\\z,Ed\xCEr = 150.00 kN\n"));
  EXPECT_TRUE(Has(list.Bytes(), " I\xCE\\w,y\xCEr = 8816.34 cm\xCE/4\xCEr,  "));
}

TEST_F(WeldGroup, CalculationSectionListWithTheSketchFlag)
{
  g.M_y_Ed = 100.0e6;
  Check_Weld_Group(&g, list.file, 1, 0, 1, 0);
  const std::string b = list.Bytes();
  EXPECT_TRUE(Has(b, "#LAYOUT reserveSpaceCM 6\n")) << b;
  EXPECT_TRUE(Has(b, " \xCEHBerechnungsquerschnitt:\n")) << b;
  EXPECT_TRUE(Has(b, "\n \xCEtNaht 1: \xCE" "ta\xCE\\w\xCEr = 7.0 mm\xCEtl\xCE\\w\xCEr = 150.0 mm\n")) << b;
  EXPECT_TRUE(Has(b, " \xCEtNaht 5: \xCEtsiehe Naht 4\n")) << b;
  EXPECT_FALSE(Has(b, "Schweißnähte:"));
}

TEST_F(WeldGroup, CalculationSectionIsDrawnWithTheWeldLinesBesideTheList)
{
  g.M_y_Ed = 100.0e6;
  Check_Weld_Group(&g, list.file, 1, 0, 1, 0);
  const std::string b = list.Bytes();
  // The profile sketch in its own window, then the overlay of the weld lines over it: IPE 300 in
  // a box of 15.2 by 4.2 cm gives A = trunc(30000 / 4.2 + 0.999) = 7143, s = 71.43 mm per cm;
  // window -0.4 .. 150 / 71.43 + 0.4 cm, 300 / 71.43 + 0.4 .. -0.4 cm.
  size_t first = b.find("#SHOWGRAFIC");
  ASSERT_NE(first, std::string::npos);
  size_t second = b.find("#SHOWGRAFIC", first + 1);
  ASSERT_NE(second, std::string::npos) << b;
  EXPECT_TRUE(Has(b.substr(second), "-0.400000 2.499958 4.599916 -0.400000\n")) << b.substr(second, 200);
  EXPECT_TRUE(Has(b.substr(second), " 20  64\n 7 10\n"));
  // 150 / 71.43 + 1.2 = 3.3 cm: the list stands beside the sketch, tab stops from there.
  EXPECT_TRUE(Has(b, "#LAYOUT restoreYPosition 1\n")) << b;
  EXPECT_TRUE(Has(b, "#LAYOUT setYPositionCM 4 0\n#LAYOUT setYPositionCM 1 -0.5\n")) << b;
  EXPECT_TRUE(Has(b, "\xAE" "S\xAF")) << b;  // centroid mark of the profile sketch
}

TEST_F(WeldGroup, SimplifiedMethod)
{
  g.directional_method = 0;
  g.M_y_Ed = 100.0e6;
  g.V_z_Ed = 150.0e3;
  EXPECT_EQ(Check_Weld_Group(&g, list.file, 0, 0, 0, 0), 0);
  // f_vw,d = f_u/(sqrt 3 beta_w gamma_M2) = 207.85; U = |sigma_w,x| / f_vw,d at the outer flange
  const double f_vw = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
  const double s_f = 100.0e6 * 150.0 / hand.I_w_y;
  EXPECT_NEAR(g.U_w, s_f / f_vw, 1e-6);
  EXPECT_NEAR(g.Governing_Point_Values[WG_F_W_ED], s_f * 7.0 * 1000.0, 1e-3);
  EXPECT_NEAR(g.Governing_Point_Values[WG_F_W_RD], f_vw * 7.0 * 1000.0, 1e-3);
  const double s_w = 100.0e6 * 124.3 / hand.I_w_y, tau = 150.0e3 / hand.A_w_z;
  EXPECT_NEAR(g.U_line[2], std::sqrt(s_w * s_w + tau * tau) / f_vw, 1e-6);
  End_OLI_Paragraph(list.file);
  char line[200];
  std::snprintf(line, sizeof line, " Max:  \xCE" "tF\xCE\\w,Ed\xCEr = %.2lf kN/cm  <  F\xCE\\w,Rd\xCEr = %.2lf kN/cm  \x88  U", s_f * 7.0 * 0.01,
                f_vw * 7.0 * 0.01);
  EXPECT_TRUE(Has(list.Bytes(), line)) << list.Bytes();
}

TEST_F(WeldGroup, NormalForceActsAtTheProfilesCentroid)
{
  // only the outer top-flange weld and the web welds: the line centroid lies 51.8 mm above the
  // profile's; N at the profile's centroid adds M = -N z_w about the line centroid
  for (int k : {1, 3, 4, 5, 7}) g.a[k] = 0.0;
  g.N_Ed = 100.0e3;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  const double A_w = hand.A_f + hand.A_web * 2.0;
  const double z_w = hand.A_f * -150.0 / A_w;
  const double I = hand.A_f * 150.0 * 150.0 + 8.0 * std::pow(248.6, 3) / 12.0 - A_w * z_w * z_w;
  const double M = -100.0e3 * z_w;
  auto sigma = [&](double z) { return 100.0e3 / A_w + M * (z - z_w) / I; };
  // the flange weld and the lower web end govern; sigma_1 = sqrt 2 sigma, tension
  const double U_flange = std::sqrt(2.0) * sigma(-150.0) / F_1W_D;
  const double U_web = std::sqrt(2.0) * std::max(std::fabs(sigma(-124.3)), std::fabs(sigma(124.3))) / F_1W_D;
  EXPECT_NEAR(g.U_line[0], U_flange, 1e-9);
  EXPECT_NEAR(g.U_line[2], U_web, 1e-9);
  // the resultant of the stresses passes through the profile's centroid: sum A sigma z = 0
  const double moment = hand.A_f * sigma(-150.0) * -150.0 + 2.0 * 4.0 * (std::pow(124.3, 3) * 2.0 / 3.0) * M / I;
  EXPECT_NEAR(moment, 0.0, 1.0);
}

TEST_F(WeldGroup, NormalForceOffTheLineCentroidSideways)
{
  // welds on the +y side only: inner flange welds 1 and 4 (56.45 x 7, centre y = 3.55 + 15 +
  // 28.225 = 46.775) and the web weld 2 (248.6 x 4 at y = 3.55). N at the profile's centroid
  // (y = 0) lies y_w to the left of the line centroid: M_z = N y_w, sigma = N/A - M_z dy/I_w,z
  for (int k : {0, 3, 5, 6, 7}) g.a[k] = 0.0;
  g.N_Ed = 100.0e3;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  const double A_f = 56.45 * 7.0, y_f = 3.55 + 15.0 + 56.45 / 2.0, A_web = 248.6 * 4.0, y_web = 3.55;
  const double A_w = 2.0 * A_f + A_web;
  const double y_w = (2.0 * A_f * y_f + A_web * y_web) / A_w;
  const double I_z = 2.0 * (A_f * y_f * y_f + 7.0 * std::pow(56.45, 3) / 12.0) + A_web * y_web * y_web - A_w * y_w * y_w;
  const double sigma_web = 100.0e3 / A_w - 100.0e3 * y_w * (y_web - y_w) / I_z;
  EXPECT_GT(sigma_web, 100.0e3 / A_w);   // the weld nearest to the load is pulled hardest
  EXPECT_NEAR(g.U_line[2], std::sqrt(2.0) * sigma_web / F_1W_D, 1e-9);
}

TEST_F(WeldGroup, NormalForceAloneOnASymmetricGroupIsUniform)
{
  g.N_Ed = -200.0e3;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  const double A_w = 2.0 * hand.A_f + 4.0 * hand.A_i + 2.0 * hand.A_web;
  EXPECT_NEAR(g.U_w, std::sqrt(2.0) * 200.0e3 / A_w / F_1W_D, 1e-9);
  EXPECT_NEAR(g.U_line[2], g.U_w, 1e-9);
}

TEST_F(WeldGroup, ContactShareIsLimitedToThreeQuarters)
{
  g.N_Ed = -200.0e3;
  g.contact_share = 0.9;
  Check_Weld_Group(&g, list.file, 1, 0, 0, 0);
  EXPECT_EQ(g.contact_share, 0.75);
  const double A_w = 2.0 * hand.A_f + 4.0 * hand.A_i + 2.0 * hand.A_web;
  EXPECT_NEAR(g.U_w, 0.25 * std::sqrt(2.0) * 200.0e3 / A_w / F_1W_D, 1e-9);
  EXPECT_TRUE(Has(list.Bytes(), " \xCES" "75% Spannungsabtrag über Druckkontakt\n")) << list.Bytes();
}

TEST_F(WeldGroup, ShearWithoutVerticalWeldsFails)
{
  g.a[2] = g.a[6] = 0.0;
  g.V_z_Ed = 50.0e3;
  g.weld_type = 2;
  g.full_penetration = 1;
  EXPECT_EQ(Check_Weld_Group(&g, list.file, 1, 0, 0, 0), 1);
  EXPECT_EQ(g.U_w, -1.0);
  EXPECT_EQ(g.full_pen_butt, 0);   // the caller's record is given back as it was
  EXPECT_TRUE(Has(list.Bytes(), " Querkraft V\xCE\\z\xCEr aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden, " +
                                    std::string(Get_OLI_Mark_Not_Ok()) + "\n"));
}

TEST_F(WeldGroup, EmptyGroupFails)
{
  for (double& a : g.a) a = 0.0;
  g.M_y_Ed = 10.0e6;
  EXPECT_EQ(Check_Weld_Group(&g, list.file, 1, 0, 0, 0), 1);
  EXPECT_EQ(g.U_w, -1.0);
  EXPECT_TRUE(Has(list.Bytes(), " Kein wirksamer Nahtquerschnitt vorhanden, " + std::string(Get_OLI_Mark_Not_Ok()) + "\n"));
  // a box girder has no weld positions
  Weld_Group_Record box = Make_IPE300_Group();
  box.profile.Shape_Type = 16;
  EXPECT_EQ(Check_Weld_Group(&box, nullptr, 0, 0, 0, 0), 1);
  EXPECT_EQ(box.U_w, -1.0);
}

TEST_F(WeldGroup, IneffectiveShortWeldGetsNoLine)
{
  // l = 40 with end craters: l_eff = 40 - 2*6 = 28 < 30 mm and < 6a = 36 mm
  g.end_craters = 1;
  g.a[1] = g.a[5] = 6.0;
  g.l[1] = g.l[5] = 40.0;
  g.M_y_Ed = 100.0e6;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  EXPECT_EQ(g.U_line[1], 0.0);
  EXPECT_GT(g.U_line[0], 0.0);
}

TEST_F(WeldGroup, TorsionOfAClosedRingIsProved)
{
  // all eight standard welds close the ring: W_w,t = 2 A_p a_min, tau_T along every line
  g.M_x_Ed = 1.0e6;
  EXPECT_EQ(Check_Weld_Group(&g, list.file, 1, 0, 0, 0), 0);
  const double tau_T = 1.0e6 / (2.0 * g.profile.A * 4.0);
  EXPECT_NEAR(g.U_w, std::sqrt(3.0) * tau_T / F_1W_D, 1e-9);
  EXPECT_TRUE(Has(list.Bytes(), " M\xCE\\x,Ed\xCEr = 1.00 kNm\n"));
}

TEST_F(WeldGroup, LineModeStoresExtremesWithoutProof)
{
  // flanges and web of the section as lines on their mid-planes (full-penetration butt weld)
  No_Welds();
  g.a[0] = g.a[3] = 10.7;
  g.a[2] = 7.1;
  g.l[2] = 278.6;
  g.weld_no[0] = 1, g.weld_no[2] = 2, g.weld_no[3] = 3;
  g.line_mode = -1;
  g.no_length_check = g.no_weld_check = 1;
  g.weld_type = 2;
  g.full_penetration = 1;
  g.M_y_Ed = 100.0e6;
  g.V_z_Ed = 100.0e3;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  EXPECT_EQ(g.U_w, 0.0);
  const double A_f = 150.0 * 10.7;
  const double I = 2.0 * (A_f * 144.65 * 144.65 + 150.0 * std::pow(10.7, 3) / 12.0) + 7.1 * std::pow(278.6, 3) / 12.0;
  EXPECT_NEAR(g.sigma_min[0], -100.0e6 * 144.65 / I, 1e-6);
  EXPECT_NEAR(g.sigma_max[3], 100.0e6 * 144.65 / I, 1e-6);
  EXPECT_NEAR(g.sigma_max[2], 100.0e6 * 139.3 / I, 1e-6);
  EXPECT_NEAR(g.tau_z_max[2], 100.0e3 / (7.1 * 278.6), 1e-9);
  EXPECT_EQ(g.full_pen_butt, 0);
}

TEST_F(WeldGroup, TubeRingUnderShearAndTorsion)
{
  // tube 168.3 x 8 with a 5 mm ring weld: tau_t = V_z/(pi R a) at the sides, plus M_x/(2 pi R² a)
  Use_Profile(9, 168.3, 8.0);
  g.a[0] = 5.0;
  g.weld_no[0] = 1;
  g.V_z_Ed = 100.0e3;
  g.M_x_Ed = 5.0e6;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  const double R = 168.3 / 2.0;
  const double tau = 100.0e3 / (M_PI * R * 5.0) + 5.0e6 / (2.0 * M_PI * R * R * 5.0);
  EXPECT_NEAR(g.U_w, std::sqrt(3.0) * tau / F_1W_D, 1e-9);
  EXPECT_NEAR(g.Governing_Point_Values[WG_TAU_W_Z], tau, 1e-9);
}

TEST_F(WeldGroup, TubeRingUnderShearAloneIsDrawnAtItsShearPoints)
{
  // V_z alone puts the ring's end points 2 and 3 at the sides (points 0 and 1 stay unused): the
  // overlay of the calculation cross-section draws both with their indices and the ring
  Use_Profile(9, 168.3, 8.0);
  g.a[0] = 5.0;
  g.weld_no[0] = 1;
  g.V_z_Ed = 100.0e3;
  Check_Weld_Group(&g, list.file, 1, 0, 1, 0);
  const std::string b = list.Bytes();
  const size_t first = b.find("#SHOWGRAFIC");
  ASSERT_NE(first, std::string::npos);
  const size_t second = b.find("#SHOWGRAFIC", first + 1);
  ASSERT_NE(second, std::string::npos) << b;
  const std::string overlay = b.substr(second, b.find("#LAYOUT", second) - second);
  EXPECT_NE(overlay.find("\xAE" "2\xAF"), std::string::npos);
  EXPECT_NE(overlay.find("\xAE" "3\xAF"), std::string::npos);
  EXPECT_EQ(overlay.find("\xAE" "0\xAF"), std::string::npos);
  // beside the sketch the ring is listed by its position whatever its label; in the list alone
  // only with a label of at least 1
  Restart_OLI_Writer();
  List_Capture beside, alone;
  g.weld_no[0] = 0;
  g.M_y_Ed = 10.0e6;
  Check_Weld_Group(&g, beside.file, 1, 0, 1, 0);
  EXPECT_TRUE(Has(beside.Bytes(), " \xCEtNaht 0: \xCEta\xCE\\w\xCEr = 5.0 mm")) << beside.Bytes();
  Check_Weld_Group(&g, alone.file, 1, 0, 0, 0);
  EXPECT_TRUE(Has(alone.Bytes(), "Schweißnähte:\n")) << alone.Bytes();
  EXPECT_FALSE(Has(alone.Bytes(), "Naht 0:")) << alone.Bytes();
}

TEST_F(WeldGroup, FlatBarOnItsLongFacesByHand)
{
  // flat 100 x 10, fillet welds a = 4 on both long faces: I_w,y = 2*4*100³/12,
  // sigma = M*50/I = 150, tau_par = V/(2*4*100) = 25, sigma_1 = sqrt(2 sigma² + 3 tau²)
  Use_Profile(1, 100.0, 10.0);
  g.a[1] = g.a[2] = 4.0;
  g.weld_no[1] = 2, g.weld_no[2] = 3;
  g.M_y_Ed = 2.0e6;
  g.V_z_Ed = 20.0e3;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  EXPECT_NEAR(g.U_w, std::sqrt(2.0 * 150.0 * 150.0 + 3.0 * 25.0 * 25.0) / F_1W_D, 1e-9);
  EXPECT_NEAR(g.U_line[1], g.U_w, 1e-9);
}

TEST_F(WeldGroup, ShearModeTwoSharesByInertiaAboutTheCentroid)
{
  // each line takes V_z,i = V_z (I_y,i + A_i dz²)/I_w,y across and V_y,i = V_z A_i dy dz/I_w,y
  // along a flange weld (dy, dz from the centroid of the line cross-section, y_w = 0):
  // outer flange halves (centre dy = 37.5) tau_z = V 150²/I = 38.28, tau_y = V 37.5*150/I = 9.57;
  // inner flange welds (centre dy = 18.55 + 56.45/2) at 139.3; web welds V (248.6²/12)/I = 8.76
  g.shear_mode = 2;
  g.weld_no[12] = 9, g.weld_no[13] = 10;
  g.a[12] = g.a[13] = 7.0;
  g.V_z_Ed = 150.0e3;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  const double V = 150.0e3, I = hand.I_w_y;
  const double tau_f = V * 150.0 * 150.0 / I, tau_fy = V * 37.5 * 150.0 / I;
  const double tau_i = V * 139.3 * 139.3 / I, tau_iy = V * (18.55 + 56.45 / 2.0) * 139.3 / I;
  const double tau_w = V * 248.6 * 248.6 / 12.0 / I;
  EXPECT_NEAR(tau_f, 38.28, 0.01);
  EXPECT_NEAR(tau_fy, 9.57, 0.01);
  EXPECT_NEAR(tau_w, 8.76, 0.01);
  // across a flange weld on the 45° throat sigma_perp = tau_perp = tau/sqrt 2, along it tau_par:
  // sigma_1 = sqrt(2 tau² + 3 tau_par²); along a web weld sqrt 3 tau
  const double U_f = std::sqrt(2.0 * tau_f * tau_f + 3.0 * tau_fy * tau_fy) / F_1W_D;
  for (int k : {0, 12, 3, 13}) EXPECT_NEAR(g.U_line[k], U_f, 1e-9) << k;
  EXPECT_NEAR(g.U_line[1], std::sqrt(2.0 * tau_i * tau_i + 3.0 * tau_iy * tau_iy) / F_1W_D, 1e-9);
  EXPECT_NEAR(g.U_line[2], std::sqrt(3.0) * tau_w / F_1W_D, 1e-9);
  EXPECT_NEAR(g.U_w, U_f, 1e-12);
}

TEST_F(WeldGroup, ShearModeOneDropsTheSteinerTerms)
{
  // only the lines' own inertias count: the flange welds (I_y,i = 0) take no V_z, the two web
  // welds share it: tau = V_z/(2 a_w d_w) = 75.42 N/mm² along the weld
  g.shear_mode = 1;
  g.V_z_Ed = 150.0e3;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  EXPECT_EQ(g.U_line[0], 0.0);
  EXPECT_EQ(g.U_line[1], 0.0);
  EXPECT_NEAR(g.U_line[2], std::sqrt(3.0) * 150.0e3 / hand.A_w_z / F_1W_D, 1e-9);
  EXPECT_NEAR(g.U_line[6], g.U_line[2], 1e-12);
  // web welds alone have no I_z of their own (D' = 0): the shares come from I'_y / max(sum I')
  for (int k : {0, 1, 3, 4, 5, 7}) g.a[k] = 0.0;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  EXPECT_NEAR(g.U_w, std::sqrt(3.0) * 150.0e3 / hand.A_w_z / F_1W_D, 1e-9);
}

TEST_F(WeldGroup, SymmetricCaseNeedsEqualSides)
{
  g.M_y_Ed = 100.0e6;
  g.a[6] = 4.005;   // within 0.01 of a[2]: still symmetric, the -y web weld refers to the +y one
  Check_Weld_Group(&g, list.file, 1, 0, 0, 0);
  EXPECT_TRUE(Has(list.Bytes(), " Naht 5: \xCEtsiehe Naht 4\n")) << list.Bytes();
  EXPECT_FALSE(Has(list.Bytes(), "\xA3y\xCE\\w\xCEr"));
  List_Capture second;
  Restart_OLI_Writer();
  g.a[6] = 4.02;    // more than 0.01 apart: both sides are laid and listed on their own
  Check_Weld_Group(&g, second.file, 1, 0, 0, 0);
  EXPECT_TRUE(Has(second.Bytes(), " Naht 5: \xCE" "ta\xCE\\w\xCEr = 4.0 mm\xCEtl\xCE\\w\xCEr = 248.6 mm\n")) << second.Bytes();
  EXPECT_TRUE(Has(second.Bytes(), "\xA3y\xCE\\w\xCEr = 0.0 mm,  \xA3z\xCE\\w\xCEr = 0.0 mm\n")) << second.Bytes();
}

TEST_F(WeldGroup, AllRoundIShapeClosesTheRing)
{
  // a[0] = a[3] = 10, a[2] = 5 all round: twelve lines (flange tips included), the count of
  // standard positions 8 and W_w,t = 2 A_p a_min = 2 A_p 5; M_x alone gives tau_T along every line
  for (double& a : g.a) a = 0.0;
  g.a[0] = g.a[3] = 10.0;
  g.a[2] = 5.0;
  const int tips[4] = {9, 11, 10, 12};
  for (int k = 8; k < 12; ++k) g.weld_no[k] = tips[k - 8];
  g.all_round = 1;
  g.M_x_Ed = 2.0e6;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  const double tau_T = 2.0e6 / (2.0 * g.profile.A * 5.0);
  EXPECT_NEAR(g.U_w, std::sqrt(3.0) * tau_T / F_1W_D, 1e-9);
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(g.U_line[k], g.U_w, 1e-9) << k;
  // as a full-penetration butt weld the flange tips are not welded
  Weld_Group_Record butt = g;
  std::fill(butt.U_line, butt.U_line + WELD_GROUP_POSITIONS, 0.0);
  butt.weld_type = 2;
  butt.full_penetration = 1;
  butt.M_x_Ed = 0.0;
  butt.M_y_Ed = 50.0e6;
  EXPECT_EQ(Check_Weld_Group(&butt, nullptr, 0, 0, 0, 0), 0);
  EXPECT_GT(butt.U_line[0], 0.0);
  for (int k = 8; k < 12; ++k) EXPECT_EQ(butt.U_line[k], 0.0) << k;
}

TEST_F(WeldGroup, FullPenetrationAllRoundFlatBarJoinsOnlyTheLongFaces)
{
  Use_Profile(1, 100.0, 10.0);
  g.weld_no[0] = 1, g.weld_no[1] = 2, g.weld_no[2] = 3, g.weld_no[3] = 4;
  g.a[0] = 10.0;
  g.all_round = 1;
  g.weld_type = 2;
  g.full_penetration = 1;
  g.M_y_Ed = 2.0e6;
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  EXPECT_GT(g.U_line[1], 0.0);
  EXPECT_GT(g.U_line[2], 0.0);
  EXPECT_EQ(g.U_line[0], 0.0);
  EXPECT_EQ(g.U_line[3], 0.0);
}

TEST_F(WeldGroup, TorsionOfAnOpenGroupIsIgnoredWithTheRedRemark)
{
  // only the outer flange welds: no closed ring, M_x cannot be carried; M_y is proved as usual
  for (int k : {1, 2, 4, 5, 6, 7}) g.a[k] = 0.0;
  g.M_x_Ed = 1.0e6;
  g.M_y_Ed = 50.0e6;
  EXPECT_EQ(Check_Weld_Group(&g, list.file, 1, 0, 0, 0), 0);
  EXPECT_TRUE(Has(list.Bytes(), " Das Torsionsmoment kann von diesem Profil nicht aufgenommen werden  \x88  " +
                                    std::string(Get_OLI_Colour_Red()) + "M\xCE\\x,Ed\xCEr wird ignoriert !!" +
                                    Get_OLI_Colour_Reset() + "\n"))
      << list.Bytes();
  // two flange lines 150 x 7 at +-150 mm: sigma = M 150 / (2 A_f 150²)
  const double s = 50.0e6 / (2.0 * hand.A_f * 150.0);
  EXPECT_NEAR(g.U_w, std::sqrt(2.0) * s / F_1W_D, 1e-9);
}

TEST_F(WeldGroup, StressesOnlyWithoutProofInLineModeZero)
{
  g.line_mode = 0;
  g.M_y_Ed = 100.0e6;
  EXPECT_EQ(Check_Weld_Group(&g, list.file, 2, 0, 0, 0), 0);
  EXPECT_EQ(g.U_w, 0.0);
  EXPECT_EQ(g.U_line[0], 0.0);
  const std::string b = list.Bytes();
  EXPECT_TRUE(Has(b, " \xCEHSpannungen in den Endpunkten der Nähte:\n")) << b;
  EXPECT_TRUE(Has(b, "\xCC\xCE\\w,x\xCEr = -170.14 N/mm² ")) << b;
  EXPECT_FALSE(Has(b, "Nachweis"));
}

struct Throat_Case {
  const char* name;
  int weld_type, full_penetration;
  double weld_angle;
  const char* heading;     // angle of the throat section as printed
  double cos_a, sin_a;
};

TEST_F(WeldGroup, DetailedPointProofOnTheThroat)
{
  // outer flange weld, sigma_w,x = -170.14: sigma_perp = sigma cos(alpha), tau_perp = sigma sin(alpha)
  const Throat_Case cases[] = {
      {"fillet 90°", 0, 0, 90.0, "(\xBA = 45°", std::sqrt(0.5), std::sqrt(0.5)},
      {"HY 60°", 2, 0, 60.0, "(\xBA = 30°", std::sqrt(3.0) / 2.0, 0.5},
  };
  for (const Throat_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart_OLI_Writer();
    List_Capture out;
    Weld_Group_Record w = Make_IPE300_Group();
    w.weld_type = c.weld_type, w.full_penetration = c.full_penetration, w.weld_angle = c.weld_angle;
    w.no_weld_check = 1;
    w.M_y_Ed = 100.0e6;
    Check_Weld_Group(&w, out.file, 2, 0, 0, 0);
    const std::string b = out.Bytes();
    const double s_f = 100.0e6 * 150.0 / hand.I_w_y;
    char perp[160], tau[160];
    std::snprintf(perp, sizeof perp, " \xCC\xCE\\s\xCEr = \xCC\xCE\\w\xCEr%scos(\xBA) = %.1lf N/mm²\n", OLI_Times_Sign,
                  -s_f * c.cos_a);
    std::snprintf(tau, sizeof tau, " \xD6\xCE\\s\xCEr = \xCC\xCE\\w\xCEr%ssin(\xBA) = %.1lf N/mm²\n", OLI_Times_Sign,
                  -s_f * c.sin_a);
    EXPECT_TRUE(Has(b, " \xCEHNachweis für Naht 1, Pkt. 0:\n")) << b;
    EXPECT_TRUE(Has(b, std::string(" Spannungen auf der wirksamen Nahtfläche ") + c.heading +
                           ",  \xCC\xCE\\w\xCEr = \xCC\xCE\\w,x\xCEr):\n")) << b;
    EXPECT_TRUE(Has(b, perp)) << b;
    EXPECT_TRUE(Has(b, tau)) << b;
    EXPECT_EQ(Has(b, "\xCES" "Eine nicht durchgeschweißte Stumpfnaht (HY-Naht) wird wie eine Kehlnaht nachgewiesen.\n"),
              c.weld_type == 2);
  }
}

TEST_F(WeldGroup, FullPenetrationButtWeldHasNoThroatAngle)
{
  g.weld_type = 2;
  g.full_penetration = 1;
  g.M_y_Ed = 100.0e6;
  g.V_z_Ed = 150.0e3;
  Check_Weld_Group(&g, list.file, 2, 0, 0, 0);
  // alpha = 0: sigma_perp = sigma_w,x, and on a web weld tau_par = tau_w,z
  EXPECT_TRUE(Has(list.Bytes(), "(\xBA = 0°,  \xCC\xCE\\w\xCEr = \xCC\xCE\\w,x\xCEr):\n")) << list.Bytes();
  EXPECT_TRUE(Has(list.Bytes(), "cos(\xBA) = -170.1 N/mm²\n")) << list.Bytes();
  EXPECT_TRUE(Has(list.Bytes(), " \xD6\xCE\\p\xCEr = \xD6\xCE\\w,z\xCEr = 75.4 N/mm²\n")) << list.Bytes();
}

TEST_F(WeldGroup, RingRefusedByItsLimitsLeavesAnEmptyGroupThatFails)
{
  // a slot weld without hole data violates its limits: the tube's ring is not laid, and the
  // empty line cross-section is reported instead of passing with U = 0
  Use_Profile(9, 168.3, 8.0);
  g.a[0] = 5.0;
  g.weld_no[0] = 1;
  g.weld_type = 1;
  g.M_x_Ed = 5.0e6;
  EXPECT_EQ(Check_Weld_Group(&g, list.file, 1, 0, 0, 0), 1);
  EXPECT_EQ(g.U_w, -1.0);
  EXPECT_TRUE(Has(list.Bytes(), " Kein wirksamer Nahtquerschnitt vorhanden, ")) << list.Bytes();
}

TEST_F(WeldGroup, ConstructiveLimitsListedPerWeld)
{
  // print-limits flag at level 1: the heading, each weld's label on its own line with the
  // checks beside it; the short web weld (l = 40, end craters, a = 6) is statically ineffective
  g.end_craters = 1;
  g.a[2] = g.a[6] = 6.0;
  g.l[2] = g.l[6] = 40.0;
  g.M_y_Ed = 50.0e6;
  EXPECT_EQ(Check_Weld_Group(&g, list.file, 1, 1, 0, 0), 0);
  EXPECT_EQ(g.U_line[2], 0.0);
  const std::string b = list.Text();
  EXPECT_TRUE(Has(b, " \xCEHKonstruktive Grenzwerte der Schweißnähte:\n")) << b;
  EXPECT_TRUE(Has(b, " Naht 4: \n")) << b;
  EXPECT_TRUE(Has(b, "wirksame Nahtlänge l\xCE\\eff\xCEr = 28.0 mm < 30 mm")) << b;
  // the symmetric web weld on the -y side is checked silently
  EXPECT_FALSE(Has(b, " Naht 5: \n")) << b;
}

struct Shape_Case {
  const char* name;
  int shape;
  double h, b, t_w, t_f;
};

TEST_F(WeldGroup, EveryShapeAllRoundUnderAllForces)
{
  const Shape_Case cases[] = {
      {"T", 11, 100, 100, 8, 10},  {"U", 12, 200, 75, 8.5, 11.5}, {"RHS", 8, 100, 100, 5, 5},
      {"L", 3, 100, 100, 10, 10},  {"Z", 14, 200, 80, 8, 10},     {"flat", 1, 100, 10, 10, 0},
      {"HEB", 5, 200, 200, 9, 15},
  };
  for (const Shape_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Weld_Group_Record w = Make_IPE300_Group();
    Init_Profile(&w.profile);
    w.profile.Shape_Type = c.shape;
    w.profile.H = c.h, w.profile.B_FO = w.profile.B_FU = c.b, w.profile.T_W = c.t_w;
    w.profile.T_FO = w.profile.T_FU = c.t_f;
    w.profile.Material.Grade_Index = 0;
    ASSERT_EQ(Check_Profile(&w.profile, nullptr, 0, ""), 0);
    Get_Profile_Weld_Positions(&w.profile, w.l, w.weld_no);
    for (int k = 0; k < WELD_GROUP_POSITIONS; ++k) w.a[k] = 4.0, w.l[k] = 0.0;
    w.all_round = 1;
    w.N_Ed = 50.0e3, w.M_y_Ed = 5.0e6, w.V_z_Ed = 20.0e3, w.M_z_Ed = 1.0e6, w.V_y_Ed = 5.0e3;
    List_Capture out;
    EXPECT_EQ(Check_Weld_Group(&w, out.file, 2, 1, 1, 1), 0);
    EXPECT_GT(w.U_w, 0.0);
    EXPECT_LT(w.U_w, 5.0);
  }
}

TEST(WeldGroupExample, HE400AAllRound)
{
  setenv("DATA", (std::string(PROJECT_DATA_DIR) + "/data").c_str(), 1);
  Weld_Group_Record g;
  EXPECT_EQ(Init_Weld_Group_Example(&g), 0);
  EXPECT_NEAR(g.gamma_M2, 1.25, 1e-12);
  EXPECT_NEAR(g.profile.H, 390.0, 1e-9);
  EXPECT_NEAR(g.profile.B_FO, 300.0, 1e-9);
  EXPECT_EQ(g.all_round, 1);
  EXPECT_EQ(g.a[2], 5.0);
  EXPECT_EQ(g.V_z_Ed, 370000.0);
  // all round an HE 400 A: the closed ring carries every force; N at the centroid, tension negative
  EXPECT_EQ(g.weld_no[2], 4);
  EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
  EXPECT_GT(g.U_w, 0.0);
}

TEST(WeldGroupConn, SingleWeldBySimplifiedMethod)
{
  // a = 5 mm fillet weld, resultant stress 100 N/mm², S235 on both sides, gamma_M2 1.25:
  // f_vw,d = 360/(sqrt 3 * 0.8 * 1.25) = 207.85, U = 100/207.85 = 0.481
  Weld_Group_Record g;
  Init_Weld_Group(&g);
  g.gamma_M2 = 1.25;
  g.plate.Material.Grade_Index = 0;
  g.plate.T = 20.0;
  Check_Plate(&g.plate, nullptr, 0, 0x41, "");
  Profile_Record p = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
  EXPECT_EQ(Calc_Weld_Group_Conn(&g, 5.0, 10.7, 100.0, &p.Material, nullptr, 0), 0);
  EXPECT_NEAR(g.U_w, 100.0 / (360.0 / (std::sqrt(3.0) * 0.8 * 1.25)), 1e-6);
  // a smaller utilisation leaves the larger one in the record
  EXPECT_EQ(Calc_Weld_Group_Conn(&g, 5.0, 10.7, 50.0, &p.Material, nullptr, 0), 0);
  EXPECT_NEAR(g.U_w, 100.0 / (360.0 / (std::sqrt(3.0) * 0.8 * 1.25)), 1e-6);
  EXPECT_EQ(Calc_Weld_Group_Conn(nullptr, 5.0, 10.7, 50.0, &p.Material, nullptr, 0), 0);
}

TEST(WeldPositions, IShapeLabelsAndLengths)
{
  const Profile_Record p = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
  double lengths[WELD_GROUP_POSITIONS];
  int labels[WELD_GROUP_POSITIONS];
  EXPECT_EQ(Get_Profile_Weld_Positions(&p, lengths, labels), 12);
  const int expect_labels[12] = {1, 2, 4, 8, 6, 3, 5, 7, 9, 11, 10, 12};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(labels[k], expect_labels[k]) << k;
  EXPECT_NEAR(lengths[0], 150.0, 1e-9);
  EXPECT_NEAR(lengths[1], 56.45, 1e-9);
  EXPECT_NEAR(lengths[2], 248.6, 1e-9);
  EXPECT_NEAR(lengths[8], 10.7, 1e-9);
  EXPECT_EQ(Get_Profile_Weld_Positions(&p, nullptr, labels), 0);
  Profile_Record none;
  Init_Profile(&none);
  EXPECT_EQ(Get_Profile_Weld_Positions(&none, lengths, labels), -1);
  double given[WELD_GROUP_POSITIONS] = {200.0, 30.0, 300.0};
  EXPECT_EQ(Limit_Profile_Weld_Lengths(&p, given), 4);
  EXPECT_NEAR(given[0], 150.0, 1e-9);
  EXPECT_NEAR(given[1], 30.0, 1e-9);
  EXPECT_NEAR(given[2], 248.6, 1e-9);
  // a flange tip whose second radius equals the flange thickness has no length: even the "full
  // length" marker 0.05 is longer and is cut to it
  Profile_Record tip = p;
  tip.R2 = 10.7;
  double marker[WELD_GROUP_POSITIONS] = {};
  marker[8] = 0.05;
  Limit_Profile_Weld_Lengths(&tip, marker);
  EXPECT_NEAR(marker[8], 0.0, 1e-12);
}

}  // namespace
