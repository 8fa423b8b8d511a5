// Drawing of view areas with the pixel calls of the GUI library, and the hint box.
#pragma once

#include "widgets/view_area.h"

// The draw callback of a view area's scrollable sheet area: draws only an active area.
void Draw_View_Area_Callback(int unused, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                             View_Area_Record *area);
// Draws the whole area: background, then every item in list order (item coordinates are content
// coordinates; the screen rectangle shows the content from the scroll position on).
void Draw_View_Area_Items(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, View_Area_Record *area);

// A hint box of one or more lines ("\n") below the mouse, kept inside the screen; the screen below
// it is saved and given back by Hide_Hint_Box.
void Show_Hint_Box(const char *text);
void Hide_Hint_Box(void);

// Cell n of a picture button's strip row (0 inactive, 1 normal, 2 hovered, 3 pressed) at (X, Y).
void Draw_Button_Cell(const View_Area_Item_Record *item, int cell, int X, int Y);
// The same, drawn only inside the screen rectangle x1…y2 (the view is restored afterwards).
void Draw_Button_Cell_In(const View_Area_Item_Record *item, int cell, int X, int Y, int x1, int y1, int x2, int y2);
// Waits while the mouse rests over the area: cursor shapes, hint boxes and the hovered picture
// button image; returns when the mouse leaves, a button, the wheel or a relevant key comes.
void Track_View_Area_Hover(int number);
