// Material record: the EN 1993-1-1 grade table, the update of the current strengths for a
// thickness with the checks of user values, copy, compare, the text block (version 2) and the
// printed material lines of the output list.
#include "material/material.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "annex/nad_active.h"
#include "base/datafile.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "gui/zeb.h"
#include "material/alu_grades.h"
#include "material/record_copy.h"
#include "text/cp850.h"
#include "thinwall/steel_grades.h"

// EN 1993-1-1 Table 3.1 with beta_w of EN 1993-1-8 Table 4.1; rows 26..30 stainless steels.
const EN_Grade_Row EN_Grade_Table[EN_GRADE_COUNT] = {
    {"S235           ", 235, 360, 215, 360, 0.8},  // 0
    {"S275           ", 275, 430, 255, 410, 0.85},  // 1
    {"S355           ", 355, 490, 335, 470, 0.9},  // 2
    {"S450           ", 440, 550, 410, 550, 1},  // 3
    {"S275 N/NL      ", 275, 390, 255, 370, 0.85},  // 4
    {"S355 N/NL      ", 355, 490, 335, 470, 0.9},  // 5
    {"S420 N/NL      ", 420, 520, 390, 520, 1},  // 6
    {"S460 N/NL      ", 460, 540, 430, 540, 1},  // 7
    {"S275 M/ML      ", 275, 370, 255, 360, 0.85},  // 8
    {"S355 M/ML      ", 355, 470, 335, 450, 0.9},  // 9
    {"S420 M/ML      ", 420, 520, 390, 500, 1},  // 10
    {"S460 M/ML      ", 460, 540, 430, 530, 1},  // 11
    {"S235 W         ", 235, 360, 215, 340, 0.8},  // 12
    {"S355 W         ", 355, 490, 335, 490, 0.9},  // 13
    {"S460 Q/QL/QL1  ", 460, 570, 440, 550, 1},  // 14
    {"S235 H         ", 235, 360, 215, 340, 0.8},  // 15
    {"S275 H         ", 275, 430, 255, 410, 0.85},  // 16
    {"S355 H         ", 355, 510, 335, 490, 0.9},  // 17
    {"S275 NH/NLH    ", 275, 390, 255, 370, 0.85},  // 18
    {"S355 NH/NLH    ", 355, 490, 335, 470, 0.9},  // 19
    {"S420 NH/NLH    ", 420, 540, 390, 520, 1},  // 20
    {"S460 NH/NLH    ", 460, 560, 430, 550, 1},  // 21
    {"S275 MH/MLH    ", 275, 360, 0, 0, 0.85},  // 22
    {"S355 MH/MLH    ", 355, 470, 0, 0, 0.9},  // 23
    {"S420 MH/MLH    ", 420, 500, 0, 0, 1},  // 24
    {"S460 MH/MLH    ", 460, 530, 0, 0, 1},  // 25
    {"1.4301         ", 210, 520, 0, 0, 1},  // 26
    {"1.4401         ", 220, 520, 0, 0, 1},  // 27
    {"1.4571         ", 200, 500, 0, 0, 1},  // 28
    {"1.4003         ", 240, 450, 0, 0, 1},  // 29
    {"1.4462         ", 450, 650, 0, 0, 1},  // 30
};

// The entries are empty strings until Init_Steel_Grade_Choice_Names has run. Each holds at most 15
// characters and the terminator; a longer name is cut there.
char Grade_Module_List[11][16];

namespace {

// Written by Write_Material and the highest version Read_Material has fields for: 0 has one
// f_y/f_u pair, 1 and up the three thickness pairs, 2 also the name.
constexpr int MATERIAL_VERSION = 2;
// Size of Material_Record::Name with its terminator, so 25 characters are usable. The "%25s" in
// Read_Material has to change together with it.
constexpr int NAME_WIDTH = 26;
constexpr int STAINLESS_INDEX = 26;
constexpr int KIND_EN = 0;
constexpr int KIND_GRADE_TABLE = 1;
constexpr int KIND_ALU = 2;
constexpr int KIND1_LAST_INDEX = 10;
constexpr double E_STEEL = 210000.0;
constexpr double E_ALU = 70000.0;
constexpr double G_OVER_E = 0.3846153846153846;   // G = E / (2 (1 + 0.3))
constexpr double ALPHA_T_STEEL = 1.2;
constexpr double ALPHA_T_ALU = 2.3;
// Smallest f_y and E in N/mm² that pass the checks of user values. It catches fields left at 0 and
// says nothing about whether a strength is plausible.
constexpr double LIMIT = 1.0;

bool In_List(int index, std::initializer_list<int> list) {
  for (int i : list)
    if (i == index) return true;
  return false;
}

// Keeps a null prefix or index from reaching a %s conversion, so callers may pass null for "no
// text".
const char* Safe(const char* text) { return text != nullptr ? text : ""; }

// One failed check: a red line into the list and a message box, both with the caller's prefix.
void Report_Check(FILE* list, int show, const char* list_line, const char* box_line) {
  // The line is already formatted and may hold a percent sign (0,2%-Dehngrenze). It goes through
  // "%s" so that it is not read as a format a second time.
  if (list != nullptr) Printf_OLI(list, "%s", list_line);
  if (show) PrintMessage(box_line);
}

// The checks below run where a value lies below its limit: the figures part on that side.
int Check_Fy_Below_Limit(const Material_Record* m, FILE* list, int show, const char* prefix,
                         bool aluminium) {
  // Two texts come from one check result: the list line carries the index markup, the list prefix
  // and the not-ok mark, the box shows the same figures as plain text.
  char line[512];
  char box[512];
  const Printed_Check c = Get_Printed_Check_GE(m->Fy, 1, LIMIT, 0, true);
  if (aluminium) {
    snprintf(line, sizeof line, "%s%s0,2%%-Dehngrenze f\xCE\\o\xCEr = %.*lf N/mm² %s %.*lf N/mm²  %s\n",
             OLI_Line_Prefix, prefix, c.a_decimals, m->Fy, c.sign, c.b_decimals, LIMIT, Get_OLI_Mark_Not_Ok());
    snprintf(box, sizeof box, "%s0,2%%-Dehngrenze fo = %.*lf N/mm² %s %.*lf N/mm²", prefix, c.a_decimals, m->Fy, c.sign,
             c.b_decimals, LIMIT);
  } else {
    snprintf(line, sizeof line, "%s%sStreckgrenze f\xCE\\y\xCEr = %.*lf N/mm² %s %.*lf N/mm²  %s\n",
             OLI_Line_Prefix, prefix, c.a_decimals, m->Fy, c.sign, c.b_decimals, LIMIT, Get_OLI_Mark_Not_Ok());
    snprintf(box, sizeof box, "%sStreckgrenze fy = %.*lf N/mm² %s %.*lf N/mm²", prefix, c.a_decimals, m->Fy, c.sign,
             c.b_decimals, LIMIT);
  }
  Report_Check(list, show, line, box);
  // The caller has already found the value too small, so this function only reports and the result
  // is 1 in every case.
  return 1;
}

// Works like Check_Fy_Below_Limit, with the material's own f_y as the limit. The tolerance lies
// with the callers: 1.0 N/mm² for aluminium, 0.001 N/mm² for steel.
int Check_Fu_Below_Fy(const Material_Record* m, FILE* list, int show, const char* prefix,
                      bool aluminium) {
  char line[512];
  char box[512];
  const Printed_Check c = Get_Printed_Check_GE(m->Fu, 1, m->Fy, aluminium ? 0 : 1, true);
  if (aluminium) {
    snprintf(line, sizeof line,
             "%s%sZugfestigkeit f\xCE\\u\xCEr = %.*lf N/mm² %s f\xCE\\o\xCEr = %.*lf N/mm²  %s\n",
             OLI_Line_Prefix, prefix, c.a_decimals, m->Fu, c.sign, c.b_decimals, m->Fy, Get_OLI_Mark_Not_Ok());
    snprintf(box, sizeof box, "%sZugfestigkeit fu = %.*lf N/mm² %s fo = %.*lf N/mm²", prefix, c.a_decimals, m->Fu, c.sign,
             c.b_decimals, m->Fy);
  } else {
    snprintf(line, sizeof line,
             "%s%sZugfestigkeit f\xCE\\u\xCEr = %.*lf N/mm² %s Streckgrenze f\xCE\\y\xCEr = %.*lf N/mm²  %s\n",
             OLI_Line_Prefix, prefix, c.a_decimals, m->Fu, c.sign, c.b_decimals, m->Fy, Get_OLI_Mark_Not_Ok());
    snprintf(box, sizeof box, "%sZugfestigkeit fu = %.*lf N/mm² %s Streckgrenze fy = %.*lf N/mm²",
             prefix, c.a_decimals, m->Fu, c.sign, c.b_decimals, m->Fy);
  }
  Report_Check(list, show, line, box);
  return 1;
}

int Check_E(const Material_Record* m, FILE* list, int show, const char* prefix) {
  // Unlike the two strength reports, this one makes the test itself, so callers can run it
  // unconditionally and combine its result with theirs.
  if (m->E >= LIMIT) return 0;
  char line[512];
  char box[512];
  const Printed_Check c = Get_Printed_Check_GE(m->E, 1, LIMIT, 1, true);
  snprintf(line, sizeof line, "%s%sE-Modul E = %.*lf N/mm² %s %.*lf N/mm²  %s\n", OLI_Line_Prefix,
           prefix, c.a_decimals, m->E, c.sign, c.b_decimals, LIMIT, Get_OLI_Mark_Not_Ok());
  snprintf(box, sizeof box, "%sE-Modul E = %.*lf N/mm² %s %.*lf N/mm²", prefix, c.a_decimals, m->E, c.sign, c.b_decimals,
           LIMIT);
  Report_Check(list, show, line, box);
  return 1;
}

// Aluminium user values: f_o and f_u hold for every thickness (EN 1999-1-1 Table 3.2).
int Check_User_Alu(Material_Record* m, FILE* list, int show, const char* prefix) {
  int error = 0;
  m->Fy = m->Fy_40;
  m->Fu = m->Fu_40;
  // At most one strength message appears, since f_u is compared only when f_o itself passes. With
  // f_o = 200, f_u = 198.9 is reported and kept, while 199.5 lies within the tolerance and is
  // raised to 200 without a message. Only the current Fu is raised; Fu_40 keeps the entered value.
  if (m->Fy < LIMIT)
    error = Check_Fy_Below_Limit(m, list, show, prefix, true);
  else if (m->Fu < m->Fy - 1.0)
    error = Check_Fu_Below_Fy(m, list, show, prefix, true);
  else if (m->Fy > m->Fu)
    m->Fu = m->Fy;
  // The single | does not short-circuit, so E is checked and reported even when a strength has
  // already failed.
  return error | Check_E(m, list, show, prefix);
}

// f_y and f_u of the user values' thickness range: t <= 40, 40 < t <= 80, t > 80 mm.
void Take_Strengths_For_Thickness(Material_Record* m, double t) {
  // The extra 0.001 mm absorbs rounding: t = 40.0005 still counts as 40 mm, t = 40.01 takes the
  // second pair. The limit at 80 mm works the same way.
  if (t < 40.001) {
    m->Fy = m->Fy_40;
    m->Fu = m->Fu_40;
  } else if (t < 80.001) {
    m->Fy = m->Fy_80;
    m->Fu = m->Fu_80;
  } else {
    m->Fy = m->Fy_Over_80;
    m->Fu = m->Fu_Over_80;
  }
}

// Steel user values: the pair of the thickness range (EN 1993-1-1 Table 3.1 ranges).
int Check_User_Steel(Material_Record* m, double t, FILE* list, int show, const char* prefix) {
  int error = 0;
  // Stainless grades have one pair for every thickness.
  Take_Strengths_For_Thickness(m, m->Grade_Index > EN_GRADE_LAST_STEEL ? 0.0 : t);
  // Both tests run here, so f_y = 0.5 with f_u = 0.2 gives two messages. A shortfall of f_u up to
  // 0.001 counts as rounding and is levelled by raising the current Fu.
  if (m->Fy < LIMIT) error = Check_Fy_Below_Limit(m, list, show, prefix, false);
  if (m->Fu < m->Fy - 0.001)
    error |= Check_Fu_Below_Fy(m, list, show, prefix, false);
  else if (m->Fu < m->Fy)
    m->Fu = m->Fy;
  return error | Check_E(m, list, show, prefix);
}

// beta_w of the national annex option: 0.88 for S420 and 0.85 for S460 instead of 1.0.
void Apply_Annex_Beta_W(Material_Record* m) {
  const NAD_EC3_Record* ec3 = Get_NAD_EC3();
  // Without an active annex record, or with the option off, the beta_w already in the record
  // stays.
  if (ec3 == nullptr || ec3->option == 0) return;
  if (Is_Grade_S420(m->Grade_Index)) m->Beta_W = 0.88;
  if (Is_Grade_S460(m->Grade_Index)) m->Beta_W = 0.85;
}

int Update_EN_Grade(Material_Record* m, double t) {
  int error = 0;
  // A negative index would read before the table. It becomes row 0, S235, and the error result
  // tells the caller that the grade was replaced.
  if (m->Grade_Index < 0) {
    m->Grade_Index = 0;
    m->Beta_W = 0.8;
    error = 1;
  }
  // Rows 26 to 30 are not loaded from the table: a stainless index keeps the strengths, E and
  // beta_w the record already has, and gets only Alpha_T here.
  if (m->Grade_Index <= EN_GRADE_LAST_STEEL) {
    const EN_Grade_Row& row = EN_Grade_Table[m->Grade_Index];
    m->Beta_W = row.Beta_W;
    // S355 (row 2) at t = 50 mm gives f_y = 335 and f_u = 470; at t = 40 mm it gives 355 and 490.
    m->Fy = t < 40.001 ? row.Fy_40 : row.Fy_80;
    m->Fu = t < 40.001 ? row.Fu_40 : row.Fu_80;
    m->Fy_40 = row.Fy_40;
    m->Fu_40 = row.Fu_40;
    // The table ends with the range up to 80 mm, so its second pair also fills the fields for
    // thicker plates.
    m->Fy_80 = m->Fy_Over_80 = row.Fy_80;
    m->Fu_80 = m->Fu_Over_80 = row.Fu_80;
    m->E = E_STEEL;
  }
  m->Alpha_T = ALPHA_T_STEEL;
  // Has to follow the table lookup, which would otherwise overwrite the annex value. Because the
  // row's beta_w is laid again at each update, switching the option off brings back the 1.0 of the
  // table.
  Apply_Annex_Beta_W(m);
  return error;
}

int Update_Grade_Table_Grade(Material_Record* m, double t) {
  int error = 0;
  if (m->Grade_Index < 0) {
    m->Grade_Index = 0;
    error = 1;
  }
  // Positions 3, 7 and 11 of the grade choice are separators.
  if (m->Grade_Index == 3 || m->Grade_Index == 7 || m->Grade_Index == 11) m->Grade_Index--;
  // Tested after the separator step on purpose: index 11 has become 10 by now and gets its values,
  // whereas tested earlier it would have kept the old strengths.
  if (m->Grade_Index <= KIND1_LAST_INDEX) {
    const int id = Get_Steel_Grade_Id_Of_EN_Grade(m->Grade_Index);
    const Steel_Grade_Record* grade = Get_Steel_Grade(id);
    m->Fy = Get_Steel_Grade_Fy(id, t);
    // The arguments 1, 41 and 81 mm are just one thickness inside each range. They fill the stored
    // pairs whatever t is, so that the record can later be used for another thickness.
    m->Fy_40 = Get_Steel_Grade_Fy(id, 1);
    m->Fy_80 = Get_Steel_Grade_Fy(id, 41);
    m->Fy_Over_80 = Get_Steel_Grade_Fy(id, 81);
    // This table has a single f_u per grade, so all ranges share it; only f_y falls with the
    // thickness.
    m->Fu = m->Fu_40 = m->Fu_80 = m->Fu_Over_80 = grade->Fu;
    m->Beta_W = grade->Alpha_W;
  }
  m->E = E_STEEL;
  m->Alpha_T = ALPHA_T_STEEL;
  return error;
}

// Thickness plays no part for aluminium. The same f_o and f_u go into all three ranges, so
// Copy_Material_For_Thickness finds equal values whichever range it picks. Beta_W becomes 0
// because these grades have none, which is why the reader has to accept 0.
void Update_Alu_Grade(Material_Record* m) {
  const Alu_Grade_Record* grade = Get_Alu_Grade(m->Grade_Index);
  m->Fy = m->Fy_40 = m->Fy_80 = m->Fy_Over_80 = grade->F0;
  m->Fu = m->Fu_40 = m->Fu_80 = m->Fu_Over_80 = grade->Fu;
  m->Beta_W = 0.0;
  m->E = E_ALU;
  m->Alpha_T = ALPHA_T_ALU;
}

// Returns the thickness the strengths are taken for. Only kind 0 goes beyond 80 mm: t = 100 stays
// 100 there, and becomes 80 for the other kinds. For kind 0 a t from 80 to 80.1 is levelled to 80
// as well. The message appears only for table values, as user values are already the engineer's
// own choice.
double Working_Thickness(const Material_Record* m, double t, int show, const char* prefix) {
  if (t > 80.1 && m->Kind == KIND_EN) {
    if (m->User_Values == 0 && show) {
      char box[512];
      snprintf(box, sizeof box,
               "%sStahldicke t = %.1lf mm > 80 mm: Materialparameter überprüfen (ggf. vorgeben)",
               prefix, t);
      PrintMessage(box);
    }
    return t;
  }
  return t > 80.0 ? 80.0 : t;
}

// The buffer must hold NAME_WIDTH characters, since the whole field is copied. Trimming works on
// this copy, so the record keeps its blank padding.
int Trimmed_Length(const char* name, char* trimmed) {
  std::memcpy(trimmed, name, NAME_WIDTH);
  trimmed[NAME_WIDTH - 1] = '\0';
  Trim_String(trimmed);
  return static_cast<int>(std::strlen(trimmed));
}

// Head of user values: the user's name of the material, if any, and the label.
void Print_User_Values_Head(FILE* list, const char* name, const char* label) {
  Printf_OLI(list, "%s", OLI_Line_Prefix);
  if (name != nullptr) Printf_OLI(list, "%s, ", Make_Text_Visible(name).c_str());
  Printf_OLI(list, "%s\n", label);
}

// Head of a steel material: "Stahlgüte ..." or the user's "Stahlparameter:"; false when the
// print ends with the head.
bool Print_Steel_Head(const Material_Record* m, FILE* list, int with_values) {
  char name[NAME_WIDTH];
  // A name of a single character counts as no name.
  const bool has_name = Trimmed_Length(m->Name, name) > 1;
  if (m->User_Values) {
    Print_User_Values_Head(list, has_name ? name : nullptr, "Stahlparameter:");
    // Returns before with_values is looked at: user values are printed in any case, since no grade
    // name in the head would tell the reader what they are.
    return true;
  }
  Printf_OLI(list, "%sStahlgüte %s", OLI_Line_Prefix, Get_EN_Grade_Name(0, m->Grade_Index));
  if (has_name) Printf_OLI(list, "  (%s)", Make_Text_Visible(name).c_str());
  if (m->Grade_Index == STAINLESS_INDEX) Printf_OLI(list, ", Edelstahl");
  if (with_values == 0) {
    Printf_OLI(list, "\n");
    return false;
  }
  Printf_OLI(list, ", Rechenparameter:\n");
  return true;
}

// Follows the same contract as Print_Steel_Head: true means that the value lines must follow, and
// for user values that holds even with with_values = 0.
bool Print_Alu_Head(const Material_Record* m, FILE* list, int with_values) {
  char name[NAME_WIDTH];
  const bool has_name = Trimmed_Length(m->Name, name) > 1;
  if (m->User_Values) {
    Print_User_Values_Head(list, has_name ? name : nullptr, "Parameter:");
    return true;
  }
  Printf_OLI(list, "%sLegierung %s, %s", OLI_Line_Prefix, Get_Alu_Grade_Alloy(m->Grade_Index),
             Get_Alu_Grade_Temper(m->Grade_Index));
  if (has_name) Printf_OLI(list, "  (%s)", Make_Text_Visible(name).c_str());
  if (with_values) Printf_OLI(list, ", Rechenparameter:");
  Printf_OLI(list, "\n");
  return with_values != 0;
}

// The index text is set behind the symbol's own letter, so "1" turns u into u1. It lets a list
// tell the materials of several parts apart; an empty text leaves the plain symbol.
void Print_Fu_Line(const Material_Record* m, FILE* list, const char* index) {
  Printf_OLI(list, "%schar. Zugfestigkeit f\xCE\\u%s\xCEr = %.1lf N/mm²\n", OLI_Line_Prefix, index, m->Fu);
}

void Print_Beta_W_Line(const Material_Record* m, FILE* list, int flags, const char* index) {
  // The flags are a bit mask for the optional lines: 2 for beta_w, 4 for E and, in Print_Material
  // only, 0x80 for the thermal expansion. The strengths are printed without a flag.
  if (flags & 2)
    Printf_OLI(list, "%sKorrelationsbeiwert für Kehlnähte \xBB\xCE\\w%s\xCEr = %.*lf\n", OLI_Line_Prefix,
               index, Get_Shown_Decimals(m->Beta_W, 2), m->Beta_W);
}

void Print_E_Line(const Material_Record* m, FILE* list, int flags, const char* index) {
  if (flags & 4)
    Printf_OLI(list, "%sElastizitätsmodul E\xCE\\%s\xCEr = %.1lf N/mm²\n", OLI_Line_Prefix, index, m->E);
}

void Print_Alu_Values(const Material_Record* m, FILE* list, int flags, const char* index) {
  Printf_OLI(list, "%schar. Wert der 0,2%%-Dehngrenze f\xCE\\o\xCEr = %.1lf N/mm²\n", OLI_Line_Prefix, m->Fy);
  Print_Fu_Line(m, list, index);
  Print_E_Line(m, list, flags, index);
}

void Print_Current_Values(const Material_Record* m, FILE* list, const char* index) {
  Printf_OLI(list, "%schar. Streckgrenze f\xCE\\y%s\xCEr = %.1lf N/mm²\n", OLI_Line_Prefix, index, m->Fy);
  Print_Fu_Line(m, list, index);
}

// The three thickness-range pairs that Print_Material_By_Thickness shows.
void Get_Range_Values(const Material_Record* m, double fy[3], double fu[3]) {
  // The stored pairs are the starting point and remain the result for user values of kind 0; the
  // branches below replace them where a table has the figures.
  const double stored_fy[3] = {m->Fy_40, m->Fy_80, m->Fy_Over_80};
  const double stored_fu[3] = {m->Fu_40, m->Fu_80, m->Fu_Over_80};
  for (int i = 0; i < 3; i++) {
    fy[i] = stored_fy[i];
    fu[i] = stored_fu[i];
  }
  if (m->Kind == KIND_EN) {
    if (m->User_Values == 0 && m->Grade_Index >= 0) {
      // The table is read again rather than the record, so the printed ranges do not depend on an
      // earlier update. The caller has already sent indexes above 25 to Print_Current_Values.
      const EN_Grade_Row& row = EN_Grade_Table[m->Grade_Index];
      fy[0] = row.Fy_40;
      fu[0] = row.Fu_40;
      fy[1] = fy[2] = row.Fy_80;
      fu[1] = fu[2] = row.Fu_80;
    }
  } else if (m->Grade_Index >= 0 && m->Grade_Index <= KIND1_LAST_INDEX) {
    const int id = Get_Steel_Grade_Id_Of_EN_Grade(m->Grade_Index);
    fy[0] = Get_Steel_Grade_Fy(id, 40);
    fy[1] = Get_Steel_Grade_Fy(id, 80);
    fy[2] = Get_Steel_Grade_Fy(id, 81);
    fu[0] = fu[1] = fu[2] = Get_Steel_Grade(id)->Fu;
  } else {
    // A kind-1 index outside the grade choice has no table entry, so the current strengths are
    // shown for all three ranges.
    fy[0] = fy[1] = fy[2] = m->Fy;
    fu[0] = fu[1] = fu[2] = m->Fu;
  }
}

void Print_Range_Values(const Material_Record* m, FILE* list, const char* index) {
  double fy[3];
  double fu[3];
  Get_Range_Values(m, fy, fu);
  // The literal is split after \xF3 because a hex escape takes in every hex digit that follows;
  // joined with "40mm" it would swallow the 4 and the 0. The same holds for "80mm" below.
  Printf_OLI(list, "%schar. Streckgrenze f\xCE\\y%s,t\xF3" "40mm\xCEr = %.1lf N/mm²,  ", OLI_Line_Prefix, index, fy[0]);
  Printf_OLI(list, "f\xCE\\y%s,t\xF3" "80mm\xCEr = %.1lf N/mm²,  ", index, fy[1]);
  Printf_OLI(list, "f\xCE\\y%s,t>80mm\xCEr = %.1lf N/mm²\n", index, fy[2]);
  Printf_OLI(list, "%schar. Zugfestigkeit f\xCE\\u%s,t\xF3" "40mm\xCEr = %.1lf N/mm²,  ", OLI_Line_Prefix, index, fu[0]);
  Printf_OLI(list, "f\xCE\\u%s,t\xF3" "80mm\xCEr = %.1lf N/mm²,  ", index, fu[1]);
  Printf_OLI(list, "f\xCE\\u%s,t>80mm\xCEr = %.1lf N/mm²\n", index, fu[2]);
}

// Runs body between an indent raised by 0.3 cm and its reset.
template <typename Body>
void With_Indent(Body body) {
  Add_OLI_Para_Indent(0.3);
  // A return inside the passed lambda ends only the lambda, so the indent is still taken back
  // afterwards.
  body();
  Add_OLI_Para_Indent(-0.3);
}

}  // namespace

// The numbers in these lists are row positions of EN_Grade_Table. Inserting or moving a row means
// adapting all six lists, the id table below and its inverse.
int Is_Grade_S235(int index) { return In_List(index, {0, 12, 15}) ? 1 : 0; }
int Is_Grade_S275(int index) { return In_List(index, {1, 4, 8, 16, 18, 22}) ? 1 : 0; }
int Is_Grade_S355(int index) { return In_List(index, {2, 5, 9, 13, 17, 19, 23}) ? 1 : 0; }
int Is_Grade_S420(int index) { return In_List(index, {6, 10, 20, 24}) ? 1 : 0; }
int Is_Grade_S460(int index) { return In_List(index, {3, 7, 11, 14, 21, 25}) ? 1 : 0; }
// Overlaps with the strength groups: row 12 is also S235 and row 13 also S355.
int Is_Grade_Weathering(int index) { return In_List(index, {12, 13}) ? 1 : 0; }

// Several rows share one id, as the product forms are not told apart there: S235, S235 W and S235
// H (rows 0, 12, 15) all give 5. Stainless rows and indexes out of range give -1.
int Get_Steel_Grade_Id_Of_EN_Grade(int index) {
  static const int ids[EN_GRADE_LAST_STEEL + 1] = {5,  6,  7,  32, 8, 10, 33, 12, 9,  11, 34, 13, 5,
                                                   7,  12, 5,  6,  7, 6,  7,  33, 12, 6,  7,  33, 12};
  return index >= 0 && index <= EN_GRADE_LAST_STEEL ? ids[index] : -1;
}

// Inverse of Get_Steel_Grade_Id_Of_EN_Grade for rows 0 to 11 only. Later rows come back as the
// base row of their id: S355 H (row 17) gives id 7, and id 7 gives row 2.
int Get_EN_Grade_Of_Steel_Grade_Id(int id) {
  switch (id) {
    case 5: return 0;
    case 6: return 1;
    case 7: return 2;
    case 8: return 4;
    case 9: return 8;
    case 10: return 5;
    case 11: return 9;
    case 12: return 7;
    case 13: return 11;
    case 32: return 3;
    case 33: return 6;
    case 34: return 10;
    default: return -1;
  }
}

// The result points into a ring of ten static buffers. Ten names can be used side by side, for
// instance in one print call; the eleventh call overwrites the first. Callers must copy a name
// they want to keep, and the shared ring is not protected between threads.
const char* Get_EN_Grade_Name(int user_values, int index) {
  static char buffers[10][20];
  static int next = 0;
  char* name = buffers[next];
  next = (next + 1) % 10;
  name[0] = '\0';
  // User values, stainless rows and indexes out of range give an empty string, never null, so the
  // result can go straight into a %s.
  if (user_values == 0 && index >= 0 && index <= EN_GRADE_LAST_STEEL) {
    snprintf(name, sizeof buffers[0], "%s", EN_Grade_Table[index].Name);
    // Takes off the blanks that pad the table names to 15 characters.
    for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; n--) name[n - 1] = '\0';
  }
  return name;
}

// A table grade is limited to 150 mm; in every other case the caller's own value comes back
// unchanged.
double Get_EN_Grade_Max_Thickness(int user_values, int index, double value) {
  return user_values == 0 && index >= 0 && index <= EN_GRADE_LAST_STEEL ? 150.0 : value;
}

void Init_Steel_Grade_Choice_Names() {
  static bool filled = false;
  if (filled) return;
  // An id of -1 marks a separator line at positions 3 and 7, the same positions that
  // Update_Grade_Table_Grade steps back from.
  static const int ids[11] = {5, 6, 7, -1, 8, 10, 12, -1, 9, 11, 13};
  for (int i = 0; i < 11; i++)
    snprintf(Grade_Module_List[i], sizeof Grade_Module_List[i], "%s",
             ids[i] < 0 ? "---" : Get_Steel_Grade_Name(ids[i]));
  filled = true;
}

namespace {

Material_Record Make_Initial_Material() {
  Material_Record m;
  // Zeroing sets kind 0, grade 0 and no user values, but also leaves all strengths at 0. They stay
  // so until Check_Material or Set_Material_Default fills them.
  std::memset(&m, 0, sizeof m);
  Pad_String_To_Width(m.Name, NAME_WIDTH);
  m.E = E_STEEL;
  m.G = E_STEEL * G_OVER_E;
  m.Nu = 0.3;
  m.Alpha_T = ALPHA_T_STEEL;
  m.Beta_W = 0.8;
  return m;
}

}  // namespace

// Every record that holds a material lays these defaults (some hundred times per load case), so
// they are made once and copied.
int Init_Material(Material_Record* m) {
  if (m == nullptr) return 0;
  static const Material_Record initial = Make_Initial_Material();
  // A byte copy is valid because the record holds only numbers and a character array. A member
  // that owns memory, such as a std::string, would break this and the memset above.
  std::memcpy(static_cast<void*>(m), &initial, sizeof *m);
  return 0;
}

// Goes one step beyond Init_Material: the record has the S235 strengths at once, with the pair up
// to 40 mm as the current one, and can be used without a call of Check_Material.
int Set_Material_Default(Material_Record* m) {
  if (m == nullptr) return 0;
  Init_Material(m);
  const EN_Grade_Row& s235 = EN_Grade_Table[0];
  m->Fy_40 = m->Fy = s235.Fy_40;
  m->Fu_40 = m->Fu = s235.Fu_40;
  m->Fy_80 = m->Fy_Over_80 = s235.Fy_80;
  m->Fu_80 = m->Fu_Over_80 = s235.Fu_80;
  m->Beta_W = s235.Beta_W;
  return 0;
}

// Brings the record into line with its kind, grade and thickness: either the user values are
// checked and the matching pair becomes current, or the grade's table values overwrite the stored
// ones. Returns nonzero when a user value failed or a negative grade index was replaced. list and
// prefix may be null; show controls the message boxes.
int Check_Material(Material_Record* m, double t, FILE* list, int show, const char* prefix) {
  if (m == nullptr) return 0;
  prefix = Safe(prefix);
  const double t_w = Working_Thickness(m, t, show, prefix);
  int error = 0;
  if (m->User_Values) {
    error = m->Kind == KIND_ALU ? Check_User_Alu(m, list, show, prefix)
                                : Check_User_Steel(m, t_w, list, show, prefix);
  } else if (m->Kind == KIND_EN) {
    error = Update_EN_Grade(m, t_w);
  } else if (m->Kind == KIND_GRADE_TABLE) {
    error = Update_Grade_Table_Grade(m, t_w);
  } else if (m->Kind == KIND_ALU) {
    Update_Alu_Grade(m);
  }
  // Has to come after the updates, since G follows from the E just set: 210000 gives about 80769
  // N/mm². Any G and nu held before are overwritten, for user values too; a record of another kind
  // keeps its own.
  if (m->Kind == KIND_EN || m->Kind == KIND_GRADE_TABLE || m->Kind == KIND_ALU) {
    m->Nu = 0.3;
    m->G = m->E * G_OVER_E;
  }
  // Copied last because the updates may correct the index, for example from 7 to 6 for kind 1.
  m->Ref_Grade_Index = m->Grade_Index;
  Pad_String_To_Width(m->Name, NAME_WIDTH);
  return error;
}

int Copy_Material(const Material_Record* src, Material_Record* dst) { return Copy_Record(src, dst, Init_Material); }

// Selects from the pairs stored in the source without reading a table, reporting or capping t at
// 80 mm, so the source must have been updated before. Above 80 mm the third pair is taken for
// every kind.
int Copy_Material_For_Thickness(const Material_Record* src, Material_Record* dst, double t) {
  if (dst == nullptr) return 0;
  Copy_Material(src, dst);
  Take_Strengths_For_Thickness(dst, t);
  return 0;
}

// Two null pointers count as unequal. Names are not compared, so materials that differ only in
// their name are equal.
int Is_Material_Equal(const Material_Record* a, const Material_Record* b) {
  if (a == nullptr || b == nullptr) return 0;
  if (a->User_Values != b->User_Values || a->Grade_Index != b->Grade_Index || a->Kind != b->Kind)
    return 0;
  // The range pairs, E and beta_w matter only for user values; otherwise kind and grade stand for
  // them.
  if (a->User_Values &&
      !(Near_Value(a->Fy_40, b->Fy_40) && Near_Value(a->Fu_40, b->Fu_40) && Near_Value(a->Fy_80, b->Fy_80) &&
        Near_Value(a->Fu_80, b->Fu_80) && Near_Value(a->Fy_Over_80, b->Fy_Over_80) &&
        Near_Value(a->Fu_Over_80, b->Fu_Over_80) && Near_Value(a->E, b->E) && Near_Value(a->Beta_W, b->Beta_W)))
    return 0;
  // The current strengths count as well: S235 updated for 20 mm (f_y = 235) and for 60 mm (215)
  // are unequal despite the same grade.
  return Near_Value(a->Fy, b->Fy) && Near_Value(a->Fu, b->Fu) && Near_Value(a->G, b->G) &&
                 Near_Value(a->Nu, b->Nu) && Near_Value(a->Alpha_T, b->Alpha_T)
             ? 1
             : 0;
}

int Write_Material(FILE* file, const Material_Record* m) {
  if (file == nullptr || m == nullptr) return 1;
  // Padded to its 25 characters, so that an empty name is a word as well and shifts no later field.
  char name[NAME_WIDTH];
  std::memcpy(name, m->Name, NAME_WIDTH);
  name[NAME_WIDTH - 1] = '\0';
  const std::string field = Make_String_Field(name, NAME_WIDTH - 1, NAME_WIDTH - 1, true, "Materialname");
  ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
  // The chain stops at the first failed write. The two 0.0 hold the places where version 0 had f_y
  // and f_u, so the later fields keep their positions. Kind is not written; whoever reads the
  // block has to know it.
  const bool ok = io->fprintf(file, " %d\n", MATERIAL_VERSION) >= 0 &&
                  io->fprintf(file, " %d %d %lf %lf %lf", m->Grade_Index, m->User_Values, 0.0, 0.0,
                              m->Beta_W) >= 0 &&
                  io->fprintf(file, " %lf %lf %lf %lf", m->E, m->Nu, m->G, m->Alpha_T) >= 0 &&
                  io->fprintf(file, " %lf %lf %lf %lf %lf %lf\n", m->Fy_40, m->Fu_40, m->Fy_80,
                              m->Fu_80, m->Fy_Over_80, m->Fu_Over_80) >= 0 &&
                  Write_String_Field_Word(file, field) == 0 && io->fprintf(file, "\n") >= 0;
  return ok && !ferror(file) ? 0 : 1;
}

const Value_Range Material_Strength_Range = {0.0, HUGE_VAL, 0, "N/mm²"};
const Value_Range Material_Beta_W_Range = {0.0, HUGE_VAL, 0, ""};

namespace {

const Value_Range Material_Nu_Range = {0.0, 0.5, 0, "", 0, 1};

// A strength, E, G or beta_w of the block is refused where it is read when it is negative, naming
// its field: Check_Material reports such a value but keeps it (a negative E turns every stiffness and
// G = E / 2.6, a negative beta_w the fillet welds' f_u / (beta_w gamma_M2) of EN 1993-1-8 4.5.3.2,
// into a negative resistance). 0 stays a value the block may hold: an aluminium grade has no beta_w,
// and the joint's separating layer keeps E = 0 and with it G = 0. Poisson's ratio of an isotropic
// material lies in 0 <= nu < 0.5 (G = E / (2 (1 + nu)) and the bulk modulus E / (3 (1 - 2 nu))
// positive); a record of a kind that the update does not fill keeps the nu it read, and the plate
// buckling computes with it. Version 0 keeps f_y and f_u in two places that later versions write as
// 0 and drop; a place dropped (used false) takes any finite number.
int Read_Block_Value(FILE* file, bool used, double* value, const char* field,
                     const Value_Range& range = Material_Strength_Range) {
  return used ? Read_Double_Token_Field(file, value, field, range) : Read_Double_Token_Named(file, value, field);
}

}  // namespace

// Kind is not part of the block but decides the final update, so the caller must set it in the
// record beforehand. Returns 1 on failure, and the record may then be partly filled.
int Read_Material(FILE* file, Material_Record* m) {
  if (file == nullptr || m == nullptr) return 1;
  int version = 0;
  if (Read_Int_Token_Named(file, &version, "Version des Materials") ||
      !Check_Block_Version(file, version, MATERIAL_VERSION, Data_Kind_Input, "des Materials"))
    return 1;
  double a = 0.0;
  double b = 0.0;
  // The order of these calls is the order of the fields in the file; || reads them from left to
  // right and stops at the first error.
  if (Read_Int_Token_Named(file, &m->Grade_Index, "Material: Güte") ||
      Read_Flag_Token(file, &m->User_Values, "eigene Materialwerte") ||
      Read_Block_Value(file, version == 0, &a, "Material: f_y") ||
      Read_Block_Value(file, version == 0, &b, "Material: f_u") ||
      Read_Block_Value(file, true, &m->Beta_W, "Material: beta_w", Material_Beta_W_Range) ||
      Read_Block_Value(file, true, &m->E, "Material: E-Modul E") ||
      Read_Block_Value(file, true, &m->Nu, "Material: Querdehnzahl nu", Material_Nu_Range) ||
      Read_Block_Value(file, true, &m->G, "Material: Schubmodul G") ||
      Read_Double_Token_Named(file, &m->Alpha_T, "Material: Temperaturausdehnungskoeffizient alpha_T"))
    return 1;
  if (version == 0) {
    // Version 0 knew no thickness ranges, so its one pair is used for all three.
    m->Fy_40 = m->Fy_80 = m->Fy_Over_80 = a;
    m->Fu_40 = m->Fu_80 = m->Fu_Over_80 = b;
  } else if (Read_Block_Value(file, true, &m->Fy_40, "Material: f_y (t <= 40 mm)") ||
             Read_Block_Value(file, true, &m->Fu_40, "Material: f_u (t <= 40 mm)") ||
             Read_Block_Value(file, true, &m->Fy_80, "Material: f_y (40 < t <= 80 mm)") ||
             Read_Block_Value(file, true, &m->Fu_80, "Material: f_u (40 < t <= 80 mm)") ||
             Read_Block_Value(file, true, &m->Fy_Over_80, "Material: f_y (t > 80 mm)") ||
             Read_Block_Value(file, true, &m->Fu_Over_80, "Material: f_u (t > 80 mm)")) {
    return 1;
  }
  if (version >= 2) {
    // The name field holds 25 characters; the rest of a longer word is dropped.
    char name[NAME_WIDTH];
    // The second conversion skips the rest of an overlong word, which would otherwise be read as
    // the next field. It stores nothing and is not counted, so a short name also returns 1; only a
    // missing word gives less.
    if (fscanf(file, "%25s%*[^ \t\r\n]", name) < 1) {
      Note_Read_Error(file, "Material: Name fehlt (Dateiende)");
      return 1;
    }
    // A word in the file cannot contain blanks, so tildes stand for them and are turned back here.
    Replace_Tilde_By_Blank(name);
    std::memcpy(m->Name, name, NAME_WIDTH);
  }
  // With t = 0 the pair up to 40 mm becomes current, and callers update again for their real
  // thickness. For table grades the strengths just read are replaced by the table's. The result is
  // ignored and nothing is shown, so a doubtful user value does not stop the reading.
  Check_Material(m, 0.0, nullptr, 0, nullptr);
  return 0;
}

// Prints the strengths of the last update, so Check_Material must have run for the thickness in
// question. Null pointers and kinds above 2 print nothing.
int Print_Material(const Material_Record* m, FILE* list, int flags, int with_values,
                   const char* index) {
  if (m == nullptr || list == nullptr || m->Kind > KIND_ALU) return 0;
  index = Safe(index);
  if (m->Kind == KIND_ALU) {
    if (!Print_Alu_Head(m, list, with_values)) return 0;
    With_Indent([&] { Print_Alu_Values(m, list, flags, index); });
    return 0;
  }
  if (!Print_Steel_Head(m, list, with_values)) return 0;
  With_Indent([&] {
    Print_Current_Values(m, list, index);
    Print_Beta_W_Line(m, list, flags, index);
    Print_E_Line(m, list, flags, index);
    if (flags & 0x80)
      Printf_OLI(list, "%sTemperaturausdehnungskoeffizient \xBA\xCE\\T%s\xCEr = %.2lf%s10\xCE/-5\xCEr 1/K\n",
                 OLI_Line_Prefix, index, m->Alpha_T, OLI_Times_Sign);
  });
  return 0;
}

int Print_Material_By_Thickness(const Material_Record* m, FILE* list, int flags, int with_values,
                                const char* index) {
  if (m == nullptr || list == nullptr || m->Kind > KIND_ALU) return 0;
  // Aluminium has the same strengths in every range, so the plain print already says everything.
  if (m->Kind == KIND_ALU) return Print_Material(m, list, flags, with_values, index);
  index = Safe(index);
  if (!Print_Steel_Head(m, list, with_values)) return 0;
  With_Indent([&] {
    // Stainless grades have one pair for every thickness, so three equal ranges would only repeat
    // it.
    if (m->Grade_Index > EN_GRADE_LAST_STEEL)
      Print_Current_Values(m, list, index);
    else
      Print_Range_Values(m, list, index);
    Print_Beta_W_Line(m, list, flags, index);
    Print_E_Line(m, list, flags, index);
  });
  return 0;
}
