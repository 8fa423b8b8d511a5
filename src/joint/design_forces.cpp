// Design forces of a joint side: transformation, result record, mirrored model, partial forces.
#include "joint/design_forces.h"

#include <cmath>

#include "frame/list_picture.h"
#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/stdio_table.h"
#include "joint/internal_forces.h"
#include "joint/partial_forces.h"
#include "listlayout/oli_layout.h"
#include "joint/joint_geometry.h"
#include "joint/lever_arm.h"
#include "joint/joint_heading_level.h"

namespace {

// Fills the result record of one joint side with its design forces for one load case, using the
// shared object Joint_Design_Forces as the hand-over point. Calc_Design_Forces clears that object,
// runs the transformation, copies the values into the record, turns them over for a mirrored side
// and only then computes the partial forces. Record and shared object have to agree in sign, so a
// turn-over changes the forces in both. Printing is optional: without a list the same steps run
// and the same numbers are stored.
constexpr double DEG = M_PI / 180.0;

double Zero_Small(double x)
{
    return std::fabs(x) < 0.001 ? 0.0 : x;
}

// Looks at side 0 only, whichever side is being computed. For such a splice Calc_Design_Forces
// prints nothing and Copy_Forces fills side 1 as well.
bool Is_Cover_Plate_Splice(const Joint_Geometry_Record* g)
{
    return g->config == JOINT_BEAM_SPLICE && g->side[0].joint_type == JOINT_COVER_PLATES;
}

void Print_Caption(FILE* list, const char* text)
{
    OLI_setYPositionCM(list, 1, 0.3);
    Get_ZEB_Stdio()->fprintf(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n %s\n#END_OF_TEXT\n", text);
    OLI_setYPositionCM(list, 1, -0.6);
}

// Pictures side by side, each 3.5 cm high; the left margin moves by the widths so far.
void Print_Pictures(const Joint_Record* joint, int s, FILE* list)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const bool kind_a = g->config == JOINT_BEAM_TO_COLUMN || g->config == JOINT_COLUMN_HEAD;
    End_OLI_Paragraph(list);
    OLI_reserveSpaceCM(list, 5.0);
    OLI_storeYPosition(list, 1);
    double left = 0.0;
    // Going back to the stored height after a picture puts the next one beside it. For a
    // beam-to-column joint with node forces and a haunch cut, left runs through 3.5, 8.0, 11.5 and
    // 14.5.
    auto picture = [&](const char* name, double width) {
        Print_OLI_Picture(list, name, width, 3.5);
        OLI_restoreYPosition(list, 1);
        left += width;
        OLI_setMarginsCM(list, 1, left, 0.0);
    };
    if (joint->load_cases.kind == LOAD_KIND_NODE) {
        if (kind_a) Print_Caption(list, "Knotenschnittgrößen");
        picture("schnittgroessen_1t", 3.5);
    }
    if (kind_a) {
        Print_Caption(list, "ç zur Anschlussebene");
        picture("schnittgroessen_3t", 4.5);
        Print_Caption(list, "Teilschnittgrößen");
    } else {
        picture("schnittgroessen_3t", 3.5);
    }
    picture("schnittgroessen_4t", 3.5);
    if (Has_Haunch_Cut(joint, s)) {
        if (kind_a) {
            Print_Caption(list, "Voute-Träger");
            picture("schnittgroessen_52", 3.0);
        } else {
            picture(g->config == JOINT_FRAME_CORNER ? "schnittgroessen_5r" : "schnittgroessen_52", 3.5);
        }
    }
    OLI_setYPositionCM(list, 4, -0.5);
    // Without this reset the text after the pictures would keep the margin of the last one.
    OLI_setMarginsCM(list, 1, 0.0, 0.0);
}

void Copy_Forces(const Joint_Record* joint, int s, Load_Case_Result_Record* lc, int variant)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Design_Forces_Record& f = Joint_Design_Forces;
    Joint_Side_Result_Record* r = &lc->side[s];
    r->N_d = Zero_Small(f.N_d);
    r->M_d = Zero_Small(f.M_d);
    r->V_d = Zero_Small(f.V_d);
    r->N_d2 = Zero_Small(f.N_d2);
    r->M_d2 = Zero_Small(f.M_d2);
    r->V_d2 = Zero_Small(f.V_d2);
    r->N_vd = Zero_Small(f.N_vd);
    r->M_vd = Zero_Small(f.M_vd);
    r->V_vd = Zero_Small(f.V_vd);
    r->M_node_b = Zero_Small(f.M_node_b);
    r->M_node_b2 = Zero_Small(f.M_node_b2);
    // The shared object holds the angle in radians, the record in degrees.
    r->alpha_2 = f.alpha_2 / DEG;
    if (Is_Cover_Plate_Splice(g)) {
        // Side 1 of the splice gets the same N and V, and a moment larger by N times the offset: N
        // = 1000 with an offset of 50 adds 50000. The column forces of the record are not written
        // in this case.
        Joint_Side_Result_Record* second = &lc->side[1];
        second->N_d = r->N_d;
        second->M_d = r->M_d + r->N_d * g->splice_offset;
        second->V_d = r->V_d;
    } else {
        r->N_c = Zero_Small(f.N_c);
        r->M_c = Zero_Small(f.M_c);
        r->V_c = Zero_Small(f.V_c);
        r->N_c2 = Zero_Small(f.N_c2);
        r->M_c2 = Zero_Small(f.M_c2);
        r->V_c2 = Zero_Small(f.V_c2);
    }
    // With one side only, these fields keep what they held before. Turn_Over asks the same
    // question before it recalculates the axis distance.
    if (g->sides == JOINT_SIDES_BOTH) {
        const Joint_Side_Record* other = &g->side[1 - s];
        r->other_h = other->joint_section.H;
        r->other_t_fo = other->joint_section.T_FO;
        r->other_t_fu = other->joint_section.T_FU;
        r->other_axis_distance = Calc_Member_Axis_Distance(other, g->config == JOINT_FRAME_CORNER && variant == 2);
    }
}

void Negate(double* x, double* y)
{
    *x = -*x;
    *y = -*y;
}

// Turning the model upside down reverses moments and shear forces but leaves the beam's normal
// forces alone. It works on values already copied, so it must run once, after Copy_Forces; a
// second run would undo the first.
void Turn_Over(const Joint_Record* joint, Joint_Side_Result_Record* r, FILE* list, int level)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    Joint_Design_Forces_Record& f = Joint_Design_Forces;
    Negate(&r->M_d, &r->V_d);
    Negate(&r->M_vd, &r->V_vd);
    Negate(&r->M_d2, &r->V_d2);
    Negate(&f.M_d, &f.V_d);
    Negate(&f.M_vd, &f.V_vd);
    Negate(&f.M_d2, &f.V_d2);
    r->alpha_2 = -r->alpha_2;
    const double t = r->other_t_fo;
    r->other_t_fo = r->other_t_fu;
    r->other_t_fu = t;
    // The distance is now measured from the opposite edge: a member 300 high with its axis at 100
    // gets 200.
    if (g->sides == JOINT_SIDES_BOTH) r->other_axis_distance = r->other_h - r->other_axis_distance;
    // Two ways to mirror: here the beam is flipped and the column's N and M change sign, whereas a
    // beam-to-column joint exchanges its two column ends instead.
    const bool beam_mirrored = g->config == JOINT_FRAME_CORNER || (g->config == JOINT_COLUMN_HEAD && g->variant == 1);
    if (beam_mirrored) {
        Negate(&r->N_c, &r->M_c);
        Negate(&f.N_c, &f.M_c);
    } else if (g->config == JOINT_BEAM_TO_COLUMN) {
        std::swap(r->N_c, r->N_c2);
        std::swap(r->M_c, r->M_c2);
        std::swap(r->V_c, r->V_c2);
        std::swap(f.N_c, f.N_c2);
        std::swap(f.M_c, f.M_c2);
        std::swap(f.V_c, f.V_c2);
    }
    // The numbers are complete at this point; what follows only prints, so the result does not
    // depend on the list.
    if (!list) return;
    Printf_OLI(list, "%s%snegatives Biegemoment M╬\\d╬r  ê  %s", OLI_Line_Prefix, level > 1 ? "╬H" : "",
               Get_OLI_Text_Purple(beam_mirrored ? "Träger wird gespiegelt" : "Modell wird gespiegelt"));
    const Joint_Beam_Record* b = &r->beam_data;
    const double alpha_b = b->beam_inclined ? b->beam_angle : 0.0;
    // Without a haunch its angle falls back to the beam angle, so the comparison below finds them
    // equal and a single value is printed.
    const double alpha_v = b->haunch_present ? b->haunch_angle : alpha_b;
    const double alpha = b->joint_angle;
    // The angles are in degrees and DEG converts them for the test, so the limit is 0.001 rad,
    // about 0.06 degrees.
    if (level >= 1 && std::fabs(alpha * DEG) > 0.001) {
        if (std::fabs((alpha_v - alpha_b) * DEG) <= 0.001)
            Printf_OLI(list, " (║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°)", alpha);
        else
            Printf_OLI(list, " (║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = %.2lf°)", alpha_b, alpha_v, alpha);
    }
    Printf_OLI(list, "\n");
    // The order must match the symbols array below, because value and symbol are paired by index.
    const double v[15] = {r->N_d, r->M_d, r->V_d, r->N_vd, r->M_vd, r->V_vd, r->N_d2, r->M_d2, r->V_d2,
                          r->N_c, r->M_c, r->V_c, r->N_c2, r->M_c2, r->V_c2};
    bool any = false;
    for (double x : v) any = any || std::fabs(x) > 0.001;
    if (!any) return;
    static const char* const symbols[15] = {
        "N╬\\d╬r", "M╬\\d╬r", "V╬\\d╬r", "N╬\\v,d╬r", "M╬\\v,d╬r", "V╬\\v,d╬r", "N╬\\d2╬r", "M╬\\d2╬r", "V╬\\d2╬r",
        "N╬\\c╬r", "M╬\\c╬r", "V╬\\c╬r", "N╬\\c2╬r", "M╬\\c2╬r", "V╬\\c2╬r"};
    const double indent = Get_OLI_Para_Indent();
    if (level > 1) Set_OLI_Para_Indent(indent + 0.3);
    Print_Force_Value_Line(list, symbols, v, 5);
    Set_OLI_Para_Indent(indent);
}

}  // namespace

// Calc_Design_Forces repeats the first two steps for each valid call, but the heading level is set
// back only here.
void Reset_Joint_Computation_State()
{
    Clear_Joint_Design_Forces();
    Lever_Arm_Approximate = 0;
    Joint_Heading_Level = JOINT_HEADING_LEVEL_START;
}

int Calc_Design_Forces(Joint_Record* joint, Load_Case_Result_Record* case_result, int k, int s, FILE* list, int level,
                       int print_geometry, int print_steps, int variant)
{
    if (!joint || !case_result || s < 0 || s > 1) return 0;
    const Joint_Geometry_Record* g = &joint->geometry;
    // Dropping the list here silences the heading, the pictures and the called steps together,
    // without a second switch.
    if (!joint->print_control.design_values || Is_Cover_Plate_Splice(g)) list = nullptr;
    Joint_Side_Result_Record* r = &case_result->side[s];
    const double indent = Get_OLI_Para_Indent();
    if (list) {
        End_OLI_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0);
        Print_OLI_Heading(list, Joint_Heading_Level, "Bemessungsgrößen");
        Add_OLI_Para_Space(0.3);
        if (print_geometry) Print_Pictures(joint, s, list);
    }
    // Clearing first keeps forces of the previous side or load case out of fields that the
    // transformation does not write.
    Clear_Joint_Design_Forces();
    Lever_Arm_Approximate = 0;
    Transform_Joint_Forces(joint, k, s, list, level, print_geometry, print_steps, variant);
    Copy_Forces(joint, s, case_result, variant);
    // The mirrored flag is not set here, so it has to stand in the record before the call. The
    // partial forces come afterwards because they need the turned signs.
    if (r->mirrored) Turn_Over(joint, r, list, level);
    const int result = Calc_Partial_Forces(joint, s, r, list, level);
    if (list) {
        Add_OLI_Para_Space(0.3);
        if (level > 1) Set_OLI_Para_Indent(indent);
    }
    return result;
}
