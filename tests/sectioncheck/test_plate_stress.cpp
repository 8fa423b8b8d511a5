// Plate element stresses against hand values and a scan through the thickness; corner stresses
// of a general section.
#include <gtest/gtest.h>

#include <cmath>

#include "thinwall/steel_grades.h"
#include "sectioncheck/plate_stress.h"

namespace {

// Runs one element of thickness t (cm) through the stress calculation. EXPECT is not fatal, so a
// return other than 1 marks the calling test as failed but still hands back the record. The forces
// are given in the order N_x, N_y, N_xy, Q_x, Q_y, M_x, M_y, M_xy.
Plate_Stress_Record State(Plate_Forces_Record f, double t = 1.0) {
  Plate_Element_Record e{0, t, 0x31C, 5, 1.0};
  Plate_Stress_Record r;
  EXPECT_EQ(Calc_Plate_Stress_State(&e, &f, &r), 1);
  return r;
}

}  // namespace

TEST(PlateStress, MembraneBendingAndTransverseShear) {
  Plate_Stress_Record r = State({100, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_DOUBLE_EQ(r.Lower.Sigma_x, 10);
  EXPECT_DOUBLE_EQ(r.Upper.Sigma_x, 10);
  EXPECT_DOUBLE_EQ(r.Sigma_V_Max, 10);
  EXPECT_DOUBLE_EQ(r.Zeta_Sigma_V_Max, 1);  // the upper face on a tie
  EXPECT_DOUBLE_EQ(r.Lower.R, 0.5 * 10);
  // A moment gives 6 M / t², in these units 60 · 1 / 2² = 15 N/mm²: tension at the upper face
  // (zeta = 1), compression at the lower one (zeta = -1).
  r = State({0, 0, 0, 0, 0, 1, 0, 0}, 2);
  EXPECT_DOUBLE_EQ(r.Upper.Sigma_x, 60.0 / 4);
  EXPECT_DOUBLE_EQ(r.Lower.Sigma_x, -60.0 / 4);
  EXPECT_DOUBLE_EQ(r.Sigma_Min, -15);
  EXPECT_DOUBLE_EQ(r.Zeta_Sigma_Min, -1);
  EXPECT_DOUBLE_EQ(r.Sigma_V_Max, 15);
  // Transverse shear is parabolic, 1.5 · 0.1 · 100 / 1 = 15 N/mm² in the mid-plane and zero at the
  // faces, so the equivalent stress peaks inside the plate and the faces alone would miss it.
  r = State({0, 0, 0, 100, 0, 0, 0, 0});
  EXPECT_DOUBLE_EQ(r.Tau_Max, 15);
  EXPECT_DOUBLE_EQ(r.Zeta_Tau_Max, 0);
  EXPECT_NEAR(r.Sigma_V_Max, std::sqrt(3.0) * 15, 1e-12);
  EXPECT_NEAR(r.Zeta_Sigma_V_Max, 0, 1e-12);
  EXPECT_DOUBLE_EQ(r.Lower.Phi, 0);
}

TEST(PlateStress, EquivalentStressIsTheMaximumThroughTheThickness) {
  const Plate_Forces_Record cases[] = {{50, -20, 10, 80, 30, 0.2, -0.1, 0.05},
                                       {0, 0, 40, 120, 0, 0.05, 0.05, 0},
                                       {-30, 10, 0, 200, 150, 0.01, 0, 0.02}};
  for (const Plate_Forces_Record& f : cases) {
    Plate_Stress_Record r = State(f, 1.5);
    // Factors for t = 1.5 cm: membrane 0.1 / t, bending 60 / t², shear 1.5 · 0.1 / t. The scan
    // steps zeta by 0.0001; near a smooth peak its error is of second order, which the relative
    // tolerance of 1e-6 covers.
    double kn = 0.1 / 1.5, km = 60 / 2.25, kq = 0.15 / 1.5, best = 0;
    for (int i = 0; i <= 20000; ++i) {
      double z = -1 + i / 10000.0, g = 1 - z * z;
      double sx = kn * f.N_x + z * km * f.M_x, sy = kn * f.N_y + z * km * f.M_y, t = kn * f.N_xy + z * km * f.M_xy;
      double txz = kq * f.Q_x * g, tyz = kq * f.Q_y * g;
      best = std::max(best, std::sqrt(sx * sx + sy * sy - sx * sy + 3 * (t * t + txz * txz + tyz * tyz)));
    }
    EXPECT_NEAR(r.Sigma_V_Max, best, 1e-6 * best);
  }
}

TEST(PlateStress, UtilisationAgainstTheDesignStrengths) {
  Plate_Element_Record e{0, 1.0, 0x31C, 5, 1.0};
  Plate_Forces_Record f{-1000, 0, 0, 0, 0, 0, 0, 0};
  Plate_Stress_Record s;
  Plate_Utilisation_Record u;
  ASSERT_TRUE(Check_Plate_Stress_State(&e, &f, &s, &u));
  // σ = 0.1 · 1000 / 1 = 100 N/mm²; in-plane shear R = 50 against f_y / √3.
  const double f_y = Get_Steel_Grade_Fy(5, 10);
  EXPECT_NEAR(u.U_Compression, 100 / f_y, 1e-12);
  EXPECT_DOUBLE_EQ(u.U_Tension, 0);
  EXPECT_NEAR(u.U_Shear, 50 / (f_y / std::sqrt(3.0)), 1e-12);
  EXPECT_NEAR(u.U_Equivalent, 100 / f_y, 1e-12);
  EXPECT_NEAR(u.U_Max, 100 / f_y, 1e-12);
  EXPECT_NEAR(u.U_Normal, 100 / f_y, 1e-12);
  e.Gamma_M = 0;  // no design strength, no utilisation
  // The check still succeeds here; only the missing element below makes it return false.
  ASSERT_TRUE(Check_Plate_Stress_State(&e, &f, &s, &u));
  EXPECT_DOUBLE_EQ(u.U_Max, 0);
  EXPECT_FALSE(Check_Plate_Stress_State(nullptr, &f, &s, &u));
}

TEST(PlateStress, CornerStressesOfAGeneralSection) {
  Section_Code_Record code{};
  code.Kind = 2;
  code.Shape_Code = -1;
  Section_Proof_Data_Record data{};
  // In m² and m³: 100 / 0.01 and 10 / 0.001 are both 10000 kN/m² = 10 N/mm², so the parts add to
  // 20 or cancel to 0. The shape numbers are floats, hence the tolerance of 1e-4.
  data.Shape_Numbers[0] = 0.01f, data.Shape_Numbers[2] = 0.001f, data.Shape_Numbers[3] = 0.001f;
  double s[4];
  ASSERT_EQ(Calc_Section_Corner_Stresses(nullptr, 100, 10, 0, &code, "", &data, &s[0], &s[1], &s[2], &s[3], 0,
                                         nullptr, 0),
            1);
  EXPECT_NEAR(s[0], 20, 1e-4);
  EXPECT_NEAR(s[1], 20, 1e-4);
  EXPECT_NEAR(s[2], 0, 1e-4);
  // A refused kind must also clear the stresses, or the 20 from the call before would remain in
  // s[0].
  code.Kind = 3;
  EXPECT_EQ(Calc_Section_Corner_Stresses(nullptr, 100, 10, 0, &code, "", &data, &s[0], &s[1], &s[2], &s[3], 0,
                                         nullptr, 0),
            0);
  EXPECT_DOUBLE_EQ(s[0], 0);
}
