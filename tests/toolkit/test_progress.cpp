// Progress window: its size and place on the screen, the bars' pixels for running, stepped and
// switched-off bars, refused bar numbers and counts, and a scripted session against goldens.
#include "toolkit/progress.h"

#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "widgets/view_area.h"

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/golden.h"
#include "support/screen_pixels.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr std::uint32_t LIGHT_YELLOW = 0xFFFFE1;  // (255, 255, 225)
constexpr std::uint32_t LIGHT_GREY = 0xE1E1E1;    // (225, 225, 225)
constexpr std::uint32_t DARK_GREY = 0x505050;     // (80, 80, 80)
constexpr std::uint32_t BAR_BLUE = 0x0058B0;      // (0, 88, 176)
constexpr std::uint32_t BLACK = 0x000000;

class Progress : public testing::Test {
protected:
    void SetUp() override
    {
        Reset_Screen(640, 480);
        Reset_Input();
        Reset_Prop_Sheets();
        Enable_Progress_Window();
    }
    void TearDown() override
    {
        Close_Progress_Window();
        Enable_Progress_Window();
        Reset_Prop_Sheets();
        Set_Event_Source(nullptr);
        Reset_Input();
        Reset_Screen(1280, 1024);
    }
    // The screen pixel of a point of the window's content.
    static std::uint32_t Content_At(int x, int y)
    {
        int ox = 0, oy = 0;
        Get_View_Area_Screen_Origin(Progress_View_Area, &ox, &oy);
        return Screen_At(ox + x, oy + y);
    }
};

void Fill_Record(Progress_Record *record, int n, int width)
{
    Init_Progress_Record(record, n);
    std::snprintf(record->title, sizeof record->title, "Import der Positionen");
    record->width = width;
    const char *labels[PROGRESS_BARS] = {"Dateien", "Positionen", "Lastfälle", "Nachweise", "Ausgabe"};
    for (int i = 0; i < record->n; ++i) {
        std::snprintf(record->bars[i].label, sizeof record->bars[i].label, "%s", labels[i]);
        record->bars[i].maximum = 10 * (i + 1);
        record->bars[i].counter_style = i % 2;
    }
}

// Width −1 and two bars: content w = 200, h = 48·2 + 31 = 127; the window W = 214, H = 169 about
// the screen centre (320, 240): x1 = 320 − 107 = 213, y1 = 240 − 84 = 156; the area from
// (227, 198) to (412, 310). The bars run from content x 20 to W − 40 = 160.
TEST_F(Progress, DefaultWidthOpensAtTheScreenCentre)
{
    Progress_Record record;
    Fill_Record(&record, 2, -1);
    Open_Progress_Window(&record);
    ASSERT_EQ(Is_Progress_Window_Open(), 1);
    ASSERT_GE(Progress_View_Area, 0);
    int ox = 0, oy = 0, w = 0, h = 0;
    Get_View_Area_Screen_Origin(Progress_View_Area, &ox, &oy);
    Get_View_Area_Size(Progress_View_Area, &w, &h);
    EXPECT_EQ(ox, 227);
    EXPECT_EQ(oy, 198);
    EXPECT_EQ(w, 412 - 227);  // the size counts from corner to corner
    EXPECT_EQ(h, 310 - 198);
    // Bar 1 (y = 30): black outline at x 20 and 160 over y 37 … 52, light yellow inside.
    EXPECT_EQ(Content_At(20, 45), BLACK);
    EXPECT_EQ(Content_At(160, 45), BLACK);
    EXPECT_EQ(Content_At(21, 45), LIGHT_YELLOW);
    EXPECT_EQ(Content_At(159, 45), LIGHT_YELLOW);
    EXPECT_NE(Content_At(161, 45), BLACK);
    // Bar 2 at y = 77: outline rows 84 and 99.
    EXPECT_EQ(Content_At(90, 84), BLACK);
    EXPECT_EQ(Content_At(90, 99), BLACK);
}

// Value 7 of 10 in a content width of 400: p = 7/10·(400 − 64) = 235.2 → 235; the outermost box
// runs from x 22 to 22 + 235 = 257 in the bar colour (row y + 9), light yellow from 258 on.
TEST_F(Progress, FilledPartOfTheBar)
{
    Progress_Record record;
    Fill_Record(&record, 1, 400);
    Open_Progress_Window(&record);
    Set_Progress_Value(0, 7);
    EXPECT_EQ(Content_At(22, 39), BAR_BLUE);
    EXPECT_EQ(Content_At(257, 39), BAR_BLUE);
    EXPECT_EQ(Content_At(258, 39), LIGHT_YELLOW);
    // The inner boxes are lighter: the middle row is not the bar colour.
    EXPECT_NE(Content_At(100, 45), BAR_BLUE);
    EXPECT_NE(Content_At(100, 45), LIGHT_YELLOW);
    // Values beyond the maximum fill the bar and no more.
    Set_Progress_Value(0, 25);
    EXPECT_EQ(Content_At(358, 39), BAR_BLUE);
    EXPECT_EQ(Content_At(359, 39), LIGHT_YELLOW);
    EXPECT_EQ(Content_At(360, 39), BLACK);
}

TEST_F(Progress, SwitchedOffBarsAndStepping)
{
    Progress_Record record;
    Fill_Record(&record, 1, -1);
    Open_Progress_Window(&record);
    Switch_Off_Progress_Bar(0);
    // Dark grey outline, light grey inside from (22, 39) to (158, 50).
    EXPECT_EQ(Content_At(20, 45), DARK_GREY);
    EXPECT_EQ(Content_At(22, 45), LIGHT_GREY);
    EXPECT_EQ(Content_At(158, 45), LIGHT_GREY);
    Step_Progress_Bar(0);  // nothing changes
    Step_Progress_Bar_With_Text(0, "Datei 1");
    EXPECT_EQ(Content_At(22, 39), LIGHT_GREY);
    Reset_Progress_Bar(0, 4);  // on again, empty
    EXPECT_EQ(Content_At(20, 45), BLACK);
    EXPECT_EQ(Content_At(100, 45), LIGHT_YELLOW);
    Step_Progress_Bar(0);
    Step_Progress_Bar(0);  // 2 of 4: p = 68 of 136, x 22 … 90
    EXPECT_EQ(Content_At(90, 39), BAR_BLUE);
    EXPECT_EQ(Content_At(91, 39), LIGHT_YELLOW);
}

// Slots 0 … 4 only: other numbers change nothing (the slots beyond the fifth do not exist).
TEST_F(Progress, BarNumbersOutsideTheSlotsAreIgnored)
{
    Progress_Record record;
    Fill_Record(&record, 1, -1);
    Open_Progress_Window(&record);
    Reset_Progress_Bar(0, 4);
    for (int i : {-1, 5, 6, 1000, -1000}) {
        Reset_Progress_Bar(i, 4);
        Set_Progress_Value(i, 3);
        Step_Progress_Bar(i);
        Step_Progress_Bar_With_Text(i, "x");
        Set_Progress_Text(i, "x");
        Switch_Off_Progress_Bar(i);
    }
    EXPECT_EQ(Content_At(21, 39), LIGHT_YELLOW);  // bar 1 still empty and on
    EXPECT_EQ(Content_At(22, 39), BAR_BLUE);       // p = 0: the one-pixel start of the fill
    EXPECT_EQ(Content_At(23, 39), LIGHT_YELLOW);
}

// The count is held to 0 … 5 when a record is initialised, and a count set beyond 5 by hand opens
// five bars: h = 48·5 + 31 = 271, H = 313, y1 = 240 − 156 = 84, y2 = 396: the area from y 126 to
// 382.
TEST_F(Progress, BarCountIsHeldToFive)
{
    Progress_Record record;
    Init_Progress_Record(&record, 9);
    EXPECT_EQ(record.n, 5);
    EXPECT_EQ(record.width, -1);
    Init_Progress_Record(&record, -2);
    EXPECT_EQ(record.n, 0);
    Fill_Record(&record, 5, -1);
    record.n = 12;
    Open_Progress_Window(&record);
    int w = 0, h = 0;
    Get_View_Area_Size(Progress_View_Area, &w, &h);
    EXPECT_EQ(h, 382 - 126);
}

TEST_F(Progress, DisabledWindowDoesNotOpen)
{
    Progress_Record record;
    Fill_Record(&record, 2, -1);
    Disable_Progress_Window();
    Open_Progress_Window(&record);
    EXPECT_EQ(Is_Progress_Window_Open(), 0);
    EXPECT_EQ(Progress_View_Area, -1);
    EXPECT_EQ(Screen_At(320, 240), 0xFFFFFFu);
    // Opened, then disabled: not open any more, and closing still takes the window off the screen.
    Enable_Progress_Window();
    Open_Progress_Window(&record);
    EXPECT_NE(Screen_At(320, 240), 0xFFFFFFu);
    Disable_Progress_Window();
    EXPECT_EQ(Is_Progress_Window_Open(), 0);
    Close_Progress_Window();
    EXPECT_EQ(Screen_At(320, 240), 0xFFFFFFu);
    EXPECT_EQ(Progress_View_Area, -1);
}

// The place is remembered: after the screen has grown to 800 × 600 the next window still opens
// about (320, 240), not about the new centre (400, 300).
TEST_F(Progress, NextWindowOpensWhereTheLastOneWas)
{
    Progress_Record record;
    Fill_Record(&record, 2, -1);
    Open_Progress_Window(&record);
    Close_Progress_Window();
    Reset_Screen(800, 600);
    Open_Progress_Window(&record);
    int ox = 0, oy = 0;
    Get_View_Area_Screen_Origin(Progress_View_Area, &ox, &oy);
    EXPECT_EQ(ox, 227);
    EXPECT_EQ(oy, 198);
}

// A long action in a scripted session: three bars started, stepped with texts, one switched off,
// a screenshot after each stage (the action looks for a key between stages).
TEST_F(Progress, ScriptedSessionMatchesGoldens)
{
    const std::string dir = Scratch_Dir();
    std::string error;
    auto source = Make_Script_Source("screenshot progress_started\nkey 32\nscreenshot progress_running\nkey 32\n"
                                     "screenshot progress_switched_off\nkey 32\n",
                                     dir, &error);
    ASSERT_TRUE(source != nullptr) << error;
    Set_Event_Source(std::move(source));

    Progress_Record record;
    Init_Progress_Record(&record, 3);
    std::snprintf(record.title, sizeof record.title, "Berechnung der Positionen");
    record.width = 360;
    const char *labels[3] = {"Positionen", "Lastfälle", "Nachweise"};
    const int maxima[3] = {12, 40, 0};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(record.bars[i].label, sizeof record.bars[i].label, "%s", labels[i]);
        record.bars[i].maximum = maxima[i];
        record.bars[i].counter_style = i == 0 ? 1 : 0;
    }
    Open_Progress_Window(&record);
    Set_Progress_Text(0, "Position 1: Stirnplatte IH3E 30");
    EXPECT_EQ(getkey(), 32);

    for (int k = 0; k < 4; ++k)
        Step_Progress_Bar(0);
    Set_Progress_Text(0, "Position 5: Trägerstoß");
    for (int k = 0; k < 29; ++k)
        Step_Progress_Bar_With_Text(1, "LF 12: g + q");
    Reset_Progress_Bar(2, 3);
    Step_Progress_Bar_With_Text(2, "Schweißnähte");
    EXPECT_EQ(getkey(), 32);

    Set_Progress_Value(0, 12);
    Switch_Off_Progress_Bar(1);
    Set_Progress_Value(2, 3);
    EXPECT_EQ(getkey(), 32);
    Close_Progress_Window();

    for (const char *name : {"progress_started", "progress_running", "progress_switched_off"})
        EXPECT_TRUE(Matches_Golden_File(dir + "/" + name + ".png", name)) << name;
}

} // namespace
