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

// The diagonal stiffener of the vertical frame corner across the panel between the column's
// top edge and the first stiffener, turned by pi/2 - beta.
void Draw_Diagonal_Stiffener(const Screen_Frame* f, const Screen_Side* x, const Screen_Column_Px& c)
{
    const Joint_Column_Record& col = f->g->column;
    if (!f->corner_vertical || !col.diagonal_stiffeners) return;
    const double beta = x->stiff_angle, clear = Clear_Web_Depth(col.profile);
    const double length = col.diagonal_plate.L >= 0.1 ? col.diagonal_plate.L
                          : std::sin(beta) > 0.001 ? clear / std::sin(beta) : clear;
    const int half_h = Round_To_Int_Bias(0.5 * f->h_c_px);
    const int x_c = c.x_near - c.d * half_h;
    const int y_level = x->y0 + Screen_Px(f, x->level_1) + Screen_Px(f, 0.5 * clear * x->tan_b);
    const int y_c = (Get_Screen_Column_Top_At(f, c, half_h) + y_level) / 2;
    const double turn = x->d * (PI / 2 - beta);
    Draw_Screen_Rect_Rotated(x_c, y_c, Screen_Px(f, length), Screen_Px(f, col.diagonal_plate.T), turn,
                             f->c_light_grey, 1, f->c_black);
    const double a_s = col.stiffener_weld_flange;
    if (a_s <= 0.1) return;
    // The two ends of the stiffener's axis: the upper one first.
    const double half_l = 0.5 * length * f->scale;
    const int dx = Round_To_Int_Bias(half_l * std::cos(PI / 2 - beta)) * x->d;
    const int dy = Round_To_Int_Bias(half_l * std::sin(PI / 2 - beta));
    const double b = beta, a_b = x->alpha_b;
    Draw_Diagonal_Weld(f, x, x_c + dx, y_c - dy, 3 * PI / 2, PI / 2 - b, a_s);
    Draw_Diagonal_Weld(f, x, x_c + dx, y_c - dy, -b, b + a_b, a_s);
    Draw_Diagonal_Weld(f, x, x_c - dx, y_c + dy, PI / 2, PI / 2 - b, a_s);
    Draw_Diagonal_Weld(f, x, x_c - dx, y_c + dy, PI, -b, a_s);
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
