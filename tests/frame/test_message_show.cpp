// Showing collected message lists: on the console, as the GUI library's box, as the toolkit's own
// box in scripted sessions on a 640 × 480 screen, as a question and in the output list; and a
// closed list, which has nothing left to show.
#include "frame/message_show.h"
#include "toolkit/labels.h"
#include "toolkit/message.h"
#include "gui/px.h"
#include "support/golden.h"
#include "widgets/view_area.h"
#include "../widgets/sheet_script.h"

#include <gtest/gtest.h>

#include "support/files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// One open list, current, with the given entries; everything back to the start afterwards.
struct List_Scope {
    int list = -1;
    explicit List_Scope(std::initializer_list<const char *> entries, const char *title = "Hinweise")
    {
        Set_Message_Mode(MESSAGE_MODE_COLLECT);
        list = Open_Message_List();
        Set_Message_List_Title(list, title);
        for (const char *e : entries)
            Print_Message_Formatted("%s", e);
    }
    ~List_Scope()
    {
        Close_Message_List(list);
        Set_Message_Mode(MESSAGE_MODE_GUI);
        Enable_Messages();
        Message_Box_Colour = -1;
    }
};

struct Box_Session {
    explicit Box_Session(const std::string &script)
    {
        Start_Sheet_Script(script);
        Undefine_Prop_Sheet();
    }
    ~Box_Session() { End_Sheet_Script(); }
};

const char *const Three[3] = {"^bPlatte zu dünn", "Schraube M16 gewählt", "Schweißnaht a = 4 mm"};

} // namespace

// Each entry on standard output without its codes, followed by an empty line; the mode stays 1.
TEST(MessageShow, ConsoleShowsEachEntryAndAnEmptyLine)
{
    List_Scope s({"^bErste Meldung", "Zweite Meldung"});
    testing::internal::CaptureStdout();
    Show_Current_Message_List(MESSAGE_SHOW_CONSOLE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Erste Meldung\n\nZweite Meldung\n\n");
    EXPECT_EQ(Message_Mode, MESSAGE_MODE_CONSOLE);
    // In console mode a question asks nothing and answers no.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Ask_Current_Message_List_Default_No(), 0);
    EXPECT_EQ(Ask_Current_Message_List_Default_Yes(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// As a GUI box and then in the output list: every character of every entry is kept, only the
// line feeds are gone; each list line starts with the escape 0xCE "b".
TEST(MessageShow, GuiBoxThenOutputListKeepEveryCharacter)
{
    List_Scope s({Three[0], Three[1], Three[2]});
    testing::internal::CaptureStderr();
    Show_Current_Message_List(0);
    const std::string box = testing::internal::GetCapturedStderr();
    EXPECT_NE(box.find("  Platte zu dünn\n"), std::string::npos) << box;  // codes skipped
    EXPECT_NE(box.find("  Schweißnaht a = 4 mm\n"), std::string::npos) << box;
    EXPECT_EQ(std::string(Get_Message_List_Entry(s.list, 1)), "Schraube M16 gewählt");
    FILE *list = std::tmpfile();
    Print_Current_Message_List_to_OLI(list);
    const std::string written = File_Bytes(list);
    std::fclose(list);
    // The list is cp850: ü 0x81, ä 0x84, ß 0xE1; codes stay as they stand.
    for (const char *line : {"\xCE" "b^bPlatte zu d\x81nn\n", "\xCE" "bSchraube M16 gew\x84hlt\n",
                             "\xCE" "bSchwei\xE1naht a = 4 mm\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;
    EXPECT_EQ(Message_Mode, 0);
}

// The question shows the entries and answers with the default while nobody is there to answer.
TEST(MessageShow, QuestionTakesTheDefault)
{
    List_Scope s({"Weiter rechnen?"});
    Set_Message_Mode(MESSAGE_MODE_GUI);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Ask_Current_Message_List_Default_Yes(), 1);
    EXPECT_EQ(Ask_Current_Message_List_Default_No(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[Frage]"), std::string::npos);
    EXPECT_NE(err.find("Weiter rechnen?"), std::string::npos);
    Disable_Messages();
    EXPECT_EQ(Ask_Current_Message_List_Default_Yes(), 0);
}

// A closed list has no entries: nothing is shown or written, and its count is 0.
TEST(MessageShow, ClosedListShowsAndWritesNothing)
{
    int list = -1;
    {
        List_Scope s({"eins", "zwei"});
        list = s.list;
    }
    Current_Message_List = list;
    EXPECT_EQ(Get_Message_List_Count(list), 0);
    EXPECT_EQ(Message_Lists[list].count, 0);
    FILE *file = std::tmpfile();
    Print_Current_Message_List_to_OLI(file);
    EXPECT_EQ(File_Bytes(file), "");
    std::fclose(file);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Show_Current_Message_List(MESSAGE_SHOW_CONSOLE);
    Show_Current_Message_List(0);
    EXPECT_EQ(Show_Current_Message_List_With_Check_Box("Merken"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(MessageShow, MessagesOffShowNothing)
{
    List_Scope s({"eins"});
    Disable_Messages();
    EXPECT_EQ(Show_Current_Message_List_With_Hint_Option(), 1);  // show again next time
    EXPECT_EQ(Message_Box_Hint_Option, 0);
    EXPECT_EQ(Show_Current_Message_List_With_Check_Box("Merken"), 0);
    EXPECT_EQ(Message_Box_Check_Text, nullptr);
}

// The box's contents drawn into an area: three lines at y 20, 36 and 52 from x 15; with the hint
// option the check box 25 below the next line, at y 93, centred on the box's width, its text grey.
TEST(MessageShow, BoxLinesAndCheckBoxPlaces)
{
    List_Scope s({"erste", "zweite", "dritte"});
    Reset_Screen(640, 480);
    const int area = Reserve_View_Area();
    Message_Box_List = s.list;
    Message_Box_Width = 345;
    Message_Box_Hint_Option = 1;
    Set_Message_Mode(MESSAGE_MODE_VIEW_AREA);
    Draw_Message_Box_Callback(area, -1);
    Message_Box_Hint_Option = 0;
    std::vector<int> ys;
    const View_Area_Item_Record *check = nullptr;
    for (const View_Area_Item_Record *i = Get_View_Area_Record(area)->first_item; i; i = i->next) {
        if (i->type == VIEW_ITEM_TEXT) {
            ys.push_back(i->y1);
            EXPECT_EQ(i->x1, 15);
        }
        if (i->type == VIEW_ITEM_CHECK_BOX)
            check = i;
    }
    EXPECT_EQ(ys, (std::vector<int>{20, 36, 52}));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->y1, 93);
    EXPECT_EQ(check->x1, (345 - 245) / 2 + 20);
    EXPECT_STREQ(check->text, "Diesen Hinweis nicht nochmal anzeigen");
    EXPECT_EQ(check->colour, Nearest_RGB_Color(130, 130, 130));
    EXPECT_EQ(Get_View_Area_Color(area), Nearest_RGB_Color(255, 245, 220));  // cream
    Begin_View_Area_Output(-1);
    Delete_View_Area(area);
    Reset_Screen(1280, 1024);
}

// The toolkit's box of three entries is 16·3 + 50 = 98 high (118 with the check box): one page
// without tabs, kind 1, so the sheet is 98 + 33 + 16 + 27 = 174 high, centred at y 153 … 326, and
// "Weiter" lies at y 297 … 317 (307 … 327 for the taller box). Ticking the check box answers
// "not again"; the mode stays 4. The box with the check box is wide enough for the centred check
// box's label not to be cut off.
TEST(MessageShow, ToolkitBoxWithAndWithoutTheCheckBox)
{
    {
        List_Scope s({Three[0], Three[1], Three[2]}, "Eingabefehler");
        Box_Session b("screenshot messages_box_shot\nclick 320 307\n");
        Show_Current_Message_List(MESSAGE_SHOW_TOOLKIT_BOX);
        EXPECT_EQ(Message_Mode, MESSAGE_MODE_VIEW_AREA);
    }
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("messages_box_shot.png"), "messages_box"));
    {
        List_Scope s({Three[0], Three[1], Three[2]}, "Eingabefehler");
        int widest = 0;
        for (const char *e : Three)
            widest = std::max(widest, Get_Text_Width_In_Font((std::string(e) + "\n").c_str(), 0x1000));
        // At least so wide that the label, bold once ticked, ends 15 before the slider (17).
        const int bold = Get_Text_Width_In_Font("Diesen Hinweis nicht nochmal anzeigen", 0x11000);
        const int W = std::max(widest + 40, 2 * (20 + bold + 15 + 17) - 245);
        // The page's area starts at the sheet's left + 8 and 33 + 8 below its top (143).
        const int x0 = 320 - (W + 16) / 2, area_x = x0 + 8, area_y = 143 + 41;
        const int box_x = area_x + static_cast<int>(std::lround((W - 245) / 2.0)) + 10, box_y = area_y + 93 - 5;
        Box_Session b("click " + std::to_string(box_x) + " " + std::to_string(box_y) +
                      "\nscreenshot messages_hint_shot\nclick 320 317\n");
        EXPECT_EQ(Show_Current_Message_List_With_Hint_Option(), 0);
        EXPECT_EQ(Message_Box_Hint_Option, 0);
    }
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("messages_hint_shot.png"), "messages_hint"));
}

// A caller's own check-box text: 1 when it was ticked, 0 when not.
TEST(MessageShow, OwnCheckBoxText)
{
    List_Scope s({"eins", "zwei", "drei"});
    Box_Session b("click 320 317\n");
    EXPECT_EQ(Show_Current_Message_List_With_Check_Box("Ergebnis merken"), 0);
    EXPECT_EQ(Message_Box_Check_Text, nullptr);
}

// An entry 900 pixels wide makes the box 800 wide (on this screen held to 640 − 31 = 609) with a
// horizontal slider, looked at by a person.
TEST(MessageShow, WideEntryGivesTheLargestBox)
{
    std::string wide;
    while (Get_Text_Width_In_Font(wide.c_str(), 0x1000) < 900)
        wide += "Breite Meldung ";
    List_Scope s({wide.c_str()});
    // 1·16 + 50 = 66 high: the sheet 142 high at y 169 … 310, "Weiter" at 281 … 301.
    Box_Session b("screenshot messages_wide_shot\nclick 320 291\n");
    Show_Current_Message_List(MESSAGE_SHOW_TOOLKIT_BOX);
    EXPECT_EQ(Message_Box_Width, 800);
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("messages_wide_shot.png"), "messages_wide"));
}
