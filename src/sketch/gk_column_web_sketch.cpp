// Sketches of the column web components: 1 (web panel in shear), 2 (web in transverse
// compression) and 3 (web in transverse tension). The component method shows the elevation
// (mode 2): the column at the left with its flanges, web, root lines, stiffeners and web plates,
// the beam flanges meeting it from the right.
#include <algorithm>
#include <cmath>

#include "component/gk1_web_panel.h"
#include "component/gk2_web_compression.h"
#include "component/gk3_web_tension.h"
#include "graphics/gr_marks.h"
#include "graphics/gr_text.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "sketch/component_sketch.h"
#include "sketch/component_sketch_tools.h"
#include "sketch/profile_sketch.h"

namespace {

// Ratio of leg to throat of an equal-legged fillet weld: a throat of 5 is drawn with legs of 7.07.
constexpr double SQRT2 = SKETCH_SQRT2;

// The column between its far face x_far and near face x_near: flanges t_fc, web depth d between
// the roots s_c; over y0 .. y0 + H, with the dashed root lines.
void Draw_Column(double x_near, double y0, double H, double d, double t_fc, double s_c)
{
    // Positions are measured leftwards from the near face, the one that meets the beam; the far
    // face follows from the depth. The web rectangle spans d + 2 s_c, so it includes both root
    // zones.
    const double h_c = d + 2 * (t_fc + s_c), x_far = x_near - h_c;
    Draw_Sketch_Rect(x_near - t_fc, y0, x_near, y0 + H, 6, 34, -1, -1);
    Sketch_Black_Line(x_near, y0, x_near, y0 + H);
    Draw_Sketch_Rect(x_near - t_fc - d - 2 * s_c, y0, x_near - t_fc, y0 + H, 5, 43, -1, -1);
    Sketch_Black_Line(x_near - t_fc, y0, x_near - t_fc, y0 + H);
    Draw_Sketch_Rect(x_far, y0, x_far + t_fc, y0 + H, 6, 34, -1, -1);
    Sketch_Black_Line(x_far + t_fc, y0, x_far + t_fc, y0 + H);
    Sketch_Black_Line(x_far, y0, x_far, y0 + H);
    // The dash pattern stays in force until it is changed, so the solid line has to be restored
    // after the two root lines. They lie s_c inside the flanges and d apart.
    Set_GR_Dash_Pattern(1);
    Draw_GR_Line_Styled(x_near - t_fc - s_c - d, y0, x_near - t_fc - s_c - d, y0 + H, 6, 1);
    Draw_GR_Line_Styled(x_near - t_fc - s_c, y0, x_near - t_fc - s_c, y0 + H, 6, 1);
    Write_Sketch_Solid_Line();
}

// A supplementary web plate b wide centred on xw over yb .. yt; its weld frame and label when the
// weld is thinner than the plate.
void Draw_Web_Plate(double xw, double yb, double yt, const Plate_Record& plate, double a_s, double u)
{
    const double b = plate.B;
    // The 0.001 is a tolerance: a weld as thick as the plate does not count as thinner. For T = 10
    // a weld of 10 gets no frame, while one of 7 does.
    if (a_s <= plate.T - 0.001) {
        // The frame is a larger rectangle, one weld leg wider on every side. It has to be drawn
        // before the plate, which then covers its middle and leaves the border showing.
        const double w = SQRT2 * a_s;
        Draw_Sketch_Rect(xw - b / 2 - w, yb - w, xw + b / 2 + w, yt + w, 2, 64, -1, -1);
        Draw_Sketch_Weld_Label(xw, yt, a_s, 0, u, -1, 1, 0);
    }
    Draw_Sketch_Rect(xw - b / 2, yb, xw + b / 2, yt, 15, 26, 1, 2);
    Set_GR_Palette_Colour(0);
}

// A transverse stiffener from the near flange's inner face x_in into the web, Ls long, t thick,
// centred on yc; black lines at both ends of the web (x_in and x_in - web).
void Draw_Stiffener(double x_in, double web, double Ls, double yc, double t)
{
    Draw_Sketch_Rect(x_in - Ls, yc - t / 2, x_in, yc + t / 2, 15, 26, 1, 2);
    Sketch_Black_Line(x_in, yc - t / 2, x_in, yc + t / 2);
    // This line is at the far end of the web even if the stiffener stops short of it, because the
    // position comes from web and not from Ls.
    Sketch_Black_Line(x_in - web, yc - t / 2, x_in - web, yc + t / 2);
}

// Drawn stiffener length: l_st when it lies between 0.1 and the web, else the full web.
double Stiffener_Length(double l_st, double web) { return l_st > 0.1 && l_st < web ? l_st : web; }

// The pair of shear arrows at the lower right and upper left corners of the shear field.
void Draw_Shear_Arrows(double xl, double xr, double yb, double yt, double L, double u)
{
    // The arrows at the two corners have opposite signs and so form opposing pairs. They carry
    // empty labels; Vwp is written by separate calls of length 0, shifted by 0.2 u from the
    // vertical arrow's position.
    Sketch_Force_Style(4);
    Draw_GR_Force_Arrow_H(xr - L / 2, yb + L / 2, L, "");
    Draw_GR_Force_Arrow_V(xr - L / 2, yb + L, -L, "");
    Draw_GR_Force_Arrow_V(xr - L / 2, yb + L - 0.2 * u, 0, "Vwp");
    Draw_GR_Force_Arrow_H(xl + L / 2, yt - L / 2, -L, "");
    Draw_GR_Force_Arrow_V(xl + L / 2, yt - L, L, "");
    Draw_GR_Force_Arrow_V(xl + L / 2, yt - L + 0.2 * u, 0, "Vwp");
    Set_GR_Palette_Colour(0);
}

// Full depth of the column from the web depth between the roots: d = 208, t_fc = 19 and s_c = 27
// give 208 + 2 * 46 = 300.
double Column_Depth(double d, double t_fc, double s_c) { return d + 2 * (t_fc + s_c); }

// Width of the column cross-section view: the profile's flange, else the stiffeners across the
// web, else the given value.
double Section_Width(int from_profile, const Profile_Record& p, int stiffeners, double b_st, double t_wc,
                     double otherwise)
{
    // The order matters: a real profile wins over the stiffeners, and these win over the fallback.
    // Stiffeners 100 wide on a web of 10 give 2 * 100 + 10 + 5 = 215.
    if (from_profile) return p.B_FO;
    if (stiffeners) return 2 * b_st + t_wc + 5;
    return otherwise;
}

// The column cross-section of mode 1 with its name and main dimensions.
struct Column_Section {
    // Null means that no profile was chosen; the section is then built from the dimensions below.
    // This pointer and the plate pointers refer into the component's record and are not owned, so
    // the record must outlive the struct.
    const Profile_Record* profile;
    double d, t_wc, t_fc, b_fc, s_c;
    int web_plates;
    const Plate_Record* web_plate;
    double a_s;
    int stiffeners;
    const Plate_Record* stiffener;
    double snipe;
    bool web_dims;  // components 2 and 3: root size and web depth beside the section
};

// Draws the chosen profile, or an I-section made up from the dimensions, with its plates and
// stiffeners and then the dimension lines. The sizes shown for flange and web are read from p, so
// they fit whichever of the two was drawn. The options point to the local p, which must stay alive
// until the section is drawn.
void Draw_Column_Section(const Column_Section& c, double u, double x0, double y0, double bx, double by)
{
    const Profile_Record p = c.profile != nullptr ? *c.profile
                                                  : Sketch_Temporary_Profile(4, Column_Depth(c.d, c.t_fc, c.s_c), c.t_wc,
                                                                             c.b_fc, c.t_fc, 1, c.s_c);
    Sketch_Options_Record o = Sketch_Section_Options(&p, x0, y0, u, 6);
    o.web_plates = c.web_plates;
    o.web_plate = c.web_plate;
    o.web_plate_weld_kind = 0;
    o.web_plate_weld = c.a_s;
    o.stiffeners = c.stiffeners;
    o.stiffener = c.stiffener;
    o.stiffener_snipe = c.snipe;
    o.stiffener_at_top = 1;
    Draw_Sketch_Profile_Section(&o, nullptr, 0, 0, 0);
    Set_GR_Palette_Colour(0);
    Draw_GR_Text_Printf(x0, y0 - 0.2 * by, 2, 4, "%s", "Stützenprofil");
    const double h = p.H, b = p.B_FO, xr = x0 + b / 2 + bx;
    Sketch_Dim(x0 - b / 2, y0 - by, x0 + b / 2, y0 - by, 2);
    Sketch_Dim(x0 - p.T_W / 2, y0 + h + by, x0 + p.T_W / 2, y0 + h + by, 2);
    Sketch_Dim(xr, y0, xr, y0 + p.T_FO, -2);
    if (c.web_dims) {
        // These dimensions stack upwards on the flange thickness. With T_FO = 19, s_c = 27 and d =
        // 208 the marks lie at 0, 19, 46 and 254 above y0.
        Sketch_Dim(xr, y0 + p.T_FO, xr, y0 + p.T_FO + c.s_c, 2);
        Sketch_Dim(xr, y0 + p.T_FO + c.s_c, xr, y0 + p.T_FO + c.s_c + c.d, 2);
    }
    if (c.stiffeners && c.stiffener != nullptr) {
        Sketch_Dim(x0 + p.T_W / 2, y0 + h - p.T_FU - by, x0 + p.T_W / 2 + c.stiffener->B, y0 + h - p.T_FU - by, -2);
        // A length up to 0.1 counts as not given and gets no dimension. Stiffener_Length uses the
        // same limit and then draws the stiffener over the full web.
        if (c.stiffener->L > 0.1) Sketch_Dim(xr, y0 + p.T_FO, xr, y0 + p.T_FO + c.stiffener->L, 2);
    }
    if (c.web_plates > 0 && c.web_plate != nullptr) {
        Sketch_Dim(x0 + p.T_W / 2, y0 + h / 2, x0 + p.T_W / 2 + c.web_plate->T, y0 + h / 2, 2);
        // In the cross-section the plate's breadth B runs along the web, so it is measured
        // vertically, half on each side of mid-height.
        Sketch_Dim(x0 + b / 2, y0 + h / 2 - c.web_plate->B / 2, x0 + b / 2, y0 + h / 2 + c.web_plate->B / 2, 2);
    }
}

// The column section of components 2 and 3 (their records share these fields), the stiffeners
// sniped by the given size.
template <typename Record>
Column_Section Web_Column_Section(const Record* r, double snipe)
{
    // The initialisers follow the member order of Column_Section, so a reordered or added member
    // there has to be matched here. The flange width of a made-up section is both stiffeners plus
    // the web plus 5, the sum Section_Width uses for a stiffened web.
    return {r->From_Profile ? &r->Profile : nullptr, r->D_WC, r->T_WC, r->T_FC,
            r->From_Profile ? r->Profile.B_FO : 2 * r->Stiffener.B + r->T_WC + 5, r->S_C,
            r->N_S, &r->Web_Plate, r->A_S, r->Stiffeners, &r->Stiffener, snipe, true};
}

}  // namespace

// V is the height that stiffeners or web plates need, with 0.2 d_c left over at each end; the
// picture is never lower than the column is deep. With stiffeners the plate term d_st - 2 t_st
// stays below d_st + t_st, so it decides only for an unstiffened web, where it makes 1.2 d_c. For
// d_c = 200, d_st = 300 and t_st = 10, V is 300 + 10 + 80 = 390.
void Calc_GK1_Sketch_Extent(const GK1_Web_Panel_Record* r, double* width1, double* width2, double* height)
{
    const double d_c = r->D_C, h_c = Column_Depth(d_c, r->T_FC, r->R_C);
    const double d_st = r->D_St, t_st = r->Stiffener.T;
    double V = r->Stiffeners ? d_st + t_st + 0.4 * d_c : 0.0;
    if (r->N_S > 0) V = std::max(V, 0.4 * d_c + (r->Stiffeners ? d_st - 2 * t_st : 0.8 * d_c));
    if (width1) *width1 = r->B_FC;
    if (width2) *width2 = h_c + 0.6 * d_c;
    if (height) *height = std::max(h_c, V);
}

namespace {

void Draw_GK1_Elevation(const GK1_Web_Panel_Record* r, double u, double x0, double y0, double bx, double by)
{
    double H = 0;
    // Asking the extent function for the height keeps the drawing in step with the room reserved
    // for it; the widths are not needed here, hence the nulls.
    Calc_GK1_Sketch_Extent(r, nullptr, nullptr, &H);
    const double d_c = r->D_C, t_fc = r->T_FC, s_c = r->R_C, web = d_c + 2 * s_c;
    // R is the column face that meets the beam. The beam stub fills the 0.6 d_c from there to x0,
    // and the column extends h_c to the left, which together make the second width.
    const double Ym = y0 + H / 2, R = x0 - 0.6 * d_c, d_st = r->D_St, t_st = r->Stiffener.T;
    const bool stiff = r->Stiffeners != 0;
    Draw_Column(R, y0, H, d_c, t_fc, s_c);
    Set_GR_Palette_Colour(0);
    Sketch_Dim(R, y0 + H + by, R - t_fc, y0 + H + by, -2);
    Sketch_Dim(R - t_fc - s_c, y0 + H + by, R - t_fc - s_c - d_c, y0 + H + by, 2);
    const double xw = R - t_fc - s_c - d_c / 2;
    // Between stiffeners the plate ends one full t_st from their centre lines, so half a thickness
    // stays free at each end: d_st = 300 and t_st = 10 give a plate 280 high. Without stiffeners
    // it covers the middle 80 % of the picture.
    const double yb = stiff ? Ym - d_st / 2 + t_st : y0 + 0.1 * H, yt = stiff ? Ym + d_st / 2 - t_st : y0 + 0.9 * H;
    if (r->N_S > 0) {
        Draw_Web_Plate(xw, yb, yt, r->Web_Plate, r->A_S, u);
        // With stiffeners the plate's breadth is dimensioned at mid-height, because the band below
        // the picture is then taken by the web dimension drawn further down.
        const double yd = stiff ? Ym : y0 - by;
        Sketch_Dim(xw - r->Web_Plate.B / 2, yd, xw + r->Web_Plate.B / 2, yd, 2);
    }
    if (stiff) {
        const double Ls = Stiffener_Length(r->Stiffener.L, web);
        Draw_Stiffener(R - t_fc, web, Ls, Ym - d_st / 2, t_st);
        Draw_Stiffener(R - t_fc, web, Ls, Ym + d_st / 2, t_st);
        Set_GR_Palette_Colour(0);
        Sketch_Dim(x0 + bx, Ym - d_st / 2 - t_st / 2, x0 + bx, Ym - d_st / 2 + t_st / 2, -2);
        Sketch_Dim(x0 + bx, Ym + d_st / 2 - t_st / 2, x0 + bx, Ym + d_st / 2 + t_st / 2, 2);
        Sketch_Dim(x0 + 2 * bx, Ym - d_st / 2, x0 + 2 * bx, Ym + d_st / 2, 2);
        Sketch_Dim(R - t_fc, y0 - by, R - t_fc - web, y0 - by, 2);
    }
    // Beam stub with its flange faces in grey.
    const double y1 = stiff ? Ym - d_st / 2 - 0.015 * H : y0 + 0.2 * H;
    // The drawn flanges are 0.03 H thick, so 0.015 H beyond the stiffener centre puts each flange
    // centrally on its stiffener. Without stiffeners the flange centres lie at 0.215 H and 0.785
    // H.
    const double y2 = stiff ? Ym + d_st / 2 + 0.015 * H : y0 + 0.8 * H;
    Draw_Sketch_Rect(R, y1, x0, y2, 5, 43, -1, -1);
    Sketch_Black_Line(R, y1, R, y2);
    for (double y : {y1, y1 + 0.03 * H, y2 - 0.03 * H, y2}) Draw_GR_Line_Styled(R, y, x0, y, 2, 1);
    const double L = std::max(0.25 * d_c, 0.6 * u);
    // With web plates the arrows mark the corners of the plate, otherwise the zone between the
    // root lines. In the second case the L / 2 cancels the offset inside Draw_Shear_Arrows, so the
    // horizontal arrows lie at 0.215 H and 0.785 H.
    if (r->N_S > 0)
        Draw_Shear_Arrows(xw - r->Web_Plate.B / 2, xw + r->Web_Plate.B / 2, yb, yt, L, u);
    else
        Draw_Shear_Arrows(R - t_fc - s_c - d_c, R - t_fc - s_c, y0 + 0.215 * H - L / 2, y0 + 0.785 * H + L / 2, L,
                          u);
}

}  // namespace

void Draw_GK1_Sketch(const GK1_Web_Panel_Record* r, FILE*, double u, double x0, double y0, double band_x,
                     double band_y, int mode)
{
    Init_Sketch_Style_Set();
    if (mode == 2) Draw_GK1_Elevation(r, u, x0, y0, band_x * u, band_y * u);
    if (mode == 1) {
        // Component 1 has its own field names and so fills the struct directly. It passes no snipe
        // and switches off the root and web depth dimensions.
        const Column_Section c = {r->From_Profile ? &r->Profile : nullptr, r->D_C, r->T_WC, r->T_FC, r->B_FC, r->R_C,
                                  r->N_S, &r->Web_Plate, r->A_S, r->Stiffeners, &r->Stiffener, 0.0, false};
        Draw_Column_Section(c, u, x0, y0, band_x * u, band_y * u);
    }
}

// Elevation of the column web with the beam flanges (components 2 and 3).
namespace {

struct Web_Frame {
    // X is the far and XR the near face of the column, and XE the face where the beam begins. Ym
    // is the middle of the height H, h_c the full column depth and web the clear distance between
    // the flanges.
    double X, XR, XE, Ym, H, h_c, web;
};

Web_Frame Get_Web_Frame(double x0, double y0, double width2, double H, double d, double t_fc, double s_c, int kind)
{
    Web_Frame f{};
    f.H = H;
    f.h_c = Column_Depth(d, t_fc, s_c);
    f.web = d + 2 * s_c;
    // The view is laid out from its right end x0, so width2 must come from the same component's
    // extent function, or the beam would not end at x0.
    f.X = x0 - width2;
    f.XR = f.X + f.h_c;
    // For a kind other than 0 the beam starts 1.2 t_fc away from the column. That is the drawn
    // thickness of the end plate, derived from the column flange and not read from the record.
    f.XE = kind == 0 ? f.XR : f.XR + 1.2 * t_fc;
    f.Ym = y0 + H / 2;
    return f;
}

void Draw_Web_Column(const Web_Frame& f, double y0, double by, double d, double t_fc, double s_c)
{
    Draw_Column(f.XR, y0, f.H, d, t_fc, s_c);
    Set_GR_Palette_Colour(0);
    const double y = y0 + f.H + by;
    Sketch_Dim(f.XR, y, f.XR - t_fc, y, -2);
    Sketch_Dim(f.XR - t_fc, y, f.XR - t_fc - s_c, y, 0);
    Sketch_Dim(f.XR - t_fc - s_c, y, f.XR - t_fc - s_c - d, y, 2);
}

// A beam flange t thick centred on yc from x1 to x2 with the beam web toward the picture's middle.
void Draw_Beam_Flange(double x1, double x2, double yc, double t)
{
    Draw_Sketch_Rect(x1, yc - t / 2, x2, yc + t / 2, 6, 34, -1, -1);
    Sketch_Black_Line(x1, yc - t / 2, x2, yc - t / 2);
    Sketch_Black_Line(x1, yc + t / 2, x2, yc + t / 2);
}

// y_low and y_up are flange centre lines, so the web fills the space between the inner faces. The
// end at x1 is closed by a line; the end at x2 is left open, as the beam goes on there.
void Draw_Beam(double x1, double x2, double y_low, double y_up, double t)
{
    Draw_Sketch_Rect(x1, y_low + t / 2, x2, y_up - t / 2, 5, 43, -1, -1);
    Draw_Beam_Flange(x1, x2, y_low, t);
    Draw_Beam_Flange(x1, x2, y_up, t);
    Sketch_Black_Line(x1, y_low - t / 2, x1, y_up + t / 2);
}

// Fillet welds of leg sqrt2 a at both faces of a flange centred on yc meeting the face x, with
// their labels (the upper one doubled when asked).
void Draw_Flange_Welds(double x, double yc, double t, double a, double u, bool double_above)
{
    if (a <= 0.0) return;
    // Half a leg in both directions from the corner is the middle of the weld's sloping face,
    // where the label is attached: a = 5 gives a leg of 7.07 and an offset of 3.54.
    const double w = SQRT2 * a, off = w / 2;
    Draw_Sketch_Weld_Triangle(x, yc - t / 2, w, 0, 2, 1, 0);
    Draw_Sketch_Weld_Label(x + off, yc - t / 2 - off, a, 0, u, -1, 1, 0);
    Draw_Sketch_Weld_Triangle(x, yc + t / 2, w, 3, 2, 1, 0);
    if (double_above)
        Draw_Sketch_Weld_Label_Double(x + off, yc + t / 2 + off, a, 3, u, -1, 1, 0);
    else
        Draw_Sketch_Weld_Label(x + off, yc + t / 2 + off, a, 3, u, -1, 1, 0);
}

}  // namespace

// The height is the largest of the column depth and the needs of stiffeners, web plates and
// angles. Outside the flange lines of a welded or end-plate joint 0.3 d is kept at each end, hence
// 0.6 d. With d = 208, h_c = 300 and T_FB = 10, web plates without stiffeners need 300 + 124.8 -
// 10 = 414.8.
void Calc_GK2_Sketch_Extent(const GK2_Web_Compression_Record* r, double* width1, double* width2, double* height)
{
    const double d = r->D_WC, t_fc = r->T_FC, h_c = Column_Depth(d, t_fc, r->S_C), t_a = r->T_FB;
    const bool angle = r->Kind == 2;
    const double l = angle ? 0.5 * t_a : (r->Kind == 1 ? 1.2 * t_fc : 0.0);
    // With angles A_B is used as their root radius and not as a weld, so no weld leg is added to
    // the width; T_FB then also serves as the angle's thickness.
    const double h = angle ? t_a + 1.4 * d : 0.6 * d, g = angle ? 0.0 : SQRT2 * r->A_B;
    double rr = 0.0, o = h_c;
    if (r->Stiffeners) {
        rr = h + r->D_St;
        o = angle ? r->D_St - t_a : r->T_FB + r->D_St;
    }
    if (r->N_S > 0) rr = std::max(rr, o + h - r->T_FB);
    double H = std::max(h_c, rr);
    if (angle) H = std::max(H, o + 1.4 * d);
    if (width1) *width1 = Section_Width(r->From_Profile, r->Profile, r->Stiffeners, r->Stiffener.B, r->T_WC, d);
    if (width2) *width2 = h_c + 0.8 * d + l + g;
    if (height) *height = H;
}

namespace {

// The flange angle of a cleated joint as a section: both legs 3 t_a... long enough to reach the
// beam, t_a thick, root radius r_a.
void Draw_Flange_Angle(double x, double y, double t_a, double r_a, double leg, double u, int mirror)
{
    // Both legs get the same length and thickness. The caller passes 0.8 d, the same length it
    // gives the beam.
    const Profile_Record p = Sketch_Temporary_Profile(3, leg, t_a, leg, t_a, 1, r_a);
    Sketch_Draw_Section(&p, x, y, u, 16, mirror);
}

void Draw_GK2_Elevation(const GK2_Web_Compression_Record* r, double u, double x0, double y0, double bx, double by)
{
    double width2 = 0, H = 0;
    // Width and height come from the extent function, so the positions below fit the area that was
    // reserved.
    Calc_GK2_Sketch_Extent(r, nullptr, &width2, &H);
    const double d = r->D_WC, t_fc = r->T_FC, s_c = r->S_C, t_fb = r->T_FB, a_b = r->A_B;
    const Web_Frame f = Get_Web_Frame(x0, y0, width2, H, d, t_fc, s_c, r->Kind);
    const bool angle = r->Kind == 2, stiff = r->Stiffeners != 0;
    Draw_Web_Column(f, y0, by, d, t_fc, s_c);
    const double xw = f.XR - t_fc - s_c - d / 2;
    if (r->N_S > 0) {
        // Half the plate height, measured from mid-height. Between stiffeners the plate stops one
        // t_st short of their centre lines; with angles it reaches further than in a welded joint,
        // since the beam flanges lie further from the ends of the picture.
        double half = 0.65 * d + s_c + t_fc;
        if (stiff)
            half = r->D_St / 2 - r->Stiffener.T;
        else if (angle)
            half = 0.85 * d + s_c + 0.25 * t_fb + t_fc;
        Draw_Web_Plate(xw, f.Ym - half, f.Ym + half, r->Web_Plate, r->A_S, u);
        Sketch_Dim(xw - r->Web_Plate.B / 2, y0 - by, xw + r->Web_Plate.B / 2, y0 - by, 2);
    }
    // Flange centre lines.
    double y_low = y0 + 0.3 * d, y_up = y0 + H - 0.3 * d;
    // Stiffeners stand opposite the beam flanges, so the flange centre lines move to half of D_St
    // on each side of the middle.
    if (stiff) y_low = f.Ym - r->D_St / 2, y_up = f.Ym + r->D_St / 2;
    if (stiff) {
        const double Ls = Stiffener_Length(r->Stiffener.L, f.web), t_st = r->Stiffener.T;
        for (double y : {y_low, y_up}) Draw_Stiffener(f.XR - t_fc, f.web, Ls, y, t_st);
        Set_GR_Palette_Colour(0);
        for (double y : {y_low, y_up}) Sketch_Dim(xw, y - t_st / 2, xw, y + t_st / 2, -2);
        Sketch_Dim(f.XR - t_fc, y0 - by, f.XR - t_fc - Ls, y0 - by, 2);
        Sketch_Dim(x0 + 2 * bx, y_low, x0 + 2 * bx, y_up, 2);
    }
    if (angle) {
        // The beam stops half an angle thickness short of the column, so the angles alone bridge
        // the gap. yl and yu are its outer flange faces, against which the angles are placed.
        const double x1 = f.XR + t_fb / 2, x2 = x1 + 0.8 * d;
        const double yu = y0 + H - 0.7 * d, yl = y0 + 0.7 * d;
        Draw_Sketch_Rect(x1, yl + t_fb, x2, yu - t_fb, 5, 43, -1, -1);
        Draw_Beam_Flange(x1, x2, yu - t_fb / 2, t_fb);
        Draw_Beam_Flange(x1, x2, yl + t_fb / 2, t_fb);
        Draw_Flange_Angle(f.XR, yu, t_fb, a_b, 0.8 * d, u, 1);
        Draw_Flange_Angle(f.XR, yl, t_fb, a_b, 0.8 * d, u, 0);
        Draw_Sketch_Weld_Label(f.XR + 0.8 * d, yl, a_b, 3, u, -1, 1, 0);
        Set_GR_Palette_Colour(0);
        Sketch_Dim(x0 + bx, yl - t_fb, x0 + bx, yl, 2);
        // The flange centre lines are reset to the beam as drawn here, because the thickness
        // dimensions and force arrows below use them. With y0 = 0, d = 200 and t_fb = 10, yl is
        // 140 and y_low becomes 145.
        y_low = yl + t_fb / 2, y_up = yu - t_fb / 2;
    } else {
        // The beam ends at x0, since the 0.8 d and the weld leg added here are the last terms of
        // width2.
        const double x2 = f.XE + 0.8 * d + SQRT2 * a_b;
        Draw_Beam(f.XE, x2, y_low, y_up, t_fb);
        if (r->Kind == 1) {
            // End plate and the spread of the flange force through it.
            const double bottom = y_low - t_fb / 2 - 2 * a_b;
            // The plate must reach far enough for the spread line to end on it, but at least 2 a_b
            // past the flange. With a_b = 5 and S_P = 20 this is max(7.07 + 10, 10) = 17.07.
            const double top = y_up + t_fb / 2 + std::max(SQRT2 * a_b + r->S_P / 2, 2 * a_b);
            Draw_Sketch_Rect(f.XR, bottom, f.XR + 1.2 * t_fc, top, 16, 43, 1, 0);
            const double yu = y_up + t_fb / 2, yl = y_up - t_fb / 2, sp = SQRT2 * a_b + r->S_P / 2;
            Set_GR_Dash_Pattern(1);
            // Each dashed line starts at the weld toe on the beam side of the plate and moves
            // outwards by S_P / 2 until it meets the column face. Half the loaded width beyond the
            // flange is therefore sp, dimensioned below.
            Draw_GR_Line_Styled(f.XR, yu + sp, f.XE, yu + SQRT2 * a_b, 0, 2);
            Draw_GR_Line_Styled(f.XR, yl - sp, f.XE, yl - SQRT2 * a_b, 0, 2);
            Write_Sketch_Solid_Line();
            Set_GR_Palette_Colour(0);
            Sketch_Dim(x0 + bx, yl - sp, x0 + bx, yl, -2);
        }
        for (double y : {y_low, y_up}) Draw_Flange_Welds(f.XE, y, t_fb, a_b, u, false);
    }
    Set_GR_Palette_Colour(0);
    for (double y : {y_low, y_up}) Sketch_Dim(x0 + bx, y - t_fb / 2, x0 + bx, y + t_fb / 2, 2);
    Sketch_Force_Style(4);
    const double L = std::max(0.6 * u, 0.2 * d);
    for (double y : {y_low, y_up}) {
        // The exact comparison of doubles works because y is a copy of y_up. With angles the upper
        // arrow on the beam side is moved to half a thickness above yu.
        if (angle && y == y_up)
            Draw_GR_Force_Arrow_H(f.XR + t_fb + a_b, y0 + H - 0.7 * d + t_fb / 2, -L, "Fc");
        else
            Draw_GR_Force_Arrow_H(f.XE + SQRT2 * a_b, y, -L, "Fc");
        // The arrow in the web starts at the root line and has the opposite sign to the one on the
        // beam side, so the pair shows compression.
        Draw_GR_Force_Arrow_H(f.XR - t_fc - s_c, y, L, "Fc");
    }
    Set_GR_Palette_Colour(0);
}

}  // namespace

void Draw_GK2_Sketch(const GK2_Web_Compression_Record* r, FILE*, double u, double x0, double y0, double band_x,
                     double band_y, int mode)
{
    Init_Sketch_Style_Set();
    if (mode == 2) Draw_GK2_Elevation(r, u, x0, y0, band_x * u, band_y * u);
    if (mode == 1) Draw_Column_Section(Web_Column_Section(r, r->C_St), u, x0, y0, band_x * u, band_y * u);
}

// D is the distance between the beam flange centres, and l / 2 is kept outside each of them: half
// of b_eff for a bolted joint, 0.3 d_c for a welded one. m is the web plate's height plus 0.4 d_c
// and falls to 0 without plates. With h_c0 = 300, T_FB = 10, d_c = 208, b_eff = 150 and
// unstiffened plates, l + D = 440 and m = 458.2, so m decides.
void Calc_GK3_Sketch_Extent(const GK3_Web_Tension_Record* r, double* width1, double* width2, double* height)
{
    const double d_c = r->D_WC, t_fc = r->T_FC, h_c0 = Column_Depth(d_c, t_fc, r->S_C);
    const bool bolted = r->Kind != 0;
    const double h = bolted ? h_c0 + 1.2 * t_fc : h_c0, l = bolted ? r->B_Eff_T : 0.6 * d_c;
    const double D = h_c0 - r->T_FB;
    double m = r->Stiffeners ? D - 2 * r->Stiffener.T - 2 * r->A_B : h_c0 + 0.5 * l;
    m = r->N_S > 0 ? m + 0.4 * d_c : 0.0;
    if (width1) *width1 = Section_Width(r->From_Profile, r->Profile, r->Stiffeners, r->Stiffener.B, r->T_WC, 1.3 * d_c);
    if (width2) *width2 = 0.6 * d_c + SQRT2 * r->A_B + h;
    if (height) *height = std::max({h_c0, l + D, m});
}

namespace {

void Draw_GK3_Elevation(const GK3_Web_Tension_Record* r, double u, double x0, double y0, double bx, double by)
{
    double width2 = 0, H = 0;
    Calc_GK3_Sketch_Extent(r, nullptr, &width2, &H);
    const double d = r->D_WC, t_fc = r->T_FC, s_c = r->S_C, t_fb = r->T_FB, a_b = r->A_B, b_eff = r->B_Eff_T;
    const bool bolted = r->Kind != 0, stiff = r->Stiffeners != 0;
    const Web_Frame f = Get_Web_Frame(x0, y0, width2, H, d, t_fc, s_c, r->Kind);
    Draw_Web_Column(f, y0, by, d, t_fc, s_c);
    const double xw = f.XR - t_fc - s_c - d / 2;
    if (r->N_S > 0) {
        // Twice this half height is the plate height from which the extent function forms m, in
        // the stiffened case as well, so a change to one of them has to be made in both.
        double half = bolted ? 0.25 * b_eff + d / 2 + s_c + t_fc : 0.65 * d + s_c + t_fc;
        if (stiff) half = d / 2 + s_c + t_fc - a_b - t_fb / 2 - r->Stiffener.T;
        Draw_Web_Plate(xw, f.Ym - half, f.Ym + half, r->Web_Plate, r->A_S, u);
        Sketch_Dim(xw - r->Web_Plate.B / 2, y0 - by, xw + r->Web_Plate.B / 2, y0 - by, 2);
    }
    // In a bolted joint the flange lies in the middle of its effective width, which begins at the
    // edge of the picture. The dimension from y0 to y0 + b_eff is thus centred on the lower
    // flange.
    const double y_low = bolted ? y0 + 0.5 * b_eff : y0 + 0.3 * d;
    const double y_up = bolted ? y0 + H - 0.5 * b_eff : y0 + H - 0.3 * d;
    if (stiff) {
        const double Ls = Stiffener_Length(r->Stiffener.L, f.web), t_st = r->Stiffener.T;
        // Welded: at the flange faces shifted by t_fb toward the beam; bolted: at the rows' middle.
        const double s_low = bolted ? y_low : y_low + t_fb, s_up = bolted ? y_up : y_up - t_fb;
        for (double y : {s_low, s_up}) Draw_Stiffener(f.XR - t_fc, f.web, Ls, y, t_st);
        Set_GR_Palette_Colour(0);
        for (double y : {s_low, s_up}) Sketch_Dim(xw, y - t_st / 2, xw, y + t_st / 2, -2);
        Sketch_Dim(f.XR - t_fc, y0 - by, f.XR - t_fc - Ls, y0 - by, 2);
    }
    if (bolted) {
        Set_GR_Palette_Colour(0);
        Sketch_Dim(x0 + 2 * bx, y0, x0 + 2 * bx, y0 + b_eff, -2);
    }
    Draw_Beam(f.XE, f.XE + 0.6 * d + SQRT2 * a_b, y_low, y_up, t_fb);
    // The end plate belongs to kind 1 alone. It extends 2 a_b past both flanges, which leaves room
    // for weld legs of 1.41 a_b.
    if (r->Kind == 1)
        Draw_Sketch_Rect(f.XR, y_low - t_fb / 2 - 2 * a_b, f.XR + 1.2 * t_fc, y_up + t_fb / 2 + 2 * a_b, 16, 43, 1, 0);
    // Welded flanges and end plates only: flange angles are bolted to the column flange.
    if (r->Kind != 2)
        for (double y : {y_low, y_up}) Draw_Flange_Welds(f.XE, y, t_fb, a_b, u, true);
    Set_GR_Palette_Colour(0);
    for (double y : {y_low, y_up}) Sketch_Dim(x0 + bx, y - t_fb / 2, x0 + bx, y + t_fb / 2, -2);
    Sketch_Force_Style(4);
    // The arrows start one length L away from the root line on the left and from the flange-thick
    // zone at the beam end on the right. Their signs point away from each other, as tension
    // requires, and Ft is written by calls of length 0 placed 0.2 u further out.
    const double L = std::max(0.6 * u, 0.2 * d), xl = f.XR - t_fc - s_c - L, xr = f.XE + t_fb + L;
    for (double y : {y_low, y_up}) {
        Draw_GR_Force_Arrow_H(xl, y, -L, "");
        Draw_GR_Force_Arrow_H(xl - 0.2 * u, y, 0, "Ft");
        Draw_GR_Force_Arrow_H(xr, y, L, "");
        Draw_GR_Force_Arrow_H(xr + 0.2 * u, y, 0, "Ft");
    }
    Set_GR_Palette_Colour(0);
}

}  // namespace

void Draw_GK3_Sketch(const GK3_Web_Tension_Record* r, FILE*, double u, double x0, double y0, double band_x,
                     double band_y, int mode)
{
    // Mode 2 gives the elevation and mode 1 the column section. Unlike component 2, which passes
    // its C_St, this one draws the stiffeners with a snipe of 0.
    Init_Sketch_Style_Set();
    if (mode == 2) Draw_GK3_Elevation(r, u, x0, y0, band_x * u, band_y * u);
    if (mode == 1) Draw_Column_Section(Web_Column_Section(r, 0.0), u, x0, y0, band_x * u, band_y * u);
}

namespace {

// Components 1 to 3: the elevation with the column at the left, from x0 = width2.
constexpr Component_Sketch_Layout COLUMN_WEB_SKETCH = {1, 1.0, 0.0, 0.6, 0.0, 0.0, 2, 0.6};

}  // namespace

double Show_GK1_Sketch(const GK1_Web_Panel_Record* r, FILE* list)
{
    // The three column web components share one layout, so changing it moves the pictures of all
    // of them.
    return Show_Component_Sketch<GK1_Web_Panel_Record, Calc_GK1_Sketch_Extent, Draw_GK1_Sketch>(r, list,
                                                                                             COLUMN_WEB_SKETCH);
}

double Show_GK2_Sketch(const GK2_Web_Compression_Record* r, FILE* list)
{
    return Show_Component_Sketch<GK2_Web_Compression_Record, Calc_GK2_Sketch_Extent, Draw_GK2_Sketch>(
        r, list, COLUMN_WEB_SKETCH);
}

double Show_GK3_Sketch(const GK3_Web_Tension_Record* r, FILE* list)
{
    return Show_Component_Sketch<GK3_Web_Tension_Record, Calc_GK3_Sketch_Extent, Draw_GK3_Sketch>(r, list,
                                                                                               COLUMN_WEB_SKETCH);
}
