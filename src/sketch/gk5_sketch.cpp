// Sketch of basic component 5, end plate in bending: side section through column flange, end
// plate and beam with the bolt rows, welds, dimensions and the T-stub forces F_ep. The tension
// side lies at the bottom of the picture.
#include <algorithm>
#include <cmath>

#include "base/basic_tools.h"
#include "component/gk5_end_plate.h"
#include "fastener/bolt_tables.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_marks.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "sketch/component_sketch.h"
#include "sketch/component_sketch_tools.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_bolts.h"
#include "sketch/sketch_primitives.h"

namespace {

constexpr double SQRT2 = SKETCH_SQRT2;
constexpr double DIM_TEXT = SKETCH_DIM_TEXT;

// Rows of the record that the sketch may touch: the count comes from a file.
int Row_Count(const GK5_End_Plate_Record* r) { return std::clamp(r->N, 0, GK5_MAX_ROWS); }

void Black_Line(double x1, double y1, double x2, double y2) { Sketch_Black_Line(x1, y1, x2, y2); }

// Takes the throat a and draws legs of sqrt(2) * a. As used below, quadrant 0 lies right and below
// the corner, 1 left and below, 2 left and above, 3 right and above.
void Weld(double x, double y, double a, int quadrant) { Draw_Sketch_Weld_Triangle(x, y, SQRT2 * a, quadrant, 2, 1, 0); }

const char* Standard_Bolt_Name(const Bolt_Record& b) { return Sketch_Standard_Bolt_Name(b); }

// Positions shared by the helpers of the side section. X_W and X_F are the faces of the column
// flange, X_P is the beam-side face of the end plate, Y_b the outer face of the tension flange,
// Y_t the upper end of the web and Y_s the centre of the stiffener. Only the first n entries of Y
// are set; the others stay 0.
struct GK5_Frame {
    double X_L, X_W, X_F, X_P, X_R, X_B;
    double Y_b, Y_t, Y_s, H;
    double Y[GK5_MAX_ROWS];
    int n;
};

// Here x0 is the middle of the width from Calc_GK5_Sketch_Extent and y0 the lower edge of the
// picture. The end plate starts e_b above y0, and the heights of beam and rows are counted from
// that plate edge.
GK5_Frame Get_Frame(const GK5_End_Plate_Record* r, double x0, double y0)
{
    double width1, height;
    Calc_GK5_Sketch_Extent(r, &width1, nullptr, &height);
    const double e_b = r->Bolt.E;
    // If no flange thickness is given, a twentieth of the flange width is assumed so that the
    // flange stays visible.
    const double t_c = r->T_FC > 0.1 ? r->T_FC : 0.05 * r->B_FC;
    GK5_Frame f{};
    f.H = height;
    f.X_L = x0 - width1 / 2;
    f.X_W = f.X_L + 0.9 * r->B_FC;
    f.X_F = f.X_W + t_c;
    f.X_P = f.X_F + r->End_Plate.T;
    f.X_R = x0 + width1 / 2;
    // The beam ends at X_R as long as the end plate is no wider than the column flange. With B_FC
    // = 200, a plate 220 wide and a given T_FC, it stops 1.7 * 20 = 34 short of X_R, where the
    // dimension lines take their reference.
    f.X_B = f.X_P + 0.8 * r->B_FC;
    // A negative H_PU puts the tension flange below the plate edge; Draw_Welds has a branch of its
    // own for that.
    f.Y_b = y0 + e_b + r->H_PU;
    // With a free edge there is no second flange, so the web reaches the full beam height.
    f.Y_t = r->Free_Edge ? f.Y_b + r->H_B : f.Y_b + r->H_B - r->T_FB2;
    // P_ST counts from the centre of the tension flange: T_FB = 10 and P_ST = 80 put the stiffener
    // centre 85 above Y_b.
    f.Y_s = f.Y_b + r->T_FB / 2 + r->P_ST;
    f.n = Row_Count(r);
    // E_1 counts from the plate edge, not from y0. With e_b = 40, E_1 = 50 and P[0] = 90, the rows
    // lie 90 and 180 above y0.
    for (int i = 0; i < f.n; ++i) f.Y[i] = i == 0 ? y0 + e_b + r->E_1 : f.Y[i - 1] + r->P[i - 1];
    return f;
}

void Draw_Members(const GK5_End_Plate_Record* r, const GK5_Frame& f, double y0)
{
    Draw_Sketch_Rect(f.X_W, y0, f.X_F, y0 + f.H, 6, 34, -1, -1);
    Black_Line(f.X_F, y0, f.X_F, y0 + f.H);
    Draw_Sketch_Rect(f.X_L, y0, f.X_W, y0 + f.H, 5, 43, -1, -1);
    Black_Line(f.X_W, y0, f.X_W, y0 + f.H);
    Draw_Sketch_Rect(f.X_P, f.Y_b, f.X_B, f.Y_b + r->T_FB, 6, 34, -1, -1);
    Black_Line(f.X_P, f.Y_b, f.X_B, f.Y_b);
    Draw_Sketch_Rect(f.X_P, f.Y_b + r->T_FB, f.X_B, f.Y_t, 5, 43, -1, -1);
    Black_Line(f.X_P, f.Y_b + r->T_FB, f.X_B, f.Y_b + r->T_FB);
    if (!r->Free_Edge) {
        Draw_Sketch_Rect(f.X_P, f.Y_t, f.X_B, f.Y_b + r->H_B, 6, 34, -1, -1);
        Black_Line(f.X_P, f.Y_t, f.X_B, f.Y_t);
    }
    // This edge closes the beam at the top in both cases, as the outer face of the second flange
    // or as the free edge of the web.
    Black_Line(f.X_P, f.Y_b + r->H_B, f.X_B, f.Y_b + r->H_B);
    Black_Line(f.X_P, f.Y_b, f.X_P, f.Y_b + r->H_B);
    if (r->Stiffener) {
        Draw_Sketch_Rect(f.X_P, f.Y_s - r->T_ST / 2, f.X_B, f.Y_s + r->T_ST / 2, 6, 34, -1, -1);
        Black_Line(f.X_P, f.Y_s - r->T_ST / 2, f.X_B, f.Y_s - r->T_ST / 2);
        Black_Line(f.X_P, f.Y_s + r->T_ST / 2, f.X_B, f.Y_s + r->T_ST / 2);
    }
    const double e_b = r->Bolt.E;
    Draw_Sketch_Rect(f.X_F, y0 + e_b, f.X_P, y0 + e_b + r->End_Plate.L, 16, 43, 1, 0);
}

void Draw_Bolts(const GK5_End_Plate_Record* r, const GK5_Frame& f)
{
    const Bolt_Record& b = r->Bolt;
    const char* name = Standard_Bolt_Name(b);
    for (int i = 0; i < f.n; ++i) {
        // An empty row draws no bolt, yet its place still counts in the pitches and their
        // dimensions.
        if (r->Bolts_Per_Row[i] <= 0) continue;
        Draw_Sketch_Bolt_Side(f.X_P, f.Y[i], f.X_W, f.Y[i], b.D / 2, b.E / 2, b.T_K, b.T_M, b.HV ? b.T_P : 0.0,
                              b.T_P, b.D_P / 2, 0, 10, 59, 0);
        if (name) {
            Set_GR_Palette_Colour(0);
            // The name stands on the column side, beyond the nut; it is left out if the bolt has
            // no standard name.
            Draw_GR_Text_Printf(f.X_W - b.T_P - 2 * b.T_M, f.Y[i], 4, 1, "%s", name);
        }
    }
}

void Draw_Row_Dimensions(const GK5_End_Plate_Record* r, const GK5_Frame& f, double y0, double bx)
{
    Set_GR_Palette_Colour(0);
    const double x = f.X_R + bx;
    if (r->E_1 > 0.1) Draw_GR_Dimension(x, y0 + r->Bolt.E, x, f.Y[0], DIM_TEXT, -2);
    for (int i = 0; i + 1 < f.n; ++i) Draw_GR_Dimension(x, f.Y[i], x, f.Y[i + 1], DIM_TEXT, 0);
    // Placed at twice the band so that it does not run into the chain of row pitches. It starts at
    // the flange centre and therefore shows P_ST itself.
    if (r->Stiffener) Draw_GR_Dimension(f.X_R + 2 * bx, f.Y_b + r->T_FB / 2, f.X_R + 2 * bx, f.Y_s, DIM_TEXT, 0);
}

// Chooses the place of each weld by how far the end plate projects past the beam flange, since a
// fillet outside the flange needs room on the plate.
void Draw_Welds(const GK5_End_Plate_Record* r, const GK5_Frame& f, double y0, double u)
{
    const double e_b = r->Bolt.E, a_f = r->A_F, h_pu = r->H_PU;
    const double d_f = a_f / SQRT2;
    // With a_f = 5 the limit is 10. A projection of 12 gives a fillet outside the flange and a
    // double label; 4 turns the weld into the flange with a single label; -8 moves it to the lower
    // edge of the plate.
    if (h_pu > 2 * a_f) {
        Weld(f.X_P, f.Y_b, a_f, 0);
        Draw_Sketch_Weld_Label_Double(f.X_P + d_f, f.Y_b - d_f, a_f, 0, u, -1, 1, 0);
    } else if (h_pu > -0.1) {
        Weld(f.X_P, f.Y_b, a_f, 3);
        Draw_Sketch_Weld_Label(f.X_P + d_f, f.Y_b, a_f, 0, u, -1, 1, 0);
    } else {
        Weld(f.X_P, y0 + e_b, a_f, 1);
        Draw_Sketch_Weld_Label_Double(f.X_P - d_f, y0 + e_b - d_f, a_f, 0, u, -1, 1, 0);
    }
    Weld(f.X_P, f.Y_b + r->T_FB, a_f, 3);
    if (!r->Free_Edge) {
        const double a2 = r->A_F2, d2 = a2 / SQRT2;
        // Projection of the plate above the beam. y0 and e_b cancel out: a plate length of 400
        // with H_PU = 60 and H_B = 300 leaves 40.
        const double h_o = y0 + e_b + r->End_Plate.L - (f.Y_b + r->H_B);
        Weld(f.X_P, f.Y_t, a2, 0);
        if (h_o > 2 * a2) {
            Weld(f.X_P, f.Y_b + r->H_B, a2, 3);
            Draw_Sketch_Weld_Label_Double(f.X_P + d2, f.Y_t + d2, a2, 3, u, -1, 1, 0);
        } else if (h_o > 0.1) {
            Weld(f.X_P, f.Y_b + r->H_B, a2, 0);
            Draw_Sketch_Weld_Label(f.X_P + d2, f.Y_t, a2, 3, u, -1, 1, 0);
        } else {
            Weld(f.X_P, y0 + e_b + r->End_Plate.L, a2, 2);
        }
    }
    if (r->Stiffener) {
        const double a_st = r->A_ST, d_st = a_st / SQRT2;
        Weld(f.X_P, f.Y_s - r->T_ST / 2, a_st, 0);
        Weld(f.X_P, f.Y_s + r->T_ST / 2, a_st, 3);
        Draw_Sketch_Weld_Label_Double(f.X_P + d_st, f.Y_s - r->T_ST / 2 - d_st, a_st, 0, u, -1, 1, 0);
    }
    double y_w;
    if (!r->Stiffener) {
        // The label of the web weld sits one D_P above the last row but one. With fewer than two
        // rows it goes to mid-height of the beam, as the index n - 2 would otherwise be negative.
        y_w = f.n <= 1 ? f.Y_b + r->H_B / 2 : f.Y[f.n - 2] + r->Bolt.D_P;
    } else {
        y_w = f.n <= 1 ? f.Y_b + (r->H_B - r->P_ST) / 2 : f.Y[f.n - 2] + r->Bolt.D_P;
        // A label that would fall on or below the stiffener moves to the middle of the free web
        // above it: an upper stiffener face at 195 and Y_t at 485 give 340.
        if (y_w < f.Y_s + r->T_ST / 2) y_w = (f.Y_s + r->T_ST / 2 + f.Y_t) / 2;
    }
    Draw_Sketch_Weld_Label_Double(f.X_P, y_w, r->A_W, 3, u, -1, 1, 0);
}

void Draw_Forces(const GK5_End_Plate_Record* r, const GK5_Frame& f, double u)
{
    // Without rows there is no height for the forces to act at.
    if (f.n == 0) return;
    Set_GR_Palette_Colour(4);
    Write_Sketch_Line_Width(3);
    // The lower bound of 0.6 * u keeps the arrows legible on narrow flanges.
    const double L = std::max(0.4 * r->B_FC, 0.6 * u);
    // Midway between the first two rows, so P[0] = 90 puts the force 45 above the first row; a
    // single row carries it itself.
    const double y_F = f.n > 1 ? f.Y[0] + r->P[0] / 2 : f.Y[0];
    const double x_l = f.X_F - 0.1 * r->B_FC - L, x_r = f.X_P + 0.1 * r->B_FC + L;
    Draw_GR_Force_Arrow_H(x_l, y_F, -L, "");
    Draw_GR_Force_Arrow_H(x_l - 0.2 * u, y_F, 0, "Fep");
    Draw_GR_Force_Arrow_H(x_r, y_F, L, "");
    Draw_GR_Force_Arrow_H(x_r + 0.2 * u, y_F, 0, "Fep");
    Set_GR_Palette_Colour(0);
}

void Draw_GK5_Side_Section(const GK5_End_Plate_Record* r, double u, double x0, double y0, double band_x,
                           double band_y)
{
    // One frame serves all the helpers, so members, bolts, dimensions and welds line up.
    const GK5_Frame f = Get_Frame(r, x0, y0);
    const double bx = band_x * u, by = band_y * u;
    Draw_Members(r, f, y0);
    Set_GR_Palette_Colour(0);
    Draw_GR_Dimension(f.X_P, y0 + f.H + by, f.X_F, y0 + f.H + by, DIM_TEXT, -2);
    // The assumed thickness from Get_Frame is drawn but gets no dimension.
    if (r->T_FC > 0.1) Draw_GR_Dimension(f.X_F, y0 + f.H + by, f.X_W, y0 + f.H + by, DIM_TEXT, 2);
    Draw_Bolts(r, f);
    Draw_Row_Dimensions(r, f, y0, bx);
    Draw_Welds(r, f, y0, u);
    Draw_Forces(r, f, u);
}

// Front view of the end plate on the column flange with the beam section and the bolts along
// their axes.
void Draw_GK5_Front_View(const GK5_End_Plate_Record* r, double u, double x0, double y0, double band_x,
                         double band_y)
{
    double M = 0, H = 0;
    Calc_GK5_Sketch_Extent(r, nullptr, &M, &H);
    // x0 is the right edge of the picture in this view, and the common axis of column, plate and
    // beam lies half the larger width to its left.
    const double bx = band_x * u, by = band_y * u, xc = x0 - M / 2;
    const double b_fc = r->B_FC, b_p = r->End_Plate.B, l_p = r->End_Plate.L, e_b = r->Bolt.E;
    Draw_Sketch_Rect(xc - b_fc / 2, y0, xc + b_fc / 2, y0 + H, 5, 43, -1, -1);
    Black_Line(xc - b_fc / 2, y0, xc - b_fc / 2, y0 + H);
    Black_Line(xc + b_fc / 2, y0, xc + b_fc / 2, y0 + H);
    Draw_Sketch_Rect(xc - b_p / 2, y0 + e_b, xc + b_p / 2, y0 + e_b + l_p, 16, 43, 1, 0);
    Set_GR_Palette_Colour(0);
    Sketch_Dim(x0 + 2 * bx, y0 + e_b, x0 + 2 * bx, y0 + e_b + l_p, -2);
    Sketch_Dim(xc + b_p / 2, y0 - by, xc - b_p / 2, y0 - by, -2);
    // Beam section hanging from the tension flange's outer face.
    const Profile_Record beam =
        r->Beam_As_Profile ? r->Beam : Sketch_Temporary_Profile(4, r->H_B, r->T_WB, r->B_FB, r->T_FB, 0, 0.0);
    // The same height as Y_b in Get_Frame; the two have to be changed together, or the beam would
    // shift against the bolt rows.
    const double y_b = y0 + e_b + r->H_PU;
    Sketch_Draw_Section(&beam, xc, y_b, u, 6);
    Set_GR_Palette_Colour(0);
    Sketch_Dim(x0 + bx, y_b, x0 + bx, y_b + r->H_B, -2);
    Sketch_Dim(x0 - bx, y_b, x0 - bx, y_b + r->T_FB, -2);
    Sketch_Dim(xc + r->T_WB / 2, y_b + r->H_B / 2, xc - r->T_WB / 2, y_b + r->H_B / 2, -2);
    if (r->H_PU > 0.1) Sketch_Dim(x0 + bx, y0 + e_b, x0 + bx, y_b, -2);
    // Widths that match the plate within 0.1 are not dimensioned again.
    if (std::fabs(r->B_FB - b_p) > 0.1) Sketch_Dim(xc + r->B_FB / 2, y0 + H + by, xc - r->B_FB / 2, y0 + H + by, -2);
    if (std::fabs(b_fc - b_p) > 0.1) Sketch_Dim(xc + b_fc / 2, y0, xc - b_fc / 2, y0, -2);
    // Bolts along their axes and their distances above the picture.
    const Bolt_Record& b = r->Bolt;
    // The flag alone is not enough: the countersunk form is drawn only if the bolt also has a head
    // height T_K_S.
    const bool sunk = b.Countersunk && b.T_K_S > 0.1, four = r->N_SR == 4;
    // Half distances of the outer and inner bolts from the axis. b_p = 300, E_2 = 50 and W_2 = 60
    // give 100 and 40, so the inner pair is 80 apart.
    const double xo = b_p / 2 - r->E_2, xi = xo - r->W_2;
    // Only n and Y are used from this frame. Its X positions take x0 as the centre of the side
    // section and do not fit this view.
    const GK5_Frame f = Get_Frame(r, x0, y0);
    for (int i = 0; i < f.n; ++i) {
        if (r->Bolts_Per_Row[i] <= 0) continue;
        for (double sx : {-1.0, 1.0})
            for (int k = 0; k < (four ? 2 : 1); ++k) {
                const double x = k == 0 ? xo : xi;
                if (sunk)
                    Draw_Sketch_Bolt_Plan(xc + sx * x, f.Y[i], 0.0, b.D / 2, b.S / 2, 10, 59, 16, 1);
                else
                    Draw_Sketch_Bolt_Plan(xc + sx * x, f.Y[i], b.D / 2, e_b / 2, 0.0, 10, 59, 16, 1);
            }
    }
    Set_GR_Palette_Colour(0);
    // Twice the band, because the beam width may already be dimensioned on the line at one band.
    const double yt = y0 + H + 2 * by;
    Sketch_Dim(xc - b_p / 2, yt, xc - xo, yt, 2);
    Sketch_Dim(xc + b_p / 2, yt, xc + xo, yt, -2);
    if (four) {
        Sketch_Dim(xc - xo, yt, xc - xi, yt, 0);
        Sketch_Dim(xc + xi, yt, xc + xo, yt, 0);
        Sketch_Dim(xc - xi, yt, xc + xi, yt, 2);
    }
}

}  // namespace

// The 1.7 * M is made up of the 0.9 left of the column flange and the 0.8 right of the plate in
// Get_Frame. The height adds e_b at both ends: H_B = 300, H_PU = 60, a plate length of 400 and e_b
// = 40 give 480. Null pointers are skipped.
void Calc_GK5_Sketch_Extent(const GK5_End_Plate_Record* r, double* width1, double* width2, double* height)
{
    const double M = std::max(r->B_FC, r->End_Plate.B);
    if (width1) *width1 = 1.7 * M + r->End_Plate.T + (r->T_FC > 0.1 ? r->T_FC : 0.05 * M);
    if (width2) *width2 = M;
    if (height) *height = std::max(r->H_B + r->H_PU, r->End_Plate.L) + 2 * r->Bolt.E;
}

// The style set is initialised before either view is drawn. The bands are passed on in multiples
// of the unit, and each view scales them itself.
void Draw_GK5_Sketch(const GK5_End_Plate_Record* r, FILE*, double unit, double x0, double y0, double band_x,
                     double band_y, int mode)
{
    Init_Sketch_Style_Set();
    if (mode == 1) Draw_GK5_Side_Section(r, unit, x0, y0, band_x, band_y);
    if (mode == 2) Draw_GK5_Front_View(r, unit, x0, y0, band_x, band_y);
}

void Show_GK5_Sketch(const GK5_End_Plate_Record* r, FILE* list)
{
    Show_Centred_Component_Sketch<GK5_End_Plate_Record, Calc_GK5_Sketch_Extent, Draw_GK5_Sketch>(r, list);
}
