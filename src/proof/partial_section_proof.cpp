// Proof with partial section forces (EN 1993-1-8 6.2: each basic component against its force).

#include "proof/partial_section_proof.h"

#include <cmath>
#include <initializer_list>

#include "base/numeric.h"
#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "base/oli_symbols.h"
#include "joint/flange_force.h"
#include "joint/partial_forces.h"
#include "listlayout/oli_layout.h"
#include "joint/lever_arm.h"
#include "joint/joint_heading_level.h"
#include "joint/load_case_results.h"
#include "proof/web_shear_proof.h"

namespace {

// The order in which components are checked and listed, 4 before 3 and 15 last. Any_Resistance and
// Check_Partial_Forces both walk this array, so a component number missing here is neither checked
// nor able to open the proof. A new number also needs its cases in Partial_Force: without one the
// force is 0 and the part is listed as needing no proof.
constexpr int GK_ORDER[15] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};
constexpr double DEG = 0.017453292519943295;
// Angles below this (rad) count as no inclination.
constexpr double ANGLE_TOL = 0.001;

// What one call of Check_Partial_Forces works on. The pointers are borrowed, and r is the entry of
// results for this side, so a write through r lands in the caller's record. It is filled by a
// positional initialiser: a field moved or inserted here must be moved there too.
struct Partial_Run {
    Joint_Record* joint;
    int side;
    Load_Case_Result_Record* results;
    Joint_Side_Result_Record* r;
    // Null for a silent run; the checks are then the same and only the printing is skipped.
    FILE* list;
    // 0 lists bare figures, 1 adds the definition of each force and the derivation of each
    // resistance, 2 adds indents and allows detail.
    int depth;
    int detail;
    // Bolts that share one flange's force in a cleated joint; 0 for every other joint type.
    int n_fc;
    bool end_plate, welded, cleats;
    double alpha_b, alpha_v;     // rad
};

// Resistance of part j in N, computed anew at each call. The callers ask silently for the value
// and call again with a list only to print the derivation; detail has no effect without a list.
double F_Rd(const Partial_Run& p, int gk, int j, FILE* list = nullptr)
{
    return Calc_Bolt_Group_Resistance(gk, j, &p.joint->geometry, p.side, p.r, list, list ? p.detail : 0);
}

// The substitute that admits a component whose first part has no resistance.
double Substitute_Resistance(const Partial_Run& p, int gk)
{
    // Used only by Any_Resistance. Component 7, for example, may have no flange resistance in part
    // 0 while V_pl_Rd still resists the shear of its part 1; looking at part 0 alone would skip
    // the whole proof for such a side.
    switch (gk) {
    case 9: return p.r->F_c_pl_Rd;
    case 7: return p.r->V_pl_Rd;
    case 12: return p.end_plate ? p.r->V_ep_Rd : p.n_fc > 0 ? p.r->F_b_Rd_cleat_beam : 0.0;
    case 19: return p.r->F_w_Rd[1];
    default: return 0.0;
    }
}

// Decides whether the side has anything to prove. Resistances up to 0.001 N count as none, the
// same limit as in Check_Part.
bool Any_Resistance(const Partial_Run& p)
{
    for (int gk : GK_ORDER)
        if (F_Rd(p, gk, 0) > 0.001 || Substitute_Resistance(p, gk) > 0.001) return true;
    return false;
}

// A force shared by n bolts; without bolts the share cannot be determined (*undetermined set
// when there is a force to share).
double Per_Bolt(double F, int n, bool* undetermined)
{
    // 300 kN on 4 bolts gives 75 kN each. With n = 0 a real force sets the flag, whereas a force
    // of 0.001 N or less needs no bolts and simply gives 0. The flag is never cleared here, so the
    // caller must start it at false.
    if (n > 0) return F / n;
    if (F > 0.001) *undetermined = true;
    return 0.0;
}

// F_Ed of part j of component gk and its definition text.
double Partial_Force(const Partial_Run& p, int gk, int j, char* text, size_t size, bool* undetermined)
{
    const Joint_Side_Result_Record* r = p.r;
    const Joint_Geometry_Record* g = &p.joint->geometry;
    // Evaluated only in the cases that call them, and without a list: their derivation is printed
    // once for the side by Print_Derivations, not again for each component.
    auto N_t = [&] { return Calc_Tension_Flange_Force(g, p.side, r, nullptr, 0); };
    auto N_c = [&] { return Calc_Compression_Flange_Force(g, p.side, r, nullptr, 0); };
    text[0] = '\0';
    const double dv = p.alpha_v - p.alpha_b;
    // Component and part in one key: component 19 part 1 is 191, component 1 part 0 is 10. The
    // keys stay distinct because j runs from 0 to 2 only.
    switch (gk * 10 + j) {
    case 10:
        snprintf(text, size, " = |V" OLI_SUB "c,w,Ed" OLI_RST "|");
        return g->config == JOINT_BEAM_SPLICE ? 0.0 : std::fabs(Calc_Column_Web_Shear(g, p.side, p.results, nullptr, 0));
    case 20:
        snprintf(text, size, p.welded ? " = N" OLI_SUB "b,c" OLI_RST : " = N'" OLI_SUB "b,c" OLI_RST);
        return p.welded ? r->N_bc : N_c();
    case 30: case 40: case 50:
        snprintf(text, size, p.welded ? " = N" OLI_SUB "b,t" OLI_RST : " = N'" OLI_SUB "b,t" OLI_RST);
        return p.welded ? r->N_bt : N_t();
    case 60: case 80: case 100:
        snprintf(text, size, " = N'" OLI_SUB "b,t" OLI_RST);
        return N_t();
    case 70:
        if (p.welded) {
            snprintf(text, size, " = N" OLI_SUB "b,c" OLI_RST);
            return r->N_bc;
        }
        // The text drops the cosine for a negligible angle, but the value is divided by it in
        // either case; at 0.001 rad that changes the force by less than a millionth. At 10° a
        // flange force of 100 kN becomes 100/0.985 = 101.5 kN.
        snprintf(text, size, std::fabs(p.alpha_v) <= ANGLE_TOL ? " = N'" OLI_SUB "b,c" OLI_RST
                                                            : " = N'" OLI_SUB "b,c" OLI_RST "/cos(" SYM_ALPHA OLI_SUB "v" OLI_RST ")");
        return N_c() / std::cos(p.alpha_v);
    case 71: case 190:
        snprintf(text, size, " = |V" OLI_SUB "d" OLI_RST "|");
        return std::fabs(r->V_d);
    case 90: snprintf(text, size, " = N" OLI_SUB "b,t" OLI_RST); return r->N_bt;
    case 91: snprintf(text, size, " = N" OLI_SUB "b,c" OLI_RST); return r->N_bc;
    case 110: case 120: {
        const int n_v = r->shear_rows;
        if (p.end_plate && n_v > 1) snprintf(text, size, " = |V" OLI_SUB "d" OLI_RST "|/%d", n_v);
        else snprintf(text, size, " = |V" OLI_SUB "d" OLI_RST "|");
        // Without shear rows an end plate has no bolts to share the shear.
        return p.end_plate ? Per_Bolt(std::fabs(r->V_d), n_v, undetermined) : std::fabs(r->V_d);
    }
    // With an end plate, part 1 takes the whole shear, not the share per shear row that part 0
    // uses. Otherwise it is the tension flange's force spread over the n_fc bolts.
    case 111: case 121:
        if (p.end_plate) {
            snprintf(text, size, " = |V" OLI_SUB "d" OLI_RST "|");
            return std::fabs(r->V_d);
        }
        if (p.n_fc > 1) snprintf(text, size, " = |N" OLI_SUB "b,t" OLI_RST "|/%d", p.n_fc);
        else snprintf(text, size, " = |N" OLI_SUB "b,t" OLI_RST "|");
        return Per_Bolt(std::fabs(r->N_bt), p.n_fc, undetermined);
    case 112: case 122:
        if (p.n_fc > 1) snprintf(text, size, " = |N" OLI_SUB "b,c" OLI_RST "|/%d", p.n_fc);
        else snprintf(text, size, " = |N" OLI_SUB "b,c" OLI_RST "|");
        return Per_Bolt(std::fabs(r->N_bc), p.n_fc, undetermined);
    case 150: case 200:
        if (!p.welded) {
            snprintf(text, size, " = N'" OLI_SUB "b,c" OLI_RST);
            return N_c();
        }
        if (std::fabs(dv) > ANGLE_TOL) snprintf(text, size, " = N" OLI_SUB "b,c" OLI_RST "%scos(" SYM_ALPHA OLI_SUB "v" OLI_RST ")", OLI_Times_Sign);
        else snprintf(text, size, " = N" OLI_SUB "b,c" OLI_RST);
        return std::cos(p.alpha_v) * r->N_bc;
    case 191: snprintf(text, size, " = N" OLI_SUB "b,t" OLI_RST); return r->N_bt;
    case 192: snprintf(text, size, " = N" OLI_SUB "b,c" OLI_RST); return r->N_bc;
    // Unlike the other texts, this one ends in " = " instead of starting with it, because
    // Check_Part prints it behind "F_Ed = ". Changing one place means changing the other.
    case 201:
        if (std::fabs(dv) > ANGLE_TOL)
            snprintf(text, size, r->mirrored ? "N'" OLI_SUB "b,t" OLI_RST "%stan(" SYM_DELTA SYM_ALPHA OLI_SUB "v" OLI_RST ") = "
                                             : "N'" OLI_SUB "b,c" OLI_RST "%stan(" SYM_DELTA SYM_ALPHA OLI_SUB "v" OLI_RST ") = ",
                     OLI_Times_Sign);
        // The force comes from the kink between beam and haunch: N'_b,c = 200 kN with 5° between
        // them gives 17.5 kN. The sign matters, as Check_Part makes no check for a negative
        // result; without a kink the force is 0.
        return r->mirrored ? -N_t() * std::tan(dv) : N_c() * std::tan(dv);
    default: return 0.0;
    }
}

// The index j must mean the same part as in Partial_Force: for component 19, 0 is the web with
// V_d, 1 the tension flange and 2 the compression flange. Each label that names a part ends in a
// tab, which moves the figures to the next stop.
const char* Part_Label(const Partial_Run& p, int gk, int j)
{
    static const char* const CLEAT[] = {"Stützenflansch:" OLI_TAB, "Träger Zugflansch:" OLI_TAB, "Träger Druckflansch:" OLI_TAB};
    static const char* const WELD[] = {"Steg:" OLI_TAB, "Zugflansch:" OLI_TAB, "Druckflansch:" OLI_TAB};
    static const char* const FLANGE[] = {"Flansch:" OLI_TAB, "Steg:" OLI_TAB, ""};
    if (gk == 12 && p.cleats) return CLEAT[j];
    if (gk == 19) return WELD[j];
    if (gk == 7) return FLANGE[j];
    return "";
}

// Lists how the shared forces arise before the components use them. The values returned here are
// dropped; Partial_Force calls the same functions again without a list, so arguments changed in
// one place must be changed in the other. Each added indent is taken back by its negative, or the
// following paragraphs would stay shifted.
void Print_Derivations(const Partial_Run& p)
{
    FILE* l = p.list;
    const Joint_Geometry_Record* g = &p.joint->geometry;
    Add_OLI_Para_Space(0.3);
    const double indent = p.depth >= 2 ? 0.3 : 0.0;
    if (F_Rd(p, 1, 0) > 0.001) {
        Printf_OLI(l, "%sSchubkraft im Stützensteg: \n", OLI_Line_Prefix);
        if (g->config != JOINT_BEAM_SPLICE) {
            Add_OLI_Para_Indent(indent);
            Calc_Column_Web_Shear(g, p.side, p.results, l, p.depth);
            Add_OLI_Para_Indent(-indent);
        }
    }
    if (p.end_plate) {
        bool tension = false, compression = false;
        // The derivation of a flange force is listed only if one of these components has a
        // resistance to set against it.
        for (int gk : {4, 3, 5, 8, 10}) tension = tension || F_Rd(p, gk, 0) > 0.001;
        for (int gk : {2, 7, 20, 15}) compression = compression || F_Rd(p, gk, 0) > 0.001;
        if (tension) {
            Printf_OLI(l, "%sZugkraft in den Schraubenreihen: \n", OLI_Line_Prefix);
            Add_OLI_Para_Indent(indent);
            Calc_Tension_Flange_Force(g, p.side, p.r, l, p.depth);
            Add_OLI_Para_Indent(-indent);
        }
        if (compression) {
            Printf_OLI(l, "%sDruckkraft%s\n", OLI_Line_Prefix,
                       p.r->load_kind == 1 ? "" : " bezogen auf die Zugkraft in den Schraubenreihen:");
            Add_OLI_Para_Indent(indent);
            Calc_Compression_Flange_Force(g, p.side, p.r, l, p.depth);
            Add_OLI_Para_Indent(-indent);
        }
    }
    Add_OLI_Para_Space(0.3);
}

// Part j of component gk; returns 1 when its utilisation marks a failure.
int Check_Part(const Partial_Run& p, int gk, int j, bool* labelled)
{
    const double R = F_Rd(p, gk, j);
    // A part without resistance counts as not present in this joint: it prints nothing and is no
    // failure.
    if (R <= 0.001) return 0;
    FILE* l = p.list;
    if (l) {
        // The flag is shared by the three parts of a component, so its number appears once, before
        // the first part that has a resistance.
        if (!*labelled) Printf_OLI(l, "%sGk %d" OLI_RST ": ", OLI_Line_Prefix, gk);
        *labelled = true;
        Printf_OLI(l, OLI_TAB "%s", Part_Label(p, gk, j));
        if (p.depth >= 1) {
            F_Rd(p, gk, j, l);
            Printf_OLI(l, ",  ");
        }
    }
    char text[160];
    bool undetermined = false;
    const double E = Partial_Force(p, gk, j, text, sizeof text, &undetermined);
    if (undetermined) {
        // No bolts to share the force: the part cannot be proved, which fails the proof.
        if (l) Printf_OLI(l, "F" OLI_SUB "Ed" OLI_RST " nicht ermittelbar %s\n", Get_OLI_Mark_Red_Alert());
        p.r->U_Partial_Forces = -1.0;
        return 1;
    }
    if (l) {
        if (gk == 20 && j == 1) Printf_OLI(l, "F" OLI_SUB "%sEd" OLI_RST " = %s%.2lf kN", "", p.depth >= 1 ? text : "", E * 0.001);
        else Printf_OLI(l, "F" OLI_SUB "%sEd" OLI_RST "%s = %.2lf kN", "", p.depth >= 1 ? text : "", E * 0.001);
    }
    // Covers negative forces as well as zero: the part is listed as needing no proof and leaves
    // U_Partial_Forces untouched.
    if (E <= 0.001) {
        if (l) Printf_OLI(l, "%s  " SYM_LE "  0   " OLI_HEAD "kein Nachweis\n", p.depth == 0 ? "F" OLI_SUB "Ed" OLI_RST : "");
        return 0;
    }
    // The forces are in N and the factor 0.001 turns them into kN. The listed relation below takes
    // the same arguments, so keep both calls alike, or the list could show another U than the one
    // stored. 150 kN against 200 kN gives 0.75.
    const double U = Get_Proof_Verdict(E, R, 0.001, 1, 1).U;
    if (l) {
        const Proof_Relation proof = Get_Proof_Relation(E, R, 0.001, 1, 1);
        if (p.depth >= 1) Printf_OLI(l, "\n%s " OLI_TAB "%s", OLI_Line_Prefix, (gk == 12 && p.cleats) ? OLI_TAB OLI_TAB : (gk == 7 || gk == 19) ? OLI_TAB : "");
        Printf_OLI(l, "F" OLI_SUB "Ed" OLI_RST " = %.*lf kN  %s  F" OLI_SUB "Rd" OLI_RST " = %.*lf kN  " SYM_ARROW "  U = %s\n",
                   proof.E_decimals, E * 0.001, proof.sign, proof.R_decimals, R * 0.001, proof.text.c_str());
    }
    // Keeps the largest value. Nothing in this proof resets the field, so the side's record must
    // come in cleared.
    if (U > p.r->U_Partial_Forces) p.r->U_Partial_Forces = U;
    if (l) Printf_OLI(l, "\n");
    // Only a negative failure value returns 1. An overloaded part, say U = 1.2, returns 0 and is
    // reported through U_Partial_Forces.
    return U < U_FAILED_LIMIT ? 1 : 0;
}

}  // namespace

// Settles joint type and angles, leaves if nothing resists, then checks parts 0 to 2 of each
// component and carries the largest utilisation on to the side and the joint. An overload alone
// does not make it return 1, so the caller must also look at the utilisations.
int Check_Partial_Forces(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int depth)
{
    const Joint_Side_Record* s = &joint->geometry.side[side];
    Partial_Run p{joint, side, results, &results->side[side], list, depth, 0, 0, false, false, false, 0.0, 0.0};
    p.detail = depth >= 2 && joint->print_control.extra_information && joint->print_control.intermediate_results;
    p.end_plate = s->joint_type == JOINT_END_PLATE;
    p.welded = s->joint_type == JOINT_WELDED;
    p.cleats = s->joint_type == JOINT_FLANGE_CLEATS;
    p.n_fc = p.cleats ? s->cleat_rows * s->bolts_per_row : 0;
    const Joint_Beam_Record& b = p.r->beam_data;
    p.alpha_b = b.beam_inclined ? b.beam_angle * DEG : 0.0;
    // Without a haunch the lower flange follows the beam, so both angles are equal and their
    // difference is 0. A beam at 5° with a haunch at 12° gives 7°, or 0.122 rad.
    p.alpha_v = b.haunch_present ? b.haunch_angle * DEG : p.alpha_b;
    Lever_Arm_Approximate = 0;
    // Leaves U_Side and U_Joint as they were and prints no heading.
    if (!Any_Resistance(p)) return 0;
    if (list) {
        End_OLI_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0);
        Print_OLI_Heading(list, Joint_Heading_Level, "Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen");
        if (depth >= 1) Print_Derivations(p);
        const double stops[3] = {6.0, 16.0, 21.0};   // cm
        Set_OLI_Para_Tabs(2, nullptr, stops, 3);
    }
    int result = 0;
    for (int gk : GK_ORDER) {
        bool labelled = false;
        // The bits are or-ed, so a failure reported by one part still counts after later parts
        // pass, and the remaining parts are still checked and listed.
        for (int j = 0; j < 3; ++j) result |= Check_Part(p, gk, j, &labelled);
    }
    Joint_Side_Result_Record* r = p.r;
    // A failed value replaces the side's utilisation outright. In the other branch the side can
    // still be failed after merging, and that too is returned as 1.
    if (r->U_Partial_Forces < U_FAILED_LIMIT) {
        r->U_Side = r->U_Partial_Forces;
        result = 1;
    } else {
        Merge_Utilisation(&r->U_Side, r->U_Partial_Forces);
        if (r->U_Side < U_FAILED_LIMIT) result = 1;
    }
    // The record of the case is shared by both sides, so this merges into what the other side may
    // already have left there.
    Merge_Utilisation(&results->U_Joint, r->U_Side);
    if (list) {
        // No summary line for a side without load, for a failed value or for one of 999.999 and
        // more.
        if (r->U_Partial_Forces > 0.001 && r->U_Partial_Forces < 999.999) {
            if (depth >= 1) Add_OLI_Para_Space(0.3);
            Printf_OLI(list, "%sAusnutzung Teilschnittgrößen U" OLI_SUB "Gk" OLI_RST " = %s\n", OLI_Line_Prefix,
                       Get_Utilisation_Proof_Text(r->U_Partial_Forces).c_str());
        }
        Add_OLI_Para_Space(0.3);
    }
    return result;
}
