// The end-plate side of the column-component tests on the HEB 200: IPE 300 (S235), extended end
// plate 15 x 150, e2 30 (w 90), M20 10.9, three rows (h_p,o 80, e_o 40, pitches 100 and 90, h_p,u 30,
// e_u 180), flange welds 7 mm, and a moment on this side only (beta_j = 1 by Table 5.4).
#pragma once

#include "stiffness_fixtures.h"

inline void Set_Column_Test_Side(Joint_Side_Record* s, Joint_Side_Result_Record* r)
{
    s->rows = 3;
    s->bolts_per_row = 2;
    s->e2 = 30.0;
    s->end_plate.T = 15.0;
    s->end_plate.B = 150.0;
    s->bolt.Class_Index = 6;   // 10.9
    r->component_flags = 0;
    r->M_d = 80e6;
    Set_IPE300_Joint_Section(&r->beam_data.joint_section);
    r->hp_o = 80.0;
    r->e_o = 40.0;
    r->hp_u = 30.0;
    r->e_u = 180.0;
    r->weld_tension_flange.A = r->weld_compression_flange.A = 7.0;
    r->row_pitch[0] = 100.0;
    r->row_pitch[1] = 90.0;
    // The case's rows as the side case model leaves them: two bolts each, in tension and in shear.
    for (int i = 0; i < 3; ++i) r->row_bolts[i] = r->row_shear_bolts[i] = 2;
    r->tension_rows = r->tension_group_rows = 3;
}
