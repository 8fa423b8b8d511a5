// Bolt rows and the levels next to them (beam flanges, column and intermediate stiffeners) on one
// axis from the tension edge of the plate: row count above the last level, the distance m_2 of
// EN 1993-1-8 Figure 6.11 and the check that no row collides with a level.
#pragma once

#include <cstdio>

// Most bolt rows and levels the routines place.
constexpr int BOLT_ROWS_MAX = 20;

// out[0] = x, out[i] = out[i-1] + p[i-1] for i < n; nothing for n <= 0.
void Calc_Prefix_Sums(int n, double* out, double x, const double* p);

// Places the rows (first at max(a, 0), then the spacings p) and the levels (first at c + max(a, 0),
// then the spacings s) in the module's position arrays and lowers *n to the rows above the zone of
// the last level (t/2 + a + d/2 with the washer diameter d).
void Calc_Bolt_Row_Positions(int* n, const double* p, double a, int L, const double* s, double c, const double* t,
                             const double* a_w, double d);

// Positions of the last Calc_Bolt_Row_Positions: BOLT_ROWS_MAX rows and levels, 0 beyond the counts.
const double* Bolt_Row_Positions();
const double* Bolt_Level_Positions();

// m_2 of row i: the clear distance to the nearest level beside it less the level's half width z, 0 when
// no level is near or another row lies between.
double Calc_Row_Stiffener_Distance(int i, int n, const double* x, const double* z, int L, const double* y);

// 1 when a row lies at a level (inside t/2 + a + d/2) or more than one row lies above the first level;
// reports each collision into the list and, with the switch, in a message box.
int Check_Bolt_Rows_At_Stiffener(int n, const double* p, double a, int L, const double* s, double c, const double* t,
                                 const double* a_w, double d, FILE* list, int messages);
