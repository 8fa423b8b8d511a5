// One-line texts, check lines, value rows and parameter tables of the output list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "graphics/oli_table.h"
#include "graphics/oli_text.h"
#include "support/oli_capture.h"

namespace {

class Text : public ::testing::Test {
protected:
    void SetUp() override
    {
        Restart_OLI_Writer();
        Set_OLI_Zero_Trim(0);
        Set_OLI_Value_Row_Style(7);  // the legend table leaves it at 3
    }
    void TearDown() override
    {
        End_OLI_Paragraph(list.file);
        Set_OLI_Zero_Trim(0);
    }
    // A closed paragraph of one text line in the given style, as the paragraph writer writes it.
    static std::string Paragraph(int style, const std::string& text)
    {
        return "\n#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
    }
    List_Capture list;
};

}  // namespace

TEST_F(Text, TableLineWithZeroTrim)
{
    Print_OLI_Table_Line(list.file, "%.3f kN", 2.0);
    Set_OLI_Zero_Trim(1);
    Print_OLI_Table_Line(list.file, "%.3f kN", 2.0);
    Print_OLI_Table_Line(list.file, "1.500 | 7.000000 mm | 12.340 kNm | 10.0.5 | v1.0x");
    EXPECT_EQ(Paragraph(7, "2.000 kN") + Paragraph(7, "2 kN") + Paragraph(7, "1.5 | 7 mm | 12.34 kNm | 10.5 | v1x"),
              list.Blocks());
}

TEST_F(Text, RaisedDigitsAndPercentSigns)
{
    Print_OLI_Table_Line(list.file, "A = 12 mm\xFD, W = 3 cm\xFA, %s", "100 %");
    EXPECT_EQ(Paragraph(7, "A = 12 mm\xCE/2\xCEr, W = 3 cm\xCE/3\xCEr, 100 %"), list.Blocks());
}

TEST_F(Text, TextAndTitleLines)
{
    EXPECT_EQ(6, Print_OLI_Text_Line(list.file, "x = %d", 42));
    Print_OLI_Title_Line(list.file, "%s", "Titel");
    EXPECT_EQ(Paragraph(3, "x = 42") + Paragraph(5, "Titel"), list.Blocks());
    EXPECT_EQ(5, Print_OLI_Text_Line(nullptr, "%s", "abcde"));
}

TEST_F(Text, CheckLines)
{
    char out[256];
    EXPECT_STREQ("5.0 = 5.0  \x88  a = 5.0", Format_OLI_Check("a", 5, ">", 5, 1, out));
    EXPECT_STREQ("4.00 < 5.00", Format_OLI_Check("a", 4, "<=", 5, 2, out));
    EXPECT_STREQ("4 < 5  \x88  a = 5", Format_OLI_Check("a", 4, "=>", 5, 0, out));

    // 10.004 - 10.0 rounds to 0 at 2 decimals: the relation holds and the sign is "=".
    EXPECT_EQ(1, Print_OLI_Check_Line(list.file, "M", 10.004, "<=", 10.0, 2, "", "ok", "nicht ok"));
    EXPECT_EQ(Paragraph(7, "M 10.00 = 10.00\xCEr  ok"), list.Blocks());

    List_Capture second;
    float left = OLI_Left_Margin_CM;
    OLI_Left_Margin_CM = 1.5f;
    EXPECT_EQ(0, Print_OLI_Check_Line(second.file, "V", 12, "<=", 10, 1, "kN", "ok", "nicht ok"));
    OLI_Left_Margin_CM = left;
    std::string text = second.Bytes();
    EXPECT_NE(std::string::npos, text.find(" V \xCE" "b12.0 > 10.0\xCEr kN \xCE" "bnicht ok\n"));
    // The "!!" mark stands at the right-hand column, and the margin is restored after it.
    size_t mark = text.find(" \xCE" "b!!\n");
    ASSERT_NE(std::string::npos, mark);
    size_t margin = text.find("#LAYOUT setMarginsCM 0x1 17 ");
    ASSERT_NE(std::string::npos, margin);
    EXPECT_LT(margin, mark);
    EXPECT_NE(std::string::npos, text.find("#LAYOUT setMarginsCM 0x1 1.5 ", mark));
    EXPECT_EQ(0, Print_OLI_Table_Line_Check(nullptr, "x", 0));
}

TEST_F(Text, ValueRowsWithFirstCellAtTheMargin)
{
    Start_OLI_Value_Rows_3(0, 3, 6);
    for (const char* cell : {"a", "b", "c", "d", "e", "f"})
        Printf_OLI_Value_Cell(list.file, "%s", cell);
    End_OLI_Value_Rows(list.file);
    EXPECT_EQ("\n#SHOWPARA\n0x40\n7\n0x0 2\n2 3\n2 6\n-1\n a\xCEt" "b\xCEt" "c\n d\xCEt" "e\xCEt" "f\n#END_OF_TEXT\n0x0\n-1\n",
              list.Blocks());
    EXPECT_EQ(0, Printf_OLI_Value_Cell(list.file, "%s", "closed"));
}

// Rows of no cells are not opened, whatever the first position: a cell has no place in them, and
// counting the cells of a row round would divide by zero.
TEST_F(Text, ValueRowsOfNoCellsAreNotOpened)
{
    const double positions[1] = {1.5};
    for (int cells : {0, -2}) {
        Start_OLI_Value_Rows(cells, positions);
        EXPECT_EQ(0, Printf_OLI_Value_Cell(list.file, "%s", "x"));
    }
    End_OLI_Value_Rows(list.file);
    EXPECT_EQ("", list.Blocks());
}

TEST_F(Text, ValueRowsWithTabForTheFirstCell)
{
    Set_OLI_Value_Row_Style(3);
    Start_OLI_Value_Rows_2(1.5, 4);
    Printf_OLI_Value_Cell(list.file, "%d", 1);
    Printf_OLI_Value_Cell(list.file, "%d", 2);
    End_OLI_Value_Rows(list.file);
    Set_OLI_Value_Row_Style(7);
    EXPECT_EQ("\n#SHOWPARA\n0x40\n3\n0x0 2\n2 1.5\n2 4\n-1\n \xCEt" "1\xCEt" "2\n#END_OF_TEXT\n0x0\n-1\n", list.Blocks());
}

TEST_F(Text, TabLine)
{
    Print_OLI_Tab_Line(list.file, 6.0, "a\xCEt" "b");
    EXPECT_EQ("\n#SHOWPARA\n0x40\n7\n0x0 1\n2 6\n-1\n a\xCEt" "b\n#END_OF_TEXT\n0x0\n-1\n", list.Blocks());
}

TEST_F(Text, ParamTable)
{
    const double area[2] = {1.5, 2};
    const double inertia[2] = {10, 20};
    OLI_Param_Item_Record items[2] = {{"A", "cm", 6, 2, area, 1.0}, {"Iy", "cm4", 6, 1, inertia, 1.0}};
    Print_OLI_Param_Table(list.file, 2, 2, items);
    // Separators: name 2 + 1 = 3; 2 + 3 + 3 = 8; 8 + 6 + 1 = 15.
    EXPECT_EQ("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 3.000000 8.000000 15.000000\n"
              " \xCE" "bA\xCEr   cm\xCEr    1.50   2.00 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
              " \xCE" "bIy\xCEr  cm4\xCEr   10.0   20.0\n"
              "#END_OF_TEXT\n",
              list.Blocks());
}

// The unit column is as wide as the longest kind-or-unit text, "GEW" of a bar row included, though
// the bar row prints no unit: 2 + 3 + 3 = 8 for the second separator.
TEST_F(Text, ParamTableWithABarRow)
{
    const double width[1] = {0.25};
    OLI_Bar_Record bars[1] = {};
    bars[0].count = 2;
    bars[0].diameter_index = 3;  // 12 mm
    OLI_Param_Item_Record items[2] = {{"b", "m", 6, 2, width, 1.0}, {"As", "GEW", 12, 0, bars, 1.0}};
    Print_OLI_Param_Table(list.file, 2, 1, items);
    EXPECT_EQ("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 2\n 3.000000 8.000000\n"
              " \xCE" "bb\xCEr   m\xCEr           0.25 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
              " \xCEu\xCE" "bAs\xCEr\xCEu            \xCE" "b2 \x8C 12\xCEr\n"
              "#END_OF_TEXT\n",
              list.Blocks());
}

TEST_F(Text, ProgramVersionWithoutVersionFile)
{
    const char* old = getenv("EXEC");
    std::string saved = old != nullptr ? old : "";
    setenv("EXEC", "/nonexistent-exec-dir", 1);
    float left = OLI_Left_Margin_CM;
    OLI_Left_Margin_CM = 0.0f;
    Print_OLI_Program_Version(list.file, "typv");
    // Without a name the text is still " Version: ???"; only an empty text writes nothing.
    List_Capture unnamed;
    Print_OLI_Program_Version(unnamed.file, "");
    OLI_Left_Margin_CM = left;
    if (old != nullptr)
        setenv("EXEC", saved.c_str(), 1);
    else
        unsetenv("EXEC");
    std::string text = list.Bytes();
    // "TYPV Version: ???" has 17 characters: 0 + 17 + 1 - 0.13333 x 17 = 15.73339 cm.
    size_t margin = text.find("#LAYOUT setMarginsCM 0x1 15.7334 ");
    size_t line = text.find("\n3\n-1\n TYPV Version: ???\n");
    ASSERT_NE(std::string::npos, margin);
    ASSERT_NE(std::string::npos, line);
    EXPECT_LT(margin, line);
    EXPECT_NE(std::string::npos, text.find("#LAYOUT setMarginsCM 0x1 0 ", line));
    EXPECT_NE(std::string::npos, unnamed.Bytes().find("\n3\n-1\n  Version: ???\n"));
}
