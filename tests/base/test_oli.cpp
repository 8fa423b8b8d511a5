// Paragraph writer of the output list: exact bytes of paragraph blocks, trailers, tab blocks,
// escapes and umlauts as they reach the list file.
#include "base/oli.h"
#include "support/oli_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

class ParagraphWriter : public testing::Test {
protected:
    void SetUp() override { Restart_OLI_Writer(); }
    List_Capture list;
};

const std::string Default_Header = "\n#SHOWPARA\n0x0\n4\n-1\n";

TEST_F(ParagraphWriter, FirstTextOpensAParagraph)
{
    EXPECT_EQ(Printf_OLI(list.file, "abc\n"), 0);
    EXPECT_EQ(list.Bytes(), Default_Header + " abc\n");
}

TEST_F(ParagraphWriter, TextWithoutLineFeedContinuesTheLine)
{
    Printf_OLI(list.file, "a");
    Printf_OLI(list.file, "b\n");
    EXPECT_EQ(list.Bytes(), Default_Header + " ab\n");
}

TEST_F(ParagraphWriter, LoneLineFeedGivesALineOfOneBlank)
{
    Printf_OLI(list.file, "\n");
    Printf_OLI(list.file, "x\n\ny\n");
    EXPECT_EQ(list.Bytes(), Default_Header + " \n x\n \n y\n");
}

TEST_F(ParagraphWriter, EmptyTextWritesOnlyTheHeader)
{
    EXPECT_EQ(Printf_OLI(list.file, "%s", ""), 0);
    EXPECT_EQ(list.Bytes(), Default_Header);
}

TEST_F(ParagraphWriter, SpaceWhileOpenGoesIntoTheChainedTrailer)
{
    Printf_OLI(list.file, "a\n");
    Add_OLI_Para_Space(0.3);
    Printf_OLI(list.file, "b\n");
    EXPECT_EQ(list.Bytes(), Default_Header + " a\n#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n b\n");
}

TEST_F(ParagraphWriter, SpaceWithNoParagraphOpenGoesIntoTheHeader)
{
    Add_OLI_Para_Space(0.3);
    Add_OLI_Para_Space(0.3);
    Printf_OLI(list.file, "a\n");
    EXPECT_EQ(list.Bytes(), "\n#SHOWPARA\n0x10\n4\n2 0.6\n-1\n a\n");
}

TEST_F(ParagraphWriter, SpaceBeforeEndGoesIntoTheClosingTrailer)
{
    Printf_OLI(list.file, "a");
    Add_OLI_Para_Space(0.3);
    EXPECT_EQ(End_OLI_Paragraph(list.file), 0);
    EXPECT_EQ(list.Bytes(), Default_Header + " a\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
}

TEST_F(ParagraphWriter, SpaceWithNoParagraphOpenIsDroppedByEnd)
{
    Add_OLI_Para_Space(0.3);
    EXPECT_EQ(End_OLI_Paragraph(list.file), -1);
    Printf_OLI(list.file, "a\n");
    EXPECT_EQ(list.Bytes(), Default_Header + " a\n");
}

TEST_F(ParagraphWriter, IndentAndBackKeepsTheParagraph)
{
    Printf_OLI(list.file, "a\n");
    Set_OLI_Para_Indent(0.3);
    Set_OLI_Para_Indent(0.0);
    Printf_OLI(list.file, "b\n");
    EXPECT_EQ(list.Bytes(), Default_Header + " a\n b\n");
}

TEST_F(ParagraphWriter, IndentStartsANewParagraphWithIndentLine)
{
    Printf_OLI(list.file, "a\n");
    Set_OLI_Para_Indent(Get_OLI_Para_Indent() + 1.3);
    Printf_OLI(list.file, "b\n");
    EXPECT_EQ(list.Bytes(), Default_Header + " a\n#END_OF_TEXT\n0x4\n0x20\n4\n2 1.3 2 0\n-1\n b\n");
}

// A plain caption reserves room for itself and the lines it opens before it is written; an
// indent waiting for the caption opens its paragraph first, so that the reserve stands between
// that paragraph's header and the caption, not at the end of the paragraph above. Inside a line
// nothing is written.
TEST_F(ParagraphWriter, CaptionReservesItsLinesAfterAWaitingFormat)
{
    Printf_OLI(list.file, "a\n");
    Set_OLI_Para_Indent(Get_OLI_Para_Indent() + 1.3);
    EXPECT_EQ(Keep_OLI_Caption_With_Next(list.file, 2), 0);
    Printf_OLI(list.file, "Reihe 2\n");
    EXPECT_EQ(list.Bytes(), Default_Header + " a\n#END_OF_TEXT\n0x4\n0x20\n4\n2 1.3 2 0\n-1\n"
                                             "#LAYOUT reserveSpaceCM 1.2\n Reihe 2\n");
    Printf_OLI(list.file, "x");
    EXPECT_EQ(Keep_OLI_Caption_With_Next(list.file, 1), 0);
    Printf_OLI(list.file, "y\n");
    EXPECT_EQ(list.Bytes().substr(list.Bytes().size() - 4), " xy\n");
}

TEST_F(ParagraphWriter, SameStyleKeepsTheParagraphResetAlwaysBreaks)
{
    Printf_OLI(list.file, "a\n");
    Set_OLI_Para_Style(4);
    Printf_OLI(list.file, "b\n");
    Reset_OLI_Para_Format();
    Printf_OLI(list.file, "c\n");
    EXPECT_EQ(list.Bytes(), Default_Header + " a\n b\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n c\n");
}

TEST_F(ParagraphWriter, NewParagraphInsideALineEndsTheLineFirst)
{
    Printf_OLI(list.file, "a");
    Set_OLI_Para_Style(7);
    Printf_OLI(list.file, "b\n");
    EXPECT_EQ(list.Bytes(), Default_Header + " a\n#END_OF_TEXT\n0x4\n0x0\n7\n-1\n b\n");
}

TEST_F(ParagraphWriter, ClearedTabsGiveABlockOfZeroStops)
{
    const double positions[] = {6.0, 15.0};
    Set_OLI_Para_Tabs(2, nullptr, positions, 2);
    Printf_OLI(list.file, "a\xCEtb\n");
    EXPECT_EQ(Clear_OLI_Para_Tabs(), 2);
    Printf_OLI(list.file, "c\n");
    EXPECT_EQ(list.Bytes(), "\n#SHOWPARA\n0x40\n4\n0x0 2\n2 6\n2 15\n-1\n a\xCEtb\n"
                            "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n c\n");
    EXPECT_EQ(Clear_OLI_Para_Tabs(), 0);
}

TEST_F(ParagraphWriter, TabKindsAreWrittenByTheirLowBits)
{
    const double positions[] = {1.0, 2.0, 3.0, 4.0};
    const int kinds[] = {2, 17, 50, 4};
    EXPECT_EQ(Set_OLI_Para_Tabs(2, kinds, positions, 4), 4);
    Printf_OLI(list.file, "t\n");
    EXPECT_EQ(list.Bytes(), "\n#SHOWPARA\n0x40\n4\n0x0 4\n2 1\n1 2\n2 3\n4 4\n-1\n t\n");
}

TEST_F(ParagraphWriter, AtMostOneHundredTabStops)
{
    double positions[150];
    for (int i = 0; i < 150; ++i) positions[i] = i + 1;
    EXPECT_EQ(Set_OLI_Para_Tabs(2, nullptr, positions, 150), 100);
    Printf_OLI(list.file, "t\n");
    const std::string bytes = list.Bytes();
    EXPECT_NE(bytes.find("0x0 100\n2 1\n"), std::string::npos);
    EXPECT_NE(bytes.find("\n2 100\n-1\n t\n"), std::string::npos);
    EXPECT_EQ(bytes.find("\n2 101\n"), std::string::npos);
}

TEST_F(ParagraphWriter, SingleSpecialTab)
{
    EXPECT_EQ(Set_OLI_Para_Single_Tab(2, 3.0), 2);
    Printf_OLI(list.file, "t\n");
    EXPECT_EQ(list.Bytes(), "\n#SHOWPARA\n0x40\n4\n0x2\n2 3\n-1\n t\n");
    EXPECT_EQ(Set_OLI_Para_Single_Tab(2, 0.0), -1);  // as a clear: the former count
    EXPECT_EQ(Set_OLI_Para_Single_Tab(2, NAN), 0);
}

TEST_F(ParagraphWriter, OptionalHeaderLinesInGrammarOrder)
{
    Set_OLI_Para_Second_Indent(0.5);
    Set_OLI_Para_Line_Spacing(1.5);
    Set_OLI_Para_Second_Space(0.2);
    Set_OLI_Para_Flag_Bits(0x80 | 0x1);
    Printf_OLI(list.file, "t\n");
    EXPECT_EQ(list.Bytes(), "\n#SHOWPARA\n0xca0\n4\n2 0 2 0.5\n1.5\n2 0.2\n-1\n t\n");
    EXPECT_DOUBLE_EQ(Get_OLI_Para_Second_Indent(), 0.5);
    EXPECT_DOUBLE_EQ(Get_OLI_Para_Line_Spacing(), 1.5);
    EXPECT_DOUBLE_EQ(Get_OLI_Para_Second_Space(), 0.2);
}

TEST_F(ParagraphWriter, KeepFlagWhenBothFormatsHaveIt)
{
    Set_OLI_Para_Flag_Bits(0x80);
    Printf_OLI(list.file, "a\n");
    Set_OLI_Para_Flag_Bits(0x80 | 0x8);
    Printf_OLI(list.file, "b\n");
    EXPECT_EQ(list.Bytes(), "\n#SHOWPARA\n0x80\n4\n-1\n a\n#END_OF_TEXT\n0x104\n0x88\n4\n-1\n b\n");
}

TEST_F(ParagraphWriter, OpenParagraphMarkGoesIntoItsTrailer)
{
    Printf_OLI(list.file, "a\n");
    Set_OLI_Open_Para_Flag();
    EXPECT_EQ(End_OLI_Paragraph(list.file), 0);
    EXPECT_EQ(list.Bytes(), Default_Header + " a\n#END_OF_TEXT\n0x2000\n-1\n");
}

int Hook_Lines(FILE* file, void* data)
{
    return std::fprintf(file, "hook %s\n", static_cast<const char*>(data)) > 0;
}

int Failing_Hook(FILE*, void*) { return 0; }

TEST_F(ParagraphWriter, HeaderHooksWriteAfterTheFlagsLine)
{
    OLI_Para_Format_Record format = OLI_Para_Default_Format;
    char data[] = "X";
    format.first_hook = Hook_Lines;
    format.second_hook = Hook_Lines;
    format.hook_data = data;
    EXPECT_EQ(Write_OLI_Para_Header(list.file, &format, 1), 0);
    EXPECT_EQ(list.Bytes(), "\n#SHOWPARA\n0x3\nhook X\nhook X\n4\n");
    format.second_hook = Failing_Hook;
    EXPECT_EQ(Write_OLI_Para_Header(list.file, &format, 0), -1);
    EXPECT_EQ(Write_OLI_Para_Header(nullptr, &format, 0), -1);
}

TEST_F(ParagraphWriter, HeaderWithoutRecordIsTheDefault)
{
    EXPECT_EQ(Write_OLI_Para_Header(list.file, nullptr, 0), 0);
    EXPECT_EQ(list.Bytes(), "0x0\n4\n");
}

TEST_F(ParagraphWriter, NaNCountsAsNoSpace)
{
    Add_OLI_Para_Space(NAN);
    Printf_OLI(list.file, "a\n");
    EXPECT_EQ(list.Bytes(), Default_Header + " a\n");
}

TEST_F(ParagraphWriter, AbsentFile)
{
    EXPECT_EQ(Printf_OLI(nullptr, "a\n"), -1);
    Printf_OLI(list.file, "a");
    Set_OLI_Para_Style(7);
    EXPECT_EQ(End_OLI_Paragraph(nullptr), -1);  // resets the format, the paragraph stays open
    EXPECT_EQ(Get_OLI_Para_Style(), 4);
    Printf_OLI(list.file, "b\n");
    EXPECT_EQ(list.Bytes(), Default_Header + " a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n");
}

TEST_F(ParagraphWriter, WriteErrorIsReported)
{
    FILE* read_only = std::fopen("/dev/null", "r");
    ASSERT_NE(read_only, nullptr);
    EXPECT_EQ(Printf_OLI(read_only, "a\n"), -1);
    std::fclose(read_only);
}

// Mended: a text of 1000 characters or more was dropped; it is written whole.
TEST_F(ParagraphWriter, LongTextIsWrittenWhole)
{
    const std::string text(2500, 'z');
    EXPECT_EQ(Printf_OLI(list.file, "%s\n", text.c_str()), 0);
    EXPECT_EQ(list.Bytes(), Default_Header + " " + text + "\n");
}

TEST_F(ParagraphWriter, EscapesPassAndUmlautsBecomeCP850)
{
    Printf_OLI(list.file, "Schraubenkräfte F\xCE\\t,Ed\xCEr \xF3 F\xCE\\t,Rd\xCEr = %.1f kN\n", 127.0);
    EXPECT_EQ(list.Bytes(), Default_Header + " Schraubenkr\x84" "fte F\xCE\\t,Ed\xCEr \xF3 F\xCE\\t,Rd\xCEr = 127.0 kN\n");
}

TEST(RelationSigns, EqualInSinglePrecisionGivesTheGlyph)
{
    EXPECT_STREQ(Get_Relation_Sign_LE(1.0f, 1.0f), "\xF3");
    EXPECT_STREQ(Get_Relation_Sign_LE(0.5f, 1.0f), "<");
    EXPECT_STREQ(Get_Relation_Sign_LE(2.0f, 1.0f), ">");
    EXPECT_STREQ(Get_Relation_Sign_LE(NAN, 1.0f), ">");
    EXPECT_STREQ(Get_Relation_Sign_LE(static_cast<float>(1.0 + 1e-10), static_cast<float>(1.0)), "\xF3");
    EXPECT_STREQ(Get_Relation_Sign_GE(1.0f, 1.0f), "\xF2");
    EXPECT_STREQ(Get_Relation_Sign_GE(2.0f, 1.0f), ">");
    EXPECT_STREQ(Get_Relation_Sign_GE(0.5f, 1.0f), "<");
    EXPECT_STREQ(Get_Relation_Sign_GE(NAN, 1.0f), "<");
}

// The sign between two figures as the list prints them: 12.34 mm and 12.336 mm print alike with
// two decimals (the glyph), apart with three; 0.7484 prints 0.748 like its limit; a figure with one
// decimal against one with two: 40.0 and 40.04 are not alike (40.00 < 40.04).
TEST(RelationSigns, PrintedFiguresGiveTheSign)
{
    EXPECT_STREQ(Get_Printed_Sign_LE(12.34, 2, 12.336, 2), "\xF3");
    EXPECT_STREQ(Get_Printed_Sign_LE(12.34, 3, 12.336, 3), ">");
    EXPECT_STREQ(Get_Printed_Sign_LE(0.7484, 3, 0.748, 3), "\xF3");
    EXPECT_STREQ(Get_Printed_Sign_LE(40.0, 1, 40.04, 2), "<");
    EXPECT_STREQ(Get_Printed_Sign_LE(40.04, 1, 40.0, 2), "\xF3");
    EXPECT_STREQ(Get_Printed_Sign_GE(40.04, 1, 40.0, 2), "\xF2");
    EXPECT_STREQ(Get_Printed_Sign_GE(40.06, 1, 40.0, 2), ">");
    EXPECT_STREQ(Get_Printed_Sign_GE(39.94, 1, 40.0, 2), "<");
}

// A check that finds a beyond b parts the figures on that side; a check that holds keeps its figures. By hand:
// a throat of 2.96 mm against a_min = 3 mm (one decimal against none) prints 3.0 like 3: failed,
// 2.96 < 3.0 at one more decimal each; l_eff = 30.004 mm against 6a = 30.0 mm (one decimal each)
// prints alike and needs three decimals, 30.004 > 30.000; 12.34 against 12.336 (two each) at three,
// 12.340 > 12.336; a check that holds at 2.96 against 3 (another rule decided) keeps "3.0 >= 3";
// a failed check whose figures already part keeps its decimals (40.5 > 40.0). Figures of one and
// two decimals: 2.64 >= 2.63 holds but "2.6" stands below 2.63, 2.58 <= 2.59 holds but "2.6" stands
// above 2.59; both print with two decimals (2.64 > 2.63, 2.58 < 2.59), and so do 2.64 > 2.63 and
// 2.63 < 2.64 where the check fails, which need no third decimal. A check that holds by its
// tolerance though its values lie beyond (a c/t less than 0.1 % above its limit, which the 1.001
// rule holds) brings its figures together, each the same number of decimals fewer: 14.008 against
// 14.00 (1.00057) prints 14.01 > 14.00, at one decimal 14.0 and 14.0; 72.07 against 72.00 (1.00097)
// prints 72.07 > 72.00 and 72.1 > 72.0, at none 72 and 72; a minimum held at 13.992 against 14.00
// prints 13.99 < 14.00, at one decimal 14.0 and 14.0. Figures that cannot lose a decimal keep theirs
// (15.6 against 15.4 with none: 16 > 15), and so do figures that already stand together (14.004).
TEST(RelationSigns, FailedCheckPartsItsFiguresOnTheFailingSide)
{
    const struct {
        bool le;
        double a;
        int a_decimals;
        double b;
        int b_decimals;
        bool beyond;
        int a_out, b_out;
        const char* sign;
    } cases[] = {
        {false, 2.96, 1, 3.0, 0, true, 2, 1, "<"},
        {false, 2.96, 1, 3.0, 0, false, 1, 0, "\xF2"},
        {true, 30.004, 1, 30.0, 1, true, 3, 3, ">"},
        {true, 12.34, 2, 12.336, 2, true, 3, 3, ">"},
        {true, 40.5, 1, 40.0, 1, true, 1, 1, ">"},
        {true, 40.0004, 1, 40.0, 1, false, 1, 1, "\xF3"},
        {false, 2.64, 1, 2.63, 2, false, 2, 2, ">"},
        {true, 2.58, 1, 2.59, 2, false, 2, 2, "<"},
        {true, 2.64, 1, 2.63, 2, true, 2, 2, ">"},
        {false, 2.63, 2, 2.64, 1, true, 2, 2, "<"},
        {true, 14.008, 2, 14.0, 2, false, 1, 1, "\xF3"},
        {true, 72.07, 2, 72.0, 2, false, 0, 0, "\xF3"},
        {false, 13.992, 2, 14.0, 2, false, 1, 1, "\xF2"},
        {true, 15.6, 0, 15.4, 0, false, 0, 0, ">"},
        {true, 14.004, 2, 14.0, 2, false, 2, 2, "\xF3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        const Printed_Check p = c.le ? Get_Printed_Check_LE(c.a, c.a_decimals, c.b, c.b_decimals, c.beyond)
                                     : Get_Printed_Check_GE(c.a, c.a_decimals, c.b, c.b_decimals, c.beyond);
        EXPECT_EQ(p.a_decimals, c.a_out);
        EXPECT_EQ(p.b_decimals, c.b_out);
        EXPECT_STREQ(p.sign, c.sign);
    }
}

TEST(StaticString, AtMost99Characters)
{
    EXPECT_STREQ(Format_Static_String("%d mm", 12), "12 mm");
    const std::string ninety_nine(99, 'a');
    EXPECT_EQ(std::string(Format_Static_String("%s", ninety_nine.c_str())), ninety_nine);
    const std::string hundred(100, 'a');
    EXPECT_STREQ(Format_Static_String("%s", hundred.c_str()), "");
}

TEST(StripEscapes, RemovesEscapesAndBraceGroups)
{
    char text[] = "t\xCE\\p\xCEr \xCE{C 1 230 0 0}rot\xCE{C 768} \xCEHok";
    Strip_OLI_Escapes(text, 1, 0);
    EXPECT_STREQ(text, "tp rot ok");
}

TEST(StripEscapes, BraceGroupEndsAtALineFeed)
{
    char text[] = "a\xCE{C 1\nb";
    Strip_OLI_Escapes(text, 1, 0);
    EXPECT_STREQ(text, "a\nb");
}

TEST(StripEscapes, MapsCP850ToWindows1252)
{
    // cp850 ä ü ß « ° box-drawing corner, horizontal and vertical line, dotless i, no-break space,
    // and the control bytes whose glyphs are currency sign, pilcrow and section sign.
    char text[] = "\x84\x81\xE1\xAE\xF8\xDA\xC4\xB3\xD5\xFF\x0F\x14\x15" "A";
    Strip_OLI_Escapes(text, 0, 1);
    EXPECT_STREQ(text, "\xE4\xFC\xDF\xAB\xB0+-\xA6i \xA4\xB6\xA7" "A");
}

} // namespace
