// The closing table of a two-sided joint: rotational stiffness and rotation of each side, the
// utilisation of the connection and the equilibrium of the member-end forces per load case.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

void Print_Result_Table(const Joint_Record* joint, FILE* list);

// Sums of the forces the member ends of load case k exert on the joint node: H (to the right), V (up)
// in N and M (counter-clockwise, about the node) in N mm, with the members' inclinations, the column
// head's angle, the member axis distances and the offset of the beams' system lines.
void Calc_Node_Equilibrium(const Joint_Record* joint, int k, double sums[3]);
