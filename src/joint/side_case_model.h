// The per-load-case working copy of a joint side in its side result record: whether the case
// is computed on the mirrored model (tension at the lower flange), the beam part, welds and bolt
// rows in that orientation, and the row distances h_r from the centre of compression. The proof
// driver fills every present side of every load case with it before any design force, resistance
// or stiffness is computed; those steps read these copies instead of the joint's geometry.
#pragma once

#include "joint/joint_record.h"
#include "joint/side_result.h"

// Fills side s of load case k (0-based) in `case_result`. `splice_model` is set for a derived
// splice model (every row takes shear, a nonzero row makes a tension row). The design-force
// record is cleared and used for the silent transformation of the case.
void Fill_Side_Case_Model(const Joint_Record* model, int k, int s, Load_Case_Result_Record* case_result,
                          int splice_model);
