// Section values of the engine against closed-form values worked by hand: plate, welded and
// rolled I, channel shear centre, Bredt's torsion constant of a closed box.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_test_models.h"

class Both_Paths : public ::testing::TestWithParam<Path> {};

INSTANTIATE_TEST_SUITE_P(Thinwall, Both_Paths, ::testing::Values(Path::Classic, Path::Extended));

TEST_P(Both_Paths, RectanglePlate) {
  // plate 20 x 1 cm standing along z: A = 20, I_y = 1 * 20^3 / 12, I_T = b t^3 / 3
  Start_Model(GetParam());
  Lay_Plate(20.0, 1.0);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(Row(DWQB_A), 20.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_Z_S), 10.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_I_Y), 20.0 * 20.0 * 20.0 / 12.0, 1e-6);
  EXPECT_NEAR(Row(DWQB_I_T), 20.0 / 3.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_W_U_VMAX), 666.6666667 / 10.0, 1e-6);
  EXPECT_NEAR(Row(DWQB_W_PL_Y), 1.0 * 20.0 * 20.0 / 4.0, 1e-6);
  EXPECT_NEAR(Row(DWQB_Z_MIN), 0.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_Z_MAX), 20.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_T_MAX), 1.0, 1e-12);
}

TEST(Thinwall_Sections, RectanglePlateOwnThicknessOnOutline) {
  // the outline of the plate holds its bending about its own axis: I_z = 20 * 1^3 / 12
  Start_Model(Path::Extended);
  Lay_Plate(20.0, 1.0);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(Row(DWQB_I_Z), 20.0 / 12.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_Y_MIN), -0.5, 1e-12);
  EXPECT_NEAR(Row(DWQB_Y_MAX), 0.5, 1e-12);
}

TEST(Thinwall_Sections, WeldedIWithoutFillets) {
  // b = 20, t_f = 1.5, t_w = 1.0, h = 30 (h_s = 28.5, clear web 27)
  const double b = 20, tf = 1.5, tw = 1.0, h = 30, hs = h - tf, hw = h - 2 * tf;
  Start_Model(Path::Extended);
  Lay_I(b, tf, tw, hs);
  ASSERT_EQ(Calc_DWQB(), 0);
  const double a = 2 * b * tf + hw * tw;
  const double i_y = 2 * (b * tf * tf * tf / 12 + b * tf * (hs / 2) * (hs / 2)) + tw * hw * hw * hw / 12;
  const double i_z = 2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12;
  EXPECT_NEAR(Row(DWQB_A), a, 1e-9);
  EXPECT_NEAR(Row(DWQB_I_Y), i_y, 1e-6);
  EXPECT_NEAR(Row(DWQB_I_Z), i_z, 1e-6);
  EXPECT_NEAR(Row(DWQB_W_U_VMAX), i_y / (h / 2), 1e-6);
  EXPECT_NEAR(Row(DWQB_W_U_VMIN), -i_y / (h / 2), 1e-6);
  EXPECT_NEAR(Row(DWQB_W_V_UMAX), i_z / (b / 2), 1e-6);
  // plastic moduli of the centre-line model: flanges at h_s, web over h_s; a web lying on the
  // vertical axis adds nothing to W_pl,z
  EXPECT_NEAR(Row(DWQB_W_PL_Y), b * tf * hs + tw * hs * hs / 4, 1e-3);
  EXPECT_NEAR(Row(DWQB_W_PL_Z), 2 * tf * b * b / 4, 1e-3);
  // I_T = Σ b t³/3 over the centre lines, I_w = I_z,f h_s²/4
  EXPECT_NEAR(Row(DWQB_I_T), 2 * b * tf * tf * tf / 3 + hs * tw * tw * tw / 3, 1e-9);
  EXPECT_NEAR(Row(DWQB_I_W), (2 * tf * b * b * b / 12) * hs * hs / 4, 1e-3);
  EXPECT_NEAR(Row(DWQB_Y_M), 0.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_Z_M), 0.0, 1e-9);
  EXPECT_NEAR(Row(DWQB_OMEGA_MAX), b / 2 * hs / 2, 1e-9);
  EXPECT_NEAR(Row(DWQB_ALPHA), 0.0, 1e-12);
}

TEST(Thinwall_Sections, RolledIWithRootFillets) {
  // four root fillets of radius r: A = 2 b t_f + (h - 2 t_f) t_w + (4 - π) r², and
  // I_y = [b h³ - (b - t_w)(h - 2 t_f)³]/12 + 4 (I_own + A_f d²) with the spandrel of the
  // fillet: A_f = (1 - π/4) r², centroid 0.2234 r from the flange, I_own about its centroid
  const double b = 20, tf = 1.5, tw = 1.0, h = 30, r = 2.0, hw = h - 2 * tf;
  Start_Model(Path::Extended);
  Lay_I(b, tf, tw, h - tf, r);
  ASSERT_EQ(Calc_DWQB(), 0);
  const double a_f = (1 - M_PI / 4) * r * r;
  const double quarter_c = (M_PI / 4) * (1 - 4 / (3 * M_PI));  // quarter circle: area × centroid distance / r³
  const double c = (0.5 - quarter_c) / (1 - M_PI / 4) * r;      // spandrel centroid from the flange face
  const double q_i =
      M_PI / 16 - (M_PI / 4) * std::pow(4 / (3 * M_PI), 2) + (M_PI / 4) * std::pow(1 - 4 / (3 * M_PI), 2);
  const double i_own = (1.0 / 3 - q_i) * r * r * r * r - a_f * c * c;
  const double d = hw / 2 - c;
  const double i_y = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 + 4 * (i_own + a_f * d * d);
  EXPECT_NEAR(Row(DWQB_A), 2 * b * tf + hw * tw + (4 - M_PI) * r * r, 2e-3);
  EXPECT_NEAR(Row(DWQB_I_Y), i_y, 0.5);
  EXPECT_NEAR(Row(DWQB_I_Y) / i_y, 1.0, 2e-5);
  // the tabulated approximation 0.03 r⁴ + 0.2146 r² (h - 2 t_f - 0.4468 r)² agrees as well
  const double i_y_table = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 + 0.03 * std::pow(r, 4) +
                           0.2146 * r * r * std::pow(hw - 0.4468 * r, 2);
  EXPECT_NEAR(Row(DWQB_I_Y) / i_y_table, 1.0, 1e-4);
}

TEST_P(Both_Paths, ChannelShearCentre) {
  // e = 3 b² t_f / (6 b t_f + h t_w) from the web centre line, away from the flanges
  const double b = 10, h = 20, tf = 1.0, tw = 0.5;
  Start_Model(GetParam());
  Lay_Channel(b, h, tf, tw);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_NEAR(Row(DWQB_Y_M), -3 * b * b * tf / (6 * b * tf + h * tw), 1e-6);
  EXPECT_NEAR(Row(DWQB_Z_M), 0.0, 1e-9);
}

TEST_P(Both_Paths, ClosedBoxTorsionByBredt) {
  // I_T = 4 A_m² / ∮ ds/t, plus the open-wall share Σ L t³/3 of the four walls
  const double b = 20, h = 10, t = 1.0;
  Start_Model(GetParam());
  Lay_Box(b, h, t);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(DWQB_Exchange.Cell_Count, 1);
  const double bredt = 4 * (b * h) * (b * h) / (2 * (b + h) / t);
  EXPECT_NEAR(Row(DWQB_I_T), bredt + 2 * (b + h) * t * t * t / 3, 1e-6);
  EXPECT_NEAR(Row(DWQB_Y_M), b / 2, 1e-6);
  EXPECT_NEAR(Row(DWQB_Z_M), h / 2, 1e-6);
}

TEST(Thinwall_Sections, SquareTubeHasNoWarpingConstant) {
  // constant thickness square tube: the circulation makes ω vanish, I_w below 1e-6 becomes 0
  Start_Model(Path::Classic);
  Lay_Box(10.0, 10.0, 0.5);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(Row(DWQB_I_W), 0.0);
}

TEST(Thinwall_Sections, TwoCellBoxMatchesCompatibility) {
  // two equal cells 10 x 10 of thickness 1 side by side: by symmetry the middle wall carries
  // no torsion flow, so the outer contour acts as one cell: I_T = 4 · 200² / 60, plus the
  // open-wall share of seven walls of length 10
  for (Path p : {Path::Classic, Path::Extended}) {
    Start_Model(p);
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 20, 0);
    Add_DWQB_Node(4, 20, 10);
    Add_DWQB_Node(5, 10, 10);
    Add_DWQB_Node(6, 0, 10);
    Add_DWQB_Plate_Line(1, 1, 2, 1);
    Add_DWQB_Plate_Line(2, 2, 3, 1);
    Add_DWQB_Plate_Line(3, 3, 4, 1);
    Add_DWQB_Plate_Line(4, 4, 5, 1);
    Add_DWQB_Plate_Line(5, 5, 6, 1);
    Add_DWQB_Plate_Line(6, 6, 1, 1);
    Add_DWQB_Plate_Line(7, 2, 5, 1);
    ASSERT_EQ(Calc_DWQB(), 0);
    EXPECT_EQ(DWQB_Exchange.Cell_Count, 2);
    EXPECT_NEAR(Row(DWQB_I_T), 4 * 200.0 * 200.0 / 60.0 + 70.0 / 3.0, 1e-6);
  }
}

TEST(Thinwall_Sections, RoundTubeOfFourArcs) {
  // four quarter arcs of radius 10, t = 0.5: Bredt I_T = 4 (π R²)² / (2 π R / t) = 2 π R³ t,
  // plus 2 π R t³/3 of the open wall; A and I_y of the ring within the chords of the outline
  // the apex lies outside the chord, to the right of the node order a -> b: negative rise
  const double r = 10, t = 0.5, rise = -(r - r * std::cos(M_PI / 4));
  Start_Model(Path::Extended);
  for (int k = 0; k < 4; ++k) Add_DWQB_Node(k + 1, r * std::cos(k * M_PI / 2), r * std::sin(k * M_PI / 2));
  const DWQB_Plate_Values arc{t, t, rise, 0, 0, 0, 0, 0, 0};
  for (int k = 0; k < 4; ++k) Add_DWQB_Line(k + 1, 0, k + 1, (k + 1) % 4 + 1, &arc);
  ASSERT_EQ(Calc_DWQB(), 0);
  EXPECT_EQ(DWQB_Exchange.Cell_Count, 1);
  EXPECT_NEAR(Row(DWQB_I_T), 2 * M_PI * r * r * r * t + 2 * M_PI * r * t * t * t / 3, 1e-6);
  const double ro = r + t / 2, ri = r - t / 2;
  EXPECT_NEAR(Row(DWQB_A) / (M_PI * (ro * ro - ri * ri)), 1.0, 2e-3);
  EXPECT_NEAR(Row(DWQB_I_Y) / (M_PI / 4 * (std::pow(ro, 4) - std::pow(ri, 4))), 1.0, 3e-3);
  EXPECT_NEAR(Row(DWQB_Y_M), 0.0, 1e-9);
  EXPECT_EQ(Row(DWQB_I_W), 0.0);
}
