// Model-view drawing: every model point goes through one transform and one pixel rounding, so
// outlines, fills and the dimension lines beside them meet on the same pixels.
#include "toolkit/model_view.h"

#include "base/basic_tools.h"
#include "toolkit/gr_transform.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <climits>
#include <cmath>
#include <cstring>

// Holds the state that the drawing calls below read when they run, so transform, width and style
// must be set before the call they should affect. A model point is moved and rotated, then scaled
// per axis, then rounded, and the pixels go to a px* primitive. Outlines of rectangles, circles,
// polygons and arrows all break down into Draw_View_Line, while filled polygons, circles, bars and
// arrow heads share Fill_Model_Points.
Model_View_Transform_Record Model_View_Transform = {0.0, 0.0, 0.0, 1.0, 1.0};
int Model_View_Line_Width = 1;
int Model_View_Line_Style = 0;

namespace {

constexpr int CIRCLE_POINTS = 72;  // 5° steps
constexpr double CIRCLE_STEP = M_PI / 36.0;

const int DOT_PATTERN[16] = {0x5555, 0x0000, 0x5555, 0x0000, 0x5555, 0x0000, 0x5555, 0x0000,
                             0x5555, 0x0000, 0x5555, 0x0000, 0x5555, 0x0000, 0x5555, 0x0000};
const int WAVE_PATTERN[16] = {0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006,
                              0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006};
const int STRIPE_PATTERN[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111};

// The unit-circle points of the 72-gon: the first exactly (1, 0), each angle 5° on from the last.
void Unit_Circle_Points(double c[CIRCLE_POINTS], double s[CIRCLE_POINTS])
{
    c[0] = 1.0;
    s[0] = 0.0;
    double angle = 0.0;
    for (int i = 1; i < CIRCLE_POINTS; i++) {
        angle += CIRCLE_STEP;
        c[i] = std::cos(angle);
        s[i] = std::sin(angle);
    }
}

// Fills the polygon of n model points (n may be 0 or less: pxFill gets it as it is) through
// pixel arrays of the counted allocator.
void Fill_Model_Points(int n, const double xs[], const double ys[])
{
    // A negative n must not reach the size_t conversion, where it would wrap to a huge size.
    const std::size_t bytes = n > 0 ? sizeof(int) * static_cast<std::size_t>(n) : 0;
    int *X = static_cast<int *>(Realloc_Counted_Mem(nullptr, bytes, 0));
    int *Y = static_cast<int *>(Realloc_Counted_Mem(nullptr, bytes, 0));
    for (int i = 0; i < n; i++)
        Model_To_Screen_Pixel(xs[i], ys[i], &X[i], &Y[i]);
    pxFill(n, X, Y);
    Free_Counted_Mem(&X);
    Free_Counted_Mem(&Y);
}

// Filled polygon of the 72 circle points about (X, Y), in pixels.
void Fill_Pixel_Circle(double X, double Y, double r)
{
    // The radius here is already in pixels, so the dot stays round even where sx and sy differ.
    double c[CIRCLE_POINTS], s[CIRCLE_POINTS];
    Unit_Circle_Points(c, s);
    int xs[CIRCLE_POINTS], ys[CIRCLE_POINTS];
    for (int i = 0; i < CIRCLE_POINTS; i++) {
        xs[i] = Round_To_Pixel(X + r * c[i]);
        ys[i] = Round_To_Pixel(Y + r * s[i]);
    }
    pxFill(CIRCLE_POINTS, xs, ys);
}

void Circle_Model_Points(double xc, double yc, double r, double xs[CIRCLE_POINTS], double ys[CIRCLE_POINTS])
{
    // These points are still in model units. The view transform comes later, so unequal scales
    // turn the circle into an ellipse.
    double c[CIRCLE_POINTS], s[CIRCLE_POINTS];
    Unit_Circle_Points(c, s);
    for (int i = 0; i < CIRCLE_POINTS; i++) {
        xs[i] = xc + r * c[i];
        ys[i] = yc + r * s[i];
    }
}

} // namespace

int Round_To_Pixel(double v)
{
    // NaN fails every comparison below and would reach the int conversion, which is undefined for
    // it.
    if (std::isnan(v))
        return 0;
    // Examples: 2.5 becomes 3.0, -2.5 becomes -3.0, and -0.4 becomes -0.9 and is cut to 0.
    const double r = std::trunc(v >= 0 ? v + 0.5 : v - 0.5);
    // The range is checked while the value is still a double, because converting one outside the
    // int range is undefined.
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}

void Model_To_Screen_Pixel(double x, double y, int *X, int *Y)
{
    Model_To_Screen_Point(&x, &y);
    *X = Round_To_Pixel(x);
    *Y = Round_To_Pixel(y);
}

void Set_Model_View_Transform(double x0, double y0, double phi, double sx, double sy)
{
    Model_View_Transform = {x0, y0, phi, sx, sy};
}

double Get_Model_View_Scale_X(void) { return Model_View_Transform.sx; }
double Get_Model_View_Scale_Y(void) { return Model_View_Transform.sy; }

void Model_To_Screen_Point(double *x, double *y)
{
    const Model_View_Transform_Record &t = Model_View_Transform;
    if (x && y) {
        // The call gets scale 1.0 because the axis scales differ and apply only after the
        // rotation, along the screen axes.
        Transform_Points(x, y, 1, t.x0, t.y0, t.phi, 1.0);
        *x *= t.sx;
        *y *= t.sy;
    } else if (x) {
        *x *= t.sx;
    } else if (y) {
        *y *= t.sy;
    }
}

void Screen_To_Model_Point(double *x, double *y)
{
    // Undoes Model_To_Screen_Point in reverse order: scales first, then rotation and origin. Both
    // pointers must be valid, and neither scale may be 0.
    const Model_View_Transform_Record &t = Model_View_Transform;
    *x /= t.sx;
    *y /= t.sy;
    Untransform_Points(x, y, 1, t.x0, t.y0, t.phi, 1.0);
}

double Calc_Model_View_Screen_Distance(double x1, double y1, double x2, double y2)
{
    // The origin cancels in the difference, so only rotation and scales matter, and mirroring
    // drops out in the squares. With phi 0, sx 2 and sy -2, the points (3, 4) and (0, 0) give X =
    // 6, Y = -8 and a distance of 10.
    const Model_View_Transform_Record &t = Model_View_Transform;
    const double c = std::cos(t.phi), s = std::sin(t.phi);
    const double dx = x1 - x2, dy = y1 - y2;
    const double X = t.sx * (c * dx + s * dy), Y = t.sy * (c * dy - s * dx);
    return std::sqrt(X * X + Y * Y);
}

void Set_Model_View_Line_Width(int w) { Model_View_Line_Width = w; }

void Set_Model_View_Line_Style(int s)
{
    // The style is kept as well as passed on, because Draw_View_Line chooses its method by it and
    // sends it again for each copy of a thick line.
    Model_View_Line_Style = s;
    pxSLn(s);
}

int Get_Model_View_Line_Style(void) { return Model_View_Line_Style; }

void Set_Dot_Fill_Pattern(void) { pxSUFA(DOT_PATTERN); }
void Set_Wave_Fill_Pattern(void) { pxSUFA(WAVE_PATTERN); }
void Set_Stripe_Fill_Pattern(void) { pxSUFA(STRIPE_PATTERN); }

void Draw_View_Dot(double x, double y)
{
    Model_To_Screen_Point(&x, &y);
    // Widths 1 and 2 both give r = 1 and a single dot; width 3 gives 1.5, rounded to 2, and is the
    // first to draw a filled circle.
    const int r = Round_To_Pixel(Model_View_Line_Width * 0.5);
    if (r <= 1)
        pxDot(static_cast<int>(x), static_cast<int>(y));
    else
        Fill_Pixel_Circle(x, y, r);
}

void Draw_View_Line(double x1, double y1, double x2, double y2)
{
    const int w = Model_View_Line_Width;
    // Width 0 suppresses every outline built on this function, but a filled arrow head still
    // appears because it is drawn as a fill.
    if (w == 0)
        return;
    int X1, Y1, X2, Y2;
    Model_To_Screen_Pixel(x1, y1, &X1, &Y1);
    Model_To_Screen_Pixel(x2, y2, &X2, &Y2);
    if (w == 1) {
        pxLine(X1, Y1, X2, Y2);
        return;
    }
    if (Model_View_Line_Style == 0 || w > 3) {
        pxTkLn(X1, Y1, X2, Y2, w);
        return;
    }
    // A patterned thick line: one-pixel copies side by side, each starting its pattern afresh.
    // The signed differences decide the offset direction, as the screen drawing always did.
    const bool offset_y = X2 - X1 > Y2 - Y1;
    // Only widths 2 and 3 normally get here: width 2 draws offsets 1 and 0, width 3 draws 1, 0 and
    // -1.
    for (int k = 1; k >= 2 - w; k--) {
        pxSLn(Model_View_Line_Style);
        if (offset_y)
            pxLine(X1, Y1 + k, X2, Y2 + k);
        else
            pxLine(X1 + k, Y1, X2 + k, Y2);
    }
}

void Fill_View_Bar(double x1, double y1, double x2, double y2, double t, const int *pattern)
{
    // These values stand for a vertical bar and are kept when dx is too small to divide by.
    double sin_a = 1.0, cos_a = std::cos(M_PI / 2.0);
    const double dx = x2 - x1;
    if (!(dx > -1e-5 && dx < 1e-5)) {
        // Swapping the end points gives the same angle, which does no harm because the bar is
        // symmetric about its segment.
        const double a = std::atan((y2 - y1) / dx);
        sin_a = std::sin(a);
        cos_a = std::cos(a);
    }
    const double h = t / 2.0;
    // Each end is shifted by half the width along the normal (-sin a, cos a), both ways. From (0,
    // 0) to (10, 0) with t = 2 the corners are (0, 1), (10, 1), (10, -1) and (0, -1), in order
    // around the bar.
    const double xs[4] = {x1 - sin_a * h, x2 - sin_a * h, x2 + sin_a * h, x1 + sin_a * h};
    const double ys[4] = {y1 + cos_a * h, y2 + cos_a * h, y2 - cos_a * h, y1 - cos_a * h};
    if (pattern)
        pxSUFA(pattern);
    Fill_Model_Points(4, xs, ys);
    // Without a pattern argument the fill setting is left alone, so one chosen earlier by the
    // caller stays in force.
    if (pattern)
        pxSFA(0);
}

void Draw_View_Rect(double x1, double y1, double x2, double y2)
{
    Draw_View_Line(x1, y1, x2, y1);
    Draw_View_Line(x2, y1, x2, y2);
    Draw_View_Line(x2, y2, x1, y2);
    Draw_View_Line(x1, y2, x1, y1);
}

void Draw_View_Rect_Centred(double xc, double yc, double w, double h)
{
    const double xl = xc - w / 2.0, xr = xl + w, yb = yc - h / 2.0, yt = yb + h;
    Draw_View_Rect(xl, yb, xr, yt);
}

void Fill_View_Rect(double x1, double y1, double x2, double y2)
{
    // Only two opposite corners are transformed, so the side directions do not follow a rotation
    // phi; Fill_View_Polygon transforms every corner.
    int X1, Y1, X2, Y2;
    Model_To_Screen_Pixel(x1, y1, &X1, &Y1);
    Model_To_Screen_Pixel(x2, y2, &X2, &Y2);
    pxRect(X1, Y1, X2, Y2);
}

void Fill_View_Rect_Centred(double xc, double yc, double w, double h)
{
    const double xl = xc - w / 2.0, yb = yc - h / 2.0;
    Fill_View_Rect(xl, yb, xl + w, yb + h);
}

void Erase_View_Rect(double x1, double y1, double x2, double y2)
{
    // The colour is read before it is changed, so that later drawing continues in the caller's
    // colour.
    const int saved = pxQFgc();
    pxFgc(-1);
    Fill_View_Rect(x1, y1, x2, y2);
    pxFgc(saved);
}

void Draw_View_Circle(double xc, double yc, double r)
{
    double xs[CIRCLE_POINTS], ys[CIRCLE_POINTS];
    Circle_Model_Points(xc, yc, r, xs, ys);
    Draw_View_Polygon(CIRCLE_POINTS, xs, ys);
}

void Fill_View_Circle(double xc, double yc, double r)
{
    double xs[CIRCLE_POINTS], ys[CIRCLE_POINTS];
    Circle_Model_Points(xc, yc, r, xs, ys);
    Fill_Model_Points(CIRCLE_POINTS, xs, ys);
}

void Draw_View_Polygon(int n, const double xs[], const double ys[])
{
    // The closing edge is drawn separately after the loop, so callers must not repeat the first
    // corner. Nothing is drawn for n of 0 or less.
    for (int i = 0; i + 1 < n; i++)
        Draw_View_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    if (n > 0)
        Draw_View_Line(xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

void Fill_View_Polygon(int n, const double xs[], const double ys[]) { Fill_Model_Points(n, xs, ys); }

void Draw_View_Arrow(double x1, double y1, double x2, double y2, double L, double W, int filled)
{
    const double d = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    // The head is limited first by the arrow's length, then its width by that result: length 3
    // with L = 5 and W = 4 gives a head 3 long and 3 wide.
    const double L_head = L < d ? L : d;
    const double W_head = W < L_head ? W : L_head;
    const double beta = Calc_Direction_Angle(x1, y1, x2, y2);
    // P0 the tail, P1 the tip, P2 and P3 the head's back corners, built pointing along +x.
    double xs[4] = {x1, x2, x2, x2}, ys[4] = {y1, y2, y2, y2};
    // In the turned frame the head corners, which start as copies of the tip, need only plain
    // offsets in x and y; the second call with -beta turns everything back.
    Transform_Points(xs, ys, 4, 0.0, 0.0, beta, 1.0);
    xs[2] -= L_head;
    xs[3] -= L_head;
    ys[2] -= W_head / 2.0;
    ys[3] += W_head / 2.0;
    Transform_Points(xs, ys, 4, 0.0, 0.0, -beta, 1.0);
    Draw_View_Line(xs[0], ys[0], xs[1], ys[1]);
    if (filled == 1) {
        // Starting at index 1 skips the tail, leaving the tip and the two back corners as the
        // triangle.
        Fill_Model_Points(3, xs + 1, ys + 1);
    } else {
        Draw_View_Line(xs[2], ys[2], xs[1], ys[1]);
        Draw_View_Line(xs[3], ys[3], xs[1], ys[1]);
    }
}

void Draw_View_Axes(double x0, double y0, const char *label_x, const char *label_y, double lx, double ly,
                    double e, double s)
{
    // Sizes are divided by s, which must not be 0: s = 50 gives a head 0.2 long and 0.16 wide in
    // model units.
    const double h = 10.0 / s;
    double xs[2] = {0.0, lx / s}, ys[2] = {0.0, ly / s};  // A and B
    Untransform_Points(xs, ys, 2, x0, y0, e, 1.0);
    Draw_View_Arrow(xs[0], ys[0], xs[1], ys[0], h, 0.8 * h, 1);
    Draw_View_Arrow(xs[0], ys[0], xs[0], ys[1], h, 0.8 * h, 1);
    int X, Y;
    if (label_y) {
        // Pop_RFont and Push_RFont stay paired inside the null check, so a missing label skips
        // both.
        Pop_RFont(4096);
        // The head reaches 0.4 h to either side of the shaft, so an offset of 0.6 h puts the text
        // position 0.2 h beyond its edge.
        Model_To_Screen_Pixel(xs[0] + 0.6 * h, ys[1], &X, &Y);
        pxText(X, Y, label_y, static_cast<int>(std::strlen(label_y)));
        Push_RFont();
    }
    if (label_x) {
        Pop_RFont(4096);
        Model_To_Screen_Pixel(xs[1], ys[0] - 0.6 * h, &X, &Y);
        pxText(X, Y, label_x, static_cast<int>(std::strlen(label_x)));
        Push_RFont();
    }
}
