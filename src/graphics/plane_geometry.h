// Plane geometry on points, segments, circles and point lists (parallel x and y arrays):
// angles, distances, projections, intersections, circle overlaps, point-in-polygon, clipping,
// offsetting and clean-up. Stateless; angles in radians unless a name says degrees.
#pragma once

// Angles, distances and single points.
double Calc_Vector_Angle(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
double Calc_Mid_Angle_Deg(double a, double b);
// The direction halfway between two directions given in radians (Calc_Mid_Angle_Deg in radians).
double Calc_Mid_Angle_Via_Radians(double a, double b);
double Normalize_Angle_Positive(double x);
void Point_On_Line_At_Distance(double x1, double y1, double x2, double y2, double d, int from_end, double* x,
                               double* y);
int Point_On_Segment_At_Distance(double x1, double y1, double x2, double y2, double d, double* x, double* y);
int Point_On_Line_Y_Test(double x1, double y1, double x2, double y2, double x, double y, int decimals);
void Offset_Segment(double* x1, double* y1, double* x2, double* y2, double d);
double Calc_Extent_In_Direction(int n, const double* xs, const double* ys, double angle);
void Project_Points_On_Line(int n, double* xs, double* ys, double x1, double y1, double x2, double y2);
double Calc_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2);
double Calc_Mirror_Value(double a, double b);
void Calc_Rect_Corners(double width, double height, double cx, double cy, double* xs, double* ys);
void Calc_Bounding_Box(int n, const double* xs, const double* ys, double* x_min, double* y_min, double* x_max,
                       double* y_max);
int Make_Equal_Area_Polygon(double r, double cx, double cy, int n, double* xs, double* ys);

// Circles.
int Calc_Circle_Overlap(double r1, double r2, double d, double* area, double* depth, double* chord);
double Calc_Circle_Overlap_Area(double r1, double r2, double d);
int Intersect_Line_Circle(double cx, double cy, double r, const double* xs, const double* ys, double* out_xs,
                          double* out_ys);
int Intersect_Segment_Circle(double cx, double cy, double r, const double* xs, const double* ys, int count_ends,
                             double* out_xs, double* out_ys);
int Intersect_Segment_Circle_2(double cx, double cy, double r, const double* xs, const double* ys, double* out_xs,
                               double* out_ys);
int Intersect_Ray_Circle(double cx, double cy, double r, const double* xs, const double* ys, double* out_xs,
                         double* out_ys);
// Growing outputs: *out_xs and *out_ys are resized with the counted allocator (none or a block).
int Intersect_Polyline_Circle_Grow(int n, const double* xs, const double* ys, double cx, double cy, double r,
                                   double** out_xs, double** out_ys);
// Caller arrays of at most 2 (n - 1) points.
int Intersect_Polyline_Circle(int n, const double* xs, const double* ys, double cx, double cy, double r,
                              double* out_xs, double* out_ys);
int Calc_Point_Circle_Relation(double px, double py, double r, double cx, double cy);

// Lines, segments and point lists.
int Calc_Parallel_Segment_Overlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4, double* xa, double* ya, double* xb, double* yb);
int Intersect_Lines_By_Slopes(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                              double y4, double* x, double* y);
// 1 when the intersection lies within both segments' ranges (5 decimals), 0 when parallel or
// outside. (The basic tools' Intersect_Segments answers differently: 0 inside, 1 parallel.)
int Intersect_Segments_Ranged(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                              double y4, double* x, double* y);
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          double* x, double* y);
int Intersect_Segments_Arrays(double* x, double* y, const double* xs1, const double* ys1, const double* xs2,
                              const double* ys2);
int Intersect_Polyline_Line_Grow(int n, const double* xs, const double* ys, int closed, const double* line_xs,
                                 const double* line_ys, double** out_xs, double** out_ys);
constexpr int GR_POLYLINE_HITS_MAX = 10;
int Intersect_Polyline_Line(int n, const double* xs, const double* ys, int closed, const double* line_xs,
                            const double* line_ys, double* out_xs, double* out_ys);
int Intersect_Polyline_Segment_Grow(int n, const double* xs, const double* ys, int closed, double x1, double y1,
                                    double x2, double y2, double** out_xs, double** out_ys);
int Intersect_Polyline_Segment(int n, const double* xs, const double* ys, int closed, double x1, double y1,
                               double x2, double y2, double* out_xs, double* out_ys);
int Intersect_Polylines(int n, const double* xs, const double* ys, int closed, int m, const double* xs2,
                        const double* ys2, int closed2, double** out_xs, double** out_ys);
// 2 on an edge, 1 inside, 0 outside.
int Point_In_Polygon(int n, const double* xs, const double* ys, double x, double y);
double Calc_Length_Inside_Polygon(int n, const double* xs, const double* ys, int m, const double* xs2,
                                  const double* ys2);
int Calc_Overlap_Area_Grid(int n, const double* xs, const double* ys, int m, const double* xs2, const double* ys2,
                           double* area, double* width, double* height);
double Calc_Overlap_Area(int n, const double* xs, const double* ys, int m, const double* xs2, const double* ys2);
// The part of the polygon left of the line from its first to its second point.
int Clip_Polygon_By_Line(int n, const double* xs, const double* ys, const double* line_xs, const double* line_ys,
                         int* out_count, double** out_xs, double** out_ys);
// Both leave an outline without area (no centroid) unchanged.
int Scale_Polygon_About_Centroid(int n, double* xs, double* ys, double factor);
int Move_Points_From_Centroid(int n, double* xs, double* ys, double dx, double dy);
int Offset_Polygon_Bisector(int n, double* xs, double* ys, double d);
// n > 0 open, n < 0 closed list of 2 to 99 points, moved by d to the left.
void Offset_Polyline(double* xs, double* ys, int n, double d);
void Orient_Polygon_CCW(int n, double* xs, double* ys);
void Orient_Polygon_CW(int n, double* xs, double* ys);
int Remove_Concave_Points(int n, double* xs, double* ys);
int Remove_Duplicate_Points(int n, double* xs, double* ys);
int Count_Self_Intersections(int n, const double* xs, const double* ys, int closed);
