// The bolt pattern of an end-plate side, shared by the printed and the on-screen joint drawing.

#include "joint/end_plate_layout.h"

#include <algorithm>

bool Get_End_Plate_Layout(const Joint_Geometry_Record* g, int side, End_Plate_Layout* v)
{
    const Joint_Side_Record& s = g->side[side];
    if (s.joint_type == JOINT_END_PLATE) {
        *v = {s.end_plate.T, s.end_plate.B, s.end_plate.L, s.end_plate_overhang_top, s.end_plate_overhang_bottom,
              s.bolts_per_row, std::clamp(s.rows, 0, JOINT_MAX_ROWS), s.e_top, s.e2, s.w2, 0};
    } else if (s.joint_type == JOINT_WELDED && g->config == JOINT_BEAM_SPLICE && g->intermediate_plate.T > 0.1) {
        *v = {g->intermediate_plate.T / 2, g->intermediate_plate.B, g->intermediate_plate.L,
              g->intermediate_overhang_top, g->intermediate_overhang_bottom, s.bolts_per_row,
              std::clamp(s.rows, 0, JOINT_MAX_ROWS), s.e_top, s.e2, s.w2, 0};
    } else {
        return false;
    }
    // Four bolts a row: the outer pair of each half stands p2 further out.
    v->w = v->per_row == 4 ? v->b_p - 2 * v->e2 - 2 * v->p2 : v->b_p - 2 * v->e2;
    return true;
}
