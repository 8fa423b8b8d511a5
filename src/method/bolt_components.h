// Bolt components of a joint side (10 bolts in tension, 11 bolts in shear) fed from the joint;
// each stores the resistance of one row of bolts_per_row bolts and sets its computed bit.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "method/side_result.h"

// 0 done, 1 the input check or the computation failed.
int Calc_Joint_GK10(const Joint_Record* joint, int side, Joint_Side_Result_Record* result, FILE* list, int level);
int Calc_Joint_GK11(const Joint_Record* joint, int side, Joint_Side_Result_Record* result, FILE* list, int level);
