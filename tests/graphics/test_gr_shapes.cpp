// Lines, outlines, boxes, polygons, arcs, sectors, discs and rings in the stream.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gr_capture.h"
#include "graphics/gr_shapes.h"
#include "toolkit/gr_transform.h"
#include "support/files.h"

namespace {
// The number of points of the one " 18" polygon line written.
int Polygon_Count(const std::string& bytes)
{
    int n = -1;
    std::sscanf(bytes.c_str(), " 18 %d", &n);
    return n;
}
}  // namespace

TEST(GR_Shapes, BoxCornersFollowTheWindowDirections)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Box(10, 0, 0, 5);
    EXPECT_EQ(" 24  0.000000 5.000000 10.000000 0.000000\n", cap.Bytes());
    GR_Capture down;
    down.Window(0, 100, 100, 0);
    Draw_GR_Box(10, 0, 0, 5);
    EXPECT_EQ(" 24  0.000000 0.000000 10.000000 5.000000\n", down.Bytes());
}

TEST(GR_Shapes, ClosedAndOpenOutlines)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    const double xs[3] = {0, 1, 2}, ys[3] = {0, 1, 0};
    Draw_GR_Outline(3, xs, ys);
    EXPECT_EQ(" 1  0.000000 0.000000 1.000000 1.000000\n 1  1.000000 1.000000 2.000000 0.000000\n"
              " 1  0.000000 0.000000 2.000000 0.000000\n",
              cap.Bytes());
    cap.Skip();
    Draw_GR_Outline(-3, xs, ys);
    EXPECT_EQ(2, Count_Lines_Starting(cap.Bytes(), " 1  "));
    cap.Skip();
    Draw_GR_Outline(1, xs, ys);
    Draw_GR_Outline(-1, xs, ys);
    EXPECT_EQ("", cap.Bytes());
}

struct Arc_Case {
    double start, sweep;
    int lines;
};

TEST(GR_Shapes, ArcSegmentsOnTheFixedGrid)
{
    // 0 over 200: coarse grid 11.25 ... 191.25 (17 vertices) and the end at 200: 18 lines.
    // 10 over 90: fine grid 11.25 ... 95.625 (16 vertices) and the end at 100: 17 lines.
    // 0 over 360: the 31 grid vertices 11.25 ... 348.75 between start and end: 32 lines.
    const Arc_Case cases[] = {{0, 200, 18}, {10, 90, 17}, {0, 360, 32}, {-90, 90, 16}, {45, -270, 16}};
    for (const Arc_Case& c : cases) {
        GR_Capture cap;
        cap.Window(0, 0, 100, 100);
        Draw_GR_Arc(0, 0, 20, c.start, c.sweep);
        EXPECT_EQ(c.lines, Count_Lines_Starting(cap.Bytes(), " 1  ")) << c.start << " " << c.sweep;
    }
}

TEST(GR_Shapes, ArcFromTenDegreesStartsAndEndsOnItsAngles)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Arc(0, 0, 200, 10, 90);
    const auto lines = Lines_Of(cap.Bytes());
    // 100 (cos 10, sin 10) = (98.480775, 17.364818); 100 (cos 11.25, sin 11.25) = (98.078528, 19.509032)
    EXPECT_EQ(" 1  98.480775 17.364818 98.078528 19.509032", lines.front());
    // 100 (cos 95.625, sin 95.625) = (-9.801714, 99.518473); 100 (cos 100, sin 100) = (-17.364818, 98.480775)
    EXPECT_EQ(" 1  -9.801714 99.518473 -17.364818 98.480775", lines.back());
}

// The arc as its points are defined, without any shortcut: start at A, every grid angle k step
// from k = 0 on strictly between A and E (a grid angle within 0.00001 of an end belongs to it),
// end at E; both ends of every segment turned by the window's rotation, each line printed with
// "%lf". The drawing layer must write exactly these bytes.
std::string Reference_Arc_Lines(double x, double y, double r, double start, double sweep, double rotation, double sx,
                                double sy)
{
    double A = start * M_PI / 180.0, E = (start + sweep) * M_PI / 180.0;
    while (A < 0)
        A += 6.283185307179586;
    while (E < A)
        E += 6.283185307179586;
    const double step = sweep <= 180 ? M_PI / 32 : M_PI / 16;
    std::vector<double> angles = {A};
    for (int k = 0; k * step < 2 * 6.283185307179586; k++) {
        const double t = k * step;
        if (std::floor((t - E) * 100000 + 0.5) / 100000 >= 0)
            break;
        if (std::floor((t - A) * 100000 + 0.5) / 100000 > 0)
            angles.push_back(t);
    }
    angles.push_back(E);
    std::string bytes;
    for (size_t i = 1; i < angles.size(); i++) {
        double xs[2] = {x + r * std::cos(angles[i - 1]), x + r * std::cos(angles[i])};
        double ys[2] = {y + r * std::sin(angles[i - 1]), y + r * std::sin(angles[i])};
        Transform_Points(&xs[0], &ys[0], 1, 0.0, 0.0, rotation, 1.0);
        Transform_Points(&xs[1], &ys[1], 1, 0.0, 0.0, rotation, 1.0);
        char line[200];
        std::snprintf(line, sizeof line, " 1  %lf %lf %lf %lf\n", xs[0] * sx, ys[0] * sy, xs[1] * sx, ys[1] * sy);
        bytes += line;
    }
    return bytes;
}

TEST(GR_Shapes, ArcLinesAreThoseOfItsDefinition)
{
    // Large scales put ten significant digits of every point into the bytes; the starts cover
    // every quadrant, negative starts and sweeps, full turns and ends on or near a grid angle.
    // Arcs follow each other with the same start and another end or step ({0, 360}, {0, 200},
    // {0, 180}), and each case is drawn three times in a row.
    const Arc_Case cases[] = {{0, 360, 0},     {0, 200, 0},    {0, 180, 0},    {10, 90, 0},   {-90, 90, 0},
                              {45, -270, 0},   {359.9, 30, 0},
                              {11.25, 180, 0}, {180, 181, 0},  {270, 360, 0},  {-720, 45, 0}, {5.625, 5.625, 0},
                              {300, 100, 0},   {0.0001, 0, 0}, {123.4, 200, 0}};
    const double rotations[] = {0.0, 0.3, -1.2};
    for (const Arc_Case& c : cases)
        for (double rotation : rotations) {
            GR_Capture cap;
            cap.Window(0, 0, 100, 100, 1e4, 2e4, rotation);
            Draw_GR_Arc(3.5, -1.25, 0.075, c.start, c.sweep);
            EXPECT_EQ(Reference_Arc_Lines(3.5, -1.25, 0.0375, c.start, c.sweep, rotation, 1e4, 2e4), cap.Bytes())
                << c.start << " " << c.sweep << " " << rotation;
        }
}

TEST(GR_Shapes, ArcIsGroupedInThePlotFile)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    cap.Plot(0, 0, 100, 100);
    Draw_GR_Arc(0, 0, 20, 0, 360);
    const std::string plot = cap.Plot_Bytes();
    EXPECT_EQ(0u, plot.find("-opengroup\n-line @1 ( @1 10.000000 0.000000 ) #2 0 0 1 0.0\n"));
    EXPECT_EQ(32, Count_Lines_Starting(plot, "-line"));
    EXPECT_EQ(plot.size() - 12, plot.rfind("-closegroup\n"));
}

struct Sector_Case {
    double start, sweep;
    int points;
};

TEST(GR_Shapes, SectorPolygon)
{
    // 180 over 180: centre, start, grid 191.25 ... 348.75 (15), end at 360: 18 points.
    // 10 over 90: centre, start, grid 11.25 ... 90 (8), end at 100: 11 points.
    const Sector_Case cases[] = {{180, 180, 18}, {10, 90, 11}};
    for (const Sector_Case& c : cases) {
        GR_Capture cap;
        cap.Window(0, 0, 100, 100);
        Draw_GR_Sector(0, 0, 20, c.start, c.sweep);
        EXPECT_EQ(c.points, Polygon_Count(cap.Bytes())) << c.start;
    }
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Sector(0, 0, 20, 180, 180);
    const auto line = cap.Bytes();
    EXPECT_EQ(0u, line.find(" 18 18 0.000000 0.000000 -10.000000 0.000000 -9.807853 -1.950903 "));
    EXPECT_NE(std::string::npos, line.find(" 9.807853 -1.950903 10.000000 -0.000000\n"));
}

// An arc and a sector over the same angles have grids of their own: the arc's fine one (17 lines,
// see above) and the sector's coarse one (11 points), in either order and again.
TEST(GR_Shapes, ArcAndSectorOverOneAngleKeepTheirOwnGrids)
{
    for (int round = 0; round < 2; round++) {
        GR_Capture arc;
        arc.Window(0, 0, 100, 100);
        Draw_GR_Arc(0, 0, 20, 10, 90);
        EXPECT_EQ(17, Count_Lines_Starting(arc.Bytes(), " 1  ")) << round;
        GR_Capture sector;
        sector.Window(0, 0, 100, 100);
        Draw_GR_Sector(0, 0, 20, 10, 90);
        EXPECT_EQ(11, Polygon_Count(sector.Bytes())) << round;
    }
}

TEST(GR_Shapes, DiscAndRingPointCounts)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100, 0.5, 0.5);
    Draw_GR_Disc(10, 10, 4);
    Draw_GR_Ring(10, 10, 4, 2);
    const auto lines = Lines_Of(cap.Bytes());
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(32, Polygon_Count(lines[0]));
    EXPECT_EQ(66, Polygon_Count(lines[1]));
    // The first point of the disc: (10 + 2, 10) x 0.5.
    EXPECT_EQ(0u, lines[0].find(" 18 32 6.000000 5.000000 "));
    // The ring's outer circle is closed (point 33 = point 1) before the inner one starts at (11, 10).
    EXPECT_NE(std::string::npos, lines[1].find(" 6.000000 5.000000 5.500000 5.000000 "));
}

TEST(GR_Shapes, PolygonArraysKeepTheirValuesInATurnedWindow)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100, 1, 1, 0.7);
    double xs[4] = {1, 5, 5, 1}, ys[4] = {2, 2, 8, 8};
    Write_GR_Polygon(4, xs, ys);
    const double ex[4] = {1, 5, 5, 1}, ey[4] = {2, 2, 8, 8};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(ex[i], xs[i], 1e-12);
        EXPECT_NEAR(ey[i], ys[i], 1e-12);
    }
    // The first point turned by -0.7: (cos 0.7 + 2 sin 0.7, 2 cos 0.7 - sin 0.7) = (2.053278, 0.885467).
    EXPECT_EQ(0u, cap.Bytes().find(" 18 4 2.053278 0.885467 "));
}

TEST(GR_Shapes, FilledPolygonNeedsTheFillSwitch)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    Draw_GR_Filled_Polygon(3, xs, ys);
    EXPECT_EQ(" 18 3 0.000000 0.000000 1.000000 0.000000 0.000000 1.000000 \n", cap.Bytes());
    cap.Skip();
    Set_GR_Fill_Enabled(0);
    Draw_GR_Filled_Polygon(3, xs, ys);
    Set_GR_Fill_Enabled(1);
    EXPECT_EQ("", cap.Bytes());
}

TEST(GR_Shapes, RectangleOutlineAndCircledNumber)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Draw_GR_Rect_Outline(0, 0, 4, 2);
    EXPECT_EQ(" 1  0.000000 0.000000 0.000000 2.000000\n 1  0.000000 2.000000 4.000000 2.000000\n"
              " 1  4.000000 2.000000 4.000000 0.000000\n 1  4.000000 0.000000 0.000000 0.000000\n",
              cap.Bytes());
    cap.Skip();
    Draw_GR_Circled_Number(0, 0, 0.3, 1, 7);
    const std::string bytes = cap.Bytes();
    // One character: 1.52 x 0.3 x 1 x 1.5 = 0.684, radius 0.342.
    EXPECT_EQ(0u, bytes.find(" 30\n 38 0   0\n 20  0\n 4 2\n 18 32 0.342000 0.000000 "));
    EXPECT_NE(std::string::npos, bytes.find(" 9 0.000000 0.000000 0.000000 0.000000 210 \xAE" "7\xAF\n 31\n"));
}

TEST(GR_Shapes, BoxWithHoleIsOneAreaWithAnInnerContour)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    cap.Plot(0, 0, 100, 100);
    Draw_GR_Box_With_Hole(0, 0, 10, 10, 2, 2, 8, 8);
    EXPECT_EQ(" 24  0.000000 10.000000 10.000000 0.000000\n 20  0\n 24  2.000000 8.000000 8.000000 2.000000\n",
              cap.Bytes());
    EXPECT_EQ("-area / 1 0\n 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
              " 0 ( @2 ( @2 0.000000 10.000000 ) #3 0 0 0 0.0 )\n"
              " 0 ( @3 ( @3 10.000000 10.000000 ) #4 0 0 0 0.0 )\n"
              " 0 ( @4 ( @4 10.000000 0.000000 ) #1 0 0 0 0.0 )\n"
              " 4 0 ( @5 ( @5 2.000000 2.000000 ) #6 0 0 0 0.0 )\n"
              " 0 ( @6 ( @6 2.000000 8.000000 ) #7 0 0 0 0.0 )\n"
              " 0 ( @7 ( @7 8.000000 8.000000 ) #8 0 0 0 0.0 )\n"
              " 0 ( @8 ( @8 8.000000 2.000000 ) #5 0 0 0 0.0 )\n",
              cap.Plot_Bytes());
}

TEST(GR_Shapes, PolygonWithACircularHole)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    cap.Plot(0, 0, 100, 100);
    double xs[3] = {0, 20, 0}, ys[3] = {0, 0, 20};
    const double cx[1] = {5}, cy[1] = {5}, d[1] = {4};
    Draw_GR_Polygon_With_Holes(3, xs, ys, 0, nullptr, nullptr, nullptr, 1, cx, cy, d);
    const std::string bytes = cap.Bytes();
    EXPECT_EQ(0u, bytes.find(" 18 3 0.000000 0.000000 20.000000 0.000000 0.000000 20.000000 \n 20  0\n 18 32 7.000000 5.000000 "));
    EXPECT_EQ("-area / 1 0\n 3 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0 )\n"
              " 0 ( @2 ( @2 20.000000 0.000000 ) #3 0 0 1 0.0 )\n"
              " 0 ( @3 ( @3 0.000000 20.000000 ) #1 0 0 1 0.0 )\n"
              " 2 0 ( @4 ( @4 5.000000 7.000000 ) #5 0 0 0 2.000000 )\n"
              " 0 ( @5 ( @5 5.000000 3.000000 ) #4 0 0 0 2.000000 )\n",
              cap.Plot_Bytes());
}

TEST(GR_Shapes, FillSampleList)
{
    GR_Capture cap;
    Write_GR_Fill_Sample_List(cap.stream);
    const std::string bytes = cap.Bytes();
    EXPECT_NE(std::string::npos, bytes.find("\xCE" "bAuswahl an F\x81llmustern zur Schichtdarstelllung im Ausdruck:\n"));
    EXPECT_EQ(65, Count_Lines_Starting(bytes, " 24  "));
    EXPECT_NE(std::string::npos, bytes.find(" 20  64\n"));
    EXPECT_EQ(bytes.size() - 4, bytes.rfind(" -1\n"));
}

// The fill samples shown with the list viewer: without a viewer and a display the engineer is told
// where the PDF of the temporary list is; the temporary list itself does not stay behind.
TEST(GR_Shapes, FillSamplesShownFromATemporaryList)
{
    const std::string temp = Scratch_Path("fill_samples");
    std::filesystem::remove_all(temp);
    std::filesystem::create_directories(temp);
    setenv("TEMP", temp.c_str(), 1);
    unsetenv("ZEB_LIST_VIEWER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Show_GR_Fill_Samples(), 0);
    const std::string told = testing::internal::GetCapturedStderr();
    unsetenv("TEMP");
    EXPECT_NE(told.find("Die Ausgabeliste steht als PDF in\n  " + temp + "/ZEB"), std::string::npos) << told;
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(temp))
        left.push_back(entry.path().filename().string());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].substr(left[0].size() - 4), ".pdf");
    EXPECT_EQ(Read_File(temp + "/" + left[0]).rfind("%PDF", 0), 0u);
}
