// Hover buttons and tool tips: registrations, the tables filled while a page is built, the tool
// tip's lines and box, and the call-always tracking in a scripted session (roll-over and tip on
// the screen, the screen put back when the mouse leaves).
#include "output_area_fixture.h"

#include "gui/call_always.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "base/text_time.h"
#include "widgets/view_area.h"

#include "support/golden.h"
#include "widgets/sheet_script.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

const int One = 1, Zero = 0, Display_Only = -1;
int Screen_X = 0, Screen_Y = 0;

class HoverTest : public Output_Area_Test {
protected:
    void SetUp() override
    {
        Output_Area_Test::SetUp();
        Output_View_Area = -1;  // each test begins its own output
    }
    int Item_Count() const
    {
        return static_cast<int>(Records().size());
    }
};

} // namespace

TEST_F(HoverTest, RegistrationsSwitchTheCallAlwaysFunction)
{
    EXPECT_EQ(Call_Allways_Function_Active(), 0);
    for (int i = 0; i < 21; ++i)
        Register_Hover_Area(i, i % 20, 0, 0, 10, 10, &Screen_X, &Screen_Y);
    EXPECT_EQ(Hover_Active, 1);
    EXPECT_EQ(Call_Allways_Function_Active(), 1);
    Set_Hover_Handling(0);
    EXPECT_EQ(Call_Allways_Function_Active(), 0);
    Set_Hover_Handling(1);
    EXPECT_EQ(Call_Allways_Function_Active(), 1);
    // The 21st was not kept: 20 removals end the hovering.
    for (int i = 0; i < 19; ++i)
        Unregister_Hover_Area();
    EXPECT_EQ(Hover_Active, 1);
    Unregister_Hover_Area();
    EXPECT_EQ(Hover_Active, 0);
    EXPECT_EQ(Call_Allways_Function_Active(), 0);
    Set_Hover_Handling(1);
    EXPECT_EQ(Call_Allways_Function_Active(), 0);
}

TEST_F(HoverTest, PictureButtonWithoutRegistrationAddsNothing)
{
    int result = 0;
    Begin_View_Area_Output(area);
    EXPECT_EQ(Add_Hover_Picture_Button(area, 10, 10, 20, 20, 0, 0, "a.bmp", "b.bmp", "c.bmp", "d.bmp", 0, 1, &result,
                                       &One),
              nullptr);
    EXPECT_EQ(Item_Count(), 0);
    EXPECT_EQ(Get_Hover_Button_Count(), 0);
}

TEST_F(HoverTest, PictureButtonPlacementAndLooks)
{
    Register_Hover_Area(1, area, 0, 0, 300, 300, &Screen_X, &Screen_Y);
    Begin_View_Area_Output(area);
    int result = 0;
    const struct {
        int vertical, horizontal;
        double w, h;
        int x1, y1, x2, y2;
    } cases[] = {
        {0, 0, 20.9, 10.5, 100, 50, 120, 60},
        {2, 1, 20.0, 10.0, 80, 40, 100, 50},
        {4, 4, 21.0, 11.0, 90, 45, 111, 56},
    };
    for (const auto &c : cases) {
        Add_Hover_Picture_Button(area, 100, 50, c.w, c.h, c.vertical, c.horizontal, "n.bmp", nullptr, "r.bmp", nullptr,
                                 0, 1, &result, &One);
        EXPECT_EQ(Last_Item_Rect.x1, c.x1);
        EXPECT_EQ(Last_Item_Rect.y1, c.y1);
        EXPECT_EQ(Last_Item_Rect.x2, c.x2);
        EXPECT_EQ(Last_Item_Rect.y2, c.y2);
    }
    // Active: picture and click zone; inactive without an inactive picture: nothing drawn, no
    // roll-over, no hovering.
    EXPECT_EQ(Item_Count(), 6);
    EXPECT_EQ(Add_Hover_Picture_Button(area, 0, 0, 5, 5, 0, 0, "n.bmp", nullptr, "r.bmp", nullptr, 0, 1, &result,
                                       &Zero),
              nullptr);
    EXPECT_EQ(Item_Count(), 6);
    EXPECT_EQ(Last_Item_Rect.active, 0);
    const char *over = Add_Hover_Picture_Button(area, 0, 0, 5, 5, 0, 0, "n.bmp", "i.bmp", "r.bmp", "ir.bmp", 0, 1,
                                                &result, &Zero);
    EXPECT_STREQ(over, "ir.bmp");
    EXPECT_EQ(Item_Count(), 7);
    EXPECT_EQ(Get_Hover_Button_Count(), 5);
    EXPECT_STREQ(Get_Hover_Button(4)->picture, "i.bmp");
}

TEST_F(HoverTest, ToolTipLinesAndBox)
{
    Register_Hover_Area(1, area, 0, 0, 300, 300, &Screen_X, &Screen_Y);
    Begin_View_Area_Output(area);
    Set_Last_Item_Rect(10, 20, 60, 38, 1);
    Add_Tool_Tip("eins\nzwei\ndrei", 0, 0);
    const Tool_Tip_Record *tip = Get_Tool_Tip(0);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->lines, 3);
    EXPECT_EQ(tip->height, 42);  // 12 · 3 + 6
    const int widest = std::max({Get_Text_Pixel_Width_In_Font("eins", 0x1000),
                                 Get_Text_Pixel_Width_In_Font("zwei", 0x1000),
                                 Get_Text_Pixel_Width_In_Font("drei", 0x1000)});
    EXPECT_EQ(tip->width, widest + 3 + 6);
    // 150 characters: 99 and 51. Seven lines: five kept.
    Add_Tool_Tip(std::string(150, 'w').c_str(), 1, 3);
    tip = Get_Tool_Tip(1);
    EXPECT_EQ(tip->lines, 2);
    EXPECT_EQ(std::string(tip->text[0]), std::string(99, 'w'));
    EXPECT_EQ(std::string(tip->text[1]), std::string(51, 'w'));
    Add_Tool_Tip("1\n2\n3\n4\n5\n6\n7", 0, 0);
    EXPECT_EQ(Get_Tool_Tip(2)->lines, 5);
    // After an inactive item nothing; after a display-only one a tip.
    Set_Last_Item_Rect(0, 0, 5, 5, 0);
    Add_Tool_Tip("nicht", 0, 0);
    EXPECT_EQ(Get_Tool_Tip_Count(), 3);
    Set_Last_Item_Rect(0, 0, 5, 5, Display_Only);
    Add_Tool_Tip("nur Anzeige", 0, 0);
    EXPECT_EQ(Get_Tool_Tip_Count(), 4);
    // A new page empties the tables.
    Begin_View_Area_Output(area);
    EXPECT_EQ(Get_Tool_Tip_Count(), 0);
}

TEST_F(HoverTest, ToolTipNeedsRegistration)
{
    Begin_View_Area_Output(area);
    Set_Last_Item_Rect(10, 20, 60, 38, 1);
    Add_Tool_Tip("eins", 0, 0);
    EXPECT_EQ(Get_Tool_Tip_Count(), 0);
}

TEST_F(HoverTest, TablesKeepAtMostOneHundred)
{
    Register_Hover_Area(1, area, 0, 0, 300, 300, &Screen_X, &Screen_Y);
    Begin_View_Area_Output(area);
    int result = 0;
    for (int i = 0; i < 101; ++i) {
        Add_Hover_Frame_Button(area, 0, i * 20, 50, 0, 0, 0, 0, "A", 1, &result, &One);
        Add_Tool_Tip("t", 0, 0);
    }
    EXPECT_EQ(Get_Hover_Button_Count(), 100);
    EXPECT_EQ(Get_Tool_Tip_Count(), 100);
}

TEST_F(HoverTest, FrameButtonCaptionIsCentredInTheFixedFont)
{
    Register_Hover_Area(1, area, 0, 0, 300, 300, &Screen_X, &Screen_Y);
    Begin_View_Area_Output(area);
    int result = 0;
    // Font 0 is 8 px a character: "OK" measures 16; x = 40 + ((80 - 1) - 19) / 2 = 70.
    Add_Hover_Frame_Button(area, 40, 100, 80, 2, 0, 3, 4, "OK", 5, &result, &One);
    EXPECT_EQ(Last_Item_Rect.y1, 82);
    EXPECT_EQ(Last_Item_Rect.y2, 100);
    const Hover_Button_Record *b = Get_Hover_Button(0);
    EXPECT_EQ(b->caption_x, 70);
    EXPECT_EQ(b->caption_y, 96);
    EXPECT_EQ(b->caption_style, TOOLKIT_FONT_BOLD);
    EXPECT_EQ(b->hovers, 1);
    // No caption: x1 + (w - 1) / 2, and no hovering.
    Add_Hover_Frame_Button(area, 40, 100, 80, 0, 0, 3, 4, "", 5, &result, &One);
    EXPECT_EQ(Get_Hover_Button(1)->caption_x, 79);
    EXPECT_EQ(Get_Hover_Button(1)->hovers, 0);
    // Inactive: greys, no click zone, caption in normal weight; with its caption it still hovers.
    Add_Hover_Frame_Button(area, 40, 100, 80, 0, 0, 3, 4, "Nein", 5, &result, &Zero);
    EXPECT_EQ(Get_Hover_Button(2)->caption_colour, Nearest_Color_Index(198, 195, 198));
    EXPECT_EQ(Get_Hover_Button(2)->caption_style, 0);
    EXPECT_EQ(Get_Hover_Button(2)->hovers, 1);
}
// A session: a sheet at (0, 0) with an OK button (its activity tells that the area is shown) and
// a view area at (100, 100)-(500, 380) registered with that rectangle; two text buttons side by
// side, a frame button, a picture button and a check box with a tool tip below it.
TEST_F(HoverTest, SessionShowsRollOversAndTipsAndPutsTheScreenBack)
{
    setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
    const std::string tag = "hover_" + std::to_string(::getpid()) + "_";
    const char *steps[] = {"plain", "first", "second_gone", "second", "frame", "picture", "tip", "left"};
    std::string script;
    // Screen points: text buttons (120..220, 130..148), (222..322, 130..148); frame button
    // (120..220, 170..188); picture button (120..171, 210..243); the check box item (120..260,
    // 267..285).
    // Straight from one button onto another the first call puts the first one back, the next
    // (after a rest) shows the second: "second_gone" and "second".
    const char *moves[] = {"move 600 20",         "move 150 140",         "move 250 140",
                           "wait 100",            "move 150 180\nwait 100", "move 140 220\nwait 100",
                           "move 130 280\nwait 300", "move 600 20\nwait 100"};
    for (int i = 0; i < 8; ++i)
        script += std::string(moves[i]) + "\nscreenshot " + tag + steps[i] + "\n";
    script += "click 560 440\n";
    Start_Sheet_Script(script);
    const int ok = Add_Single_Button_to_PS(540, 430, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int n = Create_View_Area(100, 100, 500, 380, 0, 0);
    Register_Hover_Area(ok, n, 100, 100, 500, 380, &Screen_X, &Screen_Y);
    Begin_View_Area_Output(n);
    Set_View_Area_Color(n, Nearest_Color_Index(255, 251, 240));
    int result = 0, box = 1;
    Add_Text_Run_to_View_Area(20, 20, "Schaltflächen mit Rollover und Hinweis:", &One);
    Add_Text_Button(n, 20, 30, 100, 0, 0, "Weiter", 1, &result, &One);
    Add_Text_Button(n, 122, 30, 100, 0, 0, "Abbrechen", 2, &result, &One);
    Add_Text_Button(n, 224, 30, 100, 0, 0, "Inaktiv", 3, &result, &Zero);
    Add_Hover_Frame_Button(n, 20, 70, 100, 0, 0, Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(4, 2, 252),
                           "Rahmen", 4, &result, &One);
    Add_Hover_Picture_Button(n, 20, 110, 51, 33, 0, 0, "ZazV6.bmp", nullptr, "TextButtonBg_ro.bmp", nullptr,
                             Nearest_Color_Index(255, 255, 255), 5, &result, &One);
    Add_Check_Box_to_View_Area(n, 40, 180, "Mit Hinweis", 0x1000, Nearest_Color_Index(0, 0, 0), &box, nullptr);
    Set_Last_Item_Rect(20, 167, 160, 185, 1);
    Add_Tool_Tip("Ein Hinweis in zwei Zeilen\nzweite Zeile", 1, 0);
    Update_View_Area(n);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    for (const char *step : steps) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(Matches_Golden_File(Scratch_Path(tag + step + ".png"), std::string("hover_") + step));
    }
    // The screen after the mouse left is the screen before it came.
    cairo_surface_t *before = cairo_image_surface_create_from_png(Scratch_Path(tag + "plain.png").c_str());
    cairo_surface_t *after = cairo_image_surface_create_from_png(Scratch_Path(tag + "left.png").c_str());
    int differing = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            differing += Surface_Pixel(before, x, y) != Surface_Pixel(after, x, y);
    EXPECT_EQ(differing, 0);
    cairo_surface_destroy(before);
    cairo_surface_destroy(after);
    for (const char *step : steps)
        std::remove(Scratch_Path(tag + step + ".png").c_str());
    Delete_All_View_Areas();
    End_Sheet_Script();
    unsetenv("EXEC");
}
