// Printed sketches of single connections in a window of their own: the welded connection of two
// plates (T-joint or in-line joint in section, slot and plug welds in plan) and the bolted,
// riveted or pinned connection in section along the force.
#include "sketch/connection_sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "fastener/bolt_conn.h"
#include "fastener/weld.h"
#include "fastener/weld_conn.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_marks.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "listlayout/oli_layout.h"
#include "sketch/component_sketch_tools.h"
#include "sketch/element_bolt.h"
#include "sketch/sketch_frame.h"
#include "sketch/weld_detail.h"

namespace {

// Draws single joints to scale, in millimetres: bolted, riveted or pinned ones as a cut along the
// force, welds as a joint detail or a plan of the hole. Both entry points run the record check
// before opening a window, then derive the extent W by H, the scale s and its inverse m, the
// millimetres per cm of paper. Plates are painted as filled shapes, so later fills cover earlier
// ones and the order of calls matters. Offsets given as multiples of m keep their paper size at
// any scale.
constexpr double PI = 3.14159265358979323846;

// Scale s (cm of paper per mm): the given 1:n, else the exact fit into box_x by box_y cm.
double Connection_Scale(double n, double W, double H, double box_y)
{
    // One millimetre is 0.1 cm, so n = 5 gives s = 0.02, and the callers' m = 1 / s is 50 mm per
    // cm of paper.
    return n < 0.001 ? Calc_Sketch_Scale(W, H, 14, box_y, 1) : 0.1 / n;
}

// The window of a connection sketch with its set-up and, for a given scale, the caption.
void Open_Connection_Window(FILE* list, double W, double H, double top, double s, double n, double m)
{
    Open_Own_Sketch_Window(list, -m, H + top * m, W + m, -m, s);
    if (n > 0.001) Draw_Own_Sketch_Scale_Caption(-m, -m, n);
}

void Filled_Rect(double x1, double y1, double x2, double y2, int slot, int pattern)
{
    double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    Set_GR_Fill_Pattern(pattern);
    Set_GR_Palette_Colour(slot);
    Draw_GR_Filled_Polygon(4, xs, ys);
    Set_GR_Palette_Colour(0);
}

void Dashed_Line(double x1, double y1, double x2, double y2)
{
    Set_GR_Dash_Pattern(1);
    Draw_GR_Line(x1, y1, x2, y2);
    Write_Sketch_Solid_Line();
}

// A stadium of width d and straight part s centred on (xc, yc): rectangle and two half discs.
void Draw_Stadium(double xc, double yc, double s, double d, int slot, int pattern)
{
    // The overall length is s + d, so a hole of length l is passed as l - d. Only the long sides
    // and the outer half circles are outlined, which leaves no line where rectangle and half discs
    // meet.
    Filled_Rect(xc - s / 2, yc - d / 2, xc + s / 2, yc + d / 2, slot, pattern);
    Set_GR_Fill_Pattern(pattern);
    Set_GR_Palette_Colour(slot);
    Draw_GR_Sector(xc - s / 2, yc, d, 90, 180);
    Draw_GR_Sector(xc + s / 2, yc, d, 270, 180);
    Set_GR_Palette_Colour(0);
    Draw_GR_Line(xc - s / 2, yc - d / 2, xc + s / 2, yc - d / 2);
    Draw_GR_Line(xc - s / 2, yc + d / 2, xc + s / 2, yc + d / 2);
    Draw_GR_Arc(xc - s / 2, yc, d, 90, 180);
    Draw_GR_Arc(xc + s / 2, yc, d, 270, 180);
}

// Paints upward: plate 2, plate 1, weld, core. With Hole_D = 20 and Hole_L = 60, W is 120 and the
// hole covers x 30 to 90; plate 2 covers x 10 to 100 and y 0 to 40, plate 1 x 20 to 110 and y 5 to
// 35.
void Draw_Slot_Plan(const Weld_Conn_Record* c, double m, double W)
{
    const Weld_Record& w = c->Weld;
    const double d = w.Hole_D, l = w.Hole_L, xc = W / 2, yc = d;
    Write_Sketch_Line_Width(2);
    // Plate 2 below, its end at the smaller x hidden.
    const double ax1 = xc - l / 2 - d, ay1 = yc - d, ax2 = xc + l / 2 + d / 2, ay2 = yc + d;
    Filled_Rect(ax1, ay1, ax2, ay2, 5, 59);
    Dashed_Line(ax1, ay1, ax1, ay2);
    Draw_GR_Line(ax1, ay2, ax2, ay2);
    Draw_GR_Line(ax2, ay2, ax2, ay1);
    Draw_GR_Line(ax2, ay1, ax1, ay1);
    Draw_GR_Text_Angled(xc, d / 8, "2");
    // Plate 1 on top, its end at the larger x hidden.
    const double bx1 = xc - l / 2 - d / 2, by1 = yc - 0.75 * d, bx2 = xc + l / 2 + d, by2 = yc + 0.75 * d;
    Filled_Rect(bx1, by1, bx2, by2, 6, 59);
    Dashed_Line(bx2, by1, bx2, by2);
    Draw_GR_Line(bx2, by2, bx1, by2);
    Draw_GR_Line(bx1, by2, bx1, by1);
    Draw_GR_Line(bx1, by1, bx2, by1);
    Draw_GR_Text_Angled(xc + l / 2 + d / 2, yc, "1");
    // The weld in the hole; a slot weld leaves a core of width d - 2 sqrt2 a.
    Draw_Stadium(xc, yc, l - d, d, 10, 34);
    Sketch_Dim(-0.6 * m, yc - d / 2, -0.6 * m, yc + d / 2, 2);
    const bool slot = w.Type == WELD_SLOT;
    const double ya = slot ? yc - d / 2 + w.A * SKETCH_SQRT2 / 2 : yc - d / 2 + w.A;
    char text[40];
    std::snprintf(text, sizeof text, "a = %.1lf mm", w.A);
    Draw_GR_Text_Centred(xc, ya, text);
    Sketch_Dim(xc + l / 2, yc + d / 2 + 0.6 * m, xc - l / 2, yc + d / 2 + 0.6 * m, 2);
    // With d = 20 and a = 5 the core is 20 - 14.14 = 5.86 wide; with a = 8 it would be negative,
    // so the weld fills the hole and no core is drawn.
    const double core = d - 2 * SKETCH_SQRT2 * w.A;
    if (slot && core > 0.0) Draw_Stadium(xc, yc, l - d, core, 5, 59);
    Write_Sketch_Line_Width(1);
}

// Faces of a plate strip to outline.
constexpr int LOW = 1, HIGH = 2, LEFT = 4, RIGHT = 8, ALL = 15;

// Draws one piece of a plate between holes. An empty or reversed range draws nothing, as when a
// hole reaches past the plate end.
void Strip(double x1, double x2, double y1, double y2, int slot, int sides)
{
    if (x2 <= x1) return;
    Filled_Rect(x1, y1, x2, y2, slot, 59);
    if (sides & LOW) Draw_GR_Line(x1, y1, x2, y1);
    if (sides & HIGH) Draw_GR_Line(x1, y2, x2, y2);
    if (sides & LEFT) Draw_GR_Line(x1, y1, x1, y2);
    if (sides & RIGHT) Draw_GR_Line(x2, y1, x2, y2);
}

void Centred_Number(double x1, double x2, double y1, double y2, const char* number)
{
    Set_GR_Palette_Colour(0);
    Draw_GR_Text_Angled((x1 + x2) / 2, (y1 + y2) / 2, number);
}

// Geometry shared by the drawing routines, lengths in mm. e11 and e12 are the end distances of
// plates 1 and 2, t_f is 0 without packing, h is the hole gap in the cut. For pins n_axes stays 0
// here and Draw_Pinned sets up a copy with one axis.
struct Bolted_Layout {
    double e11, e12, p1, t1, t2, t_f, dt, h, d0, d_pin, E, W, H, m;
    int n_axes;
    double axes[2];
    int slot1, slot2;
};

// Plate 1 from x_from to W with holes at the axes: the first and middle strips open toward larger
// y, the last one open at W; "1" in the last strip and t1 beside the end.
void Draw_Plate_1(const Bolted_Layout& g, double x_from, double y1, double y2, bool end_dimension)
{
    double from = x_from;
    for (int i = 0; i < g.n_axes; ++i) {
        // In a bolted package the layer lying on these strips draws the face left open here. With
        // x_from = 20, axes 60 and 140 and h = 22 the strips are 20 to 49, 71 to 129 and 151 to W.
        Strip(from, g.axes[i] - g.h / 2, y1, y2, g.slot1, LOW | LEFT | RIGHT);
        if (i == 0 && end_dimension) Sketch_Dim(g.axes[0], -0.6 * g.m, x_from, -0.6 * g.m, 2);
        from = g.axes[i] + g.h / 2;
    }
    Strip(from, g.W, y1, y2, g.slot1, HIGH | LEFT | LOW);
    Centred_Number(from, g.W, y1, y2, "1");
    Sketch_Dim(g.W + 0.6 * g.m, y1, g.W + 0.6 * g.m, y2, 0);
}

// Plate 2 from 0 to the last axis + e12: last strip closed, middle strips closed, first strip
// open at x = 0 with "2" in it; t2 beside it at -0.6 cm.
void Draw_Plate_2(const Bolted_Layout& g, const Bolt_Conn_Record* c, double y1, double y2, int t_mode)
{
    const double last = g.axes[g.n_axes - 1], end = last + g.e12;
    Strip(last + g.h / 2, end, y1, y2, g.slot2, ALL);
    if (g.e12 > 0.001 && c->Shear_Cat > 0) Sketch_Dim(end, -0.6 * g.m, last, -0.6 * g.m, 2);
    for (int i = 0; i + 1 < g.n_axes; ++i) {
        Strip(g.axes[i] + g.h / 2, g.axes[i + 1] - g.h / 2, y1, y2, g.slot2, ALL);
        Sketch_Dim(g.axes[i + 1], -0.6 * g.m, g.axes[i], -0.6 * g.m, 2);
    }
    Strip(0, g.axes[0] - g.h / 2, y1, y2, g.slot2, LOW | HIGH | RIGHT);
    Centred_Number(0, g.axes[0] - g.h / 2, y1, y2, "2");
    Sketch_Dim(-0.6 * g.m, y1, -0.6 * g.m, y2, t_mode);
}

// The packing fills just the overlap, from the end of plate 1 at axes[0] - e11 to the end of plate
// 2 at the last axis + e12, cut at the holes.
void Draw_Packing(const Bolted_Layout& g, double y1, double y2, int t_mode)
{
    double from = g.axes[0] - g.e11;
    for (int i = 0; i < g.n_axes; ++i) {
        Strip(from, g.axes[i] - g.h / 2, y1, y2, 14, ALL);
        from = g.axes[i] + g.h / 2;
    }
    Strip(from, g.axes[g.n_axes - 1] + g.e12, y1, y2, 14, ALL);
    Sketch_Dim(-0.6 * g.m, y1, -0.6 * g.m, y2, t_mode);
}

void Draw_Bolted_Package(const Bolt_Conn_Record* c, const Bolted_Layout& g, FILE* list)
{
    const Bolt_Record& b = c->Bolt;
    const bool rivet = b.Kind == BOLT_KIND_RIVET, packing = c->Packing != 0, two = c->Shear_Planes >= 2;
    // Leaves room for the head below the package: a rivet head is a half disc of radius 0.7 * d0,
    // a bolt head needs T_K and a washer.
    const double y0 = rivet ? 0.7 * g.d0 : b.T_K + b.T_P;
    double y = y0, face1 = 0;
    if (!two) {
        Draw_Plate_1(g, g.axes[0] - g.e11, y, y + g.t1, true);
        y += g.t1;
        face1 = y;
        if (packing) Draw_Packing(g, y, y + g.t_f, -2), y += g.t_f;
        Draw_Plate_2(g, c, y, y + g.t2, 2);
    } else {
        // Upper layer of plate 2 first, then the lower one.
        const double y_low2 = y, y_pack1 = y + g.t2, y_p1 = y_pack1 + (packing ? g.t_f : 0.0);
        const double y_pack2 = y_p1 + g.t1, y_up2 = y_pack2 + (packing ? g.t_f : 0.0);
        Draw_Plate_2(g, c, y_up2, y_up2 + g.t2, 2);
        Draw_Plate_2(g, c, y_low2, y_low2 + g.t2, -2);
        if (packing) {
            Draw_Packing(g, y_pack2, y_pack2 + g.t_f, -2);
            Draw_Packing(g, y_pack1, y_pack1 + g.t_f, 2);
        }
        Draw_Plate_1(g, g.axes[0] - g.e11, y_p1, y_p1 + g.t1, true);
        face1 = y_p1 + g.t1;
    }
    Write_Sketch_Line_Width(1);
    // The fastener is placed by face1, so p1 must span everything from there back to the head. In
    // double shear with y0 = 16, t2 = 10, t1 = 20 and no packing, face1 is 46 and p1 = 30 leads
    // back to 16.
    const double p1 = two ? g.t2 + g.t_f + g.t1 : g.t1;
    const int thread = c->Options & BC_OPT_THREAD_IN_SHEAR;
    for (int i = 0; i < g.n_axes; ++i) {
        const int label = Get_Bolt_Label_Flag();
        // Only the first fastener carries the size label. The flag is shared by all sketches, so
        // its former value is put back after each later fastener.
        if (i > 0) Set_Bolt_Label_Flag(0);
        Draw_Element_Bolt_Side(list, g.m, g.axes[i], face1, &b, p1, g.t2, g.t_f, g.dt, thread);
        if (i > 0) Set_Bolt_Label_Flag(label);
    }
}

void Draw_Pinned(const Bolt_Conn_Record* c, const Bolted_Layout& g, FILE* list)
{
    const double d0 = g.d0, E = g.E, dt = g.dt, t1 = g.t1, t2 = g.t2, m = g.m, W = g.W;
    // With t1 = 30, t2 = 20, dt = 2, d_pin = 40, d0 = 42 and E = 60 this gives x_a = 126, y0 = 26,
    // plate 1 from y 48 to 78 and Hm = 126. The 0.65 * d_pin is the pin's overhang in
    // Draw_Pin_Side, half a diameter plus a 0.15 chamfer.
    const double x_a = 3 * dt + t1 + 1.5 * E, y0 = 0.65 * g.d_pin;
    const double Hm = 2 * (0.65 * g.d_pin + dt + t2) + t1, y_p = Hm / 2, cc = 0.5 * t1 + dt;
    const double y_l1 = y0 + t2 + dt, y_u1 = y_l1 + t1, y_t = Hm - 0.65 * g.d_pin;
    const bool geometry = c->Eye_Option >= 1;
    Bolted_Layout one = g;
    one.n_axes = 1;
    one.axes[0] = x_a;
    Draw_Plate_1(one, x_a - E, y_l1, y_u1, geometry);
    // The eye-bar ends right of the hole.
    for (double yb : {y0, y_u1 + dt}) {
        Strip(x_a + d0 / 2, x_a + E, yb, yb + t2, g.slot2, ALL);
        Centred_Number(x_a + d0 / 2, x_a + E, yb, yb + t2, "2");
    }
    if (geometry) Sketch_Dim(x_a + E, -0.6 * m, x_a, -0.6 * m, 2);
    // The fork left of the hole.
    const double x_h = x_a - d0 / 2, x_s = x_a - E - dt, y_l = y_l1 - dt, y_u = y_u1 + dt;
    // The corners run round the slot that takes plate 1 with dt clear, then along the outer faces
    // and 45 degree slopes to the shaft. In the numbers above the slot spans y 46 to 80 from x =
    // 64, and the shaft x 0 to 30 and y 43 to 83, which is 2 * t2 thick.
    double fx[12] = {x_h, x_s, x_s, x_h, x_h, x_s - cc, x_s - 2 * cc, 0, 0, x_s - 2 * cc, x_s - cc, x_h};
    double fy[12] = {y_u, y_u, y_l, y_l, y0, y0, y0 + cc, y0 + cc, y_t - cc, y_t - cc, y_t, y_t};
    Set_GR_Fill_Pattern(59);
    Set_GR_Palette_Colour(g.slot2);
    Draw_GR_Filled_Polygon(12, fx, fy);
    Set_GR_Palette_Colour(0);
    Draw_GR_Outline(12, fx, fy);
    // The edge at x = 0 is drawn over in slot 1, which must follow the outline or be covered by
    // it.
    Set_GR_Palette_Colour(1);
    Draw_GR_Line(0, y0 + cc, 0, y_t - cc);
    Set_GR_Palette_Colour(0);
    Sketch_Dim(x_a + E + m, y0, x_a + E + m, y0 + t2, -2);
    Sketch_Dim(x_a + E + m, y_u1 + dt, x_a + E + m, y_t, 2);
    Sketch_Dim(W + 0.6 * m, y_l1 - dt, W + 0.6 * m, y_l1, -2);
    Sketch_Dim(W + 0.6 * m, y_u1, W + 0.6 * m, y_u1 + dt, 2);
    Write_Sketch_Line_Width(1);
    Draw_Element_Bolt_Side(list, m, x_a, y_p, &c->Bolt, t1, t2, 0.0, dt, c->Options & BC_OPT_THREAD_IN_SHEAR);
    if (!geometry) return;
    // Section A-A: plate 1 seen flat with its rounded end and the hole.
    const double e2 = c->E2;
    Draw_GR_Section_Line(x_a - E - dt / 2, y_p + 0.2 * t1, W + dt / 2, y_p + 0.2 * t1, 0.2, "A", "A");
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 4);
    Draw_GR_Text_Printf(0, Hm + 1.2 * m, 0, 3, "%s", "Schnitt A-A");
    // The view starts 1.2 cm of paper beyond the cut and is 2 * e2 high, so it ends at H + 1.2 *
    // m, inside the 1.6 cm margin the caller leaves. x_c puts the tip of the rounded end at x_a -
    // E, in line with the cut.
    const double y_A = Hm + 1.2 * m + e2, x_c = x_a - E + e2;
    Write_Sketch_Line_Width(2);
    Set_GR_Fill_Pattern(59);
    Set_GR_Palette_Colour(g.slot1);
    Draw_GR_Sector(x_c, y_A, 2 * e2, 90, 180);
    Filled_Rect(x_c, y_A - e2, W, y_A + e2, g.slot1, 59);
    Dashed_Line(x_c, y_A + e2, x_c, y_A - e2);
    Set_GR_Fill_Pattern(0);
    Set_GR_Palette_Colour(1);
    // The hole is painted over the plate, so it has to follow the plate's fills.
    Draw_GR_Disc(x_a, y_A, d0);
    Set_GR_Palette_Colour(0);
    Draw_GR_Arc(x_c, y_A, 2 * e2, 90, 180);
    Draw_GR_Line(x_c, y_A - e2, W, y_A - e2);
    Draw_GR_Line(x_c, y_A + e2, W, y_A + e2);
    Draw_GR_Arc(x_a, y_A, d0, 0, 360);
    Sketch_Dim(x_c, Hm + 0.6 * m, x_a - E, Hm + 0.6 * m, 2);
    Sketch_Dim(x_a, y_A, x_a - E, y_A, 2);
    Sketch_Dim(W + 0.6 * m, y_A - e2, W + 0.6 * m, y_A, 0);
    Sketch_Dim(W + 0.6 * m, y_A, W + 0.6 * m, y_A + e2, 0);
    Write_Sketch_Line_Width(1);
}

}  // namespace

int Draw_Sketch_Bolted_Connection(Bolt_Conn_Record* conn, FILE* list, double n)
{
    const int check = Check_Bolt_Conn(conn, nullptr, 0);
    if (check != 0) return check;
    const Bolt_Record& b = conn->Bolt;
    Bolted_Layout g{};
    const double d = b.D;
    // Distances not given are drawn as 2 * d. A missing pitch becomes e11 + e12, which widens W
    // but adds no second axis.
    g.e11 = conn->E1_1 < 0.001 ? 2 * d : conn->E1_1;
    g.e12 = conn->E1_2 < 0.001 ? 2 * d : conn->E1_2;
    g.p1 = conn->P1 < 0.001 ? g.e11 + g.e12 : conn->P1;
    g.t1 = conn->Plate_1.T;
    g.t2 = conn->Plate_2.T;
    g.t_f = conn->Packing ? conn->T_Packing : 0.0;
    g.dt = conn->Eye_Clearance;
    g.d0 = b.Hole_D;
    g.d_pin = b.Pin_D;
    const bool pin = b.Kind == BOLT_KIND_PIN, rivet = b.Kind == BOLT_KIND_RIVET;
    const bool two = conn->Shear_Planes >= 2;
    if (pin) {
        // W and H repeat the layout in Draw_Pinned, with the pin axis 1.5 * E short of W; change
        // both together.
        g.E = conn->Eye_Option >= 1 ? g.e11 : 1.5 * g.d0;
        g.W = 3 * g.dt + g.t1 + 3 * g.E;
        g.H = 2 * (0.65 * g.d_pin + g.dt + g.t2) + g.t1 + (conn->Eye_Option >= 1 ? 2 * conn->E2 : 0.0);
        g.h = g.d0;
    } else {
        const double P = two ? g.t1 + 2 * g.t2 + 2 * g.t_f : g.t1 + g.t2 + g.t_f;
        g.W = 1.5 * (g.e11 + g.e12) + g.p1;
        // The bolt terms mirror Draw_Bolt_Side: head and washer on one side; washer, nut, 0.5 *
        // T_K of free thread and a 0.15 * d tip on the other. With d = 20, T_P = 3, T_K = 13 and
        // T_M = 16 they add 44.5 to P.
        g.H = rivet ? 1.4 * g.d0 + P : 0.15 * d + 2 * b.T_P + 1.5 * b.T_K + b.T_M + P;
        g.h = rivet ? g.d0 : d + (b.Hole_Type == 1 ? b.Hole_Extra : b.Delta_D);
        // Plate 2 starts at x = 0 and plate 1 half an e11 further on. With e11 = e12 = 40 and P1 =
        // 80 the axes are 60 and 140, W is 200 and plate 2 ends at 180.
        g.axes[0] = 1.5 * g.e11;
        g.n_axes = 1;
        if (conn->P1 > 0.1) g.axes[g.n_axes++] = g.axes[0] + g.p1;
    }
    g.slot1 = conn->Options & BC_OPT_PLATE1_NO_PROOF ? 2 : 6;
    g.slot2 = conn->Options & BC_OPT_PLATE2_NO_PROOF ? 2 : (pin ? 6 : 5);
    // The 19.4 cm box and the 1.6 cm top margin make 21 cm together, as 20.6 and 0.4 do for welds,
    // so moving one calls for moving the other.
    const double s = Connection_Scale(n, g.W, g.H, 19.4);
    g.m = 1.0 / s;
    Open_Connection_Window(list, g.W, g.H, 1.6, s, n, g.m);
    Write_Sketch_Line_Width(2);
    if (pin)
        Draw_Pinned(conn, g, list);
    else
        Draw_Bolted_Package(conn, g, list);
    Close_Own_Sketch_Window(list);
    return 0;
}

int Draw_Sketch_Welded_Connection(Weld_Conn_Record* conn, FILE* list, double n)
{
    const int check = Check_Weld_Conn(conn, nullptr, 0, 0);
    if (check != 0) return check;
    const Weld_Record& w = conn->Weld;
    const double t1 = conn->Plate_1.T, t2 = conn->Plate_2.T, a = w.A, theta = w.Angle * PI / 180;
    const bool fillet = w.Type == WELD_FILLET, butt = w.Type == WELD_BUTT;
    const double t_f = fillet && conn->Packing ? conn->T_Packing : 0.0;
    double W = 0, H = 0, x0 = 0, y0 = 0;
    const bool in_line = butt && w.Angle < 0.001, section = fillet || butt;
    if (section && !in_line) {
        // A weld angle of 180 degrees has no leg to show: cos(theta / 2) = 0.
        const double ch = std::cos(theta / 2);
        // The length shown beside plate 2 covers the weld leg or 1.5 * t1, whichever is longer. At
        // 90 degrees with a = 5 and t1 = 10 the leg term is 6 / 0.707 = 8.5, so L = 15.
        const double L = ch > 0.01 ? std::max(1.2 * a / ch, 1.5 * t1) : 1.5 * t1;
        // A packing thicker than the weld leg adds 2 * a on each side. In the same example the
        // limit is 5 / 0.707 = 7.07, so t_f = 8 gives A = 10 and, with t2 = 12, W = 62 and H = 43.
        const double A = ch > 0.01 && t_f > a * std::sin(theta) / ch ? 2 * a : 0.0;
        W = 2 * (L + A) + t2;
        H = t1 + t_f + L + A;
        x0 = W / 2;
        y0 = H - t1;
    } else if (in_line) {
        W = 3 * std::max(t1, t2);
        H = std::max(t1, t2);
        x0 = 1.5 * H;
    } else {
        W = 3 * w.Hole_D + w.Hole_L;
        H = 2 * w.Hole_D;
    }
    const double s = Connection_Scale(n, W, H, 20.6), m = 1.0 / s;
    Open_Connection_Window(list, W, H, 0.4, s, n, m);
    if (in_line) {
        // The thicker plate goes first and keeps its own number: t1 = 8 and t2 = 12 pass 12 as
        // plate 2, then 8 as plate 1.
        const bool first = t1 >= t2;
        Draw_Weld_Detail_Plates(list, m, x0, y0, &w, conn->Side, 0.0, first ? t1 : t2, first ? t2 : t1, first ? 1 : 2,
                                first ? 2 : 1, -0.6 * m, -0.6 * m, W + 0.6 * m);
        Draw_Weld_Detail_Welds(list, m, x0, y0, &w, conn->Side, 0.0, std::min(t1, t2));
    } else if (section) {
        Draw_Weld_Detail_Plates(list, m, x0, y0, &w, conn->Side, t_f, t1, t2, 1, 2, -0.6 * m, -0.6 * m, W + 0.6 * m);
        Draw_Weld_Detail_Welds(list, m, x0, y0, &w, conn->Side, t_f, t2);
    } else {
        Draw_Slot_Plan(conn, m, W);
    }
    Close_Own_Sketch_Window(list);
    return 0;
}
