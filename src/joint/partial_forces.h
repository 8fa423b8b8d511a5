// Partial internal forces of a joint side ("Teilschnittgrößen"): bolt rows in the elastic
// tension zone, the switch to the proof with partial forces under a large normal force, the
// moment at the end-plate or cleat section, the flange forces, the load type and the bolt rows
// that stay effective; and the reduced flange forces the proofs ask for with the lever arm.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// Steps of the design forces of a side after the transformation, in this order; list is the
// design-force list (none when not printed). Returns 1 when no bolt row lies in the elastic
// tension zone, else 0.
int Calc_Partial_Forces(Joint_Record* joint, int s, Joint_Side_Result_Record* result, FILE* list, int level);

// Reduced flange forces N'_b,t and N'_b,c (N); 0 without a result record.
double Calc_Tension_Flange_Force(const Joint_Geometry_Record* geometry, int s, const Joint_Side_Result_Record* result,
                                 FILE* list, int level);
double Calc_Compression_Flange_Force(const Joint_Geometry_Record* geometry, int s,
                                     const Joint_Side_Result_Record* result, FILE* list, int level);

// The lever of N_d about the tension point, where a compression flange force is formed over the
// side's lever arm z: z_bo, the centroid's distance to the upper flange's centre, only where z is
// z_b between the flange centres; over z_eq (or any other z) z_t = z - z_bu, the centroid's
// distance to the tension point, named apart so that z_bo keeps its one figure in the list.
const char* Get_Tension_Lever_Symbol(bool flange_centres);
// Writes ",  z_bo = v mm" or ",  z_t = z - z_bu = v mm" (its definition with it).
void Print_Tension_Lever(FILE* list, bool flange_centres, double value);
