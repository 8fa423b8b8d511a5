// Versioned typed text data file: the bytes written, the round trip of every type (doubles to
// seven significant digits), the version rules, and the reader's bounds on words, comments, counted texts and the
// version stack.
#include "toolkit/vdf.h"
#include "toolkit/message.h"
#include "vdf_file_test.h"
#include "base/basic_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {
// A file in memory: written through the library, then read back as bytes or through the reader.
class VdfTest : public Vdf_File_Test {
protected:
    // Reads a header of version 2 and opens one structure of the given version.
    void Open_Structure(const std::string &version, const std::string &values)
    {
        // The header has to be read before the structure version, and `values` follows on the next
        // line, so the first read after this helper gets the first value.
        Put_Bytes(" 2.000000  # Datenversionsnummer\n " + version + " # Strukturversionsnummer\n" + values);
        ASSERT_EQ(Read_VDF_Header(file, 2.0), 0);
        // 5.0 is the newest structure version accepted here. It lies above those the tests pass
        // in, so what a later read does depends only on that version and the version given for the
        // field.
        ASSERT_EQ(Read_VDF_Struct_Version(5.0), 0);
    }
};
}

TEST_F(VdfTest, WritesHeaderVersionsValuesAndPlaceholdersAsSpecified)
{
    double d = 12.5;
    int i = -7;
    char c = 'x';
    ASSERT_EQ(Write_VDF_Header(file, 2.0), 0);
    EXPECT_EQ(Write_VDF_Struct_Version(1.2), 0);
    EXPECT_EQ(Write_VDF_Value(&d, 'd'), 0);
    EXPECT_EQ(Write_VDF_Value(&i, 'i'), 0);
    EXPECT_EQ(Write_VDF_Value(&c, 'c'), 0);
    EXPECT_EQ(Write_VDF_Value("Wort", 's'), 0);
    EXPECT_EQ(Write_VDF_Value("zwei Worte", 't'), 0);
    EXPECT_EQ(Write_VDF_Value("", 't'), 0);
    EXPECT_EQ(End_VDF_Line(), 0);
    for (char type : {'c', 'd', 'i', 's', 't'})
        EXPECT_EQ(Write_VDF_Placeholder(type), 0);
    // An unknown type letter returns 1 and leaves no bytes: in the expected text the five
    // placeholders are followed directly by the comment.
    EXPECT_EQ(Write_VDF_Placeholder('x'), 1);
    EXPECT_EQ(Write_VDF_Value(&d, 'x'), 1);
    EXPECT_EQ(Write_VDF_Comment("Kommentar"), 0);
    // The cast only serves the signature. The length written is 5 because the blank and the line
    // break count too (a, blank, b, line break, c), and both stay as they are, unlike the blank of
    // a 't' text.
    char *counted = const_cast<char *>("a b\nc");
    EXPECT_EQ(Write_VDF_Counted_Text(&counted), 0);
    // A null text is a valid value, written as length 0.
    EXPECT_EQ(Write_VDF_Counted_Text(nullptr), 0);
    // 12.5 as " %e " writes it; blanks of a text as 0x8C; the empty text as the marker.
    EXPECT_EQ(Bytes(), " 2.000000  # Datenversionsnummer\n"
                       " 1.200000 # Strukturversionsnummer\n"
                       " 1.250000e+01  -7  x  Wort  zwei\x8CWorte  !\xA7$%&/()=? \n"
                       " *  -1.000000e+00  0  ***  *** "
                       "# Kommentar\n"
                       " 5 a b\nc\n"
                       " 0 \n");
}

// Doubles come back to seven significant digits (" %e "), ints, words and texts exactly.
TEST_F(VdfTest, EveryTypeRoundTrips)
{
    // The largest double is the delicate one: " %e " rounds it down to 1.797693e+308, which is
    // still finite. Rounded up, it would overflow on reading.
    const double doubles[] = {0.1, 1.0 / 3.0, -2.0e-300, 1.7976931348623157e308, 30471342.77598342, -0.0035};
    // The smallest int is written as a difference because 2147483648 does not fit an int literal.
    const int ints[] = {0, -2147483647 - 1, 2147483647};
    char long_text[400];
    // 299 zeros and a final 1, 300 characters in all, so longer than the 255 expected back below.
    std::snprintf(long_text, sizeof long_text, "%0300d", 1);
    ASSERT_EQ(Write_VDF_Header(file, 2.0), 0);
    ASSERT_EQ(Write_VDF_Struct_Version(1.0), 0);
    for (const double &d : doubles)
        ASSERT_EQ(Write_VDF_Value(&d, 'd'), 0);
    for (const int &i : ints)
        ASSERT_EQ(Write_VDF_Value(&i, 'i'), 0);
    // If the second line of this comment were not skipped as well, the next text read would return
    // one of its words.
    ASSERT_EQ(Write_VDF_Comment("zwischen zwei Werten\nüber zwei Zeilen"), 0);
    ASSERT_EQ(Write_VDF_Value("Süd Straße", 't'), 0);
    // The exception to the exact round trip: a text of one blank comes back empty.
    ASSERT_EQ(Write_VDF_Value(" ", 't'), 0);
    ASSERT_EQ(Write_VDF_Value(long_text, 't'), 0);
    ASSERT_EQ(Write_VDF_Value("Größe", 's'), 0);
    // Leading, doubled and trailing blanks and the line break survive because a counted text is
    // delimited by its length, not by blanks.
    char *counted = const_cast<char *>(" Zeile 1\n  Zeile ä 2 ");
    ASSERT_EQ(Write_VDF_Counted_Text(&counted), 0);
    ASSERT_EQ(End_VDF_Line(), 0);
    // cp850 in the file: ü is 0x81, ß 0xE1.
    EXPECT_NE(Bytes().find(" S\x81" "d\x8CStra\xE1" "e "), std::string::npos);

    ASSERT_EQ(Read_VDF_Header(file, 2.0), 0);
    ASSERT_EQ(Read_VDF_Struct_Version(1.0), 0);
    for (double expected : doubles) {
        double d = 0;
        ASSERT_EQ(Read_VDF_Value(&d, 'd', 1.0, 0.0, 0), 0);
        // Six decimals leave an error of at most half a unit in the last one, 5e-7 of the value
        // when the mantissa is near 1. 30471342.776 is written as 3.047134e+07 and comes back 2.8
        // too small, with 15.2 allowed.
        EXPECT_NEAR(d, expected, 5e-7 * std::fabs(expected));
    }
    for (int expected : ints) {
        // Starts at 1, which is not among the expected values, so a read that stores nothing
        // cannot pass for the 0.
        int i = 1;
        ASSERT_EQ(Read_VDF_Value(&i, 'i', 1.0, 0.0, 0), 0);
        EXPECT_EQ(i, expected);
    }
    char text[VDF_TEXT_SIZE];
    ASSERT_EQ(Read_VDF_Value(text, 't', 1.0, 0.0, sizeof text), 0);
    EXPECT_STREQ(text, "Süd Straße");
    ASSERT_EQ(Read_VDF_Value(text, 't', 1.0, 0.0, sizeof text), 0);
    EXPECT_STREQ(text, "");
    ASSERT_EQ(Read_VDF_Value(text, 't', 1.0, 0.0, sizeof text), 0);
    // A text that is too long for the format is cut with result 0, not refused; the final 1 is
    // lost.
    EXPECT_EQ(std::string(text), std::string(long_text).substr(0, 255));
    ASSERT_EQ(Read_VDF_Value(text, 's', 1.0, 0.0, sizeof text), 0);
    EXPECT_STREQ(text, "Größe");
    char *read = nullptr;
    ASSERT_EQ(Read_VDF_Counted_Text(&read, 1.0, nullptr), 0);
    EXPECT_STREQ(read, " Zeile 1\n  Zeile ä 2 ");
    Free_Counted_Mem(&read);
}

TEST_F(VdfTest, FieldNewerThanTheStructureTakesItsDefaultUnread)
{
    struct Case {
        const char *structure;
        double expected_d;
        int expected_i;
        const char *expected_t;
    };
    // A field introduced in 1.2: defaults from a 1.1 structure (ints rounded half away from zero),
    // read from 1.2.
    for (const Case &c : {Case{"1.100000", 2.5, -3, "Vorgabe"}, Case{"1.200000", 7.25, 9, "Datei"}}) {
        SCOPED_TRACE(c.structure);
        Reset();
        Open_Structure(c.structure, " 7.25 9 Datei 4 ");
        double d = 0;
        int i = 0;
        char t[VDF_TEXT_SIZE];
        EXPECT_EQ(Read_VDF_Value(&d, 'd', 1.2, 2.5, 0), 0);
        EXPECT_EQ(Read_VDF_Value(&i, 'i', 1.2, -2.5, 0), 0);
        EXPECT_EQ(Read_VDF_Text(t, sizeof t, 1.2, "Vorgabe"), 0);
        EXPECT_EQ(d, c.expected_d);
        EXPECT_EQ(i, c.expected_i);
        EXPECT_STREQ(t, c.expected_t);
    }
    // The structure of the last case, version 1.2, is still open, so a field of 1.3 takes its
    // default, 2.5 rounded to 3. The 4 read next shows that no word was used up; the 1.2 case must
    // therefore stay last in the list.
    EXPECT_EQ(Read_VDF_Int_Default(1.3, 2.5), 3);
    EXPECT_EQ(Read_VDF_Int(), 4);
}

TEST_F(VdfTest, HeaderAndStructureVersionsAreCheckedAgainstTheProgram)
{
    // A version of -1 is handed back as the result, and reading goes on behind the comment, at the
    // 5.
    Put_Bytes(" -1  # Datenversionsnummer\n 5");
    EXPECT_EQ(Read_VDF_Header(file, 2.0), -1);
    EXPECT_EQ(Read_VDF_Int(), 5);

    Reset();
    // Newer by one unit of the sixth decimal, the last one the header writes, and already refused.
    Put_Bytes(" 2.000001  # Datenversionsnummer\n");
    CaptureStderr();
    EXPECT_EQ(Read_VDF_Header(file, 2.0), 2);
    EXPECT_NE(GetCapturedStderr().find("Alte Programmversion -> kann Daten nicht lesen!"), std::string::npos);

    Reset();
    Put_Bytes(" 2  1.3 ");
    ASSERT_EQ(Read_VDF_Header(file, 2.0), 0);
    CaptureStderr();
    // Result 2 reports a structure that is too new, yet its level is pushed: the depth is 1 and
    // 1.3 is the current version, so the level still has to be ended.
    EXPECT_EQ(Read_VDF_Struct_Version(1.2), 2);
    EXPECT_NE(GetCapturedStderr().find("Alte Programmversion"), std::string::npos);
    EXPECT_EQ(VDF_Version_Stack.depth, 1);
    EXPECT_EQ(Get_VDF_Struct_Version(), 1.3);
    End_VDF_Struct_Read();
    // One end more than there are levels: the depth stays at 0 instead of going negative, and
    // outside any structure the header's version 2.0 applies.
    End_VDF_Struct_Read();
    EXPECT_EQ(VDF_Version_Stack.depth, 0);
    EXPECT_EQ(Get_VDF_Struct_Version(), 2.0);

    Reset();
    Put_Bytes(" zwei ");
    EXPECT_EQ(Read_VDF_Header(file, 2.0), 1);
}

// Nineteen structures fit; the twentieth is refused instead of writing past the stack.
TEST_F(VdfTest, VersionStackRefusesATwentiethLevel)
{
    // One structure version more than fits, so the last read fails on the full stack and not for
    // want of input.
    std::string versions = " 1 ";
    for (int k = 0; k < VDF_STACK_SIZE; ++k)
        versions += " 1 ";
    Put_Bytes(versions);
    ASSERT_EQ(Read_VDF_Header(file, 1.0), 0);
    for (int k = 1; k < VDF_STACK_SIZE; ++k)
        ASSERT_EQ(Read_VDF_Struct_Version(1.0), 0) << k;
    EXPECT_EQ(Read_VDF_Struct_Version(1.0), 1);
    EXPECT_EQ(VDF_Version_Stack.depth, VDF_STACK_SIZE - 1);
}

TEST_F(VdfTest, CommentLinesAreSkippedWhateverTheirLength)
{
    // Were the skipping to stop after a fixed number of characters, the rest of the line, down to
    // the 99, would be taken for the next value instead of 2.5.
    std::string comment(1000, 'k');
    Open_Structure("1", " 1.5\n#" + comment + " 99\n# kurz\n 2.5 ");
    double a = 0, b = 0;
    EXPECT_EQ(Read_VDF_Value(&a, 'd', 1.0, 0.0, 0), 0);
    EXPECT_EQ(Read_VDF_Value(&b, 'd', 1.0, 0.0, 0), 0);
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, 2.5);
}

TEST_F(VdfTest, WordsLongerThanTheirFieldAreRefusedAndSkippedWhole)
{
    Open_Structure("1", " Zwanzigzeichenwort12 kurz Zwanzigzeichenwort12 7 ");
    // Room for seven characters and the terminator; the long word has twenty.
    char word[8] = "alt";
    // The refused word empties the target and is consumed to its end. Otherwise the next read
    // would return its remainder instead of "kurz".
    EXPECT_EQ(Read_VDF_Value(word, 's', 1.0, 0.0, sizeof word), 1);
    EXPECT_STREQ(word, "");
    EXPECT_EQ(Read_VDF_Value(word, 't', 1.0, 0.0, sizeof word), 0);
    EXPECT_STREQ(word, "kurz");
    EXPECT_EQ(Skip_VDF_Value_Current('s'), 0);
    EXPECT_EQ(Read_VDF_Int(), 7);
}

TEST_F(VdfTest, NumbersMustBeWholeFiniteTokens)
{
    // strtod alone would take "0x1f", "nan" and "inf", and would stop quietly after the leading
    // number in "1e", "2,5" and "12abc"; "1e999" overflows to infinity.
    for (const char *bad : {"1e", "0x1f", "nan", "inf", "1e999", "2,5", "-", "12abc"}) {
        SCOPED_TRACE(bad);
        Reset();
        Open_Structure("1", std::string(" ") + bad + " ");
        double d = 0;
        EXPECT_EQ(Read_VDF_Value(&d, 'd', 1.0, 0.0, 0), 1);
        Reset();
        Open_Structure("1", std::string(" ") + bad + " ");
        int i = 0;
        EXPECT_EQ(Read_VDF_Value(&i, 'i', 1.0, 0.0, 0), 1);
    }
    Reset();
    // 2^32 + 3: cut to 32 bits it would pass as 3.
    Open_Structure("1", " 4294967299 ");
    int i = 0;
    EXPECT_EQ(Read_VDF_Value(&i, 'i', 1.0, 0.0, 0), 1);
}

// A counted text's length is not trusted: huge or longer than the file is refused with the pointer
// null and nothing left allocated; a negative length is no text, as 0 is. Without a read file
// nothing is read, not even a default.
TEST_F(VdfTest, CountedTextLengthIsChecked)
{
    struct Case {
        const char *bytes;
        int result;
        const char *text;
    };
    // "3e0" has the value 3 but is not a plain integer, and " 10 kurz" promises ten characters
    // where four are left.
    const Case cases[] = {{" 3 abc\n", 0, "abc"},       {" 0 \n", 0, nullptr},
                          {" -5 abcdef\n", 0, nullptr}, {" 2000000000 x\n", 1, nullptr},
                          {" 10 kurz", 1, nullptr},     {" 3e0 abc\n", 1, nullptr}};
    int before = Get_Alloc_Count();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        Reset();
        Open_Structure("1", c.bytes);
        // The pointer goes in owning an old text. The reader has to free it even where it returns
        // null, or the allocation count at the end would be too high.
        char *text = Strdup_Counted("alt");
        EXPECT_EQ(Read_VDF_Counted_Text(&text, 1.0, nullptr), c.result);
        if (c.text == nullptr)
            EXPECT_EQ(text, nullptr);
        else
            EXPECT_STREQ(text, c.text);
        Free_Counted_Mem(&text);
    }
    // The structure of version 1 from the last case is still open, so the field of 1.5 gets an
    // allocated copy of its default, which the caller frees.
    char *text = nullptr;
    EXPECT_EQ(Read_VDF_Counted_Text(&text, 1.5, "Vorgabe"), 0);
    EXPECT_STREQ(text, "Vorgabe");
    Free_Counted_Mem(&text);
    VDF_Read_File = nullptr;
    EXPECT_EQ(Read_VDF_Counted_Text(&text, 1.5, "Vorgabe"), 1);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), before);
}

// What the reader could not take back as one item is refused by the writer.
TEST_F(VdfTest, WriterRefusesValuesItsReaderWouldMisread)
{
    ASSERT_EQ(Write_VDF_Header(file, 1.0), 0);
    double nan = std::nan(""), inf = HUGE_VAL;
    char blank = ' ', hash = '#';
    EXPECT_EQ(Write_VDF_Value(&nan, 'd'), 1);
    EXPECT_EQ(Write_VDF_Value(&inf, 'd'), 1);
    // A blank separates words and # starts a comment, so neither character could be read back as a
    // value.
    EXPECT_EQ(Write_VDF_Value(&blank, 'c'), 1);
    EXPECT_EQ(Write_VDF_Value(&hash, 'c'), 1);
    // A blank inside a word would make two words of it, and an empty word would let the reader
    // take the following value in its place.
    EXPECT_EQ(Write_VDF_Value("zwei Worte", 's'), 1);
    EXPECT_EQ(Write_VDF_Value("", 's'), 1);
    EXPECT_EQ(Write_VDF_Value("#1", 't'), 1);
    // Only the header is there: a refused value leaves no partial output behind.
    EXPECT_EQ(Bytes(), " 1.000000  # Datenversionsnummer\n");
    VDF_Write_File = nullptr;
    EXPECT_EQ(Write_VDF_Counted_Text(nullptr), 1);
    EXPECT_EQ(End_VDF_Line(), 1);
}

TEST(VdfText, EncodeAndDecodeInPlace)
{
    // Two bytes are needed because encoding makes the empty text one character longer.
    char empty[2] = "";
    EXPECT_EQ(Encode_VDF_Text(empty), 1);
    EXPECT_STREQ(empty, "\x8C");
    // The result is the encoded length, 1, although the decoded text is empty.
    EXPECT_EQ(Decode_VDF_Text(empty), 1);
    EXPECT_STREQ(empty, "");
    char text[] = "a b c";
    EXPECT_EQ(Encode_VDF_Text(text), 5);
    // The literals are split because b and c are hex digits and would otherwise be drawn into the
    // \x8C escape.
    EXPECT_STREQ(text, "a\x8C" "b\x8C" "c");
    EXPECT_EQ(Decode_VDF_Text(text), 5);
    EXPECT_STREQ(text, "a b c");
    char none[1] = "";
    EXPECT_EQ(Decode_VDF_Text(none), 0);
}
