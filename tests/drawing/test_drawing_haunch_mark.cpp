// The haunch's inclination mark of the printed drawing: at the haunch's lower edge, which over a
// column (variant 2 of the frame corner) lies the haunch height below the beam and, with the end
// plate under the beam, that plate's thickness measured vertically (t_p / cos alpha_b) lower.
#include <cmath>
#include <cstdio>
#include <string>

#include "drawing_fixtures.h"
#include "plot_lines.h"

namespace {

// The paper position (cm) of a text of the stream: its " 9 x y x y code «text»" line.
bool Mark_At(const std::string& list, const std::string& text, double* x, double* y)
{
    const size_t at = list.find(Quoted(text));
    if (at == std::string::npos) return false;
    const size_t line = list.rfind('\n', at) + 1;
    return std::sscanf(list.c_str() + line, " 9 %lf %lf", x, y) == 2;
}

// The beam over the column (variant 2 of the frame corner) or at the column face (the typed
// joint) with the haunch of 300 at 20 degrees, its end plate t_p thick, the beam inclined by
// alpha_b: the mark's paper position at 1:10 from the beam's name, which moves with the beam.
void Haunch_Mark(int config, double t_p, double alpha_b, double* x, double* y)
{
    Drawing_Joint d;
    if (config == JOINT_FRAME_CORNER) Set_Beam_Over_Column(&d, JOINT_FRAME_CORNER);
    else Set_Column_Joint(&d);
    Set_Haunch_300_Plates(&d.side());
    d.side().end_plate.T = t_p;
    d.side().beam_angle = alpha_b;
    Check_Joint_Data(&d.j.geometry, 0, nullptr, 0, 0);
    ASSERT_TRUE(d.side().haunch_present);
    const Drawn r = Draw(&d, 0, 10, 0);
    double name_x = 0, name_y = 0;
    ASSERT_TRUE(Mark_At(r.list, "IPE300", &name_x, &name_y));
    ASSERT_TRUE(Mark_At(r.list, "20\xF8", x, y)) << t_p;
    *x -= name_x;
    *y -= name_y;
}

// A plate 10 mm thicker lowers the mark over the column by 10 / cos alpha_b mm against the beam
// (0.01 cm of paper per mm at 1:10); at a column face (the typed joint) the plate stands beside
// the haunch and the mark keeps its place on the beam. Along the beam it moves with the beam's
// end in both.
TEST(DrawingHaunchMark, EndPlateUnderTheBeamLowersIt)
{
    struct Row {
        int config;
        double alpha_b;
        double drop_mm;
    };
    const Row rows[] = {{JOINT_FRAME_CORNER, 0, 10}, {JOINT_FRAME_CORNER, 10, 10 / std::cos(10 * M_PI / 180)},
                        {JOINT_BEAM_TO_COLUMN, 0, 0}};
    for (const Row& row : rows) {
        double x15 = 0, y15 = 0, x25 = 0, y25 = 0;
        Haunch_Mark(row.config, 15, row.alpha_b, &x15, &y15);
        Haunch_Mark(row.config, 25, row.alpha_b, &x25, &y25);
        // The stream's paper y grows downward, as the joint's does.
        EXPECT_NEAR(y25 - y15, 0.01 * row.drop_mm, 1e-5) << row.config << " " << row.alpha_b;
        EXPECT_NEAR(x25, x15, 1e-6) << row.config << " " << row.alpha_b;
    }
}

}  // namespace
namespace {

// The haunch's sloping lower edge in the plot (y up, mm): of the lines rising at alpha_v away
// from the column, the lowest; its height at x.
struct Edge {
    bool found = false;
    double x1 = 0, y1 = 0, slope = 0;
    double At(double x) const { return y1 + slope * (x - x1); }
};

Edge Haunch_Lower_Edge(const std::vector<Plot_Line>& lines, double alpha_v)
{
    Edge e;
    const double t = std::tan(alpha_v * M_PI / 180);
    for (const Plot_Line& l : lines) {
        if (std::fabs(l.x2 - l.x1) < 1 || std::fabs((l.y2 - l.y1) / (l.x2 - l.x1) - t) > 1e-6) continue;
        const double y_at_0 = l.y1 - t * l.x1;
        if (!e.found || y_at_0 < e.y1 - t * e.x1) e = {true, l.x1, l.y1, t};
    }
    return e;
}

// The mark's reference line: horizontal, 0.5 k = 50 mm long at 1:10, the one nearest the edge.
bool Mark_Line(const std::vector<Plot_Line>& lines, const Edge& e, double* x, double* y)
{
    double best = 1e9;
    for (const Plot_Line& l : lines) {
        if (!l.Horizontal() || std::fabs(l.Length() - 50) > 1e-6) continue;
        const double x0 = std::min(l.x1, l.x2), off = std::fabs(l.y1 - e.At(x0));
        if (off < best) {
            best = off;
            *x = x0;
            *y = l.y1;
        }
    }
    return best < 1e8;
}

// The mark stands on the haunch's drawn lower edge at a column face, also under an inclined beam
// (the haunch flange rises at alpha_v = 20 degrees, not at alpha_v - alpha_b); over the column
// (variant 2) the end plate under the beam lowers it by t_p / cos alpha_b = 15 / cos alpha_b.
TEST(DrawingHaunchMark, MarkOnTheHaunchEdge)
{
    struct Row {
        int config;
        double alpha_b, below;
    };
    const Row rows[] = {{JOINT_BEAM_TO_COLUMN, 0, 0}, {JOINT_BEAM_TO_COLUMN, 10, 0}, {JOINT_FRAME_CORNER, 0, 15},
                        {JOINT_FRAME_CORNER, 10, 15 / std::cos(10 * M_PI / 180)}};
    for (const Row& row : rows) {
        Drawing_Joint d;
        if (row.config == JOINT_FRAME_CORNER) Set_Beam_Over_Column(&d, JOINT_FRAME_CORNER);
        else Set_Column_Joint(&d);
        Set_Haunch_300_Plates(&d.side());
        d.side().beam_angle = row.alpha_b;
        Check_Joint_Data(&d.j.geometry, 0, nullptr, 0, 0);
        const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "HMRK0001.SPF"));
        const Edge e = Haunch_Lower_Edge(lines, 20);
        ASSERT_TRUE(e.found) << row.config << " " << row.alpha_b;
        double x = 0, y = 0;
        ASSERT_TRUE(Mark_Line(lines, e, &x, &y));
        EXPECT_NEAR(e.At(x) - y, row.below, 1e-3) << row.config << " " << row.alpha_b;
    }
}

}  // namespace
