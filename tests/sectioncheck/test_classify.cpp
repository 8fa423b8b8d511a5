// c/t classification of single plate parts against EN 1993-1-1 Table 5.2 and the buckling
// factors of EN 1993-1-5 Table 4.2, worked by hand; epsilon and the printed class lines.
#include "sectioncheck/classify.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/oli_marks.h"
#include "test_class_support.h"

namespace {

// Limit factors (times epsilon) of classes 1, 2, 3 worked by hand from Table 5.2.
struct CT_Case {
  const char* name;
  int kind;
  double alpha;
  double f1, f2, f3;
};

const CT_Case Cases[] = {
    // internal parts
    {"internal, pure compression", CT_KIND_INTERNAL, 1000.0, 33.0, 38.0, 42.0},
    {"internal, pure bending psi=-1", CT_KIND_INTERNAL, 0.5, 72.0, 83.0, 124.0},
    // psi = 0.5, wholly compressed: alpha = 1 in 396/(13 alpha - 1); 42/(0.67 + 0.33*0.5) = 50.299
    {"internal, psi=0.5", CT_KIND_INTERNAL, 2.0, 33.0, 38.0, 42.0 / 0.835},
    // psi = -0.5, alpha = 2/3: 396/(13*2/3 - 1) = 51.652, 456/7.6667 = 59.478, 42/0.505 = 83.168
    {"internal, psi=-0.5", CT_KIND_INTERNAL, 2.0 / 3.0, 396.0 / (26.0 / 3.0 - 1.0), 456.0 / (26.0 / 3.0 - 1.0),
     42.0 / 0.505},
    // psi = -2, alpha = 1/3: 36*3, 41.5*3, 62*(1+2)*sqrt(2)
    {"internal, psi=-2", CT_KIND_INTERNAL, 1.0 / 3.0, 108.0, 124.5, 62.0 * 3.0 * std::sqrt(2.0)},
    // Table 5.2's own expressions on both sides of alpha = 1 and 0.5, with no band around them:
    // alpha = 0.995: psi = 1 - 1/0.995 = -0.005025, 42/(0.67 - 0.33*0.005025) = 62.84, 396/(13*0.995 - 1)
    // = 33.18, 456/11.935 = 38.21 (not the 33/38/42 of pure compression)
    {"internal, alpha=0.995", CT_KIND_INTERNAL, 0.995, 396.0 / 11.935, 456.0 / 11.935, 42.0 / (0.67 - 0.33 * 0.005 / 0.995)},
    // alpha = 1.005, wholly compressed: psi = 0.004975, 42/(0.67 + 0.001642) = 62.53; classes 1 and 2 at alpha 1
    {"internal, alpha=1.005", CT_KIND_INTERNAL, 1.005, 33.0, 38.0, 42.0 / (0.67 + 0.33 * 0.005 / 1.005)},
    // alpha = 0.505: psi = -0.980198, 42/(0.67 - 0.323465) = 121.20, 396/(6.565 - 1) = 71.16, 456/5.565 = 81.94
    // (below the 124/72/83 of pure bending)
    {"internal, alpha=0.505", CT_KIND_INTERNAL, 0.505, 396.0 / 5.565, 456.0 / 5.565, 42.0 / (0.67 - 0.33 * 0.495 / 0.505)},
    // alpha = 0.495: psi = -1.020202, 62*2.020202*sqrt(1.020202) = 126.51, 36/0.495 = 72.73, 41.5/0.495 = 83.84
    {"internal, alpha=0.495", CT_KIND_INTERNAL, 0.495, 36.0 / 0.495, 41.5 / 0.495,
     62.0 * (1.0 + 0.505 / 0.495) * std::sqrt(0.505 / 0.495)},
    // outstands, tip in compression
    {"outstand, pure compression", CT_KIND_OUTSTAND, 1000.0, 9.0, 10.0, 14.0},
    // psi = 0.5: k = 0.57 - 0.105 + 0.0175 = 0.4825
    {"outstand tip compressed, psi=0.5", CT_KIND_OUTSTAND, 2.0, 9.0, 10.0, 21.0 * std::sqrt(0.4825)},
    // psi = -0.25, alpha = 0.8: 9/0.8, 10/0.8, k = 0.57 + 0.0525 + 0.004375 = 0.626875
    {"outstand tip compressed, psi=-0.25", CT_KIND_OUTSTAND, 0.8, 11.25, 12.5, 21.0 * std::sqrt(0.626875)},
    // root compressed, tip in tension, psi = -1: 9/(0.5 sqrt 0.5), k = 23.8
    {"outstand tip in tension, psi=-1", CT_KIND_OUTSTAND, -0.5, 9.0 / (0.5 * std::sqrt(0.5)),
     10.0 / (0.5 * std::sqrt(0.5)), 21.0 * std::sqrt(23.8)},
    // tip in tension, alpha = 0.4 (psi = -1.5): Table 4.2 of EN 1993-1-5 ends at psi = -1 with
    // k = 23.8, which holds below it; 9/(0.4 sqrt 0.4) = 35.58
    {"outstand tip in tension, psi=-1.5", CT_KIND_OUTSTAND, -0.4, 9.0 / (0.4 * std::sqrt(0.4)),
     10.0 / (0.4 * std::sqrt(0.4)), 21.0 * std::sqrt(23.8)},
    // root more compressed, psi = 0.5: k = 0.578/(0.5 + 0.34) = 0.6881 (EN 1993-1-5 Table 4.2)
    {"outstand root compressed, psi=0.5", CT_KIND_OUTSTAND, -2.0, 9.0, 10.0, 21.0 * std::sqrt(0.578 / 0.84)},
    {"angle h/t", CT_KIND_ANGLE_LEG, 1000.0, 9.0, 10.0, 15.0},
    {"angle (b+h)/2t", CT_KIND_ANGLE_MEAN, 1000.0, 9.0, 10.0, 11.5},
};

struct Grade { double f_y, eps; };
// epsilon = sqrt(235/f_y): 1.0, 0.81362, 0.71475
const Grade Grades[] = {{235.0, 1.0}, {355.0, 0.813616}, {460.0, 0.714751}};

TEST(PlateCTClass, LimitsOfTable52ForS235S355S460)
{
  for (const CT_Case& c : Cases) {
    const double f[4] = {0.0, c.f1, c.f2, c.f3};
    for (const Grade& g : Grades) {
      for (int k = 1; k <= 3; ++k) {
        const double limit = f[k] * g.eps;
        SCOPED_TRACE(std::string(c.name) + " f_y " + std::to_string(g.f_y) + " class " + std::to_string(k));
        double U = -1.0;
        EXPECT_EQ(Calc_Plate_CT_Class(c.kind, k, &U, limit * 0.9999, g.f_y, 0.0, c.alpha, 0.0, 0.0, nullptr, 0, nullptr),
                  k);
        EXPECT_NEAR(U, 0.9999, 2e-4);
        // a utilisation within a millionth above 1 counts as 1 and holds the class; an excess
        // however little (1.0004) leaves it, as 1.002 does
        EXPECT_EQ(Calc_Plate_CT_Class(c.kind, k, &U, limit * (1 + 2e-7), g.f_y, 0.0, c.alpha, 0.0, 0.0, nullptr, 0, nullptr),
                  k);
        for (const double excess : {1.0004, 1.002}) {
          const int above = Calc_Plate_CT_Class(c.kind, 0, nullptr, limit * excess, g.f_y, 0.0, c.alpha, 0.0, 0.0,
                                                nullptr, 0, nullptr);
          EXPECT_EQ(above, f[k] * excess < (k < 3 ? f[k + 1] : 1e9) ? k + 1 : k + 2) << excess;
        }
      }
    }
  }
}

TEST(PlateCTClass, RoundTubeAgainstEpsilonSquared)
{
  // d/t limits 50, 70, 90 eps²; S355: eps² = 235/355 = 0.66197
  const double e2 = 235.0 / 355.0;
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_ROUND_TUBE, 0, nullptr, 50.0 * e2 - 0.01, 355, 0, 1000, 0, 0, nullptr, 0, nullptr), 1);
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_ROUND_TUBE, 0, nullptr, 70.0 * e2 - 0.01, 355, 0, 1000, 0, 0, nullptr, 0, nullptr), 2);
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_ROUND_TUBE, 0, nullptr, 90.0 * e2 - 0.01, 355, 0, 1000, 0, 0, nullptr, 0, nullptr), 3);
  // 59.58 a ten-millionth above the limit holds it; 59.58 + 0.01 (1.0002 times the limit) is an
  // excess however little and does not, nor does 59.58 + 0.1 (1.0017 times)
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_ROUND_TUBE, 0, nullptr, 90.0 * e2 * (1 + 1e-7), 355, 0, 1000, 0, 0, nullptr, 0, nullptr), 3);
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_ROUND_TUBE, 0, nullptr, 90.0 * e2 + 0.01, 355, 0, 1000, 0, 0, nullptr, 0, nullptr), 4);
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_ROUND_TUBE, 0, nullptr, 90.0 * e2 + 0.1, 355, 0, 1000, 0, 0, nullptr, 0, nullptr), 4);
}

TEST(PlateCTClass, LimitItselfStaysInTheLowerClass)
{
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_INTERNAL, 0, nullptr, 33.0, 235, 0, 1000, 0, 0, nullptr, 0, nullptr), 1);
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_OUTSTAND, 0, nullptr, 14.0, 235, 0, 1000, 0, 0, nullptr, 0, nullptr), 3);
  // alpha = 1.005 counts as pure compression
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_OUTSTAND, 0, nullptr, 9.5, 235, 0, 1.005, 0, 0, nullptr, 0, nullptr), 2);
}

TEST(PlateCTClass, NoClassWithoutDimensionsStrengthOrCompression)
{
  double U = 5.0;
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_INTERNAL, 3, &U, 0.0, 235, 0, 1000, 0, 0, nullptr, 0, nullptr), 0);
  EXPECT_EQ(U, 0.0);
  U = 5.0;
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_INTERNAL, 3, &U, 30.0, 0.0, 0, 1000, 0, 0, nullptr, 0, nullptr), 0);
  EXPECT_EQ(U, 0.0);
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_INTERNAL, 3, &U, 30.0, 235, 0, 0.005, 0, 0, nullptr, 0, nullptr), 0);
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_INTERNAL, 3, &U, 30.0, 235, 0, -0.5, 0, 0, nullptr, 0, nullptr), 0);
  EXPECT_EQ(Check_Plate_CT(CT_KIND_OUTSTAND, 100.0, 0.0, 235, 1000, 1.0, nullptr, 0), 0);
}

TEST(PlateCTClass, RaisedClass3LimitBySigmaCom)
{
  // S355, internal, pure compression, sigma_com = 100, gamma_M0 = 1: 42 sqrt(3.55) eps = 79.13*0.8136 = 64.38
  const double raised = 42.0 * std::sqrt(3.55) * 0.813616;
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_INTERNAL, 0, nullptr, raised - 0.05, 355, 0, 1000, 100, 1.0, nullptr, 0, nullptr), 3);
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_INTERNAL, 0, nullptr, raised + 0.1, 355, 0, 1000, 100, 1.0, nullptr, 0, nullptr), 4);
  // round tube: the factor 3.55 without the root, 90*3.55 eps²
  const double tube = 90.0 * 3.55 * 235.0 / 355.0;
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_ROUND_TUBE, 0, nullptr, tube - 0.05, 355, 0, 1000, 100, 1.0, nullptr, 0, nullptr), 3);
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_ROUND_TUBE, 0, nullptr, tube + 0.5, 355, 0, 1000, 100, 1.0, nullptr, 0, nullptr), 4);
  // the same plate through Check_Plate_CT: N = 100 N/mm² over c*t
  EXPECT_EQ(Check_Plate_CT(CT_KIND_INTERNAL, (raised - 0.05) * 10.0, 10.0, 355, 100.0 * (raised - 0.05) * 100.0, 1.0, nullptr, 0), 3);
}

// U within a millionth above 1 is 1; 1.0005 is kept as it is and fails.
TEST(PlateCTClass, UtilisationJustAboveOneIsOne)
{
  double U = 0.0;
  Calc_Plate_CT_Class(CT_KIND_INTERNAL, 2, &U, 38.0 * (1 + 5e-7), 235, 0, 1000, 0, 0, nullptr, 0, nullptr);
  EXPECT_EQ(U, 1.0);
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_INTERNAL, 2, &U, 38.0 * 1.0005, 235, 0, 1000, 0, 0, nullptr, 0, nullptr), 3);
  EXPECT_NEAR(U, 1.0005, 1e-12);
  Calc_Plate_CT_Class(CT_KIND_INTERNAL, 2, &U, 38.0 * 1.001, 235, 0, 1000, 0, 0, nullptr, 0, nullptr);
  EXPECT_NEAR(U, 1.001, 1e-9);
  // a reference class above 3 counts as 3
  Calc_Plate_CT_Class(CT_KIND_INTERNAL, 7, &U, 21.0, 235, 0, 1000, 0, 0, nullptr, 0, nullptr);
  EXPECT_NEAR(U, 0.5, 1e-12);
}

class ClassPrint : public testing::Test {
protected:
  void SetUp() override { Restart_OLI_Writer(); }
  List_Capture list;
};

TEST_F(ClassPrint, EpsilonTexts)
{
  EXPECT_NEAR(static_cast<double>(Calc_Epsilon_235(355, 0, list.file)), 0.8136, 1e-4);
  End_OLI_Paragraph(list.file);
  EXPECT_TRUE(Has(list.Bytes(), " \xBE = (235/355)\xCE/0.5\xCEr = 0.814"));
  List_Capture second;
  Calc_Epsilon_235(355, 200000, second.file);
  End_OLI_Paragraph(second.file);
  EXPECT_TRUE(Has(second.Bytes(), "\xBE = (235/355" + std::string(OLI_Times_Sign) + "200000/210000)\xCE/0.5\xCEr = 0.794"));
  List_Capture none;
  EXPECT_EQ(Calc_Epsilon_235(0, 0, none.file), 0.0L);
  EXPECT_EQ(none.Bytes(), "");
}

TEST_F(ClassPrint, ClassFourPlateShowsClass3LimitAndUtilisation)
{
  // web c/t = 45 in S235 pure compression: class 4, limit 42, U against class 3 = 45/42 = 1.071
  double U = 0.0;
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_INTERNAL, 3, &U, 45.0, 235, 0, 1000, 0, 0, list.file, 2, "Steg"), 4);
  End_OLI_Paragraph(list.file);
  const std::string T = OLI_Times_Sign;
  EXPECT_TRUE(Has(list.Bytes(), " Steg\n   Q-Klasse 4 für c/t = 45.00 (beidseitig gestützt) > 42.00" + T + "\xBE = 42.00\n"
                                "   Ausnutzung U\xCE\\c/t\xCEr = (c/t) / (max c/t) = 1.071,  max c/t = 42.00" + T + "\xBE = 42.00\n"))
      << list.Bytes();
}

TEST_F(ClassPrint, BendingTextWithPsiAndLevelOne)
{
  Calc_Plate_CT_Class(CT_KIND_OUTSTAND, 0, nullptr, 10.0, 235, 0, -0.6, 0, 0, list.file, 2, nullptr);
  Printf_OLI(list.file, "\n");
  Calc_Plate_CT_Class(CT_KIND_INTERNAL, 2, nullptr, 19.0, 235, 0, 1000, 0, 0, list.file, 1, "Steg");
  Printf_OLI(list.file, "\n");
  End_OLI_Paragraph(list.file);
  // psi = 1 - 1/0.6 = -0.667, k = 1.7 + 3.333 + 7.6 = 12.63; class 1 limit 9/(0.6 sqrt 0.6) = 19.36; too
  // long for the list's width, the line breaks before the limit
  EXPECT_TRUE(Has_Broken(list.Bytes(), "Q-Klasse 1 für \xBA = 0.600,  c/t = 10.00 (einseitig gestützt, Druck+Biegung (\xD2 = -0.67, k\xCE\\\xCC\xCEr = 12.63))",
                         "< 19.36"))
      << list.Bytes();
  EXPECT_TRUE(Has(list.Bytes(), " Steg: Q-Klasse 1,  Ausnutzung U\xCE\\c/t\xCEr = 0.500\n")) << list.Bytes();
}

TEST_F(ClassPrint, StiffenerVerdicts)
{
  // 100 x 10 outstand, S235: c/t 10 class 2, not endangered; 150 x 10: class 4 endangered
  EXPECT_EQ(Check_Stiffener_CT(100, 10, 235, 0, 0, 1.0, list.file, 1), 0);
  EXPECT_EQ(Check_Stiffener_CT(150, 10, 235, 0, 0, 1.0, list.file, 1), 1);
  EXPECT_EQ(Check_Stiffener_CT(150, 0, 235, 0, 0, 1.0, list.file, 1), 0);
  EXPECT_EQ(Check_Stiffener_CT(150, 10, 235, 0, 0, 1.0, list.file, 0), 1);
  End_OLI_Paragraph(list.file);
  const std::string b = list.Bytes();
  EXPECT_TRUE(Has(b, " Voraussetzung: Steifen nicht beulgefährdet:  Q-Klasse 2 \xF3 3  " + std::string(Get_OLI_Mark_Ok()) + "\n")) << b;
  EXPECT_TRUE(Has(b, " Voraussetzung: Steifen nicht beulgefährdet:  Q-Klasse 4 " + std::string(Get_OLI_Colour_Red()) +
                     "\xCEH>\xCEr" + Get_OLI_Colour_Reset() + " 3  " + Get_OLI_Mark_Not_Ok() + "\n")) << b;
  EXPECT_TRUE(Has(b, " Voraussetzung: Steifen nicht beulgefährdet:   \xF3 3  ")) << b;
  EXPECT_TRUE(Has(b, " Q-Klasse der Steifen 4 ")) << b;
}

TEST_F(ClassPrint, PureCompressionTwinOnTheLimit)
{
  // outstand 100 x 10 in S235: c/t = 10 equals the class-2 limit 10 eps and stays in class 2,
  // printed with the equality glyph; no alpha or stress-state text in the twin
  EXPECT_EQ(Check_Plate_CT(CT_KIND_OUTSTAND, 100.0, 10.0, 235, 1000.0, 1.0, list.file, 2), 2);
  End_OLI_Paragraph(list.file);
  const std::string T = OLI_Times_Sign;
  EXPECT_TRUE(Has(list.Bytes(), " Q-Klasse 2 für c/t = 10.00 (einseitig gestützt) \xF3 10.00" + T + "\xBE = 10.00\n"))
      << list.Bytes();
}

// Outstand in S235 pure compression (eps = 1, class-3 limit 14.00): c/t = 14.004 is 1.000286 times
// the limit, an excess however little: class 4, and the line shows it, 14.004 > 14.000, with
// U = 14.004/14.00 = 1.0003 beside the 1.001 it is judged by. c/t = 13.999 prints like the limit
// and holds class 3 with U = 1.000. Neither line reads "<" or ">" between two figures 14.00.
TEST_F(ClassPrint, LimitLineAgreesWithTheClassAndItsFigures)
{
  const std::string T = OLI_Times_Sign;
  const struct { double c_t; int cls; std::string line, U; } cases[] = {
      {14.004, 4, "Q-Klasse 4 für c/t = 14.004 (einseitig gestützt) > 14.00" + T + "\xBE = 14.000\n",
       "1.0003 (als kleinste Zahl über 1: 1.001)"},
      {13.999, 3, "Q-Klasse 3 für c/t = 14.00 (einseitig gestützt) \xF3 14.00" + T + "\xBE = 14.00\n", "1.000"}};
  for (const auto& c : cases) {
    List_Capture out;
    double U = 0.0;
    EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_OUTSTAND, 3, &U, c.c_t, 235, 0, 1000, 0, 0, out.file, 2, nullptr), c.cls);
    End_OLI_Paragraph(out.file);
    EXPECT_TRUE(Has(out.Bytes(), c.line)) << out.Bytes();
    EXPECT_TRUE(Has(out.Bytes(), "(c/t) / (max c/t) = " + c.U)) << out.Bytes();
  }
}

// Outstand in S235 pure compression (eps = 1, class-3 limit 14.00): c/t = 14.008 is 1.000571 times
// the limit, an excess that three decimals would print 1.001: class 3 is left for class 4, and the
// line reads 14.01 > 14.00, true of the figures (14.01/14.00 = 1.0007, figure 1.001).
TEST_F(ClassPrint, ClassLeftByAnExcessReadsAsItsFigures)
{
  const std::string T = OLI_Times_Sign;
  double U = 0.0;
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_OUTSTAND, 3, &U, 14.008, 235, 0, 1000, 0, 0, list.file, 2, nullptr), 4);
  EXPECT_NEAR(U, 14.008 / 14.0, 1e-12);
  End_OLI_Paragraph(list.file);
  EXPECT_TRUE(Has(list.Bytes(), "Q-Klasse 4 für c/t = 14.01 (einseitig gestützt) > 14.00" + T + "\xBE = 14.00\n")) << list.Bytes();
}

TEST_F(ClassPrint, RaisedClass3LimitIsShownAgainstClass3)
{
  // internal part c/t = 60 in S355 (eps 0.8136) under sigma_com = 100, gamma_M0 = 1: eps' = eps
  // (355/100)^0.5 = 0.81362 * 1.88414 = 1.53297, max c/t = 42 eps' = 64.38; r = 73.74 -> class 3,
  // U = 73.74/79.13 = 0.932; the class line and the limit of U name eps', and a line gives its terms
  double U = 0.0;
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_INTERNAL, 3, &U, 60.0, 355, 0, 1000, 100.0, 1.0, list.file, 2, nullptr), 3);
  EXPECT_NEAR(U, (60.0 / 0.8136163) / (42.0 * std::sqrt(3.55)), 1e-6);
  End_OLI_Paragraph(list.file);
  const std::string T = OLI_Times_Sign;
  const std::string b = list.Bytes();
  EXPECT_TRUE(Has(b, "Q-Klasse 3 für c/t = 60.00 (beidseitig gestützt) < 42.00" + T + "\xBE' = 42.00" + T + "1.53297 = 64.38\n"
                     "   \xBE' = \xBE" + T + "(f\xCE\\y,d\xCEr/\xCC\xCE\\com,Ed\xCEr)\xCE/0.5\xCEr = 0.813617" + T +
                     "(355.0/100.0)\xCE/0.5\xCEr = 1.53297  (EC 3-1-1, 5.5.2(9))\n"
                     "   Ausnutzung U\xCE\\c/t\xCEr = (c/t) / (max c/t) = 0.932,  max c/t = 42.00" + T + "\xBE' = 42.00" + T +
                     "1.53297 = 64.38\n"))
      << b;
}

TEST_F(ClassPrint, NothingAtLevelZero)
{
  Calc_Plate_CT_Class(CT_KIND_INTERNAL, 3, nullptr, 45.0, 235, 0, 1000, 0, 0, list.file, 0, "Steg");
  Check_Plate_CT(CT_KIND_INTERNAL, 450, 10, 235, 1000, 1.0, list.file, 0);
  EXPECT_EQ(list.Bytes(), "");
}

// Table 5.2 forms alpha of classes 1 and 2 from the plastic distribution and psi of class 3 from
// the elastic one; the larger compressed fraction of the two stands for classes 1 and 2.
struct Alpha_12_Case {
  const char* name;
  int kind;
  double alpha, alpha_pl;  // elastic and plastic, sign rule of the outstands
  double c_t;              // S235: epsilon = 1
  double f1, f2, f3;       // limit factors worked by hand
  int cls;
};

const Alpha_12_Case Alpha_12_Cases[] = {
    // IPE 600 web under N = 1283 kN: elastic alpha = 0.810 (psi = 1 - 1/0.81 = -0.2346), plastic
    // 0.5 + 1283e3/(2*514*12*235) = 0.9426: 396/(13*0.9426 - 1) = 35.19, 456/11.254 = 40.52 below
    // c/t = 514/12 = 42.83 (class 2 by the elastic alpha: 456/9.53 = 47.85); 42/(0.67 - 0.33*0.2346) = 70.87
    {"web, compression and bending", CT_KIND_INTERNAL, 0.810, 0.9426, 514.0 / 12.0, 396.0 / (13 * 0.9426 - 1),
     456.0 / (13 * 0.9426 - 1), 42.0 / (0.67 + 0.33 * (1 - 1 / 0.810)), 3},
    // pure bending of a doubly symmetric web: 0.5 both ways, the elastic value and its 72/83/124 stand
    {"web, pure bending", CT_KIND_INTERNAL, 0.5, 0.5, 60.0, 72.0, 83.0, 124.0, 1},
    // tension and bending with the elastic alpha the larger (0.376 against 0.276): 36/0.376 = 95.74,
    // 41.5/0.376 = 110.37; psi = 1 - 1/0.376 = -1.660: 62*2.660*sqrt(1.660) = 212.5 (1 - psi = 1/0.376)
    {"web, tension and bending", CT_KIND_INTERNAL, 0.376, 0.276, 100.0, 36.0 / 0.376, 41.5 / 0.376,
     62.0 / 0.376 * std::sqrt(1.0 / 0.376 - 1.0), 2},
    // a wholly compressed web with a gradient (alpha 2, psi 0.5) against a plastic 1: 33/38 both ways
    {"web, wholly compressed", CT_KIND_INTERNAL, 2.0, 1.0, 36.0, 33.0, 38.0, 42.0 / 0.835, 2},
    // outstand with its tip in tension, elastic 0.4, plastic 0.6: 9/(0.6 sqrt 0.6) = 19.36,
    // 10/(0.6 sqrt 0.6) = 21.52; class 3 from psi = 1 - 1/0.4 = -1.5 (held at -1: k = 1.7 + 5 + 17.1 = 23.8)
    {"outstand, tip in tension", CT_KIND_OUTSTAND, -0.4, -0.6, 20.0, 9.0 / (0.6 * std::sqrt(0.6)),
     10.0 / (0.6 * std::sqrt(0.6)), 21.0 * std::sqrt(23.8), 2},
    // a part the elastic stresses leave in tension that the plastic distribution compresses by 0.3:
    // class 1/2 by 36/0.3 = 120 and 41.5/0.3 = 138.3, class 3 by psi = 1 - 1/0.3 = -2.333 too
    {"web, compressed only plastically", CT_KIND_INTERNAL, 0.0, 0.3, 125.0, 120.0, 41.5 / 0.3,
     62.0 * (1.0 + 7.0 / 3.0) * std::sqrt(7.0 / 3.0), 2},
};

TEST(PlateCTClass, ClassOneAndTwoTakeTheLargerOfThePlasticAndTheElasticAlpha)
{
  for (const Alpha_12_Case& c : Alpha_12_Cases) {
    SCOPED_TRACE(c.name);
    for (int ref = 1; ref <= 3; ++ref) {
      double U = 0.0;
      EXPECT_EQ(Calc_Plate_CT_Class_Plastic(c.kind, ref, &U, c.c_t, 235, 0, c.alpha, c.alpha_pl, 0, 0, nullptr, 0,
                                            nullptr),
                c.cls);
      const double f = ref == 1 ? c.f1 : ref == 2 ? c.f2 : c.f3;
      EXPECT_NEAR(U, c.c_t / f, 1e-3) << ref;
    }
  }
  // without a plastic alpha the elastic one serves all classes, as before
  double U = 0.0;
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_INTERNAL, 2, &U, 514.0 / 12.0, 235, 0, 0.810, 0, 0, nullptr, 0, nullptr), 2);
  EXPECT_NEAR(U, (514.0 / 12.0) / (456.0 / (13 * 0.810 - 1)), 1e-9);
  EXPECT_NEAR(Get_Class_12_Alpha(0.810, 0.9426), 0.9426, 1e-12);
  EXPECT_EQ(Get_Class_12_Alpha(0.5, 0.5), 0.5);
  EXPECT_EQ(Get_Class_12_Alpha(CT_ALPHA_FULL, 0.9), CT_ALPHA_FULL);
  EXPECT_EQ(Get_Class_12_Alpha(-0.4, -0.6), -0.6);
}

TEST_F(ClassPrint, PlasticAlphaIsNamedInThePartLine)
{
  // the IPE 600 web above: class 3, shown against its class-3 limit 70.87 with the plastic alpha
  EXPECT_EQ(Calc_Plate_CT_Class_Plastic(CT_KIND_INTERNAL, 0, nullptr, 514.0 / 12.0, 235, 0, 0.810, 0.9426, 0, 0,
                                        list.file, 2, "Steg"),
            3);
  End_OLI_Paragraph(list.file);
  const std::string T = OLI_Times_Sign;
  EXPECT_TRUE(Has_Broken(list.Bytes(), "Steg\n   Q-Klasse 3 für \xBA = 0.943 (plastisch),  c/t = 42.83 (beidseitig gestützt, "
                                       "Druck+Biegung (\xD2 = -0.23))",
                         "< 70.87" + T + "\xBE = 70.87"))
      << list.Bytes();
}

// The stress state a part's class line prints is that of its end stresses, one a checker redoes:
// alpha, the compressed fraction of c, at most 1 (a wholly compressed part with a gradient has alpha
// = 1 with its psi between 0 and 1), psi = 1 - 1/alpha of the forces, and where the limit takes a
// bounded psi (-3 for the class-3 limit, -1 for an outstand's k_sigma with its tip in tension) that
// one beside it. By hand (S235, epsilon 1):
//   internal, alpha 2.159 (the HE 1000 AA splice under N = 3000 kN, M = 300 kNm: end stresses 138.34
//     and 74.27 N/mm², psi = 0.537): 42/(0.67 + 0.33*0.53682) = 49.58, c/t = 54.25 class 4;
//   internal, alpha 0.15: psi = -5.667 held at -3: 62*4*sqrt(3) = 429.54, class 1 by 36/0.15 = 240;
//   outstand with its tip compressed, alpha 0.2: psi = -4 held at -3, k = 0.57 + 0.63 + 0.63 = 1.83;
//     9/0.2 = 45 keeps c/t = 40 in class 1;
//   outstand with its tip in tension, alpha 0.4: psi = -1.5, k at -1 = 23.8, 9/(0.4 sqrt 0.4) = 35.58.
struct State_Text_Case {
  const char* name;
  int kind;
  double alpha, c_t;
  const char* line;
};

const State_Text_Case State_Text_Cases[] = {
    {"wholly compressed with a gradient", CT_KIND_INTERNAL, 1.0 / (1.0 - 0.53682), 54.25,
     "Q-Klasse 4 für \xBA = 1.000,  c/t = 54.25 (beidseitig gestützt, Druck+Biegung (\xD2 = 0.54)) > 49.58"},
    {"internal, psi below -3", CT_KIND_INTERNAL, 0.15, 100.0,
     "Q-Klasse 1 für \xBA = 0.150,  c/t = 100.00 (beidseitig gestützt, Druck+Biegung (\xD2 = -5.67, Grenze mit \xD2 = -3.00))"},
    {"outstand tip compressed, psi below -3", CT_KIND_OUTSTAND, 0.2, 40.0,
     "Q-Klasse 1 für \xBA = 0.200,  c/t = 40.00 (einseitig gestützt, Druck+Biegung (\xD2 = -4.00, k\xCE\\\xCC\xCEr = 1.83 mit "
     "\xD2 = -3.00))"},
    {"outstand tip in tension, psi below -1", CT_KIND_OUTSTAND, -0.4, 30.0,
     "Q-Klasse 1 für \xBA = 0.400,  c/t = 30.00 (einseitig gestützt, Druck+Biegung (\xD2 = -1.50, k\xCE\\\xCC\xCEr = 23.80 mit "
     "\xD2 = -1.00))"},
};

TEST_F(ClassPrint, StressStateIsThatOfTheEndStresses)
{
  for (const State_Text_Case& c : State_Text_Cases) {
    SCOPED_TRACE(c.name);
    List_Capture out;
    Calc_Plate_CT_Class(c.kind, 0, nullptr, c.c_t, 235, 0, c.alpha, 0, 0, out.file, 2, nullptr);
    End_OLI_Paragraph(out.file);
    // the line as printed, its parts joined again where the list's width broke it
    std::string b = out.Bytes();
    for (std::size_t at = b.find('\n'); at != std::string::npos; at = b.find('\n', at)) {
      const std::size_t next = b.find_first_not_of(' ', at + 1);
      if (next != std::string::npos && (b[next] == '<' || b[next] == '>' || b.compare(next, 3, "c/t") == 0))
        b.replace(at, next - at, b.compare(next, 3, "c/t") == 0 ? "  " : " ");
      else
        ++at;
    }
    EXPECT_TRUE(Has(b, c.line)) << out.Bytes();
  }
}

// EN 1993-1-1 5.5.2(9) raises the class-3 limit where the part's largest compression stays below
// f_y/gamma_M0: the class line names it epsilon' = epsilon (f_y,d / sigma_com,Ed)^0.5 and a line
// gives its terms, also without a reference class (as component 7 classes its beam). By hand: an
// internal part in pure compression, S235, sigma_com = 105.75 N/mm², gamma_M0 = 1: epsilon' =
// (235/105.75)^0.5 = 1.49071, max c/t = 42 epsilon' = 62.61; c/t = 60 is class 3.
TEST_F(ClassPrint, RaisedLimitNamesItsEpsilon)
{
  EXPECT_EQ(Calc_Plate_CT_Class(CT_KIND_INTERNAL, 0, nullptr, 60.0, 235, 0, 1000, 105.75, 1.0, list.file, 2, "Steg"), 3);
  End_OLI_Paragraph(list.file);
  const std::string T = OLI_Times_Sign;
  EXPECT_TRUE(Has(list.Bytes(), " Steg\n   Q-Klasse 3 für c/t = 60.00 (beidseitig gestützt) < 42.00" + T + "\xBE' = 42.00" + T +
                                    "1.4907 = 62.61\n   \xBE' = \xBE" + T + "(f\xCE\\y,d\xCEr/\xCC\xCE\\com,Ed\xCEr)\xCE/0.5\xCEr = 1.000" + T +
                                    "(235.0/105.75)\xCE/0.5\xCEr = 1.4907  (EC 3-1-1, 5.5.2(9))\n"))
      << list.Bytes();
  EXPECT_NEAR(std::sqrt(235 / 105.75), 1.49071, 5e-6);
  EXPECT_NEAR(42 * std::sqrt(235 / 105.75), 62.61, 0.005);
}

}  // namespace
