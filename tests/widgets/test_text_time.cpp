// Text and time services: keyword lines, «...» texts, static text buffers, code pages, pixel
// widths, deadlines, the hit test, the busy-animation state and the memory-shortage exit.
#include "widgets/busy.h"
#include "base/text_time.h"
#include "base/basic_tools.h"
#include "gui/zeb.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <string>

// Checks small text and time helpers by what they return and by what they leave behind. For the
// file readers the leftover is the file position: after a scan, the next character or line read
// shows how much was consumed, and the test then closes the file itself. The font, the deadline,
// the hit tolerance and Busy_Animation live outside the tests, so a test sets the state it needs
// before it reads it.
TEST(KeywordLine, FindsTheLineAndItsNumber)
{
    FILE *file = File_With("#EC3\nRESULTS 5\nweiter\n");
    int number = -1;
    // The search stops right behind the matching line, so the next read delivers the line after
    // it.
    EXPECT_EQ(Find_Keyword_Line("RESULTS", file, &number), 1);
    EXPECT_EQ(number, 5);
    char rest[32];
    EXPECT_STREQ(Read_Text_Line(rest, sizeof rest, file), "weiter");
    std::fclose(file);
}

TEST(KeywordLine, LongerWordMatchesAndLeavesTheNumber)
{
    FILE *file = File_With("RESULTSX\n");
    int number = 77;
    EXPECT_EQ(Find_Keyword_Line("RESULTS", file, &number), 1);
    // Nothing after the keyword reads as a number here, so the caller's 77 survives; a caller has
    // to preset number to recognise this case.
    EXPECT_EQ(number, 77);
    EXPECT_EQ(Find_Keyword_Line("FEHLT", file, &number), 0);
    EXPECT_EQ(std::fgetc(file), EOF);
    EXPECT_EQ(Find_Keyword_Line("RESULTS", file, nullptr), 1);  // rewinds first
    std::fclose(file);
}

TEST(KeywordLine, LongLinesAreReadInPieces)
{
    std::string line(600, 'a');
    // Seven characters replace seven, so the line stays 600 long and the keyword covers indexes
    // 510 to 516, with no line break before it.
    line.replace(510, 7, "RESULTS");
    FILE *file = File_With(line + "\n");
    int number = 0;
    EXPECT_EQ(Find_Keyword_Line("RESULTS", file, &number), 1);
    std::fclose(file);
}

TEST(QuotedText, ReadsBetweenTheCp850Marks)
{
    // The literal is split because A, b and c are hex digits and would otherwise be read as part
    // of the \xAE escape.
    FILE *file = File_With("  \xAE" "Abc\xAF\n");
    char buffer[QUOTED_TEXT_MAX + 1];
    EXPECT_EQ(Scan_Quoted_Text(file, buffer), 3);
    EXPECT_STREQ(buffer, "Abc");
    EXPECT_EQ(std::fgetc(file), '\n');
    std::fclose(file);
}

TEST(QuotedText, MissingMarkConsumesOneCharacter)
{
    FILE *file = File_With("Abc");
    char buffer[QUOTED_TEXT_MAX + 1];
    EXPECT_EQ(Scan_Quoted_Text(file, buffer), -1);
    // The character tested for the opening mark is not put back: 'A' is gone after the -1.
    EXPECT_EQ(std::fgetc(file), 'b');
    std::fclose(file);
}

TEST(QuotedText, LongTextIsCutAfter255)
{
    std::string text(300, 'q');
    // Index 255 is the 256th character, the first one that no longer fits. Finding 'R' still in
    // the file proves that the cut text's remainder is left unread.
    text[255] = 'R';
    FILE *file = File_With("\xAE" + text + "\xAF");
    char buffer[QUOTED_TEXT_MAX + 1];
    EXPECT_EQ(Scan_Quoted_Text(file, buffer), 255);
    EXPECT_EQ(std::string(buffer), std::string(255, 'q'));
    EXPECT_EQ(std::fgetc(file), 'R');
    std::fclose(file);
}

// 255 characters and the closing mark: the mark is taken, the next text reads as it stands.
TEST(QuotedText, TextOfTheLongestLengthTakesItsClosingMark)
{
    FILE *file = File_With("\xAE" + std::string(255, 'q') + "\xAF\xAE" "next\xAF");
    char buffer[QUOTED_TEXT_MAX + 1];
    EXPECT_EQ(Scan_Quoted_Text(file, buffer), 255);
    // Had the first call left the closing mark in the file, this one would meet it instead of an
    // opening mark and return -1.
    EXPECT_EQ(Scan_Quoted_Text(file, buffer), 4);
    EXPECT_STREQ(buffer, "next");
    std::fclose(file);
}

TEST(QuotedText, UnclosedTextEndsAtTheEndOfTheFile)
{
    FILE *file = File_With("\xAE" "offen");
    char buffer[QUOTED_TEXT_MAX + 1];
    // The end of the file closes the text just as a mark does, so the return value does not tell a
    // caller that the mark was absent.
    EXPECT_EQ(Scan_Quoted_Text(file, buffer), 5);
    EXPECT_STREQ(buffer, "offen");
    std::fclose(file);
}

TEST(QuotedText, MissingFileOrBufferFindsNoText)
{
    char buffer[QUOTED_TEXT_MAX + 1];
    EXPECT_EQ(Scan_Quoted_Text(nullptr, buffer), -1);
    FILE *file = File_With("\xAE" "Abc\xAF");
    EXPECT_EQ(Scan_Quoted_Text(file, nullptr), -1);
    // fgetc returns the byte as an unsigned value, hence the comparison with 0xAE and not with a
    // char, which may be negative.
    EXPECT_EQ(std::fgetc(file), 0xAE);  // nothing was consumed
    std::fclose(file);
    EXPECT_EQ(Skip_File_Blanks(nullptr), EOF);
}

TEST(TextFile, LineReaderAndBlankSkipper)
{
    FILE *file = File_With("erste\n \t\n x");
    char buffer[16];
    // The three rejected calls must not consume anything: the fourth still gets the first line.
    EXPECT_EQ(Read_Text_Line(nullptr, 16, file), nullptr);
    EXPECT_EQ(Read_Text_Line(buffer, 0, file), nullptr);
    EXPECT_EQ(Read_Text_Line(buffer, 16, nullptr), nullptr);
    EXPECT_STREQ(Read_Text_Line(buffer, 16, file), "erste");
    // Line ends count as blanks too, so the skipper crosses the blank line. It consumes the 'x' it
    // returns, which is why the next call meets the end.
    EXPECT_EQ(Skip_File_Blanks(file), 'x');
    EXPECT_EQ(Skip_File_Blanks(file), EOF);
    EXPECT_EQ(Read_Text_Line(buffer, 16, file), nullptr);
    std::fclose(file);
}

TEST(StaticText, PadAndTrim)
{
    EXPECT_STREQ(Pad_Text_Static("IPE", 6), "IPE   ");
    EXPECT_STREQ(Pad_Text_Static("HEA 200", 3), "HEA");
    // The requested 900 is capped at 511 characters.
    EXPECT_EQ(std::string(Pad_Text_Static("x", 900)).size(), 511u);
    EXPECT_STREQ(Trim_Text_Static("  a b  "), "a b");
    EXPECT_EQ(std::string(Trim_Text_Static(std::string(800, 'w').c_str())).size(), 511u);
    EXPECT_EQ(Get_Trimmed_Text_Length("M20   "), 3);
}

TEST(StaticText, BlanksAndQuestionMarks)
{
    char text[] = "HEB 300 S";
    // The result is the length of the whole text, 9, not the two blanks replaced.
    EXPECT_EQ(Blanks_To_Question_Marks(text), 9);
    EXPECT_STREQ(text, "HEB?300?S");
    EXPECT_EQ(Question_Marks_To_Blanks(text), 9);
    EXPECT_STREQ(text, "HEB 300 S");
}

TEST(StaticText, CodePages)
{
    EXPECT_STREQ(Cp850_To_Html_Static("Ma\xE1"), "Ma&szlig;");
    EXPECT_STREQ(Cp850_To_Html_Static("\x81\x84\x8E\x94\x99\x9A"),
                 "&uuml;&auml;&Auml;&ouml;&Ouml;&Uuml;");
    // The break after \xDF keeps the following 'e', a hex digit, out of the escape.
    EXPECT_STREQ(Ansi_To_Cp850_Static("Gr\xF6\xDF" "e \xC4"), "Gr\x94\xE1" "e \x8E");
    EXPECT_STREQ(Cp850_To_Ansi_Static("Gr\x94\xE1" "e \x8E"), "Gr\xF6\xDF" "e \xC4");
    std::string many(300, '\xE1');
    // Each character grows to the seven of "&szlig;", so 300 would need 2100; the output has to
    // stop within 511.
    EXPECT_LE(std::string(Cp850_To_Html_Static(many.c_str())).size(), 511u);
}

// DejaVu Sans: I 604, P 1235, E 1294 units of 2048; 12 px normal, 10 px small.
TEST(PixelWidth, MeasuredInTheCurrentOrAGivenFont)
{
    Init_RFont();
    EXPECT_EQ(Get_Text_Pixel_Width(nullptr), 0);
    // The three letters sum to 3133 units, and 3133 * 12 / 2048 = 18.36 gives 18. Rounding letter
    // by letter would give 4 + 7 + 8 = 19.
    EXPECT_EQ(Get_Text_Pixel_Width("IPE"), 18);
    EXPECT_EQ(Get_Text_Pixel_Width_In_Font("IPE", ZEB_FONT_SMALL), 15);
    // Measuring in another font must leave the current one selected.
    EXPECT_EQ(Get_RFont(), ZEB_FONT_NORMAL);
    // Zero counts as positive; there is no third result.
    EXPECT_EQ(Sign_Of(0.0), 1);
    EXPECT_EQ(Sign_Of(-0.1), -1);
}

TEST(Deadline, PassedOrNot)
{
    Set_Deadline_Seconds(-1.0);
    EXPECT_EQ(Is_Deadline_Passed(), 1);
    Set_Deadline_Seconds(1000.0);
    EXPECT_EQ(Is_Deadline_Passed(), 0);
}

struct Hit_Case {
    int x1, y1, x2, y2, px, py, hit;
};

TEST(HitTest, PointNearSegment)
{
    Set_Hit_Tolerance(3);
    EXPECT_EQ(Get_Hit_Tolerance(), 3);
    // The tolerance of 3 is inclusive, beside the segment and beyond its end: 3 px off hits, 4 px
    // misses. On the diagonal the perpendicular distance counts: (50, 52) is 2 / √2 = 1.4 px away,
    // (50, 56) is 6 / √2 = 4.2 px.
    const Hit_Case cases[] = {
        {10, 10, 10, 10, 10, 10, 0},  // no length: never hit
        {0, 0, 100, 0, 50, 3, 1},     {0, 0, 100, 0, 50, 4, 0},
        {0, 0, 100, 0, 104, 0, 0},    {0, 0, 100, 0, 103, 0, 1},
        {0, 0, 100, 100, 50, 52, 1},  {0, 0, 100, 100, 50, 56, 0},
    };
    for (const Hit_Case &c : cases)
        EXPECT_EQ(Is_Point_Near_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.hit)
            << c.px << "," << c.py;
}

TEST(BusyAnimation, NegativePositionCentresOnTheScreen)
{
    Init_RFont();
    // A negative x centres both axes; the y of 100 is dropped.
    Start_Busy_Animation(-1, 100);
    EXPECT_EQ(Busy_Animation.x, NPIXEL_X / 2 - 41);
    EXPECT_EQ(Busy_Animation.y, NPIXEL_Y / 2 - 41);
    EXPECT_EQ(Busy_Animation.running, 1);
    Stop_Busy_Animation();
    EXPECT_EQ(Busy_Animation.running, 0);
    Start_Busy_Animation(20, 30);
    EXPECT_EQ(Busy_Animation.x, 20);
    EXPECT_EQ(Busy_Animation.y, 30);
    Stop_Busy_Animation();
}

TEST(MemoryShortageDeathTest, ShowsThreeLinesAndEndsWithTheShortageCode)
{
    // The call ends its process, so googletest runs it in a child and matches the text against the
    // child's stderr.
    EXPECT_EXIT(Exit_On_Memory_Shortage(), testing::ExitedWithCode(MEMORY_SHORTAGE_EXIT_CODE),
                "Die Aktion erfordert eine Speicherkapazität, die\n"
                "  vom Rechner zur Zeit nicht zur Verfügung gestellt\n"
                "  wird. Die Sitzung muß leider abgebrochen werden.");
}
