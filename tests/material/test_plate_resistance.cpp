// Tests of the plate resistances against hand calculations to EN 1993-1-1 6.2:
// V_pl,Rd = A_v f_y / (sqrt 3 gamma_M0), V_u,Rd = A_v,net f_u / (sqrt 3 gamma_M2),
// N_pl,Rd = A f_y / gamma_M0 (6.6), N_u,Rd = 0.9 A_net f_u / gamma_M2 (6.7), T_Rd = W_t tau_Rd.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "material/plate_resistance.h"
#include "support/oli_capture.h"

namespace {

const double SQRT3 = std::sqrt(3.0);

// A partial factor of 0 switches off the formula that divides by it, and a net height of 0
// switches off the net section. Lengths are in mm and the expected resistance is in N.
struct Shear_Case {
  double gamma_M0, gamma_M2, h_net;
  double v_rd;
};

class Plate_Shear : public testing::TestWithParam<Shear_Case> {};

// Plate 10 x 200 mm, S235 (f_y 235, f_u 360).
TEST_P(Plate_Shear, SmallerOfGrossAndNetSection) {
  const Shear_Case& c = GetParam();
  // Without a list file nothing is printed and the return value alone is tested.
  EXPECT_NEAR(Print_Plate_Shear_Resistance(235, 360, 10, 200, c.h_net, c.gamma_M0, c.gamma_M2, nullptr, 2, "b"),
              c.v_rd, 1e-6);
}

// The net formula gives 266.04 kN against 271.35 kN gross, so it governs the first case. With the
// full height of 200 mm it would give 332.55 kN, and the gross section governs. The next two cases
// switch off one factor each and leave the other formula alone. With both at 0 the result is 0 and
// not a division by zero. The last has no net height, which leaves 271.35 / 1.1 = 246.69 kN.
INSTANTIATE_TEST_SUITE_P(
    Plate_Resistance, Plate_Shear,
    testing::Values(Shear_Case{1.0, 1.25, 160, 10 * 160 * 360 / (1.25 * SQRT3)},   // 266.04 kN
                    Shear_Case{1.0, 1.25, 200, 235 * 2000 / SQRT3},                 // gross governs
                    Shear_Case{1.0, 0.0, 160, 235 * 2000 / SQRT3},                  // 271.35 kN
                    Shear_Case{0.0, 1.25, 160, 10 * 160 * 360 / (1.25 * SQRT3)},
                    Shear_Case{0.0, 0.0, 160, 0.0},
                    Shear_Case{1.1, 1.25, 0, 235 * 2000 / (1.1 * SQRT3)}));

TEST(Plate_Resistance, ShearPrintsBothFormulasAndTheMinimum) {
  List_Capture list;
  // Detail level 2 adds to each formula the part that begins with "mit", where the area and the
  // height are given.
  Print_Plate_Shear_Resistance(235, 360, 10, 200, 160, 1.0, 1.25, list.file, 2, "b");
  const std::string text = list.Text();
  EXPECT_NE(text.find("V\xCE\\pl,Rd\xCEr = (A\xCE\\v\xCEr"), std::string::npos);
  EXPECT_NE(text.find(" = 271.35 kN  mit A\xCE\\v\xCEr = b"), std::string::npos);
  // Areas are printed in cm² though the input is in mm: 10 × 200 = 2000 mm² gives 20.00, and the
  // net 10 × 160 = 1600 mm² gives 16.00.
  EXPECT_NE(text.find("t = 20.00 cm\xFD,  b = 200.0 mm\n"), std::string::npos);
  EXPECT_NE(text.find(" = 266.04 kN  mit A\xCE\\v,net\xCEr = b\xCE\\net\xCEr"), std::string::npos);
  EXPECT_NE(text.find("t = 16.00 cm\xFD,  b\xCE\\net\xCEr = 160.0 mm\n"), std::string::npos);
  EXPECT_NE(text.find("Schubtragf\x84higkeit V\xCE\\Rd\xCEr = min(V\xCE\\pl,Rd\xCEr, V\xCE\\u,Rd\xCEr) = 266.04 kN\n"),
            std::string::npos);
}

TEST(Plate_Resistance, ShearWithoutGammaM2PrintsOnlyTheGrossFormula) {
  List_Capture list;
  // The tensile strength, the net height and gamma_M2 are all 0, so only the gross formula is
  // left. Its line then carries the final symbol V_Rd directly, and no line with a minimum
  // follows.
  Print_Plate_Shear_Resistance(235, 0, 10, 200, 0, 1.0, 0, list.file, 1, "xy");
  const std::string text = list.Text();
  EXPECT_NE(text.find("Schubtragf\x84higkeit V\xCE\\Rd\xCEr = (A\xCE\\v\xCEr"), std::string::npos);
  EXPECT_NE(text.find(" = 271.35 kN\n"), std::string::npos);
  EXPECT_EQ(text.find("net"), std::string::npos);
  EXPECT_EQ(text.find("mit"), std::string::npos);   // detail level 1
}

// A net width of 0 means that no net section is checked, not that the resistance is 0. As in the
// shear cases, a factor of 0 drops its formula; forces are in N.
struct Tension_Case {
  double b_net, gamma_M0, gamma_M2;
  double n_rd;
};

class Plate_Tension : public testing::TestWithParam<Tension_Case> {};

// Plate 10 x 200 mm, S235; one hole of 22 mm leaves b_net = 178 mm.
TEST_P(Plate_Tension, SmallerOfGrossYieldAndNetFracture) {
  const Tension_Case& c = GetParam();
  EXPECT_NEAR(Print_Plate_Tension_Resistance(235, 360, 10, 200, c.b_net, c.gamma_M0, c.gamma_M2, nullptr, 2),
              c.n_rd, 1e-6);
}

// With the hole, net fracture at 461.38 kN lies below gross yielding at 470 kN and governs.
// Without a hole the 0.9 rule gives 518.4 kN, so yielding governs. The third and fourth cases drop
// the net check, once by its factor and once by its width. The last two drop the gross check, and
// then both, which gives 0.
INSTANTIATE_TEST_SUITE_P(Plate_Resistance, Plate_Tension,
                         testing::Values(Tension_Case{178, 1.0, 1.25, 0.9 * 1780 * 360 / 1.25},   // 461.38 kN
                                         Tension_Case{200, 1.0, 1.25, 470000},   // 0.9*2000*360/1.25 = 518.4 kN
                                         Tension_Case{178, 1.0, 0.0, 470000},
                                         Tension_Case{0, 1.0, 1.25, 470000},
                                         Tension_Case{178, 0.0, 1.25, 0.9 * 1780 * 360 / 1.25},
                                         Tension_Case{178, 0.0, 0.0, 0}));

TEST(Plate_Resistance, TensionPrintsByMode) {
  List_Capture both;
  // Both formulas apply, so each gets its own line with its own name, and the smaller value
  // follows in a closing line.
  Print_Plate_Tension_Resistance(235, 360, 10, 200, 178, 1.0, 1.25, both.file, 2);
  const std::string text = both.Text();
  EXPECT_NE(text.find("plastische Zugbeanspruchbarkeit N\xCE\\pl,Rd\xCEr = (A"), std::string::npos);
  EXPECT_NE(text.find(" = 470.00 kN  mit A = b"), std::string::npos);
  EXPECT_NE(text.find("Zugbeanspruchbarkeit des Nettoquerschnitts N\xCE\\u,Rd\xCEr = (0.9"), std::string::npos);
  EXPECT_NE(text.find(" = 461.38 kN  mit A\xCE\\net\xCEr = b\xCE\\net\xCEr"), std::string::npos);
  // The net area is 10 × 178 = 1780 mm², printed as 17.80 cm².
  EXPECT_NE(text.find("t = 17.80 cm\xFD\n"), std::string::npos);
  EXPECT_NE(text.find("Zugtragf\x84higkeit N\xCE\\t,Rd\xCEr = min(N\xCE\\pl,Rd\xCEr, N\xCE\\u,Rd\xCEr) = 461.38 kN\n"),
            std::string::npos);

  List_Capture gross;
  // With a net width of 0 the gross formula is the whole result, so its line names N_t,Rd and
  // N_pl,Rd together and no minimum is formed.
  Print_Plate_Tension_Resistance(235, 360, 10, 200, 0, 1.0, 1.25, gross.file, 2);
  const std::string g = gross.Text();
  EXPECT_NE(g.find("Zugtragf\x84higkeit N\xCE\\t,Rd\xCEr = N\xCE\\pl,Rd\xCEr = (A"), std::string::npos);
  EXPECT_NE(g.find(" = 470.00 kN  mit A = b"), std::string::npos);
  EXPECT_NE(g.find("t = 20.00 cm\xFD,  b = 200.0 mm\n"), std::string::npos);

  List_Capture net;
  Print_Plate_Tension_Resistance(235, 360, 10, 200, 178, 0.0, 1.25, net.file, 2);
  EXPECT_NE(net.Text().find("\xC0\xCE\\Mu\xCEr = 1.25\n"), std::string::npos);

  List_Capture brief;
  // Detail level 0 prints just the governing value. Both formulas are still evaluated: 461.38 kN
  // is the net result, though neither formula nor the minimum appears.
  Print_Plate_Tension_Resistance(235, 360, 10, 200, 178, 1.0, 1.25, brief.file, 0);
  const std::string b = brief.Text();
  EXPECT_NE(b.find("Zugtragf\x84higkeit N\xCE\\t,Rd\xCEr = 461.38 kN\n"), std::string::npos);
  EXPECT_EQ(b.find("min("), std::string::npos);
}

TEST(Plate_Resistance, TorsionOfAPlateStripIsWtTimesTauRd) {
  // W_t = t h^2 / 6 = 10 * 200^2 / 6 = 66666.7 mm³, tau_Rd = 235 / sqrt 3 = 135.68 N/mm².
  const double expected = 10 * 200.0 * 200.0 / 6 * 235 / SQRT3;   // 9.05 kNm
  List_Capture list;
  EXPECT_NEAR(Print_Plate_Torsion_Resistance(235, 10, 200, 1.0, list.file, 2, nullptr), expected, 1e-6);
  const std::string text = list.Text();
  EXPECT_NE(text.find("Schubtragf\x84higkeit infolge Torsion M\xCE\\Rd\xCEr"), std::string::npos);
  EXPECT_NE(text.find(" = 9.05 kNm  mit W\xCE\\t\xCEr = t"), std::string::npos);
  EXPECT_NE(text.find("h\xFD/6 = 66.67 cm\xFA,  h = 200.0 mm\n"), std::string::npos);
  // A gamma_M0 of 0 gives exactly 0 instead of an infinite moment, as in the shear and tension
  // functions when no formula is left.
  EXPECT_DOUBLE_EQ(Print_Plate_Torsion_Resistance(235, 10, 200, 0.0, nullptr, 0, "b"), 0);
}

TEST(Plate_Resistance, DesignStrengths) {
  // The expected 135.68 is rounded to two decimals, hence the wide tolerance of 0.005. The next
  // line calculates its expected value, about 186.33, and can demand 1e-9.
  EXPECT_NEAR(Calc_Shear_Design_Strength(235, 1.0), 135.68, 0.005);
  EXPECT_NEAR(Calc_Shear_Design_Strength(355, 1.1), 355 / (1.1 * SQRT3), 1e-9);
  // The plain design strength has no factor of sqrt 3: 360 / 1.25 = 288.
  EXPECT_DOUBLE_EQ(Calc_Design_Strength(360, 1.25), 288);
}

TEST(Plate_Resistance, ShearWithoutGammaM0PrintsOnlyTheNetFormula) {
  // V_u,Rd = 10 * 160 * 360 / (sqrt 3 * 1.25) = 266.04 kN
  List_Capture list;
  // Mirrors the case without gamma_M2: now the net formula is the only one and takes over the
  // final symbol V_Rd. The gross symbol and the minimum must both be absent, since there is
  // nothing to compare with.
  Print_Plate_Shear_Resistance(235, 360, 10, 200, 160, 0.0, 1.25, list.file, 2, "b");
  const std::string text = list.Text();
  EXPECT_NE(text.find("Schubtragf\x84higkeit V\xCE\\Rd\xCEr = (A\xCE\\v,net\xCEr"), std::string::npos) << text;
  EXPECT_NE(text.find(" = 266.04 kN  mit A\xCE\\v,net\xCEr = b\xCE\\net\xCEr"), std::string::npos);
  EXPECT_NE(text.find("t = 16.00 cm\xFD,  b\xCE\\net\xCEr = 160.0 mm\n"), std::string::npos);
  EXPECT_EQ(text.find("pl,Rd"), std::string::npos);
  EXPECT_EQ(text.find("min("), std::string::npos);
}

TEST(Plate_Resistance, TensionModeOneGivesTheBareFormulas) {
  // N_pl,Rd = 10 * 200 * 235 / 1.0 = 470.00 kN, N_u,Rd = 0.9 * 1780 * 360 / 1.25 = 461.38 kN
  List_Capture list;
  // Level 1 lies between the other two: the formulas and the line with the minimum stay, unlike at
  // level 0, but the German names in front and the explanations after "mit" go.
  Print_Plate_Tension_Resistance(235, 360, 10, 200, 178, 1.0, 1.25, list.file, 1);
  const std::string text = list.Text();
  EXPECT_NE(text.find("N\xCE\\pl,Rd\xCEr = (A"), std::string::npos) << text;
  // The line break directly after kN is part of the search, so an explanation added behind the
  // value would fail here.
  EXPECT_NE(text.find(") / \xC0\xCE\\M0\xCEr = 470.00 kN\n"), std::string::npos);
  EXPECT_NE(text.find(") / \xC0\xCE\\M2\xCEr = 461.38 kN\n"), std::string::npos);
  EXPECT_NE(text.find("= min(N\xCE\\pl,Rd\xCEr, N\xCE\\u,Rd\xCEr) = 461.38 kN\n"), std::string::npos);
  EXPECT_EQ(text.find("plastische"), std::string::npos);
  EXPECT_EQ(text.find("Nettoquerschnitts"), std::string::npos);
  EXPECT_EQ(text.find("mit"), std::string::npos);
}

}  // namespace
