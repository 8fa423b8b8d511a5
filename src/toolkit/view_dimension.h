// Dimension lines and texts in the model view: a measured line with extension lines, its text
// and a small second text, the metric form of a length, and texts placed at model points.
#pragma once

// kind 0: y1 and y2 are pixel distances from the view origin along the screen's y; kind 1: x1 and
// x2 along its x; any other kind: two model points. ext: extension-line length in pixels.
void Draw_View_Dimension(int kind, double x1, double y1, double x2, double y2, const char *text, const char *sup,
                         double ext);
// The length in metres written as a dimension: centimetres below 1 m, metres with two decimals
// from 1 m, a raised 5 for a half centimetre. Nothing below 0.01 after rounding to 3 decimals.
void Draw_View_Dimension_Metric(int kind, double x1, double y1, double x2, double y2, double ext);
// The two texts of a metric dimension of a length L (metres); 0 when nothing is drawn.
int Format_Metric_Dimension(double L, char text[32], char sup[2]);

// Texts at model points in a font of the GUI library; a null text draws nothing.
void Draw_View_Text(double x, double y, const char *text, int font, int bold);
void Draw_View_Text_Plain(double x, double y, const char *text, int font);
void Draw_View_Text_Bold(double x, double y, const char *text, int font);
// The text ends at the point; a bold font (bit 0x10000) counts 2 pixels more.
void Draw_View_Text_Right(double x, double y, const char *text, int font);
// The text aligned in the 10 × 10 pixel box round the point: h 0 left, 4 centre, else right;
// v 1 top, 4 middle, else bottom.
void Draw_View_Text_Aligned(double x, double y, const char *text, int font, int h, int v);
