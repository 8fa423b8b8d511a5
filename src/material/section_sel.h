// Section selection record: the cross-section of one member as the section checks and the
// thin-walled engine see it (named rolled profile, parametrised shape, or imported section).
#pragma once

#include <cstdio>

struct QImport_Section_Record;  // entry of the imported-section list, shared by reference count
struct Section_Code_Record;        // section description of a member-section proof
struct Section_Proof_Data_Record;  // its proof data, holding the shape numbers

constexpr int SECTION_SEL_IMPORTED = 999;

struct Section_Sel_Record {
  int Type;                 // 0..12 standard shape, 999 imported section
  int Grade_Id;             // steel-grade id (default 5)
  int Aux_Number;           // kept for the holder (default 110)
  int Parametrised;         // the ten ints from here on are stored together
  int Series;
  int Series_Pos;
  int Tapered;
  int Tube_Index;
  int Profile_Number;
  int Reserved_1;
  int Mirrored;
  int Reserved_2;
  int Reserved_3;
  double Params[10];
  double Dims_1[10];        // cm, start of the member
  double Dims_2[10];        // cm, end of the member
  char Name[36];
  QImport_Section_Record* Imported;
};

int Init_Section_Sel(Section_Sel_Record* s);
int Init_Section_Sel_Named(Section_Sel_Record* s, int grade_id, int aux_number, const char* name);
int Init_Section_Sel_Shape(Section_Sel_Record* s, int grade_id, int aux_number, int type, int tapered,
                           const double* dims_start, const double* dims_end);
int Init_Section_Sel_Imported(Section_Sel_Record* s, int grade_id, int aux_number,
                              QImport_Section_Record* section);
int Copy_Section_Sel(Section_Sel_Record* dst, const Section_Sel_Record* src);
void Release_Section_Sel(Section_Sel_Record* s);
int Normalise_Section_Sel(Section_Sel_Record* s);
int Update_Section_Sel(Section_Sel_Record* s);
int Write_Section_Sel(FILE* file, const Section_Sel_Record* s);
int Read_Section_Sel(FILE* file, Section_Sel_Record* s);
int Copy_Section_Sel_At(Section_Sel_Record* dst, const Section_Sel_Record* src, double x);
int Cut_Section_Sel_Range(Section_Sel_Record* s, double a, double b);
int Get_Section_Sel_Dims(const Section_Sel_Record* s, double* start, double* end);
int Set_Section_Sel_Dims(Section_Sel_Record* s, const double* start, const double* end);
int Get_Flat_Section_Dims_At(const Section_Sel_Record* s, double x, double* h, double* t);
int Get_Section_Sel_Type_Of_Name(const char* name);
// The built-in series lists of rolled-profile names (series 1 to 13, positions from 1): the length
// of a list, and the name at a position (null where the list's name is not known to the program).
constexpr int SECTION_SEL_SERIES_COUNT = 13;
int Get_Section_Sel_Series_Length(int series);
const char* Get_Section_Sel_Series_Name(int series, int pos);
// Changes the record's type, keeping the size of the shape as far as possible; 0 (record
// unchanged) for a missing record, a type outside 0 to 12, or a name the series lists cannot give.
int Change_Section_Sel_Type(int type, Section_Sel_Record* s);
// Description of the section at relative position x for the section proof and the builder:
// grade id, shape code and profile number, the eight shape numbers (cm) and the name record
// of 40 characters (sign, three blanks, name padded to 35).
int Get_Section_Code_At(const Section_Sel_Record* s, double x, Section_Code_Record* code,
                        Section_Proof_Data_Record* data, char* name);
// Builds the section model of the section at relative position x (transformation: dy, dz in cm
// and the angle, or none) under the stress mode; 1 when the model was built, 0 otherwise.
int Build_Section_Model_At(const Section_Sel_Record* s, double x, const double* transformation, int mode);
// The same for a section description already filled by Get_Section_Code_At.
// Maintenance of the imported-section list: reading the conversion file of the component (number)
// and rewriting the section input file; dropping unreferenced entries and saving both files;
// editing the record's section in the cross-section program (0 for a record that is not imported).
int Reload_Imported_Sections(int number);
int Store_Imported_Sections(int number);
int Edit_Imported_Section(Section_Sel_Record* s);
int Build_Section_Model_From_Code(const double* transformation, const Section_Code_Record* code,
                                  const Section_Proof_Data_Record* numbers, const char* name, int mode);
