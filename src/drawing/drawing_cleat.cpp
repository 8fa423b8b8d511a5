// Flange-cleat detail section: the angle bolted to the column flange and to the beam flange,
// cut along the beam, as a figure of its own or into the open window of the joint drawing.

#include <algorithm>
#include <cmath>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "drawing/drawing_internal.h"
#include "drawing/joint_drawing.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "listlayout/oli_layout.h"
#include "material/profile_check.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_bolts.h"
#include "sketch/sketch_primitives.h"

namespace {

struct Cleat {
    double a, t_a;     // leg on the beam flange and its thickness
    double b, t_b;     // leg against the column flange and its thickness
    double e_c;        // column bolt from the end of leg b
    double first, p;   // beam bolts: first row from the end of leg a, pitch
    int n;
};

Cleat Get_Cleat(const Joint_Side_Record& s)
{
    const Profile_Record& L = s.cleat_profile;
    return {L.H, L.T_W, L.B_FO, L.T_FO, s.e_top, s.cleat_e, s.cleat_p, std::clamp(s.cleat_rows, 0, JOINT_MAX_ROWS)};
}

// A dimension along x from x1 to x2 whose label is placed by code (beyond x1 for -2, beyond x2
// for 2), always passed from right to left so that its text reads upright; mirrored for side 1.
void Draw_Horizontal_Dimension(double x1, double x2, double y, int code)
{
    if (x1 >= x2) Draw_GR_Dimension(x1, y, x2, y, DR_TEXT, code);
    else Draw_GR_Dimension(x2, y, x1, y, DR_TEXT, -code);
}

// The cleat angle as a profile cut with its heel at (x_f, y_0): leg a along the beam flange, leg
// b up the column face. Side 1 turns it by 180 degrees; it is mirrored for the lower flange of
// side 0 and the upper flange of side 1, so that leg b always stands against the column.
void Draw_Angle(const Joint_Side_Record& s, double x_f, double y_0, double k, int side, bool lower, int fill_slot)
{
    Sketch_Options_Record options = Get_Section_Cut_Options(x_f, y_0, k, fill_slot);
    options.profile = &s.cleat_profile;
    options.mirror_y = (side == 1) != lower;
    options.rotation_deg = side == 0 ? 0.0 : 180.0;
    Draw_Sketch_Profile_Section(&options, nullptr, 0, 0, 0);
}

void Draw_Cleat_Bolts(const Joint_Side_Record& s, const Cleat& c, double x_f, double y_0, double dx, double dy,
                      double t_c, double t_fill, double t_fb)
{
    const Bolt_Record& b = s.bolt;
    const double e = b.D / 2, f = b.E / 2, l = b.Washers == 2 ? b.T_P : 0.0, o = b.D_P / 2;
    const double y_c = y_0 - dy * (c.b - c.e_c);
    Draw_Sketch_Bolt_Side(x_f + dx * c.t_b, y_c, x_f - dx * (t_c + t_fill), y_c, e, f, b.T_K, b.T_M, l, b.T_P, o,
                          dx > 0 ? 0 : 2, DR_BOLT, DR_BOLT_PATTERN, 1);
    for (int i = 0; i < c.n; ++i) {
        const double x = x_f + dx * (c.a - c.first - i * c.p);
        Draw_Sketch_Bolt_Side(x, y_0 - dy * c.t_a, x, y_0 + dy * t_fb, e, f, b.T_K, b.T_M, l, b.T_P, o,
                              dy > 0 ? 1 : 3, DR_BOLT, DR_BOLT_PATTERN, 1);
    }
}

// The backing plate behind the column flange: t_fill thick on the flange's inner face, as long as
// the plate and centred on the bolt through leg b, which passes through it.
void Draw_Backing_Plate(const Joint_Side_Record& s, const Cleat& c, double x_f, double y_0, double dx, double dy,
                        double t_c, double t_fill)
{
    if (t_fill <= 0.001) return;
    const double l = s.packing_plate_rec.L, y_c = y_0 - dy * (c.b - c.e_c);
    Draw_Sketch_Rect(x_f - dx * t_c, y_c - l / 2, x_f - dx * (t_c + t_fill), y_c + l / 2, DR_WELD, 59, 1, 0);
}

// View 1: the cut along the beam. Returns the figure's width in cm + 2.0 (0 embedded or not drawn).
double Draw_Cleat_View_1(int fill_slot, const Joint_Geometry_Record* g, double x0, double y0,
                         double k, int side, FILE* list, int code)
{
    const Joint_Side_Record& s = g->side[side];
    const Cleat c = Get_Cleat(s);
    const double dx = side == 0 ? 1.0 : -1.0, dy = (code & 8) ? -1.0 : 1.0;
    const double t_c = side == 0 ? g->column.profile.T_FU : g->column.profile.T_FO;
    const double t_fill = s.packing_plate ? s.packing_plate_rec.T : 0.0;
    const double t_fb = (code & 8) ? s.beam.T_FU : s.beam.T_FO;
    if (!list) {
        if (k < 0.001) return 0.0;
        Draw_Angle(s, x0, y0, k, side, dy < 0, fill_slot);
        Draw_Backing_Plate(s, c, x0, y0, dx, dy, t_c, t_fill);
        Draw_Cleat_Bolts(s, c, x0, y0, dx, dy, t_c, t_fill, t_fb);
        return 0.0;
    }
    const double nut = s.bolt.T_M;
    const double W = std::max(s.cleat_length, c.a + 2 * nut + t_c + t_fill);
    const double H = t_fb + t_fill + 2 * nut + c.b;
    if (W < 1 || H < 1) return 0.0;
    const double sx = k >= 0.001 ? 1 / k : Calc_Sketch_Scale(W, H, 16.0 / 2 - 2, 22.0 / 2 - 2, 1);
    k = 1 / sx;
    Write_Details_Heading(list, g, side, H * sx + 3.0);
    Open_Drawing_Figure(list, -0.4 * k, H + 1.6 * k, W + 1.6 * k, -0.4 * k, sx);
    const double x_f = side == 0 ? 2 * nut + t_fill + t_c : W - 2 * nut - t_fill - t_c;
    const double y_0 = c.b;
    // Beam flange from the beam end outwards, column flange over the whole height.
    const double x_beam = x_f + dx * s.cleat_gap, x_edge = side == 0 ? W : 0.0;
    Begin_GR_Element();
    Set_GR_Palette_Colour(DR_BODY);
    Set_GR_Fill_Pattern(DR_BODY_PATTERN);
    Draw_GR_Box(std::min(x_beam, x_edge), y_0, std::max(x_beam, x_edge), y_0 + t_fb);
    Draw_GR_Box(std::min(x_f, x_f - dx * t_c), 0, std::max(x_f, x_f - dx * t_c), H);
    End_GR_Element();
    Draw_GR_Line_Styled(x_beam, y_0, x_edge, y_0, 0, 2);
    Draw_GR_Line_Styled(x_beam, y_0 + t_fb, x_edge, y_0 + t_fb, 0, 2);
    Draw_GR_Line_Styled(x_beam, y_0, x_beam, y_0 + t_fb, 0, 2);
    Draw_GR_Line_Styled(x_f, 0, x_f, H, 0, 2);
    Draw_GR_Line_Styled(x_f - dx * t_c, 0, x_f - dx * t_c, H, 0, 2);
    // Chains along leg a and down leg b.
    double x = x_f + dx * c.a;
    const double y = H + 0.6 * k;
    auto step = [&](double d, int code_) {
        Draw_Horizontal_Dimension(x, x - dx * d, y, dx > 0 ? code_ : -code_);
        x -= dx * d;
    };
    if (c.n > 0) {
        step(c.first, -2);
        for (int i = 1; i < c.n; ++i) step(c.p, 0);
        step(c.a - c.first - (c.n - 1) * c.p, 2);
    }
    const double y2 = c.n > 0 ? y + 0.6 * k : y;
    Draw_Horizontal_Dimension(x_f + dx * c.a, x_beam, y2, 0);
    Draw_Horizontal_Dimension(x_beam, x_f, y2, 2);
    Draw_GR_Dimension(W + 0.6 * k, 0, W + 0.6 * k, c.e_c, DR_TEXT, -2);
    Draw_GR_Dimension(W + 0.6 * k, c.e_c, W + 0.6 * k, c.b, DR_TEXT, -2);
    Draw_GR_Dimension(W + 1.2 * k, 0, W + 1.2 * k, c.b, DR_TEXT, -2);
    Draw_Angle(s, x_f, y_0, k, side, false, fill_slot);
    Draw_Backing_Plate(s, c, x_f, y_0, dx, 1.0, t_c, t_fill);
    Draw_Cleat_Bolts(s, c, x_f, y_0, dx, 1.0, t_c, t_fill, t_fb);
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 9);
    Set_GR_Palette_Colour(DR_LAYER);
    Draw_GR_Text_Printf(x_f + dx * c.t_b, c.e_c, 4, 1, "%d", 1);
    // The cleat is mirrored for the lower flange of side 0 and the upper flange of side 1: its
    // row numbers then end at the bolt instead of starting there.
    const bool mirrored = (side == 1) != ((code & 8) != 0);
    for (int i = 0; i < c.n; ++i)
        Draw_GR_Text_Printf(x_f + dx * (c.a - c.first - i * c.p), y_0 - c.t_a, mirrored ? 2 : 0, 4, "%d",
                            c.n + 1 - i);
    Set_GR_Palette_Colour(0);
    Close_Drawing_Figure();
    return W * sx + 2.0;
}

// View 2 seen from the beam end: leg b against the column with its two bolts in plan, leg a
// end-on on the beam flange with its first bolt row, and the beam cut near the cleat as a T.
bool Draw_Cleat_View_2(int fill_slot, int fill_pattern, const Joint_Geometry_Record* g, double x0, double y0,
                       double k, int side, FILE* list, int code, double left_cm)
{
    const Joint_Side_Record& s = g->side[side];
    const Cleat c = Get_Cleat(s);
    const Bolt_Record& b = s.bolt;
    const double dy = (code & 8) ? -1.0 : 1.0;
    const double l_c = s.cleat_length, e2 = s.e2, gauge = l_c - 2 * e2;
    const double t_fill = s.packing_plate ? s.packing_plate_rec.T : 0.0;
    const double t_fb = (code & 8) ? s.beam.T_FU : s.beam.T_FO;
    const double nut = b.T_M;
    double x_m = x0, y_0 = y0;
    double W = l_c, H = 2 * nut + c.b + t_fill + t_fb;
    if (list) {
        if (W < 1 || H < 1) return false;
        const double sx = k >= 0.001 ? 1 / k : Calc_Sketch_Scale(W, H, 16.0 / 2 - 0.8, 22.0 / 2 - 2, 1);
        k = 1 / sx;
        if (left_cm > 0) {
            OLI_restoreYPosition(list, 1);
            OLI_setMarginsCM(list, 1, left_cm, 0);
        } else {
            Write_Details_Heading(list, g, side, H * sx + 3.0);
        }
        Open_Drawing_Figure(list, -0.4 * k, H + 1.6 * k, W + 0.4 * k, -0.4 * k, sx);
        x_m = l_c / 2;
        y_0 = c.b;
        // The beam near the cleat as a T: flange under leg a, web down to the cut.
        const Profile_Record& P = s.beam;
        const double b_T = std::min((code & 8) ? P.B_FU : P.B_FO, l_c), t_w = P.T_W, depth = H - c.b;
        Profile_Record tee;
        Init_Profile(&tee);
        tee.Kind = 0;
        tee.Shape_Type = 11;
        tee.H = depth;
        tee.T_W = t_w;
        tee.B_FO = tee.B_FU = b_T;
        tee.T_FO = t_fb;
        tee.Rolled = P.Rolled;
        tee.R = P.R;
        Check_Profile(&tee, nullptr, 0, "");
        Sketch_Options_Record options = Get_Section_Cut_Options(x_m, y_0, k, DR_BODY);
        options.profile = &tee;
        Draw_Sketch_Profile_Section(&options, nullptr, 0, 0, 0);
        // The cut edges in white.
        Draw_GR_Line_Styled(x_m - t_w / 2, y_0 + depth, x_m + t_w / 2, y_0 + depth, 1, 2);
        if (std::max(P.B_FO, P.B_FU) > l_c + 0.001 && ((code & 8) ? P.B_FU : P.B_FO) > l_c + 0.001) {
            Draw_GR_Line_Styled(x_m - b_T / 2, y_0, x_m - b_T / 2, y_0 + t_fb, 1, 2);
            Draw_GR_Line_Styled(x_m + b_T / 2, y_0, x_m + b_T / 2, y_0 + t_fb, 1, 2);
        }
        // Chains across: e2 | gauge | e2, then the cleat length or the flange with the projections.
        Set_GR_Palette_Colour(0);
        const double xl = x_m - l_c / 2, xr = x_m + l_c / 2, y1 = H + 0.6 * k, y2 = y1 + 0.6 * k;
        Draw_GR_Dimension(xr, y1, xr - e2, y1, DR_TEXT, -2);
        Draw_GR_Dimension(xr - e2, y1, xl + e2, y1, DR_TEXT, 0);
        Draw_GR_Dimension(xl + e2, y1, xl, y1, DR_TEXT, 2);
        const double b_f = (code & 8) ? P.B_FU : P.B_FO;
        if (l_c <= b_f + 0.001) {
            Draw_GR_Dimension(xr, y2, xl, y2, DR_TEXT, 0);
        } else {
            Draw_GR_Dimension(xr, y2, x_m + b_f / 2, y2, DR_TEXT, -2);
            Draw_GR_Dimension(x_m + b_f / 2, y2, x_m - b_f / 2, y2, DR_TEXT, 0);
            Draw_GR_Dimension(x_m - b_f / 2, y2, xl, y2, DR_TEXT, 2);
        }
    } else if (k < 0.001) {
        return false;
    }
    const double fy = list ? 1.0 : dy;
    // Leg b behind, leg a end-on in front of it on the beam flange.
    auto rect = [&](double y_a, double y_b) {
        double xs[4] = {x_m - l_c / 2, x_m + l_c / 2, x_m + l_c / 2, x_m - l_c / 2};
        double ys[4] = {y_a, y_a, y_b, y_b};
        Draw_Sketch_Polygon(4, xs, ys, fill_slot, fill_pattern, 2, 0);
    };
    rect(y_0 - fy * c.b, y_0);
    rect(y_0 - fy * c.t_a, y_0);
    const double e = b.D / 2, f = b.E / 2, l = b.Washers == 2 ? b.T_P : 0.0, o = b.D_P / 2;
    const double y_c = y_0 - fy * (c.b - c.e_c);
    for (double x : {x_m - gauge / 2, x_m + gauge / 2}) {
        Draw_Sketch_Bolt_Plan(x, y_c, e, f, o, DR_BOLT, DR_BOLT_PATTERN, 0, 1);
        if (c.n > 0)
            Draw_Sketch_Bolt_Side(x, y_0 - fy * c.t_a, x, y_0 + fy * t_fb, e, f, b.T_K, b.T_M, l, b.T_P, o,
                                  fy > 0 ? 1 : 3, DR_BOLT, DR_BOLT_PATTERN, 1);
    }
    if (!list) return true;
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 9);
    Set_GR_Palette_Colour(DR_LAYER);
    for (double x : {x_m - gauge / 2, x_m + gauge / 2}) Draw_GR_Text_Printf(x, y_c, 4, 4, "%d", 1);
    Set_GR_Palette_Colour(0);
    Close_Drawing_Figure();
    return true;
}

}  // namespace

double Draw_Sketch_Detail_Section(int fill_slot, int fill_pattern, const Joint_Geometry_Record* g, double x0,
                                  double y0, double k, int side, FILE* list, int code)
{
    if (!g || side < 0 || side > 1) return 0.0;
    if (g->side[side].joint_type != JOINT_FLANGE_CLEATS || !(code & 6)) return 0.0;
    if (fill_slot == 0) fill_pattern = 0;
    Init_Plot_Palette();
    double result = 0.0;
    bool drawn = false;
    if (code & 2) result = Draw_Cleat_View_1(fill_slot, g, x0, y0, k, side, list, code);
    if (code & 4) drawn = Draw_Cleat_View_2(fill_slot, fill_pattern, g, x0, y0, k, side, list, code, result);
    if (list && (result > 0 || drawn)) End_Figure_Block(list);
    return result;
}
