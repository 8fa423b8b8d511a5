// Welds of the beam section of a joint side (EN 1993-1-8 4.5): the weld group by the line
// cross-section, then the flange welds under the deflection force of an inclined flange, either
// by the directional method (weld connection) or by basic component 19 (simplified method).

#include "proof/flange_weld_proof.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "fastener/weld_conn.h"
#include "joint/flange_force.h"
#include "material/gamma_m.h"
#include "material/plate.h"
#include "material/profile_check.h"
#include "joint/load_case_results.h"

namespace {

// One degree in radians, pi/180; the angles in the records are in degrees and std::cos expects
// radians.
constexpr double DEG = 0.017453292519943295;

// Weld places of the group hold the welds 1, 2, 4, 8, 6, 3, 5, 7 in this order.
constexpr int WELD_ORDER[8] = {1, 2, 4, 8, 6, 3, 5, 7};

// Inverse of WELD_ORDER: weld 4 is at place 3, weld 3 at place 5. The group's arrays are indexed
// by place, so throats and lengths go through this function and not by weld number.
int Place_Of_Weld(int weld)
{
    for (int k = 0; k < 8; ++k)
        if (WELD_ORDER[k] == weld) return k;
    // A number outside 1 to 8 ends at place 0, the place of weld 1, so callers have to pass valid
    // numbers.
    return 0;
}

// Set the throat or length by weld number and hide the order of the places from the callers.
void Set_Weld_Throat(Weld_Group_Record* g, int weld, double a) { g->a[Place_Of_Weld(weld)] = a; }
void Set_Weld_Length(Weld_Group_Record* g, int weld, double l) { g->l[Place_Of_Weld(weld)] = l; }

// Flange widths of the group's profile limited to the plate's width (a narrower end plate).
void Limit_Flanges_To_Plate(Weld_Group_Record* g)
{
    bool limited = false;
    if (g->profile.B_FO > g->plate.B) g->profile.B_FO = g->plate.B, limited = true;
    if (g->profile.B_FU > g->plate.B) g->profile.B_FU = g->plate.B, limited = true;
    // The profile is checked again only after a width was cut; an unchanged profile keeps its
    // kind. This works on the group's own copy, so the joint's section keeps its full width.
    if (limited) {
        g->profile.Kind = 0;
        Check_Profile(&g->profile, nullptr, 0, "");
    }
}

void Print_Legend(FILE* list, const char* member, double a_t, double a_w, double a_c)
{
    const int kinds[1] = {2};
    const double positions[1] = {35.0};
    Set_OLI_Para_Tabs(2, kinds, positions, 1);
    Set_OLI_Para_Style(3);
    // A throat up to 0.1 mm counts as no weld and its line is left out.
    if (a_t > 0.1) {
        Printf_OLI(list, "%sNaht 1:  ", OLI_Line_Prefix);
        Printf_OLI(list, "%sflansch mit Zug", member);
        Printf_OLI(list, " außen ╬tNähte 2,3:  %sflansch mit Zug innen\n", member);
    }
    if (a_w > 0.1) {
        // Below or above a flange line the web entry moves to the tab, under the inner welds;
        // standing alone it begins at the margin like any other line.
        if (a_t > 0.1 || a_c > 0.1) Printf_OLI(list, " ╬t");
        else Printf_OLI(list, "%s", OLI_Line_Prefix);
        Printf_OLI(list, "Nähte 4,5:  %ssteg beidseitig\n", member);
    }
    if (a_c > 0.1) {
        Printf_OLI(list, "%sNaht 8:  ", OLI_Line_Prefix);
        Printf_OLI(list, "%sflansch mit Druck", member);
        Printf_OLI(list, " außen ╬tNähte 6,7:  %sflansch mit Druck innen\n", member);
    }
    Set_OLI_Para_Style(4);
}

// Merge of a weld utilisation: a failure sticks, else the larger value.
void Merge_Weld(double* U_w, double U)
{
    Merge_Utilisation(U_w, U);
}

// Input of the directional check for one flange. The cases are built by position in
// Check_Deflection_Forces, so the field order matters. c is the corner size at this flange and
// lengthens a fillet weld; F already has the contact share taken off in compression.
struct Flange_Case {
    int tension;                 // 1 tension flange, 0 compression flange
    const Weld_Record* weld;
    double alpha;                // degrees
    double t_f, b_f, c;
    double F;                    // N
};

// Directional method: the flange weld as a weld connection between the flange and the plate.
void Check_Flange_Weld_Directional(Joint_Record* joint, int side, const Joint_Side_Result_Record* r,
                                   const Flange_Case& f, FILE* list, int depth, double* U_w)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* s = &g->side[side];
    // Both conditions are needed: a butt weld without full penetration is treated like a fillet
    // weld below.
    const bool butt = f.weld->Type == 2 && f.weld->Full_Penetration;
    Weld_Conn_Record c;
    Init_Weld_Conn(&c);
    Gamma_M_Record gm;
    Init_Gamma_M(&gm);
    gm.Gamma_M2 = joint->gamma_m.Gamma_M2;
    // The connection keeps a pointer to this local record, so gm has to live until Calc_Weld_Conn
    // has run.
    c.Gamma_M = &gm;
    Set_Weld_Defaults(&c.Weld);
    c.Packing = 0;
    c.Options = WC_OPT_DIRECTIONAL;
    c.Load_Kind = 0;
    // The connection proves the welds for the load; without this it only gives the strengths and
    // the inclined flange would pass with U = 0.
    c.Proofs = 1;
    // Plate 2: the beam flange, its thickness across the weld.
    c.Plate_2.T = std::cos(f.alpha * DEG) * f.t_f;
    Copy_Material(&r->beam_data.beam.Material, &c.Plate_2.Material);
    // Chooses the part the flange is welded to: the opposite flange, taken as equal, in a beam
    // splice, the column flange in a welded joint to a column, or the end plate. For other joint
    // types plate 1 stays as initialised.
    if (s->joint_type == JOINT_WELDED && g->config == JOINT_BEAM_SPLICE) {
        c.Plate_1.T = c.Plate_2.T;
        Copy_Material(&c.Plate_2.Material, &c.Plate_1.Material);
    } else if (s->joint_type == JOINT_WELDED) {
        c.Plate_1.T = g->column.profile.T_FU;
        Copy_Material(&g->column.profile.Material, &c.Plate_1.Material);
    } else if (s->joint_type == JOINT_END_PLATE) {
        Copy_Plate(&s->end_plate, &c.Plate_1);
    }
    // The copy has to come before type, penetration and length are set, as it would overwrite
    // them.
    Copy_Weld(f.weld, &c.Weld);
    c.Weld.Type = butt ? 2 : 0;
    c.Weld.Full_Penetration = butt ? 1 : 0;
    // For b_f = 200 and c = 15 mm a fillet weld gets (200 + 30)/2 = 115 mm, a butt weld 100 mm.
    c.Weld.L_w = butt ? f.b_f / 2.0 : (f.b_f + 2.0 * f.c) / 2.0;
    c.N = f.F;
    const char* name = f.tension ? "Schweißnähte Zugflansch" : "Schweißnähte Druckflansch";
    if (list) {
        Printf_OLI(list, "%s", OLI_Line_Prefix);
        if (depth == 0) Printf_OLI(list, "%s:  ", name);
        else {
            Printf_OLI(list, "╬_%s\n", name);
            const char* force = f.tension ? "%sZugkraft N╬\\b,t╬r = %.1lf kN\n" : "%sDruckkraft N╬\\b,c╬r = %.1lf kN\n";
            if (depth == 2) Add_OLI_Para_Indent(0.3);
            Printf_OLI(list, force, OLI_Line_Prefix, f.F / 1000.0);
            if (depth == 2) {
                if (butt) Printf_OLI(list, "%sdurchgeschweißte Stumpfnaht\n", OLI_Line_Prefix);
                else Printf_OLI(list, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", OLI_Line_Prefix, c.Weld.A);
                Printf_OLI(list, "%sNahtlänge l╬\\w╬r = (b╬\\f╬r", OLI_Line_Prefix);
                if (!butt) Printf_OLI(list, " + 2%sc╬\\f╬r", OLI_Times_Sign);
                Printf_OLI(list, ")/2 = %.1lf mm,  Flanschwinkel ┌ = %.1lf°\n", c.Weld.L_w, c.Weld.Angle);
            }
        }
    }
    // Depths 0 and 1 both become 0 and depth 2 becomes 1, so the connection prints one level less
    // than this proof.
    Calc_Weld_Conn(&c, list, std::max(depth, 1) - 1, 0, "");
    // Takes back the indent added above under the same condition; the two have to change together.
    if (list && depth == 2) Add_OLI_Para_Indent(-0.3);
    Merge_Weld(U_w, c.U_Max);
}

}  // namespace

double Get_Weld_Contact_Share(const Joint_Geometry_Record* geometry, int side)
{
    // The limit of 0.75 leaves at least a quarter of the compression force to the welds, whatever
    // share is entered.
    return std::clamp(geometry->side[side].contact_share, 0.0, 0.75);
}

// Fills the weld group from the joint, the plate behind the welds and the side's forces, without
// proving it. Returns 1 with U_w = -1 when the check of the entered welds fails; the forces are
// not set then, so the group must not be calculated.
int Prepare_Side_Weld_Group(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list,
                            Weld_Group_Record* wg)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* s = &g->side[side];
    const Joint_Side_Result_Record* r = &results->side[side];
    const Profile_Record* jp = &r->beam_data.joint_section;
    const double a_t = r->weld_tension_flange.A, a_w = r->weld_web.A, a_c = r->weld_compression_flange.A;
    const bool welded = s->joint_type == JOINT_WELDED, splice = g->config == JOINT_BEAM_SPLICE;

    Init_Weld_Group(wg);
    wg->gamma_M2 = joint->gamma_m.Gamma_M2;
    wg->line_mode = joint->input_state;
    // The joint's switch selects the simplified method, the group's the directional one, so the
    // value is turned round.
    wg->directional_method = joint->simplified_weld_method == 0 ? 1 : 0;
    // Copied by value, so that the flange widths can be limited later without touching the result
    // record.
    wg->profile = *jp;
    if (welded && !splice) {
        Copy_Material(&g->column.profile.Material, &wg->plate.Material);
        wg->plate.T = g->column.profile.T_FU;
        Check_Plate(&wg->plate, nullptr, 0, 0, "");
    } else if (welded) {
        Copy_Material(&jp->Material, &wg->plate.Material);
        // In a direct splice the counterpart is the same section, so the thickest of its flanges
        // and web stands for the plate.
        wg->plate.T = std::max({jp->T_FO, jp->T_FU, jp->T_W});
        Check_Plate(&wg->plate, nullptr, 0, 0, "");
    } else if (s->joint_type == JOINT_END_PLATE) {
        Copy_Plate(&s->end_plate, &wg->plate);
        Limit_Flanges_To_Plate(wg);
    }
    const int single = g->opt_check_welds;
    // The length check remains only for single-weld checking of a joint that is not a splice; the
    // weld check remains for single-weld checking in general.
    wg->no_length_check = single ? (splice ? 1 : 0) : 1;
    wg->no_weld_check = single ? 0 : 1;
    for (int k = 0; k < 8; ++k) wg->weld_no[k] = WELD_ORDER[k];
    // Throats follow the zones: welds 1 to 3 at the tension flange, 4 and 5 at the web, 6 to 8 at
    // the compression flange. The cases below overwrite some of them, so this has to come first.
    for (int weld : {1, 2, 3}) Set_Weld_Throat(wg, weld, a_t);
    for (int weld : {4, 5}) Set_Weld_Throat(wg, weld, a_w);
    for (int weld : {6, 7, 8}) Set_Weld_Throat(wg, weld, a_c);

    if (!welded) {
        wg->weld_type = 0;
        wg->weld_angle = 90.0;
    } else if (!splice) {
        double c1 = 0.0, c2 = 0.0, c3 = 0.0;
        Get_Profile_Corner_Sizes(jp, &c1, &c2, &c3);
        const double b_c = g->column.profile.B_FU;
        // A weld cannot be longer than the part it sits on, so the narrower of beam and column
        // flange counts.
        Set_Weld_Length(wg, 1, std::min(jp->B_FO, b_c));
        // The inner welds lie on both sides of the web and stop at the corner. With a flange of
        // 200 mm, a column of 180 mm, c3 = 0, a web of 10 mm and c1 = 15 mm each is (180 - 10)/2 -
        // 15 = 70 mm long.
        const double l_23 = (std::min(jp->B_FO - 2.0 * c3, b_c) - jp->T_W) / 2.0 - c1;
        Set_Weld_Length(wg, 2, l_23);
        Set_Weld_Length(wg, 3, l_23);
        Set_Weld_Length(wg, 4, jp->D_W);
        Set_Weld_Length(wg, 5, jp->D_W);
        Set_Weld_Length(wg, 8, std::min(jp->B_FU, b_c));
        const double l_67 = (std::min(jp->B_FU - 2.0 * c3, b_c) - jp->T_W) / 2.0 - c2;
        Set_Weld_Length(wg, 6, l_67);
        Set_Weld_Length(wg, 7, l_67);
        if (g->config == JOINT_FRAME_CORNER && g->variant >= 0 && g->variant <= 2) {
            const double t_p2 = g->tension_plate.T;
            double t;
            // In these frame corners the outer weld of one flange takes the thickness of the
            // connected part as throat and the two inner welds drop out. It is weld 1 normally and
            // weld 8 on a mirrored side.
            if (!r->mirrored) {
                t = g->variant == 1 ? r->beam_data.beam.T_FO : g->column.profile.T_FO;
                // A tension plate limits the throat if it is thinner: a flange of 15 mm with a
                // plate of 12 mm gives 12 mm.
                if (t_p2 > 0.001) t = std::min(t, t_p2);
                Set_Weld_Throat(wg, 1, t);
                Set_Weld_Throat(wg, 2, 0.0);
                Set_Weld_Throat(wg, 3, 0.0);
            } else {
                t = g->variant == 1 ? r->beam_data.beam.T_FU : g->column.profile.T_FU;
                if (t_p2 > 0.001) t = std::min(t, t_p2);
                Set_Weld_Throat(wg, 8, t);
                Set_Weld_Throat(wg, 6, 0.0);
                Set_Weld_Throat(wg, 7, 0.0);
            }
            // The throats are now part thicknesses and not entered weld sizes, so both checks are
            // switched off, even if single-weld checking was chosen.
            wg->no_length_check = wg->no_weld_check = 1;
        }
    } else if (g->intermediate_plate.T > 0.1) {
        // Replaces the plate set above for a direct splice; both beams are then welded to the
        // plate between them at right angles.
        Copy_Plate(&g->intermediate_plate, &wg->plate);
        wg->weld_type = 0;
        wg->weld_angle = 90.0;
        Limit_Flanges_To_Plate(wg);
    } else {
        wg->weld_type = 2;
        wg->weld_angle = 0.0;
        const int butt = s->flange_weld_mode;
        if (butt == 1 || butt == 0) {
            if (butt == 1) wg->full_penetration = 1;
            // The outer weld alone stands for the butt weld of the flange. Throats left on the
            // inner welds would count the flange again.
            for (int weld : {2, 3, 6, 7}) Set_Weld_Throat(wg, weld, 0.0);
            // The web's throat is split between welds 4 and 5: 8 mm becomes 4 mm on each, and
            // their sum stays 8 mm.
            if (butt == 1) for (int weld : {4, 5}) Set_Weld_Throat(wg, weld, a_w / 2.0);
        } else if (single) {
            Weld_Record w[3];
            // Works on copies, so the checks cannot alter the welds in the results.
            Copy_Weld(&r->weld_tension_flange, &w[0]);
            Copy_Weld(&r->weld_web, &w[1]);
            Copy_Weld(&r->weld_compression_flange, &w[2]);
            // The three checks run before any is evaluated, so one failure does not hide the
            // messages of the others.
            const int f0 = Check_Weld(&w[0], 0.0, jp->T_FO, 1, 0, list, 0, "Nähte 1,2,3: ", 0);
            const int f1 = Check_Weld(&w[1], 0.0, jp->T_W, 1, 0, list, 0, "Nähte 4,5: ", 0);
            const int f2 = Check_Weld(&w[2], 0.0, jp->T_FU, 1, 0, list, 0, "Nähte 6,7,8: ", 0);
            if (f0 || f1 || f2) {
                if (list) Add_OLI_Para_Space(0.3);
                wg->U_w = -1.0;
                return 1;
            }
        }
    }
    const Joint_Side_Result_Record* rs = r;
    // Normal force and moment change sign between the side's results and the weld group; the shear
    // force does not.
    wg->N_Ed = -rs->N_d;
    wg->M_y_Ed = -rs->M_d;
    wg->V_z_Ed = rs->V_d;
    wg->contact_share = Get_Weld_Contact_Share(g, side);
    return 0;
}

// Proves the weld group first and then, where a flange has a deflection force, the flange welds by
// the chosen method. The largest utilisation, or a failure, ends in U_Welds and is merged into the
// side at the end.
int Check_Deflection_Forces(Joint_Record* joint, int side, Load_Case_Result_Record* results, const char* member,
                            FILE* list, int depth, int sketch)
{
    Joint_Side_Result_Record* r = &results->side[side];
    const Profile_Record* jp = &r->beam_data.joint_section;
    const double a_t = r->weld_tension_flange.A, a_w = r->weld_web.A, a_c = r->weld_compression_flange.A;
    if (!member || !*member) member = "Träger";
    if (list && depth >= 1) Print_Legend(list, member, a_t, a_w, a_c);

    Weld_Group_Record wg;
    int result = 0;
    // A failed preparation does not end the function: the flange welds are still proved and
    // printed, and the merge keeps the failure.
    if (Prepare_Side_Weld_Group(joint, side, results, list, &wg)) {
        r->U_Welds = -1.0;
        result = 1;
    } else {
        result = Check_Weld_Group(&wg, list, depth, 0, sketch, 0);
        // Assigned and not merged: this starts the value anew, and the flange proofs below merge
        // into it.
        r->U_Welds = wg.U_w;
    }

    const double s = Get_Weld_Contact_Share(&joint->geometry, side);
    if (std::fabs(r->V_bt) > 0.001 || std::fabs(r->V_bc) > 0.001) {
        bool checked = false;
        if (joint->simplified_weld_method == 0) {
            if (list && depth >= 1)
                Printf_OLI(list, "%s╬HNachweis der Umlenkkräfte╬r (richtungsbezogenes Verfahren)\n", OLI_Line_Prefix);
            double c_o = 0.0, c_u = 0.0, c_3 = 0.0;
            Get_Profile_Corner_Sizes(jp, &c_o, &c_u, &c_3);
            // A weld at 90° within 0.1° belongs to a flange without inclination and needs no
            // separate proof.
            if (a_t > 0.1 && std::fabs(r->weld_tension_flange.Angle - 90.0) > 0.1 && std::fabs(r->V_bt) > 0.001) {
                const Flange_Case f{1, &r->weld_tension_flange, r->beam_data.beam_angle, r->beam_data.beam.T_FO,
                                    jp->B_FO, c_o, r->N_bt};
                Check_Flange_Weld_Directional(joint, side, r, f, list, depth, &r->U_Welds);
                checked = true;
            }
            if (a_c > 0.1 && std::fabs(r->weld_compression_flange.Angle - 90.0) > 0.1 && std::fabs(r->V_bc) > 0.001) {
                // Only the compression flange can pass force by contact. With s = 0.75 and N_bc =
                // 400 kN the welds are left with 100 kN.
                const Flange_Case f{0, &r->weld_compression_flange, r->beam_data.haunch_angle,
                                    r->beam_data.beam.T_FU, jp->B_FU, c_u, (1.0 - s) * r->N_bc};
                Check_Flange_Weld_Directional(joint, side, r, f, list, depth, &r->U_Welds);
                checked = true;
            }
        } else {
            if (list && depth >= 1)
                Printf_OLI(list, "%s╬HNachweis der Umlenkkräfte╬r (Gk 19, vereinfachtes Verfahren)\n", OLI_Line_Prefix);
            // j = 1 is the tension flange, j = 2 the compression flange; the same number tells
            // component 19 which one is meant.
            for (int j = 1; j <= 2; ++j) {
                const double V = j == 1 ? r->V_bt : r->V_bc;
                if (std::fabs(V) < 0.001) continue;
                const double N = j == 1 ? r->N_bt : r->N_bc;
                const double F = j == 1 ? N : (1.0 - s) * N;
                // Called without output first, because the resistance decides whether anything is
                // printed; the same call is repeated with the list for the detailed output.
                const double F_Rd = Calc_Bolt_Group_Resistance(19, j, &joint->geometry, side, r, nullptr, 0);
                if (F <= 0.001 || F_Rd <= 0.001) continue;
                const double U = Get_Proof_Verdict(F, F_Rd, 0.001, 1, 1).U;
                if (list) {
                    const Proof_Relation proof = Get_Proof_Relation(F, F_Rd, 0.001, 1, 1);
                    Printf_OLI(list, "%s%s", OLI_Line_Prefix, j == 1 ? "Zugflansch: " : "Druckflansch: ");
                    if (depth >= 1) {
                        Calc_Bolt_Group_Resistance(19, j, &joint->geometry, side, r, list, 0);
                        Printf_OLI(list, ",  F╬\\%sEd╬r", "");
                        if (depth == 2) Printf_OLI(list, "%s", j == 1 ? " = N╬\\b,t╬r" : " = N╬\\b,c╬r");
                        Printf_OLI(list, " = %.2lf kN\n%s", N / 1000.0, OLI_Line_Prefix);
                    }
                    Printf_OLI(list, "F╬\\Ed╬r = %.*lf kN  %s  F╬\\Rd╬r = %.*lf kN  ê  U╬\\w,f╬r = %s\n", proof.E_decimals,
                               F / 1000.0, proof.sign, proof.R_decimals, F_Rd / 1000.0, proof.text.c_str());
                }
                Merge_Weld(&r->U_Welds, U);
                checked = true;
            }
        }
        // Reached when deflection forces exist but no flange was proved above; the output then
        // says that they need a separate proof.
        if (!checked && list)
            Printf_OLI(list, "%sUmlenkkräfte aus Flanschneigung sind gesondert nachzuweisen %s\n", OLI_Line_Prefix,
                       Get_OLI_Mark_Red_Alert());
    }

    // A failed utilisation makes the return value nonzero even if the group itself reported
    // success; a code already set is kept.
    if (r->U_Welds < U_FAILED_LIMIT) result = result ? result : 1;
    Merge_Side_Utilisation(results, side, r->U_Welds);
    return result;
}
