// c/t check of a profile through its section model: the stresses of all plate parts under the
// eight forces, their c/t utilisations for the reference class, the class and the printout.
#pragma once

#include <cstdio>

#include "material/profile.h"

// Class from the largest c/t utilisations m1, m2, m3 of classes 1 to 3: the first class whose
// limits hold (utilisation below 1.001), class 4 when even class 3 is exceeded.
int Get_Section_CT_Class(double m1, double m2, double m3);

int Check_Section_CT_Parts(const Profile_Record* p, double gamma_M0, int no_raise, int fire, double fire_factor,
                           int plastic, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                           double T_w, double B, double* U_ct, FILE* list, int detail);
