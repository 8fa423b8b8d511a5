// The plastic limit state (PLO) from the data of a section proof: applicability, the PLO data
// slot of the proof-data record and the limit state with the slot's options.
#pragma once

#include "sectioncheck/proof_data.h"
#include "thinwall/plo.h"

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
