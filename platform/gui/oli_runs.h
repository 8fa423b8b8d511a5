// Text lines of the output list as the viewer sees them: the 0xCE escapes turned into styled
// pieces (bold, italic, underline, small, sub- and superscript, colour, tabs, inline lines and
// rectangles), and the bytes of the list font turned into Unicode for drawing.
#pragma once

#include "render/text_codec.h"

#include <string>
#include <vector>

struct OLI_Run_Style {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool small = false;
    int shift = 0;                 // -1 subscript, +1 superscript
    bool coloured = false;
    unsigned char r = 0, g = 0, b = 0;
};

enum class OLI_Piece_Kind { Text, Tab, Line, Rect, Marker };

struct OLI_Piece {
    OLI_Piece_Kind kind = OLI_Piece_Kind::Text;
    std::string text;              // list bytes without escapes (Text), the escape (Marker)
    OLI_Run_Style style;
    int code = 0;                  // Rect: pattern code (3840 added when filled)
    double x1 = -1, x2 = -1, y1 = 0, y2 = 0;  // Line and Rect: "-1 -1" spans the whole width
};

// Splits one list line into pieces; every line starts in plain black text.
std::vector<OLI_Piece> Split_OLI_Text(const std::string& line);

// Unicode code point of a byte of the list font: cp850 letters, and the symbols the list font
// shows in place of some cp850 glyphs (Greek letters, relation signs, arrows).
unsigned OLI_Font_Code_Point(unsigned char byte);
// List bytes as UTF-8.
std::string OLI_Text_To_UTF8(const std::string& bytes);
// The list bytes of a text with all escapes removed.
std::string Strip_OLI_Text(const std::string& line);
// Number of display characters of a list line (escapes not counted).
int OLI_Display_Length(const std::string& line);
// Advance width of list bytes in em, from the DejaVu Sans metrics of the list layout.
double OLI_Text_Em(const std::string& bytes);
// Advance width in em of list bytes as the viewer draws them: the characters of the list font in
// the face of the run (DejaVu Sans, Bold, Oblique or Bold Oblique) from the committed metrics.
double OLI_Run_Text_Em(const std::string& bytes, const OLI_Run_Style& style);
// The same for UTF-8 text in the regular or bold face (the viewer's own markers and heads).
double UTF8_Text_Em(const std::string& text, bool bold);
