// Proof with partial section forces: every basic component of a joint side against the flange
// or web force that loads it, U = F_Ed / F_Rd; the largest U is the side's U_Partial_Forces.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// 1 when a part utilisation or the merged result is a failure (below -0.001), else 0.
int Check_Partial_Forces(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int depth);
