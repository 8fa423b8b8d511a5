// Exact plastic interaction of rolled I sections with their root fillets: closed forms of
// EN 1993-1-1 (W_pl, the straight-web range, A_v of 6.2.6(3)a) and an independent strip
// integration of the real outline, also with a shear-reduced strength of the shear area, and the
// rule (von Mises or 6.2.8(3)) that gives that strength.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "thinwall/profile_plastic.h"
#include "support/rolled_i_strips.h"

namespace {

struct I_Case {
  const char* Name;
  Rolled_I_Dims d;  // mm, EN 10365
};

const I_Case Sections[] = {
    {"IPE300", {300, 150, 7.1, 10.7, 15}}, {"HEA300", {290, 300, 8.5, 14, 27}},
    {"HEB500", {500, 300, 14.5, 28, 27}},  {"HEM300", {340, 310, 21, 39, 27}},
    {"HEA1000", {990, 300, 16.5, 31, 30}},
};

// A = 2 b t_f + h_w t_w + (4 - π) r²; W_pl with the fillet spandrels (area (1 - π/4) r², centroid
// r (10 - 3π)/(12 - 3π) from the flange face).
double Area(const Rolled_I_Dims& d) { return 2 * d.b * d.t_f + (d.h - 2 * d.t_f) * d.t_w + (4 - M_PI) * d.r * d.r; }
double W_pl(const Rolled_I_Dims& d) {
  double a_f = (1 - M_PI / 4) * d.r * d.r, c = d.r * (10 - 3 * M_PI) / (12 - 3 * M_PI);
  return d.t_w * d.h * d.h / 4 + (d.b - d.t_w) * d.t_f * (d.h - d.t_f) + 4 * a_f * (d.h / 2 - d.t_f - c);
}

Rolled_I_Strips Strips(const Rolled_I_Dims& d, double k) { return Rolled_I_Strips{d.h, d.b, d.t_w, d.t_f, d.r, k}; }

TEST(Profile_Plastic, Closed_Forms_Of_The_Section) {
  const double f_y = 235;
  for (const I_Case& c : Sections) {
    const Rolled_I_Dims& d = c.d;
    const double A = Area(d), A_v = A - 2 * d.b * d.t_f + (d.t_w + 2 * d.r) * d.t_f;
    EXPECT_NEAR(Calc_Rolled_I_Plastic_Force(d, f_y, 1), A * f_y, 1e-9 * A * f_y) << c.Name;
    EXPECT_NEAR(Calc_Rolled_I_Plastic_Force(d, f_y, 0.4), (A - 0.6 * A_v) * f_y, 1e-9 * A * f_y) << c.Name;
    EXPECT_NEAR(Calc_Rolled_I_Plastic_Moment(d, f_y, 1, 0), W_pl(d) * f_y, 1e-9 * W_pl(d) * f_y) << c.Name;
    // Neutral axis band inside the straight web: M = W_pl f_y - N²/(4 t_w f_y).
    const double N = 0.9 * (d.h - 2 * d.t_f - 2 * d.r) * d.t_w * f_y;
    EXPECT_NEAR(Calc_Rolled_I_Plastic_Moment(d, f_y, 1, -N), W_pl(d) * f_y - N * N / (4 * d.t_w * f_y),
                1e-9 * W_pl(d) * f_y)
        << c.Name;
    // Beyond N_pl no moment is left.
    EXPECT_EQ(Calc_Rolled_I_Plastic_Moment(d, f_y, 1, 1.0001 * A * f_y), -1.0) << c.Name;
    EXPECT_NEAR(Calc_Rolled_I_Plastic_Moment(d, f_y, 1, A * f_y), 0.0, 1e-6 * W_pl(d) * f_y) << c.Name;
  }
}

// Neutral axis inside a flange, by hand: the band from the outer face down to depth a carries
// the force beyond the axis, b·a in the outer half of the flange, then (b - w_v + k·w_v) per unit
// depth in the inner half (w_v = t_w + 2r at k·f_y); the moment is twice the band's first moment
// about mid-height.
TEST(Profile_Plastic, Neutral_Axis_In_A_Flange_By_Hand) {
  const double f_y = 235;
  for (const I_Case& c : Sections)
    for (double k : {1.0, 0.6}) {
      const Rolled_I_Dims& d = c.d;
      const double w_v = d.t_w + 2 * d.r, w_inner = d.b - w_v + k * w_v;
      const double N_pl = Calc_Rolled_I_Plastic_Force(d, f_y, k), F_half = N_pl / (2 * f_y);
      struct Depth {
        double a, F, S;  // depth, band force and first moment about mid-height (f_y = 1)
      };
      const double a1 = d.t_f / 4, a2 = 3 * d.t_f / 4;
      const Depth depths[] = {
          {a1, d.b * a1, d.b * a1 * (d.h / 2 - a1 / 2)},
          {a2, d.b * d.t_f / 2 + w_inner * d.t_f / 4,
           d.b * d.t_f / 2 * (d.h / 2 - d.t_f / 4) + w_inner * d.t_f / 4 * (d.h / 2 - 5 * d.t_f / 8)},
      };
      for (const Depth& x : depths) {
        const double N = 2 * f_y * (F_half - x.F);
        const double M = 2 * f_y * x.S;
        EXPECT_NEAR(Calc_Rolled_I_Plastic_Moment(d, f_y, k, N), M, 1e-10 * M) << c.Name << ", k = " << k << ", a = " << x.a;
        EXPECT_NEAR(Calc_Rolled_I_Plastic_Moment(d, f_y, k, -N), M, 1e-10 * M) << c.Name << ", k = " << k << ", a = " << x.a;
      }
    }
}

// Neutral axis anywhere (web, fillets, flanges) and a reduced shear area: the strip integration.
TEST(Profile_Plastic, Interaction_Agrees_With_A_Strip_Integration) {
  for (const I_Case& c : Sections)
    for (double k : {1.0, 0.6}) {
      Rolled_I_Strips s = Strips(c.d, k);
      const double N_pl = s.N_pl(), M_pl = s.M_N(0);
      for (double n : {0.05, 0.2, 0.35, 0.5, 0.65, 0.8, 0.95}) {
        EXPECT_NEAR(Calc_Rolled_I_Plastic_Moment(c.d, 1, k, n * N_pl), s.M_N(n * N_pl), 2e-5 * M_pl)
            << c.Name << ", k = " << k << ", n = " << n;
      }
    }
}

TEST(Profile_Plastic, Shear_Area_Strength_Factor) {
  // von Mises √(1 - u²) up to u = 0.8357; above it 1 - ρ, ρ = (2u - 1)² (EN 1993-1-1 6.2.8(3)).
  EXPECT_DOUBLE_EQ(Calc_Shear_Area_Strength_Factor(0), 1.0);
  EXPECT_NEAR(Calc_Shear_Area_Strength_Factor(0.5), std::sqrt(0.75), 1e-15);
  EXPECT_NEAR(Calc_Shear_Area_Strength_Factor(-0.8), 0.6, 1e-15);
  EXPECT_NEAR(Calc_Shear_Area_Strength_Factor(0.9), 1 - 0.64, 1e-15);
  EXPECT_DOUBLE_EQ(Calc_Shear_Area_Strength_Factor(1.0), 0.0);
  EXPECT_DOUBLE_EQ(Calc_Shear_Area_Strength_Factor(1.2), 0.0);
}

// The rule that governs the factor, with both candidates by hand: von Mises √(1 - u²) and
// 1 - ρ = 1 - (2u - 1)² (1 up to u = 0.5); the latter only where strictly smaller (u > 0.8357).
struct Shear_Rule_Case {
  double u, mises, ec3;
  int rule;
};

class Shear_Strength_Rule : public ::testing::TestWithParam<Shear_Rule_Case> {};

TEST_P(Shear_Strength_Rule, Smaller_Factor_Governs) {
  const Shear_Rule_Case& c = GetParam();
  EXPECT_NEAR(Calc_Shear_Mises_Factor(c.u), c.mises, 1e-8);
  EXPECT_NEAR(Calc_Shear_EC3_Factor(c.u), c.ec3, 1e-8);
  EXPECT_EQ(Get_Shear_Strength_Rule(c.u), c.rule);
  EXPECT_NEAR(Calc_Shear_Area_Strength_Factor(c.u), std::min(c.mises, c.ec3), 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Hand, Shear_Strength_Rule,
                         ::testing::Values(Shear_Rule_Case{0.0, 1.0, 1.0, SHEAR_RULE_MISES},
                                           Shear_Rule_Case{0.43, 0.90282889, 1.0, SHEAR_RULE_MISES},
                                           Shear_Rule_Case{0.8, 0.6, 0.64, SHEAR_RULE_MISES},
                                           Shear_Rule_Case{0.84, 0.54258640, 0.5376, SHEAR_RULE_EC3},
                                           Shear_Rule_Case{-0.9, 0.43588989, 0.36, SHEAR_RULE_EC3},
                                           Shear_Rule_Case{1.0, 0.0, 0.0, SHEAR_RULE_MISES}));

TEST(Profile_Plastic, Invalid_Sections_Carry_Nothing) {
  const Rolled_I_Dims fillets_too_big{300, 150, 7.1, 10.7, 80};
  const Rolled_I_Dims no_flange{300, 150, 7.1, 0, 15};
  for (const Rolled_I_Dims& d : {fillets_too_big, no_flange}) {
    EXPECT_EQ(Calc_Rolled_I_Plastic_Force(d, 235, 1), 0.0);
    EXPECT_EQ(Calc_Rolled_I_Plastic_Moment(d, 235, 1, 0), -1.0);
  }
  EXPECT_EQ(Calc_Rolled_I_Plastic_Moment(Sections[0].d, 0, 1, 0), -1.0);
}

}  // namespace
