// EN 1993 block: defaults, section body round trip, older versions, the
// comparison tolerance and the old combined-file format.
#include <gtest/gtest.h>
#include <string>
#include "annex/nad_ec3.h"
#include "material/gamma_m.h"
#include "nad_test_env.h"

// Pins down the EN 1993 block: its start values, the text body it is written to and read from, and
// the comparison of two blocks. Each reading test turns a string into a file, lets the reader fill
// a record and checks both the values found there and the defaults kept for the rest. The version
// number at the head of a sub-block decides how many fields are expected, and a version of 0 in
// the record marks a sub-block that was not read. One test goes through the active set instead,
// and it restarts the module before and after.
TEST(NadEc3, DefaultsAreTheRecommendedValues)
{
    NAD_EC3_Record b;
    Init_NAD_EC3(&b);
    EXPECT_EQ(b.option, 0);
    EXPECT_EQ(b.ec3_1.version, 4);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M2_acc, 1.25);
    EXPECT_DOUBLE_EQ(b.ec3_1.lambda_LT0, 0.4);
    EXPECT_DOUBLE_EQ(b.ec3_1.beta_LT, 0.75);
    EXPECT_EQ(b.ec3_1.kc_from_table, 1);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_M7, 1.1);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_M3_ser, 1.1);
    EXPECT_EQ(b.ec3_8.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(b.ec3_8.eta, 1.2);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_Mf_sl_high, 1.35);

    NAD_EC3_Record alt;
    // The second set of start values differs in option, gamma_M1, gamma_M2_acc (1.15 instead of
    // 1.25) and apply_f_ltb, among others.
    Init_NAD_EC3_Alt(&alt);
    EXPECT_EQ(alt.option, 1);
    EXPECT_DOUBLE_EQ(alt.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(alt.ec3_1.gamma_M2_acc, 1.15);
    EXPECT_EQ(alt.ec3_1.apply_f_ltb, 1);
}

TEST(NadEc3, WriterFormatIsTheVersion4Body)
{
    NAD_EC3_Record b;
    Init_NAD_EC3(&b);
    // The expected text fixes the field order that the reader relies on. In the EC3-1 part the
    // version and eight values come first, then lambda_LT0, beta_LT, f_given, f_value,
    // kc_from_table and kc_value. The option has no place in the body.
    EXPECT_EQ(Written(b, Write_NAD_EC3),
              " EC3-1 Parameter\n"
              " 4 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
              " 0.400000 0.750000 0 1.000000 1 1.000000\n"
              " EC3-8 Parameter\n"
              " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
              " 3 1.200000\n"
              " 1.000000 1.150000 1.150000 1.350000\n"
              " 1.000000\n");
}

TEST(NadEc3, RoundTripKeepsEveryFieldAndLeavesOptionZero)
{
    NAD_EC3_Record b;
    // Starting from the alternative values and changing more fields makes a field lost on the way
    // show up, as it would come back with its default.
    Init_NAD_EC3_Alt(&b);
    b.ec3_1.gamma_M0 = 1.05;
    b.ec3_1.f_given = 1;
    b.ec3_1.f_value = 0.93;
    b.ec3_1.kc_from_table = 0;
    b.ec3_1.kc_value = 0.861;
    b.ec3_8.shear_lag_note = 2;
    b.ec3_8.gamma_M_ser = 1.05;
    Text_File in(Written(b, Write_NAD_EC3));
    NAD_EC3_Record r;
    Read_NAD_EC3(in.file, &r, 1);
    EXPECT_EQ(r.option, 0);
    EXPECT_EQ(r.ec3_1.version, 4);
    EXPECT_EQ(r.ec3_8.version, 4);
    // The body cannot carry the option 1 of the alternative block, so it is levelled before the
    // two blocks are compared.
    b.option = 0;
    EXPECT_EQ(Compare_NAD_EC3(&b, &r), 0);
    // Checked directly as well, since the comparison lets small differences pass.
    EXPECT_DOUBLE_EQ(r.ec3_1.kc_value, 0.861);
    EXPECT_EQ(r.ec3_8.shear_lag_note, 2);
}

TEST(NadEc3, Ec3_1Version2KeepsDefaultsBeyondField7)
{
    // After the version come seven fields: 1.3 is the third (gamma_M2), 1.03 the sixth
    // (gamma_M2_acc) and the closing 1 is apply_f_ltb. gamma_M_fi would be the eighth and keeps
    // its default.
    Text_File in(" 2 1.1 1.2 1.3 1.01 1.02 1.03 1\n");
    NAD_EC3_1_Record s;
    EXPECT_EQ(Read_NAD_EC3_1(in.file, &s), 0);
    // The version stays as found in the file and is not raised to 4.
    EXPECT_EQ(s.version, 2);
    EXPECT_DOUBLE_EQ(s.gamma_M2, 1.3);
    EXPECT_DOUBLE_EQ(s.gamma_M2_acc, 1.03);
    EXPECT_EQ(s.apply_f_ltb, 1);
    EXPECT_DOUBLE_EQ(s.gamma_M_fi, 1.0);
    EXPECT_DOUBLE_EQ(s.lambda_LT0, 0.4);
    EXPECT_DOUBLE_EQ(s.beta_LT, 0.75);
    EXPECT_EQ(s.f_given, 0);
    EXPECT_EQ(s.kc_from_table, 1);
}

TEST(NadEc3, Ec3_8Version1KeepsDefaultsBeyondField6)
{
    // Version 1 ends after six factors, from gamma_M3 = 1.3 to gamma_M3_ser = 1.8. The note, eta,
    // the gamma_Mf values and gamma_M_ser come from the defaults.
    Text_File in(" 1 1.3 1.4 1.5 1.6 1.7 1.8\n");
    NAD_EC3_8_Record s;
    EXPECT_EQ(Read_NAD_EC3_8(in.file, &s), 0);
    EXPECT_EQ(s.version, 1);
    EXPECT_DOUBLE_EQ(s.gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(s.gamma_M3_ser, 1.8);
    EXPECT_EQ(s.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(s.eta, 1.2);
    EXPECT_DOUBLE_EQ(s.gamma_Mf_dt_low, 1.0);
    EXPECT_DOUBLE_EQ(s.gamma_Mf_sl_high, 1.35);
    EXPECT_DOUBLE_EQ(s.gamma_M_ser, 1.0);
}

TEST(NadEc3, ShortBodiesFail)
{
    Text_File ec3_1(" 4 1.0 1.1");
    NAD_EC3_1_Record a;
    EXPECT_EQ(Read_NAD_EC3_1(ec3_1.file, &a), 1);
    // A failed read leaves a partly filled record: the version and the factors before the cut are
    // already stored, so the return value has to be checked.
    EXPECT_EQ(a.version, 4);
    EXPECT_DOUBLE_EQ(a.gamma_M1, 1.1);
    Text_File ec3_8(" 3 1.3 1.4");
    NAD_EC3_8_Record b;
    EXPECT_EQ(Read_NAD_EC3_8(ec3_8.file, &b), 1);
    // Unlike the EC3-1 reader, this one leaves version 0 after a failure, which marks the
    // sub-block as not read.
    EXPECT_EQ(b.version, 0);
}

TEST(NadEc3, NewerVersionIsReadAsVersion4)
{
    // The fifteen numbers up to the last 1 are the version and the fields of version 4. The two 99
    // stand for later additions and must not reach kc_value.
    Text_File in(" 7 1 1.1 1.25 1 1 1.25 0 1 0.2 0.5 0 1 1 1 99 99\n");
    NAD_EC3_1_Record s;
    EXPECT_EQ(Read_NAD_EC3_1(in.file, &s), 0);
    EXPECT_EQ(s.version, 7);
    EXPECT_DOUBLE_EQ(s.lambda_LT0, 0.2);
    EXPECT_DOUBLE_EQ(s.kc_value, 1.0);
}

TEST(NadEc3, CompareToleranceIsOneTenThousandth)
{
    struct Case { double delta; int differ; };
    // One step at half the tolerance and one at twice the tolerance, so the limit lies between
    // them.
    for (Case c : {Case{0.00005, 0}, Case{0.0002, 1}}) {
        NAD_EC3_Record a, b;
        Init_NAD_EC3(&a);
        Init_NAD_EC3(&b);
        b.ec3_1.gamma_M1 += c.delta;
        EXPECT_EQ(Compare_NAD_EC3(&a, &b), c.differ) << c.delta;
    }
    NAD_EC3_Record a, b;
    Init_NAD_EC3(&a);
    Init_NAD_EC3(&b);
    // Far outside the tolerance from the default of 1.1, so the two blocks would not pass as equal
    // by closeness.
    b.ec3_8.gamma_M7 = 1.5;
    b.ec3_8.version = 0;  // a sub-block never read compares equal to anything
    EXPECT_EQ(Compare_NAD_EC3(&a, &b), 0);
}

TEST(NadEc3, OldestFormatReadsOptionFullEc3_1AndSixFactors)
{
    // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
    // and the D would become part of it. Behind the title come the option, a whole EC3-1 body and
    // six EC3-8 factors without a version of their own.
    Text_File in("#NAD\n 18 \xAE" "D\xAF\n EC3-8 Parameter\n 1\n"
                 " 4 1.0 1.1 1.25 1.0 1.0 1.15 1 1.0\n 0.4 0.75 0 1.0 1 1.0\n"
                 " 1.3 1.0 1.0 1.0 1.1 1.1\n#NAD\n");
    char line[64];
    // Takes the "#NAD" line of the first set, so the reader starts on the name line; the next
    // "#NAD" then belongs to another set.
    fgets(line, sizeof line, in.file);
    NAD_EC3_Record b;
    Read_NAD_EC3(in.file, &b, 0);
    EXPECT_EQ(b.option, 1);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_M3, 1.3);
    EXPECT_EQ(b.ec3_8.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(b.ec3_8.eta, 1.2);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_M_ser, 1.0);
}

TEST(NadEc3, OldFormatStopsAtTheNextSet)
{
    // the EC3 titles of the second set must not be read into the first
    Text_File in("#NAD\n 18 \xAE" "A\xAF\n#NAD\n 17 \xAE" "B\xAF\n EC3 Parameter\n 1\n"
                 " EC3-1 Parameter\n 4 2 2 2 2 2 2 0 2\n 0.4 0.75 0 1 1 1\n");
    char line[64];
    fgets(line, sizeof line, in.file);
    NAD_EC3_Record b;
    Read_NAD_EC3(in.file, &b, 0);
    // Values of set B would show here as option 1 and gamma_M0 = 2. Version 0 beside usable
    // defaults tells that set A had no EC3 part.
    EXPECT_EQ(b.option, 0);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M0, 1.0);
    EXPECT_EQ(b.ec3_1.version, 0);
}

// The factors every component takes from a freshly reset active set (a set named, no file loaded):
// the recommended values of the Eurocodes.
//   EN 1993-1-1 6.1(1) NOTE 2B: gamma_M0 = 1.00, gamma_M1 = 1.00, gamma_M2 = 1.25
//   EN 1993-1-8 2.2(2) Table 2.1: gamma_M3 = 1.25, gamma_M3,ser = 1.1, gamma_M4 = 1.0, gamma_M5 = 1.0,
//     gamma_M6,ser = 1.0, gamma_M7 = 1.1
//   EN 1993-6 7.5(1): gamma_M,ser = 1.0;  EN 1993-1-2 2.3(1): gamma_M,fi = 1.0
//   EN 1999-1-1 6.1.3(1): cross-section and instability 1.10 (the block's gamma_M0 and gamma_M1)
TEST(NadEc3, FreshlyResetActiveSetHandsTheRecommendedFactorsToTheComponents)
{
    Restart_NAD_Module("", "");
    // Only the name is set. The values are filled in when Update_Gamma_M below first asks for the
    // block, so the country code can be checked only after that call.
    Set_NAD_Activ_Name("EC-Standardparameter");
    Gamma_M_Record steel{};
    steel.Genormt = 1;
    steel.Kind = 0;
    Update_Gamma_M(&steel);
    EXPECT_EQ(Active_NAD.country_code, 19);  // reset by the getter, nothing loaded
    struct Case { const char* name; double got, expected; };
    for (Case c : {Case{"M0", steel.Gamma_M0, 1.0}, Case{"M1", steel.Gamma_M1, 1.0}, Case{"M2", steel.Gamma_M2, 1.25},
                   Case{"M3", steel.Gamma_M3, 1.25}, Case{"M4", steel.Gamma_M4, 1.0}, Case{"M5", steel.Gamma_M5, 1.0},
                   Case{"M6,ser", steel.Gamma_M6_Ser, 1.0}, Case{"M7", steel.Gamma_M7, 1.1},
                   Case{"M3,ser", steel.Gamma_M3_Ser, 1.1}, Case{"M,ser", steel.Gamma_M_Ser, 1.0},
                   Case{"M,fi", steel.Gamma_M_Fi, 1.0}})
        EXPECT_DOUBLE_EQ(c.got, c.expected) << "gamma_" << c.name;
    Gamma_M_Record aluminium{};
    aluminium.Genormt = 1;
    // Kind 2 takes its factors from the EN 1999 block: gamma_M0 and gamma_M1 become 1.1 where
    // steel, from the same active set, has 1.0.
    aluminium.Kind = 2;
    Update_Gamma_M(&aluminium);
    EXPECT_DOUBLE_EQ(aluminium.Gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(aluminium.Gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(aluminium.Gamma_M_Ser, 1.0);
    EXPECT_DOUBLE_EQ(aluminium.Gamma_M_Fi, 1.0);
    // Keeps the named set from carrying over into later tests.
    Restart_NAD_Module("", "");
}

TEST(NadEc3, Ec3_1Version4CutBeforeItsBucklingValues)
{
    // Only the end of the file before the six buckling values fails the body; a word there (the
    // next title) is a partial match, which the reader accepts with the defaults.
    struct Case { const char* text; int result; };
    // The first two cases end after the eighth value, the second with blank space only, and both
    // fail. In the last one 0.2 and 0.5 can still be read before the x, yet the result is 0, so
    // success does not prove that all six values were in the file.
    for (Case c : {Case{" 4 1 1.1 1.25 1 1 1.15 1 1.05\n", 1}, Case{" 4 1 1.1 1.25 1 1 1.15 1 1.05\r\n  \n", 1},
                   Case{" 4 1 1.1 1.25 1 1 1.15 1 1.05\n EC3-8 Parameter\n", 0},
                   Case{" 4 1 1.1 1.25 1 1 1.15 1 1.05\n 0.2 0.5 x\n", 0}}) {
        Text_File in(c.text);
        NAD_EC3_1_Record s;
        EXPECT_EQ(Read_NAD_EC3_1(in.file, &s), c.result) << c.text;
        EXPECT_EQ(s.version, 4);
        // The eighth value of the first line is kept in each case, whether the body fails or not.
        EXPECT_DOUBLE_EQ(s.gamma_M_fi, 1.05);
        EXPECT_DOUBLE_EQ(s.f_value, 1.0);
        EXPECT_EQ(s.kc_from_table, 1);
    }
}
