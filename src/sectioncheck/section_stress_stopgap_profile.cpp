// Stopgap of the profile code's profile-in-the-section-model functions: a profile turned into
// the static section-selection record and built in the section engine, and the steel-grade id
// of a material. Materials with user values get no user grade here.
#include <cmath>
#include <cstring>

#include "material/material.h"
#include "material/profile.h"
#include "material/section_sel.h"
#include "sectioncheck/proof_data.h"
#include "sectioncheck/section_proof_model.h"
#include "sectioncheck/section_stress_profile.h"
#include "thinwall/dwqb.h"

// Turns a profile into a selection record, has the section engine derive a section code from it
// and builds the proof model from that code. Profiles of kind 1 are selected by name, those of
// kind 0 by a shape type and dimensions in cm; after that both take the same path. The selection
// is one static record reused by each call, so a returned pointer shows the latest profile only.
extern int Section_Value_Mask;

namespace {

Section_Sel_Record Selection;
bool Selection_Ready = false;

// Selection type and uniform dimension set (cm) of a parametrised profile; -1 when none.
int Uniform_Set(const Profile_Record* p, int variant, double* U) {
  double h = p->H * 0.1, t_w = p->T_W * 0.1, b_o = p->B_FO * 0.1, t_o = p->T_FO * 0.1;
  double b_u = p->B_FU * 0.1, t_u = p->T_FU * 0.1;
  switch (p->Shape_Type) {
    case 1:
      if (variant == 2) { U[0] = h, U[1] = t_w, U[2] = t_w / 2, U[3] = 0.001; return 1; }
      if (variant == 3) { U[0] = h, U[1] = t_w, U[2] = 0.001, U[3] = h / 2; return 1; }
      U[0] = h, U[2] = t_w;
      return 10;
    case 2: U[2] = h; return 11;
    case 3: U[0] = h, U[1] = b_o, U[2] = t_w, U[3] = t_o; return 4;
    case 4: case 5: case 7: case 10: case 13:
      // A difference in either flange width or thickness selects type 12 with separate slots:
      // widths of 20 and 18 cm go to U[4] and U[5]. The tolerance absorbs rounding from the
      // conversion to cm.
      if (std::fabs(b_o - b_u) > 1e-9 || std::fabs(t_o - t_u) > 1e-9) {
        U[0] = h, U[2] = t_w, U[4] = b_o, U[5] = b_u, U[8] = t_o, U[9] = t_u;
        return 12;
      }
      U[0] = h, U[1] = b_o, U[2] = t_w, U[3] = t_o;
      return 0;
    case 6: case 12: U[0] = h, U[1] = b_o, U[2] = t_w, U[3] = t_o; return 2;
    case 8: U[0] = h, U[1] = b_o, U[2] = t_w, U[3] = t_o; return 1;
    case 9: U[0] = h, U[1] = h, U[2] = t_w, U[3] = t_w; return 6;
    case 11: case 15: U[0] = h, U[1] = b_o, U[2] = t_w, U[3] = t_o; return 3;
    // Half the flange plus half the web: b_o = 20 and t_w = 1 give 10.5.
    case 14: U[0] = h, U[1] = (b_o + t_w) / 2, U[2] = t_w, U[3] = t_o; return 5;
    case 16:
      U[0] = h, U[2] = t_w, U[4] = b_o, U[5] = b_u, U[6] = p->B_UO * 0.1, U[8] = t_o, U[9] = t_u;
      return 9;
    case 17: U[0] = b_o, U[1] = h, U[2] = t_o, U[3] = t_w; return 2;
    default: return -1;
  }
}

}  // namespace

int Get_Material_Steel_Grade_Id(const Material_Record* m) {
  if (!m || m->User_Values) return -1;
  if (m->Kind == 0) {
    if (m->Grade_Index == 26) return -1;
    int id = Get_Steel_Grade_Id_Of_EN_Grade(m->Grade_Index);
    // A failed lookup must stay negative; adding the offset to -1 would give 65535, which callers
    // would take for an id.
    return id < 0 ? -1 : id + 0x10000;
  }
  if (m->Kind == 1) return m->Grade_Index;
  return -1;
}

const Section_Sel_Record* Build_Profile_DWQB_Section(const Profile_Record* p, int variant) {
  if (!p) return nullptr;
  // The static record is initialised once; later calls drop the section cache instead.
  if (!Selection_Ready) Init_Section_Sel(&Selection), Selection_Ready = true;
  else Invalidate_Section_Cache();
  Section_Value_Mask = 0x1E01E;
  int grade = Get_Material_Steel_Grade_Id(&p->Material);
  if (p->Kind == 1) {
    char name[36] = {};
    const char* n = p->Name;
    while (*n == ' ') ++n;
    // At most 35 characters are copied, so the zeroed buffer keeps its terminator.
    size_t length = strnlen(n, sizeof name - 1);
    std::memcpy(name, n, length);
    for (int i = static_cast<int>(std::strlen(name)) - 1; i >= 0 && name[i] == ' '; --i) name[i] = 0;
    Init_Section_Sel_Named(&Selection, grade, 100, name);
  } else if (p->Kind == 0) {
    // Uniform_Set writes only the slots its shape uses; the others stay zero.
    double U[10] = {};
    int type = Uniform_Set(p, variant, U);
    // Type 0 is a valid shape, so only negative values are rejected.
    if (type < 0) return nullptr;
    // Clears the name a previous kind 1 profile may have left in the shared record.
    std::memset(Selection.Name, 0, sizeof Selection.Name);
    if (!Init_Section_Sel_Shape(&Selection, grade, 100, type, 0, U, U)) return nullptr;
  }
  Section_Code_Record code{};
  Section_Proof_Data_Record data{};
  char name[SECTION_NAME_SIZE + 1] = {};
  if (!Get_Section_Code_At(&Selection, 0.5, &code, &data, name)) return nullptr;
  if (Build_Proof_Section_Model(code.Profile_Number, code.Shape_Code, name, data.Shape_Numbers, 2, nullptr,
                                nullptr) != 0)
    return nullptr;
  return &Selection;
}
