// Inner lever arm of a joint side (EN 1993-1-8 6.2.7, 6.3.3): by joint type and tension rows,
// between the flange centres of a bare profile, and the mean height of the tension bolt rows.
// Lengths in mm; the split of z at the section's centroid turns N and M into flange forces.
#pragma once

#include <cstdio>

#include "joint/joint_geometry_record.h"
#include "joint/side_result.h"

// 1 while a proof wants the approximate two-row lever arm instead of z_eq; the proofs set it
// around their own calls, and every computation of a joint starts with it cleared.
extern int Lever_Arm_Approximate;

// Tension rows that the lever arm and the stiffness count: the rows with bolts of the tension
// group when known, else the count that the row option selects.
int Get_Side_Tension_Row_Count(const Joint_Geometry_Record* geometry, const Joint_Side_Result_Record* result);

// Flange thickness next to an overhang below -0.1 mm grows by the overhang (the plate edge lies
// inside the flange).
double Calc_Thickened_Flange(double t, double overhang);

double Calc_Inner_Lever_Arm(const Joint_Geometry_Record* geometry, int side, const Joint_Side_Result_Record* result,
                            double* upper, double* lower, FILE* list, int level);
double Calc_Inner_Lever_Arm_Profile(const Profile_Record* profile, double a, double b, double* upper, double* lower,
                                    FILE* list, int level);
double Calc_Bolt_Rows_Mean_Distance(const Joint_Geometry_Record* geometry, int side,
                                    const Joint_Side_Result_Record* result);
