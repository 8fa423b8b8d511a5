// Input block of one cover-plate splice of a beam splice: outer and inner plate, fillers, and the
// two bolt layouts with their shear-plane choice, bolt rows, counts and distances, and a picture.
#pragma once

#include "joint/splice_plates.h"

// k: 0 upper flange, 1 web, 2 lower flange. A: editable; M: uniform material; B: 0 shows the bolt
// rows under each layout; G: handed to the bolt rows.
void Add_Splice_Plate_Rows_to_View_Area(Splice_Plates_Record* record, int k, int area, int x, int* y, int c, int d,
                                        int w, int A, int M, int B, int G);
void Add_Bolt_Layout_Rows_to_View_Area(Splice_Plates_Record* record, int k, int j, int area, int x, int* y, int c,
                                       int d, int w, int A, int B, int G);
