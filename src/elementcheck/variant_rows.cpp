// Row helpers of the variant sheets.
#include "elementcheck/variant_rows.h"


#include "frame/sheet_widgets.h"
#include "elementcheck/variant_helpers.h"
#include "graphics/screen_draw.h"
#include "material/steel_grade_rows.h"

// Places the text, symbol, number and hint items of the sheets on a view area. A style carries the
// area, an activity slot and two matching colours; Variant_Next_Slot exchanges slot and colours in
// place, so rows added afterwards can be active or grey independently of earlier ones. The field's
// slot and the text colours are separate arguments, so a caller can lock one field within a black
// group.
Variant_Row_Style Variant_Style(int area, int active)
{
    Variant_Row_Style s{area, nullptr, 0, 0};
    Variant_Next_Slot(&s, active);
    return s;
}

void Variant_Next_Slot(Variant_Row_Style* s, int active)
{
    s->slot = Take_Item_Active_Slot(active ? 1 : 0);
    s->text_colour = active ? Screen_Black : Screen_Grey;
    s->unit_colour = active ? Screen_Grey_160 : Screen_Grey;
}

void Variant_Text(const Variant_Row_Style& s, int x, int y, const char* text, int font, int colour)
{
    Add_Text_to_View_Area(s.area, x, y, text, font, colour, 0);
}

void Variant_Symbol(const Variant_Row_Style& s, int x, int y, const char* letter, const char* subscript, int dx,
                    int colour)
{
    Add_Text_to_View_Area(s.area, x, y, letter, VARIANT_FONT_NORMAL, colour, 0);
    if (subscript && *subscript) Add_Text_to_View_Area(s.area, x + dx, y + 2, subscript, VARIANT_FONT_SMALL, colour, 0);
}

void Variant_Number(const Variant_Row_Style& s, int x, int y, double* value, const char* format,
                    View_Change_Fct on_change, const char* unit, int unit_x, int* active)
{
    Add_Float_Edit_to_View_Area(s.area, x, y, value, format, VARIANT_FONT_NORMAL, s.text_colour, active);
    // Names only the area, not the field, so it must directly follow the field's own call, before
    // the unit adds another item.
    if (on_change) Set_View_Item_Callback(s.area, on_change);
    if (unit) Add_Text_to_View_Area(s.area, unit_x, y, unit, VARIANT_FONT_NORMAL, s.unit_colour, 0);
}

void Variant_Hint(int area, int x, int y)
{
    if (Variant_Sheet_Hints) Add_Text_to_View_Area(area, x, y, Variant_Hint_Text, VARIANT_FONT_SMALL, Variant_Hint_Colour, 0);
}
