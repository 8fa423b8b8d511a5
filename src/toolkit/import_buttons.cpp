// Import buttons: labels and picture buttons from the strips "ZazGrImportButton.bmp" and
// "deskbuts.bmp" in the output view area.
#include "toolkit/import_buttons.h"
#include "toolkit/labels.h"

#include "gui/px.h"
#include "widgets/force_select.h"
#include "widgets/view_area.h"

#include <cstdio>

// Puts picture buttons, most of them with label texts, into the output view area; nothing is added
// while Output_View_Area is negative. The two import functions line up their pieces by the
// measured width of each text and return the whole width, so that the caller can go on to the
// right. They first store the activity in a file-level integer whose address their items share, so
// it stays valid after the return, and the latest call sets it for all earlier items too.
int Component_Import_Active = 0;
int File_Import_Active = 0;

namespace {
const char *const Import_Strip = "ZazGrImportButton.bmp";
const int Import_W = 51;

void Add_Strip_Button(int x, int y, int w, int h, const char *strip, int row, int transparent, const char *hint,
                      int value, int *result, int *active)
{
    Add_Picture_Button_to_View_Area(Output_View_Area, x, y, w, h, strip, row, transparent, TOOLKIT_CLICK_CURSOR, hint,
                                    value, result, active);
}
} // namespace

int Add_Component_Import_Button(int x, int y, const char *label, int value, int *result, const int *active)
{
    const int caller = active ? *active : 1;
    // An absent selection tool gives 0 whatever the caller passed, which switches off the texts
    // and the button together.
    Component_Import_Active = Is_Force_Selection_Tool_Present() ? caller : 0;
    if (Output_View_Area < 0)
        return 0;
    const int w = Add_Text_Run_to_View_Area(x, y, label ? label : "Lagergrößen importieren aus ",
                                            &Component_Import_Active);
    // Tests the caller's activity, not the stored one, so the picture also appears when only the
    // selection tool is absent.
    if (caller != 0)
        Add_Bitmap_to_View_Area(Output_View_Area, "ZazV6.bmp", x + w, y - 12, x + w + 55, y + 2,
                                Nearest_Color_Index(255, 255, 255));
    else
        Add_Text_Run_to_View_Area(x + w, y, "V6-", &Component_Import_Active);
    const int p = Add_Text_Run_to_View_Area(x + w + 21, y, "Programmen ...", &Component_Import_Active);
    // With texts of 180 and 90 pixels the button starts at x + 180 + 21 + 90 + 3 = x + 294, and
    // the returned width is 294 + 51 = 345.
    const int button_x = x + w + 21 + p + 3;
    Add_Strip_Button(button_x, y - 23, Import_W, 33, Import_Strip, 0, Nearest_Color_Index(255, 255, 255),
                     "Werte aus ZEB-Bauteil\nimportieren", value, result, &Component_Import_Active);
    return button_x + Import_W - x;
}

int Add_File_Import_Button(int x, int y, const char *label, int value, int *result, const int *active)
{
    File_Import_Active = active ? *active : 1;
    if (Output_View_Area < 0)
        return 0;
    char text[TOOLKIT_FORMAT_SIZE];
    std::snprintf(text, sizeof text, "%s Datei ...", label ? label : "Lastkollektive importieren aus");
    const int w = Add_Text_Run_to_View_Area(x, y, text, &File_Import_Active);
    Add_Strip_Button(x + w + 3, y - 16, Import_W, 36, Import_Strip, 76, Nearest_Color_Index(255, 255, 255),
                     "Werte aus ASCII-Datei\nimportieren", value, result, &File_Import_Active);
    // The text, a gap of 3 pixels and the 51 pixels of the picture.
    return w + 54;
}

int Add_Delete_Load_Cases_Button(int x, int y, const char *hint, int value, int *result, int *active)
{
    if (Output_View_Area < 0)
        return 0;
    Add_Strip_Button(x, y, Import_W, 36, Import_Strip, 36, Nearest_Color_Index(198, 222, 228), hint, value, result,
                     active);
    return Add_Text_Run_to_View_Area(x + 51, y + 12, ".... alle Lastkollektive löschen", active);
}

void Add_File_Explorer_Button(int x, int y, int value, int *result, int *active)
{
    if (Output_View_Area < 0)
        return;
    Add_Strip_Button(x, y, 38, 38, "deskbuts.bmp", 250, Nearest_Color_Index(255, 251, 240),
                     "Aufruf Eplorer um Datei zu finden", value, result, active);
}
