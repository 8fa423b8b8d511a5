// Tests of the elevation's system lines over a haunched corner, the backing plate of flange
// cleats, the column's plates of the variant with the tilted end and the tension plate of the
// welded beam over the column. Places are read from the plot file at 1:10 (mm of the joint;
// the file mirrors y, so x, lengths and differences are compared). Each case also writes a
// PNG for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/drawing_extents.h"
#include "drawing_fixtures.h"
#include "plot_lines.h"
#include "plot_png.h"

namespace {

constexpr double DEG = 3.14159265358979323846 / 180.0;

// The vertical lines at x drawn with the given pen and line type (system lines: 6 and 1).
std::vector<Plot_Line> Verticals_At(const std::vector<Plot_Line>& lines, double x, int pen, int linetype)
{
    std::vector<Plot_Line> out;
    for (const Plot_Line& s : lines)
        if (s.Vertical() && std::fabs(s.x1 - x) < 1e-6 && s.pen == pen && s.linetype == linetype) out.push_back(s);
    return out;
}

// The plot y at x of the members' line (pen 2, solid) running from x1 to x2 (either way
// round), NAN when there is none.
double Y_On_Line_From(const std::vector<Plot_Line>& lines, double x1, double x2, double x)
{
    for (const Plot_Line& s : lines) {
        if (s.pen != 2 || s.linetype != 0) continue;
        const bool fwd = std::fabs(s.x1 - x1) < 1e-6 && std::fabs(s.x2 - x2) < 1e-6;
        const bool back = std::fabs(s.x1 - x2) < 1e-6 && std::fabs(s.x2 - x1) < 1e-6;
        if (fwd || back) return s.y1 + (s.y2 - s.y1) * (x - s.x1) / (s.x2 - s.x1);
    }
    return NAN;
}

// The beam over the column (variant 2 of the frame corner) with the haunch of 300 at 20 deg
// (flange 10) under it, end plate 15 under the beam, the beam inclined by alpha_b.
void Set_Haunch_Over_Column(Drawing_Joint* d, double alpha_b)
{
    Set_Beam_Over_Column(d, JOINT_FRAME_CORNER);
    Set_Haunch_300_Plates(&d->side());
    d->side().beam_angle = alpha_b;
    Check_Joint_Data(&d->j.geometry, 0, nullptr, 0, 0);
    ASSERT_TRUE(d->side().haunch_present);
}

}  // namespace

// Over the column with a haunch the column's system line (HEB 200: axis 100 behind the near face
// x_c) starts level with the haunch flange's middle at the face, at the member depth there
//   D = (h + t_p) / cos a_b - t_v / (2 cos a_v) + L_v (tan a_v - tan a_b):
//   a_b = 0:  315 - 5.320889 + 300 * 0.363970 = 418.870170;
//   a_b = 10: 315 / 0.984808 - 5.320889 + 300 (0.363970 - 0.176327) = 319.858101 - 5.320889
//             + 56.292958 = 370.830170,
// below the beam's upper edge at the face, and goes on up to where the line through that corner
// at (90 - 20) / 2 = 35 deg meets it: 100 tan 35 = 70.020754 higher. The column ends under the
// plate, whose lower face lies (h + t_p) / cos a_b below the beam's upper edge at the face and
// tan a_b lower per mm toward the column: at the axis 315 + 0 = 315 (a_b = 0) or
// 319.858101 + 100 * 0.176327 = 337.490794 (a_b = 10). So the line starts 418.870170 - 315 =
// 103.870170 or 370.830170 - 337.490794 = 33.339376 below the column's end at its axis.
TEST(DrawingHaunchNode, ColumnLineRunsOnToTheHaunchNode)
{
    const struct {
        double alpha_b, below_end;
    } cases[] = {{0, 103.870170}, {10, 33.339376}};
    EXPECT_NEAR(100 * std::tan(35 * DEG), 70.020754, 1e-6);
    for (const auto& k : cases) {
        Drawing_Joint d;
        Set_Haunch_Over_Column(&d, k.alpha_b);
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
        const double x_c = e.side[0].x_face, x_a = x_c - 100;
        const std::string png = k.alpha_b > 0 ? "haunch_node_10.png" : "haunch_node_0.png";
        ASSERT_GT(Render_Plot_Of(&d, "HNO00001.SPF", png.c_str()), 20);
        const std::vector<Plot_Line> lines = Plot_Lines(Read_File(Scratch_Path("HNO00001.SPF")));
        const std::vector<Plot_Line> axis = Verticals_At(lines, x_a, 6, 1);
        ASSERT_EQ(axis.size(), 2u) << k.alpha_b;
        // Both start at the haunch's corner level: the column's line runs down to the drawing's
        // lower edge, the node's line up (plot y grows upward).
        auto top = [](const Plot_Line& s) { return std::max(s.y1, s.y2); };
        const Plot_Line& node = top(axis[0]) > top(axis[1]) ? axis[0] : axis[1];
        const Plot_Line& column = top(axis[0]) > top(axis[1]) ? axis[1] : axis[0];
        EXPECT_NEAR(node.Length(), 70.020754, 1e-4) << k.alpha_b;
        const double y_0 = top(column);
        EXPECT_NEAR(std::min(node.y1, node.y2), y_0, 1e-4) << k.alpha_b;
        const double y_end = Y_On_Line_From(lines, x_c, x_c - 200, x_a);
        ASSERT_FALSE(std::isnan(y_end)) << k.alpha_b;
        EXPECT_NEAR(y_end - y_0, k.below_end, 1e-3) << k.alpha_b;
    }
}

namespace {

// The horizontal members' lines from x1 to x2 (either way round), their plot y sorted.
std::vector<double> Horizontals_From(const std::vector<Plot_Line>& lines, double x1, double x2)
{
    std::vector<double> y;
    for (const Plot_Line& s : lines)
        if (s.Horizontal() && s.pen == 2 && std::fabs(std::min(s.x1, s.x2) - std::min(x1, x2)) < 1e-6 &&
            std::fabs(std::max(s.x1, s.x2) - std::max(x1, x2)) < 1e-6)
            y.push_back(s.y1);
    std::sort(y.begin(), y.end());
    y.erase(std::unique(y.begin(), y.end(), [](double a, double b) { return std::fabs(a - b) < 1e-6; }), y.end());
    return y;
}

// The vertical members' lines at x of the given length.
std::vector<Plot_Line> Verticals_Of_Length(const std::vector<Plot_Line>& lines, double x, double length)
{
    std::vector<Plot_Line> out;
    for (const Plot_Line& s : lines)
        if (s.Vertical() && std::fabs(s.x1 - x) < 1e-6 && std::fabs(s.Length() - length) < 1e-6) out.push_back(s);
    return out;
}

}  // namespace

// Flange cleats L 120 x 10 with a backing plate 8 x 100 behind the column flange (HEB 200,
// t_f = 15): in the elevation each cleat's plate stands from x_f - 15 to x_f - 23, 100 long and
// centred on the bolt through leg b, 120 - 60 = 60 above the upper flange's upper face and 60
// below the lower one's: the two plates' middles lie 300 + 2 * 60 = 420 apart; the bolt's shank
// ends at the plate's back face x_f - 23.
TEST(DrawingCleatBacking, ElevationShowsTheBackingPlate)
{
    Drawing_Joint d;
    Set_Cleat_Joint(&d);
    d.side().packing_plate = 1;
    d.side().packing_plate_rec.T = 8;
    d.side().packing_plate_rec.L = 100;
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
    const double x_f = e.side[0].x_face;
    ASSERT_GT(Render_Plot_Of(&d, "CLB00001.SPF", "cleat_backing.png"), 20);
    const std::vector<Plot_Line> lines = Plot_Lines(Read_File(Scratch_Path("CLB00001.SPF")));
    const std::vector<Plot_Line> back = Verticals_Of_Length(lines, x_f - 23, 100);
    ASSERT_EQ(back.size(), 2u);
    const double m0 = (back[0].y1 + back[0].y2) / 2, m1 = (back[1].y1 + back[1].y2) / 2;
    EXPECT_NEAR(std::fabs(m0 - m1), 420, 1e-4);
    // Its two ends across the flange's back: 8 long at x_f - 15 .. x_f - 23.
    int ends = 0;
    for (const Plot_Line& s : lines)
        if (s.Horizontal() && std::fabs(std::max(s.x1, s.x2) - (x_f - 15)) < 1e-6 &&
            std::fabs(std::min(s.x1, s.x2) - (x_f - 23)) < 1e-6)
            ++ends;
    EXPECT_EQ(ends, 4);
}

// Variant 1 of the frame corner stiffened at the beam's flanges (plates 12 across the clear web
// 170, from x_f - 15 to x_f - 185), with a head plate 20 on the column's end, which stands level
// with the end plate's upper edge, u_o = 80 above the beam. The head plate's faces lie 0 and 20
// below the column's end; the tension stiffener (12) at the upper flange's middle, 80 + 5.35 =
// 85.35 below it: faces 79.35 and 91.35; the stiffener at the second level (the lower flange)
// 85.35 + 289.3 = 374.65 below it: faces 368.65 and 380.65. A statically effective head plate
// is the tension stiffener itself: the plate at the upper flange is left out, the head plate
// drawn once.
TEST(DrawingVariantPlates, HeadPlateAndStiffenersOfTheTiltedEnd)
{
    const struct {
        int effective;
        std::vector<double> below_top;  // faces across the clear web below the column's end
    } cases[] = {{0, {0, 20, 79.35, 91.35, 368.65, 380.65}}, {1, {0, 20, 368.65, 380.65}}};
    for (const auto& k : cases) {
        Drawing_Joint d;
        Set_Stiffened_Corner(&d, 0);
        d.j.geometry.head_plate_thickness = 20;
        d.j.geometry.head_plate_effective = k.effective;
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
        const double x_f = e.side[0].x_face;
        const char* png = k.effective ? "head_plate_effective.png" : "head_plate.png";
        ASSERT_GT(Render_Plot_Of(&d, "HPL00001.SPF", png), 20);
        const std::vector<Plot_Line> lines = Plot_Lines(Read_File(Scratch_Path("HPL00001.SPF")));
        const std::vector<double> y = Horizontals_From(lines, x_f - 15, x_f - 185);
        ASSERT_EQ(y.size(), k.below_top.size()) << k.effective;
        // Plot y grows upward: the highest face, the last, is the column's end.
        for (size_t i = 0; i < y.size(); ++i)
            EXPECT_NEAR(y.back() - y[y.size() - 1 - i], k.below_top[i], 1e-4) << k.effective << " " << i;
    }
}

// The haunch of 300 at 20 deg under the horizontal IPE 300 at the column face (end plate 15:
// the haunch starts at x_e = x_f + 15, its tip at x_e + 300 on the beam's lower edge). Its
// flange 10 thick is 10 / cos 20 = 10.641778 deep plumb; its inner face meets the beam's lower
// edge 10 / sin 20 = 29.238044 before the tip. A rolled beam's haunch flange ends there; a
// welded profile's goes on to the tip with the triangle whose third corner lies on the inner
// face over the tip, 10.641778 above the beam's lower edge.
TEST(DrawingHaunchTip, FlangeTriangleOnlyForAWeldedProfile)
{
    for (int rolled : {1, 0}) {
        Drawing_Joint d;
        Set_Haunch_300(&d);
        d.side().beam.Rolled = rolled;
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
        const double x_tip = e.side[0].x_face + 15 + 300, x_p = x_tip - 29.238044;
        ASSERT_GT(Render_Plot_Of(&d, "HTP00001.SPF", rolled ? "haunch_tip_rolled.png" : "haunch_tip_welded.png"), 20);
        const std::vector<Plot_Line> lines = Plot_Lines(Read_File(Scratch_Path("HTP00001.SPF")));
        // The inner face's line ends at P (rising to the face at 20 deg); from P the triangle's
        // edge runs up to the point over the tip.
        int inner = 0, triangle = 0;
        for (const Plot_Line& l : lines) {
            if (l.pen != 2 || l.linetype != 0) continue;
            const bool p1 = std::fabs(l.x1 - x_p) < 1e-4, p2 = std::fabs(l.x2 - x_p) < 1e-4;
            if (!p1 && !p2) continue;
            const double ox = p1 ? l.x2 : l.x1, oy = p1 ? l.y2 : l.y1, py = p1 ? l.y1 : l.y2;
            if (ox < x_p - 1 && std::fabs((oy - py) / (x_p - ox) + std::tan(20 * DEG)) < 1e-6) ++inner;
            if (std::fabs(ox - x_tip) < 1e-4 && std::fabs(oy - py - 10.641778) < 1e-4) ++triangle;
        }
        EXPECT_EQ(inner, 1) << rolled;
        EXPECT_EQ(triangle, rolled ? 0 : 1) << rolled;
    }
}

namespace {

// The beam running over the column head (variant 2) with the haunch of 300 at 20 deg: the data
// check gives it the second haunch, mirrored at the column's far face.
void Set_Column_Head_Haunch(Drawing_Joint* d)
{
    Set_Beam_Over_Column(d, JOINT_COLUMN_HEAD);
    Set_Haunch_300_Plates(&d->side());
    Check_Joint_Data(&d->j.geometry, 0, nullptr, 0, 0);
}

struct Edge_Case {
    const char* name;
    void (*set)(Drawing_Joint*);
    int rolled;
    double x_near;                                  // the stub's near end from the column face
    std::vector<std::pair<double, double>> spans;   // the bottom edge's pieces from the face
};

}  // namespace

// The beam's bottom edge (black, width code 2, the IPE 300's depth of 300 below its top edge)
// under a haunch of 300 at 20 deg. At the column joint the haunch starts at the end plate's face,
// x_e = x_f + 15, its tip at x_e + 300 = x_f + 315, and the stub ends L_v + h/2 = 450 beyond
// x_e, at x_f + 465. A rolled beam's edge runs all along; a welded profile's web runs on into the
// haunch, whose flange lines take the edge's place: the edge runs from the tip only. The beam
// over the column head hangs a second haunch from the column's far face x_f - 200 back to its
// near end x_f - 500: a welded profile's edge is left out there as well, and stays over the
// column and the plate, from x_f - 200 to x_e.
TEST(DrawingBeamEdge, WeldedHaunchTakesTheBottomEdgesPlace)
{
    const Edge_Case cases[] = {
        {"column_rolled", Set_Haunch_300, 1, 15, {{15, 465}}},
        {"column_welded", Set_Haunch_300, 0, 15, {{315, 465}}},
        {"head_rolled", Set_Column_Head_Haunch, 1, -500, {{-500, 465}}},
        {"head_welded", Set_Column_Head_Haunch, 0, -500, {{-200, 15}, {315, 465}}},
    };
    for (const Edge_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing_Joint d;
        c.set(&d);
        d.side().beam.Rolled = c.rolled;
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
        const double x_f = e.side[0].x_face, x_lo = x_f + c.x_near - 1e-6, x_hi = x_f + 465 + 1e-6;
        Plot_Of(&d, "BEE00001.SPF");
        const std::vector<Plot_Line> lines = Plot_Lines(Read_File(Scratch_Path("BEE00001.SPF")));
        // The stub's solid lines; the highest is its top edge (the file mirrors y).
        std::vector<Plot_Line> stub;
        for (const Plot_Line& l : lines)
            if (l.pen == 2 && l.linetype == 0 && l.Horizontal() && std::min(l.x1, l.x2) > x_lo &&
                std::max(l.x1, l.x2) < x_hi)
                stub.push_back(l);
        ASSERT_FALSE(stub.empty());
        double y_top = stub[0].y1;
        for (const Plot_Line& l : stub) y_top = std::max(y_top, l.y1);
        std::vector<std::pair<double, double>> spans;
        for (const Plot_Line& l : stub)
            if (std::fabs(l.y1 - (y_top - 300)) < 1e-6)
                spans.emplace_back(std::min(l.x1, l.x2) - x_f, std::max(l.x1, l.x2) - x_f);
        std::sort(spans.begin(), spans.end());
        ASSERT_EQ(spans.size(), c.spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_NEAR(spans[i].first, c.spans[i].first, 1e-4) << i;
            EXPECT_NEAR(spans[i].second, c.spans[i].second, 1e-4) << i;
        }
    }
}
