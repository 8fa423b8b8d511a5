// Thin-walled engine: line geometry (straight or arc centre lines with linear thickness) and
// the ten outline segments of each line, their points, walks and lengths, the model extents
// and the shift-and-turn of the whole model.
#pragma once

#include "thinwall/dwqb.h"

// Piece callback of the outline walks: (y1, z1, y2, z2, x1, x2, user) -> non-zero to go on.
using DWQB_Piece_Fcn = int (*)(double y1, double z1, double y2, double z2, double x1, double x2, void* user);

void Init_DWQB_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double rise, double t_a, double t_b,
                             double tol, DWQB_Line_Geometry_Record* g);
void Get_DWQB_Geometry_Point(double x, double c, const DWQB_Line_Geometry_Record* g, double* y, double* z);
void Get_DWQB_Geometry_Local(double y, double z, const DWQB_Line_Geometry_Record* g, double* x, double* c);
void Get_DWQB_Geometry_Tangent(double x, double c, const DWQB_Line_Geometry_Record* g, double* dy, double* dz);
void Get_DWQB_Geometry_Centre_Point(const DWQB_Line_Geometry_Record* g, double x, double* y, double* z);

// Computes the outlines of all lines of the current model (after the topology); 0, with every
// segment empty, when a length of the model lies beyond the engine's bound (Check_DWQB_Lengths).
int _Set_Line_Outlines();

void Get_DWQB_Line_Point(double x, const DWQB_Outline_Segment* seg, double* y, double* z);
int Walk_DWQB_Outline_Points(const DWQB_Outline_Segment* seg, int n, DWQB_Piece_Fcn fcn, void* user);
int Walk_DWQB_Segment(const DWQB_Outline_Segment* seg, int n, DWQB_Piece_Fcn fcn, void* user);
double Get_DWQB_Segment_Length(const DWQB_Outline_Segment* seg);
void Get_DWQB_Outline_Point(const DWQB_Line_Record* line, double x, double c, double* y, double* z);
void Get_DWQB_Centre_Point(const DWQB_Line_Record* line, double x, double* y, double* z);
void Get_DWQB_Point_Parameters(const DWQB_Line_Record* line, double y, double z, double* x, double* c);
int Clip_DWQB_Line_Outline(const DWQB_Line_Record* line, double x_limit, DWQB_Piece_Fcn fcn, void* user);
int Get_DWQB_Extents(double* y_min, double* z_min, double* y_max, double* z_max);
int Transform_DWQB_Model(const double transformation[3]);

// A segment is valid when it is set and not empty.
inline bool Is_DWQB_Segment_Valid(const DWQB_Outline_Segment* s) {
  return (s->Flags & DWQB_SEG_SET) && !(s->Flags & DWQB_SEG_EMPTY);
}
