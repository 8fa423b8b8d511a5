// Results of a joint computation: the merge rule of the governing utilisations, the ratio rule of
// the proofs, the result array of a joint and its summary, the deep copy of a joint for a
// computation and the copy of the returned fields back into the caller's joint.
#pragma once

#include "joint/joint_record.h"
#include "joint/side_result.h"
#include "joint/case_summary_store.h"

// The result summary of Joint_Record under the names the proofs use:
//   max_utilisation        Max_Utilisation: governing utilisation of all cases
//   side_max_value[s]      Min_S_j: smallest S_j of side s over the cases (above 1e19 rigid)
//   side_companion_a[s]    Min_S_j_ini: S_j,ini of the case that gave Min_S_j
//   side_companion_b[s]    Min_Phi_j: rotation phi_j (rad) of that case
//   governing_case         Governing_Case: 1-based, -1 none
//   results_flag           Calc_Error_Flag: data check or a load case failed
//   input_state            Proofs_Requested: the proofs run (not only resistances)
//   nonzero_case_count     Nonzero_Case_Count: cases with a force above 0.001

// Values below this mark a check that failed or cannot be verified.
constexpr double U_FAILED_LIMIT = -0.001;
// Whether a side's rotational stiffness S_j was determined for a case: a value, or a failure. 0
// means none was computed (a case without load, a side not in bending).
inline bool Is_Stiffness_Determined(double S_j) { return S_j > 0.001 || S_j < U_FAILED_LIMIT; }
constexpr int TYPED_RESULT_VALUES = 27;

// Merges x into the governing utilisation *m: a failed x always wins; a positive x wins when *m
// is not already a failure and x is larger. A failure once merged therefore stays.
void Merge_Utilisation(double* m, double x);
// Merges a proof's value into U_Side of the side and that into U_Joint of the case.
void Merge_Side_Utilisation(Load_Case_Result_Record* case_result, int side, double x);
// Folds every check a side has made into its U_Side and that into U_Joint of the case, once the
// side's proofs have run: the sections at the cut (stresses and c/t), the joint's resistances,
// the welds, the stiffeners, the partial forces, buckling, the shear panel, the thermal layer and
// its bolts and the cover-plate splice (plates, stresses and c/t at the splice). Whatever a side's
// list judges reaches its verdict this way on every proof path. The intermediate plate lies between
// the joint and its second model and is checked after both are folded: its check merges its U into
// the sides of both itself. Folding again changes nothing.
void Fold_Side_Utilisations(Load_Case_Result_Record* case_result, int side);

// U = E / R, computed only where R > 0.001 (else 0); below 0.001 it is 0; within a millionth above
// 1 it is 1 (Round_Utilisation), any larger excess is kept.
double Ratio_Utilisation(double E, double R);

// Frees the joint's result arrays, forces its load-case count to at least 1 (one zero case when
// it had none), allocates the cleared records and summaries of a joint computed as a model and
// resets the summary. Ends the program when memory is short.
void Alloc_Joint_Results(Joint_Record* joint);
// The same without any result array: for a model whose cases are computed one at a time in a
// record of their own and whose summaries are kept in the caller's array.
void Prepare_Joint_Cases(Joint_Record* joint);
// The same for a caller's joint, which gets back only the summary of each case.
void Alloc_Joint_Summaries(Joint_Record* joint);
void Reset_Result_Summary(Joint_Record* joint);
// Releases the result arrays of a joint going out of use, with what its cases kept of the forces
// across the column's flange-to-web junction.
void Free_Joint_Results(Joint_Record* joint);

// destination becomes a deep copy of the source's input (of its load cases only the rows of
// their kind) with cleared result arrays of its own.
void Copy_Joint(const Joint_Record* source, Joint_Record* destination);
// The same copy of the input without result arrays; Alloc_Joint_Results or Prepare_Joint_Cases
// follows.
void Copy_Joint_Input(const Joint_Record* source, Joint_Record* destination);

// The fields of one side that go back to the caller; V_j_Rd is limited by V_ep_Rd when that is
// the smaller positive value (the model keeps its own V_j_Rd).
void Copy_Returned_Side_Results(const Joint_Side_Summary_Record* model, Joint_Side_Summary_Record* caller);
// Whether side s of the model's cases carries results: a present side, and both beams of a
// cover-plate splice.
bool Has_Side_Results(const Joint_Record* model, int s);
// Copies the returned fields of every case's summary and the joint's summary from the model into
// the caller; the caller's records of a side without results are left as they are. A model whose
// summaries are the caller's array (a long run) leaves only the returned fields in it.
void Copy_Back_Joint_Results(const Joint_Record* model, Joint_Record* caller);

// The 27 values that the typed-connection program reads per load case from the right side: every
// check of its joints that can give a case its U, the resistances, U_Side, S_j and phi_j (the end-plate
// shear and the neck welds last, after phi_j).
void Get_Typed_Result_Values(const Joint_Side_Summary_Record* side, double values[TYPED_RESULT_VALUES]);
