// The stdio table handed to the desktop library, and the quoted-string, marker and line readers.
#include "base/quoted.h"
#include "base/stdio_table.h"
#include "gui/zeb.h"
#include "support/oli_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(StdioTable, HoldsEighteenRunTimeFunctionsInOrder)
{
    EXPECT_EQ(ZEB_Stdio_Table.count, 18);
    // The members have different function types, so each is cast to an untyped pointer and one
    // loop can check them all for null.
    const void* entries[] = {
        reinterpret_cast<const void*>(ZEB_Stdio_Table.fopen),   reinterpret_cast<const void*>(ZEB_Stdio_Table.fclose),
        reinterpret_cast<const void*>(ZEB_Stdio_Table.fread),   reinterpret_cast<const void*>(ZEB_Stdio_Table.fwrite),
        reinterpret_cast<const void*>(ZEB_Stdio_Table.ferror),  reinterpret_cast<const void*>(ZEB_Stdio_Table.fscanf),
        reinterpret_cast<const void*>(ZEB_Stdio_Table.fprintf), reinterpret_cast<const void*>(ZEB_Stdio_Table.fseek),
        reinterpret_cast<const void*>(ZEB_Stdio_Table.ftell),   reinterpret_cast<const void*>(ZEB_Stdio_Table.fsetpos),
        reinterpret_cast<const void*>(ZEB_Stdio_Table.fgetpos), reinterpret_cast<const void*>(ZEB_Stdio_Table.fgets),
        reinterpret_cast<const void*>(ZEB_Stdio_Table.fgetc),   reinterpret_cast<const void*>(ZEB_Stdio_Table.fputs),
        reinterpret_cast<const void*>(ZEB_Stdio_Table.fputc),   reinterpret_cast<const void*>(ZEB_Stdio_Table.ungetc),
        reinterpret_cast<const void*>(ZEB_Stdio_Table.sscanf),  reinterpret_cast<const void*>(ZEB_Stdio_Table.sprintf),
    };
    for (const void* entry : entries) EXPECT_NE(entry, nullptr);
    // This entry is the run-time function itself, compared by address, whereas the fprintf entry
    // converts its text on the way out, as the tests below show.
    EXPECT_EQ(ZEB_Stdio_Table.fgetc, &std::fgetc);
}

TEST(StdioTable, HandOverPublishesTheTable)
{
    Init_ZEB_Stdio();
    // The untyped pointer and the typed getter must both give the address of the one table, not of
    // a copy.
    EXPECT_EQ(ZEB_STDIO_FCT, static_cast<void*>(&ZEB_Stdio_Table));
    EXPECT_EQ(Get_ZEB_Stdio(), &ZEB_Stdio_Table);
    EXPECT_EQ(Get_MouseWheel_Activity(), 1);
}

TEST(StdioTable, FprintfWritesUTF8AsCP850)
{
    List_Capture list;
    // The raw bytes CE and F3 are not followed by UTF-8 continuation bytes, so they do not form
    // characters and must reach the file unchanged, while ü and ä become the single bytes 81 and
    // 84.
    const int n = ZEB_Stdio_Table.fprintf(list.file, "Stahlgüte %s \xCE\\y\xCEr \xF3 %d\n", "Träger", 235);
    const std::string expected = "Stahlg\x81te Tr\x84ger \xCE\\y\xCEr \xF3 235\n";
    EXPECT_EQ(list.Bytes(), expected);
    // The result counts the bytes written after conversion: 29 here, though the formatted UTF-8
    // text has 31.
    EXPECT_EQ(n, static_cast<int>(expected.size()));
}

TEST(StdioTable, FprintfWritesALongTextWhole)
{
    List_Capture list;
    const std::string text(5000, 'x');
    EXPECT_EQ(ZEB_Stdio_Table.fprintf(list.file, "%s", text.c_str()), 5000);
    EXPECT_EQ(list.Bytes(), text);
}

// The texts without conversions, the ASCII ones and those beyond the stack's room take their own
// ways to the file: each writes what the formatted UTF-8 text is in cp850.
TEST(StdioTable, FprintfWritesEveryKindOfTextAsCP850)
{
    // Each ä takes two bytes in UTF-8, so the string is 1200 bytes long before conversion and 600
    // after it; with the exclamation mark the call must return 601.
    std::string umlauts;
    for (int i = 0; i < 600; ++i) umlauts += "ä";
    const struct {
        const char* format;
        const char* argument;
        std::string expected;
    } cases[] = {
        {"Tr\xC3\xA4ger \xCE\\y\n", nullptr, "Tr\x84ger \xCE\\y\n"},   // no conversion, UTF-8 in it
        {"  ---   ", nullptr, "  ---   "},                                     // no conversion, ASCII
        {"", nullptr, ""},
        {"100 %%", nullptr, "100 %"},                                          // a percent sign only
        {"%s", "Stütze", "St\x81tze"},
        {" %s  |", "Träger", " Tr\x84ger  |"},                               // text around one string
        {"%s", "", ""},
        {"%s!", umlauts.c_str(), std::string(600, '\x84') + "!"},             // beyond 512 bytes
    };
    {
        // This case stands outside the table because a null argument there means a call without
        // any argument.
        List_Capture list;   // no string: what printf writes for it
        EXPECT_EQ(ZEB_Stdio_Table.fprintf(list.file, "<%s>", static_cast<const char*>(nullptr)), 8);
        EXPECT_EQ(list.Bytes(), "<(null)>");
    }
    for (const auto& c : cases) {
        List_Capture list;
        // A null argument selects the call with the format alone. The format is still interpreted
        // then: "100 %%" must come out as "100 %" and count 5 bytes.
        const int n = c.argument ? ZEB_Stdio_Table.fprintf(list.file, c.format, c.argument)
                                 : ZEB_Stdio_Table.fprintf(list.file, c.format);
        EXPECT_EQ(list.Bytes(), c.expected) << c.format;
        EXPECT_EQ(n, static_cast<int>(c.expected.size())) << c.format;
    }
}

TEST(StdioTable, FprintfReportsAWriteError)
{
    // A stream opened for reading refuses every write, so the error comes from the stream and not
    // from the formatting.
    FILE* read_only = std::fopen("/dev/null", "r");
    ASSERT_NE(read_only, nullptr);
    EXPECT_LT(ZEB_Stdio_Table.fprintf(read_only, "abc"), 0);
    std::fclose(read_only);
    EXPECT_LT(ZEB_Stdio_Table.fprintf(nullptr, "abc"), 0);
}

// Mended: a text that could not be formatted was reported as written (0 bytes, no error).
TEST(StdioTable, FormatFailureIsAWriteError)
{
    List_Capture list;
    // A wide character outside ASCII cannot be converted in the C locale: vsnprintf fails.
    EXPECT_LT(ZEB_Stdio_Table.fprintf(list.file, "%ls", L"\u00e4"), 0);
    EXPECT_EQ(list.Bytes(), "");
    // An empty text is a success of 0 bytes, so callers must take only a negative result as a
    // failure.
    EXPECT_EQ(ZEB_Stdio_Table.fprintf(list.file, "%s", ""), 0);
}

TEST(QuotedString, ReadsFramedTextAndLeavesTheLineFeed)
{
    // Blanks before the opening byte AE are skipped. The reader does not convert: 84 stays one
    // cp850 byte, so the text counts 8. The closing byte AF is consumed but the line feed is not,
    // so a caller reading by lines still has to finish this line.
    Text_File in("  \xAETr\x84ger A\xAF\nnext");
    char buffer[100];
    EXPECT_EQ(Read_Quoted_String(in.file, buffer), 8);
    EXPECT_STREQ(buffer, "Tr\x84ger A");
    EXPECT_EQ(std::fgetc(in.file), '\n');
}

TEST(QuotedString, UnquotedWordGivesEmptyAndConsumesOneLetter)
{
    Text_File in("abc\n");
    char buffer[100] = "old";
    // The letter a is read to test for the opening byte and is not put back, so a caller cannot
    // reread the word from its start. The old buffer content is cleared all the same.
    EXPECT_EQ(Read_Quoted_String(in.file, buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(std::fgetc(in.file), 'b');
}

TEST(QuotedString, LongStringKeeps99AndTheRestStaysInTheFile)
{
    const std::string text(150, 'q');
    // R and S are put at the hundredth and hundred-and-first places, so the next byte read shows
    // exactly where the reader stopped. 99 characters and the terminator fill the buffer.
    Text_File in("\xAE" + text.substr(0, 99) + "RS" + text.substr(101) + "\xAF");
    char buffer[100];
    EXPECT_EQ(Read_Quoted_String(in.file, buffer), 99);
    EXPECT_EQ(std::string(buffer), text.substr(0, 99));
    EXPECT_EQ(std::fgetc(in.file), 'S');  // the hundredth character was read and dropped
}

TEST(QuotedString, EndOfFileEndsTheString)
{
    Text_File in("\t\xAEohne Ende");
    char buffer[100];
    // A missing closing byte is no error: the result is the plain length, as for a closed string.
    EXPECT_EQ(Read_Quoted_String(in.file, buffer), 9);
    EXPECT_STREQ(buffer, "ohne Ende");
}

TEST(QuotedString, WriteFramesWithGuillemetsInCP850)
{
    List_Capture list;
    EXPECT_EQ(Write_Quoted_String(list.file, "Stütze B"), 0);
    // A null text still writes an empty frame, so the field keeps its place in the file.
    EXPECT_EQ(Write_Quoted_String(list.file, nullptr), 0);
    EXPECT_EQ(list.Bytes(), "\xAESt\x81tze B\xAF\xAE\xAF");
    // The result is a status, 0 for written and 1 for no stream, and not a byte count as from the
    // table's fprintf.
    EXPECT_EQ(Write_Quoted_String(nullptr, "x"), 1);
}

TEST(DelimitedString, KeepsSizeMinusOneAndConsumesToTheClosingByte)
{
    const std::string name(300, 'n');
    Text_File in("  <" + name + ">rest");
    char buffer[200];
    // 199 of the 300 letters are kept. The other 101 and the closing byte are read and dropped, so
    // reading goes on behind the string, unlike Read_Quoted_String, which leaves the rest of a
    // long string in the file.
    EXPECT_EQ(Read_Delimited_String(in.file, buffer, 200, '<', '>'), 199);
    EXPECT_EQ(std::string(buffer), name.substr(0, 199));
    EXPECT_EQ(std::fgetc(in.file), 'r');
}

TEST(DelimitedString, WrongOpeningAndMissingArguments)
{
    Text_File in(" x<abc>");
    char buffer[10] = "old";
    EXPECT_EQ(Read_Delimited_String(in.file, buffer, 10, '<', '>'), 0);
    EXPECT_STREQ(buffer, "");
    // Unusable arguments give -1, which keeps them apart from the 0 for a wrong opening byte.
    EXPECT_EQ(Read_Delimited_String(in.file, buffer, 0, '<', '>'), -1);
    EXPECT_EQ(Read_Delimited_String(nullptr, buffer, 10, '<', '>'), -1);
    EXPECT_EQ(Read_Delimited_String(in.file, nullptr, 10, '<', '>'), -1);
}

TEST(DelimitedString, WriteUsesTheGivenBytes)
{
    List_Capture list;
    EXPECT_EQ(Write_Delimited_String(list.file, "a b", '[', ']'), 0);
    EXPECT_EQ(list.Bytes(), "[a b]");
}

TEST(FileMarker, FindsTheMarkerAfterAThreeCharacterLine)
{
    Text_File in("abc\n#EOC\nafter\n");
    // The line "abc" with its line feed is four bytes, just as long as the marker. On success the
    // stream stands at the start of the line after the marker.
    EXPECT_EQ(Seek_File_Marker(in.file, "#EOC", 1), 1);
    char line[20];
    Read_Line(in.file, line, sizeof line);
    EXPECT_STREQ(line, "after");
}

TEST(FileMarker, MatchesTheLineStartOnly)
{
    Text_File in(" #DXP_OBJECT_EOD\n#DXP_OBJECT_EOD and more\nnext\n");
    // The indented marker does not count. The text behind the matching one is skipped with its
    // line, so the next read gives "next".
    EXPECT_EQ(Seek_File_Marker(in.file, "#DXP_OBJECT_EOD", 1), 1);
    char line[20];
    Read_Line(in.file, line, sizeof line);
    EXPECT_STREQ(line, "next");

    Text_File only_indented(" #DXP_OBJECT_EOD\n#DXP\n");
    // "#DXP" is only the beginning of the marker and must not match; an empty marker finds nothing
    // rather than matching at once.
    EXPECT_EQ(Seek_File_Marker(only_indented.file, "#DXP_OBJECT_EOD", 1), 0);
    EXPECT_EQ(Seek_File_Marker(only_indented.file, "", 1), 0);
    EXPECT_EQ(Seek_File_Marker(nullptr, "#X", 1), 0);
}

TEST(FileMarker, SearchesFromTheCurrentPositionUnlessAskedToRewind)
{
    Text_File in("#A\n#B\n");
    EXPECT_EQ(Seek_File_Marker(in.file, "#B", 0), 1);
    // The search for #B has moved past #A, so #A is found only when the last argument asks for a
    // rewind, even after a search that ran to the end.
    EXPECT_EQ(Seek_File_Marker(in.file, "#A", 0), 0);
    EXPECT_EQ(Seek_File_Marker(in.file, "#A", 1), 1);
}

TEST(Lines, ReadLineCutsAndSkipsTheRest)
{
    Text_File in("abcdefgh\nxy\n\n");
    char buffer[5];
    // The result is the stored length plus one for the terminator: "abcd" gives 5, and "efgh" is
    // dropped up to the line feed.
    EXPECT_EQ(Read_Line(in.file, buffer, 5), 5);
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_EQ(Read_Line(in.file, buffer, 5), 3);
    EXPECT_STREQ(buffer, "xy");
    EXPECT_EQ(Read_Line(in.file, buffer, 5), 1);
    EXPECT_STREQ(buffer, "");
    // The end of the file gives 1 just like the empty line before it, so the result alone cannot
    // end a reading loop.
    EXPECT_EQ(Read_Line(in.file, buffer, 5), 1);
    EXPECT_EQ(Read_Line(nullptr, buffer, 5), 1);
    EXPECT_EQ(Read_Line(in.file, buffer, 0), -1);
}

TEST(Lines, SkipLineAndBlankChars)
{
    Text_File in("rest of line\n \t\n x");
    EXPECT_EQ(Skip_Line(in.file), '\n');
    // Line feeds count as blanks here, so the search crosses the blank line and returns the first
    // other character.
    EXPECT_EQ(Skip_Blank_Chars(in.file), 'x');
    EXPECT_EQ(Skip_Line(in.file), EOF);
}

TEST(Trim, CopyTrimmedPadsToTheBuffer)
{
    char out[8];
    // With the three flags together both ends are stripped and the text is filled with blanks up
    // to the buffer's size less the terminator: "ab" and five blanks make 7.
    EXPECT_EQ(Copy_String_Trimmed("  ab  ", out, 8, 1 | 2 | 4), 7);
    EXPECT_STREQ(out, "ab     ");
    // Without flags the text is only cut to fit, the terminator included.
    EXPECT_EQ(Copy_String_Trimmed("abcdefghij", out, 8, 0), 7);
    EXPECT_STREQ(out, "abcdefg");
    EXPECT_EQ(Copy_String_Trimmed(nullptr, out, 8, 0), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(Copy_String_Trimmed("x", nullptr, 8, 0), 0);
}

TEST(Trim, TrimEnds)
{
    // The trimming works in place, so the texts are writable arrays and not literals.
    char blanks[] = "   ";
    EXPECT_EQ(Trim_String_Ends(blanks, 2), 0);
    EXPECT_STREQ(blanks, "");
    char both[] = "\t a b \n";
    // Mode 1 strips the front only, the tab included; the blank and line feed at the end remain
    // and count towards the 5.
    EXPECT_EQ(Trim_String_Ends(both, 1), 5);
    EXPECT_STREQ(both, "a b \n");
    EXPECT_EQ(Trim_String_Ends(both, 0), 5);
    EXPECT_EQ(Trim_String_Ends(nullptr, 3), 0);
}

} // namespace
