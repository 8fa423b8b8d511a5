// Triangulation of the plate-line outlines: mesh counts, covered area, subdivision levels and
// node stresses against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "dwqb_test_models.h"
#include "thinwall/dwqb_triangulation.h"

namespace {

double Area_Of(const DWQB_Triangulation* t) {
  double a = 0;
  for (int k = 0; k < t->Triangle_Count; ++k) {
    const DWQB_Tri_Triangle& tr = t->Triangles[k];
    const DWQB_Tri_Node &p = t->Nodes[tr.Node[0]], &q = t->Nodes[tr.Node[1]], &r = t->Nodes[tr.Node[2]];
    a += std::fabs((q.Y - p.Y) * (r.Z - p.Z) - (r.Y - p.Y) * (q.Z - p.Z)) / 2;
  }
  return a;
}

}  // namespace

TEST(Triangulation, StraightPlateMainRegion) {
  Start_Model(Path::Extended);
  Lay_Plate(20, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Triangulation* t = Triangulate_DWQB_Outlines(nullptr, nullptr);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Triangle_Count, 40);  // 10 steps of four triangles, no end regions
  EXPECT_EQ(t->Node_Count, 33);
  EXPECT_NEAR(Area_Of(t), 20.0, 1e-9);
  DWQB_Force_Record f{100, 0, 0, 0, 0, 0, 0, 0};
  DWQB_Point_Stress_Record lo, hi;
  ASSERT_EQ(Calc_DWQB_TRI_Stress_MinMax(t, &f, &lo, &hi), 1);
  EXPECT_NEAR(lo.Sigma, 5.0, 1e-9);  // N / A = 100 / 20 kN/cm²
  EXPECT_NEAR(hi.Sigma, 5.0, 1e-9);
  Calc_DWQB_TRI_Stress_MinMax_Of_Line(t, 7, &f, &lo, &hi);
  EXPECT_DOUBLE_EQ(hi.Sigma, 0);  // no node of line 7
  Free_DWQB_Triangulation(t);
}

TEST(Triangulation, SubdivisionLevelsAndEmptyModel) {
  Start_Model(Path::Extended);
  Lay_Plate(20, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  struct Case {
    int level, nodes, triangles;
  } cases[] = {{1, 3, 1}, {2, 9, 4}, {3, 13, 9}, {5, 9, 4}};
  for (const Case& c : cases) {
    DWQB_Triangulation t{};
    DWQB_Tri_Settings s{1, 0, 0, 1, 0, 2, 0, 0};
    DWQB_Line_Record* line = First_DWQB_Line();
    for (double x : {-1.0, 1.0, 0.0}) Add_Tri_Node_At(&t, 0, 1, line, x, x == 0 ? 1 : -1, &s);
    ASSERT_EQ(Add_Tri_Triangle(&t, 0, 1, 0, 1, 2, c.level, &s), 1);
    EXPECT_EQ(t.Node_Count, c.nodes) << c.level;
    EXPECT_EQ(t.Triangle_Count, c.triangles) << c.level;
    std::free(t.Nodes);
    std::free(t.Triangles);
  }
  Start_Model(Path::Extended);
  DWQB_Triangulation* t = Triangulate_DWQB_Outlines(nullptr, nullptr);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Node_Count, 0);
  EXPECT_EQ(t->Triangle_Count, 0);
  Free_DWQB_Triangulation(t);
}

TEST(Triangulation, ISectionWithFilletsCoversItsArea) {
  Start_Model(Path::Extended);
  Lay_I(15, 1.07, 0.71, 28.93, 1.5);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Triangulation* t = Triangulate_DWQB_Outlines(nullptr, nullptr);
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(Area_Of(t), Row(DWQB_A), 0.01 * Row(DWQB_A));
  // Bending: the largest σ lies at the outer flange fibre, M / I · h / 2.
  DWQB_Force_Record f{0, 10000, 0, 0, 0, 0, 0, 0};
  DWQB_Point_Stress_Record lo, hi;
  Calc_DWQB_TRI_Stress_MinMax(t, &f, &lo, &hi);
  double s = 10000 / Row(DWQB_I_Y) * 15;
  EXPECT_NEAR(hi.Sigma, s, 0.01 * s);
  EXPECT_NEAR(lo.Sigma, -s, 0.01 * s);
  Free_DWQB_Triangulation(t);
}

// The web of the I runs from node 5 (z = -h_s/2) to node 2 (z = +h_s/2) with root fillets at
// both ends: its first end region (10 steps along the fillet arcs, 40 triangles) lies at node 5,
// the second (40 triangles) at node 2, and the main region (40 triangles) between the fillets.
// The regions are meshed in that order: first end, second end, main.
TEST(Triangulation, SecondEndRegionIsMeshedBeforeTheMainRegion) {
  const double h_s = 28.93, t_f = 1.07, r = 1.5;
  Start_Model(Path::Extended);
  Lay_I(15, t_f, 0.71, h_s, r);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Triangulation* t = Triangulate_DWQB_Outlines(nullptr, nullptr);
  ASSERT_NE(t, nullptr);
  std::vector<double> z;  // centroid heights of the web's triangles in their order
  for (int k = 0; k < t->Triangle_Count; ++k) {
    const DWQB_Tri_Triangle& tr = t->Triangles[k];
    if (tr.Line_Id != 5) continue;
    z.push_back((t->Nodes[tr.Node[0]].Z + t->Nodes[tr.Node[1]].Z + t->Nodes[tr.Node[2]].Z) / 3);
  }
  ASSERT_EQ(z.size(), 120u);
  const double fillet_start = h_s / 2 - t_f / 2 - r;  // where the face of the web meets its fillets
  for (int k = 0; k < 40; ++k) EXPECT_LT(z[k], -fillet_start) << k;
  for (int k = 40; k < 80; ++k) EXPECT_GT(z[k], fillet_start) << k;
  for (int k = 80; k < 120; ++k) EXPECT_LT(std::fabs(z[k]), fillet_start) << k;
  Free_DWQB_Triangulation(t);
}
