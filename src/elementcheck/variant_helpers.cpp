// Field callbacks, section-sketch scale and section views of the variant sheets.
#include "elementcheck/variant_helpers.h"

#include <algorithm>

#include "elementcheck/variant_values.h"
#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "joint/joint_geometry.h"
#include "sketch/screen_profile.h"
#include "widgets/view_area.h"

// Corrects numbers typed into the variant sheets, keeps haunch length, height and angle
// consistent, and draws member cross-sections at one common scale. The field callbacks change the
// edited double in place and write the dependent haunch value for the side that Variant_Sheet_Side
// selects. Calc_Section_Sketch_Scale has to run before a section is drawn, since both section
// views read the shared Section_Sketch_Scale at drawing time. Each view unpacks its record, picks
// a reference point and passes both to Draw_Section.
double Section_Sketch_Scale = 0.0;
int Variant_Sheet_Side = 0;
int Variant_Sheet_Hints = 1;
int Variant_Hint_Colour = 0;

const char* const Variant_Hint_Text = "Für weitere Einstellungen Button (s. Register 1) aktivieren";

namespace {

void Clamp(double* x, double lo, double hi)
{
    if (*x < lo) *x = lo;
    if (*x > hi) *x = hi;
}

// Anything other than 1 counts as side 0, so the result can index the per-side haunch arrays
// directly.
int Side()
{
    return Variant_Sheet_Side == 1 ? 1 : 0;
}

// Width and height candidates of a member section by its shape code; false when it does not count.
bool Section_Extent(const Profile_Record& p, double* w, double* h)
{
    switch (p.Shape_Type) {
    case 4: case 5: case 7: case 10: case 13:
        *w = std::max(p.B_FO, p.B_FU), *h = p.H;
        return true;
    // The roles are swapped here: H is the width and B_FO the height. Draw_Beam_Section_View
    // relies on the same reading when it shifts shape 3 left by half of H and down by B_FO.
    case 3: case 8:
        *w = p.H, *h = p.B_FO;
        return true;
    case 6: case 12: case 11: case 15:
        *w = p.B_FO, *h = p.H;
        return true;
    case 1:
        *w = p.T_W, *h = p.H;
        return true;
    case 2: case 9:
        *w = p.H, *h = p.H;
        return true;
    // B_UO and B_UU count twice, and the wider of the two sums wins: B_FO 200 with B_UO 15 gives
    // 230, which beats a B_FU of 220 with B_UU 0.
    case 16:
        *w = std::max(p.B_FO + 2 * p.B_UO, p.B_FU + 2 * p.B_UU), *h = p.H;
        return true;
    case 17:
        *w = p.B_FU, *h = p.H;
        return true;
    // w and h stay untouched, so the caller must skip the member instead of using them.
    default:
        return false;
    }
}

void Draw_Section(int x, int y, int x2, int y2, Profile_Record* profile, int plates, Plate_Record* web_plate,
                  double weld, int stiffeners, Plate_Record* stiffener, double cut)
{
    Screen_Sketch_Options_Record o;
    Clear_Screen_Sketch_Options(&o);
    o.x1 = x, o.y1 = y, o.x2 = x2, o.y2 = y2;
    o.scale = Section_Sketch_Scale;
    o.fill_colour = Screen_Pale_Blue;   // (213,213,255)
    o.outline_colour = Screen_Black;
    o.outline_width = 1;
    o.profile = profile;
    o.web_plate_sides = plates;
    o.web_plate = web_plate;
    o.web_plate_weld = weld;
    o.stiffeners = stiffeners;
    o.stiffener_plate = stiffener;
    o.stiffener_cut = cut;
    Draw_Screen_Profile_Section(&o, 1);
}

} // namespace

void Clamp_Float_Plus_Minus_85(int, double* number)
{
    if (number) Clamp(number, -85.0, 85.0);
}

void Clamp_Float_0_To_75(int, double* number)
{
    if (number) Clamp(number, 0.0, 75.0);
}

void On_Haunch_Angle_Changed(int, double* number)
{
    if (!number) return;
    // Clamping comes first so that the height is derived from the angle the field ends up with.
    Clamp(number, -85.0, 85.0);
    const int s = Side();
    Variant_Sheet_Values.haunch_height[s] =
        Calc_Haunch_Height(Variant_Sheet_Values.haunch_length[s], Variant_Sheet_Values.alpha_b[s], *number, nullptr, 0);
}

void On_Haunch_Length_Changed(int, double* number)
{
    if (!number) return;
    if (*number < 0) *number = 0;
    const int s = Side();
    Variant_Sheet_Values.haunch_height[s] =
        Calc_Haunch_Height(*number, Variant_Sheet_Values.alpha_b[s], Variant_Sheet_Values.alpha_v[s], nullptr, 0);
}

// Editing the height solves for the angle, while editing the length or the angle solves for the
// height. The length is therefore never derived.
void On_Haunch_Height_Changed(int, double* number)
{
    if (!number) return;
    if (*number < 0) *number = 0;
    const int s = Side();
    Variant_Sheet_Values.alpha_v[s] =
        Calc_Haunch_Angle(Variant_Sheet_Values.haunch_length[s], Variant_Sheet_Values.alpha_b[s], *number);
}

void Calc_Section_Sketch_Scale(const Joint_Geometry_Record* g, int width, int height)
{
    if (!g) return;
    // These start values mark that no member has counted yet: W - lower is then -2000000, and the
    // check below returns with the old scale kept. The first member that counts sets lower to 0.
    double lower = 1000000.0, W = -1000000.0, H = -1000000.0;
    const Profile_Record& c = g->column.profile;
    if (Is_Profile_Type_In_Group(4, c.Shape_Type)) {
        W = std::max(c.B_FO, c.B_FU), H = c.H, lower = 0;
    }
    for (int k = 0; k < 2; ++k) {
        // Index 0 is the right beam and 1 the left, so a side the joint lacks does not shrink the
        // sketch.
        if (k == 0 && g->sides == JOINT_SIDE_LEFT) continue;
        if (k == 1 && g->sides == JOINT_SIDE_RIGHT) continue;
        double w = 0, h = 0;
        if (!Section_Extent(g->side[k].beam, &w, &h)) continue;
        lower = 0;
        W = std::max(W, w), H = std::max(H, h);
    }
    if (W - lower < 1 || H - lower < 1) return;
    // The tighter direction decides: a section 300 wide and 600 high in 240 × 240 px gives
    // min(0.8, 0.4) = 0.4.
    Section_Sketch_Scale = std::min(width / (W - lower), height / (H - lower));
}

void Add_Beam_Section_View_to_View_Area(int area, int x, int y, int size, Joint_Geometry_Record* g, int width,
                                        int height, int side)
{
    if (!g || side < 0 || side > 1) return;
    Calc_Section_Sketch_Scale(g, width, height);
    // The item receives a pointer into the geometry, so the geometry has to stay in place as long
    // as the item can be drawn.
    Add_Draw_Callback_to_View_Area(area, x, y, x + size, y + size, &g->side[side], Draw_Beam_Section_View);
}

void Draw_Beam_Section_View(int x1, int y1, int x2, int y2, void* data)
{
    auto* s = static_cast<Joint_Side_Record*>(data);
    if (!s) return;
    const double k = Section_Sketch_Scale;
    Profile_Record& p = s->beam;
    int x = x1, y = y1;
    // With a usable scale the section hangs from the top centre of the item, and some shapes shift
    // that point. Shape 3 with H 200 and B_FO 100 at scale 0.4 moves about 40 px left and 40 px
    // down. Without a scale the whole rectangle is passed on.
    if (k > 0.0001) {
        x = (x1 + x2) / 2;
        if (p.Shape_Type == 3) {
            x -= Round_To_Int_Bias(0.5 * k * p.H);
            y += Round_To_Int_Bias(k * p.B_FO);
        } else if (p.Shape_Type == 6 || p.Shape_Type == 12) {
            x -= Round_To_Int_Bias(0.5 * k * p.B_FO);
            y += Round_To_Int_Bias(0.5 * k * p.H);
        } else if (p.Shape_Type == 1) {
            x -= Round_To_Int_Bias(0.5 * k * p.T_W);
        }
        x2 = 0, y2 = 0;   // the drawer takes the scale and the reference point
    }
    Draw_Section(x, y, x2, y2, &p, s->web_plate_count, &s->web_plate, s->web_plate_weld, s->stiffeners,
                 &s->stiffener_plate, s->stiffener_cutout);
}

void Draw_Column_Section_View(int x1, int y1, int x2, int y2, void* data)
{
    auto* c = static_cast<Joint_Column_Record*>(data);
    if (!c) return;
    int x = x1;
    // The column uses the top centre for every shape, with none of the shifts the beam view makes.
    if (Section_Sketch_Scale > 0.001) {
        x = (x1 + x2) / 2;
        x2 = 0, y2 = 0;
    }
    Draw_Section(x, y1, x2, y2, &c->profile, c->web_plate_count, &c->web_plate, c->web_plate_weld, c->stiffeners,
                 &c->stiffener_plate, c->stiffener_cutout);
}

void Set_Variant_Sheet_Hints(int flag)
{
    Variant_Sheet_Hints = flag;
}
