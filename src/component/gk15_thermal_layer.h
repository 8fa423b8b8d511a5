// Basic component 15, an end-plate splice with a thermal separation layer (a bearing pad between end
// plate and counterpart that transmits the compression): record, its ten operations and the
// compression resistance F_c,e,Rd of the layer under the compressed beam flange.
#pragma once
#include <cstdio>
#include "fastener/bolt.h"
#include "material/plate.h"

constexpr int GK15_MAX_ROWS = 20;
constexpr int GK15_VERSION = 1;

// Lengths mm, forces N, moments Nmm, stresses N/mm²; positions along the beam depth measured
// downwards from the system axis.
struct GK15_Thermal_Layer_Record {
  double Gamma_Me;             // partial factor of the layer, independent of Genormt
  Plate_Record Layer;          // t_e, b_e (across the beam), l_e (along the depth), material
  double H_b;                  // beam depth
  double T_fb;                 // compressed beam flange
  double Z_b;                  // system axis below the beam's top edge
  double Z_se;                 // system axis below the layer's top edge
  int N_s;                     // bolt rows, at most 20
  int N_sr;                    // bolts per row, 2 or 4
  int Uniform;                 // 1: bolt forces from the elastic pressure distribution; 0: F_r given
  double F_r[GK15_MAX_ROWS];
  double Z_r[GK15_MAX_ROWS];
  Bolt_Record Bolt;
  double F_p_C;                // preload per bolt
  double N;                    // characteristic, compression positive
  double M;                    // characteristic, positive compresses the lower part
  int Genormt;                 // for gamma_M0 and gamma_M2 only
  double Gamma_M0;
  double Gamma_M2;
  double T_p;                  // end plate
  double A_p;                  // weld beam - end plate
  double V_Ed;
  double U_e;                  // edge distance of the layer, 0 <= U_e <= t_e
  double A_eff;                // results
  double Sigma_m_zul;
  double F_c_e_Rd;
  double Eta;
  double U_Max;
};

int Calc_GK15_Thermal_Layer(GK15_Thermal_Layer_Record *rec, FILE *out, int level);
GK15_Thermal_Layer_Record *Clear_GK15_Thermal_Layer(GK15_Thermal_Layer_Record *rec);
int Init_GK15_Thermal_Layer(GK15_Thermal_Layer_Record *rec);
void Set_GK15_Thermal_Layer_Gammas(GK15_Thermal_Layer_Record *rec);
void Set_GK15_Thermal_Layer_Defaults(GK15_Thermal_Layer_Record *rec);
int Check_GK15_Thermal_Layer(GK15_Thermal_Layer_Record *rec, FILE *out, int extra, int messages);
int Copy_GK15_Thermal_Layer(const GK15_Thermal_Layer_Record *src, GK15_Thermal_Layer_Record *dst);
int Write_GK15_Thermal_Layer(FILE *file, GK15_Thermal_Layer_Record *rec);
int Read_GK15_Thermal_Layer(FILE *file, GK15_Thermal_Layer_Record *rec);
int Print_GK15_Thermal_Layer(GK15_Thermal_Layer_Record *rec, FILE *out, int option);
