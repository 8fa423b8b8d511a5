// The selection sheet "Nationale Anwendungsdokumente" with its list of sets and their flags, and
// the warning sheet of a position whose set no longer exists. Both are modal sheets of the GUI
// library holding view areas of the widget kit; they reopen where the engineer left them.
#include "annex/nad_pages.h"

#include <cstring>
#include <string>

#include "annex/nad_active.h"
#include "annex/nad_io.h"
#include "text/cp850.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "widgets/view_area.h"

namespace {

// Edit_Prop_Sheet hands these numbers back. RESULT_LIST and RESULT_TOP_BAR name the view area that
// has to handle the event, and only RESULT_OK and RESULT_BREAK end the selection loop.
enum { RESULT_LIST = 1, RESULT_OK = 2, RESULT_BREAK = 3, RESULT_TOP_BAR = 4 };
enum { WARNING_AREA = 1, WARNING_CLOSE = 2 };

constexpr int LIST_ROW = 25;          // pixels a list entry takes
constexpr int NAME_WIDTH_MAX = 180;   // wider names are cut with "..."
constexpr int WARNING_HALF_W = 140;

// A sheet's centre, kept between openings. The middle of the screen is taken on first use instead
// of at program start, and known keeps a later Ensure from overwriting the position the engineer
// moved the sheet to.
struct Sheet_Centre {
    bool known = false;
    int x = 0, y = 0;
    void Ensure()
    {
        if (known) return;
        x = NPIXEL_X / 2;
        y = NPIXEL_Y / 2;
        known = true;
    }
};
Sheet_Centre Selection_Centre, Warning_Centre;

// The entry clicked last, taken over as the active set by the next drawing of the list (-1: none).
int Pending_Choice = -1;
// Bound to the edit button of the top bar. It must be set back to 0 once the editor has run, or
// the next event of the bar would start the editor again.
int Edit_Request = 0;

int Highlight_Colour() { static const int c = Nearest_RGB_Color(255, 255, 255); return c; }
int Standard_Colour() { static const int c = Nearest_RGB_Color(0, 100, 150); return c; }
int Black() { return Nearest_RGB_Color(0, 0, 0); }
int Button_Key() { return Nearest_RGB_Color(NAD_BUTTON_KEY_R, NAD_BUTTON_KEY_G, NAD_BUTTON_KEY_B); }

// Set names are held in the files' code page 850; the screen takes them as UTF-8.
std::string Screen_Name(const char* name)
{
    return Convert_CP850_To_UTF8(name ? name : "");
}

// A name shown in the list: cut from its end, one character at a time, until with "..." it is no
// wider than the column in font 0x1000.
std::string Fitted_Name(const char* name)
{
    // The measuring stands between Pop_RFont and Push_RFont. A new early return in between would
    // leave the pair unbalanced.
    Pop_RFont(0x1000);
    std::string shown = Screen_Name(name);
    if (Get_Text_Extent_Width(shown.c_str(), -1) > NAME_WIDTH_MAX) {
        std::string cut = shown;
        // Continuation bytes (10xxxxxx) go first and then their lead byte, so an umlaut such as C3
        // BC is removed whole and no broken UTF-8 remains. The dots are part of each measurement,
        // and an empty cut ends the loop even if "..." alone were too wide.
        do {
            while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
            if (!cut.empty()) cut.pop_back();
            shown = cut + "...";
        } while (!cut.empty() && Get_Text_Extent_Width(shown.c_str(), -1) > NAME_WIDTH_MAX);
    }
    Push_RFont();
    return shown;
}

void Frame(int area, int x1, int y1, int x2, int y2, int colour)
{
    Add_Line_to_View_Area(area, x1, y1, x2, y1, colour);
    Add_Line_to_View_Area(area, x2, y1, x2, y2, colour);
    Add_Line_to_View_Area(area, x2, y2, x1, y2, colour);
    Add_Line_to_View_Area(area, x1, y2, x1, y1, colour);
}

// Starts the desktop's national-annex editor with the active set's name and waits for it.
void Start_NAD_Editor()
{
    const char* exec = ZEBGetEnv("EXEC");
    // Without EXEC there is no path to the tool. The caller then simply reads and draws the
    // unchanged list again.
    if (!exec) return;
    const std::string path = std::string(exec) + "\\Annexor";
    // The name is passed as held, in code page 850, not as Screen_Name would convert it. The null
    // pointer ends the argument list.
    const char* const arguments[] = {path.c_str(), Get_NAD_Activ_Name(), nullptr};
    ZEBSpawnv(0, path.c_str(), arguments);
}

void Fill_Top_Bar(int area)
{
    Clear_View_Area(area);
    Add_Text_to_View_Area(area, 3, 13, "Auswahl:", 0x1000, Black(), 0);
    // Static because the button receives its address, and the view area outlives this call.
    static int inactive = 0;
    Add_Picture_Button_to_View_Area(area, 206, 6, 42, 8, NAD_BUTTONS_BMP, NAD_BUTTON_ROW_CAPTION, Button_Key(), 0,
                                    nullptr, 0, nullptr, &inactive);
    Add_Picture_Button_to_View_Area(area, 251, 7, 9, 7, NAD_BUTTONS_BMP, NAD_BUTTON_ROW_EDIT, Button_Key(), 18,
                                    "Anwendungs-\ndokumente\nbearbeiten", 1, &Edit_Request, nullptr);
    Update_View_Area(area);
}

// The centre of a sheet rectangle of the given half sizes around the remembered centre, moved
// onto the screen.
void Place_Sheet(Sheet_Centre& centre, int left, int top, int right, int bottom, int* x1, int* y1, int* x2, int* y2)
{
    // The centre itself stays as it was even when the check moves the corners. Callers derive it
    // anew from the corrected corners, so that a later displacement is added to where the sheet
    // really stood.
    centre.Ensure();
    *x1 = centre.x - left;
    *y1 = centre.y - top;
    *x2 = centre.x + right;
    *y2 = centre.y + bottom;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
}

}  // namespace

void Draw_NAD_Flag(int x1, int y1, int, int, void* code)
{
    const char* data = ZEBGetEnv("DATA");
    if (!data || !code) return;
    const int c = *static_cast<const int*>(code);
    // Rows are 19 pixels high, so code 3 takes the strip from row 57. Unlike Draw_Euro_Flag, which
    // has a substitute row, a code outside 0 to 19 draws nothing here.
    if (c < 0 || c >= NAD_FLAG_COUNT) return;
    const std::string file = std::string(data) + NAD_FLAGS_BMP;
    const int top = c * NAD_FLAG_ROW_HEIGHT;
    pxDrawPartialTransparentDIB(file.c_str(), 0, top, 25, top + 18, x1, y1, x1 + 24, y1 + 18, 201, -1,
                                NAD_FLAG_KEY_R, NAD_FLAG_KEY_G, NAD_FLAG_KEY_B);
}

void Draw_Activ_NAD_Flag(int x, int y)
{
    // A local is enough here, since Draw_NAD_Flag is called directly and reads the code before
    // this function returns.
    int code = Get_NAD_Country_Code();
    Draw_NAD_Flag(x, y, x + 24, y + 18, &code);
}

void Draw_Activ_NAD_Flag_Twin(int x, int y)
{
    Draw_Activ_NAD_Flag(x, y);
}

void Draw_Euro_Flag(int x0, int y0, int x1, int y1, int mode, int code)
{
    const char* data = ZEBGetEnv("DATA");
    if (!data || code < 0) return;
    // Row 323 is 17 * 19, so codes above 19 show the same flag as code 17.
    const int top = code > 19 ? 323 : code * NAD_FLAG_ROW_HEIGHT;
    const std::string file = std::string(data) + NAD_FLAGS_BMP;
    pxDrawPartialTransparentDIB(file.c_str(), 0, top, 25, top + NAD_FLAG_ROW_HEIGHT - 1, x0, y0, x1, y1, mode, -1,
                                NAD_FLAG_KEY_R, NAD_FLAG_KEY_G, NAD_FLAG_KEY_B);
}

void Draw_NAD_Set_List(int area)
{
    // A click only stores an index, and the active name changes here, before the entries are
    // compared with it. The range check covers a list that is shorter after rereading, and the
    // reset to -1 keeps later redraws from applying the click again.
    if (Pending_Choice >= 0 && Pending_Choice < NAD_Set_List.count) Set_NAD_Activ_Name(NAD_Set_List.name[Pending_Choice]);
    Pending_Choice = -1;
    Clear_View_Area(area);
    const char* active = Get_NAD_Activ_Name();
    int s = 0;
    for (int i = 0; i < NAD_Set_List.count; i++) {
        const int y = 5 + LIST_ROW * i;
        if (strcmp(NAD_Set_List.name[i], active) == 0) {
            Add_Filled_Rect_to_View_Area(area, 2, y - 1, 240, y + 23, Highlight_Colour());
            Frame(area, 2, y - 1, 240, y + 23, Black());
            // Lower edge of the active entry, used for scrolling below. Entry 3 has y = 80, so s =
            // 105 and the rows 70 to 140 are brought into view. If no name matches, s stays 0 and
            // the list shows its top.
            s = y + LIST_ROW;
        }
        // The callback receives the address of the code inside NAD_Set_List, not a copy, so the
        // area has to be filled again after the list is reread.
        Add_Draw_Callback_to_View_Area(area, 5, y + 2, 220, y + 27, &NAD_Set_List.country_code[i], Draw_NAD_Flag);
        Add_Text_to_View_Area(area, 37, y + 14, Fitted_Name(NAD_Set_List.name[i]).c_str(), 0x11000,
                              i < 2 ? Standard_Colour() : Black(), 0);
        Add_Click_Zone_to_View_Area(area, 2, y - 1, 220, y + 23, i, &Pending_Choice);
    }
    Scroll_View_Area_to_Rect(area, 0, s - 35, 100, s + 35);
    Update_View_Area(area);
}

int Run_NAD_Selection_Sheet()
{
    Read_NAD_Set_List();
    // A copy is needed because clicks change the active name while the sheet is still open.
    // Cancelling restores the set from it.
    const std::string kept = Get_NAD_Activ_Name();
    int x1, y1, x2, y2;
    Place_Sheet(Selection_Centre, 145, 145, 145, 144, &x1, &y1, &x2, &y2);
    // The sheet may have been pushed back onto the screen, so its true centre is stored. The left
    // and upper half sizes are both 145.
    Selection_Centre.x = x1 + 145;
    Selection_Centre.y = y1 + 145;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Nationale Anwendungsdokumente", 16, 1);
    Set_Windows_Break_Button();
    const int cancel = Add_Single_Button_to_PS(x1 + 16, y1 + 261, 1, RESULT_BREAK, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + 133, y1 + 261, "NAD_SELECTION_SHEET");
    Add_Single_Button_to_PS(x1 + 250, y1 + 261, 1, RESULT_OK, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 237, y1 + 113, 1, RESULT_TOP_BAR, 0, SYMBOLIC_MORE_RASTER, 0);
    Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 1, RESULT_LIST);
    const int list = Create_View_Area(x1 + 12, y1 + 60, x1 + 275, y2 - 37, 0, 1);
    Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 1, RESULT_TOP_BAR);
    Set_Escape_Area_to_MouseMoveEvent();
    const int top_bar = Create_View_Area(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);
    Set_View_Area_Color(top_bar, GetZEBColor(-1));
    Set_View_Area_Frameflag(top_bar, 0);
    // Both must be cleared before the first drawing, or a click left from an earlier run would
    // change the active set at once.
    Edit_Request = 0;
    Pending_Choice = -1;
    Fill_Top_Bar(top_bar);
    Draw_NAD_Set_List(list);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    // The displacement is added to the centre only after the sheet is closed, so dx and dy have to
    // live until then.
    Prop_Sheet_Displacement(&dx, &dy);
    int result = 0;
    while (result != RESULT_OK && result != RESULT_BREAK) {
        result = Edit_Prop_Sheet();
        if (result == RESULT_LIST) {
            if (Handle_View_Area_Event(list)) Draw_NAD_Set_List(list);
        } else if (result == RESULT_TOP_BAR) {
            // The editor may change the sets, so the list is read and drawn again before the
            // request is cleared.
            if (Handle_View_Area_Event(top_bar) && Edit_Request) {
                Start_NAD_Editor();
                Read_NAD_Set_List();
                Draw_NAD_Set_List(list);
                Edit_Request = 0;
            }
        }
    }
    Delete_View_Area(list);
    Delete_View_Area(top_bar);
    Undefine_Prop_Sheet();
    Selection_Centre.x += dx;
    Selection_Centre.y += dy;
    // After OK nothing needs to be set, as the redraw following the last click has already made
    // that entry active. Activation runs in both cases, after cancel with the restored name.
    if (result == RESULT_BREAK) Set_NAD_Activ_Name(kept.c_str());
    NAD_Trace_Printf("\nSELECT: Preparing %s ...\n", Get_NAD_Activ_Name());
    return Activate_NAD();
}

int Run_NAD_Warning_Sheet(const char* requested, const char* active)
{
    int x1, y1, x2, y2;
    // 20 pixels wider than the sheet was drawn for, and the button 40 further right: the texts
    // of the screen fonts here run wider and would reach under the button and past the edge.
    Place_Sheet(Warning_Centre, WARNING_HALF_W, 112, WARNING_HALF_W, 112, &x1, &y1, &x2, &y2);
    Warning_Centre.x = (x1 + x2) / 2;
    Warning_Centre.y = (y1 + y2) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Warnung", 4, 1);
    Set_Windows_OK_Button(WARNING_CLOSE);
    Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 1, WARNING_AREA);
    const int area = Create_View_Area(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0);
    const int ground = Button_Key();
    Set_View_Area_Color(area, ground);
    const int black = Black(), yellow = Nearest_RGB_Color(232, 232, 0);
    const int text = 0x41003, name = 0x11003;
    Add_Text_to_View_Area(area, 10, 20, "Das mit dem Programm verknüpfte NAD", text, black, 0);
    Add_Filled_Rect_to_View_Area(area, 10, 27, 250, 42, yellow);
    // Only the two set names need converting from code page 850. The fixed texts are passed as
    // they stand.
    Add_Text_to_View_Area(area, 14, 38, Screen_Name(requested).c_str(), name, black, 0);
    Add_Text_to_View_Area(area, 10, 56, "kann nicht gefunden werden.", text, black, 0);
    Add_Text_to_View_Area(area, 10, 79, "Um die Stabilität des Programms zu", text, black, 0);
    Add_Text_to_View_Area(area, 10, 95, "gewährleisten, wird auf das NAD", text, black, 0);
    Add_Filled_Rect_to_View_Area(area, 10, 102, 250, 117, yellow);
    Add_Text_to_View_Area(area, 14, 113, Screen_Name(active).c_str(), name, black, 0);
    Add_Text_to_View_Area(area, 10, 131, "umgeschaltet. Wenn Sie dies", text, black, 0);
    Add_Text_to_View_Area(area, 10, 147, "nicht wünschen, wählen Sie", text, black, 0);
    Add_Text_to_View_Area(area, 10, 163, "bitte ein anderes NAD aus.", text, black, 0);
    // The button writes into this local, so the area is deleted before the function returns.
    int choose = 0;
    Add_Picture_Button_to_View_Area(area, 213, 124, 40, 41, NAD_BUTTONS_BMP, NAD_BUTTON_ROW_CHOOSE, ground, 18,
                                    "Anwendungs-\ndokument\nauswählen", 1, &choose, nullptr);
    Update_View_Area(area);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    // Closing leaves choose at 0, while the picture button sets it to 1 and ends the loop as well.
    // Other events keep the sheet open.
    for (;;) {
        const int result = Edit_Prop_Sheet();
        if (result == WARNING_CLOSE) break;
        if (result == WARNING_AREA && Handle_View_Area_Event(area) && choose) break;
    }
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    Warning_Centre.x += dx;
    Warning_Centre.y += dy;
    return choose;
}
