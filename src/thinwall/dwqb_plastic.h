// Thin-walled engine and the general section analysis: the model as a nonlinear section (one
// bilinear law and one polygon per plate line, the line warping as strain offset), its plastic
// limits about four axes, the section of the plastic limit-state check, and the partial-force
// items of the plate lines.
#pragma once

#include "gensection/xmasque_solver.h"
#include "thinwall/dwqb.h"

struct DWQB_Result_Group_Record;
struct DWQB_Shear_Group_Entry;

// Context of the section-building walk of the part tree.
struct DWQB_Outline_Section_Context {
  XMASQUE_Section_Record* Section;
  XMASQUE_Group_Record* Group;
  XMASQUE_Node_Record* First_Node;
  XMASQUE_Node_Record* Last_Node;
  int Node_Counter;
  int Edge_Counter;
  XMASQUE_Law_Params Law;
  int Law_Counter;
  double Y_P, Z_P;  // pole of the warping ordinates (the shear centre)
  // Calibration sums: ∫ω_p² dA, ∫ω_f² dA, ∫ω_f dA, ∫ω_f y dA, ∫ω_f z dA (cm).
  double Omega_P2, Omega_F2, Omega_F, Omega_F_Y, Omega_F_Z;
};

int Begin_DWQB_Outline_Section(DWQB_Result_Group_Record* part, void* context);
int Add_DWQB_Outline_Edge(DWQB_Outline_Section_Context* context, double y1, double z1, double y2, double z2);
int Add_DWQB_Line_To_Nonlinear_Section(DWQB_Shear_Group_Entry* entry, void* context);
int Calibrate_DWQB_Strain_Offsets(DWQB_Result_Group_Record* part, void* context);

int Calc_DWQB_Plastic_Limit_Pair(XMASQUE_Section_Record* section, DWQB_Plastic_Limit_Half* a,
                                 DWQB_Plastic_Limit_Half* b, double f_lim, double y0, double z0, double theta);
int Calc_DWQB_Plastic_Limit_Direction(XMASQUE_Section_Record* section, double f_lim, double y0, double z0,
                                      double theta, const double* saved_factors, int call,
                                      const XMASQUE_Options_Record* options, DWQB_Plastic_Limit_Half* out);

int Calc_DWQB_Plastic_Limits(DWQB_Section_Values_Record* record);
XMASQUE_Section_Record* Get_DWQB_PLO_Section(const double* p);
XMASQUE_Section_Record* Get_DWQB_PLO_Section_Cached();
XMASQUE_Group_Record* Find_DWQB_PLO_Group(XMASQUE_Section_Record* section, int id);
// Frees both nonlinear sections of the model and clears their failed flags (model reset).
void Free_DWQB_Nonlinear_Sections();

// Sum record of partial forces: totals of the force pairs and moments about the reference point.
struct DWQB_Part_Force_Sums {
  double V_Y[4], V_Z[4];
  double M[4];
};

struct DWQB_Partial_Force_Item;

struct DWQB_Partial_Force_List {
  DWQB_Partial_Force_Item* Items;
  int Count, Capacity;
};

struct DWQB_Partial_Force_Item {
  int Line_Id;
  int Kind;
  double Y, Z;
  double Angle;
  double V_Y1, V_Y2, V_Z1, V_Z2, V_Y3, V_Z3;
  double M_Own;
  double V_Y4, V_Z4;
  double Area;
  double Inv_Area_1, Inv_Area_2;
  double Torsion_Factor;
  double Omega;
  double Mean_T;
  double Length;
  DWQB_Partial_Force_List* Pieces;
};

struct DWQB_Partial_Force_Table {
  DWQB_Partial_Force_Item* Items;
  int Count, Capacity;
  int Cell_Count;
  double Y_R, Z_R;
  DWQB_Part_Force_Sums Sums;
  double Area_Sum;
};

int Sum_DWQB_Part_Forces(DWQB_Part_Force_Sums* sums, double* scalar, const DWQB_Partial_Force_Item* item, double y_r,
                         double z_r);
int Init_DWQB_Partial_Force_Item(const DWQB_Line_Record* line, DWQB_Partial_Force_Item* item);
int Init_DWQB_Partial_Force_Item_Cleared(const DWQB_Line_Record* line, DWQB_Partial_Force_Item* item);
int Add_DWQB_Partial_Force_Item_Cb(DWQB_Shear_Group_Entry* entry, void* context);
int Build_DWQB_Partial_Force_Table(DWQB_Partial_Force_Table** table, int minimum);
int Sort_DWQB_Partial_Force_Table(DWQB_Partial_Force_Table* table);
void Correct_DWQB_Partial_Force_Pieces(DWQB_Partial_Force_Item* item, double y_r, double z_r, double c1, double c2,
                                       double c3, double c4);
void Free_DWQB_Partial_Force_Pieces(DWQB_Partial_Force_Item* item);
void Free_DWQB_Partial_Force_Table(DWQB_Partial_Force_Table* table);
