// Basic component 5, end plate in bending (EN 1993-1-8 6.2.6.5): record of the end plate, beam, bolt
// rows, stiffener and options with the per-row and per-group results, and its ten operations; the
// compute runs every row and group of rows through an equivalent T-stub.
#pragma once
#include <cstdio>
#include "fastener/bolt.h"
#include "material/plate.h"
#include "material/profile.h"

constexpr int GK5_MAX_ROWS = 20;
// Groups of consecutive rows kept: every group of up to ten rows.
constexpr int GK5_MAX_GROUPS = 45;
constexpr int GK5_VERSION = 16;

struct GK5_End_Plate_Record {
  int Genormt;
  double Gamma_M0, Gamma_M2, Gamma_M7;
  Plate_Record End_Plate;      // t_p, b_p, l_p (along the beam depth)
  int N;                       // bolt rows
  int N_G;                     // most rows taking part in groups
  Bolt_Record Bolt;
  double E_1;                  // first row below the tension edge of the plate
  double P[GK5_MAX_ROWS];      // spacings p_1 .. p_(n-1)
  double E_2;                  // outer bolts from the side edge
  double H_B, T_FB, T_FB2, T_WB;
  double A_F, A_W, A_F2;       // weld throats at tension flange, web, other flange
  double H_PU;                 // overhang beyond the tension flange's outer face, 0 flush
  double B_FC, T_FC;           // flange the plate bears on
  int Free_Edge;               // last row at the free edge of the plate
  int N_SR;                    // bolts per row, 2 or 4
  double W_2;                  // four bolts: outer to inner bolt
  double B_FB;                 // width of the tension flange
  Material_Record Beam_Material;
  int Four_Bolt_Method;        // 0 AIF 15059, 1 thesis, 2 handbook
  int Beam_As_Profile;
  Profile_Record Beam;
  int Welds_Ignored;
  int Corresponding_Row_Check;
  int Alternative_Method;      // Table 6.2 alternative method
  int Stiffener;               // intermediate stiffener between the flanges
  double T_ST, P_ST, A_ST;
  int Auto_Groups;
  int Group_Mode;              // 0 governing group, 1 distributed over the rows, 2 all groups
  int Bolts_Per_Row[GK5_MAX_ROWS];
  int Bolt_Position[GK5_MAX_ROWS];   // two bolts of a four-bolt joint: 1 inner, 0 outer
  int Governing_Rows;                // results
  double F_Row[GK5_MAX_ROWS];
  double L_Eff_Row[GK5_MAX_ROWS];
  double F_Governing, L_Eff_Governing;
  double L_Eff_Min[GK5_MAX_ROWS];
  double Psi_F[GK5_MAX_ROWS];
  double M_2[GK5_MAX_ROWS];
  double M_Row[GK5_MAX_ROWS];
  double L_Eff_Group[GK5_MAX_GROUPS];
  double F_Group[GK5_MAX_GROUPS];
  int Group_First[GK5_MAX_GROUPS];
  int Group_Last[GK5_MAX_GROUPS];
  int Limit_Force;             // not in the text block: copied into the T-stub
  int Weld_Method;
  int Stiffened_Extension;
  int Row_Selector;            // -1 all rows; k >= 0 only row k+1
  int Distance_Check_Mode;
};

int Calc_GK5_End_Plate(GK5_End_Plate_Record *rec, FILE *out, int level);
GK5_End_Plate_Record *Clear_GK5_End_Plate(GK5_End_Plate_Record *rec);
int Init_GK5_End_Plate(GK5_End_Plate_Record *rec);
void Set_GK5_End_Plate_Gammas(GK5_End_Plate_Record *rec);
void Set_GK5_End_Plate_Defaults(GK5_End_Plate_Record *rec);
int Check_GK5_End_Plate(GK5_End_Plate_Record *rec, FILE *out, int extra, int messages);
int Copy_GK5_End_Plate(const GK5_End_Plate_Record *src, GK5_End_Plate_Record *dst);
int Write_GK5_End_Plate(FILE *file, GK5_End_Plate_Record *rec);
int Read_GK5_End_Plate(FILE *file, GK5_End_Plate_Record *rec);
int Print_GK5_End_Plate(GK5_End_Plate_Record *rec, FILE *out, int option);
