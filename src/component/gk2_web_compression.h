// Basic component 2, column web in transverse compression (EN 1993-1-8 6.2.6.2):
// F_c,wc,Rd = omega k_wc b_eff,c,wc t_w f_y / gamma_M0 (and with rho over gamma_M1), with
// supplementary web plates, full-height stiffeners (cruciform column, EN 1993-1-5 section 9) and
// shorter stiffeners (EN 1993-1-5 section 6).
#pragma once
#include <cstdio>
#include "component/junction_width.h"
#include "material/material.h"
#include "material/profile.h"

constexpr int GK2_VERSION = 6;

struct GK2_Web_Compression_Record {
  int Genormt;
  double Gamma_M0;
  double Gamma_M1;
  double D_WC;              // clear web depth between the root radii, mm
  double T_WC;
  double A_VC;
  double Beta;              // transformation parameter; outside 0 to 2: omega = 1
  Material_Record Material; // f_y,wc and E
  double Sigma_Com_Ed;      // longitudinal compressive stress in the web, N/mm²
  int Kind;                 // 0 welded, 1 bolted end plate, 2 flange cleats
  double T_FB;              // kind 0, 1: beam flange; kind 2: angle thickness t_a
  double A_B;               // kind 0: a_b; kind 1: a_p; kind 2: root radius r_a of the angle
  double T_FC;
  double S_C;               // root radius or weld leg of the column
  double S_P;               // kind 1: dispersion through the end plate
  int Stiffeners;
  Plate_Record Stiffener;   // t_st, b_st, l_st (< 0.1 or beyond h_wc - 0.1: full height)
  double D_St;              // distance between the stiffeners (panel length a)
  double C_St;              // cope of the stiffeners
  int N_S;
  Plate_Record Web_Plate;
  double A_S;
  double B_Eff_T;           // for the web-plate check only
  int From_Profile;
  Profile_Record Profile;
  double B_Eff_C_Wc;        // result, mm
  double F_C_Wc_Rd;         // result, N
};

int Calc_GK2_Web_Compression(GK2_Web_Compression_Record *record, FILE *list, int level);
// The part of b_eff,c,wc above the junction of the column's flange and web: the width by the
// record's kind and terms without the column's 5 s.
Junction_Width Get_GK2_Junction_Width(const GK2_Web_Compression_Record &r);
GK2_Web_Compression_Record *Clear_GK2_Web_Compression(GK2_Web_Compression_Record *record);
int Init_GK2_Web_Compression(GK2_Web_Compression_Record *record);
void Set_GK2_Web_Compression_Gammas(GK2_Web_Compression_Record *record);
void Set_GK2_Web_Compression_Defaults(GK2_Web_Compression_Record *record);
int Check_GK2_Web_Compression(GK2_Web_Compression_Record *record, FILE *list, int extra, int messages);
int Copy_GK2_Web_Compression(const GK2_Web_Compression_Record *source, GK2_Web_Compression_Record *destination);
int Write_GK2_Web_Compression(FILE *file, const GK2_Web_Compression_Record *record);
int Read_GK2_Web_Compression(FILE *file, GK2_Web_Compression_Record *record);
int Print_GK2_Web_Compression(const GK2_Web_Compression_Record *record, FILE *list, int option);
