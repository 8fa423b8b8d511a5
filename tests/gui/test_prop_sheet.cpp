// Property sheets under a script: member ids, buttons, keys, close paths, dragging, escape areas,
// scrolling, float fields, the field editors, boxes, menus, the file dialog and the help viewer.
#include "gui/help_view.h"
#include "gui/pictures.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "text/value_range.h"
#include "support/golden.h"
#include "support/special_files.h"
#include "render/palette.h"
#include "render/screen_fonts.h"
#include "script_fixture.h"
#include "support/screen_pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// A 640 × 480 screen, no sheets, no close function, the sheets' script.
class Sheet_Session : public Scripted {
protected:
    void Start(const std::string& script)
    {
        Init_RFont();
        Reset_Screen(640, 480);
        Reset_Prop_Sheets();
        ZEBSetCloseFct(nullptr);
        Use(script);
    }
    void TearDown() override
    {
        Reset_Prop_Sheets();
        ZEBSetCloseFct(nullptr);
        Scripted::TearDown();
    }
    std::string Log() const { return Read_All(log_); }
};

// The main sheet of the program: frameless, full screen, a register of four members 70 px wide
// and 71 apart (ids 10004, 10001, 10002, 10005), as the start-up builds it.
std::vector<int> Main_Sheet(void)
{
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
    const int reg = Add_Register_to_PS(4, 6, NPIXEL_X - 6, NPIXEL_Y - 6, 50);
    std::vector<int> members;
    const int ids[4] = {10004, 10001, 10002, 10005};
    for (int i = 0; i < 4; ++i) members.push_back(Add_Member_to_Register(reg, 4 + 71 * i, 74 + 71 * i, 1, ids[i]));
    return members;
}

// The print-control dialog's frame: cancel (9) at (114, 260), help in the middle, OK (8) at
// (299, 260); buttons are 32 × 21. The cancel button's handle.
int Print_Control_Dialog(int* ok = nullptr)
{
    Define_Prop_Sheet(100, 100, 339, 299, 1, 1, "Ausdrucksteuerung", 10, 1);
    const int cancel = Add_Single_Button_to_PS(114, 260, 1, 9, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(209, 260, "ec301_ausdruck");
    const int ok_button = Add_Single_Button_to_PS(299, 260, 1, 8, 0, SYMBOLIC_OK_RASTER, 0);
    if (ok) *ok = ok_button;
    return cancel;
}

int Close_Calls = 0;
int Refuse_Close_Fct(void) { ++Close_Calls; return 0; }
int Leave_Close_Fct(void) { ++Close_Calls; return 0x8000; }

struct Area_Draws {
    int calls = 0, sx = -1, sy = -1, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<int> sys;  // every scroll y drawn, in order
};
void Record_Area(int, int sx, int sy, int x1, int y1, int x2, int y2, void* data)
{
    Area_Draws& d = *static_cast<Area_Draws*>(data);
    ++d.calls;
    d.sx = sx, d.sy = sy, d.x1 = x1, d.y1 = y1, d.x2 = x2, d.y2 = y2;
    d.sys.push_back(sy);
}

} // namespace

// A click on a tab returns its id and selects it; the tab row is 50 px high from y = 6.
TEST_F(Sheet_Session, RegisterMembersReturnTheirIds)
{
    struct Case { int x, y, id; };
    const Case cases[] = {{10, 20, 10004}, {110, 30, 10001}, {146, 55, 10002}, {287, 7, 10005}};
    std::string script;
    for (const Case& c : cases) script += "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
    Start(script);
    const std::vector<int> members = Main_Sheet();
    Activate_Prop_Sheet();
    for (const Case& c : cases) EXPECT_EQ(Edit_Prop_Sheet(), c.id) << c.x;
    EXPECT_NE(Log().find("> click 110 30\nsheet -> 10001\n"), std::string::npos) << Log();
    // The selected tab (the last, 217 … 287) opens into the page: the page's top line at y = 56
    // is open inside it and closed under the others.
    EXPECT_EQ(Screen_Canvas().pixel(250, 56), Screen_Canvas().pixel(250, 55));
    EXPECT_EQ(Screen_Canvas().pixel(40, 56), Palette_RGB(-6));
    EXPECT_EQ(Screen_Canvas().pixel(217, 30), Palette_RGB(-6));
}

// A button answers only when released over it; pressed and moved off, it gives nothing.
TEST_F(Sheet_Session, ButtonsReleasedInsideAndOutside)
{
    Start("press 120 265\nmove 200 200\nrelease 200 200\npress 300 270\nrelease 330 280\n"
          "press 114 260\nrelease 145 280\n");
    Print_Control_Dialog();
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 8);  // the first press came to nothing
    EXPECT_EQ(Edit_Prop_Sheet(), 9);  // corners of the 32 × 21 button are inside
    const std::string log = Log();
    EXPECT_EQ(log.find("sheet -> 9\n"), log.rfind("sheet -> "));
}

// Esc gives the cancel button, Enter the OK button, F1 the help topic and the edit goes on.
TEST_F(Sheet_Session, EscEnterAndF1)
{
    Start("key Esc\nkey Enter\nkey F1\nkey Esc\nkey Enter\n");
    Init_Helpview(TEST_DATA_DIR "/help", "ZADA_168.HLP");
    Print_Control_Dialog();
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);  // F1 showed the help, Esc closed it, then Enter
    EXPECT_NE(Log().find("> key F1\nhelp ec301_ausdruck\n> key Esc\nsheet -> 3\n> key Enter\nsheet -> 8\n"),
              std::string::npos) << Log();
}

// Keys act on the sheet wherever the pointer is: Esc, Enter and F1 reach the dialog's buttons and
// help with the pointer over its move-reporting area too; a key the sheet has nothing for goes to
// that area and stays queued. F1 on the full-screen sheet opens the topic it was given, the
// pointer on its tabs, outside every escape area.
TEST_F(Sheet_Session, KeysActOnTheSheetWhereverThePointerIs)
{
    Start("move 200 200\nkey Esc\nkey Enter\nkey F1\nkey Esc\nkey Ctrl+V\nkey Enter\n"
          "move 40 30\nkey F1\nkey Esc\nclick 110 30\n");
    Init_Helpview(TEST_DATA_DIR "/help", "ZADA_168.HLP");
    Print_Control_Dialog();
    Add_Escape_Area_to_PS(110, 130, 330, 250, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent();
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 1);  // the move into the area
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);  // F1 showed the help, Esc closed it; Ctrl+V is the area's
    EXPECT_EQ(getkey(), 22);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    Undefine_Prop_Sheet();
    Main_Sheet();
    Add_Escape_Area_to_PS(9, 55, 600, 450, 1, 100);
    Set_Escape_Area_to_MouseMoveEvent();
    Set_Help_Topic_of_PS("USER_COMMENT");
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 10001);
    EXPECT_NE(Log().find("> key F1\nhelp ec301_ausdruck\n> key Esc\nsheet -> 3\n> key Ctrl+V\nsheet -> 1\n"),
              std::string::npos) << Log();
    EXPECT_NE(Log().find("> move 40 30\n> key F1\nhelp USER_COMMENT\n> key Esc\nsheet -> 3\n> click 110 30\n"),
              std::string::npos) << Log();
}

// The window's close button: a sheet with a close result gives it; the main sheet asks the close
// function, which may refuse (0) — the edit goes on.
TEST_F(Sheet_Session, ClosePaths)
{
    Start("close\nclose\nclick 110 30\n");
    Print_Control_Dialog();
    Set_Windows_Break_Button();
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    Undefine_Prop_Sheet();
    Close_Calls = 0;
    ZEBSetCloseFct(Refuse_Close_Fct);
    Main_Sheet();
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 10001);
    EXPECT_EQ(Close_Calls, 1);
    EXPECT_NE(Log().find("> close\nclose -> refused\n> click 110 30\n"), std::string::npos) << Log();
}

// A close the close function accepts (0x8000) ends the process with status 0.
TEST_F(Sheet_Session, CloseAcceptedEndsTheProcess)
{
    EXPECT_EXIT(
        {
            Start("close\n");
            ZEBSetCloseFct(Leave_Close_Fct);
            Main_Sheet();
            Activate_Prop_Sheet();
            Edit_Prop_Sheet();
        },
        ::testing::ExitedWithCode(0), "");
}

// A dialog without a close result and without a cancel button hands the close to the close
// function too.
TEST_F(Sheet_Session, CloseOfADialogWithoutCancelAsksTheCloseFunction)
{
    Start("close\nclick 150 150\n");
    Close_Calls = 0;
    ZEBSetCloseFct(Refuse_Close_Fct);
    Main_Sheet();
    Activate_Prop_Sheet();
    Define_Prop_Sheet(100, 100, 339, 299, 1, 1, "Warnung", 2, 1);
    Add_Escape_Area_to_PS(110, 130, 330, 250, 1, 1);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(Close_Calls, 1);
}

// Dragged by its title bar by (30, 40), the sheet moves with its pixels, the screen below comes
// back, the displacement ints follow and the buttons answer where they now stand.
TEST_F(Sheet_Session, DisplacementAfterADrag)
{
    Start("drag 150 110 180 150\nclick 144 300\n");
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxRect(0, 0, 639, 479);
    Print_Control_Dialog();
    int dx = -1, dy = -1;
    Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    Activate_Prop_Sheet();
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(200, 200, 201, 201);  // the program's own drawing on the sheet
    EXPECT_EQ(Edit_Prop_Sheet(), 9);  // the cancel button, now at (144 … 175, 300 … 320)
    EXPECT_EQ(dx, 30);
    EXPECT_EQ(dy, 40);
    int ix = 0, iy = 0;
    Inquire_Prop_Sheet_Displacement(&ix, &iy);
    EXPECT_EQ(ix, 30);
    EXPECT_EQ(iy, 40);
    const Canvas& c = Screen_Canvas();
    EXPECT_EQ(c.pixel(100, 100), 0x0000FFu);  // below the old place: the blue screen again
    EXPECT_EQ(c.pixel(120, 265), 0x0000FFu);
    EXPECT_EQ(c.pixel(230, 240), 0xFF0000u);  // the red dot moved with the sheet
    EXPECT_EQ(c.pixel(200, 200), Palette_RGB(-15));
    EXPECT_EQ(c.pixel(135, 145), Palette_RGB(PS_TITLE_COLOUR));  // the title bar at its new place
    Undefine_Prop_Sheet();
    EXPECT_EQ(c.pixel(230, 240), 0x0000FFu);
    EXPECT_EQ(c.pixel(135, 145), 0x0000FFu);
}

// Escape areas: a click returns the code with M_LEFT still 1 (the first added wins where they
// overlap); a move returns it only over a move-reporting area; a key there returns the code and
// stays queued. An inactive or switched-off area answers nothing.
TEST_F(Sheet_Session, EscapeAreasClicksMovesAndKeys)
{
    Start("move 50 50\nmove 250 50\nclick 60 60\nclick 150 60\nkey Ctrl+V\nclick 400 60\nclick 500 60\nclick 480 300\n");
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 10, 1);
    Add_Escape_Area_to_PS(10, 10, 200, 100, 1, 100);
    Add_Escape_Area_to_PS(100, 10, 300, 100, 1, 4);
    Set_Escape_Area_to_MouseMoveEvent();
    const int inactive = Add_Escape_Area_to_PS(380, 10, 420, 100, 1, 7);
    const int off = Add_Escape_Area_to_PS(480, 10, 520, 100, 1, 8);
    Add_Escape_Area_to_PS(0, 200, 639, 479, 1, 1);
    Change_Activity_PS(inactive, -1);
    Change_Activity_PS(off, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 4);     // the move at (250, 50); the one at (50, 50) reports nothing
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);   // click at (60, 60)
    EXPECT_EQ(M_LEFT, 1);
    while (M_LEFT) Get_Mouse_Event();
    EXPECT_EQ(Edit_Prop_Sheet(), 100);   // (150, 60) lies in both: the first added wins
    while (M_LEFT) Get_Mouse_Event();
    EXPECT_EQ(Edit_Prop_Sheet(), 4);     // Ctrl+V with the pointer still in the move area
    EXPECT_EQ(hitkey(), 22);
    EXPECT_EQ(getkey(), 22);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);     // the clicks at 400 and 500 came to nothing; the move did
}

// Scrolling: the wheel steps by 10 % of the view a notch, an arrow by the same, the track by a
// view; every position is clamped to 0 … extent − view; the area's callback draws each position.
TEST_F(Sheet_Session, WheelAndSliderClamping)
{
    // Area (50, 50)-(149, 149): a view of 100, extent 400; the slider strip is x 150 … 166 with
    // arrows y 50 … 66 and 133 … 149 and the track between.
    Start("wheel 100 100 3\nclick 158 140\nclick 158 140\nwheel 100 100 -50\nclick 158 145\nwheel 300 300 5\n"
          "click 158 120\nclick 10 10\nclick 10 10\n");
    Area_Draws draws;
    Set_MouseWheel_Activity(1);  // as the program does in every run
    Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 10, 1);
    const int area = Add_Scrollable_Area_to_PS(50, 50, 149, 149, 1, 0, 10, 10, Record_Area, &draws, 1);
    const int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Set_VSlider_Speed(slider, 0.1, 0.0);
    Resize_Origin_of_Scrollable_Area_PS(area, 100, 400);
    Add_Escape_Area_to_PS(0, 0, 20, 20, 1, 55);
    Activate_Prop_Sheet();
    EXPECT_EQ(draws.calls, 1);
    EXPECT_EQ(draws.sy, 0);
    EXPECT_EQ(draws.x1, 50);
    EXPECT_EQ(draws.y2, 149);
    Set_Scrollable_Area_PS(area, 0, 1000);
    int sx = -1, sy = -1;
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 300);
    Set_Scrollable_Area_PS(area, 0, 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 55);
    // wheel +3 → 30; arrow twice → 50; wheel −50 → 0; forward arrow → 10; wheel outside the area
    // → nothing; the track below the thumb pages → 110.
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sy, 110);
    EXPECT_EQ(draws.sy, 110);
    EXPECT_EQ(M_SCROLL, 5);  // notches no area took stay for the program
    const std::string log = Log();
    EXPECT_NE(log.find("> wheel 300 300 5\n> click 158 120\n"), std::string::npos) << log;
    // Notches left over (a hover loop of the program took the wheel message) scroll the area
    // under the pointer when the next edit starts.
    msStCu(100, 100);
    EXPECT_EQ(Edit_Prop_Sheet(), 55);
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sy, 160);
    EXPECT_EQ(M_SCROLL, 0);
    Set_MouseWheel_Activity(0);
}

// The scroll keys of a sheet whose area takes them, wherever the pointer is: Down and Up step by
// the slider's 10 % of the view, PgDn and PgUp by the view, End and Home go to the ends. Area
// (50, 50)-(149, 149): a view of 100, extent 400, so positions 0 … 300. A sheet that gives no
// area the keys leaves them (PgDn there scrolls nothing).
TEST_F(Sheet_Session, ScrollKeysMoveTheAreaThatTakesThem)
{
    Start("move 400 400\nkey PgDn\nclick 10 10\n"
          "key Down\nkey PgDn\nkey End\nkey Down\nkey Up\nkey PgUp\nkey Home\nkey Up\nclick 10 10\n");
    Area_Draws draws;
    Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 10, 1);
    const int area = Add_Scrollable_Area_to_PS(50, 50, 149, 149, 1, 0, 10, 10, Record_Area, &draws, 1);
    Set_VSlider_Speed(Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0), 0.1, 0.0);
    Resize_Origin_of_Scrollable_Area_PS(area, 100, 400);
    Add_Escape_Area_to_PS(0, 0, 20, 20, 1, 55);
    Activate_Prop_Sheet();
    draws.sys.clear();
    EXPECT_EQ(Edit_Prop_Sheet(), 55);
    int sx = -1, sy = -1;
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sy, 0);
    Set_Key_Scrolled_Area_PS(area);
    EXPECT_EQ(Edit_Prop_Sheet(), 55);
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sy, 0);
    std::vector<int> moved;  // the positions drawn, each once
    for (int y : draws.sys)
        if (moved.empty() || moved.back() != y) moved.push_back(y);
    EXPECT_EQ(moved, (std::vector<int>{10, 110, 300, 290, 190, 0})) << ::testing::PrintToString(draws.sys);
}

// The help viewer reads on with the keys: PgDn shows another part of a long topic, Home the start
// again, wherever the pointer is.
TEST_F(Sheet_Session, HelpScrollsWithTheKeys)
{
    std::ofstream help(Tmp_Dir() + "/long.hlp");
    help << "@topic L Lang\n";
    for (int i = 1; i <= 80; ++i) help << "Absatz " << i << " der langen Hilfe.\n\n";
    help.close();
    Start("move 5 5\nscreenshot help_top\nkey PgDn\nscreenshot help_paged\nkey Down\nkey Home\n"
          "screenshot help_home\nkey Esc\n");
    Init_Helpview(Tmp_Dir().c_str(), "long.hlp");
    Helpview("L");
    cairo_surface_t* top = cairo_image_surface_create_from_png((Tmp_Dir() + "/help_top.png").c_str());
    cairo_surface_t* paged = cairo_image_surface_create_from_png((Tmp_Dir() + "/help_paged.png").c_str());
    cairo_surface_t* home = cairo_image_surface_create_from_png((Tmp_Dir() + "/help_home.png").c_str());
    ASSERT_EQ(cairo_surface_status(paged), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(home), CAIRO_STATUS_SUCCESS);
    int paged_differs = 0, home_differs = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            paged_differs += Surface_Pixel(paged, x, y) != Surface_Pixel(top, x, y) ? 1 : 0;
            home_differs += Surface_Pixel(home, x, y) != Surface_Pixel(top, x, y) ? 1 : 0;
        }
    EXPECT_GT(paged_differs, 1000);
    EXPECT_EQ(home_differs, 0);
    for (cairo_surface_t* shot : {top, paged, home}) cairo_surface_destroy(shot);
}

// The field editors: the text is marked at first (typing replaces it); each ending key gives its
// result and LAST_SHEET_EDIT_KEY; Esc and a text that is no number keep the old value (the text
// refused, told, the edit goes on from the old value, and Esc ends it).
TEST_F(Sheet_Session, ShortEditFloatResultsAndKeys)
{
    struct Case { const char* keys; double value; int result, last; };
    const Case cases[] = {
        {"type \"12,5\"\nkey Enter\n", 12.5, 1, 13},  {"type \"3.25\"\nkey Tab\n", 3.25, 1, 9},
        {"type \"7\"\nkey Up\n", 7.0, 0, 328},         {"type \"-2\"\nkey Down\n", -2.0, 0, 336},
        {"type \"99\"\nkey Esc\n", 4.0, 0, 27},
        {"type \"1,2,3\"\nkey Enter\nanswer ok\nkey Esc\n", 4.0, 0, 27},  // no number: refused, told
        {"key End\ntype \"5\"\nkey Enter\n", 45.0, 1, 13}, {"key BS\ntype \"x8\"\nkey Enter\nanswer ok\nkey Esc\n", 4.0, 0, 27},
        {"key Home\nkey Del\ntype \"1\"\nkey Enter\n", 1.0, 1, 13},
    };
    for (const Case& c : cases) {
        Start(c.keys);
        double v = 4.0;
        EXPECT_EQ(Short_Edit_Float(100, 100, "%.0f", &v), c.result) << c.keys;
        EXPECT_DOUBLE_EQ(v, c.value) << c.keys;
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.last) << c.keys;
    }
}

// A click outside the field keeps what was typed, returns 0, and the click is then the sheet's.
TEST_F(Sheet_Session, ShortEditClickOutsideStaysPending)
{
    Start("type \"2,5\"\nclick 300 300\n");
    double v = 1.0;
    EXPECT_EQ(Short_Edit_Float(100, 100, "%.2f", &v), 0);
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0);
    ZEB_Message m;
    InitZEBMessage(&m);
    EXPECT_EQ(GetZEBMessage(ZEB_MSG_LEFT_DOWN, &m), ZEB_MSG_LEFT_DOWN);
    EXPECT_EQ(m.x, 300);
    EXPECT_EQ(M_LEFT, 1);
}

// Text fields hold at most the visible length, or the scroll-mode length set just before.
TEST_F(Sheet_Session, ShortEditTextLengthsAndEditing)
{
    Start("type \"Kopfplatte\"\nanswer ok\nkey Enter\n"
          "type \"Kopfplatte IPE\"\nkey Enter\n"
          "key Home\ntype \"t\"\nanswer ok\nkey Right\nkey BS\nkey Esc\n"
          "key Home\ntype \"S\"\nanswer ok\nkey Tab\n");
    char buffer[32] = "alt";
    EXPECT_EQ(Short_Edit_Text(10, 10, buffer, 5, 0), 1);
    EXPECT_STREQ(buffer, "Kopfp");
    Set_Short_Edit_Text_Scrollmode(20);
    EXPECT_EQ(Short_Edit_Text(10, 10, buffer, 5, 0), 1);
    EXPECT_STREQ(buffer, "Kopfplatte IPE");
    EXPECT_EQ(Short_Edit_Text(10, 10, buffer, 5, 0), 0);  // Esc: the buffer untouched
    EXPECT_STREQ(buffer, "Kopfplatte IPE");
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 27);
    EXPECT_EQ(Short_Edit_Text(10, 10, buffer, 5, 0), 1);  // cut to 5 and full: the S does not fit
    EXPECT_STREQ(buffer, "Kopfp");
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 9);
}

// A text kept padded with blanks to its field's length (a profile name of 20 characters, 10 of
// them shown) is edited as its text: "HE450B" shows from its first character, marked alone (the
// band ends after its 6 characters of 8 px, at x 100 + 4 + 48 = 152); End goes behind the B, and
// what is typed there fits as long as the padding leaves room; the text goes back padded to its 20
// characters. Esc gives the padded text back untouched.
TEST_F(Sheet_Session, TextFieldEditsItsTextNotItsPadding)
{
    Start("screenshot padded_marked\nkey End\ntype \"-1\"\nscreenshot padded_typed\nkey Enter\n"
          "type \"IPE 300\"\nkey Esc\n");
    char name[24] = "HE450B              ";
    Set_Short_Edit_Text_Scrollmode(20);
    EXPECT_EQ(Short_Edit_Text(100, 100, name, 10, 0), 1);
    EXPECT_STREQ(name, "HE450B-1            ");
    Set_Short_Edit_Text_Scrollmode(20);
    EXPECT_EQ(Short_Edit_Text(100, 100, name, 10, 0), 0);
    EXPECT_STREQ(name, "HE450B-1            ");
    const std::uint32_t band = Rgb_Of(PS_TITLE_COLOUR), white = 0xFFFFFF;
    cairo_surface_t* marked = cairo_image_surface_create_from_png((Tmp_Dir() + "/padded_marked.png").c_str());
    cairo_surface_t* typed = cairo_image_surface_create_from_png((Tmp_Dir() + "/padded_typed.png").c_str());
    ASSERT_EQ(cairo_surface_status(marked), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(typed), CAIRO_STATUS_SUCCESS);
    // The band's top row (y 103) over the first and the last character (the caret stands on its
    // last column, x 151), then the white after it.
    EXPECT_EQ(Surface_Pixel(marked, 104, 103), band);
    EXPECT_EQ(Surface_Pixel(marked, 150, 103), band);
    EXPECT_EQ(Surface_Pixel(marked, 153, 103), white);
    // Typed after the B: nothing marked, the text unscrolled (its first character still at 104).
    EXPECT_EQ(Surface_Pixel(typed, 104, 103), white);
    int ink = 0;  // the H's dark pixels in its cell (x 104 … 111, above the baseline 114)
    for (int y = 104; y <= 114; ++y)
        for (int x = 104; x <= 111; ++x) ink += (Surface_Pixel(typed, x, y) & 0xFF) < 128 ? 1 : 0;
    EXPECT_GT(ink, 5);
    cairo_surface_destroy(marked);
    cairo_surface_destroy(typed);
}

// Shift with End, Home, Left and Right marks from the caret; what is typed replaces the mark, BS
// and Del take it away, Ctrl+C copies it. The field holds "Lk 1 Wind" (20 characters).
TEST_F(Sheet_Session, ShiftKeysMarkTextInAField)
{
    struct Case { const char* keys; const char* text; };
    const Case cases[] = {
        {"key Home\nkey Right x3\nkey Shift+End\ntype \"2\"\nkey Enter\n", "Lk 2"},
        {"key End\nkey Shift+Left x5\nkey BS\nkey Enter\n", "Lk 1"},
        {"key Right\nkey Shift+Home\ntype \"Lastfall\"\nkey Enter\n", "Lastfall"},
        {"key Home\nkey Shift+Right x2\nkey Del\nkey Enter\n", " 1 Wind"},
        {"key Home\nkey Shift+Right x2\nkey Ctrl+C\nkey End\nkey Ctrl+V\nkey Enter\n", "Lk 1 WindLk"},
    };
    for (const Case& c : cases) {
        Start(c.keys);
        char label[24] = "Lk 1 Wind";
        Set_Short_Edit_Text_Scrollmode(20);
        EXPECT_EQ(Short_Edit_Text(100, 100, label, 20, 0), 1) << c.keys;
        EXPECT_STREQ(label, c.text) << c.keys;
    }
}

// A text field edits characters, not the bytes of their UTF-8: the field at (100, 100) holds a
// text (the caller's buffer of 40 bytes, 14 characters at most), its characters stand at x 104 + 8 i,
// where a click puts the caret before character i. The arrows, BackSpace and Delete step over an
// umlaut, ß or Ł whole, a mark covers whole characters and its copy pastes them whole, and the text
// goes back as UTF-8 (padded to the characters it came with); the length counts characters.
TEST_F(Sheet_Session, TextFieldEditsCharacters)
{
    struct Case { const char* text; const char* keys; const char* edited; };
    const Case cases[] = {
        {"Wind Süd", "key End\nkey Left\nkey BS\ntype \"ue\"\nkey Enter\n", "Wind Sued"},
        {"Größte Last", "key Home\nkey Right x3\ntype \"X\"\nkey Enter\n", "Gr\xC3\xB6X\xC3\x9Fte Last"},
        {"Größte Last", "click 128 110\ntype \"X\"\nkey Enter\n", "Gr\xC3\xB6X\xC3\x9Fte Last"},
        {"Größte Last", "click 136 110\nkey BS\nkey Enter\n", "Gr\xC3\xB6te Last"},
        {"Größte Last", "key Home\nkey Right x2\nkey Del\nkey Enter\n", "Gr\xC3\x9Fte Last"},
        {"Ärger", "key Home\nkey Del\nkey Enter\n", "rger"},
        {"Wind Ł", "key End\nkey BS\ntype \"L\"\nkey Enter\n", "Wind L"},
        {"Last € Süd", "key End\nkey Left x4\nkey BS\ntype \"EUR\"\nkey Enter\n", "Last EUR S\xC3\xBC" "d"},
        {"Größte Last", "key Home\nkey Right x2\nkey Shift+Right x2\ntype \"oess\"\nkey Enter\n", "Groesste Last"},
        {"Größte Last", "key Home\nkey Right x2\nkey Shift+Right x2\nkey Ctrl+C\nkey End\nkey Ctrl+V\nkey Enter\n",
         "Gr\xC3\xB6\xC3\x9Fte Last\xC3\xB6\xC3\x9F"},
        {"Süd     ", "key End\ntype \"en\"\nkey Enter\n", "S\xC3\xBC" "den   "},
        {"Straße", "type \"ÄÖÜäöüßÄÖÜäöüßX\"\nanswer ok\nkey Enter\n",
         "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},
    };
    for (const Case& c : cases) {
        Start(c.keys);
        char text[40] = "";
        std::strcpy(text, c.text);
        testing::internal::CaptureStderr();
        Set_Short_Edit_Text_Scrollmode(14);
        Set_Short_Edit_Text_Buffer_Size(sizeof text);
        EXPECT_EQ(Short_Edit_Text(100, 100, text, 14, 0), 1) << c.text << " " << c.keys;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_STREQ(text, c.edited) << c.text << " " << c.keys;
        EXPECT_EQ(said.find("höchstens") != std::string::npos, std::string(c.keys).find("answer ok") != std::string::npos)
            << said;
        if (said.find("höchstens") != std::string::npos) {
            EXPECT_NE(said.find("höchstens 14 Zeichen"), std::string::npos) << said;
        }
    }
}

// What a field is given it gives back byte for byte when it is not edited, also a text in the sheet
// font's bytes ("Tr\xE4ger"); edited, the text goes back as UTF-8. A buffer that holds fewer bytes
// than its characters may take in UTF-8 (a record's field of a byte a character) refuses the
// character that would not fit, and says why, before it could overrun.
TEST_F(Sheet_Session, TextFieldKeepsItsBytesAndItsBuffer)
{
    Start("key Enter\nkey End\ntype \"n\"\nkey Enter\nkey End\ntype \"ä\"\nanswer ok\ntype \"x\"\nkey Enter\n");
    char sheet_bytes[16] = "Tr\xE4ger";
    EXPECT_EQ(Short_Edit_Text(100, 100, sheet_bytes, 10, 0), 1);
    EXPECT_STREQ(sheet_bytes, "Tr\xE4ger");
    EXPECT_EQ(Short_Edit_Text(100, 100, sheet_bytes, 10, 0), 1);
    EXPECT_STREQ(sheet_bytes, "Tr\xC3\xA4gern");
    char name[8] = "abcdef";  // 7 characters and the terminator
    testing::internal::CaptureStderr();
    Set_Short_Edit_Text_Scrollmode(7);
    EXPECT_EQ(Short_Edit_Text(100, 100, name, 7, 0), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(name, "abcdefx");
    EXPECT_NE(said.find("  Das Feld ist voll: Umlaute und Sonderzeichen belegen darin mehr Platz als andere Zeichen.\n"),
              std::string::npos) << said;
    EXPECT_NE(Log().find("edit \"Tr\xC3\xA4gern\" -> 1 key 13\n"), std::string::npos) << Log();
}

// Keys typed ahead, already waiting in the queue when a field's editor opens (a wait of the
// program took them in, as the walk to the next field leaves them), are the editor's: the first
// of "xy" waits in the queue, the editor takes it before the y that comes after it.
TEST_F(Sheet_Session, EditorTakesTheKeysTypedAhead)
{
    Start("type \"xy\"\nkey Enter\n");
    ZEB_Message m;
    InitZEBMessage(&m);
    EXPECT_EQ(GetZEBMessage(ZEB_MSG_TIMER, &m), ZEB_MSG_TIMER);
    ASSERT_EQ(hitkey(), 'x');
    char buffer[8] = "alt";
    EXPECT_EQ(Short_Edit_Text(100, 100, buffer, 5, 0), 1);
    EXPECT_STREQ(buffer, "xy");
    EXPECT_EQ(hitkey(), -1);
}

// What a field cannot take is refused with a message, never dropped without a word: a text that
// is no number, a number outside the range set for the edit (the range holds for that edit only;
// the old value stays, the edit goes on from it, and Esc ends it with 0), a character that a cp850
// file cannot hold (told once an edit, the others typed go in), a character beyond a full field. A
// blank that pads the text to the field's length makes room for a character typed before it.
TEST_F(Sheet_Session, FieldsRefuseWhatTheyCannotTake)
{
    Start("type \"15\"\nkey Enter\nanswer ok\nkey Esc\ntype \"15\"\nkey Enter\ntype \"abc\"\nkey Enter\nanswer ok\n"
          "key Esc\n"
          "type \"A€B€\"\nanswer ok\nkey Enter\ntype \"A€B\"\nkey Enter\n"
          "type \"abcdef\"\nanswer ok\nkey Enter\nclick 117 110\ntype \"X\"\nkey Enter\n");
    const Value_Range tolerance = {0.0, 10.0, 0, "%"};
    double v = 2.0;
    testing::internal::CaptureStderr();
    Set_Short_Edit_Float_Range(&tolerance);
    EXPECT_EQ(Short_Edit_Float(100, 100, "%.1f", &v), 0);
    EXPECT_DOUBLE_EQ(v, 2.0);
    EXPECT_EQ(Short_Edit_Float(100, 100, "%.1f", &v), 1);  // no range any more
    EXPECT_DOUBLE_EQ(v, 15.0);
    Set_Short_Edit_Float_Range(&tolerance);
    EXPECT_EQ(Short_Edit_Float(100, 100, "%.1f", &v), 0);
    EXPECT_DOUBLE_EQ(v, 15.0);
    char label[16] = "";
    Set_Short_Edit_Text_Code_Page(850);
    EXPECT_EQ(Short_Edit_Text(100, 100, label, 10, 0), 1);
    EXPECT_STREQ(label, "AB");
    EXPECT_EQ(Short_Edit_Text(100, 100, label, 10, 0), 1);  // no code page any more
    EXPECT_STREQ(label, "A€B");
    char name[8] = "";
    EXPECT_EQ(Short_Edit_Text(100, 100, name, 5, 0), 1);
    EXPECT_STREQ(name, "abcde");
    char padded[8] = "ab   ";
    EXPECT_EQ(Short_Edit_Text(100, 100, padded, 5, 0), 1);  // the click puts the caret after "ab"
    EXPECT_STREQ(padded, "abX  ");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("[Meldung] Eingabefehler\n  Der Wert 15 % liegt außerhalb des zulässigen Bereichs.\n"
                        "  Zulässig: 0 bis 10 %\n  Der bisherige Wert bleibt erhalten.\n"),
              std::string::npos) << said;
    EXPECT_NE(said.find("  „abc“ ist keine Zahl.\n  Zulässig: 0 bis 10 %\n"), std::string::npos) << said;
    EXPECT_NE(said.find("  Das Zeichen „€“ kann in der Positionsdatei nicht gespeichert werden\n"), std::string::npos)
        << said;
    EXPECT_EQ(said.find("Das Zeichen"), said.rfind("Das Zeichen"));  // told once an edit
    EXPECT_NE(said.find("  Das Feld nimmt höchstens 5 Zeichen auf.\n"), std::string::npos) << said;
}

// A number refused by its range opens its message box (looked at in refusal_box); Esc closes the box
// as Enter does, and the 7 typed while it stood is the field's: the edit goes on from the value in
// use, takes the 7, and Enter keeps it. Esc typed after a refusal in the field ends the edit with
// the old value.
TEST_F(Sheet_Session, RefusedNumberIsEditedOnWithTheKeysTypedAfterIt)
{
    Start("type \"15\"\nkey Enter\nscreenshot refusal_box\ntype \"7\"\nkey Esc\nscreenshot refusal_edit_goes_on\n"
          "key Enter\ntype \"-3\"\nkey Enter\nkey Esc\nkey Esc\n");
    const Value_Range tolerance = {0.0, 10.0, 0, "%"};
    double v = 2.0;
    Set_Short_Edit_Float_Range(&tolerance);
    EXPECT_EQ(Short_Edit_Float(100, 100, "%.1f", &v), 1);
    EXPECT_DOUBLE_EQ(v, 7.0);
    Set_Short_Edit_Float_Range(&tolerance);
    EXPECT_EQ(Short_Edit_Float(100, 100, "%.1f", &v), 0);
    EXPECT_DOUBLE_EQ(v, 7.0);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, ZEB_KEY_ESC);
    const std::string log = Read_All(log_);
    EXPECT_NE(log.find("box Meldung Eingabefehler\n> screenshot refusal_box\n"), std::string::npos) << log;
    EXPECT_NE(log.find("> type \"7\"\n> key Esc\nsheet -> 1\n"), std::string::npos) << log;
    EXPECT_NE(log.find("edit \"7\" -> 1 key 13"), std::string::npos) << log;
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/refusal_box.png", "refusal_box"));
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/refusal_edit_goes_on.png", "refusal_edit_goes_on"));
}

// A range of whole numbers (a combination's number, 1 to 6) refuses 2,5 as no whole number and 7 as
// outside, each naming the range in words, and takes 3.
TEST_F(Sheet_Session, WholeNumbersRefuseAFraction)
{
    Start("type \"2,5\"\nkey Enter\nanswer ok\ntype \"7\"\nkey Enter\nanswer ok\ntype \"3\"\nkey Enter\n");
    const Value_Range numbers = {1.0, 6.0, 0, "", 1};
    double v = 1.0;
    testing::internal::CaptureStderr();
    Set_Short_Edit_Float_Range(&numbers);
    EXPECT_EQ(Short_Edit_Float(100, 100, "%4.0f", &v), 1);
    EXPECT_DOUBLE_EQ(v, 3.0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("  Der Wert 2,5 ist keine ganze Zahl.\n  Zulässig: ganze Zahlen von 1 bis 6\n"), std::string::npos)
        << said;
    EXPECT_NE(said.find("  Der Wert 7 liegt außerhalb des zulässigen Bereichs.\n  Zulässig: ganze Zahlen von 1 bis 6\n"),
              std::string::npos)
        << said;
    EXPECT_TRUE(Is_In_Value_Range(numbers, 6.0));
    EXPECT_FALSE(Is_In_Value_Range(numbers, 5.5));
    EXPECT_EQ(Value_Range_Text({1.0, HUGE_VAL, 0, "", 1}), "ganze Zahlen ab 1");
}

// A check beside the range refuses a number in the range with its own lines (a bound that depends
// on more than the field), told as a number out of range is, without the range's line; the edit goes
// on and takes what is typed after the message. The check holds for that edit only.
TEST_F(Sheet_Session, CheckBesideTheRangeRefusesWithItsLines)
{
    Start("type \"7\"\nkey Enter\nanswer ok\ntype \"3\"\nkey Enter\ntype \"7\"\nkey Enter\n");
    const Value_Range any = {0.0, 10.0, 0, ""};
    const Short_Edit_Float_Check at_most_5 = [](const double* field, double value) -> const char* {
        return field != nullptr && value > 5.0 ? "Der Wert ist zu groß:\nhöchstens 5 neben dem anderen Feld" : nullptr;
    };
    double v = 2.0;
    testing::internal::CaptureStderr();
    Set_Short_Edit_Float_Range(&any);
    Set_Short_Edit_Float_Check(at_most_5);
    EXPECT_EQ(Short_Edit_Float(100, 100, "%.1f", &v), 1);
    EXPECT_DOUBLE_EQ(v, 3.0);
    EXPECT_EQ(Short_Edit_Float(100, 100, "%.1f", &v), 1);  // no check any more
    EXPECT_DOUBLE_EQ(v, 7.0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("[Meldung] Eingabefehler\n  Der Wert ist zu groß:\n  höchstens 5 neben dem anderen Feld\n"
                        "  Der bisherige Wert bleibt erhalten.\n"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("Zulässig"), std::string::npos) << said;
}

// A float field in auto mode: the step arrows change the value within its limits and end the
// edit with the field's action; its editor likewise.
TEST_F(Sheet_Session, FloatFieldsAndAutoMode)
{
    // The field at (20, baseline 50), 2 characters: box x 20 … 44, y 37 … 55; arrows x 45 … 54.
    Start("click 50 40\nclick 50 52\nclick 50 52\nclick 30 45\ntype \"120\"\nkey Enter\nclick 50 40\nkey Esc\n");
    double counts[2] = {98.0, 0.0};
    Define_Prop_Sheet(0, 0, 300, 200, 1, 1, "Bew.fläche Stabstahl", 29, 1);
    const int f = Add_Float_to_PS(20, 50, 2, "%2.0f", 1, 10, &counts[0]);
    Add_SingleStep_to_Float(f, 0.0, 1.0, 99.0);
    Add_Float_to_PS(20, 80, 2, "%2.0f", 1, 10, &counts[1]);
    Add_Single_Button_to_PS(12, 170, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), PS_FLOAT_ACTION);
    EXPECT_DOUBLE_EQ(counts[0], 99.0);
    EXPECT_EQ(Edit_Prop_Sheet(), PS_FLOAT_ACTION);
    EXPECT_DOUBLE_EQ(counts[0], 98.0);
    EXPECT_EQ(Edit_Prop_Sheet(), PS_FLOAT_ACTION);
    EXPECT_DOUBLE_EQ(counts[0], 97.0);
    EXPECT_EQ(Edit_Prop_Sheet(), PS_FLOAT_ACTION);  // typed 120
    EXPECT_DOUBLE_EQ(counts[0], 120.0);
    EXPECT_EQ(Edit_Prop_Sheet(), PS_FLOAT_ACTION);  // the up arrow clamps to the maximum
    EXPECT_DOUBLE_EQ(counts[0], 99.0);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
}

// Boxes on the screen: answered by the script, by a click on their buttons, by Enter.
TEST_F(Sheet_Session, BoxesAnsweredByScriptAndByClick)
{
    // One short line: a 240 × 100 box at (200, 190); its buttons on y 257 … 277: Ja (OK face)
    // x 269 … 300, Nein x 337 … 368; a message's OK x 303 … 334.
    Start("answer yes\nclick 350 265\nclick 280 265\nkey Enter\nkey Enter\nclick 310 260\n");
    testing::internal::CaptureStderr();
    Init_Message();
    Set_Message_Title("Frage");
    Fill_Message("Speichern?");
    EXPECT_EQ(Answer_is_Yes(0), 1);
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_EQ(Answer_is_Yes(0), 1);
    // Enter presses the default button: the answer the question gives by default.
    EXPECT_EQ(Answer_is_Yes(0), 0);
    EXPECT_EQ(Answer_is_Yes(1), 1);
    Draw_Message();
    testing::internal::GetCapturedStderr();
    const std::string log = Log();
    EXPECT_NE(log.find("> click 350 265\nsheet -> 2\nbox Frage Frage -> Nein\n"), std::string::npos) << log;
    EXPECT_NE(log.find("> key Enter\nsheet -> 2\nbox Frage Frage -> Nein\n> key Enter\nsheet -> 1\nbox Frage Frage -> Ja\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("> click 310 260\nsheet -> 1\n"), std::string::npos) << log;
    EXPECT_EQ(Screen_Canvas().pixel(300, 240), 0xFFFFFFu);  // each box put the screen back
}

// A question shows its default button as the default: a black frame 1 px outside it (Nein x 336 …
// 369, Ja x 268 … 301, y 256 … 278 in the box above), none around the other button; the pointer
// stands on it. A message's OK, the only button, is framed likewise.
TEST_F(Sheet_Session, QuestionFramesItsDefaultButton)
{
    Start("screenshot default_nein\nkey Esc\nscreenshot default_ja\nkey Esc\nscreenshot default_ok\nkey Enter\n");
    testing::internal::CaptureStderr();
    Init_Message();
    Set_Message_Title("Frage");
    Fill_Message("Speichern?");
    std::vector<std::pair<int, int>> pointer;
    Answer_is_Yes(0);
    pointer.emplace_back(M_XPOS, M_YPOS);
    Answer_is_Yes(1);
    pointer.emplace_back(M_XPOS, M_YPOS);
    Draw_Message();
    testing::internal::GetCapturedStderr();
    const auto black = [](std::uint32_t p) { return (p & 0xFFFFFF) == 0; };
    // The frame's left and right columns beside the buttons' 21 rows.
    const auto framed = [&](const std::string& shot, int left, int right) {
        const std::string png = Tmp_Dir() + "/" + shot + ".png";
        return Count_Pixels(png, left, 257, left, 277, black) + Count_Pixels(png, right, 257, right, 277, black);
    };
    EXPECT_EQ(framed("default_nein", 336, 369), 42);
    EXPECT_EQ(framed("default_nein", 268, 301), 0);
    EXPECT_EQ(framed("default_ja", 268, 301), 42);
    EXPECT_EQ(framed("default_ja", 336, 369), 0);
    EXPECT_EQ(framed("default_ok", 302, 335), 42);
    ASSERT_EQ(pointer.size(), 2u);
    EXPECT_TRUE(pointer[0].first >= 337 && pointer[0].first <= 368) << pointer[0].first;
    EXPECT_TRUE(pointer[1].first >= 269 && pointer[1].first <= 300) << pointer[1].first;
}

// A line longer than the screen is wide (a reason naming the profile table in a folder of 186
// characters) reaches standard error whole. On the screen the box wraps it as the pages wrap a
// reason (looked at in box_long_path): in rows of at most 600 px, broken at blanks and after a
// '/' of the path, which read the reason whole, down to what the path is followed by; the box
// stands in the middle of the 1280 px screen, whose left and right 250 px stay as they were.
TEST_F(Sheet_Session, LongLineWrapsInTheBox)
{
    Start("screenshot box_long_path\nkey Enter\n");
    Reset_Screen(1280, 1024);
    std::string folder;
    while (folder.size() < 186) folder += "/Tragwerksplanung_Hallenneubau_Nord";
    folder.resize(186);
    const std::string head = "Die Position kann so nicht exportiert werden:";
    const std::string reason = "Trägerprofil \"IPE300\" kann nicht verwendet werden: " + folder +
                               "/PROFIL: Profil \"IPE300\": Breite b = nan mm ist keine Zahl";
    std::vector<std::string> trace;
    testing::internal::CaptureStderr();
    Set_Px_Trace(&trace);
    Init_Message();
    Set_Message_Title("Eingabefehler");
    Fill_Message(head.c_str());
    Fill_Message(reason.c_str());
    Draw_Message();
    Set_Px_Trace(nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[Meldung] Eingabefehler\n  " + head + "\n  " + reason + "\n"), std::string::npos) << err;
    // The rows drawn after the first line, joined again: by a blank where a row ended at one.
    std::vector<std::string> rows;
    bool after_head = false;
    for (const std::string& call : trace) {
        if (call.rfind("pxText ", 0) != 0) continue;
        const size_t open = call.find('"'), close = call.rfind('"');
        const std::string text = call.substr(open + 1, close - open - 1);
        if (after_head) rows.push_back(text);
        after_head = after_head || text == head;
    }
    ASSERT_GE(rows.size(), 3u) << testing::PrintToString(trace);
    std::string joined;
    for (const std::string& row : rows) {
        EXPECT_LE(Screen_Text_Width(0x1000, row.c_str(), -1), 600) << row;
        joined += (joined.empty() || joined.back() == '/' ? "" : " ") + row;
    }
    EXPECT_EQ(joined, reason);
    const std::string shot = Tmp_Dir() + "/box_long_path.png";
    EXPECT_EQ(Count_Pixels(shot, 0, 0, 249, 1023, [](std::uint32_t p) { return p != 0xFFFFFFu; }), 0);
    EXPECT_EQ(Count_Pixels(shot, 1030, 0, 1279, 1023, [](std::uint32_t p) { return p != 0xFFFFFFu; }), 0);
    EXPECT_TRUE(Matches_Golden_File(shot, "box_long_path"));
}

// A box that stays up while the program goes on, and is taken down again.
TEST_F(Sheet_Session, ShownBoxStaysUntilQuit)
{
    Start("");
    testing::internal::CaptureStderr();
    Init_Message();
    Set_Message_Title("Übertragung");
    Fill_Message("Profile werden übertragen");
    Show_Message();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Screen_Canvas().pixel(205, 195), Palette_RGB(PS_TITLE_COLOUR));  // its title bar
    Quit_Message();
    EXPECT_EQ(Screen_Canvas().pixel(205, 195), 0xFFFFFFu);
}

namespace {
int Ascending = 0, Descending = 0, Filled = 0;
void Sort_Up(void) { ++Ascending; }
void Sort_Down(void) { ++Descending; }
void Fill_Column(void) { ++Filled; }
} // namespace

// The column menu: an entry with a sub-menu, a disabled entry; chosen by the script and by
// clicks (rows of 18 px from the pointer's y + 2).
TEST_F(Sheet_Session, MenusByScriptAndByClick)
{
    Start("answer menu 1\nanswer menu 2\nanswer menu 2\nmove 100 100\nclick 120 131\nmove 100 100\n"
          "click 120 110\nclick 250 112\nmove 100 100\nclick 500 400\nmove 400 400\nkey Esc\n");
    Menue_Entry sub_entries[2] = {{"aufsteigend", "UP", 1, Sort_Up, nullptr}, {"absteigend", "DOWN", 1, Sort_Down, nullptr}};
    Menue_Record sub{11, 2, sub_entries};
    Menue_Entry entries[2] = {{"Spalte sortieren", "SORT", 1, nullptr, &sub}, {"Spalte belegen", "FILL", 0, Fill_Column, nullptr}};
    Menue_Record menu{16, 2, entries};
    Ascending = Descending = Filled = 0;
    EXPECT_EQ(Menue_Manager(&menu), 102);
    EXPECT_EQ(Descending, 1);
    EXPECT_EQ(Menue_Manager(&menu), 0);  // disabled
    EXPECT_EQ(Filled, 0);
    msStCu(100, 100);
    entries[1].enabled = 1;
    EXPECT_EQ(Menue_Manager(&menu), 2);  // the second row, y 120 … 137
    EXPECT_EQ(Filled, 1);
    msStCu(100, 100);
    // The first row opens the sub-menu at its right edge (x 100 + 16 × 7 + 24 − 5 = 231, y 102).
    EXPECT_EQ(Menue_Manager(&menu), 101);
    EXPECT_EQ(Ascending, 1);
    msStCu(100, 100);
    EXPECT_EQ(Menue_Manager(&menu), 0);  // a click outside
    msStCu(100, 100);
    EXPECT_EQ(Menue_Manager(&menu), 0);  // Esc with the pointer away from the menu
    EXPECT_NE(Log().find("> key Esc\nsheet -> 32767\nmenu = 0\n"), std::string::npos) << Log();
}

// The special characters: by the script (the first is α, byte 0xE0) and by a click on a cell.
TEST_F(Sheet_Session, SpecialCharacterPicker)
{
    // At the pointer (100, 100): cells of 24 px from (106, 126), ten a row.
    Start("answer menu 1\nclick 140 138\nclick 10 10\n");
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0xE0);
    msStCu(100, 100);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0xBB);  // the second cell, β
    msStCu(100, 100);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
}

// The file dialog: answered by the script (reading needs an existing file; a name longer than
// the buffer is refused), and on the screen by a click on a listed file and OK.
TEST_F(Sheet_Session, FileDialog)
{
    const std::string dir = Tmp_Dir() + "/dialog";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/Anschluss.key") << "x";
    const std::string long_name(300, 'a');
    Start("answer file \"" + dir + "/Anschluss.key\"\nanswer file \"" + dir + "/fehlt.key\"\nanswer file \"" + dir +
          "/neu.key\"\nanswer cancel\nanswer file \"" + long_name + "\"\n"
          // On the screen: the list from (118, 88); row 1 (after "../") is the file; OK at (489, 389).
          "click 150 110\nclick 500 395\n");
    char path[261];
    struct Case { int flags, result; std::string chosen; };
    const Case cases[] = {{0x1009, 0, dir + "/Anschluss.key"}, {0x1009, 1, ""}, {0x2004, 0, dir + "/neu.key"},
                          {0x1009, 1, ""}, {0x2004, 1, ""}, {0x1009, 0, dir + "/Anschluss.key"}};
    for (const Case& c : cases) {
        std::snprintf(path, sizeof path, "%s", dir.c_str());
        InitZEBGetFileNameEx("Dateiname", path, "alle Dateien (*.*)", 261, c.flags);
        EXPECT_EQ(ZEBGetFileNameEx(), c.result) << c.chosen;
        if (c.result == 0) {
            EXPECT_EQ(std::string(path), c.chosen);
        }
    }
}

// A name typed into the file dialog's field is the name the folder holds, umlauts and all (UTF-8):
// the file is found and chosen. The field (from (118, 359), 49 characters wide) shows the name's
// first 49 characters, however many bytes they take.
TEST_F(Sheet_Session, FileDialogTakesANameWithUmlauts)
{
    const std::string dir = Tmp_Dir() + "/dialog_umlauts";
    std::filesystem::create_directories(dir);
    const std::string name = "Schnittgrößen_der_Stirnplattenstöße_nach_EN_1993-1-8_Lastfälle.key";
    std::ofstream(dir + "/" + name) << "x";
    Start("click 200 368\ntype \"" + name + "\"\nkey Enter\nclick 500 395\n");
    char path[261];
    std::snprintf(path, sizeof path, "%s", dir.c_str());
    InitZEBGetFileNameEx("Dateiname", path, "alle Dateien (*.*)", 261, 0x1009);
    std::vector<std::string> trace;
    Set_Px_Trace(&trace);
    EXPECT_EQ(ZEBGetFileNameEx(), 0);
    Set_Px_Trace(nullptr);
    EXPECT_EQ(std::string(path), dir + "/" + name);
    std::string shown;
    for (const std::string& call : trace)
        if (call.rfind("pxText 122,373 ", 0) == 0) shown = call.substr(call.find('"') + 1, call.rfind('"') - call.find('"') - 1);
    EXPECT_EQ(shown, "Schnittgrößen_der_Stirnplattenstöße_nach_EN_1993-");
}

// The help viewer: a link followed by a click, Back, an unknown topic naming itself.
TEST_F(Sheet_Session, HelpLinksBackAndUnknownTopics)
{
    Init_Helpview(TEST_DATA_DIR "/help", "ZADA_168.HLP");
    const std::vector<Help_Topic> topics = Parse_Help_File(Read_All(TEST_DATA_DIR "/help/zada_168.hlp"));
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].title, "Ausdrucksteuerung");
    EXPECT_EQ(topics[0].paragraphs.size(), 3u);
    EXPECT_EQ(topics[0].paragraphs[1], "• Alle Nachweise");
    // Where the link stands in the 640-px viewer (text from (8, 28), rows of 16 px, 6 px margin).
    const auto lines = Layout_Help_Topic(topics[0], 640 - 20 - 17 - 12);
    int lx = -1, ly = -1;
    for (std::size_t i = 0; i < lines.size() && lx < 0; ++i)
        for (const Help_Run& r : lines[i])
            if (r.link == "USER_COMMENT") lx = 8 + 6 + r.x + 3, ly = 28 + 6 + static_cast<int>(i) * 16 + 8;
    ASSERT_GE(lx, 0);
    // The back button at (8, 449).
    Start("click " + std::to_string(lx) + " " + std::to_string(ly) + "\nclick 20 455\nkey Esc\n");
    Helpview("ec301_ausdruck");
    EXPECT_NE(Log().find("help ec301_ausdruck\n> click"), std::string::npos) << Log();
    EXPECT_NE(Log().find("help USER_COMMENT\n> click 20 455\nsheet -> 2\n> key Esc\nsheet -> 3\n"), std::string::npos) << Log();
    const Help_Topic unknown = Unknown_Help_Topic(topics, "NAD_SELECTION_SHEET");
    EXPECT_EQ(unknown.paragraphs[0], "Hilfethema nicht gefunden: NAD_SELECTION_SHEET");
    EXPECT_EQ(unknown.paragraphs[1], "• [[ec301_ausdruck|Ausdrucksteuerung]]");
    Helpview("");  // an empty topic does nothing
}

// A help file that cannot be read is named with what is wrong with it, on every topic, in place of
// "Hilfethema nicht gefunden": a pipe (refused at once, nothing waits for a writer) and a file that
// is not there. The viewer shows it under the title "Hilfedatei nicht lesbar".
TEST_F(Sheet_Session, HelpFileThatCannotBeReadIsNamed)
{
    // A folder named relative to the scratch folder, so that the screen shows the same path wherever
    // the tests run.
    const std::filesystem::path kept_folder = std::filesystem::current_path();
    std::filesystem::current_path(Tmp_Dir());
    const std::string dir = "help_unreadable";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Make_Named_Pipe(dir + "/ZADA_168.HLP");
    Init_Helpview(dir.c_str(), "ZADA_168.HLP");
    std::string problem;
    EXPECT_TRUE(Load_Help(&problem).empty());
    EXPECT_EQ(problem, "Hilfedatei kann nicht geöffnet werden: " + dir +
                           "/ZADA_168.HLP (ist keine gewöhnliche Datei, sondern eine benannte Pipe)");
    const Help_Topic shown = Shown_Help_Topic({}, problem, "ec301_ausdruck");
    EXPECT_EQ(shown.title, "Hilfedatei nicht lesbar");
    EXPECT_EQ(shown.paragraphs, std::vector<std::string>{problem});
    Start("screenshot help_unreadable\nkey Esc\n");
    Helpview("ec301_ausdruck");
    EXPECT_NE(Log().find("help ec301_ausdruck\n> screenshot help_unreadable\n"), std::string::npos) << Log();
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/help_unreadable.png", "help_unreadable"));
    std::filesystem::remove(dir + "/ZADA_168.HLP");
    EXPECT_TRUE(Load_Help(&problem).empty());
    EXPECT_EQ(problem, "Hilfedatei kann nicht geöffnet werden: " + dir + "/ZADA_168.HLP (fehlt)");
    // A readable file has no problem, and a topic it lacks is the unknown topic.
    Init_Helpview(TEST_DATA_DIR "/help", "ZADA_168.HLP");
    const std::vector<Help_Topic> topics = Load_Help(&problem);
    EXPECT_EQ(topics.size(), 2u);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(Shown_Help_Topic(topics, problem, "NAD_SELECTION_SHEET").title, "Hilfethema nicht gefunden: NAD_SELECTION_SHEET");
    EXPECT_EQ(Shown_Help_Topic(topics, problem, "ec301_ausdruck").title, "Ausdrucksteuerung");
    std::filesystem::current_path(kept_folder);
}

// A link of several words is one run of blue text underlined in one piece; a full stop after it
// follows without a blank and never starts a line of its own.
TEST_F(Sheet_Session, HelpLinkOfSeveralWordsAndItsFullStop)
{
    const std::vector<Help_Topic> topics =
        Parse_Help_File("@topic A Farben\nDie Farben erklärt [[B|Farben im Programm]]. Weiter.\n@topic B Farben im Programm\nGrün.\n");
    ASSERT_EQ(topics.size(), 2u);
    const auto lines = Layout_Help_Topic(topics[0], 640 - 20 - 17 - 12);
    ASSERT_FALSE(lines.empty());
    const std::vector<Help_Run>& line = lines[0];
    ASSERT_EQ(line.size(), 8u);  // Die Farben erklärt | Farben im Programm | . Weiter.
    EXPECT_EQ(line[5].link, "B");
    EXPECT_EQ(line[6].text, ".");
    EXPECT_EQ(line[6].link, "");
    const int programm_end = line[5].x + Screen_Text_Width(ZEB_FONT_NORMAL, "Programm", -1);
    EXPECT_EQ(line[6].x, programm_end);  // no blank before the full stop
    // Wrapped where the link's last word fits just so: the full stop goes down with it.
    const int width = programm_end + 2;
    const auto narrow = Layout_Help_Topic(topics[0], width);
    ASSERT_GE(narrow.size(), 2u);
    EXPECT_EQ(narrow[0].back().text, "im");
    EXPECT_EQ(narrow[1][0].text, "Programm");
    EXPECT_EQ(narrow[1][1].text, ".");
    // A link after a blank keeps it: a bullet, then the link one blank further on; a word right
    // before "[[" is glued to the link.
    const std::vector<Help_Topic> more =
        Parse_Help_File("@topic C Liste\n* [[B|Farben im Programm]]\n\nim[[B|Programm]]\n");
    ASSERT_EQ(more.size(), 1u);
    const auto listed = Layout_Help_Topic(more[0], 600);
    ASSERT_GE(listed.size(), 3u);
    ASSERT_EQ(listed[0].size(), 4u);
    const int space = Screen_Text_Width(ZEB_FONT_NORMAL, " ", 1);
    EXPECT_EQ(listed[0][1].x, Screen_Text_Width(ZEB_FONT_NORMAL, "•", -1) + space);
    ASSERT_EQ(listed[2].size(), 2u);
    EXPECT_EQ(listed[2][1].x, Screen_Text_Width(ZEB_FONT_NORMAL, "im", -1));
    // On the screen (the 640 x 480 viewer fills the screen): the underline runs on under the
    // blanks between the link's words, not under the full stop. The text starts at (8 + 6, 28 + 6),
    // the first baseline 12 below, the underline 2 below it.
    std::ofstream(Tmp_Dir() + "/links.hlp") << "@topic A Farben\nDie Farben erklärt [[B|Farben im Programm]]. Weiter.\n";
    Start("screenshot help_links\nkey Esc\n");
    Init_Helpview(Tmp_Dir().c_str(), "links.hlp");
    Helpview("A");
    cairo_surface_t* shot = cairo_image_surface_create_from_png((Tmp_Dir() + "/help_links.png").c_str());
    ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
    const int x0 = 8 + 6, y = PS_TITLE_HEIGHT + 8 + 6 + 12 + 2;
    for (int x = x0 + line[3].x; x < x0 + programm_end; ++x) EXPECT_EQ(Surface_Pixel(shot, x, y), 0x0000C0u) << x;
    EXPECT_NE(Surface_Pixel(shot, x0 + line[6].x + 2, y), 0x0000C0u);
    cairo_surface_destroy(shot);
}

// Sheets are moved onto the screen keeping their size. With a screen base of (2, 2)-(630, 470) on
// a 640 x 480 screen they keep 2 px from the top and left and 9 px from the right and bottom edge;
// Init_Prop_Sheets gives the whole screen back (the cases without a base follow those with one).
TEST(SheetFrames, CheckPropSheetFrames)
{
    Reset_Screen(640, 480);
    struct Case { bool based; int x1, y1, x2, y2, ex1, ey1; };
    const Case cases[] = {{true, 10, 10, 109, 59, 10, 10},    {true, 600, 450, 699, 499, 531, 421},
                          {true, -20, -5, 79, 44, 2, 2},      {true, 0, 0, 800, 100, 2, 2},
                          {false, 10, 10, 109, 59, 10, 10},   {false, 600, 450, 699, 499, 540, 430},
                          {false, -20, -5, 79, 44, 0, 0},     {false, 0, 0, 800, 100, 0, 0}};
    for (const Case& c : cases) {
        Init_Prop_Sheets();
        if (c.based) Set_Prop_Sheet_Screen_Base(2, 2, 640 - 10, 480 - 10);
        int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, c.ex1) << c.based << " " << c.x1;
        EXPECT_EQ(y1, c.ey1) << c.based << " " << c.x1;
        EXPECT_EQ(x2 - x1, c.x2 - c.x1) << c.based << " " << c.x1;
        EXPECT_EQ(y2 - y1, c.y2 - c.y1) << c.based << " " << c.x1;
    }
    Init_Prop_Sheets();
    Reset_Screen(1280, 1024);
}

// Golden screenshots of each element kind, taken by the script while the sheet waits: a dialog
// (title bar, labels and rule, float fields with step arrows, an inactive button, help, cancel
// and OK, a register), an open field editor, a menu with its sub-menu, the special characters and
// the file dialog.
TEST_F(Sheet_Session, GoldenScreensOfEachElementKind)
{
    Start("screenshot sheet_dialog\nclick 30 95\ntype \"12\"\nscreenshot sheet_editor\nkey Esc\nkey Esc\n"
          "move 100 100\nclick 120 110\nscreenshot sheet_menu\nclick 500 400\n"
          "screenshot sheet_picker\nclick 10 10\n"
          "screenshot sheet_file\nclick 125 395\n");
    pxFgc(GetZEBColor(-1));
    pxRect(0, 0, 639, 479);
    double counts[3] = {4.0, 0.0, 12.0};
    Define_Prop_Sheet(10, 10, 330, 300, 1, 1, "Bew.fläche Stabstahl", 29, 1);
    const char* labels[3] = {"\x8C  6 =", "\x8C  8 =", "\x8C 10 ="};
    for (int i = 0; i < 3; ++i) {
        const int f = Add_Float_to_PS(23, 100 + 25 * i, 2, "%2.0f", 1, 10, &counts[i]);
        Add_SingleStep_to_Float(f, 0.0, 1.0, 99.0);
    }
    const int reg = Add_Register_to_PS(150, 40, 320, 200, 24);
    Add_Member_to_Register(reg, 150, 210, 1, 1);
    Set_Selected_Register_Member(Add_Member_to_Register(reg, 211, 271, 1, 2));
    Add_Single_Button_to_PS(22, 262, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(100, 262, 0, 3, 0, SYMBOLIC_MORE_RASTER, 0);
    Add_Help_to_PS(160, 263, "ec301_ausdruck");
    Add_Single_Button_to_PS(280, 262, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    for (int i = 0; i < 3; ++i) Draw_Funny_Text_to_PS(78, 100 + 25 * i, labels[i], 0, 2);
    Draw_Funny_Line_to_PS(4, 20, 180, 140, 180);
    Draw_Funny_Text_to_PS(30, 200, "\xB2 = 1,5 cm²", 0, 2);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);  // the editor's Esc, then Esc on the sheet
    EXPECT_DOUBLE_EQ(counts[0], 4.0);
    Menue_Entry sub_entries[2] = {{"aufsteigend", "UP", 1, nullptr, nullptr}, {"absteigend", "DOWN", 1, nullptr, nullptr}};
    Menue_Record sub{11, 2, sub_entries};
    Menue_Entry entries[2] = {{"Spalte sortieren", "SORT", 1, nullptr, &sub}, {"Spalte belegen", "FILL", 0, nullptr, nullptr}};
    Menue_Record menu{16, 2, entries};
    msStCu(100, 100);
    EXPECT_EQ(Menue_Manager(&menu), 0);
    msStCu(100, 100);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
    // The dialog lists a folder holding the help file alone, copied into the scratch folder: the
    // fixture's own folder inside a clone that lies deep would not fit the name's 260 characters.
    const std::string listed = Tmp_Dir() + "/listed";
    std::filesystem::create_directories(listed);
    std::filesystem::copy_file(TEST_DATA_DIR "/help/zada_168.hlp", listed + "/zada_168.hlp",
                               std::filesystem::copy_options::overwrite_existing);
    char path[261];
    std::snprintf(path, sizeof path, "%s", listed.c_str());
    InitZEBGetFileNameEx("Dateiname", path, "alle Dateien (*.*)", 261, 0x1009);
    EXPECT_EQ(ZEBGetFileNameEx(), 1);
    for (const char* shot : {"sheet_dialog", "sheet_editor", "sheet_menu", "sheet_picker", "sheet_file"})
        EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/" + shot + ".png", shot));
}

// Activity: an inactive button is drawn grey and answers nothing; made active again it answers.
// A switched-off member answers nothing either.
TEST_F(Sheet_Session, ActivityChanges)
{
    Start("click 120 265\nclick 20 20\nclick 120 265\n");
    const int cancel = Print_Control_Dialog();
    Change_Activity_PS(cancel, -1);
    const int reg = Add_Register_to_PS(5, 5, 60, 60, 30);
    const int member = Add_Member_to_Register(reg, 5, 40, 1, 77);
    Change_Activity_PS(member, 0);
    Add_Escape_Area_to_PS(0, 0, 30, 30, 1, 5);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 5);  // the press on the inactive button and on the member came to nothing
    Change_Activity_PS(cancel, 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
}

// The pointer put on a button lands in its middle, where the sheet stands now.
TEST_F(Sheet_Session, PointerToAButtonAndTheSelectedMember)
{
    Start("drag 150 110 160 130\nkey Enter\n");
    const int cancel = Print_Control_Dialog();
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    EXPECT_EQ(M_XPOS, 129);  // (114 + 145) / 2
    EXPECT_EQ(M_YPOS, 270);  // (260 + 280) / 2
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 2, -1);
    EXPECT_EQ(M_XPOS, 141);
    EXPECT_EQ(M_YPOS, 289);
    Undefine_Prop_Sheet();
    // A member selected before the sheet is shown: its tab is the open one.
    const std::vector<int> members = Main_Sheet();
    Set_Selected_Register_Member(members[2]);
    Activate_Prop_Sheet();
    EXPECT_EQ(Screen_Canvas().pixel(180, 56), Screen_Canvas().pixel(180, 55));
    EXPECT_EQ(Screen_Canvas().pixel(40, 56), Palette_RGB(-6));
}

// A sheet whose title bar does not drag (b = 0) stays; labels and rules drawn before it is shown
// are kept and move with it.
TEST_F(Sheet_Session, NoDragWithoutTheFlagAndKeptDecorations)
{
    Start("drag 150 110 180 150\nkey Enter\ndrag 150 310 180 350\nkey Enter\n");
    Define_Prop_Sheet(100, 100, 339, 299, 1, 0, "Fest", 4, 1);
    Add_Single_Button_to_PS(299, 260, 1, 8, 0, SYMBOLIC_OK_RASTER, 0);
    int dx = -1, dy = -1;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    Undefine_Prop_Sheet();
    Define_Prop_Sheet(100, 300, 339, 459, 1, 1, "Beweglich", 4, 1);
    Add_Single_Button_to_PS(299, 420, 1, 8, 0, SYMBOLIC_OK_RASTER, 0);
    Draw_Funny_Line_to_PS(0, 110, 340, 200, 340);
    Draw_Funny_Area_to_PS(4, 110, 350, 200, 400, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(Screen_Canvas().pixel(150, 340), 0u);           // the black rule survived the face
    EXPECT_EQ(Screen_Canvas().pixel(150, 350), Palette_RGB(-3));  // the sunken frame's shadow
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(Screen_Canvas().pixel(180, 380), 0u);           // moved by (30, 40)
    EXPECT_EQ(Screen_Canvas().pixel(150, 340), 0xFFFFFFu);    // the screen below again
}

// The thumb follows the pointer: dragged by half the free track, the view moves by half the
// scroll range; a horizontal slider works the same across; a reshaped area takes its new place.
TEST_F(Sheet_Session, ThumbDragHorizontalSliderAndReshape)
{
    // Vertical: track y 67 … 132 (66 px), thumb 16 px at the top: 50 px free for 300 px of range.
    // Horizontal under the area (y 150 … 166): track x 67 … 132; a click right of its thumb pages.
    Start("drag 158 70 158 95\nclick 120 158\nclick 5 5\nclick 60 300\nclick 5 5\n");
    Area_Draws draws;
    Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 10, 1);
    const int area = Add_Scrollable_Area_to_PS(50, 50, 149, 149, 1, 0, 10, 10, Record_Area, &draws, 1);
    Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 300, 400);
    Add_Escape_Area_to_PS(0, 0, 10, 10, 1, 1);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    int sx = -1, sy = -1;
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sy, 150);  // 25 px of 50 free: half of 300
    EXPECT_EQ(sx, 100);  // a page of the 100-px view
    Reshape_Scrollable_Area_PS(area, 50, 250, 149, 399, 5, 10, 5, 10);
    Set_Scrollable_Area_PS(area, 100, 400);
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sy, 250);  // clamped to 400 − 150
    EXPECT_EQ(draws.y1, 250);
    EXPECT_EQ(draws.y2, 399);
    // The horizontal slider now lies under the reshaped area (y 400 … 416): the click at
    // (60, 300) is in the area, not a slider, and changes nothing.
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sx, 100);
}

// Without a screen (the refresh run's source) a sheet's wait reports a close: the process ends
// with status 0 rather than wait for nobody.
TEST(SheetWithoutScreen, CloseEndsTheProcess)
{
    EXPECT_EXIT(
        {
            Set_Event_Source(Make_None_Source());
            Reset_Prop_Sheets();
            Define_Prop_Sheet(0, 0, 100, 100, 0, 0, "", 1, 1);
            Add_Escape_Area_to_PS(0, 0, 100, 100, 1, 1);
            Activate_Prop_Sheet();
            Edit_Prop_Sheet();
        },
        ::testing::ExitedWithCode(0), "");
}

// The help button shows its topic when released over it; the edit goes on.
TEST_F(Sheet_Session, HelpButtonShowsItsTopic)
{
    Start("click 215 265\nkey Esc\nkey Enter\n");
    Init_Helpview(TEST_DATA_DIR "/help", "ZADA_168.HLP");
    Print_Control_Dialog();
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_NE(Log().find("> click 215 265\nhelp ec301_ausdruck\n> key Esc\nsheet -> 3\n> key Enter\nsheet -> 8\n"),
              std::string::npos) << Log();
}

// The selected tab carries a band in the highlight colour along the inside of its top edge, the
// others the colour of their face below it (the program's picture); another tab chosen takes it.
TEST_F(Sheet_Session, SelectedTabIsHighlighted)
{
    Start("click 110 30\n");
    Main_Sheet();
    pxFgc(Nearest_RGB_Color(212, 208, 200));  // the tabs' faces, as the program's picture paints them
    pxRect(5, 7, 300, 50);
    Activate_Prop_Sheet();
    const Canvas& c = Screen_Canvas();
    for (int y = 8; y <= 11; ++y) {
        EXPECT_EQ(c.pixel(40, y), 0xFFB000u) << y;  // the first member is selected at the start
        EXPECT_EQ(c.pixel(110, y), 0xD4D0C8u) << y;
    }
    EXPECT_EQ(Edit_Prop_Sheet(), 10001);
    for (int y = 8; y <= 11; ++y) {
        EXPECT_EQ(c.pixel(110, y), 0xFFB000u) << y;
        EXPECT_EQ(c.pixel(40, y), 0xD4D0C8u) << y;
    }
    EXPECT_EQ(c.pixel(40, 12), 0xD4D0C8u);  // below the band the face as it was
}

// Every tab label of Buttons.bmp keeps clear of its tab's outline lines: the three columns inside
// each line hold the face colour only ("Tragfähigkeit" is set narrower to fit).
TEST(Pictures, TabLabelsClearOfTheirOutlines)
{
    const Bitmap drawn = Buttons_Picture();
    for (int k = 0; k < 4; ++k) {
        const int x1 = 4 + 71 * k - 6, x2 = x1 + 70;
        for (int y = 1; y <= 47; ++y)
            for (int d = 1; d <= 3; ++d) {
                if (x1 + d >= 0) {  // the first tab's left line lies left of the picture
                    EXPECT_EQ(drawn.pixels[static_cast<std::size_t>(y * drawn.width + x1 + d)], 0xD4D0C8u) << k << " " << y;
                }
                EXPECT_EQ(drawn.pixels[static_cast<std::size_t>(y * drawn.width + x2 - d)], 0xD4D0C8u) << k << " " << y;
            }
    }
}

// The shipped Buttons.bmp is what the picture generator draws (within the golden tolerance, as
// text is antialiased); the start-up's unscaled draw of its top rows into the tab row keeps the
// sprites out; a sprite's corners carry its bevel, the strip outside the labels is transparent.
TEST(Pictures, ButtonsPictureShippedAndItsGrid)
{
    const Bitmap drawn = Buttons_Picture();
    ASSERT_EQ(drawn.width, 552);
    ASSERT_EQ(drawn.height, 202);
    const Bitmap* shipped = Load_Bitmap(PROJECT_DATA_DIR "/exec/Buttons.bmp");
    ASSERT_NE(shipped, nullptr);
    ASSERT_EQ(shipped->pixels.size(), drawn.pixels.size());
    long differing = 0;
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i) differing += shipped->pixels[i] != drawn.pixels[i];
    EXPECT_LE(differing, 552L * 202 * 5 / 1000);
    auto at = [&](int x, int y) { return drawn.pixels[static_cast<std::size_t>(y * 552 + x)]; };
    const int columns[8] = {1, 44, 87, 130, 173, 216, 259, 302}, rows[4] = {51, 89, 127, 165};
    for (int x : columns)
        for (int k = 0; k < 4; ++k) {
            const int y = rows[k];
            EXPECT_EQ(at(x, y), k == 3 ? 0x808080u : 0xFFFFFFu) << x << "," << y;  // light edge, dark when pressed
            EXPECT_EQ(at(x + 41, y + 36), k == 3 ? 0xFFFFFFu : 0u) << x << "," << y;
            EXPECT_EQ(at(x - 1, y), BUTTONS_KEY) << x << "," << y;
        }
    EXPECT_EQ(at(551, 0), BUTTONS_KEY);
    EXPECT_EQ(at(400, 100), BUTTONS_KEY);
    // Drawn as the start-up does: rows 0 … 47 into (6, 7)-(557, 54), the key colour transparent.
    Reset_Screen(640, 480);
    pxFgc(Nearest_RGB_Color(58, 110, 165));
    pxRect(0, 0, 639, 479);
    pxDrawPartialTransparentDIB(PROJECT_DATA_DIR "/exec/Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);
    EXPECT_EQ(Screen_Canvas().pixel(557, 54), 0x3A6EA5u);
    EXPECT_EQ(Screen_Canvas().pixel(7, 58), 0x3A6EA5u);  // the sprite rows stay out
    pxDrawDIB(PROJECT_DATA_DIR "/exec/Buttons.bmp", 10, 100, 561, 301);
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "buttons_picture"));
    // A bare name, in any letter case, is found in the program's folder.
    setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
    pxDrawDIB("buttons.BMP", 0, 300, 551, 501);
    unsetenv("EXEC");
    EXPECT_EQ(Screen_Canvas().pixel(1, 351), 0xFFFFFFu);  // a sprite's light edge, not a cross
    Reset_Screen(1280, 1024);
}

// Leaving the sheets takes every one down, the newest first, and the screen below comes back;
// the graphics mode makes the screen at the size the settings give.
TEST_F(Sheet_Session, ExitTakesDownEverySheet)
{
    Start("");
    Define_Prop_Sheet(10, 10, 200, 200, 1, 0, "Eins", 1, 1);
    Activate_Prop_Sheet();
    Define_Prop_Sheet(100, 100, 300, 300, 1, 0, "Zwei", 1, 1);
    Activate_Prop_Sheet();
    EXPECT_EQ(Screen_Canvas().pixel(150, 150), Palette_RGB(-15));
    Exit_Prop_Sheets();
    EXPECT_EQ(Screen_Canvas().pixel(150, 150), 0xFFFFFFu);
    EXPECT_EQ(Screen_Canvas().pixel(50, 50), 0xFFFFFFu);
    EXPECT_EQ(Edit_Prop_Sheet(), 0);  // no sheet to edit
    setenv("ZEB_SCREEN", "800x600", 1);
    Init_RFont();
    Init_Grafik_Mode();
    unsetenv("ZEB_SCREEN");
    EXPECT_EQ(Screen_Canvas().width(), 800);
    EXPECT_EQ(Screen_Canvas().height(), 600);
    Reset_Screen(1280, 1024);
}

// A script's first line "screen W H" sizes the screen from the start, over ZEB_SCREEN, so that
// the program lays out its sheets on it.
TEST_F(Scripted, FirstScreenLineSizesTheScreenFromTheStart)
{
    setenv("ZEB_SCREEN", "800x600", 1);
    Use("screen 640 400\nclose\n");
    Init_RFont();
    unsetenv("ZEB_SCREEN");
    EXPECT_EQ(NPIXEL_X, 640);
    EXPECT_EQ(NPIXEL_Y, 400);
    Init_Grafik_Mode();
    EXPECT_EQ(Screen_Canvas().width(), 640);
    EXPECT_EQ(Screen_Canvas().height(), 400);
    Reset_Screen(1280, 1024);
}

// A button's action state: switched off, neither Enter (OK face) nor Esc (break face) presses
// it, a click still ends the edit with its result; switched on again, Enter answers.
TEST_F(Sheet_Session, ActionStateOffLeavesTheButtonToTheMouse)
{
    Start("key Enter\nkey Esc\nclick 310 270\nkey Enter\n");
    int ok = 0;
    const int cancel = Print_Control_Dialog(&ok);
    Change_Action_State_PS(cancel, 0);
    Change_Action_State_PS(ok, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_NE(Log().find("> key Enter\n> key Esc\n> click 310 270\nsheet -> 8\n"), std::string::npos) << Log();
    Change_Action_State_PS(ok, 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_NE(Log().find("> key Enter\nsheet -> 8\n"), std::string::npos) << Log();
}

// The button (100, 100)-(131, 120) painted over in red: the reset frame is the raised one again
// (outer ring white top left, black bottom right; inner ring face colour and shadow), the inside
// keeps the red. On a sheet not yet shown nothing is drawn.
TEST_F(Sheet_Session, ResetButtonFrameDrawsTheFrameOnly)
{
    Start("");
    Define_Prop_Sheet(50, 50, 300, 200, 1, 1, "Knopf", 4, 1);
    const int b = Add_Single_Button_to_PS(100, 100, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Reset_Button_Frame(b);
    EXPECT_EQ(Screen_Canvas().pixel(100, 100), 0xFFFFFFu);  // blank screen, nothing drawn
    EXPECT_EQ(Screen_Canvas().pixel(131, 120), 0xFFFFFFu);
    Activate_Prop_Sheet();
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(100, 100, 131, 120);
    Reset_Button_Frame(b);
    const Canvas& c = Screen_Canvas();
    EXPECT_EQ(c.pixel(100, 100), Palette_RGB(15));
    EXPECT_EQ(c.pixel(130, 100), Palette_RGB(15));
    EXPECT_EQ(c.pixel(131, 100), Palette_RGB(BLACK_CI));  // the dark edges are drawn over the corners
    EXPECT_EQ(c.pixel(131, 120), Palette_RGB(BLACK_CI));
    EXPECT_EQ(c.pixel(100, 120), Palette_RGB(BLACK_CI));
    EXPECT_EQ(c.pixel(101, 101), Palette_RGB(-15));
    EXPECT_EQ(c.pixel(130, 119), Palette_RGB(-3));
    for (const auto& p : {std::pair{102, 102}, std::pair{129, 118}, std::pair{115, 110}})
        EXPECT_EQ(c.pixel(p.first, p.second), 0xFF0000u) << p.first << "," << p.second;
}

// A blank-faced button (100, 100)-(131, 120) over a picture red left of x = 116 and blue from it:
// the snapped layout is what lay inside the frame (102 … 129, 102 … 118). It stays the button's
// face after the screen is cleared; pressed, it moves one pixel right and down inside the frame.
TEST_F(Sheet_Session, SnappedLayoutIsTheButtonsColouredFace)
{
    Start("press 110 110\nscreenshot snap_pressed\nrelease 110 110\n");
    static const unsigned char blank[4 * 21] = {};
    const Face_Raster_Record face{32, 21, 4, blank};
    Define_Prop_Sheet(50, 50, 300, 200, 0, 0, "", 4, 1);
    const int b = Add_Single_Button_to_PS(100, 100, 1, 7, 0, &face, 0);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(95, 95, 115, 125);
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxRect(116, 95, 135, 125);
    Snap_Colored_Layout_of_Single_Button(b);
    pxFgc(15);
    pxRect(0, 0, 639, 479);
    Activate_Prop_Sheet();
    const Canvas& c = Screen_Canvas();
    EXPECT_EQ(c.pixel(102, 102), 0xFF0000u);
    EXPECT_EQ(c.pixel(115, 118), 0xFF0000u);
    EXPECT_EQ(c.pixel(116, 102), 0x0000FFu);
    EXPECT_EQ(c.pixel(129, 118), 0x0000FFu);
    EXPECT_EQ(c.pixel(100, 100), Palette_RGB(15));     // the frame over it
    EXPECT_EQ(c.pixel(130, 119), Palette_RGB(-3));
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    cairo_surface_t* s = cairo_image_surface_create_from_png((Tmp_Dir() + "/snap_pressed.png").c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(Surface_Pixel(s, 102, 102), Palette_RGB(-15));  // uncovered by the moved layout
    EXPECT_EQ(Surface_Pixel(s, 103, 103), 0xFF0000u);
    EXPECT_EQ(Surface_Pixel(s, 116, 103), 0xFF0000u);
    EXPECT_EQ(Surface_Pixel(s, 117, 103), 0x0000FFu);
    EXPECT_EQ(Surface_Pixel(s, 129, 118), 0x0000FFu);
    EXPECT_EQ(Surface_Pixel(s, 100, 100), Palette_RGB(BLACK_CI));  // pressed frame
    cairo_surface_destroy(s);
    EXPECT_EQ(c.pixel(102, 102), 0xFF0000u);  // released again
}

// The OK button (299, 260)-(330, 280) with a comment: the pointer resting on it for the hint
// delay shows the comment in a box from (310, 290) (20 px below the pointer), one line of the
// normal font plus 5 px high; the next move takes it away. Passing over the button shows nothing.
TEST_F(Sheet_Session, ButtonCommentShowsAsHintWhileThePointerRests)
{
    Start("move 310 270\nwait 600\nscreenshot hint_shown\nmove 20 20\nscreenshot hint_gone\n"
          "move 310 270\nmove 30 30\nwait 600\nscreenshot hint_none\nclick 310 270\n");
    int ok = 0;
    Print_Control_Dialog(&ok);
    Set_Comment_to_Button_PS(ok, "optische Kontrolle");
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    Pop_RFont(ZEB_FONT_NORMAL);
    const int bottom = 290 + RFONT_HEIGHT + 5;
    int box[4] = {0, 0, 0, 0};
    pxQTxX("optische Kontrolle", -1, box);
    Push_RFont();
    const int right = 310 + (box[1] - box[0]) + 10;
    cairo_surface_t* shown = cairo_image_surface_create_from_png((Tmp_Dir() + "/hint_shown.png").c_str());
    cairo_surface_t* gone = cairo_image_surface_create_from_png((Tmp_Dir() + "/hint_gone.png").c_str());
    cairo_surface_t* none = cairo_image_surface_create_from_png((Tmp_Dir() + "/hint_none.png").c_str());
    ASSERT_EQ(cairo_surface_status(shown), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(gone), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(none), CAIRO_STATUS_SUCCESS);
    for (const auto& p : {std::pair{310, 290}, std::pair{right, 290}, std::pair{310, bottom}, std::pair{right, bottom}})
        EXPECT_EQ(Surface_Pixel(shown, p.first, p.second), 0x000000u) << p.first << "," << p.second;
    EXPECT_EQ(Surface_Pixel(shown, 311, 291), 0xFFFFFFu);
    EXPECT_EQ(Surface_Pixel(shown, right + 1, bottom + 1), 0xFFFFFFu);  // the blank screen
    int ink = 0;  // the text's dark pixels inside the box
    for (int y = 291; y < bottom; ++y)
        for (int x = 311; x < right; ++x) ink += (Surface_Pixel(shown, x, y) & 0xFF) < 0x80;
    EXPECT_GT(ink, 30);
    for (cairo_surface_t* s : {gone, none}) {
        EXPECT_EQ(Surface_Pixel(s, 310, 290), Palette_RGB(-15));  // the sheet's face again
        EXPECT_EQ(Surface_Pixel(s, 311, 291), Palette_RGB(-15));
    }
    for (cairo_surface_t* s : {shown, gone, none}) cairo_surface_destroy(s);
}

// Near the screen's lower right corner the hint box is moved to end 8 px inside it: right edge
// 640 − 9 = 631, bottom 480 − 9 = 471, its height and width kept.
TEST_F(Sheet_Session, ButtonHintStaysOnTheScreen)
{
    Start("move 610 460\nwait 600\nscreenshot hint_corner\nclick 610 460\n");
    Define_Prop_Sheet(500, 400, 639, 479, 0, 0, "", 2, 1);
    const int b = Add_Single_Button_to_PS(600, 450, 1, 4, 0, SYMBOLIC_MORE_RASTER, 0);
    Set_Comment_to_Button_PS(b, "Sonderzeichen");
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    Pop_RFont(ZEB_FONT_NORMAL);
    int box[4] = {0, 0, 0, 0};
    pxQTxX("Sonderzeichen", -1, box);
    const int top = 471 - (RFONT_HEIGHT + 5), left = 631 - (box[1] - box[0]) - 10;
    Push_RFont();
    cairo_surface_t* s = cairo_image_surface_create_from_png((Tmp_Dir() + "/hint_corner.png").c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    for (const auto& p : {std::pair{left, top}, std::pair{631, top}, std::pair{left, 471}, std::pair{631, 471}})
        EXPECT_EQ(Surface_Pixel(s, p.first, p.second), 0x000000u) << p.first << "," << p.second;
    EXPECT_EQ(Surface_Pixel(s, left + 1, top + 1), 0xFFFFFFu);
    EXPECT_NE(Surface_Pixel(s, 632, 472), 0x000000u);
    cairo_surface_destroy(s);
}
