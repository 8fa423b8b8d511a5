// Sketch of basic component 4, column flange in bending: side section through the column flange
// with the beam flanges meeting it, the end plate or flange angle, the bolt rows, backing plates,
// transverse stiffeners and the forces F_fc; a front view of the flange as the second view.
#include <algorithm>
#include <cmath>

#include "component/gk4_column_flange.h"
#include "graphics/gr_marks.h"
#include "graphics/gr_text.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "sketch/component_sketch.h"
#include "sketch/component_sketch_tools.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_bolts.h"

namespace {

// Clamping keeps every row loop within GK4_MAX_ROWS, the size of the array Y in Draw_Side_Section;
// a negative N simply gives no rows.
int Row_Count(const GK4_Column_Flange_Record* r) { return std::clamp(r->N, 0, GK4_MAX_ROWS); }
int Stiffener_Count(const GK4_Column_Flange_Record* r) { return std::clamp(r->N_St, 0, GK4_MAX_ROWS); }

// The auxiliary values of the extent: the first row w above y0, the offset o of a stiffener
// below the column end, H0, G, the beam's a, Q, the sum P of the pitches, and the result.
struct GK4_Layout {
    double w, o, H0, G, a, Q, P, t_e, A, width1, width2, height;
};

// Both views and Calc_GK4_Sketch_Extent take their measures from here, so the extent reported and
// the geometry drawn rest on the same numbers. A change to a width or height term has to be
// matched in the chain of X and Y positions in Draw_Side_Section.
GK4_Layout Get_Layout(const GK4_Sketch_Record* s)
{
    const GK4_Column_Flange_Record* r = s->flange;
    GK4_Layout g{};
    const double t_fc = r->Column_Flange.T, s_c = r->S_C, b_fc = r->Column_Flange.B;
    const double t_fb = r->Beam_Flange.T, b_fb = r->Beam_Flange.B;
    // Kind 0 is the welded joint without plate or bolts. The width is 8 * s_c of web, s_c up to
    // the flange, t_fc, and 8 * s_c of beam, hence 17 * s_c + t_fc. The fields not set here stay
    // zero from the initialiser.
    if (s->kind == 0) {
        g.A = 8 * s_c;
        g.width1 = t_fc + 17 * s_c;
        g.width2 = b_fc;
        g.height = b_fb + 4 * t_fc;
        return g;
    }
    const double e_b = r->Bolt.E, z = s->z, F = 0.5 * t_fb;
    const bool stiff = r->Stiffener != 0, angle = s->kind == 2;
    // This u is the plate thickness, not the drawing unit u of Draw_Side_Section. Without a usable
    // T_EP, twice the column flange thickness is assumed.
    const double u = r->T_EP > 0.1 ? r->T_EP : 2 * t_fc;
    g.t_e = u;
    g.A = std::max(8 * s_c, 5 * u);
    const int n = Row_Count(r);
    // n rows have n - 1 pitches: three rows add P[0] and P[1], while one row or none leaves the
    // sum at 0.
    for (int i = 0; i + 1 < n; ++i) g.P += r->P[i];
    g.w = r->E_1S;
    // Without an end distance the first row is placed so that a beam flange below it still fits.
    // With z = -50 and e_b = 40, w becomes 130 and the flange centre lies 80 above y0.
    if (r->E_1S <= 0.001) {
        g.w = std::max(-z, 0.0) + 2 * e_b;
    } else if (stiff && g.w + r->E_ST < -0.001) {
        g.o = -2 * (g.w + r->E_ST);
    }
    double O;
    if (angle) {
        const double L = stiff ? z : 2 * e_b + F;
        g.a = 3 * s_c + 0.5 * g.w - F + L;
        g.Q = L;
        O = stiff ? z - F : 2 * e_b;
    } else {
        g.a = g.A;
        g.Q = z;
        O = z - F;
    }
    // H0 runs over the outer faces of both beam flanges. For an unstiffened end plate, the second
    // term keeps the upper flange centre at least e_b beyond the last row: z = 60, e_b = 40, t_fb
    // = 15 and P = 160 give 155, so that centre is 60 + 155 - 15 = 200 above the first row, 40
    // past the last.
    g.H0 = stiff ? t_fb + r->D_ST : std::max(b_fb, e_b + t_fb - g.Q + g.P);
    // The drawn plate length covers at least all rows with e_b at either end, or else both beam
    // flanges with a margin.
    g.G = std::max(2 * e_b + g.P, g.H0 + e_b + t_fb + O);
    // Must equal X_B - X_L in Draw_Side_Section. With an angle the beam starts at the column
    // flange and is g.a long; with a plate it starts behind the thickness u, which is therefore
    // added.
    g.width1 = g.A + t_fc + s_c + g.a + (angle ? 0.0 : u);
    g.width2 = std::max(b_fc, r->B_EP);
    const double H = std::max(g.H0 + g.Q + g.w - F, g.w + g.G - e_b);
    g.height = std::max(e_b + g.w + g.P, H) + e_b + g.o;
    return g;
}

// Here x0 is the middle of the picture's width and y0 the lower end of the column. The u passed in
// is the drawing unit used for labels and arrows, and bx and by are the distances of the dimension
// lines from the picture.
void Draw_Side_Section(const GK4_Sketch_Record* s, double u, double x0, double y0, double bx, double by)
{
    const GK4_Column_Flange_Record* r = s->flange;
    const GK4_Layout g = Get_Layout(s);
    const bool welded = s->kind == 0, plate = s->kind == 1, angle = s->kind == 2;
    const double t_fc = r->Column_Flange.T, s_c = r->S_C, t_fb = r->Beam_Flange.T, H = g.height;
    const double t_e = welded ? 0.0 : g.t_e;
    // The positions run from left to right: edge of the web, dashed line s_c before the flange,
    // inner flange face, outer flange face. X_E is where the beam begins, and it differs from X_F
    // only for an end plate.
    const double X_L = x0 - g.width1 / 2, X_R = X_L + g.A, X_W = X_R + s_c, X_F = X_W + t_fc;
    const double X_E = plate ? X_F + t_e : X_F, X_B = angle ? X_F + g.a : X_E + g.A;
    const int n = Row_Count(r);
    double Y[GK4_MAX_ROWS] = {};
    // Each row builds on the one before, so with w = 50 and P[0] = 90 the first two rows lie 50
    // and 140 above y0.
    for (int i = 0; i < n; ++i) Y[i] = i == 0 ? y0 + g.w : Y[i - 1] + r->P[i - 1];
    // y_1 and y_2 are the centre lines of the beam flanges, not their faces; z is measured from
    // the first bolt row to y_1.
    const double y_1 = welded ? y0 + 2 * t_fc : Y[0] + s->z;
    const double y_2 = welded ? y_1 + r->Beam_Flange.B - t_fb : y_1 + g.H0 - t_fb;
    // Column flange and web.
    Draw_Sketch_Rect(X_W, y0, X_F, y0 + H, 6, 34, -1, -1);
    Sketch_Black_Line(X_F, y0, X_F, y0 + H);
    Draw_Sketch_Rect(X_L, y0, X_W, y0 + H, 5, 43, -1, -1);
    Sketch_Black_Line(X_W, y0, X_W, y0 + H);
    // The end of the column gets an edge line only if an end distance is given; otherwise the
    // column is shown as running on.
    if (!welded && r->E_1S > 0.1) Sketch_Black_Line(X_F, y0, X_L, y0);
    Sketch_Dashed_Line(X_R, y0, X_R, y0 + H, 6);
    Set_GR_Palette_Colour(0);
    const double yt = y0 + H + by;
    if (plate) {
        Sketch_Dim(X_F, yt, X_W, yt, 0);
        Sketch_Dim(X_W, yt, X_R, yt, 2);
        Sketch_Dim(X_E, yt, X_F, yt, -2);
    } else if (angle) {
        Sketch_Dim(X_F, yt, X_W, yt, -2);
        Sketch_Dim(X_W, yt, X_R, yt, 2);
    }
    // Beam flanges and web.
    Draw_Sketch_Rect(X_E, y_1 + t_fb / 2, X_B, y_2 - t_fb / 2, 5, 43, -1, -1);
    for (double y : {y_1, y_2}) {
        Draw_Sketch_Rect(X_E, y - t_fb / 2, X_B, y + t_fb / 2, 6, 34, -1, -1);
        Sketch_Black_Line(X_E, y - t_fb / 2, X_B, y - t_fb / 2);
        Sketch_Black_Line(X_E, y + t_fb / 2, X_B, y + t_fb / 2);
    }
    Sketch_Black_Line(X_E, y_1 - t_fb / 2, X_E, y_2 + t_fb / 2);
    const Bolt_Record& b = r->Bolt;
    const double e_b = b.E;
    if (plate) {
        // The plate starts at the outer face of the lower flange or e_b below the first row,
        // whichever is lower. With t_fb = 15 and e_b = 40, z = 60 gives -40 and z = -60 gives
        // -67.5.
        const double y_s = y0 + g.w + std::min(s->z - t_fb / 2, -e_b);
        Draw_Sketch_Rect(X_F, y_s, X_E, y_s + g.G, 16, 43, 1, 0);
    } else if (angle) {
        // The angle is schematic: its legs and thickness are derived from the bolt and the column
        // flange, so the picture does not show its real size.
        const Profile_Record p = Sketch_Temporary_Profile(3, 3 * e_b, 0.7 * t_fc, 3 * e_b, 0.7 * t_fc, 1, 1.4 * t_fc);
        Sketch_Draw_Section(&p, X_F, y_1 - t_fb / 2, u, 16);
    }
    const double xd = x0 + g.width1 / 2 + bx;
    if (!welded) {
        // Zero without backing plates, so the far end of the bolt then bears directly on the inner
        // flange face.
        const double t_bp = r->Backing ? r->Backing_Plate.T : 0.0;
        const char* name = Sketch_Standard_Bolt_Name(b);
        for (int i = 0; i < n; ++i) {
            // A row without bolts is skipped here but keeps its place in Y and in the dimension
            // chain.
            if (r->Bolts_Per_Row[i] <= 0) continue;
            Draw_Sketch_Bolt_Side(X_E, Y[i], X_W - t_bp, Y[i], b.D / 2, e_b / 2, b.T_K, b.T_M, b.HV ? b.T_P : 0.0,
                                  b.T_P, b.D_P / 2, 0, 10, 59, 0);
            if (r->Backing) Draw_Sketch_Rect(X_W - t_bp, Y[i] - e_b, X_W, Y[i] + e_b, 2, 59, 1, 0);
            if (name) {
                Set_GR_Palette_Colour(0);
                Draw_GR_Text_Printf(X_E + b.T_K + b.T_P + 0.1 * u, Y[i], 4, 3, "%s", name);
            }
        }
        Set_GR_Palette_Colour(0);
        if (r->E_1S > 0.1 && n > 0) Sketch_Dim(xd, y0, xd, Y[0], 0);
        for (int i = 0; i + 1 < n; ++i) Sketch_Dim(xd, Y[i], xd, Y[i + 1], 0);
        if (r->Backing) Sketch_Dim(X_W, y0 - by, X_W - t_bp, y0 - by, -2);
        if (r->Stiffener) {
            // For throat a_st the weld triangle has legs of sqrt(2) * a_st, and the middle of its
            // sloping face lies a_st / sqrt(2) from either leg: 5 gives 7.07 and 3.54.
            const double a_st = r->A_ST, d = a_st / SKETCH_SQRT2, w = SKETCH_SQRT2 * a_st;
            double y_j = Y[0] + r->E_ST;
            for (int j = 0; j < Stiffener_Count(r); ++j) {
                if (j > 0) y_j += r->P_ST[j - 1];
                // T_ST_Z applies from the second stiffener on; the first one always has the
                // thickness of Stiffener_Plate.
                const double t = j > 0 && r->T_ST_Z > 0.1 ? r->T_ST_Z : r->Stiffener_Plate.T;
                Draw_Sketch_Rect(X_L, y_j - t / 2, X_W, y_j + t / 2, 15, 26, -1, -1);
                Sketch_Black_Line(X_W, y_j - t / 2, X_W, y_j + t / 2);
                Draw_GR_Line_Styled(X_W, y_j - t / 2, X_L, y_j - t / 2, 2, 1);
                Draw_GR_Line_Styled(X_W, y_j + t / 2, X_L, y_j + t / 2, 2, 1);
                // Where less than about 2 * a_st remains to the column end, the triangle is turned
                // into the stiffener instead of lying outside it. The upper face below follows the
                // same rule, and only the outside weld there gets a label.
                Draw_Sketch_Weld_Triangle(X_W, y_j - t / 2, w, y_j - t / 2 > y0 + 2 * a_st ? 1 : 2, 2, 1, 0);
                if (y_j + t / 2 < y0 + H - 2 * a_st) {
                    Draw_Sketch_Weld_Triangle(X_W, y_j + t / 2, w, 2, 2, 1, 0);
                    Draw_Sketch_Weld_Label_Double(X_W - d, y_j + t / 2 + d, a_st, 2, u, -1, 1, 0);
                } else {
                    Draw_Sketch_Weld_Triangle(X_W, y_j + t / 2, w, 1, 2, 1, 0);
                }
            }
        }
    } else if (r->A > 0.1) {
        const double w = SKETCH_SQRT2 * r->A;
        Draw_Sketch_Weld_Triangle(X_F, y_1 - t_fb / 2, w, 0, 2, 1, 0);
        Draw_Sketch_Weld_Triangle(X_F, y_1 + t_fb / 2, w, 3, 2, 1, 0);
    }
    if (welded) {
        Set_GR_Palette_Colour(0);
        Sketch_Dim(xd, y_1 - t_fb / 2, xd, y_1 + t_fb / 2, -2);
    }
    Sketch_Force_Style(4);
    const double L = std::max(g.A / 2, 0.6 * u);
    // The force acts midway between the first two rows, at the row itself if there is only one,
    // and at the lower beam flange if welded.
    const double y_F = welded ? y_1 : (n > 1 ? Y[0] + r->P[0] / 2 : Y[0]);
    Draw_GR_Force_Arrow_H(X_R - L, y_F, -L, "");
    Draw_GR_Force_Arrow_H(X_R - L - 0.2 * u, y_F, 0, "Ffc");
    Draw_GR_Force_Arrow_H(X_F + s_c + L, y_F, L, "");
    Draw_GR_Force_Arrow_H(X_F + s_c + L + 0.2 * u, y_F, 0, "Ffc");
    Set_GR_Palette_Colour(0);
}

// Front view of the column flange: strip, web, plate beyond the flange, bolts along their axes.
void Draw_Front_View(const GK4_Sketch_Record* s, double x0, double y0, double by)
{
    const GK4_Column_Flange_Record* r = s->flange;
    const GK4_Layout g = Get_Layout(s);
    const double b_fc = r->Column_Flange.B, t_wc = r->T_WC, s_c = r->S_C, H = g.height, xc = x0 - g.width2 / 2;
    Draw_Sketch_Rect(xc - b_fc / 2, y0, xc + b_fc / 2, y0 + H, 5, 43, -1, -1);
    Sketch_Black_Line(xc - b_fc / 2, y0, xc - b_fc / 2, y0 + H);
    Sketch_Black_Line(xc + b_fc / 2, y0, xc + b_fc / 2, y0 + H);
    Draw_Sketch_Rect(xc - t_wc / 2, y0, xc + t_wc / 2, y0 + H, 6, 34, -1, -1);
    Sketch_Black_Line(xc - t_wc / 2, y0, xc - t_wc / 2, y0 + H);
    Sketch_Black_Line(xc + t_wc / 2, y0, xc + t_wc / 2, y0 + H);
    Set_GR_Dash_Pattern(1);
    for (double sx : {-1.0, 1.0}) Draw_GR_Line_Styled(xc + sx * (t_wc / 2 + s_c), y0, xc + sx * (t_wc / 2 + s_c), y0 + H, 6, 1);
    // Ends the dash pattern set above, which would otherwise carry over to the lines that follow.
    Write_Sketch_Solid_Line();
    const double x_bolt = b_fc / 2 - r->E_2S, yt = y0 + H + by;
    Set_GR_Palette_Colour(0);
    Sketch_Dim(xc - t_wc / 2, yt, xc + t_wc / 2, yt, 0);
    Sketch_Dim(xc + t_wc / 2 + s_c, yt, xc + t_wc / 2, yt, -2);
    Sketch_Dim(xc + t_wc / 2 + s_c, yt, xc + x_bolt, yt, 0);
    Sketch_Dim(xc + b_fc / 2, y0 - by, xc - b_fc / 2, y0 - by, -2);
    if (s->kind == 0) return;
    const double b_ep = r->B_EP;
    if (b_ep > b_fc)
        for (double sx : {-1.0, 1.0})
            Draw_Sketch_Rect(xc + sx * b_fc / 2, y0, xc + sx * b_ep / 2, y0 + H, 16, 43, -1, -1);
    Draw_GR_Line_Styled(xc - b_ep / 2, y0, xc - b_ep / 2, y0 + H, 2, 1);
    Draw_GR_Line_Styled(xc + b_ep / 2, y0, xc + b_ep / 2, y0 + H, 2, 1);
    const int n = Row_Count(r);
    const Bolt_Record& b = r->Bolt;
    double y = y0 + g.w;
    for (int i = 0; i < n; ++i) {
        // The pitch has to be added before the test for an empty row; otherwise all rows above an
        // empty one would slip down.
        if (i > 0) y += r->P[i - 1];
        if (r->Bolts_Per_Row[i] <= 0) continue;
        for (double sx : {-1.0, 1.0}) {
            if (r->Backing)
                Draw_Sketch_Rect(xc + sx * x_bolt - b.E, y - b.E, xc + sx * x_bolt + b.E, y + b.E, 2, 59, 1, 2);
            Draw_Sketch_Bolt_Plan(xc + sx * x_bolt, y, b.D / 2, b.E / 2, b.D_P / 2, 10, 59, 16, 1);
            // With four bolts per row, the inner pair sits W_2 closer to the axis than the outer
            // pair.
            if (r->N_SR == 4)
                Draw_Sketch_Bolt_Plan(xc + sx * (x_bolt - r->W_2), y, b.D / 2, b.E / 2, b.D_P / 2, 10, 59, 16, 1);
        }
    }
}

}  // namespace

// Each result pointer may be null if the caller does not need that value.
void Calc_GK4_Sketch_Extent(const GK4_Sketch_Record* s, double* width1, double* width2, double* height)
{
    const GK4_Layout g = Get_Layout(s);
    if (width1) *width1 = g.width1;
    if (width2) *width2 = g.width2;
    if (height) *height = g.height;
}

// Mode 1 draws the side section and mode 2 the front view. The bands come in multiples of u and
// are turned into drawing lengths here.
void Draw_GK4_Sketch(const GK4_Sketch_Record* s, FILE*, double u, double x0, double y0, double band_x,
                     double band_y, int mode)
{
    Init_Sketch_Style_Set();
    if (mode == 1) Draw_Side_Section(s, u, x0, y0, band_x * u, band_y * u);
    if (mode == 2) Draw_Front_View(s, x0, y0, band_y * u);
}

// The kind is 0 for welded, 1 for an end plate and 2 for a flange angle. The record s lives on the
// stack and holds only the pointer r, so both must stay valid until the call returns.
double Show_GK4_Sketch(const GK4_Column_Flange_Record* r, int kind, double z, FILE* list)
{
    const GK4_Sketch_Record s = {r, kind, z};
    return Show_Component_Sketch<GK4_Sketch_Record, Calc_GK4_Sketch_Extent, Draw_GK4_Sketch>(&s, list,
                                                                                          CENTRED_SKETCH);
}
