// Arrows and load symbols of the drawing library. Each arrow is built in its own frame (tip at
// the origin, pointing along +x), turned and moved into place, and written as one element.
#include "graphics/gr_arrows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/gr_text_bytes.h"
#include "toolkit/gr_transform.h"

namespace {
// Single arrows are laid out in local points, transformed once and drawn according to their head
// type. Line loads place small arrows at evenly spaced stations under a load line, while member
// loads divide the member into spans and call Draw_GR_Arrow for each arrow. Arrows and line loads
// bracket their output with Begin_GR_Element and End_GR_Element, which must stay paired and which
// nest when a load or moment symbol draws complete arrows inside its own element. Text angle,
// scale and fill switch are shared through GR_State.
constexpr double Two_Pi = 6.283185307179586;
// Compared with the horizontal extent only, so a vertical line load draws nothing.
constexpr double Line_Load_Tolerance = 1e-5;
constexpr double Member_Station_Spacing = 200.0;  // drawing units per arrow of a member load

// Local points of an arrow: tip, the two head corners, tail, head base.
enum { Tip, Corner_1, Corner_2, Tail, Base, Arrow_Points };

// Both arrays need room for at least Arrow_Points values. Tip and corners have to stay the first
// three entries, because the outline and triangle calls take the start of the arrays as the head.
void Arrow_Frame(double* xs, double* ys, double length, double head_length, double head_width)
{
    const double x[Arrow_Points] = {0, -head_length, -head_length, -length, -head_length};
    const double y[Arrow_Points] = {0, -head_width / 2, head_width / 2, 0, 0};
    std::copy(x, x + Arrow_Points, xs);
    std::copy(y, y + Arrow_Points, ys);
}

void Draw_Arrow_Lines(double* xs, double* ys, int head_type)
{
    switch (head_type) {
    case 0:
        // The open head lets the shaft run to the tip; the closed heads below stop it at the base
        // so that it does not cross the head.
        Draw_GR_Line(xs[Tail], ys[Tail], xs[Tip], ys[Tip]);
        Draw_GR_Line(xs[Tip], ys[Tip], xs[Corner_1], ys[Corner_1]);
        Draw_GR_Line(xs[Tip], ys[Tip], xs[Corner_2], ys[Corner_2]);
        break;
    case 1:
        Draw_GR_Line(xs[Tail], ys[Tail], xs[Base], ys[Base]);
        Draw_GR_Outline(3, xs, ys);
        break;
    case 2:
        Write_GR_Fill_Line(55);
        Draw_GR_Line(xs[Tail], ys[Tail], xs[Base], ys[Base]);
        // With filling switched off only the shaft of this type remains.
        if (GR_State.fill_switch)
            Write_GR_Triangle(xs, ys);
        break;
    default:
        break;
    }
}

// The label of a labelled arrow by the arrow's direction in degrees.
void Label_Alignment(double degrees, int* h, int* v)
{
    // Expects a non-negative angle. The quarter turns are centred on the axis directions and a
    // limit belongs to the next one, so 45 degrees already takes the second case.
    if (degrees < 45 || degrees >= 315) {
        *h = 4;
        *v = 1;
    } else if (degrees < 135) {
        *h = 2;
        *v = 4;
    } else if (degrees < 225) {
        *h = 4;
        *v = 3;
    } else {
        *h = 0;
        *v = 4;
    }
}

// One arrow of a line load: pointing down onto the station, its (empty) label beyond the tail.
void Draw_Load_Station(double x, double y, double h, double text_height)
{
    Begin_GR_Element();
    // The first five points follow the order of the arrow enum, and the sixth is the label point.
    // At h = 2 the tail ends 2 above the station, on the load line, and the label point 2.3 above
    // it.
    double xs[6] = {0, -0.15 * h, -0.15 * h, -h, -0.15 * h, -1.15 * h};
    double ys[6] = {0, -0.075 * h, 0.075 * h, 0, 0, 0};
    Untransform_Points(xs, ys, 6, x, y, 3 * M_PI / 2, 1.0);
    Draw_GR_Line(xs[Base], ys[Base], xs[Tail], ys[Tail]);
    if (GR_State.fill_switch)
        Write_GR_Triangle(xs, ys);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", text_height);
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 6);
    GR_State.text_angle = 0;
    Draw_GR_Text_Box_Aligned(xs[5], ys[5], 0, 4, "");
    End_GR_Element();
}

// A line load: stations from point 1 to point 2 with heights h1 ... h2, load line, boxed text.
void Draw_Line_Load(double x1, double y1, double x2, double y2, double h1, double h2, double text_height,
                    const char* raw, double arrows_per_cm)
{
    const double dx = x2 - x1;
    // Leaving before Begin_GR_Element keeps the element calls paired.
    if (std::fabs(dx) < Line_Load_Tolerance)
        return;
    // The small addition keeps a product such as 19.99999 from being cut to 19. With dx = 4, 5
    // arrows per cm and scale 1, n is 20 and 21 stations are drawn.
    const int n = static_cast<int>(std::trunc(dx * arrows_per_cm * GR_State.largest_scale + 0.0001));
    // At least three stations, so the divisions by m - 1 below never meet zero.
    const int m = n < 2 ? 3 : n + 1;
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 2);
    Set_GR_Dash_Pattern(0);
    Write_GR_Fill_Line(55);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", text_height);
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 6);
    double h = h1;
    for (int i = 0; i < m; i++) {
        // h is declared outside the loop because the box position below reads its last value,
        // which is h2.
        h = h1 + i * (h2 - h1) / (m - 1);
        Draw_Load_Station(x1 + i * dx / (m - 1), y1 + i * (y2 - y1) / (m - 1), h, text_height);
    }
    Draw_GR_Line(x1, y1, x2, y2);
    Draw_GR_Line(x1, y1 + h1, x2, y2 + h2);
    Write_GR_Fill_Line(0);
    const std::string text = Clean_GR_Text(raw);
    // Dividing by the scale turns the text size into drawing units, so the box keeps its
    // proportion to the text at different scales.
    const double width = GR_Text_Length(text) * text_height / GR_State.largest_scale * 0.75;
    const double height = 1.3 * text_height / GR_State.largest_scale;
    const double cx = (x1 + x2) / 2, cy = (y1 + y2 + h) / 2;
    // The box is drawn after the arrows and before the text, so that it cannot end up on top of
    // its own text.
    Draw_GR_Centred_Box(cx, cy, width, height);
    GR_State.text_angle = 0;
    Draw_GR_Text_Angled(cx, cy, text.c_str());
    End_GR_Element();
}

// Stations of a member load. A member shorter than one station spacing still gets one span:
// the count is never 0, which the spacing is divided by.
int Member_Spans(double L) { return std::max(1, static_cast<int>(std::trunc(L / Member_Station_Spacing))); }

// Linear between the ends: i = 0 gives q1 and i = n gives q2, so q1 = 10, q2 = 30, n = 4, i = 1
// gives 15. n must not be 0, which Member_Spans ensures.
double Ordinate(double q1, double q2, int i, int n) { return q1 + i * (q2 - q1) / n; }

// Load lines shifted across the member and arrows from them onto the member (variants 2 to 4).
void Draw_Shifted_Member_Load(double x1, double y1, double x2, double y2, double q1, double q2, bool along_x,
                              bool head_by_ordinate)
{
    // The member's y axis runs opposite to that of the drawing, so y is flipped before any length
    // or position is taken.
    y1 = -y1;
    y2 = -y2;
    const double L = Calc_Distance(x1, y1, x2, y2);
    // The spacing is stretched to fit whole spans: L = 500 gives n = 2 and s = 250, with arrows at
    // three stations because both ends get one.
    const int n = Member_Spans(L);
    const double s = L / n;
    Draw_GR_Line(x1, y1, x2, y2);
    if (along_x)
        Draw_GR_Line(x1 - q1, y1, x2 - q2, y2);
    else
        Draw_GR_Line(x1, y1 + q1, x2, y2 + q2);
    for (int i = 0; i <= n; i++) {
        const double q = Ordinate(q1, q2, i, n);
        const double x = x1 + i * (x2 - x1) / n, y = y1 + i * (y2 - y1) / n;
        // The head length follows either the local ordinate or the common spacing; the head width
        // depends on the spacing in both cases.
        const double head = 0.35 * (head_by_ordinate ? std::fabs(q) : s);
        // The sign of q turns the arrow so that its tip stays on the member and its tail on the
        // load line. A negative q puts that line on the other side and reverses the arrow.
        if (along_x)
            Draw_GR_Arrow(x, y, q >= 0 ? 0.0 : M_PI, std::fabs(q), head, 0.2 * s, 0);
        else
            Draw_GR_Arrow(x, y, q >= 0 ? 3 * M_PI / 2 : M_PI / 2, std::fabs(q), head, 0.2 * s, 0);
    }
}
}  // namespace

// x and y are where the tip lands and angle is the direction in which the arrow points, so the
// tail lies length behind it.
void Draw_GR_Arrow(double x, double y, double angle, double length, double head_length, double head_width,
                   int head_type)
{
    Begin_GR_Element();
    double xs[Arrow_Points], ys[Arrow_Points];
    Arrow_Frame(xs, ys, length, head_length, head_width);
    Untransform_Points(xs, ys, Arrow_Points, x, y, angle, 1.0);
    Draw_Arrow_Lines(xs, ys, head_type);
    End_GR_Element();
}

void Draw_GR_Arrow_Labelled(double x, double y, double angle, double length, double head_length, double head_width,
                            int head_type, double text_height, const char* label)
{
    // Label_Alignment needs a non-negative angle: -90 degrees becomes 270 and takes its last case,
    // the same alignment that Draw_Load_Station passes directly for its downward arrows.
    while (angle < 0)
        angle += Two_Pi;
    Begin_GR_Element();
    double xs[Arrow_Points + 1], ys[Arrow_Points + 1];
    Arrow_Frame(xs, ys, length, head_length, head_width);
    // The extra point sits one head width beyond the tail and is turned along with the arrow,
    // which keeps the label clear of the shaft. Length 10 and head width 2 put it at -12.
    xs[Arrow_Points] = -(length + head_width);
    ys[Arrow_Points] = 0;
    Untransform_Points(xs, ys, Arrow_Points + 1, x, y, angle, 1.0);
    Draw_Arrow_Lines(xs, ys, head_type);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", text_height);
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 6);
    // The angle is shared state, so it is set here to keep the rotation of an earlier text from
    // carrying over to the label.
    GR_State.text_angle = 0;
    int h, v;
    Label_Alignment(angle * 180 / M_PI, &h, &v);
    Draw_GR_Text_Box_Aligned(xs[Arrow_Points], ys[Arrow_Points], h, v, label);
    End_GR_Element();
}

void Draw_GR_Arrow_Between(double x1, double y1, double x2, double y2, double head_length, double head_width,
                           int head_type)
{
    const double a = std::atan2(y2 - y1, x2 - x1);
    // The tip is at point 1 and the tail at point 2, hence the half turn added to the direction
    // from 1 to 2. For (0, 0) and (10, 0) the arrow points along -x.
    Draw_GR_Arrow(x1, y1, a + M_PI, Calc_Distance(x1, y1, x2, y2), head_length, head_width, head_type);
}

void Draw_GR_Moment_Arrow(double x, double y, double radius, double start_angle, double end_angle,
                          double head_length, double head_width, int head_type, double text_height,
                          const char* label)
{
    Begin_GR_Element();
    // The arc takes a diameter and, in degrees, a start and a sweep rather than an end angle.
    Draw_GR_Arc(x, y, 2 * std::fabs(radius), start_angle * 180 / M_PI, (end_angle - start_angle) * 180 / M_PI);
    const double ex = x + radius * std::cos(end_angle), ey = y + radius * std::sin(end_angle);
    const double phi = end_angle + M_PI / 2;
    // The arrow is just a head, set on the tangent with its base on the end of the arc. For centre
    // (0, 0), radius 10, end angle 0 and head length 2, the arc ends at (10, 0) and the tip is at
    // (10, 2).
    Draw_GR_Arrow_Labelled(ex + head_length * std::cos(phi), ey + head_length * std::sin(phi), phi, head_length,
                           head_length, head_width, head_type, text_height, label);
    End_GR_Element();
}

void Draw_GR_Line_Load_Uniform(double x1, double y1, double x2, double y2, double height, double text_height,
                               const char* text)
{
    // Equal end heights make the load line parallel to the base line. For dx = 10 and scale 1 the
    // density of 5 gives 51 stations.
    Draw_Line_Load(x1, y1, x2, y2, height, height, text_height, text, 5.0);
}

void Draw_GR_Line_Load_Linear(double x1, double y1, double x2, double y2, double h1, double h2,
                              double text_height, const char* text)
{
    // The density is a tenth of that of the uniform load, so dx = 10 at scale 1 gives 6 stations.
    Draw_Line_Load(x1, y1, x2, y2, h1, h2, text_height, text, 0.5);
}

void Draw_GR_Member_Load_1(double x1, double y1, double x2, double y2, double q1, double q2)
{
    y1 = -y1;
    y2 = -y2;
    const double L = Calc_Distance(x1, y1, x2, y2);
    const int n = Member_Spans(L);
    const double s = L / n;
    const double phi = std::atan2(y2 - y1, x2 - x1);
    Draw_GR_Line(x1, y1, x2, y2);
    // One arrow for each span, lying along the member, so unlike the shifted variants there is
    // none for station n.
    for (int i = 0; i < n; i++) {
        const double q = Ordinate(q1, q2, i, n);
        // When the load ends at zero the ordinates only shrink from here on, so the remaining
        // spans are left without arrows.
        if (q2 == 0 && std::fabs(q) < 1e-6)
            break;
        const double xa = x1 + i * (x2 - x1) / n, ya = y1 + i * (y2 - y1) / n;
        const double xb = x1 + (i + 1) * (x2 - x1) / n, yb = y1 + (i + 1) * (y2 - y1) / n;
        // The sign decides the direction and the tip moves to the matching end of the span, so
        // either way the arrow fills exactly one span. The size of q does not show in its length.
        if (q > 0)
            Draw_GR_Arrow(xb, yb, phi, s, 0.35 * s, 0.2 * s, 0);
        else
            Draw_GR_Arrow(xa, ya, phi + M_PI, s, 0.35 * s, 0.2 * s, 0);
    }
}

void Draw_GR_Member_Load_2(double x1, double y1, double x2, double y2, double q1, double q2)
{
    // Load line shifted along x, with heads that grow with the ordinate.
    Draw_Shifted_Member_Load(x1, y1, x2, y2, q1, q2, true, true);
}

void Draw_GR_Member_Load_3(double x1, double y1, double x2, double y2, double q1, double q2)
{
    // As variant 2, but shifted along y, with arrows pointing down for positive ordinates.
    Draw_Shifted_Member_Load(x1, y1, x2, y2, q1, q2, false, true);
}

void Draw_GR_Member_Load_4(double x1, double y1, double x2, double y2, double q1, double q2)
{
    // As variant 3, but with the same head length of 0.35 * s on each arrow, whatever its
    // ordinate.
    Draw_Shifted_Member_Load(x1, y1, x2, y2, q1, q2, false, false);
}
