// The profile manager's data file ProfilData.bin (records of 200 bytes sorted by name), its
// record cache, and Find_Profile_Data, which answers from the manager when it is active and
// from the profile table PROFIL otherwise.
#pragma once

#include <cstdio>

constexpr int PROFMAN_RECORD_SIZE = 200;
constexpr int PROFMAN_TEXT_BYTES = 39;
constexpr int PROFMAN_NUMBER_COUNT = 39;
constexpr int PROFILE_DATA_VALUE_COUNT = 27;

struct Profile_Manager_Record {
  char* Name;
  char* Second_Name;
  int Shape_Letter;
  int Series_Code;
  int Header_Bit_7;
  int Header_Bit_6;
  int Header_Bits_3_5;
  int Header_Bits_0_2;
  float Numbers[PROFMAN_NUMBER_COUNT];
  Profile_Manager_Record* Next;
};

struct Profile_Data_Entry {
  char Shape_Letter;
  char Name[19];
  float Values[PROFILE_DATA_VALUE_COUNT];
};

extern int Profile_Manager_Enabled;
extern int Profile_Manager_Present;
extern int Section_Editor_Present;

void Enable_Profile_Manager();
int Is_Profile_Manager_Active();
int Test_Profile_Manager_Program();
int Is_Section_Editor_Present();
// Reads the record at the file's position: 1, or 0 when the file ends before its 200 bytes (a
// record cut short is not read with zeros for what is missing) or its name lengths exceed its texts.
int Read_Profile_Manager_Entry(FILE* file, Profile_Manager_Record* record);
Profile_Manager_Record* Read_Profile_Manager_Record(const char* name);
Profile_Manager_Record* Find_Profile_Manager_Record(const char* name);
int Fill_Profile_Data_From_Manager(const char* name, Profile_Data_Entry* entry);
// The profile of the name (blanks around it ignored, any case) from the manager or from PROFIL;
// null when there is none. The answer stays valid until the next call. While values are kept
// (Keep_Computed_Values), the table's answers are kept for the run per name, with both found and
// missing names, and forgotten when $DATA names another folder or the table file changes (looked
// at once in a scope of kept values, see Kept_Profile_Values_Scope, and at every call outside one).
const Profile_Data_Entry* Find_Profile_Data(const char* name);
int Calc_Profile_Manager_Shear_Areas(const Profile_Manager_Record* record, double* out1, double* out2,
                                     double* out3);

// Scrambling of the record texts: bit rotation of each byte by k (0..8) and its inverse.
unsigned char Scramble_Profile_Manager_Byte(unsigned char c, int k);
unsigned char Unscramble_Profile_Manager_Byte(unsigned char c, int k);
// Test support: forget the presence tests, the enable flag, the record cache and the kept look-ups
// of the profile table.
void Reset_Profile_Manager_State();
