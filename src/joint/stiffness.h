// Stiffness coefficients k_i of the basic components of a joint side (EN 1993-1-8 Table 6.11)
// and, for an end plate with several tension rows, the effective row stiffnesses, the equivalent
// lever arm z_eq and the equivalent stiffness k_eq (EN 1993-1-8 6.3.3.1). Results in mm.
#pragma once

#include <cstdio>

#include "joint/joint_geometry_record.h"
#include "joint/side_result.h"

// An infinitely stiff component; callers leave k >= this out of every sum of 1/k.
constexpr double STIFFNESS_INFINITE = 1e20;
// Component numbers of the four-bolt method's outer part: k_5,F and k_4,F.
constexpr int STIFFNESS_GK_5F = 51;
constexpr int STIFFNESS_GK_4F = 41;

// k_i of component i for bolt row r: > 0 in mm, 1e20 rigid, 0 row not in tension, -1 error.
double Calc_GK_Stiffness_Coefficient(const Joint_Geometry_Record* geometry, int side, int r, int i,
                                     const Joint_Side_Result_Record* result, FILE* list, int level);
// z_eq in mm; -1 when it cannot be formed, 0 when the side has no end plate.
double Calc_Equivalent_Lever_Arm(const Joint_Geometry_Record* geometry, int side,
                                 const Joint_Side_Result_Record* result, FILE* list, int level);
// k_eq in mm; 1e20 when infinite, 0 when it cannot be formed or the side has no end plate.
double Calc_Effective_Row_Stiffness(const Joint_Geometry_Record* geometry, int side,
                                    const Joint_Side_Result_Record* result, FILE* list, int level);
