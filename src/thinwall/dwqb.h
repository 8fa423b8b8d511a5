// Thin-walled cross-section engine: the one current model of plate lines between nodes,
// the exchange block shared with its callers, the state codes and the public calls.
// All lengths are in cm (callers divide mm by 10); angles in radians.
#pragma once

#include <cstddef>
#include <initializer_list>

// ---------------------------------------------------------------------------------------------
// Model records
// ---------------------------------------------------------------------------------------------

struct DWQB_Line_Record;
struct DWQB_Line_Values_Record;

// One node of the model; two nodes may carry the same id.
struct DWQB_Node_Record {
  int Id;
  int Use_Count;  // line ends attached to the node
  int Index;      // position in the compact table; remaining-line counter while computing
  double Y, Z;
  double U, V;    // relative to the centroid (principal coordinates in the classic computation)
  double Acc[3];  // classic traversals: first moments about y and z, warping ordinate
  DWQB_Node_Record* Prev;
  DWQB_Node_Record* Next;
  int Flags;        // DWQB_NODE_REACHED: reached by the shear-flow transfer
  double Ext_Acc[4];  // extended computation: first moments handed on at the node
};

constexpr int DWQB_NODE_REACHED = 0x1000;

// Plate description handed to Add_DWQB_Line (nine doubles; NULL means all zero).
struct DWQB_Plate_Values {
  double T_A;      // wall thickness at node a
  double T_B;      // wall thickness at node b (linear in between)
  double Sagitta;  // rise of the centre line over the chord: an arc when chord * 0.001 < |Sagitta|
  double Rot_A;    // rotation of the end cut at node a
  double Rot_B;    // rotation of the end cut at node b
  double R_A_Left;   // fillet radius at node a, left face (c = +1)
  double R_A_Right;  // fillet radius at node a, right face (c = -1)
  double R_B_Left;
  double R_B_Right;
};

// Centre-line geometry of one line (straight or circular arc) with linear thickness.
struct DWQB_Line_Geometry_Record {
  double Y_A, Z_A, Y_B, Z_B;
  double Rise;
  double Half_T_Mean;   // (t_a + t_b) / 4
  double Half_T_Slope;  // (t_b - t_a) / 4
  double Length;
  double Half_Chord;    // straight: chord / 2; arc: 0
  double Y_C, Z_C;      // straight: chord midpoint; arc: circle centre
  double Radius;        // arc: signed radius; straight: 0
  double Chord_Angle;
  double Alpha;         // arc: signed half opening angle; straight: 0
  double U_Y, U_Z;      // unit chord direction
  double Tol;
  int N_Sub;            // arc: number of straight pieces to walk it; straight: 0
};

// One of the ten outline segments of a line.
struct DWQB_Outline_Segment {
  unsigned Flags;  // DWQB_SEG_* bits, low four bits the segment index
  int N_Points;
  double Y_S, Z_S, Y_E, Z_E;
  double Rise;
  double X_S, X_E, C_S, C_E;
  DWQB_Line_Record* Owner;
};

constexpr unsigned DWQB_SEG_EMPTY = 0x80000000u;
constexpr unsigned DWQB_SEG_INNER = 0x40000000u;
constexpr unsigned DWQB_SEG_ARC = 0x20000000u;
constexpr unsigned DWQB_SEG_SET = 0x10000000u;

// Side flag bits of the winged-edge topology.
constexpr int SIDE_LEFT = 0x1;
constexpr int SIDE_RIGHT = 0x2;
constexpr int TURN_NEXT = 0x4;
constexpr int TURN_PREV = 0x8;
constexpr int FACE_FROM_RIGHT = 0x10;
constexpr int FACE_FROM_LEFT = 0x20;
constexpr int FACE_CLOSED = 0x10000;
constexpr int FACE_OPEN = 0x20000;

// One plate line of the model.
struct DWQB_Line_Record {
  int Id;
  DWQB_Node_Record* Node_A;
  DWQB_Node_Record* Node_B;
  int Kind;  // 0 plate line; 1 line of topology, cells, shear and torsion only
  double T_A, T_B, Rot_A, Rot_B, R_A_Left, R_A_Right, R_B_Left, R_B_Right;
  int Mark;  // traversal mark; Strand_No once the plate strands are built
  int Strand_Start_Outward, Strand_End_Outward, Strand_First_Index, Strand_Last_Index, Strand_Kind;
  double T;  // mean thickness (t_a + t_b) / 2
  double Strand_Thickness, Strand_Width;
  double L, Area;
  double Omega_A, Omega_B;  // classic warping ordinates
  double Q_T;               // classic unit torsional flow of the closed cells
  // classic computation, stations 0, 0.1, ..., 1.0
  double S_Y[11];  // first moment (c = z - z_s)
  double S_Z[11];  // first moment (c = y - y_s)
  double S_W[11];  // sectorial first moment
  double Q_Z[11];  // unit shear flow for V_z
  double Q_Y[11];  // unit shear flow for V_y
  double Q_W[11];  // unit warping shear flow
  DWQB_Line_Record* Prev;
  DWQB_Line_Record* Next;
  int Side_Flags_Left, Side_Flags_Right;
  DWQB_Line_Record* Link_A_Left;
  DWQB_Line_Record* Link_A_Right;
  DWQB_Line_Record* Link_B_Left;
  DWQB_Line_Record* Link_B_Right;
  DWQB_Line_Record* Face_Left;
  DWQB_Line_Record* Face_Right;
  DWQB_Line_Record* Part_Line;
  DWQB_Line_Geometry_Record Geometry;
  DWQB_Outline_Segment Segments[10];
  DWQB_Line_Values_Record* Values;
  double Strand_Cut_Start, Strand_Cut_End;
};

// ---------------------------------------------------------------------------------------------
// Exchange block
// ---------------------------------------------------------------------------------------------

constexpr int DWQB_TABLE_SIZE = 100;
constexpr int DWQB_RESULT_COUNT = 49;

// Rows of DWQB_Section_Result (0-based; the row numbers of the description minus one).
enum DWQB_Result_Row {
  DWQB_A = 0, DWQB_Y_S, DWQB_Z_S, DWQB_A_Y_S, DWQB_A_Z_S,
  DWQB_I_Y0, DWQB_I_Z0, DWQB_I_YZ0,  // about the input origin
  DWQB_I_T,
  DWQB_I_Y, DWQB_I_Z, DWQB_I_YZ,     // about the centroid
  DWQB_I_P, DWQB_ALPHA, DWQB_I_U, DWQB_I_V,
  DWQB_W_U_VMAX, DWQB_W_U_VMIN, DWQB_W_V_UMAX, DWQB_W_V_UMIN,
  DWQB_R_U, DWQB_R_V,                // Wagner integrals / I
  DWQB_Y_M, DWQB_Z_M,
  DWQB_I_P2,                         // i_p^2
  DWQB_R_W,
  DWQB_I_WZ, DWQB_I_WY,              // sectorial products, centroid pole
  DWQB_I_W_S,                        // warping constant, centroid pole
  DWQB_I_W,                          // warping constant, shear-centre pole
  DWQB_Y_PL, DWQB_Z_PL,
  DWQB_KAPPA_Y, DWQB_KAPPA_Z,
  DWQB_W_PL_Y, DWQB_W_PL_Z,
  DWQB_OMEGA_MIN, DWQB_OMEGA_MAX,
  DWQB_QT_MIN, DWQB_QT_MAX,
  DWQB_Q_MIN, DWQB_Q_MAX,
  DWQB_TAU_MIN, DWQB_TAU_MAX,
  DWQB_Y_MIN, DWQB_Y_MAX, DWQB_Z_MIN, DWQB_Z_MAX,
  DWQB_T_MAX
};

// Option bits of the exchange block.
constexpr int DWQB_OPT_PLATE_INERTIA = 0x1;
constexpr int DWQB_OPT_GIVEN_ELASTIC = 0x2;
constexpr int DWQB_OPT_GIVEN_IT = 0x4;
constexpr int DWQB_OPT_GIVEN_IW = 0x8;
constexpr int DWQB_OPT_GIVEN_WPL = 0x10;
constexpr int DWQB_OPT_GIVEN_SHEAR_CENTRE = 0x20;
constexpr int DWQB_OPT_EXTENDED = 0x1000;

struct DWQB_Exchange_Block {
  char Name[28];
  int Section_Kind;  // -1 after the reset; set by the section-model builder
  int Header[2];     // -1, -1 after the reset; set by the section-model builder
  int Options;
  int Line_Count, Node_Count;  // compact tables
  int Node_Id[DWQB_TABLE_SIZE];
  int Line_Id[DWQB_TABLE_SIZE];
  int Line_Node_A[DWQB_TABLE_SIZE];  // -1 when the line has no such node
  int Line_Node_B[DWQB_TABLE_SIZE];
  float Node_Y[DWQB_TABLE_SIZE];
  float Node_Z[DWQB_TABLE_SIZE];
  float Line_T[DWQB_TABLE_SIZE];
  int Cell_Count;  // closed cells found; -2 when the cell search ran out of memory
  double DWQB_Section_Result[DWQB_RESULT_COUNT];
};

// The one block shared by the engine and its callers.
extern DWQB_Exchange_Block DWQB_Exchange;

// Engine-wide switches, set once for the whole run and never cleared.
extern int DWQB_Enabled;        // forces the extended computation (option 0x1000)
extern int DWQB_Plate_Inertia;  // acts as option 0x1

// State codes returned by Calc_DWQB.
enum DWQB_State {
  DWQB_OK = 0,
  DWQB_NO_NODES_OR_LINES = 1,
  DWQB_ZERO_LENGTH = 2,
  DWQB_ZERO_THICKNESS = 3,
  DWQB_NOT_CONNECTED = 4,
  DWQB_DEGENERATE_INERTIA = 5,
  DWQB_UNKNOWN_NODE = 6,
  // More nodes or lines than the compact tables and the node links hold (100 each): the
  // section is refused instead of being computed on a silently truncated model.
  DWQB_TOO_LARGE = 7,
  // A buffer of the computation (result buffer, shear-group entries, cells) could not grow:
  // the section values would be stale or incomplete, so the computation fails.
  DWQB_NO_MEMORY = 8,
  // The lines of a part could not all be ordered into shear groups.
  DWQB_NO_SHEAR_GROUPS = 9,
  // A length of the model (node coordinate, plate thickness, sagitta, fillet radius) is no number
  // within the engine's bound (Is_DWQB_Length), or an end-cut rotation no finite number: no
  // geometry to compute.
  DWQB_NOT_FINITE = 10
};

// The largest magnitude of a length the engine takes: 1e14 cm. It forms squares and higher powers
// of coordinates, thicknesses and radii (a chord's c², a fillet's rise from ρ² - d²/4, the sixth
// powers of the warping constant); a bound far beyond any member keeps them inside the double
// range, where a radius of 1e154 gives inf - inf = NaN and a NaN count of arc points. Readers of
// section geometry refuse by the same rule. The bound is 1e14 as a float (100000000376832): the
// section files give single-precision values, and a length read as 1e14 stays within once stored.
constexpr double DWQB_LENGTH_LIMIT = static_cast<double>(1e14f);

// A length within ±DWQB_LENGTH_LIMIT (NaN is none); every value of a list is one.
inline bool Is_DWQB_Length(double value) { return value >= -DWQB_LENGTH_LIMIT && value <= DWQB_LENGTH_LIMIT; }
inline bool Are_DWQB_Lengths(std::initializer_list<double> values) {
  for (double v : values)
    if (!Is_DWQB_Length(v)) return false;
  return true;
}

// Eight plastic-limit halves of the model (filled by the plastic analysis of the model).
struct DWQB_Plastic_Limit_Half {
  double Value[11];
};
struct DWQB_Section_Values_Record {
  DWQB_Plastic_Limit_Half Half[8];
};

// ---------------------------------------------------------------------------------------------
// Model interface
// ---------------------------------------------------------------------------------------------

void Reset_DWQB();
DWQB_Node_Record* Add_DWQB_Node(int id, double y, double z);
DWQB_Line_Record* Add_DWQB_Line(int id, int kind, int node_a, int node_b, const DWQB_Plate_Values* plate);
DWQB_Line_Record* Add_DWQB_Plate_Line(int id, int node_a, int node_b, double t);
int Calc_DWQB();
int Calc_DWQB_Section();
void Free_DWQB();
int Get_DWQB_State();

DWQB_Line_Record* Find_DWQB_Line(int id);
DWQB_Outline_Segment* Find_DWQB_Line_Result(int id);
int Get_DWQB_Line_Warping(int id, double* omega_a, double* omega_b);
int Get_DWQB_Line_Strand(int id, int* strand_kind, int* first_index, int* start_outward, double* cut_start,
                         int* last_index, int* end_outward, double* cut_end, double* width, double* thickness);
int Export_DWQB_Tables();

// Head of the node list and of the line list of the current model (in order of adding).
DWQB_Node_Record* First_DWQB_Node();
DWQB_Line_Record* First_DWQB_Line();

// Forgets the section the section-model builder built the current model for (every computation
// of the model does).
void Invalidate_Section_Cache();

// ---------------------------------------------------------------------------------------------
// Section-cache keys
// ---------------------------------------------------------------------------------------------

struct Section_Model_Key {
  int Key_Type;  // 99999: no section cached
  int Key_Profile;
  int Key_Transformed;
  float Key_Numbers[36];
  double Key_Transformation[3];
  char Key_Name[36];
  char Key_Sign;
  // What else shapes the model of a request, so that a cached model answers only the requests it
  // was built for: the stress-point layout that the mode gives a section given by its values
  // (0 for every other section, whose model the mode leaves as it is), the bits of the value mask
  // by which the section takes given values, the extended computation (outlines, warping, the
  // plastic model) and, for a named profile, the profile manager's outline.
  int Key_Layout;
  int Key_Value_Mask;
  int Key_Extended;
  int Key_Manager;
  int Blob_Length;  // last field of the fixed block
  int Blob_Capacity;
  unsigned char* Blob;
};

constexpr int SECTION_KEY_NONE = 99999;

// The template of a key: no section (type SECTION_KEY_NONE), everything else 0, the sign a blank.
inline Section_Model_Key No_Section_Key() {
  Section_Model_Key key{};
  key.Key_Type = SECTION_KEY_NONE;
  key.Key_Sign = ' ';
  return key;
}

// The key of the section the builder made the current model for (type SECTION_KEY_NONE: none),
// kept beside the model so that a computation of the model forgets it.
Section_Model_Key* Get_Section_Cache_Key();

int Compare_Section_Key(const Section_Model_Key* a, const Section_Model_Key* b);
int Copy_Section_Key(Section_Model_Key* dst, const Section_Model_Key* src);
void Free_Section_Key(Section_Model_Key* key);
