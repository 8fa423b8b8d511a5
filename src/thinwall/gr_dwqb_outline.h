// The outlines of the plate lines of the thin-walled section model, collected as points or
// drawn into the open window. They run only while sections of the cross-section program are
// available (DWQB_Enabled) or the model carries its extended option.
#pragma once

// Points of the ten outline pieces of each line, subdivided as stored (pieces 2 and 7 twice as
// finely), appended to growing arrays (counted allocator); returns the number of points.
int Collect_DWQB_Outline_Points(int line_count, const int* line_ids, double** xs, double** ys);
// The same pieces as lines, scaled by scale about (x0, y0), in one element of width class 2.
void Draw_DWQB_Outlines(int line_count, const int* line_ids, double x0, double y0, double scale);
