// Tests of the variant joints drawn with both sides: where side 1 places the column's stiffeners
// when the beams' seats on the column lie at different levels. Places are read from the plot
// file at 1:10 (mm of the joint; the file mirrors y, so differences change sign).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/drawing_extents.h"
#include "drawing_fixtures.h"
#include "plot_lines.h"
#include "plot_png.h"

namespace {

constexpr double DEG = 3.14159265358979323846 / 180.0;

// The stiffened column joint of side 0 (IPE 300 on HEB 200, end plate 15) copied to side 1 with
// an end plate 20 thick, the left beam's upper edge 20 lower, the beams inclined by 5 and 10 deg.
// The column's stiffeners 12 thick across the clear web 170, first level 5.35 below side 0's
// upper edge, a further level 150 below the first; side 1 has an intermediate stiffener 8 thick,
// 100 below the first level, across the whole clear web.
void Set_Two_Sided_Variant(Drawing_Joint* d, int config)
{
    Set_Stiffened_Corner(d, 0);
    Joint_Geometry_Record& g = d->j.geometry;
    g.side[1] = g.side[0];
    g.sides = JOINT_SIDES_BOTH;
    g.config = config;
    g.variant = 1;
    g.side_offset = 20;
    g.side[0].beam_inclined = 1;
    g.side[0].beam_angle = 5;
    Joint_Side_Record& s = g.side[1];
    s.end_plate.T = 20;
    s.beam_inclined = 1;
    s.beam_angle = 10;
    s.intermediate_stiffener_count = 1;
    s.intermediate_stiffener_position = 100;
    s.intermediate_stiffener_length = 0;
    s.intermediate_stiffener_thickness = 8;
    g.column.inner_stiffener_top = 150;
    g.column.inner_stiffener_bottom = 0;
}

// Middles of the straight stiffeners across the clear web from x1 to x2 (plot y), keyed by
// their thickness: the horizontal edges are paired by the distance t.
std::vector<double> Stiffener_Middles(const std::vector<Plot_Line>& lines, double x1, double x2, double t)
{
    std::vector<double> y;
    for (const Plot_Line& s : lines)
        if (s.Horizontal() && std::fabs(std::min(s.x1, s.x2) - x1) < 1e-6 && std::fabs(std::max(s.x1, s.x2) - x2) < 1e-6)
            y.push_back(s.y1);
    std::sort(y.begin(), y.end());
    y.erase(std::unique(y.begin(), y.end(), [](double a, double b) { return std::fabs(a - b) < 1e-6; }), y.end());
    std::vector<double> mids;
    for (size_t i = 0; i < y.size(); ++i)
        for (size_t j = i + 1; j < y.size(); ++j)
            if (std::fabs(y[j] - y[i] - t) < 1e-6) mids.push_back((y[i] + y[j]) / 2);
    return mids;
}

}  // namespace

// Side 0 draws the column and its further stiffener 5.35 + 150 = 155.35 below its upper edge
// y_0; side 1 draws its intermediate stiffener 100 below its own first level. Side 1's reference
// lies 20 lower (y_0 + 20); its first level is 5.35 less the offset of the beams' seats:
//   frame corner, variant 1: the offset between the beams, 20, so the intermediate stiffener
//     lies at y_0 + 20 + 5.35 - 20 + 100 = y_0 + 105.35, 50 above the further one;
//   column head, variant 1 (tilted end): 20 - 15 tan 5 + 20 tan 10 = 20 - 1.312330 + 3.526540
//     = 22.214210, so at y_0 + 103.135790, 52.214210 above (the file holds 5 decimals).
TEST(VariantLevels, SideOneKeepsTheStiffenersOnTheColumn)
{
    const struct {
        int config;
        double above;
    } cases[] = {{JOINT_FRAME_CORNER, 50.0}, {JOINT_COLUMN_HEAD, 155.35 - (5.35 + 20 - 22.214210 + 100)}};
    EXPECT_NEAR(15 * std::tan(5 * DEG), 1.312330, 1e-6);
    EXPECT_NEAR(20 * std::tan(10 * DEG), 3.526540, 1e-6);
    for (const auto& k : cases) {
        Drawing_Joint d;
        Set_Two_Sided_Variant(&d, k.config);
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 2, &e));
        const double x_f = e.side[0].x_face;
        const std::string path = Use_Plot_File("LEV00001.SPF");
        Draw(&d, 2, 10, 0, 1);
        const std::vector<Plot_Line> lines = Plot_Lines(Read_File(path));
        const std::vector<double> further = Stiffener_Middles(lines, x_f - 185, x_f - 15, 12);
        const std::vector<double> middle = Stiffener_Middles(lines, x_f - 185, x_f - 15, 8);
        ASSERT_EQ(further.size(), 1u) << k.config;
        ASSERT_EQ(middle.size(), 1u) << k.config;
        EXPECT_NEAR(middle[0] - further[0], k.above, 2e-5) << k.config;
    }
}

TEST(VariantLevels, ColumnHeadRenderToPng)
{
    Drawing_Joint d;
    Set_Two_Sided_Variant(&d, JOINT_COLUMN_HEAD);
    Use_Plot_File("LEV00002.SPF");
    Draw(&d, 2, 10, 0, 1);
    EXPECT_GT(Render_Plot_File_PNG(Scratch_Path("LEV00002.SPF"), Scratch_Path("head_both.png"), 2.0), 20);
}
