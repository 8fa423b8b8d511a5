// The rolled-profile table file PROFIL (records of 160 bytes sorted by name): look-up of a
// profile's 35 values by name with a one-entry cache, the shape code of a name, the tube
// sizes with their names, and the table of registered profiles.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/page_text.h"

struct PS_String_List;

constexpr int PROFILE_VALUE_COUNT = 35;
constexpr int PROFIL_RECORD_SIZE = 160;
constexpr int PROFIL_NAME_BYTES = 16;
// A record's code: its last four bytes as stored (the fourth the shape letter; any may be 0) and a
// terminator. The look-ups hand it back whole into a buffer of at least this size.
constexpr int PROFIL_CODE_SIZE = 5;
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

// The 35 values and the code (PROFIL_CODE_SIZE bytes, or null) of the profile of a name; the
// record number, PROFILE_FROM_MANAGER, or 0 when there is none.
int Get_Profile_Values(const char* name, float* values, char* code);
// Whether a profile of the tables (PROFIL or the profile manager's file) can be a section of its
// shape, before anything is computed from it. values: the 35 table values in cm; letter: the shape
// letter of its record (D I-section, U channel, T, L angle, R rectangular and K circular hollow
// section, Z, E elliptical hollow section, F flat, O round bar; any other letter is refused). Every
// value is a finite number; the sizes the shape needs lie above 0 and within 5 m, the others are not
// negative; no area or second moment is negative; flanges, web and radii fit the section (2 t_f < h,
// t_w < b, the root radius between web and flange edge and above 0 for the rolled open shapes, the
// toe radius within the flange); and every section value keeps its rule against what the sizes give
// (Find_Profile_Value_Misfit: the rule and tolerance of each value). "" when it can, otherwise the
// first value that cannot be, named with its value in mm:
// "Ausrundungsradius r = -10 mm (zulässig: über 0 bis 5000 mm)", "Hauptachsenneigung tan α = -1 passt
// nicht zu den Abmessungen: sie ergeben 0 (Toleranz ± 0.001)". slopes: the slopes (%) of the
// flanges' inner faces and of a tee's stem faces of a record that carries them (the profile
// manager's numbers 37 and 38: 0 to 20 %, a flange tip and a stem end of some thickness left); null
// for PROFIL, which carries none.
std::string Find_Impossible_Profile_Value(const float* values, int letter, const float* slopes = nullptr);
// The refusal of the last look-up that could not take its profile: a profile found whose values
// cannot be those of a section, named with file, profile and value ("/data/PROFIL: Profil
// \"IPE300\": Breite b = nan mm ist keine Zahl"), or a table file that cannot be read, named with
// what is wrong with it (Open_Profile_Table_File); empty when the last look-up took its profile or
// read a file that does not hold the name. Every look-up by name starts by clearing it.
const char* Get_Profile_Refusal();
// The same with its path and profile name as literal spans (Page_Text): the list prints them as written.
const Page_Text& Get_Profile_Refusal_Text();
// Whether the last look-up's refusal is of a table that is not there (DATA names no folder, no file
// stands under the name): no table at all, rather than a record or a file that cannot be taken.
bool Is_Profile_Table_Missing();
// Notes "file: Profil \"name\": what" as the refusal; Set_Profile_Refusal notes a text kept from before,
// with whether it was of a missing table.
void Note_Profile_Refusal(const std::string& file, const char* name, const std::string& what);
void Set_Profile_Refusal(const Page_Text& text, bool table_missing = false);
void Clear_Profile_Refusal();

struct Profile_Manager_Record;
// The profile manager's numbers 0-8, 10-27, 29, 30-34 as the table's values 0-8, 9-26, 27, 29-33
// (28 and 34 are 0), as the record holds them.
void Map_Profile_Manager_Numbers(const Profile_Manager_Record* record, float* values);
int Get_Profile_Type_Of_Name(const char* name);
// The path of the profile table file `name` (PROFIL, ProfilData.bin) in the folder that DATA names;
// "" with the refusal noted when DATA names none.
std::string Get_Profile_Table_Path(const char* name);
// The name of the table file the look-ups by name read, as the data folder holds it: the profile
// manager's ProfilData.bin while it is active, else PROFIL. A judgement of a record against the
// input names the table so, the same on every machine (a text on the pages and in the list does not
// change its lines with the folder the program is installed in); a file that cannot be read is
// named by its path (Open_Profile_Table_File), where it must be looked for.
const char* Get_Profile_Lookup_Name();
// Opens a table file of records of record_size bytes (PROFIL, ProfilData.bin) as the look-ups read
// it: a regular file of at most Regular_File_Limit bytes that holds whole records. Null with the
// refusal noted otherwise, the file named with what is wrong with it: "/data/PROFIL fehlt", "... ist
// keine gewöhnliche Datei, sondern eine benannte Pipe", "... ist größer als 32 MiB", "... ist leer",
// "/data/ProfilData.bin endet mitten im Datensatz 3: 437 Bytes sind keine ganze Zahl von Datensätzen
// zu je 200 Bytes". Null without a word for an empty path (its refusal is noted already).
FILE* Open_Profile_Table_File(const std::string& path, int record_size);
// path names the file in the refusal of a record whose values are impossible.
int Search_Profile_Table(char* name, FILE* file, int count, float* values, char* code, const char* path = "PROFIL");
int Is_Profile_Not_In_Table(char* name, FILE* file, int count, float* values, char* code);
// Number of whole records of an open PROFIL (from its size); 0 for a null or empty file.
int Count_Profile_Table_Records(FILE* file);
// Forgets the cached look-up (tests, and a change of the DATA directory).
void Clear_Profile_Values_Cache();

// The names of the profile table PROFIL in DATA, in the table's order; empty when it cannot be read.
std::vector<std::string> Read_Profile_Table_Names();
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
