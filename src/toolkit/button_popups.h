// Button popups of the dialog toolkit: a small sheet that offers n picture buttons under a title,
// in a row or in a column with a comment beside each, and returns the button pressed; and the
// sheet button for a visual check.
#pragma once

#include "gui/prop_sheet.h"

constexpr int POPUP_ESCAPE = 99;  // a click outside the buttons

extern const Face_Raster_Record Eye_Button_Raster;
// The pointer's last place relative to each popup's top-left corner (0, 0: not yet set).
struct Popup_Pointer_Pair {
    int x, y;
};
extern Popup_Pointer_Pair Popup_Pointer_Memory[2];  // 0 the row popup, 1 the column popup

// (ax, ay) the point the popup grows from, (x, y) its wished top-left corner, w × h each button,
// bitmap the picture of the buttons drawn under them. The button's number 1 ... n, 99 for a click
// beside the buttons or outside, -1 for the result n + 1.
int Run_Button_Bar_Popup(int ax, int ay, int x, int y, const char *title, int w, int h, int n,
                         const char *const *comments, const char *bitmap);
int Run_Button_List_Popup(int ax, int ay, int x, int y, const char *title, int w, int h, int n,
                          const char *const *comments, const char *bitmap);
// An eye button "optische Kontrolle" on the sheet being defined; returns the button.
int Add_Visual_Check_Button(int x, int y, int id);
