// Checks of a rectangular web panel by EN 1993-1-5, each printing its derivation into the output
// list: effective width of a compressed plate (4.4, 4.5.4, shear lag 3.3), shear buckling
// resistance of a web with its flanges (5.2 to 5.4), and the reduced stress method (Section 10).
#pragma once

#include <cstdio>

struct Plate_Record;

// Effective width: b_eff of an outstand or b_e1 of an internal element, and the width b_t of the
// tension zone of a plate partly in tension (else 0). Stresses compression positive.
void Calc_Effective_Section_Buckling(const Plate_Record* plate, int shear_lag_case, double L_e, int kind,
                                     double sigma_1, double sigma_2, int column_like, double sigma_com_Ed,
                                     double* b_eff, double* b_t, FILE* list, int level);

// V_b,Rd = V_bw,Rd + V_bf,Rd (at most eta f_yw h_w t_w / (sqrt 3 gamma_M1)); the web plate holds
// h_w as its width and the panel length a as its length. N in N, M in N mm.
double Calc_Shear_Buckling_Resistance(const Plate_Record* web, const Plate_Record* flange_1,
                                      const Plate_Record* flange_2, int rigid_end_post, double N_Ed, double M_Ed,
                                      double gamma_M0, double gamma_M1, double* V_bw_Rd, FILE* list, int level);

// Utilisation of a panel under direct stresses sigma_1, sigma_2 and shear tau_Ed (<= 1 satisfied).
// The plate is working storage: it holds the web height as its width on return.
double Check_Reduced_Stress_Method(Plate_Record* plate, double h_w, int kind, double sigma_1, double sigma_2,
                                   double tau_Ed, double gamma_M1, FILE* list, int level);
