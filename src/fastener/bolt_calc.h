// Computations on one checked fastener: tension resistance F_t,Rd, elongation length L_b, the preloads
// of EN 1993-1-8 and its German annex, the distance check of Table 3.3 and the fastener printout.
#pragma once
#include <cstdio>
#include "fastener/bolt.h"

double Calc_Bolt_Tension_Resistance(const Bolt_Record *bolt, int k2_one, double gamma_M2, double gamma_M7,
                                    FILE *out, int level);
double Calc_Bolt_Elongation_Length(const Bolt_Record *bolt, double t_ges, FILE *out, int level);
double Calc_Bolt_Preload(double f_ub, double A_s, double gamma_M7, FILE *out, int level);
double Calc_Bolt_Preload_Star(double f_yb, double A_s, FILE *out, int level);
double Calc_Bolt_Half_Preload(double f_yb, double A_s, FILE *out, int level);
int Check_Bolt_Distances(const Bolt_Record *bolt, double t, double e, double p, int direction_1, int weathering,
                         const char *label, FILE *out, int messages, int always_print, int check_maxima);
// One distance of Table 3.3 in a list line after lead: "e_1 = 26.44 mm > 1.2·d_0 = 26.40 mm" against
// its minimum factor·d_0, ", p_1 = 150.0 mm > min(14·t, 200 mm) = 140.0 mm" against its maximum (the
// formula with the times sign in it). Each figure has the decimals that make the sign true of it:
// the minimum's sign is that of the check (below it by more than 0.001 mm fails, red), the maximum's
// that of the figures, apart where the distance exceeds it by more than 0.001 mm.
void Print_Distance_Minimum(FILE *out, const char *lead, const char *symbol, const char *index, double value,
                            double factor, double v_min);
void Print_Distance_Maximum(FILE *out, const char *lead, const char *symbol, const char *index, double value,
                            const char *formula, double v_max);
void Print_Bolt(const Bolt_Record *bolt, int shear_plane, int flags, FILE *out, int level);
