// Drawing symbols of the library. "Signed" offsets follow the window's axis directions so that a
// symbol keeps its look on paper in reversed windows.
#include "graphics/gr_symbols.h"

#include <cmath>
#include <string>

#include "base/basic_tools.h"
#include "base/numeric.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/gr_text_bytes.h"
#include "toolkit/gr_transform.h"
#include "graphics/plot_file.h"

namespace {
// Builds arrows, level marks, support signs and bar labels from the line, polygon and text
// primitives, reading scales, axis directions and the fill switch from GR_State. Sizes meant for
// paper are divided by the scale to get drawing units, since the primitives take drawing
// coordinates. The usual path is to open an element bracket, write settings, compute points around
// a local origin, turn them into place, draw, and close the bracket, which restores the text
// angle. Draw_GR_Text_Bold works without a bracket, as it changes no drawing state.
constexpr double Two_Pi = 6.283185307179586;
constexpr double Tick_Factor = 0.5656854249492381;  // 0.4 sqrt(2)
constexpr double Min_Bar_Length_Squared = 25.0;
const int Bar_Diameters[] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
const char* const Grade_Names[] = {"BSt 220/340", "BSt 420S", "BSt 500S"};

// Multiplying an offset by this sign makes it point right on paper even when x runs backwards;
// Sign_Y does the same for up.
double Sign_X() { return GR_State.x_reversed ? -1.0 : 1.0; }
double Sign_Y() { return GR_State.y_reversed ? -1.0 : 1.0; }

// Turns a direction in drawing coordinates into the text angle, with the same rule as
// Set_GR_Text_Angle. In a window with only y reversed, 30 degrees becomes -30. The angle stays set
// until the element bracket is closed.
void Set_Angle_Along(double a)
{
    double angle = a * GR_State.handedness;
    while (angle > Two_Pi)
        angle -= Two_Pi;
    GR_State.text_angle = angle;
}

// Tests only the switch; the pattern comes from the fill line the caller wrote before.
void Fill_Triangle(double* xs, double* ys)
{
    if (GR_State.fill_switch)
        Write_GR_Triangle(xs, ys);
}

// The triangle standing on its tip at (x, y) with its base above on paper.
void Mark_Triangle(double x, double y, double size, double* xs, double* ys)
{
    // The division by each axis's own scale keeps the shape on paper when the scales differ. At
    // size 1 and scale 1 the base corners lie 0.16 to either side and 0.22 above the tip.
    const double dx = 0.16 * size * Sign_X() / GR_State.scale_x;
    const double dy = 0.22 * size * Sign_Y() / GR_State.scale_y;
    xs[0] = x;
    ys[0] = y;
    xs[1] = x + dx;
    ys[1] = y + dy;
    xs[2] = x - dx;
    ys[2] = y + dy;
}

void Write_Filled_Field(double x1, double y1, double x2, double y2, int pattern, int plot_filling)
{
    // The fill line goes out even with the switch off, as pattern 0, while the polygon is left
    // out. The plot file has its own filling code, hence the separate argument.
    Write_GR_Fill_Line(pattern);
    if (Plot_File != nullptr) {
        Set_Plot_Linetype(0);
        Set_Plot_Pen(1);
        Set_Plot_Filling(plot_filling);
    }
    double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    if (GR_State.fill_switch)
        Write_GR_Polygon(4, xs, ys);
}

// A hexagon of height h with its corners at (x, y +- h/2) and (x +- half_width, y +- h/4).
void Write_Hexagon(double x, double y, double h, double half_width, int pattern)
{
    // The corners run round the shape from the top. It is regular when half_width is h/2 times cos
    // 30 degrees, about 0.433 h, which the callers pass.
    double xs[6] = {x, x + half_width, x + half_width, x, x - half_width, x - half_width};
    double ys[6] = {y + h / 2, y + h / 4, y - h / 4, y - h / 2, y - h / 4, y + h / 4};
    Write_GR_Fill_Line(pattern);
    if (GR_State.fill_switch)
        Write_GR_Polygon(6, xs, ys);
}

// Sets the pen for both outputs: the stream gets its line setting and solid dash, the plot file
// its pen and line type.
void Solid_Pen_3(double line_setting)
{
    Fprintf_If_Open(GR_Stream, " 6 %lf\n", line_setting);
    Set_GR_Dash_Pattern(0);
    if (Plot_File != nullptr) {
        Set_Plot_Pen(3);
        Set_Plot_Linetype(0);
    }
}

// Type 1 (towards +x) and type 0 (towards -x): a support block with layers and a centre line.
void Draw_Layered_Symbol(double x, double y, double w, double direction)
{
    const bool down = GR_State.y_reversed;
    // Mirrors offsets about x, so one set of measures serves both directions.
    auto X = [&](double dx) { return x + direction * dx; };
    // The 4 and 5 unit thicknesses are fixed; the rest grows with w. For w = 8 towards +x, the
    // block spans x to x + 4 and y - 8 to y + 8, the layers reach x + 8, and the last field ends
    // at x + 13.
    Write_Filled_Field(X(0), y - w / 2 - 4, X(4), y + w / 2 + 4, 1, 4);
    const double quarter = w / 4;
    const double y0 = y - w / 2;
    // The outer layers swap patterns in a reversed window, so the layer with pattern 19 stays the
    // lower one on paper. The three layers take a quarter, a half and a quarter of w.
    Write_Filled_Field(X(4), y0, X(4 + w / 2), y0 + quarter, down ? 1 : 19, down ? 4 : 1);
    Write_Filled_Field(X(4), y0 + quarter, X(4 + w / 2), y0 + 3 * quarter, 11, 3);
    Write_Filled_Field(X(4), y0 + 3 * quarter, X(4 + w / 2), y + w / 2, down ? 19 : 1, down ? 1 : 4);
    Write_Filled_Field(X(4 + w / 2), y0 + 0.16 * w, X(9 + w / 2), y + w / 2 - 0.16 * w, 20, 4);
    Fprintf_If_Open(GR_Stream, " 6 %lf\n", 0.015);
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
    Draw_GR_Line(X(4 - w), y, X(4 + 1.5 * w), y);
}
}  // namespace

void Draw_GR_Direction_Arrow(double x, double y, double size, double angle, const char* text)
{
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 4);
    Set_GR_Dash_Pattern(0);
    Write_GR_Fill_Line(55);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 0.25 * size);
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 6);
    const double u = 0.2 * size / GR_State.scale_x;
    const double t = 0.2 * size / GR_State.scale_y;
    // The shaft is size long on paper. Along an axis that axis's scale applies; at other angles
    // the largest scale is used. With size 1 and scales 2 and 4, the length is 0.5 at angle 0 and
    // 0.25 upright.
    double v = size / GR_State.largest_scale;
    if (angle == 0.0 || angle == M_PI)
        v = size / GR_State.scale_x;
    else if (Round_To_Decimals(angle - M_PI / 2, 4) == 0 || Round_To_Decimals(angle - 3 * M_PI / 2, 4) == 0)
        v = size / GR_State.scale_y;
    // Root, shaft end, tip, head corners, text point, then the cross tick across the root.
    double xs[9] = {0, v - u / 2, v, v - u, v - u, v + u, 0, 0, 0};
    double ys[9] = {0, 0, 0, t / 2, -t / 2, 0, 0, 0, 0};
    // Only the first six points are turned and moved; the cross tick has its own arrays, turned a
    // further quarter.
    Untransform_Points(xs, ys, 6, x, y, angle, 1.0);
    double tx[2] = {-u / 2, u / 2}, ty[2] = {0, 0};
    Untransform_Points(tx, ty, 2, x, y, angle + M_PI / 2, 1.0);
    // The shaft stops at v - u/2, inside the head, which reaches from v - u to the tip at v.
    Draw_GR_Line(xs[0], ys[0], xs[1], ys[1]);
    // Starting at index 2 passes the tip and the two head corners as the triangle.
    Fill_Triangle(xs + 2, ys + 2);
    Draw_GR_Text_Angled(xs[5], ys[5], text);
    Draw_GR_Line(tx[0], ty[0], tx[1], ty[1]);
    End_GR_Element();
}

void Draw_GR_Triangle_Mark(double x, double y, const char* text, int filled, double size)
{
    Begin_GR_Element();
    double xs[3], ys[3];
    Mark_Triangle(x, y, size, xs, ys);
    // The flag only picks the pattern code. The outline below is drawn in any case, so the mark
    // stays visible with filling off.
    Write_GR_Fill_Line(filled ? 64 : 0);
    Fill_Triangle(xs, ys);
    Draw_GR_Outline(3, xs, ys);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 0.24 * size);
    GR_State.text_angle = 0;
    // At 0.33 of size the text starts above the triangle's base, which lies at 0.22.
    Draw_GR_Text_Angled_At(x - 0.14 * size * Sign_X() / GR_State.scale_x, y + 0.33 * size * Sign_Y() / GR_State.scale_y,
                           text);
    End_GR_Element();
}

void Draw_GR_Triangle_Mark_Leader(double x, double y, double leader_length, const char* text,
                                  const char* second_text, int fill_pattern, double size)
{
    // One size on paper, expressed in drawing units with the direction of each axis; the offsets
    // below are fractions of it.
    const double ux = size * Sign_X() / GR_State.scale_x, uy = size * Sign_Y() / GR_State.scale_y;
    Begin_GR_Element();
    double xs[3], ys[3];
    Mark_Triangle(x, y, size, xs, ys);
    Fprintf_If_Open(GR_Stream, " 6 %lf\n", 0.035 * size);
    Write_GR_Fill_Line(fill_pattern);
    Draw_GR_Outline(3, xs, ys);
    Fill_Triangle(xs, ys);
    // The leader runs through the tip, starting just beyond the triangle's left corner.
    // leader_length counts in multiples of size, so 3 means three sizes to the right.
    Draw_GR_Line(x - 0.17 * ux, y, x + leader_length * ux, y);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 0.24 * size);
    GR_State.text_angle = 0;
    Draw_GR_Text_Angled_At(x - 0.14 * ux, y + 0.33 * uy, text);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 0.2 * size);
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 0);
    Fprintf_If_Open(GR_Stream, " 6 %lf\n", 0.02 * size);
    Fprintf_If_Open(GR_Stream, " 16 %lf\n", 0.05 * size / GR_State.scale_x);
    // The second text stands just above the leader, right of the triangle, whose corner is at
    // 0.16. Its settings are written after the first text so that they do not affect it.
    Draw_GR_Text_Angled_At(x + 0.25 * ux, y + 0.1 * uy, second_text);
    End_GR_Element();
}

void Draw_GR_Triangle_Mark_Lined(double x, double y, const char* text, double size)
{
    const double ux = size * Sign_X() / GR_State.scale_x, uy = size * Sign_Y() / GR_State.scale_y;
    Begin_GR_Element();
    // The mark opens its own bracket and overwrites the saved state. This works because nothing
    // changes between the two openings, so both closings restore the same values. Do not set the
    // text angle or rotation before this call.
    Draw_GR_Triangle_Mark(x, y, text, 1, size);
    Draw_GR_Line(x - 0.16 * ux, y - 0.08 * uy, x + 0.16 * ux, y - 0.08 * uy);
    Draw_GR_Line(x - 0.1 * ux, y - 0.16 * uy, x + 0.1 * ux, y - 0.16 * uy);
    End_GR_Element();
}

void Draw_GR_Triangle_Symbol(double x, double y, double angle, int fill_pattern, int circle, int line, double size)
{
    const double kx = Sign_X(), ky = Sign_Y();
    const double h = kx * 0.08 * size / GR_State.scale_x;
    // The minus sign hangs the triangle below its tip on paper, the opposite of Mark_Triangle.
    const double m = -ky * 0.15 * size / GR_State.scale_y;
    const double base = m - ky * 0.04 * size / GR_State.scale_y;
    // Points 0 to 2 are the triangle, 3 and 4 the ends of the extra line under its base. All five
    // are turned together, so the line stays parallel to the base.
    double xs[5] = {0, h, -h, h, -h};
    double ys[5] = {0, m, m, base, base};
    Untransform_Points(xs, ys, 5, x, y, -angle * M_PI / 180, 1.0);
    Begin_GR_Element();
    Write_GR_Fill_Line(fill_pattern);
    Fill_Triangle(xs, ys);
    Fprintf_If_Open(GR_Stream, " 6 %lf\n", 0.015 * size);
    Draw_GR_Outline(3, xs, ys);
    if (line)
        Draw_GR_Line(xs[3], ys[3], xs[4], ys[4]);
    // Drawn after the triangle, centred on its tip. The fill line is reset to 0 first, or the disc
    // would take the triangle's pattern.
    if (circle) {
        const double d = 0.065 * size / GR_State.scale_x;
        Write_GR_Fill_Line(0);
        Draw_GR_Arc(xs[0], ys[0], d, 0.0, 360.0);
        Draw_GR_Disc(xs[0], ys[0], d);
    }
    End_GR_Element();
}

void Draw_GR_Hatched_Base(double x, double y, double angle, double size)
{
    const double h = 0.15 * size / GR_State.scale_x, l = 0.1 * size / GR_State.scale_y;
    double xs[5] = {0, h, h, -h, -h}, ys[5] = {0, 0, l, l, 0};
    Untransform_Points(xs, ys, 5, x, y, -angle * M_PI / 180, 1.0);
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 6 %lf\n", 0.015 * size);
    Draw_GR_Line(xs[1], ys[1], xs[4], ys[4]);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);
    // The step comes from the turned corners, so the strokes follow the base at any angle. At size
    // 1, scale 1 and angle 0 it is 0.05: the first stroke runs from (-0.10, 0) to (-0.15, 0.1),
    // the last from (0.15, 0) to (0.10, 0.1), relative to the point.
    const double dx = (xs[1] - xs[4]) / 6, dy = (ys[1] - ys[4]) / 6;
    for (int k = 1; k <= 6; k++)
        Draw_GR_Line(xs[4] + k * dx, ys[4] + k * dy, xs[3] + (k - 1) * dx, ys[3] + (k - 1) * dy);
    End_GR_Element();
}

void Draw_GR_Double_Arrow_Texts(double x1, double y1, double x2, double y2, const char* text1, const char* text2)
{
    const bool first_empty = text1 == nullptr || *text1 == '\0';
    const double hl = 0.35 / GR_State.largest_scale;
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 6 %lf\n", 0.017);
    const double a = Calc_Direction_Angle(x1, y1, x2, y2);
    const double c = std::cos(a), s = std::sin(a);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // Half the gap left in the line for the second text when there is no first one. A text length
    // of 10 at scale 1 gives 10 * 0.25 / 4 = 0.625, so the gap is 1.25 wide. Otherwise it is 0 and
    // the two halves meet in the middle.
    const double g = first_empty ? GR_Text_Length(Clean_GR_Text(text2)) * 0.25 / (4 * GR_State.largest_scale) : 0.0;
    Draw_GR_Line(x1, y1, mx - g * c, my - g * s);
    Draw_GR_Line(mx + g * c, my + g * s, x2, y2);
    for (double side : {1.0, -1.0}) {
        // The barbs lie 18 degrees to either side of the line and point inwards from both ends.
        const double b = a + side * M_PI / 10;
        Draw_GR_Line(x1 + hl * std::cos(b), y1 + hl * std::sin(b), x1, y1);
        Draw_GR_Line(x2 - hl * std::cos(b), y2 - hl * std::sin(b), x2, y2);
    }
    Set_Angle_Along(a);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 0.25);
    const double k = 0.2 / GR_State.scale_y;
    // (-s, c) is the line's left normal, so the first text sits on that side and the second on the
    // other, or in the gap when the first is missing. A null first text is replaced by an empty
    // one here.
    Draw_GR_Text_Angled(mx - k * s, my + k * c, first_empty ? "" : text1);
    if (first_empty)
        Draw_GR_Text_Angled(mx, my, text2);
    else
        Draw_GR_Text_Angled(mx + k * s, my - k * c, text2);
    End_GR_Element();
}

void Draw_GR_Rebar_Label(double x1, double y1, double x2, double y2, double size, int grade, int diameter_index,
                         double slash_value, double area, double c_value, double v_value, int position)
{
    // Bars shorter than 5 drawing units are skipped before the bracket opens, so nothing is
    // written. From (0, 0) to (3, 4) the sum is exactly 25 and the bar is drawn.
    if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < Min_Bar_Length_Squared)
        return;
    const double sx = GR_State.scale_x, sy = GR_State.scale_y;
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);
    Set_GR_Dash_Pattern(0);
    const double a = Calc_Direction_Angle(x1, y1, x2, y2);
    const double c = std::cos(a), s = std::sin(a);
    Draw_GR_Line(x1 - size * c / sx, y1 - size * s / sy, x2 + size * c / sx, y2 + size * s / sy);
    const double ends_x[2] = {x1, x2}, ends_y[2] = {y1, y2};
    // At either end a line crosses the bar at right angles, reaching 6 sizes to its left and 4.4
    // to its right.
    for (int end = 0; end < 2; end++)
        Draw_GR_Line(ends_x[end] - 6 * size * s / sx, ends_y[end] + 6 * size * c / sy,
                     ends_x[end] + 4.4 * size * s / sx, ends_y[end] - 4.4 * size * c / sy);
    // Half the length of the slanted tick, turned 45 degrees from the bar. For a level bar at
    // scale 1 it comes to 0.6 of size along each axis.
    const double e = 1.5 * Tick_Factor * size;
    const double tx = e * std::cos(a + M_PI / 4) / sx, ty = e * std::sin(a + M_PI / 4) / sy;
    for (int end = 0; end < 2; end++)
        Draw_GR_Line(ends_x[end] - tx, ends_y[end] - ty, ends_x[end] + tx, ends_y[end] + ty);
    Set_Angle_Along(a);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 2.1 * size);
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 6);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // A point k sizes from the bar's middle along its left normal; a negative k lies on the other
    // side. The text rows use 4.8, 1.6, -1.6 and -4.0.
    auto Across = [&](double k, double* px, double* py) {
        *px = mx - k * size / sy * s;
        *py = my + k * size / sy * c;
    };
    double lx, ly;
    Across(1.6, &lx, &ly);
    Draw_GR_Text_Angled(lx, ly, Format_GR_Text("%5.2f cm²", area).c_str());
    Across(4.8, &lx, &ly);
    const int count = static_cast<int>(sizeof Bar_Diameters / sizeof Bar_Diameters[0]);
    // An index outside the table falls back to its first entry, 6; index 4 gives 16.
    const int diameter = Bar_Diameters[diameter_index >= 0 && diameter_index < count ? diameter_index : 0];
    double px = lx, py = ly;
    // The symbol line goes straight to the stream, so its point must be turned and scaled here.
    // The text below gets the unturned lx and ly.
    Turn_GR_Point(&px, &py);
    // The doubled percent signs print as single ones, so the line carries %FONT%\DURCHM.OCM
    // literally.
    Fprintf_If_Open(GR_Stream, " 27 %.1f %.1f %%FONT%%\\%s\n", px * sx - 8.48 * size, py * sy + 1.3 * size, "DURCHM.OCM");
    Draw_GR_Text_Angled(lx, ly, Format_GR_Text("   %d/%4.1f", diameter, slash_value).c_str());
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 1.8 * size);
    Across(-1.6, &lx, &ly);
    // c_value is multiplied by 100 for the centimetre text: 0.03 prints as "C=3cm".
    Draw_GR_Text_Angled(lx, ly, Format_GR_Text("C=%.0fcm V=%.0f", c_value * 100, v_value).c_str());
    Across(-4.0, &lx, &ly);
    const char* name = Grade_Names[grade >= 0 && grade < 3 ? grade : 0];
    // A position of 0 or less leaves the number out and the label is the grade name alone.
    const std::string label = position > 0 ? Format_GR_Text("%s Nr. %i", name, position) : std::string(name);
    Draw_GR_Text_Angled(lx, ly, label.c_str());
    End_GR_Element();
}

void Draw_GR_Text_Bold(double x, double y, const char* raw)
{
    const std::string text = Clean_GR_Text(raw);
    // The copies lie 0.01 apart on paper at any scale; together the four look like one heavier
    // text.
    const double dx = 0.01 / GR_State.scale_x, dy = 0.01 / GR_State.scale_y;
    const double xs[4] = {x, x + dx, x, x + dx}, ys[4] = {y, y, y + dy, y + dy};
    // The group holds the four copies together in the plot file and must be closed again after the
    // loop.
    if (Plot_File != nullptr)
        Open_Plot_Group();
    for (int i = 0; i < 4; i++) {
        Fprintf_If_Open(GR_Stream, " 2 %lf %lf «%s»\n", xs[i] * GR_State.scale_x, ys[i] * GR_State.scale_y, text.c_str());
        Write_Plot_Text(text.c_str(), 7, xs[i], ys[i], 0.0, "0.");
    }
    if (Plot_File != nullptr)
        Close_Plot_Group();
}

void Draw_GR_Type_Symbol(int, int type, double w, double x, double y, double length)
{
    // Applied to the hooks of types 4 and 6, so they point up on paper in reversed windows too.
    const double up = GR_State.y_reversed ? -1.0 : 1.0;
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 6 %lf\n", 0.02);
    switch (type) {
    case 0:
    case 1:
        Draw_Layered_Symbol(x, y, w, type == 1 ? 1.0 : -1.0);
        break;
    case 2:
    case 3:
        Write_Hexagon(x, y, w, 0.433 * w, 43);
        // Type 3 adds a second hexagon at half the height, again about 0.433 of its own height in
        // half width. It follows the large one so that it lies on top.
        if (type == 3)
            Write_Hexagon(x, y, w / 2, 0.216 * w, 1);
        Fprintf_If_Open(GR_Stream, " 6 %lf\n", 0.015);
        Set_GR_Dash_Pattern(0);
        Draw_GR_Line(x - 0.8 * w, y, x + 0.8 * w, y);
        Draw_GR_Line(x, y - 0.8 * w, x, y + 0.8 * w);
        break;
    case 4:
    case 5:
        Solid_Pen_3(0.035);
        Draw_GR_Line(x - w / 2, y, x + length + w / 2, y);
        // Across the line a quarter of w inside each of its ends.
        Draw_GR_Line(x - w / 4, y - w / 4, x - w / 4, y + w / 4);
        Draw_GR_Line(x + length + w / 4, y - w / 4, x + length + w / 4, y + w / 4);
        if (type == 4) {
            // Type 4 differs from type 5 by this hook at the far end: 0.38 w up, then 0.12 w
            // outwards.
            Draw_GR_Line(x + length + w / 2, y, x + length + w / 2, y + up * 0.38 * w);
            Draw_GR_Line(x + length + w / 2, y + up * 0.38 * w, x + length + w / 2 + 0.12 * w, y + up * 0.38 * w);
        }
        break;
    case 6:
    case 7:
        Solid_Pen_3(0.035);
        Draw_GR_Line(x - 0.6 * w, y, x + 0.6 * w, y);
        Draw_GR_Line(x, y - 0.6 * w, x, y + 0.6 * w);
        Write_GR_Fill_Line(64);
        if (Plot_File != nullptr)
            Set_Plot_Filling(0);
        Draw_GR_Disc(x, y, 0.2 * w);
        if (type == 6) {
            // Type 6 adds a diagonal from the centre, ending in a short stroke to the right and
            // one back down.
            const double ex = x + 0.426 * w, ey = y + up * 0.426 * w;
            Draw_GR_Line(x, y, ex, ey);
            Draw_GR_Line(ex, ey, ex + 0.12 * w, ey);
            Draw_GR_Line(ex + 0.12 * w, ey, ex + 0.12 * w, ey - up * 0.18 * w);
        }
        break;
    default:
        break;
    }
    End_GR_Element();
}
