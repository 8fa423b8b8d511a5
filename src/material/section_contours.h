// Closed boundary contours of a cross-section (outer contours and the holes inside them) grouped
// as regions with their areas, built from a section sketch model or entered point by point; one
// set exists at a time. Read access, a ready-made circle and two writers.
#pragma once

#include <cstdio>

#include "material/section_sketch.h"

// One point of a contour. In a finished contour W is the bulge (sagitta) of the edge to the next
// point: 0 straight; for the edge direction (dy, dz) the arc's middle lies at W along the unit
// normal (−dz, dy). Outer contours run with positive shoelace area; a closed contour repeats its
// first point at the end.
struct Section_Contour_Point {
  double Y, Z, W;
  Section_Contour_Point* Prev;
  Section_Contour_Point* Next;
};

// Modes of collecting a sketch model: 0 coarse polygon, 1 fine polygon, 2 arcs kept as bulges.
int Build_Section_Contours(const Section_Sketch_Record* model, int mode);
int Build_Sketch_Contour_Lists(const Section_Sketch_Record* model, int mode);
int Join_Sketch_Contours(const Section_Sketch_Record* model, int mode);
void Build_Circle_Contours(double d, int mode);

int Init_Manual_Contours(int count, int mode_value);
void Next_Manual_Contour();
Section_Contour_Point* Add_Manual_Contour_Point(double y, double z, double w);
// sense > 0 makes the contour an outer one (positive area), sense < 0 a hole, 0 keeps it.
void Close_Manual_Contour(int sense);
int Build_Manual_Regions();

// Regions count from 0; contour 0 of a region is its outer contour, 1 … its holes.
int Get_Section_Region_Count();
int Get_Section_Contour_Extents(double* y_min, double* y_max, double* z_min, double* z_max);
int Get_Region_Hole_Count(int region);
int Get_Region_Contour_Point_Count(int region, int contour);
int Get_Region_Contour_Point(int region, int contour, int point, double* y, double* z, double* w);
// Area of a region (outer area less its holes), and the sum over all regions; 0 out of range.
double Get_Region_Area(int region);
double Get_Section_Contour_Total_Area();
void Free_Section_Contours();

// 1 inside, 0 outside or on a vertex (coordinates in thousandths).
int Is_Point_In_Contour(const Section_Contour_Point* first, double y, double z);

// Graphic-stream lines of the regions scaled into the box (x1, y1) … (x2, y2) of the output list.
void Write_Section_Regions_OLI(FILE* file, double x1, double y1, double x2, double y2);
// The regions as a prismatic body between the end planes ∓0.01·half_length, the section turned
// by angle_deg; lengths × 0.01. Returns the number of regions written.
int Write_Section_Body_File(FILE* file, double half_length, double angle_deg);
