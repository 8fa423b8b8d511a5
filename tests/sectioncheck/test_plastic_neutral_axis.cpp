// The plastic neutral axis under N by hand: of a profile (an IPE with its root fillets, a welded I of
// unequal flanges, a welded T) in every kind of segment of the area below a level (a flange, a root
// fillet, the web, beyond the section), the closed form of a doubly symmetric I, and a sweep over
// directions and forces against the area on the compressed side integrated independently; of the
// section model (its flanges split into outstands at the web) with the axis in the web, on a flange
// and beyond the section, over a sweep of forces and moments of both signs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/datafile.h"
#include "material/profile_model.h"
#include "sectioncheck/classify_model.h"
#include "sectioncheck/plastic_axis.h"
#include "sectioncheck/section_plastic_axis.h"
#include "support/shipped_profiles.h"
#include "named_profiles.h"
#include "test_class_support.h"
#include "thinwall/stress_tables.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// ----- Profiles ---------------------------------------------------------------------------------

// The classification lays a root fillet as the right triangle of the spandrel's area (1 - pi/4) r²
// in the corner, its legs L = r (2 (1 - pi/4))^0.5 along the faces: r = 15 mm gives L = 9.8270 mm
// and 48.2854 mm².
double Fillet_Leg(double r) { return r * std::sqrt(2 * (1 - PI / 4)); }

// A welded I (or, without a lower flange, T) of the sizes (mm) in S235, neck welds a = 5 mm.
Profile_Record Welded(int shape, double h, double b_o, double t_o, double b_u, double t_u, double t_w)
{
  Profile_Record p;
  Init_Profile(&p);
  p.Kind = 0, p.Shape_Type = shape, p.Rolled = 0;
  p.H = h, p.T_W = t_w, p.B_FO = b_o, p.T_FO = t_o, p.B_FU = b_u, p.T_FU = t_u;
  p.A_O = p.A_U = 5;
  Set_Grade(&p.Material, 0);
  Check_Profile(&p, nullptr, 0, "");
  Set_Grade(&p.Material, 0);
  return p;
}

// IPE 300 (EN 10365: h = 300, b = 150, t_w = 7.1, t_f = 10.7, r = 15) in S235.
Profile_Record IPE_300() { return Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0); }

struct Level_Case {
  const char* name;
  double N;        // N, compression positive
  double k_z;      // the direction: compressed where k_z z < d_0 (z downward from the centroid)
  double depth;    // the axis by hand, from the upper edge (mm)
};

// The axis of an I under M_y in each case: its depth below the upper edge (d_0/k_z from the
// centroid), the area A of the section and the compressed area A_c = (A + N/f_y)/2 at f_y = 235.
template <size_t n> void Expect_Levels(const Profile_Record& p, double A, const Level_Case (&cases)[n])
{
  for (const Level_Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Plastic_Axis axis = Find_Plastic_Axis(&p, c.N, 0.0, c.k_z);
    ASSERT_TRUE(axis.found);
    EXPECT_NEAR(axis.d_0 / c.k_z + p.Z_S, c.depth, 1e-6);
    EXPECT_NEAR(axis.A, A, 1e-6);
    EXPECT_NEAR(axis.A_c, std::clamp((A + c.N / 235) / 2, 0.0, A), 1e-6);
  }
}

// IPE 300, A = 2·150·10.7 + 7.1·278.6 + 4·48.2854 = 5381.20 mm², f_y = 235, A_c = (A + N/f_y)/2;
// compressed above the axis for k_z > 0. By segment:
//   web: the area above is A/2 + 7.1·(depth - 150): depth = 150 + N/(2·7.1·235), for N = 200 kN
//     209.93 mm, the closed form of the doubly symmetric I (alpha = 0.5 + N/(2 c t_w f_y));
//   upper fillets, x = depth - 10.7 in 0 … L: 1605 + (7.1 + 2L) x - x² = A_c, the smaller root
//     x = ((7.1 + 2L) - ((7.1 + 2L)² - 4 (A_c - 1605))^0.5)/2; N = -450 kN: A_c = 1733.14, x = 6.250,
//     depth 16.950 mm;
//   upper flange: 150·depth = A_c; N = -900 kN: A_c = 775.70, depth 5.171 mm;
//   lower fillets under compression from below (k_z < 0), N = -450 kN: depth = 300 - 16.950;
//   beyond: N at or beyond ±A f_y = ±1264.58 kN leaves the axis a whole height off the section.
TEST(Profile_Plastic_Axis, IPE300InEverySegmentKind)
{
  const Profile_Record p = IPE_300();
  ASSERT_DOUBLE_EQ(p.Material.Fy, 235.0);
  const double L = Fillet_Leg(15), A = 2 * 150 * 10.7 + 7.1 * 278.6 + 4 * (1 - PI / 4) * 225;
  EXPECT_NEAR(L, 9.8270, 0.00005);
  EXPECT_NEAR(A, 5381.20, 0.005);
  const auto fillet = [&](double N) {
    const double A_c = (A + N / 235) / 2, w = 7.1 + 2 * L;
    return 10.7 + (w - std::sqrt(w * w - 4 * (A_c - 1605))) / 2;
  };
  EXPECT_NEAR(fillet(-450e3), 16.950, 0.0005);
  const Level_Case cases[] = {
      {"web, compression", 200e3, 1.0, 150 + 200e3 / (2 * 7.1 * 235)},
      {"web, tension", -200e3, 1.0, 150 - 200e3 / (2 * 7.1 * 235)},
      {"web, compressed from below", 200e3, -1.0, 150 - 200e3 / (2 * 7.1 * 235)},
      {"web, a large k_z", 200e3, 3.7e-4, 150 + 200e3 / (2 * 7.1 * 235)},
      {"pure bending", 0.0, 1.0, 150},
      {"upper fillets", -450e3, 1.0, fillet(-450e3)},
      {"lower fillets", -450e3, -1.0, 300 - fillet(-450e3)},
      {"upper flange", -900e3, 1.0, (A - 900e3 / 235) / 2 / 150},
      {"lower flange", -900e3, -1.0, 300 - (A - 900e3 / 235) / 2 / 150},
      {"wholly compressed", 1300e3, 1.0, 150 + 450},
      {"wholly in tension", -1300e3, 1.0, 150 - 450},
      {"wholly compressed from below", 1300e3, -1.0, 150 - 450},
  };
  EXPECT_NEAR(cases[0].depth, 209.93, 0.005);
  EXPECT_NEAR(cases[7].depth, 5.171, 0.0005);
  Expect_Levels(p, A, cases);
}

// A welded I of h = 600, upper flange 300 × 20, lower flange 150 × 12, web 10 (S235; the neck welds
// add no area): A = 6000 + 1800 + 568·10 = 13480 mm². From the top: 300·depth in the upper flange,
// 6000 + 10·(depth - 20) in the web, 11680 + 150·(depth - 588) in the lower flange.
//   N = 300 kN: A_c = (13480 + 1276.60)/2 = 7378.30: depth 157.83 mm; compressed from below, the area
//     below: 1800 + 10·(x - 12) = 7378.30, x = 569.83 from the bottom, depth 30.17 mm;
//   N = -2000 kN: A_c = 2484.68, in the upper flange: depth 8.282 mm;
//   N = 2500 kN: A_c = 12059.15, in the lower flange: depth 590.528 mm.
TEST(Profile_Plastic_Axis, WeldedIOfUnequalFlanges)
{
  const Profile_Record p = Welded(4, 600, 300, 20, 150, 12, 10);
  const double A = 13480;
  const auto A_c = [&](double N) { return (A + N / 235) / 2; };
  const Level_Case cases[] = {
      {"web", 300e3, 1.0, 20 + (A_c(300e3) - 6000) / 10},
      {"web, compressed from below", 300e3, -1.0, 600 - (12 + (A_c(300e3) - 1800) / 10)},
      {"upper flange", -2000e3, 1.0, A_c(-2000e3) / 300},
      {"lower flange", 2500e3, 1.0, 588 + (A_c(2500e3) - 11680) / 150},
  };
  EXPECT_NEAR(cases[0].depth, 157.83, 0.005);
  EXPECT_NEAR(cases[1].depth, 30.17, 0.005);
  EXPECT_NEAR(cases[2].depth, 8.282, 0.0005);
  EXPECT_NEAR(cases[3].depth, 590.528, 0.0005);
  Expect_Levels(p, A, cases);
}

// A welded T (flange 200 × 16, web 10, h = 200; A = 3200 + 1840 = 5040 mm²) under M_z: the axis is
// vertical, compressed left of y_0. Left of the web the flange alone (16 mm a mm), across it flange
// and web (16 + 184), right of it the flange again: N = 200 kN, A_c = (5040 + 851.06)/2 = 2945.53 =
// 16·95 + 200·(y_0 + 5): y_0 = 2.128 mm; N = 500 kN, A_c = 3583.83 = 3520 + 16·(y_0 - 5): y_0 =
// 8.989 mm; N = 0 halves the T: y_0 = 0; compressed from the right (k_y < 0), N = 500 kN: y_0 = -8.989.
TEST(Profile_Plastic_Axis, WeldedTUnderLateralBending)
{
  const Profile_Record p = Welded(11, 200, 200, 16, 0, 0, 10);
  const double A = 5040;
  const auto A_c = [&](double N) { return (A + N / 235) / 2; };
  const struct {
    double N, k_y, y_0;
  } cases[] = {
      {200e3, 1.0, (A_c(200e3) - 1520) / 200 - 5},
      {500e3, 1.0, 5 + (A_c(500e3) - 3520) / 16},
      {0.0, 2.5, 0.0},
      {500e3, -1.0, -(5 + (A_c(500e3) - 3520) / 16)},
  };
  EXPECT_NEAR(cases[0].y_0, 2.128, 0.0005);
  EXPECT_NEAR(cases[1].y_0, 8.989, 0.0005);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.N);
    const Plastic_Axis axis = Find_Plastic_Axis(&p, c.N, c.k_y, 0.0);
    ASSERT_TRUE(axis.found);
    EXPECT_NEAR(axis.A, A, 1e-6);
    EXPECT_NEAR(axis.d_0 / c.k_y, c.y_0, 1e-6);
  }
}

// No axis without a direction or a strength, nor for a shape without plates (a tube), nor for a
// direction or sizes that are no numbers.
TEST(Profile_Plastic_Axis, NoneWithoutDirectionStrengthOrPlates)
{
  Profile_Record p = IPE_300();
  EXPECT_FALSE(Find_Plastic_Axis(&p, 100e3, 0.0, 0.0).found);
  EXPECT_FALSE(Find_Plastic_Axis(&p, 100e3, NAN, 1.0).found);
  Profile_Record broken = p;
  broken.T_FO = NAN;
  EXPECT_FALSE(Find_Plastic_Axis(&broken, 100e3, 0.0, 1.0).found);
  EXPECT_FALSE(Find_Plastic_Axis(nullptr, 100e3, 0.0, 1.0).found);
  const Profile_Record tube = Make_Tube_Or_Flat(9, 200, 8, 0);
  EXPECT_FALSE(Find_Plastic_Axis(&tube, 100e3, 0.0, 1.0).found);
  p.Material.Fy = 0.0;
  EXPECT_FALSE(Find_Plastic_Axis(&p, 100e3, 0.0, 1.0).found);
}

// A piece of a section for the integration: between y_a and y_b its material lies from z_lo(y) to
// z_hi(y), each linear in y (rectangles and the fillets' triangles).
struct Strip_Shape {
  double y_a, y_b, z_lo_a, z_lo_b, z_hi_a, z_hi_b;
};

// The area of the shape where k_y y + k_z z < d, by the midpoint rule over y of the length of each
// piece's cut: independent of the axis' own arithmetic (the length is linear in y between at most
// two kinks, so that 20000 steps leave an error far below 1e-4 mm²). A vertical axis (k_z = 0)
// cuts each piece at y = d/k_y: the rule then runs over the compressed side only.
double Integrated_Area(const std::vector<Strip_Shape>& shape, double k_y, double k_z, double d)
{
  double A = 0.0;
  const int steps = 20000;
  for (const Strip_Shape& s : shape) {
    double a = s.y_a, b = s.y_b;
    if (k_z == 0.0) (k_y > 0.0 ? b : a) = std::clamp(d / k_y, s.y_a, s.y_b);
    const double h = (b - a) / steps;
    for (int i = 0; i < steps; ++i) {
      const double y = a + (i + 0.5) * h, g = (y - s.y_a) / (s.y_b - s.y_a);
      const double lo = s.z_lo_a + g * (s.z_lo_b - s.z_lo_a), hi = s.z_hi_a + g * (s.z_hi_b - s.z_hi_a);
      double length = hi - lo;
      if (k_z > 0.0) length = std::clamp((d - k_y * y) / k_z, lo, hi) - lo;
      else if (k_z < 0.0) length = hi - std::clamp((d - k_y * y) / k_z, lo, hi);
      A += length * h;
    }
  }
  return A;
}

std::vector<Strip_Shape> IPE_300_Shape()
{
  const double L = Fillet_Leg(15), w = 3.55, f = 139.3;
  return {{-75, 75, -150, -150, -f, -f},  {-75, 75, f, f, 150, 150},     {-w, w, -f, -f, f, f},
          {-w - L, -w, -f, -f, -f, -f + L}, {w, w + L, -f, -f, -f + L, -f}, {-w - L, -w, f, f - L, f, f},
          {w, w + L, f - L, f, f, f}};
}

// The welded I above about its own centroid (z_t = -Z_S).
std::vector<Strip_Shape> Welded_I_Shape(double z_t)
{
  return {{-150, 150, z_t, z_t, z_t + 20, z_t + 20},
          {-75, 75, z_t + 588, z_t + 588, z_t + 600, z_t + 600},
          {-5, 5, z_t + 20, z_t + 20, z_t + 588, z_t + 588}};
}

// Over directions all round and forces from tension to compression the area on the compressed side
// of each axis is the A_c of its N (within 1e-3 mm²): the axis is the level that balances N.
TEST(Profile_Plastic_Axis, SweepBalancesTheIntegratedArea)
{
  const Profile_Record ipe = IPE_300(), welded = Welded(4, 600, 300, 20, 150, 12, 10);
  const struct {
    const Profile_Record* p;
    std::vector<Strip_Shape> shape;
  } profiles[] = {{&ipe, IPE_300_Shape()}, {&welded, Welded_I_Shape(-welded.Z_S)}};
  for (const auto& s : profiles) {
    const double A = Integrated_Area(s.shape, 0.0, 1.0, 1e9);
    for (int degrees = 0; degrees < 360; degrees += 15)
      for (double n : {-0.95, -0.6, -0.2, 0.0, 0.1, 0.45, 0.8}) {
        // Square to an axis exactly where the angle says so: the integration cuts a vertical axis apart.
        const auto exact = [](double v) { return std::fabs(v) < 1e-9 ? 0.0 : v; };
        const double k_y = exact(std::cos(degrees * PI / 180)), k_z = exact(std::sin(degrees * PI / 180)), N = n * A * 235;
        SCOPED_TRACE(testing::Message() << s.p->H << " mm, " << degrees << " degrees, N = " << N);
        const Plastic_Axis axis = Find_Plastic_Axis(s.p, N, k_y, k_z);
        ASSERT_TRUE(axis.found);
        EXPECT_NEAR(axis.A, A, 1e-3);
        EXPECT_NEAR(Integrated_Area(s.shape, k_y, k_z, axis.d_0), (A + N / 235) / 2, 1e-3);
      }
  }
}

// ----- The section model ------------------------------------------------------------------------

class Model_Plastic_Axis : public ::testing::Test {
 protected:
  void SetUp() override
  {
    Use_Shipped_Profile_Table();
    Invalidate_Section_Cache();
    Refresh_Mode = 1;
  }
  void TearDown() override
  {
    Refresh_Mode = 0;
    Invalidate_Section_Cache();
  }
  Engine_As_Run engine;
};

// The web and the flange outstands of the model at the plastic axis of N (kN, tension positive)
// and M_y (kNm) on the profile's model.
struct Model_State {
  Part_Plastic_State web;
  int outstands_compressed = 0, outstands_in_tension = 0;
  bool top_compressed = false;  // the moment compresses the upper edge
};

Model_State Model_Axis(const Profile_Record& p, double N, double M_y, double f_yd)
{
  Model_State m;
  double o[4];
  if (Calc_Profile_DWQB_Stresses(&p, N, M_y, 0, 0, 0, 0, 0, 0, &o[0], &o[1], &o[2], &o[3])) return m;
  Part_Plastic_State states[SECTION_MAX_LINES];
  Calc_Section_Plastic_States(N, f_yd, states, SECTION_MAX_LINES);
  // The side the moment compresses: the smaller stress of the highest and the lowest point.
  int top = 0, bottom = 0;
  for (int i = 0; i < Section_Stress.Point_Count; ++i) {
    if (Section_Stress.Point_Z[i] < Section_Stress.Point_Z[top]) top = i;
    if (Section_Stress.Point_Z[i] > Section_Stress.Point_Z[bottom]) bottom = i;
  }
  m.top_compressed = Section_Stress.Point_Sigma[top] < Section_Stress.Point_Sigma[bottom];
  for (int i = 0; i < Section_Stress.Part_Count; ++i) {
    const int kind = Get_Section_Part_Stresses(i, nullptr, nullptr, nullptr);
    if (kind == CT_PART_INTERNAL) m.web = states[i];
    if (kind == CT_PART_OUTSTAND_FREE_FIRST || kind == CT_PART_OUTSTAND_FREE_SECOND) {
      m.outstands_compressed += states[i].Alpha == 1.0;
      m.outstands_in_tension += states[i].Alpha == 0.0;
    }
  }
  for (int i = Section_Stress.Part_Count; i < SECTION_MAX_LINES; ++i) EXPECT_EQ(states[i].Alpha, 0.0);
  return m;
}

// IPE 300 in S235 as the model lays it: the flanges along their mid-planes, split at the web into four
// outstands of 150·10.7/2 = 802.5 mm² each, the web 300 - 10.7 = 289.3 mm long between them (2054.03
// mm²), A = 5264.03 mm²; its c = 248.6 mm in the middle. A_c = (A + N/f_y)/2 from the compressed side:
//   web (doubly symmetric closed form): c_c = c/2 + N/(2 t_w f_y), alpha = 0.5 + N/(2 c t_w f_y), for
//     |N| up to the web's c·t_w·f_y = 414.79 kN (beyond, alpha 1 or 0 while the axis stays in the
//     web's ends: N up to 289.3·7.1·235 = 482.70 kN); the compressed flange's outstands wholly
//     compressed, the other's not at all;
//   on the tensioned flange (A_c from 3659.03 to 5264.03: N from 482.70 to 1237.05 kN): the flange
//     on the axis counts as compressed, so that every part is compressed; on the compressed flange
//     (N from -482.70 to -1237.05 kN) that flange alone;
//   beyond the section (N above 1237.05 kN) all parts compressed, below -1237.05 kN none.
TEST_F(Model_Plastic_Axis, IPE300InTheWebOnAFlangeAndBeyond)
{
  const Profile_Record p = Rolled("IPE300", 0);
  const double c = 248.6, t_w = 7.1, f = 235;
  EXPECT_NEAR(c * t_w * f / 1e3, 414.79, 0.005);
  EXPECT_NEAR(289.3 * t_w * f / 1e3, 482.70, 0.005);
  EXPECT_NEAR((2 * 150 * 10.7 + 289.3 * t_w) * f / 1e3, 1237.05, 0.005);
  const struct {
    double N_com;           // kN
    double alpha;           // of the web, by hand
    int compressed, in_tension;   // outstands
  } cases[] = {
      {0, 0.5, 2, 2},
      {150, 0.5 + 150e3 / (2 * c * t_w * f), 2, 2},
      {-300, 0.5 - 300e3 / (2 * c * t_w * f), 2, 2},
      {450, 1.0, 2, 2},
      {-450, 0.0, 2, 2},
      {800, 1.0, 4, 0},
      {-800, 0.0, 2, 2},
      {1300, 1.0, 4, 0},
      {-1300, 0.0, 0, 4},
  };
  for (double M : {50.0, -50.0, 120.0})
    for (const auto& k : cases) {
      SCOPED_TRACE(testing::Message() << "N = " << k.N_com << " kN, M = " << M << " kNm");
      const Model_State m = Model_Axis(p, -k.N_com, M, f);
      EXPECT_NEAR(m.web.Alpha, k.alpha, 1e-6);
      EXPECT_NEAR(m.web.c, c, 0.01);
      EXPECT_NEAR(m.web.c_c, k.alpha * m.web.c, 1e-4);
      EXPECT_EQ(m.outstands_compressed, k.compressed);
      EXPECT_EQ(m.outstands_in_tension, k.in_tension);
    }
}

// A normal force that is no number makes no axis: every part's state stays 0.
TEST_F(Model_Plastic_Axis, NoAxisForForcesThatAreNoNumbers)
{
  const Profile_Record p = Rolled("IPE300", 0);
  double o[4];
  ASSERT_EQ(Calc_Profile_DWQB_Stresses(&p, -100, 50, 0, 0, 0, 0, 0, 0, &o[0], &o[1], &o[2], &o[3]), 0);
  Part_Plastic_State states[SECTION_MAX_LINES];
  states[0].Alpha = 0.5;
  EXPECT_EQ(Calc_Section_Plastic_States(NAN, 235, states, SECTION_MAX_LINES), Section_Stress.Part_Count);
  for (const Part_Plastic_State& s : states) EXPECT_EQ(s.Alpha, 0.0);
}

// The welded I of unequal flanges above on its model: the web 600 - 10 - 6 = 584 mm between the
// flanges' mid-planes, its c = 548 mm in the middle of it (18 mm off each end); A = 6000 + 1800 + 5840
// = 13640 mm². With the wide flange compressed the web's compressed length from its top end is
// (A_c - 6000)/10, of its c that less 18 mm; with the narrow one compressed (A_c - 1800)/10 from the
// bottom. A sweep over N beyond ±A f_y = ±3205.4 kN and both signs of M (each case a multiple of the
// first field, or its opposite) gives c_c = min(max(that - 18, 0), 548) (N = 300 kN: 127.83 and
// 547.83 mm); an axis on a flange counts that flange as compressed and leaves the web's c to the side
// of the other.
TEST_F(Model_Plastic_Axis, WeldedIOfUnequalFlangesOverASweep)
{
  const Profile_Record p = Welded(4, 600, 300, 20, 150, 12, 10);
  const double A = 13640, f = 235;
  for (double M : {500.0, -500.0, 80.0, -1300.0})
    for (double N_com = -3500; N_com <= 3500; N_com += 100) {
      SCOPED_TRACE(testing::Message() << "N = " << N_com << " kN, M = " << M << " kNm");
      const Model_State m = Model_Axis(p, -N_com, M, f);
      const double A_c = (A + N_com * 1e3 / f) / 2;
      const double from_end = m.top_compressed ? (A_c - 6000) / 10 : (A_c - 1800) / 10;
      const double c_c = std::clamp(from_end - 18, 0.0, 548.0);
      if (N_com == 300) {
        EXPECT_NEAR(c_c, m.top_compressed ? 127.83 : 547.83, 0.005);
      }
      EXPECT_NEAR(m.web.c, 548, 1e-6);
      EXPECT_NEAR(m.web.c_c, c_c, 1e-4);
      EXPECT_NEAR(m.web.Alpha, c_c / 548, 1e-6);
    }
}

}  // namespace
