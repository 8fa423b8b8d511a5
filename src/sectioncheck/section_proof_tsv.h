// Drivers of the partial-internal-forces method for a member section: the TSV plates of a
// section written into the method slot of its proof data, the plastic shape factors, the run
// for one set of forces, and the preparation of the extended method's slot.
#pragma once

#include "material/proof_data.h"
#include "thinwall/pif.h"

// Option bits of Calc_TSV: closed and turned models; rolled I-sections as equivalent plates.
constexpr int TSV_CLOSED_MODELS = 0x1;
constexpr int TSV_EQUIVALENT_PLATES = 0x2;

int Calc_TSV(int flag_value, Section_Code_Record* code, Section_Proof_Data_Record* data, char* name, int option_bits);
int Calc_TSV_Proof(const double* forces, const double* strength, Section_Code_Record* code,
                   Section_Proof_Data_Record* data, const char* name, TSV_Result_Record* result);
// Calc_TSV for a proof that builds its section model itself afterwards (the model may be left as
// it was): within a run of kept values (Kept_Profile_Values_Scope) the plates of the section
// last computed are taken again while its code, name record, shape numbers and grade strengths
// are the same, since every load case checks the same section.
int Calc_TSV_Kept(int flag_value, Section_Code_Record* code, Section_Proof_Data_Record* data, char* name,
                  int option_bits);
int Check_TSV(int flag_value, Section_Code_Record* code, Section_Proof_Data_Record* data, char* name);
int Check_TSV_With_Options(int flag_value, Section_Code_Record* code, Section_Proof_Data_Record* data, char* name,
                           int option_bits);
int Is_TSV_Applicable(const Section_Code_Record* code, const Section_Proof_Data_Record* data, const char* name,
                      int option_bits);
int Is_TSV_Applicable_Default(const Section_Code_Record* code, const Section_Proof_Data_Record* data,
                              const char* name);
int Get_Int_Or_Default(int index, const int* values, int count);
int Is_TSVEX_Applicable(const Section_Code_Record* code, const Section_Proof_Data_Record* data, const char* name);
int Init_TSVEX_Slot(const int* source, Section_Code_Record* code, Section_Proof_Data_Record* data, const char* name);
