// Progress bars, zoom rectangle, sand clock and the saved-and-cleared rectangle, checked pixel by
// pixel against the colours and coordinates the bar layout names.
#include "widgets/screen_anim.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "render/bmp_reader.h"
#include "base/text_time.h"
#include "tool_session.h"

#include <gtest/gtest.h>

#include "support/files.h"
#include <cstdlib>
#include <functional>
#include <string>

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
    std::vector<std::uint32_t> corners;
    // k = 0: left edge at x 10; k = 1 (steps 3): 10 + 1·(50 − 10)/4 = 20. The corner of step 0,
    // (10, 20), is shown like the edges.
    s->on_sleep = [&] {
        seen.push_back({At(10, 50), At(20, 50)});
        corners.push_back(At(10, 20));
    };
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
    EXPECT_NE(corners[0], 0xFFFFFFu);
    EXPECT_EQ(corners[1], 0xFFFFFFu);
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
    // cross over the box from corner to corner); nothing at x + 31 or y + 61 and beyond.
    EXPECT_EQ(At(120, 25), Rgb_Of_Index(grey));
    EXPECT_EQ(At(110, 75), Rgb_Of_Index(grey));
    EXPECT_EQ(At(131, 81), Rgb(255, 0, 0));
    EXPECT_EQ(At(131, 50), Rgb(255, 0, 0));
    EXPECT_EQ(At(99, 19), Rgb(255, 0, 0));
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(100, 20, 131, 81);
    Step_Sand_Clock();  // the next step is 0.05 s of processor time away
    EXPECT_EQ(At(120, 25), Rgb(255, 0, 0));
}

// With the shipped pictures in EXEC the first frame shows the sand clock: sand in the upper bulb
// (its middle, 15 px right and 20 px below the corner), none yet in the lower one beside the
// falling stream (20, 50); the corners are transparent, so the background stays there and no
// missing-picture cross is drawn.
TEST(SandClock, FirstFrameFromTheShippedPicture)
{
    Screen_Scope scope;
    Red_Screen();
    const char* exec_before = std::getenv("EXEC");
    const std::string saved = exec_before ? exec_before : "";
    setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
    const int grey = Nearest_RGB_Color(192, 192, 192);
    Start_Sand_Clock(100, 20, grey);
    Step_Sand_Clock();
    const std::uint32_t sand = At(115, 40);
    EXPECT_NE(sand, Rgb_Of_Index(grey));
    EXPECT_GT(sand >> 16, sand & 0xFFu);  // a yellow-brown, more red than blue
    EXPECT_EQ(At(120, 70), Rgb_Of_Index(grey));
    EXPECT_EQ(At(100, 20), Rgb_Of_Index(grey));
    EXPECT_EQ(At(130, 80), Rgb_Of_Index(grey));
    if (exec_before)
        setenv("EXEC", saved.c_str(), 1);
    else
        unsetenv("EXEC");
}

// Frames 0, 1 and 5 of the shipped strip: each the 31 × 61 cell at 31 k of the picture, pixel
// for pixel (its transparent grey is the background's), and nothing beyond the box.
TEST(SandClock, EachFrameIsItsOwnCell)
{
    Screen_Scope scope;
    const char* exec_before = std::getenv("EXEC");
    const std::string saved = exec_before ? exec_before : "";
    setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
    const Bitmap* strip = Load_Bitmap(PROJECT_DATA_DIR "/exec/animsandclock.bmp");
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->width, 31 * 12);
    const int grey = Nearest_RGB_Color(192, 192, 192);
    Red_Screen();
    Start_Sand_Clock(100, 20, grey);
    for (int k = 0; k <= 5; ++k) {
        Set_Deadline_Seconds(0.0);
        Step_Sand_Clock();
        if (k != 0 && k != 1 && k != 5) continue;
        int differ = 0;
        for (int j = 0; j < 61; ++j)
            for (int i = 0; i < 31; ++i)
                differ += At(100 + i, 20 + j) != strip->pixels[static_cast<size_t>(j) * strip->width + 31 * k + i];
        EXPECT_EQ(differ, 0) << "frame " << k;
        EXPECT_EQ(At(131, 40), Rgb(255, 0, 0)) << "frame " << k;
        EXPECT_EQ(At(115, 81), Rgb(255, 0, 0)) << "frame " << k;
    }
    if (exec_before)
        setenv("EXEC", saved.c_str(), 1);
    else
        unsetenv("EXEC");
}

namespace {
// A script session that notes the pointer being hidden and shown, and lets the test look at the
// screen before each wait for input (what the previous event left drawn).
class Watched_Script : public Event_Source {
public:
    explicit Watched_Script(const std::string& script)
    {
        std::string error;
        inner_ = Make_Script_Source(script, Scratch_Dir(), &error);
        EXPECT_TRUE(inner_ != nullptr) << error;
    }
    std::vector<std::string> log;
    std::function<void()> before_wait;
    bool wait(Input_Event& event, int timeout_ms) override
    {
        log.push_back("wait");
        if (before_wait)
            before_wait();
        return inner_->wait(event, timeout_ms);
    }
    std::int64_t now_ms() override { return inner_->now_ms(); }
    void sleep_ms(int ms) override { inner_->sleep_ms(ms); }
    void pointer(bool shown) override { log.push_back(shown ? "show" : "hide"); }
    const char* name() const override { return "watched script"; }
    bool has_screen() const override { return true; }

private:
    std::unique_ptr<Event_Source> inner_;
};
} // namespace

// From (20, 10): pressed at (100, 60), moved to (150, 80), a report of the same place, moved to
// (60, 90), let go at (40, 30). Before each read the screen shows the rectangle to the last
// corner, in colour 2 exclusive-or the red below, with all four corners; the old corners are red
// again. Afterwards the screen is red throughout, the corner is (40, 30) and the pointer, hidden
// after the first read, shows again.
TEST(RubberBand, FollowsThePointerAndLeavesNoTrace)
{
    Screen_Scope scope;
    Red_Screen();
    Reset_Input();
    auto source = std::make_unique<Watched_Script>("press 100 60\nmove 150 80\nmove 150 80\nmove 60 90\nrelease 40 30\n");
    Watched_Script* w = source.get();
    const std::uint32_t red = Rgb(255, 0, 0), band = red ^ Rgb_Of_Index(2);
    std::vector<std::vector<std::uint32_t>> seen;
    // The corners of the three rectangles, the middle of their top edges and a point inside.
    const std::vector<std::pair<int, int>> probes = {{20, 10},  {100, 10}, {20, 60},  {100, 60}, {150, 10}, {20, 80},
                                                     {150, 80}, {60, 10},  {20, 90},  {60, 90},  {85, 10},  {40, 35}};
    w->before_wait = [&] {
        std::vector<std::uint32_t> row;
        for (const auto& p : probes)
            row.push_back(At(p.first, p.second) == band ? 1u : At(p.first, p.second) == red ? 0u : 9u);
        seen.push_back(row);
    };
    Set_Event_Source(std::move(source));
    int x = -1, y = -1;
    Drag_Rubber_Band_Rect(20, 10, &x, &y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
    const std::vector<std::vector<std::uint32_t>> expected = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // nothing before the first read
        {1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0},  // (20, 10)-(100, 60)
        {1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0},  // (20, 10)-(150, 80): (100, 60) now inside
        {1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0},  // the same: not drawn again
        {1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0},  // (20, 10)-(60, 90)
    };
    EXPECT_EQ(seen, expected);
    for (int px = 0; px < 200; ++px)
        for (int py = 0; py < 100; ++py)
            ASSERT_EQ(At(px, py), red) << px << "," << py;
    EXPECT_EQ(w->log, (std::vector<std::string>{"wait", "hide", "wait", "wait", "wait", "wait", "show"}));
    EXPECT_EQ(msVisi(-1), 1);  // shown again: the next hide is the first level
    EXPECT_EQ(msVisi(0), 0);
    Set_Event_Source(nullptr);
    Reset_Input();
}

// The pointer's visibility counts hides: two hides need two shows; a show too many stays shown.
TEST(RubberBand, PointerHidesAreCounted)
{
    Reset_Input();
    auto source = std::make_unique<Watched_Script>("");
    Watched_Script* w = source.get();
    Set_Event_Source(std::move(source));
    EXPECT_EQ(msVisi(-1), 1);
    EXPECT_EQ(msVisi(-1), 2);
    EXPECT_EQ(msVisi(0), 1);
    EXPECT_EQ(msVisi(0), 0);
    EXPECT_EQ(msVisi(0), 0);
    EXPECT_EQ(w->log, (std::vector<std::string>{"hide", "show"}));
    Set_Event_Source(nullptr);
    Reset_Input();
}

// A button (200, 200)-(231, 220) with the OK face over a blue picture, prepared with and without
// its layout and comment. Enter does not press it (its key is off): the click at (205, 205) does,
// after the pointer rested there. At rest, inside the frame (203, 203) and (229, 218) show the
// snapped blue or the plain face colour; the comment's box has its corner 20 px below the pointer.
TEST(SheetButton, PreparedButtonAnswersOnlyTheMouse)
{
    struct Case {
        int snap;
        const char* comment;
    };
    const Case cases[] = {{1, "Bild übernehmen"}, {0, "Bild übernehmen"}, {1, nullptr}, {0, nullptr}};
    Screen_Scope scope;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.snap) + (c.comment ? " with comment" : " without"));
        Reset_Screen(640, 480);
        Reset_Input();
        Reset_Prop_Sheets();
        auto source = std::make_unique<Watched_Script>("key Enter\nmove 205 205\nwait 600\nclick 205 205\n");
        Watched_Script* w = source.get();
        std::vector<std::uint32_t> at_rest;
        w->before_wait = [&] {
            if (M_XPOS == 205 && M_LEFT == 0)
                at_rest = {At(203, 203), At(229, 218), At(205, 225), At(206, 226)};
        };
        Set_Event_Source(std::move(source));
        Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Knopf", 4, 1);
        const int b = Add_Single_Button_to_PS(200, 200, 1, 5, 0, SYMBOLIC_OK_RASTER, 0);
        pxFgc(Nearest_RGB_Color(0, 0, 255));
        pxRect(190, 190, 240, 230);
        Prepare_Sheet_Button(b, c.snap, c.comment);
        Activate_Prop_Sheet();
        EXPECT_EQ(Edit_Prop_Sheet(), 5);
        EXPECT_EQ(M_XPOS, 205);  // ended by the click, not by Enter
        const std::uint32_t face = Rgb_Of_Index(GetZEBColor(-15)), blue = Rgb(0, 0, 255);
        ASSERT_EQ(at_rest.size(), 4u);
        EXPECT_EQ(at_rest[0], c.snap ? blue : face);
        EXPECT_EQ(at_rest[1], c.snap ? blue : face);
        EXPECT_EQ(at_rest[2], c.comment ? 0x000000u : face);
        EXPECT_EQ(at_rest[3], c.comment ? 0xFFFFFFu : face);
        Reset_Prop_Sheets();
        Set_Event_Source(nullptr);
        Reset_Input();
    }
}
