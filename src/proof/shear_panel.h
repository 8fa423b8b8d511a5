// Elastic shear-panel proof ("Elastischer Schubfeldnachweis"): the column web panel between the
// column flanges and the transverse stiffeners, and the beam (haunch) web panel at the column,
// each treated as an ideal shear panel. The member forces
// at the node become corner forces, the boundary stiffeners take normal forces and the web a
// constant shear flow along each edge; the shear stresses of the web and the normal stresses of the
// boundary stiffeners are verified elastically. Forces in N and N mm, lengths in mm, angles in rad.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// Member forces in the panel's sign convention ("Statik-Vorzeichen").
struct Shear_Panel_Member {
    double N, M, V;
};

struct Shear_Panel_Record {
    // Members: 1 beam of the other side, 2 column above, 3 column below, 4 beam of this side.
    Shear_Panel_Member m1, m2, m3, m4;
    double alpha_bc, alpha_tc;         // angles of the bottom and top edges
    double l_b, l_t, l_l, l_r;         // node field between the centre lines
    double h_b, h_t, h_l, h_r;         // shear field at the stiffener cut
    double t_w;                        // web thickness (with at most one web plate)
    int given_F4;                      // F_b4 and F_t4 are given (the flange forces of a bolted side)

    // Results.
    double F_b4, F_t4, F_r3, F_l3, V_b3, F_r2, F_l2, V_t2, F_b1, F_t1;
    double N_b1, N_b2, N_b, N_t1, N_t2, N_t, N_l1, N_l2, N_l, N_r1, N_r2, N_r;
    double T_b, T_t, T_l, T_r;
    double tau_b, tau_t, tau_l, tau_r;
};

// Corner forces, boundary forces, shear flows and shear stresses. Returns 1 and leaves the results
// at zero when a node or panel length or the web thickness is not positive (nothing can be divided).
// With given_F4 the corner forces F_b4 and F_t4 filled in by the caller are kept.
int Calc_Shear_Panel_Forces(Shear_Panel_Record* p);

// U = tau_Ed / tau_Rd; a tau_Ed up to 0.001 N/mm² below tau_Rd is set to tau_Rd and gives U = 1,
// one above tau_Rd stays as it is and fails, however little.
// With round_up a U within a millionth above 1 becomes 1 (Round_Utilisation). -1 for R <= 0.
double Calc_Shear_Panel_Utilisation(double* E, double R, int round_up);

// The beam (haunch) web panel: members 4 (beam of this side) and 5 (haunch end), the haunch angle
// alpha_v' of the bottom edge and the beam angle alpha_b of the top edge.
struct Beam_Panel_Record {
    Shear_Panel_Member m4, m5;
    double alpha_b, alpha_v;
    double L_r, h_bf;                  // node field: left edge over the haunch, right edge of the beam
    double h_b, h_t, h_l, h_r;         // shear field at the stiffener cut
    double t_w;

    // Results.
    double F_b4, F_t4, F_b5, F_t5;
    double N_b, N_t, N_l, N_r;
    double T_b, T_t, T_l, T_r;
    double tau_b, tau_t, tau_l, tau_r;
};

// Corner forces, boundary forces, shear flows and stresses of the beam panel; 1 when a length or
// the web thickness is not positive.
int Calc_Beam_Panel_Forces(Beam_Panel_Record* p);

// Returns 1 when the panel cannot be verified, else 0. Writes U_Shear_Panel of the side and
// merges it into U_Side and U_Joint of the case. detail is the result mode of the print control;
// intermediate, its switch for intermediate results, prints the parts of the boundary forces.
int Check_Elastic_Shear_Panel(Joint_Record* joint, int side, Load_Case_Result_Record* case_results, FILE* list,
                              int detail, int intermediate = 0);
