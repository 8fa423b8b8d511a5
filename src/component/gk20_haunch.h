// Basic component 20, haunched beam in compression: F_c,v,Rd of a beam with a haunch at the column
// from the cut haunch-column (component 7 of the haunched I-section, times cos alpha_v) and the cut
// haunch-beam (component 2 with the beam as the column, times cot alpha_v).
#pragma once
#include <cstdio>
#include "material/material.h"
#include "material/profile.h"

constexpr int GK20_VERSION = 6;

struct GK20_Haunch_Record {
  int Genormt;
  double Gamma_M0;
  double Gamma_M1;
  int Haunch_Beam;          // 1: check the cut haunch-beam (component 2)
  int Haunch_Column;        // 1: check the cut haunch-column (component 7)
  double T_W_V;             // haunch web
  double B_F_V;             // haunch flange width
  double B_F_B;             // beam flange met by the haunch
  double T_W_B;
  double T_F_B;
  double H_B;
  double T_F_V;             // haunch flange thickness
  double L_V;               // haunch length along the beam
  double Alpha_V;           // angle between haunch flange and beam flange, degrees
  double A_V;               // throat of the welds between haunch flange and web
  Material_Record Material;
  int Comparisons;          // 1: the check compares the haunch's plates and angle with the beam
  int From_Profile;
  Profile_Record Profile;
  int Class;                // class of the haunched section (without the German annex)
  double V_Ed_V;            // design shear force at the cut haunch-column
  double Sigma_Com_Ed;      // longitudinal compressive stress in the beam web
  double S_B;               // root radius or weld leg of the beam
  double D_B;               // beam web depth between the roots
  int Stiffeners;
  Plate_Record Stiffener;
  double C_St;
  double F_C_F_Rd_Cos;      // result of the cut haunch-column, beam direction, N
  double F_C_W_Rd;          // result of the cut haunch-beam (transverse to the beam), N
  double F_C_V_Rd;          // result, N
};

int Calc_GK20_Haunch(GK20_Haunch_Record *record, FILE *list, int level);
GK20_Haunch_Record *Clear_GK20_Haunch(GK20_Haunch_Record *record);
int Init_GK20_Haunch(GK20_Haunch_Record *record);
void Set_GK20_Haunch_Gammas(GK20_Haunch_Record *record);
void Set_GK20_Haunch_Defaults(GK20_Haunch_Record *record);
int Check_GK20_Haunch(GK20_Haunch_Record *record, FILE *list, int extra, int messages);
int Copy_GK20_Haunch(const GK20_Haunch_Record *source, GK20_Haunch_Record *destination);
int Write_GK20_Haunch(FILE *file, const GK20_Haunch_Record *record);
int Read_GK20_Haunch(FILE *file, GK20_Haunch_Record *record);
int Print_GK20_Haunch(const GK20_Haunch_Record *record, FILE *list, int option);
