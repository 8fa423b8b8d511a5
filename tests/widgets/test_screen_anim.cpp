// Progress bars, zoom rectangle, sand clock and the saved-and-cleared rectangle, checked pixel by
// pixel against the colours and coordinates the bar layout names.
#include "widgets/screen_anim.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "tool_session.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

std::uint32_t Rgb_Of_Index(int index)
{
    int r = 0, g = 0, b = 0;
    pxQCR(index, &r, &g, &b);
    return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}
std::uint32_t Rgb(int r, int g, int b) { return Rgb_Of_Index(Nearest_Color_Index(r, g, b)); }
std::uint32_t At(int x, int y) { return Screen_Canvas().pixel(x, y); }

void Red_Screen()
{
    Reset_Screen(200, 100);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(0, 0, 199, 99);
}

struct Screen_Scope {
    ~Screen_Scope() { Reset_Screen(1280, 1024); }
};

} // namespace

// Bar at (20, 30), 100 px long: body 20…120 × 30…37, frame lines above/left black and
// below/right light, blue rows by their offsets, a black end line at x + n.
TEST(ProgressBar, DrawsGrowsShrinksAndEmpties)
{
    Screen_Scope scope;
    Red_Screen();
    const int slot = Create_Progress_Bar(20, 30, 100, 0);
    ASSERT_GE(slot, 0);
    const std::uint32_t empty = Rgb(235, 245, 225), black = Rgb(0, 0, 0), light = Rgb(255, 251, 240);
    EXPECT_EQ(At(50, 33), empty);
    EXPECT_EQ(At(120, 37), empty);
    EXPECT_EQ(At(19, 29), black);
    EXPECT_EQ(At(120, 29), black);
    EXPECT_EQ(At(19, 37), black);
    EXPECT_EQ(At(20, 38), light);
    EXPECT_EQ(At(121, 38), light);
    EXPECT_EQ(At(121, 30), light);
    EXPECT_EQ(At(122, 33), Rgb(255, 0, 0));

    Set_Progress_Bar(slot, 0.5);  // n = 50
    const int rows[8][3] = {{32, 96, 192}, {0, 127, 207}, {113, 175, 229}, {166, 202, 240},
                            {113, 175, 229}, {0, 127, 207}, {32, 96, 192}, {32, 64, 128}};
    for (int dy = 0; dy < 8; ++dy) {
        EXPECT_EQ(At(20, 30 + dy), Rgb(rows[dy][0], rows[dy][1], rows[dy][2])) << dy;
        EXPECT_EQ(At(69, 30 + dy), Rgb(rows[dy][0], rows[dy][1], rows[dy][2])) << dy;
        EXPECT_EQ(At(70, 30 + dy), black) << dy;
        EXPECT_EQ(At(71, 30 + dy), empty) << dy;
    }
    // The same fraction again draws nothing.
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxDot(45, 33);
    Set_Progress_Bar(slot, 0.5);
    EXPECT_EQ(At(45, 33), Rgb(255, 0, 0));

    Set_Progress_Bar(slot, 1.5);  // held at the full length
    EXPECT_EQ(At(119, 33), Rgb(166, 202, 240));
    EXPECT_EQ(At(120, 33), black);
    Set_Progress_Bar(slot, 0.255);  // 25.5 px cut to 25
    EXPECT_EQ(At(44, 33), Rgb(166, 202, 240));
    EXPECT_EQ(At(45, 33), black);
    EXPECT_EQ(At(46, 33), empty);
    EXPECT_EQ(At(120, 33), empty);
    Set_Progress_Bar(slot, -0.2);  // emptied
    for (int x : {20, 21, 45, 100, 120})
        EXPECT_EQ(At(x, 33), empty) << x;

    Remove_Progress_Bar(slot);
    const std::uint32_t background = Rgb_Of_Index(GetZEBColor(-1));
    EXPECT_EQ(At(19, 29), background);
    EXPECT_EQ(At(121, 38), background);
    EXPECT_EQ(At(122, 38), Rgb(255, 0, 0));
    Set_Progress_Bar(slot, 0.5);  // a free slot is ignored
    EXPECT_EQ(At(45, 33), background);
}

TEST(ProgressBar, SixSlotsAndTheFramedBarRestoresItsBackground)
{
    Screen_Scope scope;
    Red_Screen();
    int slots[PROGRESS_BAR_SLOTS];
    for (int i = 0; i < PROGRESS_BAR_SLOTS; ++i) {
        slots[i] = Create_Progress_Bar(5, 5 + 12 * i, 20, 0);
        EXPECT_EQ(slots[i], i);
    }
    EXPECT_EQ(Create_Progress_Bar(5, 90, 20, 0), -1);
    Remove_Progress_Bar(3);
    EXPECT_EQ(Create_Progress_Bar(5, 41, 20, 0), 3);
    for (int i = 0; i < PROGRESS_BAR_SLOTS; ++i)
        Remove_Progress_Bar(i);

    Red_Screen();
    const int slot = Create_Progress_Bar(40, 40, 50, 1);
    const std::uint32_t background = Rgb_Of_Index(GetZEBColor(-1));
    // The sheet box (30, 30)-(100, 58) on the cleared rectangle (30, 30)-(110, 68): raised, white
    // at its top left, black at its bottom right, the sheets' face colour inside.
    EXPECT_EQ(At(30, 30), Rgb_Of_Index(15));        // x - 10, y - 10
    EXPECT_EQ(At(100, 58), Rgb_Of_Index(BLACK_CI)); // x + length + 10, y + 18
    EXPECT_EQ(At(33, 33), Rgb_Of_Index(-15));
    EXPECT_EQ(At(101, 59), background);
    EXPECT_EQ(At(110, 68), background);   // x + length + 20, y + 28
    EXPECT_EQ(At(111, 68), Rgb(255, 0, 0));
    Set_Progress_Bar(slot, 1.0);
    Remove_Progress_Bar(slot);
    for (int x : {30, 40, 60, 110})
        EXPECT_EQ(At(x, 44), Rgb(255, 0, 0)) << x;
}

TEST(ClearedRect, SavedClearedAndRestored)
{
    Screen_Scope scope;
    Red_Screen();
    Save_And_Clear_Screen_Rect(10, 10, 50, 30);
    EXPECT_EQ(At(10, 10), Rgb_Of_Index(GetZEBColor(-1)));
    EXPECT_EQ(At(50, 30), Rgb_Of_Index(GetZEBColor(-1)));
    EXPECT_EQ(At(51, 30), Rgb(255, 0, 0));
    Restore_Cleared_Screen_Rect();
    EXPECT_EQ(At(30, 20), Rgb(255, 0, 0));
}

namespace {
class Sleep_Watch : public Tool_Window_Source {
public:
    std::function<void()> on_sleep;
    void sleep_ms(int ms) override
    {
        slept_ms += ms;
        if (on_sleep)
            on_sleep();
    }
};
} // namespace

// Steps k = 0 … steps, each rectangle from + k (to − from)/(steps + 1) cut towards zero, shown for the
// delay and drawn again in exclusive-or, so the screen is as before.
TEST(ZoomRect, StepsBetweenTheRectanglesAndLeavesNoTrace)
{
    Screen_Scope scope;
    Reset_Screen(200, 100);
    auto source = std::make_unique<Sleep_Watch>();
    Sleep_Watch* s = source.get();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> seen;
    // k = 0: left edge at x 10; k = 1 (steps 3): 10 + 1·(50 − 10)/4 = 20.
    s->on_sleep = [&] { seen.push_back({At(10, 50), At(20, 50)}); };
    Set_Event_Source(std::move(source));
    pxFgc(Nearest_RGB_Color(0, 255, 0));
    const int colour = pxQFgc();
    Set_Zoom_Animation(3, 20);
    Animate_Zoom_Rect(10, 20, 190, 80, 50, 40, 150, 60);
    EXPECT_EQ(s->slept_ms, 80);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NE(seen[0].first, 0xFFFFFFu);
    EXPECT_EQ(seen[0].second, 0xFFFFFFu);
    EXPECT_EQ(seen[1].first, 0xFFFFFFu);
    EXPECT_NE(seen[1].second, 0xFFFFFFu);
    for (int x = 0; x < 200; x += 2)
        for (int y = 0; y < 100; y += 2)
            ASSERT_EQ(At(x, y), 0xFFFFFFu) << x << "," << y;
    EXPECT_EQ(pxQFgc(), colour);
    Set_Zoom_Animation(-1, 0);  // back to 10 steps of 15 ms
    s->slept_ms = 0;
    seen.clear();
    Animate_Zoom_Rect(10, 20, 190, 80, 50, 40, 150, 60);
    EXPECT_EQ(s->slept_ms, 165);
    Set_Event_Source(nullptr);
}

TEST(SandClock, StepsOnlyWhenItsDeadlineHasPassed)
{
    Screen_Scope scope;
    Red_Screen();
    const int grey = Nearest_RGB_Color(192, 192, 192);
    Start_Sand_Clock(100, 20, grey);
    Step_Sand_Clock();
    // The 31 × 61 box in the background colour (the frame file is missing here and is drawn as a
    // cross over the box from corner to corner); nothing beyond (x + 31, y + 61).
    EXPECT_EQ(At(120, 25), Rgb_Of_Index(grey));
    EXPECT_EQ(At(110, 75), Rgb_Of_Index(grey));
    EXPECT_EQ(At(132, 82), Rgb(255, 0, 0));
    EXPECT_EQ(At(99, 19), Rgb(255, 0, 0));
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(100, 20, 131, 81);
    Step_Sand_Clock();  // the next step is 0.05 s of processor time away
    EXPECT_EQ(At(120, 25), Rgb(255, 0, 0));
}
