// The display options of the national-annex pages and tables: show every rule, or only the parts
// that one catalogued program uses. A sheet "Darstellungsoptionen" with the catalogue as radio
// buttons; it reopens where the engineer left it.
#include <cstdio>

#include "annex/nad_apps.h"
#include "annex/nad_pages.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "widgets/view_area.h"

namespace {

// Builds a modal sheet around two view areas, one with the radio buttons and one with the two
// picture buttons, and runs it until an answer is set. The radio buttons write into local copies
// of the choice, which reach the stored setting only after ok, so cancelling needs no undo. The
// sheet reports which area was hit, and that area's handler then changes the choice or the answer.
enum { RESULT_AREA = 1, RESULT_BUTTONS = 2, RESULT_ESCAPE = 3 };
// The event loop runs as long as the answer is ANSWER_NONE, so a button or key that closes the
// sheet has to write one of the other values.
enum { ANSWER_NONE = 0, ANSWER_CANCEL = 1, ANSWER_OK = 2 };
constexpr int WIDTH = 320;
constexpr int ROW = 18;

// The centre outlives the call. The middle of the screen is used only on the first opening.
bool Centre_Known = false;
int Centre_X = 0, Centre_Y = 0;

}  // namespace

int Edit_NAD_Display_Options()
{
    const int count = Get_NAD_Application_Count();
    int governs = 0, index = 0;
    Get_NAD_Governing_Choice(&governs, &index);
    // With an empty catalogue a stored choice of one program would select a button that has no
    // entry below it.
    if (count == 0) governs = 0;  // nothing to optimise for
    if (!Centre_Known) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
        Centre_Known = true;
    }
    // One row per program: five programs give 130 + 18 * 5 = 220 pixels. The height is capped at
    // the screen, and the view area scrolls what does not fit.
    int height = 130 + ROW * count;
    if (height > NPIXEL_Y) height = NPIXEL_Y;
    int x1 = Centre_X - WIDTH / 2, y1 = Centre_Y - height / 2, x2 = x1 + WIDTH - 1, y2 = y1 + height - 1;
    // The frame may be changed through these pointers, so the areas below are laid out from x1 to
    // y2 only after this call.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Darstellungsoptionen", 4, 1);
    Set_Windows_OK_Button(RESULT_ESCAPE);
    const int ay2 = y2 - 38;
    // The strips of PS_SLIDER_WIDTH at the right and the bottom stay outside this area, while the
    // view area itself spans them for its sliders.
    Add_Escape_Area_to_PS(x1 + 8, y1 + 28, x2 - 8 - PS_SLIDER_WIDTH, ay2 - PS_SLIDER_WIDTH, 1, RESULT_AREA);
    Set_Escape_Area_to_MouseMoveEvent();  // so that Escape reaches the area's bound key
    // Long program names scroll sideways.
    const int area = Create_View_Area(x1 + 8, y1 + 28, x2 - 8, ay2, 1, 1);
    Add_Escape_Area_to_PS(x1 + 8, y2 - 32, x2 - 8, y2 - 6, 1, RESULT_BUTTONS);
    const int buttons = Create_View_Area(x1 + 8, y2 - 32, x2 - 8, y2 - 6, 0, 0);
    Set_View_Area_Frameflag(buttons, 0);
    const int ground = Nearest_RGB_Color(NAD_BUTTON_KEY_R, NAD_BUTTON_KEY_G, NAD_BUTTON_KEY_B);
    Set_View_Area_Color(buttons, ground);
    const int black = Nearest_RGB_Color(0, 0, 0), grey = Nearest_RGB_Color(128, 128, 128);
    static int always = 1;
    // Without programs this stays 0, and it is handed to the second main button and the program
    // buttons in place of the constant 1.
    int some = count > 0 ? 1 : 0;
    Add_Radio_Button_to_View_Area(area, 26, 18, "alle Regeln darstellen", 0x1000, black, 0, &governs, &always);
    Add_Radio_Button_to_View_Area(area, 26, 36, "Darstellung optimieren für", 0x1000, black, 1, &governs, &some);
    for (int i = 0; i < count; i++) {
        const NAD_Application_Record* entry = Get_NAD_Application_Entry(i);
        const int y = 54 + ROW * i;
        Add_Radio_Button_to_View_Area(area, 46, y, entry->name, 0x1000, black, i, &index, &some);
        Pop_RFont(0x1000);
        // The label is measured with the same font code it is drawn with, so the grey group name
        // starts 6 pixels behind it: a 100 pixel name puts it at 46 + 100 + 6 = 152.
        const int w = Get_Text_Extent_Width(entry->name, -1);
        Push_RFont();
        char group[300];
        std::snprintf(group, sizeof group, "(%s)", entry->group);
        Add_Text_to_View_Area(area, 46 + w + 6, y, group, 0x1000, grey, 0);
    }
    Update_View_Area(area);
    int answer = ANSWER_NONE;
    Set_View_Area_Esc_Result(area, ANSWER_CANCEL, &answer);
    Add_Picture_Button_to_View_Area(buttons, 2, 2, 80, 22, NAD_BUTTONS_BMP, NAD_BUTTON_ROW_CANCEL, ground, 18,
                                    "abbrechen", ANSWER_CANCEL, &answer, nullptr);
    Add_Picture_Button_to_View_Area(buttons, WIDTH - 16 - 82, 2, 80, 22, NAD_BUTTONS_BMP, NAD_BUTTON_ROW_OK, ground,
                                    18, "ok", ANSWER_OK, &answer, nullptr);
    Update_View_Area(buttons);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    while (answer == ANSWER_NONE) {
        const int result = Edit_Prop_Sheet();
        if (result == RESULT_ESCAPE) answer = ANSWER_CANCEL;
        else if (result == RESULT_AREA) Handle_View_Area_Event(area);
        else if (result == RESULT_BUTTONS) Handle_View_Area_Event(buttons);
    }
    Delete_View_Area(area);
    Delete_View_Area(buttons);
    Undefine_Prop_Sheet();
    // The position is kept before the answer is tested, so a cancelled sheet also reopens where it
    // was left.
    Centre_X = (x1 + x2) / 2 + dx;
    Centre_Y = (y1 + y2) / 2 + dy;
    if (answer != ANSWER_OK) return 0;
    Set_NAD_Governing_Choice(governs, index);
    return 1;
}
