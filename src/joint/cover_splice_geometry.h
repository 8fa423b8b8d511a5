// Where the parts of a cover-plate splice lie in the elevation, shared by the printed and the
// on-screen joint drawing: the plate values of each set of cover plates, the upper faces of the
// two beams below the top of the plate stack, the web cover plate's centre and the ends of the
// flange bolts. Side 0's beam lies left of the splice line with layout_left, side 1's right of
// it with layout_right; a positive filler offset lowers side 1's beam. mm, y downwards.
#pragma once

#include "joint/joint_geometry_record.h"

// One set of cover plates; an absent plate and the offsets of missing plates count 0.
struct Cover_Plate_Values {
    double t_o, b_o, l_o, t_i, b_i, o, o_i;
    const Splice_Plates_Record* r;
};

Cover_Plate_Values Get_Cover_Plate_Values(const Splice_Plates_Record& r);
// Upper faces of side 0's and side 1's beam for a plate stack whose top lies at stack_top.
void Calc_Cover_Beam_Tops(const Joint_Geometry_Record* g, double stack_top, double* top_0, double* top_1);
// The inner top plate's upper face, the bottom outer plate's upper face and the bottom inner
// plate's lower face, each set by side 1's beam and its fillers.
void Calc_Cover_Plate_Levels(const Joint_Geometry_Record* g, double stack_top, double* top_inner,
                             double* bottom_outer, double* bottom_inner);
// The filler in the splice gap of a flange without an outer cover plate (flange 0 top, 2
// bottom): from the higher of the two beams' flange faces to the lower one's. False where the
// flange has its plate.
bool Calc_Cover_Gap_Filler(const Joint_Geometry_Record* g, double stack_top, int flange, double* y1, double* y2);
double Calc_Cover_Web_Plate_Centre(const Joint_Geometry_Record* g, double stack_top);
// The two faces a flange bolt clamps: flange 0 the top, 2 the bottom cover plates; beam 0 the
// bolts of side 0's beam, 1 those of side 1's. Each takes its own beam's flange and fillers.
void Calc_Cover_Flange_Bolt_Ends(const Joint_Geometry_Record* g, double stack_top, int flange, int beam, double* y1,
                                 double* y2);
