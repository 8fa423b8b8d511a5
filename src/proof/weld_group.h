// Weld group: the welds that attach a profile to a plate, checked as a line cross-section
// (or, in line mode, the plates of a section itself); the record, its defaults and the check.
#pragma once

#include <cstdio>

#include "material/material.h"
#include "material/profile.h"

constexpr int WELD_GROUP_POSITIONS = 20;

// Governing_Point_Values, in this order.
enum Weld_Group_Governing_Value {
  WG_SIGMA_PERP = 0, WG_TAU_PERP, WG_TAU_PAR, WG_SIGMA_1W_ED, WG_F_1W_D, WG_SIGMA_2W_ED, WG_F_2W_D,
  WG_SIGMA_W_X, WG_TAU_W_Y, WG_TAU_W_Z, WG_F_W_ED, WG_F_W_RD, WG_GOVERNING_COUNT
};

struct Weld_Group_Record {
  double gamma_M2;
  Plate_Record plate;
  double weld_angle;                   // degrees
  int weld_type;                       // 0 fillet, 1 slot, 2 butt, 3 plug
  int full_penetration;
  int end_craters;                     // 1: l_eff = l - 2a for fillet welds
  int full_pen_butt;                   // set while the check runs
  Profile_Record profile;
  double a[WELD_GROUP_POSITIONS];
  double l[WELD_GROUP_POSITIONS];
  int weld_no[WELD_GROUP_POSITIONS];
  int all_round;
  int shear_mode;                      // 0 conventional, 1 own inertia, 2 inertia about the centroid
  int no_length_check;
  int no_weld_check;
  int no_symmetry;
  double contact_share;                // 0 .. 0.75
  int line_mode;                       // < 0 lines of a section, 0 stresses only, >= 1 weld proofs
  int directional_method;
  double N_Ed;                         // N, positive in tension
  double M_y_Ed;                       // Nmm
  double M_z_Ed;
  double V_y_Ed;                       // N
  double V_z_Ed;
  double M_x_Ed;                       // Nmm
  double U_w;
  double U_line[WELD_GROUP_POSITIONS];
  double Governing_Point_Values[WG_GOVERNING_COUNT];
  double sigma_max[WELD_GROUP_POSITIONS];
  double sigma_min[WELD_GROUP_POSITIONS];
  double tau_y_max[WELD_GROUP_POSITIONS];
  double tau_z_max[WELD_GROUP_POSITIONS];
};

int Init_Weld_Group(Weld_Group_Record* group);
int Check_Weld_Group(Weld_Group_Record* group, FILE* list, int level, int print_limits, int sketch,
                     int detail);
int Init_Weld_Group_Example(Weld_Group_Record* group);
int Calc_Weld_Group_Conn(Weld_Group_Record* group, double a, double t1, double value,
                         const Material_Record* material, FILE* list, int level);
int Get_Profile_Weld_Positions(const Profile_Record* profile, double* lengths, int* labels);
int Limit_Profile_Weld_Lengths(const Profile_Record* profile, double* lengths);
