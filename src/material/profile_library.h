// Rolled profiles by name: the look-up handle, filling a profile record from the profile
// tables, the shape code of a table family, HE name normalisation and the default profiles.
#pragma once

#include <string>

#include "material/profile.h"

struct Profile_Data_Entry;

struct Profile_Library_Handle {
  char Name[PROFILE_NAME_WIDTH];
  const Profile_Data_Entry* Entry;
};

int Init_Profile_Library(Profile_Library_Handle* handle);
// For tests: the next Init_Profile_Library sets the library up again as on the first call of a run.
void Reset_Profile_Library_State();
void Find_Profile_By_Name(Profile_Library_Handle* handle, const char* name);
void Read_Profile_From_Library(Profile_Library_Handle* handle, Profile_Record* p);
int Set_Profile_By_Name(Profile_Record* p, const char* name);
int Set_Profile_Type_From_Family(const Profile_Library_Handle* handle, int* type);
void Normalize_HE_Profile_Name(char* name);
// The profile tables' name of a profile typed in one of the usual spellings: as the tables name
// it, in any case, with blanks ("HE 500 B", "ipe 300"), or an HE name with its series letters
// before the digits ("HEB500"). 1 and the tables' name in name (size bytes) when they hold it;
// else 0, and Get_Profile_Refusal names a record or a table file that could not be taken.
int Find_Profile_Name_Spelling(const char* typed, char* name, int size);
// Names of the profile table PROFIL near a name it does not hold, the nearest first (at most
// count): those of the same series with the nearest numbers ("HEB455": HE450B, HE500B, HE400B),
// else those that differ in at most two characters; "" when there are none.
std::string Find_Near_Profile_Names(const char* typed, int count);
// The record the profile tables hold under the name of the kind-1 profile p, as
// Read_Profile_From_Library fills it, with the shape code of the entry's family (material and
// section values as Init_Profile leaves them, but the table's I_T and I_w): 1 with it in table; 0
// when the tables do not hold the name or there is no table (Is_Profile_Table_Missing); -1 when the
// look-up refuses the record or cannot read the table that stands there (Get_Profile_Refusal says
// what is wrong).
int Get_Profile_Table_Record(const Profile_Record* p, Profile_Record* table);
// Sizes that differ by no more than this (mm) are the same: the tables hold cm as single floats.
constexpr double PROFILE_TABLE_SIZE_TOLERANCE = 0.01;
// The first size in which p differs from the table's record of its name: h, b, t_w and t_f, of an
// I section also b and t_f of the lower flange and the root radius r; null when p has the table's
// sizes.
double Profile_Record::*Find_Profile_Size_Off_Table(const Profile_Record* p, const Profile_Record* table);
// p just filled from the tables' record of its name: where given, the record p was before, is that
// record as Find_Profile_Size_Off_Table judges it, p takes back the sizes it judges (a file's six
// decimals rather than the tables' single floats); else p keeps the table's.
void Keep_Sizes_Within_Table(const Profile_Record* given, Profile_Record* p);
// Torsion and warping constants of a kind-1 profile as its table entry holds them (mm⁴, mm⁶): 1 with
// them; 0 when the name is not in the table, there is no table (Is_Profile_Table_Missing) or the
// record's sizes are not the entry's (Find_Profile_Size_Off_Table); -1 when the look-up refuses the
// profile's record or cannot read the table that stands there (Get_Profile_Refusal says what is
// wrong).
int Get_Profile_Table_Constants(const Profile_Record* p, double* I_T, double* I_w);

int Set_Profile_Default_HE280A(Profile_Record* p);
int Set_Profile_Default_L150X100X10(Profile_Record* p);
int Set_Profile_Default_L120X10(Profile_Record* p);
int Set_Profile_Default_L100X10(Profile_Record* p);
int Set_Profile_Default_T100(Profile_Record* p);
int Set_Profile_Default_R88_9X5(Profile_Record* p);
