// End-plate components of a joint side fed from the joint: component 5 (end plate in bending,
// EN 1993-1-8 6.2.6.5, with the row in the lower overhang computed on its own) and component 8
// (beam web in tension, 6.2.6.8, b_eff,t,wb = l_eff of component 5 per row and per group).
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// Rows used for the tension zone: all rows with opt_rows_individually, else the tension rows;
// n_t the rows of the tension group (never above n).
void Get_Joint_Tension_Rows(const Joint_Geometry_Record* g, const Joint_Side_Result_Record* r, int* n, int* n_t);
// Bolt groups of a four-bolt side are formed only when every row with bolts holds its two bolts
// with one and the same row flag; a side of two bolts per row always may form groups.
bool Joint_Bolt_Groups_Allowed(const Joint_Side_Record* s, const Joint_Side_Result_Record* r, int n);

// 0 done, 1 the input check or a computation failed (the values computed are kept). With sketch
// set and a list, the end plate's sketch stands between the check and the computation.
int Calc_Joint_GK5(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level,
                   int sketch = 0);
// Needs component 5 on the same side (the caller refuses it before).
int Calc_Joint_GK8(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch = 0);
