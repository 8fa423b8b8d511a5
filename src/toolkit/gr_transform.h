// Point transforms of the drawing layer: into and out of a frame given by origin, angle and
// scale, in place on parallel coordinate arrays, and the direction angle of a segment.
#pragma once

// Into the frame: translate by -(x0, y0), turn by -angle, multiply by scale.
void Transform_Points(double* xs, double* ys, int n, double x0, double y0, double angle, double scale);
// The exact inverse of Transform_Points; scale must not be 0.
void Untransform_Points(double* xs, double* ys, int n, double x0, double y0, double angle, double scale);
// Direction from point 1 to point 2 in -pi/2 < angle <= 3pi/2; a vertical or null segment
// (|dx| < 0.00001) gives pi/2 upward and 3pi/2 otherwise.
double Calc_Direction_Angle(double x1, double y1, double x2, double y2);
// The same direction in 0 <= angle < 2pi, exact for axis-parallel segments.
double Calc_Direction_Angle_2Pi(double x1, double y1, double x2, double y2);

// Transform_Points, then each result rounded half away from zero into the int arrays.
void Transform_Points_To_Int(double* xs, double* ys, int n, double x0, double y0, double angle, double scale,
                             int* ixs, int* iys);
// Bit 0 of flags set: counter-clockwise (y up); clear: clockwise. Reverses the points in place.
void Orient_Polygon(int n, double* xs, double* ys, int flags);
// out = the points mirrored about y = y_ref, then oriented counter-clockwise.
void Mirror_Polygon_Y(int n, const double* xs, const double* ys, double y_ref, double* out_xs, double* out_ys);
