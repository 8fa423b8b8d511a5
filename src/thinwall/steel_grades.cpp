// Steel-grade tables (source "stguete"): the EN and the national table of 44 grades, the user
// grades registered at run time, and f_y, E, G and design stresses of a grade id.
#include "thinwall/steel_grades.h"

#include <cmath>
#include <cstdint>

#include "gui/px.h"
#include "gui/string_list.h"
#include "thinwall/user_grades.h"

namespace {

constexpr double E_STEEL = 210000.0;
// Set as a value of its own and not derived: E/(2(1 + ν)) would give 80769.
constexpr double G_STEEL = 81000.0;
constexpr double NU_STEEL = 0.3;
constexpr double ALPHA_T_STEEL = 0.000012;
constexpr double INV_SQRT_3 = 0.5773502691896258;
// One past the last row index, 43, so the fallback's id can never be mistaken for a grade of the
// table.
constexpr int FALLBACK_ID = 44;
const char UNKNOWN_NAME[] = "?????";
const char SOURCE_FILE[] = "stguete";

// One row of both tables; the two tables differ only in f_y up to the limit and three names.
struct Grade_Row {
  // Strengths are in N/mm² and thicknesses in mm. Fy_Above serves both tables.
  const char* Name_EN;
  const char* Name_National;
  double Fy_EN, Fy_National, Fy_Above, T_Limit, T_Max, Fu, Alpha_W;
};

// The row index is the low half of a grade id, so the order is fixed: a row inserted in the middle
// would give every later id another steel. S235 is row 5 and S355 row 7. A row added at the end
// also needs a new row count and a new FALLBACK_ID.
const Grade_Row Steel_Grade_Table[STEEL_GRADE_ROWS] = {
    {"S235JR (St37-2)", "S235JR (St37-2)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S235JRG1 (USt37-2)", "S235JRG1 (USt37-2)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S235JRG2 (RSt37-2)", "S235JRG2 (RSt37-2)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S235J0 (St37-3)", "S235J0 (St37-3)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S355J0 (St52-3)", "S355J0 (St52-3)", 355, 360, 335, 40, 80, 490, 0.8},
    {"S235", "S235 (St37)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S275", "S275 (St44)", 275, 275, 255, 40, 80, 410, 0.95},
    {"S355", "S355 (St52)", 355, 360, 335, 40, 80, 490, 0.8},
    {"S275 N/NL", "S275 N/NL", 275, 275, 255, 40, 80, 370, 0.95},
    {"S275 M/ML", "S275 M/ML", 275, 275, 255, 40, 80, 370, 0.95},
    {"S355 N/NL", "S355 N/NL", 355, 360, 335, 40, 80, 470, 0.8},
    {"S355 M/ML", "S355 M/ML", 355, 360, 335, 40, 80, 450, 0.8},
    {"S460 N/NL", "S460 N/NL", 460, 460, 430, 40, 80, 550, 0.6},
    {"S460 M/ML", "S460 M/ML", 460, 460, 430, 40, 80, 530, 0.6},
    {"S 240 GP", "S 240 GP", 240, 240, 215, 40, 80, 340, 0.95},
    {"S 270 GP", "S 270 GP", 270, 270, 250, 40, 80, 410, 0.95},
    {"S 320 GP", "S 320 GP", 320, 320, 295, 40, 80, 440, 0.95},
    {"S 355 GP", "S 355 GP", 355, 355, 330, 40, 80, 480, 0.8},
    {"S 390 GP", "S 390 GP", 390, 390, 365, 40, 80, 490, 0.8},
    {"S 430 GP", "S 430 GP", 430, 430, 400, 40, 80, 510, 0.6},
    {"St Sp 460", "St Sp 460", 460, 460, 430, 40, 80, 550, 0.6},
    {"St Sp 500", "St Sp 500", 500, 500, 460, 40, 80, 590, 0.6},
    {"FK 3.6", "FK 3.6", 180, 180, 180, 80, 80, 300, 0.6},
    {"FK 4.6", "FK 4.6", 240, 240, 240, 80, 80, 400, 0.6},
    {"FK 4.8", "FK 4.8", 320, 320, 320, 80, 80, 400, 0.6},
    {"FK 5.6", "FK 5.6", 300, 300, 300, 80, 80, 500, 0.6},
    {"FK 5.8", "FK 5.8", 400, 400, 400, 80, 80, 500, 0.6},
    {"FK 8.8", "FK 8.8", 640, 640, 640, 80, 80, 800, 0.6},
    {"FK 10.9", "FK 10.9", 900, 900, 900, 80, 80, 1000, 0.6},
    {"S235 (1052)", "S235 (1052)", 240, 240, 215, 40, 100, 360, 0.95},
    {"S275 (1052)", "S275 (1052)", 275, 275, 255, 40, 80, 430, 0.95},
    {"S355 (1052)", "S355 (1052)", 360, 360, 335, 40, 80, 510, 0.8},
    {"S450", "S450", 440, 440, 410, 40, 80, 550, 0.6},
    {"S420 N/NL", "S420 N/NL", 420, 420, 390, 40, 80, 520, 0.6},
    {"S420 M/ML", "S420 M/ML", 420, 420, 390, 40, 80, 520, 0.6},
    {"S220GD", "S220GD", 220, 220, 220, 40, 100, 300, 0.6},
    {"S250GD", "S250GD", 250, 250, 250, 40, 100, 330, 0.6},
    {"S280GD", "S280GD", 280, 280, 280, 40, 100, 360, 0.6},
    {"S320GD", "S320GD", 320, 320, 320, 40, 100, 390, 0.6},
    {"S350GD", "S350GD", 350, 350, 350, 40, 100, 420, 0.6},
    {"S390GD", "S390GD", 390, 390, 390, 40, 100, 460, 0.6},
    {"S420GD", "S420GD", 420, 420, 420, 40, 100, 480, 0.6},
    {"S450GD", "S450GD", 450, 450, 450, 40, 100, 510, 0.6},
    {"S550GD", "S550GD", 550, 550, 550, 40, 100, 560, 0.6},
};

// Adds the elastic constants shared by all built-in grades. The initialiser is positional, so its
// order must follow the fields of Steel_Grade_Record.
Steel_Grade_Record Make_Grade(int id, const char* name, double fy, double fy_above, double t_limit,
                              double t_max, double fu, double alpha_w) {
  return Steel_Grade_Record{id, name, E_STEEL, G_STEEL, NU_STEEL, ALPHA_T_STEEL, fy, fy_above,
                            t_limit, t_max, fu, alpha_w};
}

struct Grade_Tables {
  Steel_Grade_Record EN[STEEL_GRADE_ROWS];
  Steel_Grade_Record National[STEEL_GRADE_ROWS];
  Steel_Grade_Record Fallback_EN;
  Steel_Grade_Record Fallback_National;
};

Grade_Tables Build_Grade_Tables() {
  Grade_Tables tables{};
  for (int i = 0; i < STEEL_GRADE_ROWS; i++) {
    const Grade_Row& r = Steel_Grade_Table[i];
    // An EN record carries the table flag in its id, while the national record of the same row has
    // the bare row number.
    tables.EN[i] = Make_Grade(STEEL_GRADE_EN_TABLE | i, r.Name_EN, r.Fy_EN, r.Fy_Above, r.T_Limit,
                              r.T_Max, r.Fu, r.Alpha_W);
    tables.National[i] = Make_Grade(i, r.Name_National, r.Fy_National, r.Fy_Above, r.T_Limit,
                                    r.T_Max, r.Fu, r.Alpha_W);
  }
  // The fallbacks are not empty records: they carry the values of S235 in their table, 235 or 240
  // N/mm², so a calculation with an unknown id still gets plausible numbers. Both share one id.
  tables.Fallback_EN = Make_Grade(FALLBACK_ID, UNKNOWN_NAME, 235, 215, 40, 100, 360, 0.95);
  tables.Fallback_National = Make_Grade(FALLBACK_ID, UNKNOWN_NAME, 240, 215, 40, 100, 360, 0.95);
  return tables;
}

// Built on the first call and kept until the program ends, so pointers to built-in grades stay
// valid and use during static initialisation elsewhere finds complete tables.
const Grade_Tables& Tables() {
  static const Grade_Tables tables = Build_Grade_Tables();
  return tables;
}

// The one mutable state here, shared by all functions for user grades. The list owns the name text
// of its records.
User_Grade_List<Steel_Grade_Record> User_Grades{SOURCE_FILE, UNKNOWN_NAME};

// The whole upper half must equal 1, not just one bit: 0x10007 is S355 of the EN table and 7 the
// national one. The unsigned cast keeps the shift well defined for negative ids.
bool Is_EN_Table(int id) { return ((static_cast<uint32_t>(id) >> 16) & 0xffff) == 1; }

int User_Key(int id) { return User_Grade_Key(id, STEEL_GRADE_USER_BIT); }

// Handed to the list functions as a callback, since only this code knows which field of a record
// holds owned text.
void Free_Grade_Name(Steel_Grade_Record* grade) { Free_User_Grade_Text(&User_Grades, &grade->Name); }

}  // namespace

const Steel_Grade_Record* Get_Steel_Fallback_Grade(int selector) {
  return selector == 1 ? &Tables().Fallback_EN : &Tables().Fallback_National;
}

// The user bit is tested first, because the low half of such an id is no row number. A user grade
// that is not found and a row outside the table both end at the fallback, so the result is never
// null. A pointer to a user grade points into the list itself and should not be kept across a
// change of the list.
const Steel_Grade_Record* Get_Steel_Grade(int id) {
  if (id & STEEL_GRADE_USER_BIT) {
    const int position = Find_User_Grade(&User_Grades, User_Key(id));
    if (position >= 0) return &User_Grades.Grades[position];
  } else if ((id & 0xffff) < STEEL_GRADE_ROWS) {
    return Is_EN_Table(id) ? &Tables().EN[id & 0xffff] : &Tables().National[id & 0xffff];
  }
  return Get_Steel_Fallback_Grade(Is_EN_Table(id) ? 1 : 0);
}

double Get_Steel_Grade_Fy(int id, double t) {
  const Steel_Grade_Record* grade = Get_Steel_Grade(id);
  // The limit itself still counts as thin: S355 of the EN table has 355 at t = 40 and 335 just
  // above. T_Max is not tested, so greater thicknesses keep the lower value.
  return t > grade->T_Limit ? grade->Fy_Above_Limit : grade->Fy;
}

double Get_Steel_Grade_E_G(int id, double* G) {
  const Steel_Grade_Record* grade = Get_Steel_Grade(id);
  if (G != nullptr) *G = grade->G;
  return grade->E;
}

const char* Get_Steel_Grade_Name(int id) {
  const char* name = Get_Steel_Grade(id)->Name;
  return name != nullptr ? name : UNKNOWN_NAME;
}

// Writes four values, f_d three times and then the shear stress. S355 of the EN table with t = 20
// and gamma = 1.1 gives 322.7 and 186.3. A gamma of 0 gives zeros instead of a division. For a row
// number outside the table the stresses of the fallback are written, yet the result is 0.
int Calc_Steel_Grade_Design_Stresses(int id, double t, double gamma, double* stresses) {
  if (stresses == nullptr) return 0;
  const double fy = Get_Steel_Grade_Fy(id, t);
  const double f_d = gamma != 0.0 ? fy / gamma : 0.0;
  stresses[0] = stresses[1] = stresses[2] = f_d;
  stresses[3] = f_d * INV_SQRT_3;   // tau_Rd = f_y / (gamma sqrt 3)
  return (id & STEEL_GRADE_USER_BIT) || (id & 0xffff) < STEEL_GRADE_ROWS ? 1 : 0;
}

// Returns the id under which the grade is stored, which may differ from the one given, or 0 on
// failure.
int Add_Steel_Grade(const Steel_Grade_Record* grade) {
  if (grade == nullptr) return 0;
  // Copy and duplicate before the slot is freed: the given record may be the stored grade it
  // replaces, or a copy whose name is that grade's own text.
  Steel_Grade_Record stored = *grade;
  stored.Id = User_Key(grade->Id);
  stored.Name = Duplicate_User_Grade_Text(&User_Grades, grade->Name);
  const int position = Reserve_User_Grade(&User_Grades, stored.Id, Free_Grade_Name);
  if (position < 0) {
    // No list entry has taken over the duplicated name yet, so it must be freed here or it would
    // leak.
    Free_Grade_Name(&stored);
    return 0;
  }
  // From here on the list owns the duplicated name; freeing it through stored as well would
  // release it twice.
  User_Grades.Grades[position] = stored;
  return stored.Id;
}

// Ids without the user bit give 0, so built-in grades cannot be removed.
int Remove_Steel_Grade(int id) {
  const int position =
      (id & STEEL_GRADE_USER_BIT) ? Find_User_Grade(&User_Grades, User_Key(id)) : -1;
  if (position < 0) return 0;
  Remove_User_Grade_At(&User_Grades, position, Free_Grade_Name);
  return 1;
}

void Clear_Steel_Grades() { Clear_User_Grade_List(&User_Grades, Free_Grade_Name); }

int Get_Steel_Grade_Count() { return User_Grades.Count; }

// Takes a position in the list from 0 to the count less one, not a grade id. Any other position
// gives the EN fallback and never null.
const Steel_Grade_Record* Get_User_Steel_Grade(int position) {
  if (position < 0 || position >= User_Grades.Count) return Get_Steel_Fallback_Grade(1);
  return &User_Grades.Grades[position];
}

// Returns the index in ids of the grade sought, the last one if it occurs more than once. The
// result 0 means either the first entry or not found.
int Fill_Steel_Grade_List_of_PS(PS_String_List* list, const int* ids, int count, int id_sought) {
  int found = 0;
  for (int i = 0; ids != nullptr && i < count; ++i) {
    Fill_Stringlist_of_PS(list, BLACK_CI, Get_Steel_Grade_Name(ids[i]));
    if (ids[i] == id_sought) found = i;
  }
  return found;
}
