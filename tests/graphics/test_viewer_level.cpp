// The list texts below the paragraph viewer level (334 and lower): one-line texts and table
// lines become one-cell tables, headings graphic boxes. This system carries level 338; the
// graphic stream's setter reaches the other branches.
#include <gtest/gtest.h>

#include <string>

#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "graphics/oli_text.h"
#include "graphics/gr_stream.h"
#include "support/oli_capture.h"

namespace {

class Viewer_Level : public ::testing::Test {
protected:
    void SetUp() override
    {
        Restart_OLI_Writer();
        Set_OLI_Zero_Trim(0);
        Set_GR_Viewer_Level(334);
    }
    void TearDown() override { Set_GR_Viewer_Level(GR_VIEWER_LEVEL); }
    List_Capture list;
};

}  // namespace

TEST_F(Viewer_Level, SystemLevelWritesParagraphs)
{
    Set_GR_Viewer_Level(GR_VIEWER_LEVEL);
    EXPECT_EQ(338, Get_GR_Viewer_Level());
    Print_OLI_Text_Line(list.file, "%s", "x");
    EXPECT_EQ(0u, list.Blocks().find("\n#SHOWPARA\n"));
}

TEST_F(Viewer_Level, TextAndTitleLinesBecomeTitleBlocks)
{
    EXPECT_EQ(6, Print_OLI_Text_Line(list.file, "x = %d", 42));
    Print_OLI_Title_Line(list.file, "%s", "Titel");
    // No end of text; the text line moves back 0.85 cm, the title line 0.9 cm.
    EXPECT_EQ("#SHOWTABLE\n 0 0 1\n x = 42\n 0 0 0 0\n#LAYOUT setYPositionCM 1 -0.85\n"
              "#SHOWTABLE\n 1 0 0\n Titel\n 0 0 0 0\n#LAYOUT setYPositionCM 1 -0.9\n",
              list.Bytes());
    EXPECT_EQ(5, Print_OLI_Text_Line(nullptr, "%s", "abcde"));
}

TEST_F(Viewer_Level, TableLinesBecomeOneCellTables)
{
    Print_OLI_Table_Line(list.file, "%s", "a = 1");
    Print_OLI_Table_Line(list.file, "%s", "\xCE_b\xCEr = 2\n");
    EXPECT_EQ("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a = 1\n#END_OF_TEXT\n#LAYOUT setYPositionCM 1 -0.601133\n"
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \xCE_b\xCEr = 2\n \n#END_OF_TEXT\n"
              "#LAYOUT setYPositionCM 1 -0.38\n#LAYOUT setYPositionCM 1 -0.601133\n",
              list.Bytes());
}

TEST_F(Viewer_Level, HeadingsBecomeGraphicBoxes)
{
    Init_OLI_Headings(0, 0, 1);
    Print_OLI_Heading(list.file, 1, "%s", "Eingabe");
    // Level 1: style 5, 0.8 cm high, text on the baseline 0.2 cm; with the inline option the
    // number stands before the text in one line; bookmark, kind 15, -0.6 cm, then -0.19 cm.
    EXPECT_EQ("#LAYOUT setMarginsCM 0x1 0 0\n#LAYOUT reserveSpaceCM 3\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
              " 2 0.000000 0.200000 \xAE" "1. Eingabe\xAF\n -1\n"
              "#LAYOUT setBookmark 16 \xAE" "1. Eingabe\xAF\n#LAYOUT setBookmark 15 \xAE\xAF\n"
              "#LAYOUT setYPositionCM 1 -0.6\n#LAYOUT setMarginsCM 0x1 0 0\n#LAYOUT setYPositionCM 1 -0.19\n",
              list.Bytes());
    List_Capture second;
    Print_OLI_Heading(second.file, 2, "%s", "Abschnitt");
    // Level 2: style 4, 0.7 cm high, baseline 0.1 cm, bold: each text four times, 0.01 cm apart.
    EXPECT_NE(std::string::npos,
              second.Bytes().find("-1\n 0.000000 17.000000 0.000000 0.700000\n 7 4\n"
                                  " 2 0.000000 0.100000 \xAE" "1.1. Abschnitt\xAF\n"
                                  " 2 0.010000 0.100000 \xAE" "1.1. Abschnitt\xAF\n"
                                  " 2 0.000000 0.110000 \xAE" "1.1. Abschnitt\xAF\n"
                                  " 2 0.010000 0.110000 \xAE" "1.1. Abschnitt\xAF\n -1\n"));
}
