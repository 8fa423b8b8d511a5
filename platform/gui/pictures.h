// The pictures the program names that our tools make (tools/picgen writes them into EXEC).
#pragma once

#include "render/bmp_reader.h"

// The transparent colour of the register strip and the sprites.
constexpr std::uint32_t BUTTONS_KEY = 0xDBD5CB;  // 219, 213, 203
// Buttons.bmp, 552 × 202: the four register tabs' faces with their labels in rows 0 … 47 (drawn unscaled
// into (6, 7)-(557, 54), the tabs 71 px apart from x = 4), and below them the picture menu's
// sprites of 42 × 37 in the columns x = 1, 44, 87, 130, 173, 216, 259, 302 (print, plot, free,
// help, end, preview, print settings, national annex) with the looks normal, hover, inactive and
// pressed in the rows y = 51, 89, 127, 165.
Bitmap Buttons_Picture(void);

class Canvas;
// A text of a screen font on a picture being drawn, at (x, baseline); centred between x1 and x2.
void Picture_Text(Canvas& c, int id, int x, int baseline, const char* text);
void Picture_Centred_Text(Canvas& c, int id, int x1, int x2, int baseline, const char* text);
// A rectangle filled with fill and framed with a one-pixel line in ink.
void Picture_Framed_Box(Canvas& c, int x1, int y1, int x2, int y2, std::uint32_t fill, std::uint32_t ink);
