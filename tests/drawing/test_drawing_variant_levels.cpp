// Tests of the variant joints drawn with both sides: where side 1 places the column's stiffeners
// when the beams' seats on the column lie at different levels. Places are read from the plot
// file at 1:10 (mm of the joint; the file mirrors y, so differences change sign).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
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

// The beam running over the column of the frame corner on both sides, level with each other,
// their end plates l_0 and l_1 long.
Joint_Geometry_Record& Set_Both_Over_Column(Drawing_Joint* d, double l_0, double l_1)
{
    Set_Beam_Over_Column(d, JOINT_FRAME_CORNER);
    Joint_Geometry_Record& g = d->j.geometry;
    g.side[1] = g.side[0];
    g.sides = JOINT_SIDES_BOTH;
    g.side_offset = 0;
    g.side[0].end_plate.L = l_0;
    g.side[1].end_plate.L = l_1;
    return g;
}

}  // namespace

// Side 0 draws the column, its further stiffener 5.35 + 150 = 155.35 below its upper edge y_0
// and the one at its second level 5.35 + 289.3 = 294.65 below it; side 1 draws its
// intermediate stiffener 100 below its own first level. Side 1's reference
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
        // Besides the further level, the stiffener at the second level y_1 + 289.3 (the lower
        // flange) is drawn straight across the web, 289.3 - 150 = 139.3 below the further one.
        ASSERT_EQ(further.size(), 2u) << k.config;
        ASSERT_EQ(middle.size(), 1u) << k.config;
        EXPECT_NEAR(further[1] - further[0], 139.3, 2e-5) << k.config;
        EXPECT_NEAR(middle[0] - further[1], k.above, 2e-5) << k.config;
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

// The beam running over the column (frame corner, variant 2) on both sides, each stub h_c = 200
// long plus its end plate 15: 215 beyond the column on either side. A plate under the beam of
// 250 with its overhang 25 reaches 250 - 25 - 200 = 25 beyond the far face, inside the other
// side's stub; one of 490 reaches 265, 50 further than that stub: the figure grows by 50 on
// that side. Side 0's plate grows it to the left (both faces move 50 right), side 1's to the
// right. Either way the long plate ends exactly where the grown room ends: side 0's at
// x_c0 + 25 - 490 = x_c1 - 265, where side 1's section view and its free space end; side 1's at
// x_c1 - 25 + 490 = x_c0 + 265, where side 0's free space and section view begin.
TEST(VariantLevels, BothSidesRoomBeyondTheFarFace)
{
    const struct {
        double l_0, l_1, left, right;
    } cases[] = {{250, 250, 0, 0}, {490, 250, 50, 0}, {250, 490, 0, 50}};
    Joint_Drawing_Extents base{};
    for (const auto& k : cases) {
        Drawing_Joint d;
        Joint_Geometry_Record& g = Set_Both_Over_Column(&d, k.l_0, k.l_1);
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&g, 2, &e));
        if (k.left == 0 && k.right == 0) base = e;
        const Drawing_Side_Extent &s0 = e.side[0], &s1 = e.side[1];
        EXPECT_DOUBLE_EQ(s1.width_1, 215);
        EXPECT_DOUBLE_EQ(e.W, base.W + k.left + k.right) << k.l_0 << " " << k.l_1;
        EXPECT_DOUBLE_EQ(s1.x_face, base.side[1].x_face + k.left);
        EXPECT_DOUBLE_EQ(s0.x_face, s1.x_face + 200);
        // The room grown lies between the other side's stub and its section view.
        if (k.left > 0) {
            EXPECT_DOUBLE_EQ(s0.x_face + 25 - k.l_0, s1.x_face - s1.width_1 - k.left);
            EXPECT_DOUBLE_EQ(s0.x_face + 25 - k.l_0, s1.s_free + s1.B);
        }
        if (k.right > 0) {
            EXPECT_DOUBLE_EQ(s1.x_face - 25 + k.l_1, s0.x_face + s0.width_1 + k.right);
            EXPECT_DOUBLE_EQ(s1.x_face - 25 + k.l_1, e.W - s0.s_free - s0.B);
        }
        // In the plot file: the plate's lower face from Q1 to Q3 (lying 15 under the beam).
        const std::string path = Use_Plot_File("LEV00003.SPF");
        Draw(&d, 2, 10, 0, 1);
        const std::vector<Plot_Line> lines = Plot_Lines(Read_File(path));
        bool plate_0 = false, plate_1 = false;
        for (const Plot_Line& s : lines) {
            if (!s.Horizontal()) continue;
            const double lo = std::min(s.x1, s.x2), hi = std::max(s.x1, s.x2);
            plate_0 = plate_0 || (std::fabs(hi - (s0.x_face + 25)) < 1e-6 && std::fabs(lo - (s0.x_face + 25 - k.l_0)) < 1e-6);
            plate_1 = plate_1 || (std::fabs(lo - (s1.x_face - 25)) < 1e-6 && std::fabs(hi - (s1.x_face - 25 + k.l_1)) < 1e-6);
        }
        EXPECT_TRUE(plate_0) << k.l_0 << " " << k.l_1;
        EXPECT_TRUE(plate_1) << k.l_0 << " " << k.l_1;
    }
}

TEST(VariantLevels, BothSidesOverTheColumnRenderToPng)
{
    Drawing_Joint d;
    Set_Both_Over_Column(&d, 490, 250);
    Use_Plot_File("LEV00004.SPF");
    Draw(&d, 2, 10, 0, 1);
    EXPECT_GT(Render_Plot_File_PNG(Scratch_Path("LEV00004.SPF"), Scratch_Path("over_both.png"), 2.0), 20);
}

namespace {

// The haunch of 300 at 20 deg with its flange 10 thick under the horizontal beam.
void Set_Haunch_Fields(Joint_Side_Record* s)
{
    s->haunch_present = 1;
    Set_Haunch_300_Plates(s);
}

// The lowest plot y of a horizontal line from x on beyond x_end (the stub's long edges; the
// column's lower end stops at the near face).
double Lowest_Horizontal_From(const std::vector<Plot_Line>& lines, double x, double x_end)
{
    double y = 1e9;
    for (const Plot_Line& s : lines)
        if (s.Horizontal() && std::fabs(std::min(s.x1, s.x2) - x) < 1e-6 && std::max(s.x1, s.x2) > x_end + 1)
            y = std::min(y, s.y1);
    return y;
}

}  // namespace

// The welded IPE 300 running over the column head (variant 2, flange welds a 7) with a haunch
// of L_v = 300 at a_v = 20 deg, flange 10, hanging from the near face x_c. The weld at the near
// flange's inner face (x_c - 15) moves onto the haunch flange: into the corner where the
// flange's inner face meets the beam's lower edge, 10 / sin 20 = 29.238044 short of the tip,
// x_c + 270.761956, between the edge toward the column (first leg pi) and the flange 20 deg
// down from it, leg 7 / cos 10 = 7.107986. The column head is symmetric under the beam: the
// data check gives the horizontal beam its haunch on both faces, the second one hanging
// mirrored at the far face x_c - 200, its sloping edge from the tip 300 beyond
// that face, x_c - 500, on the beam's lower edge, down to 300 tan 20 = 109.191 below that edge
// at the face; the drawing makes room for it (x_c = 200 + 300) and the beam runs on over it.
// The far weld moves from the far corner (legs 7 sqrt 2 = 9.899495 along the beam and down the
// face) to that tip: leg 7 / cos 10 = 7.107986 along the beam's lower edge toward the column
// (first leg 0) and down the haunch flange (opening -20 deg).
TEST(VariantLevels, HaunchedColumnHeadWeldOnTheHaunchFlange)
{
    for (int haunch : {0, 1}) {
        Drawing_Joint d;
        Set_Welded_Joint(&d);
        Joint_Geometry_Record& g = d.j.geometry;
        g.config = JOINT_COLUMN_HEAD;
        g.variant = 2;
        if (haunch) {
            Set_Haunch_Fields(&d.side());
            Check_Joint_Data(&g, 0, nullptr, 0, 0);
            ASSERT_EQ(d.side().haunch_both_faces, 1);
        }
        const double L = 7 / std::cos(10 * DEG), m = 10 / std::sin(20 * DEG);
        EXPECT_NEAR(L, 7.107986, 1e-6);
        EXPECT_NEAR(m, 29.238044, 1e-6);
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&g, 0, &e));
        const double x_c = e.side[0].x_face;
        EXPECT_DOUBLE_EQ(x_c, 200 + 300 * haunch);
        const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "LEV00005.SPF"));
        // The beam's lower edge: the lowest long edge of the stub from its near end at the far
        // face, or at the far haunch's tip.
        const double x_far = x_c - 200, x_tip = x_far - 300 * haunch;
        const double Y_l = Lowest_Horizontal_From(lines, x_tip, x_c);
        ASSERT_LT(Y_l, 1e8);
        const double c20 = std::cos(20 * DEG), s20 = std::sin(20 * DEG);
        const double x1 = x_c + 300 - m;
        EXPECT_EQ(Has_Plot_Line(lines, x1, Y_l, x1 - L, Y_l), haunch == 1);
        EXPECT_EQ(Has_Plot_Line(lines, x1, Y_l, x1 - L * c20, Y_l - L * s20), haunch == 1);
        // The plain weld at the inner face of the near flange: down it and inward (leg a sqrt 2).
        const double w = 7 * std::sqrt(2.0);
        EXPECT_EQ(Has_Plot_Line(lines, x_c - 15, Y_l, x_c - 15 - w, Y_l), haunch == 0);
        EXPECT_EQ(Has_Plot_Line(lines, x_far, Y_l, x_far, Y_l - w), haunch == 0);
        EXPECT_EQ(Has_Plot_Line(lines, x_far, Y_l, x_far - w, Y_l), haunch == 0);
        EXPECT_NEAR(300 * std::tan(20 * DEG), 109.191, 1e-3);
        EXPECT_EQ(Has_Plot_Line(lines, x_tip, Y_l, x_far, Y_l - 300 * std::tan(20 * DEG)), haunch == 1);
        EXPECT_EQ(Has_Plot_Line(lines, x_tip, Y_l, x_tip + L, Y_l), haunch == 1);
        EXPECT_EQ(Has_Plot_Line(lines, x_tip, Y_l, x_tip + L * c20, Y_l - L * s20), haunch == 1);
    }
}

// The plate under the haunched beam running over the column (IPE 300, plate 15 thick, its near
// end 25 beyond the near face, flange welds a 7): the near end's weld Q0 = (x_c + 25, y_l) has
// its leg down the plate's end face (first leg 3 pi / 2) and its other leg on the haunch flange,
// turned from the beam's 0 to the haunch's 20 deg: opening 110 deg, leg 7 / cos 55 = 12.204128.
TEST(VariantLevels, PlateUnderTheBeamWeldTurnsWithTheHaunch)
{
    for (int haunch : {0, 1}) {
        Drawing_Joint d;
        Set_Beam_Over_Column(&d, JOINT_FRAME_CORNER);
        if (haunch) Set_Haunch_Fields(&d.side());
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
        const double x_c = e.side[0].x_face;
        const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "LEV00006.SPF"));
        // The plate's beam-side face from Q0 back to Q2 = Q0 - 250.
        double Y_l = -1e9;
        for (const Plot_Line& s : lines)
            if (s.Horizontal() && std::fabs(std::max(s.x1, s.x2) - (x_c + 25)) < 1e-6 &&
                std::fabs(std::min(s.x1, s.x2) - (x_c - 225)) < 1e-6)
                Y_l = std::max(Y_l, s.y1);
        ASSERT_GT(Y_l, -1e8);
        const double phi = (90 + (haunch ? 20 : 0)) * DEG, L = 7 / std::cos(phi / 2);
        if (haunch) {
            EXPECT_NEAR(L, 12.204128, 1e-6);
        }
        const double x = x_c + 25, th = 1.5 * 3.14159265358979323846 + phi;
        EXPECT_TRUE(Has_Plot_Line(lines, x, Y_l, x, Y_l - L)) << haunch;
        EXPECT_TRUE(Has_Plot_Line(lines, x, Y_l, x + L * std::cos(th), Y_l + L * std::sin(th))) << haunch;
    }
}

TEST(VariantLevels, HaunchedColumnHeadRenderToPng)
{
    Drawing_Joint d;
    Set_Welded_Joint(&d);
    d.j.geometry.config = JOINT_COLUMN_HEAD;
    d.j.geometry.variant = 2;
    Set_Haunch_Fields(&d.side());
    Check_Joint_Data(&d.j.geometry, 0, nullptr, 0, 0);
    EXPECT_GT(Render_Plot_Of(&d, "LEV00007.SPF", "head_haunch.png"), 20);
}

// The column chain of the variants dimensions the near flange's inner face to the column's
// system line: HEB 200 (centroid 100 behind either face) from 200 - 15 to 100, "85", in place
// of the stiffener length 170 of the typed joint. The splice inside the welded beam (frame
// corner, variant 1) has its distance from the connection, 400, dimensioned along the joint
// line (the pinned streams hold the chains of the beam running over the column and of the
// mitred corner, whose plates do not stand on the joint line).
TEST(VariantLevels, ChainsOfTheVariants)
{
    const struct {
        void (*set)(Drawing_Joint*);
        int config;     // -1: as set
        const char* text;
        int count;
    } cases[] = {
        {[](Drawing_Joint* d) { Set_Stiffened_Corner(d, 0); }, -1, "85", 1},
        {[](Drawing_Joint* d) { Set_Stiffened_Corner(d, 0); }, JOINT_BEAM_TO_COLUMN, "85", 0},
        {Set_Welded_With_Splice, -1, "400", 1},
    };
    for (const auto& k : cases) {
        Drawing_Joint d;
        k.set(&d);
        if (k.config >= 0) d.j.geometry.config = k.config;
        EXPECT_EQ(Count(Draw(&d, 0, 10, 0).list, Quoted(k.text)), k.count) << k.text << " " << k.config;
    }
}

namespace {

struct Plot_Text {
    double x, y;
    std::string text;
};

// The text records of a plot file: anchor (mm, y mirrored) and the text between its quotes.
std::vector<Plot_Text> Plot_Texts(const std::string& bytes)
{
    std::vector<Plot_Text> out;
    std::istringstream in(bytes);
    for (std::string line, text; std::getline(in, line);) {
        Plot_Text t{};
        int a, b, c, d, e, f;
        if (std::sscanf(line.c_str(), "-text / %d %d %d %d %d %d %lf %lf", &a, &b, &c, &d, &e, &f, &t.x, &t.y) != 8)
            continue;
        if (!std::getline(in, text)) break;
        const size_t open = text.find('\xAE'), close = text.find('\xAF');
        if (open == std::string::npos || close == std::string::npos || close < open) continue;
        t.text = text.substr(open + 1, close - open - 1);
        out.push_back(t);
    }
    return out;
}

}  // namespace

// The column head's ribs under the plate of the beam running over it (rib 80 along the plate,
// 100 down the column, near face x_c = 280): the width from the face itself, 280 + 80 -> 280,
// its text in the middle at x = 320 (not from the end plate's far face 15 further); the length
// from the plate's lower face (15 under the beam) 100 down, its text halfway, 50 below it.
TEST(VariantLevels, RibChainUnderThePlate)
{
    Drawing_Joint d;
    Set_Column_Head_Ribs(&d);
    const std::string bytes = Plot_Of(&d, "LEV00008.SPF");
    const std::vector<Plot_Line> lines = Plot_Lines(bytes);
    const double y_l = Plot_Y_Of_Horizontal(lines, 280 + 25, 280 - 225);
    ASSERT_GT(y_l, -1e8);
    int width = 0, length = 0;
    for (const Plot_Text& t : Plot_Texts(bytes)) {
        if (t.text == "80" && std::fabs(t.x - 320) < 1e-6) ++width;
        if (t.text == "100" && std::fabs(t.y - (y_l - 15 - 50)) < 1e-6) ++length;
    }
    EXPECT_EQ(width, 1);
    EXPECT_EQ(length, 1);
}
