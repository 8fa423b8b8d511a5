// Radio buttons on a property sheet. The sheets have no such element: each button is an escape
// area over its circle and its text, all of a group giving one code, and the circles and the mark
// of the chosen one are drawn here at the sheet's place (the sheet's pixels move with it when it
// is dragged; the caller draws the group again after each return of Edit_Prop_Sheet).
#pragma once

constexpr int SHEET_RADIO_MAX = 8;

struct Sheet_Radio_Button {
    int x, y;  // the circle's top left corner, screen pixels as the sheet was defined
    int x2;    // the right end of its area (circle and text)
    int value;
};

struct Sheet_Radio_Group {
    int *choice;  // the caller's variable: the value of the chosen button
    int code;     // what Edit_Prop_Sheet returns for a click on any button of the group
    int count;
    Sheet_Radio_Button buttons[SHEET_RADIO_MAX];
};

constexpr int SHEET_RADIO_SIZE = 13;  // the circle's box, pixels

// Adds a button to the top sheet (before it is activated): its circle at (x, y), its text at
// (x + 18, y + 11) in the font. Returns the escape area's handle, 0 when the group is full.
int Add_Radio_Button_to_PS(Sheet_Radio_Group *group, int x, int y, int value, const char *text, int font);
// The circles, the chosen one marked, at the top sheet's displacement.
void Draw_Radio_Group(const Sheet_Radio_Group *group);
// After Edit_Prop_Sheet returned the group's code: the button under the pointer becomes the
// choice (the pointer's release is awaited) and the group is drawn again. 1 when a button was
// hit, else 0.
int Take_Radio_Group_Click(Sheet_Radio_Group *group);
