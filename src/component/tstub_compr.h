// Equivalent T-stub in compression on concrete or grout (EN 1993-1-8 6.2.5): a base plate under a
// column plate or a T-stub flange with its web; f_jd, the additional bearing width c and F_C,Rd.
#pragma once
#include <cstdio>
#include "material/material.h"

constexpr int TSTUB_COMPR_VERSION = 1;

struct TStub_Compr_Record {
  Plate_Record Plate;       // t_p, b_p, l_p and the material (current f_y)
  double Beta_J;            // joint coefficient
  double A_C1_A_C0;         // load-spreading ratio
  double F_Ck;              // concrete or grout strength, N/mm²
  double C_1;               // projection beyond the web face, first side, mm
  double C_2;               // T-stub: second side; below 0.1 a base plate under a column plate
  double T_S;               // base plate: column plate thickness; T-stub: web thickness
  double B_S;               // base plate: column plate width; T-stub: the web's length
  double F_C_Ed;            // design compressive force, N
  int Owner_Switch;
  int Load_Switch;          // 1: F_C,Ed given, the proof is made
  int Linked;
  const Gamma_M_Record *Owner_Gamma;  // the owner's partial factors (gamma_M0)
  double L_Eff;             // mm
  double B_Eff;
  int Status;               // bit value 2: failed
  double F_C_Rd;            // N
  double C_Max;             // mm
  double U;                 // utilisation, -1 after an input error
};

int Init_TStub_Compr(TStub_Compr_Record *record);
int Check_TStub_Compr(TStub_Compr_Record *record, FILE *list, int messages, int prefix);
int Copy_TStub_Compr(const TStub_Compr_Record *source, TStub_Compr_Record *destination);
int Write_TStub_Compr(FILE *file, const TStub_Compr_Record *record);
int Read_TStub_Compr(FILE *file, TStub_Compr_Record *record);
// Ties the record to its owner: the owner's switch, its load switch and its partial factors;
// nothing is done without the owner's factors.
void Link_TStub_Compr(TStub_Compr_Record *record, int owner_switch, int load_switch, const Gamma_M_Record *owner_gamma);
int Calc_TStub_Compr(TStub_Compr_Record *record, FILE *list, int level);
int Print_TStub_Compr(const TStub_Compr_Record *record, FILE *list, int option);
