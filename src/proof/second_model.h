// The second computation model of two frame corners: the beam splice derived from the end-plate
// splice in the beam of a welded frame corner 1, and the column splice of frame corner 3. Built
// from the joint model, fed per load case with the forces the model found at the splice, and
// merged back into the model's results.
#pragma once

#include "joint/joint_record.h"
#include "joint/side_result.h"

enum Second_Model_Kind { SECOND_MODEL_NONE = 0, BEAM_SPLICE_MODEL = 1, COLUMN_SPLICE_MODEL = 2 };

// Which second model the caller's joint needs: frame corner 1 whose right side is welded with
// a bolted end-plate splice in the beam and the beam-splice-model option set; frame corner 3.
int Get_Second_Model_Kind(const Joint_Record* joint);

// second becomes a deep copy of the model turned into the second model (the caller's joint gives
// the column profile and the plate overhangs of the column splice), with kind-2 load cases of
// the model's count and labels, still without forces. It holds a cleared result record for each
// case when `whole_records` is set; otherwise only the summaries of its cases, for a run that
// computes each case of it in a record of its own.
void Build_Second_Model(const Joint_Record* caller, const Joint_Record* model, Joint_Record* second, int kind,
                        bool whole_records = true);

// The forces of load case k of the second model (right beam end of its third force array) from
// side s of the model's case: the section forces at the beam splice, or the column forces with
// M and V turned for a mirrored case.
void Set_Second_Model_Forces(int kind, const Joint_Side_Result_Record* model_side, Joint_Record* second, int k);

// The second model's case merged into the model's: its U_Joint by the merge rule (-1 after a
// failed resistance of a model that proves), its U_Side as U_Second_Model of side s; for the
// column splice its beam stresses become column stresses.
void Merge_Second_Model_Case(int kind, Load_Case_Result_Record* model_case, Load_Case_Result_Record* second_case,
                             int s, bool resistance_failed);

// Column splice: the model takes over, for every case, the column stresses of the second model's
// right side and the smaller rotational stiffness, from the summaries both models keep.
void Take_Over_Column_Splice_Results(Joint_Record* model, const Joint_Record* second);

// Titles of the utilisation tables and the headings of the two models; the column splice is
// named by the joint type of the model's side (welded: "Trägerstoß", "Stützenstoß").
const char* Get_Model_Title(int kind, const Joint_Record* model);
const char* Get_Second_Model_Title(int kind, const Joint_Record* model, int side);
