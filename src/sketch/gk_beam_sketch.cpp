// Sketches of the beam components: 7 (flange and web in compression, a square piece of the beam
// from the side), 8 (web in tension: the effective strip) and 20 (haunch at the column face).
#include <algorithm>
#include <cmath>

#include "component/gk20_haunch.h"
#include "component/gk7_flange_compression.h"
#include "component/gk8_beam_web_tension.h"
#include "graphics/gr_marks.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_text.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "sketch/component_sketch.h"
#include "sketch/component_sketch_tools.h"
#include "sketch/profile_sketch.h"

namespace {

// Only the haunch code needs this, to turn Alpha_V from degrees into radians before calling the
// trigonometric functions.
constexpr double PI = 3.14159265358979323846;

}  // namespace

// The picture is a square of side H in both views. A null output pointer is skipped, so a caller
// can ask for just the sizes it needs.
void Calc_GK7_Sketch_Extent(const GK7_Flange_Compression_Record* r, double* width1, double* width2, double* height)
{
    if (width1) *width1 = r->H;
    if (width2) *width2 = r->H;
    if (height) *height = r->H;
}

void Draw_GK7_Sketch(const GK7_Flange_Compression_Record* r, FILE*, double u, double x0, double y0, double,
                     double band_y, int mode)
{
    Init_Sketch_Style_Set();
    if (mode != 1) return;
    // Multiplying a band by u turns it into drawing units, so dimension lines keep their distance
    // on the picture whatever the size of the beam.
    const double h = r->H, t_f = r->T_F, by = band_y * u;
    Draw_Sketch_Rect(x0, y0, x0 + h, y0 + h, 6, 34, -1, -1);
    // yb is the lower edge of each flange, first the top flange and then the bottom one. Both are
    // painted over the web square drawn before, so that square must stay first.
    for (double yb : {y0 + h - t_f, y0}) {
        Draw_Sketch_Rect(x0, yb, x0 + h, yb + t_f, 5, 43, -1, -1);
        Sketch_Black_Line(x0, yb, x0 + h, yb);
        Sketch_Black_Line(x0, yb + t_f, x0 + h, yb + t_f);
    }
    Set_GR_Palette_Colour(0);
    Sketch_Dim(x0 + h + by, y0 + h - t_f, x0 + h + by, y0 + h, -2);
    Sketch_Dim(x0 + h + 2 * by, y0, x0 + h + 2 * by, y0 + h, -2);
    Sketch_Force_Style(4);
    // The arrow is a quarter of the beam depth but at least 0.6 u, so it stays readable on small
    // beams. With h = 300 and u = 100 this gives max(75, 60) = 75.
    const double L = std::max(0.25 * h, 0.6 * u);
    Draw_GR_Force_Arrow_H(x0 + 0.3 * h, y0 + h - t_f / 2, L, "Fc");
    Draw_GR_Force_Arrow_H(x0 + 0.7 * h, y0 + h - t_f / 2, -L, "Fc");
    // Values of 0.1 or less count as no shear. The sign of V_Ed has no effect on the arrows: -50
    // draws the same pair as +50.
    if (std::fabs(r->V_Ed) > 0.1) {
        Sketch_Force_Style(13);
        Draw_GR_Force_Arrow_V(x0 + 0.15 * h, y0 + h / 2 - L / 2, -L, "V");
        Draw_GR_Force_Arrow_V(x0 + 0.85 * h, y0 + h / 2 + L / 2, L, "V");
    }
    Set_GR_Palette_Colour(0);
}

double Show_GK7_Sketch(const GK7_Flange_Compression_Record* r, FILE* list)
{
    const Component_Sketch_Layout layout = {0, 0.0, 0.0, 0.0, 0.0, 0.0, 1, 0.6};
    return Show_Component_Sketch<GK7_Flange_Compression_Record, Calc_GK7_Sketch_Extent, Draw_GK7_Sketch>(r, list,
                                                                                                      layout);
}

// The height is the sum that Draw_GK8_Sketch stacks up: flange 1.5 t, root zone 3 t, then b_eff.
// With t = 10 and b_eff = 200 it is 45 + 200 = 245. The first width equals the height because the
// flange of the T is drawn that wide. Change these factors here and in the drawing together.
void Calc_GK8_Sketch_Extent(const GK8_Beam_Web_Tension_Record* r, double* width1, double* width2, double* height)
{
    const double H = 4.5 * r->T_Wb + r->B_Eff_T_Wb;
    if (width1) *width1 = H;
    if (width2) *width2 = 1.5 * r->B_Eff_T_Wb;
    if (height) *height = H;
}

void Draw_GK8_Sketch(const GK8_Beam_Web_Tension_Record* r, FILE*, double u, double x0, double y0, double band_x,
                     double band_y, int mode)
{
    Init_Sketch_Style_Set();
    // s is the drawn flange thickness, and the root size given to the T is 2 s. The root zone
    // therefore ends at 3 s = 4.5 t, exactly where the effective strip starts, which leaves b up
    // to the top at H.
    const double t = r->T_Wb, b = r->B_Eff_T_Wb, s = 1.5 * t, H = 4.5 * t + b;
    if (mode == 1) {
        // Cross-section of the web strip as a T with the flange as wide as the picture is high.
        const Profile_Record p = Sketch_Temporary_Profile(11, H, t, H, s, 1, 2 * s);
        Sketch_Draw_Section(&p, x0, y0, u, 6);
        Draw_GR_Line_Styled(x0 - t / 2, y0 + H, x0 + t / 2, y0 + H, 1, 1);
        Set_GR_Palette_Colour(0);
        Sketch_Dim(x0 + t / 2, y0 + H + band_y * u, x0 - t / 2, y0 + H + band_y * u, -2);
        return;
    }
    if (mode != 2) return;
    // x0 is the right end of this view, and the strip runs left over 1.5 b, the second width
    // reported by Calc_GK8_Sketch_Extent.
    const double XL = x0 - 1.5 * b;
    Draw_Sketch_Rect(XL, y0, x0, y0 + s, 6, 34, -1, -1);
    Sketch_Black_Line(XL, y0, x0, y0);
    Draw_Sketch_Rect(XL, y0 + s, x0, y0 + H, 5, 43, -1, -1);
    Sketch_Black_Line(x0, y0 + s, XL, y0 + s);
    Sketch_Black_Line(x0, y0 + H, XL, y0 + H);
    // The dashed line at 3 s marks the lower limit of the effective strip. The b_eff dimension
    // starts from it, and the tension arrows sit b / 2 above it.
    Sketch_Dashed_Line(x0, y0 + 3 * s, XL, y0 + 3 * s, 6);
    Set_GR_Palette_Colour(0);
    Sketch_Dim(XL - band_x * u, y0 + 3 * s, XL - band_x * u, y0 + 3 * s + b, -2);
    Sketch_Force_Style(4);
    const double L = std::max(0.3 * b, 0.6 * u), y = y0 + 3 * s + b / 2;
    Draw_GR_Force_Arrow_H(XL, y, -L, "Ft");
    Draw_GR_Force_Arrow_H(x0, y, L, "Ft");
    Set_GR_Palette_Colour(0);
}

double Show_GK8_Sketch(const GK8_Beam_Web_Tension_Record* r, FILE* list)
{
    // Drawn leftwards from its right end; 1.2 cm of room on the left for the b_eff dimension.
    const Component_Sketch_Layout layout = {1, 1.0, 1.2, 0.6, 1.2, 0.0, 2, 0.6};
    return Show_Component_Sketch<GK8_Beam_Web_Tension_Record, Calc_GK8_Sketch_Extent, Draw_GK8_Sketch>(r, list,
                                                                                                    layout);
}

// The width allows 6 t_fb for the column and 6 t_fb of beam beyond the haunch toe. The height
// allows 6 t_fb below the beam and 12 t_fb above the haunch, whose rise is L_V tan(alpha): with
// L_V = 400 and 30 degrees, about 231. Both drawing functions rebuild this height themselves, so
// the three formulas must agree.
void Calc_GK20_Sketch_Extent(const GK20_Haunch_Record* r, double* width1, double* width2, double* height)
{
    if (width1) *width1 = 12 * r->T_F_B + r->L_V;
    if (width2) *width2 = std::max(r->B_F_V, r->B_F_B);
    if (height) *height = r->H_B + 18 * r->T_F_B + r->L_V * std::tan(r->Alpha_V * PI / 180);
}

namespace {

void Draw_GK20_Elevation(const GK20_Haunch_Record* r, double u, double x0, double y0, double bx, double by)
{
    const double t_fb = r->T_F_B, h_b = r->H_B, L_v = r->L_V, t_fv = r->T_F_V;
    const double alpha = r->Alpha_V * PI / 180, sa = std::sin(alpha), ca = std::cos(alpha);
    // The haunch length is centred on x0, so XL is the column face and the toe lies at x0 + L_v /
    // 2. YB and YT are the outer faces of the beam flanges; the haunch stands on YT.
    const double XL = x0 - L_v / 2, XR = x0 + L_v / 2 + 6 * t_fb, YB = y0 + 6 * t_fb, YT = YB + h_b;
    const double hv = L_v * std::tan(alpha), Htot = h_b + 18 * t_fb + hv;
    const bool oblique = sa != 0.0 && ca != 0.0;
    // A plate t_fv thick, cut at the angle alpha, measures t_fv / cos(alpha) along the column face
    // and t_fv / sin(alpha) along the beam flange. With 15 mm and 30 degrees these are 17.3 and
    // 30. A zero sine, as at alpha = 0, would divide by zero, so both cuts become 0.
    const double cf = oblique ? t_fv / ca : 0.0, sf = oblique ? t_fv / sa : 0.0;
    // Column.
    Draw_Sketch_Rect(XL - 6 * t_fb, y0, XL, y0 + Htot, 5, 26, -1, -1);
    Sketch_Black_Line(XL, y0, XL, y0 + Htot);
    Sketch_Black_Line(XL - 1.8 * t_fb, y0, XL - 1.8 * t_fb, y0 + Htot);
    // Beam.
    Draw_Sketch_Rect(XL, YB, XR, YB + t_fb, 6, 34, -1, -1);
    Sketch_Black_Line(XL, YB, XR, YB);
    Draw_Sketch_Rect(XL, YB + t_fb, XR, YT - t_fb, 5, 43, -1, -1);
    Sketch_Black_Line(XL, YB + t_fb, XR, YB + t_fb);
    Draw_Sketch_Rect(XL, YT - t_fb, XR, YT, 6, 34, -1, -1);
    Sketch_Black_Line(XL, YT - t_fb, XR, YT - t_fb);
    Sketch_Black_Line(XL, YT, XR, YT);
    if (!r->Haunch_Beam) Sketch_Black_Line(XL, YB, XL, YT);
    if (r->Haunch_Beam && r->Stiffeners && r->Stiffener.L < h_b - 2 * t_fb) {
        // The stiffener is centred under the middle of the haunch flange's foot, the same x at
        // which the Fcw arrows are placed further down.
        const double xs = x0 + L_v / 2 - sf / 2, t_st = r->Stiffener.T;
        Draw_Sketch_Rect(xs - t_st / 2, YB + t_fb, xs + t_st / 2, YT - t_fb, 15, 26, 1, 2);
    }
    // Haunch web and flange in one element.
    Begin_GR_Element();
    // Taking cf off the rise and sf off the length keeps the slope at tan(alpha), so the web
    // triangle's long side runs parallel to the outer haunch face and coincides with the inner
    // edge of the flange polygon.
    double wx[3] = {XL, XL, XL + L_v - sf}, wy[3] = {YT, YT + hv - cf, YT};
    Set_GR_Palette_Colour(15);
    Set_GR_Fill_Pattern(26);
    Draw_GR_Filled_Polygon(3, wx, wy);
    Set_GR_Palette_Colour(0);
    Draw_GR_Outline(3, wx, wy);
    // The corners run round the sloping flange: inner and outer point at the column face, then
    // outer and inner point on the beam. The perpendicular distance between the long sides is
    // t_fv.
    double fx[4] = {XL, XL, XL + L_v, XL + L_v - sf}, fy[4] = {YT + hv - cf, YT + hv, YT, YT};
    Set_GR_Palette_Colour(16);
    Set_GR_Fill_Pattern(43);
    Draw_GR_Filled_Polygon(4, fx, fy);
    Set_GR_Palette_Colour(0);
    Draw_GR_Outline(4, fx, fy);
    End_GR_Element();
    // Dimensions.
    Set_GR_Palette_Colour(0);
    Sketch_Dim(XR + bx, YT, XR + bx, YT + hv, 2);
    Sketch_Dim(XR + bx, YT - t_fb, XR + bx, YT, 0);
    // The flange thickness is measured square to the slope. It starts at the middle of the outer
    // face and moves by t_fv along the normal (-sin, -cos); for 15 mm and 30 degrees that is
    // (-7.5, -13.0), a length of 15.
    Sketch_Dim(x0, YT + hv / 2, x0 - t_fv * sa, YT + hv / 2 - t_fv * ca, -2);
    Sketch_Dim(x0 + L_v / 2, y0 + Htot + by, x0 - L_v / 2, y0 + Htot + by, -2);
    // The haunch angle at its toe.
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 7);
    // The text sits on the bisector of the angle at the inner toe: 0.8 u back from the toe and 0.8
    // u tan(alpha / 2) up, which is about 0.21 u at 30 degrees.
    Draw_GR_Text_Printf(XL + L_v - sf - 0.8 * u, YT + 0.8 * u * std::tan(alpha / 2), 4, 1, "%.0lf°", r->Alpha_V);
    End_GR_Element();
    // Root lines of the beam.
    Sketch_Force_Style(4);
    Set_GR_Palette_Colour(0);
    Sketch_Dashed_Line(XL, YT - t_fb - r->S_B, XR, YT - t_fb - r->S_B, 6);
    Sketch_Dashed_Line(XL, YB + t_fb + r->S_B, XR, YB + t_fb + r->S_B, 6);
    // Forces on the web under the haunch flange and on the haunch flange at the column.
    Sketch_Force_Style(4);
    // xa and ya are the middles of the two cut faces of the haunch flange, on the beam and on the
    // column. In each pair below only one arrow carries the label, so the force name appears once.
    const double A = std::max(0.6 * u, 6 * t_fb), xa = x0 + L_v / 2 - sf / 2, ya = YT + hv - cf / 2;
    Draw_GR_Force_Arrow_V(xa, YT - t_fb, A, "");
    Draw_GR_Force_Arrow_V(xa, YT + t_fv, -A, "Fcw");
    Draw_GR_Force_Arrow_H(XL, ya, A, "");
    Draw_GR_Force_Arrow_H(XL + 2 * t_fv, ya, -A, "Fcf");
    Set_GR_Palette_Colour(0);
    Sketch_Dim(x0 + L_v / 2, YT + hv, x0 + L_v / 2 - sf, YT + hv, 2);
    Sketch_Dim(XR + bx, YB + t_fb + r->S_B, XR + bx, YT - t_fb - r->S_B, -2);
}

void Draw_GK20_Sections(const GK20_Haunch_Record* r, double u, double x0, double y0, double bx, double by)
{
    const double t_fb = r->T_F_B, h_b = r->H_B, M = std::max(r->B_F_V, r->B_F_B);
    // The levels repeat those of the elevation, so beam, haunch and column have the same heights
    // in both views. Horizontally this view runs left from x0 over M, with its axis at x0 - M / 2.
    const double YB = y0 + 6 * t_fb, YT = YB + h_b, hv = r->L_V * std::tan(r->Alpha_V * PI / 180);
    const double Htot = h_b + 18 * t_fb + hv;
    Draw_Sketch_Rect(x0 - M, y0, x0, y0 + Htot, 5, 26, -1, -1);
    Profile_Record beam = Sketch_Temporary_Profile(4, h_b, r->T_W_B, r->B_F_B, t_fb, 1, r->S_B);
    Sketch_Options_Record o = Sketch_Section_Options(&beam, x0 - M / 2, YB, u, 6);
    o.stiffeners = r->Stiffeners;
    o.stiffener = &r->Stiffener;
    o.stiffener_snipe = r->C_St;
    Draw_Sketch_Profile_Section(&o, nullptr, 0, 0, 0);
    Draw_GR_Line_Styled(x0 - M / 2 + r->T_W_B / 2, y0, x0 - M / 2 - r->T_W_B / 2, y0, 1, 1);
    Set_GR_Palette_Colour(0);
    Sketch_Dim(x0 - M / 2 + r->B_F_B / 2, YB - by, x0 - M / 2 - r->B_F_B / 2, YB - by, -2);
    Sketch_Dim(x0 + bx, YB, x0 + bx, YT, -2);
    Sketch_Dim(x0 - M / 2 + r->T_W_B / 2, YB + h_b / 2, x0 - M / 2 - r->T_W_B / 2, YB + h_b / 2, -2);
    // The haunch: a T hanging from its flange at YT + hv down to the beam flange face YT.
    const Profile_Record haunch = Sketch_Temporary_Profile(11, hv, r->T_W_V, r->B_F_V, r->T_F_V, 1, 0);
    // Copying the beam's options keeps the axis and scale. The stiffener fields must be cleared,
    // or the beam's stiffeners would be carried into the haunch section. The options hold a
    // pointer to the local haunch profile, which therefore has to live until the drawing call.
    Sketch_Options_Record h = o;
    h.ref_y = YT + hv;
    h.fill_slot = 16;
    h.profile = &haunch;
    h.stiffeners = 0;
    h.stiffener = nullptr;
    h.mirror_y = 1;
    Draw_Sketch_Profile_Section(&h, nullptr, 0, 0, 0);
    // The leg of a fillet weld is sqrt2 times its throat, so A_V = 5 gives 7.07. The two triangles
    // fill the corners between the haunch web and the beam flange at YT.
    const double aw = SKETCH_SQRT2 * r->A_V;
    Draw_Sketch_Weld_Triangle(x0 - M / 2 - r->T_W_V / 2, YT, aw, 2, 2, 1, 0);
    Draw_Sketch_Weld_Triangle(x0 - M / 2 + r->T_W_V / 2, YT, aw, 3, 2, 1, 0);
    Set_GR_Palette_Colour(0);
    Sketch_Dim(x0 - M / 2 + r->B_F_V / 2, YT + hv + by, x0 - M / 2 - r->B_F_V / 2, YT + hv + by, -2);
    Sketch_Dim(x0 - M / 2 + r->T_W_V / 2, YT + hv / 2, x0 - M / 2 - r->T_W_V / 2, YT + hv / 2, -2);
}

}  // namespace

void Draw_GK20_Sketch(const GK20_Haunch_Record* r, FILE*, double u, double x0, double y0, double band_x,
                      double band_y, int mode)
{
    // The style is initialised before either view. Mode 1 draws the elevation and mode 2 the
    // sections; another value draws neither.
    Init_Sketch_Style_Set();
    if (mode == 1) Draw_GK20_Elevation(r, u, x0, y0, band_x * u, band_y * u);
    if (mode == 2) Draw_GK20_Sections(r, u, x0, y0, band_x * u, band_y * u);
}

double Show_GK20_Sketch(const GK20_Haunch_Record* r, FILE* list)
{
    // The extent and draw functions are template arguments, so their parameter lists must match
    // what the template expects even where a parameter, such as the file, goes unused.
    return Show_Component_Sketch<GK20_Haunch_Record, Calc_GK20_Sketch_Extent, Draw_GK20_Sketch>(r, list,
                                                                                             CENTRED_SKETCH);
}
