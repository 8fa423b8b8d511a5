// Flange cleats of a side in the elevation of the screen joint drawing: the two cleat angles in
// cross-section on the upper and under the lower beam flange, the horizontal bolt through each
// column leg, the column flange and the packing plate, and the vertical bolts through each beam
// leg and the beam flange. The left side is the mirror image about the connection line.

#include <algorithm>

#include "graphics/screen_draw.h"
#include "screen/screen_chain.h"
#include "screen/screen_internal.h"
#include "sketch/screen_profile.h"
#include "sketch/screen_sketch.h"

namespace {

struct Cleat_View {
    const Screen_Frame* f;
    const Screen_Side* side;
    const Profile_Record* cleat;
    Screen_Bolt_Px b;
    int d;
};

int Px(const Cleat_View& v, double mm) { return Screen_Px(v.f, mm); }

// The cleat's section with its heel at (x, y); under the lower flange its legs turn downwards.
void Draw_Cleat_Section(const Cleat_View& v, int x, int y, bool lower)
{
    Screen_Sketch_Options_Record o;
    Clear_Screen_Sketch_Options(&o);
    o.x1 = x;
    o.y1 = y;
    o.scale = v.f->scale;
    o.fill_colour = v.f->c_grey_violet;
    o.outline_width = 1;
    o.outline_colour = v.f->c_black;
    o.profile = const_cast<Profile_Record*>(v.cleat);
    o.mirror_vertical = lower ? 1 : 0;
    o.mirror_horizontal = v.d < 0 ? 1 : 0;
    Draw_Screen_Profile_Section(&o, 0);
}

// The bolt through the column leg at height y: from the leg's outer face through the column
// flange and the packing plate behind it.
void Draw_Column_Bolt(const Cleat_View& v, int y)
{
    const Joint_Side_Record& s = *v.side->s;
    const double t_bp = s.packing_plate ? s.packing_plate_rec.T : 0.0;
    const int x0 = v.side->x0, d = v.d;
    const int x_in = x0 - d * Px(v, v.side->t_fc), x_bp = x_in - d * Px(v, t_bp);
    if (t_bp > 0.1) {
        const int h = Px(v, 0.5 * s.packing_plate_rec.L);
        Draw_Screen_Sketch_Rect(x_in, y - h, x_bp, y + h, v.f->c_light_grey, 1, v.f->c_weld);
    }
    Draw_Screen_Bolt_Side(x0 + d * Px(v, v.cleat->T_FO), y, x_bp, y, v.b.r, v.b.c, v.b.k, v.b.m, v.b.w2, v.b.w,
                          v.b.r_w, d > 0 ? 0 : 2, v.f->c_pale_green, 1, v.f->c_black);
}

// The bolts through the beam leg, from the leg's end towards the column; under the lower flange
// the head lies under the cleat (head and nut, and their washers, change places).
void Draw_Beam_Bolts(const Cleat_View& v, int y_a, int y_b, bool lower)
{
    const Joint_Side_Record& s = *v.side->s;
    const Screen_Bolt_Px& b = v.b;
    const int x0 = v.side->x0, d = v.d;
    for (int i = 0; i < std::clamp(s.cleat_rows, 0, JOINT_MAX_ROWS); ++i) {
        const int x = x0 + d * (Px(v, v.cleat->H) - Px(v, s.cleat_e) - i * Px(v, s.cleat_p));
        if (lower)
            Draw_Screen_Bolt_Side(x, y_a, x, y_b, b.r, b.c, b.m, b.k, b.w, b.w2, b.r_w, 1, v.f->c_pale_green, 1,
                                  v.f->c_black);
        else
            Draw_Screen_Bolt_Side(x, y_a, x, y_b, b.r, b.c, b.k, b.m, b.w2, b.w, b.r_w, 1, v.f->c_pale_green, 1,
                                  v.f->c_black);
    }
}

}  // namespace

void Draw_Screen_Flange_Cleats(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const Joint_Side_Record& s = *side->s;
    if (s.joint_type != JOINT_FLANGE_CLEATS || form != side->d) return;
    const Cleat_View v{f, side, &s.cleat_profile, Get_Screen_Bolt_Px(f, s.bolt), side->d};
    const Profile_Record& L = s.cleat_profile;
    const int x0 = side->x0, y0 = side->y0, y_l = y0 + Screen_Px(f, side->h_j);
    Draw_Cleat_Section(v, x0, y0, false);
    Draw_Column_Bolt(v, y0 - Px(v, L.B_FO) + Px(v, s.e_top));
    Draw_Beam_Bolts(v, y0 - Px(v, L.T_W), y0 + Px(v, side->t_jo), false);
    Draw_Cleat_Section(v, x0, y_l, true);
    Draw_Column_Bolt(v, y_l + Px(v, L.B_FO) - Px(v, s.e_top));
    Draw_Beam_Bolts(v, y_l - Px(v, side->t_ju), y_l + Px(v, L.T_W), true);
}
