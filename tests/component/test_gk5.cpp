// Basic component 5, end plate in bending: the extended end plate of an IPE 300 on an HEB 200 (S235,
// M20 10.9, t_p = 15, b_p = 150, w = 90, row 1 40 mm below the plate top, row 2 50 mm below the
// tension flange) against EN 1993-1-8 6.2.6.5, Tables 6.2 and 6.6; groups of a flush plate; check,
// text block and print.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "component/gk5_end_plate.h"
#include "component/tstub.h"
#include "component_test_util.h"
#include "support/files.h"

namespace {

constexpr double LEG = 0.8 * 1.4142135623730951;

struct End_Plate : Quiet_Component_Test {
  GK5_End_Plate_Record r;
  // F_t,Rd = 0.9 f_ub A_s / gamma_M2 of one M20 10.9; two bolts per row.
  const double F_t_Rd = 0.9 * 1000 * 245 / 1.25;
  void SetUp() override
  {
    Quiet_Component_Test::SetUp();
    Init_GK5_End_Plate(&r);
    r.Genormt = 0;
    r.Gamma_M0 = 1.0;
    r.Gamma_M2 = 1.25;
    r.Gamma_M7 = 1.1;
    Set_Material_Default(&r.End_Plate.Material);
    r.End_Plate.T = 15;
    r.End_Plate.B = 150;
    r.End_Plate.L = 400;
    r.N = r.N_G = 2;
    r.N_SR = 2;
    Set_Bolt_Defaults(&r.Bolt);
    r.Bolt.Controlled_Preload = 0;
    r.E_1 = 40;
    r.H_PU = 80;
    r.P[0] = 40 + 10.7 + 50;   // row 2 50 mm below the inner face of the tension flange
    r.E_2 = 30;                // w = 90
    r.H_B = 300;
    r.T_FB = r.T_FB2 = 10.7;
    r.T_WB = 7.1;
    r.B_FB = 150;
    Set_Material_Default(&r.Beam_Material);
    r.A_F = 5;
    r.A_W = 3;
    r.B_FC = 200;
    r.T_FC = 15;
    r.Alternative_Method = 0;   // Table 6.2 method 1
    for (int i = 0; i < 2; ++i) r.Bolts_Per_Row[i] = 2;
  }
  // Table 6.2 method 1 with n = min(e_min, 1.25 m): the smallest of the three modes.
  double T_Stub(double l_1, double l_2, double m, double e_min) const
  {
    const double M_1 = 0.25 * l_1 * 15 * 15 * 235, M_2 = 0.25 * l_2 * 15 * 15 * 235;
    const double n = std::min(e_min, 1.25 * m);
    return std::min({4 * M_1 / m, (2 * M_2 + n * 2 * F_t_Rd) / (m + n), 2 * F_t_Rd});
  }
};

TEST_F(End_Plate, ExtendedEndPlateRows)
{
  ASSERT_EQ(Check_GK5_End_Plate(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(Calc_GK5_End_Plate(&r, nullptr, 0), 0);
  // Row 1 in the extension: m_x = 40 - 0.8 sqrt2 a_f, e_x = 40, e = 30, w = 90, b_p = 150;
  // l_cp = min(2 pi m_x, pi m_x + w, pi m_x + 2e), l_nc = min(4 m_x + 1.25 e_x, e + 2 m_x + 0.625 e_x, 0.5 b_p, 0.5 w + 2 m_x + 0.625 e_x).
  const double m_x = 40 - LEG * 5;
  const double l_cp = std::min({2 * M_PI * m_x, M_PI * m_x + 90, M_PI * m_x + 60});
  const double l_nc = std::min({4 * m_x + 50, 30 + 2 * m_x + 25, 75.0, 45 + 2 * m_x + 25});
  EXPECT_NEAR(l_nc, 75.0, 1e-9);
  EXPECT_NEAR(r.F_Row[0], T_Stub(std::min(l_cp, l_nc), l_nc, m_x, 40), 1e-3);
  EXPECT_NEAR(r.F_Row[0], 115471, 1);   // mode 1
  EXPECT_NEAR(r.M_Row[0], m_x, 1e-9);
  // Row 2, first row below the tension flange: m = (b_p - t_w)/2 - e - 0.8 sqrt2 a_w,
  // m_2 = 50 - 0.8 sqrt2 a_f; l_cp = 2 pi m, l_nc = alpha m (alpha from Figure 6.11).
  const double m = 0.5 * (150 - 7.1) - 30 - LEG * 3, m_2 = 50 - LEG * 5;
  const double alpha = Calc_Alpha_Factor(nullptr, 0, m, 30, m_2);
  EXPECT_GT(alpha, 2 * M_PI - 1e-9);
  EXPECT_NEAR(r.M_Row[1], m, 1e-9);
  EXPECT_NEAR(r.M_2[1], m_2, 1e-9);
  EXPECT_NEAR(r.F_Row[1], T_Stub(std::min(alpha * m, 2 * M_PI * m), alpha * m, m, 30), 1e-3);
  // The extended row forms no group with the rows between the flanges.
  EXPECT_EQ(r.Group_First[0], -1);
  EXPECT_EQ(r.F_Governing, 0.0);
}

}  // namespace
