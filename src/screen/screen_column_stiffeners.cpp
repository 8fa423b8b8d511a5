// The column's transverse web stiffeners of a side in the screen elevation, seen edge-on, with
// their fillet welds at the flanges, and the diagonal stiffener of the vertical frame corner.

#include <cmath>
#include <initializer_list>

#include "graphics/plot_palette.h"
#include "screen/screen_internal.h"
#include "sketch/screen_sketch.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double SQRT2 = 1.4142135623730951;
constexpr double DEG = PI / 180;

// Quadrants of the welds (start q * pi/2, sweep pi/2), right side and left side: near flange
// lower and upper face, far flange lower and upper face.
constexpr int WELD_QUADRANT[2][4] = {{2, 1, 3, 0}, {3, 0, 2, 1}};

struct Stiffener_Px {
    int x_near, x_end, x_far_face;   // inner face of the near flange, end of the stiffener, far flange's inner face
    int leg, leg_upper;              // weld legs; the upper faces may take the throat instead
    int both_flanges;
};

double Clear_Web_Depth(const Profile_Record& p) { return p.H - p.T_FO - p.T_FU; }

Stiffener_Px Get_Stiffener_Px(const Screen_Frame* f, const Screen_Side* x, const Screen_Column_Px& c)
{
    const Joint_Column_Record& col = f->g->column;
    const double L = col.stiffener_plate.L >= 0.1 ? col.stiffener_plate.L : Clear_Web_Depth(col.profile);
    const double a_s = col.stiffener_weld_flange, w = a_s * SQRT2;
    Stiffener_Px p;
    p.x_near = c.x_near - c.d * c.t_near;
    p.x_end = p.x_near - c.d * Screen_Px(f, L);
    p.x_far_face = c.x_far + c.d * c.t_far;
    p.leg = w > 0.1 ? Screen_Px(f, w) : 0;
    // Where the leg would reach past a short free column end or past the end plate's overhang,
    // the upper welds take the throat.
    const double e = x->s->e1_column;
    const bool short_end = (x->type == JOINT_WELDED && e > 0.1 && w > e + 0.001) ||
                           (x->type == JOINT_END_PLATE && w - x->u_o > 0.001);
    p.leg_upper = short_end ? Screen_Px(f, a_s) : p.leg;
    p.both_flanges = col.stiffener_full_height;
    return p;
}

// One stiffener at the level (mm below the beam's top edge) of thickness t; all_welds draws the
// far welds whatever the two-flange flag says.
void Draw_Stiffener(const Screen_Frame* f, const Screen_Side* x, const Stiffener_Px& p, double level, double t,
                    int all_welds)
{
    const int y = x->y0 + Screen_Px(f, level);
    const int half = Screen_Px(f, 0.5 * t);
    Draw_Screen_Sketch_Rect(p.x_near, y - half, p.x_end, y + half, f->c_light_grey, 1, f->c_black);
    if (p.leg <= 0) return;
    const int* q = WELD_QUADRANT[x->k];
    Draw_Screen_Weld_Triangle(p.x_near, y + half, p.leg, q[0], f->c_weld, 1, f->c_black);
    Draw_Screen_Weld_Triangle(p.x_near, y - half, all_welds ? p.leg : p.leg_upper, q[1], f->c_weld, 1, f->c_black);
    if (!p.both_flanges && !all_welds) return;
    Draw_Screen_Weld_Triangle(p.x_far_face, y + half, p.leg, q[2], f->c_weld, 1, f->c_black);
    Draw_Screen_Weld_Triangle(p.x_far_face, y - half, all_welds ? p.leg : p.leg_upper, q[3], f->c_weld, 1, f->c_black);
}

// Below the first stiffener: the side's intermediate stiffeners at their pitch (with their own
// thickness when given), then the stiffener at the second level. With both sides detailed the
// left side leaves them to the right one, except its own first intermediate stiffener.
void Draw_Lower_Stiffeners(const Screen_Frame* f, const Screen_Side* x, const Stiffener_Px& p)
{
    const Joint_Column_Record& col = f->g->column;
    const Joint_Side_Record& s = *x->s;
    if (Screen_Px(f, col.stiffener_spacing) < 1) return;
    const double t_s = col.stiffener_plate.T;
    const bool shared = x->k == 1 && Sketch_Side_Selection == 2;
    if (s.intermediate_stiffener_count >= 1 && s.intermediate_stiffener_position > 0.1) {
        const double pitch = s.intermediate_stiffener_position;
        const double t = s.intermediate_stiffener_thickness > 0.1 ? s.intermediate_stiffener_thickness : t_s;
        for (int i = 1; i <= s.intermediate_stiffener_count; ++i) {
            const double level = x->level_1 + i * pitch;
            if (level >= x->level_2 - 0.5 * t || (shared && i > 1)) break;
            Draw_Stiffener(f, x, p, level, t, 0);
        }
    }
    if (!shared) Draw_Stiffener(f, x, p, x->level_2, t_s, 0);
}

// The stiffeners at the column's second and third offsets below the first level.
void Draw_Offset_Stiffeners(const Screen_Frame* f, const Screen_Side* x, const Stiffener_Px& p)
{
    const Joint_Column_Record& col = f->g->column;
    if (x->k == 1 && Sketch_Side_Selection == 2) return;
    for (double offset : {col.inner_stiffener_top, col.inner_stiffener_bottom})
        if (Screen_Px(f, offset) >= 1) Draw_Stiffener(f, x, p, x->level_1 + offset, col.stiffener_plate.T, 1);
}

// A weld of the diagonal stiffener in the right-side form, mirrored for the left side.
void Draw_Diagonal_Weld(const Screen_Frame* f, const Screen_Side* x, int px, int py, double start, double sweep,
                        double a_s)
{
    const int leg = Round_To_Int_Bias(a_s * f->scale / std::cos(sweep / 2));
    if (x->d < 0) {
        start = PI - start;
        sweep = -sweep;
    }
    Draw_Screen_Weld_Triangle_At(px, py, leg, start, sweep, f->c_weld, 1, f->c_black);
}

// The diagonal stiffener of the vertical frame corner in the panel between the two stiffener
// levels, from the far flange at the upper level to the near flange at the lower one (the
// corner's outer edge to its inner one), centred in the panel. beta is its angle against the
// horizontal: the column's (the data check's, from the panel) or that of the panel's diagonal.
// Its length is its own, or the one whose corners just touch both flanges, as the data check
// cuts it: clear / cos(beta) - t tan(beta).
void Draw_Diagonal_Stiffener(const Screen_Frame* f, const Screen_Side* x, const Screen_Column_Px& c)
{
    const Joint_Column_Record& col = f->g->column;
    if (!f->corner_vertical || !col.diagonal_stiffeners) return;
    const double clear = Clear_Web_Depth(col.profile), dy = x->level_2 - x->level_1, t = col.diagonal_plate.T;
    if (clear <= 0.1 || dy <= 0.1 || t <= 0.1) return;
    const double beta = col.diagonal_angle > 0.001 ? col.diagonal_angle * DEG : std::atan2(dy, clear);
    if (std::cos(beta) < 0.001) return;
    const double length = col.diagonal_plate.L >= 0.1 ? col.diagonal_plate.L : clear / std::cos(beta) - t * std::tan(beta);
    const int x_far_face = c.x_far + c.d * c.t_far;
    const int x_c = x_far_face + c.d * Screen_Px(f, 0.5 * clear);
    const int y_c = x->y0 + Screen_Px(f, 0.5 * (x->level_1 + x->level_2)) + Screen_Px(f, 0.5 * clear * x->tan_b);
    // Thickness across, length along: the long axis, upright before the turn, ends turned by
    // pi/2 - beta towards the far flange at the top.
    const int w = Screen_Px(f, t), h = Screen_Px(f, length);
    const double turn = x->d * (PI / 2 - beta);
    Draw_Screen_Rect_Rotated(x_c, y_c, w, h, turn, f->c_light_grey, 1, f->c_black);
    const double a_s = col.stiffener_weld_flange;
    if (a_s <= 0.1) return;
    // The plate's corners as the turned rectangle has them: 0 and 3 at the lower end, 1 and 2
    // at the upper one; 1 and 0 on the right of the axis before the turn.
    int xs[4] = {x_c + w / 2, x_c + w / 2, x_c - w / 2, x_c - w / 2};
    int ys[4] = {y_c + h / 2, y_c - h / 2, y_c - h / 2, y_c + h / 2};
    Rotate_Screen_Points_4(x_c, y_c, xs, ys, turn);
    // Right side: the upper end's corner on the far flange is 2, its other corner 1; the lower
    // end's corner on the near flange 0, its other corner 3. The turn mirrors them for the left.
    const bool right = x->d > 0;
    const int far_upper = right ? 2 : 1, upper = right ? 1 : 2, near_lower = right ? 0 : 3, lower = right ? 3 : 0;
    const double b = beta, a_b = x->alpha_b;
    // Between the far flange and the plate's lower face; the upper face and the level.
    Draw_Diagonal_Weld(f, x, xs[far_upper], ys[far_upper], 3 * PI / 2, PI / 2 - b, a_s);
    Draw_Diagonal_Weld(f, x, xs[upper], ys[upper], -b, b + a_b, a_s);
    // Between the near flange and the plate's upper face; the lower face and the level.
    Draw_Diagonal_Weld(f, x, xs[near_lower], ys[near_lower], PI / 2, PI / 2 - b, a_s);
    Draw_Diagonal_Weld(f, x, xs[lower], ys[lower], PI, -b, a_s);
}

}  // namespace

void Draw_Screen_Column_Stiffeners(const Screen_Frame* f, const Screen_Side* x, int)
{
    const Joint_Column_Record& col = f->g->column;
    if (!f->has_column || col.stiffeners == 0) return;
    if (f->corner_horizontal || f->corner_diagonal || f->head_variant_2) return;
    const Screen_Column_Px c = Get_Screen_Column_Px(f, x);
    const Stiffener_Px p = Get_Stiffener_Px(f, x, c);
    const bool first = !f->corner_vertical && !f->head_inclined && !(x->k == 1 && Sketch_Side_Selection == 2);
    if (first) Draw_Stiffener(f, x, p, x->level_1, col.stiffener_plate.T, 0);
    Draw_Lower_Stiffeners(f, x, p);
    Draw_Offset_Stiffeners(f, x, p);
    Draw_Diagonal_Stiffener(f, x, c);
}
