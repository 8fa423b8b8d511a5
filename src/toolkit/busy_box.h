// The toolkit's busy box: a message box that stays up with "Bitte etwas Geduld", the busy
// animation beside it and one status line that can be rewritten; and the zoom effect with which
// the toolkit's popups open.
#pragma once

constexpr int BUSY_TEXT_SIZE = 256;  // a status line holds at most 255 characters

extern int Busy_Box_Shown;

// Shows the box when it is not up yet (also while messages are off) and writes text as its status.
void Show_Busy_Box(const char *text);
// While messages are on: formats the status line (cut to 255 characters) and shows it.
void Show_Busy_Box_Formatted(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The same, only while the box is up.
void Update_Busy_Box_Formatted(const char *format, ...) __attribute__((format(printf, 1, 2)));
// While messages are on and the box is up: stops the animation and closes the box.
void Close_Busy_Box(void);
// A frame growing or shrinking from the first rectangle to the second in six steps, each drawn in
// exclusive-or and taken away again, so the screen is as before.
void Animate_Zoom_Rectangle(int x1, int y1, int x2, int y2, int tx1, int ty1, int tx2, int ty2);
