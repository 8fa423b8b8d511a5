// Second computation model of frame corners 1 (beam splice) and 3 (column splice).

#include "proof/second_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "joint/joint_datacheck.h"
#include "joint/load_cases.h"
#include "material/plate.h"
#include "material/profile.h"
#include "joint/load_case_results.h"
#include "proof/proof_options.h"

namespace {

constexpr double DEG = 3.14159265358979323846 / 180.0;

// The column as the right beam of a column splice: it meets the beam at the beam's angle turned
// back, and the plate between them, cut square to the column, shifts its overhangs by
// s = t / tan(alpha - 90 deg) = -t tan(alpha) (t: end plate, or half the intermediate plate).
void Make_Column_Splice(const Joint_Record* caller, const Joint_Record* model, Joint_Record* second)
{
    Joint_Geometry_Record& g = second->geometry;
    Joint_Side_Record& r = g.side[0];
    const Joint_Side_Record& c = caller->geometry.side[0];
    Copy_Profile(&caller->geometry.column.profile, &r.beam);
    const double alpha = model->geometry.side[0].joint_angle;
    r.beam_angle = r.haunch_angle = -alpha;
    const bool end_plate = r.joint_type == JOINT_END_PLATE;
    const double t = end_plate ? r.end_plate.T : 0.5 * g.intermediate_plate.T;
    const double s = -t * std::tan(alpha * DEG);
    if (end_plate) {
        r.end_plate_overhang_top = c.end_plate_overhang_top + s;
        r.end_plate_overhang_bottom = c.end_plate_overhang_bottom - s;
    } else {
        g.intermediate_overhang_top = caller->geometry.intermediate_overhang_top + s;
        g.intermediate_overhang_bottom = caller->geometry.intermediate_overhang_bottom - s;
    }
}

// The bolted end-plate splice in the beam as a beam splice of its own: two rows of two bolts, the
// splice's plate, distances and welds, plates flush with the beam.
void Make_Beam_Splice(const Joint_Record* model, Joint_Record* second)
{
    Joint_Geometry_Record& g = second->geometry;
    Joint_Side_Record& r = g.side[0];
    const Joint_Side_Record& m = model->geometry.side[0];
    g.config = JOINT_BEAM_SPLICE;
    r.joint_type = JOINT_END_PLATE;
    second->beam_section_proof = 0;       // stiffness
    second->shear_field_proof = 0;
    second->plate_buckling_proof = 0;
    second->web_stiffener_proof = 0;
    second->haunch_connection_proof = 0;  // beam-splice model
    r.beam_angle = r.haunch_angle = 0;
    r.web_plate_count = 0;
    r.stiffeners = 0;
    r.beam_endplate_splice = 0;
    Copy_Plate(&m.beam_splice_plate, &r.end_plate);
    r.bolts_per_row = r.rows = r.tension_rows_top = 2;
    r.e2 = m.beam_splice_e2;
    r.e_top = m.beam_splice_eo;
    r.row_pitch[0] = m.beam_splice_p;
    r.weld_flange_top.A = m.beam_splice_values[0];
    r.weld_web.A = m.beam_splice_values[1];
    r.weld_flange_bottom.A = m.beam_splice_values[2];
    r.end_plate_overhang_top = r.end_plate_overhang_bottom = 0;
    g.derived_splice_model = 1;
}

bool Second_Needs_Proofs(const Joint_Record* j)
{
    const int type = j->geometry.side[0].joint_type;
    return Opt_Section_At_Cut(j) || ((type == JOINT_WELDED || type == JOINT_END_PLATE) && Opt_Weld_Proof(j)) ||
           Opt_Stiffener_Proof(j) || Opt_Web_Buckling(j) || Opt_Shear_Panel(j) ||
           (Opt_Component_Selection(j) != 2 && (Opt_Resistance_Proof(j) || Opt_Partial_Forces_Proof(j)));
}

void Copy_Case_Labels(const Joint_Record* model, Joint_Record* second)
{
    const Load_Case_Row_Record* from = Get_Active_Load_Cases(&model->load_cases);
    Load_Case_Row_Record* to = second->load_cases.plane_cases;
    if (!from || !to) return;
    for (int k = 0; k < model->load_cases.count && k < second->load_cases.count; ++k)
        std::memcpy(to[k].label, from[k].label, sizeof to[k].label);
}

}  // namespace

int Get_Second_Model_Kind(const Joint_Record* joint)
{
    const Joint_Geometry_Record& g = joint->geometry;
    if (g.config != JOINT_FRAME_CORNER) return SECOND_MODEL_NONE;
    if (g.variant == 3) return COLUMN_SPLICE_MODEL;
    const Joint_Side_Record& r = g.side[0];
    if (g.variant == 1 && r.joint_type == JOINT_WELDED && r.beam_endplate_splice && Opt_Beam_Web_Panels(joint))
        return BEAM_SPLICE_MODEL;
    return SECOND_MODEL_NONE;
}

void Build_Second_Model(const Joint_Record* caller, const Joint_Record* model, Joint_Record* second, int kind,
                        bool whole_records)
{
    Copy_Joint_Input(model, second);
    if (whole_records) Alloc_Joint_Results(second);
    else Alloc_Joint_Summaries(second);
    // The splice is always proved for its forces, at least the bending and the shear.
    if (!Opt_Resistance_Proof(second) && !Opt_Partial_Forces_Proof(second))
        second->shear_bolts = second->bending_resistance = 1;
    if (kind == COLUMN_SPLICE_MODEL) Make_Column_Splice(caller, model, second);
    else Make_Beam_Splice(model, second);
    Check_Joint_Data(&second->geometry, 0, nullptr, 0, 0);
    // Its computation reads only the plane cases: the rows of the other kinds, as many again each,
    // are not held.
    Init_Active_Load_Cases(&second->load_cases, model->load_cases.count, LOAD_KIND_PLANE);
    Copy_Case_Labels(model, second);
    second->nonzero_case_count = model->nonzero_case_count;
    second->input_state = Second_Needs_Proofs(second) ? Opt_Proof(second) : 0;
}

void Set_Second_Model_Forces(int kind, const Joint_Side_Result_Record* r, Joint_Record* second, int k)
{
    if (!second->load_cases.plane_cases || k < 0 || k >= second->load_cases.count) return;
    double* v = second->load_cases.plane_cases[k].values;
    if (kind == BEAM_SPLICE_MODEL) {
        v[0] = r->N_vd, v[1] = r->M_vd, v[2] = r->V_vd;
    } else {
        const double turn = r->mirrored ? -1.0 : 1.0;
        v[0] = r->N_c, v[1] = turn * r->M_c, v[2] = turn * r->V_c;
    }
}

void Merge_Second_Model_Case(int kind, Load_Case_Result_Record* model_case, Load_Case_Result_Record* second_case,
                             int s, bool resistance_failed)
{
    Merge_Utilisation(&model_case->U_Joint, resistance_failed ? -1.0 : second_case->U_Joint);
    Joint_Side_Result_Record& r2 = second_case->side[s];
    model_case->side[s].U_Second_Model = r2.U_Side;
    if (kind != COLUMN_SPLICE_MODEL) return;
    r2.U_Stress_Column = r2.U_Stress_Beam;
    r2.U_CT_Column = r2.U_CT_Beam;
    r2.U_Stress_Beam = r2.U_CT_Beam = 0;
}

void Take_Over_Column_Splice_Results(Joint_Record* model, const Joint_Record* second)
{
    if (!model->summaries || !second->summaries) return;
    const int n = std::min(model->load_cases.count, second->load_cases.count);
    for (int k = 0; k < n; ++k) {
        Joint_Side_Summary_Record r = model->summaries->Get_Side(k, 0);
        const Joint_Side_Summary_Record r2 = second->summaries->Get_Side(k, 0);
        r.U_Stress_Column = r2.U_Stress_Column;
        r.U_CT_Column = r2.U_CT_Column;
        // A stiffness the splice did not compute (0) is no smaller stiffness; a failed one is.
        if (r.S_j > 0.001) {
            if (Is_Stiffness_Determined(r2.S_j) && r2.S_j < r.S_j) r.S_j = r2.S_j, r.S_j_ini = r2.S_j_ini, r.phi_j_Ed = r2.phi_j_Ed;
        } else if (r.S_j_ini > 0.001 && r2.S_j_ini > 0.001 && r2.S_j_ini < r.S_j_ini) {
            r.S_j_ini = r2.S_j_ini;
        }
        model->summaries->Put_Side(k, 0, r);
    }
}

const char* Get_Model_Title(int kind, const Joint_Record* model)
{
    if (kind == BEAM_SPLICE_MODEL) return "Anschluss Träger-Stütze";
    if (kind == COLUMN_SPLICE_MODEL)
        return model->geometry.side[0].joint_type == JOINT_WELDED ? "Trägerstoß" : "Stirnblechstoß (Träger)";
    return "";
}

const char* Get_Second_Model_Title(int kind, const Joint_Record* model, int side)
{
    if (kind == BEAM_SPLICE_MODEL) return "Stirnblechstoß";
    return model->geometry.side[side].joint_type == JOINT_WELDED ? "Stützenstoß" : "Stirnblechstoß (Stütze)";
}
