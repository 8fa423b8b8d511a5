// Printed sketch of the equivalent T-stub in tension: the elevation (a section across one bolt
// row with flange, web, bolts and backing plates) or the plan view, each in a window of its own.
#pragma once

#include <cstdio>

struct TStub_Record;
struct TStub_Compr_Record;

// n: denominator of the scale 1:n, below 0.001 automatic; view non-zero the elevation, 0 the
// plan view. Returns the non-zero result of the record's check, else 0.
int Draw_Sketch_TStub_Tension(TStub_Record* rec, FILE* list, double n, int view);
// Widths and heights of the elevation (U, Y) and plan (Z, V) in mm; false for a kind not drawn.
bool Calc_TStub_Sketch_Extent(const TStub_Record* rec, double* U, double* Y, double* Z, double* V);
void Draw_TStub_Elevation(FILE* list, const TStub_Record* rec, double u, double x_c, double y_t, double x_dim,
                          double y_x);
void Draw_TStub_Backing_Plates(double x, double y, double h, double t, double l, double r, double x_dim);
// Plan view of the flange with all bolt rows, into the caller's window (same arguments as the
// elevation; x_dim is also the y of the horizontal chain of the extended part).
void Draw_TStub_Plan(FILE* list, const TStub_Record* rec, double u, double x_c, double y_t, double x_dim,
                     double y_x);
// The stiffener (type 0, upper end), beam flange (1, lower end) or beam flange of the extended
// part (2, upper end) bounding the rows, w wide about x, dy above y, hidden over L1 + L2 each side.
void Draw_TStub_Plan_Piece(int type, double x, double y, double w, double dy, double L1, double L2, double a);
// The T-stub in compression (column plate, welds, base plate, concrete surface) in a window of
// its own; n the scale denominator, below 0.001 automatic. Nothing when the record's check fails.
void Draw_Sketch_TStub_Compression(TStub_Compr_Record* rec, FILE* list, double n);
