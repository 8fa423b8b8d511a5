// Partial-internal-forces method (Teilschnittgrößenverfahren, TSV): one evaluation of an I-,
// T-, round or rectangular section, the load-increase search and the printed account.
// Units: cm, kN, kNcm, kNcm², kN/cm².
#pragma once

#include <cstdio>

// TSV kinds.
constexpr int TSV_KIND_ROUND_HOLLOW = 1;
constexpr int TSV_KIND_T = 2;
constexpr int TSV_KIND_I = 3;
constexpr int TSV_KIND_ROUND_BAR = 14;
constexpr int TSV_KIND_RECTANGLE = 15;

// Status bits of TSV_Result_Record.
constexpr int TSV_REDUCED = 0x1;
constexpr int TSV_LIMIT_N = 0x2;
constexpr int TSV_LIMIT_M = 0x4;
constexpr int TSV_COMPLETE = 0x8;
constexpr int TSV_PARTIAL = 0x10;
constexpr int TSV_RECTANGLE = 0x80000;
constexpr int TSV_UPPER = 0x100000;
constexpr int TSV_LOWER = 0x200000;
constexpr int TSV_WEB = 0x400000;
constexpr int TSV_ROUND = 0x800000;
constexpr int TSV_U_VALID = 0x1000000;
// The limit moments are those of the real rolled outline, which bounds the equivalent plates'.
constexpr int TSV_REAL_SECTION = 0x2000000;

struct TSV_Input_Record {
  int Flags;
  int Kind;
  double Alpha;
  double Y_S, Z_S;
  double Y_M, Z_M;
  double Y_0, Z_0;
  double Y_o, Z_o, B_o, T_o;
  double Y_u, Z_u, B_u, T_u;
  double Y_s, Z_s, H_s, T_s;
};

// Fields 1..38 of the result in their order; fields rho_s .. U_My start at -1 (not computed).
struct TSV_Result_Record {
  int Status;
  double V_o, V_u, V_s;
  double M_xp_o, M_xp_u, M_xp_s;
  double M_Sa_o, M_Sa_u;
  double N, M_y_r, M_y_s;
  double N_o_min, N_o_max, N_u_min, N_u_max, N_s_min, N_s_max, N_min, N_max;
  double M_min_r, M_max_r, M_min_s, M_max_s;
  double f_y, tau_R;
  double rho_o, rho_u, rho_s;
  double U_tau, U_tau_o, U_tau_u, U_tau_s;
  double U_MS, U_MS_o, U_MS_u;
  double U_N, U_My;
  double U;
};

// Context of the residual: the forces scaled by λ, evaluated into the result record.
struct TSV_Residual_Context {
  const double* Forces;
  const double* Strength;
  const TSV_Input_Record* Input;
  TSV_Result_Record* Result;
  double Target;
};

bool Calc_TSV_Utilisation(const double* forces, const double* strength, const TSV_Input_Record* input,
                          TSV_Result_Record* result, int* search_applies);
double Calc_TSV_Residual(TSV_Residual_Context* context, int* error, double lambda);
// The utilisation the load-increase search works with (U when complete, else the largest part).
double Get_TSV_Current_Utilisation(const TSV_Result_Record* result);
int Solve_TSV(const double* forces, const double* strength, const TSV_Input_Record* input, TSV_Result_Record* result);
int Print_TSV_Result(FILE* stream, const void* unused, const char* prefix, const TSV_Result_Record* result);
