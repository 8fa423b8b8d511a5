// Frame of the printed joint drawing: admitted profiles, extents and scale, the window and the
// plot file, the two loops over the sides, the figures that follow and the returned k.

#include <algorithm>
#include <cmath>
#include <memory>

#include "frame/position_text.h"
#include "frame/start_record.h"
#include "base/basic_tools.h"
#include "base/geometry.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "drawing/drawing_internal.h"
#include "drawing/joint_drawing.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_file.h"
#include "graphics/plot_palette.h"
#include "joint/member_checks.h"
#include "listlayout/oli_layout.h"
#include "joint/joint_geometry.h"
#include "sketch/component_sketch_tools.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_primitives.h"

namespace {

// The side whose beam is checked and whose figures follow: side 1 when only it is drawn.
int Main_Side(const Joint_Geometry_Record* g, int selection)
{
    if (selection == 1 || g->sides == JOINT_SIDE_LEFT) return 1;
    return 0;
}

// Checked on copies: the check completes the section values of the record it is given.
bool Is_Profile_Allowed(const Profile_Record* p, const int* kinds)
{
    Profile_Record copy;
    Copy_Profile(p, &copy);
    return Check_Profile_Type_In_List(&copy, kinds, nullptr, 0, "") == 0;
}

bool Are_Profiles_Allowed(const Joint_Geometry_Record* g, int k)
{
    static const int i_shapes[] = {4, -1};
    static const int i_or_flat[] = {4, 1, -1};
    static const int i_or_angle[] = {4, 3, -1};
    const Joint_Side_Record& s = g->side[k];
    if (g->config != JOINT_BEAM_SPLICE && !Is_Profile_Allowed(&g->column.profile, i_shapes)) return false;
    if (s.joint_type == JOINT_COVER_PLATES)
        return Is_Profile_Allowed(&s.beam, i_or_flat) && Is_Profile_Allowed(&g->side[1].beam, i_or_flat);
    if (!Is_Profile_Allowed(&s.beam, i_shapes)) return false;
    return s.joint_type != JOINT_FLANGE_CLEATS || Is_Profile_Allowed(&s.cleat_profile, i_or_angle);
}

double Draw_Profile_Instead(const Joint_Geometry_Record* g, int k, FILE* list)
{
    const Joint_Side_Record& s = g->side[k];
    Printf_OLI(list, "%sTrägerprofil:\n", OLI_Line_Prefix);
    End_OLI_Paragraph(list);
    // Drawn in a window of its own: reference point and scale left 0.
    Sketch_Options_Record options = Get_Section_Cut_Options(0, 0, 0, DR_BODY);
    options.profile = &s.beam;
    options.stiffeners = s.stiffeners;
    options.stiffener = &s.stiffener_plate;
    return Draw_Sketch_Profile_Section(&options, list, 0, 0, 0);
}

void Write_Scale_Caption(const Drawing_Context* c, double n)
{
    const double k = c->k;
    Set_GR_Palette_Colour(10);
    if (c->e.cover_splice)
        Draw_GR_Text_Printf(-0.4 * k, -0.6 * (c->m_t - 2) * k, 2, 3, "Maßstab 1:%.1lf", n);
    else if (c->selection == 0)
        Draw_GR_Text_Printf(-0.4 * k, -0.4 * k, 0, 3, "Maßstab 1:%.1lf", n);
    else if (c->selection == 1)
        Draw_GR_Text_Printf(c->W2 + 0.4 * k, -0.4 * k, 0, 1, "Maßstab 1:%.1lf", n);
    else
        Draw_GR_Text_Printf(c->W2 / 2, -0.4 * k, 0, 4, "Maßstab 1:%.1lf", n);
    Set_GR_Palette_Colour(0);
}

void Draw_Side_Elevation(const Drawing_Context* c, int k)
{
    Side_Frame f;
    Set_Side_Frame(c, k, &f);
    const Joint_Side_Record& s = *f.s;
    Select_Drawing_Plot(c, 0, 2);
    // Side 1 of a figure with both sides finds the column drawn by side 0.
    const bool column_pass = c->e.has_column && !(k == 1 && c->e.side[0].drawn);
    if (column_pass) Draw_Drawing_Column(c, &f);
    if (c->e.has_column) Draw_Drawing_Stiffeners(c, &f);
    // A welded side 1 of a splice gets the depth chain of its section before its beam.
    if (k == 1) Draw_Welded_Splice_Depth_Chain(c, &f);
    Draw_Drawing_Beam(c, &f, false);
    if (!c->e.has_column && (s.joint_type == JOINT_END_PLATE || s.joint_type == JOINT_WELDED) &&
        c->g->sides != JOINT_SIDES_BOTH) {
        Draw_Welded_Splice_Depth_Chain(c, &f);
        Draw_Drawing_Beam(c, &f, true);
    }
    // The cover-plate splice's left beam, side 0's own, left of the joint plane.
    if (s.joint_type == JOINT_COVER_PLATES) Draw_Drawing_Beam(c, &f, true);
    Draw_Drawing_Beam_Web_Plate(c, &f);
    if (s.joint_type == JOINT_END_PLATE) {
        Draw_Drawing_End_Plates(c, &f);
        Draw_Drawing_Bolts(c, &f);
    } else if (s.joint_type == JOINT_WELDED && Is_Inclined_Face(c->g) && c->g->intermediate_plate.T > 0.1) {
        // The intermediate plate on the inclined face: two plates of half its thickness.
        Draw_Drawing_End_Plates(c, &f);
    } else if (s.joint_type == JOINT_WELDED) {
        Draw_Drawing_Welded(c, &f);
        if (Has_Beam_Endplate_Splice(c->g, k)) Draw_Drawing_Endplate_Splice(c, &f);
    } else if (s.joint_type == JOINT_COVER_PLATES) {
        Draw_Drawing_Cover_Splice(c, &f);
    } else if (s.joint_type == JOINT_FLANGE_CLEATS) {
        Draw_Drawing_Cleats(c, &f);
    }
    if (c->selection == 0 || c->selection == 1) Draw_Drawing_Bolt_Label(c, &f);
    Draw_Drawing_Axes(c, &f);
    Draw_Drawing_Chains(c, &f);
}

// The part drawings of the cover plates side by side, at one scale.
void Draw_Cover_Parts(const Drawing_Context* c, double scale, double w)
{
    const Joint_Geometry_Record* g = c->g;
    FILE* list = c->list;
    OLI_setYPositionCM(list, 4, 0);
    OLI_setYPositionCM(list, 1, -0.5);
    double L = 0, B = 0;
    for (const Splice_Plates_Record* r : {&g->splice_top, &g->splice_web, &g->splice_bottom})
        if (r->outer_present) {
            L = std::max(L, r->outer_plate.L);
            B = std::max(B, r->outer_plate.B * (r != &g->splice_web && r->inner_present ? 2 : 1));
        }
    const double sx = scale > 0.1 ? 1 / c->k : Calc_Sketch_Scale(L, B, 3.333, 8.0, 1);
    const double gap = g->splice_gap;
    OLI_storeYPosition(list, 1);
    OLI_setMarginsCM(list, 1, w, 0);
    if (g->splice_top.outer_present) {
        Draw_Sketch_Flange_Web_Parts(DR_PLATE, DR_PLATE_PATTERN, &g->splice_top, 1 / sx, L, B, gap, 0, list, 6);
        w += L * sx + 2.0;
        OLI_restoreYPosition(list, 1);
        OLI_setMarginsCM(list, 1, w, 0);
    }
    if (g->splice_bottom.outer_present) {
        Draw_Sketch_Flange_Web_Parts(DR_PLATE, DR_PLATE_PATTERN, &g->splice_bottom, 1 / sx, L, B, gap, 2, list, 6);
        OLI_restoreYPosition(list, 1);
        OLI_setMarginsCM(list, 1, w + L * sx + 2.0, 0);
    }
    const bool flanges = g->splice_top.outer_present || g->splice_bottom.outer_present;
    const bool flat_bars = g->side[0].beam.Shape_Type == 1 && g->side[1].beam.Shape_Type == 1;
    if (g->splice_web.outer_present && !(c->e.symmetric && flat_bars && !flanges))
        Draw_Sketch_Flange_Web_Parts(DR_PLATE, DR_PLATE_PATTERN, &g->splice_web, 1 / sx, L, B, gap, 1, list, 2);
    End_Figure_Block(list);
}

// The figures after the main drawing of one side: the detail figure of a welded side, the
// tension-side details of an end plate, the part drawings of cover plates.
void Draw_Following_Figures(const Drawing_Context* c, double scale)
{
    const int k = Main_Side(c->g, c->selection);
    const double k_fig = scale > 0.1 ? c->k : 0.0;
    double w = std::max(0.0, Draw_Sketch_Detail_Section(DR_PLATE, DR_PLATE_PATTERN, c->g, 0, 0, k_fig, k, c->list, 6));
    if (c->g->side[k].joint_type == JOINT_WELDED) w = std::max(w, Draw_Welded_Detail_Figure(c, k, k_fig));
    // The variants where the beam runs over the column (2) and the inclined face (3) show the
    // bolt-row view, the latter with its weld view; the others all the details of the mode.
    const Joint_Geometry_Record* g = c->g;
    int code = c->result_mode == 1 ? 6 : 14;
    if ((g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD) && g->variant == 2) code = 18;
    else if (g->config == JOINT_FRAME_CORNER && g->variant == 3) code = 22;
    w = std::max(w, Draw_Sketch_Tension_Details(DR_PLATE, DR_PLATE_PATTERN, c->g, 0, 0, k_fig, k, nullptr, c->list,
                                                code, nullptr));
    w = std::max(w, Draw_Endplate_Splice_Figure(c, k, k_fig, w));
    Draw_Stiffener_Snipe_Figure(c, k, k_fig, w);
    if (c->e.cover_splice) Draw_Cover_Parts(c, scale, w);
}

}  // namespace

void Set_Side_Frame(const Drawing_Context* c, int k, Side_Frame* f)
{
    const Joint_Side_Record& s = c->g->side[k];
    f->k = k;
    f->d = k == 0 ? 1.0 : -1.0;
    f->x_c = c->e.side[k].x_face;
    f->s = &s;
    f->b = Get_Drawing_Profile(&s);
    f->alpha = s.beam_inclined ? s.beam_angle * DR_DEG : 0.0;
    f->y_u = c->e.side[k].y0;
    // The section at the joint is plumb already (the data check divides its depth by cos alpha_b);
    // only the plain beam profile, drawn when that section is missing, is measured across the beam.
    const bool plumb = f->b == &s.joint_section;
    f->y_l = f->y_u + (s.beam_inclined && !plumb ? f->b->H / std::cos(f->alpha) : f->b->H);
    f->t_sep = c->e.side[k].t_sep;
    f->t_p = c->e.side[k].t_p;
}

void Write_Drawing_Preamble()
{
    Fprintf_If_Open(GR_Stream, " 8 %d\n", 6);
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 9);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 0, " ", 0);
    Set_GR_Dimension_Flags(8);
    Set_GR_Palette_Colour(0);
}

void Open_Drawing_Figure(FILE* list, double x1, double y1, double x2, double y2, double sx)
{
    Open_GR_Window(list, x1, y1, x2, y2, sx, sx, 0.0, nullptr);
    Set_GR_Colour_Mode(1);
    Begin_GR_Element();
    Write_Drawing_Preamble();
}

void Close_Drawing_Figure()
{
    End_GR_Element();
    Fprintf_If_Open(GR_Stream, " -1\n");
}

void Write_Details_Heading(FILE* list, const Joint_Geometry_Record* g, int side, double reserve_cm, bool cut_b)
{
    OLI_reserveSpaceCM(list, reserve_cm);
    const bool side_b = side == 1 && g->sides == JOINT_SIDES_BOTH;
    const char* cut = cut_b ? "B-B" : side_b ? "B - B" : "A - A";
    Printf_OLI(list, "%sDetails \xCE" "S(Schnitt %s)\n", OLI_Line_Prefix, cut);
    End_OLI_Paragraph(list);
    OLI_storeYPosition(list, 1);
}

void End_Figure_Block(FILE* list)
{
    OLI_setMarginsCM(list, 1, 0, 0);
    OLI_setYPositionCM(list, 4, 0);
    OLI_setYPositionCM(list, 1, -0.5);
}

void Draw_Cut_Line(const Drawing_Context* c, double x1, double y1, double x2, double y2)
{
    if (c->plot) {
        Set_Plot_Pen(6);
        Set_Plot_Linetype(3);
    }
    Draw_GR_Line_Styled(x1, y1, x2, y2, DR_BODY, 1);
    if (c->plot) {
        Set_Plot_Pen(2);
        Set_Plot_Linetype(0);
    }
}

Sketch_Options_Record Get_Section_Cut_Options(double x, double y, double k, int fill_slot)
{
    Sketch_Options_Record options = Sketch_Section_Options(nullptr, x, y, k, fill_slot);
    options.line_code = 2;
    return options;
}

void Draw_Section_Cut(const Profile_Record* p, double x, double y, double k, int fill_slot)
{
    Sketch_Options_Record options = Get_Section_Cut_Options(x, y, k, fill_slot);
    options.profile = p;
    Draw_Sketch_Profile_Section(&options, nullptr, 0, 0, 0);
}

bool Is_Haunched_Rolled_Beam(const Joint_Side_Record& s) { return s.haunch_present && s.beam.Rolled; }

double Upper_Haunch_Height(const Joint_Geometry_Record* g, const Joint_Side_Record& s)
{
    return Has_Upper_Haunch(g, s) ? Calc_Haunch_Height(s.haunch_length, s.beam_angle, s.haunch_angle, nullptr, 0) : 0.0;
}

double Calc_Stub_Lower_Edge(const Joint_Geometry_Record* g, const Side_Frame* f)
{
    return f->y_u + Upper_Haunch_Height(g, *f->s) + Calc_Member_Height_Inclined(f->s);
}

// The haunch's cut as a T: height h_v at the joint, the haunch web, and its flange as cut by
// the joint plane (t_v / cos alpha_v).
void Build_Haunch_Section(const Joint_Side_Record& s, Profile_Record* t)
{
    Init_Profile(t);
    t->Kind = 0;
    t->Shape_Type = 11;
    t->H = Calc_Haunch_Height(s.haunch_length, s.beam_angle, s.haunch_angle, nullptr, 0);
    t->T_W = s.haunch_web_thickness;
    t->B_FO = t->B_FU = s.haunch_flange_width;
    t->T_FO = s.haunch_flange_thickness / std::cos(s.haunch_angle * DR_DEG);
}

void Draw_Haunched_Beam_Cut(const Joint_Geometry_Record* g, const Joint_Side_Record& s, double y_low,
                            Sketch_Options_Record options)
{
    Profile_Record beam;
    Copy_Profile(&s.beam, &beam);
    const double H_m = Calc_Member_Height_Inclined(&s);
    const double cut = beam.H > 0.001 ? H_m / beam.H : 1.0;
    beam.H = H_m;
    beam.T_FO *= cut;
    beam.T_FU *= cut;
    options.profile = &beam;
    const double y_top = options.ref_y;
    // Below a haunch on the upper flange the beam starts h_v lower.
    options.ref_y = y_top + Upper_Haunch_Height(g, s);
    Draw_Sketch_Profile_Section(&options, nullptr, 0, 0, 0);
    // Mirrored about its reference line, the T hangs with its flange at the haunch's lower edge.
    Profile_Record t;
    Build_Haunch_Section(s, &t);
    options.profile = &t;
    options.ref_y = y_low;
    options.mirror_y = 1;
    options.stiffeners = 0;
    options.stiffener = nullptr;
    Draw_Sketch_Profile_Section(&options, nullptr, 0, 0, 0);
    if (Has_Upper_Haunch(g, s)) {
        // The upper haunch stands on the beam with its flange at the connection's upper edge.
        options.ref_y = y_top;
        options.mirror_y = 0;
        Draw_Sketch_Profile_Section(&options, nullptr, 0, 0, 0);
    }
}

void Draw_Plate_Filled_Outlined(double* xs, double* ys)
{
    Begin_GR_Element();
    Set_GR_Palette_Colour(DR_PLATE);
    Set_GR_Fill_Pattern(DR_PLATE_PATTERN);
    Draw_GR_Filled_Polygon(4, xs, ys);
    Set_GR_Palette_Colour(0);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 2);
    Draw_GR_Outline(4, xs, ys);
    End_GR_Element();
}

void Select_Drawing_Plot(const Drawing_Context* c, int layer, int pen)
{
    if (!c->plot) return;
    Set_Plot_Layer(layer);
    Set_Plot_Pen(pen);
}

void Draw_Drawing_Dimension(const Drawing_Context* c, double x1, double y1, double x2, double y2, int mode)
{
    Select_Drawing_Plot(c, 2, 0);
    Set_GR_Palette_Colour(0);
    Draw_GR_Dimension(x1, y1, x2, y2, DR_TEXT, mode);
}

void Draw_Drawing_Weld(double x, double y, double a, double t1, double dt)
{
    Draw_Sketch_Weld_Triangle_At(x, y, a, t1, dt, DR_WELD, 1, 0);
}

double Draw_Joint_Sketch_Print(Joint_Record* joint, int selection, const Joint_Side_Result_Record* results,
                               double scale, int load_kind, FILE* list, int result_mode, int write_plot)
{
    if (!joint || results) return 0.0;
    auto geometry = std::make_unique<Joint_Geometry_Record>();
    Copy_Joint_Geometry(&joint->geometry, geometry.get());
    Joint_Geometry_Record* g = geometry.get();

    for (int k = 0; k < 2; ++k)
        if (Is_Side_Drawn(g, selection, k) && !Are_Profiles_Allowed(g, k)) return Draw_Profile_Instead(g, k, list);

    auto context = std::make_unique<Drawing_Context>();
    auto labels = std::make_unique<Drawing_Labels>();
    Drawing_Context& c = *context;
    c.labels = labels.get();
    c.joint = joint;
    c.g = g;
    c.selection = selection;
    c.load_kind = load_kind;
    c.result_mode = result_mode;
    c.list = list;
    if (!Calc_Joint_Drawing_Extents(g, selection, &c.e)) return 0.0;
    Joint_Drawing_Extents& e = c.e;

    c.m_r = (selection == 1 || selection == 2) && g->sides == JOINT_SIDES_BOTH ? 6 : 4;
    c.m_t = e.cover_splice ? 3 : 2;
    const double sx = scale > 0.001 ? 0.1 / scale
                                    : Calc_Sketch_Scale(e.W, e.H, 15.2 - 0.6 * c.m_r, 20.8 - 0.6 * c.m_t, 1);
    const double k = 1.0 / sx;
    c.k = k;

    // Free space at the right of the last view, and the shifts of the whole elevation.
    Drawing_Side_Extent& s0 = e.side[0];
    s0.s_free = std::max(s0.s_free, (e.cover_splice ? 1.2 : 0.6) * k);
    c.W2 = e.W + s0.s_free;
    double shift = 0;
    if (e.cover_splice && !e.symmetric) {
        c.W2 += 0.6 * k;
        shift += 0.6 * k;
    }
    if (g->config == JOINT_BEAM_SPLICE) c.W2 += 0.6 * k;
    if (g->config == JOINT_BEAM_TO_COLUMN && c.m_r == 6) {
        s0.s_free += 1.2 * k;
        c.W2 += 1.2 * k;
        shift += 1.2 * k;
    }
    for (Drawing_Side_Extent& x : e.side) x.x_face += shift;
    e.W += shift;

    Init_Plot_Palette();
    const double x1 = -0.4 * k, y1 = e.H + (Has_Four_Bolt_Rows(g, selection) ? 2.4 : 1.8) * k;
    Open_GR_Window(list, x1, y1, c.W2 + (0.4 + 0.6 * c.m_r) * k, -(0.6 + 0.6 * (c.m_t - 2)) * k, sx, sx, 0.0,
                   nullptr);
    Set_GR_Colour_Mode(1);
    Begin_GR_Element();
    Begin_Drawing_Labels(c.labels, k);
    if (write_plot) {
        // Written beside and renamed: a plot file that cannot be made is reported and an older
        // one of the name removed, so that no stale plot file looks current.
        FILE* file = Create_Plot_File(TypV_IM_Start.plot_file_name);
        if (file) {
            Open_Plot_File(file, x1, y1, c.W2 + 2.8 * k, -0.6 * k, sx, 0.0, "%s: %s", Position_Text.number,
                           Position_Text.title);
            c.plot = true;
        }
    }
    Write_Drawing_Preamble();
    if (c.plot) {
        Set_Plot_Font(0);
        Set_Plot_Layer(0);
        Set_Plot_Linetype(0);
        Set_Plot_Pen(0);
        Set_Plot_Filling(-1);
    }
    if (scale > 0.001) Write_Scale_Caption(&c, scale);

    for (int side = 0; side < 2; ++side)
        if (e.side[side].drawn) Draw_Side_Elevation(&c, side);
    Draw_Drawing_Web_Plate_Note(&c);
    for (int side = 0; side < 2; ++side)
        if (e.side[side].drawn) {
            Side_Frame f;
            Set_Side_Frame(&c, side, &f);
            Draw_Drawing_Section(&c, &f);
        }
    // The section marks, then the weld labels, each label clear of everything before it.
    for (int side = 0; side < 2; ++side)
        if (e.side[side].drawn) {
            Side_Frame f;
            Set_Side_Frame(&c, side, &f);
            Draw_Drawing_Section_Mark(&c, &f);
        }
    Place_Drawing_Labels(c.labels);
    End_Drawing_Labels(c.labels);

    End_GR_Element();
    Fprintf_If_Open(GR_Stream, " -1\n");
    if (c.plot) Close_Plot_File();

    if ((selection == 0 || selection == 1) && result_mode > 0 && list) Draw_Following_Figures(&c, scale);
    return k;
}
