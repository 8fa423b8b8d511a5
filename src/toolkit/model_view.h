// Model-view drawing of the dialog toolkit: one view transform (origin, rotation, a scale per
// axis), a line width and style, and lines, dots, bars, rectangles, circles, polygons, arrows and
// axes drawn through the px* primitives at the rounded screen images of model points.
#pragma once

struct Model_View_Transform_Record {
    double x0, y0;  // model point at the screen origin
    double phi;     // rotation, radians
    double sx, sy;  // pixels per model unit along the screen's x and y; negative mirrors
};

extern Model_View_Transform_Record Model_View_Transform;  // 0, 0, 0, 1, 1 at start
extern int Model_View_Line_Width;                         // pixels, 1 at start
extern int Model_View_Line_Style;                         // last style given to pxSLn, 0 solid

// Half away from zero: ±0.5 added, the fraction cut. Out of the int range (or NaN) the value is
// held at the range's end (0 for NaN), as a pixel position far off the screen.
int Round_To_Pixel(double v);

// The rounded screen pixel of a model point.
void Model_To_Screen_Pixel(double x, double y, int *X, int *Y);

void Set_Model_View_Transform(double x0, double y0, double phi, double sx, double sy);
double Get_Model_View_Scale_X(void);
double Get_Model_View_Scale_Y(void);
// In place, unrounded. With one pointer null the other coordinate is only multiplied by its scale.
void Model_To_Screen_Point(double *x, double *y);
void Screen_To_Model_Point(double *x, double *y);
double Calc_Model_View_Screen_Distance(double x1, double y1, double x2, double y2);

void Set_Model_View_Line_Width(int w);
void Set_Model_View_Line_Style(int s);  // also hands s to pxSLn
int Get_Model_View_Line_Style(void);

void Set_Dot_Fill_Pattern(void);
void Set_Wave_Fill_Pattern(void);
void Set_Stripe_Fill_Pattern(void);

void Draw_View_Dot(double x, double y);
void Draw_View_Line(double x1, double y1, double x2, double y2);
// The rectangle of width t centred on the segment, with the user fill pattern when one is given.
void Fill_View_Bar(double x1, double y1, double x2, double y2, double t, const int *pattern);
void Draw_View_Rect(double x1, double y1, double x2, double y2);
void Draw_View_Rect_Centred(double xc, double yc, double w, double h);
void Fill_View_Rect(double x1, double y1, double x2, double y2);
void Fill_View_Rect_Centred(double xc, double yc, double w, double h);
void Erase_View_Rect(double x1, double y1, double x2, double y2);  // in colour -1
void Draw_View_Circle(double xc, double yc, double r);
void Fill_View_Circle(double xc, double yc, double r);
void Draw_View_Polygon(int n, const double xs[], const double ys[]);
void Fill_View_Polygon(int n, const double xs[], const double ys[]);
// Tip at point 2; head L long and W wide, at most as long as the arrow and as wide as long;
// filled = 1 fills the head, otherwise its two sides are drawn.
void Draw_View_Arrow(double x1, double y1, double x2, double y2, double L, double W, int filled);
// Two filled arrows from the model image of (0, 0) in the frame (x0, y0, angle e), lx/s and ly/s
// long with heads of 10/s, and their labels in font 4096.
void Draw_View_Axes(double x0, double y0, const char *label_x, const char *label_y, double lx, double ly,
                    double e, double s);
