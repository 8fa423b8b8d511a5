// The connection parameter sheet of the general connection editor: every connection parameter of
// one side of a joint (joint type with its group of rows, variant, inclination, haunch, cap,
// tension and intermediate plates, end-plate splice, thermal layer, cover plates, welds, bolts,
// bolt rows with their options, column web panel) beside the live sketch of the joint.
#pragma once

#include "joint/joint_geometry_record.h"
#include "widgets/view_area.h"

extern View_Choice_Entry Bolts_Per_Row_Choices[2];
extern View_Choice_Entry GK5_Method_Choices[3];
extern View_Choice_Entry Variant_Slip_Class_Choices[4];
extern View_Choice_Entry Layer_Thickness_Choices[4];

// side 0 right, 1 left. editable 0: all rows inactive. restricted 1: no flange cleats. mode 2: end
// plate only, 3: cover-plate splice only. extended: the expert rows. two_columns 1: two text
// columns, no sketch. Returns the y below the page (also in *y).
int Add_Connection_Parameters_to_View_Area(Joint_Geometry_Record* geometry, int side, int area, int x, int* y,
                                           int row_step, int sub_step, int right_edge, int editable, int restricted,
                                           int mode, int extended, int two_columns);
