// Welds of an IPE 300 end-plate side: the weld group under M and V against the hand calculation
// of EN 1993-1-8 4.5.3.2, the weld places and throats, the contact share, the deflection forces by
// the simplified method, and the merge into the side and the case.
#include "proof/flange_weld_proof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/oli_marks.h"
#include "material/plate.h"
#include "proof_fixtures.h"
#include "section_fixtures.h"
#include "support/oli_capture.h"

namespace {

class FlangeWelds : public testing::Test {
protected:
    void SetUp() override
    {
        Restart_OLI_Writer();
        Joint_Record& j = pj.j;
        j.gamma_m.Gamma_M2 = 1.25;
        j.input_state = 1;
        j.simplified_weld_method = 0;
        j.geometry.config = JOINT_BEAM_TO_COLUMN;
        j.geometry.side[0].joint_type = JOINT_END_PLATE;
        Plate_Record& ep = j.geometry.side[0].end_plate;
        Init_Plate(&ep);
        ep.T = 20.0;
        ep.B = 200.0;
        ep.L = 400.0;
        Check_Plate(&ep, nullptr, 0, PLATE_CHECK_MATERIAL | PLATE_CHECK_THICKNESS, "");
        j.geometry.side[0].contact_share = 0.0;
        Joint_Side_Result_Record& r = pj.Side(0);
        Set_IPE_300(&r.beam_data.beam);
        Set_IPE_300(&r.beam_data.joint_section);
        Set_Weld_Defaults(&r.weld_tension_flange);
        Set_Weld_Defaults(&r.weld_web);
        Set_Weld_Defaults(&r.weld_compression_flange);
        r.weld_tension_flange.A = 7.0;
        r.weld_web.A = 4.0;
        r.weld_compression_flange.A = 7.0;
    }
    Proof_Joint pj;
    List_Capture list;
};

// Lines about the centroid of the IPE 300 group (flanges 150 x 7, inner flange welds 56.45 x 7
// at 139.3 mm, web welds 248.6 x 4): I_w,y, outer flange weld sigma = M z / I_w,y = 170.14,
// on the 45° throat sigma_1 = sqrt 2 sigma = 240.61 <= f_u/(beta_w gamma_M2) = 360.
double Hand_U_Outer_Flange_Weld()
{
    const double I = 2.0 * 150.0 * 7.0 * 150.0 * 150.0 + 4.0 * 56.45 * 7.0 * 139.3 * 139.3 +
                     2.0 * 4.0 * std::pow(248.6, 3) / 12.0;
    const double sigma = 100.0e6 * 150.0 / I;
    EXPECT_NEAR(sigma, 170.14, 0.01);
    EXPECT_NEAR(std::sqrt(2.0) * sigma, 240.61, 0.01);
    return std::sqrt(2.0) * sigma / 360.0;
}

TEST_F(FlangeWelds, EndPlateGroupUnderMomentAndShearByHand)
{
    Joint_Side_Result_Record& r = pj.Side(0);
    r.M_d = -100.0e6;   // the group takes -M_d: tension in the upper flange
    r.V_d = 150.0e3;
    pj.j.results[0].U_Joint = 0.2;
    r.U_Side = 0.3;
    EXPECT_EQ(Check_Deflection_Forces(&pj.j, 0, &pj.j.results[0], "Träger", nullptr, 1, 0), 0);
    const double U = Hand_U_Outer_Flange_Weld();
    EXPECT_NEAR(U, 0.668, 0.001);
    EXPECT_NEAR(r.U_Welds, U, 1e-6);
    EXPECT_NEAR(r.U_Side, U, 1e-6);
    EXPECT_NEAR(pj.j.results[0].U_Joint, U, 1e-6);
}

TEST_F(FlangeWelds, GroupPlacesThroatsPlateAndContactShare)
{
    Joint_Side_Result_Record& r = pj.Side(0);
    r.weld_compression_flange.A = 6.0;
    r.N_d = 50.0e3;
    r.M_d = -80.0e6;
    r.V_d = 20.0e3;
    pj.j.geometry.side[0].contact_share = 0.9;
    pj.j.geometry.side[0].end_plate.B = 140.0;   // narrower than the flanges
    Weld_Group_Record g;
    ASSERT_EQ(Prepare_Side_Weld_Group(&pj.j, 0, &pj.j.results[0], nullptr, &g), 0);
    // places hold the welds 1, 2, 4, 8, 6, 3, 5, 7
    const double a[8] = {7.0, 7.0, 4.0, 6.0, 6.0, 7.0, 4.0, 6.0};
    const int labels[8] = {1, 2, 4, 8, 6, 3, 5, 7};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(g.a[k], a[k]) << k;
    for (int k = 0; k < 8; ++k) EXPECT_EQ(g.weld_no[k], labels[k]) << k;
    EXPECT_EQ(g.contact_share, 0.75);
    EXPECT_EQ(g.profile.B_FO, 140.0);
    EXPECT_EQ(g.profile.B_FU, 140.0);
    EXPECT_EQ(g.plate.T, 20.0);
    EXPECT_EQ(g.N_Ed, -50.0e3);
    EXPECT_EQ(g.M_y_Ed, 80.0e6);
    EXPECT_EQ(g.V_z_Ed, 20.0e3);
    EXPECT_EQ(g.gamma_M2, 1.25);
    EXPECT_EQ(g.directional_method, 1);
    EXPECT_EQ(g.weld_type, 0);
    EXPECT_EQ(g.weld_angle, 90.0);
}

// Simplified method: the compression flange force through the welds is (1 - s) N_b,c, s <= 0.75.
struct Deflection_Case {
    double contact_share;
    double F_w_Rd;               // N
    double U_expected;
};

class DeflectionForces : public FlangeWelds, public testing::WithParamInterface<Deflection_Case> {};

TEST_P(DeflectionForces, SimplifiedMethodCompressionFlange)
{
    const Deflection_Case c = GetParam();
    Joint_Side_Result_Record& r = pj.Side(0);
    pj.j.simplified_weld_method = 1;
    pj.j.geometry.side[0].contact_share = c.contact_share;
    r.N_bc = 400.0e3;
    r.V_bc = 30.0e3;
    r.F_w_Rd[2] = c.F_w_Rd;
    r.U_Side = 0.1;
    Check_Deflection_Forces(&pj.j, 0, &pj.j.results[0], nullptr, list.file, 2, 0);
    EXPECT_NEAR(r.U_Welds, c.U_expected, 1e-9);
    EXPECT_NEAR(r.U_Side, std::max(0.1, c.U_expected), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(ContactShares, DeflectionForces,
                         testing::Values(Deflection_Case{0.5, 250.0e3, 200.0 / 250.0},    // 0.5 * 400
                                         Deflection_Case{0.9, 250.0e3, 100.0 / 250.0},    // 0.25 * 400
                                         Deflection_Case{0.0, 400.0e3 / 1.0005, 1.0}));   // 1.0005 becomes 1
TEST_F(FlangeWelds, SimplifiedMethodPrintsUnreducedDefinitionAndReducedForce)
{
    Joint_Side_Result_Record& r = pj.Side(0);
    pj.j.simplified_weld_method = 1;
    pj.j.geometry.side[0].contact_share = 0.5;
    r.N_bc = 400.0e3;
    r.V_bc = 30.0e3;
    r.F_w_Rd[2] = 250.0e3;
    Check_Deflection_Forces(&pj.j, 0, &pj.j.results[0], nullptr, list.file, 2, 0);
    const std::string b = list.Bytes();
    EXPECT_NE(b.find(" = N\xCE\\b,c\xCEr = 400.00 kN\n"), std::string::npos) << b;
    EXPECT_NE(b.find("F\xCE\\Ed\xCEr = 200.0 kN  "), std::string::npos) << b;
    EXPECT_NE(b.find("U\xCE\\w,f\xCEr = 0.800  "), std::string::npos) << b;
}

TEST_F(FlangeWelds, InclinedFlangeWithoutResistanceIsReported)
{
    Joint_Side_Result_Record& r = pj.Side(0);
    pj.j.simplified_weld_method = 1;
    r.N_bt = 300.0e3;
    r.V_bt = 20.0e3;
    Check_Deflection_Forces(&pj.j, 0, &pj.j.results[0], nullptr, list.file, 1, 0);
    EXPECT_NE(list.Bytes().find("aus Flanschneigung sind gesondert nachzuweisen"), std::string::npos);
    EXPECT_EQ(r.U_Welds, 0.0);
}

TEST_F(FlangeWelds, GroupValueReplacesAnEarlierLargerOne)
{
    Joint_Side_Result_Record& r = pj.Side(0);
    r.M_d = -100.0e6;
    r.V_d = 150.0e3;
    r.U_Welds = 0.95;
    Check_Deflection_Forces(&pj.j, 0, &pj.j.results[0], nullptr, nullptr, 0, 0);
    EXPECT_NEAR(r.U_Welds, Hand_U_Outer_Flange_Weld(), 1e-6);
}

}  // namespace
