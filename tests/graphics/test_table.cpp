// Output-list table writer: exact "#SHOWTABLE" text with every special value, headings with
// group titles, filters, marks, sum row, footnotes and the too-few-columns error.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "graphics/oli_table.h"
#include "base/zeb_mem.h"
#include "support/oli_capture.h"

namespace {

class Table : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear_OLI_Table_Footnotes();
        ASSERT_NE(nullptr, Alloc_OLI_Table_Columns(4, &cols));
    }
    void TearDown() override
    {
        Free_ZEB_Mem(__FILE__, __LINE__, "null", cols);
        Clear_OLI_Table_Footnotes();
    }
    void Numeric(int c, const char* title, const char* unit, int width, int decimals, double* data)
    {
        strcpy(cols[c].title, title);
        strcpy(cols[c].kind, unit);
        cols[c].width = width;
        cols[c].decimals = decimals;
        cols[c].data = data;
    }
    OLI_Table_Column_Record* cols = nullptr;
    List_Capture list;
};

}  // namespace

TEST_F(Table, EverySpecialValue)
{
    double values[7] = {1.5, -1e100, 1e100, 2e100, -2e100, 3e100, -3e100};
    char names[7][8] = {"abc", "", "Tr\x84ger", "x", "y", "z", "w"};
    Numeric(1, "N", "kN", 8, 2, values);
    strcpy(cols[2].title, "Name");
    strcpy(cols[2].kind, "TXT m");
    cols[2].width = 6;
    cols[2].decimals = 8;
    cols[2].data = names;
    OliTabelle(list.file, 3, 7, cols, nullptr, nullptr, 0, OLI_TAB_NO_VMOVE, nullptr, nullptr, 0, nullptr);
    // Widths: Nr 4, N 8 (unit kN needs 3), Name 6 (title 4 + 1). Titles centred in width + 1;
    // "N" stands over the integer digits (ends at 8 - 2 = 6).
    const std::string expected =
        "#SHOWTABLE\n"
        " 0 0 0\n"
        " 1 1 -1 -1 2\n"
        " 5.000000 14.000000\n"
        " \xCEr Nr  \xCEr     N   \xCEr Name  \n"
        " \xCEr     \xCEr    kN   \xCEr   m   \n"
        "    1     1.50  abc  \n"
        "    2      -\xEC        \n"     // "-", infinity, blank; empty text
        "    3       \xEC   Tr\x84ge\n"  // a six-letter text cut to width - 1
        "    4    n.e.   x    \n"
        "    5      ---  y    \n"
        "    6     auto  z    \n"
        "    7           w    \n"         // an empty cell: blanks
        "#END_OF_TEXT\n";
    EXPECT_EQ(expected, list.Blocks());
}

TEST_F(Table, OneColumnHasNoSeparatorLine)
{
    OliTabelle(list.file, 1, 2, cols, nullptr, nullptr, 0, OLI_TAB_NO_VMOVE | OLI_TAB_NO_UNITS, nullptr,
               nullptr, 0, nullptr);
    EXPECT_EQ("#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n \xCEr Nr  \n    1\n    2\n#END_OF_TEXT\n", list.Blocks());
}

TEST_F(Table, GroupTitleSumRowAndUnderline)
{
    double n[2] = {1, 2};
    double v[2] = {3, 2e100};
    Numeric(1, "N", "kN", 6, 1, n);
    Numeric(2, "V", "kN", 6, 1, v);
    strcpy(cols[1].group_title, "Last");
    strcpy(cols[2].group_title, "=");
    cols[2].sum = 1;
    const int underline[2] = {1, 1};
    const int counts[3] = {0, 0, 1};
    const char* titles[1] = {"Schnittgr\x94\xE1" "en"};
    OliTabelle(list.file, 3, 2, cols, nullptr, underline, 0, OLI_TAB_NO_VMOVE, counts, titles, 0, nullptr);
    const std::string expected =
        "#SHOWTABLE\n"
        " 0 0 1\n"
        " Schnittgr\x94\xE1" "en\n"
        " 2 1 -1 -1 2\n"
        " 5.000000 12.000000\n"
        "      \xCEr     Last     \n"  // "Last" centred over both columns (span 13)
        " \xCEr Nr  \xCEr    N  \xCEr    V  \n"
        " \xCEr     \xCEr   kN  \xCEr   kN  \n"
        "    1    1.0    3.0 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
        "    2    2.0  n.e. \n"  // the last row gets no underline
        "    \xB2          n.e. \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }\n"  // sign at the ZZ column's end
        "#END_OF_TEXT\n";
    EXPECT_EQ(expected, list.Blocks());
}

TEST_F(Table, ChangeFilterKeepsTurningPoints)
{
    double turning[3] = {1, 3, 2};
    Numeric(0, "x", "m", 4, 0, turning);
    OliTabelle(list.file, 1, 3, cols, nullptr, nullptr, 0, OLI_TAB_NO_VMOVE | OLI_TAB_CHANGE_FILTER |
               OLI_TAB_NO_UNITS, nullptr, nullptr, 0, nullptr);
    EXPECT_NE(std::string::npos, list.Blocks().find("    1\n    3\n    2\n"));

    List_Capture second;
    double rising[5] = {1, 2, 3, 4, 5};
    cols[0].data = rising;
    OliTabelle(second.file, 1, 5, cols, nullptr, nullptr, 0, OLI_TAB_NO_VMOVE | OLI_TAB_CHANGE_FILTER |
               OLI_TAB_NO_UNITS, nullptr, nullptr, 0, nullptr);
    EXPECT_NE(std::string::npos, second.Blocks().find(" \xCEr  x  \n    1\n    5\n#END_OF_TEXT"));
}

TEST_F(Table, ReverseOrderAndPrintedRows)
{
    double v[3] = {1, 2, 3};
    Numeric(0, "x", "m", 4, 0, v);
    const int underline[3] = {1, 1, 1};
    const int printed[3] = {1, 1, 0};
    OliTabelle(list.file, 1, 3, cols, printed, underline, 0,
               OLI_TAB_NO_VMOVE | OLI_TAB_REVERSE | OLI_TAB_NO_UNITS, nullptr, nullptr, 0, nullptr);
    EXPECT_NE(std::string::npos,
              list.Blocks().find("    2 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n    1\n#END_OF_TEXT"));
}

TEST_F(Table, MarksAndExtremeSelector)
{
    double v[4] = {2, -5, 7, 2e100};
    Numeric(0, "x", "m", 4, 0, v);
    cols[0].mark1 = 1;   // greatest underlined
    cols[0].mark2 = -1;  // smallest bold
    OliTabelle(list.file, 1, 4, cols, nullptr, nullptr, 0, OLI_TAB_NO_VMOVE | OLI_TAB_NO_UNITS, nullptr,
               nullptr, 0, nullptr);
    EXPECT_NE(std::string::npos, list.Blocks().find("    2\n \xCE" "b  -5\xCEr\n \xCEu   7\xCEr\n n.e. \n"));

    List_Capture second;
    cols[0].mark1 = cols[0].mark2 = 0;
    OliTabelle(second.file, 1, 4, cols, nullptr, nullptr, -999, OLI_TAB_NO_VMOVE | OLI_TAB_NO_UNITS,
               nullptr, nullptr, 0, nullptr);
    EXPECT_NE(std::string::npos, second.Blocks().find(" \xCE" "b  -5\xCEr\n    7\n"));
    List_Capture third;
    OliTabelle(third.file, 1, 4, cols, nullptr, nullptr, 5, OLI_TAB_NO_VMOVE | OLI_TAB_NO_UNITS, nullptr,
               nullptr, 0, nullptr);
    EXPECT_NE(std::string::npos, third.Blocks().find(" \xCEu   7\xCEr\n"));  // |x| above the count: underlined
}

TEST_F(Table, FootnoteMarksKeepTheWidth)
{
    Add_OLI_Table_Footnote(1, "a", "Hinweis");
    Add_OLI_Table_Footnote(1, "b", "doppelt");  // same number: ignored
    EXPECT_EQ(1, Count_OLI_Table_Footnotes());
    double v[2] = {12, 3};
    int notes[2] = {1, 0};
    Numeric(0, "x", "m", 4, 0, v);
    cols[0].footnotes = notes;
    OliTabelle(list.file, 1, 2, cols, nullptr, nullptr, 0, OLI_TAB_NO_VMOVE | OLI_TAB_NO_UNITS, nullptr,
               nullptr, 0, nullptr);
    std::string text = list.Blocks();
    EXPECT_NE(std::string::npos, text.find("\n   12\xCE/a\xCEr\n    3\xCE/\xCEr \n#END_OF_TEXT\n"));
    EXPECT_NE(std::string::npos, text.find(" \xCE/a\xCEr Hinweis\n"));
}

TEST_F(Table, TextCharAndBarCells)
{
    char texts[2][6] = {"IPE", "HEB"};
    char marks[2] = {'x', 'y'};
    OLI_Bar_Record bars[2] = {};
    bars[0].count = 4;
    bars[0].diameter_index = 7;  // 25 mm
    bars[1].count = 2;
    bars[1].bundle = 2;
    bars[1].diameter_index = 0;  // 6 mm
    strcpy(cols[0].title, "Profil");
    strcpy(cols[0].kind, "TXT");
    cols[0].width = 5;
    cols[0].decimals = 6;
    cols[0].data = texts;
    strcpy(cols[1].title, "-K");
    strcpy(cols[1].kind, "CHAR");
    cols[1].width = 3;
    cols[1].data = marks;
    strcpy(cols[2].title, "+Bew.");
    strcpy(cols[2].kind, "GEW cm");
    cols[2].width = 18;
    cols[2].data = bars;
    OliTabelle(list.file, 3, 2, cols, nullptr, nullptr, 0, OLI_TAB_NO_VMOVE, nullptr, nullptr, 0, nullptr);
    const std::string expected =
        "#SHOWTABLE\n"
        " 0 0 0\n"
        " 1 1 -1 -1 2\n"
        " 7.000000 11.000000\n"
        " \xCErProfil \xCEr K  \xCEr               Bew.\n"  // centred, left ("-"), right ("+")
        " \xCEr       \xCEr    \xCEr        cm         \n"
        "  IPE    x              \xCE" "b4 \x8C 25\xCEr\n"
        "  HEB    y      \xCE" "b2 \x8C 6 2er Bnd.\xCEr\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(expected, list.Blocks());
}

TEST_F(Table, WidenedValuesStrideRowNumbersAndSelector9999)
{
    // Values at a stride of 16 bytes; ZZ numbers from 3; widths from the values only (0x20, 0x80).
    struct Row {
        double m;
        double other;
    } data[3] = {{12.34, 99}, {-130.46, 99}, {4, 99}};
    cols[0].decimals = 3;
    Numeric(1, "M", "kNm", 3, 1, &data[0].m);
    cols[1].stride = sizeof(Row);
    cols[1].sum = 1;
    const char* extra[1] = {"Zusatz"};
    OliTabelle(list.file, 2, 3, cols, nullptr, nullptr, 9999,
               OLI_TAB_NO_VMOVE | OLI_TAB_WIDEN_VALUES | OLI_TAB_NO_TITLE_WIDTH | OLI_TAB_NO_UNITS, nullptr,
               nullptr, 1, extra);
    // "-130.5" has 6 characters: width 7. 9999 underlines the greatest and the smallest value.
    // Sum 12.34 - 130.46 + 4 = -114.12; the sum sign stands at the end of the ZZ column.
    const std::string expected =
        "#SHOWTABLE\n"
        " 0 0 0\n"
        " 1 0 -1 -1 1\n"
        " 5.000000\n"
        " \xCEr Nr  \xCEr     M  \n"
        "    3 \xCEu   12.3\xCEr\n"
        "    4 \xCEu -130.5\xCEr\n"
        "    5     4.0\n"
        "    \xB2  -114.1 \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }\n"
        "#END_OF_TEXT\n";
    std::string text = list.Blocks();
    EXPECT_EQ(expected, text.substr(0, expected.size()));
    EXPECT_NE(std::string::npos, text.find(" Zusatz\n", expected.size()));
    std::string bytes = list.Bytes();
    size_t reserve = bytes.find("#LAYOUT reserveSpaceCM 0.286\n");
    size_t up = bytes.find("#LAYOUT setYPositionCM 1 -0.19\n");
    size_t down = bytes.find("#LAYOUT setYPositionCM 1 0.19\n");
    ASSERT_NE(std::string::npos, reserve);
    EXPECT_LT(reserve, up);
    EXPECT_LT(up, bytes.find(" Zusatz\n"));
    EXPECT_LT(bytes.find(" Zusatz\n"), down);
}

TEST_F(Table, ExtremeAndChangeFiltersSelectRows)
{
    const unsigned flags = OLI_TAB_NO_VMOVE | OLI_TAB_NO_UNITS;
    // Extremes filter: only the rows of the smallest and the greatest value.
    double peaks[5] = {5, 1, 3, 9, 4};
    Numeric(0, "x", "m", 4, 0, peaks);
    OliTabelle(list.file, 1, 5, cols, nullptr, nullptr, 0, flags | OLI_TAB_EXTREMES_FILTER, nullptr,
               nullptr, 0, nullptr);
    EXPECT_NE(std::string::npos, list.Blocks().find(" \xCEr  x  \n    1\n    9\n#END_OF_TEXT"));

    // Change filter: 2 -> -1 changes the sign, so both rows stay beside first, turning point and last.
    List_Capture sign;
    double signs[5] = {1, 2, -1, -2, -3};
    cols[0].data = signs;
    OliTabelle(sign.file, 1, 5, cols, nullptr, nullptr, 0, flags | OLI_TAB_CHANGE_FILTER, nullptr,
               nullptr, 0, nullptr);
    EXPECT_NE(std::string::npos, sign.Blocks().find(" \xCEr  x  \n    1\n    2\n   -1\n   -3\n#END_OF_TEXT"));

    // The rows are looked at from the second to the last but one: a sign change between the last
    // two rows keeps the last row (always printed) but not the one before it.
    List_Capture last_pair;
    double falling[4] = {3, 2, 1, -1};
    cols[0].data = falling;
    OliTabelle(last_pair.file, 1, 4, cols, nullptr, nullptr, 0, flags | OLI_TAB_CHANGE_FILTER, nullptr, nullptr, 0,
               nullptr);
    EXPECT_NE(std::string::npos, last_pair.Blocks().find(" \xCEr  x  \n    3\n   -1\n#END_OF_TEXT"))
        << last_pair.Blocks();

    // Key column: v changes from row 1 to row 2 while the key stays 1, so row 1 is kept too;
    // row 4 holds no change, turning point or extreme and is left out.
    List_Capture keyed;
    double key[6] = {1, 1, 1, 2, 2, 2};
    double v[6] = {0, 0, 5, 5, 5, 5};
    Numeric(0, "k", "-", 4, 0, key);
    Numeric(1, "v", "-", 4, 0, v);
    OLI_Table_Rows_Record sel;
    Init_OLI_Table_Rows(&sel, 6);
    sel.flags = flags | OLI_TAB_CHANGE_FILTER;
    sel.key_column = 0;
    Print_OLI_Table(keyed.file, 6, 2, cols, &sel);
    EXPECT_NE(std::string::npos, keyed.Blocks().find(
                                     "    1    0\n    1    0\n    1    5\n    2    5\n    2    5\n#END_OF_TEXT"));
    Free_OLI_Table_Rows(&sel);
}

TEST_F(Table, LayoutFlagsOfFlags40And400)
{
    double v[1] = {1};
    Numeric(0, "x", "m", 4, 0, v);
    OliTabelle(list.file, 1, 1, cols, nullptr, nullptr, 0, OLI_TAB_LAYOUT_FLAGS, nullptr, nullptr, 0,
               nullptr);
    std::string text = list.Bytes();
    size_t before = text.find("#LAYOUT setFlags 0x280\n");
    size_t table = text.find("#SHOWTABLE");
    size_t after = text.find("#LAYOUT setFlags 0x380\n");
    ASSERT_NE(std::string::npos, before);
    EXPECT_LT(before, table);
    EXPECT_LT(table, after);

    List_Capture first;
    OliTabelle(first.file, 1, 1, cols, nullptr, nullptr, 0, OLI_TAB_LAYOUT_BEFORE, nullptr, nullptr, 0,
               nullptr);
    text = first.Bytes();
    EXPECT_LT(text.find("#LAYOUT setFlags 0x380\n"), text.find("#SHOWTABLE"));
    EXPECT_EQ(std::string::npos, text.find("0x280"));

    // No rows: nothing is written but the closing layout flags of 0x40.
    List_Capture empty;
    OliTabelle(empty.file, 1, 0, cols, nullptr, nullptr, 0, OLI_TAB_LAYOUT_FLAGS, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ("#LAYOUT setFlags 0x380\n", empty.Bytes());
}

// Fewer allocated columns than printed is a fault of the caller: the program ends with the message
// and a failure code, never with 0, which the desktop takes for a finished run.
TEST_F(Table, TooFewColumnsEndsTheProgramWithAFailureCode)
{
    EXPECT_EXIT(OliTabelle(list.file, 5, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr),
                testing::ExitedWithCode(OLI_TABLE_ABORT_EXIT_CODE),
                "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch");
    OliTabelle(nullptr, 1, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ("", list.Bytes());
}

TEST_F(Table, LayoutCallsAroundTheBlock)
{
    double v[2] = {1, 2};
    Numeric(0, "x", "m", 4, 0, v);
    Set_OLI_Table_Long_Rows(2);
    OliTabelle(list.file, 1, 2, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Set_OLI_Table_Long_Rows(100);
    std::string text = list.Bytes();
    size_t flags = text.find("#LAYOUT setFlags 0x280");
    size_t up = text.find("#LAYOUT setYPositionCM 1 0.1");
    size_t table = text.find("#SHOWTABLE");
    size_t down = text.find("#LAYOUT setYPositionCM 1 -0.4");
    ASSERT_NE(std::string::npos, flags);
    ASSERT_NE(std::string::npos, down);
    EXPECT_LT(flags, up);
    EXPECT_LT(up, table);
    EXPECT_LT(table, down);
}

TEST_F(Table, PrintTableWithDefaultRows)
{
    double v[3] = {1, 0, 2};
    Numeric(0, "x", "m", 4, 0, v);
    Print_OLI_Table(list.file, 3, 1, cols, nullptr);
    EXPECT_NE(std::string::npos, list.Blocks().find("    1\n    0\n    2\n"));

    List_Capture second;
    OLI_Table_Rows_Record sel;
    Init_OLI_Table_Rows(&sel, 3);
    sel.flags = OLI_TAB_SKIP_ZERO_ROWS | OLI_TAB_NO_UNITS;
    int separators[3] = {1, 0, 0};
    sel.separator_rows = separators;
    Print_OLI_Table(second.file, 3, 1, cols, &sel);
    EXPECT_NE(std::string::npos,
              second.Blocks().find("    1\n \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }\n    2\n#END_OF_TEXT"));
    EXPECT_EQ(nullptr, OLI_Table_Separator_Rows);
    EXPECT_EQ(-1, OLI_Table_Key_Column);
    Free_OLI_Table_Rows(&sel);
}

TEST(TableText, WidthWithSubscripts)
{
    EXPECT_EQ(2, Get_OLI_Text_Width("t\xCE\\p\xCEr"));
    EXPECT_EQ(9, Get_OLI_Text_Width("x\xCE\\" "abcdefghij\xCEr"));  // 11 characters, 10 small: 11 - 2
    EXPECT_EQ(0, Get_OLI_Text_Width(nullptr));
    OLI_Table_Column_Record col = {};
    strcpy(col.kind, "TXT m");
    EXPECT_EQ(0, Is_OLI_Table_Number_Column(&col));
    strcpy(col.kind, "kN");
    EXPECT_EQ(1, Is_OLI_Table_Number_Column(&col));
    EXPECT_EQ("   -   ", Format_OLI_Table_Number(0.0, 1.0, 7, 2, "cm\xCE/2\xCEr"));
    EXPECT_EQ("  12.50", Format_OLI_Table_Number(1.25, 10.0, 7, 2, "kN"));
}

// A bar cell is " \xCEb<count> <diameter sign> <mm>\xCEr" right-aligned in the width; its own
// leading blank keeps it apart from the cell before when it is wider than the column.
TEST(TableText, BarCells)
{
    OLI_Bar_Record bars = {};
    bars.count = 4;
    bars.diameter_index = 7;  // 25 mm
    EXPECT_EQ(" \xCE" "b4 \x8C 25\xCEr", Format_OLI_Table_Bars(&bars, 0));
    EXPECT_EQ("    \xCE" "b4 \x8C 25\xCEr", Format_OLI_Table_Bars(&bars, 10));
    bars.bundle = 3;
    bars.diameter_index = 11;  // 22 mm
    EXPECT_EQ(" \xCE" "b4 \x8C 22 3er Bnd.\xCEr", Format_OLI_Table_Bars(&bars, 5));
    bars.count = -1;
    EXPECT_EQ("  ---", Format_OLI_Table_Bars(&bars, 5));
    bars.count = 0;
    EXPECT_EQ("     ", Format_OLI_Table_Bars(&bars, 5));
}

TEST(TableHeadings, LongTitlesGrowTheLinesWithoutOverrun)
{
    // Twelve columns of 74-character titles make heading lines far beyond 512 bytes; running
    // positions stop at 256 characters but the texts are all kept.
    OLI_Table_Column_Record* cols = nullptr;
    ASSERT_NE(nullptr, Alloc_OLI_Table_Columns(12, &cols));
    double v[1] = {1};
    for (int c = 0; c < 12; c++) {
        memset(cols[c].title, 'T', 74);
        cols[c].title[74] = '\0';
        memset(cols[c].group_title, 'G', 99);
        cols[c].group_title[99] = '\0';
        strcpy(cols[c].kind, "kN");
        cols[c].data = v;
    }
    List_Capture list;
    OliTabelle(list.file, 12, 1, cols, nullptr, nullptr, 0, OLI_TAB_NO_VMOVE, nullptr, nullptr, 0, nullptr);
    std::string text = list.Blocks();
    size_t titles = 0;
    for (size_t at = text.find(std::string(74, 'T')); at != std::string::npos; at = text.find(std::string(74, 'T'), at + 74))
        titles++;
    EXPECT_EQ(12u, titles);
    // The first title needs 74 characters, every further one 74 + 1.
    EXPECT_NE(std::string::npos, text.find(" 75.000000 151.000000 227.000000"));
    Free_ZEB_Mem(__FILE__, __LINE__, "null", cols);
}
