// The rolled-profile table file PROFIL (records of 160 bytes sorted by name): look-up of a
// profile's 35 values by name with a one-entry cache, the shape code of a name, the tube
// sizes with their names, and the table of registered profiles.
#pragma once

#include <cstdio>

struct PS_String_List;

constexpr int PROFILE_VALUE_COUNT = 35;
constexpr int PROFIL_RECORD_SIZE = 160;
constexpr int PROFIL_NAME_BYTES = 16;
constexpr int PROFILE_FROM_MANAGER = 65536;
constexpr int REGISTERED_PROFILE_ID_BIT = 0x20000;
constexpr int TUBE_DIAMETER_COUNT = 55;
constexpr int TUBE_THICKNESS_COUNT = 38;

// 35 values of a rolled profile in cm units (index meanings: see the table file layout).
struct Profile_Values {
  float V[PROFILE_VALUE_COUNT];
};

// Section_Shape_Code of a name: 1 I/H, 2 T, 3 channel, 4 rectangular hollow, 5 angle, 6 Z,
// 7 circular hollow, 11 flat, 12 round bar, 0 unknown.
struct Registered_Profile_Record {
  int Id;
  int Section_Shape_Code;
  char Name[36];
  float Values[PROFILE_VALUE_COUNT];
};

struct Tube_Size_Row {
  char Diameter[7];
  int First, Last;
};
extern const Tube_Size_Row Tube_Size_Table[TUBE_DIAMETER_COUNT];
extern const char* const Tube_Thickness_Texts[TUBE_THICKNESS_COUNT];

int Get_Profile_Values(const char* name, float* values, char* code);
int Get_Profile_Type_Of_Name(const char* name);
int Search_Profile_Table(char* name, FILE* file, int count, float* values, char* code);
int Is_Profile_Not_In_Table(char* name, FILE* file, int count, float* values, char* code);
// Number of whole records of an open PROFIL (from its size); 0 for a null or empty file.
int Count_Profile_Table_Records(FILE* file);
// Forgets the cached look-up (tests, and a change of the DATA directory).
void Clear_Profile_Values_Cache();

void Get_Tube_Profile_Name(int diameter_index, int thickness_index, char* name_out);
int Parse_Tube_Profile_Name(const char* name, int* diameter_index_out, int* thickness_position_out,
                            int* thickness_index_out);
void Clamp_Tube_Indices(int* diameter_index, int* thickness_index, int* position_out);
// The choice lists of a tube: the 55 diameter texts, or the wall-thickness texts of one diameter
// (none for an index outside the table), each added in the colour to the sheet's string list.
void Fill_Tube_Diameter_List_of_PS(PS_String_List* list, int colour);
void Fill_Tube_Thickness_List_of_PS(int diameter_index, PS_String_List* list, int colour);

int Register_Profile_Name(const char* name);
int Get_Registered_Profile_By_Name(const char* name, float* values, int count, int* shape_code_out);
int Get_Registered_Profile_By_Id(int id, char* name_out, int name_size, float* values, int count,
                                 int* shape_code_out);

void Get_Profile_Values_By_Ref(int* result, float* values, const char* name, int name_length);
void Register_Profile_Name_By_Ref(int* result, const char* name, int name_length);
void Get_Registered_Profile_By_Name_Ref(int* result, float* values, const int* count, int* shape_code,
                                        const char* name, int name_length);
void Get_Registered_Profile_By_Id_Ref(int* result, const int* id, float* values, const int* count,
                                      int* shape_code, char* name, int name_length);
