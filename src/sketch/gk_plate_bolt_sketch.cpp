// Sketches of the plate and bolt components: 9 (plate in tension, compression or shear), 10 (bolt
// in tension), 11 (bolt in shear) and 12 (plate in bearing: the bolt group in plan and a section
// along one row).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "component/gk10_12_bolts.h"
#include "component/gk9_plate.h"
#include "graphics/gr_marks.h"
#include "graphics/gr_text.h"
#include "sketch/component_sketch.h"
#include "sketch/component_sketch_tools.h"
#include "sketch/element_bolt.h"
#include "sketch/sketch_bolts.h"

namespace {

// Bolt rows and columns come from a file: a picture never draws more than this many of either.
constexpr int MAX_SKETCH_BOLTS = 20;

// A record without a length, L below 0.01, is drawn twice as long as it is wide: B = 200 with L =
// 0 gives 400. The extent function and both views call this, so the space reserved and the plate
// drawn agree.
double Plate_Length(const GK9_Plate_Record* r) { return r->L < 0.01 ? 2 * r->B : r->L; }

// Only the edges at y1 and y2 get a black line. The ends at x1 and x2 get none, so a caller that
// needs a boundary there draws it itself, as Draw_GK12_Plan does between its two plates.
void Plate_Band(double x1, double x2, double y1, double y2, int slot, int pattern)
{
    Draw_Sketch_Rect(x1, y1, x2, y2, slot, pattern, -1, -1);
    Sketch_Black_Line(x1, y1, x2, y1);
    Sketch_Black_Line(x1, y2, x2, y2);
}

// Here x0 is the middle of the plate's length and y0 one of its long edges. The offsets bx and by
// arrive already multiplied by u.
void Draw_GK9_Plan(const GK9_Plate_Record* r, FILE*, double u, double x0, double y0, double bx, double by)
{
    const bool tension = r->Check_Tension, shear = r->Check_Shear, compression = r->Check_Compression;
    if (!tension && !shear && !compression) return;
    // A plate of class 4 checked for compression alone gets no plan; its effective strip appears
    // in Draw_GK9_Side instead.
    if (!tension && !shear && r->Class > 3) return;
    const double l = Plate_Length(r), b = r->B, b_net = r->B_Net;
    Plate_Band(x0 - l / 2, x0 + l / 2, y0, y0 + b, 6, 34);
    Set_GR_Palette_Colour(0);
    // One hole in the middle stands for the whole deduction b - b_net and leaves b_net / 2 on each
    // side, the two strips dimensioned below. With b = 200 and b_net = 156 the circle gets 22 and
    // each strip is 78 wide. A net width near zero or near b draws no hole.
    if ((tension || shear) && b_net > 0.001 && b_net < b - 0.001) {
        Draw_GR_Circle_Styled(x0, y0 + b / 2, (b - b_net) / 2, 1, 0, 1, 0);
        Set_GR_Palette_Colour(0);
        Sketch_Dim(x0 + l / 2, y0, x0 + l / 2, y0 + b_net / 2, -2);
        Sketch_Dim(x0 + l / 2, y0 + b - b_net / 2, x0 + l / 2, y0 + b, -2);
    }
    // The full width stands bx further out than the strip dimensions, so the two do not lie on
    // each other.
    Sketch_Dim(x0 + l / 2 + bx, y0, x0 + l / 2 + bx, y0 + b, -2);
    Draw_GR_Text_Printf(x0, y0 - 0.8 * by, 0, 4, "Blechdicke %.1lf mm", r->T);
    Sketch_Force_Style(4);
    // Arrows follow the plate width but never fall below 0.6 u, which keeps them visible on a
    // narrow plate: b = 200 and u = 50 give 60, b = 60 gives 30.
    const double L = std::max(0.3 * b, 0.6 * u), ym = y0 + b / 2;
    // Tension takes precedence: with both checks set only Ft is drawn. The shear pair below is
    // independent and can join either of them.
    if (tension) {
        Draw_GR_Force_Arrow_H(x0 - 0.3 * l - L, ym, -L, "Ft");
        Draw_GR_Force_Arrow_H(x0 + 0.3 * l + L, ym, L, "Ft");
    } else if (compression) {
        Draw_GR_Force_Arrow_H(x0 - 0.3 * l + L, ym, L, "Fc");
        Draw_GR_Force_Arrow_H(x0 + 0.3 * l - L, ym, -L, "Fc");
    }
    if (shear) {
        Draw_GR_Force_Arrow_V(x0 - 0.3 * l - L / 2, ym + L / 2, L, "Vp");
        Draw_GR_Force_Arrow_V(x0 + 0.3 * l + L / 2, ym - L / 2, -L, "Vp");
    }
    Set_GR_Palette_Colour(0);
}

// Side view of a compressed plate: the effective strip of a class-4 plate, else the whole width.
void Draw_GK9_Side(const GK9_Plate_Record* r, double u, double x0, double y0, double bx)
{
    // The side view exists for compression only; tension or shear alone leaves mode 2 empty.
    if (!r->Check_Compression) return;
    const double l = Plate_Length(r), b = r->B, ym = y0 + b / 2;
    // The effective width counts only above class 3 and only when it is filled in; otherwise the
    // strip falls back to b. It stays centred on ym, so B = 300 with B_Eff = 180 covers y0 + 60 to
    // y0 + 240.
    const double h = r->Class > 3 && r->B_Eff > 0.01 ? r->B_Eff : b;
    // Unlike in the plan, x0 is the right-hand end of the plate here, so all arrow positions below
    // are counted back from it.
    Plate_Band(x0 - l, x0, ym - h / 2, ym + h / 2, 6, 34);
    Set_GR_Palette_Colour(0);
    Sketch_Dim(x0 + bx, ym - h / 2, x0 + bx, ym + h / 2, -2);
    Sketch_Force_Style(4);
    const double L = std::max(0.3 * b, 0.6 * u);
    Draw_GR_Force_Arrow_H(x0 - 0.8 * l + L, ym, L, "Fc");
    Draw_GR_Force_Arrow_H(x0 - 0.2 * l - L, ym, -L, "Fc");
    if (r->Check_Shear) {
        Draw_GR_Force_Arrow_V(x0 - 0.8 * l + L / 2, ym + L / 2, L, "Vp");
        Draw_GR_Force_Arrow_V(x0 - 0.2 * l - L / 2, ym - L / 2, -L, "Vp");
    }
    Set_GR_Palette_Colour(0);
}

// Effective pitches and counts of the component-12 picture.
struct GK12_Grid {
    // P1, P2 and E2 hold either the record's value or its substitute. W and H are the extent that
    // Calc_GK12_Sketch_Extent reports for the same record.
    double P1, P2, E2, W, H;
    // n1 and n2 are the clamped counts of the record, c1 and c2 the positions drawn. The drawn
    // counts are at least 1 and can exceed the recorded ones by a position added to show a pitch.
    int c1, c2, n1, n2;
};

// The substitutes and count rules here are repeated in Calc_GK12_Sketch_Extent and must change
// together with it. The drawing relies on W being E_1 + c1 * P1.
GK12_Grid Get_GK12_Grid(const GK12_Plate_Bearing_Record* r)
{
    const double d = r->Bolt.D;
    GK12_Grid g{};
    g.n1 = std::clamp(r->Rows, 0, MAX_SKETCH_BOLTS);
    g.n2 = std::clamp(r->Bolts_Per_Row, 0, MAX_SKETCH_BOLTS);
    // A value of 0.1 or less counts as not given. With d = 20 the substitutes are 100 for P1 and
    // 60 for P2 and E2.
    g.P1 = r->P_1 > 0.1 ? r->P_1 : 5 * d;
    g.P2 = r->P_2 > 0.1 ? r->P_2 : 3 * d;
    g.E2 = r->E_2 > 0.1 ? r->E_2 : 3 * d;
    // A single row with a given pitch still gets a second position, so that the pitch has two ends
    // to be dimensioned: Rows = 1 gives c1 = 2 with P_1 = 70, but c1 = 1 without a pitch.
    g.c1 = g.n1 > 1 ? g.n1 : (r->P_1 > 0.1 ? 2 : 1);
    g.c2 = g.n2 >= 2 ? g.n2 : (r->P_2 > 0.1 ? 2 : 1);
    Calc_GK12_Sketch_Extent(r, &g.W, nullptr, &g.H);
    return g;
}

void Draw_GK12_Forces(const GK12_Plate_Bearing_Record* r, const GK12_Grid& g, double u, double X, double y_first)
{
    Sketch_Force_Style(4);
    const double L = std::max(2 * r->Bolt.D, 0.6 * u);
    // The force is shared by all recorded bolts, not by the drawn positions: 2 rows of 3 bolts
    // give "Fb/6". Both counts are clamped to 20, so the label fits its buffer easily.
    const int n = g.n1 * g.n2;
    char label[32];
    if (n > 1)
        std::snprintf(label, sizeof label, "Fb/%d", n);
    else
        std::snprintf(label, sizeof label, "Fb");
    // One arrow per bolt of a row, none when n2 is 0. The first call carries the length with an
    // empty label, the second the label with length 0, set half of L further from the plate.
    for (int i = 0; i < g.n2; ++i) {
        const double y = y_first + i * g.P2;
        Draw_GR_Force_Arrow_H(X - L, y, -L, "");
        Draw_GR_Force_Arrow_H(X - 1.5 * L, y, 0, label);
    }
    Set_GR_Palette_Colour(0);
}

void Draw_GK12_Plan(const GK12_Plate_Bearing_Record* r, double u, double x0, double y0, double bx, double by)
{
    const GK12_Grid g = Get_GK12_Grid(r);
    const Bolt_Record& b = r->Bolt;
    // The last position lies half a pitch from x0, the others to its left. For x0 = 0, P1 = 100
    // and c1 = 3 the bolts stand at -250, -150 and -50.
    const double x_first = x0 - g.P1 / 2 - (g.c1 - 1) * g.P1;
    const double top = y0 + 2 * g.E2 + (g.c2 - 1) * g.P2, x_end = x_first - r->E_1;
    // With an end distance the main plate stops at x_end, and the other plate fills the remaining
    // P1 / 2 up to the left border of the picture. Without one there is no edge to show and a
    // single plate spans the whole width.
    if (r->E_1 > 0.1) {
        Plate_Band(x0 - g.W, x_end, y0, top, 5, 43);
        Plate_Band(x_end, x0, y0, top, 6, 34);
        Sketch_Black_Line(x_end, y0, x_end, top);
    } else {
        Plate_Band(x0 - g.W, x0, y0, top, 6, 34);
    }
    const bool sunk = b.Countersunk && b.T_K_S > 0.1;
    for (int j = 0; j < g.c1; ++j)
        for (int i = 0; i < g.c2; ++i) {
            const double x = x_first + j * g.P1, y = y0 + g.E2 + i * g.P2;
            // Code 2 goes to positions the record counts, code 1 to those added only for a pitch.
            // For Rows = 1 with P_1 given, j = 0 gets 2 and j = 1 gets 1; the test j == 0 keeps
            // the first column at 2 even when Rows is 0.
            const int code = i < g.n2 && (j == 0 || j < g.n1) ? 2 : 1;
            if (sunk)
                Draw_Sketch_Bolt_Plan(x, y, 0.0, b.D / 2, b.S / 2, 10, 59, 16, code);
            else
                Draw_Sketch_Bolt_Plan(x, y, b.D / 2, b.E / 2, b.Washers == 2 ? std::trunc(b.D_P / 2) : 0.0, 8, 59, 10,
                                      code);
        }
    Set_GR_Palette_Colour(0);
    const double yd = y0 + g.H + by, xd = x0 + bx;
    // Only values given in the record are dimensioned. A substitute pitch shapes the picture but
    // gets no number, as it would read like input.
    if (r->E_1 > 0.1) Sketch_Dim(x_first, yd, x_end, yd, 2);
    if (r->P_1 > 0.1)
        for (int j = 0; j + 1 < g.c1; ++j) Sketch_Dim(x_first + (j + 1) * g.P1, yd, x_first + j * g.P1, yd, 0);
    const double y_last = y0 + g.E2 + (g.c2 - 1) * g.P2;
    if (r->E_2 > 0.1) Sketch_Dim(xd, y0, xd, y0 + g.E2, -2);
    if (r->P_2 > 0.1)
        for (int i = 0; i + 1 < g.c2; ++i) Sketch_Dim(xd, y0 + g.E2 + i * g.P2, xd, y0 + g.E2 + (i + 1) * g.P2, 0);
    if (r->E_2 > 0.1) Sketch_Dim(xd, y_last, xd, y_last + g.E2, 2);
    Draw_GK12_Forces(r, g, u, r->E_1 > 0.1 ? x_end : x0 - g.W, y0 + g.E2);
}

// Plate segments between the holes of the bolts at xs.
void Draw_Holed_Band(double x1, double x2, double y1, double y2, const double* xs, int n, double hole, int slot,
                     int pattern)
{
    // The left end of the next segment. Holes of 22 at 50 and 120 in a band from 0 to 200 leave 0
    // to 39, 61 to 109 and 131 to 200. The pass i == n draws the rest up to x2, and segments
    // without length, as between touching holes, are skipped.
    double from = x1;
    for (int i = 0; i <= n; ++i) {
        const double to = i < n ? xs[i] - hole / 2 : x2;
        if (to > from) Draw_Sketch_Rect(from, y1, to, y2, slot, pattern, 1, 0);
        if (i < n) from = xs[i] + hole / 2;
    }
}

void Draw_GK12_Section(const GK12_Plate_Bearing_Record* r, FILE* list, double u, double x0, double y0, double bx,
                       double by)
{
    const GK12_Grid g = Get_GK12_Grid(r);
    const Bolt_Record& b = r->Bolt;
    const double t = r->Plate.T, t_pack = r->T_P, hole = b.D + 2 * b.Delta_D;
    // The layers stack from y0 in the order head, washer, plate, packing and half of the other
    // plate. y_r is the face at which the bolts are placed as well.
    const double y_p = y0 + b.T_K + b.T_P, y_r = y_p + t;
    // Here x0 is the centre of the picture. The band is P1 / 2 shorter than W, which leaves half a
    // pitch between the last bolt and X2, as in the plan.
    const double X1 = x0 - g.W / 2 + g.P1 / 2, X2 = x0 + g.W / 2;
    double xs[MAX_SKETCH_BOLTS] = {};
    for (int i = 0; i < g.c1; ++i) xs[i] = X1 + r->E_1 + i * g.P1;
    Draw_Holed_Band(X1, X2, y_p, y_r, xs, g.c1, hole, 6, 34);
    if (t_pack > 0.001) Draw_Holed_Band(X1, X2, y_r, y_r + t_pack, xs, g.c1, hole, 15, 26);
    Draw_Holed_Band(X1, X2, y_r + t_pack, y_r + t_pack + t / 2, xs, g.c1, hole, 5, 43);
    // The label flag is shared state outside this function. It is saved, cleared once the first
    // bolt is drawn so that later ones do not repeat the labels, and restored below; a return
    // added in between would leave it cleared.
    const int label = Get_Bolt_Label_Flag();
    for (int i = 0; i < g.c1; ++i) {
        Draw_Element_Bolt_Side(list, u, xs[i], y_r, &b, t, t / 2, t_pack, 0, 8);
        Set_Bolt_Label_Flag(0);
    }
    Set_Bolt_Label_Flag(label);
    Set_GR_Palette_Colour(0);
    Sketch_Dim(X2 + bx, y_p, X2 + bx, y_r, -2);
    if (t_pack > 0.001) Sketch_Dim(X2 + bx, y_r, X2 + bx, y_r + t_pack, 2);
    const double yd = y0 + g.H + by;
    Sketch_Dim(X1, yd, xs[0], yd, 2);
    for (int i = 0; i + 1 < g.c1; ++i) Sketch_Dim(xs[i], yd, xs[i + 1], yd, 0);
    Draw_GK12_Forces(r, g, u, X1, y_r);
}

}  // namespace

void Calc_GK9_Sketch_Extent(const GK9_Plate_Record* r, double* width1, double* width2, double* height)
{
    // Callers that need only some of the sizes pass null for the rest. Both views report the same
    // width, and the height is the full B even where only the effective strip is drawn.
    if (width1) *width1 = Plate_Length(r);
    if (width2) *width2 = Plate_Length(r);
    if (height) *height = r->B;
}

void Draw_GK9_Sketch(const GK9_Plate_Record* r, FILE* list, double u, double x0, double y0, double band_x,
                     double band_y, int mode)
{
    Init_Sketch_Style_Set();
    if (mode == 1) Draw_GK9_Plan(r, list, u, x0, y0, band_x * u, band_y * u);
    if (mode == 2) Draw_GK9_Side(r, u, x0, y0, band_x * u);
}

double Show_GK9_Sketch(const GK9_Plate_Record* r, FILE* list, double scale, int splice)
{
    // The two layouts differ only in their sixth and eighth values, which are 0.0 within a splice.
    const Component_Sketch_Layout component = {0, 0.5, 0.0, 0.6, 0.0, 0.6, 1, 0.6};
    const Component_Sketch_Layout in_splice = {0, 0.5, 0.0, 0.6, 0.0, 0.0, 1, 0.0};
    return Show_Component_Sketch<GK9_Plate_Record, Calc_GK9_Sketch_Extent, Draw_GK9_Sketch>(
        r, list, splice ? in_splice : component, scale);
}

namespace {

// Components 10 and 11: a bolt's side view 4 d_w wide; its height the head, nut, both washers
// and the given multiple of d.
void Bolt_Sketch_Extent(const Bolt_Record& b, double d_times, double* width1, double* width2, double* height)
{
    if (width1) *width1 = 4 * b.D_P;
    if (width2) *width2 = 4 * b.D_P;
    // For T_K = 13, T_M = 16, D = 20, T_P = 3 and a multiple of 4.15 this gives 19.5 + 16 + 83 + 6
    // = 124.5.
    if (height) *height = std::max(0.0, 1.5 * b.T_K + b.T_M + d_times * b.D + 2 * b.T_P);
}

}  // namespace

void Calc_GK10_Sketch_Extent(const GK10_Bolts_Tension_Record* r, double* width1, double* width2, double* height)
{
    // The multiple covers two plates of thickness d, a free d at either end for the tension arrows
    // and a small reserve; the shear picture manages with 2.15.
    Bolt_Sketch_Extent(r->Bolt, 4.15, width1, width2, height);
}

void Draw_GK10_Sketch(const GK10_Bolts_Tension_Record* r, FILE* list, double u, double x0, double y0, double,
                      double, int mode)
{
    Init_Sketch_Style_Set();
    if (mode != 1) return;
    const Bolt_Record& b = r->Bolt;
    const double d = b.D;
    // The joint lies one free d, the head, the washer and one plate of thickness d away from y0.
    // Moving it means changing the multiple in Calc_GK10_Sketch_Extent too.
    Draw_Element_Bolt_Side(list, u, x0, y0 + 2 * d + b.T_K + b.T_P, &b, d, d, 0, 0, 1);
    Sketch_Force_Style(4);
    double H = 0;
    Calc_GK10_Sketch_Extent(r, nullptr, nullptr, &H);
    // The arrows lie beyond both ends of the bolt. With d = 20 and u = 50, L is 30 and they are
    // placed at y0 - 50 and y0 + H + 35.
    const double L = std::max(0.8 * d, 0.6 * u);
    Draw_GR_Force_Arrow_V(x0, y0 + d - L - 0.8 * u, -L, "Ft");
    Draw_GR_Force_Arrow_V(x0, y0 + H + 0.5 * u + L - d, L, "Ft");
    Set_GR_Palette_Colour(0);
}

double Show_GK10_Sketch(const GK10_Bolts_Tension_Record* r, FILE* list)
{
    const Component_Sketch_Layout layout = {0, 0.5, 0.0, 0.6, 0.0, 0.6, 1, 0.6};
    return Show_Component_Sketch<GK10_Bolts_Tension_Record, Calc_GK10_Sketch_Extent, Draw_GK10_Sketch>(r, list,
                                                                                                    layout);
}

void Calc_GK11_Sketch_Extent(const GK11_Bolts_Shear_Record* r, double* width1, double* width2, double* height)
{
    Bolt_Sketch_Extent(r->Bolt, 2.15, width1, width2, height);
}

void Draw_GK11_Sketch(const GK11_Bolts_Shear_Record* r, FILE* list, double u, double x0, double y0, double,
                      double, int mode)
{
    Init_Sketch_Style_Set();
    if (mode != 1) return;
    const Bolt_Record& b = r->Bolt;
    // The shear plane: head, washer and one plate of thickness d from y0. The opposed forces are
    // set 0.2 d to either side of it, each in its own plate.
    const double d = b.D, y_s = y0 + b.T_P + d + b.T_K;
    // The last argument is the masked option bit itself, where the tension picture passes a fixed
    // 1.
    Draw_Element_Bolt_Side(list, u, x0, y_s, &b, d, d, 0, 0, r->Options & GK11_OPT_THREAD);
    Sketch_Force_Style(4);
    const double M = std::max(2 * d, 0.6 * u);
    Draw_GR_Force_Arrow_H(x0 + M / 2, y_s - 0.2 * d, M, "Fv");
    Draw_GR_Force_Arrow_H(x0 - M / 2, y_s + 0.2 * d, -M, "Fv");
    Set_GR_Palette_Colour(0);
}

double Show_GK11_Sketch(const GK11_Bolts_Shear_Record* r, FILE* list, double scale)
{
    const Component_Sketch_Layout layout = {0, 0.5, 0.0, 0.6, 0.0, 0.6, 1, 0.6};
    return Show_Component_Sketch<GK11_Bolts_Shear_Record, Calc_GK11_Sketch_Extent, Draw_GK11_Sketch>(r, list, layout,
                                                                                                  scale);
}

void Calc_GK12_Sketch_Extent(const GK12_Plate_Bearing_Record* r, double* width1, double* width2, double* height)
{
    const Bolt_Record& b = r->Bolt;
    const double d = b.D, t = r->Plate.T;
    const int n1 = std::clamp(r->Rows, 0, MAX_SKETCH_BOLTS), n2 = std::clamp(r->Bolts_Per_Row, 0, MAX_SKETCH_BOLTS);
    // G becomes the pitch times the drawn rows, matching c1 * P1 of Get_GK12_Grid: three rows at
    // 70 give 210, one row with that pitch 140, and one row without a pitch 5 d.
    double G = r->P_1 > 0.1 ? r->P_1 : 5 * d;
    if (n1 > 1)
        G *= n1;
    else if (r->P_1 > 0.1)
        G *= 2;
    // L is the distance between the outermost bolts of a row: four bolts at 60 give 180. A single
    // bolt keeps one pitch if it was given and otherwise needs none.
    double L = r->P_2 > 0.1 ? r->P_2 : 3 * d;
    if (n2 > 1)
        L *= n2 - 1;
    else if (r->P_2 <= 0.1)
        L = 0;
    const double E2 = r->E_2 > 0.1 ? r->E_2 : 3 * d;
    // The height of the section view: head, nut, one and a half plates, packing and both washers.
    // A second shear plane adds another half plate.
    double T = 1.5 * b.T_K + b.T_M + 1.5 * t + r->T_P + 2 * b.T_P + 0.15 * d;
    if (r->Shear_Planes >= 2) T += 0.5 * t;
    if (width1) *width1 = r->E_1 + G;
    if (width2) *width2 = r->E_1 + G;
    // Both views share one height, so the larger of the section's T and the plan's width 2 E2 + L
    // is reported.
    if (height) *height = std::max(T, 2 * E2 + L);
}

void Draw_GK12_Sketch(const GK12_Plate_Bearing_Record* r, FILE* list, double u, double x0, double y0, double band_x,
                      double band_y, int mode)
{
    Init_Sketch_Style_Set();
    if (mode == 1) Draw_GK12_Section(r, list, u, x0, y0, band_x * u, band_y * u);
    if (mode == 2) Draw_GK12_Plan(r, u, x0, y0, band_x * u, band_y * u);
}

double Show_GK12_Sketch(const GK12_Plate_Bearing_Record* r, FILE* list, double scale)
{
    const Component_Sketch_Layout layout = {1, 1.0, 0.6, 0.6, 0.0, 0.6, 2, 0.6};
    return Show_Component_Sketch<GK12_Plate_Bearing_Record, Calc_GK12_Sketch_Extent, Draw_GK12_Sketch>(r, list,
                                                                                                    layout, scale);
}
