// Row helpers of the variant sheets and the plate, bolt and weld rows they place.
#include "elementcheck/variant_rows.h"

#include <cstdio>

#include "app/sheet_widgets.h"
#include "elementcheck/variant_helpers.h"
#include "fastener/bolt_tables.h"
#include "graphics/screen_draw.h"
#include "material/steel_grade_rows.h"

namespace {

int Plate_Label_Mode = 0;
int Plate_Label_Width = 110;

constexpr int BOLT_SIZES = 12;     // M5 .. M36
constexpr int BOLT_CLASSES = 10;   // 4.6 .. 80

// The choice tables of the bolt rows, filled from the bolt tables on first use.
View_Choice_Entry Size_Choices[BOLT_SIZES];
View_Choice_Entry Class_Choices[BOLT_CLASSES];
char Size_Texts[BOLT_SIZES][8];
char Class_Texts[BOLT_CLASSES][8];

void Fill_Bolt_Choices()
{
    static bool filled = false;
    if (filled) return;
    filled = true;
    for (int i = 0; i < BOLT_SIZES; ++i) {
        std::snprintf(Size_Texts[i], sizeof Size_Texts[i], "%s", Get_Bolt_Size_Name(i));
        Size_Choices[i] = {Screen_Black, Size_Texts[i]};
    }
    for (int i = 0; i < BOLT_CLASSES; ++i) {
        std::snprintf(Class_Texts[i], sizeof Class_Texts[i], "%s", Get_Bolt_Class_Name(i));
        Class_Choices[i] = {Screen_Black, Class_Texts[i]};
    }
}

} // namespace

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
    if (on_change) Set_View_Item_Callback(s.area, on_change);
    if (unit) Add_Text_to_View_Area(s.area, unit_x, y, unit, VARIANT_FONT_NORMAL, s.unit_colour, 0);
}

void Variant_Hint(int area, int x, int y)
{
    if (Variant_Sheet_Hints) Add_Text_to_View_Area(area, x, y, Variant_Hint_Text, VARIANT_FONT_SMALL, Variant_Hint_Colour, 0);
}

int Set_Variant_Plate_Label_Mode(int mode)
{
    Plate_Label_Mode = mode == 1 || mode == 2 ? mode : 0;
    Plate_Label_Width = Plate_Label_Mode == 1 ? 80 : Plate_Label_Mode == 2 ? 30 : 110;
    return Plate_Label_Width;
}

int Add_Variant_Plate_Rows(Plate_Record* plate, int area, int x, int* y, int step, int gap, int ignored, int active,
                           int colour, int flags, const char* subscript)
{
    if (flags == 0 || !plate) return *y;
    Variant_Row_Style s = Variant_Style(area, active);
    const int R = active ? colour : Screen_Silver;
    s.text_colour = R;
    s.unit_colour = active ? Screen_Grey_160 : Screen_Silver;
    const int W = Plate_Label_Width;
    struct Row {
        int flag;
        const char *long_label, *short_label, *symbol;
        int dx;
        double* field;
    };
    const Row rows[] = {{0x40, "Blechdicke", "Dicke", "t", 6, &plate->T},
                        {0x20, "Blechbreite", "Breite", "b", 8, &plate->B},
                        {0x10, "Blechlänge", "Länge", "l", 4, &plate->L}};
    for (const Row& r : rows) {
        if (!(flags & r.flag)) continue;
        if (Plate_Label_Mode != 2)
            Variant_Text(s, x, *y, Plate_Label_Mode == 1 ? r.short_label : r.long_label, VARIANT_FONT_NORMAL, R);
        Variant_Symbol(s, x + W - 30, *y, r.symbol, subscript, r.dx, R);
        Variant_Number(s, x + W, *y, r.field, "%6.1f", Clamp_Non_Negative_Callback, "mm", x + W + 65, s.slot);
        *y += step;
    }
    if (flags & 0x01)
        Add_Steel_Grade_Rows_to_View_Area(&plate->Material, area, x, y, step, gap, ignored, active, colour, flags);
    Take_Item_Active_Slot(active ? 1 : 0);
    return *y;
}

int Add_Variant_Bolt_Rows(Bolt_Record* bolt, int area, int x, int* y, int step, int, int, int active, int, int)
{
    if (!bolt) return *y;
    Fill_Bolt_Choices();
    Variant_Row_Style s = Variant_Style(area, active);
    Variant_Text(s, x, *y, "Schraube", VARIANT_FONT_NORMAL, s.text_colour);
    Add_Text_Choice_to_View_Area(area, x + 110, *y, Size_Choices, VARIANT_FONT_NORMAL, 4, BOLT_SIZES, &bolt->Size_Index,
                                 s.slot);
    Variant_Text(s, x + 170, *y, "FK", VARIANT_FONT_NORMAL, s.text_colour);
    Add_Text_Choice_to_View_Area(area, x + 195, *y, Class_Choices, VARIANT_FONT_NORMAL, 4, BOLT_CLASSES,
                                 &bolt->Class_Index, s.slot);
    *y += step;
    Take_Item_Active_Slot(active ? 1 : 0);
    return *y;
}

int* Add_Variant_Weld_Rows(Weld_Record* weld, int area, int x, int* y, int step, int, int, int active, int)
{
    if (!weld) return y;
    Variant_Row_Style s = Variant_Style(area, active);
    if (weld->Type == 2) {
        Add_Check_Box_to_View_Area(area, x, *y, "durchgeschweißt", VARIANT_FONT_NORMAL, s.text_colour,
                                   &weld->Full_Penetration, s.slot);
    } else {
        Variant_Symbol(s, x - 35, *y, "a", "", 0, s.text_colour);
        Variant_Number(s, x, *y, &weld->A, "%6.1f", Clamp_Non_Negative_Callback, "mm", x + 65, s.slot);
    }
    *y += step;
    Take_Item_Active_Slot(active ? 1 : 0);
    return y;
}
