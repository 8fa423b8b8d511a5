// View areas on a sheet: creation with the slider strips and the slot limit, the short-key
// settings, extent and scroll applied through update, the remembered scroll across a rebuild,
// scroll fractions, scrolling by deltas and to a rectangle, activity and the sunken frame.
// Sheet coordinates equal screen coordinates here (the sheet is not dragged).
#include "widgets/view_area.h"
#include "widgets/view_draw.h"
#include "gui/desktop_files.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "support/golden.h"
#include "tool_session.h"

#include "sheet_script.h"

#include <gtest/gtest.h>

#include "support/files.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A 640 × 480 screen with one full-screen sheet being defined; a virtual clock.
struct Sheet_Scope {
    Tool_Window_Source* clock = nullptr;
    Sheet_Scope()
    {
        Reset_Screen(640, 480);
        Reset_Input();
        Reset_Prop_Sheets();
        auto s = std::make_unique<Tool_Window_Source>();
        clock = s.get();
        Set_Event_Source(std::move(s));
        Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 40, 1);
    }
    ~Sheet_Scope()
    {
        Delete_All_View_Areas();
        Reset_Prop_Sheets();
        Set_Event_Source(nullptr);
        Reset_Input();
        Reset_Screen(1280, 1024);
    }
};

std::pair<int, int> Scroll(int n)
{
    int x = -5, y = -5;
    Get_View_Area_Scroll(n, &x, &y);
    return {x, y};
}

} // namespace

// Both sliders on (0, 0, 300, 200): the visible rectangle is (0, 0, 283, 183); the area starts
// active with its frame; one slider takes 17 px only on its own side.
TEST(ViewSheet, CreateTakesTheSliderStrips)
{
    Sheet_Scope s;
    const struct {
        int h, v;
        int x2, y2;
    } cases[] = {{1, 1, 283, 183}, {0, 1, 283, 200}, {1, 0, 300, 183}, {0, 0, 300, 200}};
    for (const auto& c : cases) {
        const int n = Create_View_Area(0, 0, 300, 200, c.h, c.v);
        ASSERT_GE(n, 0);
        const View_Area_Record* a = Get_View_Area_Record(n);
        EXPECT_EQ(a->x1, 0);
        EXPECT_EQ(a->y1, 0);
        EXPECT_EQ(a->x2, c.x2);
        EXPECT_EQ(a->y2, c.y2);
        EXPECT_EQ(a->frame_flag, 1);
        EXPECT_EQ(a->active, 1);
        EXPECT_GE(a->sheet_area, 0);
        EXPECT_NE(a->sheet_area, VIEW_AREA_RESERVED);
        EXPECT_EQ(a->h_slider != 0, c.h != 0);
        EXPECT_EQ(a->v_slider != 0, c.v != 0);
        EXPECT_EQ(a->background, Nearest_Color_Index(255, 251, 240));
    }
}

// The 21st area is refused with the console line; a deleted slot is the next one given out.
TEST(ViewSheet, TwentyAreasAtMostLowestFreeSlotReused)
{
    Sheet_Scope s;
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(Create_View_Area(10, 10, 100, 100, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_View_Area(10, 10, 100, 100, 0, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
    Delete_View_Area(7);
    Delete_View_Area(3);
    EXPECT_EQ(Create_View_Area(10, 10, 100, 100, 0, 0), 3);
    // -1 is no area: every operation does nothing.
    Update_View_Area(-1);
    Set_View_Area_Activity(-1, 0);
    int x = -5, y = -5;
    Get_View_Area_Scroll(-1, &x, &y);
    EXPECT_EQ(x, -5);
}

// A reserved slot keeps its colour and key bindings when its sheet area is made; any other slot
// is refused.
TEST(ViewSheet, CreateReservedKeepsColourAndBindings)
{
    Sheet_Scope s;
    const int n = Reserve_View_Area();
    int v = 0;
    Set_View_Area_Color(n, 5);
    Set_View_Area_Esc_Result(n, 4, &v);
    EXPECT_EQ(Create_Reserved_View_Area(n, 20, 30, 220, 130, 0, 1), n);
    const View_Area_Record* a = Get_View_Area_Record(n);
    EXPECT_EQ(a->x2, 203);
    EXPECT_EQ(a->y2, 130);
    EXPECT_EQ(a->active, 1);
    EXPECT_EQ(a->background, 5);
    EXPECT_EQ(a->esc_value, 4);
    EXPECT_NE(a->sheet_area, VIEW_AREA_RESERVED);
    EXPECT_EQ(Create_Reserved_View_Area(n, 20, 30, 220, 130, 0, 1), -1);  // in use now
    EXPECT_EQ(Create_Reserved_View_Area(12, 20, 30, 220, 130, 0, 1), -1); // free
}

// The short keys are read once, at the first creation: "1" and "2" switch on, a text that is no
// number and a missing setting leave the switch off.
TEST(ViewSheet, ShortKeySettings)
{
    Sheet_Scope s;
    const std::string p = ZEB_ENV_USER_SETTING;
    setenv((p + "UseSheetBreakShortKey").c_str(), "1", 1);
    setenv((p + "UseSheetOkShortKey").c_str(), "ja", 1);
    setenv((p + "UseSheetJumpShortKey").c_str(), "2", 1);
    unsetenv((p + "UseSheetHelpShortKey").c_str());
    Forget_View_Area_Settings();
    Create_View_Area(0, 0, 100, 100, 0, 0);
    EXPECT_EQ(UseSheetBreakShortKey, 1);
    EXPECT_EQ(UseSheetOkShortKey, 0);
    EXPECT_EQ(UseSheetHelpShortKey, 0);
    EXPECT_EQ(UseSheetJumpShortKey, 2);
    setenv((p + "UseSheetOkShortKey").c_str(), "1", 1);
    Create_View_Area(0, 0, 100, 100, 0, 0);
    EXPECT_EQ(UseSheetOkShortKey, 0);  // not read again
    for (const char* k : {"UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetJumpShortKey"})
        unsetenv((p + k).c_str());
    Forget_View_Area_Settings();
}

// Area (50, 50)-(150, 250) with a vertical slider: view 83 × 200. A text at y 590 makes the extent
// 600 high, a range of 400. Half of it is 200; 1.5 gives the full 400; -1 leaves the axis alone;
// the axis without slider stays 0. The library's view is 201 px (rectangle ends included): it
// clamps 400 to 600 − 201 = 399. A rebuild keeps 399 and the library clamps it to 300 − 201 = 99.
TEST(ViewSheet, UpdateFractionsAndScrollMemory)
{
    Sheet_Scope s;
    const int n = Create_View_Area(50, 50, 150, 250, 0, 1);
    Add_Text_to_View_Area(n, 10, 590, "x", 0, 0, 0);
    Set_View_Area_Scroll_Fraction(n, 0.7, 0.5);
    const View_Area_Record* a = Get_View_Area_Record(n);
    EXPECT_EQ(a->scroll_x, 0);
    EXPECT_EQ(a->scroll_y, 200);
    Update_View_Area(n);
    EXPECT_EQ(Scroll(n), std::make_pair(0, 200));
    double fx = -1, fy = -1;
    Get_View_Area_Scroll_Fraction(n, &fx, &fy);
    EXPECT_DOUBLE_EQ(fx, 0.0);
    EXPECT_DOUBLE_EQ(fy, 0.5);
    Set_View_Area_Scroll_Fraction(n, -1, 1.5);
    EXPECT_EQ(a->scroll_y, 400);
    Set_View_Area_Scroll_Fraction(n, -1, -1);
    EXPECT_EQ(a->scroll_y, 400);
    Update_View_Area(n);
    EXPECT_EQ(Scroll(n), std::make_pair(0, 399));
    // Rebuild: clear remembers what the sheet area shows, also after the remembered value changed.
    Set_View_Area_Scroll_Fraction(n, -1, 0.0);
    Clear_View_Area(n);
    EXPECT_EQ(a->scroll_y, 399);
    EXPECT_EQ(a->extent_h, 0);
    Add_Text_to_View_Area(n, 10, 290, "x", 0, 0, 0);
    Update_View_Area(n);
    EXPECT_EQ(Scroll(n), std::make_pair(0, 99));
    EXPECT_EQ(a->scroll_y, 99);
    // An inactive area does not remember on clearing.
    Set_View_Area_Activity(n, 0);
    EXPECT_EQ(a->active, 0);
    a = Get_View_Area_Record(n);
    Get_View_Area_Record(n)->scroll_y = 7;
    Clear_View_Area(n);
    EXPECT_EQ(a->scroll_y, 7);
}

// Scroll by deltas in the range of 400 (extent 600 − view 200): from 100, +350 applies 300; from
// 200, -150 applies all; from 100, -300 applies -100; the axis without a slider applies nothing.
// The sheet area itself is not moved.
TEST(ViewSheet, ScrollByClampsAndCorrectsTheDeltas)
{
    Sheet_Scope s;
    const int n = Create_View_Area(50, 50, 150, 250, 0, 1);
    Add_Text_to_View_Area(n, 10, 590, "x", 0, 0, 0);
    const struct {
        double start;
        int dx, dy, applied_dx, applied_dy, y;
    } cases[] = {{0.25, 5, 350, 0, 300, 400}, {0.5, 0, -150, 0, -150, 50}, {0.25, 0, -300, 0, -100, 0}};
    for (const auto& c : cases) {
        Set_View_Area_Scroll_Fraction(n, -1, c.start);
        Update_View_Area(n);
        int dx = c.dx, dy = c.dy;
        const int before = Scroll(n).second;
        Scroll_View_Area_By(n, &dx, &dy);
        EXPECT_EQ(dx, c.applied_dx);
        EXPECT_EQ(dy, c.applied_dy);
        EXPECT_EQ(Get_View_Area_Record(n)->scroll_y, c.y);
        EXPECT_EQ(Scroll(n).second, before);
    }
}

// View 83 × 200 of an extent 600 high. From 0, the rectangle y 300…320 (shorter than the view,
// below it) ends at the view's bottom: 320 − 200 = 120, in 10 steps of 30 ms. From 120 the
// rectangle y 10…30 lies above: top 10. A rectangle inside the view changes nothing.
TEST(ViewSheet, ScrollToRect)
{
    Sheet_Scope s;
    const int n = Create_View_Area(50, 50, 150, 250, 0, 1);
    Add_Text_to_View_Area(n, 10, 590, "x", 0, 0, 0);
    Update_View_Area(n);
    Scroll_View_Area_to_Rect(n, 0, 300, 50, 320);
    EXPECT_EQ(Scroll(n), std::make_pair(0, 120));
    EXPECT_EQ(s.clock->slept_ms, 300);
    Scroll_View_Area_to_Rect(n, 0, 150, 50, 170);
    EXPECT_EQ(s.clock->slept_ms, 300);
    Scroll_View_Area_to_Rect(n, 0, 10, 50, 30);
    EXPECT_EQ(Scroll(n), std::make_pair(0, 10));
    // Beyond the extent: clipped to 600, the target clamps to 600 − 200 = 400, which the library
    // (view 201 px) holds at 399.
    Scroll_View_Area_to_Rect(n, 0, 500, 50, 900);
    EXPECT_EQ(Scroll(n), std::make_pair(0, 399));
}

// The origin is the sheet rectangle's top left while the sheet is not moved; a reshape stores the
// new rectangle.
TEST(ViewSheet, OriginAndReshape)
{
    Sheet_Scope s;
    const int n = Create_View_Area(40, 60, 240, 160, 0, 0);
    int x = 0, y = 0;
    Get_View_Area_Screen_Origin(n, &x, &y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 60);
    Reshape_View_Area(n, 30, 70, 330, 270);
    const View_Area_Record* a = Get_View_Area_Record(n);
    EXPECT_EQ(a->x1, 30);
    EXPECT_EQ(a->y1, 70);
    EXPECT_EQ(a->x2, 330);
    EXPECT_EQ(a->y2, 270);
}

// The frame lies 2 px outside the area; without the flag the pixel there stays as it was. An
// inactive area is not drawn by the sheet.
TEST(ViewSheet, SunkenFrameAndActivity)
{
    Sheet_Scope s;
    const int n = Create_View_Area(100, 100, 200, 200, 0, 0);
    View_Area_Record* a = Get_View_Area_Record(n);
    a->frame_flag = 0;
    Activate_Prop_Sheet();
    Reset_Screen(640, 480);
    a->frame_flag = 1;
    const unsigned before = Screen_Canvas().pixel(98, 150);
    Draw_View_Area_Callback(0, 0, 0, 100, 100, 200, 200, a);
    EXPECT_NE(Screen_Canvas().pixel(98, 150), before);
    EXPECT_NE(Screen_Canvas().pixel(150, 150), before);  // the background
    Reset_Screen(640, 480);
    Set_View_Area_Frameflag(n, 0);
    EXPECT_EQ(a->frame_flag, 0);
    Reset_Screen(640, 480);  // the library painted over its band: the kit's drawing alone now
    Draw_View_Area_Callback(0, 0, 0, 100, 100, 200, 200, a);
    EXPECT_EQ(Screen_Canvas().pixel(98, 150), before);
    Reset_Screen(640, 480);
    Set_View_Area_Activity(n, 0);
    Draw_View_Area_Callback(0, 0, 0, 100, 100, 200, 200, a);
    EXPECT_EQ(Screen_Canvas().pixel(150, 150), before);
}

// Area (100, 100)-(283, 200) with a vertical slider in x 284 … 300, on a sheet of the face colour.
// Its sunken frame (98, 98)-(285, 202): outer ring shadow above and left, white below and right;
// inner ring black above and left, face colour below and right (the lower and right edges are
// drawn last, over the corners they share). Switched off, the band is the
// sheet's face at once and stays so when the area is drawn again; the slider is untouched.
// Switched on, the frame is there at once, also around an area made inactive (drawn by the sheet).
TEST(ViewSheet, FrameFlagDrawsAndRemovesTheFrameAtOnce)
{
    Sheet_Scope s;
    auto rgb = [](int colour) {
        int r = 0, g = 0, b = 0;
        pxQCR(GetZEBColor(colour), &r, &g, &b);
        return static_cast<unsigned>(r << 16 | g << 8 | b);
    };
    const unsigned shadow = rgb(-3), face = rgb(-15), white = 0xFFFFFFu, black = 0x000000u;
    const int n = Create_View_Area(100, 100, 300, 200, 0, 1);
    Add_Text_to_View_Area(n, 10, 390, "x", 0, 0, 0);  // 400 high: the slider is active
    Update_View_Area(n);
    Activate_Prop_Sheet();
    const Canvas& c = Screen_Canvas();
    struct Probe {
        int x, y;
        unsigned framed;
    };
    const Probe band[] = {{98, 150, shadow}, {150, 98, shadow}, {99, 150, black},  {150, 99, black},
                          {150, 202, white}, {150, 201, face},  {98, 202, white}, {97, 150, face}};
    for (const Probe& p : band)
        EXPECT_EQ(c.pixel(p.x, p.y), p.framed) << p.x << "," << p.y;
    std::vector<unsigned> slider;
    for (int y = 100; y <= 200; y += 5)
        for (int x = 284; x <= 300; ++x) slider.push_back(c.pixel(x, y));
    auto same_slider = [&] {
        std::vector<unsigned> now;
        for (int y = 100; y <= 200; y += 5)
            for (int x = 284; x <= 300; ++x) now.push_back(c.pixel(x, y));
        return now == slider;
    };
    Set_View_Area_Frameflag(n, 0);
    for (const Probe& p : band)
        EXPECT_EQ(c.pixel(p.x, p.y), face) << p.x << "," << p.y;
    EXPECT_TRUE(same_slider());
    Set_View_Area_Scroll_Fraction(n, -1, 0.5);
    Update_View_Area(n);  // drawn again, scrolled
    EXPECT_EQ(c.pixel(98, 150), face);
    EXPECT_EQ(c.pixel(99, 150), face);
    Set_View_Area_Frameflag(n, 1);
    for (const Probe& p : band)
        EXPECT_EQ(c.pixel(p.x, p.y), p.framed) << p.x << "," << p.y;
    Set_View_Area_Activity(n, -1);
    pxFgc(GetZEBColor(-15));
    pxRect(90, 90, 310, 210);
    Activate_Prop_Sheet();  // the sheet drawn again: the inactive area's frame comes from the sheet
    for (const Probe& p : band)
        EXPECT_EQ(c.pixel(p.x, p.y), p.framed) << p.x << "," << p.y;
}

// Scrolling by the slider in a session. Area (100, 100)-(283, 300) (the sheet's view is 201 px
// high), red bars (filled rectangles, which grow the extent to their corners without a margin) at
// content y 100·k … 100·k + 9 for k = 0 … 5, x 10 … 60: extent 509, range 509 − 201 = 308.
// Slider: arrows y 100 … 116 and 284 … 300, track 117 … 283 (167 px), thumb 167·201/509 = 65 px,
// room 102, thumb top 117 + 102·scroll/308; an arrow steps 0.1·201 = 20, the track pages by 201.
// A bar is on the screen at y = 100 + 100·k − scroll when that lies in 100 … 300.
//  1. forward arrow: 20; bars 1, 2 at 180, 280; thumb top 117 + 6 = 123;
//  2. track below the thumb (123 … 187): 221; bars 3, 4 at 179, 279; thumb 117 + 73 = 190;
//  3. thumb dragged from y 200 to 220 over 210 (room 166 − 64 = 102 as the drag measures it):
//     221 + 10·308/102 = 251, then 221 + 20·308/102 = 281; bars 3, 4 at 119, 219; thumb
//     117 + 93 = 210;
//  4. back arrow: 261; bars 3, 4 at 139, 239; thumb 117 + 86 = 203.
TEST(ViewSheet, ScrollingByTheSliderInASession)
{
    const std::string tag = "slider_" + std::to_string(::getpid()) + "_";
    Start_Sheet_Script("click 292 292\nscreenshot " + tag + "1\nclick 292 250\nscreenshot " + tag +
                       "2\ndrag 292 200 292 220\nscreenshot " + tag + "3\nclick 292 108\nscreenshot " + tag +
                       "4\nclick 510 410\n");
    const int n = Create_View_Area(100, 100, 300, 300, 0, 1);
    const int red = Nearest_RGB_Color(255, 0, 0);
    for (int k = 0; k <= 5; ++k)
        Add_Filled_Rect_to_View_Area(n, 10, 100 * k, 60, 100 * k + 9, red);
    Update_View_Area(n);
    Add_Single_Button_to_PS(500, 400, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    int sx = -1, sy = -1;
    Get_View_Area_Scroll(n, &sx, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 261);
    const struct {
        int scroll, thumb_top;
        std::vector<int> bar_tops;
    } steps[] = {{20, 123, {180, 280}}, {221, 190, {179, 279}}, {281, 210, {119, 219}}, {261, 203, {139, 239}}};
    int r = 0, g = 0, b = 0;
    pxQCR(red, &r, &g, &b);
    const std::uint32_t red_rgb = static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    for (int i = 0; i < 4; ++i) {
        const auto& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const std::string path = Scratch_Path(tag + std::to_string(i + 1) + ".png");
        cairo_surface_t* shot = cairo_image_surface_create_from_png(path.c_str());
        ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
        const std::uint32_t background = Surface_Pixel(shot, 250, 150);
        EXPECT_NE(background, red_rgb);
        int reds = 0;  // rows of the area's column x = 130 that are red
        for (int y = 100; y <= 300; ++y)
            reds += Surface_Pixel(shot, 130, y) == red_rgb;
        EXPECT_EQ(reds, 10 * static_cast<int>(step.bar_tops.size()));
        for (int top : step.bar_tops) {
            EXPECT_EQ((top - 100 + step.scroll) % 100, 0) << top;  // a bar's content y at this scroll
            EXPECT_EQ(Surface_Pixel(shot, 130, top), red_rgb) << top;
            EXPECT_EQ(Surface_Pixel(shot, 130, top + 9), red_rgb) << top;
            EXPECT_EQ(Surface_Pixel(shot, 130, top - 1), background) << top;
            EXPECT_EQ(Surface_Pixel(shot, 130, top + 10), background) << top;
        }
        EXPECT_EQ(Surface_Pixel(shot, 292, step.thumb_top), 0xFFFFFFu);      // the thumb's light top edge
        EXPECT_EQ(Surface_Pixel(shot, 292, step.thumb_top - 1), 0xE0E0E0u);  // the track above it
        cairo_surface_destroy(shot);
        std::remove(path.c_str());
    }
    Delete_All_View_Areas();
    End_Sheet_Script();
}
