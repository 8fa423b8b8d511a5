// Exact pixels of the canvas on small surfaces.
#include "render/canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr std::uint32_t W = 0xFFFFFF, K = 0x000000;

// The surface as rows of '#' (colour) and '.' (white), for whole-picture comparisons.
std::string Picture(const Canvas& c)
{
    std::string s;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) s += c.pixel(x, y) == W ? '.' : '#';
        s += '\n';
    }
    return s;
}
} // namespace

TEST(Canvas, RectangleInclusiveInEitherCornerOrder)
{
    struct Case { int x1, y1, x2, y2; };
    const Case cases[] = {{1, 1, 3, 2}, {3, 2, 1, 1}, {1, 2, 3, 1}, {3, 1, 1, 2}};
    for (const Case& k : cases) {
        Canvas c(5, 4);
        c.set_colour(K);
        c.fill_rect(k.x1, k.y1, k.x2, k.y2);
        EXPECT_EQ(Picture(c), ".....\n.###.\n.###.\n.....\n") << k.x1 << "," << k.y1;
    }
    Canvas one(3, 3);
    one.set_colour(K);
    one.fill_rect(1, 1, 1, 1);  // a rectangle of one pixel
    EXPECT_EQ(Picture(one), "...\n.#.\n...\n");
}

TEST(Canvas, LinesSetBothEnds)
{
    Canvas c(6, 4);
    c.set_colour(K);
    c.line(0, 0, 5, 0);
    c.line(0, 3, 3, 0);  // a diagonal, both ends set
    EXPECT_EQ(Picture(c), "######\n..#...\n.#....\n#.....\n");
    Canvas d(4, 1);
    d.set_colour(K);
    d.set_line_pattern(0xAAAAAAAAu);  // dotted: first pixel on, second off
    d.line(3, 0, 0, 0);
    EXPECT_EQ(Picture(d), ".#.#\n");
}

TEST(Canvas, MaskHighBitLeftmost)
{
    Canvas c(10, 2);
    c.set_colour(K);
    const unsigned char rows[4] = {0x81, 0x80, 0x40, 0x00};  // two bytes a row, 10 columns used
    c.mask(0, 0, 9, 1, rows, 2);
    EXPECT_EQ(Picture(c), "#......##.\n.#........\n");
}

TEST(Canvas, ClipCutsEveryDrawing)
{
    Canvas c(5, 5);
    c.set_colour(K);
    c.set_clip(3, 3, 1, 1);  // corners in either order
    c.fill_rect(0, 0, 4, 4);
    c.line(0, 4, 4, 4);
    EXPECT_EQ(Picture(c), ".....\n.###.\n.###.\n.###.\n.....\n");
    c.reset_clip();
    c.set_pixel(0, 0);
    EXPECT_EQ(c.pixel(0, 0), K);
}

TEST(Canvas, XorTwiceRestoresAndSaveRestoreBlock)
{
    Canvas c(4, 3);
    c.set_colour(0x123456);
    c.fill_rect(0, 0, 1, 2);
    const Pixel_Block before = c.save(0, 0, 3, 2);
    c.set_colour(0xFFFF00);
    c.set_xor(true);
    c.fill_rect(1, 1, 3, 1);
    EXPECT_EQ(c.pixel(1, 1), 0x123456u ^ 0xFFFF00u);
    EXPECT_EQ(c.pixel(3, 1), 0xFFFFFFu ^ 0xFFFF00u);
    c.fill_rect(3, 1, 1, 1);
    EXPECT_EQ(c.pixel(1, 1), 0x123456u);
    EXPECT_EQ(c.pixel(3, 1), W);
    c.set_xor(false);
    c.set_colour(K);
    c.fill_rect(0, 0, 3, 2);
    c.restore(before);
    EXPECT_EQ(c.pixel(0, 2), 0x123456u);
    EXPECT_EQ(c.pixel(2, 2), W);
}

TEST(Canvas, CircleAndPolygon)
{
    Canvas c(5, 5);
    c.set_colour(K);
    c.circle(2, 2, 2);
    EXPECT_EQ(Picture(c), ".###.\n#...#\n#...#\n#...#\n.###.\n");
    Canvas p(5, 5);
    p.set_colour(K);
    const int xs[4] = {1, 3, 3, 1}, ys[4] = {1, 1, 3, 3};
    p.polygon(4, xs, ys);
    EXPECT_EQ(Picture(p), ".....\n.###.\n.###.\n.###.\n.....\n");
}

TEST(Canvas, BlitKeyPartAndMissingPicture)
{
    Bitmap b;
    b.width = 2;
    b.height = 2;
    b.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x00FF00};
    Canvas c(4, 2);
    c.blit(&b, {-1, -1, -1, -1}, {0, 0, 1, 1}, 0x00FF00);  // green is the transparent key
    EXPECT_EQ(c.pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(c.pixel(1, 0), W);
    EXPECT_EQ(c.pixel(0, 1), 0x0000FFu);
    c.blit(&b, {0, 1, 0, 1}, {2, 0, 3, 1}, -1);  // one source pixel stretched to 2 × 2
    EXPECT_EQ(c.pixel(3, 1), 0x0000FFu);
    Canvas m(3, 3);
    m.blit(nullptr, {-1, -1, -1, -1}, {0, 0, 2, 2}, -1);
    EXPECT_EQ(m.pixel(0, 0), 0xFF00FFu);
    EXPECT_EQ(m.pixel(2, 0), 0xFF00FFu);
    EXPECT_EQ(m.pixel(1, 0), W);
}

// A source corner without an extent copies the picture unscaled from that corner, as large as the
// target: the sprites of a strip below the part drawn stay out of it.
TEST(Canvas, BlitFromACornerUnscaled)
{
    Bitmap b;
    b.width = 3;
    b.height = 3;
    b.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    Canvas c(5, 5);
    c.blit(&b, {1, 1, -1, -1}, {0, 0, 1, 1}, -1);
    EXPECT_EQ(c.pixel(0, 0), 5u);
    EXPECT_EQ(c.pixel(1, 0), 6u);
    EXPECT_EQ(c.pixel(0, 1), 8u);
    EXPECT_EQ(c.pixel(1, 1), 9u);
    EXPECT_EQ(c.pixel(2, 2), W);
    Canvas d(5, 5);
    d.blit(&b, {0, 0, -1, -1}, {1, 1, 4, 4}, -1);  // larger than the picture: the rest stays
    EXPECT_EQ(d.pixel(1, 1), 1u);
    EXPECT_EQ(d.pixel(3, 3), 9u);
    EXPECT_EQ(d.pixel(4, 3), W);
    EXPECT_EQ(d.pixel(3, 4), W);
}

TEST(Canvas, FillPatternAndArcQuadrant)
{
    Canvas c(4, 2);
    c.set_colour(K);
    int checker[16];
    for (int i = 0; i < 16; ++i) checker[i] = (i % 2) ? 0x5555 : 0xAAAA;
    c.set_fill_pattern(checker);
    c.fill_rect(0, 0, 3, 1);
    EXPECT_EQ(Picture(c), "#.#.\n.#.#\n");
    c.set_fill_pattern(nullptr);
    c.fill_rect(0, 0, 3, 1);
    EXPECT_EQ(Picture(c), "####\n####\n");
    // A quarter arc from 0° to 90° (counter-clockwise, y up) stays in the upper right quadrant.
    Canvas a(9, 9);
    a.set_colour(K);
    a.arc(4, 4, 3, 0.0, 90.0);
    EXPECT_EQ(a.pixel(7, 4), K);
    EXPECT_EQ(a.pixel(4, 1), K);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (a.pixel(x, y) == K) {
                EXPECT_TRUE(x >= 4 && y <= 4) << x << "," << y;
            }
}
