// Small x-y charts of the drawing library: a chart with labelled axes in a window of its own,
// a quick polyline chart, and curve panels drawn into a rectangle of the current window.
#pragma once

#include <cstdio>

constexpr int GR_CHART_TEXT_SIZE = 100;

struct GR_Chart_Record {
    double width, height;   // paper cm
    double margins[4];      // paper cm: first and third narrow the height, second and fourth the width
    double x_min, x_max;
    double y_min, y_max;
    int x_direction;        // 1: x increases to the right
    int y_direction;        // 0: y increases upwards
    double x_step, y_step;  // tick spacing; 0 or less: no ticks
    int grid;
    char x_text[GR_CHART_TEXT_SIZE];
    char y_text[GR_CHART_TEXT_SIZE];
};

// Whether the last chart could be opened (1 at program start).
extern int GR_Chart_Flag;

GR_Chart_Record* Init_GR_Chart(GR_Chart_Record* chart);
// 1 when a range is empty (nothing drawn, the chart flag cleared), else 0.
int Open_GR_Chart(FILE* list, const GR_Chart_Record* chart);
void Close_GR_Chart();
void Draw_GR_Polyline_Chart(FILE* list, int n, const double* xs, const double* ys, int x_direction, int y_direction,
                            double paper_width, double paper_height);
// 1 when drawn; 0 for fewer than 2 or more than 100 points, an x range below 0.1 or no room.
// All y equal: the first and last y of the caller's array become 0 (the curve starts and ends
// on the zero line).
int Draw_GR_Curve_Panel(double x1, double y1, double x2, double y2, const double* xs, double* ys, int n,
                        const char* axis_text, const char* caption, double text_height);
int Draw_GR_Curve_Panel_Even(double x1, double y1, double x2, double y2, double x_start, double x_end, double* ys,
                             int n, const char* axis_text, const char* caption, double text_height);
