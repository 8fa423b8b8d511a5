// Corner normal stresses of a member section and the stress state of a plate (shell) element
// from its section forces per unit width: face stresses, principal stresses, largest shear and
// equivalent stress over the thickness, and the utilisation against the design strengths.
#pragma once

#include <cstdio>

#include "material/proof_data.h"

struct Plate_Element_Record {
  double Spare;
  double T;      // plate thickness, cm
  int Checks;    // 0x104 compression, 0x204 tension, 0x8 shear, 0x10 equivalent stress
  int Grade_Id;
  double Gamma_M;
};

// n_x, n_y, n_xy, q_x, q_y (kN/m), m_x, m_y, m_xy (kNm/m).
struct Plate_Forces_Record {
  double N_x, N_y, N_xy, Q_x, Q_y, M_x, M_y, M_xy;
};

struct Plate_Face_Stresses {
  double Sigma_x, Sigma_y, Tau_xy;
  double Sigma_1, Sigma_2, R, Phi;
};

// All stresses in N/mm²; positions ζ through the thickness (-1 lower face, +1 upper face).
struct Plate_Stress_Record {
  Plate_Face_Stresses Lower, Upper;
  double Tau_xz, Tau_yz;
  double Sigma_Max, Sigma_Min, Tau_Max, Sigma_V_Max, Sigma_Abs_Max;
  double Zeta_Sigma_Max, Zeta_Sigma_Min, Zeta_Tau_Max, Zeta_Sigma_V_Max, Zeta_Sigma_Abs_Max;
};

struct Plate_Utilisation_Record {
  double U_Compression, U_Tension, U_Shear, U_Equivalent, U_Max, U_Normal, Zeta;
};

int Calc_Section_Corner_Stresses(const void* unused, double N, double M_y, double M_z, const Section_Code_Record* code,
                                 const char* name, const Section_Proof_Data_Record* data, double* s1, double* s2,
                                 double* s3, double* s4, int spatial, FILE* import_file, int pass_through);
int Calc_Plate_Stress_State(const Plate_Element_Record* element, const Plate_Forces_Record* forces,
                            Plate_Stress_Record* result);
int Calc_Plate_Stress_Utilisation(const int* checks, const double* design, const Plate_Stress_Record* stresses,
                                  Plate_Utilisation_Record* result);
bool Check_Plate_Stress_State(const Plate_Element_Record* element, const Plate_Forces_Record* forces,
                              Plate_Stress_Record* stresses, Plate_Utilisation_Record* result);
