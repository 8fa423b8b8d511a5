// General cross-section model: nodes, edges, groups and stress-strain laws of one section, the
// analysis switches, the strain-plane records and the forward analysis (forces of a plane).
// Units of the analysis: strengths and stresses in kN/m², strains in mm/m, lengths as given.
#pragma once

#include <cstdio>

#include "base/ptr_array.h"

// Largest finite single-precision value: the open ends of strain ranges and segments.
constexpr double XMASQUE_HUGE = 3.4028234663852886e38;

// ----- Object header ---------------------------------------------------------------------------

struct XMASQUE_Kind_Descriptor {
  const char* Name;
  const char* Tag;
  int Kind;
};

extern const XMASQUE_Kind_Descriptor XMASQUE_Law_Descriptor;
extern const XMASQUE_Kind_Descriptor XMASQUE_Node_Descriptor;
extern const XMASQUE_Kind_Descriptor XMASQUE_Edge_Descriptor;
extern const XMASQUE_Kind_Descriptor XMASQUE_Group_Descriptor;
extern const XMASQUE_Kind_Descriptor XMASQUE_Section_Descriptor;

// First member of every object of the model.
struct XMASQUE_Object_Header {
  const XMASQUE_Kind_Descriptor* Descriptor;
  int Id;      // the caller's number; named default laws carry negative ids
  int Number;  // internal number within the section; the text format links objects by it
  int Refs;    // counted references from other objects
};

// ----- Records ---------------------------------------------------------------------------------

struct XMASQUE_Node_Record {
  XMASQUE_Object_Header Header;
  double Y, Z;      // as given
  double Y_L, Z_L;  // in the section's reference system
};

struct XMASQUE_Edge_Record {
  XMASQUE_Object_Header Header;
  int Type;  // 1 circular arc (sagitta non-zero), 0 straight; always derived from the sagitta
  XMASQUE_Node_Record* Start;
  XMASQUE_Node_Record* End;
  double Stich;  // rise of the arc over the chord
};

struct XMASQUE_Polar_Plane {
  double Angle;  // direction of the gradient from the y axis towards z (rad)
  double Eps0;   // strain at y = z = 0
  double Kappa;  // size of the gradient
  double X4;     // factor of the group strain offsets (they enter with a minus sign)
};

// Cartesian strain plane: the first three values have the layout of the strain offset.
struct XMASQUE_Cartesian_Plane {
  double Eps0, Ky, Kz, X4;
};

constexpr int XMASQUE_OFFSET_IN_USE = 0x10000;

struct XMASQUE_Strain_Offset {
  double E0, Ky, Kz;
  int Flags;  // XMASQUE_OFFSET_IN_USE
};

struct XMASQUE_Law_Params {
  double BetaD;     // compressive strength, kN/m², positive
  double BetaZ;     // tensile strength
  double EpsD;      // strain at the compressive strength (negative), mm/m
  double EpsZ;      // strain at the tensile strength
  double Epsu;      // ultimate strain
  double EpsV;      // prestrain
  double Exponent;  // exponent of the curve up to the strength
  double Steigung;  // slope beyond the strength (kN/m² per mm/m)
  double P8;        // prestrain curvature
  double P9;        // angle of the prestrain curvature
};

struct XMASQUE_Law_Segment {
  double R;     // reference strain of the curve (not its lower end)
  double End;   // upper end strain of the piece
  double Jump;  // stress jump at the end
  double Kink;  // slope jump at the end
  double S0, A, B, N;
  int Kind;     // curve kind 0 .. 6, -1 empty
  int Reserved;
};

constexpr int XMASQUE_MAX_SEGMENTS = 10;

// The working block of a law that the integrators read.
struct XMASQUE_Law_Eval_Block {
  XMASQUE_Polar_Plane Working;
  XMASQUE_Polar_Plane Prestrain;
  int Segment_Count;
  XMASQUE_Law_Segment Segments[XMASQUE_MAX_SEGMENTS];
};

constexpr int XMASQUE_LAW_EXTERN = 0x8000;    // named law: parameters from the named table
constexpr int XMASQUE_LAW_HAS_BASE = 0x800000;  // only in files: a base-law line follows

struct XMASQUE_Law_Record {
  XMASQUE_Object_Header Header;
  int Type_Word;  // bits 0-14 typ, 0x8000 extern, bits 24-31 fkt
  char* Name;
  XMASQUE_Law_Params Params;
  XMASQUE_Law_Record* Base;
  int Reserved1;
  double Base_Factor;
  int Base_Number;
  int Reserved2;
  XMASQUE_Law_Eval_Block Eval;
};

struct XMASQUE_Group_Item {
  void* Object;  // node (point group) or edge (line group)
  double Value;  // area of the point or thickness of the line
};

struct XMASQUE_Group_Params {
  int Flags;
  double Factor;
};

enum XMASQUE_Group_Type {
  XMASQUE_POINT_GROUP = 0, XMASQUE_AREA_GROUP = 1, XMASQUE_CIRCLE_GROUP = 2, XMASQUE_LINE_GROUP = 3
};

struct XMASQUE_Group_Record {
  XMASQUE_Object_Header Header;
  int Type;
  XMASQUE_Law_Record* Law;
  Ptr_Array_Record* Members;     // types 0, 1, 3
  XMASQUE_Node_Record* Centre;   // type 2
  double Radius;                 // type 2
  XMASQUE_Group_Params Params;
  XMASQUE_Strain_Offset Offset;
};

struct XMASQUE_Reference_System {
  double Y0, Z0, Angle;
};

struct XMASQUE_Options_Record {
  int Flags;  // XMASQUE_OPT_*
  double Value;
};

constexpr int XMASQUE_OPT_HARDENING = 0x1;
constexpr int XMASQUE_OPT_NOT_ONE_SIDED = 0x2;
constexpr int XMASQUE_OPT_NOT_TWO_SIDED = 0x4;
constexpr int XMASQUE_OPT_NO_PRESTRAIN = 0x1000;
constexpr int XMASQUE_OPT_OFFSETS = 0x2000;

// State word bits of a section.
constexpr int XMASQUE_ST_NODES = 0x1;
constexpr int XMASQUE_ST_RANGES = 0x2;
constexpr int XMASQUE_ST_LAWS = 0x4;
constexpr int XMASQUE_ST_HULL = 0x800;
constexpr int XMASQUE_ST_PRESTRAIN = 0x2000;
constexpr int XMASQUE_ST_USE_HULL = 0x8000;
constexpr int XMASQUE_ST_OFFSETS_CHECKED = 0x10000;
constexpr int XMASQUE_ST_OFFSETS_ACTIVE = 0x20000;

struct XMASQUE_Hull_Record;

struct XMASQUE_Section_Record {
  XMASQUE_Object_Header Header;
  int Largest_Number;
  Ptr_Array_Record* Nodes;
  Ptr_Array_Record* Edges;
  Ptr_Array_Record* Laws;
  Ptr_Array_Record* Groups;
  XMASQUE_Reference_System Reference;
  XMASQUE_Reference_System Applied;
  int Reserved;
  double Range1[2];  // one-sided laws: lowest ultimate strain, highest peak strain
  double Range2[2];  // two-sided laws: lowest and highest ultimate strain
  double Analysis[3];
  int Analysis_Word;
  XMASQUE_Options_Record Options;
  int State;
  int Extra_Length;
  XMASQUE_Hull_Record* Hull;
  unsigned char* Extra;  // caller's private area behind the record, zero-filled
};

// ----- Object header operations ----------------------------------------------------------------

void Init_XMASQUE_Header(void* object, const XMASQUE_Kind_Descriptor* descriptor, int id, int refs);
int Get_XMASQUE_Id(const void* object);
int Get_XMASQUE_Number(const void* object);
void Set_XMASQUE_Number(void* object, int n);
int Get_XMASQUE_Refs(const void* object);
void Add_XMASQUE_Ref(void* object);
void Release_XMASQUE_Ref(void* object);
int Match_XMASQUE_Object(const void* item, const void* key);
int Match_XMASQUE_Number(const void* item, const void* key);
int Match_XMASQUE_Id(const void* item, const void* key);
int Get_XMASQUE_Int(const int* pointer);

// ----- Nodes, edges, groups --------------------------------------------------------------------

XMASQUE_Node_Record* Create_XMASQUE_Node(int id, double y, double z);
void Free_XMASQUE_Node(XMASQUE_Node_Record* node);
int Move_XMASQUE_Node(XMASQUE_Node_Record* node, double y, double z);

XMASQUE_Edge_Record* Create_XMASQUE_Edge(int id, XMASQUE_Node_Record* start, XMASQUE_Node_Record* end, double stich);
void Free_XMASQUE_Edge(XMASQUE_Edge_Record* edge);
void Set_XMASQUE_Edge_Stich(XMASQUE_Edge_Record* edge, double stich);
int Set_XMASQUE_Edge_Start_Node(XMASQUE_Edge_Record* edge, XMASQUE_Node_Record* node, XMASQUE_Node_Record** old);

XMASQUE_Group_Record* Create_XMASQUE_Point_Group(int id, XMASQUE_Law_Record* law);
XMASQUE_Group_Record* Create_XMASQUE_Edge_Group(int id, XMASQUE_Law_Record* law);
XMASQUE_Group_Record* Create_XMASQUE_Line_Group(int id, XMASQUE_Law_Record* law);
XMASQUE_Group_Record* Create_XMASQUE_Circle_Group(int id, XMASQUE_Law_Record* law, XMASQUE_Node_Record* centre,
                                                  double radius);
XMASQUE_Group_Item* Add_XMASQUE_Group_Point(XMASQUE_Group_Record* group, XMASQUE_Node_Record* node, double area);
int Add_XMASQUE_Group_Edge(XMASQUE_Group_Record* group, XMASQUE_Edge_Record* edge);
XMASQUE_Group_Item* Add_XMASQUE_Group_Line(XMASQUE_Group_Record* group, XMASQUE_Edge_Record* edge, double thickness);
int Count_XMASQUE_Group_Points(const XMASQUE_Group_Record* group);
XMASQUE_Group_Item* Get_XMASQUE_Group_Point(const XMASQUE_Group_Record* group, int i);
int Count_XMASQUE_Group_Edges(const XMASQUE_Group_Record* group);
XMASQUE_Edge_Record* Get_XMASQUE_Group_Edge(const XMASQUE_Group_Record* group, int i);
int Count_XMASQUE_Group_Lines(const XMASQUE_Group_Record* group);
XMASQUE_Group_Item* Get_XMASQUE_Group_Line(const XMASQUE_Group_Record* group, int i);
void Set_XMASQUE_Group_Item_Value(XMASQUE_Group_Item* item, double value);
void Set_XMASQUE_Circle_Radius(XMASQUE_Group_Record* group, double radius);
void Swap_XMASQUE_Group_Params(XMASQUE_Group_Params* old, XMASQUE_Group_Record* group,
                               const XMASQUE_Group_Params* params);
void Get_XMASQUE_Group_Params(XMASQUE_Group_Params* out, const XMASQUE_Group_Record* group);
void Swap_XMASQUE_Group_Law_Params(XMASQUE_Law_Params* old, XMASQUE_Group_Record* group,
                                   const XMASQUE_Law_Params* params);
void Get_XMASQUE_Group_Law_Params(XMASQUE_Law_Params* out, const XMASQUE_Group_Record* group);
int Set_XMASQUE_Strain_Offset(XMASQUE_Group_Record* group, const XMASQUE_Strain_Offset* offset);
void Free_XMASQUE_Group(XMASQUE_Group_Record* group);

// ----- Section ---------------------------------------------------------------------------------

XMASQUE_Section_Record* Create_XMASQUE_Section(int id, int extra_length);
void Destroy_XMASQUE_Section(XMASQUE_Section_Record* section);
void Free_XMASQUE_Section(XMASQUE_Section_Record* section);
unsigned char* Get_XMASQUE_Section_Extra(XMASQUE_Section_Record* section, int* length);
int Set_XMASQUE_Section_Mode_Flag(XMASQUE_Section_Record* section, int on);
int Set_XMASQUE_Options(XMASQUE_Section_Record* section, const XMASQUE_Options_Record* options);
int Get_XMASQUE_Options(const XMASQUE_Section_Record* section, XMASQUE_Options_Record* out);
int Set_XMASQUE_Reference_System(XMASQUE_Section_Record* section, double y0, double z0, double angle, int flags);
int Copy_XMASQUE_Reference_System(XMASQUE_Section_Record* section, const XMASQUE_Reference_System* system, int flags);
int Invert_XMASQUE_Reference_System(const XMASQUE_Reference_System* source, XMASQUE_Reference_System* target,
                                    int flags);
int Transform_XMASQUE_Strain_Plane(const XMASQUE_Strain_Offset* plane, double y, double z, double angle,
                                   XMASQUE_Strain_Offset* out);
void Invalidate_XMASQUE_Section(XMASQUE_Section_Record* section, int bits);
int Update_XMASQUE_Section(XMASQUE_Section_Record* section, int bits);
int Check_XMASQUE_Strain_Offsets(XMASQUE_Section_Record* section);

// Lists: one family per object kind.
int Add_XMASQUE_Node(XMASQUE_Section_Record* section, XMASQUE_Node_Record* node);
XMASQUE_Node_Record* Remove_XMASQUE_Node(XMASQUE_Section_Record* section, int index);
int Count_XMASQUE_Nodes(const XMASQUE_Section_Record* section);
int Index_XMASQUE_Node(const XMASQUE_Section_Record* section, const XMASQUE_Node_Record* node);
XMASQUE_Node_Record* Get_XMASQUE_Node(const XMASQUE_Section_Record* section, int index);
XMASQUE_Node_Record* Find_XMASQUE_Node(const XMASQUE_Section_Record* section, int id, int* index);
XMASQUE_Node_Record* Find_XMASQUE_Node_Number(const XMASQUE_Section_Record* section, int number, int* index);

int Add_XMASQUE_Edge(XMASQUE_Section_Record* section, XMASQUE_Edge_Record* edge);
XMASQUE_Edge_Record* Remove_XMASQUE_Edge(XMASQUE_Section_Record* section, int index);
int Count_XMASQUE_Edges(const XMASQUE_Section_Record* section);
int Index_XMASQUE_Edge(const XMASQUE_Section_Record* section, const XMASQUE_Edge_Record* edge);
XMASQUE_Edge_Record* Get_XMASQUE_Edge(const XMASQUE_Section_Record* section, int index);
XMASQUE_Edge_Record* Find_XMASQUE_Edge(const XMASQUE_Section_Record* section, int id, int* index);
XMASQUE_Edge_Record* Find_XMASQUE_Edge_Number(const XMASQUE_Section_Record* section, int number, int* index);

int Add_XMASQUE_Law(XMASQUE_Section_Record* section, XMASQUE_Law_Record* law);
XMASQUE_Law_Record* Remove_XMASQUE_Law(XMASQUE_Section_Record* section, int index);
int Count_XMASQUE_Laws(const XMASQUE_Section_Record* section);
int Index_XMASQUE_Law(const XMASQUE_Section_Record* section, const XMASQUE_Law_Record* law);
XMASQUE_Law_Record* Get_XMASQUE_Law(const XMASQUE_Section_Record* section, int index);
XMASQUE_Law_Record* Find_XMASQUE_Law(const XMASQUE_Section_Record* section, int id, int* index);
XMASQUE_Law_Record* Find_XMASQUE_Law_Number(const XMASQUE_Section_Record* section, int number, int* index);

int Add_XMASQUE_Group(XMASQUE_Section_Record* section, XMASQUE_Group_Record* group);
XMASQUE_Group_Record* Remove_XMASQUE_Group(XMASQUE_Section_Record* section, int index);
int Count_XMASQUE_Groups(const XMASQUE_Section_Record* section);
int Index_XMASQUE_Group(const XMASQUE_Section_Record* section, const XMASQUE_Group_Record* group);
XMASQUE_Group_Record* Get_XMASQUE_Group(const XMASQUE_Section_Record* section, int index);
XMASQUE_Group_Record* Find_XMASQUE_Group(const XMASQUE_Section_Record* section, int id, int* index);
XMASQUE_Group_Record* Find_XMASQUE_Group_Number(const XMASQUE_Section_Record* section, int number, int* index);

// ----- Stress-strain laws ----------------------------------------------------------------------

XMASQUE_Law_Record* Find_XMASQUE_Named_Law(const char* name);
XMASQUE_Law_Record* Find_XMASQUE_Law_By_Name(const char* name);
XMASQUE_Law_Record* Create_XMASQUE_Law(int id, int type_word, const char* name, const XMASQUE_Law_Params* params);
void Free_XMASQUE_Law(XMASQUE_Law_Record* law);
int Set_XMASQUE_Law_Params(XMASQUE_Section_Record* section, XMASQUE_Law_Record* law, const XMASQUE_Law_Params* params);
int Copy_XMASQUE_Law(XMASQUE_Law_Record* target, const XMASQUE_Law_Record* source);
void Set_XMASQUE_Base_Law(XMASQUE_Law_Record* law, XMASQUE_Law_Record* base, double factor);
XMASQUE_Law_Record* Clone_XMASQUE_Law(const XMASQUE_Law_Record* law);
int Init_XMASQUE_Bilinear_Law(double E, double f, double e, double Eh, XMASQUE_Law_Params* out);
int Get_XMASQUE_Law_Typ(const XMASQUE_Law_Record* law);
int Is_XMASQUE_Law_Two_Sided(const XMASQUE_Law_Record* law);
int Get_XMASQUE_Law_Strain_Limits(const XMASQUE_Law_Record* law, double* lower, double* upper);
int Calc_XMASQUE_Strain_Ranges(XMASQUE_Section_Record* section);
int Prepare_XMASQUE_Law(XMASQUE_Law_Record* law, const XMASQUE_Options_Record* options);
int Prepare_XMASQUE_Laws(XMASQUE_Section_Record* section);
int Prepare_XMASQUE_Laws_Cut(XMASQUE_Section_Record* section, int side);

// ----- Convex hull of the strain limits --------------------------------------------------------

struct XMASQUE_Hull_Point {
  double X;       // the node's y_l
  double Strain;  // the limit at that node
  XMASQUE_Node_Record* Node;
  XMASQUE_Group_Record* Group;
};

struct XMASQUE_Hull_Record {
  double Angle;
  XMASQUE_Hull_Point* Compression;
  XMASQUE_Hull_Point* Tension;
  double* Compression_Slopes;
  double* Tension_Slopes;
  double Start_Slope, Diagonal_Slope, End_Slope;
  int Capacity;
  int Compression_Count, Tension_Count;
  int Compression_Top, Diagonal_Compression, Diagonal_Tension, Tension_Top;
};

struct XMASQUE_Ultimate_State {
  double Angle;
  double T;  // strain-domain parameter 0 .. 33
};

int Convex_Hull(XMASQUE_Section_Record* section);
int Convex_Hull_Checked(XMASQUE_Section_Record* section);
int Update_XMASQUE_Hull(XMASQUE_Section_Record* section);
int Get_XMASQUE_Ultimate_Strain_Plane(XMASQUE_Section_Record* section, const XMASQUE_Ultimate_State* request,
                                      XMASQUE_Polar_Plane* out);
int Compare_XMASQUE_Hull_Points(const void* a, const void* b);

// ----- Section text format ---------------------------------------------------------------------

int Write_XMASQUE_Header(FILE* f, const void* object);
int Read_XMASQUE_Header(FILE* f, const XMASQUE_Kind_Descriptor* descriptor, XMASQUE_Object_Header* out);
void Copy_XMASQUE_Header(void* object, const XMASQUE_Object_Header* header);
void Dump_XMASQUE_Header(FILE* f, const void* object);
int Write_XMASQUE_Node(FILE* f, const XMASQUE_Node_Record* node);
XMASQUE_Node_Record* Read_XMASQUE_Node(FILE* f, XMASQUE_Section_Record* section);
void Dump_XMASQUE_Node(FILE* f, const XMASQUE_Node_Record* node);
int Write_XMASQUE_Edge(FILE* f, const XMASQUE_Edge_Record* edge);
XMASQUE_Edge_Record* Read_XMASQUE_Edge(FILE* f, XMASQUE_Section_Record* section);
void Dump_XMASQUE_Edge(FILE* f, const XMASQUE_Edge_Record* edge);
int Write_XMASQUE_Law(FILE* f, const XMASQUE_Law_Record* law);
XMASQUE_Law_Record* Read_XMASQUE_Law(FILE* f, XMASQUE_Section_Record* section);
void Dump_XMASQUE_Law(FILE* f, const XMASQUE_Law_Record* law);
int Write_XMASQUE_Group(FILE* f, const XMASQUE_Group_Record* group);
XMASQUE_Group_Record* Read_XMASQUE_Group(FILE* f, XMASQUE_Section_Record* section);
void Dump_XMASQUE_Group(FILE* f, const XMASQUE_Group_Record* group);
int Write_XMASQUE_Section(FILE* f, const XMASQUE_Section_Record* section);
XMASQUE_Section_Record* Read_XMASQUE_Section(FILE* f);
void Dump_XMASQUE_Section(FILE* f, const XMASQUE_Section_Record* section);

// ----- Law evaluation and point state ----------------------------------------------------------

// Global factor of every law prestrain; 1.0 except for the duration of a fallback solve.
extern double XMASQUE_Prestrain_Factor;

// Segment of a prepared law that holds the strain, or null (beyond the last end).
const XMASQUE_Law_Segment* Find_XMASQUE_Law_Segment(const XMASQUE_Law_Eval_Block* block, double eps);
// Stress and slope of one segment at a strain; the slope is 0 for kind 0.
void Eval_XMASQUE_Law_Segment(const XMASQUE_Law_Segment* s, double eps, double* stress, double* slope);
int Calc_XMASQUE_Point_State(const XMASQUE_Group_Record* group, const XMASQUE_Polar_Plane* plane, double y, double z,
                             double* strain, double* stress);

// ----- Group integration -----------------------------------------------------------------------

struct XMASQUE_Response_Record {
  double Forces[4];      // N, My, Mz, F4
  double Tangent[4][4];  // row: plane variable (eps0, ky, kz, x4); column: force
};

constexpr int XMASQUE_WANT_FORCES = 1;
constexpr int XMASQUE_WANT_TANGENT = 2;

int Integrate_XMASQUE_Line_Group(const XMASQUE_Law_Eval_Block* block, const Ptr_Array_Record* members,
                                 XMASQUE_Response_Record* response, double factor, int flags);
int Integrate_XMASQUE_Circle_Group(const XMASQUE_Law_Eval_Block* block, const XMASQUE_Group_Record* circle,
                                   XMASQUE_Response_Record* response, double factor, int flags);
int Integrate_XMASQUE_Area_Group(const XMASQUE_Strain_Offset* offset, const XMASQUE_Law_Eval_Block* block,
                                 const Ptr_Array_Record* members, double factor, XMASQUE_Response_Record* response,
                                 int flags);
int Integrate_XMASQUE_Point_Group(const XMASQUE_Strain_Offset* offset, const XMASQUE_Law_Eval_Block* block,
                                  const Ptr_Array_Record* members, double factor, XMASQUE_Response_Record* response,
                                  int flags);
// The integrator of the group's type; 0 for an unknown type. The offset reaches point and area
// groups only.
int Integrate_XMASQUE_Group(const XMASQUE_Group_Record* group, const XMASQUE_Law_Eval_Block* block, double factor,
                            XMASQUE_Response_Record* response, int flags, const XMASQUE_Strain_Offset* offset);
int Get_XMASQUE_Group_U_Range(const XMASQUE_Group_Record* group, double* min, double* max);
int Add_XMASQUE_Response(const XMASQUE_Response_Record* a, const XMASQUE_Response_Record* b,
                         XMASQUE_Response_Record* out);

// ----- Polar strain plane ----------------------------------------------------------------------

int Convert_Strain_Plane_To_Polar(const XMASQUE_Cartesian_Plane* cartesian, XMASQUE_Polar_Plane* polar);
int Convert_Strain_Plane_From_Polar(const XMASQUE_Polar_Plane* polar, XMASQUE_Cartesian_Plane* cartesian);
int Convert_Negated_Strain_Plane_To_Polar(const XMASQUE_Cartesian_Plane* cartesian, double s,
                                          XMASQUE_Polar_Plane* polar);
int Add_XMASQUE_Polar_Planes(const XMASQUE_Polar_Plane* a, const XMASQUE_Polar_Plane* b, XMASQUE_Polar_Plane* out);
int Add_XMASQUE_Plane_Records(const XMASQUE_Polar_Plane* a, const XMASQUE_Polar_Plane* b, XMASQUE_Polar_Plane* out);
int Transform_XMASQUE_Polar_Plane(const XMASQUE_Polar_Plane* plane, const XMASQUE_Reference_System* system,
                                  XMASQUE_Polar_Plane* out, int flags);
int Transform_XMASQUE_Polar_Plane_Values(const XMASQUE_Polar_Plane* plane, double y0, double z0, double alpha,
                                         XMASQUE_Polar_Plane* out, int flags);

// ----- Analysis mode word, strain offsets and force factors ------------------------------------

constexpr int XMASQUE_MODE_OFFSETS = 0x10000;

int Get_XMASQUE_Mode();
int Set_XMASQUE_Mode(int word);
int Is_XMASQUE_Strain_Offset_Active(const XMASQUE_Strain_Offset* offset);
double Get_XMASQUE_Strain_Offset_Value(const XMASQUE_Strain_Offset* offset, double y, double z);
int Has_XMASQUE_Active_Offsets(const XMASQUE_Section_Record* section);
int Set_XMASQUE_Force_Factors(const double* factors);
const double* Get_XMASQUE_Force_Factors(double* out);
int Multiply_XMASQUE_Forces(double* forces, const double* factors);
int Apply_XMASQUE_Force_Factors(double* forces);

// ----- Strain extents and utilisation ----------------------------------------------------------

struct XMASQUE_Strain_Extents {
  double Angle;
  double Min1, Max1, Min2, Max2;
  double U_Min1, U_Max1, U_Min2, U_Max2;
};

struct XMASQUE_Strain_Utilisation {
  double Ratio_Min, Ratio_Max, Ratio_Last;
};

int Update_XMASQUE_Group_Extents(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                                 const XMASQUE_Group_Record* group, XMASQUE_Strain_Extents* extents);
int Calc_XMASQUE_Strain_Extents(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                                XMASQUE_Strain_Extents* extents);
int Get_XMASQUE_Strain_Extents(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                               XMASQUE_Strain_Extents* extents);
// Extents of the unit plane (angle, 0, 1, 0), where the strain is the turned coordinate u: the
// fibres of the ultimate states. Law prestrains do not shift them.
int Calc_XMASQUE_Unit_Extents(XMASQUE_Section_Record* section, double angle, XMASQUE_Strain_Extents* extents);
int Calc_XMASQUE_Strain_Utilisation(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                                    XMASQUE_Strain_Utilisation* result);

// ----- Ultimate strain planes ------------------------------------------------------------------

// Plane of the strain-domain parameter t by the strain ranges (without the hull switch).
int Map_XMASQUE_Ultimate_Plane(XMASQUE_Section_Record* section, double angle, double t, XMASQUE_Polar_Plane* plane);
int Calc_XMASQUE_Ultimate_Plane(XMASQUE_Section_Record* section, const XMASQUE_Ultimate_State* state,
                                XMASQUE_Polar_Plane* plane);
int Calc_XMASQUE_Ultimate_Extents(XMASQUE_Section_Record* section, const XMASQUE_Ultimate_State* state,
                                  XMASQUE_Strain_Extents* extents);
int Calc_XMASQUE_Ultimate_Gradient(XMASQUE_Section_Record* section, const XMASQUE_Ultimate_State* state, double h,
                                   double* out);
int Calc_XMASQUE_Plane_From_Fibre_Strains(XMASQUE_Section_Record* section, const double* input, int flags,
                                          XMASQUE_Polar_Plane* plane);

// ----- Section response ------------------------------------------------------------------------

int Calc_XMASQUE_Section_Forces(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane, double factor,
                                double* forces);
int Sum_XMASQUE_Section_Forces(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane, double* forces,
                               double factor);
int Calc_XMASQUE_Section_Response(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane, double factor,
                                  XMASQUE_Response_Record* response);
int Add_XMASQUE_Law_Response(XMASQUE_Section_Record* section, XMASQUE_Law_Record* law,
                             const XMASQUE_Polar_Plane* plane, const XMASQUE_Group_Record* group, double factor,
                             XMASQUE_Response_Record* response, int what);
int Calc_XMASQUE_Ultimate_Forces(XMASQUE_Section_Record* section, const XMASQUE_Ultimate_State* state, double factor,
                                 double* forces);

// ----- Plane, force and law utilities ----------------------------------------------------------

int Normalize_XMASQUE_Axis_Angle(const XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                                 double* axis);
int Calc_XMASQUE_Plane_Strain(const XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane, double y,
                              double z, double* strain);
int Calc_XMASQUE_Law_Stress(const XMASQUE_Law_Record* law, double strain, double* stress);
int Calc_XMASQUE_Law_Stress_Slope(const XMASQUE_Law_Eval_Block* block, double factor, double strain, double* stress,
                                  double* slope);
int Calc_XMASQUE_Side_Resultants(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane, double factor,
                                 double* resultants);
int Move_XMASQUE_Forces(const double* in, double y0, double z0, double angle, double* out, int flags);
int Move_XMASQUE_Forces_Sys(const double* in, const XMASQUE_Reference_System* system, double* out, int flags);
int Unmove_XMASQUE_Forces(const double* in, double y0, double z0, double angle, double* out, int flags);
int Unmove_XMASQUE_Forces_Sys(const double* in, const XMASQUE_Reference_System* system, double* out, int flags);
int Get_XMASQUE_Node_Box(const XMASQUE_Section_Record* section, double* box, int which);
