// Bolt group of a cover plate under eccentric in-plane shear: centroid and second moments of a
// point group, and the elastic share of two shear forces and a torsional moment per bolt.
// Coordinates in mm (y horizontal, z downward), forces in N, moments in N mm.
#pragma once

#include <cstdio>

// Centroid (y_s, z_s), sum of weights A' and second moments about the reference point:
// mode 0 the centroid, 1 the origin, otherwise (y_r, z_r). Every result place may be null.
void Calc_Point_Group_Centroid(int n, const double* y, const double* z, const double* w, double* y_s, double* z_s,
                               double* sum_w, double* I_y, double* I_z, double* I_p, int mode, double y_r,
                               double z_r);

// Elastic distribution of V_y, V_z and M_x acting at (y_0, z_0) over the group. Returns T_k of
// point k, or the largest bolt force when k is -1. moment_mode 1 lets the moment act on T_z only
// (about I_z'), 2 on T_y only (about I_y'), otherwise on both (about I_p'). T_y_k and T_z_k are
// filled only when both are given; M_not_carried receives the moment a group with I = 0 cannot
// take. With a list the largest force (or the point's force) is printed; derivation > 0 adds the
// group values.
double Calc_Bolt_Group_Eccentric_Shear(int n, const double* y, const double* z, const double* w, double V_y,
                                       double V_z, double M_x, double y_0, double z_0, int k, int moment_mode,
                                       double* T_y_k, double* T_z_k, double* M_not_carried, FILE* list,
                                       int derivation);
