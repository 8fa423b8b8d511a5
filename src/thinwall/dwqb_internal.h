// Thin-walled engine, inside view: the model lists, the result tree of the extended computation
// (part and line values records, shear-group entries), the whole-section records and the
// routines that the steps of the computation hand to each other.
#pragma once

#include "thinwall/dwqb.h"
#include "thinwall/dwqb_outline.h"

// Thickness of a line at x (-1 at node A, +1 at node B), linear between T_A and T_B.
inline double Get_DWQB_Line_Thickness(const DWQB_Line_Record* l, double x) {
  return (l->T_A * (1.0 - x) + l->T_B * (1.0 + x)) / 2.0;
}

// Ten outline moments (orders 0 to 3), extents and the thickness range.
struct DWQB_Moment_Sums {
  // A, ∫y, ∫z, ∫y², ∫yz, ∫z², ∫y³, ∫y²z, ∫yz², ∫z³, y_min, y_max, z_min, z_max, t_min, t_max
  double S[16];
};

struct DWQB_Part_Values_Record {
  double V[38];
};

struct DWQB_Shear_Centre_Record {
  double V[9];  // y_M, z_M, omega_min, omega_max, I_w, I_w (centroid pole), two sectorial products, r_w
};

// Value block shared by group records and line values records.
struct DWQB_Value_Block {
  DWQB_Moment_Sums Sums;
  double Omega_Min, Omega_Max;  // not summed
  double Gross[10];             // centre-line strip moments, orders 0 to 3
  double Warp[7];               // ∫ω, ∫ωy, ∫ωz, ∫ω², ∫ωy², ∫ωyz, ∫ωz² (all times t ds)
  double Q_Y_Dy, Q_Z_Dy, Q_Y_Dz, Q_Z_Dz, Q_W_Dy, Q_W_Dz, K_YY, K_YZ, K_ZZ, K_W;  // not summed
  double Torsion;        // St Venant constant of the open walls
  double Torsion_Cells;  // closed-cell torsion constant; not summed
  double Torsion_Fillet, Perimeter_Outer, Perimeter_Inner;  // summed like Torsion
};

constexpr int DWQB_GROUP = 3;
constexpr int DWQB_LINE_ENTRY = 1;
constexpr int DWQB_LINE_EXCLUDED = 2;  // a line of kind 1: no outline moments, no extents

// Shear-group entry flags.
constexpr int DWQB_RUN_AB = 0x1;
constexpr int DWQB_RUN_BA = 0x2;
constexpr int DWQB_CHAIN_CUT = 0x10000;
constexpr int DWQB_CHAIN_FREE = 0x20000;
constexpr int DWQB_CHAIN_CELL = 0x30000;
constexpr int DWQB_CHAIN_LAST = 0x40000;
constexpr int DWQB_ENTRY_DONE = 0x100000;

struct DWQB_Shear_Group_Entry {
  int Flags;
  DWQB_Line_Record* Line;
};

struct DWQB_Result_Group_Record {
  int Kind;
  int Child_Count;
  int Entry_Count;
  int Reserved;  // closed cells of the part (root: of the section)
  DWQB_Result_Group_Record** Children;
  DWQB_Shear_Group_Entry* Entries;
  DWQB_Line_Record* Line;  // line entries: the line itself
  DWQB_Value_Block V;
};

// Six-value station form: value at x = -1, at x = +1, deviations at -0.6, -0.2, 0.2, 0.6.
struct DWQB_Line_Values_Record : DWQB_Result_Group_Record {
  DWQB_Shear_Group_Entry* Entry;
  double Omega_A, Omega_B;
  double Y_0, Z_0;  // pole of the ordinates
  double Q_Y[6], Q_Z[6], Q_W[6];
  double Q_T;
  double Psi;
  double F, F_Y, F_Z, F_W;
};

struct DWQB_Warping_Shift {
  double D, Y_0, Z_0;
};

// Engine state of the current model.
struct DWQB_Model_State {
  DWQB_Node_Record* Nodes;
  DWQB_Node_Record* Nodes_Tail;
  DWQB_Line_Record* Lines;
  DWQB_Line_Record* Lines_Tail;
  DWQB_Node_Record* Free_Nodes;
  DWQB_Line_Record* Free_Lines;
  int State;
  DWQB_Line_Record* Last_Line;
  int Last_Id;
  int Options;         // option word of the running computation
  int Plate_Inertia;   // plate-inertia switch of the running computation
  int Extended;        // the last computation was the extended one
  DWQB_Result_Group_Record* Root;       // NULL when no extended result exists
  DWQB_Result_Group_Record* All_Lines;
  DWQB_Part_Values_Record* Part_Values;      // whole-section outline values
  DWQB_Shear_Centre_Record* Shear_Centre;
};

extern DWQB_Model_State DWQB_Model;

// Given values of the exchange block, saved at the start of a computation.
struct DWQB_Given_Values {
  double A, Y_S, Z_S, Alpha, I_U, I_V, W[4], I_T, I_W, I_W_S, Y_M, Z_M, R_W, I_WZ, I_WY, W_Pl_Y, W_Pl_Z;
};
extern DWQB_Given_Values DWQB_Given;

inline double* DWQB_Result() { return DWQB_Exchange.DWQB_Section_Result; }

// 5-point Gauss-Legendre abscissae and halved weights (summing to 1).
extern const double DWQB_Gauss_X[5];
extern const double DWQB_Gauss_W[5];
int DWQB_Gauss_Intervals(const DWQB_Line_Record* line);

// DWQB_OK when every length of every line lies within the engine's bound (Is_DWQB_Length) and
// its end-cut rotations are finite, else DWQB_NOT_FINITE: the one rule of the section computation
// and of every outline built.
int Check_DWQB_Lengths();

// Classic computation (centre lines).
int Calc_DWQB_Classic();
void Calc_DWQB_Line_Inertia();
void Calc_DWQB_Strip_Inertia(double y_a, double y_b, double z_a, double z_b, double t, double* i_y12, double* i_z12,
                             double* i_yz12);
int Regularise_DWQB_Inertia_Tensor(double* i_y, double* i_z, double* i_yz, double* result);
void Calc_DWQB_Plastic_Axes(double a, double y0, double z0);
void Calc_DWQB_Principal_Axes(double i_y, double i_z, double i_yz, double* alpha, double* i_u, double* i_v);
extern double DWQB_Thin_I_Y, DWQB_Thin_I_Z, DWQB_Thin_I_YZ;

// Classic closed cells: each cell a list of (start node, line) edges.
struct DWQB_Cell_Edge {
  DWQB_Node_Record* Start;
  DWQB_Node_Record* End;
  DWQB_Line_Record* Line;
};
void Calc_DWQB_Line_Warping();
DWQB_Line_Record* Next_DWQB_Cell_Line(double* sign);
void Set_DWQB_Cell_Iterator(const DWQB_Cell_Edge* edges, int count, int cell_index);
extern double DWQB_Line_I_W;
void Solve_DWQB_Linear_System(double* m, double* r1, double* r2, double* r3, int n, int kind);
void Solve_DWQB_Linear_System_1(double* m, int n, double* r);

// Classic cells shared with the warping step.
struct DWQB_Cell_List {
  int Count;
  const DWQB_Cell_Edge* const* Edges;  // Edges[i]: the edges of cell i
  const int* Edge_Count;
  const double* Psi;  // solved torsional flow of each cell
};
extern DWQB_Cell_List DWQB_Classic_Cell_List;

// Extended computation.
int Calc_DWQB_Extended();
void _Winged_Edge_Structure();
void _Winged_Edge_Outline(DWQB_Line_Record* line, int flags);
int Compare_DWQB_Line_Angles(const void* a, const void* b);

struct DWQB_Cell_Visitor {
  int (*begin)(DWQB_Line_Record* cell, int flags, void* context_a);
  int (*per_line)(DWQB_Line_Record* line, DWQB_Line_Record* cell, int side_flags, void* context_b);
  int (*end)(DWQB_Line_Record* cell, int flags, void* context_a);
  void* context_a;
  void* context_b;
};
int Visit_DWQB_Cell_Lines(DWQB_Result_Group_Record** members, int count, DWQB_Line_Record* cell, int flags,
                          const DWQB_Cell_Visitor* visitor);
int Visit_DWQB_Part_Cells(DWQB_Result_Group_Record* part, const DWQB_Cell_Visitor* visitor);

// Outlines.
int Intersect_DWQB_Curves(double* x_a, double* x_b, double tol2);
void DWQB_Curve_Intersection_Fcn(int n, const double* x, double* f, double* jac, int ldj, int* iflag);
int _Calc_Line_Node_Rot_Outline(const DWQB_Node_Record* node, double* x, const DWQB_Line_Record* line, double theta,
                                double c);
void _Line_Outline(const DWQB_Node_Record* node, DWQB_Line_Record* l, int l_code, DWQB_Line_Record* r, int r_code);

// Outline moments and part values.
double Calc_DWQB_Edge_Moment(int m, int n, double y1, double z1, double y2, double z2);
void Add_DWQB_Outline_Moments(DWQB_Moment_Sums* sums, int* first, double y1, double z1, double y2, double z2);
int Calc_DWQB_Outline_Values(const DWQB_Moment_Sums* sums, DWQB_Part_Values_Record* v);
int Calc_DWQB_Moment_Values(const double* sums, DWQB_Part_Values_Record* v);
int Calc_DWQB_Part_Shear_Centre(const DWQB_Value_Block* s, DWQB_Shear_Centre_Record* r);
// Area, centroid, principal angle and principal moments (cm units) of the section's elastic stresses.
struct DWQB_Elastic_Values {
  double A, Y_S, Z_S, Alpha, I_U, I_V;
};
DWQB_Elastic_Values Get_DWQB_Elastic_Values();
int Get_DWQB_Normal_Stress_Coefficients(double out[3], double y, double z);
int Add_DWQB_Segment_Length(double y1, double z1, double y2, double z2, double x1, double x2, void* sum);
void Calc_DWQB_Line_Strip_Values(const DWQB_Line_Record* line, double x, double* a, double* iy, double* iz,
                                 double* iyy, double* izz, double* iyz);

struct DWQB_Extent_Walker {
  DWQB_Part_Values_Record* Target;
  int Initialised;
  int Turn;
  double Y_0, Z_0;
  double Cos, Sin;
  double D1[2];
  double D2[2];
};
int Update_DWQB_Extents(DWQB_Extent_Walker* w, double y1, double z1, double y2, double z2);
void Walk_DWQB_Result_Tree(const DWQB_Result_Group_Record* group, DWQB_Extent_Walker* walker);

struct DWQB_Moment_Walk {
  DWQB_Moment_Sums* Sums;
  int First;
};
int Add_DWQB_Outline_Moments_Cb(double y1, double z1, double y2, double z2, double x1, double x2, void* user);

// Running A, ∫y, ∫z of the outline pieces of one line, with the continuity check.
struct DWQB_Shear_Constants_Record {
  int Line_Id;
  double Parameter;
  double A, Iy, Iz;
  int Has_Segment;
  double X_Last, Y_Last, Z_Last;
};
int Apply_Init_Line_Shear_Constants(DWQB_Shear_Constants_Record* r, double y1, double z1, double y2, double z2,
                                    double x1, double x2);

// Clipping walk of a line outline at a local coordinate limit.
struct DWQB_Clip_Record {
  const DWQB_Line_Record* Line;
  double X_Limit;
  int State;
  double Y_First, Z_First;
  double X_Stored;
  DWQB_Piece_Fcn Inner;
  void* Context;
};
int Clip_DWQB_Outline_Segment(double y1, double z1, double y2, double z2, double x1, double x2, void* user);
int Update_DWQB_Extents_Cb(double y1, double z1, double y2, double z2, double x1, double x2, void* user);

struct DWQB_Shear_Pass_Context {
  DWQB_Part_Values_Record Values[2];
  double Q_Y_Dy, Q_Z_Dy, Q_Y_Dz, Q_Z_Dz, K_YY, K_YZ, K_ZZ, Torsion_Cells;
  int Cells;
};

struct DWQB_Warping_Pass_Context {
  DWQB_Shear_Centre_Record Centre;
  double Sum_Dy, Sum_Dz, Sum_W2;
  DWQB_Result_Group_Record* Target;
  int Target_Set;
  double Omega_Min, Omega_Max;
  int Omega_Set;
  const DWQB_Value_Block* Sums;
};
int Set_DWQB_Part_Values(DWQB_Result_Group_Record* part, void* out);
int Set_DWQB_Part_Gross_Values(DWQB_Result_Group_Record* part, void* out);
int Set_DWQB_Part_Shear_Centre(DWQB_Result_Group_Record* part, void* out);
int Set_DWQB_Part_Shear_Centre_Full(DWQB_Result_Group_Record* part, void* out);

// Part tree.
struct DWQB_Tree_Visitor {
  int (*root_begin)(DWQB_Result_Group_Record* root, void* context);
  int (*part_begin)(DWQB_Result_Group_Record* part, void* context);
  int (*line_visit)(DWQB_Line_Record* line, int kind, void* context);
  int (*pair_visit)(DWQB_Shear_Group_Entry* entry, void* context);
  int (*part_end)(DWQB_Result_Group_Record* part, void* context);
  int (*root_end)(DWQB_Result_Group_Record* root, void* context);
  void* root_context;
  void* part_context;
  void* line_context;
  void* pair_context;
};
struct DWQB_Shear_Sample_Context {
  int Stress;
  int Points;
  double Angle;
  int Axis_Mode;
  int Started;
  double Min[5], Max[5];
  int Ref_Kind;  // warping walks: reference kind and pole
  double Y_P, Z_P;
};
int Sample_DWQB_Line_Warping(DWQB_Line_Record* line, int kind, void* context);

// Context of the normal-stress extreme walk.
struct DWQB_Unit_Extreme_Context {
  int First;
  int Type;
  int Axes;
  double Y0, Z0;
  double Beta;
  double Min[3], Max[3];
};
int Find_DWQB_Unit_Stress_Extremes(DWQB_Line_Record* line, int kind, void* context);
struct DWQB_Group_Code_Record {
  const DWQB_Line_Record* Line;
  int Code;
  int Direction;
};
int Count_DWQB_Group_Entries(DWQB_Shear_Group_Entry* e, void* count);
int Number_DWQB_Group_Entry(DWQB_Shear_Group_Entry* e, void* record);
int Compare_DWQB_Ints(const void* a, const void* b);
int Walk_DWQB_Valid_Segment(const DWQB_Outline_Segment* s, DWQB_Piece_Fcn fcn, void* user);
void Sum_DWQB_Part_Values(DWQB_Result_Group_Record* g);
void Sum_DWQB_Part_Warping(DWQB_Result_Group_Record* g);
int Walk_DWQB_Part_Tree(const DWQB_Tree_Visitor* v);
int Visit_DWQB_Part(DWQB_Result_Group_Record* part, const DWQB_Tree_Visitor* v);
int Find_DWQB_Shear_Extremes(int axis_mode, int points, double* minima, double angle, double* maxima, int stress);

// Line integrals, shear stations, flows and passes.
int Calc_DWQB_Line_Integrals();
int Calc_DWQB_Line_Shear_Stations(DWQB_Shear_Group_Entry* entry, void* context);
double Eval_DWQB_Station_Flow(const double q[6], double x);
double Calc_DWQB_Line_Omega(const DWQB_Line_Record* line, double x);
void Get_DWQB_Shear_Coefficients(const DWQB_Line_Record* line, int mode, double out[5], double x, double angle,
                                 int stress);
void Get_DWQB_Warping_Coefficients(const DWQB_Line_Record* line, int mode, double out[5], double x, double y_p,
                                   double z_p, int normalise);
void _Calc_Part_Warping(DWQB_Result_Group_Record* part);
int Calc_DWQB_Shear_Flow_Pass();
int Calc_DWQB_Line_Warping_Stations(DWQB_Shear_Group_Entry* entry, void* context);
void Calc_DWQB_Warping_Sums();

// Context of the warping normalisation of the parts.
struct DWQB_Warping_Norm_Context {
  DWQB_Warping_Shift Shift;  // mean ordinate of the current part and the pole (pair context)
  DWQB_Value_Block* Parent;
  double Parent_Y, Parent_Z;  // gross centroid of the parent (mode 1) or of the last part
  double Pole_Y, Pole_Z;      // common pole of all parts
  int Mode;
  int Parts;
  double Sums[14];
};
int Normalise_DWQB_Part_Warping(DWQB_Result_Group_Record* part, DWQB_Warping_Norm_Context* c);

// Grows a block of the computation (result buffer, entry array, cells buffer) or the line list of
// the plastic limit state; NULL when memory ran out, the old block then staying valid.
void* Grow_DWQB_Block(void* block, std::size_t size);
// The allocator behind Grow_DWQB_Block (Realloc_ZEB_Mem); tests put a failing one in its place.
extern void* (*DWQB_Realloc)(void* block, std::size_t size);
int Calc_DWQB_Warping_Shear_Pass();
void Collect_DWQB_Section_Values();
int Calc_DWQB_Full_Outline_Values(DWQB_Result_Group_Record* tree, DWQB_Part_Values_Record* out,
                                  const DWQB_Moment_Sums* sums);
int Normalise_DWQB_Part_Warping_Cb(DWQB_Result_Group_Record* part, void* context);
int Sample_DWQB_Line_Shear(DWQB_Line_Record* line, int kind, void* context);

// Cells buffer of the extended computation.
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line_Record* face, int flags);
int Reset_DWQB_Cells_Buffer();
int Get_DWQB_Cells_Count();
double* Get_DWQB_Cells_Matrix();
double* Get_DWQB_Cells_Rhs(int k);
int Add_DWQB_Cell_Shear_Terms(DWQB_Line_Record* line, DWQB_Line_Record* cell, int side_flags, void* context);
int Add_DWQB_Cell_Warping_Terms(DWQB_Line_Record* line, DWQB_Line_Record* cell, int side_flags, void* context);
int Apply_DWQB_Cell_Shear_Flows(DWQB_Line_Record* line, DWQB_Line_Record* cell, int side_flags, void* context);
int Apply_DWQB_Cell_Warping_Flows(DWQB_Line_Record* line, DWQB_Line_Record* cell, int side_flags, void* context);
int Scale_DWQB_Line_Torsion_Flow(DWQB_Shear_Group_Entry* entry, void* factor);
int Shift_DWQB_Line_Warping(DWQB_Shear_Group_Entry* entry, void* shift);

// Plate strands.
int Build_DWQB_Plate_Strands(int exclude, int overhang);
