// The column of a side in the screen elevation: body and flanges with the top edge each
// configuration gives it, the column web plate, the tension stiffener of an end-plate side, the
// head plate of frame corners and column heads, and the tension plate of a welded side.

#include <cmath>

#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "screen/screen_internal.h"
#include "screen/screen_stage_tools.h"
#include "sketch/screen_sketch.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double SQRT2 = 1.4142135623730951;

int Column_Top(const Screen_Frame* f, const Screen_Side* x)
{
    const Joint_Side_Record& s = *x->s;
    const int ep = x->type == JOINT_END_PLATE, cleat = x->type == JOINT_FLANGE_CLEATS;
    const int rise = ep ? Screen_Px(f, x->u_o) : cleat ? Screen_Px(f, s.cleat_profile.B_FO) : 0;
    if (f->corner_horizontal || f->head_variant_2) {
        int top = x->y0 + Screen_Px(f, x->h_j);
        if (ep) top += Screen_Px(f, x->t_e / x->cos_b);
        return top;
    }
    // The vertical frame corner and the column head with the tilted end: the column ends at the
    // upper edge of the side's connection (its plate or cleat above the beam).
    if (f->corner_vertical || f->head_inclined) {
        int top = x->y0;
        if (x->type != JOINT_WELDED && x->t_head > 0.1) top += Screen_Px(f, x->t_head / x->cos_b);
        return top - rise + Screen_Px(f, x->column_top_shift);
    }
    if (s.e1_column > 0.001) {
        int top = x->y0 - Screen_Px(f, s.e1_column);
        if (x->type != JOINT_WELDED) top += Screen_Px(f, s.e_top);
        return top - rise;
    }
    // No free end: the column is cut at the top of the drawing area.
    return x->y0 - Screen_Px(f, f->U[x->k]);
}

}  // namespace

Screen_Column_Px Get_Screen_Column_Px(const Screen_Frame* f, const Screen_Side* x)
{
    const Profile_Record& p = f->g->column.profile;
    Screen_Column_Px c;
    c.d = x->d;
    c.x_near = x->x0;
    c.x_far = x->x0 - x->d * f->h_c_px;
    c.t_near_mm = x->k == 0 ? p.T_FU : p.T_FO;
    c.t_far_mm = x->k == 0 ? p.T_FO : p.T_FU;
    c.t_near = Screen_Px(f, c.t_near_mm);
    c.t_far = Screen_Px(f, c.t_far_mm);
    if (f->corner_diagonal) {
        // The mitred corner: the column runs up to the face between the two plates.
        const Screen_Inclined_Face q = Get_Screen_Inclined_Face(f, x, x->d);
        auto on_face = [&](int px) { return Round_To_Int_Bias(q.y0 + (px - q.x0) * x->d * q.tg); };
        c.top = on_face(c.x_near);
        c.top_far = on_face(c.x_far);
    } else {
        c.top = Column_Top(f, x);
        c.top_far = c.top;
    }
    if (f->head_inclined || (f->corner_vertical && x->inclined)) c.top_far = c.top + Screen_Px(f, p.H * x->tan_c);
    if (x->packing && x->packing_angle > 0.001) {
        c.top += Screen_Px(f, x->t_e / std::cos(x->packing_angle));
        c.top_far = c.top - Screen_Px(f, p.H * std::tan(x->packing_angle));
    }
    c.bottom = f->column_bottom;
    return c;
}

int Get_Screen_Column_Top_At(const Screen_Frame* f, const Screen_Column_Px& c, int dx)
{
    if (f->h_c_px == 0) return c.top;
    return c.top + Round_To_Int_Bias(static_cast<double>(c.top_far - c.top) * dx / f->h_c_px);
}

namespace {

void Fill_Quad(int fill, int outline)
{
    Draw_Screen_Sketch_Polygon(4, Sketch_Point_X, Sketch_Point_Y, fill, outline >= 0 ? 1 : -1, outline);
}

void Set_Quad(int xa, int ya, int xb, int yb, int xc, int yc, int xd, int yd)
{
    Sketch_Point_X[0] = xa, Sketch_Point_Y[0] = ya;
    Sketch_Point_X[1] = xb, Sketch_Point_Y[1] = yb;
    Sketch_Point_X[2] = xc, Sketch_Point_Y[2] = yc;
    Sketch_Point_X[3] = xd, Sketch_Point_Y[3] = yd;
}

void Draw_Column_Body(const Screen_Frame* f, const Screen_Column_Px& c)
{
    Set_Quad(c.x_near, c.top, c.x_near, c.bottom, c.x_far, c.bottom, c.x_far, c.top_far);
    Fill_Quad(f->c_pale_blue, -1);
    const int d = c.d;
    if (c.top == c.top_far) {
        Fill_Screen_Rect(c.x_near, c.top, c.x_near - d * c.t_near, c.bottom, f->c_blue_grey);
        Fill_Screen_Rect(c.x_far, c.top, c.x_far + d * c.t_far, c.bottom, f->c_blue_grey);
        return;
    }
    const int inner_near = c.x_near - d * c.t_near, inner_far = c.x_far + d * c.t_far;
    Set_Quad(c.x_near, c.top, c.x_near, c.bottom, inner_near, c.bottom, inner_near, Get_Screen_Column_Top_At(f, c, c.t_near));
    Fill_Quad(f->c_blue_grey, -1);
    Set_Quad(inner_far, Get_Screen_Column_Top_At(f, c, f->h_c_px - c.t_far), inner_far, c.bottom, c.x_far, c.bottom, c.x_far,
             c.top_far);
    Fill_Quad(f->c_blue_grey, -1);
}

void Draw_Column_Outline(const Screen_Frame* f, const Screen_Side* x, const Screen_Column_Px& c)
{
    const int black = f->c_black;
    Draw_Screen_Line_Coloured(c.x_near, c.top, c.x_near, c.bottom, black, 1);
    Draw_Screen_Line_Coloured(c.x_far, c.top_far, c.x_far, c.bottom, black, 1);
    const bool top_line = f->corner_vertical || f->corner_horizontal || f->corner_diagonal || f->head_inclined ||
                          x->s->e1_column > 0.1;
    if (top_line) Draw_Screen_Line_Coloured(c.x_near, c.top, c.x_far, c.top_far, black, 1);
    const int inner_near = c.x_near - c.d * c.t_near, inner_far = c.x_far + c.d * c.t_far;
    Draw_Screen_Line_Coloured(inner_near, Get_Screen_Column_Top_At(f, c, c.t_near), inner_near, c.bottom, black, 1);
    Draw_Screen_Line_Coloured(inner_far, Get_Screen_Column_Top_At(f, c, f->h_c_px - c.t_far), inner_far, c.bottom, black, 1);
}

// The column web plate: b across the web, l along the column, centred midway between the two
// stiffener levels; its fillet weld a*sqrt(2) around it when the throat fits the plate.
void Draw_Column_Web_Plate(const Screen_Frame* f, const Screen_Side* x, const Screen_Column_Px& c)
{
    if (!x->web_plate_present || f->corner_horizontal || f->head_variant_2) return;
    const Plate_Record& p = x->web_plate;
    const double a = f->g->column.web_plate_weld;
    const double w = a >= 0.001 && a <= p.T - 0.001 ? a * SQRT2 : 0.0;
    const int x_c = c.x_near - c.d * Round_To_Int_Bias(0.5 * f->h_c_px);
    const int y_c = x->y0 + Screen_Px(f, 0.5 * (x->level_1 + x->level_2));
    const int xa = x_c - Screen_Px(f, 0.5 * p.B), xb = x_c + Screen_Px(f, 0.5 * p.B);
    const int ya = y_c - Screen_Px(f, 0.5 * p.L), yb = y_c + Screen_Px(f, 0.5 * p.L);
    const int w_px = w > 0.1 ? Screen_Px(f, w) : 0;
    const bool slanted = f->corner_vertical || f->head_inclined;
    // Following the connection angle: a corner dx px from the near face lies dx tan lower.
    auto shift = [&](int px) { return slanted ? Round_To_Int_Bias(std::abs(px - c.x_near) * x->tan_c) : 0; };
    auto quad = [&](int grow, int fill) {
        const int x_lo = xa - grow, x_hi = xb + grow;
        Set_Quad(x_lo, ya - grow + shift(x_lo), x_hi, ya - grow + shift(x_hi), x_hi, yb + grow + shift(x_hi), x_lo,
                 yb + grow + shift(x_lo));
        Fill_Quad(fill, f->c_black);
    };
    if (w > 0.1) quad(w_px, f->c_weld);
    quad(0, f->c_grey_violet);
}

// A fillet weld in the corner of a plate welded square to a face, given in the right-side form
// (start direction and opening, radians) and mirrored for the left side.
void Draw_Face_Weld(const Screen_Frame* f, int x, int y, int leg, double start, double opening, int d)
{
    if (d < 0) {
        start = PI - start;
        opening = -opening;
    }
    Draw_Screen_Weld_Triangle_At(x, y, leg, start, opening, f->c_weld, 1, f->c_black);
}

// Welds of a plate lying square across the web between the two flange faces, at corner i of the
// corner buffer (0 near upper, 1 far upper, 2 far lower, 3 near lower); c is the angle by which
// the plate follows the connection. Each weld lies between the plate face and the flange face.
void Draw_Web_Plate_Weld(const Screen_Frame* f, int corner, int leg, double c, int d)
{
    const double start[4] = {PI / 2, c, -PI / 2, PI + c};
    const double open[4] = {PI / 2 + c, PI / 2 - c, PI / 2 + c, PI / 2 - c};
    Draw_Face_Weld(f, Sketch_Point_X[corner], Sketch_Point_Y[corner], leg, start[corner], open[corner], d);
}

// Fillet welds of throat a (px) at the four corners of the quadrilateral in the corner buffer,
// each in the corner's outer sector with legs a / cos(phi / 2).
void Draw_Quad_Corner_Welds(const Screen_Frame* f, double a_px)
{
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4, h = (i + 3) % 4;
        // Direction theta of a screen vector (dx, dy) runs to (cos theta, -sin theta).
        const double t1 = std::atan2(Sketch_Point_Y[j] - Sketch_Point_Y[i], -(Sketch_Point_X[j] - Sketch_Point_X[i]));
        const double t2 = std::atan2(Sketch_Point_Y[h] - Sketch_Point_Y[i], -(Sketch_Point_X[h] - Sketch_Point_X[i]));
        const double phi = std::remainder(t2 - t1, 2 * PI);
        const int leg = Round_To_Int_Bias(a_px / std::cos(std::fabs(phi) / 2));
        Draw_Screen_Weld_Triangle_At(Sketch_Point_X[i], Sketch_Point_Y[i], leg, t1, phi, f->c_weld, 1, f->c_black);
    }
}

// The tension stiffener of an end-plate side: across the clear web with its upper face at the
// beam's top edge, following the connection angle; welds at its upper corners, or for the
// vertical frame corner with a large overhang the compression-stiffener welds at all four.
void Draw_Tension_Stiffener(const Screen_Frame* f, const Screen_Side* x, const Screen_Column_Px& c)
{
    if (x->type != JOINT_END_PLATE || x->t_tension <= 0.1) return;
    const double h_c = f->g->column.profile.H;
    const int d = c.d;
    const int y_ref = f->corner_vertical ? c.top + Screen_Px(f, x->u_o) : x->y0;
    const int xa = c.x_near - d * c.t_near, xb = c.x_far + d * c.t_far;
    const int ya = y_ref + Screen_Px(f, c.t_near_mm * x->tan_c);
    const int yb = y_ref + Screen_Px(f, (h_c - c.t_far_mm) * x->tan_c);
    const int depth = Screen_Px(f, x->t_tension / x->cos_c);
    Set_Quad(xa, ya, xb, yb, xb, yb + depth, xa, ya + depth);
    Fill_Quad(f->c_light_grey, f->c_black);
    const double a_c = x->compression_weld, u_o = x->u_o;
    const bool four = f->corner_vertical &&
                      (u_o - x->level_1 > 0.001 || (a_c > 0.1 && u_o > 2 * a_c + 0.001));
    if (four) {
        for (int i = 0; i < 4; ++i) {
            const double phi = PI / 2 + ((i == 0 || i == 2) ? x->conn_angle : -x->conn_angle);
            Draw_Web_Plate_Weld(f, i, Screen_Px(f, a_c / std::cos(phi / 2)), x->conn_angle, d);
        }
        return;
    }
    const int leg = Screen_Px(f, x->t_tension / x->cos_c);
    Draw_Web_Plate_Weld(f, 0, leg, x->conn_angle, d);
    Draw_Web_Plate_Weld(f, 1, leg, x->conn_angle, d);
}

// The head plate of a frame corner or column head on the column's top, from half the near
// flange to the far face, following the connection angle.
void Draw_Head_Plate(const Screen_Frame* f, const Screen_Side* x, const Screen_Column_Px& c)
{
    if (x->t_head <= 0.1) return;
    const int d = c.d;
    const int half = Screen_Px(f, 0.5 * c.t_near_mm);
    const int xa = c.x_near - d * half, xb = c.x_far;
    const int ya = Get_Screen_Column_Top_At(f, c, half), yb = c.top_far;
    const int t = Screen_Px(f, x->t_head / x->cos_c);
    Set_Quad(xa, ya - t, xb, yb - t, xb, yb, xa, ya);
    Fill_Quad(f->c_blue_grey, f->c_black);
    if (x->tension_weld > 0.1) Draw_Quad_Corner_Welds(f, x->tension_weld * f->scale);
}

// The welded vertical frame corner lowers the column's top under its tension plate (the beam's
// flange running on to the far flange), but the far flange the plate ends at rises beside it
// up to the plate's upper face; drawn over the column's top line there.
void Draw_Far_Flange_Beside_The_Plate(const Screen_Frame* f, const Screen_Side* x, const Screen_Column_Px& c)
{
    const double h_c = f->g->column.profile.H;
    const int inner = c.x_far + c.d * c.t_far;
    const int y_inner = x->y0 + Screen_Px(f, (h_c - c.t_far_mm) * x->tan_b), y_outer = x->y0 + Screen_Px(f, h_c * x->tan_b);
    const int low_inner = Get_Screen_Column_Top_At(f, c, f->h_c_px - c.t_far);
    Set_Quad(inner, y_inner, c.x_far, y_outer, c.x_far, c.top_far + 1, inner, low_inner + 1);
    Fill_Quad(f->c_blue_grey, -1);
    Draw_Screen_Line_Coloured(inner, y_inner, c.x_far, y_outer, f->c_black, 1);
    Draw_Screen_Line_Coloured(c.x_far, y_outer, c.x_far, c.top_far + 1, f->c_black, 1);
}

// The tension plate of a welded side through the column just below the beam's top edge, from
// the face on the beam side to the far flange's inner face. A continuous column has no such
// plate: its stiffeners, the tension one among them, stand at their own levels (the stiffener
// stage), and a band at the top flange would show a plate the joint does not have.
void Draw_Tension_Plate(const Screen_Frame* f, const Screen_Side* x, const Screen_Column_Px& c)
{
    if (x->type != JOINT_WELDED || x->t_tension <= 0.1 || f->g->config == JOINT_BEAM_TO_COLUMN) return;
    const double h_c = f->g->column.profile.H, t_t = x->t_tension;
    const int d = c.d;
    if (f->head_inclined) {
        const int xa = c.x_near - d * c.t_near, xb = c.x_far + d * c.t_far;
        const int ya = x->y0 + Screen_Px(f, c.t_near_mm * x->tan_c);
        const int yb = x->y0 + Screen_Px(f, (h_c - c.t_far_mm) * x->tan_c);
        const int depth = Screen_Px(f, t_t / x->cos_c);
        Set_Quad(xa, ya, xb, yb, xb, yb + depth, xa, ya + depth);
        Fill_Quad(f->c_light_grey, f->c_black);
    } else {
        const double reach = h_c - c.t_far_mm;
        const int y_low = x->y0 + Screen_Px(f, t_t / x->cos_b);
        const int x_far = c.x_near - d * Screen_Px(f, reach);
        const int y_far = y_low + Screen_Px(f, reach * x->tan_b);
        // Corner order as the stiffener's: near upper, far upper, far lower, near lower.
        Set_Quad(c.x_near, x->y0, x_far - d * Screen_Px(f, t_t * x->sin_b), y_far - Screen_Px(f, t_t * x->cos_b), x_far,
                 y_far, c.x_near, y_low);
        Fill_Quad(f->c_blue_grey, f->c_black);
        if (x->column_top_shift > 0) Draw_Far_Flange_Beside_The_Plate(f, x, c);
    }
    if (x->tension_weld > 0.1) {
        const int leg = Screen_Px(f, x->tension_weld * SQRT2);
        Draw_Web_Plate_Weld(f, 1, leg, x->alpha_b, d);
        Draw_Web_Plate_Weld(f, 2, leg, x->alpha_b, d);
    }
}

}  // namespace

void Draw_Screen_Column_Body(const Screen_Frame* f, const Screen_Side* x)
{
    if (!f->has_column) return;
    const Screen_Column_Px c = Get_Screen_Column_Px(f, x);
    Draw_Column_Body(f, c);
    Draw_Column_Outline(f, x, c);
}

void Draw_Screen_Column(const Screen_Frame* f, const Screen_Side* x, int)
{
    if (!f->has_column) return;
    const Screen_Column_Px c = Get_Screen_Column_Px(f, x);
    Draw_Column_Web_Plate(f, x, c);
    Draw_Tension_Stiffener(f, x, c);
    Draw_Head_Plate(f, x, c);
    Draw_Tension_Plate(f, x, c);
}
