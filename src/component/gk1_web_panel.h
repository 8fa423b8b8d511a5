// Basic component 1, column web panel in shear (EN 1993-1-8 6.2.6.1): V_wp,Rd of the web with one
// supplementary web plate and transverse stiffeners, limited by the welds of the web plate.
#pragma once
#include <cstdio>
#include "material/material.h"
#include "material/profile.h"

constexpr int GK1_VERSION = 3;

struct GK1_Web_Panel_Record {
  int Genormt;
  double Gamma_M0;
  double Gamma_M2;          // fillet welds of the web plate
  double D_C;               // clear web depth between the root radii, mm
  double T_WC;
  double T_FC;
  double B_FC;
  double A_VC;              // shear area, mm²
  Material_Record Material; // current f_y for t_wc
  int Stiffeners;           // 1: transverse web stiffeners
  Plate_Record Stiffener;   // t_st, b_st (one side), length 0, material
  double D_St;              // distance between the stiffener centrelines, mm
  int N_S;                  // supplementary web plates (one counts)
  Plate_Record Web_Plate;
  double A_S;               // weld throat around the web plate, mm
  double B_Eff_T_Wc;        // for the web-plate check only
  double B_Eff_C_Wc;
  int From_Profile;
  Profile_Record Profile;
  int Weld_Check_Off;       // 1: the welds of the web plate are not checked
  double R_C;               // root radius or weld leg, for the sketch only
  double V_Wp_Rd;           // result, N
};

// Returns 0, 1 (no resistance) or 2 (web slenderness beyond 69 epsilon: method not applicable).
int Calc_GK1_Web_Panel(GK1_Web_Panel_Record *record, FILE *list, int level);
GK1_Web_Panel_Record *Clear_GK1_Web_Panel(GK1_Web_Panel_Record *record);
int Init_GK1_Web_Panel(GK1_Web_Panel_Record *record);
void Set_GK1_Web_Panel_Gammas(GK1_Web_Panel_Record *record);
void Set_GK1_Web_Panel_Defaults(GK1_Web_Panel_Record *record);
int Check_GK1_Web_Panel(GK1_Web_Panel_Record *record, FILE *list, int extra, int messages);
int Copy_GK1_Web_Panel(const GK1_Web_Panel_Record *source, GK1_Web_Panel_Record *destination);
int Write_GK1_Web_Panel(FILE *file, const GK1_Web_Panel_Record *record);
int Read_GK1_Web_Panel(FILE *file, GK1_Web_Panel_Record *record);
int Print_GK1_Web_Panel(const GK1_Web_Panel_Record *record, FILE *list, int option, int print_all);
