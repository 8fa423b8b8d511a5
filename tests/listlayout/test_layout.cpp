// List layout stand-in: the directive lines it writes, display length and text width, list tables
// read back and shown.
#include "listlayout/oli_layout.h"

#include "gui/zeb.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Layout calls become plain text lines in the list file, which these tests compare byte for byte.
// Length and width are measured on the visible characters, with the control sequences begun by
// \xCE left out. Tables take the opposite way: a marked block of the file is read into a record,
// queried by row, shown on stderr and then released by the caller.
TEST(LayoutDirectives, EachCallWritesItsLine)
{
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    OLI_setYPositionCM(file, 1, -0.19);
    OLI_reserveSpaceCM(file, 3.0);
    OLI_setMarginsCM(file, 0x10001, 9.0, 0.0);
    OLI_pushMargins(file);
    OLI_popMargins(file, 0x100000);
    OLI_resetMaxMargin(file);
    OLI_storeYPosition(file, 4);
    OLI_restoreYPosition(file, 4);
    // Returns 1 when the line was written; without a file it returns 0.
    EXPECT_EQ(OLI_setFlags(file, 0x380), 1);
    // The line break in the text must come out as a blank, since a directive occupies one line.
    // The literal is split after \x40 because the hex escape would otherwise take in the following
    // 1.
    OLI_setBookmark(file, 16, "\xCE\x40" "1. Eingabe\nzweite Zeile");
    // A null text still writes the directive, with the number alone.
    OLI_setBookmark(file, 17, nullptr);
    OLI_setConvertionFlags(file, 1);
    OLI_setLayout(file, 4115);
    // Comparing the whole file also fixes the order and rules out extra lines. Whole numbers lose
    // their decimals (3.0 becomes 3), and margin codes and flags appear in hexadecimal.
    EXPECT_EQ(File_Bytes(file), "#LAYOUT setYPositionCM 1 -0.19\n"
                           "#LAYOUT reserveSpaceCM 3\n"
                           "#LAYOUT setMarginsCM 0x10001 9 0\n"
                           "#LAYOUT pushMargins\n"
                           "#LAYOUT popMargins 0x100000\n"
                           "#LAYOUT resetMaxMargin\n"
                           "#LAYOUT storeYPosition 4\n"
                           "#LAYOUT restoreYPosition 4\n"
                           "#LAYOUT setFlags 0x380\n"
                           "#LAYOUT setBookmark 16 \xAE\xCE\x40" "1. Eingabe zweite Zeile\xAF\n"
                           "#LAYOUT setBookmark 17\n"
                           "#LAYOUT setConvertionFlags 1\n"
                           "#LAYOUT setLayout 4115\n");
    std::fclose(file);
}

// The calls must return without writing when no list is open.
TEST(LayoutDirectives, AbsentFileIsIgnored)
{
    OLI_setYPositionCM(nullptr, 1, 1.0);
    OLI_setBookmark(nullptr, 16, "x");
    EXPECT_EQ(OLI_setFlags(nullptr, 512), 0);
}

struct Length_Case {
    const char* text;
    int length;
};

TEST(StringLength, CountsDisplayCharactersWithoutEscapes)
{
    // An escape byte hides itself and the character after it, or a braced group up to its closing
    // brace. If that brace is missing, the rest of the text is hidden, so the last case counts the
    // four letters of "open".
    const Length_Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"F\xCE\\t,Rd\xCEr", 5},                       // F t , R d
        {"\xCE{C 1 230 0 0}rot\xCE{C 768}", 3},         // colour groups
        {" \xCE{\xCEL 0 1 2 3 4 } ", 2},                // drawn line: only the two blanks
        {"Stahlgüte", 9},                               // UTF-8 umlaut is one character
        {"Stahlg\x81te", 9},                            // cp850 umlaut
        {"a \xF3 b", 5},                                // list symbol byte
        {"end\xCE", 3},                                 // escape byte at the end
        {"open\xCE{C 1", 4},                            // group without its brace
    };
    for (const auto& c : cases) EXPECT_EQ(MT_String_Length(c.text), c.length) << c.text;
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

// Width is the sum of the advances / 2048 x size x 2.54/72. For "iW" at 10 pt that is 2594/2048 x
// 10 x 2.54/72 = 0.447 cm. Escapes add nothing, and null has width 0.
TEST(StringWidth, DejaVuSansAdvanceWidths)
{
    // DejaVu Sans: '0' advances 1303 units, 'i' 569, 'W' 2025 of 2048 per em. At 72 pt one em is 2.54 cm.
    EXPECT_NEAR(MT_String_Width_CM("0", 72.0), 1303.0 / 2048.0 * 2.54, 1e-9);
    EXPECT_NEAR(MT_String_Width_CM("iW", 10.0), (569.0 + 2025.0) / 2048.0 * 10.0 * 2.54 / 72.0, 1e-9);
    EXPECT_NEAR(MT_String_Width_CM("\xCEH0\xCEr", 72.0), MT_String_Width_CM("0", 72.0), 1e-12);
    EXPECT_LT(MT_String_Width_CM("iiii", 10.0), MT_String_Width_CM("WWWW", 10.0));
    EXPECT_DOUBLE_EQ(MT_String_Width_CM(nullptr, 10.0), 0.0);
}

TEST(TableColours, StoredAndReadBack)
{
    OLI_Table_Colours_Record colours{};
    ASSERT_EQ(getOLITableColours(&colours), 1);
    colours.header_background = 0xF0F0F0;
    colours.button_colour = 7;
    setOLITableColours(&colours);
    // Zeroed, so the values found below can only come from the stored colours.
    OLI_Table_Colours_Record again{};
    ASSERT_EQ(getOLITableColours(&again), 1);
    EXPECT_EQ(again.header_background, 0xF0F0F0ul);
    EXPECT_EQ(again.button_colour, 7);
    EXPECT_EQ(getOLITableColours(nullptr), 0);
}

TEST(ListTables, ReadBackFromTheShowtableBlock)
{
    // Longer than a row can hold, to show that it is cut to OLI_TABLE_ROW_MAX - 1 characters,
    // leaving room for the terminating zero.
    const std::string long_row(1500, 'r');
    FILE* file = File_With("#LAYOUT setFlags 0x280\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile 1\n\n " + long_row
                           + "\n#END_OF_TEXT\n after\n");
    OLI_Table_Record* table = readOLITableFromFILE(file);
    ASSERT_NE(table, nullptr);
    // The two number lines after #SHOWTABLE are no rows, but the empty line is one. Each row loses
    // its leading blank, and reading ends at #END_OF_TEXT.
    ASSERT_EQ(OLI_Table_Row_Count(table), 3);
    EXPECT_STREQ(OLI_Table_Row(table, 0), "Zeile 1");
    EXPECT_STREQ(OLI_Table_Row(table, 1), "");
    EXPECT_EQ(std::string(OLI_Table_Row(table, 2)), std::string(long_row, 0, OLI_TABLE_ROW_MAX - 1));
    EXPECT_EQ(OLI_Table_Row(table, 3), nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(OLITablePropSheet(table, "Fehlermeldungen", nullptr), 0);
    const std::string shown = testing::internal::GetCapturedStderr();
    // rfind from position 0 tests the beginning of the text. Rows are indented by two blanks, so
    // the empty row shows as just those.
    EXPECT_EQ(shown.rfind("[Tabelle] Fehlermeldungen\n  Zeile 1\n  \n  rrr", 0), 0u);
    // Showing the table does not release it; that stays with the caller.
    deleteOLITable(table);

    // The first read leaves the file behind its block, so this one continues from there.
    EXPECT_EQ(readOLITableFromFILE(file), nullptr);  // no further table block behind the first
    std::fclose(file);
    EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
    EXPECT_EQ(OLITablePropSheet(nullptr, "x", nullptr), -1);
}

} // namespace
