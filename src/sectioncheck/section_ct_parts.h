// c/t check of a profile through its section model: the stresses of all plate parts under the
// eight forces, their c/t utilisations for the reference class, the class and the printout.
#pragma once

#include <cstdio>

#include "material/profile.h"

int Check_Section_CT_Parts(const Profile_Record* p, double gamma_M0, int no_raise, int fire, double fire_factor,
                           int plastic, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                           double T_w, double B, double* U_ct, FILE* list, int detail);
