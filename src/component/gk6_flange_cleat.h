// Basic component 6, flange cleat in bending (EN 1993-1-8 6.2.6.6): the leg at the column as an
// equivalent T-stub with l_eff = 0.5 b_a, optionally limited by the bending of the leg at its root.
#pragma once
#include <cstdio>
#include "fastener/bolt.h"
#include "material/material.h"
#include "material/profile.h"

constexpr int GK6_VERSION = 6;

struct GK6_Flange_Cleat_Record {
  int Genormt;
  double Gamma_M0;
  double Gamma_M2;
  double Gamma_M7;
  double T_1A;              // leg 1 (at the column): thickness
  double L_1A;              // leg 1: length
  double T_2A;              // leg 2 (at the beam): thickness
  double R_A;               // root radius of the angle
  double B_A;               // width of the cleat
  double G_A;               // gap between beam end and column flange
  double E_1;               // bolt row in leg 1 to the edge of the leg
  Material_Record Material;
  Bolt_Record Bolt;
  double T_2;               // connected plate (column flange); printed above 0.1
  int From_Profile;
  Profile_Record Profile;
  int Root_Check;           // 1: also the bending of leg 1 at its root
  int Table62_Method;       // handed to the T-stub (0 method 1, 1 method 2); not stored
  double F_A_Rd;            // result, N
  double L_Eff;             // result, mm
};

int Calc_GK6_Flange_Cleat(GK6_Flange_Cleat_Record *record, FILE *list, int level);
GK6_Flange_Cleat_Record *Clear_GK6_Flange_Cleat(GK6_Flange_Cleat_Record *record);
int Init_GK6_Flange_Cleat(GK6_Flange_Cleat_Record *record);
void Set_GK6_Flange_Cleat_Gammas(GK6_Flange_Cleat_Record *record);
void Set_GK6_Flange_Cleat_Defaults(GK6_Flange_Cleat_Record *record);
int Check_GK6_Flange_Cleat(GK6_Flange_Cleat_Record *record, FILE *list, int extra, int messages);
int Copy_GK6_Flange_Cleat(const GK6_Flange_Cleat_Record *source, GK6_Flange_Cleat_Record *destination);
int Write_GK6_Flange_Cleat(FILE *file, const GK6_Flange_Cleat_Record *record);
int Read_GK6_Flange_Cleat(FILE *file, GK6_Flange_Cleat_Record *record);
int Print_GK6_Flange_Cleat(const GK6_Flange_Cleat_Record *record, FILE *list, int option);
