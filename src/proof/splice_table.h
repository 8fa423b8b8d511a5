// Summary table "Ausnutzungen" of a cover-plate beam splice: per load case the utilisations of
// the cover plates, of the beam stresses and of the beams' c/t ratios, left and right, and of
// the connection.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// Equal beams, equal left and right bolt layouts in all three plate sets and no centroid offset:
// only one beam needs checking.
int Is_Splice_Symmetric(const Joint_Geometry_Record* geometry);

// The side whose splice results a symmetric splice shows for one case: the side the one-beam
// check wrote (side 1 unless only side 0 carries values).
int Get_Splice_Checked_Side(const Load_Case_Summary_Record* case_result);

void Print_Splice_Utilisation(const Joint_Record* joint, FILE* list);
