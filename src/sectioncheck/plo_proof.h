// The plastic methods on the section model from the data of a section proof: the plastic limit
// state (PLO) with its applicability and data slot, and the extended partial-internal-forces
// method with the options word of its slot.
#pragma once

#include "material/proof_data.h"
#include "thinwall/plo.h"
#include "thinwall/tsvex.h"

// Defaults of Init_PLO_Data: options word, tolerance, limit strain, hardening, solver factor.
struct PLO_Data_Defaults {
  int Word;
  double Tolerance, Eps_u, Hardening, Solver_Factor;
};

int Check_PLO_Applicable(const Section_Code_Record* code, const Section_Proof_Data_Record* data, const char* name);
int Init_PLO_Data(const PLO_Data_Defaults* defaults, Section_Code_Record* code, Section_Proof_Data_Record* data,
                  const char* name);
int Calc_PLO_Proof(const Plastic_Force_Record* forces, const PLO_Material_Record* material,
                   const Section_Code_Record* code, Section_Proof_Data_Record* data, const void* unused,
                   PLO_Result_Record* result, PLO_Line_Result_List** list);
int Calc_TSVEX_Proof_Of_Record(const Plastic_Force_Record* forces, const PLO_Material_Record* material,
                               const Section_Code_Record* code, Section_Proof_Data_Record* data, const void* unused,
                               TSVEX_Result_Record* result, TSVEX_Line_List** list);
