// Section-proof settings, grade helpers by standard code, buckling curves of EN 1993-1-1
// Table 6.2 and the proof options that a standard descriptor stands for.
#include "sectioncheck/proof_settings.h"

#include "material/alu_grades.h"
#include "thinwall/steel_grades.h"
#include "thinwall/dwqb.h"

namespace {

// Keeps the run-wide proof settings in file-level variables and translates standards, grades and
// shapes into the codes the proofs use. Each setter returns the previous value, so a caller can
// restore it. A standard descriptor becomes an options word whose low 16 bits hold the standard
// code, and the grade helpers branch on that code: 2 leads to the aluminium tables, anything else
// to steel. Without options they fall back to fixed values.
int Section_Model_Mode = SECTION_MODEL_MODE_AUTO;
int Proof_Notation_Mode = 0;
int Keep_Plastic_Results = 0;
double Alu_Criterion_C = 1.2;
Kept_Plastic_Results Kept_Pair = {nullptr, nullptr};

// Table 6.2, rolled I-sections: the column pair (y, z) by h/b and t_f; S460 has its own columns.
int Rolled_I_Curve(int axis_z, bool s460, double h_b, double t_f) {
  // The extra 0.001 keeps nominal limits such as h/b = 1.2 or t_f = 40 in the lower class despite
  // rounding. For h/b = 1.5 and t_f = 20 the result is CURVE_A about y and CURVE_B about z, or
  // CURVE_A0 for S460.
  if (h_b > 1.201) {
    if (t_f <= 40.001) return s460 ? CURVE_A0 : (axis_z ? CURVE_B : CURVE_A);
    if (t_f <= 100.001) return s460 ? CURVE_A : (axis_z ? CURVE_C : CURVE_B);
    // Tall sections thicker than 100 get no curve, whereas squat ones still get one below; callers
    // must handle CURVE_NONE.
    return CURVE_NONE;
  }
  if (t_f <= 100.001) return s460 ? CURVE_A : (axis_z ? CURVE_C : CURVE_B);
  return s460 ? CURVE_C : CURVE_D;
}

int Rolled_Curve(int axis_z, bool s460, int shape_type, double h_b, double t_f) {
  switch (shape_type) {
    case 1: return Rolled_I_Curve(axis_z, s460, h_b, t_f);
    case 5: return CURVE_B;
    case 2: case 3: case 4: case 6: case 7: case 11: case 12: return CURVE_C;
    default: return CURVE_NONE;
  }
}

int Welded_Curve(int axis_z, int shape_type, double t_f) {
  // Only types 1 and 2 depend on axis and thickness: t_f = 40 gives B and C, t_f = 50 gives C and
  // D. The steel grade plays no part for welded shapes.
  switch (shape_type) {
    case 1: case 2:
      if (t_f <= 40.001) return axis_z ? CURVE_C : CURVE_B;
      return axis_z ? CURVE_D : CURVE_C;
    case 3: case 4: case 7: case 11: case 12: return CURVE_C;
    case 5: return CURVE_B;
    default: return CURVE_NONE;
  }
}

int Standard_Word_0(const Proof_Standard_Record* s) {
  // The first switch matters only for codes 211 and 261, where it adds bit 16; their sibling codes
  // carry that bit regardless. An unknown code gives 0.
  bool first_switch = s->Switch_Count >= 1 && s->Switches && s->Switches[0] != 0;
  switch (s->Code) {
    case 211: return first_switch ? 0x10001 : 1;
    case 212: case 213: case 214: return 0x10001;
    case 261: return first_switch ? 0x10002 : 2;
    case 262: case 264: return 0x10002;
    default: return 0;
  }
}

}  // namespace

int Get_Buckling_Curve(int axis_z, int grade_id, int shape_type, double h_b, double t_f, int profile_number) {
  // Masking removes the standard marker in bit 16, so 12 and 0x1000C are the same grade. A
  // positive profile number then selects the rolled curves, anything else the welded ones.
  int grade_number = grade_id & 0xFFFF;
  bool s460 = grade_number == 12 || grade_number == 13;
  if (profile_number > 0) return Rolled_Curve(axis_z, s460, shape_type, h_b, t_f);
  return Welded_Curve(axis_z, shape_type, t_f);
}

int Get_Proof_Standard_Code_Of_Options(const Section_Proof_Options* options) {
  return options ? (options->Word[0] & 0xFFFF) : 0;
}

int Make_Grade_Id_Of_Code(int code, int grade_number) {
  // The marker is set by OR, so an id that already has it is unchanged.
  return code == 1 ? (grade_number | 0x10000) : grade_number;
}

int Make_Section_Grade_Id(const Section_Proof_Options* options, int grade_number) {
  // Missing options count as standard code 1 here.
  if (!options) return grade_number | 0x10000;
  return Make_Grade_Id_Of_Code(Get_Proof_Standard_Code_Of_Options(options), grade_number);
}

double Get_Grade_Fy_Of_Code(const Section_Proof_Options* options, int grade_id, double t) {
  if (!options) return 235.0;
  if (Get_Proof_Standard_Code_Of_Options(options) == 2) return Get_Alu_Grade_F0(grade_id);
  // Thickness matters only on the steel path; the aluminium lookup above does not receive it.
  return Get_Steel_Grade_Fy(grade_id, t);
}

double Get_Grade_E_G_Of_Code(const Section_Proof_Options* options, int grade_id, double* G) {
  // G is preset so that the return without options also delivers it; a null G is allowed.
  if (G) *G = 81000.0;
  if (!options) return 210000.0;
  if (Get_Proof_Standard_Code_Of_Options(options) == 2) return Get_Alu_Grade_E_G(grade_id, G);
  return Get_Steel_Grade_E_G(grade_id, G);
}

const char* Get_Grade_Name_Of_Code(const Section_Proof_Options* options, int grade_id) {
  if (!options) return "?????";
  if (Get_Proof_Standard_Code_Of_Options(options) == 2) return Get_Alu_Grade_Name(grade_id);
  return Get_Steel_Grade_Name(grade_id);
}

int Get_Proof_Options_Of_Standard(const Proof_Standard_Record* standard) {
  if (!standard) return 0;
  int word = Standard_Word_0(standard);
  // Adding works like OR because the base word never uses bits 17 and 18. Code 213 with only the
  // second switch set gives 0x10001 + 0x20000 = 0x30001. The count is tested before a switch is
  // read.
  if (standard->Switch_Count > 1 && standard->Switches && standard->Switches[1] != 0) word += 0x20000;
  if (standard->Switch_Count > 2 && standard->Switches && standard->Switches[2] != 0) word += 0x40000;
  return word;
}

Section_Proof_Options Get_Proof_Options_Pair_Of_Standard(const Proof_Standard_Record* standard) {
  Section_Proof_Options options = {{Get_Proof_Options_Of_Standard(standard), 0}};
  // Code 214 is the fire design situation: the fire case is allowed.
  if (standard && standard->Code == 214) options.Word[1] = 0x10000;
  return options;
}

int Get_Proof_Options_Of_Object(const Proof_Object_Record* object) {
  return Get_Proof_Options_Of_Standard(Get_Proof_Standard(object));
}

Section_Proof_Options Get_Proof_Options_Pair_Of_Object(const Proof_Object_Record* object) {
  return Get_Proof_Options_Pair_Of_Standard(Get_Proof_Standard(object));
}

int Set_Section_Model_Mode(int mode) {
  int old = Section_Model_Mode;
  Section_Model_Mode = mode;
  // The cached section model was built for the old mode.
  if (mode != old) Invalidate_Section_Cache();
  return old;
}

int Get_Section_Model_Mode() { return Section_Model_Mode; }

int Get_Effective_Section_Model_Mode(int shape_type, int spatial) {
  // An explicitly set mode overrides both arguments. In automatic mode the shape counts only for
  // spatial loading.
  if (Section_Model_Mode != SECTION_MODEL_MODE_AUTO) return Section_Model_Mode;
  if (!spatial) return 4;
  return shape_type == 12 ? 7 : 1;
}

int Set_Proof_Notation_Mode(int mode) {
  int old = Proof_Notation_Mode;
  Proof_Notation_Mode = mode;
  return old;
}

int Get_Proof_Notation_Mode() { return Proof_Notation_Mode; }

int Set_Keep_Plastic_Results(int keep) {
  int old = Keep_Plastic_Results;
  Keep_Plastic_Results = keep ? 1 : 0;
  return old;
}

int Get_Keep_Plastic_Results() { return Keep_Plastic_Results; }

// Switching keeping off merely hides the pair; the stored pointers remain and reappear when it is
// switched on again, unless cleared.
Kept_Plastic_Results* Get_Kept_Plastic_Results() { return Keep_Plastic_Results ? &Kept_Pair : nullptr; }

// Only the pointers are dropped; the lists belong to the section proof and are not freed here.
void Clear_Kept_Plastic_Results() { Kept_Pair = {nullptr, nullptr}; }

double Set_Alu_Criterion_C(double c) {
  double old = Alu_Criterion_C;
  // Zero or a negative value restores the default 1.2.
  Alu_Criterion_C = c > 0 ? c : 1.2;
  return old;
}

double Get_Alu_Criterion_C() { return Alu_Criterion_C; }

double* Scale_Section_Forces(double* forces, double factor) {
  // Scales in place, so the array must hold at least eight values; null is passed through.
  if (forces)
    for (int i = 0; i < 8; ++i) forces[i] *= factor;
  return forces;
}
