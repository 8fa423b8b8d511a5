// Basic component 4, column flange in bending (EN 1993-1-8 6.2.6.4): record of the column flange, its
// bolt rows, backing plates and transverse stiffeners, or of a beam flange welded to it, with the
// per-row and per-group results, and its ten operations.
#pragma once
#include <cstdio>
#include "fastener/bolt.h"
#include "material/plate.h"
#include "material/profile.h"

constexpr int GK4_MAX_ROWS = 20;
// Groups of consecutive rows kept: every group of up to ten rows.
constexpr int GK4_MAX_GROUPS = 45;
constexpr int GK4_VERSION = 17;

struct GK4_Column_Flange_Record {
  int Genormt;
  double Gamma_M0, Gamma_M2, Gamma_M7;
  double T_WC;
  Plate_Record Column_Flange;   // t_fc, b_fc, material
  double S_C;                   // root radius, or leg of the web weld
  int Column_As_Profile;
  Profile_Record Column;
  int Bolted;                   // 0: beam flange welded to the column flange
  int N, N_G;
  Bolt_Record Bolt;
  int Backing;
  Plate_Record Backing_Plate;
  double E_1S;                  // first row below the free end of the column, 0 column continues
  double P[GK4_MAX_ROWS];
  double E_2S;
  int Stiffener;
  int N_St;
  Plate_Record Stiffener_Plate;
  double D_ST, E_ST, A_ST1, A_ST;
  double P_ST[GK4_MAX_ROWS];    // spacings between stiffener j and j+1
  double T_ST_Z;                // intermediate stiffeners when different
  double B_EP, T_EP;            // end plate or flange cleat
  int Alternative_Method;
  int Auto_Groups;
  int Group_Mode;
  int N_SR;
  double W_2;
  int Four_Bolt_Method;
  int Bolts_Per_Row[GK4_MAX_ROWS];
  int Bolt_Position[GK4_MAX_ROWS];
  double Stored_Double;
  Plate_Record Beam_Flange;     // welded joints
  double A;                     // welded joints: weld throat beam - column
  int First_Group_Rows, Governing_Rows;   // results
  double F_Row[GK4_MAX_ROWS], L_Eff_Row[GK4_MAX_ROWS];
  double F_First, L_Eff_First;
  double F_Governing, L_Eff_Governing;
  double F_Welded, B_Eff_Welded;
  double L_Eff_Min[GK4_MAX_ROWS], Psi_F[GK4_MAX_ROWS], M_2[GK4_MAX_ROWS], M_Row[GK4_MAX_ROWS];
  double L_Eff_Group[GK4_MAX_GROUPS], F_Group[GK4_MAX_GROUPS];
  int Group_First[GK4_MAX_GROUPS], Group_Last[GK4_MAX_GROUPS];
  int Limit_Force;              // T-stub limit-force switch; welded: f_u instead of f_y
  double B_1_ST;                // welded length of one stiffener at the flange (its width less the
                                // corner snipe); 0: the outstand less 1.5 s_c
  int Weld_Method;              // the stiffeners' welds: 1 with f_vw,d, 0 with f_1w,d (directional)
  int Row_Selector;             // -1 all rows; k >= 0 only row k+1
};

int Calc_GK4_Column_Flange(GK4_Column_Flange_Record *rec, FILE *out, int level);
GK4_Column_Flange_Record *Clear_GK4_Column_Flange(GK4_Column_Flange_Record *rec);
int Init_GK4_Column_Flange(GK4_Column_Flange_Record *rec);
void Set_GK4_Column_Flange_Gammas(GK4_Column_Flange_Record *rec);
void Set_GK4_Column_Flange_Defaults(GK4_Column_Flange_Record *rec);
int Check_GK4_Column_Flange(GK4_Column_Flange_Record *rec, FILE *out, int extra, int messages);
int Copy_GK4_Column_Flange(const GK4_Column_Flange_Record *src, GK4_Column_Flange_Record *dst);
int Write_GK4_Column_Flange(FILE *file, GK4_Column_Flange_Record *rec);
int Read_GK4_Column_Flange(FILE *file, GK4_Column_Flange_Record *rec);
int Print_GK4_Column_Flange(GK4_Column_Flange_Record *rec, FILE *out, int option);
