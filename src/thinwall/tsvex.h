// Extended partial-internal-forces method on the plate lines: the input of a solver that can be
// installed as a table of operations, its call with the warping decision, and its printout.
// This program installs no solver: the method then reports that nothing was computed.
#pragma once

#include <cstdio>

#include "thinwall/plo.h"

struct TSVEX_Options_Record {
  int Word;  // 0x1 without warping, 0x4 always with warping; other bits go to the solver
  int Spare_Int;
  double Alpha, Y_S, Z_S, Y_M, Z_M;
  double L;  // member length of the warping criterion, cm
  double Spare;
};

constexpr int TSVEX_HANDLE = 0x10;
constexpr int TSVEX_NO_WARPING = 0x10000;
constexpr int TSVEX_COMPUTED = 0x1000000;

struct TSVEX_Result_Record {
  int Flags;
  double F;  // maximum plastic load factor
  double U;  // utilisation, -1 until computed
  double B;  // bimoment at the limit state, kNcm²
  double V_y, V_z, M_y, M_z;
};

struct TSVEX_Line_Result {
  int Line_Id;
  int Part;  // 1: weld seam
  double Angle;
  double V_y, V_z, T;
  double U_Tau;
  double Y_S, Z_S, W_S, T_Wall, B_Width;
  double N, M_y, M_z;
  double U_Sigma, U;
  int Sub_Index;  // -1 not subdivided, else 0, 1, ... printed as a, b, ...
};

struct TSVEX_Line_List {
  TSVEX_Line_Result* Entries;
  int Count, Capacity;
};

struct TSVEX_Solver_Ops {
  void* (*create)(const double* f_y, void* context);
  int (*solve)(void* handle, const TSVEX_Options_Record* options, const Plastic_Force_Record* forces,
               const PLO_Material_Record* material, TSVEX_Result_Record* result, TSVEX_Line_List** list,
               void* context);
  void (*release)(void* handle, void* context);
  void* context;
};

const TSVEX_Solver_Ops* Set_TSVEX_Solver_Ops(const TSVEX_Solver_Ops* ops);
const TSVEX_Solver_Ops* Get_TSVEX_Solver_Ops();
void* Get_TSVEX_Solver(const double* f_y);
void* Get_Current_TSVEX_Solver();
int Call_TSVEX_Solver(void* handle, const TSVEX_Options_Record* options, const Plastic_Force_Record* forces,
                      const PLO_Material_Record* material, TSVEX_Result_Record* result, TSVEX_Line_List** list);

int Calc_TSVEX_Proof(const Plastic_Force_Record* forces, const PLO_Material_Record* material,
                     const TSVEX_Options_Record* options, TSVEX_Result_Record* result, TSVEX_Line_List** list);
int Print_TSVEX_Result(FILE* f, const void* unused, const char* prefix, const Plastic_Force_Record* forces,
                       const TSVEX_Result_Record* result, const TSVEX_Line_List* list);
int Print_TSVEX_Lines(FILE* f, const void* unused, const char* prefix);
TSVEX_Line_List* Reserve_TSVEX_Lines(TSVEX_Line_List* list, int count);
void Free_TSVEX_Lines(TSVEX_Line_List* list);
TSVEX_Line_Result* Find_TSVEX_Line(TSVEX_Line_List* list, int line_id);
int TSVEX_Key_Equals_Second(const void* record, const int* key);
int TSVEX_Key_Equals_Third(const void* record, const int* key);
// Two hooks of the list module without arguments and without effect; nothing calls them.
void TSVEX_Empty_Hook_1();
void TSVEX_Empty_Hook_2();
