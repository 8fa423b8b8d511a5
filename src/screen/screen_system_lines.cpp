// System lines of one side in the elevation of the screen joint drawing: the construction lines
// of the diagonal frame corner, the column's and the beam's centre lines drawn dash-dotted over
// the parts, and the two node markers that close the side after its dimension chains.

#include "screen/screen_system_lines.h"

#include <cmath>

#include "base/geometry.h"
#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "joint/cover_splice_geometry.h"
#include "joint/joint_geometry.h"
#include "screen/screen_internal.h"
#include "screen/screen_joint.h"
#include "sketch/screen_sketch.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = PI / 180.0;
constexpr unsigned char DOT[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

struct Line_View {
    const Screen_Frame* f;
    const Screen_Side* side;
    const Joint_Side_Record* s;
    int x_f, y_t;
    double h_c, z_c;   // column depth and centroid distance; 0 without column
};

Line_View Get_Line_View(const Screen_Frame* f, const Screen_Side* side)
{
    const Profile_Record& c = f->g->column.profile;
    return {f, side, side->s, side->x0, side->y0, f->has_column ? c.H : 0.0, f->has_column ? c.Z_S : 0.0};
}

int Px(const Line_View& v, double mm) { return Screen_Px(v.f, mm); }

void Draw_Dot(int x, int y) { pxMask(x - 2, y - 2, x + 2, y + 2, DOT, 1); }

// Plates and lengths standing between the connection face and the beam.
double End_Plate_Thickness(const Line_View& v) { return v.s->joint_type == JOINT_END_PLATE ? v.side->t_e : 0.0; }

bool Is_Plate_Joint_Special(const Screen_Frame* f) { return f->corner_horizontal || f->corner_diagonal || f->head_variant_2; }

// The beam's system point at the face: below the top edge by the centroid distance; in a
// cover-plate splice on the centroid line of the beam in the half drawn (side 1's beam right of
// the splice line, side 0's left of it).
int System_Point_Y(const Line_View& v, int dir)
{
    if (v.s->joint_type == JOINT_COVER_PLATES) {
        double top_0, top_1;
        Calc_Cover_Beam_Tops(v.f->g, 0.0, &top_0, &top_1);
        const double axis = dir > 0 ? top_1 + v.f->g->side[1].beam.Z_S : top_0 + v.f->g->side[0].beam.Z_S;
        return v.y_t + Px(v, axis);
    }
    return v.y_t + Px(v, v.side->axis_distance);
}

// Where the haunch's axis meets the beam's own axis, from the point x_1 where the beam begins.
void Get_Haunch_End(const Line_View& v, int dir, int x_1, int* x_h, int* y_h)
{
    const double L_h = Calc_Haunch_Axis_Length(v.s);
    *x_h = x_1 + dir * Px(v, L_h);
    *y_h = v.y_t + Px(v, Calc_Member_Axis_Distance(v.s, 1)) - Px(v, L_h * v.side->tan_b);
}

// The haunched horizontal frame corner: the line from the beam's system point at the face along
// half the angle pi/2 - alpha_v meets the beam's own system line.
void Get_Corner_Haunch_Point(const Line_View& v, int* x, int* y)
{
    const int d = v.side->d;
    const double theta = d > 0 ? (PI / 2 - v.side->alpha_v) / 2 : PI - (PI / 2 - v.side->alpha_v) / 2;
    const double L = 100.0 * v.f->scale;
    const double x1 = v.x_f, y1 = v.y_t + Px(v, v.side->axis_distance);
    int x_h, y_h;
    Get_Haunch_End(v, d, v.x_f, &x_h, &y_h);
    const double a = v.side->alpha_b;
    double xi = 0, yi = 0;
    Intersect_Lines(x1, y1, x1 + L * std::cos(theta), y1 - L * std::sin(theta), x_h, y_h, x_h + d * L * std::cos(a),
                    y_h - L * std::sin(a), &xi, &yi);
    *x = Round_To_Int_Bias(xi);
    *y = Round_To_Int_Bias(yi);
}

void Draw_Construction_Lines(const Line_View& v)
{
    const Screen_Frame* f = v.f;
    const Screen_Side* side = v.side;
    const int d = side->d;
    const int y_b = v.y_t + Px(v, side->h_j);
    const int x_o = v.x_f - d * Px(v, v.h_c);
    const double L_s = f->S[side->k], tan_a = side->tan_b;
    const double tan_g = std::tan(v.s->end_plate_angle * DEG);
    const int h_i = Px(v, Calc_Member_Height_Inclined(v.s));
    pxFgc(f->c_black);
    pxSLn(2);
    pxTkLn(v.x_f, y_b, v.x_f, f->column_bottom, 1);
    pxTkLn(x_o, f->column_bottom, x_o, y_b - Round_To_Int_Bias(tan_g * f->scale * v.h_c), 1);
    pxTkLn(x_o, v.y_t + Px(v, v.h_c * tan_a), v.x_f + d * Px(v, L_s), v.y_t - Px(v, L_s * tan_a), 1);
    pxTkLn(v.x_f, v.y_t + h_i, v.x_f + d * Px(v, L_s), v.y_t + h_i - Px(v, L_s * tan_a), 1);
    pxSLn(0);
}

}  // namespace

int Get_Screen_Column_Top(const Screen_Frame* f, const Screen_Side* side)
{
    const Line_View v = Get_Line_View(f, side);
    const Joint_Side_Record& s = *v.s;
    const double tan_b = side->tan_b;
    if (f->g->config == JOINT_BEAM_TO_COLUMN || f->g->config == JOINT_BEAM_SPLICE) {
        if (s.e1_column <= 0.1) return f->y1 + 10;
        int y = v.y_t - Px(v, s.e1_column);
        if (s.joint_type >= JOINT_END_PLATE) y += Px(v, s.e_top);
        double u = 0;
        if (s.joint_type <= JOINT_END_PLATE && side->u_o > 0.1) u = side->u_o;
        if (s.joint_type == JOINT_FLANGE_CLEATS) u = s.cleat_profile.B_FO;
        return y - Px(v, u);
    }
    if (f->corner_horizontal && side->haunched) return v.y_t + Px(v, Calc_Member_Depth_At_Face(v.s, End_Plate_Thickness(v)));
    int y = v.y_t + Px(v, side->axis_distance);
    y += side->d > 0 ? Px(v, (v.h_c - v.z_c) * tan_b) : Px(v, v.z_c * tan_b);
    if ((f->corner_vertical || f->head_inclined) && s.joint_type == JOINT_END_PLATE)
        y += Px(v, End_Plate_Thickness(v) * tan_b);
    return y;
}

namespace {

// Each side draws the column line, but one of two sides detailed together: the right side's
// unless the left beam's system line lies higher (offset below -0.001 mm).
bool Draws_Column_Line(const Line_View& v)
{
    const Joint_Geometry_Record* g = v.f->g;
    if (g->sides != JOINT_SIDES_BOTH || Sketch_Side_Selection != 2) return true;
    const double offset = Calc_Beam_Axis_Offset(g);
    return v.side->k == 0 ? offset >= -0.001 : offset < -0.001;
}

// x of the column's system line: the centroid distance z_c from the column's left face.
int Column_Line_X(const Line_View& v) { return v.side->d > 0 ? v.x_f - Px(v, v.h_c - v.z_c) : v.x_f + Px(v, v.z_c); }

void Draw_Column_Line(const Line_View& v)
{
    const int x_c = Column_Line_X(v);
    const int y_0 = Get_Screen_Column_Top(v.f, v.side);
    pxFgc(v.f->c_black);
    pxSLn(5);
    pxTkLn(x_c, y_0, x_c, v.f->column_bottom, 2);
    if (v.f->corner_horizontal && v.side->haunched) {
        int x, y;
        Get_Corner_Haunch_Point(v, &x, &y);
        pxTkLn(x_c, y_0, x, y, 2);
    }
    pxSLn(0);
}

// The beam's system line in the direction dir, from the node on the column line (the face
// without a column) to the far end of the drawn beam.
void Draw_Beam_Line(const Line_View& v, int dir)
{
    const Screen_Frame* f = v.f;
    const Screen_Side* side = v.side;
    const Joint_Side_Record& s = *v.s;
    const double tan_b = side->tan_b, L_s = f->S[side->k];
    const int x_0 = v.x_f + dir * Px(v, 0.5 * side->plate_reach);
    int y_0 = System_Point_Y(v, dir);
    int x_1 = x_0, y_1 = y_0;
    if (!Is_Plate_Joint_Special(f)) {
        switch (s.joint_type) {
        case JOINT_END_PLATE: {
            const double t_p = End_Plate_Thickness(v);
            y_0 += Px(v, t_p * tan_b);
            x_1 = x_0 + dir * Px(v, t_p);
            y_1 = y_0 - Px(v, t_p * tan_b);
            break;
        }
        case JOINT_FLANGE_CLEATS: x_1 = x_0 + dir * Px(v, s.cleat_gap); break;
        case JOINT_COVER_PLATES: x_1 = x_0 + dir * Px(v, 0.5 * f->g->splice_gap); break;
        default: break;
        }
    }
    const int x_2 = x_1 + dir * Px(v, L_s), y_2 = y_1 - Px(v, L_s * tan_b);
    int x_n = x_0, y_n = y_0;
    if (f->head_variant_2) {
        x_n = x_0 - dir * (Px(v, v.h_c) + Px(v, L_s));
        y_n = y_0 + Px(v, v.h_c * tan_b) + Px(v, L_s * tan_b);
    } else if (f->has_column) {
        const double reach = dir > 0 ? v.h_c - v.z_c : v.z_c;
        x_n = x_0 - dir * Px(v, reach);
        y_n = y_0 + Px(v, reach * tan_b);
    }
    pxSLn(5);
    if (side->haunched) {
        int x_h, y_h;
        Get_Haunch_End(v, dir, x_1, &x_h, &y_h);
        Draw_Screen_Line_Coloured(x_n, y_n, x_h, y_h, Screen_Grey_180, 1);
        // The beam's own axis goes on from the haunch's end, at its level, to the far end of
        // the drawn beam (the stub of a haunched side reaches beyond the haunch).
        int xs[4], ys[4];
        Get_Screen_Beam_Web(f, side, dir, xs, ys);
        const int x_e = xs[3], y_e = y_h - Round_To_Int_Bias(dir * (x_e - x_h) * tan_b);
        pxFgc(f->c_black);
        if (dir * (x_e - x_h) > 0) pxTkLn(x_h, y_h, x_e, y_e, 2);
    } else {
        pxFgc(f->c_black);
        pxTkLn(x_n, y_n, x_2, y_2, 2);
    }
    pxSLn(0);
}

// The blue marker where the force enters: at the plate's back face on the system line, on the
// column flange's middle under a beam running over the column, or at the haunch construction.
void Move_Face_Marker(const Line_View& v, int* x, int* y)
{
    const Screen_Side* side = v.side;
    const double tan_b = side->tan_b;
    if (v.f->corner_horizontal && side->haunched) {
        Get_Corner_Haunch_Point(v, x, y);
    } else if (v.f->corner_horizontal || v.f->head_variant_2) {
        *x -= side->d * Px(v, 0.5 * side->t_fc);
        *y += Round_To_Int_Bias(0.5 * side->t_fc * v.f->scale * tan_b);
    } else if (v.s->joint_type == JOINT_END_PLATE) {
        *y += Px(v, End_Plate_Thickness(v) * tan_b);
    } else if (v.s->joint_type == JOINT_FLANGE_CLEATS) {
        *y += Px(v, v.s->cleat_gap * tan_b);
    }
}

// Without a column the right side's pass draws the left half of the beam line as well, unless
// the left side is drawn in detail and draws its own.
bool Draws_Mirrored_Half(const Line_View& v)
{
    const Joint_Geometry_Record* g = v.f->g;
    if (v.f->has_column || v.side->k != 0) return false;
    const bool left_drawn = g->sides == JOINT_SIDE_LEFT || (g->sides == JOINT_SIDES_BOTH && Sketch_Side_Selection != 0);
    return v.f->cover_splice || !left_drawn;
}

}  // namespace

void Draw_Screen_System_Lines(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const Line_View v = Get_Line_View(f, side);
    if (f->corner_diagonal) Draw_Construction_Lines(v);
    if (f->has_column && Draws_Column_Line(v)) Draw_Column_Line(v);
    Draw_Beam_Line(v, form);
    if (Draws_Mirrored_Half(v)) Draw_Beam_Line(v, -form);
}

namespace {

// The start of both markers: the beam's system point at the connection face (for the
// horizontal frame corner at the member's depth at the face).
void Get_Marker_Start(const Line_View& v, int* x, int* y)
{
    const Screen_Side* side = v.side;
    const Joint_Side_Record& s = *v.s;
    *x = v.x_f;
    *y = System_Point_Y(v, side->d);
    if (v.f->corner_horizontal) *y = v.y_t + Px(v, Calc_Member_Depth_At_Face(v.s, End_Plate_Thickness(v)));
    // A haunch on the top flange lowers the beam's upper edge by its height.
    if (side->haunched && s.haunch_both_faces)
        *y += Px(v, Calc_Haunch_Height(s.haunch_length, side->alpha_b / DEG, side->alpha_v / DEG, nullptr, 0));
}

// The node: from the start along the beam's system line to the column's (without a column the
// start itself).
void Get_Node_Point(const Line_View& v, int* x, int* y)
{
    const Screen_Side* side = v.side;
    const double tan_b = side->tan_b;
    Get_Marker_Start(v, x, y);
    if (v.s->joint_type == JOINT_END_PLATE && !Is_Plate_Joint_Special(v.f)) *y += Px(v, End_Plate_Thickness(v) * tan_b);
    if (v.f->has_column) {
        const double reach = side->d > 0 ? v.h_c - v.z_c : v.z_c;
        *x -= side->d * Px(v, reach);
        *y += Px(v, reach * tan_b);
    }
}

}  // namespace

void Draw_Screen_Node_Markers(const Screen_Frame* f, const Screen_Side* side)
{
    const Line_View v = Get_Line_View(f, side);
    int x_b, y_b, x, y;
    Get_Marker_Start(v, &x_b, &y_b);
    // A splice and the diagonal corner mark the system point itself.
    if (f->g->config != JOINT_BEAM_SPLICE && !f->corner_diagonal) Move_Face_Marker(v, &x_b, &y_b);
    Get_Node_Point(v, &x, &y);
    pxFgc(f->c_blue);
    Draw_Dot(x_b, y_b);
    pxFgc(f->c_red);
    Draw_Dot(x, y);
    // The column with the tilted head carries both beams, whose system lines meet its axis at
    // nodes of their own: the side marks the other beam's node as well, the column's second
    // node, at the height where the other side's pass puts its own marker (drawn or not, its
    // top edge is aligned with this side's), on this side's column line.
    if (f->head_inclined && f->g->sides == JOINT_SIDES_BOTH) {
        Screen_Side other;
        Setup_Screen_Side(f, 1 - side->k, &other);
        int x_o, y_o;
        Get_Node_Point(Get_Line_View(f, &other), &x_o, &y_o);
        Draw_Dot(x, y_o);
    }
}
