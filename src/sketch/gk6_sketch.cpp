// Sketch of basic component 6, the flange cleat in bending: side section through the connected
// plate, the cleat (an angle: leg 1 bolted to the plate, leg 2 under the beam flange), its bolt
// and the forces F_a; a front view of the cleat as the second view.
#include <algorithm>
#include <cmath>

#include "component/gk6_flange_cleat.h"
#include "graphics/gr_marks.h"
#include "graphics/gr_text.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "sketch/component_sketch.h"
#include "sketch/component_sketch_tools.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_bolts.h"

namespace {

// Without a usable T_2 a twentieth of the width is assumed. Extent and both views call this
// function, so they agree on the thickness.
double Plate_Thickness(const GK6_Flange_Cleat_Record* r) { return r->T_2 > 0.1 ? r->T_2 : 0.05 * r->B_A; }

// Length of leg 2 as drawn.
double Leg_2(const GK6_Flange_Cleat_Record* r) { return std::max(1.5 * r->L_1A, r->Bolt.E + r->G_A); }

// A given profile is drawn with its own legs, but the positions around it still come from L_1A,
// T_1A and T_2A, so these have to match the profile.
Profile_Record Cleat_Profile(const GK6_Flange_Cleat_Record* r)
{
    if (r->From_Profile) return r->Profile;
    return Sketch_Temporary_Profile(3, Leg_2(r), r->T_2A, r->L_1A, r->T_1A, 1, r->R_A);
}

// x0 is the middle of the picture. The cleat hangs with its outer corner at (X_F, y_f), leg 1
// running down the plate and leg 2 out under the beam.
void Draw_Side_Section(const GK6_Flange_Cleat_Record* r, double u, double x0, double y0, double bx, double by)
{
    double width1 = 0, H = 0;
    Calc_GK6_Sketch_Extent(r, &width1, nullptr, &H);
    const Bolt_Record& b = r->Bolt;
    const double b_a = r->B_A, t_c = Plate_Thickness(r), g_a = r->G_A, t_1a = r->T_1A, t_2a = r->T_2A;
    const double X_L = x0 - width1 / 2, X_W = X_L + 0.3 * b_a, X_F = X_W + t_c, X_R = x0 + width1 / 2;
    // Both heights count from the lower end of leg 1, which lies b.E above y0. With b.E = 40, L_1A
    // = 100 and E_1 = 60, the underside of the beam is at 140 and the bolt axis at 100.
    const double y_f = y0 + b.E + r->L_1A, y_b = y0 + b.E + r->E_1;
    Draw_Sketch_Rect(X_W, y0, X_F, y0 + H, 6, 34, -1, -1);
    Sketch_Black_Line(X_F, y0, X_F, y0 + H);
    Draw_Sketch_Rect(X_L, y0, X_W, y0 + H, 5, 43, -1, -1);
    Sketch_Black_Line(X_W, y0, X_W, y0 + H);
    Sketch_Dashed_Line(X_L + 0.2 * b_a, y0, X_L + 0.2 * b_a, y0 + H, 6);
    // Beam flange and web beyond the gap.
    Draw_Sketch_Rect(X_F + g_a, y_f, X_R, y_f + t_c, 6, 34, -1, -1);
    Sketch_Black_Line(X_F + g_a, y_f, X_R, y_f);
    // The beam flange is drawn as thick as the connected plate, since no beam thickness of its own
    // is used.
    Draw_Sketch_Rect(X_F + g_a, y_f + t_c, X_R, y0 + H, 5, 43, -1, -1);
    Sketch_Black_Line(X_F + g_a, y_f + t_c, X_R, y_f + t_c);
    Sketch_Black_Line(X_F + g_a, y_f, X_F + g_a, y0 + H);
    Set_GR_Palette_Colour(0);
    Sketch_Dim(X_F + g_a, y0 + H + by, X_F, y0 + H + by, -2);
    const Profile_Record p = Cleat_Profile(r);
    Sketch_Draw_Section(&p, X_F, y_f, u, 16);
    // The fillet radius is labelled only for rolled angles.
    if (p.Rolled) Draw_Sketch_Radius_Label(X_F + t_1a + r->R_A / 4, y_f - t_2a - r->R_A / 4, r->R_A, 0, u, 0, 0, 0);
    Set_GR_Palette_Colour(0);
    Sketch_Dim(X_R + bx, y_f - t_2a, X_R + bx, y_f, 2);
    Sketch_Dim(X_F + t_1a, y0 - by, X_F, y0 - by, -2);
    // The bolt clamps leg 1 and the plate, so its grip is t_1a + t_c.
    Draw_Sketch_Bolt_Side(X_F + t_1a, y_b, X_W, y_b, b.D / 2, b.E / 2, b.T_K, b.T_M, b.HV ? b.T_P : 0.0, b.T_P,
                          b.D_P / 2, 0, 10, 59, 0);
    if (const char* name = Sketch_Standard_Bolt_Name(b)) {
        Set_GR_Palette_Colour(0);
        Draw_GR_Text_Printf(X_F + t_1a + b.T_K + b.T_P + 0.1 * u, y_b, 4, 3, "%s", name);
    }
    Set_GR_Palette_Colour(0);
    if (r->E_1 > 0.1) Sketch_Dim(X_R + bx, y0 + b.E, X_R + bx, y_b, -2);
    Sketch_Force_Style(4);
    const double L = std::max(0.1 * b_a, 0.6 * u);
    Draw_GR_Force_Arrow_H(X_W - b.T_P - b.T_K - 0.1 * b_a - L, y_b, -L, "Fa");
    // This force acts at mid-thickness of leg 2, the opposite one at the bolt axis. With L_1A =
    // 100, E_1 = 60 and t_2a = 10 they are 100 - 5 - 60 = 35 apart in height.
    Draw_GR_Force_Arrow_H(X_F + Leg_2(r) + L / 2, y_f - t_2a / 2, L, "Fa");
    Set_GR_Palette_Colour(0);
}

// Here x0 is the right edge, and the view spans b_a to its left.
void Draw_Front_View(const GK6_Flange_Cleat_Record* r, double u, double x0, double y0, double bx, double by)
{
    double H = 0;
    Calc_GK6_Sketch_Extent(r, nullptr, nullptr, &H);
    const Bolt_Record& b = r->Bolt;
    const double b_a = r->B_A, t_c = Plate_Thickness(r), y_f = y0 + b.E + r->L_1A, y_b = y0 + b.E + r->E_1;
    Draw_Sketch_Rect(x0 - b_a, y0, x0, y0 + H, 5, 43, -1, -1);
    Sketch_Black_Line(x0 - b_a, y0, x0 - b_a, y0 + H);
    Sketch_Black_Line(x0, y0, x0, y0 + H);
    // The beam flange with a piece of its web, seen end on.
    const Profile_Record t = Sketch_Temporary_Profile(11, y0 + H - y_f, 0.8 * t_c, b_a, t_c, 1, t_c);
    Sketch_Draw_Section(&t, x0 - b_a / 2, y_f, u, 6);
    // Half the web thickness of the section above in either case: 0.4 * t_c, which for the assumed
    // t_c = 0.05 * b_a is 0.02 * b_a.
    const double half = r->T_2 > 0.1 ? 0.4 * t_c : 0.02 * b_a;
    Draw_GR_Line_Styled(x0 - b_a / 2 - half, y0 + H, x0 - b_a / 2 + half, y0 + H, 1, 1);
    Draw_Sketch_Rect(x0 - b_a, y0 + b.E, x0, y_f, 16, 43, 1, 0);
    Sketch_Black_Line(x0 - b_a, y_f - r->T_2A, x0, y_f - r->T_2A);
    Sketch_Dashed_Line(x0 - b_a, y_f - r->T_2A - r->R_A, x0, y_f - r->T_2A - r->R_A, 16);
    Set_GR_Palette_Colour(0);
    Sketch_Dim(x0 + bx, y0 + b.E, x0 + bx, y_f, -2);
    Sketch_Dim(x0, y0 - by, x0 - b_a, y0 - by, -2);
    const bool sunk = b.Countersunk && b.T_K_S > 0.1;
    // The two bolts always stand at the quarter points, 50 and 150 from the right edge for b_a =
    // 200, whatever the real spacing.
    for (double f : {0.75, 0.25}) {
        if (sunk)
            Draw_Sketch_Bolt_Plan(x0 - f * b_a, y_b, 0.0, b.D / 2, b.S / 2, 10, 59, 16, 1);
        else
            Draw_Sketch_Bolt_Plan(x0 - f * b_a, y_b, b.D / 2, b.E / 2, b.Washers == 2 ? b.D_P / 2 : 0.0, 10, 59, 16, 1);
    }
}

}  // namespace

// With B_A = 200, T_2 = 12, L_1A = 100, b.E = 40 and G_A = 10, leg 2 is drawn 150 long, the width
// is 12 + 150 + 60 + 40 + 10 = 272 and the height 100 + 100 + 40 = 240. Results with a null
// pointer are left out.
void Calc_GK6_Sketch_Extent(const GK6_Flange_Cleat_Record* r, double* width1, double* width2, double* height)
{
    const double e_b = r->Bolt.E;
    if (width1) *width1 = Plate_Thickness(r) + Leg_2(r) + 0.3 * r->B_A + e_b + r->G_A;
    if (width2) *width2 = r->B_A;
    if (height) *height = 0.5 * r->B_A + r->L_1A + e_b;
}

// Any mode other than 1 or 2 only sets up the styles and draws nothing.
void Draw_GK6_Sketch(const GK6_Flange_Cleat_Record* r, FILE*, double u, double x0, double y0, double band_x,
                     double band_y, int mode)
{
    Init_Sketch_Style_Set();
    if (mode == 1) Draw_Side_Section(r, u, x0, y0, band_x * u, band_y * u);
    if (mode == 2) Draw_Front_View(r, u, x0, y0, band_x * u, band_y * u);
}

double Show_GK6_Sketch(const GK6_Flange_Cleat_Record* r, FILE* list)
{
    return Show_Component_Sketch<GK6_Flange_Cleat_Record, Calc_GK6_Sketch_Extent, Draw_GK6_Sketch>(r, list,
                                                                                                CENTRED_SKETCH);
}
