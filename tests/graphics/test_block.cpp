// Framed text blocks: line styles inside a one-cell table, cell rows, frame sizes.
#include <gtest/gtest.h>

#include <string>

#include "base/oli.h"
#include "graphics/oli_block.h"
#include "graphics/oli_text.h"
#include "support/oli_capture.h"

namespace {

// Compares the exact text that blocks leave in a file. A test opens a numbered slot, fills it line
// by line and writes or flushes it into a capture, whose contents are then checked. Writing closes
// the slot, so it is opened again before its next use. The fixture resets the writer and the row
// style before each test, since that style would otherwise carry over.
class Block : public ::testing::Test {
protected:
    void SetUp() override
    {
        Restart_OLI_Writer();
        Set_OLI_Value_Row_Style(7);  // the legend table leaves it at 3
    }
    List_Capture list;
};

// Each string passes through "%s", so a percent sign in it would stay plain text.
void Fill(int slot, std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
        Printf_OLI_Text_Block(slot, "%s", line);
}

}  // namespace

TEST_F(Block, LineStylesInsideOneCellTable)
{
    // A leading "+" continues the entry above: the line is indented but gets no marker. Neither it
    // nor the empty line uses up a number, so "c" is 2 in style 2.
    const struct {
        int style;
        const char* lines;
    } cases[] = {
        {1, " \xCE/o\xCEr a\n   b\n \n \xCE/o\xCEr c\n"},
        {2, "  1 a\n    b\n \n  2 c\n"},
        {3, " >>> a !\n     b !\n \n >>> c !\n"},
        {0, " a\n b\n \n c\n"},
    };
    for (const auto& c : cases) {
        List_Capture out;
        Open_OLI_Text_Block(3);
        Fill(3, {"a", "+b", "", "c"});
        EXPECT_EQ(4, Count_OLI_Text_Block_Lines(3));
        Write_OLI_Text_Block(3, c.style, out.file);
        EXPECT_EQ(std::string("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n") + c.lines + "#END_OF_TEXT\n", out.Bytes()) << c.style;
        EXPECT_EQ(0, Is_OLI_Text_Block_Open(3));
    }
}

TEST_F(Block, SlotsAndLimits)
{
    EXPECT_EQ(0, Is_OLI_Text_Block_Open(11));
    EXPECT_STREQ("?????", Get_OLI_Text_Block_Line(11, 0));
    Open_OLI_Text_Block(0);
    EXPECT_EQ(1, Is_OLI_Text_Block_Open(0));
    // Of the 120 lines printed, indexes 0 to 99 stay and the last 20 are dropped; index 100 yields
    // the placeholder.
    for (int i = 0; i < 120; i++)
        Printf_OLI_Text_Block(0, "Zeile %d", i);
    EXPECT_EQ(100, Count_OLI_Text_Block_Lines(0));
    EXPECT_STREQ("Zeile 99", Get_OLI_Text_Block_Line(0, 99));
    EXPECT_STREQ("?????", Get_OLI_Text_Block_Line(0, 100));
    Open_OLI_Text_Block(1);
    Printf_OLI_Text_Block(1, "%s", std::string(400, 'x').c_str());
    EXPECT_EQ(299u, std::string(Get_OLI_Text_Block_Line(1, 0)).size());
    // A null file gives no output but still empties the slot, as the placeholder below shows.
    Write_OLI_Text_Block(0, 0, nullptr);
    Write_OLI_Text_Block(1, 0, nullptr);
    EXPECT_STREQ("?????", Get_OLI_Text_Block_Line(0, 0));
}

TEST_F(Block, TwoCellRows)
{
    Open_OLI_Text_Block_2(4, 0, 5);
    // Lines pair up into rows, but the blank one stands alone, so "b" opens a new row instead of
    // becoming a second cell.
    Fill(4, {"a", "1", " ", "b", "2"});
    Write_OLI_Text_Block(4, 0, list.file);
    // The blank line adds 0.19 cm before the next paragraph of the chain.
    EXPECT_EQ("\n#SHOWPARA\n0x40\n7\n0x0 1\n2 5\n-1\n a\xCEt" "1\n#END_OF_TEXT\n0x1004\n2 0.19\n0x40\n7\n0x0 1\n2 5\n-1\n"
              " b\xCEt" "2\n#END_OF_TEXT\n0x0\n-1\n",
              list.Blocks());
}

TEST_F(Block, FrameOfBlankLinesAndWidthFromWidestLine)
{
    Open_OLI_Text_Block(2);
    Fill(2, {"", " "});
    Flush_OLI_Text_Block(list.file, 2, 4.0);
    std::string text = list.Bytes();
    // (0 + 0.8) x 0.38 + 2 x 0.38 = 1.064 cm; 0.5 cm more are reserved.
    EXPECT_NE(std::string::npos, text.find("#LAYOUT reserveSpaceCM 1.564\n"));
    // The window line of the graphic stream is written without a leading blank.
    EXPECT_NE(std::string::npos, text.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 4.000000 0.000000 1.064000\n"
                                           " 1  0.000000 0.000000 0.000000 1.064000\n"));
    EXPECT_NE(std::string::npos, text.find(" 1  4.000000 0.000000 0.000000 0.000000\n -1\n"));

    List_Capture second;
    Open_OLI_Text_Block(2);
    Printf_OLI_Text_Block(2, "%s", std::string(50, 'w').c_str());
    // Width -1 takes the width from the widest line; the height is (1 + 0.8) x 0.38 = 0.684 cm.
    Flush_OLI_Text_Block(second.file, 2, -1);
    EXPECT_NE(std::string::npos, second.Bytes().find("-1\n0.000000 9.000000 0.000000 0.684000\n"));  // 50 x 0.18 cm wide
    EXPECT_NE(std::string::npos, second.Blocks().find("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n " + std::string(50, 'w')));

    List_Capture third;
    Open_OLI_Text_Block(2);
    Printf_OLI_Text_Block(2, "%s", "Hinweis");
    Flush_OLI_Text_Block_B(third.file, 2, 5);
    // (1 + 0.8) x 0.286 = 0.5148 cm; the line is a paragraph line of style 3.
    EXPECT_NE(std::string::npos, third.Bytes().find("-1\n0.000000 5.000000 0.000000 0.514800\n"));
    EXPECT_NE(std::string::npos, third.Blocks().find("\n3\n-1\n Hinweis\n"));
}

TEST_F(Block, ParagraphLinesKeepContinuations)
{
    Open_OLI_Text_Block(5);
    // Style 4 drops the plus and gives "b" its own paragraph, with row style 3 despite the 7 from
    // SetUp.
    Fill(5, {"a", "+b"});
    Write_OLI_Text_Block(5, 4, list.file);
    EXPECT_EQ("\n#SHOWPARA\n0x0\n3\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n\n#SHOWPARA\n0x0\n3\n-1\n b\n#END_OF_TEXT\n0x0\n-1\n",
              list.Blocks());
}
