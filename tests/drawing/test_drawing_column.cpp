// Tests of the column in the elevation: web stiffeners that follow the beam's inclination, the
// far-end weld label of a full-depth stiffener, the dimension of an intermediate stiffener, and
// the weld label of the web plate. Places are read from the plot file at 1:10 (mm of the joint; the file
// mirrors y, so a line lower on the paper has the smaller y).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/drawing_extents.h"
#include "drawing_fixtures.h"
#include "plot_lines.h"
#include "plot_png.h"

namespace {

constexpr double DEG = 3.14159265358979323846 / 180.0;

// The joint's one side drawn as side 1, left of the column.
void Move_To_Left_Side(Joint_Geometry_Record* g)
{
    g->side[1] = g->side[0];
    g->sides = JOINT_SIDE_LEFT;
}

// The typed joint of the fixtures (IPE 300 with its end plate on HEB 200, flanges 15, clear web
// 170) with the column stiffened at both beam flanges: plates 12 thick across the clear web,
// welds a 5 to the flanges and a 4 to the web, levels 5.35 and 5.35 + 289.3 below the beam's
// upper edge; on side k (the other side absent).
Joint_Geometry_Record& Set_Stiffened_Column(Drawing_Joint* d, int k)
{
    Set_Column_Joint(d);
    Joint_Geometry_Record& g = d->j.geometry;
    if (k == 1) Move_To_Left_Side(&g);
    Joint_Column_Record& col = g.column;
    col.stiffeners = 1;
    col.stiffener_plate.T = 12;
    col.stiffener_plate.L = 0;
    col.stiffener_weld_flange = 5;
    col.stiffener_weld_web = 4;
    col.top_stiffener_position = 5.35;
    col.stiffener_spacing = 289.3;
    return g;
}

// The y of the plot lines from (x1, *) to (x2, *) whose far end lies dy above their near end.
std::vector<double> Sloped_Lines_From(const std::vector<Plot_Line>& lines, double x1, double x2, double dy)
{
    std::vector<double> ys;
    for (const Plot_Line& s : lines) {
        if (std::fabs(s.x1 - x1) < 1e-3 && std::fabs(s.x2 - x2) < 1e-3 && std::fabs(s.y2 - s.y1 - dy) < 1e-3)
            ys.push_back(s.y1);
        if (std::fabs(s.x2 - x1) < 1e-3 && std::fabs(s.x1 - x2) < 1e-3 && std::fabs(s.y1 - s.y2 - dy) < 1e-3)
            ys.push_back(s.y2);
    }
    return ys;
}

// The column's web plate 10 x 150 x 250 (welds a 4) on side k under the IPE 300 inclined by
// 10 deg: in variant 1 of the stiffened frame corner (corner 1) or in the typed joint (0).
Joint_Geometry_Record& Set_Inclined_Web_Plate(Drawing_Joint* d, int corner, int k)
{
    if (corner) Set_Stiffened_Corner(d, 0);
    else Set_Stiffened_Column(d, 0);
    Joint_Geometry_Record& g = d->j.geometry;
    g.side[0].beam_inclined = 1;
    g.side[0].beam_angle = 10;
    if (k == 1) Move_To_Left_Side(&g);
    Joint_Column_Record& col = g.column;
    col.web_plate_count = 1;
    col.web_plate.T = 10;
    col.web_plate.B = 150;
    col.web_plate.L = 250;
    col.web_plate_weld = 4;
    return g;
}

// A long edge of that plate: 150 across, centred on x_c.
bool Is_Plate_Long_Edge(const Plot_Line& s, double x_c)
{
    return std::fabs(std::fabs(s.x2 - s.x1) - 150) < 1e-6 && std::fabs(s.x1 + s.x2 - 2 * x_c) < 1e-6;
}

}  // namespace

// The beam inclined by 10 deg with the stiffeners switched to follow it, full depth: the second
// stiffener runs in line with the beam's flange through the column. From the near flange's inner
// face x_n = x_f - 15 d across the clear web to x_s = x_f - 185 d it falls by
// 170 tan 10 = 29.975587 (the beam rises away from the column on either side, so side 1's is the
// mirror image of side 0's); it stands 12 / cos 10 = 12.185119 high, plumb. The fillet welds have
// legs w = 5 sqrt 2 = 7.071068: at the near flange one up the flange face and one down it, each
// with its other leg along the sloping face, w cos 10 = 6.963642 across and w sin 10 = 1.227878
// down; at the far flange the same toward the near flange.
TEST(ColumnStiffeners, InclinedStiffenerFollowsTheBeam)
{
    const double dy = 170 * std::tan(10 * DEG), h = 12 / std::cos(10 * DEG), w = 5 * std::sqrt(2.0);
    const double wc = w * std::cos(10 * DEG), ws = w * std::sin(10 * DEG);
    EXPECT_NEAR(dy, 29.975587, 1e-6);
    EXPECT_NEAR(h, 12.185119, 1e-6);
    EXPECT_NEAR(wc, 6.963642, 1e-6);
    EXPECT_NEAR(ws, 1.227878, 1e-6);
    for (int k : {0, 1})
        for (int inclined : {0, 1}) {
            Drawing_Joint d;
            Joint_Geometry_Record& g = Set_Stiffened_Column(&d, k);
            Joint_Side_Record& s = g.side[k];
            s.beam_inclined = 1;
            s.beam_angle = 10;
            g.column.stiffener_full_height = 1;
            g.column.stiffeners_inclined = inclined;
            Joint_Drawing_Extents e;
            ASSERT_TRUE(Calc_Joint_Drawing_Extents(&g, k, &e));
            const double dd = k == 0 ? 1.0 : -1.0, x_f = e.side[k].x_face;
            const double x_n = x_f - 15 * dd, x_s = x_f - 185 * dd;
            const std::string path = Use_Plot_File("STF00001.SPF");
            Draw(&d, k, 10, 0, 1);
            const std::vector<Plot_Line> lines = Plot_Lines(Read_File(path));
            std::vector<double> ys = Sloped_Lines_From(lines, x_n, x_s, -dy);
            if (!inclined) {
                EXPECT_TRUE(ys.empty()) << k;
                continue;
            }
            ASSERT_EQ(ys.size(), 2u) << k;
            const double up = std::max(ys[0], ys[1]), lo = std::min(ys[0], ys[1]);
            EXPECT_NEAR(up - lo, h, 1e-4) << k;
            EXPECT_TRUE(Has_Plot_Line(lines, x_n, up, x_n, up + w)) << k;
            EXPECT_TRUE(Has_Plot_Line(lines, x_n, up, x_n - dd * wc, up - ws)) << k;
            EXPECT_TRUE(Has_Plot_Line(lines, x_n, lo, x_n, lo - w)) << k;
            EXPECT_TRUE(Has_Plot_Line(lines, x_n, lo, x_n - dd * wc, lo - ws)) << k;
            const double up_s = up - dy, lo_s = lo - dy;
            EXPECT_TRUE(Has_Plot_Line(lines, x_s, up_s, x_s, up_s + w)) << k;
            EXPECT_TRUE(Has_Plot_Line(lines, x_s, up_s, x_s + dd * wc, up_s + ws)) << k;
            EXPECT_TRUE(Has_Plot_Line(lines, x_s, lo_s, x_s, lo_s - w)) << k;
            EXPECT_TRUE(Has_Plot_Line(lines, x_s, lo_s, x_s + dd * wc, lo_s + ws)) << k;
        }
}

// The first stiffener full depth under an end plate standing only 4 above the beam: the upper
// welds' leg w = 5 sqrt 2 = 7.071068 would stick out of the column (w > 4.001), so the upper-face
// weld turns down with leg a_f = 5, and at the far end again (5 > 4.001). The far end's label
// still stands half the leg w from the far end, x_s + w / 2 = x_f - 185 + 3.535534, on the
// stiffener's upper face (not half the leg in force, 2.5).
TEST(ColumnStiffeners, FarEndLabelHalfTheLegW)
{
    Drawing_Joint d;
    Joint_Geometry_Record& g = Set_Stiffened_Column(&d, 0);
    g.side[0].end_plate_overhang_top = 4;
    g.column.stiffener_full_height = 1;
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&g, 0, &e));
    const double x_f = e.side[0].x_face, x_s = x_f - 185;
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "STF00002.SPF"));
    // The first stiffener's upper face: the highest horizontal edge across the clear web.
    const double up = Plot_Y_Of_Horizontal(lines, x_f - 15, x_s);
    ASSERT_GT(up, -1e8);
    auto starts_at = [&](double x, double y) {
        for (const Plot_Line& s : lines)
            if ((std::fabs(s.x1 - x) < 1e-3 && std::fabs(s.y1 - y) < 1e-3) ||
                (std::fabs(s.x2 - x) < 1e-3 && std::fabs(s.y2 - y) < 1e-3))
                if (s.Length() > 1) return true;
        return false;
    };
    EXPECT_TRUE(starts_at(x_s + 5 * std::sqrt(2.0) / 2, up));
    EXPECT_FALSE(starts_at(x_s + 2.5, up));
}

// The intermediate stiffener of the side (8 thick, 100 below the first level) gets the dimension
// of its distance from the first, 100, along x = x_f - 0.6 h_c = x_f - 120: a plumb line 100
// long plus the 0.1 cm text height (10 mm at 1:10) beyond either end, 120. It is drawn on the
// plot layer of the members (0), as the stiffener it places, not on the dimensions' layer 2.
TEST(ColumnStiffeners, IntermediateDimensionOnTheMembersLayer)
{
    Drawing_Joint d;
    Joint_Geometry_Record& g = Set_Stiffened_Column(&d, 0);
    Joint_Side_Record& s = g.side[0];
    s.intermediate_stiffener_count = 1;
    s.intermediate_stiffener_position = 100;
    s.intermediate_stiffener_length = 0;
    s.intermediate_stiffener_thickness = 8;
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&g, 0, &e));
    const double x = e.side[0].x_face - 120;
    int found = 0;
    for (const Plot_Line& l : Plot_Lines(Plot_Of(&d, "STF00003.SPF")))
        if (l.Vertical() && std::fabs(l.x1 - x) < 1e-3 && std::fabs(l.Length() - 120) < 1e-3) {
            ++found;
            EXPECT_EQ(l.layer, 0);
        }
    EXPECT_EQ(found, 1);
}

TEST(ColumnStiffeners, InclinedStiffenersRenderToPng)
{
    Drawing_Joint d;
    Joint_Geometry_Record& g = Set_Stiffened_Column(&d, 0);
    g.side[0].beam_inclined = 1;
    g.side[0].beam_angle = 10;
    g.column.stiffener_full_height = 1;
    g.column.stiffeners_inclined = 1;
    EXPECT_GT(Render_Plot_Of(&d, "STF00004.SPF", "inclined_stiffeners.png"), 20);
}

// The column's web plate of the stiffened frame corner (variant 1; 10 x 150 x 250, welds a 4)
// under the beam inclined by 10 deg: a parallelogram centred across the clear web at
// x_c = x_f - 100 d, its lower edge falling away from the column face by tan 10 per mm. The weld
// label stands at x_c + 0.3 * 150 = x_c + 45 on that edge: for side 0 (x_c + 45 toward the face)
// 45 tan 10 = 7.934714 above the edge's middle, for side 1 (away from the face) as far below it.
TEST(ColumnWebPlate, WeldLabelOnTheParallelogramsLowerEdge)
{
    const double rise = 45 * std::tan(10 * DEG), slope = 150 * std::tan(10 * DEG);
    EXPECT_NEAR(rise, 7.934714, 1e-6);
    for (int k : {0, 1}) {
        Drawing_Joint d;
        Joint_Geometry_Record& g = Set_Inclined_Web_Plate(&d, 1, k);
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&g, k, &e));
        const double dd = k == 0 ? 1.0 : -1.0, x_c = e.side[k].x_face - 100 * dd;
        const std::string path = Use_Plot_File("STF00005.SPF");
        Draw(&d, k, 10, 0, 1);
        const std::vector<Plot_Line> lines = Plot_Lines(Read_File(path));
        // The plate's lower edge: the lower of its two sloped long edges, from x_c + 75 (the
        // plot y there) to x_c - 75, 150 tan 10 higher toward the face.
        double y_a = 1e9;
        for (const Plot_Line& s : lines)
            if (Is_Plate_Long_Edge(s, x_c) && std::fabs(std::fabs(s.y2 - s.y1) - slope) < 1e-3)
                y_a = std::min(y_a, s.x1 > s.x2 ? s.y1 : s.y2);
        ASSERT_LT(y_a, 1e8) << k;
        const double y_mid = y_a - dd * slope / 2, y_label = y_mid + dd * rise;
        bool at_label = false, at_middle = false;
        for (const Plot_Line& s : lines) {
            if (s.Length() < 1) continue;
            for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
                at_label = at_label || (std::fabs(x - (x_c + 45)) < 1e-3 && std::fabs(y - y_label) < 1e-3);
                at_middle = at_middle || (std::fabs(x - (x_c + 45)) < 1e-3 && std::fabs(y - y_mid) < 1e-3);
            }
        }
        EXPECT_TRUE(at_label) << k;
        EXPECT_FALSE(at_middle) << k;
    }
}

// The column's web plate (10 x 150 x 250, welds a 4) under an IPE 300 inclined by 10 deg, on
// either side: a rectangle in the typed beam-to-column joint, a parallelogram in variant 1 of the
// frame corner (its edges falling away from the column face by tan 10 per mm). Its length is
// dimensioned along x_d = x_c - 0.3 * 150 = x_c - 45 (x_c = x_f - 100 d), from the upper edge
// there to the lower edge there: 250 in every case, the line 250 + 2 * 10 long (0.1 cm of text
// height beyond either end at 1:10), its upper end 10 above the upper edge at x_d. On the
// parallelogram that edge lies 45 tan 10 = 7.934714 below its middle for side 0 (x_d away from
// the face) and as much above it for side 1. Starting 7.93 lower but ending at the lower edge's
// middle measured 250 - 7.93 = 242.07.
TEST(ColumnWebPlate, LengthDimensionMeasuresThePlate)
{
    EXPECT_NEAR(45 * std::tan(10 * DEG), 7.934714, 1e-6);
    for (int corner : {0, 1})
        for (int k : {0, 1}) {
            Drawing_Joint d;
            Joint_Geometry_Record& g = Set_Inclined_Web_Plate(&d, corner, k);
            Joint_Drawing_Extents e;
            ASSERT_TRUE(Calc_Joint_Drawing_Extents(&g, k, &e));
            const double dd = k == 0 ? 1.0 : -1.0, x_c = e.side[k].x_face - 100 * dd, x_d = x_c - 45;
            const std::string path = Use_Plot_File("STF00006.SPF");
            const Drawn drawn = Draw(&d, k, 10, 0, 1);
            EXPECT_EQ(Count(drawn.list, Quoted("250")), 1) << corner << k;
            EXPECT_EQ(Count(drawn.list, Quoted("242")), 0) << corner << k;
            const std::vector<Plot_Line> lines = Plot_Lines(Read_File(path));
            // The plate's upper edge: the higher (plot y mirrored) of its two long edges, 150
            // across and centred on x_c; its plot y at x_d.
            double y_up = -1e9, y_mid = -1e9;
            for (const Plot_Line& s : lines)
                if (Is_Plate_Long_Edge(s, x_c) && s.layer == 0) {
                    y_up = std::max(y_up, s.y1 + (s.y2 - s.y1) * (x_d - s.x1) / (s.x2 - s.x1));
                    y_mid = std::max(y_mid, (s.y1 + s.y2) / 2);
                }
            ASSERT_GT(y_up, -1e8) << corner << k;
            EXPECT_NEAR(y_mid - y_up, corner ? dd * 7.934714 : 0.0, 1e-5) << corner << k;
            EXPECT_TRUE(Has_Plot_Line(lines, x_d, y_up + 10, x_d, y_up - 260)) << corner << k;
            const std::string name = "web_plate_length_" + std::to_string(corner) + std::to_string(k);
            Write_File(Scratch_Path(name + ".lst"), drawn.list);
            EXPECT_GT(Render_Plot_File_PNG(path, Scratch_Path(name + ".png"), 2.0), 20);
        }
}
