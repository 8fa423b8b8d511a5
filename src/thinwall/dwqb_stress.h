// Thin-walled engine: stress points. A point on one line of the computed model holds the
// stresses of unit internal forces, so that any load case gives sigma, tau and sigma_v quickly.
// Forces in kN, moments in kNcm, stresses in kN/cm² (multiply by 10 for N/mm²).
#pragma once

#include "thinwall/dwqb.h"

// Flag bits of a stress point.
constexpr int DWQB_NO_NORMAL = 1;   // no normal stresses from N, M_y, M_z
constexpr int DWQB_NO_SHEAR = 2;    // no shear stresses from V_y, V_z, T
constexpr int DWQB_NO_WARPING = 4;  // no warping stresses from B, T_w

struct DWQB_Stress_Point_Record {
  int Flags;
  int Line_Id;
  double Y, Z;     // the point in section axes
  double X;        // along the line: -1 at node a, +1 at node b
  double C;        // across the wall: -1 .. +1
  int Type;        // normal-force point: 0 as given, 1 from the centroid, 2 from the shear centre
  int Axes;        // moment axes turned by beta from: 0 the y axis, 1 the principal axis u
  int Kind;        // torsion pole reference, coded like Type
  double Y0, Z0;   // normal-force point as given
  double Beta;
  double G, H;     // torsion pole as given
  double Y0_S, Z0_S;  // normal-force point in section axes
  double G_S, H_S;    // torsion pole in section axes
  double T;
  double T_Inv;
  double Omega;
  double C_N, C_My, C_Mz;
  double C_Vy, C_Vz;
  double C_T;
  double C_B;
  double C_Tw;
};

// Copy before creating points: everything 0 except type 1, axes 1 and kind 2.
extern const DWQB_Stress_Point_Record DWQB_Default_Stress_Point;

struct DWQB_Force_Record {
  double N, M_Y, M_Z, V_Y, V_Z, T, B, T_W;
};

struct DWQB_Point_Stress_Record {
  double Sigma, Tau, Sigma_V;
};

int Init_DWQB_Stress_Point(int line_id, double y, double z, int flags, int type, double y0, double z0, int axes,
                           double beta, int kind, double g, double h, DWQB_Stress_Point_Record* record);
int Calc_DWQB_Point_Stress(const DWQB_Stress_Point_Record* point, const DWQB_Force_Record* forces,
                           DWQB_Point_Stress_Record* result);
