// The proofs ("Nachweise") of one joint side for one load case: bending, tension, compression or
// the M-N-V interaction, bolt shear (recomputed for the actual bending utilisation), shear of the
// column web, beam web and end plate, the further proofs and the section "Nachweisergebnis".
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// Error flags of the proofs, in the order the result section lists them.
enum Proof_Error_Flag {
    PROOF_ERR_RESISTANCE = 0x1,
    PROOF_ERR_PARTIAL_FORCES = 0x4,
    PROOF_ERR_WELDS = 0x8,
    PROOF_ERR_STIFFENERS = 0x10,
    PROOF_ERR_SHEAR_PANEL = 0x20,
    PROOF_ERR_BUCKLING = 0x40,
    PROOF_ERR_THERMAL_LAYER = 0x80,
    PROOF_ERR_INTERMEDIATE_PLATE = 0x100,
    PROOF_ERR_NECK_WELDS = 0x200
};

// The line of a joint whose load cases carry no load: no proof is made.
void Print_No_Load_Line(FILE* list);

// 1 when a proof could not be carried out, else 0 (a utilisation above 1 is no error).
// input_config: the configuration as entered (0 for the derived second model); member: the
// member's word in the texts, none for "Träger"; unit_case: the unit case (1 to 6) of a resistance
// run, whose result section gives the resistance it determines instead of the unit load's max U.
int Check_Joint_Proofs(Joint_Record* joint, int side, Load_Case_Result_Record* results, int input_config,
                       const char* member, FILE* list, int depth, int sketches, int unit_case = 0);
