// The screen fonts by the ids the program uses: 0 fixed (DejaVu Sans Mono, 8 px a character),
// 0x1000 normal and 0x1003 editor (Sans 12 px), 0x1001 large (Sans 15 px), 0x1002 small
// (Sans 10 px); any of the style bits 0x10000, 0x20000, 0x40000 draws bold. Other ids take the
// small font when their low part is 2, else the normal one.
#pragma once

#include <string>
#include <vector>

struct Screen_Font {
    int face;        // Metric_Face
    double pixels;   // em size
    int line;        // row height (RFONT_HEIGHT)
    int ascent;      // baseline below the top of a row
    int fixed_advance;  // pixels a character for the fixed font, else 0
};

Screen_Font Screen_Font_Of(int id);
// Pen offsets of each character from the start, and the total advance in pixels (rounded), so
// that drawing places every glyph where measuring put it.
std::vector<double> Screen_Glyph_Offsets(int id, const std::vector<unsigned>& code_points, int* width);
// Width of the first n bytes of a text (n < 0: all), decoded as screen text.
int Screen_Text_Width(int id, const char* text, int n);
// A text in lines no wider than width pixels in the font, as the sheet shows a reason or a message
// that may be longer than its place: broken at blanks; a word wider than a line (a file's path) in
// heads that fit, each ending after its last '/' where it has one, never inside a UTF-8 character.
// An empty text is one empty line.
std::vector<std::string> Wrap_Screen_Text(int id, const std::string& text, int width);
