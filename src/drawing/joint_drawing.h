// The printed joint drawing: the scaled, dimensioned elevation of a whole joint with its
// section views, into the output list and (for the main figure) into the position's plot file,
// and the tension-side detail figures that follow it.
#pragma once

#include <cstdio>

#include "joint/joint_geometry_record.h"

struct Joint_Record;
struct Joint_Side_Result_Record;

// Draws the joint; selection 0 side 0, 1 side 1, 2 every side the joint has. `scale` is n of
// 1:n (up to 0.001: fitted). Returns k, mm of the joint per cm of paper (0: nothing drawn).
// Only side results of none are accepted (no caller passes any).
double Draw_Joint_Sketch_Print(Joint_Record* joint, int selection, const Joint_Side_Result_Record* results,
                               double scale, int load_kind, FILE* list, int result_mode, int write_plot);

// The bolt-row view of an end-plate side: with a list as a figure of its own (returns its width
// in cm + 2.4, 0 for none), without a list the plate, layer and bolts into the open window with
// the plate's centre line at x0 and the beam's upper edge at y0.
double Draw_Sketch_Tension_Details(int fill_slot, int fill_pattern, const Joint_Geometry_Record* geometry, double x0,
                                   double y0, double k, int side, const Joint_Side_Result_Record* results,
                                   FILE* list, int figure_code, FILE* plot);

// The part drawing of one set of cover plates (part 0 upper flange, 1 web, 2 lower flange) in a
// window of its own: flags 2 the outer plate with its bolts, 4 the inner plates as well.
void Draw_Sketch_Flange_Web_Parts(int fill_slot, int fill_pattern, const Splice_Plates_Record* plates, double k,
                                  double w, double h, double gap, int part, FILE* list, int flags);

// The flange-cleat section of a side with flange cleats (other sides: 0, nothing drawn): code
// 2 the cut along the beam, 8 the cleat at the lower flange. With a list a figure of its own
// (returns its width in cm + 2.0), without one into the open window with the heel at (x0, y0).
double Draw_Sketch_Detail_Section(int fill_slot, int fill_pattern, const Joint_Geometry_Record* geometry, double x0,
                                  double y0, double k, int side, FILE* list, int code);
