// Tree images: drawn centred with truncated halves, their colours by number or the caller's,
// digits beyond the image's colours and short rows left out; the library's pictures have the
// sizes of their owners' buttons and use every colour the owner gives them.
#include "listlayout/tree_image.h"

#include "gui/px.h"
#include "render/canvas.h"

#include "support/screen_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>

namespace {

struct Screen_Scope {
    Screen_Scope() { Reset_Screen(200, 100); }
    ~Screen_Scope() { Reset_Screen(1280, 1024); }
};

} // namespace

// A 3 × 2 image centred at (50, 40): left 50 − 1 = 49, top 40 − 1 = 39. A 4 × 4 image centred at
// (10, 10): left and top 10 − 2 = 8, so it covers 8 … 11 (one more pixel left of the centre).
TEST(TreeImage, CentredColouredAndTransparent)
{
    Screen_Scope screen;
    const int red = Nearest_Color_Index(255, 0, 0), green = Nearest_Color_Index(0, 255, 0);
    const int blue = Nearest_Color_Index(0, 0, 255), black = Nearest_Color_Index(0, 0, 0);
    const char* const rows[2] = {"0*.", "1.0"};
    const Tree_Image_Record image{3, 2, 2, {red, green}, rows};
    pxFgc(black);
    Draw_TreeViewImage(&image, 50, 40, blue);
    EXPECT_EQ(Screen_At(49, 39), Rgb_Of(red));
    EXPECT_EQ(Screen_At(50, 39), Rgb_Of(blue));
    EXPECT_EQ(Screen_At(51, 39), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(49, 40), Rgb_Of(green));
    EXPECT_EQ(Screen_At(50, 40), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(51, 40), Rgb_Of(red));
    EXPECT_EQ(Screen_At(48, 39), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(49, 41), 0xFFFFFFu);
    EXPECT_EQ(pxQFgc(), black);  // the foreground colour is given back

    const char* const square[4] = {"0000", "0000", "0000", "0000"};
    const Tree_Image_Record four{4, 4, 1, {red}, square};
    Draw_TreeViewImage(&four, 10, 10, blue);
    EXPECT_EQ(Screen_At(8, 8), Rgb_Of(red));
    EXPECT_EQ(Screen_At(11, 11), Rgb_Of(red));
    EXPECT_EQ(Screen_At(7, 8), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(12, 11), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(8, 12), 0xFFFFFFu);
}

// A digit at or above the colour count and the pixels after a short row's end are left as they
// are; no image or no rows draws nothing.
TEST(TreeImage, UnknownDigitsShortRowsAndNoImage)
{
    Screen_Scope screen;
    const int red = Nearest_Color_Index(255, 0, 0);
    const char* const rows[2] = {"0120", "0"};
    const Tree_Image_Record image{4, 2, 1, {red}, rows};
    Draw_TreeViewImage(&image, 20, 20, red);  // left 18, top 19
    EXPECT_EQ(Screen_At(18, 19), Rgb_Of(red));
    EXPECT_EQ(Screen_At(19, 19), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(20, 19), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(21, 19), Rgb_Of(red));
    EXPECT_EQ(Screen_At(18, 20), Rgb_Of(red));
    EXPECT_EQ(Screen_At(19, 20), 0xFFFFFFu);
    Draw_TreeViewImage(nullptr, 20, 20, red);
    const Tree_Image_Record empty{4, 2, 1, {red}, nullptr};
    Draw_TreeViewImage(&empty, 60, 60, red);
    EXPECT_EQ(Screen_At(58, 59), 0xFFFFFFu);
}

// The library's pictures for the sheet tables' buttons: delete 13 × 16 in 5 colours, duplicate
// 17 × 16 in 6, the unavailable duplicate 17 × 16 in 5, append 35 × 16 in 3, the column menu
// 27 × 16 in 7. Every row is as wide as the picture, and each picture uses exactly its colours.
TEST(TreeImage, LibraryPicturesHaveTheirSizesAndColours)
{
    const struct {
        int shape, width, height, colours;
    } pictures[] = {
        {TREE_IMAGE_DELETE_ROW, 13, 16, 5},     {TREE_IMAGE_DUPLICATE_ROW, 17, 16, 6},
        {TREE_IMAGE_DUPLICATE_ROW_OFF, 17, 16, 5}, {TREE_IMAGE_APPEND_ROW, 35, 16, 3},
        {TREE_IMAGE_COLUMN_MENU, 27, 16, 7},
    };
    for (const auto& p : pictures) {
        int w = 0, h = 0;
        const char* const* rows = Tree_Image_Shape_Rows(p.shape, &w, &h);
        ASSERT_NE(rows, nullptr) << p.shape;
        EXPECT_EQ(w, p.width) << p.shape;
        EXPECT_EQ(h, p.height) << p.shape;
        std::set<char> used;
        for (int r = 0; r < h; ++r) {
            EXPECT_EQ(std::strlen(rows[r]), static_cast<std::size_t>(p.width)) << p.shape << " row " << r;
            for (const char* c = rows[r]; *c != '\0'; ++c)
                if (*c != '.')
                    used.insert(*c);
        }
        std::set<char> expected;
        for (int k = 0; k < p.colours; ++k)
            expected.insert(static_cast<char>('0' + k));
        EXPECT_EQ(used, expected) << p.shape;
    }
    int w = 1, h = 1;
    EXPECT_EQ(Tree_Image_Shape_Rows(TREE_IMAGE_SHAPE_COUNT, &w, &h), nullptr);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

// The delete picture fills its box to every edge: centred at (100, 50) its pixels span
// x 100 − 6 … 100 + 6 and y 50 − 8 … 50 + 7.
TEST(TreeImage, DeletePictureSpansItsBox)
{
    Screen_Scope screen;
    int w = 0, h = 0;
    const char* const* rows = Tree_Image_Shape_Rows(TREE_IMAGE_DELETE_ROW, &w, &h);
    const int red = Nearest_Color_Index(255, 0, 0);
    const Tree_Image_Record image{w, h, 5, {red, red, red, red, red}, rows};
    Draw_TreeViewImage(&image, 100, 50, red);
    int lx = 1000, ly = 1000, hx = -1, hy = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (Screen_At(x, y) != 0xFFFFFFu) {
                lx = std::min(lx, x);
                hx = std::max(hx, x);
                ly = std::min(ly, y);
                hy = std::max(hy, y);
            }
    EXPECT_EQ(lx, 94);
    EXPECT_EQ(hx, 106);
    EXPECT_EQ(ly, 42);
    EXPECT_EQ(hy, 57);
}
