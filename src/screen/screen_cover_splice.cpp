// The cover plates of a cover-plate splice in the elevation of the screen joint drawing, centred
// on the splice line: the web cover plate face-on with its two bolt fields seen along the bolt
// axes, the flange cover plates, the contact fillers in the gap and the flange bolts in side
// view. Every level comes from the splice geometry the printed drawing uses, measured from the
// top of the plate stack (the side's y0) and rounded once.

#include <algorithm>

#include "graphics/screen_draw.h"
#include "joint/cover_splice_geometry.h"
#include "screen/screen_chain.h"
#include "screen/screen_internal.h"
#include "sketch/screen_sketch.h"

namespace {

struct Splice_View {
    const Screen_Frame* f;
    const Joint_Geometry_Record* g;
    int x0, y0;
};

int Px(const Splice_View& v, double mm) { return Screen_Px(v.f, mm); }
int Level(const Splice_View& v, double mm) { return v.y0 + Px(v, mm); }

void Draw_Plate(const Splice_View& v, int x1, int y1, int x2, int y2)
{
    Draw_Screen_Sketch_Rect(x1, y1, x2, y2, v.f->c_grey_violet, 1, v.f->c_black);
}

// A bolt field of the web plate from the plate end x_end inwards (dir -1 from the right end):
// one column along the beam after the other, each down from the plate's upper edge.
void Draw_Web_Bolt_Field(const Splice_View& v, const Splice_Bolt_Layout_Record& lay, int x_end, int dir, int y_edge)
{
    const Screen_Bolt_Px b = Get_Screen_Bolt_Px(v.f, lay.bolt);
    int x = x_end + dir * Px(v, lay.e1);
    for (int j = 0; j < std::clamp(lay.rows, 0, JOINT_MAX_ROWS); ++j) {
        int y = y_edge + Px(v, lay.e2);
        for (int i = 0; i < std::clamp(lay.columns, 0, JOINT_MAX_ROWS); ++i) {
            Draw_Screen_Bolt_Plan(x, y, b.r, b.c, b.r_w, v.f->c_pale_green, v.f->c_black);
            y += Px(v, lay.p2);
        }
        x += dir * Px(v, lay.p1);
    }
}

void Draw_Web_Plate(const Splice_View& v)
{
    const Cover_Plate_Values W = Get_Cover_Plate_Values(v.g->splice_web);
    if (W.t_o <= 0.001) return;
    const int y_c = Level(v, Calc_Cover_Web_Plate_Centre(v.g, 0.0));
    const int half_l = Px(v, W.l_o / 2), half_b = Px(v, W.b_o / 2);
    Draw_Plate(v, v.x0 - half_l, y_c - half_b, v.x0 + half_l, y_c + half_b);
    Draw_Web_Bolt_Field(v, v.g->splice_web.layout_right, v.x0 + half_l, -1, y_c - half_b);
    Draw_Web_Bolt_Field(v, v.g->splice_web.layout_left, v.x0 - half_l, 1, y_c - half_b);
}

void Draw_Flange_Plates(const Splice_View& v)
{
    const Cover_Plate_Values F1 = Get_Cover_Plate_Values(v.g->splice_top);
    const Cover_Plate_Values F2 = Get_Cover_Plate_Values(v.g->splice_bottom);
    double y_i1, y_o2, y_i2;
    Calc_Cover_Plate_Levels(v.g, 0.0, &y_i1, &y_o2, &y_i2);
    if (F1.t_o > 0.001) {
        const int h = Px(v, F1.l_o / 2);
        Draw_Plate(v, v.x0 - h, v.y0, v.x0 + h, Level(v, F1.t_o));
        if (F1.t_i > 0.001) Draw_Plate(v, v.x0 - h, Level(v, y_i1), v.x0 + h, Level(v, y_i1 + F1.t_i));
    }
    // Compression passes the gap by contact where a flange has no cover plate.
    const double gap = v.g->splice_gap;
    if (v.g->splice_contact && gap > 0.1) {
        const int h = Px(v, 0.5 * gap);
        for (int flange : {0, 2}) {
            double y1, y2;
            if (Calc_Cover_Gap_Filler(v.g, 0.0, flange, &y1, &y2))
                Draw_Plate(v, v.x0 - h, Level(v, y1), v.x0 + h, Level(v, y2));
        }
    }
    if (F2.t_o > 0.001) {
        const int h = Px(v, F2.l_o / 2);
        Draw_Plate(v, v.x0 - h, Level(v, y_o2), v.x0 + h, Level(v, y_o2 + F2.t_o));
        if (F2.t_i > 0.001) Draw_Plate(v, v.x0 - h, Level(v, y_i2), v.x0 + h, Level(v, y_i2 - F2.t_i));
    }
}

// The flange bolts of one set of plates, one per bolt column along the beam: side 1's beam from
// the plate's right end, side 0's from its left end, each through its own beam's package.
void Draw_Flange_Bolts(const Splice_View& v, int flange)
{
    const Splice_Plates_Record& r = flange == 0 ? v.g->splice_top : v.g->splice_bottom;
    const Cover_Plate_Values F = Get_Cover_Plate_Values(r);
    if (F.t_o <= 0.001) return;
    const Splice_Bolt_Layout_Record* lays[2] = {&r.layout_left, &r.layout_right};
    for (int beam = 1; beam >= 0; --beam) {
        const Splice_Bolt_Layout_Record& lay = *lays[beam];
        const Screen_Bolt_Px b = Get_Screen_Bolt_Px(v.f, lay.bolt);
        double y1, y2;
        Calc_Cover_Flange_Bolt_Ends(v.g, 0.0, flange, beam, &y1, &y2);
        const int dir = beam == 1 ? -1 : 1;
        int x = v.x0 - dir * Px(v, F.l_o / 2) + dir * Px(v, lay.e1);
        for (int j = 0; j < std::clamp(lay.rows, 0, JOINT_MAX_ROWS); ++j) {
            Draw_Screen_Bolt_Side(x, Level(v, y1), x, Level(v, y2), b.r, b.c, b.k, b.m, b.w2, b.w, b.r_w, 1,
                                  v.f->c_pale_green, 1, v.f->c_black);
            x += dir * Px(v, lay.p1);
        }
    }
}

}  // namespace

void Draw_Screen_Cover_Splice(const Screen_Frame* f, const Screen_Side* side, int form)
{
    // Centred on the splice line: drawn once, from the side's own form.
    if (!f->cover_splice || side->s->joint_type != JOINT_COVER_PLATES || form != side->d) return;
    const Splice_View v{f, f->g, side->x0, side->y0};
    Draw_Web_Plate(v);
    Draw_Flange_Plates(v);
    Draw_Flange_Bolts(v, 0);
    Draw_Flange_Bolts(v, 2);
}
