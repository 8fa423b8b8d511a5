// Nonlinear solves on a general section: the solver records and the one solver context shared
// with the residual functions, the limit plane and limit point along given forces, the plane
// for given forces, the limit state of a section, the required reinforcement factor, the
// section values and the analysis kinds of the current section.
#pragma once

#include "gensection/xmasque.h"

// Declares the records and entry points of the section solvers. A solve stores its inputs in the
// one XMASQUE_Context, and the residual functions read them there because their fixed signature
// has no room for them. The outcome goes into a result record whose Status is 0 on convergence,
// and the same record can carry a start plane in. Since the context is global, one solve must end
// before the next begins, and two cannot run in parallel.
struct XMASQUE_Solver_Tolerance {
  double Tol;          // residual tolerance: converged when the squared residuals sum to tol² or less
  int Max_Iterations;  // iteration limit of the solver (below 1: 200)
};

// Serves as input too: Solve_XMASQUE_Plane_Or_Limit writes a start into Plane before each retry.
// After that function Iterations counts all attempts, not just the last.
struct XMASQUE_Plane_Solution_Record {
  XMASQUE_Polar_Plane Plane;
  double Residual;
  int Iterations;
  int Status;  // solver info + 1: 0 when the residual test ended the solve
};

struct XMASQUE_Limit_Point_Record {
  double Angle;
  double T;
  double Forces[4];
  double Residual;
  int Iterations;
  double Load_Factor;
  int Status;
};

// Plane can be the start of the next solve, so a copy is needed where a state must survive a
// further attempt. The factor search sets Status to 1 beforehand, so that an early exit does not
// read as converged.
struct XMASQUE_Limit_State_Record {
  XMASQUE_Polar_Plane Plane;
  double Forces[4];
  double Residual;
  int Iterations;
  // Ratio of reached to given forces: 1.75 means that the given forces can grow by three quarters
  // until the limit. The factor search divides it by the required safety.
  double Load_Factor;  // -1.0 until computed
  double Utilisation;
  int Status;
};

struct XMASQUE_Solver_Context {
  XMASQUE_Section_Record* Section;
  // Points to an array of the running solve; in the factor solve it is already scaled by the Scale
  // values below, and the pointer is cleared at the end.
  double* Target;
  double Param;
  // The square spares a root in the residual test: a tolerance of 0.0001 is stored as 1e-8.
  double Tol_Sq;
  // Moments are taken about this point, as My - Ref_Z · N and Mz + Ref_Y · N: N = -100, My = 20
  // and Ref_Z = 0.5 give 70. Target and computed forces must use the same point.
  double Ref_Y, Ref_Z;
  // Multipliers for N, My, Mz and the fourth force. The tolerance therefore applies to scaled
  // values, and changing a scale changes what counts as converged.
  double Scale_N, Scale_My, Scale_Mz, Scale_4;
  double Weight_A, Weight_B;
  double Target_Moment;
  int Started;
  double Basis[16];  // t, b1, b2, b3
  double Target_Util;
  int Eval_Count, Jac_Count;
  int Counting;
  double Design_Target;
  // The logs use at least 1e-10, so a bound of 0 is stored as about -23.03 and stays finite.
  double Lo, Hi, Log_Lo, Log_Hi;
};

extern XMASQUE_Solver_Context XMASQUE_Context;

void Reset_XMASQUE_Eval_Counters();
void Get_XMASQUE_Eval_Counters(int* evaluations, int* jacobians);
int Set_XMASQUE_Eval_Counting(int on);

// Limit plane along given forces.
int Solve_XMASQUE_Limit_Plane(XMASQUE_Section_Record* section, const double* target,
                              const XMASQUE_Solver_Tolerance* tolerance, double factor, const double* scales,
                              double ref_y, double ref_z, XMASQUE_Limit_State_Record* result, int flags,
                              double target_util);
int Estimate_XMASQUE_Limit_Start(XMASQUE_Section_Record* section, const double* target, XMASQUE_Ultimate_State* out,
                                 double factor, double ref_y, double ref_z);
void Build_XMASQUE_Target_Basis(const double* target);
void Eval_XMASQUE_Limit_System4(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
void Eval_XMASQUE_Limit_System3(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);

// Limit point residual functions.
void Eval_XMASQUE_Point_System(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
void Eval_XMASQUE_Point_System_Angles(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
void Project_XMASQUE_Point_Forces(double t, double* forces, double* residuals);
void Angle_XMASQUE_Point_Forces(double* forces, double* residuals);

// Section values and solver scales.
struct XMASQUE_Section_Values {
  double Area;
  double Y_C, Z_C;
  double ZZ, YY, YZ;
  double Main_1, Main_2, Main_Angle;
  double Offset_Sq;
};

constexpr int XMASQUE_SELECT_ONE_SIDED = 0x1;
constexpr int XMASQUE_SELECT_MARKED_STEEL = 0x2;
constexpr int XMASQUE_SELECT_STEEL = 0x4;
constexpr int XMASQUE_SELECT_OTHER = 0x10000;
// Contains the single bits above, so a mask test against one of them is met.
constexpr int XMASQUE_SELECT_ALL = 0x0fffffff;

int Calc_XMASQUE_Section_Values(XMASQUE_Section_Record* section, int selection, int level,
                                XMASQUE_Section_Values* values);
// Writes the Scale values of the context, so it has to run before a target is scaled with them.
void Set_XMASQUE_Force_Scales(const double* forces);
void Estimate_XMASQUE_Plane_Start(const double* forces, XMASQUE_Polar_Plane* plane);
int Calc_XMASQUE_Mean_Prestrain(XMASQUE_Section_Record* section, int selection, XMASQUE_Polar_Plane* plane);

// Equilibrium solvers.
int Solve_XMASQUE_Plane_For_Forces(XMASQUE_Section_Record* section, const double* forces,
                                   const XMASQUE_Solver_Tolerance* tolerance, double val,
                                   XMASQUE_Plane_Solution_Record* result, int flags);
int Solve_XMASQUE_Limit_Point(XMASQUE_Section_Record* section, const double* forces,
                              const XMASQUE_Solver_Tolerance* tolerance, double val, const double* scales, double y_r,
                              double z_r, XMASQUE_Limit_Point_Record* result, int flags);
void Eval_XMASQUE_Plane_System3(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
void Eval_XMASQUE_Plane_System4(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);

// Limit state of a section.
int Calc_XMASQUE_Limit_State(XMASQUE_Section_Record* section, const double* forces, double val,
                             const XMASQUE_Solver_Tolerance* tolerance, XMASQUE_Limit_State_Record* result, int flags,
                             double target);
int Calc_XMASQUE_Limit_State_Unit(XMASQUE_Section_Record* section, const double* forces, double val,
                                  const XMASQUE_Solver_Tolerance* tolerance, XMASQUE_Limit_State_Record* result,
                                  int flags);
int Calc_XMASQUE_Limit_Point(XMASQUE_Section_Record* section, const double* forces, double val,
                             const XMASQUE_Solver_Tolerance* tolerance, XMASQUE_Limit_Point_Record* result, int flags);
// An operation of the limit-state module without effect; nothing calls it.
void XMASQUE_Limit_State_Nop();

// Plane with limit-state fallback and required reinforcement factor.
struct XMASQUE_Design_Request {
  // In the factor search a Factor_Lo below 0 counts as 0 and a Factor_Hi below Factor_Lo is raised
  // to it, so 0.5 and 0.2 leave just 0.5. A Safety of 0 or less makes it follow from the steel
  // strain.
  double Factor_Lo, Factor_Hi, Unit_Area, Safety;
};

// Code and return value answer different questions: with code 2 the limit state at the upper
// factor can have converged and the call returns 1, although the capacity is too small. Callers
// need to look at both.
struct XMASQUE_Required_Factor_Record {
  XMASQUE_Limit_State_Record Limit_State;
  double Factor;
  int Code;  // 0 found, 1 lower bound, 2 too little capacity, 0x1000 a limit state failed
};

// The value 2 in flags suppresses the fallback; the value 1 is added for the retries, which put
// their start plane into result.
int Solve_XMASQUE_Plane_Or_Limit(XMASQUE_Section_Record* section, const double* forces, double val,
                                 const XMASQUE_Solver_Tolerance* tolerance, XMASQUE_Plane_Solution_Record* result,
                                 int flags);
int Calc_XMASQUE_Required_Safety(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane, double given,
                                 double* out, XMASQUE_Strain_Extents* extents);
int Calc_XMASQUE_Required_Factor(XMASQUE_Section_Record* section, const double* forces,
                                 const XMASQUE_Design_Request* request, const XMASQUE_Solver_Tolerance* tolerance,
                                 XMASQUE_Required_Factor_Record* result);
// iflag chooses the work: 1 fills fvec, 2 fills fjac column by column, other values do nothing. It
// comes back as -1 when the residuals meet the tolerance.
void Eval_XMASQUE_Factor_System(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
// Required safety from the largest reinforcement strain: 1.75 from 3 ‰, 2.1 without tension.
double Safety_From_XMASQUE_Steel_Strain(double eps_s);

// Analysis kinds of the current section.
constexpr int XMASQUE_POINT_COUNT = 256;
constexpr int XMASQUE_CIRCLE_POINTS = 32;

struct XMASQUE_Analysis_Result {
  double Input[3];
  double N, My, Mz;
  double Load_Factor;
  double Spare1;
  double Plane_Angle;
  double Axis_Angle;
  double Axis_Y, Axis_Z;
  double Eps0;
  double Spare2;
  double Min2, Min1, Max1, Max2;
  double Factor;
  double Centroid_Y, Centroid_Z;
  // Fixed arrays, so an index must stay below XMASQUE_POINT_COUNT. Stresses and strains together
  // are 512 doubles, 4 KB at 8 bytes each, which a copy of the record moves as well.
  double Stresses[XMASQUE_POINT_COUNT];
  double Strains[XMASQUE_POINT_COUNT];
};

int Set_Current_XMASQUE_Section(XMASQUE_Section_Record* section, int mode, int reset);
int Clear_Current_XMASQUE_Section();
int Run_XMASQUE_Request(int kind, const double* values, XMASQUE_Analysis_Result* result);
int Calc_XMASQUE_Point_Results(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                               XMASQUE_Analysis_Result* result);
int Run_XMASQUE_Kind_Fibre_Plane(XMASQUE_Section_Record* section, const double* input, int flags,
                                 XMASQUE_Analysis_Result* result);
// Unlike the input of the fibre-plane kind, forces is not const here, so a caller that needs its
// values afterwards should keep a copy.
int Run_XMASQUE_Kind_Service_State(XMASQUE_Section_Record* section, double* forces, XMASQUE_Analysis_Result* result);
int Run_XMASQUE_Kind_Limit_State(XMASQUE_Section_Record* section, double* forces, XMASQUE_Analysis_Result* result);
int Run_XMASQUE_Kind_Required_Reinforcement(XMASQUE_Section_Record* section, double* forces,
                                            const XMASQUE_Design_Request* request, XMASQUE_Analysis_Result* result);
int Run_XMASQUE_Kind_Scaled_Reinforcement(XMASQUE_Section_Record* section, double* forces,
                                          const XMASQUE_Design_Request* request, const XMASQUE_Section_Values* values,
                                          XMASQUE_Analysis_Result* result);
int Run_XMASQUE_Kind_Lever_Arm(XMASQUE_Section_Record* section, const double* input, int flags,
                               XMASQUE_Analysis_Result* result);
int Find_XMASQUE_Extreme_Points(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                                XMASQUE_Analysis_Result* result);
int Get_XMASQUE_Plane_Of_Forces(XMASQUE_Section_Record* section, const double* forces, XMASQUE_Polar_Plane* plane);

// Reinforced-concrete section builder.
XMASQUE_Section_Record* Build_XMASQUE_RC_Section(int id, int n, const double* y, const double* z, int m,
                                                 const double* bar_y, const double* bar_z, const double* bar_area,
                                                 const XMASQUE_Law_Record* concrete, const XMASQUE_Law_Record* steel);
