// Cross-section class of a whole steel profile by EN 1993-1-1 Table 5.2: the stress distribution
// over its plate parts from N, M_y, M_z and the largest class of the parts.
#pragma once

#include <cstdio>

#include "material/profile.h"

void Calc_Section_Part_Alpha(const Profile_Record* p, double* alpha_fo, double* alpha_fu, double N,
                             double M_y, double M_z, double* alpha_w, double* sigma_fo, double* sigma_fu,
                             double* sigma_w, FILE* list);
int Calc_Section_Class(const Profile_Record* p, double N, double M_y, double M_z, double gamma_M0,
                       int no_raise, int use_material_E, int* class_fo, int* class_fu, int* class_w,
                       int reference_class, double* U, FILE* list, int level, const char* label);
double Calc_Section_CT_Utilisation(const Profile_Record* p, int plastic, double N, double M_y, double M_z,
                                   double gamma_M0, int no_raise, int use_material_E, FILE* list, int level);
