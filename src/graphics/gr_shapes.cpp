// Geometry primitives. Points are turned by the negative window rotation and written times the
// window scales; the plot file receives the turned, unscaled points (plot_file.cpp mirrors y).
#include "graphics/gr_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/basic_tools.h"
#include "base/filenames.h"
#include "base/numeric.h"
#include "base/oli.h"
#include "graphics/gr_line_text.h"
#include "graphics/gr_ink.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/gr_text_bytes.h"
#include "toolkit/gr_transform.h"
#include "graphics/plot_file.h"
#include "gui/zeb.h"

namespace {
// The " 24" line of a filled rectangle: corners turned, then ordered in the window's directions.
void Write_Box_Line(double* x1, double* y1, double* x2, double* y2)
{
    Turn_GR_Point(x1, y1);
    Turn_GR_Point(x2, y2);
    if (GR_State.x_reversed ? *x1 < *x2 : *x1 > *x2)
        std::swap(*x1, *x2);
    if (GR_State.y_reversed ? *y1 < *y2 : *y1 > *y2)
        std::swap(*y1, *y2);
    const double sx = GR_State.scale_x, sy = GR_State.scale_y;
    GR_Line_Text(" 24 ").Numbers({*x1 * sx, *y2 * sy, *x2 * sx, *y1 * sy}).Text("\n").Write(GR_Stream);
}

constexpr double Two_Pi = 6.283185307179586;
constexpr double Radians_Per_Degree = M_PI / 180.0;

void Write_Turned_Line(double x1, double y1, double x2, double y2)
{
    const double sx = GR_State.scale_x, sy = GR_State.scale_y;
    if (GR_Stream != nullptr)
        GR_Line_Text(" 1 ").Numbers({x1 * sx, y1 * sy, x2 * sx, y2 * sy}).Text("\n").Write(GR_Stream);
    Add_GR_Ink_Line(x1, y1, x2, y2);
    Write_Plot_Line(x1, y1, x2, y2);
}

void Append_Point(GR_Line_Text& line, double x, double y)
{
    line.Numbers({x * GR_State.scale_x, y * GR_State.scale_y});
}

// Arc angles in radians: A in 0 ... 2pi, E not below A (the arc runs counter-clockwise).
void Arc_Angles(double start, double sweep, double* A, double* E)
{
    *A = start * Radians_Per_Degree;
    while (*A < 0)
        *A += Two_Pi;
    *E = (start + sweep) * Radians_Per_Degree;
    while (*E < *A)
        *E += Two_Pi;
}

// The grid angles k * step strictly between A and E. The grid is fixed to the x axis; a grid
// angle within 0.00001 of either end belongs to that end, so no null segment is drawn. The
// search starts one step below A: every grid angle further down lies more than a step below A
// and E and could neither end the grid nor belong to it.
std::vector<double> Arc_Grid(double A, double E, double step)
{
    std::vector<double> grid;
    for (int k = std::max(0, static_cast<int>(A / step) - 1); k * step < 2 * Two_Pi; k++) {
        const double t = k * step;
        if (Round_To_Decimals(t - E, 5) >= 0)
            break;
        if (Round_To_Decimals(t - A, 5) > 0)
            grid.push_back(t);
    }
    return grid;
}

// The cosines and sines of an arc's angles: A, the grid, E. The arcs of a drawing repeat (every
// dot that ends a dimension is the same full circle), so those of the last arc are kept for the
// next one with the same ends and step: the same values without the grid and the trigonometry.
struct Arc_Directions {
    double A = std::nan(""), E = 0.0, step = 0.0;  // NaN: none kept
    std::vector<double> cos, sin;
};

const Arc_Directions& Directions_Of(double A, double E, double step)
{
    thread_local Arc_Directions kept;
    if (kept.A == A && kept.E == E && kept.step == step)
        return kept;
    kept.A = std::nan("");
    kept.cos.clear();
    kept.sin.clear();
    auto add = [](double t) {
        kept.cos.push_back(std::cos(t));
        kept.sin.push_back(std::sin(t));
    };
    add(A);
    for (double t : Arc_Grid(A, E, step))
        add(t);
    add(E);
    kept.A = A;
    kept.E = E;
    kept.step = step;
    return kept;
}

// The points of an arc from A over the grid to E, in drawing coordinates.
void Arc_Points(double x, double y, double r, double A, double E, double step, std::vector<double>& xs,
                std::vector<double>& ys)
{
    const Arc_Directions& d = Directions_Of(A, E, step);
    xs.reserve(xs.size() + d.cos.size());
    ys.reserve(ys.size() + d.cos.size());
    for (size_t i = 0; i < d.cos.size(); i++) {
        xs.push_back(x + r * d.cos[i]);
        ys.push_back(y + r * d.sin[i]);
    }
}

// A ready polygon of turned points: the " 18" line and the polygon area.
void Write_Turned_Polygon(int n, const double* xs, const double* ys, const char* end)
{
    if (GR_Stream == nullptr)
        return;
    GR_Line_Text line(" 18 ");
    line.Integer(n);
    for (int i = 0; i < n; i++)
        Append_Point(line, xs[i], ys[i]);
    line.Text(end).Write(GR_Stream);
}

// cos and sin of k pi / 16 for k = 0 ... 32, computed once for every circle of the run.
struct Circle_Steps {
    double cos[33], sin[33];
    Circle_Steps()
    {
        for (int k = 0; k <= 32; k++) {
            const double t = k * M_PI / 16;
            cos[k] = std::cos(t);
            sin[k] = std::sin(t);
        }
    }
};

void Append_Circle_Points(GR_Line_Text& line, double x, double y, double r_x, double r_y, int count, int closing)
{
    static const Circle_Steps steps;
    for (int k = 0; k < count + closing; k++)
        Append_Point(line, x + r_x * steps.cos[k], y + r_y * steps.sin[k]);
}

// The " 18" line of circles around one centre, each of 32 points and a closing point or not.
void Write_Circle_Polygon(double x, double y, int n, std::initializer_list<double> radii_x,
                          std::initializer_list<double> radii_y, int closing)
{
    if (GR_Stream == nullptr)
        return;
    GR_Line_Text line(" 18 ");
    line.Integer(n);
    const double* r_y = radii_y.begin();
    for (double r_x : radii_x)
        Append_Circle_Points(line, x, y, r_x, *r_y++, 32, closing);
    line.Text("\n").Write(GR_Stream);
}

// Half height of a box around a text of n characters (the boxed and framed texts).
double Half_Width_Factor(int n) { return n > 1.1 ? 0.8 * n : n; }

void Draw_Box_Around_Text(double x, double y, double h, const std::string& text)
{
    const double w = h * Half_Width_Factor(GR_Text_Length(text));
    Draw_GR_Box(x - w, y - h, x + w, y + h);
    Draw_GR_Rect_Outline(x - w, y - h, x + w, y + h);
    Draw_GR_Text_Angled(x, y, text.c_str());
}

// Slot outline: rectangle with semicircular ends in pi/16 steps, along x, centred on (x, y).
void Slot_Points(double x, double y, double length, double width, std::vector<double>& xs, std::vector<double>& ys)
{
    const double r = width / 2;
    const double half = std::max(0.0, length / 2 - r);
    for (int k = 0; k <= 16; k++) {
        const double t = -M_PI / 2 + k * M_PI / 16;
        xs.push_back(x + half + r * std::cos(t));
        ys.push_back(y + r * std::sin(t));
    }
    for (int k = 0; k <= 16; k++) {
        const double t = M_PI / 2 + k * M_PI / 16;
        xs.push_back(x - half + r * std::cos(t));
        ys.push_back(y + r * std::sin(t));
    }
}
}  // namespace

void Draw_GR_Line(double x1, double y1, double x2, double y2)
{
    Turn_GR_Point(&x1, &y1);
    Turn_GR_Point(&x2, &y2);
    Write_Turned_Line(x1, y1, x2, y2);
}

void Draw_GR_Outline(int n, const double* xs, const double* ys)
{
    if (n >= 2) {
        for (int i = 0; i + 1 < n; i++)
            Draw_GR_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
        Draw_GR_Line(xs[0], ys[0], xs[n - 1], ys[n - 1]);
    } else if (n <= -2) {
        for (int i = 0; i + 1 < -n; i++)
            Draw_GR_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    }
}

void Draw_GR_Box(double x1, double y1, double x2, double y2)
{
    Write_Box_Line(&x1, &y1, &x2, &y2);
    Write_Plot_Rect_Area(x1, y1, x2, y2);
}

void Draw_GR_Box_With_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1, double hx2,
                           double hy2)
{
    Write_Box_Line(&x1, &y1, &x2, &y2);
    Write_GR_Fill_Line(0);
    Write_Box_Line(&hx1, &hy1, &hx2, &hy2);
    const double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    const double hxs[4] = {hx1, hx1, hx2, hx2}, hys[4] = {hy1, hy2, hy2, hy1};
    const double* hole_xs[1] = {hxs};
    const double* hole_ys[1] = {hys};
    const int hole_n[1] = {4};
    Write_Plot_Holed_Area(4, xs, ys, 1, hole_n, hole_xs, hole_ys, 0, nullptr, nullptr, nullptr, "0 0.0");
}

void Draw_GR_Polygon_With_Holes(int n, double* xs, double* ys, int hole_count, const int* hole_ns, double** hole_xs,
                                double** hole_ys, int circle_count, const double* circle_xs, const double* circle_ys,
                                const double* diameters)
{
    {
        Plot_File_Hold hold;
        Draw_GR_Filled_Polygon(n, xs, ys);
        Write_GR_Fill_Line(0);
        for (int h = 0; h < hole_count; h++)
            Draw_GR_Filled_Polygon(hole_ns[h], hole_xs[h], hole_ys[h]);
        for (int c = 0; c < circle_count; c++)
            Draw_GR_Disc(circle_xs[c], circle_ys[c], diameters[c]);
    }
    if (Plot_File == nullptr || n < 1)
        return;
    // The plot file receives one area of the turned points with every hole as an inner contour.
    std::vector<std::vector<double>> px, py;
    auto Turned = [&](int count, const double* x, const double* y) {
        px.emplace_back(x, x + count);
        py.emplace_back(y, y + count);
        Transform_Points(px.back().data(), py.back().data(), count, 0.0, 0.0, GR_State.rotation, 1.0);
    };
    Turned(n, xs, ys);
    for (int h = 0; h < hole_count; h++)
        Turned(hole_ns[h], hole_xs[h], hole_ys[h]);
    std::vector<double> cx(circle_xs, circle_xs + circle_count), cy(circle_ys, circle_ys + circle_count), radii;
    Transform_Points(cx.data(), cy.data(), circle_count, 0.0, 0.0, GR_State.rotation, 1.0);
    for (int c = 0; c < circle_count; c++)
        radii.push_back(diameters[c] / 2);
    std::vector<const double*> hx, hy;
    for (int h = 1; h <= hole_count; h++) {
        hx.push_back(px[h].data());
        hy.push_back(py[h].data());
    }
    Write_Plot_Holed_Area(n, px[0].data(), py[0].data(), hole_count, hole_ns, hx.data(), hy.data(), circle_count,
                          cx.data(), cy.data(), radii.data(), "1 0.0");
}

void Write_GR_Fill_Sample_List(FILE* list)
{
    Printf_OLI(list, "%s", "\xCE" "bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:\n");
    End_OLI_Paragraph(list);
    // 65 boxes of 1.2 x 0.6 cm in rows of 13, each with its pattern number below it.
    const int columns = 13, rows = 5;
    const double w = 1.2, h = 0.6, step_x = 1.3, step_y = 1.1;
    Open_GR_Window(list, 0, rows * step_y, columns * step_x, 0, 1, 1, 0.0, nullptr);
    for (int pattern = 0; pattern <= 64; pattern++) {
        const double x = (pattern % columns) * step_x, y = (pattern / columns) * step_y;
        Set_GR_Fill_Pattern(pattern);
        Draw_GR_Box(x, y, x + w, y + h);
        Draw_GR_Rect_Outline(x, y, x + w, y + h);
        Draw_GR_Text_Printf(x + w / 2, y + h + 0.05, 4, 1, "%d", pattern);
    }
    Fprintf_If_Open(GR_Stream, " -1\n");
}

int Show_GR_Fill_Samples(void)
{
    char name[Component_Name_Limit + 1];
    if (Make_Temp_File_Name(name) == nullptr)
        return 1;
    FILE* list = Open_File_No_Follow(name, "w");
    if (list == nullptr) {
        std::remove(name);
        return 1;
    }
    Write_GR_Fill_Sample_List(list);
    const bool written = std::ferror(list) == 0;
    const bool closed = std::fclose(list) == 0;
    const int result = written && closed ? Quick_OLI_View(nullptr, name) : 1;
    std::remove(name);
    return result;
}

void Draw_GR_Filled_Polygon(int n, double* xs, double* ys)
{
    if (GR_State.fill_switch)
        Write_GR_Polygon(n, xs, ys);
}

void Write_GR_Polygon(int n, double* xs, double* ys)
{
    Transform_Points(xs, ys, n, 0.0, 0.0, GR_State.rotation, 1.0);
    Write_Turned_Polygon(n, xs, ys, " \n");
    Write_Plot_Polygon_Area(n, xs, ys);
    Untransform_Points(xs, ys, n, 0.0, 0.0, GR_State.rotation, 1.0);
}

void Write_GR_Triangle(double* xs, double* ys) { Write_GR_Polygon(3, xs, ys); }

void Draw_GR_Arc(double x, double y, double diameter, double start, double sweep)
{
    double A, E;
    Arc_Angles(start, sweep, &A, &E);
    const double step = sweep <= 180 ? M_PI / 32 : M_PI / 16;
    std::vector<double> xs, ys;
    Arc_Points(x, y, diameter / 2, A, E, step, xs, ys);
    // Each point is turned once and serves as the end of one segment and the start of the next.
    for (size_t i = 0; i < xs.size(); i++)
        Turn_GR_Point(&xs[i], &ys[i]);
    Open_Plot_Group();
    for (size_t i = 1; i < xs.size(); i++)
        Write_Turned_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
    Close_Plot_Group();
}

// The sector turns with the window like every other shape, and reaches the plot file as a
// polygon area inside its group.
void Draw_GR_Sector(double x, double y, double diameter, double start, double sweep)
{
    double A, E;
    Arc_Angles(start, sweep, &A, &E);
    std::vector<double> xs{x}, ys{y};
    Arc_Points(x, y, diameter / 2, A, E, M_PI / 16, xs, ys);
    const int n = static_cast<int>(xs.size());
    Transform_Points(xs.data(), ys.data(), n, 0.0, 0.0, GR_State.rotation, 1.0);
    Open_Plot_Group();
    Write_Turned_Polygon(n, xs.data(), ys.data(), "\n");
    Write_Plot_Polygon_Area(n, xs.data(), ys.data());
    Close_Plot_Group();
}

void Draw_GR_Disc(double x, double y, double diameter)
{
    const double r = diameter / 2;
    Turn_GR_Point(&x, &y);
    Write_Circle_Polygon(x, y, 32, {r}, {r}, 0);
    Write_Plot_Disc_Area(x, y, r);
}

void Draw_GR_Ring(double x, double y, double outer_diameter, double inner_diameter)
{
    const double R = outer_diameter / 2, ri = inner_diameter / 2;
    Turn_GR_Point(&x, &y);
    Write_Circle_Polygon(x, y, 66, {R, ri}, {R, ri}, 1);
    Write_Plot_Ring_Area(x, y, R, ri);
}

void Draw_GR_Rect_Outline(double x1, double y1, double x2, double y2)
{
    Draw_GR_Line(x1, y1, x1, y2);
    Draw_GR_Line(x1, y2, x2, y2);
    Draw_GR_Line(x2, y2, x2, y1);
    Draw_GR_Line(x2, y1, x1, y1);
}

void Draw_GR_Centred_Rect_Outline(double x, double y, double width, double height)
{
    Draw_GR_Rect_Outline(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void Draw_GR_Centred_Box(double x, double y, double width, double height)
{
    Draw_GR_Box(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void Draw_GR_Boxed_Text(double x, double y, double text_height, const char* text)
{
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", text_height);
    Set_GR_Fill_Pattern(0);
    Draw_Box_Around_Text(x, y, 0.8 * text_height / GR_State.scale_y, Clean_GR_Text(text));
    End_GR_Element();
}

void Draw_GR_Boxed_Number(double x, double y, double text_height, int number)
{
    Draw_GR_Boxed_Text(x, y, text_height, Format_GR_Text("%d", number).c_str());
}

void Draw_GR_Framed_Text(double x, double y, double height, double divisor, const char* text)
{
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 2);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", height);
    Set_GR_Fill_Pattern(0);
    Draw_Box_Around_Text(x, y, 0.8 * height / divisor, Clean_GR_Text(text));
    End_GR_Element();
}

void Draw_GR_Circled_Text(double x, double y, double height, double divisor, const char* raw)
{
    const std::string text = Clean_GR_Text(raw);
    const int n = GR_Text_Length(text);
    double d = 1.52 * (height / divisor) * n;
    if (n < 1.1)
        d *= 1.5;
    Begin_GR_Element();
    Set_GR_Dash_Pattern(0);
    Set_GR_Fill_Pattern(0);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 2);
    Draw_GR_Disc(x, y, d);
    Draw_GR_Arc(x, y, d, 0.0, 360.0);
    Draw_GR_Text_Centred(x, y, text.c_str());
    End_GR_Element();
}

void Draw_GR_Circled_Number(double x, double y, double height, double divisor, int number)
{
    Draw_GR_Circled_Text(x, y, height, divisor, Format_GR_Text("%d", number).c_str());
}

void Draw_GR_Arc_Direct(double x, double y, double diameter, double start, double sweep)
{
    double A, E;
    Arc_Angles(start, sweep, &A, &E);
    std::vector<double> xs, ys;
    Arc_Points(x, y, diameter / 2, A, E, sweep <= 180 ? M_PI / 32 : M_PI / 16, xs, ys);
    const int n = static_cast<int>(xs.size());
    Transform_Points(xs.data(), ys.data(), n, 0.0, 0.0, GR_State.rotation, 1.0);
    Open_Plot_Group();
    for (int i = 1; i < n; i++)
        Write_Turned_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
    Close_Plot_Group();
}

void Draw_GR_Slot_Outline(double x, double y, double length, double width)
{
    std::vector<double> xs, ys;
    Slot_Points(x, y, length, width, xs, ys);
    Draw_GR_Outline(static_cast<int>(xs.size()), xs.data(), ys.data());
}

void Draw_GR_Slot(double x, double y, double length, double width)
{
    std::vector<double> xs, ys;
    Slot_Points(x, y, length, width, xs, ys);
    Draw_GR_Filled_Polygon(static_cast<int>(xs.size()), xs.data(), ys.data());
}

void Draw_GR_Disc_Round(double x, double y, double diameter)
{
    const double r = diameter / 2;
    Turn_GR_Point(&x, &y);
    const double r_y = r * GR_State.scale_x / GR_State.scale_y;
    Write_Circle_Polygon(x, y, 32, {r}, {r_y}, 0);
    Write_Plot_Disc_Area(x, y, r);
}

void Draw_GR_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline)
{
    const double a = Calc_Direction_Angle(x1, y1, x2, y2);
    const double nx = -std::sin(a) * width / 2, ny = std::cos(a) * width / 2;
    double xs[4] = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
    double ys[4] = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
    Draw_GR_Filled_Polygon(4, xs, ys);
    if (outline)
        Draw_GR_Outline(4, xs, ys);
}
