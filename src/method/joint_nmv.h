// M-N-V interaction of one joint side: the model of tension rows (bolt rows), compression rows
// (flanges) and row groups, the work record of its solution by a linear program (largest load
// factor lambda of N0 + lambda dN, M0 + lambda dM, V0 + lambda dV), the elastic neutral axis,
// the plain-text reports and the scan of the N-M interaction polygon.
#pragma once

#include <cstddef>
#include <cstdio>

// Option bits of the model (requests) and of the work record (effective word of a solution).
constexpr int NMV_NO_NM = 0x100;
constexpr int NMV_NO_V = 0x200;
constexpr int NMV_NO_INTERACTION = 0x1000;
constexpr int NMV_LINEAR = 0x2000;
constexpr int NMV_LINEAR_STIFF = 0x4000;
constexpr int NMV_AXIS = 0x8000;
constexpr int NMV_AXIS_AUTO = 0x10000;
constexpr int NMV_N_FIXED = 0x10000000;
constexpr int NMV_M_FIXED = 0x20000000;
constexpr int NMV_V_FIXED = 0x40000000;

// Row and group flags.
constexpr int NMV_ROW_INACTIVE = 0x1;
constexpr int NMV_ROW_SHEAR_WITH_TENSION = 0x1000;

// State bits of the work record's state arrays.
constexpr int NMV_STATE_OFF = 0x1;
constexpr int NMV_STATE_NO_SHEAR = 0x1000;

// Failure codes in jointNMV_Work_Record::error.
constexpr int NMV_ERROR_NONE = 0;
constexpr int NMV_ERROR_MEMORY = 1;
constexpr int NMV_ERROR_MODEL = 2;
constexpr int NMV_ERROR_BUILD = 3;
constexpr int NMV_ERROR_NUMERIC = 4;
constexpr int NMV_ERROR_INFEASIBLE = 5;
constexpr int NMV_ERROR_UNBOUNDED = 6;
constexpr int NMV_ERROR_DEGENERATE = 7;

// Utilisation that stands for a load factor of 0 (or below): the loads cannot be carried.
constexpr double NMV_U_NO_CAPACITY = 1e10;

struct jointNMV_Row_Record {
    double FR;    // FtR of a tension row, FcR of a compression row; <= 0: no axial force
    double FvR;   // shear resistance of a tension row; <= 0: no shear
    double z;     // position
    double Kini;  // initial stiffness (neutral axis, stiffness-weighted linearisation)
    int flags;
};

struct jointNMV_Group_Record {
    double FR;  // the sum of the rows' axial forces may not exceed it; <= 0 switches the rows off
    int first;  // first row, 0-based
    int last;   // last row, inclusive; last < first: inactive
    int flags;
};

// Sign convention: N = sum Ft - sum Fc, M = sum Ft z - sum Fc z.
struct jointNMV_Model_Record {
    int options;
    int n_tension;
    int n_compression;
    int n_tension_groups;
    int n_compression_groups;
    jointNMV_Row_Record* tension_rows;
    jointNMV_Row_Record* compression_rows;
    jointNMV_Group_Record* tension_groups;
    jointNMV_Group_Record* compression_groups;
    double dN, dM, dV;
    double N0, M0, V0;
    double tension_factor;  // weight of Ft/FtR in the shear-tension interaction (1/1.4, EN 1993-1-8 Table 3.4)
    double shear_factor;    // weight of V/FvR
    double tolerance;
    int lin_row;
    double z0;
    int dir;
    double axis_z;
};

struct jointNMV_Work_Record {
    int options;
    int error;
    int n_tension, n_compression, n_tension_groups, n_compression_groups;
    int active_tension, active_compression, active_shear;
    int active_tension_groups, active_compression_groups, active_interaction;
    double* Ft_row;
    double* Fc_row;
    double* V_row;
    double* Ut_row;
    double* Uc_row;
    double* Uv_row;
    double* Ut_group;
    double* Uc_group;
    double* UNMV_row;
    int* tension_state;
    int* compression_state;
    int* shear_state;
    int* tension_group_state;
    int* compression_group_state;
    int* interaction_state;
    int dir;
    double axis_z;
    double N, M, V;
    double dN, dM, dV, N0, M0, V0;
    double Vzug, Vmax, Vmin;
    double res_N, res_M, res_V;
    double Ft, Fc;
    double zt, zc, z;
    double U;
    double scale;
};

jointNMV_Model_Record* jointNMV_Create_Model(int n_tension, int n_compression, int n_tension_groups,
                                             int n_compression_groups);
// A model in memory the caller holds: jointNMV_Model_Bytes of it, aligned for a double (a caller
// that solves case after case keeps one block instead of taking one from the heap for each).
// Null for a null block; such a model is not given to jointNMV_Free_Model.
size_t jointNMV_Model_Bytes(int n_tension, int n_compression, int n_tension_groups, int n_compression_groups);
jointNMV_Model_Record* jointNMV_Place_Model(void* block, int n_tension, int n_compression, int n_tension_groups,
                                            int n_compression_groups);
void jointNMV_Reset_Model(jointNMV_Model_Record* model);
void jointNMV_Clear_Loads(jointNMV_Model_Record* model);
void jointNMV_Free_Model(jointNMV_Model_Record* model);

jointNMV_Work_Record* jointNMV_Create_Work(int n_tension, int n_compression, int n_tension_groups,
                                           int n_compression_groups);
// The same for a work record.
size_t jointNMV_Work_Bytes(int n_tension, int n_compression, int n_tension_groups, int n_compression_groups);
jointNMV_Work_Record* jointNMV_Place_Work(void* block, int n_tension, int n_compression, int n_tension_groups,
                                          int n_compression_groups);
void jointNMV_Reset_Work(jointNMV_Work_Record* work);
void jointNMV_Free_Work(jointNMV_Work_Record* work);

// 1 when the solution is complete or there is nothing to solve; 0 with the code in work->error.
int jointNMV_Solve(const jointNMV_Model_Record* model, jointNMV_Work_Record* work);

// Elastic neutral axis of the rows (springs of stiffness Kini); e is the offset of the trial
// positions beside each row. Status bit 1: wrong rows left, bit 2: ties.
int jointNMV_Neutral_Axis_Elastic(const jointNMV_Model_Record* model, double e, double* position, int* direction,
                                  int* status);
int jointNMV_Check_Neutral_Axis(const jointNMV_Model_Record* model, double offset, double h, double* h_best,
                                int* d_best, int* w_best, int* t);
int jointNMV_Row_Side(double z, int kind, double h, double d);
int jointNMV_Axis_Stiffness_Sums(const jointNMV_Model_Record* model, double e, double d, double* a, double* b,
                                 double* c);

// Reports (plain text into a file).
void jointNMV_Print_Work(FILE* file, const char* title, const jointNMV_Model_Record* model,
                         const jointNMV_Work_Record* work);
int jointNMV_Governing_Text(const jointNMV_Model_Record* model, const jointNMV_Work_Record* work, int base,
                            char* text, int capacity, double tolerance);
int jointNMV_Format_Governing(const jointNMV_Model_Record* model, const jointNMV_Work_Record* work, int base,
                              char* text, int capacity, double tolerance);

// Limit points (N, M, Vzug) of the N-M interaction polygon.
struct jointNMV_Limit_Point {
    double N, M, Vzug;
};

struct jointNMV_Limits_Record {
    int count;
    jointNMV_Limit_Point* points;
    double maxN, minN, maxM, minM, maxVzug, minVzug;
};

jointNMV_Limits_Record* jointNMV_Scan_Limits(jointNMV_Model_Record* model, jointNMV_Work_Record* work, int mode,
                                             double tolerance);
jointNMV_Limits_Record* jointNMV_Limits_Refined(jointNMV_Model_Record* model, jointNMV_Work_Record* work,
                                                double tolerance);
jointNMV_Limits_Record* jointNMV_Limits_Coarse(jointNMV_Model_Record* model, jointNMV_Work_Record* work,
                                               double tolerance);
void jointNMV_Free_Limits(jointNMV_Limits_Record* limits);
void jointNMV_Print_Limits(FILE* file, const char* title, const jointNMV_Limits_Record* limits, int base);
void jointNMV_Print_Limit_Edges(FILE* file, const char* title, const jointNMV_Limits_Record* limits,
                                jointNMV_Model_Record* model, jointNMV_Work_Record* work, int base);
