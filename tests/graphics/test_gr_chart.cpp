// Charts, the polyline chart and the curve panels.
#include <gtest/gtest.h>

#include "gr_capture.h"
#include "graphics/gr_chart.h"

TEST(GR_Chart, EmptyRangeOpensNothing)
{
    GR_Capture cap;
    GR_Chart_Record chart;
    Init_GR_Chart(&chart);
    chart.x_max = chart.x_min;
    EXPECT_EQ(1, Open_GR_Chart(cap.stream, &chart));
    EXPECT_EQ(0, GR_Chart_Flag);
    Close_GR_Chart();
    const double xs[2] = {0, 1}, ys[2] = {0, 1};
    Draw_GR_Polyline_Chart(cap.stream, 2, xs, ys, 1, 0, 5, 5);
    EXPECT_EQ("", cap.Bytes());
    GR_Chart_Flag = 1;
}

TEST(GR_Chart, WindowAxesAndTickDecimals)
{
    struct Case {
        double step;
        const char* label;
    } cases[] = {{0.05, "\xAE" "0.05\xAF"}, {0.5, "\xAE" "0.5\xAF"}, {5, "\xAE" "5\xAF"}};
    for (const Case& c : cases) {
        GR_Capture cap;
        GR_Chart_Record chart;
        Init_GR_Chart(&chart);
        chart.x_max = 10 * c.step;
        chart.x_step = c.step;
        Open_GR_Chart(cap.stream, &chart);
        Close_GR_Chart();
        const std::string bytes = cap.Bytes();
        EXPECT_NE(std::string::npos, bytes.find(c.label)) << c.step;
        EXPECT_EQ(9 + 2, Count_Lines_Starting(bytes, " 10 ")) << c.step;  // 9 ticks (none at 0), 2 axis texts
        EXPECT_EQ(bytes.size() - 4, bytes.rfind(" -1\n"));
    }
    GR_Capture cap;
    GR_Chart_Record chart;
    Init_GR_Chart(&chart);
    Open_GR_Chart(cap.stream, &chart);
    // Scales 4 / 100 = 0.04; margins of 0.5 cm are 12.5 data units.
    EXPECT_EQ(0u, cap.Bytes().find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.500000 4.500000 -0.500000 4.500000\n"
                                   " 13 0.250000\n 16 2.000000\n 38 0   0\n 1  0.000000 0.000000 4.000000 0.000000\n"));
}

TEST(GR_Chart, PolylineChart)
{
    GR_Capture cap;
    const double xs[3] = {0, 2, 4}, ys[3] = {1, -1, 2};
    Draw_GR_Polyline_Chart(cap.stream, 3, xs, ys, 1, 0, 8, 6);
    // Scales 8 / 4 = 2 and 6 / 3 = 2; one paper cm of margin.
    EXPECT_EQ("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 9.000000 -3.000000 5.000000\n"
              " 1  0.000000 0.000000 8.000000 0.000000\n 1  0.000000 -2.000000 0.000000 4.000000\n"
              " 1  0.000000 2.000000 4.000000 -2.000000\n 1  4.000000 -2.000000 8.000000 4.000000\n -1\n",
              cap.Bytes());
}

TEST(GR_Chart, CurvePanelRefusesBadInput)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    std::vector<double> xs(101), ys(101, 1.0);
    for (int i = 0; i < 101; i++)
        xs[i] = i;
    EXPECT_EQ(0, Draw_GR_Curve_Panel(0, 0, 50, 50, xs.data(), ys.data(), 101, "N", "", 0.3));
    const double close[3] = {1, 1.05, 1.09};
    EXPECT_EQ(0, Draw_GR_Curve_Panel(0, 0, 50, 50, close, ys.data(), 3, "N", "", 0.3));
    EXPECT_EQ("", cap.Bytes());
    EXPECT_EQ(1, Draw_GR_Curve_Panel(0, 0, 50, 50, xs.data(), ys.data(), 3, "N", "Kurve", 0.3));
    EXPECT_EQ(0.0, ys[0]);  // equal values: the curve starts and ends on the zero line
    EXPECT_EQ(1.0, ys[1]);
    EXPECT_EQ(0.0, ys[2]);
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 7 7\n 20  0\n 23 1 0\n"));
    std::vector<double> even(4, 2.0);
    even[1] = 3;
    EXPECT_EQ(1, Draw_GR_Curve_Panel_Even(0, 0, 50, 50, 0, 10, even.data(), 4, "N", "Kurve", 0.3));
    EXPECT_EQ(0, Draw_GR_Curve_Panel_Even(0, 0, 50, 50, 0, 0.05, even.data(), 4, "N", "Kurve", 0.3));
}

// Points that span no extent along an axis would give an endless scale: the chart writes
// nothing rather than a window of "inf" values; so does an empty point list.
TEST(GR_Chart, PolylineChartWithoutExtentWritesNothing)
{
    const double zeros[2] = {0, 0}, xs[2] = {0, 4};
    GR_Capture cap;
    Draw_GR_Polyline_Chart(cap.stream, 2, zeros, zeros, 1, 0, 8, 6);
    Draw_GR_Polyline_Chart(cap.stream, 2, xs, zeros, 1, 0, 8, 6);
    Draw_GR_Polyline_Chart(cap.stream, 0, xs, xs, 1, 0, 8, 6);
    EXPECT_EQ("", cap.Bytes());
}
