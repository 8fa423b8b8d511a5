// The bar-area picker "Bew.fläche Stabstahl": a count of bars for each diameter from 6 to 28 mm,
// the area of each group and their total in cm², the total handed back in m². Counts and the
// sheet's place are kept for the next opening.
#include "toolkit/bar_rules.h"
#include "toolkit/text_fields.h"
#include "base/numeric.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <cstdio>
#include <numbers>

double Bar_Counts[BAR_PICKER_ROWS] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
Bar_Picker_Centre_Record Bar_Picker_Centre = {0, 0, 0};

namespace {

// Labels in the fixed font, whose bytes are cp850: 0x8C the diameter sign, 0xB2 the sum sign.
const char *const Row_Labels[BAR_PICKER_ROWS] = {"\x8C  6 =", "\x8C  8 =", "\x8C 10 =", "\x8C 12 =", "\x8C 14 =",
                                                 "\x8C 16 =", "\x8C 20 =", "\x8C 25 =", "\x8C 28 ="};
const char *const Total_Label = "\xB2 =";
const int Half_W = 109, Half_H = 165;
const int Row_Step = 25;
const int Area_Field_Chars = 11;
// The library places a number field by its text's base line; the sheet gives the field's top.
const int Field_Baseline = 13;
const int Result_Cancel = 1, Result_Take = 2;

void Write_Area(int x, int y, double area_m2)
{
    char text[40];
    std::snprintf(text, sizeof text, "%6.2f cm²", 10000.0 * area_m2);
    Clear_Text_Field(x, y, Area_Field_Chars);
    Draw_Text_State(x, y, text, 0, 1);
}

// Each group's area is rounded to 6 decimals in m² before it is added.
double Write_Areas(int x, int y)
{
    double total = 0.0;
    for (int i = 0; i < BAR_PICKER_ROWS; ++i) {
        const int k = static_cast<int>(Bar_Counts[i]);
        const double d = Bar_Diameter_Table[i];
        const double a = Round_To_Decimals(k * std::numbers::pi / 4.0 * d * d, 6);
        total += a;
        Write_Area(x + 123, y + 54 + Row_Step * i, a);
    }
    Write_Area(x + 123, y + 283, total);
    return total;
}

void Define_Picker_Sheet(int x, int y, int x2, int y2)
{
    Define_Prop_Sheet(x, y, x2, y2, 1, 1, "Bew.fläche Stabstahl", 29, 1);
    for (int i = 0; i < BAR_PICKER_ROWS; ++i)
        Draw_Funny_Text_to_PS(x + 68, y + 54 + Row_Step * i, Row_Labels[i], 0, 2);
    Draw_Funny_Line_to_PS(4, x + 80, y + 264, x + 203, y + 264);
    Draw_Funny_Text_to_PS(x + 91, y + 283, Total_Label, 0, 2);
    for (int i = 0; i < BAR_PICKER_ROWS; ++i) {
        const int field = Add_Float_to_PS(x + 13, y + 42 + Row_Step * i + Field_Baseline, 2, "%2.0f", 1, 10,
                                          &Bar_Counts[i]);
        Add_SingleStep_to_Float(field, 0.0, 1.0, 99.0);
    }
    const int cancel = Add_Single_Button_to_PS(x + 12, y + 301, 1, Result_Cancel, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    const int take = Add_Single_Button_to_PS(x + 179, y + 302, 1, Result_Take, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(take, "übernehmen");
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
}

} // namespace

double Pick_Bar_Area(void)
{
    if (!Bar_Picker_Centre.set) {
        Bar_Picker_Centre = {NPIXEL_X / 2, NPIXEL_Y / 2, 1};
    }
    const int buffer = pxBuff(-1);
    int x = Bar_Picker_Centre.x - Half_W, y = Bar_Picker_Centre.y - Half_H;
    int x2 = Bar_Picker_Centre.x + Half_W - 1, y2 = Bar_Picker_Centre.y + Half_H - 1;
    Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
    Bar_Picker_Centre.x = x + Half_W;
    Bar_Picker_Centre.y = y + Half_H;
    const int x0 = x, y0 = y;
    Define_Picker_Sheet(x, y, x2, y2);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(buffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    for (;;) {
        const double total = Write_Areas(x, y);
        const int r = Edit_Prop_Sheet();
        x = x0 + dx;
        y = y0 + dy;
        if (r == Result_Cancel || r == Result_Take) {
            Bar_Picker_Centre.x += dx;
            Bar_Picker_Centre.y += dy;
            Undefine_Prop_Sheet();
            return r == Result_Take ? total : -1.0;
        }
    }
}
