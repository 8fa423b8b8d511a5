// Basic components 10 (bolts in tension), 11 (bolts in shear) and 12 (plate in bearing) of
// EN 1993-1-8 Table 6.1: records and their ten operations; each computes through a bolted-connection
// work record one bolt at a time and sums or multiplies into the component's resistance.
#pragma once
#include <cstdio>
#include "fastener/bolt.h"
#include "material/plate.h"

struct GK10_Bolts_Tension_Record {
  int Genormt;
  double Gamma_M2;
  double Gamma_M7;
  Bolt_Record Bolt;
  int N;                 // number of bolts
  Plate_Record Plate;    // plate under head or nut (punching)
  int K2_One;            // tension resistance with k2 = 1.0; not in the text block
  int Check_Tension;     // not in the text block
  int Check_Punching;    // not in the text block
  // Subscript of the plate's thickness in the punching line ("fc": the column flange), null for the
  // plain t_p of a plate under head or nut; not in the text block.
  const char *Plate_Index;
  double F_tp_Rd;        // result, all n bolts
};

struct GK11_Bolts_Shear_Record {
  int Genormt;
  double Gamma_M2;
  double Gamma_M3;
  int Options;           // 4: the shear plane passes through the thread
  Bolt_Record Bolt;
  int Shear_Planes;
  double T_P;            // packing plate, none when not above 0.001
  int N;
  int Slip_Class;        // 0..3: A..D
  int With_Tension;
  double L_j;            // long joint, none when not above 0.001
  double F_v_Rd;         // result, all n bolts
  double F_t_Rd;         // result, all n bolts (with tension)
};

struct GK12_Plate_Bearing_Record {
  int Genormt;
  double Gamma_M2;
  Bolt_Record Bolt;
  double T_P;
  Plate_Record Plate;
  int Rows;              // n_s1 in the load direction
  int Bolts_Per_Row;     // n_s2 across it
  double E_1, E_2, P_1, P_2;
  int Single_Lap;        // single-lap rule for one row in single shear
  int Shear_Planes;
  int Row_Label;         // appended to the one-line result; not in the text block
  double Slot_Bearing_Share;   // per cent; not in the text block
  double F_b_Rd;         // result, all bolts
};

constexpr int GK10_VERSION = 5;
constexpr int GK11_VERSION = 8;
constexpr int GK12_VERSION = 7;
constexpr int GK11_OPT_THREAD = 4;

int Calc_GK10_Bolts_Tension(GK10_Bolts_Tension_Record *rec, FILE *out, int level);
GK10_Bolts_Tension_Record *Clear_GK10_Bolts_Tension(GK10_Bolts_Tension_Record *rec);
int Init_GK10_Bolts_Tension(GK10_Bolts_Tension_Record *rec);
void Set_GK10_Bolts_Tension_Gammas(GK10_Bolts_Tension_Record *rec);
void Set_GK10_Bolts_Tension_Defaults(GK10_Bolts_Tension_Record *rec);
int Check_GK10_Bolts_Tension(GK10_Bolts_Tension_Record *rec, FILE *out, int extra, int messages);
int Copy_GK10_Bolts_Tension(const GK10_Bolts_Tension_Record *src, GK10_Bolts_Tension_Record *dst);
int Write_GK10_Bolts_Tension(FILE *file, GK10_Bolts_Tension_Record *rec);
int Read_GK10_Bolts_Tension(FILE *file, GK10_Bolts_Tension_Record *rec);
int Print_GK10_Bolts_Tension(GK10_Bolts_Tension_Record *rec, FILE *out, int option);

int Calc_GK11_Bolts_Shear(GK11_Bolts_Shear_Record *rec, FILE *out, int level);
GK11_Bolts_Shear_Record *Clear_GK11_Bolts_Shear(GK11_Bolts_Shear_Record *rec);
int Init_GK11_Bolts_Shear(GK11_Bolts_Shear_Record *rec);
void Set_GK11_Bolts_Shear_Gammas(GK11_Bolts_Shear_Record *rec);
void Set_GK11_Bolts_Shear_Defaults(GK11_Bolts_Shear_Record *rec);
int Check_GK11_Bolts_Shear(GK11_Bolts_Shear_Record *rec, FILE *out, int extra, int messages);
int Copy_GK11_Bolts_Shear(const GK11_Bolts_Shear_Record *src, GK11_Bolts_Shear_Record *dst);
int Write_GK11_Bolts_Shear(FILE *file, GK11_Bolts_Shear_Record *rec);
int Read_GK11_Bolts_Shear(FILE *file, GK11_Bolts_Shear_Record *rec);
int Print_GK11_Bolts_Shear(GK11_Bolts_Shear_Record *rec, FILE *out, int option);

int Calc_GK12_Plate_Bearing(GK12_Plate_Bearing_Record *rec, FILE *out, int level);
GK12_Plate_Bearing_Record *Clear_GK12_Plate_Bearing(GK12_Plate_Bearing_Record *rec);
int Init_GK12_Plate_Bearing(GK12_Plate_Bearing_Record *rec);
void Set_GK12_Plate_Bearing_Gammas(GK12_Plate_Bearing_Record *rec);
void Set_GK12_Plate_Bearing_Defaults(GK12_Plate_Bearing_Record *rec);
int Check_GK12_Plate_Bearing(GK12_Plate_Bearing_Record *rec, FILE *out, int extra, int messages);
int Copy_GK12_Plate_Bearing(const GK12_Plate_Bearing_Record *src, GK12_Plate_Bearing_Record *dst);
int Write_GK12_Plate_Bearing(FILE *file, GK12_Plate_Bearing_Record *rec);
int Read_GK12_Plate_Bearing(FILE *file, GK12_Plate_Bearing_Record *rec);
int Print_GK12_Plate_Bearing(GK12_Plate_Bearing_Record *rec, FILE *out, int option);
