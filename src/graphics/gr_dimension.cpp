// Dimension lines and the axis symbol. Sizes h are paper centimetres turned into drawing
// lengths by the window scales; the text of a dimension is its length rounded to 0.1 with the
// tenth as a small raised digit.
#include "graphics/gr_dimension.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "base/numeric.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/gr_text_bytes.h"
#include "toolkit/gr_transform.h"
#include "graphics/plot_file.h"

namespace {
constexpr double Two_Pi = 6.283185307179586;
constexpr double Tick_Factor = 0.5656854249492381;  // 0.4 sqrt(2)
constexpr double Text_Width_Factor = 2.0;
constexpr double Metre_Text_Width_Factor = 1.68;
constexpr double Tenth_Width_Factor = 0.45;   // a raised digit: 0.6 em of 0.75 times the text height

int Dimension_Flags = 0;

bool Has_Tenth(const char* tenth) { return tenth != nullptr && std::strspn(tenth, " ") < std::strlen(tenth); }

// The text of a length: rounded to 0.1, the whole number and the tenth as a raised digit.
struct Length_Text {
    std::string main, tenth;
    double whole;
};

Length_Text Length_Text_Of(double x1, double y1, double x2, double y2)
{
    const double L = Round_To_Decimals(Calc_Distance(x1, y1, x2, y2), 1);
    const double i = std::trunc(L + 0.0001);
    const double f = L - i;
    return {Format_GR_Text("%.0f", i), f >= 0.05 ? Format_GR_Text("%.0lf", f * 10) : std::string(" "), i};
}

// The room the text takes along its line, in drawing units.
double Text_Width(double h, const std::string& main, const std::string& tenth, double width_factor)
{
    const double characters = static_cast<double>(main.size()) + (Has_Tenth(tenth.c_str()) ? 1.0 : 0.0);
    return width_factor * h * characters / GR_State.largest_scale;
}

// The placement rule shared by every dimension text: crowded -2 and 2 go outside. A raised tenth
// takes the room of one more character: a text with it that would reach over the ends of its
// line counts as crowded.
double Place_And_Draw(double x1, double y1, double x2, double y2, double h, const std::string& main,
                      const std::string& tenth, double whole, int mode, double width_factor)
{
    const double w = Text_Width(h, main, tenth, width_factor);
    const bool fits = !(w > whole);
    double passed = w;
    if (mode == -2 || mode == 2) {
        mode = fits ? 0 : mode / 2;
        passed = 0;
    } else if (mode != -1 && mode != 1) {
        mode = 0;
    }
    return Draw_GR_Dimension_Core(x1, y1, x2, y2, h, main.c_str(), tenth.c_str(), passed, mode);
}

bool Has(int bit) { return (Dimension_Flags & bit) != 0; }

void Draw_End_Mark(double px, double py, double phi, double h)
{
    const double sx = GR_State.scale_x, sy = GR_State.scale_y;
    if (Has(GR_DIMENSION_DOTS)) {
        Draw_GR_Disc(px, py, 0.075 / sx);
        Draw_GR_Arc(px, py, 0.075 / sx, 0.0, 360.0);
        return;
    }
    const double tx = std::cos(phi + M_PI / 4) * Tick_Factor * h / sx * 1.5;
    double ty = std::sin(phi + M_PI / 4) * Tick_Factor * h / sy * 1.5;
    if (GR_State.y_reversed)
        ty = -ty;
    Draw_GR_Line(px - tx, py - ty, px + tx, py + ty);
}

void Draw_Extension(double px, double py, double c, double s, double h)
{
    const double sx = GR_State.scale_x, sy = GR_State.scale_y;
    Draw_GR_Line(px - 4 * h * s / sx, py + 4 * h * c / sy, px + 2 * h * s / sx, py - 2 * h * c / sy);
}

// Points of the axis symbol, given in its own frame, into drawing coordinates.
void Symbol_Points(double* xs, double* ys, int n, double x, double y, double angle)
{
    Untransform_Points(xs, ys, n, x, y, angle, 1.0);
}
}  // namespace

void Set_GR_Dimension_Flags(int flags) { Dimension_Flags = flags; }

int Get_GR_Dimension_Flags() { return Dimension_Flags; }

double Draw_GR_Dimension(double x1, double y1, double x2, double y2, double h, int mode)
{
    const Length_Text t = Length_Text_Of(x1, y1, x2, y2);
    return Place_And_Draw(x1, y1, x2, y2, h, t.main, t.tenth, t.whole, mode, Text_Width_Factor);
}

bool Is_GR_Dimension_Crowded(double x1, double y1, double x2, double y2, double h)
{
    const Length_Text t = Length_Text_Of(x1, y1, x2, y2);
    return Text_Width(h, t.main, t.tenth, Text_Width_Factor) > Calc_Distance(x1, y1, x2, y2);
}

double Draw_GR_Dimension_Plain(double x1, double y1, double x2, double y2, double h, int mode)
{
    return Draw_GR_Dimension(x1, y1, x2, y2, h, mode);
}

double Draw_GR_Dimension_Units(double x1, double y1, double x2, double y2, double h, double factor, int mode)
{
    if (!(factor > 0))
        return Draw_GR_Dimension(x1, y1, x2, y2, h, mode);
    const double value = Calc_Distance(x1, y1, x2, y2) / factor;
    double i = std::trunc(value + 0.0001);
    const double f = value - i;
    std::string tenth = " ";
    if (f >= 0.74999)
        i += 1;
    else if (f >= 0.25)
        tenth = "5";
    std::string main = Format_GR_Text("%.0f", i);
    if (i >= 100) {
        main = Format_GR_Text("%.2f", value / 100);
        tenth = " ";
    }
    return Place_And_Draw(x1, y1, x2, y2, h, main, tenth, Calc_Distance(x1, y1, x2, y2), mode, Text_Width_Factor);
}

double Draw_GR_Dimension_Units_Checked(double x1, double y1, double x2, double y2, double h, double factor, int mode)
{
    if (factor > -0.00001 && factor < 0.00001)
        return 0;
    return Draw_GR_Dimension_Units(x1, y1, x2, y2, h, factor, mode);
}

double Draw_GR_Dimension_Metres(double x1, double y1, double x2, double y2, double h, int mode)
{
    const double L = Calc_Distance(x1, y1, x2, y2);
    const double cm = Round_To_Decimals(L * 100, 1);
    const double whole_cm = std::trunc(cm + 0.0001);
    const std::string tenth = cm - whole_cm >= 0.25 && cm - whole_cm < 0.75 ? "5" : " ";
    const double shown_cm = cm - whole_cm >= 0.75 ? whole_cm + 1 : whole_cm;
    const std::string main = L < 1 ? Format_GR_Text("%.0f", shown_cm) : Format_GR_Text("%.2f", shown_cm / 100);
    return Place_And_Draw(x1, y1, x2, y2, h, main, tenth, L, mode, Metre_Text_Width_Factor);
}

double Draw_GR_Dimension_Core(double x1, double y1, double x2, double y2, double h, const char* main_text,
                              const char* tenth_text, double text_width, int mode)
{
    Begin_GR_Element();
    Turn_GR_Point(&x1, &y1);
    Turn_GR_Point(&x2, &y2);
    GR_State.rotation = 0.0;
    const double L = Round_To_Decimals(Calc_Distance(x1, y1, x2, y2), 2);
    if (L < 0.01) {
        End_GR_Element();
        return 0;
    }
    const double sx = GR_State.scale_x, sy = GR_State.scale_y;
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);
    if (Plot_File != nullptr)
        Set_Plot_Pen(1);
    Set_GR_Dash_Pattern(0);
    if (Plot_File != nullptr)
        Set_Plot_Linetype(0);
    const double phi = Calc_Direction_Angle(x1, y1, x2, y2);
    const double c = std::cos(phi), s = std::sin(phi);
    Draw_GR_Line(x1 - h * c / sx, y1 - h * s / sy, x2 + h * c / sx, y2 + h * s / sy);
    const bool first_end = !Has(GR_DIMENSION_NO_FIRST_END);
    const bool second_end = !Has(GR_DIMENSION_NO_SECOND_END);
    if (first_end)
        Draw_Extension(x1, y1, c, s, h);
    if (second_end)
        Draw_Extension(x2, y2, c, s, h);
    if (Has(GR_DIMENSION_DOTS) && (first_end || second_end))
        Fprintf_If_Open(GR_Stream, " 20  %d\n", 0);
    if (first_end)
        Draw_End_Mark(x1, y1, phi, h);
    if (second_end)
        Draw_End_Mark(x2, y2, phi, h);

    double angle = (phi + (GR_State.y_reversed ? M_PI : 0.0)) * GR_State.handedness;
    while (angle > Two_Pi)
        angle -= Two_Pi;
    GR_State.text_angle = angle;
    if (Plot_File != nullptr)
        Set_Plot_Font(2);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", 2.1 * h);
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 6);

    // Crowded texts in the middle are staggered: 2.8 and 4.4 times 2h off the line in turn, so
    // that the raised tenth of the nearer one keeps clear of the farther one.
    double k = 2 * h * 0.8 / sy;
    double result = 0;
    if (text_width <= L || mode != 0) {
        GR_State.dimension_chain_flag = 0;
    } else {
        const bool first = GR_State.dimension_chain_flag == 0;
        k = 2 * h * (first ? 2.8 : 4.4) / sy;
        result = first ? 2.0 : 3.2;
        GR_State.dimension_chain_flag = first ? 1 : 0;
    }
    const std::string main = main_text != nullptr ? main_text : "";
    const double n = GR_Text_Length(main);
    // The raised tenth follows the number along its reading direction, which runs along the line
    // for a handedness of +1 and against it for -1: the number and its tenth are centred together
    // on the middle, and outside an end they keep clear of it when the tenth points back at it.
    const bool tenth_drawn = Has_Tenth(tenth_text);
    const double tenth_room = tenth_drawn ? Tenth_Width_Factor * 2.1 * h : 0.0;
    const double reading = GR_State.handedness;
    double a = n * h;
    if (tenth_drawn && ((mode == -1 && reading > 0) || (mode == 1 && reading < 0)))
        a = std::max(a, (0.4 * n + Tenth_Width_Factor + 0.25) * 2.1 * h);
    double ax = (x1 + x2) / 2 - s * k - reading * c * tenth_room / 2 / sx;
    double ay = (y1 + y2) / 2 + c * k - reading * s * tenth_room / 2 / sy;
    if (mode == -1) {
        ax = x1 - s * k - c * a / sx;
        ay = y1 + c * k - s * a / sy;
    } else if (mode == 1) {
        ax = x2 - s * k + c * a / sx;
        ay = y2 + c * k + s * a / sy;
    }
    Draw_GR_Text_Angled(ax, ay, main.c_str());
    if (tenth_text != nullptr && *tenth_text != '\0') {
        Fprintf_If_Open(GR_Stream, " 13 %lf\n", 0.75 * 2.1 * h);
        // The plot file's tenth is raised and smaller too, or "7¹" would read as 71.
        if (Plot_File != nullptr)
            Set_Plot_Font(PLOT_FONT_RAISED_TENTH);
        const double d = 0.4 * n * 2.1 * h * GR_State.handedness / sx;
        const double e = 0.25 * 2.1 * h / sy;
        Draw_GR_Text_Angled_At(ax + c * d - s * e, ay + s * d + c * e, tenth_text);
    }
    End_GR_Element();
    return result;
}

void Draw_GR_Axes_Symbol(double x, double y, const char* label1, const char* label2, double size, double angle)
{
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 4);
    Set_GR_Dash_Pattern(0);
    Write_GR_Fill_Line(55);
    Fprintf_If_Open(GR_Stream, " 13 %lf\n", std::max(0.25 * size, 0.1875));
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 6);
    const double a = size / GR_State.largest_scale, b = 0.2 * a, q = b / 2;
    // Per arrow: shaft start, shaft end, head tip and corners, label anchor.
    double xs[12] = {0, a - q, a, a - b, a - b, a, 0, 0, 0, -q, q, -1.5 * b};
    double ys[12] = {0, 0, 0, q, -q, -1.5 * b, 0, a - q, a, a - b, a - b, a};
    Symbol_Points(xs, ys, 12, x, y, angle);
    for (int arrow = 0; arrow < 2; arrow++) {
        double* px = xs + 6 * arrow;
        double* py = ys + 6 * arrow;
        Draw_GR_Line(px[0], py[0], px[1], py[1]);
        if (GR_State.fill_switch)
            Write_GR_Triangle(px + 2, py + 2);
        Draw_GR_Text_Centred(px[5], py[5], arrow == 0 ? label1 : label2);
    }
    End_GR_Element();
}
