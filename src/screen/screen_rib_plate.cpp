// Screen elevation: the triangular ribs of a side at the connection face, under the lower
// flange and (beam-to-column joint with a continuous column) over the upper flange, each with
// its corner at the flange snipped off for the flange weld.

#include "graphics/plot_palette.h"
#include "joint/joint_part_sizes.h"
#include "joint/joint_geometry.h"
#include "screen/screen_joint.h"
#include "screen/screen_stage_tools.h"

namespace {

int R(double px) { return Round_To_Int_Bias(px); }

// The rib with its corner at (x, y): length l down (v = +1) or up (v = -1) the face, width w
// along the flange towards h (+1 or -1 in x), snipe k; all in px.
void Draw_Rib(const Screen_Frame* f, int x, int y, int h, int v, int w, int l, int k)
{
    Set_Screen_Corner(4, x, y + v * k);
    Set_Screen_Corner(5, x, y + v * l);
    Set_Screen_Corner(6, x + h * w, y);
    Set_Screen_Corner(7, x + h * k, y);
    Draw_Screen_Corner_Plate(f, 4, f->c_light_grey);
}

}  // namespace

namespace {

bool Has_Ribs(const Screen_Frame* f, const Screen_Side* side)
{
    const Joint_Side_Record* s = side->s;
    if (!s->rib || s->joint_type == JOINT_FLANGE_CLEATS || f->corner_horizontal || f->corner_diagonal) return false;
    return !side->haunched && !s->haunch_present && !side->inclined;
}

}  // namespace

int Get_Screen_Rib_Reach(const Screen_Frame* f, const Screen_Side* side)
{
    return f->head_variant_2 && Has_Ribs(f, side) ? R(Get_Rib_Width(side->s) * f->scale) : 0;
}

void Draw_Screen_Rib_Plate(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const Joint_Side_Record* s = side->s;
    if (!Has_Ribs(f, side)) return;
    const double sc = f->scale;
    const int w = R(Get_Rib_Width(s) * sc), l = R(s->rib_plate.L * sc);
    const int k_o = R(Get_Rib_Snipe(s, s->weld_flange_top.A) * sc);
    const int k_u = R(Get_Rib_Snipe(s, s->weld_flange_bottom.A) * sc);
    const bool end_plate = s->joint_type == JOINT_END_PLATE;
    const int t_p = R(side->t_e * sc);

    // Without an overhang the end plate ends at the flange: the rib stands on the plate's face.
    if (f->g->config == JOINT_BEAM_TO_COLUMN) {
        int x = Sketch_Point_X[0];
        if (end_plate && side->u_o < 0.1) x -= form * t_p;
        Draw_Rib(f, x, Sketch_Point_Y[0], form, -1, w, l, k_o);
    }
    if (f->head_variant_2) {
        const int y = side->y0 + R(Calc_Member_Height_Inclined(s) * sc);
        Draw_Rib(f, side->x0, y + (end_plate && side->u_u > 0.1 ? t_p : 0), form, 1, w, l, k_u);
        if (form > 0)
            Draw_Rib(f, side->x0 - R(f->g->column.profile.H * sc), y + (end_plate && side->u_o > 0.1 ? t_p : 0), -1, 1,
                     w, l, k_u);
        return;
    }
    int x = Sketch_Point_X[1];
    if (end_plate && side->u_u < 0.1) x -= form * t_p;
    Draw_Rib(f, x, Sketch_Point_Y[1], form, 1, w, l, k_u);
}
