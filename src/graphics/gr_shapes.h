// Lines, outlines, filled rectangles and polygons, arcs, sectors, discs and rings of a drawing:
// opcode lines of the graphic stream and, while a plot file is open, their entity records.
// Angles of arcs and sectors are degrees counter-clockwise from +x; circle sizes are diameters.
#pragma once

#include <cstdio>

void Draw_GR_Line(double x1, double y1, double x2, double y2);
// n >= 2 closed outline through n points; n <= -2 open polyline through -n points.
void Draw_GR_Outline(int n, const double* xs, const double* ys);
void Draw_GR_Box(double x1, double y1, double x2, double y2);
void Draw_GR_Filled_Polygon(int n, double* xs, double* ys);
// Turns the points in place for writing and turns them back before it returns.
void Write_GR_Polygon(int n, double* xs, double* ys);
void Write_GR_Triangle(double* xs, double* ys);
void Draw_GR_Arc(double x, double y, double diameter, double start, double sweep);
void Draw_GR_Sector(double x, double y, double diameter, double start, double sweep);
void Draw_GR_Disc(double x, double y, double diameter);
void Draw_GR_Ring(double x, double y, double outer_diameter, double inner_diameter);

void Draw_GR_Rect_Outline(double x1, double y1, double x2, double y2);
void Draw_GR_Centred_Rect_Outline(double x, double y, double width, double height);
void Draw_GR_Centred_Box(double x, double y, double width, double height);
// One element: text height, pattern-0 box around the anchor, its outline and the text.
void Draw_GR_Boxed_Text(double x, double y, double text_height, const char* text);
void Draw_GR_Boxed_Number(double x, double y, double text_height, int number);
void Draw_GR_Framed_Text(double x, double y, double height, double divisor, const char* text);
// One element: a disc and a circle around the centred text.
void Draw_GR_Circled_Text(double x, double y, double height, double divisor, const char* text);
void Draw_GR_Circled_Number(double x, double y, double height, double divisor, int number);
void Draw_GR_Arc_Direct(double x, double y, double diameter, double start, double sweep);
void Draw_GR_Slot_Outline(double x, double y, double length, double width);
void Draw_GR_Slot(double x, double y, double length, double width);
// A disc whose y offsets use scale x: round on paper when the scales differ.
void Draw_GR_Disc_Round(double x, double y, double diameter);
// Filled rectangle with a rectangular hole (the hole written over it with pattern 0); one plot
// area with the hole as inner contour.
void Draw_GR_Box_With_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1, double hx2,
                           double hy2);
// Filled polygon with polygonal and circular holes drawn over it with pattern 0; one plot area
// with every hole as inner contour.
void Draw_GR_Polygon_With_Holes(int n, double* xs, double* ys, int hole_count, const int* hole_ns, double** hole_xs,
                                double** hole_ys, int circle_count, const double* circle_xs, const double* circle_ys,
                                const double* diameters);
// The heading and a window of the 65 fill patterns 0 ... 64, numbered, into a list.
void Write_GR_Fill_Sample_List(FILE* list);
// The same list written to a temporary file and shown with the list viewer; the temporary list
// is removed afterwards. 0 when shown, 1 when the list could not be written or shown.
int Show_GR_Fill_Samples(void);
void Draw_GR_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline);
