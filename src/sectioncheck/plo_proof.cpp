// The plastic limit state (PLO) from the data of a section proof: the method's data slot holds
// α_pl,y, α_pl,z (shown by the printout), the tolerance of the load factor, the limit strain,
// the hardening ratio and the solver factor; its options word carries bit 24 when filled.
#include "sectioncheck/plo_proof.h"

#include "sectioncheck/section_proof_tsv.h"

int Check_PLO_Applicable(const Section_Code_Record* code, const Section_Proof_Data_Record* data, const char* name) {
  // Same rule as the extended method: the model must be on and the shape neither 11 nor 12.
  return Is_TSVEX_Applicable(code, data, name);
}

int Init_PLO_Data(const PLO_Data_Defaults* defaults, Section_Code_Record* code, Section_Proof_Data_Record* data,
                  const char* name) {
  if (!code || !data) return 2;
  float* d = Get_PLO_Data(code, data);
  for (int i = 0; i < 6; ++i) d[i] = 0.0f;
  if (!Check_PLO_Applicable(code, data, name)) return 2;
  PLO_Data_Defaults v = defaults ? *defaults : PLO_Data_Defaults{0, 0.001, 150, 0.001, 1.0};
  const double values[6] = {1.0, 1.0, v.Tolerance, v.Eps_u, v.Hardening, v.Solver_Factor};
  for (int i = 0; i < 6; ++i) d[i] = static_cast<float>(values[i]);
  Set_PLO_Options(code, data, (v.Word & 0xFFFFF) | PLO_FROM_DATA);
  return 4;
}

int Calc_PLO_Proof(const Plastic_Force_Record* forces, const PLO_Material_Record* material,
                   const Section_Code_Record* code, Section_Proof_Data_Record* data, const void*,
                   PLO_Result_Record* result, PLO_Line_Result_List** list) {
  PLO_Options_Record o = Default_PLO_Options();
  if (code && data) {
    const double* sv = DWQB_Exchange.DWQB_Section_Result;
    o.Word = Get_PLO_Options(code, data);
    o.Alpha = sv[DWQB_ALPHA], o.Y_S = sv[DWQB_Y_S], o.Z_S = sv[DWQB_Z_S], o.Y_M = sv[DWQB_Y_M], o.Z_M = sv[DWQB_Z_M];
    o.Tolerance = Get_PLO_Data(code, data)[2];
  }
  return Calc_DWQB_PLO_Limit_State(forces, material, &o, result, list);
}

int Calc_TSVEX_Proof_Of_Record(const Plastic_Force_Record* forces, const PLO_Material_Record* material,
                               const Section_Code_Record* code, Section_Proof_Data_Record* data, const void*,
                               TSVEX_Result_Record* result, TSVEX_Line_List** list) {
  const double* sv = DWQB_Exchange.DWQB_Section_Result;
  TSVEX_Options_Record o{code && data ? Get_TSVEX_Options(code, data) : 0, 0, sv[DWQB_ALPHA], sv[DWQB_Y_S],
                         sv[DWQB_Z_S], sv[DWQB_Y_M], sv[DWQB_Z_M], 100.0, 0};
  return Calc_TSVEX_Proof(forces, material, &o, result, list);
}
