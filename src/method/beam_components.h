// Beam-side components of a joint side fed from the joint: the cross-section class of the beam
// and component 7 (beam flange and web in compression, EN 1993-1-8 6.2.6.7).
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// Cross-section class of the beam for components 7, 9 and 20 (EN 1993-1-1 Table 5.2); stored in
// the side result record. Class 1 when the beam carries neither N nor M.
void Calc_Joint_Section_Class(const Joint_Record* joint, int side, int gk, Joint_Side_Result_Record* r, FILE* list,
                              int level);
// What component 7 takes of V_Ed of the moment-shear interaction (with the section class of the
// case in the side result): V_Ed itself where it reduces the yield strength, 0 without it, and -1
// where it stays at or below V_pl,Rd/2, which leaves the component the same for every V_Ed.
double Get_GK7_Shear_Key(const Joint_Record* joint, const Joint_Side_Result_Record* r);
// 0 done, 1 the input check or the computation failed.
int Calc_Joint_GK7(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch = 0);
// Component 7 for the upper flange alone (the flange opposite a haunch); F receives F_c,fb,Rd.
int Calc_Joint_GK7_Upper_Flange(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r, FILE* list,
                                int level, double* F);
