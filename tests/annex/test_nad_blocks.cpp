// EN 1990, 1992, 1995, 1996 and 1999 blocks: section round trips, older data
// versions with their defaults, and the EC2 switch check.
#include <gtest/gtest.h>
#include <string>
#include "annex/nad_ec0.h"
#include "annex/nad_ec2.h"
#include "annex/nad_ec5.h"
#include "annex/nad_ec6.h"
#include "annex/nad_ec9.h"
#include "nad_test_env.h"

// Covers the current format first, then two older ones whose missing values the reader has to
// supply. Equal_NAD_EC9 returns 1 for equal blocks.
TEST(NadEc9, DefaultsRoundTripAndOldVersion)
{
    NAD_EC9_Record b;
    Init_NAD_EC9(&b);
    EXPECT_DOUBLE_EQ(b.gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(b.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(b.gamma_Ma, 3.0);
    EXPECT_DOUBLE_EQ(b.c_constant, 1.2);
    // The changed values differ from the defaults (gamma_Mw 1.25, c_constant 1.2), so a reader
    // that merely filled in defaults would fail the comparison.
    b.option = 1;
    b.gamma_Mw = 1.3;
    b.c_constant = 1.15;
    Text_File in(Written(b, Write_NAD_EC9));
    NAD_EC9_Record r;
    EXPECT_EQ(Read_NAD_EC9(in.file, &r), 0);
    EXPECT_EQ(r.version, 4);
    EXPECT_EQ(Equal_NAD_EC9(&b, &r), 1);

    // Version 3 has a single number for gamma_M0 and gamma_M1, so the leading 1.0 lands in both.
    // The second number, 1.3, is gamma_M2, the eighth, 1.8, is gamma_Mp_ser and the ninth, 1.9, is
    // c_constant.
    Text_File v3(" 3\n 0\n 1.0 1.3 1.2 1.4 1.5 1.6 1.7 1.8 1.9\n");
    EXPECT_EQ(Read_NAD_EC9(v3.file, &r), 0);
    EXPECT_DOUBLE_EQ(r.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(r.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(r.gamma_M2, 1.3);
    EXPECT_DOUBLE_EQ(r.gamma_Mp, 1.2);
    EXPECT_DOUBLE_EQ(r.gamma_Mp_ser, 1.8);
    EXPECT_DOUBLE_EQ(r.c_constant, 1.9);

    // r still holds c_constant 1.9 from the version 3 read, so the 1.2 expected below shows that
    // the reader sets the default itself and does not rely on an initialised record.
    Text_File v1(" 1\n 0\n 1.0 1.3 1.2\n");
    EXPECT_EQ(Read_NAD_EC9(v1.file, &r), 0);
    EXPECT_DOUBLE_EQ(r.gamma_Mw, 1.25);  // added with version 2
    EXPECT_DOUBLE_EQ(r.c_constant, 1.2);  // added with version 3
}

TEST(NadEc6, RoundTripAndVersionZero)
{
    NAD_EC6_Record b;
    Init_NAD_EC6_Alt(&b);
    EXPECT_EQ(b.option, 1);  // alternative set: 1.5, 1.3, 1.2, 1.0
    EXPECT_DOUBLE_EQ(b.gamma_M_persistent, 1.5);
    EXPECT_DOUBLE_EQ(b.gamma_M_ser, 1.0);
    Text_File in(Written(b, Write_NAD_EC6));
    NAD_EC6_Record r;
    EXPECT_EQ(Read_NAD_EC6(in.file, &r), 0);
    EXPECT_EQ(Equal_NAD_EC6(&b, &r), 1);
    EXPECT_DOUBLE_EQ(r.gamma_M_accidental, 1.3);
    EXPECT_DOUBLE_EQ(r.gamma_M_seismic, 1.2);
    // Version 0 carries nothing but the option. The persistent factor, 1.5 after the read before,
    // comes back as 0.0: the reader clears it and supplies no default, so it cannot be used as a
    // divisor.
    Text_File v0(" 0\n 1\n");
    EXPECT_EQ(Read_NAD_EC6(v0.file, &r), 0);
    EXPECT_EQ(r.option, 1);
    EXPECT_DOUBLE_EQ(r.gamma_M_persistent, 0.0);
}

TEST(NadEc5, RoundTripKeepsFieldsAndWritesLimitsWithoutDecimals)
{
    NAD_EC5_Record b;
    Init_NAD_EC5(&b);
    b.option = 1;
    b.na4_applies = 1;
    b.k_cr_mode = 2;
    b.na7_applies = 1;
    b.gamma_M_clt = 1.25;
    b.k_mod[2][1] = 0.77;
    std::string text = Written(b, Write_NAD_EC5);
    // The six deflection limits must appear as whole numbers, while the factors behind them keep
    // two decimals.
    EXPECT_NE(text.find(" 300 200 300 150 100 150 2 0.67 1.00 1 1 1.00\n"), std::string::npos) << text;
    Text_File in(text);
    NAD_EC5_Record r;
    EXPECT_EQ(Read_NAD_EC5(in.file, &r, 1), 0);
    EXPECT_EQ(r.version, 17);
    // Compare_NAD_EC5 returns 0 when the blocks agree, the opposite of Equal_NAD_EC9 and
    // Equal_NAD_EC6.
    EXPECT_EQ(Compare_NAD_EC5(&b, &r), 0);
    EXPECT_DOUBLE_EQ(r.k_mod[2][1], 0.77);
    EXPECT_DOUBLE_EQ(r.defl_limit[0][1], 150);
}

TEST(NadEc5, Version10TakesAnnexDefaultsFromTheOption)
{
    NAD_EC5_Record b;
    Init_NAD_EC5(&b);
    std::string body = Written(b, Write_NAD_EC5);
    for (int option : {0, 1}) {
        // same body, version 10 and the option in the section
        std::string v10 = " 10\n " + std::to_string(option) + body.substr(body.find('\n', 5));
        Text_File in(v10);
        NAD_EC5_Record r;
        EXPECT_EQ(Read_NAD_EC5(in.file, &r, 1), 0);
        EXPECT_EQ(r.version, 10);
        EXPECT_EQ(r.na20_applies, option);
        EXPECT_EQ(r.na21_applies, option);
        EXPECT_EQ(r.na816_applies, option);
        EXPECT_EQ(r.na7_applies, option);
        // The slope and the maximum follow the option as well: 0.05 and 1.3 with the annex, 0.15
        // and 2.0 without it.
        EXPECT_DOUBLE_EQ(r.k_shape_slope, option ? 0.05 : 0.15);
        EXPECT_DOUBLE_EQ(r.k_shape_max, option ? 1.3 : 2.0);
    }
}

TEST(NadEc0, RoundTripGivesVersion5AndTwoDecimals)
{
    NAD_EC0_Record b;
    Init_NAD_EC0(&b);
    EXPECT_EQ(b.version, 0);
    EXPECT_DOUBLE_EQ(b.bldg_gamma[0][0][0], 1.35);
    EXPECT_DOUBLE_EQ(b.bldg_psi[6][3], 0.5);
    EXPECT_DOUBLE_EQ(b.bridge_gamma[0][8][0], 1.45);
    EXPECT_DOUBLE_EQ(b.rail_psi[8][1], -0.2);
    // The third decimal is there to be lost: the writer puts out 1.46. That is why b is set to
    // 1.46 before the two blocks are compared.
    b.bldg_gamma[0][1][0] = 1.456;
    b.rail_a[2] = 0.55;
    Text_File in(Written(b, Write_NAD_EC0));
    NAD_EC0_Record r;
    Init_NAD_EC0(&r);
    EXPECT_EQ(Read_NAD_EC0(in.file, &r, 1), 0);
    EXPECT_EQ(r.version, 5);
    EXPECT_DOUBLE_EQ(r.bldg_gamma[0][1][0], 1.46);
    b.bldg_gamma[0][1][0] = 1.46;
    EXPECT_EQ(Equal_NAD_EC0(&b, &r), 0);
}

TEST(NadEc0, Version3CopiesRoadTrafficIntoFootbridgesAndKeepsPsi2E)
{
    std::string text;
    for (int i = 0; i < 28; i++) text += " 1.10 0.90\n";
    for (int i = 0; i < 12; i++) text += " 0.10 0.20 0.30\n";
    text += " 3\n";
    // Each first number encodes its place, 2.00 + 0.01 per pair + 1 per situation, so a pair read
    // into the wrong slot shows up. Pair 7 of situation 1, for example, is 3.07.
    for (int s = 0; s < 4; s++)
        for (int a = 0; a < 14; a++) text += " " + std::to_string(2.0 + a * 0.01 + s) + " 0.5\n";
    for (int i = 0; i < 53; i++) text += " 0.40 0.30 0.20\n";
    Text_File in(text);
    NAD_EC0_Record r;
    Init_NAD_EC0(&r);
    EXPECT_EQ(Read_NAD_EC0(in.file, &r, 1), 0);
    EXPECT_EQ(r.version, 3);
    for (int s = 0; s < 4; s++) {
        // The file has no pair for slot 7, so it repeats slot 6 and the later pairs move up by
        // one: the pair with index 7 ends in slot 8.
        EXPECT_DOUBLE_EQ(r.bridge_gamma[s][7][0], r.bridge_gamma[s][6][0]);
        EXPECT_NEAR(r.bridge_gamma[s][8][0], 2.07 + s, 1e-9);  // the file's 8th pair
    }
    // The 0.5 comes from Init_NAD_EC0, as the reader leaves alone what the section lacks. The
    // record must therefore be initialised before reading.
    EXPECT_DOUBLE_EQ(r.bldg_psi[6][3], 0.5);  // psi2E not in version 3
    EXPECT_DOUBLE_EQ(r.rail_a[0], 0.4);
}

TEST(NadEc0, OldBlockWithLastfaktoren0ReadsOnlyPersistentBuildingPairs)
{
    std::string text = " Lastfaktoren 0\n";
    // Seven pairs are one situation's worth; the version 3 text above has 28 for all four.
    for (int i = 0; i < 7; i++) text += " 1.20 0.80\n";
    for (int i = 0; i < 12; i++) text += " 0.10 0.20 0.30\n";
    Text_File in(text);
    NAD_EC0_Record r;
    Init_NAD_EC0(&r);
    EXPECT_EQ(Read_NAD_EC0(in.file, &r, 0), 0);
    EXPECT_DOUBLE_EQ(r.bldg_gamma[0][0][0], 1.2);
    EXPECT_DOUBLE_EQ(r.bldg_gamma[1][0][0], 1.0);  // accidental untouched
    EXPECT_EQ(r.version, 2);  // section ends after the building psi triples
    // With no block to read the result is 1, which lets a caller tell this from a successful read.
    Text_File none("#NAD\n");
    EXPECT_EQ(Read_NAD_EC0(none.file, &r, 0), 1);
}

TEST(NadEc2, RoundTripGivesVersion18)
{
    NAD_EC2_Record b;
    Init_NAD_EC2(&b);
    EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.2);
    EXPECT_DOUBLE_EQ(b.lambda_lim_coef, 10.78);
    EXPECT_EQ(b.sw_lambda_c, 1);
    b.alpha_cc = 0.85;
    b.theta_0_denominator = 150;
    b.gamma_c_bridge[3] = 1.3;
    b.extra_switch = 2;
    Text_File in(Written(b, Write_NAD_EC2));
    NAD_EC2_Record r;
    EXPECT_EQ(Read_NAD_EC2(in.file, &r), 0);
    EXPECT_EQ(r.version, 18);
    EXPECT_EQ(Equal_NAD_EC2(&b, &r), 0);
    EXPECT_DOUBLE_EQ(r.theta_0_denominator, 150);
}

namespace {

// Body lines 1 to 6 of the writer with the given word in the place of extra_value_b.
std::string Common_Ec2_Lines(const std::string& word)
{
    // The version is not part of this text: in the EC2 section it follows these lines, so each
    // caller appends it. The word may be something other than a number, which the version 12 test
    // uses.
    return " 2 2 2 2 2 2 2 2 2 1.0 0 0 1.0 1.0\n"
           " 0.26 0.08 1.0 1.2 0.44 1.25 0.54 1.25\n"
           " 0.7 0.8 0.6 0.18 0.035 0.15 0.6 0.15 0.042 0.15\n"
           " 0.5 1.0 2.5 " + word + " 0.6 1.0 0.4 0.85 3.4 0.425\n"
           " 0.5 0.9 0.4 0.7 0.2 0.6 0.05 0.5\n"
           " 0 1 1.5 2.5 2.5 3 3.5 4 4.5 3.5 4 4.5\n"
           " 0 0 0 0 0 0 0 0 0 0 0 0\n";
}

}  // namespace

TEST(NadEc2, Version6ScalesVminAndCopiesNu)
{
    Text_File in(Common_Ec2_Lines("0") + " 6\n 2 0.5 0\n 2 0.1 2 0.002\n 1 0.5 0\n"
                 " 1 1.3 1.5 1.2 0.4\n 0.9 0.8 0.8\n 1.5\n");
    NAD_EC2_Record r;
    EXPECT_EQ(Read_NAD_EC2(in.file, &r), 0);
    EXPECT_EQ(r.version, 6);
    // The 0.035 of the third common line comes out as 0.0525, because the coefficient of this old
    // version is scaled by 1.5 on reading.
    EXPECT_DOUBLE_EQ(r.v_min_coef, 0.035 * 1.5);
    // The test expects the torsion values to equal those for shear, so a change to the V fields
    // while reading version 6 has to reach the T fields too.
    EXPECT_DOUBLE_EQ(r.nu_T, r.nu_V);
    EXPECT_DOUBLE_EQ(r.nu_l_T, r.nu_l_V);
    EXPECT_DOUBLE_EQ(r.alpha_cc, 0.9);
    EXPECT_DOUBLE_EQ(r.gamma_c_sls, 1.0);
}

TEST(NadEc2, Version12SkipsItsThreePlaceholders)
{
    Text_File short_body(Common_Ec2_Lines("xx") + " 12\n 2 0.5");
    NAD_EC2_Record r;
    // The text breaks off in the line after the version. The reader returns -1 and leaves version
    // 0, although it had already passed the 12, so a half-read block does not look like a valid
    // one.
    EXPECT_EQ(Read_NAD_EC2(short_body.file, &r), -1);
    EXPECT_EQ(r.version, 0);
    Text_File in(Common_Ec2_Lines("xx") + " 12\n 2 0.5 yy\n 2 0.1 2 0.002\n 1 0.5 0\n"
                 " 1 1.3 1.5 1.2 0.4\n 1 0.8 0.8\n 1.5\n"
                 " 0.15 0.5 1 0.25 zz zz 0.002 0.0013\n 1.5 1.15 1.5 1.15 1.5 1.15 1.2 1\n"
                 " 0 0\n 0.6 0.6 0.6 0.6\n 0.85 0.85\n 1 1.1\n 1.2\n 0.95\n 2 10.78\n 0.7\n");
    EXPECT_EQ(Read_NAD_EC2(in.file, &r), 0);
    EXPECT_EQ(r.version, 12);
    EXPECT_DOUBLE_EQ(r.extra_value_a, 0.0);
    EXPECT_DOUBLE_EQ(r.extra_value_b, 0.0);
    EXPECT_DOUBLE_EQ(r.gamma_c_sls, 1.0);
    // This value stands right behind the two zz words, so finding 0.002 here shows that the reader
    // stepped over them without losing its place.
    EXPECT_DOUBLE_EQ(r.as_min_column_lower, 0.002);
}

TEST(NadEc2, OptionForcesHighStrengthFactorsAndSwitchCheckRepairs)
{
    NAD_EC2_Record b;
    Init_NAD_EC2(&b);
    b.option = 1;
    Text_File in(Written(b, Write_NAD_EC2));
    NAD_EC2_Record r;
    Read_NAD_EC2(in.file, &r);
    EXPECT_DOUBLE_EQ(r.k_hsc_section, 1.0);
    EXPECT_DOUBLE_EQ(r.k_hsc_moment, 1.0);

    // 5 is not a valid value for this switch. With 0 as second argument the check only reports it
    // and leaves the 5; with 1 it also reports it but sets the switch to 2, after which a further
    // check finds nothing.
    r.sw_nu = 5;
    EXPECT_EQ(Check_NAD_EC2_Switches(&r, 0), 1);
    EXPECT_EQ(r.sw_nu, 5);
    EXPECT_EQ(Check_NAD_EC2_Switches(&r, 1), 1);
    EXPECT_EQ(r.sw_nu, 2);
    EXPECT_EQ(Check_NAD_EC2_Switches(&r, 0), 0);
}

TEST(NadEc2, InitForNormTypes)
{
    NAD_EC2_Record b;
    Init_EC2_Params_For_Norm(4, &b);
    EXPECT_DOUBLE_EQ(b.alpha_cc, 1.0);
    EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.2);
    EXPECT_EQ(b.version, 1);
    // a concrete material set's block has no name tables
    EXPECT_STREQ(b.exposure_class_names[1], "");
    EXPECT_STREQ(b.joint_surface_names[0], "");
    EXPECT_STREQ(b.situation_names[0], "");
    // The same record is used again, so the call must overwrite what norm type 4 left: alpha_cc
    // goes from 1.0 to 0.85 and gamma_c[3] from 1.2 to 1.3.
    Init_EC2_Params_For_Norm(1, &b);
    EXPECT_DOUBLE_EQ(b.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(b.delta_c_dev, 1.5);
    EXPECT_DOUBLE_EQ(b.gamma_cE, 1.5);
    EXPECT_EQ(b.sw_k2_redist, 1);
}
