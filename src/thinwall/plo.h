// Plastic methods on the general section of the thin-walled model: the partial-section forces
// of the plate parts (shear and torsion shares, shear utilisation) and the plastic limit state
// by strain iteration (PLO) with yield strengths reduced for shear. Units: cm, kN, kNcm, kN/cm².
#pragma once

#include <cstdio>

#include "thinwall/dwqb_plastic.h"

// Eight doubles in a row; PLO_Result_Record ends with the same eight in the same order, so keep
// both in step when changing either.
struct Plastic_Force_Record {
  double N, V_y, V_z, T_t, M_y, M_z, T_w, B;
};

struct TSG_Part_Forces {
  int Line_Id;
  double Y, Z;
  double Angle;
  double F_y, F_z;
  double M_t;
  double Tau;
  // Reaches 1 at the von Mises shear limit f_y / √3. For f_y = 23.5 kN/cm² that limit is 13.57
  // kN/cm², so τ = 6.78 kN/cm² gives 0.5.
  double Eta;  // shear utilisation √3 τ / f_y
};

// Holds a raw pointer and has no destructor or copy constructor: a plain copy shares Entries with
// the original, so only one of the two may be freed.
struct TSG_Force_List {
  TSG_Part_Forces* Entries;
  int Count, Capacity;
  int Cells;
  double Eta_Max;
  double R_y, R_z, Spare, R_T;  // equilibrium residuals of the distribution
};

int Calc_TSG_Part_Forces(const Plastic_Force_Record* forces, const DWQB_Partial_Force_Item* part, double f_y,
                         TSG_Part_Forces* out);
int Calc_TSG_Part_Forces_Of(const Plastic_Force_Record* forces, const DWQB_Partial_Force_Item* part, double f_y,
                            TSG_Part_Forces* out);
// The list is handed over through the caller's pointer; release it with Free_TSG_Forces.
int Calc_TSG_Forces(const Plastic_Force_Record* forces, const DWQB_Partial_Force_Table* parts, double f_y,
                    TSG_Force_List** list, int minimum, int leaves);
void Free_TSG_Forces(TSG_Force_List* list);
int Count_TSG_Leaves(const DWQB_Partial_Force_List* sub);
int Count_TSG_Parts(const DWQB_Partial_Force_Table* parts, int leaves);
const DWQB_Partial_Force_Item* Find_TSG_Leaf_In_Part(const DWQB_Partial_Force_Item* part, int k, int* before);
// Count_TSG_Parts takes leaves as well, so an index only fits a count made with the same value.
const DWQB_Partial_Force_Item* Get_TSG_Part(const DWQB_Partial_Force_Table* parts, int index, int leaves, int* entry,
                                            int* position);
const DWQB_Partial_Force_Item* Get_TSG_Part_2(const DWQB_Partial_Force_Table* parts, int index, int leaves,
                                              int* entry, int* position);

// f_y and E in kN/cm², limit strain ‰ (<= 0: 150), hardening ratio, option value, solver factor.
struct PLO_Material_Record {
  // The limit strain is in ‰, so the default of 150 means a strain of 0.15. For comparison, F_y =
  // 23.5 and E = 21000 give a yield strain of 23.5 / 21000 = 1.12 ‰.
  double Spare, F_y, E, Eps_u, Hardening, Option, Solver_Factor;
};

// The option constants are separate bits to be combined with OR. Requiring and excluding warping
// are two bits, so a word can hold neither; do not read one as the negation of the other.
constexpr int PLO_WITHOUT_WARPING = 0x1;
constexpr int PLO_NO_SHEAR_ITERATION = 0x2;
constexpr int PLO_WITH_WARPING = 0x4;
constexpr int PLO_FROM_DATA = 0x1000000;

// The members have no initialisers, so a zeroed record does not carry the defaults named here.
// Start from Default_PLO_Options and change single members.
struct PLO_Options_Record {
  int Word;
  double Alpha, Y_S, Z_S, Y_M, Z_M;
  double Tolerance;  // of the load factor, default 0.001
  double L;          // member length of the warping criterion, default 100 cm
  double Spare;
};

// Result flags.
constexpr int PLO_EVALUATED = 0x1;
constexpr int PLO_FILLED = 0x10;
constexpr int PLO_NO_NORMAL = 0x1000;
constexpr int PLO_NO_SHEAR = 0x2000;
constexpr int PLO_NO_WARPING = 0x10000;
constexpr int PLO_INTERACTION = 0x20000;
// Has the same value as PLO_FROM_DATA, which belongs to the options word. Test result flags only
// against the result constants, since a mix-up would compile.
constexpr int PLO_COMPUTED = 0x1000000;

struct PLO_Result_Record {
  int Flags;
  double F_Tau, F_Sigma, F, U;
  XMASQUE_Polar_Plane Plane;
  double Axis_Angle, Y_0, Z_0;
  double N, V_y, V_z, T_t, M_y, M_z, T_w, B;
};

// Forces is held by value and contains no pointers, so an entry stays usable after the
// TSG_Force_List it was taken from has been freed.
struct PLO_Line_Result {
  int Line_Id;
  int Part;  // 1: weld seam
  TSG_Part_Forces Forces;
  double Area;
};

struct PLO_Line_Result_List {
  PLO_Line_Result* Entries;
  int Count, Capacity;
};

PLO_Options_Record Default_PLO_Options();
XMASQUE_Section_Record* Get_DWQB_PLO_TSG_Querschnitt(const double* material, const TSG_Force_List* list, double x);
// Forces and material come as plain double pointers without a length, so the compiler checks
// neither their size nor their order.
int Calc_PLO_Trial(const double* forces, const double* material, const XMASQUE_Solver_Tolerance* control, double x,
                   int with_warping, const TSG_Force_List* list, double solver_factor,
                   XMASQUE_Limit_State_Record* result, int mode, int* flags);
int Calc_DWQB_PLO_Limit_State(const Plastic_Force_Record* forces, const PLO_Material_Record* material,
                              const PLO_Options_Record* options, PLO_Result_Record* result,
                              PLO_Line_Result_List** list);
// Reads the result and the line list of the limit state, so Calc_DWQB_PLO_Limit_State has to run
// first and the list must not be freed yet.
int Calc_PLO_Point_Result(int line_id, double y, double z, XMASQUE_Section_Record* section,
                          const XMASQUE_Group_Record* group, const PLO_Result_Record* result,
                          const PLO_Line_Result_List* list, double* strain, double* stresses);
// Printed account and node results over the triangulated section (plo_print.cpp).
struct DWQB_Tri_Node;
// Only pointers to these two types are used here, so forward declarations are enough; code that
// reads their members needs the full definitions.
struct DWQB_Triangulation;
int Print_DWQB_PLO_Result(FILE* f, const void* unused, const char* prefix, const Plastic_Force_Record* forces,
                          const PLO_Result_Record* result, const PLO_Line_Result_List* list);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node* node, const PLO_Result_Record* result,
                                                    const PLO_Line_Result_List* list, double* strain,
                                                    double* stresses);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation* t, const PLO_Result_Record* r,
                                                           const PLO_Line_Result_List* list, double* e_min,
                                                           double* e_max, double* s_min, double* s_max);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_PLO_Result_MinMax(const DWQB_Triangulation* t, int key,
                                                                 const PLO_Result_Record* r,
                                                                 const PLO_Line_Result_List* list, double* e_min,
                                                                 double* e_max, double* s_min, double* s_max);
// The parameter list is identical to that of the LINE_INDEX variant. The compiler therefore cannot
// tell a line number from a line index passed as key.
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_Triangulation* t, int key,
                                                              const PLO_Result_Record* r,
                                                              const PLO_Line_Result_List* list, double* e_min,
                                                              double* e_max, double* s_min, double* s_max);
// Gives a pointer to an entry, not a copy, so do not use it after Free_PLO_Line_Results.
const PLO_Line_Result* Find_PLO_Line_Result(const PLO_Line_Result_List* list, int line_id);
void Free_PLO_Line_Results(PLO_Line_Result_List* list);
