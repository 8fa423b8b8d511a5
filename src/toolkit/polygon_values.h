// Section values of a closed plane polygon (corners in two parallel arrays, closed implicitly):
// centroid, area, perimeter, first and second moments about the coordinate axes, and the
// rectangle of the same area and principal-moment ratio.
#pragma once

struct Polygon_Centroid_Record {
    double x;
    double y;
};

// The moments carry the sign of the orientation (positive counter-clockwise with y upwards);
// only the area is absolute. Every value is 0 for n < 1; the centroids are NaN then.
int Calc_Polygon_Centroid_XY(int n, const double x[], const double y[], double *cx, double *cy);
Polygon_Centroid_Record Calc_Polygon_Centroid(int n, const double x[], const double y[]);
double Calc_Polygon_Area(int n, const double x[], const double y[]);
double Calc_Polygon_Perimeter(int n, const double x[], const double y[]);
double Calc_Polygon_Moment_Sx(int n, const double x[], const double y[]);
double Calc_Polygon_Moment_Sy(int n, const double x[], const double y[]);
double Calc_Polygon_Inertia_Ix(int n, const double x[], const double y[]);
double Calc_Polygon_Inertia_Iy(int n, const double x[], const double y[]);
double Calc_Polygon_Inertia_Ixy(int n, const double x[], const double y[]);
// Moves the caller's corners to the centroid, then writes the rectangle of the same area whose
// principal moments have the same ratio: alpha turns x onto the principal axis within ±45°, h is
// the side across that axis, b = A / h; NaN for all three when n < 1 or the axes are undetermined.
int Calc_Polygon_Equivalent_Rect(int n, double x[], double y[], double *b, double *h, double *alpha);
