// Position title file: both layouts, the limits of number and title, a file that ends early, and
// the name built from a short or long component identifier.
#include "frame/position_text.h"
#include "app/startup.h"
#include "base/filenames.h"
#include "base/stdio_table.h"
#include "gui/zeb.h"
#include "listlayout/oli_layout.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(PositionText, ThreeLinesCutNumberAndTitle)
{
    EXPECT_EQ(Read_Position_Text_File(Test_Data_Path("three_lines.TXT").c_str()), 0);
    EXPECT_STREQ(Position_Text.number, "123456");
    EXPECT_STREQ(Position_Text.title, "Riegelanschluss Achse B an Stuetze B2, Rahmenecke ");
    EXPECT_EQ(std::string(Position_Text.title).size(), 50u);
}

TEST(PositionText, OneLineSplitsAtTheColon)
{
    EXPECT_EQ(Read_Position_Text_File(Test_Data_Path("one_line.TXT").c_str()), 0);
    EXPECT_STREQ(Position_Text.number, "12");
    EXPECT_STREQ(Position_Text.title, " Rahmenecke Achse B");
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
        {"one line", "12: Rahmenecke\r\n", "12", " Rahmenecke"},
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
        {"one line after a byte-order mark", "\xEF\xBB\xBF" "7: Titel", 1, "7", " Titel", ""},
        {"three lines after a byte-order mark", "\xEF\xBB\xBFZEB-Position\r\n7\r\nStoß Halle 3 äöü\r\n", 3, "7",
         umlauts, ""},
        {"lone carriage returns", "ZEB-Position\r7\rTitel\r", 3, "7", "Titel", ""},
        {"one line ended by a lone carriage return", "7: Titel\r", 1, "7", " Titel", ""},
        {"UTF-8 without a mark", "ZEB-Position\n7\nStoß Halle 3 äöü\n", 3, "7", umlauts, ""},
        {"UTF-8 on one line", "7: Stoß Halle 3 äöü\n", 1, "7", " " + umlauts, ""},
        {"cp850 stays cp850", "ZEB-Position\n7\n" + umlauts + "\n", 3, "7", umlauts, ""},
        {"UTF-8 number of six characters", "ZEB-Position\nÄÖÜäöüß\nT\n", 3, "\x8E\x99\x9A\x84\x94\x81", "T", ""},
        {"UTF-8 title of 50 characters", "ZEB-Position\n7\n" + std::string(25, 'x') + "äöüäöüäöüäöüäöüäöüäöüäöüä" + "ÄÖ\n", 3,
         "7", std::string(25, 'x') + "\x84\x94\x81\x84\x94\x81\x84\x94\x81\x84\x94\x81\x84\x94\x81\x84\x94\x81"
                                     "\x84\x94\x81\x84\x94\x81\x84", ""},
        {"characters cp850 lacks", "ZEB-Position\n7\nHalle 3 – Stoß €5 – Ende\n", 3, "7", "Halle 3 <U+2013> Sto\xE1 <U+20AC>5 <U+2013> Ende",
         "–€"},
        {"a broken byte after a mark", "\xEF\xBB\xBF" "7: Sto\xE1\n", 1, "7", " Sto<U+FFFD>", "\uFFFD"},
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
        {"stand-in beyond the number of one line", "7–8: Titel\n", 1, "7", " Titel", ""},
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
    EXPECT_STREQ(Position_Text.title, " Sto\xE1");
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
