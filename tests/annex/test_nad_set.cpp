// Set file: frame and sections, round trip of a whole set, loading, the
// section search of old blocks and the one-time conversion of NADs-EC2.DEF.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "annex/nad_set.h"
#include "nad_test_env.h"

namespace {

NAD_Record Set_A;  // large records live outside the stack
NAD_Record Set_B;

class NadSet : public ::testing::Test {
protected:
    void SetUp() override { Restart_NAD_Module("", ""); }
};

}  // namespace

TEST_F(NadSet, HeaderOnlyFileGivesDefaultsWithTheHeaderValues)
{
    Reset_NAD_Record(&Set_A);
    Text_File in("NAD/Version 1\n\n 7 \xAEMein Satz\xAF 1\n");
    EXPECT_EQ(Read_NAD(in.file, &Set_A), 1);
    EXPECT_EQ(Set_A.country_code, 7);
    EXPECT_STREQ(Set_A.name, "Mein Satz");
    EXPECT_EQ(Set_A.option, 1);
    EXPECT_DOUBLE_EQ(Set_A.ec3.ec3_1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(Set_A.ec9.gamma_M0, 1.1);
}

TEST_F(NadSet, FileWithoutHeaderIsRefusedAndLeavesTheRecord)
{
    Reset_NAD_Record(&Set_A);
    Text_File in(" 7 \xAEX\xAF 1\n");
    EXPECT_EQ(Read_NAD(in.file, &Set_A), 0);
    EXPECT_EQ(Set_A.country_code, 19);
    EXPECT_STREQ(Set_A.name, "EC-Standard");
}

TEST_F(NadSet, WholeSetRoundTrip)
{
    Reset_NAD_Record(&Set_A);
    Set_A.country_code = 5;
    Set_A.option = 1;
    Set_NAD_Record_Name(&Set_A, "Österreich");
    Set_A.ec0.bldg_psi[3][2] = 0.25;
    Set_A.ec2.gamma_c[0] = 1.45;
    Init_NAD_EC3_Alt(&Set_A.ec3);
    Set_A.ec5.gamma_M_solid = 1.2;
    Init_NAD_EC6_Alt(&Set_A.ec6);
    Set_A.ec9.gamma_Ma = 2.5;
    std::string text = Written(Set_A, Write_NAD);
    EXPECT_EQ(text.rfind("NAD/Version 1\n\n 5 \xAE", 0), 0u);
    Reset_NAD_Record(&Set_B);
    Text_File in(text);
    ASSERT_EQ(Read_NAD(in.file, &Set_B), 1);
    EXPECT_EQ(Set_B.country_code, 5);
    EXPECT_EQ(Set_B.option, 1);
    EXPECT_EQ(Equal_NAD_EC0(&Set_A.ec0, &Set_B.ec0), 0);
    EXPECT_EQ(Equal_NAD_EC2(&Set_A.ec2, &Set_B.ec2), 0);
    Set_A.ec3.option = 0;  // the option comes from the header through the loader
    EXPECT_EQ(Compare_NAD_EC3(&Set_A.ec3, &Set_B.ec3), 0);
    EXPECT_EQ(Compare_NAD_EC5(&Set_A.ec5, &Set_B.ec5), 0);
    EXPECT_EQ(Equal_NAD_EC6(&Set_A.ec6, &Set_B.ec6), 1);
    EXPECT_EQ(Equal_NAD_EC9(&Set_A.ec9, &Set_B.ec9), 1);
    EXPECT_DOUBLE_EQ(Set_B.ec9.gamma_Ma, 2.5);
}

TEST_F(NadSet, SectionsInAnyOrderAndFirstOccurrenceWins)
{
    Reset_NAD_Record(&Set_A);
    Text_File in("NAD/Version 1\n\n 3 \xAEX\xAF 0\n\n\n#EC9\n 4\n 0\n 1.0 1.05 1.25 1.25 1.25 1.1 1.25 3 1\n 1.2\n"
                 "\n\n#EC6\n 1\n 0\n 1.7 1.5 1.5 1.0\n\n\n#EC9\n 4\n 0\n 2 2 2 2 2 2 2 2 2\n 2\n");
    ASSERT_EQ(Read_NAD(in.file, &Set_A), 1);
    EXPECT_DOUBLE_EQ(Set_A.ec9.gamma_M1, 1.05);
    EXPECT_DOUBLE_EQ(Set_A.ec6.gamma_M_persistent, 1.7);
}

TEST_F(NadSet, LongNameIsCutToTheField)
{
    Reset_NAD_Record(&Set_A);
    Text_File in("NAD/Version 1\n\n 3 \xAE" "abcdefghijklmnopqrstuvwxyz0123456789\xAF 0\n");
    ASSERT_EQ(Read_NAD(in.file, &Set_A), 1);
    EXPECT_STREQ(Set_A.name, "abcdefghijklmnopqrstuvwxyz0");
}

TEST_F(NadSet, LoadCopiesTheOptionIntoTheBlocks)
{
    std::string dram = Scratch_Dir("load");
    Restart_NAD_Module("", dram);
    Write_File(dram + "/NADS/2.NAD", "NAD/Version 1\n\n 4 \xAEU\xAF 1\n");
    Reset_NAD_Record(&Set_A);
    EXPECT_EQ(Load_NAD(2, nullptr, &Set_A), 1);
    EXPECT_EQ(Set_A.user_set, 1);
    EXPECT_EQ(Set_A.ec2.option, 1);
    EXPECT_EQ(Set_A.ec3.option, 1);
    EXPECT_EQ(Set_A.ec5.option, 1);
    EXPECT_EQ(Set_A.ec6.option, 1);
    EXPECT_EQ(Set_A.ec9.option, 1);
    EXPECT_EQ(Set_A.ec1.table_set, 2);
    EXPECT_DOUBLE_EQ(Set_A.ec3.ec3_1.gamma_M1, 1.0);  // no #EC3: defaults stay
    EXPECT_EQ(Load_NAD(3, nullptr, &Set_A), 0);
    unsetenv("DATA");
    EXPECT_EQ(Load_NAD(0, "Deutschland", &Set_A), 0);
}

TEST_F(NadSet, WriteNadFileWritesAndDeletes)
{
    std::string dram = Scratch_Dir("writefile");
    Restart_NAD_Module("", dram);
    std::filesystem::create_directories(dram + "/NADS");
    Reset_NAD_Record(&Set_A);
    Set_NAD_Record_Name(&Set_A, "Benutzer");
    EXPECT_EQ(Write_NAD_File(1, &Set_A), 0);
    EXPECT_EQ(Read_File(dram + "/NADS/1.NAD"), Written(Set_A, Write_NAD));
    EXPECT_FALSE(std::filesystem::exists(dram + "/NADS/1.NAD.tmp"));
    EXPECT_EQ(Write_NAD_File(1, nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(dram + "/NADS/1.NAD"));
    unsetenv("DRAM");
    EXPECT_NE(Write_NAD_File(1, &Set_A), 0);  // no directory: a failure, not success
}

TEST_F(NadSet, SectionSearchStopsAtTheStopMarker)
{
    Text_File in("a\n#NAD\n EC5 Parameter\n");
    char line[8];
    fgets(line, sizeof line, in.file);
    long start = ftell(in.file);
    EXPECT_EQ(Find_NAD_Section_Line(in.file, " EC5 Parameter", "#NAD", nullptr), 2);
    EXPECT_EQ(ftell(in.file), start);
    EXPECT_EQ(Find_NAD_Section_Line(in.file, " XX", nullptr, nullptr), 0);
    EXPECT_EQ(ftell(in.file), start);
    Text_File num(" Lastfaktoren 3\n 1.0\n");
    int version = 1;
    EXPECT_EQ(Find_NAD_Section_Line(num.file, " Lastfaktoren", "#NAD", &version), 1);
    EXPECT_EQ(version, 3);
}

TEST_F(NadSet, ConversionOfTheOldCombinedFile)
{
    std::string dram = Scratch_Dir("convert");
    Restart_NAD_Module("", dram);
    NAD_EC2_Record c;
    Init_NAD_EC2(&c);
    const std::string ec2_body = Written(c, Write_NAD_EC2);
    std::string old;
    const char* names[3] = {"Erster", "Deutschland", "Dritter"};
    for (int i = 0; i < 3; i++) {
        old += "#NAD\n " + std::to_string(16 + i) + " \xAE" + names[i] + "\xAF\n" + ec2_body;
        old += " EC3 Parameter\n 1\n EC3-1 Parameter\n 4 1.0 " + std::string(i == 1 ? "1.1" : "1.0") +
               " 1.25 1 1 1.15 1 1\n 0.4 0.75 0 1 1 1\n EC3-8 Parameter\n 1 1.25 1 1 1 1.1 1.1\n";
        if (i != 1) continue;
        old += " Lastfaktoren 0\n 1.40 1.00\n";  // persistent building pairs, then the psi triples
        for (int k = 0; k < 6; k++) old += " 1.50 0.00\n";
        for (int k = 0; k < 12; k++) old += " 0.70 0.50 0.30\n";
    }
    Write_File(dram + "/NADs-EC2.DEF", old);
    Safeguard_Proper_Version();
    for (int n = 1; n <= 3; n++) {
        FILE* in = fopen((dram + "/NADS/" + std::to_string(n) + ".NAD").c_str(), "r");
        ASSERT_NE(in, nullptr) << n;
        Reset_NAD_Record(&Set_A);
        EXPECT_EQ(Read_NAD(in, &Set_A), 1);
        fclose(in);
        EXPECT_EQ(Set_A.country_code, 15 + n);
        EXPECT_STREQ(Set_A.name, names[n - 1]);
        EXPECT_EQ(Set_A.option, 0);
        EXPECT_DOUBLE_EQ(Set_A.ec3.ec3_1.gamma_M1, n == 2 ? 1.1 : 1.0);
        EXPECT_DOUBLE_EQ(Set_A.ec9.gamma_M0, 1.1);  // not in the old format
        EXPECT_DOUBLE_EQ(Set_A.ec6.gamma_M_persistent, 1.5);
        EXPECT_DOUBLE_EQ(Set_A.ec0.bldg_gamma[0][0][0], n == 2 ? 1.4 : 1.35);
        EXPECT_DOUBLE_EQ(Set_A.ec0.bldg_psi[8][0], n == 2 ? 0.7 : 0.6);
    }
    EXPECT_FALSE(std::filesystem::exists(dram + "/NADS/4.NAD"));
    // the directory now exists: a changed old file is never read again
    std::filesystem::remove(dram + "/NADS/3.NAD");
    Safeguard_Proper_Version();
    EXPECT_FALSE(std::filesystem::exists(dram + "/NADS/3.NAD"));
}

// An old file of more blocks than the list of sets can offer is converted as far as the list
// reaches, with the first set it refuses (so that the engineer is told): no further files.
TEST_F(NadSet, ConversionStopsAtTheFirstSetTheListRefuses)
{
    std::string dram = Scratch_Dir("convert_many");
    Restart_NAD_Module("", dram);
    std::string old;
    for (int i = 0; i < 305; i++) old += "#NAD\n 16 \xAESatz " + std::to_string(i + 1) + "\xAF\n";
    Write_File(dram + "/NADs-EC2.DEF", old);
    Safeguard_Proper_Version();
    EXPECT_TRUE(std::filesystem::exists(dram + "/NADS/1.NAD"));
    EXPECT_TRUE(std::filesystem::exists(dram + "/NADS/299.NAD"));
    EXPECT_FALSE(std::filesystem::exists(dram + "/NADS/300.NAD"));
}

// The conversion reports its failures on standard output only and goes on.
TEST_F(NadSet, ConversionFailuresAreReportedOnStandardOutput)
{
    Restart_NAD_Module("", "");
    ::testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 1\n");

    // DRAM names a plain file: the NADS directory cannot be made below it
    const std::string dram = Scratch_Dir("convert_fail") + "/kein_verzeichnis";
    Write_File(dram, "x");
    Restart_NAD_Module("", dram);
    ::testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 2\n");
}

// A damaged number in a section ("1.07e", "0x1", "nan") is not read as its numeric prefix: the
// section is not taken and its values keep the defaults, while the sections before it are read.
TEST_F(NadSet, DamagedNumberIsNotReadAsItsPrefix)
{
    Reset_NAD_Record(&Set_A);
    Set_A.ec2.gamma_c[0] = 1.45;
    Set_A.ec3.ec3_1.gamma_M0 = 1.07;
    const std::string text = Written(Set_A, Write_NAD);
    const size_t at = text.find(" 1.070000 ");
    ASSERT_NE(at, std::string::npos);
    for (const char *damaged : {" 1.07e", " 0x1", " nan", " 1e999"}) {
        SCOPED_TRACE(damaged);
        std::string bad = text;
        bad.replace(at, 9, damaged);
        Reset_NAD_Record(&Set_B);
        Text_File in(bad);
        Read_NAD(in.file, &Set_B);
        EXPECT_DOUBLE_EQ(Set_B.ec2.gamma_c[0], 1.45);
        EXPECT_DOUBLE_EQ(Set_B.ec3.ec3_1.gamma_M0, 1.0);
    }
}
