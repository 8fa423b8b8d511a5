// Row lines and rectangles of table body lines, and the load-combination table.
#include <gtest/gtest.h>

#include <string>

#include "graphics/oli_rows.h"
#include "support/oli_capture.h"

// Checks the escape sequences for lines and rectangles in table rows, then the load-combination
// table built on three load cases and two combinations. The row test writes everything to one
// List_Capture and compares the whole byte string, so the order of its calls is part of the
// expectation. The table tests share a fixture that sets up a fresh record and frees it
// afterwards; they change factors, names or flags, print, and then check both the combination
// texts and the listing.
TEST(Rows, LineAndRectangleEscapes)
{
    List_Capture list;
    // The start of -1 comes out as 0. Other adjustments in this sequence: the double line at 1
    // becomes 0.9 and 1.1, and the heights 0.8 and 0.2 are written in ascending order.
    Print_OLI_Row_Line(list.file, 0.5, 2, -1, 0.25);
    Print_OLI_Row_Line_Full(list.file, 1.5);
    Print_OLI_Row_Double_Line(list.file, 1);
    Print_OLI_Row_Rect(list.file, 0, 70, 1, 2, 0.8, 0.2);
    Print_OLI_Row_Rect(list.file, 1, 70, 1, 2, 0, 1);
    // Here 3840 + 12 gives 3852, while the 70 in the call before adds nothing and leaves 3840.
    Print_OLI_Row_Rect_Full(list.file, 1, 12);
    EXPECT_EQ(" \xCE{\xCEL 0 0.500000 2.000000 0.000000 0.250000 } "
              " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }"
              " \xCE{\xCEL 0 -1 -1 0.900000 0.900000 } "
              " \xCE{\xCEL 0 -1 -1 1.100000 1.100000 } "
              " \xCE{\xCER 0 1.000000 2.000000 0.200000 0.800000 } "
              " \xCE{\xCER 3840 1.000000 2.000000 0.000000 1.000000 } "
              " \xCE{\xCER 3852 -1 -1 -1 -1} ",
              list.Bytes());
    // A null file must be tolerated; the test passes by returning from this call.
    Print_OLI_Row_Line(nullptr, 0, 1, 0, 1);
}

namespace {

class Combinations : public ::testing::Test {
protected:
    // ASSERT rather than EXPECT, because a fatal failure here keeps the test body from running on
    // an unfilled table.
    void SetUp() override { ASSERT_EQ(1, Init_OLI_Combination_Table(3, 2, &table)); }
    void TearDown() override { Free_OLI_Combination_Table(&table); }
    OLI_Combination_Table_Record table;
};

}  // namespace

TEST_F(Combinations, InitialState)
{
    EXPECT_EQ(1, table.without_names);
    EXPECT_EQ(0, table.without_situations);
    // Load case numbers count from 1, so index 2 holds 3.
    EXPECT_EQ(3, table.load_case_numbers[2]);
    EXPECT_DOUBLE_EQ(1.0, table.records[1].second_factors[2]);
    EXPECT_EQ(nullptr, table.records[0].name);
}

TEST_F(Combinations, FactorTextsAndTable)
{
    table.records[0].first_factors[0] = 1.35;
    // Neighbouring load cases with the same factor share it in parentheses, hence 1.50 before
    // (Lf2+Lf3).
    table.records[0].first_factors[1] = 1.5;
    table.records[0].first_factors[2] = 1.5;
    table.records[1].first_factors[2] = 0.0;  // left out
    List_Capture list;
    Print_OLI_Combination_Table(list.file, &table);
    // Displayed width: 4 + 1 + 3 for the first term, 1 for the plus, 4 + 1 + 9 for the second, 23
    // in all. The escapes around the dot take no room.
    const std::string first = "1.35\xCE/.\xCErLf1+1.50\xCE/.\xCEr(Lf2+Lf3)";
    // Only an index is passed, not the table, so the text comes from state held elsewhere; the
    // tests print before they read it.
    EXPECT_EQ(first, Get_OLI_Combination_Text(0));
    EXPECT_STREQ("Lf1+Lf2", Get_OLI_Combination_Text(1));
    EXPECT_STREQ("???", Get_OLI_Combination_Text(2));
    // Widths: LK 3; "Bemessungssit." 15 from its title; factors 23 displayed + 1 = 24.
    const std::string expected = "#SHOWTABLE\n"
                                 " 0 0 0\n"
                                 " 1 0 -1 -1 2\n"
                                 " 4.000000 20.000000\n"
                                 " \xCEr LK \xCEr Bemessungssit. \xCEr     Faktorisierung      \n"
                                 "   1  ???             " + first + "\n"
                                 "   2  ???             Lf1+Lf2                \n"
                                 "#END_OF_TEXT\n";
    EXPECT_EQ(expected, list.Blocks());
    EXPECT_NE(std::string::npos, list.Bytes().find("#LAYOUT setFlags 0x380\n"));
}

TEST_F(Combinations, NamesAndLeftOutLoadCases)
{
    table.without_names = 0;
    table.without_situations = 1;
    table.long_table = 1;
    table.records[0].name = "GZT 1";
    // A number of -1 removes the load case from both combinations, although its factors are
    // untouched.
    table.load_case_numbers[0] = -1;
    table.records[1].second_factors[1] = 0.9;
    // The callback receives the zero-based index, so "Wind" at index 1 is the second load case.
    table.load_case_name = [](int index) -> const char* { return index == 1 ? "Wind" : "Schnee"; };
    List_Capture list;
    Print_OLI_Combination_Table(list.file, &table);
    EXPECT_STREQ("Wind+Schnee", Get_OLI_Combination_Text(0));  // no factor written: no parentheses
    EXPECT_STREQ("0.90\xCE/.\xCErWind+Schnee", Get_OLI_Combination_Text(1));
    std::string text = list.Blocks();
    EXPECT_NE(std::string::npos, text.find(" 1 0 -1 -1 2 0 0 0 0 0 0 0 2\n"));  // long table: flags 9
    EXPECT_NE(std::string::npos, text.find("   1  GZT 1"));
    EXPECT_NE(std::string::npos, text.find("   2  ???"));
}
