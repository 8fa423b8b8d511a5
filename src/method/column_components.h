// Column-side components of a beam-to-column joint fed from the joint: component 1 (column web
// panel in shear, EN 1993-1-8 6.2.6.1) and component 2 (column web in transverse compression, 6.2.6.2).
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "method/side_result.h"

// 0 done or not required, 1 the input check or the computation failed.
int Calc_Joint_GK1(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level);
int Calc_Joint_GK2(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level);
// Dispersion length s_p through an end plate at one beam flange (EN 1993-1-8 6.2.6.2(1)):
// s_p = t_p + min(t_p, h - sqrt2 a) with the overhang h and the flange weld a; a weld that does
// not fit the overhang, or one that is dropped, is set to 0 and the whole overhang counts.
double Calc_End_Plate_Dispersion(double t_p, double h, double* a, bool drop_weld);
