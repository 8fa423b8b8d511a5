// Design forces of one joint side for one load case ("Bemessungsgrößen"): the transformation of
// the entered forces, the copy into the side result record, the turn-over for a side computed on
// the mirrored model, and the partial forces with the bolt rows in tension.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// Returns 1 when no bolt row lies in the elastic tension zone, else 0. The list is used only
// when the print control's switch "Bemessungsgrößen" is set.
int Calc_Design_Forces(Joint_Record* joint, Load_Case_Result_Record* case_result, int k, int s, FILE* list, int level,
                       int print_geometry, int print_steps, int variant);

// Resets the run-wide state of a joint computation (the design forces of the last
// transformation, the approximate lever-arm mode, the heading level of the joint list), so that
// no result depends on a joint computed before; the proof driver calls it when it starts a joint.
void Reset_Joint_Computation_State();
