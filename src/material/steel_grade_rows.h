// Material rows of a view area: the grade chosen from a coloured list, the switch "Vorgabe" for
// the engineer's own values, the designation and, with own values, the strengths (one range or
// three thickness ranges), E, beta_w and alpha_T of one Material_Record edited in place.
#pragma once

#include "material/material.h"

// Optional rows of the flag word.
constexpr int GRADE_ROWS_E_MODULUS = 0x04;
constexpr int GRADE_ROWS_BETA_W = 0x02;
constexpr int GRADE_ROWS_ALPHA_T = 0x80;

// The next slot of the item activity ring (its index wraps from 999 to 0), set to value.
int* Take_Item_Active_Slot(int value);

// Adds the rows at *y and below and moves *y below them; returns y. active non-zero: editable;
// colour: the text colour of active rows. The ignored argument is kept for the callers' calling
// convention.
int* Add_Steel_Grade_Rows_to_View_Area(Material_Record* m, int area, int x, int* y, int step, int range_gap,
                                       int ignored, int active, int colour, int flags);
// The same with the own values entered per thickness range (t <= 40, 40 < t <= 80, t > 80 mm).
int* Add_Steel_Grade_Range_Rows_to_View_Area(Material_Record* m, int area, int x, int* y, int step, int range_gap,
                                             int ignored, int active, int colour, int flags);
