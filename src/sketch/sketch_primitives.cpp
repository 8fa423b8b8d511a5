// Small drawing operations of the printed sketches: polygons, rectangles, bands, weld triangles,
// weld and radius labels, point rotation. Every shape is one graphic element.
#include "sketch/sketch_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/basic_tools.h"
#include "graphics/gr_ink.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double WELD_FILL = 64;  // solid

void Draw_Closed_Edges(int n, const double* xs, const double* ys, int slot, int code)
{
    // The modulo leads the last edge back to point 0: for n = 4 the edges are 0-1, 1-2, 2-3 and
    // 3-0.
    for (int k = 1; k <= n; ++k)
        Draw_GR_Line_Styled(xs[k - 1], ys[k - 1], xs[k % n], ys[k % n], slot, code);
}

// The edges follow the fill so that it does not cover them, and a negative line_code leaves them
// out. The fill has no such switch, so fill_slot must be a real slot.
void Draw_Triangle_Filled_Edged(double* xs, double* ys, int fill_slot, int line_code, int outline_slot)
{
    Begin_GR_Element();
    Set_GR_Palette_Colour(fill_slot);
    Set_GR_Fill_Pattern(WELD_FILL);
    Draw_GR_Filled_Polygon(3, xs, ys);
    if (line_code >= 0) {
        Draw_GR_Line_Styled(xs[0], ys[0], xs[1], ys[1], outline_slot, line_code);
        Draw_GR_Line_Styled(xs[0], ys[0], xs[2], ys[2], outline_slot, line_code);
        Draw_GR_Line_Styled(xs[1], ys[1], xs[2], ys[2], outline_slot, line_code);
    }
    End_GR_Element();
}

// The reference line is horizontal, so its end needs no y of its own: knee_y serves both ends. h
// and v are passed on as the alignment codes of the text.
struct Label_Geometry {
    double knee_x, knee_y;
    double end_x;
    int h, v;
    double toward;  // +1 the reference line runs toward larger x, -1 smaller
};

// Knee, reference line and text codes of a weld or radius label; the double label lowers the knee
// of directions 0 and 1 to keep the symbol clear of the leader. The text stands on the reference
// line beside the knee: from the knee on where the line runs toward larger x, ending at the knee
// where it runs toward smaller x. The leader reaches reach_x times the usual distance across and
// reach_y times the usual distance up or down.
Label_Geometry Label_Layout(double x, double y, double a, int direction, double u, bool double_label,
                            double reach_x = 1.0, double reach_y = 1.0)
{
    Label_Geometry g{};
    // With s = 20 the step u is 2: the knee lies 2 to the side, and 2 toward smaller y for a
    // single label or 6 for a double one. Toward larger y it is 6 in both cases.
    const double up = (double_label ? 3 * u : u) * reach_y, side = u * reach_x, down = 3 * u * reach_y;
    switch (direction) {
    case 0: g = {x + side, y - up, 0, 2, 3, 1}; break;
    case 1: g = {x - side, y - up, 0, 0, 3, -1}; break;
    case 2: g = {x - side, y + down, 0, 0, 3, -1}; break;
    // Direction 3 and any value outside 0 to 2 end here, toward larger x and larger y.
    default: g = {x + side, y + down, 0, 2, 3, 1}; break;
    }
    // From 9.5 on the text rounds to two digits, so the line grows from 5 u to 6 u to make room
    // between the knee and the symbol.
    g.end_x = g.knee_x + g.toward * (a > 9.45 ? 6 * u : 5 * u);
    return g;
}

std::string Weld_Label_Text(double a)
{
    char text[32];
    // The size is shown as a whole number, 3.6 as a4.
    std::snprintf(text, sizeof text, "a%.0lf", a);
    return text;
}

void Draw_Label_Symbol(double* xs, double* ys, int fill_slot, int outline_slot)
{
    // Filling comes first and sets its own colour, so the outline colour has to be set after it. A
    // negative fill slot leaves the open triangle.
    if (fill_slot >= 0) {
        Set_GR_Palette_Colour(fill_slot);
        Set_GR_Fill_Pattern(WELD_FILL);
        Draw_GR_Filled_Polygon(3, xs, ys);
    }
    Set_GR_Palette_Colour(outline_slot);
    Draw_GR_Outline(3, xs, ys);
}

void Draw_Weld_Label(double x, double y, double a, int direction, double s, int fill_slot, int line_code,
                     int outline_slot, bool double_label, double reach_x = 1.0, double reach_y = 1.0)
{
    // Leaves before the element is begun, so a missing weld does not produce an empty element.
    if (a < 0.001) return;
    const double u = 0.1 * s;
    Begin_GR_Element();
    Write_Sketch_Line_Width(line_code);
    Write_Sketch_Solid_Line();
    const Label_Geometry g = Label_Layout(x, y, a, direction, u, double_label, reach_x, reach_y);
    Draw_GR_Line_Styled(x, y, g.knee_x, g.knee_y, outline_slot, line_code);
    if (line_code >= 0) Draw_GR_Line_Styled(g.knee_x, g.knee_y, g.end_x, g.knee_y, outline_slot, line_code);
    Set_GR_Palette_Colour(0);
    Draw_GR_Text_Aligned(g.knee_x, g.knee_y, g.h, g.v, Weld_Label_Text(a).c_str());
    // Without a line code the label has neither reference line nor symbol, but the text still
    // appears at the knee.
    if (line_code >= 0) {
        // The symbol takes up the last 2 u of the reference line, with its tip at the end of the
        // line and its upright edge toward the knee.
        const double back = g.end_x - g.toward * 2 * u;
        double xs[3] = {g.end_x, back, back};
        double ys[3] = {g.knee_y, g.knee_y - 2 * u, g.knee_y};
        Draw_Label_Symbol(xs, ys, fill_slot, outline_slot);
        if (double_label) {
            // Only the third corner moves. The second triangle therefore spans the upright edge
            // from 2 u on one side of the line to 2 u on the other, with the same tip.
            ys[2] = g.knee_y + 2 * u;
            Draw_Label_Symbol(xs, ys, fill_slot, outline_slot);
        }
    }
    End_GR_Element();
}
}  // namespace

// As the library gives the sines of the quarter turns, cos(pi/2) stays 6.1e-17: callers rely on
// the same bytes.
void Calc_Quarter_Sin_Cos(double angle, double* s, double* c)
{
    // Angles within 0.001 rad of 0, 90, 180 or 270 degrees take the sine and cosine of the exact
    // quarter, so 1.5704 is treated as PI / 2. Negative angles and full turns are not in the table
    // and go to the plain functions below.
    const double quarters[] = {0.0, PI / 2, PI, 3 * PI / 2};
    for (double q : quarters)
        if (std::fabs(angle - q) < 0.001) {
            *s = std::sin(q);
            *c = std::cos(q);
            return;
        }
    *s = std::sin(angle);
    *c = std::cos(angle);
}

void Write_Sketch_Solid_Line() { Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 0, " ", 0); }

void Write_Sketch_Line_Width(int code)
{
    // A negative code writes nothing, so the width set before stays in force.
    if (code >= 0) Fprintf_If_Open(GR_Stream, " 4 %d\n", code);
}

void Rotate_Sketch_Points(double* xs, double* ys, int n, double cx, double cy, double angle)
{
    if (n <= 0) return;
    double s, c;
    Calc_Quarter_Sin_Cos(angle, &s, &c);
    for (int i = 0; i < n; ++i) {
        // Both differences are taken before either coordinate is overwritten, as the new y still
        // needs the old x. A positive angle turns +x toward -y: (10, 0) turned by 90 degrees about
        // the origin becomes (0, -10).
        const double dx = xs[i] - cx, dy = ys[i] - cy;
        xs[i] = cx + c * dx + s * dy;
        ys[i] = cy + c * dy - s * dx;
    }
}

void Rotate_Sketch_Points_6(double* xs, double* ys, double cx, double cy, double angle)
{
    Rotate_Sketch_Points(xs, ys, 6, cx, cy, angle);
}

void Rotate_Sketch_Points_4(double* xs, double* ys, double cx, double cy, double angle)
{
    Rotate_Sketch_Points(xs, ys, 4, cx, cy, angle);
}

void Rotate_Sketch_Point(double* x, double* y, double cx, double cy, double angle)
{
    Rotate_Sketch_Points(x, y, 1, cx, cy, angle);
}

void Rotate_Outline_Point(double* x, double* y, double cx, double cy, double angle)
{
    Rotate_Sketch_Point(x, y, cx, cy, angle);
}

void Draw_Sketch_Polygon(int n, double* xs, double* ys, int fill_slot, int fill_pattern, int line_code,
                         int outline_slot)
{
    // Fill and outline are switched separately: a negative fill_slot gives an outline alone, a
    // negative line_code or outline_slot a fill alone. The outline is drawn second so that it
    // stays visible.
    Begin_GR_Element();
    if (fill_slot >= 0) {
        Set_GR_Palette_Colour(fill_slot);
        Set_GR_Fill_Pattern(fill_pattern);
        Draw_GR_Filled_Polygon(n, xs, ys);
    }
    if (line_code >= 0 && outline_slot >= 0 && n > 0) Draw_Closed_Edges(n, xs, ys, outline_slot, line_code);
    End_GR_Element();
}

void Draw_Sketch_Rect(double x1, double y1, double x2, double y2, int fill_slot, int fill_pattern, int line_code,
                      int outline_slot)
{
    // The corners go round the edge and not across it, whichever two opposite corners are passed.
    double xs[4] = {x1, x1, x2, x2};
    double ys[4] = {y1, y2, y2, y1};
    Draw_Sketch_Polygon(4, xs, ys, fill_slot, fill_pattern, line_code, outline_slot);
}

void Draw_Sketch_Thick_Segment(double x1, double y1, double x2, double y2, double w, double h, int fill_slot,
                               int fill_pattern, int line_code, int outline_slot)
{
    // The ends are shifted by (w, h) / 2 to both sides, not square to the segment. For a band of
    // thickness t the caller passes t times the unit normal: w = 0 and h = t for a segment along
    // x. A (w, h) parallel to the segment gives no area.
    double xs[4] = {x1 - w / 2, x2 - w / 2, x2 + w / 2, x1 + w / 2};
    double ys[4] = {y1 - h / 2, y2 - h / 2, y2 + h / 2, y1 + h / 2};
    Draw_Sketch_Polygon(4, xs, ys, fill_slot, fill_pattern, line_code, outline_slot);
}

void Draw_Sketch_Rect_Rotated(double x, double y, double w, double h, double angle, int fill_slot, int fill_pattern,
                              int line_code, int outline_slot)
{
    Begin_GR_Element();
    Set_GR_Palette_Colour(fill_slot);
    Set_GR_Fill_Pattern(fill_pattern);
    // (x, y) is the centre of the rectangle and also the pivot, so turning does not move it.
    double xs[4] = {x + w / 2, x + w / 2, x - w / 2, x - w / 2};
    double ys[4] = {y + h / 2, y - h / 2, y - h / 2, y + h / 2};
    Rotate_Sketch_Points_4(xs, ys, x, y, angle);
    if (fill_slot >= 0) {
        Set_GR_Palette_Colour(fill_slot);
        Set_GR_Fill_Pattern(fill_pattern);
        Draw_GR_Filled_Polygon(4, xs, ys);
    }
    // Here line_code is just a switch; its value is not passed on to the outline.
    if (line_code >= 0 && outline_slot >= 0) {
        Set_GR_Palette_Colour(outline_slot);
        Draw_GR_Outline(4, xs, ys);
    }
    End_GR_Element();
}

void Draw_Sketch_Weld_Triangle_At(double x, double y, double a, double t1, double dt, int fill_slot, int line_code,
                                  int outline_slot)
{
    if (a < 0.001) return;
    const double t2 = t1 + dt;
    // Both legs have length a and start at (x, y); t1 is the direction of the first and dt the
    // angle between them. Since y subtracts the sine, angles grow from +x toward -y: a = 5, t1 = 0
    // and dt = PI / 2 give (5, 0) and (0, -5) from the corner.
    double xs[3] = {x, x + a * Snap_Unit_Value(std::cos(t1)), x + a * Snap_Unit_Value(std::cos(t2))};
    double ys[3] = {y, y - a * Snap_Unit_Value(std::sin(t1)), y - a * Snap_Unit_Value(std::sin(t2))};
    Draw_Triangle_Filled_Edged(xs, ys, fill_slot, line_code, outline_slot);
}

void Draw_Sketch_Weld_Triangle(double x, double y, double a, int quadrant, int fill_slot, int line_code,
                               int outline_slot)
{
    // The quadrants follow the angle: 0 lies at +x and -y, 1 at -x and -y, 2 at -x and +y, 3 at +x
    // and +y. Other numbers draw nothing.
    if (a < 0.001 || quadrant < 0 || quadrant > 3) return;
    Draw_Sketch_Weld_Triangle_At(x, y, a, quadrant * PI / 2, PI / 2, fill_slot, line_code, outline_slot);
}

void Draw_Sketch_Corner_Triangle(int quadrant, int fill_slot, int outline_slot, double x, double y, double a,
                                 double b, double angle)
{
    // The quadrants are numbered differently from Draw_Sketch_Weld_Triangle: 0 lies at -x and +y,
    // 1 at +x and +y, 2 at +x and -y, and any other value at -x and -y.
    double dx = -a, dy = -b;
    switch (quadrant) {
    case 0: dx = -a; dy = b; break;
    case 1: dx = a; dy = b; break;
    case 2: dx = a; dy = -b; break;
    default: break;
    }
    // The right angle is at (x + dx, y), while (x, y) is a sharp corner and the pivot of the turn.
    // Quadrant 1 with a = 6 and b = 3 gives (0, 0), (6, 0) and (6, 3) from that corner.
    double xs[3] = {x, x + dx, x + dx};
    double ys[3] = {y, y, y + dy};
    Rotate_Sketch_Points(xs, ys, 3, x, y, angle);
    Draw_Triangle_Filled_Edged(xs, ys, fill_slot, 1, outline_slot);
}

void Draw_Sketch_Weld_Label(double x, double y, double a, int direction, double s, int fill_slot, int line_code,
                            int outline_slot)
{
    Draw_Weld_Label(x, y, a, direction, s, fill_slot, line_code, outline_slot, false);
}

void Draw_Sketch_Weld_Label_Double(double x, double y, double a, int direction, double s, int fill_slot,
                                   int line_code, int outline_slot)
{
    Draw_Weld_Label(x, y, a, direction, s, fill_slot, line_code, outline_slot, true);
}

void Draw_Sketch_Weld_Label_Reach(double x, double y, double a, int direction, double s, double reach_x,
                                  double reach_y, bool double_label, int fill_slot, int line_code, int outline_slot)
{
    // Both reach factors at 1 give the same label as the two functions above.
    Draw_Weld_Label(x, y, a, direction, s, fill_slot, line_code, outline_slot, double_label, reach_x, reach_y);
}

Sketch_Label_Shape Get_Sketch_Weld_Label_Shape(double x, double y, double a, int direction, double s, double reach_x,
                                               double reach_y, bool double_label)
{
    const double u = 0.1 * s;
    // Uses the same layout as Draw_Weld_Label, so the boxes follow any change made there. The
    // symbol size of 2 u is repeated below and has to be kept in step by hand. A size below 0.001
    // still returns a shape here, although the label itself would not be drawn.
    const Label_Geometry g = Label_Layout(x, y, a, direction, u, double_label, reach_x, reach_y);
    Sketch_Label_Shape shape;
    shape.leader = {x, y, g.knee_x, g.knee_y};
    shape.line = {g.knee_x, g.knee_y, g.end_x, g.knee_y};
    shape.text = Get_GR_Ink_Text_Box(g.knee_x, g.knee_y, Get_GR_Alignment_Number(g.h, g.v), 0.0, Weld_Label_Text(a),
                                     GR_INK_TEXT_EM);
    const double back = g.end_x - g.toward * 2 * u;
    // The symbol lies on either side of the line end depending on the direction, so its x limits
    // are sorted. It reaches 2 u toward smaller y and, for a double label, as far toward larger y.
    shape.symbol = Make_GR_Ink_Box(std::min(back, g.end_x), g.knee_y - 2 * u, std::max(back, g.end_x),
                                   g.knee_y + (double_label ? 2 * u : 0.0));
    return shape;
}

void Draw_Sketch_Radius_Label(double x, double y, double r, int direction, double s, int, int, int)
{
    if (r < 0.001) return;
    // Only the knee and the alignment codes are used: no leader or reference line is drawn, and
    // the three unnamed slot and line arguments have no effect.
    const Label_Geometry g = Label_Layout(x, y, r, direction, 0.1 * s, false);
    Begin_GR_Element();
    Write_Sketch_Solid_Line();
    Set_GR_Palette_Colour(0);
    Draw_GR_Text_Printf(g.knee_x, g.knee_y, g.h, g.v, "r%.0lf", r);
    End_GR_Element();
}
