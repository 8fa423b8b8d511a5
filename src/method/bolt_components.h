// Bolt components of a joint side (10 bolts in tension, 11 bolts in shear, 12 bearing of the end
// plate) fed from the joint; 10 and 11 store the resistance of one row of bolts_per_row bolts, 12
// the bearing resistance of each shear row with block tearing.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// 0 done, 1 the input check or the computation failed.
int Calc_Joint_GK10(const Joint_Record* joint, int side, Joint_Side_Result_Record* result, FILE* list, int level, int sketch = 0);
int Calc_Joint_GK11(const Joint_Record* joint, int side, Joint_Side_Result_Record* result, FILE* list, int level, int sketch = 0);
int Calc_Joint_GK12(const Joint_Record* joint, int side, Joint_Side_Result_Record* result, FILE* list, int level, int sketch = 0);
