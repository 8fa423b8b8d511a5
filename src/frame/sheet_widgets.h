// Small widgets of the program's pages and dialogs: buttons that turn a click into an int set to
// 1 when the page is built again (the page's owner serves and clears that request), and the clamp
// callbacks of number fields.
#pragma once

// A click on the button's picture (or its label) sets *request to 1 on the next build of the page.
// The picture "act_but.bmp" lies left of (x, y); the label is drawn at (x, y) unless hide_label.
void Add_Action_Button(int view_area, int x, int y, int* request, const char* label, int hide_label);
void Add_Work_Button(int view_area, int x, int y, int* request, const char* label);
// A rectangle that sets *request to 1 on the next build; with a text it shows the hand cursor and
// the text as its hint.
void Add_Hint_Click_Zone(int view_area, int x1, int y1, int x2, int y2, int* request, const char* hint);
// Up and down arrows: the upper half sets *request to 1, the lower half to 2.
void Add_Updown_Button(int view_area, int x, int y, int* request);

// Change callbacks of number fields; each returns the pointer.
double* Clamp_Float_Non_Negative(double* value);
double* Clamp_Float_Min_One(double* value);
double* Clamp_Float_Unit_Range(double* value);
double* Make_Float_Absolute(double* value);
// The four as callbacks of the widget kit's number fields.
void Clamp_Non_Negative_Callback(int value, double* number);
void Clamp_Min_One_Callback(int value, double* number);
void Clamp_Unit_Range_Callback(int value, double* number);
