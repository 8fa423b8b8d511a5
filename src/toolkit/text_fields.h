// Text fields of the dialog toolkit in screen pixels of the current sheet: the background of a
// field of n characters and a text in a colour or in the colour of a state.
#pragma once

// The field's background from (x - 1, y + 3) to (x + 8n, y - 10) for a text whose base line
// starts at (x, y); the drawing colour stays colour.
void Fill_Text_Field(int x, int y, double n, int colour);
// The same rectangle in the desktop's background colour; the drawing colour is kept.
void Clear_Text_Field(int x, int y, double n);
void Draw_Text_Coloured(int x, int y, const char *text, int font, int colour);
// State -1: the disabled colour -6, state 0: -1, any other: the text colour -9.
void Draw_Text_State(int x, int y, const char *text, int font, int state);
