// Screen animations of the widget kit stepped by the caller: the sand clock, up to six progress
// bars, the zoom rectangle, and a saved-and-cleared screen rectangle.
#pragma once

constexpr int PROGRESS_BAR_SLOTS = 6;

void Start_Sand_Clock(int x, int y, int background);
void Step_Sand_Clock(void);

// A bar of length pixels at (x, y); framed: on a cleared background that removing the bar restores
// (the sheet box around it is drawn by the sheets).
// The slot (0 to 5), or -1 when all six are in use.
int Create_Progress_Bar(int x, int y, int length, int framed);
void Set_Progress_Bar(int slot, double fraction);
void Set_Progress_Bar_Delay(int slot, double seconds);
void Remove_Progress_Bar(int slot);

void Set_Zoom_Animation(int steps, int delay_ms);
void Animate_Zoom_Rect(int x1, int y1, int x2, int y2, int X1, int Y1, int X2, int Y2);

// A rectangle from (x0, y0) to the pointer, drawn in exclusive-or while the left button is held
// and gone when it is let go; the pointer is hidden meanwhile. The last corner goes to x_out and
// y_out (the pointer's place at the start when the button was not held).
void Drag_Rubber_Band_Rect(int x0, int y0, int *x_out, int *y_out);

// A sheet button made ready: its frame reset, its key switched off, with snap its coloured layout
// taken from the screen, with a comment that comment as its hint.
void Prepare_Sheet_Button(int button, int snap, const char *comment);

void Save_And_Clear_Screen_Rect(int x1, int y1, int x2, int y2);
void Restore_Cleared_Screen_Rect(void);
