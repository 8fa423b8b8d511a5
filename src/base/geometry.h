// Plane geometry and math tools: interpolation with range checks, rounding, sketch scale,
// polygon values and offset, intersections and point tests. Stateless; tolerances are fixed.
#pragma once

// Declares plane geometry and math functions that work on bare doubles and arrays the caller owns.
// A polygon is a count with two parallel arrays, one for x and one for y, and a line or segment is
// given by the coordinates of two points. Results that do not fit the return value come back
// through non-const pointers, so the caller supplies their storage, while const pointers mark pure
// input.
extern const int Sketch_Scale_Steps[10];

int Interpolate_Linear_Checked(double x1, double y1, double x2, double y2, double x, double* y);
int Interpolate_Linear_Checked_B(double x1, double y1, double x2, double y2, double x, double* y);
int Interpolate_Bilinear_Checked(double pa, double xa1, double xa2, double ya1, double ya2,
                                 double pb, double xb1, double xb2, double yb1, double yb2,
                                 double p, double* value, double* x, int mode);
int Sign_Eps(double x);
double Round_To_Step(double x, double step);
double Calc_Square(double x);
double Calc_Cube(double x);
double Calc_Distance(double x1, double y1, double x2, double y2);
void Swap_Double_Values(double* a, double* b);
double Calc_Sketch_Scale(double extent_x, double extent_y, double box_x, double box_y, int exact);
int Solve_Quadratic(double p, double q, double* x1, double* x2);
// Takes values already sampled, not a function, so the caller evaluates the integrand first.
double Integrate_Simpson(double a, double b, int n, const double* samples);
// Here tol comes from the caller, as in the two point tests below.
int Is_Point_In_Polygon(int n, const double* xs, const double* ys, double px, double py, double tol);
int Is_Point_On_Line(double x1, double y1, double x2, double y2, double px, double py, double tol);
int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py, double tol);
void Calc_Polygon_Values(int n, const double* xs, const double* ys, double* cx, double* cy,
                         double* area, double* perimeter);
// Both arrays are writable and no other output is declared, so pass a copy if the old outline is
// still needed.
int Offset_Polygon(int n, double* xs, double* ys, double d);
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                    double x4, double y4, double* x, double* y);
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double* x, double* y);
int Do_Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4);
double Calc_Distance_Point_Segment(double x1, double y1, double x2, double y2, double px, double py);
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int left,
                      double* x, double* y);
// One capacity covers both output arrays, so each needs room for that many values.
void Intersect_Polygons(int nA, const double* xsA, const double* ysA, int nB, const double* xsB,
                        const double* ysB, double* xs_out, double* ys_out, int* n_out, int capacity);
// One counted item: the national-annex parameter counters add one call per printed parameter.
int Count_One_Item();
