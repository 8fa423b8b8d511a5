// EN 1991 tables: definitions, values per set (whole-name match), the table
// choices, the option's table set, writer round trip, compare and copy.
#include <gtest/gtest.h>
#include <string>
#include "annex/nad_ec1.h"
#include "nad_test_env.h"
#include "support/special_files.h"

namespace {

const char* const DEFS =
    "#TAB1\nSchneelastzone\nZone\n 1 2 3 4\n 11 12 13 14\n 2 2 x\n"
    "#TAB8\nWind A\nw\n 0 0 0 0\n 0 0 0 0\n 1 1 y\n"
    "#TAB9\nWind B\nw\n 0 0 0 0\n 0 0 0 0\n 1 1 z\n";

class NadEc1 : public ::testing::Test {
protected:
    std::string data;
    NAD_EC1_Record block{};
    void SetUp() override
    {
        data = Scratch_Dir("ec1");
        Restart_NAD_Module(data, "");
        Write_File(data + "/NAD/ZUZO-Tabs.def", DEFS);
        Write_File(data + "/NAD/ZUZO-Tabs.val",
                        "#NAD\nA\n1\n~DATA\n 0 5 6\n~TAB1\nTitel A\n 1 2\n 3 4\n~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n"
                        "#NAD\nAB\n2\n~TAB1\nTitel AB\n 9 9\n 9 9\n"
                        "#NAD\nOhne Tabellen\n1\n~DATA\n 0 7 8\n");
    }
    void TearDown() override { Free_NAD_EC1_Tables(&block); }
};

}  // namespace

TEST_F(NadEc1, DefinitionsGiveTheGrids)
{
    EXPECT_EQ(Read_NAD_EC1_Table_Defs(&block), 3);
    ASSERT_NE(block.tables[0], nullptr);
    EXPECT_STREQ(block.tables[0]->name, "Schneelastzone");
    EXPECT_STREQ(block.tables[0]->word, "x");
    EXPECT_EQ(block.tables[0]->columns, 2);
    EXPECT_EQ(block.tables[0]->layout2[0], 10);  // stored minus layout[0]
    EXPECT_EQ(block.tables[0]->layout2[2], 13);
    EXPECT_EQ(block.tables[1], nullptr);
}

TEST_F(NadEc1, NameMatchesTheWholeLineNotItsPrefix)
{
    Read_NAD_EC1_Table_Defs(&block);
    EXPECT_EQ(Load_NAD_EC1_Values(0, "A", &block), 1);
    EXPECT_EQ(block.table_set, 1);
    EXPECT_STREQ(block.tables[0]->title, "Titel A");
    EXPECT_DOUBLE_EQ(block.tables[0]->values[1 + 1 * 2], 4.0);  // column 1, row 1
    EXPECT_EQ(block.data_a, 5);
    EXPECT_EQ(block.data_b, 6);
    EXPECT_EQ(block.table_choice[0], 1);
    EXPECT_EQ(block.table_choice[9], 10);  // count 12 is limited to 10
}

// A set whose block has no "~TAB" line for a table leaves that table as the set before left it:
// its values, title and values flag stay; only the scalars are the new set's.
TEST_F(NadEc1, TableWithoutLineKeepsTheValuesOfTheSetBefore)
{
    Read_NAD_EC1_Table_Defs(&block);
    Load_NAD_EC1_Values(0, "A", &block);
    EXPECT_EQ(Load_NAD_EC1_Values(0, "Ohne Tabellen", &block), 1);
    EXPECT_EQ(block.data_a, 7);
    EXPECT_EQ(block.data_b, 8);
    EXPECT_EQ(block.tables[0]->has_values, 1);
    EXPECT_STREQ(block.tables[0]->title, "Titel A");
    EXPECT_DOUBLE_EQ(block.tables[0]->values[0], 1.0);
    EXPECT_EQ(block.table_choice[9], 10);
}

TEST_F(NadEc1, OptionSwitchesTheTableSet)
{
    Read_NAD_EC1_Table_Defs(&block);
    block.tables[8]->has_values = 1;
    Set_NAD_EC1_Option(&block, 1);
    EXPECT_EQ(block.table_set, 2);
    EXPECT_EQ(block.tables[8]->has_values, 0);
    Set_NAD_EC1_Option(&block, 0);
    EXPECT_EQ(block.table_set, 1);
}

TEST_F(NadEc1, WithoutDefinitionsOnlyTheScalarsLoad)
{
    std::filesystem::remove(data + "/NAD/ZUZO-Tabs.def");
    EXPECT_EQ(Read_NAD_EC1_Table_Defs(&block), 0);
    EXPECT_EQ(Load_NAD_EC1_Values(0, "A", &block), 1);
    EXPECT_EQ(block.tables[0], nullptr);
    EXPECT_EQ(block.data_a, 5);
}

// Appending to the user's table file copies its old blocks only from a regular file: a named pipe
// under its name is not waited on, and the new file replaces it.
TEST_F(NadEc1, AppendToAPipeDoesNotWaitOnIt)
{
    std::string dram = Scratch_Dir("ec1_dram_pipe");
    setenv("DRAM", dram.c_str(), 1);
    Read_NAD_EC1_Table_Defs(&block);
    Load_NAD_EC1_Values(0, "A", &block);
    Make_Named_Pipe(dram + "/ZUZO-NADs.def");
    EXPECT_EQ(Exit_Code_Within(20, [&] { return Write_NAD_EC1_File(1, "Zweiter", &block); }), 1);
}

TEST_F(NadEc1, UserFileRoundTripCompareAndCopy)
{
    std::string dram = Scratch_Dir("ec1_dram");
    setenv("DRAM", dram.c_str(), 1);
    Read_NAD_EC1_Table_Defs(&block);
    Load_NAD_EC1_Values(0, "A", &block);
    EXPECT_EQ(Write_NAD_EC1_File(0, "Mein Satz", &block), 1);
    EXPECT_EQ(Write_NAD_EC1_File(1, "Zweiter", &block), 1);
    NAD_EC1_Record other{};
    Read_NAD_EC1_Table_Defs(&other);
    EXPECT_EQ(Equal_NAD_EC1(&block, &other), 1);
    EXPECT_EQ(Load_NAD_EC1_Values(1, "Mein Satz", &other), 1);
    EXPECT_EQ(Equal_NAD_EC1(&block, &other), 0);
    EXPECT_STREQ(other.tables[0]->title, "Titel A");
    other.tables[0]->values[0] = 7;
    Copy_NAD_EC1(&block, &other);
    EXPECT_DOUBLE_EQ(block.tables[0]->values[0], 7.0);
    EXPECT_STREQ(block.tables[0]->title, "benutzerdefiniert, editierbar");
    Free_NAD_EC1_Tables(&other);
}

// Layout values beyond any screen were subtracted from each other and overflowed: such a definition
// is damaged and ends the reading, the tables before it stay.
TEST_F(NadEc1, AbsurdLayoutValuesEndTheDefinitions)
{
    Write_File(data + "/NAD/ZUZO-Tabs.def",
               "#TAB1\nSchneelastzone\nZone\n 1 2 3 4\n 11 12 13 14\n 2 2 x\n"
               "#TAB2\nKaputt\nk\n -2147483648 0 0 0\n 2147483647 0 0 0\n 1 1 y\n"
               "#TAB99999999999999999999\nZu gross\nz\n 0 0 0 0\n 0 0 0 0\n 1 1 z\n");
    EXPECT_EQ(Read_NAD_EC1_Table_Defs(&block), 1);
    EXPECT_NE(block.tables[0], nullptr);
    EXPECT_EQ(block.tables[1], nullptr);
}
