// Click buttons and clamp callbacks of the program's pages (see sheet_widgets.h).
//
// A page is built again after every event, so a click cannot act at once. Each button kind keeps
// the ints of the buttons it has built in a table; a button's click zone stores the int's place
// in the table (+1) into the kind's "clicked" value, and the next build of the button with that
// int sets it to 1 and clears the click. Ints of several buttons of one kind are told apart by
// their places.
#include "frame/sheet_widgets.h"

#include <cstring>
#include <vector>

#include "gui/px.h"
#include "widgets/view_area.h"

namespace {

constexpr int HAND_CURSOR = 18;
constexpr int LABEL_CHARACTER_WIDTH = 6;

struct Button_Kind {
    std::vector<int*> ints;
    int clicked = 0;   // place + 1 of the int whose zone was clicked, 0 none

    // The int's value for its click zone; serves a click waiting for it.
    int Take(int* request)
    {
        int place = 0;
        while (place < static_cast<int>(ints.size()) && ints[place] != request) ++place;
        if (place == static_cast<int>(ints.size())) ints.push_back(request);
        if (clicked == place + 1) {
            *request = 1;
            clicked = 0;
        }
        return place + 1;
    }
};

Button_Kind Action_Buttons, Work_Buttons, Hint_Zones;

// The updown button's two zones store the place times 2 (+1 for the lower half).
std::vector<int*> Updown_Ints;
int Updown_Clicked = 0;

void Add_Picture_Click_Button(Button_Kind& kind, const char* picture, int view_area, int x, int y, int* request,
                              const char* label, int hide_label)
{
    if (request == nullptr) return;
    const int value = kind.Take(request);
    const int white = Nearest_Color_Index(255, 255, 255);
    Add_Bitmap_to_View_Area(view_area, picture, x - 20, y - 9, x - 7, y + 4, white);
    const int label_width =
        label != nullptr && !hide_label ? LABEL_CHARACTER_WIDTH * static_cast<int>(std::strlen(label)) : 0;
    if (label != nullptr && !hide_label) Add_Text_to_View_Area(view_area, x, y, label, 0x1000, Nearest_Color_Index(0, 0, 0), 0);
    Add_Click_Zone_to_View_Area(view_area, x - 20, y - 9, x + label_width, y + 4, value, &kind.clicked);
    Set_Click_Zone_Cursor(view_area, HAND_CURSOR);
    if (label != nullptr && *label) Set_Click_Zone_Hint(view_area, label, 0, 0, 0);
}

}  // namespace

void Add_Action_Button(int view_area, int x, int y, int* request, const char* label, int hide_label)
{
    Add_Picture_Click_Button(Action_Buttons, "act_but.bmp", view_area, x, y, request, label, hide_label);
}

void Add_Work_Button(int view_area, int x, int y, int* request, const char* label)
{
    Add_Picture_Click_Button(Work_Buttons, "work_but.bmp", view_area, x, y, request, label, 0);
}

void Add_Hint_Click_Zone(int view_area, int x1, int y1, int x2, int y2, int* request, const char* hint)
{
    if (request == nullptr) return;
    Add_Click_Zone_to_View_Area(view_area, x1, y1, x2, y2, Hint_Zones.Take(request), &Hint_Zones.clicked);
    if (hint != nullptr && *hint) {
        Set_Click_Zone_Cursor(view_area, HAND_CURSOR);
        Set_Click_Zone_Hint(view_area, hint, 0, 0, 0);
    }
}

void Add_Updown_Button(int view_area, int x, int y, int* request)
{
    if (request == nullptr) return;
    int place = 0;
    while (place < static_cast<int>(Updown_Ints.size()) && Updown_Ints[place] != request) ++place;
    if (place == static_cast<int>(Updown_Ints.size())) Updown_Ints.push_back(request);
    if (Updown_Clicked > 0 && (Updown_Clicked - 1) / 2 == place) {
        *request = (Updown_Clicked - 1) % 2 == 0 ? 1 : 2;
        Updown_Clicked = 0;
    }
    Add_Bitmap_to_View_Area(view_area, "updown_but.bmp", x, y - 12, x + 15, y + 5, -1);
    Add_Click_Zone_to_View_Area(view_area, x, y - 12, x + 15, y - 3, 2 * place + 1, &Updown_Clicked);
    Add_Click_Zone_to_View_Area(view_area, x, y - 3, x + 15, y + 5, 2 * place + 2, &Updown_Clicked);
}

double* Clamp_Float_Non_Negative(double* value)
{
    if (value != nullptr && *value < 0) *value = 0;
    return value;
}

double* Clamp_Float_Min_One(double* value)
{
    if (value != nullptr && *value < 1) *value = 1;
    return value;
}

double* Clamp_Float_Unit_Range(double* value)
{
    if (value != nullptr) {
        if (*value < 0) *value = 0;
        if (*value > 1) *value = 1;
    }
    return value;
}

double* Make_Float_Absolute(double* value)
{
    if (value != nullptr && *value < 0) *value = -*value;
    return value;
}

void Clamp_Non_Negative_Callback(int, double* number) { Clamp_Float_Non_Negative(number); }
void Clamp_Min_One_Callback(int, double* number) { Clamp_Float_Min_One(number); }
void Clamp_Unit_Range_Callback(int, double* number) { Clamp_Float_Unit_Range(number); }
