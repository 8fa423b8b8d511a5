// The picture page: the pale green ground inside the frame, the picture of the private data
// directory stretched over (5, 40)-(width − 6, height − 6), else the ".RPC" file (which this
// system cannot draw, so only the ground shows), and the name in grey at (width − 71, height − 10).
#include "frame/position_text.h"
#include "gui/px.h"
#include "gui/rpc_picture.h"
#include "gui/zeb.h"
#include "render/canvas.h"
#include "support/files.h"

#include "support/screen_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A 110 × 145 screen: the ground (7, 42)-(102, 137), the picture (5, 40)-(104, 139), 100 × 100
// pixels for the 2 × 2 fixture (red, green over blue, yellow), so each of its pixels covers 50 × 50:
// columns 5 … 54 and 55 … 104, rows 40 … 89 and 90 … 139. The name's baseline starts at (39, 135).
struct Page_Scope {
    explicit Page_Scope(const char *private_dir)
    {
        Reset_Screen(110, 145);
        if (private_dir != nullptr)
            setenv("ZEB_PRIVATE_DATAPATH", private_dir, 1);
        else
            unsetenv("ZEB_PRIVATE_DATAPATH");
    }
    ~Page_Scope()
    {
        unsetenv("ZEB_PRIVATE_DATAPATH");
        Reset_Screen(1280, 1024);
    }
};

bool In_Name_Box(int x, int y) { return x >= 39 && y >= 135 - 14 && y <= 135 + 4; }

// Grey pixels of the name (its antialiased edges are mixed with the ground, its full pixels are
// the grey itself): some inside the box right of x 39 around the baseline 135, none elsewhere.
void Expect_Grey_Name_Only_At_Its_Place()
{
    const std::uint32_t grey = Rgb_Of(Nearest_Color_Index(170, 170, 170));
    int inside = 0, outside = 0;
    for (int y = 0; y < 145; ++y)
        for (int x = 0; x < 110; ++x)
            if (Screen_At(x, y) == grey)
                (In_Name_Box(x, y) ? inside : outside)++;
    EXPECT_GE(inside, 5);
    EXPECT_EQ(outside, 0);
}

} // namespace

// The picture lies in the private directory, not in the working folder nor in EXEC: drawn by its
// bare name it would be missed (the screen marks a missing picture with a magenta cross).
TEST(PicturePage, BitmapOfThePrivateDirectoryStretchedOverThePage)
{
    const std::string dir = std::string(TEST_DATA_DIR) + "/picture_page";
    Page_Scope page(dir.c_str());
    Show_Picture_Page("Bild", 3, 4);  // the file is "Bild.bmp": found in any letter case
    const struct {
        int x, y;
        std::uint32_t rgb;
    } pixels[] = {
        {5, 40, 0xFF0000},   {54, 89, 0xFF0000},  {55, 40, 0x00FF00},  {104, 89, 0x00FF00},
        {5, 90, 0x0000FF},   {54, 139, 0x0000FF}, {55, 90, 0xFFFF00},  {104, 139, 0xFFFF00},
        {4, 40, 0xFFFFFF},   {105, 40, 0xFFFFFF}, {5, 39, 0xFFFFFF},   {104, 140, 0xFFFFFF},
    };
    for (const auto &p : pixels)
        EXPECT_EQ(Screen_At(p.x, p.y), p.rgb) << p.x << " " << p.y;
    Expect_Grey_Name_Only_At_Its_Place();
}

// Without the picture in the private directory (or without that directory) the ".RPC" file is
// asked for, which draws nothing: the ground shows from (7, 42) to (102, 137).
TEST(PicturePage, WithoutBitmapOnlyGroundAndName)
{
    const std::string dir = std::string(TEST_DATA_DIR) + "/picture_page";
    for (const char *private_dir : {dir.c_str(), static_cast<const char *>(nullptr)}) {
        Page_Scope page(private_dir);
        Show_Picture_Page("Schnitt", 0, 0);
        const std::uint32_t ground = Rgb_Of(Nearest_Color_Index(235, 245, 225));
        EXPECT_EQ(Screen_At(7, 42), ground);
        EXPECT_EQ(Screen_At(102, 42), ground);
        EXPECT_EQ(Screen_At(7, 137), ground);
        EXPECT_EQ(Screen_At(102, 100), ground);
        EXPECT_EQ(Screen_At(6, 42), 0xFFFFFFu);
        EXPECT_EQ(Screen_At(7, 41), 0xFFFFFFu);
        EXPECT_EQ(Screen_At(103, 100), 0xFFFFFFu);
        EXPECT_EQ(Screen_At(50, 138), 0xFFFFFFu);
        Expect_Grey_Name_Only_At_Its_Place();
        int other = 0;  // outside the name nothing but ground and the white screen
        for (int y = 0; y < 145; ++y)
            for (int x = 0; x < 110; ++x)
                other += !In_Name_Box(x, y) && Screen_At(x, y) != ground && Screen_At(x, y) != 0xFFFFFFu ? 1 : 0;
        EXPECT_EQ(other, 0);
    }
}

// The ".RPC" stand-in: a missing file and one it cannot read give their codes and leave the
// screen as it is.
TEST(PicturePage, RpcFileIsNeverDrawn)
{
    Page_Scope page(nullptr);
    const std::string file = Scratch_Path("Schnitt.RPC");
    Write_File(file, "irgendwas\n");
    EXPECT_EQ(Draw_RPC_File(file.c_str(), 1, 2), RPC_FILE_NOT_DRAWN);
    EXPECT_EQ(Draw_RPC_File((file + "x").c_str(), 1, 2), RPC_FILE_MISSING);
    EXPECT_EQ(Draw_RPC_File(nullptr, 1, 2), RPC_FILE_MISSING);
    for (int y = 0; y < 145; y += 4)
        for (int x = 0; x < 110; x += 4)
            ASSERT_EQ(Screen_At(x, y), 0xFFFFFFu) << x << " " << y;
}
