// Tools shared by the beam, plate, bolt and weld stages of the screen elevation.

#include "screen/screen_stage_tools.h"

#include <cmath>

#include "graphics/plot_palette.h"
#include "gui/px.h"
#include "joint/joint_geometry.h"
#include "screen/screen_joint.h"
#include "sketch/screen_sketch.h"

namespace {

// Angles in the side record are in degrees, those in Screen_Side in radians: multiply by DEG on
// the way in, divide where a function such as Calc_Haunch_Height wants degrees.
constexpr double DEG = SCREEN_PI / 180.0;

}  // namespace

Screen_Joint_Plane Get_Screen_Joint_Plane(const Screen_Side* side)
{
    const Joint_Side_Record* s = side->s;
    // A stored section is returned unchanged, so the haunch below is never added to it.
    if (s->joint_section.H > 0.001) return {s->joint_section.H, s->joint_section.T_FO, s->joint_section.T_FU};
    // The joint plane cuts an inclined flange obliquely, hence the division by the cosine.
    Screen_Joint_Plane p{Calc_Member_Height_Inclined(s), s->beam.T_FO / side->cos_b, s->beam.T_FU / side->cos_b};
    if (side->haunched) {
        // The haunch deepens the section below (and with the second haunch above) the beam; its
        // flange, cut by the joint plane at alpha_v, becomes the section's flange there.
        const double h_v = Calc_Haunch_Height(s->haunch_length, side->alpha_b / DEG, side->alpha_v / DEG, nullptr, 0);
        const double t_v = s->haunch_flange_thickness / side->cos_v;
        // With a beam depth of 300 and a haunch height of 100 this gives 400, or 500 with haunches
        // on both faces.
        p.h += s->haunch_both_faces ? 2 * h_v : h_v;
        p.t_fu = t_v;
        if (s->haunch_both_faces) p.t_fo = t_v;
    }
    return p;
}

// Zero doubles as "no haunch": Draw_Lying_Column_Welds tests for it and otherwise divides by the
// sine of the angle, so angles with a vanishing sine or cosine must end here as zero.
double Get_Screen_Raw_Haunch_Angle(const Screen_Side* side)
{
    const Joint_Side_Record* s = side->s;
    if (!s->haunch_present) return 0.0;
    const double alpha_v = s->haunch_angle * DEG;
    if (std::fabs(std::sin(alpha_v)) < 1e-9 || std::fabs(std::cos(alpha_v)) < 1e-9) return 0.0;
    if (std::fabs(std::sin(alpha_v - side->alpha_b)) < 1e-9) return 0.0;
    return alpha_v;
}

bool Has_Screen_Open_Edge(const Screen_Frame* f) { return f->g->intermediate_plate.T > 0.1; }

Screen_Inclined_Face Get_Screen_Inclined_Face(const Screen_Frame* f, const Screen_Side* side, int form)
{
    const double s_ = f->scale, g = side->s->end_plate_angle * DEG;
    const double h_c = f->g->column.profile.H, h = Get_Screen_Joint_Plane(side).h;
    // A welded side without the intermediate plate has no plates: the beam meets the column.
    const bool plates = side->type == JOINT_END_PLATE || (side->type == JOINT_WELDED && Has_Screen_Open_Edge(f));
    // Without plates the step across is zero, and the beam-side face falls on P0 itself.
    const double t_p = plates ? side->t_e : 0.0, h_p = plates ? side->l_e : 0.0;
    Screen_Inclined_Face q;
    q.cg = std::cos(g);
    q.sg = std::sin(g);
    q.tg = std::tan(g);
    q.x0 = side->x0 - form * (Round_To_Int_Bias(h_c * s_) + Round_To_Int_Bias(side->u_o * s_ * q.cg));
    // Pixel y grows downwards: from the beam's lower edge the diagonal climbs over the column
    // depth and then over the overhang. Each term is rounded separately, so rounding the sum
    // instead could shift the face by a pixel.
    q.y0 = side->y0 + Round_To_Int_Bias(h * s_) - Round_To_Int_Bias(h_c * s_ * q.tg) -
           Round_To_Int_Bias(side->u_o * s_ * q.sg);
    q.tx = form * Round_To_Int_Bias(t_p * s_ * q.sg);
    q.ty = -Round_To_Int_Bias(t_p * s_ * q.cg);
    q.lx = form * Round_To_Int_Bias(h_p * s_ * q.cg);
    q.ly = Round_To_Int_Bias(h_p * s_ * q.sg);
    return q;
}

void Calc_Screen_Face_Crossing(const Screen_Inclined_Face& q, int form, double tan_b, int x, int y, int* xc, int* yc)
{
    // The face: (x0 + tx + form u cg, y0 + ty + u sg); the edge: y - tan_b form (x' - x).
    const double x1 = q.x0 + q.tx, y1 = q.y0 + q.ty;
    const double den = q.sg + q.cg * tan_b;
    // Putting the face point into the edge equation leaves one unknown, u, the distance along the
    // face. A face at 45 degrees through (0, 0) and a level edge at y = 71 give u of about 100.4
    // and the crossing (71, 71). If the two are parallel, u = 0 yields the face's starting point.
    const double u = std::fabs(den) < 1e-9 ? 0.0 : (y - y1 - form * (x1 - x) * tan_b) / den;
    *xc = Round_To_Int_Bias(x1 + form * u * q.cg);
    *yc = Round_To_Int_Bias(y1 + u * q.sg);
}

// The buffer is shared by all drawing steps, so set the four corners immediately before filling or
// outlining them.
void Set_Screen_Corner(int i, int x, int y)
{
    Sketch_Point_X[i] = x;
    Sketch_Point_Y[i] = y;
}

void Fill_Screen_Corners(int first, int colour)
{
    pxFgc(colour);
    pxFill(4, Sketch_Point_X + first, Sketch_Point_Y + first);
}

void Draw_Screen_Corner_Edge(const Screen_Frame* f, int i, int j)
{
    pxFgc(f->c_black);
    pxTkLn(Sketch_Point_X[i], Sketch_Point_Y[i], Sketch_Point_X[j], Sketch_Point_Y[j], 1);
}

void Draw_Screen_Corner_Plate(const Screen_Frame* f, int first, int colour)
{
    Fill_Screen_Corners(first, colour);
    // The modulo closes the outline: first = 4 draws 4-5, 5-6, 6-7 and 7-4. Corners must therefore
    // run in order round the plate.
    for (int i = 0; i < 4; ++i) Draw_Screen_Corner_Edge(f, first + i, first + (i + 1) % 4);
}

void Draw_Screen_Weld(const Screen_Frame* f, int x, int y, int leg, double start, double opening)
{
    Draw_Screen_Weld_Triangle_At(x, y, leg, start, opening, f->c_weld, 1, f->c_black);
}

void Draw_Screen_Weld_Form(const Screen_Frame* f, int form, int x, int y, int leg, double start, double opening)
{
    if (form < 0) Draw_Screen_Weld(f, x, y, leg, SCREEN_PI - start, -opening);
    else Draw_Screen_Weld(f, x, y, leg, start, opening);
}

int Calc_Screen_Weld_Leg(const Screen_Frame* f, double a, double opening)
{
    // For a right-angled corner a throat of 5 mm gives a leg of 7.07 mm before scaling. The cosine
    // is even, so a mirrored, negative opening gives the same leg.
    return Round_To_Int_Bias(f->scale * a / std::cos(opening / 2));
}

Screen_Bolt_Px Get_Screen_Bolt_Px(const Screen_Side* side)
{
    const int* b = side->bolt_px;
    // Elements 5 and 4 change places here, so the array cannot simply be copied across in order.
    return {b[0], b[1], b[2], b[3], b[5], b[4], side->bolt_r_w};
}
