// Transformation of the entered internal forces of one load case into the design forces of one
// joint side: beam forces on the inclined system axis, left to right joint, statics to EC3 sign
// convention, node to connection forces, connection to design forces, haunch cut, column cuts.
// Forces N, moments N mm, EC3 sign convention (positive N compression, positive M tension on top).
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

struct Joint_Design_Forces_Record {
    double alpha_2;                  // rad
    double M_node_b, M_node_b2;
    double N_c, M_c, V_c;
    double N_c2, M_c2, V_c2;
    double N_d2, M_d2, V_d2;
    double N_vd, M_vd, V_vd;
    double N_d, M_d, V_d;
};

// The results of the last transformation. Every caller clears it before a call (the
// transformation writes only the fields of the paths it takes).
extern Joint_Design_Forces_Record Joint_Design_Forces;

void Clear_Joint_Design_Forces();

// The column's own forces at the cut beside the joint are all zero (magnitudes of 0.001 or less):
// the case gives the column none, as a typed connection never does. A check that takes them says
// so at its line with Column_Forces_Zero_Note.
bool Are_Column_Forces_Zero(double N_c, double V_c, double M_c);
extern const char Column_Forces_Zero_Note[];

// One-sided beam-to-column joint of a typed connection: the upper column cut takes its forces from
// the equilibrium of the joint panel with the lower cut's (on the mirrored model the two cuts are
// exchanged), not from the position.
bool Is_Upper_Column_From_Equilibrium(const Joint_Record* joint);

// Whether side s has a haunch cut (haunch connection proof, beam end-plate splice of a frame
// corner, or the stiffener proof of a haunch with full-height stiffeners).
bool Has_Haunch_Cut(const Joint_Record* joint, int s);

// s: 0 right, 1 left side. Printing: list and level as usual; a stage only with print_steps and
// level above 1; the distances with print_geometry.
void Transform_Joint_Forces(const Joint_Record* joint, int k, int s, FILE* list, int level, int print_geometry,
                            int print_steps, int variant);

// One line of force values in groups of three (N, M, V): values of magnitude 0.001 or less are
// left out; after each group but the last, a line holding two or more values is broken.
// Forces print in kN, moments in kNm; the line begins with the prefix and ends with a line end.
void Print_Force_Value_Line(FILE* list, const char* const* symbols, const double* values, int groups);
