// Message routine: delivery by mode, code pairs, the view-area line position, collected lists
// with their duplicate rule and growth, typed messages and the redirect.
#include "toolkit/message.h"
#include "toolkit/labels.h"
#include "base/basic_tools.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <string>

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {
// Drives the message routine through its global state and checks what reaches standard output,
// standard error, the view-area position or the collected lists. Mode, redirect, enable flag,
// current list and font flags outlive a single test, so Reset puts them back both before and after
// each one. Tests then pick a mode, send a message and read the result; those that collect must
// open a list first, because a free slot stores nothing.
class MessageTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Closes every slot, open or not, since a test may leave any number of lists open, and so also
    // gives back their entries. The font flags matter as well: the view-area test expects 0x1000
    // for a plain line.
    static void Reset()
    {
        for (int i = 0; i < MESSAGE_LIST_SLOTS; ++i)
            Close_Message_List(i);
        Enable_Messages();
        Set_Message_Redirect(nullptr);
        Set_Message_Mode(MESSAGE_MODE_GUI);
        Current_Message_List = 0;
        Set_Text_Font_Flags(0x1000);
    }
    // Hands the text over as an argument of "%s", so a per-cent sign in it is not read as a
    // format. The chosen mode stays set afterwards.
    static std::string Stdout_Of_Mode(int mode, const char *text)
    {
        Set_Message_Mode(mode);
        CaptureStdout();
        Print_Message_Formatted("%s", text);
        std::fflush(stdout);
        return GetCapturedStdout();
    }
};
}

// The list is opened first, so the count of 0 comes from the disabling and not from a missing
// list.
TEST_F(MessageTest, DisabledMessagesReachNothingInAnyMode)
{
    int list = Open_Message_List();
    Disable_Messages();
    for (int mode : {0, 1, 2, 3, 4, 7}) {
        Set_Message_Mode(mode);
        CaptureStdout();
        CaptureStderr();
        Print_Message_Formatted("Meldung %d", mode);
        Print_Error_Message("Fehler");
        Collect_Message("gesammelt");
        Print_Message_In_Mode(1, "Konsole");
        std::fflush(stdout);
        EXPECT_EQ(GetCapturedStdout(), "");
        EXPECT_EQ(GetCapturedStderr(), "");
    }
    EXPECT_EQ(Get_Message_List_Count(list), 0);
    EXPECT_EQ(Message_Y, 20);
}

TEST_F(MessageTest, ConsoleDropsLeadingCodesAndKeepsTheLineEnd)
{
    // Both leading pairs go. The routine adds its own line end even when the text already has one,
    // hence two; a pair further inside the text is printed as it stands.
    EXPECT_EQ(Stdout_Of_Mode(MESSAGE_MODE_CONSOLE, "^b^pZwei Codes\n"), "Zwei Codes\n\n");
    EXPECT_EQ(Stdout_Of_Mode(MESSAGE_MODE_CONSOLE, "ohne ^b Code"), "ohne ^b Code\n");
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-zero-length"
// Not even the line end that other console messages get is written.
TEST_F(MessageTest, EmptyFormatDeliversNothing)
{
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    CaptureStdout();
    Print_Message_Formatted("");
    Print_Message_In_Mode(MESSAGE_MODE_CONSOLE, "");
    std::fflush(stdout);
    EXPECT_EQ(GetCapturedStdout(), "");
}
#pragma GCC diagnostic pop

TEST_F(MessageTest, GuiModeShowsTheTextWithoutCodes)
{
    // Mode 9 has no delivery of its own and takes the same path as mode 0.
    for (int mode : {0, 9}) {
        Set_Message_Mode(mode);
        CaptureStderr();
        Print_Message_Formatted("^bSpeicher nicht aussreichend!");
        EXPECT_EQ(GetCapturedStderr(), "[Meldung]\n  Speicher nicht aussreichend!\n");
    }
}

TEST_F(MessageTest, SilentModeDropsTheMessage)
{
    EXPECT_EQ(Stdout_Of_Mode(MESSAGE_MODE_SILENT, "still"), "");
}

// From y = 20, a "^b" line and a plain line each step 16 (36, 52) and a "^2" line steps 8 (60).
// The line end in "^bfett\n" adds no further step. The bold bit 0x10000 lasts for one line: the
// next plain line is back at 0x1000.
TEST_F(MessageTest, ViewAreaLinesStepDownByTheirCode)
{
    Set_Message_Mode(MESSAGE_MODE_VIEW_AREA);
    EXPECT_EQ(Message_X, 15);
    EXPECT_EQ(Message_Y, 20);
    Print_Message_Formatted("^bfett\n");
    EXPECT_EQ(Get_Text_Font_Flags(), 0x11000);
    EXPECT_EQ(Message_Y, 36);
    Print_Message_Formatted("normal");
    EXPECT_EQ(Get_Text_Font_Flags(), 0x1000);
    EXPECT_EQ(Message_Y, 52);
    Print_Message_Formatted("^2eng");
    EXPECT_EQ(Message_Y, 60);
    Print_Message_Formatted("^pzweite Farbe");
    EXPECT_EQ(Get_Text_Font_Flags(), 0);
    EXPECT_EQ(Message_X, 15);
}

// A new text is refused when it is longer than two characters and an entry begins with it. So
// "abcd" falls to "abcdef", but "abcdef" is taken although "abc" is stored, and "ab" is stored
// twice. Both refusals here are against the newest entry.
TEST_F(MessageTest, CollectRefusesRepeatsLongerThanTwoCharacters)
{
    int list = Open_Message_List();
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    Print_Message_Formatted("abc");
    Print_Message_Formatted("abc");
    EXPECT_EQ(Get_Message_List_Count(list), 1);
    Print_Message_Formatted("ab");
    Print_Message_Formatted("ab");
    EXPECT_EQ(Get_Message_List_Count(list), 3);
    Print_Message_Formatted("abcdef");
    EXPECT_EQ(Get_Message_List_Count(list), 4);
    Print_Message_Formatted("abcd");  // a beginning of "abcdef"
    EXPECT_EQ(Get_Message_List_Count(list), 4);
    EXPECT_STREQ(Get_Message_List_Entry(list, 0), "abc\n");
    EXPECT_STREQ(Get_Message_List_Entry(list, 3), "abcdef\n");
}

// Slot 0 is current but was never opened; collecting does not open it.
TEST_F(MessageTest, CollectIntoAFreeListStoresNothing)
{
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    Print_Message_Formatted("verloren");
    EXPECT_EQ(Get_Current_Message_Count(), 0);
}

// Opening reserves no entries. The first one makes room for 10, the eleventh raises it to 20, and
// the entries at both ends must survive the growth.
TEST_F(MessageTest, ListCapacityGrowsInStepsOfTen)
{
    int list = Open_Message_List();
    EXPECT_EQ(Message_Lists[list].capacity, 0);
    Collect_Message("Eintrag %d", 1);
    EXPECT_EQ(Message_Lists[list].capacity, 10);
    for (int i = 2; i <= 10; ++i)
        Collect_Message("Eintrag %d", i);
    EXPECT_EQ(Message_Lists[list].capacity, 10);
    Collect_Message("Eintrag %d", 11);
    EXPECT_EQ(Message_Lists[list].capacity, 20);
    EXPECT_EQ(Get_Message_List_Count(list), 11);
    EXPECT_STREQ(Get_Message_List_Entry(list, 10), "Eintrag 11\n");
    EXPECT_STREQ(Get_Message_List_Entry(list, 0), "Eintrag 1\n");
}

TEST_F(MessageTest, EntryKeepsAtMost498Characters)
{
    int list = Open_Message_List();
    std::string text(600, 'z');
    Collect_Message("%s", text.c_str());
    // The cut applies to the text, and the line end is added after it: 498 + 1 = 499 characters.
    EXPECT_EQ(std::string(Get_Message_List_Entry(list, 0)), std::string(498, 'z') + "\n");
}

TEST_F(MessageTest, MessageInModeFourRestoresThePosition)
{
    Set_Message_Mode(MESSAGE_MODE_VIEW_AREA);
    // Moves y away from its start value, so the 20 below shows that the call ends at the start
    // position and not at the caller's 100.
    Message_Y = 100;
    Print_Message_In_Mode(MESSAGE_MODE_VIEW_AREA, "Zeile");
    EXPECT_EQ(Message_Mode, MESSAGE_MODE_VIEW_AREA);
    EXPECT_EQ(Message_X, 15);
    EXPECT_EQ(Message_Y, 20);
}

// The given mode holds for this one call; the silent mode is back afterwards.
TEST_F(MessageTest, MessageInModeKeepsTheModeForGood)
{
    Set_Message_Mode(MESSAGE_MODE_SILENT);
    CaptureStdout();
    Print_Message_In_Mode(MESSAGE_MODE_CONSOLE, "einmal %d", 1);
    std::fflush(stdout);
    EXPECT_EQ(GetCapturedStdout(), "einmal 1\n");
    EXPECT_EQ(Message_Mode, MESSAGE_MODE_SILENT);
}

// Mode -1 means the current mode. The text is formatted once, then framed with a prefix and a
// closing "!" or, for hints, "."; a second formatting would take the "%s" left in "100%s" for a
// missing argument.
TEST_F(MessageTest, TypedMessagesFrameTheTextAndKeepPercentSigns)
{
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    CaptureStdout();
    Print_Error_In_Mode(-1, "Auslastung %d%%", 105);
    Print_Warning_Message("Schraube %s", "M20");
    Print_Hint_Message("Hinweis");
    std::fflush(stdout);
    EXPECT_EQ(GetCapturedStdout(),
              "FEHLER: Auslastung 105%!\nWARNUNG: Schraube M20!\nHINWEIS: Hinweis.\n");

    int list = Open_Message_List();
    Print_Error_In_Mode(MESSAGE_MODE_COLLECT, "%s", "50% erreicht");
    // The frame itself starts with "^b": a collected entry keeps the code, while console and box
    // output drop it.
    EXPECT_STREQ(Get_Message_List_Entry(list, 0), "^bFEHLER: 50% erreicht!\n");
    EXPECT_EQ(Message_Mode, MESSAGE_MODE_CONSOLE);

    Set_Message_Mode(MESSAGE_MODE_GUI);
    CaptureStderr();
    Print_Warning_In_Mode(-1, "%s", "100%s");
    EXPECT_EQ(GetCapturedStderr(), "[Meldung]\n  WARNUNG: 100%s!\n");
}

// Unlike a mode given for one message, this change stays in Message_Mode. The redirect points at a
// local variable, so TearDown has to clear it.
TEST_F(MessageTest, RedirectTurnsViewAreaModeIntoConsoleForGood)
{
    int target = 0;
    Set_Message_Redirect(&target);
    Set_Message_Mode(MESSAGE_MODE_VIEW_AREA);
    CaptureStdout();
    Print_Message_Formatted("^bumgeleitet");
    std::fflush(stdout);
    EXPECT_EQ(GetCapturedStdout(), "umgeleitet\n");
    EXPECT_EQ(Message_Mode, MESSAGE_MODE_CONSOLE);
}

TEST_F(MessageTest, MessageBufferIsGivenBack)
{
    int before = Get_Alloc_Count();
    Set_Message_Mode(MESSAGE_MODE_SILENT);
    Print_Message_Formatted("%d", 1);
    EXPECT_EQ(Get_Alloc_Count(), before);
}

// A failed open returns -1 and leaves the current list alone, as does closing a list that is not
// current. The freed slot 4 is then handed out again.
TEST_F(MessageTest, TenListsAtMost)
{
    for (int i = 0; i < MESSAGE_LIST_SLOTS; ++i)
        EXPECT_EQ(Open_Message_List(), i);
    EXPECT_EQ(Open_Message_List(), -1);
    EXPECT_EQ(Current_Message_List, 9);
    Close_Message_List(4);
    EXPECT_EQ(Current_Message_List, 9);
    EXPECT_EQ(Open_Message_List(), 4);
}

// The result is 2 for a number beyond the slots, 1 for a slot that is not open and 0 for success.
// Titles are cut to 199 characters, and closing clears them.
TEST_F(MessageTest, SelectAndTitleCheckTheSlot)
{
    EXPECT_EQ(Select_Message_List(10), 2);
    EXPECT_EQ(Select_Message_List(3), 1);
    EXPECT_EQ(Set_Message_List_Title(12, "x"), 2);
    EXPECT_EQ(Set_Message_List_Title(3, "x"), 1);
    int list = Open_Message_List();
    int other = Open_Message_List();
    EXPECT_EQ(Select_Message_List(list), 0);
    EXPECT_EQ(Current_Message_List, list);
    std::string title(300, 't');
    EXPECT_EQ(Set_Message_List_Title(other, title.c_str()), 0);
    EXPECT_EQ(std::string(Message_Lists[other].title), std::string(199, 't'));
    Set_Message_List_Symbol(other, 3);
    EXPECT_EQ(Message_Lists[other].symbol, 3);
    Close_Message_List(other);
    EXPECT_STREQ(Message_Lists[other].title, "");
    EXPECT_EQ(Get_Message_List_Count(other), 0);
}

TEST_F(MessageTest, ReopenedListStartsEmptyAndClosingFreesEntries)
{
    Collect_Message("Puffer anlegen");  // the operation keeps its own buffer from now on
    int before = Get_Alloc_Count();
    int list = Open_Message_List();
    Collect_Message("eins");
    Collect_Message("zwei");
    // Two entries raise the count by one, so they share a single block, which closing gives back.
    EXPECT_EQ(Get_Alloc_Count(), before + 1);
    Close_Message_List(list);
    EXPECT_EQ(Get_Alloc_Count(), before);
    EXPECT_EQ(Open_Message_List(), list);
    EXPECT_EQ(Get_Message_List_Count(list), 0);
    EXPECT_EQ(Message_Lists[list].symbol, -1);
}
