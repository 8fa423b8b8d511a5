// Resistance of one basic component of a joint side as a force at the flange, for the checks
// with partial internal forces: bolt rows as their moment about the centre of compression over the
// inner lever arm, limited by the group of EN 1993-1-8 6.2.7.2(8). Forces in N, lengths in mm.
#pragma once

#include <cstdio>

#include "joint/joint_geometry_record.h"
#include "joint/side_result.h"

// F_Rd of component gk (variant 0, 1 or 2) of the side; 0 for components and variants without a rule.
double Calc_Bolt_Group_Resistance(int gk, int variant, const Joint_Geometry_Record* geometry, int side,
                                  const Joint_Side_Result_Record* result, FILE* list, int detail);
