// The finish dialog and the question box (see question_dialog.h): one sheet build with a view
// area for the contents, break and OK buttons and an optional help button; each sheet reopens
// where the engineer left it.
#include "frame/question_dialog.h"

#include <optional>
#include <string>

#include "graphics/screen_draw.h"
#include "gui/event_source.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "widgets/view_area.h"

namespace {

constexpr int RESULT_BREAK = 1, RESULT_OK = 2, RESULT_AREA = 20;
constexpr int TEXT_X = 20, TEXT_Y = 20;

struct Centre {
    int x = 0, y = 0;
    bool known = false;
};
Centre Question_Centre, Finish_Centre;

int Finish_Choice = 1;
int Finish_Active = 1;

// The contents of a sheet: the caller's callback, or the finish dialog's items.
struct Sheet_Content {
    Question_Draw_Fct draw;
    void* data;
};

void Draw_Finish_Items(int area, int, int*, void*)
{
    const int black = Nearest_Color_Index(0, 0, 0);
    Add_Text_to_View_Area(area, 20, 20, "Bearbeitungszustand", Font_Normal_Bold, black, 0);
    Add_Radio_Button_to_View_Area(area, 40, 38, "speichern und beenden", Font_Normal, black, 1, &Finish_Choice,
                                  &Finish_Active);
    Add_Radio_Button_to_View_Area(area, 40, 56, "beenden ohne zu speichern", Font_Normal, black, 0, &Finish_Choice,
                                  &Finish_Active);
}

// Runs one sheet; returns the result of the button that ended it (RESULT_OK or RESULT_BREAK).
// width and height are the view area's; fixed_height, when above 0, is the sheet's own height.
int Run_Sheet(Centre& centre, const char* title, int width, int height, int fixed_height, bool ok_button,
              bool mouse_on_ok, const char* help_topic, const Sheet_Content& content)
{
    if (!centre.known) {
        centre = {NPIXEL_X / 2, NPIXEL_Y / 2, true};
    }
    const int buffer_mode = pxBuff(-1);
    int slider = 0;
    if (height >= NPIXEL_Y - 104) {
        slider = 1;
        width -= PS_SLIDER_WIDTH;
        height = NPIXEL_Y - 105;
    }
    const int sheet_w = width + (slider ? PS_SLIDER_WIDTH : 0) + 20;
    const int sheet_h = fixed_height > 0 && !slider ? fixed_height : height + 85;
    int x1 = centre.x - sheet_w / 2, y1 = centre.y - sheet_h / 2;
    int x2 = x1 + sheet_w - 1, y2 = y1 + sheet_h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centre.x = (x1 + x2 + 1) / 2;
    centre.y = (y1 + y2 + 1) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 8, 1);
    const int brk = Add_Single_Button_to_PS(x1 + 30, y2 - 28, 1, RESULT_BREAK, 0, SYMBOLIC_BREAK_RASTER, 0);
    int ok = -1;
    if (ok_button) ok = Add_Single_Button_to_PS(x2 - 50, y2 - 28, 1, RESULT_OK, 0, SYMBOLIC_OK_RASTER, 0);
    if (help_topic && *help_topic) Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 28, help_topic);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x1 + 10 + width, y1 + 40 + height, 1, RESULT_AREA);
    Set_Escape_Area_to_MouseMoveEvent();
    const int area = Create_View_Area(x1 + 10, y1 + 40, x1 + 10 + width + (slider ? PS_SLIDER_WIDTH : 0),
                                      y1 + 40 + height, 0, slider);
    // A key ends the hover over the box's contents: Esc, Enter and F1 act wherever the pointer is.
    Set_View_Area_Hover_Key_Break(area, 1);
    // The button under the pointer is the default, framed, and the one Return presses.
    const int default_button = mouse_on_ok && ok >= 0 ? ok : brk;
    Set_Default_Button_PS(default_button);
    Move_Mouse_Cursor_to_Button_of_PS(default_button, 16, 10);
    Activate_Prop_Sheet();
    pxBuff(buffer_mode);
    int result = RESULT_BREAK;
    for (;;) {
        Clear_View_Area(area);
        int y = TEXT_Y;
        if (content.draw) content.draw(area, TEXT_X, &y, content.data);
        Update_View_Area(area);
        const int r = Edit_Prop_Sheet();
        if (r == RESULT_OK || r == RESULT_BREAK) {
            result = r;
            break;
        }
        if (r == RESULT_AREA) Handle_View_Area_Event(area);
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    centre.x += dx;
    centre.y += dy;
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}

// Without a screen nobody could press a button (a close would end the program): the sheet takes
// a scripted answer or its default, as the message boxes do.
std::optional<bool> Headless_Answer(bool default_ok)
{
    if (Current_Event_Source().has_screen()) return std::nullopt;
    if (const std::optional<std::string> answer = Current_Event_Source().take_answer())
        return *answer == "ok" || *answer == "yes";
    return default_ok;
}

}  // namespace

int Show_Question_Dialog(int kind, int width, int height, const char* help_topic, void* data, Question_Draw_Fct draw)
{
    const bool ok_button = kind == QUESTION_KIND_CANCEL || kind == QUESTION_KIND_OK;
    if (const std::optional<bool> answer = Headless_Answer(kind == QUESTION_KIND_OK))
        return ok_button && *answer ? 1 : 0;
    const int r = Run_Sheet(Question_Centre, kind < 0 ? "Info" : "Nachfrage", width, height, 0, ok_button,
                            kind == QUESTION_KIND_OK, help_topic, {draw, data});
    return r == RESULT_OK ? 1 : 0;
}

int Show_Finish_Dialog(void)
{
    Finish_Choice = 1;
    if (const std::optional<bool> answer = Headless_Answer(true)) return *answer ? Finish_Choice : -1;
    const int width = (NPIXEL_X < 280 ? NPIXEL_X : 280) - 40;
    const int r = Run_Sheet(Finish_Centre, "BEARBEITUNG BEENDEN", width, 70, 155, true, true, "FINISH_BTN_000",
                            {Draw_Finish_Items, nullptr});
    return r == RESULT_OK ? Finish_Choice : -1;
}
