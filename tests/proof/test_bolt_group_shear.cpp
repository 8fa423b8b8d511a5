// Tests of the bolt group under eccentric shear: centroid and polar moment of a point group, the
// elastic share per bolt under shear and torsion (worked by hand), the group that cannot take a
// moment, the silent zero load and the printed derivation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof/bolt_group_shear.h"
#include "support/oli_capture.h"

namespace {

constexpr double kN = 1000.0;
constexpr double kNm = 1e6;

// Four bolts at (+-50, +-50) mm.
const double Y4[] = {-50, 50, -50, 50};
const double Z4[] = {-50, -50, 50, 50};

TEST(Bolt_Group, Centroid_And_Moments_About_Each_Reference)
{
    const double y[] = {100, 200};
    const double z[] = {0, 60};
    double ys, zs, A, Iy, Iz, Ip;
    Calc_Point_Group_Centroid(2, y, z, nullptr, &ys, &zs, &A, &Iy, &Iz, &Ip, 0, 0, 0);
    EXPECT_DOUBLE_EQ(ys, 150);
    EXPECT_DOUBLE_EQ(zs, 30);
    EXPECT_DOUBLE_EQ(A, 2);
    EXPECT_DOUBLE_EQ(Iy, 2 * 30.0 * 30.0);
    EXPECT_DOUBLE_EQ(Iz, 2 * 50.0 * 50.0);
    EXPECT_DOUBLE_EQ(Ip, 1800 + 5000);
    // About the origin: 100^2 + 200^2 and 0 + 60^2.
    Calc_Point_Group_Centroid(2, y, z, nullptr, nullptr, nullptr, nullptr, &Iy, &Iz, &Ip, 1, 0, 0);
    EXPECT_DOUBLE_EQ(Iz, 50000);
    EXPECT_DOUBLE_EQ(Iy, 3600);
    // About (100, 0).
    Calc_Point_Group_Centroid(2, y, z, nullptr, nullptr, nullptr, nullptr, &Iy, &Iz, &Ip, 2, 100, 0);
    EXPECT_DOUBLE_EQ(Iz, 10000);
    EXPECT_DOUBLE_EQ(Ip, 13600);
}

TEST(Bolt_Group, Weights_Summing_To_Zero_Leave_The_Plain_Sums)
{
    const double y[] = {10, 30};
    const double z[] = {5, 7};
    const double w[] = {1, -1};
    double ys, zs, A;
    Calc_Point_Group_Centroid(2, y, z, w, &ys, &zs, &A, nullptr, nullptr, nullptr, 0, 0, 0);
    EXPECT_DOUBLE_EQ(A, 0);
    EXPECT_DOUBLE_EQ(ys, -20);
    EXPECT_DOUBLE_EQ(zs, -2);
    // No area: the shear forces find no share.
    double Ty = 1, Tz = 1;
    EXPECT_DOUBLE_EQ(Calc_Bolt_Group_Eccentric_Shear(2, y, z, w, 0, 100 * kN, 0, -20, -2, 0, 0, &Ty, &Tz, nullptr,
                                                     nullptr, 0),
                     0);
    EXPECT_DOUBLE_EQ(Ty, 0);
    EXPECT_DOUBLE_EQ(Tz, 0);
    double empty = 7;
    Calc_Point_Group_Centroid(0, y, z, nullptr, &empty, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
    EXPECT_EQ(empty, 0);
}

TEST(Bolt_Group, Central_Shear_Gives_A_Quarter_And_Names_The_First_Bolt)
{
    Restart_OLI_Writer();
    List_Capture list;
    double T = Calc_Bolt_Group_Eccentric_Shear(4, Y4, Z4, nullptr, 0, 100 * kN, 0, 0, 0, -1, 0, nullptr, nullptr,
                                               nullptr, list.file, 0);
    EXPECT_NEAR(T, 25 * kN, 1e-9);
    for (int k = 0; k < 4; k++) {
        double Ty, Tz;
        EXPECT_NEAR(Calc_Bolt_Group_Eccentric_Shear(4, Y4, Z4, nullptr, 0, 100 * kN, 0, 0, 0, k, 0, &Ty, &Tz,
                                                    nullptr, nullptr, 0),
                    25 * kN, 1e-9);
        EXPECT_NEAR(Tz, 25 * kN, 1e-9);
        EXPECT_EQ(Ty, 0);
    }
    EXPECT_NE(list.Text().find("Maximale Beanspruchung  max T\xCE\\i\xCEr = T\xCE\\" "1\xCEr = 25.00 kN  bei 4 "
                               "Schrauben\n"),
              std::string::npos);
}

TEST(Bolt_Group, Torsion_Over_The_Polar_Moment)
{
    double Ip;
    Calc_Point_Group_Centroid(4, Y4, Z4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &Ip, 0, 0, 0);
    EXPECT_DOUBLE_EQ(Ip, 20000);
    // T = M r / I_p = 1e7 * 70.71 / 20000 = 35.36 kN at every bolt.
    double T = Calc_Bolt_Group_Eccentric_Shear(4, Y4, Z4, nullptr, 0, 0, 10 * kNm, 0, 0, -1, 0, nullptr, nullptr,
                                               nullptr, nullptr, 0);
    EXPECT_NEAR(T, 1e7 * std::sqrt(5000.0) / 20000, 1e-6);
    EXPECT_NEAR(T * 0.001, 35.36, 0.005);
    // Bolt 4 at (50, 50): T_y = -M z/I_p = -25 kN, T_z = +M y/I_p = +25 kN.
    double Ty, Tz;
    Calc_Bolt_Group_Eccentric_Shear(4, Y4, Z4, nullptr, 0, 0, 10 * kNm, 0, 0, 3, 0, &Ty, &Tz, nullptr, nullptr, 0);
    EXPECT_NEAR(Ty, -25 * kN, 1e-9);
    EXPECT_NEAR(Tz, 25 * kN, 1e-9);
}

struct Mode_Case {
    int mode;
    double T_y, T_z;   // bolt 4 under M_x = 10 kNm, kN
};

class Bolt_Group_Moment_Mode : public ::testing::TestWithParam<Mode_Case> {};

TEST_P(Bolt_Group_Moment_Mode, Moment_Acts_On_The_Chosen_Direction)
{
    const Mode_Case c = GetParam();
    double Ty, Tz;
    Calc_Bolt_Group_Eccentric_Shear(4, Y4, Z4, nullptr, 0, 0, 10 * kNm, 0, 0, 3, c.mode, &Ty, &Tz, nullptr,
                                    nullptr, 0);
    EXPECT_NEAR(Ty, c.T_y * kN, 1e-9);
    EXPECT_NEAR(Tz, c.T_z * kN, 1e-9);
}

// Mode 1: I_z' = 4 * 50^2 = 10000 mm^2, only T_z = 1e7 * 50 / 10000; mode 2 likewise on T_y.
INSTANTIATE_TEST_SUITE_P(Modes, Bolt_Group_Moment_Mode,
                         ::testing::Values(Mode_Case{0, -25, 25}, Mode_Case{1, 0, 50}, Mode_Case{2, -50, 0}));

TEST(Bolt_Group, Eccentric_Load_Adds_Its_Moment_About_The_Centroid)
{
    // V_z = 100 kN acting 100 mm beside the centroid: M_x' = (y_0 - y_s) V_z = -10 kNm.
    double Ty, Tz;
    double T = Calc_Bolt_Group_Eccentric_Shear(4, Y4, Z4, nullptr, 0, 100 * kN, 0, -100, 0, 0, 0, &Ty, &Tz,
                                               nullptr, nullptr, 0);
    // Bolt 1 at (-50, -50): T_y = -(-1e7)(-50)/20000 = -25 kN, T_z = 25 + (-1e7)(-50)/20000 = 50 kN.
    EXPECT_NEAR(Ty, -25 * kN, 1e-9);
    EXPECT_NEAR(Tz, 50 * kN, 1e-9);
    EXPECT_NEAR(T, std::sqrt(25.0 * 25 + 50 * 50) * kN, 1e-6);
}

TEST(Bolt_Group, One_Bolt_Cannot_Take_The_Eccentricity)
{
    Restart_OLI_Writer();
    List_Capture list;
    const double y[] = {0};
    const double z[] = {0};
    double lost = 0;
    double T = Calc_Bolt_Group_Eccentric_Shear(1, y, z, nullptr, 0, 100 * kN, 0, 50, 0, -1, 0, nullptr, nullptr,
                                               &lost, list.file, 0);
    EXPECT_NEAR(T, 100 * kN, 1e-9);
    // M_x' = 50 * 100 kN = 5 kNm; not carried: M_x - M_x' = -5 kNm.
    EXPECT_NEAR(lost, -5 * kNm, 1e-6);
    EXPECT_NE(list.Text().find("Das Exzentrizit\x84tsmoment M' = -5.00 kNm kann nicht aufgenommen werden"),
              std::string::npos);
}

TEST(Bolt_Group, Zero_Load_Is_Silent)
{
    Restart_OLI_Writer();
    List_Capture list;
    double Ty = 3, Tz = 4, lost = 5;
    EXPECT_EQ(Calc_Bolt_Group_Eccentric_Shear(4, Y4, Z4, nullptr, 0.0005, -0.0005, 0.0009, 0, 0, 1, 0, &Ty, &Tz,
                                              &lost, list.file, 1),
              0);
    EXPECT_EQ(Ty, 0);
    EXPECT_EQ(Tz, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(list.Text(), "");
    EXPECT_EQ(Calc_Bolt_Group_Eccentric_Shear(0, Y4, Z4, nullptr, 0, 1 * kN, 0, 0, 0, -1, 0, nullptr, nullptr,
                                              nullptr, nullptr, 0),
              0);
}

// A point index at or beyond the count names no bolt: 0 comes back and nothing is printed,
// nothing is read beyond the four points (the arrays end there).
TEST(Bolt_Group, Index_Beyond_The_Group_Gives_Nothing)
{
    for (int k : {4, 7}) {
        Restart_OLI_Writer();
        List_Capture list;
        double Ty = 3, Tz = 4;
        EXPECT_EQ(Calc_Bolt_Group_Eccentric_Shear(4, Y4, Z4, nullptr, 0, 100 * kN, 0, 0, 0, k, 0, &Ty, &Tz, nullptr,
                                                  list.file, 1),
                  0);
        EXPECT_EQ(Ty, 0);
        EXPECT_EQ(Tz, 0);
        EXPECT_EQ(list.Text(), "");
    }
}

TEST(Bolt_Group, Derivation_And_Point_Line_Printed)
{
    Restart_OLI_Writer();
    List_Capture list;
    double Ty, Tz;
    Calc_Bolt_Group_Eccentric_Shear(4, Y4, Z4, nullptr, 0, 0, 10 * kNm, 0, 0, 3, 0, &Ty, &Tz, nullptr, list.file, 1);
    // I_p' = 20000 mm^2 = 200 cm^2; bolt 4 at (50, 50) takes 25 kN each way, 35.36 kN in all.
    const std::string expected =
        "\n#SHOWPARA\n0x0\n4\n-1\n"
        " Schwerpunktskoordinaten  y\xCE\\s\xCEr' = 0.0 mm,  z\xCE\\s\xCEr' = 0.0 mm\n"
        " Querschnittsfl\x84" "che  A' = n\xCE\\x\xCEr\xCE/.\xCErn\xCE\\z\xCEr = 4,  polares Tr\x84gheitsmoment "
        "I\xCE\\p\xCEr' = \xB2y\xCE\\i\xCEr'\xFD + \xB2z\xCE\\i\xCEr'\xFD = 200.00 cm\xFD\n"
        " Schnittgr\x94\xE1" "en im Schwerpunkt  V\xCE\\y\xCEr' = 0.0 kN,  V\xCE\\z\xCEr' = 0.0 kN,  "
        "M\xCE\\x\xCEr' = 10.00 kNm\n"
        " Beanspruchung  T\xCE\\y,i\xCEr\xCEr = V\xCE\\y\xCEr'/A' - M\xCE\\x\xCEr'/I\xCE\\p\xCEr'\xCE/.\xCErz\xCE\\i\xCEr',"
        "  T\xCE\\z,i\xCEr\xCEr = V\xCE\\z\xCEr'/A' + M\xCE\\x\xCEr'/I\xCE\\p\xCEr'\xCE/.\xCEry\xCE\\i\xCEr',  "
        "T\xCE\\i\xCEr\xCEr = (T\xCE\\y,i\xCEr\xFD + T\xCE\\z,i\xCEr\xFD)\xCE/1/2\xCEr\n"
        " Punkt 4: \xCEty\xCE\\" "4\xCEr' = 50.0 mm \xCEtz\xCE\\" "4\xCEr' = 50.0 mm \xCEtT\xCE\\y,4\xCEr = -25.00 kN "
        "\xCEtT\xCE\\z,4\xCEr = 25.00 kN \xCEtT\xCE\\" "4\xCEr = 35.36 kN\n"
        "#END_OF_TEXT\n0x0\n-1\n";
    EXPECT_EQ(list.Text(), expected);
}

} // namespace
