// T-stub in tension: extents of both views, the scaled window and the elevation with flange,
// web, root fillets or welds, m reference lines, bolts, backing plates and dimensions.
#include "sketch/tstub_sketch.h"

#include <algorithm>
#include <cmath>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "component/tstub.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "listlayout/oli_layout.h"
#include "sketch/element_bolt.h"
#include "sketch/sketch_frame.h"
#include "sketch/sketch_primitives.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int FLANGE_SLOT = 6, WELDED_WEB_SLOT = 5, BACKING_SLOT = 14, PATTERN = 59;

bool Four_Bolts(const TStub_Record* r) { return r->N_Sr == 4; }

// Drawn hole width D = d + 2 delta_d; an oversize hole takes its larger clearance.
double Hole_Width(const TStub_Record* r)
{
    const double dd = r->Bolt.Hole_Type == 1 ? r->Bolt.Hole_Extra : r->Bolt.Delta_D;
    return r->Bolt.D + 2 * dd;
}

// The outline takes the current line width. Callers pass false where the edges have to wait until
// neighbouring areas are filled.
void Fill_Rect(double x1, double y1, double x2, double y2, int slot, bool outline)
{
    Draw_Sketch_Rect(x1, y1, x2, y2, slot, PATTERN, -1, -1);
    if (outline) {
        Set_GR_Palette_Colour(0);
        Draw_GR_Rect_Outline(x1, y1, x2, y2);
    }
}

void Line(double x1, double y1, double x2, double y2)
{
    Set_GR_Palette_Colour(0);
    Draw_GR_Line(x1, y1, x2, y2);
}

// Sizes and positions shared by the steps of the elevation. Draw_TStub_Elevation fills it once,
// taking e and m from E1 and M1 for the extended part, so the helpers need not know which part
// they draw.
struct Elevation {
    double a, e, m, w, g, t_b, t_f, D;
    bool four;
    double y_t, y_w, x_c;
};

// Bolt x positions of one side (s = -1 left, +1 right): inner, outer (four bolts), and the edge.
void Side_Positions(const Elevation& v, double s, double* inner, double* outer, double* edge)
{
    const double x_r = v.x_c + s * (v.g / 2 + 0.8 * v.a);
    *inner = x_r + s * v.m;
    *outer = v.four ? *inner + s * v.w : *inner;
    *edge = *outer + s * v.e;
}

// Fills the corner between web face and flange underside on side s. A column flange gets a concave
// arc, other parts a triangle with its outline.
void Draw_Root(const Elevation& v, double s, int kind)
{
    const double xf = v.x_c + s * v.g / 2, yf = v.y_t - v.t_f;
    if (kind == TSTUB_PART_COLUMN_FLANGE) {
        // Rolled root: the corner and the quarter circle of radius a in eight steps.
        double xs[10], ys[10];
        xs[0] = xf, ys[0] = yf;
        // The centre lies a away from both faces, so the arc starts on the web face at k = 0 and
        // ends on the flange underside at k = 8. Halfway, with a = 10, the point is about 2.9 from
        // each face.
        const double cx = xf + s * v.a, cy = yf - v.a;
        for (int k = 0; k <= 8; ++k) {
            const double t = k * PI / 16;
            xs[k + 1] = cx - s * v.a * std::cos(t);
            ys[k + 1] = cy + v.a * std::sin(t);
        }
        Draw_Sketch_Polygon(10, xs, ys, FLANGE_SLOT, PATTERN, -1, -1);
        // Only the arc is drawn, from point 1 to point 9; point 0 is the corner, and its two
        // straight edges come with the web's outline later.
        for (int k = 1; k <= 8; ++k) Line(xs[k], ys[k], xs[k + 1], ys[k + 1]);
    } else {
        double xs[3] = {xf, xf + s * v.a, xf}, ys[3] = {yf - v.a, yf, yf};
        Draw_Sketch_Polygon(3, xs, ys, FLANGE_SLOT, PATTERN, -1, -1);
        Set_GR_Palette_Colour(0);
        Draw_GR_Outline(3, xs, ys);
    }
}

}  // namespace

// Gives width and height of the elevation in U and Y and of the plan in Z and V. On false, for an
// unknown part, Y has been written but the other three have not, so the results must not be used.
bool Calc_TStub_Sketch_Extent(const TStub_Record* r, double* U, double* Y, double* Z, double* V)
{
    const double t_f = r->Flange.T, h = std::min(t_f / 3, r->M / 6);
    const double t_p = r->Bolt.T_P, t_k = r->Bolt.T_K;
    const bool four = Four_Bolts(r);
    *Y = 3 * (t_p + t_k) + t_f;
    if (r->Part == TSTUB_PART_EXTENDED) {
        const double X = four && r->Stiffener.T > 0.1 ? r->Stiffener.T + 2 * h : 2 * t_f;
        *U = 2 * (r->E1 + r->M1) + X;
        *Z = r->Flange.L;
        *V = 2 * h + r->E1 + r->M1;
    } else if (r->Part == TSTUB_PART_COLUMN_FLANGE || r->Part == TSTUB_PART_END_PLATE) {
        const double X = four && r->T_W > 0.1 ? r->T_W + 2 * h : 2 * t_f;
        const double w = four ? r->W : 0.0;
        *U = *Z = 2 * (r->E + r->M + w) + X;
        const double D = Hole_Width(r);
        const double e1 = r->E1 < 0.01 ? 2 * D : r->E1;
        const int rows = std::max(r->N_B, 1);
        if (r->Part == TSTUB_PART_COLUMN_FLANGE) {
            // Matches the web length in Draw_TStub_Elevation, which also grows by three plate
            // thicknesses; without it the web would run out below the height reserved here.
            if (!four && r->Backing_Plates) *Y += 3 * r->T_Bp;
            *V = (rows - 1) * r->P + h + (r->Adjacent ? r->M2 : e1) + e1;
        } else {
            const double Dp = r->Adjacent ? r->M2 : 2 * D;
            *V = (r->E1 > 0.1 ? r->E1 : Dp) + Dp + (rows - 1) * r->P + 2 * h;
        }
    } else {
        return false;
    }
    // With given lengths the plan has no size and must not influence the common scale;
    // Draw_Sketch_TStub_Tension refuses the plan view in that case.
    if (r->Lengths_Given) *Z = *V = 0.0;
    return true;
}

// l and r are measured from the bolt axis x, and a gap of width h is left around it for the hole.
// A thickness up to 0.001 draws nothing, yet the line width still ends at 1.
void Draw_TStub_Backing_Plates(double x, double y, double h, double t, double l, double r, double x_dim)
{
    Write_Sketch_Line_Width(2);
    if (t > 0.001) {
        Fill_Rect(x + h / 2, y, x + r, y + t, BACKING_SLOT, true);
        Fill_Rect(x - l, y, x - h / 2, y + t, BACKING_SLOT, true);
        Set_GR_Palette_Colour(0);
        Draw_GR_Dimension(x_dim, y, x_dim, y + t, 0.1, -2);
    }
    Write_Sketch_Line_Width(1);
}

void Draw_TStub_Elevation(FILE* list, const TStub_Record* r, double u, double x_c, double y_t, double x_dim,
                          double y_x)
{
    Elevation v{};
    const bool extended = r->Part == TSTUB_PART_EXTENDED;
    v.t_f = r->Flange.T;
    v.a = std::min(2 * v.t_f / 3, r->M / 6);
    // The extended part shows one bolt position a side here even with four bolts, since its e and
    // m run along the other direction of the plate.
    v.four = Four_Bolts(r) && !extended;
    v.e = extended ? r->E1 : r->E;
    v.m = extended ? r->M1 : r->M;
    v.w = r->W;
    const double web = extended ? r->Stiffener.T : r->T_W;
    // Without a usable web thickness a nominal one is drawn. As a is at most two thirds of t_f, it
    // cannot fall below two thirds of t_f: t_f = 15 and a = 10 give 10.
    v.g = Four_Bolts(r) && web > 0.1 ? web : 2 * (v.t_f - v.a);
    v.t_b = r->Part == TSTUB_PART_COLUMN_FLANGE && !Four_Bolts(r) && r->Backing_Plates ? r->T_Bp : 0.0;
    v.D = Hole_Width(r);
    v.x_c = x_c;
    v.y_t = y_t;
    v.y_w = y_t - v.t_f - 3 * (r->Bolt.T_P + r->Bolt.T_K + v.t_b);
    const bool l_stub = Is_TStub_L_Stub(r);
    const double yf = y_t - v.t_f, D = v.D;
    double in[2], out[2], edge[2];
    Side_Positions(v, -1, &in[0], &out[0], &edge[0]);
    Side_Positions(v, 1, &in[1], &out[1], &edge[1]);
    const int sides = l_stub ? 1 : 2;
    // 1. The flange in section, cut at every hole.
    Write_Sketch_Line_Width(2);
    for (int k = 0; k < sides; ++k) {
        const double s = k == 0 ? -1 : 1;
        // The end piece runs from the edge to the far side of the outer hole. With the edge at
        // -113, the bolt at -73 and D = 22 it covers -113 to -84. On the right the first x is the
        // larger one.
        Fill_Rect(edge[k], yf, out[k] + s * D / 2, y_t, FLANGE_SLOT, true);
        if (v.four) Fill_Rect(out[k] - s * D / 2, yf, in[k] + s * D / 2, y_t, FLANGE_SLOT, true);
    }
    const double mid_right = l_stub ? x_c + v.g / 2 : in[1] - D / 2;
    // No outline yet: the web and roots filled next touch this piece, and its edges are drawn
    // after them. An L-stub has no right flange, so the piece stops at the web's right face.
    Fill_Rect(in[0] + D / 2, yf, mid_right, y_t, FLANGE_SLOT, false);
    // 2. The web, 3. its roots.
    const int web_slot = r->Part == TSTUB_PART_COLUMN_FLANGE ? FLANGE_SLOT : WELDED_WEB_SLOT;
    Fill_Rect(x_c - v.g / 2, v.y_w, x_c + v.g / 2, yf, web_slot, false);
    Draw_Root(v, -1, r->Part);
    if (!l_stub) Draw_Root(v, 1, r->Part);
    // 4. Outline of the middle piece and the web.
    Line(in[0] + D / 2, y_t, mid_right, y_t);
    Line(in[0] + D / 2, yf, in[0] + D / 2, y_t);
    Line(in[0] + D / 2, yf, x_c - v.g / 2 - v.a, yf);
    Line(x_c - v.g / 2, yf - v.a, x_c - v.g / 2, v.y_w);
    Line(x_c - v.g / 2, yf, x_c - v.g / 2, yf - v.a);
    Line(x_c - v.g / 2 - v.a, yf, x_c + (l_stub ? v.g / 2 : v.g / 2 + v.a), yf);
    Line(x_c + v.g / 2, yf, x_c + v.g / 2, yf - v.a);
    Line(x_c + v.g / 2, yf - v.a, x_c + v.g / 2, v.y_w);
    if (!l_stub) {
        Line(in[1] - D / 2, yf, in[1] - D / 2, y_t);
        Line(in[1] - D / 2, yf, x_c + v.g / 2 + v.a, yf);
    }
    // 5. The m reference lines, dashed.
    Write_Sketch_Line_Width(1);
    Set_GR_Dash_Pattern(1);
    for (int k = 0; k < sides; ++k) {
        // The same line from which Side_Positions measures m. A short dash leads to it from the
        // end of the root, and it then runs down to the web's end.
        const double s = k == 0 ? -1 : 1, x_r = x_c + s * (v.g / 2 + 0.8 * v.a);
        Line(x_c + s * (v.g / 2 + v.a), yf, x_r, yf);
        Line(x_r, yf, x_r, v.y_w);
    }
    // 6. Dimensions.
    Write_Sketch_Line_Width(2);
    // The dash pattern set for the reference lines would otherwise carry over into the dimensions
    // and bolts.
    Write_Sketch_Solid_Line();
    Set_GR_Palette_Colour(0);
    Draw_GR_Dimension(x_dim, yf, x_dim, y_t, 0.1, 2);
    const double yd = 0.25 * u + y_x, x_r0 = x_c - (v.g / 2 + 0.8 * v.a);
    // The chain covers the left side only, which is present for an L-stub too: edge, outer bolt,
    // inner bolt, reference line.
    Draw_GR_Dimension(out[0], yd, edge[0], yd, 0.1, 2);
    if (v.four) Draw_GR_Dimension(in[0], yd, out[0], yd, 0.1, 2);
    Draw_GR_Dimension(x_r0, yd, in[0], yd, 0.1, 2);
    if (Four_Bolts(r)) Draw_GR_Dimension(x_c + v.g / 2, yd, x_c - v.g / 2, yd, 0.1, -2);
    // 7. Bolts, head on the web side; 8. backing plates.
    const double yb = y_t - v.t_b;
    double xs[4];
    int n = 0;
    if (v.four) {
        xs[n++] = out[0];
        if (!l_stub) xs[n++] = out[1];
    }
    xs[n++] = in[0];
    if (!l_stub) xs[n++] = in[1];
    for (int i = 0; i < n; ++i) Draw_Element_Bolt_Side(list, u, xs[i], yb, &r->Bolt, v.t_f, 0.0, v.t_b, 0.0, 1);
    // Stops the plate where the root ends, g/2 + a from the axis. With g = 10, a = 10 and m = 60
    // it is 58, and from the bolt at 73 that reaches 15.
    const double to_web = v.m - 0.2 * v.a;
    for (int i = 0; i < n; ++i) {
        const bool left = xs[i] < x_c;
        // Exact comparison works because xs holds unchanged copies of these values.
        const bool outer_bolt = v.four && (xs[i] == out[0] || xs[i] == out[1]);
        const double toward_edge = outer_bolt || !v.four ? v.e : v.w / 2;
        const double toward_web = outer_bolt ? v.w / 2 : to_web;
        Draw_TStub_Backing_Plates(xs[i], yf - v.t_b, D, v.t_b, left ? toward_edge : toward_web,
                                  left ? toward_web : toward_edge, x_dim);
    }
    Write_Sketch_Line_Width(1);
}

// View 0 is the plan, any other value the elevation. A failed check returns its code before the
// window is opened; 0 means drawn, or nothing to draw for this view or part.
int Draw_Sketch_TStub_Tension(TStub_Record* rec, FILE* list, double n, int view)
{
    if (rec->Lengths_Given && view == 0) return 0;
    const int check = Check_TStub(rec, nullptr, 0, 0);
    if (check != 0) return check;
    double U, Y, Z, V;
    if (!Calc_TStub_Sketch_Extent(rec, &U, &Y, &Z, &V)) return 0;
    const bool plan = view == 0;
    // The plan of the extended part keeps room below it for its horizontal chain.
    const double b = plan && rec->Part == TSTUB_PART_EXTENDED ? 1.6 : 0.4;
    const double c = plan && rec->Part == TSTUB_PART_EXTENDED ? 1.2 : 0.0;
    // The larger extents of both views are used, so plan and elevation of one T-stub come out at
    // nearly the same scale. A given n sets it directly: n = 10 gives s = 0.01 and u = 100, and
    // margins counted in u keep their size on paper.
    const double s = n < 0.001 ? Calc_Sketch_Scale(std::max(U, Z), std::max(Y, V), 14, 21.2 - c, 1) : 0.1 / n;
    const double u = 1.0 / s;
    const double W_v = plan ? Z : U, H_v = plan ? V : Y;
    Open_Own_Sketch_Window(list, -u, H_v + 0.4 * u, W_v + u, -b * u, s);
    if (n > 0.001 && !plan) Draw_Own_Sketch_Scale_Caption(-u, -b * u, 0.1 * u);
    if (plan)
        Draw_TStub_Plan(list, rec, u, W_v / 2, H_v, -0.6 * u, -c * u);
    else
        Draw_TStub_Elevation(list, rec, u, W_v / 2, H_v, -0.6 * u, -c * u);
    Close_Own_Sketch_Window(list);
    return 0;
}
