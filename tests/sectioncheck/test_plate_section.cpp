// Plate-section record of a spliced IPE 300: net-section values with bolt-hole rows, the printed
// values, and stresses at section points under N and M_y checked against sigma = N/A + M z / I.
#include "sectioncheck/plate_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/oli_marks.h"
#include "test_class_support.h"

namespace {

class PlateSection : public testing::Test {
protected:
  void SetUp() override
  {
    Restart_OLI_Writer();
    Init_Plate_Section(&rec);
    rec.Profile = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
    gross = rec.Profile;
  }
  void Add_Point(int id, int flags, double y, double z)
  {
    Section_Point_Record& p = rec.Points[rec.Point_Count++];
    p = Section_Point_Record{id, flags, 0, y, z, 0.0, 0.0, 0.0};
  }
  Engine_As_Run engine;
  Plate_Section_Record rec;
  Profile_Record gross;
  List_Capture list;
};

TEST_F(PlateSection, ClearedRecord)
{
  Plate_Section_Record r;
  std::memset(&r, 0x5A, sizeof r);
  Init_Plate_Section(&r);
  EXPECT_EQ(r.Point_Count, 0);
  EXPECT_EQ(r.Mirrored, 0);
  EXPECT_EQ(r.Parts[2].Count, 0);
  EXPECT_EQ(r.Parts[1].Stiffener.Shape_Type, 0);
  EXPECT_EQ(r.Holes[0].D[20], 0.0);
  EXPECT_EQ(r.Points[49].Sigma_V, 0.0);
  Section_Forces_Record f{1, 2, 3, 4, 5, 6};
  Clear_Section_Forces(&f);
  EXPECT_EQ(f.N + f.M_y + f.V_z + f.M_z + f.V_y + f.M_x, 0.0);
}

TEST_F(PlateSection, NetSectionWithFlangeHolesPrinted)
{
  // one hole row d 22 at 30 mm from both tips of the upper flange: A_net = A - 2*22*10.7
  rec.Holes[1].D[0] = 22.0;
  rec.Holes[1].E[0] = 30.0;
  Profile_Record p = gross;
  EXPECT_EQ(Print_Plate_Section_Values(&rec, &p, list.file, 2, 0), 0);
  Profile_Record full = gross;
  Plate_Section_Record none;
  Init_Plate_Section(&none);
  ASSERT_EQ(Print_Plate_Section_Values(&none, &full, nullptr, 0, 0), 0);
  EXPECT_NEAR(p.A, full.A - 2.0 * 22.0 * 10.7, 1e-6);
  // the centroid moves down by the lost first moment: 470.8*(z_s - 5.35)/A_net
  EXPECT_NEAR(p.Z_S, (full.A * full.Z_S - 470.8 * 5.35) / p.A, 1e-6);
  End_OLI_Paragraph(list.file);
  char line[300];
  std::snprintf(line, sizeof line,
                " \xCE_Querschnittswerte\n A = %.2lf cm²,  z\xCE\\s\xCEr = %.1lf mm, I\xCE\\y\xCEr = %.2lf cm\xCE/4\xCEr,  "
                "y\xCE\\s\xCEr = %.1lf mm, I\xCE\\z\xCEr = %.2lf cm\xCE/4\xCEr\n",
                p.A * 0.01, p.Z_S, p.I_Y * 1e-4, p.Y_S - gross.Y_S, p.I_Z * 1e-4);
  EXPECT_TRUE(Has(list.Bytes(), line)) << list.Bytes();
  List_Capture short_list;
  Restart_OLI_Writer();
  Print_Plate_Section_Values(&rec, &p, short_list.file, 1, 0);
  End_OLI_Paragraph(short_list.file);
  EXPECT_TRUE(Has(short_list.Bytes(), " Querschnittswerte: A = ")) << short_list.Bytes();
}

TEST_F(PlateSection, HolesAndStiffenersOutOfOrderAreRefused)
{
  // stiffener 40 mm from the tips, hole 0 must lie before it and hole 1 after it
  rec.Parts[1].Count = 1;
  rec.Parts[1].S[0] = 40.0;
  rec.Holes[1].D[0] = 10.0, rec.Holes[1].E[0] = 60.0;
  rec.Holes[1].D[1] = 10.0, rec.Holes[1].E[1] = 20.0;
  Profile_Record p = gross;
  EXPECT_EQ(Print_Plate_Section_Values(&rec, &p, list.file, 1, 0), 1);
  EXPECT_EQ(p.A, gross.A);   // the caller's profile keeps its gross values
  End_OLI_Paragraph(list.file);
  EXPECT_TRUE(Has(list.Bytes(), " Querschnittswerte nicht ermittelbar " + std::string(Get_OLI_Mark_Red_Alert()) + "\n"));
  // in order they are accepted
  std::swap(rec.Holes[1].E[0], rec.Holes[1].E[1]);
  EXPECT_EQ(Print_Plate_Section_Values(&rec, &p, nullptr, 0, 0), 0);
  Profile_Record full = gross;
  Plate_Section_Record none;
  Init_Plate_Section(&none);
  ASSERT_EQ(Print_Plate_Section_Values(&none, &full, nullptr, 0, 0), 0);
  EXPECT_NEAR(p.A, full.A - 4.0 * 10.0 * 10.7, 1e-6);
  // overlapping holes
  rec.Holes[1].E[1] = 44.0;
  EXPECT_EQ(Print_Plate_Section_Values(&rec, &p, nullptr, 0, 0), 1);
}

TEST_F(PlateSection, PointStressesUnderNAndM)
{
  // points: upper flange tips, web ends (z = t_f and h - t_f), one unused point
  Add_Point(1, SECTION_POINT_ON_UPPER_FLANGE, 75.0, 5.35);
  Add_Point(2, SECTION_POINT_ON_UPPER_FLANGE, -75.0, 5.35);
  Add_Point(3, SECTION_POINT_ON_WEB, 0.0, 10.7);
  Add_Point(4, SECTION_POINT_ON_WEB, 0.0, 289.3);
  Add_Point(-1, SECTION_POINT_ON_WEB, 0.0, 150.0);
  ASSERT_EQ(Calc_Plate_Section_Point_Stresses(&rec, nullptr, list.file), 0);
  for (int i = 0; i < 4; ++i) EXPECT_GT(rec.Points[i].Line, 0) << i;
  const double A = rec.Profile.A, I = rec.Profile.I_Y, z_s = rec.Profile.Z_S;
  Section_Forces_Record f;
  Clear_Section_Forces(&f);
  f.N = 200.0e3;
  ASSERT_EQ(Calc_Plate_Section_Point_Stresses(&rec, &f, list.file), 0);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(rec.Points[i].Sigma, 200.0e3 / A, 1e-3) << i;
  EXPECT_EQ(rec.Points[4].Sigma, 0.0);
  Clear_Section_Forces(&f);
  f.M_y = 100.0e6;
  ASSERT_EQ(Calc_Plate_Section_Point_Stresses(&rec, &f, list.file), 0);
  EXPECT_NEAR(std::fabs(rec.Points[0].Sigma), 100.0e6 * (z_s - 5.35) / I, 1e-2);
  EXPECT_NEAR(std::fabs(rec.Points[3].Sigma), 100.0e6 * (289.3 - z_s) / I, 1e-2);
  EXPECT_LT(rec.Points[2].Sigma * rec.Points[3].Sigma, 0.0);
  // forces all below 0.001 leave the stresses as they were
  const double kept = rec.Points[0].Sigma;
  Clear_Section_Forces(&f);
  f.N = 0.0005;
  EXPECT_EQ(Calc_Plate_Section_Point_Stresses(&rec, &f, list.file), 0);
  EXPECT_EQ(rec.Points[0].Sigma, kept);
}

TEST_F(PlateSection, PointsThatCannotBePrepared)
{
  Add_Point(1, SECTION_POINT_ON_UPPER_FLANGE, 200.0, 5.35);   // off the flange
  EXPECT_EQ(Calc_Plate_Section_Point_Stresses(&rec, nullptr, list.file), 1);
  End_OLI_Paragraph(list.file);
  EXPECT_TRUE(Has(list.Bytes(), " Querschnittswerte nicht ermittelbar "));
  EXPECT_EQ(rec.Profile.A, gross.A);   // the record keeps its member's values
  EXPECT_EQ(rec.Profile.I_Y, gross.I_Y);
  // more points than the record holds
  rec.Point_Count = PLATE_SECTION_MAX_POINTS + 1;
  EXPECT_EQ(Calc_Plate_Section_Point_Stresses(&rec, nullptr, nullptr), 1);
  Section_Forces_Record f{1000.0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Calc_Plate_Section_Point_Stresses(&rec, &f, nullptr), 1);
  // a taken-over section whose point names no line of the current model
  rec.Point_Count = 0;
  rec.Profile.Kind = 2;
  Add_Point(1, SECTION_POINT_ON_WEB, 0.0, 100.0);
  rec.Points[0].Line = 9999;
  EXPECT_EQ(Calc_Plate_Section_Point_Stresses(&rec, nullptr, nullptr), 1);
}

TEST_F(PlateSection, TakenOverSectionUsesTheModelAsItStands)
{
  // prepared once on the built model, the same points of a taken-over section (kind 2) keep
  // their lines and give the same stresses without a rebuild: sigma = N/A at the flange tips
  Add_Point(1, SECTION_POINT_ON_UPPER_FLANGE, 75.0, 5.35);
  Add_Point(2, SECTION_POINT_ON_WEB, 0.0, 150.0);
  ASSERT_EQ(Calc_Plate_Section_Point_Stresses(&rec, nullptr, nullptr), 0);
  Plate_Section_Record taken = rec;
  taken.Profile.Kind = 2;
  ASSERT_EQ(Calc_Plate_Section_Point_Stresses(&taken, nullptr, nullptr), 0);
  EXPECT_EQ(taken.Points[0].Line, rec.Points[0].Line);
  Section_Forces_Record f;
  Clear_Section_Forces(&f);
  f.N = 100.0e3;
  ASSERT_EQ(Calc_Plate_Section_Point_Stresses(&taken, &f, nullptr), 0);
  EXPECT_NEAR(taken.Points[0].Sigma, 100.0e3 / rec.Profile.A, 1e-3);
  EXPECT_NEAR(taken.Points[1].Sigma, 100.0e3 / rec.Profile.A, 1e-3);
}

TEST_F(PlateSection, PlasticModuliOnlyWhenAsked)
{
  // IPE 300 without holes: W_pl,y = 628.4 cm³ and W_pl,z = 125.2 cm³ of the section tables
  Set_Section_Wpl_Switch(1);
  Profile_Record p = gross;
  EXPECT_EQ(Print_Plate_Section_Values(&rec, &p, list.file, 1, 1), 0);
  Set_Section_Wpl_Switch(0);
  EXPECT_NEAR(p.W_Pl_Y * 0.001, 628.4, 628.4 * 0.01);
  EXPECT_NEAR(p.W_Pl_Z * 0.001, 125.2, 125.2 * 0.03);
  End_OLI_Paragraph(list.file);
  char line[160];
  std::snprintf(line, sizeof line, " W\xCE\\pl,y\xCEr = %.2lf cm\xCE/3\xCEr, W\xCE\\pl,z\xCEr = %.2lf cm\xCE/3\xCEr\n",
                p.W_Pl_Y * 0.001, p.W_Pl_Z * 0.001);
  EXPECT_TRUE(Has(list.Bytes(), line)) << list.Bytes();
  List_Capture without;
  Restart_OLI_Writer();
  Set_Section_Wpl_Switch(1);
  Print_Plate_Section_Values(&rec, &p, without.file, 1, 0);
  Set_Section_Wpl_Switch(0);
  End_OLI_Paragraph(without.file);
  EXPECT_FALSE(Has(without.Bytes(), "pl,y"));
}

TEST_F(PlateSection, PlasticModuliOfTheNetSectionWithTheSwitch)
{
  // The check gives the gross IPE 300 its published W_pl,y = 628.4 cm³ with the switch off.
  Set_Section_Wpl_Switch(0);
  EXPECT_NEAR(gross.W_Pl_Y * 0.001, 628.4, 628.4 * 0.005);
  // Holes d 22 at 30 mm from the tips of both flanges keep the plastic axes at mid-height and
  // mid-width: W_pl,y loses 4·22·10.7·(300 - 10.7)/2, W_pl,z loses 4·22·10.7·45.
  rec.Holes[1].D[0] = rec.Holes[2].D[0] = 22.0;
  rec.Holes[1].E[0] = rec.Holes[2].E[0] = 30.0;
  Profile_Record p = gross;
  Set_Section_Wpl_Switch(1);
  EXPECT_EQ(Print_Plate_Section_Values(&rec, &p, list.file, 1, 1), 0);
  Set_Section_Wpl_Switch(0);
  EXPECT_NEAR(p.W_Pl_Y, gross.W_Pl_Y - 4 * 22 * 10.7 * (300 - 10.7) / 2, 1e-3 * gross.W_Pl_Y);
  EXPECT_NEAR(p.W_Pl_Z, gross.W_Pl_Z - 4 * 22 * 10.7 * 45, 1e-3 * gross.W_Pl_Z);
  End_OLI_Paragraph(list.file);
  char line[160];
  std::snprintf(line, sizeof line, " W\xCE\\pl,y\xCEr = %.2lf cm\xCE/3\xCEr, W\xCE\\pl,z\xCEr = %.2lf cm\xCE/3\xCEr\n",
                p.W_Pl_Y * 0.001, p.W_Pl_Z * 0.001);
  EXPECT_TRUE(Has(list.Bytes(), line)) << list.Bytes();
  // without the switch the net section has no plastic moduli (0 <= 0.1 mm³): no line, also
  // when the caller asks for them
  List_Capture without;
  Restart_OLI_Writer();
  p = gross;
  EXPECT_EQ(Print_Plate_Section_Values(&rec, &p, without.file, 1, 1), 0);
  EXPECT_EQ(p.W_Pl_Y, 0.0);
  EXPECT_EQ(p.W_Pl_Z, 0.0);
  End_OLI_Paragraph(without.file);
  EXPECT_FALSE(Has(without.Bytes(), "pl,y")) << without.Bytes();
}

}  // namespace
