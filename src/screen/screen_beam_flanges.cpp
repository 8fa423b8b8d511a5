// Screen elevation: the flanges of a beam side as bands along the web's top and bottom, the
// haunch flange along the haunch's sloping edge, the haunch webs of the beam over a column head
// and the beam's outline. Corners 0..3 of the shared buffer hold the web the beam stage left
// (P0 top and P1 bottom at the connection face, P2 bottom and P3 top at the far end).

#include <cmath>

#include "drawing/drawing_extents.h"
#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "joint/joint_geometry.h"
#include "screen/screen_beam_parts.h"
#include "screen/screen_joint.h"
#include "screen/screen_stage_tools.h"

namespace {

constexpr double PI = SCREEN_PI;
constexpr double DEG = PI / 180.0;

int R(double px) { return Round_To_Int_Bias(px); }

int X(int i) { return Sketch_Point_X[i]; }
int Y(int i) { return Sketch_Point_Y[i]; }

void Line(int colour, int x1, int y1, int x2, int y2)
{
    pxFgc(colour);
    pxTkLn(x1, y1, x2, y2, 1);
}

void Fill_Triangle(int colour, int x1, int y1, int x2, int y2, int x3, int y3)
{
    const int xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    pxFgc(colour);
    pxFill(3, xs, ys);
}

bool Has_Plate_Pair(const Screen_Side* side) { return side->s->beam_endplate_splice != 0; }

// The haunch end on the beam's lower edge, L_v along the beam from P1.
void Get_Haunch_End(const Screen_Frame* f, const Screen_Side* side, int form, int* x, int* y)
{
    const double L_v = side->s->haunch_length, s = f->scale;
    *x = X(1) + form * R(L_v * s);
    *y = Y(1) - R(L_v * s * side->tan_b);
}

// The haunch webs under the beam that runs over the column head with their flanges: at the
// column's near face, and the second haunch mirrored at its far face.
void Draw_Column_Head_Haunches(const Screen_Frame* f, const Screen_Side* side)
{
    const Joint_Side_Record* s = side->s;
    const double alpha_v = Get_Screen_Raw_Haunch_Angle(side);
    if (alpha_v == 0.0) return;
    const double sc = f->scale, L_v = s->haunch_length, t_v = s->haunch_flange_thickness;
    const double h_i = Calc_Member_Height_Inclined(s);
    const double h_v = Calc_Haunch_Height(L_v, side->alpha_b / DEG, alpha_v / DEG, nullptr, 0);
    const bool end_plate = s->joint_type == JOINT_END_PLATE;
    const int faces = Has_Far_Face_Haunch(f->g, side->k) ? 2 : 1;
    for (int face = 0; face < faces; ++face) {
        // face 0 at the near column face (haunch towards +x), face 1 at the far one (towards -x).
        const int dir = face == 0 ? 1 : -1;
        const double u = face == 0 ? side->u_u : side->u_o;
        const int x1 = face == 0 ? side->x0 : side->x0 - R(f->g->column.profile.H * sc);
        int y1 = side->y0 + R(h_i * sc);
        if (end_plate && u > 0.1) y1 += R(side->t_e * sc);
        const int x2 = x1, y2 = y1 + R(h_v * sc);
        const int x3 = x1 + dir * R(L_v * sc), y3 = y1;
        Fill_Triangle(f->c_pale_blue, x1, y1, x2, y2, x3, y3);
        if (t_v > 0.001) {
            Set_Screen_Corner(4, x3 - dir * R(t_v * sc / std::sin(alpha_v)), y3);
            Set_Screen_Corner(5, x2, y2 - R(t_v * sc / std::cos(alpha_v)));
            Set_Screen_Corner(6, x2, y2);
            Set_Screen_Corner(7, x3, y3);
            Fill_Screen_Corners(4, f->c_blue_grey);
            Line(f->c_black, X(4), Y(4), X(5), Y(5));
        }
        Line(f->c_black, x2, y2, x3, y3);
        Line(f->c_black, x1, y1, x2, y2);
    }
}

// The flange's inner edge where the column face is inclined (the diagonal frame corner): w
// along the beam for a flange of thickness t.
double Calc_Inclined_Face_Run(const Screen_Side* side, double t_px)
{
    const double gamma = side->s->end_plate_angle * DEG, d = std::sin(gamma + side->alpha_b);
    return std::fabs(d) < 1e-9 ? 0.0 : t_px * std::cos(gamma) / d;
}

void Draw_Upper_Flange(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const Joint_Side_Record* s = side->s;
    const double sc = f->scale, t_fo = s->beam.T_FO, c = side->cos_b, n = side->sin_b, tau = side->tan_b;
    if (t_fo <= 0.001) return;
    const Screen_Joint_Plane jp = Get_Screen_Joint_Plane(side);
    const int x4 = X(0), y4 = Y(0);
    int x5, y5;
    if (f->corner_horizontal && !(s->joint_type == JOINT_WELDED && side->t_tension > 0.1)) {
        x5 = x4 + form * R(t_fo * sc * n);
        y5 = y4 + R(t_fo * sc * c);
    } else if (f->corner_diagonal) {
        const double w = Calc_Inclined_Face_Run(side, t_fo * sc);
        x5 = x4 + form * R(w);
        y5 = y4 + R(t_fo * sc) - R(w * tau);
    } else {
        x5 = x4;
        y5 = y4 + R(t_fo * sc / c);
    }
    int x6 = X(3), y6 = Y(3);
    if (side->haunched || Has_Plate_Pair(side)) {
        x6 += form * R(t_fo * sc * n);
        y6 += R(t_fo * sc * c);
    } else {
        y6 += R(jp.t_fo * sc);
    }
    Set_Screen_Corner(4, x4, y4);
    Set_Screen_Corner(5, x5, y5);
    Set_Screen_Corner(6, x6, y6);
    Set_Screen_Corner(7, X(3), Y(3));
    Fill_Screen_Corners(4, f->c_blue_grey);
    Line(f->c_black, x5, y5, x6, y6);
    if (!f->head_variant_2) Line(f->c_black, x4, y4, x5, y5);
}

// Returns false when the outline is to be left to the beam's top and end lines only (the
// plain lower flange of the beam over a column head).
bool Draw_Lower_Flange(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const Joint_Side_Record* s = side->s;
    const double sc = f->scale, t_fu = s->beam.T_FU, c = side->cos_b, n = side->sin_b, tau = side->tan_b;
    if (t_fu <= 0.001) return true;
    const Screen_Joint_Plane jp = Get_Screen_Joint_Plane(side);
    const bool turned = side->haunched || Has_Plate_Pair(side);
    int x4 = X(1), y4 = Y(1), x7, y7;
    const int x5 = X(2), y5 = Y(2);
    int x6, y6;
    if (turned) {
        if (side->haunched && !f->corner_horizontal && !s->beam.Rolled) Get_Haunch_End(f, side, form, &x4, &y4);
        x6 = x5 - form * R(t_fu * sc * n);
        y6 = y5 - R(t_fu * sc * c);
        if (f->corner_horizontal && side->haunched) {
            x7 = x4 - form * R(t_fu * sc * n);
            y7 = y4 - R(t_fu * sc * c);
        } else {
            x7 = x4;
            y7 = y4 - R(t_fu * sc / c);
        }
    } else {
        x6 = x5;
        y6 = y5 - R(t_fu * sc);
        if (f->head_variant_2) {
            x7 = X(1);
            y7 = Y(1) - R(t_fu * sc / c);
        } else if (f->corner_horizontal) {
            x7 = X(1) - form * R(t_fu * sc * n);
            y7 = Y(1) - R(t_fu * sc * c);
        } else if (f->corner_diagonal) {
            const double w_u = Calc_Inclined_Face_Run(side, t_fu * sc);
            x7 = X(1) - form * R(w_u);
            y7 = Y(1) - (R(t_fu * sc) - R(w_u * tau));
        } else {
            x7 = X(1);
            y7 = Y(1) - R(jp.t_fu * sc);
        }
    }
    Set_Screen_Corner(4, x4, y4);
    Set_Screen_Corner(5, x5, y5);
    Set_Screen_Corner(6, x6, y6);
    Set_Screen_Corner(7, x7, y7);
    Fill_Screen_Corners(4, f->c_blue_grey);
    Line(f->c_black, x6, y6, x7, y7);
    if (!turned && f->head_variant_2) return false;
    if (!(turned && f->head_variant_2)) Line(f->c_black, x4, y4, x7, y7);
    return true;
}

// The triangle of the haunch flange at the haunch end, where the flange meets the beam.
void Draw_Haunch_Flange_End(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const Joint_Side_Record* s = side->s;
    if (!side->haunched || s->beam.Rolled || f->corner_horizontal) return;
    const double delta = side->alpha_v - side->alpha_b, sd = std::sin(delta);
    if (sd == 0.0 || std::cos(delta) == 0.0) return;
    const double sc = f->scale, t_v = s->haunch_flange_thickness;
    int kx, ky;
    Get_Haunch_End(f, side, form, &kx, &ky);
    const int x1 = kx, y1 = ky - R(t_v * sc / side->cos_v);
    const int x2 = kx - form * R(t_v * sc * side->cos_b / sd), y2 = ky + R(t_v * sc * side->sin_b / sd);
    Fill_Triangle(f->c_blue_grey, kx, ky, x1, y1, x2, y2);
    Line(f->c_black, x1, y1, x2, y2);
}

// The beam's top edge and its end at the connection face: where a column or its inclined face
// shows the end anyway, only the open end of a splice or an intermediate plate's gap gets it.
void Draw_Top_And_End_Lines(const Screen_Frame* f, const Screen_Side* side)
{
    Line(f->c_black, X(0), Y(0), X(3), Y(3));
    bool end_line;
    if (!f->has_column || f->corner_diagonal) {
        const bool gap = side->type == JOINT_COVER_PLATES && f->g->splice_gap > 0.001;
        end_line = gap || Has_Screen_Open_Edge(f) || f->g->config == JOINT_BEAM_SPLICE;
    } else {
        end_line = !f->head_variant_2;
    }
    if (end_line) Line(f->c_black, X(0), Y(0), X(1), Y(1));
}

}  // namespace

void Draw_Screen_Beam_Outline(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const Joint_Side_Record* s = side->s;
    if (!side->haunched) {
        Line(f->c_black, X(2), Y(2), X(1), Y(1));
    } else {
        // A welded beam's web runs on into the haunch: its lower edge is only a grey line, the
        // outline follows the haunch flange from its end. The left-side form asks the rolled
        // flag only.
        const bool web_runs_on = !s->beam.Rolled && (form < 0 || !f->corner_horizontal);
        if (web_runs_on) {
            Line(Screen_Grey_180, X(2), Y(2), X(1), Y(1));
            int x4 = X(1), y4 = Y(1);
            if (!f->corner_horizontal) Get_Haunch_End(f, side, form, &x4, &y4);
            Line(f->c_black, X(2), Y(2), x4, y4);
        } else {
            Line(f->c_black, X(2), Y(2), X(1), Y(1));
        }
    }
    Draw_Top_And_End_Lines(f, side);
}

void Draw_Screen_Beam_Flanges(const Screen_Frame* f, const Screen_Side* side, int form)
{
    if (f->cover_splice) return;
    if (f->head_variant_2 && form > 0) Draw_Column_Head_Haunches(f, side);
    Draw_Upper_Flange(f, side, form);
    if (Draw_Lower_Flange(f, side, form)) {
        Draw_Haunch_Flange_End(f, side, form);
        Draw_Screen_Beam_Outline(f, side, form);
    } else {
        Draw_Top_And_End_Lines(f, side);
    }
    Draw_Screen_Plate_Pair(f, side, form);
}
