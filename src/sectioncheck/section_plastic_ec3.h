// Plastic cross-section check of an I-section, a rectangular or circular hollow section or a flat
// bar by EN 1993-1-1 6.2 with closed formulas, written formula by formula into the output list.
#pragma once

#include <cstdio>

#include "material/profile.h"

// Forces in N, Nmm and Nmm²: N, M_y, M_z, V_y, V_z, T_t, T_w, B. Result 0 when the check ran or
// was not needed, 2 when the profile or the loading cannot be checked by these rules.
int Check_Section_Plastic_EC3(Profile_Record* p, double gamma_M0, int no_raise, int material_E, int proof, double N,
                              double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                              double* U, double* U_pl, double* U_ct, FILE* list, int detail);
