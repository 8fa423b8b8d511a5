// Stress-strain laws: named laws, preparation into segments, bilinear steel law, evaluation of
// segments and the point state.
#include <gtest/gtest.h>

#include <cmath>

#include "gensection/xmasque.h"

namespace {

double Stress_At(const XMASQUE_Law_Record* law, double eps) {
  const XMASQUE_Law_Segment* s = Find_XMASQUE_Law_Segment(&law->Eval, eps);
  double sigma = 0;
  if (s && s->Kind >= 0) Eval_XMASQUE_Law_Segment(s, eps, &sigma, nullptr);
  return sigma;
}

XMASQUE_Law_Record* Prepared(const char* name, const XMASQUE_Options_Record* o = nullptr) {
  XMASQUE_Law_Record* law = Clone_XMASQUE_Law(Find_XMASQUE_Named_Law(name));
  Prepare_XMASQUE_Law(law, o);
  return law;
}

}  // namespace

TEST(XmasqueLaw, Bst500SPreparesIntoThreePieces) {
  XMASQUE_Law_Record* law = Prepared("BSt 500 S");
  ASSERT_EQ(law->Eval.Segment_Count, 3);
  const XMASQUE_Law_Segment* s = law->Eval.Segments;
  EXPECT_EQ(s[0].Kind, 0);
  EXPECT_DOUBLE_EQ(s[0].S0, -500000);
  EXPECT_DOUBLE_EQ(s[0].End, -2.381);
  EXPECT_EQ(s[1].Kind, 1);
  EXPECT_DOUBLE_EQ(s[1].End, 2.381);
  EXPECT_EQ(s[2].Kind, 0);
  EXPECT_DOUBLE_EQ(s[2].S0, 500000);
  EXPECT_DOUBLE_EQ(s[2].End, XMASQUE_HUGE);
  EXPECT_NEAR(Stress_At(law, 1.0), 500000 / 2.381, 1e-6);
  EXPECT_NEAR(Stress_At(law, -1.0), -500000 / 2.381, 1e-6);
  EXPECT_DOUBLE_EQ(Stress_At(law, 30), 500000);
  Free_XMASQUE_Law(law);
}

TEST(XmasqueLaw, ConcreteParabolaRectangle) {
  XMASQUE_Law_Record* law = Prepared("C30/37");
  ASSERT_EQ(law->Eval.Segment_Count, 3);
  const XMASQUE_Law_Segment* s = law->Eval.Segments;
  EXPECT_EQ(s[0].Kind, 0);
  EXPECT_DOUBLE_EQ(s[0].S0, -17500);
  EXPECT_DOUBLE_EQ(s[0].End, -2);
  EXPECT_EQ(s[1].Kind, 2);
  EXPECT_DOUBLE_EQ(s[1].A, -17500);
  EXPECT_DOUBLE_EQ(s[1].B, -0.5);
  EXPECT_DOUBLE_EQ(s[1].End, 0);
  EXPECT_EQ(s[2].Kind, -1);
  // Parabola: sigma = -f (1 - (1 - eps/eps_c2)^2).
  EXPECT_NEAR(Stress_At(law, -1), -17500 * 0.75, 1e-9);
  EXPECT_DOUBLE_EQ(Stress_At(law, 0.5), 0);
  EXPECT_DOUBLE_EQ(Stress_At(law, -3.0), -17500);
  Free_XMASQUE_Law(law);
}

TEST(XmasqueLaw, HardeningBeyondTheLimitsUnlessExcluded) {
  XMASQUE_Options_Record o{XMASQUE_OPT_HARDENING, 0.01};
  XMASQUE_Law_Record* law = Prepared("BSt 500 S", &o);
  double H = (500000 + 500000) * 0.01 / (2.381 * 2);
  const XMASQUE_Law_Segment* s = law->Eval.Segments;
  int n = law->Eval.Segment_Count;
  EXPECT_EQ(s[0].Kind, 1);
  EXPECT_DOUBLE_EQ(s[0].A, H);
  EXPECT_EQ(s[n - 1].Kind, 1);
  EXPECT_DOUBLE_EQ(s[n - 1].A, H);
  EXPECT_NEAR(Stress_At(law, 6.0), 500000 + H * 1.0, 1e-6);
  o.Flags |= XMASQUE_OPT_NOT_TWO_SIDED;
  Prepare_XMASQUE_Law(law, &o);
  EXPECT_EQ(law->Eval.Segment_Count, 3);
  Free_XMASQUE_Law(law);
}

TEST(XmasqueLaw, RigidPlasticGivesTwoPieces) {
  XMASQUE_Law_Params p{100, 200, -1, 1, 5, 0, 10000, 0, 0, 0};
  XMASQUE_Law_Record* law = Create_XMASQUE_Law(1, 2, nullptr, &p);
  Prepare_XMASQUE_Law(law, nullptr);
  ASSERT_EQ(law->Eval.Segment_Count, 2);
  EXPECT_DOUBLE_EQ(Stress_At(law, -0.001), -100);
  EXPECT_DOUBLE_EQ(Stress_At(law, 0.001), 200);
  EXPECT_DOUBLE_EQ(law->Eval.Segments[0].Jump, 300);
  Free_XMASQUE_Law(law);
}

TEST(XmasqueLaw, BilinearSteelLaw) {
  XMASQUE_Law_Params p;
  EXPECT_EQ(Init_XMASQUE_Bilinear_Law(210000, 235, 0, 0, nullptr), 0);
  ASSERT_EQ(Init_XMASQUE_Bilinear_Law(210000, 235, 0, 0, &p), 1);
  EXPECT_DOUBLE_EQ(p.Epsu, 150);
  EXPECT_NEAR(p.EpsZ, 235000.0 / 210000, 1e-12);
  EXPECT_NEAR(p.BetaD, 235000, 1e-9);
  EXPECT_DOUBLE_EQ(p.Exponent, 1.0);
  // A strength above E·e raises the modulus: the yield strain becomes the limit.
  Init_XMASQUE_Bilinear_Law(100, 235, 2, 0, &p);
  EXPECT_NEAR(p.EpsZ, 2, 1e-12);
  // With hardening the second branch reaches F at the limit strain.
  Init_XMASQUE_Bilinear_Law(210000, 235, 150, 235.0 / 150, &p);
  XMASQUE_Law_Record* law = Create_XMASQUE_Law(1, 2, nullptr, &p);
  Prepare_XMASQUE_Law(law, nullptr);
  EXPECT_NEAR(Stress_At(law, 150), 235000, 1e-6);
  EXPECT_LT(Stress_At(law, 2), 235000);
  Free_XMASQUE_Law(law);
}

TEST(XmasqueLaw, SegmentEvaluationTable) {
  const double c = 10;
  XMASQUE_Law_Eval_Block b{};
  b.Segment_Count = 3;
  b.Segments[0] = XMASQUE_Law_Segment{0, -3.5, 0, 0, 0, 0, 1, 0, -1, 0};
  b.Segments[1] = XMASQUE_Law_Segment{0, -2, 0, 0, -c, 0, 1, 0, 0, 0};
  b.Segments[2] = XMASQUE_Law_Segment{0, 0, 0, 0, 0, -c, -0.5, 2, 3, 0};
  struct Case {
    double eps, sigma;
    bool any;
  } cases[] = {{-1, -0.75 * c, true}, {-2, -c, true}, {-3, -c, true}, {-4, 0, false}, {0.5, 0, false}};
  for (const Case& k : cases) {
    const XMASQUE_Law_Segment* s = Find_XMASQUE_Law_Segment(&b, k.eps);
    double sigma = 0;
    if (s && s->Kind >= 0) Eval_XMASQUE_Law_Segment(s, k.eps, &sigma, nullptr);
    EXPECT_NEAR(sigma, k.sigma, 1e-12) << k.eps;
    EXPECT_EQ(s && s->Kind >= 0, k.any) << k.eps;
  }
  // Kinds 3 to 6 beyond x = 1 give s0 + A and no slope; kind 7 behaves like kind 3.
  for (int kind : {3, 4, 5, 6, 7}) {
    XMASQUE_Law_Segment s{0, 10, 0, 0, 1, 2, 1, 2.5, kind, 0};
    double sigma, slope;
    Eval_XMASQUE_Law_Segment(&s, 1.5, &sigma, &slope);
    EXPECT_DOUBLE_EQ(sigma, 3);
    EXPECT_DOUBLE_EQ(slope, 0);
  }
  XMASQUE_Law_Segment k3{0, 10, 0, 0, 0, 1, 1, 2.5, 3, 0}, k7 = k3;
  k7.Kind = 7;
  double s3, s7;
  Eval_XMASQUE_Law_Segment(&k3, 0.4, &s3, nullptr);
  Eval_XMASQUE_Law_Segment(&k7, 0.4, &s7, nullptr);
  EXPECT_DOUBLE_EQ(s3, s7);
  // Kind 2 beyond x = 1 falls again.
  XMASQUE_Law_Segment k2{0, 10, 0, 0, 0, 1, 1, 0, 2, 0};
  double sigma, slope;
  Eval_XMASQUE_Law_Segment(&k2, 1.5, &sigma, &slope);
  EXPECT_DOUBLE_EQ(slope, 2 * (1 - 1.5));
}

TEST(XmasqueLaw, PointStateWithPrestrainAndOffsets) {
  XMASQUE_Law_Params p = Find_XMASQUE_Named_Law("BSt 500 S")->Params;
  p.EpsV = 1.0;
  XMASQUE_Law_Record* law = Create_XMASQUE_Law(1, 2, nullptr, &p);
  Prepare_XMASQUE_Law(law, nullptr);
  XMASQUE_Group_Record* g = Create_XMASQUE_Point_Group(1, law);
  g->Offset = XMASQUE_Strain_Offset{0.5, 0, 0, XMASQUE_OFFSET_IN_USE};
  XMASQUE_Polar_Plane plane{0, 0.2, 0, 0};
  double eps, sigma;
  Calc_XMASQUE_Point_State(g, &plane, 0, 0, &eps, &sigma);
  EXPECT_DOUBLE_EQ(eps, 1.2);
  EXPECT_NEAR(sigma, 500000 * 1.2 / 2.381, 1e-6);
  XMASQUE_Prestrain_Factor = 0;
  Calc_XMASQUE_Point_State(g, &plane, 0, 0, &eps, nullptr);
  XMASQUE_Prestrain_Factor = 1.0;
  EXPECT_DOUBLE_EQ(eps, 0.2);
  plane.X4 = 2;  // the offset enters with a minus sign
  Calc_XMASQUE_Point_State(g, &plane, 0, 0, &eps, nullptr);
  EXPECT_DOUBLE_EQ(eps, 1.2 - 1.0);
  Calc_XMASQUE_Point_State(nullptr, nullptr, 1, 1, &eps, &sigma);
  EXPECT_DOUBLE_EQ(eps, 0);
  EXPECT_DOUBLE_EQ(sigma, 0);
  Free_XMASQUE_Group(g);
  Free_XMASQUE_Law(law);
}

TEST(XmasqueLaw, StrainRangesOfTheSection) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  Add_XMASQUE_Law(s, Clone_XMASQUE_Law(Find_XMASQUE_Named_Law("C30/37")));
  Add_XMASQUE_Law(s, Clone_XMASQUE_Law(Find_XMASQUE_Named_Law("BSt 500 SA")));
  Calc_XMASQUE_Strain_Ranges(s);
  EXPECT_DOUBLE_EQ(s->Range1[0], -3.5);
  EXPECT_DOUBLE_EQ(s->Range1[1], -2);
  EXPECT_DOUBLE_EQ(s->Range2[0], -25);
  EXPECT_DOUBLE_EQ(s->Range2[1], 25);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueLaw, CutLawsCarryNothingOnTheEmptiedSide) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Law_Record* law = Clone_XMASQUE_Law(Find_XMASQUE_Named_Law("BSt 500 S"));
  Add_XMASQUE_Law(s, law);
  // Pieces: constant up to -2.381, linear through 0 up to 2.381, constant beyond; elastic stress
  // at 1 ‰: 500 000 / 2.381.
  const double elastic = 500000 / 2.381;
  struct Case {
    int side;
    int kinds[3];     // the pieces after the cut
    double ends[3];
    double stress[4];  // at -10, -1, +1, +10 ‰
  } cases[] = {
      // Compression side emptied: the leading piece becomes the empty piece ending at 0, so that
      // no strain up to 0 finds stress; the linear piece then starts at 0.
      {1, {-1, 1, 0}, {0, 2.381, XMASQUE_HUGE}, {0, 0, elastic, 500000}},
      // Tension side emptied: the trailing piece becomes the empty piece; the linear piece keeps
      // its compression part and ends at 0.
      {2, {0, 1, -1}, {-2.381, 0, 0}, {-500000, -elastic, 0, 0}},
      {0, {0, 1, 0}, {-2.381, 2.381, XMASQUE_HUGE}, {-500000, -elastic, elastic, 500000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    ASSERT_EQ(Prepare_XMASQUE_Laws_Cut(s, c.side), 1);
    ASSERT_EQ(law->Eval.Segment_Count, 3);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(law->Eval.Segments[k].Kind, c.kinds[k]) << k;
      EXPECT_DOUBLE_EQ(law->Eval.Segments[k].End, c.ends[k]) << k;
    }
    const double strains[4] = {-10, -1, 1, 10};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Stress_At(law, strains[i]), c.stress[i], 1e-6) << strains[i];
  }
  Free_XMASQUE_Section(s);
}

namespace {

// Steel with a rounded transition (fkt 5 or 6): E = 200 000 N/mm² (steigung), proportional limit
// 400 N/mm² (betaZ), strength 500 N/mm² (betaD) at 20 ‰ (epsD), plateau to 50 ‰ (epsZ), final
// strain 100 ‰ (epsu). The yield strain is 400/200 000 = 2 ‰; the transition exponent
// n = (20 - 2) · 200 000 / (500 000 - 400 000) = 36 makes it leave the elastic line with its slope.
XMASQUE_Law_Record* Rounded_Steel(int fkt, int typ) {
  XMASQUE_Law_Params p{500000, 400000, 20, 50, 100, 0, 0, 200000, 0, 0};
  XMASQUE_Law_Record* law = Create_XMASQUE_Law(1, (fkt << 24) + typ, nullptr, &p);
  Prepare_XMASQUE_Law(law, nullptr);
  return law;
}

double Slope_At(const XMASQUE_Law_Record* law, double eps) {
  const XMASQUE_Law_Segment* s = Find_XMASQUE_Law_Segment(&law->Eval, eps);
  double sigma, slope = 0;
  if (s && s->Kind >= 0) Eval_XMASQUE_Law_Segment(s, eps, &sigma, &slope);
  return slope;
}

}  // namespace

TEST(XmasqueLaw, RoundedSteelLaw) {
  XMASQUE_Law_Record* law = Rounded_Steel(5, 2);
  // Elastic up to 2 ‰: σ = E·ε (kN/m² per ‰ equals N/mm²).
  EXPECT_NEAR(Stress_At(law, 1), 200000, 1e-6);
  EXPECT_NEAR(Stress_At(law, -1), -200000, 1e-6);
  EXPECT_NEAR(Stress_At(law, 2), 400000, 1e-6);
  // The elliptic transition starts with the elastic slope and ends flat at the strength.
  EXPECT_NEAR(Slope_At(law, 2 + 1e-12), 200000, 1e-2);
  EXPECT_NEAR(Stress_At(law, 20), 500000, 1e-6);
  EXPECT_NEAR(Slope_At(law, 20), 0, 1e-6);
  for (double eps : {4.0, 8.0, 12.0, 16.0}) {
    EXPECT_GT(Stress_At(law, eps), Stress_At(law, eps - 2));
    EXPECT_LT(Stress_At(law, eps), 500000);
    EXPECT_LT(Stress_At(law, eps), 400000 + 200000 * (eps - 2));  // below the elastic line
    EXPECT_NEAR(Stress_At(law, -eps), -Stress_At(law, eps), 1e-6);
  }
  EXPECT_NEAR(Stress_At(law, 75), 500000, 1e-6);
  EXPECT_NEAR(Stress_At(law, 150), 500000, 1e-6);
  Free_XMASQUE_Law(law);
}

TEST(XmasqueLaw, SofteningSteelEndsAtTheFinalStrainWhateverItsTyp) {
  // fkt 6 softens linearly from the end of the plateau (50 ‰) to zero at the final strain
  // (100 ‰) on both sides: σ(75) = 500 000 · (100 - 75)/(100 - 50) = 250 000.
  for (int typ : {1, 2}) {
    SCOPED_TRACE(typ);
    XMASQUE_Law_Record* law = Rounded_Steel(6, typ);
    EXPECT_NEAR(Stress_At(law, 30), 500000, 1e-6);
    EXPECT_NEAR(Stress_At(law, 75), 250000, 1e-6);
    EXPECT_NEAR(Stress_At(law, -75), -250000, 1e-6);
    EXPECT_DOUBLE_EQ(Stress_At(law, 150), 0);
    EXPECT_DOUBLE_EQ(Stress_At(law, -150), 0);
    Free_XMASQUE_Law(law);
  }
}
