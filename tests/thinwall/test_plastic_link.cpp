// The thin-walled model as a nonlinear section: its area, the plastic section moduli against
// the exact stress blocks of welded and rolled I-sections, the cached sections and the
// self-equilibrated warping offsets.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_test_models.h"
#include "thinwall/dwqb_plastic.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Plastic moduli come from a bilinear law that reaches its strength only at 150 ‰: a little
// below the exact stress block, never above it.
void Expect_Below_Exact(double value, double exact, double shortfall) {
  EXPECT_LE(value, exact * (1 + 1e-4));
  EXPECT_GE(value, exact * (1 - shortfall));
}

struct Welded_I {
  double b, tf, tw, h;
};

}  // namespace

TEST(PlasticLink, WeldedIPlasticModuli) {
  // IPE 300 and HE 300 B proportions as three plates, and a deep welded girder.
  const Welded_I cases[] = {{15, 1.07, 0.71, 30}, {30, 1.9, 1.1, 30}, {25, 2.0, 1.0, 80}};
  for (const Welded_I& c : cases) {
    Start_Model(Path::Extended);
    Lay_I(c.b, c.tf, c.tw, c.h - c.tf);
    ASSERT_EQ(Calc_DWQB(), 0);
    DWQB_Section_Values_Record r;
    ASSERT_EQ(Calc_DWQB_Plastic_Limits(&r), 1);
    double hw = c.h - 2 * c.tf;
    double W_y = c.b * c.tf * (c.h - c.tf) + c.tw * hw * hw / 4;
    double W_z = 2 * c.tf * c.b * c.b / 4 + hw * c.tw * c.tw / 4;
    Expect_Below_Exact(r.Half[0].Value[3], W_y, 0.003);
    Expect_Below_Exact(r.Half[1].Value[3], W_z, 0.003);
    Expect_Below_Exact(r.Half[4].Value[3], W_y, 0.003);
    EXPECT_NEAR(r.Half[2].Value[3], r.Half[0].Value[3], 1e-6 * W_y);  // principal axes = y, z
    EXPECT_NEAR(r.Half[3].Value[3], r.Half[1].Value[3], 1e-6 * W_z);
    EXPECT_DOUBLE_EQ(r.Half[1].Value[2], PI / 2);
    // The plastic neutral axis of the doubly symmetric section passes through the centroid.
    EXPECT_NEAR(r.Half[0].Value[5], 0, 1e-3 * c.h);
  }
}

TEST(PlasticLink, RolledIpe300WithRootRadii) {
  // IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm; tables W_pl,y 628.4, W_pl,z 125.2 cm³.
  Start_Model(Path::Extended);
  Lay_I(15, 1.07, 0.71, 30 - 1.07, 1.5);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Section_Values_Record r;
  ASSERT_EQ(Calc_DWQB_Plastic_Limits(&r), 1);
  EXPECT_NEAR(r.Half[0].Value[3], 628.4, 0.005 * 628.4);
  EXPECT_NEAR(r.Half[1].Value[3], 125.2, 0.005 * 125.2);
  double p[5] = {23.5, 21000, 0, 0.001, 0};
  XMASQUE_Section_Record* s = Get_DWQB_PLO_Section(p);
  ASSERT_NE(s, nullptr);
  XMASQUE_Section_Values v;
  Calc_XMASQUE_Section_Values(s, XMASQUE_SELECT_ALL, 1, &v);
  EXPECT_NEAR(v.Area * 1e4, 53.81, 0.01 * 53.81);  // cm², tables 53.8
  EXPECT_EQ(Get_DWQB_PLO_Section(p), s);            // cached while the material stays
  EXPECT_EQ(Get_DWQB_PLO_Section_Cached(), s);
  EXPECT_NE(Find_DWQB_PLO_Group(s, 5), nullptr);
  EXPECT_EQ(Find_DWQB_PLO_Group(nullptr, 5), nullptr);
}

TEST(PlasticLink, SwitchedOffAnalysisAndModelReset) {
  Start_Model(Path::Classic);
  Lay_I(15, 1.07, 0.71, 28.93);
  Calc_DWQB();
  DWQB_Section_Values_Record r;
  EXPECT_EQ(Calc_DWQB_Plastic_Limits(&r), 0);
  for (const DWQB_Plastic_Limit_Half& h : r.Half) {
    EXPECT_DOUBLE_EQ(h.Value[3], -1.0);
    EXPECT_DOUBLE_EQ(h.Value[0], 0.0);
  }
  double p[5] = {23.5, 21000, 150, 0, 1};
  EXPECT_EQ(Get_DWQB_PLO_Section(p), nullptr);
  Start_Model(Path::Extended);
  Lay_I(15, 1.07, 0.71, 28.93);
  Calc_DWQB();
  XMASQUE_Section_Record* s = Get_DWQB_PLO_Section(p);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Options.Flags & XMASQUE_OPT_HARDENING);  // option value > 0
  p[2] = 100;
  XMASQUE_Section_Record* t = Get_DWQB_PLO_Section(p);
  ASSERT_NE(t, nullptr);
  Reset_DWQB();
  EXPECT_EQ(Get_DWQB_PLO_Section_Cached(), nullptr);
}

TEST(PlasticLink, WarpingOffsetsAreSelfEquilibrated) {
  Start_Model(Path::Extended);
  Lay_I(15, 1.07, 0.71, 28.93);
  ASSERT_EQ(Calc_DWQB(), 0);
  double p[5] = {23.5, 21000, 150, 0, 0};
  XMASQUE_Section_Record* s = Get_DWQB_PLO_Section(p);
  ASSERT_NE(s, nullptr);
  int mode = Set_XMASQUE_Mode(XMASQUE_MODE_OFFSETS);
  // Resultants of the offsets (∫ε_off, ∫ε_off y, ∫ε_off z) vanish; their square integral is the
  // warping constant I_w of the section (cm⁶ → m⁶ × 1e-12).
  double N = 0, My = 0, Mz = 0;
  XMASQUE_Law_Eval_Block unit{};
  unit.Segment_Count = 1;
  unit.Segments[0] = XMASQUE_Law_Segment{0, XMASQUE_HUGE, 0, 0, 0, 1, 1, 1, 1, 0};
  for (int i = 0; i < Count_XMASQUE_Groups(s); ++i) {
    XMASQUE_Group_Record* g = Get_XMASQUE_Group(s, i);
    XMASQUE_Cartesian_Plane c{g->Offset.E0, g->Offset.Ky, g->Offset.Kz, 0};
    XMASQUE_Polar_Plane q;
    Convert_Strain_Plane_To_Polar(&c, &q);
    Update_XMASQUE_Section(s, 0);
    unit.Working = XMASQUE_Polar_Plane{0, q.Eps0, q.Kappa, 0};
    Set_XMASQUE_Reference_System(s, 0, 0, q.Angle, 0);
    Update_XMASQUE_Section(s, 0);
    XMASQUE_Response_Record r{};
    Integrate_XMASQUE_Area_Group(nullptr, &unit, g->Members, 1.0, &r, XMASQUE_WANT_FORCES);
    double ca = std::cos(q.Angle), sa = std::sin(q.Angle);
    N += r.Forces[0];
    My += r.Forces[1] * ca - r.Forces[2] * sa;
    Mz += r.Forces[2] * ca + r.Forces[1] * sa;
    Set_XMASQUE_Reference_System(s, 0, 0, 0, 0);
  }
  Update_XMASQUE_Section(s, 0);
  XMASQUE_Section_Values v;
  Calc_XMASQUE_Section_Values(s, XMASQUE_SELECT_ALL, 3, &v);
  Set_XMASQUE_Mode(mode);
  double I_w = Row(DWQB_I_W) * 1e-12, A = v.Area;
  EXPECT_NEAR(N, 0, 1e-9 * I_w / A);
  EXPECT_NEAR(My, 0, 1e-6 * std::sqrt(I_w));
  EXPECT_NEAR(Mz, 0, 1e-6 * std::sqrt(I_w));
  EXPECT_NEAR(v.Offset_Sq, I_w, 0.02 * I_w);
}
