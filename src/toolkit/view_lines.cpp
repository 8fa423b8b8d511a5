// Transformed lines and boxes: the view transformation (model point to view pixel: scale, shift
// by the origin, turn by the angle), lines gated by Lines_Enabled, filled boxes, underlined and
// boxed labels, and the draw callback of a stored polygon.
#include "toolkit/view_lines.h"
#include "toolkit/model_view.h"
#include "toolkit/labels.h"

#include "gui/px.h"
#include "widgets/view_area.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Draws lines, filled boxes and decorated labels into the output view area after passing model
// points through one shared plane transformation. Set_View_Transform stores origin, angle and
// scale at file level; later points are scaled, shifted, turned and rounded to pixels with the
// values in force at that moment. The drawing calls do nothing while the output area is negative.
// The polygon store is separate: its points are already in pixels and skip the transformation.
int Lines_Enabled = 1;

namespace {
double Origin_X = 0.0, Origin_Y = 0.0, Angle = 0.0, Scale = 1.0;
std::vector<int> Polygon_X, Polygon_Y;

// A model point as a whole view pixel.
void View_Pixel(double x, double y, int *X, int *Y)
{
    Transform_Point(&x, &y);
    *X = Round_To_Pixel(x);
    *Y = Round_To_Pixel(y);
}
} // namespace

void Set_View_Transform(double x0, double y0, double angle, double scale)
{
    Origin_X = x0;
    Origin_Y = y0;
    Angle = angle;
    Scale = scale;
}

double Get_View_Scale(void) { return Scale; }

void Transform_Point(double *x, double *y)
{
    // The origin is subtracted after scaling, so it is given in view pixels. With scale 2, origin
    // (10, 0) and angle 0, the point (20, 5) becomes (30, 10).
    const double u = *x * Scale - Origin_X, v = *y * Scale - Origin_Y;
    *x = u * std::cos(Angle) + v * std::sin(Angle);
    *y = -u * std::sin(Angle) + v * std::cos(Angle);
}

void Untransform_Point(double *x, double *y)
{
    // Both inputs are copied first because the second result still needs the old x. The steps of
    // Transform_Point are undone in reverse order, so Scale must not be 0.
    const double X = *x, Y = *y;
    *x = (X * std::cos(Angle) - Y * std::sin(Angle) + Origin_X) / Scale;
    *y = (X * std::sin(Angle) + Y * std::cos(Angle) + Origin_Y) / Scale;
}

double Get_Transformed_Distance(double x1, double y1, double x2, double y2)
{
    // The points are by-value copies, so the caller's values stay. Shift and turn cancel out: a
    // distance of 5 at scale 2 gives 10.
    Transform_Point(&x1, &y1);
    Transform_Point(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Set_Lines_Enabled(int on) { Lines_Enabled = on; }

void Add_Transformed_Line(double x1, double y1, double x2, double y2)
{
    // Only the value 1 lets lines through. Filled boxes do not look at this switch.
    if (Lines_Enabled != 1 || Output_View_Area < 0)
        return;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    View_Pixel(x1, y1, &X1, &Y1);
    View_Pixel(x2, y2, &X2, &Y2);
    Add_Line_to_View_Area(Output_View_Area, X1, Y1, X2, Y2, Text_Colour);
}

void Add_Box_Outline(double x1, double y1, double x2, double y2)
{
    // Each side is transformed on its own, so the outline follows a turned view.
    Add_Transformed_Line(x1, y1, x2, y1);
    Add_Transformed_Line(x2, y1, x2, y2);
    Add_Transformed_Line(x2, y2, x1, y2);
    Add_Transformed_Line(x1, y2, x1, y1);
}

void Add_Filled_Box(double x1, double y1, double x2, double y2)
{
    if (Output_View_Area < 0)
        return;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    // Only two opposite corners are transformed, so an angle moves the box without turning its
    // sides.
    View_Pixel(x1, y1, &X1, &Y1);
    View_Pixel(x2, y2, &X2, &Y2);
    Add_Filled_Rect_to_View_Area(Output_View_Area, X1, Y1, X2, Y2, Back_Colour);
}

int Add_Underlined_Text(int x, int y, const char *text, const int *active)
{
    // Without an output area the text is not measured and the width counts as 0.
    const int w = Output_View_Area < 0 ? 0 : Get_Text_Width_In_Font(text, Text_Font_Flags);
    Add_Transformed_Line(x - 2, y + 3, x + w + 2, y + 3);
    return Add_Text_Run_to_View_Area(x, y, text, active) + 4;
}

int Add_Boxed_Text(int x, int y, const char *text, const int *active)
{
    const int w = Output_View_Area < 0 ? 0 : Get_Text_Width_In_Font(text, Text_Font_Flags);
    Add_Filled_Box(x - 3, y + 5, x + w + 3, y - 12);
    return Add_Text_Run_to_View_Area(x, y, text, active) + 6;
}

void Set_Stored_Polygon(int n, const int *xs, const int *ys)
{
    // The points are copied, so the caller's arrays may go afterwards. A count of 0 or less
    // empties the store.
    Polygon_X.assign(xs, xs + (n > 0 ? n : 0));
    Polygon_Y.assign(ys, ys + (n > 0 ? n : 0));
}

void Draw_Stored_Polygon_Callback(int x1, int y1, int x2, int y2, void *user)
{
    const Stored_Polygon_Record shared = {static_cast<int>(Polygon_X.size()), Polygon_X.data(), Polygon_Y.data()};
    const Stored_Polygon_Record &p = user ? *static_cast<const Stored_Polygon_Record *>(user) : shared;
    pxFgc(Back_Colour);
    std::vector<int> xs(static_cast<std::size_t>(std::max(p.n, 0))), ys(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xs[i] = p.xs[i] + x1;
        ys[i] = p.ys[i] + y1;
    }
    // An empty polygon skips the fill, but the line below is still drawn.
    if (!xs.empty())
        pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
    pxLine(x1, y1, x2, y2);
}
