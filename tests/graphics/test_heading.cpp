// Numbered headings, bookmarks and the layout state of the list module; the exact bytes of a
// small list with heading, escapes, umlauts, tab block and end of text.
#include "graphics/oli_heading.h"
#include "base/oli.h"
#include "support/oli_capture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

class Headings : public testing::Test {
protected:
    void SetUp() override
    {
        Init_ZEB_Stdio();
        Restart_OLI_Writer();
        // As the list opener and the compute driver set them up.
        Init_OLI_Headings(0, 0, 1);
        Set_OLI_Bookmark_Depth(6);
        Set_OLI_Bookmark_Close_Depth(1);
        Set_OLI_Bookmark_Depth(2);
        Clear_OLI_Headings_Plain();
        OLI_Left_Margin_CM = 0.0f;
        OLI_Right_Margin_CM = 0.0f;
        Set_OLI_Right_Column(17.0);
        Free_OLI_Position_Indices();
    }
    List_Capture list;

    size_t Count(const std::string& needle) const
    {
        const std::string bytes = list.Bytes();
        size_t n = 0;
        for (size_t at = bytes.find(needle); at != std::string::npos; at = bytes.find(needle, at + 1)) ++n;
        return n;
    }
};

TEST_F(Headings, SmallListPinsEveryByte)
{
    Print_OLI_Heading(list.file, 1, "Stahlgüte");
    Printf_OLI(list.file, "Träger \xCE\\y\xCEr = %.1f mm\n", 2.5);
    const double stops[] = {6.0, 15.0};
    Set_OLI_Para_Tabs(2, nullptr, stops, 2);
    Printf_OLI(list.file, "f\xCE\\y\xCEr\xCEt" "235\xCEt" "N/mm\xFD\n");
    EXPECT_EQ(End_OLI_Paragraph(list.file), 0);

    const std::string expected =
        "#LAYOUT setMarginsCM 0x1 0 0\n"
        "#LAYOUT setYPositionCM 1 0.254\n"
        "#LAYOUT reserveSpaceCM 3\n"
        "#LAYOUT setBookmark 16 \xAE\xCE\x40" "1. Stahlg\x81te\xAF\n"
        "\n#SHOWPARA\n0x0\n5\n-1\n"
        " \xCEH\xCE\x40" "1. Stahlg\x81te\xCEr\n"
        "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
        "#LAYOUT setYPositionCM 1 0.1\n"
        "#LAYOUT setMarginsCM 0x1 0 0\n"
        "#LAYOUT setYPositionCM 1 -0.19\n"
        "\n#SHOWPARA\n0x0\n4\n-1\n"
        " Tr\x84ger \xCE\\y\xCEr = 2.5 mm\n"
        "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 2\n2 6\n2 15\n-1\n"
        " f\xCE\\y\xCEr\xCEt" "235\xCEt" "N/mm\xFD\n"
        "#END_OF_TEXT\n0x0\n-1\n";
    EXPECT_EQ(list.Bytes(), expected);
}

TEST_F(Headings, FirstHeadingEndergebnis)
{
    Print_OLI_Heading_Flags(list.file, 1, 0, "Endergebnis");
    const std::string expected =
        "#LAYOUT setMarginsCM 0x1 0 0\n"
        "#LAYOUT setYPositionCM 1 0.254\n"
        "#LAYOUT reserveSpaceCM 3\n"
        "#LAYOUT setBookmark 0 \xAE\xCE\x40" "1. Endergebnis\xAF\n"
        "\n#SHOWPARA\n0x0\n5\n-1\n"
        " \xCEH\xCE\x40" "1. Endergebnis\xCEr\n"
        "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
        "#LAYOUT setYPositionCM 1 0.1\n"
        "#LAYOUT setMarginsCM 0x1 0 0\n"
        "#LAYOUT setYPositionCM 1 -0.19\n";
    EXPECT_EQ(list.Bytes(), expected);
    EXPECT_DOUBLE_EQ(Get_OLI_Left_Margin(), 0.0);
    EXPECT_STREQ(Get_OLI_Heading_Number(), "1.");
}

struct Numbering_Case {
    int level;
    const char* number;
};

TEST_F(Headings, NumbersFollowTheOutline)
{
    const Numbering_Case cases[] = {{1, "1."}, {2, "1.1."}, {2, "1.2."}, {1, "2."}, {2, "2.1."}};
    for (const auto& c : cases) {
        Print_OLI_Heading(list.file, c.level, "Abschnitt");
        EXPECT_STREQ(Get_OLI_Heading_Number(), c.number);
    }
    EXPECT_EQ(Get_OLI_Heading_Counter(1), 2);
    EXPECT_EQ(Get_OLI_Heading_Counter(2), 1);
}

TEST_F(Headings, SkippedLevelStaysZeroAndLevelSevenIsSix)
{
    Print_OLI_Heading(list.file, 1, "Eins");
    Print_OLI_Heading(list.file, 3, "Drei");
    EXPECT_STREQ(Get_OLI_Heading_Number(), "1.0.1.");
    Print_OLI_Heading(list.file, 7, "Sieben");
    EXPECT_STREQ(Get_OLI_Heading_Number(), "1.0.1.0.0.1.");
    EXPECT_EQ(Get_OLI_Heading_Counter(9), 1);  // clamped to level 6
}

TEST_F(Headings, BookmarksCloseWhenTheOutlineClimbsBack)
{
    Print_OLI_Heading(list.file, 1, "A");
    Print_OLI_Heading(list.file, 2, "A.1");
    Print_OLI_Heading(list.file, 2, "A.2");
    EXPECT_EQ(Count("#LAYOUT setBookmark 17\n"), 0u);
    EXPECT_EQ(Count("#LAYOUT setBookmark 0 "), 2u);
    Print_OLI_Heading(list.file, 1, "B");
    EXPECT_EQ(Count("#LAYOUT setBookmark 17\n"), 1u);
    EXPECT_EQ(Count("#LAYOUT setBookmark 16 "), 2u);
    Print_OLI_Heading(list.file, 3, "B.0.1");  // deeper than the bookmark depth: no bookmark
    EXPECT_EQ(Count("#LAYOUT setBookmark"), 5u);
    Close_OLI_Bookmarks(list.file);
    EXPECT_EQ(Count("#LAYOUT setBookmark 17\n"), 2u);
}

TEST_F(Headings, NoBookmarkVariantSetsAndClosesNone)
{
    Print_OLI_Heading(list.file, 1, "A");
    Print_OLI_Heading_No_Bookmark(list.file, 1, "B");
    EXPECT_EQ(Count("#LAYOUT setBookmark"), 1u);
    EXPECT_STREQ(Get_OLI_Heading_Number(), "2.");
}

TEST_F(Headings, CountAdvancesAndBookmarksWithoutWriting)
{
    Count_OLI_Heading(list.file, 1, "%s %d", "Lastfall", 3);
    EXPECT_STREQ(Get_OLI_Heading_Number(), "1.");
    EXPECT_EQ(list.Bytes(), "#LAYOUT setBookmark 16 \xAE\xCE\x40" "1. Lastfall 3\xAF\n");
    Print_OLI_Heading(list.file, 1, "Zwei");
    EXPECT_STREQ(Get_OLI_Heading_Number(), "2.");
    EXPECT_EQ(Count("#SHOWPARA"), 1u);
}

TEST_F(Headings, PlainOptionWritesTheTextAlone)
{
    Init_OLI_Headings(0, 0, 3);
    Set_OLI_Left_Margin(list.file, 2.0);
    Print_OLI_Heading(list.file, 2, "Ohne Nummer");
    EXPECT_NE(list.Bytes().find("\n#SHOWPARA\n0x0\n4\n-1\n Ohne Nummer\n#END_OF_TEXT\n0x0\n-1\n"), std::string::npos);
    EXPECT_DOUBLE_EQ(Get_OLI_Left_Margin(), 0.0);
}

TEST_F(Headings, NumberColumnWithTabStop)
{
    Init_OLI_Headings(3, 1, 0);
    Print_OLI_Heading(list.file, 2, "Schrauben");
    // Three levels of 0.28 cm plus 0.3 cm: the column is 1.14 cm wide.
    EXPECT_NE(list.Bytes().find("\n#SHOWPARA\n0x40\n4\n0x0 1\n1 1.14\n-1\n \xCE\x40" "0.1.\xCEtSchrauben\n"),
              std::string::npos)
        << list.Bytes();
    EXPECT_NEAR(Get_OLI_Left_Margin(), 1.14, 1e-6);
    Set_OLI_Heading_Kinds(std::array<int, 3>{0, 0, 0}.data());
    Print_OLI_Heading(list.file, 4, "Tief");
    // Four levels, the first three 0.48 cm, the fourth 0.28 cm, gap 0.2 cm.
    EXPECT_NEAR(Get_OLI_Left_Margin(), 1.92, 1e-6);
}

TEST_F(Headings, LevelZeroIsABoldParagraph)
{
    Set_OLI_Para_Style(7);
    Print_OLI_Heading(list.file, 0, "Hinweis %d", 1);
    EXPECT_EQ(list.Bytes(), "#LAYOUT setYPositionCM 1 0.114\n\n#SHOWPARA\n0x0\n4\n-1\n \xCEHHinweis 1\xCEr\n"
                            "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Headings, AbsentFileOrNegativeLevelDoNothing)
{
    EXPECT_EQ(Print_OLI_Heading(nullptr, 1, "x"), 0);
    EXPECT_EQ(Print_OLI_Heading(list.file, -1, "x"), 0);
    EXPECT_EQ(Get_OLI_Heading_Counter(1), 0);
    EXPECT_EQ(list.Bytes(), "");
}

TEST_F(Headings, LongHeadingTextIsCutTo254)
{
    const std::string text(400, 'h');
    Print_OLI_Heading(list.file, 2, "%s", text.c_str());
    EXPECT_NE(list.Bytes().find(" \xCE\x40" "0.1. " + std::string(254, 'h') + "\n"), std::string::npos);
}

TEST_F(Headings, CountersCanBeSetAndStepped)
{
    Set_OLI_Heading_Counter(2, 4);
    Step_OLI_Heading_Counter(2);
    EXPECT_EQ(Get_OLI_Heading_Counter(2), 5);
    Set_OLI_Heading_Counter(0, 3);  // clamped to level 1
    EXPECT_EQ(Get_OLI_Heading_Counter(1), 3);
}

TEST_F(Headings, CharactersPerLineOverTheWidthLeft)
{
    Set_OLI_Left_Margin(list.file, 1.7);
    EXPECT_EQ(Get_OLI_Chars_Per_Line(4), 86);  // 96 x 15.3 / 17 = 86.4
    Set_OLI_Left_Margin(list.file, 0.0);
    EXPECT_EQ(Get_OLI_Chars_Per_Line(2), 165);
    EXPECT_EQ(Get_OLI_Chars_Per_Line(42), 96);
    Set_OLI_Table_Line_Style(5);
    EXPECT_EQ(Get_OLI_Chars_Per_Line_Current(), 73);
    Set_OLI_Table_Line_Style(7);
}

TEST_F(Headings, LayoutWrappers)
{
    Move_OLI_Lines(list.file, 2);
    Reserve_OLI_Lines(list.file, 10);
    Reserve_OLI_Small_Lines(list.file, 10);
    Reset_OLI_Y_Position(list.file);
    Move_OLI_Y_CM(list.file, -0.5);
    Set_OLI_Right_Margin(list.file, 1.0);
    Move_OLI_Lines(nullptr, 2);
    EXPECT_EQ(list.Bytes(), "#LAYOUT setYPositionCM 1 0.76\n#LAYOUT reserveSpaceCM 3.8\n"
                            "#LAYOUT reserveSpaceCM 2.86\n#LAYOUT setYPositionCM 4 0\n"
                            "#LAYOUT setYPositionCM 1 -0.5\n#LAYOUT setMarginsCM 0x1 0 1\n");
    EXPECT_DOUBLE_EQ(Get_OLI_Right_Margin(), 1.0);
    Set_OLI_Zero_Trim(1);
    EXPECT_EQ(Get_OLI_Zero_Trim(), 1);
    Set_OLI_Zero_Trim(0);
}

TEST_F(Headings, TenPositionSlots)
{
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Alloc_OLI_Position_Index(list.file), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Alloc_OLI_Position_Index(list.file), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    Restore_OLI_Position(list.file, 3);
    Goto_OLI_Position(list.file, 4);
    EXPECT_EQ(Alloc_OLI_Position_Index(list.file), 3);
    Free_OLI_Position_Index(9);
    EXPECT_EQ(Alloc_OLI_Position_Index(list.file), 9);
    EXPECT_EQ(Alloc_OLI_Position_Index(nullptr), -1);
    EXPECT_EQ(Count("#LAYOUT restoreYPosition 3\n"), 1u);
    EXPECT_EQ(Count("#LAYOUT restoreYPosition 4\n"), 1u);
    EXPECT_EQ(Count("#LAYOUT storeYPosition 9\n"), 2u);
}

TEST(HeadingTextTools, EscapeRegions)
{
    const char* text = "a\xCE\\b\xCEr c\xCE/d e";
    EXPECT_EQ(Is_In_OLI_Subscript(text, text + 4), 1);       // inside "b"
    EXPECT_EQ(Is_In_OLI_Subscript(text, text + 7), 0);       // after "\xCEr"
    EXPECT_EQ(Is_In_OLI_Superscript(text, text + 12), 1);
    EXPECT_EQ(Is_In_OLI_Superscript(text, text + 3), 0);
    EXPECT_EQ(Is_In_OLI_Bold(text, text + 12), 0);
    const char* bold = "x\xCE" "by";
    EXPECT_EQ(Is_In_OLI_Bold(bold, bold + 3), 1);
    const char* underline = "\xCE_u\xCEr v";
    EXPECT_EQ(Is_In_OLI_Underline(underline, underline + 2), 1);
    EXPECT_EQ(Is_In_OLI_Underline(underline, underline + 6), 0);
    EXPECT_EQ(Is_In_OLI_Small_s(underline, underline + 6), 0);
}

TEST(HeadingTextTools, ReplaceReopensTheFormatting)
{
    char text[64] = "m\xCE\\x\xFDy\xCEr = 3\xFD";
    Replace_OLI_Text(text, "\xFD", "\xCE/2\xCEr", sizeof text);
    EXPECT_STREQ(text, "m\xCE\\x\xCE/2\xCEr\xCE\\y\xCEr = 3\xCE/2\xCEr");
    char small[8] = "a\xFD\xFD";
    Replace_OLI_Text(small, "\xFD", "\xCE/2\xCEr", sizeof small);
    EXPECT_STREQ(small, "a\xCE/2\xCEr\xCE");  // cut to 7 characters
}

struct Compare_Case {
    double a, b;
    int decimals;
    double tolerance;
    int sign;
};

TEST(HeadingTextTools, CompareSigns)
{
    const Compare_Case cases[] = {
        {1.004, 1.0, 2, 0.0, '='},  {1.02, 1.0, 2, 0.0, '>'}, {0.98, 1.0, 2, 0.05, -9},
        {0.90, 1.0, 2, 0.05, '<'}, {0.95, 1.0, 2, 0.05, -9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_OLI_Compare_Sign(c.a, c.b, c.decimals, c.tolerance), c.sign) << c.a << " " << c.b;
    EXPECT_EQ(Get_OLI_Compare_Sign_Plain(0.98, 1.0, 2), '<');
    EXPECT_EQ(Get_OLI_Compare_Sign_Plain(1.0, 1.0, 2), '=');
}

TEST(HeadingTextTools, FormatCompare)
{
    EXPECT_STREQ(Format_OLI_Compare(12.5, 10.0, 1, 0.0, 0, nullptr, "kN"), "12.5 kN > 10.0 kN");
    EXPECT_STREQ(Format_OLI_Compare(8.0, 10.0, 1, 0.0, 0, "N", nullptr), "8.0 < 10.0  \x88 N = 8.0 ");
    EXPECT_STREQ(Format_OLI_Compare(8.0, 10.0, 1, 0.0, 3, "F", "kN"), "8.0 kN < 10.0 kN  \x88 F = 10.0 kN");
    EXPECT_STREQ(Format_OLI_Compare(12.0, 10.0, 0, 0.0, 4, "F", "kN"), "12 kN > 10 kN  \x88 F = 10 kN");
    EXPECT_STREQ(Format_OLI_Compare(12.0, 10.0, 0, 0.0, 2, "F", "%"), "12 % > 10 %  \x88 F = 12 %");
    EXPECT_STREQ(Format_OLI_Compare(12.0, 10.0, 0, 0.0, 3, "F", "kN"), "12 kN > 10 kN");
    EXPECT_STREQ(Format_OLI_Compare(9.98, 10.0, 2, 0.05, 0, nullptr, nullptr), "9.98 \xF7 10.00");
}

TEST(HeadingTextTools, TrimmedLength)
{
    EXPECT_EQ(Get_Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Get_Trimmed_Length("   "), 0);
    EXPECT_EQ(Get_Trimmed_Length(" a"), 2);
}

} // namespace
