// Small drawing operations of the printed sketches: filled and outlined polygons, rectangles,
// bands, fillet-weld triangles, weld and radius labels, and the turning of point lists.
// Style arguments come as fill slot, fill pattern, line-width code, outline slot.
#pragma once

#include "graphics/gr_ink.h"

// Sine and cosine of the angle; within 0.001 rad of 0, pi/2, pi or 3 pi/2 those of the quarter
// turn itself. The printed and the screen sketches turn their points with them.
void Calc_Quarter_Sin_Cos(double angle, double* s, double* c);
// Turns points about (cx, cy); a positive quarter turn takes +x to -y.
void Rotate_Sketch_Points(double* xs, double* ys, int n, double cx, double cy, double angle);
void Rotate_Sketch_Points_6(double* xs, double* ys, double cx, double cy, double angle);
void Rotate_Sketch_Points_4(double* xs, double* ys, double cx, double cy, double angle);
void Rotate_Sketch_Point(double* x, double* y, double cx, double cy, double angle);
void Rotate_Outline_Point(double* x, double* y, double cx, double cy, double angle);

void Draw_Sketch_Polygon(int n, double* xs, double* ys, int fill_slot, int fill_pattern, int line_code,
                         int outline_slot);
void Draw_Sketch_Rect(double x1, double y1, double x2, double y2, int fill_slot, int fill_pattern, int line_code,
                      int outline_slot);
// Band along a segment, offset by the fixed vector (w/2, h/2).
void Draw_Sketch_Thick_Segment(double x1, double y1, double x2, double y2, double w, double h, int fill_slot,
                               int fill_pattern, int line_code, int outline_slot);
void Draw_Sketch_Rect_Rotated(double x, double y, double w, double h, double angle, int fill_slot, int fill_pattern,
                              int line_code, int outline_slot);
// Legs of length a along the directions t1 and t1 + dt (direction t runs to (cos t, -sin t)).
void Draw_Sketch_Weld_Triangle_At(double x, double y, double a, double t1, double dt, int fill_slot, int line_code,
                                  int outline_slot);
// Quadrant 0: legs +x and -y; 1: -y and -x; 2: -x and +y; 3: +y and +x.
void Draw_Sketch_Weld_Triangle(double x, double y, double a, int quadrant, int fill_slot, int line_code,
                               int outline_slot);
void Draw_Sketch_Corner_Triangle(int quadrant, int fill_slot, int outline_slot, double x, double y, double a,
                                 double b, double angle);
void Draw_Sketch_Weld_Label(double x, double y, double a, int direction, double s, int fill_slot, int line_code,
                            int outline_slot);
void Draw_Sketch_Weld_Label_Double(double x, double y, double a, int direction, double s, int fill_slot,
                                   int line_code, int outline_slot);
// A weld label whose leader reaches reach_x times the usual distance across and reach_y times
// the usual distance up or down from the weld.
void Draw_Sketch_Weld_Label_Reach(double x, double y, double a, int direction, double s, double reach_x,
                                  double reach_y, bool double_label, int fill_slot, int line_code, int outline_slot);
// What such a label draws, for a drawing that places it clear of its other ink: the leader, the
// reference line, the box of the text and the box of the weld symbol.
struct Sketch_Label_Shape {
    GR_Ink_Segment leader, line;
    GR_Ink_Box text, symbol;
};
Sketch_Label_Shape Get_Sketch_Weld_Label_Shape(double x, double y, double a, int direction, double s, double reach_x,
                                               double reach_y, bool double_label);
void Draw_Sketch_Radius_Label(double x, double y, double r, int direction, double s, int unused1, int unused2,
                              int unused3);
// The raw solid-line line of the stream (" 38 0   0").
void Write_Sketch_Solid_Line();
// The raw line-width line " 4 %d".
void Write_Sketch_Line_Width(int code);
