// Welds of a joint side's beam section: the weld group (flanges and web as one line
// cross-section under N, M, V of the side) and the deflection forces of inclined flanges.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"
#include "proof/weld_group.h"

// Contact share of the compression, limited to 0.75 (the rest goes through the welds).
double Get_Weld_Contact_Share(const Joint_Geometry_Record* geometry, int side);
// The weld group of the side as it is checked (plate, profile, throats, lengths, kind, forces);
// returns 1 when a single check of the splice welds failed (the group is then not checked).
int Prepare_Side_Weld_Group(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list,
                            Weld_Group_Record* group);
// Writes U_Welds of the side and merges it into U_Side and U_Joint. 0 ok, nonzero failed.
int Check_Deflection_Forces(Joint_Record* joint, int side, Load_Case_Result_Record* results, const char* member,
                            FILE* list, int depth, int sketch);
