// Basic component 7, beam or column flange and web in compression (EN 1993-1-8 6.2.6.7):
// F_c,fb,Rd = M_c,Rd / (h - t_f) with M_c,Rd by cross-section class, reduced for high shear, and
// optionally limited by the flange welds.
#pragma once
#include <cstdio>
#include "material/material.h"
#include "material/profile.h"

constexpr int GK7_VERSION = 4;

struct GK7_Flange_Compression_Record {
  int Genormt;
  double Gamma_M0;
  int Class;                // cross-section class 1 to 4 of the member in bending
  double V_Ed;              // design shear force (sign ignored), N
  double A_V;               // shear area, mm²
  double H;                 // member depth, mm
  double T_F;               // thickness of the compressed flange, mm
  double W;                 // W_pl (class 1, 2), W_el,min (class 3), W_eff,min (class 4), mm³
  Material_Record Material;
  int From_Profile;         // 1: h, t_f, l_eff, A_v, material and W from the profile
  Profile_Record Profile;
  int With_Welds;           // 1: the flange welds limit the result
  double A_F;               // throat of the flange welds, mm
  double Gamma_M2;
  double L_Eff;             // effective weld length (flange width), mm
  double F_C_Fb_Rd;         // result, N
  double V_Pl_Rd;           // result, N
};

int Calc_GK7_Flange_Compression(GK7_Flange_Compression_Record *record, FILE *list, int level);
// Whether the record's V_Ed reduces the yield strength in Calc_GK7_Flange_Compression (V_Ed above
// V_pl,Rd/2, EN 1993-1-1 6.2.8(2)); below that the resistance is the same for every V_Ed.
int GK7_Shear_Reduces_Yield(const GK7_Flange_Compression_Record *record);
GK7_Flange_Compression_Record *Clear_GK7_Flange_Compression(GK7_Flange_Compression_Record *record);
int Init_GK7_Flange_Compression(GK7_Flange_Compression_Record *record);
void Set_GK7_Flange_Compression_Gammas(GK7_Flange_Compression_Record *record);
void Set_GK7_Flange_Compression_Defaults(GK7_Flange_Compression_Record *record);
int Check_GK7_Flange_Compression(GK7_Flange_Compression_Record *record, FILE *list, int extra, int messages);
int Copy_GK7_Flange_Compression(const GK7_Flange_Compression_Record *source, GK7_Flange_Compression_Record *destination);
int Write_GK7_Flange_Compression(FILE *file, const GK7_Flange_Compression_Record *record);
int Read_GK7_Flange_Compression(FILE *file, GK7_Flange_Compression_Record *record);
int Print_GK7_Flange_Compression(const GK7_Flange_Compression_Record *record, FILE *list, int option);
