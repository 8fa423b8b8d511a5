// Elementary buckling quantities of a rectangular steel plate by EN 1993-1-5: critical plate and
// shear buckling stresses with their buckling factors, the reduction factors rho and chi_w, and the
// shear-lag factor beta. Stresses in N/mm², compression positive; each can print its derivation.
#pragma once

#include <cstdio>

struct Plate_Record;

// Plate kinds: supported on one side (outstand) or on both sides (internal element).
constexpr int PLATE_OUTSTAND = 0;
constexpr int PLATE_INTERNAL = 1;

// Shear-lag cases of EN 1993-1-5 Table 3.1.
constexpr int SHEAR_LAG_END_SUPPORT = 0;
constexpr int SHEAR_LAG_SAGGING = 1;
constexpr int SHEAR_LAG_HOGGING = 2;

// sigma_E = pi² E t² / (12 (1 - nu²) b²) of the plate (b its width).
double Calc_Plate_Euler_Stress(const Plate_Record* plate);
double Calc_Plate_Buckling_Stress(const Plate_Record* plate, int support, double* psi, double sigma_1, double sigma_2,
                                  FILE* list, int level);
double Calc_Shear_Buckling_Stress(const Plate_Record* plate, FILE* list, int level);
double Calc_Plate_Buckling_Reduction(int kind, FILE* list, int level, double lambda_p, double psi);
// chi_w for lambda_w of the web (eta of EN 1993-1-5 5.1(2) from the national annex), printed.
double Calc_Shear_Buckling_Chi(double lambda_w, int rigid_end_post, FILE* list);
double Calc_Shear_Buckling_Reduction(const Plate_Record* plate, int rigid_end_post, FILE* list, double trigger,
                                     int level);
double Calc_Shear_Lag_Factor(int shear_lag_case, double* kappa, double alpha_0, double b_0, double t, double L_e);
// The factor eta of EN 1993-1-5 5.1(2) of the active national annex (1.0 without one).
double Get_Shear_Buckling_Eta();
