// The busy animation on a small screen: its thread draws the frames of "Anima2.bmp" at the
// position, the stop puts the square back exactly, a stop without a start and a second start
// change nothing, and a negative coordinate centres the square.
#include "widgets/busy.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::uint32_t Rgb_Of_Index(int index)
{
    int r = 0, g = 0, b = 0;
    pxQCR(index, &r, &g, &b);
    return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

// The blues of the picture's ring, from its head back to the lightest dots.
bool Is_Ring_Blue(std::uint32_t rgb)
{
    for (std::uint32_t blue : {0x204080u, 0x2060C0u, 0x007FCFu, 0x71AFE5u, 0xA6CAF0u})
        if (rgb == blue)
            return true;
    return false;
}

std::vector<std::uint32_t> Screen_Pixels()
{
    const Screen_Lock lock;
    std::vector<std::uint32_t> v;
    const Canvas &c = Screen_Canvas();
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            v.push_back(c.pixel(x, y));
    return v;
}

std::uint32_t Pixel(int x, int y)
{
    const Screen_Lock lock;
    return Screen_Canvas().pixel(x, y);
}

// The thread draws at its own pace: look again until the condition holds or 10 s have passed.
bool Eventually(const std::function<bool()> &holds)
{
    for (int i = 0; i < 2000; ++i) {
        if (holds())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// A 200 × 150 screen, grey with a red band across it, and the shipped pictures in EXEC.
struct Busy_Screen : testing::Test {
    std::string exec_before;
    bool had_exec = false;
    void SetUp() override
    {
        if (const char *e = std::getenv("EXEC")) {
            had_exec = true;
            exec_before = e;
        }
        setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
        Reset_Screen(200, 150);
        pxFgc(Nearest_RGB_Color(128, 128, 128));
        pxRect(0, 0, 199, 149);
        pxFgc(Nearest_RGB_Color(255, 0, 0));
        pxRect(0, 50, 199, 70);
    }
    void TearDown() override
    {
        Stop_Busy_Animation();
        if (had_exec)
            setenv("EXEC", exec_before.c_str(), 1);
        else
            unsetenv("EXEC");
        Reset_Screen(1280, 1024);
    }
};

// Dot 0 of the ring sits 30 px above the centre of the square, (x + 41.5, y + 41.5): its
// middle pixel is (x + 41, y + 11), blue in every frame; the centre itself stays transparent.
TEST_F(Busy_Screen, FramesTurnAtThePositionAndTheStopRestoresTheSquare)
{
    const std::vector<std::uint32_t> before = Screen_Pixels();
    const std::uint32_t grey = Pixel(71, 10);
    ASSERT_EQ(Start_Busy_Animation(30, 20), 0);
    EXPECT_EQ(Busy_Animation.running, 1);
    ASSERT_TRUE(Eventually([] { return Is_Ring_Blue(Pixel(71, 31)); }));
    const std::uint32_t first = Pixel(71, 31);
    // The head moves on: dot 0 turns to another blue in a later frame.
    EXPECT_TRUE(Eventually([first] { return Pixel(71, 31) != first && Is_Ring_Blue(Pixel(71, 31)); }));
    EXPECT_EQ(Pixel(71, 61), Rgb_Of_Index(Nearest_RGB_Color(255, 0, 0)));  // the centre lets the band show
    EXPECT_EQ(Pixel(71, 10), grey);   // above the square
    EXPECT_EQ(Pixel(29, 31), grey);   // left of it
    EXPECT_EQ(Pixel(114, 60), Rgb_Of_Index(Nearest_RGB_Color(255, 0, 0)));  // right of it
    Stop_Busy_Animation();
    EXPECT_EQ(Busy_Animation.running, 0);
    EXPECT_FALSE(Busy_Animation.thread.joinable());
    EXPECT_EQ(Screen_Pixels(), before);
}

TEST_F(Busy_Screen, StopWithoutStartAndSecondStartChangeNothing)
{
    const std::vector<std::uint32_t> before = Screen_Pixels();
    Stop_Busy_Animation();
    Stop_Busy_Animation();
    EXPECT_EQ(Busy_Animation.running, 0);
    EXPECT_EQ(Screen_Pixels(), before);

    ASSERT_EQ(Start_Busy_Animation(30, 20), 0);
    const std::thread::id first = Busy_Animation.thread.get_id();
    EXPECT_EQ(Start_Busy_Animation(100, 60), 0);
    EXPECT_EQ(Busy_Animation.thread.get_id(), first);
    EXPECT_EQ(Busy_Animation.x, 30);
    EXPECT_EQ(Busy_Animation.y, 20);
    ASSERT_TRUE(Eventually([] { return Is_Ring_Blue(Pixel(71, 31)); }));
    Stop_Busy_Animation();
    EXPECT_EQ(Screen_Pixels(), before);  // nothing was left at (100, 60) either
    // Started again after the stop: a new thread at the new place.
    ASSERT_EQ(Start_Busy_Animation(100, 60), 0);
    EXPECT_TRUE(Eventually([] { return Is_Ring_Blue(Pixel(141, 71)); }));
    Stop_Busy_Animation();
    EXPECT_EQ(Screen_Pixels(), before);
}

// Screen 200 × 150: centre (100, 75), the square's corner 41 px up and left of it, (59, 34).
TEST_F(Busy_Screen, NegativeCoordinateCentresTheSquare)
{
    struct Case {
        int x, y;
    };
    const Case cases[] = {{-1, 100}, {10, -5}, {-1, -1}};
    const std::vector<std::uint32_t> before = Screen_Pixels();
    for (const Case &c : cases) {
        ASSERT_EQ(Start_Busy_Animation(c.x, c.y), 0);
        EXPECT_EQ(Busy_Animation.x, 59) << c.x << "," << c.y;
        EXPECT_EQ(Busy_Animation.y, 34) << c.x << "," << c.y;
        EXPECT_TRUE(Eventually([] { return Is_Ring_Blue(Pixel(100, 45)); })) << c.x << "," << c.y;
        Stop_Busy_Animation();
        EXPECT_EQ(Screen_Pixels(), before);
    }
}

} // namespace
