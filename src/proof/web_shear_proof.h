// Shear in the column web panel from the beam moments and the column shears (EN 1993-1-8 5.3),
// and the proof of the intermediate plate between two welded members.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// V_c,w,Ed in N (signed); with a list and level >= 1 its derivation line.
double Calc_Column_Web_Shear(const Joint_Geometry_Record* geometry, int side, const Load_Case_Result_Record* results,
                             FILE* list, int level);

// Normal force from the flange forces and shear from the webs of the two joined members A (beam)
// and B (column), each against the plate as basic component 9, the shear also against the web
// welds. U_Intermediate_Plate of both is set and merged; case_a / case_b receive U_Joint. 0 ok,
// 1 failed, or the code of a failed data check.
int Check_Intermediate_Plate(const Joint_Record* joint, Load_Case_Result_Record* case_a, int side_a,
                             Load_Case_Result_Record* case_b, int side_b, FILE* list, int depth);
