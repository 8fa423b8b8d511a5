// The connection-choice register page: kind of joint, steel grade and bolt class, the table of
// the catalogue rows of the current choice with its choice lists, the overhang filter, the
// efficient-connection search, the export, and the largest utilisation of the connection.
#include "app/typv_page_connection.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "frame/sheet_widgets.h"
#include "app/startup.h"
#include "app/typv_choice.h"
#include "app/typv_datacheck.h"
#include "app/typv_input.h"
#include "app/typv_joint.h"
#include "proof/neck_weld_proof.h"
#include "app/typv_page_common.h"
#include "app/typv_sheet.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "material/steel_grade_rows.h"
#include "base/text_time.h"
#include "widgets/view_area.h"

View_Choice_Entry TypV_IM_Overhang_List[4];

namespace {

constexpr int PITCH_COLUMN_STEP = 48;
constexpr int VALUE_STEP = 40;

View_Choice_Entry Series_Choices[TYPV_IM_SERIES];
View_Choice_Entry Height_Choices[TYPV_IM_HEIGHTS];
View_Choice_Entry Bolt_Choices[TYPV_IM_BOLTS];

int Screen_Colour_Of(int rgb) { return Nearest_Color_Index(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

void Refresh_Choices(View_Choice_Entry* to, const TypV_IM_Choice_Entry* from, int n)
{
    for (int i = 0; i < n; ++i) to[i] = {Screen_Colour_Of(from[i].colour), from[i].text};
}

void Refresh_Overhang_List()
{
    for (int i = 0; i < 4; ++i) TypV_IM_Overhang_List[i] = {TypV_Black(), TypV_IM_Overhang_Texts[i]};
}

// Column places of the table, from its left x.
struct Table_Columns {
    int radio = 25, id = 30, series = 77, height = 152, bolt = 222, arrangement = 285;
    int t_p = 360, b_p = 400, h_p = 445, e_1 = 490, first_pitch = 535;
    int u_1, w, p_2, a_f, a_w;
    explicit Table_Columns(int pitches, bool with_p_2)
    {
        u_1 = first_pitch + pitches * PITCH_COLUMN_STEP;
        w = u_1 + VALUE_STEP;
        p_2 = w + VALUE_STEP;
        a_f = with_p_2 ? p_2 + VALUE_STEP : p_2;
        a_w = a_f + VALUE_STEP;
    }
};

void Add_Value_Heading(int area, int x, int y, const char* symbol, const char* index, int colour)
{
    Add_TypV_IM_Symbol(area, x, y, symbol, index, colour);
    Add_Text_to_View_Area(area, x, y + 14, "mm", TYPV_FONT_NORMAL, colour, 0);
}

void Add_Table_Header(int area, int x, int y, const Table_Columns& c, int pitches, bool with_p_2, int colour)
{
    Add_Text_to_View_Area(area, x + c.id, y, "Nr.", TYPV_FONT_NORMAL, colour, 0);
    Add_Text_to_View_Area(area, x + c.series - 7, y, "Profilreihe", TYPV_FONT_NORMAL, colour, 0);
    Add_Text_to_View_Area(area, x + c.height - 7, y, "Nennhöhe", TYPV_FONT_NORMAL, colour, 0);
    Add_Text_to_View_Area(area, x + c.bolt - 7, y, "Schraube", TYPV_FONT_NORMAL, colour, 0);
    Add_Text_to_View_Area(area, x + c.arrangement, y, "Anordnung", TYPV_FONT_NORMAL, colour, 0);
    Add_Value_Heading(area, x + c.t_p, y, "t", "p", colour);
    Add_Value_Heading(area, x + c.b_p, y, "b", "p", colour);
    Add_Value_Heading(area, x + c.h_p, y, "h", "p", colour);
    Add_Value_Heading(area, x + c.e_1, y, "e", "1", colour);
    for (int i = 1; i <= pitches; ++i) {
        char index[16];
        std::snprintf(index, sizeof index, "1,%d", i);
        Add_Value_Heading(area, x + c.first_pitch + (i - 1) * PITCH_COLUMN_STEP, y, "p", index, colour);
    }
    Add_Value_Heading(area, x + c.u_1, y, "u", "1", colour);
    Add_Value_Heading(area, x + c.w, y, "w", nullptr, colour);
    if (with_p_2) Add_Value_Heading(area, x + c.p_2, y, "p", "2", colour);
    Add_Value_Heading(area, x + c.a_f, y, "a", "f", colour);
    Add_Value_Heading(area, x + c.a_w, y, "a", "w", colour);
}

// The choices of series, height, bolt and kind: each shows the record's row as it is (a kind a
// beam-to-column joint is not offered, too), and an entry the engineer picks is the choice.
void Add_Choice_Row(int area, int x, int y, const Table_Columns& c, int* active)
{
    TypV_IM_Choice& s = TypV_IM_Choice_State;
    Add_Text_Choice_to_View_Area(area, x + c.series, y, Get_TypV_IM_Series_Choices(), TYPV_FONT_NORMAL, 4,
                                 TYPV_IM_SERIES, &s.series, active);
    Set_View_Item_Callback(area, Note_TypV_IM_Choice_Picked);
    Add_Text_Choice_to_View_Area(area, x + c.height, y, Get_TypV_IM_Height_Choices(), TYPV_FONT_NORMAL, 3,
                                 TYPV_IM_HEIGHTS, &s.height_index, active);
    Set_View_Item_Callback(area, Note_TypV_IM_Choice_Picked);
    Add_Text_Choice_to_View_Area(area, x + c.bolt, y, Get_TypV_IM_Bolt_Choices(), TYPV_FONT_NORMAL, 3, TYPV_IM_BOLTS,
                                 &s.bolt_index, active);
    Set_View_Item_Callback(area, Note_TypV_IM_Choice_Picked);
    Add_Picture_Choice_to_View_Area(area, x + c.arrangement, y - 13, Get_TypV_IM_Arrangement_Picture(), 35, 35,
                                    s.kinds_offered, 0, &s.kind, active);
    Set_View_Item_Callback(area, Note_TypV_IM_Choice_Picked);
}

void Add_Number(int area, int x, int y, double* value, const char* format, int* inactive)
{
    Add_Float_Edit_to_View_Area(area, x, y, value, format, TYPV_FONT_NORMAL, TypV_Black(), inactive);
}

void Add_Row_Line(int area, int x, int y, int position, const Table_Columns& c, int pitches, bool with_p_2,
                  int* radio_active, int* inactive)
{
    TypV_IM_Row_Record& r = TypV_IM_Display_Rows[position];
    Add_Radio_Button_to_View_Area(area, x + c.radio, y, "", TYPV_FONT_NORMAL, TypV_Black(), position,
                                  &TypV_IM_Choice_State.selected_row, radio_active);
    Set_View_Item_Callback(area, Note_TypV_IM_Row_Picked);
    char id[16];
    std::snprintf(id, sizeof id, "%4d", r.id);
    Add_Text_to_View_Area(area, x + c.id, y, id, TYPV_FONT_NORMAL, TypV_Black(), 0);
    Add_Number(area, x + c.t_p, y, &r.t_p, "%3.0f", inactive);
    Add_Number(area, x + c.b_p, y, &r.b_p, "%4.0f", inactive);
    Add_Number(area, x + c.h_p, y, &r.h_p, "%4.0f", inactive);
    Add_Number(area, x + c.e_1, y, &r.e_1, "%3.0f", inactive);
    for (int i = 0; i < pitches && i < TYPV_IM_PITCHES; ++i)
        if (r.p_1[i] > 0.01) Add_Number(area, x + c.first_pitch + i * PITCH_COLUMN_STEP, y, &r.p_1[i], "%4.0f", inactive);
    Add_Number(area, x + c.u_1, y, &r.u_1, "%3.0f", inactive);
    Add_Number(area, x + c.w, y, &r.w, "%3.0f", inactive);
    if (with_p_2 && r.p_2 > 0.01) Add_Number(area, x + c.p_2, y, &r.p_2, "%3.0f", inactive);
    Add_Number(area, x + c.a_f, y, &r.a_f, "%3.0f", inactive);
    Add_Number(area, x + c.a_w, y, &r.a_w, "%3.0f", inactive);
}

// Change callback of the radios of the kind of joint, the steel grade and the bolt class: a click
// that puts another value than the record's into its radio is a pick of the choice; a click on the
// radio already set picks nothing.
void Note_Radio_Picked(int, double*)
{
    if (!Are_TypV_IM_Radios_Of_Record(&TypV_IM_Input)) Note_TypV_IM_Choice_Picked(0, nullptr);
}

void Add_Choice_Radio(int area, int x, int y, const char* label, int value, int* radio, int* active)
{
    Add_Radio_Button_to_View_Area(area, x, y, label, TYPV_FONT_NORMAL, TypV_Black(), value, radio, active);
    Set_View_Item_Callback(area, Note_Radio_Picked);
}

// Radio groups on the left: the kind of joint, steel grade and bolt class; y moves to the last
// radio line.
void Add_Radio_Groups(int area, int x, int* y, int* active)
{
    TypV_IM_Radio_Values& r = TypV_IM_Radios;
    Add_Text_to_View_Area(area, x + 30, *y, "Verbindung", TYPV_FONT_NORMAL, TypV_Black(), 0);
    Add_Choice_Radio(area, x + 140, *y, "Trägerstoß", 0, &r.connection, active);
    Add_Choice_Radio(area, x + 140, *y + 18, "Träger-Stütze", 1, &r.connection, active);
    if (r.connection == 1) {
        Add_Text_to_View_Area(area, x + 250, *y, "nur für Konfigurationen", TYPV_FONT_SMALL, TypV_Red(), 0);
        Add_Text_to_View_Area(area, x + 250, *y + 12, "mit 2 Schrauben je Reihe", TYPV_FONT_SMALL, TypV_Red(), 0);
    }
    *y += 18 + 22;
    Add_Text_to_View_Area(area, x + 30, *y, "Stahlfestigkeit", TYPV_FONT_NORMAL, TypV_Black(), 0);
    Add_Choice_Radio(area, x + 180, *y, "S 235", 0, &r.steel_grade, active);
    Add_Choice_Radio(area, x + 260, *y, "S 355", 1, &r.steel_grade, active);
    *y += 22;
    Add_Text_to_View_Area(area, x + 30, *y, "Schraubenfestigkeit", TYPV_FONT_NORMAL, TypV_Black(), 0);
    Add_Choice_Radio(area, x + 180, *y, "Fk 8.8", 0, &r.bolt_class, active);
    Add_Choice_Radio(area, x + 260, *y, "Fk 10.9", 1, &r.bolt_class, active);
}

// The search panel, the overhang filter and the mirror switch right of the groups; the y below.
int Add_Search_Block(int area, int x, int y, int* active)
{
    Add_TypV_IM_Panel(area, x + 390, y - 17, x + 620, y + 19);
    Add_Work_Button(area, x + 430, y, &TypV_IM_Choice_State.search_requested, "effiziente Verbindung suchen");
    Add_Text_to_View_Area(area, x + 430, y + 13, "aus aktueller Auswahl", TYPV_FONT_SMALL, TypV_Black(), 0);
    Add_Text_Choice_to_View_Area(area, x + 430, y + 40, TypV_IM_Overhang_List, TYPV_FONT_NORMAL, 14, 4,
                                 &TypV_IM_Input.overhang_filter, active);
    Add_Check_Box_to_View_Area(area, x + 430, y + 62, "Anschluss gespiegelt", TYPV_FONT_NORMAL, TypV_Black(),
                               &TypV_IM_Input.mirrored, active);
    return y + 62;
}

// The export panel and under it the largest utilisation or the resistance button, or why the
// position is not computed; the baseline of that reason's last line (0 without one), so that the
// page's next section starts below a reason of several lines.
int Add_Export_Block(int area, int x, int y)
{
    // The picture stands beside the label, however wide the screen font draws it.
    const char* label = "Daten nach V6-RO3VU exportieren";
    const int picture_x = x + 690 + Get_Text_Pixel_Width_In_Font(label, TYPV_FONT_NORMAL) + 10;
    Add_TypV_IM_Panel(area, x + 660, y - 17, picture_x + 65, y + 7);
    Add_Action_Button(area, x + 690, y, &TypV_IM_Requests.export_request, label, 0);
    Add_Bitmap_to_View_Area(area, "ZazV6.bmp", picture_x, y - 12, picture_x + 55, y + 2, Nearest_Color_Index(255, 255, 255));
    const TypV_IM_Record& r = TypV_IM_Input;
    int reason_bottom = 0;
    if (Add_TypV_IM_Not_Computed(r, area, x + 690, y + 40, &reason_bottom)) return reason_bottom;
    if (TypV_IM_Page_Fresh && r.max_utilisation > 0.01) {
        Add_TypV_IM_Max_Utilisation(area, x + 690, y + 30, "Maximale Ausnutzung", r.max_utilisation,
                                    Get_TypV_IM_Tolerance(&r), 0);
    } else if (!r.loads_given) {
        Add_TypV_IM_Panel(area, x + 660, y + 23, x + 900, y + 60);
        Add_Action_Button(area, x + 690, y + 40, &TypV_IM_Requests.resistance_popup, "Tragfähigkeiten anzeigen", 0);
        Add_Text_to_View_Area(area, x + 690, y + 53, "der gewählten Konfiguration", TYPV_FONT_SMALL, TypV_Black(), 0);
    }
    return 0;
}

void Add_Grey_Line(int area, int x, int y, int right)
{
    Add_Line_to_View_Area(area, x + 10, y, right - 50, y, TypV_Grey());
}

// A grey line gap px down, then 22 px lower the bold heading when there is one; y moves on.
void Add_Section_Head(int area, int x, int* y, int gap, int right, const char* heading)
{
    *y += gap;
    Add_Grey_Line(area, x, *y, right);
    *y += 22;
    if (!heading) return;
    Add_Text_to_View_Area(area, x + 30, *y, heading, TYPV_FONT_BOLD, TypV_Black(), 0);
    *y += 22;
}

const char* const Column_Refusal = "Die Stütze ergibt so keinen Querschnitt:";

void Show_Column_Refusal(const std::string& problem, const char* outcome)
{
    Init_Message();
    Set_Message_Title("Eingabefehler");
    Fill_Message(Column_Refusal);
    Fill_Message(problem.c_str());
    Fill_Message(outcome);
    Draw_Message();
}

// The column as the engineer last left it computable, and the problem last told of a column
// that came in impossible (read from the position, not typed).
Profile_Record Accepted_Column{};
bool Column_Accepted = false;
std::string Told_Column_Problem;

// A column that leaves no section (a flange as thick as half the height, a web wider than the
// flanges, a root radius or weld without room) other than by a typed dimension, which its field
// refuses (Refuse_TypV_IM_Column_Value): the message names the limit, and the column in use comes
// back before anything is computed or saved with it. A column read so from the position is told
// once for each problem.
void Refuse_Impossible_Column()
{
    Profile_Record& column = TypV_IM_Input.column;
    // A column just made a welded one gets neck welds that hold its flanges to the web, as the web
    // needs them: the engineer may change the throat, never to 0.
    if (Column_Accepted && Has_Fillet_Neck_Welds(column) &&
        !Has_Fillet_Neck_Welds(Accepted_Column) && column.A_O <= 0.0)
        column.A_O = column.A_U = Get_TypV_IM_Neck_Weld_Throat(&TypV_IM_Input);
    std::string problem;
    if (TypV_IM_Radios.connection != 1 ||
        Check_TypV_IM_Column_Section(column, Column_Accepted ? &Accepted_Column : nullptr, &problem)) {
        Accepted_Column = column;
        Column_Accepted = true;
        Told_Column_Problem.clear();
        return;
    }
    if (Column_Accepted) {
        Show_Column_Refusal(problem, "Der bisherige Wert bleibt erhalten.");
        column = Accepted_Column;
    } else if (problem != Told_Column_Problem) {
        Show_Column_Refusal(problem, "Die Position kann so weder berechnet noch gespeichert werden.");
        Told_Column_Problem = problem;
    }
}

} // namespace

// A dimension of the parametrised column is checked with the others before the field takes it, as a
// value outside the field's range is: the refusal names the limit, and the edit goes on, so that
// what is typed after the message goes into the field. A column that came in impossible (read so
// from the position) takes what is typed; the page tells what still fails.
const char* Refuse_TypV_IM_Column_Value(const double* field, double value)
{
    static std::string refusal;
    if (TypV_IM_Radios.connection != 1 || !Column_Accepted || field == nullptr) return nullptr;
    // The column as it would be with the value: the field is one of its dimensions.
    double* slot = const_cast<double*>(field);
    const double kept = *slot;
    *slot = value;
    std::string problem;
    const bool section = Check_TypV_IM_Column_Section(TypV_IM_Input.column, &Accepted_Column, &problem);
    *slot = kept;
    if (section) return nullptr;
    refusal = std::string(Column_Refusal) + "\n" + problem;
    return refusal.c_str();
}

const View_Choice_Entry* Get_TypV_IM_Series_Choices()
{
    Refresh_Choices(Series_Choices, TypV_IM_Series_List, TYPV_IM_SERIES);
    return Series_Choices;
}
const View_Choice_Entry* Get_TypV_IM_Height_Choices()
{
    Refresh_Choices(Height_Choices, TypV_IM_Height_List, TYPV_IM_HEIGHTS);
    return Height_Choices;
}
const View_Choice_Entry* Get_TypV_IM_Bolt_Choices()
{
    Refresh_Choices(Bolt_Choices, TypV_IM_Bolt_List, TYPV_IM_BOLTS);
    return Bolt_Choices;
}

void Draw_TypV_IM_Catalogue_Table(int area, int x, int* y, int pitch, int active)
{
    const TypV_IM_Choice& s = TypV_IM_Choice_State;
    const int pitches = s.most_pitches;
    const bool with_p_2 = s.kind > 0;
    const Table_Columns c(pitches, with_p_2);
    int* choices_active = Take_Item_Active_Slot(active ? 1 : 0);
    int* radio_active = Take_Item_Active_Slot(1);
    int* values_inactive = Take_Item_Active_Slot(0);
    Add_Table_Header(area, x, *y, c, pitches, with_p_2, active ? TypV_Black() : TypV_Grey());
    *y += pitch;
    Add_Choice_Row(area, x, *y, c, choices_active);
    int lines = 0;
    for (int i = 0; i < TYPV_IM_FILTER_SIZE && i < s.row_count; ++i) {
        if (TypV_IM_Display_Rows[i].id <= 0) continue;
        *y += pitch;
        Add_Row_Line(area, x, *y, i, c, pitches, with_p_2, radio_active, values_inactive);
        ++lines;
    }
    if (lines == 0) *y += pitch;
    *y += pitch;
}

void Draw_TypV_IM_Connection_Page(int area, int x, int y, int right)
{
    Clear_Item_Active_Flags();
    Refresh_Overhang_List();
    int* active = Take_Item_Active_Slot(1);
    Add_Text_to_View_Area(area, right - 90, y + 10, "Z6-OD318", TYPV_FONT_SMALL, TypV_Grey(), 0);
    const int top = y + 40;
    int line = top;
    Add_Radio_Groups(area, x, &line, active);
    line = std::max({line, Add_Search_Block(area, x, top, active), Add_Export_Block(area, x, top)});
    const bool column = TypV_IM_Radios.connection == 1;
    Add_Section_Head(area, x, &line, 27, right, column ? "Träger / Verbindung" : nullptr);
    Draw_TypV_IM_Catalogue_Table(area, x, &line, 22, 1);
    // The table's y lies one pitch below its last line already: the line 27 px below that.
    Add_Section_Head(area, x, &line, 5, right, column ? "Stütze" : nullptr);
    // The column's profile input (beam-to-column only) and the joint sketch beside it.
    Refuse_Impossible_Column();
    Add_TypV_IM_Column_Block(area, x + 30, &line, COLUMN_BLOCK_TOP, COLUMN_BLOCK_BOTTOM, right, 1);
    line += 20;
    Add_Grey_Line(area, x, line, right);
}
