// The resistance register page: the chosen connection read-only with the table of its
// resistances and rotational stiffness (per load combination, or for the chosen row alone when
// only resistances are wanted), and the same table in a small modal sheet.
#include "app/typv_page_resistance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/typv_calc.h"
#include "app/typv_choice.h"
#include "app/typv_joint.h"
#include "app/typv_page_common.h"
#include "app/startup.h"
#include "app/typv_page_connection.h"
#include "app/typv_resistance.h"
#include "app/typv_sheet.h"
#include "base/datafile.h"
#include "base/oli_symbols.h"
#include "base/zeb_mem.h"
#include "base/utilisation_rule.h"
#include "frame/print_control.h"
#include "graphics/screen_draw.h"
#include "gui/event_source.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "material/steel_grade_rows.h"
#include "base/text_time.h"
#include "widgets/view_area.h"

namespace {

constexpr int RESULT_CLOSE = 1, RESULT_OK = 2, RESULT_AREA = 20;
constexpr int POPUP_COLUMNS[8] = {50, 65, 129, 193, 257, 321, 385, 469};
constexpr int PAGE_COLUMNS[8] = {294, 309, 373, 437, 501, 565, 629, 713};
// The number column stands this far left of its place: the screen font's number fields are wider
// than the 15 px between the number and the first value allow for.
constexpr int NUMBER_SHIFT = 28;
// The text of a resistance's limit starts this far right of its symbol.
constexpr int LIMIT_TEXT_X = 60;
// Result slots of a combination.
constexpr int R_M_J = 6, R_N_JT = 7, R_N_JC = 8, R_V_J = 9, R_M_C = 10, R_U = TYPV_IM_RESULT_U, R_S_J = TYPV_IM_RESULT_S_J;

double* Values[RESISTANCE_ARRAYS] = {};
int Values_Count = 0;

View_Choice_Entry Connection_Choices[2], Grade_Choices[2], Bolt_Class_Choices[2];

struct Popup_Centre {
    int x, y;
    bool known;
} Centre = {0, 0, false};

// The display arrays for n combinations, the previous ones freed first; a failed allocation ends
// the session through the memory message (nothing could be shown without them).
void Allocate_Values(int n)
{
    for (double*& v : Values) {
        Free_ZEB_Mem(__FILE__, __LINE__, "resistance values", v);
        v = nullptr;
    }
    Values_Count = 0;
    for (double*& v : Values) {
        v = static_cast<double*>(Calloc_ZEB_Mem(__FILE__, __LINE__, "resistance values", n > 0 ? n : 1, sizeof(double)));
        if (!v) Exit_On_Memory_Shortage();
    }
    Values_Count = n;
}

void Add_Display_Number(int area, int x, int y, double* value, const char* format, int colour, int* inactive)
{
    Add_Float_Edit_to_View_Area(area, x, y, value, format, TYPV_FONT_NORMAL, colour, inactive);
}

// A resistance or stiffness of a combination; one the computation has not determined shows "---",
// never a resistance of 0.0. The M-N-V interaction proves a combination as a whole: it gives no
// single N_jt,Rd, N_jc,Rd or V_j,Rd (its row forces are a distribution, no resistances), and as
// M_j,Rd the bending resistance without normal force, where the list states it for the stiffness.
void Add_Determined_Number(int area, int x, int y, double* value, const char* format, int* inactive)
{
    if (std::abs(*value) <= 0.001) Add_Text_to_View_Area(area, x + 12, y, "---", TYPV_FONT_NORMAL, TypV_Black(), 0);
    else Add_Display_Number(area, x, y, value, format, TypV_Black(), inactive);
}

void Add_Headings(int area, int x, int y, const int* col, const char* const (*symbols)[2], const char* const* units,
                  int pitch)
{
    for (int i = 0; i < 8; ++i) {
        const int at = x + col[i] - (i == 0 ? NUMBER_SHIFT : 0);
        if (symbols[i][0]) Add_TypV_IM_Symbol(area, at, y, symbols[i][0], symbols[i][1], TypV_Black());
        if (units[i]) Add_Text_to_View_Area(area, x + col[i], y + pitch, units[i], TYPV_FONT_NORMAL, TypV_Grey(), 0);
    }
}

const TypV_IM_Result_Row* Result_Row(const TypV_IM_Record* r, int i)
{
    return r->results && i < r->result_count ? &r->results[i] : nullptr;
}

void Add_Combination_Lines(const TypV_IM_Record* r, int area, int x, int* y, int pitch, const int* col, int* inactive)
{
    const int n = r->loads.count;
    Allocate_Values(n);
    for (int i = 0; i < n; ++i) {
        *y += pitch;
        const TypV_IM_Result_Row* row = Result_Row(r, i);
        const double u = row ? row->v[R_U] : 0.0, S = row ? row->v[R_S_J] : 0.0;
        Values[RESISTANCE_NUMBER][i] = i + 1;
        Add_Display_Number(area, x + col[0] - NUMBER_SHIFT, *y, &Values[RESISTANCE_NUMBER][i], "%3.0f", TypV_Black(),
                           inactive);
        if (!row || Is_TypV_IM_Empty_Combination(row->v)) {
            Add_Text_to_View_Area(area, x + col[1], *y, TYPV_IM_NO_COMBINATION, TYPV_FONT_NORMAL, TypV_Black(), 0);
            continue;
        }
        const struct {
            int array, slot;
            double factor;
        } cells[] = {{RESISTANCE_M_C, R_M_C, 1e-6}, {RESISTANCE_M_J, R_M_J, 1e-6},  {RESISTANCE_N_JT, R_N_JT, 0.001},
                     {RESISTANCE_N_JC, R_N_JC, 0.001}, {RESISTANCE_V_J, R_V_J, 0.001}};
        for (int c = 0; c < 5; ++c) {
            Values[cells[c].array][i] = row->v[cells[c].slot] * cells[c].factor;
            Add_Determined_Number(area, x + col[1 + c], *y, &Values[cells[c].array][i], "%6.1f", inactive);
        }
        Values[RESISTANCE_S_J][i] = S * 1e-9;
        Add_Determined_Number(area, x + col[6], *y, &Values[RESISTANCE_S_J][i], "%8.2f", inactive);
        const int verdict_x = x + col[7] + 55;
        // The figure the list prints and the verdict of the final result on it: the same figure is
        // "ok" here only where the list and the other pages count it as carried.
        const Utilisation_Verdict v = Get_Utilisation_Verdict(u, Get_TypV_IM_Tolerance(r));
        Values[RESISTANCE_U][i] = v.figure;
        if (u > 0.001) {
            const int colour = v.carried ? TypV_Green() : TypV_Red();
            Add_Display_Number(area, x + col[7], *y, &Values[RESISTANCE_U][i], "%6.3f", colour, inactive);
            if (!v.carried) Add_Text_to_View_Area(area, verdict_x, *y, "nicht ok", TYPV_FONT_BOLD, TypV_Red(), 0);
            else Add_Text_to_View_Area(area, verdict_x, *y, v.words.c_str(), TYPV_FONT_NORMAL, TypV_Green(), 0);
        } else if (u < -0.001) {
            Add_Text_to_View_Area(area, verdict_x, *y, "nicht ok", TYPV_FONT_BOLD, TypV_Red(), 0);
        }
    }
}

// Resistances only: the line of the display row that holds the record's row.
void Add_Row_Resistances(const TypV_IM_Record* r, int area, int x, int* y, int pitch, const int* col, int* inactive)
{
    static double rc[7];
    const TypV_IM_Choice& s = TypV_IM_Choice_State;
    for (int i = 0; i < s.row_count && i < TYPV_IM_FILTER_SIZE; ++i) {
        if (TypV_IM_Display_Rows[i].id != r->row.id || r->row.id <= 0) continue;
        *y += pitch;
        char id[16];
        std::snprintf(id, sizeof id, "%4d", r->row.id);
        // A five-digit id ends 10 px before the first value's field, however wide the font draws it.
        const int id_x = std::min(x + col[0] - NUMBER_SHIFT,
                                  x + col[1] - 10 - Get_Text_Pixel_Width_In_Font(id, TYPV_FONT_NORMAL));
        Add_Text_to_View_Area(area, id_x, *y, id, TYPV_FONT_NORMAL, TypV_Black(), 0);
        const double values[7] = {r->M_c_Rd, r->M_j1_Rd, r->M_j2_Rd, r->N_jt_Rd, r->N_jc_Rd, r->V_j_Rd, r->S_j_ini};
        for (int c = 0; c < 7; ++c) {
            rc[c] = values[c];
            Add_Display_Number(area, x + col[1 + c], *y, &rc[c], c < 6 ? "%6.1f" : "%8.2f", TypV_Black(), inactive);
        }
        return;
    }
}

// A check's name as the list writes it ("U" with index "pl": "Ausnutzung aus Schub (plastisch)")
// in words for the screen: the symbol before ": " goes (its index holds letters of the list's
// font that the sheet font lacks), and so does every other escape of the list.
std::string Screen_Words(const char* list_text)
{
    std::string text = list_text;
    const size_t colon = text.find(": ");
    if (colon != std::string::npos && text.find(OLI_ESC) < colon) text.erase(0, colon + 2);
    for (size_t at = text.find(OLI_ESC); at != std::string::npos; at = text.find(OLI_ESC, at)) text.erase(at, 2);
    return text;
}

// Resistances only: under the row, what limits each resistance, as the list's final result says
// it (each is the largest load of its action alone that every check carries), with the component
// method's value beside it.
void Add_Resistance_Limits(int area, int x, int* y, int pitch)
{
    static const char* const symbols[TYPV_IM_ACTIONS][2] = {
        {"M", "j1,Rd"}, {"M", "j2,Rd"}, {"N", "jt,Rd"}, {"N", "jc,Rd"}, {"V", "j,Rd"}};
    for (int a = 0; a < TYPV_IM_ACTIONS; ++a) {
        const TypV_IM_Resistance_Limit l = Get_TypV_IM_Resistance_Limit(a);
        if (!*l.limit) continue;
        *y += pitch;
        Add_TypV_IM_Symbol(area, x, *y, symbols[a][0], symbols[a][1], TypV_Black());
        std::string note = (l.determined ? "begrenzt durch: " : "Grund: ") + Screen_Words(l.limit);
        if (l.component > 0.001) {
            char value[96];
            std::snprintf(value, sizeof value, ";  Komponentenmethode %.1lf %s", l.component, l.unit);
            note += value;
            if (l.component_case) note += " (Lk " + std::to_string(l.component_case) + ")";
        }
        Add_Text_to_View_Area(area, x + LIMIT_TEXT_X, *y, note.c_str(), TYPV_FONT_NORMAL, TypV_Black(), 0);
    }
}

void Refresh_Page_Choices()
{
    Connection_Choices[0] = {TypV_Black(), "Trägerstoß      "};
    Connection_Choices[1] = {TypV_Black(), "Träger-Stütze"};
    Grade_Choices[0] = {TypV_Black(), "S 235"};
    Grade_Choices[1] = {TypV_Black(), "S 355"};
    Bolt_Class_Choices[0] = {TypV_Black(), "8.8 "};
    Bolt_Class_Choices[1] = {TypV_Black(), "10.9"};
}

void Draw_Arrangement_Cell_Item(int x1, int y1, int, int, void*) { Draw_TypV_IM_Arrangement_Cell(x1, y1); }

// The catalogue choice of the row, read-only, left of the values (page layout).
void Add_Choice_Columns(int area, int x, int y, int pitch, int* inactive)
{
    TypV_IM_Choice& s = TypV_IM_Choice_State;
    Add_Text_to_View_Area(area, x, y, "Profilreihe", TYPV_FONT_NORMAL, TypV_Black(), 0);
    Add_Text_to_View_Area(area, x + 66, y, "Nennhöhe", TYPV_FONT_NORMAL, TypV_Black(), 0);
    Add_Text_to_View_Area(area, x + 132, y, "Schraube", TYPV_FONT_NORMAL, TypV_Black(), 0);
    Add_Text_to_View_Area(area, x + 192, y, "Anordnung", TYPV_FONT_NORMAL, TypV_Black(), 0);
    const int c = y + 2 * pitch;
    Add_Text_Choice_to_View_Area(area, x + 7, c, Get_TypV_IM_Series_Choices(), TYPV_FONT_NORMAL, 4, TYPV_IM_SERIES,
                                 &s.series, inactive);
    Add_Text_Choice_to_View_Area(area, x + 73, c, Get_TypV_IM_Height_Choices(), TYPV_FONT_NORMAL, 3, TYPV_IM_HEIGHTS,
                                 &s.height_index, inactive);
    Add_Text_Choice_to_View_Area(area, x + 139, c, Get_TypV_IM_Bolt_Choices(), TYPV_FONT_NORMAL, 3, TYPV_IM_BOLTS,
                                 &s.bolt_index, inactive);
    Add_Picture_Choice_to_View_Area(area, x + 192, c - 13, Get_TypV_IM_Arrangement_Picture(), 35, 35, s.kinds_offered,
                                    0, &s.kind, inactive);
    Add_Draw_Callback_to_View_Area(area, x + 192, c - 13, x + 192 + 41, c - 13 + 41, nullptr,
                                   Draw_Arrangement_Cell_Item);
}

void Add_Column_Description(const TypV_IM_Record* r, int area, int x, int y, int* inactive)
{
    static char name[PROFILE_NAME_WIDTH];
    if (r->column.Kind == 1) {
        Add_Text_to_View_Area(area, x + 330, y, "Stützenprofil", TYPV_FONT_NORMAL, TypV_Black(), 0);
        std::snprintf(name, sizeof name, "%s", r->column.Name);
        Pad_String_To_Width(name, PROFILE_NAME_WIDTH);
        Add_Text_Edit_to_View_Area(area, x + 430, y, name, TYPV_FONT_NORMAL, TypV_Black(), inactive);
        Set_View_Item_Edit_Width(area, 25);
    } else {
        Add_Text_to_View_Area(area, x + 330, y, "parametrisiertes Stützenprofil", TYPV_FONT_NORMAL, TypV_Black(), 0);
    }
    if (r->stiffeners) {
        static int stiffeners = 1;
        stiffeners = r->stiffeners;
        Add_Check_Box_to_View_Area(area, x + 350, y + 22, "Verstärkung des Profils durch Stegsteifen", TYPV_FONT_NORMAL,
                                   TypV_Black(), &stiffeners, inactive);
    }
}

} // namespace

const double* Get_TypV_IM_Resistance_Values(int array)
{
    return array >= 0 && array < RESISTANCE_ARRAYS && Values_Count > 0 ? Values[array] : nullptr;
}

void Draw_TypV_IM_Resistance_Table(const TypV_IM_Record* r, int area, int x, int* y, int pitch, int popup)
{
    int* inactive = Take_Item_Active_Slot(0);
    const int* col = popup ? POPUP_COLUMNS : PAGE_COLUMNS;
    if (!popup) Add_Choice_Columns(area, x, *y, pitch, inactive);
    int bottom = 0;
    if (Add_TypV_IM_Not_Computed(*r, area, x + col[1], *y, &bottom)) {
        *y = std::max(*y + 3 * pitch, bottom + pitch);
        return;
    }
    if (r->loads_given) {
        static const char* const symbols[8][2] = {{"Lk", ""},     {"M", "c,Rd"},  {"M", "j,Rd"}, {"N", "jt,Rd"},
                                                  {"N", "jc,Rd"}, {"V", "j,Rd"}, {"S", "j,Rd"}, {"U", ""}};
        static const char* const units[8] = {nullptr, "kNm", "kNm", "kN", "kN", "kN", "MNm/rad", "-"};
        Add_Headings(area, x, *y, col, symbols, units, pitch);
        *y += pitch;
        Add_Combination_Lines(r, area, x, y, pitch, col, inactive);
    } else {
        static const char* const symbols[8][2] = {{"Nr.", ""},    {"M", "c,Rd"},  {"M", "j1,Rd"}, {"M", "j2,Rd"},
                                                  {"N", "jt,Rd"}, {"N", "jc,Rd"}, {"V", "j,Rd"},  {"S", "j,ini"}};
        static const char* const units[8] = {nullptr, "kNm", "kNm", "kNm", "kN", "kN", "kN", "MNm/rad"};
        Add_Headings(area, x, *y, col, symbols, units, pitch);
        *y += pitch;
        const int row_y = *y;
        Add_Row_Resistances(r, area, x, y, pitch, col, inactive);
        if (!popup && *y != row_y) Add_Resistance_Limits(area, x + col[1], y, pitch);
    }
    *y += pitch;
}

void Draw_TypV_IM_Resistance_Page(int area, int x, int y, int right)
{
    Clear_Item_Active_Flags();
    Refresh_Page_Choices();
    int* inactive = Take_Item_Active_Slot(0);
    const TypV_IM_Record* r = &TypV_IM_Input;
    TypV_IM_Radio_Values& radios = TypV_IM_Radios;
    int line = y + 28;
    Add_Text_to_View_Area(area, x + 30, line, "Verbindung", TYPV_FONT_NORMAL, TypV_Black(), 0);
    Add_Text_Choice_to_View_Area(area, x + 160, line, Connection_Choices, TYPV_FONT_NORMAL, 10, 2, &radios.connection,
                                 inactive);
    if (radios.connection == 1) Add_Column_Description(r, area, x, line, inactive);
    if (TypV_IM_Page_Fresh && r->max_utilisation > 0.01)
        Add_TypV_IM_Max_Utilisation(area, x + 730, line, "Maximale Ausnutzung", r->max_utilisation,
                                    Get_TypV_IM_Tolerance(r), 1);
    line += 22;
    Add_Text_to_View_Area(area, x + 30, line, "Stahlfestigkeit", TYPV_FONT_NORMAL, TypV_Black(), 0);
    Add_Text_Choice_to_View_Area(area, x + 160, line, Grade_Choices, TYPV_FONT_NORMAL, 4, 2, &radios.steel_grade,
                                 inactive);
    line += 22;
    Add_Text_to_View_Area(area, x + 30, line, "Schraubenfestigkeit", TYPV_FONT_NORMAL, TypV_Black(), 0);
    Add_Text_Choice_to_View_Area(area, x + 160, line, Bolt_Class_Choices, TYPV_FONT_NORMAL, 3, 2, &radios.bolt_class,
                                 inactive);
    line += 27;
    Add_Line_to_View_Area(area, x + 10, line, right - 50, line, TypV_Grey());
    line += 22;
    Add_Text_to_View_Area(area, x + 30, line, "Tragfähigkeiten / Rotationssteifigkeit", TYPV_FONT_BOLD, TypV_Black(), 0);
    if (r->loads_given) Add_Text_to_View_Area(area, x + 252, line, " / Ausnutzung", TYPV_FONT_BOLD, TypV_Black(), 0);
    line += 22;
    Draw_TypV_IM_Resistance_Table(r, area, x + 30, &line, 22, 0);
    line += 5;
    Add_Line_to_View_Area(area, x + 10, line, right - 50, line, TypV_Grey());
    line += 40;
    // The joint sketch alone: this page shows the column without its input.
    Add_TypV_IM_Column_Block(area, x + 30, &line, COLUMN_BLOCK_TOP, COLUMN_BLOCK_BOTTOM, right, 0);
    line += 20;
    Add_Line_to_View_Area(area, x + 10, line, right - 50, line, TypV_Grey());
}

void Show_TypV_IM_Resistance_Popup(const TypV_IM_Record* record)
{
    // Without a screen nobody could close the sheet.
    if (!Current_Event_Source().has_screen()) return;
    if (!Centre.known) Centre = {NPIXEL_X / 2, NPIXEL_Y / 2, true};
    int width = NPIXEL_X - 40 < 600 ? NPIXEL_X - 40 : 600;
    int sheet_h = 165, area_h = 80, slider = 0;
    if (NPIXEL_Y <= 184) {
        sheet_h = NPIXEL_Y - 20;
        area_h = sheet_h - 105;
        slider = 1;
    }
    int x1 = Centre.x - width / 2, y1 = Centre.y - sheet_h / 2;
    int x2 = x1 + width - 1, y2 = y1 + sheet_h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    const int buffer_mode = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tragfähigkeiten der gewählten Konfiguration", 8, 1);
    const int close = Add_Single_Button_to_PS(x1 + 30, y2 - 28, 1, RESULT_CLOSE, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    const int area_w = width - 20 - (slider ? PS_SLIDER_WIDTH : 0);
    Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x1 + 10 + area_w, y1 + 40 + area_h, 1, RESULT_AREA);
    Set_Escape_Area_to_MouseMoveEvent();
    const int area = Create_View_Area(x1 + 10, y1 + 40, x1 + 10 + area_w + (slider ? PS_SLIDER_WIDTH : 0),
                                      y1 + 40 + area_h, 0, slider);
    Move_Mouse_Cursor_to_Button_of_PS(close, 16, 10);
    Activate_Prop_Sheet();
    pxBuff(buffer_mode);
    for (;;) {
        Clear_View_Area(area);
        Clear_Item_Active_Flags();
        int y = 20;
        Draw_TypV_IM_Resistance_Table(record, area, 20, &y, 22, 1);
        Update_View_Area(area);
        const int r = Edit_Prop_Sheet();
        if (r == RESULT_CLOSE || r == RESULT_OK) break;
        if (r == RESULT_AREA) Handle_View_Area_Event(area);
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Centre.x = (x1 + x2 + 1) / 2 + dx;
    Centre.y = (y1 + y2 + 1) / 2 + dy;
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
}
