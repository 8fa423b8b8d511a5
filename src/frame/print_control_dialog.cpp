// The print-control dialog ("Ausdrucksteuerung"): the engineer's choices for the output list,
// edited straight in the record and taken by OK, and the remarks through the comment sheet; its
// cancel leaves the record as the dialog found it.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/print_control.h"
#include "frame/sheet_widgets.h"
#include "frame/user_comment.h"
#include "text/value_range.h"
#include "graphics/screen_draw.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "base/zeb_mem.h"
#include "base/text_time.h"
#include "widgets/view_area.h"

namespace {

constexpr int RESULT_AREA = 1, RESULT_OK = 8, RESULT_CANCEL = 9;
constexpr int FONT_NORMAL = 0x1000, FONT_BOLD = 0x11000;
constexpr int REMARKS_MIN_LENGTH = 5;    // a shorter text counts as no remarks
// The screen font's labels are some pixels wider than the fields' places allow for: the number
// fields after "1 :", "Nr." and after the tolerance sit 10 px further right, so that no label runs
// under its field.
constexpr int FIELD_SHIFT = 10;

// What the number fields take: a value outside is refused where it is typed, with its range.
// The detailed combination is one of the list's combinations: a whole number from 1 to their count
// (below 0: none known, any from 1); 2.5 is no combination's number.
int Combination_Count = -1;
const Value_Range Number_Range = {1.0, HUGE_VAL, 0, "", 1};

int Centre_X = 0, Centre_Y = 0;
bool Centre_Known = false;
int Remarks_Request = 0;
int Remark_Lines = 0;
int Detail_Choice = 1;          // 0 no detailed combination, 1 the governing one, 2 combination Nr.
double Detail_Number = 1.0;
// The record's detail as the dialog took it, and the choice and number it showed for it.
int Opened_Detail = 1, Opened_Choice = 1;
double Opened_Number = 1.0;

void Clamp_0_10_Callback(int, double* value) { Clamp_Float_0_10(value); }

// The number as the record keeps it (Store_Detail_Choice).
int Detail_Case_Number(double number) { return static_cast<int>(number + 0.1); }

bool Is_Combination(int number)
{
    return Combination_Count < 0 || Is_Print_Control_Detail_Case(-number, Combination_Count);
}

// The check of the number field: a number that is none of the list's combinations, in the words of
// the dialog.
const char* Refuse_Detail_Number(const double*, double value)
{
    const int number = Detail_Case_Number(value);
    return Is_Combination(number) ? nullptr : Get_Print_Control_Detail_Problem(number, Combination_Count);
}

// Whether the detail choice is the one the dialog showed for the record's detail: the engineer
// picked no other.
bool Is_Detail_Choice_As_Opened()
{
    return Detail_Choice == Opened_Choice &&
           (Detail_Choice != 2 || Detail_Case_Number(Detail_Number) == Detail_Case_Number(Opened_Number));
}

// A number that the loads left behind since it was chosen (the dialog keeps it while another choice
// is made) and that the engineer picks again is none of the combinations when the dialog ends: the
// engineer is told, and the governing combination is printed in detail instead, never none without
// a word. The record's own number, left as the dialog showed it, is the record's: it stays as it is
// (the position's input check tells what is wrong with it) until the engineer picks another.
void Keep_Detail_Case_Of_List()
{
    const int number = Detail_Case_Number(Detail_Number);
    if (Detail_Choice != 2 || Is_Combination(number) || Is_Detail_Choice_As_Opened()) return;
    Tell_Print_Control_Detail_Reset(number, Combination_Count);
    Detail_Choice = 1;
}

// The detail choice as the record keeps it. A choice left as the dialog showed it keeps the detail
// the record had: opening the settings and leaving them changes nothing, also where the record holds
// a value the choices do not show as such (a depth another program wrote, shown as the governing
// combination).
void Store_Detail_Choice(Print_Control_Record* record)
{
    if (Is_Detail_Choice_As_Opened()) record->detail = Opened_Detail;
    else record->detail = Detail_Choice == 1 ? 1 : Detail_Choice == 2 ? -Detail_Case_Number(Detail_Number) : 0;
}

void Load_Detail_Choice(const Print_Control_Record* record)
{
    if (record->detail < 0) {
        Detail_Choice = 2;
        Detail_Number = -record->detail;
    } else {
        Detail_Choice = record->detail != 0 ? 1 : 0;
        if (Detail_Number < 0.1) Detail_Number = 1.0;
    }
    Opened_Detail = record->detail;
    Opened_Choice = Detail_Choice;
    Opened_Number = Detail_Number;
}

// The items built anew after a field's edit that goes on to the next field: the scale's label
// says "1 :" as soon as a scale is typed, not only once the next field is done with.
void Rebuild_Items(int area, void* record)
{
    Clear_View_Area(area);
    Add_Print_Control_Items(static_cast<Print_Control_Record*>(record), area);
    Update_View_Area(area);
}

void Band(int area, int y1, int y2, const char* title)
{
    Add_Filled_Rect_to_View_Area(area, 10, y1, 340, y2, Nearest_Color_Index(203, 248, 235));
    Add_Text_to_View_Area(area, 35, y2 - 5, title, FONT_BOLD, Nearest_Color_Index(0, 0, 0), 0);
}

}  // namespace

void Set_Print_Control_Combination_Count(int count) { Combination_Count = count; }

int Prepare_Print_Control_Remarks(Print_Control_Record* record)
{
    int served = 0;
    if (Remarks_Request) {
        Store_Detail_Choice(record);
        char* copy = Strdup_ZEB_Mem(__FILE__, __LINE__, "remarks", record->remarks);
        if (record->remarks && !copy) Exit_On_Memory_Shortage();
        Free_ZEB_Mem(__FILE__, __LINE__, "remarks", record->remarks);
        record->remarks = nullptr;
        char* edited = Edit_User_Comment(copy, "Vorbemerkungen");
        if (edited && std::strlen(edited) >= REMARKS_MIN_LENGTH) record->remarks = edited;
        else Free_ZEB_Mem(__FILE__, __LINE__, "remarks", edited);
        Load_Detail_Choice(record);
        Remarks_Request = 0;
        served = 1;
    }
    // The remarks keep their lines as typed; the list wraps them as the comment sheet showed them.
    Remark_Lines = Count_OLI_Comment_Lines(record->remarks);
    return served;
}

void Add_Print_Control_Items(Print_Control_Record* record, int area)
{
    const int black = Nearest_Color_Index(0, 0, 0);
    int* active = &Item_Active_On;   // every item of the dialog is always active
    Band(area, 5, 25, "Eingabeprotokoll");
    Add_Action_Button(area, 55, 47, &Remarks_Request, "Vorbemerkungen", 0);
    char lines[32];
    std::snprintf(lines, sizeof lines, Remark_Lines == 1 ? "(%d Zeile)" : "(%d Zeilen)", Remark_Lines);
    Add_Text_to_View_Area(area, 175, 47, lines, FONT_NORMAL, black, 0);
    Add_Check_Box_to_View_Area(area, 55, 69, "Grafik", FONT_NORMAL, black, &record->graphics, active);
    if (record->graphics) {
        // A scale of 0 leaves it to the program, which fits each drawing to its place: said so in
        // place of "1 : 0.0"; a number typed into the field gives the scale 1 : n.
        Add_Text_to_View_Area(area, 95, 69, record->scale > 0.0 ? "im Maßstab  1 :" : "im Maßstab:", FONT_NORMAL,
                              black, 0);
        Add_Float_Edit_to_View_Area(area, 195 + FIELD_SHIFT, 69, &record->scale, "%5.1f", FONT_NORMAL, black, active);
        Set_View_Item_Zero_Text(area, "automatisch");
        Set_View_Item_Range(area, &Print_Control_Scale_Range);
        Set_View_Item_Callback(area, Clamp_Non_Negative_Callback);
    }
    const struct {
        const char* label;
        int* flag;
    } inputs[] = {{"Eingabeparameter", &record->input},
                  {"Materialsicherheitsbeiwerte", &record->material_factors},
                  {"zusätzliche Informationen", &record->extra_information},
                  {"Parameter des nationalen Anhangs", &record->annex_parameters},
                  {"Vorschriften", &record->rules}};
    int y = 91;
    for (const auto& item : inputs) {
        Add_Check_Box_to_View_Area(area, 55, y, item.label, FONT_NORMAL, black, item.flag, active);
        y += 22;
    }
    Band(area, 196, 216, "Ergebnisse");
    y = 238;
    const struct {
        const char* label;
        int mode;
    } modes[] = {{"ausführlich", 2}, {"standard", 1}, {"minimal", 0}, {"tabellarisch", 3}};
    for (const auto& m : modes) {
        Add_Radio_Button_to_View_Area(area, 55, y, m.label, FONT_NORMAL, black, m.mode, &record->result_mode, active);
        y += 18;
    }
    if (record->result_mode == 3) {
        Add_Radio_Button_to_View_Area(area, 75, y, "maßgebende Lastkombination detailliert", FONT_NORMAL, black, 1,
                                      &Detail_Choice, active);
        y += 18;
        Add_Radio_Button_to_View_Area(area, 75, y, "Lastkombination detailliert: Nr.", FONT_NORMAL, black, 2,
                                      &Detail_Choice, active);
        if (Detail_Choice == 2) {
            Add_Float_Edit_to_View_Area(area, 265 + FIELD_SHIFT, y, &Detail_Number, "%4.0f", FONT_NORMAL, black, active);
            Set_View_Item_Range(area, &Number_Range);
            Set_View_Item_Check(area, Refuse_Detail_Number);
            Set_View_Item_Callback(area, Clamp_Min_One_Callback);
        }
        y += 18;
        Add_Radio_Button_to_View_Area(area, 75, y, "keine detaillierte Ausgabe", FONT_NORMAL, black, 0, &Detail_Choice,
                                      active);
        y += 18;
    }
    Add_Radio_Button_to_View_Area(area, 55, y, "maßgebende Lastkombination", FONT_NORMAL, black, 4,
                                  &record->result_mode, active);
    const struct {
        const char* label;
        int* flag;
    } results[] = {{"Bemessungsgrößen", &record->design_values},
                   {"Zwischenergebnisse", &record->intermediate_results},
                   {"Erläuterungsskizzen", &record->sketches},
                   {"Abschnittsnummerierung unterdrücken", &record->no_numbering}};
    for (const auto& item : results) {
        y += 22;
        Add_Check_Box_to_View_Area(area, 55, y, item.label, FONT_NORMAL, black, item.flag, active);
    }
    y += 22 + 5;
    Add_Text_to_View_Area(area, 35, y, "Toleranz im Endergebnis", FONT_NORMAL, black, 0);
    Add_Float_Edit_to_View_Area(area, 190 + FIELD_SHIFT, y, &record->tolerance, "%4.1f", FONT_NORMAL, black, active);
    Set_View_Item_Range(area, &Print_Control_Tolerance_Range);
    Set_View_Item_Callback(area, Clamp_0_10_Callback);
    Add_Text_to_View_Area(area, 235 + FIELD_SHIFT, y, "%", FONT_NORMAL, black, 0);
}

int Edit_Print_Control(Print_Control_Record* record)
{
    if (!record) return 0;
    if (!Centre_Known) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
        Centre_Known = true;
    }
    int x1 = Centre_X - 185, y1 = Centre_Y - 292, x2 = Centre_X + 184, y2 = Centre_Y + 292;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Ausdrucksteuerung", 10, 1);
    const int y = y2 - 29;
    const int cancel = Add_Single_Button_to_PS(x1 + 14, y, 1, RESULT_CANCEL, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 10, y, "ec301_ausdruck");
    Add_Single_Button_to_PS(x2 - 40, y, 1, RESULT_OK, 0, SYMBOLIC_OK_RASTER, 0);
    const int area = Create_View_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 0);
    // A key ends the hover over the switches: Esc, Enter and F1 act wherever the pointer is.
    Set_View_Area_Hover_Key_Break(area, 1);
    Set_View_Area_Rebuild(area, Rebuild_Items, record);
    Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 30, y2 - 45, 1, RESULT_AREA);
    Set_Escape_Area_to_MouseMoveEvent();
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 16, 10);
    Activate_Prop_Sheet();
    // The record as the dialog opened on it: the items and the remarks' comment sheet change the
    // record itself while the dialog runs, and its cancel (the break button, Esc) puts it back so,
    // with the number of the detailed combination the dialog remembers. A tolerance typed and
    // withdrawn would otherwise pass a failing joint.
    Print_Control_Record opened{};
    Copy_Print_Control(record, &opened);
    const double opened_number = Detail_Number;
    Load_Detail_Choice(record);
    Prepare_Print_Control_Remarks(record);
    int r = 0;
    for (;;) {
        Clear_View_Area(area);
        Add_Print_Control_Items(record, area);
        if (Prepare_Print_Control_Remarks(record)) {
            Clear_View_Area(area);
            Add_Print_Control_Items(record, area);
        }
        Update_View_Area(area);
        r = Edit_Prop_Sheet();
        if (r == RESULT_AREA) Handle_View_Area_Event(area);
        else if (r == RESULT_OK || r == RESULT_CANCEL) break;
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Centre_X += dx;
    Centre_Y += dy;
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    if (r == RESULT_CANCEL) {
        Copy_Print_Control(&opened, record);
        Detail_Number = opened_number;
    } else {
        Keep_Detail_Case_Of_List();
        Store_Detail_Choice(record);
    }
    Free_Print_Control(&opened);
    return 0;
}
