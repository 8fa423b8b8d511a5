// Design strengths f/gamma and plate resistances of a rectangular plate section to
// EN 1993-1-1 6.2 (shear, torsion of a strip, tension with net section), printed on request.
#pragma once

#include <cstdio>

double Calc_Design_Strength(double f, double gamma);
double Calc_Shear_Design_Strength(double f, double gamma);
double Print_Plate_Shear_Resistance(double fy, double fu, double t, double h, double h_net,
                                    double gamma_M0, double gamma_M2, FILE* list, int detail,
                                    const char* h_name);
double Print_Plate_Torsion_Resistance(double fy, double t, double h, double gamma_M0, FILE* list,
                                      int detail, const char* h_name);
double Print_Plate_Tension_Resistance(double fy, double fu, double t, double b, double b_net,
                                      double gamma_M0, double gamma_M2, FILE* list, int mode);
