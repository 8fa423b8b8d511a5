// Detail figure of a side welded to the column: the cut at the column face with the beam's
// section in front of the column flange, every fillet weld with its throat, and the section's
// dimensions.

#include <algorithm>
#include <cmath>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "drawing/drawing_internal.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "listlayout/oli_layout.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_primitives.h"

namespace {

// Widths across the figure: the wider of section and reference split around the narrower.
void Draw_Width_Dimensions(double b_P, double b_r, double x_m, double y, double k)
{
    if (b_r <= 0.001) {
        Draw_GR_Dimension(x_m + b_P / 2, y, x_m - b_P / 2, y, DR_TEXT, 0);
        return;
    }
    const double wide = std::max(b_P, b_r), narrow = std::min(b_P, b_r);
    Draw_GR_Dimension(x_m - narrow / 2, y, x_m - wide / 2, y, DR_TEXT, 2);
    Draw_GR_Dimension(x_m + narrow / 2, y, x_m - narrow / 2, y, DR_TEXT, 0);
    Draw_GR_Dimension(x_m + wide / 2, y, x_m + narrow / 2, y, DR_TEXT, -2);
    Draw_GR_Dimension(x_m + b_r / 2, y + 0.6 * k, x_m - b_r / 2, y + 0.6 * k, DR_TEXT, 0);
}

}  // namespace

double Draw_Welded_Detail_Figure(const Drawing_Context* c, int side, double k_given)
{
    const Joint_Geometry_Record* g = c->g;
    const Joint_Side_Record& s = g->side[side];
    if (s.joint_type != JOINT_WELDED) return 0.0;
    if (g->config == JOINT_BEAM_SPLICE && g->intermediate_plate.T > 0.1) return 0.0;
    const double alpha = s.beam_inclined ? s.beam_angle * DR_DEG : 0.0, ca = std::cos(alpha);
    const bool column = c->e.has_column;
    // Over the column (variant 2) the cut at the face goes through the column under the beam:
    // the section is the column's, its depth and flanges as the inclined cut meets them.
    const bool over = column && Is_Plate_Under_Beam(g);
    Profile_Record column_cut;
    if (over) {
        Copy_Profile(&g->column.profile, &column_cut);
        Stretch_Profile_Section(&column_cut, ca);
    }
    const Profile_Record& P = over ? column_cut : *Get_Drawing_Profile(&s);
    const bool corner_1 = g->config == JOINT_FRAME_CORNER && g->variant == 1;
    // The column's tension-side plate that continues the beam's upper flange (variant 1).
    const Plate_Record plate = Get_Drawing_Tension_Plate(g, side);
    const double t_t = corner_1 && plate.T > 0.1 ? plate.T / ca : 0.0;
    double b_r, m_t, m_b;
    if (over) {
        b_r = s.beam.B_FU;
        m_b = g->config == JOINT_FRAME_CORNER ? b_r / 4 : 0.1 * b_r + (s.haunch_present ? s.haunch_length : 0.0);
        m_t = g->config == JOINT_FRAME_CORNER ? 0.0 : m_b;
    } else {
        b_r = column ? g->column.profile.B_FU : 0.0;
        m_b = b_r / 4;
        m_t = (column && s.e1_column > 0.001 ? s.e1_column : (corner_1 ? 0.0 : b_r / 4)) + t_t;
    }
    const double W = std::max(P.B_FU, b_r);
    const double H = P.H / ca + m_t + m_b;
    if (W < 1 || H < 1) return 0.0;
    const double k = k_given > 0.001 ? k_given : 1 / Calc_Sketch_Scale(W, H, 10.0 / 3, 9.0, 1);
    FILE* list = c->list;
    Init_Plot_Palette();
    // The beam running over the column of the frame corner: the figure is the cut marked B-B
    // under the beam.
    Write_Details_Heading(list, g, side, H / k + 3.0, g->config == JOINT_FRAME_CORNER && g->variant == 2);
    Open_Drawing_Figure(list, -0.4 * k, H + 1.6 * k, W + 1.6 * k, -0.4 * k, 1 / k);

    const double x_m = W / 2, y_t = m_t, y_b = m_t + P.H / ca;
    Draw_Width_Dimensions(P.B_FU, b_r, x_m, H + 0.6 * k, k);
    const double x1 = W + 0.6 * k, x2 = W + 1.2 * k;
    Draw_GR_Dimension(x1, y_t, x1, y_t + P.T_FO / ca, DR_TEXT, -2);
    Draw_GR_Dimension(x1, y_t + P.T_FO / ca, x1, y_b - P.T_FU / ca, DR_TEXT, 0);
    Draw_GR_Dimension(x1, y_b - P.T_FU / ca, x1, y_b, DR_TEXT, 2);
    Draw_GR_Dimension(x2, y_t, x2, y_b, DR_TEXT, 0);

    if (b_r > 0.001) {
        double xs[4] = {x_m - b_r / 2, x_m + b_r / 2, x_m + b_r / 2, x_m - b_r / 2}, ys[4] = {0, 0, H, H};
        Draw_Sketch_Polygon(4, xs, ys, DR_BODY, DR_BODY_PATTERN, -1, -1);
        Draw_GR_Line_Styled(xs[0], 0, xs[0], H, 0, 2);
        Draw_GR_Line_Styled(xs[1], 0, xs[1], H, 0, 2);
        if (m_b > 0.1 || (column && Is_Variant_Config(g) && g->variant > 0)) Draw_GR_Line_Styled(xs[0], H, xs[1], H, 0, 2);
        if (t_t > 0) {
            const double w = plate.B;
            Draw_Sketch_Rect(x_m - w / 2, m_t - t_t, x_m + w / 2, m_t, DR_FLANGE, DR_FLANGE_PATTERN, 2, 0);
            // Its welds to the column at both edges, with one label.
            const double a = g->plate_weld_flange;
            if (a > 0.1) {
                Draw_Sketch_Weld_Triangle(x_m + w / 2, m_t - t_t, a * DR_SQRT2, 0, DR_WELD, 1, 0);
                Draw_Sketch_Weld_Triangle(x_m - w / 2, m_t - t_t, a * DR_SQRT2, 1, DR_WELD, 1, 0);
                Draw_Sketch_Weld_Label_Double(x_m + w / 2 + a / DR_SQRT2, m_t - t_t - a / DR_SQRT2, a, 0, k, -1, 1, 0);
            }
        }
    }
    // The welds to the column flange: no plate, so every outer and inner flange weld fits.
    const Weld_Band_View bands{x_m, y_t, std::max(P.B_FO, P.B_FU), 1e9, 1e9, 1e9, true, k};
    Draw_Beam_Weld_Bands(s, P, alpha, bands);
    if (over && g->config == JOINT_COLUMN_HEAD && s.haunch_present) {
        // The haunches at the column head's two faces, seen along the beam: a T of the haunch's
        // flange and web, L_v long, standing on the section's top and hanging from its bottom.
        Profile_Record tee;
        Set_Profile_Default_T100(&tee);
        tee.B_FO = tee.B_FU = s.haunch_flange_width;
        tee.T_W = s.haunch_web_thickness;
        tee.T_FO = s.haunch_flange_thickness;
        tee.H = s.haunch_length;
        Check_Profile(&tee, nullptr, 0, "");
        Sketch_Options_Record options = Get_Section_Cut_Options(x_m, y_t - s.haunch_length, k, DR_BODY);
        options.profile = &tee;
        Draw_Sketch_Profile_Section(&options, nullptr, 0, 0, 0);
        options.ref_y = y_b + s.haunch_length;
        options.mirror_y = 1;
        Draw_Sketch_Profile_Section(&options, nullptr, 0, 0, 0);
    }
    Draw_Section_Cut(&P, x_m, y_t, k, DR_BODY);
    Set_GR_Palette_Colour(0);
    Draw_GR_Dimension(x_m + P.T_W / 2, y_t + 0.75 * P.H / ca, x_m - P.T_W / 2, y_t + 0.75 * P.H / ca, DR_TEXT, -2);
    Close_Drawing_Figure();
    End_Figure_Block(list);
    return W / k + 2.0;
}
