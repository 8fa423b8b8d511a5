// Proof of the web stiffeners of one joint side for one load case ("Nachweis der Stegsteifen"):
// the forces of the column's compression, tension, intermediate and diagonal stiffeners, of the
// beam stiffener at a haunch and of a triangular rib, each checked as a rib connection.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// Design forces of the stiffeners (N; tension positive for t and z, compression for c, b).
struct Stiffener_Forces_Record {
    double N_R_t, N_R_c, N_R_z, N_R_dg, N_R_b;
    int failed;   // the intermediate stiffener's share could not be formed
    // Where N_R,t and N_R,c come from: the lever arm z (0: none, N_R,t is the tension flange's
    // force), the centroid's distances to the compression point (z_bu) and to the tension point
    // (z_t = z - z_bu, the upper flange's z_bo where z is z_b), the welded side's lever of V_d,
    // and whether z is the beam's z_b (welded side) or z_eq of the stiffness.
    double z, z_bu, z_t, ds;
    int welded;
};

// The design quantities of step "Bemessungsgrößen"; written to list when given.
void Calc_Stiffener_Forces(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r, int beam_part,
                           Stiffener_Forces_Record* f, FILE* list, int detail);

// The stiffener proof is asked for and finds something to check in the joint's cases: column
// stiffeners beside a beam, a beam's stiffeners at its haunch, or a triangular rib. Its checks cite
// EN 1993-1-5, which the list's references then name.
bool Joint_Stiffeners_Checked(const Joint_Record* joint);

// Returns 1 when a stiffener could not be verified or is missing, else 0. Writes U_Stiffeners
// and merges it into U_Side and U_Joint of the case.
int Check_Joint_Stiffeners(Joint_Record* joint, int side, Load_Case_Result_Record* case_results, int frame_corner,
                           FILE* list, int detail);
