// Weld record of EN 1993-1-8 section 4 (fillet, slot, butt, plug weld): defaults, copy, compare, data-file
// block, effective length, constructive checks with the German annex rules, and the printed description.
#pragma once
#include <cstdio>

enum Weld_Type { WELD_FILLET = 0, WELD_SLOT = 1, WELD_BUTT = 2, WELD_PLUG = 3 };

struct Weld_Record {
  int Type;               // Weld_Type
  double A;               // throat a; plug weld: its thickness
  double Penetration;     // deep penetration e of a fillet weld, 0 none
  double L_w;             // weld length, 0 not given
  double Angle;           // degrees, 90 by default; butt weld < 0.1: parts in line
  double Hole_D;          // slot width / hole diameter d
  double Hole_L;          // slot / hole length l
  int Full_Penetration;   // butt weld
  int Full_Length;        // fillet weld executed at full size over its length
};

constexpr int WELD_VERSION = 2;

Weld_Record *Init_Weld(Weld_Record *weld);
void Set_Weld_Defaults(Weld_Record *weld);
void Copy_Weld(const Weld_Record *src, Weld_Record *dst);
int Compare_Weld(const Weld_Record *a, const Weld_Record *b);
int Write_Weld(FILE *file, const Weld_Record *weld);
int Read_Weld(FILE *file, Weld_Record *weld);
double Calc_Weld_Effective_Length(const Weld_Record *weld, FILE *out);
int Check_Weld_Effective_Length(int type, int full_penetration, double a, double l_eff, FILE *out,
                                const char *prefix, int all);
int Check_Weld(Weld_Record *weld, double t1, double t2, int side, int hollow, FILE *out, int messages,
               const char *prefix, int all);
void Print_Weld(const Weld_Record *weld, int side, int no_penetration_line, FILE *out, int mode);
