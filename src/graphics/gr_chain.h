// Point lists turned into dimension chains (along a line or along x or y), the hatched band
// beside a line, and leader texts on a short underline with a line to the point they name.
#pragma once

struct Ptr_Array_Record;

// Appends a separately allocated point; 0 when no memory could be had (nothing added).
int Add_GR_Point(Ptr_Array_Record* list, double x, double y);
// Unit text "cm" (lengths divided by the unit factor), "mm" (tenths) or anything else (metres).
// Both chains consume the list: its points are freed and the list emptied.
double Draw_GR_Dimension_Chain_Along(Ptr_Array_Record* list, const char* unit, double x0, double y0, double angle,
                                     double h, double factor, int mode);
// A chain of millimetre dimensions over n points projected onto the line through (x0, y0) at
// the angle, in their order along it.
double Draw_GR_Dimension_Chain(int n, const double* xs, const double* ys, double x0, double y0, double angle,
                               double h, int mode);
// Kind 0 descending x, 1 descending y, 2 ascending x, 3 ascending y; c the line's coordinate.
double Draw_GR_Dimension_Chain_XY(Ptr_Array_Record* list, const char* unit, int kind, double c, double h,
                                  double factor, int mode);
void Draw_GR_Hatched_Band(double x1, double y1, double x2, double y2, double w, int mode);
void Draw_GR_Leader_Text(double x0, double y0, double x1, double y1, double h, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
void Draw_GR_Leader_Text_Marked(double x0, double y0, double x1, double y1, int no_mark, double h,
                                const char* format, ...) __attribute__((format(printf, 7, 8)));
