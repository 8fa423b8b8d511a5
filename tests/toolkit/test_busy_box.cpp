// The busy box on a scripted 640 × 480 screen: one box and one animation however often it is
// shown, the status line rewritten in place and cut to 255 characters, the switch of messages;
// and the zoom frame's seven steps, each drawn and taken away again.
#include "toolkit/busy_box.h"
#include "toolkit/message.h"
#include "gui/event_source.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "support/golden.h"
#include "widgets/busy.h"
#include "../widgets/sheet_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::uint32_t Rgb_Of(int colour)
{
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

// The status rectangle (cx − 131, cy + 47) to (cx + 123, cy + 59) on 640 × 480: (189, 287)-(443, 299).
std::vector<std::uint32_t> Status_Pixels()
{
    std::vector<std::uint32_t> v;
    for (int y = 287; y <= 299; ++y)
        for (int x = 189; x <= 443; ++x)
            v.push_back(Screen_Canvas().pixel(x, y));
    return v;
}

int Count(const std::string &text, const std::string &what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

struct Busy_Session {
    Busy_Session() { Start_Screen_Script(""); }
    ~Busy_Session()
    {
        Close_Busy_Box();
        Enable_Messages();
        End_Screen_Script();
    }
};

} // namespace

TEST(BusyBox, ShownOnceWithOneAnimationAndClosed)
{
    Busy_Session s;
    testing::internal::CaptureStderr();
    Show_Busy_Box("Profile werden gelesen");
    EXPECT_EQ(Busy_Box_Shown, 1);
    EXPECT_EQ(Busy_Animation.running, 1);
    EXPECT_EQ(Busy_Animation.x, 320 - 48);
    EXPECT_EQ(Busy_Animation.y, 240 - 62);
    const std::vector<std::uint32_t> first = Status_Pixels();
    Busy_Animation.x = -1;  // a second start would place it again
    Update_Busy_Box_Formatted("Profil %d von %d", 3, 12);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(err, "[Hinweis]"), 1) << err;
    EXPECT_EQ(Count(err, "Bitte etwas Geduld"), 1) << err;
    EXPECT_EQ(Busy_Animation.x, -1);
    EXPECT_NE(Status_Pixels(), first);  // the status line was rewritten
    // The cleared line is the desktop colour at its corners, the text black in its middle.
    EXPECT_EQ(Screen_Canvas().pixel(189, 287), Rgb_Of(GetZEBColor(-1)));
    EXPECT_EQ(Screen_Canvas().pixel(443, 299), Rgb_Of(GetZEBColor(-1)));
    Close_Busy_Box();
    EXPECT_EQ(Busy_Box_Shown, 0);
    EXPECT_EQ(Busy_Animation.running, 0);
    EXPECT_EQ(Screen_Canvas().pixel(320, 293), 0xFFFFFFu);  // the screen below is back
    // The animation's square (272, 178)-(355, 261) too: its thread had ended, and put back the
    // box under it, before the box was taken away.
    for (int y = 178; y <= 261; ++y)
        for (int x = 272; x <= 355; ++x)
            ASSERT_EQ(Screen_Canvas().pixel(x, y), 0xFFFFFFu) << x << "," << y;
}

// Looked at by a person: the box in the middle with "Bitte etwas Geduld" and the status line
// below it, black on the desktop colour.
TEST(BusyBox, Golden)
{
    Busy_Session s;
    testing::internal::CaptureStderr();
    Show_Busy_Box_Formatted("Berechnung %d von %d", 2, 5);
    testing::internal::GetCapturedStderr();
    // Which frame of the animation shows depends on real time: the shot is taken without it.
    Stop_Busy_Animation();
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "busy_box"));
}

TEST(BusyBox, MessagesOffLeaveOnlyTheDirectCall)
{
    Busy_Session s;
    Disable_Messages();
    testing::internal::CaptureStderr();
    Show_Busy_Box_Formatted("%s", "nichts");
    EXPECT_EQ(Busy_Box_Shown, 0);
    Show_Busy_Box("direkt");
    EXPECT_EQ(Busy_Box_Shown, 1);
    const std::vector<std::uint32_t> shown = Status_Pixels();
    Update_Busy_Box_Formatted("%s", "anders");
    EXPECT_EQ(Status_Pixels(), shown);
    Close_Busy_Box();
    EXPECT_EQ(Busy_Box_Shown, 1);  // stays up while messages are off
    Enable_Messages();
    Close_Busy_Box();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Busy_Box_Shown, 0);
}

// A status of 300 characters shows as its first 255 (centred alike), formatted or given directly.
TEST(BusyBox, StatusIsCutTo255Characters)
{
    Busy_Session s;
    const std::string head(255, 'x'), long_text = head + std::string(45, 'W');
    testing::internal::CaptureStderr();
    Show_Busy_Box(head.c_str());
    const std::vector<std::uint32_t> cut = Status_Pixels();
    Show_Busy_Box(long_text.c_str());
    EXPECT_EQ(Status_Pixels(), cut);
    Show_Busy_Box("kurz");
    Show_Busy_Box_Formatted("%s", long_text.c_str());
    EXPECT_EQ(Status_Pixels(), cut);
    testing::internal::GetCapturedStderr();
}

namespace {
// Records at each pause of the zoom whether the expected frame's corner shows.
class Zoom_Watcher : public Event_Source {
public:
    std::vector<std::uint32_t> corner_seen;
    std::vector<std::pair<int, int>> corners;
    bool wait(Input_Event &, int) override { return false; }
    std::int64_t now_ms() override { return clock_; }
    void sleep_ms(int ms) override
    {
        clock_ += ms;
        const auto [x, y] = corners[corner_seen.size() % corners.size()];
        corner_seen.push_back(Screen_Canvas().pixel(x, y));
    }
    const char *name() const override { return "zoom test"; }

private:
    std::int64_t clock_ = 0;
};
} // namespace

// From (10, 10)-(40, 40) to (70, 100)-(130, 190): frame k has its top left at 10 + k·60/6 and
// 10 + k·90/6, truncated: (10, 10), (20, 25), (30, 40), (40, 55), (50, 70), (60, 85), (70, 100);
// at each pause it is drawn (white turned by exclusive-or), afterwards the screen is white again.
TEST(BusyBox, ZoomFrameInSixSteps)
{
    Reset_Screen(200, 200);
    auto watcher = std::make_unique<Zoom_Watcher>();
    Zoom_Watcher *w = watcher.get();
    for (int k = 0; k <= 6; ++k)
        w->corners.push_back({10 + k * 60 / 6, 10 + k * 90 / 6});
    Set_Event_Source(std::move(watcher));
    const int keep = Nearest_RGB_Color(1, 2, 3);
    pxFgc(keep);
    Animate_Zoom_Rectangle(10, 10, 40, 40, 70, 100, 130, 190);
    ASSERT_EQ(w->corner_seen.size(), 7u);
    EXPECT_EQ(w->corners[1], std::make_pair(20, 25));
    for (std::uint32_t c : w->corner_seen)
        EXPECT_NE(c, 0xFFFFFFu);
    EXPECT_EQ(w->now_ms(), 70);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(Screen_Canvas().pixel(x, y), 0xFFFFFFu) << x << "," << y;
    EXPECT_EQ(pxQFgc(), keep);
    Set_Event_Source(nullptr);
    Reset_Screen(1280, 1024);
}
