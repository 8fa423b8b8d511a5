// Cross-section class of rolled I-profiles (EN 1993-1-1 Table 5.2, worked by hand and as in the
// published section tables), the elastic compression ratios of their parts, and the plate and
// shear buckling checks.
#include "sectioncheck/section_class.h"
#include "sectioncheck/section_class_buckling.h"

#include <gtest/gtest.h>

#include "annex/nad_active.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "sectioncheck/classify.h"
#include "support/verdict_lines.h"
#include "test_class_support.h"

namespace {

constexpr int S235 = 0, S355 = 2, S460 = 7;

struct Rolled_Case {
  const char* name;
  int shape;
  double h, b, t_w, t_f, r;
  int grade;
  int compression, bending;   // classes worked by hand
};

// IPE 300: web 248.6/7.1 = 35.01, flange 56.45/10.7 = 5.28; IPE 600: web 514/12 = 42.83;
// HE 300 A: flange 118.75/14 = 8.48, web 208/8.5 = 24.47; HE 300 B: flange 6.18, web 18.9;
// HE 400 A: web 298/11 = 27.09. Limits S355: 9/10/14 eps = 7.32/8.14/11.39, 33/38/42 eps = 26.85/30.92/34.17.
const Rolled_Case Cases[] = {
    {"IPE 300 S235", 4, 300, 150, 7.1, 10.7, 15, S235, 2, 1},
    {"IPE 300 S355", 4, 300, 150, 7.1, 10.7, 15, S355, 4, 1},
    {"IPE 300 S460", 4, 300, 150, 7.1, 10.7, 15, S460, 4, 1},
    {"IPE 600 S235", 4, 600, 220, 12, 19, 24, S235, 4, 1},
    {"HE 300 A S235", 5, 290, 300, 8.5, 14, 27, S235, 1, 1},
    {"HE 300 A S355", 5, 290, 300, 8.5, 14, 27, S355, 3, 3},
    {"HE 300 B S355", 5, 300, 300, 11, 19, 27, S355, 1, 1},
    {"HE 400 A S355", 5, 390, 300, 11, 19, 27, S355, 2, 1},
};

TEST(SectionClass, RolledProfilesUnderCompressionAndBending)
{
  for (const Rolled_Case& c : Cases) {
    SCOPED_TRACE(c.name);
    const Profile_Record p = Make_Rolled_I(c.shape, c.h, c.b, c.t_w, c.t_f, c.r, c.grade);
    EXPECT_EQ(Calc_Section_Class(&p, 1.0e6, 0, 0, 0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr),
              c.compression);
    int fo = -9, fu = -9, w = -9;
    EXPECT_EQ(Calc_Section_Class(&p, 0, 100.0e6, 0, 0, 1, 0, &fo, &fu, &w, 0, nullptr, nullptr, 0, nullptr), c.bending);
    // positive M_y compresses the lower flange; the upper one is in tension and gets no class
    EXPECT_EQ(fo, 0);
    EXPECT_GE(fu, 1);
    EXPECT_EQ(w, 1);
  }
}

TEST(SectionClass, PartAlphaOfAnIProfile)
{
  const Profile_Record p = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, S235);
  double a_fo, a_fu, a_w, s_fo, s_fu, s_w;
  Calc_Section_Part_Alpha(&p, &a_fo, &a_fu, 0, 100.0e6, 0, &a_w, &s_fo, &s_fu, &s_w, nullptr);
  EXPECT_EQ(a_fo, 0.0);
  EXPECT_EQ(a_fu, CT_ALPHA_FULL);
  EXPECT_NEAR(a_w, 0.5, 1e-9);
  // lower flange mid-plane 144.65 mm below the centroid: 100e6*144.65/I_y
  EXPECT_NEAR(s_fu, 100.0e6 * 144.65 / p.I_Y, 1e-6);
  // web ends at 150 - 10.7 - 15 = 124.3 mm
  EXPECT_NEAR(s_w, 100.0e6 * 124.3 / p.I_Y, 1e-6);
  // pure compression: every part wholly compressed with N/A
  Calc_Section_Part_Alpha(&p, &a_fo, &a_fu, 500.0e3, 0, 0, &a_w, &s_fo, &s_fu, &s_w, nullptr);
  EXPECT_EQ(a_w, CT_ALPHA_FULL);
  EXPECT_NEAR(s_w, 500.0e3 / p.A, 1e-9);
  // web wholly compressed with a gradient: ends at 100 and 50 N/mm² give alpha = 2 (psi = 0.5)
  const double z1 = 124.3;
  const double M = 25.0 * p.I_Y / z1;  // +-25 N/mm² at the web ends
  Calc_Section_Part_Alpha(&p, &a_fo, &a_fu, 75.0 * p.A, M, 0, &a_w, &s_fo, &s_fu, &s_w, nullptr);
  EXPECT_NEAR(a_w, 2.0, 1e-9);
  EXPECT_NEAR(s_w, 100.0, 1e-9);
  // a tension-only load forms no class and prints nothing
  List_Capture list;
  EXPECT_EQ(Calc_Section_Class(&p, -1.0e6, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, nullptr, list.file, 2, ""), 0);
  EXPECT_EQ(list.Bytes(), "");
}

TEST(SectionClass, ChannelFlangeAgainstItsOwnThickness)
{
  // welded channel 100 x 100, t_w 5, t_f 12: flange 95/12 = 7.9 (class 1), not 95/5 = 19 (class 4)
  Profile_Record p;
  Init_Profile(&p);
  p.Shape_Type = 12;
  p.H = 100, p.B_FO = p.B_FU = 100, p.T_W = 5, p.T_FO = p.T_FU = 12;
  p.Material.Grade_Index = S235;
  Check_Profile(&p, nullptr, 0, "");
  ASSERT_NEAR(p.C_FO, 95.0, 1e-9);
  int fo = 0, w = 0;
  EXPECT_EQ(Calc_Section_Class(&p, 1.0e5, 0, 0, 0, 1, 0, &fo, nullptr, &w, 0, nullptr, nullptr, 0, nullptr), 1);
  EXPECT_EQ(fo, 1);
}

TEST(SectionClass, AngleInCompressionMeetsTheAngleConditions)
{
  // L 100 x 6 rolled (r 10): legs c/t = (100 - 6 - 10)/6 = 14 (class 3 as outstands), but
  // h/t = 16.7 > 15 eps and (b + h)/2t = 16.7 > 11.5 eps: class 4 by Table 5.2, sheet 3
  Profile_Record p;
  Init_Profile(&p);
  p.Shape_Type = 3;
  p.H = p.B_FO = 100, p.T_W = p.T_FO = 6, p.Rolled = 1, p.R = 10, p.R2 = 5;
  p.Material.Grade_Index = S235;
  Check_Profile(&p, nullptr, 0, "");
  ASSERT_NEAR(p.C_FO / p.T_FO, 14.0, 1e-9);
  int first = 0, second = 0;
  double U = 0.0;
  EXPECT_EQ(Calc_Section_Class(&p, 1.0e5, 0, 0, 0, 1, 0, &first, nullptr, &second, 3, &U, nullptr, 0, nullptr), 4);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(second, 4);
  EXPECT_NEAR(U, (200.0 / 12.0) / 11.5, 1e-9);
  // L 100 x 10: (b + h)/2t = 10, legs 7.8: class 1
  p.T_W = p.T_FO = 10, p.R = 12;
  Check_Profile(&p, nullptr, 0, "");
  EXPECT_EQ(Calc_Section_Class(&p, 1.0e5, 0, 0, 0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr), 1);
}

TEST(SectionClass, RoundBarAndTube)
{
  Profile_Record p;
  Init_Profile(&p);
  p.Shape_Type = 2;
  p.H = 50;
  p.Material.Grade_Index = S355;
  Check_Profile(&p, nullptr, 0, "");
  int w = 0;
  EXPECT_EQ(Calc_Section_Class(&p, 1.0e5, 0, 0, 0, 1, 0, nullptr, nullptr, &w, 0, nullptr, nullptr, 0, nullptr), 1);
  EXPECT_EQ(w, 1);
  // tube 168.3 x 4 S355: d/t = 42.1 between 50 eps² = 33.1 and 70 eps² = 46.3: class 2
  p.Shape_Type = 9;
  p.H = 168.3, p.T_W = 4;
  Check_Profile(&p, nullptr, 0, "");
  EXPECT_EQ(Calc_Section_Class(&p, 1.0e5, 0, 0, 0, 1, 0, nullptr, nullptr, &w, 0, nullptr, nullptr, 0, nullptr), 2);
  // in bending a tube is only partly compressed but keeps the limits of Table 5.2 on d/t
  EXPECT_EQ(Calc_Section_Class(&p, 0, 20.0e6, 0, 0, 1, 0, nullptr, nullptr, &w, 0, nullptr, nullptr, 0, nullptr), 2);
}

TEST(SectionClass, UnknownShapeReturnsMinusOneAndLeavesTheOutputs)
{
  // -1 writes none of the outputs: the caller's own values stay; the level-2 header is already out
  Profile_Record p = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, S235);
  p.Shape_Type = 0;
  int fo = 7, fu = 7, w = 7;
  double U = 7.0;
  Restart_OLI_Writer();
  List_Capture list;
  EXPECT_EQ(Calc_Section_Class(&p, 1.0e6, 0, 0, 1.0, 0, 0, &fo, &fu, &w, 3, &U, list.file, 2, " des Trägers"), -1);
  EXPECT_EQ(fo, 7);
  EXPECT_EQ(fu, 7);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(U, 7.0);
  End_OLI_Paragraph(list.file);
  EXPECT_TRUE(Has(list.Bytes(), " Querschnittsklasse des Trägers (\xBE = 1.00),  c/t-Ausnutzung bzgl. Q-Klasse 3: \n"))
      << list.Bytes();
  EXPECT_FALSE(Has(list.Bytes(), "Q-Klasse 0")) << list.Bytes();
  p.Shape_Type = 18;
  EXPECT_EQ(Calc_Section_Class(&p, 1.0e6, 0, 0, 1.0, 0, 0, &fo, &fu, &w, 3, &U, nullptr, 0, nullptr), -1);
  EXPECT_EQ(w, 7);
  // a load without compression gives class 0 with every output cleared, whatever the shape
  EXPECT_EQ(Calc_Section_Class(&p, -1.0e6, 0, 0, 1.0, 0, 0, &fo, &fu, &w, 3, &U, nullptr, 0, nullptr), 0);
  EXPECT_EQ(fo + fu + w, 0);
  EXPECT_EQ(U, 0.0);
}

TEST(SectionClass, CTUtilisationAgainstTheProcedure)
{
  // IPE 600 S235 in compression: web 42.83 against 42 (elastic, class 3) and 38 (plastic, class 2)
  const Profile_Record p = Make_Rolled_I(4, 600, 220, 12, 19, 24, S235);
  EXPECT_NEAR(Calc_Section_CT_Utilisation(&p, 0, 1.0e6, 0, 0, 0, 1, 0, nullptr, 0), 514.0 / 12.0 / 42.0, 1e-9);
  EXPECT_NEAR(Calc_Section_CT_Utilisation(&p, 1, 1.0e6, 0, 0, 0, 1, 0, nullptr, 0), 514.0 / 12.0 / 38.0, 1e-9);
  EXPECT_EQ(Calc_Section_CT_Utilisation(&p, -1, 1.0e6, 0, 0, 0, 1, 0, nullptr, 0), 0.0);
  Profile_Record taken_over = p;
  taken_over.Kind = 2;
  EXPECT_EQ(Calc_Section_CT_Utilisation(&taken_over, 0, 1.0e6, 0, 0, 0, 1, 0, nullptr, 0), 0.0);
}

TEST(SectionClass, TShapeWebIsAnOutstand)
{
  // welded T 200 x 200, t_w 10, t_f 15 in S235 under compression: web c/t = 185/10 = 18.5 as
  // an outstand (14 eps) is class 4, flange (200 - 10)/2/15 = 6.3 class 1
  Profile_Record p;
  Init_Profile(&p);
  p.Shape_Type = 11;
  p.H = 200, p.B_FO = 200, p.T_W = 10, p.T_FO = 15;
  p.Material.Grade_Index = S235;
  Check_Profile(&p, nullptr, 0, "");
  ASSERT_NEAR(p.D_W, 185.0, 1e-9);
  int fo = 0, fu = -1, w = 0;
  EXPECT_EQ(Calc_Section_Class(&p, 1.0e5, 0, 0, 0, 1, 0, &fo, &fu, &w, 0, nullptr, nullptr, 0, nullptr), 4);
  EXPECT_EQ(fo, 1);
  EXPECT_EQ(fu, 0);
  EXPECT_EQ(w, 4);
}

class SectionClassPrint : public testing::Test {
protected:
  void SetUp() override { Restart_OLI_Writer(); }
  List_Capture list;
};

TEST_F(SectionClassPrint, ClassFourWebFailsTheClass3Utilisation)
{
  // IPE 600 S235 in compression: web 42.83/42 = 1.020 against class 3
  const Profile_Record p = Make_Rolled_I(4, 600, 220, 12, 19, 24, S235);
  double U = 0.0;
  EXPECT_EQ(Calc_Section_Class(&p, 1.0e6, 0, 0, 0, 1, 0, nullptr, nullptr, nullptr, 3, &U, list.file, 1, " des Trägers"), 4);
  EXPECT_NEAR(U, 514.0 / 12.0 / 42.0, 1e-9);
  End_OLI_Paragraph(list.file);
  const std::string b = list.Bytes();
  EXPECT_TRUE(Has(b, " \xCESc/t-Ausnutzung bzgl. Q-Klasse 3\n")) << b;
  EXPECT_TRUE(Has(b, " Flansch oben: Q-Klasse 1,  Ausnutzung U\xCE\\c/t\xCEr = 0.301\n")) << b;
  EXPECT_TRUE(Has(b, " Steg: Q-Klasse 4,  Ausnutzung U\xCE\\c/t\xCEr = 1.020\n")) << b;
  EXPECT_TRUE(Has(b, " Gesamt: Q-Klasse 4,  c/t-Ausnutzung U\xCE\\c/t\xCEr = 1.020  >  1  " + std::string(Get_OLI_Mark_Not_Ok()) +
                     "\xCEr\n")) << b;
}

// The c/t utilisation of the summary is judged as the same U_c/t in the section's stress proof and
// in the utilisation table: by the rule of the final result. The IPE 600 web above, U_c/t =
// (514/12)/42 = 1.020: with a lent tolerance of 2 % "ok  (2% Toleranz)", with 1 % "nicht ok !!";
// the class stays 4 either way (the classification itself has no tolerance).
TEST_F(SectionClassPrint, SummaryUtilisationFollowsTheLentTolerance)
{
  const Profile_Record p = Make_Rolled_I(4, 600, 220, 12, 19, 24, S235);
  const struct { double tolerance; std::string mark; } cases[] = {{2, Listed_Mark(true, true, "2")}, {1, Listed_Not_Ok}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.tolerance);
    const Utilisation_Tolerance_Scope run(k.tolerance);
    Restart_OLI_Writer();
    List_Capture out;
    double U = 0.0;
    EXPECT_EQ(Calc_Section_Class(&p, 1.0e6, 0, 0, 0, 1, 0, nullptr, nullptr, nullptr, 3, &U, out.file, 1, " des Trägers"), 4);
    End_OLI_Paragraph(out.file);
    EXPECT_TRUE(Every_Line_Says(out.Bytes(), "c/t-Ausnutzung U\xCE\\c/t\xCEr = 1.020", k.mark)) << out.Bytes();
  }
}

TEST_F(SectionClassPrint, LevelTwoHeaderWithEpsilon)
{
  const Profile_Record p = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, S355);
  Calc_Section_Class(&p, 0, 100.0e6, 0, 0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, list.file, 2, " des Trägers");
  End_OLI_Paragraph(list.file);
  const std::string b = list.Bytes();
  EXPECT_TRUE(Has(b, " Querschnittsklasse des Trägers (\xBE = 0.81): \n")) << b;
  EXPECT_TRUE(Has(b, " Der Beiwert \xBA wird elastisch ermittelt.\n")) << b;
  EXPECT_TRUE(Has(b, " Steg\n   Q-Klasse 1 für \xBA = 0.500,  c/t = 35.01 (beidseitig gestützt, Biegung) < 72.00")) << b;
}

TEST_F(SectionClassPrint, OnePartShapesPrintNoSummary)
{
  // tube 168.3 x 4 S355 (d/t = 42.1, class 2) and a flat bar 100 x 10 (h/t = 10, class 1)
  Profile_Record p = Make_Tube_Or_Flat(9, 168.3, 4, S355);
  EXPECT_EQ(Calc_Section_Class(&p, 1.0e5, 0, 0, 0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, list.file, 1, nullptr), 2);
  p = Make_Tube_Or_Flat(1, 100, 10, S235);
  EXPECT_EQ(Calc_Section_Class(&p, 1.0e5, 0, 0, 0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, list.file, 1, nullptr), 1);
  End_OLI_Paragraph(list.file);
  EXPECT_TRUE(Has(list.Bytes(), " Q-Klasse 2\n Q-Klasse 1\n")) << list.Bytes();
  EXPECT_FALSE(Has(list.Bytes(), "Gesamt"));
}

TEST_F(SectionClassPrint, BoxGirderOverhangOnlyWhenGiven)
{
  // welded box girder 400 x 300, webs 10, flanges 20 in S235 under compression, overhang 100:
  // the overhang is an outstand of 100/20 = 5 (class 1); without it no overhang line
  Profile_Record p;
  Init_Profile(&p);
  p.Shape_Type = 16;
  p.H = 400, p.B_FO = p.B_FU = 300, p.T_W = 10, p.T_FO = p.T_FU = 20, p.B_UO = 100.0;
  p.Material.Grade_Index = S235;
  Check_Profile(&p, nullptr, 0, "");
  int fo = 0;
  EXPECT_GE(Calc_Section_Class(&p, 1.0e5, 0, 0, 0, 1, 0, &fo, nullptr, nullptr, 0, nullptr, list.file, 1, nullptr), 1);
  End_OLI_Paragraph(list.file);
  EXPECT_TRUE(Has(list.Bytes(), " Überstand oben: Q-Klasse 1\n")) << list.Bytes();
  EXPECT_FALSE(Has(list.Bytes(), "Überstand unten"));
  List_Capture second;
  Restart_OLI_Writer();
  p.B_UO = 0.0;
  Check_Profile(&p, nullptr, 0, "");
  Calc_Section_Class(&p, 1.0e5, 0, 0, 0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, second.file, 1, nullptr);
  End_OLI_Paragraph(second.file);
  EXPECT_TRUE(Has(second.Bytes(), " Flansch oben: Q-Klasse")) << second.Bytes();
  EXPECT_FALSE(Has(second.Bytes(), "Überstand"));
}

TEST_F(SectionClassPrint, PlateBucklingAgainstTheProcedure)
{
  const Profile_Record p = Make_Rolled_I(5, 290, 300, 8.5, 14, 27, S355);  // class 3 in bending
  EXPECT_EQ(Check_Plate_Buckling_Class(&p, -1, 0, 100.0e6, 0, 1.0, list.file, 2), 0);
  EXPECT_EQ(list.Bytes(), "");
  EXPECT_EQ(Check_Plate_Buckling_Class(&p, 0, 0, 100.0e6, 0, 1.0, list.file, 1), 0);
  EXPECT_EQ(Check_Plate_Buckling_Class(&p, 1, 0, 100.0e6, 0, 1.0, list.file, 2), 1);
  End_OLI_Paragraph(list.file);
  const std::string b = list.Bytes();
  EXPECT_TRUE(Has(b, " Plattenbeulen: Q-Klasse des Profils 3 \xF3 3  " + std::string(Get_OLI_Mark_Ok()) + "\n")) << b;
  EXPECT_TRUE(Has(b, " Nachweisverfahren 'Elastisch-Plastisch' \x88 zul. Q-Klasse 2\n")) << b;
  EXPECT_TRUE(Has(b, " Plattenbeulen: Q-Klasse des Profils 3 " + std::string(Get_OLI_Colour_Red()) + "\xCEH>\xCEr" +
                     Get_OLI_Colour_Reset() + " 2  \x88  genauer Nachweis erforderlich " + Get_OLI_Mark_Red_Alert() + "\n"))
      << b;
}

TEST_F(SectionClassPrint, WebOfAnUnknownShapeIsNotProvenSafe)
{
  Profile_Record p = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, S235);
  p.Shape_Type = 0;
  EXPECT_EQ(Check_Web_Plate_Buckling_Class(&p, 0, 1.0e6, 0, 0, 1.0, list.file, 1), 1);
  End_OLI_Paragraph(list.file);
  EXPECT_TRUE(Has(list.Bytes(), " Plattenbeulen: Q-Klasse des Stegblechs -1 ")) << list.Bytes();
  EXPECT_FALSE(Has(list.Bytes(), Get_OLI_Mark_Ok()));
  // the web of IPE 600 in compression is class 4
  p = Make_Rolled_I(4, 600, 220, 12, 19, 24, S235);
  EXPECT_EQ(Check_Web_Plate_Buckling_Class(&p, 0, 1.0e6, 0, 0, 1.0, nullptr, 0), 1);
  EXPECT_EQ(Check_Web_Plate_Buckling_Class(&p, 0, 0, 100.0e6, 0, 1.0, nullptr, 0), 0);
}

TEST_F(SectionClassPrint, ShearBucklingLimit)
{
  NAD_EC3_Record* nad = Get_NAD_EC3();
  ASSERT_NE(nad, nullptr);
  const double saved = nad->ec3_8.eta;
  nad->ec3_8.eta = 1.2;
  // S355, eta 1.2: 72*0.81362/1.2 = 48.82
  const double limit = 72.0 * 0.8136163 / 1.2;
  EXPECT_EQ(Check_Web_Shear_Buckling(limit * 10.0 + 0.005, 10.0, 355, 0, nullptr, 0), 0);
  EXPECT_EQ(Check_Web_Shear_Buckling(limit * 10.0 + 0.02, 10.0, 355, 0, list.file, 2), 1);
  nad->ec3_8.eta = saved;
  // a web without thickness has an unbounded slenderness: the detailed proof is needed
  EXPECT_EQ(Check_Web_Shear_Buckling(488.2, 0.0, 355, 0, nullptr, 0), 1);
  End_OLI_Paragraph(list.file);
  // 48.819 above 48.817 prints alike with two decimals: the line takes three, the red ">" between
  EXPECT_TRUE(Has(list.Bytes(), " Schubbeulen: h\xCE\\p\xCEr/t\xCE\\p\xCEr = 48.819 " + std::string(Get_OLI_Colour_Red()) +
                                    "\xCEH>\xCEr" + Get_OLI_Colour_Reset()))
      << list.Bytes();
  EXPECT_TRUE(Has(list.Bytes(), "72" + std::string(OLI_Times_Sign) + "\xBE/\xC1 = 48.817,  h\xCE\\p\xCEr = 488.2 mm,  t\xCE\\p\xCEr = 10.0 mm  \x88  genauer Nachweis erforderlich")) << list.Bytes();
}

// A web within its limit reads as its figures do: S235, eta 1: 72 eps/eta = 72.00; h_p/t_p = 700/10
// = 70.00 lies below it, "<" (not the "<=" glyph).
TEST_F(SectionClassPrint, ShearBucklingWithinLimitSignOfFigures)
{
  NAD_EC3_Record* nad = Get_NAD_EC3();
  ASSERT_NE(nad, nullptr);
  const double saved = nad->ec3_8.eta;
  nad->ec3_8.eta = 1.0;
  EXPECT_EQ(Check_Web_Shear_Buckling(700.0, 10.0, 235, 0, list.file, 1), 0);
  End_OLI_Paragraph(list.file);
  EXPECT_TRUE(Has(list.Bytes(), "h\xCE\\p\xCEr/t\xCE\\p\xCEr = 70.00 < 72" + std::string(OLI_Times_Sign) + "\xBE/\xC1 = 72.00"))
      << list.Bytes();
  nad->ec3_8.eta = saved;
}

}  // namespace
