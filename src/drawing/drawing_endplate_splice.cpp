// The bolted end-plate splice inside the beam of a side welded to the column (variant 1 of the
// beam-to-column joint with variants): its two plates, bolts and welds in the elevation, and the
// figure "Stirnblechstoß" that shows the splice plate seen along the beam.

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "base/oli.h"
#include "drawing/drawing_internal.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "listlayout/oli_layout.h"
#include "sketch/sketch_bolts.h"
#include "sketch/sketch_primitives.h"

namespace {

constexpr double PI = DR_PI;

// The beam's local frame of a side: u along the beam away from the connection, v across it
// (downwards for a horizontal beam), from the beam's upper outline point at the connection.
struct Beam_Frame {
    double x0, y0;
    double ux, uy, vx, vy;
    void At(double u, double v, double* x, double* y) const
    {
        *x = x0 + u * ux + v * vx;
        *y = y0 + u * uy + v * vy;
    }
};

Beam_Frame Make_Beam_Frame(const Side_Frame* f)
{
    const double ca = std::cos(f->alpha), sa = std::sin(f->alpha);
    return {f->x_c, f->y_u, f->d * ca, -sa, f->d * sa, ca};
}

void Draw_Splice_Plate(const Beam_Frame& B, double u0, double t, double l)
{
    double xs[4], ys[4];
    B.At(u0, 0, &xs[0], &ys[0]);
    B.At(u0 + t, 0, &xs[1], &ys[1]);
    B.At(u0 + t, l, &xs[2], &ys[2]);
    B.At(u0, l, &xs[3], &ys[3]);
    Draw_Plate_Filled_Outlined(xs, ys);
}

// The pair of fillet welds of one flange: at plate 1's near face and at plate 2's far face, the
// legs along the plate face and along the flange (outside the beam: `out` is +1 below, -1 above).
void Draw_Flange_Weld_Pair(const Side_Frame* f, const Beam_Frame& B, double L_s, double t_ps, double v, double a,
                           double out)
{
    const double al = f->alpha;
    const bool mirrored = f->k == 1;
    // The first leg points back along the beam, the second across it; below the beam for out > 0.
    const double t1 = mirrored ? -PI / 2 - al : al + PI;
    const double dt = (mirrored ? -PI / 2 : PI / 2) * out;
    double x, y;
    B.At(L_s, v, &x, &y);
    Draw_Drawing_Weld(x, y, a, t1, dt);
    B.At(L_s + 2 * t_ps, v, &x, &y);
    Draw_Drawing_Weld(x, y, a, t1 + PI, -dt);
}

double Splice_Weld_Throat(const Joint_Side_Record& s, int i) { return s.beam_splice_values[i]; }

}  // namespace

bool Has_Beam_Endplate_Splice(const Joint_Geometry_Record* g, int side)
{
    const Joint_Side_Record& s = g->side[side];
    return g->config == JOINT_FRAME_CORNER && g->variant == 1 && s.joint_type == JOINT_WELDED &&
           s.beam_endplate_splice;
}

void Draw_Drawing_Endplate_Splice(const Drawing_Context* c, const Side_Frame* f)
{
    const Joint_Side_Record& s = *f->s;
    const Profile_Record& P = *f->b;
    const Beam_Frame B = Make_Beam_Frame(f);
    const double L_s = s.haunch_length, t_ps = s.beam_splice_plate.T, l_ps = s.beam_splice_plate.L;
    const double e_s = s.beam_splice_eo, p_s = s.beam_splice_p;
    const double h = P.H, k = c->k;

    Select_Drawing_Plot(c, 0, 2);
    // Distance of the splice from the column face, along an inclined beam only: from the beam's
    // other corner at the face (its lower edge there, u = (y_l - y_u) u_y along the beam).
    if (s.beam_inclined && s.beam_angle > 5.0) {
        double x1, y1, x2, y2;
        B.At((f->y_l - f->y_u) * B.uy, l_ps + 0.2 * k, &x1, &y1);
        B.At(L_s + t_ps, l_ps + 0.2 * k, &x2, &y2);
        Select_Drawing_Plot(c, 2, 0);
        Set_GR_Palette_Colour(DR_WELD);
        Draw_GR_Dimension(x1, y1, x2, y2, DR_TEXT, -2);
        Select_Drawing_Plot(c, 0, 2);
    }
    Draw_Splice_Plate(B, L_s, t_ps, l_ps);
    Draw_Splice_Plate(B, L_s + t_ps, t_ps, l_ps);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);

    // Bolts through both plates; a backing plate against plate 1 lengthens the grip.
    Select_Drawing_Plot(c, 1, 1);
    const double t_b = s.packing_plate ? s.packing_plate_rec.T : 0.0;
    const double l_b = c->g->side[0].packing_plate_rec.L;
    const Bolt_Sizes z = Get_Bolt_Sizes(s.bolt);
    const double angle = f->k == 0 ? f->alpha : -f->alpha;
    const int bolts = p_s > 0.1 ? 2 : 1;
    for (int i = 0; i < bolts; ++i) {
        const double v = l_ps - e_s - i * p_s;
        double x, y;
        if (t_b > 0.1) {
            B.At(L_s - t_b / 2, v, &x, &y);
            Draw_Sketch_Rect_Rotated(x, y, t_b, l_b, angle, DR_WELD, 59, 1, 0);
        }
        // The head lies toward +x of the paper: the far face on side 0, the backing plate on side 1.
        B.At(f->k == 0 ? L_s + 2 * t_ps : L_s - t_b, v, &x, &y);
        Draw_Sketch_Bolt_Rotated(x, y, 2 * t_ps + t_b, z.e, z.f, z.g, z.h, z.l, z.m, z.o, angle, DR_BOLT,
                                 DR_BOLT_PATTERN, 1);
    }

    // Welds of the plates to the beam: the flange at v = l_ps and the one a beam depth above it,
    // each outside the flange and inside it (t_f further in, leg a·√2), and the web weld's label.
    const double a_1 = Splice_Weld_Throat(s, 0), a_2 = Splice_Weld_Throat(s, 1), a_3 = Splice_Weld_Throat(s, 2);
    double x, y;
    if (a_1 > 0.001) {
        Draw_Flange_Weld_Pair(f, B, L_s, t_ps, l_ps, a_1, 1.0);
        B.At(L_s, l_ps, &x, &y);
        Draw_Drawing_Label(c, x, y, a_1, 1, true);
        Draw_Flange_Weld_Pair(f, B, L_s, t_ps, l_ps - P.T_FO, a_1 * DR_SQRT2, 1.0);
    }
    if (a_2 > 0.001) {
        Draw_Flange_Weld_Pair(f, B, L_s, t_ps, l_ps - h, a_2, -1.0);
        B.At(L_s, l_ps - h, &x, &y);
        Draw_Drawing_Label(c, x, y, a_2, 2, true);
        Draw_Flange_Weld_Pair(f, B, L_s, t_ps, l_ps - h + P.T_FU, a_2 * DR_SQRT2, -1.0);
    }
    if (a_3 > 0.001) {
        B.At(L_s, l_ps - h / 2, &x, &y);
        Draw_Drawing_Label(c, x, y, a_3, f->k == 0 ? 2 : 3, true);
    }
    Select_Drawing_Plot(c, 0, 2);
}

double Draw_Endplate_Splice_Figure(const Drawing_Context* c, int side, double k_given, double offset_cm)
{
    const Joint_Geometry_Record* g = c->g;
    FILE* list = c->list;
    if (!list || !Has_Beam_Endplate_Splice(g, side)) return 0.0;
    const Joint_Side_Record& s = g->side[side];
    const Profile_Record& P = s.beam;
    const double b_s = s.beam_splice_plate.B, l_s = s.beam_splice_plate.L;
    const double e_s = s.beam_splice_e2, y_r = s.beam_splice_eo, p_s = s.beam_splice_p;
    const double W = std::max({b_s, P.B_FO, P.B_FU});
    const double H = std::max(l_s, P.H);
    if (W < 1 || H < 1) return 0.0;
    const double k = k_given > 0.1 ? k_given : 1 / Calc_Sketch_Scale(W, H, 10.0 / 3, 9.0, 1);
    Init_Plot_Palette();
    OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, offset_cm, 0);
    Open_Drawing_Figure(list, -0.4 * k, H + 1.6 * k, W + 1.6 * k, -0.4 * k, 1 / k);

    const double x_m = W / 2, xl = x_m - b_s / 2, xr = x_m + b_s / 2;
    // Horizontal chains from right to left, vertical ones from top to bottom.
    Set_GR_Palette_Colour(0);
    const double yd1 = l_s + 0.6 * k, yd2 = l_s + 1.2 * k;
    Draw_GR_Dimension(xl + e_s, yd1, xl, yd1, DR_TEXT, 2);
    Draw_GR_Dimension(xr - e_s, yd1, xl + e_s, yd1, DR_TEXT, 0);
    Draw_GR_Dimension(xr, yd1, xr - e_s, yd1, DR_TEXT, -2);
    Draw_GR_Dimension(xr, yd2, xl, yd2, DR_TEXT, 0);
    const double xd1 = W + 0.6 * k, xd2 = W + 1.2 * k;
    Draw_GR_Dimension(xd1, 0, xd1, y_r, DR_TEXT, -2);
    Draw_GR_Dimension(xd1, y_r, xd1, y_r + p_s, DR_TEXT, 0);
    Draw_GR_Dimension(xd1, y_r + p_s, xd1, l_s, DR_TEXT, 2);
    Draw_GR_Dimension(xd2, 0, xd2, l_s, DR_TEXT, -2);

    double xs[4] = {xl, xr, xr, xl}, ys[4] = {0, 0, l_s, l_s};
    Draw_Sketch_Polygon(4, xs, ys, DR_PLATE, DR_PLATE_PATTERN, -1, -1);
    for (int i = 0; i < 4; ++i) Draw_GR_Line_Styled(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 0, 2);

    const Bolt_Record& b = s.bolt;
    for (double x : {xl + e_s, xr - e_s})
        for (double y : {y_r, y_r + p_s})
            Draw_Sketch_Bolt_Plan(x, y, (b.D + b.Delta_D) / 2, b.E / 2, b.Washers ? b.D_P / 2 : 0.0, DR_BOLT,
                                  DR_BOLT_PATTERN, 0, 1);

    // The beam's welds to the splice plate: the side's three weld records take the splice throats.
    auto welds = std::make_unique<Joint_Side_Record>(s);
    welds->weld_flange_top.A = Splice_Weld_Throat(s, 0);
    welds->weld_flange_bottom.A = Splice_Weld_Throat(s, 1);
    welds->weld_web.A = Splice_Weld_Throat(s, 2);
    const double alpha = s.beam_inclined ? s.beam_angle * DR_DEG : 0.0;
    // Seen along the beam every outer and inner band lies on the plate's face.
    // Its labels: below the lower flange down to the right, one on each face of the web.
    Weld_Band_View bands{x_m, 0.0, b_s, 1e9, 1e9, 1e9, true, k};
    bands.lower_direction = 3;
    bands.web_label_each_face = true;
    Draw_Beam_Weld_Bands(*welds, P, alpha, bands);
    Draw_Section_Cut(&P, x_m, 0.0, k, DR_BODY);
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 9);
    Set_GR_Palette_Colour(0);
    Draw_GR_Text_Printf(x_m, -0.2 * k, 4, 4, "%s", "Stirnblechstoß");
    Close_Drawing_Figure();
    End_Figure_Block(list);
    return W / k + 2.0;
}
