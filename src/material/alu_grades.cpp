// Aluminium grade table (source "alguete"): the 97 wrought alloys and tempers of EN 1999-1-1
// Table 3.2, user grades registered at run time, the fallback record and single values of an id.
#include "material/alu_grades.h"

#include <cctype>

#include "thinwall/user_grades.h"

namespace {

// Serves aluminium grade records by integer id from two stores. Built-in grades come from the
// constant rows, which are expanded once into full records, and grades registered at run time sit
// in a shared user list. Bit ALU_GRADE_USER_BIT of the id decides which store is searched, and an
// id found in neither yields the fallback record, so the value getters have a record to read from.
// User entries own duplicated texts, which are released through one callback when an entry is
// replaced, removed or cleared. Built-in records point at string constants instead.
constexpr double E_ALU = 70000.0;
constexpr double G_ALU = 27000.0;
constexpr double NU_ALU = 0.3;
constexpr double ALPHA_T_ALU = 0.000023;
// One past the last row index, 96, so looking up id 97 fails the range test and ends at the
// fallback record that carries this id.
constexpr int FALLBACK_ID = 97;
const char UNKNOWN_NAME[] = "?????";
const char CLASS_A[] = "A";
const char CLASS_B[] = "B";
const char SOURCE_FILE[] = "alguete";

// Name, alloy, temper, thickness range, f_o, f_u and buckling class of one built-in grade;
// the sign <= is the byte 0xF3 of the program's character set.
struct Alu_Row {
  // Names are not unique: rows 75 and 78 carry the same text with different strengths, so a grade
  // has to be identified by its index.
  const char* Name;
  const char* Alloy;
  const char* Temper;
  // Thickness limits in mm. Rows for "greater than" ranges start 0.001 above the limit, for
  // example 50.001 for t > 50, so that two neighbouring ranges do not both claim the limit itself.
  double T_From, T_To, F0, Fu;
  const char* Class;
};

// The position in this array is the grade id, so inserting or reordering rows would change the
// meaning of ids held elsewhere. The space after each \xF3 also matters: a hex escape swallows
// every hex digit that follows it, so a digit directly behind would become part of the character
// code.
const Alu_Row ALU_ROWS[ALU_GRADE_ROWS] = {
    {"3004 H14", "3004", "H14", 0, 6, 180, 220, "B"},  // 0
    {"3004 H24/H34", "3004", "H24/H34", 0, 3, 170, 220, "B"},  // 1
    {"3004 H16", "3004", "H16", 0, 4, 200, 240, "B"},  // 2
    {"3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, "B"},  // 3
    {"3005 H14", "3005", "H14", 0, 6, 150, 170, "B"},  // 4
    {"3005 H24", "3005", "H24", 0, 3, 130, 170, "B"},  // 5
    {"3005 H16", "3005", "H16", 0, 4, 175, 195, "B"},  // 6
    {"3005 H26", "3005", "H26", 0, 3, 160, 195, "B"},  // 7
    {"3103 H14", "3103", "H14", 0, 25, 120, 140, "B"},  // 8
    {"3103 H24", "3103", "H24", 0, 12.5, 110, 140, "B"},  // 9
    {"3103 H16", "3103", "H16", 0, 4, 145, 160, "B"},  // 10
    {"3103 H26", "3103", "H26", 0, 4, 135, 160, "B"},  // 11
    {"5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, "B"},  // 12
    {"5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, "B"},  // 13
    {"5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, 80, 125, "B"},  // 14
    {"5005 H14", "5005/5005A", "H14", 0, 12.5, 120, 145, "B"},  // 15
    {"5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, 110, 145, "B"},  // 16
    {"5052 H12", "5052", "H12", 0, 40, 160, 210, "B"},  // 17
    {"5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, "B"},  // 18
    {"5052 H14", "5052", "H14", 0, 25, 180, 230, "B"},  // 19
    {"5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, "B"},  // 20
    {"5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, "B"},  // 21
    {"5049 H14", "5049", "H14", 0, 25, 190, 240, "B"},  // 22
    {"5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, "B"},  // 23
    {"5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, "B"},  // 24
    {"5454 H14", "5454", "H14", 0, 25, 220, 270, "B"},  // 25
    {"5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, "B"},  // 26
    {"5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, "B"},  // 27
    {"5754 H14", "5754", "H14", 0, 25, 190, 240, "B"},  // 28
    {"5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, "B"},  // 29
    {"5083 O/H111 \xF3 50", "5083", "O/H111, t \xF3 50 mm", 0, 50, 125, 275, "B"},  // 30
    {"5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, "B"},  // 31
    {"5083 H12", "5083", "H12", 0, 40, 250, 305, "B"},  // 32
    {"5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, "B"},  // 33
    {"5083 H14", "5083", "H14", 0, 25, 280, 340, "A"},  // 34
    {"5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, "A"},  // 35
    {"6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, "B"},  // 36
    {"6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, "A"},  // 37
    {"6061 T651", "6061", "T651", 12.501, 80, 240, 290, "A"},  // 38
    {"6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, "B"},  // 39
    {"6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, "A"},  // 40
    {"6082 T6151", "6082", "T6151", 12.501, 100, 200, 275, "A"},  // 41
    {"6082 T6/T651 \xF3 6", "6082", "T6/T651, t \xF3 6 mm", 0, 6, 260, 310, "A"},  // 42
    {"6082 T6/T651 > 6", "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, "A"},  // 43
    {"6082 T651", "6082", "T651", 12.501, 100, 240, 295, "A"},  // 44
    {"7020 T6", "7020", "T6", 0, 12.5, 280, 350, "A"},  // 45
    {"7020 T651", "7020", "T651", 0, 40, 280, 350, "A"},  // 46
    {"8011A H14", "8011A", "H14", 0, 12.5, 110, 125, "B"},  // 47
    {"8011A H24", "8011A", "H24", 0, 12.5, 100, 125, "B"},  // 48
    {"8011A H16", "8011A", "H16", 0, 4, 130, 145, "B"},  // 49
    {"8011A H26", "8011A", "H26", 0, 4, 120, 145, "B"},  // 50
    {"5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, 110, 270, "B"},  // 51
    {"5083 H12/22/32", "5083", "H12/22/32", 0, 10, 200, 280, "B"},  // 52
    {"5083 H14/24/34", "5083", "H14/24/34", 0, 5, 235, 300, "A"},  // 53
    {"5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, 85, 200, "B"},  // 54
    {"5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, 80, 180, "B"},  // 55
    {"5754 H14/24/H34", "5754", "H14/24/H34", 0, 10, 180, 240, "B"},  // 56
    {"6060 T5 \xF3 5", "6060", "T5, t \xF3 5 mm", 0, 5, 120, 160, "B"},  // 57
    {"6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, 100, 140, "B"},  // 58
    {"6060 T6 \xF3 15", "6060", "T6, t \xF3 15 mm", 0, 15, 140, 170, "A"},  // 59
    {"6060 T6 \xF3 20", "6060", "T6, t \xF3 20 mm", 0, 20, 160, 215, "A"},  // 60
    {"6060 T64", "6060", "T64", 0, 15, 120, 180, "A"},  // 61
    {"6060 T66 \xF3 3", "6060", "T66, t \xF3 3 mm", 0, 3, 160, 215, "A"},  // 62
    {"6060 T66 > 3", "6060", "T66, t > 3 mm", 3.001, 25, 150, 195, "A"},  // 63
    {"6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, "B"},  // 64
    {"6061 T4 \xF3 20", "6061", "T4, t \xF3 20 mm", 0, 20, 110, 205, "B"},  // 65
    {"6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, "A"},  // 66
    {"6061 T6 \xF3 20", "6061", "T6, t \xF3 20 mm", 0, 20, 240, 290, "A"},  // 67
    {"6063 T5 \xF3 3", "6063", "T5, t \xF3 3 mm", 0, 3, 130, 175, "B"},  // 68
    {"6063 T5 > 3", "6063", "T5, t > 3 mm", 3.001, 25, 110, 160, "B"},  // 69
    {"6063 T6 \xF3 25", "6063", "T6, t \xF3 25 mm", 0, 25, 160, 195, "A"},  // 70
    {"6063 T6 \xF3 20", "6063", "T6, t \xF3 20 mm", 0, 20, 190, 220, "A"},  // 71
    {"6063 T66 \xF3 10", "6063", "T66, t \xF3 10 mm", 0, 10, 200, 245, "A"},  // 72
    {"6063 T66 > 10", "6063", "T66, t > 10 mm", 10.001, 25, 180, 225, "A"},  // 73
    {"6063 T66 \xF3 20", "6063", "T66, t \xF3 20 mm", 0, 20, 195, 230, "A"},  // 74
    {"6005A T6 \xF3 5", "6005A", "T6, t \xF3 5 mm", 0, 5, 225, 270, "A"},  // 75
    {"6005A T6 \xF3 10", "6005A", "T6, t \xF3 10 mm", 5.001, 10, 215, 260, "A"},  // 76
    {"6005A T6 > 10", "6005A", "T6, t > 10 mm", 10.001, 25, 200, 250, "A"},  // 77
    {"6005A T6 \xF3 5", "6005A", "T6, t \xF3 5 mm", 0, 5, 215, 255, "A"},  // 78
    {"6005A T6 > 5", "6005A", "T6, t > 5 mm", 5.001, 10, 200, 250, "A"},  // 79
    {"6106 T6", "6106", "T6", 0, 10, 200, 250, "A"},  // 80
    {"6082 T4", "6082", "T4", 0, 25, 110, 205, "B"},  // 81
    {"6082 T5", "6082", "T5", 0, 5, 230, 270, "B"},  // 82
    {"6082 T6 \xF3 5 (EP,ET)", "6082", "T6, t \xF3 5 mm (EP,ET)", 0, 5, 250, 290, "A"},  // 83
    {"6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, 260, 310, "A"},  // 84
    {"6082 T6 \xF3 20", "6082", "T6, t \xF3 20 mm", 0, 20, 250, 295, "A"},  // 85
    {"6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, "A"},  // 86
    {"6082 T6 \xF3 5 (DT)", "6082", "T6, t \xF3 5 mm (DT)", 0, 5, 255, 310, "A"},  // 87
    {"6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, 240, 310, "A"},  // 88
    {"7020 T6 \xF3 15", "7020", "T6, t \xF3 15 mm", 0, 15, 290, 350, "A"},  // 89
    {"7020 T6 \xF3 40", "7020", "T6, t \xF3 40 mm", 15.001, 40, 275, 350, "A"},  // 90
    {"7020 T6 \xF3 20", "7020", "T6, t \xF3 20 mm", 0, 20, 280, 350, "A"},  // 91
    {"5754 H112 (L)", "5754", "H112, längs", 0, 150, 80, 180, "B"},  // 92
    {"5083 H112 (L)", "5083", "H112, längs", 0, 150, 120, 270, "B"},  // 93
    {"5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, "B"},  // 94
    {"6082 T6 (L)", "6082", "T6, längs", 0, 100, 260, 310, "A"},  // 95
    {"6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, "A"},  // 96
};

// Elongation and heat-affected-zone values carried with the rows; no check reads them, and
// only the rows listed here have them, the others carry zeros.
struct Alu_Haz_Row {
  // Index into ALU_ROWS. Set_Haz_Values does not read it; only the loop in Build_Alu_Tables uses
  // it to pick the target record.
  int Row;
  double A50, F0_Haz, Fu_Haz, Rho_0_Haz, Rho_U_Haz, N_P;
};

// Where the two ratios are filled, they are the heat-affected strength over the parent strength,
// rounded. Row 37 has 115 / 240 = 0.48 and 175 / 290 = 0.60. Rows 92 and 96 have strengths but
// leave the ratios and the exponent at zero.
const Alu_Haz_Row ALU_HAZ_ROWS[] = {
    {0, 1, 75, 155, 0.42, 0.7, 23},   {12, 15, 35, 100, 1, 1, 5},
    {37, 6, 115, 175, 0.48, 0.6, 23}, {44, 7, 125, 185, 0.52, 0.63, 21},
    {92, 15, 80, 180, 0, 0, 0},       {96, 5, 125, 185, 0, 0, 0},
};

// Expanded form of the constant rows, kept together with the fallback so that one initialisation
// makes both available.
struct Alu_Tables {
  Alu_Grade_Record Rows[ALU_GRADE_ROWS];
  Alu_Grade_Record Fallback;
};

// Value initialisation sets the elongation, heat-affected-zone and exponent fields to zero, which
// is what rows without an entry in ALU_HAZ_ROWS keep. The elastic constants are the same for each
// grade, and the text pointers are taken over without copying, so the row's strings must outlive
// the record.
Alu_Grade_Record Make_Alu_Grade(int id, const Alu_Row& r) {
  Alu_Grade_Record g{};
  g.Id = id;
  g.Name = r.Name;
  g.Alloy = r.Alloy;
  g.Temper = r.Temper;
  g.T_From = r.T_From;
  g.T_To = r.T_To;
  g.E = E_ALU;
  g.G = G_ALU;
  g.Nu = NU_ALU;
  g.Alpha_T = ALPHA_T_ALU;
  g.F0 = r.F0;
  g.Fu = r.Fu;
  // Only the first letter is looked at, and anything but a capital B becomes class A. The record
  // then points at one of the two shared constants.
  g.Class = r.Class[0] == 'B' ? CLASS_B : CLASS_A;
  return g;
}

void Set_Haz_Values(Alu_Grade_Record* g, const Alu_Haz_Row& h) {
  g->A50 = h.A50;
  g->F0_Haz = h.F0_Haz;
  g->Fu_Haz = h.Fu_Haz;
  g->Rho_0_Haz = h.Rho_0_Haz;
  g->Rho_U_Haz = h.Rho_U_Haz;
  g->N_P = h.N_P;
}

// Rows must be built before the heat-affected values are laid over them, because Make_Alu_Grade
// returns a whole record and would overwrite those values with zeros.
Alu_Tables Build_Alu_Tables() {
  Alu_Tables tables{};
  for (int i = 0; i < ALU_GRADE_ROWS; i++) tables.Rows[i] = Make_Alu_Grade(i, ALU_ROWS[i]);
  for (const Alu_Haz_Row& h : ALU_HAZ_ROWS) Set_Haz_Values(&tables.Rows[h.Row], h);
  // Strengths and heat-affected values equal those of row 0, but the thickness range runs to 10 mm
  // instead of 6 and the class is A instead of B.
  const Alu_Row fallback = {UNKNOWN_NAME, UNKNOWN_NAME, UNKNOWN_NAME, 0, 10, 180, 220, CLASS_A};
  tables.Fallback = Make_Alu_Grade(FALLBACK_ID, fallback);
  Set_Haz_Values(&tables.Fallback, {FALLBACK_ID, 1, 75, 155, 0.42, 0.7, 23});
  return tables;
}

// The static local is built on the first call, so a lookup made during another file's static
// initialisation still finds a filled table. Addresses into it stay valid for the rest of the run.
const Alu_Tables& Tables() {
  static const Alu_Tables tables = Build_Alu_Tables();
  return tables;
}

User_Grade_List<Alu_Grade_Record> User_Grades{SOURCE_FILE, UNKNOWN_NAME};

// Adding, finding and removing all pass ids through this one mapping, so an id given to
// Add_Alu_Grade leads back to the same entry later.
int User_Key(int id) { return User_Grade_Key(id, ALU_GRADE_USER_BIT); }

// Class is left out because stored grades point at CLASS_A or CLASS_B, which are not allocated. A
// further owned text in the record would have to be released here as well.
void Free_Grade_Texts(Alu_Grade_Record* g) {
  Free_User_Grade_Text(&User_Grades, &g->Name);
  Free_User_Grade_Text(&User_Grades, &g->Alloy);
  Free_User_Grade_Text(&User_Grades, &g->Temper);
}

// Accepts exactly "B" or "b" as class B; null, an empty text or a longer one such as "B1" gives A.
// The second character is read only once the first has matched, so an empty text is not read past
// its end. The cast is needed because toupper is undefined for negative char values.
const char* Class_Text_Of(const char* text) {
  const bool b = text != nullptr && std::toupper(static_cast<unsigned char>(text[0])) == 'B' &&
                 text[1] == '\0';
  return b ? CLASS_B : CLASS_A;
}

}  // namespace

const Alu_Grade_Record* Get_Alu_Fallback_Grade() { return &Tables().Fallback; }

// The result is never null. Without the user bit only the low 16 bits count, so 0x10005 gives row
// 5, while 97 and above gives the fallback. A user grade is returned as a pointer into the list,
// so do not hold it across a call that adds, removes or clears grades.
const Alu_Grade_Record* Get_Alu_Grade(int id) {
  if (id & ALU_GRADE_USER_BIT) {
    const int position = Find_User_Grade(&User_Grades, User_Key(id));
    if (position >= 0) return &User_Grades.Grades[position];
  } else if ((id & 0xffff) < ALU_GRADE_ROWS) {
    return &Tables().Rows[id & 0xffff];
  }
  return Get_Alu_Fallback_Grade();
}

double Get_Alu_Grade_T_From(int id) { return Get_Alu_Grade(id)->T_From; }
double Get_Alu_Grade_T_To(int id) { return Get_Alu_Grade(id)->T_To; }
double Get_Alu_Grade_F0(int id) { return Get_Alu_Grade(id)->F0; }
double Get_Alu_Grade_Fu(int id) { return Get_Alu_Grade(id)->Fu; }
const char* Get_Alu_Grade_Name(int id) { return Get_Alu_Grade(id)->Name; }
const char* Get_Alu_Grade_Alloy(int id) { return Get_Alu_Grade(id)->Alloy; }
const char* Get_Alu_Grade_Temper(int id) { return Get_Alu_Grade(id)->Temper; }

// Returns E and, unless G is null, stores the shear modulus there, both from a single lookup.
double Get_Alu_Grade_E_G(int id, double* G) {
  const Alu_Grade_Record* g = Get_Alu_Grade(id);
  if (G != nullptr) *G = g->G;
  return g->E;
}

// An unknown id gives 0, since the fallback record is class A.
int Is_Alu_Grade_Class_B(int id) {
  const char* cls = Get_Alu_Grade(id)->Class;
  return std::toupper(static_cast<unsigned char>(cls[0])) == 'B' ? 1 : 0;
}

// Returns the key under which the grade is stored, or 0 when the record is null or no slot can be
// reserved. Numeric fields are taken over as given.
int Add_Alu_Grade(const Alu_Grade_Record* grade) {
  if (grade == nullptr) return 0;
  // Copy and duplicate before the slot is freed: the given record may be the stored grade it
  // replaces, or a copy whose texts are that grade's own.
  Alu_Grade_Record stored = *grade;
  stored.Id = User_Key(grade->Id);
  stored.Name = Duplicate_User_Grade_Text(&User_Grades, grade->Name);
  stored.Alloy = Duplicate_User_Grade_Text(&User_Grades, grade->Alloy);
  stored.Temper = Duplicate_User_Grade_Text(&User_Grades, grade->Temper);
  stored.Class = Class_Text_Of(grade->Class);
  const int position = Reserve_User_Grade(&User_Grades, stored.Id, Free_Grade_Texts);
  if (position < 0) {
    // The duplicates have not reached the list at this point, so nothing else would release them.
    Free_Grade_Texts(&stored);
    return 0;
  }
  // The plain assignment hands the duplicated texts over to the list entry; they must not be freed
  // through the local copy afterwards.
  User_Grades.Grades[position] = stored;
  return stored.Id;
}

// An id without the user bit gets position -1 and returns 0, so built-in rows cannot be removed.
// The result is 1 only when an entry was found.
int Remove_Alu_Grade(int id) {
  const int position =
      (id & ALU_GRADE_USER_BIT) ? Find_User_Grade(&User_Grades, User_Key(id)) : -1;
  if (position < 0) return 0;
  Remove_User_Grade_At(&User_Grades, position, Free_Grade_Texts);
  return 1;
}

void Clear_Alu_Grades() { Clear_User_Grade_List(&User_Grades, Free_Grade_Texts); }

int Get_Alu_Grade_Count() { return User_Grades.Count; }

// Walks the user list by position, from 0 to Get_Alu_Grade_Count() - 1, rather than by id. Outside
// that range it returns the fallback, so a loop has to stop at the count and not wait for null.
const Alu_Grade_Record* Get_User_Alu_Grade(int position) {
  if (position < 0 || position >= User_Grades.Count) return Get_Alu_Fallback_Grade();
  return &User_Grades.Grades[position];
}
