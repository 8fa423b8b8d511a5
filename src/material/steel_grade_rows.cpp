// Material rows of a view area. The grade lists are rebuilt at every call, so all lists of one
// kind on a page show the colours of the latest rows. Choosing a grade changes only its index:
// the owner of the record derives the strengths from it. Without thickness ranges the one pair
// of strengths entered holds for every thickness and is copied into the other ranges.
#include "material/steel_grade_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "frame/sheet_widgets.h"
#include "graphics/screen_draw.h"
#include "gui/zeb.h"
#include "gui/px.h"
#include "material/alu_grades.h"
#include "widgets/view_area.h"

namespace {

// Lays the rows in which an engineer edits one material record in place. The entry function builds
// the grade list for the record's kind, adds the grade and designation rows and, with own values
// switched on, the strengths and the optional rows; each part moves the caller's y down for the
// next. The fields are given pointers into the record and into a shared ring of activity flags.
// One file-wide switch selects between a single strength pair and three thickness ranges.
constexpr int KIND_EN = 0, KIND_MODULE = 1, KIND_ALU = 2;
constexpr int EN_LIST_COUNT = 26;
constexpr int MODULE_LIST_COUNT = 11;
constexpr int ALU_NAME_SIZE = 20;
constexpr double STRENGTH_TOLERANCE = 0.001;   // N/mm²

int Show_Thickness_Ranges = 0;

// Entry i points at text i of the array declared after it, so the texts need static storage: a
// local buffer would be gone once the builder returns.
View_Choice_Entry EN_Entries[EN_LIST_COUNT];
char EN_Texts[EN_LIST_COUNT][16];
View_Choice_Entry Module_Entries[MODULE_LIST_COUNT];
char Module_Texts[MODULE_LIST_COUNT][16];
View_Choice_Entry Alu_Entries[ALU_GRADE_ROWS];
char Alu_Texts[ALU_GRADE_ROWS][ALU_NAME_SIZE];

enum Grade_Colour { GREEN, BROWN, RED };

int Rgb(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }
int Grey_192() { return Rgb(192, 192, 192); }

int Colour_Of(Grade_Colour c)
{
  return c == GREEN ? Rgb(0, 128, 0) : c == BROWN ? Rgb(128, 64, 0) : Rgb(255, 0, 0);
}

// Kind 0: the normalised (N) and weathering grades brown, the others green.
Grade_Colour EN_Colour(int i)
{
  // Both ends of a run count, and i is the zero-based row of the grade table: rows 4 to 7 are
  // brown, row 8 is green again. A row inserted into the table shifts the runs.
  const bool brown = (i >= 4 && i <= 7) || (i >= 12 && i <= 14) || (i >= 18 && i <= 21);
  return brown ? BROWN : GREEN;
}

Grade_Colour Module_Colour(int i)
{
  if (i == 3 || i == 7) return RED;
  return i >= 4 && i <= 6 ? BROWN : GREEN;
}

// Aluminium alloys by family: the brown runs of the alloy table, green between them.
Grade_Colour Alu_Colour(int i)
{
  // First and last row of each run, both included; a run of one row repeats its number, as 54
  // does. Row 53 lies in no run and is green.
  static const int brown[][2] = {{4, 7},   {12, 16}, {21, 23}, {30, 35}, {39, 44}, {47, 50}, {54, 54},
                                 {57, 63}, {68, 74}, {80, 80}, {89, 91}, {93, 94}};
  for (const auto& run : brown)
    if (i >= run[0] && i <= run[1]) return BROWN;
  return GREEN;
}

void Fill_Entry(View_Choice_Entry* entry, char* copy, int size, const char* text, Grade_Colour colour, bool active)
{
  // A name longer than the list's room is cut to it.
  const char* name = text != nullptr ? text : "";
  // One place is kept for the terminator: with size 16 a name of 20 characters keeps 15. size must
  // be at least 1, since 0 - 1 wraps to the largest unsigned value and lifts the limit.
  const std::size_t n = std::min(std::strlen(name), static_cast<std::size_t>(size) - 1);
  std::memcpy(copy, name, n);
  copy[n] = '\0';
  entry->text = copy;
  entry->colour = active ? Colour_Of(colour) : Grey_192();
}

// The list of the kind, rebuilt; nullptr for kinds without one.
const View_Choice_Entry* Build_Grade_List(int kind, bool active, int* count, int* width)
{
  if (kind == KIND_EN) {
    for (int i = 0; i < EN_LIST_COUNT; ++i)
      Fill_Entry(&EN_Entries[i], EN_Texts[i], 16, EN_Grade_Table[i].Name, EN_Colour(i), active);
    *count = EN_LIST_COUNT;
    *width = 12;
    return EN_Entries;
  }
  if (kind == KIND_MODULE) {
    Init_Steel_Grade_Choice_Names();
    for (int i = 0; i < MODULE_LIST_COUNT; ++i)
      Fill_Entry(&Module_Entries[i], Module_Texts[i], 16, Grade_Module_List[i], Module_Colour(i), active);
    *count = MODULE_LIST_COUNT;
    *width = 12;
    return Module_Entries;
  }
  if (kind == KIND_ALU) {
    for (int i = 0; i < ALU_GRADE_ROWS; ++i)
      Fill_Entry(&Alu_Entries[i], Alu_Texts[i], ALU_NAME_SIZE, Get_Alu_Grade_Name(i), Alu_Colour(i), active);
    *count = ALU_GRADE_ROWS;
    *width = 16;
    return Alu_Entries;
  }
  // count and width stay untouched here, so the caller starts them at 0 and adds no choice when
  // the list is null.
  return nullptr;
}

// Where the value rows put their parts, and in which colours.
struct Value_Row_Style {
  int area, x, row_colour, unit_colour;
  int* slot;
};

// One value row: label, symbol with its subscript, the number field with its callback, the unit.
void Add_Value_Row(const Value_Row_Style& s, int y, const char* label, const char* symbol, int symbol_dx,
                   const char* subscript, int subscript_dx, double* value, int edit_dx, const char* format,
                   int edit_colour, View_Change_Fct callback, const char* unit)
{
  Add_Text_to_View_Area(s.area, s.x + 20, y, label, ZEB_FONT_NORMAL, s.row_colour, 0);
  Add_Text_to_View_Area(s.area, s.x + symbol_dx, y, symbol, ZEB_FONT_NORMAL, s.row_colour, 0);
  Add_Text_to_View_Area(s.area, s.x + subscript_dx, y + 2, subscript, ZEB_FONT_SMALL, s.row_colour, 0);
  Add_Float_Edit_to_View_Area(s.area, s.x + edit_dx, y, value, format, ZEB_FONT_NORMAL, edit_colour, s.slot);
  // The call names the area but no item, so it stands directly after its number field, before the
  // unit text is added.
  Set_View_Item_Callback(s.area, callback);
  Add_Text_to_View_Area(s.area, s.x + 245, y, unit, ZEB_FONT_NORMAL, s.unit_colour, 0);
}

// An f_y and an f_u row; the f_u field is red while f_y exceeds f_u.
void Add_Strength_Rows(const Value_Row_Style& s, int y, int step, const char* fy_label, const char* fy_sub,
                       double* fy, const char* fu_sub, double* fu, bool red)
{
  Add_Value_Row(s, y, fy_label, "f", 145, fy_sub, 151, fy, 180, "%6.1f", s.row_colour, Clamp_Non_Negative_Callback,
                "N/mm²");
  Add_Value_Row(s, y + step, "char. Zugfestigkeit", "f", 145, fu_sub, 151, fu, 180, "%6.1f",
                red ? Rgb(255, 0, 0) : s.row_colour, Clamp_Non_Negative_Callback, "N/mm²");
}

// An f_y above f_u by no more than the tolerance passes, so rounding alone does not turn the field
// red.
bool Exceeds(double fy, double fu) { return fy - fu > STRENGTH_TOLERANCE; }

// One pair for every thickness: the entered pair goes into the other ranges and the current values.
void Copy_Single_Range(Material_Record* m)
{
  // The assignments run from right to left: an entered 355 in Fy_40 reaches Fy, then Fy_Over_80,
  // then Fy_80. Values typed earlier for the thicker ranges are overwritten.
  m->Fy_80 = m->Fy_Over_80 = m->Fy = m->Fy_40;
  m->Fu_80 = m->Fu_Over_80 = m->Fu = m->Fu_40;
}

void Add_Range_Groups(Material_Record* m, const Value_Row_Style& s, int* y, int step, int range_gap)
{
  struct Group {
    const char *fy_sub, *fu_sub, *note;
    double *fy, *fu;
  };
  const Group groups[3] = {
      {"y,40", "u,40", "für Blechdicke max t ≤ 40 mm", &m->Fy_40, &m->Fu_40},
      {"y,80", "u,80", "für Blechdicke 40 mm < max t ≤ 80 mm", &m->Fy_80, &m->Fu_80},
      {"y,∞", "u,∞", "für Blechdicke max t > 80 mm", &m->Fy_Over_80, &m->Fu_Over_80},
  };
  const int note_colour = *s.slot == 1 ? Rgb(4, 2, 252) : s.row_colour;
  for (const Group& g : groups) {
    // Each pair is compared by itself. With step 20 and range_gap 18 a group at y = 100 has f_y at
    // 100, f_u at 120 and its note at 132; the next group starts at 150.
    Add_Strength_Rows(s, *y, step, "char. Streckgrenze", g.fy_sub, g.fy, g.fu_sub, g.fu, Exceeds(*g.fy, *g.fu));
    Add_Text_to_View_Area(s.area, s.x + 20, *y + step + 12, g.note, ZEB_FONT_SMALL, note_colour, 0);
    *y += step + 12 + range_gap;
  }
}

void Add_Optional_Rows(Material_Record* m, const Value_Row_Style& s, int* y, int step, int flags)
{
  // A requested row moves y one step on and an omitted one leaves no gap, so the rows close up in
  // the fixed order E, beta_w, alpha_T.
  if (flags & GRADE_ROWS_E_MODULUS) {
    Add_Value_Row(s, *y, "E-Modul", "E", 145, "", 153, &m->E, 164, "%8.1f", s.row_colour, Clamp_Non_Negative_Callback,
                  "N/mm²");
    *y += step;
  }
  if (flags & GRADE_ROWS_BETA_W) {
    Add_Value_Row(s, *y, "Korrelationsbeiwert", "β", 145, "w", 153, &m->Beta_W, 180, "%6.2f", s.row_colour,
                  Clamp_Unit_Range_Callback, "");
    *y += step;
  }
  if (flags & GRADE_ROWS_ALPHA_T) {
    Add_Value_Row(s, *y, "Temperaturkoeffizient", "α", 155, "T", 163, &m->Alpha_T, 180, "%6.2f", s.row_colour,
                  Clamp_Non_Negative_Callback, "10   1/K");
    // The small exponent is raised by 6 into the blank of the unit text, so the unit reads 10^-5
    // 1/K and a coefficient of 1.2e-5 is entered as 1.2.
    Add_Text_to_View_Area(s.area, s.x + 258, *y - 6, "-5", ZEB_FONT_SMALL, s.unit_colour, 0);
    *y += step;
  }
}

} // namespace

int* Take_Item_Active_Slot(int value)
{
  // Moves on before writing and restarts at 0 after the last slot or from a negative index. After
  // ITEM_ACTIVE_POOL further calls a slot is reused, and a pointer handed out earlier then sees
  // the new value.
  Item_Active_Index = Item_Active_Index >= ITEM_ACTIVE_POOL - 1 || Item_Active_Index < 0 ? 0 : Item_Active_Index + 1;
  Item_Active_Flags[Item_Active_Index] = value;
  return &Item_Active_Flags[Item_Active_Index];
}

int* Add_Steel_Grade_Rows_to_View_Area(Material_Record* m, int area, int x, int* y, int step, int range_gap, int,
                                       int active, int colour, int flags)
{
  const bool A = active != 0;
  int count = 0, width = 0;
  const View_Choice_Entry* list = Build_Grade_List(m->Kind, A, &count, &width);
  const int label = A ? colour : Grey_192();

  Add_Text_to_View_Area(area, x, *y, m->Kind == KIND_ALU ? "Legierung" : "Stahlsorte", ZEB_FONT_NORMAL, label, 0);
  // The grade list is active only without own values, so grade and own strengths are not editable
  // together.
  int* grade_slot = Take_Item_Active_Slot(A && !m->User_Values ? 1 : 0);
  if (list != nullptr)
    Add_Text_Choice_to_View_Area(area, x + 80, *y, list, ZEB_FONT_NORMAL, width, count, &m->Grade_Index, grade_slot);
  int* input_slot = Take_Item_Active_Slot(A ? 1 : 0);
  const int unit = A ? Rgb(160, 160, 160) : Grey_192();
  const int box_x = m->Kind == KIND_EN || m->Kind == KIND_MODULE ? x + 242 : x + 265;
  Add_Check_Box_to_View_Area(area, box_x, *y, "Vorgabe", ZEB_FONT_NORMAL, label, &m->User_Values, input_slot);

  Add_Text_to_View_Area(area, x, *y + step, "Kennung", ZEB_FONT_NORMAL, label, 0);
  Add_Text_Edit_to_View_Area(area, x + 80, *y + step, m->Name, ZEB_FONT_NORMAL, label, input_slot);
  Set_View_Item_Edit_Width(area, 25);
  *y += 2 * step;

  if (m->User_Values) {
    const Value_Row_Style s = {area, x, A ? colour : Rgb(130, 130, 130), unit, Take_Item_Active_Slot(A ? 1 : 0)};
    // Aluminium keeps the single pair even inside the range variant. A kind outside the three gets
    // no strength rows but still its optional rows.
    if ((m->Kind == KIND_EN || m->Kind == KIND_MODULE) && Show_Thickness_Ranges) {
      Add_Range_Groups(m, s, y, step, range_gap);
    } else if (m->Kind == KIND_EN || m->Kind == KIND_MODULE || m->Kind == KIND_ALU) {
      Add_Strength_Rows(s, *y, step, m->Kind == KIND_ALU ? "0,2%-Dehngrenze" : "char. Streckgrenze",
                        m->Kind == KIND_ALU ? "o" : "y", &m->Fy_40, "u", &m->Fu_40, Exceeds(m->Fy, m->Fu));
      Copy_Single_Range(m);
      *y += 2 * step;
    }
    Add_Optional_Rows(m, s, y, step, flags);
  }
  Take_Item_Active_Slot(A ? 1 : 0);
  return y;
}

int* Add_Steel_Grade_Range_Rows_to_View_Area(Material_Record* m, int area, int x, int* y, int step, int range_gap,
                                             int ignored, int active, int colour, int flags)
{
  // The earlier value is put back after the call, so later plain calls show the single pair again.
  const int saved = Show_Thickness_Ranges;
  Show_Thickness_Ranges = 1;
  int* result = Add_Steel_Grade_Rows_to_View_Area(m, area, x, y, step, range_gap, ignored, active, colour, flags);
  Show_Thickness_Ranges = saved;
  return result;
}
