// Desktop stand-in: environment and current object, message boxes on standard error, number
// formatting, screen-font extents, spawning and the stdio table hand-over.
#include "gui/zeb.h"
#include "gui/event_source.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <string>

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(ZebEnv, UnsetOrEmptyVariableIsNone)
{
    unsetenv("ZEB_TEST_VALUE");
    EXPECT_EQ(ZEBGetEnv("ZEB_TEST_VALUE"), nullptr);
    setenv("ZEB_TEST_VALUE", "", 1);
    EXPECT_EQ(ZEBGetEnv("ZEB_TEST_VALUE"), nullptr);
    setenv("ZEB_TEST_VALUE", "/opt/zeb/exec", 1);
    EXPECT_STREQ(ZEBGetEnv("ZEB_TEST_VALUE"), "/opt/zeb/exec");
    EXPECT_EQ(ZEBGetEnv(nullptr), nullptr);
}

TEST(ZebCurrentObject, ApplicationNumberAndSettingsFromEnvironment)
{
    EXPECT_EQ(CurOb_Application_Number(), 168);
    unsetenv("ZEB_PRIVATE_DATAPATH");
    EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
    setenv("ZEB_PRIVATE_DATAPATH", "/srv/zeb/private", 1);
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/srv/zeb/private");
    unsetenv("ZEB_OBJECT_NAME");
    EXPECT_EQ(CurOb_Basicname(), nullptr);
    setenv("ZEB_OBJECT_NAME", "Rahmenecke", 1);
    EXPECT_STREQ(CurOb_Basicname(), "Rahmenecke");
    // The id is read as a number, so an unset variable gives 0 where the text settings give a null
    // pointer.
    setenv("ZEB_OBJECT_ID", "42", 1);
    EXPECT_EQ(CurOb_Object_Id(), 42);
    unsetenv("ZEB_OBJECT_ID");
    EXPECT_EQ(CurOb_Object_Id(), 0);
}

TEST(ZebCurrentObject, UserSettingWithDefault)
{
    unsetenv("ZEB_SETTING_UseSheetOkShortKey");
    EXPECT_EQ(ZEBGetUserSetting("UseSheetOkShortKey", 1), 1);
    setenv("ZEB_SETTING_UseSheetOkShortKey", "0", 1);
    EXPECT_EQ(ZEBGetUserSetting("UseSheetOkShortKey", 1), 0);
    // Text that is no number counts as unset: the default 1 comes back, where a plain atoi would
    // give 0.
    setenv("ZEB_SETTING_UseSheetOkShortKey", "nein", 1);
    EXPECT_EQ(ZEBGetUserSetting("UseSheetOkShortKey", 1), 1);
}

TEST(ZebMessage, BoxGoesToStandardErrorWithTitleAndLines)
{
    CaptureStderr();
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Eingabedaten können nicht gelesen werden!");
    Fill_Message("Der Datenzustand wird auf");
    Draw_Message();
    EXPECT_EQ(GetCapturedStderr(),
              "[Meldung] Lesefehler\n"
              "  Die Eingabedaten können nicht gelesen werden!\n"
              "  Der Datenzustand wird auf\n");
}

TEST(ZebMessage, InitMessageStartsAnEmptyBox)
{
    // This first box is filled but not drawn, so a title or line surviving the second Init_Message
    // would show up in the exact comparison.
    Init_Message();
    Set_Message_Title("alt");
    Fill_Message("alte Zeile");
    CaptureStderr();
    Init_Message();
    Fill_Message("neu");
    Draw_Message();
    EXPECT_EQ(GetCapturedStderr(), "[Meldung]\n  neu\n");
}

TEST(ZebMessage, QuestionAnswersWithItsDefault)
{
    // Both defaults are run, so an answer fixed to yes or to no cannot pass.
    for (int def : {0, 1}) {
        CaptureStderr();
        Init_Message();
        Fill_Message("Aktuelle Bearbeitung abbrechen?");
        EXPECT_EQ(Answer_is_Yes(def), def);
        // Fetching the text ends the capture, so it is kept here for the two searches.
        std::string err = GetCapturedStderr();
        EXPECT_NE(err.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos);
        EXPECT_NE(err.find(def ? "Ja (Vorgabe)" : "Nein (Vorgabe)"), std::string::npos);
    }
}

// Standard error gets every line whole, however long (a reason with a file's path); lines beyond
// the box's capacity are dropped.
TEST(ZebMessage, LongLinesAreWholeAndTooManyLinesAreCut)
{
    std::string long_line(1000, 'x');
    CaptureStderr();
    Init_Message();
    for (int i = 0; i < ZEB_MESSAGE_MAX_LINES + 5; ++i)
        Fill_Message(long_line.c_str());
    Draw_Message();
    std::string err = GetCapturedStderr();
    // The indent and the line end belong to the search text, so a shortened or wrapped line is not
    // counted.
    std::string shown = "  " + long_line + "\n";
    size_t lines = 0;
    for (size_t at = err.find(shown); at != std::string::npos; at = err.find(shown, at + 1))
        ++lines;
    EXPECT_EQ(lines, static_cast<size_t>(ZEB_MESSAGE_MAX_LINES));
}

TEST(ZebMessage, PrintMessageSplitsLines)
{
    CaptureStderr();
    // The line end after the last line must not add an empty line to the box.
    PrintMessage("Speicher nicht aussreichend!\nzweite Zeile\n");
    EXPECT_EQ(GetCapturedStderr(), "[Meldung]\n  Speicher nicht aussreichend!\n  zweite Zeile\n");
}

struct Format_Case {
    double value;
    int flags, width, max_decimals, min_decimals;
    const char *text;
};

TEST(ZebFormat, NumbersWithDecimalsAndFill)
{
    // Width fills with blanks on the left: 2.0 in 6 places gives two blanks and "2.00". With 882
    // the width of 20 adds none. Decimals beyond the minimum appear only as far as needed: with 5
    // and 2, 1.5 gives "1.50" and 1.23456 keeps all five. A minimum above the maximum wins (0 and
    // 2 give "3.14"), and -0.001 rounded to zero loses its sign.
    const Format_Case cases[] = {
        {2.0, 0, 6, 2, 2, "  2.00"},
        {1.35, 882, 20, 5, 2, "1.35"},
        {1.5, 882, 20, 5, 2, "1.50"},
        {1.23456, 882, 20, 5, 2, "1.23456"},
        {3.14159, 16, 8, 0, 2, "    3.14"},
        {-0.001, 0, 5, 0, 2, " 0.00"},
        {42.0, 16, 4, 0, 0, "  42"},
        {-12.5, 0, 0, 1, 1, "-12.5"},
    };
    for (const Format_Case &c : cases)
        EXPECT_STREQ(formatNumber(c.value, c.flags, c.width, c.max_decimals, c.min_decimals),
                     c.text)
            << c.value;
    char buffer[64];
    EXPECT_EQ(formatNumber(7.0, 0, 6, 2, 2, buffer), buffer);
    EXPECT_STREQ(buffer, "  7.00");
}

// DejaVu Sans advance widths (units of 1/2048 em): I 604, P 1235, E 1294; a 1255, ß 1290.
TEST(ZebFont, TextExtentsUseFixedMetrics)
{
    Init_RFont();
    int box[4];
    // A count of -1 measures the whole string: 604 + 1235 + 1294 = 3133 units. Widths are rounded
    // to the nearest pixel, as the 3.54 below becomes 4.
    pxQTxX("IPE", -1, box);
    EXPECT_EQ(box[1] - box[0], 18);  // 3133 * 12 / 2048 = 18.36
    pxQTxX("IPE", 1, box);
    EXPECT_EQ(box[1] - box[0], 4);   // 604 * 12 / 2048 = 3.54
    // Pop_RFont selects the given font and Push_RFont brings the former one back, the reverse of
    // what the names suggest.
    Pop_RFont(ZEB_FONT_SMALL);
    pxQTxX("IPE", -1, box);
    EXPECT_EQ(box[1] - box[0], 15);  // 3133 * 10 / 2048 = 15.30
    Push_RFont();
    EXPECT_EQ(Get_RFont(), ZEB_FONT_NORMAL);
    // The same ß as two UTF-8 bytes and as one cp850 byte must end at the same pixel.
    int utf8[4], cp850[4];
    pxQTxX("Ma\xC3\x9F", -1, utf8);
    pxQTxX("Ma\xE1", -1, cp850);
    EXPECT_EQ(utf8[1], cp850[1]);
    pxQTxX(nullptr, -1, box);
    EXPECT_EQ(box[1] - box[0], 0);
}

TEST(ZebFont, ScreenSizeFromEnvironment)
{
    setenv("ZEB_SCREEN_WIDTH", "1600", 1);
    setenv("ZEB_SCREEN_HEIGHT", "900", 1);
    Init_RFont();
    EXPECT_EQ(NPIXEL_X, 1600);
    EXPECT_EQ(NPIXEL_Y, 900);
    unsetenv("ZEB_SCREEN_WIDTH");
    unsetenv("ZEB_SCREEN_HEIGHT");
    // The size is read again at Init_RFont; this second call also leaves the default size behind
    // for later tests.
    Init_RFont();
    EXPECT_EQ(NPIXEL_X, 1280);
    EXPECT_EQ(NPIXEL_Y, 1024);
}

TEST(ZebSpawn, WaitsForTheProgramAndReturnsItsStatus)
{
    const char *true_args[] = {"true", nullptr};
    const char *false_args[] = {"false", nullptr};
    EXPECT_EQ(ZEBSpawnv(0, "/bin/true", true_args), 0);
    EXPECT_EQ(ZEBSpawnv(0, "/bin/false", false_args), 1);
    // Status 7 shows that the program's own exit code comes through, not just success or failure.
    const char *sh_args[] = {"sh", "-c", "exit 7", nullptr};
    EXPECT_EQ(ZEBSpawnv(0, "/bin/sh", sh_args), 7);
    // A program that cannot be started gives -1, which no exit status (0 to 255) can be mistaken
    // for.
    EXPECT_EQ(ZEBSpawnv(0, "/keine/datei/da", true_args), -1);
    EXPECT_EQ(ZEBSpawnv(0, nullptr, true_args), -1);
}

TEST(ZebStdio, TableIsPublishedBack)
{
    // Only the address matters; the table is static so that it outlives the global pointer to it.
    static int table = 18;
    ZEBSetStdioFctPtr(&table);
    EXPECT_EQ(ZEB_STDIO_FCT, &table);
    ZEBSetStdioFctPtr(nullptr);
    EXPECT_EQ(ZEB_STDIO_FCT, nullptr);
}

TEST(ZebDesktop, TimerReturnsFormerStateAndTitleIsKept)
{
    // The result is ignored because the state before this call depends on what ran earlier.
    ZEBSetTimer(0);
    EXPECT_EQ(ZEBSetTimer(1), 0);
    EXPECT_EQ(ZEBSetTimer(0), 1);
    ZEBSetFrameTitle("Position 12: Rahmenecke");
    EXPECT_STREQ(ZEBGetFrameTitle(), "Position 12: Rahmenecke");
    EXPECT_EQ(FindZEBWindow("Forcepick", 9), 0);
}

// Showing another program's window is not possible from here: the request (process id and mode)
// goes to the session transcript and the answer is 0.
TEST(ZebDesktop, ProcessWindowRequestIsRecorded)
{
    const std::string log = Scratch_Path("process_window_transcript");
    // A transcript left by an earlier run must not mix with the exact comparison below.
    std::remove(log.c_str());
    Set_Transcript(log);
    EXPECT_EQ(ShowZEBProcessWindow(4711, 4), 0);
    Set_Transcript("");
    EXPECT_EQ(Read_File(log), "process window to front 4711 4\n");
}
