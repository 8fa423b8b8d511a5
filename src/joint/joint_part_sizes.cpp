// Sizes of a side's small parts shared by the printed and the screen joint drawing.

#include "joint/joint_part_sizes.h"

#include <algorithm>

// The rib, stiffener and layer sizes come from the side record when about 0.1 mm or more is
// stored, otherwise from neighbouring dimensions, without changing the record.
int Bounded_Rows(int rows) { return std::clamp(rows, 0, JOINT_MAX_ROWS); }

double Get_Rib_Width(const Joint_Side_Record* s) { return s->rib_plate.B >= 0.1 ? s->rib_plate.B : s->rib_plate.L; }

double Get_Rib_Snipe(const Joint_Side_Record* s, double a)
{
    // Without a stored cut-out, a = 5 gives 1.5 · 1.41421 · 5 = 10.6 mm.
    return s->rib_cutout >= 0.1 ? s->rib_cutout : 1.5 * 1.4142135623730951 * a;
}

double Get_Beam_Stiffener_Length(const Joint_Side_Record* s)
{
    return s->stiffener_plate.L >= 0.1 ? s->stiffener_plate.L : s->beam.H - s->beam.T_FO - s->beam.T_FU;
}

double Get_Thermal_Layer_Length(const Joint_Side_Record* s)
{
    return s->thermal_layer_plate.L > 0.1 ? s->thermal_layer_plate.L : s->end_plate.L;
}

double Get_Packing_Plate_Thickness(const Joint_Side_Record* s) { return s->packing_plate ? s->packing_plate_rec.T : 0.0; }
