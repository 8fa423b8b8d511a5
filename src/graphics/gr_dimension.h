// Dimension lines (line, extension lines, end marks, the length with a small raised tenth) and
// the labelled axis symbol of the cross-section sketches; each is one element of the stream.
#pragma once

// Option bits of the following dimensions: 1 and 2 suppress extension line and end mark at the
// first and the second point, 8 draws small discs instead of oblique ticks.
constexpr int GR_DIMENSION_NO_FIRST_END = 1;
constexpr int GR_DIMENSION_NO_SECOND_END = 2;
constexpr int GR_DIMENSION_DOTS = 8;

void Set_GR_Dimension_Flags(int flags);
int Get_GR_Dimension_Flags();

// Placement mode: 0 middle, -1 before the first point, 1 beyond the second, -2 and 2 middle
// when the text fits, else outside before the first (-2) or beyond the second point (2).
// Returns 2.0 or 3.2 for a staggered crowded text in the middle, else 0.
double Draw_GR_Dimension(double x1, double y1, double x2, double y2, double h, int mode);
// Whether the text of that dimension (with its raised tenth) is wider than the line: drawn in the
// middle it stands off the line, staggered with its crowded neighbours.
bool Is_GR_Dimension_Crowded(double x1, double y1, double x2, double y2, double h);
double Draw_GR_Dimension_Plain(double x1, double y1, double x2, double y2, double h, int mode);
double Draw_GR_Dimension_Core(double x1, double y1, double x2, double y2, double h, const char* main_text,
                              const char* tenth_text, double text_width, int mode);
// The length divided by a unit factor: a fraction from 0.74999 rounds up, one from 0.25 shows a
// raised "5"; 100 units and more are written as hundreds ("%.2f"). A factor not above 0 shows
// tenths like Draw_GR_Dimension.
double Draw_GR_Dimension_Units(double x1, double y1, double x2, double y2, double h, double factor, int mode);
// As Draw_GR_Dimension_Units, but 0 without drawing for a factor within +-0.00001.
double Draw_GR_Dimension_Units_Checked(double x1, double y1, double x2, double y2, double h, double factor,
                                       int mode);
// A length in metres: below 1 m in centimetres ("%.0f"), else metres ("%.2f"), a raised "5" for
// half centimetres.
double Draw_GR_Dimension_Metres(double x1, double y1, double x2, double y2, double h, int mode);

void Draw_GR_Axes_Symbol(double x, double y, const char* label1, const char* label2, double size, double angle);
