// Graphic text (box, alignment, turning), save blocks in the caller's memory, and the screen size
// settings.
#include "gui/px.h"
#include "gui/zeb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Ink {
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
};

Ink Ink_Of_Screen()
{
    Ink ink;
    const Canvas& c = Screen_Canvas();
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) != 0xFFFFFFu) {
                ink.x1 = std::min(ink.x1, x), ink.y1 = std::min(ink.y1, y);
                ink.x2 = std::max(ink.x2, x), ink.y2 = std::max(ink.y2, y);
            }
    return ink;
}

// Graphic text back to its start: no widening, no spacing, level.
void Plain_Graphic_Text(double height)
{
    pxExpF(1.0);
    pxSpac(0.0);
    pxChH(height);
    pxOrnt(0.0, 0.0);
}

} // namespace

// "IPE" is 604 + 1235 + 1294 = 3133 units of DejaVu Sans. A capital height of 14.93 px makes the
// em 14.93 × 2048 / 1493 = 20.48 px, so a unit is 0.01 px: 31.33 px level; widened by 0.7,
// 21.93 px; with a spacing of 0.1 × 14.93 between the three letters, 21.93 + 2 × 1.493 = 24.92.
TEST(GraphicText, BoxWidthsWorkedByHand)
{
    struct Case { double expansion, spacing; int width; };
    const Case cases[] = {{1.0, 0.0, 31}, {0.7, 0.0, 22}, {0.7, 0.1, 25}, {1.0, 0.1, 34}};
    for (const Case& c : cases) {
        Plain_Graphic_Text(14.93);
        pxExpF(c.expansion);
        pxSpac(c.spacing);
        int xs[4], ys[4];
        pxQGTX("IPE", 3, xs, ys);
        EXPECT_EQ(xs[1] - xs[0], c.width) << c.expansion << " " << c.spacing;
        EXPECT_EQ(ys[0], 0);
        EXPECT_EQ(ys[3], -15);  // the capital height above the baseline, rounded
    }
    // Only the first n bytes count; an empty text has no width.
    int xs[4], ys[4];
    Plain_Graphic_Text(14.93);
    pxQGTX("IPEX", 3, xs, ys);
    EXPECT_EQ(xs[1] - xs[0], 31);
    pxQGTX("", 0, xs, ys);
    EXPECT_EQ(xs[1] - xs[0], 0);
}

// Turned by a quarter, the box runs up the screen: its baseline end lies the width above the
// start, and the capitals' tops point left.
TEST(GraphicText, TurnedBoxCorners)
{
    Plain_Graphic_Text(14.93);
    pxOrnt(M_PI / 2.0, 0.0);
    int xs[4], ys[4];
    pxQGTX("IPE", 3, xs, ys);
    EXPECT_EQ(xs[0], 0);
    EXPECT_EQ(ys[0], 0);
    EXPECT_EQ(xs[1], 0);
    EXPECT_EQ(ys[1], -31);
    EXPECT_EQ(xs[2], -15);
    EXPECT_EQ(ys[2], -31);
    EXPECT_EQ(xs[3], -15);
    EXPECT_EQ(ys[3], 0);
    Plain_Graphic_Text(14.93);
}

// Centred on a point (code 0xD2), the ink straddles the point and keeps within the measured
// box (31 × 15 level, 15 × 31 turned) with a pixel of antialiasing either side.
TEST(GraphicText, CentredOnAPointLevelAndTurned)
{
    struct Case { double angle; int half_w, half_h; };
    const Case cases[] = {{0.0, 16, 8}, {M_PI / 2.0, 8, 16}, {M_PI, 16, 8}};
    for (const Case& c : cases) {
        Reset_Screen(100, 100);
        pxFgc(BLACK_CI);
        Plain_Graphic_Text(14.93);
        pxOrnt(c.angle, 0.0);
        pxGBTt(50, 50, 50, 50, "IPE", 3, 0xD2);
        const Ink ink = Ink_Of_Screen();
        ASSERT_GE(ink.x2, 0) << c.angle;
        EXPECT_GE(ink.x1, 50 - c.half_w - 1) << c.angle;
        EXPECT_LE(ink.x2, 50 + c.half_w + 1) << c.angle;
        EXPECT_GE(ink.y1, 50 - c.half_h - 1) << c.angle;
        EXPECT_LE(ink.y2, 50 + c.half_h + 1) << c.angle;
        EXPECT_TRUE(ink.x1 < 50 && ink.x2 > 50 && ink.y1 < 50 && ink.y2 > 50) << c.angle;
        // The whole box is inked to within two pixels: the letters reach its ends.
        EXPECT_LE(ink.x1, 50 - c.half_w + 2) << c.angle;
        EXPECT_GE(ink.y2, 50 + c.half_h - 2) << c.angle;
    }
    Plain_Graphic_Text(12.0);
    Reset_Screen(1280, 1024);
}

// Left and bottom alignment in a box: the text starts at the box's left edge on its bottom line.
TEST(GraphicText, LeftBottomInABox)
{
    Reset_Screen(100, 60);
    pxFgc(BLACK_CI);
    Plain_Graphic_Text(14.93);
    pxGBTt(10, 10, 89, 39, "IPE", 3, 0xC0 | 0x08 | 0x01);
    const Ink ink = Ink_Of_Screen();
    EXPECT_GE(ink.x1, 10);
    EXPECT_LE(ink.x1, 12);  // I has a side bearing of 201 units = 2 px
    EXPECT_LE(ink.y2, 39);
    EXPECT_GE(ink.y2, 38);
    EXPECT_GE(ink.y1, 39 - 15 - 1);
    Reset_Screen(1280, 1024);
}

// Save blocks: the size is 4 bytes a pixel of the inclusive rectangle; restoring brings back
// exactly the saved pixels, in either corner order, and leaves the rest of the screen alone.
TEST(SaveBlocks, SaveAndRestoreInTheCallersMemory)
{
    Reset_Screen(8, 6);
    EXPECT_EQ(pxQSvR(1, 1, 3, 2), 3 * 2 * 4);
    EXPECT_EQ(pxQSvR(3, 2, 1, 1), 3 * 2 * 4);
    EXPECT_EQ(pxQSvR(5, 5, 5, 5), 4);
    pxFgc(BLACK_CI);
    pxRect(2, 1, 2, 2);  // a black column inside the block
    std::vector<unsigned char> buffer(static_cast<std::size_t>(pxQSvR(3, 2, 1, 1)));
    pxSvRc(3, 2, 1, 1, buffer.data());
    const auto* px = reinterpret_cast<const std::uint32_t*>(buffer.data());
    const std::uint32_t expected[6] = {0xFFFFFF, 0, 0xFFFFFF, 0xFFFFFF, 0, 0xFFFFFF};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(px[i] & 0xFFFFFFu, expected[i]) << i;
    pxRect(0, 0, 7, 5);  // all black
    pxStRc(1, 1, 3, 2, buffer.data());
    const char* picture[6] = {"########", "#.#.####", "#.#.####", "########", "########", "########"};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(Screen_Canvas().pixel(x, y), picture[y][x] == '#' ? 0u : 0xFFFFFFu) << x << "," << y;
    Reset_Screen(1280, 1024);
}

// A block reaching over the screen's edge keeps the off-screen pixels as 0 and restores only the
// on-screen part.
TEST(SaveBlocks, OverTheEdge)
{
    Reset_Screen(4, 4);
    std::vector<std::uint32_t> buffer(static_cast<std::size_t>(pxQSvR(2, 2, 5, 5)) / 4, 0x123456u);
    pxSvRc(2, 2, 5, 5, buffer.data());
    EXPECT_EQ(buffer[0] & 0xFFFFFFu, 0xFFFFFFu);   // (2, 2)
    EXPECT_EQ(buffer[2], 0u);                       // (4, 2) is off the screen
    EXPECT_EQ(buffer[15], 0u);                      // (5, 5)
    pxFgc(BLACK_CI);
    pxRect(0, 0, 3, 3);
    pxStRc(2, 2, 5, 5, buffer.data());
    EXPECT_EQ(Screen_Canvas().pixel(3, 3), 0xFFFFFFu);
    EXPECT_EQ(Screen_Canvas().pixel(1, 3), 0u);
    Reset_Screen(1280, 1024);
}

// ZEB_SCREEN=WxH wins over the two single sides; a malformed or out-of-range value falls back.
TEST(ScreenSize, WxHSettingAndItsFallbacks)
{
    struct Case { const char* screen; int w, h; };
    const Case cases[] = {{"1600x1200", 1600, 1200}, {"640x480", 640, 480}, {"1600*1200", 1000, 700},
                          {"1600x1200x2", 1000, 700}, {"100x480", 1000, 700}, {"9000x480", 1000, 700},
                          {"x", 1000, 700}, {"", 1000, 700}};
    setenv("ZEB_SCREEN_WIDTH", "1000", 1);
    setenv("ZEB_SCREEN_HEIGHT", "700", 1);
    for (const Case& c : cases) {
        setenv("ZEB_SCREEN", c.screen, 1);
        Init_RFont();
        EXPECT_EQ(NPIXEL_X, c.w) << c.screen;
        EXPECT_EQ(NPIXEL_Y, c.h) << c.screen;
    }
    unsetenv("ZEB_SCREEN");
    unsetenv("ZEB_SCREEN_WIDTH");
    unsetenv("ZEB_SCREEN_HEIGHT");
    Init_RFont();
    EXPECT_EQ(NPIXEL_X, 1280);
    EXPECT_EQ(NPIXEL_Y, 1024);
}
