// Global switches of the section analysis: the mode word (bit 0x10000 lets the group strain
// offsets take part) and the four force factors applied to the generalised forces.
#include "gensection/xmasque.h"

namespace {
int XMASQUE_Mode = 0;
double XMASQUE_Force_Factors[4] = {1.0, 1.0, 1.0, 1.0};
const double* Factors_In_Force = nullptr;  // the four factors while they are in force

bool Offset_Values(const XMASQUE_Strain_Offset* o) { return o->E0 != 0 || o->Ky != 0 || o->Kz != 0; }
}  // namespace

int Get_XMASQUE_Mode() { return XMASQUE_Mode; }

int Set_XMASQUE_Mode(int word) {
  XMASQUE_Mode = word;
  return XMASQUE_Mode;
}

int Is_XMASQUE_Strain_Offset_Active(const XMASQUE_Strain_Offset* offset) {
  if (!(XMASQUE_Mode & XMASQUE_MODE_OFFSETS) || !offset) return 0;
  if (!(offset->Flags & XMASQUE_OFFSET_IN_USE)) return 0;
  return Offset_Values(offset) ? 1 : 0;
}

double Get_XMASQUE_Strain_Offset_Value(const XMASQUE_Strain_Offset* offset, double y, double z) {
  if (!Is_XMASQUE_Strain_Offset_Active(offset)) return 0;
  return offset->E0 + offset->Ky * y + offset->Kz * z;
}

int Has_XMASQUE_Active_Offsets(const XMASQUE_Section_Record* section) {
  return section && (XMASQUE_Mode & XMASQUE_MODE_OFFSETS) && (section->State & XMASQUE_ST_OFFSETS_ACTIVE) ? 1 : 0;
}

int Set_XMASQUE_Force_Factors(const double* factors) {
  for (int i = 0; i < 4; ++i) XMASQUE_Force_Factors[i] = factors ? factors[i] : 1.0;
  Factors_In_Force = factors ? XMASQUE_Force_Factors : nullptr;
  return 1;
}

const double* Get_XMASQUE_Force_Factors(double* out) {
  if (!out) return Factors_In_Force;
  for (int i = 0; i < 4; ++i) out[i] = XMASQUE_Force_Factors[i];
  return Factors_In_Force ? out : nullptr;
}

int Multiply_XMASQUE_Forces(double* forces, const double* factors) {
  if (!forces || !factors) return 0;
  for (int i = 0; i < 4; ++i) forces[i] *= factors[i];
  return 1;
}

int Apply_XMASQUE_Force_Factors(double* forces) {
  if (!forces) return 0;
  if (Factors_In_Force) Multiply_XMASQUE_Forces(forces, Factors_In_Force);
  return 1;
}
