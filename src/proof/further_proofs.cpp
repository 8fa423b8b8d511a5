// Calls of the further proofs of a joint side, kept in one place so that the driver names each
// proof once.

#include "proof/further_proofs.h"

#include "base/oli.h"
#include "base/oli_marks.h"
#include "method/joint_resistance.h"
#include "proof/flange_weld_proof.h"
#include "proof/partial_section_proof.h"
#include "proof/shear_panel.h"
#include "proof/stiffener_proof.h"
#include "proof/web_buckling.h"

// Forwards its arguments unchanged and returns the callee's status as it stands;
// Run_Further_Proofs turns a nonzero value into the proof's PROOF_ERR_ flag.
int Call_Partial_Forces_Proof(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int depth)
{
    return Check_Partial_Forces(joint, side, results, list, depth);
}

// A null list makes a silent run: Weld_Section_Is_Empty calls this on a copy of the results to
// learn U_Welds before any heading is printed.
int Call_Flange_Weld_Proof(Joint_Record* joint, int side, Load_Case_Result_Record* results, const char* member,
                           FILE* list, int depth, int sketches)
{
    return Check_Deflection_Forces(joint, side, results, member, list, depth, sketches);
}

// Takes no side, since the driver calls it for side 0 alone; at list depth 0 it is given depth 1
// and no sketches.
int Call_Thermal_Layer(Joint_Record* joint, Load_Case_Result_Record* results, FILE* list, int depth, int sketches)
{
    return Calc_Joint_GK(15, joint, 0, results, list, depth, sketches);
}

// The driver sets frame_corner from input_config == 2, not from the geometry's config.
int Call_Stiffener_Proof(Joint_Record* joint, int side, Load_Case_Result_Record* results, int frame_corner, FILE* list,
                         int depth)
{
    return Check_Joint_Stiffeners(joint, side, results, frame_corner, list, depth);
}

int Call_Shear_Panel_Proof(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int depth,
                           int intermediate)
{
    return Check_Elastic_Shear_Panel(joint, side, results, list, depth, intermediate);
}

int Call_Web_Buckling_Proof(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int depth,
                            int sketches)
{
    return Check_Web_Buckling(joint, side, results, list, depth, sketches);
}

// Check_Bending reads this for load_kind 2: nonzero keeps the moment M beside the tension, zero
// drops bending.
int Get_Bending_In_Tension_State() { return Bending_In_Tension_State; }
// The counterpart for load_kind 1.
int Get_Bending_In_Compression_State() { return Bending_In_Compression_State; }
