// Section resistance at the cut (EN 1993-1-1 6.2.1(5) elastic check, 5.5 c/t limits).

#include "proof/cut_resistance.h"

#include <cmath>
#include <initializer_list>

#include "base/numeric.h"
#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/utilisation_rule.h"
#include "listlayout/oli_layout.h"
#include "joint/joint_heading_level.h"
#include "joint/load_case_results.h"
#include "proof/proof_clauses.h"
#include "proof/proof_options.h"
#include "sectioncheck/section_stress.h"

namespace {

// Checks the column below and above, the beam at its cut and the beam at the end of a haunch
// elastically and merges their utilisations into the side and the joint. The forces are turned
// from the load table's signs and units into those of the section check, run through it member by
// member, and stored in the side's result record. The order of these values is binding: they index
// the labels, the forces and the selection, and the column below has to be stored before the
// column above, which is compared with it.
enum Cut_Member { COLUMN_BELOW, COLUMN_ABOVE, BEAM, HAUNCH_END };

struct Member_Forces {
    const Profile_Record* profile;
    double N, M, V;    // kN, kN m, kN as the section check takes them
};

// The utilisations are ratios, M_value is a moment in kNm that is converted to N mm when stored.
// The bits are tested before the figures are used.
struct Member_Result {
    int bits;
    double U, U_sigma, U_ct, M_value;
};

const char* const LABELS[] = {"Stütze unten", "Stütze oben", "Träger", "Träger am Anschnitt Voute-Träger"};

bool Is_Loaded(const Member_Forces& f)
{
    // The forces come in kN and kNm and are scaled back to N and N mm, so the limit is 0.001 in
    // those units. A member below it in N, M and V is skipped altogether.
    return std::fabs(f.N) * 1e3 > 0.001 || std::fabs(f.M) * 1e6 > 0.001 || std::fabs(f.V) * 1e3 > 0.001;
}

// Label of a member; true when it raised the indent.
bool Print_Label(FILE* list, int depth, const char* label, bool indent)
{
    // Without a list nothing is indented, and the false result keeps the caller from taking back
    // an indent that was not set. The same holds for the one-line form at depth 0.
    if (!list) return false;
    if (depth == 0) {
        Printf_OLI(list, "%s%s:\n", OLI_Line_Prefix, label);
        return false;
    }
    Printf_OLI(list, "%s%s%s\n", OLI_Line_Prefix, depth >= 2 ? OLI_HEAD : "", label);
    if (indent) Add_OLI_Para_Indent(0.3);
    return indent;
}

Member_Result Check_Member(const Joint_Record* joint, const Member_Forces& f, FILE* list, int depth)
{
    Member_Result m{};
    // The check wants places for these stresses, but just the utilisations, the moment value and
    // the bits are passed on.
    double s_max, s_min, tau, s_v;
    m.bits = Check_Section_Stress_Elastic(f.profile, joint->gamma_m.Gamma_M0, 0, 0, joint->input_state,
                                          Opt_Section_Procedure(joint), f.N, f.M, 0, 0, f.V, 0, 0, 0, &m.U, &m.U_sigma,
                                          &m.U_ct, &s_max, &s_min, &tau, &s_v, &m.M_value, list, depth);
    // With input_state 0 the utilisations are cleared while the bits and M_value stay, so the
    // member can still deliver its moment resistance.
    if (!joint->input_state) m.U = m.U_sigma = m.U_ct = 0.0;
    return m;
}

// Stores the member's values; false when the check gave no usable result.
bool Store_Member(const Joint_Record* joint, Cut_Member which, const Member_Result& m, Joint_Side_Result_Record* r,
                  FILE* list)
{
    // Both refusals return before anything is written, so the record keeps its former values for
    // this member. This one prints a reason, the one below is silent.
    if (!(m.bits & 0x100)) {
        if (list)
            Printf_OLI(list, "%s%s %s\n", OLI_Line_Prefix,
                       m.bits & 0x80000 ? "Für diese Stahlgüte kann der Nachweis nicht geführt werden"
                                        : "Der Nachweis kann nicht geführt werden",
                       Get_OLI_Mark_Red_Alert());
        return false;
    }
    if ((m.bits & 0x8000) || (Opt_Section_Procedure(joint) == 1 && !(m.bits & 0x4000))) return false;
    double *U_sigma, *U_ct, *M_Rd;
    // Both column ends fall to the default case and share one set of fields.
    switch (which) {
    case BEAM: U_sigma = &r->U_Stress_Beam, U_ct = &r->U_CT_Beam, M_Rd = &r->M_c_Rd_Beam; break;
    case HAUNCH_END: U_sigma = &r->U_Stress_Haunch, U_ct = &r->U_CT_Haunch, M_Rd = &r->M_c_Rd_Haunch; break;
    default: U_sigma = &r->U_Stress_Column, U_ct = &r->U_CT_Column, M_Rd = &r->M_c_Rd_Column; break;
    }
    const double M_value = m.M_value * 1e6;
    if (which == COLUMN_ABOVE) {
        // The column's values are the worse of both column ends.
        if (m.U_sigma < -0.1 || m.U_sigma > *U_sigma) *U_sigma = m.U_sigma;
        // A value below -0.1 marks a failure and replaces a positive one, which a plain maximum
        // would not do: 0.7 from below and 0.4 from above leave 0.7, but 0.7 and -1 give -1.
        if (m.U_ct < -0.1 || m.U_ct > *U_ct) *U_ct = m.U_ct;
        if (*M_Rd < std::fabs(M_value)) *M_Rd = std::fabs(M_value);
    } else {
        *U_sigma = m.U_sigma;
        *U_ct = m.U_ct;
        *M_Rd = M_value;
    }
    // The pointers lead into the record, so this rounds the stored figures themselves. It is done
    // when the total utilisation is shown as 1 or less; above that the parts stay as computed.
    if (Get_Utilisation_Figure(m.U) <= 1.0) {
        for (double* U : {U_sigma, U_ct}) {
            *U = Round_Utilisation(*U);
            if (*U < U_FAILED_LIMIT) return false;
        }
    }
    return true;
}

}  // namespace

void Print_Member_Sign_Note(FILE* list)
{
    Printf_OLI(list,
               "%sVorzeichen am Stab: N > 0 Zug,  M" OLI_SUB "y" OLI_RST
               " > 0 unten Zug  (Lasttabelle, EC3-KoS: N > 0 Druck,  M > 0 oben Zug)\n",
               OLI_Line_Prefix);
}

void Print_Beam_End_Forces(const Joint_Side_Result_Record* r, bool welds, FILE* list)
{
    const bool cut = !welds && std::fabs(r->M_d_section - r->M_d) > 0.001;
    // Values that would print as 0.00 are set to a plain zero, so that -0.004 does not appear as
    // -0.00.
    const auto shown = [](double v) { return std::fabs(v) < 0.005 ? 0.0 : v; };
    // N and M change sign from the load table to the member, V does not: N_d = 50000 N in
    // compression becomes -50.00 kN. The moment is M'd at the cut if it differs from M_d, except
    // for the welds, which take M_d.
    const double N = shown(-r->N_d * 0.001), M = shown(-(cut ? r->M_d_section : r->M_d) * 1e-6), V = shown(r->V_d * 0.001);
    Printf_OLI(list,
               "%s%s: N = -N" OLI_SUB "d" OLI_RST " = %.2lf kN,  M" OLI_SUB "y" OLI_RST " = -M%s" OLI_SUB "d" OLI_RST
               " = %.2lf kNm,  V" OLI_SUB "z" OLI_RST " = V" OLI_SUB "d" OLI_RST " = %.2lf kN\n",
               OLI_Line_Prefix, cut ? "Am Schnitt Träger-Blech (s. Teilschnittgrößen)" : "Am Anschnitt der Verbindung",
               N, cut ? "'" : "", M, V);
    if (welds && std::fabs(r->M_d_section - r->M_d) > 0.001)
        Printf_OLI(list, "%s  (die Nähte am Blech mit M" OLI_SUB "d" OLI_RST " statt M'" OLI_SUB "d" OLI_RST
                         " = %.2lf kNm: auf der sicheren Seite)\n",
                   OLI_Line_Prefix, r->M_d_section * 1e-6);
}

int Check_Section_At_Cut(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int depth)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* s = &g->side[side];
    Joint_Side_Result_Record* r = &results->side[side];
    const bool columns = Opt_Column_Sections(joint) && g->config != JOINT_BEAM_SPLICE;
    const bool haunch = s->haunch_present && Opt_Beam_Web_Panels(joint) &&
                        !(g->config == JOINT_FRAME_CORNER && g->variant == 1 && s->joint_type == JOINT_WELDED &&
                          r->beam_data.beam_endplate_splice);
    // One entry per Cut_Member, in its order. The shear force of the column below changes sign,
    // the other three keep theirs.
    const Member_Forces forces[] = {
        {&g->column.profile, -0.001 * r->N_c, -1e-6 * r->M_c, -0.001 * r->V_c},
        {&g->column.profile, -0.001 * r->N_c2, -1e-6 * r->M_c2, 0.001 * r->V_c2},
        {&r->beam_data.joint_section, -0.001 * r->N_d, -1e-6 * r->M_d_section, 0.001 * r->V_d},
        {&r->beam_data.beam, -0.001 * r->N_vd, -1e-6 * r->M_vd, 0.001 * r->V_vd}};
    const bool selected[] = {columns, columns, true, haunch};
    if (list) {
        const double tab_stop = 8.0;   // cm
        Set_OLI_Para_Tabs(2, nullptr, &tab_stop, 1);
        End_OLI_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0);
        Print_OLI_Heading(list, Joint_Heading_Level, "Querschnittstragfähigkeit im Anschnitt");
        Add_OLI_Para_Space(0.3);
        if (depth >= 1) Print_Proof_Clause_Line(joint, list, CLAUSE_SECTION);
        if (depth >= 1) Print_Member_Sign_Note(list);
    }
    // A unit case of a resistance run checks the sections with a unit load: its utilisations
    // mean nothing and are not listed; the beam section's moment resistance it gives is.
    const bool unit = Is_Unit_Case_Run(joint);
    // Silences labels, forces and checks of a unit case, while Store_Member still gets the real
    // list, so a check that cannot be made is reported there too.
    FILE* checks = unit ? nullptr : list;
    bool failed = false, column_checked = false, beam_indent = false;
    for (int i = COLUMN_BELOW; i <= HAUNCH_END; ++i) {
        if (!selected[i] || !Is_Loaded(forces[i])) continue;
        bool raised = false;
        if (i != BEAM) {
            // The end of the haunch raises the indent itself only after a column; otherwise it
            // uses the one the beam left raised.
            raised = Print_Label(checks, depth, LABELS[i], i != HAUNCH_END || column_checked);
        } else if (column_checked || haunch) {
            raised = Print_Label(checks, depth, LABELS[i], true);
            // Without a column the end of the haunch stands at the beam's indent, left raised.
            beam_indent = raised && !column_checked;
        }
        if (i == BEAM && checks && depth >= 1) Print_Beam_End_Forces(r, false, checks);
        const Member_Result m = Check_Member(joint, forces[i], checks, depth);
        // A failure does not end the loop, so the remaining members are still checked and listed.
        if (!Store_Member(joint, (Cut_Member)i, m, r, list)) failed = true;
        if (i <= COLUMN_ABOVE) column_checked = true;
        if (raised && !(i == BEAM && beam_indent)) Add_OLI_Para_Indent(-0.3);
    }
    // Takes back the beam's indent after the loop, so it is also undone when the haunch end was
    // skipped for lack of load.
    if (beam_indent) Add_OLI_Para_Indent(-0.3);
    if (unit && list && r->M_c_Rd_Beam > 0.001)
        Printf_OLI(list, "%sMomententragfähigkeit des Trägerquerschnitts: M" OLI_SUB "c,Rd" OLI_RST " = %.1lf kNm\n",
                   OLI_Line_Prefix, std::fabs(r->M_c_Rd_Beam) * 1e-6);
    if (list) Add_OLI_Para_Space(0.3);
    // A failure overwrites the utilisations of the side and the joint with -1 and leaves before
    // merging, so figures of the members that did pass cannot hide it.
    if (failed) {
        r->U_Side = -1.0;
        results->U_Joint = -1.0;
        return 1;
    }
    for (double U : {r->U_Stress_Beam, r->U_Stress_Column, r->U_Stress_Haunch}) Merge_Utilisation(&r->U_Side, U);
    for (double U : {r->U_Stress_Beam, r->U_Stress_Column, r->U_Stress_Haunch}) Merge_Utilisation(&results->U_Joint, U);
    return 0;
}
