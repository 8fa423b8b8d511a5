// Cross-section class of rolled I-profiles (EN 1993-1-1 Table 5.2, worked by hand and as in the
// published section tables), the elastic compression ratios of their parts, and the plate and
// shear buckling checks.
#include "sectioncheck/section_class.h"
#include "sectioncheck/section_class_buckling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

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

// Class 1/2 limits from the plastic distribution (EN 1993-1-1 Table 5.2, sheet 1), worked by hand.
// IPE 400 S235 rolled (h 400, b 180, t_w 8.6, t_f 13.5, r 21): c = 400 - 27 - 42 = 331, c/t = 38.49;
// A = 2*180*13.5 + 373*8.6 + (4 - pi)*21² = 8446.4 mm², I_y = 23128 cm⁴ (with the fillets).
// Welded I S235 (h 600, t_w 12, top flange 300 x 20, bottom 200 x 12, neck welds a = 5, corner
// a*sqrt2 = 7.07): c = 600 - 32 - 14.14 = 553.86, c/t = 46.15; A = 6000 + 2400 + 568*12 = 15216 mm²,
// z_s = 233.81 mm below the top, I_y = 82897 cm⁴. A positive M_y compresses the lower (small) flange;
// the plastic neutral axis leaves A_c = (A + N/f_y)/2 compressed: the lower flange 2400 mm² and
// (A_c - 2400)/12 of web above it, the web's c running from 27.07 to 580.93 mm below the top.
struct Alpha_12_Profile_Case {
  const char* name;
  bool welded;
  double N, M_y;          // N, Nmm
  double alpha_12;        // alpha of the class 1/2 limits by hand
  bool plastic;           // from the plastic distribution
  int cls;                // class of the web by hand (no raise; the comment: by the elastic alpha alone)
};

const Alpha_12_Profile_Case Alpha_12_Profile_Cases[] = {
    // N = 694.71 kN > c t_w f_y = 669.0 kN: alpha = 1, 38 < 38.49 (elastic 0.884: 456/10.50 = 43.44)
    {"IPE 400, compression and bending", false, 694.71e3, 149.47e6, 1.0, true, 3 /* 2 */},
    // 0.5 both ways: 72/83
    {"IPE 400, pure bending", false, 0.0, 100.0e6, 0.5, false, 1},
    // N = -300 kN, M = 200 kNm: plastic 0.5 - 300e3/(2*331*8.6*235) = 0.2758; elastic: web ends
    // -35.52 -+ 200e6*165.5/I_y = -107.6 and 178.6 N/mm² (compression negative): 0.376, which stands
    {"IPE 400, tension and bending", false, -300.0e3, 200.0e6, 107.59 / (107.59 + 178.64), false, 1},
    // N = -300 kN, M = 100 kNm: elastic 0.2518 below the plastic 0.2758, which stands in tension too
    {"IPE 400, tension and small bending", false, -300.0e3, 100.0e6, 0.5 - 300.0e3 / (2 * 331 * 8.6 * 235), true, 1},
    // N = 300 kN, M = 200 kNm: A_c = (15216 + 1276.6)/2 = 8246.3, web above the flange 487.2 mm, axis
    // 100.81 mm below the top: alpha = (580.93 - 100.81)/553.86 = 0.8669 (elastic 0.774):
    // 456/(13*0.8669 - 1) = 44.40 < 46.15 (elastic 50.30)
    {"welded, compression and bending", true, 300.0e3, 200.0e6, (580.93 - 100.81) / 553.86, true, 3 /* 2 */},
    // pure bending of the monosymmetric section: the equal-area axis 154.0 mm below the top gives
    // alpha = (580.93 - 154.0)/553.86 = 0.7708 (elastic 0.627): 396/9.020 = 43.90 < 46.15 < 50.55
    {"welded, pure bending", true, 0.0, 200.0e6, (580.93 - 154.0) / 553.86, true, 2 /* 1 */},
    // N = -300 kN: A_c = 6969.7, axis 207.19 mm below the top: alpha = 0.6748 (elastic 0.479):
    // 396/7.772 = 50.95 above 46.15
    {"welded, tension and bending", true, -300.0e3, 200.0e6, (580.93 - 207.19) / 553.86, true, 1},
};

Profile_Record Make_Welded_Monosymmetric_I()
{
  Profile_Record p;
  Init_Profile(&p);
  p.Kind = 0;
  p.Shape_Type = 4;
  p.H = 600, p.T_W = 12, p.B_FO = 300, p.T_FO = 20, p.B_FU = 200, p.T_FU = 12;
  p.Rolled = 0;
  p.A_O = p.A_U = 5;
  p.Material.Grade_Index = S235;
  Check_Profile(&p, nullptr, 0, "");
  return p;
}

TEST(SectionClass, ClassOneAndTwoOfTheWebTakeThePlasticAlphaWhereItIsTheLarger)
{
  const Profile_Record ipe = Make_Rolled_I(4, 400, 180, 8.6, 13.5, 21, S235);
  const Profile_Record welded = Make_Welded_Monosymmetric_I();
  ASSERT_NEAR(ipe.D_W, 331.0, 1e-9);
  ASSERT_NEAR(welded.D_W, 553.86, 0.005);
  ASSERT_NEAR(welded.Z_S, 233.81, 0.005);
  for (const Alpha_12_Profile_Case& c : Alpha_12_Profile_Cases) {
    SCOPED_TRACE(c.name);
    const Profile_Record& p = c.welded ? welded : ipe;
    Restart_OLI_Writer();
    List_Capture list;
    int fo = 0, fu = 0, w = 0;
    double U = 0.0;
    Calc_Section_Class(&p, c.N, c.M_y, 0, 0, 1, 0, &fo, &fu, &w, 2, &U, list.file, 2, "");
    End_OLI_Paragraph(list.file);
    EXPECT_EQ(w, c.cls);
    // the web's line names the alpha of its class 1/2 limits and where it comes from
    char text[80];
    std::snprintf(text, sizeof text, "Steg\n   Q-Klasse %d für \xBA = %.3f%s,  c/t = ", c.cls, c.alpha_12,
                  c.plastic ? " (plastisch)" : "");
    EXPECT_TRUE(Has(list.Bytes(), text)) << list.Bytes();
    // U against class 2 is the largest of the web's, c/t over the class-2 limit of alpha_12 (epsilon
    // = 1), and the compressed lower flange's: IPE 400 64.7/13.5/10 = 0.479, welded (200 - 12 -
    // 14.14)/2/12/10 = 0.724
    const double a = c.alpha_12, f_2 = std::fabs(a - 0.5) < 0.01 ? 83.0 : a > 0.5 ? 456.0 / (13 * a - 1) : 41.5 / a;
    EXPECT_NEAR(U, std::max(p.D_W / p.T_W / f_2, c.welded ? 0.7244 : 0.4793), 0.002);
  }
}

// An IPE 600 in S355 under M_y = 544.83 kNm and a compression N rising from 0 to the squash load,
// classed as component 7 classes its beam (gamma_M0 = 1, the class-3 limit raised by EN 1993-1-1
// 5.5.2(9)): the class never falls as N rises. By hand (EN 10365: h 600, b 220, t_w 12, t_f 19, r 24):
//   A = 2*220*19 + 562*12 + (4 - pi)*24² = 15598.44 mm²; I_y = 2*(220*19³/12 + 4180*290.5²) + 562³
//     + 4*(2503.29 + 123.611*275.639²) = 920.8346e6 mm⁴ (each fillet 0.214602*24² = 123.611 mm², its
//     centroid 5.3608 mm off the flange, its own 24⁴*(1 - 5 pi/16) - 123.611*5.3608² = 2503.29 mm⁴);
//   the web c = 600 - 38 - 48 = 514 mm, c/t = 42.833, epsilon = (235/355)^0.5 = 0.81362; at the ends of
//     c (z = ±257 mm) M gives 544.83e6*257/920.8346e6 = 152.059 N/mm²;
//   classes 1 and 2 by the plastic alpha = 0.5 + N/(2*514*12*355) (the larger: at N_1 the elastic
//     one is 0.6436, at N_2 0.7245): 396*0.81362/(13 alpha - 1) = 42.833 at alpha = 0.655538,
//     N_1 = 681.14 kN; 456*0.81362/(13 alpha - 1) = 42.833 at alpha = 0.743207, N_2 = 1065.07 kN;
//   class 3 by 42 epsilon'/(0.67 + 0.33 psi), psi = (N/A - 152.059)/(N/A + 152.059), epsilon' =
//     epsilon (355/sigma_com)^0.5 while sigma_com = N/A + 152.059 < 355: no longer met from N_3 =
//     5369.69 kN (psi = 0.3872, sigma_com = 496.30, 42/0.79778 = 52.646 = 42.833/0.81362); the squash
//     load A f_y = 5537.45 kN. Around N = 2325.73 kN, psi = -0.0098 gives 42/0.66676 = 62.99 (a band
//     of pure compression about alpha = 1 gave 42 and class 4 there).
TEST(SectionClass, ClassNeverFallsAsCompressionRises)
{
  const Profile_Record p = Make_Rolled_I(4, 600, 220, 12, 19, 24, S355);
  EXPECT_NEAR(p.A, 15598.44, 0.01);
  EXPECT_NEAR(p.I_Y, 920.8346e6, 0.0005e6);
  const double M = 544.83e6;
  const auto cls = [&](double N) {
    return Calc_Section_Class(&p, N, M, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr);
  };
  int last = 0;
  for (double N = 0; N <= 5537.45e3; N += 2e3) {
    const int c = cls(N);
    EXPECT_GE(c, last) << "N = " << N * 1e-3 << " kN";
    last = std::max(last, c);
  }
  const struct { double N; int below, above; } bounds[] = {{681.14e3, 1, 2}, {1065.07e3, 2, 3}, {5369.69e3, 3, 4}};
  for (const auto& b : bounds) {
    EXPECT_EQ(cls(b.N - 1e3), b.below) << b.N;
    EXPECT_EQ(cls(b.N + 1e3), b.above) << b.N;
  }
  EXPECT_EQ(cls(2325.73e3), 3);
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

TEST_F(SectionClassPrint, PlasticAlphaLineGivesItsTerms)
{
  const Profile_Record p = Make_Rolled_I(4, 400, 180, 8.6, 13.5, 21, S235);
  Calc_Section_Class(&p, 694.71e3, 149.47e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, list.file, 2,
                     " des Trägers");
  End_OLI_Paragraph(list.file);
  const std::string T = OLI_Times_Sign;
  const std::string b = list.Bytes();
  // 0.5 + 694710/(2*331*8.6*235) = 0.5 + 0.5193 = 1.019, held at 1; too long for the list's width, the
  // line breaks before the arrow, which stands under the formula
  EXPECT_TRUE(Has_Broken(b, " Beiwert \xBA für Q-Klasse 1, 2 plastisch: \xBA = 0.5 + N/(2" + T + "c" + T +
                                "t\xCE\\w\xCEr" + T + "f\xCE\\y\xCEr) = 0.5 + 694.71" + T + "10\xCE/3\xCEr/(2" + T + "331.0" + T +
                                "8.6" + T + "235) = 1.019 > 1",
                         "\x88  \xBA = 1.000\n"))
      << b;
  EXPECT_TRUE(Has(b, " Steg\n   Q-Klasse 3 für \xBA = 1.000 (plastisch),  c/t = 38.49")) << b;
  // the welded section's axis: A_c = (152.16 + 12.77)/2 = 82.46 cm², 100.81 - 233.81 = -133.0 mm from the centroid
  Restart_OLI_Writer();
  List_Capture welded_list;
  const Profile_Record q = Make_Welded_Monosymmetric_I();
  Calc_Section_Class(&q, 300.0e3, 200.0e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, welded_list.file, 2, "");
  End_OLI_Paragraph(welded_list.file);
  EXPECT_TRUE(Has_Broken(welded_list.Bytes(), " Beiwert \xBA für Q-Klasse 1, 2 plastisch: plastische "
                                              "Nulllinie mit A\xCE\\c\xCEr = (A + N/f\xCE\\y\xCEr)/2 = (152.16 + 12.77)/2 = "
                                              "82.46 cm²",
                         "bei z = -133.0 mm\n"))
      << welded_list.Bytes();
  // pure bending of the rolled section keeps the elastic line
  Restart_OLI_Writer();
  List_Capture bending;
  Calc_Section_Class(&p, 0, 100.0e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, bending.file, 2, "");
  End_OLI_Paragraph(bending.file);
  EXPECT_TRUE(Has(bending.Bytes(), " Der Beiwert \xBA wird elastisch ermittelt.\n")) << bending.Bytes();
  // tension with a large moment: the elastic alpha 0.376 stands, the plastic 0.276 beside it
  Restart_OLI_Writer();
  List_Capture tension;
  Calc_Section_Class(&p, -300.0e3, 200.0e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, tension.file, 2, "");
  End_OLI_Paragraph(tension.file);
  EXPECT_TRUE(Has(tension.Bytes(), " Beiwert \xBA elastisch (plastisch kleiner: \xBA = 0.5 + N/(2" + T + "c" + T +
                                       "t\xCE\\w\xCEr" + T + "f\xCE\\y\xCEr) = 0.5 - 300.00" + T + "10\xCE/3\xCEr/(2" + T + "331.0" + T +
                                       "8.6" + T + "235) = 0.276)\n"))
      << tension.Bytes();
}

}  // namespace
