// Screen elevation: the thermal separation layer between the end plates of a beam splice, and
// the bolt rows of an end plate, each bolt in side view through its plate package with the
// packing plate behind the column flange and the row's number.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "joint/joint_part_sizes.h"
#include "screen/screen_joint.h"
#include "screen/screen_stage_tools.h"
#include "sketch/screen_sketch.h"

namespace {

constexpr double PI = SCREEN_PI;
constexpr int LABELLED_ROWS = 9;   // row numbers have one digit; a tenth row is left unnumbered
constexpr int ROW_LABEL_GAP_PX = 10;   // a row number's centre beyond the bolt's end: half its
                                       // height and 4 px

int R(double px) { return Round_To_Int_Bias(px); }

struct Row_Set {
    const Screen_Frame* f;
    const Screen_Side* side;
    int form;
    double S;
    int n;
    double t_p, t_L, t_bp, l_bp;
    Screen_Bolt_Px b;
    const Joint_Side_Record* s() const { return side->s; }
};

// Writes "%d" of the row; returns false for a row that gets no number.
bool Format_Row(int row, char* text, size_t size)
{
    if (row > LABELLED_ROWS) return false;
    std::snprintf(text, size, "%d", row);
    return true;
}

void Draw_Layer(const Screen_Frame* f, const Screen_Side* side)
{
    const Joint_Side_Record* s = side->s;
    const double S = f->scale, t_L = side->plate_reach;
    const int half = R(0.5 * S * t_L);
    const int y = side->y0 - R(S * side->u_o) + R(S * s->thermal_layer_edge);
    Set_Screen_Corner(4, side->x0 - half, y);
    Set_Screen_Corner(5, side->x0 + half, y);
    Set_Screen_Corner(6, side->x0 + half, y + R(S * Get_Thermal_Layer_Length(s)));
    Set_Screen_Corner(7, side->x0 - half, Sketch_Point_Y[6]);
    Draw_Screen_Corner_Plate(f, 4, f->c_orange);
}

// Standing plate: horizontal bolts from the end plate's outer face through the column flange
// (or, in a splice, the other end plate) and the packing plate behind it.
void Draw_Standing_Rows(const Row_Set& r)
{
    const Screen_Frame* f = r.f;
    const Joint_Side_Record* s = r.s();
    const Profile_Record& col = f->g->column.profile;
    const double S = r.S, D = r.form;
    // The right side's bolts clamp both plates of a splice; the left side's only its own.
    const double t_fc = f->has_column ? (r.form > 0 ? col.T_FU : col.T_FO) : (r.form > 0 ? r.t_p : 0.0);
    const int x0 = r.side->x0;
    const int x_flange = x0 - r.form * (R(S * t_fc) + R(0.5 * S * r.t_L));
    const int xb = x_flange - r.form * R(S * r.t_bp);
    const int xa = x0 + r.form * (R(S * r.t_p) + R(0.5 * S * r.t_L));
    int Y = r.side->y0 - R(S * r.side->u_o) + R(S * s->e_top);
    char text[16];
    for (int i = 0; i < r.n; ++i) {
        if (i > 0) Y += R(S * s->row_pitch[i - 1]);
        const int half_l = R(0.5 * S * r.l_bp);
        if (r.t_bp > 0.1) Draw_Screen_Sketch_Rect(x_flange, Y - half_l, xb, Y + half_l, f->c_light_grey, 1, f->c_weld);
        if (r.form > 0)
            Draw_Screen_Bolt_Side(xa, Y, xb, Y, r.b.r, r.b.c, r.b.k, r.b.m, r.b.w2, r.b.w, r.b.r_w, 0, f->c_pale_green, 1,
                                  f->c_black);
        else
            Draw_Screen_Bolt_Side(xb, Y, xa, Y, r.b.r, r.b.c, r.b.k, r.b.m, r.b.w2, r.b.w, r.b.r_w, 2, f->c_pale_green, 1,
                                  f->c_black);
        if (Format_Row(i + 1, text, sizeof text)) {
            // Beyond the head or the nut with its shank end, whichever stands out further.
            const int x = xa + static_cast<int>(D) * 2 * std::max(r.b.k, r.b.m);
            Draw_Screen_Text(r.form > 0 ? x : x - Get_Screen_Label_Width(text), Y, text, 0, f->c_green, 0);
        }
    }
}

void Write_Row_Label(const Screen_Frame* f, int x, int y, const char* text, int code, bool box)
{
    const int keep = pxQFgc();
    pxFgc(f->c_green);
    const int len = static_cast<int>(std::strlen(text));
    if (box) pxBTxt(x, y, x, y, text, len, code);
    else pxRTxt(x, y, text, len, code);
    pxFgc(keep);
}

// The plate under the beam that runs onto the column: bolts perpendicular to it, heads below,
// through the plate, the beam's lower flange and the packing plate on its inner face.
void Draw_Lying_Rows(const Row_Set& r)
{
    const Screen_Frame* f = r.f;
    const Joint_Side_Record* s = r.s();
    const double S = r.S, al = r.side->alpha_b, cb = std::cos(al), sb = std::sin(al);
    const int D = r.form;
    const double u_b = r.side->u_u, h_p = r.side->l_e, t_fu = s->beam.T_FU;
    const double h_e = Get_Screen_Joint_Plane(r.side).h;
    int X = r.side->x0 + D * (R(S * u_b * cb) - R(S * h_p * cb)) + D * R(S * s->e_top * cb);
    int Y = r.side->y0 + R(S * h_e) + R(S * r.t_p / cb) - R(S * u_b * sb) + R(S * h_p * sb) - R(S * s->e_top * sb);
    const int clamp = R(S * r.t_p) + R(S * t_fu) + R(S * r.t_bp);
    char text[16];
    for (int i = 0; i < r.n; ++i) {
        if (i > 0) {
            X += D * R(S * cb * s->row_pitch[i - 1]);
            Y -= R(S * sb * s->row_pitch[i - 1]);
        }
        if (r.t_bp > 0.1) {
            const int xp = X - D * (R(S * r.t_p * sb) + R(S * t_fu * sb));
            const int yp = Y - (R(S * r.t_p * cb) + R(S * t_fu * cb));
            Draw_Screen_Rect_Rotated(xp - D * R(0.5 * S * r.t_bp * sb), yp - R(0.5 * S * r.t_bp * cb), R(S * r.l_bp),
                                     R(S * r.t_bp), al, f->c_light_grey, 1, f->c_weld);
        }
        Draw_Screen_Bolt_Rotated(X, Y, clamp, r.b.r, r.b.c, r.b.k, r.b.m, r.b.w2, r.b.w, r.b.r_w, D * al + 3 * PI / 2,
                                 f->c_pale_green, 1, f->c_black);
        if (!Format_Row(i + 1, text, sizeof text)) continue;
        // Centred on the bolt's axis above the nut's end, in the beam: below the head the
        // column's flanges run through the label.
        const int up = clamp + r.b.w + r.b.m + r.b.m / 2 + ROW_LABEL_GAP_PX;
        Write_Row_Label(f, X - D * R(up * sb), Y - R(up * cb), text, 0x12, true);
    }
}

// How far a row number of the diagonal frame corner stands down its plate from the row's axis, px.
constexpr double ROW_LABEL_DOWN_PX = 16;

// The plates of the diagonal frame corner: bolts perpendicular to the inclined face through
// both plates.
void Draw_Inclined_Rows(const Row_Set& r)
{
    const Screen_Frame* f = r.f;
    const Joint_Side_Record* s = r.s();
    const double S = r.S, phi = s->end_plate_angle * PI / 180.0, cp = std::cos(phi), sp = std::sin(phi);
    const int D = r.form;
    const double h_c = f->g->column.profile.H, u_1 = r.side->u_o;
    const double h_e = Get_Screen_Joint_Plane(r.side).h;
    const int xB = r.side->x0 - D * (R(S * h_c) + R(S * u_1 * cp) - R(S * r.t_p * sp));
    const int yB = r.side->y0 + R(S * h_e) - (R(S * h_c * std::tan(phi)) + R(S * u_1 * sp) + R(S * r.t_p * cp));
    int X = xB + D * R(S * s->e_top * cp), Y = yB + R(S * s->e_top * sp);
    const int clamp = 2 * R(S * r.t_p) + R(S * r.t_bp);
    const double angle = D > 0 ? PI / 2 - phi : PI / 2 + phi;
    const double t_w = s->bolt.T_P, k = s->bolt.T_K;
    char text[16];
    for (int i = 0; i < r.n; ++i) {
        if (i > 0) {
            X += D * R(S * cp * s->row_pitch[i - 1]);
            Y += R(S * sp * s->row_pitch[i - 1]);
        }
        Draw_Screen_Bolt_Rotated(X, Y, clamp, r.b.r, r.b.c, r.b.k, r.b.m, r.b.w2, r.b.w, r.b.r_w, angle, f->c_pale_green,
                                 1, f->c_black);
        if (!Format_Row(i + 1, text, sizeof text)) continue;
        // Beyond the head, and ROW_LABEL_DOWN_PX down the plate: the beam runs on up to the plate,
        // and there its flange would pass through the first row's number.
        Write_Row_Label(f, X + D * (R(S * t_w * sp) + R(S * k * sp) + 20 * R(S * sp) + R(ROW_LABEL_DOWN_PX * cp)),
                        Y - R(S * t_w * cp) + R(S * k * cp) - 20 * R(S * cp) + R(ROW_LABEL_DOWN_PX * sp), text, 18,
                        false);
    }
}

}  // namespace

void Draw_Screen_Bolt_Rows(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const Joint_Side_Record* s = side->s;
    const int type = side->type;
    const bool head_plate = type == JOINT_WELDED && f->corner_diagonal && Has_Screen_Open_Edge(f);
    if (type != JOINT_END_PLATE && !head_plate) return;
    if (side->plate_reach > 0.1) Draw_Layer(f, side);
    if (type < JOINT_END_PLATE) return;
    Row_Set r{f,
              side,
              form,
              f->scale,
              Bounded_Rows(s->rows),
              side->t_e,
              side->plate_reach,
              f->has_column ? Get_Packing_Plate_Thickness(s) : 0.0,
              s->packing_plate_rec.L,
              Get_Screen_Bolt_Px(side)};
    if (f->corner_horizontal || f->head_variant_2) Draw_Lying_Rows(r);
    else if (f->corner_diagonal) Draw_Inclined_Rows(r);
    else Draw_Standing_Rows(r);
}
