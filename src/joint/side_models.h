// The per-load-case side models of a computation model: before any case is computed, every
// present side of every load case gets its beam, welds and bolt rows in the orientation of that
// case (mirrored when the case puts the tension at the lower flange).
#pragma once

#include "joint/joint_record.h"

// Side loop of a joint: the right side unless only the left exists, then the left side unless
// only the right exists.
int Is_Side_Present(const Joint_Geometry_Record* g, int side);

void Calc_All_Design_Forces(Joint_Record* model);
