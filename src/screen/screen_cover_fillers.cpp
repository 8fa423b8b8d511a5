// Screen elevation of a cover-plate splice: the fillers that make up the level difference of the
// two beams' flange faces under the cover plates, on the beam they belong to, and the beam's
// flanges; then the beam outline.

#include <cmath>

#include "graphics/plot_palette.h"
#include "gui/px.h"
#include "material/profile.h"
#include "screen/screen_beam_parts.h"
#include "screen/screen_joint.h"
#include "screen/screen_stage_tools.h"
#include "sketch/screen_sketch.h"

namespace {

int R(double px) { return Round_To_Int_Bias(px); }

// The plates of one flange record as the fillers need them; absent plates count 0.
struct Flange_Splice {
    double t_o, l_o, t_i, d_o, d_i;
};

Flange_Splice Get_Flange_Splice(const Splice_Plates_Record& r)
{
    if (!r.outer_present) return {0, 0, 0, 0, 0};
    const bool inner = r.inner_present != 0;
    return {r.outer_plate.T, r.outer_plate.L, inner ? r.inner_plate.T : 0.0, r.derived_values[0],
            inner ? r.derived_values[1] : 0.0};
}

// A signed filler thickness belongs to the right beam when positive, to the left when negative.
bool Is_Own_Filler(double d, int form) { return form > 0 ? d > 0.001 : d < -0.001; }

// A filler from the splice line (x, y) to the plate's end, depth |d| up (v = -1) or down (+1).
void Draw_Filler(const Screen_Frame* f, int form, int x, int y, double l_o, double d, int v)
{
    const double s = f->scale;
    const int x2 = x + form * (R(0.5 * l_o * s) - R(0.5 * f->g->splice_gap * s));
    Draw_Screen_Sketch_Rect(x, y, x2, y + v * R(std::fabs(d) * s), f->c_light_grey, 1, f->c_weld);
}

void Line(const Screen_Frame* f, int x1, int y1, int x2, int y2)
{
    pxFgc(f->c_black);
    pxTkLn(x1, y1, x2, y2, 1);
}

// The beams of a cover-plate splice are drawn with the left side block's beam; a joint record
// that holds the right block only draws both with that one.
const Profile_Record* Get_Splice_Beam(const Joint_Geometry_Record* g)
{
    return g->side[1].beam.H > 0.001 ? &g->side[1].beam : &g->side[0].beam;
}

}  // namespace

void Draw_Screen_Cover_Fillers(const Screen_Frame* f, const Screen_Side* side, int form)
{
    if (!f->cover_splice) return;
    const Joint_Geometry_Record* g = f->g;
    const Profile_Record* beam = Get_Splice_Beam(g);
    const double s = f->scale, t_fo = beam->T_FO, t_fu = beam->T_FU;
    const Flange_Splice top = Get_Flange_Splice(g->splice_top), bottom = Get_Flange_Splice(g->splice_bottom);
    const int x0 = Sketch_Point_X[0], y0 = Sketch_Point_Y[0], x1 = Sketch_Point_X[1], y1 = Sketch_Point_Y[1];
    const int x2 = Sketch_Point_X[2], y2 = Sketch_Point_Y[2], x3 = Sketch_Point_X[3], y3 = Sketch_Point_Y[3];
    const int t_o_px = R(t_fo * s), t_u_px = R(t_fu * s);

    if (top.t_o > 0.001 && Is_Own_Filler(top.d_o, form)) Draw_Filler(f, form, x0, y0, top.l_o, top.d_o, -1);
    if (top.t_i > 0.001 && Is_Own_Filler(top.d_i, form)) Draw_Filler(f, form, x0, y0 + t_o_px, top.l_o, top.d_i, 1);
    if (bottom.t_o > 0.001 && Is_Own_Filler(bottom.d_o, form))
        Draw_Filler(f, form, x1, y1, bottom.l_o, bottom.d_o, 1);
    if (bottom.t_i > 0.001 && Is_Own_Filler(bottom.d_i, form))
        Draw_Filler(f, form, x1, y1 - t_u_px, bottom.l_o, bottom.d_i, -1);

    if (Is_Profile_Type_In_Group(4, beam->Shape_Type)) {
        if (t_fo > 0.001) {
            Set_Screen_Corner(4, x0, y0);
            Set_Screen_Corner(5, x0, y0 + t_o_px);
            Set_Screen_Corner(6, x3, y3 + t_o_px);
            Set_Screen_Corner(7, x3, y3);
            Fill_Screen_Corners(4, f->c_blue_grey);
            Line(f, x0, y0 + t_o_px, x3, y3 + t_o_px);
            Line(f, x0, y0, x0, y0 + t_o_px);
        }
        if (t_fu > 0.001) {
            Set_Screen_Corner(4, x1, y1);
            Set_Screen_Corner(5, x2, y2);
            Set_Screen_Corner(6, x2, y2 - t_u_px);
            Set_Screen_Corner(7, x1, y1 - t_u_px);
            Fill_Screen_Corners(4, f->c_blue_grey);
            Line(f, x2, y2 - t_u_px, x1, y1 - t_u_px);
            Line(f, x1, y1, x1, y1 - t_u_px);
        }
    }
    Draw_Screen_Beam_Outline(f, side, form);
}
