// Small routines of the column web shared by the web components, the flange cleat, the joint data
// check and the component method: W_pl of a rectangle, omega of EN 1993-1-8 Table 6.3, rho for
// web buckling (6.2.6.2), the shear area with a supplementary web plate (6.2.6.1(6)), the check
// of that plate (6.2.6.1(8)-(13)) and the length a plate needs to pass a force into a web by shear.
#pragma once

#include <cstdio>

#include "material/plate.h"

// b t^2 / 4 (mm^3).
double Calc_W_Pl_Rect(double b, double t);

// Reduction factor omega for the interaction with shear; -1 when beta lies outside 0 to 2.
double Calc_Omega_Shear_Interaction(double b_eff_c, double t_w, double A_v, double beta, FILE* list, int level);

// Reduction factor rho for plate buckling of the column web.
double Calc_Web_Buckling_Rho(double d_w, double f_y, double E, double t_w, double b_eff_c, FILE* list, int level);

// Shear area of the column web with n_s supplementary web plates (one plate counts at most).
double Calc_Shear_Area_Web_Plates(double A_vc, int n_s, double b_s, double t_s, double t_wc, FILE* list, int level);

// Geometry and material of a supplementary web plate; 1 error, 0 none (always 0 without marks).
int Check_Web_Plate(const Plate_Record* plate, double a_s, double t_wc, double d_c, const Material_Record* column,
                    double b_eff_t, double b_eff_c, double l_min, int marks, FILE* list, int messages, int print_all);

// Length l_min = 0.5 F_Rd / (t tau_Rd) + r that a stiffener (switch set) or rib needs; 1 when the
// plate is shorter or an input is unusable.
int Check_Shear_Transfer_Length(int stiffener, const Plate_Record* plate, double r, double t, double F_Rd,
                                double f_y, double gamma_M0, const char* index, FILE* list, int level);
