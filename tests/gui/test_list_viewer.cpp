// The full-screen list viewer: page turning, scrolling and the wheel as state changes, the
// button row's hit areas, and a scripted session through Quick_OLI_View.
#include "gui/event_source.h"
#include "gui/list_viewer.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include "support/files.h"

#include <gtest/gtest.h>

namespace {

List_Viewer_State State(int page, int pages, bool fit, int scroll = 0, int scroll_max = 0)
{
    List_Viewer_State s;
    s.page = page;
    s.pages = pages;
    s.fit = fit;
    s.scroll = scroll;
    s.scroll_max = scroll_max;
    return s;
}

struct Key_Case {
    List_Viewer_State before;
    int key;
    int page, scroll;
    Viewer_Action action;
};

// Three pages; at 100 % the page reaches 500 px below the view; a line key scrolls 40 px.
TEST(ListViewer, KeysTurnAndScroll)
{
    const Key_Case cases[] = {
        {State(0, 3, true), ZEB_KEY_PGDN, 1, 0, Viewer_Action::None},
        {State(2, 3, true), ZEB_KEY_PGDN, 2, 0, Viewer_Action::None},
        {State(0, 3, true), ZEB_KEY_PGUP, 0, 0, Viewer_Action::None},
        {State(1, 3, false, 200, 500), ZEB_KEY_PGUP, 0, 0, Viewer_Action::None},
        {State(0, 3, true), ZEB_KEY_END, 2, 0, Viewer_Action::None},
        {State(2, 3, true), ZEB_KEY_HOME, 0, 0, Viewer_Action::None},
        {State(1, 3, true), ZEB_KEY_DOWN, 1, 0, Viewer_Action::None},
        {State(1, 3, false, 0, 500), ZEB_KEY_DOWN, 1, 40, Viewer_Action::None},
        {State(1, 3, false, 480, 500), ZEB_KEY_DOWN, 1, 500, Viewer_Action::None},
        {State(1, 3, false, 20, 500), ZEB_KEY_UP, 1, 0, Viewer_Action::None},
        {State(1, 3, true), ZEB_KEY_ESC, 1, 0, Viewer_Action::Close},
        {State(1, 3, true), 'x', 1, 0, Viewer_Action::None},
        // Shift, which marks text in a field, leaves Home and End what they are here.
        {State(0, 3, true), ZEB_KEY_SHIFT_END, 2, 0, Viewer_Action::None},
        {State(2, 3, true), ZEB_KEY_SHIFT_HOME, 0, 0, Viewer_Action::None},
    };
    for (const Key_Case& c : cases) {
        List_Viewer_State s = c.before;
        EXPECT_EQ(Viewer_Key(&s, c.key), c.action) << "key " << c.key;
        EXPECT_EQ(s.page, c.page) << "key " << c.key;
        EXPECT_EQ(s.scroll, c.scroll) << "key " << c.key;
    }
}

// On a whole page a notch turns the page; at 100 % it scrolls, and turns only at either end
// (up into the foot of the previous page).
TEST(ListViewer, WheelScrollsThenTurns)
{
    List_Viewer_State s = State(0, 3, true);
    Viewer_Wheel(&s, 1);
    EXPECT_EQ(s.page, 1);
    Viewer_Wheel(&s, -1);
    EXPECT_EQ(s.page, 0);
    s = State(1, 3, false, 100, 500);
    Viewer_Wheel(&s, 2);
    EXPECT_EQ(s.page, 1);
    EXPECT_EQ(s.scroll, 180);
    s = State(1, 3, false, 500, 500);
    Viewer_Wheel(&s, 1);
    EXPECT_EQ(s.page, 2);
    EXPECT_EQ(s.scroll, 0);
    Viewer_Wheel(&s, -1);
    EXPECT_EQ(s.page, 1);
    EXPECT_EQ(s.scroll, 500);
}

// Buttons 104 px wide from x 8 with 6 px between, rows 5 … 30.
TEST(ListViewer, ButtonRow)
{
    const struct {
        int x, y, button;
    } cases[] = {{8, 5, 0}, {111, 30, 0}, {112, 20, -1}, {117, 20, -1}, {118, 20, 1},
                 {8 + 4 * 110 + 103, 20, 4}, {8 + 5 * 110, 20, -1}, {50, 4, -1}, {50, 31, -1}, {7, 20, -1}};
    for (const auto& c : cases) EXPECT_EQ(Viewer_Button_At(c.x, c.y), c.button) << c.x << ", " << c.y;
    List_Viewer_State s = State(0, 3, true);
    EXPECT_EQ(Viewer_Button(&s, 1), Viewer_Action::None);
    EXPECT_EQ(s.page, 1);
    EXPECT_EQ(Viewer_Button(&s, 0), Viewer_Action::None);
    EXPECT_EQ(s.page, 0);
    EXPECT_EQ(Viewer_Button(&s, 2), Viewer_Action::None);
    EXPECT_FALSE(s.fit);
    EXPECT_EQ(Viewer_Button(&s, 3), Viewer_Action::Print);
    EXPECT_EQ(Viewer_Button(&s, 4), Viewer_Action::Close);
}

// A scripted session: the viewer shows page 1, End goes to the last page, the close button
// ends it and the screen below comes back.
TEST(ListViewer, ScriptedSessionShowsAndPutsTheScreenBack)
{
    const std::string list = Scratch_Path("TL01_01.OLI");
    Write_File(list, Read_File(Test_Data_Path("sample_list.OLI")));
    Reset_Screen(800, 600);
    Screen_Canvas().clear(0x336699);
    std::string error;
    Set_Event_Source(Make_Script_Source("key End\nscreenshot viewer_last\nclick 500 20\n", Scratch_Path(""), &error));
    const std::string log = Scratch_Path("viewer.log");
    std::remove(log.c_str());
    Set_Transcript(log);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Quick_OLI_View("TL01", list.c_str()), 0);
    testing::internal::GetCapturedStderr();
    const std::string transcript = Read_File(log);
    const std::size_t first = transcript.find("viewer Seite 1 von ");
    ASSERT_NE(first, std::string::npos) << transcript;
    const std::string pages = transcript.substr(first + 19, transcript.find(' ', first + 19) - first - 19);
    EXPECT_NE(transcript.find("> key End\nviewer Seite " + pages + " von " + pages + " ganz\n> screenshot viewer_last\n"),
              std::string::npos) << transcript;
    EXPECT_NE(transcript.find("viewer_last.png\n> click 500 20\n"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("viewer Seite", transcript.find("> click 500 20")), std::string::npos);  // closed
    EXPECT_EQ(Screen_Canvas().pixel(0, 0), 0x336699u);
    EXPECT_EQ(Screen_Canvas().pixel(400, 300), 0x336699u);
    Set_Transcript("");
    Set_Event_Source(Make_None_Source());
    Reset_Input();
}

} // namespace
