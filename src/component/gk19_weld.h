// Basic component 19, the weld between two plates of a joint (EN 1993-1-8 4.5): record and its ten
// operations; computes through a weld-connection work record by the simplified or the directional method.
#pragma once
#include <cstdio>
#include "fastener/weld.h"
#include "material/plate.h"

struct GK19_Weld_Record {
  int Genormt;
  double Gamma_M2;
  Weld_Record Weld;
  Plate_Record Plate_1;  // "Blech 1", welded to
  Plate_Record Plate_2;  // "Blech 2", whose forces the weld carries
  int Packing;           // fillet weld over a packing plate
  double T_P;            // packing thickness, used above 0.1 mm
  int Side;              // 0 both sides of plate 2, 1 left only, 2 right only
  int Check_Only;
  int Method;            // 0 simplified, 1 directional
  double F_w_Rd;         // result: N for the effective length (both sides), N/m without a length
  double F_1w_d;         // result of the directional method; kept by init
  double F_2w_d;
};

constexpr int GK19_VERSION = 3;

int Calc_GK19_Weld(GK19_Weld_Record *rec, FILE *out, int level);
GK19_Weld_Record *Clear_GK19_Weld(GK19_Weld_Record *rec);
int Init_GK19_Weld(GK19_Weld_Record *rec);
void Set_GK19_Weld_Gammas(GK19_Weld_Record *rec);
void Set_GK19_Weld_Defaults(GK19_Weld_Record *rec);
int Check_GK19_Weld(GK19_Weld_Record *rec, FILE *out, int extra, int messages);
int Copy_GK19_Weld(const GK19_Weld_Record *src, GK19_Weld_Record *dst);
int Write_GK19_Weld(FILE *file, GK19_Weld_Record *rec);
int Read_GK19_Weld(FILE *file, GK19_Weld_Record *rec);
int Print_GK19_Weld(GK19_Weld_Record *rec, FILE *out, int option);
