// Plate rows (thickness, width, length and the plate's material) and the block of partial safety
// factors "Materialsicherheit", with the helpers every element row family shares: colours by RGB,
// activity slots of the item ring and the value row of label, symbol, field and unit.
#include "elementcheck/element_rows.h"

#include <cmath>

#include "frame/sheet_widgets.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "material/steel_grade_rows.h"
#include "widgets/view_area.h"

namespace {

// Set_Plate_Label_Mode changes this pair together and both stay in force for later plate rows, so
// a page that needs another label style must set it before adding its rows. The initial 110 is the
// width that belongs to mode 0.
int Plate_Label_Mode = 0;
int Plate_Label_Width = 110;

constexpr int FONT_HEADING = ZEB_FONT_NORMAL | VIEW_FONT_BOLD;

// One plate row: shown when its flag bit is set, with the field as a pointer to member so that one
// table serves every plate record. subscript_dx counts from the symbol, not from the row's x.
struct Plate_Dimension {
  int flag;
  const char *long_label, *short_label, *symbol;
  int subscript_dx;
  double Plate_Record::*field;
};

const Plate_Dimension Plate_Dimensions[] = {
    {PLATE_ROWS_THICKNESS, "Blechdicke", "Dicke", "t", 6, &Plate_Record::T},
    {PLATE_ROWS_WIDTH, "Blechbreite", "Breite", "b", 8, &Plate_Record::B},
    {PLATE_ROWS_LENGTH, "Blechlänge", "Länge", "l", 4, &Plate_Record::L},
};

// One factor row. A row may carry several flag bits and appears as soon as one of them is
// requested. leader is used with the long labels only; a null short_label leaves the row with just
// its symbol and field.
struct Gamma_Row {
  int flags;
  const char *long_label, *leader, *short_label, *subscript;
  double Gamma_M_Record::*factor;
};

const Gamma_Row Gamma_Rows[] = {
    {0x0004 | 0x0010 | 0x0040 | 0x0100, "Beanspruchbarkeit von Querschnitten", ". . . . . . . . . . . . .",
     "Querschnitte", "M0", &Gamma_M_Record::Gamma_M0},
    {0x0008, "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen", nullptr, "Stabilität", "M1",
     &Gamma_M_Record::Gamma_M1},
    {0x0001 | 0x0002 | 0x0010 | 0x0020 | 0x0040, "Beanspruchbarkeit von Verbindungsmitteln", ". . . . . . . . .",
     "Verbindungsmittel", "M2", &Gamma_M_Record::Gamma_M2},
    {0x0100, "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ", nullptr, "Schrauben (Kat. C)", "M3",
     &Gamma_M_Record::Gamma_M3},
    {0x0080, "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)", nullptr, "Schrauben (Kat. B)", "M3,ser",
     &Gamma_M_Record::Gamma_M3_Ser},
    {0x0020, "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ", nullptr, "Injektionsschrauben", "M4",
     &Gamma_M_Record::Gamma_M4},
    {0x0040, "Beanspruchbarkeit von Bolzen im GZG", ". . . . . . . . . . . . .", "Bolzen", "M6,ser",
     &Gamma_M_Record::Gamma_M6_Ser},
    {0x1000, "Beanspruchbarkeit von Hohlprofilverbindungen", ". . . . . .", nullptr, "M5", &Gamma_M_Record::Gamma_M5},
    {0x0200, "Vorspannung hochfester Schrauben", ". . . . . . . . . . . . . . .", "Vorspannung", "M7",
     &Gamma_M_Record::Gamma_M7},
    {0x0400, "Gebrauchstauglichkeit", ". . . . . . . . . . . . . . . . . . . . . . . . . .",
     "Gebrauchstauglichkeit", "M,ser", &Gamma_M_Record::Gamma_M_Ser},
    {0x0800, "Beanspruchbarkeit von Bauteilen im Brandfall", ". . . . . . .", "Brandfall", "M,fi",
     &Gamma_M_Record::Gamma_M_Fi},
};

// Must equal the whole flags value of the M5 row: the test for flags 0 compares for equality, so a
// second bit on that row would bring it into the default selection.
constexpr int GAMMA_M5_FLAG = 0x1000;

// Example: flags 0x0040 select M0, M2 and M6,ser, because each of these rows has that bit. M5
// needs its own bit 0x1000.
bool Gamma_Row_Selected(const Gamma_Row &row, int flags)
{
  if (flags == 0) return row.flags != GAMMA_M5_FLAG;
  return (row.flags & flags) != 0;
}

}  // namespace

int Element_Colour(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

int Element_Text_Width(const char *text, int font)
{
  Pop_RFont(font);
  const int width = Get_Text_Extent_Width(text, -1);
  Push_RFont();
  return width;
}

int *Take_Element_Slot(bool on) { return Take_Item_Active_Slot(on ? 1 : 0); }

void Add_Element_Value_Row(const Element_Value_Row &row, int y, int label_dx, const char *label, int symbol_dx,
                           const char *symbol, int subscript_dx, const char *subscript, int edit_dx, double *value,
                           const char *format, void (*callback)(int, double *), int unit_dx, const char *unit)
{
  if (label) Add_Text_to_View_Area(row.area, row.x + label_dx, y, label, ZEB_FONT_NORMAL, row.colour, 0);
  Add_Text_to_View_Area(row.area, row.x + symbol_dx, y, symbol, ZEB_FONT_NORMAL, row.colour, 0);
  Add_Text_to_View_Area(row.area, row.x + subscript_dx, y + 2, subscript, ZEB_FONT_SMALL, row.colour, 0);
  Add_Float_Edit_to_View_Area(row.area, row.x + edit_dx, y, value, format, ZEB_FONT_NORMAL, row.colour, row.slot);
  // The callback call names only the area, not the field, so it has to follow the number field
  // directly, before the unit adds another item.
  if (callback) Set_View_Item_Callback(row.area, callback);
  if (unit) Add_Text_to_View_Area(row.area, row.x + unit_dx, y, unit, ZEB_FONT_NORMAL, row.unit_colour, 0);
}

void Make_Absolute_Callback(int, double *number) { Make_Float_Absolute(number); }

int Set_Plate_Label_Mode(int mode)
{
  // An unknown mode falls back to the long labels: mode 5 is stored as 0 and gives the width 110.
  Plate_Label_Mode = mode == 1 || mode == 2 ? mode : 0;
  Plate_Label_Width = Plate_Label_Mode == 1 ? 80 : Plate_Label_Mode == 2 ? 30 : 110;
  return Plate_Label_Width;
}

int Add_Plate_Rows_to_View_Area(Plate_Record *plate, int area, int x, int *y, int step, int range_gap, int ignored,
                                int active, int colour, int flags, const char *subscript)
{
  // Nothing requested: no slot is taken from the ring and y stays where it is.
  if (flags == 0) return *y;
  const bool A = active != 0;
  const int grey = Element_Colour(192, 192, 192);
  const Element_Value_Row row = {area, x, A ? colour : grey, A ? Element_Colour(160, 160, 160) : grey,
                                 Take_Element_Slot(A)};
  // W is the offset of the number field, and the symbol stands 30 px to its left. In mode 0 the
  // symbol is at 80, the field at 110 and the unit at 175; in mode 2 the symbol moves to 0, where
  // the label would have been.
  const int W = Plate_Label_Width;
  for (const Plate_Dimension &d : Plate_Dimensions) {
    if (!(flags & d.flag)) continue;
    const char *label = Plate_Label_Mode == 0 ? d.long_label : Plate_Label_Mode == 1 ? d.short_label : nullptr;
    Add_Element_Value_Row(row, *y, 0, label, W - 30, d.symbol, W - 30 + d.subscript_dx, subscript ? subscript : "",
                          W, &(plate->*d.field), "%6.1f", Clamp_Non_Negative_Callback, W + 65, "mm");
    *y += step;
  }
  // The material rows get the y pointer itself and the caller's own colour and activity, not the
  // greyed colours worked out above.
  if (flags & PLATE_ROWS_MATERIAL)
    Add_Steel_Grade_Rows_to_View_Area(&plate->Material, area, x, y, step, range_gap, ignored, active, colour, flags);
  Take_Element_Slot(A);
  return *y;
}

int *Add_Gamma_M_Rows_to_View_Area(Gamma_M_Record *factors, int area, int x, int *y, int step, int, int, int active,
                                   int flags, int label_style)
{
  const bool A = active != 0;
  const int black = Element_Colour(0, 0, 0);
  Add_Text_to_View_Area(area, x, *y, "Materialsicherheit", FONT_HEADING, black, 0);
  // The check box depends on activity alone. If it shared the slot of the factors, ticking it
  // would disable it and the user could not untick it.
  int *heading_slot = Take_Element_Slot(A);
  const int H = A ? black : Element_Colour(192, 192, 192);
  Add_Text_to_View_Area(area, x + 110, *y, "(", ZEB_FONT_NORMAL, H, 0);
  Add_Check_Box_to_View_Area(area, x + 137, *y, "genormt)", ZEB_FONT_NORMAL, H, &factors->Genormt, heading_slot);
  *y += step + (label_style == 0 ? 5 : 0);

  // The factors can be edited only while the page is active and Genormt is 0. This is decided
  // while the rows are built.
  int *factor_slot = Take_Element_Slot(A && factors->Genormt == 0);
  // With label_style 0 the rows are black in either state; in the other styles factors that cannot
  // be edited turn blue.
  const int M = label_style == 0 || *factor_slot == 1 ? black : Element_Colour(4, 2, 252);
  // Rows whose symbols carry the long subscripts "M3,ser" and "M,ser" push the symbol column left.
  const int r = label_style == 0 ? 200 : (flags == 0 || (flags & 0x128)) ? 385 : 360;
  // Example with long labels: flags 0 give r = 385 and o = 335, flags 0x0008 give r = 385 and o =
  // 350, since neither long subscript is shown. Style 0 gives r = 200 and o = 165.
  const int o = r - 35 - (label_style > 0 && (flags == 0 || (flags & 0x480)) ? 15 : 0);
  const Element_Value_Row row = {area, x, M, M, factor_slot};
  const int leader_colour = Element_Colour(130, 130, 130);
  for (const Gamma_Row &g : Gamma_Rows) {
    if (!Gamma_Row_Selected(g, flags)) continue;
    const char *label = label_style > 0 ? g.long_label : g.short_label;
    if (label_style > 0 && g.leader)
      Add_Text_to_View_Area(area, x + o - 10, *y, g.leader, ZEB_FONT_NORMAL, leader_colour, 1);
    Add_Element_Value_Row(row, *y, 0, label, o, "γ", o + 8, g.subscript, r, &(factors->*g.factor), "%6.2f",
                          Clamp_Non_Negative_Callback, r + 65, "");
    *y += step;
  }
  Take_Element_Slot(A);
  return y;
}
