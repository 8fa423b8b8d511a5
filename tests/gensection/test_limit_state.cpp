// Limit states of general sections against exact plastic stress blocks, the analysis kinds of a
// reinforced-concrete section against EN 1992-1-1 parabola-rectangle hand values, and the
// fallbacks of the solvers.
#include <gtest/gtest.h>

#include <cmath>

#include "xmasque_test_sections.h"

namespace {

constexpr double PI = 3.14159265358979323846;

double Limit_Factor(XMASQUE_Section_Record* s, double N, double My, double Mz, int flags = 0, int* ok = nullptr) {
  double F[4] = {N, My, Mz, 0};
  XMASQUE_Limit_State_Record r{};
  int done = Calc_XMASQUE_Limit_State_Unit(s, F, 1.0, nullptr, &r, flags);
  if (ok) *ok = done;
  return r.Load_Factor;
}

// Plastic limit with a bilinear law of limit strain 150 ‰ lies just below the stress block.
void Expect_Plastic(double lambda, double exact) {
  EXPECT_LE(lambda, exact * (1 + 1e-4));
  EXPECT_GE(lambda, exact * (1 - 3e-3));
}

// Concrete 0.3 × 0.5 (C30/37) with two bars of 20 mm at 0.05 above the bottom (BSt 500 SA).
XMASQUE_Section_Record* Rc_Beam() {
  double y[4] = {0, 0.3, 0.3, 0}, z[4] = {0, 0, 0.5, 0.5}, by[2] = {0.05, 0.25}, bz[2] = {0.05, 0.05};
  double A = PI * 0.01 * 0.01, ba[2] = {A, A};
  return Build_XMASQUE_RC_Section(1, 4, y, z, 2, by, bz, ba, Find_XMASQUE_Named_Law("C30/37"),
                                  Find_XMASQUE_Named_Law("BSt 500 SA"));
}

}  // namespace

TEST(XmasqueLimitState, RectangleUnderNAndM) {
  const double b = 0.1, h = 0.2, f = 235000;
  XMASQUE_Section_Record* s = Steel_Rectangle(b, h, 235);
  const double N_pl = f * b * h, M_pl = f * b * h * h / 4;
  Expect_Plastic(Limit_Factor(s, 0, 10, 0), M_pl / 10);
  Expect_Plastic(Limit_Factor(s, -10, 0, 0), N_pl / 10);
  Expect_Plastic(Limit_Factor(s, 10, 0, 0), N_pl / 10);
  Expect_Plastic(Limit_Factor(s, 0, 0, -5), f * h * b * b / 4 / 5);
  // N and M: λ M = M_pl (1 - (λ N / N_pl)²).
  for (double ratio : {0.5, 2.0, 20.0}) {
    double N = -ratio * 10, M = 10;
    double a = M_pl * N * N / (N_pl * N_pl), lambda = (-M + std::sqrt(M * M + 4 * a * M_pl)) / (2 * a);
    Expect_Plastic(Limit_Factor(s, N, M, 0), lambda);
  }
  Free_XMASQUE_Section(s);
}

TEST(XmasqueLimitState, WeldedIUnderNAndBothMoments) {
  // h 300, b 150, t_w 7.1, t_f 10.7 (mm), S355, as three plates without root radii.
  const double h = 0.3, b = 0.15, tw = 0.0071, tf = 0.0107, f = 355000;
  XMASQUE_Section_Record* s = Steel_I(h, b, tw, tf, 355);
  const double hw = h - 2 * tf;
  const double A = 2 * b * tf + hw * tw, N_pl = f * A;
  const double M_y = f * (b * tf * (h - tf) + tw * hw * hw / 4), M_z = f * (2 * tf * b * b / 4 + hw * tw * tw / 4);
  Expect_Plastic(Limit_Factor(s, 0, 100, 0), M_y / 100);
  Expect_Plastic(Limit_Factor(s, 0, 0, 10), M_z / 10);
  Expect_Plastic(Limit_Factor(s, -1000, 0, 0), N_pl / 1000);
  // Normal force within the web: λ M = M_pl,y - f t_w (λ N / (f t_w))² / 4.
  const double N = -200, M = 100;
  double a = N * N / (4 * f * tw), lambda = (-M + std::sqrt(M * M + 4 * a * M_y)) / (2 * a);
  ASSERT_LT(-lambda * N, f * tw * hw);
  Expect_Plastic(Limit_Factor(s, N, M, 0), lambda);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueLimitState, DirectionlessAndTinyForces) {
  XMASQUE_Section_Record* s = Steel_Rectangle(0.1, 0.2, 235);
  int ok = 1;
  EXPECT_DOUBLE_EQ(Limit_Factor(s, 0, 0, 0, 0, &ok), -1.0);  // no direction: no limit state, no loop
  EXPECT_EQ(ok, 0);
  // Forces a millionth of the resistances are scaled first; the factor refers to them as given.
  Expect_Plastic(Limit_Factor(s, 0, 1e-6, 0, 0, &ok), 235000 * 0.1 * 0.04 / 4 / 1e-6);
  EXPECT_EQ(ok, 1);
  Expect_Plastic(Limit_Factor(s, 0, 10, 0, 2, &ok), 23.5);  // limit plane alone
  Free_XMASQUE_Section(s);
}

TEST(XmasqueLimitState, PlaneForForcesAndLimitPoint) {
  XMASQUE_Section_Record* s = Steel_Rectangle(0.1, 0.2, 235);
  double F[4] = {-1000, 50, 0, 0};
  XMASQUE_Plane_Solution_Record ps{};
  ASSERT_EQ(Solve_XMASQUE_Plane_For_Forces(s, F, nullptr, 1.0, &ps, 0), 1);
  EXPECT_EQ(ps.Status, 0);
  double G[4];
  Calc_XMASQUE_Section_Forces(s, &ps.Plane, 1.0, G);
  EXPECT_NEAR(G[0], -1000, 0.5);
  EXPECT_NEAR(G[1], 50, 0.05);
  EXPECT_DOUBLE_EQ(ps.Plane.X4, 0);
  XMASQUE_Limit_Point_Record lp{};
  double S[4] = {4700, 235, 117.5, 0};
  double P[4] = {0, 0, 0, 0};
  Solve_XMASQUE_Limit_Point(s, P, nullptr, 1.0, S, 0, 0, &lp, 0);
  EXPECT_DOUBLE_EQ(lp.Load_Factor, 1e10);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueKinds, ReinforcedConcreteBeam) {
  XMASQUE_Section_Record* s = Rc_Beam();
  ASSERT_NE(s, nullptr);
  Set_Current_XMASQUE_Section(s, 1, 1);
  XMASQUE_Analysis_Result r;
  // Kind 1: -3.5 ‰ at the top, 0 at the bottom: the full parabola-rectangle block
  // (0.8095 f_cd b h) and the bars at -0.35 ‰ (E_s = 200000).
  double fibre[6] = {90, 0, -3.5, 1.0, 0, 0};
  Run_XMASQUE_Request(1, fibre, &r);
  double As = 2 * PI * 1e-4;
  EXPECT_NEAR(r.N, -17.0 / 21 * 17500 * 0.15 - 200000 * 0.35 * As, 1.0);
  EXPECT_NEAR(r.Max1, 0, 1e-9);
  EXPECT_NEAR(r.Min1, -3.5, 1e-9);
  EXPECT_NEAR(r.Strains[2], -3.5, 1e-9);  // third outline node (0.3, 0.5)
  EXPECT_NEAR(r.Stresses[2], -17500, 1e-6);
  // Kind 3: M_Rd = A_s f_yd (d - k_a x) with x = A_s f_yd / (α_R b f_cd), α_R 17/21, k_a 99/238.
  double x = As * 500000 / (17.0 / 21 * 0.3 * 17500), M_Rd = As * 500000 * (0.45 - 99.0 / 238 * x);
  double request[6] = {0, -100, 0, 0, 0, 0};
  Run_XMASQUE_Request(3, request, &r);
  EXPECT_NEAR(r.Load_Factor * 100, M_Rd, 0.005 * M_Rd);
  EXPECT_LE(r.Load_Factor * 100, M_Rd * 1.001);
  EXPECT_NEAR(r.My, -100, 0.5);
  // Kind 4 with a bar factor that cannot reach the required safety gives no design.
  double too_much[6] = {0, -2000, 0, 1.75, 0.0, 1e-6};
  Run_XMASQUE_Request(4, too_much, &r);
  EXPECT_DOUBLE_EQ(r.Factor, 0);
  EXPECT_DOUBLE_EQ(r.Load_Factor, 0);
  EXPECT_EQ(Clear_Current_XMASQUE_Section(), 1);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueKinds, RequiredFactorReportsAShortfall) {
  XMASQUE_Section_Record* s = Rc_Beam();
  for (int i = 1; i < 3; ++i) Get_XMASQUE_Group(s, i)->Params.Flags = 1;  // the bars are designed
  double F[4] = {0, -100, 0, 0};
  XMASQUE_Design_Request q{0, 0.5, 2 * PI * 1e-4, 1.75};
  XMASQUE_Required_Factor_Record r{};
  Calc_XMASQUE_Required_Factor(s, F, &q, nullptr, &r);
  EXPECT_EQ(r.Code, 2);
  EXPECT_DOUBLE_EQ(r.Factor, 0.5);
  EXPECT_DOUBLE_EQ(Safety_From_XMASQUE_Steel_Strain(3.0), 1.75);
  EXPECT_DOUBLE_EQ(Safety_From_XMASQUE_Steel_Strain(-1.0), 2.1);
  EXPECT_NEAR(Safety_From_XMASQUE_Steel_Strain(1.5), 2.1 - 0.175, 1e-12);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueUtilities, AxisMovesAndBuilder) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Polar_Plane p{0, -1, 2, 0};
  double axis[3];
  Normalize_XMASQUE_Axis_Angle(s, &p, axis);
  EXPECT_DOUBLE_EQ(axis[0], PI / 2);
  EXPECT_DOUBLE_EQ(axis[1], 0.5);
  p.Angle = -3 * PI / 4;
  Normalize_XMASQUE_Axis_Angle(s, &p, axis);
  EXPECT_DOUBLE_EQ(axis[0], 7 * PI / 4);
  double in[4] = {3, 1, 2, 4}, out[4], back[4];
  Move_XMASQUE_Forces(in, 0.5, -0.2, 0.3, out, 0);
  Unmove_XMASQUE_Forces(out, 0.5, -0.2, 0.3, back, 0);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(back[i], in[i], 1e-12);
  Free_XMASQUE_Section(s);
  double y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
  s = Build_XMASQUE_RC_Section(1, 3, y, z, 0, nullptr, nullptr, nullptr, Find_XMASQUE_Named_Law("B25"), nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Count_XMASQUE_Group_Edges(Get_XMASQUE_Group(s, 0)), 3);
  EXPECT_EQ(Get_XMASQUE_Group_Edge(Get_XMASQUE_Group(s, 0), 2)->End, Get_XMASQUE_Node(s, 0));
  Free_XMASQUE_Section(s);
  s = Build_XMASQUE_RC_Section(1, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Count_XMASQUE_Laws(s), 2);
  EXPECT_EQ(Count_XMASQUE_Groups(s), 0);
  Free_XMASQUE_Section(s);
  EXPECT_EQ(Build_XMASQUE_RC_Section(1, 3, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST(XmasquePrestrain, ExtentsAndForcesSeeTheSameStrains) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Law_Params p = Find_XMASQUE_Named_Law("BSt 500 SA")->Params;
  p.EpsV = 1.0;  // 1 ‰ prestrain: 200 MN/m² at a zero plane
  XMASQUE_Law_Record* law = Create_XMASQUE_Law(1, 2, "vorgedehnt", &p);
  Add_XMASQUE_Law(s, law);
  Add_Rectangle(s, law, 1, 0, 0, 0.1, 0.1);
  XMASQUE_Polar_Plane zero{0, 0, 0, 0};
  double F[4];
  Calc_XMASQUE_Section_Forces(s, &zero, 1.0, F);
  EXPECT_NEAR(F[0], 200000 * 0.01, 1e-6);
  XMASQUE_Strain_Extents x;
  Get_XMASQUE_Strain_Extents(s, &zero, &x);
  EXPECT_NEAR(x.Min2, 1.0, 1e-12);  // the extents include the prestrain the forces carry
  EXPECT_NEAR(x.Max2, 1.0, 1e-12);
  // A prestrain factor 0 removes the prestrain for one evaluation and leaves the law intact.
  XMASQUE_Prestrain_Factor = 0;
  Calc_XMASQUE_Section_Forces(s, &zero, 1.0, F);
  XMASQUE_Prestrain_Factor = 1.0;
  EXPECT_DOUBLE_EQ(F[0], 0);
  EXPECT_DOUBLE_EQ(law->Eval.Prestrain.Eps0, 1.0);
  Calc_XMASQUE_Section_Forces(s, &zero, 1.0, F);
  EXPECT_NEAR(F[0], 200000 * 0.01, 1e-6);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueKinds, MoreThan256PointsAreNotWrittenPastTheRecord) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Law_Record* law = Clone_XMASQUE_Law(Find_XMASQUE_Named_Law("BSt 500 SA"));
  Add_XMASQUE_Law(s, law);
  for (int i = 0; i < 10; ++i) {  // ten circles of 32 points each
    XMASQUE_Node_Record* c = Create_XMASQUE_Node(i, 0.1 * i, 0);
    Add_XMASQUE_Node(s, c);
    Add_XMASQUE_Group(s, Create_XMASQUE_Circle_Group(i, law, c, 0.01));
  }
  XMASQUE_Polar_Plane p{0, 1, 0, 0};
  XMASQUE_Analysis_Result r{};
  EXPECT_EQ(Calc_XMASQUE_Point_Results(s, &p, &r), 1);
  EXPECT_DOUBLE_EQ(r.Strains[255], 1);
  EXPECT_NEAR(r.Stresses[255], 200000, 1e-6);
  Free_XMASQUE_Section(s);
}
