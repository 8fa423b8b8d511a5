// Weld connection between two plates (EN 1993-1-8 4.5 to 4.7): record, input check, copy, data-file block,
// printed input, and the weld resistances by the directional and the simplified method.
#pragma once
#include <cstdio>
#include "fastener/weld.h"
#include "material/plate.h"
#include "material/gamma_m.h"

// Option bits of Weld_Conn_Record::Options.
constexpr int WC_OPT_SKIP_WELD_CHECKS = 4;
constexpr int WC_OPT_DIRECTIONAL = 8;
constexpr int WC_OPT_CHECK_ONLY = 16;
constexpr int WC_OPT_ECCENTRIC = 32;

// Result flags.
constexpr int WC_INPUT_ERROR = 1;
constexpr int WC_CALC_ERROR = 2;

struct Weld_Conn_Record {
  Weld_Record Weld;
  int Side;               // 0 two welds, 1 one weld left, 2 one weld right
  Plate_Record Plate_1;
  Plate_Record Plate_2;
  int Packing;
  double T_Packing;
  int Options;
  int Load_Kind;          // 0 plate forces, 1 line forces, 2 stresses
  double N;               // N
  double M_Par;           // N·m
  double M_Perp;          // N·m
  double V_Par;
  double V_Perp;
  double F_Sigma_Perp;    // N/m
  double F_Tau_Perp;      // N/m
  double F_Tau_Par;       // N/m
  double Sigma_Perp;      // N/mm²
  double Tau_Perp;
  double Tau_Par;
  double F_w_Ed;          // N/m
  double Sigma_w_Ed;
  int Material_Once;
  int Proofs;
  int Summary;
  int Skip_Check;
  Gamma_M_Record *Gamma_M; // the caller's; gamma_M2 is read from it
  double L_eff;
  int Result_Flags;
  double Sigma_1_w_Ed;
  double Sigma_2_w_Ed;
  double F_1w_d;
  double F_2w_d;
  double F_Resultant;     // N/m
  double F_w_Rd;          // N/m
  double F_vw_d;
  double Plug_Area;       // mm²
  double U_Max;
};

constexpr int WELD_CONN_VERSION = 6;

Weld_Conn_Record *Init_Weld_Conn(Weld_Conn_Record *rec);
void Copy_Weld_Conn(const Weld_Conn_Record *src, Weld_Conn_Record *dst);
int Check_Weld_Conn(Weld_Conn_Record *rec, FILE *out, int messages, int all);
int Write_Weld_Conn(FILE *file, const Weld_Conn_Record *rec);
int Read_Weld_Conn(FILE *file, Weld_Conn_Record *rec);
void Print_Weld_Conn(const Weld_Conn_Record *rec, FILE *out, int level);

// f_u of the plate that governs a weld between the two (EN 1993-1-8 4.5.3.2(6): the weaker part
// joined), and its beta_w.
double Get_Weld_Governing_Fu(const Plate_Record *plate1, const Plate_Record *plate2, double *beta_w);
double Calc_Weld_Strength_Cond1(const Plate_Record *plate1, const Plate_Record *plate2, double gamma_M2,
                                FILE *out, int level);
double Calc_Weld_Shear_Strength(const Plate_Record *plate1, const Plate_Record *plate2, double gamma_M2,
                                FILE *out, int level);
int Calc_Weld_Simplified_Core(Weld_Conn_Record *rec, FILE *out, int level);
int Calc_Weld_Conn_Simplified(Weld_Conn_Record *rec, FILE *out, int level);
int Calc_Weld_Throat_Forces(Weld_Conn_Record *rec, FILE *out, int level);
int Calc_Weld_Proof(Weld_Conn_Record *rec, FILE *out, int level, const char *label);
int Calc_Butt_Weld_Conn(Weld_Conn_Record *rec, FILE *out, int level, const char *label);
// Line forces (N/mm) of a fillet weld, given as load kind 1: f_normal normal to the weld axis and
// acting in the plane through the throat at 45°, f_parallel along the axis. The throat takes
// F(sigma_perp) = F(tau_perp) = f_normal / sqrt 2 and F(tau_par) = f_parallel (EN 1993-1-8
// 4.5.3.2), stored in N/m.
void Set_Fillet_Line_Forces(Weld_Conn_Record *rec, double f_normal, double f_parallel);
// A plate welded by two fillet welds to a face it meets at 90° - delta and 90° + delta (degrees),
// carrying its force along itself: the resistance of the welds as a share of the square joint's.
// Each throat bisects its opening angle theta, so a line force f gives sigma_perp = f sin(theta/2)/a
// and tau_perp = f cos(theta/2)/a, and (sigma_perp² + 3 tau_perp²)^1/2 = (f/a)(2 + cos theta)^1/2,
// largest on the acute side: sqrt 2 / (2 + sin |delta|)^1/2 (1 for a square joint).
double Calc_Oblique_Fillet_Factor(double delta_deg);
int Calc_Weld_Conn(Weld_Conn_Record *rec, FILE *out, int level, int messages, const char *label);
