// Stress check of a profile section at a cut of the joint: the closed-form check of flat and
// round bars, and the section stress proof through the member-section proof, which yields the
// plastic limit moment M_pl,N,Q under normal and shear force.
#pragma once

#include <cstdio>

struct Profile_Record;
struct Section_Sel_Record;

// Result word bits.
constexpr int SECTION_STRESS_DONE = 0x100;
constexpr int SECTION_STRESS_PLASTIC = 0x4000;
constexpr int SECTION_STRESS_NOT_CHECKABLE = 0x8000;
constexpr int SECTION_STRESS_GRADE = 0x80000;

int Check_Section_Stress_Elastic(const Profile_Record* profile, double gamma_M0, int no_raise, int material_E,
                                 int proof, int mode, double N, double M_y, double M_z, double V_y, double V_z,
                                 double T_t, double T_w, double B, double* U, double* U_sigma, double* U_ct,
                                 double* sigma_max, double* sigma_min, double* tau, double* sigma_v,
                                 double* M_pl_N_Q, FILE* list, int detail);

int Check_Section_Stress_Proof(const Section_Sel_Record* section, const int* options, int proof, double gamma_M0,
                               int tube, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                               double T_w, double B, double* U, double* U_sigma, double* U_ct, double* sigma_max,
                               double* sigma_min, double* tau, double* sigma_v, double* M_pl_N_Q, FILE* list,
                               int detail);

int Set_Section_Check_Index(int index);
const char* Get_Section_Check_Suffix();
