// Working data of one weld-group check, shared by its three stages: the layout of the weld
// lines (weld_lines.cpp), the line cross-section (weld_group_section.cpp) and the stresses and
// weld proofs (weld_group_proof.cpp). Everything here lives for one call of Check_Weld_Group.
#pragma once

#include <cmath>
#include <cstdio>

#include "fastener/weld.h"
#include "proof/weld_group.h"

// The most end points a line has: a ring's four (its extreme stresses under M and under V); a
// straight line has its two ends. Every point is zeroed for every check, so there are no more.
constexpr int WELD_LINE_POINTS = 4;
constexpr double WG_EPS = 0.001;

// A force, moment or section value counts only beyond WG_EPS.
inline bool Nonzero(double v) { return std::fabs(v) > WG_EPS; }

struct Weld_Line_Point {
  double y;      // from the profile's centroid
  double z;      // z': depth below the profile's top edge; below -0.001: point not used
  double sigma_w_x, tau_w_y, tau_w_z;
  int contact;   // compressive stress reduced by contact
};

struct Weld_Line {
  double t, a_w, l_w, A;
  double I_y, I_z, I_yz;
  double y, z;   // centroid of the line, from the profile's centroid
  Weld_Line_Point points[WELD_LINE_POINTS];
  double N_w, M_y_w, M_z_w, V_y_w, V_z_w;
};

struct Weld_Line_Table {
  Weld_Line lines[WELD_GROUP_POSITIONS];
};

struct Line_Section_Sums {
  double A_w, S_y, S_z, I_y0, I_z0, I_yz0;
  double A_w_y, A_w_z;
  double W_w_t;
  double a_min;
  int count;
};

struct Weld_Group_Work {
  Weld_Group_Record* g;
  FILE* list;
  int level, print_limits, sketch, detail;
  int full_pen_butt_on_entry;
  Weld_Line_Table table;
  Line_Section_Sums sums;
  bool symmetric, error, mid_plane, listing;
  bool first_standard_done;
  int standard_positions;      // number of standard positions of the shape
  const char* name;            // "Naht" / "Linie"
  const char* plural;          // "Nähte" / "Linien"
  Weld_Record weld;
  double c_o, c_u, r2;
  // Forces: N, V in kN, moments in kNm.
  double N, M_y, M_z, M_x, V_y, V_z;
  double M_x_given;
  // Line cross-section about its own centroid.
  double y_w, z_w, I_w_y, I_w_z, I_w_yz, sum_l;
  bool col_sigma, col_tau_y, col_tau_z;
  int result;
};

bool Is_Round_Shape(int type);
bool Is_Point_Used(const Weld_Line_Point& p);
// The position that bears a label, -1 when none does.
int Find_Weld_Position_Of_Label(const Weld_Group_Work& w, int label);
// In the symmetric case positions 5, 6, 7, 10, 11 repeat 1, 2, 4, 8, 9; -1 for other positions.
int Get_Weld_Mirror_Position(const Weld_Group_Work& w, int k);
// Orientation for the shear split and the proof: 1 along y, 2 along z, 0 neither.
int Get_Weld_Line_Direction(int type, int k);
// The moment about the centroid of the line cross-section (kNm): the given moment and that of N
// acting at the profile's centroid, which lies at (-y_w, -z_w) from it.
double Calc_Weld_Moment_Y(const Weld_Group_Work& w);
double Calc_Weld_Moment_Z(const Weld_Group_Work& w);

// Stage 1: set-up, layout and sums; 0 to go on, 1 when the check ends (U_w = -1).
int Lay_Weld_Lines(Weld_Group_Work* w);
// Stage 2: line list, forces, section values, force distribution and shear split; 0 to go on.
int Calc_Line_Cross_Section(Weld_Group_Work* w);
// Stage 3: end-point stresses, extremes and weld proofs; the check's result.
int Prove_Weld_Group(Weld_Group_Work* w);
