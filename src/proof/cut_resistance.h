// Elastic cross-section check (stresses and c/t) of the members at the faces of the connection:
// the column below and above, the beam at the cut, the beam at the end of a haunch.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// The section and weld checks take N and M of the member, the load table's with the opposite sign
// (N > 0 tension, M_y > 0 tension at the bottom): said where such a check prints its forces.
void Print_Member_Sign_Note(FILE* list);
// The beam's forces a check takes and where, each of N, M_y and V_z also when it is 0: the
// section check at the beam's cut to the end plate or cleat with M'_d, the welds (welds true) at
// the connection face with M_d.
void Print_Beam_End_Forces(const Joint_Side_Result_Record* r, bool welds, FILE* list);

// 1 when a member's check could not be carried out (U_Side and U_Joint then -1), else 0.
int Check_Section_At_Cut(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int depth);
