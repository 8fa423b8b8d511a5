// Results of a joint computation: merge rule, ratio rule, allocation, deep copy and copy-back.

#include "joint/load_case_results.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "base/numeric.h"
#include "base/zeb_mem.h"
#include "material/gamma_m.h"
#include "joint/case_summary_store.h"
#include "joint/side_models.h"
#include "base/text_time.h"

void Merge_Utilisation(double* m, double x)
{
    if (x < U_FAILED_LIMIT || (*m > U_FAILED_LIMIT && x > *m)) *m = x;
}

void Merge_Side_Utilisation(Load_Case_Result_Record* case_result, int side, double x)
{
    Joint_Side_Result_Record* r = &case_result->side[side];
    Merge_Utilisation(&r->U_Side, x);
    Merge_Utilisation(&case_result->U_Joint, r->U_Side);
}

void Fold_Side_Utilisations(Load_Case_Result_Record* case_result, int side)
{
    const Joint_Side_Result_Record& r = case_result->side[side];
    for (double U : {r.U_Stress_Beam, r.U_CT_Beam, r.U_Stress_Column, r.U_CT_Column, r.U_Stress_Haunch, r.U_CT_Haunch,
                     r.U_Thermal_Layer, r.U_Thermal_Layer_Bolts, r.U_Bending, r.U_Bolt_Shear, r.U_Bolt_Shear_Leg2,
                     r.U_Column_Web_Shear, r.U_Shear_Plastic, r.U_End_Plate_Shear, r.U_Welds, r.U_Neck_Welds,
                     r.U_Stiffeners, r.U_Partial_Forces, r.U_Buckling, r.U_Shear_Panel, r.U_Splice_Stress,
                     r.U_Splice_CT, r.U_Splice_Plates})
        Merge_Side_Utilisation(case_result, side, U);
}

double Ratio_Utilisation(double E, double R)
{
    if (R <= 0.001) return 0.0;
    double U = E / R;
    if (U < 0.001) return 0.0;
    return Round_Utilisation(U);
}

void Free_Joint_Results(Joint_Record* joint)
{
    Free_ZEB_Mem(__FILE__, __LINE__, "Case_Results", joint->results);
    joint->results = nullptr;
    delete joint->summaries;
    joint->summaries = nullptr;
    // What the cases passed into the column goes with them: no later list states it as its own.
    joint->web_compression = joint->web_tension = Web_Line_Force{};
}

void Reset_Result_Summary(Joint_Record* joint)
{
    joint->governing_case = -1;
    joint->results_flag = 0;
    joint->input_state = 0;
    joint->nonzero_case_count = 0;
    joint->max_utilisation = 0.0;
    for (int s = 0; s < 2; ++s) {
        joint->side_max_value[s] = 0.0;
        joint->side_companion_a[s] = 0.0;
        joint->side_companion_b[s] = 0.0;
    }
}

namespace {

void* Alloc_Case_Array(const char* name, int count, size_t size)
{
    void* block = Calloc_ZEB_Mem(__FILE__, __LINE__, name, (size_t)count, size);
    if (!block) Exit_On_Memory_Shortage();
    return block;
}

Case_Summary_Store* New_Summary_Store(int count)
{
    Case_Summary_Store* store = new (std::nothrow) Case_Summary_Store(count);
    if (!store) Exit_On_Memory_Shortage();
    return store;
}

// Frees what the joint holds and gives a count of 0, which has no case to read, one zero case.
void Prepare_Case_Arrays(Joint_Record* joint)
{
    Free_Joint_Results(joint);
    if (joint->load_cases.count <= 0 || !Get_Active_Load_Cases(&joint->load_cases))
        Init_Load_Cases(&joint->load_cases, 1, joint->load_cases.kind);
}

}  // namespace

void Alloc_Joint_Results(Joint_Record* joint)
{
    Prepare_Case_Arrays(joint);
    const int n = joint->load_cases.count;
    joint->results = static_cast<Load_Case_Result_Record*>(Alloc_Case_Array("Case_Results", n, sizeof(Load_Case_Result_Record)));
    joint->summaries = New_Summary_Store(n);
    Reset_Result_Summary(joint);
}

void Prepare_Joint_Cases(Joint_Record* joint)
{
    Prepare_Case_Arrays(joint);
    Reset_Result_Summary(joint);
}

void Alloc_Joint_Summaries(Joint_Record* joint)
{
    Prepare_Case_Arrays(joint);
    joint->summaries = New_Summary_Store(joint->load_cases.count);
    Reset_Result_Summary(joint);
}

// The component mask and the proof options are plain ints.
static void Copy_Joint_Options(const Joint_Record* s, Joint_Record* d)
{
    d->component_mask = s->component_mask;
    d->splice_shear_proof = s->splice_shear_proof;
    d->aux_switch_a = s->aux_switch_a;
    d->section_procedure = s->section_procedure;
    d->splice_share_by_plates = s->splice_share_by_plates;
    d->section_proofs = s->section_proofs;
    d->bending_resistance = s->bending_resistance;
    d->weld_proofs = s->weld_proofs;
    d->shear_bolts = s->shear_bolts;
    d->partial_forces = s->partial_forces;
    d->beam_section_proof = s->beam_section_proof;
    d->haunch_connection_proof = s->haunch_connection_proof;
    d->web_stiffener_proof = s->web_stiffener_proof;
    d->plate_buckling_proof = s->plate_buckling_proof;
    d->web_buckling_mode = s->web_buckling_mode;
    d->shear_field_proof = s->shear_field_proof;
    d->column_web_panel = s->column_web_panel;
    d->member_proofs = s->member_proofs;
    d->simplified_weld_method = s->simplified_weld_method;
    d->weld_component_off = s->weld_component_off;
    d->component_selection = s->component_selection;
    d->typed_connection = s->typed_connection;
    d->result_table_mode = s->result_table_mode;
    d->aux_switch_b = s->aux_switch_b;
}

void Copy_Joint_Input(const Joint_Record* source, Joint_Record* destination)
{
    if (!source || !destination || source == destination) return;
    Init_Joint(destination);
    destination->options_user_defined = source->options_user_defined;
    Copy_Gamma_M(&source->gamma_m, &destination->gamma_m);
    destination->common_material = source->common_material;
    Copy_Material(&source->material, &destination->material);
    destination->common_bolt = source->common_bolt;
    Copy_Bolt(&source->bolt, &destination->bolt);
    Copy_Joint_Options(source, destination);
    Copy_Joint_Geometry(&source->geometry, &destination->geometry);
    Copy_Active_Load_Cases(&source->load_cases, &destination->load_cases);
    Copy_Print_Control(&source->print_control, &destination->print_control);
}

void Copy_Joint(const Joint_Record* source, Joint_Record* destination)
{
    if (!source || !destination || source == destination) return;
    Copy_Joint_Input(source, destination);
    Alloc_Joint_Results(destination);
}

void Copy_Returned_Side_Results(const Joint_Side_Summary_Record* m, Joint_Side_Summary_Record* c)
{
    c->U_Stress_Beam = m->U_Stress_Beam;
    c->U_CT_Beam = m->U_CT_Beam;
    c->M_c_Rd_Beam = m->M_c_Rd_Beam;
    c->U_Stress_Column = m->U_Stress_Column;
    c->U_CT_Column = m->U_CT_Column;
    c->M_c_Rd_Column = m->M_c_Rd_Column;
    c->U_Stress_Haunch = m->U_Stress_Haunch;
    c->U_CT_Haunch = m->U_CT_Haunch;
    c->M_c_Rd_Haunch = m->M_c_Rd_Haunch;
    c->U_Thermal_Layer = m->U_Thermal_Layer;
    c->U_Thermal_Layer_Bolts = m->U_Thermal_Layer_Bolts;
    c->M_j_Rd = m->M_j_Rd;
    c->M_j_Rd_bending = m->M_j_Rd_bending;
    c->N_j_t_Rd = m->N_j_t_Rd;
    c->U_Bending = m->U_Bending;
    // The caller sees the smaller of the bolt shear and the end-plate shear resistance.
    c->V_j_Rd = m->V_ep_Rd > 0.001 && m->V_ep_Rd < m->V_j_Rd ? m->V_ep_Rd : m->V_j_Rd;
    c->U_Bolt_Shear = m->U_Bolt_Shear;
    c->U_Bolt_Shear_Leg2 = m->U_Bolt_Shear_Leg2;
    c->V_j_b_Rd = m->V_j_b_Rd;
    c->N_j_c_Rd = m->N_j_c_Rd;
    c->V_pl_Rd = m->V_pl_Rd;
    c->U_Column_Web_Shear = m->U_Column_Web_Shear;
    c->U_Shear_Plastic = m->U_Shear_Plastic;
    c->U_End_Plate_Shear = m->U_End_Plate_Shear;
    c->U_Welds = m->U_Welds;
    c->U_Neck_Welds = m->U_Neck_Welds;
    c->U_Stiffeners = m->U_Stiffeners;
    c->U_Partial_Forces = m->U_Partial_Forces;
    c->U_Buckling = m->U_Buckling;
    c->U_Shear_Panel = m->U_Shear_Panel;
    c->U_Side = m->U_Side;
    c->U_Second_Model = m->U_Second_Model;
    c->S_j = m->S_j;
    c->S_j_ini = m->S_j_ini;
    c->phi_j_Ed = m->phi_j_Ed;
    c->component_flags = m->component_flags;
    c->U_Splice_Stress = m->U_Splice_Stress;
    c->U_Splice_CT = m->U_Splice_CT;
    c->U_Splice_Plates = m->U_Splice_Plates;
    c->U_Intermediate_Plate = m->U_Intermediate_Plate;
    const Splice_Part_Result* mp[] = {&m->Splice_Top_Flange, &m->Splice_Web, &m->Splice_Bottom_Flange};
    Splice_Part_Result* cp[] = {&c->Splice_Top_Flange, &c->Splice_Web, &c->Splice_Bottom_Flange};
    for (int i = 0; i < 3; ++i) {
        cp[i]->U_Section = mp[i]->U_Section;
        cp[i]->U_Outer_Plate = mp[i]->U_Outer_Plate;
        cp[i]->U_Inner_Plates = mp[i]->U_Inner_Plates;
        cp[i]->U_Bolt_Shear = mp[i]->U_Bolt_Shear;
        cp[i]->U_Bolt_Bearing = mp[i]->U_Bolt_Bearing;
    }
}

bool Has_Side_Results(const Joint_Record* model, int s)
{
    const Joint_Geometry_Record& g = model->geometry;
    // The splice check of a cover-plate splice writes the results of both beams.
    return Is_Side_Present(&g, s) || (g.config == JOINT_BEAM_SPLICE && g.side[0].joint_type == JOINT_COVER_PLATES);
}

void Copy_Back_Joint_Results(const Joint_Record* model, Joint_Record* caller)
{
    caller->governing_case = model->governing_case;
    caller->max_utilisation = model->max_utilisation;
    caller->results_flag = model->results_flag;
    caller->web_compression = model->web_compression;
    caller->web_tension = model->web_tension;
    for (int s = 0; s < 2; ++s) {
        caller->side_max_value[s] = model->side_max_value[s];
        caller->side_companion_a[s] = model->side_companion_a[s];
        caller->side_companion_b[s] = model->side_companion_b[s];
    }
    if (!model->summaries || !caller->summaries) return;
    // A side without results stays as the caller's array was allocated, cleared. A model whose
    // summaries are the caller's own (a long run) leaves there what a copy into a cleared record
    // leaves: the returned fields and nothing else.
    bool with_results[2];
    for (int s = 0; s < 2; ++s) with_results[s] = Has_Side_Results(model, s);
    int n = std::min(model->load_cases.count, caller->load_cases.count);
    const bool shared = model->summaries == caller->summaries;
    for (int k = 0; k < n; ++k) {
        const Load_Case_Summary_Record from = model->summaries->Get(k);
        Load_Case_Summary_Record to = shared ? from : caller->summaries->Get(k);
        to.U_Joint = from.U_Joint;
        for (int s = 0; s < 2; ++s) {
            if (!with_results[s]) continue;
            if (shared) to.side[s] = Joint_Side_Summary_Record{};
            Copy_Returned_Side_Results(&from.side[s], &to.side[s]);
        }
        caller->summaries->Put(k, to);
    }
}

namespace {

// M_j,Rd of a case as its list proves it: the M-N-V interaction gives none, and where the normal
// force leaves the stiffness model valid (6.3.1(4): a determined S_j) the list states the rows'
// bending resistance without normal force instead, which the stiffness takes.
double Typed_M_j_Rd(const Joint_Side_Summary_Record* r)
{
    if (r->M_j_Rd > 0.001) return r->M_j_Rd;
    return r->S_j > 0.001 ? r->M_j_Rd_bending : 0.0;
}

}  // namespace

void Get_Typed_Result_Values(const Joint_Side_Summary_Record* r, double v[TYPED_RESULT_VALUES])
{
    const double list[TYPED_RESULT_VALUES] = {
        r->U_Stress_Beam, r->U_CT_Beam, r->U_Stress_Column, r->U_CT_Column, r->U_Stress_Haunch,
        r->U_CT_Haunch, Typed_M_j_Rd(r), r->N_j_t_Rd, r->N_j_c_Rd, std::min(r->V_j_Rd, r->V_pl_Rd),
        r->M_c_Rd_Beam, r->U_Bending, r->U_Bolt_Shear, r->U_Bolt_Shear_Leg2, r->U_Column_Web_Shear,
        r->U_Shear_Plastic, r->U_Welds, r->U_Stiffeners, r->U_Partial_Forces, r->U_Buckling,
        r->U_Shear_Panel, r->U_Second_Model, r->U_Side, r->S_j, r->phi_j_Ed, r->U_End_Plate_Shear, r->U_Neck_Welds};
    std::memcpy(v, list, sizeof list);
}
