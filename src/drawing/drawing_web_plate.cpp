// The supplementary web plate of a beam over a support (variant 2 of the beam-to-column joint
// with variants and of the column head) in the elevation: fillet-weld chamfers, the plate, its
// width and length and the weld label, and the one-line note that names every web plate.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/basic_tools.h"
#include "drawing/drawing_internal.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "material/profile_check.h"
#include "joint/joint_geometry.h"

namespace {

// Four corners of the plate or of its weld outline.
struct Quad {
    double x[4], y[4];
};

// The rectangle of length l along the beam (direction (ux, uy)) and width b across it (toward
// larger y for a horizontal beam), with its first corner at (x, y).
Quad Beam_Rect(double x, double y, double ux, double uy, double l, double b)
{
    const double nx = -uy, ny = ux;  // across the beam, downwards on paper
    Quad q;
    q.x[0] = x, q.y[0] = y;
    q.x[1] = x + l * ux, q.y[1] = y + l * uy;
    q.x[2] = q.x[1] + b * nx, q.y[2] = q.y[1] + b * ny;
    q.x[3] = x + b * nx, q.y[3] = y + b * ny;
    return q;
}

// Weld chamfers (when e > 0.1) as the plate grown by e on every side, then the plate itself.
void Draw_Plate_With_Chamfers(const Drawing_Context* c, Quad plate, Quad welds, double e)
{
    if (e > 0.1) {
        Select_Drawing_Plot(c, 1, 1);
        Begin_GR_Element();
        Set_GR_Palette_Colour(DR_WELD);
        Set_GR_Fill_Pattern(DR_WELD_PATTERN);
        Draw_GR_Filled_Polygon(4, welds.x, welds.y);
        Set_GR_Palette_Colour(0);
        Draw_GR_Outline(4, welds.x, welds.y);
        End_GR_Element();
    }
    Select_Drawing_Plot(c, 0, 2);
    Begin_GR_Element();
    Set_GR_Palette_Colour(DR_WELD);
    Set_GR_Fill_Pattern(59);
    Draw_GR_Filled_Polygon(4, plate.x, plate.y);
    End_GR_Element();
    for (int i = 0; i < 4; ++i)
        Draw_GR_Line_Styled(plate.x[i], plate.y[i], plate.x[(i + 1) % 4], plate.y[(i + 1) % 4], 0, 1);
}

// The plate and its weld outline from the plate's first corner along the beam.
void Plate_And_Welds(double x, double y, double ux, double uy, double l, double b, double e, Quad* plate, Quad* welds)
{
    const double nx = -uy, ny = ux;
    *plate = Beam_Rect(x, y, ux, uy, l, b);
    *welds = Beam_Rect(x - e * ux - e * nx, y - e * uy - e * ny, ux, uy, l + 2 * e, b + 2 * e);
}

}  // namespace

void Write_Web_Plate_Note(const Drawing_Context* c, int count, double t)
{
    Select_Drawing_Plot(c, 2, 0);
    Set_GR_Palette_Colour(0);
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 7);
    char text[96];
    snprintf(text, sizeof text, "Stegblechverstärkung (%sseitig), t = %.1lf mm", count == 1 ? "ein" : "beid", t);
    Draw_GR_Text_At(0, c->e.H + 1.8 * c->k, text);
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 9);
    Select_Drawing_Plot(c, 0, 2);
}

void Draw_Drawing_Beam_Web_Plate(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Geometry_Record* g = c->g;
    const Joint_Side_Record& s = *f->s;
    const bool column_head = g->config == JOINT_COLUMN_HEAD;
    if (!s.web_plate_count || g->variant != 2 || !(g->config == JOINT_FRAME_CORNER || column_head)) return;
    int count = 0;
    Plate_Record plate;
    Get_Web_Plate(g, f->k, 0, &count, nullptr, nullptr, &plate, 1);
    if (count < 1) return;

    const Profile_Record& P = *f->b;
    const double t_ws = plate.T, l_ws = plate.L, a_ws = s.web_plate_weld;
    double b_ws = plate.B;
    const double e = a_ws >= 0.001 && a_ws <= t_ws - 0.001 ? a_ws * DR_SQRT2 : 0.0;
    if (!P.Rolled) b_ws -= 2 * e;
    double r_o = 0, r_u = 0;
    Get_Profile_Corner_Sizes(&P, &r_o, &r_u, nullptr);
    const double v = P.D_W / 2 + r_u + P.T_FU;  // web centre above the beam's lower edge
    const double al = f->alpha, ca = std::cos(al), sa = std::sin(al), ta = std::tan(al);
    const double d = f->d;
    const double h_c = g->column.profile.H, t_fo = g->column.profile.T_FO, t_fu = g->column.profile.T_FU;
    // Along the beam away from the column, and across it downwards.
    const double ux = d * ca, uy = -sa;

    Quad q, w;
    if (column_head) {
        // Centred over the column head, turned with the beam.
        const double m_c = (h_c + t_fu - (t_fu + t_fo) / 2) / 2;
        const double x_m = f->x_c - m_c - v * sa, y_m = f->y_l + m_c * ta - v * ca;
        Plate_And_Welds(x_m - (l_ws / 2) * ux + (b_ws / 2) * uy, y_m - (l_ws / 2) * uy - (b_ws / 2) * ux, ux, uy, l_ws,
                        b_ws, e, &q, &w);
        Draw_Plate_With_Chamfers(c, q, w, e);
        return;
    }

    // Centred over the support between the column stiffeners (the beam's stiffeners over the
    // support when it has them: their spacing is the support width).
    int present = 0;
    double cutout = 0, a_f = 0, a_w = 0;
    Plate_Record st1, st2;
    Get_Tension_Stiffener_Plate(g, f->k, 0, &present, &cutout, &a_f, &a_w, &st1);
    Get_Compression_Stiffener_Plate(g, f->k, 0, &present, &cutout, &a_f, &a_w, &st2);
    const bool support_stiffeners = s.stiffeners > 0;
    const double t_1 = support_stiffeners ? st1.T : t_fo, t_2 = support_stiffeners ? st2.T : t_fu;
    const double t_f = f->k == 0 ? t_fo : t_fu;
    double w_s = s.stiffener_spacing;
    if (s.haunch_present) {
        w_s *= ca;
        b_ws /= ca;
    }
    const double m = h_c - (t_1 + t_f) / 2 - (w_s - (t_1 + t_2) / 2) / 2;
    // The plate's far corner (away from the column) on its upper edge, then along the beam.
    double x_m = f->x_c - d * m;
    double y_m = f->y_l + m * ta - v / ca;
    // Without support stiffeners the plate stays inside the column's outer face.
    if (!support_stiffeners) {
        const double x_lim = f->x_c + d * (st1.T - h_c - s.end_plate_overhang_top);
        const double x_near = x_m - d * (l_ws / 2 + e);
        if (d * (x_near - x_lim) < 0) {
            const double shift = (x_lim - x_near) / ux;  // along the beam
            x_m += shift * ux;
            y_m += shift * uy;
        }
    }
    const double nx = -uy, ny = ux;
    const double x1 = x_m - (l_ws / 2) * ux - (b_ws / 2) * nx, y1 = y_m - (l_ws / 2) * uy - (b_ws / 2) * ny;
    Plate_And_Welds(x1, y1, ux, uy, l_ws, b_ws, e, &q, &w);
    Draw_Plate_With_Chamfers(c, q, w, e);

    if (!s.haunch_present) {
        Draw_Drawing_Dimension(c, x1 + d * 0.3 * l_ws, y1 - 0.3 * l_ws * ta * d, x1 + d * 0.3 * l_ws,
                               y1 - 0.3 * l_ws * ta * d + b_ws, -2);
        const double y_l = y1 + 0.7 * b_ws;
        Draw_Drawing_Dimension(c, x1 + d * l_ws, y_l - l_ws * ta, x1, y_l, -2);
    }
    Select_Drawing_Plot(c, 1, 1);
    Draw_Drawing_Label(c, x1, y1 + 0.3 * b_ws, a_ws, 0, false);
    Write_Web_Plate_Note(c, count, t_ws);
}
