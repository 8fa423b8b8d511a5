// The event handling of a view area under the script source: the hit windows of each item kind,
// the first-added item winning, selectable texts set back, picture buttons let go elsewhere, the
// field editors with the walk to the next field, and the bound short keys.
// The area is created at (100, 100)-(400, 300) on a full-screen sheet: an item at content (x, y)
// is on the screen at (100 + x, 100 + y). Font 0 is 8 px a character.
#include "widgets/view_area.h"
#include "widgets/text_editor.h"
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "support/golden.h"

#include "sheet_script.h"

#include <gtest/gtest.h>

#include "support/files.h"

#include <string>
#include <vector>

namespace {

std::vector<int> Calls;
void Record_Change(int value, double* number) { Calls.push_back(number != nullptr ? static_cast<int>(*number * 10) : value); }

struct Event_Scope {
    int n = -1;
    explicit Event_Scope(const std::string& script)
    {
        Start_Sheet_Script(script);
        n = Create_View_Area(100, 100, 400, 300, 0, 0);
        Calls.clear();
    }
    void Show()
    {
        Update_View_Area(n);
        Activate_Prop_Sheet();
    }
    ~Event_Scope()
    {
        Delete_All_View_Areas();
        End_Sheet_Script();
        UseSheetBreakShortKey = UseSheetOkShortKey = UseSheetHelpShortKey = UseSheetJumpShortKey = 0;
    }
};

} // namespace

// Check box "Stahl" at content (50, 40): screen X 150, Y 140, label 40 px. Hit from x 130 to 190,
// y 130 to 142. Without a label from x 130 to 141 (X − 9).
TEST(ViewEvent, CheckBoxHitWindow)
{
    const struct {
        const char* why;
        bool label;
        int x, y;
        int result, state;
    } cases[] = {
        {"on the label", true, 170, 140, 1, 1},         {"on the mark", true, 131, 135, 1, 1},
        {"the label's right end", true, 190, 142, 1, 1}, {"past the label", true, 191, 140, 0, 0},
        {"25 px left of x", true, 125, 140, 0, 0},      {"above", true, 150, 129, 0, 0},
        {"no label: x − 9", false, 141, 140, 1, 1},     {"no label: x − 8", false, 142, 140, 0, 0},
    };
    for (const auto& c : cases) {
        Event_Scope s("press " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nrelease " +
                      std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
        int state = 0;
        Add_Check_Box_to_View_Area(s.n, 50, 40, c.label ? "Stahl" : nullptr, 0, 0, &state, nullptr);
        Set_View_Item_Callback(s.n, Record_Change);
        s.Show();
        EXPECT_EQ(Handle_View_Area_Event(s.n), c.result) << c.why;
        EXPECT_EQ(state, c.state) << c.why;
        EXPECT_EQ(Calls.size(), static_cast<size_t>(c.state)) << c.why;
        EXPECT_EQ(M_LEFT, 0) << c.why;  // the release was waited for
    }
}

// Radio buttons 1 and 2 share an int; a click on the second sets 2 and calls back with 2. An
// inactive button is passed over. Two overlapping click zones: the one added first wins.
TEST(ViewEvent, RadioInactiveAndOverlap)
{
    {
        Event_Scope s("click 170 180\n");
        int choice = 1, on = 1;
        Add_Radio_Button_to_View_Area(s.n, 50, 60, "eins", 0, 0, 1, &choice, &on);
        Add_Radio_Button_to_View_Area(s.n, 50, 80, "zwei", 0, 0, 2, &choice, &on);
        Set_View_Item_Callback(s.n, Record_Change);
        s.Show();
        EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
        EXPECT_EQ(choice, 2);
        EXPECT_EQ(Calls, std::vector<int>{2});
    }
    {
        Event_Scope s("click 170 180\n");
        int choice = 1, off = 0;
        Add_Radio_Button_to_View_Area(s.n, 50, 80, "zwei", 0, 0, 2, &choice, &off);
        s.Show();
        EXPECT_EQ(Handle_View_Area_Event(s.n), 0);
        EXPECT_EQ(choice, 1);
    }
    {
        Event_Scope s("click 160 160\n");
        int result = 0;
        Add_Click_Zone_to_View_Area(s.n, 40, 40, 80, 80, 7, &result);
        Add_Click_Zone_to_View_Area(s.n, 50, 50, 90, 90, 8, &result);
        s.Show();
        EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
        EXPECT_EQ(result, 7);
    }
}

// A picture button pressed on it and let go outside still stores its value. A chosen selectable
// text is set back by a click that hits nothing, which still answers 1.
TEST(ViewEvent, PictureButtonAndSelectableText)
{
    {
        Event_Scope s("press 130 130\nmove 500 400\nrelease 500 400\n");
        int result = 0;
        Add_Picture_Button_to_View_Area(s.n, 20, 20, 32, 21, "knopf.bmp", 0, 0, 0, nullptr, 9, &result, nullptr);
        s.Show();
        EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
        EXPECT_EQ(result, 9);
        EXPECT_EQ(M_LEFT, 0);
    }
    {
        // "IPE" at (20, 30): screen X 120, Y 130; hit x 118 … 146, y 121 … 132.
        Event_Scope s("click 130 130\nclick 350 250\nclick 350 250\n");
        int chosen = 0;
        Add_Select_Text_to_View_Area(s.n, 20, 30, "IPE", 0, 0, 0, 5, 4, &chosen);
        s.Show();
        EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
        EXPECT_EQ(chosen, 4);
        EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
        EXPECT_EQ(chosen, 0);
        EXPECT_EQ(Handle_View_Area_Event(s.n), 0);  // nothing left to set back
    }
}

// The number field "%.2f" at content (50, 100) with its change callback, then the text field at
// (50, 130) below it.
static void Add_Number_Then_Text_Field(int n, double* v, char* buffer, View_Change_Fct callback)
{
    Add_Float_Edit_to_View_Area(n, 50, 100, v, "%.2f", 0, 0, nullptr);
    Set_View_Item_Callback(n, callback);
    Add_Text_Edit_to_View_Area(n, 50, 130, buffer, 0, 0, nullptr);
}

// A number field at content (50, 100) (screen 150, 200; "%.2f" of 3.14159 is "3.14", 32 px): a
// click opens the editor; Enter asks for the next field, the text field at (50, 130) (buffer
// "abcd", 4 long). It is typed into and left with Esc: the walk ends and the call answers 1.
TEST(ViewEvent, NumberFieldThenNextTextField)
{
    Event_Scope s("click 160 195\ntype \"2,5\"\nkey Enter\ntype \"xy\"\nkey Enter\n");
    double v = 3.14159;
    char buffer[8] = "abcd";
    Add_Number_Then_Text_Field(s.n, &v, buffer, Record_Change);
    s.Show();
    EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_EQ(Calls, std::vector<int>{25});
    EXPECT_STREQ(buffer, "xy");
    EXPECT_EQ(M_XPOS, 150);  // the pointer is put on the last field: (X, Y − 8)
    EXPECT_EQ(M_YPOS, 222);
}

// A text field at content (50, 130) (screen 150, 230) calls its change callback when its edit is
// taken, with 0 and no number; its text left as it was (Enter on the name shown) is no edit and
// calls nothing, nor does Esc, which keeps the text.
TEST(ViewEvent, TextFieldCallsBackWhenItsEditIsTaken)
{
    const struct {
        const char *keys, *text;
        std::vector<int> calls;
    } cases[] = {{"type \"xy\"\nkey Enter\n", "xy", {0}}, {"key Enter\n", "abcd", {}}, {"type \"xy\"\nkey Esc\n", "abcd", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Event_Scope s(std::string("click 160 225\n") + c.keys);
        char buffer[8] = "abcd";
        Add_Text_Edit_to_View_Area(s.n, 50, 130, buffer, 0, 0, nullptr);
        Set_View_Item_Callback(s.n, Record_Change);
        s.Show();
        EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(Calls, c.calls);
    }
}

// A text field's length is the characters of its text when it is added, however many bytes their
// UTF-8 takes: "Größte Süd" padded to 12 characters (14 bytes) in a buffer of 37 (12 characters of up
// to three bytes and the terminator, as the caller says). The field at content (50, 130) opens at
// screen (150, 230), its box from x 142, character i from x 146 + 8 i. Two characters typed at
// its end fill it and a third is refused with the 12 it takes; a click before ß puts the caret
// there; twelve umlauts typed over the marked text go in whole. Without the caller's word the
// buffer holds its text's bytes ("abcde " in 7): an ä after the e does not fit and is refused, an x
// goes in.
TEST(ViewEvent, TextFieldCountsCharacters)
{
    const struct {
        const char *keys, *edited;
        bool said;
    } cases[] = {
        {"key End\ntype \"en\"\nkey Esc\n", "Größte Süd  ", false},
        {"key End\ntype \"en\"\nkey Enter\n", "Größte Süden", false},
        {"key End\ntype \"en!\"\nanswer ok\nkey Enter\n", "Größte Süden", true},
        {"click 170 230\ntype \"X\"\nkey Enter\n", "GröXßte Süd ", false},
        {"type \"ÄÖÜäöüßÄÖÜäöX\"\nanswer ok\nkey Enter\n", "ÄÖÜäöüßÄÖÜäö", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Event_Scope s(std::string("click 160 225\n") + c.keys);
        char buffer[37] = "Größte Süd  ";
        Add_Text_Edit_to_View_Area(s.n, 50, 130, buffer, 0, 0, nullptr);
        EXPECT_EQ(Get_View_Area_Record(s.n)->last_item->extra, 12);
        Set_View_Item_Edit_Buffer_Size(s.n, sizeof buffer);
        s.Show();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_STREQ(buffer, c.edited);
        EXPECT_EQ(said.find("  Das Feld nimmt höchstens 12 Zeichen auf.\n") != std::string::npos, c.said) << said;
    }
    Event_Scope s("click 160 225\nkey End\ntype \"äx\"\nanswer ok\nkey Enter\n");
    char name[8] = "abcde ";
    Add_Text_Edit_to_View_Area(s.n, 50, 130, name, 0, 0, nullptr);
    s.Show();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(name, "abcdex");
    EXPECT_NE(said.find("  Das Feld ist voll: Umlaute und Sonderzeichen belegen darin mehr Platz als andere Zeichen.\n"),
              std::string::npos) << said;
}

// A field the focus passes through is no edit: the number field "%.2f" of 3.14159 shows "3.14"; left
// with Enter, Tab or a click elsewhere, or with its own text typed again, it keeps 3.14159 and calls
// nothing, and the walk goes on to the text field after Enter and Tab; a text typed in goes in.
TEST(ViewEvent, FieldPassedThroughIsNoEdit)
{
    const struct {
        const char *keys;
        double value;
        std::vector<int> calls;
    } cases[] = {{"key Enter\nkey Esc\n", 3.14159, {}},
                 {"key Tab\nkey Esc\n", 3.14159, {}},
                 {"click 400 400\n", 3.14159, {}},
                 {"type \"3.14\"\nkey Enter\nkey Esc\n", 3.14159, {}},
                 {"type \"3.15\"\nkey Enter\nkey Esc\n", 3.15, {31}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Event_Scope s(std::string("click 160 195\n") + c.keys);
        double v = 3.14159;
        char buffer[8] = "abcd";
        Add_Number_Then_Text_Field(s.n, &v, buffer, Record_Change);
        s.Show();
        Handle_View_Area_Event(s.n);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(Calls, c.calls);
        EXPECT_STREQ(buffer, "abcd");
    }
}

// Choices given an index their lists do not offer (a value of the caller's file): a text choice of
// five entries at content (60, 40) (screen 160, 140) with index 7, and a picture choice of one entry
// at (60, 100) (screen 160, 200) with index 2. Clicked and left with Esc, Tab, Enter (which walks
// on to the picture choice) or a click beside the list, both keep their index and nobody is told;
// an entry picked with Down and Enter is the choice's, and its owner is told.
TEST(ViewEvent, ChoiceKeepsAnIndexItDoesNotOfferUntilAnEntryIsPicked)
{
    const View_Choice_Entry entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    const struct {
        const char *keys;
        int text, picture;
        std::vector<int> calls;
    } cases[] = {{"key Esc\n", 7, 2, {}},
                 {"key Tab\n", 7, 2, {}},
                 {"key Enter\nkey Enter\n", 7, 2, {}},
                 {"key Enter\nkey Esc\n", 7, 2, {}},
                 {"click 600 450\n", 7, 2, {}},
                 {"key Down\nkey Enter\nkey Esc\n", 0, 2, {0}},
                 {"key Enter\nkey Down\nkey Enter\n", 7, 0, {0}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        Event_Scope s(std::string("click 165 137\n") + c.keys);
        int text = 7, picture = 2;
        Add_Text_Choice_to_View_Area(s.n, 60, 40, entries, 0, 4, 5, &text, nullptr);
        Set_View_Item_Callback(s.n, Record_Change);
        Add_Picture_Choice_to_View_Area(s.n, 60, 100, "keine.bmp", 35, 35, 1, 0, &picture, nullptr);
        Set_View_Item_Callback(s.n, Record_Change);
        s.Show();
        EXPECT_EQ(text, 7);
        EXPECT_EQ(picture, 2);
        EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(picture, c.picture);
        EXPECT_EQ(Calls, c.calls);
    }
}

// A key typed ahead while the first field is left is not dropped by the walk to the next field
// (only a click drops the keys pressed before it): it is the next field's. The number field's
// callback takes the next input event, the "x", into the key queue before the walk goes on; the
// text field's editor takes it from there, and Enter leaves it with "x".
static void Queue_Next_Key(int, double*)
{
    ZEB_Message m;
    InitZEBMessage(&m);
    GetZEBMessage(ZEB_MSG_TIMER, &m);
    Calls.push_back(hitkey());
}

TEST(ViewEvent, WalkToTheNextFieldKeepsAKeyTypedAhead)
{
    Event_Scope s("click 160 195\ntype \"2,5\"\nkey Enter\ntype \"x\"\nkey Enter\n");
    double v = 3.14159;
    char buffer[8] = "abcd";
    Add_Number_Then_Text_Field(s.n, &v, buffer, Queue_Next_Key);
    s.Show();
    EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_EQ(Calls, std::vector<int>{'x'});
    EXPECT_EQ(hitkey(), -1);
    EXPECT_STREQ(buffer, "x");
}

// The next field is brought into view from where it stands at the current scroll position. Area
// (100, 100)-(400, 300) with a horizontal slider: R = 400, scrolled to x 95. The text field at
// content x 100 (32 characters visible, width 32 × (8 + 1) = 288 px) stands at X = 100 + 100 − 95
// = 105: x − scroll 5 ≤ 8 gives scroll 100 − 9 = 91; X + 288 + 5 = 398 does not reach R, so the
// right-hand rule leaves it at 91 (its left end in sight, its right end at 100 + 100 − 91 + 288 =
// 397 inside the area).
TEST(ViewEvent, NextFieldBroughtIntoViewFromWhereItStands)
{
    Start_Sheet_Script("click 210 195\nkey Enter\nkey Esc\n");
    const int n = Create_View_Area(100, 100, 400, 300, 1, 0);
    double v = 1.0;
    char buffer[40] = "abcdefghijklmnopqrstuvwxyzabcdef";
    Add_Float_Edit_to_View_Area(n, 200, 100, &v, "%.1f", 0, 0, nullptr);
    Add_Text_Edit_to_View_Area(n, 100, 130, buffer, 0, 0, nullptr);
    Add_Line_to_View_Area(n, 0, 0, 1000, 0, 0);
    Get_View_Area_Record(n)->scroll_x = 95;
    Update_View_Area(n);
    Activate_Prop_Sheet();
    EXPECT_EQ(Handle_View_Area_Event(n), 1);
    int x = -1, y = -1;
    Get_View_Area_Scroll(n, &x, &y);
    EXPECT_EQ(x, 91);
    EXPECT_EQ(y, 0);
    Delete_All_View_Areas();
    End_Sheet_Script();
}

// The editor item at content (20, 20)-(220, 120) (screen 120…320 × 120…220): a click places the
// caret, the typed text goes into the buffer, a click outside ends the editing. The call answers 0
// although the text changed; the caller reads the buffer.
TEST(ViewEvent, EditorAnswersZeroAfterEditing)
{
    Event_Scope s("click 130 135\ntype \"ab\"\nclick 390 290\n");
    char buffer[21] = "\n";
    Add_Text_Editor_to_View_Area(s.n, 20, 20, 220, 120, buffer, 20, 0, 0, 1, nullptr);
    s.Show();
    EXPECT_EQ(Handle_View_Area_Event(s.n), 0);
    EXPECT_STREQ(buffer, "ab\n");
}

// The field's top must lie 12 px below the scroll position: content y 10 does not react, 12 does.
TEST(ViewEvent, FieldTooCloseToTheTopDoesNotReact)
{
    const struct {
        int y, result;
    } cases[] = {{10, 0}, {12, 1}};
    for (const auto& c : cases) {
        const int Y = 100 + c.y;
        Event_Scope s("click 160 " + std::to_string(Y) + "\nkey Esc\n");
        double v = 1.0;
        Add_Float_Edit_to_View_Area(s.n, 50, c.y, &v, "%.1f", 0, 0, nullptr);
        s.Show();
        EXPECT_EQ(Handle_View_Area_Event(s.n), c.result) << c.y;
        EXPECT_DOUBLE_EQ(v, 1.0);
    }
}

// Escape with the break key off answers 0 and leaves the key; with it on and bound to 5 the value
// is stored, the key taken, 1. Enter with the OK key on but no binding: 0, the key stays.
TEST(ViewEvent, ShortKeys)
{
    const struct {
        const char* why;
        const char* key;
        int brk, ok;
        bool bind_esc;
        int result, v, pending;
    } cases[] = {
        {"break key off", "Esc", 0, 1, true, 0, 0, ZEB_KEY_ESC},
        {"break key on", "Esc", 1, 0, true, 1, 5, -1},
        {"Enter without binding", "Enter", 1, 1, true, 0, 0, ZEB_KEY_ENTER},
        {"Escape without binding", "Esc", 1, 0, false, 0, 0, ZEB_KEY_ESC},
    };
    for (const auto& c : cases) {
        // A key that does not end the hover wait stays queued until the pointer leaves the area.
        Event_Scope s(std::string("move 200 200\nkey ") + c.key + "\nmove 600 450\nclose\n");
        UseSheetBreakShortKey = c.brk;
        UseSheetOkShortKey = c.ok;
        int v = 0;
        if (c.bind_esc)
            Set_View_Area_Esc_Result(s.n, 5, &v);
        s.Show();
        // The pointer rests in the area: the key ends the hover wait.
        ZEB_Message m;
        InitZEBMessage(&m);
        GetZEBMessage(ZEB_MSG_MOVE, &m);
        EXPECT_EQ(Handle_View_Area_Event(s.n), c.result) << c.why;
        EXPECT_EQ(v, c.v) << c.why;
        EXPECT_EQ(hitkey(), c.pending) << c.why;
    }
}

// The pointer stays in the area: a bound Escape ends the hover wait at the next tick and fires.
TEST(ViewEvent, BoundKeyEndsTheHoverWait)
{
    Event_Scope s("move 200 200\nkey Esc\nwait 300\nclose\n");
    UseSheetBreakShortKey = 1;
    int v = 0;
    Set_View_Area_Esc_Result(s.n, 5, &v);
    s.Show();
    EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(getkeymask(), 0);  // the close was not reached
}

// Hovering a click zone with a hand cursor and a hint: the cursor and the hint box come while the
// pointer is inside and go when it leaves the zone (the hint box's screen is put back).
// Zone (20, 20)-(80, 60) on the screen (120, 120)-(180, 160); the hint opens at pointer y + 20.
TEST(ViewEvent, HoverCursorAndHint)
{
    Event_Scope s("move 150 140\nscreenshot i31b_hint\nmove 300 250\nmove 600 450\nclose\n");
    int result = 0;
    Add_Click_Zone_to_View_Area(s.n, 20, 20, 80, 60, 1, &result);
    Set_Click_Zone_Cursor(s.n, 18);
    Set_Click_Zone_Hint(s.n, "Stirnplatte", 0, 0, 0);
    s.Show();
    const unsigned below = Screen_Canvas().pixel(152, 162);
    Hover_View_Area(s.n);
    EXPECT_EQ(currentMouseCursor(), 0);
    EXPECT_EQ(Screen_Canvas().pixel(152, 162), below);
    EXPECT_EQ(result, 0);
    // While inside: the box's frame at the pointer's x and y + 20, white inside, the area's sunken
    // frame 2 px outside (100, 100).
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("i31b_hint.png"), "view_area_hint"));
}

// A press on a hovered picture button or hint zone, where the pointer came from outside the item:
// the hover wait ends at the press and hands it on, so the first click already counts (it was
// taken into the wait and lost, and only a second click reached the item).
// Button (20, 20)-(52, 41) on the screen (120, 120)-(152, 141); zone (20, 60)-(80, 90) on the
// screen (120, 160)-(180, 190).
TEST(ViewEvent, FirstClickAfterEnteringAnItemCounts)
{
    struct Case {
        const char* script;
        bool zone;
    };
    const Case cases[] = {
        {"move 300 250\nmove 130 130\nclick 130 130\nclose\n", false},
        {"move 300 250\nmove 130 130\npress 130 130\nrelease 130 130\nclose\n", false},
        {"move 300 250\nmove 150 170\nclick 150 170\nclose\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Event_Scope s(c.script);
        int result = 0;
        if (c.zone) {
            Add_Click_Zone_to_View_Area(s.n, 20, 60, 80, 90, 7, &result);
            Set_Click_Zone_Cursor(s.n, 18);
            Set_Click_Zone_Hint(s.n, "effiziente Verbindung suchen", 0, 0, 0);
        } else {
            Add_Picture_Button_to_View_Area(s.n, 20, 20, 32, 21, "knopf.bmp", 0, 0, 0, "Suchen", 9, &result,
                                            nullptr);
        }
        s.Show();
        EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
        EXPECT_EQ(result, c.zone ? 7 : 9);
    }
}

// A page of every drawn item kind on a sheet, after a click that sets the check box, looked at by
// a person: text (bold and shaded), line, filled rectangle, check box, radio buttons, selectable
// text, number and text field (one inactive), text choice and the editor.
TEST(ViewEvent, PageOfItemsGolden)
{
    Event_Scope s("click 130 140\nscreenshot i31b_items\nclose\n");
    static const View_Choice_Entry grades[3] = {{0, "S235"}, {0, "S355"}, {0, "S460"}};
    int checked = 0, radio = 2, chosen = 0, grade = 1, off = 0;
    double thickness = 20.0, bolts = 4.0;
    char name[16] = "Stoss 1";
    char note[64] = "Kopfplatte\nbündig\n";
    const int black = Nearest_Color_Index(0, 0, 0), blue = Nearest_Color_Index(0, 0, 255);
    Add_Text_to_View_Area(s.n, 10, 20, "Anschluss", 0 | VIEW_FONT_BOLD, black, 0);
    Add_Text_to_View_Area(s.n, 120, 20, "schattiert", 0 | VIEW_FONT_SHADED, blue, 0);
    Add_Line_to_View_Area(s.n, 10, 26, 290, 26, black);
    Add_Check_Box_to_View_Area(s.n, 50, 40, "Steifen", 0, black, &checked, nullptr);
    Add_Radio_Button_to_View_Area(s.n, 50, 60, "einseitig", 0, black, 1, &radio, nullptr);
    Add_Radio_Button_to_View_Area(s.n, 50, 80, "beidseitig", 0, black, 2, &radio, nullptr);
    Add_Filled_Rect_to_View_Area(s.n, 180, 35, 280, 85, Nearest_Color_Index(232, 232, 232));
    Add_Select_Text_to_View_Area(s.n, 190, 50, "IPE 300", 0, black, 0, Nearest_Color_Index(255, 255, 0), 1, &chosen);
    Add_Float_Edit_to_View_Area(s.n, 20, 110, &thickness, "%.1f", 0, black, nullptr);
    Add_Float_Edit_to_View_Area(s.n, 100, 110, &bolts, "%.0f", 0, black, &off);
    Add_Text_Edit_to_View_Area(s.n, 160, 110, name, 0, black, nullptr);
    Add_Text_Choice_to_View_Area(s.n, 20, 140, grades, 0, 6, 3, &grade, nullptr);
    Add_Text_Editor_to_View_Area(s.n, 150, 130, 290, 190, note, 63, black, Nearest_Color_Index(255, 255, 255), 1,
                                 nullptr);
    s.Show();
    EXPECT_EQ(Handle_View_Area_Event(s.n), 1);
    EXPECT_EQ(checked, 1);
    Update_View_Area(s.n);
    Hover_View_Area(s.n);  // takes the screenshot, then the close
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("i31b_items.png"), "view_area_items"));
}
