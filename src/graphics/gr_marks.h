// Section lines and force arrows that the sketches place into an open window: the cut line with
// labelled stubs and heads, and vertical and horizontal force arrows with a short label.
#pragma once

// size: paper length of the stubs (2 |size|); positive puts them left of the direction from end
// 1 to end 2, negative right. A null label leaves out that end's stub, head and text.
void Draw_GR_Section_Line(double x1, double y1, double x2, double y2, double size, const char* label1,
                          const char* label2);
// The arrow's tip lies on (x, y); length in drawing units, signed; label used as a format.
void Draw_GR_Force_Arrow_V(double x, double y, double length, const char* label);
void Draw_GR_Force_Arrow_H(double x, double y, double length, const char* label);
