// Check of a cover-plate beam splice for one load case: the internal forces of each beam split
// over flanges and web by the elastic distribution of the gross section, the net-section
// stresses, the flange and web splices, the section at the cut and the governing utilisation.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// Bolt and hole counts of the cover-plate layouts against what the checks hold: at most 100
// bolts in one plate group and 21 holes across one part. Reports a data-check error and returns
// 1 when a layout exceeds them.
int Check_Splice_Bolt_Counts(const Joint_Geometry_Record* geometry, FILE* list);

// Elastic split of N, M (positive: tension at the bottom) and V of one beam over the parts that
// carry load (flange forces, web force, web moment and web shear), by the line cross-section of
// those parts, printed into the list at detail 1 and above. Returns 1 when the line section has
// no area or stiffness to carry the forces.
int Calc_Splice_Load_Distribution(const Profile_Record* beam, int top, int web, int bottom, double N, double M,
                                  double V, double* N_fo, double* N_fu, double* N_w, double* M_w, double* V_w,
                                  FILE* list = nullptr, int detail = 0);

// case_index -1 in the tabular result mode. Returns 1 when a computation failed or there are no
// cover plates.
int Check_Splice_Plates(Joint_Record* joint, int case_index, Load_Case_Result_Record* results, FILE* list,
                        int messages);
