// The full-screen list viewer: the pages of a closed list on the screen, one at a time, whole
// (fit) or at 96 dpi (100 %, scrolled), with a row of buttons: previous, next, fit / 100 %,
// print, close; PgUp, PgDn, Home, End, Up, Down, Esc and the wheel.
#pragma once

#include "gui/oli_pages.h"

struct List_Viewer_State {
    int page = 0;        // shown page, 0-based
    int pages = 1;
    bool fit = true;     // whole page; false: 100 %
    int scroll = 0;      // pixels of the page above the view (100 % only)
    int scroll_max = 0;  // page height at 100 % minus the view's height, >= 0
};

enum class Viewer_Action { None, Print, Close };

// Toolbar buttons, left to right: 0 previous, 1 next, 2 fit / 100 %, 3 print, 4 close.
constexpr int VIEWER_BUTTONS = 5;
constexpr int VIEWER_BAR_HEIGHT = 36;
// The button under (x, y), -1 none.
int Viewer_Button_At(int x, int y);
// One key, button or wheel notch (positive = towards the user) applied to the state.
Viewer_Action Viewer_Key(List_Viewer_State* state, int key);
Viewer_Action Viewer_Button(List_Viewer_State* state, int button);
void Viewer_Wheel(List_Viewer_State* state, int notches);

// Shows the pages until closed; the print button prints the list (Quick_OLI_Print). The screen
// below is put back afterwards.
void Show_List_Viewer(const OLI_Pages& pages, const char* prefix, const char* list_name);
