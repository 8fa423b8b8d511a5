// Tests of a haunch on both flanges: the second haunch lies on top of the beam, in the elevation
// and in the section beside it. Places are read from the plot file at 1:10 (mm of the joint; the
// file mirrors y, so a point lower in the joint has a smaller plot y).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/drawing_extents.h"
#include "drawing_fixtures.h"
#include "plot_lines.h"
#include "plot_png.h"

namespace {

constexpr double DEG = 3.14159265358979323846 / 180.0;

// The vertical lines of the given length at x (any x when x is NaN), as (upper, lower) plot y.
std::vector<std::pair<double, double>> Verticals(const std::vector<Plot_Line>& lines, double length, double x)
{
    std::vector<std::pair<double, double>> out;
    for (const Plot_Line& s : lines)
        if (s.Vertical() && std::fabs(s.Length() - length) < 1e-3 && (std::isnan(x) || std::fabs(s.x1 - x) < 1e-6))
            out.emplace_back(std::max(s.y1, s.y2), std::min(s.y1, s.y2));
    std::sort(out.begin(), out.end());
    std::reverse(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end(),
                          [](const auto& a, const auto& b) { return std::fabs(a.first - b.first) < 1e-6; }),
              out.end());
    return out;
}

// The haunch of 300 at 20 deg under the IPE 300 of the column joint, on both flanges.
void Set_Both_Faces(Drawing_Joint* d, int both)
{
    Set_Haunch_300(d);
    d->side().haunch_both_faces = both;
    Check_Joint_Data(&d->j.geometry, 0, nullptr, 0, 0);
}

// The beam running over the column (variant 2), with the haunch of 300 at 20 deg when asked.
void Set_Haunch_Over_Column(Drawing_Joint* d, int config, int haunch)
{
    Set_Beam_Over_Column(d, config);
    if (haunch) Set_Haunch_300_Plates(&d->side());
    Check_Joint_Data(&d->j.geometry, 0, nullptr, 0, 0);
}

}  // namespace

// h_v = 300 tan 20 = 109.191070. At the end-plate face x_e = x_c + 15 each haunch has its face
// edge h_v long: the upper from the connection's upper edge y_0 down to the beam's upper edge
// y_0 + h_v, the lower from the beam's lower edge y_0 + h_v + 300 down by h_v. The upper
// haunch's sloping edge runs from (x_e, y_0) to its tip on the beam's upper edge L_v = 300 away,
// or, where the haunch is cut short, to the cut x_cut at y_0 + (x_cut - x_e) tan 20. The joint
// section is h + 2 h_v = 518.382141 deep.
TEST(UpperHaunch, DrawnOnTopOfTheBeam)
{
    const double h_v = 300 * std::tan(20 * DEG);
    EXPECT_NEAR(h_v, 109.191070, 1e-6);
    for (int both : {0, 1}) {
        Drawing_Joint d;
        Set_Both_Faces(&d, both);
        ASSERT_EQ(d.side().haunch_both_faces, both);
        EXPECT_NEAR(d.side().joint_section.H, 300 + (1 + both) * h_v, 1e-6);
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
        const double x_e = e.side[0].x_face + 15;
        const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, both ? "UHN00001.SPF" : "UHN00002.SPF"));
        const auto faces = Verticals(lines, h_v, x_e);
        ASSERT_EQ(faces.size(), 1u + both);
        if (!both) continue;
        const double Y_0 = faces[0].first;
        EXPECT_NEAR(faces[0].second, Y_0 - h_v, 1e-4);
        EXPECT_NEAR(faces[1].first, Y_0 - h_v - 300, 1e-4);
        EXPECT_NEAR(faces[1].second, Y_0 - 2 * h_v - 300, 1e-4);
        double x_t = x_e + 300, Y_t = Y_0 - h_v;
        if (e.side[0].haunch_cut) {
            x_t = e.side[0].x_face + e.side[0].width - e.h_c;
            Y_t = Y_0 - (x_t - x_e) * std::tan(20 * DEG);
        }
        EXPECT_TRUE(Has_Plot_Line(lines, x_e, Y_0, x_t, Y_t, 1e-4));
    }
}

// The cut beside the elevation of the rolled beam: the beam (its web 7.1 thick, 300 - 2 * 10.7
// - 2 * 15 = 248.6 long between the root radii) lowered by h_v, the haunch's T hanging from its
// lower edge and the second T standing on it, each with its web 7 thick from the flange
// 10 / cos 20 = 10.641778 deep to the beam, h_v - 10.641778 = 98.549292 long. Upper T web from
// y_top + t_v to y_top + h_v; beam web from y_top + h_v + 25.7; lower T web from
// y_top + h_v + 300.
TEST(UpperHaunch, SectionWithBothTees)
{
    const double h_v = 300 * std::tan(20 * DEG), t_v = 10 / std::cos(20 * DEG);
    EXPECT_NEAR(h_v - t_v, 98.549292, 1e-6);
    for (int both : {0, 1}) {
        Drawing_Joint d;
        Set_Both_Faces(&d, both);
        const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, both ? "UHN00003.SPF" : "UHN00004.SPF"));
        const auto tees = Verticals(lines, h_v - t_v, std::nan(""));
        // One entry per T: the two faces of its web share their ends.
        ASSERT_EQ(tees.size(), 1u + both) << both;
        const auto beam_web = Verticals(lines, 248.6, std::nan(""));
        ASSERT_EQ(beam_web.size(), 1u);
        if (!both) {
            EXPECT_NEAR(beam_web[0].second - tees[0].first, 25.7, 1e-4);
            continue;
        }
        const double Y_web_end = tees[0].second;  // upper T's web meets the beam's upper edge
        EXPECT_NEAR(beam_web[0].first, Y_web_end - 25.7, 1e-4);
        EXPECT_NEAR(tees[1].first, Y_web_end - 300, 1e-4);
    }
}

TEST(UpperHaunch, RenderToPng)
{
    Drawing_Joint d;
    Set_Both_Faces(&d, 1);
    EXPECT_GT(Render_Plot_Of(&d, "UHN00005.SPF", "upper_haunch.png"), 20);
}

// The beam running over the column (variant 2, end plate 15 under it) with the haunch of 300 at
// 20 deg hanging from its lower edge at x_e = x_c + 15: the haunch's inclination mark stands
// min(0.7 * 300, s_i) = d beyond x_e, at h_v - d tan 20 below the beam's lower edge (where the
// haunch's face edge, h_v long, starts) and the end plate's 15 / cos 0 lower still.
TEST(UpperHaunch, InclinationMarkOnTheHaunchOverTheColumn)
{
    Drawing_Joint d;
    Set_Haunch_Over_Column(&d, JOINT_FRAME_CORNER, 1);
    Joint_Side_Record& s = d.side();
    ASSERT_TRUE(s.haunch_present);
    const double h_v = 300 * std::tan(20 * DEG);
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
    const double x_e = e.side[0].x_face + 15, dist = std::min(210.0, e.side[0].s_free);
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "UHN00006.SPF"));
    const auto faces = Verticals(lines, h_v, x_e);
    ASSERT_EQ(faces.size(), 1u);
    const double Y = faces[0].first - h_v + dist * std::tan(20 * DEG) - 15, x = x_e + dist;
    int marks = 0;
    for (const Plot_Line& l : lines)
        if (l.Horizontal() && std::fabs(std::min(l.x1, l.x2) - x) < 1e-4 && std::fabs(l.y1 - Y) < 1e-4) ++marks;
    EXPECT_EQ(marks, 1) << "x " << x << " Y " << Y;
}

namespace {

// The centres (x and y in mm of the joint) of the force marks in the list stream. The marks
// follow fill pattern 64 at once and one another (each a filled disc of 32 points and its
// circle), all of diameter 0.1 k mm, which gives the stream's scale. Bolts and dimension ends
// draw their discs elsewhere.
std::vector<std::pair<double, double>> Disc_Centres(const Drawn& dr)
{
    std::vector<std::pair<double, double>> xs;
    std::istringstream in(dr.list);
    int line_no = 0, pattern_at = -100, last_mark = -100;
    double r_mark = 0;
    for (std::string line; std::getline(in, line); ++line_no) {
        if (line == " 20  64") pattern_at = line_no;
        if (line.rfind(" 18 32 ", 0) != 0) continue;
        std::istringstream p(line.substr(7));
        double x, y, sx = 0, sy = 0, x0 = 0;
        int n = 0;
        for (; p >> x >> y; ++n) {
            if (n == 0) x0 = x;
            sx += x;
            sy += y;
        }
        if (n != 32) continue;
        const double cx = sx / n, r = x0 - cx;
        const bool first = line_no - pattern_at < 8;
        const bool next = line_no - last_mark < 40 && std::fabs(r - r_mark) < 1e-6;
        if (!first && !next) continue;
        r_mark = r;
        last_mark = line_no;
        const double units = r / (0.05 * dr.k);  // stream units per mm
        xs.emplace_back(cx / units, sy / n / units);
    }
    return xs;
}

std::vector<double> Disc_Xs(const Drawn& dr)
{
    std::vector<double> xs;
    for (const auto& p : Disc_Centres(dr)) xs.push_back(p.first);
    return xs;
}

struct Mark_Case {
    int config, haunch;
    std::vector<double> dx;  // the marks' x from the near flange's middle line, mm
};

}  // namespace

// The beam running over the HEB 200 (t_f 15, z_s 100, near face x_c) with its end plate 15
// under it: the force mark moves onto the near flange's middle line x_c - 7.5. With the haunch
// of 300 the general joint marks the haunch end x_c + 15 + 300 = middle line + 322.5 instead;
// the column head keeps the flange mark and adds the haunch end. The column head also marks the
// node on the column's system line, x_c - 100 = middle line - 92.5.
TEST(UpperHaunch, ForceMarksOfTheVariants)
{
    const Mark_Case cases[] = {
        {JOINT_FRAME_CORNER, 0, {0}},
        {JOINT_FRAME_CORNER, 1, {322.5}},
        {JOINT_COLUMN_HEAD, 0, {0, -92.5}},
        {JOINT_COLUMN_HEAD, 1, {0, 322.5, -92.5}},
    };
    for (const Mark_Case& m : cases) {
        Drawing_Joint d;
        Set_Haunch_Over_Column(&d, m.config, m.haunch);
        const Joint_Side_Record& s = d.side();
        ASSERT_EQ(d.j.geometry.variant, 2);
        ASSERT_EQ(s.haunch_present, m.haunch);
        const Drawn dr = Draw(&d, 0, 10, 0, 0, 0);
        const std::vector<double> xs = Disc_Xs(dr);
        ASSERT_EQ(xs.size(), m.dx.size()) << m.config << " " << m.haunch;
        for (size_t i = 1; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i] - xs[0], m.dx[i] - m.dx[0], 1e-3) << m.config << " " << m.haunch << " " << i;
    }
}

namespace {

struct Node_Case {
    const char* name;
    void (*set)(Drawing_Joint*);
    double dx, dy;  // the node's place from the mark at the face, mm
};

}  // namespace

// The node of the node forces (load kind 1) lies where the inclined beam's system line meets
// the column's, the face mark (load kind 0) where it meets the face; the beam IPE 300 rises by
// 10 deg away from the HEB 200 (z_s = 100: its axis 100 behind the near face x_c), so its system
// line lies tan 10 = 0.176327 per mm lower toward the column. Typed joint (end plate 15): the
// face mark at (x_c, y_f + 15 tan 10), the node at (x_c - 100, y_f + (15 + 100) tan 10): 100 to
// the left, 100 tan 10 = 17.6327 lower. The mitred corner (variant 3) marks its system point
// itself, (x_c, y_f), and its node leaves out the end plate (its plates lie on the inclined
// face): (x_c - 100, y_f + 100 tan 10), again 17.6327 lower. The beam running over the column
// (variant 2, plate under the beam): the face mark on the near flange's middle line, 7.5 inside
// the face and on down the system line, y_f + (15 + 7.5) tan 10; the node without the plate,
// y_f + 100 tan 10: 92.5 to the left and 77.5 tan 10 = 13.6653 lower.
TEST(UpperHaunch, NodeOfTheNodeForcesOnTheInclinedSystemLine)
{
    const double t = std::tan(10 * DEG);
    const Node_Case cases[] = {
        {"typed", Set_Column_Joint, -100, 100 * t},
        {"mitred", Set_Mitred_Corner, -100, 100 * t},
        {"over", [](Drawing_Joint* d) { Set_Beam_Over_Column(d, JOINT_FRAME_CORNER); }, -92.5, 77.5 * t},
    };
    EXPECT_NEAR(100 * t, 17.6327, 1e-4);
    EXPECT_NEAR(77.5 * t, 13.6653, 1e-4);
    for (const Node_Case& m : cases) {
        std::pair<double, double> at[2];
        for (int kind : {0, 1}) {
            Drawing_Joint d;
            m.set(&d);
            d.side().beam_inclined = 1;
            d.side().beam_angle = 10;
            const std::vector<std::pair<double, double>> discs = Disc_Centres(Draw(&d, 0, 10, 0, 0, kind));
            ASSERT_EQ(discs.size(), 1u) << m.name << " " << kind;
            at[kind] = discs[0];
        }
        EXPECT_NEAR(at[1].first - at[0].first, m.dx, 1e-3) << m.name;
        EXPECT_NEAR(std::fabs(at[1].second - at[0].second), m.dy, 1e-3) << m.name;
    }
}

namespace {

struct Axis_Case {
    int config, haunch;
    double below;  // the column axis's upper end below the beam's upper edge, mm
};

}  // namespace

// In the variants the column's system line starts at the node instead of the drawing's top. The
// horizontal IPE 300 (z_s = 150) over the HEB 200 (variant 2, end plate 15 under the beam; the
// column axis z_c = 100 behind the near face x_c): 150 below the beam's upper edge. With the
// haunch of 300 at 20 deg (flange 10) the general joint starts it at the haunch flange's middle
// at the face: (300 + 15) - 10 / (2 cos 20) + 300 tan 20 = 418.870181. Over the column head the
// data check gives the horizontal beam its haunch on both faces (the second one mirrored at the
// far face), which leaves the system line in the beam's middle: 150 below its upper edge again.
TEST(UpperHaunch, ColumnAxisOfTheVariantsStartsAtTheNode)
{
    const Axis_Case cases[] = {
        {JOINT_FRAME_CORNER, 0, 150},
        {JOINT_FRAME_CORNER, 1, 418.870181},
        {JOINT_COLUMN_HEAD, 1, 150},
    };
    for (const Axis_Case& a : cases) {
        Drawing_Joint d;
        Set_Haunch_Over_Column(&d, a.config, a.haunch);
        ASSERT_EQ(d.side().haunch_both_faces, a.config == JOINT_COLUMN_HEAD);
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
        const double x_c = e.side[0].x_face;
        const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "UHN00007.SPF"));
        // The beam's upper edge: the highest horizontal from the stub's near end at the far face
        // (over the column head's second haunch, 300 beyond it).
        const double x_end = x_c - 200 - (a.config == JOINT_COLUMN_HEAD ? 300 : 0);
        double Y_u = -1e9;
        for (const Plot_Line& s : lines)
            if (s.Horizontal() && std::fabs(std::min(s.x1, s.x2) - x_end) < 1e-6) Y_u = std::max(Y_u, s.y1);
        ASSERT_GT(Y_u, -1e8) << a.config << " " << a.haunch;
        int axes = 0;
        for (const Plot_Line& s : lines)
            if (s.Vertical() && std::fabs(s.x1 - (x_c - 100)) < 1e-6 &&
                std::fabs(std::max(s.y1, s.y2) - (Y_u - a.below)) < 1e-3)
                ++axes;
        EXPECT_EQ(axes, 1) << a.config << " " << a.haunch;
    }
}
