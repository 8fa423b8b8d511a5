// The painter module is loaded by its full path in the build's folder. A library of its name where
// the loader searches by name (a copy of the maths library as "libpaint.so" in the folder
// LD_LIBRARY_PATH names, for a child run of this test) is never taken: the painter loads and
// paints, and the stray library is not mapped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "render/paint_module.h"
#include "support/stray_library.h"

TEST(Paint_Loader, AStrayLibraryOfTheModulesNameIsNeverTaken)
{
    if (const char* stray = std::getenv("TYPV_PAINT_CHILD")) {
        std::string error;
        const Paint_Functions* painter = Paint_Module(&error);
        ASSERT_NE(painter, nullptr) << error;
        // A line 3 px wide from (2, 8) to (29, 8) covers its middle and leaves the corners.
        std::vector<unsigned char> pixels(32 * 16, 0);
        const Coverage_Mask mask{pixels.data(), 32, 16, 32, 0, 0};
        painter->mask_thick_line(mask, 2, 8, 29, 8, 3);
        EXPECT_GE(pixels[8 * 32 + 16], 128);
        EXPECT_LT(pixels[0], 128);
        EXPECT_LT(pixels[15 * 32 + 31], 128);
        EXPECT_FALSE(Library_Mapped(std::string(stray) + "/libpaint.so"));
        EXPECT_TRUE(Library_Mapped("libpaint.so"));
        return;
    }
    const std::filesystem::path dir = Stray_Library_Folder("stray_painter", "libpaint.so");
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(Run_Test_Child("Paint_Loader.AStrayLibraryOfTheModulesNameIsNeverTaken", "TYPV_PAINT_CHILD=" + dir.string(), dir), 0)
        << "the child run failed (its output is above)";
}
