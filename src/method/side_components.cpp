// Frame of the computation of one basic component of a joint side for one load case: heading,
// the values formed before a component (transformation parameter beta_j of EN 1993-1-8 5.3(9),
// effectiveness of the column stiffeners, shear force of the M-V interaction), common refusals
// and the mask of computed components.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "annex/nad_active.h"
#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "component/component_names.h"
#include "method/beam_components.h"
#include "method/bolt_components.h"
#include "method/component_notes.h"
#include "method/column_components.h"
#include "method/end_plate_components.h"
#include "method/welded_components.h"
#include "joint/internal_forces.h"
#include "method/joint_resistance.h"
#include "joint/lever_arm.h"
#include "listlayout/oli_layout.h"
#include "joint/joint_heading_level.h"

namespace {

constexpr double EPS = 0.001;
constexpr double PI = 3.14159265358979323846;

// Column stiffeners at the flanges of the side (EN 1993-1-8 6.2.6.1(12)): A at the upper, B at
// the lower flange, within three stiffener thicknesses of the flange centre.
void Check_Column_Stiffeners(const Joint_Record* joint, int side, int gk, Joint_Side_Result_Record* r, bool P,
                             FILE* list)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Column_Record* c = &g->column;
    const Joint_Side_Record* s = &g->side[side];
    const double t_st = c->stiffener_plate.T;
    if (Is_Small_Positive(t_st)) return;
    const Profile_Record* b = &r->beam_data.beam;
    const double tol = t_st > 0.1 ? 3.0 * t_st : 3.0 * (b->T_FO + b->T_FU) / 2.0;
    double dz = 0.0;
    if (s->joint_type == JOINT_END_PLATE && r->beam_data.haunch_present)
        dz = s->end_plate.T * std::tan(r->beam_data.haunch_angle * PI / 180.0);
    else if (s->joint_type == JOINT_END_PLATE && r->beam_data.beam_inclined)
        dz = s->end_plate.T * std::tan(r->beam_data.beam_angle * PI / 180.0);
    const Profile_Record* js = &r->beam_data.joint_section;
    const double X = c->top_stiffener_position;
    const double off = side == 1 ? g->side_offset : 0.0;
    const double top = off + js->T_FO / 2.0;
    const double bottom = off + js->H - js->T_FU / 2.0 + dz;
    const bool A = std::fabs(X - top) < tol || std::fabs(X + c->inner_stiffener_top - top) < tol;
    const bool B = std::fabs(X + c->stiffener_spacing - bottom) < tol ||
                   std::fabs(X + c->inner_stiffener_bottom - bottom) < tol;
    bool holds = false;
    if (gk == 1) holds = A && B;
    if (gk == 2) holds = r->mirrored ? A : B;
    if (gk == 3 || gk == 4) holds = r->mirrored ? B : A;
    if (holds) r->column_stiffeners_effective = 1;
    if (gk == 1 && r->column_stiffeners_effective && c->stiffener_full_height == 0) {
        if (P)
            Printf_OLI(list,
                       "%sStegsteifen können nur als zwischenliegende Quersteifen zur Tragfähigkeit beitragen  ê  "
                       "nicht wirksam !\n",
                       OLI_Line_Prefix);
        r->column_stiffeners_effective = 0;
    }
}

// V_Ed of the moment-shear interaction of components 7 and 20.
void Calc_Interaction_Shear(Joint_Side_Result_Record* r, bool P, FILE* list)
{
    const double a = r->beam_data.joint_angle * PI / 180.0;
    const double V = std::fabs(r->N_d * std::sin(a) - r->V_d * std::cos(a));
    r->V_Ed_interaction = V <= 0.001 ? 0.0 : V;
    if (P && V > 0.001)
        Printf_OLI(list, "%sZur Berücksichtigung der Momenten-Querkraft-Interaktion V╬\\Ed╬r = %.1lf kN\n",
                   OLI_Line_Prefix, V * 0.001);
}

// One cut of the column beside the joint: its forces with their symbols in the list.
struct Column_Cut {
    double N, M, V;
    const char *N_symbol, *M_symbol;
};

bool Has_No_Forces(const Column_Cut& c)
{
    return Are_Column_Forces_Zero(c.N, c.V, c.M);
}

// Longitudinal compression stress of the column web at the root (EN 1993-1-8 6.2.6.2(2), k_wc):
// the largest compressive stress of the two column cuts, N/A_c + |M|/W_w,c with W_w,c = I_y,c /
// (d_wc/2): the moment compresses one root or the other, whichever way it turns. Where the position
// gives the column no forces and the joint's equilibrium puts the beam's forces into the other cut,
// how the column shares them above and below the joint is not known: that cut's normal force counts
// as compression too (a safe reading).
void Calc_Column_Web_Stress(const Joint_Record* joint, Joint_Side_Result_Record* r, bool P, FILE* list)
{
    const Profile_Record* c = &joint->geometry.column.profile;
    const double z_w = c->D_W / 2.0;
    const double W = z_w > 0.001 ? c->I_Y / z_w : 0.0;
    const Column_Cut cuts[2] = {{r->N_c, r->M_c, r->V_c, "N╬\\c╬r", "M╬\\c╬r"},
                                {r->N_c2, r->M_c2, r->V_c2, "N╬\\c2╬r", "M╬\\c2╬r"}};
    const int given = r->mirrored ? 1 : 0;
    const bool derived = Is_Upper_Column_From_Equilibrium(joint) && Has_No_Forces(cuts[given]);
    double sigma = 0.0;
    int k = 0;
    for (int i = 0; i < 2; ++i) {
        const double N = derived && i != given ? std::fabs(cuts[i].N) : cuts[i].N;
        double s_i = 0.0;
        if (c->A > 0.001) s_i += N / c->A;
        if (W > 0.001) s_i += std::fabs(cuts[i].M) / W;
        if (i == 0 || s_i > sigma) {
            sigma = s_i;
            k = i;
        }
    }
    r->sigma_com_Ed_column = sigma > 0.001 ? sigma : 0.0;
    if (P && Has_No_Forces(cuts[0]) && Has_No_Forces(cuts[1]))
        Printf_OLI(list, "%sLängsdruckspannung im Stützensteg ╠╬\\com,Ed╬r = 0:  %s\n", OLI_Line_Prefix,
                   Column_Forces_Zero_Note);
    if (!P || sigma <= 0.001) return;
    const Column_Cut& g = cuts[k];
    const char* bar = derived ? "|" : "";
    Printf_OLI(list, "%sLängsdruckspannung im Stützensteg ╠╬\\com,Ed╬r", OLI_Line_Prefix);
    Printf_OLI(list, " = %s%s%s/A╬\\c╬r + |%s|/W╬\\w,c╬r", bar, g.N_symbol, bar, g.M_symbol);
    Printf_OLI(list, " = %.2lf N/mm²", sigma);
    Printf_OLI(list, "\n");
    Printf_OLI(list, "  %s = %.1lf kN,  A╬\\c╬r = %.1lf cm²", g.N_symbol, g.N * 0.001, c->A * 0.01);
    Printf_OLI(list, ",  %s = %.1lf kNm,  W╬\\w,c╬r = I╬\\y,c╬r/z╬\\w,c╬r = %.1lf cm·,  z╬\\w,c╬r = %.1lf mm\n",
               g.M_symbol, g.M * 1e-6, W * 0.001, z_w);
    if (derived)
        Printf_OLI(list, "  %s, %s aus dem Gleichgewicht am Knoten (s. Bemessungsgrößen; Stützenschnittgrößen in der "
                         "Position nicht angegeben): Normalkraft als Druck angesetzt\n",
                   g.N_symbol, g.M_symbol);
    else if (!Has_No_Forces(cuts[0]) && !Has_No_Forces(cuts[1]))
        Printf_OLI(list, "  größerer Wert der Anschnitte Stütze unten (N╬\\c╬r, M╬\\c╬r) und oben (N╬\\c2╬r, M╬\\c2╬r)\n");
}

// Refusals common to all components; returns -1 when the component goes on, else the result.
int Refuse_Component(int gk, const Joint_Record* joint, int side, const Joint_Side_Result_Record* r, FILE* list)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* s = &g->side[side];
    const bool end_plate = s->joint_type == JOINT_END_PLATE;
    const bool bolted = s->joint_type == JOINT_END_PLATE || s->joint_type == JOINT_FLANGE_CLEATS;
    const int n = g->opt_rows_individually ? r->tension_rows : r->tension_group_rows;
    if (end_plate && n < 1 && (gk == 3 || gk == 4 || gk == 5 || gk == 8 || gk == 10)) {
        Print_OLI_Calc_Not_Done(list, "keine Schrauben zur Zugkraftübertragung vorhanden");
        return 0;
    }
    if (end_plate && r->shear_rows < 1 && (gk == 11 || gk == 12)) {
        Print_OLI_Calc_Not_Done(list, "keine Schrauben zur Querkraftübertragung vorhanden");
        return 0;
    }
    const bool bpr_bad = s->joint_type == JOINT_FLANGE_CLEATS ? s->bolts_per_row != 2
                                                              : s->bolts_per_row != 2 && s->bolts_per_row != 4;
    if (bolted && bpr_bad && (gk == 4 || gk == 5 || gk == 6 || gk == 15)) {
        Print_OLI_Datacheck_Error(list, "(Anzahl Schrauben je Reihe)");
        return 1;
    }
    if (gk == 9 && bolted) {
        Print_OLI_Calc_Not_Done(list, "kein geschweißter Anschluss");
        return 0;
    }
    if (gk == 19 && s->weld_flange_top.A <= 0.001 && s->weld_web.A <= 0.001 && s->weld_flange_bottom.A <= 0.001) {
        Print_OLI_Calc_Not_Done(list, "keine Schweißnähte vorhanden");
        return 0;
    }
    if (gk == 15 && !end_plate) return 0;
    if (gk == 15 && Is_GK15_Layer_Unchecked(s)) {
        Print_GK15_Layer_Unchecked(list, true);
        return 0;
    }
    return -1;
}

}  // namespace

double Calc_Joint_Beta(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int P)
{
    const Joint_Side_Record* s = &joint->geometry.side[side];
    double beta;
    if (s->beta_j >= 0.001) {
        r->beta_j = s->beta_j;
        if (P) Printf_OLI(list, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf (Vorgabewert)\n", OLI_Line_Prefix, r->beta_j);
        return r->beta_j;
    }
    if (joint->geometry.sides != JOINT_SIDES_BOTH) {
        // EN 1993-1-8 5.3(8), Table 5.4: a single-sided joint puts its whole beam moment into the web
        // panel, so beta = 1 whatever the load case; a case without moment must not drop k_1 or the
        // reduction factor omega of the column web.
        beta = 1.0;
        if (P) {
            Printf_OLI(list, "%sÜbertragungsparameter (Tabelle 5.4) ╗╬\\j╬r = %.1lf", OLI_Line_Prefix, beta);
            Printf_OLI(list, "  für den einseitigen Anschluss\n");
        }
        r->beta_j = beta;
        return beta;
    }
    const double M_1 = r->M_node_b, M_2 = r->M_node_b2, z_2 = r->other_axis_distance;
    // The lever arm z_1 enters only the ratio z_1/z_2 of two moments: formed only for it.
    double z_1 = 0.0;
    if (std::fabs(M_1) > EPS || std::fabs(M_2) > EPS) {
        const bool big_1 = std::fabs(M_1) >= 0.1, big_2 = std::fabs(M_2) > 0.1;
        bool with_r = false;
        if (big_1 && !big_2) {
            beta = 1.0;
        } else if (big_1) {
            with_r = z_2 > EPS;
            if (with_r) z_1 = Calc_Inner_Lever_Arm(&joint->geometry, side, r, nullptr, nullptr, nullptr, 0);
            const double ratio = with_r ? z_1 / z_2 : 1.0;
            beta = std::fabs(1.0 - (M_2 / M_1) * ratio);
            if (beta < EPS) beta = 0.0;
            if (beta > 2.0 - EPS) beta = 2.0;
            if (std::fabs(beta - 1.0) < EPS) beta = 1.0;
        } else {
            beta = std::fabs(M_2) >= 0.1 ? 1.0 : 0.0;
        }
        if (P) {
            Printf_OLI(list, "%sÜbertragungsparameter (EC 3-1-8, 5.3(9)) ╗╬\\j╬r", OLI_Line_Prefix);
            if (big_1 && big_2) {
                Printf_OLI(list, " = |1 - M╬\\j2╬r/M╬\\j1╬r");
                if (with_r) Printf_OLI(list, "%sz╬\\1╬r/z╬\\2╬r", OLI_Times_Sign);
                Printf_OLI(list, "|");
            }
            Printf_OLI(list, " = %.2lf ¾ 2", beta);
            if (big_1 && big_2) {
                Printf_OLI(list, "  für M╬\\j1╬r = %.2lf kNm,  M╬\\j2╬r = %.2lf kNm", M_1 * 1e-6, M_2 * 1e-6);
                if (with_r)
                    Printf_OLI(list, "\n%s,  z╬\\1╬r = %.1lf mm,  z╬\\2╬r = %.1lf mm", OLI_Line_Prefix, z_1, z_2);
            } else if (big_1 || std::fabs(M_2) >= 0.1) {
                // A moment on the other side only: it takes the place of M_j1.
                Printf_OLI(list, "  für M╬\\j1╬r = %.2lf kNm (M╬\\j2╬r = 0)", (big_1 ? M_1 : M_2) * 1e-6);
            } else {
                Printf_OLI(list, "  für M╬\\j1╬r = M╬\\j2╬r = 0");
            }
            Printf_OLI(list, "\n");
        }
    } else {
        // EN 1993-1-8 Table 5.4: a single-sided joint transfers its moment: beta = 1.
        const bool moment = std::fabs(r->M_d) >= 0.1;
        beta = moment ? 1.0 : 0.0;
        if (P) {
            Printf_OLI(list, "%sÜbertragungsparameter (Tabelle 5.4) ╗╬\\j╬r = %.1lf", OLI_Line_Prefix, beta);
            Printf_OLI(list, "  für  ");
            if (moment)
                Printf_OLI(list, "M╬\\1╬r = %.2lf kNm (M╬\\2╬r = 0)", std::fabs(r->M_d) * 1e-6);
            else
                Printf_OLI(list, "M╬\\1╬r = M╬\\2╬r = 0");
            Printf_OLI(list, "\n");
        }
    }
    r->beta_j = beta;
    return beta;
}

double Get_Component_Load_Values(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, const int* taken,
                                 int n, int detail, std::vector<double>* values, double* web_stress)
{
    auto takes = [taken, n](int gk) { return std::find(taken, taken + n, gk) != taken + n; };
    const double beta_j = r->beta_j, sigma_column = r->sigma_com_Ed_column, sigma_beam = r->sigma_com_Ed_beam;
    const double V_interaction = r->V_Ed_interaction;
    const int section_class = r->section_class;
    if (takes(1) || takes(2) || takes(3)) {
        values->push_back(Calc_Joint_Beta(joint, side, r, nullptr, 0));
        // With a moment on the other side beta_j takes the lever arm as the components before left
        // it: the moments themselves then stand for it.
        if (std::fabs(r->M_node_b2) > 0.1) values->insert(values->end(), {r->M_node_b, r->M_node_b2, r->other_axis_distance});
    }
    *web_stress = std::numeric_limits<double>::quiet_NaN();
    if (takes(2) && joint->geometry.config != JOINT_BEAM_SPLICE) {
        Calc_Column_Web_Stress(joint, r, false, nullptr);
        *web_stress = r->sigma_com_Ed_column;
    }
    const bool shear = takes(7) || takes(20);
    if (shear) Calc_Interaction_Shear(r, false, nullptr);
    const double V_Ed = r->V_Ed_interaction;
    for (int gk : {7, 9, 20}) {
        if (!takes(gk)) continue;
        Calc_Joint_Section_Class(joint, side, gk, r, nullptr, detail);
        values->push_back(r->section_class);
        if (gk == 7) values->push_back(Get_GK7_Shear_Key(joint, r));
    }
    if (takes(20)) {
        Calc_Beam_Web_Stress(r, nullptr, false);
        values->insert(values->end(), {V_Ed, r->sigma_com_Ed_beam});
    }
    // The bolts in bearing take only the direction of the shear force; the thermal layer its forces.
    if (takes(12)) values->push_back(r->V_d > 0.001 ? 1.0 : r->V_d < -0.001 ? -1.0 : 0.0);
    if (takes(15)) values->insert(values->end(), {r->N_d, r->M_d, r->V_d});
    r->beta_j = beta_j;
    r->sigma_com_Ed_column = sigma_column;
    r->sigma_com_Ed_beam = sigma_beam;
    r->V_Ed_interaction = V_interaction;
    r->section_class = section_class;
    return shear ? V_Ed : -1.0;
}

bool Open_Component_Sketch(int sketch, FILE* list)
{
    if (!sketch || !list) return false;
    End_OLI_Paragraph(list);
    return true;
}

namespace {

using Component_Function = int (*)(const Joint_Record*, int, Joint_Side_Result_Record*, FILE*, int, int);

// The basic components the method computes, by number; none for the others.
Component_Function Component_Of(int gk)
{
    static const Component_Function table[21] = {
        nullptr,        Calc_Joint_GK1,  Calc_Joint_GK2,  Calc_Joint_GK3,  Calc_Joint_GK4,  Calc_Joint_GK5,
        Calc_Joint_GK6, Calc_Joint_GK7,  Calc_Joint_GK8,  Calc_Joint_GK9,  Calc_Joint_GK10, Calc_Joint_GK11,
        Calc_Joint_GK12, nullptr,        nullptr,         Calc_Joint_GK15, nullptr,         nullptr,
        nullptr,        Calc_Joint_GK19, Calc_Joint_GK20};
    return gk >= 0 && gk <= 20 ? table[gk] : nullptr;
}

}  // namespace

int Calc_Joint_GK(int gk, Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int level,
                  int sketches)
{
    Joint_Side_Result_Record* r = &results->side[side];
    const bool P = list && level >= 1;
    if (list) {
        End_OLI_Paragraph(list);
        OLI_reserveSpaceCM(list, sketches ? 8.0 : 3.0);
        if (level >= 1) {
            Print_OLI_Heading(list, Joint_Heading_Level, "Gk %d: %s", gk, Get_GK_Name(gk, 0));
            Add_OLI_Para_Space(0.3);
        } else {
            char heading[200];
            std::snprintf(heading, sizeof heading, "Gk %d: %s", gk, Get_GK_Name(gk, 1));
            Printf_OLI(list, "%s╬_%s\n", OLI_Line_Prefix, heading);
        }
    }
    const Component_Function compute = Component_Of(gk);
    if (!compute) return 0;

    const int refusal = Refuse_Component(gk, joint, side, r, list);
    if (refusal >= 0) return refusal;
    // Components 3 and 8 take the effective lengths of 4 and 5 of the same side.
    const int needed = gk == 3 && joint->geometry.side[side].joint_type != JOINT_WELDED ? 4 : gk == 8 ? 5 : 0;
    if (needed && !(r->component_flags & GK_Bit(needed))) {
        Print_GK_Needed_Note(list, needed);
        return 0;
    }
    if (gk == 20) Calc_GK20_Prior_Values(joint, r, list, P);
    if (gk == 7 && r->mirrored && r->beam_data.haunch_present && !r->beam_data.haunch_both_faces && P)
        Printf_OLI(list, "%sgespiegeltes Modell  ê  Grundkomponente 20 nicht maßgebend %s\n", OLI_Line_Prefix,
                   Get_OLI_Mark_Blue_Alert());
    // The haunch (component 20) is classified only under the national annex's option 0.
    if (gk == 7 || gk == 9 || (gk == 20 && Get_NAD_Option() == 0))
        Calc_Joint_Section_Class(joint, side, gk, r, list, level);
    if (gk == 7 || gk == 20) Calc_Interaction_Shear(r, P, list);
    if ((gk == 1 && !joint->geometry.column.diagonal_stiffeners) || gk == 2 || gk == 3)
        Calc_Joint_Beta(joint, side, r, list, P);
    const bool welded = joint->geometry.side[side].joint_type == JOINT_WELDED;
    if (joint->geometry.column.stiffeners && (gk == 1 || gk == 2 || gk == 4 || (gk == 3 && welded)))
        Check_Column_Stiffeners(joint, side, gk, r, P, list);
    if (gk == 2 && joint->geometry.config != JOINT_BEAM_SPLICE) Calc_Column_Web_Stress(joint, r, P, list);

    const int result = compute(joint, side, r, list, level, sketches);
    if (P) Add_OLI_Para_Space(0.3);
    return result;
}
