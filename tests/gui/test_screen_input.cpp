// The screen calls, the script parser, the message wait with its masks and ticks, the none and
// script sources, and a scripted screenshot.
#include "gui/desktop_files.h"
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/script_parse.h"
#include "gui/zeb.h"
#include "render/palette.h"
#include "script_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>


// Command letters map onto shared fields: a to d hold numbers in the order written, text holds the
// words, and `right` is a flag reused by more than one command.
TEST(ScriptParse, CommandsAndTheirFields)
{
    const std::string script =
        "# a comment\n\nscreen 640 480\nmove 10 20\nclick 5 6 right\npress 1 2\nrelease 3 4\n"
        "drag 1 2 30 40\nkey Enter x3\nkey Ctrl+C\nkey 316\ntype \"Stütze \\\"A\\\"\"\nwheel 7 8 -2\n"
        "wait 300\nanswer no\nanswer file /tmp/a.key\nanswer menu 3\n"
        "window \"ZEB - Bauteilauswahl\" open\nscreenshot start\nclose\n";
    std::vector<Script_Command> c;
    std::string error;
    ASSERT_TRUE(Parse_Script(script, &c, &error)) << error;
    // The script has 20 lines. The comment and the blank line yield no command, so 18 remain.
    ASSERT_EQ(c.size(), 18u);
    EXPECT_EQ(c[0].op, Script_Op::Screen);
    EXPECT_EQ(c[0].a, 640);
    EXPECT_EQ(c[2].op, Script_Op::Click);
    EXPECT_TRUE(c[2].right);
    EXPECT_EQ(c[5].op, Script_Op::Drag);
    EXPECT_EQ(c[5].d, 40);
    // For a key, a is the code and b the repeat count: "Enter x3" gives 13 and 3.
    EXPECT_EQ(c[6].a, 13);
    EXPECT_EQ(c[6].b, 3);
    EXPECT_EQ(c[7].a, 3);
    EXPECT_EQ(c[8].a, 316);
    // The outer quotes are dropped and each \" inside becomes a plain quote, so a typed text can
    // contain quotes itself.
    EXPECT_EQ(c[9].text, "Stütze \"A\"");
    EXPECT_EQ(c[10].c, -2);
    EXPECT_EQ(c[11].a, 300);
    EXPECT_EQ(c[12].text, "no");
    // An answer keeps the whole rest of its line as text, with "file" or "menu" still in front.
    EXPECT_EQ(c[13].text, "file /tmp/a.key");
    EXPECT_EQ(c[14].text, "menu 3");
    EXPECT_EQ(c[15].text, "ZEB - Bauteilauswahl");
    // A window command has no mouse button; here the flag `right` means "open".
    EXPECT_TRUE(c[15].right);
    EXPECT_EQ(c[16].text, "start");
    EXPECT_EQ(c[17].op, Script_Op::Close);
    EXPECT_EQ(c[17].line, 20);
}

TEST(ScriptParse, BadLinesNamed)
{
    // Besides unknown words and missing fields, the list covers values that parse but are refused:
    // a repeat count or wheel turn of zero, a negative wait, a screenshot name that leaves its
    // directory and a 10 by 10 screen.
    const char* bad[] = {"jump 1 2", "move 1", "move 1 2 right", "click a b", "key Hyper",
                         "key Enter x0", "wheel 1 2 0", "wait -5", "answer maybe", "type \"open",
                         "window \"A\" ajar", "screenshot ../x", "close now", "screen 10 10"};
    for (const char* line : bad) {
        std::vector<Script_Command> c;
        std::string error;
        EXPECT_FALSE(Parse_Script(std::string("move 1 1\n") + line + "\n", &c, &error)) << line;
        EXPECT_EQ(error.rfind("Zeile 2:", 0), 0u) << error;
    }
}

TEST(ScriptParse, KeyCodes)
{
    struct Case { const char* name; int code; };
    // Three ranges show here: Ctrl with a letter gives its place in the alphabet (Ctrl+V is 22),
    // Home is 256 + 0x47 = 327, and Shift+Home puts the same 0x47 on 512, giving 583.
    const Case cases[] = {{"BS", 8}, {"Enter", 13}, {"Esc", 27}, {"F1", 315}, {"Home", 327}, {"Up", 328},
                          {"PgUp", 329}, {"Left", 331}, {"Right", 333}, {"End", 335}, {"Down", 336},
                          {"PgDn", 337}, {"Del", 339}, {"Ctrl+End", 373}, {"Ctrl+Home", 375},
                          {"Ctrl+A", 1}, {"Ctrl+V", 22}, {"Ctrl+X", 24}, {"Tab", 9}, {"q", 'q'},
                          {"Shift+Home", 512 + 0x47}, {"Shift+Left", 512 + 0x4B}, {"Shift+Right", 512 + 0x4D},
                          {"Shift+End", 512 + 0x4F}};
    for (const Case& c : cases) EXPECT_EQ(Script_Key_Code(c.name), c.code) << c.name;
}

TEST_F(Scripted, MasksSkipOtherKindsAndKeysStayQueued)
{
    Use("move 10 20\nclick 5 6\nkey F1\nkey Enter\nclose\n");
    ZEB_Message m;
    InitZEBMessage(&m);
    EXPECT_EQ(m.wait_ms, 100);
    // The move is not asked for: taken into the pointer, then the press answers.
    EXPECT_EQ(GetZEBMessage(ZEB_MSG_LEFT_DOWN, &m), ZEB_MSG_LEFT_DOWN);
    EXPECT_EQ(m.x, 5);
    EXPECT_EQ(M_LEFT, 1);
    // F1 and Enter are still unread in the script at this point. hitkey() looks only at keys
    // already taken in, so it reports none.
    EXPECT_EQ(hitkey(), -1);  // takes no new input
    // Release, then two keys the mask does not ask for: they stay queued for the kit.
    EXPECT_EQ(GetZEBMessage(ZEB_MSG_LEFT_UP, &m), ZEB_MSG_LEFT_UP);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(GetZEBMessage(ZEB_MSG_LEFT_DOWN, &m), ZEB_MSG_SYSTEM);  // the close ends any wait
    // hitkey() only looks at the queue, so the same F1 is still there for the getkey() that
    // follows, which removes it.
    EXPECT_EQ(hitkey(), ZEB_KEY_F1);
    EXPECT_EQ(getkey(), ZEB_KEY_F1);
    EXPECT_EQ(getkey(), ZEB_KEY_ENTER);
    // Both keys are gone, yet a key is reported: the pending close counts as one, and getkey()
    // then delivers it as Esc. A loop that waits only for keys can thus end.
    EXPECT_EQ(getkeymask(), 1);
    EXPECT_EQ(getkey(), ZEB_KEY_ESC);  // nothing left and a close pending
}

TEST_F(Scripted, TicksEveryWaitTimeOnTheVirtualClock)
{
    Use("wait 250\nkey Esc\nwait 40\nclose\n");
    Event_Source& source = Current_Event_Source();
    ZEB_Message m;
    InitZEBMessage(&m);
    // With ticks every 100 ms, the 250 ms pause gives ticks at 100 and 200. The remaining 50 ms
    // are too short for a third, so the key arrives at 250.
    const int mask = ZEB_MSG_KEY | ZEB_MSG_TIMER;
    EXPECT_EQ(GetZEBMessage(mask, &m), ZEB_MSG_TIMER);
    EXPECT_EQ(source.now_ms(), 100);
    EXPECT_EQ(GetZEBMessage(mask, &m), ZEB_MSG_TIMER);
    EXPECT_EQ(GetZEBMessage(mask, &m), ZEB_MSG_KEY);  // 50 ms left: the key comes first
    EXPECT_EQ(m.key, ZEB_KEY_ESC);
    EXPECT_EQ(source.now_ms(), 250);
    EXPECT_EQ(hitkey(), -1);  // a key the mask asked for is taken by the message
    // Without ticks asked for, a pause passes silently.
    EXPECT_EQ(GetZEBMessage(ZEB_MSG_KEY, &m), ZEB_MSG_SYSTEM);
    // The 40 ms pause still advances the clock, 250 + 40 = 290, although no message reported it.
    EXPECT_EQ(source.now_ms(), 290);
    ZEBSleep(1000);  // the virtual clock only
    EXPECT_EQ(source.now_ms(), 1290);
}

TEST_F(Scripted, TimerSwitchGivesTicksWithoutTheMaskBit)
{
    Use("wait 100\nclose\n");
    const int former = ZEBSetTimer(1);
    ZEB_Message m;
    InitZEBMessage(&m);
    EXPECT_EQ(GetZEBMessage(ZEB_MSG_KEY, &m), ZEB_MSG_TIMER);
    // The switch outlives the test, so the former value goes back. The next call returns the value
    // in force before it, which proves the restore.
    ZEBSetTimer(former);
    EXPECT_EQ(ZEBSetTimer(-1), former);
}

TEST_F(Scripted, ReleaseLoopEndsAndWheelSigns)
{
    Use("press 3 3\nmove 4 4\nrelease 4 4\nwheel 9 9 -2\nclose\n");
    ZEB_Message m;
    InitZEBMessage(&m);
    ASSERT_EQ(GetZEBMessage(ZEB_MSG_LEFT_DOWN, &m), ZEB_MSG_LEFT_DOWN);
    // The cap of 10 rounds turns a button that never comes up into a failed check instead of a
    // hang.
    int rounds = 0;
    while (M_LEFT && rounds < 10) {
        Get_Mouse_Event();
        ++rounds;
    }
    EXPECT_EQ(M_LEFT, 0);
    // One event per call: the move is the first round, the release the second.
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(M_XPOS, 4);
    EXPECT_EQ(GetZEBMessage(ZEB_MSG_WHEEL, &m), ZEB_MSG_WHEEL);
    EXPECT_EQ(M_SCROLL, -2);
    // A pointer confined to a rectangle stays inside it.
    Pop_Mouse_Move_Restriction(10, 10, 20, 20);
    // Each axis is clamped by itself: x 50 drops to 20, y 5 rises to 10.
    msStCu(50, 5);
    EXPECT_EQ(M_XPOS, 20);
    EXPECT_EQ(M_YPOS, 10);
    // The pair works opposite to what its names suggest: the Pop call above set the rectangle, and
    // this Push call lifts it, so x reaches 50 again.
    Push_Mouse_Move_Restriction();
    msStCu(50, 5);
    EXPECT_EQ(M_XPOS, 50);
}

TEST_F(Scripted, ExhaustedScriptEndsWithItsOwnCode)
{
    Use("move 1 1\n");
    ZEB_Message m;
    InitZEBMessage(&m);
    // Each exit check runs its statement in a child process. The parent's script is not consumed,
    // so the second check also starts with the move unread.
    EXPECT_EXIT(GetZEBMessage(ZEB_MSG_LEFT_DOWN, &m), ::testing::ExitedWithCode(3), "script ended while waiting");
    EXPECT_EXIT(
        {
            M_LEFT = 1;
            while (M_LEFT) Get_Mouse_Event();
        },
        ::testing::ExitedWithCode(ZEB_SCRIPT_EXHAUSTED_EXIT), "script ended while waiting");
}

TEST_F(Scripted, AnswersWindowsAndTranscript)
{
    Use("window \"ZEB - Bauteilauswahl\" open\nwindow \"ZEB - Profil\" open\nwindow \"ZEB - Profil\" closed\nanswer no\nkey Esc\nanswer yes\nclose\n");
    // The count limits the comparison to the first 13 bytes, "ZEB - Bauteil", so a beginning is
    // enough to find the longer name. The Profil window was opened and then closed, so the last
    // state decides.
    EXPECT_EQ(FindZEBWindow("ZEB - Bauteil", 13), 1);
    EXPECT_EQ(FindZEBWindow("ZEB - Profil", 12), 0);
    testing::internal::CaptureStderr();
    Init_Message();
    Set_Message_Title("Frage");
    EXPECT_EQ(Answer_is_Yes(1), 0);   // the script says no
    // The "answer yes" further on must not be used here: the Esc in front of it has to decide the
    // box.
    EXPECT_EQ(Answer_is_Yes(1), 0);   // next command is a key: Esc works the box's Nein button
    testing::internal::GetCapturedStderr();
    ZEBSetFrameTitle("Position 1: Stoß");
    const std::string log = Read_All(log_);
    EXPECT_NE(log.find("> window \"ZEB - Bauteilauswahl\" open\n"), std::string::npos) << log;
    EXPECT_NE(log.find("> answer no\nbox Frage Frage -> Nein\n"), std::string::npos) << log;
    // The extra "sheet -> 2" line tells the two ways apart: a key works the box's sheet, while a
    // scripted answer settles the box without one.
    EXPECT_NE(log.find("> key Esc\nsheet -> 2\nbox Frage Frage -> Nein\n"), std::string::npos) << log;
    EXPECT_NE(log.find("title Position 1: Stoß\n"), std::string::npos) << log;
}

TEST(NoneSource, WaitsReportAClose)
{
    Set_Event_Source(Make_None_Source());
    Reset_Input();
    ZEB_Message m;
    InitZEBMessage(&m);
    // Ticks are in the mask, but this source gives no tick: a program started without input gets
    // the close at once instead of looping on timers.
    EXPECT_EQ(GetZEBMessage(ZEB_MSG_LEFT_DOWN | ZEB_MSG_TIMER, &m), ZEB_MSG_SYSTEM);
    EXPECT_EQ(getkeymask(), 1);
    // The button is set by hand as if a press had been seen. Get_Mouse_Event() must clear it, or a
    // loop waiting for the release would never end.
    M_LEFT = 1;
    EXPECT_EQ(Get_Mouse_Event(), 0);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(FindZEBWindow("ZEB", 3), 0);
    Reset_Input();
    Set_Event_Source(nullptr);
}

TEST(Colours, PaletteDesktopAndNearest)
{
    // Looking up a colour can append to the shared palette, so it is reset before the test, to
    // make index 256 predictable, and after it, to leave no extra entry behind.
    Reset_Palette();
    int r = 0, g = 0, b = 0;
    pxQCR(15, &r, &g, &b);
    EXPECT_EQ(r + g + b, 3 * 255);
    EXPECT_EQ(Nearest_RGB_Color(255, 255, 255), 15);
    EXPECT_EQ(Nearest_RGB_Color(0, 0, 0), BLACK_CI);
    const int odd = Nearest_RGB_Color(1, 2, 3);  // not in the fixed table: appended
    EXPECT_EQ(odd, 256);
    // The entry appended above is found again by the other lookup, not added a second time.
    EXPECT_EQ(Nearest_Color_Index(1, 2, 3), odd);
    pxQCR(-1, &r, &g, &b);
    EXPECT_EQ((r << 16 | g << 8 | b), 0x3A6EA5);
    pxQCR(GetZEBColor(-1), &r, &g, &b);
    EXPECT_EQ((r << 16 | g << 8 | b), 0x3A6EA5);
    pxFgc(4);
    EXPECT_EQ(pxQFgc(), 4);
    int c = 0;
    pxQFgc(&c);
    EXPECT_EQ(c, 4);
    Reset_Palette();
}

TEST(ScreenCalls, ShapesTextAndSavedRectangles)
{
    Reset_Screen(40, 24);
    Init_RFont();
    pxFgc(BLACK_CI);
    // The corners come in reverse order. Both ends belong to the rectangle, so it covers columns
    // 28 to 30 and rows 18 to 20.
    pxRect(30, 20, 28, 18);
    EXPECT_EQ(Screen_Canvas().pixel(28, 18), 0u);
    EXPECT_EQ(Screen_Canvas().pixel(30, 20), 0u);
    EXPECT_EQ(Screen_Canvas().pixel(31, 20), 0xFFFFFFu);
    Save_Screen_Rectangle(0, 0, 39, 23);
    // Text: every ink pixel lies within [x, x + width] and above the baseline's descent.
    int box[4];
    pxQTxX("Maß", -1, box);
    pxText(2, 14, "Maß");
    int left = 99, right = -1;
    // The scan stops at column 26, short of the black rectangle from column 28, which would
    // otherwise count as ink.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 27; ++x)
            if (Screen_Canvas().pixel(x, y) != 0xFFFFFFu) left = std::min(left, x), right = std::max(right, x);
    EXPECT_GE(left, 2);
    EXPECT_LE(right, 2 + box[1] - box[0]);
    // Three pixels of slack allow for the empty margin a glyph may have at its right side.
    EXPECT_GE(right, 2 + box[1] - box[0] - 3);
    Restore_Screen_Rectangle(0, 0, 39, 23);
    EXPECT_EQ(Screen_Canvas().pixel(4, 10), 0xFFFFFFu);
    // The rectangle was drawn before the save and the text after it, so restoring brings back the
    // one and removes the other.
    EXPECT_EQ(Screen_Canvas().pixel(29, 19), 0u);
    // XOR twice leaves the screen as it was.
    pxSBop(3);
    pxFgc(15);
    pxRect(0, 0, 39, 23);
    EXPECT_EQ(Screen_Canvas().pixel(29, 19), 0xFFFFFFu);
    // The second pass has its corners swapped and must touch each pixel exactly once. White XOR
    // black gives white, and white XOR white gives black again.
    pxRect(39, 23, 0, 0);
    pxSBop(0);
    EXPECT_EQ(Screen_Canvas().pixel(29, 19), 0u);
    EXPECT_EQ(Screen_Canvas().pixel(0, 0), 0xFFFFFFu);
    // Right-aligned box text ends at the box's right edge.
    Reset_Screen(60, 20);
    pxFgc(BLACK_CI);
    pxBTxt(10, 0, 49, 19, "W", 1, 0xC0 | 0x20 | 0x02);
    int ink_right = -1;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            if (Screen_Canvas().pixel(x, y) != 0xFFFFFFu) ink_right = std::max(ink_right, x);
    EXPECT_LE(ink_right, 49);
    EXPECT_GE(ink_right, 46);
    Reset_Screen(1280, 1024);
}

TEST(Desktop, FileFindsClipboardUserStrings)
{
    const std::string dir = Tmp_Dir() + "/finds";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/ZADA_168.NAD") << "x";
    std::ofstream(dir + "/zada_168.nad2") << "x";
    std::ofstream(dir + "/other.txt") << "x";
    DOS_Find_Record rec{};
    ASSERT_EQ(DOSFindFirstFile((dir + "\\*.nad").c_str(), &rec), 0);
    EXPECT_STREQ(rec.name, "ZADA_168.NAD");
    EXPECT_NE(DOSFindNext(&rec), 0);
    DOSFindClose(&rec);
    EXPECT_NE(DOSFindFirstFile((dir + "/nothing/*").c_str(), &rec), 0);
    char text[8];
    ZEBSetClipboardText("Kopfplatte");
    // The 8-byte buffer takes 7 characters and the terminator. The result is the number copied,
    // not the clipboard's full length of 10.
    EXPECT_EQ(ZEBGetClipboardText(text, sizeof text), 7);
    EXPECT_STREQ(text, "Kopfpla");
    char buffer[21];
    // A user string is read from the environment variable formed from ZEB_SETTING_ and its name;
    // without it the call returns -1.
    setenv("ZEB_SETTING_UseSheetOkShortKey", "13", 1);
    EXPECT_EQ(ZEBGetUserString("UseSheetOkShortKey", buffer), 0);
    EXPECT_STREQ(buffer, "13");
    unsetenv("ZEB_SETTING_UseSheetOkShortKey");
    EXPECT_EQ(ZEBGetUserString("UseSheetOkShortKey", buffer), -1);
}

TEST(ScreenCalls, TurnedBoxTextStaysInItsBox)
{
    struct Case { int code; bool upright; };
    const Case cases[] = {{0x0C0 | 0x10 | 0x02, true}, {0x1C0 | 0x10 | 0x02, false},
                          {0x2C0 | 0x10 | 0x02, true}, {0x4C0 | 0x10 | 0x02, false},
                          {0x0C0, true}};  // the bare base centres both ways too
    for (const Case& c : cases) {
        Reset_Screen(80, 80);
        Init_RFont();
        pxFgc(BLACK_CI);
        pxBTxt(10, 10, 69, 69, "Schnitt", -1, c.code);
        int x1 = 99, y1 = 99, x2 = -1, y2 = -1;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                if (Screen_Canvas().pixel(x, y) != 0xFFFFFFu)
                    x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
        // Without this stop an empty screen would pass the four bounds below, since the starting
        // values 99 and -1 satisfy them.
        ASSERT_GE(x2, 0) << c.code;
        EXPECT_GE(x1, 10) << c.code;
        EXPECT_GE(y1, 10) << c.code;
        EXPECT_LE(x2, 69) << c.code;
        EXPECT_LE(y2, 69) << c.code;
        // A turned line is taller than wide; centred, it straddles the box's centre 39.5.
        EXPECT_EQ(x2 - x1 > y2 - y1, c.upright) << c.code;
        EXPECT_TRUE(x1 < 40 && x2 > 39 && y1 < 40 && y2 > 39) << c.code;
    }
    Reset_Screen(1280, 1024);
}

TEST(Desktop, SpawnModesAndDesktopNames)
{
    const char* const true_argv[] = {"true", nullptr};
    const char* const false_argv[] = {"false", nullptr};
    // A desktop name: backslashes, upper case, ".exe"; found as /bin/true.
    EXPECT_EQ(ZEBSpawnv(0, "\\bin\\TRUE.exe", true_argv), 0);
    // Mode 0 returns the program's own exit code, here 1, while -1 below means it could not be
    // started.
    EXPECT_EQ(ZEBSpawnv(0, "/bin/false", false_argv), 1);
    EXPECT_EQ(ZEBSpawnv(1, "/bin/true", true_argv), 0);
    // Mode 2 returns a process number without waiting, so the exit status has to be fetched by
    // polling; 0 means still running.
    const int pid = ZEBSpawnv(2, "/bin/true", true_argv);
    EXPECT_GT(pid, 0);
    int status = -1;
    while (CheckZEBProcess(pid, &status) == 0) ZEBSleep(5);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ZEBSpawnv(0, "/kein/programm.exe", true_argv), -1);
}

TEST_F(Scripted, ScreenshotOfAScriptedDrawing)
{
    const std::string shot = Tmp_Dir() + "/zeichnung.png";
    // A picture left by an earlier run would satisfy the PNG check even if this run wrote none.
    std::remove(shot.c_str());
    Use("screen 320 200\nwait 100\nscreenshot zeichnung\nclose\n");
    ZEB_Message m;
    InitZEBMessage(&m);
    ASSERT_EQ(GetZEBMessage(ZEB_MSG_TIMER, &m), ZEB_MSG_TIMER);  // the screen command took effect
    EXPECT_EQ(NPIXEL_X, 320);
    Init_RFont();
    NPIXEL_X = 320, NPIXEL_Y = 200;
    pxFgc(GetZEBColor(-1));
    pxRect(0, 0, 319, 199);
    pxFgc(15);
    pxRect(10, 10, 309, 189);
    pxFgc(BLACK_CI);
    pxLine(10, 30, 309, 30);
    pxText(16, 26, "Stirnplatte Träger – Stütze α = 45°");
    pxFgc(Nearest_RGB_Color(200, 0, 0));
    const int xs[3] = {40, 80, 60}, ys[3] = {150, 150, 110};
    pxFill(3, xs, ys);
    pxFgc(2);
    pxCrcl(140, 130, 20);
    pxTkLn(180, 110, 240, 160, 4);
    pxSLn(3);
    pxFgc(BLACK_CI);
    pxLine(180, 170, 300, 170);
    pxSLn(0);
    const unsigned char arrow[5] = {0x20, 0x70, 0xF8, 0x20, 0x20};
    pxMask(270, 110, 274, 114, arrow, 1);
    // Pop_RFont selects a font and Push_RFont returns to the one before, so each Pop here is
    // closed by a Push.
    Pop_RFont(0x11000);
    pxBTxt(10, 40, 309, 60, "fett zentriert", -1, 0xC0 | 0x10 | 0x02);
    Push_RFont();
    Pop_RFont(0);
    pxText(16, 86, "M 12  10.9  fest");
    Push_RFont();
    // The bitmap does not exist; the call must leave the session running so that the screenshot is
    // still taken.
    pxDrawTransparentDIB("fehlt.bmp", 250, 60, 300, 100, 201, -1, 255, 0, 255);
    // This wait is what runs the screenshot command, before the close ends it. All drawing has to
    // be done by now to appear in the picture.
    EXPECT_EQ(GetZEBMessage(ZEB_MSG_KEY, &m), ZEB_MSG_SYSTEM);
    // A PNG file starts with one non-text byte followed by the letters "PNG", hence the offset of
    // 1.
    EXPECT_EQ(Read_All(shot).substr(1, 3), "PNG");
    EXPECT_NE(Read_All(log_).find("screenshot " + shot), std::string::npos);
    Reset_Screen(1280, 1024);
}
