// Section lines and force arrows, each one element of the stream built from the line, triangle
// and text primitives, so that an open plot file receives them too.
#include "graphics/gr_marks.h"

#include <cmath>
#include <string>

#include "base/basic_tools.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/gr_text_bytes.h"
#include "toolkit/gr_transform.h"

namespace {
constexpr double Head_Side = 0.26;  // paper cm

// An equilateral triangle of side |h| with one corner on the stub end. A negative h flips the body
// to the other side of that corner: for a = 0 and h = -0.26 the other two corners lie at ex +/-
// 0.13, ey - 0.225.
void Draw_Section_Head(double ex, double ey, double a, double h)
{
    double xs[3] = {ex, ex + h * std::cos(a + 2 * M_PI / 3), ex + h * std::cos(a + M_PI / 3)};
    double ys[3] = {ey, ey + h * std::sin(a + 2 * M_PI / 3), ey + h * std::sin(a + M_PI / 3)};
    Write_GR_Triangle(xs, ys);
}

void Draw_Section_Label(double ex, double ey, double a, double size, const char* label)
{
    // An empty label still gets its stub and head, which the caller tests only for null.
    if (label == nullptr || *label == '\0')
        return;
    const int n = GR_Text_Length(Clean_GR_Text(label));
    // The gap grows with the character count: one character at scale_x = 1 gives 1.5 * 0.25 / 2.7
    // = 0.139. It takes the sign of size, so the text lies beyond the stub end.
    double w = (n + 0.5) * 0.25 / (2.7 * GR_State.scale_x);
    if (size < 0)
        w = -w;
    Draw_GR_Text_Angled(ex - w * std::sin(a), ey + w * std::cos(a), label);
}

// The settings shared by both force arrows, in the element they open.
void Begin_Force_Arrow()
{
    // Opens the element that End_Force_Arrow closes; the two calls must stay paired.
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 2);
    Set_GR_Dash_Pattern(0);
    Write_GR_Fill_Line(55);
}

void End_Force_Arrow(double label_x, double label_y, int h_align, const char* label)
{
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 0.22);
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 6);
    // The label is the caller's finished text; it is not interpreted as a format again.
    Draw_GR_Text_Box_Aligned(label_x, label_y, h_align, 4, label);
    End_GR_Element();
}
}  // namespace

void Draw_GR_Section_Line(double x1, double y1, double x2, double y2, double size, const char* label1,
                          const char* label2)
{
    const double a = Calc_Direction_Angle(x1, y1, x2, y2);
    const double sx = GR_State.scale_x, sy = GR_State.scale_y;
    // Each axis is divided by its own scale because size is a paper length. For a = 0, size = 0.5
    // and scale_y = 2 the stub is 0.5 drawing units long, 1 on paper.
    const double e1x = x1 - 2 * size * std::sin(a) / sx, e1y = y1 + 2 * size * std::cos(a) / sy;
    const double e2x = x2 - 2 * size * std::sin(a) / sx, e2y = y2 + 2 * size * std::cos(a) / sy;
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 6 %lf\n", 0.025);
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
    if (label1 != nullptr)
        Draw_GR_Line(e1x, e1y, x1, y1);
    Draw_GR_Line(x1, y1, x2, y2);
    if (label2 != nullptr)
        Draw_GR_Line(x2, y2, e2x, e2y);
    // The sign opposite to size lays the head back towards the section line, so its corner points
    // outward.
    double h = Head_Side / GR_State.largest_scale;
    if (size > 0)
        h = -h;
    Write_GR_Fill_Line(64);
    Set_GR_Dash_Pattern(0);
    // Write_GR_Triangle does not test fill_switch itself, so the test has to stand here.
    if (GR_State.fill_switch) {
        if (label1 != nullptr)
            Draw_Section_Head(e1x, e1y, a, h);
        if (label2 != nullptr)
            Draw_Section_Head(e2x, e2y, a, h);
    }
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 0.25);
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 6);
    Draw_Section_Label(e1x, e1y, a, size, label1);
    Draw_Section_Label(e2x, e2y, a, size, label2);
    End_GR_Element();
}

void Draw_GR_Force_Arrow_V(double x, double y, double length, const char* label)
{
    if (GR_State.y_reversed)
        length = -length;
    // hl carries the sign of length, so shaft, head and label flip together. For length 2 the head
    // spans y to y + 0.3, the shaft runs on to y + 2 and the label sits at y + 2.45.
    const double hl = 0.15 * length;
    Begin_Force_Arrow();
    Draw_GR_Line(x, y + hl, x, y + length);
    if (GR_State.fill_switch) {
        double xs[3] = {x, x + hl / 2, x - hl / 2};
        double ys[3] = {y, y + hl, y + hl};
        Write_GR_Triangle(xs, ys);
    }
    End_Force_Arrow(x, y + length + 1.5 * hl, 4, label);
}

void Draw_GR_Force_Arrow_H(double x, double y, double length, const char* label)
{
    if (GR_State.y_reversed)
        length = -length;
    const double hl = 0.15 * length;
    Begin_Force_Arrow();
    // The shaft starts at the base of the head, not at the tip.
    Draw_GR_Line(x + hl, y, x + length, y);
    if (GR_State.fill_switch) {
        double xs[3] = {x, x + hl, x + hl};
        double ys[3] = {y, y + hl / 2, y - hl / 2};
        Write_GR_Triangle(xs, ys);
    }
    End_Force_Arrow(x + length + 1.5 * hl, y, 2, label);
}
