// The picture menu on a scripted 640 x 480 screen. Its rectangle spans (319, 3)-(634, 42); the
// buttons of 42 x 37 stand from y 9, at x 309 (national annex), 364 (print settings), 409
// (preview), 454 (print), 499 (plot), 544 (help) and 589 (end).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/picture_menu.h"
#include "graphics/screen_draw.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/script_fixture.h"
#include "gui/zeb.h"
#include "support/golden.h"
#include "support/screen_pixels.h"

namespace {

class Picture_Menu_Session : public Scripted {
protected:
    // The main menu laid at the right edge of the test's 640-pixel screen before a test copies it
    // for a menu of its own, whichever test ran first.
    void SetUp() override
    {
        saved_x1_ = Main_Picture_Menu.x1;
        saved_x2_ = Main_Picture_Menu.x2;
        Main_Picture_Menu.x1 = 640 - 321;
        Main_Picture_Menu.x2 = 640 - 6;
    }
    void Start(const std::string& script)
    {
        setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
        Init_RFont();
        Init_Screen_Colours();
        Reset_Screen(640, 480);
        Use(script);
        pxFgc(GetZEBColor(-1));
        pxRect(0, 0, 639, 479);
        Draw_Picture_Menu(&Main_Picture_Menu);
        Get_Mouse_Event();  // the move onto the menu, which the sheet reports as its escape area
    }
    void TearDown() override
    {
        Set_Px_Trace(nullptr);
        Scripted::TearDown();
        Reset_Screen(1280, 1024);
        Main_Picture_Menu.x1 = saved_x1_;
        Main_Picture_Menu.x2 = saved_x2_;
    }
    int saved_x1_ = 0, saved_x2_ = 0;
    // Hint boxes drawn so far: each writes its text once.
    int Hints_Drawn(const char* text) const
    {
        const std::string quoted = std::string("\"") + text + "\"";
        return static_cast<int>(std::count_if(trace.begin(), trace.end(), [&](const std::string& line) {
            return line.rfind("pxText", 0) == 0 && line.find(quoted) != std::string::npos;
        }));
    }
    std::vector<std::string> trace;
};

}  // namespace

// A click on a button gives its id and leaves the timer as it found it, off or on.
TEST_F(Picture_Menu_Session, ClickedButtonGivesItsId)
{
    struct Case {
        int x, id;
    };
    for (const Case c : {Case{430, PICTURE_MENU_PREVIEW}, Case{330, PICTURE_MENU_ANNEX}, Case{610, PICTURE_MENU_END},
                         Case{385, PICTURE_MENU_PRINT_CONTROL}, Case{475, PICTURE_MENU_PRINT},
                         Case{520, PICTURE_MENU_PLOT}, Case{565, PICTURE_MENU_HELP}}) {
        for (int timer : {0, 1}) {
            const std::string at = std::to_string(c.x) + " 25\n";
            Start("move " + at + "click " + at);
            ZEBSetTimer(timer);
            EXPECT_EQ(Run_Picture_Menu(&Main_Picture_Menu), c.id) << c.x;
            EXPECT_EQ(ZEBSetTimer(-1), timer);
            EXPECT_EQ(M_LEFT, 0);
        }
    }
}

// Leaving the menu with the button up chooses nothing and leaves the timer as it was.
TEST_F(Picture_Menu_Session, LeavingTheMenuGivesNothing)
{
    for (int timer : {0, 1}) {
        Start("move 430 25\nmove 430 30\nmove 430 200\n");
        ZEBSetTimer(timer);
        EXPECT_EQ(Run_Picture_Menu(&Main_Picture_Menu), 0);
        EXPECT_EQ(ZEBSetTimer(-1), timer);
    }
}

// A press inside the menu beside every button (between the first two at x 351 … 363) gives 0
// once the button is released; the release is taken, so the sheet does not see it.
TEST_F(Picture_Menu_Session, PressBesideTheButtonsGivesNothing)
{
    Start("move 357 25\nclick 357 25\n");
    EXPECT_EQ(Run_Picture_Menu(&Main_Picture_Menu), 0);
    EXPECT_EQ(M_LEFT, 0);
}

// The button's edges do not count: a click on the left edge of "Vorschau" (x 409) chooses nothing.
TEST_F(Picture_Menu_Session, ButtonEdgeIsOutside)
{
    Start("move 409 25\nclick 409 25\n");
    EXPECT_EQ(Run_Picture_Menu(&Main_Picture_Menu), 0);
}

// The hint shows when the mouse rests on a button, once per stay; moving off and back is a new
// stay (the mouse goes off it to x 587, between two buttons, and back). "Ende" near the right screen edge: the box (text width + 10) ends at W - 5 = 635.
TEST_F(Picture_Menu_Session, HintOncePerStayAndInsideTheScreen)
{
    Start("move 625 25\nwait 300\nscreenshot picture_menu_hint\nwait 300\nmove 587 25\nmove 625 25\nwait 300\n"
          "move 625 300\n");
    Set_Px_Trace(&trace);
    EXPECT_EQ(Run_Picture_Menu(&Main_Picture_Menu), 0);
    EXPECT_EQ(Hints_Drawn("Ende"), 2);
    const std::string shot = Tmp_Dir() + "/picture_menu_hint.png";
    cairo_surface_t* picture = cairo_image_surface_create_from_png(shot.c_str());
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
    // The hint box's frame: black at x 635 on its top row (y 45), the desktop beyond it.
    EXPECT_EQ(Surface_Pixel(picture, 635, 46), 0x000000u);
    EXPECT_EQ(Surface_Pixel(picture, 636, 46), Rgb_Of(GetZEBColor(-1)));
    cairo_surface_destroy(picture);
    // Looked at: the seven buttons, "Ende" lit, its hint box below the mouse ending 5 px inside.
    EXPECT_TRUE(Matches_Golden_File(shot, "picture_menu_hint"));
}

// A button with a sub-menu unrolls it below itself; a click in the sub-menu gives the sub-menu
// button's id.
TEST_F(Picture_Menu_Session, SubMenuButtonIsChosen)
{
    Picture_Menu_Item_Record sub_items[1] = {Main_Picture_Menu.items[5]};
    sub_items[0].offset_x = 7;
    sub_items[0].id = 42;
    Picture_Menu_Record sub = {1, 300, 50, 356, 96, "Buttons.bmp", sub_items, 0};
    Picture_Menu_Item_Record items[1] = {Main_Picture_Menu.items[0]};
    items[0].sub_menu = &sub;
    Picture_Menu_Record menu = Main_Picture_Menu;
    menu.count = 1;
    menu.items = items;
    Start("move 330 25\nmove 330 48\nmove 330 70\nclick 330 70\n");
    EXPECT_EQ(Run_Picture_Menu(&menu), 42);
}
