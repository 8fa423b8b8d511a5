// Basic component 9, plate in tension or compression (EN 1993-1-8 Table 6.1), with a shear check:
// N_t,Rd (gross and net section), N_c,Rd by cross-section class and V_Rd of a rectangular plate.
#pragma once
#include <cstdio>
#include "material/material.h"

constexpr int GK9_VERSION = 4;

struct GK9_Plate_Record {
  int Genormt;
  double Gamma_M0;
  double Gamma_M2;
  double T;                 // plate thickness, mm
  double B;                 // plate width (shear: depth h), mm
  double L;                 // plate length; 2b when below 0.01
  Material_Record Material;
  int Check_Tension;
  int Check_Compression;
  int Check_Shear;
  double B_Net;             // net width (shear: net depth), mm
  int Class;                // cross-section class 1 to 4 in compression
  double B_Eff;             // effective width for class 4, mm
  double N_T_Rd;            // results, N
  double N_C_Rd;
  double V_Rd;
};

int Calc_GK9_Plate(GK9_Plate_Record *record, FILE *list, int level);
GK9_Plate_Record *Clear_GK9_Plate(GK9_Plate_Record *record);
int Init_GK9_Plate(GK9_Plate_Record *record);
void Set_GK9_Plate_Gammas(GK9_Plate_Record *record);
void Set_GK9_Plate_Defaults(GK9_Plate_Record *record);
int Check_GK9_Plate(GK9_Plate_Record *record, FILE *list, int extra, int messages);
int Copy_GK9_Plate(const GK9_Plate_Record *source, GK9_Plate_Record *destination);
int Write_GK9_Plate(FILE *file, const GK9_Plate_Record *record);
int Read_GK9_Plate(FILE *file, GK9_Plate_Record *record);
int Print_GK9_Plate(const GK9_Plate_Record *record, FILE *list, int option);
