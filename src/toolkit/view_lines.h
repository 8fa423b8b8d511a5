// Transformed lines and boxes of the dialog toolkit: frames, separator lines and coloured boxes
// added to the output view area through one plane transformation (identity at start: the
// coordinates are view-area pixels), so that a caller can draw in its own units.
#pragma once

extern int Lines_Enabled;

void Set_View_Transform(double x0, double y0, double angle, double scale);
double Get_View_Scale(void);
void Transform_Point(double *x, double *y);
void Untransform_Point(double *x, double *y);
double Get_Transformed_Distance(double x1, double y1, double x2, double y2);
void Set_Lines_Enabled(int on);
void Add_Transformed_Line(double x1, double y1, double x2, double y2);
void Add_Box_Outline(double x1, double y1, double x2, double y2);
void Add_Filled_Box(double x1, double y1, double x2, double y2);
int Add_Underlined_Text(int x, int y, const char *text, const int *active);
int Add_Boxed_Text(int x, int y, const char *text, const int *active);
// A polygon in screen pixels relative to the corner of the item that draws it.
struct Stored_Polygon_Record {
    int n;
    const int *xs;
    const int *ys;
};
// The polygon the callback fills when its item carries none of its own.
void Set_Stored_Polygon(int n, const int *xs, const int *ys);
// Draw callback of a user-drawn item: fills its polygon (the item's user data when it is a
// Stored_Polygon_Record, else the stored one) shifted by (x1, y1) in Back_Colour as it is at draw
// time, then a line from (x1, y1) to (x2, y2).
void Draw_Stored_Polygon_Callback(int x1, int y1, int x2, int y2, void *user);
