// Frame of the screen joint drawing: the two switches and the colour set-up, the configuration
// flags, the check of the profiles' shape groups with its message, the fitted scale, the
// background, and the order in which the sides and their stages are drawn.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/datafile.h"
#include "drawing/drawing_extents.h"
#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "joint/member_checks.h"
#include "screen/screen_internal.h"
#include "screen/screen_chain.h"
#include "screen/screen_end_view.h"
#include "screen/screen_joint.h"
#include "screen/screen_system_lines.h"
#include "widgets/desktop_tools.h"

int Sketch_Elevation_Only = 0;
int Sketch_Side_Selection = 0;
int Sketch_Mirrored_Flag = 0;
int Sketch_Point_X[16], Sketch_Point_Y[16];

namespace {

int Colours_Ready = 0;

const char Profile_Message[] = "Der Anschluss kann mit diesem Profil nicht ausgeführt werden";
constexpr int PROFILE_MESSAGE_CHARS = 60;
// The names of the refused profiles: at most three names of PROFILE_NAME_WIDTH - 1 characters
// with two separators ", " between them.
constexpr int MAX_REFUSED_NAMES = 3;
constexpr int NAME_LIST_SIZE = MAX_REFUSED_NAMES * (PROFILE_NAME_WIDTH - 1) + (MAX_REFUSED_NAMES - 1) * 2 + 1;
char Sketch_Message_Text[NAME_LIST_SIZE];

// Shape groups of the profile check.
constexpr int GROUP_FLAT_BAR = 1, GROUP_ANGLE = 3, GROUP_I_SHAPE = 4;

void Set_Frame_Flags(Screen_Frame* f)
{
    const Joint_Geometry_Record* g = f->g;
    f->has_column = g->config != JOINT_BEAM_SPLICE;
    f->corner_vertical = g->config == JOINT_FRAME_CORNER && g->variant == 1;
    f->corner_horizontal = g->config == JOINT_FRAME_CORNER && g->variant == 2;
    f->corner_diagonal = g->config == JOINT_FRAME_CORNER && g->variant == 3;
    f->head_inclined = g->config == JOINT_COLUMN_HEAD && g->variant == 1;
    f->head_variant_2 = g->config == JOINT_COLUMN_HEAD && g->variant == 2;
    f->cover_splice = g->config == JOINT_BEAM_SPLICE && g->side[0].joint_type == JOINT_COVER_PLATES;
}

// Plates of the three splice records (top flange, web, bottom flange) and the level differences
// of the spliced beams; zeros for absent records and for joints other than the cover-plate splice.
void Set_Frame_Splice_Values(Screen_Frame* f)
{
    const Joint_Geometry_Record* g = f->g;
    const Splice_Plates_Record* r[3] = {&g->splice_top, &g->splice_web, &g->splice_bottom};
    for (int i = 0; i < 3; ++i) {
        f->sp_t[i] = f->sp_half_b[i] = f->sp_half_l[i] = f->sp_inner_t[i] = f->sp_inner_b[i] = 0;
        f->sp_filler_outer[i] = f->sp_filler_inner[i] = 0;
        if (!f->cover_splice || !r[i]->outer_present) continue;
        f->sp_t[i] = r[i]->outer_plate.T;
        f->sp_half_b[i] = r[i]->outer_plate.B / 2;
        f->sp_half_l[i] = r[i]->outer_plate.L / 2;
        if (r[i]->inner_present) {
            f->sp_inner_t[i] = r[i]->inner_plate.T;
            f->sp_inner_b[i] = r[i]->inner_plate.B;
        }
        f->sp_filler_outer[i] = r[i]->derived_values[0];
        f->sp_filler_inner[i] = r[i]->derived_values[1];
    }
    f->filler_outer = f->sp_filler_outer[0];
    f->filler_inner = f->sp_filler_inner[0];
    f->level_diff[0] = f->level_diff[1] = 0;
    if (f->cover_splice) {
        const double z_R = g->side[0].beam.Z_S, z_L = g->side[1].beam.Z_S;
        f->level_diff[0] = z_R + g->splice_offset - z_L;
        f->level_diff[1] = z_L + g->web_splice_position - g->splice_offset;
    }
}

void Set_Frame_Colours(Screen_Frame* f)
{
    f->c_pale_blue = Screen_Pale_Blue;
    f->c_blue_grey = Screen_Light_Blue;
    f->c_light_grey = Screen_Light_Grey;
    f->c_grey_violet = Screen_Blue_Grey;
    f->c_pale_green = Screen_Pale_Green_2;
    f->c_weld = Screen_Grey;
    f->c_black = Screen_Black;
    f->c_blue = Screen_Blue;
    f->c_red = Screen_Red;
    f->c_green = Screen_Green;
    f->c_orange = Screen_Pale_Orange;
}

// 1 when the profile is of none of the groups (checked on a copy: the check completes the
// section values of the record it is given).
int Is_Profile_Refused(const Profile_Record* p, const int* groups)
{
    Profile_Record copy;
    Copy_Profile(p, &copy);
    return Check_Profile_Type_In_List(&copy, groups, nullptr, 0, "") != 0;
}

const Profile_Record* Get_Checked_Profile(const Joint_Side_Record& s)
{
    return s.joint_type == JOINT_FLANGE_CLEATS ? &s.cleat_profile : &s.beam;
}

void Add_Refused_Name(const Profile_Record* p, char* names, size_t size)
{
    if (p->Kind != 1) return;
    const size_t used = std::strlen(names);
    std::snprintf(names + used, size - used, "%s%.*s", used > 0 ? ", " : "", PROFILE_NAME_WIDTH - 1, p->Name);
}

// Checks the column (or without a column the right beam) and the left beam against the shape
// groups the joint can take; the names of refused profile-manager profiles go to names.
// Returns the number of refused profiles.
int Check_Sketch_Profiles(const Joint_Geometry_Record* g, char* names, size_t size)
{
    int groups[4], n = 0;
    groups[n++] = GROUP_I_SHAPE;
    if (g->side[0].joint_type == JOINT_FLANGE_CLEATS || g->side[1].joint_type == JOINT_FLANGE_CLEATS)
        groups[n++] = GROUP_ANGLE;
    if (g->side[0].joint_type == JOINT_COVER_PLATES) groups[n++] = GROUP_FLAT_BAR;
    groups[n] = -1;

    const Profile_Record* checked[2] = {nullptr, nullptr};
    if (g->config != JOINT_BEAM_SPLICE) checked[0] = &g->column.profile;
    else if (g->sides == JOINT_SIDE_RIGHT || g->sides == JOINT_SIDES_BOTH) checked[0] = Get_Checked_Profile(g->side[0]);
    if (g->sides == JOINT_SIDE_LEFT || g->sides == JOINT_SIDES_BOTH) checked[1] = Get_Checked_Profile(g->side[1]);

    names[0] = '\0';
    int refused = 0;
    for (const Profile_Record* p : checked)
        if (p != nullptr && Is_Profile_Refused(p, groups)) {
            ++refused;
            Add_Refused_Name(p, names, size);
        }
    Trim_String(names);
    return refused;
}

void Show_Profile_Message(int x1, int y1, int x2, int y2, const char* names)
{
    // Centred in the area; the names' box starts 40 px lower, which centres them 20 px below
    // the message, on the next line.
    const int code = 0xC0;
    Pop_RFont(0x1001);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxBTxt(x1, y1, x2, y2, Profile_Message, UTF8_Prefix_Bytes(Profile_Message, PROFILE_MESSAGE_CHARS), code);
    if (names[0] != '\0') pxBTxt(x1, y1 + 40, x2, y2, names, static_cast<int>(std::strlen(names)), code);
    Push_RFont();
}

// The band of a cover-plate splice's plate captions and plans below the drawing: fixed pixels
// and plate widths in mm (scaled with the drawing). None for other joints or the elevation only,
// which writes no captions.
struct Caption_Band {
    int fixed_px;
    double plates_mm;
};

Caption_Band Get_Caption_Band(const Screen_Frame* f)
{
    Caption_Band b = {0, 0.0};
    if (f->cover_splice && Sketch_Elevation_Only == 0) b.fixed_px = Calc_Screen_Cover_Caption_Height(f->g, 0.0, &b.plates_mm);
    return b;
}

// Room for a side's plate chains between the elevation and its end view: the three chains stand
// 120, 80 and 40 px from the view (the widest label, "p1,20", and its 4 px to the line fit
// between the next chain's ticks), their ticks reach 10 px beyond, and the labels stand right
// of the chains (up to about 20 px on the left side, where the first chain is the outermost).
constexpr int CHAIN_GAP_PX = 150;

// The chains of a plate under the beam running over the column (horizontal frame corner, column
// head of variant 2) take the 45 px at the bottom of the area: the column ends 50 px higher, so
// that its lines and ribs do not run through their labels.
constexpr int BOTTOM_BAND_PX = 50;

int Has_Bottom_Chain(const Screen_Frame* f)
{
    if (!f->corner_horizontal && !f->head_variant_2) return 0;
    for (int k = 0; k < 2; ++k)
        if (Has_Joint_Side(f->g, k) && f->g->side[k].joint_type == JOINT_END_PLATE) return 1;
    return 0;
}

// "links" (about 25 px) and its 3 px beside the far end of the plate under the beam of the
// horizontal frame corner.
constexpr int PLATE_LABEL_ROOM_PX = 30;

// Beyond the outer stop of a narrow edge distance in an end view its label (about 14 px) and
// its 4 px from the stop would leave the 10 px border: 12 px more on each side hold it.
constexpr int LABEL_MARGIN_PX = 12;

// The plate under the beam running over the column head carries "links" and "rechts" beyond its
// ends, where its far end may be the drawing's outermost part: room for the wider label.
int Get_Side_Label_Margin(const Screen_Frame* f)
{
    if (!f->head_variant_2) return 0;
    return std::max(Get_Screen_Label_Width("links"), Get_Screen_Label_Width("rechts")) + 4;
}

// Each plan's height is twice a rounded half width: up to a pixel more than its width scaled.
constexpr int CAPTION_ROUNDING_PX = 2;

// The scale that fits the measured drawing, and below it the captions' band, the lying plate's
// chain band or the rows kept below a splice or mitred corner, into the rectangle less 10 px on
// every side; the other dimension of the rectangle shrinks to the drawing. y2 ends the drawing
// itself (the captions' band follows it). 0 when the rectangle leaves no room.
double Fit_Sketch_Scale(const Screen_Measure& m, const Caption_Band& band, Screen_Frame* f)
{
    const int reserved = (band.fixed_px > 0 ? band.fixed_px + CAPTION_ROUNDING_PX : 0) + f->bottom_band_px + f->below_px;
    const int gaps = f->chain_gap_px[0] + f->chain_gap_px[1] + 2 * f->margin_px + f->left_room_px;
    const double sx = static_cast<double>(f->x2 - f->x1 - 20 - gaps) / m.W;
    const double sy = static_cast<double>(f->y2 - f->y1 - 20 - reserved) / (m.H + band.plates_mm);
    if (sx <= 0 || sy <= 0) return 0;
    if (sy > sx) {
        f->y2 = f->y1 + Round_To_Int_Bias(m.H * sx) + 20 + f->bottom_band_px + f->below_px;
        return sx;
    }
    f->x2 = f->x1 + Round_To_Int_Bias(m.W * sy) + 20 + gaps;
    if (band.fixed_px > 0) f->y2 = f->y1 + Round_To_Int_Bias(m.H * sy) + 20;
    return sy;
}

void Set_Frame_Scaled_Values(Screen_Frame* f, const Screen_Measure& m)
{
    const Profile_Record& c = f->g->column.profile;
    f->half_px = Screen_Px(f, 0.5);
    f->sqrt2_px = Screen_Px(f, std::sqrt(2.0));
    f->two_px = Screen_Px(f, 2.0);
    f->hundred_px = Screen_Px(f, 100.0);
    f->h_c_px = f->has_column ? Screen_Px(f, c.H) : 0;
    f->t_fc_px = f->has_column ? Screen_Px(f, c.T_FO) : 0;
    for (int k = 0; k < 2; ++k) {
        f->end_view_x[k] = f->x1 + 10 + f->margin_px + f->left_room_px + Screen_Px(f, m.view_x[k]);
        f->end_view_w[k] = Screen_Px(f, m.side[k].view);
    }
    // The right view lies beyond both chain gaps, the left one before them.
    f->end_view_x[0] += f->chain_gap_px[0] + f->chain_gap_px[1];
}

// The beam stages, in drawing order; each has a right-side and a left-side form.
using Screen_Stage = void (*)(const Screen_Frame*, const Screen_Side*, int);
const Screen_Stage Beam_Stages[] = {
    Draw_Screen_Beam_Web,       Draw_Screen_Beam_Stiffeners, Draw_Screen_Beam_Flanges,  Draw_Screen_Rib_Plate,
    Draw_Screen_Cover_Fillers,  Draw_Screen_Side_Web_Plate,  Draw_Screen_End_Plate,     Draw_Screen_Bolt_Rows,
    Draw_Screen_Welded_Joint,   Draw_Screen_Cover_Splice,    Draw_Screen_Flange_Cleats,
};

void Draw_Side_Column(const Screen_Frame* f, const Screen_Side* side)
{
    Draw_Screen_Column(f, side, side->d);
    Draw_Screen_Column_Stiffeners(f, side, side->d);
}

void Draw_Side_Beam(const Screen_Frame* f, const Screen_Side* side)
{
    // A beam splice: the second half mirrored about the splice line, with side 0's values. A
    // half's stages run in a row (each takes corner points the one before left in the shared
    // buffer); the cover plates across the splice line come after both halves, which would
    // otherwise cover their other half.
    const bool both_halves = !f->has_column && side->k == 0;
    const int forms[2] = {side->d, -1};
    for (int i = 0; i < (both_halves ? 2 : 1); ++i)
        for (Screen_Stage stage : Beam_Stages)
            if (!both_halves || stage != Draw_Screen_Cover_Splice) stage(f, side, forms[i]);
    if (both_halves)
        for (int form : forms) Draw_Screen_Cover_Splice(f, side, form);
    Draw_Screen_System_Lines(f, side, side->d);
    Draw_Screen_Elevation_Dimensions(f, side, side->d);
}

// The elevation of the selected sides. With both sides detailed each side's column body covers
// the whole column: both bodies come first, then the column plates and stiffeners of both, the
// beams with their lines and chains, and the node markers of every side last, so that no pass
// of the second side paints over what the first drew.
void Draw_Elevation(const Screen_Frame* f, const Screen_Side* sides)
{
    for (int k = 0; k < 2; ++k)
        if (f->selected[k]) Draw_Screen_Column_Body(f, &sides[k]);
    for (int k = 0; k < 2; ++k)
        if (f->selected[k]) Draw_Side_Column(f, &sides[k]);
    for (int k = 0; k < 2; ++k)
        if (f->selected[k]) Draw_Side_Beam(f, &sides[k]);
    for (int k = 0; k < 2; ++k)
        if (f->selected[k]) Draw_Screen_Node_Markers(f, &sides[k]);
}

}  // namespace

int Set_Screen_Sketch_Mode(int mode, int side_selection)
{
    if (!Colours_Ready) {
        Init_Screen_Colours();
        Colours_Ready = 1;
    }
    Sketch_Elevation_Only = mode;
    Sketch_Side_Selection = side_selection;
    return side_selection;
}

int Draw_Joint_Sketch_Screen(int x1, int y1, int x2, int y2, double scale, const Joint_Geometry_Record* geometry)
{
    Screen_Frame f = {};
    f.g = geometry;
    f.x1 = x1;
    f.y1 = y1;
    f.x2 = x2;
    f.y2 = y2;
    Set_Frame_Flags(&f);
    if (Check_Sketch_Profiles(geometry, Sketch_Message_Text, sizeof Sketch_Message_Text) > 0) {
        Show_Profile_Message(x1, y1, x2, y2, Sketch_Message_Text);
        return 0;
    }
    Set_Frame_Splice_Values(&f);
    for (int k = 0; k < 2; ++k)
        f.chain_gap_px[k] = Is_Side_Drawn(geometry, Sketch_Side_Selection, k) && Has_Screen_Plate_Chains(&f, k) ? CHAIN_GAP_PX : 0;
    f.bottom_band_px = Has_Bottom_Chain(&f) ? BOTTOM_BAND_PX : 0;

    Screen_Measure m;
    Measure_Screen_Joint(&f, &m);
    f.W_total = m.W;
    f.H_total = m.H;
    for (int k = 0; k < 2; ++k) {
        f.S[k] = m.side[k].S;
        f.R[k] = m.side[k].R;
    }
    const Caption_Band band = Get_Caption_Band(&f);
    if (scale < 0.001) {
        if (m.W < 1 || m.H < 1) return 0;
        f.margin_px = std::max(Sketch_Elevation_Only == 0 ? LABEL_MARGIN_PX : 0, Get_Side_Label_Margin(&f));
        if (f.corner_diagonal || (geometry->config == JOINT_BEAM_SPLICE && geometry->side[0].joint_type == JOINT_END_PLATE))
            f.below_px = SKETCH_SPLICE_BELOW_BOX;
        // The beam runs over the column from its far face on: nothing of the drawing stands
        // beyond the plate's far end but the label there.
        if (f.corner_horizontal && geometry->sides == JOINT_SIDE_RIGHT && geometry->side[0].joint_type == JOINT_END_PLATE)
            f.left_room_px = PLATE_LABEL_ROOM_PX;
        scale = Fit_Sketch_Scale(m, band, &f);
        if (scale <= 0) return 0;
        f.L = m.L;
        f.U[0] = m.U[0];
        f.U[1] = m.U[1];
    }
    f.scale = scale;
    // The captions' band below the drawing: reserved by the fit, taken from the bottom of a
    // rectangle given with its scale.
    const int band_px = band.fixed_px > 0 ? Calc_Screen_Cover_Caption_Height(geometry, scale, nullptr) : 0;
    if (band_px > 0 && f.y2 + band_px > y2) f.y2 = std::max(f.y1, y2 - band_px);
    f.caption_y = f.y2;
    f.column_bottom = f.y2 - 10 - f.bottom_band_px;

    pxFgc(GetZEBColor(-21));
    pxRect(f.x1, f.y1, f.x2, f.y2 + band_px);
    Set_Screen_Label_Room(f.x1, f.x2);
    Set_Frame_Colours(&f);
    Set_Frame_Scaled_Values(&f, m);

    for (int k = 0; k < 2; ++k) f.selected[k] = Is_Side_Drawn(geometry, Sketch_Side_Selection, k);
    Screen_Side sides[2];
    for (int k = 0; k < 2; ++k)
        if (f.selected[k]) Setup_Screen_Side(&f, k, &sides[k]);
    Draw_Elevation(&f, sides);
    if (Sketch_Elevation_Only == 0)
        for (int k = 0; k < 2; ++k)
            if (f.selected[k]) {
                Draw_Screen_End_View(&f, &sides[k]);
                Draw_Screen_End_View_Dimensions(&f, &sides[k]);
            }
    // The labels' room holds for this drawing only.
    Set_Screen_Label_Room(0, 1 << 20);
    return f.y2 + band_px - f.y1;
}
