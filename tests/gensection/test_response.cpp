// Group integration, section response, force factors, section values and ultimate planes.
#include <gtest/gtest.h>

#include <cmath>

#include "xmasque_test_sections.h"

namespace {

constexpr double PI = 3.14159265358979323846;

XMASQUE_Law_Record* Constant_Law(XMASQUE_Section_Record* s, double sigma) {
  // Rigid-plastic law with equal strengths: the stress is sigma for every strain above 0.
  XMASQUE_Law_Params p{sigma, sigma, -1, 1, 5, 0, 10000, 0, 0, 0};
  XMASQUE_Law_Record* law = Create_XMASQUE_Law(7, 2, "konstant", &p);
  Add_XMASQUE_Law(s, law);
  return law;
}

XMASQUE_Law_Record* Linear_Law(XMASQUE_Section_Record* s, double E) {
  // Elastic far beyond the strains used: stress E times strain (E in kN/m² per mm/m).
  XMASQUE_Law_Params p{E * 1000, E * 1000, -1000, 1000, 2000, 0, 1, 0, 0, 0};
  XMASQUE_Law_Record* law = Create_XMASQUE_Law(8, 2, "linear", &p);
  Add_XMASQUE_Law(s, law);
  return law;
}

// Concrete C30/37 over 0 <= y <= 0.5, 0 <= z <= 0.3 with one bar of 10 cm² (0.001 m²) of the given
// steel law at y = 0.45, z = 0.15.
XMASQUE_Section_Record* Concrete_With_Bar(XMASQUE_Law_Record* steel) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Law_Record* c = Clone_XMASQUE_Law(Find_XMASQUE_Named_Law("C30/37"));
  Add_XMASQUE_Law(s, c);
  Add_XMASQUE_Law(s, steel);
  Add_Rectangle(s, c, 1, 0, 0, 0.5, 0.3);
  XMASQUE_Group_Record* bar = Create_XMASQUE_Point_Group(2, steel);
  Add_XMASQUE_Group(s, bar);
  XMASQUE_Node_Record* n = Create_XMASQUE_Node(9, 0.45, 0.15);
  Add_XMASQUE_Node(s, n);
  Add_XMASQUE_Group_Point(bar, n, 0.001);
  return s;
}

}  // namespace

TEST(XmasqueResponse, RectangleSignFollowsTheSense) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Law_Record* law = Constant_Law(s, 7.0);
  Add_Rectangle(s, law, 1, 0, 0, 2, 3);
  XMASQUE_Polar_Plane plane{0, 0.5, 0, 0};
  double F[4];
  ASSERT_EQ(Calc_XMASQUE_Section_Forces(s, &plane, 1.0, F), 1);
  EXPECT_NEAR(F[0], 7.0 * 6, 1e-9);
  EXPECT_NEAR(F[1], 7.0 * 6 * 1.5, 1e-9);   // ∫σ z
  EXPECT_NEAR(F[2], -7.0 * 6 * 1.0, 1e-9);  // -∫σ y
  XMASQUE_Section_Record* cw = Create_XMASQUE_Section(1, 0);
  Add_Polygon(cw, Constant_Law(cw, 7.0), 1, {{0, 0}, {0, 3}, {2, 3}, {2, 0}});
  Calc_XMASQUE_Section_Forces(cw, &plane, 1.0, F);
  EXPECT_NEAR(F[0], -42, 1e-9);
  Free_XMASQUE_Section(s);
  Free_XMASQUE_Section(cw);
}

TEST(XmasqueResponse, CircleAndHole) {
  for (double r : {0.3, -0.3}) {
    XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
    XMASQUE_Law_Record* law = Constant_Law(s, 2.0);
    XMASQUE_Node_Record* c = Create_XMASQUE_Node(1, 0.1, 0.4);
    Add_XMASQUE_Node(s, c);
    Add_XMASQUE_Group(s, Create_XMASQUE_Circle_Group(1, law, c, r));
    XMASQUE_Polar_Plane plane{0.4, 1.0, 0.5, 0};  // strains all positive over the disc
    double F[4];
    Calc_XMASQUE_Section_Forces(s, &plane, 1.0, F);
    double sign = r > 0 ? 1 : -1;
    EXPECT_NEAR(F[0], sign * 2.0 * PI * 0.09, 1e-9);
    EXPECT_NEAR(F[1], sign * 2.0 * PI * 0.09 * 0.4, 1e-9);
    double lo, hi;
    EXPECT_EQ(Get_XMASQUE_Group_U_Range(Get_XMASQUE_Group(s, 0), &lo, &hi), r > 0 ? 1 : 0);
    Free_XMASQUE_Section(s);
  }
}

TEST(XmasqueResponse, ElasticCircleMatchesItsSecondMoment) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Node_Record* c = Create_XMASQUE_Node(1, 0, 0);
  Add_XMASQUE_Node(s, c);
  Add_XMASQUE_Group(s, Create_XMASQUE_Circle_Group(1, Linear_Law(s, 1.0), c, 0.5));
  XMASQUE_Polar_Plane plane{PI / 2, 0, 1, 0};  // strain = z
  XMASQUE_Response_Record r;
  Calc_XMASQUE_Section_Response(s, &plane, 1.0, &r);
  // The disc is integrated by the 5-point rule over the angle of its chords: the second moment
  // comes out 1.7 % low, the area within 3e-5.
  double I = PI * std::pow(0.5, 4) / 4;
  EXPECT_NEAR(r.Forces[1], I, 0.02 * I);
  EXPECT_NEAR(r.Tangent[2][1], r.Forces[1], 1e-12);  // dMy/dkz of a linear law
  EXPECT_NEAR(r.Tangent[0][0], PI * 0.25, 3e-5);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueResponse, SingleBarForcesAndTangent) {
  const double E = 2.0, A = 0.5, d = 3.0, k = 0.1;
  struct Case {
    double y, z, angle, N, My, Mz;
  } cases[] = {{0, d, PI / 2, E * k * d * A, E * k * d * d * A, 0}, {d, 0, 0, E * k * d * A, 0, -E * k * d * d * A}};
  for (const Case& c : cases) {
    XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
    XMASQUE_Group_Record* g = Create_XMASQUE_Point_Group(1, Linear_Law(s, E));
    Add_XMASQUE_Group(s, g);
    XMASQUE_Node_Record* n = Create_XMASQUE_Node(1, c.y, c.z);
    Add_XMASQUE_Node(s, n);
    Add_XMASQUE_Group_Point(g, n, A);
    XMASQUE_Polar_Plane plane{c.angle, 0, k, 0};
    XMASQUE_Response_Record r;
    ASSERT_EQ(Calc_XMASQUE_Section_Response(s, &plane, 1.0, &r), 1);
    EXPECT_NEAR(r.Forces[0], c.N, 1e-9);
    EXPECT_NEAR(r.Forces[1], c.My, 1e-9);
    EXPECT_NEAR(r.Forces[2], c.Mz, 1e-9);
    EXPECT_DOUBLE_EQ(s->Reference.Angle, 0);  // restored
    // Tangent by central differences of the forces.
    XMASQUE_Cartesian_Plane cp;
    Convert_Strain_Plane_From_Polar(&plane, &cp);
    for (int row = 0; row < 3; ++row) {
      XMASQUE_Cartesian_Plane a = cp, b = cp;
      double* va = &a.Eps0;
      double* vb = &b.Eps0;
      va[row] -= 1e-4, vb[row] += 1e-4;
      XMASQUE_Polar_Plane pa, pb;
      Convert_Strain_Plane_To_Polar(&a, &pa);
      Convert_Strain_Plane_To_Polar(&b, &pb);
      double Fa[4], Fb[4];
      Calc_XMASQUE_Section_Forces(s, &pa, 1.0, Fa);
      Calc_XMASQUE_Section_Forces(s, &pb, 1.0, Fb);
      for (int col = 0; col < 3; ++col) EXPECT_NEAR(r.Tangent[row][col], (Fb[col] - Fa[col]) / 2e-4, 1e-6);
    }
    double f[4] = {1, 1, 0, 1};
    Set_XMASQUE_Force_Factors(f);
    Calc_XMASQUE_Section_Response(s, &plane, 1.0, &r);
    Set_XMASQUE_Force_Factors(nullptr);
    EXPECT_DOUBLE_EQ(r.Forces[2], 0);
    EXPECT_DOUBLE_EQ(r.Tangent[1][2], 1e-6);  // own diagonal of the ky row
    EXPECT_DOUBLE_EQ(r.Tangent[1][0], 0);
    Free_XMASQUE_Section(s);
  }
}

TEST(XmasqueResponse, MarkedSteelGroupsFollowTheFactor) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Law_Record* law = Linear_Law(s, 1.0);
  Set_XMASQUE_Base_Law(law, law, 1.0);  // a law that is its own base is evaluated once
  XMASQUE_Group_Record* g = Add_Rectangle(s, law, 1, 0, 0, 1, 1);
  XMASQUE_Polar_Plane plane{0, 1, 0, 0};
  double F[4];
  Calc_XMASQUE_Section_Forces(s, &plane, 0.0, F);
  EXPECT_NEAR(F[0], 1, 1e-12);
  g->Params.Flags = 1;
  Calc_XMASQUE_Section_Forces(s, &plane, 0.0, F);
  EXPECT_DOUBLE_EQ(F[0], 0);
  Calc_XMASQUE_Section_Forces(s, &plane, 2.0, F);
  EXPECT_NEAR(F[0], 2, 1e-12);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueValues, RectangleAndTurnedRectangle) {
  XMASQUE_Section_Record* s = Steel_Rectangle(2, 4, 235);
  XMASQUE_Section_Values v;
  ASSERT_EQ(Calc_XMASQUE_Section_Values(s, XMASQUE_SELECT_ALL, 2, &v), 1);
  EXPECT_NEAR(v.Area, 8, 1e-12);
  EXPECT_NEAR(v.ZZ, 2 * 64.0 / 12, 1e-12);
  EXPECT_NEAR(v.YY, 4 * 8.0 / 12, 1e-12);
  EXPECT_NEAR(v.Main_1, 32.0 / 3, 1e-12);
  EXPECT_DOUBLE_EQ(v.Main_Angle, 0);
  Calc_XMASQUE_Section_Values(s, XMASQUE_SELECT_ALL, 1, &v);
  EXPECT_DOUBLE_EQ(v.ZZ, 0);
  Free_XMASQUE_Section(s);
  struct Case {
    double deg, main1, main2, angle;
  } cases[] = {{30, 32.0 / 3, 8.0 / 3, PI / 6}, {60, 8.0 / 3, 32.0 / 3, -PI / 6}};
  for (const Case& c : cases) {
    double a = c.deg * PI / 180, ca = std::cos(a), sa = std::sin(a);
    auto P = [&](double y, double z) { return std::pair<double, double>{y * ca - z * sa, y * sa + z * ca}; };
    XMASQUE_Section_Record* t = Create_XMASQUE_Section(1, 0);
    Add_Polygon(t, Add_Steel_Law(t, 235), 1, {P(-1, -2), P(1, -2), P(1, 2), P(-1, 2)});
    Calc_XMASQUE_Section_Values(t, XMASQUE_SELECT_ALL, 2, &v);
    EXPECT_NEAR(v.Main_1, c.main1, 1e-9);
    EXPECT_NEAR(v.Main_2, c.main2, 1e-9);
    EXPECT_NEAR(v.Main_Angle, c.angle, 1e-9);
    Free_XMASQUE_Section(t);
  }
}

TEST(XmasqueUltimate, PlanesOfTheStrainDomainParameter) {
  // Concrete 0 <= y <= 0.5 (C30/37) and a bar at y = 0.45 (BSt 500 SA): u_1 0, u_c 0.5, u_s 0.45.
  XMASQUE_Section_Record* s =
      Concrete_With_Bar(Clone_XMASQUE_Law(Find_XMASQUE_Named_Law("BSt 500 SA")));
  auto strain = [](const XMASQUE_Polar_Plane& p, double u) { return p.Eps0 + p.Kappa * u; };
  XMASQUE_Polar_Plane p;
  XMASQUE_Ultimate_State st0{0, 0};
  Calc_XMASQUE_Ultimate_Plane(s, &st0, &p);
  EXPECT_DOUBLE_EQ(p.Kappa, 0);
  EXPECT_DOUBLE_EQ(p.Eps0, -2);
  struct Case {
    double t, u_a, e_a, u_b, e_b;
  } cases[] = {{5, 0, -3.5, 0.5, 0}, {6, 0, -3.5, 0.45, 0}, {16, 0, -3.5, 0.45, 25}, {33, 0, 25, 0.45, 25}};
  for (const Case& k : cases) {
    XMASQUE_Ultimate_State q{0, k.t};
    Calc_XMASQUE_Ultimate_Plane(s, &q, &p);
    EXPECT_NEAR(strain(p, k.u_a), k.e_a, 1e-9) << k.t;
    EXPECT_NEAR(strain(p, k.u_b), k.e_b, 1e-9) << k.t;
  }
  XMASQUE_Polar_Plane a, b;
  XMASQUE_Ultimate_State lo{0, -1}, zero{0, 0}, hi{0, 40}, top{0, 33};
  Calc_XMASQUE_Ultimate_Plane(s, &lo, &a);
  Calc_XMASQUE_Ultimate_Plane(s, &zero, &b);
  EXPECT_DOUBLE_EQ(a.Eps0, b.Eps0);
  Calc_XMASQUE_Ultimate_Plane(s, &hi, &a);
  Calc_XMASQUE_Ultimate_Plane(s, &top, &b);
  EXPECT_DOUBLE_EQ(a.Eps0, b.Eps0);
  double Fa[4], Fb[4];
  Calc_XMASQUE_Ultimate_Forces(s, &hi, 1.0, Fa);
  Calc_XMASQUE_Ultimate_Forces(s, &top, 1.0, Fb);
  EXPECT_DOUBLE_EQ(Fa[0], Fb[0]);
  // Utilisation of the t = 16 plane: both limits just reached.
  XMASQUE_Ultimate_State q16{0, 16};
  Calc_XMASQUE_Ultimate_Plane(s, &q16, &p);
  XMASQUE_Strain_Utilisation u;
  Calc_XMASQUE_Strain_Utilisation(s, &p, &u);
  EXPECT_NEAR(u.Ratio_Max, 1.0, 1e-9);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueUltimate, SteelOnlySectionRunsFromCompressionToTension) {
  XMASQUE_Section_Record* s = Steel_Rectangle(0.1, 0.2, 235);
  double F[4];
  XMASQUE_Ultimate_State c{0, 0}, t{0, 33};
  Calc_XMASQUE_Ultimate_Forces(s, &c, 1.0, F);
  EXPECT_NEAR(F[0], -235000 * 0.02, 1e-6);
  Calc_XMASQUE_Ultimate_Forces(s, &t, 1.0, F);
  EXPECT_NEAR(F[0], 235000 * 0.02, 1e-6);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueUtilisation, TwoSidedGroupAgainstItsRange) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Law_Record* st = Clone_XMASQUE_Law(Find_XMASQUE_Named_Law("BSt 500 SA"));
  Add_XMASQUE_Law(s, st);
  Add_Rectangle(s, st, 1, 0, 0, 1, 1);
  XMASQUE_Polar_Plane p{0, -5, 15, 0};  // -5 at y = 0, +10 at y = 1
  XMASQUE_Strain_Utilisation u;
  Calc_XMASQUE_Strain_Utilisation(s, &p, &u);
  EXPECT_NEAR(u.Ratio_Max, 0.4, 1e-12);
  EXPECT_NEAR(u.Ratio_Min, -0.4, 1e-12);
  XMASQUE_Strain_Extents x;
  Get_XMASQUE_Strain_Extents(s, &p, &x);
  EXPECT_DOUBLE_EQ(x.Min1, x.Min2);  // no one-sided group: filled in from the two-sided ones
  EXPECT_DOUBLE_EQ(x.Max2, 10);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueUltimate, LawPrestrainDoesNotMoveTheFibres) {
  // As above, but the bar's law carries a prestrain of 1 ‰ (a tendon). The ultimate states are
  // defined on the section's fibres: t = 16 still puts -3.5 ‰ at u = 0 and 25 ‰ at the bar
  // (u = 0.45); the prestrain acts on the bar's stress, not on where its fibre lies.
  XMASQUE_Law_Params p = Find_XMASQUE_Named_Law("BSt 500 SA")->Params;
  p.EpsV = 1.0;
  XMASQUE_Section_Record* s = Concrete_With_Bar(Create_XMASQUE_Law(2, 2, "vorgedehnt", &p));
  XMASQUE_Polar_Plane q;
  XMASQUE_Ultimate_State t16{0, 16};
  ASSERT_EQ(Calc_XMASQUE_Ultimate_Plane(s, &t16, &q), 1);
  EXPECT_NEAR(q.Eps0, -3.5, 1e-9);
  EXPECT_NEAR(q.Eps0 + q.Kappa * 0.45, 25, 1e-9);
  const double fibres[3] = {0, -3.5, 25};
  ASSERT_EQ(Calc_XMASQUE_Plane_From_Fibre_Strains(s, fibres, 0, &q), 1);
  EXPECT_NEAR(q.Eps0 + q.Kappa * 0.45, 25, 1e-9);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueResponse, NegativeCurvatureIsTheSamePlaneTurnedByPi) {
  // The strain rises along the direction of a plane with kappa >= 0; a plane written with a
  // negative kappa is the same strain field, and yields the same forces. The rectangle spans
  // the elastic piece and both yield plateaus of the law (BSt 500 S, yield at 2.381 ‰).
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Law_Record* law = Clone_XMASQUE_Law(Find_XMASQUE_Named_Law("BSt 500 S"));
  Add_XMASQUE_Law(s, law);
  Add_Rectangle(s, law, 1, -0.1, -0.2, 0.1, 0.2);
  XMASQUE_Polar_Plane negative{0.3, 0.5, -40, 0}, turned{0.3 + PI, 0.5, 40, 0};
  double a[4], b[4];
  Calc_XMASQUE_Section_Forces(s, &negative, 1.0, a);
  Calc_XMASQUE_Section_Forces(s, &turned, 1.0, b);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-6 * (1 + std::fabs(b[i]))) << i;
  Free_XMASQUE_Section(s);
}
