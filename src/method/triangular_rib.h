// Capacity of a triangular rib at a beam flange in compression: the force the rib adds to the
// flange's compression resistance (basic component 7), from the resistance of its two legs, the
// limit of its welds and a check of the rib connection at that force. Forces N, lengths mm.
#pragma once

#include <cstdio>

#include "joint/joint_geometry_record.h"
#include "material/plate.h"

// rib: thickness t, width b (leg along the beam flange), length l (leg along the end plate or
// column) and material; c_R the cut-out at the flange corner; a_R the throat of its fillet welds
// (0: no weld limit). Returns the force, 0 when the rib is ineffective. The list's indent is the
// same after the call as before it.
double Calc_Triangular_Rib_Capacity(const Plate_Record* rib, FILE* list, int level, double c_R, double a_R,
                                    double gamma_M0, double gamma_M2);

// Clears the side's intermediate-stiffener length and thickness, beta_j, e_u and free plate width.
void Clear_Joint_Side_Extras(Joint_Side_Record* side);
