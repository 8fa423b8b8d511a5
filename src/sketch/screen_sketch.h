// Small shapes of the screen sketches, drawn straight onto the GUI library's current surface:
// turned point sets, hexagons and 16-gon circles, weld triangles, lines, polygons, rectangles
// and slotted holes. Int pixels, y downwards; angles in radians (the slot: degrees); a negative
// fill, width or outline colour leaves that part out. Every primitive keeps the caller's
// foreground colour.
#pragma once

void Rotate_Screen_Points(int cx, int cy, int* xs, int* ys, int n, double angle);
void Rotate_Screen_Point(int cx, int cy, int* x, int* y, double angle);
void Rotate_Screen_Points_4(int cx, int cy, int* xs, int* ys, double angle);

void Draw_Screen_Hexagon(int x, int y, int r, int fill, int width, int outline);
void Draw_Screen_Circle_16(int x, int y, int r, int fill, int width, int outline);
void Draw_Screen_Circle_Checked(int x, int y, int r, int fill, int width, int outline);
void Draw_Screen_Triangle_Rotated(int x, int y, int w, int h, double angle, int flag, int fill, int outline);
void Draw_Screen_Line_Coloured(int x1, int y1, int x2, int y2, int colour, int width);
void Draw_Screen_Sketch_Polygon(int n, int* xs, int* ys, int fill, int width, int outline);
void Draw_Screen_Sketch_Rect(int x1, int y1, int x2, int y2, int fill, int width, int outline);
// Root at (x, y), legs of length `leg` along start and start + sweep; direction t runs to
// (cos t, -sin t).
void Draw_Screen_Weld_Triangle_At(int x, int y, int leg, double start, double sweep, int fill, int width,
                                  int outline);
// Quadrant 0..3: the triangle above with start q * pi/2 and sweep pi/2; others draw nothing.
void Draw_Screen_Weld_Triangle(int x, int y, int leg, int quadrant, int fill, int width, int outline);
void Draw_Screen_Rect_Rotated(int x, int y, int w, int h, double angle, int fill, int width, int outline);
void Draw_Screen_Slot(int x, int y, int r, int length, double angle_degrees, int fill, int width, int outline);
void Calc_Screen_Quarter_Arc_Points(int x0, int y0, int rx, int ry, int* xs, int* ys, int k0, int n, int flag);

// Bolt symbols. Sizes in px: r shank radius, e half width across head and nut, k head height,
// m nut height, s1 and s2 washer thicknesses under head and nut, R half washer width, t clamp
// length. A negative flag outlines in the fill colour.
void Draw_Screen_Bolt_Head(int x, int y, int a, int c, int b, int d, int orientation, int fill, int flag,
                           int outline);
void Draw_Screen_Bolt_Head_Rotated(int x, int y, int a, int c, int b, int d, double angle, int fill, int flag,
                                   int outline);
void Draw_Screen_Bolt_End(int x, int y, int w, int h, int orientation, int fill, int flag, int outline);
void Draw_Screen_Bolt_Side(int x1, int y1, int x2, int y2, int r, int e, int k, int m, int s1, int s2, int R,
                           int orientation, int fill, int flag, int outline);
void Draw_Screen_Bolt_Rotated(int x, int y, int t, int r, int e, int k, int m, int s1, int s2, int R, double angle,
                              int fill, int flag, int outline);
void Draw_Screen_Bolt_Plan(int x, int y, int r1, int r2, int r3, int fill, int outline);
void Draw_Screen_Bolt_Plan_Outline(int x, int y, int r1, int r2, int r3, int width, int outline);
