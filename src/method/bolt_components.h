// Bolt components of a joint side (10 bolts in tension, 11 bolts in shear, 12 bearing of the end
// plate and of the plate behind it) fed from the joint; 10 and 11 store the resistance of one row of
// bolts_per_row bolts, 12 the bearing resistance of the bolts of each shear row that take shear,
// on the weaker plate, with block tearing.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// 0 done, 1 the input check or the computation failed.
int Calc_Joint_GK10(const Joint_Record* joint, int side, Joint_Side_Result_Record* result, FILE* list, int level, int sketch = 0);
int Calc_Joint_GK11(const Joint_Record* joint, int side, Joint_Side_Result_Record* result, FILE* list, int level, int sketch = 0);
int Calc_Joint_GK12(const Joint_Record* joint, int side, Joint_Side_Result_Record* result, FILE* list, int level, int sketch = 0);

// The plate whose bearing governs a shear row (side result bearing_plate_row), with the flag of
// block tearing added where that governs on it.
enum Bearing_Plate { BEARING_END_PLATE = 0, BEARING_COLUMN_FLANGE = 1, BEARING_OTHER_END_PLATE = 2, BEARING_BLOCK_TEARING = 4 };
const char* Get_Bearing_Plate_Name(int plate);

// Bolts of row i that take shear: of an end plate its own bolts, or with the simplified shear
// resistance the side's shear_row_bolts but never more than the row holds; of other sides the
// side's shear_row_bolts.
int Get_Row_Shear_Bolts(const Joint_Record* joint, const Joint_Side_Record* side, const Joint_Side_Result_Record* result,
                        int row);
