// Calls of the further proofs of a joint side. The shear-panel and web-buckling
// proofs are not part of this build yet: a requested one is reported as not carried out and counts as
// failed, so that the final result never claims a proof that was not made.

#include "proof/further_proofs.h"

#include "base/oli.h"
#include "base/oli_marks.h"
#include "method/joint_resistance.h"
#include "proof/flange_weld_proof.h"
#include "proof/partial_section_proof.h"
#include "proof/stiffener_proof.h"

namespace {

int Report_Not_Available(FILE* list, const char* subject)
{
    Print_OLI_Calc_Not_Done(list, subject);
    return 1;
}

}  // namespace

int Call_Partial_Forces_Proof(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int depth)
{
    return Check_Partial_Forces(joint, side, results, list, depth);
}

int Call_Flange_Weld_Proof(Joint_Record* joint, int side, Load_Case_Result_Record* results, const char* member,
                           FILE* list, int depth, int sketches)
{
    return Check_Deflection_Forces(joint, side, results, member, list, depth, sketches);
}

int Call_Thermal_Layer(Joint_Record* joint, Load_Case_Result_Record* results, FILE* list, int depth, int sketches)
{
    return Calc_Joint_GK(15, joint, 0, results, list, depth, sketches);
}

int Call_Stiffener_Proof(Joint_Record* joint, int side, Load_Case_Result_Record* results, int frame_corner, FILE* list,
                         int depth)
{
    return Check_Joint_Stiffeners(joint, side, results, frame_corner, list, depth);
}

int Call_Shear_Panel_Proof(Joint_Record*, int, Load_Case_Result_Record*, FILE* list, int)
{
    return Report_Not_Available(list, "Schubfeld");
}

int Call_Web_Buckling_Proof(Joint_Record*, int, Load_Case_Result_Record*, FILE* list, int)
{
    return Report_Not_Available(list, "Beulen");
}

int Get_Bending_In_Tension_State() { return Bending_In_Tension_State; }
int Get_Bending_In_Compression_State() { return Bending_In_Compression_State; }
