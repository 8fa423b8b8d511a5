// The further proofs of a joint side that the proof section calls after its own checks, each
// called from here only: partial section forces, flange welds, the thermal layer, stiffeners,
// the elastic shear panel and web buckling. Each returns 0 ok, nonzero when it failed.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

int Call_Partial_Forces_Proof(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int depth);
int Call_Flange_Weld_Proof(Joint_Record* joint, int side, Load_Case_Result_Record* results, const char* member,
                           FILE* list, int depth, int sketches);
int Call_Thermal_Layer(Joint_Record* joint, Load_Case_Result_Record* results, FILE* list, int depth, int sketches);
int Call_Stiffener_Proof(Joint_Record* joint, int side, Load_Case_Result_Record* results, int frame_corner,
                         FILE* list, int depth);
int Call_Shear_Panel_Proof(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int depth,
                           int intermediate);
int Call_Web_Buckling_Proof(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int depth,
                            int sketches);

// The two states the joint resistance leaves for the side just computed.
int Get_Bending_In_Tension_State();
int Get_Bending_In_Compression_State();
