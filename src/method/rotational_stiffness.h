// Rotational stiffness of one joint side for one load case (EN 1993-1-8 6.3.1): S_j,ini from the
// stiffness coefficients and the lever arm, the ratio mu of Table 6.8 / 6.3.1(6), S_j and the
// rotation phi_j,Ed. Stores S_j, S_j,ini and phi_j,Ed in the side result record.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// 0 done or not computed for this side, 1 error (reported into the list). `unused` is not read.
int Calc_Rotational_Stiffness(const Joint_Record* joint, int side, Joint_Side_Result_Record* results, int unused,
                              FILE* list, int level);
