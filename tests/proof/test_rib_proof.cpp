// Tests of the rib connection and the cap plate: effective dimensions by rolled or welded
// profile and by two- or three-sided connection, the force per rib and its couple, the
// cross-section utilisation against a hand calculation, the contact share of the welds and the
// guard against a rib without weld length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "proof/rib_proof.h"
#include "section_fixtures.h"
#include "support/oli_capture.h"

namespace {

TEST(Rib_Dimensions, Rolled_Profile_Without_Width_Takes_The_Outstand_And_1_5_r)
{
    Profile_Record p;
    Set_IPE_300(&p);
    Plate_Record plate = Make_Plate(10, 0, 0);
    Rib_Dimensions_Record d;
    Calc_Rib_Dimensions(&p, &plate, 0, &d);
    EXPECT_NEAR(d.b_R, (150 - 7.1) / 2, 1e-9);
    EXPECT_NEAR(d.r_R, 22.5, 1e-9);
    EXPECT_NEAR(d.b_1, 71.45 - 22.5, 1e-9);
    EXPECT_NEAR(d.e_F, 71.45 - 0.5 * 48.95, 1e-9);
    // Full clear height: three-sided, l_1 = l_R - 2 r_R, e_H = l_R.
    EXPECT_EQ(d.three_sided, 1);
    EXPECT_NEAR(d.l_R, 278.6, 1e-9);
    EXPECT_NEAR(d.l_1, 278.6 - 45, 1e-9);
    EXPECT_NEAR(d.e_H, 278.6, 1e-9);
}

TEST(Rib_Dimensions, Welded_Profile_Snip_From_The_Weld_And_Two_Sided_Rib)
{
    Profile_Record p;
    Set_Welded_I_400(&p);
    Plate_Record plate = Make_Plate(10, 80, 200);
    Rib_Dimensions_Record d;
    Calc_Rib_Dimensions(&p, &plate, 0, &d);
    EXPECT_NEAR(d.r_R, 2.1213 * 5, 0.001);
    EXPECT_EQ(d.three_sided, 0);
    EXPECT_NEAR(d.l_1, 200 - d.r_R, 1e-9);
    EXPECT_NEAR(d.e_H, 200 - d.l_1 / 3, 1e-9);
    // A given snip wins; a negative one means none at all.
    Calc_Rib_Dimensions(&p, &plate, 20, &d);
    EXPECT_EQ(d.r_R, 20);
    Calc_Rib_Dimensions(&p, &plate, -1, &d);
    EXPECT_EQ(d.r_R, 0);
    EXPECT_EQ(d.b_1, 80);
    // 0.001 mm short of the clear height still counts as two-sided; the full height not.
    plate.L = 376 - 0.0011;
    Calc_Rib_Dimensions(&p, &plate, 0, &d);
    EXPECT_EQ(d.three_sided, 0);
    plate.L = 376;
    Calc_Rib_Dimensions(&p, &plate, 0, &d);
    EXPECT_EQ(d.three_sided, 1);
}

TEST(Rib_Connection, Tension_Rib_Flange_Section_By_Hand)
{
    Profile_Record p;
    Set_IPE_300(&p);
    Plate_Record plate = Make_Plate(10, 0, 0);
    double U = 0, web = 0;
    EXPECT_EQ(Check_Rib_Connection(&p, RIB_TENSION, 1, 200e3, 2, &plate, 0, 0, 0, 0, 1.0, 1.25, &U, &web, nullptr, 0),
              0);
    // F_rib = 100 kN * (150 - 2*15 - 7.1)/150 = 75.267 kN; web share 200 - 2*75.267 = 49.47 kN.
    const double F_rib = 100e3 * 112.9 / 150;
    EXPECT_NEAR(web, 200e3 - 2 * F_rib, 1e-6);
    // H = e_F F / e_H = 46.975 * 75267 / 278.6; flange: (F^2 + 3 H^2)^1/2 over b_1 t f_y = 48.95*10*235.
    const double H = 46.975 * F_rib / 278.6;
    const double U_flange = std::sqrt(F_rib * F_rib + 3 * H * H) / (48.95 * 10 * 235.0);
    EXPECT_NEAR(U, U_flange, 1e-4);
    EXPECT_NEAR(U, 0.6816, 1e-3);
}

TEST(Rib_Connection, Compression_Welds_Carry_The_Share_Without_Contact)
{
    Restart_OLI_Writer();
    List_Capture list;
    Profile_Record p;
    Set_IPE_300(&p);
    Plate_Record plate = Make_Plate(10, 0, 0);
    double U_75 = 0, U_0 = 0;
    Check_Rib_Connection(&p, RIB_COMPRESSION, 0, 200e3, 2, &plate, 0, 5, 5, 0.75, 1.0, 1.25, &U_75, nullptr,
                         list.file, 1);
    EXPECT_NE(list.Text().find("75% Spannungsabtrag \x81" "ber Druckkontakt\n"), std::string::npos);
    // Thin welds govern without contact; with 75 % by contact the weld forces drop to a quarter.
    Check_Rib_Connection(&p, RIB_COMPRESSION, 0, 200e3, 2, &plate, 0, 2, 2, 0, 1.0, 1.25, &U_0, nullptr, nullptr, 0);
    double U_75_thin = 0, U_section = 0;
    Check_Rib_Connection(&p, RIB_COMPRESSION, 0, 200e3, 2, &plate, 0, 2, 2, 0.75, 1.0, 1.25, &U_75_thin, nullptr,
                         nullptr, 0);
    Check_Rib_Connection(&p, RIB_COMPRESSION, 0, 200e3, 2, &plate, 0, 0, 0, 0, 1.0, 1.25, &U_section, nullptr,
                         nullptr, 0);
    EXPECT_GT(U_0, U_section);
    EXPECT_NEAR(std::max(U_75_thin, U_section), std::max(0.25 * U_0, U_section), 1e-6);
    EXPECT_GT(U_75, 0);
}

TEST(Rib_Connection, Snip_Wider_Than_The_Rib_Is_Not_Verifiable)
{
    Restart_OLI_Writer();
    List_Capture list;
    Profile_Record p;
    Set_IPE_300(&p);
    Plate_Record plate = Make_Plate(10, 20, 0);
    double U = 0;
    EXPECT_EQ(Check_Rib_Connection(&p, RIB_COMPRESSION, 0, 100e3, 2, &plate, 25, 5, 5, 0, 1.0, 1.25, &U, nullptr,
                                   list.file, 2),
              1);
    EXPECT_EQ(U, -1.0);
    EXPECT_NE(list.Text().find("Rippenanschluss nicht ermittelbar"), std::string::npos);
}

TEST(Rib_Connection, Slender_Rib_Is_Not_Verifiable)
{
    Profile_Record p;
    Set_IPE_300(&p);
    // c/t = 71.45 / 3 far beyond class 3 (14 eps) for an outstand.
    Plate_Record plate = Make_Plate(3, 0, 0);
    double U = 0;
    EXPECT_EQ(Check_Rib_Connection(&p, RIB_COMPRESSION, 0, 50e3, 2, &plate, 0, 4, 4, 0, 1.0, 1.25, &U, nullptr,
                                   nullptr, 0),
              1);
}

TEST(Rib_Welds, Cap_Plate_In_Tension_By_Hand)
{
    Profile_Record p;
    Set_IPE_300(&p);
    Plate_Record plate = Make_Plate(10, 150, 278.6);
    double U = 0;
    EXPECT_EQ(Check_Rib_Welds(&p, 0, 0, 200e3, &plate, 0, 0, 0, 1.0, 1.25, &U, nullptr, 0), 0);
    // Gross section 150 * 10 * 235 = 352.5 kN; net equals gross.
    EXPECT_NEAR(U, 200e3 / 352.5e3, 1e-4);
}

} // namespace
