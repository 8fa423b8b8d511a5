// What a drawing has put on paper so far, kept while a caller asks for it: every line and the
// box of every text, in drawing coordinates, so that a label placed later can keep clear of
// them. The box of a text is estimated as the list viewer sets it (DejaVu Sans: 0.6 em a
// character, capitals 0.73 em high) at the text size of the drawings.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

struct GR_Ink_Segment {
    double x1, y1, x2, y2;
};

// The four corners of a text's box: the start and end of its baseline, then the end and start
// of its top line.
struct GR_Ink_Box {
    double x[4], y[4];
};

struct GR_Ink {
    std::vector<GR_Ink_Segment> lines;
    std::vector<GR_Ink_Box> texts;
};

// The text size of every label and dimension of the drawings, paper cm.
constexpr double GR_INK_TEXT_EM = 0.22;

// Lines and texts drawn from now on are added to ink (none: no longer kept).
void Capture_GR_Ink(GR_Ink* ink);
GR_Ink* Get_GR_Ink_Capture();

// The box of a text anchored at (x, y) in drawing coordinates, with the stream's alignment number
// (0xC0 + H + V, plus 256 turned by 90°), the direction of its baseline in degrees
// counterclockwise on the paper and its size in paper cm.
GR_Ink_Box Get_GR_Ink_Text_Box(double x, double y, int alignment, double degrees, const std::string& text, double em);

// Called by the line and text primitives.
void Add_GR_Ink_Line(double x1, double y1, double x2, double y2);
void Add_GR_Ink_Text(double x, double y, int alignment, double degrees, const std::string& text);

// The upright bounds of a line or box, and of a box the width under which two bounds count as
// touching: a thousand-millionth of its coordinates, far above the rounding of the overlap tests
// and far below any gap a drawing shows.
struct GR_Ink_Bounds {
    double x_lo, x_hi, y_lo, y_hi;
};
// (Inline: the placing of labels asks them for the lines near every place it tries.)
inline GR_Ink_Bounds Get_GR_Ink_Bounds(const GR_Ink_Segment& s)
{
    return {std::min(s.x1, s.x2), std::max(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.y1, s.y2)};
}
GR_Ink_Bounds Get_GR_Ink_Bounds(const GR_Ink_Box& b);
double Get_GR_Ink_Touch_Width(const GR_Ink_Bounds& b);
// Bounds apart by more than the touch width: the line or box inside the one cannot cross or
// overlap the box inside the other (most pairs of a drawing are told apart so, without the
// overlap tests below). A gap g between the bounds of a line and a box, or of two boxes, whose
// corners turn by right angles, leaves a gap of at least 0.7 g along one of the edge normals that
// the overlap tests project on.
inline bool GR_Ink_Bounds_Apart(const GR_Ink_Bounds& a, const GR_Ink_Bounds& b, double touch)
{
    return a.x_hi + touch < b.x_lo || b.x_hi + touch < a.x_lo || a.y_hi + touch < b.y_lo || b.y_hi + touch < a.y_lo;
}

bool GR_Ink_Boxes_Overlap(const GR_Ink_Box& a, const GR_Ink_Box& b);
bool GR_Ink_Line_Crosses_Box(const GR_Ink_Segment& s, const GR_Ink_Box& b);
// The box grown by margin drawing units on every side.
GR_Ink_Box Grow_GR_Ink_Box(const GR_Ink_Box& b, double margin);
// An upright box over x1 … x2, y1 … y2.
GR_Ink_Box Make_GR_Ink_Box(double x1, double y1, double x2, double y2);
