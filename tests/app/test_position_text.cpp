// Position title file: both layouts, the limits of number and title, a file that ends early, and
// the name built from a short or long component identifier.
#include "frame/position_text.h"
#include "app/startup.h"
#include "base/filenames.h"
#include "base/stdio_table.h"
#include "gui/zeb.h"
#include "listlayout/oli_layout.h"
#include "render/text_codec.h"
#include "support/files.h"
#include "gui/run_program.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {
// UTF-8 text as UTF-16 bytes, low or high byte of each unit first.
std::string UTF16(const std::string &utf8, bool big_endian)
{
    std::string bytes;
    const auto unit = [&](unsigned u) {
        const char low = static_cast<char>(u & 0xFF), high = static_cast<char>(u >> 8);
        bytes += big_endian ? std::string{high, low} : std::string{low, high};
    };
    for (unsigned cp : Decode_UTF8(utf8, 0xFFFD)) {
        if (cp < 0x10000) {
            unit(cp);
        } else {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}
}

TEST(PositionText, ThreeLinesCutNumberAndTitle)
{
    EXPECT_EQ(Read_Position_Text_File(Test_Data_Path("three_lines.TXT").c_str()), 0);
    EXPECT_STREQ(Position_Text.number, "123456");
    EXPECT_STREQ(Position_Text.title, "Riegelanschluss Achse B an Stuetze B2, Rahmenecke ");
    EXPECT_EQ(std::string(Position_Text.title).size(), 50u);
}

// The blank after the colon parts number and title, as in the list's head "POS. 12: Rahmenecke
// Achse B"; a second blank belongs to the title.
TEST(PositionText, OneLineSplitsAtTheColon)
{
    EXPECT_EQ(Read_Position_Text_File(Test_Data_Path("one_line.TXT").c_str()), 0);
    EXPECT_STREQ(Position_Text.number, "12");
    EXPECT_STREQ(Position_Text.title, "Rahmenecke Achse B");
    const std::string path = Scratch_Path("colon.TXT");
    const struct {
        const char *file, *title;
    } cases[] = {{"12:Rahmenecke\n", "Rahmenecke"}, {"12:  Rahmenecke\n", " Rahmenecke"}, {"12: \n", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        Write_File(path, c.file);
        EXPECT_EQ(Read_Position_Text_File(path.c_str()), 0);
        EXPECT_STREQ(Position_Text.number, "12");
        EXPECT_STREQ(Position_Text.title, c.title);
    }
}

TEST(PositionText, TwoLinesKeepTheNumberAndFail)
{
    EXPECT_EQ(Read_Position_Text_File(Test_Data_Path("two_lines.TXT").c_str()), 1);
    EXPECT_STREQ(Position_Text.number, "47");
    EXPECT_STREQ(Position_Text.title, "");
}

// A second line longer than its limit is not read on as the third line.
TEST(PositionText, OverlongNumberLineDoesNotBecomeTheTitle)
{
    EXPECT_EQ(Read_Position_Text_File(Test_Data_Path("long_number.TXT").c_str()), 0);
    EXPECT_STREQ(Position_Text.number, "123456");
    EXPECT_STREQ(Position_Text.title, "Titel der Position");
}

TEST(PositionText, MissingOrEmptyFile)
{
    Read_Position_Text_File(Test_Data_Path("one_line.TXT").c_str());
    EXPECT_EQ(Read_Position_Text_File(Test_Data_Path("fehlt.TXT").c_str()), 1);
    EXPECT_STREQ(Position_Text.number, "");
    EXPECT_STREQ(Position_Text.title, "");
    std::string empty = Scratch_Path("empty.TXT");
    Write_File(empty, "");
    EXPECT_EQ(Read_Position_Text_File(empty.c_str()), 1);
}

TEST(PositionText, OneLineWithoutColonOrWithLongParts)
{
    std::string path = Scratch_Path("nocolon.TXT");
    Write_File(path, "1234567890\n");
    EXPECT_EQ(Read_Position_Text_File(path.c_str()), 0);
    EXPECT_STREQ(Position_Text.number, "123456");
    EXPECT_STREQ(Position_Text.title, "");
    Write_File(path, "12345678:" + std::string(80, 'T') + "\n");
    EXPECT_EQ(Read_Position_Text_File(path.c_str()), 0);
    EXPECT_STREQ(Position_Text.number, "123456");
    EXPECT_EQ(std::string(Position_Text.title), std::string(50, 'T'));
}

struct Line_End_Case {
    const char *name;
    std::string file;
    const char *number;
    std::string title;
};

// A title file saved with CR LF line ends (as an editor on another system saves it) gives the same
// number and title as one with line feeds: the carriage return before a line feed, or before the
// end of the file, belongs to the line end, also where it falls on the number's or the title's
// limit.
TEST(PositionText, CarriageReturnBelongsToTheLineEnd)
{
    const Line_End_Case cases[] = {
        {"three lines", "ZEB-Position\r\n7\r\nTitel mit CRLF\r\n", "7", "Titel mit CRLF"},
        {"one line", "12: Rahmenecke\r\n", "12", "Rahmenecke"},
        {"number of five, the return sixth", "ZEB-Position\r\n12345\r\nTitel\r\n", "12345", "Titel"},
        {"return on the number line's limit", "ZEB-Position\r\n123456789\r\nTitel\r\n", "123456", "Titel"},
        {"title of 49, the return fiftieth", "ZEB-Position\r\n7\r\n" + std::string(49, 'T') + "\r\n", "7",
         std::string(49, 'T')},
        {"last line without its line feed", "ZEB-Position\r\n7\r\nTitel\r", "7", "Titel"},
    };
    const std::string path = Scratch_Path("crlf.TXT");
    for (const Line_End_Case &c : cases) {
        SCOPED_TRACE(c.name);
        Write_File(path, c.file);
        EXPECT_EQ(Read_Position_Text_File(path.c_str()), 0);
        EXPECT_STREQ(Position_Text.number, c.number);
        EXPECT_EQ(std::string(Position_Text.title), c.title);
    }
}

struct Editor_Case {
    const char *name;
    std::string file;
    int lines;
    std::string number, title;   // cp850
    std::string lacking;         // UTF-8
};

// Title files as editors on other systems save them give the number and title in cp850, as the
// desktop writes them: a byte-order mark is no part of the text, a lone carriage return ends a line,
// a file in UTF-8 is read as UTF-8 (its limits counted in characters; a character cp850 lacks
// stands as the list's stand-in "<U+XXXX>" and is named), and a NUL byte ends its line's text.
TEST(PositionText, TitleFilesOfOtherEditors)
{
    const std::string umlauts = "Sto\xE1 Halle 3 \x84\x94\x81";
    const Editor_Case cases[] = {
        {"one line after a byte-order mark", "\xEF\xBB\xBF" "7: Titel", 1, "7", "Titel", ""},
        {"three lines after a byte-order mark", "\xEF\xBB\xBFZEB-Position\r\n7\r\nStoß Halle 3 äöü\r\n", 3, "7",
         umlauts, ""},
        {"lone carriage returns", "ZEB-Position\r7\rTitel\r", 3, "7", "Titel", ""},
        {"one line ended by a lone carriage return", "7: Titel\r", 1, "7", "Titel", ""},
        {"UTF-8 without a mark", "ZEB-Position\n7\nStoß Halle 3 äöü\n", 3, "7", umlauts, ""},
        {"UTF-8 on one line", "7: Stoß Halle 3 äöü\n", 1, "7", umlauts, ""},
        {"cp850 stays cp850", "ZEB-Position\n7\n" + umlauts + "\n", 3, "7", umlauts, ""},
        {"UTF-8 number of six characters", "ZEB-Position\nÄÖÜäöüß\nT\n", 3, "\x8E\x99\x9A\x84\x94\x81", "T", ""},
        {"UTF-8 title of 50 characters", "ZEB-Position\n7\n" + std::string(25, 'x') + "äöüäöüäöüäöüäöüäöüäöüäöüä" + "ÄÖ\n", 3,
         "7", std::string(25, 'x') + "\x84\x94\x81\x84\x94\x81\x84\x94\x81\x84\x94\x81\x84\x94\x81\x84\x94\x81"
                                     "\x84\x94\x81\x84\x94\x81\x84", ""},
        {"characters cp850 lacks", "ZEB-Position\n7\nHalle 3 – Stoß €5 – Ende\n", 3, "7", "Halle 3 <U+2013> Sto\xE1 <U+20AC>5 <U+2013> Ende",
         "–€"},
        {"a broken byte after a mark", "\xEF\xBB\xBF" "7: Sto\xE1\n", 1, "7", "Sto<U+FFFD>", "\uFFFD"},
        {"NUL in the title", std::string("ZEB-Position\n7\nHalle\0 3\n", 24), 3, "7", "Halle", ""},
        {"NUL in the number", std::string("ZEB-Position\n7\0" "8\nTitel\n", 23), 3, "7", "Titel", ""},
        // A stand-in is cut whole or not at all: "7" and its 8 bytes "<U+2013>" exceed the 6 of a
        // number, 45 characters and the stand-in the 50 of a title, which 42 and it fill. The
        // characters named are those the fields hold, not those of the unread first line.
        {"stand-in beyond the number", "ZEB–Position\n7–8\nT\n", 3, "7", "T", ""},
        {"stand-in beyond the title", "ZEB-Position\n7\n" + std::string(45, 'x') + "–Süd\n", 3, "7",
         std::string(45, 'x'), ""},
        {"stand-in that ends the title", "ZEB-Position\n7\n" + std::string(42, 'x') + "–Süd\n", 3, "7",
         std::string(42, 'x') + "<U+2013>", "–"},
        {"stand-in beyond the number of one line", "7–8: Titel\n", 1, "7", "Titel", ""},
        // UTF-16 as some editors save "Unicode" text, low or high byte first, with or without the
        // byte-order mark: read as UTF-8 is.
        {"UTF-16 low byte first after its mark", UTF16("\uFEFFZEB-Position\r\n7\r\nStoß Halle 3 äöü\r\n", false), 3, "7",
         umlauts, ""},
        {"UTF-16 high byte first after its mark", UTF16("\uFEFF" "7: Stoß – Süd", true), 1, "7",
         "Sto\xE1 <U+2013> S\x81" "d", "–"},
        {"UTF-16 low byte first without a mark", UTF16("ZEB-Position\n7\nStoß Halle 3 äöü\n", false), 3, "7", umlauts, ""},
        {"UTF-16 high byte first without a mark", UTF16("ZEB-Position\n7\nStoß Halle 3 äöü\n", true), 3, "7", umlauts, ""},
        {"UTF-16 of a character beyond 16 bits", UTF16("\uFEFF" "7: Halle \U0001F600", false), 1, "7", "Halle <U+1F600>",
         "\U0001F600"},
    };
    const std::string path = Scratch_Path("editor.TXT");
    for (const Editor_Case &c : cases) {
        SCOPED_TRACE(c.name);
        Write_File(path, c.file);
        EXPECT_EQ(Read_Position_Text_File(path.c_str()), 0);
        EXPECT_EQ(Get_Position_Text_Lines(), c.lines);
        EXPECT_EQ(std::string(Position_Text.number), c.number);
        EXPECT_EQ(std::string(Position_Text.title), c.title);
        EXPECT_EQ(std::string(Get_Position_Text_Lacking()), c.lacking);
    }
}

struct Visible_Case {
    const char *name;
    std::string file;
    std::string number, title;   // cp850
    std::string written;         // UTF-8
};

// Neither field steers a terminal or formats the list: a control character (below 0x20, DEL, and
// U+0080 to U+009F of a UTF-8 file) and "╬", whose cp850 byte 0xCE begins the list's escapes,
// stand as the stand-in naming them, in cp850 as in UTF-8, cut whole as every stand-in. A number
// the 6 bytes cut is kept as the file gives it, to be named.
TEST(PositionText, ControlCharactersAndTheListEscapeAreStandIns)
{
    const Visible_Case cases[] = {
        {"escape sequences, bell, backspace, form feed, DEL", "ZEB-Position\n7\x1B[2J\nTi\x1B[31mROT\x07\x08\x0C\x7F\n",
         "7", "Ti<U+001B>[31mROT<U+0007><U+0008><U+000C><U+007F>", "7<U+001B>[2J"},
        {"the escape byte of cp850", "ZEB-Position\n7\nHalle \xCE" "H 3\n", "7", "Halle <U+256C>H 3", ""},
        {"the escape character of UTF-8", "ZEB-Position\n7\nHalle ╬H 3 ä\n", "7", "Halle <U+256C>H 3 \x84", ""},
        {"a tab after the colon", "7:\tTitel\n", "7", "<U+0009>Titel", ""},
        {"a control character of UTF-8 beyond ASCII", "7: A\xC2\x9B" "B ä\n", "7", "A<U+009B>B \x84", ""},
        {"a number of seven digits", "ZEB-Position\n1234567\nT\n", "123456", "T", "1234567"},
        {"a number of six digits", "ZEB-Position\n123456\nT\n", "123456", "T", ""},
        {"a range of numbers", "ZEB-Position\n7–8\nT\n", "7", "T", "7–8"},
        {"a range of numbers on one line", "7–8: Titel\n", "7", "Titel", "7–8"},
        {"a number that keeps nothing", "ZEB-Position\n\x1B" "7\nT\n", "", "T", "<U+001B>7"},
    };
    const std::string path = Scratch_Path("visible.TXT");
    for (const Visible_Case &c : cases) {
        SCOPED_TRACE(c.name);
        Write_File(path, c.file);
        EXPECT_EQ(Read_Position_Text_File(path.c_str()), 0);
        EXPECT_EQ(std::string(Position_Text.number), c.number);
        EXPECT_EQ(std::string(Position_Text.title), c.title);
        EXPECT_EQ(std::string(Get_Position_Text_Number_Written()), c.written);
    }
    // Every byte of a cp850 file in number and title: none that steers or formats is kept.
    for (int b = 1; b < 256; ++b) {
        if (b == '\n' || b == '\r') continue;
        const std::string one(1, static_cast<char>(b));
        Write_File(path, "ZEB-Position\n" + one + "\nA" + one + "\n");
        ASSERT_EQ(Read_Position_Text_File(path.c_str()), 0) << b;
        for (const char *field : {Position_Text.number, Position_Text.title})
            for (const char *p = field; *p; ++p) {
                const auto c = static_cast<unsigned char>(*p);
                EXPECT_TRUE(c >= 0x20 && c != 0x7F && c != 0xCE) << b << " in " << field;
            }
    }
}

// A title its 50 bytes cut is kept as the file gives it (UTF-8, stand-ins for control characters),
// to be named as a cut number is; a title the field holds whole leaves nothing to name. A stand-in
// takes 8 bytes: 45 letters and "–" need 53 and keep the 45 letters alone.
TEST(PositionText, ATitleItsFiftyBytesCutIsKeptAsWritten)
{
    struct Case {
        const char *name;
        std::string file;
        std::string title;     // cp850
        std::string written;   // UTF-8
    };
    const std::string x50(50, 'x'), x45(45, 'x');
    const Case cases[] = {
        {"fifty letters", "ZEB-Position\n7\n" + x50 + "\n", x50, ""},
        {"fifty-one letters", "ZEB-Position\n7\n" + x50 + "y\n", x50, x50 + "y"},
        {"fifty-one letters on one line", "7: " + x50 + "y\n", x50, x50 + "y"},
        {"a stand-in beyond the fifty bytes", "ZEB-Position\n7\n" + x45 + "–Süd\n", x45, x45 + "–Süd"},
        {"an escape beyond the fifty bytes", "ZEB-Position\n7\n" + x45 + "\x1B[2J\n", x45, x45 + "<U+001B>[2J"},
        {"a cp850 umlaut beyond", "ZEB-Position\n7\n" + x50 + "\x84\n", x50, x50 + "ä"},
        {"a line of 120 letters: the 100 it is read to", "ZEB-Position\n7\n" + std::string(120, 'z') + "\n",
         std::string(50, 'z'), std::string(100, 'z')},
    };
    const std::string path = Scratch_Path("long_title.TXT");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Write_File(path, c.file);
        EXPECT_EQ(Read_Position_Text_File(path.c_str()), 0);
        EXPECT_EQ(std::string(Position_Text.title), c.title);
        EXPECT_EQ(std::string(Get_Position_Text_Title_Written()), c.written);
        EXPECT_EQ(std::string(Get_Position_Text_Number_Written()), "");
    }
    // A later reading of a title that fits names none.
    Write_File(path, "ZEB-Position\n7\nKurz\n");
    EXPECT_EQ(Read_Position_Text_File(path.c_str()), 0);
    EXPECT_EQ(std::string(Get_Position_Text_Title_Written()), "");
}

struct Name_Case {
    const char *identifier;
    const char *name;
};

// The name takes the first four characters of the identifier; a shorter one is taken whole.
TEST(PositionText, FileNameFromTheIdentifier)
{
    const Name_Case cases[] = {
        {"ZB0815", "ZB08_03.TXT"}, {"ID", "ID_03.TXT"}, {"ABCD", "ABCD_03.TXT"}, {"", "_03.TXT"}};
    char name[32];
    for (const Name_Case &c : cases) {
        Make_Position_Text_File_Name(name, sizeof name, c.identifier, "_03.TXT");
        EXPECT_STREQ(name, c.name);
    }
}

TEST(PositionText, ReadsFromTheCurrentDirectory)
{
    std::string dir = Scratch_Path("cwd_title");
    ::mkdir(dir.c_str(), 0755);
    Write_File(dir + "/ID_03.TXT", "7: Stoß\n");
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    std::snprintf(TypV_IM_Start.title_suffix, sizeof TypV_IM_Start.title_suffix, "_%02d.TXT", 3);
    EXPECT_EQ(Read_Position_Text("ID"), 0);
    EXPECT_STREQ(Position_Text.number, "7");
    EXPECT_STREQ(Position_Text.title, "Sto\xE1");
    ASSERT_EQ(chdir(old), 0);
}

TEST(MessageHelpers, FixedErrorBoxes)
{
    CaptureStderr();
    EXPECT_EQ(Show_Read_Error(), 101);
    EXPECT_EQ(Show_Write_Error(), 102);
    EXPECT_EQ(Show_Data_Error(), 103);
    EXPECT_EQ(GetCapturedStderr(), "[Meldung]\n  Lesefehler !!!\n[Meldung]\n  Schreibfehler !!!\n"
                                   "[Meldung]\n  Datenfehler !!!\n");
}

TEST(MessageHelpers, QuotedTextRoundTrip)
{
    std::string path = Scratch_Path("quoted.txt");
    FILE *file = std::fopen(path.c_str(), "w+b");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Write_Quoted_Text(file, "Träger A"), 0);
    EXPECT_EQ(Write_Quoted_Text(file, nullptr), 1);
    EXPECT_EQ(Write_Quoted_Text(nullptr, "x"), 1);
    std::fflush(file);
    EXPECT_EQ(Read_File(path), "\xAETr\x84ger A\xAF\n");
    std::rewind(file);
    char buffer[101];
    EXPECT_EQ(Read_Quoted_Text(file, buffer), 0);
    EXPECT_STREQ(buffer, "Tr\x84ger A");
    EXPECT_EQ(Read_Quoted_Text(file, buffer), 1);
    EXPECT_EQ(Read_Quoted_Text(nullptr, buffer), 1);
    std::fclose(file);
}

TEST(MessageHelpers, QuotedTextReadsAtMost100Characters)
{
    std::string path = Scratch_Path("quoted_long.txt");
    Write_File(path, "\xAE" + std::string(150, 'x') + "\xAF");
    FILE *file = std::fopen(path.c_str(), "rb");
    char buffer[101];
    EXPECT_EQ(Read_Quoted_Text(file, buffer), 0);
    EXPECT_EQ(std::string(buffer), std::string(100, 'x'));
    EXPECT_EQ(std::fgetc(file), 'x');
    std::fclose(file);
}

TEST(MessageHelpers, ProofNotPossibleAndAppendedText)
{
    std::string list_path = Scratch_Path("append.oli");
    std::string source_path = Scratch_Path("source.txt");
    Write_File(source_path, "Zeile 1\nZeile 2\n");
    FILE *list = std::fopen(list_path.c_str(), "wb");
    FILE *source = std::fopen(source_path.c_str(), "rb");
    EXPECT_EQ(Append_Proof_Not_Possible(list, source), 0);
    EXPECT_EQ(Append_List_Text(list, source), 0);
    EXPECT_EQ(Append_List_Text(list, nullptr), 1);
    EXPECT_EQ(Append_Proof_Not_Possible(nullptr, source), 1);
    std::fclose(source);
    std::fclose(list);
    EXPECT_EQ(Read_File(list_path),
              " \xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr\n#END_OF_TEXT\n"
              "Zeile 1\nZeile 2\n#END_OF_TEXT\n"
              "Zeile 1\nZeile 2\n#END_OF_TEXT\n");
}

TEST(MessageHelpers, MessageTableAndSimpleList)
{
    std::string prefix = Scratch_Path("MT01");
    Set_Component_Prefix(prefix.c_str());
    FILE *table = Open_Message_Table(".MTB");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Add_Message_Table_Line(table, 9, "Schraube fehlt"), 9);
    EXPECT_EQ(Add_Message_Table_Line(nullptr, 4, "x"), 4);
    std::fclose(table);
    EXPECT_EQ(Read_File(prefix + ".MTB"), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Schraube fehlt\n");

    std::snprintf(TypV_IM_Start.list_suffix, sizeof TypV_IM_Start.list_suffix, "_%02d.OLI", 3);
    FILE *list = Open_OLI_List_Simple("12", "Rahmenecke", 1);
    ASSERT_NE(list, nullptr);
    std::fclose(list);
    std::string text = Read_File(prefix + "_03.OLI");
    EXPECT_EQ(text.find("#NEWPAGE"), std::string::npos);
    EXPECT_NE(text.find("#CONTENTS\n POS. 12: Rahmenecke\n"), std::string::npos);
    list = Open_OLI_List_Simple("12", "Rahmenecke", 0);
    std::fclose(list);
    EXPECT_EQ(Read_File(prefix + "_03.OLI").rfind("#NEWPAGE\n", 0), 0u);
}

TEST(MessageHelpers, MessageTableIsEndedReadBackAndShown)
{
    std::string prefix = Scratch_Path("MT02");
    Set_Component_Prefix(prefix.c_str());
    OLI_Table_Colours_Record colours{};
    ASSERT_EQ(getOLITableColours(&colours), 1);
    colours.header_background = colours.key_background = 0;
    colours.button_colour = -1;
    setOLITableColours(&colours);

    FILE *table = Open_Message_Table(".MTB");
    ASSERT_NE(table, nullptr);
    Add_Message_Table_Line(table, 0, "Schraube fehlt");
    Add_Message_Table_Line(table, 0, "Nahtdicke zu groß");
    CaptureStderr();
    Show_Message_Table(table);
    EXPECT_EQ(GetCapturedStderr(), "[Tabelle] Fehlermeldungen\n  Schraube fehlt\n  Nahtdicke zu gro\xE1\n");
    std::fclose(table);
    EXPECT_EQ(Read_File(prefix + ".MTB"),
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Schraube fehlt\n Nahtdicke zu gro\xE1\n#END_OF_TEXT\n");
    ASSERT_EQ(getOLITableColours(&colours), 1);
    EXPECT_EQ(colours.header_background, 0xF0F0F0ul);  // light grey 240, 240, 240
    EXPECT_EQ(colours.key_background, 0xF0F0F0ul);
    EXPECT_EQ(colours.button_colour, BUTTON_CI);
    Show_Message_Table(nullptr);
}

TEST(PositionText, SamplePositionOfTheDataFolder)
{
    std::string path = std::string(PROJECT_DATA_DIR) + "/sample/TV01_01.TXT";
    EXPECT_EQ(Read_Position_Text_File(path.c_str()), 0);
    EXPECT_STREQ(Position_Text.number, "1");
    EXPECT_STREQ(Position_Text.title, "IPE 300 b\x81ndig an durchlaufender St\x81tze HEB 300");
}

namespace {
// Sample 1 computed by the program in a refresh run in a folder of its own with the title file
// given, the first combination's label set and the standard result mode; its list rendered to
// PDF by the list viewer's command.
struct Title_Run {
    Program_Result program;
    std::string list, pdf_first_page;
};

Title_Run Run_Sample_With_Title(const std::string &name, const std::string &title_file, const std::string &label)
{
    namespace fs = std::filesystem;
    const std::string dir = Scratch_Path(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string input = Read_File(PROJECT_DATA_DIR "/sample/TV01_01.INP");
    const std::string sample_label = "Eigengewicht~+~Schnee";
    input.replace(input.find(sample_label), sample_label.size(), label);
    // The standard result mode, whose list names each combination with its label.
    const std::string tabular = " 1 1 1 1 3 0.000000";
    input.replace(input.find(tabular), tabular.size(), " 1 1 1 1 1 0.000000");
    Write_File(dir + "/TV01_01.INP", input);
    Write_File(dir + "/TV01_01.TXT", title_file);
    setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
    setenv("DATA", PROJECT_DATA_DIR "/data", 1);
    setenv("DRAM", dir.c_str(), 1);
    setenv("TEMP", dir.c_str(), 1);
    setenv("ZEB_PRIVATE_DATAPATH", PROJECT_DATA_DIR "/private", 1);
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    Title_Run run;
    run.program = Run_Program({TYPVERB_IM_PATH, "TV01", "0", "1", "1", "-refresh"});
    fs::current_path(here);
    run.list = Read_File(dir + "/TV01_01.OLI");
    const std::string pdf = dir + "/TV01_01.pdf", text = dir + "/page1.txt";
    EXPECT_EQ(Run_Program({OLIRENDER_PATH, "-o", pdf, dir + "/TV01_01.OLI"}).status, 0);
    EXPECT_EQ(Run_Program({"pdftotext", "-f", "1", "-l", "1", pdf, text}).status, 0);
    run.pdf_first_page = Read_File(text);
    return run;
}
}

// A title file and a label of the position with ESC, BEL, BS, FF, DEL and the list's escape byte
// 0xCE: the program's list, its messages and the PDF show them as their stand-ins, and the list
// holds no control byte but its line feeds, nor an escape that the title or label began.
TEST(PositionText, ControlCharactersReachNeitherListNorPDF)
{
    const Title_Run run = Run_Sample_With_Title("visible_title", "ZEB-Position\n1\nT\x1B\x07\x08\x0C\x7F\xCEH\n",
                                                "Eigen\x1B[2J\x07gewicht\xCE" "b");
    EXPECT_EQ(run.program.status, 1) << run.program.err;
    const std::string head = "POS. 1: T<U+001B><U+0007><U+0008><U+000C><U+007F><U+256C>H";
    EXPECT_NE(run.list.find("#CONTENTS\n " + head + "\n"), std::string::npos) << run.list.substr(0, 400);
    EXPECT_NE(run.list.find("Eigen<U+001B>[2J<U+0007>gewicht<U+256C>b"), std::string::npos);
    for (const std::string &text : {run.list, run.program.err})
        for (const char c : text) EXPECT_TRUE((static_cast<unsigned char>(c) >= 0x20 && c != '\x7F') || c == '\n') << int(c);
    EXPECT_EQ(run.list.find("\xCE" "H\n"), std::string::npos);
    EXPECT_EQ(run.list.find("gewicht\xCE"), std::string::npos);
    EXPECT_EQ(run.pdf_first_page.rfind(head + "\n", 0), 0u) << run.pdf_first_page;
}

// A title file that an editor saved as UTF-16 heads the list and its pages as the same title in
// cp850 does.
TEST(PositionText, UTF16TitleHeadsListAndPDF)
{
    const std::string utf16 = std::string("\xFF\xFE" "Z\0\r\0\n\0" "1\0\r\0\n\0S\0t\0o\0\xDF\0\r\0\n\0", 26);
    const Title_Run run = Run_Sample_With_Title("utf16_title", utf16, "Eigengewicht~+~Schnee");
    EXPECT_EQ(run.program.status, 1) << run.program.err;
    EXPECT_NE(run.list.find("#CONTENTS\n POS. 1: Sto\xE1\n"), std::string::npos) << run.list.substr(0, 400);
    EXPECT_EQ(run.pdf_first_page.rfind("POS. 1: Stoß\n", 0), 0u) << run.pdf_first_page;
}
