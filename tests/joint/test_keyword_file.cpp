// Keyword text data files: block reading, names, separators, limits, writers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "joint/keyword_file.h"

namespace {

struct Text_File {
    explicit Text_File(const std::string& text) : file(std::tmpfile())
    {
        std::fputs(text.c_str(), file);
        // Writing and reading share one stream, and C requires a reposition between them; this
        // also puts the reader at the first line.
        std::rewind(file);
    }
    ~Text_File() { std::fclose(file); }
    FILE* file;
};

struct Rows {
    std::vector<double> values;
    std::vector<char> names;
    int count = -1;
    int result = -1;
};

Rows Read(const std::string& text, int per_row, int max_rows, bool with_names, int name_size = 41,
          char key = 'S')
{
    Text_File input(text);
    Rows rows;
    // The fillers -99 and 'x' show later which entries the reader did not touch. At least one row
    // is reserved, so the buffers are not empty for a max_rows of 0 either.
    rows.values.assign(static_cast<size_t>(max_rows > 0 ? max_rows : 1) * per_row, -99.0);
    rows.names.assign(static_cast<size_t>(max_rows > 0 ? max_rows : 1) * name_size, 'x');
    // per_row goes in twice, as the number of values and as the stride, so the rows lie packed:
    // value k of row r is values[r * per_row + k].
    rows.result = Read_Keyword_Block_From(input.file, rows.values.data(), &rows.count, per_row, per_row,
                                          max_rows, with_names ? rows.names.data() : nullptr, name_size, key);
    return rows;
}

std::string Name(const Rows& rows, int r, int name_size = 41)
{
    // Names sit name_size bytes apart and are read up to their terminating zero. As the buffer was
    // filled with 'x', a missing zero would run on and show.
    return std::string(&rows.names[static_cast<size_t>(r) * name_size]);
}

TEST(KeywordFile, CommaSemicolonAndBlankSeparateOneRow)
{
    // The comma is a decimal sign within a number, so "1,5" is 1.5; the semicolon and the blank
    // separate.
    Rows rows = Read("#S\n1,5;2 3\n", 3, 10, false);
    EXPECT_EQ(rows.result, 1);
    ASSERT_EQ(rows.count, 1);
    EXPECT_DOUBLE_EQ(rows.values[0], 1.5);
    EXPECT_DOUBLE_EQ(rows.values[1], 2.0);
    EXPECT_DOUBLE_EQ(rows.values[2], 3.0);
}

TEST(KeywordFile, OnlyTheFirstBlockOfTheKeyIsRead)
{
    // Text and blocks ahead of the key are passed over, and the second "#S" ends the first one.
    Rows rows = Read("Vorspann 9 9 9\n#A\n7 7 7\n#S\n1 2 3\n#S\n4 5 6\n", 3, 10, false);
    ASSERT_EQ(rows.count, 1);
    EXPECT_DOUBLE_EQ(rows.values[0], 1.0);
    EXPECT_DOUBLE_EQ(rows.values[2], 3.0);
}

TEST(KeywordFile, OnlyTheSecondCharacterOfTheKeyLineCounts)
{
    Rows rows = Read("#Schnittgroessen der Stuetze\n4 5 6\n", 3, 10, false);
    ASSERT_EQ(rows.count, 1);
    EXPECT_DOUBLE_EQ(rows.values[0], 4.0);
}

TEST(KeywordFile, NamesTakeTheRestOfTheLine)
{
    // Three values per row: with names the last two numbers are the row's name.
    Rows named = Read("#S\n1 2 3 4 5\n", 3, 10, true);
    ASSERT_EQ(named.count, 1);
    EXPECT_DOUBLE_EQ(named.values[2], 3.0);
    EXPECT_EQ(Name(named, 0), "4 5");
    // Without names 4 and 5 start the next row, which never completes.
    Rows plain = Read("#S\n1 2 3 4 5\n", 3, 10, false);
    EXPECT_EQ(plain.count, 1);
    // Entry 3 would be the first value of the second row. It still holds -99, so the numbers of an
    // unfinished row are not stored.
    EXPECT_DOUBLE_EQ(plain.values[3], -99.0);
}

TEST(KeywordFile, RowsRunOnAcrossLinesAndNamesAreBounded)
{
    std::string long_name(60, 'L');
    // The name size is 41 with one place for the terminating zero, so 40 of the 60 letters remain.
    // Neither the semicolon after the 3 nor the '\r' of the last line gets into a name.
    Rows rows = Read("#S\n1 2\n3 ; " + long_name + "\n4;5;6 LK 2\r\n", 3, 10, true);
    ASSERT_EQ(rows.count, 2);
    EXPECT_DOUBLE_EQ(rows.values[2], 3.0);
    EXPECT_EQ(Name(rows, 0), std::string(40, 'L'));
    EXPECT_DOUBLE_EQ(rows.values[5], 6.0);
    EXPECT_EQ(Name(rows, 1), "LK 2");
}

// A tab separates like a blank: "1<TAB>2" is two numbers, never the first one alone (which
// would shift every later value of the block by one place).
TEST(KeywordFile, TabSeparatesLikeABlank)
{
    Rows rows = Read("#S\n1\t2 3\t\t4\n", 2, 10, false);
    ASSERT_EQ(rows.count, 2);
    EXPECT_DOUBLE_EQ(rows.values[0], 1.0);
    EXPECT_DOUBLE_EQ(rows.values[1], 2.0);
    EXPECT_DOUBLE_EQ(rows.values[2], 3.0);
    EXPECT_DOUBLE_EQ(rows.values[3], 4.0);
    // The error text belongs to the latest read, so it is asked for before the next one starts.
    EXPECT_STREQ(Get_Keyword_Read_Error(), "");
    Rows named = Read("#S\n1\t2\tLk\tA\t\n", 2, 10, true);
    ASSERT_EQ(named.count, 1);
    EXPECT_EQ(Name(named, 0), "Lk\tA");   // inner tab kept, trailing one cut
}

// A bad token ends the reading and is reported with its line; the rows complete before it are
// counted (the caller decides), numbers of an unfinished row never are.
TEST(KeywordFile, ATokenThatIsNoNumberEndsTheWholeFile)
{
    struct Case {
        const char* text;
        int rows;
        const char* error;
    } cases[] = {
        {"#S\n1 2\n3 4\nabc 5\n6 7\n", 2, "Zeile 4: \"abc\" ist keine Zahl"},
        {"#S\n1 2\n3 x\n", 1, "Zeile 3: \"x\" ist keine Zahl"},
        {"#S\n1 2x\n", 0, "Zeile 2: \"2x\" ist keine Zahl"},   // never read as 2
        {"#S\nnan 2\n", 0, "Zeile 2: \"nan\" ist keine Zahl"},  // not finite: refused like any other bad token
        {"#S\n1 inf\n", 0, "Zeile 2: \"inf\" ist keine Zahl"},
        {"#S\n1e60 2\n", 0, "Zeile 2: \"1e60\" ist keine Zahl"},  // beyond single precision
        {"#S\n1e-3 2,5e2\n", 1, ""},
        {"#S\n1 2\n3,4,5 6\n", 1, "Zeile 3: \"3,4,5\" ist keine Zahl"},
        {"#S\n1 Gr\x94\xE1" "e\n", 0, "Zeile 2: \"Größe\" ist keine Zahl"},   // cp850 bytes shown readable
        {"#Kopf\n\n#S\n1\n2 3\n", 1, "Zeile 5: unvollständige Kombination, 1 von 2 Werten"},
        {"#S\n1 2\n3\n#T\n", 1, "Zeile 3: unvollständige Kombination, 1 von 2 Werten"},
    };
    for (const Case& c : cases) {
        Rows rows = Read(c.text, 2, 10, false);
        EXPECT_EQ(rows.count, c.rows) << c.text;
        // One complete row is enough for result 1 even when a bad token follows, so a caller that
        // must notice the error has to ask Get_Keyword_Read_Error as well.
        EXPECT_EQ(rows.result, c.rows > 0 ? 1 : 0) << c.text;
        EXPECT_STREQ(Get_Keyword_Read_Error(), c.error) << c.text;
    }
    EXPECT_DOUBLE_EQ(Read("#S\n1e-3 2,5e2\n", 2, 10, false).values[1], 250.0);
}

// A line longer than 255 characters is read whole: a number across the 255th character stays one
// number; a line beyond the limit is refused with its line.
TEST(KeywordFile, LongLinesAreNotSplitIntoNumbers)
{
    // The number fills characters 251 to 258. A cut after 255 would make it 12345 and 678, and the
    // 9 would fall out of the row.
    std::string line(250, ' ');
    line += "12345678 9\n";
    Rows rows = Read("#S\n" + line, 2, 10, false);
    ASSERT_EQ(rows.count, 1);
    EXPECT_DOUBLE_EQ(rows.values[0], 12345678.0);
    EXPECT_DOUBLE_EQ(rows.values[1], 9.0);
    Rows too_long = Read("#S\n" + std::string(KEYWORD_LINE_LIMIT + 10, ' ') + "1 2\n", 2, 10, false);
    EXPECT_EQ(too_long.count, 0);
    EXPECT_STREQ(Get_Keyword_Read_Error(), "Zeile 2: die Zeile ist länger als 65536 Zeichen");
}

TEST(KeywordFile, SinglePrecisionValuesAreStored)
{
    Rows rows = Read("#S\n0,1\n", 1, 10, false);
    ASSERT_EQ(rows.count, 1);
    // Compared exactly: 0.1f as a double is about 0.1000000015, not 0.1. Values pass through
    // single precision and keep about seven digits.
    EXPECT_EQ(rows.values[0], static_cast<double>(0.1f));
}

TEST(KeywordFile, TheRowLimitStopsTheReading)
{
    std::string text = "#S\n";
    for (int i = 0; i < KEYWORD_IMPORT_MAX_ROWS; ++i) text += std::to_string(i) + " 1;2 LK " + std::to_string(i) + "\n";
    Rows all = Read(text, 3, KEYWORD_IMPORT_MAX_ROWS, true);
    ASSERT_EQ(all.count, KEYWORD_IMPORT_MAX_ROWS);
    // The row at index 9999 needs a limit of at least 10000, so these two checks have to follow if
    // KEYWORD_IMPORT_MAX_ROWS is lowered.
    EXPECT_DOUBLE_EQ(all.values[3 * 9999], 9999.0);
    EXPECT_EQ(Name(all, 9999), "LK 9999");
    Rows limited = Read(text, 3, 5, true);
    EXPECT_EQ(limited.count, 5);
    // A single row is read when only one is asked for.
    Rows one = Read(text, 3, 1, false);
    EXPECT_EQ(one.count, 1);
}

TEST(KeywordFile, RefusedArgumentsLeaveTheCountAlone)
{
    for (int per_row : {0, 21, -1}) {
        Text_File input("#S\n1 2 3\n");
        double values[64];
        int count = 77;
        // The stride of 21 is large enough for the values tried, so the refusal is due to per_row
        // itself, which may be 1 to 20.
        EXPECT_EQ(Read_Keyword_Block_From(input.file, values, &count, per_row, 21, 1, nullptr, 0, 'S'), 0);
        EXPECT_EQ(count, 77);
    }
    // A key that is not found differs from a refused argument: the count is written, as 0, and the
    // result is 0 too.
    Rows none = Read("#T\n1 2 3\n", 3, 10, false);
    EXPECT_EQ(none.result, 0);
    EXPECT_EQ(none.count, 0);
}

TEST(KeywordFile, StrideSpacesTheRows)
{
    Text_File input("#S\n1 2 3 4\n");
    double values[8] = {0};
    int count = 0;
    ASSERT_EQ(Read_Keyword_Block_From(input.file, values, &count, 2, 4, 2, nullptr, 0, 'S'), 1);
    EXPECT_EQ(count, 2);
    // The second row starts at 1 * 4, so the 3 lands in entry 4, and entry 2 in the gap keeps its
    // 0.
    EXPECT_DOUBLE_EQ(values[4], 3.0);
    EXPECT_DOUBLE_EQ(values[2], 0.0);
}

TEST(KeywordFile, ColumnsReadBlockAfterBlock)
{
    Text_File input("#A\n1 10\n2 20\n#B\n3 30 300\n");
    double c1[4], c2[4], c3[4];
    int count = 0;
    ASSERT_EQ(Read_Keyword_Block_Columns(input.file, c1, c2, c3, 2, &count, 4, 'A'), 1);
    EXPECT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(c2[1], 20.0);
    // The file stands at "#B": the next block reads from there.
    ASSERT_EQ(Read_Keyword_Block_Columns(input.file, c1, c2, c3, 3, &count, 4, 'B'), 1);
    EXPECT_EQ(count, 1);
    EXPECT_DOUBLE_EQ(c1[0], 3.0);
    EXPECT_DOUBLE_EQ(c3[0], 300.0);
}

TEST(KeywordFile, WrittenBlockReadsBack)
{
    FILE* file = std::tmpfile();
    double y[] = {1.5, -2.25}, z[] = {3.0, 4.0};
    ASSERT_EQ(Write_Keyword_Block(file, y, z, nullptr, 2, 2, "Berandung"), 1);
    std::rewind(file);
    char text[256] = {0};
    size_t n = std::fread(text, 1, sizeof text - 1, file);
    EXPECT_EQ(std::string(text, n), "#Berandung\n 1.500000 3.000000\n -2.250000 4.000000\n\n");
    std::rewind(file);
    double c1[2], c2[2];
    int count = 0;
    ASSERT_EQ(Read_Keyword_Block_Columns(file, c1, c2, nullptr, 2, &count, 2, 'B'), 1);
    EXPECT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(c1[1], -2.25);
    std::fclose(file);
    EXPECT_EQ(Write_Keyword_Block(nullptr, y, z, nullptr, 2, 2, "B"), 0);
    FILE* other = std::tmpfile();
    // Of the two numbers the first is the values per row, and 0 is refused there; 0 in the second
    // means no rows, which is a valid empty block.
    EXPECT_EQ(Write_Keyword_Block(other, y, z, nullptr, 0, 2, "B"), 0);
    EXPECT_EQ(Write_Keyword_Block(other, y, z, nullptr, 2, 0, "B"), 1);   // key line and empty line
    std::fclose(other);
}

TEST(KeywordFile, RingTemplate)
{
    FILE* file = std::tmpfile();
    // Radii 20 and 10 with distances 3 and 2 put the reinforcement on 20 - 3 = 17 and 10 + 2 = 12,
    // both inside the wall of the ring.
    ASSERT_EQ(Write_Ring_Section_Template_To(file, 20.0, 10.0, 3.0, 2.0, 1, 4), 1);
    std::rewind(file);
    std::string text;
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    EXPECT_NE(text.find(" k\xF6nnen bis zu 6"), std::string::npos);
    // The literal is split because "c" is a hex digit and would be drawn into the escape \xE4.
    EXPECT_NE(text.find("n\xE4" "chsten Steuerwort"), std::string::npos);
    // Four points per circle from angle 0: radius 20, then 17 for the reinforcement.
    EXPECT_NE(text.find("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n 20.000000 0.000000\n 0.000000 20.000000\n"),
              std::string::npos);
    EXPECT_NE(text.find("#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)\n 17.000000 0.000000\n"),
              std::string::npos);
    EXPECT_NE(text.find("#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n 10.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(text.find("#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)\n 12.000000 0.000000\n"),
              std::string::npos);

    FILE* solid = std::tmpfile();
    // An inner radius of 0 drops the hole block, the 0 before the last argument gives single-bar
    // groups in place of bar lines, and a point count of 0 means 32.
    ASSERT_EQ(Write_Ring_Section_Template_To(solid, 20.0, 0.0, 3.0, 2.0, 0, 0), 1);
    std::rewind(solid);
    text.clear();
    while ((n = std::fread(buffer, 1, sizeof buffer, solid)) > 0) text.append(buffer, n);
    std::fclose(solid);
    EXPECT_EQ(text.find("#Aussparung"), std::string::npos);
    EXPECT_NE(text.find("#Einzelbewehrungsgruppe 1"), std::string::npos);
    // 32 points on each of the two circles by default.
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    // Six head lines, then two blocks of a key line, 32 points and an empty line: 6 + 2 * 34 = 74.
    EXPECT_EQ(lines, 6u + 2u * (1u + 32u + 1u));
    EXPECT_EQ(Write_Ring_Section_Template_To(nullptr, 1, 0, 0, 0, 0, 0), 0);
}

TEST(KeywordFile, TextLine)
{
    Text_File input("Stuetze HEB 200   \nzweite Zeile\n");
    EXPECT_STREQ(Read_Text_Line(input.file, 80), "Stuetze HEB 200");
    // The limit counts characters without the terminating zero: 6 gives the full "zweite".
    EXPECT_STREQ(Read_Text_Line(input.file, 6), "zweite");
}

}  // namespace
