// Legacy set list: old combined file, local definitions of old position
// files matched against it, and the hand-over to the set of that name.
#include <gtest/gtest.h>
#include <string>
#include "annex/nad_active.h"
#include "annex/nad_legacy.h"
#include "nad_test_env.h"

namespace {

// Builds old set lists and old position entries as text, has the module read them and checks which
// set ends up current. Ec2_Body lets the module's own writer produce the EC2 block with one
// changed gamma_c, and Old_Blocks appends the other blocks as fixed text. The fixture writes a
// list of two sets to a scratch folder; the tests read it directly or through Read_NAD_Activ_EC2.
// The list is global, so SetUp and TearDown both free it to keep one test's records out of the
// next.
std::string Ec2_Body(double gamma_c)
{
    NAD_EC2_Record b;
    Init_NAD_EC2(&b);
    b.gamma_c[0] = gamma_c;
    return Written(b, Write_NAD_EC2);
}

// Blocks of one old set: EC2 body, old EC3 block, old EC5 block and, unless left out, load factors.
std::string Old_Blocks(double gamma_c, const char* gamma_M1, double psi0_wind, bool load_factors = true)
{
    std::string text = Ec2_Body(gamma_c);
    // gamma_M1 goes in as text, second of the three factors after the 4, so "1.1" is read back as
    // ec3_1.gamma_M1 = 1.1.
    text += " EC3 Parameter\n 0\n EC3-1 Parameter\n 4 1.0 " + std::string(gamma_M1) +
            " 1.25 1 1 1.25 0 1\n 0.4 0.75 0 1 1 1\n EC3-8 Parameter\n 4 1.25 1 1 1 1.1 1.1\n 3 1.2\n"
            " 1 1.15 1.15 1.35\n 1\n";
    text += " EC5 Parameter\n 17\n 0\n 0\n 1 0.67 0.67 1.0\n 0\n 1.3 1.3 1.2 1.3 1.3 1.3\n"
            " 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 0\n 0\n 0\n 0 0\n 0 1.30 1.30 1.00\n"
            " 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n"
            " 0.60 0.80 2.00\n 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n 0  \n 0  \n 0  \n 0  \n"
            " 0.150000 2.000000 1.000000\n 1.300000 \n";
    if (!load_factors) return text;
    text += " Lastfaktoren 0\n";
    // Seven equal pairs, unlike the defaults: 1.35 in the second pair shows that the text was
    // read, 1.5 that the default stayed.
    for (int i = 0; i < 7; i++) text += " 1.35 1.00\n";
    // psi0_wind is the first value of the ninth triple. A call with 0.5 instead of 0.6 differs
    // from the stored Deutschland set in this number alone.
    const double triples[12][3] = {{0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.7, 0.7, 0.6},
                                   {0.7, 0.5, 0.3}, {0, 0, 0},       {0.5, 0.2, 0},   {0.7, 0.5, 0.2},
                                   {psi0_wind, 0.2, 0}, {0.6, 0.5, 0}, {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5}};
    for (const auto& t : triples)
        text += " " + std::to_string(t[0]) + " " + std::to_string(t[1]) + " " + std::to_string(t[2]) + "\n";
    return text;
}

class NadLegacy : public ::testing::Test {
protected:
    std::string dram;
    void SetUp() override
    {
        // The tests share this folder, so the list file is written anew for each one, also after
        // the test that deletes it.
        dram = Scratch_Dir("legacy");
        Restart_NAD_Module(Shipped_Data_Dir(), dram);
        Free_Legacy_NAD_List();
        // The literals are split after \xAE because a hex escape takes in the hex digits that
        // follow it, here the E of "Ein" and the D of "Deutschland".
        Write_File(dram + "/NADs-EC2.DEF",
                        "#NAD\n 5 \xAE" "Ein Name mit dreissig Zeichen\xAF\n" + Old_Blocks(1.4, "1.0", 0.6) +
                        "#NAD\n 18 \xAE" "Deutschland\xAF\n" + Old_Blocks(1.5, "1.1", 0.6));
    }
    void TearDown() override { Free_Legacy_NAD_List(); }
};

}  // namespace

TEST_F(NadLegacy, OldFileListAndCutNames)
{
    Legacy_NAD_Record* current = Read_Legacy_NAD_List();
    // The built-in set at the head plus the two sets of the file.
    ASSERT_EQ(Legacy_NAD_List.count, 3);
    EXPECT_EQ(Legacy_NAD_List.head->origin, 0);
    EXPECT_EQ(Legacy_NAD_List.head->country_code, 19);
    Legacy_NAD_Record* first = Legacy_NAD_List.head->next;
    EXPECT_STREQ(first->name, "Ein Name mit dreissig Zei");  // first 25 characters
    EXPECT_DOUBLE_EQ(first->ec2.gamma_c[0], 1.4);
    EXPECT_EQ(current->country_code, 18);
    EXPECT_DOUBLE_EQ(current->ec3.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(current->load_factors.pairs[0][0], 1.35);
    EXPECT_DOUBLE_EQ(current->load_factors.pairs[1][0], 1.35);  // persistent pairs only (version 0)
    EXPECT_DOUBLE_EQ(current->load_factors.pairs[7][0], 1.0);
}

TEST_F(NadLegacy, LocalDefinitionsEqualToDeutschlandSelectThatSet)
{
    Text_File position("TYPV 1 2\nACTIV_NAD_EC2\n" + Old_Blocks(1.5, "1.1", 0.6));
    ASSERT_EQ(Read_NAD_Activ_EC2(position.file), 1);
    EXPECT_STREQ(Get_NAD_EC2_Set_Name(), "Deutschland");
    EXPECT_EQ(Legacy_NAD_List.count, 3);  // the local copy was dropped
    EXPECT_EQ(Select_NAD_By_Name(Get_NAD_EC2_Set_Name()), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M1, 1.1);
}

TEST_F(NadLegacy, UnmatchedLocalDefinitionsStayCurrent)
{
    // One differing load factor, 0.5 against the stored 0.6, is enough to prevent a match,
    // although the EC2, EC3 and EC5 blocks equal those of Deutschland.
    Text_File position("ACTIV_NAD_EC2\n" + Old_Blocks(1.5, "1.1", 0.5));
    ASSERT_EQ(Read_NAD_Activ_EC2(position.file), 1);
    EXPECT_STREQ(Get_NAD_EC2_Set_Name(), "lokale Definitionen");
    EXPECT_EQ(Legacy_NAD_List.current->country_code, 17);
    EXPECT_EQ(Legacy_NAD_List.current->origin, 2);
    // No selectable set has this name, so the call returns 1 and Deutschland becomes active.
    EXPECT_EQ(Select_NAD_By_Name(Get_NAD_EC2_Set_Name()), 1);
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
}

TEST_F(NadLegacy, PositionFileWithoutOldEntryHandsOver)
{
    Text_File position("TYPV 1 2\n\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n");
    EXPECT_EQ(Read_NAD_Activ_EC2(position.file), 0);
    EXPECT_EQ(Legacy_NAD_List.loaded, 1);
    // Both readers work on the same open file: the first finds no old entry and must leave this
    // one reachable for the second.
    EXPECT_EQ(Read_NAD_Activ_Name(position.file), 0);
    EXPECT_STREQ(Get_NAD_Activ_Name(), "EC-Standardparameter");
}

TEST_F(NadLegacy, WithoutOldFileOnlyTheBuiltInSet)
{
    std::filesystem::remove(dram + "/NADs-EC2.DEF");
    Legacy_NAD_Record* current = Read_Legacy_NAD_List();
    EXPECT_EQ(Legacy_NAD_List.count, 1);
    EXPECT_STREQ(current->name, "EC-Standardparameter");
}

// The load factors are optional: a set without them keeps the default factors, and the word that
// follows its blocks (here the next set's "#NAD") is left for the reader of the file, so the set
// after it is still found.
TEST_F(NadLegacy, SetWithoutLoadFactorsKeepsTheNextSet)
{
    Write_File(dram + "/NADs-EC2.DEF", "#NAD\n 5 \xAE" "Ohne Lastfaktoren\xAF\n" + Old_Blocks(1.4, "1.0", 0.6, false) +
                                          "#NAD\n 18 \xAE" "Deutschland\xAF\n" + Old_Blocks(1.5, "1.1", 0.6));
    Legacy_NAD_Record* current = Read_Legacy_NAD_List();
    ASSERT_EQ(Legacy_NAD_List.count, 3);
    Legacy_NAD_Record* first = Legacy_NAD_List.head->next;
    EXPECT_STREQ(first->name, "Ohne Lastfaktoren");
    EXPECT_DOUBLE_EQ(first->ec2.gamma_c[0], 1.4);
    // The default factors of the persistent situation: (1.35, 1.0), (1.5, 0).
    EXPECT_DOUBLE_EQ(first->load_factors.pairs[1][0], 1.5);
    EXPECT_DOUBLE_EQ(first->load_factors.pairs[1][1], 0.0);
    EXPECT_EQ(current->country_code, 18);
    EXPECT_STREQ(current->name, "Deutschland");
    // This set brings its own factors, so 1.35 instead of the default 1.5 shows that its block was
    // read after the shortened set.
    EXPECT_DOUBLE_EQ(current->load_factors.pairs[1][0], 1.35);
}
