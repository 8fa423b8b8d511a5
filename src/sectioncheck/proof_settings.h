// Section-proof settings for the whole run, grade helpers by standard code, the buckling-curve
// choice of EN 1993-1-1 Table 6.2, the proof options of a standard descriptor, force scaling.
#pragma once

#include "material/proof_data.h"

// Options of a member-section proof. Word 0: bits 0..15 the standard code (1 EN 1993-1-1,
// 2 EN 1999-1-1, other DIN 18800), bit 16 set by the descriptors, bit 17 no section methods,
// bit 18 no buckling check. Word 1: bits 0..15 accidental combination, bit 16 fire case allowed.
struct Section_Proof_Options {
  int Word[2];
};

constexpr int SECTION_MODEL_MODE_AUTO = 4096;

// Buckling-curve indices of EN 1993-1-1 Table 6.2.
enum Buckling_Curve { CURVE_NONE = -1, CURVE_A0 = 0, CURVE_A = 1, CURVE_B = 2, CURVE_C = 3, CURVE_D = 4 };

int Get_Buckling_Curve(int axis_z, int grade_id, int shape_type, double h_b, double t_f, int profile_number);

int Get_Proof_Standard_Code_Of_Options(const Section_Proof_Options* options);
int Make_Section_Grade_Id(const Section_Proof_Options* options, int grade_number);
int Make_Grade_Id_Of_Code(int code, int grade_number);
double Get_Grade_Fy_Of_Code(const Section_Proof_Options* options, int grade_id, double t);
double Get_Grade_E_G_Of_Code(const Section_Proof_Options* options, int grade_id, double* G);
const char* Get_Grade_Name_Of_Code(const Section_Proof_Options* options, int grade_id);

int Get_Proof_Options_Of_Standard(const Proof_Standard_Record* standard);
Section_Proof_Options Get_Proof_Options_Pair_Of_Standard(const Proof_Standard_Record* standard);
int Get_Proof_Options_Of_Object(const Proof_Object_Record* object);
Section_Proof_Options Get_Proof_Options_Pair_Of_Object(const Proof_Object_Record* object);

int Set_Section_Model_Mode(int mode);
int Get_Section_Model_Mode();
int Get_Effective_Section_Model_Mode(int shape_type, int spatial);
int Set_Proof_Notation_Mode(int mode);
int Get_Proof_Notation_Mode();
int Set_Keep_Plastic_Results(int keep);
int Get_Keep_Plastic_Results();

// The kept pair: the PLO line-result list and the extended-TSV result list of the last proof,
// the section proof's own lists, which its next proof reuses (valid until then).
struct Kept_Plastic_Results {
  void* PLO_Lines;
  void* TSVEX_Lines;
};
Kept_Plastic_Results* Get_Kept_Plastic_Results();
void Clear_Kept_Plastic_Results();

double Set_Alu_Criterion_C(double c);
double Get_Alu_Criterion_C();

double* Scale_Section_Forces(double* forces, double factor);
