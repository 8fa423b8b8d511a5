// A profile in the section model: a profile record turned into the static section-selection
// record and built by the section-model builder, with the material registered as a user grade
// where its strengths are the engineer's.
#include "material/profile_model.h"

#include <cmath>
#include <cstring>

#include "base/kept_values.h"
#include "thinwall/steel_grades.h"
#include "thinwall/dwqb.h"
#include "material/section_builder.h"
#include "thinwall/stress_tables.h"

namespace {

constexpr int EN_USER_GRADE_BITS = 0x18000;
constexpr int SECTION_VALUE_MASK_ALL = 0x1E01E;   // table values and standard-shape formulas
constexpr int STRESS_MODE = 2;
constexpr double ZERO_FORCE = 0.001;

Section_Sel_Record Selection;
bool Selection_Ready = false;
int National_User_Grade = -1;   // user grade of kind-1 materials once registered
int EN_User_Grade = -1;         // user grade of EN-table materials once registered
// The profile and variant the section model was last built from here: every load case checks the
// same beam at the cut, and its model (a section table of several hundred kilobytes cleared and
// laid out anew) is found in the engine's cache as long as no other section was built since.
Profile_Record Built_Profile;
int Built_Variant = -1;
// The engine's key and stress mode of that build, kept while the selection record holds its
// section: a further case on the same profile takes the model without the selection record and
// the key being made anew from the profile tables.
Section_Model_Key Built_Key = No_Section_Key();
int Built_Mode = 0;
bool Built_Key_Held = false;

bool Is_User_Material(const Material_Record* m) {
  return m->User_Values || ((m->Kind == 0 || m->Kind == 1) && m->Grade_Index == PROFILE_MODEL_STAINLESS_INDEX);
}

// The grade record to update: the registered user grade of the material's kind, or a new one.
// Its name is always set anew: replacing a user grade frees the name the list held.
Steel_Grade_Record User_Grade_Template(int kind) {
  const int id = kind == 1 ? PROFILE_MODEL_NATIONAL_USER_GRADE : PROFILE_MODEL_EN_USER_GRADE;
  const Steel_Grade_Record* registered = Get_Steel_Grade(id | STEEL_GRADE_USER_BIT);
  Steel_Grade_Record grade{};
  if (registered->Id == (id | STEEL_GRADE_USER_BIT)) {
    grade = *registered;
  } else {
    grade.Id = id;
    grade.T_Limit = 40;
    grade.T_Max = 80;
  }
  grade.Name = "frei";
  return grade;
}

void Register_User_Grade(const Material_Record* m) {
  Steel_Grade_Record grade = User_Grade_Template(m->Kind);
  grade.E = m->E;
  grade.G = m->G;
  grade.Nu = m->Nu;
  grade.Alpha_T = m->Alpha_T * 1e-5;
  grade.Fy = grade.Fy_Above_Limit = m->Fy;
  grade.Fu = m->Fu;
  grade.Alpha_W = m->Beta_W;
  const int id = grade.Id & 0x7fff;
  if (!Add_Steel_Grade(&grade)) return;
  (m->Kind == 1 ? National_User_Grade : EN_User_Grade) = id;
}

// Selection type and uniform dimension set (cm) of a parametrised profile; -1 when none.
int Uniform_Set(const Profile_Record* p, int variant, double* U) {
  const double h = p->H * 0.1, t_w = p->T_W * 0.1, b_o = p->B_FO * 0.1, t_o = p->T_FO * 0.1;
  const double b_u = p->B_FU * 0.1, t_u = p->T_FU * 0.1;
  switch (p->Shape_Type) {
    case 1:
      // Variants 2 and 3 lay the solid bar as a closed box: two webs of half the width, or two
      // flanges of half the height.
      if (variant == 2) { U[0] = h, U[1] = t_w, U[2] = t_w / 2, U[3] = 0.001; return 1; }
      if (variant == 3) { U[0] = h, U[1] = t_w, U[2] = 0.001, U[3] = h / 2; return 1; }
      U[0] = h, U[2] = t_w;
      return 10;
    case 2: U[2] = h; return 11;
    case 3: U[0] = h, U[1] = b_o, U[2] = t_w, U[3] = t_o; return 4;
    case 4: case 5: case 7: case 10: case 13:
      if (b_o != b_u || t_o != t_u) {
        U[0] = h, U[2] = t_w, U[4] = b_o, U[5] = b_u, U[8] = t_o, U[9] = t_u;
        return 12;
      }
      U[0] = h, U[1] = b_o, U[2] = t_w, U[3] = t_o;
      return 0;
    case 6: case 12: U[0] = h, U[1] = b_o, U[2] = t_w, U[3] = t_o; return 2;
    case 8: U[0] = h, U[1] = b_o, U[2] = t_w, U[3] = t_o; return 1;
    case 9: U[0] = h, U[1] = h, U[2] = t_w, U[3] = t_w; return 6;
    case 11: case 15: U[0] = h, U[1] = b_o, U[2] = t_w, U[3] = t_o; return 3;
    case 14: U[0] = h, U[1] = (b_o + t_w) / 2, U[2] = t_w, U[3] = t_o; return 5;
    case 16:   // the box girder passes only its upper overhang
      U[0] = h, U[2] = t_w, U[4] = b_o, U[5] = b_u, U[6] = p->B_UO * 0.1, U[8] = t_o, U[9] = t_u;
      return 9;
    case 17:   // trapezoid: a channel whose web is the top flange
      U[0] = b_o, U[1] = h, U[2] = t_o, U[3] = t_w;
      return 2;
    default: return -1;
  }
}

// The profile name without leading and trailing blanks, at most 35 characters.
void Trimmed_Name(const char* text, char* name, size_t size) {
  size_t start = 0;
  const size_t length = strnlen(text, PROFILE_NAME_WIDTH);
  while (start < length && text[start] == ' ') ++start;
  size_t end = length;
  while (end > start && text[end - 1] == ' ') --end;
  const size_t n = end - start < size - 1 ? end - start : size - 1;
  std::memcpy(name, text + start, n);
  name[n] = '\0';
}

bool Set_Selection(const Profile_Record* p, int variant, int grade) {
  if (p->Kind == 1) {
    char name[36];
    Trimmed_Name(p->Name, name, sizeof name);
    return Init_Section_Sel_Named(&Selection, grade, 100, name) != 0;
  }
  if (p->Kind != 0) return true;   // no profile: the selection keeps what it held
  double U[10] = {};
  const int type = Uniform_Set(p, variant, U);
  if (type < 0) return false;
  std::memset(Selection.Name, 0, sizeof Selection.Name);
  return Init_Section_Sel_Shape(&Selection, grade, 100, type, 0, U, U) != 0;
}

// A profile byte for byte the one last built, of the same variant, with values kept switched on.
bool Same_Built_Profile(const Profile_Record* p, int variant) {
  return Keep_Computed_Values && variant == Built_Variant && std::memcmp(&Built_Profile, p, sizeof *p) == 0;
}

}  // namespace

int Get_Material_Steel_Grade_Id(const Material_Record* m) {
  if (m == nullptr) return -1;
  if (m->Kind == 0) {
    if (m->User_Values || m->Grade_Index == PROFILE_MODEL_STAINLESS_INDEX) return EN_User_Grade | EN_USER_GRADE_BITS;
    const int id = Get_Steel_Grade_Id_Of_EN_Grade(m->Grade_Index);
    return id < 0 ? -1 : id + STEEL_GRADE_EN_TABLE;
  }
  if (m->Kind == 1) {
    if (m->User_Values) return National_User_Grade | STEEL_GRADE_USER_BIT;
    return m->Grade_Index >= 0 && m->Grade_Index < STEEL_GRADE_ROWS ? m->Grade_Index : -1;
  }
  return -1;
}

const Section_Sel_Record* Build_Profile_DWQB_Section(const Profile_Record* p, int variant) {
  if (p == nullptr) return nullptr;
  const bool user_material = Is_User_Material(&p->Material);
  // The selection record is made from the profile, the variant and the grade alone (a user grade
  // is registered anew each time, so it is always built).
  if (!user_material && Built_Key_Held && Same_Built_Profile(p, variant) &&
      Reuse_Cached_Section_Model(&Built_Key, Built_Mode)) {
    Section_Value_Mask = SECTION_VALUE_MASK_ALL;
    return &Selection;
  }
  Built_Key_Held = false;
  if (user_material) Register_User_Grade(&p->Material);
  if (!Selection_Ready) {
    Init_Section_Sel(&Selection);
    Selection_Ready = true;
  } else if (!Same_Built_Profile(p, variant) || user_material) {
    Invalidate_Section_Cache();
  }
  std::memcpy(static_cast<void*>(&Built_Profile), p, sizeof *p);
  Built_Variant = variant;
  Section_Value_Mask = SECTION_VALUE_MASK_ALL;
  if (!Set_Selection(p, variant, Get_Material_Steel_Grade_Id(&p->Material))) return nullptr;
  if (!Build_Section_Model_At(&Selection, 0.5, nullptr, STRESS_MODE)) return nullptr;
  Built_Key_Held = Copy_Section_Key(&Built_Key, Get_Cached_Section_Key()) != 0;
  Built_Mode = Section_Stress.Stress_Mode;
  return &Selection;
}

int Calc_Profile_DWQB_Stresses(const Profile_Record* profile, double P1, double P2, double P3, double P4,
                               double P5, double P6, double P7, double P8, double* out1, double* out2,
                               double* out3, double* out4) {
  double* out[4] = {out1, out2, out3, out4};
  for (double* o : out)
    if (o) *o = 0;
  const double P[8] = {P1, P2, P3, P4, P5, P6, P7, P8};
  bool loaded = false;
  for (double v : P) loaded = loaded || std::fabs(v) > ZERO_FORCE;
  if (!loaded) return 0;
  if (Build_Profile_DWQB_Section(profile, 0) == nullptr) return 1;
  // The engine works in kN and cm: moments kNm -> kNcm, the bimoment kNm² -> kNcm².
  Calc_Section_Part_Stresses(P1, P4, P5, 100 * P6, 100 * P2, 100 * P3, 100 * P7, 10000 * P8);
  // Stresses come in kN/cm²; ×10 gives N/mm².
  if (out1) *out1 = 10 * Section_Stress.Extremes[1];
  if (out2) *out2 = 10 * Section_Stress.Extremes[0];
  if (out3) *out3 = 10 * Section_Stress.Extremes[3];
  if (out4) *out4 = Section_Stress.Ref_Alpha;
  return 0;
}
