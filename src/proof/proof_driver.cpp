// Joint proof driver: the whole computation of a joint for every load case and its report.

#include "proof/proof_driver.h"

#include <utility>

#include <cmath>
#include <cstring>
#include <string>

#include "annex/nad_citation.h"
#include "annex/nad_print.h"
#include "frame/start_record.h"
#include "base/datafile.h"
#include "base/kept_values.h"
#include "base/oli.h"
#include "text/cp850.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "drawing/joint_drawing.h"
#include "fastener/bolt_calc.h"
#include "graphics/plot_file.h"
#include "joint/design_forces.h"
#include "joint/force_print.h"
#include "joint/joint_datacheck.h"
#include "joint/joint_print.h"
#include "joint/model_notes.h"
#include "joint/side_case_model.h"
#include "listlayout/oli_layout.h"
#include "material/gamma_m.h"
#include "material/profile_check.h"
#include "joint/joint_geometry.h"
#include "method/joint_nmv_solver.h"
#include "method/joint_resistance.h"
#include "method/rotational_stiffness.h"
#include "method/welded_components.h"
#include "joint/side_result.h"
#include "proof/cut_resistance.h"
#include "proof/proof_clauses.h"
#include "joint/joint_heading_level.h"
#include "proof/joint_proofs.h"
#include "proof/neck_weld_proof.h"
#include "joint/load_case_results.h"
#include "proof/proof_options.h"
#include "proof/result_table.h"
#include "proof/second_model.h"
#include "proof/stiffener_proof.h"
#include "base/utilisation_rule.h"
#include "joint/side_models.h"
#include "proof/splice_check.h"
#include "proof/splice_table.h"
#include "proof/utilisation_table.h"
#include "proof/web_shear_proof.h"

#define OLI_BOLD_B OLI_ESC "B"

Joint_Record Joint_Model;
Joint_Record Joint_Splice_Model;
int Joint_Plot_File_State = JOINT_PLOT_NOT_ASKED;
double Stop_Cases_Above_Utilisation = 0.0;
const char* Joint_Catalogue_Source = nullptr;
int Joint_Input_Heading_Open = 0;
std::function<void(FILE*)> Joint_Caller_Final_Result;

namespace {

enum Joint_Class { PLAIN, COVER_SPLICE, SPLICE, CORNER_1, LYING_CORNER, CORNER_3, T_JOINT_1, LYING_T, OTHER };

Joint_Class Classify_Joint(const Joint_Record* joint)
{
    const Joint_Geometry_Record& g = joint->geometry;
    switch (g.config) {
    case JOINT_BEAM_TO_COLUMN: return PLAIN;
    case JOINT_BEAM_SPLICE: return g.side[0].joint_type == JOINT_COVER_PLATES ? COVER_SPLICE : SPLICE;
    case JOINT_FRAME_CORNER: return g.variant == 1 ? CORNER_1 : g.variant == 2 ? LYING_CORNER : g.variant == 3 ? CORNER_3 : OTHER;
    case JOINT_COLUMN_HEAD: return g.variant == 1 ? T_JOINT_1 : g.variant == 2 ? LYING_T : OTHER;
    default: return OTHER;
    }
}

// Which member ends of a load case the class can carry; cleared ends get N, M and V = 0.
void Clear_End(Load_Case_Row_Record& row, int end, bool normal_force_only)
{
    row.values[3 * end] = 0.0;
    if (!normal_force_only) row.values[3 * end + 1] = row.values[3 * end + 2] = 0.0;
}

void Clear_Unsupported_Forces(Joint_Record* model, Joint_Class c, int column_end)
{
    const int sides = model->geometry.sides;
    Load_Cases_Record& lc = model->load_cases;
    for (Load_Case_Row_Record* rows : {lc.section_cases, lc.node_cases, lc.plane_cases}) {
        if (!rows) continue;
        for (int k = 0; k < lc.count; ++k) {
            Load_Case_Row_Record& row = rows[k];
            switch (c) {
            case PLAIN:
                if (sides == JOINT_SIDE_RIGHT) Clear_End(row, 1, false);
                if (sides == JOINT_SIDE_LEFT) Clear_End(row, 0, false);
                if (sides != JOINT_SIDES_BOTH && column_end) Clear_End(row, 3, false);
                break;
            case COVER_SPLICE: case SPLICE: case CORNER_3:
                Clear_End(row, 1, false), Clear_End(row, 2, false), Clear_End(row, 3, false);
                break;
            case CORNER_1: case LYING_CORNER:
                Clear_End(row, 1, true), Clear_End(row, 2, false), Clear_End(row, 3, false);
                break;
            case T_JOINT_1: case LYING_T:
                if (column_end) Clear_End(row, 2, false);
                Clear_End(row, 3, false);
                break;
            default: break;
            }
        }
    }
}

bool Is_End_Plate(const Joint_Geometry_Record& g, int s) { return g.side[s].joint_type == JOINT_END_PLATE; }

void Clean_Model_Column(Joint_Record* model, Joint_Class c)
{
    Joint_Geometry_Record& g = model->geometry;
    Joint_Column_Record& col = g.column;
    const bool both_end_plates = Is_End_Plate(g, 0) && Is_End_Plate(g, 1);
    const bool any_end_plate = (Is_Side_Present(&g, 0) && Is_End_Plate(g, 0)) || (Is_Side_Present(&g, 1) && Is_End_Plate(g, 1));
    switch (c) {
    case PLAIN:
        g.head_plate_thickness = 0, g.head_plate_effective = 0;
        if (col.stiffeners > 1 && col.web_plate_count > 0) col.stiffeners = 1;
        if (g.sides == JOINT_SIDES_BOTH) model->aux_switch_b = 1;
        break;
    case COVER_SPLICE: case SPLICE: g.head_plate_thickness = 0, g.head_plate_effective = 0; break;
    case CORNER_1: case T_JOINT_1:
        if (!both_end_plates) g.head_plate_thickness = 0;
        if (col.stiffeners > 1 && col.web_plate_count > 0) col.stiffeners = 1;
        g.head_plate_effective = col.stiffeners && any_end_plate && g.head_plate_thickness > 0.1 ? g.head_plate_effective : 0;
        break;
    case LYING_CORNER: case LYING_T:
        if (c == LYING_T || !both_end_plates) g.head_plate_thickness = 0;
        g.head_plate_effective = 0, col.stiffeners = 0, col.web_plate_count = 0;
        break;
    case CORNER_3: g.head_plate_thickness = 0, g.head_plate_effective = 0, col.stiffeners = 0, col.web_plate_count = 0; break;
    default: break;
    }
    if (c != PLAIN && c != T_JOINT_1 && c != LYING_T) model->aux_switch_b = 1;
}

void Clean_Model_Side(Joint_Record* model, Joint_Class c, int s)
{
    Joint_Geometry_Record& g = model->geometry;
    Joint_Side_Record& side = g.side[s];
    const bool haunch = side.beam_inclined || side.haunch_present;
    // Intermediate stiffeners act only with column stiffeners, no web plates and one side.
    const bool keep_intermediate = g.column.stiffeners && g.column.web_plate_count == 0 && g.sides != JOINT_SIDES_BOTH;
    switch (c) {
    case PLAIN:
        if (side.joint_type == JOINT_FLANGE_CLEATS || haunch) side.rib = 0;
        if (!keep_intermediate) side.intermediate_stiffeners = 0;
        break;
    case COVER_SPLICE: case SPLICE: case CORNER_3:
        side.web_plate_count = 0, side.haunch_both_faces = 0, side.rib = 0, side.packing_plate = 0;
        side.intermediate_stiffeners = 0;
        if (c == CORNER_3) side.beam_endplate_splice = 0, side.stiffeners = 0;
        break;
    case CORNER_1: case T_JOINT_1:
        side.web_plate_count = 0;
        if (side.joint_type == JOINT_WELDED) side.packing_plate = 0;
        if (haunch) side.rib = 0;
        side.haunch_both_faces = 0;
        if (!keep_intermediate) side.intermediate_stiffeners = 0;
        break;
    case LYING_CORNER: case LYING_T:
        side.beam_endplate_splice = 0;
        if (side.joint_type == JOINT_WELDED) side.packing_plate = 0;
        if (c == LYING_CORNER) side.haunch_both_faces = 0, side.rib = 0;
        else if (haunch) side.rib = 0;
        side.intermediate_stiffeners = 0;
        if (side.stiffeners > 1 && side.web_plate_count > 0) side.stiffeners = 1;
        break;
    default: break;
    }
}

bool Side_Needs_Proofs(const Joint_Record* m, int s)
{
    const int type = m->geometry.side[s].joint_type;
    return Opt_Proof(m) &&
           (Opt_Section_At_Cut(m) || ((type == JOINT_WELDED || type == JOINT_END_PLATE) && Opt_Weld_Proof(m)) ||
            Opt_Stiffener_Proof(m) || Opt_Web_Buckling(m) || type == JOINT_COVER_PLATES || Opt_Shear_Panel(m) ||
            (Opt_Component_Selection(m) != 2 && (Opt_Resistance_Proof(m) || Opt_Partial_Forces_Proof(m))));
}

void Open_Heading(FILE* list, int flags, const char* text, bool top)
{
    End_OLI_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0);
    if (top) Joint_Heading_Level = 1;
    Print_OLI_Heading_Flags(list, Joint_Heading_Level, flags, "%s", text);
    ++Joint_Heading_Level;
    Add_OLI_Para_Space(0.3);
}

}  // namespace

void Open_Joint_Input_Heading(FILE* list)
{
    Open_Heading(list, 0, "Eingabeprotokoll", true);
}

namespace {

struct Run_State {
    Joint_Record* joint;       // the caller's
    Joint_Record* model;
    FILE* list;                // none for a silent pass
    Joint_Class cls;
    int result_mode;
    int sketches;
    double sketch_scale;       // n of 1:n for the later sketches, a tenth of the drawing's result
    Joint_Record* second;      // the second model of this run, none without one
    int second_kind;           // Second_Model_Kind
    int case_level;            // heading level inside the open load case
    int first_failed;          // 0-based, -1 none
    char failed_cases[FAILED_CASES_SIZE];
    int messages;
    int saved_force_proof, saved_partial_forces;
    bool input_error;
    // A long run computes each case of the model in this one record and keeps only its summary in
    // the caller's array; none where every case keeps its whole record.
    Load_Case_Result_Record* scratch;
    // The same for the second model of a long run, whose summaries stay in its own store.
    Load_Case_Result_Record* second_scratch;
    bool long_run;             // the model holds no result arrays of its own (see Uses_Scratch_Record)
    double stop_above;         // Stop_Cases_Above_Utilisation for a run without a list, else 0
    bool stopped;              // ended before its last case
    bool input_heading_open;   // the caller opened "Eingabeprotokoll" above its own summary
};

// The record that case k of model m is computed in.
Load_Case_Result_Record* Case_Record(const Run_State& r, Joint_Record* m, int k)
{
    if (r.scratch && m == r.model) return r.scratch;
    if (r.second_scratch && m == r.second) return r.second_scratch;
    return &m->results[k];
}

// The side models of case k of model m, for every present side, in the record the case is
// computed in (Calc_All_Design_Forces for one case).
void Fill_Case_Models(const Run_State& r, Joint_Record* m, int k)
{
    Load_Case_Result_Record* c = Case_Record(r, m, k);
    for (int s = 0; s < 2; ++s)
        if (Is_Side_Present(&m->geometry, s)) Fill_Side_Case_Model(m, k, s, c, m->geometry.derived_splice_model);
}

int Prologue_Gamma_Mask(const Run_State& r)
{
    const Joint_Geometry_Record& g = r.model->geometry;
    if (r.cls == COVER_SPLICE)
        return g.sides != JOINT_SIDE_RIGHT && g.side[1].joint_type == JOINT_WELDED ? 0x006 : 0x005;
    for (int s = 0; s < 2; ++s)
        if (Is_Side_Present(&g, s) && g.side[s].joint_type == JOINT_WELDED) return 0x00E;
    return 0x20D;
}

void Print_Two_Side_Note(Run_State& r)
{
    FILE* l = r.list;
    const Joint_Geometry_Record& g = r.model->geometry;
    Printf_OLI(l, "%sNach EC 3-1-8, 5.3 wird bei zweiseitigen Träger-Stützen-Verbindungen jede Anschlussseite unabhängig von der\n", OLI_Line_Prefix);
    Printf_OLI(l, "%sanderen untersucht. ", OLI_Line_Prefix);
    const bool offset = std::fabs(g.side_offset) > 0.1;
    if (offset) Printf_OLI(l, "Der Versatz der Trägeroberkanten (rechts-links) beträgt %.1lf mm.", g.side_offset);
    const double d = Calc_Beam_Axis_Offset(&g);
    const double h = std::fmax(g.side[0].joint_section.H, g.side[1].joint_section.H);
    if (std::fabs(d) > 0.1) {
        if (offset) Printf_OLI(l, "\n%s", OLI_Line_Prefix);
        if (std::fabs(d) >= 0.1 * h) {
            char value[64];
            snprintf(value, sizeof value, SYM_DELTA " = %.1lf mm != 0", std::fabs(d));
            Printf_OLI(l, "Die Systemlinien der Träger treffen sich nicht in einem Punkt (%s).", Get_OLI_Text_Red(value));
            Printf_OLI(l, "  %s", Get_OLI_Mark_EC3_Condition());
            EC3_Rule_Note_Pending = 1;
        } else {
            Printf_OLI(l, "Der Versatz der Systemlinien der Träger (rechts-links) beträgt " SYM_DELTA " = %.1lf mm.", d);
        }
    }
    Printf_OLI(l, "\n");
    Add_OLI_Para_Space(0.3);
}

// The drawing of the joint ("Grafik"), with the plot file of the position; with two sides also
// each side on its own (into the list only).
void Print_Joint_Sketches(Run_State& r)
{
    FILE* l = r.list;
    Joint_Record* m = r.model;
    const Print_Control_Record& pc = r.joint->print_control;
    End_OLI_Paragraph(l);
    // The drawing leaves its plot file finished beside the name; the list's commit moves it over.
    const double k = Draw_Joint_Sketch_Print(m, m->geometry.sides, nullptr, pc.scale, m->load_cases.kind, l,
                                             pc.result_mode, pc.graphics);
    if (*TypV_IM_Start.plot_file_name)
        Joint_Plot_File_State = Is_Plot_File_Finished() ? JOINT_PLOT_WRITTEN : JOINT_PLOT_FAILED;
    r.sketch_scale = 0.1 * k;
    if (m->geometry.sides != JOINT_SIDES_BOTH) return;
    Printf_OLI(l, "%s" OLI_HEAD "Anschluss rechts\n", OLI_Line_Prefix);
    End_OLI_Paragraph(l);
    const double k_right = Draw_Joint_Sketch_Print(m, 0, nullptr, pc.scale, m->load_cases.kind, l, pc.result_mode, 0);
    Add_OLI_Para_Space(0.3);
    Printf_OLI(l, "%s" OLI_HEAD "Anschluss links\n", OLI_Line_Prefix);
    End_OLI_Paragraph(l);
    const double k_left = Draw_Joint_Sketch_Print(m, 1, nullptr, pc.scale, m->load_cases.kind, l, pc.result_mode, 0);
    r.sketch_scale = 0.1 * std::max(std::trunc(k_right), std::trunc(k_left));
}

void Print_Prologue(Run_State& r)
{
    FILE* l = r.list;
    Joint_Record* m = r.model;
    const Print_Control_Record& pc = r.joint->print_control;
    OLI_setFlags(l, 0x380);
    // Under the heading the caller opened above its input summary, the level below it.
    if (pc.input || pc.material_factors) {
        if (r.input_heading_open) Joint_Heading_Level = 2;
        else Open_Joint_Input_Heading(l);
    }
    if (pc.graphics) Print_Joint_Sketches(r);
    if (m->geometry.sides == JOINT_SIDES_BOTH) Print_Two_Side_Note(r);
    if (pc.input) {
        if (m->common_material) {
            Printf_OLI(l, "%s" OLI_HEAD "Stahlsorte\n", OLI_Line_Prefix);
            Print_Material_By_Thickness(&m->material, l, 6, pc.extra_information, "");
        }
        if (r.cls == COVER_SPLICE && m->common_bolt) {
            Printf_OLI(l, "%s" OLI_HEAD "Schrauben\n", OLI_Line_Prefix);
            Print_Bolt(&m->bolt, -1, 2, l, pc.extra_information);
        }
        r.input_error = Print_Joint_Parameters(&m->geometry, l, pc.extra_information) != 0;
        Print_Load_Cases(m, l, pc.result_mode);
    }
    if (pc.material_factors) {
        Printf_OLI(l, "%s" OLI_HEAD "Materialsicherheitsbeiwerte\n", OLI_Line_Prefix);
        Print_Gamma_M(&m->gamma_m, l, Prologue_Gamma_Mask(r));
    }
    if (pc.input || pc.design_values || pc.material_factors || pc.result_mode >= 1) {
        if (pc.input || pc.material_factors) Add_OLI_Para_Space(0.3);
        Print_Joint_Notes(r.joint, l, 0);
        Add_OLI_Para_Space(0.3);
        --Joint_Heading_Level;
    }
}

// "Ergebnistabelle": the utilisation table of the model and, with a second model, its own.
void Print_Result_Tables(const Run_State& r)
{
    FILE* l = r.list;
    Open_Heading(l, 0, "Ergebnistabelle", true);
    if (r.cls == COVER_SPLICE) Print_Splice_Utilisation(r.model, l);
    else Print_Utilisation_Table(r.model, l, Get_Model_Title(r.second_kind, r.model));
    if (!r.second) return;
    const Joint_Geometry_Record& g2 = r.second->geometry;
    if (g2.config == JOINT_BEAM_SPLICE && g2.side[0].joint_type == JOINT_COVER_PLATES) Print_Splice_Utilisation(r.second, l);
    else Print_Utilisation_Table(r.second, l, Get_Second_Model_Title(r.second_kind, r.model, 0));
}

const Load_Case_Row_Record* Case_Rows(const Joint_Record* m) { return Get_Active_Load_Cases(&m->load_cases); }

void Print_Case_Heading(const Run_State& r, int k, bool governing)
{
    FILE* l = r.list;
    Joint_Heading_Level = 1;
    End_OLI_Paragraph(l);
    OLI_reserveSpaceCM(l, 3.0);
    OLI_setBookmark(l, 0x13, nullptr);
    char text[LIST_LABEL_SIZE + 160];
    snprintf(text, sizeof text, "Lk %d", k + 1);
    const Load_Case_Row_Record* rows = Case_Rows(r.model);
    if (governing) {
        std::strcat(text, " (maßgebend)");
    } else if (rows) {
        char label[LIST_LABEL_SIZE];
        Make_List_Label(rows[k].label, label, sizeof label);
        if (*label) snprintf(text + std::strlen(text), sizeof text - std::strlen(text), ": %s", Get_OLI_Text_Grey(label));
    }
    Print_OLI_Heading_Flags(l, 1, 0x10, "%s", text);
    ++Joint_Heading_Level;
    Add_OLI_Para_Space(0.3);
}

bool Stiffness_Wanted(const Joint_Record* m, int s)
{
    return Opt_Rotational_Stiffness(m) && Opt_Component_Selection(m) < 2 &&
           !(m->geometry.config == JOINT_BEAM_SPLICE && m->geometry.side[s].joint_type == JOINT_WELDED);
}

// Outcome of one side of a case: a step failed; the side ends there (no second model); the
// design forces failed.
enum { SIDE_FAILED = 1, SIDE_ENDED = 2, SIDE_NO_FORCES = 4 };

// Design forces of side s of case k of a model and, with the section-check option, the section
// at the cut.
// Design forces of side s of case k of a model (none without a loaded case); true when they
// could not be computed, which the list says.
bool Design_Forces_Failed(const Run_State& r, Joint_Record* m, int k, int s, int variant)
{
    if (m->nonzero_case_count <= 0) return false;
    FILE* l = r.list;
    if (!Calc_Design_Forces(m, Case_Record(r, m, k), k, s, l, r.result_mode, r.sketches, r.joint->print_control.intermediate_results, variant))
        return false;
    if (l) {
        Print_OLI_Calc_Error(l, "der Bemessungsgrößen");
        Add_OLI_Para_Space(0.3);
    }
    return true;
}

int Compute_Design_Forces(const Run_State& r, Joint_Record* m, int k, int s, int variant)
{
    if (Design_Forces_Failed(r, m, k, s, variant)) return SIDE_FAILED | SIDE_NO_FORCES;
    if (m->nonzero_case_count <= 0) return 0;
    return Opt_Section_At_Cut(m) && Check_Section_At_Cut(m, s, Case_Record(r, m, k), r.list, r.result_mode) ? SIDE_FAILED : 0;
}

// The result of a case whose resistances could not be computed: the proofs that need them cannot
// be made, so the case counts as not fulfilled, with the reason the component method left and
// the largest utilisation of the checks made before it (the sections at the cut).
void Print_Unverifiable_Case(FILE* l, const Joint_Side_Result_Record& side)
{
    End_OLI_Paragraph(l);
    Print_OLI_Heading(l, Joint_Heading_Level, "Nachweisergebnis");
    Add_OLI_Para_Space(0.3);
    char reason[JOINT_RESISTANCE_FAILURE_SIZE + 80];
    snprintf(reason, sizeof reason, "Nachweise nicht möglich: Fehler bei der Berechnung %s", Joint_Resistance_Failure);
    Print_OLI_Red_Line(l, reason);
    double U = 0.0;
    for (double x : {side.U_Stress_Beam, side.U_CT_Beam, side.U_Stress_Column, side.U_CT_Column, side.U_Stress_Haunch, side.U_CT_Haunch})
        U = std::fmax(U, x);
    Printf_OLI(l, "%sMaximale Ausnutzung: ", OLI_Line_Prefix);
    if (U > 0.001) Printf_OLI(l, "max U " SYM_GE " %s (geführte Nachweise)", Get_Utilisation_Figure_Text(U, U).c_str());
    else Printf_OLI(l, "max U nicht bestimmbar");
    Printf_OLI(l, "  " SYM_ARROW "  nicht erfüllt  %s\n", Get_OLI_Mark_Not_Ok());
    Add_OLI_Para_Space(0.3);
    Printf_OLI(l, "%s" OLI_BOLD_B "%s\n", OLI_Line_Prefix, Get_OLI_Capacity_Failed_Text());
    Add_OLI_Para_Space(0.3);
}

// Component method, proofs and rotational stiffness of side s of case k of a model (the joint
// model or the second model).
int Compute_Resistance(const Run_State& r, Joint_Record* m, int k, int s, int input_config, const char* member,
                       bool* resistance_failed)
{
    Load_Case_Result_Record* results = Case_Record(r, m, k);
    FILE* l = r.list;
    const int mode = r.result_mode;
    if (Calc_Joint_Resistance(m, s, results, l, mode, r.sketches, r.joint->print_control.intermediate_results, r.messages)) {
        *resistance_failed = true;
        if (m->input_state) {
            results->U_Joint = results->side[s].U_Side = -1.0;
            if (l) Print_Unverifiable_Case(l, results->side[s]);
        }
        return SIDE_FAILED;
    }
    int outcome = 0;
    if (m->input_state && Check_Joint_Proofs(m, s, results, input_config, member, l, mode, r.sketches,
                                              Is_Unit_Case_Run(m) ? k + 1 : 0)) {
        if (!Stiffness_Wanted(m, s)) return SIDE_FAILED | SIDE_ENDED;
        outcome = SIDE_FAILED;
    }
    if (Stiffness_Wanted(m, s)) {
        if (l) {
            End_OLI_Paragraph(l);
            OLI_reserveSpaceCM(l, 3.0);
            Print_OLI_Heading(l, Joint_Heading_Level, "Rotationssteifigkeit");
            Add_OLI_Para_Space(0.3);
            if (mode >= 1) Print_Proof_Clause_Line(r.joint, l, CLAUSE_STIFFNESS);
        }
        // A unit case's stiffness is listed with its coefficients and lever arm, which its short
        // list leaves out elsewhere, so that S_j,ini can be worked again.
        const int stiffness_level = Is_Unit_Case_Run(m) && mode < 1 ? 1 : mode;
        if (Calc_Rotational_Stiffness(m, s, &results->side[s], k, l, stiffness_level)) outcome |= SIDE_FAILED;
        if (l) Add_OLI_Para_Space(0.3);
    }
    return outcome;
}

int Compute_Side(Run_State& r, int k, int s)
{
    Joint_Record* m = r.model;
    Load_Case_Result_Record* results = Case_Record(r, m, k);
    FILE* l = r.list;
    const Print_Control_Record& pc = r.joint->print_control;
    if (l && m->geometry.sides == JOINT_SIDES_BOTH) Open_Heading(l, 0x10, s == 0 ? "Anschluss rechts" : "Anschluss links", false);
    else if (l && r.second_kind == BEAM_SPLICE_MODEL) Open_Heading(l, 0x10, "geschweißter Anschluss", false);
    if (m->geometry.config != JOINT_BEAM_SPLICE && m->geometry.sides > 0) {
        Copy_Profile(&r.joint->geometry.column.profile, &m->geometry.column.profile);
        if (s == 1) {
            Profile_Record& p = m->geometry.column.profile;
            std::swap(p.B_FO, p.B_FU), std::swap(p.T_FO, p.T_FU), std::swap(p.A_O, p.A_U);
            Check_Profile_Kept(&p);
        }
    }
    m->bending_resistance = r.saved_force_proof;
    m->partial_forces = r.saved_partial_forces;
    if (r.cls != COVER_SPLICE) {
        Print_Joint_GK_Selection(m, s, l, 0);
        const int forces = Compute_Design_Forces(r, m, k, s, r.joint->geometry.variant);
        // Without design forces the side stops here; a second model still takes its turn.
        if (forces & SIDE_NO_FORCES) return SIDE_FAILED;
        bool resistance_failed = false;
        return forces | Compute_Resistance(r, m, k, s, r.joint->geometry.config, nullptr, &resistance_failed);
    }
    // A side without design forces ends there: the splice check is not made on forces that
    // were not computed.
    if (Design_Forces_Failed(r, m, k, s, r.joint->geometry.variant)) return SIDE_FAILED;
    bool failed = false;
    // The splice check takes both beams of the case at once, after the last side's forces.
    if (m->input_state && (s == 1 || !Is_Side_Present(&m->geometry, 1))) {
        if (m->nonzero_case_count == 0 && l) {
            Print_No_Load_Line(l);
        } else if (Check_Splice_Plates(m, pc.result_mode == 3 ? -1 : k, results, l, !Refresh_Mode)) {
            // A failed splice check fails the case; it is no longer ignored.
            failed = true;
        }
        if (l) Add_OLI_Para_Space(0.3);
    }
    return failed ? SIDE_FAILED : 0;
}

// Closes the headings opened inside the load case (side and model headings).
void Close_Case_Headings(const Run_State& r)
{
    if (!r.list) return;
    while (Joint_Heading_Level > r.case_level) {
        OLI_setBookmark(r.list, 0x11, nullptr);
        --Joint_Heading_Level;
    }
}

// The sketch scale for a drawing inside a case: 0 (fitted) unless the print control fixes one.
double Case_Sketch_Scale(const Run_State& r) { return r.joint->print_control.scale > 0.1 ? r.sketch_scale : 0.0; }

// "Berechnungsmodell" line of a model that is not the joint as entered, with its sketch.
void Print_Calculation_Model(Run_State& r, Joint_Record* m, int view, const char* text, double angle, bool sketch)
{
    FILE* l = r.list;
    const Print_Control_Record& pc = r.joint->print_control;
    Printf_OLI(l, "%s%sBerechnungsmodell:" OLI_RST " %s", OLI_Line_Prefix, pc.graphics && r.result_mode == 2 ? OLI_UNDERLINE : "", text);
    if (std::fabs(angle) > 0.1) Printf_OLI(l, " mit einer Neigung von %.2lf° gegen die Horizontale", angle);
    Printf_OLI(l, "\n");
    if (pc.graphics && r.sketches && sketch) {
        End_OLI_Paragraph(l);
        const double k = Draw_Joint_Sketch_Print(m, view, nullptr, Case_Sketch_Scale(r), -1, l, 0, 0);
        if (m == r.second) r.sketch_scale = 0.1 * k;
    } else {
        Add_OLI_Para_Space(0.3);
    }
}

// Headings of the models in a case: the joint beside its second model, the turned model of the
// lying classes and frame corner 3.
void Print_Model_Headings(Run_State& r)
{
    FILE* l = r.list;
    const Joint_Record* m = r.model;
    const Print_Control_Record& pc = r.joint->print_control;
    if (!l || Opt_Component_Selection(m) == 2) return;
    if (!(pc.input || pc.design_values || pc.material_factors || r.result_mode >= 1)) return;
    if (r.second_kind != SECOND_MODEL_NONE) Open_Heading(l, 0x10, Get_Model_Title(r.second_kind, m), false);
    if (r.result_mode < 1) return;
    const bool lying = r.cls == LYING_CORNER || r.cls == LYING_T;
    if (lying) Print_Calculation_Model(r, r.model, m->geometry.sides, "vertikaler Stützen-Träger-Anschluss", 0.0, r.result_mode > 1);
    else if (r.cls == CORNER_3) Print_Calculation_Model(r, r.model, m->geometry.sides, "Trägerstoß", m->geometry.side[0].joint_angle, true);
}

// The second model of side s in case k, after the model's side; true when it failed.
bool Compute_Second_Side(Run_State& r, int k, int s)
{
    Joint_Record* m = r.model;
    Joint_Record* m2 = r.second;
    FILE* l = r.list;
    const bool column = r.second_kind == COLUMN_SPLICE_MODEL;
    if (l) {
        End_OLI_Paragraph(l);
        Close_Case_Headings(r);
        Open_Heading(l, 0x10, Get_Second_Model_Title(r.second_kind, m, s), false);
    }
    Set_Second_Model_Forces(r.second_kind, &Case_Record(r, m, k)->side[s], m2, k);
    if (l && column && r.result_mode >= 1)
        Print_Calculation_Model(r, m2, s, "Stützenstoß", m2->geometry.side[s].joint_angle, true);
    const int detail = r.result_mode == 3 || r.result_mode == 4 ? 1 : r.result_mode;
    bool failed = false, resistance_failed = false;
    if (Check_Joint_Data(&m2->geometry, 0, l, detail, !Refresh_Mode)) {
        if (l) {
            Printf_OLI(l, "%s" OLI_HEAD "%sFehler in den Eingabedaten  " SYM_ARROW "  Nachweise werden nicht geführt !!%s\n",
                       OLI_Line_Prefix, Get_OLI_Colour_Red(), Get_OLI_Colour_Reset());
            Add_OLI_Para_Space(0.3);
        }
        m->results_flag = 1;
        failed = true;
    } else {
        // The forces of the case were set just now: its side models follow them.
        if (r.second_scratch) Fill_Case_Models(r, m2, k);
        else Calc_All_Design_Forces(m2);
        const int forces = Compute_Design_Forces(r, m2, k, s, 0);
        failed = forces != 0;
        if (!(forces & SIDE_NO_FORCES) &&
            Compute_Resistance(r, m2, k, s, 0, column ? "Stützen" : nullptr, &resistance_failed))
            failed = true;
        Merge_Second_Model_Case(r.second_kind, Case_Record(r, m, k), Case_Record(r, m2, k), s,
                                resistance_failed && m2->input_state);
    }
    if (l) {
        End_OLI_Paragraph(l);
        OLI_setBookmark(l, 0x11, nullptr);
        --Joint_Heading_Level;
        if (m->geometry.sides == JOINT_SIDES_BOTH) {
            OLI_setBookmark(l, 0x10, nullptr);
            ++Joint_Heading_Level;
        }
    }
    const Joint_Geometry_Record& g = m->geometry;
    if (column && g.side[0].joint_type == JOINT_WELDED && g.intermediate_plate.T > 0.1 &&
        Check_Intermediate_Plate(m, Case_Record(r, m, k), s, Case_Record(r, m2, k), s, l, r.result_mode))
        failed = true;
    return failed;
}

void Close_Side(const Run_State& r)
{
    if (!r.list || r.model->geometry.sides != JOINT_SIDES_BOTH) return;
    End_OLI_Paragraph(r.list);
    OLI_setBookmark(r.list, 0x11, nullptr);
    --Joint_Heading_Level;
}

void Compute_Case(Run_State& r, int k, bool heading)
{
    if (r.list && heading) Print_Case_Heading(r, k, false);
    r.case_level = Joint_Heading_Level;
    Print_Model_Headings(r);
    bool failed = false;
    for (int s = 0; s < 2; ++s) {
        if (!Is_Side_Present(&r.model->geometry, s)) continue;
        const int outcome = Compute_Side(r, k, s);
        if (outcome & SIDE_FAILED) failed = true;
        if (r.second && !(outcome & SIDE_ENDED) && Compute_Second_Side(r, k, s)) failed = true;
        Close_Side(r);
    }
    Close_Case_Headings(r);
    if (failed) {
        Append_Failed_Case(r.failed_cases, k + 1);
        if (r.first_failed < 0) r.first_failed = k;
        r.messages = 0;
    }
    if (r.list) {
        End_OLI_Paragraph(r.list);
        OLI_setBookmark(r.list, 0x11, nullptr);
        --Joint_Heading_Level;
        OLI_setBookmark(r.list, 0x14, nullptr);
    }
}

// A scratch record of model m made ready for a case as a cleared record of the model's array is.
// Of each side of an end-plate or welded model only the bytes of its rows are cleared: the rest of
// the record stays as the run's first clearing left it. The splice check of a cover-plate splice
// has no bolt rows of the side to go by: its record is cleared whole.
void Clear_Scratch_Record(const Joint_Record* m, Load_Case_Result_Record* c)
{
    const Joint_Geometry_Record& g = m->geometry;
    if (g.config == JOINT_BEAM_SPLICE && g.side[0].joint_type == JOINT_COVER_PLATES) {
        std::memset(static_cast<void*>(c), 0, sizeof *c);
        return;
    }
    c->U_Joint = 0.0;
    for (int s = 0; s < 2; ++s) Clear_Used_Side_Result(&c->side[s], g.side[s].rows);
}

// The scratch records made ready for case k: the model's cleared, with the side models of the
// case, as the model's array holds them before its cases are computed; the second model's
// cleared, its side models follow the forces the model's case gives it.
void Begin_Scratch_Case(const Run_State& r, int k)
{
    Clear_Scratch_Record(r.model, r.scratch);
    Fill_Case_Models(r, r.model, k);
    if (r.second_scratch) Clear_Scratch_Record(r.second, r.second_scratch);
}

// The summary a model (the joint model or the second model) keeps of case k once it is computed.
void Keep_Case_Summary(const Run_State& r, Joint_Record* m, int k)
{
    Load_Case_Summary_Record summary;
    Copy_Case_Summary(Case_Record(r, m, k), &summary);
    m->summaries->Put(k, summary);
}

// A force across the column's flange-to-web junction, kept where its force per unit length
// exceeds the run's so far.
void Keep_Web_Line_Force(Web_Line_Force* kept, const Web_Line_Force& f, int load_case)
{
    if (f.F_Ed <= 0.001 || f.width.b <= 0.001) return;
    if (kept->load_case == 0 || Get_Line_Force(f) > Get_Line_Force(*kept)) *kept = {f.F_Ed, f.width, load_case};
}

// What case k, just computed, passes into the column across the junction of its flange and web,
// where a welded column's neck welds lie: a flange's compression over its width at the junction
// (component 2), the tension zone's tension over its width there (component 3). A splice has no
// column to pass them into, and a unit case of a resistance run no load of the joint's.
void Keep_Web_Line_Forces(const Run_State& r, int k)
{
    Joint_Record* m = r.model;
    if (m->geometry.config == JOINT_BEAM_SPLICE || Is_Unit_Case_Run(r.joint)) return;
    const Load_Case_Result_Record* c = Case_Record(r, m, k);
    for (int s = 0; s < 2; ++s) {
        if (!Is_Side_Present(&m->geometry, s)) continue;
        const Neck_Weld_Loads loads = Get_Neck_Weld_Loads(c->side[s]);
        Keep_Web_Line_Force(&m->web_compression, loads.compression, k + 1);
        Keep_Web_Line_Force(&m->web_tension, loads.tension, k + 1);
    }
}

// Whether case k, just computed, settles that the joint does not carry its loads, for a run that
// may stop there. A run with a second model merges that model's results after the last case and
// is never stopped.
bool Case_Ends_Run(const Run_State& r, int k)
{
    if (r.stop_above <= 0.0 || r.second) return false;
    if (r.first_failed >= 0) return true;
    for (int s = 0; s < 2; ++s) {
        if (!Has_Side_Results(r.model, s)) continue;
        const Joint_Side_Summary_Record c = r.model->summaries->Get_Side(k, s);
        for (double U : {c.U_Side, c.U_Second_Model, c.U_Intermediate_Plate, c.U_Splice_Plates})
            if (U < U_FAILED_LIMIT || !Is_Utilisation_Within(U, r.stop_above)) return true;
    }
    return false;
}

void Run_Load_Cases(Run_State& r)
{
    const int n = r.model->load_cases.count;
    for (int k = 0; k < n; ++k) {
        if (k > 0 && n > 1 && !Is_Load_Case_Nonzero(&r.model->load_cases, k)) continue;
        if (r.scratch) Begin_Scratch_Case(r, k);
        Compute_Case(r, k, true);
        Keep_Web_Line_Forces(r, k);
        Keep_Case_Summary(r, r.model, k);
        // The second model's cases have a table of their own, and the column splice's results
        // go over to the model's cases after the last one.
        if (r.second) Keep_Case_Summary(r, r.second, k);
        if (Case_Ends_Run(r, k)) {
            r.stopped = k + 1 < n;
            break;
        }
    }
}

// From this many load cases on, a run keeps only the summary of each case: its memory then
// grows by the summary's size per case. A shorter run keeps every record whole, at 20 KB a case:
// 127 of them take 2.6 MB, less than the summaries of a run of 10,000 cases, so that no run of
// some hundred cases needs more memory than the longest ones.
constexpr int SCRATCH_FROM_CASES = 128;

// Whether the run computes its cases in a scratch record, keeping their summaries in the caller's
// array of as many cases; a second model then computes its cases in a scratch record of its own
// and keeps their summaries in its store. Every kind of joint does so: the splice check of a
// cover-plate splice reads only the case it checks, and a second model's case is merged into the
// model's case while both are computed. A run that computes every value anew, the reference,
// keeps its records whole.
bool Uses_Scratch_Record(const Run_State& r)
{
    return Keep_Computed_Values && r.model->load_cases.count >= SCRATCH_FROM_CASES && r.joint != r.model &&
           r.joint->summaries && r.joint->load_cases.count == r.model->load_cases.count;
}

void Print_Stiffness_Summary(const Run_State& r, const char* label_prefix)
{
    const Joint_Record* m = r.model;
    FILE* l = r.list;
    for (int s = 0; s < 2; ++s) {
        if (!Is_Side_Present(&m->geometry, s)) continue;
        const char* suffix = m->geometry.sides == JOINT_SIDES_BOTH ? (s == 0 ? " (rechts)" : " (links)") : "";
        const double S = m->side_max_value[s];
        if (S > 1e19) {
            Printf_OLI(l, "%s%sRotationssteifigkeit%s:" OLI_RST " " OLI_TAB "S" OLI_SUB "j" OLI_RST " = \xEC\n", OLI_Line_Prefix, label_prefix, suffix);
        } else if (S > 0.001) {
            Printf_OLI(l, "%s%sMinimale Rotationssteifigkeit%s", OLI_Line_Prefix, label_prefix, suffix);
            Printf_OLI(l, ":" OLI_RST " " OLI_TAB "min S" OLI_SUB "j" OLI_RST " = %.1lf MNm/rad", S * 1e-9);
            if (m->side_companion_a[s] > 0.001)
                Printf_OLI(l, ",  S" OLI_SUB "j,ini" OLI_RST " = %.1lf MNm/rad", m->side_companion_a[s] * 1e-9);
            if (m->side_companion_b[s] > 1e-8)
                Printf_OLI(l, ",  " SYM_PHI OLI_SUB "j" OLI_RST " = %.3lf°\n", m->side_companion_b[s] * 57.29577951308232);
            Printf_OLI(l, "\n");
        } else if (S < -0.1) {
            Print_OLI_Calc_Error(l, "der minimalen Rotationssteifigkeit");
        }
    }
}

// A typed connection without given loads is computed under its unit load cases: their verdict
// judges those unit loads, not the joint's resistances, which the caller sums up afterwards.
const char* Final_Result_Title(const Joint_Record* joint)
{
    return Is_Unit_Case_Run(joint) ? "Ergebnis der Einheitslastfälle" : "Endergebnis";
}

// The check that gives the governing case of a unit-load run its U: the side whose U it is, named
// by the legend of its check ("U_hn: Ausnutzung der Halsnähte der Stütze"); null where none does.
const char* Find_Unit_Case_Failure(const Joint_Record* m)
{
    if (!m->summaries || m->governing_case < 1 || m->governing_case > m->load_cases.count) return nullptr;
    for (int s = 0; s < 2; ++s) {
        if (!Has_Side_Results(m, s)) continue;
        const Joint_Side_Summary_Record side = m->summaries->Get_Side(m->governing_case - 1, s);
        if (std::fabs(side.U_Side - m->max_utilisation) < 0.0001) return Get_Governing_Check_Legend(m, side, s);
    }
    return nullptr;
}

// A run under unit loads judges no load: it never says that a proof holds. A check its unit loads
// already fail fails under every load that has a resistance to find (a layer overloaded by its own
// preloads, a neck weld's throat below 3 mm): the list names it and that the joint carries nothing,
// as it does a computation that failed.
void Print_Unit_Case_Verdict(const Run_State& r, const char* label_prefix)
{
    const Joint_Record* m = r.model;
    FILE* l = r.list;
    const double tolerance = r.joint->print_control.tolerance;
    const bool exceeded = Is_Utilisation_Exceeded(m->max_utilisation, tolerance);
    if (!exceeded && !m->results_flag) return;
    if (exceeded && !m->results_flag) {
        Printf_OLI(l, "%s%sSchon unter den Einheitslasten nicht erfüllt", OLI_Line_Prefix, label_prefix);
        if (m->load_cases.count > 1) Printf_OLI(l, " [Lk %d]", m->governing_case);
        Printf_OLI(l, ":" OLI_RST " " OLI_TAB);
        if (const char* check = Find_Unit_Case_Failure(m)) Printf_OLI(l, "%s,  ", check);
        Printf_OLI(l, "U = %s\n", Get_Utilisation_Proof_Text_For(m->max_utilisation, tolerance).c_str());
    }
    Print_Final_Verdict(l, m, r.joint->print_control.result_mode, tolerance);
}

void Print_Final_Result(Run_State& r)
{
    Joint_Record* m = r.model;
    FILE* l = r.list;
    const int mode = r.joint->print_control.result_mode;
    Print_Result_Table(m, l);
    const char* label_prefix = mode >= 1 ? OLI_HEAD : "";
    const bool stiffness = Opt_Rotational_Stiffness(m) && Opt_Component_Selection(m) < 2;
    Set_OLI_Para_Single_Tab(2, stiffness ? 28.0 : 12.0);
    if (Is_Unit_Case_Run(r.joint) && m->max_utilisation > -0.1) {
        // The utilisation under a unit load says nothing of the joint: it is left out.
        Printf_OLI(l, "%sDie Einheitslastfälle dienen nur der Ermittlung der Tragfähigkeiten (Endergebnis); "
                      "ihre Ausnutzung wird nicht angegeben.\n", OLI_Line_Prefix);
    } else if (m->max_utilisation > 0.001) {
        Printf_OLI(l, "%s%sMaximale Ausnutzung", OLI_Line_Prefix, label_prefix);
        if (m->load_cases.count > 1 && m->governing_case > 0) Printf_OLI(l, " [Lk %d]", m->governing_case);
        Printf_OLI(l, ":" OLI_RST " " OLI_TAB);
        Printf_OLI(l, "max U = %s\n",
                   Get_Utilisation_Proof_Text_For(m->max_utilisation, r.joint->print_control.tolerance).c_str());
    } else if (m->max_utilisation < -0.1) {
        Print_OLI_Calc_Error(l, "der maximalen Ausnutzung");
    }
    // Under a unit load S_j is S_j,ini and phi_j nothing: the resistances give S_j,ini instead.
    if (stiffness && !Is_Unit_Case_Run(r.joint)) Print_Stiffness_Summary(r, label_prefix);
    for (int s = 0; s < 2; ++s)
        if (Is_Side_Present(&m->geometry, s) && Is_GK15_Layer_Unchecked(&m->geometry.side[s])) {
            Print_GK15_Layer_Unchecked(l, false);
            break;
        }
    if (Is_Unit_Case_Run(r.joint)) Print_Unit_Case_Verdict(r, label_prefix);
    else Print_Final_Verdict(l, m, mode, r.joint->print_control.tolerance);
    Print_OLI_ZO318_Condition_Once(l);
    Print_Joint_Notes(m, l, 1);
    if (m->results_flag) {
        Add_OLI_Para_Space(0.3);
        Print_OLI_Proof_Not_Done(l, r.failed_cases);
        if (r.first_failed >= 0) m->governing_case = r.first_failed + 1;
    }
    Add_OLI_Para_Space(0.3);
}

void Print_Literature(const Run_State& r)
{
    FILE* l = r.list;
    const Joint_Geometry_Record& g = r.model->geometry;
    bool four_bolts = false, thermal = false, end_plate = false;
    for (int s = 0; s < 2; ++s) {
        if (!Is_Side_Present(&g, s) || g.side[s].joint_type != JOINT_END_PLATE) continue;
        end_plate = true;
        four_bolts = four_bolts || g.side[s].bolts_per_row == 4;
        thermal = thermal || g.side[s].thermal_layer;
    }
    if (four_bolts) {
        switch (g.four_bolt_method) {
        case 1:
            Printf_OLI(l, "%sTobias Kramer: Zum Tragverhalten von geschraubten momententragfähigen Stirnplattenanschlüssen\n", OLI_Line_Prefix);
            Printf_OLI(l, "%s  mit 4 Schrauben in jeder Schraubenreihe, Dissertation, TU Dortmund, 2008\n", OLI_Line_Prefix);
            break;
        case 2:
            Printf_OLI(l, "%sArno Hallstedt: Stahlbau-Praxis nach Eurocode 3, Band 3, Beuth Verlag GmbH, 2014\n", OLI_Line_Prefix);
            break;
        default:
            Printf_OLI(l, "%sSchlussbericht: Entwicklung eines Bemessungsmodells für geschraubte, momententragfähige Kopfplattenverbindungen\n", OLI_Line_Prefix);
            Printf_OLI(l, "%s  mit 4 Schrauben in einer Schraubenreihe auf Grundlage der prEN 1993-1-8:2003, Forschungsprojekt, AIF-Nr. 15059\n", OLI_Line_Prefix);
            break;
        }
        Add_OLI_Para_Space(0.3);
    }
    if (g.config == JOINT_BEAM_SPLICE && thermal) {
        Printf_OLI(l, "%sDruckschrift Rivadozadodidoza, Vazudaded Ingenieure GmbH, Salzhemmendorf,\n", OLI_Line_Prefix);
        Printf_OLI(l, "%s  www.vazudaded.de\n", OLI_Line_Prefix);
        Add_OLI_Para_Space(0.3);
    }
    // The catalogue under the one name the list's head gives it: the source its file names, the
    // file's text with its control characters and the list's escape character as stand-ins.
    if (Joint_Catalogue_Source && *Joint_Catalogue_Source) {
        Printf_OLI(l, "%s%s (Quelle der Katalogdatei)\n", OLI_Line_Prefix, Make_Text_Visible(Joint_Catalogue_Source).c_str());
    } else {
        Printf_OLI(l, "%sPeter Tessloff, Jens Lindner, Till Bramsch: Typisierte Anschlüsse im Stahlhochbau\n", OLI_Line_Prefix);
        Printf_OLI(l, "%s  nach DIN EN 1993-1-8, Ergänzungsband 2018, Momententragfähige Stirnplattenanschlüsse IM,\n", OLI_Line_Prefix);
        Printf_OLI(l, "%s  Stahlbau Verlags- und Service GmbH, Ausgabe 2018\n", OLI_Line_Prefix);
    }
    Add_OLI_Para_Space(0.3);
    // The handbook of the M-N-V interaction, wherever the list cites it: every end-plate joint
    // with the interaction switched on, not only the splice.
    if (end_plate && g.opt_mnv_interaction) {
        Printf_OLI(l, "%sMarc-Andre Vellmar, Peter Tessloff: Design of Joints in Steel and Composite Structures,\n", OLI_Line_Prefix);
        Printf_OLI(l, "%s  ECCS - European Convention for Constructional Steelwork, Verlag Ernst und Sohn, 2016\n", OLI_Line_Prefix);
    }
    Add_OLI_Para_Space(0.3);
}

void Print_Closing_Sections(const Run_State& r)
{
    FILE* l = r.list;
    const Print_Control_Record& pc = r.joint->print_control;
    const bool corner = r.model->geometry.config == JOINT_FRAME_CORNER && r.cls != CORNER_3;
    if (pc.annex_parameters) {
        Open_Heading(l, 0, "Ausgewählte Bemessungsparameter des nationalen Anhangs", true);
        Print_NAD_EC3_1_1(l);
        if (corner) Print_NAD_EC3_1_5(l);
    }
    if (pc.rules) {
        Open_Heading(l, 0, "Vorschriften", true);
        // EN 1993-1-5 where the list cites it: a frame corner's panels and the stiffeners' ribs.
        const bool plates = corner || Joint_Stiffeners_Checked(r.model);
        for (int type : {11, 12, 13, 24}) {
            if (type == 24 && !plates) continue;
            char (*lines)[NAD_TITLE_LINE_SIZE] = nullptr;
            const int n = Get_Norm_Title_Lines(type, &lines);
            for (int i = 0; i < n; ++i) Printf_OLI(l, "%s%s\n", OLI_Line_Prefix, lines[i]);
            if (n > 0) Add_OLI_Para_Space(0.3);
        }
        Print_Literature(r);
    }
}

// The load case the result modes 3, 4 and 5 repeat in detail; -1 none.
int Detailed_Case(const Joint_Record* joint, const Joint_Record* model)
{
    const int mode = joint->print_control.result_mode, choice = joint->print_control.detail;
    int k = -1;
    if (mode == 3) k = choice > 0 ? model->governing_case - 1 : choice < 0 ? -choice - 1 : -1;
    else if (mode == 4) k = model->governing_case - 1;
    else if (mode == 5 && choice < 0) k = -choice - 1;
    return k >= 0 && k < model->load_cases.count ? k : -1;
}

void Prepare_Caller_Joint(Joint_Record* joint, Joint_Class cls)
{
    EC3_Rule_Note_Pending = 0;
    // One bolt for the whole joint: every splice but the cover-plate one, every frame corner and
    // every T-joint but variant 1, whichever variant it is.
    const Joint_Geometry_Record& g = joint->geometry;
    if (cls == SPLICE || g.config == JOINT_FRAME_CORNER || (g.config == JOINT_COLUMN_HEAD && g.variant != 1))
        joint->common_bolt = 1;
    Set_Joint_Standard_Options(joint);
    int lying = 0;
    if (joint->geometry.config == JOINT_FRAME_CORNER) {
        joint->column_web_panel = 1;
        lying = cls == LYING_CORNER;
    } else {
        joint->plate_buckling_proof = 0;
    }
    Check_Joint_Data(&joint->geometry, lying, nullptr, 0, 0);
    Alloc_Joint_Summaries(joint);
}

void Prepare_Model(Run_State& r)
{
    Joint_Record* m = r.model;
    // A caller that hands in the model itself gets the model's arrays. A long run computes one
    // case at a time and reserves no record or summary per case in the model.
    if (r.joint != m) Copy_Joint_Input(r.joint, m);
    Prepare_Joint_Cases(m);
    r.long_run = Uses_Scratch_Record(r);
    if (!r.long_run) Alloc_Joint_Results(m);
    Clear_Unsupported_Forces(m, r.cls, Opt_Column_End(r.joint));
    Clean_Model_Column(m, r.cls);
    for (int s = 0; s < 2; ++s)
        if (Is_Side_Present(&m->geometry, s)) Clean_Model_Side(m, r.cls, s);
    if (m->geometry.config == JOINT_FRAME_CORNER && m->geometry.sides != JOINT_SIDES_BOTH) {
        const int from = m->geometry.sides == JOINT_SIDE_LEFT ? 1 : 0;
        Copy_Joint_Side(&m->geometry.side[from], &m->geometry.side[1 - from]);
    }
    r.saved_force_proof = m->bending_resistance;
    r.saved_partial_forces = m->partial_forces;
    if (m->gamma_m.Genormt) Update_Gamma_M(&m->gamma_m);
    m->input_state = 0;
    for (int s = 0; s < 2; ++s)
        if (Is_Side_Present(&m->geometry, s) && Side_Needs_Proofs(m, s)) m->input_state = 1;
    if (Opt_Component_Selection(m) >= 2 ||
        (m->geometry.config == JOINT_BEAM_SPLICE && ((Is_Side_Present(&m->geometry, 0) && m->geometry.side[0].joint_type == JOINT_WELDED) ||
                                                     (Is_Side_Present(&m->geometry, 1) && m->geometry.side[1].joint_type == JOINT_WELDED))))
        m->beam_section_proof = 0;
    m->nonzero_case_count = Count_Nonzero_Load_Cases(&m->load_cases);
}

}  // namespace

void Append_Failed_Case(char text[FAILED_CASES_SIZE], int number)
{
    const size_t room = FAILED_CASES_SIZE - 1, len = std::strlen(text);
    const char* more = " ...";
    if (len >= std::strlen(more) && std::strcmp(text + len - std::strlen(more), more) == 0) return;
    char item[32];
    snprintf(item, sizeof item, "%s Lk %d", len ? "," : "", number);
    // An item goes in only while the closing " ..." still fits behind it.
    if (len <= 49 && len + std::strlen(item) + std::strlen(more) <= room) std::strcat(text, item);
    else if (len + std::strlen(more) <= room) std::strcat(text, more);
}

void Find_Governing_Case(Joint_Record* m)
{
    m->governing_case = -1;
    m->max_utilisation = 0.0;
    if (m->results_flag || !m->summaries) return;
    // A side without results is not read: its summaries stay cleared.
    const bool with_results[2] = {Has_Side_Results(m, 0), Has_Side_Results(m, 1)};
    for (int k = 0; k < m->load_cases.count; ++k) {
        const Load_Case_Summary_Record c = m->summaries->Get(k);
        for (int s = 0; s < 2; ++s) {
            if (!with_results[s]) continue;
            const Joint_Side_Summary_Record& r = c.side[s];
            for (double U : {r.U_Side, r.U_Second_Model, r.U_Intermediate_Plate, r.U_Splice_Plates}) {
                if (U < U_FAILED_LIMIT) {
                    // A failed case governs, and no later value replaces it.
                    m->max_utilisation = U;
                    m->governing_case = k + 1;
                    return;
                }
                if (U > m->max_utilisation) {
                    m->max_utilisation = U;
                    m->governing_case = k + 1;
                }
            }
        }
    }
}

void Find_Min_Stiffness(Joint_Record* m)
{
    if (!m->summaries) return;
    for (int s = 0; s < 2; ++s) {
        m->side_max_value[s] = m->side_companion_a[s] = m->side_companion_b[s] = 0.0;
        if (!Has_Side_Results(m, s)) continue;
        // A case without a stiffness (no load, not in bending) has no smallest one to give: the
        // search runs over the cases that determined theirs, so that an unloaded case does not
        // wipe out the minimum with its 0.
        bool found = false;
        for (int k = 0; k < m->load_cases.count; ++k) {
            const Joint_Side_Summary_Record r = m->summaries->Get_Side(k, s);
            if (!Is_Stiffness_Determined(r.S_j)) continue;
            if (!found || r.S_j < m->side_max_value[s]) {
                found = true;
                m->side_max_value[s] = r.S_j;
                m->side_companion_a[s] = r.S_j_ini;
                m->side_companion_b[s] = r.phi_j_Ed;
            }
            if (m->side_max_value[s] < U_FAILED_LIMIT) break;
        }
    }
}

void Print_Final_Verdict(FILE* list, const Joint_Record* m, int result_mode, double tolerance)
{
    const Utilisation_Verdict v = Get_Utilisation_Verdict(m->max_utilisation, tolerance);
    if (v.carried && !v.by_tolerance && !m->results_flag) {
        if (result_mode >= 1) {
            Add_OLI_Para_Space(0.3);
            Printf_OLI(list, "%s" OLI_BOLD_B "%s\n", OLI_Line_Prefix, Get_OLI_Proof_Ok_Text());
        }
        return;
    }
    Add_OLI_Para_Space(0.3);
    if (v.by_tolerance && !m->results_flag)
        Printf_OLI(list, "%s" OLI_BOLD_B "%s" OLI_RST "  %s\n", OLI_Line_Prefix, Get_OLI_Proof_Ok_Text(),
                   v.note.c_str());
    else
        Printf_OLI(list, "%s" OLI_BOLD_B "%s\n", OLI_Line_Prefix, Get_OLI_Capacity_Failed_Text());
}

void Run_Joint_Proofs(Joint_Record* joint, FILE* list)
{
    if (!joint) return;
    // Every proof line of the list judges its U as the final result does, with its tolerance.
    const Utilisation_Tolerance_Scope tolerance_marks(joint->print_control.tolerance);
    // Every load case takes the same column and beam values: their section values are computed
    // once per run.
    Kept_Profile_Values_Scope kept_profiles;
    // The M-N-V solver starts a program from the basis of the one before it: a run starts from a
    // new model, so that its cases never depend on a run computed before (from another basis an
    // optimum may come out a last bit apart).
    jointNMV_Release_Kept_Model();
    // The list says once what the stars of F_tr,Rd* and F_c,Rd* mean, where it first uses them.
    Reset_Resistance_Star_Notes();
    const std::function<void(FILE*)> caller_result = std::exchange(Joint_Caller_Final_Result, nullptr);
    Load_Case_Result_Record scratch, second_scratch;
    Run_State r{};
    Joint_Plot_File_State = JOINT_PLOT_NOT_ASKED;
    r.joint = joint;
    r.model = &Joint_Model;
    r.list = list;
    r.stop_above = list ? 0.0 : Stop_Cases_Above_Utilisation;
    r.cls = Classify_Joint(joint);
    r.second_kind = Get_Second_Model_Kind(joint);
    r.first_failed = -1;
    r.messages = !Refresh_Mode;
    r.input_heading_open = std::exchange(Joint_Input_Heading_Open, 0) != 0;
    Prepare_Caller_Joint(joint, r.cls);
    Prepare_Model(r);
    Joint_Record* m = r.model;
    const Print_Control_Record& pc = joint->print_control;
    if (list) Print_Prologue(r);
    const int mode = pc.result_mode;
    const int detail = mode == 3 || mode == 4 ? 1 : mode == 5 ? 2 : mode;
    const bool data_ok = Check_Joint_Data(&m->geometry, 0, list, detail, !Refresh_Mode) == 0 && !r.input_error;
    if (list && data_ok) Add_OLI_Para_Space(0.3);
    if (!data_ok) {
        if (list) {
            Add_OLI_Para_Space(0.3);
            Printf_OLI(list, "%s" OLI_HEAD "%sFehler in den Eingabedaten  " SYM_ARROW "  Nachweise werden nicht geführt !!%s\n",
                       OLI_Line_Prefix, Get_OLI_Colour_Red(), Get_OLI_Colour_Reset());
            Add_OLI_Para_Space(0.3);
        }
        m->results_flag = 1;
        joint->results_flag = 1;
    } else {
        if (r.second_kind != SECOND_MODEL_NONE) {
            r.second = &Joint_Splice_Model;
            Build_Second_Model(joint, m, r.second, r.second_kind, !r.long_run);
        }
        if (r.long_run) {
            // The summaries of the cases are kept in the caller's array, where they go in the end;
            // the model borrows it until the copy back is done.
            std::memset(static_cast<void*>(&scratch), 0, sizeof scratch);
            r.scratch = &scratch;
            m->summaries = joint->summaries;
            if (r.second) {
                std::memset(static_cast<void*>(&second_scratch), 0, sizeof second_scratch);
                r.second_scratch = &second_scratch;
            }
        } else {
            Calc_All_Design_Forces(m);
        }
        const bool silent = mode >= 3;
        r.list = silent ? nullptr : list;
        r.result_mode = mode == 5 ? 2 : mode >= 3 ? 1 : mode;
        r.sketches = mode >= 1 ? pc.sketches : 0;
        Run_Load_Cases(r);
        r.list = list;
        if (r.first_failed >= 0 || r.stopped) m->results_flag = 1;
        if (mode == 3 && list) Print_Result_Tables(r);
        // The column splice's column stresses and stiffness belong to the joint's results in
        // every result mode, not only where the tables are printed.
        if (r.second_kind == COLUMN_SPLICE_MODEL) Take_Over_Column_Splice_Results(m, r.second);
        if (m->input_state) {
            if (m->nonzero_case_count == 0) {
                m->governing_case = 1;
                // No case carries a load: the final result says that no proof was made, in every
                // result mode, instead of ending the list without one.
                if (list) {
                    Open_Heading(list, 0, Final_Result_Title(joint), true);
                    Print_No_Load_Line(list);
                    Add_OLI_Para_Space(0.3);
                }
            } else {
                if (list) Open_Heading(list, 0, Final_Result_Title(joint), true);
                Find_Governing_Case(m);
                Find_Min_Stiffness(m);
                if (list) Print_Final_Result(r);
                else if (m->results_flag && r.first_failed >= 0) m->governing_case = r.first_failed + 1;
            }
        }
    }
    Copy_Back_Joint_Results(m, joint);
    // The borrowed array stays the caller's alone: it is freed once, with the caller's joint.
    if (r.scratch) m->summaries = nullptr;
    if (!list) return;
    if (caller_result) caller_result(list);
    Print_Closing_Sections(r);
    const int k = data_ok ? Detailed_Case(joint, m) : -1;
    if (data_ok && k < 0 && mode == 3 && pc.detail < 0) {
        // The combination asked for in detail is none of the list's (the table has fewer since).
        Add_OLI_Para_Space(0.3);
        Printf_OLI(list, "%sDie Lastkombination %d der detaillierten Ausgabe gibt es nicht (%d Lastkombinationen).\n",
                   OLI_Line_Prefix, -pc.detail, m->load_cases.count);
    }
    if (k >= 0) {
        End_OLI_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0);
        char text[64];
        // Without any load no case governs.
        snprintf(text, sizeof text, "Lk %d%s", k + 1, pc.detail > 0 && m->nonzero_case_count > 0 ? " (maßgebend)" : "");
        Joint_Heading_Level = 1;
        OLI_setBookmark(list, 0x13, nullptr);
        Print_OLI_Heading_Flags(list, 1, 0x10, "%s", text);
        ++Joint_Heading_Level;
        Add_OLI_Para_Space(0.3);
        r.result_mode = mode == 5 ? 2 : 1;
        r.sketches = pc.sketches;
        if (r.scratch) {
            // The case is listed on the record its silent computation left, as a whole record
            // holds it: that computation is made again first.
            Begin_Scratch_Case(r, k);
            Run_State silent = r;
            silent.list = nullptr;
            silent.messages = 0;
            Compute_Case(silent, k, false);
        }
        Compute_Case(r, k, false);
    }
    End_OLI_Paragraph(list);
    Reset_OLI_Para_Format();
}
