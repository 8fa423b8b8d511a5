// The closing table of a two-sided joint: rotational stiffness and rotation of each side, the
// utilisation of the connection and the equilibrium of the member-end forces per load case.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

void Print_Result_Table(const Joint_Record* joint, FILE* list);

// Sums of the member-end forces of load case k about the joint node: H, V (N) and M (N mm).
void Calc_Node_Equilibrium(const Joint_Record* joint, int k, double sums[3]);
