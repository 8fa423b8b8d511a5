// Dimension chains of one side in the elevation of the screen joint drawing, labelled with the
// names of the input fields: the end plate's overhang, bolt rows, height and thickness, the
// haunch, the legs and bolts of flange cleats, the thermal separation layer and the beam's
// inclination. The node markers of the side follow the chains.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawing/drawing_extents.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "joint/joint_geometry.h"
#include "screen/screen_chain.h"
#include "screen/screen_internal.h"
#include "screen/screen_joint.h"
#include "screen/screen_stage_tools.h"
#include "screen/screen_system_lines.h"

namespace {

// Labels with a Greek letter: the screen font shows alpha for 0xBA and Delta for 0xA3.
constexpr char LABEL_ALPHA_V[] = "\xBA" "v";
constexpr char LABEL_ALPHA_B[] = "\xBA" "b";
constexpr char LABEL_DELTA_V[] = "\xA3" "v";
constexpr double DEG = 3.14159265358979323846 / 180.0;

// The reference values of the side every chain starts from.
struct Chain_View {
    const Screen_Frame* f;
    const Screen_Side* side;
    const Joint_Side_Record* s;
    int d, x_f, y_t, y_bottom, y2;   // y_bottom: the section's lower edge at the face
};

int Px(const Chain_View& v, double mm) { return Screen_Px(v.f, mm); }

// A haunch whose angle differs from the beam's, long enough to be dimensioned.
bool Has_Haunch_Chain(const Chain_View& v, bool angle_itself)
{
    const Joint_Side_Record& s = *v.s;
    const double a_b = v.side->alpha_b / DEG, a_v = s.haunch_angle;
    return v.side->haunched && s.haunch_length > 0.1 && std::fabs(a_v - a_b) > 0.1 &&
           (!angle_itself || std::fabs(a_v) > 0.1);
}

// The haunch at the near face of the column head under the beam running over it (the side
// counts as not haunched there: its haunches hang at the column's faces).
bool Has_Head_Haunch_Chain(const Chain_View& v)
{
    const Joint_Side_Record& s = *v.s;
    const double a_b = v.side->alpha_b / DEG, a_v = s.haunch_angle;
    return v.f->head_variant_2 && Get_Screen_Raw_Haunch_Angle(v.side) != 0.0 && s.haunch_length > 0.1 &&
           std::fabs(a_v - a_b) > 0.1 && std::fabs(a_v) > 0.1;
}

// A short line 20 px along the side from x at y with an angle's label 2 px beyond its end, the
// label's baseline at y_text (a left side's label ends there).
void Draw_Angle_Label(const Chain_View& v, int x, int y, int y_text, const char* label)
{
    pxTkLn(x, y, x + 20 * v.d, y, 1);
    const int x_text = v.d > 0 ? x + 22 : x - 22 - Get_Screen_Label_Width(label);
    pxText(x_text, y_text, label, 2);
}

// The haunch angle at the haunch's lower edge y_v at the face x: its label below the line, since
// above it the haunch flange rises from the face.
void Draw_Haunch_Angle(const Chain_View& v, int x, int y_v)
{
    Draw_Angle_Label(v, x, y_v, y_v + 12, LABEL_ALPHA_V);
}

// The haunch length from x along the side at the stop range y + 10 .. y + 30, and the haunch
// angle at its lower edge y_v.
void Draw_Haunch_Length(const Chain_View& v, int x, int y, int y_v)
{
    const int x_end = x + v.d * Px(v, v.s->haunch_length);
    Draw_Screen_Horizontal_Element(x, x_end, y + 10, y + 30, "Lv");
    Draw_Haunch_Angle(v, x, y_v);
}

// Group E: the inclination's label where the printed drawing marks the inclination: the side's
// free space s_i beyond the connection line (half the column's depth, twice that beside a haunch
// drawn whole), under the top flange for a rising beam, at its top edge for a falling one, both
// risen by s_i tan(alpha_b) there. The text stands below its line in the web of a rising beam:
// above the line the flange's edges run through it.
void Draw_Inclination_Label(const Chain_View& v, double t_e)
{
    const double a_b = v.side->alpha_b / DEG;
    if (!v.side->inclined || std::fabs(a_b) <= 0.1) return;
    Joint_Drawing_Extents e;
    const double s_i =
        Calc_Joint_Drawing_Extents(v.f->g, Sketch_Side_Selection, &e) ? e.side[v.side->k].s_free : 0.0;
    const int x_i = v.x_f + v.d * Px(v, 0.5 * t_e + s_i);
    const int y_i = (a_b > 0.1 ? v.y_t + Px(v, v.side->t_jo) : v.y_t) - Px(v, s_i * v.side->tan_b);
    Draw_Angle_Label(v, x_i, y_i, a_b > 0.1 ? y_i + 12 : y_i + 2, LABEL_ALPHA_B);
}

// The thickness of the plate between the two members: the thermal layer of an end-plate splice,
// the central plate of a welded splice or diagonal frame corner; 0 otherwise.
double Separation_Thickness(const Chain_View& v)
{
    const Joint_Geometry_Record* g = v.f->g;
    const Joint_Side_Record& s = *v.s;
    if (s.joint_type == JOINT_END_PLATE && g->config == JOINT_BEAM_SPLICE && s.thermal_layer)
        return s.thermal_layer_plate.T;
    const bool central = g->config == JOINT_BEAM_SPLICE || v.f->corner_diagonal;
    if (s.joint_type == JOINT_WELDED && central && g->intermediate_plate.T > 0.1) return g->intermediate_plate.T;
    return 0.0;
}

// Steps 4 to 7: overhang, bolt rows and plate height in the gap before the side's end view.
void Draw_Plate_Chains(const Chain_View& v)
{
    const Screen_Frame* f = v.f;
    const Joint_Side_Record& s = *v.s;
    // 40 px apart: a label right of one chain ends clear of the next chain's line.
    constexpr int STEP = 40;
    const int x_1 = v.side->k == 0 ? f->end_view_x[0] - 3 * STEP : f->end_view_x[1] + f->end_view_w[1] + 3 * STEP;
    const int x_2 = x_1 + STEP * v.d, x_3 = x_1 + 2 * STEP * v.d;
    const int y_u = v.y_t - Px(v, v.side->u_o);
    if (Sketch_Mirrored_Flag) Draw_Screen_Vertical_Element(x_1, v.y_bottom, v.y_bottom + Px(v, v.side->u_u), "u1");
    else Draw_Screen_Vertical_Element(x_1, y_u, y_u + Px(v, v.side->u_o), "u1");
    if (!Sketch_Mirrored_Flag) Draw_Screen_Vertical_Element(x_2, y_u, y_u + Px(v, s.e_top), "e1");
    const int n = s.rows < JOINT_MAX_ROWS ? s.rows : JOINT_MAX_ROWS;
    int y = y_u + Px(v, s.e_top);
    for (int i = 1; i < n; ++i) {
        char label[16];
        std::snprintf(label, sizeof label, "p1,%d", Sketch_Mirrored_Flag ? n - i : i);
        const int y_next = y + Px(v, s.row_pitch[i - 1]);
        Draw_Screen_Vertical_Element(x_2, y, y_next, label);
        y = y_next;
    }
    if (Sketch_Mirrored_Flag) Draw_Screen_Vertical_Element(x_2, y, y + Px(v, s.e_bottom), "e1");
    Draw_Screen_Vertical_Element(x_3, y_u, y_u + Px(v, v.side->l_e), "hp");
}

// Step 10: the chain along the bottom of the area for a plate under the beam (horizontal frame
// corner, column head of variant 2), and the haunch below that plate.
void Draw_Bottom_Chain(const Chain_View& v)
{
    const Joint_Side_Record& s = *v.s;
    const int d = v.d, y2 = v.y2;
    // The plate's far end: of the horizontal frame corner's plate its length on from u_u beyond
    // the near face, where its rows stand.
    int x_0 = v.x_f - d * Px(v, v.f->g->column.profile.H) - d * Px(v, v.side->u_o);
    if (v.f->corner_horizontal) x_0 = v.x_f + d * Px(v, v.side->u_u * v.side->cos_b) - d * Px(v, v.side->l_e * v.side->cos_b);
    Draw_Screen_Horizontal_Element(x_0, v.x_f - d * Px(v, v.f->g->column.profile.H), y2 - 25, y2 - 5, "hpo");
    Draw_Screen_Horizontal_Element(v.x_f + d * Px(v, v.side->u_u), v.x_f, y2 - 25, y2 - 5, "hpu");
    // The rows' stops end 5 px above the overhangs' labels. The rows count from the plate's far
    // end, which lies further than the overhang where the plate is longer than the column depth
    // and its two overhangs.
    const int x_p = x_0 - d * Px(v, std::max(0.0, v.side->l_e - v.side->u_o - v.f->g->column.profile.H - v.side->u_u));
    Draw_Screen_Horizontal_Element(x_p, x_p + d * Px(v, s.e_top), y2 - 50, y2 - 30, "eo");
    int x = x_p + d * Px(v, s.e_top);
    const int n = s.rows < JOINT_MAX_ROWS ? s.rows : JOINT_MAX_ROWS;
    for (int i = 1; i < n; ++i) {
        char label[16];
        std::snprintf(label, sizeof label, "p%d-%d", i, i + 1);
        const int x_next = x + d * Px(v, s.row_pitch[i - 1]);
        Draw_Screen_Horizontal_Element(x, x_next, y2 - 50, y2 - 30, label);
        x = x_next;
    }
    if (!(v.f->corner_horizontal && Has_Haunch_Chain(v, true)) && !Has_Head_Haunch_Chain(v)) return;
    const double a_b = v.side->alpha_b / DEG;
    const double h_v = Calc_Haunch_Height(s.haunch_length, a_b, s.haunch_angle, nullptr, 0);
    const int y_h = v.y_bottom + Px(v, v.side->t_e / v.side->cos_b) + Px(v, h_v);
    Draw_Haunch_Length(v, v.x_f + d * Px(v, 0.5 * Separation_Thickness(v)), y_h, y_h);
}

// Group B: the chains of an end-plate side.
void Draw_End_Plate_Group(const Chain_View& v)
{
    const Screen_Frame* f = v.f;
    const Joint_Geometry_Record* g = f->g;
    const Joint_Side_Record& s = *v.s;
    const int d = v.d;
    const double t_e = Separation_Thickness(v), t_p = v.side->t_e;
    if (g->config == JOINT_BEAM_TO_COLUMN && s.e1_column > 0.1) {
        // Beyond the nuts on the column side.
        const Screen_Bolt_Px b = Get_Screen_Bolt_Px(f, s.bolt);
        const int x = v.x_f - d * (Px(v, v.side->t_fc) + 2 * b.m + 30);
        const int y_a = v.y_t - Px(v, s.e1_column) + Px(v, s.e_top) - Px(v, v.side->u_o);
        Draw_Screen_Vertical_Element(x, y_a, y_a + Px(v, s.e1_column), "e'1");
    }
    const double dv = g->side_offset;
    if (f->has_column && g->sides == JOINT_SIDES_BOTH && Sketch_Side_Selection == 2 && v.side->k == 0 &&
        std::fabs(dv) > 0.1) {
        const int x = v.x_f - Px(v, 0.4 * g->column.profile.H);
        Draw_Screen_Vertical_Element(x, v.y_t, v.y_t + Px(v, dv), LABEL_DELTA_V);
    }
    if (f->corner_diagonal) {
        Draw_Inclination_Label(v, t_e);
        return;
    }
    if (!Has_Screen_Plate_Chains(f, v.side->k)) {
        Draw_Bottom_Chain(v);
    } else {
        Draw_Plate_Chains(v);
        // The plate's thickness below it, its label on the column side of the plate.
        const int x_p = v.x_f + d * Px(v, 0.5 * t_e);
        const int y_p = v.y_bottom + Px(v, v.side->u_u);
        // The label beyond the stop on the beam side: on the column side the column's lines run
        // through it. The haunch's length chain keeps below that row.
        Draw_Screen_Horizontal_Element(x_p + d * Px(v, t_p), x_p, y_p + 10, y_p + 30, "tp");
        if (Has_Haunch_Chain(v, true))
            Draw_Haunch_Length(v, v.x_f + d * (Px(v, t_p) + Px(v, 0.5 * t_e)), y_p + 20, v.y_bottom);
    }
    if (t_e > 0.1) {
        const int x_e = v.x_f + d * (90 - Px(v, t_p) + Px(v, 0.5 * t_e));
        const int y_e = v.y_t - Px(v, v.side->u_o) + Px(v, s.thermal_layer_edge);
        Draw_Screen_Vertical_Element(x_e, y_e, y_e + Px(v, s.thermal_layer_plate.L), "le");
        // The layer's thickness: its stops lie at the layer's faces whatever the side.
        const int x_0 = v.x_f + Px(v, 0.5 * t_e), y_p = v.y_bottom + Px(v, v.side->u_u);
        Draw_Screen_Horizontal_Element(x_0 - Px(v, t_e), x_0, y_p + 20, y_p + 40, "te");
    }
    Draw_Inclination_Label(v, t_e);
}

// Group C: the chains of a side with flange cleats.
void Draw_Cleat_Group(const Chain_View& v)
{
    const Joint_Side_Record& s = *v.s;
    const Profile_Record& L = s.cleat_profile;
    const double b1 = L.H, t1 = L.T_W, b2 = L.B_FO, t2 = L.T_FO;
    const int d = v.d;
    const Screen_Bolt_Px b = Get_Screen_Bolt_Px(v.f, s.bolt);
    int x_c = v.x_f + d * (Px(v, t2) + b.k + 40);
    if (s.e1_column > 0.1) {
        const int y_a = v.y_t - Px(v, b2) + Px(v, s.e_top) - Px(v, s.e1_column);
        Draw_Screen_Vertical_Element(x_c, y_a, y_a + Px(v, s.e1_column), "e'1");
        x_c += 30;
    }
    const int y_u = v.y_t - Px(v, b2);
    Draw_Screen_Vertical_Element(x_c, y_u, y_u + Px(v, s.e_top), "eo");
    const int y_g = v.y_bottom + Px(v, b2);
    // The gap's label beyond its stop away from the column; the bolts' chain keeps below it.
    Draw_Screen_Horizontal_Element(v.x_f + d * Px(v, s.cleat_gap), v.x_f, y_g + 10, y_g + 30, "ga");
    if (s.cleat_rows >= 1) {
        const int y = y_g + 40;
        const int x_b = v.x_f + d * (Px(v, b1) - Px(v, s.cleat_e));
        if (s.cleat_rows >= 2) Draw_Screen_Horizontal_Element(x_b - d * Px(v, s.cleat_p), x_b, y - 10, y + 10, "pt");
        Draw_Screen_Horizontal_Element(x_b, x_b + d * Px(v, s.cleat_e), y - 10, y + 10, "et");
    }
    int x = v.x_f + d * Px(v, t2), y = v.y_t - Px(v, b2);
    pxTkLn(x, y, x + 10 * d, y - 15, 1);
    pxText(x + 10 * d, y - 17, "Schenkel 2", 10);
    x = v.x_f + d * Px(v, b1);
    y = v.y_t - Px(v, t1);
    pxTkLn(x, y, x + 10 * d, y - 15, 1);
    pxText(x - 40, y - 17, "Schenkel 1", 10);
}

// Group D: the haunch length of a welded side and its inclination.
void Draw_Welded_Group(const Chain_View& v)
{
    if (Has_Haunch_Chain(v, false)) {
        const int y_l = v.y_bottom;
        Draw_Screen_Horizontal_Element(v.x_f, v.x_f + v.d * Px(v, v.s->haunch_length), y_l + 20, y_l + 40, "Lv");
        Draw_Haunch_Angle(v, v.x_f, y_l);
    }
    Draw_Inclination_Label(v, Separation_Thickness(v));
}

}  // namespace

int Has_Screen_Plate_Chains(const Screen_Frame* f, int k)
{
    if (!Has_Joint_Side(f->g, k) || f->g->side[k].joint_type != JOINT_END_PLATE) return 0;
    return !f->corner_diagonal && !f->corner_horizontal && !f->head_variant_2;
}

void Draw_Screen_Elevation_Dimensions(const Screen_Frame* f, const Screen_Side* side, int form)
{
    // The chains belong to the side; the mirrored half of a splice gets none of its own.
    if (form != side->d) return;
    const Chain_View v{f, side, side->s, side->d, side->x0, side->y0, side->y0 + Screen_Px(f, side->h_j), f->y2};
    pxFgc(f->c_black);
    pxSLn(0);
    switch (side->s->joint_type) {
    case JOINT_END_PLATE: Draw_End_Plate_Group(v); break;
    case JOINT_FLANGE_CLEATS: Draw_Cleat_Group(v); break;
    case JOINT_WELDED: Draw_Welded_Group(v); break;
    default: break;
    }
}
