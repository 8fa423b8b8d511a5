// Welds of an IPE 300 end-plate side: the weld group under M and V against the hand calculation
// of EN 1993-1-8 4.5.3.2, the weld places and throats, the contact share, the deflection forces by
// the simplified method, and the merge into the side and the case.
#include "proof/flange_weld_proof.h"

#include <gtest/gtest.h>

#include <algorithm>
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
                                         // 400 kN against 399.9997 kN (1.00000075, within a millionth) counts as 1;
                                         // against 399.99 kN (1.000025) and 399.80 kN (1.0005) the excess, however
                                         // little, is kept and fails.
                                         Deflection_Case{0.0, 400.0e3 - 0.3, 1.0},
                                         Deflection_Case{0.0, 400.0e3 - 10, 400.0e3 / (400.0e3 - 10)},
                                         Deflection_Case{0.0, 400.0e3 / 1.0005, 1.0005}));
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

// Directional method (EN 1993-1-8 4.5.3.2) for the welds of an inclined flange: two fillet welds
// a = 7 over l_w = (b_f + 2 r)/2 = (150 + 30)/2 = 90 mm each (executed at full length, l_eff =
// l_w) carry the flange force F. The welds meet the plate at theta and 180 - theta; the throat
// bisects that angle, so sigma_perp = F sin(theta/2)/(2 a l), tau_perp = F cos(theta/2)/(2 a l),
// condition 1: sqrt(sigma² + 3 tau²) <= f_u/(beta_w gamma_M2) = 360/(0.8 1.25) = 360 N/mm²,
// condition 2: sigma_perp <= 0.9 f_u/gamma_M2 = 259.2 N/mm².
double Hand_U_Inclined_Flange_Welds(double F, double theta_deg)
{
    const double a = 7.0, l = 90.0, DEG = M_PI / 180.0;
    double U = 0.0;
    for (double theta : {theta_deg, 180.0 - theta_deg}) {
        const double sigma = F * std::sin(theta / 2.0 * DEG) / (2.0 * a * l);
        const double tau = F * std::cos(theta / 2.0 * DEG) / (2.0 * a * l);
        U = std::max({U, std::sqrt(sigma * sigma + 3.0 * tau * tau) / 360.0, sigma / 259.2});
    }
    return U;
}

struct Directional_Case {
    double angle_t, N_bt;        // tension flange weld angle, force
    double angle_c, N_bc;        // compression flange weld angle, force
    double contact_share;
    double U_expected;
    bool reported;               // "gesondert nachzuweisen"
};

class DirectionalDeflection : public FlangeWelds, public testing::WithParamInterface<Directional_Case> {};

TEST_P(DirectionalDeflection, FlangeWeldsAsWeldConnections)
{
    const Directional_Case c = GetParam();
    Joint_Side_Result_Record& r = pj.Side(0);
    pj.j.geometry.side[0].contact_share = c.contact_share;
    r.beam_data.beam_angle = 10.0;            // the flange plate is cos 10 deg t_f thick across the weld
    r.beam_data.haunch_angle = -10.0;
    r.weld_tension_flange.Angle = c.angle_t;
    r.weld_compression_flange.Angle = c.angle_c;
    r.N_bt = c.N_bt, r.V_bt = c.N_bt > 0 ? 0.17 * c.N_bt : 0.0;
    r.N_bc = c.N_bc, r.V_bc = c.N_bc > 0 ? 0.17 * c.N_bc : 0.0;
    r.U_Side = 0.1;
    const int result = Check_Deflection_Forces(&pj.j, 0, &pj.j.results[0], nullptr, list.file, 1, 0);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.U_Welds, c.U_expected, 1e-4) << c.angle_t << " " << c.angle_c;
    EXPECT_NEAR(r.U_Side, std::max(0.1, c.U_expected), 1e-4);
    const std::string b = list.Bytes();
    EXPECT_NE(b.find("Nachweis der Umlenkkr\x84" "fte\xCEr (richtungsbezogenes Verfahren)"), std::string::npos) << b;
    EXPECT_EQ(b.find("gesondert nachzuweisen") != std::string::npos, c.reported) << b;
}

INSTANTIATE_TEST_SUITE_P(
    Flanges, DirectionalDeflection,
    testing::Values(
        // tension flange at 80 deg, F = N_b,t = 200 kN
        Directional_Case{80.0, 200.0e3, 90.0, 0.0, 0.0, Hand_U_Inclined_Flange_Welds(200.0e3, 80.0), false},
        // compression flange at 100 deg, contact share 0.9 used as 0.75: F = 0.25 * 1000 kN
        Directional_Case{90.0, 0.0, 100.0, 1000.0e3, 0.9, Hand_U_Inclined_Flange_Welds(250.0e3, 100.0), false},
        // both flanges: the larger utilisation governs
        Directional_Case{80.0, 200.0e3, 100.0, 1000.0e3, 0.9, Hand_U_Inclined_Flange_Welds(250.0e3, 100.0), false},
        // 90.05 deg counts as a right angle: the flange is not checked, and that is reported
        Directional_Case{90.05, 200.0e3, 90.0, 0.0, 0.0, 0.0, true}));

TEST(InclinedFlangeWelds, HandValues)
{
    // 200 kN at 80 deg: sigma = 200e3 sin 40 / 1260 = 102.03, tau = 121.60,
    // sqrt(102.03² + 3 121.60²) = 234.03 N/mm², U = 234.03 / 360 = 0.650.
    EXPECT_NEAR(Hand_U_Inclined_Flange_Welds(200.0e3, 80.0), 0.6501, 1e-4);
    EXPECT_NEAR(Hand_U_Inclined_Flange_Welds(250.0e3, 100.0), 0.8126, 1e-4);
}

// A welded beam splice whose welds are checked singly (partial-penetration butt welds, butt-weld
// setting neither 0 nor 1): a throat beyond t - 0.2 t of its plate (flanges 10.7 mm: 8.56 mm; web
// 7.1 mm: 5.68 mm) fails the single check; the weld group is then not checked and the welds
// count as not verifiable (-1) in the side and the case. Throats that pass the single check go on
// to the group, whose own limit for welds from both sides is (t - max(0.2 t, 3))/2 (flanges
// 3.85 mm, web 2.05 mm).
struct Single_Check_Case {
    double a_t, a_w, a_c;
    bool fails;
    const char* prefix;          // the weld named in the list
};

class SpliceWeldsSingly : public FlangeWelds, public testing::WithParamInterface<Single_Check_Case> {};

TEST_P(SpliceWeldsSingly, FailedSingleCheckMakesTheWeldsUnverifiable)
{
    const Single_Check_Case c = GetParam();
    Joint_Record& j = pj.j;
    j.geometry.config = JOINT_BEAM_SPLICE;
    j.geometry.side[0].joint_type = JOINT_WELDED;
    j.geometry.intermediate_plate.T = 0.0;
    j.geometry.side[0].flange_weld_mode = 2;
    j.geometry.opt_check_welds = 1;
    Joint_Side_Result_Record& r = pj.Side(0);
    const double a[3] = {c.a_t, c.a_w, c.a_c};
    Weld_Record* welds[3] = {&r.weld_tension_flange, &r.weld_web, &r.weld_compression_flange};
    for (int k = 0; k < 3; ++k) {
        welds[k]->Type = 2;
        welds[k]->Full_Penetration = 0;
        welds[k]->A = a[k];
    }
    r.M_d = -50.0e6;
    j.results[0].U_Joint = 0.3;
    r.U_Side = 0.3;
    const int result = Check_Deflection_Forces(&j, 0, &j.results[0], nullptr, list.file, 1, 0);
    const std::string b = list.Bytes();
    if (c.fails) {
        EXPECT_EQ(result, 1);
        EXPECT_EQ(r.U_Welds, -1.0);
        EXPECT_EQ(r.U_Side, -1.0);
        EXPECT_EQ(j.results[0].U_Joint, -1.0);
        EXPECT_NE(b.find(std::string(c.prefix) + "nicht durchgeschwei\xE1t"), std::string::npos) << b;
        EXPECT_EQ(b.find("Naht 1: nicht"), std::string::npos) << b;   // the group is not checked
    } else {
        EXPECT_EQ(result, 0);
        EXPECT_GT(r.U_Welds, 0.0);
        EXPECT_EQ(b.find("nicht durchgeschwei\xE1t: Nahtdicke"), std::string::npos) << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Throats, SpliceWeldsSingly,
                         testing::Values(Single_Check_Case{3.5, 2.0, 3.5, false, ""},
                                         Single_Check_Case{9.0, 5.0, 8.0, true, "N\x84hte 1,2,3: "},
                                         Single_Check_Case{8.0, 6.0, 8.0, true, "N\x84hte 4,5: "},
                                         Single_Check_Case{8.0, 5.0, 8.6, true, "N\x84hte 6,7,8: "}));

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

// Directional method, depth 2: the weld length of the fillet welds of the inclined tension flange
// is derived as (b_f + 2·c_f)/2 = (150 + 2·15)/2 = 90.0 mm (IPE 300, root radius 15 mm), the
// product written with the list's raised times sign.
TEST_F(FlangeWelds, DirectionalWeldLengthUsesTheTimesSign)
{
    Joint_Side_Result_Record& r = pj.Side(0);
    r.beam_data.beam_angle = 10.0;
    r.weld_tension_flange.Angle = 80.0;
    r.N_bt = 200.0e3;
    r.V_bt = 34.0e3;
    Check_Deflection_Forces(&pj.j, 0, &pj.j.results[0], nullptr, list.file, 2, 0);
    const std::string b = list.Bytes();
    const std::string expected = std::string("Nahtl\x84nge l\xCE\\w\xCEr = (b\xCE\\" "f\xCEr + 2") + OLI_Times_Sign +
                                 "c\xCE\\" "f\xCEr)/2 = 90.0 mm";
    EXPECT_NE(b.find(expected), std::string::npos) << b;
}
