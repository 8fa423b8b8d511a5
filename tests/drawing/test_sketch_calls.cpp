// Tests of the sketch primitives as the joint drawing calls them: weld triangles, weld labels and
// quarter turns, observed through the line records of a plot file (y mirrored to 100 - y).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/gr_stream.h"
#include "graphics/plot_file.h"
#include "sketch/sketch_primitives.h"
#include "support/files.h"

namespace {

struct Segment {
    double x1, y1, x2, y2;
};

// Runs the drawing inside a 100 x 100 window at scale 1 with a plot file; returns its lines
// with y turned back into drawing coordinates.
template <typename F>
std::vector<Segment> Lines_Drawn(F draw)
{
    FILE* list = std::tmpfile();
    const std::string path = Scratch_Path("sketch_calls.spf");
    FILE* plot = std::fopen(path.c_str(), "w");
    Open_GR_Window(list, 0, 100, 100, 0, 1, 1, 0, nullptr);
    Open_Plot_File(plot, 0, 100, 100, 0, 1, 0, "%s", "t");
    draw();
    Close_Plot_File();
    std::fclose(list);
    std::vector<Segment> out;
    std::istringstream in(Read_File(path));
    for (std::string line, point; std::getline(in, line);) {
        Segment s{};
        int a, b, c;
        if (std::sscanf(line.c_str(), "-line @%d ( @%d %lf %lf ) #%d", &a, &b, &s.x1, &s.y1, &c) != 5) continue;
        std::getline(in, point);
        std::sscanf(point.c_str(), "-point @%d %lf %lf", &a, &s.x2, &s.y2);
        s.y1 = 100 - s.y1;
        s.y2 = 100 - s.y2;
        out.push_back(s);
    }
    return out;
}

double Length(const Segment& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); }

}  // namespace

// Quadrant 0 with a = 5 at (10, 10): legs to (15, 10) and (10, 5); quadrant 2: (5, 10), (10, 15).
TEST(SketchCalls, WeldTriangleQuadrants)
{
    std::vector<Segment> q0 = Lines_Drawn([] { Draw_Sketch_Weld_Triangle(10, 10, 5, 0, 2, 1, 0); });
    ASSERT_EQ(q0.size(), 3u);
    EXPECT_NEAR(q0[0].x2, 15, 1e-6);
    EXPECT_NEAR(q0[0].y2, 10, 1e-6);
    EXPECT_NEAR(q0[1].x2, 10, 1e-6);
    EXPECT_NEAR(q0[1].y2, 5, 1e-6);
    std::vector<Segment> q2 = Lines_Drawn([] { Draw_Sketch_Weld_Triangle(10, 10, 5, 2, 2, 1, 0); });
    ASSERT_EQ(q2.size(), 3u);
    EXPECT_NEAR(q2[0].x2, 5, 1e-6);
    EXPECT_NEAR(q2[1].y2, 15, 1e-6);
    EXPECT_TRUE(Lines_Drawn([] { Draw_Sketch_Weld_Triangle(10, 10, 0.0009, 0, 2, 1, 0); }).empty());
    EXPECT_TRUE(Lines_Drawn([] { Draw_Sketch_Weld_Triangle(10, 10, 5, 4, 2, 1, 0); }).empty());
}

// Size 10: unit u = 1; the reference line is 5 u long, 6 u for a two-digit throat (a > 9.45).
TEST(SketchCalls, WeldLabelReferenceLine)
{
    for (double a : {9.4, 9.5}) {
        std::vector<Segment> l = Lines_Drawn([a] { Draw_Sketch_Weld_Label(50, 50, a, 0, 10, -1, 1, 0); });
        ASSERT_GE(l.size(), 2u);
        EXPECT_NEAR(l[0].x2, 51, 1e-6);  // knee (x + u, y - u)
        EXPECT_NEAR(l[0].y2, 49, 1e-6);
        EXPECT_NEAR(Length(l[1]), a > 9.45 ? 6 : 5, 1e-6) << a;
    }
    // The double label's knee lies 3 u above the point for directions 0 and 1.
    std::vector<Segment> d = Lines_Drawn([] { Draw_Sketch_Weld_Label_Double(50, 50, 5, 1, 10, -1, 1, 0); });
    ASSERT_GE(d.size(), 2u);
    EXPECT_NEAR(d[0].x2, 49, 1e-6);
    EXPECT_NEAR(d[0].y2, 47, 1e-6);
    // A negative width code leaves only the text; a throat below 0.001 nothing.
    EXPECT_TRUE(Lines_Drawn([] { Draw_Sketch_Weld_Label(50, 50, 5, 0, 10, -1, -1, 0); }).empty());
    EXPECT_TRUE(Lines_Drawn([] { Draw_Sketch_Weld_Label(50, 50, 0.0005, 0, 10, -1, 1, 0); }).empty());
}

// A turn within 0.001 of a quarter takes the quarter's own sine and cosine.
TEST(SketchCalls, QuarterTurns)
{
    const double half_pi = 1.5707963267948966;
    double x = 1, y = 0;
    Rotate_Sketch_Point(&x, &y, 0, 0, half_pi + 0.0005);
    EXPECT_DOUBLE_EQ(x, std::cos(half_pi));
    EXPECT_DOUBLE_EQ(y, -1.0);
    x = 1, y = 0;
    Rotate_Sketch_Point(&x, &y, 0, 0, half_pi + 0.002);
    EXPECT_DOUBLE_EQ(x, std::cos(half_pi + 0.002));
}

// A polygon with a negative fill slot is only outlined, edge by edge, the last closing it.
TEST(SketchCalls, PolygonOutlineClosed)
{
    std::vector<Segment> l = Lines_Drawn([] { Draw_Sketch_Rect(10, 10, 30, 20, -1, 0, 1, 0); });
    ASSERT_EQ(l.size(), 4u);
    EXPECT_NEAR(l[3].x2, 10, 1e-6);
    EXPECT_NEAR(l[3].y2, 10, 1e-6);
    EXPECT_TRUE(Lines_Drawn([] { Draw_Sketch_Rect(10, 10, 30, 20, 5, 34, -1, 0); }).empty());
}
