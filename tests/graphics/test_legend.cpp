// Legend, literature list and pictures of the output list.
#include <gtest/gtest.h>

#include <string>

#include "base/oli.h"
#include "graphics/oli_legend.h"
#include "support/oli_capture.h"

namespace {

class Legend : public ::testing::Test {
protected:
    void SetUp() override
    {
        Restart_OLI_Writer();
        Clear_OLI_Legend();
        Clear_OLI_Literature();
    }
    List_Capture list;
};

}  // namespace

TEST_F(Legend, EntriesCountsAndFormats)
{
    EXPECT_EQ(14, Add_OLI_Legend_Entry("A", "Fl\x84" "che"));  // "A", "\xCEr - " (5 bytes), 6 letters, "\xCEr"
    EXPECT_EQ(0, Add_OLI_Legend_Entry("A", "anders"));
    Save_OLI_Legend_Count();
    Add_OLI_Legend_Int("n%d", "Anzahl Reihe %d", 3);
    Add_OLI_Legend_Entry("M", "Schraube M%d", 16);
    Add_OLI_Legend_Entry("%s%n", "100 %%");  // a key with directives is taken as it is
    EXPECT_EQ(4, Count_OLI_Legend());
    EXPECT_STREQ("n3\xCEr - Anzahl Reihe 3\xCEr", Get_OLI_Legend_Line(1));
    EXPECT_STREQ("M\xCEr - Schraube M16\xCEr", Get_OLI_Legend_Line(2));
    EXPECT_STREQ("%s%n\xCEr - 100 %\xCEr", Get_OLI_Legend_Line(3));
    Restore_OLI_Legend_Count();
    EXPECT_EQ(1, Count_OLI_Legend());
    Drop_OLI_Legend(5);
    EXPECT_EQ(0, Count_OLI_Legend());
    for (int i = 0; i < 80; i++)
        Add_OLI_Legend_Int("k%d", "t", i);
    EXPECT_EQ(75, Count_OLI_Legend());
}

TEST_F(Legend, RestoredCountBringsBackDroppedEntries)
{
    for (const char* key : {"a", "b", "c", "d"})
        Add_OLI_Legend_Entry(key, "t");
    Save_OLI_Legend_Count();
    Drop_OLI_Legend(3);
    EXPECT_EQ(1, Count_OLI_Legend());
    Add_OLI_Legend_Entry("x", "t");  // takes the place of b
    Restore_OLI_Legend_Count();
    ASSERT_EQ(4, Count_OLI_Legend());
    EXPECT_STREQ("x\xCEr - t\xCEr", Get_OLI_Legend_Line(1));
    EXPECT_STREQ("d\xCEr - t\xCEr", Get_OLI_Legend_Line(3));
    // A key cut off by a drop is no longer listed and may be added again.
    Drop_OLI_Legend(2);
    EXPECT_LT(0, Add_OLI_Legend_Entry("d", "u"));
    EXPECT_STREQ("d\xCEr - u\xCEr", Get_OLI_Legend_Line(2));
}

TEST_F(Legend, SourcesGoIntoTheLiterature)
{
    Add_OLI_Legend_Source("f_ub", "nach [%d]", "EN 1993-1-8");
    Add_OLI_Legend_Int_Source("a%d", "Tab. [%d]", 2, "EN 1993-1-1");
    EXPECT_EQ(1, Add_OLI_Literature("EN 1993-1-8"));
    EXPECT_EQ(1, Add_OLI_Literature("EN 1993-1-8"));
    EXPECT_STREQ("f_ub\xCEr - nach [1]\xCEr", Get_OLI_Legend_Line(0));
    EXPECT_STREQ("a2\xCEr - Tab. [2]\xCEr", Get_OLI_Legend_Line(1));
    Print_OLI_Literature(list.file);
    EXPECT_EQ("#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
              "#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-8\n  [2] EN 1993-1-1\n0 0 -1 -1\n#END_OF_TEXT\n",
              list.Blocks());
    EXPECT_NE(std::string::npos, list.Bytes().find("#LAYOUT reserveSpaceCM 1.43\n"));  // (2 + 3) x 0.286

    // The text takes the source's number, then the further arguments: the value and the source.
    Add_OLI_Legend_Source("e_1", "nach [%d], %%s", "EN 1993-1-8");
    Add_OLI_Legend_Int_Source("p%d", "[%d]: Reihe %%d, %%s", 3, "DIN EN 1993-1-8/NA");
    EXPECT_STREQ("e_1\xCEr - nach [1], EN 1993-1-8\xCEr", Get_OLI_Legend_Line(2));
    EXPECT_STREQ("p3\xCEr - [3]: Reihe 3, DIN EN 1993-1-8/NA\xCEr", Get_OLI_Legend_Line(3));
}

TEST_F(Legend, LinesSideBySide)
{
    Add_OLI_Legend_Entry("a", "b");
    Add_OLI_Legend_Entry("c", "d");
    Print_OLI_Legend_Lines(list.file);
    EXPECT_EQ("\n#SHOWPARA\n0x0\n3\n-1\n a\xCEr - b\xCEr     c\xCEr - d\xCEr  \n#END_OF_TEXT\n0x0\n-1\n", list.Blocks());

    // 160 characters per line at the margin 0: entries of 60 characters break after the second.
    List_Capture second;
    Clear_OLI_Legend();
    for (const char* key : {"k1", "k2", "k3"})
        Add_OLI_Legend_Entry(key, "%s", std::string(52, 't').c_str());
    Print_OLI_Legend_Lines(second.file);
    std::string text = second.Blocks();
    // Two entries of 61 + 4 fill the first line, which loses the last three of its five blanks.
    EXPECT_NE(std::string::npos, text.find(std::string(52, 't') + "\xCEr  \n#END_OF_TEXT"));
    EXPECT_NE(std::string::npos, text.find("\n-1\n k3\xCEr - "));
    EXPECT_EQ(std::string::npos, text.find("k2\xCEr - " + std::string(52, 't') + "\xCEr     k3"));
}

TEST_F(Legend, TableOfKeys)
{
    Add_OLI_Legend_Entry("e1", "Randabstand");
    Add_OLI_Legend_Entry("p", "Lochabstand");
    Print_OLI_Legend_Table(list.file);
    EXPECT_EQ("\n#SHOWPARA\n0x40\n3\n0x0 1\n2 3\n-1\n e1\xCEtRandabstand\n p\xCEtLochabstand\n#END_OF_TEXT\n0x0\n-1\n",
              list.Blocks());
}

TEST_F(Legend, Pictures)
{
    Print_OLI_Framed_Picture(list.file, 8, 5, "bild.bmp");
    EXPECT_EQ("\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 8.0 0 5.0\n 27 0 5.0 %FONT%\\bild.bmp\n"
              " 1  0.000000 0.000000 0.000000 5.000000\n 1  0.000000 5.000000 8.000000 5.000000\n"
              " 1  8.000000 5.000000 8.000000 0.000000\n 1  8.000000 0.000000 0.000000 0.000000\n-1\n",
              list.Blocks());
    List_Capture second;
    Set_OLI_Picture_Prefix("TYPV\\");
    Print_OLI_Prefixed_Picture(second.file, 3, 2.5, "a.bmp");
    EXPECT_NE(std::string::npos, second.Blocks().find("0 3.0 0 2.5\n 27 0 2.5 %FONT%\\TYPV\\a.bmp\n-1\n"));
}
