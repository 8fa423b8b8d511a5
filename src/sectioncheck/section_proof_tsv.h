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
// The terms of the limit moment M_y,max = -M_y,min of a doubly symmetric I section whose flanges
// carry neither shear nor bending and whose plastic neutral axis lies in the web (cm, kN):
// M_y,max = f_y·(W_f + xi·W_v) - N²/(4·xi·f_y·t), W_f the flanges outside the shear area A_v,
// W_v the shear area, xi the strength factor the shear leaves it, t the web of the model (t_w of the
// real outline, A_v²/(4 W_v) of the equivalent plates). False where the limit is not of this form.
struct TSV_Limit_Moment_Terms {
  bool real;  // the real rolled outline bounds the limit, else the equivalent plates give it
  double f_y, xi, W_f, W_v, A_v, t, N;
};
bool Get_TSV_Limit_Moment_Terms(const Section_Code_Record* code, const Section_Proof_Data_Record* data,
                                const char* name, const TSV_Result_Record& result, TSV_Limit_Moment_Terms* terms);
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
