// Charts and curve panels. A chart opens its own graphic window whose scales turn data units
// into paper cm; the panels map their data into a rectangle of the window already open.
#include "graphics/gr_chart.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/basic_tools.h"
#include "base/numeric.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/gr_text_bytes.h"

// Shared between the calls: Open_GR_Chart sets it to 1 or, when it refuses the ranges, to 0. At 0,
// Close_GR_Chart writes no end record and Draw_GR_Polyline_Chart draws nothing.
int GR_Chart_Flag = 1;

namespace {
constexpr int Panel_Max_Points = 100;
// Smallest x range a panel accepts; it also keeps the division in the x mapping away from 0.
constexpr double Panel_Min_Range = 0.1;
constexpr double Equal_Tolerance = 1e-5;

int Tick_Decimals(double step)
{
    // Rounding first keeps a step stored as 0.0999999 in the class of 0.1. Steps of 0.05, 0.5 and
    // 5 give 2, 1 and 0 decimals.
    if (Round_To_Decimals(step, 2) < 0.1)
        return 2;
    if (Round_To_Decimals(step, 1) < 1)
        return 1;
    return 0;
}

// Tick values k * step inside (lo, hi), 0 left out.
std::vector<double> Tick_Values(double lo, double hi, double step)
{
    std::vector<double> ticks;
    // The step must be positive, or these loops may not end; Draw_Axis_Ticks checks this first.
    // For the range -25 to 30 and step 10 the values are -10, -20, 10, 20, with 30 left out
    // because the limits are exclusive.
    for (int k = 1; -k * step > lo; k++)
        ticks.push_back(-k * step);
    for (int k = 1; k * step < hi; k++)
        ticks.push_back(k * step);
    return ticks;
}

// The arguments a and b are 0.1 cm of paper expressed in x and y data units, so ticks and label
// gaps keep their paper size at any scale.
void Draw_Axis_Ticks(const GR_Chart_Record* c, bool x_axis, double a, double b)
{
    const double step = x_axis ? c->x_step : c->y_step;
    // The default step of -1 from Init_GR_Chart ends here, so a chart has no ticks or grid until a
    // step is set. The negated test also stops a NaN.
    if (!(step > 0))
        return;
    // Built in two stages: a step of 0.5 gives the format "%.1f", which then prints each tick
    // value.
    const std::string format = Format_GR_Text("%%.%df", Tick_Decimals(step));
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 0.2);
    for (double t : Tick_Values(x_axis ? c->x_min : c->y_min, x_axis ? c->x_max : c->y_max, step)) {
        const std::string label = Format_GR_Text(format.c_str(), t);
        // Set again for every tick, since a grid line drawn for the previous one writes line
        // settings of its own.
        Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);
        Set_GR_Dash_Pattern(0);
        if (x_axis) {
            // Open_GR_Chart swaps the window's y edges for a nonzero direction, so the offset
            // changes sign to keep the label on the same side on paper.
            if (c->y_direction != 0)
                Draw_GR_Text_Box_Aligned(t, 1.5 * b, 0, 4, label.c_str());
            else
                Draw_GR_Text_Box_Aligned(t, -2 * b, 2, 4, label.c_str());
            Draw_GR_Line(t, -b / 2, t, b / 2);
        } else {
            Draw_GR_Text_Box_Aligned(-1.5 * a, t, 0, 4, label.c_str());
            Draw_GR_Line(-a / 2, t, a / 2, t);
        }
        if (c->grid) {
            Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);
            Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
            if (x_axis)
                Draw_GR_Line(t, c->y_min, t, c->y_max);
            else
                Draw_GR_Line(c->x_min, t, c->x_max, t);
        }
    }
}

void Draw_Head(double x0, double y0, double x1, double y1, double x2, double y2)
{
    if (!GR_State.fill_switch)
        return;
    double xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
    Write_GR_Triangle(xs, ys);
}

// A power of ten that gives a few ticks over the range.
double Tick_Step(double range)
{
    // The logarithm needs a positive range. A range of 37 gives log10 of about 1.57, floor 1 and a
    // step of 10; a range of 0.5 gives 0.1.
    if (!(range > 0))
        return 0;
    return std::pow(10.0, std::floor(std::log10(range)));
}

// Common body of both panel functions. It returns 0 before anything is written if the data or
// rectangle do not fit, and 1 once the panel is drawn. The even flag affects only how the axis
// text and caption are written.
int Draw_Panel(double x1, double y1, double x2, double y2, const std::vector<double>& xs, double* ys, int n,
               const char* axis_text, const char* caption, double text_height, bool even)
{
    if (n < 2 || n > Panel_Max_Points)
        return 0;
    const double x_lo = *std::min_element(xs.begin(), xs.end());
    const double x_hi = *std::max_element(xs.begin(), xs.end());
    if (x_hi - x_lo < Panel_Min_Range)
        return 0;
    const bool has_caption = caption != nullptr && *caption != '\0';
    // Keeps a strip for the axis text at the left and, when there is a caption, one below the
    // frame. The corners may come in any order.
    const double left = std::min(x1, x2) + text_height - 0.04;
    const double right = std::max(x1, x2);
    const double bottom = std::min(y1, y2) + (has_caption ? 1.3 * text_height : 0.0);
    const double top = std::max(y1, y2);
    if (right - left < 0.1 || top - bottom < 0.1)
        return 0;
    bool all_equal = true;
    for (int i = 1; i < n; i++)
        all_equal = all_equal && std::fabs(ys[i] - ys[0]) < Equal_Tolerance;
    if (all_equal) {
        // This writes into the caller's array: a constant curve gets its first and last value set
        // to 0. With n = 2 nothing but zeros is left, and the range check below has to widen the
        // scale.
        ys[0] = 0;
        ys[n - 1] = 0;
    }
    // Zero is always part of the y range, so the base line at Y(0) falls inside the frame.
    double y_lo = std::min(0.0, *std::min_element(ys, ys + n));
    double y_hi = std::max(0.0, *std::max_element(ys, ys + n));
    // A flat curve at 0 would make the y mapping divide by 0, so the range is widened to 1.
    if (y_hi - y_lo < Equal_Tolerance)
        y_hi = y_lo + 1;
    // Linear mapping into the frame: with data from 0 to 50 and a frame from 1 to 11, x = 25 lands
    // at 6.
    auto X = [&](double x) { return left + (x - x_lo) / (x_hi - x_lo) * (right - left); };
    auto Y = [&](double y) { return bottom + (y - y_lo) / (y_hi - y_lo) * (top - bottom); };
    Begin_GR_Element();
    std::vector<double> px, py;
    // The outline starts and ends on the base line, so the area between curve and zero can be
    // filled. It has n + 2 points.
    px.push_back(X(xs[0]));
    py.push_back(Y(0));
    for (int i = 0; i < n; i++) {
        px.push_back(X(xs[i]));
        py.push_back(Y(ys[i]));
    }
    px.push_back(X(xs[n - 1]));
    py.push_back(Y(0));
    Fprintf_If_Open(GR_Stream, " 6 %lf\n", 0.015);
    Write_GR_Fill_Line(11);
    if (GR_State.fill_switch)
        Write_GR_Polygon(static_cast<int>(px.size()), px.data(), py.data());
    Draw_GR_Outline(static_cast<int>(px.size()), px.data(), py.data());
    Fprintf_If_Open(GR_Stream, " 6 %lf\n", 0.04);
    Draw_GR_Rect_Outline(left, bottom, right, top);
    Draw_GR_Line(left, Y(0), right, Y(0));
    Fprintf_If_Open(GR_Stream, " 6 %lf\n", 0.01);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 0.8 * text_height);
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 6);
    const double x_step = Tick_Step(x_hi - x_lo);
    const double y_step = Tick_Step(y_hi - y_lo);
    // Below 1 the step is a negative power of ten whose exponent gives the decimals: 0.01 leads to
    // "%.2lf".
    const std::string x_format = x_step >= 1 ? "%.0lf" : Format_GR_Text("%%.%dlf", -static_cast<int>(std::log10(x_step)));
    const std::string y_format = y_step >= 1 ? "%.0lf" : Format_GR_Text("%%.%dlf", -static_cast<int>(std::log10(y_step)));
    // Starts at the first multiple of the step not below x_lo: data from 3 to 40 give 10, 20, 30
    // and 40. The small slack keeps the last tick when the repeated addition ends slightly above
    // x_hi.
    for (double t = std::ceil(x_lo / x_step) * x_step; t <= x_hi + 1e-9; t += x_step) {
        Draw_GR_Line(X(t), bottom, X(t), top);
        Draw_GR_Text_Aligned(X(t), bottom, 4, 1, Format_GR_Text(x_format.c_str(), t).c_str());
    }
    for (double t = std::ceil(y_lo / y_step) * y_step; t <= y_hi + 1e-9; t += y_step) {
        Draw_GR_Line(left, Y(t), right, Y(t));
        Draw_GR_Text_Aligned(left, Y(t), 0, 4, Format_GR_Text(y_format.c_str(), t).c_str());
    }
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 7);
    Write_GR_Fill_Line(0);
    Fprintf_If_Open(GR_Stream, " 23 %d %d\n", 1, 0);
    const double axis_x = std::min(x1, x2) + text_height / 2;
    if (even) {
        Draw_GR_Text_Vertical(axis_x, (bottom + top) / 2, axis_text);
        if (has_caption)
            Draw_GR_Text_Centred((left + right) / 2, bottom - 0.95 * text_height, caption);
    } else {
        // The text angle is shared by all later drawing, so it is changed for this one text and
        // put back.
        const double saved = GR_State.text_angle;
        GR_State.text_angle = M_PI / 2 * GR_State.handedness;
        Draw_GR_Text_Angled(axis_x, (bottom + top) / 2, axis_text);
        GR_State.text_angle = saved;
        if (has_caption)
            Draw_GR_Text_Printf((left + right) / 2, bottom - 0.95 * text_height, 4, 4, "%s", caption);
    }
    End_GR_Element();
    return 1;
}
}  // namespace

GR_Chart_Record* Init_GR_Chart(GR_Chart_Record* chart)
{
    *chart = GR_Chart_Record{};
    chart->width = chart->height = 5.0;
    for (double& m : chart->margins)
        m = 0.5;
    chart->x_min = chart->y_min = 0;
    chart->x_max = chart->y_max = 100;
    chart->x_direction = 1;
    chart->y_direction = 0;
    // Negative steps switch ticks and grid off; the caller sets positive ones to get them.
    chart->x_step = chart->y_step = -1;
    chart->grid = 0;
    return chart;
}

// Returns 1 and draws nothing when a range is unusable, otherwise 0 with the window left open for
// the caller's curves until Close_GR_Chart.
int Open_GR_Chart(FILE* list, const GR_Chart_Record* c)
{
    GR_Chart_Flag = 1;
    // After rounding to 3 decimals the range must still be positive, so reversed, nearly empty and
    // NaN ranges are refused before the scales divide by them.
    if (!(Round_To_Decimals(c->x_max - c->x_min, 3) > 0) || !(Round_To_Decimals(c->y_max - c->y_min, 3) > 0)) {
        GR_Chart_Flag = 0;
        return 1;
    }
    // The margins run bottom, right, top, left. With the defaults 4 of the 5 cm remain for 100
    // units, so the scale is 0.04 cm per unit.
    const double sx = (c->width - c->margins[1] - c->margins[3]) / (c->x_max - c->x_min);
    const double sy = (c->height - c->margins[0] - c->margins[2]) / (c->y_max - c->y_min);
    // The margins are turned into data units and added outside the range: by default 0.5 / 0.04 =
    // 12.5, so the window runs from -12.5 to 112.5, again 5 cm.
    double wx1 = c->x_min - c->margins[3] / sx, wx2 = c->x_max + c->margins[1] / sx;
    double wy1 = c->y_min - c->margins[0] / sy, wy2 = c->y_max + c->margins[2] / sy;
    // Swapping the window's edges mirrors the axis while the data keep their own coordinates.
    if (c->x_direction != 1)
        Swap_Doubles(&wx1, &wx2);
    if (c->y_direction != 0)
        Swap_Doubles(&wy1, &wy2);
    Open_GR_Window_Plain(list, wx1, wy1, wx2, wy2, sx, sy);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 0.25);
    Fprintf_If_Open(GR_Stream, " 16 %lf\n", 2.0);
    Set_GR_Dash_Pattern(0);
    const double a = 0.1 / sx, b = 0.1 / sy;
    Draw_GR_Line(c->x_min, 0, c->x_max, 0);
    Draw_Head(c->x_max + 2 * a, 0, c->x_max, -b, c->x_max, b);
    // The precision limits how far the text is read, even if it fills its field without a
    // terminator.
    Draw_GR_Text_Box_Printf(c->x_max + 3 * a, 0, 4, c->x_direction == 3 ? 1 : 3, "%.*s", GR_CHART_TEXT_SIZE - 1,
                            c->x_text);
    Draw_Axis_Ticks(c, true, a, b);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 2);
    // Written again because the ticks of the x axis set this value to 0.2.
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 0.25);
    Set_GR_Dash_Pattern(0);
    Draw_GR_Line(0, c->y_min, 0, c->y_max);
    Draw_Head(0, c->y_max + 2 * b, -a, c->y_max, a, c->y_max);
    Draw_GR_Text_Box_Printf(0, c->y_max + 2.5 * b, c->y_direction == 2 ? 0 : 2, 4, "%.*s", GR_CHART_TEXT_SIZE - 1,
                            c->y_text);
    Draw_Axis_Ticks(c, false, a, b);
    return 0;
}

void Close_GR_Chart()
{
    // The end record belongs to an opened window, so it is left out after a refused opening. The
    // flag itself stays as it is.
    if (GR_Chart_Flag)
        Fprintf_If_Open(GR_Stream, " -1\n");
}

// Opens and closes a window of its own, so it needs no Open_GR_Chart. It redirects GR_Stream and
// overwrites the scales and angles in GR_State, and these stay changed after the return.
void Draw_GR_Polyline_Chart(FILE* list, int n, const double* xs, const double* ys, int x_direction, int y_direction,
                            double paper_width, double paper_height)
{
    if (!GR_Chart_Flag || n < 1)
        return;
    // Including 0 keeps both axes, which cross at the origin, inside the window.
    const double x_min = std::min(0.0, xs[Find_Index_Of_Extreme(n, xs, 0)]);
    const double x_max = std::max(0.0, xs[Find_Index_Of_Extreme(n, xs, 1)]);
    const double y_min = std::min(0.0, ys[Find_Index_Of_Extreme(n, ys, 0)]);
    const double y_max = std::max(0.0, ys[Find_Index_Of_Extreme(n, ys, 1)]);
    if (!(x_max - x_min > 0) || !(y_max - y_min > 0))
        return;
    GR_Stream = list;
    // Must be set before the first line is drawn, since the lines below are given in data units.
    GR_State.scale_x = paper_width / (x_max - x_min);
    GR_State.scale_y = paper_height / (y_max - y_min);
    GR_State.largest_scale = std::max(GR_State.scale_x, GR_State.scale_y);
    GR_State.rotation = 0;
    GR_State.text_angle = 0;
    GR_State.handedness = 1;
    GR_State.x_reversed = false;
    GR_State.y_reversed = false;
    const double sx = GR_State.scale_x, sy = GR_State.scale_y;
    // The edges are in paper cm with 1 cm added on each side: x from 0 to 50 on a width of 10
    // gives a scale of 0.2 and a window from -1 to 11.
    double wx1 = x_min * sx - 1, wx2 = x_max * sx + 1, wy1 = y_min * sy - 1, wy2 = y_max * sy + 1;
    if (x_direction != 1)
        Swap_Doubles(&wx1, &wx2);
    if (y_direction != 0)
        Swap_Doubles(&wy1, &wy2);
    Fprintf_If_Open(GR_Stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_If_Open(GR_Stream, "%d\n", -1);
    Fprintf_If_Open(GR_Stream, "%lf %lf %lf %lf\n", wx1, wx2, wy1, wy2);
    Draw_GR_Line(x_min, 0, x_max, 0);
    Draw_GR_Line(0, y_min, 0, y_max);
    for (int i = 0; i + 1 < n; i++)
        Draw_GR_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    Fprintf_If_Open(GR_Stream, " -1\n");
}

int Draw_GR_Curve_Panel(double x1, double y1, double x2, double y2, const double* xs, double* ys, int n,
                        const char* axis_text, const char* caption, double text_height)
{
    // Checked before the copy, which reads n values from xs. The values in ys are passed on
    // uncopied and may be changed by Draw_Panel.
    if (n < 2 || n > Panel_Max_Points)
        return 0;
    return Draw_Panel(x1, y1, x2, y2, std::vector<double>(xs, xs + n), ys, n, axis_text, caption, text_height, false);
}

int Draw_GR_Curve_Panel_Even(double x1, double y1, double x2, double y2, double x_start, double x_end, double* ys,
                             int n, const char* axis_text, const char* caption, double text_height)
{
    // At least two points are needed, because the spacing divides by n - 1.
    if (n < 2 || n > Panel_Max_Points)
        return 0;
    std::vector<double> xs(n);
    // From 0 to 10 with n = 5 the positions are 0, 2.5, 5, 7.5 and 10, so both ends are met.
    for (int i = 0; i < n; i++)
        xs[i] = x_start + i * (x_end - x_start) / (n - 1);
    return Draw_Panel(x1, y1, x2, y2, xs, ys, n, axis_text, caption, text_height, true);
}
