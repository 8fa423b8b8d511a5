// Stress points, part table and section stresses of the section last built: unit-stress
// coefficients prepared once per section, stresses and extremes of each load case, and the
// plate parts with their c/t ratios for the classification.
#pragma once

constexpr int SECTION_MAX_LINES = 100;
constexpr int SECTION_STATIONS_PER_LINE = 11;
constexpr int SECTION_POINTS_PER_LINE = 33;
constexpr int SECTION_MAX_STATIONS = SECTION_MAX_LINES * SECTION_STATIONS_PER_LINE;
constexpr int SECTION_MAX_POINTS = SECTION_MAX_LINES * SECTION_POINTS_PER_LINE;

// Part kinds: 0 outstand free at its start, 1 outstand free at its end, 2 internal,
// -1 segment of a circular tube (c/t holds d/t), -2 no part.
struct Section_Stress_Tables {
  int Stress_Mode;
  int Part_Count;
  int Station_Count;
  int Point_Count;
  int Part_Kind[SECTION_MAX_LINES];
  int Part_Points[SECTION_MAX_LINES][2];
  double Ref_Alpha, Ref_Ys, Ref_Zs, Ref_Ym, Ref_Zm;
  double Part_CT[SECTION_MAX_LINES];
  double Part_Fillet[SECTION_MAX_LINES][2];
  double Line_Torsion_Flow[SECTION_MAX_LINES];
  double Line_Omega_A[SECTION_MAX_LINES];
  double Line_Omega_B[SECTION_MAX_LINES];
  double Point_Y[SECTION_MAX_POINTS], Point_Z[SECTION_MAX_POINTS];
  double Point_Omega[SECTION_MAX_POINTS];
  double Point_T[SECTION_MAX_POINTS];
  double Station_Flow_1[SECTION_MAX_STATIONS], Station_Flow_2[SECTION_MAX_STATIONS];
  double Station_Flow_W[SECTION_MAX_STATIONS];
  double Coef_N[SECTION_MAX_POINTS], Coef_My[SECTION_MAX_POINTS], Coef_Mz[SECTION_MAX_POINTS];
  double Coef_B[SECTION_MAX_POINTS], Coef_Vy[SECTION_MAX_POINTS], Coef_Vz[SECTION_MAX_POINTS];
  double Coef_T[SECTION_MAX_POINTS], Coef_Tw[SECTION_MAX_POINTS];
  double Cos_Alpha, Sin_Alpha;
  double Point_Sigma[SECTION_MAX_POINTS], Point_Tau[SECTION_MAX_POINTS], Point_Sigma_V[SECTION_MAX_POINTS];
  // σ_min, σ_max, τ_min, τ_max, σ_v,min, σ_v,max, max|σ|, max|τ|, max|σ_v| and their points.
  double Extremes[9];
  int Extreme_Points[9];
};

extern Section_Stress_Tables Section_Stress;

int Build_Section_Stress_Points();
int Build_Section_Parts_From_DWQB();
int Calc_Section_Part_Stresses(double N, double V_y, double V_z, double T, double M_y, double M_z, double T_w,
                               double B);
int Calc_Section_Part_Stresses_7(double N, double V_y, double V_z, double T, double M_y, double M_z, double B);
int Get_Section_Part_Stresses(int part, double* c_t, double* sigma_start, double* sigma_end);
int Transform_Section_Forces(double* N, double* V_y, double* V_z, double* T, double* M_y, double* M_z, double* P7,
                             double* P8, double angle, int mode);
int Move_Section_Forces_To_Principal(double unused, double a, double b, double c, double d, double e, double f,
                                     double g, double h, double* N, double* V_y, double* V_z, double* P3,
                                     double* M_y, double* M_z, double* T, double* B);
int Move_Section_Forces_From_Principal(double unused, double a, double b, double c, double d, double e, double f,
                                       double g, double h, double* N, double* V_y, double* V_z, double* P3,
                                       double* M_y, double* M_z, double* T, double* B);
int Clear_Section_Stress_Tables();
