// Normal stresses of a beam (or of the web cover plate) at a cover-plate splice on its net
// section: bolt holes deducted in tension zones, left out in a compressed flange.
#pragma once

#include <cstdio>

#include "joint/joint_geometry_record.h"

// result[0] web (or web plate), [1] top flange, [2] bottom flange: the governing stress of the
// part's two points (N/mm², tension positive). N in N, M in N mm (positive: tension at the
// bottom). Returns 1 when the section or its stresses cannot be determined, or a part has more
// holes than the section model takes.
int Calc_Splice_Section_Stresses(const Joint_Geometry_Record* geometry, int side, double result[3], double N, double M,
                                 int web_plate, FILE* list, int detail, int remarks);
