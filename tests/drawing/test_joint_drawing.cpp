// Tests of the printed joint drawing: scale and caption, the plot file, the faults mended, and
// the joints of every kind drawn from joint records.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "drawing_fixtures.h"
#include "plot_png.h"

TEST(JointDrawing, RenderColumnJointForLooking)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    const std::string plot = Use_Plot_File("LOOK0001.SPF");
    const Drawn r = Draw(&d, 0, 10, 2, 1);
    EXPECT_DOUBLE_EQ(r.k, 100.0);
    EXPECT_GT(Render_Plot_File_PNG(plot, Scratch_Path("column_joint.png"), 1.5), 100);
}
