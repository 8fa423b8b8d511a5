// The bolt pattern of an end-plate side as the joint drawings show it: plate size and
// overhangs, bolts per row, edge distances and gauges across the plate. A welded beam splice
// shows its intermediate plate (half its thickness to each side) with the side's rows.
#pragma once

#include "joint/joint_geometry_record.h"

struct End_Plate_Layout {
    double t_p, b_p, h_p;        // thickness, width, height
    double o_top, o_bottom;      // overhangs above and below the beam
    int per_row, rows;           // bolts per row (2 or 4); rows bounded by the row arrays
    double e1, e2, p2;           // first row below the top edge, edge distance across, gauge of a 4-bolt half
    double w;                    // gauge between the two inner bolt columns
};

// False for a side without such a plate.
bool Get_End_Plate_Layout(const Joint_Geometry_Record* g, int side, End_Plate_Layout* v);
