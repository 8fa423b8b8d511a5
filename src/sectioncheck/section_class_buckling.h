// Plate and shear buckling classes: whether a member or a web needs a detailed buckling proof
// (class against the verification procedure, web slenderness against 72 epsilon / eta).
#pragma once

#include <cstdio>

#include "material/profile.h"

int Check_Plate_Buckling_Class(const Profile_Record* p, int procedure, double N, double M_y, double M_z,
                               double gamma_M0, FILE* list, int level);
int Check_Web_Plate_Buckling_Class(const Profile_Record* p, int procedure, double N, double M_y,
                                   double M_z, double gamma_M0, FILE* list, int level);
int Check_Web_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE* list, int level);
