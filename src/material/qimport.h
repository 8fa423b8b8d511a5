// Sections imported from the cross-section program V6-PLAX: the session's list of entries with
// their section texts, the readers of the texts' keyword blocks, the start of the program, the
// exchange, conversion and input files, and the printouts of imported sections.
#pragma once

#include <cstdio>

constexpr int QIMPORT_NAME_SIZE = 24;

// One imported section; profile records that use it count as references.
struct QImport_Section_Record {
  int Kind;        // 1 thin-walled, 2 thick-walled; 0 after a failed read
  int Length;      // text length including its terminating byte; 0 without text
  int References;
  int Print_Mark;  // 1: printed by Print_QImport_Sections
  char Name[QIMPORT_NAME_SIZE + 1];  // blank padded to 24 characters
  char* Text;
  QImport_Section_Record* Previous;
  QImport_Section_Record* Next;
};

// Switch and availability.
void Enable_QImport();
void Disable_QImport();  // for tests: the switch and the kept installation test back to the start
int Is_QImport_Program_Installed();
int Is_QImport_Available();

// List.
QImport_Section_Record* New_QImport_Section();
void Delete_QImport_Section(QImport_Section_Record* entry);
QImport_Section_Record* Copy_QImport_Section(const QImport_Section_Record* entry);
void Free_Unused_QImport_Sections();
void Free_All_QImport_Sections();
QImport_Section_Record* Add_QImport_Section_Ref(QImport_Section_Record* entry, int delta);
int Compare_QImport_Sections(const QImport_Section_Record* a, const QImport_Section_Record* b);
QImport_Section_Record* Find_QImport_Section_Twin(QImport_Section_Record* entry);
int Get_QImport_Section_Kind(const QImport_Section_Record* entry);
const char* Get_QImport_Section_Name(const QImport_Section_Record* entry);
int Count_QImport_Sections();
int Get_QImport_Section_Number(const QImport_Section_Record* entry);
QImport_Section_Record* Get_QImport_Section(int n);
void Clear_QImport_Print_Marks();
void Mark_QImport_Section(QImport_Section_Record* entry);
// Sets the entry's text (a copy of size bytes, terminated) and its length.
int Set_QImport_Section_Text(QImport_Section_Record* entry, const char* text, int size);

// Section text readers: a keyword counts only at the start of a line.
int Find_QImport_Block(const QImport_Section_Record* entry, const char* keyword, int* count);
const char* Next_QImport_Line();
// The line Next_QImport_Line would return, copied and terminated (at most size - 1 characters);
// the cursor moves on. Null at the end.
char* Read_QImport_Line(char* buffer, int size);
int Get_QImport_Value(const QImport_Section_Record* entry, const char* key, double* value);

// The cross-section program.
void Set_QImport_Caller_Name(const char* name);
// The modal box of four lines that tells of a missing program or an unwritable file.
void Show_QImport_Message(const char* l1, const char* l2, const char* l3, const char* l4);
QImport_Section_Record* Run_QImport_Program(int type_mask, QImport_Section_Record* entry);

// File names.
void Set_QImport_Exchange_Name(const char* name);
void Set_QImport_Conversion_Ext(const char* ext);
void Set_QImport_EIN_Name(const char* name);
// Full names of the exchange and conversion files (empty text when the prefix gives none).
const char* Get_QImport_Exchange_Path();
const char* Get_QImport_Conversion_Path(int number);

// Exchange file of one thin-walled section.
struct QImport_Node {
  int Number;
  double Y, Z;
};
struct QImport_Line {
  int Number, Start, End;
  double T;
};
struct QImport_Element {
  int Number, Start, End, K;
  double T_A, T_B, V, Alpha_1, Alpha_2, W_1, W_2, W_3, W_4;
};
struct QImport_FEM_Values {
  int Count;  // negative: written alone
  double Values[10];
};

struct QImport_Write_Request {
  const char* Name;
  int Object_Number;
  int Node_Count, Line_Count;
  int (*Node)(void* data, int i, int* number, double* y, double* z);
  int (*Line)(void* data, int i, int* number, int* start, int* end, double* t);
  void* Data;
};
struct QImport_Write_Request_Ext {
  const char* Name;
  int Object_Number;
  int Node_Count, Element_Count;
  const QImport_Node* Nodes;
  const QImport_Element* Elements;
  int (*FEM_Values)(void* data, QImport_FEM_Values* values);  // none: no values line
  void* Data;
};

QImport_Section_Record* Write_QImport_Exchange_File(const QImport_Write_Request* request);
QImport_Section_Record* Write_QImport_Exchange_File_Ext(const QImport_Write_Request_Ext* request);
QImport_Section_Record* Export_QImport_Section(const char* name, int object_number, int node_count,
                                               const QImport_Node* nodes, int element_count,
                                               const QImport_Element* elements, const QImport_FEM_Values* values);
int Read_QImport_Exchange_File(QImport_Section_Record* entry);
int Rename_QImport_Section(QImport_Section_Record* entry, const char* name);

// The whole list, and the section input file of the thin-walled engine.
int Write_QImport_Conversion_File(int number);
int Read_QImport_Conversion_File(int number);
int Write_QImport_EIN_File();
FILE* Open_QImport_EIN_File(const char* mode);

// Printouts.
constexpr int QIMPORT_PRINT_VALUES = 1;
constexpr int QIMPORT_PRINT_SHEAR_CENTRE = 2;
constexpr int QIMPORT_PRINT_NO_HEADING = 4;
constexpr int QIMPORT_PRINT_MM = 8;
void Set_QImport_Sketch_Factor(int factor);
int Print_QImport_Sections(FILE* file, int flags);
int Print_QImport_Sections_Short(FILE* file);
int Print_QImport_Section(FILE* file, const QImport_Section_Record* entry, int flags);
int Print_QImport_Section_Short(FILE* file, const QImport_Section_Record* entry);
int Print_QImport_Thin_Section(FILE* file, const QImport_Section_Record* entry, int flags);
int Print_QImport_Thin_Section_Values(FILE* file, const QImport_Section_Record* entry, int flags);
int Print_QImport_Thick_Section(FILE* file, const QImport_Section_Record* entry);

// Screen preview in the rectangle (x1, y1)-(x2, y2) with the margin; filter: the entry kind that
// is drawn, or 3 for any. 1 when the picture was drawn (the rectangle is always cleared).
int Draw_QImport_Preview(const QImport_Section_Record* entry, int x1, int y1, int x2, int y2, int margin, int filter);

// Geometry queries for sketch and dimensioning code. They answer only for the entry last loaded
// (0 for any other); lines, polygons and points are counted from 0. Vectors are {0, y, z} in cm,
// relative to the centroid.
int Load_QImport_Thin_Geometry(const QImport_Section_Record* entry);
int Get_QImport_Line_Flags(const QImport_Section_Record* entry, int line);
// Side 1 along the line, 3 against it, 2 its left normal, 0 and 4 its right normal.
int Get_QImport_Line_Direction(const QImport_Section_Record* entry, int line, int side, double out[3]);
// Corner of the plate strip: 0 and 4 start/right, 1 end/right, 2 end/left, 3 start/left.
int Get_QImport_Line_Corner(const QImport_Section_Record* entry, int line, int side, int* flag, double point[3],
                            double direction[3]);
constexpr int QIMPORT_MAX_POLYGONS = 100;
int Load_QImport_Polygons(const QImport_Section_Record* entry);
int Get_QImport_Polygon_Size(const QImport_Section_Record* entry, int polygon);
// Right-hand normal of the edge from the point to the next (outward on a counter-clockwise contour).
int Get_QImport_Polygon_Edge_Normal(const QImport_Section_Record* entry, int polygon, int point, double out[3]);
int Get_QImport_Polygon_Corner(const QImport_Section_Record* entry, int polygon, int point, int* flag,
                               double point_out[3], double direction[3]);
// Drops what the geometry queries keep of the entry (called when an entry is deleted).
void Forget_QImport_Geometry(const QImport_Section_Record* entry);
